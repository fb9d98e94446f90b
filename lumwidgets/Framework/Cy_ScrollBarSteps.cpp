// What the scroll bar does with presses: line and page steps towards min
// or max, a page towards the pointer on the shaft, the sub-steps, the
// steps a held press repeats, dragging the track bar and setting the
// position from script. Every change is told through "onscroll" with the
// bar's one scroll event info; a step that reaches an end tells it a
// second time with "first" or "last", a step from an end only with
// "firstover" or "lastover".
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <algorithm>
#include <cstdint>

namespace {

// The left button's virtual key.
constexpr int kLeftButtonKey = 1;

// Positions and steps are added in 64 bits and then pinned, so a step near INT32_MAX cannot wrap
// to a negative position.
int32_t Clamp32(int64_t value) { return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

// Callers must expect null: PointerOf and MousePush put a substitute point in its place, and
// ClickShaft gives up without an event.
const CY_WINMSG_MOUSE_ARG* MouseRecordOf(Cy_Object* info)
{
    return cy_widget_events::ArgumentOf<CY_WINMSG_MOUSE_ARG>(dynamic_cast<Cy_WinMsgEventInfo*>(info));
}

}  // namespace

// The caller must have put the range and position into m_info first. Two calls in a row send the
// same object, so the second carries whatever the first one's handlers left in it, apart from code
// and type.
void Cy_ScrollBar::Fire(int32_t code, const char* type)
{
    m_info->SetType(code, type);
    FireScrollEvent();
}

// ClickShaft calls this directly, because a press on the track bar sends the type the info already
// holds.
void Cy_ScrollBar::FireScrollEvent()
{
    // Held: a handler may drop the bar's references to the event or the info.
    const Cy_ObjectPtrT<Cy_EventObject> event = m_onscroll;
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> info = m_info;
    if (event && info)
        (void)event->FireEvent(this, info.Get(), 0);
}

// The record's coordinates are converted from the window to the bar. A missing record yields a
// default point that looks like a real one, so a caller that must tell them apart checks the
// record itself, as ClickShaft does.
Cy_Point Cy_ScrollBar::PointerOf(Cy_Object* info)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseRecordOf(info);
    return mouse ? Window2Component(Cy_Point(mouse->x, mouse->y)) : Cy_Point();
}

// --- line and page steps ---------------------------------------------------------------------

// One step towards max (LineDown, PageDown) or min:
//   already at the end       one event, "lastover" / "firstover";
//   a step short of the end  one event, the step's type;
//   reaching the end         the step's type at the end, then "last" / "first".
int32_t Cy_ScrollBar::ClickStep(Step step)
{
    if (!IsEnabled())
        return -1;
    // The reference stays in a local until return, so it spans the events and the work on the
    // bar's members that follows them.
    const Cy_ObjectPtr hold = HoldDuringStep();
    const bool horizontal = IsHorizontal();
    const bool down = step == Step::LineDown || step == Step::PageDown;
    int64_t by = 0;
    int32_t code = 0;
    const char* type = nullptr;
    // The code is the same for both orientations and only the text differs: a line step towards
    // min has code 1 with "lineleft" on a horizontal bar and "lineup" on a vertical one.
    switch (step) {
    case Step::LineUp:
        by = LineUpStep(), code = CY_SCROLLCODE_lineup, type = horizontal ? __scrolltype_lineleft : __scrolltype_lineup;
        break;
    case Step::LineDown:
        by = LineDownStep(), code = CY_SCROLLCODE_linedown;
        type = horizontal ? __scrolltype_lineright : __scrolltype_linedown;
        break;
    case Step::PageUp:
        by = PageUpStep(), code = CY_SCROLLCODE_pageup, type = horizontal ? __scrolltype_pageleft : __scrolltype_pageup;
        break;
    case Step::PageDown:
        by = PageDownStep(), code = CY_SCROLLCODE_pagedown;
        type = horizontal ? __scrolltype_pageright : __scrolltype_pagedown;
        break;
    }
    m_info->min = m_min;
    m_info->max = m_max;
    if (down) {
        // With max 100 and a step of 10, position 80 goes to 90 with one event, 95 goes to 100
        // with two, and 100 stays there with "lastover" alone.
        if (m_pos >= m_max) {
            m_info->pos = m_max;
            Fire(CY_SCROLLCODE_lastover, __scrolltype_lastover);
        } else if (int64_t(m_pos) + by < m_max) {
            m_pos = Clamp32(int64_t(m_pos) + by);
            m_info->pos = m_pos;
            Fire(code, type);
        } else {
            // Landing exactly on max comes here too, as 90 + 10 is not below 100. The second event
            // follows without another look at the position, even if a handler of the first one
            // moved it.
            m_pos = m_max;
            m_info->pos = m_max;
            Fire(code, type);
            Fire(CY_SCROLLCODE_last, __scrolltype_last);
        }
    } else {
        if (m_pos <= m_min) {
            m_info->pos = m_min;
            Fire(CY_SCROLLCODE_firstover, __scrolltype_firstover);
        } else if (m_min < int64_t(m_pos) - by) {
            // The comparison is made in 64 bits before m_pos changes, so a large step from a
            // position near INT32_MIN cannot wrap and seem to lie above min.
            m_pos = Clamp32(int64_t(m_pos) - by);
            m_info->pos = m_pos;
            Fire(code, type);
        } else {
            // With min 0, a step of 10 from 5 stops at 0 instead of -5, and both events report 0.
            m_pos = m_min;
            m_info->pos = m_min;
            Fire(code, type);
            Fire(CY_SCROLLCODE_first, __scrolltype_first);
        }
    }
    (void)ResetTrackBar();
    // The result is 0 even when the position could not move; -1 is kept for a disabled bar.
    return 0;
}

