// The text area's input: focus, keys with Tab and Enter, typed text and
// compositions, the mouse, the pointer entering and leaving, the context
// menu and the bars' scrolling. The text area fires the component-level
// events and hands everything else to its edit context, which does the
// editing and fires the text events.
//
// Tab and Enter:
//   1. Enter types a line break unless onenterdown answers nonzero;
//      "acceptsenter" does not change that.
//   2. acceptstab false: Tab (its character) moves the focus, Shift+Tab
//      back, Ctrl+Tab types a tab. acceptstab true: the reverse.
//      usecontrolkey false: Ctrl+Tab does nothing.
//   3. Inside a host the host hands over no tab character, so the key
//      does what the character would; a key that Ctrl+Tab already acted
//      on is not acted on twice, and a tab character that follows a key
//      that acted is dropped.
//
// The pseudo state follows the push and hover pairs as the Edit's does.
#include "lumwidgets/Edit/Cy_TextArea.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Edit/Cy_EditPointer.h"
#include "lumwidgets/Edit/Cy_EditPseudoState.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_FocusEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_KeyEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/Clipboard.h"
#include "platform/window/Imm.h"

#include <cctype>

namespace {

using namespace cy_widget_events;

constexpr uint32_t kEventFocus = 0x8005;
constexpr int kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13, kKeyShift = 16, kKeyControl = 17, kKeyUp = 38,
              kKeyDown = 40, kKeyDelete = 46;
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

int Cy_TextArea::PointInside(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return cy_edit_pointer::PointInside(*this, record);
}

int Cy_TextArea::HoldsCapture()
{
    return cy_edit_pointer::HoldsCapture(*this);
}

Cy_Point Cy_TextArea::ComponentPoint(const CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    return cy_edit_pointer::ComponentPoint(*this, record);
}

int Cy_TextArea::ShiftDown()
{
    return CheckKeyStatus(kKeyShift, 0) ? 1 : 0;
}

int32_t Cy_TextArea::FireEditClick(Cy_ObjectPtrT<Cy_EventObject>& event, CY_WINDOW_MESSAGE_ARGUMENT* record, int caret)
{
    return cy_edit_pointer::FireEditClick(*this, event, record, caret);
}

// The caret, the selection and, for the keys that move between display
// lines, the line the caret leaves and the one it goes to.
void Cy_TextArea::NoteKey(int virtualKey)
{
    m_keyNavigation = 1;
    m_caretBeforeKey = m_context->Assist_Method_ToScriptPos(m_context->GetCaretPos().index);
    m_context->Method_GetSelect(m_selectBeforeKey[0], m_selectBeforeKey[1]);
    m_lineMoved = 0;
    if (virtualKey != kKeyDown && virtualKey != kKeyEnter && virtualKey != kKeyUp)
        return;
    m_lineBeforeKey = m_context->GetCaretPos().line;
    m_lineCountAtKey = m_context->GetLineCount();
    if (virtualKey == kKeyUp) {
        m_lineAfterKey = m_lineBeforeKey - 1;
        m_lineMoved = 1;
        return;
    }
    m_lineAfterKey = m_lineBeforeKey + 1 < m_lineCountAtKey ? m_lineBeforeKey + 1 : m_lineBeforeKey;
    m_lineMoved = m_lineAfterKey != m_lineBeforeKey ? 1 : 0;
}

// --- focus ------------------------------------------------------------------------------------

void Cy_TextArea::OnSetFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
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

void Cy_TextArea::OnKillFocus(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    int letGo = 1;
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        // Only a canchange that refused a changed text keeps the focus; a
        // column that refuses the write has the text put back but lets the
        // user leave.
        const int asked = context->GetValueText() != context->GetBackupValueText() && CanFire(*this, canchange);
        letGo = context->OnKillFocus(As<CY_WINMSG_FOCUS_ARG>(info)) || !asked;
    }
    m_keyNavigation = 0;
    m_caretBeforeKey = -1;
    if (!letGo) {
        (void)SetFocus();
        return;
    }
    Cy_Component::OnKillFocus(target, info);
}

void Cy_TextArea::EditImeRequest(Cy_EditImeRequest request)
{
    Cy_TextInputProps::PassImeRequest(canvas.Get(), request);
}

void Cy_TextArea::ChangeEditImeContext(int32_t useIme, int32_t imeMode)
{
    Cy_TextInputProps::ChangeImeContext(canvas.Get(), FlagOf(m_readonly), useIme, imeMode);
}

int32_t Cy_TextArea::onchange_focus(void*)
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

