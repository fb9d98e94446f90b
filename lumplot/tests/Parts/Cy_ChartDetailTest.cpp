// The detail overlay's value tip: its box centred on the press point, the
// tip a press on a bar leaves on a real chart (its fill and text colours,
// and the scene), a press on empty plot taking it away, a press at x or y
// 0 showing none.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "tests/Chart/ChartScene.h"

#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

namespace {

struct Box {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    int count = 0;
};

// Where the window shows the colour exactly, as a bounding box.
Box Where(const plat::WindowPixels& shown, uint8_t r, uint8_t g, uint8_t b)
{
    Box box;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const uint8_t* p = &shown.bgra[size_t(y * shown.width + x) * 4];
            if (p[2] != r || p[1] != g || p[0] != b)
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
            ++box.count;
        }
    return box;
}

// A chart at (10, 10), 200 by 150, whose board and detail overlay fill
// its client area, with a bar of row 4 at (40, 30)-(60, 100) of the plot.
class ChartDetailPaint : public chart_scene::ChartScene {
protected:
    void SetUp() override
    {
        chart_scene::ChartScene::SetUp();
        if (IsSkipped())
            return;  // no display for the window back end
        Build(220, 170,
              R"(<Chart id="c" left="10" top="10" width="200" height="150"><Formats>)"
              R"(<Format id="default"><ChartBoard id="board" background="#ffffff"/></Format></Formats></Chart>)");
        chart = Chart("c");
        ASSERT_NE(chart, nullptr);
        (void)chart->RecalcLayout(4);
        PaintAll();
        ASSERT_NE(chart->GetDetail(), nullptr);
        const int32_t bar[4] = {40, 30, 60, 100};
        const Cy_XString text(" 42.00");
        ASSERT_EQ(RegisterHitItem(chart->GetHitState(), MakeBarHitItem(&text, 0, 4, bar)), 1);
    }

    void Click(int x, int y)
    {
        plat::headless::AdvanceClock(1000);
        plat::headless::MouseDown(x, y);
        Pump();
        plat::headless::MouseUp(x, y);
        Pump();
        PaintAll();
    }

    Cy_Chart* chart = nullptr;
};

}  // namespace

TEST(ChartDetailTip, TheBoxIsCentredOnThePressPoint)
{
    const struct {
        int x, y, w, h;
        Cy_Rect box;
    } cases[] = {
        {100, 50, 40, 12, Cy_Rect(80, 44, 120, 56)},
        // Each half truncated toward zero: odd sizes lose a pixel.
        {100, 50, 41, 13, Cy_Rect(80, 44, 120, 56)},
        {3, 2, 10, 8, Cy_Rect(-2, -2, 8, 6)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cy_ChartDetail::TipBox(c.x, c.y, c.w, c.h), c.box) << c.w << "x" << c.h;
}

TEST_F(ChartDetailPaint, APressOnABarShowsItsValue)
{
    Click(10 + 50, 10 + 40);
    const ChartHitState& tip = chart->GetHitState();
    EXPECT_EQ(tip.pressX, 50);
    EXPECT_EQ(tip.pressY, 40);
    EXPECT_STREQ(tip.hitText.GetString(), " 42.00");
    const plat::WindowPixels shown = Presented();
    // The grey box centred on the press point, the text inside it.
    const Box fill = Where(shown, 214, 214, 214);
    ASSERT_GT(fill.count, 0);
    EXPECT_EQ((fill.left + fill.right) / 2, 10 + 50);
    EXPECT_NEAR((fill.top + fill.bottom) / 2, 10 + 40, 1);
    const Box ink = Where(shown, 100, 0, 255);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.left, fill.left);
    EXPECT_LE(ink.right, fill.right);
    EXPECT_GE(ink.top, fill.top);
    EXPECT_LE(ink.bottom, fill.bottom);
    CompareWith("Parts", "detail-tip");

    // A press on empty plot takes the tip away.
    Click(10 + 150, 10 + 120);
    EXPECT_TRUE(chart->GetHitState().hitText.IsEmpty());
    EXPECT_EQ(Where(Presented(), 214, 214, 214).count, 0);
}

TEST_F(ChartDetailPaint, APressOnTheEdgeOfThePlotShowsNoTip)
{
    const int32_t edge[4] = {0, 0, 30, 150};
    const Cy_XString text(" 7.00");
    ASSERT_EQ(RegisterHitItem(chart->GetHitState(), MakeBarHitItem(&text, 0, 1, edge)), 1);
    Click(10 + 0, 10 + 60);
    EXPECT_EQ(chart->GetHitState().pressX, 0);
    EXPECT_STREQ(chart->GetHitState().hitText.GetString(), " 7.00");
    EXPECT_EQ(Where(Presented(), 214, 214, 214).count, 0);
}
