// The edit model's mouse: a press places the caret, a release selects from
// the press to the release (a word after a double click), a move with the
// button down drags the selection, and a right release may ask the script
// for the edit menu.
//
// Points arrive in window client coordinates (the signed words of lParam)
// and are hit-tested in node coordinates.
#include "lumengine/text/Cy_InputContext.h"

#include "lumengine/scenegraph/Cy_SGNode.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

namespace lumrt {

namespace {

POINT ClientPoint(LPARAM lParam)
{
    return POINT{int16_t(lParam & 0xFFFF), int16_t((lParam >> 16) & 0xFFFF)};
}

bool IsWordStop(char16_t c)
{
    return c == 9 || c == 13 || c == 32 || c == 44 || c == 46;
}

}  // namespace

Cy_Point Cy_InputContext::NodePoint(LPARAM lParam) const
{
    const POINT p = ClientPoint(lParam);
    return m_node ? m_node->Window2SGNode(Cy_Point{p.x, p.y}) : Cy_Point{p.x, p.y};
}

Cy_EventResult Cy_InputContext::FireMouseEvent(const char16_t* name, LPARAM lParam)
{
    Cy_Window* window = GetWindow();
    if (!window)
        return {};
    const POINT client = ClientPoint(lParam);
    POINT screen = client;
    if (window->hwnd)
        ClientToScreen(window->hwnd, &screen);
    const Cy_XString button = window->GetMouseButtonState();
    return FireEvent(name, {Cy_EventArg::Text(button.GetString(), button.GetLength()),
                            Cy_EventArg::Bool(KeyIsDown(VK_MENU)), Cy_EventArg::Bool(KeyIsDown(VK_CONTROL)),
                            Cy_EventArg::Bool(KeyIsDown(VK_SHIFT)), Cy_EventArg::Int(client.x),
                            Cy_EventArg::Int(client.y), Cy_EventArg::Int(screen.x), Cy_EventArg::Int(screen.y)});
}

int Cy_InputContext::OnLButtonDown(WPARAM, LPARAM lParam)
{
    const Cy_EventResult answer = FireMouseEvent(u"onlbuttondown", lParam);
    const Cy_Point point = NodePoint(lParam);
    const int32_t hit = HitTest(point);
    CommitComposition();
    m_mouseState = 1;
    m_caretPos = hit;
    SetCaretRect(m_caretPos);
    if (KeyIsDown(VK_SHIFT))
        SetSelect(m_selAnchor, m_caretPos, 0, 1, 0);
    RefreshWindow();
    m_lastMouse = m_mouseDown = point;
    return answer.isTrue;
}

int Cy_InputContext::OnLButtonDblClk(WPARAM, LPARAM lParam)
{
    const Cy_EventResult answer = FireMouseEvent(u"onlbuttondown", lParam);
    m_mouseState = 2;
    return answer.isTrue;
}

int Cy_InputContext::OnLButtonUp(WPARAM, LPARAM lParam)
{
    const Cy_EventResult answer = FireMouseEvent(u"onlbuttonup", lParam);
    const Cy_Point point = NodePoint(lParam);
    if (m_mouseState == 2) {
        // The word around the position, in the value's units.
        const char16_t* v = m_value.GetString();
        const int32_t n = m_value.GetLength();
        int32_t start = ValuePos(HitTest(point));
        int32_t end = start;
        while (start > 0 && !IsWordStop(v[start - 1]))
            --start;
        while (end < n && !IsWordStop(v[end]))
            ++end;
        SetSelect(DisplayPos(start), DisplayPos(end), 0, 1, 0);
    } else if (!KeyIsDown(VK_SHIFT) && !m_keepSelection) {
        SetSelect(HitTest(m_mouseDown), HitTest(point), 0, 1, 0);
    }
    m_keepSelection = 0;
    m_mouseState = 0;
    RefreshWindow();
    return answer.isTrue;
}

int Cy_InputContext::OnMouseMove(WPARAM, LPARAM lParam)
{
    const Cy_EventResult answer = FireMouseEvent(u"onmousemove", lParam);
    const Cy_Point point = NodePoint(lParam);
    const Cy_Rect& b = m_selectionBlock;
    const bool inSelection = GetSelectSize() > 0 && b.left <= point.x && point.x < b.right && b.top <= point.y &&
                             point.y < b.bottom;
    const int32_t cursor = inSelection ? 32512 : m_cursor;
    ::SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(static_cast<uintptr_t>(cursor))));
    const int primary = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    if (m_enabled && KeyIsDown(primary) && (point.x != m_lastMouse.x || point.y != m_lastMouse.y)) {
        BeginUpdate();
        SetSelect(HitTest(m_mouseDown), HitTest(point), 0, 1, 0);
        ScrollToCaret(true);
        SetCaretRect(m_caretPos);
        UpdateDrawInfo(kInputDrawCaretRect);
        EndUpdate();
        RefreshWindow();
    }
    m_lastMouse = point;
    return answer.isTrue;
}

int Cy_InputContext::OnRButtonDown(WPARAM, LPARAM lParam)
{
    const Cy_EventResult answer = FireMouseEvent(u"onrbuttondown", lParam);
    CommitComposition();
    return answer.isTrue;
}

int Cy_InputContext::OnRButtonUp(WPARAM, LPARAM lParam)
{
    const Cy_EventResult answer = FireMouseEvent(u"onrbuttonup", lParam);
    if (FireMouseEvent(u"oncontextmenu", lParam).isTrue)
        ShowEditMenu(m_password ? 3u : 0u);
    return answer.isTrue;
}

// The window's edit menu at the pointer; its pick comes back as the
// WM_COMMAND the model takes (OnCommand).
void Cy_InputContext::ShowEditMenu(uint32_t disabled)
{
    ++m_editMenuRequests;
    m_editMenuDisabled = disabled;
    Cy_Window* window = GetWindow();
    POINT at{};
    if (window && window->hwnd && GetCursorPos(&at))
        window->ShowEditContextMenu(at.x, at.y, disabled);
}

}  // namespace lumrt