void Cy_TextArea::OnSize(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    // The base lays out (the context re-decides the bars) and fires onsize.
    Cy_ContainerNcComponent::OnSize(target, info);
    if (m_context)
        (void)m_context->UpdateScroll(3, 1);
}

// --- keys -------------------------------------------------------------------------------------

int Cy_TextArea::MoveFocusByTab(int forward)
{
    (void)OperateAutoSkip(this, forward);
    return 1;
}

void Cy_TextArea::TypeTab(CY_WINMSG_KEY_ARG* key)
{
    if (!m_context)
        return;
    Cy_XString tab("\t"), none;
    CY_WINMSG_CHARCHANGE_ARG change;
    static_cast<CY_WINDOW_MESSAGE_ARGUMENT&>(change) = *key;
    change.size = sizeof change;
    change.code = CYWM_CHARCHANGE;
    change.keyboardLanguage = LOWORD(reinterpret_cast<uintptr_t>(GetKeyboardLayout(0)));
    change.resultText = &tab;
    change.previousComposition = &none;
    change.newComposition = &none;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    (void)context->OnCharChange(&change);
}

int Cy_TextArea::HandleTabKey(CY_WINMSG_KEY_ARG*)
{
    if (!CheckKeyStatus(kKeyControl, 0))
        return 0;
    if (FlagOf(m_acceptstab))
        return MoveFocusByTab(ShiftDown() ? 0 : 1);
    // A tab typed by Ctrl+Tab is one undo step of its own.
    if (m_context) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->PasteTab();
    }
    return 1;
}

int Cy_TextArea::EmbededTabKey(CY_WINMSG_KEY_ARG* key)
{
    Cy_AppWindowHost* host = Cy_AppWindowHostOf(GetPlatformGlobal());
    if (!key || key->virtualKey != kKeyTab || !host || host->GetHostMode() == 0)
        return 0;
    const int ctrl = CheckKeyStatus(kKeyControl, 0) ? 1 : 0;
    const int moves = FlagOf(m_acceptstab) ? ctrl : !ctrl;
    if (moves)
        (void)MoveFocusByTab(ShiftDown() ? 0 : 1);
    else
        TypeTab(key);
    m_tabActed = 1;
    return 1;
}

int Cy_TextArea::OnKeyDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    int result = Fire<Cy_KeyEventInfo>(*this, onkeydown, RecordOf(info));
    CY_WINMSG_KEY_ARG* key = As<CY_WINMSG_KEY_ARG>(info);
    if (!key || !canvas || (target && target != canvas.Get()))
        return result;
    const int virtualKey = key->virtualKey;
    m_tabActed = 0;
    if (virtualKey == kKeyTab) {
        if (!m_useControlKey && CheckKeyStatus(kKeyControl, 0))
            return result;
        // Ctrl+Tab acts once, here; inside a host only a plain Tab is left
        // to the host's road.
        if (HandleTabKey(key))
            return 1;
        if (EmbededTabKey(key))
            return 1;
    }
    if (!m_context || (IsControl() && result)) {
        Redraw(4);
        return 0;
    }
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    NoteKey(virtualKey);
    if (virtualKey == kKeyBackspace || virtualKey == kKeyDelete || virtualKey == kKeyEnter)
        NotifyEvent(kEventFocus, 0, 1);
    (void)context->OnKeyDown(key);
    Redraw(4);
    return result;
}

int Cy_TextArea::OnKeyUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    const int result = Fire<Cy_KeyEventInfo>(*this, onkeyup, RecordOf(info));
    CY_WINMSG_KEY_ARG* key = As<CY_WINMSG_KEY_ARG>(info);
    if (key && m_context && canvas && (!target || target == canvas.Get())) {
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        (void)context->OnKeyUp(key);
        Redraw(4);
    }
    return result;
}

int Cy_TextArea::OnHotKeyDown(Cy_Canvas*, Cy_WinMsgEventInfo*)
{
    (void)SetFocus();
    return 1;
}

int Cy_TextArea::CanIgnoreWinMsgChar(Cy_WinMsgEventInfo* info)
{
    const CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    const int first = hotKey ? hotKey->GetKeyCode(0) : 0;
    const int character = record ? std::toupper(int(record->wParam & 0xFF)) : 0;
    return character != first ? 1 : 0;
}

// --- typed text -------------------------------------------------------------------------------

