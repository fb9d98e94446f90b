// Cy_CacheDB: the SQLite connection behind one application's cache, with
// its prepared statements, its one long transaction and its mutex. The
// cache manager (Cy_CacheManager) decides what to store and serve; this
// object only reads and writes rows.
//
// Two modes. Direct: every statement works on the file's tables inside a
// transaction that stays open from the open to the close or the next
// commit. Temporary-table mode (several instances of one application may
// run at once): the open copies the tables into TEMP tables kept in files
// in the cache's "Temp/" folder, statements work on the copies, and the
// close writes back what this run stored, added and deleted.
//
// Threads: every member that touches the connection takes the mutex for
// the whole of its statement use. Results are SQLite's or 0/1/-1 as said;
// the SQLite error text is never passed on.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One row of tbl_Cache.
struct Cy_CacheRow {
    int32_t sessionValue = 0;
    Cy_XString version;
    Cy_XString etag;
    Cy_XString cacheDate;
    int32_t cacheLevel = 0;
    int32_t contentLen = 0;
    Cy_Buffer content;
    Cy_XString timeEnter;
};

class Cy_CacheDB : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_CacheDB();
    ~Cy_CacheDB() override;
    const char* GetTypeName() const override;
    // The database file's name.
    const char* GetName() const override;

    // Only while the path is still empty: the path becomes folder + file
    // name (the name alone for an empty folder) and the temporary folder
    // the folder's "Temp/".
    void SetPath(const Cy_XString& fileName, const Cy_XString& folder);
    const Cy_XString& GetPath() const { return m_path; }
    const Cy_XString& GetTempFolder() const { return m_tempFolder; }
    void SetFileName(const Cy_XString& fileName) { m_fileName = fileName; }

    void SetTempTableMode(int mode) { m_tempTableMode = mode ? 1 : 0; }
    int GetTempTableMode() const { return m_tempTableMode; }
    int IsConnected();
    int InTransaction() const { return m_inTransaction; }
    // "%Y-%m-%d %H:%M:%S" of the open, then of the last flush.
    Cy_XString GetLastSyncTime();

    // Opens (creating) the file with a busy timeout of 6000 ms; in
    // temporary-table mode temporary files go to the temporary folder.
    // SQLite's result.
    [[nodiscard]] int OpenConnection();
    // Reads tbl_Session: SQLite's result of the read (SQLITE_OK with a row).
    [[nodiscard]] int ReadSessionRow(int32_t& session, int32_t& version);
    // BaseSession through the mode's prepared statement; 0 or -1.
    [[nodiscard]] int ReadCurrentSession(int32_t& session);
    // The schema version of the last successful ReadSessionRow, 0 before.
    int32_t GetSchemaVersion() const { return m_schemaVersion; }
    // The four tables and the session row; 0 or -1.
    [[nodiscard]] int CreateTables();
    void DropTables();
    // 1 when "SELECT ... FROM tbl_Session" prepares.
    int HasSessionTable();
    // The TEMP copies (temporary-table mode); 0, or -1 at the first table
    // that cannot be made.
    [[nodiscard]] int CreateTempTables();
    // Every statement of the mode; a trust statement that does not prepare
    // makes its persistent table and stays unprepared. 0, or -1 when a
    // cache or session statement fails.
    [[nodiscard]] int PrepareStatements();
    // tbl_Session's BaseSession through the mode's statement; 0 or -1.
    [[nodiscard]] int WriteSession(int32_t session);

    // Local time as "%Y-%m-%d %H:%M:%S", the form timeEnter keeps.
    static Cy_XString Now();

    [[nodiscard]] int BeginTransaction();
    // Commits the open transaction, if any; SQLite's result.
    [[nodiscard]] int EndTransaction();
    // SQLite's result of the failing step, else 0.
    [[nodiscard]] int Commit();
    [[nodiscard]] int CommitAndBegin();

    // Entries. ReadEntry: 0 found, 1 no row, -1 failure.
    [[nodiscard]] int ReadEntry(const Cy_XString& id, Cy_CacheRow& row);
    [[nodiscard]] int InsertEntry(const Cy_XString& id, const Cy_CacheRow& row);
    [[nodiscard]] int UpdateEntry(const Cy_XString& id, const Cy_CacheRow& row);
    [[nodiscard]] int MarkEntrySession(const Cy_XString& id, int32_t session);
    // The file's Version of id (always the file's table): 0 found, 1 none,
    // -1 failure.
    [[nodiscard]] int ReadFileVersion(const Cy_XString& id, Cy_XString& version);

    // Trust rows; 0 or -1. The reads give 1 when the user has none.
    [[nodiscard]] int AddTrustPath(const Cy_XString& user, const Cy_XString& path);
    [[nodiscard]] int DeleteTrustPaths(const Cy_XString& user);
    [[nodiscard]] int ReadTrustPaths(const Cy_XString& user, std::vector<Cy_XString>& paths);
    [[nodiscard]] int AddTrustDomain(const Cy_XString& user, const Cy_XString& domain, int32_t port);
    [[nodiscard]] int DeleteTrustDomains(const Cy_XString& user);
    [[nodiscard]] int ReadTrustDomains(const Cy_XString& user, std::vector<std::pair<Cy_XString, int32_t>>& domains);

    // Temporary-table mode: writes the copies back in one transaction;
    // 0 or -1 (the file then stays as it was).
    [[nodiscard]] int Flush();
    // Finalizes the statements and closes the connection, dropping an open
    // transaction and the TEMP tables.
    void CloseConnection();

    // PRAGMA quick_check over the file: SQLITE_OK when it answers "ok",
    // SQLITE_CORRUPT when it names damage, else SQLite's failure (a busy
    // file stays busy).
    [[nodiscard]] int QuickCheck();
    // The first SQLITE_CORRUPT or SQLITE_NOTADB any statement met since the
    // connection opened (0 for none), with SQLite's text for it; taking it
    // clears it, so a damaged file is dealt with, and reported, once.
    int TakeDamage(Cy_XString& text);

