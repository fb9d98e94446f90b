// The form's input: its events, each forwarded to the parent form when
// the form's own script does not handle it; the press status and the
// click it makes; the owner frame's drag of its main form; the Tab key;
// activation, visibility and enable; the hit test of a popup form.
#include "lumwidgets/Form/Cy_Form.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Display/Cy_Step.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/AppServices/Cy_PointerSettings.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_ActivateEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DeviceButtonEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DragEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeptAfterFiring.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MoveEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_SizeEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_TimerEventInfo.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <type_traits>

using cy_widget_events::ArgumentOf;
using cy_widget_events::MouseOf;
using cy_widget_events::RecordOf;
using cy_widget_events::VirtualKeyOf;

namespace {

constexpr int16_t kPressed = 101;
constexpr int16_t kReleased = 100;
constexpr int16_t kKeyPushed = 72;
constexpr int16_t kMouseIn = 80;
constexpr int16_t kMouseOut = 81;
constexpr int16_t kDragScrollPressed = 120;
constexpr int kPseudoFocused = 12;
constexpr int kPseudoPushed = 15;
constexpr int kPseudoMouseOver = 17;
constexpr int kKeyTab = 9;
constexpr int kHitTransparent = -1;
constexpr int kHitClient = 1;

void Change(int16_t& current, int16_t& previous, int16_t value)
{
    previous = current;
    current = value;
}

// The forwarded firing of an info made for the record, made only when
// some form will hear it.
template <class Info, class Fill>
int32_t Forward(Cy_Form& form, Cy_Form::EventSlot slot, const char* formEvent, CY_WINDOW_MESSAGE_ARGUMENT* record,
                Fill&& fill)
{
    if (!form.ForwardTarget(slot, formEvent))
        return 0;
    Cy_ObjectPtrT<Info> info;
    if constexpr (std::is_constructible_v<Info, CY_WINDOW_MESSAGE_ARGUMENT*>)
        info = new Info(record);
    else
        info = new Info();
    if (!info)
        return 0;
    fill(*info);
    if constexpr (Cy_KeepsMessageRecord<Info>) {
        const Cy_KeptAfterFiring<Info> kept(info.Get());
        return form.FireForwarded(slot, formEvent, info.Get());
    } else {
        return form.FireForwarded(slot, formEvent, info.Get());
    }
}

template <class Info>
int32_t Forward(Cy_Form& form, Cy_Form::EventSlot slot, const char* formEvent, CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return Forward<Info>(form, slot, formEvent, record, [](Info&) {});
}

bool IsInternalPart(const Cy_Canvas* canvas)
{
    return canvas && (canvas->GetStatus() & CY_CANVAS_SUBWINDOW);
}

}  // namespace

// --- size, move, focus ------------------------------------------------------------------------

void Cy_Form::OnSize(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return;
    if (!IsInit()) {
        const Cy_Rect rect = GetRect();
        (void)Forward<Cy_SizeEventInfo>(*this, &Cy_Component::onsize, nullptr, record, [&](Cy_SizeEventInfo& size) {
            size.SetSize(int32_t(rect.Width()), int32_t(rect.Height()));
        });
    }
    (void)CheckValidLayout();
    (void)RecalcLayout(1);
}

void Cy_Form::OnMove(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!IsInit()) {
        const Cy_Rect rect = GetRect();
        (void)Forward<Cy_MoveEventInfo>(*this, &Cy_Component::onmove, nullptr, RecordOf(info),
                                        [&](Cy_MoveEventInfo& move) { move.SetPosition(rect.left, rect.top); });
    }
    Redraw(5);
}

void Cy_Form::OnSetFocus(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!canvas || canvas->CanFireFocusEvent(1))
        (void)Forward<Cy_SetFocusEventInfo>(*this, &Cy_Component::onsetfocus, nullptr, RecordOf(info));
    Change(focusStatus, previousFocusStatus, CY_STATUS_FOCUSED);
    (void)onchange_focus(info);
}

