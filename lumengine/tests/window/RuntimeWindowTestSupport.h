// Headless top-level windows for the runtime window and back-buffer tests:
// one window class with the default procedure, and a fixture that resets
// the window layer around every test.
#pragma once

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace lumrt::testwin {

inline constexpr const char16_t* kClass = u"LumRuntimeTestWindow";

inline HWND MakeWindow(int x, int y, int w, int h, DWORD exStyle = 0)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = kClass;
    RegisterClassExW(&wc);  // already there after the first test
    return CreateWindowExW(exStyle, kClass, u"", WS_POPUP | WS_VISIBLE, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
}

// A new counted object with its creator's reference: counts start at none.
template <class T>
T* Held(T* object)
{
    if (object)
        object->AddRef();
    return object;
}

class HeadlessWindows : public ::testing::Test
{
protected:
    void SetUp() override { plat::headless::Reset(); }
    void TearDown() override { plat::headless::Reset(); }
};

}  // namespace lumrt::testwin
