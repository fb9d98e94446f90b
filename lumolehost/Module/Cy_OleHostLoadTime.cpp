// The ActiveX host library's load-time list, in the order
// Cy_OleHostLoadTime.h gives.
#include "lumolehost/Module/Cy_OleHostLoadTime.h"

#include "lumolehost/Host/Cy_AxComponent.h"
#include "lumolehost/Plugin/Cy_PluginComponent.h"
#include "lumwidgets/Framework/Cy_LoadSteps.h"

namespace {

// A class's download list is empty at load; unload empties it after the
// class object has gone, so no waiting component outlives the library.
template <class Class>
void EmptyDownloadList()
{
    Class::m_arDownload = Cy_ObjectArray();
}

template <class Class>
constexpr Cy_WidgetLoadStep CyDownloadListStep()
{
    return {nullptr, &EmptyDownloadList<Class>};
}

constexpr Cy_WidgetLoadStep kLoadSteps[] = {
    CyDownloadListStep<Cy_AxComponent>(),
    CyClassObjectStep<Cy_AxComponent>(),
    CyDownloadListStep<Cy_PluginComponent>(),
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