void Cy_Form::OnKillFocus(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!canvas || canvas->CanFireFocusEvent(0))
        (void)Forward<Cy_KillFocusEventInfo>(*this, &Cy_Component::onkillfocus, nullptr, RecordOf(info));
    Change(focusStatus, previousFocusStatus, CY_STATUS_UNFOCUSED);
    (void)onchange_focus(info);
}

int Cy_Form::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    (void)SetFocus();
    return 1;
}

// --- visibility, enable, timer, activation --------------------------------------------------------

// The step control shows on a visible paged form unless its step show
// type is "action"; a form of one step keeps it hidden, so that the empty
// control takes no clicks in the corner of the container it floats in.
void Cy_Form::ApplyStepVisibility(int shown)
{
    if (!m_stepcontrol)
        return;
    Cy_LayoutManager* manager = GetLayoutManager();
    const bool paged = manager && manager->GetStepCount(this) > 1;
    const int visible = paged && shown && GetStepShowtypeValue() != 1 ? 1 : 0;
    if (m_stepcontrol->IsVisible() != visible)
        (void)m_stepcontrol->SetVisible(visible);
}

void Cy_Form::OnVisible(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (target && target == m_overlay.Get())
        return;
    // The component core replays the pointer, sets the visible status and
    // runs onchange_visible, which shows every part again: the bars the
    // contents do not need are hidden once more.
    Cy_Component::OnVisible(target, info);
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int shown = record ? (record->lParam != 0 ? 1 : 0) : IsVisible();
    if (shown)
        (void)RecalcScrollBars();
    ApplyStepVisibility(shown);
}

void Cy_Form::OnEnable(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (target && target == m_overlay.Get())
        return;
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int enabled = record ? (record->lParam != 0 ? 1 : 0) : IsEnabled();
    for (Cy_ScrollBar* bar : {m_hscrollbar.Get(), m_vscrollbar.Get()})
        if (Cy_Component* track = bar ? bar->GetTrackBar() : nullptr)
            (void)track->SetVisible(enabled);
    // The component core passes the state on to every part; a bar the
    // contents do not need is disabled once more.
    Cy_Component::OnEnable(target, info);
    if (enabled)
        (void)RecalcScrollBars();
}

void Cy_Form::OnTimer(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    (void)Forward<Cy_TimerEventInfo>(*this, nullptr, "ontimer", record, [&](Cy_TimerEventInfo& timer) {
        timer.SetTimerId(record ? int32_t(record->wParam) : -1);
    });
}

// While a built-in prompt or a message box of the application is shown,
// the activation it causes fires nothing.
bool Cy_Form::IsModalPromptOpen()
{
    Cy_FrameState* frames = Cy_FrameStateOf(GetPlatformGlobal());
    return frames && frames->GetMessageDialogFlag() != 0;
}

int Cy_Form::OnActivate(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!IsModalPromptOpen())
        (void)Forward<Cy_ActivateEventInfo>(*this, nullptr, "onactivate", RecordOf(info),
                                            [](Cy_ActivateEventInfo& activate) { activate.SetState(1); });
    (void)OnActivatedForm();
    m_active = 1;
    return 0;
}

int Cy_Form::OnDeActivate(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!IsModalPromptOpen())
        (void)Forward<Cy_ActivateEventInfo>(*this, nullptr, "ondeactivate", RecordOf(info),
                                            [](Cy_ActivateEventInfo& activate) { activate.SetState(0); });
    (void)OnDeActivatedForm();
    m_active = 0;
    return 0;
}

// --- the left button, the click and the frame's drag ---------------------------------------------

bool Cy_Form::IsInScrollBar(const Cy_Canvas* target) const
{
    auto inBar = [target](Cy_ScrollBar* bar) {
        Cy_Canvas* own = bar ? bar->GetComponentCanvas() : nullptr;
        return own && target && (target == own || Cy_Canvas::IsChild(own, target));
    };
    return inBar(m_hscrollbar.Get()) || inBar(m_vscrollbar.Get());
}

