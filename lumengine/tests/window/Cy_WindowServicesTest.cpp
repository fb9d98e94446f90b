// The window's services headless: counted locking of a window tree by
// kind, the rounded region's radii, flash types, the title and the icon.
#include "lumengine/window/Cy_Window.h"

#include "platform/window/Icon.h"
#include "platform/window/WinFlash.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

namespace lumrt {
namespace {

// Each test drives one window service on a headless window and reads the effect back through
// platform calls such as IsWindowEnabled, GetWindowRgn or GetWindowTextW. Make creates windows
// without a painter and notes them in made; TearDown closes them newest first, so a child goes
// before its parent. Tests therefore use borrowed pointers and clean up only what they create
// beside the windows, such as regions.
class Cy_WindowServicesTest : public testwin::HeadlessWindows {
protected:
    // The caller must not release the result, because TearDown does. A failed Create is reported
    // with EXPECT, since a gtest ASSERT cannot be used in a function that returns a value, and the
    // window is still recorded and returned.
    Cy_Window* Make(int w, int h, HWND parent = nullptr, unsigned long style = WS_POPUP)
    {
        auto* window = testwin::Held(new Cy_Window);
        EXPECT_EQ(window->Create(style, 0, 0, w, h, parent, 0), 1);
        made.push_back(window);
        return window;
    }
    void TearDown() override
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            (*it)->Destroy();
            (*it)->Release();
        }
        testwin::HeadlessWindows::TearDown();
    }
    std::vector<Cy_Window*> made;
};

TEST_F(Cy_WindowServicesTest, LocksCountByKindOverTheWholeTree)
{
    Cy_Window* top = Make(100, 100);
    Cy_Window* child = Make(50, 50, top->hwnd, WS_POPUP | Cy_Window::kStyleSubPopup);
    ASSERT_EQ(child->parentHwnd, top->hwnd);
    // The child is added by hand only if creating it left the list empty; an unconditional push
    // could list it twice.
    if (top->childWindows.empty())
        top->childWindows.push_back(child);
    // One step and the state both windows must show after it. Traced through the table, the count
    // of kind 1 goes 1, 2, 1, 0, so only the fourth step enables. Then kind 2 locks, a further
    // unlock of kind 1 changes nothing, and only the unlock of kind 2 enables again.
    struct Step {
        int lock;
        int kind;
        bool enabled;
    };
    // Two locks of kind 1 need two unlocks; kind 2 and kind 1 keep apart.
    const Step steps[] = {{1, 1, false}, {1, 1, false}, {0, 1, false}, {0, 1, true},
                          {1, 2, false}, {0, 1, false}, {0, 2, true}};
    for (const Step& s : steps) {
        // The call is made on the child, yet the top window must follow too: a lock reaches the
        // whole tree from whichever member it starts. The null argument excepts no window.
        child->LockWindows(s.lock, nullptr, s.kind);
        EXPECT_EQ(s.enabled, IsWindowEnabled(top->hwnd) != 0) << s.lock << " kind " << s.kind;
        EXPECT_EQ(s.enabled, IsWindowEnabled(child->hwnd) != 0) << s.lock << " kind " << s.kind;
    }
    // The excepted window keeps its state while the rest of the tree locks.
    top->LockWindows(1, child, 1);
    EXPECT_FALSE(IsWindowEnabled(top->hwnd));
    EXPECT_TRUE(IsWindowEnabled(child->hwnd));
    top->LockWindows(0, child, 1);
    EXPECT_TRUE(IsWindowEnabled(top->hwnd));
}