void Cy_TextArea::OnCharChange(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHARCHANGE_ARG* change = As<CY_WINMSG_CHARCHANGE_ARG>(info);
    if (!change)
        return;
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    const Cy_XString typed = change->resultText ? *change->resultText : Cy_XString();
    if (typed == "\t") {
        // The key already did what this tab would.
        if (m_tabActed) {
            m_tabActed = 0;
            return;
        }
        if (!FlagOf(m_acceptstab)) {
            if (!IsControl())
                (void)MoveFocusByTab(ShiftDown() ? 0 : 1);
            return;
        }
    }
    if (m_context) {
        if (canvas && GetFocus() == canvas.Get() && m_context->GetMouseHeld() && CheckKeyStatus(kVirtualLButton, 1))
            return;
        m_context->SetMouseHeld(0);
    }
    const char first = typed.GetLength() > 0 ? typed.GetString()[0] : 0;
    if ((first == '\r' || first == '\n') && CanFire(*this, onenterdown)) {
        CY_WINMSG_KEY_ARG key;
        static_cast<CY_WINDOW_MESSAGE_ARGUMENT&>(key) = *change;
        key.size = sizeof key;
        key.virtualKey = kKeyEnter;
        if (Fire<Cy_KeyEventInfo>(*this, onenterdown, &key) != 0)
            return;
    }
    if (!m_context)
        return;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int32_t result = context->OnCharChange(change);
    change->reply = result;
    if (result != 0)
        Redraw(4);
}

void Cy_TextArea::OnCharChangeEnd(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHARCHANGE_END_ARG* change = As<CY_WINMSG_CHARCHANGE_END_ARG>(info);
    if (!change || !m_context)
        return;
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    change->reply = context->OnCharChangeEnd(change);
    if (change->reply != 0)
        Redraw(4);
}

void Cy_TextArea::OnCaretPos(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINDOW_MESSAGE_ARGUMENT* record = RecordOf(info);
    if (!record || !m_context)
        return;
    int x = 0, y = 0;
    (void)m_context->GetCompCaretPos(x, y);
    const Cy_Point at = Component2Window(Cy_Point(x, y));
    record->result = static_cast<LRESULT>((uint32_t(at.y) << 16) | (uint32_t(at.x) & 0xFFFF));
}

void Cy_TextArea::OnCaretChar(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_CHAR_ARG* typed = As<CY_WINMSG_CHAR_ARG>(info);
    if (typed && typed->text && m_context)
        (void)m_context->GetCompCaretChar(typed->text);
}

// --- mouse ------------------------------------------------------------------------------------

int Cy_TextArea::OnLButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = As<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    m_lineMoved = 0;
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

int Cy_TextArea::OnLButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = As<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    const int held = HoldsCapture();
    int result = Cy_Component::OnLButtonUp(target, info);
    if (held) {
        Change(pushStatus, previousPushStatus, kReleased);
        onchange_push(info);
        int clicked = 0, caret = 0;
        if (m_context) {
            const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
            (void)context->OnLButtonUp(mouse, ComponentPoint(mouse), &clicked, &caret);
        }
        if (Cy_SystemUtil::IsMobileDevice() && previousPushStatus == kPressed && m_context &&
            m_context->HasFocus() && !FlagOf(m_readonly) && FlagOf(m_useinputpanel))
            (void)m_context->GetCaret().ShowSip(this, 1);
        if (clicked)
            result = FireEditClick(oneditclick, mouse, caret);
    }
    if (m_context)
        m_context->SetMouseHeld(0);
    return result;
}

int Cy_TextArea::OnLButtonDblClk(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_MOUSE_ARG* mouse = As<CY_WINMSG_MOUSE_ARG>(info);
    if (!mouse)
        return 0;
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    int result = Cy_Component::OnLButtonDblClk(target, info);
    if (!m_context || !canvas || (target && target != canvas.Get()))
        return result;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    (void)context->OnLButtonDblClk(mouse, ComponentPoint(mouse));
    context->SetMouseHeld(1);
    if (CanFire(*this, oneditdblclick))
        result = FireEditClick(oneditdblclick, mouse, context->Method_GetCaretPos());
    Redraw(4);
    return result;
}

int Cy_TextArea::OnRButtonDown(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_edit_pointer::RButtonDown(*this, m_context.Get(), FlagOf(m_usecontextmenu), target, info);
}

int Cy_TextArea::OnRButtonUp(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    return cy_edit_pointer::RButtonUp(*this, m_context.Get(), FlagOf(m_usecontextmenu), GetUseContextMenuValue(),
                                      target, info);
}

