// Cy_SQLStatement and Cy_SQLResultSet: queries into a dataset compared with
// the rows Python's sqlite3 wrote, updates with named parameters checked
// with the sqlite3 shell, and the refusals (a missing table, a parameter
// the SQL lacks) with SQLite's codes and texts.
#include "lumsqlite/Cy_SQLStatement.h"

#include "SqliteTestDir.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"
#include "lumbase/value/Cy_ArrayObject.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

namespace {

// Gives every test its own database of three rows, an open connection and a statement bound to it.
// The statement keeps its query and parameters from one execution to the next, so a test that
// changes the SQL must also clear parameters the new SQL doesn't name. Members are destroyed in
// reverse order, so the fixture lets go of the statement before the connection.
class StatementTest : public SqliteTestDir {
protected:
    void SetUp() override
    {
        SqliteTestDir::SetUp();
        m_path = PathOf("app.db");
        // The rows are chosen for their edge cases: a NULL in the first row of note, then a text
        // and an integer in that same untyped column, and an empty blob beside a NULL one.
        Python("import sqlite3\n"
               "db = sqlite3.connect('" + m_path + "')\n"
               "db.execute('CREATE TABLE t(id INTEGER, name TEXT, price REAL, data BLOB, note)')\n"
               "db.execute(\"INSERT INTO t VALUES(1, 'pen', 1.5, x'00ff', NULL)\")\n"
               "db.execute(\"INSERT INTO t VALUES(2, 'ink', 0.25, NULL, 'n')\")\n"
               "db.execute(\"INSERT INTO t VALUES(3, NULL, 2e9, x'', 7)\")\n"
               "db.commit()\n");
        m_connection = new Cy_SQLConnection;
        m_connection->SetDataSource(Cy_XString(m_path.c_str()));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use the
        // connection without checking it again.
        ASSERT_TRUE(m_connection->Open());
        m_statement = new Cy_SQLStatement;
        m_statement->SetConnection(m_connection.Get());
    }

    // Runs sql and copies its rows into a new dataset. start counts from 1, and a count of -1
    // takes the rest. A failed query is recorded as a test failure but still returns an empty
    // dataset, so callers can go on without a null check.
    Cy_ObjectPtrT<Cy_NormalDataset> Query(const char* sql, int start = 1, int count = -1)
    {
        m_statement->SetQuery(Cy_XString(sql));
        Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
        EXPECT_EQ(m_statement->ExecuteQuery(), 0) << sql;
        if (m_statement->GetResultSet())
            m_statement->GetResultSet()->ApplyToDataset(*dataset, start, count);
        return dataset;
    }
    static std::string Cell(const Cy_NormalDataset& dataset, int row, int col)
    {
        Cy_Variant value;
        dataset.GetColumn(row, col, value);
        return value.IsEmptyOrNull() ? "NULL" : value.ToString().GetString();
    }

    std::string m_path;
    Cy_ObjectPtrT<Cy_SQLConnection> m_connection;
    Cy_ObjectPtrT<Cy_SQLStatement> m_statement;
};

TEST_F(StatementTest, QueryGivesPythonsColumnsAndValues)
{
    // note is selected before data, the reverse of the table's order, so the index checks below
    // follow the query and not the table.
    auto dataset = Query("SELECT id, name, price, note, data FROM t ORDER BY id");
    ASSERT_EQ(dataset->GetRawColCount(), 5);
    ASSERT_EQ(dataset->GetRowCount(), 3);
    // Each column takes its type from the first row where it is not NULL.
    const int16_t types[] = {CY_COLTYPE_INT, CY_COLTYPE_STRING, CY_COLTYPE_FLOAT, CY_COLTYPE_STRING, CY_COLTYPE_BLOB};
    const char* names[] = {"id", "name", "price", "note", "data"};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(dataset->GetRawColInfo(c)->GetColType(), types[c]) << names[c];
        EXPECT_EQ(dataset->GetColIndex(names[c]), c);
    }
    // Python prints the same cells the way the dataset's text form does.
    const std::string python = Python(
        "import sqlite3\n"
        "for r in sqlite3.connect('" + m_path + "').execute('SELECT id, name, price, note FROM t ORDER BY id'):\n"
        "  print('|'.join('NULL' if v is None else ('%g' % v if isinstance(v, float) else str(v)) for v in r))\n");
    std::string ours;
    for (int r = 0; r < 3; ++r) {
        // The blob in column 4 is left out, as it is in Python's SELECT; the two texts must cover
        // the same four columns.
        for (int c = 0; c < 4; ++c) {
            Cy_Variant value;
            dataset->GetColumn(r, c, value);
            std::string text = value.IsEmptyOrNull() ? "NULL" : value.ToString().GetString();
            // Floating-point values have several valid text forms, so both sides print price with
            // %g: 2e9 becomes 2e+09 in each. Comparing the default texts would test formatting
            // instead of the value.
            if (c == 2) {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%g", value.ToIntDouble());
                text = buffer;
            }
            ours += (c ? "|" : "") + text;
        }
        ours += "\n";
    }
    EXPECT_EQ(ours, python);
}

