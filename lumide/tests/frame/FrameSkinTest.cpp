// The frame's skin: the theme option's default names, the kit's theme of
// the shipped skin file, a missing skin file keeping the default look, a
// registered skin taken when the options are applied, and the bars' and
// panes' own themes after each apply.
#include "tests/app/StudioScene.h"
#include "lumide/base/IdeState.h"
#include "lumide/datafiles/DataFiles.h"
#include "lumide/options/ConfigFile.h"
#include "lumide/panes/CQDPaneManager.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lumuikit/docking/CXTPDockingPanePaintManager.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lummfc/gdi/CDC.h"
#include "lumuikit/theme/CXTPColorManager.h"
#include "lumuikit/theme/CXTPSkinManager.h"
#include "platform/window/Icon.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace FrameSkinTest_ns {

using namespace studio_scene;

class OkOptions : public lumide::ShellDialogsPort {
public:
    INT_PTR Options() override { return IDOK; }
};

class FrameSkin : public StudioScene {
protected:
    void TearDown() override
    {
        GetOptionItems().theme.Load();
        XTPSkinManager()->Reset();
        CXTPColorManager::RefreshColors();
        StudioScene::TearDown();
    }
    static std::filesystem::path SkinPath(const char* name)
    {
        return std::filesystem::path(lumide::DataFilePath(name).GetString());
    }
    // The frame's bars and panes as every apply leaves them.
    void ExpectTheFramesThemes(const char* when)
    {
        CXTPCommandBars* bars = Frame()->GetCommandBars();
        ASSERT_NE(nullptr, bars);
        EXPECT_EQ(xtpThemeOffice2013, bars->GetCurrentTheme()) << when;
        EXPECT_FALSE(bars->GetPaintManager()->m_bEnableAllCaps) << when;
        EXPECT_TRUE(Frame()->IsFrameThemeEnabled()) << when;
        CXTPDockingPaneManager* panes = &Frame()->m_paneManager;
        EXPECT_NE(nullptr, dynamic_cast<CXTPDockingPaneOffice2013Theme*>(panes->GetPaintManager())) << when;
        EXPECT_EQ(1, panes->GetPaintManager()->GetPanelTabLayout()) << when;
        EXPECT_EQ(static_cast<DWORD>(xtpSkinApplyMetrics | xtpSkinApplyFrame | xtpSkinApplyColors),
                  XTPSkinManager()->GetApplyOptions())
            << when;
    }
};

TEST_F(FrameSkin, TheThemeOptionsSkinIsTheKitsThemeOfItsNames)
{
    EXPECT_STREQ("theme/DarkGray.cjstyles", GetOptionItems().theme.skinStyleFile.GetString());
    EXPECT_STREQ("NormalSkin.ini", GetOptionItems().theme.skinSectionFile.GetString());
    ASSERT_TRUE(Start());
    ExpectTheFramesThemes("made");

    // Without the skin file the kit's default look, and nothing fails.
    std::filesystem::remove(SkinPath(lumide::kSkinFileName));
    Frame()->ApplySkin();
    EXPECT_EQ(nullptr, XTPSkinManager()->GetCurrentTheme());
    ExpectTheFramesThemes("no skin file");

    // The shipped file names the kit's own look.
    lumide::WriteDefaultDataFiles();
    ASSERT_TRUE(std::filesystem::exists(SkinPath(lumide::kSkinFileName)));
    Frame()->ApplySkin();
    ASSERT_NE(nullptr, XTPSkinManager()->GetCurrentTheme());
    EXPECT_EQ(CString(u"DarkGray"), XTPSkinManager()->GetCurrentTheme()->name);
    EXPECT_EQ(RGB(240, 240, 240), CXTPColorManager::GetColor(COLOR_BTNFACE));
}

// Applying the skin shows every image afresh: the forms the shared image
// manager made for drawing are let go, to be made again at the next draw.
TEST_F(FrameSkin, TheSkinRefreshesEveryImage)
{
    ASSERT_TRUE(Start());
    std::vector<uint8_t> bgra(16 * 16 * 4, 0xC0);
    HICON icon = plat::CreateIconFromPixels(16, 16, bgra.data());
    constexpr UINT kCommand = 59990;
    ASSERT_TRUE(XTPImageManager()->SetIcon(icon, kCommand));
    ::DestroyIcon(icon);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 16, 16));
    dc.SelectObject(&bitmap);
    const size_t before = plat::MadeIconCount();
    XTPImageManager()->GetImage(kCommand)->Draw(&dc, CPoint(0, 0), xtpImageDisabled);
    ASSERT_EQ(before + 1, plat::MadeIconCount());
    Frame()->ApplySkin();
    // Every drawn form let go (the bars' too), ours among them: its next
    // draw makes it again.
    const size_t applied = plat::MadeIconCount();
    EXPECT_LE(applied, before);
    XTPImageManager()->GetImage(kCommand)->Draw(&dc, CPoint(0, 0), xtpImageDisabled);
    EXPECT_EQ(applied + 1, plat::MadeIconCount());
    XTPImageManager()->RemoveIcon(kCommand);
}

TEST_F(FrameSkin, AppliedOptionsTakeTheRegisteredSkinOfTheOption)
{
    ASSERT_TRUE(Start());
    XTPSkinTheme ocean;
    ocean.name = u"Ocean";
    ocean.section = u"Blue.ini";
    ocean.colors = {{COLOR_BTNFACE, RGB(20, 60, 110)}};
    XTPSkinManager()->RegisterTheme(ocean);
    std::filesystem::create_directories(SkinPath("theme"));
    std::ofstream(SkinPath("theme/Ocean.cjstyles")) << "[Skin]\nName=Ocean\n";
    GetOptionItems().theme.skinStyleFile = "theme/Ocean.cjstyles";
    GetOptionItems().theme.skinSectionFile = "Blue.ini";
    EXPECT_EQ(nullptr, XTPSkinManager()->GetCurrentTheme()) << "not before the options are applied";

    OkOptions dialogs;
    Frame()->SetDialogsPort(&dialogs);
    Frame()->SendMessage(WM_COMMAND, 32874);
    Frame()->SetDialogsPort(nullptr);
    ASSERT_NE(nullptr, XTPSkinManager()->GetCurrentTheme());
    EXPECT_EQ(CString(u"Ocean"), XTPSkinManager()->GetCurrentTheme()->name);
    EXPECT_EQ(RGB(20, 60, 110), CXTPColorManager::GetColor(COLOR_BTNFACE));
    ExpectTheFramesThemes("options applied");

    // A section the theme is not registered for: the default look again.
    GetOptionItems().theme.skinSectionFile = "NormalSkin.ini";
    Frame()->ApplySkin();
    EXPECT_EQ(nullptr, XTPSkinManager()->GetCurrentTheme());
    EXPECT_EQ(RGB(240, 240, 240), CXTPColorManager::GetColor(COLOR_BTNFACE));
}

}  // namespace FrameSkinTest_ns