int Cy_TextArea::OnRButtonDblClk(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    return cy_edit_pointer::RButtonDblClk(*this, m_context.Get(), 4, info);
}

int Cy_TextArea::OnMouseMove(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    const int result = Cy_ContainerNcComponent::OnMouseMove(target, info);
    cy_edit_pointer::MouseMoved(*this, m_context.Get(), 4, target, info);
    return result;
}

int Cy_TextArea::OnMouseEnter(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    const int result = Cy_ContainerNcComponent::OnMouseEnter(target, info);
    cy_edit_pseudo::OnHover(*this, target, kHoverInside, info);
    return result;
}

int Cy_TextArea::OnMouseLeave(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    const int result = Cy_ContainerNcComponent::OnMouseLeave(target, info);
    cy_edit_pseudo::OnHover(*this, target, kHoverOutside, info);
    return result;
}

int Cy_TextArea::OnDrag(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_DRAG_ARG* drag = As<CY_WINMSG_DRAG_ARG>(info);
    if (!drag)
        return 0;
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    // The component's drag carries its text: here, the selection.
    const Cy_XString own = text;
    text = m_context ? m_context->Method_GetSelectedText() : Cy_XString();
    const int result = Cy_Component::OnDrag(target, info);
    text = own;
    if (!m_context || !canvas || (target && target != canvas.Get()))
        return result;
    // A drag over a bar is the bar's.
    if (Cy_Canvas* over = drag->target) {
        for (Cy_ScrollBar* bar : {hscrollbar.Get(), vscrollbar.Get()})
            if (bar && bar->GetComponentCanvas() && Cy_Canvas::IsChild(bar->GetComponentCanvas(), over))
                return 0;
    }
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    return context->OnDrag(drag, ComponentPoint(drag), result);
}

// --- the pseudo state ---------------------------------------------------------------------------

int32_t Cy_TextArea::onchange_push(void* info)
{
    return cy_edit_pseudo::OnPush(*this, 4, info);
}

int32_t Cy_TextArea::onchange_mouseover(void* info)
{
    return cy_edit_pseudo::OnMouseOver(*this, 4, info);
}

// --- the context menu -------------------------------------------------------------------------

int Cy_TextArea::GetPopupMenuCommandList(std::vector<Cy_CodeStr>& list)
{
    if (!m_context || IsInit())
        return -1;
    int32_t start = 0, end = 0;
    m_context->Method_GetSelect(start, end);
    const bool selected = start != end;
    const bool clipText = IsClipboardFormatAvailable(kClipboardUnicodeText) != 0;
    for (const MenuEntry& entry : kMenu) {
        int32_t code = entry.code;
        if (code == 10 || code == 20 || code == 40)
            code += selected ? 1 : 0;
        else if (code == 30)
            code += clipText ? 1 : 0;
        list.push_back({code, Cy_XString(entry.text)});
    }
    return 0;
}

int Cy_TextArea::SetPopupMenuCommand(Cy_XString& id)
{
    const int32_t code = Cy_Variant(id).ToInt32();
    if (code % 10 == 0 || !m_context)
        return 0;
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    switch (code / 10) {
    case 1: (void)context->OnCut(); break;
    case 2: (void)context->OnCopy(); break;
    case 3: (void)context->OnPaste(); break;
    case 4: (void)context->OnDelete(); break;
    case 11: (void)context->Method_SetSelect(0, -1); break;
    default: break;
    }
    Redraw(4);
    return 0;
}

// --- the bars' scrolling -------------------------------------------------------------------------

int32_t Cy_TextArea::FireScroll(Cy_ObjectPtrT<Cy_EventObject>& event, Cy_Object* info, int vertical)
{
    const Cy_ObjectPtrT<Cy_TextArea> keep(this);
    if (CanFire(*this, event)) {
        const Cy_ObjectPtrT<Cy_EventObject> hold(event);
        (void)hold->FireEvent(this, info, 1);
    }
    if (IsInit())
        return -1;
    if (m_context) {
        auto* scroll = dynamic_cast<Cy_EventInfo*>(info);
        const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
        if (vertical)
            (void)context->OnVScroll(this, scroll);
        else
            (void)context->OnHScroll(this, scroll);
    }
    Redraw(4);
    return 0;
}

int32_t Cy_TextArea::OnHScroll(const Cy_Object*, Cy_Object* info)
{
    return FireScroll(onhscroll, info, 0);
}

int32_t Cy_TextArea::OnVScroll(const Cy_Object*, Cy_Object* info)
{
    return FireScroll(onvscroll, info, 1);
}
