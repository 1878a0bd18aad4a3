// The twelve functions that the module exports: the whole contract with its host. All are called on the GUI thread, and
// none catches anything: a failure reaches the host as a std::exception with a Spanish message in UTF-8. Free of Qt.
#pragma once

#include "platform/windows/WideString.h"

#include <cstdint>

#ifdef __i386__
#define VOP_STDCALL __attribute__((stdcall))
// EAX, EDX and ECX, then the stack, which the callee clears.
#define VOP_REGISTER __attribute__((regparm(3), stdcall))
// The register convention pushes from left to right and stdcall from right to left, so these are declared in reverse.
#define VOP_STACKED(a, b, c, d, e, f) f, e, d, c, b, a
#else
#define VOP_STDCALL
#define VOP_REGISTER
#define VOP_STACKED(a, b, c, d, e, f) a, b, c, d, e, f
#endif

using WindowHandle = std::uintptr_t;

/// What lies before the first character of a runtime string.
struct RuntimeStringHeader {
    std::uint16_t CodePage;
    std::uint16_t CharacterSize;
    std::int32_t References; ///< -1 for a constant, which is not counted
    std::int32_t Length;
};

/// The first character of a runtime string; null for empty text.
using RuntimeString = char16_t*;

#pragma GCC visibility push(default)
extern "C" {

/// Creates the module's forms and returns the main form's window handle. `version` is "client version;client date".
WindowHandle VOP_REGISTER VOpLoadDll(std::int32_t ignored, BSTR protocol, BSTR alias,
                                     VOP_STACKED(BSTR server, BSTR user, BSTR password, BSTR company, BSTR parameters,
                                                 BSTR version));
WindowHandle VOP_STDCALL VOpLoadDllW(std::int32_t ignored, const char16_t* protocol, const char16_t* alias,
                                     const char16_t* server, const char16_t* user, const char16_t* password,
                                     const char16_t* company, const char16_t* parameters, const char16_t* version);
/// Releases whatever a load created, also one that failed.
void VOpUnLoadDll();

// With no main form these do nothing.
void VOP_REGISTER CambiarAltura(std::int32_t height);
void VOP_REGISTER CambiarTamano(std::int32_t width, std::int32_t height);
void VOP_STDCALL CambiarTamanoW(RuntimeString width, RuntimeString height);

// These free what `*result` held and store a new string, which is the caller's.
void VOP_REGISTER getServerGuidNet(BSTR* result);
void VOP_REGISTER getServerNameNet(BSTR* result);
void VOP_REGISTER getServerPublicT(BSTR* result);

// These store the address of a constant of the module.
void VOP_STDCALL getServerGuidNetW(const char16_t** result);
void VOP_STDCALL getServerNameNetW(const char16_t** result);
void VOP_STDCALL getServerPublicTW(const char16_t** result);
}
#pragma GCC visibility pop
