// The measurement marks drawn beside a rectangle being drawn or resized
// (dimension lines with the width and height, the corner coordinates, in
// pixels or as percentages of the parent), the mouse position and form
// size in the status bar, scrolling the design window, and the default
// size of a component inserted with a single click.
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "platform/window/WinScroll.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The marks' digits are 5 pixels a character.
constexpr int kCharWidth = 5;
// Inherited classes asked in turn for a default size, at most.
constexpr int kMaxInheritDepth = 16;

// The count is in characters of the stored text, which the callers multiply by kCharWidth to get
// pixels. A null string counts as 0, so it never reaches strlen.
int Length(const Cy_XString& text) { return text.GetString() ? int(std::strlen(text.GetString())) : 0; }

Cy_XString Format(const char* format, int a, int b)
{
    // Two ints of up to 11 characters each plus the punctuation of "(%d, %d)" come to 26
    // characters, so the text fits with its terminator.
    char text[48];
    std::snprintf(text, sizeof text, format, a, b);
    return Cy_XString(text);
}

Cy_XString Number(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return Cy_XString(text);
}

}  // namespace

// The corner comes by value in window coordinates and is converted to base coordinates here, so
// the caller's point stays as it is. The x and y names choose which sides the percentages are read
// for and play no part in the pixel form.
Cy_XString CQDPIDFormBase::CornerText(Cy_Point corner, int percentFlag, const Cy_Rect& rect, const Cy_Rect& parent,
                                      const char* x, const char* y)
{
    if (percentFlag) {
        ConvertToBasePoint(corner, 1, 1);
        const Cy_Rect placed(corner.x, corner.y, corner.x + rect.right - rect.left,
                             corner.y + rect.bottom - rect.top);
        const Cy_XString a = CTiPositionUtil::GetPercentValue(parent, placed, x);
        const Cy_XString b = CTiPositionUtil::GetPercentValue(parent, placed, y);
        char text[128];
        // A null string is replaced by empty text, because passing null for %s is undefined.
        std::snprintf(text, sizeof text, "(%s, %s)", a.GetString() ? a.GetString() : "",
                      b.GetString() ? b.GetString() : "");
        return Cy_XString(text);
    }
    // While a sub form is edited, its start is subtracted first, when both points are still in
    // window coordinates; the conversion to base coordinates comes after.
    if (IsSubEdit())
        if (Cy_RulerLayout* ruler = GetRulerLayoutPtr()) {
            corner.x -= ruler->GetSubStartPos().x;
            corner.y -= ruler->GetSubStartPos().y;
        }
    ConvertToBasePoint(corner, 1, 1);
    return Format("(%d, %d)", corner.x, corner.y);
}

