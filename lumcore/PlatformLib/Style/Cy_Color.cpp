// The colour value and its name tables.
#include "lumcore/PlatformLib/Style/Cy_Color.h"

#include "lumbase/core/Cy_CString.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

CY_IMPLEMENT_STYLE_VALUE(Cy_Color, Cy_PropertyValue_Interface)

const Cy_StyleEnumInfo g_Enum_NamedColor{
    {"transparent", 0, 0},
    {"aliceblue", int32_t(0xFFF0F8FF), 0},
    {"antiquewhite", int32_t(0xFFFAEBD7), 0},
    {"aqua", int32_t(0xFF00FFFF), 0},
    {"aquamarine", int32_t(0xFF7FFFD4), 0},
    {"azure", int32_t(0xFFF0FFFF), 0},
    {"beige", int32_t(0xFFF5F5DC), 0},
    {"bisque", int32_t(0xFFFFE4C4), 0},
    {"black", int32_t(0xFF000000), 0},
    {"blanchedalmond", int32_t(0xFFFFEBCD), 0},
    {"blue", int32_t(0xFF0000FF), 0},
    {"blueviolet", int32_t(0xFF8A2BE2), 0},
    {"brown", int32_t(0xFFA52A2A), 0},
    {"burlywood", int32_t(0xFFDEB887), 0},
    {"cadetblue", int32_t(0xFF5F9EA0), 0},
    {"chartreuse", int32_t(0xFF7FFF00), 0},
    {"chocolate", int32_t(0xFFD2691E), 0},
    {"coral", int32_t(0xFFFF7F50), 0},
    {"cornflowerblue", int32_t(0xFF6495ED), 0},
    {"cornsilk", int32_t(0xFFFFF8DC), 0},
    {"crimson", int32_t(0xFFDC143C), 0},
    {"cyan", int32_t(0xFF00FFFF), 0},
    {"darkblue", int32_t(0xFF00008B), 0},
    {"darkcyan", int32_t(0xFF008B8B), 0},
    {"darkgoldenrod", int32_t(0xFFB8860B), 0},
    {"darkgray", int32_t(0xFFA9A9A9), 0},
    {"darkgreen", int32_t(0xFF006400), 0},
    {"darkkhaki", int32_t(0xFFBDB76B), 0},
    {"darkmagenta", int32_t(0xFF8B008B), 0},
    {"darkolivegreen", int32_t(0xFF556B2F), 0},
    {"darkorange", int32_t(0xFFFF8C00), 0},
    {"darkorchid", int32_t(0xFF9932CC), 0},
    {"darkred", int32_t(0xFF8B0000), 0},
    {"darksalmon", int32_t(0xFFE9967A), 0},
    {"darkseagreen", int32_t(0xFF8FBC8F), 0},
    {"darkslateblue", int32_t(0xFF483D8B), 0},
    {"darkslategray", int32_t(0xFF2F4F4F), 0},
    {"darkturquoise", int32_t(0xFF00CED1), 0},
    {"darkviolet", int32_t(0xFF9400D3), 0},
    {"deeppink", int32_t(0xFFFF1493), 0},
    {"deepskyblue", int32_t(0xFF00BFFF), 0},
    {"dimgray", int32_t(0xFF696969), 0},
    {"dodgerblue", int32_t(0xFF1E90FF), 0},
    {"firebrick", int32_t(0xFFB22222), 0},
    {"floralwhite", int32_t(0xFFFFFAF0), 0},
    {"forestgreen", int32_t(0xFF228B22), 0},
    {"fuchsia", int32_t(0xFFFF00FF), 0},
    {"gainsboro", int32_t(0xFFDCDCDC), 0},
    {"ghostwhite", int32_t(0xFFF8F8FF), 0},
    {"gold", int32_t(0xFFFFD700), 0},
    {"goldenrod", int32_t(0xFFDAA520), 0},
    {"gray", int32_t(0xFF808080), 0},
    {"green", int32_t(0xFF008000), 0},
    {"greenyellow", int32_t(0xFFADFF2F), 0},
    {"honeydew", int32_t(0xFFF0FFF0), 0},
    {"hotpink", int32_t(0xFFFF69B4), 0},
    {"indianred", int32_t(0xFFCD5C5C), 0},
    {"indigo", int32_t(0xFF4B0082), 0},
    {"ivory", int32_t(0xFFFFFFF0), 0},
    {"khaki", int32_t(0xFFF0E68C), 0},
    {"lavender", int32_t(0xFFE6E6FA), 0},
    {"lavenderblush", int32_t(0xFFFFF0F5), 0},
    {"lawngreen", int32_t(0xFF7CFC00), 0},
    {"lemonchiffon", int32_t(0xFFFFFACD), 0},
    {"lightblue", int32_t(0xFFADD8E6), 0},
    {"lightcoral", int32_t(0xFFF08080), 0},
    {"lightcyan", int32_t(0xFFE0FFFF), 0},
    {"lightgoldenrodyellow", int32_t(0xFFFAFAD2), 0},
    {"lightgreen", int32_t(0xFF90EE90), 0},
    {"lightgrey", int32_t(0xFFD3D3D3), 0},
    {"lightpink", int32_t(0xFFFFB6C1), 0},
    {"lightsalmon", int32_t(0xFFFFA07A), 0},
    {"lightseagreen", int32_t(0xFF20B2AA), 0},
    {"lightskyblue", int32_t(0xFF87CEFA), 0},
    {"lightslategray", int32_t(0xFF778899), 0},
    {"lightsteelblue", int32_t(0xFFB0C4DE), 0},
    {"lightyellow", int32_t(0xFFFFFFE0), 0},
    {"lime", int32_t(0xFF00FF00), 0},
    {"limegreen", int32_t(0xFF32CD32), 0},
    {"linen", int32_t(0xFFFAF0E6), 0},
    {"magenta", int32_t(0xFFFF00FF), 0},
    {"maroon", int32_t(0xFF800000), 0},
    {"mediumaquamarine", int32_t(0xFF66CDAA), 0},
    {"mediumblue", int32_t(0xFF0000CD), 0},
    {"mediumorchid", int32_t(0xFFBA55D3), 0},
    {"mediumpurple", int32_t(0xFF9370DB), 0},
    {"mediumseagreen", int32_t(0xFF3CB371), 0},
    {"mediumslateblue", int32_t(0xFF7B68EE), 0},
    {"mediumspringgreen", int32_t(0xFF00FA9A), 0},
    {"mediumturquoise", int32_t(0xFF48D1CC), 0},
    {"mediumvioletred", int32_t(0xFFC71585), 0},
    {"midnightblue", int32_t(0xFF191970), 0},
    {"mintcream", int32_t(0xFFF5FFFA), 0},
    {"mistyrose", int32_t(0xFFFFE4E1), 0},
    {"moccasin", int32_t(0xFFFFE4B5), 0},
    {"navajowhite", int32_t(0xFFFFDEAD), 0},
    {"navy", int32_t(0xFF000080), 0},
    {"oldlace", int32_t(0xFFFDF5E6), 0},
    {"olive", int32_t(0xFF808000), 0},
    {"olivedrab", int32_t(0xFF6B8E23), 0},
    {"orange", int32_t(0xFFFFA500), 0},
    {"orangered", int32_t(0xFFFF4500), 0},
    {"orchid", int32_t(0xFFDA70D6), 0},
    {"palegoldenrod", int32_t(0xFFEEE8AA), 0},
    {"palegreen", int32_t(0xFF98FB98), 0},
    {"paleturquoise", int32_t(0xFFAFEEEE), 0},
    {"palevioletred", int32_t(0xFFDB7093), 0},
    {"papayawhip", int32_t(0xFFFFEFD5), 0},
    {"peachpuff", int32_t(0xFFFFDAB9), 0},
    {"peru", int32_t(0xFFCD853F), 0},
    {"pink", int32_t(0xFFFFC0CB), 0},
    {"plum", int32_t(0xFFDDA0DD), 0},
    {"powderblue", int32_t(0xFFB0E0E6), 0},
    {"purple", int32_t(0xFF800080), 0},
    {"red", int32_t(0xFFFF0000), 0},
    {"rosybrown", int32_t(0xFFBC8F8F), 0},
    {"royalblue", int32_t(0xFF4169E1), 0},
    {"saddlebrown", int32_t(0xFF8B4513), 0},
    {"salmon", int32_t(0xFFFA8072), 0},
    {"sandybrown", int32_t(0xFFF4A460), 0},
    {"seagreen", int32_t(0xFF2E8B57), 0},
    {"seashell", int32_t(0xFFFFF5EE), 0},
    {"sienna", int32_t(0xFFA0522D), 0},
    {"silver", int32_t(0xFFC0C0C0), 0},
    {"skyblue", int32_t(0xFF87CEEB), 0},
    {"slateblue", int32_t(0xFF6A5ACD), 0},
    {"slategray", int32_t(0xFF708090), 0},
    {"snow", int32_t(0xFFFFFAFA), 0},
    {"springgreen", int32_t(0xFF00FF7F), 0},
    {"steelblue", int32_t(0xFF4682B4), 0},
    {"tan", int32_t(0xFFD2B48C), 0},
    {"teal", int32_t(0xFF008080), 0},
    {"thistle", int32_t(0xFFD8BFD8), 0},
    {"tomato", int32_t(0xFFFF6347), 0},
    {"turquoise", int32_t(0xFF40E0D0), 0},
    {"violet", int32_t(0xFFEE82EE), 0},
    {"wheat", int32_t(0xFFF5DEB3), 0},
    {"white", int32_t(0xFFFFFFFF), 0},
    {"whitesmoke", int32_t(0xFFF5F5F5), 0},
    {"yellow", int32_t(0xFFFFFF00), 0},
    {"yellowgreen", int32_t(0xFF9ACD32), 0},
};

