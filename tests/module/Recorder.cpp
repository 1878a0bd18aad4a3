// Stands behind the exported functions in the 32-bit builds, which have no Qt, and writes down what reaches it.
#include "module/entry/Programa.h"

std::u16string Recorded;

std::uintptr_t CargarPrograma(const ParametrosDeCarga& parametros)
{
    Recorded.clear();
    for (const auto& text : {parametros.Protocolo, parametros.Alias, parametros.Servidor, parametros.Usuario,
                             parametros.Clave, parametros.Empresa, parametros.Parametros, parametros.VersionYFecha})
        Recorded += text + u'|';
    return 0xCAFE0001;
}

void LiberarPrograma()
{
    Recorded = u"unload";
}

void AjustarAltura(std::int32_t alto)
{
    Recorded = {static_cast<char16_t>(alto)};
}

void AjustarTamano(std::int32_t ancho, std::int32_t alto)
{
    Recorded = {static_cast<char16_t>(ancho), static_cast<char16_t>(alto)};
}

// With the reference count that each string has during the call.
void AjustarTamano(std::u16string_view ancho, std::u16string_view alto)
{
    Recorded.clear();
    for (const auto text : {ancho, alto}) {
        const std::int32_t references = text.empty() ? -1 : reinterpret_cast<const std::int32_t*>(text.data())[-2];
        Recorded += std::u16string(text) + u'#' + (references < 0 ? u'-' : static_cast<char16_t>(u'0' + references));
    }
}
