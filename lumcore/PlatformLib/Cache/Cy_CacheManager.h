// Cy_CacheManager: the cache database of one loaded application. It names
// the file (the definition URL and the application key, cleaned of path
// characters), seals and opens stored content, decides per cache level
// whether a stored entry may be served, keeps the session counter that
// gives "session" its meaning, and holds the user's trusted folders and
// domains. The SQLite side is its Cy_CacheDB.
//
// Results: 0 success, -1 failure or a cache that is not open, unless said
// otherwise. Nothing is reported or logged: callers act on the result.
//
// Stored content is sealed (Cy_CacheCipher) with the entry's id bound in;
// an entry whose content does not open is treated as not stored. The load
// manager never stores a transaction's answer or a POST or multipart load,
// whatever the level: those answers belong to one request.
//
// Threads: the load manager's handlers and the UI thread call at once; the
// database object serialises the connection, the opened flag and session
// number are read without a lock.
#pragma once

#include "lumcore/PlatformLib/Cache/Cy_CacheCipher.h"
#include "lumcore/PlatformLib/Cache/Cy_CacheDB.h"

#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

class Cy_PlatformGlobal;
class Cy_XStrArrayObject;
class Cy_IntArrayObject;

// What CheckCache answers.
enum : int32_t {
    CY_CACHECHECK_UNUSED = 0,      // fetch without the cache
    CY_CACHECHECK_NOTCACHED = 1,   // fetch, then AddCache
    CY_CACHECHECK_REVALIDATE = 2,  // ask with the stored validators, then UpdateCache
    CY_CACHECHECK_VALID = 3,       // serve the stored content (DecodeCacheContent)
    CY_CACHECHECK_REFETCH = 4,     // fetch, then UpdateCache
};

class Cy_CacheManager {
public:
    // The schema version a file must carry.
    static constexpr int32_t kBaseVersion = 1002;

    Cy_CacheManager();
    ~Cy_CacheManager();
    Cy_CacheManager(const Cy_CacheManager&) = delete;
    Cy_CacheManager& operator=(const Cy_CacheManager&) = delete;

    // The key part of the file name: the application key without
    // \ / : * ? < > |.
    void SetProfileKey(const Cy_XString& key);
    void SetKey(const Cy_XString& key) { SetProfileKey(key); }
    const Cy_XString& GetKey() const { return m_key; }

    // Stores the cache folder, names the file "<name>_<key>.db" (the name
    // without \ / . blank : ' and ") and makes the folder's "Temp/". 0.
    int32_t SetCacheLocation(const Cy_XString& cacheFolder, const Cy_XString& name);
    const Cy_XString& GetBaseFolder() const { return m_folder; }
    // The name part of the file name.
    const Cy_XString& GetCacheName() const { return m_cacheName; }
    const Cy_XString& GetFileName() const { return m_fileName; }

    // Opens (creating) the file; global may be null (no warning box then).
    // A file of another schema version is deleted and made anew after a
    // warning; a file that is busy or locked is never deleted. 0 or -1.
    [[nodiscard]] int32_t OpenCacheDatabase(Cy_PlatformGlobal* global, int tempTableMode);
    // Commits, writes temporary tables back and closes; always 0.
    int32_t CloseCacheDatabase();
    void Close() { CloseCacheDatabase(); }
    // Closes without commit or write-back and deletes the file; when that
    // worked, opens anew in temporary-table mode. 0 or -1.
    [[nodiscard]] int32_t DeleteCacheDatabase();

    int IsOpen() const { return m_opened.load(std::memory_order_acquire); }
    int GetTempTableMode() const { return m_db->GetTempTableMode(); }
    // How often OpenCacheDatabase was asked.
    int GetOpenCount() const { return m_openCount; }
    int32_t GetSessionNumber() const { return m_session.load(std::memory_order_acquire); }
    Cy_PlatformGlobal* GetPlatformGlobal() const { return m_global; }
    Cy_CacheDB* GetCacheDB() const { return m_db.Get(); }