// The event is not used by these four, so they work with a null one, which OnDecButtonDown passes
// when its info is not a mouse event.
int32_t Cy_ScrollBar::ClickUp(Cy_MouseEventInfo*) { return ClickStep(Step::LineUp); }
int32_t Cy_ScrollBar::ClickDown(Cy_MouseEventInfo*) { return ClickStep(Step::LineDown); }
int32_t Cy_ScrollBar::ClickPageUp(Cy_MouseEventInfo*) { return ClickStep(Step::PageUp); }
int32_t Cy_ScrollBar::ClickPageDown(Cy_MouseEventInfo*) { return ClickStep(Step::PageDown); }

int32_t Cy_ScrollBar::ClickShaft(Cy_MouseEventInfo* event)
{
    // Unlike the line and page steps, this one needs the event, since the pointer's place decides
    // the direction.
    if (!IsEnabled() || !event)
        return -1;
    const Cy_ObjectPtr hold = HoldDuringStep();
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    const Cy_Point pointer = PointerOf(event);
    const Cy_Rect track = TrackBarRect();
    // A press without a mouse record, outside the client rectangle or with no track bar to compare
    // against changes nothing and fires nothing.
    if (!MouseRecordOf(event) || !client.Contains(pointer.x, pointer.y) || track.IsEmpty())
        return 0;
    const bool horizontal = IsHorizontal();
    const int32_t at = horizontal ? pointer.x : pointer.y;
    const bool before = at < CyScrollAxisStart(track, horizontal);
    // The end is exclusive: for a track bar from 50 to 150, 49 pages towards min, 150 pages
    // towards max, and 50 to 149 lie on the bar.
    const bool after = at >= CyScrollAxisEnd(track, horizontal);
    m_info->min = m_min;
    m_info->max = m_max;
    if (before) {
        // The new position goes into the info first and reaches m_pos below. From 30 with a page
        // of 50 and min 0 it is 0, not -20.
        m_info->pos = Clamp32(std::max<int64_t>(m_min, int64_t(m_pos) - PageUpStep()));
        m_info->SetType(CY_SCROLLCODE_pageup, horizontal ? __scrolltype_pageleft : __scrolltype_pageup);
    } else if (after) {
        m_info->pos = Clamp32(std::min<int64_t>(m_max, int64_t(m_pos) + PageDownStep()));
        m_info->SetType(CY_SCROLLCODE_pagedown, horizontal ? __scrolltype_pageright : __scrolltype_pagedown);
    }
    // On the track bar the info keeps its last step; its position is held
    // to the range, so a bar that never stepped does not take its -1.
    m_pos = m_info->pos < m_min ? m_min : m_info->pos;
    if (m_pos > m_max)
        m_pos = m_max;
    m_info->pos = m_pos;
    FireScrollEvent();
    // The info is read again after the event, so a handler that changed its position decides
    // whether this second event follows. There is no "firstover" here: paging from min tells the
    // page step and "first" again.
    if (before && m_info->pos == m_min)
        Fire(CY_SCROLLCODE_first, __scrolltype_first);
    else if (after && m_info->pos == m_max)
        Fire(CY_SCROLLCODE_last, __scrolltype_last);
    (void)ResetTrackBar();
    return 0;
}

