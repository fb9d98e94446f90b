// The cache's SQLite connection, statements and write-back.
#include "lumcore/PlatformLib/Cache/Cy_CacheDB.h"

#include "PlatformLib/Cache/Cy_CacheTempVfs_p.h"

#include <string_view>

#include <cstdio>
#include <ctime>

#include <sqlite3.h>

// Runs the cache database over one SQLite connection: cache entries, the session row and the
// confirmed paths and domains of each user. In temp-table mode the prepared statements work on
// "_temp" copies, and Flush carries the changes back to the file's tables; otherwise they work on
// the file directly. The usual order is SetPath, OpenConnection, the tables, CreateTempTables in
// temp-table mode, PrepareStatements, then reads and writes, and CloseConnection last. m_mutex
// guards the connection, and the helpers Exec, Note, Step, Ready and FinalizeStatements expect it
// to be held already. Damage codes met by Note are kept until TakeDamage collects them.
CY_IMPLEMENT_TYPE(Cy_CacheDB, Cy_Object, "CacheDB")

namespace {

constexpr const char* kCreateSession =
    "CREATE TABLE IF NOT EXISTS tbl_Session (BaseSession INTEGER NOT NULL,\t\tBaseVersion INTEGER NOT NULL)";
constexpr const char* kInsertSession = "INSERT INTO tbl_Session (BaseSession, BaseVersion) VALUES(1, 1002)";
constexpr const char* kCreateCache =
    "CREATE TABLE IF NOT EXISTS tbl_Cache (Id TEXT NOT NULL PRIMARY KEY,\t\tSessionValue INTEGER NOT NULL,\t\t"
    "Version VARCHAR(44),\t\tEtag VARCHAR(24),\t\tCacheDate VARCHAR(30),\t\tCacheLevel INTEGER DEFAULT(0),\t\t"
    "ContentLen INTEGER DEFAULT(0),\t\tContent BLOB,\t\ttimeEnter DATE)";
// ON CONFLICT IGNORE drops a repeated pair silently, so storing it again is no error. Flush relies
// on this when it inserts the whole temp copy over rows the file already has.
constexpr const char* kCreateLocal =
    "CREATE TABLE IF NOT EXISTS tbl_LocalSBConfirm (userid VARCHAR(256),\t\tpath VARCHAR(260),\t\t"
    "PRIMARY KEY (userid , path) ON CONFLICT IGNORE)";
constexpr const char* kCreateRemote =
    "CREATE TABLE IF NOT EXISTS tbl_RemoteSBConfirm (userid VARCHAR(256),\t\tdomain VARCHAR(256),\t\t"
    "port INTEGER,\t\tPRIMARY KEY (userid , domain ,port) ON CONFLICT IGNORE)";

// Pairs of a create and the copy that fills it. They can run once per connection, as the create of
// tbl_Cache_temp fails when the table exists.
constexpr const char* kTempCopies[][2] = {
    {"CREATE TEMP TABLE IF NOT EXISTS tbl_Session_temp (BaseSession INTEGER NOT NULL,\t\t"
     "BaseVersion INTEGER NOT NULL)",
     " INSERT INTO tbl_Session_temp SELECT BaseSession, BaseVersion from tbl_Session"},
    {"CREATE TEMP TABLE tbl_Cache_temp (Id TEXT NOT NULL PRIMARY KEY,\t\tSessionValue INTEGER NOT NULL,\t\t"
     "Version VARCHAR(44),\t\tEtag VARCHAR(24),\t\tCacheDate VARCHAR(30),\t\tCacheLevel INTEGER DEFAULT(0),\t\t"
     "ContentLen INTEGER DEFAULT(0),\t\tContent BLOB,\t\ttimeEnter DATE)",
     "INSERT INTO tbl_Cache_temp SELECT Id ,SessionValue ,Version ,Etag ,CacheDate ,CacheLevel ,ContentLen,"
     "Content,timeEnter FROM tbl_Cache"},
    {"CREATE TEMP TABLE tbl_LocalSBConfirm_temp (userid VARCHAR(256),\t\tpath VARCHAR(260),\t\t"
     "PRIMARY KEY (userid , path) ON CONFLICT IGNORE)",
     "INSERT INTO tbl_LocalSBConfirm_temp SELECT userid ,path FROM tbl_LocalSBConfirm"},
    {"CREATE TEMP TABLE tbl_RemoteSBConfirm_temp (userid VARCHAR(256),\t\tdomain VARCHAR(256),\t\t"
     "port INTEGER,\t\tPRIMARY KEY (userid , domain ,port) ON CONFLICT IGNORE)",
     "INSERT INTO tbl_RemoteSBConfirm_temp SELECT userid ,domain, port FROM tbl_RemoteSBConfirm"},
};

// The statements with "%s" where the mode's table suffix goes; the version
// lookup always reads the file's table.
constexpr const char* kStatementTexts[] = {
    "SELECT BaseSession, BaseVersion FROM tbl_Session%s",
    "SELECT SessionValue, Version, Etag, CacheDate, CacheLevel, ContentLen, Content,timeEnter FROM tbl_Cache%s "
    "WHERE Id=?",
    "INSERT INTO tbl_Cache%s VALUES( ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    "UPDATE tbl_Session%s SET BaseSession=?",
    "UPDATE tbl_Cache%s SET SessionValue=? WHERE Id=?",
    "UPDATE tbl_Cache%s SET SessionValue=?, Version=?, Etag=?, CacheDate=?, CacheLevel=?, ContentLen=?, "
    "Content=?,timeEnter=? WHERE Id=?",
    "SELECT path FROM tbl_LocalSBConfirm%s WHERE userid=?",
    "INSERT INTO tbl_LocalSBConfirm%s VALUES( ?, ? )",
    "DELETE FROM tbl_LocalSBConfirm%s WHERE userid=? ",
    "SELECT domain, port FROM tbl_RemoteSBConfirm%s WHERE userid=?",
    "INSERT INTO tbl_RemoteSBConfirm%s VALUES( ?, ?, ? )",
    "DELETE FROM tbl_RemoteSBConfirm%s WHERE userid=?",
    "SELECT Version FROM tbl_Cache WHERE Id=?",
};

// NULL becomes an empty string. The text is fetched before its byte count, so the count belongs to
// the UTF-8 form just returned.
Cy_XString ColumnText(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text ? Cy_XString(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column))
                : Cy_XString();
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so text may go away before the statement is
// stepped.
int BindText(sqlite3_stmt* statement, int index, const Cy_XString& text)
{
    return sqlite3_bind_text(statement, index, text.GetString(), text.GetLength(), SQLITE_TRANSIENT);
}

// A statement used once, for the write-back.
int StepOnce(sqlite3* db, const char* sql, const std::string* bound = nullptr)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK && bound)
        rc = sqlite3_bind_text(statement, 1, bound->data(), int(bound->size()), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        // Both endings become SQLITE_OK, so that Flush can chain its steps on a single code.
        if (rc == SQLITE_DONE || rc == SQLITE_ROW)
            rc = SQLITE_OK;
    }
    // Also reached when the prepare failed; finalizing a null statement does nothing.
    sqlite3_finalize(statement);
    return rc;
}

