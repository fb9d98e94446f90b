// The start-up splash as the user sees it: the built-in splash image with
// the status line of the first stage, read back from what the window shows
// and compared with scenes/splash.png (written to the working folder as
// splash-actual.png when it differs). It runs on the headless back end
// and, with LUM_WINDOW_BACKEND=gtk on an X display, on the screen. The
// window is layered, but the splash is opaque: the headless image keeps
// alpha 255 everywhere, and the screen, which keeps no alpha, shows the
// same colours; both are compared with alpha taken as 255.
//
// The test fonts have no Hangul, so the stage's text is taken from a
// catalogue of Latin-script texts, as an application's own catalogue
// might give it; the built-in texts are checked in Cy_WaitWndTest.
#include "lumcore/PlatformLib/App/Cy_WaitWnd.h"

#include "lumbase/text/Cy_Buffer.h"
#include "platform/image/PngWrite.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

namespace {

class Cy_WaitWndSceneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        plat::headless::Reset();
    }

    void TearDown() override
    {
        if (m_wait)
            m_wait->Destroy();
        Pump();
        m_wait.Release();
        plat::headless::Reset();
    }

    static void Pump()
    {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    Cy_ObjectPtrT<Cy_WaitWnd> m_wait;
};

}  // namespace

TEST_F(Cy_WaitWndSceneTest, SplashWithTheFirstStagesText)
{
    m_wait = new Cy_WaitWnd();
    m_wait->SetImage(Cy_XString("DEFAULT_SPLASH"));
    ASSERT_EQ(m_wait->OnCreated(), 0);
    static constexpr char kCatalogue[] = R"xml(<?xml version="1.0" encoding="utf-8"?>
<ErrorDefine><Data><Language id="english"><Warnings>
  <Warning id="0x00010016" msg="Starting the run-time environment..."/>
</Warnings></Language></Data></ErrorDefine>)xml";
    const Cy_Buffer catalogue(reinterpret_cast<const unsigned char*>(kCatalogue), int(sizeof(kCatalogue) - 1));
    ASSERT_EQ(m_wait->GetErrorAgent().Init(Cy_XString(), catalogue), 1);
    ASSERT_EQ(m_wait->SendWindowMessage(3093, 0, nullptr, nullptr), 0);
    ASSERT_STREQ(m_wait->GetStatusText().GetString(), "Starting the run-time environment...");
    m_wait->InvalidateWindow();
    m_wait->UpdateWindow();
    Pump();

    plat::WindowPixels pixels;
    ASSERT_TRUE(plat::ReadWindowPixels(m_wait->GetWindowHandle(), &pixels));
    ASSERT_EQ(pixels.width, 360);
    ASSERT_EQ(pixels.height, 200);
    if (pixels.alphaKept) {
        int clear = 0;
        for (size_t i = 3; i < pixels.bgra.size(); i += 4)
            clear += pixels.bgra[i] != 255;
        EXPECT_EQ(clear, 0) << "the splash shows through";
    }
    for (size_t i = 3; i < pixels.bgra.size(); i += 4)
        pixels.bgra[i] = 255;
    // The status line is drawn into the light band under the image's
    // picture: some of the band's pixels are darker than the band.
    const auto blue = [&](int x, int y) { return pixels.bgra[(size_t(y) * pixels.width + x) * 4]; };
    const uint8_t band = blue(2, 198);
    int darker = 0;
    for (int y = 160; y < 192; ++y)
        for (int x = 0; x < pixels.width; ++x)
            darker += blue(x, y) + 16 < band;
    EXPECT_GT(darker, 50);

    const std::string png = plat::EncodePng(pixels.bgra.data(), pixels.width, pixels.height, pixels.width * 4,
                                            plat::PixelOrder::BGRA, true);
    const std::string path = std::string(LUM_SCENE_TEST_DIR) + "/splash.png";
    std::ifstream file(path, std::ios::binary);
    const std::string reference((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (reference != png) {
        std::ofstream("splash-actual.png", std::ios::binary | std::ios::trunc) << png;
        ADD_FAILURE() << "the splash differs from " << path << "; it is in splash-actual.png";
    }
}
