// The query pane's rules over a statement item bound to a real database:
// what runs (the selection, queries and updates, CREATE ... AS SELECT), the
// saved text left alone, the missing connection, closing after each run,
// saving at the statement with its undo record, and the SQL files.
#include "DbScratch.h"

#include "lumide/database/model/CQDQueryBinding.h"
#include "lumide/database/model/DbObjectCalls.h"

#include "lumdesignmodel/project/CTiSmallItems.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"

#include <libxml/tree.h>

#include <fstream>

namespace {

using namespace lumide::database;
using database_test::DbScratch;

// Adds to the scratch database the statement items a pane can bind to. A pointer from Item stays
// valid until TearDown, through later Item calls and after the pane has moved to another item,
// because m_items keeps each one.
class QueryBindingTest : public DbScratch {
protected:
    void TearDown() override
    {
        // The items were built on m_node, so they go before the node is freed; the other order
        // would leave them holding a dangling pointer.
        m_items.clear();
        if (m_node)
            xmlFreeNode(m_node);
        DbScratch::TearDown();
    }
    // A statement item over statement; the pane holds items as plain
    // references, the project keeps them: here the test.
    CTiStatementItem* Item(const Cy_ObjectPtr& statement)
    {
        // Made on the first call and shared by the items that follow, so TearDown has one node to
        // free, or none when a test binds nothing.
        if (!m_node)
            m_node = xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("SQLStatement"));
        // The vector holds smart pointers, so when it grows the items themselves do not move and
        // raw pointers handed out earlier still hold.
        m_items.emplace_back(new CTiStatementItem(m_node, nullptr, nullptr, "st", 0));
        m_items.back()->SetObject(statement.Get(), 0);
        return m_items.back().Get();
    }
    // Flattens a grid into one comparable text: the column names first, then a line per row, with
    // a bar after each name and cell. Column name with the single row b gives "name|\nb|"; a grid
    // without columns and rows gives "".
    static std::string Rows(const GridContent& grid)
    {
        std::string out;
        for (const std::string& column : grid.columns)
            out += column + "|";
        for (const auto& row : grid.cells) {
            out += "\n";
            for (const std::string& cell : row)
                out += cell + "|";
        }
        return out;
    }

    xmlNodePtr m_node = nullptr;
    std::vector<Cy_ObjectPtrT<CTiStatementItem>> m_items;
};

