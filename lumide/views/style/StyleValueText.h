// The value texts of the style property pane, without windows: what its
// pages write into the property pane's rows (colours with alpha, font
// types, gradation points and pegs, positions and edges) and what they read
// back (colour words, percentages), plus the table of style item codes a
// page asks the pane about. Every number typed by a user is checked here
// once: a text that is not a number gives nothing, a percentage outside
// 0-100 is clamped, so a page never writes a value outside its range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumide::style {

// A whole number typed by a user: blanks around it allowed, digits only
// (an optional leading '-'); nothing for any other text or an overflow.
std::optional<int> ReadWholeNumber(std::string_view text);

// A percentage text clamped to 0-100; nothing when it is not a number.
std::optional<int> ReadPercentage(std::string_view text);

// The percentage scaled to a byte (x 255 / 100, truncated).
int PercentToByte(int percent);

// The byte shown as a percentage (x 100 / 255 + 0.5, truncated).
int ByteToPercent(int byte);

// The colour text with the alpha percentage appended as two upper-case
// hex digits ("#ff0000", "50" gives "#ff00007F"); nothing when the alpha
// text is not a number. The colour text is not altered.
std::optional<std::string> AppendAlpha(std::string_view colour, std::string_view alphaPercent);

// A "#rrggbb[aa]" text as the colour word of the picker and the swatches:
// alpha in the top byte, then blue, green, red in the low byte. A text
// that does not begin with '#' or holds any other character than hex
// digits after it gives -1. Each part reads the (at most two) digits
// that are there; a part past the end counts as 0, and alpha is 0xFF
// unless the text has at least 8 characters. Opaque white gives -1 too.
int32_t ParseColor(std::string_view text);

// The colour word's parts.
struct ColorBytes {
    int red = 255, green = 255, blue = 255, alpha = 255;
};
ColorBytes SplitColor(int32_t word);

// "#%02x%02x%02x" and "#%02x%02x%02x%02x" of the bytes.
std::string ColorText(int red, int green, int blue);
std::string ColorTextWithAlpha(int red, int green, int blue, int alpha);

// The font type text with the keyword toggled: appended after a blank
// when a lower-cased copy lacks it, else removed at the place found (the
// rest kept untrimmed, or emptied when only blanks remain).
std::string ToggleFontTypeKeyword(std::string_view typeText, std::string_view keyword);

// The four linear gradation directions by their start and end points.
enum class LinearDirection { kNone = -1, kLeft, kRight, kTop, kBottom };
struct GradationPoints {
    const char* start;
    const char* end;
};
// The points written for a direction ("100 0" and "0 50" for left).
GradationPoints LinearPoints(LinearDirection direction);
// The direction whose points these are; kNone for any other points.
LinearDirection DirectionFromPoints(int startX, int startY, int endX, int endY);
inline constexpr GradationPoints kRadialPoints{"50 50", "100 100"};

// One inner colour stop of a gradation: position a fraction 0-1.
struct Peg {
    double position = 0;
    int red = 0, green = 0, blue = 0;
};
// "[%d%, #rrggbb]" per peg, joined with nothing between them; positions
// outside 0-1 (or not numbers) are clamped.
std::string PegListText(const std::vector<Peg>& pegs);

// "%s %s" of the two position texts.
std::string PositionText(std::string_view x, std::string_view y);

// "%d,%d" of the two edge texts read as unsigned numbers (0 when an edit
// holds no number).
std::string EdgeText(std::string_view x, std::string_view y);

// The answers of the pane's item-state question.
enum StyleItemState : int {
    kStateUnknown = 1,  // no view, no object, value not readable
    kStateSet = 2,
    kStateNotSet = 3,
};

// How a style item code is answered.
enum class StyleItemKind {
    kFontType,  // a type flag of the font (tested without the pseudo state)
    kEnum,      // the sub-property's enumeration equals the keyword
    kCorner,    // the corner flag is true
};
struct StyleItem {
    int code;
    const char* property;
    StyleItemKind kind;
    const char* part;     // the sub-property tested (the corner's name)
    const char* keyword;  // the choice's keyword
    int flag;             // the font's type bit
};
// The row of the code; null for a code no page uses.
const StyleItem* FindStyleItem(int code);

}  // namespace lumide::style
