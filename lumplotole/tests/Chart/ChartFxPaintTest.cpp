// What the ChartFX component looks like in the window: in design mode the
// same named frame as the ActiveX component's placeholder, whatever the
// control; at run time the control itself. Each scene is compared with its
// PNG under tests/Chart/scenes (LUM_DISPLAY_SCENE_SAVE=<folder> writes
// what was shown); on the GTK back end the same scenes run on the screen.
#include "tests/Support/ChartScene.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignMode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace chart_test;

namespace {

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kBackground = 0xFFF4F1EA;
// The windowless test controls' back colour, shown with alpha adjusted.
constexpr uint32_t kControlColour = 0xFFE05020;

bool IsDark(uint32_t pixel)
{
    return (pixel & 0xFF) < 0x80 && ((pixel >> 8) & 0xFF) < 0x80 && ((pixel >> 16) & 0xFF) < 0x80;
}

class ChartFxPaint : public ChartScene {
protected:
    void TearDown() override
    {
        Cy_DesignMode::Clear();
        ChartScene::TearDown();
    }
};

}  // namespace

// A chart and an ActiveX component of the same size and name, side by
// side: their frames match pixel for pixel, with the name centred.
TEST_F(ChartFxPaint, TheDesignFrameIsTheActiveXPlaceholder)
{
    Cy_DesignMode::Set(1);
    Build(R"(<ChartFX id="chart" left="10" top="20" width="120" height="60"/>)"
          R"(<ActiveX id="ax" left="150" top="20" width="120" height="60" progid="AxTest.Windowless"/>)",
          "", 280, 100);
    Cy_ChartFX* chart = Chart("chart");
    Cy_AxComponent* ax = ActiveX("ax");
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(ax, nullptr);
    // The control is there, but the frame is drawn in its place.
    ASSERT_NE(ChartControlOf(chart), nullptr);
    chart->SetName("sales1");
    ax->SetName("sales1");
    PaintAll();
    const plat::WindowPixels shown = Presented();

    // The outline's right and bottom edges are the last column and row.
    EXPECT_EQ(PixelIn(shown, 10, 20), kBlack);
    EXPECT_EQ(PixelIn(shown, 129, 50), kBlack);
    EXPECT_EQ(PixelIn(shown, 70, 79), kBlack);
    EXPECT_EQ(PixelIn(shown, 130, 50), kBackground);
    EXPECT_EQ(PixelIn(shown, 70, 80), kBackground);
    EXPECT_NE(PixelIn(shown, 11, 21), kBlack);
    int dark = 0, left = 1000, right = -1, differing = 0;
    for (int y = 20; y < 80; ++y)
        for (int x = 10; x < 130; ++x) {
            const uint32_t pixel = PixelIn(shown, x, y);
            differing += pixel != PixelIn(shown, x + 140, y) ? 1 : 0;
            EXPECT_NE(pixel, kControlColour) << x << "," << y;
            if (x > 10 && x < 129 && y > 20 && y < 79 && IsDark(pixel)) {
                ++dark;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(dark, 20);
    EXPECT_LE(std::abs((left - 10) - (129 - right)), 2) << left << " " << right;
    ExpectScene(shown, "chart-placeholder");
}

// At run time the chart's control draws into the form (alpha adjusted, as
// the test control draws with alpha 0), and no frame is drawn.
TEST_F(ChartFxPaint, AtRunTimeTheControlDraws)
{
    Build(R"(<ChartFX id="chart" left="10" top="20" width="120" height="60" adjustalpha="true"/>)", "", 280, 100);
    Cy_ChartFX* chart = Chart("chart");
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(ChartControlOf(chart), nullptr);
    chart->m_bChartPainted = 0;
    PaintAll();
    EXPECT_EQ(chart->m_bChartPainted, 1);
    EXPECT_EQ(chart->m_bPaintedSinceBegin, 0);
    const plat::WindowPixels shown = Presented();
    EXPECT_EQ(PixelIn(shown, 30, 30), kControlColour);
    EXPECT_EQ(PixelIn(shown, 120, 70), kControlColour);
    EXPECT_NE(PixelIn(shown, 10, 20), kBlack);
    ExpectScene(shown, "chart-runtime");
    // Without a painter nothing is drawn.
    EXPECT_EQ(chart->OnDrawClient(nullptr), -1);
}
