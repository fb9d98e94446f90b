// The tab control's geometry: how large each tab button is, where the
// buttons lie for each tab position, how a strip too long for the control
// wraps into rows or scrolls with two spin buttons, where the pages go,
// where a button's extra button lies, and which button lies under a point.
//
// One arrange routine serves the four positions. Along the main axis (x
// for top and bottom, y for left and right) the buttons follow each other
// with their margins; across it they share the strip's depth. Rectangles
// are kept unscrolled: a scrolled single line is shifted back by the first
// shown button's start when it is shown or hit.
//
// Every divisor (the justify total, a row's length, the available length)
// is checked: a zero one leaves the buttons where they are rather than
// dividing by it.
#include "lumwidgets/Tab/Cy_TabComponent.h"
#include "Tab/Cy_TabComponentStyle_p.h"

#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Common/Cy_WidgetDraw.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumpaint/PlatformLib/Raster/Cy_StaticFontRender.h"
#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <algorithm>
#include <climits>

using namespace cy_tab_style;

namespace {

// The main-axis and cross-axis spans of a rectangle, by reference, so one
// routine lays out horizontal and vertical strips alike.
struct Axes {
    // True for top and bottom strips, where the main axis is x. The overloads for a mutable
    // rectangle return references, so layout code can assign through Near and Far; those for a
    // const one return plain values.
    bool horizontal;
    int32_t& Near(Cy_Rect& r) const { return horizontal ? r.left : r.top; }
    int32_t& Far(Cy_Rect& r) const { return horizontal ? r.right : r.bottom; }
    int32_t& CrossNear(Cy_Rect& r) const { return horizontal ? r.top : r.left; }
    int32_t& CrossFar(Cy_Rect& r) const { return horizontal ? r.bottom : r.right; }
    int Near(const Cy_Rect& r) const { return horizontal ? r.left : r.top; }
    int Far(const Cy_Rect& r) const { return horizontal ? r.right : r.bottom; }
    int Length(const Cy_Rect& r) const { return Far(r) - Near(r); }
    int Depth(const Cy_Rect& r) const { return horizontal ? r.bottom - r.top : r.right - r.left; }
};

// Multiplies in 64 bits before dividing, so large extents do not overflow, then clamps to int. The
// division drops the fraction: Scaled(50, 301, 200) is 75. Callers set the last button's end
// themselves to take up what rounding loses.
int Scaled(int64_t value, int64_t numerator, int64_t denominator)
{
    return denominator == 0 ? int(value) : int(std::clamp<int64_t>(value * numerator / denominator, INT_MIN, INT_MAX));
}

// The extent of a title: the widest line and the lines' heights added up
// (lines break at CR LF, LF CR, CR and LF).
Cy_Rect TitleExtent(const Cy_XString& text, const Cy_VGFontInfo& font)
{
    Cy_StaticFontRender render;
    const char* at = text.GetString();
    int width = 0, height = 0;
    while (at) {
        const char* end = at;
        while (*end && *end != '\r' && *end != '\n')
            ++end;
        // The measure's answer is the first glyph's right bearing, negative
        // for many glyphs; a line it could not measure (no face) keeps the
        // empty extent and adds nothing.
        Cy_Rect line;
        // An empty line is measured as a space so that it keeps its height: A, CR LF, CR LF, B is
        // three lines high. A break at the very end of the text likewise adds one more line.
        const Cy_XString part(at, int(end - at));
        (void)render.GetTextExtent(&line, part.IsEmpty() ? Cy_XString(" ") : part, &font);
        width = std::max<int>(width, int(line.Width()));
        height += int(line.Height());
        if (!*end)
            break;
        // A pair of different break characters counts as one break.
        at = end + ((end[1] == '\r' || end[1] == '\n') && end[1] != end[0] ? 2 : 1);
    }
    return Cy_Rect(0, 0, width, height);
}

}  // namespace

// PlaceSpinButtons, the scroll calculations and the hit tests share this size and reserve 2 * 14 +
// 2 pixels along the strip for the pair, so a change here moves them together.
void Cy_TabComponent::GetSpinSize(Cy_Size& size) const
{
    size = Cy_Size(14, 14);
}

Cy_Border* Cy_TabComponent::GetRealBorderPtr(int pseudo)
{
    return StyleAt<Cy_Border>(*this, border, "border", pseudo);
}

Cy_BorderType* Cy_TabComponent::GetRealBorderTypePtr(int pseudo)
{
    return StyleAt<Cy_BorderType>(*this, bordertype, "bordertype", pseudo);
}

// --- small queries ------------------------------------------------------------------------------

int Cy_TabComponent::IsSpinUpEnable() const
{
    return firstVisibleIndex > 0 && IsMultiLine() != 1 ? 1 : 0;
}

int Cy_TabComponent::IsSpinDownEnable() const
{
    return lastVisibleIndex < GetTabPageCount() - 1 && IsMultiLine() != 1 ? 1 : 0;
}

int Cy_TabComponent::IsSpinButtonVisible() const
{
    return (spinDownButton && spinDownButton->IsVisible()) || (spinUpButton && spinUpButton->IsVisible()) ? 1 : 0;
}

int Cy_TabComponent::IsTabPageEnabled(int index) const
{
    // A child that is absent or is not a Cy_Tabpage counts as enabled; a tab is treated as
    // disabled just when a real page says so.
    auto* page = CyObjectAs<Cy_Tabpage>(PageAt(index));
    return page ? (page->enable ? 1 : 0) : 1;
}

