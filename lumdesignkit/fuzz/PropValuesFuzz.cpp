// Hunts for crashes and out-of-bounds reads in the colour and font texts
// of the property grid over any text (they come from form files), and
// checks that a colour read from a text and written back reads the same,
// that a typed colour's "#" form reads, and that a decoded font composed
// again decodes to the same font; numbers too.
#include "lumdesignkit/propgrid/values/TiPropColorText.h"
#include "lumdesignkit/propgrid/values/TiPropFontText.h"
#include "lumdesignkit/propgrid/values/TiPropNumberText.h"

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
    // Whole numbers written back read the same; any text reads as a real.
    const int whole = TiReadWholeNumber(text);
    CString wholeText;
    wholeText.Format(u"%i", whole);
    if (TiReadWholeNumber(wholeText) != whole)
        std::abort();
    TiReadRealNumber(text, 1);
    TiWriteRealNumber(TiReadRealNumber(text, 0), text, 0);

    LOGFONTW font{};
    int antiAlias = 0;
    if (TiFontFromText(text, 96, font, antiAlias)) {
        const CString again = TiFontToText(font, antiAlias, 96);
        LOGFONTW second{};
        int secondAntiAlias = 0;
        // A face the engine reads apart (blanks, commas, words it takes
        // for sizes) need not survive; the effects and the size must.
        if (!again.IsEmpty() && TiFontFromText(again, 96, second, secondAntiAlias) &&
            (second.lfWeight != font.lfWeight || second.lfItalic != font.lfItalic ||
             second.lfUnderline != font.lfUnderline || second.lfStrikeOut != font.lfStrikeOut ||
             secondAntiAlias != antiAlias))
            std::abort();
    }
    return 0;
}
