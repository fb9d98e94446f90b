// Cy_SQLConnection: open flags, the refused and the corrupt open, the
// transaction statements and the close that rolls back, and the script
// surface by name.
#include "lumsqlite/Cy_SQLConnection.h"

#include "SqliteTestDir.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <sqlite3.h>

namespace {

using ConnectionTest = SqliteTestDir;

// Returns the connection configured but still closed, so that each test makes the Open() call
// itself and can check a refusal as well as a success.
Cy_ObjectPtrT<Cy_SQLConnection> Connect(const std::string& path, int32_t flag)
{
    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    connection->SetDataSource(Cy_XString(path.c_str()));
    connection->SetOpenFlag(flag);
    return connection;
}

// Gives -1 when the count can't be read, which keeps a missing table apart from an empty one (0).
// If the prepare fails, statement stays null; sqlite3_step then answers an error code and
// sqlite3_finalize does nothing, so no separate check is needed.
int CountRows(Cy_SQLConnection& connection)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.GetHandle(), "SELECT count(*) FROM t", -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

TEST(ConnectionFlags, ScriptValuesMapToTheTwoOpenFlags)
{
    struct Row {
        Cy_Variant given;
        int32_t expected;
    };
    // Just the number 2, as an integer or as text, and the name openReadWrite give 2. The other
    // values here, unknown text such as "abc" and the numbers 0 and 1 included, end as 6,
    // read-write with create.
    const Row rows[] = {
        {Cy_Variant(int32_t(2)), 2}, {Cy_Variant(Cy_XString("2")), 2},  {Cy_Variant(int32_t(6)), 6},
        {Cy_Variant(int32_t(0)), 6}, {Cy_Variant(Cy_XString("abc")), 6}, {Cy_Variant(int32_t(1)), 6},
        {Cy_Variant(Cy_XString("openReadWrite")), 2}, {Cy_Variant(Cy_XString("openreadwritecreate")), 6},
        {Cy_Variant(Cy_XString("0")), 6},
    };
    for (const Row& row : rows) {
        Cy_SQLConnection connection;
        // The setter answers 0 for unknown values too: they fall back to 6 and are not reported as
        // errors.
        ASSERT_EQ(connection.set_openflag(row.given), 0);
        Cy_Variant out;
        connection.get_openflag(out);
        EXPECT_EQ(out.ToInt32(), row.expected) << row.given.ToString().GetString();
    }
}

TEST_F(ConnectionTest, ReadWriteOpenOfAMissingFileIsRefusedAsPythonReportsIt)
{
    const std::string path = PathOf("missing.db");
    auto connection = Connect(path, Cy_SQLConnection::kOpenReadWrite);
    EXPECT_FALSE(connection->Open());
    EXPECT_FALSE(connection->IsConnected());
    // 14 is SQLITE_CANTOPEN. The code and text must outlive the failed open, since they are read
    // here when the connection is no longer connected.
    EXPECT_EQ(connection->GetErrorCode(), 14);
    EXPECT_STREQ(connection->GetErrorMsg().GetString(), "unable to open database file");
    EXPECT_FALSE(std::filesystem::exists(path));
    // mode=rw is the URI form of opening read-write without create, so Python meets the same
    // refusal and its code and text can serve as the reference.
    const std::string python = Python(
        "import sqlite3\n"
        "try:\n"
        "  sqlite3.connect('file:" + path + "?mode=rw', uri=True)\n"
        "except sqlite3.OperationalError as e:\n"
        "  print(e.sqlite_errorcode, e, end='')\n");
    EXPECT_EQ(python, "14 unable to open database file");
}

TEST_F(ConnectionTest, CreateOpenThenCloseRollsBackTheOpenTransaction)
{
    auto connection = Connect(PathOf("app.db"), Cy_SQLConnection::kOpenReadWriteCreate);
    ASSERT_TRUE(connection->Open());
    ASSERT_EQ(sqlite3_exec(connection->GetHandle(), "CREATE TABLE t(a)", nullptr, nullptr, nullptr), SQLITE_OK);
    ASSERT_TRUE(connection->Begin());
    sqlite3_exec(connection->GetHandle(), "INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr);
    // The insert is still uncommitted here. The first close succeeds and discards it; the second
    // answers false because nothing is open any more.
    EXPECT_TRUE(connection->Close());
    EXPECT_FALSE(connection->Close());
    ASSERT_TRUE(connection->Open());
    // The table was created before Begin(), so it was committed by itself and survives. A count of
    // 0 therefore means that the row was rolled back, while -1 would mean that the table was lost
    // too.
    EXPECT_EQ(CountRows(*connection), 0);

    ASSERT_TRUE(connection->Begin());
    sqlite3_exec(connection->GetHandle(), "INSERT INTO t VALUES(1)", nullptr, nullptr, nullptr);
    EXPECT_TRUE(connection->Commit());
    EXPECT_TRUE(connection->Begin());
    sqlite3_exec(connection->GetHandle(), "INSERT INTO t VALUES(2)", nullptr, nullptr, nullptr);
    EXPECT_TRUE(connection->Rollback());
    // Value 1 was committed and value 2 rolled back, which leaves one row.
    EXPECT_EQ(CountRows(*connection), 1);
    // No transaction is open now: SQLite refuses the commit and says why.
    EXPECT_FALSE(connection->Commit());
    EXPECT_STREQ(connection->GetErrorMsg().GetString(), "cannot commit - no transaction is active");
}

TEST_F(ConnectionTest, TransactionsOnAClosedConnectionFail)
{
    Cy_SQLConnection connection;
    EXPECT_FALSE(connection.Begin());
    EXPECT_FALSE(connection.Commit());
    EXPECT_FALSE(connection.Rollback());
    EXPECT_FALSE(connection.IsConnected());
}

TEST_F(ConnectionTest, ACorruptFileIsClosedReportedAndLeftAsItIs)
{
    const std::string path = PathOf("corrupt.db");
    const std::string bytes(4096, 'x');
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Open() looks at it.
    std::ofstream(path, std::ios::binary) << bytes;
    auto connection = Connect(path, Cy_SQLConnection::kOpenReadWriteCreate);
    // SQLite does not read the file's header when it merely opens a handle, so for this to fail
    // Open() has to make a first read itself. Without one, the error would not show until the
    // first query.
    EXPECT_FALSE(connection->Open());
    EXPECT_FALSE(connection->IsConnected());
    EXPECT_EQ(connection->GetErrorCode(), SQLITE_NOTADB);
    EXPECT_STREQ(connection->GetErrorMsg().GetString(), "file is not a database");
    std::ifstream file(path, std::ios::binary);
    // The open flag allows writing and creating, so the bytes are compared to prove that the
    // failed open neither replaced nor altered the file.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()), bytes);
}

TEST_F(ConnectionTest, ScriptRowsByName)
{
    Cy_ObjectPtrT<Cy_SQLConnection> connection(new Cy_SQLConnection);
    for (const char* name : {"busytimeout", "datasource", "openflag", "preconnect", "errorcode", "errormsg"})
        EXPECT_NE(connection->FindObjPropInfo(name), nullptr) << name;
    for (const char* name : {"open", "close", "begin", "commit", "rollback", "isConnected"})
        EXPECT_NE(connection->FindObjMethodInfo(name), nullptr) << name;

    Cy_Variant result;
    const Cy_Variant args[3] = {Cy_Variant(Cy_XString(PathOf("s.db").c_str())), Cy_Variant(int32_t(0)),
                                Cy_Variant(int32_t(0))};
    // A wrong number of arguments answers -1 before anything is opened: open refuses three, and
    // begin refuses even one.
    EXPECT_EQ(connection->method_open(args, 3, result), -1);
    EXPECT_EQ(connection->method_begin(args, 1, result), -1);
    ASSERT_EQ(connection->method_open(args, 2, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    // The flag was passed as 0, and open maps it as the property setter does, to 6.
    EXPECT_EQ(connection->GetOpenFlag(), 6);
    ASSERT_EQ(connection->method_isConnected(nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 1);
    ASSERT_EQ(connection->method_close(nullptr, 0, result), 0);
    ASSERT_EQ(connection->method_isConnected(nullptr, 0, result), 0);
    EXPECT_EQ(result.ToInt32(), 0);
}

}  // namespace

namespace {

// The device classes hand the checked file apart from the script's text:
// datasource keeps the text, the open reads the file, once.
TEST_F(ConnectionTest, AnOpenPathIsUsedOnceAndLeavesTheDataSource)
{
    const std::string real = PathOf("real.db");
    Cy_SQLConnection connection;
    connection.SetOpenPath(Cy_XString(real.c_str()));
    const Cy_Variant args[2] = {Cy_Variant(Cy_XString("lite/app.db")), Cy_Variant(Cy_XString("openReadWriteCreate"))};
    Cy_Variant result;
    ASSERT_EQ(connection.method_open(args, 2, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    // The file was created at the open path, yet the property still shows the text that the script
    // passed.
    EXPECT_STREQ(connection.GetDataSource().GetString(), "lite/app.db");
    EXPECT_TRUE(std::filesystem::exists(real));
    connection.Close();
    // The next open reads the data source again: a missing one, read-write.
    connection.SetDataSource(Cy_XString(PathOf("missing.db").c_str()));
    const Cy_Variant flag(Cy_XString("openReadWrite"));
    ASSERT_EQ(connection.set_openflag(flag), 0);
    EXPECT_FALSE(connection.Open());
    // An open path still in force would lead to real.db, which exists, and the open would succeed.
    // Code 14 shows that the path was spent by the first open.
    EXPECT_EQ(connection.GetErrorCode(), 14);
}

}  // namespace
