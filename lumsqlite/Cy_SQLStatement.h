// Cy_SQLStatement: one SQL text with named, typed parameters, run against a
// Cy_SQLConnection as a query (rows left in a Cy_SQLResultSet) or as an
// update (the changed rows counted); Cy_SQLParameter, one parameter.
//
// Parameter values are only ever bound with sqlite3_bind_*: no value
// becomes SQL text. The SQL's ":name" matches the parameter "name"; a name
// the SQL uses without a parameter binds NULL, and a parameter the SQL
// does not name is an error, reported before anything runs.
//
// "parameters" takes a list object whose items have "name" and "value"
// (the device library's parameter lists, or any object array of such
// items): the items are copied when the list is assigned, each bound by
// its value's own type.
//
// The statement holds its connection's lock while it prepares and runs;
// a caller reading the rows of a result set holds it around that too.
#pragma once

#include "lumsqlite/Cy_SQLConnection.h"
#include "lumsqlite/Cy_SQLResultSet.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <vector>

struct sqlite3_stmt;

class Cy_SQLParameter : public Cy_Object {
    CY_DECLARE_TYPE()
public:
    Cy_SQLParameter() = default;
    const char* GetTypeName() const override;

    Cy_XString name;
    // "int", "float"/"double", "blob"; empty: by the value's own type
    // (integers and booleans as INTEGER, doubles as REAL, bytes as BLOB);
    // every other type binds as text.
    Cy_XString type;
    Cy_Variant value;
};

class Cy_SQLStatement : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SQLStatement() = default;
    ~Cy_SQLStatement() override;
    const char* GetTypeName() const override;

    void SetConnection(Cy_SQLConnection* connection) { m_connection = connection; }
    Cy_SQLConnection* GetConnection() const { return m_connection.Get(); }
    void SetQuery(const Cy_XString& sql) { m_query = sql; }
    const Cy_XString& GetQuery() const { return m_query; }
    // Sets (or replaces) the parameter of that name.
    void SetParameter(const Cy_XString& name, const Cy_XString& type, const Cy_Variant& value);
    void ClearParameters() { m_parameters.clear(); }
    // Replaces the parameters with the items of list (see above); a value
    // that holds no object clears them. The list is kept for reading back.
    void SetParameters(const Cy_Variant& list);

    // The last error of this statement: SQLite's code and text, or the
    // refusal of a bad call.
    void GetError(int32_t& code, Cy_XString& text) const;

    // Runs the query; 0 with the rows waiting in GetResultSet(), or a
    // negative code with the connection's error set and no result set.
    int32_t ExecuteQuery();
    // Runs the statement to its end: the changed rows, or a negative code.
    int32_t ExecuteUpdate();
    // Drops the result set and its prepared statement.
    void Close();
    Cy_SQLResultSet* GetResultSet() const { return m_resultSet.Get(); }

    // Script surface.
    int32_t get_query(Cy_Variant& out) const;
    int32_t set_query(const Cy_Variant& value);
    int32_t get_parameters(Cy_Variant& out) const;
    // The connection as an object; any value that holds no
    // Cy_SQLConnection clears it.
    int32_t get_sqlconnection(Cy_Variant& out) const;
    int32_t set_sqlconnection(const Cy_Variant& value);
    // The last error (GetError) by name, as the connection has it.
    int32_t get_errorcode(Cy_Variant& out) const;
    int32_t get_errormsg(Cy_Variant& out) const;
    int32_t set_parameters(const Cy_Variant& value);
    int32_t method_close(const Cy_Variant* args, int argc, Cy_Variant& result);
    // executeQuery([sql]) and executeUpdate([sql]): a text given replaces
    // the query first. The query leaves its result set in the result (false
    // on failure), the update the changed rows.
    int32_t method_executeQuery(const Cy_Variant* args, int argc, Cy_Variant& result);
    int32_t method_executeUpdate(const Cy_Variant* args, int argc, Cy_Variant& result);
    // setParameter(name, type, value): a "blob" value given as text is
    // Base64, as scripts carry bytes.
    int32_t method_setParameter(const Cy_Variant* args, int argc, Cy_Variant& result);

private:
    // Prepares m_query and binds the parameters: the statement, or null
    // with the error stored.
    sqlite3_stmt* Prepare();
    bool Bind(sqlite3_stmt* statement);
    int32_t Fail(const char* text);
    // Keeps the connection's error as this statement's; answers code.
    int32_t Refused(int32_t code);
    // The optional query argument of the two execute methods.
    bool TakeQueryArgument(const Cy_Variant* args, int argc);

    Cy_ObjectPtrT<Cy_SQLConnection> m_connection;
    Cy_XString m_query;
    std::vector<Cy_ObjectPtrT<Cy_SQLParameter>> m_parameters;
    Cy_ObjectPtrT<Cy_SQLResultSet> m_resultSet;
    Cy_Variant m_parameterList;
    int32_t m_errorCode = 0;
    Cy_XString m_errorMsg;
};
