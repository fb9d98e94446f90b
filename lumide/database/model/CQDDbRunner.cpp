// CQDDbRunner: running SQL, reading results, the key-alias re-query, drops
// and the schema tree.
#include "lumide/database/model/CQDDbRunner.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/SqlNames.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameters.h"

namespace lumide::database {

// Runs SQL for the database view over one connection and keeps what the view shows: schema tree,
// grid, title and panel. OpenDatabase sets the connection and reads its tables and views into the
// tree. EditTable, ShowView, Drop and ExecuteBuilt build or take a text and pass it to ExecuteSQL,
// whose query rows go on to ShowResult and from there into the grid. An editable result without a
// rowid column goes round once more through RequeryWithKeyAlias. Failures are reported where they
// occur and come back as -1.
DbTreeItem& DbTreeItem::FindOrAdd(int childType, const std::string& childText)
{
    for (DbTreeItem& child : children)
        if (child.type == childType && (childText.empty() || EqualsNoCase(child.text, childText)))
            return child;
    // Adding here may move the children already in the vector, so a reference returned earlier for
    // a sibling must not be used after this. Callers finish one child before they add the next.
    children.push_back(DbTreeItem{childType, childText, {}});
    return children.back();
}

// Looks at the direct children and gives the first of that type, or null. The pointer lasts until
// children changes.
const DbTreeItem* DbTreeItem::Find(int childType) const
{
    for (const DbTreeItem& child : children)
        if (child.type == childType)
            return &child;
    return nullptr;
}

// Reports under the database view's module. A null result means there is no error information to
// pass on, as when a call succeeded but its answer was a refusal.
void CQDDbRunner::Report(const Cy_Object* object, int step, int32_t code, const Cy_Variant* result)
{
    const Cy_Object* info = result ? result->Deref().ToObject() : nullptr;
    DbReport::ReportError(m_output, object, kDatabaseViewModule, step, code, info);
}

int OpenIfClosed(DbOutput& output, Cy_Object* connection, const char* module)
{
    if (!connection)
        return -1;
    Cy_Variant result;
    // A failing isConnected call counts as not connected, so the open below is still tried and its
    // own failure is the one reported.
    if (CallMember(connection, "isConnected", nullptr, 0, result) == 0 && result.ToBoolean())
        return 0;
    // Empties the answer of isConnected, so that what is read below comes from open.
    result.SetNULL();
    const int32_t code = CallMember(connection, "open", nullptr, 0, result);
    if (code != 0) {
        DbReport::ReportError(output, connection, module, kStepOpenCall, code, result.Deref().ToObject());
        return -1;
    }
    // The call itself succeeded, so there is no code to give: step 2 with code 0 makes the report
    // read the connection's own error record.
    if (!result.ToBoolean()) {
        DbReport::ReportError(output, connection, module, kStepOpenFalse, 0, nullptr);
        return -1;
    }
    return 0;
}

const Cy_Object* ErrorRecordOf(const Cy_Object* statement, const Cy_Object* connection)
{
    // The object returned is the one whose errormsg and errorcode a report with code 0 will print.
    // Families other than kSql get the connection.
    return StatementFamily(statement) == DbFamily::kSql ? statement : connection;
}

int CQDDbRunner::EnsureConnected(Cy_Object* connection)
{
    return OpenIfClosed(m_output, connection, kDatabaseViewModule);
}

namespace {

// The values as the statement's "parameters": a list of named values,
// which both families bind by each value's own type.
bool BindParameters(Cy_Object& statement, const std::vector<std::pair<std::string, Cy_Variant>>& parameters)
{
    Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> list(new Cy_AsyncLiteDBParameters);
    if (!list)
        return false;
    // One refused value fails the whole binding, and ExecuteSQL then leaves without running the
    // statement.
    for (const auto& [name, value] : parameters)
        if (list->SetProperty(ToEngine(name), value) < 0)
            return false;
    Cy_Variant value;
    value.SetObject(list.Get(), 0);
    return SetMember(&statement, "parameters", value) >= 0;
}

}  // namespace

int CQDDbRunner::ExecuteSQL(Cy_Object* connection, const std::string& sql, bool isQuery, const std::string& table,
                            bool editable, const std::vector<std::pair<std::string, Cy_Variant>>* parameters)
{
    if (!connection || sql.empty())
        return -1;
    // A connection of neither family gets no statement, so the call ends with -1 before anything
    // is opened.
    const DbFamily family = ConnectionFamily(connection);
    Cy_ObjectPtr statement = MakeStatement(family);
    if (!statement)
        return -1;
    // OpenIfClosed has already reported a failure by now, so only the -1 is passed on.
    if (EnsureConnected(connection) != 0)
        return -1;
    Cy_Variant value;
    value.SetObject(connection, 0);
    SetMember(statement.Get(), ConnectionMember(family), value);
    SetMember(statement.Get(), "query", Cy_Variant(ToEngine(sql)));
    if (parameters && !BindParameters(*statement, *parameters))
        return -1;
    // Chosen once for both branches, since the family decides which object carries the error text.
    const Cy_Object* errors = ErrorRecordOf(statement.Get(), connection);
    Cy_Variant result;
    // The caller decides the branch; the text is not examined for it. A query must answer with a
    // result object, an update with anything but a boolean false.
    if (isQuery) {
        const int32_t code = CallMember(statement.Get(), "executeQuery", nullptr, 0, result);
        if (code != 0) {
            Report(errors, kStepQueryCall, code, &result);
            return -1;
        }
        Cy_Object* rows = result.Deref().ToObject();
        if (!rows) {
            Report(errors, kStepQueryNoRows, 0, nullptr);
            return -1;
        }
        // Only a statement that begins with CREATE makes a table from its
        // SELECT: a name holding "create" shows its rows.
        const bool created = FirstKeyword(sql) == "create";
        // With "CREATE TABLE copy AS SELECT * FROM t" created is true and the rows are only
        // stepped; with "SELECT created FROM t" it is false and they are shown.
        return ShowResult(const_cast<Cy_Object*>(errors), rows, table, created, editable);
    }
    const int32_t code = CallMember(statement.Get(), "executeUpdate", nullptr, 0, result);
    if (code != 0) {
        Report(errors, kStepUpdateCall, code, &result);
        return -1;
    }
    // The wrapper answers the changed rows (0 for a schema change): only a
    // false answer is a refusal.
    if (result.Deref().GetTag() == CY_VT_BOOLEAN && !result.ToBoolean()) {
        Report(errors, kStepUpdateFalse, 0, nullptr);
        return -1;
    }
    return 0;
}

// The rows themselves are dropped; only the stepping matters. The module is a parameter so that
// another tool's failures carry that tool's name.
int StepToEnd(CQDDbRunner& runner, const Cy_Object* errors, Cy_Object* rows, const char* module)
{
    for (;;) {
        Cy_Variant result;
        const int32_t code = CallMember(rows, "next", nullptr, 0, result);
        if (code != 0) {
            const Cy_Object* info = result.Deref().ToObject();
            DbReport::ReportError(runner.Output(), errors, module, kStepNextRow, code, info);
            return -1;
        }
        if (!result.ToBoolean())
            return 0;
    }
}

// Fills a local dataset first and assigns the grid, title and panel at the end, so a query that
// fails halfway leaves the earlier result on show. The created case differs: it empties the grid
// before stepping.
int CQDDbRunner::ShowResult(Cy_Object* errors, Cy_Object* rows, const std::string& table, bool created,
                            bool editable)
{
    if (created) {
        // The statement runs as it is stepped: step it to its end, then show
        // nothing.
        m_grid.Clear();
        return StepToEnd(*this, errors, rows, kDatabaseViewModule);
    }
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    if (!dataset)
        return -1;
    Cy_Variant args[2];
    args[0].SetObject(dataset.Get(), 0);
    args[1].Set(Cy_XString("append"));
    // A false answer with code 0 fails too, and is then reported from the object's own record.
    auto apply = [&]() {
        Cy_Variant result;
        const int32_t code = CallMember(rows, "applyToDataset", args, 2, result);
        if (code == 0 && result.ToBoolean())
            return true;
        Report(errors, kStepApplyRows, code, &result);
        return false;
    };
    // Keeps two outcomes apart: the return value says whether the step worked, more says whether
    // it reached a row.
    auto next = [&](bool& more) {
        Cy_Variant result;
        const int32_t code = CallMember(rows, "next", nullptr, 0, result);
        if (code != 0) {
            Report(errors, kStepNextRow, code, &result);
            return false;
        }
        more = result.ToBoolean() != 0;
        return true;
    };
    // The first call gives the dataset its columns; each later one
    // appends the row stepped to.
    if (!apply())
        return -1;
    // Removes any row the first call added, so that the dataset starts with the first row stepped
    // to. For three rows the whole run is four apply calls and four next calls, the last next
    // answering false.
    dataset->DeleteAll(0);
    bool more = false;
    if (!next(more))
        return -1;
    while (more) {
        if (!apply() || !next(more))
            return -1;
    }
    bool hasRowid = false;
    if (dataset->GetRawColCount() > 0) {
        // The two exact lookups cover the usual spellings; the loop below catches mixed case such
        // as "RowId".
        hasRowid = dataset->GetColIndex("rowid") >= 0 || dataset->GetColIndex("ROWID") >= 0;
        for (int c = 0; !hasRowid && c < dataset->GetRawColCount(); ++c)
            hasRowid = EqualsNoCase(ToText(dataset->GetRawColInfo(c)->GetId()), "rowid");
    } else {
        // A dataset without columns cannot tell whether rowid was selected, so the names are taken
        // from the result set instead.
        Cy_Variant holder;
        GetMember(rows, "columnnames", holder);
        if (auto* names = dynamic_cast<Cy_XStrArrayObject*>(holder.Deref().ToObject()))
            for (int i = 0; !hasRowid && i < names->GetCount(); ++i)
                hasRowid = EqualsNoCase(ToText(names->GetAt(i)), "rowid");
    }
    // SQLite names the selected rowid after the INTEGER PRIMARY KEY column when a table has one,
    // so "SELECT *, rowid" on t(id, name) comes back as id, name, id. The m_requerying check stops
    // a second round if the aliased query lacks the name as well.
    if (editable && !hasRowid && !m_requerying)
        return RequeryWithKeyAlias(table);
    // The second argument is the reverse of editable. For table orders in database shop the title
    // becomes "[orders] - shop".
    m_grid = FillGrid(*dataset, !editable, table);
    m_panel = 4;
    m_title = "[" + table + "] - " + m_databaseName;
    return 0;
}

// Finds the key column in the connection's schema lists and selects it again under the name rowid.
// When the table or such a column is not found, nothing runs, the grid keeps its content and the
// answer is 0.
int CQDDbRunner::RequeryWithKeyAlias(const std::string& table)
{
    Cy_Variant holder;
    Cy_ObjectArrayObject* tables = ListMember(m_connection.Get(), "tables", holder);
    for (int t = 0; tables && t < tables->GetCount(); ++t) {
        const Cy_Object* object = tables->GetAt(t).Get();
        if (!object || !EqualsNoCase(TextMember(object, "tablename"), table))
            continue;
        Cy_Variant fieldsHolder;
        Cy_ObjectArrayObject* fields = ListMember(object, "fields", fieldsHolder);
        for (int f = 0; fields && f < fields->GetCount(); ++f) {
            const Cy_Object* field = fields->GetAt(f).Get();
            // The declared type must be exactly "integer" in any case: in SQLite an INT PRIMARY
            // KEY is not the rowid, and giving it that name would be wrong.
            if (!field || !FlagMember(field, "pk") || !EqualsNoCase(TextMember(field, "type"), "integer"))
                continue;
            // Set just around the nested ExecuteSQL, which reaches ShowResult again and reads it
            // there.
            m_requerying = true;
            const int result = ExecuteSQL(m_connection.Get(),
                                          "SELECT *, " + QuoteName(TextMember(field, "name")) + " AS rowid FROM " +
                                              QuoteName(table),
                                          true, table, true);
            m_requerying = false;
            return result;
        }
        return 0;
    }
    return 0;
}

int CQDDbRunner::EditTable(const std::string& table)
{
    // The rowid is asked for by name because SQLite leaves it out of "*" unless it is a declared
    // column.
    return ExecuteSQL(m_connection.Get(), "SELECT *, rowid FROM " + QuoteName(table), true, table, true);
}

int CQDDbRunner::ShowView(const std::string& view)
{
    // With editable false, ShowResult accepts the rows without a rowid and does not query again.
    return ExecuteSQL(m_connection.Get(), "SELECT * FROM " + QuoteName(view), true, view, false);
}

int CQDDbRunner::Drop(int type, const std::string& name, const std::function<bool(const std::string&)>& confirm)
{
    const char* what = type == kItemTable     ? "TABLE"
                       : type == kItemIndex   ? "INDEX"
                       : type == kItemTrigger ? "TRIGGER"
                       : type == kItemView    ? "VIEW"
                                              : nullptr;
    // An item type that cannot be dropped, a missing question and a declined one all end here with
    // 0, the same answer as a drop that succeeded.
    if (!what || !confirm || !confirm("Are you sure you want to drop '" + name + "'?"))
        return 0;
    const int result = ExecuteSQL(m_connection.Get(), std::string("DROP ") + what + " IF EXISTS " + QuoteName(name),
                                  false, std::string(), false);
    // Holds the connection while OpenDatabase replaces m_connection, which may be its last other
    // owner. ExecuteBuilt does the same.
    Cy_ObjectPtr connection = m_connection;
    OpenDatabase(connection.Get(), m_databaseName);
    return result;
}

int CQDDbRunner::ExecuteBuilt(const std::string& sql, bool isQuery)
{
    // Unlike Drop, a failure leaves here without reloading the tree or closing the connection.
    if (sql.empty() || ExecuteSQL(m_connection.Get(), sql, isQuery, std::string(), false) != 0)
        return -1;
    Cy_ObjectPtr connection = m_connection;
    OpenDatabase(connection.Get(), m_databaseName);
    m_output.AddLine(kLinePlain, "Command has been completed.");
    return 0;
}

// Also serves as reload: given the connection already shown, it closes it, then opens it again and
// reads the schema afresh. The name must not refer to a text inside the tree, which is emptied
// before name is read.
void CQDDbRunner::OpenDatabase(Cy_Object* connection, const std::string& name)
{
    if (m_connection) {
        Cy_Variant result;
        if (CallMember(m_connection.Get(), "isConnected", nullptr, 0, result) == 0 && result.ToBoolean())
            CallMember(m_connection.Get(), "close", nullptr, 0, result);
    }
    m_tree = DbTreeItem();
    m_connection = connection;
    // A null connection leaves the tree empty with type 0, which is how Tree() tells that no
    // database is shown.
    if (!connection)
        return;
    m_databaseName = name;
    m_tree.type = kItemDatabase;
    m_tree.text = name;
    // When opening fails, the root with the database's name stays, without groups, and the
    // connection is kept.
    if (EnsureConnected(connection) != 0)
        return;
    FillGroup(m_tree, "tables", kItemTables, "Tables", kItemTable);
    FillGroup(m_tree, "views", kItemViews, "Views", kItemView);
}

void CQDDbRunner::FillGroup(DbTreeItem& root, const char* list, int groupType, const char* groupText, int itemType)
{
    Cy_Variant holder;
    // A list that cannot be read prints an error line; a list that is empty returns quietly below
    // and adds no group.
    if (GetMember(m_connection.Get(), list, holder) < 0 || !holder.Deref().ToObject()) {
        m_output.AddLine(kLineError, "Fail to load list.");
        return;
    }
    auto* objects = dynamic_cast<Cy_ObjectArrayObject*>(holder.Deref().ToObject());
    if (!objects || objects->GetCount() == 0)
        return;
    DbTreeItem& group = root.FindOrAdd(groupType, groupText);
    for (int i = 0; i < objects->GetCount(); ++i) {
        const Cy_Object* object = objects->GetAt(i).Get();
        if (!object)
            continue;
        // Views carry their name in "tablename" too. Nameless entries are skipped, as an empty
        // text would make FindOrAdd match the first child of the type.
        const std::string name = TextMember(object, "tablename");
        if (name.empty())
            continue;
        FillChildren(group.FindOrAdd(itemType, name), *object);
    }
}

void CQDDbRunner::FillChildren(DbTreeItem& item, const Cy_Object& object)
{
    // Each list is read once: every read asks the database again.
    auto each = [](const Cy_ObjectArrayObject* elements, const std::function<void(const Cy_Object&, const std::string&)>& take) {
        for (int i = 0; elements && i < elements->GetCount(); ++i) {
            const Cy_Object* element = elements->GetAt(i).Get();
            if (!element)
                continue;
            if (const std::string name = TextMember(element, "name"); !name.empty())
                take(*element, name);
        }
    };
    // Used for a table's or view's columns and again for the columns of an index, which hang under
    // that index. Key columns get their own item type.
    auto addFields = [&](DbTreeItem& under, const Cy_Object& owner) {
        Cy_Variant holder;
        each(ListMember(&owner, "fields", holder), [&](const Cy_Object& field, const std::string& name) {
            under.FindOrAdd(FlagMember(&field, "pk") ? kItemKeyField : kItemField, name);
        });
    };
    addFields(item, object);
    Cy_Variant indexesHolder;
    Cy_ObjectArrayObject* indexes = ListMember(&object, "indexes", indexesHolder);
    if (indexes && indexes->GetCount() > 0) {
        // This reference is used up before the triggers group is added to item below, an addition
        // that may move it.
        DbTreeItem& group = item.FindOrAdd(kItemIndexes, "indexes");
        each(indexes, [&](const Cy_Object& index, const std::string& name) {
            addFields(group.FindOrAdd(kItemIndex, name), index);
        });
    }
    Cy_Variant triggersHolder;
    Cy_ObjectArrayObject* triggers = ListMember(&object, "triggers", triggersHolder);
    if (triggers && triggers->GetCount() > 0) {
        DbTreeItem& group = item.FindOrAdd(kItemTriggers, "triggers");
        each(triggers, [&](const Cy_Object&, const std::string& name) { group.FindOrAdd(kItemTrigger, name); });
    }
}

}  // namespace lumide::database
