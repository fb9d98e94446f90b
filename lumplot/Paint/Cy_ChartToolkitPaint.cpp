// The toolkit's pens, brushes and texts (Cy_ChartToolkit.h): what a part
// turns its stroke, line and fill styles into, and how it draws and
// measures its texts.
#include "lumplot/Paint/Cy_ChartToolkit.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Brush.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_HatchPattern.h"
#include "lumpaint/PlatformLib/GraphicValue/Cy_Pen.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Color.h"
#include "lumcore/PlatformLib/Style/Cy_Effect.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Gradations.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// What a style without a usable colour falls back to: a stroke that gives no colour draws in
// opaque black, and a fill whose colour has alpha 0 paints in opaque white. Line styles use
// neither, as a line without a colour takes a default-made Cy_Colorref.
constexpr Cy_Colorref kOpaqueBlack(0, 0, 0, 255);
constexpr Cy_Colorref kOpaqueWhite(255, 255, 255, 255);
// What text drawing passes as its options: no clipping to the rectangle.
constexpr unsigned kTextOptions = 16;

// A missing flag counts as off, so a style without an antialiasing part draws without it.
bool IsOn(const Cy_Boolean* flag)
{
    return flag && flag->GetValue().ToBoolean() != 0;
}

// A part of a style value counts only when it was given: a keyword part
// without a keyword answers -1, a number part without a number no value.
int32_t KeywordOf(const Cy_Enum* part, int32_t def)
{
    // -1 is kept for "no keyword". A caller that needs a default passes it as def; one that must
    // know whether a keyword was given passes -1 and tests for it.
    const int32_t value = part ? part->GetCurValue() : -1;
    return value == -1 ? def : value;
}

// out is written only on success, so the caller puts its default there first: with out at 1 and no
// width given, it is still 1 afterwards.
bool NumberOf(const Cy_Scalar* part, int32_t& out)
{
    if (!part || part->GetValue().IsEmptyOrNull())
        return false;
    // Read as a double first, because an integer cannot show not-a-number; such a value leaves out
    // alone instead of turning into some width.
    const double number = part->GetValue().ToDouble();
    if (std::isnan(number))
        return false;
    out = part->GetValue().ToInt32();
    return true;
}

}  // namespace

// --- pens and brushes -------------------------------------------------------

int cy_chart_pen_from_stroke(const Cy_Stroke* stroke, Cy_Pen& pen)
{
    if (!stroke) {
        // With no stroke at all, colour, width, style and antialiasing are all set, so none of
        // them is left over from an earlier use of the pen.
        pen.SetColor(Cy_Colorref(0, 0, 255, 255));
        pen.SetWidth(1);
        pen.SetStyle(CY_PS_SOLID);
        pen.SetAntiAliasing(0);
        return 1;
    }
    // Stays 1 when the stroke gives no width; only a width that was given can be below 1 and end
    // the method early.
    int32_t width = 1;
    // A stroke thinner than a pixel draws with the pen as it was.
    if (NumberOf(stroke->GetWidth(), width) && width < 1)
        return 1;
    pen.SetWidth(width);
    pen.SetColor(stroke->GetColor() ? stroke->GetColor()->GetColorref() : kOpaqueBlack);
    pen.SetStyle(_Cy_PenStyle(KeywordOf(stroke->GetStyle(), CY_PS_SOLID)));
    pen.SetAntiAliasing(IsOn(stroke->GetAntialiasing()) ? 1 : 0);
    return 1;
}

// A missing line answers 0 and leaves the pen alone, unlike a missing stroke, which still gives a
// pen and answers 1.
int cy_chart_pen_from_line(const Cy_LineType* line, Cy_Pen& pen)
{
    if (!line)
        return 0;
    pen.SetColor(line->GetColor() ? line->GetColor()->GetColorref() : Cy_Colorref());
    // A line without a width gives a pen of width 0, which cy_chart_draw_even_line takes as
    // nothing to draw.
    int32_t width = 0;
    NumberOf(line->GetWidth(), width);
    pen.SetWidth(width);
    // A line without a style keeps the style the pen came with, so a reused pen carries its last
    // one along.
    if (const int32_t style = KeywordOf(line->GetStyle(), -1); style != -1)
        pen.SetStyle(_Cy_PenStyle(style));
    pen.SetAntiAliasing(0);
    return 1;
}

