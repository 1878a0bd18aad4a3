// Sending one mail from a suite user's mailbox to an employee's. Nothing is kept between mails.
#pragma once

#include "platform/mail/Smtp.h"

#include <QObject>

/// The unit's data module. It has no components, and none is ever created.
class TDtmCorreos : public QObject
{
};

inline TDtmCorreos* DtmCorreos = nullptr;

struct DatosMailBox {
    QString Nombre;
    QString Buzon;
    QString Clave;
};

/// Raises unless the mail went out.
void EnviarCorreo(const QString& pStUsuario, const QString& pStAsunto, const QString& pStMensaje, qint16 empresa,
                  double empleado);
/// Reads the settings file and the user's mailbox, and returns only when `smtp` is connected.
void ConectarSMTP(const QString& pStUsuario, TIdSMTP& smtp, const TIdSSLIOHandlerSocketOpenSSL& tls);
/// True when the user has a mailbox.
bool BuscarDatosMailBox(const QString& pStUsuario, DatosMailBox& remitente);
