// What the list, tree and tab tests share: a clean window layer around
// each test, a framework parent window that hears its children's
// notifications, pixel probes of what a window presented, and pictures
// written for a look.
#pragma once

#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace lists_test_support {

// Resets the window layer before and after each test.
class ListsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A visible top-level framework window; every WM_NOTIFY code it hears
// is kept, and `answer` (when set) answers it.
class NotifyParent : public CWnd {
public:
    explicit NotifyParent(int width = 400, int height = 300);
    std::vector<UINT> codes;
    std::vector<UINT_PTR> fromIds;
    std::function<LRESULT(NMHDR*)> answer;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Paints a plain white face, so that pictures show the children on it.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Dispatches what the thread's queue holds.
void Pump();
// Paints whatever is invalid now (UpdateWindow on the window and its
// children) and pumps.
void Paint(HWND hwnd);
// A window's pixel as it presented it (0x00BBGGRR), 0xFFFFFFFF outside.
COLORREF PixelAt(HWND hwnd, int x, int y);
// How many pixels of a rectangle differ from a colour (text shows there).
int PixelsNot(HWND hwnd, const RECT& rect, COLORREF colour);
// Clicks at a point of a window's client area, with keys held.
void ClickAt(HWND hwnd, int x, int y, bool control = false, bool shift = false);
// Writes the window as the screen shows it, for a look
// (LUM_UIKIT_PICTURES, else a folder under the test temp dir).
void WritePicture(HWND hwnd, const std::string& name);

}  // namespace lists_test_support
