// The chart's keyword tables, in the order the library builds them, and the
// exact-spelling lookup the plain keyword setters share.
#include "lumplot/Module/Cy_ChartKeywords.h"

// The Chart's.
Cy_ChartKeywordTable g_Enum_Chart_AutoMinMax{{"alldata", 0, 0}, {"viewdata", 1, 0}};
// Each entry is a keyword, its value and a flag, in the order the constructor hands them to Add;
// the flag is 0 throughout these tables.
Cy_ChartKeywordTable g_Enum_Chart_RotateAxis{{"none", 0, 0}, {"exchange", 1, 0}, {"horzmirror", 2, 0},
    {"vertmirror", 3, 0}};
// "none" has to keep the value 0, because the chart's GetLineExtendOrigin answers 0 when the style
// is not set.
Cy_ChartKeywordTable g_Enum_Chart_LineExtendOrigin{{"none", 0, 0}, {"start", 1, 0}, {"end", 2, 0}, {"both", 3, 0}};
Cy_ChartKeywordTable g_Enum_Chart_ScrollVisible{{"none", 0, 0}, {"axis", 1, 0}};
Cy_ChartKeywordTable g_Enum_Chart_SeriesExtendAxis{{"none", 0, 0}, {"start", 1, 0}, {"end", 2, 0}, {"both", 3, 0}};
// "baritem" has to stay 0 for the same reason: it is what GetBarGradationType answers without a
// value.
Cy_ChartKeywordTable g_Enum_Chart_BarGradationType{{"baritem", 0, 0}, {"barseries", 1, 0}, {"bargroup", 2, 0}};
// The axis's.
Cy_ChartKeywordTable g_Enum_RulerBaseType{{"point", 0, 0}, {"distance", 1, 0}};
Cy_ChartKeywordTable g_Enum_RulerSortType{{"none", 0, 0}, {"ascend", 1, 0}, {"descend", 2, 0}};
// The legend's: the plain sides and the positions inside the board.
Cy_ChartKeywordTable g_Enum_ChartLegend_LocationType{{"bottom", 0, 0}, {"bottom,center", 1, 0}, {"bottom,left", 2, 0},
    {"bottom,right", 3, 0}, {"inplace", 4, 0}, {"inplace,center,center", 5, 0}, {"inplace,left,bottom", 6, 0},
    {"inplace,left,center", 7, 0}, {"inplace,left,top", 8, 0}, {"inplace,right,bottom", 9, 0},
    {"inplace,right,center", 10, 0}, {"inplace,right,top", 11, 0}, {"left", 12, 0}, {"left,bottom", 13, 0},
    {"left,center", 14, 0}, {"left,top", 15, 0}, {"right", 16, 0}, {"right,bottom", 17, 0}, {"right,center", 18, 0},
    {"right,top", 19, 0}, {"top", 20, 0}, {"top,center", 21, 0}, {"top,left", 22, 0}, {"top,right", 23, 0}};
Cy_ChartKeywordTable g_Enum_ChartLegend_TypeType{{"multi", 0, 0}, {"single", 1, 0}};
Cy_ChartKeywordTable g_Enum_ChartLegend_ArrangeType{{"auto", 0, 0}, {"vert", 1, 0}, {"horz", 2, 0}};
// The series'. The cap and join values are the pen's own codes.
Cy_ChartKeywordTable g_Enum_ChartSeries_DataTextGuideType{{"straight", 0, 0}, {"bend", 1, 0}, {"bend,bottom", 2, 0}};
Cy_ChartKeywordTable g_Enum_ChartSeries_DataTextLocation{{"point", 0, 0}, {"item", 1, 0}, {"origin", 2, 0}};
// These values are also the CY_CHART_SHAPE_ constants, and cy_chart_draw_point_shape uses them as
// indexes into its figure table, so "rectangle" at 4 must stay in step with both.
Cy_ChartKeywordTable g_Enum_ChartSeries_PointShape{{"none", 0, 0}, {"circle", 1, 0}, {"crossline", 2, 0},
    {"horzline", 3, 0}, {"rectangle", 4, 0}, {"rhombus", 5, 0}, {"triangle", 6, 0}, {"vertline", 7, 0}};
// The rows run by name, not by value. "round" is 2 as a cap but 1 as a join, so a value read from
// one table means something else in the other.
Cy_ChartKeywordTable g_Enum_ChartSeries_PointStrokeCap{{"flat", 0, 0}, {"round", 2, 0}, {"square", 1, 0}};
Cy_ChartKeywordTable g_Enum_ChartSeries_PointStrokeJoin{{"bevel", 2, 0}, {"miter", 0, 0}, {"round", 1, 0}};
Cy_ChartKeywordTable g_Enum_ChartSeries_StrokeCap{{"flat", 0, 0}, {"round", 2, 0}, {"square", 1, 0}};
Cy_ChartKeywordTable g_Enum_ChartSeries_StrokeJoin{{"bevel", 2, 0}, {"miter", 0, 0}, {"round", 1, 0}};
Cy_ChartKeywordTable g_Enum_ChartSeries_Type{{"line", 0, 0}, {"bar", 1, 0}, {"pie", 2, 0}};
Cy_ChartKeywordTable g_Enum_ChartSeries_XAxis{{"xaxis", 0, 0}, {"x2axis", 1, 0}};
// The same 0 and 1 select the axis in the owner's ComputeValueScale: 0 the y axis, 1 the second y
// axis.
Cy_ChartKeywordTable g_Enum_ChartSeries_YAxis{{"yaxis", 0, 0}, {"y2axis", 1, 0}};
// The title's: no plain "bottom", no positions inside the board.
Cy_ChartKeywordTable g_Enum_ChartTitle_Location{{"bottom,center", 0, 0}, {"bottom,left", 1, 0},
    {"bottom,right", 2, 0}, {"left", 3, 0}, {"left,bottom", 4, 0}, {"left,center", 5, 0}, {"left,top", 6, 0},
    {"right", 7, 0}, {"right,bottom", 8, 0}, {"right,center", 9, 0}, {"right,top", 10, 0}, {"top", 11, 0},
    {"top,center", 12, 0}, {"top,left", 13, 0}, {"top,right", 14, 0}};

// One list fills both lookups, the style table through its constructor and the base table through
// Add, so a keyword cannot have different values in the two.
Cy_ChartKeywordTable::Cy_ChartKeywordTable(std::initializer_list<Cy_StyleEnumInfo::Entry> entries)
    : Cy_EnumInfo(0), style(entries)
{
    for (const Cy_StyleEnumInfo::Entry& entry : entries)
        Add(entry.name, entry.value, entry.flag);
}

// Values hold only within their own table: "top,left" gives 13 for the title and 22 for the
// legend, while "bottom" gives 0 for the legend and def for the title, which has no such entry.
int32_t CyChartKeywordValue(const Cy_ChartKeywordTable& table, const char* keyword, int32_t def)
{
    // A null keyword answers def without reaching the lookup.
    return keyword ? table.style.ConvToValue(keyword, def) : def;
}