// formFlag chooses the side: a component's marks go above and to the left, the form's below and to
// the right. The rectangle is a copy, so the step shift and the reordering of its edges don't
// reach the caller. The parent is read just for percentages.
void CQDPIDFormBase::DrawMeasure(Cy_Painter& painter, Cy_Rect rect, int formFlag, int percentFlag,
                                 const Cy_Rect& parent)
{
    // Both sides must be zero to skip the drawing; a band 40 wide and 0 high still gets its
    // labels.
    if (rect.right == rect.left && rect.bottom == rect.top)
        return;
    const double zoom = GetZoomFactor();
    if (formFlag)
        if (Cy_StepLayout* steps = GetStepLayoutPtr()) {
            // A current step past the last one is put back to 0 in the step layout itself, not
            // just for this drawing. The shift is in window pixels: a step width of 400, step 1
            // and zoom 0.5 move the marks 200 to the right.
            if (steps->GetCurrentStep() >= steps->GetStepCount())
                steps->SetCurrentStep(0);
            const int shift = int(steps->GetStepWidth() * steps->GetCurrentStep() * zoom);
            rect.left += shift;
            rect.right += shift;
        }
    const double saved = painter.BeginOpacity(100);
    // This must come before the edges are copied, since a drag up or to the left can leave them
    // reversed, and a negative W or H would fail every size test below.
    MakeRightWayRect(rect);
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    const int W = R - L, H = B - T;
    const Cy_Pen& pen = m_penMeasure;
    if (!formFlag) {
        if (W > 10) {
            painter.DrawLine(pen, R, T - 5, R, T - 11);
            painter.DrawLine(pen, L, T - 5, L, T - 11);
        }
        // The line is drawn as two halves with a 30 pixel gap for the number: with L 0 and W 100
        // they run from 100 to 65 and from 0 to 35. At 30 or less the halves would have no length
        // or run backwards, so they are left out.
        if (W > 30) {
            painter.DrawLine(pen, R, T - 8, R - W / 2 + 15, T - 8);
            painter.DrawLine(pen, L, T - 8, L + W / 2 - 15, T - 8);
        }
        if (H > 10) {
            painter.DrawLine(pen, L - 5, B, L - 11, B);
            painter.DrawLine(pen, L - 5, T, L - 11, T);
        }
        if (H > 30) {
            painter.DrawLine(pen, L - 8, B, L - 8, B - H / 2 + 15);
            painter.DrawLine(pen, L - 8, T, L - 8, T + H / 2 - 15);
        }
    } else {
        if (W > 10) {
            painter.DrawLine(pen, R, B + 5, R, B + 11);
            painter.DrawLine(pen, L, B + 5, L, B + 11);
        }
        if (W > 30) {
            painter.DrawLine(pen, R, B + 8, R - W / 2 + 15, B + 8);
            painter.DrawLine(pen, L, B + 8, L + W / 2 - 15, B + 8);
        }
        if (H > 10) {
            painter.DrawLine(pen, R + 5, B, R + 11, B);
            painter.DrawLine(pen, R + 5, T, R + 11, T);
        }
        if (H > 30) {
            painter.DrawLine(pen, R + 8, B, R + 8, B - H / 2 + 15);
            painter.DrawLine(pen, R + 8, T, R + 8, T + H / 2 - 15);
        }
    }
    // The pixel number is divided by the zoom to give the design size, so 150 window pixels at
    // zoom 1.5 read 100. The fraction is cut off.
    const Cy_XString width =
        percentFlag ? CTiPositionUtil::GetPercentValue(parent, rect, "width") : Number(int(W / zoom));
    // Half the text's width is taken from the middle: "100" is 15 pixels wide, so with L 0 and W
    // 100 it starts at 50 - 7 = 43.
    Cy_Point at(L + W / 2 - kCharWidth * Length(width) / 2, formFlag ? B + 5 : T - 12);
    (void)DrawTextW(painter, at, width, 0, 5, 7, nullptr);
    const Cy_XString height =
        percentFlag ? CTiPositionUtil::GetPercentValue(parent, rect, "height") : Number(int(H / zoom));
    // The rotated form takes its point as (y, x).
    at = Cy_Point(T + H / 2 - kCharWidth * Length(height) / 2, formFlag ? R + 5 : L - 12);
    (void)DrawTextW(painter, at, height, 1, 5, 7, nullptr);
    // The form is sized by its right and bottom handles alone, so its top left corner stays put
    // and gets no label.
    if (!formFlag) {
        const Cy_XString topLeft = CornerText(Cy_Point(L, T), percentFlag, rect, parent, "left", "top");
        // The label is set back by its own width so that it ends 5 pixels before the left edge,
        // whatever its number of digits.
        at = Cy_Point(L - kCharWidth * Length(topLeft) - 5, T - 12);
        (void)DrawTextW(painter, at, topLeft, 0, 5, 7, nullptr);
    }
    const Cy_XString bottomRight = CornerText(Cy_Point(R, B), percentFlag, rect, parent, "right", "bottom");
    at = formFlag ? Cy_Point(R + 10, B + 5) : Cy_Point(R + 5, B);
    (void)DrawTextW(painter, at, bottomRight, 0, 5, 7, nullptr);
    painter.EndOpacity(saved);
}

// The form's rectangle as the drag of its size tracker leaves it.
Cy_Rect CQDPIDFormBase::ResizingFormRect()
{
    Cy_Rect rect = GetRectRoot(this, CYGETRECT_ROOT, CYGETSTEPRECT_NONE);
    ConvertToBaseRect(rect, 0, 1);
    return ResizedRect(rect, 0);
}

