// What the library's fuzz targets check their states with: a broken law
// aborts, so libFuzzer keeps the input that broke it; engine text is one to
// three bytes a character, continuation bytes where the lead asks (the
// engines never hold four-byte characters: those are surrogate pairs of
// two three-byte halves).
#pragma once

#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <cstdlib>

namespace lum_fuzz_laws {

inline void Check(bool law)
{
    if (!law)
        std::abort();
}

// asciiOnly: every character is one byte, as a number mask's texts are.
inline bool IsEngineText(const Cy_XString& text, bool asciiOnly = false)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.GetString());
    const int32_t length = text.GetLength();
    for (int32_t at = 0; at < length;) {
        const unsigned lead = bytes[at];
        const int32_t size = lead < 0x80 ? 1 : lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : 0;
        if (size == 0 || (asciiOnly && size > 1) || at + size > length)
            return false;
        for (int32_t i = 1; i < size; ++i) {
            if ((bytes[at + i] & 0xC0) != 0x80)
                return false;
        }
        at += size;
    }
    return true;
}

// Engine text whose characters are all spelt in their shortest forms: only
// such text survives a trip through UTF-16 unchanged (an overlong form
// decodes to the replacement character).
inline bool IsShortestEngineText(const Cy_XString& text)
{
    return IsEngineText(text) && CyIsValidUtf8(text.GetString(), text.GetLength());
}

}  // namespace lum_fuzz_laws