private:
    enum Statement {
        kReadSession,
        kReadEntry,
        kInsertEntry,
        kWriteSession,
        kMarkEntry,
        kUpdateEntry,
        kReadPaths,
        kInsertPath,
        kDeletePaths,
        kReadDomains,
        kInsertDomain,
        kDeleteDomains,
        kReadVersion,
        kStatementCount
    };

    int Exec(const char* sql);
    // rc, noted as damage when it is SQLite's corruption or not-a-database.
    int Note(int rc);
    int Step(sqlite3_stmt* statement);
    sqlite3_stmt* Ready(Statement which);
    // Deletes one user's trust rows; temporary-table mode remembers the user
    // so the flush clears the file's rows too.
    int DeleteUserRows(Statement which, const Cy_XString& user, std::set<std::string>& cleared);
    void FinalizeStatements();

    Cy_XString m_path;
    Cy_XString m_fileName;
    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
    sqlite3_stmt* m_statements[kStatementCount] = {};
    int m_inTransaction = 0;
    int m_tempTableMode = 1;
    Cy_XString m_lastSync;
    int32_t m_schemaVersion = 0;
    int m_damage = 0;
    Cy_XString m_damageText;
    Cy_XString m_tempFolder;
    std::string m_tempVfs;
    // Temporary-table mode: what the flush carries into the file besides
    // the added trust rows.
    std::set<std::string> m_storedIds;
    std::set<std::string> m_clearedPathUsers;
    std::set<std::string> m_clearedDomainUsers;
};

using Cy_CacheDBPtr = Cy_ObjectPtrT<Cy_CacheDB>;

// The folder with a trailing "/" unless it is empty or already ends with
// a separator.
Cy_XString CyFolderWithSeparator(const Cy_XString& folder);