TEST_F(QueryBindingTest, ExecuteRunsTheTextAndLeavesTheSavedQuery)
{
    Make("create table t(id integer primary key, name text, created text);"
         "insert into t values(1, 'a', 'x'), (2, 'b', 'y');");
    for (bool device : {false, true}) {
        SCOPED_TRACE(device ? "LiteDB" : "SQL");
        // Undoes what the first family's pass wrote. Otherwise the second pass would find its own
        // inserts added to the old ones, and CREATE TABLE c2 would fail because the table exists.
        Shell(m_path, "delete from t where id > 2; drop table if exists c2;");
        m_output = {};
        const DbFamily family = device ? DbFamily::kLiteDB : DbFamily::kSql;
        Cy_ObjectPtr statement = MakeStatement(family);
        ASSERT_TRUE(statement);
        SetMember(statement.Get(), "query", Cy_Variant(Cy_XString("select * from t")));
        CQDQueryBinding pane(m_output);
        std::string loaded;
        ASSERT_EQ(pane.Bind(Item(statement), "", loaded), 0);
        EXPECT_EQ(loaded, "select * from t");
        EXPECT_TRUE(pane.IsEnabled());
        // A statement without a connection still binds and can be edited; only running is refused,
        // with -1 and one error line. That line is the same for both families, although
        // ConnectionMember picks the member by family.
        EXPECT_FALSE(pane.CanExecute());
        EXPECT_EQ(pane.Execute("", loaded), -1);
        EXPECT_EQ(m_output.lines, (std::vector<std::string>{"[Error:] Property of 'sqlconnection' is empty."}));

        Cy_ObjectPtr connection = Connection(device);
        Cy_Variant value;
        value.SetObject(connection.Get(), 0);
        SetMember(statement.Get(), ConnectionMember(family), value);
        ASSERT_EQ(pane.Bind(Item(statement), "", loaded), 0);
        EXPECT_TRUE(pane.CanExecute());
        m_output = {};
        // Each run goes through this check, so closing is also proved after the failing query and
        // not just after those that return 0.
        auto run = [&](const std::string& selection, const std::string& whole) {
            const int result = pane.Execute(selection, whole);
            // Statement and connection are closed after each run.
            Cy_Variant open;
            CallMember(connection.Get(), "isConnected", nullptr, 0, open);
            EXPECT_FALSE(open.ToBoolean());
            return result;
        };

        // The selection runs alone; the saved query stays.
        EXPECT_EQ(run("select name from t where id = 2", "select * from t"), 0);
        EXPECT_EQ(Rows(pane.ResultGrid()), "name|\nb|");
        EXPECT_EQ(TextMember(statement.Get(), "query"), "select * from t");
        // A column named created shows its rows.
        EXPECT_EQ(run("", "select created from t"), 0);
        EXPECT_EQ(Rows(pane.ResultGrid()), "created|\nx|\ny|");
        // Without "select": an update.
        EXPECT_EQ(run("", "insert into t(name) values('z')"), 0);
        // With a select inside, a query: it runs as its rows are read, and
        // shows neither rows nor columns.
        EXPECT_EQ(run("", "insert into t(name) select 'q'"), 0);
        EXPECT_EQ(Rows(pane.ResultGrid()), "");
        EXPECT_EQ(run("", "select 1 from t where id = 1"), 0);
        EXPECT_EQ(run("", "create table c2 as select name from t"), 0);
        // The CREATE's result is not shown: the last rows stay.
        EXPECT_EQ(Rows(pane.ResultGrid()), "1|\n1|");
        // The inserts give no id, so z gets 3 and q gets 4. Four names in the table show that the
        // insert with a select inside ran exactly once, and c2, made after both inserts, holds the
        // same four.
        EXPECT_EQ(Read("select name from t order by id; select count(*) from c2;"), "a\nb\nz\nq\n4\n");
        EXPECT_EQ(run("", "select * from nope"), -1);
        EXPECT_EQ(TextMember(statement.Get(), "query"), "select * from t");
        // Six runs succeed and give one completion line each; the failed one gives SQLite's
        // message in place of it.
        EXPECT_EQ(m_output.lines, (std::vector<std::string>{
                                      "Command has been completed.", "Command has been completed.",
                                      "Command has been completed.", "Command has been completed.",
                                      "Command has been completed.", "Command has been completed.",
                                      "\".\\BarQuery\", no such table: nope (1)"}));
        // Nothing to run: nothing happens.
        m_output = {};
        EXPECT_EQ(pane.Execute("", ""), 0);
        EXPECT_TRUE(m_output.lines.empty());
    }
}

// Bind takes the editor's text for the item being left and returns in loaded the text of the item
// being entered. Going from first to second and back shows that the edit survives the round trip.
TEST_F(QueryBindingTest, BindingKeepsEditsAndRefusesWhatIsNoStatement)
{
    Cy_ObjectPtr first = MakeStatement(DbFamily::kSql);
    SetMember(first.Get(), "query", Cy_Variant(Cy_XString("select 1")));
    CQDQueryBinding pane(m_output);
    std::string loaded;
    CTiStatementItem* item = Item(first);
    ASSERT_EQ(pane.Bind(item, "", loaded), 0);
    // Switching away keeps the editor's text in the item bound before.
    Cy_ObjectPtr second = MakeStatement(DbFamily::kSql);
    ASSERT_EQ(pane.Bind(Item(second), "select 2 -- edited", loaded), 0);
    // The second statement has no query, so loaded must be emptied and not keep "select 1" from
    // the bind before.
    EXPECT_EQ(loaded, "");
    EXPECT_EQ(ToText(item->GetQueryStr()), "select 2 -- edited");
    ASSERT_EQ(pane.Bind(item, "", loaded), 0);
    EXPECT_EQ(loaded, "select 2 -- edited");

    // An object that is no statement is refused, and the pane ends up disabled instead of staying
    // on the item bound before.
    Cy_ObjectPtr other(new Cy_Object);
    EXPECT_EQ(pane.Bind(Item(other), "", loaded), -1);
    EXPECT_FALSE(pane.IsEnabled());
    EXPECT_EQ(pane.Bind(nullptr, "", loaded), -1);
}

