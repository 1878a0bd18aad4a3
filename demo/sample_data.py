"""The demo's companies, people, banks and requests. All of it is invented."""

import contextlib
import random
import sqlite3
import unicodedata
from datetime import datetime, timedelta
from pathlib import Path

HERE = Path(__file__).resolve().parent
PROGRAM = "VNmTulqa"
TODAY = datetime.now().replace(hour=0, minute=0, second=0, microsecond=0)

USER, ACCOUNT, MAILBOX, APPROVER = "MROJAS", "mrojas", "marcela.rojas@altamira.example", 52417806
OTHER_USER, OTHER_APPROVER = "JPARDO", 79846215

# Code, short name, name, NIT, logo, (largest credit, ceiling), employees, requests.
COMPANIES = [
    (1, "ALTAMIRA", "Textiles Altamira S.A.S.", 900482716, "altamira.png", (120e6, 1200e6), 30, 24),
    (2, "RIO CLARO", "Transportes Río Claro S.A.", 830157294, "rio-claro.png", (90e6, 400e6), 12, 9),
    (3, "SEMILLAS", "Fundación Semillas del Llano", 901336058, None, None, 4, 0),
]
SURNAMES = ("Muñoz Cárdenas Ospina Peña Gutiérrez Salazar Ibáñez Quintero Londoño Álvarez Beltrán Mejía Castaño "
            "Vargas Zuluaga Niño Bermúdez Acosta Patiño Rincón Duarte Herrera Mosquera").split()
NAMES = ("Ana María,Julián,Diana,Andrés,Luz Stella,Óscar,Camila,Héctor,Paola,Iván,Ángela,Mauricio,Sofía,Nelson,"
         "Yolanda,Felipe,Natalia").split(",")
BANKS = {
    10: ("Banco Cordillera", ["Cordillera Chapinero", "Cordillera El Poblado", "Cordillera Cabecera"]),
    23: ("Banco del Altiplano", ["Altiplano Centro", "Altiplano Usaquén"]),
    41: ("Caja de Vivienda La Ceiba", ["La Ceiba Teusaquillo", "La Ceiba San Fernando"]),
    58: ("Cooperativa Techo Propio", ["Techo Propio Laureles"]),
}
# The first four requests of the first company wait for the sample user: one for each decision.
READY = ["Documentos completos: lista para enviar a nómina.", "Falta el avalúo del inmueble: poner en espera.",
         "El crédito no está pactado en UVR.", "El empleado desistió de la compra: inactivar."]
REMARKS = {
    "T": ["Compra de vivienda nueva.", "Traslado de cartera desde otro banco.", None],
    "N": ["Aprobada en comité de vivienda.", "Vivienda de interés social.", None],
    "E": ["Pendiente el certificado de tradición y libertad."],
    "I": ["Crédito cancelado por pago anticipado."],
    "R": ["No cumple la antigüedad mínima."],
}
TEMPLATES = {
    "ES": ("Su solicitud de subsidio UVR quedó en espera", "quedó en espera. Le avisaremos cuando avance."),
    "NO": ("Su subsidio UVR fue enviado a nómina", "fue aprobada y se aplicará desde la próxima nómina."),
    "IC": ("Su solicitud de subsidio UVR fue inactivada", "fue inactivada."),
    "RZ": ("Su solicitud de subsidio UVR fue rechazada", "fue rechazada por este motivo: <<motrech>>"),
}


def certificate(lines):
    """A one-page PDF with these lines."""
    text = b"BT /F1 13 Tf 72 700 Td 24 TL " + b" ".join(b"<%s> '" % line.encode("cp1252").hex().encode()
                                                        for line in lines) + b" ET"
    objects = [b"<</Type/Catalog/Pages 2 0 R>>", b"<</Type/Pages/Kids[3 0 R]/Count 1>>",
               b"<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Contents 4 0 R/Resources<</Font<</F1 5 0 R>>>>>>",
               b"<</Length %d>>stream\n%s\nendstream" % (len(text), text),
               b"<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>"]
    pdf, table = b"%PDF-1.4\n", b"xref\n0 6\n0000000000 65535 f \n"
    for number, body in enumerate(objects, 1):
        table += b"%010d 00000 n \n" % len(pdf)
        pdf += b"%d 0 obj\n%s\nendobj\n" % (number, body)
    return pdf + table + b"trailer\n<</Size 6/Root 1 0 R>>\nstartxref\n%d\n%%%%EOF\n" % len(pdf)


