// Cy_SQLConnection: opening, closing, transactions and the error record
// over one sqlite3 handle, and the connection's script rows.
#include "lumsqlite/Cy_SQLConnection.h"
#include "Cy_SQLText_p.h"
#include "lumsqlite/Cy_SQLNames.h"
#include "lumsqlite/schema/Cy_SQLSchemaObject.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <sqlite3.h>

#include <cstdlib>
#include <strings.h>

// Keeps one SQLite handle, the settings for opening it and the last error behind one mutex.
// Settings are stored first and take effect when Open builds the handle; results then pass through
// CheckResult, which fills the error record and may drop the connection. The mutex is recursive
// because Open calls Close and CheckResult while holding it. The script functions at the end wrap
// the C++ methods and turn their outcome into a status: 0 for done, -1 for a wrong argument count,
// -2 for a failed call.
CY_IMPLEMENT_TYPE(Cy_SQLConnection, Cy_Object, "SQLConnection")

Cy_SQLConnection::~Cy_SQLConnection()
{
    // Rolls back a transaction still open and releases the handle, so an owner need not close
    // first.
    Close();
}

const char* Cy_SQLConnection::GetTypeName() const
{
    return _TypeName();
}

// Takes no lock itself: the callers hold m_mutex. It must run before any other call on the handle,
// because SQLite keeps the code and text only of the most recent one.
void Cy_SQLConnection::StoreHandleError()
{
    if (!m_db)
        return;
    m_errorCode = sqlite3_errcode(m_db);
    m_errorMsg = CyEngineText(sqlite3_errmsg(m_db));
}

// Returns the code unchanged, so it can be wrapped around an engine call. The three good codes
// leave an older error in the record. Only the low byte decides about corruption, as extended
// codes carry their detail above it: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11,
// SQLITE_CORRUPT.
int Cy_SQLConnection::CheckResult(int result)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    StoreHandleError();
    // A corrupt file is never kept open: the error above is its one report.
    if ((result & 0xff) == SQLITE_CORRUPT || (result & 0xff) == SQLITE_NOTADB) {
        // The v2 close accepts statements that are not finalized yet. Afterwards m_db is null, so
        // a caller must test it again before using the handle.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    return result;
}

bool Cy_SQLConnection::Open()
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    // The old connection goes first, so a failed open leaves the object disconnected and not on
    // the previous database.
    Close();
    const Cy_XString path = m_openPath.IsEmpty() ? m_dataSource : m_openPath;
    // The open path serves one attempt only. With open path "a.db" and data source "b.db", the
    // first Open takes a.db and the next one b.db, even if the first failed.
    m_openPath = Cy_XString();
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(CySqliteText(path).c_str(), &db, m_openFlag, nullptr);
    if (result != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the error and has to be closed.
        // It is null when memory ran out, and then the plain result code supplies the text. Both
        // are copied before the close, since the text belongs to the handle.
        m_errorCode = db ? sqlite3_errcode(db) : result;
        m_errorMsg = CyEngineText(db ? sqlite3_errmsg(db) : sqlite3_errstr(result));
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    if (sqlite3_busy_timeout(m_db, m_busyTimeout) != SQLITE_OK) {
        // Recorded before Close, whose rollback would replace the error on the handle. Close
        // itself leaves the record alone.
        StoreHandleError();
        Close();
        return false;
    }
    // SQLite opens lazily: read the schema now so that a file that is no
    // database (or a corrupt one) fails the open, not a later statement.
    if (CheckResult(sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)) !=
        SQLITE_OK) {
        // CheckResult has already closed the handle if the file was corrupt or no database. After
        // other failures, such as a locked file, it is still open and is closed here.
        if (m_db) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
        return false;
    }
    // Cleared only when the whole open succeeded, so a failure at an earlier step stays readable.
    m_errorCode = 0;
    m_errorMsg = Cy_XString();
    return true;
}

// False means that there was nothing to close, not that closing failed; a second call in a row
// gives false.
bool Cy_SQLConnection::Close()
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    if (!m_db)
        return false;
    // Without a transaction the rollback fails harmlessly.
    sqlite3_exec(m_db, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
    // With unfinalized statements SQLite delays the real close until the last one is gone. The
    // explicit rollback above ends the transaction now instead of at that later time.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    return true;
}

bool Cy_SQLConnection::Exec(const char* sql)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    if (!m_db) {
        // Without a handle there is no engine error to copy, so the record is filled by hand.
        m_errorCode = SQLITE_MISUSE;
        m_errorMsg = Cy_XString("not connected");
        return false;
    }
    // With no callback, rows that the SQL yields are dropped. Several statements separated by
    // semicolons run in order up to the first that fails. A false result can also mean that
    // CheckResult closed the connection.
    return CheckResult(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr)) == SQLITE_OK;
}

bool Cy_SQLConnection::SetBusyTimeout(int32_t milliseconds)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    // Stored before the handle is tried, so a value set while closed is applied by the next Open,
    // and it stays stored even if the engine refuses it. SQLite takes zero or less as no waiting
    // at all.
    m_busyTimeout = milliseconds;
    if (m_db && sqlite3_busy_timeout(m_db, milliseconds) != SQLITE_OK) {
        StoreHandleError();
        return false;
    }
    return true;
}

