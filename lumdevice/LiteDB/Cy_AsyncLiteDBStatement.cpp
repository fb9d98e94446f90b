// Cy_AsyncLiteDBStatement: the statement's rows, its connection lookup,
// its script methods and the worker's query, update and close.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBStatement.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "lumdata/Cy_Dataset.h"
#include "lumsqlite/Cy_SQLResultSet.h"

#include <mutex>
#include <span>
#include <vector>

namespace {

using C = Cy_AsyncLiteDBStatement;

// Runs SQL text for a script and reports the outcome through onsuccess or onerror. On the script
// thread Execute and method_close pack the query, the parameters and the inner connection behind
// the script's own arguments and start a request; RunRequest takes them off again on the worker
// and drives m_inner. Both sides must therefore agree on the number and order of these carried
// values. In design mode there is no request, and the inner statement is called directly. A
// connection given by name is looked up in the parents' variables, which is done from OnCreated
// on.
constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_query, &C::set_query>("query", CY_DEVICE_TYPE_TEXT, "AsyncLiteDBStatement Query Property"),
    CyDeviceProp<&C::get_ldbconnection, &C::set_ldbconnection>("ldbconnection", CY_DEVICE_TYPE_OBJECT,
                                                               "AsyncLiteDBStatement ldbConnection Property"),
    CyDeviceProp<&C::get_parameters, &C::set_parameters>("parameters", CY_DEVICE_TYPE_OBJECT,
                                                         "AsyncLiteDBStatement Paramerters Property"),
    CyDeviceEvent<C::kOnSuccess, "onsuccess">("onsuccess(obj:Object, e:lumetra.LiteDBEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.LiteDBErrorEventInfo)"),
    CyDeviceProp<&C::get_async, &C::set_async>("async", CY_DEVICE_TYPE_BOOL, "Async Property", "true"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_close>("close", 0, "close()"),
    CyDeviceMethod<&C::method_executeQuery>("executeQuery", 1, "executeQuery()"),
    CyDeviceMethod<&C::method_executeUpdate>("executeUpdate", 1, "executeUpdate()"),
};

// The trailing arguments a request carries behind the script's own.
constexpr int kCarried = 3;

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBStatement, Cy_AsyncLiteDBObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBStatement, Cy_AsyncLiteDBObject, kProperties, kMethods)

Cy_AsyncLiteDBStatement::Cy_AsyncLiteDBStatement()
    : Cy_AsyncLiteDBObject(kMsgSuccess, kMsgError),
      m_parameters(new Cy_AsyncLiteDBParameters),
      m_inner(new Cy_SQLStatement)
{
    // Requests bind m_handed, so it starts as the statement's own list: an execute before any
    // assignment binds an empty list.
    m_handed = m_parameters.Get();
}

Cy_AsyncLiteDBStatement::~Cy_AsyncLiteDBStatement() = default;

int32_t Cy_AsyncLiteDBStatement::OnCreated()
{
    // From stage 2 on, set_ldbconnection looks a name up at once. A name set earlier was only
    // stored, and the call below, given an empty name, resolves that stored one.
    m_stage = 2;
    ResolveConnection(Cy_XString());
    return Cy_AsyncLiteDBObject::OnCreated();
}

void Cy_AsyncLiteDBStatement::OnDestroy()
{
    Cy_AsyncLiteDBObject::OnDestroy();
    SetParentObject(nullptr);
    // Only the links to other objects are dropped here; m_inner stays with the statement until the
    // destructor runs.
    m_connection = nullptr;
    m_parameters = nullptr;
    m_handed = nullptr;
}

void Cy_AsyncLiteDBStatement::ResolveConnection(const Cy_XString& given)
{
    const Cy_XString name = given.IsEmpty() ? m_connectionName : given;
    if (name.IsEmpty())
        return;
    // The search goes from the nearest parent outward, so a variable in an inner scope hides one
    // of the same name further out.
    for (const Cy_Object* parent = GetParentObject(); parent; parent = parent->GetParentObject()) {
        Cy_Variant found;
        if (parent->GetVariable(name, found, 0) != 0)
            continue;
        Cy_Object* object = found.Deref().ToObject();
        if (!object)
            continue;
        // The first object found under the name ends the search whatever its class is. When it is
        // not a connection, m_connection keeps its earlier value.
        if (auto* connection = dynamic_cast<Cy_AsyncLiteDBConnection*>(object))
            m_connection = connection;
        return;
    }
}

