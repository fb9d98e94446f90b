// The schema objects: each list read as one prepared query over the
// connection's handle, under its lock, with the names bound.
#include "lumsqlite/schema/Cy_SQLSchemaObject.h"
#include "Cy_SQLText_p.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <sqlite3.h>

#include <functional>
#include <initializer_list>
#include <mutex>

// Turns SQLite's catalogue into script objects by running one SELECT per list through Query, which
// locks the connection, binds the names, steps the rows and records failures. The row callbacks
// build objects whose text goes through TextOf and which Append adds to a list held by a local
// variant, so the caller's out is set only after the whole read succeeded. ReadList makes the
// table and view objects. Each keeps the connection and its name and queries again whenever its
// sql, fields, indexes or triggers are read, and an index does the same for its fields. The tables
// at the end bind script property names to plain members or to these getters.
CY_IMPLEMENT_TYPE(Cy_SQLFieldObject, Cy_Object, "SQLFieldObject")
CY_IMPLEMENT_TYPE(Cy_SQLIndexObject, Cy_Object, "SQLIndexObject")
CY_IMPLEMENT_TYPE(Cy_SQLTriggerObject, Cy_Object, "SQLTriggerObject")
CY_IMPLEMENT_TYPE(Cy_SQLCollationObject, Cy_Object, "SQLCollationObject")
CY_IMPLEMENT_TYPE(Cy_SQLSchemaObject, Cy_Object, "SQLSchemaObject")

