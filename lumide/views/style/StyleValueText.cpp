// The style property pane's value texts; see the header.
#include "lumide/views/style/StyleValueText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>

namespace lumide::style {
namespace {

std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The hex value of the (at most two) digits from the position; 0 when the
// text ends before it.
int HexPart(std::string_view text, size_t from)
{
    int value = 0;
    for (size_t i = from; i < from + 2 && i < text.size(); ++i)
        value = value * 16 + HexDigit(text[i]);
    return value;
}

// An unsigned edge number: the leading digits, 0 when there are none, and
// no more than an int holds.
int ReadUnsigned(std::string_view text)
{
    text = Trim(text);
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = std::min<int64_t>(value * 10 + (c - '0'), std::numeric_limits<int32_t>::max());
    }
    return static_cast<int>(value);
}

constexpr StyleItem kItems[] = {
    {3, "font", StyleItemKind::kFontType, "type", "bold", 1},
    {4, "font", StyleItemKind::kFontType, "type", "italic", 2},
    {5, "font", StyleItemKind::kFontType, "type", "strikeout", 4},
    {6, "font", StyleItemKind::kFontType, "type", "underline", 8},
    {7, "font", StyleItemKind::kFontType, "type", "antialias", 16},
    {33, "align", StyleItemKind::kEnum, "halign", "left", 0},
    {34, "align", StyleItemKind::kEnum, "halign", "center", 0},
    {35, "align", StyleItemKind::kEnum, "halign", "right", 0},
    {36, "align", StyleItemKind::kEnum, "valign", "top", 0},
    {37, "align", StyleItemKind::kEnum, "valign", "middle", 0},
    {38, "align", StyleItemKind::kEnum, "valign", "bottom", 0},
    {52, "background", StyleItemKind::kEnum, "repeat", "repeat", 0},
    {53, "background", StyleItemKind::kEnum, "repeat", "repeat-x", 0},
    {54, "background", StyleItemKind::kEnum, "repeat", "repeat-y", 0},
    {55, "background", StyleItemKind::kEnum, "repeat", "no-repeat", 0},
    {56, "background", StyleItemKind::kEnum, "repeat", "stretch", 0},
    {99, "border", StyleItemKind::kEnum, "style", "none", 0},
    {100, "border", StyleItemKind::kEnum, "style", "solid", 0},
    {101, "border", StyleItemKind::kEnum, "style", "double", 0},
    {102, "border", StyleItemKind::kEnum, "style", "dotted", 0},
    {103, "border", StyleItemKind::kEnum, "style", "dashed", 0},
    {113, "bordertype", StyleItemKind::kEnum, "type", "normal", 0},
    {114, "bordertype", StyleItemKind::kEnum, "type", "round", 0},
    {115, "bordertype", StyleItemKind::kEnum, "type", "roundjoin", 0},
    {116, "bordertype", StyleItemKind::kEnum, "type", "beveljoin", 0},
    {119, "bordertype", StyleItemKind::kCorner, "lefttop", "true", 0},
    {120, "bordertype", StyleItemKind::kCorner, "righttop", "true", 0},
    {121, "bordertype", StyleItemKind::kCorner, "leftbottom", "true", 0},
    {128, "bordertype", StyleItemKind::kCorner, "rightbottom", "true", 0},
    {147, "focusborder", StyleItemKind::kEnum, "style", "none", 0},
    {148, "focusborder", StyleItemKind::kEnum, "style", "solid", 0},
    {149, "focusborder", StyleItemKind::kEnum, "style", "double", 0},
    {150, "focusborder", StyleItemKind::kEnum, "style", "dotted", 0},
    {151, "focusborder", StyleItemKind::kEnum, "style", "dashed", 0},
    {305, "gradation", StyleItemKind::kEnum, "style", "none", 0},
    {307, "gradation", StyleItemKind::kEnum, "style", "radial", 0},
};

constexpr struct {
    LinearDirection direction;
    int startX, startY, endX, endY;
    GradationPoints points;
} kLinear[] = {
    {LinearDirection::kLeft, 100, 0, 0, 50, {"100 0", "0 50"}},
    {LinearDirection::kRight, 0, 50, 100, 50, {"0 50", "100 50"}},
    {LinearDirection::kTop, 50, 100, 50, 0, {"50 100", "50 0"}},
    {LinearDirection::kBottom, 50, 0, 50, 100, {"50 0", "50 100"}},
};

}  // namespace