// Handles other than these three give no marks and no size in the status bar.
static bool IsFormSizeHandle(int node)
{
    return node == CYTRCKNODE_RIGHTBOTTOM || node == CYTRCKNODE_RIGHT || node == CYTRCKNODE_BOTTOM;
}

// The base class draws first, so the marks lie over its tracker. A band or an insertion needs no
// pressed tracker; a resize does.
long CQDPIDFormBase::OnDrawMouseTracker(Cy_Painter& painter)
{
    (void)CQdLayoutObject::OnDrawMouseTracker(painter);
    const int state = m_nMouseTrackerMode;
    if ((state == CYMOUSETRACKER_BAND || state == CYMOUSETRACKER_INSERT) && (m_nInputMode == 0 || m_nInputMode == 1)) {
        const Cy_Rect none;
        // The empty parent is never read, because the percent flag is 0.
        DrawMeasure(painter, BandInWindow(), 0, 0, none);
        return 0;
    }
    if (state != CYMOUSETRACKER_RESIZE || !m_pPressedTracker)
        return 0;
    if (m_pPressedTracker->GetTrackerType() == CYTRCK_FORM) {
        if (!IsFormSizeHandle(m_nPressedNode))
            return 0;
        const Cy_Rect rect = ResizingFormRect();
        DrawMeasure(painter, rect, 1, 0, rect);
        char text[48];
        std::snprintf(text, sizeof text, "%dx%d", rect.right - rect.left, rect.bottom - rect.top);
        m_sites.frame.SetStatusText(4, text);
        return 0;
    }
    Cy_Component* component = Ti_object_safe_cast(m_pPressedTracker->GetComponent());
    // Marks are drawn for a single component; with more than one tracker there is no one rectangle
    // to measure.
    if (GetTrackerCount() > 1 || !component)
        return 0;
    const std::vector<Cy_Rect> ghosts = GhostRects();
    if (ghosts.empty())
        return 0;
    // The component's own ghost stands in as the parent when it has no parent form.
    Cy_Rect parent = ghosts.front();
    if (Cy_Component* form = Ti_object_safe_cast(component->GetParentForm()))
        parent = form->GetCanvasRect();
    Cy_RulerLayout* ruler = GetRulerLayoutPtr();
    DrawMeasure(painter, ghosts.front(), 0, ruler && ruler->GetRulerStyle() == CYPIDMEASURE_PERCENT ? 1 : 0, parent);
    return 0;
}

// Grows the rectangle by the room the corner labels take, using the same text pattern and
// character width as the drawing. With left 100 and the label "(100, 50)", 9 characters, the edge
// moves to 100 - 45 - 5 = 50. A rectangle with no size adds just the final margin.
void CQDPIDFormBase::GetMeasureInvalidateRect(Cy_Rect& rect, int left, int top, int right, int bottom)
{
    if (left != right || top != bottom) {
        Cy_Rect base(left, top, right, bottom);
        ConvertToBaseRect(base, 1, 1);
        const int p = Length(Format("(%d, %d)", base.left, base.top));
        const int q = Length(Format("(%d, %d)", base.right, base.bottom));
        rect.left = std::min(rect.left, std::min(left, right) - kCharWidth * p - 5);
        rect.top = std::min(rect.top, std::min(top, bottom) - 12);
        rect.right = std::max(rect.right, std::max(left, right) + kCharWidth * q + 5);
        rect.bottom = std::max(rect.bottom, std::max(top, bottom) + 12);
    }
    rect.Inflate(5, 5);
    MakeRightWayRect(rect);
}

// The mode and input mode tests match those of OnDrawMouseTracker and must change together with
// them, or marks would be drawn outside the repainted area. In other modes the base class's
// rectangle is left as it is.
void CQDPIDFormBase::GetInvalidateRect_MouseTracker(Cy_Rect& out)
{
    CQdLayoutObject::GetInvalidateRect_MouseTracker(out);
    const int state = m_nMouseTrackerMode;
    if (state == CYMOUSETRACKER_BAND || state == CYMOUSETRACKER_INSERT) {
        if (m_nInputMode != 0 && m_nInputMode != 1)
            return;
        const Cy_Rect band = BandInWindow();
        GetMeasureInvalidateRect(out, band.left, band.top, band.right, band.bottom);
    } else if (state == CYMOUSETRACKER_RESIZE) {
        if (m_pPressedTracker && m_pPressedTracker->GetTrackerType() == CYTRCK_FORM) {
            const Cy_Rect rect = ResizingFormRect();
            GetMeasureInvalidateRect(out, rect.left, rect.top, rect.right, rect.bottom);
        }
    } else {
        return;
    }
    out.Inflate(5, 5);
    MakeRightWayRect(out);
}

