// The mouse gestures of the design surface: selecting by click, Shift- and
// Ctrl-click and rubber band, moving a selection by drag and resizing it
// by a handle. Points arrive in window space and are kept in base space;
// every gesture starts at a left press and ends at the left release, which
// resets the input state and asks the host for an undo point when
// something changed. Two window timers of the design window serve them:
// timer 1 starts a delayed in-place edit of the main selection, timer 2
// scrolls while a move is dragged outside the window.
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_SubEditLayout.h"
#include "platform/window/WinMessages.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A drag starts once the pointer travelled this far (squared, base space).
constexpr int kDragThreshold = 65;
// OnFormTimer tells the two timers apart by these ids, so they must stay distinct and must match
// between SetTimer, KillTimer and the handler.
constexpr unsigned kInplaceTimer = 1, kAutoScrollTimer = 2;
constexpr unsigned kInplaceDelay = 500, kAutoScrollPeriod = 100;
// The in-place property must not be read only.
constexpr uint32_t kReadOnlyPropertyFlag = 0x40;

// Left squared, to be compared with kDragThreshold directly: 8 across and 1 down gives 65 and
// starts a drag, while 8 straight across gives 64 and does not.
int SquaredDistance(const Cy_Point& a, const Cy_Point& b)
{
    const int dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Keeps a drag to the axis it mostly follows.
void KeepToOneAxis(const Cy_Point& press, Cy_Point& current)
{
    const int dx = press.x - current.x, dy = press.y - current.y;
    // dx is tested first because it is the divisor. From a press at (100,100) to (130,110) the
    // slope is 10/30, so y returns to 100. An exact diagonal fails the strict comparison and is
    // kept vertical.
    if (dx != 0 && -1.0 < double(dy) / dx && double(dy) / dx < 1.0)
        current.y = press.y;
    else
        current.x = press.x;
}

// Drawing with Shift keeps the band square, its side the longer one.
void MakeSquare(Cy_Rect& band)
{
    const int dx = band.right - band.left, dy = band.bottom - band.top;
    // The shorter side takes the longer one's length but keeps its own direction. For a band from
    // (100,100) to (130,50), dx is 30 and dy -50; the signs differ, so right becomes 150 and the
    // band still opens up and to the right.
    const bool sameSign = (dx >= 0) == (dy >= 0);
    if (std::abs(dy) >= std::abs(dx))
        band.right = band.left + (sameSign ? dy : -dy);
    else
        band.bottom = band.top + (sameSign ? dx : -dx);
}

_CYPIDCURSORTYPE CursorOf(_CYTRCKNODE node)
{
    switch (node) {
    case CYTRCKNODE_BODY: return CYPIDCURSOR_TRACKER;
    case CYTRCKNODE_LEFTTOP:
    case CYTRCKNODE_RIGHTBOTTOM: return CYPIDCURSOR_SIZENWSE;
    case CYTRCKNODE_RIGHTTOP:
    case CYTRCKNODE_LEFTBOTTOM: return CYPIDCURSOR_SIZENESW;
    case CYTRCKNODE_LEFT:
    case CYTRCKNODE_RIGHT: return CYPIDCURSOR_SIZEWE;
    case CYTRCKNODE_TOP:
    case CYTRCKNODE_BOTTOM: return CYPIDCURSOR_SIZENS;
    default: return CYPIDCURSOR_ARROW;
    }
}

}  // namespace

int Cy_PIDFormBase::UpdateCursor(Cy_Point point)
{
    if (IsFocusGraphicpathLayout())
        return 0;
    // The result -1 makes an idle OnFormMouseMove return early, without refreshing the mouse
    // tracker.
    if (point.x >= m_rcBase.Width() || point.y >= m_rcBase.Height()) {
        (void)OnChangeCursor(CYPIDCURSOR_ARROW);
        return -1;
    }
    Cy_Tracker* tracker = nullptr;
    const _CYTRCKNODE node = HitTestTracker(point, tracker);
    // Outside input mode 0 the cursor is not changed here.
    if (m_nInputMode != 0)
        return 0;
    (void)OnChangeCursor(CursorOf(CanHandleTracker(tracker, node) ? node : CYTRCKNODE_NONE));
    return 0;
}

// --- left press ------------------------------------------------------------------------------

int Cy_PIDFormBase::OnFormLButtonDown(Cy_Point point, unsigned int keyFlags)
{
    StopInplaceTimer();
    (void)RequestStopAnimation();
    // Insert mode bypasses the overlays, so a band can begin on top of one. In the other modes a
    // routed result of 0 ends the press here, before any gesture state is set.
    if (m_nInputMode != 1 && m_pLayoutControl && m_pLayoutControl->RouteLButtonDown(point) == 0)
        return 0;
    // The press point is converted once and stays in base space for the whole gesture. The current
    // point starts equal to it, so the first distance measured is zero.
    m_ptMouseDown = point;
    ConvertToBasePoint(m_ptMouseDown, 1, 1);
    m_ptMouseCurrent = m_ptMouseDown;
    if (m_nInputMode == 1) {
        m_rcRubberBand = Cy_Rect(m_ptMouseDown.x, m_ptMouseDown.y, m_ptMouseDown.x, m_ptMouseDown.y);
        // m_nClickType is the state of the gesture: 0 idle, 1 selection band, 2 pressed on an
        // object, 3 moving, 4 insert band, 5 pressed on a handle, 6 resizing. Only 2 and 5 advance
        // during a move, to 3 and 6, once the drag threshold is reached.
        m_nClickType = 4;
        m_nMouseTrackerMode = CYMOUSETRACKER_INSERT;
        // A press without Ctrl is stored as Shift even if Shift is up. InsertBand therefore also
        // checks MK_SHIFT before squaring the band.
        m_nKeyStatus = keyFlags & MK_CONTROL ? CYKEYSTATUS_CTRL : CYKEYSTATUS_SHIFT;
    } else if (m_nInputMode == 0 && GetComponentCanvas()) {
        Cy_Tracker* tracker = nullptr;
        const _CYTRCKNODE node = HitTestTracker(point, tracker);
        // The comparison relies on the enum placing all the handles at LEFTTOP or above. Lower
        // nodes, the body among them, are handled as a press on whatever object lies there.
        if (node >= CYTRCKNODE_LEFTTOP) {
            m_pPressedTracker = tracker;
            m_nPressedNode = node;
            m_nClickType = 5;
            // A factor of 1 means no change on that axis. ComputeResizeScales replaces both once
            // the pointer has travelled past the threshold.
            m_dResizeScaleX = m_dResizeScaleY = 1.0;
            m_nMouseTrackerMode = CYMOUSETRACKER_NONE;
        } else {
            if (!m_pFormWnd) {
                SetFocusFormLayout();
                return -1;
            }
            PressOnObject(HitTest(point), keyFlags);
        }
    }
    if (!IsFocusFormLayout())
        SetFocusFormLayout();
    (void)UpdateCursor(point);
    return 0;
}

