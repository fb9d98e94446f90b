// The chart library's load-time list, in the order Cy_PlotLoadTime.h gives.
#include "lumplot/Registration/Cy_PlotLoadTime.h"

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
#include "lumwidgets/Framework/Cy_LoadSteps.h"

#include <cstddef>
#include <iterator>

namespace {

// Pairs the build and the release of one class in a single row, so the two cannot name different
// classes.
#define CY_LOAD_CLASS_OBJECT(Class) \
    Cy_WidgetLoadStep { &Cy_WidgetLoadTime::BuildClassObject<Class>, &Cy_WidgetLoadTime::ReleaseClassObject<Class> }

// The order matters in both directions: CyPlotLoad walks it forwards and CyPlotUnload backwards,
// so one row is all a class needs here.
constexpr Cy_WidgetLoadStep kLoadSteps[] = {
    CY_LOAD_CLASS_OBJECT(Cy_Chart),
    CY_LOAD_CLASS_OBJECT(Cy_ChartAxis),
    CY_LOAD_CLASS_OBJECT(Cy_ChartBoard),
    CY_LOAD_CLASS_OBJECT(Cy_ChartDetail),
    CY_LOAD_CLASS_OBJECT(Cy_ChartAxisEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ChartClickEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ChartDataEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ChartDragEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ChartMouseEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ChartSelectEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ChartSeriesEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ChartFormatChangeEventInfo),
    CY_LOAD_CLASS_OBJECT(Cy_ChartLegend),
    CY_LOAD_CLASS_OBJECT(Cy_ChartSeries),
    CY_LOAD_CLASS_OBJECT(Cy_ChartSeriesSet),
    CY_LOAD_CLASS_OBJECT(Cy_ChartTitle),
};

#undef CY_LOAD_CLASS_OBJECT

// A constant initialiser sets this before any constructor runs, so g_loadRun's constructor finds
// it ready.
bool g_loaded = false;

struct Cy_PlotLoadRun {
    Cy_PlotLoadRun() { CyPlotLoad(); }
    ~Cy_PlotLoadRun() { CyPlotUnload(); }
};
// Its constructor and destructor tie the list to the library's load and unload. After a manual
// CyPlotUnload the destructor finds g_loaded false and does nothing.
const Cy_PlotLoadRun g_loadRun;

}  // namespace

void CyPlotLoad()
{
    if (g_loaded)
        return;
    // Set before the steps run, so a nested call returns at once instead of building the classes
    // twice.
    g_loaded = true;
    for (const Cy_WidgetLoadStep& step : kLoadSteps)
        step.load();
}

void CyPlotUnload()
{
    if (!g_loaded)
        return;
    g_loaded = false;
    // The index is unsigned, so it is tested before it is decremented: with sixteen rows the body
    // sees 15 down to 0.
    for (size_t i = std::size(kLoadSteps); i-- > 0;)
        kLoadSteps[i].unload();
}

bool CyPlotLoaded()
{
    return g_loaded;
}
