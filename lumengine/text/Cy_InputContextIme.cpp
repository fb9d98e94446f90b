// The edit model's side of the input method: the IME settings it asks
// for, the composition handlers that turn the IME's composition and
// result into live text and script events, and the system caret that
// follows the caret rectangle while the model has the focus (the IME
// places its candidate window there).
//
// The composition lives in the value as ordinary text between its start
// and end; a new composition string first removes the previous one.
// Finishing a composition (blur, a new value, a mouse press) keeps the
// text as it stands and tells the IME to commit; the commit the IME then
// sends back is not inserted a second time.
#include "lumengine/text/Cy_InputContext.h"

#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/sync/CriticalSection.h"
#include "platform/window/Caret.h"
#include "platform/window/Imm.h"
#include "platform/window/WinUser.h"

#include <algorithm>

namespace lumrt {

namespace {

HWND WindowHandle(Cy_Window* window)
{
    return window ? window->hwnd : nullptr;
}

}  // namespace

void Cy_InputContext::InitIMEController()
{
    Cy_Window* window = GetWindow();
    if (!window || !window->hwnd)
        return;
    m_ime.Init(window->hwnd, this);
    m_ime.SetEnabled(!m_readOnly);
}

void Cy_InputContext::LoadImeSettings()
{
    m_ime.LoadImeContext();
}

void Cy_InputContext::SaveImeSettings()
{
    m_ime.SaveImeContext();
}

void Cy_InputContext::OnPasswordChanged()
{
    if (m_password)
        m_ime.ChangeImeContext(3, 0);
    else
        m_ime.ChangeImeContext(m_imeUse, m_imeMode);
}

void Cy_InputContext::OnReadOnlyChanged()
{
    m_ime.SetEnabled(!m_readOnly);
}

int Cy_InputContext::OnImeNotify(WPARAM wParam, LPARAM lParam)
{
    return m_ime.ImeNotify(wParam, lParam);
}

int Cy_InputContext::OnImeKeepEnglish()
{
    return m_ime.ImeKeepEnglish();
}

int Cy_InputContext::GetImeUse(Cy_XString& text) const
{
    if (&text != &Cy_XString::_CyNullString)
        text = Cy_XString(Cy_ImeContext::UseText(m_imeUse));
    return m_imeUse;
}

int Cy_InputContext::GetImeMode(Cy_XString& text) const
{
    if (&text != &Cy_XString::_CyNullString)
        text = Cy_XString(Cy_ImeContext::ModeText(m_imeMode));
    return m_imeMode;
}

void Cy_InputContext::SetImeUse(int use, int apply)
{
    m_imeUse = use;
    if (apply)
        m_password ? m_ime.ChangeImeContext(3, 0) : m_ime.ChangeImeContext(m_imeUse, m_imeMode);
}

void Cy_InputContext::SetImeUse(const Cy_XString& use, int apply)
{
    SetImeUse(Cy_ImeContext::UseFromText(use), apply);
}

void Cy_InputContext::SetImeMode(int mode, int apply)
{
    m_imeMode = mode;
    if (apply)
        m_password ? m_ime.ChangeImeContext(3, 0) : m_ime.ChangeImeContext(m_imeUse, m_imeMode);
}

void Cy_InputContext::SetImeMode(const Cy_XString& mode, int apply)
{
    SetImeMode(Cy_ImeContext::ModeFromText(mode), apply);
}

void Cy_InputContext::SetIme(const Cy_XString& use, const Cy_XString& mode)
{
    SetImeUse(use, 0);
    SetImeMode(mode, 1);
}

int Cy_InputContext::OnImeStartComposition(WPARAM, LPARAM)
{
    if (m_finishingComposition)
        return 0;
    FireEvent(u"oncompositionstart");
    return 1;
}

int Cy_InputContext::OnImeEndComposition(WPARAM, LPARAM)
{
    if (m_finishingComposition)
        return 0;
    FireEvent(u"oncompositionend", {Cy_EventArg::Text(u"", 0)});
    return 0;
}

int Cy_InputContext::OnImeComposition(WPARAM wParam, LPARAM lParam)
{
    Cy_Window* window = GetWindow();
    HWND hwnd = WindowHandle(window);
    if (!m_node || !hwnd || m_finishingComposition)
        return 0;
    Cy_ImeContext::SetCurKeyLayOut(this);
    const DWORD flags = DWORD(lParam);
    if (flags & GCS_COMPATTR)
        Cy_ImeContext::GetCompAttr(hwnd, m_composition.targetStart, m_composition.targetEnd);
    if (flags & GCS_CURSORPOS)
        Cy_ImeContext::GetCursorPos(hwnd, m_composition.imeCursor);
    Cy_XString text;
    const char16_t* event = u"oncompositionend";
    BeginUpdate();
    if (flags & GCS_COMPSTR) {
        text = Cy_ImeContext::GetCompStr(hwnd);
        // The range is what went in: a max length may have cut the string.
        const int32_t inserted = InsertText(text);
        const int32_t length = text.GetLength();
        m_composition.length = inserted;
        m_composition.width = GetStringWidth(text);
        m_composition.start = m_lastInsertStart;
        m_composition.end = DisplayPos(ValuePos(m_lastInsertStart) + inserted);
        if (inserted > 0 && length > 0) {
            m_composition.composing = 1;
            event = u"oncompositionupdate";
        } else {
            if (length == 0) {
                m_finishingComposition = 1;
                Cy_ImeContext::CompleteCompositeChar(hwnd);
                m_finishingComposition = 0;
            }
            m_composition.Reset();
        }
    } else if (flags != 0 && !(flags & GCS_RESULTSTR)) {
        UpdateDrawInfo(kInputDrawComposition);
        EndUpdate();
        return 0;
    } else {
        text = Cy_ImeContext::GetResultStr(hwnd);
        const int32_t last = m_composition.length;
        InsertText(text);
        if (!m_insertMode) {
            m_caretPos = std::min(m_caretPos + last, m_display.GetLength());
            m_selAnchor = m_selEnd = m_caretPos;
        }
        m_composition.Reset();
    }
    SetCaretRect(m_caretPos);
    const Cy_EventResult answer = FireEvent(event, {Cy_EventArg::Text(text.GetString(), text.GetLength())});
    FireCharEvent(u"oninput", wParam, lParam);
    Relayout(kInputDrawComposition);
    EndUpdate();
    return answer.isFalse ? 1 : 0;
}

void Cy_InputContext::EndRunningComposition(bool withEvents)
{
    if (!m_composition.composing)
        return;
    const int32_t start = std::clamp(m_composition.start, 0, m_display.GetLength());
    const int32_t end = std::clamp(m_composition.end, start, m_display.GetLength());
    const int32_t vs = ValuePos(start);
    const Cy_XString result = m_value.Mid(vs, ValuePos(end) - vs);
    if (HWND hwnd = WindowHandle(GetWindow())) {
        m_finishingComposition = 1;
        Cy_ImeContext::CompleteCompositeChar(hwnd);
        m_finishingComposition = 0;
    }
    m_composition.Reset();
    UpdateDrawInfo(kInputDrawComposition);
    if (!withEvents)
        return;
    FireEvent(u"oncompositionend", {Cy_EventArg::Text(result.GetString(), result.GetLength())});
    if (!result.IsEmpty())
        FireCharEvent(u"oninput", 0, 0);
}

void Cy_InputContext::FinishComposition()
{
    EndRunningComposition(true);
}

void Cy_InputContext::CommitComposition()
{
    EndRunningComposition(false);
}

void Cy_InputContext::UpdateSystemCaret(bool focused)
{
    Cy_Window* window = GetWindow();
    HWND hwnd = WindowHandle(window);
    if (!hwnd)
        return;
    if (!focused) {
        plat::CaretState state;
        if (plat::GetThreadCaret(GetCurrentThreadId(), &state) && state.window == hwnd)
            ::DestroyCaret();
        return;
    }
    const Cy_Rect r = m_caretRect;
    Cy_Point at;
    {
        // The way to the window goes up the node's parents, which the
        // pre-render thread links and unlinks under the scene's lock.
        plat::CriticalSectionLock hold(window->scene.GetLock());
        at = m_node->SGNode2Window(Cy_Point{r.left, r.top});
    }
    plat::CaretState state;
    if (!plat::GetThreadCaret(GetCurrentThreadId(), &state) || state.window != hwnd ||
        state.rect.bottom - state.rect.top != r.bottom - r.top)
        ::CreateCaret(hwnd, nullptr, std::max(r.right - r.left, 1), std::max(r.bottom - r.top, 1));
    ::SetCaretPos(at.x, at.y);
}

}  // namespace lumrt
