// The cache manager: the open sequence, the cache decision and the thin
// wrappers the loads and the trust checks call.
#include "lumengine/comm/Cy_CacheManager.h"

#include "lumv8base/io/Cy_File.h"
#include "lumengine/platform/Cy_SystemUtil.h"

#include <sqlite3.h>

#include <sys/stat.h>

namespace lumrt {

Cy_CacheManager::Cy_CacheManager() : m_db(new Cy_CacheDB) {}

Cy_CacheManager::~Cy_CacheManager() { (void)Close(); }

int Cy_CacheManager::Open(const Cy_XString& key, const Cy_XString& root, const Cy_XString& bootstrapUrl,
                          int workOnCopies)
{
    // Without a cache folder the database would land in the working
    // folder of whatever started the runtime.
    if (!m_db || root.IsEmpty())
        return -1;
    const Cy_XString contentFolder = root + CyCacheSanitiseName(key) + u"/";
    const std::string folder = contentFolder.ToUtf8String();
    struct stat info{};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        (void)mkdir(folder.c_str(), 0700);
    m_fileName = CyCacheSanitiseName(bootstrapUrl) + u".db";
    m_db->Init(root, m_fileName, contentFolder, workOnCopies ? 1 : 0);
    if (m_db->OpenDB() != 0)
        return -1;
    int32_t session = 0;
    int32_t baseVersion = 0;
    if (m_db->ReadSession(session, baseVersion) != 0) {
        if (m_db->CreateTables() == 0)
            (void)m_db->ReadSession(session, baseVersion);
    }
    if (baseVersion != Cy_CacheDB::kLayoutVersion) {
        // Another layout: the file goes, the next start makes a new one.
        if (m_db->CloseDB() == 0)
            (void)Cy_File::Delete(m_db->GetPath());
        return -1;
    }
    if (m_db->Prepare() != 0) {
        (void)m_db->CloseDB();
        return -1;
    }
    m_session = m_db->IncrementSession();
    m_opened = 1;
    return m_db->Begin();
}

int Cy_CacheManager::Close()
{
    if (!m_opened || !m_db || !m_db->IsOpen())
        return 0;
    (void)m_db->Commit();
    if (m_mergeOnClose)
        (void)m_db->MergeBack();
    (void)m_db->CloseDB();
    return 0;
}

int Cy_CacheManager::CheckCache(const Cy_XString& id, int32_t level, const Cy_XString& version, Cy_XString& etag,
                                Cy_XString& date, Cy_Buffer& content, int32_t& contentLength)
{
    if (!IsUsable() || level == kCacheNone)
        return 0;
    Cy_CacheEntry entry;
    Cy_Buffer stored;
    const int found = m_db->Lookup(id, entry, &stored);
    if (found < 0)
        return 0;
    if (found == 1)
        return 1;
    const int32_t requested = level == -1 ? 0 : level;
    int result;
    if (requested != entry.cacheLevel)
        result = 4;
    else if (entry.cacheLevel == kCacheNone)
        return 0;
    else if (entry.cacheLevel == kCacheStatic)
        result = Cy_SystemUtil::VersionCompare(version, entry.version) > 0 ? 4 : 3;
    else if (entry.cacheLevel == kCacheSession) {
        result = 3;
        if (m_session > entry.sessionValue) {
            (void)m_db->UpdateSessionValue(id, m_session);
            result = 2;
        }
    } else
        result = 2;
    etag = entry.etag;
    date = entry.cacheDate;
    content = stored;
    contentLength = entry.contentLength;
    return result;
}

int Cy_CacheManager::ReadContent(const Cy_XString& id, Cy_Buffer& content)
{
    if (!IsUsable())
        return 0;
    return m_db->ReadContent(id, content);
}

int Cy_CacheManager::AddCache(const Cy_XString& id, const Cy_XString& version, const Cy_XString& etag,
                              const Cy_XString& date, int32_t level, const Cy_Buffer& content)
{
    if (!IsUsable())
        return -1;
    Cy_XString file;
    if (m_db->NewContentFile(file) != 0)
        return -1;
    return m_db->InsertEntry(id, m_session, version, etag, date, level, content, file) == 0 ? 0 : -1;
}

int Cy_CacheManager::UpdateCache(const Cy_XString& id, const Cy_XString& version, const Cy_XString& etag,
                                 const Cy_XString& date, int32_t level, const Cy_Buffer& content)
{
    if (!IsUsable())
        return -1;
    Cy_XString file;
    if (m_db->NewContentFile(file) != 0)
        return -1;
    m_db->DeleteContent(id);
    (void)m_db->UpdateEntry(id, m_session, version, etag, date, level, content, file);
    return 0;
}

Cy_XString Cy_CacheManager::GetVersion(const Cy_XString& id)
{
    Cy_XString version;
    if (IsUsable() && m_db->GetVersion(id, version) != 0)
        version.Empty();
    return version;
}

int Cy_CacheManager::AddTrustPath(const Cy_XString& user, const Cy_XString& path)
{
    if (IsUsable())
        (void)m_db->AddTrustPath(user, path);
    return 0;
}

int Cy_CacheManager::AddTrustDomain(const Cy_XString& user, const Cy_XString& domain, int32_t port)
{
    if (IsUsable())
        (void)m_db->AddTrustDomain(user, domain, port);
    return 0;
}

int Cy_CacheManager::GetTrustPaths(const Cy_XString& user, std::vector<Cy_XString>& paths)
{
    if (IsUsable())
        (void)m_db->ListTrustPaths(user, paths);
    return 0;
}

int Cy_CacheManager::GetTrustDomains(const Cy_XString& user, std::vector<Cy_XString>& domains,
                                     std::vector<int32_t>& ports)
{
    if (!IsUsable())
        return -1;
    return m_db->ListTrustDomains(user, domains, ports) == 0 ? 0 : -1;
}

int Cy_CacheManager::UpdateData()
{
    if (!m_db)
        return 0;
    if (!IsUsable())
        return 0;
    const int committed = m_db->Commit();
    if (committed != SQLITE_OK)
        return committed;
    return m_db->Begin();
}

}  // namespace lumrt
