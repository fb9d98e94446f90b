// The colour dialog headless: the scripted colour and custom colours come
// back in the record, a cancel and a missing answer fail apart, and bad
// records are refused.
#include "platform/dialog/ColorDialog.h"

#include "platform/dialog/FileDialog.h"
#include "platform/window/HeadlessScript.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ColorDialogTest : public wintest::WindowTest {
protected:
    void TearDown() override
    {
        plat::headless::ResetServices();
        WindowTest::TearDown();
    }
};

}  // namespace

TEST_F(ColorDialogTest, ScriptedAnswersComeBackInTheRecord)
{
    HWND owner = wintest::Top(0, 0, 10, 10);
    COLORREF custom[16]{};
    custom[15] = 0x00112233;
    CHOOSECOLORW cc{};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = owner;
    cc.rgbResult = 0x000000FF;
    cc.lpCustColors = custom;
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;

    plat::headless::AnswerColorDialog(0x00FF8000, std::vector<COLORREF>{0x00010203, 0x00040506});
    ASSERT_TRUE(ChooseColorW(&cc));
    EXPECT_EQ(COLORREF(0x00FF8000), cc.rgbResult);
    EXPECT_EQ(COLORREF(0x00010203), custom[0]);
    EXPECT_EQ(COLORREF(0x00040506), custom[1]);
    EXPECT_EQ(COLORREF(0x00112233), custom[15]);  // not in the answer: kept

    plat::headless::CancelColorDialog();
    EXPECT_FALSE(ChooseColorW(&cc));
    EXPECT_EQ(0u, CommDlgExtendedError());
    EXPECT_EQ(COLORREF(0x00FF8000), cc.rgbResult);
    EXPECT_FALSE(ChooseColorW(&cc));  // nothing scripted
    EXPECT_EQ(DWORD(CDERR_DIALOGFAILURE), CommDlgExtendedError());

    const auto shown = plat::headless::ColorDialogsShown();
    ASSERT_EQ(3u, shown.size());
    EXPECT_EQ(owner, shown[0].owner);
    EXPECT_EQ(COLORREF(0x000000FF), shown[0].initial);
    EXPECT_EQ(DWORD(CC_RGBINIT | CC_FULLOPEN), shown[0].flags);
    EXPECT_TRUE(shown[0].answered);
    EXPECT_FALSE(shown[1].answered);

    CHOOSECOLORW bad = cc;
    bad.lStructSize = 8;
    EXPECT_FALSE(ChooseColorW(&bad));
    EXPECT_EQ(DWORD(CDERR_STRUCTSIZE), CommDlgExtendedError());
    bad = cc;
    bad.lpCustColors = nullptr;
    EXPECT_FALSE(ChooseColorW(&bad));
    EXPECT_EQ(DWORD(CDERR_INITIALIZATION), CommDlgExtendedError());
    EXPECT_EQ(3u, plat::headless::ColorDialogsShown().size());
}
