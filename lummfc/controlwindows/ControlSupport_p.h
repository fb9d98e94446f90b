// What the header, list view, tree view, tab and tooltip window classes
// share beyond ControlWindow_p.h: WM_NOTIFY to the parent, texts copied
// out to callers' buffers, the in-place label editor and the redraw
// switch.
#pragma once

#include "controlwindows/ControlText_p.h"
#include "controlwindows/ControlWindow_p.h"
#include "lummfc/gdi/CImageList.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <string>
#include <string_view>


namespace lummfc::controls {

// The state of a window of the class whose procedure is
// ControlProc<Control>, or null for any other window.
template <class Control>
Control* ControlOf(HWND hwnd)
{
    if (GetClassLongPtrW(hwnd, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(&ControlProc<Control>))
        return nullptr;
    auto* base = reinterpret_cast<ControlBase*>(GetWindowLongPtrW(hwnd, 0));
    return base && base->Alive() ? static_cast<Control*>(base) : nullptr;
}

// A bold face of a control's font (null: the dialog font), made on first
// use and kept until the font changes or the holder goes.
class BoldFace {
public:
    ~BoldFace();
    HANDLE Of(HANDLE font);

private:
    HANDLE m_base = nullptr;
    HANDLE m_bold = nullptr;
};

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

// Packs the point of a mouse message.
inline POINT PointOf(LPARAM lParam)
{
    return POINT{static_cast<SHORT>(lParam & 0xFFFF), static_cast<SHORT>((lParam >> 16) & 0xFFFF)};
}

inline bool InRect(const RECT& rect, POINT point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

// The width of an image list's images, 0 without one.
int ImageWidthOf(HIMAGELIST images);
int ImageHeightOf(HIMAGELIST images);

// The modifier keys down now, as the LVKF_ bits.
UINT ModifierKeyFlags();

// The in-place editor of a label (tree and list views): an "Edit" child
// of the owner, subclassed so that Enter ends the edit, Escape cancels it
// and losing the focus or being destroyed from outside ends it; `end` is
// then called with the owner.
class LabelEdit {
public:
    using EndCall = void (*)(HWND owner, bool cancel);
    ~LabelEdit();
    HWND Begin(HWND owner, RECT place, std::u16string_view text, HANDLE font, EndCall end);
    HWND Window() const { return m_edit; }
    // The edit's text; the window goes.
    std::u16string Finish(HWND owner);

private:
    static LRESULT Proc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_edit = nullptr;
    WNDPROC m_original = nullptr;
    EndCall m_end = nullptr;
    // Set while the edit is being destroyed from outside: Finish then
    // only reads its text, and the window stays hooked until it is gone,
    // so a subclass laid over it sees its last messages.
    bool m_destroying = false;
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
