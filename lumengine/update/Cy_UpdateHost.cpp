// The update's machine names and folders as the system answers them.
#include "lumengine/update/Cy_UpdateHost.h"

#include "lumengine/platform/Cy_SystemUtil.h"

namespace lumrt {

void Cy_UpdateHost::FillFromSystem()
{
    (void)Cy_SystemUtil::GetOsVersionString(osVersion);
    (void)Cy_SystemUtil::GetDeviceName(deviceName);
    if (componentFolder.IsEmpty())
        (void)Cy_SystemUtil::GetDefaultComponentPath(componentFolder);
    (void)Cy_SystemUtil::GetMyDocumentPath(documentsFolder);
    // The cache folder's own temporary folder: the user's, not the
    // machine's shared one.
    if (Cy_SystemUtil::GetDefaultCachePath(tempFolder) == 0)
        (void)tempFolder.ConcatInPlace(u"Temp/");
}

}  // namespace lumrt