TEST_F(QueryBindingTest, SaveAtStatementRecordsTheUndoStep)
{
    Cy_ObjectPtr statement = MakeStatement(DbFamily::kSql);
    SetMember(statement.Get(), "query", Cy_Variant(Cy_XString("select 1")));
    CQDQueryBinding pane(m_output);
    std::string loaded;
    ASSERT_EQ(pane.Bind(Item(statement), "", loaded), 0);
    EXPECT_EQ(pane.OwnerKind(), kOwnerNone);
    CTiUndoItem undo;
    // As with running, a selection wins over the whole text: only "select 2" is saved.
    ASSERT_EQ(pane.SaveAtStatement("select 2", "select 2; select 3", &undo), 0);
    EXPECT_EQ(TextMember(statement.Get(), "query"), "select 2");
    ASSERT_EQ(undo.Count(), 1);
    EXPECT_EQ(undo.GetArea(0), 1);
    EXPECT_EQ(undo.GetAction(0), 23);
    EXPECT_STREQ(undo.GetXmlAttrID(0, 1), "query");
    // In the undo record, value index 1 holds the text before the save and index 0 the text after
    // it.
    EXPECT_STREQ(undo.GetXmlAttrVal(0, 1), "select 1");
    EXPECT_STREQ(undo.GetXmlAttrVal(0, 0), "select 2");
}

TEST_F(QueryBindingTest, SqlFilesLoadByTheirMarkAndSaveAsUtf8)
{
    auto write = [&](const char* name, const std::string& bytes) {
        // Binary mode keeps the bytes as given. The stream is a temporary that closes at the end
        // of this statement, so the file is complete before its path is returned.
        std::ofstream(PathOf(name), std::ios::binary) << bytes;
        return PathOf(name);
    };
    const std::string text = "select '\xC3\xA9t\xC3\xA9';\n";
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The same text without a mark, with the UTF-8 mark and as little-endian UTF-16; each must
    // load as the same UTF-8. The UTF-16 bytes contain zeros, so the length is given: 2 for the
    // mark and 14 characters of 2 bytes make 30.
    const Case cases[] = {
        {"plain.sql", text},
        {"mark8.sql", "\xEF\xBB\xBF" + text},
        {"mark16.sql", std::string("\xFF\xFE" "s\0e\0l\0e\0c\0t\0 \0'\0\xE9\0t\0\xE9\0'\0;\0\n\0", 30)},
    };
    for (const Case& c : cases) {
        std::string loaded;
        ASSERT_EQ(CQDQueryBinding::LoadSqlFile(write(c.name, c.bytes), loaded), 0) << c.name;
        EXPECT_EQ(loaded, text) << c.name;
    }
    std::string loaded;
    EXPECT_EQ(CQDQueryBinding::LoadSqlFile(PathOf("missing.sql"), loaded), -1);
    ASSERT_EQ(CQDQueryBinding::SaveSqlFile(PathOf("out.sql"), text), 0);
    std::ifstream saved(PathOf("out.sql"), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    // Saving puts the UTF-8 mark in front even though the text passed in has none.
    EXPECT_EQ(bytes, "\xEF\xBB\xBF" + text);
}

}  // namespace
