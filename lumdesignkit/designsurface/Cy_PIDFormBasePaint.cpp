// What the design surface's draw hooks paint, in the design window's paint
// order: the background, the overlays of layer 0, (the components, drawn
// by the window), the selection trackers, the overlays of layer 1, the
// ghosts of a gesture and the tab-order view. Also the number glyphs of the
// rulers and tab-order marks, and the surface's invalidation.
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"

#include "platform/window/WinMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kGlyphCells = 16;

// The strip's cell of a character: digits 0-9, then space ( ) , - .; -1 for
// any other character, which keeps its place blank.
int GlyphCell(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    static constexpr char kOthers[] = " (),-.";
    const char* found = c ? std::strchr(kOthers, c) : nullptr;
    return found ? 10 + int(found - kOthers) : -1;
}

}  // namespace

Cy_XString Cy_PIDFormBase::GetCSSObjTypeName() const { return GetCSSTypeName(); }

// --- draw hooks -----------------------------------------------------------------------

long Cy_PIDFormBase::OnDrawBase(Cy_Painter& painter)
{
    painter.FillRectangle(m_brushBackground, 0, 0, m_rcBase.Width(), m_rcBase.Height());
    return 0;
}

long Cy_PIDFormBase::OnDrawLayoutBack(Cy_Painter& painter, int layer)
{
    if (m_pLayoutControl)
        m_pLayoutControl->DrawBack(painter, layer);
    return 0;
}

long Cy_PIDFormBase::OnDrawLayout(Cy_Painter& painter, int layer)
{
    if (m_pLayoutControl)
        m_pLayoutControl->DrawLayout(painter, layer);
    return 0;
}

long Cy_PIDFormBase::OnDrawLayoutFront(Cy_Painter& painter, int layer)
{
    if (m_pLayoutControl)
        m_pLayoutControl->DrawFront(painter, layer);
    return 0;
}


// The ghosts of a gesture: the rubber band or the drawn rectangle, the
// moved selection, or the resized one.
long Cy_PIDFormBase::OnDrawMouseTracker(Cy_Painter& painter)
{
    const int mode = m_nMouseTrackerMode;
    if (mode == CYMOUSETRACKER_BAND || mode == CYMOUSETRACKER_INSERT) {
        const Cy_Rect band = BandInWindow();
        const double saved = painter.BeginOpacity(50);
        painter.FillRectangle(m_brushGhost, band);
        painter.EndOpacity(saved);
        painter.DrawRectangle(mode == CYMOUSETRACKER_BAND ? m_penGhost : m_penResize, band);
        return 0;
    }
    if (mode != CYMOUSETRACKER_MOVE && mode != CYMOUSETRACKER_RESIZE)
        return 0;
    const int move = mode == CYMOUSETRACKER_MOVE;
    const Cy_Point origin = WindowOrigin();
    if (move && !IsKeyPressed(VK_MENU))
        m_magnetic.DrawGuides(painter, origin.x, origin.y);
    for (const Cy_Rect& ghost : GhostRects()) {
        const double saved = painter.BeginOpacity(move ? 50 : 20);
        painter.FillRectangle(m_brushGhost, ghost);
        painter.EndOpacity(saved);
        painter.DrawRectangle(move ? m_penGhost : m_penResize, ghost);
        if (!move)
            m_rcLastResizeGhost = ghost;
    }
    if (!move && !IsFormTrackerPressed())
        m_magnetic.DrawGuides(painter, origin.x, origin.y);
    return 0;
}

void Cy_PIDFormBase::GetInvalidateRect_MouseTracker(Cy_Rect& out) { out = MouseTrackerArea(); }

Cy_Rect Cy_PIDFormBase::MouseTrackerArea()
{
    Cy_Rect area;
    bool have = false;
    const int mode = m_nMouseTrackerMode;
    const Cy_Point origin = WindowOrigin();
    auto add = [&area, &have](const Cy_Rect& r) {
        area = !have ? r
                     : Cy_Rect(std::min(area.left, r.left), std::min(area.top, r.top), std::max(area.right, r.right),
                               std::max(area.bottom, r.bottom));
        have = true;
    };
    if (mode == CYMOUSETRACKER_BAND || mode == CYMOUSETRACKER_INSERT) {
        area = BandInWindow();
    } else if (mode == CYMOUSETRACKER_MOVE) {
        if (!IsKeyPressed(VK_MENU))
            have = m_magnetic.GetGuidesRect(area, origin.x, origin.y) != 0;
        for (const Cy_Rect& ghost : GhostRects())
            add(ghost);
    } else if (mode == CYMOUSETRACKER_RESIZE) {
        for (const Cy_Rect& ghost : GhostRects())
            add(ghost);
        Cy_Rect guides;
        if (m_magnetic.GetGuidesRect(guides, origin.x, origin.y))
            add(guides);
        area = Cy_Rect(area.left - 10, area.top - 10, area.right + 10, area.bottom + 10);
    }
    MakeRightWayRect(area);
    return area;
}

