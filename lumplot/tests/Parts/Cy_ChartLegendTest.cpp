// The legend as the chart's layout sees it: the arrangement its type,
// arrange and location give, the box it measures and the strip of items it
// keeps for drawing.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The chart and Extent both use this font, so expected sizes are computed from measured text and
// no pixel counts of a particular font build are written into the tests.
constexpr char kFont[] = "11 DejaVu Sans";

class ChartLegend : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
        ASSERT_TRUE(chart);
        // The two labels differ clearly in width, so a cell sized from the wrong item shows up in
        // the measurements.
        const std::string text = "<Chart id=\"c\"><Formats><Format id=\"default\"><ChartLegend id=\"legend\"/>"
                                 "<ChartSeriesSet id=\"seriesset\"><ChartSeries id=\"north\" label=\"North\"/>"
                                 "<ChartSeries id=\"south\" label=\"Southern stores\"/></ChartSeriesSet>"
                                 "</Format></Formats></Chart>";
        Cy_XmlDoc document;
        ASSERT_TRUE(document.LoadXML(text.c_str(), int(text.size())));
        Cy_XmlNode root(document.GetRootNode());
        // The legend and the series come out of loading the contents, so GetLegend is asked only
        // after it.
        ASSERT_EQ(chart->LoadContents(root), 0);
        legend = chart->GetLegend();
        ASSERT_NE(legend, nullptr);
        ASSERT_EQ(legend->GetChart(), chart.Get());
        // The font is set on the chart and not on the legend, so the measurements also depend on
        // the legend falling back to the chart's font.
        ASSERT_EQ(chart->SetProperty(Cy_XString("font"), Cy_Variant(Cy_XString(kFont))), 0);
    }
    void TearDown() override { chart->Destroy(); }

    // Values are written as text, the form they have in a layout's attributes. A failed assertion
    // leaves only this helper; the calling test goes on.
    void Write(const char* name, const char* value)
    {
        ASSERT_EQ(legend->SetProperty(Cy_XString(name), Cy_Variant(Cy_XString(value))), 0) << name;
    }
    // Writes a null, not an empty string: the property becomes unset and its fallback applies
    // again.
    void Clear(const char* name)
    {
        Cy_Variant none;
        (void)none.SetNULL();
        ASSERT_EQ(legend->SetProperty(Cy_XString(name), none), 0) << name;
    }
    // The mode is computed from the resolved styles alone and returned by value, so the set can be
    // released before the caller looks at the result.
    LegendMode Mode()
    {
        LegendStyleSet set;
        EXPECT_EQ(legend->ResolveLegendStyles(&set), 1);
        const LegendMode mode = Cy_ChartLegend::GetLegendMode(set);
        Cy_ChartLegend::ReleaseLegendStyles(set);
        return mode;
    }
    // Besides filling the box, measuring updates the strip and the marker size in the chart's
    // layout record. Call it after every change of a property and before reading Strip() or
    // GetLegendMarkerSize().
    PartBox Measure()
    {
        PartBox box;
        EXPECT_EQ(legend->MeasureLegendBox(Cy_Rect(0, 0, 400, 300), &box), 1);
        return box;
    }
    // Measures one text without a legend, as an independent source for the expected sizes.
    static Cy_Rect Extent(const char* text)
    {
        Cy_ObjectPtrT<Cy_Font> font(new Cy_Font());
        (void)font->Load(Cy_XString(kFont), Cy_XString(" "));
        Cy_Rect r;
        EXPECT_EQ(cy_chart_measure_text(nullptr, font.Get(), Cy_XString(text), 0, r), 1);
        return r;
    }
    // Refers to the chart's own record and not to a copy, so what it shows is the result of the
    // latest Measure().
    const ChartLayoutRecord::LegendStrip& Strip() { return chart->GetLayoutRecord().GetLegendStrip(); }

    Cy_ObjectPtrT<Cy_Chart> chart;
    // A plain pointer to the legend the chart loaded. It is not to be used after TearDown has
    // destroyed the chart.
    Cy_ChartLegend* legend = nullptr;
};

}  // namespace

