// The drawing debug overlay: its palettes, the marks read back pixel by
// pixel on a small canvas, the traces as the texts they print, and a real
// chart drawn with its flags on and off.
#include "lumplot/Paint/ChartLayoutRecord.h"
#include "lumplot/Paint/Cy_ChartDebug.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "tests/Chart/ChartScene.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> Texts(const std::vector<Cy_XString>& lines)
{
    std::vector<std::string> out;
    for (const Cy_XString& line : lines)
        out.emplace_back(line.GetString());
    return out;
}

uint32_t Rgb(const Cy_Colorref& c)
{
    return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
}

// Whether the pixel is ink of the colour over white, at any coverage: off
// white, and each channel lower than another exactly where the colour's is.
bool Toward(uint32_t pixel, uint32_t rgb)
{
    if (pixel == 0xFFFFFF)
        return false;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            const int pa = pixel >> (8 * a) & 0xFF, pb = pixel >> (8 * b) & 0xFF;
            const int ca = rgb >> (8 * a) & 0xFF, cb = rgb >> (8 * b) & 0xFF;
            if ((ca < cb) != (pa < pb))
                return false;
        }
    return true;
}

// A white canvas the marks are drawn on, read back as 0xRRGGBB.
class DebugCanvas : public ::testing::Test {
protected:
    static constexpr int W = 50, H = 32;
    void SetUp() override
    {
        painter = new Cy_Painter();
        ASSERT_TRUE(painter);
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(W, H), 1);
        const Cy_Rect all(0, 0, W, H);
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
    }
    uint32_t At(int x, int y) const { return painter->GetWindowImageBitmap().GetPixels()[y * W + x] & 0xFFFFFF; }
    // The pixels that are no longer white, as "x,y" texts in row order.
    std::vector<std::string> Inked() const
    {
        std::vector<std::string> out;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (At(x, y) != 0xFFFFFF)
                    out.push_back(std::to_string(x) + "," + std::to_string(y));
        return out;
    }
    Cy_ObjectPtrT<Cy_Painter> painter;
};

Cy_ObjectPtrT<Cy_Padding> Padding(const char* text)
{
    Cy_ObjectPtrT<Cy_Padding> padding = new Cy_Padding();
    if (padding->Load(Cy_XString(text), Cy_XString(" ")) != 0)
        ADD_FAILURE() << "cannot load " << text;
    return padding;
}

}  // namespace

TEST(ChartDebugPalette, PensBrushesAndFontsByNumber)
{
    const struct {
        int32_t number;
        uint32_t pen, brush;
    } cases[] = {
        {0, 0x000000, 0x7F7F7F},  {1, 0xFF0000, 0x000000},  {2, 0x00FF00, 0xFF0000}, {3, 0x0000FF, 0x00FF00},
        {4, 0xFFFFFF, 0x0000FF},  {5, 0x4B0082, 0xFFFFFF},  {6, 0x800000, 0x4B0082}, {7, 0x800000, 0x800000},
        {8, 0x00FF00, 0x800000},  {9, 0xFF00FF, 0x00FF00},  {10, 0x00FFFF, 0xFF00FF}, {11, 0x7F7F7F, 0x00FFFF},
        {12, 0x7F7F7F, 0x7F7F7F}, {-1, 0x7F7F7F, 0x7F7F7F},
    };
    for (const auto& c : cases) {
        const Cy_Pen pen = cy_chart_debug_pen(c.number);
        EXPECT_EQ(Rgb(pen.GetColor()), c.pen) << c.number;
        EXPECT_EQ(pen.GetColor().a, 255);
        EXPECT_EQ(pen.GetWidth(), 1);
        EXPECT_EQ(pen.GetAntiAliasing(), 0);
        const Cy_Brush brush = cy_chart_debug_brush(c.number);
        EXPECT_EQ(Rgb(brush.GetColor()), c.brush) << c.number;
        EXPECT_EQ(brush.GetStyle(), 3);
        EXPECT_EQ(brush.GetAntiAliasing(), 0);
    }
    EXPECT_STREQ(cy_chart_debug_font(0), "Lucida console, 10");
    EXPECT_STREQ(cy_chart_debug_font(1), "Verdana, 6");
    EXPECT_STREQ(cy_chart_debug_font(5), "바탕,24");
    EXPECT_STREQ(cy_chart_debug_font(6), "Lucida console, 10");
    EXPECT_STREQ(cy_chart_debug_font(-3), "Lucida console, 10");
}