// Holds a statement from its reset before binding to its reset after use.
class Use {
public:
    // Clears whatever an earlier use left, so a parameter that is not bound now is NULL and not an
    // old value.
    explicit Use(sqlite3_stmt* statement) : m_statement(statement)
    {
        if (m_statement) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
    }
    // The methods declare their Use after the lock, so this runs while the mutex is still held.
    // Without the reset, a SELECT stopped at its first row would keep its read on the database
    // open, and bound copies of content would stay in memory.
    ~Use()
    {
        if (m_statement) {
            sqlite3_reset(m_statement);
            sqlite3_clear_bindings(m_statement);
        }
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return m_statement; }
    explicit operator bool() const { return m_statement != nullptr; }

private:
    sqlite3_stmt* m_statement;
};

// Binds eight values from index first on. InsertEntry passes 2, giving 2 to 9 after the id at 1;
// UpdateEntry passes 1, giving 1 to 8 with the id at 9. The order must match the column order in
// both statements.
int BindRow(sqlite3_stmt* statement, int first, const Cy_CacheRow& row)
{
    const unsigned char* content = row.content.GetData();
    int rc = sqlite3_bind_int(statement, first, row.sessionValue);
    if (rc == SQLITE_OK)
        rc = BindText(statement, first + 1, row.version);
    if (rc == SQLITE_OK)
        rc = BindText(statement, first + 2, row.etag);
    if (rc == SQLITE_OK)
        rc = BindText(statement, first + 3, row.cacheDate);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int(statement, first + 4, row.cacheLevel);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int(statement, first + 5, row.contentLen);
    // A null pointer would bind SQL NULL, so content without data passes a non-null pointer and is
    // stored as a blob of no bytes.
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_blob(statement, first + 6, content ? content : reinterpret_cast<const unsigned char*>(""),
                               row.content.GetLength(), SQLITE_TRANSIENT);
    if (rc == SQLITE_OK)
        rc = BindText(statement, first + 7, row.timeEnter);
    return rc;
}