// --- properties ----------------------------------------------------------------------

int32_t Cy_AsyncLiteDBStatement::get_query(Cy_Variant& out) const
{
    out.Set(m_query);
    return 0;
}

int32_t Cy_AsyncLiteDBStatement::set_query(const Cy_Variant& value)
{
    m_query = value.Deref().ToString();
    return 0;
}

int32_t Cy_AsyncLiteDBStatement::get_ldbconnection(Cy_Variant& out) const
{
    if (m_connection)
        out.SetObject(m_connection.Get(), 0);
    else
        out.SetNULL();
    return 0;
}

int32_t Cy_AsyncLiteDBStatement::set_ldbconnection(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    if (given.GetTag() == CY_VT_OBJECT) {
        // An object of another class makes the cast give null, which clears the connection. The
        // stored name is not touched on this path.
        m_connection = dynamic_cast<Cy_AsyncLiteDBConnection*>(given.ToObject());
        return 0;
    }
    m_connectionName = given.ToString();
    // Before stage 2 the name is only remembered, and OnCreated resolves it.
    if (m_stage == 2)
        ResolveConnection(m_connectionName);
    return 0;
}

int32_t Cy_AsyncLiteDBStatement::get_parameters(Cy_Variant& out) const
{
    out.SetValue(m_parametersValue);
    return 0;
}

int32_t Cy_AsyncLiteDBStatement::set_parameters(const Cy_Variant& value)
{
    const Cy_Variant& given = value.Deref();
    // Nothing changes when the same value is assigned again. The tags are compared too, so that a
    // value of another kind that happens to compare equal still counts as new.
    if (CyVariantCompare(given, m_parametersValue) == 0 && given.GetTag() == m_parametersValue.GetTag())
        return 0;
    // Kept for get_parameters, which returns what was assigned even when requests do not bind it.
    // After list A and then the text "x", a script reads back "x" while requests go on binding A.
    m_parametersValue.SetValue(given);
    Cy_Object* object = given.GetTag() == CY_VT_OBJECT ? given.ToObject() : nullptr;
    // A dataset is only kept; any other object becomes the list requests
    // bind.
    if (!object || dynamic_cast<Cy_Dataset*>(object))
        return 0;
    // m_parameters follows only lists of the statement's own class, while m_handed takes the
    // object in either case and is what CopyHanded reads.
    if (auto* list = dynamic_cast<Cy_AsyncLiteDBParameters*>(object))
        m_parameters = list;
    m_handed = object;
    return 0;
}

int32_t Cy_AsyncLiteDBStatement::get_async(Cy_Variant& out) const
{
    out.SetBoolean(m_async);
    return 0;
}

int32_t Cy_AsyncLiteDBStatement::set_async(const Cy_Variant& value)
{
    m_async = value.Deref().ToBoolean() ? 1 : 0;
    return 0;
}

// --- methods -------------------------------------------------------------------------

Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> Cy_AsyncLiteDBStatement::CopyHanded() const
{
    // A list of the statement's own class copies itself; any other array is read item by item
    // below.
    if (auto* list = dynamic_cast<Cy_AsyncLiteDBParameters*>(m_handed.Get()))
        return list->Copy();
    Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> copy = new Cy_AsyncLiteDBParameters;
    auto* array = dynamic_cast<Cy_ArrayObject*>(m_handed.Get());
    for (int i = 0; copy && array && i < array->GetCount(); ++i) {
        Cy_Variant index{int32_t(i)};
        Cy_Variant item;
        Cy_Variant name;
        Cy_Variant value;
        // Items are read through their "name" and "value" properties, so their class does not
        // matter; one that is no object or has no name is skipped. Writing by name into the copy
        // merges duplicates: items a = 1 and a = 2 end as one parameter a with the value 2.
        const Cy_Object* object = array->method_get_item(&index, 1, item) == 0 ? item.Deref().ToObject() : nullptr;
        if (!object || object->GetProperty(Cy_XString("name"), name) != 0)
            continue;
        (void)object->GetProperty(Cy_XString("value"), value);
        (void)copy->SetProperty(name.Deref().ToString(), value.Deref());
    }
    return copy;
}