// The default scheme's colours in place of asking the desktop, whose
// scheme this system does not follow; each entry is complete before any
// value reads it, so concurrent first loads see the same colour.
const Cy_StyleEnumInfo g_Enum_SystemColor{
    {"SCROLLBAR", 0xC8C8C8, 0},
    {"BACKGROUND", 0x000000, 0},
    {"ACTIVECAPTION", 0xD1B499, 0},
    {"INACTIVECAPTION", 0xDBCDBF, 0},
    {"MENU", 0xF0F0F0, 0},
    {"WINDOW", 0xFFFFFF, 0},
    {"WINDOWFRAME", 0x646464, 0},
    {"MENUTEXT", 0x000000, 0},
    {"WINDOWTEXT", 0x000000, 0},
    {"CAPTIONTEXT", 0x000000, 0},
    {"ACTIVEBORDER", 0xB4B4B4, 0},
    {"INACTIVEBORDER", 0xFCF7F4, 0},
    {"APPWORKSPACE", 0xABABAB, 0},
    {"HIGHLIGHT", 0xD77800, 0},
    {"HIGHLIGHTTEXT", 0xFFFFFF, 0},
    {"BTNFACE", 0xF0F0F0, 0},
    {"BTNSHADOW", 0xA0A0A0, 0},
    {"GRAYTEXT", 0x6D6D6D, 0},
    {"BTNTEXT", 0x000000, 0},
    {"INACTIVECAPTIONTEXT", 0x000000, 0},
    {"BTNHIGHLIGHT", 0xFFFFFF, 0},
    {"3DDKSHADOW", 0x696969, 0},
    {"3DLIGHT", 0xE3E3E3, 0},
    {"INFOTEXT", 0x000000, 0},
    {"INFOBK", 0xE1FFFF, 0},
};