std::string Key(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

}  // namespace

// An empty folder stays empty, since adding a slash would turn a relative path into one at the
// root. "cache" becomes "cache/", while "cache/" is returned unchanged.
Cy_XString CyFolderWithSeparator(const Cy_XString& folder)
{
    const std::string_view text(folder.GetString(), size_t(folder.GetLength()));
    if (text.empty() || text.back() == '/' || text.back() == '\\')
        return folder;
    Cy_XString out = folder;
    out += "/";
    return out;
}

Cy_CacheDB::Cy_CacheDB()
{
    // Each connection is used under this object's mutex, so SQLite's own
    // per-connection locking is not needed (the multi-thread mode).
}

Cy_CacheDB::~Cy_CacheDB()
{
    CloseConnection();
}

const char* Cy_CacheDB::GetTypeName() const
{
    return "CacheDB";
}

const char* Cy_CacheDB::GetName() const
{
    return m_fileName.GetString();
}

void Cy_CacheDB::SetPath(const Cy_XString& fileName, const Cy_XString& folder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The first path set stays for good; later calls change nothing. File "a.db" in folder "/data"
    // gives "/data/a.db" and the temp folder "/data/Temp/".
    if (!m_path.IsEmpty())
        return;
    const Cy_XString base = CyFolderWithSeparator(folder);
    m_path = base;
    m_path += fileName;
    m_tempFolder = base;
    m_tempFolder += "Temp/";
}

int Cy_CacheDB::IsConnected()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_db ? 1 : 0;
}

// The local time of the last successful open or flush. Closing the connection does not clear it.
Cy_XString Cy_CacheDB::GetLastSyncTime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastSync;
}

// localtime_r fills a buffer of its own, so threads do not share the result.
Cy_XString Cy_CacheDB::Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return Cy_XString(text);
}

// Takes no lock itself: m_mutex is not recursive and the caller holds it.
int Cy_CacheDB::Exec(const char* sql)
{
    return Note(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr));
}

int Cy_CacheDB::Note(int rc)
{
    // An extended code carries its primary code in the low byte: 267 & 255 is 11, SQLITE_CORRUPT.
    // The first damage is kept and later ones do not replace it. rc is returned unchanged, so Note
    // can wrap a call in place.
    const int primary = rc & 0xff;
    if ((primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) && !m_damage) {
        m_damage = rc;
        m_damageText = Cy_XString(sqlite3_errstr(rc));
    }
    return rc;
}

