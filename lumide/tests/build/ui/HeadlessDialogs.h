// What the build windows' headless tests share: a fixture that resets the
// headless window layer and registers the framework's control classes,
// and the control of an id anywhere below a dialog (a wizard's pages are
// child dialogs).
#pragma once

#include "lumstrings/strings/CString.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <string>

namespace lumide::build::test {

class HeadlessDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
    }
};

inline HWND ControlBelow(HWND parent, int id)
{
    if (HWND own = ::GetDlgItem(parent, id))
        return own;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        if (HWND found = ControlBelow(child, id))
            return found;
    return nullptr;
}

inline std::string WindowText(HWND window)
{
    char16_t text[1024] = {};
    ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 1024);
    return CString(text).ToUtf8();
}

}  // namespace lumide::build::test