Cy_Rect Cy_PIDFormBase::BandInWindow()
{
    Cy_Rect band = m_rcRubberBand;
    MakeRightWayRect(band);
    ConvertToBaseRect(band, 0, 1);
    return band;
}

Cy_Point Cy_PIDFormBase::WindowOrigin()
{
    Cy_Rect origin;
    ConvertToBaseRect(origin, 0, 1);
    return Cy_Point(origin.left, origin.top);
}

int Cy_PIDFormBase::IsFormTrackerPressed() const
{
    return m_pPressedTracker && m_pPressedTracker->GetTrackerType() == CYTRCK_FORM;
}

// The window rectangles of the move or resize ghosts, one per tracker that
// takes part, as the release would leave them.
std::vector<Cy_Rect> Cy_PIDFormBase::GhostRects()
{
    std::vector<Cy_Rect> ghosts;
    const int alt = IsKeyPressed(VK_MENU);
    if (m_nMouseTrackerMode == CYMOUSETRACKER_MOVE) {
        // Products truncate toward zero, as every conversion of the surface.
        Cy_Point offset(int((m_ptMouseCurrent.x - m_ptMouseDown.x) * m_dZoom),
                        int((m_ptMouseCurrent.y - m_ptMouseDown.y) * m_dZoom));
        if (!alt) {
            const Cy_Point snap = m_magnetic.GetSnapDelta();
            offset.x += int(snap.x * m_dZoom);
            offset.y += int(snap.y * m_dZoom);
        }
        for (int i = 0; i < GetTrackerCount(); ++i)
            if (Cy_Object* component = GetTracker(i)->GetComponent()) {
                Cy_Rect ghost = GetRectRoot(component, CYGETRECT_ROOT, CYGETSTEPRECT_PRESSED);
                ConvertToBaseRect(ghost, 0, 1);
                ghost.Offset(offset.x, offset.y);
                ghosts.push_back(ghost);
            }
        return ghosts;
    }
    if (m_nMouseTrackerMode != CYMOUSETRACKER_RESIZE || !m_pPressedTracker)
        return ghosts;
    const int form = IsFormTrackerPressed();
    const _CYTRCKNODE node = _CYTRCKNODE(m_nPressedNode);
    for (int i = 0; i < GetTrackerCount(); ++i) {
        Cy_Tracker* tracker = GetTracker(i);
        Cy_Rect rect;
        if (tracker->GetTrackerType() == CYTRCK_FORM) {
            if (node != CYTRCKNODE_RIGHTBOTTOM && node != CYTRCKNODE_RIGHT && node != CYTRCKNODE_BOTTOM)
                continue;
            rect = GetRectRoot(this, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        } else if (Cy_Object* component = tracker->GetComponent()) {
            rect = GetRectRoot(component, CYGETRECT_ROOT, CYGETSTEPRECT_PRESSED);
        } else {
            continue;
        }
        if (rect.right == rect.left)
            rect.right = rect.left + 1;
        if (rect.bottom == rect.top)
            rect.bottom = rect.top + 1;
        ConvertToBaseRect(rect, 0, 1);
        ghosts.push_back(ResizedRect(rect, form || alt ? 0 : 1));
    }
    return ghosts;
}

// A rectangle plus the deltas the current resize gives it, corrected by
// the snap when asked.
Cy_Rect Cy_PIDFormBase::ResizedRect(const Cy_Rect& rect, int snapped)
{
    const _CYTRCKNODE node = _CYTRCKNODE(m_nPressedNode);
    const _CYKEYSTATUS status = IsFormTrackerPressed() ? CYKEYSTATUS_NONE : m_nKeyStatus;
    Cy_Rect deltas = GetResizeRect(rect, m_dResizeScaleX, m_dResizeScaleY, node, status);
    if (snapped)
        deltas = m_magnetic.GetSnappedResizeRect(rect, deltas, m_dResizeScaleX, m_dResizeScaleY, node,
                                                 (status & CYKEYSTATUS_CTRL) != 0, (status & CYKEYSTATUS_SHIFT) != 0);
    return Cy_Rect(rect.left + deltas.left, rect.top + deltas.top, rect.right + deltas.right,
                   rect.bottom + deltas.bottom);
}

// --- invalidation ------------------------------------------------------------------------

void Cy_PIDFormBase::InvalidateForm()
{
    m_bRedrawAllComp = 1;
    Cy_Rect client;
    if (Cy_Canvas* root = GetComponentCanvas(); root && GetHandledWndClientRect(client))
        root->InvalidateRect(&client);
}

void Cy_PIDFormBase::InvalidateFormRect(const Cy_Rect* rect)
{
    if (Cy_Canvas* root = GetComponentCanvas())
        root->InvalidateRect(rect);
}

long Cy_PIDFormBase::RedrawFormRect(Cy_Rect rect) { return RedrawRect(nullptr, rect, 1, 0); }

void Cy_PIDFormBase::Redraw(int kind)
{
    Cy_FormBase::Redraw(kind);
    if (m_pGridLayout)
        m_pGridLayout->InvalidateLayout(1, 1, 1, 1);
}

long Cy_PIDFormBase::SetInvalidateComp(int index, int value)
{
    m_bRedrawAllComp = 1;
    return MarkSelectedCanvas(GetSelectedComp(index), value);
}

long Cy_PIDFormBase::SetInvalidateComp(Cy_Object* object, int value)
{
    m_bRedrawAllComp = 1;
    return MarkSelectedCanvas(FindTracker(object) ? object : nullptr, value);
}

long Cy_PIDFormBase::MarkSelectedCanvas(Cy_Object* component, int value)
{
    Cy_Tracker* tracker = component ? FindTracker(component) : nullptr;
    if (!tracker)
        return -1;
    if (auto* canvas = CyObjectAs<Cy_Canvas>(component->GetCanvas())) {
        if (value)
            canvas->InvalidateSelf(0);
        else
            canvas->ValidateSelf();
    }
    tracker->InitTracker(this, Cy_Tracker::kComponent, tracker->GetLayout(), component);
    return 0;
}

int Cy_PIDFormBase::SetAnimationLock(int lock)
{
    if (lock != m_bAnimationLock) {
        if (lock != 1)
            InvalidateForm();
        m_bAnimationLock = lock;
    }
    return 1;
}

// --- number glyphs and tab-order marks --------------------------------------------------

Cy_ImageLoadInfoList* Cy_PIDFormBase::GetNumberStrip() { return s_numberStrip; }

int Cy_PIDFormBase::DrawTextW(Cy_Painter& painter, Cy_Point& point, Cy_XString text, int vertical, int cellWidth,
                              int cellHeight, Cy_ImageLoadInfoList* image)
{
    Cy_ImageLoadInfoList* strip = image ? image : s_numberStrip;
    const char* chars = text.GetString();
    const int n = chars ? int(std::strlen(chars)) : 0;
    if (!strip)
        return 1;
    const int x = point.x, y = point.y, w = cellWidth, h = cellHeight;
    for (int i = 0; i < n; ++i) {
        const int cell = GlyphCell(chars[i]);
        if (cell < 0)
            continue;
        if (!vertical) {
            Cy_Rect rect(x + i * w, y, x + i * w + w, y + h);
            MakeRightWayRect(rect);
            painter.DrawArrayImage(rect, strip, cell, kGlyphCells, 16, 0, 0, 0, 0);
            continue;
        }
        // Read upward: the last character lowest, each cell turned a
        // quarter to the left about its own corner.
        const int place = x + 4 + w * (n - 1 - i);
        Cy_Rect rect(y, place, y + w, place + h);
        MakeRightWayRect(rect);
        Cy_Transform turn;
        turn.SetOrigin(rect.left, rect.top);
        turn.SetRotate(-90);
        painter.BeginTransform(&turn);
        painter.DrawArrayImage(rect, strip, cell, kGlyphCells, 16, 0, 0, 0, 0);
        painter.EndTransform();
    }
    return 1;
}

void Cy_PIDFormBase::DrawTabOrderBadge(Cy_Painter& painter, int x, int y, int, int, int first, int second,
                                       int which)
{
    char a[16], b[16];
    const int ea = std::snprintf(a, sizeof a, "%d", first);
    const int eb = std::snprintf(b, sizeof b, "%d", second);
    const Cy_Rect badge = which == 0 ? Cy_Rect(x, y - 12, x + 5 * ea + 12, y + 3)
                                     : Cy_Rect(x + 5 * ea + 12, y - 12, x + 5 * ea + 5 * eb + 24, y + 3);
    const Cy_Colorref colour = which == 0 ? Cy_Colorref(0, 102, 204) : Cy_Colorref(51, 204, 102);
    const Cy_Brush brush(colour);
    Cy_Pen pen(colour);
    pen.SetWidth(2);
    pen.SetAntiAliasing(1);
    const double saved = painter.BeginOpacity(10);
    painter.FillRoundRect(brush, badge, 3, 3, 15);
    painter.EndOpacity(saved);
    painter.DrawRoundRectInset(pen, badge, 3, 3, 15);
    Cy_Transform scale;
    scale.SetOrigin(badge.left, badge.top);
    scale.SetScale(1.2, 1.2);
    painter.BeginTransform(&scale);
    Cy_Point at(badge.left + 5, badge.top + 3);
    (void)DrawTextW(painter, at, Cy_XString(which == 0 ? a : b), 0, 5, 7, nullptr);
    painter.EndTransform();
}
