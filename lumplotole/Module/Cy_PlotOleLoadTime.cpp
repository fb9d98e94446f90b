// The ActiveX chart library's load-time list, in the order
// Cy_PlotOleLoadTime.h gives.
#include "lumplotole/Module/Cy_PlotOleLoadTime.h"

#include "lumplotole/Chart/Cy_ChartFX.h"
#include "lumwidgets/Framework/Cy_LoadSteps.h"

namespace {

// The download list is empty at load; unload empties it after the class
// object has gone, so no waiting chart outlives the library.
void EmptyDownloadList()
{
    Cy_ChartFX::m_arDownload = Cy_ObjectArray();
}

constexpr Cy_WidgetLoadStep kLoadSteps[] = {
    {nullptr, &EmptyDownloadList},
    CyClassObjectStep<Cy_ChartFX>(),
};

bool g_loaded = false;

struct Cy_PlotOleLoadRun {
    Cy_PlotOleLoadRun() { CyPlotOleLoad(); }
    ~Cy_PlotOleLoadRun() { CyPlotOleUnload(); }
};
const Cy_PlotOleLoadRun g_loadRun;

}  // namespace

void CyPlotOleLoad()
{
    CyRunLoadSteps(kLoadSteps, g_loaded);
}

void CyPlotOleUnload()
{
    CyUndoLoadSteps(kLoadSteps, g_loaded);
}

bool CyPlotOleLoaded()
{
    return g_loaded;
}
