"""Runs the host on the sample data, with the local servers up for as long as its window is open."""

import argparse
import contextlib
import json
import os
import secrets
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

import sample_data
from sample_data import ACCOUNT, MAILBOX, USER
from services import LOOPBACK, Attachments, Domain, Mail

REALM = "VELMOR.DEMO"
PASSWORDS = "claves.json"


def create(folder):
    """Built aside and then renamed, so that an interrupted first run leaves no half-made data."""
    folder.parent.mkdir(parents=True, exist_ok=True)
    draft = Path(tempfile.mkdtemp(dir=folder.parent))
    passwords = {"windows": "uvr-" + secrets.token_hex(3), "mail": secrets.token_hex(12)}
    (draft / PASSWORDS).write_text(json.dumps(passwords))
    (draft / "velmor.ini").write_text(f"[VELMOR]\nUnidadC=C\nDominioWindows={REALM}\n")
    for path in ("C/Integracion", "C/Velmor/Version", "C/Velmor/Trem/nm/wrk"):
        (draft / path).mkdir(parents=True)
    sample_data.create(draft / "velmor.db", draft / "integracion", passwords["mail"])
    draft.rename(folder)


def point_at(folder, attachments, mail):
    """The servers have other ports at each run."""
    (folder / "C/Velmor/Version/Textos.ini").write_text(
        f"[CORREO]\nSERVIDOR={LOOPBACK}\nPORT={mail.port}\nUSEASSL=N\nUSEAEXCHANGE=N\n")
    with contextlib.closing(sqlite3.connect(folder / "velmor.db")) as database, database:
        database.execute("UPDATE GN_WEBSE SET WES_URLU = ?", [attachments.address])


def run(host, folder):
    passwords = json.loads((folder / PASSWORDS).read_text())
    with contextlib.ExitStack() as stack:
        scratch = Path(stack.enter_context(tempfile.TemporaryDirectory(prefix="velmor-")))
        attachments = stack.enter_context(
            Attachments(scratch / "nginx", folder / "integracion", ACCOUNT, passwords["windows"]))
        domain = stack.enter_context(Domain(scratch / "kdc", REALM, ACCOUNT, passwords["windows"]))
        mail = stack.enter_context(Mail(folder / "correo", MAILBOX, passwords["mail"]))
        point_at(folder, attachments, mail)

        print(f"\nSigned on as {USER}. The Windows password to type for {ACCOUNT} is: {passwords['windows']}\n"
              f"Mail arrives in {mail.inbox}\nClose the window to stop.", flush=True)
        environment = {**os.environ, **domain.environment, "VELMOR_CONFIG": str(folder / "velmor.ini")}
        return subprocess.call([host, "--alias", folder / "velmor.db", "--usuario", USER, "--empresa", "1"],
                               env=environment)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--reset", action="store_true")
    parser.add_argument("host", type=Path)
    parser.add_argument("folder", type=Path)
    arguments = parser.parse_args()
    folder = arguments.folder.resolve()

    if arguments.reset and (folder / PASSWORDS).exists():
        shutil.rmtree(folder)
    if not (folder / PASSWORDS).exists():
        create(folder)
    for ending in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(ending, lambda number, _: sys.exit(128 + number))
    return run(arguments.host.resolve(), folder)


if __name__ == "__main__":
    sys.exit(main())
