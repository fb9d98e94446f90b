// Cy_AsyncLiteDBStatement: the script class "LiteDBStatement", one SQL text
// run against a LiteDBConnection on the statement's worker. A query's rows
// arrive as a new dataset in onsuccess (reason 7), an update's changed
// rows as its return value (reason 8), a close as reason 9. The work is
// done by an inner Cy_SQLStatement on the connection's inner connection.
//
// Each request takes the query text, a copy of the parameters and the
// connection as they are when the script calls: a script may change them
// for its next call while the worker still runs the one before, and the
// requests of one statement run in call order. The inner statement is
// touched by the worker alone (in design mode, where everything runs at
// once, by the script thread).
//
// Parameter values are bound as data, never spliced into the SQL; a
// parameter the SQL does not name fails the request before anything
// runs. A query that fails while its rows are read reports the failure
// and hands over no dataset.
#pragma once

#include "lumdevice/LiteDB/Cy_AsyncLiteDBConnection.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBObject.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameters.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumsqlite/Cy_SQLStatement.h"

#include <cstdint>

class Cy_AsyncLiteDBStatement : public Cy_AsyncLiteDBObject {
    CY_DECLARE_CLASS_OBJECT(Cy_AsyncLiteDBStatement)
    CY_DECLARE_MEMBER_MAPS()
public:
    enum : int32_t { kMsgSuccess = 3982, kMsgError = 3983 };
    // Request kinds.
    enum : int32_t { kClose = 1, kExecuteQuery = 2, kExecuteUpdate = 3 };

    Cy_AsyncLiteDBStatement();
    ~Cy_AsyncLiteDBStatement() override;
    const char* GetTypeName() const override { return _TypeName(); }

    Cy_AsyncLiteDBConnection* GetConnection() const { return m_connection.Get(); }
    // The list a request binds (the one last assigned, or the statement's
    // own empty one).
    Cy_AsyncLiteDBParameters* GetParameters() const { return m_parameters.Get(); }

    int32_t OnCreated() override;
    void OnDestroy() override;

    // Script natives.
    int32_t get_query(Cy_Variant& out) const;
    int32_t set_query(const Cy_Variant& value);
    int32_t get_ldbconnection(Cy_Variant& out) const;
    int32_t set_ldbconnection(const Cy_Variant& value);
    int32_t get_parameters(Cy_Variant& out) const;
    int32_t set_parameters(const Cy_Variant& value);
    int32_t get_async(Cy_Variant& out) const;
    int32_t set_async(const Cy_Variant& value);

    int32_t method_close(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_executeQuery(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_executeUpdate(const Cy_Variant* args, int argc, Cy_Variant& result);

protected:
    void RunRequest(Cy_AsyncRequest& request) override;

private:
    // Finds the connection by name in the parents' variables: the given
    // name, or the stored one when the given is empty.
    void ResolveConnection(const Cy_XString& given);
    // The two execute methods (kind kExecuteQuery or kExecuteUpdate).
    int32_t Execute(int32_t kind, const char* name, const Cy_Variant* args, int argc, Cy_Variant& result);
    // Gives the inner statement what a request carries (query, parameters,
    // connection).
    void PrepareInner(const Cy_XString& query, const Cy_Variant& parameters, Cy_SQLConnection* connection);
    // What a request binds: a copy of the handed list.
    Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> CopyHanded() const;
    // The worker's two runs.
    void RunQuery(Cy_AsyncRequest& request, Cy_SQLConnection* connection);
    void RunUpdate(Cy_AsyncRequest& request);
    // The inner statement's error, or the connection's when the statement
    // has none of its own.
    void InnerError(Cy_SQLConnection* connection, int32_t& code, Cy_XString& text) const;

    Cy_XString m_connectionName;
    int32_t m_stage = 0;
    Cy_XString m_query;
    int32_t m_async = 1;
    Cy_ObjectPtrT<Cy_AsyncLiteDBConnection> m_connection;
    Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> m_parameters;
    // The object last passed on as the parameters (m_parameters, or another
    // list of named values).
    Cy_ObjectPtr m_handed;
    Cy_Variant m_parametersValue;
    Cy_ObjectPtrT<Cy_SQLStatement> m_inner;
};
