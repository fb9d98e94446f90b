// The wizard-base tests' fixture and helpers (WizardHarness.h).
#include "WizardHarness.h"

#include "lumide/resources/IdeResources.h"
#include "lummfc/controls/ControlClasses.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

#include <vector>

namespace wizardharness {

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

CRect ChildRect(HWND holder, int id) { return RectInParent(GetDlgItem(holder, id)); }

CRect RectInParent(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    HWND parent = GetParent(window);
    ScreenToClient(parent, &corners[0]);
    ScreenToClient(parent, &corners[1]);
    return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

DialogTemplate PixelDialog(int widthDlu, int heightDlu, DWORD style)
{
    DialogTemplate t;
    t.caption = u"Wizard test";
    t.pointSize = 12;
    t.style = style;
    t.cx = static_cast<short>(widthDlu);
    t.cy = static_cast<short>(heightDlu);
    return t;
}

DialogItemTemplate PixelItem(const char16_t* className, int id, int x, int y, int cx, int cy, DWORD style)
{
    DialogItemTemplate item;
    item.className = className;
    item.id = id;
    item.x = static_cast<short>(x * 4 / 9);
    item.y = static_cast<short>(y * 2 / 5);
    item.cx = static_cast<short>(cx * 4 / 9);
    item.cy = static_cast<short>(cy * 2 / 5);
    item.style = style;
    return item;
}

void WizardTest::SetUp()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
}

void WizardTest::TearDown()
{
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND hwnd : windows)
        DestroyWindow(hwnd);
    plat::headless::Reset();
    plat::headless::ResetServices();
}

}  // namespace wizardharness
