// The colour texts of colour rows.
#include "lumdesignkit/propgrid/values/TiPropColorText.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kPairs = 4;
constexpr int kAlphaTextLength = 8;  // "#" and seven digits: the alpha starts
constexpr int kMaxDecimalDigits = 10;

int HexDigit(char16_t unit)
{
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return -1;
}

bool AllOf(const CString& text, int from, bool (*test)(char16_t))
{
    if (from >= text.GetLength())
        return false;
    for (int i = from; i < text.GetLength(); ++i)
        if (!test(text[i]))
            return false;
    return true;
}

bool IsDecimal(char16_t unit) { return unit >= u'0' && unit <= u'9'; }
bool IsHex(char16_t unit) { return HexDigit(unit) >= 0; }

} // namespace

uint32_t TiReadHexColor(const CString& text)
{
    if (text.IsEmpty() || text[0] != u'#')
        return kTiNoColor;
    for (int i = 1; i < text.GetLength(); ++i)
        if (!IsHex(text[i]))
            return kTiNoColor;
    uint32_t pairs[kPairs] = {0, 0, 0, 0xFF};
    for (int pair = 0; pair < kPairs; ++pair) {
        const int at = 1 + pair * 2;
        if (at >= text.GetLength() || (pair == 3 && text.GetLength() < kAlphaTextLength))
            break;
        uint32_t value = static_cast<uint32_t>(HexDigit(text[at]));
        if (at + 1 < text.GetLength())
            value = value * 16 + static_cast<uint32_t>(HexDigit(text[at + 1]));
        pairs[pair] = value;
    }
    return pairs[3] << 24 | pairs[2] << 16 | pairs[1] << 8 | pairs[0];
}

CString TiWriteHexColor(uint32_t colour)
{
    if (colour == kTiNoColor)
        return CString();
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF,
                  colour >> 24);
    return CString::FromUtf8(text);
}

bool TiTypedColorText(const CString& text, CString& out)
{
    if (AllOf(text, 0, IsDecimal) && text.GetLength() <= kMaxDecimalDigits) {
        const unsigned long long number = std::stoull(text.ToUtf8());
        if (number <= 0xFFFFFFFFull) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "#%08llx", number);
            out = CString::FromUtf8(hex);
            return true;
        }
    }
    const int from = !text.IsEmpty() && text[0] == u'#' ? 1 : 0;
    if (!AllOf(text, from, IsHex))
        return false;
    CString lower = text;
    lower.MakeLower();
    out = from ? lower : CString(u"#") + lower;
    return true;
}

uint32_t TiSwapRedBlue(uint32_t colour)
{
    return (colour & 0xFF00FF00u) | ((colour & 0xFFu) << 16) | ((colour >> 16) & 0xFFu);
}
