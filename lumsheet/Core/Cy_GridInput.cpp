// Cy_Grid: the window messages the grid takes itself: its size, the mouse
// buttons, moves and wheel, and key releases. Each handler raises its
// script event (only while enableevent is set and the event has a handler;
// only then is the info made), then keeps the grid's mouse words, whose
// change handlers carry out selection, sizing and moving. The wheel moves
// the vertical bar; the bar's scroll event reaches the grid's onvscroll,
// which scrolls the rows.
//
// The mouse-push word through one press:
//
//   70 released ──press on the grid's canvas, focus and capture taken──▶ 71 pushed
//        ▲                                                                  │
//        └──────── release on the grid's canvas, focus or capture lost ─────┘
//
// A press that was never released (71 at the next press) is closed with
// its own change first, so the handler always sees 70 before 71.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SizeEventInfo.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;

namespace {

constexpr int kVkLButton = 0x01;
// The left-button bit of a wheel message's key state (its buttons field
// only says "wheel").
constexpr uintptr_t kMkLButton = 0x0001;
constexpr int32_t kWheelDelta = 120;

bool LeftButtonHeld(const CY_WINMSG_MOUSE_ARG& mouse)
{
    if (mouse.buttons == CY_MOUSE_WHEEL)
        return (static_cast<uintptr_t>(mouse.wParam) & kMkLButton) != 0;
    return (mouse.buttons & CY_MOUSE_LBUTTON) != 0;
}

// The message is meant for the grid's own canvas, not the cell editor's.
bool IsOwnMessage(const Cy_Grid& grid, const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return record && grid.IsOwnCanvas(record->target);
}

int32_t Saturate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Raises the event with the info make builds (a new counted instance);
// the handler's answer, or 0 when the firing rule keeps the event quiet.
// The event is held meanwhile: a handler may drop the grid's reference.
// An info a handler keeps keeps what it read of the message's record.
template <class Make>
int32_t Raise(Cy_Grid& grid, const Cy_ObjectPtrT<Cy_EventObject>& slot, Make&& make)
{
    if (!grid.CanFireEvent(slot.Get()))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(slot);
    auto* made = make();
    return made ? grid.FireHeldInfo(*hold, made, 0) : 0;
}

// A grid mouse info over its own copy of the message's pointer record; its
// position is found when first read, or when the firing ends for an info
// a handler kept.
int32_t RaiseMouse(Cy_Grid& grid, const Cy_ObjectPtrT<Cy_EventObject>& slot, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return Raise(grid, slot, [&grid, record] {
        auto* info = new Cy_GridMouseEventInfo;
        if (!info)
            return info;
        if (const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record))
            info->TakeMouseRecord(mouse);
        else
            info->SetMessageArgument(record);
        info->SetGrid(&grid);
        return info;
    });
}

template <class Info>
int32_t RaisePlain(Cy_Grid& grid, const Cy_ObjectPtrT<Cy_EventObject>& slot, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return Raise(grid, slot, [record] { return new Info(record); });
}

// The drag a captured move starts, by where the mouse-action test found
// the pointer.
uint16_t DragFromPosition(uint16_t position)
{
    switch (position) {
    case 101: return 17;
    case 103: return 18;
    case 102: return 33;
    case 104: return 34;
    default: return 1;
    }
}

}  // namespace

// --- size ----------------------------------------------------------------------------------------

void Cy_Grid::OnSize(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    // While the grid is still being created nobody hears of its size.
    if (!IsInit())
        (void)Raise(*this, onsize, [this, info] {
            auto* size = new Cy_SizeEventInfo(RecordOf(info));
            if (size) {
                const Cy_Rect rect = GetRect();
                size->SetSize(Saturate(rect.Width()), Saturate(rect.Height()));
            }
            return size;
        });
    (void)RequestReset1(4);
}

// --- the buttons ---------------------------------------------------------------------------------

