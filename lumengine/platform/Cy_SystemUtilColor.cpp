// Colour texts: "#RRGGBB", "#RRGGBBAA", decimal numbers and the named
// colours ("transparent" and the 140 names of the web's colour table, the
// grey names spelled with "a" except "lightgrey"). 0x0FFFFFFF is no colour.
#include "lumengine/platform/Cy_SystemUtil.h"

#include "platform/Cy_SystemUtilText_p.h"

#include <cstdint>
#include <string>

namespace lumrt {
namespace {

// Turns a colour text into one 32-bit number with alpha in the top byte, then red, green and blue.
// GetColorValueARGB chooses the reading by the first character: "#" means hex pairs, a digit means
// a decimal number, and other texts are looked up in kNamedColors. A text that fits no form gives
// kNoColor. SkipWhiteSpace stands apart: it works on bytes and is not called by the colour
// reading.
struct NamedColor {
    const char16_t* name;
    uint32_t argb;
};

// Searched from the top, row by row, so the table needs no sorting. A new opaque colour must carry
// 0xFF in its top byte, since the value is returned as it stands. Some names share a value (aqua
// and cyan, fuchsia and magenta), so a value does not lead back to one name.
const NamedColor kNamedColors[] = {
    {u"transparent", 0x00000000u},
    {u"aliceblue", 0xFFF0F8FFu},
    {u"antiquewhite", 0xFFFAEBD7u},
    {u"aqua", 0xFF00FFFFu},
    {u"aquamarine", 0xFF7FFFD4u},
    {u"azure", 0xFFF0FFFFu},
    {u"beige", 0xFFF5F5DCu},
    {u"bisque", 0xFFFFE4C4u},
    {u"black", 0xFF000000u},
    {u"blanchedalmond", 0xFFFFEBCDu},
    {u"blue", 0xFF0000FFu},
    {u"blueviolet", 0xFF8A2BE2u},
    {u"brown", 0xFFA52A2Au},
    {u"burlywood", 0xFFDEB887u},
    {u"cadetblue", 0xFF5F9EA0u},
    {u"chartreuse", 0xFF7FFF00u},
    {u"chocolate", 0xFFD2691Eu},
    {u"coral", 0xFFFF7F50u},
    {u"cornflowerblue", 0xFF6495EDu},
    {u"cornsilk", 0xFFFFF8DCu},
    {u"crimson", 0xFFDC143Cu},
    {u"cyan", 0xFF00FFFFu},
    {u"darkblue", 0xFF00008Bu},
    {u"darkcyan", 0xFF008B8Bu},
    {u"darkgoldenrod", 0xFFB8860Bu},
    {u"darkgray", 0xFFA9A9A9u},
    {u"darkgreen", 0xFF006400u},
    {u"darkkhaki", 0xFFBDB76Bu},
    {u"darkmagenta", 0xFF8B008Bu},
    {u"darkolivegreen", 0xFF556B2Fu},
    {u"darkorange", 0xFFFF8C00u},
    {u"darkorchid", 0xFF9932CCu},
    {u"darkred", 0xFF8B0000u},
    {u"darksalmon", 0xFFE9967Au},
    {u"darkseagreen", 0xFF8FBC8Fu},
    {u"darkslateblue", 0xFF483D8Bu},
    {u"darkslategray", 0xFF2F4F4Fu},
    {u"darkturquoise", 0xFF00CED1u},
    {u"darkviolet", 0xFF9400D3u},
    {u"deeppink", 0xFFFF1493u},
    {u"deepskyblue", 0xFF00BFFFu},
    {u"dimgray", 0xFF696969u},
    {u"dodgerblue", 0xFF1E90FFu},
    {u"firebrick", 0xFFB22222u},
    {u"floralwhite", 0xFFFFFAF0u},
    {u"forestgreen", 0xFF228B22u},
    {u"fuchsia", 0xFFFF00FFu},
    {u"gainsboro", 0xFFDCDCDCu},
    {u"ghostwhite", 0xFFF8F8FFu},
    {u"gold", 0xFFFFD700u},
    {u"goldenrod", 0xFFDAA520u},
    {u"gray", 0xFF808080u},
    {u"green", 0xFF008000u},
    {u"greenyellow", 0xFFADFF2Fu},
    {u"honeydew", 0xFFF0FFF0u},
    {u"hotpink", 0xFFFF69B4u},
    {u"indianred", 0xFFCD5C5Cu},
    {u"indigo", 0xFF4B0082u},
    {u"ivory", 0xFFFFFFF0u},
    {u"khaki", 0xFFF0E68Cu},
    {u"lavender", 0xFFE6E6FAu},
    {u"lavenderblush", 0xFFFFF0F5u},
    {u"lawngreen", 0xFF7CFC00u},
    {u"lemonchiffon", 0xFFFFFACDu},
    {u"lightblue", 0xFFADD8E6u},
    {u"lightcoral", 0xFFF08080u},
    {u"lightcyan", 0xFFE0FFFFu},
    {u"lightgoldenrodyellow", 0xFFFAFAD2u},
    {u"lightgreen", 0xFF90EE90u},
    {u"lightgrey", 0xFFD3D3D3u},
    {u"lightpink", 0xFFFFB6C1u},
    {u"lightsalmon", 0xFFFFA07Au},
    {u"lightseagreen", 0xFF20B2AAu},
    {u"lightskyblue", 0xFF87CEFAu},
    {u"lightslategray", 0xFF778899u},
    {u"lightsteelblue", 0xFFB0C4DEu},
    {u"lightyellow", 0xFFFFFFE0u},
    {u"lime", 0xFF00FF00u},
    {u"limegreen", 0xFF32CD32u},
    {u"linen", 0xFFFAF0E6u},
    {u"magenta", 0xFFFF00FFu},
    {u"maroon", 0xFF800000u},
    {u"mediumaquamarine", 0xFF66CDAAu},
    {u"mediumblue", 0xFF0000CDu},
    {u"mediumorchid", 0xFFBA55D3u},
    {u"mediumpurple", 0xFF9370DBu},
    {u"mediumseagreen", 0xFF3CB371u},
    {u"mediumslateblue", 0xFF7B68EEu},
    {u"mediumspringgreen", 0xFF00FA9Au},
    {u"mediumturquoise", 0xFF48D1CCu},
    {u"mediumvioletred", 0xFFC71585u},
    {u"midnightblue", 0xFF191970u},
    {u"mintcream", 0xFFF5FFFAu},
    {u"mistyrose", 0xFFFFE4E1u},
    {u"moccasin", 0xFFFFE4B5u},
    {u"navajowhite", 0xFFFFDEADu},
    {u"navy", 0xFF000080u},
    {u"oldlace", 0xFFFDF5E6u},
    {u"olive", 0xFF808000u},
    {u"olivedrab", 0xFF6B8E23u},
    {u"orange", 0xFFFFA500u},
    {u"orangered", 0xFFFF4500u},
    {u"orchid", 0xFFDA70D6u},
    {u"palegoldenrod", 0xFFEEE8AAu},
    {u"palegreen", 0xFF98FB98u},
    {u"paleturquoise", 0xFFAFEEEEu},
    {u"palevioletred", 0xFFDB7093u},
    {u"papayawhip", 0xFFFFEFD5u},
    {u"peachpuff", 0xFFFFDAB9u},
    {u"peru", 0xFFCD853Fu},
    {u"pink", 0xFFFFC0CBu},
    {u"plum", 0xFFDDA0DDu},
    {u"powderblue", 0xFFB0E0E6u},
    {u"purple", 0xFF800080u},
    {u"red", 0xFFFF0000u},
    {u"rosybrown", 0xFFBC8F8Fu},
    {u"royalblue", 0xFF4169E1u},
    {u"saddlebrown", 0xFF8B4513u},
    {u"salmon", 0xFFFA8072u},
    {u"sandybrown", 0xFFF4A460u},
    {u"seagreen", 0xFF2E8B57u},
    {u"seashell", 0xFFFFF5EEu},
    {u"sienna", 0xFFA0522Du},
    {u"silver", 0xFFC0C0C0u},
    {u"skyblue", 0xFF87CEEBu},
    {u"slateblue", 0xFF6A5ACDu},
    {u"slategray", 0xFF708090u},
    {u"snow", 0xFFFFFAFAu},
    {u"springgreen", 0xFF00FF7Fu},
    {u"steelblue", 0xFF4682B4u},
    {u"tan", 0xFFD2B48Cu},
    {u"teal", 0xFF008080u},
    {u"thistle", 0xFFD8BFD8u},
    {u"tomato", 0xFFFF6347u},
    {u"turquoise", 0xFF40E0D0u},
    {u"violet", 0xFFEE82EEu},
    {u"wheat", 0xFFF5DEB3u},
    {u"white", 0xFFFFFFFFu},
    {u"whitesmoke", 0xFFF5F5F5u},
    {u"yellow", 0xFFFFFF00u},
    {u"yellowgreen", 0xFF9ACD32u},
};

// A character that is no hex digit counts as 0 and is not reported, so "#GG0000" reads as
// 0xFF000000.
uint32_t HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return uint32_t(c - u'0');
    if (c >= u'a' && c <= u'f')
        return uint32_t(c - u'a' + 10);
    if (c >= u'A' && c <= u'F')
        return uint32_t(c - u'A' + 10);
    return 0;
}

// Needs two readable units at the pointer; the length check in GetColorValueARGB provides them.
// "1E" gives 1 << 4 | 14, which is 30.
uint32_t HexByte(const char16_t* at)
{
    return HexDigit(at[0]) << 4 | HexDigit(at[1]);
}

}  // namespace

