// How an axis measures itself and draws: the bands it leaves in the
// chart's layout record, the box and scroll bar it proposes, its title and
// category label bands, and a chart's three axes drawn beside a board;
// compared with the reference image.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Paint/ChartLayoutRecord.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartAxisStyles.h"
#include "lumplot/Parts/Cy_ChartBoard.h"

#include "../Chart/ChartScene.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Wraps plain text in a variant, so properties are set from the same text form that the chart
// markup uses.
Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// Provides a created chart without a scene or painting, for tests that need measured numbers
// alone.
class ChartAxisMeasure : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
        ASSERT_TRUE(chart);
        ASSERT_EQ(chart->RunOnCreated(), 0);
    }
    void TearDown() override { chart->Destroy(); }
    // Makes an axis, names it, sets its properties and puts it into the chart under that same
    // name. The name therefore has to be a chart property such as "yaxis". The checks are EXPECTs
    // because the function returns a value, so a failed step is reported and the rest still runs.
    Cy_ChartAxis* Axis(const char* name, std::vector<std::pair<const char*, const char*>> properties)
    {
        Cy_ObjectPtrT<Cy_ChartAxis> axis(
            static_cast<Cy_ChartAxis*>(Cy_ChartAxis::GetClassObject()->CreateInstanceObject()));
        EXPECT_TRUE(axis);
        axis->SetName(name);
        // The axis is created with the chart as its parent, before any property is set.
        EXPECT_EQ(axis->RunOnCreate(chart.Get(), nullptr, nullptr, 0), 0);
        EXPECT_EQ(axis->RunOnCreated(), 0);
        for (const auto& [property, value] : properties)
            EXPECT_EQ(axis->SetProperty(Cy_XString(property), Text(value)), 0) << property;
        Cy_Variant part;
        part.SetObject(axis.Get(), 0);
        EXPECT_EQ(chart->SetProperty(Cy_XString(name), part), 0);
        // The local smart pointer ends here, so the plain pointer stays usable through the chart's
        // hold on the axis, and no longer than that.
        return axis.Get();
    }
    // Copies the offsets into a vector, so one EXPECT_EQ compares them all and prints both lists
    // when they differ.
    static std::vector<int> Bands(const int32_t* bands, int count) { return std::vector<int>(bands, bands + count); }

    Cy_ObjectPtrT<Cy_Chart> chart;
};

}  // namespace

TEST_F(ChartAxisMeasure, BandsBoxesAndTheScrollBar)
{
    // Axis band 2, label band 30, title band 15 (no font: its padding only).
    const std::vector<std::pair<const char*, const char*>> sizes = {
        {"axissize", "2"}, {"rulerminorsize", "30"}, {"titlepadding", "0 5 0 10"}};
    // Both vertical axes get the same sizes, so their bands can differ in order alone.
    Cy_ChartAxis* y = Axis("yaxis", sizes);
    Cy_ChartAxis* y2 = Axis("y2axis", sizes);
    Cy_ChartAxis* x = Axis("xaxis", {{"axissize", "3"}, {"rulermajorsize", "4"}, {"titlepadding", "6 0 2 0"}});
    ASSERT_TRUE(y && y2 && x);
    const Cy_Rect available(0, 0, 400, 300);
    PartBox box;
    ASSERT_EQ(y->MeasureAxisBox(&box, available), 1);
    // Title 15, labels 30 and axis 2 make 47, while the height is all that was available. The last
    // band offset below is 48, one pixel beyond the measured width.
    EXPECT_EQ(box.contentWidth, 47);
    EXPECT_EQ(box.contentHeight, 300);
    // Held by reference: the measuring calls write their bands into the chart's record as they go,
    // and the later checks read the new values through it. An axis has to be measured before its
    // bands are read.
    const ChartLayoutRecord& record = chart->GetLayoutRecord();
    EXPECT_EQ(Bands(record.GetYAxisBands(), 5), (std::vector<int>{0, 15, 45, 48, 0}));
    ASSERT_EQ(y2->MeasureAxisBox(&box, available), 1);
    // The y2 axis lies right of the board, so its line comes first: 2, then 2+30, then the title
    // to the end.
    EXPECT_EQ(Bands(record.GetY2AxisBands(), 5), (std::vector<int>{0, 2, 32, 48, 0}));
    ASSERT_EQ(x->MeasureAxisBox(&box, available), 1);
    EXPECT_EQ(box.contentWidth, 400);
    // Without a title font the x axis's title measures nothing, padding
    // and all.
    EXPECT_EQ(box.contentHeight, 3 + 4);
    EXPECT_EQ(Bands(record.GetXAxisBands(), 4), (std::vector<int>{0, 3, 7, 8}));
    EXPECT_EQ(x->MeasureAxisBox(nullptr, available), 0);

    // An axis of no name is never measured.
    Cy_ObjectPtrT<Cy_ChartAxis> none(
        static_cast<Cy_ChartAxis*>(Cy_ChartAxis::GetClassObject()->CreateInstanceObject()));
    // Created in the chart like the others but never given a name, which alone makes the measuring
    // answer 0.
    ASSERT_EQ(none->RunOnCreate(chart.Get(), nullptr, nullptr, 0), 0);
    ASSERT_EQ(none->RunOnCreated(), 0);
    EXPECT_EQ(none->MeasureAxisBox(&box, available), 0);

    // The scroll bar: scrollbarsize, else axissize, else the chart's 15.
    EXPECT_EQ(x->GetAxisScrollBarSize(15), 3);
    // A negative size counts as not set, so the answer still comes from axissize.
    ASSERT_EQ(x->SetProperty(Cy_XString("scrollbarsize"), Text("-1")), 0);
    EXPECT_EQ(x->GetAxisScrollBarSize(15), 3);
    // Zero does not count as a size either, which leaves the 15 passed in. Once scrollbarsize is
    // 9, it wins over both.
    ASSERT_EQ(x->SetProperty(Cy_XString("axissize"), Text("0")), 0);
    EXPECT_EQ(x->GetAxisScrollBarSize(15), 15);
    ASSERT_EQ(x->SetProperty(Cy_XString("scrollbarsize"), Text("9")), 0);
    EXPECT_EQ(x->GetAxisScrollBarSize(15), 9);
}