int Cy_Form::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    const Cy_ObjectPtr hold(this);
    const int result = Forward<Cy_MouseEventInfo>(*this, &Cy_Component::onlbuttondown, nullptr, record);
    const bool onBar = IsInScrollBar(target);
    if (onBar && GetDragTracking() == 0)
        SetDragTracking(1);
    if (!canvas || target != canvas.Get())
        return result;
    Change(m_formPushStatus, m_previousFormPushStatus, kPressed);
    (void)onchange_formpush(info);
    const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
    if (mouse && (mouse->buttons & CY_MOUSE_LBUTTON))
        if (Cy_FrameBase* frame = GetOwnerFrameField()) {
            Cy_Point point(mouse->x, mouse->y);
            frame->OnChildLButtonDown(this, &point);
        }
    if (Cy_SystemUtil::IsMobileDevice()) {
        if (canvas && IsEnabled())
            (void)canvas->SetCapture();
    } else if (SetFocusCapture(1, 1) == 0) {
        return result;
    }
    Change(touchScrollStatus, previousTouchScrollStatus, kDragScrollPressed);
    (void)onchange_dragscroll(info);
    return result;
}

int Cy_Form::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    const int result = Forward<Cy_MouseEventInfo>(*this, &Cy_Component::onmousemove, nullptr, record);
    if (GetDragTracking() == 1) {
        BeginAxBitmapDrawing();
        SetDragTracking(2);
    }
    if (canvas && target == canvas.Get() && GetCapture() == canvas.Get())
        if (const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record))
            if (Cy_FrameBase* frame = GetOwnerFrameField()) {
                Cy_Point point(mouse->x, mouse->y);
                frame->OnChildMouseMove(this, &point);
            }
    return result;
}

int Cy_Form::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    const Cy_ObjectPtr hold(this);
    const int result = Forward<Cy_MouseEventInfo>(*this, &Cy_Component::onlbuttonup, nullptr, record);
    if (IsPartCanvas(target) && GetDragTracking() != 0) {
        EndAxBitmapDrawing();
        SetDragTracking(0);
    }
    if (!canvas || target != canvas.Get())
        return result;
    Change(m_formPushStatus, m_previousFormPushStatus, kReleased);
    (void)onchange_formpush(info);
    if (canvas && GetCapture() == canvas.Get()) {
        (void)canvas->ReleaseCapture();
        if (Cy_SystemUtil::IsMobileDevice() && touchScrollStatus == kDragScrollPressed)
            (void)SetFocusCapture(0, 1);
        if (Cy_FrameBase* frame = GetOwnerFrameField()) {
            const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
            const Cy_Point& start = frame->GetDragStartPoint();
            frame->OnChildLButtonUp(this, mouse && (mouse->x != start.x || mouse->y != start.y) ? 1 : 0);
        }
    }
    return result;
}

int Cy_Form::OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    const int result = Forward<Cy_MouseEventInfo>(*this, &Cy_Component::ondblclick, nullptr, record);
    if (canvas && target == canvas.Get())
        (void)canvas->SetCapture();
    return result;
}

// The click rule, from the previous to the current press status:
//   100 -> 101  nothing (the press itself);
//   101 -> 100  a release inside the form's region: the mouse-over look
//               and onclick (forwarded); outside: nothing;
//    72 -> 100  the focused look;
//    72 -> any other  the pushed look;
//   no message  a repaint of the form and its children.
int32_t Cy_Form::onchange_formpush(void* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record) {
        Redraw(4);
        return 0;
    }
    const int16_t previous = m_previousFormPushStatus;
    const int16_t current = m_formPushStatus;
    if (previous == kPressed && current == kReleased) {
        const CY_WINMSG_MOUSE_ARG* mouse = MouseOf(record);
        if (mouse && CheckRegion(Cy_Point(mouse->x, mouse->y), 0)) {
            (void)ApplyPseudoClass(kPseudoMouseOver);
            (void)Forward<Cy_ClickEventInfo>(*this, &Cy_Component::onclick, nullptr, record);
        }
    } else if (previous == kKeyPushed && current == kReleased) {
        (void)ApplyPseudoClass(kPseudoFocused);
    } else if (previous == kKeyPushed && current != kKeyPushed) {
        (void)ApplyPseudoClass(kPseudoPushed);
    }
    return 0;
}

