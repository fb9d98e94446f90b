// The label's input: presses and releases of the left button, moves, the
// pointer entering and leaving, and its hot key. The label takes no focus
// of its own; a press only takes the capture so that the release comes
// back to it. Each handler updates its state pair and runs the pair's
// change hook, which picks the pseudo class and decides about onclick:
//
//   1. A release of a press (71 or 72 back to 70) whose point lies over the
//      label fires onclick with the release message.
//   2. The pointer leaving during a press shows the label's plain (or
//      focused) look while the push state stays pressed; coming back shows
//      mouseover.
//   3. A hook given no message only asks for a repaint.
//   4. With "enableevent" off no event reaches script, the looks still
//      change.
#include "lumwidgets/Display/Cy_Static.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

namespace {

using namespace cy_widget_events;

// The code of a click that no pointer message carried.
constexpr uint32_t kCodeSyntheticClick = 1043;
constexpr int kVirtualLeftButton = 1;

enum : int {
    kPseudoNormal = 1,
    kPseudoFocused = 12,
    kPseudoPushed = 15,
    kPseudoMouseOver = 17,
};

}  // namespace

int Cy_Static::PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    return mouse && CheckRegion(Cy_Point(mouse->x, mouse->y), 0) ? 1 : 0;
}

int Cy_Static::HoldsCapture()
{
    Cy_Window* window = GetWindow();
    return canvas && window && window->GetCapture() == canvas.Get() ? 1 : 0;
}

int32_t Cy_Static::FireClick(CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return Fire<Cy_ClickEventInfo>(*this, onclick, record);
}

// --- the push state ----------------------------------------------------------------------------

int Cy_Static::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Static> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttondown, record);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (canvas && target == canvas.Get() && mouse && (mouse->buttons & CY_MOUSE_LBUTTON) &&
        CheckKeyStatus(kVirtualLeftButton, 0)) {
        (void)SetCapture();
        Change(pushStatus, previousPushStatus, kPressed);
        (void)OnPushStateChange(info);
    }
    return result;
}

int Cy_Static::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Static> keep(this);
    const int result = Fire<Cy_MouseEventInfo>(*this, onlbuttonup, RecordOf(info));
    if (!canvas || target != canvas.Get())
        return 0;
    if (HoldsCapture())
        (void)ReleaseCapture();
    Change(pushStatus, previousPushStatus, kReleased);
    (void)OnPushStateChange(info);
    return result;
}

int32_t Cy_Static::OnPushStateChange(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(1);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_Static> keep(this);
    if (previousPushStatus == kReleased && pushStatus == kPressed) {
        ApplyPseudoClass(kPseudoPushed);
    } else if (previousPushStatus == kPressed && pushStatus == kReleased) {
        const int inside = PointInside(record);
        ApplyPseudoClass(inside ? kPseudoMouseOver : kPseudoFocused);
        if (inside)
            (void)FireClick(record);
    } else if (previousPushStatus == kPressedOutside && pushStatus == kReleased) {
        ApplyPseudoClass(kPseudoFocused);
        if (PointInside(record))
            (void)FireClick(record);
    } else if (previousPushStatus == kPressedOutside && pushStatus == kPressed) {
        ApplyPseudoClass(kPseudoPushed);
    }
    Redraw(1);
    return 0;
}

// --- the pointer over the label -------------------------------------------------------------------

int Cy_Static::OnMouseMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    return Fire<Cy_MouseEventInfo>(*this, onmousemove, RecordOf(info));
}

int Cy_Static::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Static> keep(this);
    const int result = Cy_Component::OnMouseEnter(target, info);
    if (canvas && target == canvas.Get()) {
        Change(hoverStatus, previousHoverStatus, kHoverInside);
        (void)OnMouseOverStateChange(info);
    }
    return result;
}

int Cy_Static::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Static> keep(this);
    const int result = Cy_Component::OnMouseLeave(target, info);
    if (canvas && target == canvas.Get()) {
        Change(hoverStatus, previousHoverStatus, kHoverOutside);
        (void)OnMouseOverStateChange(info);
    }
    return result;
}

int32_t Cy_Static::OnMouseOverStateChange(void* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(1);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_Static> keep(this);
    if (hoverStatus == kHoverInside) {
        const int inside = PointInside(record);
        if (pushStatus == kPressed && !inside) {
            Change(pushStatus, previousPushStatus, kPressedOutside);
            (void)OnPushStateChange(nullptr);
        }
        if (pushStatus == kPressedOutside && inside) {
            Change(pushStatus, previousPushStatus, kPressed);
            (void)OnPushStateChange(nullptr);
            ApplyPseudoClass(kPseudoPushed);
        }
        if (previousHoverStatus == kHoverOutside && !IsDisabled()) {
            if (IsFocused())
                ApplyPseudoClass(inside || pushStatus == kReleased ? kPseudoMouseOver : kPseudoFocused);
            else
                ApplyPseudoClass(kPseudoMouseOver);
        }
    } else if (!IsDisabled()) {
        ApplyPseudoClass(IsFocused() ? kPseudoFocused : kPseudoNormal);
    }
    return 0;
}

// --- the hot key --------------------------------------------------------------------------------

int Cy_Static::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    const Cy_ObjectPtrT<Cy_Static> keep(this);
    if (CanFire(*this, onclick)) {
        // A click of its own, on the label's canvas, at no point: each
        // firing has its record for as long as it runs.
        CY_WINMSG_MOUSE_ARG record;
        CY_WINDOW_MESSAGE_ARGUMENT* given = RecordOf(info);
        record.size = sizeof(CY_WINMSG_MOUSE_ARG);
        record.code = kCodeSyntheticClick;
        record.target = GetComponentCanvas();
        record.window = given ? given->window : nullptr;
        record.x = record.y = -1;
        record.buttons = record.keys = 0;
        (void)FireClick(&record);
    }
    return 1;
}
