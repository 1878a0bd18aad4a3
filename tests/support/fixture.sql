-- Company 1 has 1,500 in payroll under a ceiling of 2,500; company 2 has 300 under 800; company 3 has no parameters.
INSERT INTO GN_EMPRE (COD_EMPR, INI_EMPR, NOM_EMPR, NIT_EMPR) VALUES
    (1, 'UNO', 'Compañía Uno', 8001234567), (2, 'DOS', 'Compañía Dos', 900222), (3, 'TRES', 'Compañía Tres', 900333);
INSERT INTO NM_PAUVR VALUES (1, 1000, 2500), (2, 500, 800);
INSERT INTO GN_WEBSE (COD_EMPR, TIP_SERV) VALUES (1, 'I'), (2, 'I');

INSERT INTO GN_USUAR VALUES
    ('ANA', 'Ana Gómez', 900, 'ana', 'ana@uno.example', 'clave-de-correo'), ('LUIS', 'Luis Díaz', 901, NULL, NULL, NULL);

INSERT INTO BI_EMPLE VALUES
    (1, 1032456789, 'Muñoz Peña', 'Íñigo', 'U-1', ' inigo@uno.example '),
    (1, 79, 'Marín', 'Rosa', 'U-2', 'rosa@uno.example'),
    (1, 80, 'O''Brien 100%', 'Tom', 'U-3', NULL),
    (1, 81, 'Temporal', 'Eva', 'U-4', NULL),
    (1, 3000000000, 'Ñáñez', 'Lía', 'U-5', NULL),
    (2, 55, 'Duarte', 'Leo', 'D-1', 'leo@dos.example');
INSERT INTO NM_CONTR VALUES
    (1, 1032456789, 'C-0', 'I', 'I'), (1, 1032456789, 'C-1', 'I', 'A'), (1, 79, 'C-2', 'I', 'A'),
    (1, 80, 'C-3', 'I', 'I'), (1, 81, 'C-4', 'F', 'A'), (1, 3000000000, 'C-5', 'I', 'A'), (2, 55, 'D-1', 'I', 'A');

INSERT INTO NM_ENTID VALUES
    (1, 'BAN', 10, 0, 'Banco Norte'), (1, 'BAN', 10, 1, 'Norte Centro'), (1, 'BAN', 20, 0, 'Banco Sur'),
    (1, 'BAN', 20, 3, 'Sur Puerto'), (1, 'BAN', 20, 4, 'Sur Plaza'), (1, 'ARL', 10, 0, 'No es un banco'),
    (2, 'BAN', 30, 0, 'Banco Este');

INSERT INTO NM_TULQA (ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPR, RMT_TULQ, COD_EMPL, NRO_CONT, EST_SOLI, CAS_CONT, TOP_MONT,
                      MON_CRED, FEC_INIC, FEC_LIQU, ANI_PEND, TIP_ENTI, ENT_FINA, COD_SUCU, OBS_ERVA) VALUES
    ('LUIS', '2024-01-05 09:30:00', 'A', 1, 1, 1032456789, 'C-1', 'T', 101, 1200, 1000, '2024-02-01', '2034-02-01', 10, 'BAN', 10, 1, 'Año de gracia'),
    ('LUIS', '2024-01-06 09:30:00', 'M', 1, 2, 79, 'C-2', 'N', NULL, 1000, 1000, '2024-03-01', '2029-03-01', 5, 'BAN', 10, 0, NULL),
    ('LUIS', '2024-01-07 09:30:00', 'M', 1, 3, 79, 'C-2', 'E', 103, 400, 400, '2024-04-01', '2029-04-01', 5, 'BAN', NULL, 0, '50% d''aquí'),
    ('LUIS', '2024-01-08 09:30:00', 'M', 1, 4, 80, 'C-3', 'N', NULL, 500, 500, '2024-05-01', '2029-05-01', 5, 'BAN', 20, 3, NULL),
    ('LUIS', '2024-01-09 09:30:00', 'A', 1, 5, 79, 'C-2', 'T', 105, 300, 300, '2024-06-01', '2029-06-01', 5, 'BAN', 20, 4, NULL),
    ('LUIS', '2024-01-10 09:30:00', 'M', 2, 1, 55, 'D-1', 'N', NULL, 300, 300, '2024-07-01', '2029-07-01', 5, 'BAN', 30, 0, NULL);

INSERT INTO GN_LOGFI VALUES (1, 1032456789, 101, 'VNmTulqa', 'RAD-101', 'S');

-- Ana (900) answers for the cases 101 and 105. Case 103 has passed from her to Luis.
INSERT INTO WF_NHTAR (COD_EMPR, CAS_CONT, RMT_CONT, COD_FLUJ, COD_RESP, FEC_REGI) VALUES
    (1, 101, 1, 7, 900, '2024-01-05'), (2, 101, 1, 8, 901, '2024-01-09'), (1, 105, 1, 7, 900, '2024-01-05'),
    (1, 103, 1, 7, 900, '2024-01-05'), (1, 103, 2, 7, 901, '2024-01-06');

INSERT INTO GN_INFNO (COD_EMPR, COD_PROG, TIP_MAIL, ASU_NTOM, CUE_RPOM) VALUES
    (1, 'VNmTulqa', 'NO', 'A nómina <<nomempl>>', 'Señor <<NomEmpl>>: <<numsoli>> y <<NUMSOLI>> <<motrech>>'),
    (1, 'VNmTulqa', 'ES', 'En espera', 'Espera <<numsoli>>'),
    (1, 'VNmTulqa', 'RZ', 'Rechazada', 'Motivo: <<motrech>>')