const Cy_StyleEnumInfo g_Enum_UserColor{
    {"user1", int32_t(0xFF000000), 0},
    {"user2", int32_t(0xFF000000), 0},
};

namespace {

// A Windows colour value with red in the low byte and alpha on top.
Cy_Colorref WindowsColorref(uint32_t value)
{
    return Cy_Colorref(uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24));
}

// A Windows colour value (red low) as an opaque colour.
Cy_Colorref SystemColorref(int32_t value)
{
    return WindowsColorref(static_cast<uint32_t>(value) | 0xFF000000u);
}

// Digits of a "#" colour, letters upper-cased first: "0"-"9" by value, any
// other byte its code less 55, so "A"-"F" read as 10-15 and nothing is
// refused.
int HexDigit(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        c = static_cast<unsigned char>(c - 'a' + 'A');
    return c >= '0' && c <= '9' ? c - '0' : int(c) - 55;
}

uint8_t HexByte(const unsigned char* p)
{
    return uint8_t((HexDigit(p[0]) * 16 + HexDigit(p[1])) & 0xFF);
}

}  // namespace

Cy_Color::Cy_Color(Cy_VisualObject*) {}

Cy_Color::~Cy_Color() = default;

void Cy_Color::Assign(const Cy_Colorref& color, int16_t kind)
{
    m_color = color;
    m_kind = kind;
    CyNoteStyleValueChange();
}

void Cy_Color::Init()
{
    SetDefault();
}

void Cy_Color::SetDefault()
{
    Assign(Cy_Colorref(), KindDefault);
}

void Cy_Color::Init(const Cy_XString& text)
{
    Load(text);
}

void Cy_Color::Init(const Cy_Colorref& color)
{
    Assign(color, KindRGBA);
}

void Cy_Color::Init(uint32_t value)
{
    Assign(WindowsColorref(value), KindRGBA);
}

int Cy_Color::SetDefaultColor(uint32_t value)
{
    Assign(WindowsColorref(value), KindDefault);
    return 1;
}

int Cy_Color::SetRGBAColor(uint32_t value)
{
    Init(value);
    return 1;
}

