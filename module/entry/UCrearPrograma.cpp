#include "UCrearPrograma.h"

#include "Programa.h"
#include "module/requests/Identidad.h"

#include <atomic>
#include <new>
#include <utility>

namespace {

std::u16string DeWideString(BSTR texto)
{
    return {texto, texto + SysStringLen(texto)};
}

std::u16string DePuntero(const char16_t* texto)
{
    return texto ? texto : u"";
}

void EntregarCopia(std::u16string_view texto, BSTR* destino)
{
    const BSTR copia =
        SysAllocStringLen(reinterpret_cast<const OLECHAR*>(texto.data()), static_cast<std::uint32_t>(texto.size()));
    if (!copia)
        throw std::bad_alloc();
    SysFreeString(std::exchange(*destino, copia));
}

/// Holds a reference to a runtime string for the length of a call. The caller keeps its own, so this is never the last.
class ReferenciaACadena
{
public:
    explicit ReferenciaACadena(RuntimeString texto)
        : m_texto(texto)
    {
        Contar(+1);
    }
    ReferenciaACadena(const ReferenciaACadena&) = delete;
    ReferenciaACadena& operator=(const ReferenciaACadena&) = delete;
    ~ReferenciaACadena() { Contar(-1); }

    std::u16string_view Texto() const { return {m_texto, m_texto ? static_cast<std::size_t>(Cabecera().Length) : 0}; }

private:
    RuntimeStringHeader& Cabecera() const { return reinterpret_cast<RuntimeStringHeader*>(m_texto)[-1]; }

    void Contar(int cambio)
    {
        if (m_texto && Cabecera().References >= 0)
            std::atomic_ref(Cabecera().References) += cambio;
    }

    RuntimeString m_texto;
};

} // namespace

WindowHandle VOP_REGISTER VOpLoadDll(std::int32_t, BSTR protocol, BSTR alias,
                                     VOP_STACKED(BSTR server, BSTR user, BSTR password, BSTR company, BSTR parameters,
                                                 BSTR version))
{
    return CargarPrograma({DeWideString(protocol), DeWideString(alias), DeWideString(server), DeWideString(user),
                           DeWideString(password), DeWideString(company), DeWideString(parameters),
                           DeWideString(version)});
}

WindowHandle VOP_STDCALL VOpLoadDllW(std::int32_t, const char16_t* protocol, const char16_t* alias,
                                     const char16_t* server, const char16_t* user, const char16_t* password,
                                     const char16_t* company, const char16_t* parameters, const char16_t* version)
{
    return CargarPrograma({DePuntero(protocol), DePuntero(alias), DePuntero(server), DePuntero(user),
                           DePuntero(password), DePuntero(company), DePuntero(parameters), DePuntero(version)});
}

void VOpUnLoadDll()
{
    LiberarPrograma();
}

void VOP_REGISTER CambiarAltura(std::int32_t height)
{
    AjustarAltura(height);
}

void VOP_REGISTER CambiarTamano(std::int32_t width, std::int32_t height)
{
    AjustarTamano(width, height);
}

void VOP_STDCALL CambiarTamanoW(RuntimeString width, RuntimeString height)
{
    AjustarTamano(ReferenciaACadena(width).Texto(), ReferenciaACadena(height).Texto());
}

void VOP_REGISTER getServerGuidNet(BSTR* result)
{
    EntregarCopia(Identidad::ServerGUIDNet, result);
}

void VOP_REGISTER getServerNameNet(BSTR* result)
{
    EntregarCopia(Identidad::ServerNameNet, result);
}

void VOP_REGISTER getServerPublicT(BSTR* result)
{
    EntregarCopia(Identidad::PublicKeyToken, result);
}

void VOP_STDCALL getServerGuidNetW(const char16_t** result)
{
    *result = Identidad::ServerGUIDNet;
}

void VOP_STDCALL getServerNameNetW(const char16_t** result)
{
    *result = Identidad::ServerNameNet;
}

void VOP_STDCALL getServerPublicTW(const char16_t** result)
{
    *result = Identidad::PublicKeyToken;
}
