// The cache database: one SQLite file per bootstrap URL holding the cached
// resources (tbl_cache, whose bytes sit in files of the content folder),
// the session counter (tbl_session) and the sandbox confirmations
// (tbl_localconfirm, tbl_remoteconfirm).
//
// Runtime processes that share the file either work on it directly (the
// single instance) or on copies of its tables, merged back at close: only
// the rows written since this process opened go back into tbl_cache. A
// lock named by the file serialises the statements between the threads of
// a process and between processes (a recursive mutex and a lock file).
//
// Life of a connection:
//   1. OpenDB, ReadSession (CreateTables when it fails), Prepare;
//   2. IncrementSession, Begin: one long transaction for the whole run;
//   3. lookups and writes inside it; UpdateData commits and begins again;
//   4. Commit, MergeBack (on copies), CloseDB.
#pragma once

#include "lumv8base/core/Cy_Object.h"
#include "lumv8base/io/Cy_Buffer.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>
#include <mutex>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lumrt {

// One cache row as the look-up reads it.
struct Cy_CacheEntry {
    int32_t sessionValue = 0;
    Cy_XString version;
    Cy_XString etag;
    Cy_XString cacheDate;
    int32_t cacheLevel = 0;
    int32_t contentLength = 0;
    Cy_XString contentPath;
};

class Cy_CacheDB : public Cy_Object {
public:
    // The layout version a usable database carries.
    static constexpr int32_t kLayoutVersion = 10000;

    Cy_CacheDB();
    ~Cy_CacheDB() override;

    // Once per object: names the file (root + fileName), the lock, the
    // engine's temporary folder; remembers the content folder.
    void Init(const Cy_XString& root, const Cy_XString& fileName, const Cy_XString& contentFolder, int copies);
    bool IsInitialised() const { return !m_path.IsEmpty(); }

    // 0, or -1 (nothing open then).
    int OpenDB();
    // Makes the tables when they are not readable (copies them first when
    // working on copies) and prepares the statements; 0 or -1.
    int Prepare();
    int CreateTables();
    void DropTables();
    // Finalises the statements and closes the connection; 0 or -1.
    int CloseDB();
    int CopyToTemp();
    // 0, or the SQLite code of the transaction statement.
    int Begin();
    int Commit();
    int MergeBack();

    // 0 with a row (content read when its file exists, validators emptied
    // when it does not), 1 without one, -1 on failure.
    int Lookup(const Cy_XString& id, Cy_CacheEntry& entry, Cy_Buffer* content);
    // 0 with non-empty content, 1 without a row, -1 otherwise.
    int ReadContent(const Cy_XString& id, Cy_Buffer& content);
    // Deletes the content files of every row of id.
    void DeleteContent(const Cy_XString& id);
    int InsertEntry(const Cy_XString& id, int32_t session, const Cy_XString& version, const Cy_XString& etag,
                    const Cy_XString& date, int32_t level, const Cy_Buffer& content, const Cy_XString& fileName);
    int UpdateEntry(const Cy_XString& id, int32_t session, const Cy_XString& version, const Cy_XString& etag,
                    const Cy_XString& date, int32_t level, const Cy_Buffer& content, const Cy_XString& fileName);
    // 0 and the row's two numbers, or -1.
    int ReadSession(int32_t& session, int32_t& baseVersion);
    // The new session, or -1.
    int32_t IncrementSession();
    int UpdateSessionValue(const Cy_XString& id, int32_t session);
    // 0 and the version of the last row of id, 1 without a row, -1.
    int GetVersion(const Cy_XString& id, Cy_XString& version);

    int AddTrustPath(const Cy_XString& user, const Cy_XString& path);
    int AddTrustDomain(const Cy_XString& user, const Cy_XString& domain, int32_t port);
    // 0 with rows, 1 without, -1 on failure.
    int ListTrustPaths(const Cy_XString& user, std::vector<Cy_XString>& paths);
    int ListTrustDomains(const Cy_XString& user, std::vector<Cy_XString>& domains, std::vector<int32_t>& ports);

    // Names a new empty file in the content folder; 0 or -1.
    int NewContentFile(Cy_XString& name);

    const Cy_XString& GetPath() const { return m_path; }
    const Cy_XString& GetContentFolder() const { return m_contentFolder; }
    int GetBaseVersion() const { return m_baseVersion; }
    bool IsOpen() const { return m_db != nullptr; }

private:
    enum Statement {
        kLookup,
        kReadSession,
        kInsert,
        kSetSession,
        kSetSessionValue,
        kRewrite,
        kListPaths,
        kAddPath,
        kListDomains,
        kAddDomain,
        kVersion,
        kStatementCount
    };

    int Exec(const char* sql);
    int ReadSessionOnce(int32_t& session, int32_t& baseVersion);
    int WriteEntry(Statement which, const Cy_XString& id, int32_t session, const Cy_XString& version,
                   const Cy_XString& etag, const Cy_XString& date, int32_t level, const Cy_Buffer& content,
                   const Cy_XString& fileName);
    Cy_XString ContentFile(const Cy_XString& name) const;

    // The process-and-thread lock named by the database file.
    void Lock();
    void Unlock();
    class Held;

    Cy_XString m_fileName;
    Cy_XString m_path;
    int m_copies = 0;
    Cy_XString m_contentFolder;
    sqlite3* m_db = nullptr;
    std::recursive_mutex m_threadLock;
    int m_lockDepth = 0;
    int m_lockFd = -1;
    sqlite3_stmt* m_statements[kStatementCount] = {};
    int m_transaction = 0;
    // The local time of the open or the last merge, as stored in timeenter.
    std::string m_openTime;
    int32_t m_baseVersion = 0;
    std::string m_tempFolder;
    char* m_tempDirectory = nullptr;
};

// The text with every \ / : * ? < > | and . removed.
Cy_XString CyCacheSanitiseName(const Cy_XString& text);
// The local time now as "%Y-%m-%d %H:%M:%S".
std::string CyCacheLocalTime();

}  // namespace lumrt