int Cy_Color::SetGradationColor(const Cy_XString& text)
{
    if (text.GetString()[0] != '@' || text.CompareNoCase("@gradation") != 0)
        return 0;
    Assign(Cy_Colorref(), KindGradation);
    return 1;
}

int Cy_Color::SetRGBAColor(const Cy_XString& text)
{
    const int length = text.GetLength();
    if (text.GetString()[0] != '#' || (length != 7 && length != 9))
        return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(text.GetString());
    Assign(Cy_Colorref(HexByte(p + 1), HexByte(p + 3), HexByte(p + 5), length == 9 ? HexByte(p + 7) : 255),
           KindRGBA);
    return 1;
}

int Cy_Color::SetNamedColor(const Cy_XString& text)
{
    const int index = g_Enum_NamedColor.Find(text);
    if (index < 0)
        return 0;
    Assign(Cy_Colorref::FromValue(static_cast<uint32_t>(g_Enum_NamedColor.GetAt(index)->value)),
           int16_t(index + 1));
    return 1;
}

int Cy_Color::SetSystemColor(const Cy_XString& text)
{
    const int index = g_Enum_SystemColor.Find(text);
    if (index < 0)
        return 0;
    Assign(SystemColorref(g_Enum_SystemColor.GetAt(index)->value), int16_t(index + KindSystemBase));
    return 1;
}

int Cy_Color::GetGradationColor(Cy_XString& out) const
{
    out = "@gradation";
    return 1;
}

int Cy_Color::GetRGBAColor(Cy_XString& out) const
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", m_color.r, m_color.g, m_color.b, m_color.a);
    out = text;
    return 1;
}

int Cy_Color::GetNamedColor(Cy_XString& out) const
{
    const int index = g_Enum_NamedColor.FindValue(static_cast<int32_t>(m_color.GetValue()));
    if (index < 0)
        return 0;
    out = g_Enum_NamedColor.GetAt(index)->name;
    return 1;
}

int Cy_Color::GetSystemColor(Cy_XString& out) const
{
    for (int i = 0; i < g_Enum_SystemColor.GetCount(); ++i) {
        if (SystemColorref(g_Enum_SystemColor.GetAt(i)->value) == m_color) {
            out = g_Enum_SystemColor.GetAt(i)->name;
            return 1;
        }
    }
    return 1;
}

int32_t Cy_Color::Load(const Cy_XString& text, const Cy_XString&)
{
    Cy_XString trimmed(text);
    trimmed.Trim();
    if (!trimmed.IsEmpty()
        && (SetGradationColor(trimmed) || SetRGBAColor(trimmed) || SetNamedColor(trimmed) || SetSystemColor(trimmed)))
        return 0;
    SetDefault();
    return -1;
}

int32_t Cy_Color::Save(Cy_XString& out, const Cy_XString&) const
{
    out = "";
    if (ChkDefault())
        return 0;
    if (m_kind == KindGradation)
        GetGradationColor(out);
    else if (m_kind == KindRGBA)
        GetRGBAColor(out);
    else if (m_kind >= 1 && m_kind <= 255)
        GetNamedColor(out);
    else if (m_kind >= KindSystemBase && m_kind <= 511)
        GetSystemColor(out);
    return 0;
}

