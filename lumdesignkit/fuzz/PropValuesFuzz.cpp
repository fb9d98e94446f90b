// Hunts for crashes and out-of-bounds reads in the colour texts of the
// property grid over any text (colour texts come from form files), and
// checks that a colour read from a text and written back reads the same,
// and that a typed colour's "#" form reads.
#include "lumdesignkit/propgrid/values/TiPropColorText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const CString text = CString::FromUtf8(std::string(reinterpret_cast<const char*>(data), size));
    const uint32_t colour = TiReadHexColor(text);
    if (colour != kTiNoColor && TiReadHexColor(TiWriteHexColor(colour)) != colour)
        std::abort();
    CString typed;
    // A typed colour is "#" and hex digits (opaque white reads as no colour,
    // as the row's colour numbers have it).
    if (TiTypedColorText(text, typed)) {
        if (typed.GetLength() < 2 || typed[0] != u'#')
            std::abort();
        const bool white = typed.Mid(1, 6) == u"ffffff" && (typed.GetLength() < 8 || typed.Mid(7, 2) == u"ff");
        if (TiReadHexColor(typed) == kTiNoColor && !white)
            std::abort();
    }
    if (size >= 4) {
        uint32_t raw = 0;
        for (int i = 0; i < 4; ++i)
            raw = raw << 8 | data[i];
        if (raw != kTiNoColor && TiReadHexColor(TiWriteHexColor(raw)) != raw)
            std::abort();
    }
    return 0;
}