// A keyword style row names the style system's table, through which a
// style sheet's value for it is parsed.
TEST_F(ChartLegend, KeywordStyleRowsNameTheStyleTables)
{
    ASSERT_NE(legend, nullptr);
    const std::pair<const char*, const Cy_ChartKeywordTable*> rows[] = {
        {"arrange", &g_Enum_ChartLegend_ArrangeType},
        {"location", &g_Enum_ChartLegend_LocationType},
        {"type", &g_Enum_ChartLegend_TypeType},
    };
    for (const auto& [name, table] : rows) {
        const _MAP_OBJPROP_INFO* row = legend->FindObjPropInfo(name);
        ASSERT_NE(row, nullptr) << name;
        // The row points at the style member inside the keyword table, not at the table itself.
        // Both sides are compared as untyped addresses.
        EXPECT_EQ(row->info.valueTable, static_cast<const void*>(&table->style)) << name;
    }
}

// An explicit horz or vert wins over the location. With auto, top gives a row and left or right a
// column, but "inplace" depends on the type: a row for multi, a column for single.
TEST_F(ChartLegend, ItsArrangementComesFromTypeArrangeAndLocation)
{
    struct Case {
        const char* type;
        const char* arrange;
        const char* location;
        LegendMode expected;
    } const cases[] = {
        // Without any: a series list on the right, top: vertical.
        {nullptr, nullptr, nullptr, LegendMode::SeriesVertical},
        {"multi", "auto", "left", LegendMode::SeriesVertical},
        {"multi", "auto", "top,center", LegendMode::SeriesHorizontal},
        {"multi", "auto", "inplace", LegendMode::SeriesHorizontal},
        {"multi", "horz", "right", LegendMode::SeriesHorizontal},
        {"multi", "vert", "bottom", LegendMode::SeriesVertical},
        {"single", "auto", "top", LegendMode::DataHorizontal},
        {"single", "auto", "bottom,left", LegendMode::DataHorizontal},
        {"single", "auto", "inplace,left,top", LegendMode::DataVertical},
        {"single", "auto", "right", LegendMode::DataVertical},
        {"single", "vert", "top", LegendMode::DataVertical},
        {"single", "horz", "right", LegendMode::DataHorizontal},
    };
    // Each case writes or clears all three properties, so that nothing from the case before it can
    // decide the result.
    for (const Case& c : cases) {
        c.type ? Write("type", c.type) : Clear("type");
        c.arrange ? Write("arrange", c.arrange) : Clear("arrange");
        c.location ? Write("location", c.location) : Clear("location");
        EXPECT_EQ(Mode(), c.expected) << (c.type ? c.type : "-") << " " << (c.arrange ? c.arrange : "-") << " "
                                      << (c.location ? c.location : "-");
    }
    // Reading a property makes an empty value; it changes nothing.
    Clear("type");
    Clear("arrange");
    Write("location", "top");
    Cy_Variant read;
    ASSERT_EQ(legend->GetProperty(Cy_XString("arrange"), read), 0);
    // The arrange value that was read must still count as unset, so that the location "top"
    // decides and the series lie in a row.
    EXPECT_EQ(Mode(), LegendMode::SeriesHorizontal);
}