namespace {

// The leading decimal number of a text that starts with a digit, truncated
// towards zero. Only decimal is read ("0x10" is 0); a number beyond 32 bits
// stays at 0xFFFFFFFF.
int32_t DecimalColor(const char* text)
{
    const char* end = text + std::strlen(text);
    double value = 0;
    const std::from_chars_result read = std::from_chars(text, end, value, std::chars_format::general);
    if (read.ec == std::errc::result_out_of_range) {
        // Too large, or so small that it underflows ("1e-999").
        const char* exponent = std::find_if(text, read.ptr, [](char c) { return c == 'e' || c == 'E'; });
        value = exponent + 1 < read.ptr && exponent[1] == '-' ? 0.0 : 4294967295.0;
    }
    value = std::min(value, 4294967295.0);
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// The web colour (0xFFRRGGBB) of a standard name, never "transparent";
// null when the name is none of them. (White is all bits set, so -1 cannot
// say "not found" here.)
const Cy_StyleEnumInfo::Entry* WebColor(const char* name)
{
    for (int index = 1; index < g_Enum_NamedColor.GetCount(); ++index) {
        const Cy_StyleEnumInfo::Entry* entry = g_Enum_NamedColor.GetAt(index);
        if (cy_stricmp(entry->name, name) == 0)
            return entry;
    }
    return nullptr;
}

// 0x80000000 plus the Windows index of a system colour name among the first
// count names, or -1.
int32_t SystemColorIndex(const char* name, int count)
{
    for (int index = 0; index < count && index < g_Enum_SystemColor.GetCount(); ++index)
        if (cy_stricmp(g_Enum_SystemColor.GetAt(index)->name, name) == 0)
            return static_cast<int32_t>(0x80000000u | uint32_t(index));
    return -1;
}

constexpr int kSystemColorCount = 25;  // SCROLLBAR .. INFOBK
constexpr int kSystemColorCountARGB = 24;  // the ARGB table stops at INFOTEXT

}  // namespace

int32_t GetColorValue(const char* text)
{
    if (!text || !*text)
        return -1;
    if (text[0] == '#') {
        uint32_t rgb[3] = {0, 0, 0};
        for (int k = 0; k < 6; ++k) {
            const int digit = lum::HexValue(text[1 + k]);
            if (digit < 0)
                break;
            rgb[k / 2] |= uint32_t(digit) << (k % 2 ? 0 : 4);
        }
        return static_cast<int32_t>(rgb[0] | (rgb[1] << 8) | (rgb[2] << 16));
    }
    if (std::isdigit(static_cast<unsigned char>(text[0])))
        return DecimalColor(text);
    if (std::strncmp(text, "-1", 2) == 0)
        return -1;
    const int32_t system = SystemColorIndex(text, kSystemColorCount);
    if (system != -1)
        return system;
    // This table has always spelled two names its own way, and only so.
    const char* name = text;
    if (cy_stricmp(text, "cornflower") == 0)
        name = "cornflowerblue";
    else if (cy_stricmp(text, "fuchia") == 0)
        name = "fuchsia";
    else if (cy_stricmp(text, "cornflowerblue") == 0 || cy_stricmp(text, "fuchsia") == 0)
        return -1;
    const Cy_StyleEnumInfo::Entry* web = WebColor(name);
    if (!web)
        return -1;
    const uint32_t value = static_cast<uint32_t>(web->value);
    return static_cast<int32_t>(((value >> 16) & 0xFF) | (value & 0xFF00) | ((value & 0xFF) << 16));
}

int32_t GetColorValueARGB(const char* text)
{
    if (!text || !*text)
        return -1;
    if (text[0] == '#') {
        const size_t length = std::strlen(text);
        if (length != 7 && length != 9)
            return -1;
        // Each position on its own: a character that is no hex digit adds
        // nothing to its four bits.
        auto nibble = [&](size_t at) { return uint32_t(std::max(lum::HexValue(text[at]), 0)); };
        uint32_t rgb = 0;
        for (size_t at = 1; at < 7; ++at)
            rgb = (rgb << 4) | nibble(at);
        const uint32_t alpha = length == 9 ? (nibble(7) << 4) | nibble(8) : 0xFF;
        return static_cast<int32_t>((alpha << 24) | rgb);
    }
    if (std::isdigit(static_cast<unsigned char>(text[0])))
        return DecimalColor(text);
    if (std::strncmp(text, "-1", 2) == 0)
        return -1;
    if (cy_stricmp(text, "transparent") == 0)
        return 0;
    const Cy_StyleEnumInfo::Entry* web = WebColor(text);
    return web ? web->value : SystemColorIndex(text, kSystemColorCountARGB);
}

namespace {

// The colour texts of the graphic values below this area, read with the
// tables above.
class StyleColorTexts final : public Cy_ColorTexts {
public:
    bool ReadScriptColor(const Cy_XString& text, Cy_Colorref& out) const override
    {
        // The colour style value reads the same forms; system colour names
        // take the scheme's colour, so what a script stores is a colour that
        // draws. The value only parses.
        const Cy_StyleScratchValues scratch;
        Cy_Color parsed;
        if (text.GetString()[0] == '#') {
            if (!parsed.SetRGBAColor(text))
                return false;
        } else if (!parsed.SetNamedColor(text) && !parsed.SetSystemColor(text)) {
            const int user = g_Enum_UserColor.Find(text);
            if (user < 0)
                return false;
            out.SetValue(static_cast<uint32_t>(g_Enum_UserColor.GetAt(user)->value));
            return true;
        }
        out = parsed.GetColorref();
        return true;
    }
    int32_t ReadColorARGB(const char* text) const override { return GetColorValueARGB(text); }
};

const StyleColorTexts g_styleColorTexts;
[[maybe_unused]] const bool g_styleColorTextsRegistered = (Cy_ColorTexts::Register(&g_styleColorTexts), true);

}  // namespace

CY_PUBLISH_CLASS(Style, 12, "Color", Cy_Color, 0x11, CY_CLASSGROUP_STYLEVALUE)