TEST_F(DebugCanvas, NothingWithoutTheFlagOrAPainter)
{
    const Cy_ObjectPtrT<Cy_Padding> padding = Padding("3 3 3 3");
    const Cy_Rect r(2, 2, 20, 20);
    EXPECT_EQ(cy_chart_debug_cross(0, painter.Get(), r, 3), 1);
    EXPECT_EQ(cy_chart_debug_marker(0, painter.Get(), Cy_Point(10, 10), 1, 3), 1);
    EXPECT_EQ(cy_chart_debug_padding(0, painter.Get(), r, padding.Get(), 3), 1);
    EXPECT_EQ(cy_chart_debug_label(0, painter.Get(), Cy_Point(0, 0), Cy_XString("x"), 0), 1);
    EXPECT_EQ(cy_chart_debug_grid(0, painter.Get(), W, H), 1);
    EXPECT_EQ(cy_chart_debug_lines(0, painter.Get(), Cy_Point(0, 0), {Cy_XString("x")}), 1);
    EXPECT_TRUE(Inked().empty());
    EXPECT_EQ(cy_chart_debug_cross(1, nullptr, r, 3), 0);
    EXPECT_EQ(cy_chart_debug_marker(1, nullptr, Cy_Point(10, 10), 1, 3), 0);
    EXPECT_EQ(cy_chart_debug_padding(1, nullptr, r, padding.Get(), 3), 0);
    EXPECT_EQ(cy_chart_debug_label(1, nullptr, Cy_Point(0, 0), Cy_XString("x"), 0), 0);
    EXPECT_EQ(cy_chart_debug_grid(1, nullptr, W, H), 0);
    // No padding value: no dimension lines, and no fault.
    EXPECT_EQ(cy_chart_debug_padding(1, painter.Get(), r, nullptr, 3), 1);
    EXPECT_TRUE(Inked().empty());
}

TEST_F(DebugCanvas, ACrossIsItsDiagonalsWithItsCornersInAnotherColour)
{
    // The painter smooths a one-pixel line over the pixels it crosses, so
    // the marks are read as the colour they lean to.
    ASSERT_EQ(cy_chart_debug_cross(1, painter.Get(), Cy_Rect(2, 2, 12, 12), 3), 1);
    EXPECT_TRUE(Toward(At(7, 7), 0x0000FF));
    EXPECT_TRUE(Toward(At(4, 4), 0x0000FF));
    EXPECT_TRUE(Toward(At(4, 10), 0x0000FF));
    // The corner points in red, reaching outside the diagonals; no outline
    // between them.
    for (const auto& [x, y] : {std::pair{1, 1}, {12, 1}, {1, 12}})
        EXPECT_TRUE(Toward(At(x, y), 0xFF0000)) << x << "," << y;
    // Over the end of a diagonal the red leads the blue.
    EXPECT_GT(At(12, 12) >> 16, At(12, 12) & 0xFF);
    EXPECT_EQ(At(7, 2), 0xFFFFFFu);
    EXPECT_EQ(At(2, 7), 0xFFFFFFu);
    // A red cross takes the colour 75, 0, 130 for its corners.
    ASSERT_EQ(cy_chart_debug_cross(1, painter.Get(), Cy_Rect(20, 2, 30, 12), 1), 1);
    EXPECT_TRUE(Toward(At(25, 7), 0xFF0000));
    const uint32_t corner = At(19, 1);
    const uint32_t r = corner >> 16, g = corner >> 8 & 0xFF, b = corner & 0xFF;
    EXPECT_TRUE(b > r && r > g) << std::hex << corner;
}

TEST_F(DebugCanvas, PaddingDimensionLinesAndTheirTicks)
{
    // 0 on every side: nothing.
    ASSERT_EQ(cy_chart_debug_padding(1, painter.Get(), Cy_Rect(0, 0, 40, 30), Padding("0 0 0 0").Get(), 2), 1);
    EXPECT_TRUE(Inked().empty());
    // 1 on top: a line of one pixel at the middle column (20) with both its
    // ticks on the same row.
    ASSERT_EQ(cy_chart_debug_padding(1, painter.Get(), Cy_Rect(0, 0, 40, 30), Padding("1 0 0 0").Get(), 2), 1);
    EXPECT_EQ(Inked(), (std::vector<std::string>{"18,0", "19,0", "20,0", "21,0", "22,0"}));
    EXPECT_EQ(At(20, 0), 0x00FF00u);
}