TEST_F(Cy_WindowServicesTest, RoundedRegionRadii)
{
    Cy_Window* plain = Make(200, 60);
    // Radii of 0 must give one plain rectangle over the whole window. The last argument is a mask
    // of corners: 15 takes all four, and 1, used further down, only the top left.
    plain->RecalcWindowRegion(0, 0, 0, 0, 1, 0, 0, 15);
    // GetWindowRgn copies into a region that must already exist, so an empty one is made first and
    // then reused for every reading.
    HRGN got = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(plain->hwnd, got), RGN_ERROR);
    RECT box{};
    EXPECT_EQ(SIMPLEREGION, GetRgnBox(got, &box));
    EXPECT_EQ(0, box.left);
    EXPECT_EQ(0, box.top);
    EXPECT_EQ(200, box.right);
    EXPECT_EQ(60, box.bottom);

    // rx 50 on a 200 x 60 window becomes 30: the top row starts within
    // 35 pixels of each side, which a radius of 50 would cut away.
    Cy_Window* wide = Make(200, 60);
    wide->RecalcWindowRegion(0, 0, 0, 0, 1, 50, 50, 15);
    ASSERT_NE(GetWindowRgn(wide->hwnd, got), RGN_ERROR);
    struct Probe {
        int x, y;
        bool in;
    };
    // The right and bottom edges lie outside a region, so 199 and 59 are the last pixels. 164
    // mirrors 35, as 199 - 35 = 164. Corners must be out, while the middles of the sides and the
    // centre are in.
    const Probe probes[] = {{0, 0, false}, {35, 0, true}, {164, 0, true}, {199, 0, false}, {0, 30, true},
                            {199, 30, true}, {0, 59, false}, {35, 59, true}, {199, 59, false}, {100, 30, true}};
    for (const Probe& p : probes)
        EXPECT_EQ(p.in, PtInRegion(got, p.x, p.y) != 0) << p.x << "," << p.y;
    Cy_Window* thirty = Make(200, 60);
    thirty->RecalcWindowRegion(0, 0, 0, 0, 1, 30, 30, 15);
    HRGN expect = CreateRectRgn(0, 0, 0, 0);
    GetWindowRgn(thirty->hwnd, expect);
    // The probes only sample the shape; this shows that a radius of 50 gives exactly the region
    // that 30 gives.
    EXPECT_TRUE(EqualRgn(got, expect));

    // Only the top-left corner; then switched off removes the region.
    plain->RecalcWindowRegion(0, 0, 0, 0, 1, 20, 20, 1);
    GetWindowRgn(plain->hwnd, got);
    EXPECT_FALSE(PtInRegion(got, 0, 0));
    EXPECT_TRUE(PtInRegion(got, 199, 0));
    EXPECT_TRUE(PtInRegion(got, 0, 59));
    plain->RecalcWindowRegion(0, 0, 0, 0, 0, 20, 20, 15);
    // RGN_ERROR is the expected answer here, as GetWindowRgn returns it for a window that has no
    // region.
    EXPECT_EQ(RGN_ERROR, GetWindowRgn(plain->hwnd, got));
    DeleteObject(got);
    DeleteObject(expect);
}

TEST_F(Cy_WindowServicesTest, FlashTypes)
{
    Cy_Window* w = Make(40, 40);
    struct Case {
        int type;
        int result;
        DWORD flags;
    };
    // Flash type, expected return value and the flags that must reach the platform.
    const Case cases[] = {{0, 0, FLASHW_ALL}, {1, 0, FLASHW_ALL | FLASHW_TIMER},
                          {2, 0, FLASHW_ALL | FLASHW_TIMERNOFG}, {3, 0, FLASHW_STOP}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, Cy_Window::FlashWindow(w->hwnd, c.type, 3, 250));
        FLASHWINFO seen{};
        ASSERT_TRUE(plat::headless::GetFlashState(w->hwnd, &seen));
        EXPECT_EQ(c.flags, seen.dwFlags) << c.type;
        EXPECT_EQ(3u, seen.uCount);
        EXPECT_EQ(250u, seen.dwTimeout);
    }
    // Leaves a known count of 5 behind, so that a flash wrongly started by the refused type 4
    // would show as 9.
    Cy_Window::FlashWindow(w->hwnd, 0, 5, 100);
    EXPECT_EQ(-1, Cy_Window::FlashWindow(w->hwnd, 4, 9, 9));
    FLASHWINFO seen{};
    plat::headless::GetFlashState(w->hwnd, &seen);
    EXPECT_EQ(5u, seen.uCount);  // type 4 flashed nothing
}

