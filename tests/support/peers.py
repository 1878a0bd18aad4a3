"""Starts the servers named on the command line for one test, and stops them when its standard input closes.

Prints one line of JSON with their addresses, then obeys lines such as "stop attachments", answering "ok".
"""

import contextlib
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

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "demo"))
from services import LOOPBACK, Attachments, Domain, Mail, Server

ACCOUNT, PASSWORD, REALM = "ana", "Contraseña-1", "VELMOR.TEST"
MAILBOX, MAIL_PASSWORD = "ana@uno.example", "clave-de-correo"
DATABASE_PASSWORD = "clave'de base"


class Postgres(Server):
    stop_signal = signal.SIGQUIT  # no orderly shutdown: as close to a crash as it offers

    def __init__(self, folder):
        super().__init__(folder)
        self.programs = max(Path("/usr/lib/postgresql").glob("*/bin/initdb")).parent
        (folder / "password").write_text(DATABASE_PASSWORD)
        self.options = {"cwd": folder}
        if os.geteuid() == 0:  # it refuses to run as root
            nobody = pwd.getpwnam("nobody")
            folder.parent.chmod(0o711)
            os.chown(folder, nobody.pw_uid, nobody.pw_gid)
            self.options.update(user=nobody.pw_uid, group=nobody.pw_gid)
        subprocess.run([self.programs / "initdb", "-D", "data", "-U", "ana", "--pwfile=password", "-A", "scram-sha-256",
                        "-E", "UTF8", "--no-locale", "--no-sync"], check=True, capture_output=True, **self.options)
        self.command = [self.programs / "postgres", "-D", "data", "-F", "-h", LOOPBACK, "-p", str(self.port), "-k", ""]

    def ready(self):
        return subprocess.call([self.programs / "pg_isready", "-q", "-h", LOOPBACK, "-p", str(self.port)]) == 0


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
            order, name = line.split()
            if order == "pause":
                servers[name].process.send_signal(signal.SIGSTOP)
            elif order == "kill":
                servers[name].process.kill()
                servers[name].process.wait()
            else:
                getattr(servers[name], order)()
            print("ok", flush=True)


main()
