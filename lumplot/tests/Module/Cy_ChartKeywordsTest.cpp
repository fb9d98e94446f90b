// The chart's keyword tables: their entries in order, and the lookups the
// plain setters and the style values make through them.
#include "lumplot/Module/Cy_ChartKeywords.h"

#include <gtest/gtest.h>

#include <cstdint>

// Goes from value to name through ConvToName. A value that has no entry must give an empty string,
// not null: EXPECT_STREQ tells the two apart.
TEST(ChartKeywords, NamesAreTheFirstKeywordOfTheirValue)
{
    // The reference member binds each row to the shared table itself, so no table is copied and no
    // row can leave it out.
    struct Case {
        const Cy_ChartKeywordTable& table;
        int32_t value;
        const char* name;
    };
    const Case cases[] = {
        {g_Enum_ChartSeries_StrokeJoin, 2, "bevel"},
        {g_Enum_ChartSeries_StrokeJoin, 0, "miter"},
        {g_Enum_ChartSeries_PointStrokeJoin, 1, "round"},
        {g_Enum_ChartSeries_StrokeCap, 1, "square"},
        {g_Enum_Chart_RotateAxis, 4, ""},
        {g_Enum_Chart_AutoMinMax, 0, "alldata"},
        {g_Enum_ChartLegend_LocationType, 23, "top,right"},
        {g_Enum_ChartTitle_Location, 0, "bottom,center"},
        {g_Enum_ChartSeries_DataTextGuideType, 2, "bend,bottom"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.table.ConvToName(c.value).GetString(), c.name) << c.name;
}

// Goes from keyword to value through CyChartKeywordValue, whose last argument comes back when
// nothing matches.
TEST(ChartKeywords, KeywordsMatchOnlyAsSpelled)
{
    struct Case {
        const Cy_ChartKeywordTable& table;
        const char* keyword;
        int32_t value;
    };
    // A match needs the whole keyword in the same case: for the title "top" gives 11 but "Top"
    // gives -7, and "inplace,left" is not taken as the start of "inplace,left,top". Each table has
    // its own spellings, so "bottom" is 0 for the legend and unknown to the title.
    const Case cases[] = {
        {g_Enum_ChartSeries_PointStrokeCap, "round", 2},
        {g_Enum_ChartTitle_Location, "Top", -7},
        {g_Enum_ChartTitle_Location, "top", 11},
        {g_Enum_ChartTitle_Location, "bottom", -7},
        {g_Enum_ChartLegend_LocationType, "bottom", 0},
        {g_Enum_ChartLegend_LocationType, "inplace,left,top", 8},
        {g_Enum_ChartLegend_LocationType, "inplace,left", -7},
        {g_Enum_ChartSeries_Type, "pie", 2},
        {g_Enum_ChartSeries_Type, "", -7},
        {g_Enum_ChartSeries_Type, nullptr, -7},
    };
    // The fallback -7 differs from every matched value expected here, so a miss cannot pass for a
    // hit, not even for one on value 0.
    for (const Case& c : cases)
        EXPECT_EQ(CyChartKeywordValue(c.table, c.keyword, -7), c.value) << (c.keyword ? c.keyword : "(null)");
}

TEST(ChartKeywords, EveryTableHoldsItsEntries)
{
    struct Case {
        const Cy_ChartKeywordTable& table;
        int count;
    };
    // Adding or removing a table entry means changing its count here.
    const Case cases[] = {
        {g_Enum_Chart_AutoMinMax, 2},          {g_Enum_Chart_RotateAxis, 4},
        {g_Enum_Chart_LineExtendOrigin, 4},    {g_Enum_Chart_ScrollVisible, 2},
        {g_Enum_Chart_SeriesExtendAxis, 4},    {g_Enum_Chart_BarGradationType, 3},
        {g_Enum_RulerBaseType, 2},             {g_Enum_RulerSortType, 3},
        {g_Enum_ChartLegend_LocationType, 24}, {g_Enum_ChartLegend_TypeType, 2},
        {g_Enum_ChartLegend_ArrangeType, 3},   {g_Enum_ChartSeries_DataTextGuideType, 3},
        {g_Enum_ChartSeries_DataTextLocation, 3}, {g_Enum_ChartSeries_PointShape, 8},
        {g_Enum_ChartSeries_PointStrokeCap, 3}, {g_Enum_ChartSeries_PointStrokeJoin, 3},
        {g_Enum_ChartSeries_StrokeCap, 3},     {g_Enum_ChartSeries_StrokeJoin, 3},
        {g_Enum_ChartSeries_Type, 3},          {g_Enum_ChartSeries_XAxis, 2},
        {g_Enum_ChartSeries_YAxis, 2},         {g_Enum_ChartTitle_Location, 15},
    };
    // The label on a failure is the table's name for value 0, not the name of the table. EXPECT_EQ
    // lets the remaining rows run after a mismatch.
    for (const Case& c : cases)
        EXPECT_EQ(c.table.GetCount(), c.count) << c.table.ConvToName(0).GetString();
}