// Leaves the gesture in click type 1 when nothing or the surface was hit, and in 2 when a
// component was. Whether type 2 ends as a click or a drag is settled later by the move and release
// handlers.
void Cy_PIDFormBase::PressOnObject(Cy_Object* object, unsigned int keyFlags)
{
    const int none = !object || object == this;
    const int selected = !none && IsSelectedComp(object);
    if (selected && !IsMainSelectedComp(object))
        (void)ChangeSelectionToMainComponent(object);
    else if (selected && !(keyFlags & (MK_SHIFT | MK_CONTROL)))
        m_bInplaceEditArmed = HasWritableInplaceProperty(object);
    m_pPressedTracker = selected ? FindTracker(object) : nullptr;
    auto startBand = [this] {
        m_nClickType = 1;
        m_nMouseTrackerMode = CYMOUSETRACKER_BAND;
        m_rcRubberBand = Cy_Rect(m_ptMouseDown.x, m_ptMouseDown.y, m_ptMouseDown.x, m_ptMouseDown.y);
    };
    auto pressed = [this, object](int mode) {
        m_nClickType = 2;
        m_nMouseTrackerMode = mode;
        // Looked up here, not before, because for a newly selected object the tracker exists only
        // after the caller has added it. pressed must therefore follow AddTracker or
        // AddToSelection.
        m_pPressedTracker = FindTracker(object);
    };
    if (keyFlags & (MK_SHIFT | MK_CONTROL)) {
        if (none) {
            // Ctrl alone drops to the container or form before the band starts. With Shift the
            // selection is left alone, since FinishBand toggles against it.
            if (!(keyFlags & MK_SHIFT))
                SelectContainerOrForm();
            startBand();
        } else if (selected) {
            // A Ctrl-press on a selected component does not deselect it yet, because the same
            // press may become a copying drag. The release removes it if no drag followed, and the
            // key status stored below is what it checks.
            pressed(CYMOUSETRACKER_NONE);
            m_nKeyStatus = keyFlags & MK_CONTROL ? CYKEYSTATUS_CTRL : CYKEYSTATUS_SHIFT;
        } else {
            AddToSelection(object);
            // The release reads this flag so that a Ctrl-click which has just added a component
            // doesn't take it out again.
            m_bAddedByPress = keyFlags & MK_CONTROL ? 1 : 0;
            pressed(CYMOUSETRACKER_PRESSED);
            m_rcRubberBand = GetRect(object);
            (void)OnUpdateSelection();
        }
        return;
    }
    if (none) {
        SelectContainerOrForm();
        (void)OnUpdateSelection();
        startBand();
    } else if (selected) {
        pressed(CYMOUSETRACKER_PRESSED);
        m_rcRubberBand = Cy_Rect(m_ptMouseDown.x, m_ptMouseDown.y, m_ptMouseDown.x, m_ptMouseDown.y);
    } else {
        (void)AddTracker(CYTRCK_COMPONENT, nullptr, object, 0);
        pressed(CYMOUSETRACKER_PRESSED);
        m_rcRubberBand = GetRect(object);
        (void)OnUpdateSelection();
        (void)OnPopupMiniToolbar(Cy_Point(m_rcRubberBand.left, m_rcRubberBand.top), nullptr);
    }
}

void Cy_PIDFormBase::AddToSelection(Cy_Object* object)
{
    Cy_Tracker* first = GetTracker(0);
    Cy_Object* container = IsSubEdit() ? m_pSubEditLayout->GetSubEditObject() : nullptr;
    // Components are not added beside the form's own tracker, nor beside the sub-edited container
    // that holds them, so either of these is cleared first. Looking at the first tracker is enough
    // for that rule.
    if (first && (first->GetTrackerType() == CYTRCK_FORM || (container && first->GetComponent() == container)))
        (void)ClearTracker(nullptr);
    (void)AddTracker(CYTRCK_COMPONENT, nullptr, object, 1);
}

void Cy_PIDFormBase::SelectContainerOrForm()
{
    Cy_Object* container = IsSubEdit() ? m_pSubEditLayout->GetSubEditObject() : nullptr;
    // For a sub-edited tab page, its parent is selected in place of the page itself.
    if (container && IsTabPage(container) && container->GetParentObject())
        container = container->GetParentObject();
    if (container)
        (void)AddTracker(CYTRCK_COMPONENT, nullptr, container, 0);
    else
        (void)AddTracker(CYTRCK_FORM, m_pGridLayout.Get(), nullptr, 0);
}

// --- mouse move ------------------------------------------------------------------------------

