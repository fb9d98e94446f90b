// The scene of the kit control tests: a framework parent window on a clean
// headless layer that logs the commands and notifications its children
// send and answers chosen messages; helpers to click, type, pump and read
// back pixels, and to save a picture for a person to look at
// (LUM_UIKIT_PICTURES names the folder).
#pragma once

#include "lummfc/window/CWnd.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace controls_scene {

struct Heard {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT code = 0;  // WM_COMMAND's high word, NMHDR::code
    UINT id = 0;
};

class SceneParent : public CWnd {
public:
    SceneParent(int width = 320, int height = 200);
    ~SceneParent() override;

    std::vector<Heard> heard;
    // Messages (other than WM_COMMAND and WM_NOTIFY) the parent logs and
    // answers: message -> answer.
    std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> answers;
    std::vector<UINT> Codes(UINT message) const;
    size_t Count(UINT message, UINT code) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

void Pump();
// Mouse input at a point of a window's client area, then a pump.
void ClickAt(HWND hwnd, int x, int y);
void MoveTo(HWND hwnd, int x, int y);
void Type(const std::u16string& text);
void Press(UINT key);

// The window as composed on the screen.
plat::headless::Image Picture(HWND hwnd);
COLORREF PixelAt(const plat::headless::Image& image, int x, int y);
// Whether any pixel of the rectangle has the colour.
bool Holds(const plat::headless::Image& image, RECT rc, COLORREF colour);
void Save(const plat::headless::Image& image, const char* name);

// Every test starts and ends on a clean layer.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

}  // namespace controls_scene