int Cy_CacheDB::Step(sqlite3_stmt* statement)
{
    return Note(sqlite3_step(statement));
}

// Holds the mutex for the whole check, so other calls wait until it ends.
int Cy_CacheDB::QuickCheck()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return SQLITE_MISUSE;
    sqlite3_stmt* statement = nullptr;
    int rc = Note(sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &statement, nullptr));
    if (rc == SQLITE_OK) {
        // One row "ok", or one row per damage found.
        rc = Step(statement);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            // The first row decides. Other text than "ok" becomes SQLITE_CORRUPT and goes through
            // Note, so TakeDamage reports it as well.
            rc = text && std::string_view(reinterpret_cast<const char*>(text)) == "ok" ? SQLITE_OK : Note(SQLITE_CORRUPT);
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

// Reads and clears under one lock, so a damage is handed out once. 0 with an empty text means none
// was noted.
int Cy_CacheDB::TakeDamage(Cy_XString& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int damage = m_damage;
    text = m_damageText;
    m_damage = 0;
    m_damageText = Cy_XString();
    return damage;
}

int Cy_CacheDB::OpenConnection()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_db)
        return SQLITE_MISUSE;
    // Acquired before the open, which needs the name. A name still held is used again.
    if (m_tempTableMode && !m_tempFolder.IsEmpty() && m_tempVfs.empty())
        m_tempVfs = CyAcquireCacheTempVfs(m_tempFolder.GetString());
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(m_path.GetString(), &m_db, flags, m_tempVfs.empty() ? nullptr : m_tempVfs.c_str());
    // Waits up to 6000 ms for a lock held by another connection before a call answers SQLITE_BUSY.
    if (rc == SQLITE_OK)
        rc = sqlite3_busy_timeout(m_db, 6000);
    // Keeps the temp copies in files instead of memory. A failure here does not fail the open.
    if (rc == SQLITE_OK && m_tempTableMode)
        Exec("PRAGMA temp_store = FILE");
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when the open fails, and it must be closed too.
        // The VFS is released after that, since the connection may use it until then.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        CyReleaseCacheTempVfs(m_tempVfs);
        m_tempVfs.clear();
        return rc;
    }
    m_lastSync = Now();
    m_schemaVersion = 0;
    m_damage = 0;
    m_damageText = Cy_XString();
    // These sets describe temp tables that vanished with the previous connection, so nothing from
    // it may reach the next Flush.
    m_storedIds.clear();
    m_clearedPathUsers.clear();
    m_clearedDomainUsers.clear();
    return SQLITE_OK;
}

// Prepares its own statement on the file's table, so it works before PrepareStatements.
// SQLITE_EMPTY is a table without a row; a missing table shows as the error of the prepare.
// session and version change only when a row was read.
int Cy_CacheDB::ReadSessionRow(int32_t& session, int32_t& version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return SQLITE_MISUSE;
    sqlite3_stmt* statement = nullptr;
    int rc = Note(sqlite3_prepare_v2(m_db, "SELECT BaseSession, BaseVersion FROM tbl_Session", -1, &statement, nullptr));
    if (rc == SQLITE_OK) {
        rc = Step(statement);
        if (rc == SQLITE_ROW) {
            session = sqlite3_column_int(statement, 0);
            version = sqlite3_column_int(statement, 1);
            m_schemaVersion = version;
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_EMPTY;  // a table without its row
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

// Meant for a file without the session table: the insert is unconditional and would add a second
// row to an existing one.
int Cy_CacheDB::CreateTables()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db || Exec(kCreateSession) != SQLITE_OK)
        return -1;
    if (Exec(kInsertSession) != SQLITE_OK || Exec(kCreateCache) != SQLITE_OK) {
        // Dropped again so that HasSessionTable does not take a half-made database for a finished
        // one.
        Exec("DROP TABLE tbl_Session");
        return -1;
    }
    return Exec(kCreateLocal) == SQLITE_OK && Exec(kCreateRemote) == SQLITE_OK ? 0 : -1;
}

void Cy_CacheDB::DropTables()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return;
    // Results are ignored, so a table that is missing does not keep the others from being dropped.
    for (const char* sql : {"DROP TABLE tbl_Session", "DROP TABLE tbl_Cache", "DROP TABLE tbl_LocalSBConfirm",
                            "DROP TABLE tbl_RemoteSBConfirm"})
        Exec(sql);
}

