// The platform global's one cache object: opens the cache database of the
// bootstrap URL with the content folder of the runtime key, decides for a
// load whether the cache serves it, and keeps the sandbox confirmations.
//
// The cache decision (CheckCache) for a requested level and version:
//   0  no caching: closed, level 0, the entry stored at level 0, a failure;
//   1  no entry: load, then AddCache;
//   2  revalidate with the returned validators; a 304 is served from
//      ReadContent, a new response replaces the entry (UpdateCache);
//   3  fresh: the returned content serves the load, no network;
//   4  stored under another level or an older version: load as for 2.
#pragma once

#include "lumengine/comm/Cy_CacheDB.h"

#include <vector>

namespace lumrt {

// The cache levels of a load.
enum Cy_CacheLevel : int32_t {
    kCacheNone = 0,
    kCacheDefault = 1,
    kCacheStatic = 2,
    kCacheSession = 3,
    kCacheDynamic = 4,
    kCacheReload = 5,
};

class Cy_CacheManager {
public:
    Cy_CacheManager();
    ~Cy_CacheManager();
    Cy_CacheManager(const Cy_CacheManager&) = delete;
    Cy_CacheManager& operator=(const Cy_CacheManager&) = delete;

    // root ends with a separator. 0, or the SQLite code of beginning the
    // run's transaction; -1 when the database could not be opened or has
    // another layout (that file is then deleted and the cache stays shut).
    int Open(const Cy_XString& key, const Cy_XString& root, const Cy_XString& bootstrapUrl, int workOnCopies);
    int Close();

    int CheckCache(const Cy_XString& id, int32_t level, const Cy_XString& version, Cy_XString& etag,
                   Cy_XString& date, Cy_Buffer& content, int32_t& contentLength);
    int ReadContent(const Cy_XString& id, Cy_Buffer& content);
    int AddCache(const Cy_XString& id, const Cy_XString& version, const Cy_XString& etag, const Cy_XString& date,
                 int32_t level, const Cy_Buffer& content);
    int UpdateCache(const Cy_XString& id, const Cy_XString& version, const Cy_XString& etag,
                    const Cy_XString& date, int32_t level, const Cy_Buffer& content);
    Cy_XString GetVersion(const Cy_XString& id);

    int AddTrustPath(const Cy_XString& user, const Cy_XString& path);
    int AddTrustDomain(const Cy_XString& user, const Cy_XString& domain, int32_t port);
    int GetTrustPaths(const Cy_XString& user, std::vector<Cy_XString>& paths);
    // 0 when rows were found, -1 otherwise.
    int GetTrustDomains(const Cy_XString& user, std::vector<Cy_XString>& domains, std::vector<int32_t>& ports);

    int UpdateData();

    int IsOpened() const { return m_opened; }
    int32_t GetSession() const { return m_session; }
    const Cy_XString& GetFileName() const { return m_fileName; }
    Cy_CacheDB* GetDB() const { return m_db.Get(); }

private:
    // Open and not shut for another layout: the rows may be used.
    bool IsUsable() const { return m_opened && m_db && m_db->IsOpen(); }

    Cy_ObjectPtrT<Cy_CacheDB> m_db;
    Cy_XString m_fileName;
    int32_t m_session = 0;
    int m_opened = 0;
    int m_mergeOnClose = 1;
};

}  // namespace lumrt
