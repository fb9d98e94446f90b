// The engine steps handed to the driver.
#include "lumemit/units/EngineUnits.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumemit/engine/EngineStart.h"
#include "lumemit/style/StyleMap.h"

namespace lumemit {

namespace {
// The engine's worker threads for the run.
constexpr int32_t kManagerThreads = 3;
}  // namespace

int EngineUnits::StartEngine(GenerationContext& context)
{
    (void)CyGetApp()->InitManagers(kManagerThreads, -1, Cy_XString(""), Cy_XString(""), 0);
    return lumemit::StartEngine(context);
}

int EngineUnits::CreateApplicationObject(GenerationContext& context)
{
    return lumemit::CreateApplicationObject(context);
}

int EngineUnits::BuildStyleMap(GenerationContext& context) { return lumemit::BuildStyleMap(EngineGlobal(context)); }

void EngineUnits::Finish(GenerationContext& context)
{
    StopEngine(context);
    Cy_PlatformApp* app = CyGetApp();
    if (app->IsManagersStarted())
        app->CloseManagers(-1);
    app->Destroy();
}

}  // namespace lumemit
