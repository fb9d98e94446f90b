// LiteDBConnection through the real module agent: the events of each
// operation sequence on a fresh connection (one table), the open flag
// rules, the arguments handed on, the refused and the corrupt file, the
// progress kept per connection, rollback without a handler, design mode,
// preconnect and the completions a mobile host posts.
#include "tests/LiteDB/LiteDBForm.h"

#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"

#include <fstream>
#include <iterator>
#include <optional>

namespace {

using device_test::Invoke;
using device_test::Read;
using device_test::TextValue;
using litedb_test::Lines;

constexpr int32_t kTooMany = int32_t(0x85000030);

struct Call {
    const char* method;
    std::vector<Cy_Variant> args;
    int32_t code = 0;
};

class LiteDBConnectionTest : public litedb_test::LiteDBForm {
protected:
    bool StartOne(const std::string& attributes = "")
    {
        if (!Start("<LiteDBConnection id=\"conn\" " + attributes + "/>"))
            return false;
        conn = Object<Cy_AsyncLiteDBConnection>("conn");
        return conn != nullptr;
    }
    // Makes an empty database in the documents folder.
    void MakeDatabase(const char* name)
    {
        Python("import sqlite3\nsqlite3.connect('" + Doc(name) + "').execute('CREATE TABLE t(v)')\n");
    }