// Each item is its label beside a marker as large as the label is high
// plus 4; the cells are as large as the largest.
TEST_F(ChartLegend, ItMeasuresItsSeriesAsARowOrAColumn)
{
    const Cy_Rect north = Extent("North"), south = Extent("Southern stores");
    // The formulas below use one height h for both items, which holds only if the two labels are
    // equally high.
    ASSERT_EQ(north.Height(), south.Height());
    const int32_t h = int32_t(north.Height());
    const int32_t marker = h + 4;
    // With labels 30 and 90 wide and 13 high, say, the marker is 17 and a cell 90 + 17 = 107 wide.
    const int32_t column = int32_t(std::max(north.Width(), south.Width())) + marker;
    Write("padding", "5");
    Write("location", "right");
    PartBox box = Measure();
    EXPECT_EQ(chart->GetLayoutRecord().GetLegendMarkerSize(), marker);
    // cellSize is the step from one item to the next along the legend's direction: the height h in
    // a column, the full item width in a row.
    EXPECT_EQ(Strip().cellSize, h);
    EXPECT_EQ(Strip().itemCount, 2);
    EXPECT_EQ(Strip().titleSize, 0);
    EXPECT_EQ(box.contentWidth, 5 + column + 5);
    // Padding of 5 at both ends and two items of h each: with h = 13 that is 5 + 26 + 5 = 36. The
    // marker's extra 4 adds to the width but not to the height.
    EXPECT_EQ(box.contentHeight, 5 + 2 * h + 5);

    Write("location", "top");
    box = Measure();
    EXPECT_EQ(Strip().cellSize, column);
    // In a row the two cells are equally wide, so the shorter "North" takes as much room as
    // "Southern stores".
    EXPECT_EQ(box.contentWidth, 5 + 2 * column + 5);
    EXPECT_EQ(box.contentHeight, 5 + h + 5);

    // A title wider than every item gives the column its width.
    const char* wide = "Sales by region in the first quarter";
    Write("titletext", wide);
    Write("location", "left");
    box = Measure();
    const Cy_Rect title = Extent(wide);
    // Makes sure the title really is the wider one; otherwise the width check below would measure
    // the items instead.
    ASSERT_GT(title.Width(), column);
    EXPECT_EQ(box.contentWidth, 5 + title.Width() + 5);
    EXPECT_EQ(box.contentHeight, 5 + title.Height() + 2 * h + 5);
    // The items begin below the top padding and the title. Before the title was set, titleSize was
    // 0 and the items took all the height between the paddings.
    EXPECT_EQ(Strip().itemsStart, 5 + title.Height());

    // Margins as given, the border's overall width on every side.
    Write("margin", "1 2 3 4");
    Write("border", "3px solid #000000");
    box = Measure();
    EXPECT_EQ(box.topMargin, 1);
    EXPECT_EQ(box.rightMargin, 2);
    EXPECT_EQ(box.bottomMargin, 3);
    EXPECT_EQ(box.leftMargin, 4);
    EXPECT_EQ(box.leftBorder, 3);
    EXPECT_EQ(box.bottomBorder, 3);
}

// A "single" legend lists the rows of its series; without a bound dataset
// it has none, and a series name that no series has leaves only the title.
TEST_F(ChartLegend, ASingleLegendWithoutRowsHoldsOnlyItsTitle)
{
    Write("type", "single");
    Write("padding", "2");
    Write("titletext", "Share");
    const Cy_Rect title = Extent("Share");
    // Without a series name the first series, index 0, is the listed one.
    EXPECT_EQ(legend->FindListedSeries(), 0);
    PartBox box = Measure();
    EXPECT_EQ(Strip().itemCount, 0);
    // With no items there is no marker either, so the title alone sets the box's size.
    EXPECT_EQ(chart->GetLayoutRecord().GetLegendMarkerSize(), 0);
    EXPECT_EQ(box.contentHeight, 2 + title.Height() + 2);
    Write("series", "south");
    // The name is matched against the series' id, "south", and not against its label, "Southern
    // stores". The result is its index in the series set.
    EXPECT_EQ(legend->FindListedSeries(), 1);
    Write("series", "west");
    EXPECT_EQ(legend->FindListedSeries(), -1);
    box = Measure();
    // An unknown series is no error for the measuring: it still succeeds, and the width is the
    // title's plus the padding of 2 on both sides.
    EXPECT_EQ(box.contentWidth, 2 + title.Width() + 2);
}