TEST_F(DebugCanvas, PaddingOnEverySide)
{
    // Top 4, right 3, bottom 2, left 5 over (0, 0, 40, 30): hw 20, hh 15.
    ASSERT_EQ(cy_chart_debug_padding(1, painter.Get(), Cy_Rect(0, 0, 40, 30), Padding("4 3 2 5").Get(), 1), 1);
    for (int y = 0; y <= 3; ++y)
        EXPECT_EQ(At(20, y), 0xFF0000u) << y;
    EXPECT_EQ(At(20, 4), 0xFFFFFFu);
    EXPECT_EQ(At(18, 3), 0xFF0000u);
    EXPECT_EQ(At(22, 0), 0xFF0000u);
    EXPECT_EQ(At(20, 28), 0xFF0000u);
    EXPECT_EQ(At(20, 29), 0xFF0000u);
    EXPECT_EQ(At(20, 27), 0xFFFFFFu);
    for (int x = 0; x <= 4; ++x)
        EXPECT_EQ(At(x, 15), 0xFF0000u) << x;
    EXPECT_EQ(At(5, 15), 0xFFFFFFu);
    EXPECT_EQ(At(4, 13), 0xFF0000u);
    EXPECT_EQ(At(0, 17), 0xFF0000u);
    EXPECT_EQ(At(37, 15), 0xFF0000u);
    EXPECT_EQ(At(39, 15), 0xFF0000u);
    EXPECT_EQ(At(36, 15), 0xFFFFFFu);
    EXPECT_EQ(At(37, 13), 0xFF0000u);
}

TEST_F(DebugCanvas, MarkersByType)
{
    ASSERT_EQ(cy_chart_debug_marker(1, painter.Get(), Cy_Point(10, 10), 0, 1), 1);
    // A point at a pixel corner: the four pixels around it.
    EXPECT_EQ(Inked(), (std::vector<std::string>{"9,9", "10,9", "9,10", "10,10"}));
    // The square's outline, 11 pixels a side, hollow.
    ASSERT_EQ(cy_chart_debug_marker(1, painter.Get(), Cy_Point(30, 15), 1, 3), 1);
    for (int i = -5; i <= 5; ++i) {
        EXPECT_EQ(At(30 + i, 10), 0x0000FFu) << i;
        EXPECT_EQ(At(30 + i, 20), 0x0000FFu) << i;
        EXPECT_EQ(At(25, 15 + i), 0x0000FFu) << i;
        EXPECT_EQ(At(35, 15 + i), 0x0000FFu) << i;
    }
    EXPECT_EQ(At(30, 15), 0xFFFFFFu);
    const size_t before = Inked().size();
    // Any other type draws nothing.
    ASSERT_EQ(cy_chart_debug_marker(1, painter.Get(), Cy_Point(10, 25), 4, 1), 1);
    ASSERT_EQ(cy_chart_debug_marker(1, painter.Get(), Cy_Point(10, 25), -1, 1), 1);
    EXPECT_EQ(Inked().size(), before);
    // The wide cross covers its centre and reaches further than the small.
    ASSERT_EQ(cy_chart_debug_marker(1, painter.Get(), Cy_Point(12, 20), 3, 6), 1);
    EXPECT_TRUE(Toward(At(12, 20), 0x800000));
    EXPECT_TRUE(Toward(At(14, 20), 0x800000));
    EXPECT_TRUE(Toward(At(4, 28), 0x800000));
}

TEST_F(DebugCanvas, TheGridOfA45By30Client)
{
    ASSERT_EQ(cy_chart_debug_grid(1, painter.Get(), 45, 30), 1);
    for (int x : {0, 20, 40})
        EXPECT_EQ(At(x, 7), 0x7F7F7Fu) << x;
    for (int y : {0, 20})
        EXPECT_EQ(At(7, y), 0x7F7F7Fu) << y;
    EXPECT_EQ(At(7, 7), 0xFFFFFFu);
    EXPECT_EQ(At(45, 7), 0xFFFFFFu);
    EXPECT_EQ(At(7, 31), 0xFFFFFFu);
}