TEST_F(ChartAxisMeasure, TitlesAndCategoryLabelsMeasureTurned)
{
    const char* font = "12 DejaVu Sans";
    Cy_ChartAxis* y = Axis("yaxis", {{"titlefont", font}});
    ASSERT_NE(y, nullptr);
    // The measuring calls take their fonts, texts and angles from this set. It is resolved again
    // after each property change, before the next measurement.
    AxisStyleSet styles;
    // An empty title still takes a line of its font.
    ASSERT_EQ(ResolveAxisStyles(*y, &styles), 1);
    EXPECT_GT(y->MeasureAxisTitle(styles), 0);
    // 44 snaps to 0 and the title lies along the axis (its height across
    // it), 46 to 90 (its width).
    ASSERT_EQ(y->SetProperty(Cy_XString("titletext"), Text("Quarterly sales")), 0);
    ASSERT_EQ(y->SetProperty(Cy_XString("titlerotate"), Text("44")), 0);
    ASSERT_EQ(ResolveAxisStyles(*y, &styles), 1);
    EXPECT_EQ(y->GetAxisTitleAngle(styles), 0);
    // Across a vertical axis an unturned title takes its text height, a turned one its text width.
    // "Quarterly sales" is much wider than high, so the turned size must be the larger.
    const int32_t upright = y->MeasureAxisTitle(styles);
    ASSERT_EQ(y->SetProperty(Cy_XString("titlerotate"), Text("46")), 0);
    ASSERT_EQ(ResolveAxisStyles(*y, &styles), 1);
    EXPECT_EQ(y->GetAxisTitleAngle(styles), 90);
    const int32_t turned = y->MeasureAxisTitle(styles);
    EXPECT_GT(upright, 0);
    EXPECT_GT(turned, upright);

    // The x axis's label band: rulermajorsize plus the longest category.
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    ASSERT_GE(rows->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 32, 0), 0);
    // The longest text is in the middle row, so looking at just the first or last row would give
    // the wrong band.
    for (const char* text : {"Jan", "February", "Mar"}) {
        const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
        ASSERT_GE(rows->SetColumn(row, 0, Text(text)), 0);
    }
    Cy_Variant bound;
    bound.SetObject(rows.Get(), 0);
    // The rows are bound before the axis is made, and its label "bind:c" then reads column c. Row
    // numbers start at 0, so category 1 is "February".
    ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), bound), 0);
    Cy_ChartAxis* x = Axis("xaxis", {{"labelfont", font}, {"rulermajorsize", "5"}, {"label", "bind:c"}});
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(std::string(x->GetCategoryText(1).GetString()), "February");
    Cy_Rect longest;
    ASSERT_EQ(ResolveAxisStyles(*x, &styles), 1);
    // The expected size is measured with the axis's own resolved font, so the test holds no pixel
    // numbers that depend on the font.
    ASSERT_EQ(cy_chart_measure_text(nullptr, styles.labelfont.Get(), Cy_XString("February"), 0, longest), 1);
    EXPECT_EQ(x->MeasureCategoryLabelHeight(styles), 5 + longest.Height());
    ASSERT_EQ(x->SetProperty(Cy_XString("labelrotate"), Text("90")), 0);
    ASSERT_EQ(ResolveAxisStyles(*x, &styles), 1);
    // Turned by 90 degrees, the text's width runs down the band.
    EXPECT_EQ(x->MeasureCategoryLabelHeight(styles), 5 + longest.Width());
    ASSERT_EQ(x->SetProperty(Cy_XString("labelrotate"), Text("0")), 0);
    ASSERT_EQ(ResolveAxisStyles(*x, &styles), 1);
    // An angle given as 0 is not the same as none given: half the text height is taken off again.
    // The halving is in whole numbers, so a height of 15 would leave 5+15-7, or 13.
    EXPECT_EQ(x->MeasureCategoryLabelHeight(styles), 5 + longest.Height() - longest.Height() / 2);
}

