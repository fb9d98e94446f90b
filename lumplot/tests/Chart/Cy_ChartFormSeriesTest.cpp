// A chart exactly as a form definition gives it: a dataset among the form's
// objects, a Chart element bound to it by name with a title, a legend, an x
// axis labelled from a column and a bar and a line series. Nothing is
// placed or created by hand: the series get their canvases from the chart,
// are created with it and draw over the board.
#include "lumplot/Chart/Cy_Chart.h"

#include "ChartScene.h"
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

class ChartFormSeriesPaint : public chart_scene::ChartScene {
protected:
    // Five quarters of sales and cost; the chart 360 x 240.
    Cy_Chart* BuildQuarters(const std::string& seriesExtra = "")
    {
        const std::string objects =
            R"(<Dataset id="dsSales"><ColumnInfo><Column id="quarter" type="STRING" size="8"/>)"
            R"(<Column id="sales" type="INT" size="4"/><Column id="cost" type="INT" size="4"/></ColumnInfo>)"
            R"(<Rows><Row><Col id="quarter">Q1</Col><Col id="sales">20</Col><Col id="cost">12</Col></Row>)"
            R"(<Row><Col id="quarter">Q2</Col><Col id="sales">35</Col><Col id="cost">18</Col></Row>)"
            R"(<Row><Col id="quarter">Q3</Col><Col id="sales">28</Col><Col id="cost">25</Col></Row>)"
            R"(<Row><Col id="quarter">Q4</Col><Col id="sales">44</Col><Col id="cost">21</Col></Row>)"
            R"(<Row><Col id="quarter">Q5</Col><Col id="sales">39</Col><Col id="cost">30</Col></Row>)"
            R"(</Rows></Dataset>)";
        const char* look = R"( labelfont="9 DejaVu Sans" labelcolor="#1a202c" rulermajorline="1px solid #404040")"
                           R"( rulermajorsize="4")";
        Build(360, 240,
              std::string(R"(<Chart id="c" left="0" top="0" width="360" height="240" background="#ffffff")"
                          R"( font="10 DejaVu Sans" binddataset="dsSales" scrollvisible="none")"
                          R"( scrollmax="5" viewcount="5"><Formats><Format id="default">)"
                          R"(<ChartTitle id="title" text="Quarterly sales" font="bold 12 DejaVu Sans")"
                          R"( color="#1a3a5c"/>)"
                          R"(<ChartLegend id="legend" background="#ffffff" border="1px solid #8896a4")"
                          R"( padding="3" itemfont="9 DejaVu Sans" itemcolor="#333333"/>)"
                          R"(<ChartBoard id="board" background="#fbfbf8" yaxismajorunit="10")"
                          R"( yaxismajorline="1px solid #e0e0e0"/>)"
                          R"(<ChartAxis id="yaxis" rulermajorunit="10")") +
                  look + R"(/><ChartAxis id="xaxis" label="bind:quarter")" + look +
                  R"(/><ChartSeriesSet id="seriesset">)"
                  R"(<ChartSeries id="sales" label="Sales" type="bar" data="bind:sales")"
                  R"( strokepen="1px solid #1f4e79" fillbrush="#4a90d9")" +
                  seriesExtra +
                  R"(/><ChartSeries id="cost" label="Cost" type="line" data="bind:cost")"
                  R"( strokepen="2px solid #d04020" pointshape="circle" pointsize="7" pointfillbrush="#ffffff")"
                  R"( pointstrokepen="1px solid #d04020"/>)"
                  R"(</ChartSeriesSet></Format></Formats></Chart>)",
              objects);
        return Chart("c");
    }
};

}  // namespace

TEST_F(ChartFormSeriesPaint, SeriesOfTheDefinitionDrawOverTheBoard)
{
    Cy_Chart* chart = BuildQuarters();
    ASSERT_NE(chart, nullptr);
    Cy_ChartSeriesSet* set = chart->GetSeriesSet();
    ASSERT_TRUE(set && set->GetSeriesCount() == 2);
    ASSERT_NE(chart->GetBoard(), nullptr);
    const Cy_Rect board = chart->GetBoard()->GetRect();
    for (int i = 0; i < 2; ++i) {
        Cy_ChartSeries* series = set->GetSeries(i);
        ASSERT_NE(series, nullptr);
        // Its own canvas, laid over the board; created, numbered in its
        // set and given the chart's dataset.
        EXPECT_NE(series->canvas.Get(), nullptr) << i;
        EXPECT_EQ(series->IsInit(), 0) << i;
        EXPECT_EQ(series->GetSeriesIndex(), i);
        EXPECT_NE(series->GetSeriesDataset(), nullptr) << i;
        EXPECT_EQ(series->GetRect().left, board.left) << i;
        EXPECT_EQ(series->GetRect().bottom, board.bottom) << i;
        EXPECT_EQ(series->GetRect().Width(), board.Width()) << i;
    }
    // The fourth quarter's bar (the tallest) shows its fill in the middle of
    // its category, above the board's bottom.
    const int category = board.Width() / 5;
    EXPECT_EQ(PixelAt(board.left + category * 3 + category / 2, board.bottom - 10), 0xFF4A90D9u)
        << board.left << "," << board.top << "," << board.right << "," << board.bottom;
    CompareWith("Chart", "form-series");
}

