// Reading and writing font texts.
#include "lumwidgets/ActiveX/Cy_AxFontText.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_XStrArray.h"

#include <cstdlib>

bool Cy_AxFontText::Parse(const char* text)
{
    Cy_XStrArray parts;
    if (!text || parts.Parse(text, -1, ",", 0, 0, 0, 0, 1, 0) <= 0)
        return false;
    const Cy_AxFontText before = *this;
    const int count = parts.Get() ? parts.Get()->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        Cy_XString part = parts.GetAt(i);
        part.Trim();
        if (part.IsEmpty())
            continue;
        if (i == 0) {
            face = part;
        } else if (cy_stricmp(part, "Bold") == 0) {
            bold = 1;
        } else if (cy_stricmp(part, "Italic") == 0) {
            italic = 1;
        } else if (cy_stricmp(part, "Underline") == 0) {
            underline = 1;
        } else if (cy_stricmp(part, "StrikeOut") == 0) {
            strikeout = 1;
        } else {
            char* end = nullptr;
            const long points = std::strtol(part.GetString(), &end, 10);
            if (end && *end == '\0' && points > 0 && points <= 4096)
                size = int32_t(points);
        }
    }
    return face != before.face || size != before.size || bold != before.bold || italic != before.italic ||
           underline != before.underline || strikeout != before.strikeout;
}

Cy_XString Cy_AxFontText::Format() const
{
    Cy_XString out = face;
    out += ",";
    out += size;
    if (bold)
        out += ",Bold";
    if (italic)
        out += ",Italic";
    if (underline)
        out += ",Underline";
    if (strikeout)
        out += ",StrikeOut";
    return out;
}
