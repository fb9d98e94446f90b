// Series drawing on real charts: each series on a canvas of its own over
// a 400 x 200 plot, a y axis of unit 10 from 0 to 50 (4 rows a unit).
// Bars with their spacing, borders and the board's origin line; a line
// broken at a missing value, its extensions and the markers it registers;
// pie slices and the messages in place of them; data-text boxes; the
// styles a series resolves. Compared with the reference image.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Paint/LegendMarkerStyle.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"
#include "lumplot/Series/ItemPaintSet.h"
#include "lumplot/Series/PointShapePainter.h"
#include "lumplot/Series/SeriesStyleSet.h"

#include "../Chart/ChartScene.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class ChartSeriesDrawPaint : public chart_scene::ChartScene {
protected:
    // Rows of column v (NaN for a row without a value) and column s.
    void MakeRows(const std::vector<double>& values)
    {
        rows = new Cy_NormalDataset;
        ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_FLOAT, 8, 0), 0);
        ASSERT_GE(rows->AddColumn(Cy_XString("s"), CY_COLTYPE_INT, 4, 0), 0);
        ASSERT_GE(rows->AddColumn(Cy_XString("z"), CY_COLTYPE_INT, 4, 0), 0);
        for (double value : values) {
            const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
            ASSERT_GE(row, 0);
            if (!std::isnan(value))
                ASSERT_GE(rows->SetColumn(row, 0, Cy_Variant(value)), 0);
            ASSERT_GE(rows->SetColumn(row, 1, Cy_Variant(int32_t(0))), 0);
            ASSERT_GE(rows->SetColumn(row, 2, Cy_Variant(int32_t(0))), 0);
        }
    }
    // A chart of one format: a y axis 0 to 50, the board and the series
    // elements given; at left (and top) in the window. yaxis replaces the
    // y axis element.
    static std::string Element(const char* id, int left, const std::string& chartExtra, const std::string& board,
                               const std::string& series, int top = 0,
                               const char* yaxis = R"(<ChartAxis id="yaxis" rulermajorunit="10" rulermin="0")"
                                                   R"( rulermax="50"/>)")
    {
        return std::string("<Chart id=\"") + id + "\" left=\"" + std::to_string(left) + "\" top=\"" +
               std::to_string(top) + R"(" width="440" height="240" background="#ffffff" )" + chartExtra +
               R"(><Formats><Format id="Default">)" + board + yaxis + R"(<ChartAxis id="xaxis"/>)"
               R"(<ChartSeriesSet id="seriesset">)" +
               series + R"(</ChartSeriesSet></Format></Formats></Chart>)";
    }
    // Binds the chart, shows every row and moves each series (on the
    // canvas the chart gave it) and the board to (20, 20) in the chart,
    // 400 x 200, a plot of a known size.
    void Place(Cy_Chart& chart)
    {
        Cy_Variant given;
        given.SetObject(rows.Get(), 0);
        ASSERT_EQ(chart.SetProperty(Cy_XString("binddataset"), given), 0);
        ASSERT_EQ(chart.SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
        Cy_ChartSeriesSet* set = chart.GetSeriesSet();
        ASSERT_NE(set, nullptr);
        for (int i = 0; i < set->GetSeriesCount(); ++i) {
            Cy_ChartSeries* series = set->GetSeries(i);
            ASSERT_NE(series, nullptr);
            ASSERT_NE(series->canvas.Get(), nullptr);
            series->MovePosition(kPlot);
        }
        if (Cy_ChartBoard* board = chart.GetBoard())
            board->MovePosition(Cy_Rect(20, 20, 420, 220));
    }
    // The plot the series are placed on; a relayout puts them back on the
    // board the chart's own layout gives.
    static constexpr Cy_Rect kPlot = Cy_Rect(20, 20, 420, 220);
    // The colour in the plot of the chart at left.
    uint32_t At(int left, int x, int y) { return PixelAt(left + 20 + x, 20 + y) & 0xFFFFFF; }

    Cy_ObjectPtrT<Cy_NormalDataset> rows;
};

const char* kBar = R"(<ChartSeries id="b" type="bar" data="bind:v" strokepen="1px solid #000000" fillbrush="#4a90d9"/>)";

}  // namespace

