"""Starts the servers named on the command line for one test, and stops them when its standard input closes.

Prints one line of JSON with their addresses, then obeys lines such as "stop attachments", answering "ok".
"""

import contextlib
import hmac
import json
import os
import pwd
import signal
import socket
import ssl
import subprocess
import sys
import tempfile
from pathlib import Path

from relay import Relay

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "demo"))
from services import LOOPBACK, Attachments, AuthResult, Domain, Mail, Server

ACCOUNT, PASSWORD, REALM = "ana", "Contraseña-1", "VELMOR.TEST"
MAILBOX, MAIL_PASSWORD = "ana@uno.example", "clave-de-correo"
DATABASE_PASSWORD = "clave'de base"


def as_ordinary_user(folder):
    """The options that run a program in `folder`: under root, as nobody, who is given the folder."""
    if os.geteuid() != 0:
        return {"cwd": folder}
    nobody = pwd.getpwnam("nobody")
    folder.parent.chmod(0o711)
    for path in (folder, *folder.rglob("*")):
        os.chown(path, nobody.pw_uid, nobody.pw_gid)
    return {"cwd": folder, "user": nobody.pw_uid, "group": nobody.pw_gid}


class Postgres(Server):
    stop_signal = signal.SIGQUIT  # no orderly shutdown: as close to a crash as it offers

    def __init__(self, folder):
        super().__init__(folder)
        self.programs = max(Path("/usr/lib/postgresql").glob("*/bin/initdb")).parent
        (folder / "password").write_text(DATABASE_PASSWORD)
        self.options = as_ordinary_user(folder)  # it refuses to run as root
        subprocess.run([self.programs / "initdb", "-D", "data", "-U", "ana", "--pwfile=password", "-A", "scram-sha-256",
                        "-E", "UTF8", "--no-locale", "--no-sync"], check=True, capture_output=True, **self.options)
        self.command = [self.programs / "postgres", "-D", "data", "-F", "-h", LOOPBACK, "-p", str(self.port), "-k", ""]

    def ready(self):
        return subprocess.call([self.programs / "pg_isready", "-q", "-h", LOOPBACK, "-p", str(self.port)]) == 0

    def restart(self):
        """As an administrator does it: the server says goodbye to its clients."""
        self.process.send_signal(signal.SIGINT)
        self.process.wait()
        self.start()


class Cups(Server):
    """Queues on CUPS's sample drivers, which print nowhere and leave each job in "spool" as it came."""

    # name: driver, the format that it takes, and a paper that it lacks. The first is the default.
    QUEUES = {
        "generica": ("generic", "pdf", None),
        "laser": ("laserjet", "pdf", None),
        "carta": ("laserjet", "pdf", "Legal"),
        "color": ("deskjet", "pdf", None),
        "postscript": ("generic", "postscript", None),
    }

    def __init__(self, folder):
        super().__init__(folder)
        for name in ("ppd", "spool", "temp", "cache"):
            (folder / name).mkdir()
        subprocess.run(["ppdc", "-l", "en", "-d", folder / "drivers", "/usr/share/cups/drv/sample.drv"],
                       check=True, capture_output=True)
        (folder / "printers.conf").write_text("".join(self.queue(name, *how) for name, how in self.QUEUES.items())
                                              .replace("<Printer", "<DefaultPrinter", 1))
        (folder / "cupsd.conf").write_text(
            f"Listen {LOOPBACK}:{self.port}\nBrowsing No\nPreserveJobFiles Yes\n"
            "<Policy default>\nJobPrivateValues none\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
        # cupsd empties its TempDir.
        (folder / "cups-files.conf").write_text(
            f"ServerRoot {folder}\nStateDir {folder}\nRequestRoot {folder}/spool\nTempDir {folder}/temp\n"
            f"CacheDir {folder}/cache\nPrintcap {folder}/printcap\n"
            "ErrorLog stderr\nAccessLog stderr\nPageLog stderr\nFileDevice Yes\n")
        self.options = as_ordinary_user(folder)
        self.command = ["/usr/sbin/cupsd", "-f", "-c", folder / "cupsd.conf", "-s", folder / "cups-files.conf"]

    def queue(self, name, driver, takes, lacks):
        sample = (self.folder / f"drivers/{driver}.ppd").read_text()
        with_duplexer = sample.replace("*DefaultOption1: False", "*DefaultOption1: True")
        lines = [line for line in with_duplexer.splitlines()
                 if not line.startswith("*cupsFilter") and not (lacks and lacks in line)]
        lines.append(f'*cupsFilter2: "application/{takes} application/{takes} 0 -"\n')
        (self.folder / f"ppd/{name}.ppd").write_text("\n".join(lines))
        return f"<Printer {name}>\nDeviceURI file:///dev/null\nState Idle\nAccepting Yes\n</Printer>\n"


class DomainMail(Mail):
    """Offers the mechanisms that the file `offer` names at the moment. Some of them never accept a password."""

    MECHANISMS = {"CRAM-MD5", "EXTERNAL", "GSSAPI", "LOGIN", "NTLM", "PLAIN", "XOAUTH2"}

    def __init__(self, offer, inbox):
        super().__init__(inbox, MAILBOX, MAIL_PASSWORD, auth_required=False)
        self.offer = offer
        offer.touch()

    def factory(self):
        self.SMTP_kwargs["auth_exclude_mechanism"] = self.MECHANISMS - set(self.offer.read_text().split())
        return super().factory()

    async def auth_CRAM__MD5(self, server, _arguments):
        challenge = os.urandom(8).hex().encode()
        proof = f"{MAILBOX} {hmac.new(MAIL_PASSWORD.encode(), challenge, 'md5').hexdigest()}"
        return AuthResult(success=await server.challenge_auth(challenge) == proof.encode(), handled=False)

    async def refuse(self, _server, _arguments):
        return AuthResult(success=False, handled=False)

    auth_EXTERNAL = auth_GSSAPI = auth_NTLM = auth_XOAUTH2 = refuse


def certificate(folder, name, address):
    """One file with a key and a self-signed certificate for that address, which is its own root."""
    file = folder / f"{name}.pem"
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                    "-subj", f"/CN={name}", "-addext", f"subjectAltName=IP:{address}", "-keyout", file, "-out", file],
                   check=True, capture_output=True)
    return file


