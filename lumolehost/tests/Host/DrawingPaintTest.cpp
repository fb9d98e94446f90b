// What hosted controls look like in the window: the design-time
// placeholder and a windowed control cut to its scrolled container. Each scene is compared
// with its PNG under tests/Host/scenes (LUM_DISPLAY_SCENE_SAVE=<folder>
// writes what was shown); on the GTK back end the same scenes run on the
// screen.
#include "tests/Host/PlacementScene.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"
#include "platform/window/Headless.h"

#include <cstring>

#include <gtest/gtest.h>

using namespace place_test;

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kWindowlessColour = 0xFFE05020;
constexpr uint32_t kWindowedColour = 0xFF2070B0;

bool IsDark(uint32_t pixel)
{
    return (pixel & 0xFF) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80 && ((pixel >> 16) & 0xFF) < 0x80;
}

class DrawingPaint : public PlacementScene {
protected:
    void TearDown() override
    {
        Cy_DesignMode::Clear();
        PlacementScene::TearDown();
    }
};

}  // namespace

TEST_F(DrawingPaint, TheDesignPlaceholderOutlinesTheComponentAndCentresItsName)
{
    Cy_DesignMode::Set(1);
    BuildForm();
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowless", false, Cy_Rect(20, 20, 140, 80));
    ax->SetName("viewer1");
    PaintAll();
    const plat::WindowPixels shown = Presented();
    // The outline's right and bottom edges are the last column and row.
    EXPECT_EQ(PixelIn(shown, 20, 20), kBlack);
    EXPECT_EQ(PixelIn(shown, 20, 50), kBlack);
    EXPECT_EQ(PixelIn(shown, 139, 50), kBlack);
    EXPECT_EQ(PixelIn(shown, 80, 79), kBlack);
    EXPECT_EQ(PixelIn(shown, 140, 50), kBackground);
    EXPECT_EQ(PixelIn(shown, 80, 80), kBackground);
    EXPECT_NE(PixelIn(shown, 21, 21), kBlack);
    // The name is drawn in the middle; the control itself is not.
    int dark = 0, left = 1000, right = -1;
    for (int y = 21; y < 79; ++y)
        for (int x = 21; x < 139; ++x) {
            const uint32_t pixel = PixelIn(shown, x, y);
            EXPECT_NE(pixel, kWindowlessColour) << x << "," << y;
            if (IsDark(pixel)) {
                ++dark;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(dark, 20);
    EXPECT_LE(std::abs((left - 20) - (139 - right)), 2) << left << " " << right;
    ExpectScene(shown, "placeholder");
}

TEST_F(DrawingPaint, AWindowedControlShowsOnlyInsideItsScrolledContainer)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0)
        GTEST_SKIP() << "the composed image is the headless back end's";
    BuildForm();
    cy_paint_test::PaintComponent* div = Container(*form, Cy_Rect(20, 20, 140, 100), 0xFFD0D8E0);
    (void)Place(*div, "AxTest.Windowed", true, Cy_Rect(10, 10, 110, 70));
    ax_test::AxSiteControl* control = ax_test::AxSiteControl::Last();
    static_cast<Cy_ContainerCanvas*>(div->canvas.Get())->SetVScrollPos(40);
    PaintAll();
    control->PaintWindow();
    Pump();
    plat::headless::Image composed;
    ASSERT_TRUE(plat::headless::GetComposedImage(Window()->GetWindowHandle(), &composed));
    plat::WindowPixels shown;
    shown.width = composed.width;
    shown.height = composed.height;
    shown.bgra = composed.bgra;
    // The window lies at (30, -10)-(130, 50); above the container's client
    // area (y < 20) the form shows, inside it the control.
    EXPECT_EQ(PixelIn(shown, 60, 10), kBackground);
    EXPECT_EQ(PixelIn(shown, 60, 25), kWindowedColour);
    EXPECT_EQ(PixelIn(shown, 60, 49), kWindowedColour);
    EXPECT_EQ(PixelIn(shown, 60, 55), 0xFFD0D8E0u);
    ExpectScene(shown, "windowed-scrolled");
}
