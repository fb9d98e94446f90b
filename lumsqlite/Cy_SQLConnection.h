// Cy_SQLConnection: one SQLite database file, its open flags, busy timeout
// and transactions, as a counted script object. The local-database device
// classes drive it from their workers; the later engine library shares its
// SQLite calls.
//
// Results: methods answer 0 or a positive value on success and a negative
// code for a bad call (-1) or SQLite's refusal (-2); the last SQLite code
// and text are kept as errorcode / errormsg. A database that reports
// corruption is closed at once and reported once: the first failing call
// keeps SQLite's code and text, later calls find the connection closed.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <mutex>

struct sqlite3;

class Cy_SQLConnection : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    // The open flags a script may give, passed to sqlite3_open_v2 as they
    // are (SQLITE_OPEN_READWRITE, and with SQLITE_OPEN_CREATE).
    static constexpr int32_t kOpenReadWrite = 2;
    static constexpr int32_t kOpenReadWriteCreate = 6;

    Cy_SQLConnection() = default;
    ~Cy_SQLConnection() override;
    const char* GetTypeName() const override;

    // Opens dataSource (a file path) with openFlag; an open connection is
    // closed first. True when SQLite opened it; on refusal the connection
    // stays closed with SQLite's code and text.
    bool Open();
    // Rolls back an open transaction and closes; true when something was open.
    bool Close();
    bool IsConnected() const;
    // The transaction statements; false with SQLite's error when refused.
    bool Begin() { return Exec("BEGIN TRANSACTION"); }
    bool Commit() { return Exec("END TRANSACTION"); }
    bool Rollback() { return Exec("ROLLBACK TRANSACTION"); }

    void SetDataSource(const Cy_XString& path);
    Cy_XString GetDataSource() const;
    // The file the next open reads instead of the data source, used once:
    // the device classes resolve and check a script's path and hand the
    // result here, so that datasource keeps the script's own text.
    void SetOpenPath(const Cy_XString& path);
    // 2 stays 2; every other value (0, a text that is no number) is 6.
    void SetOpenFlag(int32_t flag);
    int32_t GetOpenFlag() const;
    // A script's value: a number as SetOpenFlag takes it; a text that reads
    // as a non-zero number the same, else the flag's name
    // ("openReadWrite" 2, "openReadWriteCreate" 6, case aside), else 6.
    static int32_t OpenFlagOf(const Cy_Variant& value);
    // Also applied to an open database; false when SQLite refused it.
    bool SetBusyTimeout(int32_t milliseconds);
    int32_t GetBusyTimeout() const;
    void SetPreconnect(bool on);
    bool GetPreconnect() const;

    // The last error: SQLite's code and text, or a code set by a caller.
    void GetError(int32_t& code, Cy_XString& text) const;
    void SetError(int32_t code, const Cy_XString& text);
    int32_t GetErrorCode() const;
    Cy_XString GetErrorMsg() const;

    std::recursive_mutex& Mutex() const { return m_mutex; }

    // For the statement: the handle (use it holding the lock), and the
    // check after each SQLite call (stores the handle's error; closes on
    // corruption). Answers result.
    sqlite3* GetHandle() const { return m_db; }
    int CheckResult(int result);

    // Script surface.
    int32_t get_busytimeout(Cy_Variant& out) const;
    int32_t set_busytimeout(const Cy_Variant& value);
    int32_t get_datasource(Cy_Variant& out) const;
    int32_t set_datasource(const Cy_Variant& value);
    int32_t get_openflag(Cy_Variant& out) const;
    int32_t set_openflag(const Cy_Variant& value);
    int32_t get_preconnect(Cy_Variant& out) const;
    int32_t set_preconnect(const Cy_Variant& value);
    int32_t get_errorcode(Cy_Variant& out) const;
    int32_t get_errormsg(Cy_Variant& out) const;
    // The schema lists, read afresh on each get (schema/Cy_SQLSchemaObject.h).
    int32_t get_tables(Cy_Variant& out) const;
    int32_t get_views(Cy_Variant& out) const;
    int32_t get_collations(Cy_Variant& out) const;
    int32_t method_open(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_close(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_begin(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_commit(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_rollback(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_isConnected(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    bool Exec(const char* sql);
    void StoreHandleError();
    int32_t NoArgs(int argc, bool ok, Cy_Variant& result);

    mutable std::recursive_mutex m_mutex;
    sqlite3* m_db = nullptr;
    Cy_XString m_dataSource;
    Cy_XString m_openPath;
    int32_t m_openFlag = kOpenReadWriteCreate;
    int32_t m_busyTimeout = 0;
    bool m_preconnect = false;
    int32_t m_errorCode = 0;
    Cy_XString m_errorMsg;
};