// Sub-steps move m_subPos and leave m_pos alone; turning them into a new position is left to
// whoever handles the event. Whether a step downwards is possible depends on m_pos, not on
// m_subPos.
int32_t Cy_ScrollBar::ClickSubDown(Cy_MouseEventInfo*)
{
    if (!IsEnabled())
        return -1;
    const Cy_ObjectPtr hold = HoldDuringStep();
    m_info->min = m_min;
    m_info->max = m_max;
    if (m_pos < m_max) {
        m_subPos = Clamp32(int64_t(m_subPos) + LineDownStep());
        m_info->pos = m_pos;
        m_info->subPos = m_subPos;
        Fire(CY_SCROLLCODE_sublinedown, IsHorizontal() ? __scrolltype_sublineright : __scrolltype_sublinedown);
    } else {
        m_info->pos = m_max;
        // At max the sub-position is reported as it stands and is not advanced.
        m_info->subPos = m_subPos;
        Fire(CY_SCROLLCODE_lastover, __scrolltype_lastover);
    }
    return 0;
}

int32_t Cy_ScrollBar::ClickSubUp(Cy_MouseEventInfo*)
{
    if (!IsEnabled())
        return -1;
    const Cy_ObjectPtr hold = HoldDuringStep();
    m_info->min = m_min;
    m_info->max = m_max;
    m_info->pos = m_pos;
    // The test is on the sub-position, unlike in ClickSubDown: with m_subPos at 0 the answer is
    // "firstover" even when m_pos is above min.
    if (m_subPos > 0) {
        m_info->subPos = m_subPos;
        m_subPos = Clamp32(int64_t(m_subPos) - LineUpStep());
        Fire(CY_SCROLLCODE_sublineup, IsHorizontal() ? __scrolltype_sublineleft : __scrolltype_sublineup);
    } else {
        m_info->subPos = 0;
        Fire(CY_SCROLLCODE_firstover, __scrolltype_firstover);
    }
    (void)ResetTrackBar();
    return 0;
}

// --- the sub-controls' presses ---------------------------------------------------------------

int32_t Cy_ScrollBar::OnDecButtonDown(const Cy_Object*, Cy_Object* info)
{
    // A null info is refused here, but one of another kind still steps, because the cast gives
    // null and ClickUp ignores its argument.
    return info ? ClickUp(dynamic_cast<Cy_MouseEventInfo*>(info)) : -1;
}

int32_t Cy_ScrollBar::OnIncButtonDown(const Cy_Object*, Cy_Object* info)
{
    return info ? ClickDown(dynamic_cast<Cy_MouseEventInfo*>(info)) : -1;
}

int32_t Cy_ScrollBar::OnSubDecButtonDown(const Cy_Object*, Cy_Object* info)
{
    return info ? ClickSubUp(dynamic_cast<Cy_MouseEventInfo*>(info)) : -1;
}

int32_t Cy_ScrollBar::OnSubIncButtonDown(const Cy_Object*, Cy_Object* info)
{
    return info ? ClickSubDown(dynamic_cast<Cy_MouseEventInfo*>(info)) : -1;
}

// The window message is wrapped in a mouse event, as ClickShaft takes only that kind.
int32_t Cy_ScrollBar::OnShaftDown(Cy_WinMsgEventInfo* info)
{
    if (!info)
        return -1;
    const Cy_ObjectPtrT<Cy_MouseEventInfo> mouse(new Cy_MouseEventInfo(info->GetMessageArgument()));
    // Declared after mouse, so it is destroyed first, while mouse still holds the event.
    const Cy_KeptAfterFiring<Cy_MouseEventInfo> kept(mouse.Get());
    return mouse ? ClickShaft(mouse.Get()) : -1;
}

