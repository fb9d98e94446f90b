// What the controls' tests share beside the wizard harness: a window class
// of a test's own procedure, registered once, and a top window of it that
// records what the test wants to hear; a fixture with a visible top
// window to hold the controls under test.
#pragma once

#include "tests/wizards/base/WizardHarness.h"

#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"

namespace controlsharness {

void RegisterTestClass(const char16_t* className, WNDPROC proc);
// A visible popup of the class at (0, 0).
HWND MakeTestWindow(const char16_t* className, WNDPROC proc, int width, int height);

class HolderTest : public wizardharness::WizardTest {
protected:
    void SetUp() override;
    void TearDown() override;
    CWnd holder;
};

}  // namespace controlsharness