int cy_chart_double_line_pens(const Cy_LineType* line, Cy_Pen& first, Cy_Pen& second, int32_t* offset)
{
    if (!offset || !line)
        return 0;
    int32_t width = 0;
    NumberOf(line->GetWidth(), width);
    // Each of the two lines gets half the width, rounded down but at least 1: a width of 5 gives
    // two pens of 2, a width of 3 two pens of 1, and a width of 1, 0 or none still 1 each. The
    // same number goes out as the offset.
    const int32_t half = width > 1 ? width / 2 : 1;
    first.SetColor(line->GetColor() ? line->GetColor()->GetColorref() : Cy_Colorref());
    second.SetColor(line->GetColor2() ? line->GetColor2()->GetColorref() : Cy_Colorref());
    for (Cy_Pen* pen : {&first, &second}) {
        pen->SetWidth(half);
        // Any keyword that was given makes both pens solid, whatever it says; without one they
        // keep the styles they had.
        if (KeywordOf(line->GetStyle(), -1) != -1)
            pen->SetStyle(CY_PS_SOLID);
        pen->SetAntiAliasing(0);
    }
    *offset = half;
    return 1;
}

// The caller keeps holder between calls: the first call creates the border, later ones rewrite the
// same object, so whoever still reads it sees the newest widths and colour.
int cy_chart_make_border(Cy_ObjectPtrT<Cy_Border>& holder, int32_t top, int32_t right, int32_t bottom, int32_t left,
                         const Cy_Colorref& color)
{
    const Cy_XString kStartLine("1px solid red");
    // The painter's own border, rewritten for each bar: in no component's
    // answers.
    const Cy_StyleScratchValues scratch;
    if (!holder) {
        holder = new Cy_Border();
        if (!holder)
            return 1;
        holder->Init(kStartLine);
    }
    const int32_t widths[4] = {top, right, bottom, left};
    // Must stay in the order of widths, since one index pairs a side with its width. The order 0
    // top, 1 right, 2 bottom, 3 left is also how cy_chart_measure_text_box numbers its sides.
    Cy_LineType* sides[4] = {holder->GetTop(), holder->GetRight(), holder->GetBottom(), holder->GetLeft()};
    for (int i = 0; i < 4; ++i) {
        Cy_LineType* side = sides[i];
        if (!side)
            continue;
        // Width, style and colour can be rewritten only where the side has them, so a side lacking
        // any of the three is started again from the whole line. The steps below then replace its
        // 1px, solid and red, and pass over a part that is still missing.
        if (!side->GetWidth() || !side->GetStyle() || !side->GetColor())
            side->Init(kStartLine);
        if (side->GetWidth())
            side->GetWidth()->Init(int(widths[i]));
        if (side->GetStyle())
            (void)side->GetStyle()->SetEnum(CY_PS_SOLID);
        if (side->GetColor())
            side->GetColor()->Init(color);
    }
    return 1;
}

