// The local database natives in a context that has an application: the
// makers, the setters, synchronous operations whose callbacks have run
// when the native returns, queued ones in request order, and a database
// in the documents folder read back by python3's sqlite3.
#include "AppFixture.h"

namespace lumrt::testapi {
namespace {

using LiteDBNatives = AppTest;

const char* kMakers =
    "var log = [];"
    "function cb(tag) { return function () { log.push(tag + ':' + Array.prototype.map.call(arguments, String).join(':')); }; }"
    "var db = lumetra.__createLiteDBConnectionObject({}, cb('ok'), cb('err'));"
    "var st = lumetra.__createLiteDBStatementObject({}, cb('sok'), cb('serr'));"
    "lumetra.__setLiteDBStatementHandlelDbConnection(st, db);";

TEST_F(LiteDBNatives, SynchronousOperationsHaveCalledBackWhenTheyReturn)
{
    Js(kMakers);
    EXPECT_EQ(Js("[typeof db, typeof st, lumetra.__createLiteDBConnectionObject({}, 0, 0) !== db].join()"),
              "object,object,true");
    // A closed connection only stores the time-out.
    EXPECT_EQ(Js("lumetra.__setLiteDBConnectionHandleBusyTimeOut(db, 500)"), "true");
    EXPECT_EQ(Js("lumetra.__setLiteDBConnectionHandleAsync(db, false) && lumetra.__setLiteDBStatementHandleAsync(st, false)"),
              "true");
    EXPECT_EQ(Js("lumetra.__openLiteDBConnectionHandle(db, '%MYDOCUMENT%/lumapp-" + std::to_string(getpid()) +
                 "/n.db', 1) && log.join('|')"),
              "ok:5:undefined");
    EXPECT_EQ(Js("[lumetra.__addParamsLiteDBStatementHandle(st), lumetra.__addParamsLiteDBStatementHandle(st),"
                 " lumetra.__addParamsLiteDBStatementHandle(st), lumetra.__initParamsLiteDBStatementHandle(st),"
                 " lumetra.__addParamsLiteDBStatementHandle(st)].join()"),
              "0,1,2,true,0");
    Js("log = []; lumetra.__setLiteDBStatementHandleQuery(st, 'CREATE TABLE t (k, v)');"
       "lumetra.__executeUpdateLiteDBStatementHandle(st);"
       "lumetra.__setLiteDBStatementHandleQuery(st, 'INSERT INTO t VALUES (:k, :v)');"
       "lumetra.__setLiteDBStatementHandleParameter(st, 'k', 'int', 5, 0);"
       "lumetra.__setLiteDBStatementHandleParameter(st, 'v', 'string', null, 0);"
       // A set that was never added: dropped, its value binds NULL.
       "lumetra.__setLiteDBStatementHandleParameter(st, 'k', 'int', 7, 3);"
       "lumetra.__executeUpdateLiteDBStatementHandle(st);"
       "lumetra.__initParamsLiteDBStatementHandle(st);"
       "lumetra.__setLiteDBStatementHandleQuery(st, 'SELECT k, v FROM t');");
    EXPECT_EQ(Js("lumetra.__executeQueryLiteDBStatementHandle(st) && log.join('|')"),
              "sok:8:0|sok:8:1|sok:7:{\"columnInfos\":[{\"name\":\"k\",\"type\":2},{\"name\":\"v\",\"type\":1}],"
              "\"rows\":[{\"k\":5,\"v\":\"\"}]}");
    std::string out;
    if (FILE* pipe = popen(("python3 -c \"import sqlite3,sys; print(sqlite3.connect(sys.argv[1]).execute("
                            "'SELECT k, v FROM t').fetchall())\" '" + folder + "/n.db'").c_str(), "r")) {
        char block[256];
        for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;)
            out.append(block, n);
        pclose(pipe);
    }
    EXPECT_EQ(out, "[(5, None)]\n");
    // A path the application does not trust is refused by the open.
    Js("log = []; lumetra.__openLiteDBConnectionHandle(db, '/proc/lumetra-no.db', 1);");
    EXPECT_EQ(Js("log.join('|')"), "err:1206:LiteDBConnection Open Fail:3:permission denied");
}

// Every native of the family given something that holds no object of its
// kind: nothing happens (the objects are synchronous, so a request would
// have called back) and each answers false, the parameter-set count -1.
TEST_F(LiteDBNatives, WithoutTheirObjectTheNativesAnswerNeutrally)
{
    Js(kMakers);
    Js("lumetra.__setLiteDBConnectionHandleAsync(db, false); lumetra.__setLiteDBStatementHandleAsync(st, false);"
       // A wrapper of another family, and one whose object is gone.
       "var other = lumetra.__createFileDownloadHandle(function () {}, {});"
       "var gone = lumetra.__createFileDownloadHandle(function () {}, {});"
       "lumetra.__destroyFileDownloadHandle(gone);");
    struct Row {
        const char* call;  // $ stands for the object
        const char* wrongKind;
        const char* answer;
    } rows[] = {
        {"__setLiteDBConnectionHandleBusyTimeOut($, 500)", "st", "false"},
        {"__setLiteDBConnectionHandleDataSource($, 'a.db')", "st", "false"},
        {"__setLiteDBConnectionHandleOpenFlag($, 1)", "st", "false"},
        {"__setLiteDBConnectionHandlePreConnect($, true)", "st", "false"},
        {"__setLiteDBConnectionHandleAsync($, true)", "st", "false"},
        {"__beginLiteDBConnectionHandle($)", "st", "false"},
        {"__closeLiteDBConnectionHandle($)", "st", "false"},
        {"__commitLiteDBConnectionHandle($)", "st", "false"},
        {"__isConnectedLiteDBConnectionHandle($)", "st", "false"},
        {"__openLiteDBConnectionHandle($, 'a.db', 1)", "st", "false"},
        {"__rollbackLiteDBConnectionHandle($)", "st", "false"},
        {"__setLiteDBStatementHandleQuery($, 'SELECT 1')", "db", "false"},
        {"__setLiteDBStatementHandlelDbConnection($, db)", "db", "false"},
        {"__setLiteDBStatementHandlelDbConnection(st, $)", "st", "false"},
        {"__initParamsLiteDBStatementHandle($)", "db", "false"},
        {"__addParamsLiteDBStatementHandle($)", "db", "-1"},
        {"__setLiteDBStatementHandleParameter($, 'k', 'int', 5, 0)", "db", "false"},
        {"__setLiteDBStatementHandleAsync($, true)", "db", "false"},
        {"__closeLiteDBStatementHandle($)", "db", "false"},
        {"__executeQueryLiteDBStatementHandle($)", "db", "false"},
        {"__executeUpdateLiteDBStatementHandle($)", "db", "false"},
    };
    for (const Row& row : rows) {
        for (const char* holder : {"{}", "5", "null", "undefined", "other", "gone", row.wrongKind}) {
            std::string call = row.call;
            call.replace(call.find('$'), 1, holder);
            SCOPED_TRACE(call);
            EXPECT_EQ(Js("String(lumetra." + call + ")"), row.answer);
        }
    }
    Pump();
    EXPECT_EQ(Js("log.length"), "0");
    // The objects themselves are as they were: still synchronous, no set.
    EXPECT_EQ(Js("lumetra.__addParamsLiteDBStatementHandle(st)"), "0");
    EXPECT_EQ(Js("lumetra.__isConnectedLiteDBConnectionHandle(db) && log.length"), "1");
}

TEST_F(LiteDBNatives, QueuedOperationsCallBackInOrder)
{
    Js(kMakers);
    Js("lumetra.__openLiteDBConnectionHandle(db, '%MYDOCUMENT%/lumapp-" + std::to_string(getpid()) + "/q.db', 1);"
       "lumetra.__beginLiteDBConnectionHandle(db); lumetra.__beginLiteDBConnectionHandle(db);"
       "lumetra.__rollbackLiteDBConnectionHandle(db); lumetra.__isConnectedLiteDBConnectionHandle(db);"
       "lumetra.__closeLiteDBConnectionHandle(db); lumetra.__commitLiteDBConnectionHandle(db);");
    // Nothing has called back before the window's messages run.
    EXPECT_EQ(Js("log.length"), "0");
    ASSERT_TRUE(PumpUntil("log.length == 7"));
    EXPECT_EQ(Js("log.map(function (e) { return e.split(':').slice(0, 2).join(':'); }).join('|')"),
              "ok:5|ok:1|err:1202|ok:6|ok:4|ok:2|err:1204");
}

TEST_F(LiteDBNatives, WithoutAPlatformWindowNothingIsRequested)
{
    Js(kMakers);
    global_->GetPlatformWindow()->Destroy();
    Pump();
    // The window object stays, its native window is gone: sends fail, so
    // the natives still answer true but no callback can arrive; without
    // any window object they answer false.
    EXPECT_EQ(Js("lumetra.__setLiteDBConnectionHandleAsync(db, false); lumetra.__isConnectedLiteDBConnectionHandle(db) + ':' + log.length"),
              "true:0");
}

}  // namespace
}  // namespace lumrt::testapi
