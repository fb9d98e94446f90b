// Cy_SQLStatement and Cy_SQLParameter: preparing a statement, binding its
// named parameters and running it as a query or an update.
#include "lumsqlite/Cy_SQLStatement.h"
#include "Cy_SQLText_p.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/object/Cy_ArrayObjectBase.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <string>

// Runs one SQL text with named parameters on a connection, either as a query whose rows are read
// later or as an update run to its end. Both ways drop the earlier result set, take the
// connection's lock, clear the last error and call Prepare, which compiles the text and binds the
// parameters. A query passes the prepared statement on to a new Cy_SQLResultSet, which then owns
// it; an update steps and finalises it on the spot. Errors are recorded on the connection first
// and copied from there into the statement's own code and text.
CY_IMPLEMENT_TYPE(Cy_SQLParameter, Cy_Object, "SQLParameter")
CY_IMPLEMENT_TYPE(Cy_SQLStatement, Cy_Object, "SQLStatement")

const char* Cy_SQLParameter::GetTypeName() const
{
    return _TypeName();
}

Cy_SQLStatement::~Cy_SQLStatement()
{
    Close();
}

const char* Cy_SQLStatement::GetTypeName() const
{
    return _TypeName();
}

// Names are compared exactly, case included, and a repeated name replaces the type and value:
// setting "id" to 1 and then to 2 leaves one parameter holding 2. The name goes without the colon
// of the SQL; ":id" would match nothing when bound.
void Cy_SQLStatement::SetParameter(const Cy_XString& name, const Cy_XString& type, const Cy_Variant& value)
{
    for (Cy_ObjectPtrT<Cy_SQLParameter>& parameter : m_parameters)
        if (std::strcmp(parameter->name.GetString(), name.GetString()) == 0) {
            parameter->type = type;
            parameter->value = value;
            return;
        }
    Cy_ObjectPtrT<Cy_SQLParameter> parameter(new Cy_SQLParameter);
    parameter->name = name;
    parameter->type = type;
    parameter->value = value;
    m_parameters.push_back(parameter);
}

// Only the reference is dropped. The prepared statement belongs to the result set, which finalises
// it when it is destroyed.
void Cy_SQLStatement::Close()
{
    m_resultSet = nullptr;
}

// For errors found here rather than by SQLite. The connection must get them too, because Refused()
// afterwards overwrites this object's error with the connection's; without SetError() an older
// error would replace "not connected" or "no such parameter".
int32_t Cy_SQLStatement::Fail(const char* text)
{
    m_errorCode = SQLITE_MISUSE;
    m_errorMsg = Cy_XString(text);
    if (m_connection)
        m_connection->SetError(SQLITE_MISUSE, m_errorMsg);
    return -1;
}

// With no connection there is nothing to copy, and the error left by Fail() stands. The code is
// handed back so that callers can return it in one step.
int32_t Cy_SQLStatement::Refused(int32_t code)
{
    if (m_connection)
        m_connection->GetError(m_errorCode, m_errorMsg);
    return code;
}

void Cy_SQLStatement::GetError(int32_t& code, Cy_XString& text) const
{
    code = m_errorCode;
    text = m_errorMsg;
}

// Replaces all parameters, including those given through SetParameter(). The list is read now and
// not at execution, so items added to the array later are bound only after the list is set again.
// A value that is no array leaves no parameters.
void Cy_SQLStatement::SetParameters(const Cy_Variant& list)
{
    m_parameterList.SetValue(list.Deref());
    m_parameters.clear();
    auto* array = dynamic_cast<Cy_ArrayObject*>(m_parameterList.ToObject());
    const int count = array ? array->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        Cy_Variant index{int32_t(i)};
        Cy_Variant item;
        if (array->method_get_item(&index, 1, item) != 0)
            continue;
        // Items that are no object or have no name are passed over without an error. The value's
        // result is not checked, so a name alone still makes a parameter. The type is left empty,
        // which lets BindOne() choose by the value itself.
        const Cy_Object* object = item.Deref().ToObject();
        Cy_Variant name;
        Cy_Variant value;
        if (!object || object->GetProperty(Cy_XString("name"), name) != 0)
            continue;
        (void)object->GetProperty(Cy_XString("value"), value);
        SetParameter(name.Deref().ToString(), Cy_XString(), value.Deref());
    }
}

