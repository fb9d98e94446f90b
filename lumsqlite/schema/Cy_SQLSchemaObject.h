// The schema of an open database as script objects: a table or view
// (Cy_SQLSchemaObject), its fields, its indexes and their fields, its
// triggers, and the connection's collations.
//
// What a list property answers is read from the database at the moment it
// is read: an object made from one read never goes stale, and a table
// dropped since answers empty lists. Names reach SQLite only as bound
// parameters of its table-valued pragma functions, never as SQL text.
//
// A read on a closed connection, or one SQLite refuses, answers -2 with
// no object; the connection keeps SQLite's code and text, and a corrupt
// file is closed and reported once, as for every other call.
#pragma once

#include "lumsqlite/Cy_SQLConnection.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

class Cy_SQLFieldObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;

    Cy_XString name;
    // The type as declared (empty when none was).
    Cy_XString type;
    // Part of the primary key (of the table, for an index's field).
    bool pk = false;
};

class Cy_SQLIndexObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SQLIndexObject(Cy_SQLConnection* connection, const Cy_XString& table);
    const char* GetTypeName() const override;

    Cy_XString name;
    bool unique = false;

    // The indexed columns in index order, each marked pk when it belongs
    // to the table's primary key.
    int32_t get_fields(Cy_Variant& out) const;

private:
    Cy_ObjectPtrT<Cy_SQLConnection> m_connection;
    Cy_XString m_table;
};

class Cy_SQLTriggerObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;

    Cy_XString name;
    // The stored CREATE TRIGGER text.
    Cy_XString sql;
};

class Cy_SQLCollationObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override;

    // The collation's name.
    Cy_XString value;
};

// A table or a view; "name" and "tablename" are both its name.
class Cy_SQLSchemaObject : public Cy_Object {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_SQLSchemaObject(Cy_SQLConnection* connection, const Cy_XString& name, bool view);
    const char* GetTypeName() const override;

    const Cy_XString& GetTableName() const { return m_name; }
    bool IsView() const { return m_view; }

    // The stored CREATE text; empty once the object is gone.
    int32_t get_sql(Cy_Variant& out) const;
    int32_t get_fields(Cy_Variant& out) const;
    int32_t get_indexes(Cy_Variant& out) const;
    int32_t get_triggers(Cy_Variant& out) const;

    // The connection's lists: its tables (user tables only, SQLite's own
    // sqlite_ tables left out) or views in the order they were made, and
    // its collations. -2 with out untouched when the read fails.
    static int32_t ReadList(Cy_SQLConnection& connection, bool views, Cy_Variant& out);
    static int32_t ReadCollations(Cy_SQLConnection& connection, Cy_Variant& out);

private:
    Cy_ObjectPtrT<Cy_SQLConnection> m_connection;
    Cy_XString m_name;
    bool m_view = false;
};