int Cy_TabComponent::IsAbleExtraButton(int)
{
    // Asks whether some state could show the extra button, whichever tab is meant: the control's
    // own value first, then the five pseudos. PlaceButtons reserves the square on this answer, so
    // a tab that shows the button just while hovered does not change size under the mouse.
    auto* own = static_cast<Cy_Boolean*>(HeldStyleValue(showextrabutton, ShowExtraButton));
    if (own && !own->ChkDefault() && own->GetValue().ToBoolean())
        return 1;
    for (int pseudo : {kPseudoMouseOver, kPseudoSelected, kPseudoFocused, kPseudoNormal, kPseudoDisabled}) {
        Cy_Boolean* value = StyleAt<Cy_Boolean>(*this, showextrabutton, "showextrabutton", pseudo);
        if (value && !value->ChkDefault() && value->GetValue().ToBoolean())
            return 1;
    }
    return 0;
}

int Cy_TabComponent::IsExtraButtonInState(int pseudo)
{
    Cy_Boolean* value = nullptr;
    switch (pseudo) {
    case kPseudoNormal:
    case kPseudoDisabled:
    case kPseudoFocused:
    case kPseudoSelected:
    case kPseudoMouseOver: value = StyleAt<Cy_Boolean>(*this, showextrabutton, "showextrabutton", pseudo); break;
    default: value = static_cast<Cy_Boolean*>(HeldStyleValue(showextrabutton, ShowExtraButton)); break;
    }
    return value && !value->ChkDefault() && value->GetValue().ToBoolean() ? 1 : 0;
}

// Works out the state by the same rules as ButtonPseudo, so that the answer matches the button as
// drawn.
int Cy_TabComponent::IsExtraButton(int index)
{
    int pseudo = kPseudoNormal;
    if (enableStatus == CY_STATUS_DISABLED)
        pseudo = kPseudoDisabled;
    else if (index == tabIndex)
        pseudo = focusStatus == CY_STATUS_FOCUSED ? kPseudoFocused : kPseudoSelected;
    else if (index == hoverIndex && stripMouseStatus == kStripMouseOver)
        pseudo = kPseudoMouseOver;
    if (!IsTabPageEnabled(index))
        pseudo = kPseudoDisabled;
    return IsExtraButtonInState(pseudo);
}

// --- button size -----------------------------------------------------------------------------------

int32_t Cy_TabComponent::GetButtonSize(Cy_Rect& rect, int index, int)
{
    // Sizes are measured in the normal state, so selection, focus and the mouse do not alter them.
    // A background picture's size replaces the text's, except that two repeat values keep the text
    // width. The caller's rect.left and rect.top stay as they are.
    Cy_BackGround* back = StyleAt<Cy_BackGround>(*this, buttonbackground, "buttonbackground", kPseudoNormal);
    Cy_Border* line = StyleAt<Cy_Border>(*this, buttonborder, "buttonborder", kPseudoNormal);
    const Box pad = BoxOf(StyleAt<Cy_Padding>(*this, buttonpadding, "buttonpadding", kPseudoNormal));
    Cy_Enum* mode = StyleAt<Cy_Enum>(*this, buttonbackgroundimagemode, "buttonbackgroundimagemode", kPseudoNormal);
    Cy_Font* textFont = StyleAt<Cy_Font>(*this, font, "font", kPseudoNormal);
    const Cy_XString text = GetTabPageTitle(index);

    bool picture = false, keepTextWidth = false;
    Cy_Rect pictureRect;
    if (back && canvas) {
        void* image = cy_widget_draw::DecodedImage(back->GetImage());
        int w = 0, h = 0;
        if (image && Cy_Painter::GetImageSize(image, &w, &h, 0) >= 0) {
            // In mode 1 the picture holds four cells side by side, so one of 200 by 30 makes a tab
            // of 50 by 30.
            pictureRect = Cy_Rect(0, 0, mode && mode->GetCurValue() == 1 ? w / 4 : w, h);
            picture = true;
            const int repeat = back->GetRepeat() ? back->GetRepeat()->GetCurValue() : -1;
            keepTextWidth = repeat == 16 || repeat == 256;
        }
    }
    int w = 10, h = 10;
    if (!text.IsEmpty()) {
        Cy_Rect extent(0, 0, 10, 10);
        if (canvas && textFont)
            extent = TitleExtent(text, textFont->GetFontInfo());
        // A title of 40 by 14 with padding 6 left and right, 3 above and below, and a line of 1
        // gives 40 + 12 + 2 = 54 by 14 + 6 + 1 = 21. An empty title takes 10 by 10 without padding
        // or line.
        w = int(extent.Width()) + pad.left + pad.right;
        h = int(extent.Height()) + pad.top + pad.bottom;
        if (line) {
            const int width = WidthOf(line);
            w += 2 * width;
            h += width;  // the side toward the pages has no line
        }
    }
    if (!picture) {
        rect.right = rect.left + w;
        rect.bottom = rect.top + h;
    } else if (keepTextWidth) {
        rect.right = rect.left + w;
        rect.bottom = rect.top + int(pictureRect.Height());
    } else {
        rect.right = rect.left + int(pictureRect.Width());
        rect.bottom = rect.top + int(pictureRect.Height());
    }
    return 0;
}