void Cy_AsyncLiteDBStatement::PrepareInner(const Cy_XString& query, const Cy_Variant& parameters,
                                           Cy_SQLConnection* connection)
{
    // All three are set again for each request, because the request before may have left another
    // query, list or connection in the inner statement.
    m_inner->SetConnection(connection);
    (void)m_inner->SetProperty(Cy_XString("query"), Cy_Variant(query));
    (void)m_inner->SetProperty(Cy_XString("parameters"), parameters);
}

int32_t Cy_AsyncLiteDBStatement::Execute(int32_t kind, const char* name, const Cy_Variant* args, int argc,
                                         Cy_Variant& result)
{
    result.SetBoolean(0);
    // With neither a query property nor an argument there is no SQL to run: an error in design
    // mode, a plain false result otherwise.
    if (m_query.IsEmpty() && argc == 0)
        return IsDesignMode() ? CY_DEVICE_TOO_FEW_ARGS : 0;
    if (argc > 1)
        return CY_DEVICE_TOO_MANY_ARGS;
    if (IsMobile())
        return 0;
    Cy_Variant parameters;
    // The copy is made here, on the script thread, so the worker does not walk a list that the
    // script is changing.
    parameters.SetObject(CopyHanded().Get(), 0);
    // The worker needs the inner connection, not the script object around it; without a connection
    // this stays null.
    Cy_SQLConnection* connection = m_connection ? m_connection->GetInner() : nullptr;
    if (IsDesignMode()) {
        if (!m_inner)
            return -1;
        PrepareInner(m_query, parameters, connection);
        return m_inner->CallMethod(Cy_XString(name), args, argc, result);
    }
    std::vector<Cy_Variant> handed;
    // The order is the script's arguments, then query, parameters and connection. A call with one
    // argument hands over 1 + 3 = 4 values, a call with none hands over 3.
    handed.reserve(size_t(argc) + kCarried);
    for (int i = 0; args && i < argc; ++i)
        handed.emplace_back(args[i]);
    handed.emplace_back(m_query);
    handed.push_back(parameters);
    Cy_Variant connectionValue;
    if (connection)
        connectionValue.SetObject(connection, 0);
    // Pushed even when no connection was set, because RunRequest counts on exactly kCarried
    // trailing values.
    handed.push_back(connectionValue);
    (void)StartRequest(kind, handed.data(), int(handed.size()), result);
    // Set after StartRequest, which was given the same result variable. True says nothing about
    // the SQL itself, whose outcome arrives later by event.
    result.SetBoolean(1);
    return 0;
}

int32_t Cy_AsyncLiteDBStatement::method_executeQuery(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Execute(kExecuteQuery, "executeQuery", args, argc, result);
}

int32_t Cy_AsyncLiteDBStatement::method_executeUpdate(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return Execute(kExecuteUpdate, "executeUpdate", args, argc, result);
}

int32_t Cy_AsyncLiteDBStatement::method_close(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.SetBoolean(0);
    if (argc > 0)
        return CY_DEVICE_TOO_MANY_ARGS;
    if (IsMobile())
        return 0;
    if (IsDesignMode())
        return m_inner ? m_inner->CallMethod(Cy_XString("close"), args, argc, result) : -1;
    // The positions match what Execute appends. Slot 1, the parameters, stays unset because a
    // close binds nothing.
    Cy_Variant handed[kCarried];
    handed[0].Set(m_query);
    if (m_connection && m_connection->GetInner())
        handed[2].SetObject(m_connection->GetInner(), 0);
    (void)StartRequest(kClose, handed, kCarried, result);
    result.SetBoolean(1);
    return 0;
}

// --- the worker ----------------------------------------------------------------------

