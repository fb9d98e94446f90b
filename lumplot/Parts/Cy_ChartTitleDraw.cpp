// The title's styles, rotation, measuring and drawing.
//
// The box holds two bands, the text's and the subtext's, each as thick as
// its text is high with its padding. Across, the bands lie one under the
// other; turned, they lie side by side, in the order that puts each text on
// the side the top of its letters faces:
//
//   across       text band at 0, subtext band under it
//   turned 270   text band at the left, subtext band right of it
//   turned 90    subtext band at the left, text band right of it
//
// Measuring keeps the band offsets and thicknesses in the chart's layout
// record; drawing reads them back, so a draw shows the last measure.
#include "lumplot/Parts/Cy_ChartTitle.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/ChartLayoutRecord.h"
#include "lumplot/Paint/Cy_ChartDebug.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"

#include <algorithm>
#include <initializer_list>

namespace {

// The first value there, else the chart's own.
template <class T>
T* FirstOf(std::initializer_list<T*> values, Cy_Object* last)
{
    // Order is precedence: the first non-null entry wins and the chart's value is looked at only
    // when all of them are null.
    for (T* value : values)
        if (value)
            return value;
    // The chart hands its colour and font out as plain objects, so the class is checked before the
    // cast; one of another class counts as missing.
    return last && last->IsInstanceOf(T::_TypeCode()) ? static_cast<T*>(last) : nullptr;
}

int32_t IntOf(const Cy_Scalar* scalar)
{
    // A missing scalar reads as 0, so a title without a size asks for no share of the free length.
    return scalar ? scalar->GetValue().Deref().ToInt32() : 0;
}

const Cy_Colorref* ColorOf(const Cy_ObjectPtrT<Cy_Color>& color)
{
    // Points into the colour object itself, so it must not outlive the style set that holds the
    // colour.
    return color ? &color->GetColorref() : nullptr;
}

// A text's extent grown by its padding; nothing for an empty text or
// without a font.
Cy_Rect Measured(const Cy_Font* font, const Cy_BoxValue* padding, const Cy_XString& text)
{
    Cy_Rect extent;
    // The empty text is caught before measuring, so padding alone never makes a band: with no
    // subtext and a subpadding of 10 the result is still an empty rectangle.
    if (text.IsEmpty() || !cy_chart_measure_text(padding, font, text, 0, extent))
        return Cy_Rect();
    return extent;
}

// A side of the margin; a missing or negative one counts 0.
int32_t MarginSide(const Cy_Margin* margin, int32_t side)
{
    // Sides count 0 top, 1 right, 2 bottom, 3 left, as MeasureTitleBox uses them.
    return std::max(0, cy_chart_padding_side(margin, side));
}

}  // namespace

// The header names this struct as a friend, so it can read m_chart and the private holders; moved
// into the unnamed namespace it would be another type and lose that access.
struct ChartTitleStyleLookup {
    static void Fill(Cy_ChartTitle& title, TitleStyleSet& set)
    {
        // May be null: the two chart values are then null as well and the lookups end with the
        // title's own.
        Cy_ChartOwner* chart = title.m_chart;
        Cy_Object* chartColor = chart ? chart->GetChartColor() : nullptr;
        Cy_Object* chartFont = chart ? chart->GetChartFont() : nullptr;
        set.align = CyStyleValueOf<Cy_Align>(title, title.align, "align");
        set.background = CyStyleValueOf<Cy_BackGround>(title, title.background, "background");
        set.gradation = CyStyleValueOf<Cy_Gradations>(title, title.gradation, "gradation");
        // Border, margin and padding come from the title's separate holders but are looked up
        // under the plain style names.
        set.border = CyStyleValueOf<Cy_Border>(title, title.titleBorder, "border");
        set.margin = CyStyleValueOf<Cy_Margin>(title, title.titleMargin, "margin");
        set.padding = CyStyleValueOf<Cy_Padding>(title, title.titlePadding, "padding");
        set.location = CyStyleValueOf<Cy_Enum>(title, title.location, "location");
        set.size = CyStyleValueOf<Cy_Scalar>(title, title.size, "size");
        set.subalign = CyStyleValueOf<Cy_Align>(title, title.subalign, "subalign");
        set.subpadding = CyStyleValueOf<Cy_Padding>(title, title.subpadding, "subpadding");
        set.titlerotate = CyStyleValueOf<Cy_Scalar>(title, title.titlerotate, "titlerotate");
        // Kept in locals because each serves twice, for the title text and as the second choice
        // for the subtext.
        Cy_Color* color = CyStyleValueOf<Cy_Color>(title, title.color, "color");
        Cy_Font* font = CyStyleValueOf<Cy_Font>(title, title.font, "font");
        set.color = FirstOf<Cy_Color>({color}, chartColor);
        set.font = FirstOf<Cy_Font>({font}, chartFont);
        // With no subcolor, a red title and a black chart, the subtext comes out red; the chart's
        // black counts only when the title has no colour either.
        set.subcolor = FirstOf<Cy_Color>({CyStyleValueOf<Cy_Color>(title, title.subcolor, "subcolor"), color}, chartColor);
        set.subfont = FirstOf<Cy_Font>({CyStyleValueOf<Cy_Font>(title, title.subfont, "subfont"), font}, chartFont);
    }
};

