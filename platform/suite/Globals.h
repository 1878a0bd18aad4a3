// What the suite's host, framework and modules share about the running program.
#pragma once

#include <QStringList>

#include <optional>

// The start-up parameters, written by a module's load.
extern QString gStProtocolo;
extern QString gStAliasCnx;
extern QString gStParSrv;
extern QString gStParUsu;
extern QString gStParPas;
extern QString gStParEmp;
extern QString gStParHpv;
/// The words of the parameter string; none until a load has had one.
extern std::optional<QStringList> gSlParams;
extern QString gStVersionCliente;
extern QString gStFechaCliente;

// The identity of the loaded module's server side.
extern QString gStServerGUID;
extern QString gStServerName;
extern QString gStServerGUIDNet;
extern QString gStServerNameNet;
extern QString gStPublicKeyToken;

// Written by the module's main form: its program code and its kind of parametrisation.
extern QString gStNombProg;
extern quint8 gByParametro;

/// The signed-on user, written by the master form.
extern QString gStCodiUsua;