void Cy_AsyncLiteDBStatement::RunRequest(Cy_AsyncRequest& request)
{
    if (!m_inner || request.Count() < kCarried)
        return;
    // What the script call carried behind its own arguments.
    const Cy_Variant connectionValue = request.args.back();
    // Values come off in the reverse of the order they were packed in: connection, parameters,
    // query. Of the 4 values in the example in Execute, 1 is left, and the run methods pass it on
    // as the script's own argument.
    request.args.pop_back();
    const Cy_Variant parameters = request.args.back();
    request.args.pop_back();
    const Cy_XString query = request.args.back().ToString();
    request.args.pop_back();
    auto* connection = dynamic_cast<Cy_SQLConnection*>(connectionValue.ToObject());

    switch (request.kind) {
    case kClose:
        // Clears the error kept on the connection, so that one from an earlier request does not
        // outlast the close.
        if (connection)
            connection->SetError(0, Cy_XString());
        m_inner->Close();
        request.result.SetBoolean(1);
        ReportSuccess(request, 9, nullptr);
        break;
    case kExecuteQuery:
        PrepareInner(query, parameters, connection);
        RunQuery(request, connection);
        break;
    case kExecuteUpdate:
        PrepareInner(query, parameters, connection);
        RunUpdate(request);
        break;
    default:
        break;
    }
}

void Cy_AsyncLiteDBStatement::InnerError(Cy_SQLConnection* connection, int32_t& code, Cy_XString& text) const
{
    m_inner->GetError(code, text);
    // The connection is asked only when the statement reports code 0, so a statement's own error
    // is never overwritten.
    if (code == 0 && connection)
        connection->GetError(code, text);
}

void Cy_AsyncLiteDBStatement::RunQuery(Cy_AsyncRequest& request, Cy_SQLConnection* connection)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = new Cy_NormalDataset;
    // Without a dataset the rows have nowhere to go, so the request is already marked as failed
    // and ends in ReportError.
    bool failed = !dataset;
    int32_t code = 0;
    {
        // The query and the reading of its rows as one use of the file.
        std::unique_lock<std::recursive_mutex> hold;
        // Without a connection the lock stays empty and holds nothing. The mutex is recursive, so
        // a call below may lock it again on this thread.
        if (connection)
            hold = std::unique_lock<std::recursive_mutex>(connection->Mutex());
        code = m_inner->CallMethod(Cy_XString("executeQuery"), request.Args(), request.Count(), request.result);
        // rows is a plain pointer into request.result, so it must not be used once the result is
        // overwritten below.
        auto* rows = dynamic_cast<Cy_SQLResultSet*>(request.result.Deref().ToObject());
        if (code >= 0 && rows && dataset) {
            while (!failed && rows->Next())
                failed = rows->ApplyToDataset(*dataset, 1, -1) < 0;
            // Next returns false at the end of the rows and may do so on an error too; the error
            // code tells a complete read from a broken one.
            failed = failed || rows->GetErrorCode() != 0;
        }
        // Lets go of the row set before the statement is closed, with the lock still held for both
        // steps.
        request.result.SetBoolean(0);
        m_inner->Close();
    }
    // A negative code means the query did not run; failed covers the dataset and the reading of
    // rows. Both are reported as 1210, and rows read before the failure are not handed over.
    if (code < 0 || failed) {
        int32_t dbCode = 0;
        Cy_XString dbText;
        InnerError(connection, dbCode, dbText);
        ReportError(request, 1210, dbCode, dbText);
        return;
    }
    Cy_Variant value;
    value.SetObject(dataset.Get(), 0);
    ReportSuccess(request, 7, &value);
}

void Cy_AsyncLiteDBStatement::RunUpdate(Cy_AsyncRequest& request)
{
    const int32_t code =
        m_inner->CallMethod(Cy_XString("executeUpdate"), request.Args(), request.Count(), request.result);
    if (code < 0) {
        int32_t dbCode = 0;
        Cy_XString dbText;
        m_inner->GetError(dbCode, dbText);
        ReportError(request, 1211, dbCode, dbText);
        return;
    }
    // The inner call left its return value in request.result, and that is what onsuccess hands to
    // the script.
    ReportSuccess(request, 8, &request.result);
}
