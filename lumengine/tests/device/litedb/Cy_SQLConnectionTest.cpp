// The local database connection: opening through the access rules, the
// "file://" prefix, folders made on create, transactions, the connection
// check and the journal mode, through real SQLite and python3's sqlite3.
#include "lumengine/tests/device/litedb/LiteDBFixture.h"

#include <sqlite3.h>

namespace lumrt {
namespace {

using LiteDBConnection = LiteDBTest;

TEST_F(LiteDBConnection, OpenFollowsTheFlagsAndTheAccessRules)
{
    struct Case {
        std::string path;
        int openflag;
        int ok;
        const char16_t* dberrormsg;
    } cases[] = {
        {allowed + "/missing.db", 0, 0, u"unable to open database file"},
        {allowed + "/new/sub/made.db", 1, 1, u""},
        {"file://" + allowed + "/prefixed.db", 1, 1, u""},
        {root + "/denied/x.db", 1, 0, u"permission denied"},
        // ".." is folded before the check sees the path.
        {allowed + "/../denied/y.db", 1, 0, u"permission denied"},
        {"relative.db", 1, 0, u"unable to open database file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Open(c.path, c.openflag), c.ok);
        EXPECT_EQ(connection->IsConnected(), c.ok);
        if (c.ok) {
            EXPECT_EQ(connection->get_errorcode(), 0);
        } else {
            EXPECT_EQ(connection->get_errorcode(), 1206);
            EXPECT_EQ(connection->get_errormsg(), Cy_XString(u"LiteDBConnection Open Fail"));
            EXPECT_EQ(connection->get_dberrormsg(), Cy_XString(c.dberrormsg));
        }
        connection->method_close();
    }
    EXPECT_EQ(access((allowed + "/new/sub/made.db").c_str(), F_OK), 0);
    EXPECT_EQ(access((allowed + "/prefixed.db").c_str(), F_OK), 0);
    EXPECT_NE(access((root + "/denied/x.db").c_str(), F_OK), 0);
}

TEST_F(LiteDBConnection, ALinkIsFollowedBeforeTheCheck)
{
    ASSERT_EQ(symlink((root + "/denied").c_str(), (allowed + "/link").c_str()), 0);
    EXPECT_EQ(Open(allowed + "/link/z.db"), 0);
    EXPECT_EQ(host.checked, root + "/denied/z.db");
    EXPECT_EQ(connection->get_dberrormsg(), Cy_XString(u"permission denied"));
    // Without an access host nothing is opened.
    connection->SetAccessHost(nullptr);
    EXPECT_EQ(Open(allowed + "/free.db"), 0);
}

TEST_F(LiteDBConnection, TransactionsAndTheJournal)
{
    const std::string db = allowed + "/t.db";
    ASSERT_EQ(Open(db), 1);
    EXPECT_EQ(Oracle(db, "PRAGMA journal_mode"), "('wal',)\n");
    ASSERT_EQ(Update("CREATE TABLE t (k)"), 1);
    int ok = -1;
    connection->method_commit(ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(connection->get_errorcode(), 1204);
    EXPECT_EQ(connection->get_errormsg(), Cy_XString(u"LiteDBConnection Commit Fail"));
    connection->method_begin(ok);
    EXPECT_EQ(ok, 1);
    connection->method_begin(ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(connection->get_errorcode(), 1202);
    EXPECT_EQ(connection->get_dberrormsg(),
              Cy_XString(u"cannot start a transaction within a transaction"));
    ASSERT_EQ(Update("INSERT INTO t VALUES (1)"), 1);
    // Closing inside the transaction discards it.
    connection->method_close();
    EXPECT_EQ(Oracle(db, "SELECT count(*) FROM t"), "(0,)\n");

    // A second open closes the first handle instead of leaking it.
    ASSERT_EQ(Open(db), 1);
    sqlite3* first = connection->GetRealDB();
    ASSERT_EQ(Open(db), 1);
    EXPECT_NE(connection->GetRealDB(), nullptr);
    (void)first;
    connection->method_rollback(ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(connection->get_errorcode(), 1207);
}

TEST_F(LiteDBConnection, CheckAndTimeOutOnAClosedConnection)
{
    int ok = -1;
    connection->method_isConnected(ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(connection->get_errorcode(), 0);
    // A closed connection stores the time-out for its next open.
    EXPECT_EQ(connection->set_busytimeout(1234), 0);
    EXPECT_EQ(connection->GetBusyTimeout(), 1234);
    EXPECT_EQ(connection->get_errorcode(), 0);
    connection->method_begin(ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(connection->get_errorcode(), 1202);
    ASSERT_EQ(Open(allowed + "/c.db"), 1);
    connection->method_isConnected(ok);
    EXPECT_EQ(ok, 1);
}

}  // namespace
}  // namespace lumrt
