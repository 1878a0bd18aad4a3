// The wide string (BSTR) of the module boundary: UTF-16 text behind its 32-bit length in bytes. Windows has the
// allocator; elsewhere this one stands in. Free of Qt, like the rest of the boundary.
#pragma once

#ifdef _WIN32
#include <windows.h>

#include <oleauto.h>
#else
#include <cstdint>

using OLECHAR = char16_t;
using BSTR = OLECHAR*;

extern "C" {
/// Null when there is no memory.
BSTR SysAllocStringLen(const OLECHAR* text, std::uint32_t length);
void SysFreeString(BSTR text);
/// In characters; 0 for null.
std::uint32_t SysStringLen(BSTR text);
}
#endif
