// The edit model's script events and focus: handlers found by name in the
// model's own table and called only when one is registered, the modifier
// states every key and mouse event carries, and the focus changes that
// move the caret and the IME settings with them.
#include "lumengine/text/Cy_InputContext.h"

#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include <mutex>

namespace lumrt {

Cy_EventResult Cy_InputContext::FireEvent(const char16_t* name, std::initializer_list<Cy_EventArg> args)
{
    if (!m_events)
        return {};
    Cy_ScriptFunction fn = m_events->FromHandle(Cy_XString(name));
    if (!fn)
        return {};
    return CyCallScriptEvent(fn, nullptr, int(args.size()), args.begin());
}

bool Cy_InputContext::KeyIsDown(int key)
{
    return GetAsyncKeyState(key) != 0;
}

Cy_EventResult Cy_InputContext::FireCharEvent(const char16_t* name, WPARAM wParam, LPARAM lParam)
{
    const UINT virtualKey = MapVirtualKeyW(UINT((lParam >> 16) & 0xFF), MAPVK_VSC_TO_VK);
    return FireEvent(name, {Cy_EventArg::Int(intptr_t(virtualKey)), Cy_EventArg::Int(intptr_t(wParam & 0xFFFF)),
                            Cy_EventArg::Bool(KeyIsDown(VK_MENU)), Cy_EventArg::Bool(KeyIsDown(VK_CONTROL)),
                            Cy_EventArg::Bool(KeyIsDown(VK_SHIFT))});
}

void Cy_InputContext::SetFocus()
{
    if (m_focused || !m_enabled)
        return;
    {
        // The blink thread reads the focus of the caret's owner.
        std::lock_guard<std::recursive_mutex> hold(Cy_Caret::GetShared().lock);
        m_focused = 1;
    }
    if (!m_readOnly)
        Cy_Caret::CreateCaret(&Cy_InputContext::CaretBlinkProc, this);
    LoadImeSettings();
    Cy_Window* window = GetWindow();
    if (window && window->hwnd && ::GetFocus() != window->hwnd)
        ::SetFocus(window->hwnd);
    UpdateSystemCaret(true);
    UpdateDrawInfo(kInputDrawCaretVisible);
    RefreshWindow();
    FireEvent(u"onfocus");
}

void Cy_InputContext::KillFocus()
{
    if (!m_focused)
        return;
    {
        std::lock_guard<std::recursive_mutex> hold(Cy_Caret::GetShared().lock);
        m_focused = 0;
    }
    FinishComposition();
    SaveImeSettings();
    SetSelect(m_caretPos, m_caretPos, 0, 1, 0);
    m_caret.DestroyCaret(this);
    UpdateSystemCaret(false);
    UpdateDrawInfo(kInputDrawCaretVisible);
    RefreshWindow();
    FireEvent(u"onblur");
}

void Cy_InputContext::SetEnable(int enable)
{
    if ((enable != 0) == (m_enabled != 0))
        return;
    if (!enable)
        KillFocus();
    m_enabled = enable ? 1 : 0;
}

int Cy_InputContext::OnSetFocus()
{
    SetCaretRect(m_caretPos);
    return 0;
}

}  // namespace lumrt