TEST_F(ChartLegend, ItsRowsAndStatuses)
{
    EXPECT_EQ(legend->GetObjStatusMapCount(), 5);
    EXPECT_EQ(legend->GetObjPseudoMapCount(), 6);
    EXPECT_NE(legend->FindObjPropInfo("itemfont"), nullptr);
    // The component's own onlbuttonup stays reachable.
    EXPECT_NE(legend->FindObjPropInfo("onlbuttonup"), nullptr);
    // Two keywords in one value are both kept and read back in the order they were written.
    Write("location", "bottom,right");
    Cy_Variant out;
    ASSERT_EQ(legend->GetProperty(Cy_XString("location"), out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "bottom,right");
    ASSERT_EQ(legend->GetProperty(Cy_XString("gdidebug"), out), 0);
    EXPECT_FALSE(out.ToBoolean());
    // A drag that starts on the legend is swallowed.
    EXPECT_EQ(legend->OnDrag(nullptr, nullptr), 1);
}

// Unset, the title's colour follows the legend's, then the chart's.
TEST_F(ChartLegend, TheTitleColourFallsBackToTheLegendsThenTheCharts)
{
    // The colours are set from the outermost source inwards, and each result is compared with the
    // one before it, so every step has to change what the title shows.
    ASSERT_EQ(chart->SetProperty(Cy_XString("color"), Cy_Variant(Cy_XString("#102030"))), 0);
    auto titleColour = [&] {
        LegendStyleSet set;
        (void)legend->ResolveLegendStyles(&set);
        // The number is taken out before the set is released. A missing colour gives 0, which is
        // why the chart's colour is first checked to differ from 0.
        const uint32_t value = set.titlecolor ? set.titlecolor->GetColorref().GetValue() : 0;
        Cy_ChartLegend::ReleaseLegendStyles(set);
        return value;
    };
    const uint32_t chartColour = titleColour();
    EXPECT_NE(chartColour, 0u);
    Write("color", "#405060");
    const uint32_t legendColour = titleColour();
    EXPECT_NE(legendColour, chartColour);
    Write("titlecolor", "#708090");
    EXPECT_NE(titleColour(), legendColour);
    Clear("titlecolor");
    // Clearing brings back the legend's own colour and doesn't skip on to the chart's.
    EXPECT_EQ(titleColour(), legendColour);
}

// A "single" legend over a bound dataset: one item a row of its series,
// labelled with the row's data text; the widest label sizes every cell.
TEST_F(ChartLegend, ASingleLegendListsTheRowsOfItsSeries)
{
    ASSERT_EQ(chart->RunOnCreated(), 0);
    Cy_ObjectPtrT<Cy_NormalDataset> rows(new Cy_NormalDataset);
    ASSERT_GE(rows->AddColumn(Cy_XString("month"), CY_COLTYPE_STRING, 16, 0), 0);
    ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_INT, 4, 0), 0);
    // The widest label stands in the middle, so a cell sized from the first or the last row alone
    // would fail the checks below.
    for (const char* month : {"Jan", "February", "Mar"}) {
        const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
        ASSERT_GE(row, 0);
        ASSERT_GE(rows->SetColumn(row, 0, Cy_Variant(Cy_XString(month))), 0);
        ASSERT_GE(rows->SetColumn(row, 1, Cy_Variant(int32_t(row + 1))), 0);
    }
    Cy_ChartSeries* south = chart->GetSeriesSet()->GetSeries(1);
    ASSERT_NE(south, nullptr);
    // The items take their text from datatext, bound to the month column. The series' own label
    // plays no part in a "single" legend's items.
    ASSERT_EQ(south->SetProperty(Cy_XString("datatext"), Cy_Variant(Cy_XString("bind:month"))), 0);
    Cy_Variant given;
    given.SetObject(rows.Get(), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), given), 0);
    Cy_XString label;
    // Checks the bound text on the series itself first, so that a failure in the binding is not
    // mistaken for one in the legend's measuring.
    ASSERT_EQ(south->GetItemText(1, label), 1);
    ASSERT_STREQ(label.GetString(), "February");

    Write("type", "single");
    Write("series", "south");
    Write("location", "right");
    const Cy_Rect wide = Extent("February");
    const int32_t h = int32_t(wide.Height());
    PartBox box = Measure();
    EXPECT_EQ(Strip().itemCount, 3);
    EXPECT_EQ(Strip().cellSize, h);
    EXPECT_EQ(box.contentWidth, wide.Width() + h + 4);
    // There is no title and no padding here, so the height is just the three rows: with h = 13,
    // 39.
    EXPECT_EQ(box.contentHeight, 3 * h);
    Write("location", "bottom");
    box = Measure();
    EXPECT_EQ(Strip().cellSize, wide.Width() + h + 4);
    // At the bottom the same items lie in a row, and each takes the width of "February" with its
    // marker, "Jan" and "Mar" included.
    EXPECT_EQ(box.contentWidth, 3 * (wide.Width() + h + 4));
}