int Cy_Grid::OnLButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    if (m_wMousePushStatus.current == kMousePushed) {
        m_wMousePushStatus.Change(kMouseReleased);
        (void)onchange_mousepush(info);
    }
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = RaiseMouse(*this, onlbuttondown, record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (!mouse || !IsOwnMessage(*this, record) || !(mouse->buttons & CY_MOUSE_LBUTTON))
        return result;
    if (Cy_SystemUtil::IsMobileDevice()) {
        // A touch press takes the pointer only; the focus follows the
        // release.
        if (IsEnabled() && CheckKeyStatus(kVkLButton, 0))
            (void)SetCapture();
    } else if (!SetFocusCapture(1, 1)) {
        // The focus went elsewhere: the press is not the grid's.
        return result;
    }
    m_wMousePushStatus.Change(kMousePushed);
    (void)onchange_mousepush(info);
    previousTouchScrollStatus = touchScrollStatus;
    touchScrollStatus = CY_STATUS_TOUCHSCROLL_NONE;
    (void)onchange_dragscroll(info);
    return result;
}

int Cy_Grid::OnLButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = RaiseMouse(*this, onlbuttonup, record);
    if (!IsOwnMessage(*this, record))
        return result;
    // The release is handled before the capture goes: letting it go closes
    // the push through onchange_capture, which abandons a drag under way.
    const uint16_t pushed = m_wMousePushStatus.current;
    m_wMousePushStatus.Change(kMouseReleased);
    (void)onchange_mousepush(info);
    if (canvas && GetCapture() == canvas.Get())
        (void)ReleaseCapture();
    if (Cy_SystemUtil::IsMobileDevice() && pushed == kMousePushed && m_wMousePushStatus.current == kMouseReleased &&
        touchScrollStatus == CY_STATUS_TOUCHSCROLL_NONE)
        (void)SetFocusCapture(0, 0);
    return result;
}

int Cy_Grid::OnLButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = RaiseMouse(*this, ondblclick, record);
    // The press before the double click recorded the clicked cell.
    if (IsOwnMessage(*this, record))
        (void)FireClickEvent(1, MouseOf(record));
    return result;
}

namespace {

// The right button only raises its event and notes where the pointer was,
// whichever canvas the message is for.
int RightButton(Cy_Grid& grid, const Cy_ObjectPtrT<Cy_EventObject>& slot, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(&grid);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = RaiseMouse(grid, slot, record);
    if (const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record))
        (void)grid.SetMousePoint(Cy_Point(mouse->x, mouse->y));
    return result;
}

// Press and release of any button: events only, never from a sub-control's
// canvas and never while events are off.
int AnyButton(Cy_Grid& grid, const Cy_ObjectPtrT<Cy_EventObject>& slot, Cy_Canvas* target,
              Cy_WinMsgEventInfo* info)
{
    if (!info || !target || (target->GetStatus() & CY_CANVAS_SUBWINDOW) || !grid.enableEvent)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(&grid);
    return RaiseMouse(grid, slot, RecordOf(info));
}

}  // namespace

int Cy_Grid::OnRButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info) { return RightButton(*this, onrbuttondown, info); }

int Cy_Grid::OnRButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info) { return RightButton(*this, onrbuttonup, info); }

// Nothing registers the right double click's event object, so as a rule
// this only notes the point.
int Cy_Grid::OnRButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return RightButton(*this, onrbuttondblclkEvent, info);
}

int Cy_Grid::OnMouseDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return AnyButton(*this, onmousedown, target, info);
}

int Cy_Grid::OnMouseUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return AnyButton(*this, onmouseup, target, info);
}

int Cy_Grid::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    return RaisePlain<Cy_KeyEventInfo>(*this, onkeyup, RecordOf(info));
}

// --- the pointer ---------------------------------------------------------------------------------

int Cy_Grid::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    // A move that arrives while the grid draws would act on a half-drawn
    // state; it is taken as handled.
    if (m_wPaintStatus.current == kPainting)
        return 1;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = RaiseMouse(*this, onmousemove, record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (mouse && IsOwnMessage(*this, record))
        TrackPointer(*mouse, info, 1);
    return result;
}

