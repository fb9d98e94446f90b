// The control's text conversions: BSTRs (UTF-16) to the launcher's UTF-8
// and back, and the blank trim of the key and the bootstrap.
#pragma once

#include "platform/codepage/CodePage.h"
#include "platform/com/OleAuto.h"

#include <string>

namespace cy_ax {

inline std::string ToUtf8(const char16_t* text, size_t length)
{
    if (!text || length == 0)
        return std::string();
    const int size = plat::WideCharToMultiByte(plat::CP_UTF8, text, int(length), nullptr, 0);
    std::string out(size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        plat::WideCharToMultiByte(plat::CP_UTF8, text, int(length), out.data(), size);
    return out;
}

inline std::string ToUtf8(BSTR text)
{
    return ToUtf8(text, text ? SysStringLen(text) : 0);
}

inline std::u16string ToUtf16(const std::string& text)
{
    if (text.empty())
        return std::u16string();
    const int size = plat::MultiByteToWideChar(plat::CP_UTF8, text.data(), int(text.size()), nullptr, 0);
    std::u16string out(size_t(size > 0 ? size : 0), u'\0');
    if (size > 0)
        plat::MultiByteToWideChar(plat::CP_UTF8, text.data(), int(text.size()), out.data(), size);
    return out;
}

// A new BSTR of the text; E_OUTOFMEMORY when it cannot be had, E_POINTER
// for a null out pointer.
inline HRESULT CopyOut(const std::string& text, BSTR* out)
{
    if (!out)
        return E_POINTER;
    const std::u16string wide = ToUtf16(text);
    *out = SysAllocStringLen(wide.data(), UINT(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

inline std::string Trim(const std::string& text)
{
    const char* blank = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blank);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blank) - first + 1);
}

}  // namespace cy_ax
