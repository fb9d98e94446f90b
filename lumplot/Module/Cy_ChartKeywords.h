// The keyword tables of the chart's keyword-valued properties, exported by
// the library and built by their static constructors while it loads, before
// any export can be called; only read afterwards.
//
// The engine's tables fold ASCII case when they look a keyword up, but a
// chart keyword matches only as written ("Top" is no title location): the
// plain setters go through CyChartKeywordValue, which takes a keyword only
// when the table spells it byte for byte the same. Every chart table gives
// each value one keyword, so the first keyword of a value is the only one.
#pragma once

#include "lumbase/object/Cy_EnumTables.h"

#include <cstdint>

extern Cy_EnumInfo g_Enum_Chart_AutoMinMax;
extern Cy_EnumInfo g_Enum_Chart_RotateAxis;
extern Cy_EnumInfo g_Enum_Chart_LineExtendOrigin;
extern Cy_EnumInfo g_Enum_Chart_ScrollVisible;
extern Cy_EnumInfo g_Enum_Chart_SeriesExtendAxis;
extern Cy_EnumInfo g_Enum_Chart_BarGradationType;
extern Cy_EnumInfo g_Enum_RulerBaseType;
extern Cy_EnumInfo g_Enum_RulerSortType;
extern Cy_EnumInfo g_Enum_ChartLegend_LocationType;
extern Cy_EnumInfo g_Enum_ChartLegend_TypeType;
extern Cy_EnumInfo g_Enum_ChartLegend_ArrangeType;
extern Cy_EnumInfo g_Enum_ChartSeries_DataTextGuideType;
extern Cy_EnumInfo g_Enum_ChartSeries_DataTextLocation;
extern Cy_EnumInfo g_Enum_ChartSeries_PointShape;
extern Cy_EnumInfo g_Enum_ChartSeries_PointStrokeCap;
extern Cy_EnumInfo g_Enum_ChartSeries_PointStrokeJoin;
extern Cy_EnumInfo g_Enum_ChartSeries_StrokeCap;
extern Cy_EnumInfo g_Enum_ChartSeries_StrokeJoin;
extern Cy_EnumInfo g_Enum_ChartSeries_Type;
extern Cy_EnumInfo g_Enum_ChartSeries_XAxis;
extern Cy_EnumInfo g_Enum_ChartSeries_YAxis;
extern Cy_EnumInfo g_Enum_ChartTitle_Location;

// The value of the keyword spelled exactly as the table has it, or def.
int32_t CyChartKeywordValue(const Cy_EnumInfo& table, const char* keyword, int32_t def);