std::optional<int> ReadWholeNumber(std::string_view text)
{
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty() || text.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::optional<int> ReadPercentage(std::string_view text)
{
    const std::optional<int> value = ReadWholeNumber(text);
    if (!value)
        return std::nullopt;
    return std::clamp(*value, 0, 100);
}

int PercentToByte(int percent) { return std::clamp(percent, 0, 100) * 255 / 100; }

int ByteToPercent(int byte) { return static_cast<int>(std::clamp(byte, 0, 255) / 255.0 * 100 + 0.5); }

std::optional<std::string> AppendAlpha(std::string_view colour, std::string_view alphaPercent)
{
    const std::optional<int> percent = ReadPercentage(alphaPercent);
    if (!percent)
        return std::nullopt;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", PercentToByte(*percent));
    return std::string(colour) + digits;
}

int32_t ParseColor(std::string_view text)
{
    if (text.empty() || text.front() != '#')
        return -1;
    for (size_t i = 1; i < text.size(); ++i)
        if (HexDigit(text[i]) < 0)
            return -1;
    const uint32_t alpha = text.size() >= 8 ? HexPart(text, 7) : 0xFF;
    const uint32_t red = HexPart(text, 1);
    const uint32_t green = HexPart(text, 3);
    const uint32_t blue = HexPart(text, 5);
    return static_cast<int32_t>(alpha << 24 | blue << 16 | green << 8 | red);
}

ColorBytes SplitColor(int32_t word)
{
    const auto bits = static_cast<uint32_t>(word);
    return {static_cast<int>(bits & 0xFF), static_cast<int>(bits >> 8 & 0xFF), static_cast<int>(bits >> 16 & 0xFF),
            static_cast<int>(bits >> 24 & 0xFF)};
}

std::string ColorText(int red, int green, int blue)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", red & 0xFF, green & 0xFF, blue & 0xFF);
    return text;
}

std::string ColorTextWithAlpha(int red, int green, int blue, int alpha)
{
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", red & 0xFF, green & 0xFF, blue & 0xFF, alpha & 0xFF);
    return text;
}

std::string ToggleFontTypeKeyword(std::string_view typeText, std::string_view keyword)
{
    std::string text(typeText);
    if (keyword.empty())
        return text;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const size_t found = lower.find(keyword);
    if (found == std::string::npos)
        return text + " " + std::string(keyword);
    text.erase(found, keyword.size());
    return Trim(text).empty() ? std::string() : text;
}

GradationPoints LinearPoints(LinearDirection direction)
{
    for (const auto& row : kLinear)
        if (row.direction == direction)
            return row.points;
    return {"", ""};
}

LinearDirection DirectionFromPoints(int startX, int startY, int endX, int endY)
{
    for (const auto& row : kLinear)
        if (row.startX == startX && row.startY == startY && row.endX == endX && row.endY == endY)
            return row.direction;
    return LinearDirection::kNone;
}

std::string PegListText(const std::vector<Peg>& pegs)
{
    std::string text;
    for (const Peg& peg : pegs) {
        const double position = std::isnan(peg.position) ? 0.0 : std::clamp(peg.position, 0.0, 1.0);
        char piece[32];
        std::snprintf(piece, sizeof piece, "[%d%%, #%02x%02x%02x]", static_cast<int>(position * 100), peg.red & 0xFF,
                      peg.green & 0xFF, peg.blue & 0xFF);
        text += piece;
    }
    return text;
}

std::string PositionText(std::string_view x, std::string_view y)
{
    return std::string(x) + " " + std::string(y);
}

std::string EdgeText(std::string_view x, std::string_view y)
{
    return std::to_string(ReadUnsigned(x)) + "," + std::to_string(ReadUnsigned(y));
}

const StyleItem* FindStyleItem(int code)
{
    for (const StyleItem& item : kItems)
        if (item.code == code)
            return &item;
    return nullptr;
}

}  // namespace lumide::style
