// The text value editor on a real display (the GTK back end under Xvfb,
// skipped elsewhere): the dialog as shown equals its headless picture, and
// xdotool clicks into the field, replaces the text and presses Return,
// which confirms with the typed value and no line break.
#include "lumdesignkit/dialogs/string/CTiDlgEditString.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WindowBackend.h"
#include "platform/window/WinUser.h"
#include "tests/TiScenes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace TiEditorDialogsDisplayTest {

constexpr UINT_PTR kShownTimer = 4301;
constexpr UINT_PTR kGiveUpTimer = 4302;

// Once shown and placed, the dialog takes its picture and hands xdotool
// the user's steps on a thread of their own; a dialog the steps never end
// ends itself with -1 after 20 s.
class DisplayedEditString : public CTiDlgEditString {
public:
    std::string shot;
    std::thread user;

protected:
    BOOL OnInitDialog() override
    {
        CTiDlgEditString::OnInitDialog();
        SetTimer(kShownTimer, 500, nullptr);
        SetTimer(kGiveUpTimer, 20000, nullptr);
        return FALSE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_TIMER && wParam == kGiveUpTimer) {
            KillTimer(kGiveUpTimer);
            EndDialog(-1);
            return 0;
        }
        if (message == WM_TIMER && wParam == kShownTimer) {
            KillTimer(kShownTimer);
            Shoot();
            CRect field;
            ::GetWindowRect(::GetDlgItem(GetSafeHwnd(), IDC_TI_EDIT_STRING_VALUE), &field);
            const CPoint at = field.CenterPoint();
            const std::vector<std::string> steps = {
                "xdotool mousemove " + std::to_string(at.x) + " " + std::to_string(at.y), "xdotool click 1",
                "xdotool key ctrl+a", "xdotool type --delay 30 typed", "xdotool key Return"};
            user = std::thread([steps] {
                for (const std::string& step : steps)
                    (void)std::system(step.c_str());
            });
            return 0;
        }
        return CTiDlgEditString::WindowProc(message, wParam, lParam);
    }

private:
    void Shoot()
    {
        plat::WindowPixels shown;
        if (!plat::ReadWindowPixels(GetSafeHwnd(), &shown))
            return;
        plat::headless::Image picture;
        picture.width = shown.width;
        picture.height = shown.height;
        picture.bgra = shown.bgra;
        for (size_t i = 3; i < picture.bgra.size(); i += 4)
            picture.bgra[i] = 255;
        shot = ::testing::TempDir() + "edit_string_gtk.png";
        if (!plat::headless::SaveImagePng(picture, shot))
            shot.clear();
    }
};

TEST(TiEditorDialogsDisplay, XdotoolTypesIntoTheTextValueEditor)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    DisplayedEditString dialog;
    dialog.m_strValue = u"a\r\nb";
    const INT_PTR answer = dialog.DoModal();
    if (dialog.user.joinable())
        dialog.user.join();
    EXPECT_EQ(IDOK, answer);
    EXPECT_EQ(CString(u"typed"), dialog.m_strValue);
    ASSERT_FALSE(dialog.shot.empty());
    EXPECT_EQ(TiScenes::FileBytes(std::string(LUM_DESIGNKIT_SCENES) + "/dialogs/edit_string.png"), TiScenes::FileBytes(dialog.shot))
        << dialog.shot;
}

}  // namespace TiEditorDialogsDisplayTest
