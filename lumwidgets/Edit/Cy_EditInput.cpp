// The edit's input: focus, keys, typed text and compositions, the mouse,
// the pointer entering and leaving, and the context menu. The edit fires
// the component-level events and hands everything else to its edit
// context, which does the editing and fires the text events.
//
// One typed character: onkeydown, then (from the context) ontextchange,
// cancharchange, onchar, ontextchanged, then oncharend from here, then
// onkeyup. Enter: onkeydown, onenterdown, onkeyup; nothing is inserted.
//
// The pseudo state follows the push and hover pairs:
//   1. released after a press inside (71 → 70): "mouseover" over the
//      edit, else "focused"; after a press outside (72 → 70): hover 81
//      and "focused".
//   2. entering (81 → 80): "mouseover" unless disabled; leaving: "focused"
//      while focused, else the normal look.
//   3. a change hook given no message only asks for a repaint.
#include "lumwidgets/Edit/Cy_Edit.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_EditPointer.h"
#include "lumwidgets/Edit/Cy_EditPseudoState.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumbase/object/Cy_EventInfo.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Clipboard.h"

namespace {

using namespace cy_widget_events;

constexpr uint32_t kEventFocus = 0x8005;
constexpr int kKeyBackspace = 8, kKeyLeft = 37, kKeyRight = 39, kKeyDelete = 46;
constexpr int kVirtualLButton = 1;
constexpr int32_t kClipboardUnicodeText = 13;

enum : int {
    kPseudoDisabled = 2,
    kPseudoFocused = 12,
};

// The menu entries, each enabled as code + 1.
struct MenuEntry {
    int32_t code;
    const char* text;
};
constexpr MenuEntry kMenu[] = {{10, "Cut"}, {20, "Copy"}, {30, "Paste"}, {40, "Delete"}, {100, "-"},
                               {111, "SelectAll"}};

template <class Arg>
Arg* As(Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    return record && record->size >= sizeof(Arg) ? static_cast<Arg*>(record) : nullptr;
}

}  // namespace

int Cy_Edit::PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return cy_edit_pointer::PointInside(*this, record);
}

int Cy_Edit::HoldsCapture()
{
    return cy_edit_pointer::HoldsCapture(*this);
}

Cy_Point Cy_Edit::ComponentPoint(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return cy_edit_pointer::ComponentPoint(*this, record);
}

int32_t Cy_Edit::FireEditClick(Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record, int caret)
{
    return cy_edit_pointer::FireEditClick(*this, event, record, caret);
}

void Cy_Edit::NoteKeyNavigation(int on)
{
    m_keyNavigation = on;
    if (!on || !m_context) {
        m_caretBeforeKey = -1;
        return;
    }
    m_caretBeforeKey = m_context->Assist_Method_ToScriptPos(m_context->GetCaretPos().index);
    m_context->Method_GetSelect(m_selectBeforeKey[0], m_selectBeforeKey[1]);
}

// --- focus ------------------------------------------------------------------------------------

void Cy_Edit::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    if (!target || target->CanFireFocusEvent(1))
        (void)Fire<Cy_SetFocusEventInfo>(*this, onsetfocus, RecordOf(info));
    if (!canvas || GetFocus() != canvas.Get())
        return;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->OnSetFocus(As<CY_WINMSG_FOCUS_ARG>(info));
    }
    if (canvas && GetFocus() == canvas.Get()) {
        Change(focusStatus, previousFocusStatus, CY_STATUS_FOCUSED);
        onchange_focus(info);
    }
}

void Cy_Edit::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    int letGo = 1;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        // Only a canchange that refused a changed text keeps the focus; a
        // column that refuses the write (even of the unchanged value) has
        // the text put back but lets the user leave.
        const int asked = context->GetValueText() != context->GetBackupValueText() && CanFire(*this, canchange);
        letGo = context->OnKillFocus(As<CY_WINMSG_FOCUS_ARG>(info)) || !asked;
    }
    NoteKeyNavigation(0);
    if (!letGo) {
        // canchange refused the text: it has been put back and the focus
        // stays here, without onkillfocus.
        (void)SetFocus();
        return;
    }
    Cy_Component::OnKillFocus(target, info);
}

