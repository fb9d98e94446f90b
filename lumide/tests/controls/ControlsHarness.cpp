// The controls' tests' window helpers (ControlsHarness.h).
#include "ControlsHarness.h"

namespace controlsharness {

// Gives control tests their windows: a popup of a class with the test's own procedure, or the
// fixture's holder. MakeTestWindow registers the class first, as CreateWindowExW needs it.
void RegisterTestClass(const char16_t* className, WNDPROC proc)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // A known name keeps the procedure it was first registered with; another proc passed under
    // that name is not used.
    if (GetClassInfoExW(nullptr, className, &existing))
        return;
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = className;
    RegisterClassExW(&wc);
}

HWND MakeTestWindow(const char16_t* className, WNDPROC proc, int width, int height)
{
    RegisterTestClass(className, proc);
    return CreateWindowExW(0, className, u"", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr, nullptr,
                           nullptr);
}

void HolderTest::SetUp()
{
    WizardTest::SetUp();
    ASSERT_TRUE(holder.CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr));
}

void HolderTest::TearDown()
{
    // Reverse of SetUp: the holder goes while the base fixture is still up.
    holder.DestroyWindow();
    WizardTest::TearDown();
}

}  // namespace controlsharness
