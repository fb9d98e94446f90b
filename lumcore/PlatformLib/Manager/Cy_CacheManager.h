// Cy_CacheManager: the cache database of one platform global, as far as the
// platform global's life needs it: where the cache lives (the base folder
// and the cache name made from the definition URL), the application key,
// and whether the database was opened. Opening records the request and
// the temporary-table mode; it creates nothing on disk yet.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_PlatformGlobal;

class Cy_CacheManager {
public:
    Cy_CacheManager() = default;
    Cy_CacheManager(const Cy_CacheManager&) = delete;
    Cy_CacheManager& operator=(const Cy_CacheManager&) = delete;

    // 0.
    int32_t SetCacheLocation(const Cy_XString& baseFolder, const Cy_XString& cacheName);
    const Cy_XString& GetBaseFolder() const { return m_baseFolder; }
    const Cy_XString& GetCacheName() const { return m_cacheName; }

    void SetKey(const Cy_XString& key) { m_key = key; }
    const Cy_XString& GetKey() const { return m_key; }

    // Opens the database for the global; 0.
    int32_t OpenCacheDatabase(Cy_PlatformGlobal* global, int tempTableMode);
    int IsOpen() const { return m_open; }
    int GetTempTableMode() const { return m_tempTableMode; }
    // How often OpenCacheDatabase was asked.
    int GetOpenCount() const { return m_openCount; }

    // Closes the database; the location stays.
    void Close();

private:
    Cy_XString m_baseFolder;
    Cy_XString m_cacheName;
    Cy_XString m_key;
    int m_open = 0;
    int m_tempTableMode = 0;
    int m_openCount = 0;
};
