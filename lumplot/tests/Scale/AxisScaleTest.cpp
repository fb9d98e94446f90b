// The scale of a value axis: its bounds from the data and the ruler
// properties, where values and ticks fall, the digits and texts of its
// labels, the labels measured for its width, the ticks of the x axis's
// categories, and all of it against an outside reckoning in Python.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartAxisStyles.h"
#include "lumplot/Scale/AxisRuler.h"
#include "lumplot/Scale/AxisScale.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumdata/Cy_Dataset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

// Puts a blank after each row, the last one too, so expected texts end in a blank: ticks on rows
// 20 and 220 give "20 220 ". An empty list gives an empty text.
std::string Rows(const std::vector<AxisTick>& ticks)
{
    std::string out;
    for (const AxisTick& tick : ticks)
        out += std::to_string(tick.row) + " ";
    return out;
}

// A chart of one bar series over a column of values, with a y axis (or an
// x axis) of its own.
class AxisScaleChart : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = Cy_ObjectPtrT<Cy_Chart>(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
        ASSERT_TRUE(chart);
        ASSERT_EQ(chart->RunOnCreated(), 0);
        rows = new Cy_NormalDataset;
        ASSERT_GE(rows->AddColumn(Cy_XString("v"), CY_COLTYPE_FLOAT, 8, 0), 0);
        Cy_Variant result;
        // "bind:v" ties the series to the column added above. That is the dataset's column 0,
        // where Fill writes its values.
        const Cy_Variant args[] = {Text("bar"), Text("s"), Text("bind:v")};
        ASSERT_EQ(chart->CallMethod(Cy_XString("appendSeries"), args, 3, result), 0);
        Cy_Variant given;
        given.SetObject(rows.Get(), 0);
        ASSERT_EQ(chart->SetProperty(Cy_XString("binddataset"), given), 0);
    }
    void TearDown() override { chart->Destroy(); }

    // Creates an axis, runs its creation steps against the chart and hands it over through the
    // chart property that shares its name, so "yaxis" is both the axis's name and the property
    // set. The local pointer lets go on return, so the raw pointer given back relies on the chart
    // keeping the part.
    Cy_ChartAxis* Axis(const char* name)
    {
        Cy_ObjectPtrT<Cy_ChartAxis> axis(
            static_cast<Cy_ChartAxis*>(Cy_ChartAxis::GetClassObject()->CreateInstanceObject()));
        EXPECT_TRUE(axis);
        axis->SetName(name);
        EXPECT_EQ(axis->RunOnCreate(chart.Get(), nullptr, nullptr, 0), 0);
        EXPECT_EQ(axis->RunOnCreated(), 0);
        Cy_Variant part;
        part.SetObject(axis.Get(), 0);
        EXPECT_EQ(chart->SetProperty(Cy_XString(name), part), 0);
        return axis.Get();
    }
    // Replaces the rows of the dataset with one row a value. An ASSERT that fails in here leaves
    // Fill alone; the calling test runs on.
    void Fill(std::vector<double> values)
    {
        (void)rows->DeleteAll(0);
        for (double value : values) {
            const int row = rows->AppendRow(CY_ROWTYPE_NORMAL);
            ASSERT_GE(row, 0);
            ASSERT_GE(rows->SetColumn(row, 0, Cy_Variant(value)), 0);
        }
        // The rows changed behind the series set, so it is renumbered before a scale is computed
        // from them.
        ASSERT_EQ(chart->GetSeriesSet()->RenumberSeries(), 1);
    }
    // Computes the scale afresh from the current properties and rows. The styles are a required
    // argument, as a null one makes the call return 0, but they are dropped here.
    AxisScale Scale(Cy_ChartAxis& axis)
    {
        AxisScale scale;
        AxisStyleSet styles;
        EXPECT_EQ(axis.ComputeAxisScale(&scale, &styles), 1);
        return scale;
    }

    Cy_ObjectPtrT<Cy_Chart> chart;
    Cy_ObjectPtrT<Cy_NormalDataset> rows;
};

}  // namespace