namespace {

using RowReader = std::function<bool(sqlite3_stmt*)>;

// Runs sql with texts bound as ?1, ?2, ... and hands each row to row
// (which answers false when it cannot keep it). False when the connection
// is closed or SQLite refuses; the connection then holds the error.
bool Query(Cy_SQLConnection& connection, const char* sql, std::initializer_list<Cy_XString> texts,
           const RowReader& row)
{
    // Held until return, so preparing, stepping and storing the error form one unit against other
    // threads. The row callback runs under it too. The mutex is recursive, so a thread already
    // holding the connection's lock can still read a list.
    std::lock_guard<std::recursive_mutex> hold(connection.Mutex());
    sqlite3* db = connection.GetHandle();
    if (!db) {
        connection.SetError(SQLITE_MISUSE, Cy_XString("not connected"));
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    // A failed prepare leaves statement null, so there is nothing to finalize on this path.
    if (connection.CheckResult(sqlite3_prepare_v2(db, sql, -1, &statement, nullptr)) != SQLITE_OK)
        return false;
    // SQLite counts parameters from 1: texts {name, m_table} become ?1 = name and ?2 = m_table, so
    // the order of the list must match the numbers in the SQL.
    int index = 1;
    for (const Cy_XString& text : texts) {
        const std::string bytes = CySqliteText(text);
        // SQLITE_TRANSIENT makes SQLite take its own copy. It is needed because bytes is destroyed
        // at the end of each pass, before the statement is stepped.
        sqlite3_bind_text(statement, index++, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    int result;
    bool kept = true;
    // kept starts true, so at least one step runs and result is set before it is read below.
    while (kept && (result = sqlite3_step(statement)) == SQLITE_ROW)
        kept = row(statement);
    // The statement goes before CheckResult sees the final code, since a corruption code closes
    // the connection and no statement should still be open on the handle then.
    sqlite3_finalize(statement);
    // A full read ends in SQLITE_DONE, also with no rows at all, which gives an empty list and not
    // a failure. If row answered false, the result is false without calling CheckResult.
    return kept && connection.CheckResult(result) == SQLITE_DONE;
}

// An SQL NULL comes back as a null pointer and so becomes an empty text. The byte count is passed
// along, so the length does not depend on a terminating zero.
Cy_XString TextOf(sqlite3_stmt* statement, int column)
{
    return CyEngineText(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                        sqlite3_column_bytes(statement, column));
}

// A new object array in out, or null when memory ran out.
Cy_ObjectArrayObject* NewList(Cy_Variant& out)
{
    // The callers fill the list through the raw pointer while their variant holds it, and never
    // delete it themselves.
    auto* list = new Cy_ObjectArrayObject;
    if (list)
        out.SetObject(list, 0);
    return list;
}

// A null item or a negative answer from Add gives false, which the row callbacks pass on to end
// Query's loop and fail the whole read.
template <class T>
bool Append(Cy_ObjectArrayObject& list, T* item)
{
    return item && list.Add(Cy_ObjectPtr(item)) >= 0;
}

}  // namespace

// --- fields, indexes, triggers, collations ----------------------------------------

const char* Cy_SQLFieldObject::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_SQLTriggerObject::GetTypeName() const
{
    return _TypeName();
}

const char* Cy_SQLCollationObject::GetTypeName() const
{
    return _TypeName();
}

// The table's name is kept because the index's own column list does not tell which columns belong
// to the primary key; get_fields looks that up in the table.
Cy_SQLIndexObject::Cy_SQLIndexObject(Cy_SQLConnection* connection, const Cy_XString& table)
    : m_connection(connection), m_table(table)
{
}

const char* Cy_SQLIndexObject::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_SQLIndexObject::get_fields(Cy_Variant& out) const
{
    // Query takes a reference, so a null connection must be turned away first. With no connection
    // there is also nowhere to store an error, and -2 is the only sign.
    if (!m_connection)
        return -2;
    Cy_Variant list;
    Cy_ObjectArrayObject* fields = NewList(list);
    if (!fields)
        return -2;
    // The LEFT JOIN keeps index entries that match no table column. For an index on (lower(a), b)
    // the first entry has a NULL name, so it becomes a field with an empty name and pk false, and
    // b still follows in second place. The fields' type is not filled here.
    const bool read = Query(*m_connection,
                            "SELECT i.name, coalesce(t.pk, 0) > 0 FROM pragma_index_info(?1) AS i "
                            "LEFT JOIN pragma_table_info(?2) AS t ON t.name = i.name ORDER BY i.seqno",
                            {name, m_table}, [&](sqlite3_stmt* row) {
                                auto* field = new Cy_SQLFieldObject;
                                if (field) {
                                    field->name = TextOf(row, 0);
                                    field->pk = sqlite3_column_int(row, 1) != 0;
                                }
                                return Append(*fields, field);
                            });
    if (!read)
        return -2;
    out.SetValue(list);
    return 0;
}

// --- tables and views ---------------------------------------------------------------

Cy_SQLSchemaObject::Cy_SQLSchemaObject(Cy_SQLConnection* connection, const Cy_XString& name, bool view)
    : m_connection(connection), m_name(name), m_view(view)
{
}

const char* Cy_SQLSchemaObject::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_SQLSchemaObject::get_sql(Cy_Variant& out) const
{
    if (!m_connection)
        return -2;
    Cy_XString sql;
    // Both name and type must match. When no row does, sql stays empty and the call still answers
    // 0.
    const bool read = Query(*m_connection, "SELECT sql FROM sqlite_schema WHERE name = ?1 AND type = ?2",
                            {m_name, Cy_XString(m_view ? "view" : "table")}, [&](sqlite3_stmt* row) {
                                sql = TextOf(row, 0);
                                return true;
                            });
    if (!read)
        return -2;
    out.Set(sql);
    return 0;
}

int32_t Cy_SQLSchemaObject::get_fields(Cy_Variant& out) const
{
    if (!m_connection)
        return -2;
    Cy_Variant list;
    Cy_ObjectArrayObject* fields = NewList(list);
    if (!fields)
        return -2;
    // SQLite's pk is the column's place in the primary key, counted from 1, or 0 outside it. With
    // PRIMARY KEY(a, b) the values are 1 and 2, and the test for > 0 marks both. table_info leaves
    // out generated and hidden columns.
    const bool read = Query(*m_connection, "SELECT name, type, pk FROM pragma_table_info(?1) ORDER BY cid",
                            {m_name}, [&](sqlite3_stmt* row) {
                                auto* field = new Cy_SQLFieldObject;
                                if (field) {
                                    field->name = TextOf(row, 0);
                                    field->type = TextOf(row, 1);
                                    field->pk = sqlite3_column_int(row, 2) > 0;
                                }
                                return Append(*fields, field);
                            });
    if (!read)
        return -2;
    out.SetValue(list);
    return 0;
}

int32_t Cy_SQLSchemaObject::get_indexes(Cy_Variant& out) const
{
    if (!m_connection)
        return -2;
    Cy_Variant list;
    Cy_ObjectArrayObject* indexes = NewList(list);
    if (!indexes)
        return -2;
    // The word unique is an SQL keyword, hence the quotes around the column. The list includes the
    // indexes SQLite makes itself for UNIQUE and PRIMARY KEY constraints.
    const bool read = Query(*m_connection, "SELECT name, \"unique\" FROM pragma_index_list(?1) ORDER BY seq",
                            {m_name}, [&](sqlite3_stmt* row) {
                                // The index gets this object's connection and table name, so its
                                // own fields can be queried later, independently of this object.
                                auto* index = new Cy_SQLIndexObject(m_connection.Get(), m_name);
                                if (index) {
                                    index->name = TextOf(row, 0);
                                    index->unique = sqlite3_column_int(row, 1) != 0;
                                }
                                return Append(*indexes, index);
                            });
    if (!read)
        return -2;
    out.SetValue(list);
    return 0;
}

int32_t Cy_SQLSchemaObject::get_triggers(Cy_Variant& out) const
{
    if (!m_connection)
        return -2;
    Cy_Variant list;
    Cy_ObjectArrayObject* triggers = NewList(list);
    if (!triggers)
        return -2;
    // tbl_name is the table or view a trigger is attached to, so INSTEAD OF triggers of a view are
    // found the same way.
    const bool read =
        Query(*m_connection, "SELECT name, sql FROM sqlite_schema WHERE type = 'trigger' AND tbl_name = ?1 ORDER BY rowid",
              {m_name}, [&](sqlite3_stmt* row) {
                  auto* trigger = new Cy_SQLTriggerObject;
                  if (trigger) {
                      trigger->name = TextOf(row, 0);
                      trigger->sql = TextOf(row, 1);
                  }
                  return Append(*triggers, trigger);
              });
    if (!read)
        return -2;
    out.SetValue(list);
    return 0;
}

int32_t Cy_SQLSchemaObject::ReadList(Cy_SQLConnection& connection, bool views, Cy_Variant& out)
{
    Cy_Variant list;
    Cy_ObjectArrayObject* objects = NewList(list);
    if (!objects)
        return -2;
    // An underscore is a wildcard in LIKE, so it is escaped: sqlite_sequence is left out, while a
    // user table named sqlitedata stays in. Unqualified, sqlite_schema covers the main database
    // only, not temporary or attached ones.
    const bool read = Query(connection,
                            "SELECT name FROM sqlite_schema WHERE type = ?1 "
                            "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid",
                            {Cy_XString(views ? "view" : "table")}, [&](sqlite3_stmt* row) {
                                // Only the name is read here; the rest waits until a property of
                                // the object is asked for.
                                return Append(*objects, new Cy_SQLSchemaObject(&connection, TextOf(row, 0), views));
                            });
    if (!read)
        return -2;
    out.SetValue(list);
    return 0;
}

int32_t Cy_SQLSchemaObject::ReadCollations(Cy_SQLConnection& connection, Cy_Variant& out)
{
    Cy_Variant list;
    Cy_ObjectArrayObject* objects = NewList(list);
    if (!objects)
        return -2;
    // Collations belong to the connection, not to the file, so the list also holds those
    // registered on this handle. There is no text to bind.
    const bool read =
        Query(connection, "SELECT name FROM pragma_collation_list ORDER BY seq", {}, [&](sqlite3_stmt* row) {
            auto* collation = new Cy_SQLCollationObject;
            if (collation)
                collation->value = TextOf(row, 0);
            return Append(*objects, collation);
        });
    if (!read)
        return -2;
    out.SetValue(list);
    return 0;
}

// --- script rows --------------------------------------------------------------------

template <>
struct Cy_ScriptTable<Cy_SQLFieldObject> {
    // The size is repeated in the definition below and has to change with the number of rows; a
    // size left too large would add zeroed rows.
    static const _MAP_OBJPROP_INFO properties[3];
};
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SQLFieldObject>::properties[3] = {
    CyPropRow<CyReadMember<&Cy_SQLFieldObject::name>>("name", -1),
    CyPropRow<CyReadMember<&Cy_SQLFieldObject::type>>("type", -1),
    CyPropRow<CyReadMember<&Cy_SQLFieldObject::pk>>("pk", -1),
};
CY_IMPLEMENT_MEMBER_MAPS(Cy_SQLFieldObject, Cy_Object, Cy_ScriptTable<Cy_SQLFieldObject>::properties, {})

template <>
struct Cy_ScriptTable<Cy_SQLIndexObject> {
    static const _MAP_OBJPROP_INFO properties[3];
};
// name and unique answer what was stored when the index list was read, while fields runs a new
// query on each read.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SQLIndexObject>::properties[3] = {
    CyPropRow<CyReadMember<&Cy_SQLIndexObject::name>>("name", -1),
    CyPropRow<CyReadMember<&Cy_SQLIndexObject::unique>>("unique", -1),
    CyPropRow<&Cy_SQLIndexObject::get_fields>("fields", -1),
};
CY_IMPLEMENT_MEMBER_MAPS(Cy_SQLIndexObject, Cy_Object, Cy_ScriptTable<Cy_SQLIndexObject>::properties, {})

template <>
struct Cy_ScriptTable<Cy_SQLTriggerObject> {
    static const _MAP_OBJPROP_INFO properties[2];
};
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SQLTriggerObject>::properties[2] = {
    CyPropRow<CyReadMember<&Cy_SQLTriggerObject::name>>("name", -1),
    CyPropRow<CyReadMember<&Cy_SQLTriggerObject::sql>>("sql", -1),
};
CY_IMPLEMENT_MEMBER_MAPS(Cy_SQLTriggerObject, Cy_Object, Cy_ScriptTable<Cy_SQLTriggerObject>::properties, {})

template <>
struct Cy_ScriptTable<Cy_SQLCollationObject> {
    static const _MAP_OBJPROP_INFO properties[1];
};
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SQLCollationObject>::properties[1] = {
    CyPropRow<CyReadMember<&Cy_SQLCollationObject::value>>("value", -1),
};
CY_IMPLEMENT_MEMBER_MAPS(Cy_SQLCollationObject, Cy_Object, Cy_ScriptTable<Cy_SQLCollationObject>::properties,
                         {})

template <>
struct Cy_ScriptTable<Cy_SQLSchemaObject> {
    static const _MAP_OBJPROP_INFO properties[6];
};
// The two name rows read the same stored member and need no open connection; the other four go
// through Query and fail once it is closed.
constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_SQLSchemaObject>::properties[6] = {
    CyPropRow<CyReadMember<&Cy_SQLSchemaObject::m_name>>("name", -1),
    CyPropRow<CyReadMember<&Cy_SQLSchemaObject::m_name>>("tablename", -1),
    CyPropRow<&Cy_SQLSchemaObject::get_sql>("sql", -1),
    CyPropRow<&Cy_SQLSchemaObject::get_fields>("fields", -1),
    CyPropRow<&Cy_SQLSchemaObject::get_indexes>("indexes", -1),
    CyPropRow<&Cy_SQLSchemaObject::get_triggers>("triggers", -1),
};
CY_IMPLEMENT_MEMBER_MAPS(Cy_SQLSchemaObject, Cy_Object, Cy_ScriptTable<Cy_SQLSchemaObject>::properties, {})
