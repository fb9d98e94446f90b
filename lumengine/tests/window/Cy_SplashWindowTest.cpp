// The splash: the built-in picture centred on the monitor and an unreadable
// file leaving no picture; the load message's place, colour and
// replacement; the layered present with its alpha, written as PNGs
// (headless, and on GTK under Xvfb); and click-to-close, stand-alone and
// inside a host window.
#include "lumengine/window/Cy_SplashWindow.h"

#include "lumengine/platform/Cy_ImageLoader.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "platform/image/PngWrite.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WindowBackend.h"
#include "tests/graphics/font/FontFixture.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

constexpr unsigned long kSplashStyle = WS_POPUP | WS_VISIBLE | Cy_Window::kStyleLayered;

bool Headless()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "headless") == 0;
}

// Pumps the thread's messages until done() or 10 s went by; a ticker keeps
// a message coming so that no wait in GetMessageW lasts. A WM_QUIT is
// counted in *quits and the pump goes on.
template <typename Done>
bool Pump(Done done, int* quits = nullptr, std::chrono::milliseconds within = std::chrono::seconds(10))
{
    const DWORD self = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop) {
            PostThreadMessageW(self, WM_NULL, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const auto until = std::chrono::steady_clock::now() + within;
    bool met = false;
    MSG msg{};
    while (!(met = done()) && std::chrono::steady_clock::now() < until) {
        const int got = GetMessageW(&msg, nullptr, 0, 0);
        if (got > 0)
            DispatchMessageW(&msg);
        else if (got == 0 && quits)
            ++*quits;
    }
    stop = true;
    ticker.join();
    return met;
}

class Cy_SplashWindowTest : public testwin::HeadlessWindows {
protected:
    void SetUp() override
    {
        if (!Headless() && !std::getenv("DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " back end";
        HeadlessWindows::SetUp();
        lumrt_test::UseTestFonts();
        Cy_ImageLoader::Startup();
    }
    void TearDown() override
    {
        Cy_ImageLoader::Shutdown();
        HeadlessWindows::TearDown();
    }
    static Cy_SplashWindow* Make(const char16_t* picture, HWND parent = nullptr)
    {
        auto* splash = testwin::Held(new Cy_SplashWindow);
        EXPECT_EQ(1, splash->Create(kSplashStyle, 0, 0, 0, 0, parent));
        splash->SetImage(Cy_XString(picture));
        return splash;
    }
    static void Done(Cy_SplashWindow* splash)
    {
        splash->DestroySplash();
        splash->Release();
    }
    static std::vector<uint32_t> Drawn(Cy_SplashWindow* splash)
    {
        splash->DrawSplash();
        const auto& b = splash->backBuffer;
        return std::vector<uint32_t>(b.bits, b.bits + size_t(b.width) * size_t(b.height));
    }
};

TEST_F(Cy_SplashWindowTest, PictureSizesAndCentresTheWindow)
{
    int sw = 0;
    int sh = 0;
    Cy_SystemUtil::GetScreenSize(Cy_SystemUtil::GetMonitorIndex(0, 0), sw, sh);
    ASSERT_GT(sw, 0);
    struct Case {
        const char16_t* name;
        int width, height;
    };
    const Case cases[] = {
        {u"default_splash", 500, 240},
        {u"DEFAULT_SPLASH", 500, 240},
        {u"/nonexistent/folder/splash.png", 0, 0},
    };
    for (const Case& c : cases) {
        Cy_SplashWindow* splash = Make(c.name);
        EXPECT_EQ(splash->hwnd, splash->parentHwnd);
        EXPECT_EQ(c.width, splash->GetImageWidth());
        EXPECT_EQ(c.height, splash->GetImageHeight());
        RECT r{};
        GetWindowRect(splash->hwnd, &r);
        EXPECT_EQ((sw - c.width) / 2, r.left);
        EXPECT_EQ((sh - c.height) / 2, r.top);
        EXPECT_EQ(c.width, r.right - r.left);
        EXPECT_EQ(c.height, r.bottom - r.top);
        // The buffer follows the picture's size at once.
        EXPECT_EQ(c.width, splash->backBuffer.width);
        EXPECT_EQ(c.height, splash->backBuffer.height);
        Done(splash);
    }
}

TEST_F(Cy_SplashWindowTest, LoadMessageIsPlacedColouredAndReplaced)
{
    Cy_SplashWindow* splash = Make(u"DEFAULT_SPLASH");
    EXPECT_EQ(u"Arial Uni", std::u16string(splash->GetFont().face.GetString()));
    EXPECT_EQ(17u, splash->GetFont().flags);
    EXPECT_EQ(Cy_VGFontInfo::GetFontHeight(10), splash->GetFont().height);
    const std::vector<uint32_t> bare = Drawn(splash);
    // The picture itself, with its alpha: see-through round its rounded
    // corners, nearly opaque inside.
    EXPECT_EQ(0u, CyPixelAlpha(bare[0]));
    EXPECT_GT(CyPixelAlpha(bare[120 * 500 + 250]), 200u);

    splash->SetLoadMessage(Cy_XString(u"Load Bootstrap"));
    const Cy_Rect first = splash->GetMessageRect();
    ASSERT_LT(first.left, first.right);
    ASSERT_LT(first.top, first.bottom);
    EXPECT_EQ(240 - 85, first.bottom);
    EXPECT_EQ((500 - (first.right - first.left)) / 2, first.left);
    const std::vector<uint32_t> withText = Drawn(splash);
    // The message changes only its rectangle, and its solid strokes are
    // the message colour exactly.
    int changed = 0;
    int solid = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 500; ++x) {
            const size_t i = size_t(y) * 500 + size_t(x);
            if (withText[i] == bare[i])
                continue;
            ++changed;
            const bool inside = x >= first.left && x < first.right && y >= first.top && y < first.bottom;
            EXPECT_TRUE(inside) << x << "," << y;
            solid += withText[i] == 0xFF9E0B0Fu;
        }
    EXPECT_GT(changed, 50);
    EXPECT_GT(solid, 10);

    // A new message replaces the old; an empty one draws nothing at all.
    splash->SetLoadMessage(Cy_XString(u"Start"));
    EXPECT_LT(splash->GetMessageRect().right - splash->GetMessageRect().left, first.right - first.left);
    const std::vector<uint32_t> second = Drawn(splash);
    auto* fresh = Make(u"DEFAULT_SPLASH");
    fresh->SetLoadMessage(Cy_XString(u"Start"));
    EXPECT_TRUE(second == Drawn(fresh));
    Done(fresh);
    splash->SetLoadMessage(Cy_XString());
    const Cy_Rect none = splash->GetMessageRect();
    EXPECT_FALSE(none.left < none.right && none.top < none.bottom);
    EXPECT_TRUE(Drawn(splash) == bare);
    EXPECT_EQ(3u, splash->GetStages().size());
    Done(splash);
}

TEST_F(Cy_SplashWindowTest, LayeredPresentKeepsThePicturesAlpha)
{
    Cy_SplashWindow* splash = Make(u"DEFAULT_SPLASH");
    splash->SetLoadMessage(Cy_XString(u"Load Framework Module"));
    InvalidateRect(splash->hwnd, nullptr, FALSE);
    ASSERT_TRUE(Pump([&] {
        plat::WindowPixels shown;
        return plat::ReadPresentedPixels(splash->hwnd, &shown) && shown.width == 500;
    }));
    plat::WindowPixels presented;
    ASSERT_TRUE(plat::ReadPresentedPixels(splash->hwnd, &presented));
    ASSERT_EQ(500, presented.width);
    ASSERT_EQ(240, presented.height);
    EXPECT_TRUE(presented.alphaKept);
    // What was presented is the buffer: the whole of it, alpha and all.
    EXPECT_EQ(0, std::memcmp(presented.bgra.data(), splash->backBuffer.bits, presented.bgra.size()));
    const std::string kind = plat::CurrentWindowBackend().Name();
    const std::string path = ::testing::TempDir() + "splash_" + kind + ".png";
    std::ofstream(path, std::ios::binary) << plat::EncodePng(presented.bgra.data(), 500, 240, 500 * 4,
                                                             plat::PixelOrder::BGRA, true);
    std::printf("presented: %s\n", path.c_str());
    if (!Headless()) {
        // The screen: opaque, the picture over whatever is below it.
        plat::WindowPixels screen;
        ASSERT_TRUE(plat::ReadWindowPixels(splash->hwnd, &screen));
        EXPECT_EQ(500, screen.width);
        const std::string shot = ::testing::TempDir() + "splash_" + kind + "_screen.png";
        std::ofstream(shot, std::ios::binary) << plat::EncodePng(screen.bgra.data(), screen.width, screen.height,
                                                                 screen.width * 4, plat::PixelOrder::BGRA, true);
        std::printf("screen: %s\n", shot.c_str());
    }
    Done(splash);
}

TEST_F(Cy_SplashWindowTest, AShorterMessageLeavesNothingOfTheLongerOnScreen)
{
    // An ordinary (not layered) splash presents only what a paint covers:
    // the old message's place is painted with the new one's.
    auto* splash = testwin::Held(new Cy_SplashWindow);
    ASSERT_EQ(1, splash->Create(WS_POPUP | WS_VISIBLE, 0, 0, 0, 0, nullptr));
    splash->SetImage(Cy_XString(u"DEFAULT_SPLASH"));
    InvalidateRect(splash->hwnd, nullptr, FALSE);
    UpdateWindow(splash->hwnd);
    splash->SetLoadMessage(Cy_XString(u"Load Application Initialization Failure. Click And Close"));
    splash->SetLoadMessage(Cy_XString(u"Start"));
    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadPresentedPixels(splash->hwnd, &shown));
    ASSERT_EQ(500, shown.width);
    const std::vector<uint32_t> drawn = Drawn(splash);
    int differ = 0;
    for (size_t i = 0; i < drawn.size(); ++i)
        for (int b = 0; b < 3; ++b)  // the colours; an ordinary window shows no alpha
            differ += shown.bgra[i * 4 + size_t(b)] != CyPixelByte(drawn[i], b);
    EXPECT_EQ(0, differ);
    Done(splash);
}

TEST_F(Cy_SplashWindowTest, APaintPresentsAtOnceOnTheSplashsThread)
{
    // Drawn and presented on this thread: nothing of the splash waits for
    // the pre-render thread, whose copy could meet the next paint's clear.
    Cy_SplashWindow* splash = Make(u"DEFAULT_SPLASH");
    splash->SetLoadMessage(Cy_XString(u"Execute Framework Script"));
    splash->OnPaintWnd(Cy_Rect{0, 0, 500, 240});
    plat::WindowPixels presented;
    ASSERT_TRUE(plat::ReadPresentedPixels(splash->hwnd, &presented));
    ASSERT_EQ(500, presented.width);
    EXPECT_EQ(0, std::memcmp(presented.bgra.data(), splash->backBuffer.bits, presented.bgra.size()));
    Done(splash);
}

// A click at a screen point: injected headless, xdotool on a display.
void ClickAt(int x, int y)
{
    if (Headless()) {
        plat::headless::Click(x, y);
        return;
    }
    const std::string command =
        "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1";
    ASSERT_EQ(0, std::system(command.c_str()));
}

LRESULT HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
int s_closedNotices = 0;

LRESULT HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == Cy_SplashWindow::kMsgSplashClosed)
        ++s_closedNotices;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

