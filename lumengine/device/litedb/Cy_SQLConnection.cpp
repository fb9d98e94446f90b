// The local database connection: opening through the application's trust
// rules, the busy time-out, transactions and the error fields.
#include "lumengine/device/litedb/Cy_SQLConnection.h"

#include "lumv8base/io/Cy_Dir.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>

namespace lumrt {
namespace {

// Opens one SQLite file for a script and runs transactions on it, with each outcome left in the
// shared error fields. The operations that can fail post their engine code first, then either add
// SQLite's detail through SetDBError or wipe both codes with ClearCodes. An open passes the path
// through the host, checks it, closes the former handle and only then publishes the new one in
// m_db. That pointer is the sole sign of being connected, so the other methods test it before they
// touch SQLite.
const char16_t* ConnectionErrorText(int code)
{
    switch (code) {
    case Cy_SQLConnection::kErrBusyTimeout: return u"LiteDBConnection busytimeout fail";
    case Cy_SQLConnection::kErrBegin: return u"LiteDBConnection Begin Fail";
    case Cy_SQLConnection::kErrCommit: return u"LiteDBConnection Commit Fail";
    case Cy_SQLConnection::kErrOpen: return u"LiteDBConnection Open Fail";
    case Cy_SQLConnection::kErrRollback: return u"LiteDBConnection Rollback Fail";
    default: return u"";
    }
}

// Script SQL may name no other file: ATTACH (and VACUUM INTO, which
// attaches its target) would reach paths the trust rules never saw.
int DenyOtherFiles(void*, int action, const char*, const char*, const char*, const char*)
{
    // SQLite asks this callback while it compiles a statement, so a denied one fails at prepare
    // and never runs.
    return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

// The minor number of the SQLite library in use ("3.40.1" gives 40).
int SqliteMinorVersion()
{
    const char* version = sqlite3_libversion();
    const char* dot = version ? std::strchr(version, '.') : nullptr;
    return dot ? std::atoi(dot + 1) : 0;
}

}  // namespace

// After OnDestroy this second close finds m_db null and does nothing; it matters when the object
// dies without OnDestroy.
Cy_SQLConnection::~Cy_SQLConnection()
{
    CloseSqlite3();
}

void Cy_SQLConnection::OnDestroy()
{
    CloseSqlite3();
    Cy_DeviceObject::OnDestroy();
}

int Cy_SQLConnection::set_datasource(const Cy_XString& text)
{
    m_datasource = text;
    return 0;
}

int Cy_SQLConnection::set_openflag(int flag)
{
    // The result goes to sqlite3_open_v2 unchanged: with flag 0 a missing file makes the open
    // fail, with any other value it is created.
    m_openflag = flag ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READWRITE;
    return 0;
}

int Cy_SQLConnection::set_preconnect(int value)
{
    m_preconnect = value;
    return 0;
}

int Cy_SQLConnection::set_busytimeout(int milliseconds)
{
    SetError(kErrBusyTimeout);
    m_busytimeout = milliseconds;
    // A closed connection only stores the time-out for its next open.
    if (m_db && sqlite3_busy_timeout(m_db, milliseconds) != SQLITE_OK) {
        SetDBError(0);
        return -1;
    }
    ClearCodes();
    return 0;
}

int Cy_SQLConnection::method_open(const Cy_XString& datasource, int openflag, int& ok)
{
    ok = 0;
    SetError(kErrOpen);
    if (!datasource.IsEmpty())
        m_datasource = datasource;
    // The argument replaces whatever flag was stored before, and the folder step and
    // sqlite3_open_v2 below both read the stored member.
    set_openflag(openflag);

    Cy_XString expanded;
    // Up to the close further down, a refusal returns with an earlier connection still open,
    // though m_datasource and m_openflag already hold the new values.
    if (!m_host || m_host->ConvertRealPath(m_datasource, expanded) != 0) {
        SetDBError(SQLITE_PERM, u"permission denied");
        return 0;
    }
    if (expanded.GetLength() >= 7 && expanded.Left(7).CompareNoCase(u"file://") == 0)
        expanded = expanded.Mid(7);
    Cy_XString path;
    if (CyResolveDevicePath(expanded, path) != 0) {
        SetDBError(SQLITE_CANTOPEN, u"unable to open database file");
        return 0;
    }
    // The check takes the resolved path, the same one that is opened below, and comes before any
    // folder is made.
    if (m_host->CheckFileAccess(path) != 0) {
        SetDBError(SQLITE_PERM, u"permission denied");
        return 0;
    }
    // Only an open that may create the file makes its folder.
    const int32_t cut = path.ReverseFind(u'/');
    // For "/data/x/a.db" cut is 7 and the folder is "/data/x"; a file directly under the root
    // gives cut 0 and needs no folder.
    if (cut > 0 && (m_openflag & SQLITE_OPEN_CREATE) && !Cy_Dir::IsExist(path.Left(cut)))
        Cy_Dir::MakeDir(path.Left(cut));

    // A second open would otherwise leave the first handle open for ever.
    CloseSqlite3();
    const std::string utf8 = path.ToUtf8String();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(utf8.c_str(), &db, m_openflag, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when the open fails. Its message belongs to that
        // handle, so it is copied before the close, and m_db stays null.
        if (db) {
            Cy_XString message;
            message.SetUtf8(sqlite3_errmsg(db));
            SetDBError(sqlite3_errcode(db) ? sqlite3_errcode(db) : SQLITE_CANTOPEN, message);
            sqlite3_close(db);
        } else {
            SetDBError(SQLITE_NOMEM, u"out of memory");
        }
        return 0;
    }
    m_db = db;
    sqlite3_limit(m_db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_set_authorizer(m_db, DenyOtherFiles, nullptr);
    // Applies the time-out stored while the connection was closed.
    if (sqlite3_busy_timeout(m_db, m_busytimeout) != SQLITE_OK) {
        // Must come before the close, because code 0 makes SetDBError read the error from m_db.
        SetDBError(0);
        CloseSqlite3();
        return 0;
    }
    ClearCodes();
    ok = 1;
    // Write-ahead logging exists since SQLite 3.7.0. The result is ignored, so a database that
    // cannot switch its journal mode still counts as open.
    if (SqliteMinorVersion() >= 7)
        ExecSqlite3("PRAGMA journal_mode=WAL;");
    return 0;
}

int Cy_SQLConnection::method_close()
{
    CloseSqlite3();
    return 0;
}

// Without a database ExecSqlite3 gives -1 and SetDBError(0) has no handle to read, so only the
// engine's code changes and SQLite's fields keep their former content.
void Cy_SQLConnection::Transaction(const char* sql, int code, int& ok)
{
    ok = 0;
    SetError(code);
    if (ExecSqlite3(sql) != 0) {
        SetDBError(0);
        return;
    }
    ClearCodes();
    ok = 1;
}

int Cy_SQLConnection::method_begin(int& ok)
{
    Transaction("BEGIN TRANSACTION", kErrBegin, ok);
    return 0;
}

int Cy_SQLConnection::method_commit(int& ok)
{
    // END TRANSACTION is SQLite's synonym for COMMIT.
    Transaction("END TRANSACTION", kErrCommit, ok);
    return 0;
}

int Cy_SQLConnection::method_rollback(int& ok)
{
    Transaction("ROLLBACK TRANSACTION", kErrRollback, ok);
    return 0;
}

int Cy_SQLConnection::method_isConnected(int& ok)
{
    // Asking for the state also zeroes both codes, so read the error of an earlier operation
    // first.
    ClearCodes();
    ok = IsConnected();
    return 0;
}

int Cy_SQLConnection::ExecSqlite3(const char* sql)
{
    if (!m_db)
        return -1;
    char* error = nullptr;
    // Without a callback, result rows are discarded. The message is allocated by SQLite and only
    // freed here; callers get the text from the handle instead.
    const int result = sqlite3_exec(m_db, sql, nullptr, nullptr, &error);
    if (error)
        sqlite3_free(error);
    return result;
}

// Autocommit is off only inside a transaction, so the rollback runs just then; otherwise the
// result is 0. With sqlite3_close_v2, statements not yet finalized keep the handle's resources
// alive until the last of them is gone.
int Cy_SQLConnection::CloseSqlite3()
{
    if (!m_db)
        return 0;
    // Outside a transaction the rollback fails harmlessly.
    const int result = sqlite3_get_autocommit(m_db) ? 0 : ExecSqlite3("ROLLBACK TRANSACTION");
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    return result;
}

void Cy_SQLConnection::SetError(int code)
{
    m_error.SetError(code, ConnectionErrorText(code));
}

}  // namespace lumrt