TEST(ChartDebugTrace, TheLayoutTraceWithAndWithoutItsParts)
{
    ChartLayoutRecord record;
    record.SetTitle(1, Cy_Rect(150, 0, 250, 20));
    record.SetTitleBandsHorizontal(14, 6);
    record.SetLegend(1, Cy_Rect(320, 20, 400, 70));
    record.SetLegendStrip(2, 10, 16, 3, 4);
    record.SetXAxisRect(0, Cy_Rect(20, 270, 340, 300));
    record.SetYAxisRect(0, Cy_Rect(0, 0, 40, 290));
    record.SetXAxisMetrics(5, 12, 9);
    record.SetBoard(1, Cy_Rect(40, 20, 320, 270));
    const std::vector<std::string> all = {
        "(1)TITLE   [ 150][   0][ 250][  20]", ">>>>[ 14]+[  6]",
        "(2)LEGEND  [ 320][  20][ 400][  70]", ">>>>[  2]+[ 10]+[ 48]+[  4]",
        "(3)X_AXIS  [  20][ 270][ 340][ 300]", ">>>>[  5]+[ 12]+[  9]",
        "(4)Y_AXIS  [   0][   0][  40][ 290]", ">>>>[  9]+[ 12]+[  5]",
        "(5)Y2_AXIS [   0][   0][   0][   0]", ">>>>[  5]+[ 12]+[  9]",
        "(6)BOARD   [  40][  20][ 320][ 270]",
    };
    EXPECT_EQ(Texts(cy_chart_debug_layout_trace(record, {true, true, true, true, true})), all);
    const std::vector<std::string> bare = {all[0], all[2], all[4], all[6], all[8], all[10]};
    EXPECT_EQ(Texts(cy_chart_debug_layout_trace(record, {})), bare);
}

TEST(ChartDebugTrace, TheScrollAndSeriesTraces)
{
    const int32_t range[6] = {3, 8, 6, 0, 8, 8};
    EXPECT_EQ(Texts(cy_chart_debug_scroll_trace(range)),
              (std::vector<std::string>{"About Scrollbar-----", "(1)viewmin[3]", "(2)viewmax[8]", "(3)viewcount[6]",
                                        "(4)scrollmin[0]", "(5)scrollmax[8]", "(6)scrollpos[8]"}));
    EXPECT_EQ(Texts(cy_chart_debug_series_trace({{0, 1}, {2, 0}, {3, 2}, {4, 77}})),
              (std::vector<std::string>{"AboutSeriesSet-----", "index=[0] [bar]", "index=[2] [line]",
                                        "index=[3] [pie]", "index=[4] []"}));
    EXPECT_EQ(Texts(cy_chart_debug_series_trace({})), (std::vector<std::string>{"AboutSeriesSet-----"}));
}

namespace {

// Two charts side by side: bars, a title, a legend and a y axis with the
// flags of the chart and of those parts on, a pie with its series' flag on.
class ChartDebugPaint : public chart_scene::ChartScene {
protected:
    void SetUp() override
    {
        chart_scene::ChartScene::SetUp();
        if (IsSkipped())
            return;
        const char* look = R"( labelfont="9 DejaVu Sans" labelcolor="#1a202c" rulermajorline="1px solid #404040")"
                           R"( rulermajorsize="4")";
        const std::string bars =
            std::string(R"(<Chart id="bars" left="0" top="0" width="300" height="220" background="#ffffff")"
                        R"( font="10 DejaVu Sans" gdidebug="true"><Formats><Format id="Default">)"
                        R"(<ChartTitle id="title" text="Sales" font="bold 12 DejaVu Sans" color="#1a3a5c")"
                        R"( padding="2 6 2 6" gdidebug="true"/><ChartLegend id="legend" border="1px solid #8896a4")"
                        R"( padding="3" itemfont="9 DejaVu Sans" itemcolor="#333333" gdidebug="true"/>)"
                        R"(<ChartAxis id="yaxis" rulermajorunit="5" rulermin="0" rulermax="10" gdidebug="true")") +
            look + R"(/><ChartAxis id="xaxis")" + look +
            R"(/><ChartSeriesSet id="seriesset">)"
            R"(<ChartSeries id="b" type="bar" label="B" data="bind:v" fillbrush="#4a90d9"/>)"
            R"(<ChartSeries id="l" type="line" label="L" data="bind:v"/></ChartSeriesSet></Format></Formats></Chart>)";
        const std::string pie =
            R"(<Chart id="pie" left="310" top="0" width="220" height="220" background="#ffffff")"
            R"( font="10 DejaVu Sans"><Formats><Format id="Default"><ChartSeriesSet id="seriesset">)"
            R"(<ChartSeries id="p" type="pie" data="bind:v" gdidebug="true" fillbrush="#e0a030")"
            R"( datatextfont="9 DejaVu Sans"/></ChartSeriesSet></Format></Formats></Chart>)";
        Build(540, 220, bars + pie);
        ASSERT_NE(Chart("bars"), nullptr);
        ASSERT_NE(Chart("pie"), nullptr);
        rows = new Cy_NormalDataset;
        ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_FLOAT, 8, 0), 0);
        for (double value : {3.0, 1.0, 2.0})
            ASSERT_GE(rows->SetColumn(rows->AppendRow(CY_ROWTYPE_NORMAL), 0, Cy_Variant(value)), 0);
        for (const char* id : {"bars", "pie"}) {
            Cy_Variant given;
            given.SetObject(rows.Get(), 0);
            ASSERT_EQ(Chart(id)->SetProperty(Cy_XString("binddataset"), given), 0);
            (void)Chart(id)->RecalcLayout(4);
        }
        PaintAll();
    }
    // How many pixels in the rectangle lean to the colour.
    int Leaning(const Cy_Rect& r, uint32_t rgb)
    {
        // Read once: on a screen every read is a whole capture.
        const plat::WindowPixels shown = Presented();
        int count = 0;
        for (int y = std::max(0, r.top); y < std::min(shown.height, r.bottom); ++y)
            for (int x = std::max(0, r.left); x < std::min(shown.width, r.right); ++x) {
                const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
                count += Toward(uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0], rgb);
            }
        return count;
    }
    // How many pixels inside the chart show the colour exactly.
    int Count(int left, int width, uint32_t rgb)
    {
        const plat::WindowPixels shown = Presented();
        int count = 0;
        for (int y = 0; y < shown.height; ++y)
            for (int x = left; x < left + width; ++x) {
                const uint8_t* p = &shown.bgra[(size_t(y) * shown.width + x) * 4];
                const uint32_t shown_rgb = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
                count += shown_rgb == rgb;
            }
        return count;
    }
    Cy_ObjectPtrT<Cy_NormalDataset> rows;
};

}  // namespace

