// The caret's geometry and the blink loop.
//
// The blink loop runs on the process's one blink thread. Under the caret
// lock it reads the owner, toggles the owner's caret, stores the toggle in
// the owner's draw-info record and queues the toggle alone for the node,
// then a refresh of the owner's window; it waits outside the lock. The UI
// thread fills and queues the record under the same lock, so the node sees
// the two kinds of update in the order they were made.
#include "lumengine/text/Cy_InputContext.h"

#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_Window.h"

#include <algorithm>
#include <mutex>
#include <new>

namespace lumrt {

int Cy_InputContext::GetCaretPos(int32_t& x, int32_t& y)
{
    x = CaretX(m_caretPos);
    y = m_lineHeight * m_caretLine;
    return 0;
}

void Cy_InputContext::SetCaretPos(const int32_t& pos)
{
    m_caretPos = std::clamp(pos, 0, m_display.GetLength());
    SetCaretRect(m_caretPos);
}

Cy_Rect Cy_InputContext::SetCaretRect(const Cy_Point& point)
{
    Cy_Rect r{point.x, point.y, point.x, point.y + m_ascent + m_descent};
    if (m_composition.composing) {
        r.top = r.bottom - 1;
        if (m_insertMode)
            r.left = point.x - m_composition.width;
        else
            r.right = point.x + m_composition.width;
    } else if (!m_insertMode) {
        r.right = point.x + m_caretCharWidth;
    }
    if (r.right == r.left)
        r.right = r.left + 1;
    if (r.bottom == r.top)
        r.bottom = r.top + 1;
    return r;
}

void Cy_InputContext::SetCaretRect(const int32_t& pos)
{
    const int32_t length = m_display.GetLength();
    const int32_t at = std::clamp(pos, 0, length);
    const int32_t x = CaretX(at);
    m_caretCharWidth = at < length ? CharWidth(at, 0) : 0;
    const int32_t line = LineOf(at);
    const int32_t top = line < m_lineRects.GetSize() ? m_lineRects[line].top : 0;
    m_caretRect = SetCaretRect(Cy_Point{x - m_hScroll, top - m_vScroll});
    if (m_focused)
        UpdateSystemCaret(true);
    UpdateDrawInfo(kInputDrawCaretRect);
}

uint32_t Cy_InputContext::CaretBlinkProc(void* arg)
{
    auto& s = *static_cast<Cy_Caret::Shared*>(arg);
    for (;;) {
        for (;;) {
            uint32_t wait = 0xFFFFFFFFu;
            {
                std::lock_guard<std::recursive_mutex> hold(s.lock);
                Cy_InputContext* owner = s.owner;
                if (s.quit || !s.blinking || !owner || !owner->m_focused)
                    break;
                owner->m_caret.ChangeVisible();
                const int32_t visible = owner->m_caret.IsVisible();
                owner->m_drawInfo.caretVisible = visible;
                if (Cy_Window* window = owner->GetWindow()) {
                    auto* command = new (std::nothrow) Cy_SGCMD_SetInputDrawInfo(window, owner->m_node, visible);
                    if (command && Cy_SGCommand::RequestToPreRander(command) != 0)
                        delete command;
                    window->refreshPending = 1;
                    window->scene.RequestRefresh();
                }
                const int32_t interval = owner->m_caret.GetBlinkRate();
                if (interval > 0)
                    wait = static_cast<uint32_t>(interval);
            }
            s.stop.Wait(wait);
        }
        {
            std::lock_guard<std::recursive_mutex> hold(s.lock);
            if (s.quit || !s.resume.GetHandle())
                return 0;
        }
        if (!s.resume.Wait(0xFFFFFFFFu))
            return 0;
        std::lock_guard<std::recursive_mutex> hold(s.lock);
        if (s.quit)
            return 0;
    }
}

}  // namespace lumrt