    Cy_AsyncLiteDBConnection* conn = nullptr;
};

TEST_F(LiteDBConnectionTest, EventsOfEachSequence)
{
    struct Case {
        const char* what;
        std::vector<Call> calls;
        const char* events;
    };
    const std::string outside = "/tmp/litedb-outside-" + std::to_string(getpid()) + ".db";
    const Cy_Variant db = TextValue("app.db");
    const Case cases[] = {
        {"close before any open", {{"close", {}}}, ""},
        {"open then close", {{"open", {db}}, {"close", {}}}, "s5:true,s2:true"},
        {"every reason",
         {{"open", {db}}, {"begin", {}}, {"commit", {}}, {"begin", {}}, {"rollback", {}}, {"isConnected", {}},
          {"close", {}}},
         "s5:true,s1:true,s3:true,s1:true,s6:true,s4:true,s2:true"},
        {"begin with an argument", {{"begin", {Cy_Variant(int32_t(1))}, kTooMany}}, ""},
        {"isConnected while closed", {{"isConnected", {}}}, "e1205::0:"},
        {"read-write open of a missing file",
         {{"open", {TextValue("missing.db"), TextValue("openReadWrite")}}},
         "e1206::14:unable to open database file"},
        {"the inner open refuses the call",
         {{"open", {db, Cy_Variant(int32_t(6)), Cy_Variant(int32_t(1))}}},
         "e1206:AsyncLiteDBConnection asyncOpen Fail:0:"},
        {"begin while closed", {{"begin", {}}}, "e1202:AsyncLiteDBConnection asyncBegin Fail:21:not connected"},
        {"a path the access check refuses",
         {{"open", {TextValue(outside.c_str())}}},
         "e1206:AsyncLiteDBConnection asyncOpen Fail:3:access permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.events.clear();
        std::filesystem::remove(Doc("app.db"));
        // A fresh connection each time: its own progress, nothing pending.
        if (!StartOne())
            return;
        Listen(*conn);
        for (const Call& call : c.calls)
            EXPECT_EQ(Invoke(*conn, call.method, call.args), call.code) << call.method;
        Settle({conn});
        EXPECT_EQ(Lines(log), c.events);
    }
    EXPECT_FALSE(std::filesystem::exists(outside)) << "a refused path opens nothing";
}

TEST_F(LiteDBConnectionTest, OpenFlagRulesAndTheClassConstants)
{
    if (!StartOne())
        return;
    EXPECT_EQ(Read(*conn, "openflag"), "6");
    const std::pair<Cy_Variant, const char*> rows[] = {
        {TextValue("2"), "2"}, {TextValue("0"), "6"}, {TextValue("abc"), "6"}, {Cy_Variant(int32_t(2)), "2"},
        {TextValue("openReadWrite"), "2"}, {Cy_Variant(int32_t(5)), "6"},
    };
    for (const auto& [value, stored] : rows) {
        EXPECT_EQ(device_test::Write(*conn, "openflag", value), 0);
        EXPECT_EQ(Read(*conn, "openflag"), stored) << device_test::Text(value.ToString());
        EXPECT_EQ(Cy_AsyncLiteDBConnection::NormaliseOpenFlag(value), std::stoi(stored));
    }
    Cy_ClassObjectBase* classObject = Cy_AsyncLiteDBConnection::GetClassObject();
    ASSERT_NE(classObject, nullptr);
    EXPECT_EQ(Read(*classObject, "openReadWrite"), "2");
    EXPECT_EQ(Read(*classObject, "openReadWriteCreate"), "6");
    EXPECT_EQ(Read(*conn, "async"), "true");
}

// Both arguments reach the inner connection as the script wrote them: the
// data source stays "lite/app.db" (the file opened is the documents
// folder's) and the flag's name means read-write.
TEST_F(LiteDBConnectionTest, OpenHandsItsArgumentsOnUnchanged)
{
    std::filesystem::create_directories(docs / "lite");
    MakeDatabase("lite/app.db");
    if (!StartOne())
        return;
    Listen(*conn);
    EXPECT_EQ(Invoke(*conn, "open", {TextValue("lite/app.db"), TextValue("openReadWrite")}), 0);
    ASSERT_TRUE(Fired(1));
    EXPECT_EQ(Lines(log), "s5:true");
    EXPECT_EQ(Read(*conn, "datasource"), "lite/app.db");
    EXPECT_EQ(Read(*conn, "openflag"), "2");
    EXPECT_TRUE(conn->GetInner()->IsConnected());
}

// A file that is no database is closed and reported once; it stays as it
// was.
TEST_F(LiteDBConnectionTest, ACorruptFileIsReportedOnceAndLeftAsItIs)
{
    const std::string garbage(4096, 'x');
    std::ofstream(Doc("bad.db"), std::ios::binary) << garbage;
    if (!StartOne())
        return;
    Listen(*conn);
    EXPECT_EQ(Invoke(*conn, "open", {TextValue("bad.db")}), 0);
    EXPECT_EQ(Invoke(*conn, "isConnected"), 0);
    Settle({conn});
    EXPECT_EQ(Lines(log), "e1206::26:file is not a database,e1205::0:");
    std::ifstream file(Doc("bad.db"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), garbage);
}

// Each connection keeps its own progress: a second one, made after the
// first opened, does not silence the first's close.
TEST_F(LiteDBConnectionTest, ProgressIsKeptPerConnection)
{
    if (!Start("<LiteDBConnection id=\"a\"/>"))
        return;
    auto* first = Object<Cy_AsyncLiteDBConnection>("a");
    ASSERT_NE(first, nullptr);
    Listen(*first);
    EXPECT_EQ(Invoke(*first, "open", {TextValue("a.db")}), 0);
    ASSERT_TRUE(Fired(1));
    // The first form stays while a second one makes another connection.
    const Cy_ObjectPtrT<Cy_FormBase> kept = form;
    Cy_FormBase* second = app.Build("<LiteDBConnection id=\"b\"/>");
    ASSERT_NE(second, nullptr);
    auto* other = device_test::ObjectOf<Cy_AsyncLiteDBConnection>(*second, "b");
    ASSERT_NE(other, nullptr);
    device_test::EventLog otherLog;
    ASSERT_TRUE(otherLog.Listen(*other, "onsuccess"));
    EXPECT_EQ(Invoke(*other, "close"), 0);
    EXPECT_EQ(Invoke(*first, "close"), 0);
    Settle({first, other});
    EXPECT_EQ(Lines(log), "s5:true,s2:true");
    EXPECT_EQ(otherLog.Names(), "");
}

// Without any handler the rollback still runs: the insert made in the
// transaction is gone.
TEST_F(LiteDBConnectionTest, RollbackWithoutAHandlerStillRollsBack)
{
    MakeDatabase("r.db");
    if (!Start("<LiteDBConnection id=\"conn\"/><LiteDBStatement id=\"stmt\" ldbconnection=\"conn\"/>"))
        return;
    conn = Object<Cy_AsyncLiteDBConnection>("conn");
    auto* stmt = Object<Cy_AsyncLiteDBStatement>("stmt");
    ASSERT_TRUE(conn && stmt);
    Listen(*stmt);
    EXPECT_EQ(Invoke(*conn, "open", {TextValue("r.db")}), 0);
    EXPECT_EQ(Invoke(*conn, "begin"), 0);
    Settle({conn});
    EXPECT_EQ(Invoke(*stmt, "executeUpdate", {TextValue("INSERT INTO t VALUES(1)")}), 0);
    Settle({stmt});
    EXPECT_EQ(Lines(log), "s8:1");
    EXPECT_EQ(Invoke(*conn, "rollback"), 0);
    EXPECT_EQ(Invoke(*conn, "close"), 0);
    Settle({conn});
    EXPECT_EQ(Shell(Doc("r.db"), "SELECT count(*) FROM t"), "0\n");
}

// In design mode each call runs at once and answers the inner call's code.
TEST_F(LiteDBConnectionTest, DesignModeRunsTheInnerCallAtOnce)
{
    if (!StartOne())
        return;
    Listen(*conn);
    CySetDesignMode(1);
    Cy_Variant result;
    EXPECT_EQ(Invoke(*conn, "open", {TextValue("d.db")}, &result), 0);
    EXPECT_EQ(device_test::ResultOf(result), "true");
    EXPECT_EQ(Invoke(*conn, "isConnected", {}, &result), 0);
    EXPECT_EQ(device_test::ResultOf(result), "true");
    EXPECT_EQ(Invoke(*conn, "open", {TextValue("a"), TextValue("b"), TextValue("c")}, &result), -1);
    EXPECT_EQ(Invoke(*conn, "close", {}, &result), 0);
    CySetDesignMode(0);
    EXPECT_EQ(conn->PendingRequests(), 0);
    app.PumpPending();
    EXPECT_EQ(Lines(log), "");
    EXPECT_TRUE(std::filesystem::exists(Doc("d.db")));
}

TEST_F(LiteDBConnectionTest, PreconnectOpensOnceCreated)
{
    MakeDatabase("pre.db");
    if (!StartOne("datasource=\"pre.db\" preconnect=\"true\""))
        return;
    EXPECT_TRUE(app.PumpUntil([&] { return conn->GetInner()->IsConnected(); }));
    Settle({conn});
}

TEST_F(LiteDBConnectionTest, MobileHostsPostPlainValues)
{
    if (!StartOne())
        return;
    Listen(*conn);
    device_test::MobileMode mobile;
    EXPECT_EQ(Invoke(*conn, "open", {TextValue("m.db")}), 0);
    EXPECT_EQ(conn->PendingRequests(), 0);
    const struct {
        int32_t number;
        std::vector<Cy_Variant> values;
        const char* line;
    } rows[] = {
        {3980, {Cy_Variant(int32_t(5)), Cy_Variant(true)}, "s5:true"},
        {3980, {TextValue("5")}, "s0:unset"},
        {3981, {Cy_Variant(int32_t(1206)), TextValue("x"), Cy_Variant(int32_t(14)), TextValue("y")}, "e1206:x:14:y"},
        {3981, {Cy_Variant(int32_t(1205))}, "e1205::0:"},
    };
    for (const auto& row : rows) {
        log.events.clear();
        ASSERT_EQ(device_test::PostListToObject(app, conn, row.number, row.values), 0);
        app.PumpPending();
        EXPECT_EQ(Lines(log), row.line);
    }
    EXPECT_FALSE(std::filesystem::exists(Doc("m.db")));
}

}  // namespace