namespace Cy_SystemUtil {

uint32_t GetColorValueARGB(const char16_t* text)
{
    // Must come before the string is built, because a u16string cannot be constructed from null.
    if (!text || !*text)
        return kNoColor;
    const std::u16string value(text);
    if (value[0] == u'#') {
        // The lengths include the "#": 7 for three pairs, 9 with alpha. This check also keeps the
        // fixed indices below inside the text. The short form "#FFF" has 4 units and gives
        // kNoColor.
        if (value.size() != 7 && value.size() != 9)
            return kNoColor;
        // Alpha stands last in the text but first in the result: "#1E90FF80" gives rgb 0x1E90FF
        // and alpha 0x80, together 0x801E90FF. With only six digits alpha is 0xFF, giving
        // 0xFF1E90FF.
        const uint32_t rgb = HexByte(&value[1]) << 16 | HexByte(&value[3]) << 8 | HexByte(&value[5]);
        const uint32_t alpha = value.size() == 9 ? HexByte(&value[7]) : 0xFFu;
        return alpha << 24 | rgb;
    }
    if (value[0] >= u'0' && value[0] <= u'9') {
        // Digits as a number, wrapping as a 32-bit value does.
        uint32_t number = 0;
        // Reading stops at the first character that is not a digit, so "12px" gives 12. No alpha
        // is added: "255" gives 0x000000FF, whose alpha is 0, and opaque blue has to be written as
        // 4278190335.
        for (size_t i = 0; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i)
            number = number * 10 + uint32_t(value[i] - u'0');
        return number;
    }
    // Only the first two characters are compared, so whatever follows "-1" makes no difference.
    if (value.size() >= 2 && value[0] == u'-' && value[1] == u'1')
        return kNoColor;
    // Letter case is ignored, but the spelling must be that of a row: "lightgrey" is found, while
    // "lightgray" ends at kNoColor.
    for (const NamedColor& row : kNamedColors)
        if (sysutil::EqualsNoCase(value, row.name))
            return row.argb;
    return kNoColor;
}

// Returns how many bytes to skip and leaves advancing to the caller: for a tab, a blank and "red"
// with length 5 it is 2. A range of blanks only gives the whole length; a null pointer or a length
// of 0 or less gives 0.
int32_t SkipWhiteSpace(const char* bytes, int32_t length)
{
    int32_t count = 0;
    // The count is tested before the byte is read, so the range needs no end mark.
    while (bytes && count < length &&
           (bytes[count] == '\t' || bytes[count] == '\n' || bytes[count] == '\r' || bytes[count] == ' '))
        ++count;
    return count;
}

}  // namespace Cy_SystemUtil
}  // namespace lumrt