// --- the right button --------------------------------------------------------------------------

// A press on this form (or on a component of it) leaves the form's canvas
// with the application: the release then opens the quick-view menu there.
int Cy_Form::OnRButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    const Cy_ObjectPtrT<Cy_Form> keep(this);
    const int result = Forward<Cy_MouseEventInfo>(*this, &Cy_Component::onrbuttondown, nullptr, record);
    Cy_PointerSettings* pointer = Cy_PointerSettingsOf(GetPlatformGlobal());
    Cy_Component* pressed = target ? target->GetComponent() : nullptr;
    if (pressed && pressed->GetBaseForm() != this)
        pressed = CyObjectAs<Cy_Component>(pressed->GetParentObject());
    if (pointer && pressed && pressed->GetBaseForm() == this && GetComponentCanvas())
        pointer->SetExtensionSlot3(GetComponentCanvas());
    return result;
}

int Cy_Form::OnRButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    (void)Forward<Cy_MouseEventInfo>(*this, &Cy_Component::onrbuttonup, nullptr, record);
    return Cy_FormBase::OnRButtonUp(target, info);
}

int Cy_Form::OnRButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    return Forward<Cy_MouseEventInfo>(*this, &Cy_Component::onrbuttondblclkEvent, nullptr, record);
}

// --- device buttons -----------------------------------------------------------------------------

int Cy_Form::FireDeviceButton(const char* event, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    Cy_EventObject* target = GetFormEvent(event, 0);
    if (!record || !enableEvent || !target || target->GetHandlerCount() <= 0)
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(target);
    const Cy_ObjectPtrT<Cy_DeviceButtonEventInfo> button(new Cy_DeviceButtonEventInfo());
    if (!button)
        return 0;
    button->SetButton(int32_t(record->wParam));
    return hold->FireEvent(this, button.Get(), 0);
}

int Cy_Form::OnDeviceButtonDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return FireDeviceButton("ondevicebuttondown", info);
}

int Cy_Form::OnDeviceButtonUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return FireDeviceButton("ondevicebuttonup", info);
}

int Cy_Form::OnDeviceButtonPush(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return FireDeviceButton("ondevicebuttonpush", info);
}

// --- the pointer entering and leaving --------------------------------------------------------------

int Cy_Form::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!target || IsInternalPart(target))
        return 0;
    const int result = Forward<Cy_MouseEventInfo>(*this, &Cy_Component::onmouseenter, nullptr, RecordOf(info));
    if (canvas && target == canvas.Get()) {
        OnPointerEffect(true);
        Change(mouseStatus, previousMouseStatus, kMouseIn);
        (void)onchange_mouse(info);
        Change(m_formMouseStatus, m_previousFormMouseStatus, kMouseIn);
        (void)onchange_formmouse(info);
    }
    return result;
}

int Cy_Form::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!target || IsInternalPart(target))
        return 0;
    const int result = Forward<Cy_MouseEventInfo>(*this, &Cy_Component::onmouseleave, nullptr, RecordOf(info));
    if (canvas && target == canvas.Get()) {
        OnPointerEffect(false);
        Change(mouseStatus, previousMouseStatus, kMouseOut);
        (void)onchange_mouse(info);
        Change(m_formMouseStatus, m_previousFormMouseStatus, kMouseOut);
        (void)onchange_formmouse(info);
    }
    return result;
}

// --- keys --------------------------------------------------------------------------------------

