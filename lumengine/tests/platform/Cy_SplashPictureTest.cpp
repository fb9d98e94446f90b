// The splash's picture: the built-in one centred on the monitor, and an
// unreadable file leaving no picture and the window centred with size 0.
#include "lumengine/platform/Cy_SplashWindow.h"

#include "lumengine/platform/Cy_ImageLoader.h"
#include "lumengine/platform/Cy_SystemUtil.h"
#include "platform/window/WinMessages.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

namespace lumrt {
namespace {

// Creates a layered splash at 0,0 with no size and checks that SetImage gives it the picture's
// size and centres it on the monitor at the origin. Each case uses a window of its own, between
// one Startup and one Shutdown of the image loader.
class Cy_SplashPictureTest : public testwin::HeadlessWindows {};

TEST_F(Cy_SplashPictureTest, PictureSizesAndCentresTheWindow)
{
    Cy_ImageLoader::Startup();
    int sw = 0;
    int sh = 0;
    Cy_SystemUtil::GetScreenSize(Cy_SystemUtil::GetMonitorIndex(0, 0), sw, sh);
    ASSERT_GT(sw, 0);
    struct Case {
        const char16_t* name;
        int width, height;
    };
    // The built-in picture's name is matched without regard to case.
    const Case cases[] = {
        {u"default_splash", 500, 240},
        {u"DEFAULT_SPLASH", 500, 240},
        {u"/nonexistent/folder/splash.png", 0, 0},
    };
    for (const Case& c : cases) {
        auto* splash = testwin::Held(new Cy_SplashWindow);
        ASSERT_EQ(1, splash->CreateSplash(WS_POPUP | WS_VISIBLE | Cy_Window::kStyleLayered, 0, 0, 0, 0, nullptr));
        splash->SetImage(Cy_XString(c.name));
        EXPECT_EQ(c.width, splash->GetImageWidth());
        EXPECT_EQ(c.height, splash->GetImageHeight());
        RECT r{};
        GetWindowRect(splash->hwnd, &r);
        // On a screen 1920 wide the built-in picture starts at (1920 - 500) / 2 = 710; without a
        // picture the window's corner is the screen's centre, 960.
        EXPECT_EQ((sw - c.width) / 2, r.left);
        EXPECT_EQ((sh - c.height) / 2, r.top);
        EXPECT_EQ(c.width, r.right - r.left);
        EXPECT_EQ(c.height, r.bottom - r.top);
        splash->DestroySplash();
        splash->Release();
    }
    Cy_ImageLoader::Shutdown();
}

}  // namespace
}  // namespace lumrt
