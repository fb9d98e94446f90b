// The database view's runner over real SQLite files: statements by family,
// opening and reports, reading results into the grid with the key-alias
// re-query, the schema tree and drops.
#include "DbScratch.h"

#include "lumide/database/model/CQDDbRunner.h"
#include "lumide/database/model/DbObjectCalls.h"

#include "lumbase/error/Cy_ErrorAgent.h"

namespace {

using namespace lumide::database;
using database_test::DbScratch;
using RunnerTest = DbScratch;

// Asks through the generic member call, so one helper serves both connection families. A failed
// call counts as not open.
bool IsOpen(Cy_Object* connection)
{
    Cy_Variant result;
    return CallMember(connection, "isConnected", nullptr, 0, result) == 0 && result.ToBoolean();
}

// The tree as lines "type text", two blanks more for each level.
void Print(const DbTreeItem& item, std::string& out, int depth = 0)
{
    out += std::string(size_t(depth) * 2, ' ') + std::to_string(item.type) + " " + item.text + "\n";
    for (const DbTreeItem& child : item.children)
        Print(child, out, depth + 1);
}

// Writes the column names on one line, then each row as its tag, a colon and its cells: "5:5||" is
// tag 5, a cell "5" and an empty cell. A grid without columns or rows gives a single line break.
// Tags are read by row index, so there must be one for each row.
std::string Cells(const GridContent& grid)
{
    std::string out;
    for (const std::string& column : grid.columns)
        out += column + "|";
    out += "\n";
    for (size_t r = 0; r < grid.cells.size(); ++r) {
        out += std::to_string(grid.tags[r]) + ":";
        for (const std::string& cell : grid.cells[r])
            out += cell + "|";
        out += "\n";
    }
    return out;
}

TEST_F(RunnerTest, StatementsRunByTheConnectionsFamilyAndFailuresAreReported)
{
    Make("create table t(a);");
    // Both passes work on the same table, and each adds one row to it.
    for (bool device : {false, true}) {
        SCOPED_TRACE(device ? "LiteDB" : "SQL");
        m_output = {};
        Cy_ObjectPtr connection = Connection(device);
        CQDDbRunner runner(m_output);
        // A null connection, an empty statement and an object that is no connection all return -1
        // without writing a line, unlike a statement that SQLite itself rejects.
        EXPECT_EQ(runner.ExecuteSQL(nullptr, "select 1", true, "", false), -1);
        EXPECT_EQ(runner.ExecuteSQL(connection.Get(), "", true, "", false), -1);
        Cy_ObjectPtr other(new Cy_Object);
        EXPECT_EQ(runner.ExecuteSQL(other.Get(), "insert into t values(9)", false, "", false), -1);
        EXPECT_TRUE(m_output.lines.empty());

        // A closed connection is opened first and left open.
        ASSERT_FALSE(IsOpen(connection.Get()));
        EXPECT_EQ(runner.ExecuteSQL(connection.Get(), "insert into t values(1)", false, "", false), 0);
        EXPECT_TRUE(IsOpen(connection.Get()));
        // A statement that changes no row is no failure.
        EXPECT_EQ(runner.ExecuteSQL(connection.Get(), "delete from t where a = 42", false, "", false), 0);

        // The query and the insert fail with the same message, SQLite's text followed by its
        // result code in parentheses. It goes to the output lines, and no error is raised.
        EXPECT_EQ(runner.ExecuteSQL(connection.Get(), "select * from nope", true, "", false), -1);
        EXPECT_EQ(runner.ExecuteSQL(connection.Get(), "insert into nope values(1)", false, "", false), -1);
        EXPECT_EQ(m_output.lines, (std::vector<std::string>{"\".\\DatabaseView\", no such table: nope (1)",
                                                            "\".\\DatabaseView\", no such table: nope (1)"}));
        EXPECT_TRUE(m_output.raised.empty());
        // The runner leaves the connection open, so it is closed here before the next pass opens
        // the same file.
        Cy_Variant closed;
        CallMember(connection.Get(), "close", nullptr, 0, closed);
    }
    // One row from each pass: neither the refused insert of 9 nor the delete for 42 changed the
    // table.
    EXPECT_EQ(Read("select count(*) from t;"), "2\n");
}

TEST_F(RunnerTest, AFailedOpenIsReportedWithTheConnectionsError)
{
    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    // SQLite creates a missing file but not a missing folder, so opening this path fails with code
    // 14.
    connection->SetDataSource(Cy_XString((m_dir / "missing" / "x.db").c_str()));
    CQDDbRunner runner(m_output);
    EXPECT_EQ(runner.ExecuteSQL(connection.Get(), "select 1", true, "", false), -1);
    EXPECT_EQ(m_output.lines, (std::vector<std::string>{"\".\\DatabaseView\", unable to open database file (14)"}));
}

TEST_F(RunnerTest, ErrorInformationSuppliesOneToThreeArguments)
{
    // The count -1 stands for a null error information object, as opposed to one that holds no
    // arguments.
    struct Row {
        int arguments;
        std::vector<std::string> raised;
    };
    // A null object still raises the error, without arguments. An object with none or with four
    // raises nothing, while one and three are joined by commas after the code, the module and the
    // number 3.
    const Row rows[] = {
        {-1, {"77 .\\DatabaseView 3"}},
        {0, {}},
        {1, {"77 .\\DatabaseView 3 a0"}},
        {3, {"77 .\\DatabaseView 3 a0,a1,a2"}},
        {4, {}},
    };
    for (const Row& row : rows) {
        database_test::RecordingOutput output;
        Cy_ObjectPtrT<Cy_ErrorInfo> info(row.arguments < 0 ? nullptr : new Cy_ErrorInfo);
        // For -1 the loop does not run, so the null object is never dereferenced.
        for (int i = 0; i < row.arguments; ++i)
            (void)info->arguments.Add(Cy_Variant(Cy_XString(("a" + std::to_string(i)).c_str())));
        DbReport::ReportError(output, nullptr, kDatabaseViewModule, 3, 77, info.Get());
        EXPECT_EQ(output.raised, row.raised) << row.arguments;
        EXPECT_TRUE(output.lines.empty());
    }
}

TEST_F(RunnerTest, ResultsFillTheGridWithRowidTags)
{
    // The ids 1, 5 and 7 have gaps, so tags that merely counted the rows would not match. The
    // table named "created" is there for the check on statements that begin with CREATE.
    Make("create table t(id integer primary key, name text); insert into t values(1, 'a'), (5, NULL), (7, '');"
         "create table k(code text primary key, n integer); insert into k values('x', 1), ('y', 2);"
         "create table e(p integer, q text); create table created(w); insert into created values('c');"
         "create view v as select name from t;");
    for (bool device : {false, true}) {
        SCOPED_TRACE(device ? "LiteDB" : "SQL");
        CQDDbRunner runner(m_output);
        Cy_ObjectPtr connection = Connection(device);
        runner.OpenDatabase(connection.Get(), "db");
        // The INTEGER PRIMARY KEY is the rowid: re-queried under its alias.
        ASSERT_EQ(runner.EditTable("t"), 0);
        // The NULL name of row 5 and the empty name of row 7 both show as an empty cell.
        EXPECT_EQ(Cells(runner.Grid()), "id|name|\n1:1|a|\n5:5||\n7:7||\n");
        EXPECT_EQ(runner.Title(), "[t] - db");
        EXPECT_EQ(runner.CurrentPanel(), 4);
        EXPECT_FALSE(runner.Grid().readOnly);
        // A text key: SQLite's own rowid.
        ASSERT_EQ(runner.EditTable("k"), 0);
        EXPECT_EQ(Cells(runner.Grid()), "code|n|\n1:x|1|\n2:y|2|\n");
        // An empty table shows its columns.
        ASSERT_EQ(runner.EditTable("e"), 0);
        EXPECT_EQ(Cells(runner.Grid()), "p|q|\n");
        // The view's three rows carry the tag -1 instead of a rowid, and the grid is read-only.
        ASSERT_EQ(runner.ShowView("v"), 0);
        EXPECT_EQ(Cells(runner.Grid()), "name|\n-1:a|\n-1:|\n-1:|\n");
        EXPECT_TRUE(runner.Grid().readOnly);
        // A rowid column between others is the tag, not a column.
        ASSERT_EQ(runner.ExecuteSQL(connection.Get(), "select 1 as a, 9 as rowid, 2 as b", true, "x", false), 0);
        EXPECT_EQ(Cells(runner.Grid()), "a|b|\n9:1|2|\n");
        // Only a statement that begins with CREATE empties the grid.
        ASSERT_EQ(runner.ExecuteSQL(connection.Get(), "select * from [created]", true, "created", false), 0);
        EXPECT_EQ(Cells(runner.Grid()), "w|\n-1:c|\n");
        // The blank and the comment in front are passed over before the first word is looked at,
        // and lower case is not needed for it to count.
        ASSERT_EQ(runner.ExecuteSQL(connection.Get(), " /* made */ CREATE TABLE c2 AS select 1", true, "", false), 0);
        EXPECT_EQ(Cells(runner.Grid()), "\n");
        // The second pass creates c2 again, which would fail if the table were still there.
        runner.ExecuteSQL(connection.Get(), "drop table c2", false, "", false);
        runner.OpenDatabase(nullptr, "");
    }
    EXPECT_EQ(m_output.lines, std::vector<std::string>());
}

// A connection whose lists cannot be read.
class NoListsConnection : public Cy_Object {
public:
    // Any call succeeds and yields true, whatever its name or arguments, so the calls themselves
    // never fail; what the result lacks is a list.
    int32_t CallMethod(const Cy_XString&, const Cy_Variant*, int, Cy_Variant& result) override
    {
        result.SetBoolean(1);
        return 0;
    }
};

TEST_F(RunnerTest, TheSchemaTreeHoldsGroupsOnlyForListsThatAreNotEmpty)
{
    // Creating and dropping a table leaves a real database file with an empty schema, so the tree
    // is the root alone.
    Make("create table x(a);drop table x;");
    CQDDbRunner runner(m_output);
    Cy_ObjectPtr empty = Connection(false);
    runner.OpenDatabase(empty.Get(), "db");
    std::string tree;
    Print(runner.Tree(), tree);
    EXPECT_EQ(tree, "20 db\n");

    Shell(m_path, "create table t(id integer primary key, name text not null); create index ix on t(name);"
                  "create trigger tr after insert on t begin select 1; end; create view v as select * from t;"
                  "create table \"a b\"(z);");
    for (bool device : {false, true}) {
        SCOPED_TRACE(device ? "LiteDB" : "SQL");
        Cy_ObjectPtr connection = Connection(device);
        // The same runner is used again, so opening must replace the earlier tree, not add to it.
        runner.OpenDatabase(connection.Get(), "db");
        // Print appends to the text, so the tree of the last pass has to be cleared first.
        tree.clear();
        Print(runner.Tree(), tree);
        // The leading numbers are item types: the key column of t prints as 79, while plain
        // columns and the view's columns print as 78. Only t has index and trigger groups, and it
        // comes before "a b", in the order of creation.
        EXPECT_EQ(tree,
                  "20 db\n"
                  "  76 Tables\n"
                  "    77 t\n"
                  "      79 id\n"
                  "      78 name\n"
                  "      80 indexes\n"
                  "        81 ix\n"
                  "          78 name\n"
                  "      82 triggers\n"
                  "        83 tr\n"
                  "    77 a b\n"
                  "      78 z\n"
                  "  84 Views\n"
                  "    85 v\n"
                  "      78 id\n"
                  "      78 name\n");
    }
    EXPECT_TRUE(m_output.lines.empty());
    // Two lines are expected, so a first list that fails does not keep the next from being tried.
    Cy_ObjectPtr broken(new NoListsConnection);
    runner.OpenDatabase(broken.Get(), "db");
    EXPECT_EQ(m_output.lines, (std::vector<std::string>{"[Error:] Fail to load list.", "[Error:] Fail to load list."}));
}

TEST_F(RunnerTest, DropsAskFirstAndReloadTheTreeEvenWhenTheyFail)
{
    // The autoincrement column makes SQLite keep its own table sqlite_sequence, which the refused
    // drop below needs.
    Make("create table \"a b\"(z); create table s(id integer primary key autoincrement);");
    CQDDbRunner runner(m_output);
    Cy_ObjectPtr connection = Connection(false);
    runner.OpenDatabase(connection.Get(), "db");
    std::vector<std::string> questions;
    // Builds a callback that notes the question and gives a fixed answer. The answer is captured
    // by value because the parameter is gone when the callback runs; the list of questions is
    // shared.
    auto answer = [&](bool yes) {
        return [&questions, yes](const std::string& question) {
            questions.push_back(question);
            return yes;
        };
    };
    // A declined drop returns 0, just as a completed one does, so only the table list tells them
    // apart.
    EXPECT_EQ(runner.Drop(kItemTable, "a b", answer(false)), 0);
    EXPECT_EQ(Read(".tables"), "a b  s  \n");
    EXPECT_EQ(runner.Drop(kItemTable, "a b", answer(true)), 0);
    EXPECT_EQ(questions, (std::vector<std::string>{"Are you sure you want to drop 'a b'?",
                                                   "Are you sure you want to drop 'a b'?"}));
    EXPECT_EQ(Read(".tables"), "s\n");
    // SQLite refuses to drop its own table; the tree is read again anyway.
    Shell(m_path, "create table later(q);");
    // The shell added "later" without the runner knowing, so it can appear in the tree only if the
    // failed drop read the schema again.
    EXPECT_EQ(runner.Drop(kItemTable, "sqlite_sequence", answer(true)), -1);
    std::string tree;
    Print(runner.Tree(), tree);
    EXPECT_NE(tree.find("77 later"), std::string::npos) << tree;
    // Just one line in all: neither the declined drop nor the completed one reports anything.
    EXPECT_EQ(m_output.lines,
              (std::vector<std::string>{"\".\\DatabaseView\", table sqlite_sequence may not be dropped (1)"}));
}

}  // namespace