TEST_F(ChartDebugPaint, TheFlagsDrawTheOverlayAndMoveNothing)
{
    Cy_Chart& bars = *Chart("bars");
    const ChartLayoutRecord before = bars.GetLayoutRecord();
    EXPECT_GT(Count(0, 300, 0xFF0064), 0);  // the traces
    // The grid shows where no part paints: lines at x 180 and y 60.
    EXPECT_EQ(PixelAt(180, 70) & 0xFFFFFF, 0x7F7F7Fu);
    EXPECT_EQ(PixelAt(190, 60) & 0xFFFFFF, 0x7F7F7Fu);
    const plat::WindowPixels withMarkers = Presented();
    // The title's band crossed in red, the y axis's labels in blue.
    const Cy_Rect title = before.GetTitle().rect, yAxis = before.GetYAxisRect();
    EXPECT_GT(Leaning(title, 0xFF0000), 20);
    EXPECT_GT(Leaning(yAxis, 0x0000FF), 20);
    CompareWith("Paint", "debug");

    ASSERT_EQ(bars.SetProperty(Cy_XString("gdidebug"), Cy_Variant(false)), 0);
    ASSERT_EQ(bars.GetTitle()->SetProperty(Cy_XString("gdidebug"), Cy_Variant(false)), 0);
    ASSERT_EQ(bars.GetLegend()->SetProperty(Cy_XString("gdidebug"), Cy_Variant(false)), 0);
    ASSERT_EQ(bars.GetYAxis()->SetProperty(Cy_XString("gdidebug"), Cy_Variant(false)), 0);
    Cy_ChartSeries* pie = Chart("pie")->GetSeriesSet()->GetSeries(0);
    ASSERT_EQ(pie->SetProperty(Cy_XString("gdidebug"), Cy_Variant(false)), 0);
    PaintAll();
    EXPECT_EQ(Count(0, 300, 0xFF0064), 0);
    EXPECT_EQ(Leaning(title, 0xFF0000), 0);
    EXPECT_EQ(Leaning(yAxis, 0x0000FF), 0);
    EXPECT_EQ(PixelAt(180, 70) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(PixelAt(190, 60) & 0xFFFFFF, 0xFFFFFFu);
    // The pie's three small crosses, 7 pixels across, are all that went.
    const plat::WindowPixels plain = Presented();
    int changed = 0;
    for (int y = 0; y < plain.height; ++y)
        for (int x = 310; x < 530; ++x) {
            const size_t at = (size_t(y) * plain.width + x) * 4;
            changed += std::memcmp(&plain.bgra[at], &withMarkers.bgra[at], 3) != 0;
        }
    EXPECT_GE(changed, 3 * 7);
    EXPECT_LE(changed, 3 * 7 * 7);
    const ChartLayoutRecord& after = bars.GetLayoutRecord();
    EXPECT_EQ(after.GetBoard().rect, before.GetBoard().rect);
    EXPECT_EQ(after.GetLegend().rect, before.GetLegend().rect);
    EXPECT_EQ(after.GetTitle().rect, before.GetTitle().rect);
    EXPECT_EQ(after.GetYAxisRect(), before.GetYAxisRect());
}
