// LiteDBStatement and its parameter list through the real module agent:
// the argument rules, queries into datasets compared with what Python's
// sqlite3 wrote, updates with named parameters checked with the sqlite3
// shell (a quote stays data, a name the SQL lacks is refused), SQLite's
// refusals with no partial dataset, requests taken in call order with the
// values of their call, the connection found by name, and the list's
// named access from script.
#include "tests/LiteDB/LiteDBForm.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

namespace {

using device_test::Invoke;
using device_test::TextValue;
using litedb_test::Lines;

// Drives a statement against a real SQLite file and checks the outcome twice: by the events it
// fires and by what Python or the sqlite3 shell reads from the file. StartOpen writes the file,
// builds the form, opens the connection and only then listens to the statement, so the log holds
// no connection events. A call merely queues its request in normal mode, so the tests use Settle
// before they read the log. Where the shell checks the file, Shut closes the connection first.
constexpr const char* kObjects =
    "<LiteDBConnection id=\"conn\" datasource=\"s.db\"/>"
    "<LiteDBStatement id=\"stmt\" ldbconnection=\"conn\"/>";

// In named, p1 is written twice and id once, yet length is 1: a second write replaces the value,
// and id does not count as a parameter. The result is "5 7 1". The text in bindFromScript holds
// both kinds of quote and a DROP statement, which would break or change the SQL if it were pasted
// in instead of bound.
constexpr const char* kScript = R"js(
function named() {
    var p = new AsyncLiteDBParameters();
    p.p1 = 5;
    var first = p.p1;
    p.p1 = 7;
    p.id = 9;
    return "" + first + " " + p.p1 + " " + p.length;
}
function bindFromScript() {
    var p = new AsyncLiteDBParameters();
    p.who = "o'hara\"); DROP TABLE t;--";
    p.v = 3;
    stmt.parameters = p;
    stmt.query = "INSERT INTO t(v, name) VALUES(:v, :who)";
    return stmt.executeUpdate();
}
)js";

// Adds an opened connection and a listening statement to the shared form; a test may use conn and
// stmt only after StartOpen returned true.
class LiteDBStatementTest : public litedb_test::LiteDBForm {
protected:
    // A form whose connection has opened s.db, made by Python with table t.
    bool StartOpen()
    {
        // The file must exist with its rows committed before the connection opens it, as Python
        // writes it from another process. The two rows differ on purpose: each has a NULL in a
        // column where the other has a value, and note has no declared type.
        Python("import sqlite3\n"
               "db = sqlite3.connect('" + Doc("s.db") + "')\n"
               "db.execute('CREATE TABLE t(v INTEGER, name TEXT, price REAL, data BLOB, note)')\n"
               "db.execute(\"INSERT INTO t VALUES(1, 'pen', 1.5, x'00ff', NULL)\")\n"
               "db.execute(\"INSERT INTO t VALUES(2, 'ink', 0.25, NULL, 'n')\")\n"
               "db.commit()\n");
        if (!Start(kObjects, kScript))
            return false;
        conn = Object<Cy_AsyncLiteDBConnection>("conn");
        stmt = Object<Cy_AsyncLiteDBStatement>("stmt");
        if (!conn || !stmt)
            return false;
        // No argument is given, so the file comes from the datasource attribute in kObjects. The
        // code 0 only says that the call was accepted; the connection is checked after Settle.
        EXPECT_EQ(Invoke(*conn, "open"), 0);
        Settle({conn});
        EXPECT_TRUE(conn->GetInner()->IsConnected());
        Listen(*stmt);
        return true;
    }
    // The dataset of firing index (null when it is no query's).
    Cy_NormalDataset* DatasetOf(size_t index)
    {
        auto* info = log.Info<Cy_AsyncLiteDBEventInfo>(index);
        return info ? dynamic_cast<Cy_NormalDataset*>(info->returnvalue.ToObject()) : nullptr;
    }
    // Empty and null cells become "None", the word Python prints for NULL, so that both sides can
    // be compared as text.
    static std::string Cell(const Cy_NormalDataset& dataset, int row, int col)
    {
        Cy_Variant value;
        dataset.GetColumn(row, col, value);
        return value.IsEmptyOrNull() ? "None" : device_test::Text(value.ToString());
    }
    // Waits for the close to finish, so that the shell reads the file after the application has
    // let go of it.
    void Shut()
    {
        Invoke(*conn, "close");
        Settle({conn});
    }

    // Both pointers are looked up in the form, which must outlive their use here.
    Cy_AsyncLiteDBConnection* conn = nullptr;
    Cy_AsyncLiteDBStatement* stmt = nullptr;
};

