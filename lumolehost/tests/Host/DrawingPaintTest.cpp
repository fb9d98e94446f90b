// What hosted controls look like in the window: the design-time
// placeholder, a windowed control cut to its scrolled container and a
// windowless control hidden by a frame stacked above. Each scene is compared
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
    // The test controls draw with alpha 0: only a component that adjusts
    // alpha shows them. The canvas's bitmaps are made anew so that the one
    // the alpha is recovered with exists.
    static void AdjustAlpha(Cy_AxComponent* ax)
    {
        ASSERT_EQ(ax->set_adjustalpha(Cy_Variant(true)), 0);
        Cy_Rect client;
        (void)ax->canvas->GetClientRect(client, CY_COORD_CLIENT);
        static_cast<Cy_AxCanvas*>(ax->canvas.Get())
            ->ReCreateBitmap(RECT {0, 0, int32_t(client.Width()), int32_t(client.Height())});
    }

    // How many pixels of the rectangle show the colour.
    static int CountOf(const plat::WindowPixels& shown, const Cy_Rect& rect, uint32_t colour)
    {
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += PixelIn(shown, x, y) == colour ? 1 : 0;
        return count;
    }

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

TEST_F(DrawingPaint, AWindowlessControlUnderAFrameStackedAboveIsNotDrawn)
{
    root = MakeWindow(kWidth, kHeight, kBackground);
    auto* set = MakeFrame<StackedFrameSet>(root, Cy_Rect(0, 0, kWidth, kHeight), nullptr);
    Cy_FrameBase* below = MakeFrame(set->canvas.Get(), Cy_Rect(0, 0, 160, 120), set);
    Cy_FrameBase* other = MakeFrame(set->canvas.Get(), Cy_Rect(10, 10, 150, 110), set);
    MakeForm(below->canvas.Get(), Cy_Rect(0, 0, 160, 120));
    form->SetOwnerFrame(below);
    Cy_AxComponent* ax = Place(*form, "AxTest.Windowless", false, Cy_Rect(20, 20, 140, 100));
    AdjustAlpha(ax);
    const Cy_Rect control(20, 20, 140, 100);

    // Uncovered: the other frame lies below the control's frame.
    set->order = {other, below};
    PaintAll();
    plat::WindowPixels shown = Presented();
    // The control fills its place but a two-pixel margin and a 16 x 16
    // hole in the middle.
    EXPECT_EQ(CountOf(shown, control, kWindowlessColour), 116 * 76 - 16 * 16);
    EXPECT_EQ(PixelIn(shown, 22, 22), kWindowlessColour);
    EXPECT_EQ(PixelIn(shown, 137, 97), kWindowlessColour);
    ExpectScene(shown, "windowless-uncovered");

    // The other frame on top covers it whole: none of its pixels show.
    set->order = {below, other};
    PaintAll();
    shown = Presented();
    EXPECT_EQ(CountOf(shown, Cy_Rect(0, 0, kWidth, kHeight), kWindowlessColour), 0);
    EXPECT_EQ(PixelIn(shown, 22, 22), kBackground);
    ExpectScene(shown, "windowless-covered");
}
