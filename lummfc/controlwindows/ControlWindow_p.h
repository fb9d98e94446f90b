// What every control window procedure of the library shares: the object
// behind a control's handle, the notifications a control sends its
// parent, the group walk of buttons, and the registration of the classes.
//
// A control keeps its state in an object made at WM_NCCREATE and reached
// through the first pointer of the window's extra bytes. The object lives
// until WM_NCDESTROY, except that a control destroyed while one of its own
// handlers runs (a parent that destroys a button from its BN_CLICKED) is
// deleted only when that handler returns:
// 1. ControlProc counts the handlers running on the object (depth);
// 2. WM_NCDESTROY with a depth above zero only marks it dead;
// 3. the outermost handler deletes a dead object on its way out;
// 4. a handler that sent a message checks Alive() before it touches the
//    object or the window again.
#pragma once

#include "platform/window/WinScroll.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string>
#include <string_view>

namespace lummfc::controls {

// The base of each control's state object.
class ControlBase {
public:
    explicit ControlBase(HWND hwnd) : m_hwnd(hwnd) {}
    virtual ~ControlBase() = default;
    ControlBase(const ControlBase&) = delete;
    ControlBase& operator=(const ControlBase&) = delete;

    HWND Handle() const { return m_hwnd; }
    bool Alive() const { return !m_dead; }
    DWORD Style() const { return static_cast<DWORD>(GetWindowLongW(m_hwnd, GWL_STYLE)); }
    UINT Id() const { return static_cast<UINT>(GetWindowLongPtrW(m_hwnd, GWLP_ID)); }
    HWND Parent() const { return GetParent(m_hwnd); }
    // WM_COMMAND with the code in the high word, to the parent; answers
    // whether the control still lives.
    bool Notify(WORD code);
    // The window text as DefWindowProcW keeps it.
    std::u16string Text() const;
    void Redraw() { InvalidateRect(m_hwnd, nullptr, TRUE); }
    // The font WM_SETFONT gave (an HFONT, null for the dialog font).
    HANDLE m_font = nullptr;

    int m_depth = 0;
    bool m_dead = false;

protected:
    // Answers WM_SETFONT and WM_GETFONT; false for other messages.
    bool HandleFont(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    HWND m_hwnd;
};

// The window procedure of a control class whose state is Control (a
// ControlBase with LRESULT Handle(UINT, WPARAM, LPARAM)).
template <class Control>
LRESULT ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE && GetWindowLongPtrW(hwnd, 0) == 0)
        SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(static_cast<ControlBase*>(new Control(hwnd))));
    auto* base = reinterpret_cast<ControlBase*>(GetWindowLongPtrW(hwnd, 0));
    if (base == nullptr || base->m_dead)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, 0, 0);
        if (base->m_depth > 0)
            base->m_dead = true;
        else
            delete base;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    ++base->m_depth;
    LRESULT result = static_cast<Control*>(base)->Handle(message, wParam, lParam);
    if (--base->m_depth == 0 && base->m_dead)
        delete base;
    return result;
}

// Registers a control class with room for the state pointer; a second
// registration of the same name is harmless.
void RegisterControlClass(LPCWSTR name, WNDPROC proc, UINT classStyle);

// The sibling windows of hwnd's group in z-order: from the nearest one at
// or before hwnd with WS_GROUP (or the first sibling) up to the next one
// with WS_GROUP.
template <class Visit>
void ForEachInGroup(HWND hwnd, Visit visit)
{
    HWND first = hwnd;
    while (!(GetWindowLongW(first, GWL_STYLE) & WS_GROUP)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (previous == nullptr)
            break;
        first = previous;
    }
    for (HWND w = first; w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w != first && (GetWindowLongW(w, GWL_STYLE) & WS_GROUP))
            break;
        visit(w);
    }
}

// The frame a control draws inside its own client area (windows here have
// no non-client area): 2 pixels for WS_EX_CLIENTEDGE, 1 for WS_BORDER.
int FrameWidth(HWND hwnd);

// The vertical scroll bar a list or edit with WS_VSCROLL keeps as a child
// "ScrollBar" along its right edge, inside its frame; its actions come to
// the owner as WM_VSCROLL. Shown while the range needs it (or always, with
// `always`), hidden else.
void UpdateChildScrollBar(HWND owner, int min, int max, int page, int pos, bool always);
// Its width while shown, else 0.
int ChildScrollBarWidth(HWND owner);

// Whether a UTF-16 text starts with another, ignoring case (list and combo
// box searches).
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix);
bool EqualsNoCase(std::u16string_view a, std::u16string_view b);
// Collation of sorted list and combo boxes: case-insensitive, then by unit.
int CompareNoCase(std::u16string_view a, std::u16string_view b);

}  // namespace lummfc::controls
