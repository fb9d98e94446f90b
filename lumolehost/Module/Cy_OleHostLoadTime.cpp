// The ActiveX host library's load-time list, in the order
// Cy_OleHostLoadTime.h gives.
#include "lumolehost/Module/Cy_OleHostLoadTime.h"

#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolehost/Plugin/Cy_PluginComponent.h"
#include "lumwidgets/Framework/Cy_LoadSteps.h"

namespace {

constexpr Cy_WidgetLoadStep kLoadSteps[] = {
    CyClassObjectStep<Cy_AxComponent>(),
    CyClassObjectStep<Cy_PluginComponent>(),
};

bool g_loaded = false;

struct Cy_OleHostLoadRun {
    Cy_OleHostLoadRun() { CyOleHostLoad(); }
    ~Cy_OleHostLoadRun() { CyOleHostUnload(); }
};
const Cy_OleHostLoadRun g_loadRun;

}  // namespace

void CyOleHostLoad()
{
    CyRunLoadSteps(kLoadSteps, g_loaded);
}

void CyOleHostUnload()
{
    CyUndoLoadSteps(kLoadSteps, g_loaded);
}

bool CyOleHostLoaded()
{
    return g_loaded;
}