// --- shown rectangles --------------------------------------------------------------------------------

int Cy_TabComponent::ScrollShift(int pseudo)
{
    // With the first shown button at 120 and a near margin of 2 the shift is 118. Button 0 starts
    // at its margin already, so index 0 needs no shift, and -1 means the strip is not scrolled.
    if (firstVisibleIndex <= 0 || !HasButton(firstVisibleIndex))
        return 0;
    const Box m = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", pseudo));
    const Cy_Rect& first = buttonRects[size_t(firstVisibleIndex)];
    return IsHorizontal() ? first.left - m.left : first.top - m.top;
}

int32_t Cy_TabComponent::GetButtonRect(Cy_Rect& rect, int index, int grow)
{
    // An index of 0 or more gives one button as shown; if there is no such button, rect stays
    // untouched. A negative index joins the rectangles of all tabs to what rect holds on entry, so
    // the caller's starting value is part of the result.
    if (index >= 0) {
        if (!HasButton(index))
            return 0;
        rect = buttonRects[size_t(index)];
        const int shift = ScrollShift(kCurrentPseudo);
        if (IsHorizontal()) {
            rect.left -= shift;
            rect.right -= shift;
        } else {
            rect.top -= shift;
            rect.bottom -= shift;
        }
    } else {
        for (int i = 0; i < GetTabPageCount(); ++i) {
            Cy_Rect r;
            (void)GetButtonRect(r, i, 0);
            rect = Cy_Rect(std::min(rect.left, r.left), std::min(rect.top, r.top), std::max(rect.right, r.right),
                           std::max(rect.bottom, r.bottom));
        }
    }
    if (grow) {
        // The selected button covers the page frame's line.
        switch (GetTabPosition()) {
        case kTop: rect.bottom += 2; break;
        case kLeft: rect.right += 2; break;
        case kRight: rect.left -= 2; break;
        case kBottom: rect.top -= 2; break;
        }
    }
    return 0;
}

// --- arranging -----------------------------------------------------------------------------------------

void Cy_TabComponent::ArrangeButtons(int position)
{
    const bool horizontal = position == kTop || position == kBottom;
    const Axes axes{horizontal};
    Cy_Border* pageBorder = GetRealBorderPtr(kPseudoNormal);
    Cy_BorderType* pageType = GetRealBorderTypePtr(kPseudoNormal);
    Cy_Padding* pagePadding = StyleAt<Cy_Padding>(*this, padding, "padding", kPseudoNormal);
    const Box m = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", kPseudoNormal));
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    const int cw = int(client.Width()), ch = int(client.Height());
    int radius = 0;
    if (IsRound(pageType))
        radius = ScalarOf(horizontal ? pageType->GetRadiusX() : pageType->GetRadiusY());

    const int count = GetTabPageCount();
    buttonRects.clear();
    if (count <= 0)
        return;
    buttonRects.assign(size_t(count), Cy_Rect());
    buttonLabelRects.assign(size_t(count), Cy_Rect());
    extraButtonRects.assign(size_t(count), Cy_Rect());
    // What the tabs may fill: the client length less the toolbar and, with a round page frame, its
    // radius along the strip. In a small control this can be zero or negative, which SplitIntoRows
    // checks for.
    const int available = (horizontal ? cw : ch) - radius - GetToolBarSize();

    const int total = PlaceButtons(position, count, cw, ch);
    const int farMargin = horizontal ? m.right : m.bottom;
    // total includes the last tab's far margin, which need not fit: 302 with a margin of 2 fits an
    // available 301, since 300 is less. An exact match counts as too long. The -1 set below marks
    // an unscrolled strip for drawing and hit testing.
    if (total - farMargin < available) {
        lastVisibleIndex = count - 1;
        firstVisibleIndex = -1;
        if (IsTabButtonJustify() && total > 0) {
            int start = 0;
            for (int i = 0; i < count; ++i) {
                Cy_Rect& r = buttonRects[size_t(i)];
                axes.Near(r) = start;
                // Scaling end positions rather than lengths keeps rounding from adding up. With
                // total 200 and available 300 the ends 98 and 198 become 147 and 297, and the last
                // is then set to 299. Starting a button at the previous end absorbs the margins.
                axes.Far(r) = Scaled(axes.Far(r), available, total);
                start = axes.Far(r);
            }
            axes.Far(buttonRects[size_t(count - 1)]) = available - 1;
        }
        for (Cy_Button* button : {spinUpButton.Get(), spinDownButton.Get()})
            if (button)
                ShowByProperty(button, 0);
        spinMode = 0;
    } else if (IsMultiLine()) {
        lastVisibleIndex = count - 1;
        firstVisibleIndex = -1;
        SplitIntoRows(position, count, total, available);
        (void)RollButtonUp();
        if (position != kTop)
            spinMode = 0;
    } else {
        PlaceSpinButtons(position, count, available);
    }
    // Comes after the three cases above because the page area begins where the final button
    // rectangles end.
    PlacePages(position, count, pageBorder, pageType, pagePadding);
}

