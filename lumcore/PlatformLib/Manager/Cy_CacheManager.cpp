// The cache location and open state of one platform global.
#include "lumcore/PlatformLib/Manager/Cy_CacheManager.h"

int32_t Cy_CacheManager::SetCacheLocation(const Cy_XString& baseFolder, const Cy_XString& cacheName)
{
    m_baseFolder = baseFolder;
    m_cacheName = cacheName;
    return 0;
}

int32_t Cy_CacheManager::OpenCacheDatabase(Cy_PlatformGlobal*, int tempTableMode)
{
    ++m_openCount;
    m_open = 1;
    m_tempTableMode = tempTableMode;
    return 0;
}

void Cy_CacheManager::Close()
{
    m_open = 0;
}
