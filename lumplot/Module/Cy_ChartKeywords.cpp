// The chart's keyword tables, in the order the library builds them, and the
// exact-spelling lookup the plain keyword setters share.
#include "lumplot/Module/Cy_ChartKeywords.h"

#include "lumbase/text/Cy_XString.h"

#include <cstring>

// The Chart's.
Cy_EnumInfo g_Enum_Chart_AutoMinMax(2, "alldata", 0, 0, "viewdata", 1, 0);
Cy_EnumInfo g_Enum_Chart_RotateAxis(4, "none", 0, 0, "exchange", 1, 0, "horzmirror", 2, 0, "vertmirror", 3, 0);
Cy_EnumInfo g_Enum_Chart_LineExtendOrigin(4, "none", 0, 0, "start", 1, 0, "end", 2, 0, "both", 3, 0);
Cy_EnumInfo g_Enum_Chart_ScrollVisible(2, "none", 0, 0, "axis", 1, 0);
Cy_EnumInfo g_Enum_Chart_SeriesExtendAxis(4, "none", 0, 0, "start", 1, 0, "end", 2, 0, "both", 3, 0);
Cy_EnumInfo g_Enum_Chart_BarGradationType(3, "baritem", 0, 0, "barseries", 1, 0, "bargroup", 2, 0);
// The axis's.
Cy_EnumInfo g_Enum_RulerBaseType(2, "point", 0, 0, "distance", 1, 0);
Cy_EnumInfo g_Enum_RulerSortType(3, "none", 0, 0, "ascend", 1, 0, "descend", 2, 0);
// The legend's: the plain sides and the positions inside the board.
Cy_EnumInfo g_Enum_ChartLegend_LocationType(
    24, "bottom", 0, 0, "bottom,center", 1, 0, "bottom,left", 2, 0, "bottom,right", 3, 0, "inplace", 4, 0,
    "inplace,center,center", 5, 0, "inplace,left,bottom", 6, 0, "inplace,left,center", 7, 0, "inplace,left,top", 8, 0,
    "inplace,right,bottom", 9, 0, "inplace,right,center", 10, 0, "inplace,right,top", 11, 0, "left", 12, 0,
    "left,bottom", 13, 0, "left,center", 14, 0, "left,top", 15, 0, "right", 16, 0, "right,bottom", 17, 0,
    "right,center", 18, 0, "right,top", 19, 0, "top", 20, 0, "top,center", 21, 0, "top,left", 22, 0, "top,right", 23,
    0);
Cy_EnumInfo g_Enum_ChartLegend_TypeType(2, "multi", 0, 0, "single", 1, 0);
Cy_EnumInfo g_Enum_ChartLegend_ArrangeType(3, "auto", 0, 0, "vert", 1, 0, "horz", 2, 0);
// The series'. The cap and join values are the pen's own codes.
Cy_EnumInfo g_Enum_ChartSeries_DataTextGuideType(3, "straight", 0, 0, "bend", 1, 0, "bend,bottom", 2, 0);
Cy_EnumInfo g_Enum_ChartSeries_DataTextLocation(3, "point", 0, 0, "item", 1, 0, "origin", 2, 0);
Cy_EnumInfo g_Enum_ChartSeries_PointShape(8, "none", 0, 0, "circle", 1, 0, "crossline", 2, 0, "horzline", 3, 0,
                                          "rectangle", 4, 0, "rhombus", 5, 0, "triangle", 6, 0, "vertline", 7, 0);
Cy_EnumInfo g_Enum_ChartSeries_PointStrokeCap(3, "flat", 0, 0, "round", 2, 0, "square", 1, 0);
Cy_EnumInfo g_Enum_ChartSeries_PointStrokeJoin(3, "bevel", 2, 0, "miter", 0, 0, "round", 1, 0);
Cy_EnumInfo g_Enum_ChartSeries_StrokeCap(3, "flat", 0, 0, "round", 2, 0, "square", 1, 0);
Cy_EnumInfo g_Enum_ChartSeries_StrokeJoin(3, "bevel", 2, 0, "miter", 0, 0, "round", 1, 0);
Cy_EnumInfo g_Enum_ChartSeries_Type(3, "line", 0, 0, "bar", 1, 0, "pie", 2, 0);
Cy_EnumInfo g_Enum_ChartSeries_XAxis(2, "xaxis", 0, 0, "x2axis", 1, 0);
Cy_EnumInfo g_Enum_ChartSeries_YAxis(2, "yaxis", 0, 0, "y2axis", 1, 0);
// The title's: no plain "bottom", no positions inside the board.
Cy_EnumInfo g_Enum_ChartTitle_Location(15, "bottom,center", 0, 0, "bottom,left", 1, 0, "bottom,right", 2, 0, "left", 3,
                                       0, "left,bottom", 4, 0, "left,center", 5, 0, "left,top", 6, 0, "right", 7, 0,
                                       "right,bottom", 8, 0, "right,center", 9, 0, "right,top", 10, 0, "top", 11, 0,
                                       "top,center", 12, 0, "top,left", 13, 0, "top,right", 14, 0);

int32_t CyChartKeywordValue(const Cy_EnumInfo& table, const char* keyword, int32_t def)
{
    if (!keyword || !*keyword)
        return def;
    // A sentinel no chart table uses tells "not found" from a real value.
    constexpr int32_t kMissing = INT32_MIN;
    const int32_t value = table.ConvToValue(keyword, kMissing);
    if (value == kMissing)
        return def;
    const Cy_XString& spelled = table.ConvToName(value);
    const char* text = static_cast<const char*>(spelled);
    return text && std::strcmp(text, keyword) == 0 ? value : def;
}
