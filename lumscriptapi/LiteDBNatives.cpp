// The local database natives: the makers of connection and statement
// wrappers, their setters, and the operations requested as device
// commands that call the script back through the object's callbacks.
//
// SQL from script reaches SQLite only as a statement's text, prepared and
// bound through SQLite's statement interface, never pasted into other SQL;
// its values travel as bound parameters. The database path goes through
// the application's trust rules when it is opened (see the access host).
// Without an application no object is made: nothing could check its path.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"

#include "lumengine/device/commands/Cy_DCMD_LiteDB.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumv8base/script/Cy_ScriptUtil.h"

namespace lumrt {
namespace {

Cy_SQLConnection* Connection(const Cy_NativeArgs& args, int index = 0)
{
    return dynamic_cast<Cy_SQLConnection*>(CyArgWrapper(args, index));
}

Cy_SQLStatement* Statement(const Cy_NativeArgs& args)
{
    return dynamic_cast<Cy_SQLStatement*>(CyArgWrapper(args, 0));
}

// Makes the object, gives it the three script references and the
// application's access host, and returns its wrapper (null without an
// application).
template <class Object>
void MakeObject(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!global) {
        CyResultNull(args);
        return;
    }
    Cy_ObjectPtrT<Object> object(new Object);
    if (!object) {
        CyResultNull(args);
        return;
    }
    if constexpr (std::is_same_v<Object, Cy_SQLConnection>)
        object->SetAccessHost(CyDeviceAccessHost(global));
    object->SetScriptReferences(CyMakeScriptFunction(args[0]), CyMakeScriptFunction(args[1]),
                                CyMakeScriptFunction(args[2]));
    v8::Local<v8::Object> wrapper = Cy_ScriptUtil::MakeWrapObject(object.Get());
    if (wrapper.IsEmpty()) {
        CyResultNull(args);
        return;
    }
    args.GetReturnValue().Set(wrapper);
}

// Requests the command make builds: queued for the device-API thread when
// the object is asynchronous, else run at once (its callback has then run).
template <class Make>
void Request(const Cy_NativeArgs& args, Cy_DeviceObject* object, Make make)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    Cy_Window* window = global ? global->GetPlatformWindow() : nullptr;
    if (!object || !window) {
        CyResultFlag(args, false);
        return;
    }
    Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
    if (object->get_async() == 1) {
        manager.Request(make(window));
    } else {
        manager.SetSync(1);
        manager.Request(make(window));
        manager.SetSync(0);
    }
    CyResultFlag(args, true);
}

template <class Command, class Object>
void RequestSimple(const Cy_NativeArgs& args, Object* object)
{
    Request(args, object, [object](Cy_Window* window) { return new Command(window, object); });
}

}  // namespace

void CyNative_createLiteDBConnectionObject(const Cy_NativeArgs& args)
{
    MakeObject<Cy_SQLConnection>(args);
}

void CyNative_setLiteDBConnectionHandleBusyTimeOut(const Cy_NativeArgs& args)
{
    Cy_SQLConnection* connection = Connection(args);
    CyResultFlag(args, connection && connection->set_busytimeout(CyArgInt(args, 1)) == 0);
}

void CyNative_setLiteDBConnectionHandleDataSource(const Cy_NativeArgs& args)
{
    Cy_SQLConnection* connection = Connection(args);
    if (connection)
        connection->set_datasource(CyArgText(args, 1));
    CyResultFlag(args, connection != nullptr);
}

void CyNative_setLiteDBConnectionHandleOpenFlag(const Cy_NativeArgs& args)
{
    Cy_SQLConnection* connection = Connection(args);
    if (connection)
        connection->set_openflag(CyArgInt(args, 1));
    CyResultFlag(args, connection != nullptr);
}

void CyNative_setLiteDBConnectionHandlePreConnect(const Cy_NativeArgs& args)
{
    Cy_SQLConnection* connection = Connection(args);
    if (connection)
        connection->set_preconnect(CyArgFlag(args, 1) ? 1 : 0);
    CyResultFlag(args, connection != nullptr);
}

void CyNative_setLiteDBConnectionHandleAsync(const Cy_NativeArgs& args)
{
    Cy_SQLConnection* connection = Connection(args);
    if (connection)
        connection->set_async(CyArgFlag(args, 1) ? 1 : 0);
    CyResultFlag(args, connection != nullptr);
}

