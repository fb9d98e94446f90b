// The chart library's class table: its sixteen script classes in the order
// the tools know them by, and the five exports over it. Only the Chart is a
// visual component; the parts live inside a Chart, and the event infos are
// the arguments of the chart's events.
//
// The index counts as unsigned, so a negative one lies outside the table;
// outside it the name and the class object are null and the status and the
// group 0, as a row of no class would be.
#include "lumbase/object/Cy_InnerClassTable.h"
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/EventInfo/Cy_ChartAxisEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartClickEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartDataEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartDragEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartFormatChangeEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartMouseEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartSelectEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartSeriesEventInfo.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::array kInnerClassRows = {
    CY_INNER_CLASS_ROW("Chart", Cy_Chart, 0x11, CY_CLASSGROUP_COMPONENT),
    CY_INNER_CLASS_ROW("ChartAxis", Cy_ChartAxis, 0x11, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("ChartBoard", Cy_ChartBoard, 0x11, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("ChartLegend", Cy_ChartLegend, 0x11, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("ChartTitle", Cy_ChartTitle, 0x11, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("ChartSeriesSet", Cy_ChartSeriesSet, 0x11, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("ChartSeries", Cy_ChartSeries, 0x11, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("ChartDetail", Cy_ChartDetail, 0x11, CY_CLASSGROUP_SUBOBJECT),
    CY_INNER_CLASS_ROW("ChartAxisEventInfo", Cy_ChartAxisEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ChartClickEventInfo", Cy_ChartClickEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ChartDataEventInfo", Cy_ChartDataEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ChartDragEventInfo", Cy_ChartDragEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ChartMouseEventInfo", Cy_ChartMouseEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ChartSelectEventInfo", Cy_ChartSelectEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ChartSeriesEventInfo", Cy_ChartSeriesEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
    CY_INNER_CLASS_ROW("ChartFormatChangeEventInfo", Cy_ChartFormatChangeEventInfo, 0, CY_CLASSGROUP_EVENTINFO),
};

using Table = Cy_InnerClassTableT<kInnerClassRows>;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int32_t GetInnerClassMapCount()
{
    return Table::GetCount();
}

__attribute__((visibility("default"))) const char* GetInnerClassName(int32_t index)
{
    return Table::GetName(index);
}

__attribute__((visibility("default"))) Cy_ClassObjectBase* CreateInnerClass(int32_t index)
{
    return Table::Create(index);
}

__attribute__((visibility("default"))) int32_t GetInnerClassStatEx(int32_t index)
{
    return Table::RowAt(index) ? Table::GetStatus(index) : 0;
}

__attribute__((visibility("default"))) int32_t GetInnerClassGroup(int32_t index)
{
    return Table::RowAt(index) ? Table::GetGroup(index) : 0;
}

}  // extern "C"
