// The four SQL builders: exact texts for each input, the warnings and the
// silent refusals, quoted names that are not plain, and every statement
// built accepted by SQLite (run into a scratch database by the runner and
// read back with the sqlite3 shell); the shared keyword list.
#include "DbScratch.h"

#include "lumide/database/model/CQDDbRunner.h"
#include "lumide/database/model/IndexSql.h"
#include "lumide/database/model/SqlNames.h"
#include "lumide/database/model/TableSql.h"
#include "lumide/database/model/TriggerSql.h"
#include "lumide/database/model/ViewSql.h"

namespace {

using namespace lumide::database;
using database_test::DbScratch;

// A grid row with only the named cells filled. The rest stay empty, unlike in NewTableRow, so a
// default such as the 50 in CHAR(50) must come from the builder and not from the row.
TableRow Row(const std::string& name, const std::string& type, std::initializer_list<std::pair<int, const char*>> set = {})
{
    TableRow row;
    row[kColName] = name;
    row[kColType] = type;
    for (const auto& [column, value] : set)
        row[size_t(column)] = value;
    return row;
}

// Inputs for a new table; IF NOT EXISTS, the select form and the extra constraint are left for the
// test to switch on.
TableInputs Create(const std::string& name, std::vector<TableRow> rows)
{
    TableInputs inputs;
    inputs.mode = kTableCreate;
    inputs.name = name;
    inputs.rows = std::move(rows);
    return inputs;
}

// Inputs for altering a table: current is the name the table has now, name the one wanted. Adding
// a column goes by current alone, which is why the run test below can pass an empty name.
TableInputs Change(int mode, const std::string& name, const std::string& current, std::vector<TableRow> rows = {})
{
    TableInputs inputs;
    inputs.mode = mode;
    inputs.name = name;
    inputs.currentName = current;
    inputs.rows = std::move(rows);
    return inputs;
}

// Each row holds a column, its collation and its sort order; an empty collation or order leaves
// that word out of the text.
IndexInputs Index(const std::string& name, const std::string& table, std::vector<IndexColumnRow> rows)
{
    IndexInputs inputs;
    inputs.name = name;
    inputs.table = table;
    inputs.rows = std::move(rows);
    return inputs;
}

// The event is an index: 0 gives DELETE, kTriggerUpdateOf gives UPDATE OF with the column list,
// and -1 means that none is chosen.
TriggerInputs Trigger(const std::string& name, int event, const std::string& target)
{
    TriggerInputs inputs;
    inputs.name = name;
    inputs.eventIndex = event;
    inputs.target = target;
    return inputs;
}

ViewInputs View(const std::string& name, const std::string& select)
{
    ViewInputs inputs;
    inputs.name = name;
    inputs.selectText = select;
    return inputs;
}

// Runs a table of inputs against the code, text and warning each must give. Comparing all three
// tells a refusal with a message from a silent one, and both from a success that has nothing to
// run.
TEST(TableSql, CreateRenameAndAddColumnTexts)
{
    struct Case {
        const char* what;
        TableInputs inputs;
        BuiltSql expected;
    };
    // With the select form the rows are not needed; the same empty grid without it is refused.
    TableInputs selectStmt = Create("t", {});
    selectStmt.selectStatement = true;
    selectStmt.selectText = "select 1";
    TableInputs guarded = Create("t", {Row("a", "TEXT")});
    guarded.ifNotExists = true;
    guarded.constraint = "UNIQUE (a)";
    // The names differ only in case, which counts as no change: the builder succeeds with an empty
    // text.
    const TableInputs rename = Change(kTableRename, "T", "t");
    const TableInputs renamed = Change(kTableRename, "u v", "t");
    // One statement adds one column, so the second row is passed over.
    const TableInputs addColumn = Change(kTableAddColumn, "t", "t", {Row("c", "TEXT"), Row("ignored", "TEXT")});
    const TableInputs addEmpty = Change(kTableAddColumn, "t", "t", {Row("", "TEXT")});
    // ADD COLUMN takes no table constraints, so the check and the reference are written behind the
    // column itself. In CREATE TABLE the same cells become CHECK and FOREIGN KEY clauses after the
    // last column.
    TableInputs addChecked = Change(kTableAddColumn, "t", "t",
                                    {Row("c", "INTEGER", {{kColCheck, "TRUE"}, {kColForeignTable, "p"}, {kColForeignColumn, "id"}})});
    addChecked.constraint = "DEFAULT 1";
    // Sizes depend on the type: CHAR and VARCHAR without one get 50, INTEGER drops its 10, NUMERIC
    // with 10 and 2 gives (10, 2), and VARCHAR with 20 and 3 keeps only (20). Flags are read in
    // either case, "TRUE" or "true". A foreign table without a foreign column adds no clause, as
    // for b. The field number in the warning counts from 1, so the unnamed second row is field 2.
    const Case cases[] = {
        {"example",
         Create("t", {Row("id", "INTEGER", {{kColPrimaryKey, "TRUE"}, {kColAutoIncrement, "true"}}),
                      Row("title", "VARCHAR", {{kColNotNull, "TRUE"}})}),
         BuiltSql::Made("CREATE TABLE t (\n\t[id] INTEGER PRIMARY KEY AUTOINCREMENT,\n\t[title] VARCHAR(50) NOT NULL\n)")},
        {"sizes",
         Create("t", {Row("a", "CHAR"), Row("b", "INTEGER", {{kColSize, "10"}}),
                      Row("c", "NUMERIC", {{kColSize, "10"}, {kColPrecision, "2"}}),
                      Row("d", "VARCHAR", {{kColSize, "20"}, {kColPrecision, "3"}}), Row("e", "")}),
         BuiltSql::Made("CREATE TABLE t (\n\t[a] CHAR(50),\n\t[b] INTEGER,\n\t[c] NUMERIC(10, 2),\n\t[d] VARCHAR(20),\n\t[e] \n)")},
        {"clauses",
         Create("t", {Row("price", "REAL", {{kColCheck, "TRUE"}, {kColUnique, "TRUE"}, {kColCollate, "NOCASE"},
                                            {kColDefault, "'0'"}}),
                      Row("a", "INTEGER", {{kColForeignTable, "p"}, {kColForeignColumn, "id"}}),
                      Row("b", "INTEGER", {{kColForeignTable, "p"}})}),
         BuiltSql::Made("CREATE TABLE t (\n\t[price] REAL UNIQUE COLLATE NOCASE DEFAULT '0',\n\t[a] INTEGER,\n\t[b] INTEGER,\n"
                        "CHECK ([price]),\nFOREIGN KEY ([a]) REFERENCES p([id])\n)")},
        {"guarded", guarded, BuiltSql::Made("CREATE TABLE IF NOT EXISTS t (\n\t[a] TEXT,\nUNIQUE (a)\n)")},
        {"select", selectStmt, BuiltSql::Made("CREATE TABLE t AS select 1")},
        {"quoted names", Create("my t", {Row("x]y", "TEXT", {{kColForeignTable, "p q"}, {kColForeignColumn, "i d"}})}),
         BuiltSql::Made("CREATE TABLE [my t] (\n\t\"x]y\" TEXT,\nFOREIGN KEY (\"x]y\") REFERENCES [p q]([i d])\n)")},
        {"no name", Create("", {Row("a", "TEXT")}), BuiltSql::Refused("'Table Name' is empty.")},
        {"no field name", Create("t", {Row("a", "TEXT"), Row("", "TEXT")}),
         BuiltSql::Refused("Field name is empty. (field = 2)")},
        {"empty grid", Create("t", {}), BuiltSql::Refused()},
        {"same name", rename, BuiltSql::Made("")},
        {"rename to nothing", Change(kTableRename, "", "t"), BuiltSql::Refused("'Table Name' is empty.")},
        {"rename", renamed, BuiltSql::Made("ALTER TABLE t RENAME TO [u v]")},
        {"add column", addColumn, BuiltSql::Made("ALTER TABLE t ADD COLUMN \n\t[c] TEXT")},
        {"add unnamed", addEmpty, BuiltSql::Refused()},
        {"add checked", addChecked,
         BuiltSql::Made("ALTER TABLE t ADD COLUMN \n\t[c] INTEGER CHECK ([c]) REFERENCES p([id]) DEFAULT 1")},
        {"no mode", TableInputs{}, BuiltSql::Refused()},
    };
    for (const Case& c : cases) {
        const BuiltSql built = MakeTableSql(c.inputs);
        EXPECT_EQ(built.code, c.expected.code) << c.what;
        EXPECT_EQ(built.sql, c.expected.sql) << c.what;
        EXPECT_EQ(built.warning, c.expected.warning) << c.what;
    }
    EXPECT_EQ(DisplaySqlLine("X"), "SQL ========================================= \nX\n");
}

TEST(TableSql, NewRowsAndCellReactions)
{
    std::vector<TableRow> rows;
    rows.push_back(NewTableRow(rows));
    EXPECT_EQ(rows[0], (TableRow{"Field0", "TEXT", "50", "", "FALSE", "FALSE", "FALSE", "FALSE", "", "", "FALSE", "", ""}));
    // A new row takes the lowest free number, compared without regard to case. With only FIELD1
    // present that is Field0; with both present, Field1 counts as taken and the next is Field2.
    rows[0][kColName] = "FIELD1";
    rows.push_back(NewTableRow(rows));
    EXPECT_EQ(rows[1][kColName], "Field0");
    EXPECT_EQ(NewTableRow(rows)[kColName], "Field2");

    // The second argument of ApplyTableCellChange names the cell just changed. Size and precision
    // survive a change to VARCHAR or to an empty type, and are cleared for TEXT, which takes
    // neither.
    TableRow row = Row("a", "VARCHAR", {{kColSize, "9"}, {kColPrecision, "1"}, {kColForeignTable, "p"}, {kColForeignColumn, "id"}});
    ApplyTableCellChange(row, kColType);
    EXPECT_EQ(row[kColSize], "9");
    row[kColType] = "";
    ApplyTableCellChange(row, kColType);
    EXPECT_EQ(row[kColSize], "9");
    row[kColType] = "TEXT";
    ApplyTableCellChange(row, kColType);
    // Joining the two cells checks in one go that both are empty.
    EXPECT_EQ(row[kColSize] + row[kColPrecision], "");
    // The foreign column belonged to the table chosen before, so a change of the foreign table
    // clears it.
    ApplyTableCellChange(row, kColForeignTable);
    EXPECT_EQ(row[kColForeignColumn], "");
    EXPECT_EQ(TableTypeList(), "BLOB,CHAR,CLOB,DATE,DATETIME,DOUBLE,FLOAT,INTEGER,NUMERIC,REAL,TEXT,TIME,TIMESTAMP,VARCHAR");
}

TEST(IndexTriggerViewSql, Texts)
{
    IndexInputs index = Index("ix", "t", {{"name", "NOCASE", "DESC"}, {"age", "", ""}});
    index.unique = true;
    EXPECT_EQ(MakeIndexSql(index).sql, "CREATE UNIQUE INDEX ix ON t (\n[name] COLLATE NOCASE DESC,\n[age]\n)");
    index = Index("i x", "my t", {{"f", "", "DESC"}});
    index.ifNotExists = true;
    EXPECT_EQ(MakeIndexSql(index).sql, "CREATE INDEX IF NOT EXISTS [i x] ON [my t] (\n[f] DESC\n)");
    EXPECT_EQ(MakeIndexSql(Index("", "t", {{"f", "", ""}})).warning, "'Index Name' is empty.");
    EXPECT_EQ(MakeIndexSql(Index("ix", "", {{"f", "", ""}})).warning, "Select a 'Target Table'.");
    // Missing names are reported with a warning, but an index without columns is refused silently:
    // code -1 and no text.
    const BuiltSql noRows = MakeIndexSql(Index("ix", "t", {}));
    EXPECT_EQ(noRows.code, -1);
    EXPECT_EQ(noRows.warning, "");

    TriggerInputs trigger = Trigger("tr", kTriggerUpdateOf, "t");
    trigger.timing = "AFTER";
    // The empty entry is skipped without leaving a stray comma: the list becomes "[a], [b]".
    trigger.columns = {"a", "", "b"};
    trigger.action = "FOR EACH ROW";
    trigger.condition = "WHEN";
    trigger.expression = "new.a > 0";
    EXPECT_EQ(MakeTriggerSql(trigger).sql,
              "CREATE TRIGGER tr AFTER UPDATE OF [a], [b] ON t FOR EACH ROW WHEN new.a > 0 \nBEGIN\n\nEND ");
    trigger.columns.clear();
    trigger.expression.clear();
    EXPECT_EQ(MakeTriggerSql(trigger).sql, "CREATE TRIGGER tr AFTER UPDATE OF  ON t FOR EACH ROW WHEN  \nBEGIN\n\nEND ");
    // Timing, action and condition left empty add neither words nor extra spaces.
    TriggerInputs bare = Trigger("tr", 0, "t");
    EXPECT_EQ(MakeTriggerSql(bare).sql, "CREATE TRIGGER tr DELETE ON t \nBEGIN\n\nEND ");
    bare.ifNotExists = true;
    bare.name = "t r";
    // Columns count only for UPDATE OF; a DELETE trigger ignores them.
    bare.columns = {"ignored"};
    EXPECT_EQ(MakeTriggerSql(bare).sql, "CREATE TRIGGER IF NOT EXISTS [t r] DELETE ON t \nBEGIN\n\nEND ");
    EXPECT_EQ(MakeTriggerSql(Trigger("", 0, "t")).warning, "'Trigger Name' is empty.");
    EXPECT_EQ(MakeTriggerSql(Trigger("tr", 0, "")).warning, "Select a 'Target Table'.");
    const BuiltSql noEvent = MakeTriggerSql(Trigger("tr", -1, "t"));
    EXPECT_EQ(noEvent.code, -1);
    EXPECT_EQ(noEvent.warning, "");

    EXPECT_EQ(MakeViewSql(View("v", "select * from t")).sql, "CREATE VIEW v AS select * from t;\n");
    ViewInputs guarded = View("v", "select 1");
    guarded.ifNotExists = true;
    EXPECT_EQ(MakeViewSql(guarded).sql, "CREATE VIEW IF NOT EXISTS v AS select 1;\n");
    EXPECT_EQ(MakeViewSql(View("v", "select 1;")).sql, "CREATE VIEW v AS select 1;;\n");
    for (bool temp : {false, true}) {
        ViewInputs view = View("v", "select 1");
        view.temp = temp;
        view.temporary = !temp;
        EXPECT_EQ(MakeViewSql(view).sql, "CREATE VIEW v AS select 1;\n");
    }
    EXPECT_EQ(MakeViewSql(View("", "select 1")).warning, "'View Name' is empty.");
    EXPECT_EQ(MakeViewSql(View("v", "")).warning, "Select statement is empty.");
}

TEST(SqlNames, QuotingAndTheFirstKeyword)
{
    // Brackets are the normal quoting, but SQLite has no escape for a closing bracket inside them.
    // A name that contains one goes into double quotes instead, with its own double quotes
    // doubled.
    EXPECT_EQ(QuoteName("a b"), "[a b]");
    EXPECT_EQ(QuoteName("a]b \"c\""), "\"a]b \"\"c\"\"\"");
    // Plain names stay bare. A leading digit, a character such as a dash, or a keyword in any case
    // forces quoting.
    EXPECT_EQ(BuilderName("t_1"), "t_1");
    EXPECT_EQ(BuilderName("1t"), "[1t]");
    EXPECT_EQ(BuilderName("t-1"), "[t-1]");
    EXPECT_EQ(BuilderName("Select"), "[Select]");
    // Blanks and both kinds of comment are skipped and the word is returned in lower case, so
    // callers can compare it directly. Only the first word counts, so [created] further on does
    // not make a CREATE; a comment left open gives "".
    EXPECT_EQ(FirstKeyword("  -- note\n /* c */Create table x as select 1"), "create");
    EXPECT_EQ(FirstKeyword("select * from [created]"), "select");
    EXPECT_EQ(FirstKeyword("/* open"), "");
    // The adjacent literals join into one string, so the blank at the end of each line is part of
    // the expected list.
    EXPECT_EQ(std::string(DbReport::GetSqlKeywords()),
              "and as after autoincrement between by begin before blob binary create count case check char clob "
              "collate delete distance distinct desc date datetime double default end exec each from for foreign "
              "float group insert into in inner index instead integer join key not numeric nocase null max min "
              "order or on of primary row references real rtrim sum select set to to_date to_char table trigger "
              "text time timestamp update unique view varchar values where when");
}

using BuildersRunTest = DbScratch;

// Every builder's statement, odd names included, runs through the view's
// execute road; the shell reads the schema back.
TEST_F(BuildersRunTest, StatementsAreAcceptedBySqliteAndReloadTheTree)
{
    // Table p is the parent that the foreign key of t names. It exists before the runner opens the
    // database, so the tree must list it beside the table made later.
    Make("create table p(id integer primary key);");
    CQDDbRunner runner(m_output);
    Cy_ObjectPtr connection = Connection(false);
    runner.OpenDatabase(connection.Get(), "db");
    // Building needs no database, so the index and the trigger can already name "t 2", which
    // exists only once the rename below has run.
    IndexInputs index = Index("ix", "t 2", {{"name", "NOCASE", "DESC"}, {"p]id", "", ""}});
    index.unique = true;
    TriggerInputs trigger = Trigger("tr", kTriggerUpdateOf, "t 2");
    trigger.timing = "AFTER";
    trigger.columns = {"name"};
    trigger.action = "FOR EACH ROW";
    trigger.condition = "WHEN";
    trigger.expression = "new.id > 0";
    // SQLite wants at least one statement between BEGIN and END, so the empty body of the text
    // tests would not run here.
    trigger.body = "BEGIN\nSELECT 1;\nEND ";
    // The order is the run order: t is created, then renamed to "t 2", and the column, index,
    // trigger and view all need that new name.
    const BuiltSql statements[] = {
        MakeTableSql(Create("t", {Row("id", "INTEGER", {{kColPrimaryKey, "TRUE"}, {kColAutoIncrement, "TRUE"}}),
                                  Row("name", "VARCHAR", {{kColNotNull, "TRUE"}, {kColCheck, "TRUE"}}),
                                  Row("p]id", "INTEGER", {{kColForeignTable, "p"}, {kColForeignColumn, "id"}})})),
        MakeTableSql(Change(kTableRename, "t 2", "t")),
        MakeTableSql(Change(kTableAddColumn, "", "t 2", {Row("extra", "NUMERIC", {{kColSize, "8"}, {kColPrecision, "2"}})})),
        MakeIndexSql(index),
        MakeTriggerSql(trigger),
        MakeViewSql(View("v", "select name from [t 2]")),
    };
    for (const BuiltSql& built : statements) {
        ASSERT_EQ(built.code, 0) << built.warning;
        EXPECT_EQ(runner.ExecuteBuilt(built.sql, false), 0) << built.sql;
    }
    // An empty text fails without a report, so the output below still holds exactly six lines, one
    // per statement.
    EXPECT_EQ(runner.ExecuteBuilt("", false), -1);
    EXPECT_EQ(m_output.lines, std::vector<std::string>(6, "Command has been completed."));
    // The texts are partly SQLite's own. The rename stores the table name in double quotes, for
    // which the shell prints IF NOT EXISTS; the added column lands before the table constraints;
    // and the shell appends the view's columns as a comment. The option --nosys hides the sequence
    // table that AUTOINCREMENT creates.
    EXPECT_EQ(Read(".schema --nosys"),
              "CREATE TABLE p(id integer primary key);\n"
              "CREATE TABLE IF NOT EXISTS \"t 2\" (\n\t[id] INTEGER PRIMARY KEY AUTOINCREMENT,\n"
              "\t[name] VARCHAR(50) NOT NULL,\n\t\"p]id\" INTEGER, [extra] NUMERIC(8, 2),\nCHECK ([name]),\n"
              "FOREIGN KEY (\"p]id\") REFERENCES p([id])\n);\n"
              "CREATE UNIQUE INDEX ix ON [t 2] (\n[name] COLLATE NOCASE DESC,\n\"p]id\"\n);\n"
              "CREATE TRIGGER tr AFTER UPDATE OF [name] ON [t 2] FOR EACH ROW WHEN new.id > 0 \nBEGIN\nSELECT 1;\nEND;\n"
              "CREATE VIEW v AS select name from [t 2]\n/* v(name) */;\n");
    // The first child of the root holds the tables. Finding "t 2" and no t shows that the tree was
    // read again after the statements ran, not just when the database was opened.
    std::string tables;
    for (const DbTreeItem& table : runner.Tree().children[0].children)
        tables += table.text + ",";
    EXPECT_EQ(tables, "p,t 2,");
}

}  // namespace
