// The cache database's connection, tables, statements and rows (see the
// header for the life of a connection). Texts are bound and read as UTF-8;
// the statement texts are the database's own and never change, so a file
// written by one build is read by every other.
#include "lumengine/comm/Cy_CacheDB.h"

#include "lumv8base/io/Cy_File.h"
#include "lumengine/platform/Cy_SystemUtil.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <ctime>
#include <string>

namespace lumrt {
namespace {

// The statement texts by role: the table itself, then its copy.
struct StatementText {
    // Prepare picks one of the two texts by m_copies. Both must take the same parameters and yield
    // the same columns in the same order, since the methods bind and read by number without
    // knowing which was chosen.
    const char* direct;
    const char* onCopies;
};

// Indexed by the Statement values, so the order here must follow that enumeration. The last pair
// names tbl_cache on both sides: on copies, GetVersion still answers from the main table, and a
// row inserted in this run shows there after MergeBack.
constexpr StatementText kStatementTexts[] = {
    {"SELECT sessionvalue, version, etag, cachedate, cachelevel, contentlen, contentpath,timeenter FROM tbl_cache "
     "WHERE id=?",
     "SELECT sessionvalue, version, etag, cachedate, cachelevel, contentlen, contentpath,timeenter FROM "
     "tbl_cache_temp WHERE id=?"},
    {"SELECT basesession, baseversion FROM tbl_session", "SELECT basesession, baseversion FROM tbl_session_temp"},
    {"INSERT INTO tbl_cache VALUES( ?, ?, ?, ?, ?, ?, ?, ?, ?)",
     "INSERT INTO tbl_cache_temp VALUES( ?, ?, ?, ?, ?, ?, ?, ?, ?)"},
    {"UPDATE tbl_session SET basesession=?", "UPDATE tbl_session_temp SET basesession=?"},
    {"UPDATE tbl_cache SET sessionvalue=? WHERE id=?", "UPDATE tbl_cache_temp SET sessionvalue=? WHERE id=?"},
    {"UPDATE tbl_cache SET sessionvalue=?, version=?, etag=?, cachedate=?, cachelevel=?, contentlen=?, "
     "contentpath=?,timeenter=? WHERE id=?",
     "UPDATE tbl_cache_temp SET sessionvalue=?, version=?, etag=?, cachedate=?, cachelevel=?, contentlen=?, "
     "contentpath=?,timeenter=? WHERE id=?"},
    {"SELECT path FROM tbl_localconfirm WHERE userid=?", "SELECT path FROM tbl_localconfirm_temp WHERE userid=?"},
    {"INSERT INTO tbl_localconfirm VALUES( ?, ? )", "INSERT INTO tbl_localconfirm_temp VALUES( ?, ? )"},
    {"SELECT domain, port FROM tbl_remoteconfirm WHERE userid=?",
     "SELECT domain, port FROM tbl_remoteconfirm_temp WHERE userid=?"},
    {"INSERT INTO tbl_remoteconfirm VALUES( ?, ?, ? )", "INSERT INTO tbl_remoteconfirm_temp VALUES( ?, ?, ? )"},
    {"SELECT version FROM tbl_cache WHERE id=?", "SELECT version FROM tbl_cache WHERE id=?"},
};

constexpr char kCreateSession[] =
    "CREATE TABLE IF NOT EXISTS tbl_session (basesession INTEGER NOT NULL,baseversion INTEGER NOT NULL)";
// The table has no key, so a second run of this would add a second row. DropTables comes before
// CreateTables for that reason. The first IncrementSession on a new database turns the 1 into 2.
constexpr char kInsertSession[] = "INSERT INTO tbl_session (basesession, baseversion) VALUES(1, 10000)";
constexpr char kCreateCache[] =
    "CREATE TABLE IF NOT EXISTS tbl_cache (id TEXT NOT NULL PRIMARY KEY,sessionvalue INTEGER NOT NULL,version "
    "VARCHAR(44),etag VARCHAR(24),cachedate VARCHAR(30),cachelevel INTEGER DEFAULT(0),contentlen INTEGER "
    "DEFAULT(0),contentpath TEXT ,timeenter DATE)";
// ON CONFLICT IGNORE makes a repeated pair a silent success: AddTrustPath returns 0 for it, and
// MergeBack can copy back rows the table already holds without failing.
constexpr char kCreateLocal[] =
    "CREATE TABLE IF NOT EXISTS tbl_localconfirm (userid VARCHAR(256),path VARCHAR(260), PRIMARY KEY (userid , "
    "path) ON CONFLICT IGNORE  )";
constexpr char kCreateRemote[] =
    "CREATE TABLE IF NOT EXISTS tbl_remoteconfirm (userid VARCHAR(256), domain VARCHAR(256),port INTEGER, "
    "PRIMARY KEY (userid , domain ,port) ON CONFLICT IGNORE )";

// The copies: the session and confirmations live in the connection's
// temporary database; tbl_cache_temp is an ordinary table that stays in the
// file and is shared by every process working on copies.
constexpr char kCreateSessionTemp[] =
    "CREATE TEMP TABLE IF NOT EXISTS tbl_session_temp (basesession INTEGER NOT NULL,baseversion INTEGER NOT NULL)";
constexpr char kCreateCacheTemp[] =
    "CREATE TABLE IF NOT EXISTS tbl_cache_temp (id TEXT NOT NULL PRIMARY KEY,sessionvalue INTEGER NOT "
    "NULL,version VARCHAR(44),etag VARCHAR(24),cachedate VARCHAR(30),cachelevel INTEGER DEFAULT(0),contentlen "
    "INTEGER DEFAULT(0),contentpath TEXT ,timeenter DATE)";
// Has no IF NOT EXISTS, unlike the session copy, so a second CopyToTemp on the same connection
// stops here with -1.
constexpr char kCreateLocalTemp[] =
    "CREATE TEMP TABLE tbl_localconfirm_temp (userid VARCHAR(256), path VARCHAR(260), PRIMARY KEY (userid , path) "
    "ON CONFLICT IGNORE  )";
constexpr char kCreateRemoteTemp[] =
    "CREATE TEMP TABLE tbl_remoteconfirm_temp (userid VARCHAR(256), domain VARCHAR(256),port INTEGER, PRIMARY KEY "
    "(userid , domain ,port) ON CONFLICT IGNORE )";

// sqlite3_temp_directory is one setting of the whole process: the
// connections that set it take turns under this lock.
std::mutex s_tempDirectoryLock;

// SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because bytes is gone when this
// returns. An empty text is bound as an empty string, not as NULL, since data() is not null.
int BindText(sqlite3_stmt* statement, int index, const Cy_XString& text)
{
    const std::string bytes = text.ToUtf8String();
    return sqlite3_bind_text(statement, index, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
}

// The text is asked for before its size, so the byte count is that of the UTF-8 form. A NULL
// column gives an empty string. The copy must be made before the statement is stepped or reset,
// which ends the life of SQLite's pointer.
Cy_XString ColumnText(sqlite3_stmt* statement, int column)
{
    Cy_XString out;
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text)
        out.SetUtf8(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
    return out;
}

}  // namespace

// Holds the database's lock for a scope.
class Cy_CacheDB::Held {
public:
    // Going through the destructor releases the lock on the many early returns below. Copying is
    // deleted because a copy would unlock a second time.
    explicit Held(Cy_CacheDB& db) : m_db(db) { m_db.Lock(); }
    ~Held() { m_db.Unlock(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

private:
    Cy_CacheDB& m_db;
};

// Drops the listed characters rather than replacing them: "a:b.txt" becomes "abtxt". Names that
// differ just in those characters therefore come out equal.
Cy_XString CyCacheSanitiseName(const Cy_XString& text)
{
    std::u16string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        if (std::u16string_view(u"\\/:*?<>|.").find(unit) == std::u16string_view::npos)
            out.push_back(unit);
    }
    return Cy_XString(out.c_str(), int32_t(out.size()));
}

// The fields run from year to second with leading zeros, so comparing two of these texts as
// strings compares their times; MergeBack's timeenter test depends on that. The result has 19
// characters and fits the buffer.
std::string CyCacheLocalTime()
{
    const time_t now = time(nullptr);
    struct tm local{};
    localtime_r(&now, &local);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

Cy_CacheDB::Cy_CacheDB()
{
    // Refused once the engine is initialised: the default is then kept.
    (void)sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
}

// The lock file is closed after CloseDB, which still takes the lock through that descriptor.
Cy_CacheDB::~Cy_CacheDB()
{
    (void)CloseDB();
    if (m_lockFd >= 0)
        (void)close(m_lockFd);
}

// A call after the first successful one changes nothing. The folders are joined by plain
// concatenation, so root and contentFolder must bring their own trailing separator: root "/a/" and
// file "c.db" give "/a/c.db", "/a/c.db.lock" and "/a/Temp/".
void Cy_CacheDB::Init(const Cy_XString& root, const Cy_XString& fileName, const Cy_XString& contentFolder,
                      int copies)
{
    if (IsInitialised())
        return;
    m_fileName = fileName;
    m_path = root.IsEmpty() ? fileName : root + fileName;
    // The lock file stands for the mutex named by the database file: every
    // process of this user that opens the same database meets it.
    const std::string lockPath = (m_path + u".lock").ToUtf8String();
    // O_CLOEXEC keeps the descriptor out of programs this process starts; an inherited one would
    // share the same flock and could keep it held.
    m_lockFd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    m_tempFolder = (root + u"Temp/").ToUtf8String();
    m_contentFolder = contentFolder;
    m_copies = copies;
}

// Two locks in a fixed order, threads first and then processes. flock belongs to the open file, so
// threads sharing m_lockFd would not shut each other out by it alone. The depth is changed while
// the thread lock is held.
void Cy_CacheDB::Lock()
{
    m_threadLock.lock();
    if (m_lockDepth++ == 0 && m_lockFd >= 0) {
        // A signal can interrupt the wait, which is then taken up again.
        while (flock(m_lockFd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
}

void Cy_CacheDB::Unlock()
{
    // flock does not count its holders, so one LOCK_UN would free it for nested users too; the
    // depth leaves that to the outermost Unlock. It goes before the thread lock, which guards the
    // depth.
    if (--m_lockDepth == 0 && m_lockFd >= 0)
        (void)flock(m_lockFd, LOCK_UN);
    m_threadLock.unlock();
}

// Without a connection the answer is SQLITE_MISUSE, which differs from SQLITE_OK, so callers see
// an ordinary failure.
int Cy_CacheDB::Exec(const char* sql)
{
    return m_db ? sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) : SQLITE_MISUSE;
}

int Cy_CacheDB::OpenDB()
{
    if (m_db)
        return 0;
    const std::string path = m_path.ToUtf8String();
    // A failed open can still hand back a connection object, so it is closed here too. Resetting
    // m_db keeps a later OpenDB from taking the database for open.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return -1;
    }
    // A statement that meets another connection's lock retries for up to 6,000 ms before it fails
    // with SQLITE_BUSY.
    if (sqlite3_busy_timeout(m_db, 6000) != SQLITE_OK) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return -1;
    }
    if (m_copies) {
        (void)Exec("PRAGMA temp_store = FILE");
        std::lock_guard<std::mutex> held(s_tempDirectoryLock);
        sqlite3_free(m_tempDirectory == sqlite3_temp_directory ? nullptr : m_tempDirectory);
        // Allocated by SQLite's own allocator because it is released with sqlite3_free. The member
        // remembers which string this connection installed, so that CloseDB can tell it from one
        // set later by another connection.
        m_tempDirectory = sqlite3_mprintf("%s", m_tempFolder.c_str());
        sqlite3_temp_directory = m_tempDirectory;
    }
    // The lower bound for MergeBack: rows of tbl_cache_temp stamped earlier than this are not
    // carried back.
    m_openTime = CyCacheLocalTime();
    return 0;
}

// A readable row in tbl_session is what Prepare and CopyToTemp take as the sign of a usable
// database. A later step that fails therefore drops the tables made before it, so that the next
// attempt starts from nothing instead of finding half a set.
int Cy_CacheDB::CreateTables()
{
    if (Exec(kCreateSession) != SQLITE_OK)
        return -1;
    if (Exec(kInsertSession) != SQLITE_OK || Exec(kCreateCache) != SQLITE_OK) {
        (void)Exec("DROP TABLE tbl_session");
        return -1;
    }
    if (Exec(kCreateLocal) != SQLITE_OK) {
        (void)Exec("DROP TABLE tbl_cache");
        (void)Exec("DROP TABLE tbl_session");
        return -1;
    }
    if (Exec(kCreateRemote) != SQLITE_OK) {
        (void)Exec("DROP TABLE tbl_cache");
        (void)Exec("DROP TABLE tbl_session");
        (void)Exec("DROP TABLE tbl_localconfirm");
        return -1;
    }
    return 0;
}

// Results are ignored because some of the tables may not exist. Cached rows and confirmations are
// lost with them.
void Cy_CacheDB::DropTables()
{
    (void)Exec("DROP TABLE tbl_session");
    (void)Exec("DROP TABLE tbl_cache");
    (void)Exec("DROP TABLE tbl_localconfirm");
    (void)Exec("DROP TABLE tbl_remoteconfirm");
}

// Prepares its own statement because it runs before m_statements is filled. A missing table fails
// in the prepare and an empty one in the step; both return -1 and leave the outputs untouched.
// Finalizing a null statement does nothing.
int Cy_CacheDB::ReadSessionOnce(int32_t& session, int32_t& baseVersion)
{
    sqlite3_stmt* statement = nullptr;
    int result = -1;
    if (sqlite3_prepare_v2(m_db, "SELECT basesession, baseversion FROM tbl_session", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        session = sqlite3_column_int(statement, 0);
        baseVersion = sqlite3_column_int(statement, 1);
        result = 0;
    }
    sqlite3_finalize(statement);
    return result;
}

// Makes sure of the main tables first, since the copies are filled from them. A failed CREATE ends
// the work with -1, while a failed fill is passed over and leaves that copy with what it had.
int Cy_CacheDB::CopyToTemp()
{
    int32_t session = 0;
    int32_t version = 0;
    if (ReadSessionOnce(session, version) != 0) {
        DropTables();
        if (CreateTables() != 0)
            return -1;
    }
    // A copy that fails as a whole (tbl_cache_temp still holding a row of
    // the same id from an earlier run) keeps the rows it had.
    if (Exec(kCreateSessionTemp) != SQLITE_OK)
        return -1;
    (void)Exec("INSERT INTO tbl_session_temp SELECT basesession, baseversion from tbl_Session");
    if (Exec(kCreateCacheTemp) != SQLITE_OK)
        return -1;
    (void)Exec("INSERT INTO tbl_cache_temp SELECT id ,sessionvalue ,version ,etag ,cachedate ,cachelevel "
               ",contentlen,contentpath,timeenter FROM tbl_cache");
    if (Exec(kCreateLocalTemp) != SQLITE_OK)
        return -1;
    (void)Exec("INSERT INTO tbl_localconfirm_temp SELECT userid ,path FROM tbl_localconfirm");
    if (Exec(kCreateRemoteTemp) != SQLITE_OK) {
        (void)Exec("DROP TABLE tbl_remoteconfirm");
        return -1;
    }
    (void)Exec("INSERT INTO tbl_remoteconfirm_temp SELECT userid ,domain, port FROM tbl_remoteconfirm");
    return 0;
}

// Needs an open connection. With copies it must fill them before preparing, because a statement
// naming a table that does not exist cannot be prepared.
int Cy_CacheDB::Prepare()
{
    if (m_copies) {
        if (CopyToTemp() != 0)
            return -1;
    } else {
        int32_t session = 0;
        int32_t version = 0;
        if (ReadSessionOnce(session, version) != 0) {
            DropTables();
            if (CreateTables() != 0)
                return -1;
        }
    }
    for (int i = 0; i < kStatementCount; ++i) {
        const char* text = m_copies ? kStatementTexts[i].onCopies : kStatementTexts[i].direct;
        // A text that fails to prepare leaves a null slot and does not fail Prepare. This is why
        // the methods below test their statement first and return -1 without it.
        if (sqlite3_prepare_v2(m_db, text, -1, &m_statements[i], nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_statements[i]);
            m_statements[i] = nullptr;
            if (i == kVersion)
                fputs("Failed to Create Version query\n", stderr);
        }
    }
    return 0;
}

int Cy_CacheDB::CloseDB()
{
    Held held(*this);
    // Statements go before the connection: sqlite3_close refuses with SQLITE_BUSY while one is
    // still alive. The slots are cleared so that a later call finds null rather than a dead
    // statement.
    for (sqlite3_stmt*& statement : m_statements) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    int result = 0;
    if (m_db) {
        result = sqlite3_close(m_db) == SQLITE_OK ? 0 : -1;
        m_db = nullptr;
    }
    if (m_tempDirectory) {
        std::lock_guard<std::mutex> lock(s_tempDirectoryLock);
        // Another connection may have put its own folder there since; the setting is cleared just
        // when it is still this one's string, which is about to be freed.
        if (sqlite3_temp_directory == m_tempDirectory)
            sqlite3_temp_directory = nullptr;
        sqlite3_free(m_tempDirectory);
        m_tempDirectory = nullptr;
    }
    m_transaction = 0;
    return result;
}

// Returns SQLite's code, not -1. A second Begin inside an open transaction fails and leaves the
// flag set. The lock is held for this call alone, so writes by other threads through this object
// fall into the same transaction.
int Cy_CacheDB::Begin()
{
    Held held(*this);
    const int result = Exec("BEGIN TRANSACTION");
    if (result == SQLITE_OK)
        m_transaction = 1;
    return result;
}

// Without a successful Begin there is nothing to end, and the answer is 0. Otherwise it is
// SQLite's code.
int Cy_CacheDB::Commit()
{
    Held held(*this);
    if (!m_transaction)
        return 0;
    m_transaction = 0;
    return Exec("END TRANSACTION");
}

// Carries this run's changes from the copies to the main tables in one transaction. SQLite does
// not nest BEGIN, so a transaction still open from Begin makes this return -1; Commit has to come
// first. Without copies it reports success at once.
int Cy_CacheDB::MergeBack()
{
    if (!m_copies || !m_db)
        return 0;
    if (Exec("BEGIN TRANSACTION") != SQLITE_OK)
        return -1;
    // Rows are stamped to the second: a row written in the second the
    // database opened is this run's too, so the comparison takes equality
    // (a strict one drops every entry of a short run).
    const std::string cacheMerge =
        "Insert or replace into tbl_Cache (Id, SessionValue, Version, Etag, CacheDate, CacheLevel, ContentLen, "
        "Contentpath, timeEnter) SELECT Id, SessionValue, Version, Etag, CacheDate, CacheLevel, ContentLen, "
        "Contentpath, timeEnter FROM tbl_Cache_temp where  timeEnter>='" +
        m_openTime + "'";
    // The confirmation copies go back whole, and pairs already present are skipped by the tables'
    // conflict rule. Cache rows replace those of the same id, but are chosen by their time stamp.
    const char* steps[] = {
        "Insert into tbl_LocalConfirm (userid, path) SELECT userid, path FROM tbl_LocalConfirm_temp",
        "Insert into tbl_RemoteConfirm (userid, domain, port) SELECT userid, domain, port FROM tbl_RemoteConfirm_temp",
        "Update tbl_Session SET BaseSession = (SELECT BaseSession FROM tbl_Session_temp)",
        "Update tbl_Session SET BaseVersion = (SELECT BaseVersion FROM tbl_Session_temp)",
        cacheMerge.c_str(),
    };
    for (const char* sql : steps) {
        sqlite3_stmt* statement = nullptr;
        const bool done = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr) == SQLITE_OK &&
                          sqlite3_step(statement) == SQLITE_DONE;
        sqlite3_finalize(statement);
        if (!done) {
            // The merge stops here; its transaction is rolled back rather
            // than left open on a connection about to close.
            (void)Exec("ROLLBACK");
            return -1;
        }
    }
    const int result = Exec("END TRANSACTION");
    // Moves the bound forward, so a second merge takes just the rows stamped since. After a merge
    // at 10:01:00, a row of 10:00:05 is not copied again.
    m_openTime = CyCacheLocalTime();
    return result == SQLITE_OK ? 0 : -1;
}

int Cy_CacheDB::ReadSession(int32_t& session, int32_t& baseVersion)
{
    if (!m_db)
        return -1;
    return ReadSessionOnce(session, baseVersion);
}

// Reads the number, adds one and stores it under a single hold of the lock, so that two users of
// the same table do not get the same value: a stored 7 returns 8. An empty table gives -1. On
// copies the number lives in the connection's temporary table until MergeBack.
int32_t Cy_CacheDB::IncrementSession()
{
    Held held(*this);
    sqlite3_stmt* read = m_statements[kReadSession];
    sqlite3_stmt* write = m_statements[kSetSession];
    if (!read || !write)
        return -1;
    int32_t session = -1;
    if (sqlite3_step(read) == SQLITE_ROW)
        session = sqlite3_column_int(read, 0) + 1;
    // Ends the read before the update of the same table begins, and makes the statement ready for
    // its next use.
    sqlite3_reset(read);
    if (session < 0)
        return -1;
    sqlite3_bind_int(write, 1, session);
    const int done = sqlite3_step(write);
    sqlite3_reset(write);
    sqlite3_clear_bindings(write);
    return done == SQLITE_DONE ? session : -1;
}

Cy_XString Cy_CacheDB::ContentFile(const Cy_XString& name) const { return m_contentFolder + name; }

// Returns 0 for a row, 1 for an unknown id and -1 for an error. A row whose content file is
// missing still counts as found, so callers that need the bytes must check for them, as
// ReadContent does.
int Cy_CacheDB::Lookup(const Cy_XString& id, Cy_CacheEntry& entry, Cy_Buffer* content)
{
    {
        Held held(*this);
        sqlite3_stmt* statement = m_statements[kLookup];
        if (!statement)
            return -1;
        BindText(statement, 1, id);
        const int step = sqlite3_step(statement);
        if (step == SQLITE_ROW) {
            entry.sessionValue = sqlite3_column_int(statement, 0);
            entry.version = ColumnText(statement, 1);
            entry.etag = ColumnText(statement, 2);
            entry.cacheDate = ColumnText(statement, 3);
            entry.cacheLevel = sqlite3_column_int(statement, 4);
            entry.contentLength = sqlite3_column_int(statement, 5);
            entry.contentPath = ColumnText(statement, 6);
        }
        // Comes after the columns are copied, because the reset ends the row. It also lets the
        // statement be bound again; left unreset, the next bind would fail.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (step == SQLITE_DONE)
            return 1;
        if (step != SQLITE_ROW)
            return -1;
    }
    const std::string file = ContentFile(entry.contentPath).ToUtf8String();
    // The test for an empty name is needed because ContentFile would then give the content folder
    // itself, which may well exist.
    const bool present = !entry.contentPath.IsEmpty() && access(file.c_str(), F_OK) == 0;
    if (present) {
        Cy_Buffer read;
        // The caller's buffer is replaced when bytes were read, and otherwise keeps its former
        // contents.
        if (content && Cy_File::ReadFile(ContentFile(entry.contentPath), read) > 0)
            *content = read;
    } else {
        // Without its bytes the entry sends no validators: the next load
        // fetches the resource afresh.
        entry.etag.Empty();
        entry.cacheDate.Empty();
    }
    return 0;
}

// Lookup's 1 and -1 pass through. A row without readable bytes becomes -1, and content is written
// on success alone. The local buffer starts empty, so its length tells whether something was read.
int Cy_CacheDB::ReadContent(const Cy_XString& id, Cy_Buffer& content)
{
    Cy_CacheEntry entry;
    Cy_Buffer read;
    const int found = Lookup(id, entry, &read);
    if (found != 0)
        return found;
    if (read.GetLength() <= 0)
        return -1;
    content = read;
    return 0;
}

// Removes the files and leaves the row. A later Lookup still finds the id but blanks its etag and
// date, because the file is gone. Names are gathered under the lock and the files deleted after it
// is released.
void Cy_CacheDB::DeleteContent(const Cy_XString& id)
{
    std::vector<Cy_XString> files;
    {
        Held held(*this);
        sqlite3_stmt* statement = m_statements[kLookup];
        if (!statement)
            return;
        BindText(statement, 1, id);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            Cy_XString name = ColumnText(statement, 6);
            if (!name.IsEmpty())
                files.push_back(name);
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    for (const Cy_XString& name : files)
        (void)Cy_File::Delete(ContentFile(name));
}

int Cy_CacheDB::NewContentFile(Cy_XString& name)
{
    return Cy_SystemUtil::MakeUniqueFile(m_contentFolder, "", &name, nullptr);
}

// Shared by InsertEntry and UpdateEntry, whose statements take the same nine values in a different
// order. The row is written first, and the file follows once the lock is released.
int Cy_CacheDB::WriteEntry(Statement which, const Cy_XString& id, int32_t session, const Cy_XString& version,
                           const Cy_XString& etag, const Cy_XString& date, int32_t level, const Cy_Buffer& content,
                           const Cy_XString& fileName)
{
    int step = SQLITE_ERROR;
    {
        Held held(*this);
        sqlite3_stmt* statement = m_statements[which];
        if (!statement)
            return -1;
        // The insert binds the id first, the rewrite last.
        const int first = which == kInsert ? 2 : 1;
        if (which == kInsert)
            BindText(statement, 1, id);
        const std::string now = CyCacheLocalTime();
        // For the insert, first is 2: session is parameter 2 and the time stamp 9, after the id at
        // 1. For the rewrite, first is 1: the values fill 1 to 8 and the id takes 9.
        sqlite3_bind_int(statement, first, session);
        BindText(statement, first + 1, version);
        BindText(statement, first + 2, etag);
        BindText(statement, first + 3, date);
        sqlite3_bind_int(statement, first + 4, level);
        sqlite3_bind_int(statement, first + 5, content.GetLength());
        BindText(statement, first + 6, fileName);
        sqlite3_bind_text(statement, first + 7, now.c_str(), -1, SQLITE_TRANSIENT);
        if (which != kInsert)
            BindText(statement, 9, id);
        step = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    // A refused row returns before the content file is touched.
    if (step != SQLITE_DONE)
        return -1;
    return Cy_SystemUtil::SaveFileFromBuffer(ContentFile(fileName), content.GetData(), content.GetLength());
}

// The id is the table's primary key, so inserting one that exists fails with -1; UpdateEntry is
// the call for that case.
int Cy_CacheDB::InsertEntry(const Cy_XString& id, int32_t session, const Cy_XString& version,
                            const Cy_XString& etag, const Cy_XString& date, int32_t level, const Cy_Buffer& content,
                            const Cy_XString& fileName)
{
    return WriteEntry(kInsert, id, session, version, etag, date, level, content, fileName);
}

// An UPDATE that matches no row also ends in SQLITE_DONE, so an unknown id is not reported: no row
// appears, but the content file is written.
int Cy_CacheDB::UpdateEntry(const Cy_XString& id, int32_t session, const Cy_XString& version,
                            const Cy_XString& etag, const Cy_XString& date, int32_t level, const Cy_Buffer& content,
                            const Cy_XString& fileName)
{
    return WriteEntry(kRewrite, id, session, version, etag, date, level, content, fileName);
}

// Returns 0 for an unknown id too, since an update of no rows counts as done.
int Cy_CacheDB::UpdateSessionValue(const Cy_XString& id, int32_t session)
{
    Held held(*this);
    sqlite3_stmt* statement = m_statements[kSetSessionValue];
    if (!statement)
        return -1;
    sqlite3_bind_int(statement, 1, session);
    BindText(statement, 2, id);
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return step == SQLITE_DONE ? 0 : -1;
}

// Returns 0 when found, 1 when not and -1 on an error. The id is the key, so at most one row
// comes; the loop runs on so that step ends as SQLITE_DONE or as the error. Without a row, version
// is left alone.
int Cy_CacheDB::GetVersion(const Cy_XString& id, Cy_XString& version)
{
    Held held(*this);
    sqlite3_stmt* statement = m_statements[kVersion];
    if (!statement)
        return -1;
    BindText(statement, 1, id);
    int found = 1;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        version = ColumnText(statement, 0);
        found = 0;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return step == SQLITE_DONE ? found : -1;
}

int Cy_CacheDB::AddTrustPath(const Cy_XString& user, const Cy_XString& path)
{
    Held held(*this);
    sqlite3_stmt* statement = m_statements[kAddPath];
    if (!statement)
        return -1;
    BindText(statement, 1, user);
    BindText(statement, 2, path);
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return step == SQLITE_DONE ? 0 : -1;
}

// The key covers user, domain and port together: the same domain with another port is a new row,
// while an exact repeat is ignored and still returns 0.
int Cy_CacheDB::AddTrustDomain(const Cy_XString& user, const Cy_XString& domain, int32_t port)
{
    Held held(*this);
    sqlite3_stmt* statement = m_statements[kAddDomain];
    if (!statement)
        return -1;
    BindText(statement, 1, user);
    BindText(statement, 2, domain);
    sqlite3_bind_int(statement, 3, port);
    const int step = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return step == SQLITE_DONE ? 0 : -1;
}

// Appends to paths without clearing it, and counts its own rows, so 1 means that this user has
// none, whatever the vector held before. After an error in mid-list, the rows already read stay in
// it.
int Cy_CacheDB::ListTrustPaths(const Cy_XString& user, std::vector<Cy_XString>& paths)
{
    Held held(*this);
    sqlite3_stmt* statement = m_statements[kListPaths];
    if (!statement)
        return -1;
    BindText(statement, 1, user);
    int rows = 0;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        paths.push_back(ColumnText(statement, 0));
        ++rows;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (step != SQLITE_DONE)
        return -1;
    return rows ? 0 : 1;
}

int Cy_CacheDB::ListTrustDomains(const Cy_XString& user, std::vector<Cy_XString>& domains,
                                 std::vector<int32_t>& ports)
{
    Held held(*this);
    sqlite3_stmt* statement = m_statements[kListDomains];
    if (!statement)
        return -1;
    BindText(statement, 1, user);
    int rows = 0;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        // One push to both vectors for each row keeps them in step: given equal lengths on entry,
        // ports[i] belongs to domains[i].
        domains.push_back(ColumnText(statement, 0));
        ports.push_back(sqlite3_column_int(statement, 1));
        ++rows;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (step != SQLITE_DONE)
        return -1;
    return rows ? 0 : 1;
}

}  // namespace lumrt