class Sample:
    def __init__(self, database, store):
        self.database = database
        self.store = store
        self.chance = random.Random(2026)

    def add(self, table, **row):
        values = [str(value) if isinstance(value, datetime) else value for value in row.values()]
        self.database.execute(f"INSERT INTO {table} ({', '.join(row)}) VALUES ({', '.join('?' * len(row))})", values)

    def add_users(self, mail_password):
        self.add("GN_USUAR", COD_USUA=USER, NOM_USUA="Marcela Rojas", COD_EMPL=APPROVER, USU_WIND=ACCOUNT,
                 USU_MBOX=MAILBOX, PAS_MBOX=mail_password)
        self.add("GN_USUAR", COD_USUA=OTHER_USER, NOM_USUA="Jorge Pardo", COD_EMPL=OTHER_APPROVER)

    def add_company(self, code, short, name, nit, logo, limits, employees, requests):
        self.add("GN_EMPRE", COD_EMPR=code, INI_EMPR=short, NOM_EMPR=name, NIT_EMPR=nit,
                 BMP_REPO=logo and (HERE / "logos" / logo).read_bytes())
        self.add("GN_WEBSE", COD_EMPR=code, TIP_SERV="I")
        self.add("NM_VARIG", COD_EMPR=code, COD_VARI="NOM_MAIL", NOM_VARI=f"Nómina {name}")
        if limits:
            self.add("NM_PAUVR", COD_EMPR=code, CRE_MAXI=limits[0], TOP_MAXI=limits[1])
        for bank, (bank_name, branches) in BANKS.items():
            for branch, branch_name in enumerate([bank_name, *branches]):
                self.add("NM_ENTID", COD_EMPR=code, TIP_ENTI="BAN", COD_ENTI=bank, COD_SUCU=branch,
                         NOM_ENTI=branch_name)
        for kind, (subject, outcome) in TEMPLATES.items():
            self.add("GN_INFNO", COD_EMPR=code, COD_PROG=PROGRAM, TIP_MAIL=kind, ASU_NTOM=subject,
                     CUE_RPOM=f"Señor(a) <<nomempl>>:\n\nSu solicitud número <<numsoli>> {outcome}\n\n"
                              f"Cordialmente,\nNómina de {name}\n")

        # The last employee's contract has ended.
        staff = [self.add_employee(code, short, number, number < employees) for number in range(1, employees + 1)]
        for number, employee in enumerate(staff[:requests], 1):
            self.add_request(code, number, employee, limits[0])

    def add_employee(self, company, short, number, active):
        pick = self.chance
        identification = pick.choice([1_010_000_000, 39_000_000]) + pick.randrange(59_000_000)
        surnames, names = " ".join(pick.sample(SURNAMES, 2)), pick.choice(NAMES)
        contract = f"{pick.randrange(2012, 2024)}-{number:03}"
        mailbox = f"{names.split()[0]}.{surnames.split()[0]}@{short.replace(' ', '')}.example".lower()
        self.add("BI_EMPLE", COD_EMPR=company, COD_EMPL=identification, APE_EMPL=surnames, NOM_EMPL=names,
                 COD_INTE=f"{short[0]}{company}{number:03}",
                 BOX_MAIL=unicodedata.normalize("NFD", mailbox).encode("ascii", "ignore").decode())
        self.add("NM_CONTR", COD_EMPR=company, COD_EMPL=identification, NRO_CONT=contract, TIP_CONT="I",
                 IND_ACTI="A" if active else "I")
        return identification, contract, f"{names} {surnames}"

    def add_request(self, company, number, employee, largest):
        pick = self.chance
        identification, contract, name = employee
        ready = company == 1 and number <= len(READY)
        state = "T" if ready else "NTNERNIT"[number % 8]
        case = 4000 + 100 * company + number if ready or number % 3 else None
        asked = TODAY - timedelta(days=11 * number)
        start = (asked + timedelta(days=45)).replace(day=1)
        years, amount = pick.choice([5, 10, 12, 15, 20]), pick.randrange(380, 1600) * 100_000
        bank = pick.choice(list(BANKS))
        self.add("NM_TULQA", ACT_USUA=OTHER_USER, ACT_HORA=asked + timedelta(seconds=pick.randrange(28800, 61200)),
                 ACT_ESTA="A" if state == "T" else "M", COD_EMPR=company, RMT_TULQ=number, COD_EMPL=identification,
                 NRO_CONT=contract, TOP_MONT=amount, MON_CRED=min(amount, largest), FEC_SOLI=asked, FEC_INIC=start,
                 FEC_LIQU=start.replace(year=start.year + years), ANI_PEND=years, EST_SOLI=state, CAS_CONT=case,
                 TAS_INTE=pick.randrange(550, 980, 5) / 100, TIP_ENTI="BAN", ENT_FINA=bank,
                 COD_SUCU=pick.randint(1, len(BANKS[bank][1])),
                 OBS_ERVA=READY[number - 1] if ready else pick.choice(REMARKS[state]))
        if not case:
            return

        self.add("GN_LOGFI", COD_EMPR=company, COD_EMPL=identification, RMT_REGI=case, COD_PROG=PROGRAM,
                 LOG_IDFL=f"RAD-{asked.year}-{case:06}", LOG_USCO="S" if number % 5 == 2 else "N")
        for step in range(1, 2 if state == "T" else 3):
            self.add("WF_NHTAR", COD_EMPR=company, CAS_CONT=case, RMT_CONT=step, PAD_CONT=step, COD_FLUJ=7,
                     COD_PROC=step, COD_ESTA=step, COD_RESP=APPROVER if ready or number % 2 else OTHER_APPROVER,
                     COD_EMPL=identification, NRO_CONT=contract, FEC_REGI=asked + timedelta(days=step))
        if state in "TE":
            self.attach(company, identification, case, [
                BANKS[bank][0], "Certificado de crédito de vivienda", "", f"Titular: {name}",
                f"Identificación: {identification}", f"Saldo: $ {amount:,}".replace(",", "."), f"Plazo: {years} años"])

    def attach(self, company, identification, case, lines):
        folder = self.store / "adjuntos" / str(company) / PROGRAM / str(identification) / str(case)
        folder.mkdir(parents=True)
        (folder / "nombre").write_text(f"certificado-{case}.pdf")
        (folder / "contenido").write_bytes(certificate(lines))


def create(database_file, store, mail_password):
    with contextlib.closing(sqlite3.connect(database_file)) as database, database:
        database.executescript((HERE.parent / "platform/server/schema.sql").read_text())
        sample = Sample(database, store)
        sample.add_users(mail_password)
        for company in COMPANIES:
            sample.add_company(*company)