TEST_F(Cy_WindowServicesTest, TitleAndShowAndSystemCommands)
{
    Cy_Window* w = Make(40, 40);
    EXPECT_EQ(0, w->SetText(Cy_XString(u"Orders")));
    char16_t title[16]{};
    GetWindowTextW(w->hwnd, title, 16);
    EXPECT_EQ(std::u16string(u"Orders"), std::u16string(title));
    Cy_Window none;
    // A window that was never created has no handle to put a title on and answers 1, where success
    // is 0.
    EXPECT_EQ(1, none.SetText(Cy_XString(u"x")));

    w->ShowWindow(SW_SHOW);
    EXPECT_TRUE(w->IsVisible());
    w->ShowWindow(0);
    EXPECT_FALSE(w->IsVisible());
    w->ShowWindow(SW_SHOW);
    // 2 minimises, 1 restores and 3 maximises. 7 is no known command and must leave the window
    // maximised.
    w->ProcSysCommand(2);
    EXPECT_TRUE(IsIconic(w->hwnd));
    w->ProcSysCommand(1);
    EXPECT_FALSE(IsIconic(w->hwnd));
    w->ProcSysCommand(3);
    EXPECT_TRUE(IsZoomed(w->hwnd));
    w->ProcSysCommand(7);
    EXPECT_TRUE(IsZoomed(w->hwnd));

    // The return value tells whether there was a window to act on, not the new state: it is 1 here
    // even when disabling, and 0 for the window without a handle.
    EXPECT_EQ(1, w->SetEnable(0));
    EXPECT_EQ(0, w->GetEnable());
    EXPECT_EQ(1, w->SetEnable(2));  // only 1 enables
    EXPECT_EQ(0, w->GetEnable());
    w->SetEnable(1);
    EXPECT_EQ(1, w->GetEnable());
    EXPECT_EQ(0, none.SetEnable(1));

    w->SetSystemMenuResizable(0);
    LONG style = GetWindowLongW(w->hwnd, GWL_STYLE);
    EXPECT_EQ(0, style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_NE(0, style & WS_SYSMENU);
    w->SetSystemMenuResizable(1);
    style = GetWindowLongW(w->hwnd, GWL_STYLE);
    EXPECT_EQ(WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
              style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
}

// Each icon set replaces the one before, which goes; the last goes with the
// window. A standard icon is the layer's and stays.
TEST_F(Cy_WindowServicesTest, TheWindowOwnsItsIcon)
{
    Cy_Window* w = Make(60, 40);
    // (The first window of a process may bring icons of its own.)
    const size_t before = plat::MadeIconCount();
    const uint8_t pixels[] = {0, 0, 255, 255};
    for (int i = 0; i < 3; ++i) {
        HICON icon = plat::CreateIconFromPixels(1, 1, pixels);
        ASSERT_NE(nullptr, icon);
        w->SetIcon(icon);
        // Each round makes a new icon before the old one is replaced, so the count stays one above
        // the start only if SetIcon frees the previous icon.
        EXPECT_EQ(before + 1, plat::MadeIconCount()) << i;
        EXPECT_EQ(icon, reinterpret_cast<HICON>(SendMessageW(w->hwnd, WM_GETICON, ICON_BIG, 0)));
        w->SetIcon(icon);  // the same icon again stays
        EXPECT_EQ(before + 1, plat::MadeIconCount()) << i;
    }
    HICON standard = LoadIconW(nullptr, IDI_APPLICATION);
    w->SetIcon(standard);
    // Setting the standard icon frees the made one and adds nothing to the count of made icons.
    EXPECT_EQ(before, plat::MadeIconCount());
    w->SetIcon(plat::CreateIconFromPixels(1, 1, pixels));
    EXPECT_EQ(before + 1, plat::MadeIconCount());
    w->Destroy();
    EXPECT_EQ(before, plat::MadeIconCount());
    EXPECT_NE(0u, plat::StandardIconId(standard));
}

}  // namespace
}  // namespace lumrt
