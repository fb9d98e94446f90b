// The platform global's managers: started before the bootstrap download,
// stopped when the script environment goes.
#include "lumengine/platform/Cy_PlatformGlobal.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"

namespace lumrt {

int Cy_PlatformGlobal::StartManagers()
{
    return 0;
}

int Cy_PlatformGlobal::StopManagers()
{
    if (Cy_PreRenderManager* manager = Cy_PreRenderManager::GetManager())
        manager->Stop();
    return 0;
}

int Cy_PlatformGlobal::deleteCacheDB()
{
    return 0;
}

}  // namespace lumrt
