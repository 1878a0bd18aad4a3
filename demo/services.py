"""The servers that the module talks to, run on loopback from a scratch folder, for the demo and the tests."""

import base64
import ctypes
import hashlib
import logging
import os
import secrets
import signal
import socket
import string
import subprocess
import time
import warnings
from pathlib import Path

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult

HERE = Path(__file__).resolve().parent
LOOPBACK = "127.0.0.1"
PR_SET_PDEATHSIG = 1

# aiosmtpd warns about passwords without TLS, which on loopback go nowhere.
warnings.filterwarnings("ignore", module="aiosmtpd")
logging.getLogger("mail.log").setLevel(logging.CRITICAL)


def free_port():
    with socket.socket() as probe:
        probe.bind((LOOPBACK, 0))
        return probe.getsockname()[1]


def render(template, target, **values):
    target.write_text(string.Template((HERE / template).read_text()).substitute(values))


class Server:
    """A program that listens on a port, and that ends with this process at the latest."""

    stop_signal = signal.SIGTERM

    def __init__(self, folder):
        self.folder = folder
        self.port = free_port()
        self.command = []
        self.options = {}
        self.process = None
        folder.mkdir(parents=True)

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *_):
        self.stop()

    def start(self):
        log = self.folder / "output.log"
        with log.open("a") as output:
            self.process = subprocess.Popen(
                self.command, stdin=subprocess.DEVNULL, stdout=output, stderr=output, start_new_session=True,
                preexec_fn=lambda: ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, self.stop_signal), **self.options)
        deadline = time.monotonic() + 60
        while not self.ready():
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.stop()
                raise RuntimeError(f"{self.command[0]} did not start:\n{log.read_text()}")
            time.sleep(0.02)

    def ready(self):
        with socket.socket() as probe:
            return probe.connect_ex((LOOPBACK, self.port)) == 0

    def stop(self):
        self.process.send_signal(self.stop_signal)
        self.process.wait()


class Attachments(Server):
    """nginx over the folder `store`. Anybody may read the viewer's copies; only `account` may write or delete."""

    def __init__(self, folder, store, account, password, certificate=None):
        super().__init__(folder)
        salt = secrets.token_bytes(8)
        digest = base64.b64encode(hashlib.sha1(password.encode() + salt).digest() + salt).decode()
        (folder / "accounts").write_text(f"{account}:{{SSHA}}{digest}\n")
        tls = f'ssl; ssl_certificate "{certificate}"; ssl_certificate_key "{certificate}"' if certificate else ""
        render("nginx.conf.in", folder / "nginx.conf", port=self.port, store=store, tls=tls)
        self.command = ["/usr/sbin/nginx", "-p", folder, "-c", "nginx.conf", "-e", "stderr"]
        self.address = f"{'https' if certificate else 'http'}://{LOOPBACK}:{self.port}"


class Domain(Server):
    """A Kerberos realm with one account, and the keytab by which a client verifies its controller."""

    def __init__(self, folder, realm, account, password):
        super().__init__(folder)
        settings = folder / "krb5.conf"
        render("krb5.conf.in", settings, realm=realm, port=self.port, folder=folder)
        self.environment = {"KRB5_CONFIG": str(settings), "KRB5_KTNAME": str(folder / "keytab"),
                            "KRB5RCACHEDIR": str(folder)}
        self.options = {"env": {**os.environ, **self.environment, "KRB5_KDC_PROFILE": str(settings)}}
        self.command = ["/usr/sbin/krb5kdc", "-n"]

        master = secrets.token_hex(16)
        self.administer(["/usr/sbin/kdb5_util", "create", "-s"], master, master)
        self.administer(["/usr/sbin/kadmin.local", "-p", "admin"], f"addprinc +requires_preauth {account}", password,
                        password, "addprinc -randkey host/localhost", "ktadd host/localhost")

    def administer(self, command, *lines):
        subprocess.run(command, input="\n".join(lines) + "\n", text=True, check=True, capture_output=True,
                       **self.options)


class Dialogue(SMTP):
    """Remembers whether the client sent its credentials on the line of the AUTH command."""

    async def smtp_AUTH(self, arg):
        self.session.initial_response = len((arg or "").split()) > 1
        await super().smtp_AUTH(arg)


class Mail(Controller):
    """An SMTP server that leaves each mail in `inbox` as a file, with what it saw of the sender on top."""

    def __init__(self, inbox, mailbox, password, hostname=LOOPBACK, port=None, **options):
        self.inbox = inbox
        self.login = (mailbox.encode(), password.encode())
        inbox.mkdir(parents=True, exist_ok=True)
        options = {"auth_required": True, "auth_require_tls": False, **options}
        super().__init__(self, hostname=hostname, port=port or free_port(), server_hostname="localhost",
                         ready_timeout=60, authenticator=self.authenticate, **options)

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *_):
        self.stop()

    def factory(self):
        return Dialogue(self, **self.SMTP_kwargs)

    def authenticate(self, _server, _session, _envelope, _mechanism, given):
        return AuthResult(success=(given.login, given.password) == self.login, handled=False)

    async def handle_DATA(self, server, session, envelope):
        tls = server.transport.get_extra_info("ssl_object")
        login = "none" if not session.authenticated else "initial-response" if session.initial_response else "prompted"
        trace = (f"Return-Path: <{envelope.mail_from}>\r\nDelivered-To: {', '.join(envelope.rcpt_tos)}\r\n"
                 f"X-Login: {login}\r\nX-TLS: {tls.version() if tls else 'none'}\r\n")
        (self.inbox / f"{time.time_ns()}.eml").write_bytes(trace.encode() + envelope.content)
        return "250 OK"
