// The update's machine names and folders as the system answers them, and
// the platform global's services the update calls.
#include "lumengine/update/Cy_UpdateHost.h"

#include "lumengine/comm/Cy_CacheManager.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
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

void Cy_UpdateHost::FillFromPlatform(Cy_PlatformGlobal& global, const Cy_ParsedCmd* commandLine)
{
    command = commandLine;
    componentFolder = global.m_componentPath;
    if (!componentFolder.IsEmpty() && componentFolder.GetAt(componentFolder.GetLength() - 1) != u'/')
        (void)componentFolder.ConcatInPlace(u"/");
    FillFromSystem();
    Cy_PlatformGlobal* owner = &global;
    checkValidDomain = [owner](const Cy_XString& url) { return owner->CheckValidDomain(url); };
    getCachedVersion = [owner](const Cy_XString& url) {
        Cy_CacheManager* cache = owner->GetCacheManager();
        return cache ? cache->GetVersion(url) : Cy_XString();
    };
    storeCachedVersion = [owner](const Cy_XString& url, const Cy_XString& version, bool existed) {
        Cy_CacheManager* cache = owner->GetCacheManager();
        if (!cache)
            return;
        const Cy_Buffer empty;
        if (existed)
            (void)cache->UpdateCache(url, version, Cy_XString(), Cy_XString(), 1, empty);
        else
            (void)cache->AddCache(url, version, Cy_XString(), Cy_XString(), 1, empty);
    };
}

}  // namespace lumrt