// --- the IME -------------------------------------------------------------------------------------

void Cy_Edit::EditImeRequest(Cy_EditImeRequest request)
{
    Cy_TextInputProps::PassImeRequest(canvas.Get(), request);
}

void Cy_Edit::ChangeEditImeContext(int32_t useIme, int32_t imeMode)
{
    Cy_TextInputProps::ChangeImeContext(canvas.Get(), FlagOf(m_readonly), useIme, imeMode);
}

int32_t Cy_Edit::onchange_focus(void*)
{
    if (focusStatus == CY_STATUS_FOCUSED) {
        ApplyPseudoClass(kPseudoFocused);
        Redraw(4);
        NotifyEvent(kEventFocus, 0, 1);
        return 0;
    }
    Change(pushStatus, previousPushStatus, kReleased);
    onchange_push(nullptr);
    ApplyPseudoClass(enableStatus == CY_STATUS_DISABLED ? kPseudoDisabled : 0);
    Redraw(4);
    return 0;
}

// --- keys -------------------------------------------------------------------------------------

int Cy_Edit::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeydown, record);
    CY_WINMSG_KEY_ARG* key = As<CY_WINMSG_KEY_ARG>(info);
    if (!key || !canvas || (target && target != canvas.Get()))
        return result;
    const int virtualKey = key->virtualKey;
    if (!m_context || IsControl()) {
        // A part of another component: only a grid's editor handles keys
        // itself, and not those its onkeydown answered; the grid hears
        // the deleting and sideways keys announced. Any other owner takes
        // the key from its part.
        Cy_Component* owner = GetParentComponent();
        while (owner && owner->IsControl())
            owner = owner->GetParentComponent();
        if (!m_context || !owner || !owner->IsInstanceOf("Grid") || (IsControl() && result)) {
            Redraw(1);
            return 0;
        }
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        const int announced = virtualKey == kKeyBackspace || virtualKey == kKeyDelete;
        NoteKeyNavigation(announced || virtualKey == kKeyLeft || virtualKey == kKeyRight);
        if (announced)
            NotifyEvent(kEventFocus, 0, 1);
        (void)context->OnKeyDown(key);
        return result;
    }
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    NoteKeyNavigation(1);
    if (virtualKey == kKeyBackspace || virtualKey == kKeyDelete)
        NotifyEvent(kEventFocus, 0, 1);
    (void)context->OnKeyDown(key);
    Redraw(1);
    return result;
}

int Cy_Edit::OnKeyUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeyup, RecordOf(info));
    CY_WINMSG_KEY_ARG* key = As<CY_WINMSG_KEY_ARG>(info);
    if (key && m_context && canvas && (!target || target == canvas.Get())) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->OnKeyUp(key);
        Redraw(1);
    }
    return result;
}

int Cy_Edit::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)SetFocus();
    return 1;
}

// --- typed text -------------------------------------------------------------------------------

void Cy_Edit::OnCharChange(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHARCHANGE_ARG* change = As<CY_WINMSG_CHARCHANGE_ARG>(info);
    if (!change)
        return;
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const Cy_XString typed = change->resultText ? *change->resultText : Cy_XString();
    // A tab is never inserted into a single line.
    if (typed == "\t")
        return;
    if (m_context) {
        if (canvas && GetFocus() == canvas.Get() && m_context->GetMouseHeld() && CheckKeyStatus(kVirtualLButton, 1))
            return;
        m_context->SetMouseHeld(0);
    }
    int32_t entered = 0;
    const char first = typed.GetLength() > 0 ? typed.GetString()[0] : 0;
    if ((first == '\r' || first == '\n') && CanFire(*this, onenterdown)) {
        CY_WINMSG_KEY_ARG key;
        static_cast<CY_WINDOW_MESSAGE_ARGUMENT&>(key) = *change;
        key.size = sizeof key;
        key.virtualKey = first;
        entered = Fire<Cy_KeyEventInfo>(*this, onenterdown, &key);
    }
    if (!m_context || entered != 0)
        return;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int32_t result = context->OnCharChange(change);
    change->reply = result;
    if (result > 0 && CanFire(*this, oncharend)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(oncharend);
        const Cy_ObjectPtrT<Cy_EventInfo> plain(new Cy_EventInfo);
        if (plain)
            (void)hold->FireEvent(this, plain.Get(), 0);
    }
    if (result != 0)
        Redraw(1);
}