int Cy_PIDFormBase::OnFormMouseMove(Cy_Point point, unsigned int keyFlags)
{
    if (m_pLayoutControl)
        (void)m_pLayoutControl->RouteMouseMove(point);
    m_ptMouseCurrent = point;
    ConvertToBasePoint(m_ptMouseCurrent, 1, 1);
    // These conditions keep a move or a resize from starting; band selection goes on working. They
    // are checked when the threshold is crossed, not again during the drag.
    const int blocked = m_bLockComponents || m_bReadOnly || IsCompExistInTrackerList("Tabpage");
    switch (m_nClickType) {
    case 0:
        if (UpdateCursor(point) == -1) {
            OnMouseMove(m_ptMouseCurrent);
            return -1;
        }
        break;
    case 1:
        // The band may run left or up here, with right below left. FinishBand puts the edges in
        // order on its own copy.
        m_rcRubberBand.right = m_ptMouseCurrent.x;
        m_rcRubberBand.bottom = m_ptMouseCurrent.y;
        break;
    case 2:
        if (!blocked && SquaredDistance(m_ptMouseDown, m_ptMouseCurrent) >= kDragThreshold) {
            m_nClickType = 3;
            m_nMouseTrackerMode = CYMOUSETRACKER_MOVE;
            // The targets are gathered once, when the drag starts, and must be in place before the
            // first SnapMove. Snapping in this same step means a snap delta exists even if the
            // release comes next.
            CollectMagneticTargets();
            m_magnetic.SnapMove(m_ptMouseCurrent.x - m_ptMouseDown.x, m_ptMouseCurrent.y - m_ptMouseDown.y);
        }
        break;
    case 3:
        // The stored current point itself is constrained, so the snap below works from the offset
        // already held to one axis.
        if (keyFlags & MK_SHIFT)
            KeepToOneAxis(m_ptMouseDown, m_ptMouseCurrent);
        // Alt suspends snapping for this step. FinishMove tests the key again, so its state at the
        // release decides whether the snap counts.
        if (!(m_pPressedTracker && m_pPressedTracker->GetTrackerType() == CYTRCK_FORM) && !IsKeyPressed(VK_MENU))
            m_magnetic.SnapMove(m_ptMouseCurrent.x - m_ptMouseDown.x, m_ptMouseCurrent.y - m_ptMouseDown.y);
        // Gets the unconverted window point, because it is compared with the window's own
        // rectangle.
        FollowAutoScroll(point);
        break;
    case 4:
        m_rcRubberBand = InsertBand(keyFlags);
        break;
    case 5:
        if (blocked || SquaredDistance(m_ptMouseDown, m_ptMouseCurrent) < kDragThreshold)
            break;
        // The move that crosses the threshold runs on into case 6, so the first resize step is
        // computed at once instead of waiting for another move.
        m_nClickType = 6;
        m_nMouseTrackerMode = CYMOUSETRACKER_RESIZE;
        CollectMagneticTargets();
        [[fallthrough]];
    case 6:
        // Must come before SnapResize, which is given the factors and the key status this call
        // sets.
        ComputeResizeScales(keyFlags);
        if (!IsKeyPressed(VK_MENU))
            m_magnetic.SnapResize(m_dResizeScaleX, m_dResizeScaleY, _CYTRCKNODE(m_nPressedNode),
                                  (m_nKeyStatus & CYKEYSTATUS_CTRL) != 0, (m_nKeyStatus & CYKEYSTATUS_SHIFT) != 0);
        break;
    default:
        break;
    }
    InvalidateMouseTracker();
    OnMouseMove(m_ptMouseCurrent);
    return 0;
}

void Cy_PIDFormBase::InvalidateMouseTracker()
{
    const Cy_Rect area = MouseTrackerArea();
    // Both the area drawn last time and the new one are invalidated: the first to wipe the old
    // feedback, the second to show the new. An empty rectangle is skipped.
    if (!m_rcLastMouseTracker.IsEmpty())
        InvalidateFormRect(&m_rcLastMouseTracker);
    if (!area.IsEmpty())
        InvalidateFormRect(&area);
    m_rcLastMouseTracker = area;
}

void Cy_PIDFormBase::ComputeResizeScales(unsigned int keyFlags)
{
    if (!m_pPressedTracker)
        return;
    const int form = m_pPressedTracker->GetTrackerType() == CYTRCK_FORM;
    Cy_Rect r = form ? GetRect(this) : GetRectRoot(m_pPressedTracker->GetComponent(), CYGETRECT_ROOT,
                                                    CYGETSTEPRECT_PRESSED);
    // The extents are divisors below, so a component of zero width or height is treated as one
    // unit wide or high.
    if (r.left == r.right)
        r.right += 1;
    if (r.top == r.bottom)
        r.bottom += 1;
    const int shift = keyFlags & MK_SHIFT, ctrl = keyFlags & MK_CONTROL;
    // Resizing the form ignores Shift and Ctrl; for components the status is refreshed on each
    // move, so the keys can be pressed or let go during the drag.
    m_nKeyStatus = form ? CYKEYSTATUS_NONE
                        : _CYKEYSTATUS((ctrl ? CYKEYSTATUS_CTRL : 0) | (shift ? CYKEYSTATUS_SHIFT : 0));
    const double x = m_ptMouseCurrent.x, y = m_ptMouseCurrent.y;
    // Each factor is the pointer's distance from the edge that stays put, divided by the current
    // size. For a component from x 100 to 300, the right handle at 350 gives 250/200 = 1.25 and
    // the left handle at 200 gives -100/-200 = 0.5. Crossing the fixed edge turns the factor
    // negative: the right handle at 50 gives -0.25.
    const double fromRight = (x - r.right) / double(r.left - r.right), fromLeft = (x - r.left) / double(r.right - r.left);
    const double fromBottom = (y - r.bottom) / double(r.top - r.bottom), fromTop = (y - r.top) / double(r.bottom - r.top);
    double sx = 1.0, sy = 1.0;
    // Each handle takes the factor measured from the edge opposite to it. The four side handles
    // set one axis and leave the other at 1.
    switch (m_nPressedNode) {
    case CYTRCKNODE_LEFTTOP: sx = fromRight, sy = fromBottom; break;
    case CYTRCKNODE_RIGHTTOP: sx = fromLeft, sy = fromBottom; break;
    case CYTRCKNODE_RIGHTBOTTOM: sx = fromLeft, sy = fromTop; break;
    case CYTRCKNODE_LEFTBOTTOM: sx = fromRight, sy = fromTop; break;
    case CYTRCKNODE_LEFT: sx = fromRight; break;
    case CYTRCKNODE_TOP: sy = fromBottom; break;
    case CYTRCKNODE_RIGHT: sx = fromLeft; break;
    case CYTRCKNODE_BOTTOM: sy = fromTop; break;
    default: break;
    }
    m_dResizeScaleX = sx;
    m_dResizeScaleY = sy;
}