void CyNative_beginLiteDBConnectionHandle(const Cy_NativeArgs& args)
{
    RequestSimple<Cy_DCMD_LiteDBConnection_Begin>(args, Connection(args));
}

void CyNative_closeLiteDBConnectionHandle(const Cy_NativeArgs& args)
{
    RequestSimple<Cy_DCMD_LiteDBConnection_Close>(args, Connection(args));
}

void CyNative_commitLiteDBConnectionHandle(const Cy_NativeArgs& args)
{
    RequestSimple<Cy_DCMD_LiteDBConnection_Commit>(args, Connection(args));
}

void CyNative_isConnectedLiteDBConnectionHandle(const Cy_NativeArgs& args)
{
    RequestSimple<Cy_DCMD_LiteDBConnection_IsConnected>(args, Connection(args));
}

void CyNative_openLiteDBConnectionHandle(const Cy_NativeArgs& args)
{
    Cy_SQLConnection* connection = Connection(args);
    const Cy_XString datasource = CyArgText(args, 1);
    const int openflag = CyArgInt(args, 2);
    Request(args, connection, [&](Cy_Window* window) {
        return new Cy_DCMD_LiteDBConnection_Open(window, connection, datasource, openflag);
    });
}

void CyNative_rollbackLiteDBConnectionHandle(const Cy_NativeArgs& args)
{
    RequestSimple<Cy_DCMD_LiteDBConnection_Rollback>(args, Connection(args));
}

void CyNative_createLiteDBStatementObject(const Cy_NativeArgs& args)
{
    MakeObject<Cy_SQLStatement>(args);
}

void CyNative_setLiteDBStatementHandleQuery(const Cy_NativeArgs& args)
{
    Cy_SQLStatement* statement = Statement(args);
    if (statement)
        statement->set_query(CyArgText(args, 1));
    CyResultFlag(args, statement != nullptr);
}

void CyNative_setLiteDBStatementHandlelDbConnection(const Cy_NativeArgs& args)
{
    Cy_SQLStatement* statement = Statement(args);
    Cy_SQLConnection* connection = Connection(args, 1);
    if (statement && connection)
        statement->set_sqlconnection(connection);
    CyResultFlag(args, statement && connection);
}

void CyNative_initParamsLiteDBStatementHandle(const Cy_NativeArgs& args)
{
    Cy_SQLStatement* statement = Statement(args);
    if (statement)
        statement->InitSQLParameters();
    CyResultFlag(args, statement != nullptr);
}

void CyNative_addParamsLiteDBStatementHandle(const Cy_NativeArgs& args)
{
    Cy_SQLStatement* statement = Statement(args);
    // -1 tells "no statement" from the first set's index 0.
    CyResultInt(args, statement ? statement->AddSQLParameters() : -1);
}

void CyNative_setLiteDBStatementHandleParameter(const Cy_NativeArgs& args)
{
    Cy_SQLStatement* statement = Statement(args);
    if (!statement) {
        CyResultFlag(args, false);
        return;
    }
    // undefined and null (and a missing value) bind SQL NULL.
    const v8::Local<v8::Value> value = args[3];
    const Cy_XString text = value->IsNullOrUndefined() ? Cy_XString() : CyArgText(args, 3);
    statement->set_parameter(CyArgText(args, 1), CyArgText(args, 2), text, CyArgInt(args, 4));
    CyResultFlag(args, true);
}

void CyNative_setLiteDBStatementHandleAsync(const Cy_NativeArgs& args)
{
    Cy_SQLStatement* statement = Statement(args);
    if (statement)
        statement->set_async(CyArgFlag(args, 1) ? 1 : 0);
    CyResultFlag(args, statement != nullptr);
}

void CyNative_closeLiteDBStatementHandle(const Cy_NativeArgs& args)
{
    RequestSimple<Cy_DCMD_LiteDBStatement_Close>(args, Statement(args));
}

void CyNative_executeQueryLiteDBStatementHandle(const Cy_NativeArgs& args)
{
    RequestSimple<Cy_DCMD_LiteDBStatement_ExecuteQuery>(args, Statement(args));
}

void CyNative_executeUpdateLiteDBStatementHandle(const Cy_NativeArgs& args)
{
    RequestSimple<Cy_DCMD_LiteDBStatement_ExecuteUpdate>(args, Statement(args));
}

}  // namespace lumrt
