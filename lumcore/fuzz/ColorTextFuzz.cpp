// Fuzzes the exported colour readers over the bytes as given, hunting for
// crashes, reads past the text and undefined behaviour (the decimal reading
// and the "#" digits in particular). It aborts when a law breaks:
//   - a colour reference has nothing in bits 24-30: it is a colour, a
//     system colour (0x80000000 plus an index up to 24) or -1; only a
//     decimal number may set any bit;
//   - a "#" text of a length other than 7 or 9 is no ARGB colour, one of 7
//     is opaque;
//   - the printed colour reference is "#" and six lower-case hex digits and
//     "ff", and reads back as the same colour.
#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* c = text.c_str();  // stops at the first NUL, as callers' texts do
    const size_t length = std::strlen(c);

    const uint32_t colorref = uint32_t(GetColorValue(c));
    const uint32_t argb = uint32_t(GetColorValueARGB(c));
    const bool decimal = length > 0 && std::isdigit(static_cast<unsigned char>(c[0]));

    if (!decimal && colorref != 0xFFFFFFFFu) {
        const bool system = (colorref & 0xFF000000u) == 0x80000000u && (colorref & 0x00FFFFFFu) <= 24;
        if (!system && (colorref & 0xFF000000u) != 0)
            abort();
    }
    if (c[0] == '#') {
        if (length != 7 && length != 9 && argb != 0xFFFFFFFFu)
            abort();
        if (length == 7 && (argb >> 24) != 0xFF)
            abort();
    }
    if (!decimal && colorref != 0xFFFFFFFFu && (colorref & 0x80000000u) == 0) {
        const Cy_XString printed = GetRGBColorValue(colorref);
        const char* p = printed.GetString();
        if (std::strlen(p) != 9 || p[0] != '#' || std::strcmp(p + 7, "ff") != 0)
            abort();
        for (int k = 1; k < 7; ++k)
            if (!std::isxdigit(static_cast<unsigned char>(p[k])) || std::isupper(static_cast<unsigned char>(p[k])))
                abort();
        const std::string six(p, 7);
        if (uint32_t(GetColorValue(six.c_str())) != colorref)
            abort();
        if ((uint32_t(GetColorValueARGB(p)) & 0x00FFFFFFu) !=
            (((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF)))
            abort();
    }
    return 0;
}