// The grid's lines as guides, in the root space the targets' edges are in:
// every unit of the pixel grid; the percent grid's positions as the last
// paint left them, repeated every form width (height).
void Cy_PIDFormBase::AddGridGuides()
{
    const Cy_Point origin = OriginOf(this);
    // A surface without a grid overlay is treated as having a pixel grid. The second argument of
    // AddGuideLine is the axis, 0 for x positions and 1 for y positions.
    if (!m_pGridLayout || m_pGridLayout->GetMatrixStyle() == CYPIDMEASURE_PIXEL) {
        for (int x = 0; x < kDefaultFormAreaSize; x += m_nGridUnitX)
            m_magnetic.AddGuideLine(origin.x + x, 0);
        for (int y = 0; y < kDefaultFormAreaSize; y += m_nGridUnitY)
            m_magnetic.AddGuideLine(origin.y + y, 1);
        return;
    }
    if (m_pGridLayout->GetMatrixStyle() != CYPIDMEASURE_PERCENT)
        return;
    const Cy_Rect form = m_pGridLayout->GetFormRect();
    const int periods[2] = {form.right - form.left, form.bottom - form.top};
    for (int axis = 0; axis < 2; ++axis) {
        const Cy_ObjectPtrT<Cy_IntArrayObject> list = m_pGridLayout->GetMatrixInfo(axis);
        // The inner loop below advances by the period, so an axis whose form extent is zero or
        // negative has to be skipped for that loop to end.
        if (!list || periods[axis] <= 0)
            continue;
        // Adding the scroll and dividing by the zoom turns a painted position into a form
        // position. Painted at 90 with scroll 30 and zoom 2, a line lies at 60; with a form 400
        // wide the guides then fall at 60, 460, 860 and so on, each shifted by the origin.
        const int start = axis ? origin.y : origin.x, scroll = GetScrollPos(axis);
        for (int i = 0; i < list->GetCount(); ++i)
            for (int at = int((list->GetAt(i) + scroll) / m_dZoom); at < kDefaultFormAreaSize; at += periods[axis])
                m_magnetic.AddGuideLine(start + at, axis);
    }
}

void Cy_PIDFormBase::CollectMagneticTargets()
{
    // The order matters: the reset clears the previous drag's data, then guides, targets and
    // moving components are added, and the edge lists are built last from what was collected.
    // OnFormLButtonUp resets the helper again when the gesture ends.
    m_magnetic.SetSurface(this);
    m_magnetic.Reset();
    // The ruler's guide lines are form positions; the targets' edges are
    // in root space.
    if (m_pRulerLayout) {
        const Cy_Point origin = OriginOf(this);
        for (int horizontal = 0; horizontal < 2; ++horizontal)
            for (int i = 0; i < m_pRulerLayout->GetSeparatorCount(horizontal); ++i)
                m_magnetic.AddGuideLine((horizontal ? origin.y : origin.x) +
                                            m_pRulerLayout->GetSeparatorPos(i, horizontal),
                                        horizontal);
    }
    // Grid guides need the grid to be visible as well as magnetic. The ruler's guides above depend
    // on neither flag.
    if (m_bGridMagnetic && m_bShowGrid)
        AddGridGuides();
    if (m_bMagnetic) {
        // The list is not filtered by selection here; the selected components are also named as
        // the moving ones below.
        Cy_ObjectArray all;
        GetAllObjectsList(GetComponentCanvas(), all);
        for (int i = 0; i < all.GetCount(); ++i)
            m_magnetic.AddTarget(all.GetAt(i));
    }
    // The loop ends at the first index for which GetSelectedComp gives null.
    for (int i = 0; Cy_Object* component = GetSelectedComp(i); ++i)
        m_magnetic.AddMoving(component);
    m_magnetic.BuildEdgeLists();
}

// --- left release ----------------------------------------------------------------------------

int Cy_PIDFormBase::OnFormLButtonUp(Cy_Point point, unsigned int keyFlags)
{
    // Both timers are stopped before the gesture is finished, so neither can act on state that is
    // being reset.
    StopInplaceTimer();
    StopAutoScroll();
    if (m_pLayoutControl)
        (void)m_pLayoutControl->RouteLButtonUp(point);
    m_ptMouseCurrent = point;
    ConvertToBasePoint(m_ptMouseCurrent, 1, 1);
    int changed = 0;
    switch (m_nClickType) {
    case 1:
        FinishBand(keyFlags);
        break;
    case 2:
        // This is the delayed half of a Ctrl-click on a selected component: the click type is
        // still 2, so no drag took place and the component leaves the selection.
        if ((keyFlags & MK_CONTROL) && m_pPressedTracker && m_nKeyStatus == CYKEYSTATUS_CTRL && !m_bAddedByPress) {
            Cy_Object* object = m_pPressedTracker->GetComponent();
            m_rcRubberBand = GetRect(object);
            // Cleared before the tracker is deleted so that no pointer to it remains. It also
            // makes the in-place test below fail.
            m_pPressedTracker = nullptr;
            (void)DeleteTracker(object);
            m_nKeyStatus = CYKEYSTATUS_NONE;
            (void)OnUpdateSelection();
        }
        // Only a plain click on the armed main selection gets here, since a drag would have
        // changed the click type. The edit waits for the timer, which leaves time for a double
        // click to cancel it.
        if (m_pPressedTracker && m_bInplaceEditArmed && !(keyFlags & (MK_SHIFT | MK_CONTROL)) &&
            m_pInplaceEditorLayout && IsSelectedComp(m_pPressedTracker->GetComponent()))
            StartInplaceTimer(m_pPressedTracker->GetComponent(), point);
        break;
    case 3:
        changed = FinishMove(keyFlags);
        break;
    case 4:
        changed = FinishInsert(keyFlags);
        break;
    case 6:
        changed = FinishResize();
        break;
    default:
        break;
    }
    InvalidateMouseTracker();
    // Insert mode lasts for one gesture: the release returns to mode 0 whether or not a component
    // was made.
    m_nInputMode = 0;
    m_nClickType = 0;
    m_nMouseTrackerMode = CYMOUSETRACKER_NONE;
    m_nKeyStatus = CYKEYSTATUS_NONE;
    m_bAddedByPress = 0;
    m_bInplaceEditArmed = 0;
    m_pPressedTracker = nullptr;
    m_magnetic.Reset();
    (void)UpdateCursor(point);
    // Asked for only after the state is reset, and only when a move, insert or resize reports a
    // change. Selecting alone sets no undo point.
    if (changed)
        (void)OnUndoPoint();
    return 0;
}

