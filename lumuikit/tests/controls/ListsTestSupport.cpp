// The list, tree and tab tests' shared scaffolding.
#include "tests/controls/ListsTestSupport.h"

#include "lummfc/controlwindows/CommonControlClasses.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <filesystem>

namespace lists_test_support {

void ListsTest::SetUp()
{
    plat::headless::Reset();
    // Registered after the reset, so the classes go into the fresh layer.
    lummfc::RegisterCommonControlClasses();
}

void ListsTest::TearDown()
{
    plat::headless::Reset();
}

NotifyParent::NotifyParent(int width, int height)
{
    // WS_CLIPCHILDREN keeps the white fill in WindowProc off the children's area.
    CreateEx(0, nullptr, u"parent", WS_OVERLAPPED | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, width, height, nullptr,
             nullptr);
}

BOOL NotifyParent::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Both lists grow together before any answer, so codes[i] and fromIds[i] describe the same
    // notification. pResult is written here only when `answer` is set.
    codes.push_back(header->code);
    fromIds.push_back(header->idFrom);
    if (answer) {
        *pResult = answer(header);
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

LRESULT NotifyParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return CWnd::WindowProc(message, wParam, lParam);
    // CPaintDC validates the update region; without it WM_PAINT would keep coming and Pump would
    // not end.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    return 0;
}

void Pump()
{
    MSG msg;
    // Messages posted by a handler during the loop are dispatched too, before it returns.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void Paint(HWND hwnd)
{
    // Queued messages go first, so the paint shows the state they leave; the second pump handles
    // what painting posted.
    Pump();
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump();
}

COLORREF PixelAt(HWND hwnd, int x, int y)
{
    plat::headless::Image image;
    if (!plat::headless::GetWindowImage(hwnd, &image) || x < 0 || y < 0 || x >= image.width || y >= image.height)
        return 0xFFFFFFFF;
    // Rows are packed, four bytes a pixel, blue first: in an image 400 wide, (3, 2) starts at byte
    // (2 * 400 + 3) * 4 = 3212.
    const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
    return static_cast<COLORREF>(p[2] | (p[1] << 8) | (p[0] << 16));
}

int PixelsNot(HWND hwnd, const RECT& rect, COLORREF colour)
{
    int count = 0;
    // Right and bottom are exclusive. Points outside the image read as 0xFFFFFFFF, so they count
    // as different from any real colour.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            count += PixelAt(hwnd, x, y) != colour;
    return count;
}

void ClickAt(HWND hwnd, int x, int y, bool control, bool shift)
{
    POINT point{x, y};
    ClientToScreen(hwnd, &point);
    if (control)
        plat::headless::KeyDown(VK_CONTROL);
    if (shift)
        plat::headless::KeyDown(VK_SHIFT);
    plat::headless::Click(point.x, point.y);
    // Pumped while the keys are still down, so handlers of the click see them held.
    Pump();
    if (shift)
        plat::headless::KeyUp(VK_SHIFT);
    if (control)
        plat::headless::KeyUp(VK_CONTROL);
    Pump();
}

void WritePicture(HWND hwnd, const std::string& name)
{
    const char* folder = std::getenv("LUM_UIKIT_PICTURES");
    const std::filesystem::path dir = folder ? folder : ::testing::TempDir() + "/lumuikit-pictures";
    std::filesystem::create_directories(dir);
    plat::headless::Image image;
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(plat::headless::GetComposedImage(hwnd, &image));
    EXPECT_TRUE(plat::headless::SaveImagePng(image, (dir / (name + ".png")).string()));
}

}  // namespace lists_test_support
