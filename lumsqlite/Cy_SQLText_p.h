// Text across the SQLite boundary: SQLite keeps standard UTF-8, the engine
// writes a character beyond U+FFFF as its two surrogates. Every text handed
// to SQLite or read from it passes one of these two.
#pragma once

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"

#include <cstring>
#include <string>

inline std::string CySqliteText(const Cy_XString& text)
{
    std::string out(text.GetString(), size_t(text.GetLength()));
    out.resize(size_t(CyXCharsToUtf8(out.data(), out.data(), int(out.size()))));
    return out;
}

inline Cy_XString CyEngineText(const char* text, int length = -1)
{
    if (!text)
        return Cy_XString();
    const int size = length < 0 ? int(std::strlen(text)) : length;
    // Most texts need no change: no copy on their way.
    if (!CyHasFourByteChars(text, size))
        return Cy_XString(text, size);
    std::string out(size_t(size) * 3 / 2 + 1, '\0');
    out.resize(size_t(CyUtf8ToXChars(out.data(), text, size)));
    return Cy_XString(out.data(), int(out.size()));
}