// The band selects what lies wholly inside it; with Shift it toggles the
// components it covers in the selection there was.
void Cy_PIDFormBase::FinishBand(unsigned int keyFlags)
{
    Cy_Rect band = m_rcRubberBand;
    MakeRightWayRect(band);
    // Held through Cy_ObjectPtrT because these trackers are read again after the selection has
    // been cleared. Form trackers are left out, as the toggle applies to components.
    std::vector<Cy_ObjectPtrT<Cy_Tracker>> before;
    if (keyFlags & MK_SHIFT)
        for (int i = 0; i < GetTrackerCount(); ++i)
            if (GetTracker(i)->GetTrackerType() != CYTRCK_FORM)
                before.emplace_back(GetTracker(i));
    (void)ClearTracker(nullptr);
    if (m_pFormWnd) {
        // During a sub-edit the band picks from the sub-edited container; otherwise it picks from
        // the canvas attached to the form window.
        Cy_Canvas* asCanvas = IsSubEdit() ? CyObjectAs<Cy_Canvas>(m_pSubEditLayout->GetSubEditObject()->GetCanvas())
                                          : m_pFormWnd->GetAttachedCanvas();
        (void)m_pFormWnd->ProcessSelection(band, asCanvas ? asCanvas->ContainerCanvas() : nullptr);
    }
    // What was selected before and is hit again is dropped; what was not hit is put back. With A
    // and B selected and a band over B and C, the band leaves B and C, then A returns and B goes,
    // giving C and A.
    for (const auto& old : before) {
        if (Cy_Tracker* again = FindTracker(old->GetComponent()))
            (void)ClearTracker(again);
        else
            (void)AddTracker(old->GetTrackerType(), old->GetLayout(), old->GetComponent(), 1);
    }
    // Toggling may have removed everything; the container or form then becomes the selection, so
    // it is not left empty.
    if (GetTrackerCount() == 0)
        SelectContainerOrForm();
    (void)OnUpdateSelection();
}

// Every selected component whose ancestors are not selected moves by the
// drag's offset.
int Cy_PIDFormBase::FinishMove(unsigned int keyFlags)
{
    // The axis limit is applied to a copy, because the release has just stored the raw pointer
    // position and the drop target below is looked up at that position.
    Cy_Point current = m_ptMouseCurrent;
    if (keyFlags & MK_SHIFT)
        KeepToOneAxis(m_ptMouseDown, current);
    int dx = current.x - m_ptMouseDown.x, dy = current.y - m_ptMouseDown.y;
    if (!IsKeyPressed(VK_MENU)) {
        // The snap is a correction on top of the pointer's offset: a drag of 47 with a snap of 3
        // moves the components by 50.
        const Cy_Point snap = m_magnetic.GetSnapDelta();
        dx += snap.x;
        dy += snap.y;
    }
    const int copying = (keyFlags & MK_CONTROL) != 0;
    // The same point is passed twice because InsertTargetAt expects two corners, and a drop has
    // just one position.
    Cy_Object* target = copying ? InsertTargetAt(m_ptMouseCurrent, m_ptMouseCurrent) : nullptr;
    int moved = 0, copied = 0;
    // The list is read by index while copies replace components in it.
    std::vector<Cy_ObjectPtrT<Cy_Tracker>> trackers;
    for (int i = 0; i < GetTrackerCount(); ++i)
        trackers.emplace_back(GetTracker(i));
    for (const auto& tracker : trackers) {
        Cy_Object* component = tracker->GetComponent();
        // A component inside a selected one is skipped, since it already travels with its ancestor
        // and would otherwise be shifted twice.
        if (!component || tracker->GetTrackerType() != CYTRCK_COMPONENT || HasSelectedAncestor(component) ||
            !component->GetCanvas())
            continue;
        // The offset is copied for each component because a change of parent alters it, and
        // components may come from different parents.
        int ox = dx, oy = dy;
        if (copying) {
            Cy_Object* oldParent = component->GetParentObject();
            // With Ctrl the original stays where it is and its tracker is switched to the copy, so
            // the copies end up selected. When copying fails the component is skipped and does not
            // count as moved.
            Cy_Object* copy = CopyCreateComponent(component, target);
            if (!copy)
                continue;
            (void)tracker->InitTracker(this, CYTRCK_COMPONENT, tracker->GetLayout(), copy);
            if (target != oldParent) {
                // Coordinates are relative to the parent, so the difference of origins is added to
                // keep the place on screen. From a parent at x 100 to a target at x 40, a
                // component at 10 lies at base 110 and needs 70 in the target, which is 60 more.
                const Cy_Point from = OriginOf(oldParent), to = OriginOf(target);
                ox += from.x - to.x;
                oy += from.y - to.y;
            }
            component = copy;
            copied = 1;
        }
        Cy_Rect rect = GetRect(component);
        rect.left += ox, rect.right += ox, rect.top += oy, rect.bottom += oy;
        MakeRightWayRect(rect);
        MovePosition(component, rect);
        (void)SetInvalidateComp(component, 1);
        (void)RedrawFormRect(rect);
        moved = 1;
    }
    UpdateTrackerPosition();
    if (copied)
        (void)OnUpdateSelection();
    // The host is told once for the whole selection, after the last component has been moved.
    if (moved)
        (void)OnUpdateProperty(Cy_XString("position1"), Cy_XString(""));
    return moved;
}