int Cy_CacheDB::HasSessionTable()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return 0;
    sqlite3_stmt* statement = nullptr;
    // Compiling the query is enough, as it fails when the table or a column is missing. A file
    // that cannot be read answers 0 for the same reason.
    const int rc =
        sqlite3_prepare_v2(m_db, "SELECT BaseSession, BaseVersion FROM tbl_Session", -1, &statement, nullptr);
    sqlite3_finalize(statement);
    return rc == SQLITE_OK ? 1 : 0;
}

int Cy_CacheDB::CreateTempTables()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return -1;
    for (const auto& copy : kTempCopies) {
        if (Exec(copy[0]) != SQLITE_OK)
            return -1;
        // The copy may fail, for instance when the file lacks the table; the temp table then
        // simply starts empty.
        Exec(copy[1]);
    }
    return 0;
}

int Cy_CacheDB::PrepareStatements()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return -1;
    // Allows a second call: the old statements are finalized before their slots are overwritten.
    FinalizeStatements();
    const char* suffix = m_tempTableMode ? "_temp" : "";
    int result = 0;
    for (int i = 0; i < kStatementCount; ++i) {
        char sql[512];
        // The version lookup has no "%s", and snprintf ignores the spare argument.
        std::snprintf(sql, sizeof sql, kStatementTexts[i], suffix);
        if (sqlite3_prepare_v2(m_db, sql, -1, &m_statements[i], nullptr) == SQLITE_OK)
            continue;
        // A null slot makes the methods that use it return -1. For the two confirm tables the
        // failure is tolerated: the file's table is created if missing and the result stays as it
        // was. Any other failure gives -1, though the loop still prepares the rest.
        m_statements[i] = nullptr;
        switch (i) {
        case kReadPaths:
        case kInsertPath:
        case kDeletePaths:
            Exec(kCreateLocal);
            break;
        case kReadDomains:
        case kInsertDomain:
        case kDeleteDomains:
            Exec(kCreateRemote);
            break;
        default:
            result = -1;
        }
    }
    return result;
}

// Slots are set to null so that a later call does not finalize them twice.
void Cy_CacheDB::FinalizeStatements()
{
    for (sqlite3_stmt*& statement : m_statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

// Null for a closed connection as well as for a statement that was not prepared, so callers have
// one case to test.
sqlite3_stmt* Cy_CacheDB::Ready(Statement which)
{
    return m_db ? m_statements[which] : nullptr;
}

int Cy_CacheDB::ReadCurrentSession(int32_t& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kReadSession));
    if (!use || Step(*use) != SQLITE_ROW)
        return -1;
    session = sqlite3_column_int(*use, 0);
    return 0;
}

// The update has no WHERE clause and also ends as done, with 0, when the table holds no row.
int Cy_CacheDB::WriteSession(int32_t session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kWriteSession));
    if (!use || sqlite3_bind_int(*use, 1, session) != SQLITE_OK)
        return -1;
    return Step(*use) == SQLITE_DONE ? 0 : -1;
}

int Cy_CacheDB::BeginTransaction()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return -1;
    const int rc = Exec("BEGIN TRANSACTION");
    // Follows what SQLite really did: a BEGIN inside an open transaction fails and leaves the flag
    // alone.
    if (rc == SQLITE_OK)
        m_inTransaction = 1;
    return rc;
}

