// The schema lists by name over databases the sqlite3 shell made: tables,
// views, fields, indexes, triggers and collations, names that need
// quoting, a closed connection; and the result set's script members.
#include "lumsqlite/Cy_SQLConnection.h"
#include "lumsqlite/Cy_SQLStatement.h"
#include "lumsqlite/schema/Cy_SQLSchemaObject.h"

#include "SqliteTestDir.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdata/Cy_Dataset.h"

#include <string>
#include <vector>

namespace {

class SchemaTest : public SqliteTestDir {
protected:
    void Open(const std::string& sql)
    {
        m_path = PathOf("s.db");
        Shell(m_path, sql);
        m_connection = new Cy_SQLConnection;
        m_connection->SetDataSource(Cy_XString(m_path.c_str()));
        ASSERT_TRUE(m_connection->Open());
    }

    static Cy_Variant Get(const Cy_Object& object, const char* name, int32_t* code = nullptr)
    {
        Cy_Variant out;
        const int32_t result = object.GetProperty(Cy_XString(name), out);
        if (code)
            *code = result;
        return out;
    }
    static std::string Text(const Cy_Object& object, const char* name)
    {
        return Get(object, name).ToString().GetString();
    }
    static bool Flag(const Cy_Object& object, const char* name) { return Get(object, name).ToBoolean() != 0; }
    // The elements of a list property; fails the test when it is no list.
    static std::vector<Cy_ObjectPtr> List(const Cy_Object& object, const char* name)
    {
        std::vector<Cy_ObjectPtr> items;
        const Cy_Variant value = Get(object, name);
        auto* list = dynamic_cast<Cy_ObjectArrayObject*>(value.ToObject());
        EXPECT_NE(list, nullptr) << name;
        for (int i = 0; list && i < list->GetCount(); ++i)
            items.emplace_back(list->GetAt(i));
        return items;
    }
    // "name" of each element, joined by ",".
    static std::string Names(const Cy_Object& object, const char* list, const char* member = "name")
    {
        std::string names;
        for (const Cy_ObjectPtr& item : List(object, list))
            names += (names.empty() ? "" : ",") + Text(*item, member);
        return names;
    }