TEST_F(StatementTest, StartAndCountPickTheRows)
{
    struct Row {
        int start, count;
        std::string ids;
    };
    // A count beyond the end is cut short: start 3 with count 5 gives just id 3. Starting past the
    // last row gives nothing, and a count of 0 means no rows, unlike -1, which means no limit.
    const Row rows[] = {{1, -1, "123"}, {2, -1, "23"}, {1, 2, "12"}, {3, 5, "3"}, {4, -1, ""}, {1, 0, ""}};
    for (const Row& row : rows) {
        auto dataset = Query("SELECT id FROM t ORDER BY id", row.start, row.count);
        std::string ids;
        for (int r = 0; r < dataset->GetRowCount(); ++r)
            ids += Cell(*dataset, r, 0);
        EXPECT_EQ(ids, row.ids) << row.start << "," << row.count;
    }
}

TEST_F(StatementTest, AQueryWithoutRowsLeavesAnEmptyDataset)
{
    auto dataset = Query("SELECT id FROM t WHERE id > 99");
    EXPECT_EQ(dataset->GetRowCount(), 0);
}

TEST_F(StatementTest, UpdateBindsNamedParametersAsDataOnly)
{
    m_statement->SetQuery(Cy_XString("INSERT INTO t(id, name, price) VALUES(:id, :name, :price)"));
    m_statement->SetParameter(Cy_XString("id"), Cy_XString("int"), Cy_Variant(int32_t(9)));
    // Spliced into the SQL, this value would end the literal and start a second statement. Bound
    // as a parameter it is plain data, and the shell must print it back unchanged.
    m_statement->SetParameter(Cy_XString("name"), Cy_XString("string"),
                              Cy_Variant(Cy_XString("o'hara\"); DROP TABLE t;--")));
    m_statement->SetParameter(Cy_XString("price"), Cy_XString("float"), Cy_Variant(Cy_XString("2.5")));
    EXPECT_EQ(m_statement->ExecuteUpdate(), 1);
    // A second write of a name replaces that parameter, adding none.
    m_statement->SetParameter(Cy_XString("id"), Cy_XString("int"), Cy_Variant(int32_t(10)));
    // name and price are not set again: the parameters stay after an execution, so row 10 carries
    // the same two values as row 9.
    EXPECT_EQ(m_statement->ExecuteUpdate(), 1);

    m_statement->SetQuery(Cy_XString("UPDATE t SET note = 'x' WHERE id < 3"));
    // A parameter that the SQL doesn't name makes the execution fail, so none of the three from
    // the INSERT may remain for this UPDATE.
    m_statement->ClearParameters();
    // The answer is the number of changed rows, here those with ids 1 and 2.
    EXPECT_EQ(m_statement->ExecuteUpdate(), 2);
    m_connection->Close();
    EXPECT_EQ(Shell(m_path, "SELECT id, name, price FROM t WHERE id >= 9 ORDER BY id"),
              "9|o'hara\"); DROP TABLE t;--|2.5\n10|o'hara\"); DROP TABLE t;--|2.5\n");
    EXPECT_EQ(Shell(m_path, "SELECT count(*) FROM t WHERE note = 'x'"), "2\n");
}

