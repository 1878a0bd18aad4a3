// The states of a request, by the code that EST_SOLI stores.
#pragma once

#include <QString>

namespace EstadoSolicitud {

/// On hold: the state that a request must take when the available credit is exhausted.
inline constexpr QLatin1String Espera("E");
/// Granted and sent to payroll: its amount counts against the company's ceiling.
inline constexpr QLatin1String Nomina("N");
inline constexpr QLatin1String Inactivo("I");
/// OBS_ERVA carries the reason.
inline constexpr QLatin1String Rechazado("R");
/// The state of every new request, and the only one that is no decision.
inline constexpr QLatin1String EnTramite("T");

} // namespace EstadoSolicitud