int Cy_ChartTitle::ResolveTitleStyles(TitleStyleSet* set)
{
    if (!set)
        return 0;
    ChartTitleStyleLookup::Fill(*this, *set);
    return 1;
}

void Cy_ChartTitle::ReleaseTitleStyles(TitleStyleSet& set)
{
    // Assigning an empty set lets go of all held values at once. A path that returns early gets
    // the same from the set's destructor.
    set = TitleStyleSet();
}

// --- rotation -------------------------------------------------------------------------------

int32_t Cy_ChartTitle::GetTitleAngle(const TitleStyleSet& set, int32_t def) const
{
    // The default stands in only for a missing titlerotate. One that is present with the value 0
    // gives 0, which makes a side title run across.
    return cy_chart_snap_angle(set.titlerotate ? IntOf(set.titlerotate.Get()) : def);
}

Cy_ChartTitle::Rotation Cy_ChartTitle::GetTitleRotation(const TitleStyleSet& set) const
{
    if (!set.location)
        return kHorizontal;
    // Locations 3 to 6 turn by 270 unless told otherwise, 7 to 10 by 90; any other value keeps
    // angle 0. Location 4 without a titlerotate gives kRotated270, and with a titlerotate of 90 it
    // gives kRotated90: the side sets the default, not the limit.
    const int32_t location = set.location->GetCurValue();
    int32_t angle = 0;
    if (location >= 3 && location <= 6)
        angle = GetTitleAngle(set, 270);
    else if (location >= 7 && location <= 10)
        angle = GetTitleAngle(set, 90);
    // Only the two sides turn; top and bottom titles always run across.
    if (angle == 90 || angle == -270)
        return kRotated90;
    // Negative angles name the same turn from the other direction, so -90 joins 270 and -270 joins
    // 90. What is left, 0 or a half turn, is drawn across.
    if (angle == 270 || angle == -90)
        return kRotated270;
    return kHorizontal;
}

// --- measuring ------------------------------------------------------------------------------