// The type name decides how a value is bound, whatever the variant holds. The values go into note
// because that column has no declared type, so SQLite stores them as bound; a column with numeric
// affinity would turn the text 20270101 into an integer and hide a wrong binding.
TEST_F(StatementTest, ParameterTypesBindAsTheirSqliteTypes)
{
    struct Row {
        const char* type;
        Cy_Variant value;
        const char* stored;  // typeof() and quote() as the sqlite3 shell prints them
    };
    const unsigned char bytes[] = {0x00, 0xff, 0x27};
    Cy_Variant blob;
    blob.SetBinary(bytes, 3);
    Cy_Variant empty;
    // A blob of length zero must stay a blob, X'', and not turn into NULL. The last row of the
    // table checks the opposite case: an empty variant is bound as NULL even when its type says
    // int.
    empty.SetBinary(bytes, 0);
    const Row rows[] = {
        {"int", Cy_Variant(Cy_XString("-42")), "integer|-42"},
        {"double", Cy_Variant(Cy_XString("0.5")), "real|0.5"},
        {"string", Cy_Variant(int32_t(7)), "text|'7'"},
        {"date", Cy_Variant(Cy_XString("20270101")), "text|'20270101'"},
        {"", Cy_Variant(Cy_XString("a'b")), "text|'a''b'"},
        {"blob", blob, "blob|X'00FF27'"},
        {"blob", empty, "blob|X''"},
        {"int", Cy_Variant(), "null|NULL"},
    };
    // Ids from 100 upwards stay clear of the fixture's rows 1 to 3, so the shell's lookup by id
    // finds just the row that was inserted.
    int id = 100;
    for (const Row& row : rows) {
        m_statement->ClearParameters();
        m_statement->SetQuery(Cy_XString("INSERT INTO t(id, note) VALUES(:id, :v)"));
        m_statement->SetParameter(Cy_XString("id"), Cy_XString("int"), Cy_Variant(int32_t(id)));
        m_statement->SetParameter(Cy_XString("v"), Cy_XString(row.type), row.value);
        ASSERT_EQ(m_statement->ExecuteUpdate(), 1) << row.type;
        EXPECT_EQ(Shell(m_path, "SELECT typeof(note), quote(note) FROM t WHERE id = " + std::to_string(id)),
                  std::string(row.stored) + "\n")
            << row.type;
        ++id;
    }
}