TEST_F(ChartSeriesDrawPaint, BarsStandOnTheOriginAndKeepClearOfItsLine)
{
    MakeRows({10, 40, 20, 30});
    Build(900, 240, Element("bars", 0, "", "", kBar) +
                        Element("hung", 450, "",
                                R"(<ChartBoard id="board" useoriginy="true" originliney="3px solid #ff0000"/>)",
                                kBar));
    Cy_Chart* bars = Chart("bars");
    Cy_Chart* hung = Chart("hung");
    ASSERT_TRUE(bars && hung);
    Place(*bars);
    Place(*hung);
    PaintAll();

    // Category 100 wide, side spacing 25, bar 50: the first bar's centre
    // at 49, its fill from 24 to 74 inclusive under the outline; its top
    // at the row of 10 (160), its foot on the origin row (200).
    EXPECT_EQ(At(0, 49, 180), 0x4A90D9u);
    EXPECT_EQ(At(0, 25, 180), 0x4A90D9u);
    EXPECT_EQ(At(0, 22, 180), 0xFFFFFFu);
    EXPECT_EQ(At(0, 76, 180), 0xFFFFFFu);
    EXPECT_EQ(At(0, 49, 155), 0xFFFFFFu);
    EXPECT_EQ(At(0, 49, 160), 0x000000u);
    // The second bar reaches the row of 40 (40); the fourth is centred
    // at 349.
    EXPECT_EQ(At(0, 149, 45), 0x4A90D9u);
    EXPECT_EQ(At(0, 149, 38), 0xFFFFFFu);
    EXPECT_EQ(At(0, 349, 100), 0x4A90D9u);

    // With the board's origin line of 3 the bars' feet move up by 2 and
    // lose their bottom border.
    EXPECT_EQ(At(450, 49, 198), 0x4A90D9u);
    EXPECT_EQ(At(450, 49, 199), 0xFF0000u);
    EXPECT_EQ(At(0, 49, 199), 0x4A90D9u);
    CompareWith("Series", "bars");
}