namespace {

// Gives these tests a suite name of their own and adds nothing to the shared scene, which they use
// to build charts from markup, paint them and read pixels back.
class ChartAxisPaint : public chart_scene::ChartScene {};

}  // namespace

TEST_F(ChartAxisPaint, ThreeAxesAroundABoard)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    ASSERT_GE(rows->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 16, 0), 0);
    ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May"};
    // The largest value, 47, with a major unit of 10 leads to the scale of 0 to 50 that the tick
    // check below relies on.
    const int values[] = {3, 47, 20, 35, 10};
    for (int i = 0; i < 5; ++i) {
        const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
        ASSERT_GE(rows->SetColumn(row, 0, Text(months[i])), 0);
        ASSERT_GE(rows->SetColumn(row, 1, Cy_Variant(int32_t(values[i]))), 0);
    }
    // Attributes shared by the three axes. The text starts with a space because it is pasted
    // straight after the closing quote of another attribute.
    const char* axisLook =
        R"( axissize="2" rulermajorsize="5" rulerminorsize="3" rulermajorline="1px solid #404040")"
        R"( rulerminorline="1px solid #a0a0a0" labelfont="9 DejaVu Sans" labelcolor="#1a202c")"
        R"( titlefont="bold 9 DejaVu Sans" titlecolor="#7a1f1f")";
    Build(420, 300,
          std::string(R"(<Chart id="c" left="0" top="0" width="420" height="300" background="#ffffff">)") +
              R"(<Formats><Format id="Default"><ChartBoard id="board" yaxismajorunit="10")"
              R"( yaxismajorline="1px solid #e0e0e0"/>)"
              R"(<ChartAxis id="yaxis" rulermajorunit="10" rulerminorunit="5" titletext="Sales")"
              R"( background="#2060c0" originsize="8" originline="1px solid #c02020")" +
              axisLook + R"(/><ChartAxis id="y2axis" rulermajorunit="25" titletext="Share")" +
              " background=\"#20a040\"" + axisLook + R"(/><ChartAxis id="xaxis" label="bind:c" titletext="Month")" +
              axisLook +
              R"(/><ChartSeriesSet id="seriesset"><ChartSeries id="s" type="bar" data="bind:v"/>)"
              R"(</ChartSeriesSet></Format></Formats></Chart>)");
    Cy_Chart* chart = Chart("c");
    ASSERT_NE(chart, nullptr);
    Cy_Variant bound;
    // The markup names the columns with "bind:"; the rows themselves are attached here, before
    // anything is measured.
    bound.SetObject(rows.Get(), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), bound), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
    Cy_ChartAxis* y = chart->GetYAxis();
    Cy_ChartAxis* y2 = chart->GetY2Axis();
    Cy_ChartAxis* x = chart->GetXAxis();
    ASSERT_TRUE(y && y2 && x && chart->GetBoard());

    // Laid out as the chart will: each axis measured, then placed around a
    // board of 280 x 200 whose value range the axes overhang by 20.
    PartBox yBox, y2Box, xBox;
    const Cy_Rect available(0, 0, 420, 300);
    ASSERT_EQ(y->MeasureAxisBox(&yBox, available), 1);
    ASSERT_EQ(y2->MeasureAxisBox(&y2Box, available), 1);
    ASSERT_EQ(x->MeasureAxisBox(&xBox, available), 1);
    const int yWidth = yBox.contentWidth;
    // The y axis starts at column 10 and takes its measured width, so the board's left edge
    // follows from the font instead of being fixed.
    const int boardLeft = 10 + yWidth;
    const Cy_Rect board(boardLeft, 30, boardLeft + 280, 230);
    // The axis is 240 high beside a board of 200. The extra 20 at each end keeps the value range
    // level with the board.
    y->MovePosition(Cy_Rect(10, board.top - 20, boardLeft, board.bottom + 20));
    y2->MovePosition(Cy_Rect(board.right, board.top - 20, board.right + y2Box.contentWidth, board.bottom + 20));
    x->MovePosition(Cy_Rect(board.left - 20, board.bottom, board.right + 20, board.bottom + xBox.contentHeight));
    chart->GetBoard()->MovePosition(board);
    MoveSeries(*chart, board);
    // Painting comes after all parts are placed, since both the pixel checks and the image depend
    // on their positions.
    PaintAll();

    // The y axis's band is its last three columns, in its background.
    const int* bands = chart->GetLayoutRecord().GetYAxisBands();
    // An axissize of 2 covers three columns, because the last offset lies one pixel beyond the
    // axis.
    EXPECT_EQ(bands[3] - bands[2], 3);
    // Samples the middle one of the three columns, halfway down the board. The mask drops the top
    // byte, so the colour alone is compared.
    EXPECT_EQ(PixelAt(10 + bands[2] + 1, board.top + 100) & 0xFFFFFF, 0x2060C0u);
    // The x axis without a background shows its band grey, under the board.
    EXPECT_EQ(PixelAt(board.left + 50, board.bottom + 1) & 0xFFFFFF, 0x7F7F7Fu);
    // A major tick of the y axis at 20 (scale 0 to 50 over 200 rows).
    EXPECT_EQ(PixelAt(10 + bands[2] - 3, board.top + 120) & 0xFFFFFF, 0x404040u);
    // The pixel checks above point at a single rule each; the image comparison covers titles,
    // labels and everything else.
    CompareWith("Parts", "axes");
}