TEST_F(Cy_SplashWindowTest, ClickClosesOnlyOnceClickToCloseIsSet)
{
    // Stand-alone: the click ends the program's loop.
    Cy_SplashWindow* splash = Make(u"DEFAULT_SPLASH");
    RECT r{};
    GetWindowRect(splash->hwnd, &r);
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    int quits = 0;
    if (!Headless())  // the display shows the window some time after it was made
        ASSERT_TRUE(Pump([&] {
            plat::WindowPixels shown;
            return plat::ReadPresentedPixels(splash->hwnd, &shown) && shown.width == 500;
        }));
    ClickAt(cx, cy);
    Pump([] { return false; }, &quits, std::chrono::milliseconds(Headless() ? 100 : 1000));  // nothing comes of it
    EXPECT_EQ(0, quits);
    EXPECT_TRUE(IsWindow(splash->hwnd));
    splash->SetClickToClose(1);
    ClickAt(cx, cy);
    EXPECT_TRUE(Pump([&] { return quits > 0; }, &quits));
    EXPECT_TRUE(IsWindow(splash->hwnd));
    Done(splash);
    if (!Headless())
        return;

    // Inside a host: the splash goes and the host is told, once; a key
    // release closes as a click does.
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = u"LumSplashHost";
    RegisterClassExW(&wc);
    HWND host = CreateWindowExW(0, u"LumSplashHost", u"", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700, nullptr, nullptr,
                                nullptr, nullptr);
    for (bool key : {false, true}) {
        s_closedNotices = 0;
        Cy_SplashWindow* hosted = Make(u"DEFAULT_SPLASH", host);
        EXPECT_EQ(host, hosted->parentHwnd);
        hosted->SetClickToClose(1);
        HWND window = hosted->hwnd;
        if (key) {
            SetFocus(window);
            plat::headless::KeyDown(VK_SPACE);
            plat::headless::KeyUp(VK_SPACE);
        } else {
            RECT at{};
            GetWindowRect(window, &at);
            ClickAt(at.left + 10, at.top + 10);
        }
        EXPECT_TRUE(Pump([&] { return !IsWindow(window); }));
        EXPECT_EQ(1, s_closedNotices) << key;
        EXPECT_TRUE(hosted->IsClosing());
        hosted->Release();
    }
    DestroyWindow(host);
}

}  // namespace
}  // namespace lumrt
