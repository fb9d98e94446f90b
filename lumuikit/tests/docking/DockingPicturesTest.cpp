// What the docking panes draw: the IDE's fixed arrangement with a second
// tab in the bottom group and a pane folded into the left panel, in the
// plain look and in the Office 2013 theme with the colours the design
// canvas gives it; pixel probes of the captions, tabs and panel, and the
// pictures written for a look.
#include "DockingScene.h"

#include "lummfc/gdi/GdiTypes.h"
#include "platform/window/Headless.h"
#include "platform/window/Icon.h"

#include <cstdlib>
#include <filesystem>

namespace DockingPicturesTest_ns {

using namespace docking_scene;

COLORREF PixelAt(const plat::headless::Image& image, int x, int y)
{
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return 0xFFFFFFFF;
    const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
    return static_cast<COLORREF>(p[2] | (p[1] << 8) | (p[0] << 16));
}

class DockingPictures : public DockingScene {
protected:
    plat::headless::Image Compose(const std::string& name)
    {
        manager->RedrawPanes();
        ::UpdateWindow(frame->GetSafeHwnd());
        Pump();
        plat::headless::Image image;
        EXPECT_TRUE(plat::headless::GetComposedImage(frame->GetSafeHwnd(), &image));
        const char* folder = std::getenv("LUM_UIKIT_PICTURES");
        const std::filesystem::path dir = folder ? folder : ::testing::TempDir() + "/lumuikit-pictures";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(plat::headless::SaveImagePng(image, (dir / (name + ".png")).string()));
        return image;
    }
    void Arrange()
    {
        CreateIdePanes();
        ResetIdeLayout();
        manager->ShowPane(3910, FALSE);
        manager->ShowPane(3903, FALSE);
        manager->HidePane(3901);
        manager->ShowPane(3902);
    }
};

TEST_F(DockingPictures, TheCanvasColoursOfTheOffice2013Theme)
{
    auto* theme = new CXTPDockingPaneOffice2013Theme;
    theme->SetCaptionColors(RGB(157, 159, 162), RGB(0, 0, 0), RGB(225, 225, 225));
    theme->SetPanelTabColors({RGB(60, 70, 72), RGB(57, 57, 60), RGB(157, 152, 162), RGB(255, 255, 255),
                              RGB(225, 225, 225)});
    theme->SetPanelTabLayout(1);
    manager->SetCustomTheme(theme);
    Arrange();
    const plat::headless::Image image = Compose("docking-office2013-canvas");

    // Properties is active: its caption in the pressed fill; Output's
    // caption in the canvas fill, its frame in the canvas border.
    const CRect right = InFrame(manager->GetStrips()[1]->GetSafeHwnd());
    EXPECT_EQ(RGB(60, 70, 72), PixelAt(image, right.left + 30, right.top + 3));
    const CRect bottom = InFrame(manager->GetStrips()[0]->GetSafeHwnd());
    EXPECT_EQ(RGB(225, 225, 225), PixelAt(image, bottom.left + 200, bottom.top + 6 + 2));
    // The left panel: its ground, and its one tab filling it (layout 1).
    const CRect panel = InFrame(manager->GetAutoHidePanel(xtpPaneDockLeft)->GetSafeHwnd());
    EXPECT_EQ(CRect(0, 0, 24, 600), panel) << "the panels lie outermost";
    EXPECT_EQ(RGB(225, 225, 225), PixelAt(image, 0, 200));
    EXPECT_EQ(RGB(157, 152, 162), PixelAt(image, 2, 200)) << "the tab's outline";
    EXPECT_EQ(RGB(57, 57, 60), PixelAt(image, 4, 395)) << "the tab's face";
    // The group's tabs: the selected one (Output) lighter than the other.
    EXPECT_EQ(RGB(231, 231, 231), PixelAt(image, bottom.left + 10, bottom.bottom - 6));
    EXPECT_EQ(RGB(206, 206, 206), PixelAt(image, bottom.right - 10, bottom.bottom - 6));
}

TEST_F(DockingPictures, ThePlainLookAndTheSlidOutPane)
{
    Arrange();
    manager->ShowPane(3901);
    const plat::headless::Image image = Compose("docking-plain-slid-out");
    CXTPDockingPaneAutoHideWnd* out = manager->GetAutoHideWnd();
    ASSERT_TRUE(out->IsWindowVisible());
    EXPECT_EQ(CRect(24, 0, 224, 600), InFrame(out->GetSafeHwnd())) << "beside its panel, as deep as it was";
    EXPECT_EQ(RGB(60, 70, 72), PixelAt(image, 24 + 10, 2 + 3)) << "the slid-out pane is active";
    EXPECT_EQ(RGB(206, 206, 206), PixelAt(image, 700, 3)) << "an inactive caption";
}

TEST_F(DockingPictures, APanesIconStandsBeforeItsCaption)
{
    // A red 16-pixel icon for Properties, copied by the image manager.
    std::vector<uint8_t> red(16 * 16 * 4);
    for (size_t i = 0; i < red.size(); i += 4) {
        red[i + 2] = 255;
        red[i + 3] = 255;
    }
    HICON icon = plat::CreateIconFromPixels(16, 16, red.data());
    const BOOL kept = manager->GetImageManager()->SetIcon(icon, 3902);
    ::DestroyIcon(icon);
    if (!kept)
        GTEST_SKIP() << "the image manager keeps no icons in this build";
    Arrange();
    const plat::headless::Image image = Compose("docking-icon");
    const CRect right = InFrame(manager->GetStrips()[1]->GetSafeHwnd());
    EXPECT_EQ(RGB(255, 0, 0), PixelAt(image, right.left + 4 + 8, right.top + 10));
}

}  // namespace DockingPicturesTest_ns