// Measures the buttons and lays them one after the other along the main
// axis, with their margins, at the strip's edge across it; the end of the
// last one with its far margin.
int Cy_TabComponent::PlaceButtons(int position, int count, int cw, int ch)
{
    const bool horizontal = position == kTop || position == kBottom;
    const Axes axes{horizontal};
    const Box m = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", kPseudoNormal));
    // Sizes; the strip's depth is the deepest button.
    int depth = 0;
    for (int i = 0; i < count; ++i) {
        Cy_Rect s;
        (void)GetButtonSize(s, i, 0);
        // A turned title makes the tab as high as the text is long: 54 by 21 becomes 21 by 54.
        // This precedes the depth, which must be that of the turned button.
        if (!horizontal && IsRotateText())
            s = Cy_Rect(0, 0, s.bottom, s.right);
        buttonRects[size_t(i)] = s;
        depth = std::max(depth, axes.Depth(s));
    }

    // Placement along the main axis, the cross axis at the strip's edge.
    const int nearMargin = horizontal ? m.left : m.top;
    const int farMargin = horizontal ? m.right : m.bottom;
    int at = 0;
    for (int i = 0; i < count; ++i) {
        Cy_Rect& r = buttonRects[size_t(i)];
        const int length = horizontal ? int(r.Width()) : int(r.Height());
        const int ownDepth = axes.Depth(r);
        // Buttons 50 and 60 long with margins of 2 on both sides lie at 2 to 52 and 56 to 116, and
        // the result is 118. Margins between neighbours add up.
        const int nearEdge = at + nearMargin;
        axes.Near(r) = nearEdge;
        axes.Far(r) = nearEdge + length;
        // The edge at the control's rim is fixed and the other follows from the depth, so tabs
        // grow toward the pages. Side tabs keep their own depth for now, because the extra button
        // may still widen them.
        switch (position) {
        case kTop: r.top = m.top, r.bottom = m.top + depth; break;
        case kBottom: r.bottom = ch - m.bottom, r.top = r.bottom - depth; break;
        case kLeft: r.left = m.left, r.right = m.left + ownDepth; break;
        case kRight: r.right = cw - m.right, r.left = r.right - ownDepth; break;
        }
        // Makes room for the extra button's square. A horizontal or turned tab gets longer, so
        // this has to precede the step to the next position; an unturned side tab gets deeper by
        // its own height, and the pass after the loop evens the depths out.
        if (IsAbleExtraButton(i)) {
            if (horizontal)
                r.right += depth;
            else if (IsRotateText())
                r.bottom += int(r.Width());
            else if (position == kLeft)
                r.right += int(r.Height());
            else
                r.left -= int(r.Height());
        }
        at = axes.Far(r) + farMargin;
    }
    if (!horizontal) {
        // Side strips are as deep as their deepest button.
        int widest = 0;
        for (const Cy_Rect& r : buttonRects)
            widest = std::max<int>(widest, int(r.Width()));
        for (Cy_Rect& r : buttonRects) {
            if (position == kLeft)
                r.right = r.left + widest;
            else
                r.left = r.right - widest;
        }
    }

    return at;
}

// Rows of a multi-line strip: each row is scaled to fill [0, available - 1]
// along the main axis; rows follow each other across it, away from the
// pages' edge (RollButtonUp puts the selected one next to the pages).
void Cy_TabComponent::SplitIntoRows(int position, int count, int total, int available)
{
    const Axes axes{position == kTop || position == kBottom};
    if (available <= 0)
        return;  // nothing to scale into: the buttons stay in one line
    // One row more than the whole multiples: total 500 in 200 gives 3 rows, whose ends are aimed
    // at 166, 332 and 498 on the unsplit line.
    const int rows = total / available + 1;
    const bool towardNear = position == kBottom || position == kRight;
    int s = 0;
    for (int k = 1; k <= rows && s < count; ++k) {
        const int target = (total / rows) * k;
        // Finds the button that crosses the target and leaves it to the next row if its larger
        // part lies beyond. At target 166 a button from 140 to 210 has 26 before and 44 after, so
        // it moves on. Buttons from s onward still hold their unsplit positions, which this
        // comparison needs.
        int j = s;
        while (j < count - 1 && axes.Far(buttonRects[size_t(j)]) <= target)
            ++j;
        int e = j;
        const Cy_Rect& stop = buttonRects[size_t(j)];
        if (j != count - 1 && target - axes.Near(stop) < axes.Far(stop) - target)
            e = j - 1;
        // A row always takes at least one button, and the last row takes
        // all that are left.
        if (e < s)
            e = s;
        if (k == rows)
            e = count - 1;
        // Must be taken before the loop overwrites the ends. It includes the margins between the
        // buttons, which the scaled lengths leave out, so the last button is stretched afterwards
        // to close the row.
        const int rowLength = axes.Far(buttonRects[size_t(e)]) - axes.Near(buttonRects[size_t(s)]);
        int x = 0;
        for (int t = s; t <= e; ++t) {
            Cy_Rect& r = buttonRects[size_t(t)];
            const int length = axes.Length(r);
            axes.Near(r) = x;
            axes.Far(r) = rowLength > 0 ? Scaled(length, available, rowLength) + x : x + length;
            x = axes.Far(r);
        }
        axes.Far(buttonRects[size_t(e)]) = available - 1;
        // The row's cross edge away from the pages, and the next row's
        // start.
        int edge = towardNear ? INT_MAX : INT_MIN;
        for (int t = s; t <= e; ++t) {
            const Cy_Rect& r = buttonRects[size_t(t)];
            edge = towardNear ? std::min(edge, axes.horizontal ? r.top : r.left)
                              : std::max(edge, axes.horizontal ? r.bottom : r.right);
        }
        // Levels the row to the edge that faces the pages, then moves the tabs still to come past
        // it, so rows stack from the control's rim toward the pages. Three rows 24 deep at a top
        // margin of 2 end up at 2 to 26, 26 to 50 and 50 to 74.
        for (int t = s; t <= e; ++t) {
            Cy_Rect& r = buttonRects[size_t(t)];
            if (towardNear)
                axes.CrossNear(r) = edge;
            else
                axes.CrossFar(r) = edge;
        }
        for (int t = e + 1; t < count; ++t) {
            Cy_Rect& r = buttonRects[size_t(t)];
            const int depth = axes.Depth(r);
            if (towardNear) {
                axes.CrossFar(r) = edge;
                axes.CrossNear(r) = edge - depth;
            } else {
                axes.CrossNear(r) = edge;
                axes.CrossFar(r) = edge + depth;
            }
        }
        s = e + 1;
    }
}

