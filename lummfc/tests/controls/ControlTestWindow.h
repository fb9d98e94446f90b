// The parent window of the control tests: it logs the notifications its
// controls send (WM_COMMAND, WM_NOTIFY, WM_HSCROLL, WM_VSCROLL) and the
// owner-draw questions, and answers WM_MEASUREITEM with a fixed height.
// Helpers make controls by class name and pump the thread's messages.
#pragma once

#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <functional>
#include <string>
#include <vector>

namespace ControlTestWindow {

struct Heard {
    UINT message = 0;
    UINT id = 0;
    UINT code = 0;  // WM_COMMAND's high word, NMHDR::code, a scroll code
    int position = 0;  // HIWORD of a scroll message; NMUPDOWN::iDelta
    HWND from = nullptr;
    UINT item = 0;  // owner-draw item id
    UINT action = 0;
    UINT state = 0;
};

class Parent {
public:
    Parent(int x = 100, int y = 100, int width = 400, int height = 300);
    ~Parent();
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;

    HWND Handle() const { return m_hwnd; }
    HWND Child(const char16_t* cls, const char16_t* text, DWORD style, int x, int y, int width, int height,
               UINT id, DWORD exStyle = 0);
    // The WM_COMMAND codes heard from control id, in order.
    std::vector<UINT> Commands(UINT id) const;
    std::vector<Heard> heard;
    // Runs on every WM_COMMAND, after it is logged.
    std::function<void(WPARAM, LPARAM)> onCommand;
    UINT measureHeight = 18;
    // WM_NOTIFY's answer.
    LRESULT notifyAnswer = 0;
    // The brush WM_CTLCOLOR* answers (null: the default), and the text
    // colour it sets.
    HBRUSH colourBrush = nullptr;
    COLORREF colourText = 0;

private:
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_hwnd = nullptr;
};

// Dispatches what the calling thread's queue holds (input becomes
// messages here, as in a message loop).
void Pump();
// Clicks at a point of a window's client area (screen input), then pumps.
void ClickAt(HWND hwnd, int x, int y);
void TypeText(const std::u16string& text);
void PressKey(UINT key);
std::u16string TextOf(HWND hwnd);
// Every test starts and ends on a clean window layer: a fixture holds one
// of these before its windows.
void ResetLayer();
struct LayerReset {
    LayerReset() { ResetLayer(); }
    ~LayerReset() { ResetLayer(); }
    LayerReset(const LayerReset&) = delete;
    LayerReset& operator=(const LayerReset&) = delete;
};

}  // namespace ControlTestWindow