void Cy_Edit::OnCharChangeEnd(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHARCHANGE_END_ARG* change = As<CY_WINMSG_CHARCHANGE_END_ARG>(info);
    if (!change || !m_context)
        return;
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    change->reply = context->OnCharChangeEnd(change);
    if (change->reply != 0)
        Redraw(1);
}

void Cy_Edit::OnCaretPos(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || !m_context)
        return;
    int x = 0, y = 0;
    (void)m_context->GetCompCaretPos(x, y);
    const Cy_Point at = Component2Window(Cy_Point(x, y));
    record->result = static_cast<LRESULT>((uint32_t(at.y) << 16) | (uint32_t(at.x) & 0xFFFF));
}

void Cy_Edit::OnCaretChar(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHAR_ARG* typed = As<CY_WINMSG_CHAR_ARG>(info);
    if (typed && typed->text && m_context)
        (void)m_context->GetCompCaretChar(typed->text);
}

// --- mouse ------------------------------------------------------------------------------------

int Cy_Edit::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = As<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const int hadFocus = canvas && GetFocus() == canvas.Get();
    // The base fires onlbuttondown and takes the focus and the capture
    // (on a touch device the capture only) and starts the drag scroll.
    const int result = Cy_Component::OnLButtonDown(target, info);
    if (!canvas || (target && target != canvas.Get()) || !(mouse->buttons & CY_MOUSE_LBUTTON) || !HoldsCapture())
        return result;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->OnLButtonDown(mouse, ComponentPoint(mouse), hadFocus ? 0 : 1);
        context->SetMouseHeld(1);
    }
    Change(pushStatus, previousPushStatus, kPressed);
    onchange_push(info);
    return result;
}

int Cy_Edit::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = As<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const int held = HoldsCapture();
    // The base fires onlbuttonup and lets the capture go.
    int result = Cy_Component::OnLButtonUp(target, info);
    if (held) {
        Change(pushStatus, previousPushStatus, kReleased);
        onchange_push(info);
        int clicked = 0, caret = 0;
        if (m_context) {
            const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
            (void)context->OnLButtonUp(mouse, ComponentPoint(mouse), &clicked, &caret);
        }
        if (Cy_SystemUtil::IsMobileDevice() && previousPushStatus == kPressed &&
            touchScrollStatus == CY_STATUS_TOUCHSCROLL_NONE)
            TouchRelease();
        if (clicked && CanFire(*this, oneditclick) && PointInside(mouse))
            result = FireEditClick(oneditclick, mouse, caret);
    }
    if (m_context)
        m_context->SetMouseHeld(0);
    return result;
}

// A tap that did not scroll: the component's release has given the edit
// the focus it did not take on the press; an edit that can be typed into
// shows the soft input panel.
void Cy_Edit::TouchRelease()
{
    if (m_context && m_context->HasFocus() && !FlagOf(m_readonly) && FlagOf(m_useinputpanel))
        (void)m_context->GetCaret().ShowSip(this, 1);
}

int Cy_Edit::OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = As<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    int result = Cy_Component::OnLButtonDblClk(target, info);
    if (!m_context || !canvas || (target && target != canvas.Get()))
        return result;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    (void)context->OnLButtonDblClk(mouse, ComponentPoint(mouse));
    context->SetMouseHeld(1);
    if (CanFire(*this, oneditdblclick) && PointInside(mouse))
        result = FireEditClick(oneditdblclick, mouse, context->Method_GetCaretPos());
    Redraw(1);
    return result;
}