    std::string m_path;
    Cy_ObjectPtrT<Cy_SQLConnection> m_connection;
};

TEST_F(SchemaTest, ReadsTheTableItsFieldsIndexesTriggersAndViews)
{
    Open("create table t(id integer primary key, name text not null); create index ix on t(name); "
         "create trigger tr after insert on t begin select 1; end; create view v as select * from t;");
    const auto tables = List(*m_connection, "tables");
    ASSERT_EQ(tables.size(), 1u);
    const Cy_Object& t = *tables[0];
    EXPECT_EQ(Text(t, "name"), "t");
    EXPECT_EQ(Text(t, "tablename"), "t");
    EXPECT_EQ(Text(t, "sql"), "CREATE TABLE t(id integer primary key, name text not null)");

    const auto fields = List(t, "fields");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(Text(*fields[0], "name"), "id");
    // SQLite reports the standard type names in capitals, as it keeps them.
    EXPECT_EQ(Text(*fields[0], "type"), "INTEGER");
    EXPECT_TRUE(Flag(*fields[0], "pk"));
    EXPECT_EQ(Text(*fields[1], "name"), "name");
    EXPECT_EQ(Text(*fields[1], "type"), "TEXT");
    EXPECT_FALSE(Flag(*fields[1], "pk"));

    const auto indexes = List(t, "indexes");
    ASSERT_EQ(indexes.size(), 1u);
    EXPECT_EQ(Text(*indexes[0], "name"), "ix");
    EXPECT_FALSE(Flag(*indexes[0], "unique"));
    EXPECT_EQ(Names(*indexes[0], "fields"), "name");
    EXPECT_FALSE(Flag(*List(*indexes[0], "fields")[0], "pk"));

    const auto triggers = List(t, "triggers");
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(Text(*triggers[0], "name"), "tr");
    // The shell prints each stored text on a line of its own with a
    // closing semicolon.
    const std::string schema = Shell(m_path, ".schema");
    EXPECT_NE(schema.find("\n" + Text(*triggers[0], "sql") + ";\n"), std::string::npos) << schema;

    EXPECT_EQ(Names(*m_connection, "views"), "v");
    EXPECT_EQ(Names(*List(*m_connection, "views")[0], "fields"), "id,name");
    const std::string collations = "," + Names(*m_connection, "collations", "value") + ",";
    for (const char* name : {",BINARY,", ",NOCASE,", ",RTRIM,"})
        EXPECT_NE(collations.find(name), std::string::npos) << collations;
}

TEST_F(SchemaTest, NamesAreBoundSoAnyNameReadsAndInternalTablesStayOut)
{
    Open("create table \"a]b \"\"c\"\"\"(\"x'y\" integer primary key autoincrement, \"q]r\" blob);"
         "create unique index \"i'x\" on \"a]b \"\"c\"\"\"(\"q]r\");"
         "create table later(k text primary key); insert into \"a]b \"\"c\"\"\" values(null, null);");
    // sqlite_sequence, made by AUTOINCREMENT, is SQLite's own.
    EXPECT_EQ(Names(*m_connection, "tables"), "a]b \"c\",later");
    const auto tables = List(*m_connection, "tables");
    EXPECT_EQ(Names(*tables[0], "fields"), "x'y,q]r");
    EXPECT_EQ(Text(*List(*tables[0], "fields")[0], "type"), "INTEGER");
    const auto indexes = List(*tables[0], "indexes");
    ASSERT_EQ(indexes.size(), 1u);
    EXPECT_EQ(Text(*indexes[0], "name"), "i'x");
    EXPECT_TRUE(Flag(*indexes[0], "unique"));
    EXPECT_EQ(Names(*indexes[0], "fields"), "q]r");
    // A text primary key makes SQLite's own index, listed with its field
    // marked as part of the key.
    const auto own = List(*tables[1], "indexes");
    ASSERT_EQ(own.size(), 1u);
    EXPECT_TRUE(Flag(*List(*own[0], "fields")[0], "pk"));
    EXPECT_EQ(Names(*tables[1], "triggers"), "");
}

TEST_F(SchemaTest, ListsAreReadWhenAskedAndFailOnAClosedConnection)
{
    Open("create table t(a);");
    const auto tables = List(*m_connection, "tables");
    Shell(m_path, "alter table t add column b;");
    // The object made before the change reads the table as it is now.
    EXPECT_EQ(Names(*tables[0], "fields"), "a,b");
    Shell(m_path, "drop table t;");
    EXPECT_EQ(Names(*tables[0], "fields"), "");
    EXPECT_EQ(Text(*tables[0], "sql"), "");

    m_connection->Close();
    for (const char* name : {"tables", "views", "collations"}) {
        int32_t code = 0;
        const Cy_Variant out = Get(*m_connection, name, &code);
        EXPECT_EQ(code, -2) << name;
        EXPECT_EQ(out.ToObject(), nullptr) << name;
    }
    int32_t code = 0;
    Get(*tables[0], "fields", &code);
    EXPECT_EQ(code, -2);
}

TEST_F(SchemaTest, StatementConnectionIsReadAndWrittenByName)
{
    Open("create table t(a);");
    Cy_ObjectPtrT<Cy_SQLStatement> statement(new Cy_SQLStatement);
    Cy_Variant value;
    value.SetObject(m_connection.Get(), 0);
    EXPECT_EQ(statement->SetProperty(Cy_XString("sqlconnection"), value), 0);
    EXPECT_EQ(statement->GetConnection(), m_connection.Get());
    EXPECT_EQ(Get(*statement, "sqlconnection").ToObject(), m_connection.Get());
    // A value that is no connection clears it.
    EXPECT_EQ(statement->SetProperty(Cy_XString("sqlconnection"), Cy_Variant(Cy_XString("x"))), 0);
    EXPECT_EQ(statement->GetConnection(), nullptr);
}

TEST_F(SchemaTest, ResultSetMembersMakeColumnsThenAppendTheCurrentRow)
{
    Open("create table t(id integer, name text, price real); insert into t values(1, 'a', 1.5), ('two', NULL, 2.5);");
    Cy_ObjectPtrT<Cy_SQLStatement> statement(new Cy_SQLStatement);
    statement->SetConnection(m_connection.Get());
    statement->SetQuery(Cy_XString("SELECT id, name, price FROM t ORDER BY id"));
    Cy_Variant result;
    ASSERT_EQ(statement->CallMethod(Cy_XString("executeQuery"), nullptr, 0, result), 0);
    Cy_Object* rows = result.ToObject();
    ASSERT_NE(rows, nullptr);
    const Cy_Variant held = Get(*rows, "columnnames");
    auto* names = dynamic_cast<Cy_XStrArrayObject*>(held.ToObject());
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->GetCount(), 3);
    EXPECT_STREQ(names->GetAt(2).GetString(), "price");

    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    Cy_Variant args[2];
    args[0].SetObject(dataset.Get(), 0);
    args[1].Set(Cy_XString("append"));
    auto apply = [&]() {
        Cy_Variant answer;
        EXPECT_EQ(rows->CallMethod(Cy_XString("applyToDataset"), args, 2, answer), 0);
        return answer.ToBoolean() != 0;
    };
    auto next = [&]() {
        Cy_Variant answer;
        EXPECT_EQ(rows->CallMethod(Cy_XString("next"), nullptr, 0, answer), 0);
        return answer.ToBoolean() != 0;
    };
    // Before the first row: the columns as text (a column declared integer
    // may hold a text, as the second row's does), and no row.
    EXPECT_TRUE(apply());
    ASSERT_EQ(dataset->GetRawColCount(), 3);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(dataset->GetRawColInfo(c)->GetColType(), CY_COLTYPE_STRING);
    EXPECT_EQ(dataset->GetRowCount(), 0);
    int steps = 0;
    while (next()) {
        EXPECT_TRUE(apply());
        EXPECT_EQ(dataset->GetRowCount(), ++steps);
    }
    EXPECT_EQ(steps, 2);
    Cy_Variant cell;
    dataset->GetColumn(1, 2, cell);
    EXPECT_EQ(cell.ToString(), Cy_XString("2.5"));
    dataset->GetColumn(1, 1, cell);
    EXPECT_TRUE(cell.IsEmptyOrNull());
    dataset->GetColumn(1, 0, cell);
    EXPECT_EQ(cell.ToString(), Cy_XString("two"));
    // After the end: still columns only.
    EXPECT_TRUE(apply());
    EXPECT_EQ(dataset->GetRowCount(), 2);

    // A dataset with columns of its own that lacks the result's is refused.
    Cy_ObjectPtrT<Cy_NormalDataset> other(new Cy_NormalDataset);
    other->AddColumn(Cy_XString("id"), CY_COLTYPE_INT, 4, 0);
    args[0].SetObject(other.Get(), 0);
    EXPECT_FALSE(apply());
    EXPECT_EQ(other->GetRawColCount(), 1);
    // Not a dataset: a bad call.
    Cy_Variant answer;
    args[0].Set(Cy_XString("x"));
    EXPECT_EQ(rows->CallMethod(Cy_XString("applyToDataset"), args, 2, answer), -1);
}

}  // namespace