// Hands out code and text under one lock, so they belong to the same error. Calling GetErrorCode
// and then GetErrorMsg could mix two errors if another thread fails in between.
void Cy_SQLConnection::GetError(int32_t& code, Cy_XString& text) const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    code = m_errorCode;
    text = m_errorMsg;
}

void Cy_SQLConnection::SetError(int32_t code, const Cy_XString& text)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    m_errorCode = code;
    m_errorMsg = text;
}

bool Cy_SQLConnection::IsConnected() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_db != nullptr;
}

// Does not touch an open connection; the new path counts from the next Open.
void Cy_SQLConnection::SetDataSource(const Cy_XString& path)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    m_dataSource = path;
}

Cy_XString Cy_SQLConnection::GetDataSource() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_dataSource;
}

// Overrides the data source for the next Open without changing what GetDataSource returns.
void Cy_SQLConnection::SetOpenPath(const Cy_XString& path)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    m_openPath = path;
}

void Cy_SQLConnection::SetOpenFlag(int32_t flag)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    // Only two flags can be stored: whatever is not kOpenReadWrite becomes the creating one.
    m_openFlag = flag == kOpenReadWrite ? kOpenReadWrite : kOpenReadWriteCreate;
}

int32_t Cy_SQLConnection::GetOpenFlag() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_openFlag;
}

// Reads a flag given as a number, as digits in a string or as a name. "openreadwrite" has no
// leading digits, so it is compared by name, ignoring case, and gives kOpenReadWrite. An empty or
// unknown text gives kOpenReadWriteCreate.
int32_t Cy_SQLConnection::OpenFlagOf(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    if (value.GetTag() != CY_VT_STRING)
        return value.ToInt32() == kOpenReadWrite ? kOpenReadWrite : kOpenReadWriteCreate;
    const Cy_XString text = value.ToString();
    // strtol and strcasecmp need a real string, so a null pointer is replaced by an empty one.
    const char* bytes = text.GetString() ? text.GetString() : "";
    char* end = nullptr;
    const long number = std::strtol(bytes, &end, 10);
    // end differs from bytes once digits were read; text after them is ignored. A zero goes on to
    // the name comparison, matches nothing there and ends as the creating flag, as the number 0
    // does above.
    if (end != bytes && number != 0)
        return number == kOpenReadWrite ? kOpenReadWrite : kOpenReadWriteCreate;
    return strcasecmp(bytes, "openReadWrite") == 0 ? kOpenReadWrite : kOpenReadWriteCreate;
}

int32_t Cy_SQLConnection::GetBusyTimeout() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_busyTimeout;
}

void Cy_SQLConnection::SetPreconnect(bool on)
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    m_preconnect = on;
}

bool Cy_SQLConnection::GetPreconnect() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_preconnect;
}

int32_t Cy_SQLConnection::GetErrorCode() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_errorCode;
}

Cy_XString Cy_SQLConnection::GetErrorMsg() const
{
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    return m_errorMsg;
}

// --- script surface ---------------------------------------------------------------

int32_t Cy_SQLConnection::get_busytimeout(Cy_Variant& out) const
{
    out.Set(GetBusyTimeout());
    return 0;
}

int32_t Cy_SQLConnection::set_busytimeout(const Cy_Variant& value)
{
    // On -2 the new timeout is nevertheless kept as the property, and the reason is in the error
    // record.
    return SetBusyTimeout(value.ToInt32()) ? 0 : -2;
}

int32_t Cy_SQLConnection::get_datasource(Cy_Variant& out) const
{
    out.Set(GetDataSource());
    return 0;
}

int32_t Cy_SQLConnection::set_datasource(const Cy_Variant& value)
{
    // Succeeds for whatever path is given; a bad one shows only when opening.
    SetDataSource(value.Deref().ToString());
    return 0;
}

int32_t Cy_SQLConnection::get_openflag(Cy_Variant& out) const
{
    out.Set(GetOpenFlag());
    return 0;
}

int32_t Cy_SQLConnection::set_openflag(const Cy_Variant& value)
{
    SetOpenFlag(OpenFlagOf(value));
    return 0;
}

int32_t Cy_SQLConnection::get_preconnect(Cy_Variant& out) const
{
    out.SetBoolean(GetPreconnect() ? 1 : 0);
    return 0;
}

int32_t Cy_SQLConnection::set_preconnect(const Cy_Variant& value)
{
    SetPreconnect(value.Deref().ToBoolean() != 0);
    return 0;
}

int32_t Cy_SQLConnection::get_errorcode(Cy_Variant& out) const
{
    out.Set(GetErrorCode());
    return 0;
}

int32_t Cy_SQLConnection::get_errormsg(Cy_Variant& out) const
{
    out.Set(GetErrorMsg());
    return 0;
}