// Finds the part whose canvas the press was aimed at and runs its step. The result is 1 when the
// target is one of the bar's own canvases, even if nothing stepped, and 0 for any other target.
int Cy_ScrollBar::MousePush(void* argument)
{
    auto* info = static_cast<Cy_WinMsgEventInfo*>(argument);
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    if (!record || !record->target)
        return 0;
    // Within the button itself: a press held after the pointer slid off
    // the button does not step.
    auto pressedOn = [&](Cy_Component* button) {
        if (!button || record->target != button->GetComponentCanvas())
            return false;
        Cy_Rect client;
        (void)button->GetClientRect(client, CY_COORD_CLIENT);
        const CY_WINMSG_MOUSE_ARG* mouse = MouseRecordOf(info);
        // Without a mouse record the point is (-1, -1), which lies outside a client rectangle
        // starting at 0, so the button does not step.
        const Cy_Point at = mouse ? button->Window2Component(Cy_Point(mouse->x, mouse->y)) : Cy_Point(-1, -1);
        return client.Contains(at.x, at.y);
    };
    const Cy_ObjectPtrT<Cy_MouseEventInfo> mouse(new Cy_MouseEventInfo(record));
    if (!mouse)
        return 0;
    const Cy_KeptAfterFiring<Cy_MouseEventInfo> kept(mouse.Get());
    // The target is tested apart from the pointer, so a press that slid off the button still ends
    // here and is not tried as a shaft press.
    if (m_decButton && record->target == m_decButton->GetComponentCanvas()) {
        if (pressedOn(m_decButton.Get()))
            (void)ClickUp(mouse.Get());
        return 1;
    }
    if (m_incButton && record->target == m_incButton->GetComponentCanvas()) {
        if (pressedOn(m_incButton.Get()))
            (void)ClickDown(mouse.Get());
        return 1;
    }
    if (canvas && record->target == canvas.Get()) {
        (void)ClickShaft(mouse.Get());
        return 1;
    }
    return 0;
}

// --- dragging the track bar ------------------------------------------------------------------

int32_t Cy_ScrollBar::OnTrackBarDown(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return -1;
    const Cy_ObjectPtr hold = HoldDuringStep();
    // Travel is measured from this point, so it must be set before the first move is handled.
    m_dragAnchor = PointerOf(info);
    // Forgets which end the previous drag had reported, so this one can tell "tracklast" or
    // "trackfirst" afresh.
    m_trackFlags = 0;
    m_info->min = m_min;
    m_info->max = m_max;
    m_info->pos = m_pos;
    Fire(CY_SCROLLCODE_trackstart, __scrolltype_trackstart);
    (void)ResetTrackBar();
    // The button is asked about after the event, because a handler may run long enough for it to
    // be released; a drag begun then would have no release to end it. Without a canvas or root
    // window the question is skipped and the drag starts.
    if (!canvas || !canvas->GetRootWindow() || CheckKeyStatus(kLeftButtonKey, 1))
        ChangeTrack(CY_SCROLLBAR_TRACK_DRAGGING, dynamic_cast<Cy_WinMsgEventInfo*>(info));
    return 0;
}

// Each move shifts the track bar by the pointer's travel along the axis,
// kept in the shaft; the position is the track bar's share of the room
// it has. At an end the first step reports "tracklast" / "trackfirst" and
// every further one the "...over" type, until a step lands inside again.
int32_t Cy_ScrollBar::OnTrackBarMove(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return -1;
    // Moves before a drag, and those arriving while "trackend" is being told, stop here.
    if (m_trackStatus != CY_SCROLLBAR_TRACK_DRAGGING)
        return 0;
    const Cy_ObjectPtr hold = HoldDuringStep();
    const bool horizontal = IsHorizontal();
    const Cy_Point pointer = PointerOf(info);
    const int64_t travel = horizontal ? int64_t(pointer.x) - m_dragAnchor.x : int64_t(pointer.y) - m_dragAnchor.y;
    Cy_Rect track = TrackBarRect();
    const int32_t start = CyScrollAxisStart(track, horizontal);
    int32_t value = m_pos;
    // With no room left in the direction of travel, neither bar nor anchor moves and value stays
    // at m_pos. The pointer must therefore come back past the anchor before the bar follows it
    // again.
    if ((travel < 0 && start > CyScrollAxisStart(m_shaft, horizontal)) ||
        (travel > 0 && CyScrollAxisEnd(track, horizontal) < CyScrollAxisEnd(m_shaft, horizontal))) {
        Cy_Rect shifted = track;
        int32_t& low = horizontal ? shifted.left : shifted.top;
        int32_t& high = horizontal ? shifted.right : shifted.bottom;
        low = Clamp32(low + travel);
        high = Clamp32(high + travel);
        (void)MoveTrackBar(shifted, m_shaft);
        // Read after MoveTrackBar, so a correction it makes to shifted counts in both the value
        // and the anchor.
        const int32_t placed = CyScrollAxisStart(shifted, horizontal);
        value = CyScrollTrackValue(placed, CyScrollAxisLength(shifted, horizontal), m_shaft, horizontal, m_min, m_max);
        if (placed == start) {
            // The bar did not move at all, so this travel is dropped and the next move is measured
            // from here.
            m_dragAnchor = pointer;
        } else if (horizontal) {
            // The anchor advances by what the bar moved, not by what the pointer did. With the
            // anchor at 100, the pointer at 130 and the bar stopped after 20, it becomes 120, and
            // the other 10 must be undone before the bar turns back.
            m_dragAnchor.x = Clamp32(int64_t(m_dragAnchor.x) + placed - start);
            m_dragAnchor.y = pointer.y;
        } else {
            m_dragAnchor.y = Clamp32(int64_t(m_dragAnchor.y) + placed - start);
            m_dragAnchor.x = pointer.x;
        }
    }
    if (Cy_Window* window = GetWindow())
        window->UpdateWindow();
    m_info->min = m_min;
    m_info->max = m_max;
    if (m_min < value && value < m_max) {
        m_pos = value;
        m_info->pos = m_pos;
        m_trackFlags = 0;
        Fire(CY_SCROLLCODE_track, __scrolltype_track);
    } else if (value >= m_max) {
        m_pos = m_max;
        m_info->pos = m_pos;
        // Bit 2 means the last end was already told, bit 1 the first end. Each is assigned, not
        // added, so a jump from one end straight to the other is told as a new arrival.
        if (m_trackFlags & 2) {
            Fire(CY_SCROLLCODE_tracklastover, __scrolltype_tracklastover);
        } else {
            m_trackFlags = 2;
            Fire(CY_SCROLLCODE_tracklast, __scrolltype_tracklast);
        }
    } else {
        m_pos = m_min;
        m_info->pos = m_pos;
        if (m_trackFlags & 1) {
            Fire(CY_SCROLLCODE_trackfirstover, __scrolltype_trackfirstover);
        } else {
            m_trackFlags = 1;
            Fire(CY_SCROLLCODE_trackfirst, __scrolltype_trackfirst);
        }
    }
    // ResetTrackBar is not called during the drag, only once it ends; until then the bar stays
    // where the pointer put it.
    return 0;
}

