// The layer's UTF-16 text and GTK's UTF-8, both ways, for the GTK back
// end's files. What cannot be converted (a lone surrogate) becomes '?', so
// the rest of a text always comes through.
#pragma once

#include "platform/codepage/CodePage.h"

#include <cstring>
#include <string>

namespace plat_gtk {

inline std::u16string ToUtf16(const char* utf8)
{
    std::u16string out;
    if (!utf8 || !*utf8)
        return out;
    const int size = int(std::strlen(utf8));
    const int n = plat::MultiByteToWideChar(plat::CP_UTF8, utf8, size, nullptr, 0);
    out.resize(size_t(n > 0 ? n : 0));
    if (n > 0)
        plat::MultiByteToWideChar(plat::CP_UTF8, utf8, size, out.data(), n);
    return out;
}

inline std::string ToUtf8(const std::u16string& text)
{
    std::string out;
    if (text.empty())
        return out;
    const int n = plat::WideCharToMultiByte(plat::CP_UTF8, text.data(), int(text.size()), nullptr, 0);
    out.resize(size_t(n > 0 ? n : 0));
    if (n > 0)
        plat::WideCharToMultiByte(plat::CP_UTF8, text.data(), int(text.size()), out.data(), n);
    return out;
}

}  // namespace plat_gtk
