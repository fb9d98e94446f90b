// The local database's query result text, parameter binding and update
// passes through real SQLite, with python3's sqlite3 reading what was
// stored and json.loads parsing every result text.
#include "lumengine/tests/device/litedb/LiteDBFixture.h"

#include <sqlite3.h>

#include <chrono>
#include <thread>

namespace lumrt {
namespace {

using LiteDBStatement = LiteDBTest;

TEST_F(LiteDBStatement, QueryResultTexts)
{
    const std::string db = allowed + "/q.db";
    ASSERT_EQ(Open(db), 1);
    ASSERT_EQ(Update("CREATE TABLE t (a, b)"), 1);
    // A fresh table numbers these rows 1 to 6 in this order, and the cases pick them by rowid. The
    // integers sit past the 32-bit limits: 4294967301 is 2^32 + 5 and would come back as 5 if cut,
    // while 2147483648 and -2147483649 lie one beyond either end of the signed range.
    ASSERT_EQ(Update("INSERT INTO t VALUES (NULL, 1), ('x\"y\nz\\w', 4294967301), ('it''s\t\r', 2147483648),"
                     " (1.5, -2147483649), (x'0001feff', '&amp;'), (char(1), '')"),
              1);
    // The reported types are 1 for text, 2 for integers, 3 for floating point and 8 for blobs.
    // With no rows, the column list is empty too. Quotes, backslashes and control characters
    // become character references, in column names as well as in values, while a stored "&amp;" is
    // not encoded again. The blob's bytes 00 01 FE FF come out as Base64.
    struct Case {
        const char* sql;
        const char* text;
    } cases[] = {
        {"SELECT * FROM t WHERE 0", "{\"columnInfos\":[],\"rows\":[]}"},
        // A first-row NULL reports type 1 and is written as "".
        {"SELECT a, b FROM t WHERE rowid = 1",
         "{\"columnInfos\":[{\"name\":\"a\",\"type\":1},{\"name\":\"b\",\"type\":2}],\"rows\":[{\"a\":\"\",\"b\":1}]}"},
        // Integers keep 64 bits.
        {"SELECT a, b FROM t WHERE rowid = 2",
         "{\"columnInfos\":[{\"name\":\"a\",\"type\":1},{\"name\":\"b\",\"type\":2}],"
         "\"rows\":[{\"a\":\"x&quot;y&#10;z&#92;w\",\"b\":4294967301}]}"},
        {"SELECT a, b FROM t WHERE rowid = 3",
         "{\"columnInfos\":[{\"name\":\"a\",\"type\":1},{\"name\":\"b\",\"type\":2}],"
         "\"rows\":[{\"a\":\"it&apos;s&#9;&#13;\",\"b\":2147483648}]}"},
        {"SELECT a, b FROM t WHERE rowid = 4",
         "{\"columnInfos\":[{\"name\":\"a\",\"type\":3},{\"name\":\"b\",\"type\":2}],"
         "\"rows\":[{\"a\":1.5,\"b\":-2147483649}]}"},
        {"SELECT a, b FROM t WHERE rowid = 5",
         "{\"columnInfos\":[{\"name\":\"a\",\"type\":8},{\"name\":\"b\",\"type\":1}],"
         "\"rows\":[{\"a\":\"AAH+/w==\",\"b\":\"&amp;\"}]}"},
        // Other control characters, and a column name with a quote.
        {"SELECT a AS \"q\"\"n\" FROM t WHERE rowid = 6",
         "{\"columnInfos\":[{\"name\":\"q&quot;n\",\"type\":1}],\"rows\":[{\"q&quot;n\":\"&#1;\"}]}"},
    };
    for (const Case& c : cases) {
        int ok = -1;
        const std::string text = Query(c.sql, &ok);
        EXPECT_EQ(ok, 1) << c.sql;
        EXPECT_EQ(text, c.text) << c.sql;
        // The comparison above fixes the exact text; this one proves that a real JSON parser
        // accepts it.
        EXPECT_EQ(JsonCheck(text), "ok\n") << c.sql;
    }
    EXPECT_EQ(statement->get_errorcode(), 0);
}

TEST_F(LiteDBStatement, ParameterSetsRunOnePassEach)
{
    ASSERT_EQ(Open(allowed + "/p.db"), 1);
    ASSERT_EQ(Update("CREATE TABLE t (k, v)"), 1);
    ASSERT_EQ(Update("INSERT INTO t VALUES (1, NULL), (1, 'b'), (2, 'c'), (2, 'd')"), 1);
    // Each key gets its own parameter set, and the query runs once per set, in the order added.
    // ORDER BY sorts within one pass only: key 1 gives NULL and 'b', then key 2 gives 'c' and 'd'.
    // SQLite sorts NULL first, so the NULL row decides the column type.
    for (const char* key : {"1", "2"}) {
        const int set = statement->AddSQLParameters();
        ASSERT_EQ(statement->set_parameter(u"id", u"int", X(key), set), 0);
    }
    // Four rows in one array; the column types are the first row's.
    EXPECT_EQ(Query("SELECT v FROM t WHERE k = :id ORDER BY v"),
              "{\"columnInfos\":[{\"name\":\"v\",\"type\":1}],"
              "\"rows\":[{\"v\":\"\"},{\"v\":\"b\"},{\"v\":\"c\"},{\"v\":\"d\"}]}");
    // A set index that does not exist drops the parameter.
    EXPECT_EQ(statement->set_parameter(u"id", u"int", u"1", 7), -1);
}

TEST_F(LiteDBStatement, ParametersAreBoundByType)
{
    const std::string db = allowed + "/b.db";
    ASSERT_EQ(Open(db), 1);
    ASSERT_EQ(Update("CREATE TABLE t (n, i, e, f, d, s, bl, u)"), 1);
    const int set = statement->AddSQLParameters();
    // Names are given without the colon that the SQL text puts before them. The empty int `e` is
    // bound as NULL, and `u` gets no value at all, which also stores NULL. The date gains a
    // midnight time.
    struct P {
        const char16_t* name;
        const char16_t* type;
        const char16_t* value;
    } params[] = {
        {u"n", u"int", u"5"},
        {u"i", u"int", u"4294967301"},
        {u"e", u"int", u""},
        {u"f", u"double", u"2.25"},
        {u"d", u"date", u"2024-03-05"},
        {u"s", u"string", u"text"},
        {u"bl", u"blob", u"AAH+/w=="},
    };
    for (const P& p : params)
        ASSERT_EQ(statement->set_parameter(p.name, p.type, p.value, set), 0);
    // Bad Base64 is refused, not bound as something else.
    EXPECT_EQ(statement->set_parameter(u"bl", u"blob", u"@@", set), -1);
    int64_t changes = 0;
    // The refused value left the earlier one in place, so `bl` still stores 0001FEFF.
    ASSERT_EQ(Update("INSERT INTO t VALUES (:n, :i, :e, :f, :d, :s, :bl, :u)", &changes), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Oracle(db, "SELECT n, i, e, f, d, s, hex(bl), u FROM t"),
              "(5, 4294967301, None, 2.25, '2024-03-05 00:00:00', 'text', '0001FEFF', None)\n");
    // The values were copied when bound: the statement holds no pointer
    // into the parameters once it ran.
    statement->InitSQLParameters();
    // Clearing removes the sets themselves, so numbering starts again at 0.
    EXPECT_EQ(statement->GetParameterSetCount(), 0);
    EXPECT_EQ(statement->AddSQLParameters(), 0);
}

TEST_F(LiteDBStatement, FailedStepsAreReportedAndNothingIsRolledBack)
{
    const std::string db = allowed + "/c.db";
    ASSERT_EQ(Open(db), 1);
    ASSERT_EQ(Update("CREATE TABLE t (k PRIMARY KEY)"), 1);
    int ok = 0;
    connection->method_begin(ok);
    ASSERT_EQ(ok, 1);
    ASSERT_EQ(Update("INSERT INTO t VALUES (1)"), 1);
    // The key is already there, so this step breaks the primary key. SQLite undoes only the failed
    // statement, and the transaction around it stays open.
    EXPECT_EQ(Update("INSERT INTO t VALUES (1)"), 0);
    EXPECT_EQ(statement->get_errorcode(), 1211);
    EXPECT_EQ(statement->get_errormsg(), Cy_XString(u"LiteDBStatement executeUpdate fail"));
    // The primary result code is expected here, not an extended one that names the kind of
    // constraint.
    EXPECT_EQ(statement->get_dberrorcode(), SQLITE_CONSTRAINT);
    // The script's transaction is still open and keeps its first row.
    connection->method_commit(ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(Oracle(db, "SELECT count(*) FROM t"), "(1,)\n");

    // A query whose step fails is no success.
    EXPECT_EQ(Query("SELECT abs(-9223372036854775807 - 1)", &ok), "");
    // This text prepares without error. It is the step that fails, because the smallest 64-bit
    // integer has no positive counterpart.
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(statement->get_errorcode(), 1210);
    EXPECT_EQ(statement->get_dberrorcode(), SQLITE_ERROR);
    // A text that does not prepare.
    EXPECT_EQ(Query("SELEC 1", &ok), "");
    // Here the prepare itself fails, yet the statement reports the same 1210 as for the failed
    // step. Only the database's own code and message tell the two apart.
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(statement->get_errorcode(), 1210);
    EXPECT_EQ(statement->get_dberrormsg(), Cy_XString(u"near \"SELEC\": syntax error"));
    // Closing also clears the error left by the failed query.
    statement->method_close(ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(statement->get_errorcode(), 0);
}

TEST_F(LiteDBStatement, ALockedDatabaseIsTriedFourTimes)
{
    const std::string db = allowed + "/l.db";
    ASSERT_EQ(Open(db), 1);
    ASSERT_EQ(Update("CREATE TABLE t (k)"), 1);
    // A short wait, so that all four tries can end while the other process still holds its lock.
    ASSERT_EQ(connection->set_busytimeout(20), 0);
    // A second process holds the write lock for two seconds.
    const std::string ready = root + "/ready";
    // BEGIN IMMEDIATE takes the write lock at once, and the ready file is touched only after that,
    // so seeing the file means the lock is held. The final ROLLBACK drops the row 9.
    std::thread holder([&] {
        Python("import sqlite3,sys,time,pathlib\nc=sqlite3.connect(sys.argv[1],isolation_level=None)\n"
               "c.execute('BEGIN IMMEDIATE')\nc.execute('INSERT INTO t VALUES (9)')\n"
               "pathlib.Path(sys.argv[2]).touch()\ntime.sleep(2)\nc.execute('ROLLBACK')\n",
               "'" + db + "' '" + ready + "'");
    });
    // Waits at most 500 times 10 ms, about five seconds. Should the file never appear, the loop
    // just ends, and the update below would succeed and fail its check.
    for (int i = 0; i < 500 && access(ready.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // From the start of the thread to the join the checks are EXPECT, not ASSERT: leaving early
    // would destroy a thread that can still be joined, which ends the whole process.
    EXPECT_EQ(Update("INSERT INTO t VALUES (1)"), 0);
    EXPECT_EQ(statement->LastUpdateSteps(), 4);
    EXPECT_EQ(statement->get_errorcode(), 1211);
    EXPECT_EQ(statement->get_dberrorcode(), SQLITE_BUSY);
    // Joining first means the other process has rolled back before the count. Neither its row nor
    // ours may be there.
    holder.join();
    EXPECT_EQ(Oracle(db, "SELECT count(*) FROM t"), "(0,)\n");
}

TEST_F(LiteDBStatement, ScriptSqlNamesNoOtherFile)
{
    ASSERT_EQ(Open(allowed + "/main.db"), 1);
    const std::string outside = root + "/denied/other.db";
    // Both statements name a second file inside the SQL text, where the path check made on opening
    // the connection does not see it. The statement has to refuse them itself.
    for (const std::string& sql : {"ATTACH DATABASE '" + outside + "' AS o", "VACUUM INTO '" + outside + "'"}) {
        EXPECT_EQ(Update(sql), 0) << sql;
        EXPECT_EQ(statement->get_errorcode(), 1211) << sql;
    }
    // A refusal must also leave no file behind.
    EXPECT_NE(access(outside.c_str(), F_OK), 0);
}

TEST_F(LiteDBStatement, WithoutAnOpenConnectionNothingPrepares)
{
    int ok = -1;
    // The statement has a connection here, but one that was never opened. Further down it has none
    // at all, and both must fail with an error code: 1210 from a query, 1211 from an update.
    EXPECT_EQ(Query("SELECT 1", &ok), "");
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(statement->get_errorcode(), 1210);
    statement->set_sqlconnection(nullptr);
    EXPECT_EQ(Update("SELECT 1"), 0);
    EXPECT_EQ(statement->get_errorcode(), 1211);
}

}  // namespace
}  // namespace lumrt