TEST_F(ChartFormSeriesPaint, AFormatChosenLaterBringsDrawingSeries)
{
    Cy_Chart* chart = BuildQuarters();
    ASSERT_NE(chart, nullptr);
    // The same series in a second format, selected after creation: they
    // too get canvases and the created state, and draw.
    Cy_Variant formats;
    ASSERT_EQ(chart->GetProperty(Cy_XString("formats"), formats), 0);
    std::string text = formats.ToString().GetString();
    const size_t at = text.find("id=\"default\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 12, "id=\"second\"");
    ASSERT_EQ(chart->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(text.c_str()))), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString("second"))), 0);
    Cy_ChartSeriesSet* set = chart->GetSeriesSet();
    ASSERT_TRUE(set && set->GetSeriesCount() == 2);
    for (int i = 0; i < 2; ++i) {
        Cy_ChartSeries* series = set->GetSeries(i);
        ASSERT_NE(series, nullptr);
        EXPECT_NE(series->canvas.Get(), nullptr) << i;
        EXPECT_EQ(series->IsInit(), 0) << i;
    }
    PaintAll();
    const Cy_Rect board = chart->GetBoard()->GetRect();
    const int category = board.Width() / 5;
    EXPECT_EQ(PixelAt(board.left + category * 3 + category / 2, board.bottom - 10), 0xFF4A90D9u);
}

TEST_F(ChartFormSeriesPaint, LegendMarkersOutlineTwoWideOrThinDarkRed)
{
    // The bar series' marker is a rectangle whose left side lies on the
    // legend's content edge (border 1, padding 3); a missing brush fills it
    // red. A visible pen outlines it 2 wide, across the edge; a transparent
    // pen becomes a 1-pixel dark red (128, 0, 0) outline without
    // antialiasing, which covers the edge's own pixels.
    struct Case {
        const char* pen;
        uint32_t outside2, outside1, inside1, inside2;
    };
    for (const Case& c : {Case{"", 0xFFFFFFFFu, 0xFF0000FFu, 0xFF0000FFu, 0xFFFF0000u},
                          Case{R"( pointstrokepen="1px solid transparent")", 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF800000u,
                               0xFFFF0000u}}) {
        SCOPED_TRACE(c.pen);
        Cy_Chart* chart = BuildQuarters(c.pen);
        ASSERT_TRUE(chart && chart->GetLegend());
        const Cy_Rect legend = chart->GetLegend()->GetRect();
        const int edge = legend.left + 4;
        const int32_t m = chart->GetLayoutRecord().GetLegendMarkerSize();
        const int middle = legend.top + 4 + m / 2;
        EXPECT_EQ(PixelAt(edge - 2, middle), c.outside2);
        EXPECT_EQ(PixelAt(edge - 1, middle), c.outside1);
        EXPECT_EQ(PixelAt(edge, middle), c.inside1);
        EXPECT_EQ(PixelAt(edge + 1, middle), c.inside2);
        EXPECT_EQ(PixelAt(edge + m / 2, middle), 0xFFFF0000u);
        TearDown();
        SetUp();
    }
}

// A format chosen once the chart shows: its title, legend and board are
// created and draw, the parts of the format before leave with their
// canvases, and the markers and value tip of the old series go with them.
TEST_F(ChartFormSeriesPaint, AFormatChosenLaterReplacesEveryPartOnScreen)
{
    Cy_Chart* chart = BuildQuarters();
    ASSERT_NE(chart, nullptr);
    Cy_Canvas* inside = chart->canvas ? chart->canvas->ContainerCanvas() : nullptr;
    ASSERT_NE(inside, nullptr);
    const int canvases = inside->GetChildCount();
    const Cy_XString tip(" 44.00");
    const Cy_Rect marker = chart->GetBoard()->GetRect();
    ASSERT_EQ(RegisterHitItem(chart->GetHitState(), MakePointShapeHitItem(&tip, 7, 3, &marker)), 1);
    chart->GetHitState().hitText = tip;

    Cy_Variant formats;
    ASSERT_EQ(chart->GetProperty(Cy_XString("formats"), formats), 0);
    std::string text = formats.ToString().GetString();
    const size_t at = text.find("id=\"default\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 12, "id=\"second\"");
    ASSERT_EQ(chart->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(text.c_str()))), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("formatid"), Cy_Variant(Cy_XString("second"))), 0);
    PaintAll();

    for (Cy_Component* part : std::initializer_list<Cy_Component*>{chart->GetTitle(), chart->GetLegend(),
                                                                  chart->GetBoard(), chart->GetXAxis()}) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->IsInit(), 0) << part->GetName();
    }
    EXPECT_EQ(inside->GetChildCount(), canvases);
    ASSERT_TRUE(chart->GetHitState().table);
    EXPECT_FALSE(chart->GetHitState().table->Find(Cy_XString("@pointshape_0007_0003")));
    EXPECT_TRUE(chart->GetHitState().table->Find(Cy_XString("@pointshape_0001_0003")));
    EXPECT_STREQ(chart->GetHitState().hitText.GetString(), "");
    // The board's own background above the first bar.
    const Cy_Rect board = chart->GetBoard()->GetRect();
    EXPECT_EQ(PixelAt(board.left + board.Width() / 10, board.top + 3), 0xFFFBFBF8u);
}