TEST_F(ChartSeriesDrawPaint, ALineBreaksAtAMissingValueAndRegistersItsMarkers)
{
    MakeRows({10, NAN, 30, 40});
    const std::string line =
        R"(<ChartSeries id="l" type="line" data="bind:v" strokepen="3px solid #d04020" pointshape="rectangle")"
        R"( pointsize="9" pointfillbrush="#20a020" pointstrokepen="1px solid #000000"/>)";
    Build(900, 240, Element("line", 0, "", "", line) + Element("both", 450, "", "", line));
    Cy_Chart* plain = Chart("line");
    Cy_Chart* both = Chart("both");
    ASSERT_TRUE(plain && both);
    Place(*plain);
    Place(*both);
    ASSERT_EQ(both->SetProperty(Cy_XString("lineextendorigin"), Cy_Variant(Cy_XString("both"))), 0);
    MoveSeries(*both, kPlot);
    PaintAll();

    // Points at x 50, 150, 250, 350: the first alone (a one-point path),
    // then 30 to 40 from (250, 80) to (350, 40).
    EXPECT_EQ(At(0, 300, 60), 0xD04020u);
    EXPECT_EQ(At(0, 100, 120), 0xFFFFFFu);
    EXPECT_EQ(At(0, 200, 100), 0xFFFFFFu);
    // Markers (r 4) at the three values only.
    EXPECT_EQ(At(0, 50 + 2, 160 + 2), 0x20A020u);
    EXPECT_EQ(At(0, 250 + 2, 80 + 2), 0x20A020u);
    EXPECT_EQ(At(0, 150, 200 - 2), 0xFFFFFFu);
    const ChartHitState& state = plain->GetHitState();
    ASSERT_TRUE(state.table);
    EXPECT_EQ(state.table->Count(), 3);
    for (const char* id : {"@pointshape_0000_0000", "@pointshape_0000_0002", "@pointshape_0000_0003"})
        EXPECT_TRUE(state.table->Find(Cy_XString(id))) << id;
    const std::optional<ChartHitItem> last = state.table->Find(Cy_XString("@pointshape_0000_0003"));
    EXPECT_STREQ(last->Text().GetString(), " 40.00");
    EXPECT_EQ(last->data[2], 340);
    EXPECT_EQ(last->data[3], 30);
    // A second paint keeps one item a marker.
    PaintAll();
    EXPECT_EQ(state.table->Count(), 3);

    // A view of the whole 32-bit range: the pass walks only the rows
    // (the test ends in its time), the markers squeeze to the left edge.
    ASSERT_EQ(plain->SetProperty(Cy_XString("autofit"), Cy_Variant(false)), 0);
    ASSERT_EQ(plain->SetProperty(Cy_XString("scrollmax"), Cy_Variant(int32_t(2147483647))), 0);
    ASSERT_EQ(plain->SetProperty(Cy_XString("viewmax"), Cy_Variant(int32_t(2147483647))), 0);
    MoveSeries(*plain, kPlot);
    PaintAll();
    EXPECT_EQ(state.table->Count(), 3);
    EXPECT_EQ(state.table->Find(Cy_XString("@pointshape_0000_0003"))->data[2], -10);
    ASSERT_EQ(plain->SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
    MoveSeries(*plain, kPlot);
    PaintAll();

    // "both": from the row of 0 half a category left of the plot into
    // the first value; the right end from 40 down to 0 at x 450.
    EXPECT_EQ(At(450, 390, 104), 0xD04020u);
    EXPECT_EQ(At(450, 10, 176), 0xD04020u);
    CompareWith("Series", "lines");
}

TEST_F(ChartSeriesDrawPaint, PieSlicesAndTheirMessages)
{
    MakeRows({1, 1, 2});
    const std::string pie =
        R"(<ChartSeries id="p" type="pie" data="bind:v" strokepen="1px solid #000000" fillbrush="#e0a030")"
        R"( selectfillbrush="#3060c0" selectdata="bind:s" selectindent="10"/>)";
    std::string zero = pie;
    zero.replace(zero.find("bind:v"), 6, "bind:z");
    Build(900, 240,
          Element("pie", 0, "", "", pie) +
              Element("zero", 450, R"(font="9 DejaVu Sans" color="#1a202c")", "", zero));
    Cy_Chart* chart = Chart("pie");
    ASSERT_NE(chart, nullptr);
    Place(*chart);
    Place(*Chart("zero"));
    // The first slice (0 to 90, bisector 45) selected and pulled out.
    ASSERT_GE(rows->SetColumn(0, 1, Cy_Variant(int32_t(1))), 0);
    MoveSeries(*chart, kPlot);
    MoveSeries(*Chart("zero"), kPlot);
    PaintAll();
    // The base pie is inset by the largest indent (10): centre (200, 100).
    // The slice from 90 to 180 fills the lower right, 180 to 360 the left.
    EXPECT_EQ(At(0, 230, 130), 0xE0A030u);
    EXPECT_EQ(At(0, 150, 100), 0xE0A030u);
    // The selected slice in its select fill, moved out by (7, -7).
    EXPECT_EQ(At(0, 240, 50), 0x3060C0u);
    EXPECT_EQ(At(0, 203, 97), 0xFFFFFFu);
    // A sum of 0: no slices, the message in the middle.
    int fills = 0, inked = 0;
    const plat::WindowPixels shown = Presented();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x) {
            const uint8_t* p = &shown.bgra[(size_t(20 + y) * shown.width + 470 + x) * 4];
            const uint32_t c = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
            fills += c == 0xE0A030u || c == 0x3060C0u;
            inked += c != 0xFFFFFFu && y > 90 && y < 110 && x > 150 && x < 250;
        }
    EXPECT_EQ(fills, 0);
    EXPECT_GT(inked, 20);
    CompareWith("Series", "pies");
}

TEST_F(ChartSeriesDrawPaint, DataTextBoxesFollowTheirGuides)
{
    MakeRows({10, NAN, NAN, NAN});
    const std::string labelled =
        R"(<ChartSeries id="l" type="line" data="bind:v" datatextalign="left top" datatextguidesize="20")"
        R"( datatextguideline="1px solid #ff00ff" datatextbackground="#ffe080" datatextpadding="2")"
        R"( datatextfont="9 DejaVu Sans" datatextcolor="#1a202c"%s/>)";
    std::string plain = labelled, margined = labelled;
    plain.replace(plain.find("%s"), 2, "");
    margined.replace(margined.find("%s"), 2, R"( datatextmargin="5")");
    Build(900, 240, Element("plain", 0, "", "", plain) + Element("margin", 450, "", "", margined));
    Place(*Chart("plain"));
    Place(*Chart("margin"));
    PaintAll();
    // From the point (50, 160) the guide runs through (40, 150) to (30,
    // 140); the box lies left of the end, its right edge on it.
    // (The guide is drawn without antialiasing: its red and blue are full.)
    EXPECT_EQ(At(0, 45, 155) & 0xFF00FF, 0xFF00FFu);
    EXPECT_EQ(At(0, 35, 145) & 0xFF00FF, 0xFF00FFu);
    EXPECT_EQ(At(0, 45, 145), 0xFFFFFFu);
    EXPECT_EQ(At(0, 28, 140), 0xFFE080u);
    EXPECT_EQ(At(0, 31, 136), 0xFFFFFFu);
    // A margin of 5 on every side: 10 left and 10 down.
    EXPECT_EQ(At(450, 18, 150), 0xFFE080u);
    EXPECT_EQ(At(450, 21, 150), 0xFFFFFFu);
    EXPECT_EQ(At(450, 28, 140), 0xFFFFFFu);
    CompareWith("Series", "datatexts");
}

// Without a font a label has no text, but its box still shows: the pass
// must not be skipped for a series whose labels are only backgrounds.
TEST_F(ChartSeriesDrawPaint, DataTextBoxesWithoutAFontStillShow)
{
    MakeRows({10, NAN, NAN, NAN});
    Build(900, 240,
          Element("boxed", 0, "", "",
                  R"(<ChartSeries id="l" type="line" data="bind:v" datatextbackground="#ffe080")"
                  R"( datatextpadding="4"/>)") +
              Element("bare", 450, "", "", R"(<ChartSeries id="l" type="line" data="bind:v"/>)"));
    Place(*Chart("boxed"));
    Place(*Chart("bare"));
    PaintAll();
    // An 8 x 8 box centred on the point (50, 160).
    EXPECT_EQ(At(0, 47, 157), 0xFFE080u);
    EXPECT_EQ(At(0, 53, 163), 0xFFE080u);
    EXPECT_EQ(At(0, 43, 157), 0xFFFFFFu);
    EXPECT_EQ(At(450, 47, 157), 0xFFFFFFu);
}

TEST_F(ChartSeriesDrawPaint, StylesFallBackAndLegendMarkers)
{
    MakeRows({1, 2});
    Build(900, 240,
          Element("c", 0, R"(color="#102030" font="9 DejaVu Sans")", "",
                  R"(<ChartSeries id="l" type="line" data="bind:v" pointshape="none" datatextfont="bold 9 DejaVu Sans"/>)"
                  R"(<ChartSeries id="b" type="bar" data="bind:v" color="#405060" pointfillbrush="#ff0000"/>)"));
    Cy_Chart* chart = Chart("c");
    ASSERT_NE(chart, nullptr);
    Place(*chart);
    Cy_ChartSeries* line = chart->GetSeriesSet()->GetSeries(0);
    Cy_ChartSeries* bar = chart->GetSeriesSet()->GetSeries(1);
    ASSERT_TRUE(line && bar);
    SeriesStyleSet styles;
    ASSERT_EQ(line->ResolveSeriesStyles(&styles), 1);
    // Colour and font from the chart; the select ones and the data text
    // colour follow; the data text font is the series' own.
    ASSERT_TRUE(styles.color && styles.font && styles.datatextfont);
    EXPECT_EQ(styles.color->GetColorref().r, 0x10);
    EXPECT_FALSE(styles.selectcolor);
    EXPECT_EQ(styles.datatextcolor.Get(), styles.color.Get());
    EXPECT_EQ(styles.selectfont.Get(), styles.font.Get());
    EXPECT_NE(styles.datatextfont.Get(), styles.font.Get());
    EXPECT_EQ(styles.selectdatatextfont.Get(), styles.font.Get());
    Cy_ChartSeries::ReleaseSeriesStyles(styles);
    EXPECT_FALSE(styles.color);
    ASSERT_EQ(bar->ResolveSeriesStyles(&styles), 1);
    EXPECT_EQ(styles.color->GetColorref().r, 0x40);
    EXPECT_EQ(styles.selectcolor.Get(), styles.color.Get());
    EXPECT_EQ(line->ResolveSeriesStyles(nullptr), 0);

    // "none" shows a horzline for a line and, without a shape, nothing
    // resolved: a bar's legend marker falls to the rectangle.
    LegendMarkerStyle marker;
    ASSERT_EQ(line->GetLegendMarkerStyle(0, &marker), 1);
    EXPECT_EQ(marker.shape, 3);
    ASSERT_EQ(bar->GetLegendMarkerStyle(1, &marker), 1);
    EXPECT_EQ(marker.shape, 4);
    EXPECT_EQ(marker.brush.GetColor().r, 255);
    EXPECT_EQ(marker.brush.GetColor().a, 255);
    EXPECT_EQ(line->GetLegendMarkerStyle(0, nullptr), 0);
    ItemPaintSet paints;

    // A marker of "none" draws nothing and still registers its 20 x 20
    // item.
    Cy_ObjectPtrT<Cy_Painter> painter(new Cy_Painter);
    ASSERT_EQ(painter->GetWindowImageBitmap().Init(100, 100), 1);
    const Cy_Rect all(0, 0, 100, 100);
    ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(255, 255, 255, 255), 0), 0);
    ASSERT_EQ(line->ResolveSeriesStyles(&styles), 1);
    PointShapePainter shapes(line);
    EXPECT_EQ(shapes.Draw(nullptr, 0, 3, 2.5, &styles, &paints, Cy_Point(50, 60), 0, false), 0);
    EXPECT_EQ(shapes.Draw(painter.Get(), 0, 3, 2.5, nullptr, &paints, Cy_Point(50, 60), 0, false), 0);
    EXPECT_EQ(shapes.Draw(painter.Get(), 0, 3, -2.5, &styles, &paints, Cy_Point(50, 60), 0, false), 1);
    for (int i = 0; i < 100 * 100; ++i)
        ASSERT_EQ(painter->GetWindowImageBitmap().GetPixels()[i] & 0xFFFFFF, 0xFFFFFFu) << i;
    const std::optional<ChartHitItem> item = chart->GetHitState().table->Find(Cy_XString("@pointshape_0000_0003"));
    ASSERT_TRUE(item);
    EXPECT_STREQ(item->Text().GetString(), " -2.50");
    EXPECT_EQ(item->data[2], 40);
    EXPECT_EQ(item->data[3], 50);
    EXPECT_EQ(item->data[4], 60);
    EXPECT_EQ(item->data[5], 70);

    // No painter: nothing drawn.
    EXPECT_EQ(line->OnDrawClient(nullptr), 0);
    EXPECT_EQ(line->FillItemPaintSet(Cy_Rect(0, 0, 10, 10), nullptr, 0, nullptr), 0);
    EXPECT_EQ(line->FillItemPaintSet(Cy_Rect(0, 0, 10, 10), nullptr, 0, &paints), 1);
    // Without a fill the brushes paint nothing; the pens are the
    // toolkit's default.
    EXPECT_EQ(paints.brushes[0].GetColor().a, 0);
    EXPECT_EQ(paints.pens[0].GetWidth(), 1);
}

TEST_F(ChartSeriesDrawPaint, NoRowsNoCategoriesNothingDrawn)
{
    // Autofit over no rows: no categories, so no bar width to divide by.
    MakeRows({});
    Build(900, 240,
          Element("empty", 0, "", "",
                  std::string(kBar) + R"(<ChartSeries id="l" type="line" data="bind:v" pointshape="circle"/>)"));
    Cy_Chart* chart = Chart("empty");
    ASSERT_NE(chart, nullptr);
    Place(*chart);
    PaintAll();
    for (int x : {0, 100, 200, 399})
        for (int y : {0, 100, 199})
            EXPECT_EQ(At(0, x, y), 0xFFFFFFu) << x << "," << y;
    EXPECT_FALSE(chart->GetHitState().table);
}

TEST_F(ChartSeriesDrawPaint, ABoundFillIsReadRowByRow)
{
    rows = new Cy_NormalDataset;
    ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
    ASSERT_GE(rows->AddColumn(Cy_XString("f"), CY_COLTYPE_STRING, 32, 0), 0);
    for (const char* fill : {"#ff0000", "", "#00ff00"}) {
        const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
        ASSERT_GE(rows->SetColumn(row, 0, Cy_Variant(int32_t(20))), 0);
        ASSERT_GE(rows->SetColumn(row, 1, Cy_Variant(Cy_XString(fill))), 0);
    }
    Build(900, 240,
          Element("c", 0, "", "", R"(<ChartSeries id="b" type="bar" data="bind:v" fillbrush="bind:f"/>)"));
    Cy_Chart* chart = Chart("c");
    ASSERT_NE(chart, nullptr);
    Place(*chart);
    Cy_ChartSeries* bar = chart->GetSeriesSet()->GetSeries(0);
    ASSERT_NE(bar, nullptr);
    SeriesStyleSet styles;
    ASSERT_EQ(bar->ResolveSeriesStyles(&styles), 1);
    const uint32_t expected[] = {0xFFFF0000u, 0x00000000u, 0xFF00FF00u};
    for (int row = 0; row < 3; ++row) {
        ItemPaintSet paints;
        ASSERT_EQ(bar->FillItemPaintSet(Cy_Rect(0, 0, 100, 100), &styles, row, &paints), 1);
        const Cy_Colorref c = paints.brushes[0].GetColor();
        EXPECT_EQ(uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b, expected[row]) << row;
    }
    PaintAll();
    EXPECT_EQ(At(0, 66, 150), 0xFF0000u);
    EXPECT_EQ(At(0, 200, 150), 0xFFFFFFu);
    EXPECT_EQ(At(0, 332, 150), 0x00FF00u);
}

// Inside a drawing pass the row styles are looked up once for all rows
// unless a binding varies them: a bound fill and a bound point shape still
// give each row its own, a plain one changed between two passes is seen
// by the second.
TEST_F(ChartSeriesDrawPaint, APassKeepsOnlyTheRowStylesNothingVaries)
{
    rows = new Cy_NormalDataset;
    ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
    ASSERT_GE(rows->AddColumn(Cy_XString("f"), CY_COLTYPE_STRING, 32, 0), 0);
    ASSERT_GE(rows->AddColumn(Cy_XString("p"), CY_COLTYPE_STRING, 32, 0), 0);
    const struct {
        const char* fill;
        const char* shape;
        uint32_t argb;
        int32_t shapeValue;
    } table[] = {{"#ff0000", "circle", 0xFFFF0000u, 1}, {"#0000ff", "none", 0xFF0000FFu, 0},
                 {"#00ff00", "rectangle", 0xFF00FF00u, 4}};
    for (const auto& r : table) {
        const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
        ASSERT_GE(rows->SetColumn(row, 0, Cy_Variant(int32_t(20))), 0);
        ASSERT_GE(rows->SetColumn(row, 1, Cy_Variant(Cy_XString(r.fill))), 0);
        ASSERT_GE(rows->SetColumn(row, 2, Cy_Variant(Cy_XString(r.shape))), 0);
    }
    Build(900, 240,
          Element("c", 0, "", "",
                  R"(<ChartSeries id="b" type="bar" data="bind:v" fillbrush="bind:f" pointshape="bind:p"/>)"
                  R"(<ChartSeries id="l" type="line" data="bind:v" pointshape="circle" pointfillbrush="#ff0000"/>)"));
    Cy_Chart* chart = Chart("c");
    ASSERT_NE(chart, nullptr);
    Place(*chart);
    Cy_ChartSeries* bound = chart->GetSeriesSet()->GetSeries(0);
    Cy_ChartSeries* plain = chart->GetSeriesSet()->GetSeries(1);
    ASSERT_TRUE(bound && plain);
    EXPECT_TRUE(bound->RowStylesVary());
    EXPECT_TRUE(bound->PointShapeVaries());
    EXPECT_FALSE(plain->RowStylesVary());
    const auto argb = [](const Cy_Brush& brush) {
        const Cy_Colorref c = brush.GetColor();
        return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    };
    SeriesStyleSet styles;
    ASSERT_EQ(bound->ResolveSeriesStyles(&styles), 1);
    bound->BeginRowStylePass();
    for (int pass = 0; pass < 2; ++pass)
        for (int row = 0; row < 3; ++row) {
            ItemPaintSet paints;
            ASSERT_EQ(bound->FillItemPaintSet(Cy_Rect(0, 0, 100, 100), &styles, row, &paints), 1);
            EXPECT_EQ(argb(paints.brushes[kPaintItem]), table[row].argb) << row;
            EXPECT_EQ(bound->ResolveItemPointShape(row), table[row].shapeValue) << row;
        }
    bound->EndRowStylePass();

    // Each pass sees the values set before it.
    const struct {
        int32_t shapeValue;
        uint32_t argb;
        const char* nextShape;
        const char* nextFill;
    } passes[] = {{1, 0xFFFF0000u, "rectangle", "#00ff00"}, {4, 0xFF00FF00u, "none", "#0000ff"},
                  {0, 0xFF0000FFu, "", ""}};
    for (const auto& pass : passes) {
        ASSERT_EQ(plain->ResolveSeriesStyles(&styles), 1);
        plain->BeginRowStylePass();
        for (int row = 0; row < 3; ++row) {
            ItemPaintSet paints;
            ASSERT_EQ(plain->FillItemPaintSet(Cy_Rect(0, 0, 100, 100), &styles, row, &paints), 1);
            EXPECT_EQ(argb(paints.brushes[kPaintPoint]), pass.argb) << row;
            EXPECT_EQ(plain->ResolveItemPointShape(row), pass.shapeValue) << row;
        }
        plain->EndRowStylePass();
        if (*pass.nextShape) {
            ASSERT_EQ(plain->SetProperty(Cy_XString("pointshape"), Cy_Variant(Cy_XString(pass.nextShape))), 0);
            ASSERT_EQ(plain->SetProperty(Cy_XString("pointfillbrush"), Cy_Variant(Cy_XString(pass.nextFill))), 0);
        }
    }
}

// Within a drawing pass a plain binding reads its column straight from the
// dataset: each row's value, alone or read with its neighbours, is what the
// binding gives outside a pass, for a bound column, a text column, a column
// the dataset lacks and an expression; and after the pass a rebinding is
// seen.
TEST_F(ChartSeriesDrawPaint, ARowsValueInAPassIsTheBindingsValue)
{
    MakeRows({10, NAN, -2.5, 40});
    const char* const sources[] = {"bind:v", "bind:s", "bind:nosuch", "expr:v*2", "BIND(v)"};
    std::string series;
    for (int i = 0; i < 5; ++i)
        series += R"(<ChartSeries id="l)" + std::to_string(i) + R"(" type="line" data=")" + sources[i] + R"("/>)";
    Build(900, 240, Element("c", 0, "", "", series));
    Cy_Chart* chart = Chart("c");
    ASSERT_NE(chart, nullptr);
    Place(*chart);
    for (int i = 0; i < 5; ++i) {
        Cy_ChartSeries* line = chart->GetSeriesSet()->GetSeries(i);
        ASSERT_NE(line, nullptr);
        // Each row as "has value" (NaN compares as its text).
        const auto values = [&] {
            std::string out;
            for (int row = -1; row <= 4; ++row) {
                double v = 0;
                const bool has = line->GetItemValue(row, v);
                out += (has ? "" : "-") + std::to_string(v) + " ";
            }
            return out;
        };
        // The same rows read at once, as the painters read them.
        const auto block = [&] {
            double v[6];
            uint8_t has[6];
            line->GetItemValues(-1, 6, v, has);
            std::string out;
            for (int k = 0; k < 6; ++k)
                out += (has[k] ? "" : "-") + std::to_string(v[k]) + " ";
            return out;
        };
        const std::string outside = values();
        EXPECT_EQ(block(), outside) << sources[i];
        line->BeginRowStylePass();
        EXPECT_EQ(values(), outside) << sources[i];
        EXPECT_EQ(block(), outside) << sources[i];
        line->EndRowStylePass();
        if (i == 0)
            EXPECT_EQ(outside, "-0.000000 10.000000 -0.000000 -2.500000 40.000000 -0.000000 ");
    }
    // Bound elsewhere after a pass: the next pass reads the new column.
    Cy_ChartSeries* line = chart->GetSeriesSet()->GetSeries(0);
    line->BeginRowStylePass();
    line->EndRowStylePass();
    ASSERT_EQ(line->SetProperty(Cy_XString("data"), Cy_Variant(Cy_XString("bind:z"))), 0);
    line->BeginRowStylePass();
    double v = 1;
    EXPECT_TRUE(line->GetItemValue(0, v));
    EXPECT_EQ(v, 0);
    line->EndRowStylePass();
}

// Values no axis can place: not a number, the infinities, and finite
// values (the largest int among them) whose rows lie billions of pixels
// off a plot of 4 pixels a unit. A number column holds only the finite
// ones; a text column bound to a series gives them all. A value that is
// not finite is no value: a chart over it shows and registers what it
// does over a missing one. A finite one far off draws and registers its
// item, held to coordinates whose arithmetic stays in range. Every kind of
// series, over the text column on a fixed y axis and over the number
// column on a computed one.
TEST_F(ChartSeriesDrawPaint, ValuesOffEveryAxisStayInRangeAndNonFiniteOnesDrawNothing)
{
    MakeRows({10, NAN, 30});
    ASSERT_GE(rows->AddColumn(Cy_XString("t"), CY_COLTYPE_STRING, 32, 0), 0);
    const int text = rows->GetColIndex(Cy_XString("t"));
    ASSERT_GE(rows->SetColumn(0, text, Cy_Variant(Cy_XString("10"))), 0);
    ASSERT_GE(rows->SetColumn(2, text, Cy_Variant(Cy_XString("30"))), 0);
    const std::string kinds[] = {
        R"(<ChartSeries id="b" type="bar" data="bind:%c" strokepen="1px solid #000000" fillbrush="#4a90d9")"
        R"( pointshape="rectangle" pointsize="9" pointfillbrush="#20a020"/>)",
        R"(<ChartSeries id="l" type="line" data="bind:%c" strokepen="3px solid #d04020" pointshape="circle")"
        R"( pointsize="9" pointfillbrush="#20a020" datatextfont="9 DejaVu Sans" datatextcolor="#1a202c"/>)",
        R"(<ChartSeries id="p" type="pie" data="bind:%c" strokepen="1px solid #000000" fillbrush="#e0a030")"
        R"( datatextfont="9 DejaVu Sans" datatextcolor="#1a202c"/>)",
    };
    const auto over = [&](int kind, const char* column) {
        std::string series = kinds[kind];
        return series.replace(series.find("%c"), 2, column);
    };
    std::string layout;
    for (int k = 0; k < 3; ++k)
        layout += Element(("fixed" + std::to_string(k)).c_str(), 450 * k, "", "", over(k, "t")) +
                  Element(("computed" + std::to_string(k)).c_str(), 450 * k, R"(font="9 DejaVu Sans")", "",
                          over(k, "v"), 250, R"(<ChartAxis id="yaxis" font="9 DejaVu Sans"/>)");
    Build(1350, 490, layout);
    // Fixed and computed of bars, lines, pies in turn.
    std::vector<Cy_Chart*> charts;
    for (int k = 0; k < 3; ++k)
        for (const char* axis : {"fixed", "computed"}) {
            charts.push_back(Chart((axis + std::to_string(k)).c_str()));
            ASSERT_NE(charts.back(), nullptr);
            Place(*charts.back());
        }
    // A chart's registered markers as "identifier(left,top,right,bottom) ";
    // every coordinate must leave room for the arithmetic around it.
    const auto items = [](Cy_Chart& chart) {
        std::string out;
        const ChartHitState& state = chart.GetHitState();
        if (!state.table)
            return out;
        state.table->WalkNewestFirst([&](const ChartHitItem* item) {
            out += std::string(item->Identifier().GetString()) + "(";
            for (int k = 2; k < 6; ++k) {
                out += std::to_string(item->data[k]) + (k < 5 ? "," : ") ");
                EXPECT_LT(std::abs(int64_t(item->data[k])), int64_t(1) << 28) << out;
            }
            return true;
        });
        return out;
    };
    // What the window shows of the charts at the top: the fixed axes.
    const auto fixedCharts = [&] {
        const plat::WindowPixels shown = Presented();
        std::vector<uint32_t> out;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 1350; ++x)
                out.push_back(PixelIn(shown, x, y));
        return out;
    };
    const auto paint = [&] {
        for (Cy_Chart* chart : charts)
            MoveSeries(*chart, kPlot);
        PaintAll();
    };
    paint();
    std::vector<std::string> missing;
    for (Cy_Chart* chart : charts)
        missing.push_back(items(*chart));
    const std::vector<uint32_t> shownMissing = fixedCharts();
    // The bar and the line register markers for rows 0 and 2; the pie none.
    EXPECT_NE(missing[0].find("@pointshape_0000_0002"), std::string::npos) << missing[0];
    EXPECT_EQ(missing[0].find("@pointshape_0000_0001"), std::string::npos) << missing[0];
    EXPECT_EQ(missing[4], "");

    const struct {
        const char* text;
        bool finite;
    } cases[] = {{"NaN", false},  {"Infinity", false},   {"-Infinity", false},   {"1e308", true},
                 {"-1e308", true}, {"2147483647", true}, {"-2147483648", true}, {"5e-324", true}};
    Cy_ChartSeries* bar = charts[0]->GetSeriesSet()->GetSeries(0);
    Cy_ChartSeries* numbers = charts[1]->GetSeriesSet()->GetSeries(0);
    for (const auto& c : cases) {
        ASSERT_GE(rows->SetColumn(1, text, Cy_Variant(Cy_XString(c.text))), 0) << c.text;
        double read = 0;
        ASSERT_TRUE(bar->GetItemValue(1, read)) << c.text;
        ASSERT_EQ(std::isfinite(read), c.finite) << c.text << " reads " << read;
        // The number column takes the finite ones; the others leave it empty.
        (void)rows->SetColumn(1, 0, c.finite ? Cy_Variant(read) : Cy_Variant());
        ASSERT_EQ(numbers->GetItemValue(1, read), c.finite) << c.text;
        paint();
        for (size_t i = 0; i < charts.size(); ++i) {
            const std::string got = items(*charts[i]);
            const bool pie = i >= 4;
            EXPECT_EQ(got.find("@pointshape_0000_0001") != std::string::npos, c.finite && !pie)
                << c.text << " in chart " << i << ": " << got;
            if (!c.finite)
                EXPECT_EQ(got, missing[i]) << c.text << " in chart " << i;
        }
        if (!c.finite)
            EXPECT_TRUE(fixedCharts() == shownMissing) << c.text;
    }
}