TEST_F(AxisScaleChart, BoundsFollowTheDataTheOriginAndTheRuler)
{
    Cy_ChartAxis* axis = Axis("yaxis");
    ASSERT_NE(axis, nullptr);
    struct Case {
        const char* name;
        double origin;
        const char* unit;
        std::vector<double> data;
        const char* rulermin;
        double min, max;
    };
    // One axis serves all the cases. With a unit of 10 the bounds go out to the next unit: 47
    // gives 50 and -20 gives -30, since a value already on a unit moves one further. The automatic
    // unit rounds nothing, so data from 3 to 47 with an origin of 100 spans 3 to 100.
    const Case cases[] = {
        {"units from 0", 0, "10", {3, 47}, nullptr, 0, 50},
        {"a maximum on a unit goes one past", 0, "10", {3, 50}, nullptr, 0, 60},
        {"below the origin", 0, "10", {-20, 5}, nullptr, -30, 10},
        {"automatic unit: the data and the origin", 100, "-1", {3, 47}, nullptr, 3, 100},
        {"rulermin set holds under negative data", 0, "10", {-20, 5}, "0", 0, 10},
    };
    for (const Case& c : cases) {
        Fill(c.data);
        ASSERT_EQ(axis->SetProperty(Cy_XString("origindata"), Cy_Variant(c.origin)), 0);
        ASSERT_EQ(axis->SetProperty(Cy_XString("rulermajorunit"), Text(c.unit)), 0);
        // A NULL value clears rulermin, so that a case without one does not inherit the bound of
        // the case before it.
        Cy_Variant none;
        (void)none.SetNULL();
        ASSERT_EQ(axis->SetProperty(Cy_XString("rulermin"), c.rulermin ? Text(c.rulermin) : none), 0);
        const AxisScale scale = Scale(*axis);
        EXPECT_EQ(scale.min, c.min) << c.name;
        EXPECT_EQ(scale.max, c.max) << c.name;
        // The source tells where a bound came from: 0 when the ruler property gave it, 2 when it
        // was reckoned from the data and the origin.
        EXPECT_EQ(scale.minSource, c.rulermin ? 0 : 2) << c.name;
        EXPECT_EQ(scale.maxSource, 2) << c.name;
    }
    // "viewdata" takes the rows in the view, widened to hold 0.
    Fill({3, 47, 20});
    // The axis still carries origindata 0 and rulermin "0" from the last case of the table, so a
    // change to that case changes what this part starts from.
    ASSERT_EQ(axis->SetProperty(Cy_XString("rulermajorunit"), Text("10")), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("autominmax"), Text("viewdata")), 0);
    // With viewmax 0 the view ends at row 0, whose value is 3. The maximum is then 10; the 47 in
    // row 1 would have made it 50.
    ASSERT_EQ(chart->SetProperty(Cy_XString("viewmax"), Cy_Variant(int32_t(0))), 0);
    ASSERT_EQ(chart->GetSeriesSet()->RenumberSeries(), 1);
    AxisScale scale = Scale(*axis);
    EXPECT_EQ(scale.max, 10);
    EXPECT_EQ(scale.min, 0);
    EXPECT_EQ(scale.maxSource, 1);

    // An x axis scales nothing; without the arguments nothing is filled.
    scale = Scale(*Axis("xaxis"));
    EXPECT_EQ(scale.max, 0);
    EXPECT_EQ(scale.min, 0);
    AxisStyleSet styles;
    EXPECT_EQ(axis->ComputeAxisScale(nullptr, &styles), 0);
    EXPECT_EQ(axis->ComputeAxisScale(&scale, nullptr), 0);
}

