// The resize tests' fixture, memory profile and pixel tables.
#include "ResizeHarness.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"

namespace resizeharness {

// Backs the tests with a profile held in a map, dialog tables built from units or pixels, a
// message pump and a way to measure controls. The fixture installs that profile for each test and
// removes it afterwards. Reading an absent key returns FALSE and leaves the caller's data
// untouched.
BOOL MemoryProfileApp::GetProfileBinary(const char16_t* section, const char16_t* entry, std::vector<BYTE>& data)
{
    const auto at = values.find({section, entry});
    if (at == values.end())
        return FALSE;
    data = at->second;
    return TRUE;
}

BOOL MemoryProfileApp::WriteProfileBinary(const char16_t* section, const char16_t* entry, const BYTE* data,
                                          UINT bytes)
{
    values[{section, entry}] = std::vector<BYTE>(data, data + bytes);
    return TRUE;
}

DialogTemplate PixelDialog(int widthDlu, int heightDlu, DWORD style)
{
    DialogTemplate t;
    t.caption = u"Resize";
    t.pointSize = 12;
    t.style = style;
    t.cx = static_cast<short>(widthDlu);
    t.cy = static_cast<short>(heightDlu);
    return t;
}

DialogItemTemplate PixelStatic(int id, int x, int y, int cx, int cy)
{
    DialogItemTemplate item;
    item.className = u"Static";
    item.id = id;
    // Integer division drops remainders: 153 becomes 68 units, which is 153 pixels again, but 10
    // would become 4 units, or 9 pixels.
    item.x = static_cast<short>(x * 4 / 9);
    item.y = static_cast<short>(y * 2 / 5);
    item.cx = static_cast<short>(cx * 4 / 9);
    item.cy = static_cast<short>(cy * 2 / 5);
    item.style = WS_VISIBLE;
    return item;
}

void Pump()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

CRect ChildRect(HWND holder, int id)
{
    RECT r{};
    GetWindowRect(GetDlgItem(holder, id), &r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ScreenToClient(holder, &corners[0]);
    ScreenToClient(holder, &corners[1]);
    return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

void ResizeTest::SetUp()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
    LumRegisterControlClasses();
    m_previous = CAppLink::Set(&m_app);
}

void ResizeTest::TearDown()
{
    // Handles are collected first, so no window is destroyed while the enumeration is still
    // running.
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND hwnd, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND hwnd : windows)
        DestroyWindow(hwnd);
    // Restored only after the windows are gone: a dialog with an auto-loaded placement saves it on
    // destruction, and that write must still reach m_app.
    CAppLink::Set(m_previous);
    plat::headless::Reset();
    plat::headless::ResetServices();
}

}  // namespace resizeharness