int32_t Cy_ScrollBar::OnTrackBarUp(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return -1;
    // Only a drag ends: a release that follows a lost capture or a press
    // elsewhere tells nothing.
    if (m_trackStatus != CY_SCROLLBAR_TRACK_DRAGGING)
        return 0;
    const Cy_ObjectPtr hold = HoldDuringStep();
    auto* message = dynamic_cast<Cy_WinMsgEventInfo*>(info);
    m_dragAnchor = Cy_Point();
    // The state leaves DRAGGING before the event and becomes IDLE only after it, so a move or a
    // second release that arrives while handlers run is ignored.
    ChangeTrack(CY_SCROLLBAR_TRACK_ENDING, message);
    m_info->min = m_min;
    m_info->max = m_max;
    m_info->pos = m_pos;
    Fire(CY_SCROLLCODE_trackend, __scrolltype_trackend);
    (void)ResetTrackBar();
    ChangeTrack(CY_SCROLLBAR_TRACK_IDLE, message);
    return 0;
}

int32_t Cy_ScrollBar::OnTrackBarCaptureChanged(const Cy_Object*, Cy_Object* info)
{
    if (!info)
        return -1;
    Cy_Window* window = GetWindow();
    Cy_Canvas* holder = GetCapture();
    // Capture passing to another canvas of the same window leaves the drag running. It stops when
    // nobody holds the capture or another window does, and then no "trackend" is told.
    if (window && (!holder || holder->GetRootWindow() != window))
        ChangeTrack(CY_SCROLLBAR_TRACK_IDLE, dynamic_cast<Cy_WinMsgEventInfo*>(info));
    return 0;
}

// --- the position from script ------------------------------------------------------------------

int32_t Cy_ScrollBar::set_pos(const Cy_Variant& value)
{
    const int32_t wanted = value.Deref().ToInt32();
    if (wanted == m_pos)
        return 0;
    int32_t clamped = wanted < m_min ? m_min : wanted;
    if (clamped > m_max)
        clamped = m_max;
    // The clamped value is compared as well: asking for 150 with max 100 while already at 100
    // fires nothing.
    if (clamped == m_pos)
        return 0;
    const Cy_ObjectPtr hold = HoldDuringStep();
    // Stored before the event, so a handler that sets the same position again returns early and
    // does not start an endless round of events.
    m_pos = clamped;
    PlaceTrackBarKeepingDrag();
    m_info->pos = m_pos;
    Fire(CY_SCROLLCODE_none, __scrolltype_none);
    return 0;
}