TEST_F(AxisScaleChart, ASeriesScalesToTheAxisItNames)
{
    Cy_ChartSeries* series = chart->GetSeriesSet()->GetSeries(0);
    ASSERT_NE(series, nullptr);
    AxisScale scale;
    // The chart has neither an axis nor rows at this point, and the series reports that it has no
    // ruler.
    EXPECT_EQ(series->GetValueRuler(&scale), 0);
    Fill({3, 47});
    Cy_ChartAxis* y = Axis("yaxis");
    ASSERT_EQ(y->SetProperty(Cy_XString("rulermajorunit"), Text("10")), 0);
    // No second y axis: the y axis serves.
    ASSERT_EQ(series->SetProperty(Cy_XString("yaxis"), Text("y2axis")), 0);
    ASSERT_EQ(series->GetValueRuler(&scale), 1);
    EXPECT_EQ(scale.max, 50);
    // The series itself is not touched again: once the chart has a y2axis, the next GetValueRuler
    // finds it by the name set earlier. An answer kept from the first lookup would still give 50.
    Cy_ChartAxis* y2 = Axis("y2axis");
    ASSERT_EQ(y2->SetProperty(Cy_XString("rulermax"), Text("200")), 0);
    ASSERT_EQ(series->GetValueRuler(&scale), 1);
    EXPECT_EQ(scale.max, 200);
    EXPECT_EQ(scale.maxSource, 0);
    EXPECT_EQ(series->GetValueRuler(nullptr), 0);
}

TEST(AxisScale, ValuesAndTicksFallOnTheirRows)
{
    // A client 240 high: a value range of 200 rows from row 20.
    AxisScale scale;
    scale.min = 0;
    scale.max = 50;
    scale.majorUnit = 10;
    const Cy_Rect range(0, 0, 0, 200);
    // 200 rows for 50 units make 4 rows a unit, so 25 lies 100 rows below the top. The conversion
    // counts from the top of the range, while the ticks below count from the top of the client;
    // hence the 20 added here.
    EXPECT_EQ(cy_chart_round(cy_chart_value_to_pixel(range, scale, CY_CHART_PIXEL_VALUE, 25)) + 20, 120);
    EXPECT_EQ(cy_chart_round(cy_chart_value_to_pixel(range, scale, CY_CHART_PIXEL_ORIGIN, 0)) + 20, 220);
    EXPECT_EQ(cy_chart_value_to_pixel(range, scale, CY_CHART_PIXEL_TOP, 25), 0);
    EXPECT_EQ(cy_chart_value_to_pixel(range, scale, CY_CHART_PIXEL_MAJOR, 0), 40);

    // Up from the origin, then down from it again.
    const std::vector<AxisTick> ticks = MajorTicks(scale, 200, {});
    // Ten units are 40 rows apart, from 220 for 0 up to 20 for 50, with the maximum included. The
    // second walk starts on the origin again, which is why 220 comes twice.
    EXPECT_EQ(Rows(ticks), "220 180 140 100 60 20 220 ");
    const LabelDigits digits = CountLabelDigits(scale);
    EXPECT_EQ(digits.integer, 2);
    EXPECT_EQ(digits.decimals, 0);
    std::string labels;
    for (const AxisTick& tick : ticks)
        labels += "[" + std::string(FormatValueLabel(tick.value, digits).GetString()) + "]";
    // A label is padded on the left to integer + decimals + 1 characters: 2 + 0 + 1 = 3 here, 3 +
    // 0 + 1 = 4 once the maximum is 100, and 2 + 1 + 1 = 4 for " 9.5" below.
    EXPECT_EQ(labels, "[  0][ 10][ 20][ 30][ 40][ 50][  0]");
    // An origin with a label of its own gives up its ticks.
    EXPECT_EQ(Rows(MajorTicks(scale, 200, {true, false})), "180 140 100 60 20 ");

    scale.max = 100;
    const LabelDigits hundred = CountLabelDigits(scale);
    EXPECT_EQ(std::string(FormatValueLabel(50, hundred).GetString()), "  50");
    EXPECT_EQ(std::string(FormatValueLabel(100, hundred).GetString()), " 100");

    // An automatic unit: the ends only, and its -1 counts for the digits.
    AxisScale automatic;
    automatic.min = 0;
    automatic.max = 9.5;
    const LabelDigits small = CountLabelDigits(automatic);
    EXPECT_EQ(small.integer, 2);
    EXPECT_EQ(small.decimals, 1);
    EXPECT_EQ(std::string(FormatValueLabel(9.5, small).GetString()), " 9.5");
    AxisScale origin100;
    origin100.min = 3;
    origin100.max = 100;
    origin100.origin = 100;
    const std::vector<AxisTick> ends = MajorTicks(origin100, 200, {});
    // This one is an ASSERT because the checks after it index both ends. The maximum comes first,
    // on row 20, and the minimum second, on row 220.
    ASSERT_EQ(ends.size(), 2u);
    const LabelDigits endDigits = CountLabelDigits(origin100);
    EXPECT_EQ(std::string(FormatValueLabel(ends[0].value, endDigits).GetString()) + "@" + std::to_string(ends[0].row),
              " 100@20");
    EXPECT_EQ(std::string(FormatValueLabel(ends[1].value, endDigits).GetString()) + "@" + std::to_string(ends[1].row),
              "   3@220");

    // min = max: one pixel a unit is the whole height.
    AxisScale flat;
    flat.min = flat.max = 7;
    EXPECT_EQ(cy_chart_value_to_pixel(range, flat, CY_CHART_PIXEL_PER_UNIT, 0), 200);
    // No minor unit: one tick in the middle.
    EXPECT_EQ(Rows(MinorTicks(scale, 201, {})), "120 ");
}

