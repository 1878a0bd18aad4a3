// What lies behind the exported functions: the life of the module's six instances. This header is free of Qt.
#pragma once

#include <cstdint>
#include <string>

struct ParametrosDeCarga {
    std::u16string Protocolo;
    std::u16string Alias;
    std::u16string Servidor;
    std::u16string Usuario;
    std::u16string Clave;
    std::u16string Empresa;
    std::u16string Parametros;
    std::u16string VersionYFecha;
};

/// Returns the main form's window handle. After a failure, the instances made so far wait for `LiberarPrograma`.
std::uintptr_t CargarPrograma(const ParametrosDeCarga& parametros);
void LiberarPrograma();

void AjustarAltura(std::int32_t alto);
void AjustarTamano(std::int32_t ancho, std::int32_t alto);
/// Raises EConvertError for a text that is no integer.
void AjustarTamano(std::u16string_view ancho, std::u16string_view alto);