    // 0 to 4 (the CY_CACHECHECK_ values). A found entry fills the outs:
    // its tag, date text, sealed content and plain length.
    [[nodiscard]] int32_t CheckCache(const Cy_XString& id, int32_t level, const Cy_XString& version, Cy_XString& etag,
                                     Cy_XString& date, Cy_Buffer& content, int32_t& contentLen);
    // Seals the plain bytes and inserts a row with this session; -1 also
    // for an id already stored (nothing changes).
    [[nodiscard]] int32_t AddCache(const Cy_XString& id, const Cy_XString& version, const Cy_XString& etag,
                                   const Cy_XString& date, int32_t level, const Cy_Buffer& content);
    // Seals and rewrites every column of the row with that id; an id not
    // stored changes nothing and succeeds.
    [[nodiscard]] int32_t UpdateCache(const Cy_XString& id, const Cy_XString& version, const Cy_XString& etag,
                                      const Cy_XString& date, int32_t level, const Cy_Buffer& content);
    // out becomes the plain content of what CheckCache gave for id; -1 (out
    // empty) when it does not open.
    [[nodiscard]] int32_t DecodeCacheContent(const Cy_XString& id, const Cy_Buffer& content, int32_t contentLen,
                                             Cy_Buffer& out);
    // The file's stored version of id; empty when missing, on failure or
    // when not open.
    Cy_XString GetCacheVersion(const Cy_XString& id);

    [[nodiscard]] int32_t AddSBTrustPath(const Cy_XString& user, const Cy_XString& path);
    [[nodiscard]] int32_t DeleteSBTrustPath(const Cy_XString& user);
    // Appends the user's folders (making the array when null); -1 also
    // when there is none.
    [[nodiscard]] int32_t GetSBTrustPathList(const Cy_XString& user, Cy_ObjectPtrT<Cy_XStrArrayObject>& paths);
    [[nodiscard]] int32_t AddSBTrustDomain(const Cy_XString& user, const Cy_XString& domain, int32_t port);
    [[nodiscard]] int32_t DeleteSBTrustDomain(const Cy_XString& user);
    // Appends the user's domains and, at the same index, their ports (-1:
    // no port in the URL); -1 also when there is none.
    [[nodiscard]] int32_t GetSBTrustDomainList(const Cy_XString& user, Cy_ObjectPtrT<Cy_XStrArrayObject>& domains,
                                               Cy_ObjectPtrT<Cy_IntArrayObject>& ports);

    // End the open transaction and begin a new one: SQLite's result of
    // the failing step, -1 when not open, else 0. The second does both
    // under one hold and ends only a transaction that is open.
    [[nodiscard]] int32_t CacheDatabaseCommit();
    [[nodiscard]] int32_t CacheDatabaseCommitAndBeginTr();

    // Where the sealing key lives; tests point it at their own file. An
    // empty path means the user's key file.
    void SetKeyPath(const std::string& path);

private:
    [[nodiscard]] int32_t OpenOnce(Cy_PlatformGlobal* global, int tempTableMode, int& reopen);
    void WarnVersion(Cy_PlatformGlobal* global, int32_t storedVersion);
    // A file SQLite found damaged is never kept open: one line to the
    // trace log (the global's, else the engine's), then the file goes.
    void ReportDamage(Cy_PlatformGlobal* global, const Cy_XString& why, const char* outcome);
    // When a statement met damage since the last look: closes, deletes
    // and opens the file anew in the same mode; true when that succeeded.
    [[nodiscard]] bool RebuildIfDamaged();
    // operation's result; a failure that met damage is tried once more on
    // the file made anew.
    template <typename Operation>
    [[nodiscard]] int32_t Retried(Operation operation);
    [[nodiscard]] bool CopyKey(Cy_CacheCipher::Key& key);
    [[nodiscard]] int32_t Store(bool insert, const Cy_XString& id, const Cy_XString& version, const Cy_XString& etag,
                                const Cy_XString& date, int32_t level, const Cy_Buffer& content);
    [[nodiscard]] bool Opens(const Cy_XString& id, const Cy_CacheRow& row);

    std::atomic<int32_t> m_session{0};
    Cy_CacheDBPtr m_db;
    Cy_XString m_folder;
    Cy_XString m_fileName;
    Cy_XString m_cacheName;
    std::atomic<int> m_opened{0};
    int m_flushAtClose = 1;
    Cy_XString m_key;
    Cy_PlatformGlobal* m_global = nullptr;
    int m_openCount = 0;

    std::mutex m_keyMutex;
    // One rebuild at a time; the second thread to meet the damage finds it
    // taken.
    std::mutex m_rebuildMutex;
    std::string m_keyPath;
    Cy_CacheCipher::Key m_cipherKey{};
    bool m_haveKey = false;
};