void Cy_TabComponent::PlaceSpinButtons(int position, int count, int available)
{
    const bool horizontal = position == kTop || position == kBottom;
    const Axes axes{horizontal};
    const Box m = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", kPseudoNormal));
    Cy_Size spin;
    GetSpinSize(spin);
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    const int s = horizontal ? spin.cx : spin.cy;
    // The length left for tabs beside the two spin buttons, their 2 pixel gap and the toolbar. A
    // control 300 wide without a toolbar leaves 300 - 28 - 2 = 270.
    const int limit = int(horizontal ? client.Width() : client.Height()) - 2 * s - GetToolBarSize() - 2;
    const int marginStart = horizontal ? m.left : m.top;
    firstVisibleIndex = 0;
    // Takes the first start from which the selected tab's end fits, so as many tabs before it as
    // possible stay shown. With limit 200, margin 2 and an end at 350, a start at 100 needs 252
    // and fails, while one at 160 needs 192 and wins. If none fits, index 0 stays.
    if (HasButton(tabIndex)) {
        const int end = axes.Far(buttonRects[size_t(tabIndex)]);
        for (int i = 0; i <= tabIndex; ++i)
            if (end - axes.Near(buttonRects[size_t(i)]) + marginStart < limit) {
                firstVisibleIndex = i;
                break;
            }
    }
    const Cy_Rect f = buttonRects[size_t(firstVisibleIndex)];
    const int a = available;
    Cy_Rect up, down;
    // The pair ends at the available length with 2 pixels between: for 300, up spans 270 to 284
    // and down 286 to 300. Across the strip they sit 2 pixels inside the tab edge that faces the
    // pages.
    switch (position) {
    case kTop:
        up = Cy_Rect(a - 2 * spin.cx - 2, f.bottom - spin.cy - 2, a - spin.cx - 2, f.bottom - 2);
        down = Cy_Rect(a - spin.cx, f.bottom - spin.cy - 2, a, f.bottom - 2);
        break;
    case kBottom:
        up = Cy_Rect(a - 2 * spin.cx - 2, f.top + 2, a - spin.cx - 2, f.top + spin.cy + 2);
        down = Cy_Rect(a - spin.cx, f.top + 2, a, f.top + spin.cy + 2);
        break;
    case kLeft:
        up = Cy_Rect(f.right - spin.cx - 2, a - 2 * spin.cy - 2, f.right - 2, a - spin.cy - 2);
        down = Cy_Rect(f.right - spin.cx - 2, a - spin.cy, f.right - 2, a);
        break;
    default:
        up = Cy_Rect(f.left + 2, a - 2 * spin.cy - 2, f.left + spin.cx + 2, a - spin.cy - 2);
        down = Cy_Rect(f.left + 2, a - spin.cy, f.left + spin.cx + 2, a);
        break;
    }
    if (spinUpButton) {
        (void)spinUpButton->MovePosition(up);
        ShowByProperty(spinUpButton.Get(), 1);
        (void)SetSpinUpEnable(firstVisibleIndex != 0);
    }
    // Down is also off when the selected tab is the last one, since the start index was chosen
    // above to bring that tab into view.
    if (spinDownButton) {
        (void)spinDownButton->MovePosition(down);
        ShowByProperty(spinDownButton.Get(), 1);
        (void)SetSpinDownEnable(firstVisibleIndex != count - 1 && tabIndex != count - 1);
    }
    spinMode = 1;
}