int Cy_ChartTitle::MeasureTitleBox(const Cy_Rect& available, PartBox* box)
{
    // On 0 neither the box nor the chart's layout record has been touched.
    if (!box || !m_chart)
        return 0;
    TitleStyleSet set;
    (void)ResolveTitleStyles(&set);
    const int32_t percent = IntOf(set.size.Get());
    const Cy_Rect textBox = Measured(set.font.Get(), set.padding.Get(), text);
    const Cy_Rect subBox = Measured(set.subfont.Get(), set.subpadding.Get(), m_subtext);
    const int32_t t = static_cast<int32_t>(textBox.Height());
    const int32_t s = static_cast<int32_t>(subBox.Height());
    // t and s are the band thicknesses, run the longer of the two text lengths; all three already
    // include the padding, so it is not added again below.
    const int32_t run = static_cast<int32_t>(std::max(textBox.Width(), subBox.Width()));
    // The share of the free length, worked out wide: a huge size never wraps.
    auto share = [percent](int64_t length) {
        // A size of 50 over a length of 400 gives 200. A size of 2000000000 gives 8000000000, past
        // the 32-bit range, and is cut to INT32_MAX.
        return static_cast<int32_t>(std::clamp<int64_t>(int64_t(percent) * length / 100, INT32_MIN, INT32_MAX));
    };
    ChartLayoutRecord& record = m_chart->GetLayoutRecord();
    switch (GetTitleRotation(set)) {
    case kHorizontal:
        // The size works as a minimum: with run 120 and a free width of 400, size 50 gives 200,
        // while size 20 gives 80 and the text's 120 wins.
        box->contentWidth = std::max(run, share(available.right - available.left));
        box->contentHeight = t + s;
        (void)record.SetTitleBandsHorizontal(t, s);
        break;
    case kRotated270:
    case kRotated90:
        // Turned, the axes swap: the bands stack along the width and the share is taken from the
        // free height.
        box->contentWidth = t + s;
        box->contentHeight = std::max(run, share(available.bottom - available.top));
        // The record must be filled for the same turn that drawing will find. OnDrawClient works
        // the rotation out anew from the styles, which is why setting location or titlerotate asks
        // for a layout.
        if (GetTitleRotation(set) == kRotated270)
            (void)record.SetTitleBands270(t, s);
        else
            (void)record.SetTitleBands90(t, s);
        break;
    }
    // Margin and border are reported beside the content size, not added into it.
    const Cy_Margin* margin = set.margin.Get();
    box->topMargin = MarginSide(margin, 0);
    box->rightMargin = MarginSide(margin, 1);
    box->bottomMargin = MarginSide(margin, 2);
    box->leftMargin = MarginSide(margin, 3);
    box->topBorder = cy_chart_border_width(set.border.Get(), 0);
    box->rightBorder = cy_chart_border_width(set.border.Get(), 1);
    box->bottomBorder = cy_chart_border_width(set.border.Get(), 2);
    box->leftBorder = cy_chart_border_width(set.border.Get(), 3);
    ReleaseTitleStyles(set);
    return 1;
}

// --- drawing --------------------------------------------------------------------------------

int32_t Cy_ChartTitle::OnDrawNC(Cy_Object* painter)
{
    (void)Cy_Component::OnDrawNC(painter);
    // The component's answer is dropped; the title reports 0 in any case.
    return 0;
}

int32_t Cy_ChartTitle::OnDrawClient(Cy_Object* object)
{
    auto* painter = dynamic_cast<Cy_Painter*>(object);
    // Tested before the Created status, so a call without a painter answers 0 even on a title not
    // yet created.
    if (!painter || !m_chart)
        return 0;
    if (!HasStatus(Created))
        return -1;
    TitleStyleSet set;
    (void)ResolveTitleStyles(&set);
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return -1;
    (void)DrawBackGround(painter, client, set.background.Get(), set.gradation.Get());
    (void)DrawBackGroundImage(painter, client, set.background.Get(), 0);
    // Runs after the background and its image, so that the texts lie on top of them.
    switch (GetTitleRotation(set)) {
    case kHorizontal: DrawTitleHorizontal(*painter, set, client); break;
    case kRotated270: DrawTitleRotated(*painter, set, client, 270); break;
    case kRotated90: DrawTitleRotated(*painter, set, client, 90); break;
    }
    ReleaseTitleStyles(set);
    return 0;
}

void Cy_ChartTitle::DrawTitleHorizontal(Cy_Painter& painter, const TitleStyleSet& set, const Cy_Rect& client)
{
    const ChartLayoutRecord::TitleBands& bands = m_chart->GetLayoutRecord().GetTitleBands();
    auto band = [&](int32_t offset, int32_t thickness, const Cy_XString& what, const Cy_Padding* padding,
                    const Cy_Color* color, const Cy_Font* font, const Cy_Align* align) {
        // An empty text leaves no debug marks either.
        if (what.IsEmpty())
            return;
        // The band takes the full client width. With thicknesses 20 and 14 the text gets 0 to 20
        // and the subtext 20 to 34, counted from the client's top.
        Cy_Rect r(client.left, client.top + offset, client.right, client.top + offset + thickness);
        (void)cy_chart_debug_padding(m_gdiDebug, &painter, r, padding, 0);
        // Shrinks r in place: the padding mark above saw the whole band, while the cross and the
        // text below use what the padding leaves.
        if (padding)
            (void)GetClientRectPadding(r, padding);
        (void)cy_chart_debug_cross(m_gdiDebug, &painter, r, 1);
        (void)cy_chart_draw_text(&painter, color ? &color->GetColorref() : nullptr, font, align, r, what);
    };
    band(bands.first, bands.text, text, set.padding.Get(), set.color.Get(), set.font.Get(), set.align.Get());
    band(bands.second, bands.subtext, m_subtext, set.subpadding.Get(), set.subcolor.Get(), set.subfont.Get(),
         set.subalign.Get());
}