int Cy_Form::OnKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    const int result = Forward<Cy_KeyEventInfo>(*this, &Cy_Component::onkeydown, nullptr, record);
    if (result == 0)
        (void)ControlArrowScroll(info);
    return result;
}

int Cy_Form::OnKeyUp(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record)
        return 0;
    return Forward<Cy_KeyEventInfo>(*this, &Cy_Component::onkeyup, nullptr, record);
}

// Tab moves the focus to the next component in tab order (Shift+Tab to
// the one before), wrapping at the ends; the key counts as consumed only
// when there is a component to go to.
int Cy_Form::PreTranslateMessage(CY_WINDOW_MESSAGE_ARGUMENT* message)
{
    if (!message || message->code != CYWM_KEYDOWN || VirtualKeyOf(message) != kKeyTab)
        return 0;
    const auto* key = static_cast<const CY_WINMSG_KEY_ARG*>(message);
    const int forward = (key->keys & CY_KEY_SHIFT) ? 0 : 1;
    Cy_Canvas* next = GetNextComponentWnd(GetFocus(), forward, 1);
    if (!next)
        return 0;
    const Cy_ObjectPtrT<Cy_Canvas> hold(next);
    (void)next->SetFocus(0);
    return 1;
}

// --- the hit test of a form in a window of its own ---------------------------------------------------

int Cy_Form::OnNcHittest(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    Cy_Window* window = GetFormWindow();
    // The hit-test record carries the pointer's screen position.
    const auto* mouse = ArgumentOf<CY_WINMSG_MOUSE_ARG>(info);
    if (!window || !mouse)
        return 0;
    Cy_Point point(mouse->screenX, mouse->screenY);
    (void)window->ScreenToClient(point);
    Cy_Canvas* hit = window->GetHitTestCanvases(point);
    record->result = hit && hit == canvas.Get() ? kHitTransparent : kHitClient;
    return 1;
}

// --- drag and drop -------------------------------------------------------------------------------
// An inner form whose script does not take ondrag starts the drag for its
// parent form: the parent's ondrag hears it, with this form as the source
// and its text as the data. A press on a scroll bar drags nothing.

int Cy_Form::OnDrag(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtr hold(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const Cy_Canvas* pressed = record ? record->target : target;
    if (enableEvent != 0 && ondrag && ondrag->GetHandlerCount() > 0) {
        const int result = Cy_FormBase::OnDrag(target, info);
        return IsInScrollBar(pressed) ? 0 : result;
    }
    Cy_Form* parent = GetParentFormObject();
    if (!parent || parent->enableEvent == 0 || !parent->ondrag || parent->ondrag->GetHandlerCount() <= 0)
        return Cy_FormBase::OnDrag(target, info);
    const Cy_ObjectPtr holdParent(parent);
    const int result = StartDrag(info, *parent);
    return parent->IsInScrollBar(pressed) ? 0 : result;
}

int Cy_Form::OnDrop(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (!g_DragDropMgr.IsDragging())
        return 0;
    const Cy_ObjectPtr hold(this);
    const int result = Forward<Cy_DragEventInfo>(*this, &Cy_Component::ondrop, nullptr, RecordOf(info));
    if (result)
        (void)g_DragDropMgr.Dropped(this);
    return result;
}

int Cy_Form::OnDragMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!g_DragDropMgr.IsDragging())
        return 0;
    const int result = Forward<Cy_DragEventInfo>(*this, &Cy_Component::ondragmove, nullptr, RecordOf(info));
    return canvas && target == canvas.Get() ? result : 0;
}

int Cy_Form::OnDragEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (IsInternalPart(target) || !g_DragDropMgr.IsDragging())
        return 0;
    return Forward<Cy_DragEventInfo>(*this, &Cy_Component::ondragenter, nullptr, RecordOf(info));
}

int Cy_Form::OnDragLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (IsInternalPart(target) || !g_DragDropMgr.IsDragging())
        return 0;
    return Forward<Cy_DragEventInfo>(*this, &Cy_Component::ondragleave, nullptr, RecordOf(info));
}