// The brush is given the address of pattern, or of the gradient inside gradation, so the caller
// must keep these as long as it paints with the brush; LegendMarkerStyle holds its hatch beside
// its brush for that reason. Without a fill, brush and pattern stay as they were and the answer is
// still 1.
int cy_chart_brush_from_fill(const Cy_Rect& rect, const Cy_FillBrush* fill, Cy_Gradations* gradation,
                             const Cy_Hatch* hatch, Cy_Brush& brush, Cy_HatchPattern& pattern)
{
    if (!fill)
        return 1;
    brush.SetColor(fill->GetColor() ? fill->GetColor()->GetColorref() : Cy_Colorref());
    // A transparent fill paints white: a fill style is asked to paint.
    if (brush.GetColor().a == 0)
        brush.SetColor(kOpaqueWhite);
    brush.SetAntiAliasing(IsOn(fill->GetAntialiasing()) ? 1 : 0);
    const int32_t style = KeywordOf(fill->GetStyle(), -1);
    brush.SetStyle(_Cy_BrushStyle(style));
    // A fill without a style arrives here as -1 and becomes solid. The local style keeps its -1,
    // so neither branch below runs for it.
    if (brush.GetStyle() == -1)
        brush.SetStyle(CY_BS_SOLID);
    if (style == CY_BS_HATCH) {
        if (hatch) {
            pattern.SetColor(hatch->GetColor() ? hatch->GetColor()->GetColorref() : Cy_Colorref());
            pattern.SetStyle(_Cy_HatchStyle(KeywordOf(hatch->GetStyle(), 2)));
        } else {
            // Without a hatch only the style is set; the pattern keeps the colour it came with.
            pattern.SetStyle(_Cy_HatchStyle(2));
        }
        brush.SetHatchPattern(&pattern);
    } else if (style == CY_BS_GRADIENT && gradation) {
        // The gradient is made for this rectangle before the brush gets it, so a brush prepared
        // for one rectangle should be prepared again for another.
        gradation->MakeGradient(rect);
        brush.SetGradient(const_cast<Cy_Gradient*>(&gradation->GetGradient()));
    }
    return 1;
}

// --- text and filling -------------------------------------------------------

int cy_chart_draw_text(Cy_Painter* painter, const Cy_Colorref* color, const Cy_Font* font, const Cy_Align* align,
                       const Cy_Rect& rect, const Cy_XString& text)
{
    if (!painter || !color || !font)
        return 0;
    // An empty text counts as drawn, so 1 does not tell that anything was painted; 0 means a
    // missing painter, colour or font. align may be null.
    if (text.IsEmpty())
        return 1;
    const unsigned h = align ? unsigned(align->GetHAlign(4)) : 4u;
    const unsigned v = align ? unsigned(align->GetVAlign(0)) : 1u;
    painter->CyDrawText(font->GetFontInfo(), *color, rect, text, h + v, kTextOptions, 0);
    return 1;
}

int cy_chart_draw_text_padded(Cy_Painter* painter, const Cy_Colorref* color, const Cy_Font* font,
                              const Cy_Align* align, const Cy_Rect& rect, const Cy_BoxValue* padding,
                              const Cy_XString& text)
{
    return cy_chart_draw_text(painter, color, font, align, cy_chart_deflate_by_padding(rect, padding), text);
}

int cy_chart_draw_rotated_text(Cy_Painter* painter, const Cy_Rect& rect, const Cy_BoxValue* padding,
                               const Cy_Colorref* color, const Cy_Font* font, const Cy_Align* align,
                               const Cy_XString& text, const Cy_Point& turn, int32_t degrees)
{
    if (!painter || !color || !font)
        return 0;
    // The padding comes off the unturned rectangle, so its sides turn together with the text.
    const Cy_Rect inner = cy_chart_deflate_by_padding(rect, padding);
    Cy_Transform transform;
    transform.SetOrigin(turn.x, turn.y);
    transform.SetRotate(degrees);
    // Begin and end must stay paired, or later drawing would be turned too. The arguments are
    // checked at the top, so no return lies between the two calls.
    painter->BeginTransform(&transform);
    cy_chart_draw_text(painter, color, font, align, inner, text);
    painter->EndTransform();
    return 1;
}

int cy_chart_fill_rect_inclusive(Cy_Painter* painter, const Cy_Brush& brush, const Cy_Rect& rect)
{
    if (!painter)
        return 0;
    // rect names the last column and row to cover, while the filled rectangle ends just past them,
    // hence the + 1: left 10 and right 19 fill ten columns.
    painter->FillRectangle(brush, cy_chart_normalize(Cy_Rect(rect.left, rect.top, rect.right + 1, rect.bottom + 1)));
    return 1;
}