int Cy_CacheDB::EndTransaction()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return -1;
    // Nothing open counts as success, so the call may be repeated.
    if (!m_inTransaction)
        return SQLITE_OK;
    const int rc = Exec("COMMIT TRANSACTION");
    // A COMMIT that fails because the database is busy leaves the transaction open. The flag then
    // stays set and the call can be tried again.
    if (rc == SQLITE_OK)
        m_inTransaction = 0;
    return rc;
}

int Cy_CacheDB::Commit()
{
    int rc = SQLITE_OK;
    {
        // The block releases the mutex before BeginTransaction locks it again; holding it across
        // that call would deadlock. Another thread can therefore get in between the two.
        // CommitAndBegin does both steps under one lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_db)
            return -1;
        rc = Exec("COMMIT TRANSACTION");
        if (rc == SQLITE_OK)
            m_inTransaction = 0;
    }
    if (rc != SQLITE_OK)
        return rc;
    return BeginTransaction();
}

int Cy_CacheDB::CommitAndBegin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db)
        return -1;
    // Without an open transaction this goes straight to the BEGIN, where Commit would return the
    // error of its COMMIT.
    if (m_inTransaction) {
        const int rc = Exec("COMMIT TRANSACTION");
        if (rc != SQLITE_OK)
            return rc;
        m_inTransaction = 0;
    }
    const int rc = Exec("BEGIN TRANSACTION");
    if (rc == SQLITE_OK)
        m_inTransaction = 1;
    return rc;
}

// 0 with the row filled, 1 when the id has no row, -1 on an error. After -1 the row may be partly
// filled and must not be used.
int Cy_CacheDB::ReadEntry(const Cy_XString& id, Cy_CacheRow& row)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kReadEntry));
    if (!use || BindText(*use, 1, id) != SQLITE_OK)
        return -1;
    const int rc = Step(*use);
    if (rc == SQLITE_DONE)
        return 1;
    if (rc != SQLITE_ROW)
        return -1;
    row.sessionValue = sqlite3_column_int(*use, 0);
    row.version = ColumnText(*use, 1);
    row.etag = ColumnText(*use, 2);
    row.cacheDate = ColumnText(*use, 3);
    row.cacheLevel = sqlite3_column_int(*use, 4);
    row.contentLen = sqlite3_column_int(*use, 5);
    // The blob is fetched before its size, the order SQLite asks for. A blob of no bytes comes
    // back as a null pointer.
    const void* blob = sqlite3_column_blob(*use, 6);
    const int bytes = sqlite3_column_bytes(*use, 6);
    // Replaced first, so a row object used again does not keep the content of an earlier entry.
    row.content = Cy_Buffer();
    if (blob && bytes > 0 && !row.content.Set(static_cast<const unsigned char*>(blob), bytes))
        return -1;
    // Catches a copy that came out with another length than the stored blob.
    if (row.content.GetLength() != (blob ? bytes : 0))
        return -1;
    row.timeEnter = ColumnText(*use, 7);
    return 0;
}

int Cy_CacheDB::InsertEntry(const Cy_XString& id, const Cy_CacheRow& row)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kInsertEntry));
    // An id that is already stored breaks the primary key and gives -1; UpdateEntry is the call
    // for that case.
    if (!use || BindText(*use, 1, id) != SQLITE_OK || BindRow(*use, 2, row) != SQLITE_OK ||
        Step(*use) != SQLITE_DONE)
        return -1;
    // Noted after the insert succeeded, so that Flush carries this row to the file.
    if (m_tempTableMode)
        m_storedIds.insert(Key(id));
    return 0;
}

int Cy_CacheDB::UpdateEntry(const Cy_XString& id, const Cy_CacheRow& row)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kUpdateEntry));
    if (!use || BindRow(*use, 1, row) != SQLITE_OK || BindText(*use, 9, id) != SQLITE_OK ||
        Step(*use) != SQLITE_DONE)
        return -1;
    // An update that matches no row also ends as done and returns 0. The change count keeps such
    // an id out of the list for Flush.
    if (m_tempTableMode && sqlite3_changes(m_db) > 0)
        m_storedIds.insert(Key(id));
    return 0;
}