void CQDPIDFormBase::OnMouseMove(Cy_Point point)
{
    Cy_Point start;
    if (Cy_RulerLayout* ruler = GetRulerLayoutPtr())
        start = ruler->GetSubStartPos();
    const double zoom = GetZoomFactor();
    char text[48];
    // With the point at 250, the start at 50 and zoom 2, the status bar shows 100.
    std::snprintf(text, sizeof text, "%d,%d", int((point.x - start.x) / zoom), int((point.y - start.y) / zoom));
    m_sites.frame.SetStatusText(2, text);
}

void CQDPIDFormBase::OnScroll(int bar, unsigned int code, unsigned int position)
{
    HWND window = GetWindowHandle();
    SCROLLINFO info{};
    // GetScrollInfo fails unless the structure's size is set first.
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!window || !::GetScrollInfo(window, bar, &info))
        return;
    const int page = int(info.nPage);
    int next = info.nPos;
    switch (code) {
    case SB_LINEUP: next -= 1; break;
    case SB_LINEDOWN: next += 1; break;
    case SB_PAGEUP: next -= page; break;
    case SB_PAGEDOWN: next += page; break;
    case SB_THUMBPOSITION: next = int(position); break;
    // The tracking position is read from the scroll information because a Windows scroll message
    // carries just 16 bits of it.
    case SB_THUMBTRACK: next = info.nTrackPos; break;
    case SB_TOP: next = 0; break;
    case SB_BOTTOM: next = info.nMax; break;
    default: return;
    }
    // The lower bound is applied last: when the page is larger than the range, nMax - page is
    // negative and the result must still be 0. With nMax 1000 and page 200 the position stops at
    // 800.
    next = std::max(0, std::min(next, info.nMax - page));
    if (next == info.nPos)
        return;
    (void)::SetScrollPos(window, bar, next, TRUE);
    // The design window follows only if the scroll bar really took the new position. The
    // unqualified call is the form's own method, not the Windows one.
    if (::GetScrollPos(window, bar) == next)
        SetScrollPos(bar == SB_VERT ? 1 : 0, next, 1);
}

// The component information's default, else the class's base class asked
// in turn, else the surface's.
int CQDPIDFormBase::DefaultSize(const char* className, const char* attribute, int fallback, int depth)
{
    std::string text;
    const bool listed = className && m_sites.resources.ComponentInfo(className, attribute, text);
    // A listed but empty value ends the search with the fallback; the base class isn't asked.
    if (listed && text.empty())
        return fallback;
    // Zero, negative and non-numeric texts all become 1, and 1 means the base class is asked: "0"
    // goes on to the base, "120" is returned at once.
    int value = listed ? std::max(1, std::atoi(text.c_str())) : 0;
    if (listed && value != 1)
        return value;
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    Cy_ClassObjectBase* found = global && className ? ::GetClassObjectBase(className, nullptr, global, 0) : nullptr;
    Cy_ClassObjectBase* base = found ? found->GetBaseClassObject() : nullptr;
    // Once a base class is asked, its answer stands, even over a listed 1. The depth limit ends
    // the recursion should the inheritance chain loop.
    if (base && base->GetName() && depth < kMaxInheritDepth)
        return DefaultSize(base->GetName(), attribute, fallback, depth + 1);
    return listed ? value : fallback;
}

int CQDPIDFormBase::GetDefaultCompWidth(Cy_XString className)
{
    // A null class name skips both lookups and gives the fallback of 100.
    return DefaultSize(className.GetString(), "defaultwidth", 100, 0);
}

int CQDPIDFormBase::GetDefaultCompHeight(Cy_XString className)
{
    return DefaultSize(className.GetString(), "defaultheight", 40, 0);
}