TEST(AxisScale, WalksAndMeasuredLabelsStayBounded)
{
    // All below 0, or a unit too small to move the value: the measuring
    // walk thins on the span and stops.
    AxisScale negative;
    negative.min = -500;
    negative.max = -10;
    const std::vector<double> thinned = MeasuredLabelValues(negative, 1);
    // From -500 to -10 a unit of 1 would give 491 values; the walk returns 101, beginning with the
    // minimum.
    EXPECT_EQ(thinned.size(), 101u);
    EXPECT_EQ(thinned.front(), -500);
    AxisScale stuck;
    stuck.min = stuck.max = 1e300;
    // In a double 1e300 + 1 is still 1e300, so a walk that waited for the value to pass its end
    // would not finish. The number of values has to end it.
    EXPECT_EQ(MeasuredLabelValues(stuck, 1).size(), 1001u);
    // A unit of 0 and a unit of -1 are different cases: 0 measures nothing, -1 is the automatic
    // unit and measures two values.
    EXPECT_EQ(MeasuredLabelValues(negative, 0).size(), 0u);
    EXPECT_EQ(MeasuredLabelValues(negative, -1).size(), 2u);

    // A walk whose origin lies too far away draws nothing.
    AxisScale far;
    far.min = 0;
    far.max = 10;
    // With a unit of 1 a million steps lie between this origin and the minimum of 0.
    far.origin = -1e6;
    far.majorUnit = 1;
    EXPECT_TRUE(MajorTicks(far, 200, {}).empty());
    // A billion steps of 1e-9 lie between 0 and 1. The result still has to be the third argument
    // exactly, upwards here and downwards in the next line.
    EXPECT_EQ(StepUpFromOrigin(0, 1e-9, 1), 1);
    EXPECT_EQ(StepDownFromOrigin(0, 1e-9, -1), -1);

    // Huge or non-finite scales draw their two end labels only.
    AxisScale endless;
    endless.min = 0;
    endless.max = std::numeric_limits<double>::infinity();
    endless.majorUnit = 10;
    const std::vector<AxisTick> ends = MajorTicks(endless, 200, {});
    EXPECT_EQ(Rows(ends), "20 220 ");
    const LabelDigits digits = CountLabelDigits(endless);
    EXPECT_EQ(std::string(FormatValueLabel(ends[0].value, digits).GetString()), "inf");
    AxisScale huge;
    huge.min = -1e300;
    huge.max = 1e300;
    huge.majorUnit = 1e299;
    const std::vector<AxisTick> wide = MajorTicks(huge, 200, {});
    // Size alone does not cut a walk short: 1e300 is ten units of 1e299 from the origin, so each
    // direction gives 11 ticks, the origin counted in both.
    EXPECT_EQ(wide.size(), 22u);
    // Printed in full, 1e300 has 301 digits and -1e300 has 302 characters with its sign; the one
    // place of padding makes 303.
    EXPECT_EQ(FormatValueLabel(1e300, CountLabelDigits(huge)).GetLength(), 303);
}