void Cy_TabComponent::PlacePages(int position, int count, Cy_Border* pageBorder, Cy_BorderType* pageType,
                                 Cy_Padding* pagePadding)
{
    Cy_Rect client;
    GetClientCoord(client, CY_COORD_CLIENT);
    const int cw = int(client.Width()), ch = int(client.Height());
    const Sides sides = SidesOf(pageBorder);
    // The frame line on the strip's side; a round frame uses the whole
    // border there.
    auto stripLine = [&](const Cy_LineType* side) {
        if (!pageBorder)
            return 0;
        return IsRound(pageType) ? WidthOf(pageBorder) : WidthOf(side);
    };
    Cy_Rect pages;
    int side = 0;
    // Each case scans the rectangles for the edge nearest the pages, so that a strip of several
    // rows is cleared as a whole, and then steps over the frame line. side names that edge, so
    // that GetTabpageClientRectBorder does not take its line off a second time.
    switch (position) {
    case kTop: {
        int e = 0;
        for (const Cy_Rect& r : buttonRects)
            e = std::max<int>(e, r.bottom);
        pages = Cy_Rect(0, e + stripLine(sides.top), cw, ch);
        side = 0;
        break;
    }
    case kBottom: {
        int e = ch;
        for (const Cy_Rect& r : buttonRects)
            e = std::min<int>(e, r.top);
        pages = Cy_Rect(0, 0, cw, e - stripLine(sides.bottom));
        side = 3;
        break;
    }
    case kLeft: {
        int e = 0;
        for (const Cy_Rect& r : buttonRects)
            e = std::max<int>(e, r.right);
        pages = Cy_Rect(e + stripLine(sides.left), 0, cw, ch);
        side = 1;
        break;
    }
    default: {
        int e = cw;
        for (const Cy_Rect& r : buttonRects)
            e = std::min<int>(e, r.left);
        pages = Cy_Rect(0, 0, e - stripLine(sides.right), ch);
        side = 2;
        break;
    }
    }
    // A strip deeper than the control would turn the rectangle inside out. With ch 40 and a strip
    // ending at 60, top and bottom become 40 and 60.
    pages = Cy_Rect(std::min(pages.left, pages.right), std::min(pages.top, pages.bottom),
                    std::max(pages.left, pages.right), std::max(pages.top, pages.bottom));
    (void)GetTabpageClientRectBorder(pages, pageBorder, pageType, pagePadding, side);
    // The pages share one rectangle, whichever tab is selected; a child that is not a form is
    // passed over.
    for (int i = 0; i < count; ++i)
        if (auto* page = CyObjectAs<Cy_FormBase>(GetChild(i)))
            (void)page->MovePosition(pages);
}

int32_t Cy_TabComponent::GetTabpageClientRectBorder(Cy_Rect& rect, Cy_Border* pageBorder, Cy_BorderType*,
                                                    Cy_Padding* pagePadding, int side)
{
    // Without a border neither lines nor padding come off, and the rectangle stays as passed.
    if (!pageBorder)
        return -1;
    const Sides sides = SidesOf(pageBorder);
    // side is 0 for top, 1 for left, 2 for right and 3 for bottom. With lines of 1, padding of 4
    // and side 0, an area 0, 25, 300, 200 becomes 5, 29, 295, 195.
    if (side != 1)
        rect.left += WidthOf(sides.left);
    if (side != 0)
        rect.top += WidthOf(sides.top);
    if (side != 2)
        rect.right -= WidthOf(sides.right);
    if (side != 3)
        rect.bottom -= WidthOf(sides.bottom);
    const Box pad = BoxOf(pagePadding);
    rect = Cy_Rect(rect.left + pad.left, rect.top + pad.top, rect.right - pad.right, rect.bottom - pad.bottom);
    return 0;
}

// --- extra buttons ----------------------------------------------------------------------------------------

Cy_Rect Cy_TabComponent::GeRectExtraButtonArea(const Cy_Rect& r)
{
    Box e;
    if (extraButton) {
        Cy_Margin* margin = StyleAt<Cy_Margin>(*extraButton, extraButton->margin, "margin", kCurrentPseudo);
        if (margin && !margin->ChkDefault())
            e = BoxOf(margin);
    }
    // The square's side is the tab's size across its text. It lies at the top of a turned left
    // tab, at the bottom of a turned right one and at the right end otherwise; the title drawing
    // frees the same ends. An area 0, 0, 80, 22 with margins of 3 gives 61, 3, 77, 19.
    const int width = int(r.Width()), height = int(r.Height());
    const int position = GetTabPosition();
    if (IsRotateText() && position == kLeft)
        return Cy_Rect(r.left + e.left, r.top + e.top, r.right - e.right, r.top + width - e.bottom);
    if (IsRotateText() && position == kRight)
        return Cy_Rect(r.left + e.left, r.bottom - width + e.top, r.right - e.right, r.bottom - e.bottom);
    return Cy_Rect(r.right - height + e.left, r.top + e.top, r.right - e.right, r.bottom - e.bottom);
}

int Cy_TabComponent::IsInExtraButtonArea(const Cy_Rect& rect, const Cy_Point& point)
{
    return GeRectExtraButtonArea(rect).Contains(point.x, point.y) ? 1 : 0;
}

int Cy_TabComponent::UpdateExtraButtonHot(const Cy_Point& point, int state)
{
    // The result is 1 when the stored index or state changed, so moving the mouse inside one
    // button does not report again. point needs no UndoScroll, because the rectangles were stored
    // as drawn. Over a disabled page's button the former hot entry stays as it was.
    int hit = -1;
    const int count = std::min<int>(GetTabPageCount(), int(extraButtonRects.size()));
    for (int i = 0; i < count; ++i)
        if (extraButtonRects[size_t(i)].Contains(point.x, point.y))
            hit = i;
    if (hit >= 0 && !IsTabPageEnabled(hit))
        return 0;
    if (hit < 0) {
        if (extraHotIndex == -1 && extraHotState == 0)
            return 0;
        extraHotIndex = -1;
        extraHotState = 0;
        return 1;
    }
    if (hit == extraHotIndex && state == extraHotState)
        return 0;
    extraHotIndex = hit;
    extraHotState = state;
    return 1;
}

