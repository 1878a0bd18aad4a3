// The mail types: the keys of a company's templates, one for each decision.
#pragma once

#include "module/requests/EstadoSolicitud.h"

#include <QMap>

namespace TipoCorreo {

inline constexpr QLatin1String Espera("ES");
inline constexpr QLatin1String Nomina("NO");
inline constexpr QLatin1String Inactivo("IC");
inline constexpr QLatin1String Rechazado("RZ");

inline QString DelEstado(const QString& estado)
{
    static const QMap<QString, QString> tipos = {
        {EstadoSolicitud::Espera, Espera},
        {EstadoSolicitud::Nomina, Nomina},
        {EstadoSolicitud::Inactivo, Inactivo},
        {EstadoSolicitud::Rechazado, Rechazado},
    };
    return tipos.value(estado);
}

} // namespace TipoCorreo