int cy_chart_draw_even_line(Cy_Painter* painter, const Cy_Pen& pen, const Cy_Point& from, const Cy_Point& to)
{
    if (!painter)
        return 0;
    const int width = pen.GetWidth();
    if (width == 0)
        return 1;
    if (width % 2 != 0) {
        painter->DrawLine(pen, from, to);
        return 1;
    }
    // An even width has no middle row, so the line is drawn in two strokes. For a horizontal line
    // of width 4 at y, a pen of 3 covers y - 1 to y + 1 and a pen of 1 adds y - 2, four rows in
    // all. The caller's pen is const, so a copy is thinned.
    Cy_Pen thinner(pen);
    thinner.SetWidth(width - 1);
    painter->DrawLine(thinner, from, to);
    thinner.SetWidth(1);
    painter->DrawLine(thinner, Cy_Point(from.x, from.y - width / 2), Cy_Point(to.x, to.y - width / 2));
    return 1;
}

namespace {

// The text's extent in the font, without padding; false for an empty text
// or no font.
bool TextExtent(const Cy_Font* font, const Cy_XString& text, int32_t digitMode, Cy_Rect& extent)
{
    if (!font || text.IsEmpty())
        return false;
    Cy_XString measured = text;
    // Turning 1 to 9 into 0 makes numbers of the same form measure alike: "1,234" and "9,876" both
    // become "0,000", so the extent does not change with the digits.
    if (digitMode == 1) {
        std::string digits(text.GetString());
        std::replace_if(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '9'; }, '0');
        measured = Cy_XString(digits.c_str());
    }
    // A painter without a target measures; it lives in the pool as every
    // object does.
    Cy_ObjectPtrT<Cy_Painter> measurer = new Cy_Painter();
    if (!measurer)
        return false;
    const Cy_Rect bounds(0, 0, 1000, 1000);
    extent = Cy_Rect();
    measurer->GetTextExtent(font->GetFontInfo(), &bounds, &extent, measured, 0, 0);
    return true;
}

}  // namespace

// result is written in both outcomes: the padded extent with 1, or an empty rectangle with 0 for
// an empty text or no font, even when there is padding.
int cy_chart_measure_text(const Cy_BoxValue* padding, const Cy_Font* font, const Cy_XString& text,
                          int32_t digitMode, Cy_Rect& result)
{
    Cy_Rect extent;
    if (!TextExtent(font, text, digitMode, extent)) {
        result = Cy_Rect();
        return 0;
    }
    result = cy_chart_inflate_by_padding(extent, padding);
    return 1;
}

int32_t cy_chart_text_height(Cy_Painter* painter, const Cy_Font* font, const Cy_XString& text)
{
    Cy_Rect extent;
    // The painter only has to be there; the measuring is done by the painter TextExtent makes for
    // itself.
    if (!painter || !TextExtent(font, text, 0, extent))
        return 0;
    return static_cast<int32_t>(extent.Height());
}

int cy_chart_measure_text_box(const Cy_Border* border, const Cy_BoxValue* padding, const Cy_Font* font,
                              const Cy_XString& text, Cy_Rect& result, int32_t* textWidth, int32_t* textHeight)
{
    Cy_Rect extent;
    const bool measured = TextExtent(font, text, 0, extent);
    const int32_t w = measured ? static_cast<int32_t>(extent.Width()) : 0;
    const int32_t h = measured ? static_cast<int32_t>(extent.Height()) : 0;
    // Both sizes go out before the failure test, so a caller reads 0 and not an old value when
    // nothing was measured. They are the bare text, without padding or border.
    if (textWidth)
        *textWidth = w;
    if (textHeight)
        *textHeight = h;
    if (!measured) {
        result = Cy_Rect();
        return 0;
    }
    // Left and right sides add to the width, top and bottom to the height: a text 40 wide with
    // padding 5 and border 1 on each side gives 40 + 10 + 2 = 52.
    const int32_t width = w + cy_chart_padding_side(padding, 3) + cy_chart_padding_side(padding, 1) +
                          cy_chart_border_width(border, 3) + cy_chart_border_width(border, 1);
    const int32_t height = h + cy_chart_padding_side(padding, 0) + cy_chart_padding_side(padding, 2) +
                           cy_chart_border_width(border, 0) + cy_chart_border_width(border, 2);
    result = cy_chart_normalize(Cy_Rect(0, 0, width, height));
    return 1;
}