// Touches the session value alone. An id without a row returns 0 too.
int Cy_CacheDB::MarkEntrySession(const Cy_XString& id, int32_t session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kMarkEntry));
    if (!use || sqlite3_bind_int(*use, 1, session) != SQLITE_OK || BindText(*use, 2, id) != SQLITE_OK)
        return -1;
    return Step(*use) == SQLITE_DONE ? 0 : -1;
}

// Reads the file's table in both modes, so in temp-table mode it shows the version of the last
// flush and not one stored since. 1 means the file has no such row.
int Cy_CacheDB::ReadFileVersion(const Cy_XString& id, Cy_XString& version)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kReadVersion));
    if (!use || BindText(*use, 1, id) != SQLITE_OK)
        return -1;
    const int rc = Step(*use);
    if (rc == SQLITE_DONE)
        return 1;
    if (rc != SQLITE_ROW)
        return -1;
    version = ColumnText(*use, 0);
    return 0;
}

// A pair that is already there is ignored by the table and returns 0 as well.
int Cy_CacheDB::AddTrustPath(const Cy_XString& user, const Cy_XString& path)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kInsertPath));
    if (!use || BindText(*use, 1, user) != SQLITE_OK || BindText(*use, 2, path) != SQLITE_OK)
        return -1;
    return Step(*use) == SQLITE_DONE ? 0 : -1;
}

int Cy_CacheDB::DeleteUserRows(Statement which, const Cy_XString& user, std::set<std::string>& cleared)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(which));
    if (!use || BindText(*use, 1, user) != SQLITE_OK || Step(*use) != SQLITE_DONE)
        return -1;
    // The delete reached the temp copy only, so the user is remembered for Flush to clear the
    // file's rows too. This happens even if the copy had no rows for the user.
    if (m_tempTableMode)
        cleared.insert(Key(user));
    return 0;
}

int Cy_CacheDB::DeleteTrustPaths(const Cy_XString& user)
{
    return DeleteUserRows(kDeletePaths, user, m_clearedPathUsers);
}

int Cy_CacheDB::ReadTrustPaths(const Cy_XString& user, std::vector<Cy_XString>& paths)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kReadPaths));
    if (!use || BindText(*use, 1, user) != SQLITE_OK)
        return -1;
    int rc = SQLITE_ROW;
    // Rows are appended to what the caller's list already holds. With 2 entries before and 3
    // after, the answer is 0; still 2 means no rows and gives 1. On -1, rows read before the error
    // stay in the list.
    const size_t before = paths.size();
    while ((rc = Step(*use)) == SQLITE_ROW)
        paths.push_back(ColumnText(*use, 0));
    if (rc != SQLITE_DONE)
        return -1;
    return paths.size() > before ? 0 : 1;
}

int Cy_CacheDB::AddTrustDomain(const Cy_XString& user, const Cy_XString& domain, int32_t port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kInsertDomain));
    if (!use || BindText(*use, 1, user) != SQLITE_OK || BindText(*use, 2, domain) != SQLITE_OK ||
        sqlite3_bind_int(*use, 3, port) != SQLITE_OK)
        return -1;
    return Step(*use) == SQLITE_DONE ? 0 : -1;
}

int Cy_CacheDB::DeleteTrustDomains(const Cy_XString& user)
{
    return DeleteUserRows(kDeleteDomains, user, m_clearedDomainUsers);
}

