-- The least that takes an empty schema to a first approval, on SQLite and on PostgreSQL.
-- Put in your own Windows account, mailboxes and attachment server.

INSERT INTO GN_EMPRE (COD_EMPR, INI_EMPR, NOM_EMPR, NIT_EMPR) VALUES (1, 'EMPRESA', 'Empresa S.A.S.', 900123456);

-- The approver, who is employee 500.
INSERT INTO GN_USUAR (COD_USUA, NOM_USUA, COD_EMPL, USU_WIND, USU_MBOX, PAS_MBOX)
    VALUES ('MROJAS', 'Marcela Rojas', 500, 'mrojas', 'mrojas@empresa.example', 'clave-del-correo');

-- The employee who asks, with an active contract of type 'I'.
INSERT INTO BI_EMPLE (COD_EMPR, COD_EMPL, APE_EMPL, NOM_EMPL, BOX_MAIL)
    VALUES (1, 1032456789, 'Duarte', 'Andrés', 'aduarte@empresa.example');
INSERT INTO NM_CONTR (COD_EMPR, COD_EMPL, NRO_CONT, TIP_CONT, IND_ACTI) VALUES (1, 1032456789, '2026-001', 'I', 'A');

-- The largest credit of one request, and the ceiling of all those sent to payroll.
INSERT INTO NM_PAUVR (COD_EMPR, CRE_MAXI, TOP_MAXI) VALUES (1, 120000000, 1200000000);

INSERT INTO GN_WEBSE (COD_EMPR, TIP_SERV, WES_URLU) VALUES (1, 'I', 'http://127.0.0.1:8080');

-- The mail for "Nómina".
INSERT INTO GN_INFNO (COD_EMPR, COD_PROG, TIP_MAIL, ASU_NTOM, CUE_RPOM)
    VALUES (1, 'VNmTulqa', 'NO', 'Subsidio aprobado', '<<nomempl>>: su solicitud <<numsoli>> pasó a nómina.');

-- A request with case 4101, whose latest step is the approver's.
INSERT INTO NM_TULQA (COD_EMPR, RMT_TULQ, CAS_CONT, COD_EMPL, NRO_CONT, EST_SOLI, TOP_MONT, MON_CRED, ANI_PEND, FEC_INIC,
                      FEC_LIQU)
    VALUES (1, 1, 4101, 1032456789, '2026-001', 'T', 90000000, 90000000, 10, '2026-01-01', '2036-01-01');
INSERT INTO WF_NHTAR (COD_EMPR, CAS_CONT, RMT_CONT, COD_FLUJ, COD_RESP, FEC_REGI)
    VALUES (1, 4101, 1, 1, 500, '2026-01-01');
