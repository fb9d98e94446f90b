// The edit model's keyboard: key down with its movement, deletion and
// clipboard keys, characters, the edit menu's commands, and the message
// switch that routes a window message to its handler.
//
// A handler's answer cancels only when it is the value false; with no
// handler registered nothing is cancelled.
#include "lumengine/text/Cy_InputContext.h"

#include "lumengine/text/Cy_ImeController.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumrt {

namespace {

constexpr UINT kMsgImeKeepEnglish = 1554;

}  // namespace

int Cy_InputContext::PreTranslateMessage(MSG& msg)
{
    if (!m_enabled && msg.message != WM_MOUSEMOVE)
        return 0;
    const WPARAM w = msg.wParam;
    const LPARAM l = msg.lParam;
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return OnKeyDown(w, l);
    case WM_KEYUP:
    case WM_SYSKEYUP: return OnKeyUp(w, l);
    case WM_CHAR: return OnChar(w, l);
    case WM_IME_STARTCOMPOSITION: return OnImeStartComposition(w, l);
    case WM_IME_ENDCOMPOSITION: return OnImeEndComposition(w, l);
    case WM_IME_COMPOSITION: return OnImeComposition(w, l);
    case WM_IME_NOTIFY: return OnImeNotify(w, l);
    case kMsgImeKeepEnglish: return OnImeKeepEnglish();
    case WM_COMMAND: return OnCommand(w, l);
    case WM_LBUTTONDOWN: return OnLButtonDown(w, l);
    case WM_LBUTTONUP: return OnLButtonUp(w, l);
    case WM_LBUTTONDBLCLK: return OnLButtonDblClk(w, l);
    case WM_RBUTTONDOWN: return OnRButtonDown(w, l);
    case WM_RBUTTONUP: return OnRButtonUp(w, l);
    case WM_MOUSEMOVE: return OnMouseMove(w, l);
    default: return 0;
    }
}

Cy_EventResult Cy_InputContext::FireKeyEvent(const char16_t* name, WPARAM key)
{
    return FireEvent(name, {Cy_EventArg::Int(intptr_t(key)), Cy_EventArg::Bool(KeyIsDown(VK_MENU)),
                            Cy_EventArg::Bool(KeyIsDown(VK_CONTROL)), Cy_EventArg::Bool(KeyIsDown(VK_SHIFT))});
}

// Moves the caret for a movement key; false for any other key.
bool Cy_InputContext::MoveForKey(WPARAM key, bool ctrl)
{
    const int32_t length = m_display.GetLength();
    const int32_t lines = GetLineCount();
    int32_t caret = m_caretPos;
    auto toLine = [&](int32_t line) { caret = PositionInLine(line, CaretX(m_caretPos)); };
    switch (key) {
    case VK_PRIOR:
        if (m_caretLine >= 1)
            toLine(std::max(0, m_caretLine - (m_lastVisible - m_firstVisible)));
        break;
    case VK_NEXT:
        if (m_caretLine + 1 < lines)
            toLine(std::min(lines - 1, m_caretLine + (m_lastVisible - m_firstVisible)));
        break;
    case VK_END: {
        if (ctrl)
            caret = length;
        const int32_t line = LineOf(caret);
        if (line < m_lineStarts.GetSize())
            caret = std::min(m_lineStarts[line], length) + GetLineByteLength(line);
        break;
    }
    case VK_HOME: {
        if (ctrl)
            caret = 0;
        const int32_t line = LineOf(caret);
        if (line < m_lineStarts.GetSize())
            caret = std::min(m_lineStarts[line], length);
        break;
    }
    case VK_LEFT:
        if (caret > 0)
            caret = SnapOutOfPair(caret - 1, false);
        break;
    case VK_UP:
        if (m_caretLine >= 1)
            toLine(m_caretLine - 1);
        break;
    case VK_RIGHT:
        caret = SnapOutOfPair(std::min(caret + 1, length), true);
        break;
    case VK_DOWN:
        if (m_caretLine + 1 < lines)
            toLine(m_caretLine + 1);
        break;
    case VK_SELECT: break;
    default: return false;
    }
    m_caretPos = caret;
    if (KeyIsDown(VK_SHIFT))
        SetSelect(m_selAnchor, m_caretPos, 0, 1);
    else
        SetSelect(m_caretPos, m_caretPos, 0, 1);
    return true;
}