TEST_F(ChartAxisPaint, CategoryLabelsTurnedAboutTheirTicks)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    ASSERT_GE(rows->AddColumn(Cy_XString("c"), CY_COLTYPE_STRING, 16, 0), 0);
    // Names of different lengths, so turned labels end at different distances from their ticks.
    for (const char* month : {"January", "February", "March", "April"}) {
        const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
        ASSERT_GE(rows->SetColumn(row, 0, Text(month)), 0);
    }
    Build(440, 100,
          std::string(R"(<Chart id="c" left="0" top="0" width="440" height="100" background="#ffffff">)") +
              R"(<Formats><Format id="Default"><ChartAxis id="xaxis" label="bind:c" axissize="2")"
              R"( rulermajorsize="4" rulermajorline="1px solid #404040" labelfont="9 DejaVu Sans")"
              R"( labelcolor="#1a202c" labelrotate="-45"/></Format></Formats></Chart>)" +
              R"(<Chart id="d" left="220" top="0" width="220" height="100" background="#ffffff">)"
              R"(<Formats><Format id="Default"><ChartAxis id="xaxis" label="bind:c" axissize="2")"
              R"( rulermajorsize="4" rulermajorline="2px solid #404040" labelfont="9 DejaVu Sans")"
              R"( labelcolor="#1a202c" labelrotate="90" rulerbasetype="distance"/></Format></Formats></Chart>)");
    // Both charts share the same rows and axis size. They differ in label angle, tick line width
    // and rulerbasetype.
    for (const char* id : {"c", "d"}) {
        Cy_Chart* chart = Chart(id);
        ASSERT_NE(chart, nullptr);
        Cy_Variant bound;
        bound.SetObject(rows.Get(), 0);
        ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), bound), 0);
        ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
        Cy_ChartAxis* x = chart->GetXAxis();
        ASSERT_NE(x, nullptr);
        PartBox box;
        ASSERT_EQ(x->MeasureAxisBox(&box, Cy_Rect(0, 0, 200, 100)), 1);
        // The height comes from the measurement just made, so the band has room for the turned
        // labels. Position is relative to the chart: column 10 is scene column 10 in the first
        // chart and 230 in the second, which starts at 220.
        x->MovePosition(Cy_Rect(10, 4, 210, 4 + box.contentHeight));
    }
    PaintAll();
    // The grey bands: over the category range (columns 20 to 179 of the
    // axis) under points; between categories with a 2-pixel line, one
    // column wider on the left and two on the right.
    const auto grey = [this](int x) { return (PixelAt(x, 5) & 0xFFFFFF) == 0x7F7F7Fu; };
    // The axis is 200 wide with 20 kept free at each end, which leaves columns 20 to 179. Testing
    // the column on either side of each edge pins the band exactly.
    EXPECT_FALSE(grey(10 + 19));
    EXPECT_TRUE(grey(10 + 20));
    EXPECT_TRUE(grey(10 + 179));
    EXPECT_FALSE(grey(10 + 180));
    // The same range in the second chart, widened to columns 19 to 181 by its thicker line.
    EXPECT_FALSE(grey(230 + 18));
    EXPECT_TRUE(grey(230 + 19));
    EXPECT_TRUE(grey(230 + 181));
    EXPECT_FALSE(grey(230 + 182));
    CompareWith("Parts", "turned-labels");
}