namespace {

// An empty or null value binds NULL whatever the type says. Otherwise a given type decides, and
// without one the value's tag does. What neither settles, such as a text value or an unknown type
// name, is bound as text at the end.
bool BindOne(sqlite3_stmt* statement, int position, const Cy_SQLParameter& parameter)
{
    const char* type = parameter.type.GetString();
    const Cy_Variant& value = parameter.value;
    if (value.IsEmptyOrNull())
        return sqlite3_bind_null(statement, position) == SQLITE_OK;
    if (!type || !*type) {
        switch (value.GetTag()) {
        case CY_VT_INT32:
        case CY_VT_BOOLEAN:
            return sqlite3_bind_int64(statement, position, value.ToInt32()) == SQLITE_OK;
        case CY_VT_DOUBLE:
            return sqlite3_bind_double(statement, position, value.ToDouble()) == SQLITE_OK;
        case CY_VT_BLOB: {
            // SQLITE_TRANSIENT makes SQLite take its own copy. It is needed because the buffer
            // ends with this function, while a query is stepped only later through its result set.
            const Cy_Buffer bytes = value.GetBlobRaw();
            if (bytes.IsEmpty())
                return sqlite3_bind_zeroblob(statement, position, 0) == SQLITE_OK;
            return sqlite3_bind_blob(statement, position, bytes.GetData(), bytes.GetLength(), SQLITE_TRANSIENT) ==
                   SQLITE_OK;
        }
        default:
            break;
        }
    } else if (std::strcmp(type, "int") == 0)
        return sqlite3_bind_int64(statement, position, value.ToInt32()) == SQLITE_OK;
    if (std::strcmp(type, "float") == 0 || std::strcmp(type, "double") == 0)
        return sqlite3_bind_double(statement, position, value.ToDouble()) == SQLITE_OK;
    if (std::strcmp(type, "blob") == 0) {
        // With the type "blob", a value that is not tagged as one binds an empty blob, not its
        // text.
        const Cy_Buffer bytes = value.GetTag() == CY_VT_BLOB ? value.GetBlobRaw() : Cy_Buffer();
        // An empty blob stays a blob: a null pointer would bind NULL.
        if (bytes.IsEmpty())
            return sqlite3_bind_zeroblob(statement, position, 0) == SQLITE_OK;
        return sqlite3_bind_blob(statement, position, bytes.GetData(), bytes.GetLength(), SQLITE_TRANSIENT) ==
               SQLITE_OK;
    }
    // The length is passed in bytes of the converted text, and the local string again requires
    // SQLITE_TRANSIENT.
    const std::string text = CySqliteText(value.ToString());
    return sqlite3_bind_text(statement, position, text.data(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// The parameter's name as the SQL writes it without its ':'.
const char* SqlNameOf(sqlite3_stmt* statement, int position)
{
    // Null for a plain "?", which Bind() has to allow for. Only the colon is dropped: a parameter
    // written "@id" keeps its sign and must be set under that name.
    const char* name = sqlite3_bind_parameter_name(statement, position);
    if (name && name[0] == ':')
        ++name;
    return name;
}

}  // namespace

// Checks both directions. First, each parameter that was set must occur in the SQL, so one left
// over from an earlier query makes the run fail, since executing does not clear them. Then each
// position in the SQL gets a value: for "a = :a AND b = :b" with only "a" set, b is bound as NULL.
// SQLite numbers the positions from 1.
bool Cy_SQLStatement::Bind(sqlite3_stmt* statement)
{
    const int count = sqlite3_bind_parameter_count(statement);
    for (const Cy_ObjectPtrT<Cy_SQLParameter>& parameter : m_parameters) {
        bool named = false;
        for (int p = 1; p <= count && !named; ++p) {
            const char* name = SqlNameOf(statement, p);
            named = name && std::strcmp(name, parameter->name.GetString()) == 0;
        }
        if (!named) {
            Fail((Cy_XString("no such parameter: ") + parameter->name).GetString());
            return false;
        }
    }
    for (int p = 1; p <= count; ++p) {
        const char* name = SqlNameOf(statement, p);
        const Cy_SQLParameter* match = nullptr;
        for (const Cy_ObjectPtrT<Cy_SQLParameter>& parameter : m_parameters)
            if (name && std::strcmp(name, parameter->name.GetString()) == 0) {
                match = parameter.Get();
                break;
            }
        const bool bound = match ? BindOne(statement, p, *match) : sqlite3_bind_null(statement, p) == SQLITE_OK;
        if (!bound) {
            // BindOne() answers only true or false, so the code is fetched from the handle.
            m_connection->CheckResult(sqlite3_errcode(m_connection->GetHandle()));
            return false;
        }
    }
    return true;
}

// The caller holds the connection's lock and owns the statement returned. On null the error has
// already been recorded and nothing is left to finalise.
sqlite3_stmt* Cy_SQLStatement::Prepare()
{
    if (!m_connection || !m_connection->IsConnected()) {
        Fail("not connected");
        return nullptr;
    }
    sqlite3_stmt* statement = nullptr;
    const std::string sql = CySqliteText(m_query);
    // With no tail pointer asked for, only the first statement of the text is compiled and run.
    const int result = sqlite3_prepare_v2(m_connection->GetHandle(), sql.data(), int(sql.size()), &statement, nullptr);
    if (result != SQLITE_OK) {
        m_connection->CheckResult(result);
        sqlite3_finalize(statement);
        return nullptr;
    }
    // SQLite accepts a text that is empty or holds only comments, but gives no statement for it.
    if (!statement) {
        Fail("empty statement");
        return nullptr;
    }
    if (!Bind(statement)) {
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

// Nothing is stepped yet, so an error that arises while running shows up in the result set's
// Next() and not here. The earlier result set is let go even when the new query fails, which
// leaves none.
int32_t Cy_SQLStatement::ExecuteQuery()
{
    Close();
    std::unique_lock<std::recursive_mutex> hold;
    if (m_connection)
        hold = std::unique_lock<std::recursive_mutex>(m_connection->Mutex());
    m_errorCode = 0;
    m_errorMsg = Cy_XString();
    sqlite3_stmt* statement = Prepare();
    if (!statement)
        return Refused(-2);
    m_resultSet = new Cy_SQLResultSet;
    m_resultSet->Attach(statement, m_connection.Get());
    return 0;
}

// Answers the number of changed rows, 0 or more, or -2 on failure; no result set remains
// afterwards.
int32_t Cy_SQLStatement::ExecuteUpdate()
{
    Close();
    std::unique_lock<std::recursive_mutex> hold;
    if (m_connection)
        hold = std::unique_lock<std::recursive_mutex>(m_connection->Mutex());
    m_errorCode = 0;
    m_errorMsg = Cy_XString();
    sqlite3_stmt* statement = Prepare();
    if (!statement)
        return Refused(-2);
    int result;
    // Rows the statement yields, as from INSERT with RETURNING, are discarded; stepping goes on
    // until SQLite reports the end or an error.
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    // Finalised before CheckResult(), which may close the database.
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE) {
        m_connection->CheckResult(result);
        return Refused(-2);
    }
    // sqlite3_changes needs an open handle, so a connection closed by now counts as a failure.
    if (!m_connection->IsConnected())
        return Refused(-2);
    // Read while the lock is still held, so that another thread's update under the same lock
    // cannot replace the count.
    return sqlite3_changes(m_connection->GetHandle());
}

// --- script surface ---------------------------------------------------------------

int32_t Cy_SQLStatement::get_query(Cy_Variant& out) const
{
    out.Set(m_query);
    return 0;
}

// Only stores the text; an open result set goes on with the old query until the next execution or
// close.
int32_t Cy_SQLStatement::set_query(const Cy_Variant& value)
{
    m_query = value.Deref().ToString();
    return 0;
}

int32_t Cy_SQLStatement::get_parameters(Cy_Variant& out) const
{
    // The list as last assigned; parameters set through setParameter() do not appear in it.
    out.SetValue(m_parameterList);
    return 0;
}

int32_t Cy_SQLStatement::set_parameters(const Cy_Variant& value)
{
    SetParameters(value);
    return 0;
}

int32_t Cy_SQLStatement::get_sqlconnection(Cy_Variant& out) const
{
    if (m_connection)
        out.SetObject(m_connection.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_SQLStatement::set_sqlconnection(const Cy_Variant& value)
{
    // Anything that is not a Cy_SQLConnection is passed on as null and still answers 0.
    SetConnection(dynamic_cast<Cy_SQLConnection*>(value.Deref().ToObject()));
    return 0;
}

int32_t Cy_SQLStatement::get_errorcode(Cy_Variant& out) const
{
    out.Set(m_errorCode);
    return 0;
}

int32_t Cy_SQLStatement::get_errormsg(Cy_Variant& out) const
{
    out.Set(m_errorMsg);
    return 0;
}

// A given SQL text replaces the query property for good, so a later call without arguments runs it
// again. Too many arguments are refused before an open result set is touched.
bool Cy_SQLStatement::TakeQueryArgument(const Cy_Variant* args, int argc)
{
    if (argc > 1)
        return false;
    if (argc == 1)
        m_query = args[0].Deref().ToString();
    return true;
}

int32_t Cy_SQLStatement::method_close(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 0)
        return -1;
    Close();
    result.SetBoolean(1);
    return 0;
}

int32_t Cy_SQLStatement::method_executeQuery(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!TakeQueryArgument(args, argc))
        return -1;
    // On success the script gets the same object that m_resultSet refers to; on failure it gets
    // false along with the negative code.
    const int32_t code = ExecuteQuery();
    if (code == 0)
        result.SetObject(m_resultSet.Get(), 0);
    else
        result.SetBoolean(0);
    return code;
}

int32_t Cy_SQLStatement::method_executeUpdate(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!TakeQueryArgument(args, argc))
        return -1;
    const int32_t code = ExecuteUpdate();
    result.Set(code);
    // The count travels in result, because the return value only tells success from failure: 3
    // changed rows give result 3 and return 0, while a refusal gives -2 in both.
    return code < 0 ? code : 0;
}

int32_t Cy_SQLStatement::method_setParameter(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 3)
        return -1;
    const Cy_XString type = args[1].ToString();
    Cy_Variant value = args[2];
    // Scripts pass blobs as Base64 text: "QUI=" becomes the two bytes 0x41 0x42. Without this step
    // BindOne() would see a text under the type "blob" and bind an empty blob.
    if (std::strcmp(type.GetString(), "blob") == 0 && value.GetTag() == CY_VT_STRING)
        value = CyDecodeBase64(value.ToString());
    SetParameter(args[0].ToString(), type, value);
    result.SetBoolean(1);
    return 0;
}

template <>
struct Cy_ScriptTable<Cy_SQLStatement> {
    static const _MAP_OBJPROP_INFO properties[5];
    static const _MAP_OBJMETHOD_INFO methods[4];
};

// A row with a getter alone, as for errorcode and errormsg, gives the script no setter.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SQLStatement>::properties[5] = {
    CyPropRow<&Cy_SQLStatement::get_query, &Cy_SQLStatement::set_query>("query", -1),
    CyPropRow<&Cy_SQLStatement::get_parameters, &Cy_SQLStatement::set_parameters>("parameters", -1),
    CyPropRow<&Cy_SQLStatement::get_sqlconnection, &Cy_SQLStatement::set_sqlconnection>("sqlconnection", -1),
    CyPropRow<&Cy_SQLStatement::get_errorcode>("errorcode", -1),
    CyPropRow<&Cy_SQLStatement::get_errormsg>("errormsg", -1),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Cy_SQLStatement>::methods[4] = {
    CyMethodRow<&Cy_SQLStatement::method_close>("close", "close()"),
    CyMethodRow<&Cy_SQLStatement::method_executeQuery>("executeQuery", "executeQuery()"),
    CyMethodRow<&Cy_SQLStatement::method_executeUpdate>("executeUpdate", "executeUpdate()"),
    CyMethodRow<&Cy_SQLStatement::method_setParameter>("setParameter", "setParameter(name, type, value)"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_SQLStatement, Cy_Object, Cy_ScriptTable<Cy_SQLStatement>::properties,
                         Cy_ScriptTable<Cy_SQLStatement>::methods)
