// A parent window for the common-control tests: it records every WM_NOTIFY
// the controls send it (the code and what the tests look at of the
// tree, list, header and label-edit records) and answers each through a
// hook the test sets; plus a headless reset around each test.
#pragma once

#include "ControlTestWindow.h"

#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace control_harness {

struct Heard {
    UINT code = 0;
    HTREEITEM item = nullptr;    // tree: itemNew's (or itemOld's) handle
    UINT action = 0;             // tree: NMTREEVIEW's action
    int index = -1;              // list, header, tab: the item
    UINT oldState = 0;
    UINT newState = 0;
    UINT changed = 0;
    bool textNull = false;       // label edit: the text pointer was null
    std::u16string text;
};

class Parent {
public:
    Parent(int width = 400, int height = 300);
    ~Parent();
    HWND Hwnd() const { return m_hwnd; }
    // Makes a child control of the class.
    HWND Make(const char16_t* className, DWORD style, int x, int y, int width, int height, int id = 100);

    std::vector<Heard> heard;
    std::function<LRESULT(NMHDR*)> answer;
    std::vector<UINT> Codes() const;
    size_t Count(UINT code) const;
    void Clear() { heard.clear(); }

private:
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_hwnd = nullptr;
};

using ControlTestWindow::Pump;

class ControlTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace control_harness