int Cy_Edit::OnRButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_edit_pointer::RButtonDown(*this, m_context.Get(), FlagOf(m_usecontextmenu), target, info);
}

int Cy_Edit::OnRButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_edit_pointer::RButtonUp(*this, m_context.Get(), FlagOf(m_usecontextmenu), GetUseContextMenuValue(),
                                      target, info);
}

int Cy_Edit::OnRButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return cy_edit_pointer::RButtonDblClk(*this, m_context.Get(), 1, info);
}

int Cy_Edit::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const int result = Cy_Component::OnMouseMove(target, info);
    cy_edit_pointer::MouseMoved(*this, m_context.Get(), 1, target, info);
    return result;
}

int Cy_Edit::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const int result = Cy_Component::OnMouseEnter(target, info);
    cy_edit_pseudo::OnHover(*this, target, kHoverInside, info);
    return result;
}

int Cy_Edit::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const int result = Cy_Component::OnMouseLeave(target, info);
    cy_edit_pseudo::OnHover(*this, target, kHoverOutside, info);
    return result;
}

int Cy_Edit::OnDrag(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_DRAG_ARG* drag = As<CY_WINMSG_DRAG_ARG>(info);
    if (!drag)
        return 0;
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    int result = 0;
    if (m_password) {
        drag->dragSource = nullptr;
        if (drag->dragData)
            drag->dragData->SetNULL();
    } else {
        // The component's drag carries its text: here, the selection.
        const Cy_XString own = text;
        text = m_context ? m_context->Method_GetSelectedText() : Cy_XString();
        result = Cy_Component::OnDrag(target, info);
        text = own;
    }
    if (!m_context || !canvas || (target && target != canvas.Get()))
        return result;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    return context->OnDrag(drag, ComponentPoint(drag), result);
}

// --- the pseudo state ---------------------------------------------------------------------------

int32_t Cy_Edit::onchange_push(void* info)
{
    return cy_edit_pseudo::OnPush(*this, 1, info);
}

int32_t Cy_Edit::onchange_mouseover(void* info)
{
    return cy_edit_pseudo::OnMouseOver(*this, 1, info);
}

// --- the context menu -------------------------------------------------------------------------

int Cy_Edit::GetPopupMenuCommandList(std::vector<Cy_CodeStr>& list)
{
    if (!m_context)
        return -1;
    int32_t start = 0, end = 0;
    m_context->Method_GetSelect(start, end);
    const bool selected = start != end;
    const bool clipText = IsClipboardFormatAvailable(kClipboardUnicodeText) != 0;
    for (const MenuEntry& entry : kMenu) {
        int32_t code = entry.code;
        // A password is never cut or copied out of the edit.
        if (code == 10 || code == 20)
            code += selected && !m_password ? 1 : 0;
        else if (code == 40)
            code += selected ? 1 : 0;
        else if (code == 30)
            code += clipText ? 1 : 0;
        list.push_back({code, Cy_XString(entry.text)});
    }
    return 0;
}

int Cy_Edit::SetPopupMenuCommand(Cy_XString& id)
{
    const int32_t code = Cy_Variant(id).ToInt32();
    if (code % 10 == 0 || !m_context || (m_password && (code / 10 == 1 || code / 10 == 2)))
        return 0;
    const Cy_ObjectPtrT<Cy_Edit> keep(this);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    switch (code / 10) {
    case 1: (void)context->OnCut(); break;
    case 2: (void)context->OnCopy(); break;
    case 3: (void)context->OnPaste(); break;
    case 4: (void)context->OnDelete(); break;
    case 11: (void)context->Method_SetSelect(0, -1); break;
    default: break;
    }
    Redraw(1);
    return 0;
}