TEST_F(LiteDBStatementTest, ArgumentRules)
{
    if (!StartOpen())
        return;
    struct Case {
        const char* query;
        const char* method;
        std::vector<Cy_Variant> args;
        bool design;
        int32_t code;
    };
    // Too many arguments are refused with a code of their own: two for executeQuery, one for
    // close. An empty query answers 0 in normal mode and an error code in design mode. The result
    // is false in all five cases.
    const Case cases[] = {
        {"SELECT 1", "executeQuery", {TextValue("a"), TextValue("b")}, false, int32_t(0x85000030)},
        {"", "executeQuery", {}, false, 0},
        {"", "executeUpdate", {}, false, 0},
        {"", "executeQuery", {}, true, int32_t(0x8500012b)},
        {"", "close", {TextValue("x")}, false, int32_t(0x85000030)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " '" + c.query + "'");
        EXPECT_EQ(device_test::Write(*stmt, "query", TextValue(c.query)), 0);
        // The design switch is global, so it is set just for the one call and cleared before
        // anything else runs.
        CySetDesignMode(c.design ? 1 : 0);
        Cy_Variant result;
        EXPECT_EQ(Invoke(*stmt, c.method, c.args, &result), c.code);
        CySetDesignMode(0);
        EXPECT_EQ(device_test::ResultOf(result), "false");
    }
    // Even the empty queries that answered 0 must leave no event behind, neither success nor
    // error.
    Settle({stmt});
    EXPECT_EQ(Lines(log), "");
}