TEST(AxisScale, CategoryTicksSitOnCentresOrBoundaries)
{
    // 5 rows over 400 columns (a client 440 wide).
    std::string point, distance;
    for (const CategoryTick& tick : CategoryTicks(0, 4, 400, CY_CHART_RULER_POINT, 0))
        point += std::to_string(tick.column) + " ";
    for (const CategoryTick& tick : CategoryTicks(0, 4, 400, CY_CHART_RULER_DISTANCE, 0))
        distance += std::to_string(tick.column) + "[" + std::to_string(tick.cellLeft) + "," +
                    std::to_string(tick.cellRight) + "] ";
    // A category is 400 / 5 = 80 columns wide. Points sit on the centres, the first at 20 + 40 =
    // 60. Distances sit on the left boundaries, and the right end at 420 gets no tick of its own.
    EXPECT_EQ(point, "60 140 220 300 380 ");
    EXPECT_EQ(distance, "20[20,100] 100[100,180] 180[180,260] 260[260,340] 340[340,420] ");
    // Lines extended to the axis's end move everything half a category.
    EXPECT_EQ(CategoryShift(0, 4, 400, 2, 0), 40);
    // Half a category of 80 is 40, and its sign gives the direction. A last row of -1 stands for
    // an empty view, which must give a shift of 0 and no ticks, as it has no category width.
    EXPECT_EQ(CategoryShift(0, 4, 400, 1, 0), -40);
    EXPECT_EQ(CategoryShift(0, 4, 400, 3, 1), 40);
    EXPECT_EQ(CategoryShift(0, 4, 400, 0, 3), 0);
    EXPECT_EQ(CategoryShift(0, -1, 400, 2, 0), 0);
    EXPECT_TRUE(CategoryTicks(0, -1, 400, CY_CHART_RULER_POINT, 0).empty());

    // A view of the whole 32-bit range: one tick a column at most.
    const std::vector<CategoryTick> dense = CategoryTicks(0, INT32_MAX - 1, 400, CY_CHART_RULER_DISTANCE, 0);
    // More than five million rows fall on one column here. The upper bound catches a walk over the
    // rows, the lower one a thinning that drops columns, and the loop below two ticks on the same
    // column.
    EXPECT_LE(dense.size(), 401u);
    EXPECT_GE(dense.size(), 399u);
    for (size_t i = 1; i < dense.size(); ++i)
        ASSERT_GT(dense[i].column, dense[i - 1].column);
}

TEST_F(AxisScaleChart, TheXAxisLaysOutItsCategoriesFromTheChart)
{
    Fill({1, 2, 3, 4, 5});
    ASSERT_EQ(chart->SetProperty(Cy_XString("autofit"), Cy_Variant(true)), 0);
    Cy_ChartAxis* axis = Axis("xaxis");
    ASSERT_NE(axis, nullptr);
    std::string columns;
    // GetCategoryTicks takes the width of the client, not of the plot: 440 less 20 on either side
    // leaves the 400 columns of the test above, and so the same centres.
    for (const CategoryTick& tick : axis->GetCategoryTicks(440))
        columns += std::to_string(tick.column) + " ";
    EXPECT_EQ(columns, "60 140 220 300 380 ");
    Cy_Variant unit;
    ASSERT_EQ(axis->GetProperty(Cy_XString("rulermajorunit"), unit), 0);
    EXPECT_EQ(unit.ToDouble(), 1);

    ASSERT_EQ(chart->SetProperty(Cy_XString("seriesextendaxis"), Text("end")), 0);
    columns.clear();
    for (const CategoryTick& tick : axis->GetCategoryTicks(440))
        columns += std::to_string(tick.column) + " ";
    // Extending the end moves the ticks by half a category: 60 becomes 100 and 380 becomes 420.
    EXPECT_EQ(columns, "100 180 260 340 420 ");

    ASSERT_EQ(axis->SetProperty(Cy_XString("rulermajorunit"), Cy_Variant(int32_t(0))), 0);
    EXPECT_TRUE(axis->GetCategoryTicks(440).empty());
}