// The lists keep the read's error in this connection's record, as every
// call does: a read changes no state a caller sees beyond that.
int32_t Cy_SQLConnection::get_tables(Cy_Variant& out) const
{
    // The flag picks the list: false for tables, true for views. The cast is needed because the
    // read writes to the connection's error record.
    return Cy_SQLSchemaObject::ReadList(const_cast<Cy_SQLConnection&>(*this), false, out);
}

int32_t Cy_SQLConnection::get_views(Cy_Variant& out) const
{
    return Cy_SQLSchemaObject::ReadList(const_cast<Cy_SQLConnection&>(*this), true, out);
}

int32_t Cy_SQLConnection::get_collations(Cy_Variant& out) const
{
    return Cy_SQLSchemaObject::ReadCollations(const_cast<Cy_SQLConnection&>(*this), out);
}

// Ends begin, commit and rollback, whose callers have already checked the argument count. A
// failure gives both a false result and -2, whereas open and close report failure in the result
// alone and still return 0.
int32_t Cy_SQLConnection::NoArgs(int argc, bool ok, Cy_Variant& result)
{
    result.SetBoolean(ok ? 1 : 0);
    return ok ? 0 : -2;
}

// open([datasource[, openflag]]): the arguments replace the properties.
int32_t Cy_SQLConnection::method_open(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Checked before anything is changed, so a call with too many arguments leaves the properties
    // and the connection as they were.
    if (argc > 2)
        return -1;
    // Held across the settings and the open, so that no other thread can change the path or flag
    // in between. The new settings remain even if the open fails.
    std::lock_guard<std::recursive_mutex> hold(m_mutex);
    if (argc >= 1)
        m_dataSource = args[0].Deref().ToString();
    if (argc == 2)
        SetOpenFlag(OpenFlagOf(args[1]));
    // A path left by SetOpenPath still wins over the datasource argument, because Open looks at it
    // first.
    result.SetBoolean(Open() ? 1 : 0);
    return 0;
}

int32_t Cy_SQLConnection::method_close(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 0)
        return -1;
    result.SetBoolean(Close() ? 1 : 0);
    return 0;
}

int32_t Cy_SQLConnection::method_begin(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The operation sits in the second branch, so with stray arguments no transaction is started.
    return argc != 0 ? -1 : NoArgs(argc, Begin(), result);
}

int32_t Cy_SQLConnection::method_commit(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return argc != 0 ? -1 : NoArgs(argc, Commit(), result);
}

int32_t Cy_SQLConnection::method_rollback(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return argc != 0 ? -1 : NoArgs(argc, Rollback(), result);
}

int32_t Cy_SQLConnection::method_isConnected(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 0)
        return -1;
    result.SetBoolean(IsConnected() ? 1 : 0);
    return 0;
}

// The array sizes stand both here and at the definitions below; adding a row means changing both.
template <>
struct Cy_ScriptTable<Cy_SQLConnection> {
    static const _MAP_OBJPROP_INFO properties[9];
    static const _MAP_OBJMETHOD_INFO methods[6];
};

// Rows that name only a getter have no setter: the error values and the three lists cannot be
// assigned from script.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SQLConnection>::properties[9] = {
    CyPropRow<&Cy_SQLConnection::get_busytimeout, &Cy_SQLConnection::set_busytimeout>("busytimeout", -1),
    CyPropRow<&Cy_SQLConnection::get_datasource, &Cy_SQLConnection::set_datasource>("datasource", -1),
    CyPropRow<&Cy_SQLConnection::get_openflag, &Cy_SQLConnection::set_openflag>("openflag", -1),
    CyPropRow<&Cy_SQLConnection::get_preconnect, &Cy_SQLConnection::set_preconnect>("preconnect", -1),
    CyPropRow<&Cy_SQLConnection::get_errorcode>("errorcode", -1),
    CyPropRow<&Cy_SQLConnection::get_errormsg>("errormsg", -1),
    CyPropRow<&Cy_SQLConnection::get_tables>("tables", -1),
    CyPropRow<&Cy_SQLConnection::get_views>("views", -1),
    CyPropRow<&Cy_SQLConnection::get_collations>("collations", -1),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_SQLConnection>::methods[6] = {
    CyMethodRow<&Cy_SQLConnection::method_open>("open", "open([datasource[, openflag]])"),
    CyMethodRow<&Cy_SQLConnection::method_close>("close", "close()"),
    CyMethodRow<&Cy_SQLConnection::method_begin>("begin", "begin()"),
    CyMethodRow<&Cy_SQLConnection::method_commit>("commit", "commit()"),
    CyMethodRow<&Cy_SQLConnection::method_rollback>("rollback", "rollback()"),
    CyMethodRow<&Cy_SQLConnection::method_isConnected>("isConnected", "isConnected()"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SQLConnection, Cy_Object, Cy_ScriptTable<Cy_SQLConnection>::properties,
                         Cy_ScriptTable<Cy_SQLConnection>::methods)

bool CySqlIsKeyword(const std::string& name)
{
    // The length is passed along, so the whole name must match: "select" is a keyword, "selection"
    // is not. SQLite ignores case here.
    return !name.empty() && sqlite3_keyword_check(name.data(), int(name.size())) != 0;
}
