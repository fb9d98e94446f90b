// The text area's own input: keys with Tab and Enter, typed text and
// compositions, drags and the bars' scrolling. Focus, the mouse, the
// pointer entering and leaving and the context menu are the text input
// base's. The text area fires the component-level events and hands
// everything else to its edit context, which does the editing and fires
// the text events.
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

}  // namespace

int Cy_TextArea::ShiftDown()
{
    return CheckKeyStatus(kKeyShift, 0) ? 1 : 0;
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

// --- size -------------------------------------------------------------------------------------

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
    CY_WINMSG_KEY_ARG* key = ArgumentOf<CY_WINMSG_KEY_ARG>(info);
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
    CY_WINMSG_CHARCHANGE_ARG* change = ArgumentOf<CY_WINMSG_CHARCHANGE_ARG>(info);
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
    if (TypingWaitsForMouse())
        return;
    if (FireEnterDown(*change, typed, kKeyEnter) != 0)
        return;
    if (!m_context)
        return;
    const Cy_ObjectPtrT<Cy_EditCompCtx> context(m_context);
    const int32_t result = context->OnCharChange(change);
    change->reply = result;
    if (result != 0)
        Redraw(4);
}

// --- drags ------------------------------------------------------------------------------------

int Cy_TextArea::OnDrag(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    CY_WINMSG_DRAG_ARG* drag = ArgumentOf<CY_WINMSG_DRAG_ARG>(info);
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