// Same results as ReadTrustPaths, and it appends in the same way. A NULL port reads as 0.
int Cy_CacheDB::ReadTrustDomains(const Cy_XString& user, std::vector<std::pair<Cy_XString, int32_t>>& domains)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Use use(Ready(kReadDomains));
    if (!use || BindText(*use, 1, user) != SQLITE_OK)
        return -1;
    int rc = SQLITE_ROW;
    const size_t before = domains.size();
    while ((rc = Step(*use)) == SQLITE_ROW)
        domains.emplace_back(ColumnText(*use, 0), sqlite3_column_int(*use, 1));
    if (rc != SQLITE_DONE)
        return -1;
    return domains.size() > before ? 0 : 1;
}

// The write-back carries the rows stored by id rather than by time: a row
// stored within the second of the open or the last flush is carried too.
// A user's cleared trust rows are cleared in the file before this run's
// rows go in, so a clear is not undone at the next start.
int Cy_CacheDB::Flush()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_db || !m_tempTableMode)
        return -1;
    // SQLite does not nest transactions, so one that is still open makes this fail. EndTransaction
    // has to come first.
    if (Exec("BEGIN TRANSACTION") != SQLITE_OK)
        return -1;
    // The first failure sticks: the steps after it are skipped and the whole write-back is rolled
    // back below.
    int rc = SQLITE_OK;
    for (const std::string& user : m_clearedPathUsers)
        if (rc == SQLITE_OK)
            rc = StepOnce(m_db, "DELETE FROM tbl_LocalSBConfirm WHERE userid=?", &user);
    for (const std::string& user : m_clearedDomainUsers)
        if (rc == SQLITE_OK)
            rc = StepOnce(m_db, "DELETE FROM tbl_RemoteSBConfirm WHERE userid=?", &user);
    for (const char* sql :
         {"Insert into tbl_LocalSBConfirm (userid , path) SELECT userid , path FROM tbl_LocalSBConfirm_temp",
          "Insert into tbl_RemoteSBConfirm (userid , domain ,port) SELECT userid , domain ,port FROM "
          "tbl_RemoteSBConfirm_temp",
          "Update tbl_Session SET BaseSession = (SELECT BaseSession FROM tbl_Session_temp)",
          "Update tbl_Session SET BaseVersion = (SELECT BaseVersion FROM tbl_Session_temp)"})
        if (rc == SQLITE_OK)
            rc = StepOnce(m_db, sql);
    // Each id replaces its whole row in the file. An id with no row in the temp copy selects
    // nothing and leaves the file's row alone.
    for (const std::string& id : m_storedIds)
        if (rc == SQLITE_OK)
            rc = StepOnce(m_db,
                          "Insert or replace into tbl_Cache"
                          "(Id , SessionValue , Version , Etag,CacheDate,CacheLevel,ContentLen,Content,timeEnter) "
                          "SELECT Id ,SessionValue ,Version ,Etag ,CacheDate ,CacheLevel ,ContentLen,Content,"
                          "timeEnter FROM tbl_Cache_temp WHERE Id=?",
                          &id);
    // StepOnce does not look for damage, so its code is passed through Note here. A failed COMMIT
    // can leave the transaction open, hence the rollback in both cases. The sets are kept, so the
    // next Flush carries the same changes again.
    if (Note(rc) != SQLITE_OK || Exec("COMMIT TRANSACTION") != SQLITE_OK) {
        Exec("ROLLBACK TRANSACTION");
        return -1;
    }
    m_lastSync = Now();
    // Cleared only after the commit, when the file holds everything they stood for.
    m_storedIds.clear();
    m_clearedPathUsers.clear();
    m_clearedDomainUsers.clear();
    return 0;
}

// Does not flush: in temp-table mode, changes made since the last Flush are lost with the temp
// tables. A transaction still open is rolled back, not committed.
void Cy_CacheDB::CloseConnection()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The order matters: sqlite3_close_v2 keeps a connection alive while statements remain, and
    // the VFS must outlast the connection.
    FinalizeStatements();
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_inTransaction = 0;
    CyReleaseCacheTempVfs(m_tempVfs);
    m_tempVfs.clear();
}
