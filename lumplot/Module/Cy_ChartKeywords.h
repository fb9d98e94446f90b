// The keyword tables of the chart's keyword-valued properties, exported by
// the library and built by their static constructors while it loads, before
// any export can be called; only read afterwards.
//
// Each table is the object model's keyword table (Cy_EnumInfo, which the
// rows and scripts read) over the same entries as the style system's
// (Cy_StyleEnumInfo, which the style values of the keyword styles parse and
// print through). The object model's lookups fold ASCII case, but a chart
// keyword matches only as written ("Top" is no title location): the plain
// setters go through CyChartKeywordValue, which looks up the style table.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"
#include "lumcore/PlatformLib/Style/Cy_StyleEnumInfo.h"

#include <cstdint>
#include <initializer_list>

class Cy_ChartKeywordTable : public Cy_EnumInfo {
public:
    Cy_ChartKeywordTable(std::initializer_list<Cy_StyleEnumInfo::Entry> entries);

    // The same entries for the style values bound to this table; a member,
    // so that a constant row can name its address.
    const Cy_StyleEnumInfo style;
};

extern Cy_ChartKeywordTable g_Enum_Chart_AutoMinMax;
extern Cy_ChartKeywordTable g_Enum_Chart_RotateAxis;
extern Cy_ChartKeywordTable g_Enum_Chart_LineExtendOrigin;
extern Cy_ChartKeywordTable g_Enum_Chart_ScrollVisible;
extern Cy_ChartKeywordTable g_Enum_Chart_SeriesExtendAxis;
extern Cy_ChartKeywordTable g_Enum_Chart_BarGradationType;
extern Cy_ChartKeywordTable g_Enum_RulerBaseType;
extern Cy_ChartKeywordTable g_Enum_RulerSortType;
extern Cy_ChartKeywordTable g_Enum_ChartLegend_LocationType;
extern Cy_ChartKeywordTable g_Enum_ChartLegend_TypeType;
extern Cy_ChartKeywordTable g_Enum_ChartLegend_ArrangeType;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_DataTextGuideType;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_DataTextLocation;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_PointShape;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_PointStrokeCap;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_PointStrokeJoin;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_StrokeCap;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_StrokeJoin;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_Type;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_XAxis;
extern Cy_ChartKeywordTable g_Enum_ChartSeries_YAxis;
extern Cy_ChartKeywordTable g_Enum_ChartTitle_Location;

// The value of the keyword spelled exactly as the table has it, or def.
int32_t CyChartKeywordValue(const Cy_ChartKeywordTable& table, const char* keyword, int32_t def);
