// The resizable dialog on a real display through the GTK back end, with
// real X input (xdotool; skipped without a display, the GTK back end or the
// tool): the size grip shows in the corner, a drag on it resizes the
// window on the screen with the anchored control following, and a drag
// far up and left stops at the template's size.
#include "ResizeHarness.h"

#include "lumuikit/resize/CXTPResizeDialog.h"
#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace ResizeDisplayTest {

using namespace resizeharness;

constexpr UINT kDialogId = 29301;
constexpr int kCorner = 2301;
constexpr COLORREF kGripDot = RGB(113, 113, 115);

class CornerDialog : public CXTPResizeDialog {
public:
    CornerDialog() : CXTPResizeDialog(kDialogId) {}

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CXTPResizeDialog::OnInitDialog();
        SetResize(kCorner, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
        return result;
    }
};

CSize WindowSize(HWND hwnd)
{
    RECT r{};
    GetWindowRect(hwnd, &r);
    return CSize(r.right - r.left, r.bottom - r.top);
}

// Runs the X input in another thread and serves the window until the
// input is done and the window has the size wanted (or the tries run out).
bool HasSize(HWND hwnd, SIZE wanted)
{
    const CSize now = WindowSize(hwnd);
    return now.cx == wanted.cx && now.cy == wanted.cy;
}

void DragAndServe(HWND hwnd, const std::string& xdotool, SIZE wanted)
{
    std::atomic<bool> done{false};
    std::thread user([&] {
        (void)std::system(("xdotool " + xdotool).c_str());
        done = true;
    });
    SetTimer(hwnd, 7, 10, nullptr);
    MSG msg{};
    for (int i = 0; i < 2000 && !(done && HasSize(hwnd, wanted)) && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    KillTimer(hwnd, 7);
    user.join();
    Pump();
}

bool HoldsColour(const plat::WindowPixels& pixels, const RECT& r, COLORREF c)
{
    for (int y = r.top; y < r.bottom && y < pixels.height; ++y)
        for (int x = r.left; x < r.right && x < pixels.width; ++x) {
            const uint8_t* p = pixels.bgra.data() + (static_cast<size_t>(y) * pixels.width + x) * 4;
            if (RGB(p[2], p[1], p[0]) == c)
                return true;
        }
    return false;
}

TEST(ResizeDisplay, TheGripDragsTheDialogOnTheScreenDownToItsMinimum)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no X display";
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0)
        GTEST_SKIP() << "not on the GTK back end";
    if (std::system("command -v xdotool > /dev/null") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    DialogTemplate t = PixelDialog(89, 40, WS_POPUP | WS_THICKFRAME);
    t.items = {PixelStatic(kCorner, 153, 70, 36, 20)};
    lummfc::RegisterDialogTemplate(nullptr, kDialogId, t);

    CornerDialog dlg;
    ASSERT_TRUE(dlg.Create(kDialogId));
    const HWND hwnd = dlg.GetSafeHwnd();
    SetWindowPos(hwnd, nullptr, 200, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    Pump();
    ASSERT_EQ(WindowSize(hwnd), CSize(200, 100));
    const CRect corner = ChildRect(hwnd, kCorner);

    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(hwnd, &shown));
    EXPECT_TRUE(HoldsColour(shown, RECT{187, 87, 200, 100}, kGripDot)) << "the grip in the corner";

    // The grip's corner dot is at (196, 96) of the window.
    DragAndServe(hwnd,
                 "sleep 0.3 mousemove 396 296 sleep 0.2 mousedown 1 sleep 0.2 mousemove 420 310 sleep 0.2 "
                 "mousemove 446 326 sleep 0.2 mouseup 1",
                 CSize(250, 130));
    EXPECT_EQ(WindowSize(hwnd), CSize(250, 130));
    EXPECT_EQ(ChildRect(hwnd, kCorner), CRect(corner.left + 50, corner.top + 30, corner.right + 50, corner.bottom + 30));

    DragAndServe(hwnd,
                 "sleep 0.3 mousemove 446 326 sleep 0.2 mousedown 1 sleep 0.2 mousemove 350 250 sleep 0.2 "
                 "mousemove 250 220 sleep 0.2 mouseup 1",
                 CSize(200, 100));
    EXPECT_EQ(WindowSize(hwnd), CSize(200, 100));
    EXPECT_EQ(ChildRect(hwnd, kCorner), corner);
    ASSERT_TRUE(plat::ReadWindowPixels(hwnd, &shown));
    EXPECT_EQ(shown.width, 200);
    EXPECT_TRUE(HoldsColour(shown, RECT{187, 87, 200, 100}, kGripDot)) << "the grip followed the corner";
    dlg.DestroyWindow();
}

}  // namespace ResizeDisplayTest
