// The data-text painter (DataTextPainter.h).
#include "lumplot/Series/DataTextPainter.h"

#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/ItemPaintSet.h"
#include "lumplot/Series/SeriesStyleSet.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

namespace {

// The directions of the anchor codes 0 to 8: -1 left or up, 1 right or
// down.
struct Direction {
    int32_t dx, dy;
};
// The codes run down the columns: 1 to 3 are the left side from top to bottom, 4 and 5 the middle
// column without its centre, 6 to 8 the right side. Code 0 has no direction, so a guide with it
// ends where it starts.
constexpr Direction kDirections[9] = {{0, 0}, {-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

// A code outside 0 to 8 counts as 0, which also keeps the index inside the table.
Direction DirectionOf(int32_t anchor)
{
    return anchor >= 0 && anchor <= 8 ? kDirections[anchor] : kDirections[0];
}

// The offsets are 64-bit so that a direction times a length, and the sum with the coordinate, are
// formed without int32 overflow before the result is narrowed.
Cy_Point Moved(const Cy_Point& p, int64_t dx, int64_t dy)
{
    return Cy_Point(int32_t(p.x + dx), int32_t(p.y + dy));
}

// A style that is not set reads as 0. For datatextguidesize that means no guide line, with the
// label placed against the data point itself.
int32_t ScalarOf(const Cy_Scalar* scalar)
{
    return scalar ? scalar->GetValue().Deref().ToInt32() : 0;
}

}  // namespace

// The length applies to each axis, so a diagonal guide is longer on screen than a sideways one.
// From (100, 50) with anchor 3 and length 20 the end is (80, 70) and the middle (90, 60).
DataTextGuide DataTextStraightGuide(const Cy_Point& from, int32_t anchor, int32_t length)
{
    const Direction d = DirectionOf(anchor);
    const Cy_Point end = Moved(from, int64_t(d.dx) * length, int64_t(d.dy) * length);
    // The sums are widened first, since two large int32 coordinates could overflow before the
    // halving.
    return {Cy_Point(int32_t((int64_t(from.x) + end.x) / 2), int32_t((int64_t(from.y) + end.y) / 2)), end};
}

// The first leg covers half the length along the anchor's direction, the second the rest. From
// (100, 50) with anchor 6 and length 21, h is 10: the middle is (110, 40) and the end (121, 40).
DataTextGuide DataTextBentGuide(const Cy_Point& from, int32_t anchor, int32_t length)
{
    const Direction d = DirectionOf(anchor);
    const int32_t h = length / 2;
    const Cy_Point middle = Moved(from, int64_t(d.dx) * h, int64_t(d.dy) * h);
    // Sideways anchors bend to run out horizontally; straight up and down
    // they run the whole length.
    const int64_t ex = d.dx != 0 ? int64_t(d.dx) * length : 0;
    // With a sideways anchor the end keeps the height of the middle, which is what makes the
    // second leg horizontal. Anchors 4 and 5 have dx 0 and would stop at half length without the
    // second case.
    const int64_t ey = d.dx != 0 ? int64_t(d.dy) * h : int64_t(d.dy) * length;
    return {middle, Moved(from, ex, ey)};
}

DataTextGuide DataTextGuideOf(const Cy_Point& from, int32_t anchor, int32_t guideType, int32_t length)
{
    // These four anchors lie on an axis, where a bend would have nothing to turn, so kGuideBend
    // takes the straight guide for them. Anchor 0 is not among them, but with no direction both
    // guides shrink to the starting point.
    const bool straightAnchor = anchor == 2 || anchor == 4 || anchor == 5 || anchor == 7;
    if (guideType == kGuideBendBottom || (guideType == kGuideBend && !straightAnchor))
        return DataTextBentGuide(from, anchor, length);
    return DataTextStraightGuide(from, anchor, length);
}

// The box goes on the side the guide runs towards, so that it continues the line and does not lie
// across it: left anchors put it left of the end, right anchors right, 4 above and 5 below. Only
// the sideways anchors have a raised form.
int32_t DataTextBoxPlacement(int32_t anchor, int32_t guideType)
{
    const bool raised = guideType == kGuideBendBottom;
    switch (anchor) {
    case 1:
    case 2:
    case 3: return raised ? 6 : 5;
    case 4: return 2;
    case 5: return 1;
    case 6:
    case 7:
    case 8: return raised ? 4 : 3;
    default: return 0;
    }
}

// First finds the centre c of the box, then spreads half the size to each side. With at (100, 50),
// placement 3, w 40 and h 20, c is (120, 50) and the box runs from (100, 40) to (140, 60), its
// left edge on the reference point.
Cy_Rect DataTextBoxRect(const Cy_Point& at, int32_t placement, int32_t w, int32_t h)
{
    Cy_Point c = at;
    switch (placement) {
    case 1: c = Moved(at, 0, h / 2); break;
    case 2: c = Moved(at, 0, -(h / 2)); break;
    case 3: c = Moved(at, w / 2, 0); break;
    case 4: c = Moved(at, w / 2, -int64_t(h)); break;
    case 5: c = Moved(at, -(w / 2), 0); break;
    case 6: c = Moved(at, -(w / 2), -int64_t(h)); break;
    default: break;
    }
    // The same truncated halves serve here and in the moves above, so the edge stays exactly on
    // the reference point for odd sizes too; a w of 41 spans 40 between left and right.
    return Cy_Rect(Cy_Point(c.x - w / 2, c.y - h / 2), Cy_Point(c.x + w / 2, c.y + h / 2));
}

namespace {

// Width and height of the box for the text; either pointer may be null.
void MeasureBox(const SeriesStyleSet* styles, const Cy_XString& text, int32_t* width, int32_t* height)
{
    const Cy_Border* border = styles ? styles->datatextborder.Get() : nullptr;
    const Cy_Padding* padding = styles ? styles->datatextpadding.Get() : nullptr;
    int32_t tw = 0, th = 0;
    Cy_Rect ignored;
    (void)cy_chart_measure_text_box(border, padding, styles ? styles->datatextfont.Get() : nullptr, text, ignored,
                                    &tw, &th);
    // Sides 3 and 1 count towards the width, 0 and 2 towards the height. Border and padding are
    // added here around the bare text size tw by th.
    if (width)
        *width = cy_chart_border_width(border, 3) + cy_chart_padding_side(padding, 3) + tw +
                 cy_chart_padding_side(padding, 1) + cy_chart_border_width(border, 1);
    if (height)
        *height = cy_chart_border_width(border, 0) + cy_chart_padding_side(padding, 0) + th +
                  cy_chart_padding_side(padding, 2) + cy_chart_border_width(border, 2);
}

}  // namespace

// Each call measures the text anew. Code that needs both sizes does better with one MeasureBox
// call, as DrawDataTextBox does.
int32_t MeasureDataTextWidth(const SeriesStyleSet* styles, const Cy_XString& text)
{
    int32_t w = 0;
    MeasureBox(styles, text, &w, nullptr);
    return w;
}

int32_t MeasureDataTextHeight(const SeriesStyleSet* styles, const Cy_XString& text)
{
    int32_t h = 0;
    MeasureBox(styles, text, nullptr, &h);
    return h;
}

// Errs towards true: it looks at plain and select styles alike, because it is asked before the
// selection of the single items is known.
bool DataTextCanDraw(const SeriesStyleSet& styles)
{
    if (ScalarOf(styles.datatextguidesize.Get()) > 0)
        return true;
    if (styles.datatextbackground || styles.selectdatatextbackground || styles.datatextborder ||
        styles.selectdatatextborder)
        return true;
    // Font and colour must come from the same state; a plain font with only a select colour does
    // not count.
    return (styles.datatextfont && styles.datatextcolor) || (styles.selectdatatextfont && styles.selectdatatextcolor);
}

int DataTextPainter::Draw(Cy_Painter* painter, bool selected, const SeriesStyleSet* styles,
                          const ItemPaintSet* paints, const Cy_XString& text, const Cy_Point& itemPoint,
                          const Cy_Point& originPoint, const Cy_Point& valuePoint)
{
    if (!painter || !styles || !paints)
        return 0;
    const int32_t location = SeriesEnumValue(styles->datatextlocation.Get(), 0);
    // Location 1 takes the item point and 2 the origin point; a missing style or another value
    // takes the value point.
    const Cy_Point p = location == 1 ? itemPoint : location == 2 ? originPoint : valuePoint;
    const int32_t anchor = cy_chart_align_anchor(styles->datatextalign.Get());
    const int32_t guideType = SeriesEnumValue(styles->datatextguidetype.Get(), kGuideStraight);
    const int32_t length = ScalarOf(styles->datatextguidesize.Get());
    // Placement and guide must come from the same anchor and guide type, or the box would not sit
    // at the side where the guide arrives.
    const int32_t placement = DataTextBoxPlacement(anchor, guideType);
    const DataTextGuide guide = DataTextGuideOf(p, anchor, guideType, length);
    if (length > 0)
        DrawDataTextGuide(painter, selected, *styles, p, guide);
    Cy_Point at = guide.end;
    if (const Cy_Margin* margin = styles->datatextmargin.Get()) {
        // The margin leaves the box size alone and moves its reference point by the sums of
        // opposite sides, left and down whatever the placement: sides of 2 each give 4 left and 4
        // down. The guide still ends at guide.end.
        at = Moved(at, -(int64_t(cy_chart_padding_side(margin, 1)) + cy_chart_padding_side(margin, 3)),
                   int64_t(cy_chart_padding_side(margin, 2)) + cy_chart_padding_side(margin, 0));
    }
    DrawDataTextBox(painter, selected, *styles, text, at, placement);
    return 1;
}

void DataTextPainter::DrawDataTextGuide(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles,
                                        const Cy_Point& from, const DataTextGuide& guide)
{
    Cy_Pen pen;
    (void)cy_chart_pen_from_line(selected ? styles.selectdatatextguideline.Get() : styles.datatextguideline.Get(),
                                 pen);
    Cy_ObjectPtrT<Cy_PainterPath> path(new Cy_PainterPath());
    if (!path)
        return;
    // A straight guide passes through the same three points; its middle simply lies on the line.
    path->AddPoint(from.x, from.y);
    path->AddPoint(guide.middle.x, guide.middle.y);
    path->AddPoint(guide.end.x, guide.end.y);
    painter->DrawPath(pen, *path, 0);
}

void DataTextPainter::DrawDataTextBox(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles,
                                      const Cy_XString& text, const Cy_Point& at, int32_t placement)
{
    int32_t w = 0, h = 0;
    MeasureBox(&styles, text, &w, &h);
    const Cy_Rect box = DataTextBoxRect(at, placement, w, h);
    // Everything up to EndClipping is drawn inside the box. A return added in between would leave
    // the clip open for whatever the painter draws next.
    painter->BeginClipping();
    const Cy_BorderType* type = styles.datatextbordertype.Get();
    // Type 0 clips to rounded corners; without a border type the -1 leads to the plain rectangle.
    if (type && SeriesEnumValue(type->GetType(), -1) == 0)
        painter->SetClippingRoundRect(box, ScalarOf(type->GetRadiusX()), ScalarOf(type->GetRadiusY()), 15);
    else
        painter->SetClippingRect(box);
    // The order matters: the border goes over the background and the text over both.
    DrawDataTextBackground(painter, selected, styles, box);
    DrawDataTextBorder(painter, selected, styles, box);
    DrawDataTextText(painter, selected, styles, text, box);
    painter->EndClipping();
}

void DataTextPainter::DrawDataTextBackground(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles,
                                             const Cy_Rect& box)
{
    // A selected item uses the select styles alone; nothing here falls back to the plain ones.
    Cy_BackGround* back = selected ? styles.selectdatatextbackground.Get() : styles.datatextbackground.Get();
    if (back && m_series)
        (void)m_series->DrawBackGround(painter, box, back,
                                       selected ? styles.selectdatatextgradation.Get() : styles.datatextgradation.Get());
}

void DataTextPainter::DrawDataTextBorder(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles,
                                         const Cy_Rect& box)
{
    // The border differs by selection but its type does not. The box was measured with the plain
    // border, so a select border of another width does not resize it.
    Cy_Border* border = selected ? styles.selectdatatextborder.Get() : styles.datatextborder.Get();
    if (border && m_series)
        (void)m_series->DrawBorder(painter, box, border, styles.datatextbordertype.Get());
}

void DataTextPainter::DrawDataTextText(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles,
                                       const Cy_XString& text, const Cy_Rect& box)
{
    const Cy_Color* color = selected ? styles.selectdatatextcolor.Get() : styles.datatextcolor.Get();
    (void)cy_chart_draw_text(painter, color ? &color->GetColorref() : nullptr,
                             selected ? styles.selectdatatextfont.Get() : styles.datatextfont.Get(), nullptr, box,
                             text);
}
