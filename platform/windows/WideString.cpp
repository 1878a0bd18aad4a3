/*
 * Allocates wide strings off Windows, with the byte length in the four bytes before the pointer
 * that callers hold.
 */
#include "WideString.h"

#ifndef _WIN32
#include <algorithm>
#include <cstdlib>

namespace {

std::uint32_t* Prefix(BSTR text)
{
    return reinterpret_cast<std::uint32_t*>(text) - 1;
}

} // namespace

BSTR SysAllocStringLen(const OLECHAR* text, std::uint32_t length)
{
    const std::size_t bytes = std::size_t{length} * sizeof(OLECHAR);
    // Zeroed memory leaves the extra character as terminator: 5 characters take 4 + 10 + 2 = 16
    // bytes.
    auto* block = static_cast<std::uint32_t*>(std::calloc(1, sizeof(std::uint32_t) + bytes + sizeof(OLECHAR)));
    if (!block)
        return nullptr;
    *block = static_cast<std::uint32_t>(bytes);
    const auto copy = reinterpret_cast<BSTR>(block + 1);
    std::copy_n(text, length, copy);
    return copy;
}

void SysFreeString(BSTR text)
{
    // The block starts at the prefix, so free() must get that address and not the text's.
    if (text)
        std::free(Prefix(text));
}

std::uint32_t SysStringLen(BSTR text)
{
    return text ? *Prefix(text) / sizeof(OLECHAR) : 0;
}
#endif