void Cy_ChartTitle::DrawTitleRotated(Cy_Painter& painter, const TitleStyleSet& set, const Cy_Rect& client,
                                     int32_t angle)
{
    const ChartLayoutRecord::TitleBands& bands = m_chart->GetLayoutRecord().GetTitleBands();
    auto band = [&](int32_t offset, int32_t thickness, const Cy_XString& what, const Cy_Padding* padding,
                    const Cy_ObjectPtrT<Cy_Color>& color, const Cy_Font* font, const Cy_Align* align) {
        if (what.IsEmpty())
            return;
        // Here offset and thickness run along x and the band takes the full client height.
        const Cy_Rect band(client.left + offset, client.top, client.left + offset + thickness, client.bottom);
        // The padding is given for the text as it reads; turned with it.
        const Cy_ObjectPtrT<Cy_Padding> turned(new Cy_Padding());
        // The turned sides go into a fresh padding because the one passed in is the style value
        // itself; turned in place, it would change the style and turn again at the next draw.
        if (!turned)
            return;
        (void)turned->Load(Cy_XString("0 0 0 0"), Cy_XString(" "));
        if (angle == 270)
            (void)cy_chart_padding_for_270(turned.Get(), padding);
        else
            (void)cy_chart_padding_for_90(turned.Get(), padding);
        // Measured without padding, since the anchor functions receive the turned padding
        // separately and it would otherwise count twice.
        const Cy_Rect extent = Measured(font, nullptr, what);
        const Cy_Point at = angle == 270 ? cy_chart_rotated_anchor_270(band, turned.Get(), align, extent)
                                         : cy_chart_rotated_anchor_90(band, turned.Get(), align, extent);
        // A 20 by 20 square centred on the anchor: for a point at 50, 80 it runs from 40, 70 to
        // 60, 90. The draw call gets no padding and no alignment, as the anchor already accounts
        // for both.
        const Cy_Rect square(at.x - 10, at.y - 10, at.x + 10, at.y + 10);
        (void)cy_chart_debug_padding(m_gdiDebug, &painter, band, turned.Get(), 0);
        (void)cy_chart_debug_marker(m_gdiDebug, &painter, at, 3, 1);
        (void)cy_chart_debug_cross(m_gdiDebug, &painter, cy_chart_deflate_by_padding(band, turned.Get()), 1);
        (void)cy_chart_draw_rotated_text(&painter, square, nullptr, ColorOf(color), font, nullptr, what, at, angle);
    };
    // Turned by 90 degrees the subtext lies first.
    if (angle == 90) {
        // first and second are offsets by position, not by text, so they swap here while each text
        // keeps its own thickness. With 20 for the text and 14 for the subtext, the subtext takes
        // 0 to 14 and the text 14 to 34.
        band(bands.second, bands.text, text, set.padding.Get(), set.color, set.font.Get(), set.align.Get());
        band(bands.first, bands.subtext, m_subtext, set.subpadding.Get(), set.subcolor, set.subfont.Get(),
             set.subalign.Get());
    } else {
        // Turned by 270 the text comes first: with the same sizes it takes 0 to 20 and the subtext
        // 20 to 34.
        band(bands.first, bands.text, text, set.padding.Get(), set.color, set.font.Get(), set.align.Get());
        band(bands.second, bands.subtext, m_subtext, set.subpadding.Get(), set.subcolor, set.subfont.Get(),
             set.subalign.Get());
    }
}
