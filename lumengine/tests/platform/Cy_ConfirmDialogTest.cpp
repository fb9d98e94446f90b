// The "Confirm" dialog on screen: what it draws (written as a PNG beside
// the test's temporary files) and a user's clicks, scripted on the
// headless back end and made with xdotool on GTK under Xvfb, ending with
// the box checked and Yes.
#include "lumengine/platform/Cy_ConfirmDialog.h"

#include "../graphics/font/FontFixture.h"
#include "platform/image/PngWrite.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace lumrt {
namespace {

bool OnGtk()
{
    return std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") == 0;
}

// B, G, R of a client pixel.
std::string Pixel(const plat::WindowPixels& p, int x, int y)
{
    const uint8_t* at = p.bgra.data() + (size_t(y) * size_t(p.width) + size_t(x)) * 4;
    return std::to_string(at[2]) + "," + std::to_string(at[1]) + "," + std::to_string(at[0]);
}

TEST(ConfirmDialogDisplay, DrawsAndTakesAUsersClicks)
{
    if (OnGtk() && !std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display for the GTK back end";
    if (OnGtk() && std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing";
    lumrt_test::UseTestFonts();
    Cy_ConfirmDialog::Reset();
    plat::headless::ResetServices();
    plat::WindowPixels shown;
    Cy_ConfirmDialog::Layout layout;
    Cy_ConfirmDialog::Script([&](HWND dialog, const Cy_ConfirmDialog::Layout& l) {
        layout = l;
        EXPECT_TRUE(plat::ReadPresentedPixels(dialog, &shown));
        if (!OnGtk()) {
            Cy_ConfirmDialog::Click(dialog, Cy_ConfirmDialog::kCheckBox);
            Cy_ConfirmDialog::Click(dialog, Cy_ConfirmDialog::kYes);
            return;
        }
        // The pointer of the X server: the check box, then Yes.
        POINT box{(l.checkBox.left + 6), (l.checkBox.top + l.checkBox.bottom) / 2};
        POINT yes{(l.yes.left + l.yes.right) / 2, (l.yes.top + l.yes.bottom) / 2};
        ClientToScreen(dialog, &box);
        ClientToScreen(dialog, &yes);
        const std::string command = "(sleep 0.5; xdotool mousemove " + std::to_string(box.x) + " " +
                                    std::to_string(box.y) + " click 1 sleep 0.3 mousemove " + std::to_string(yes.x) +
                                    " " + std::to_string(yes.y) + " click 1) >/dev/null 2>&1 &";
        EXPECT_EQ(std::system(command.c_str()), 0);
    });
    int checked = 0;
    const int answer = Cy_ConfirmDialog::DoModal(
        nullptr, Cy_XString(u"The application asks to open the folder\r\n/srv/shared/reports/"),
        Cy_XString(u"Always allow this folder"), &checked);
    EXPECT_EQ(answer, Cy_ConfirmDialog::kYes);
    EXPECT_EQ(checked, 1);

    ASSERT_GT(shown.width, 0);
    EXPECT_EQ(shown.width, layout.dialog.right - layout.dialog.left);
    EXPECT_EQ(shown.height, layout.dialog.bottom - layout.dialog.top);
    EXPECT_EQ(Pixel(shown, 2, 2), "240,240,240");                              // the dialog's ground
    EXPECT_EQ(Pixel(shown, layout.yes.left, layout.yes.top + 5), "0,84,153");  // the default button's frame
    EXPECT_EQ(Pixel(shown, layout.checkBox.left + 6, layout.checkBox.top + 7), "255,255,255");  // unchecked
    const std::string png = plat::EncodePng(shown.bgra.data(), shown.width, shown.height, shown.width * 4,
                                            plat::PixelOrder::BGRA, false);
    std::ofstream(::testing::TempDir() + "confirm_dialog_" + plat::CurrentWindowBackend().Name() + ".png",
                  std::ios::binary)
        << png;
    Cy_ConfirmDialog::Reset();
}

}  // namespace
}  // namespace lumrt