TEST_F(AxisScaleChart, ValueLabelsTakeTheMaskAndMeasureTheirWidest)
{
    Cy_ChartAxis* axis = Axis("yaxis");
    ASSERT_NE(axis, nullptr);
    const LabelDigits digits{3, 0};
    for (const char* none : {"NULL", "Undefined", ""}) {
        ASSERT_EQ(axis->SetProperty(Cy_XString("labelmask"), Text(none)), 0);
        // These three texts count as no mask, so the plain label comes back. Three integer digits
        // make a field of 4 characters, which 1234 fills without padding.
        EXPECT_EQ(std::string(axis->FormatAxisLabel(1234, digits).GetString()), "1234") << none;
    }
    // The mask reads the value printed in full; it groups digits only
    // where a locale gives a separator, and the axis gives it none.
    ASSERT_EQ(axis->SetProperty(Cy_XString("labelmask"), Text("#,##0.00")), 0);
    // The digits passed ask for no decimals, yet the .5 survives, because the mask does not start
    // from the label already rounded to them.
    EXPECT_EQ(std::string(axis->FormatAxisLabel(1234.5, digits).GetString()), "1234.50");

    // Every label of the scale measured with its digits as "0": the
    // widest is the longest.
    ASSERT_EQ(axis->SetProperty(Cy_XString("labelmask"), Text("")), 0);
    ASSERT_EQ(axis->SetProperty(Cy_XString("rulermajorunit"), Text("10")), 0);
    Cy_Variant fontText = Text("12 Arial");
    ASSERT_EQ(axis->SetProperty(Cy_XString("labelfont"), fontText), 0);
    AxisStyleSet styles;
    ASSERT_EQ(ResolveAxisStyles(*axis, &styles), 1);
    ASSERT_TRUE(styles.labelfont);
    AxisScale scale;
    scale.min = -100;
    scale.max = 50;
    scale.majorUnit = 10;
    const int32_t widest = axis->MeasureValueLabelWidth(scale, styles.labelfont.Get(), nullptr);
    Cy_Rect longest;
    // The sign counts as an integer digit: -100 takes 4 places, and the padding makes 5
    // characters.
    EXPECT_EQ(std::string(FormatValueLabel(-100, CountLabelDigits(scale)).GetString()), " -100");
    ASSERT_EQ(cy_chart_measure_text(nullptr, styles.labelfont.Get(), Cy_XString(" -100"), 1, longest), 1);
    // The text measured directly holds a "1" where the axis measures a "0", so the two widths
    // agree only in a font whose digits are equally wide.
    EXPECT_EQ(widest, longest.Width());
    EXPECT_GT(widest, 0);
    EXPECT_EQ(axis->MeasureValueLabelWidth(scale, nullptr, nullptr), 0);
}

// --- the outside reckoning ------------------------------------------------------------