// --- hit testing ---------------------------------------------------------------------------------------------

Cy_Point Cy_TabComponent::UndoScroll(const Cy_Point& client)
{
    // The inverse of the shift used for drawing: with the first shown button at 120 and a margin
    // of 2, a click at 62 becomes 180, where buttonRects keeps that tab.
    if (firstVisibleIndex == -1 || !HasButton(firstVisibleIndex))
        return client;
    const Box m = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", kPseudoNormal));
    const Cy_Rect& first = buttonRects[size_t(firstVisibleIndex)];
    if (IsHorizontal())
        return Cy_Point(client.x + first.left - m.left, client.y);
    return Cy_Point(client.x, client.y + first.top - m.top);
}

int Cy_TabComponent::GetTabIndex(const Cy_Point& point, int mode)
{
    if (mode != 0 && mode != 1)
        return -1;
    // Mode 0 takes a window point and converts it; mode 1 takes one that is already in the
    // control's coordinates.
    const Cy_Point client = mode == 0 ? Window2Component(point) : point;
    const int count = GetTabPageCount();
    if (count < 1 || buttonRects.size() < size_t(count))
        return -1;
    Cy_Rect area;
    GetClientCoord(area, CY_COORD_CLIENT);
    Cy_Size spin;
    GetSpinSize(spin);
    int limW = int(area.Width()) - GetToolBarSize(), limH = int(area.Height()) - GetToolBarSize();
    if (!IsTabButtonJustify() && !IsMultiLine() && IsSpinButtonVisible()) {
        limW -= 2 * spin.cx + 2;
        limH -= 2 * spin.cy + 2;
    }
    const Cy_Point q = UndoScroll(client);
    int hit = -1;
    for (int i = 0; i < count && hit < 0; ++i)
        if (buttonRects[size_t(i)].Contains(q.x, q.y))
            hit = i;
    if (hit < 0 || IsMultiLine())
        return hit;
    const bool horizontal = IsHorizontal();
    const Cy_Rect& r = buttonRects[size_t(hit)];
    const int far = horizontal ? r.right : r.bottom;
    if (firstVisibleIndex == -1 || !HasButton(firstVisibleIndex))
        return far > (horizontal ? area.Width() : area.Height()) ? -1 : hit;
    const Cy_Rect& first = buttonRects[size_t(firstVisibleIndex)];
    // A tab has to fit whole, so one cut off at the end gives -1 even on the part that is seen.
    // With the first shown tab at 120 and a limit of 200, a tab ending at 330 needs 210 and is
    // refused.
    const int shown = far - (horizontal ? first.left : first.top);
    return shown > (horizontal ? limW : limH) ? -1 : hit;
}

int Cy_TabComponent::GetTabIndexFromPoint(const Cy_Point& point, Cy_WinMsgEventInfo*)
{
    const Cy_Point client = Window2Component(point);
    const int count = GetTabPageCount();
    if (count < 1 || buttonRects.size() < size_t(count))
        return -1;
    const Cy_Point q = UndoScroll(client);
    int hit = -1;
    // The selected tab is tried first and wins where rectangles overlap, but a point on it then
    // gives -1, as over no tab. GetTabIndex, in contrast, returns the selected index.
    if (HasButton(tabIndex) && buttonRects[size_t(tabIndex)].Contains(q.x, q.y))
        hit = tabIndex;
    for (int i = 0; i < count && hit < 0; ++i)
        if (buttonRects[size_t(i)].Contains(q.x, q.y))
            hit = i;
    if (hit < 0 || hit == tabIndex)
        return -1;
    if (IsMultiLine())
        return hit;
    Cy_Rect area;
    GetClientCoord(area, CY_COORD_CLIENT);
    const bool horizontal = IsHorizontal();
    const Cy_Rect& r = buttonRects[size_t(hit)];
    const int far = horizontal ? r.right : r.bottom;
    if (firstVisibleIndex == -1 || !HasButton(firstVisibleIndex))
        return far > (horizontal ? area.Width() : area.Height()) ? -1 : hit;
    Cy_Size spin;
    GetSpinSize(spin);
    int lim = int(horizontal ? area.Width() : area.Height()) - GetToolBarSize();
    // PlaceSpinButtons sets spinMode to 1 and the fitting case of ArrangeButtons sets it back to
    // 0, so the limit follows the last layout.
    if (!IsTabButtonJustify() && !IsMultiLine() && spinMode == 1)
        lim -= 2 * (horizontal ? spin.cx : spin.cy) + 2;
    const Cy_Rect& first = buttonRects[size_t(firstVisibleIndex)];
    return far - (horizontal ? first.left : first.top) > lim ? -1 : hit;
}

// --- scrolling ---------------------------------------------------------------------------------------------------

