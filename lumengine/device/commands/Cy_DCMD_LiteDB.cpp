// The Execute bodies of the local database's commands: the operation, the
// success rule of each, and one record (success or error) delivered.
#include "lumengine/device/commands/Cy_DCMD_LiteDB.h"

#include "lumengine/device/Cy_DeviceAPIResult.h"

namespace lumrt {
namespace {

// Runs the local database commands, from the operation to the delivered record. Connection
// commands hand a lambda to RunConnection, which checks the target and calls it; statement
// commands take the same steps in their own Execute. Both paths end in Finish, which delivers a
// record and deletes the command, or in Drop, which delivers nothing. The values here tell the
// script which operation succeeded; Finish puts them in success records only.
enum Reason : int32_t {
    kBegin = 1,
    kClose = 2,
    kCommit = 3,
    kIsConnected = 4,
    kOpen = 5,
    kRollback = 6,
    kQuery = 7,
    kUpdate = 8,
    kStatementClose = 9,
};

// Takes ownership of command, so a caller must touch none of its members afterwards. The error
// details are not passed in but read from object, so they are whatever it holds at this moment:
// call this straight after the operation. reason and data are ignored on failure.
template <class Object>
int Finish(Cy_DeviceAPICommand* command, Object* object, int32_t kind, bool success, int32_t reason,
           const Cy_XString& data, int sync)
{
    Cy_DeveiceAPIEventInfo* record = nullptr;
    if (success) {
        auto* ok = new Cy_LiteDBEventInfo(object, kind);
        if (ok) {
            ok->reason = reason;
            ok->data = data;
        }
        record = ok;
    } else {
        auto* error = new Cy_LiteDBErrorEventInfo(object, kind);
        if (error) {
            error->errorcode = object->get_errorcode();
            error->errormsg = object->get_errormsg();
            error->dberrorcode = object->get_dberrorcode();
            error->dberrormsg = object->get_dberrormsg();
        }
        record = error;
    }
    // Delivery precedes the delete because the window is read from the command.
    CyDeliverDeviceResult(command->m_targetWindow, object, record, sync);
    delete command;
    return 0;
}

// Null for a missing target as well as for one of another kind, so callers need a single check.
Cy_SQLConnection* Connection(Cy_DeviceAPICommand* command)
{
    return dynamic_cast<Cy_SQLConnection*>(command->m_targetObject.Get());
}

Cy_SQLStatement* Statement(Cy_DeviceAPICommand* command)
{
    return dynamic_cast<Cy_SQLStatement*>(command->m_targetObject.Get());
}

// A command whose object is missing or of the wrong kind is only freed.
int Drop(Cy_DeviceAPICommand* command)
{
    delete command;
    return 0;
}

// Success needs both a zero return and ok set to 1: an operation that returns 0 but leaves ok at 0
// produces an error record.
template <typename Operation>
int RunConnection(Cy_DeviceAPICommand* command, int32_t reason, int sync, Operation operation)
{
    Cy_SQLConnection* connection = Connection(command);
    if (!connection)
        return Drop(command);
    int ok = 0;
    const int result = operation(*connection, ok);
    return Finish(command, connection, Cy_DeveiceAPIEventInfo::kConnection, result == 0 && ok == 1, reason,
                  Cy_XString(), sync);
}

}  // namespace

int Cy_DCMD_LiteDBConnection_Begin::Execute(int sync)
{
    return RunConnection(this, kBegin, sync, [](Cy_SQLConnection& c, int& ok) { return c.method_begin(ok); });
}

int Cy_DCMD_LiteDBConnection_Close::Execute(int sync)
{
    // method_close reports through its return value alone, so ok is set beforehand to meet the
    // shared rule.
    return RunConnection(this, kClose, sync, [](Cy_SQLConnection& c, int& ok) {
        ok = 1;
        return c.method_close();
    });
}

int Cy_DCMD_LiteDBConnection_Commit::Execute(int sync)
{
    return RunConnection(this, kCommit, sync, [](Cy_SQLConnection& c, int& ok) { return c.method_commit(ok); });
}

int Cy_DCMD_LiteDBConnection_IsConnected::Execute(int sync)
{
    // An answer of 0 in ok is delivered as an error record, not as a success that carries false.
    return RunConnection(this, kIsConnected, sync,
                         [](Cy_SQLConnection& c, int& ok) { return c.method_isConnected(ok); });
}

int Cy_DCMD_LiteDBConnection_Rollback::Execute(int sync)
{
    return RunConnection(this, kRollback, sync, [](Cy_SQLConnection& c, int& ok) { return c.method_rollback(ok); });
}

int Cy_DCMD_LiteDBConnection_Open::Execute(int sync)
{
    // The lambda may use the command's members because it has returned before Finish deletes the
    // command.
    return RunConnection(this, kOpen, sync, [this](Cy_SQLConnection& c, int& ok) {
        return c.method_open(m_datasource, m_openflag, ok);
    });
}

int Cy_DCMD_LiteDBStatement_ExecuteQuery::Execute(int sync)
{
    Cy_SQLStatement* statement = Statement(this);
    if (!statement)
        return Drop(this);
    int ok = 0;
    // The return value is the result text, so ok alone decides between success and error.
    const Cy_Buffer text = statement->method_executeQuery(ok, m_snapshot);
    Cy_XString data;
    if (ok == 1)
        data.SetUtf8(reinterpret_cast<const char*>(text.GetData()), text.GetLength());
    return Finish(this, statement, Cy_DeveiceAPIEventInfo::kStatement, ok == 1, kQuery, data, sync);
}

int Cy_DCMD_LiteDBStatement_ExecuteUpdate::Execute(int sync)
{
    Cy_SQLStatement* statement = Statement(this);
    if (!statement)
        return Drop(this);
    int ok = 0;
    int64_t changes = 0;
    const int result = statement->method_executeUpdate(changes, ok, m_snapshot);
    Cy_XString data;
    // Formatted before success is looked at, since Finish drops it on failure. The count travels
    // as text: 3 changes arrive as "3".
    data.Format(u"%lld", static_cast<long long>(changes));
    return Finish(this, statement, Cy_DeveiceAPIEventInfo::kStatement, result == 0 && ok == 1, kUpdate, data, sync);
}

int Cy_DCMD_LiteDBStatement_Close::Execute(int sync)
{
    Cy_SQLStatement* statement = Statement(this);
    if (!statement)
        return Drop(this);
    int ok = 0;
    const int result = statement->method_close(ok);
    return Finish(this, statement, Cy_DeveiceAPIEventInfo::kStatement, result == 0 && ok == 1, kStatementClose,
                  Cy_XString(), sync);
}

}  // namespace lumrt
