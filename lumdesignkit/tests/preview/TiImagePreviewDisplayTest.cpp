// The image preview on a real display (the GTK back end under Xvfb,
// skipped elsewhere): at 100 % it looks as its headless picture; xdotool
// then turns the wheel over the view and clicks the slider's page right
// of the thumb, which zooms to 150 % and reads the file again.
#include "lumdesignkit/controls/preview/CTiImagePreview.h"

#include "platform/window/Headless.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WinUser.h"
#include "tests/TiScenes.h"
#include "tests/TiTestPictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace TiImagePreviewDisplayTest {

namespace fs = std::filesystem;

void WritePng(const fs::path& path, int width, int height)
{
    ASSERT_TRUE(TiTestPictures::WriteRampPng(path.string(), width, height));
}

using TiScenes::PumpFor;

// The tool runs on a second thread while this one goes on handling window messages, since the
// windows belong to this thread and could not react if it waited for the command. The join before
// the return also keeps the captured reference to step valid.
void RunStep(HWND pump, const std::string& step)
{
    // The exit status is dropped. A step that failed shows in the expectations that follow it.
    std::thread run([&step] { (void)std::system(step.c_str()); });
    PumpFor(pump, 400);
    run.join();
}

TEST(TiImagePreviewDisplay, LooksAsHeadlessAndZoomsWithXInput)
{
    // The back end and the display are checked first, so the shell is not started where the test
    // cannot run anyway.
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    char templ[] = "/tmp/tipreviewgtk.XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(templ));
    const fs::path folder = templ;
    WritePng(folder / "wide.png", 200, 100);
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, u"host", WS_POPUP | WS_VISIBLE, 40, 40, 700, 520, nullptr, nullptr));
    CTiImagePreview preview;
    ASSERT_TRUE(preview.Create(&host));
    preview.MoveWindow(0, 0, 520, 420);
    preview.ShowWindow(SW_SHOW);
    preview.ShowPreview(Cy_XString((folder / "wide.png").string().c_str()));
    // Gives the windows time to appear and be painted before their pixels are read.
    PumpFor(host.GetSafeHwnd(), 500);

    plat::WindowPixels shown;
    ASSERT_TRUE(plat::ReadWindowPixels(preview.GetSafeHwnd(), &shown));
    plat::headless::Image picture;
    picture.width = shown.width;
    picture.height = shown.height;
    picture.bgra = shown.bgra;
    // Every fourth byte is alpha. Setting it to 255 leaves just the colours to count in the
    // comparison.
    for (size_t i = 3; i < picture.bgra.size(); i += 4)
        picture.bgra[i] = 255;
    const std::string shot = ::testing::TempDir() + "preview_100_gtk.png";
    ASSERT_TRUE(plat::headless::SaveImagePng(picture, shot));
    // Compares the encoded files byte for byte, so a single differing pixel is enough to fail. The
    // path of the new shot is printed for a look at it.
    EXPECT_EQ(TiScenes::FileBytes(std::string(LUM_DESIGNKIT_SCENES) + "/preview/preview_100.png"), TiScenes::FileBytes(shot)) << shot;

    CRect view, slider;
    preview.GetPreviewCtrl().GetView().GetWindowRect(&view);
    preview.GetSlider().GetWindowRect(&slider);
    RunStep(host.GetSafeHwnd(), "xdotool mousemove " + std::to_string(view.CenterPoint().x) + " " +
                                std::to_string(view.CenterPoint().y));
    // Button 5 is the wheel turned down in X.
    RunStep(host.GetSafeHwnd(), "xdotool click 5");
    EXPECT_EQ(0, preview.GetPreviewCtrl().GetView().GetVScroll()) << "a small picture stays centred";
    // 22 pixels in from the slider's right edge lies to the right of the thumb at 100 %, so the
    // click counts as a page step.
    RunStep(host.GetSafeHwnd(), "xdotool mousemove " + std::to_string(slider.right - 22) + " " +
                                std::to_string(slider.CenterPoint().y));
    RunStep(host.GetSafeHwnd(), "xdotool click 1");
    EXPECT_EQ(150, preview.GetScalePercentile());
    // The zoom read the file again, and its text must still be that of the same picture.
    EXPECT_EQ(CString(u"200 x 100 px"), preview.GetInfoText(0));
    preview.DestroyWindow();
    host.DestroyWindow();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

}  // namespace TiImagePreviewDisplayTest
