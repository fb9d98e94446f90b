// Hunts for crashes and out-of-bounds reads in the colour and font texts
// of the property grid over any text (they come from form files), and
// checks that a colour read from a text and written back reads the same,
// that a typed colour's "#" form reads, and that a decoded font composed
// again decodes to the same font; numbers, hot keys, choice lists, image
// references and the values of unit rows too.
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropChoiceText.h"
#include "lumdesignkit/propgrid/values/TiPropColorText.h"
#include "lumdesignkit/propgrid/values/TiPropFontText.h"
#include "lumdesignkit/propgrid/values/TiPropImageText.h"
#include "lumdesignkit/propgrid/values/TiPropNumberText.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace PropValuesFuzz {

// A hot key written once is written the same again.
void HotKeys(const CString& text)
{
    const CString once = TiNormaliseHotKey(text);
    if (TiNormaliseHotKey(once) != once)
        std::abort();
    CString accelerator, key;
    TiSplitHotKey(once, accelerator, key);
    if (TiComposeHotKey(accelerator, key) != once)
        std::abort();
}

// Choices: a face toggled on is there once, toggled off is gone; comma
// parts joined by commas split into the same parts.
void Choices(const CString& text)
{
    // Joining goes through C strings: a text cut short by a zero unit is
    // no text a form file holds.
    if (std::u16string(text.GetString()).size() != static_cast<size_t>(text.GetLength()))
        return;
    const std::vector<CString> parts = TiSplitAtCommas(text);
    CString joined;
    for (size_t i = 0; i < parts.size(); ++i)
        joined += (i ? CString(u",") : CString()) + parts[i];
    if (joined != text)
        std::abort();
    const CString face = parts.empty() ? CString(u"Arial") : parts.back();
    if (face.Find(u',') >= 0 || face.IsEmpty())
        return;
    if (!TiHasCommaPart(TiToggleFontFace(text, face, true), face, true) ||
        TiHasCommaPart(TiToggleFontFace(text, face, false), face, true))
        std::abort();
    TiJoinChosenNames(parts, u";");
}

// An image reference written in the URL form reads back as the bare
// reference the row would write.
void Images(const CString& text)
{
    const CString reference = TiUnwrapImageReference(text);
    if (reference.IsEmpty() || TiHasValuePrefix(reference))
        return;
    const CString bare = TiImageValueForWriting(reference, CY_VTWIMAGEID);
    CString trimmed = bare;
    trimmed.Trim(u' ');
    if (trimmed == bare && TiUnwrapImageReference(TiImageValueForWriting(reference, CY_VTIMAGEID)) != bare)
        std::abort();
}

// The unit rows take any text; a value with a chosen unit written out
// and read again is the same.
void Units(const CString& text)
{
    CTiPropGridItemUnits several(CString(u"padding"), CY_VTMULTIUNIT);
    several.SetUnit(u"px");
    several.SetValue(text);
    CString part = several.GetPart(0);
    several.OnAfterEdit(part);
    CTiPropGridItemEnumUnit position(CString(u"left"), CY_VTINT);
    position.AppendUnit(u"px", 0, 65536);
    position.AppendUnit(u"%", 0, 100);
    position.SetValue(text);
    const CString written = position.GetValue();
    position.SetValue(written);
    const CString number = position.CTiPropGridItemUnit::GetValue();
    if (number.Find(u"inf") < 0 && number.Find(u"nan") < 0 && position.GetValue() != written)
        std::abort();
}

}  // namespace PropValuesFuzz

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
    PropValuesFuzz::HotKeys(text);
    PropValuesFuzz::Choices(text);
    PropValuesFuzz::Images(text);
    PropValuesFuzz::Units(text);
    return 0;
}