def tls(folder, name, address):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(certificate(folder, name, address))
    return context


def start(name, folder, enter, facts):
    def mail(**options):
        return enter(Mail(folder / "inbox", MAILBOX, MAIL_PASSWORD, **options))

    if name == "postgres":
        server = enter(Postgres(folder / name))
        facts["databasePassword"] = DATABASE_PASSWORD
    elif name == "cups":
        server = enter(Cups(folder / name))
    elif name == "relay":
        server = enter(Relay(LOOPBACK, facts["postgres"]))
    elif name == "attachments":
        server = enter(Attachments(folder / name, folder / "store", ACCOUNT, PASSWORD))
    elif name == "tlsAttachments":
        server = enter(Attachments(folder / name, folder / "store", ACCOUNT, PASSWORD,
                                   certificate(folder, name, LOOPBACK)))
    elif name in ("domain", "otherDomain"):
        server = enter(Domain(folder / name, REALM, ACCOUNT, PASSWORD))
    elif name == "mail":
        server = mail()
    elif name == "openMail":
        server = mail(auth_required=False)
    elif name == "domainMail":
        server = enter(DomainMail(folder / "mechanisms", folder / "inbox"))
    elif name == "tlsMail":
        server = mail(tls_context=tls(folder, name, LOOPBACK), require_starttls=True)
    elif name == "misnamedMail":
        server = mail(tls_context=tls(folder, name, "127.9.9.9"))
    elif name == "implicitMail":
        # The port is given, so the address is what is free. Only root may listen there.
        address = facts["implicitHost"] = f"127.46.{os.getpid() // 250 % 250}.{os.getpid() % 250 + 1}"
        try:
            socket.create_server((address, 465)).close()
        except OSError:
            return None
        server = mail(hostname=address, port=465, ssl_context=tls(folder, name, address))
    else:  # "silent" takes connections and says nothing; "closed" refuses them
        listener = enter(socket.socket())
        listener.bind((LOOPBACK, 0))
        if name == "silent":
            listener.listen(16)
        facts[name] = listener.getsockname()[1]
        return None
    facts[name] = server.port
    return server


def main():
    with contextlib.ExitStack() as stack:
        folder = Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="velmor-peers-")))
        facts = {"folder": str(folder)}
        servers = {name: start(name, folder, stack.enter_context, facts) for name in sys.argv[1:]}
        print(json.dumps(facts), flush=True)
        for line in sys.stdin:
            order, name, *details = line.split()
            if order == "pause":
                servers[name].process.send_signal(signal.SIGSTOP)
            elif order == "kill":
                servers[name].process.kill()
                servers[name].process.wait()
            else:
                getattr(servers[name], order)(*details)
            print("ok", flush=True)


main()
