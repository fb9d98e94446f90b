// The wrapped-component library's load-time list, in the order
// Cy_OleWidgetsLoadTime.h gives.
#include "lumolewidgets/Module/Cy_OleWidgetsLoadTime.h"

#include "lumolewidgets/Flash/Cy_FlashEventInfos.h"
#include "lumolewidgets/Flash/Cy_FlashPlayer.h"
#include "lumolewidgets/Media/Cy_MediaEventInfos.h"
#include "lumolewidgets/Media/Cy_MediaPlayer.h"
#include "lumolewidgets/Web/Cy_WebBrowser.h"
#include "lumolewidgets/Web/Cy_WebEventInfos.h"
#include "lumwidgets/Framework/Cy_LoadSteps.h"

namespace {

// Ties the building of the class objects to the library's own loading: a static object's
// constructor runs this table and its destructor undoes it, both passing the same flag. Row order
// is build order, so on unload Cy_WebTitleChangeEventInfo goes first and Cy_FlashProgressEventInfo
// last.
constexpr Cy_WidgetLoadStep kLoadSteps[] = {
    CyClassObjectStep<Cy_FlashProgressEventInfo>(),
    CyClassObjectStep<Cy_FlashReadyStateChangeEventInfo>(),
    CyClassObjectStep<Cy_FlashFSCommandEventInfo>(),
    CyClassObjectStep<Cy_FlashPlayer>(),
    CyClassObjectStep<Cy_MediaPlayStateChangedEventInfo>(),
    CyClassObjectStep<Cy_MediaCurrentTimeChangedEventInfo>(),
    CyClassObjectStep<Cy_MediaErrorEventInfo>(),
    CyClassObjectStep<Cy_MediaPlayer>(),
    // The web browser's class object, then its event infos'.
    CyClassObjectStep<Cy_WebBrowser>(),
    CyClassObjectStep<Cy_WebLoadCompEventInfo>(),
    CyClassObjectStep<Cy_WebErrorEventInfo>(),
    CyClassObjectStep<Cy_WebTitleChangeEventInfo>(),
};

// Constant-initialised, so it is already false before g_loadRun's constructor runs and no later
// initialiser resets it.
bool g_loaded = false;

struct Cy_OleWidgetsLoadRun {
    Cy_OleWidgetsLoadRun() { CyOleWidgetsLoad(); }
    ~Cy_OleWidgetsLoadRun() { CyOleWidgetsUnload(); }
};
// Nothing reads this object; its lifetime alone triggers load and unload.
const Cy_OleWidgetsLoadRun g_loadRun;

}  // namespace

void CyOleWidgetsLoad()
{
    CyRunLoadSteps(kLoadSteps, g_loaded);
}

void CyOleWidgetsUnload()
{
    // Can run twice: a test's direct call is still followed by g_loadRun's destructor.
    CyUndoLoadSteps(kLoadSteps, g_loaded);
}

bool CyOleWidgetsLoaded()
{
    return g_loaded;
}