TEST_F(LiteDBStatementTest, QueriesUpdatesAndRefusals)
{
    if (!StartOpen())
        return;
    struct Case {
        const char* what;
        const char* method;
        const char* sql;
        std::vector<std::pair<const char*, Cy_Variant>> parameters;
        const char* line;
    };
    // The cases share one database and depend on their order. The insert adds v = 3, which the
    // update of v < 3 skips, so it reports 2 rows. The last query needs that third row: it yields
    // 1 and 2, then fails, because abs of the smallest 64-bit integer has no 64-bit result.
    const Case cases[] = {
        {"a query without rows", "executeQuery", "SELECT * FROM t WHERE v > 99", {}, "s7:"},
        {"an insert with named parameters",
         "executeUpdate",
         "INSERT INTO t(v, name, price) VALUES(:v, :name, :price)",
         {{"v", Cy_Variant(int32_t(3))}, {"name", TextValue("it's; DROP TABLE t;--")}, {"price", Cy_Variant(2.5)}},
         "s8:1"},
        {"an update of two rows", "executeUpdate", "UPDATE t SET note = 'x' WHERE v < 3", {}, "s8:2"},
        {"a missing table", "executeQuery", "select * from nope", {},
         "e1210:AsyncLiteDBStatement executeQuery Fail:1:no such table: nope"},
        {"a parameter the SQL lacks",
         "executeUpdate",
         "DELETE FROM t WHERE v = :v",
         {{"v", Cy_Variant(int32_t(1))}, {"zz", TextValue("1; DELETE FROM t")}},
         "e1211:AsyncLiteDBStatement executeUpdateFail:21:no such parameter: zz"},
        {"a row that fails after two good ones",
         "executeQuery",
         "SELECT CASE WHEN v < 3 THEN v ELSE abs(-9223372036854775807 - 1) END FROM t ORDER BY v",
         {},
         "e1210:AsyncLiteDBStatement executeQuery Fail:1:integer overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.events.clear();
        // A new list for each case, even an empty one, replaces the names of the case before; a
        // leftover zz would make the next statement fail.
        Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> list = new Cy_AsyncLiteDBParameters;
        for (const auto& [name, value] : c.parameters)
            ASSERT_EQ(list->SetProperty(Cy_XString(name), value), 0);
        Cy_Variant listValue;
        listValue.SetObject(list.Get(), 0);
        ASSERT_EQ(device_test::Write(*stmt, "parameters", listValue), 0);
        ASSERT_EQ(device_test::Write(*stmt, "query", TextValue(c.sql)), 0);
        Cy_Variant result;
        EXPECT_EQ(Invoke(*stmt, c.method, {}, &result), 0);
        // The call answers true even for SQL that SQLite will refuse; the refusal arrives later as
        // an error event.
        EXPECT_EQ(device_test::ResultOf(result), "true");
        Settle({stmt});
        std::string line = Lines(log);
        // A dataset has no fixed text to compare, so it is checked for zero rows and the line is
        // cut to "s7:". If the failing query handed out a partial dataset, its line would no
        // longer match the expected error.
        if (Cy_NormalDataset* dataset = DatasetOf(0)) {
            EXPECT_EQ(dataset->GetRowCount(), 0);
            line = "s7:";
        }
        EXPECT_EQ(line, c.line);
    }
    Shut();
    // Row 1 is still there, so the refused DELETE removed nothing. The third row's note is NULL,
    // which the shell prints as nothing after the last bar.
    EXPECT_EQ(Shell(Doc("s.db"), "SELECT v, name, price, note FROM t ORDER BY v"),
              "1|pen|1.5|x\n2|ink|0.25|x\n3|it's; DROP TABLE t;--|2.5|\n");
}

// The rows Python's sqlite3 reads are the dataset's, column for column.
TEST_F(LiteDBStatementTest, AQueryGivesWhatPythonReads)
{
    if (!StartOpen())
        return;
    EXPECT_EQ(Invoke(*stmt, "executeQuery", {TextValue("SELECT v, name, price, note, data FROM t ORDER BY v")}), 0);
    Settle({stmt});
    // Only the prefix is compared, since the text after it stands for a dataset object.
    ASSERT_EQ(Lines(log).substr(0, 3), "s7:");
    Cy_NormalDataset* dataset = DatasetOf(0);
    ASSERT_NE(dataset, nullptr);
    std::string mine;
    for (int c = 0; c < dataset->GetRawColCount(); ++c)
        mine += std::string(c ? "," : "") + dataset->GetRawColInfo(c)->GetId().GetString() + ":" +
                std::to_string(dataset->GetRawColInfo(c)->GetColType());
    mine += "\n";
    for (int r = 0; r < dataset->GetRowCount(); ++r) {
        // Stops before the fifth column, as the Python side does with row[:4]: a blob has no
        // common text form. The blob column is checked by name and type only.
        for (int c = 0; c < 4; ++c)
            mine += std::string(c ? "|" : "") + Cell(*dataset, r, c);
        mine += "\n";
    }
    const std::string python = Python("import sqlite3\n"
                                      "cur = sqlite3.connect('" + Doc("s.db") + "').execute("
                                      "'SELECT v, name, price, note, data FROM t ORDER BY v')\n"
                                      "print(','.join(d[0] for d in cur.description))\n"
                                      "for row in cur.fetchall(): print('|'.join(str(x) for x in row[:4]))\n");
    // Python prints the names; the dataset adds the column types (INT,
    // STRING, FLOAT, STRING, BLOB).
    const std::string names = python.substr(0, python.find('\n'));
    EXPECT_EQ(names, "v,name,price,note,data");
    // Compares from the first newline on, because the heading lines differ by the types. The first
    // row reads "1|pen|1.5|None" on both sides.
    EXPECT_EQ(mine.substr(mine.find('\n')), python.substr(python.find('\n')));
    EXPECT_EQ(mine.substr(0, mine.find('\n')), "v:" + std::to_string(CY_COLTYPE_INT) + ",name:" +
                                                   std::to_string(CY_COLTYPE_STRING) + ",price:" +
                                                   std::to_string(CY_COLTYPE_FLOAT) + ",note:" +
                                                   std::to_string(CY_COLTYPE_STRING) + ",data:" +
                                                   std::to_string(CY_COLTYPE_BLOB));
}

// Two quick calls: each runs with the query and values of its own call,
// in call order, though the script changed both before the first ran.
TEST_F(LiteDBStatementTest, RequestsRunInCallOrderWithTheirOwnValues)
{
    if (!StartOpen())
        return;
    // One list serves all ten calls and is overwritten each round, so a request that read it only
    // when run could insert a later value, such as 19 in place of 10.
    Cy_ObjectPtrT<Cy_AsyncLiteDBParameters> list = new Cy_AsyncLiteDBParameters;
    Cy_Variant listValue;
    listValue.SetObject(list.Get(), 0);
    ASSERT_EQ(device_test::Write(*stmt, "parameters", listValue), 0);
    // There is no Settle inside the loop, so that requests can pile up while query and list
    // change. Even numbers use one SQL text and odd ones the other, which shows a query paired
    // with the wrong value.
    for (int i = 10; i < 20; ++i) {
        ASSERT_EQ(list->SetProperty(Cy_XString("v"), Cy_Variant(int32_t(i))), 0);
        ASSERT_EQ(device_test::Write(*stmt, "query",
                                     TextValue(i % 2 ? "INSERT INTO t(v, note) VALUES(:v, 'odd')"
                                                     : "INSERT INTO t(v, note) VALUES(:v, 'even')")),
                  0);
        EXPECT_EQ(Invoke(*stmt, "executeUpdate"), 0);
    }
    // The same list again is no change; a dataset is only kept.
    ASSERT_EQ(device_test::Write(*stmt, "parameters", listValue), 0);
    EXPECT_EQ(stmt->GetParameters(), list.Get());
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = new Cy_NormalDataset;
    Cy_Variant datasetValue;
    datasetValue.SetObject(dataset.Get(), 0);
    // Writing a dataset answers 0 as well, but the parameter list in use stays the same.
    ASSERT_EQ(device_test::Write(*stmt, "parameters", datasetValue), 0);
    EXPECT_EQ(stmt->GetParameters(), list.Get());
    Settle({stmt});
    EXPECT_EQ(Lines(log), "s8:1,s8:1,s8:1,s8:1,s8:1,s8:1,s8:1,s8:1,s8:1,s8:1");
    Shut();
    // The rowid order is the order of insertion, and v >= 10 leaves out the two rows Python wrote.
    EXPECT_EQ(Shell(Doc("s.db"), "SELECT group_concat(v || note, ' ') FROM (SELECT * FROM t WHERE v >= 10 ORDER BY rowid)"),
              "10even 11odd 12even 13odd 14even 15odd 16even 17odd 18even 19odd\n");
}

TEST_F(LiteDBStatementTest, TheConnectionIsFoundByNameAndCloseIsReasonNine)
{
    if (!StartOpen())
        return;
    EXPECT_EQ(stmt->GetConnection(), conn);
    // An unknown name and an unsuitable object both answer 0 but act differently: the name keeps
    // the old connection, the object clears it.
    ASSERT_EQ(device_test::Write(*stmt, "ldbconnection", TextValue("nobody")), 0);
    EXPECT_EQ(stmt->GetConnection(), conn) << "a name no parent answers changes nothing";
    Cy_Variant none;
    none.SetObject(stmt, 0);
    ASSERT_EQ(device_test::Write(*stmt, "ldbconnection", none), 0);
    EXPECT_EQ(stmt->GetConnection(), nullptr) << "an object that is no connection empties it";
    // The name is looked up again after the connection was cleared, so the link can be restored by
    // writing it.
    ASSERT_EQ(device_test::Write(*stmt, "ldbconnection", TextValue("conn")), 0);
    EXPECT_EQ(stmt->GetConnection(), conn);
    // Closing the statement fires reason 9 without a return value, which the log line shows as
    // "unset".
    EXPECT_EQ(Invoke(*stmt, "close"), 0);
    Settle({stmt});
    EXPECT_EQ(Lines(log), "s9:unset");
}

TEST_F(LiteDBStatementTest, TheParameterListFromScript)
{
    if (!StartOpen())
        return;
    EXPECT_EQ(app.Call("named"), "5 7 1");
    // The "true" only means that the request was accepted; the log and the shell below show that
    // the row was written.
    EXPECT_EQ(app.Call("bindFromScript"), "true");
    Settle({stmt});
    EXPECT_EQ(Lines(log), "s8:1");
    Shut();
    // The whole text comes back as one value and the table can still be read, so the DROP in it
    // was never run as SQL.
    EXPECT_EQ(Shell(Doc("s.db"), "SELECT name FROM t WHERE v = 3"), "o'hara\"); DROP TABLE t;--\n");
}

}  // namespace

namespace {

TEST_F(LiteDBStatementTest, MobileHostsPostPlainValues)
{
    if (!StartOpen())
        return;
    // Switched on only after StartOpen, which needs a real open; in mobile mode the open call
    // would leave no request to run.
    device_test::MobileMode mobile;
    EXPECT_EQ(Invoke(*stmt, "executeUpdate", {TextValue("DELETE FROM t")}), 0);
    // Nothing was queued by the call, so the events below can come only from the two posted
    // messages.
    EXPECT_EQ(stmt->PendingRequests(), 0);
    // The values fill the info in order: 8 is the reason and 3 the return value, giving "s8:3".
    // The error message carries status code, text, database code and database text, giving
    // "e1211:x:1:y".
    ASSERT_EQ(device_test::PostToObject(app, stmt, 3982, {Cy_Variant(int32_t(8)), Cy_Variant(int32_t(3))}), 0);
    ASSERT_EQ(device_test::PostToObject(app, stmt, 3983,
                                        {Cy_Variant(int32_t(1211)), TextValue("x"), Cy_Variant(int32_t(1)), TextValue("y")}),
              0);
    app.PumpPending();
    EXPECT_EQ(Lines(log), "s8:3,e1211:x:1:y");
}

}  // namespace
