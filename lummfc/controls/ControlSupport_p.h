// What the header, list view, tree view, tab and tooltip window classes
// share: registering a class once, the control's state object behind its
// window (the first pointer of the class's extra bytes), notifications to
// the parent, text copied out to callers' buffers, and the redraw switch.
#pragma once

#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string>
#include <string_view>

class CImageList;

namespace lummfc::controls {

// Registers a class whose windows keep their state object in the first
// pointer of their extra bytes; true when the class exists afterwards.
bool RegisterControlClass(const char16_t* name, WNDPROC proc, UINT classStyle);

// The state object of one of the window classes made with
// RegisterControlClass, or null.
template <class State>
State* StateOf(HWND hwnd)
{
    return reinterpret_cast<State*>(GetWindowLongPtrW(hwnd, 0));
}

// The window procedure of a control whose state is State: the state is
// made at WM_NCCREATE and goes at WM_NCDESTROY; in between State::Handle
// answers every message (and passes what it does not handle on to
// DefWindowProcW itself).
template <class State>
LRESULT StateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    State* state = StateOf<State>(hwnd);
    if (message == WM_NCCREATE && !state) {
        state = new State(hwnd);
        SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(state));
    }
    if (!state)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, 0, 0);
        delete state;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    return state->Handle(message, wParam, lParam);
}

// Fills the header (the control's handle and id, the code) and sends
// WM_NOTIFY to `to` (the control's parent when null); the answer.
LRESULT SendNotify(HWND control, UINT code, NMHDR* header, HWND to = nullptr);

// Copies text into a caller's buffer of `capacity` units, cut to fit and
// ended with a zero; the units written without the end mark.
int CopyOut(std::u16string_view text, LPWSTR buffer, int capacity);
// The units of a zero-ended text, empty for null; callers' texts are
// read up to kMaxText units.
std::u16string_view TextIn(LPCWSTR text);
inline constexpr size_t kMaxText = 1 << 20;

// A text callers hand in, told apart from LPSTR_TEXTCALLBACK.
inline bool IsTextCallback(LPCWSTR text)
{
    return text == LPSTR_TEXTCALLBACKW;
}

// Text order without regard to case (ASCII letters folded), then by
// units: negative, zero or positive.
int CompareNoCase(std::u16string_view a, std::u16string_view b);
bool StartsWithNoCase(std::u16string_view text, std::u16string_view prefix);

// Packs the point of a mouse message.
inline POINT PointOf(LPARAM lParam)
{
    return POINT{static_cast<SHORT>(lParam & 0xFFFF), static_cast<SHORT>((lParam >> 16) & 0xFFFF)};
}

inline bool InRect(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// Text measured in the control's font (WM_SETFONT's handle, 0 for the
// dialog font): a line's height, and a text's width in pixels.
int TextHeightOf(HWND control, WPARAM font);
int TextWidthOf(HWND control, WPARAM font, std::u16string_view text, bool bold);
// The width of an image list's images, 0 without one.
int ImageWidthOf(const CImageList* images);
int ImageHeightOf(const CImageList* images);

// The modifier keys down now, as the LVKF_ bits.
UINT ModifierKeyFlags();

// The in-place editor of a label (tree and list views): an "Edit" child
// of the owner, subclassed so that Enter ends the edit, Escape cancels it
// and losing the focus ends it; `end` is then called with the owner.
class LabelEdit {
public:
    using EndCall = void (*)(HWND owner, bool cancel);
    ~LabelEdit();
    HWND Begin(HWND owner, RECT place, std::u16string_view text, WPARAM font, EndCall end);
    HWND Window() const { return m_edit; }
    // The edit's text; the window goes.
    std::u16string Finish(HWND owner);

private:
    static LRESULT Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_edit = nullptr;
    WNDPROC m_original = nullptr;
    EndCall m_end = nullptr;
};

// WM_SETREDRAW's switch: while it is off, changes invalidate nothing and
// a paint that comes anyway draws nothing; turning it on invalidates the
// whole window once.
class RedrawSwitch {
public:
    bool IsOn() const { return m_on; }
    void Set(HWND hwnd, bool on)
    {
        m_on = on;
        if (on)
            InvalidateRect(hwnd, nullptr, TRUE);
    }
    void Invalidate(HWND hwnd, const RECT* rect = nullptr) const
    {
        if (m_on)
            InvalidateRect(hwnd, rect, TRUE);
    }

private:
    bool m_on = true;
};

} // namespace lummfc::controls
