// The record grid's statements over a real table, read back with the
// sqlite3 shell: exact texts, values bound (quotes, empty texts), the
// pending row, deletes from the bottom up, re-query after a failure; both
// families.
#include "DbScratch.h"

#include "lumide/database/model/CQDDbRunner.h"
#include "lumide/database/model/RecordGridStatements.h"

namespace {

using namespace lumide::database;
using database_test::DbScratch;
using RecordGridTest = DbScratch;

TEST(RecordGridStatements, TextsNameTheColumnsAndBindTheValues)
{
    const BoundStatement insert = InsertStatement("t", {"a", "b", "c"}, {"x", "", "O'Brien"});
    EXPECT_EQ(insert.sql, "INSERT INTO [t] (\n[a],\n[c]\n) VALUES (\n:p1,\n:p2\n)");
    ASSERT_EQ(insert.parameters.size(), 2u);
    EXPECT_EQ(insert.parameters[1].first, "p2");
    EXPECT_EQ(insert.parameters[1].second.ToString(), Cy_XString("O'Brien"));
    EXPECT_EQ(InsertStatement("t", {"a", "b"}, {"", ""}).sql, "");
    const BoundStatement update = UpdateStatement("my t", "c]d", "", 7);
    EXPECT_EQ(update.sql, "UPDATE [my t] SET \"c]d\" = :v WHERE rowid = :rowid");
    EXPECT_EQ(update.parameters[0].second.GetTag(), CY_VT_STRING);
    EXPECT_EQ(update.parameters[1].second.GetTag(), CY_VT_INT32);
    EXPECT_EQ(DeleteStatement("t", 3).sql, "DELETE FROM [t] WHERE rowid = :rowid");
}

TEST_F(RecordGridTest, EditsWriteTheTableThroughBothFamilies)
{
    Make("create table t(a text, b text, c text check(c is null or c <> 'bad'));"
         "create table dels(r integer);"
         "create trigger logdel after delete on t begin insert into dels values(old.rowid); end;");
    for (bool device : {false, true}) {
        SCOPED_TRACE(device ? "LiteDB" : "SQL");
        Shell(m_path, "delete from t; delete from dels; insert into t values('1', 'x', 'y'), ('2', 'x', 'y'),"
                      "('3', 'x', 'y'), ('4', 'x', 'y');");
        CQDDbRunner runner(m_output);
        Cy_ObjectPtr connection = Connection(device);
        runner.OpenDatabase(connection.Get(), "db");
        ASSERT_EQ(runner.EditTable("t"), 0);
        RecordGridEdits edits(runner);
        GridContent& grid = runner.Grid();
        ASSERT_EQ(grid.cells.size(), 4u);
        const int32_t first = grid.tags[0];

        // A quote is stored as typed; an emptied cell is '' and not NULL.
        EXPECT_EQ(edits.EditCell(0, 1, "O'Brien"), 0);
        EXPECT_EQ(edits.EditCell(0, 2, ""), 0);
        EXPECT_EQ(Read("select b, typeof(c), length(c) from t where rowid = " + std::to_string(first) + ";"),
                  "O'Brien|text|0\n");

        // The pending row writes nothing until Insert, and nothing at all
        // while every cell is empty.
        ASSERT_TRUE(edits.Add());
        EXPECT_FALSE(edits.Add());
        const int pending = grid.pendingRow;
        EXPECT_EQ(edits.Insert(), 0);
        EXPECT_EQ(Read("select count(*) from t;"), "4\n");
        EXPECT_EQ(edits.EditCell(pending, 0, "new"), 0);
        EXPECT_EQ(edits.EditCell(pending, 2, "z"), 0);
        EXPECT_EQ(Read("select count(*) from t;"), "4\n");
        EXPECT_EQ(edits.Insert(), 0);
        EXPECT_EQ(Read("select a, quote(b), c from t where a = 'new';"), "new|NULL|z\n");
        EXPECT_EQ(grid.pendingRow, -1);
        ASSERT_EQ(grid.cells.size(), 5u);

        // A row without a rowid writes nothing.
        grid.tags[1] = -1;
        EXPECT_EQ(edits.EditCell(1, 1, "never"), 0);
        EXPECT_EQ(Read("select count(*) from t where b = 'never';"), "0\n");

        // A refused update reads the table again, so the grid shows what is
        // stored.
        EXPECT_EQ(edits.EditCell(2, 2, "bad"), -1);
        EXPECT_EQ(grid.cells[2][2], "y");
        EXPECT_GE(grid.tags[1], 0);

        // Three selected rows go from the bottom up, after the question.
        std::vector<std::string> questions;
        auto no = [&](const std::string& q) {
            questions.push_back(q);
            return false;
        };
        auto yes = [&](const std::string& q) {
            questions.push_back(q);
            return true;
        };
        const std::string expected = std::to_string(grid.tags[3]) + "\n" + std::to_string(grid.tags[2]) + "\n" +
                                     std::to_string(grid.tags[1]) + "\n";
        EXPECT_EQ(edits.DeleteRows({1, 3, 2}, no), 0);
        EXPECT_EQ(Read("select count(*) from t;"), "5\n");
        EXPECT_EQ(edits.DeleteRows({1, 3, 2}, yes), 0);
        EXPECT_EQ(Read("select r from dels;"), expected);
        EXPECT_EQ(questions, (std::vector<std::string>(2, "Are you sure you want to delete the record(s)?")));
        EXPECT_EQ(grid.cells.size(), 2u);
        EXPECT_EQ(Read("select count(*) from t;"), "2\n");
        runner.OpenDatabase(nullptr, "");
    }
    // The refused update's report, once per family.
    EXPECT_EQ(m_output.lines, (std::vector<std::string>{"\".\\DatabaseView\", CHECK constraint failed: c is null or c <> 'bad' (19)",
                                                        "\".\\DatabaseView\", CHECK constraint failed: c is null or c <> 'bad' (19)"}));
}

}  // namespace