// Base-space origin of a container's own coordinates: the form's left and
// top for the surface, the container's root rectangle otherwise.
Cy_Point Cy_PIDFormBase::OriginOf(Cy_Object* container)
{
    // A null container is taken as the surface, so a component without a parent object needs no
    // special handling by callers.
    if (!container || container == this || IsPIDFormBase(container)) {
        const Cy_Rect form = GetRect(this);
        return Cy_Point(form.left, form.top);
    }
    const Cy_Rect root = GetRectRoot(container, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
    return Cy_Point(root.left, root.top);
}

// The innermost container under the first base point, walking up from the
// object hit there, that takes new objects and whose root rectangle holds
// both points; else the sub-edited container, else the surface.
Cy_Object* Cy_PIDFormBase::InsertTargetAt(Cy_Point first, Cy_Point second)
{
    // HitTest takes window points while both arguments are in base space, hence the conversion
    // back.
    Cy_Point window = first;
    ConvertToBasePoint(window, 0, 0);
    for (Cy_Object* at = HitTest(window); at && at != this; at = at->GetParentObject()) {
        // A nested form or a container that takes no new objects is passed over, but the walk goes
        // on to its parents.
        if (IsPIDFormBase(at) || !CanInsertInto(at))
            continue;
        const Cy_Rect root = GetRectRoot(at, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
        // A band that starts in a panel and ends outside it doesn't fit there, so it goes to an
        // outer container or to the fallback below.
        if (root.Contains(first.x, first.y) && root.Contains(second.x, second.y))
            return at;
    }
    return IsSubEdit() ? m_pSubEditLayout->GetSubEditObject() : this;
}

// The band of insert mode from the press to the current point: square
// with Shift, centred on the press with Ctrl.
Cy_Rect Cy_PIDFormBase::InsertBand(unsigned int keyFlags) const
{
    Cy_Rect band(m_ptMouseDown.x, m_ptMouseDown.y, m_ptMouseCurrent.x, m_ptMouseCurrent.y);
    if ((keyFlags & MK_SHIFT) && m_nKeyStatus == CYKEYSTATUS_SHIFT)
        MakeSquare(band);
    if (m_nKeyStatus == CYKEYSTATUS_CTRL) {
        // The current corner is mirrored through the press: pressed at x 100 and now at 130, left
        // becomes 200 - 130 = 70 and the band spans 70 to 130. The stored key status has a single
        // value, so a centred band is not squared as well.
        band.left = 2 * m_ptMouseDown.x - band.right;
        band.top = 2 * m_ptMouseDown.y - band.bottom;
    }
    return band;
}

// Insert mode's release: the drawn band becomes a component of the class
// given to SetInputMode inside the container under it, or the class's
// invisible object.
int Cy_PIDFormBase::FinishInsert(unsigned int keyFlags)
{
    if (m_bReadOnly)
        return 0;
    Cy_Rect band = InsertBand(keyFlags);
    // The edges are put in order first, so the two corners handed to InsertTargetAt are the true
    // top left and bottom right.
    MakeRightWayRect(band);
    Cy_Object* container = InsertTargetAt(Cy_Point(band.left, band.top), Cy_Point(band.right, band.bottom));
    const Cy_Point origin = OriginOf(container);
    // From base space into the container's own coordinates, which CreateComponent is given along
    // with that parent.
    band.Offset(-origin.x, -origin.y);
    // A band under 10 in both directions counts as a click and gets the class's default size from
    // its top left corner. One that is 5 by 40 keeps the size it was drawn with.
    if (band.Width() < 10 && band.Height() < 10)
        band = Cy_Rect(band.left, band.top, band.left + GetDefaultCompWidth(m_strInsertClassName),
                       band.top + GetDefaultCompHeight(m_strInsertClassName));
    Cy_ClassObjectBase* classObject = FindClass(m_strInsertClassName);
    if (!classObject)
        return 0;
    // An invisible object has no place on the form, so the band is ignored and the focus goes to
    // the overlay for such objects.
    if (!::IsVisibleObject(classObject)) {
        if (!CreateInvisibleObject(m_strInsertClassName, m_strInsertID, nullptr, 1))
            return 0;
        (void)OnUpdateInvSelection();
        SetFocusInvLayout();
        return 1;
    }
    // The surface is passed on as a null parent. The ID is then requested for the canvas of the
    // chosen parent, replacing the one held so far.
    Cy_Object* parent = container == this ? nullptr : container;
    m_strInsertID = GetNextID(m_strInsertClassName, GetCanvas(parent));
    Cy_Object* made = CreateComponent(m_strInsertClassName, m_strInsertID, band.left, band.top, band.right,
                                      band.bottom, parent, 1);
    if (!made)
        return 0;
    (void)AddTracker(CYTRCK_COMPONENT, nullptr, made, 0);
    (void)OnUpdateSelection();
    return 1;
}

int Cy_PIDFormBase::FinishResize()
{
    if (!m_pPressedTracker)
        return 0;
    const int formPressed = IsFormTrackerPressed();
    // A negative factor means the pointer went past the form's left edge; the width factor returns
    // to 1 instead of mirroring the form.
    if (formPressed && m_dResizeScaleX < 0)
        m_dResizeScaleX = 1.0;
    const _CYTRCKNODE node = _CYTRCKNODE(m_nPressedNode);
    const int snapped = !formPressed && !IsKeyPressed(VK_MENU);
    int resized = 0;
    for (int i = 0; i < GetTrackerCount(); ++i) {
        Cy_Tracker* tracker = GetTracker(i);
        const int form = tracker->GetTrackerType() == CYTRCK_FORM;
        // The form is resized only by its right, bottom and bottom right handles, so its top left
        // corner stays in place. Components in the same selection are still resized by the other
        // handles.
        if (form && node != CYTRCKNODE_RIGHTBOTTOM && node != CYTRCKNODE_RIGHT && node != CYTRCKNODE_BOTTOM)
            continue;
        Cy_Object* object = form ? this : tracker->GetComponent();
        if (!object || (!form && tracker->GetTrackerType() != CYTRCK_COMPONENT) || !object->GetCanvas())
            continue;
        Cy_Rect window = GetRectRoot(object, CYGETRECT_ROOT, form ? CYGETSTEPRECT_OWN : CYGETSTEPRECT_PRESSED);
        ConvertToBaseRect(window, 0, 1);
        // A zero extent would leave nothing to scale, so one window unit is used. The differences
        // below are taken against this widened rectangle.
        if (window.Width() == 0)
            window.right = window.left + 1;
        if (window.Height() == 0)
            window.bottom = window.top + 1;
        const Cy_Rect resizedWindow = ResizedRect(window, snapped);
        Cy_Rect rect = GetRect(object);
        // Scaling is done in window space, and only each edge's shift is carried over, divided by
        // the zoom. At zoom 2 a right edge moved by 50 adds 25 to the component's own right, so
        // its coordinates remain relative to its parent. The cast drops fractions towards zero.
        rect.left += int((resizedWindow.left - window.left) / m_dZoom);
        rect.top += int((resizedWindow.top - window.top) / m_dZoom);
        rect.right += int((resizedWindow.right - window.right) / m_dZoom);
        rect.bottom += int((resizedWindow.bottom - window.bottom) / m_dZoom);
        // The form grows only while the pointer stays right of and below
        // the window's origin.
        if (form && (m_ptMouseCurrent.x <= 0 || m_ptMouseCurrent.y <= 0))
            continue;
        // Dragging a handle across the opposite edge leaves left and right, or top and bottom,
        // reversed; they are put in order before the position is stored.
        MakeRightWayRect(rect);
        MovePosition(object, rect);
        // The grid paints the form, and the form's mark copies, its root
        // rectangle.
        if (form && m_pGridLayout)
            m_pGridLayout->SetFormRect(GetRectRoot(this, CYGETRECT_ROOT, CYGETSTEPRECT_OWN));
        // Each step is the form's size and starts at its origin.
        if (form && m_pStepLayout) {
            m_pStepLayout->SetStepSize(rect.Width(), rect.Height());
            m_pStepLayout->SetFormPos(rect.left, rect.top);
        }
        if (!form)
            (void)SetInvalidateComp(object, 1);
        (void)RedrawFormRect(rect);
        if (auto* canvas = CyObjectAs<Cy_Canvas>(object->GetCanvas()))
            canvas->InvalidateSelf(0);
        (void)tracker->UpdateTrackerPosition();
        resized = 1;
    }
    if (resized)
        (void)OnUpdateProperty(Cy_XString("position1"), Cy_XString(""));
    if (formPressed && m_pGridLayout)
        m_pGridLayout->InvalidateLayout(1, 1, 1, 1);
    return resized;
}

// --- double click ----------------------------------------------------------------------------

int Cy_PIDFormBase::OnFormLButtonDblClk(Cy_Point point)
{
    // The release of the first click may have started the in-place timer. It is stopped here so
    // that a double click does not also open the editor.
    StopInplaceTimer();
    if (m_pLayoutControl && m_pLayoutControl->RouteLButtonDblClk(point) == 0)
        return 0;
    m_ptDblClk = point;
    ConvertToBasePoint(m_ptDblClk, 1, 1);
    if (!GetComponentCanvas())
        return 0;
    // Only a component is reported to the host; a double click on the surface or on a nested form
    // has no further effect.
    if (Cy_Object* object = HitTest(point); object && !IsPIDFormBase(object) && object != this)
        (void)OnDblClkdComponent(object);
    return 0;
}

// --- right button ------------------------------------------------------------------------------

int Cy_PIDFormBase::OnFormRButtonDown(Cy_Point point)
{
    // A right press during a running move or resize is refused, so that gesture keeps its state
    // until the left release.
    if (m_nMouseTrackerMode == CYMOUSETRACKER_MOVE || m_nMouseTrackerMode == CYMOUSETRACKER_RESIZE)
        return -1;
    StopInplaceTimer();
    (void)RequestStopAnimation();
    if (m_pLayoutControl && m_pLayoutControl->RouteRButtonDown(point) == 0)
        return 0;
    m_ptRButtonDown = point;
    ConvertToBasePoint(m_ptRButtonDown, 1, 1);
    // No menu opens in insert mode, though the press point has been stored by then.
    if (m_nInputMode != 0 || !GetComponentCanvas())
        return 0;
    if (!m_pFormWnd) {
        SetFocusFormLayout();
        return -1;
    }
    return PopupRoad(HitTest(point), 1);
}

int Cy_PIDFormBase::OnFormRButtonUp(Cy_Point)
{
    StopInplaceTimer();
    return 0;
}

int Cy_PIDFormBase::OnFormRButtonDblClk(Cy_Point)
{
    StopInplaceTimer();
    return 0;
}

int Cy_PIDFormBase::PopupRoad(Cy_Object* object, int a)
{
    if (m_nMouseTrackerMode == CYMOUSETRACKER_MOVE || m_nMouseTrackerMode == CYMOUSETRACKER_RESIZE)
        return -1;
    if (!object)
        return 0;
    if (IsSubEdit()) {
        // An open in-place edit is completed before the selection changes and the menu appears.
        if (m_pInplaceEditorLayout)
            m_pInplaceEditorLayout->EndCompleteEdit();
        // Inside the sub-edited container the menu is for the component, which is selected first
        // if need be. Elsewhere the container itself is selected and the menu for the sub-edit as
        // a whole is opened.
        if (IsInsideContainer(object, m_pSubEditLayout->GetSubEditObject())) {
            if (!IsSelectedComp(object))
                (void)AddTracker(CYTRCK_COMPONENT, nullptr, object, 0);
            (void)OnPopupMenu(CY_PIDLAYOUT_SUBEDITCOMP, a);
        } else {
            SelectContainerOrForm();
            (void)OnPopupMenu(CY_PIDLAYOUT_SUBEDIT, a);
        }
        return 0;
    }
    // The selection is settled before the menu opens, so its commands apply to what was clicked. A
    // component that is already selected just becomes the main one, and the rest of the selection
    // stays.
    if (object == this || IsPIDFormBase(object)) {
        (void)AddTracker(CYTRCK_FORM, m_pGridLayout.Get(), nullptr, 0);
        (void)OnUpdateSelection();
    } else if (!IsSelectedComp(object)) {
        (void)AddTracker(CYTRCK_COMPONENT, nullptr, object, 0);
        (void)OnUpdateSelection();
    } else {
        (void)ChangeSelectionToMainComponent(object);
        if (!IsFocusFormLayout())
            (void)OnUpdateSelection();
    }
    SetFocusFormLayout();
    (void)OnPopupMenu(CY_PIDLAYOUT_FORM, a);
    return 0;
}

// --- timers ------------------------------------------------------------------------------------
//
// Timer 1 lives from a release on the main selection to its firing or to
// the next press, double click, right click or key; timer 2 while a move
// is dragged outside the window. Both are timers of the design window.

int Cy_PIDFormBase::HasWritableInplaceProperty(Cy_Object* object)
{
    if (m_bReadOnly || !m_pInplaceEditorLayout || !object)
        return 0;
    Cy_XString name;
    // The property may belong to an object other than the one clicked, so its flags are looked up
    // on the owner returned here. A name the owner doesn't know counts as not writable.
    Cy_Object* owner = m_pInplaceEditorLayout->GetInplaceEditorPropID(object, name);
    if (!owner || name.IsEmpty())
        return 0;
    const _MAP_OBJPROP_INFO* info = owner->FindObjPropInfo(name.GetString());
    return info && !(info->info.flags & kReadOnlyPropertyFlag) ? 1 : 0;
}

void Cy_PIDFormBase::StartInplaceTimer(Cy_Object* component, Cy_Point point)
{
    if (!m_pFormWnd)
        return;
    // The pending component also serves as the sign that the timer is running: StopInplaceTimer
    // kills the timer only when it is set. The point is kept in window space for the editor.
    m_pPendingInplaceEdit = component;
    m_nPendingInplaceX = point.x;
    m_nPendingInplaceY = point.y;
    (void)m_pFormWnd->SetTimer(nullptr, kInplaceTimer, kInplaceDelay);
}

void Cy_PIDFormBase::StopInplaceTimer()
{
    if (m_pPendingInplaceEdit && m_pFormWnd)
        (void)m_pFormWnd->KillTimer(nullptr, kInplaceTimer);
    m_pPendingInplaceEdit = nullptr;
}

void Cy_PIDFormBase::FollowAutoScroll(Cy_Point point)
{
    const Cy_Rect& base = m_rcBase;
    if (base.Contains(point.x, point.y)) {
        StopAutoScroll();
        return;
    }
    // The timer is started once per excursion, while the step sizes below are refreshed on every
    // move outside the window.
    if (!m_bAutoScrolling && m_pFormWnd) {
        (void)m_pFormWnd->SetTimer(nullptr, kAutoScrollTimer, kAutoScrollPeriod);
        m_bAutoScrolling = 1;
    }
    // The step is the distance beyond the nearest edge, so scrolling speeds up as the pointer
    // moves further away. With a window from 0 to 800, x 830 gives +30 per tick, x -20 gives -20,
    // and a position between the edges gives 0.
    m_nAutoScrollX = point.x < base.left ? -(base.left - point.x) : point.x > base.right ? point.x - base.right : 0;
    m_nAutoScrollY = point.y < base.top ? -(base.top - point.y) : point.y > base.bottom ? point.y - base.bottom : 0;
}

void Cy_PIDFormBase::StopAutoScroll()
{
    if (m_bAutoScrolling && m_pFormWnd)
        (void)m_pFormWnd->KillTimer(nullptr, kAutoScrollTimer);
    m_bAutoScrolling = 0;
}

int Cy_PIDFormBase::OnFormTimer(unsigned int id)
{
    if (id == kInplaceTimer) {
        // Read before StopInplaceTimer clears it. Stopping the timer here also makes it fire just
        // once.
        Cy_Object* component = m_pPendingInplaceEdit;
        StopInplaceTimer();
        // The press point is turned back into window space with the scrolling as it is now. The
        // edit starts only if the same component still lies under that point.
        Cy_Point press = m_ptMouseDown;
        ConvertToBasePoint(press, 0, 0);
        if (component && HitTest(press) == component)
            StartInplaceEdit(component, Cy_Point(m_nPendingInplaceX, m_nPendingInplaceY));
    } else if (id == kAutoScrollTimer && m_bAutoScrolling) {
        const int limits[2] = {kDefaultFormAreaSize - int(m_rcBase.Width()), kDefaultFormAreaSize - int(m_rcBase.Height())};
        const int steps[2] = {m_nAutoScrollX, m_nAutoScrollY};
        for (int vertical = 0; vertical < 2; ++vertical) {
            if (steps[vertical] == 0)
                continue;
            // The position stays between 0 and the form area less the visible size: at 10 with a
            // step of -30 it becomes 0. The inner max keeps clamp's upper bound from falling below
            // its lower one when the window is larger than the area.
            const int position = std::clamp(GetScrollPos(vertical) + steps[vertical], 0, std::max(0, limits[vertical]));
            SetScrollPos(vertical, position, 1);
            (void)OnCanvasScrollChanged();
        }
    }
    return 0;
}

// The in-place editor overlay takes the focus and edits the component over
// its window rectangle (F2 and timer 1).
void Cy_PIDFormBase::StartInplaceEdit(Cy_Object* component, Cy_Point point)
{
    if (!m_pInplaceEditorLayout || !m_pLayoutControl)
        return;
    // The overlay gets the focus before it starts the edit, and takes over the surface's scroll
    // positions because it holds its own.
    m_pLayoutControl->SetFocus(m_pInplaceEditorLayout.Get());
    const int scrollX = GetScrollPos(0), scrollY = GetScrollPos(1);
    m_pInplaceEditorLayout->SetScrollPos(0, scrollX);
    m_pInplaceEditorLayout->SetScrollPos(1, scrollY);
    Cy_Rect rect = GetRectRoot(component, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
    ConvertToBaseRect(rect, 0, 1);
    // The scroll is added back, so the rectangle is in scrolled coordinates: a left edge at window
    // x 50 with scroll 200 is passed as 250. The point is passed on unchanged.
    rect.Offset(scrollX, scrollY);
    m_pInplaceEditorLayout->StartEdit(component, rect, point);
}
