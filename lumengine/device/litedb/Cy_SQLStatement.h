// One SQL text of a local database with its named, typed parameter sets,
// run as a query (rows back as the query result text) or as an update
// (once per set). The SQL text is always prepared and its values bound
// through SQLite's statement interface; script text never becomes SQL.
//
// Setters run on the script thread while a command may be running on the
// device-API thread: the text and the sets are read under a lock as one
// snapshot when a command is requested, and values are bound as copies.
#pragma once

#include "lumengine/device/Cy_DeviceObject.h"
#include "lumengine/device/litedb/Cy_SQLConnection.h"
#include "lumengine/device/litedb/Cy_SQLError.h"
#include "lumengine/device/litedb/Cy_SQLParameter.h"
#include "lumv8base/io/Cy_Buffer.h"

#include <cstdint>
#include <mutex>
#include <vector>

struct sqlite3_stmt;

namespace lumrt {

class LUMRT_API Cy_SQLStatement : public Cy_DeviceObject {
public:
    static constexpr int kErrQuery = 1210;
    static constexpr int kErrUpdate = 1211;
    static constexpr int kErrClose = 1212;

    using ParameterSet = std::vector<Cy_ObjectPtrT<Cy_SQLParameter>>;

    ~Cy_SQLStatement() override;
    void OnDestroy() override;

    int set_query(const Cy_XString& text);
    int set_sqlconnection(Cy_SQLConnection* connection);
    Cy_SQLConnection* get_sqlconnection() const { return m_connection.Get(); }

    int InitSQLParameters();
    // The index of the new, empty set.
    int AddSQLParameters();
    // 0, or -1 when the value cannot be taken (a "blob" that is not
    // Base64) or index names no set; the parameter is then dropped.
    int set_parameter(const Cy_XString& name, const Cy_XString& type, const Cy_XString& value, int index);
    int GetParameterSetCount();

    // What an execute runs: the text, the connection and the sets as they
    // were when it was taken. A command takes it when it is requested, so
    // the script may change the statement while the command waits.
    struct Snapshot {
        Cy_XString query;
        Cy_ObjectPtrT<Cy_SQLConnection> connection;
        std::vector<ParameterSet> sets;
    };
    Snapshot TakeSnapshot();

    // Commands (without a snapshot: the statement as it is now).
    // The query result text in UTF-8; ok 1 when every row was read.
    Cy_Buffer method_executeQuery(int& ok);
    Cy_Buffer method_executeQuery(int& ok, const Snapshot& snapshot);
    // changes: rows changed over all sets; 0, or -1 when the busy time-out
    // could not be restored.
    int method_executeUpdate(int64_t& changes, int& ok);
    int method_executeUpdate(int64_t& changes, int& ok, const Snapshot& snapshot);
    int method_close(int& ok);

    int get_errorcode() { return m_error.get_errorcode(); }
    Cy_XString get_errormsg() { return m_error.get_errormsg(); }
    int get_dberrorcode() { return m_error.get_dberrorcode(); }
    Cy_XString get_dberrormsg() { return m_error.get_dberrormsg(); }

    // The number of steps the last update made in its last set (a test
    // reads how often a locked database was tried).
    int LastUpdateSteps() const { return m_lastSteps; }

private:
    // Prepares the snapshot's query; null with the error stored on failure.
    sqlite3_stmt* Prepare(const Snapshot& snapshot);
    static void BindSQLParameters(sqlite3_stmt* statement, const std::vector<ParameterSet>& sets, size_t index);
    void SetError(int code);
    void SetDBError(sqlite3* db) { m_error.SetDBError(db, 0); }
    void Finish(sqlite3_stmt* statement);

    std::mutex m_lock;
    Cy_XString m_query;
    Cy_ObjectPtrT<Cy_SQLConnection> m_connection;
    std::vector<ParameterSet> m_sets;

    sqlite3_stmt* m_statement = nullptr;
    Cy_SQLError m_error;
    int m_lastSteps = 0;
};

}  // namespace lumrt
