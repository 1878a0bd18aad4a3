// How the suite knows this module and its server side.
#pragma once

/// The module's key in the suite's tables and on the integration server.
inline constexpr char CodigoPrograma[] = "VNmTulqa";

namespace Identidad {

inline constexpr char16_t ServerGUID[] = u"{D15342D3-6209-4C2C-BD4F-29A5D21F81FA}";
inline constexpr char16_t ServerName[] = u"VNmTulqa.VNmTulqaDmr";

// The .NET counterpart of the application server.
inline constexpr char16_t ServerGUIDNet[] = u"{9DB6181F-6F7C-4FA1-8D6E-845BFAA97683}";
inline constexpr char16_t ServerNameNet[] = u"VNmTulqaBD.VNmTulqa";
inline constexpr char16_t PublicKeyToken[] = u"3b7e51d0a4c82f96";

} // namespace Identidad