void Cy_Grid::TrackPointer(const CY_WINMSG_MOUSE_ARG& mouse, Cy_WinMsgEventInfo* info, int retest)
{
    const Cy_Point point(mouse.x, mouse.y);
    if (!canvas || GetCapture() != canvas.Get() || !LeftButtonHeld(mouse)) {
        (void)SetMousePoint(point);
        m_wMouseOverStatus.Change(kMouseOver);
        (void)onchange_mouseover(info);
        return;
    }
    // An open editor keeps a drag from selecting under it, unless drags
    // scroll the grid.
    const bool scrolling = IsScrollMode() != 0;
    if (!scrolling && IsCellEditorShown())
        return;
    (void)SetMousePoint(point);
    if (retest && m_nAutoEnter == 1 && !scrolling && IsCellEditorShown())
        return;
    m_wMouseDragStatus.Change(DragFromPosition(m_wMousePosStatus.current));
    (void)onchange_mousedrag(info);
}

// --- the wheel -----------------------------------------------------------------------------------

int Cy_Grid::OnMouseWheel(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Grid> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (const int32_t answer = RaisePlain<Cy_MouseWheelEventInfo>(*this, onmousewheel, record))
        return answer;
    if (OnMouseWheelZoom(target, info))
        return 1;
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    int result = 0;
    const Cy_ObjectPtrT<Cy_ScrollBar> bar(GetVScrollBar());
    if (bar)
        result = WheelScroll(*bar, record, mouse ? mouse->wheelDelta / kWheelDelta : 0);
    if (mouse)
        TrackPointer(*mouse, info, 0);
    return result;
}

// The notices, in their order (position p in [min, max], wheelscrollrow s):
//   away from the user, p > min:  p = max(p − s, min), "wheelup", then
//                                 "wheelfirst" at min / "wheellast" at max
//   towards the user,   p < max:  p = min(p + s, max), "wheeldown", then
//                                 the same two
//   no move:                      "wheelfirstover" when turned away, then
//                                 "wheellastover" when p = max
// The bar takes the position only when it moved.
int32_t Cy_Grid::WheelScroll(Cy_ScrollBar& bar, CY_WINDOW_MESSAGE_ARGUMENT* record, int32_t steps)
{
    const Cy_ObjectPtrT<Cy_ScrollEventInfo> scroll(new Cy_ScrollEventInfo());
    if (!scroll)
        return 0;
    (void)bar.GetScrollInfo(*scroll);
    if (!scroll->enabled)
        return 0;
    scroll->message = record;
    auto notify = [&](int32_t code, const char* type) {
        scroll->SetType(code, type);
        FireBarScroll(&bar, *scroll);
    };
    // A script may set any distance; the position stays inside the range.
    const int32_t distance = m_nWheelScrollRow;
    bool moved = false;
    if (steps > 0 && scroll->pos > scroll->min) {
        scroll->pos = std::max(std::min(scroll->pos - distance, scroll->max), scroll->min);
        scroll->SetType(CY_SCROLLCODE_wheelup, __scrolltype_wheelup);
        moved = true;
    } else if (steps < 0 && scroll->pos < scroll->max) {
        scroll->pos = std::min(std::max(scroll->pos + distance, scroll->min), scroll->max);
        scroll->SetType(CY_SCROLLCODE_wheeldown, __scrolltype_wheeldown);
        moved = true;
    }
    if (moved) {
        (void)bar.SetScrollInfo(*scroll);
        notify(scroll->code, scroll->type);
        if (scroll->pos == scroll->min)
            notify(CY_SCROLLCODE_wheelfirst, __scrolltype_wheelfirst);
        if (scroll->pos == scroll->max)
            notify(CY_SCROLLCODE_wheellast, __scrolltype_wheellast);
    } else {
        if (steps > 0)
            notify(CY_SCROLLCODE_wheelfirstover, __scrolltype_wheelfirstover);
        if (scroll->pos == scroll->max)
            notify(CY_SCROLLCODE_wheellastover, __scrolltype_wheellastover);
    }
    scroll->message = nullptr;
    return moved ? 1 : 0;
}