TEST_F(StatementTest, ScriptSetParameterTakesBlobsAsBase64)
{
    m_statement->SetQuery(Cy_XString("INSERT INTO t(id, data) VALUES(:id, :data)"));
    Cy_Variant result;
    const Cy_Variant id[3] = {Cy_Variant(Cy_XString("id")), Cy_Variant(Cy_XString("int")), Cy_Variant(int32_t(50))};
    // A script hands over the blob as base64 text; these four characters stand for the three bytes
    // that the shell prints below.
    const Cy_Variant data[3] = {Cy_Variant(Cy_XString("data")), Cy_Variant(Cy_XString("blob")),
                                Cy_Variant(Cy_XString("AP8n"))};
    ASSERT_EQ(m_statement->method_setParameter(id, 3, result), 0);
    ASSERT_EQ(m_statement->method_setParameter(data, 3, result), 0);
    // All three arguments are required. The refused call leaves the parameter set just before it
    // in place, as the stored blob shows.
    EXPECT_EQ(m_statement->method_setParameter(data, 2, result), -1);
    ASSERT_EQ(m_statement->method_executeUpdate(nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(Shell(m_path, "SELECT quote(data) FROM t WHERE id = 50"), "X'00FF27'\n");
}

TEST_F(StatementTest, CharactersBeyondTheBasicPlaneCrossAsStandardUtf8)
{
    // U+1F600 as the engine writes it (two 3-byte surrogates) and as SQLite keeps it.
    const char engine[] = "\xed\xa0\xbd\xed\xb8\x80";
    m_statement->SetQuery(Cy_XString("INSERT INTO t(id, name) VALUES(:id, :name)"));
    m_statement->SetParameter(Cy_XString("id"), Cy_XString("int"), Cy_Variant(int32_t(60)));
    m_statement->SetParameter(Cy_XString("name"), Cy_XString("string"), Cy_Variant(Cy_XString(engine)));
    ASSERT_EQ(m_statement->ExecuteUpdate(), 1);
    // SQLite must receive the single four-byte sequence. The engine's six bytes, stored as they
    // are, would not be valid UTF-8 for other programs that read the file.
    EXPECT_EQ(Shell(m_path, "SELECT hex(name) FROM t WHERE id = 60"), "F09F9880\n");
    m_statement->ClearParameters();
    auto dataset = Query("SELECT name FROM t WHERE id = 60");
    ASSERT_EQ(dataset->GetRowCount(), 1);
    // Reading converts back, so the text returns in the engine's surrogate form and equals what
    // was written.
    EXPECT_EQ(Cell(*dataset, 0, 0), engine);
}

TEST_F(StatementTest, CorruptionMidUseClosesTheConnectionOnce)
{
    // 200 rows of 200 characters need at least 40000 bytes, far more than one page holds, so the
    // table's content reaches well past the part overwritten below.
    Python("import sqlite3\n"
           "db = sqlite3.connect('" + m_path + "')\n"
           "db.executemany('INSERT INTO t(id, name) VALUES(?, ?)', [(i, 'x' * 200) for i in range(200)])\n"
           "db.commit()\n");
    // Closed before the file is changed, so that the later open starts without pages cached from
    // the intact file.
    m_connection->Close();
    // Page 2 onwards is garbage now; the schema on page 1 still reads.
    {
        // The inner block closes this stream, which flushes the junk before the file is read back
        // and opened again.
        std::fstream file(m_path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        const std::string junk(4096 * 4, '\xff');
        file.write(junk.data(), std::streamsize(junk.size()));
    }
    std::ifstream before(m_path, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a string.
    const std::string bytes((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(m_connection->Open());
    m_statement->SetQuery(Cy_XString("SELECT * FROM t"));
    // Preparing the query needs just the schema, which is intact. The damage is met when rows are
    // stepped, so the error comes from ApplyToDataset and not from here.
    ASSERT_EQ(m_statement->ExecuteQuery(), 0);
    Cy_NormalDataset dataset;
    EXPECT_LT(m_statement->GetResultSet()->ApplyToDataset(dataset, 1, -1), 0);
    // The failed copy leaves neither rows nor columns behind, so a caller never sees a half-filled
    // dataset.
    EXPECT_EQ(dataset.GetRowCount(), 0);
    EXPECT_EQ(dataset.GetRawColCount(), 0);
    EXPECT_FALSE(m_connection->IsConnected());
    // The connection is closed by now, yet it still reports the code and text of the error that
    // closed it.
    EXPECT_EQ(m_connection->GetErrorCode(), SQLITE_CORRUPT);
    EXPECT_STREQ(m_connection->GetErrorMsg().GetString(), "database disk image is malformed");
    std::ifstream after(m_path, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), bytes);
}

TEST_F(StatementTest, AnUnboundNameIsNullAndAParameterTheSqlLacksIsRefused)
{
    m_statement->SetQuery(Cy_XString("INSERT INTO t(id, name) VALUES(:id, :name)"));
    m_statement->SetParameter(Cy_XString("id"), Cy_XString("int"), Cy_Variant(int32_t(5)));
    EXPECT_EQ(m_statement->ExecuteUpdate(), 1);
    EXPECT_EQ(Shell(m_path, "SELECT quote(name) FROM t WHERE id = 5"), "NULL\n");

    m_statement->SetParameter(Cy_XString("nope"), Cy_XString("string"), Cy_Variant(Cy_XString("v")));
    // The leftover name is refused before the statement runs. Since t has no key, a second insert
    // of id 5 would have been accepted, so the count of 1 below proves that nothing was written.
    EXPECT_LT(m_statement->ExecuteUpdate(), 0);
    EXPECT_STREQ(m_connection->GetErrorMsg().GetString(), "no such parameter: nope");
    EXPECT_EQ(Shell(m_path, "SELECT count(*) FROM t WHERE id = 5"), "1\n");
}

TEST_F(StatementTest, RefusedStatementsAnswerNegativeWithSqlitesText)
{
    struct Row {
        const char* sql;
        bool query;
        int32_t code;
        const char* text;
    };
    // The four cases share the code SQLITE_ERROR, so the text is what tells a missing table from a
    // syntax error or SQL that ends too early.
    const Row rows[] = {
        {"select * from nope", true, SQLITE_ERROR, "no such table: nope"},
        {"delete from nope", false, SQLITE_ERROR, "no such table: nope"},
        {"select from", true, SQLITE_ERROR, "near \"from\": syntax error"},
        {"insert into t(id) values(1", false, SQLITE_ERROR, "incomplete input"},
    };
    for (const Row& row : rows) {
        m_statement->SetQuery(Cy_XString(row.sql));
        EXPECT_LT(row.query ? m_statement->ExecuteQuery() : m_statement->ExecuteUpdate(), 0) << row.sql;
        // A refused statement leaves no result set, so callers must check for null before using
        // it.
        EXPECT_EQ(m_statement->GetResultSet(), nullptr);
        EXPECT_EQ(m_connection->GetErrorCode(), row.code) << row.sql;
        EXPECT_STREQ(m_connection->GetErrorMsg().GetString(), row.text) << row.sql;
    }
}

TEST_F(StatementTest, ALockedDatabaseAnswersBusyAfterTheTimeout)
{
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_path.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once; a plain BEGIN would wait until the first access and leave
    // the database free for the DELETE.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(m_connection->SetBusyTimeout(20));
    m_statement->SetQuery(Cy_XString("DELETE FROM t"));
    EXPECT_EQ(m_statement->ExecuteUpdate(), -2);
    EXPECT_EQ(m_connection->GetErrorCode(), SQLITE_BUSY);
    EXPECT_STREQ(m_connection->GetErrorMsg().GetString(), "database is locked");
    // Unlike corruption, a busy database does not close the connection, so the same statement can
    // simply be run again.
    EXPECT_TRUE(m_connection->IsConnected());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone, the unchanged statement deletes the fixture's three rows.
    EXPECT_EQ(m_statement->ExecuteUpdate(), 3);
}

TEST_F(StatementTest, NoConnectionOrAnEmptyQueryIsABadCall)
{
    Cy_SQLStatement lone;
    lone.SetQuery(Cy_XString("SELECT 1"));
    EXPECT_EQ(lone.ExecuteQuery(), -2);
    m_statement->SetQuery(Cy_XString(""));
    EXPECT_EQ(m_statement->ExecuteQuery(), -2);
    EXPECT_EQ(m_statement->ExecuteUpdate(), -2);
    Cy_Variant result;
    const Cy_Variant args[2] = {Cy_Variant(Cy_XString("SELECT 1")), Cy_Variant(int32_t(1))};
    // A wrong argument count answers -1, while a missing connection or an empty query answers -2,
    // so the caller can tell a malformed call from one that could not be executed.
    EXPECT_EQ(m_statement->method_executeQuery(args, 2, result), -1);
    EXPECT_EQ(m_statement->method_executeUpdate(args, 2, result), -1);
    for (const char* name : {"close", "executeQuery", "executeUpdate", "setParameter"})
        EXPECT_NE(m_statement->FindObjMethodInfo(name), nullptr) << name;
    EXPECT_NE(m_statement->FindObjPropInfo("query"), nullptr);
    EXPECT_NE(m_statement->FindObjPropInfo("parameters"), nullptr);
}

}  // namespace

namespace {

// An item of a parameter list as the device library's lists hold them:
// "name" and "value" read by name.
class ListItem : public Cy_Object {
public:
    ListItem(const char* name, const Cy_Variant& value) : m_name(name), m_value(value) {}
    // Names must match exactly, and an unknown one answers -1 without touching out. The item
    // offers no type, so the statement has to take it from the value.
    int32_t GetProperty(const Cy_XString& name, Cy_Variant& out) const override
    {
        if (std::strcmp(name.GetString(), "name") == 0)
            out.Set(m_name);
        else if (std::strcmp(name.GetString(), "value") == 0)
            out.SetValue(m_value);
        else
            return -1;
        return 0;
    }

private:
    Cy_XString m_name;
    Cy_Variant m_value;
};

TEST_F(StatementTest, AListOfParametersBindsEachValueByItsOwnType)
{
    Cy_ObjectPtrT<Cy_ObjectArrayObject> list(new Cy_ObjectArrayObject);
    const unsigned char bytes[] = {0x01, 0x27};
    Cy_Variant blob;
    blob.SetBinary(bytes, 2);
    // With no type names given, the variants themselves must lead to integer, text, real and blob,
    // which typeof() and quote() confirm below.
    const std::pair<const char*, Cy_Variant> items[] = {
        {"id", Cy_Variant(int32_t(40))},
        {"name", Cy_Variant(Cy_XString("it's'); DROP TABLE t;--"))},
        {"price", Cy_Variant(0.5)},
        {"data", blob},
    };
    for (const auto& [name, value] : items)
        ASSERT_GE(list->Add(Cy_ObjectPtr(new ListItem(name, value))), 0);
    Cy_Variant listValue;
    listValue.SetObject(list.Get(), 0);
    ASSERT_EQ(m_statement->SetProperty(Cy_XString("parameters"), listValue), 0);
    Cy_Variant readBack;
    ASSERT_EQ(m_statement->GetProperty(Cy_XString("parameters"), readBack), 0);
    // The property gives back the very list that was set, not a copy of it.
    EXPECT_EQ(readBack.ToObject(), list.Get());
    m_statement->SetQuery(Cy_XString("INSERT INTO t(id, name, price, data) VALUES(:id, :name, :price, :data)"));
    EXPECT_EQ(m_statement->ExecuteUpdate(), 1);
    m_connection->Close();
    EXPECT_EQ(Shell(m_path, "SELECT typeof(id), id, name, typeof(price), price, quote(data) FROM t WHERE id = 40"),
              "integer|40|it's'); DROP TABLE t;--|real|0.5|X'0127'\n");
    // Three fixture rows and the new one make four, so the DROP TABLE inside the name was not run.
    EXPECT_EQ(Shell(m_path, "SELECT count(*) FROM t"), "4\n");
}

// The device classes' road: the query given to the script method, its
// result set in the result, and the rows copied from the cursor on.
TEST_F(StatementTest, AScriptQueryLeavesItsResultSetAndTheCursorLoopCopiesEveryRow)
{
    const Cy_Variant sql(Cy_XString("SELECT id FROM t ORDER BY id"));
    Cy_Variant result;
    ASSERT_EQ(m_statement->method_executeQuery(&sql, 1, result), 0);
    auto* rows = dynamic_cast<Cy_SQLResultSet*>(result.ToObject());
    ASSERT_NE(rows, nullptr);
    Cy_NormalDataset dataset;
    int calls = 0;
    // Next() moves to row 1, and the copy then takes that row and everything after it, since start
    // 1 means the current row. The cursor is now at the end, so the second Next() answers false:
    // one pass, three rows, none lost or doubled.
    while (rows->Next()) {
        EXPECT_EQ(rows->ApplyToDataset(dataset, 1, -1), 3);
        ++calls;
    }
    EXPECT_EQ(calls, 1);
    // Next() answering false doesn't by itself say why the rows stopped; a code of 0 shows that it
    // was the end and not an error.
    EXPECT_EQ(rows->GetErrorCode(), 0);
    ASSERT_EQ(dataset.GetRowCount(), 3);
    EXPECT_EQ(Cell(dataset, 0, 0), "1");
    EXPECT_EQ(Cell(dataset, 2, 0), "3");

    const Cy_Variant bad(Cy_XString("SELECT * FROM nope"));
    EXPECT_EQ(m_statement->method_executeQuery(&bad, 1, result), -2);
    int32_t code = 0;
    Cy_XString text;
    // The failed call answers just -2; SQLite's own code and text are fetched from the statement.
    m_statement->GetError(code, text);
    EXPECT_EQ(code, SQLITE_ERROR);
    EXPECT_STREQ(text.GetString(), "no such table: nope");
}

}  // namespace