int Cy_InputContext::OnKeyDown(WPARAM key, LPARAM lParam)
{
    const bool ctrl = KeyIsDown(VK_CONTROL);
    if (!m_readOnly)
        m_caret.HoldCaret(this);
    UpdateDrawInfo(kInputDrawCaretVisible);
    const Cy_EventResult answer = FireKeyEvent(u"onkeydown", key);
    int result = answer.isFalse ? 0 : 1;
    if ((m_maskEdit && (key == VK_BACK || key == VK_DELETE)) || answer.isFalse) {
        m_caret.ReleaseCaret(this);
        return result;
    }
    m_previousValue = m_value;
    uint32_t flags = 0;
    BeginUpdate();
    if (key == VK_BACK) {
        DeleteBackward();
        flags = kInputDrawText | kInputDrawCaretRect;
    } else if (MoveForKey(key, ctrl)) {
        flags = kInputDrawCaretRect | kInputDrawSelection | kInputDrawView;
    } else if (key == VK_INSERT) {
        if (!m_readOnly) {
            m_insertMode = m_insertMode ? 0 : 1;
            SetCaretRect(m_caretPos);
        }
        flags = kInputDrawCaretRect;
    } else if (key == VK_DELETE) {
        DeleteForward();
    } else if (ctrl && key == 'A') {
        SetSelect(0, -1);
        ScrollToCaret(true);
    } else if (ctrl && key == 'C' && !m_password) {
        FireEvent(u"oncopy");
        OnCopy();
        result = 1;
    } else if (ctrl && key == 'V') {
        FireEvent(u"onpaste");
        OnPaste();
        result = 1;
    } else if (ctrl && key == 'X' && !m_password) {
        FireEvent(u"oncut");
        OnCut();
        result = 1;
    }
    if (!(m_value == m_previousValue) && key != VK_BACK && key != VK_DELETE)
        FireCharEvent(u"oninput", key, lParam);
    Relayout(flags);
    EndUpdate();
    m_caret.ReleaseCaret(this);
    return result;
}

int Cy_InputContext::OnKeyUp(WPARAM key, LPARAM)
{
    FireKeyEvent(u"onkeyup", key);
    return 0;
}

int Cy_InputContext::OnChar(WPARAM code, LPARAM lParam)
{
    // Control characters other than Enter are keys the key road already
    // handled (Ctrl+C arrives again as 3 once the message is translated,
    // possibly after Ctrl is released): never text.
    if (KeyIsDown(VK_CONTROL) || (code < 0x20 && code != u'\r'))
        return 0;
    const Cy_EventResult answer = FireCharEvent(u"onkeypress", code, lParam);
    if (m_readOnly)
        return 0;
    const Cy_XString before = m_value;
    BeginUpdate();
    if (!answer.isFalse && !(code == u'\r' && !m_multiline)) {
        const char16_t c = code == u'\r' ? u'\n' : char16_t(code);
        InsertText(&c, 1);
        if (!m_insertMode) {
            m_caretPos = SnapOutOfPair(std::min(m_caretPos + 1, m_display.GetLength()), true);
            m_selAnchor = m_selEnd = m_caretPos;
        }
    }
    if (!(m_value == before))
        FireCharEvent(u"oninput", code, lParam);
    Relayout(kInputDrawAll);
    EndUpdate();
    RefreshWindow();
    return answer.isFalse ? 0 : 1;
}

int Cy_InputContext::OnInput(WPARAM wParam, LPARAM lParam)
{
    return FireCharEvent(u"oninput", wParam, lParam).isFalse ? 0 : 1;
}

int Cy_InputContext::OnCommand(WPARAM wParam, LPARAM)
{
    m_previousValue = m_value;
    if (!m_readOnly)
        m_caret.HoldCaret(this);
    int result = 0;
    switch (wParam & 0xFFFF) {
    case 40004:
        if (m_enabled) {
            OnCopy();
            if (OnDelete()) {
                FireEvent(u"oncut");
                result = 1;
            }
        }
        break;
    case 40005:
        if (OnCopy()) {
            FireEvent(u"oncopy");
            result = 1;
        }
        break;
    case 40006:
        OnPaste();
        if (!(m_value == m_previousValue)) {
            FireEvent(u"onpaste");
            result = 1;
        }
        break;
    case 40007: OnDelete(); break;
    case 40008: SetSelect(0, -1); break;
    default: break;
    }
    if (!(m_value == m_previousValue))
        FireCharEvent(u"oninput", wParam, 0);
    Relayout(0);
    m_caret.ReleaseCaret(this);
    return result;
}

}  // namespace lumrt
