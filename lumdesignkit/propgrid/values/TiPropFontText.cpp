// The font texts of font rows, read through the engine's font value.
#include "lumdesignkit/propgrid/values/TiPropFontText.h"

#include "lumcore/PlatformLib/Style/Cy_Font.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kBoldWeight = 700;
constexpr int kNormalWeight = 400;
constexpr int kDefaultHeight = -12;
constexpr int kPointsPerInch = 72;
constexpr BYTE kDefaultCharset = 1;
constexpr int kMaxPoints = 1000000;

bool WithinLimit(const CString& text, std::string& utf8)
{
    utf8 = text.ToUtf8();
    return utf8.size() <= static_cast<size_t>(kTiFontTextLimit);
}

// The first face of a list, without its escapes, trimmed.
CString FirstFace(const Cy_XString& faces)
{
    std::string face;
    const char* at = faces.GetString();
    for (; at && *at && *at != ','; ++at) {
        if (*at == '\\' && at[1] == ',')
            ++at;
        face += *at;
    }
    CString result = CString::FromUtf8(face);
    result.Trim();
    return result;
}

struct Effects {
    bool bold = false, italic = false, underline = false, strikeout = false, antialias = false;
};

// The style words the engine read before the size, each a whole word.
Effects EffectsOf(const Cy_Font& value)
{
    Effects effects;
    const Cy_XString words = value.GetType() ? value.GetType()->GetText() : Cy_XString();
    CString rest = CString::FromUtf8(words.GetString() ? words.GetString() : "");
    rest.Replace(u',', u' ');
    int at = 0;
    while (at < rest.GetLength()) {
        int end = rest.Find(u' ', at);
        if (end < 0)
            end = rest.GetLength();
        const CString word = rest.Mid(at, end - at);
        at = end + 1;
        effects.bold |= word.CompareNoCase(u"bold") == 0;
        effects.italic |= word.CompareNoCase(u"italic") == 0;
        effects.underline |= word.CompareNoCase(u"underline") == 0;
        effects.strikeout |= word.CompareNoCase(u"strikeout") == 0;
        effects.antialias |= word.CompareNoCase(u"antialias") == 0;
    }
    return effects;
}

} // namespace

int TiMulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return 0;
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = std::llabs(denominator) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(denominator);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

CString TiFontToText(const LOGFONTW& font, int bAntiAlias, int pixelsPerInch)
{
    if (font.lfHeight == 0)
        return CString();
    const int size = font.lfHeight < 0 ? -TiMulDiv(font.lfHeight, kPointsPerInch, pixelsPerInch) : font.lfHeight;
    CString text;
    auto add = [&text](bool on, const char16_t* word) {
        if (!on)
            return;
        if (!text.IsEmpty())
            text += u' ';
        text += word;
    };
    add(font.lfWeight > kNormalWeight, u"bold");
    add(font.lfItalic != 0, u"italic");
    add(font.lfUnderline != 0, u"underline");
    add(font.lfStrikeOut != 0, u"strikeout");
    add(bAntiAlias != 0, u"antialias");
    if (!text.IsEmpty())
        text += u' ';
    CString number;
    number.Format(u"%d", size);
    text += number;
    text += u' ';
    text += CString(font.lfFaceName);
    return text;
}

bool TiFontFromText(const CString& text, int pixelsPerInch, LOGFONTW& font, int& bAntiAlias)
{
    std::string utf8;
    if (!WithinLimit(text, utf8))
        return false;
    Cy_Font value;
    if (value.Load(Cy_XString(utf8.c_str()), Cy_XString(" ")) < 0)
        return false;
    const CString face = value.GetFace() ? FirstFace(value.GetFace()->GetText()) : CString();
    const Cy_Scalar* scalar = value.GetFontSize();
    const bool sized = scalar && !scalar->ChkDefault();
    if (!sized && face.IsEmpty())
        return false;
    LOGFONTW decoded{};
    for (int i = 0; i < face.GetLength() && i < LF_FACESIZE - 1; ++i)
        decoded.lfFaceName[i] = face[i];
    // The engine's size may be any real, not-a-number included: bounded
    // before it becomes a whole number.
    const double points = sized ? scalar->GetValue().ToDouble() : 0;
    const int size = !std::isfinite(points) ? 0 : points > kMaxPoints ? kMaxPoints
                     : points < -kMaxPoints ? -kMaxPoints : static_cast<int>(points);
    decoded.lfHeight = size > 0 ? -TiMulDiv(size, pixelsPerInch, kPointsPerInch) : size < 0 ? size : kDefaultHeight;
    decoded.lfCharSet = kDefaultCharset;
    const Effects effects = EffectsOf(value);
    decoded.lfUnderline = effects.underline;
    decoded.lfStrikeOut = effects.strikeout;
    decoded.lfItalic = effects.italic;
    decoded.lfWeight = effects.bold ? kBoldWeight : 0;
    font = decoded;
    bAntiAlias = effects.antialias ? 1 : 0;
    return true;
}

bool TiFontTextIsDefault(const CString& text)
{
    std::string utf8;
    if (!WithinLimit(text, utf8))
        return false;
    Cy_Font value;
    return value.Load(Cy_XString(utf8.c_str()), Cy_XString(" ")) < 0 || value.ChkDefault() == 1;
}

bool TiFontEngineText(const CString& text, CString& out)
{
    std::string utf8;
    Cy_Font value;
    if (!WithinLimit(text, utf8) || value.Load(Cy_XString(utf8.c_str()), Cy_XString(" ")) != 0)
        return false;
    Cy_XString saved;
    value.Save(saved, Cy_XString(" "));
    out = CString::FromUtf8(saved.GetString() ? saved.GetString() : "");
    return true;
}
