// A local database: one SQLite file the script named, opened read-write
// (created on request), with its busy time-out and transactions, and the
// engine's and SQLite's error of the last operation.
//
// The operations marked as commands run on the device-API thread or, for
// a synchronous object, on the script thread; the setters run on the
// script thread.
#pragma once

#include "lumengine/LumEngineExport.h"
#include "lumengine/device/Cy_DeviceAccess.h"
#include "lumengine/device/Cy_DeviceObject.h"
#include "lumengine/device/litedb/Cy_SQLError.h"
#include "lumv8base/text/Cy_XString.h"

#include <cstdint>

struct sqlite3;

namespace lumrt {

class LUMRT_API Cy_SQLConnection : public Cy_DeviceObject {
public:
    static constexpr int kErrBusyTimeout = 1201;
    static constexpr int kErrBegin = 1202;
    static constexpr int kErrCommit = 1204;
    static constexpr int kErrOpen = 1206;
    static constexpr int kErrRollback = 1207;

    Cy_SQLConnection() = default;
    ~Cy_SQLConnection() override;
    void OnDestroy() override;

    // Who expands and checks the paths this connection opens; without one
    // nothing is opened.
    void SetAccessHost(Cy_DeviceAccessHost* host) { m_host = host; }

    int set_datasource(const Cy_XString& text);
    int set_openflag(int flag);
    int set_preconnect(int value);
    int set_busytimeout(int milliseconds);

    // Commands: each reports through ok (1 done, 0 failed) and returns 0.
    int method_open(const Cy_XString& datasource, int openflag, int& ok);
    int method_close();
    int method_begin(int& ok);
    int method_commit(int& ok);
    int method_rollback(int& ok);
    int method_isConnected(int& ok);

    // SQLite's result of UTF-8 sql, or -1 when no database is open.
    int ExecSqlite3(const char* sql);
    // Rolls back what is open and closes; the rollback's result.
    int CloseSqlite3();

    sqlite3* GetRealDB() const { return m_db; }
    int IsConnected() const { return m_db ? 1 : 0; }
    int GetBusyTimeout() const { return m_busytimeout; }
    const Cy_XString& GetDatasource() const { return m_datasource; }
    int GetOpenFlag() const { return m_openflag; }

    int get_errorcode() { return m_error.get_errorcode(); }
    Cy_XString get_errormsg() { return m_error.get_errormsg(); }
    int get_dberrorcode() { return m_error.get_dberrorcode(); }
    Cy_XString get_dberrormsg() { return m_error.get_dberrormsg(); }

private:
    void Transaction(const char* sql, int code, int& ok);
    void SetError(int code);
    void SetDBError(int code, const Cy_XString& text = Cy_XString()) { m_error.SetDBError(m_db, code, text); }
    void ClearCodes() { m_error.ClearCodes(); }

    sqlite3* m_db = nullptr;
    Cy_DeviceAccessHost* m_host = nullptr;
    Cy_XString m_datasource;
    int m_busytimeout = 60000;
    int m_preconnect = 0;
    int m_openflag = 6;

    Cy_SQLError m_error;
};

}  // namespace lumrt