void Cy_TabComponent::CalcScrollIndex(int target)
{
    // Both indices are dropped first, so a strip in rows, or a target that fits from no start,
    // ends with -1. CalcLastVisibleIndex has to run afterwards to fill the last index, since it
    // builds on firstVisibleIndex.
    firstVisibleIndex = -1;
    lastVisibleIndex = -1;
    const int count = GetTabPageCount();
    if (count <= 0 || IsMultiLine() || buttonRects.size() < size_t(count))
        return;
    const bool horizontal = IsHorizontal();
    const Axes axes{horizontal};
    Cy_Rect area;
    GetClientCoord(area, CY_COORD_CLIENT);
    Cy_Size spin;
    GetSpinSize(spin);
    const int limit = horizontal ? int(area.Width()) - 2 * spin.cx - GetToolBarSize() - 2
                                 : int(area.Height()) - 2 * spin.cy - GetToolBarSize() - 2;
    const Box m = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", kPseudoNormal));
    const int marginStart = horizontal ? m.left : m.top;
    const bool spinShown = IsSpinButtonVisible();
    // Keeps the first start from which target is reached before the limit. Take tabs at 2 to 102
    // and 104 to 202, margin 2 and limit 200 with spin buttons shown: target 1 needs 202 from
    // start 0 and breaks off, but 100 from start 1, which is taken.
    for (int s = 0; s < count && firstVisibleIndex == -1; ++s) {
        for (int j = s; j < count; ++j) {
            const bool over =
                axes.Far(buttonRects[size_t(j)]) - axes.Near(buttonRects[size_t(s)]) + marginStart > limit;
            // A top or bottom strip without shown spin buttons ignores the
            // overflow; a side strip never does.
            if (over && (!horizontal || spinShown))
                break;
            if (j == target) {
                firstVisibleIndex = s;
                break;
            }
        }
    }
}

void Cy_TabComponent::CalcLastVisibleIndex()
{
    lastVisibleIndex = -1;
    const int count = GetTabPageCount();
    if (count <= 0 || IsMultiLine() || !HasButton(firstVisibleIndex) || buttonRects.size() < size_t(count))
        return;
    const bool horizontal = IsHorizontal();
    const Axes axes{horizontal};
    Cy_Rect area;
    GetClientCoord(area, CY_COORD_CLIENT);
    Cy_Size spin;
    GetSpinSize(spin);
    const int limit = horizontal ? int(area.Width()) - 2 * spin.cx - GetToolBarSize() - 2
                                 : int(area.Height()) - 2 * spin.cy - GetToolBarSize() - 2;
    const Box m = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", kPseudoNormal));
    const int marginStart = horizontal ? m.left : m.top;
    const int start = axes.Near(buttonRects[size_t(firstVisibleIndex)]);
    // Counts the tabs that fit whole, measured from the first shown one; if even that is too long,
    // lastVisibleIndex stays -1. A tab cut at the end is left out, so IsSpinDownEnable still
    // allows scrolling on to it.
    for (int i = firstVisibleIndex; i < count; ++i) {
        if (axes.Far(buttonRects[size_t(i)]) - start + marginStart > limit)
            break;
        lastVisibleIndex = i;
    }
}

int32_t Cy_TabComponent::SetScrollIndex(int index)
{
    if (index < 0 || index >= GetTabPageCount())
        return -1;
    // lastVisibleIndex is not recalculated here: the down button's state rests on its stored
    // value, the up button's on the new index.
    firstVisibleIndex = index;
    if (spinUpButton && spinDownButton) {
        (void)SetSpinUpEnable(IsSpinUpEnable());
        (void)SetSpinDownEnable(IsSpinDownEnable());
    }
    return 0;
}

int Cy_TabComponent::IsButtonLayoutChanged()
{
    // The stored margins and height are updated as they are compared, so asking again does not
    // report the same change twice. A margin change returns before the heights are measured, and a
    // height change made at the same time is left for the following call. Swapping left and right
    // margins does not count, as the pairs are ordered.
    const Box m = BoxOf(StyleAt<Cy_Margin>(*this, buttonmargin, "buttonmargin", kCurrentPseudo));
    const int32_t normal[4] = {std::min(m.left, m.right), std::min(m.top, m.bottom), std::max(m.left, m.right),
                               std::max(m.top, m.bottom)};
    if (!std::equal(std::begin(normal), std::end(normal), std::begin(lastButtonMargin))) {
        std::copy(std::begin(normal), std::end(normal), std::begin(lastButtonMargin));
        return 1;
    }
    int tallest = 0;
    for (int i = 0; i < GetTabPageCount(); ++i) {
        Cy_Rect s;
        (void)GetButtonSize(s, i, 0);
        tallest = std::max<int>(tallest, int(s.Height()));
    }
    if (tallest == lastMaxButtonHeight)
        return 0;
    lastMaxButtonHeight = tallest;
    return 1;
}

int Cy_TabComponent::SetButtonState(const Cy_Point& point, int state)
{
    // The rectangles are those of the strip before its scroll.
    const Cy_Point q = UndoScroll(point);
    int hit = -1;
    const int count = std::min<int>(GetTabPageCount(), int(buttonRects.size()));
    for (int i = 0; i < count; ++i)
        if (buttonRects[size_t(i)].Contains(q.x, q.y))
            hit = i;
    if (hit >= 0 && !IsTabPageEnabled(hit))
        return 0;
    // Off the tabs the index is -1 and the state 0, whatever state was passed. The loop above runs
    // to its end, so of overlapping tabs the last one counts. Over a disabled tab the former mark
    // stays and the result is 0.
    const int look = hit >= 0 ? state : 0;
    if (hit == markedButtonIndex && look == markedButtonState)
        return 0;
    markedButtonIndex = hit;
    markedButtonState = look;
    return 1;
}
