/*
 * Holds the single definition of each shared variable; texts start empty, gSlParams without a
 * value and gByParametro at zero until another part of the program writes them.
 */
#include "Globals.h"

QString gStProtocolo;
QString gStAliasCnx;
QString gStParSrv;
QString gStParUsu;
QString gStParPas;
QString gStParEmp;
QString gStParHpv;
std::optional<QStringList> gSlParams;
QString gStVersionCliente;
QString gStFechaCliente;

QString gStServerGUID;
QString gStServerName;
QString gStServerGUIDNet;
QString gStServerNameNet;
QString gStPublicKeyToken;

QString gStNombProg;
quint8 gByParametro = 0;

QString gStCodiUsua;