namespace {

// Seventeen significant digits are enough to tell any two different finite doubles apart, so
// comparing these texts compares the values without a tolerance.
std::string Fixed17(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Escapes nothing, which is enough for the numbers and number labels passed to it.
std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// The same case reckoned here, as the oracle prints it.
std::string Reckon(const std::string& line)
{
    // Skips the "CASE " in front; the caller must pass a line that begins with it, since substr
    // throws on a text shorter than 5 characters. Thirteen fields parted by blanks follow, read by
    // position.
    std::istringstream in(line.substr(5));
    std::string field[13];
    for (std::string& f : field)
        in >> f;
    // strtod also reads inf and nan, which extracting a double from a stream need not do.
    const auto real = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
    AxisScale scale;
    scale.origin = real(field[0]);
    // The unit is kept as given beside the scale's own, where 0 and below become -1. The measured
    // labels at the end need the raw one, because 0 and -1 give different lists there.
    const double unit = real(field[1]);
    scale.majorUnit = unit > 0 ? unit : -1;
    scale.minorUnit = real(field[2]) > 0 ? real(field[2]) : -1;
    scale.dataMin = real(field[3]);
    scale.dataMax = real(field[4]);
    scale.explicitMin = real(field[6]);
    scale.explicitMax = real(field[8]);
    scale.mark = real(field[9]);
    const int height = std::atoi(field[10].c_str());
    const AxisTickSkips skips{field[11] == "1", field[12] == "1"};
    // Sets min and max from the data, the origin and the bounds flagged as given. It has to come
    // before the digits are counted and the ticks walked, as both read those bounds.
    ScaleBounds(scale, field[5] == "1", field[7] == "1", false);
    const LabelDigits digits = CountLabelDigits(scale);

    // The result is compared as text, so the order of the keys, the quotes and the absence of
    // blanks must match the oracle's line character for character.
    std::string out = "{\"min\":" + Quoted(Fixed17(scale.min)) + ",\"max\":" + Quoted(Fixed17(scale.max)) +
                      ",\"i\":" + std::to_string(digits.integer) + ",\"d\":" + std::to_string(digits.decimals) +
                      ",\"major\":[";
    const char* comma = "";
    for (const AxisTick& tick : MajorTicks(scale, height, skips)) {
        out += std::string(comma) + "[" + Quoted(Fixed17(tick.value)) + "," + std::to_string(tick.row) + "," +
               Quoted(FormatValueLabel(tick.value, digits).GetString()) + "]";
        comma = ",";
    }
    out += "],\"minor\":[";
    comma = "";
    for (const AxisTick& tick : MinorTicks(scale, height, skips)) {
        out += std::string(comma) + "[" + Quoted(Fixed17(tick.value)) + "," + std::to_string(tick.row) + "]";
        comma = ",";
    }
    out += "],\"measured\":[";
    comma = "";
    for (double value : MeasuredLabelValues(scale, unit)) {
        out += std::string(comma) + Quoted(FormatValueLabel(value, digits).GetString());
        comma = ",";
    }
    return out + "]}";
}

}  // namespace

TEST(AxisScaleOracle, TenThousandScalesReckonAlike)
{
    // Without a working python3 there is nothing to compare with, so the test is skipped and does
    // not fail.
    if (std::system("python3 -c 'import json' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 not found";
    const std::string command = std::string("python3 ") + LUMPLOT_ORACLES + "/axis_scale.py 20261230 10000";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string line, pending;
    int cases = 0, differing = 0;
    char buffer[1 << 16];
    std::string carry;
    size_t n;
    // A read can end in the middle of a line. The complete lines are taken out of carry and the
    // unfinished tail stays there for the next read to extend.
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        carry.append(buffer, n);
        size_t start = 0;
        for (size_t end; (end = carry.find('\n', start)) != std::string::npos; start = end + 1) {
            line.assign(carry, start, end - start);
            if (line.rfind("CASE ", 0) == 0) {
                // The oracle prints a case and then its result, so the case is held until the next
                // line arrives.
                pending = line;
                continue;
            }
            ++cases;
            const std::string ours = Reckon(pending);
            // The order of the two conditions matters: differing goes up for each mismatch and for
            // nothing else, while just the first three are printed.
            if (ours != line && ++differing <= 3)
                ADD_FAILURE() << pending << "\n oracle " << line.substr(0, 2000) << "\n ours   "
                              << ours.substr(0, 2000);
        }
        carry.erase(0, start);
    }
    // The exit status shows a script that failed. The count below also shows output that stopped
    // early, since a last line without its newline stays in carry and is not counted.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(cases, 10000);
    EXPECT_EQ(differing, 0);
}
