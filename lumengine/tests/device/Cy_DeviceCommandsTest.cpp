// The device commands as one table: each runs synchronously against a real
// file or database and delivers one record whose kind, outcome, reason and
// fields follow the command's success rule.
#include "lumengine/device/Cy_DeviceAPIResult.h"
#include "lumengine/device/commands/Cy_DCMD_LiteDB.h"
#include "lumengine/device/commands/Cy_DCMD_VirtualFile.h"
#include "lumengine/tests/device/litedb/LiteDBFixture.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <functional>

namespace lumrt {
namespace {

// Two tables drive the file and database commands through the shared Cy_DeviceAPIManager with its
// synchronous flag set, so a command has run and delivered by the time Run returns. The record
// arrives as a window message; RecordWindow keeps the latest one and the loops compare it with the
// row. A row holds a function that makes its command rather than the command itself, because it
// builds on what earlier rows left behind: an open file, a read position, a transaction, a
// directory. The order of the rows is therefore part of the test, and a new row has to fit the
// state at its place.
struct RecordWindow : Cy_Window {
    Cy_ObjectPtrT<Cy_DeveiceAPIEventInfo> last;
    int WindowMessageProc(uint32_t code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        // Other messages, such as those of creating and destroying the window, still need the base
        // class.
        if (code != kMsgDataResult)
            return Cy_Window::WindowMessageProc(code, p1, p2);
        // The counted pointer keeps the record alive after the message has been handled; an object
        // of another type leaves null here.
        last = dynamic_cast<Cy_DeveiceAPIEventInfo*>(p2.GetObject());
        return 0;
    }
};

// Adds a window that receives records and a virtual file to the database fixture, whose host,
// directories and connection the tests use as well.
class DeviceCommands : public LiteDBTest {
protected:
    void SetUp() override
    {
        // The base goes first: the host and the allowed directory used below belong to it.
        LiteDBTest::SetUp();
        plat::headless::Reset();
        window = new RecordWindow;
        // The raw pointer holds this reference by hand; the Release in TearDown is its
        // counterpart.
        window->AddRef();
        ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 10, 10, nullptr, 0), 1);
        file = new Cy_VirtualFile;
        file->SetAccessHost(&host);
        // Six bytes in two lines, the first ended by CR and LF. The temporary stream closes at the
        // end of the statement, so the content is on disk before a command reads it.
        std::ofstream(allowed + "/f.txt", std::ios::binary) << "a\r\nbcd";
    }
    void TearDown() override
    {
        // The file was given a plain pointer to the fixture's host, so it is let go before the
        // base fixture is torn down.
        file.Reset();
        window->Destroy();
        window->Release();
        plat::headless::Reset();
        LiteDBTest::TearDown();
    }
    // Runs command synchronously; the record it delivered.
    Cy_DeveiceAPIEventInfo* Run(Cy_DeviceAPICommand* command)
    {
        // Without this a command that delivered nothing would seem to pass with the record of the
        // row before; now it yields null.
        window->last.Reset();
        Cy_DeviceAPIManager& manager = Cy_DeviceAPIManager::GetManager();
        // The manager is shared by the whole process, so the flag is set around this one request
        // and cleared again at once.
        manager.SetSync(1);
        manager.Request(command);
        manager.SetSync(0);
        // The pointer is borrowed from the window and holds until the next Run or TearDown.
        return window->last.Get();
    }
    // Makes a command of type C for the fixture's window and file and lets fill set the fields it
    // needs; without fill the command keeps its defaults.
    template <class C>
    C* FileCommand(std::function<void(C&)> fill = nullptr)
    {
        auto* command = new C(window, file.Get());
        if (fill)
            fill(*command);
        return command;
    }

    RecordWindow* window = nullptr;
    Cy_ObjectPtrT<Cy_VirtualFile> file;
};

TEST_F(DeviceCommands, VirtualFileCommands)
{
    const Cy_XString path = X(allowed + "/f.txt");
    struct Row {
        const char* what;
        std::function<Cy_DeviceAPICommand*()> make;
        int32_t outcome;
        // The reason of a successful record (outcome 1) or the errorcode of a failed one (outcome
        // 2).
        int32_t reasonOrCode;
        std::string text;  // textdata, base64data or errormsg
        // Compared for successful rows alone. "exists missing" shows that it is separate from the
        // outcome: the query succeeds with outcome 1 and answers 0.
        int32_t result;
    };
    // The first read fails because no file is open yet. After the open, the line read returns "a"
    // and consumes its CR and LF, so the read that follows starts at "bcd". The close is needed
    // before the same file object is opened again in the binary row.
    std::vector<Row> rows = {
        {"read closed", [&] { return FileCommand<Cy_DCMD_VirtualFile_Read>(); }, 2, 1101, "I/O Error", 0},
        {"open", [&] { return FileCommand<Cy_DCMD_VirtualFile_Open>([&](auto& c) { c.m_path = path; }); }, 1, 1, "", 1},
        {"line", [&] { return FileCommand<Cy_DCMD_VirtualFile_ReadLine>(); }, 1, 4, "a", 1},
        {"rest", [&] { return FileCommand<Cy_DCMD_VirtualFile_Read>(); }, 1, 3, "bcd", 1},
        {"size", [&] { return FileCommand<Cy_DCMD_VirtualFile_GetFileSize>(); }, 1, 9, "", 1},
        {"seek", [&] { return FileCommand<Cy_DCMD_VirtualFile_Seek>([](auto& c) { c.m_number = 1; }); }, 1, 5, "", 1},
        {"close", [&] { return FileCommand<Cy_DCMD_VirtualFile_Close>(); }, 1, 2, "", 1},
        {"open binary",
         [&] {
             return FileCommand<Cy_DCMD_VirtualFile_Open>([&](auto& c) {
                 c.m_path = path;
                 // With this number the next read delivers base64 instead of text, and the line
                 // read after it ends in error 1101.
                 c.m_number = 0x201;
             });
         },
         1, 1, "", 1},
        {"read binary", [&] { return FileCommand<Cy_DCMD_VirtualFile_Read>(); }, 1, 3, "YQ0KYmNk", 1},
        {"line binary", [&] { return FileCommand<Cy_DCMD_VirtualFile_ReadLine>(); }, 2, 1101, "I/O Error", 0},
        {"exists missing",
         [&] { return FileCommand<Cy_DCMD_VirtualFile_IsExist>([&](auto& c) { c.m_path = X(allowed + "/no"); }); }, 1,
         10, "", 0},
        {"exists", [&] { return FileCommand<Cy_DCMD_VirtualFile_IsExist>([&](auto& c) { c.m_path = path; }); }, 1, 10,
         "", 1},
        {"mkdir",
         [&] {
             // The directory rows form a chain: "d" is made here, renamed to "e", and deleted
             // under the new name.
             return FileCommand<Cy_DCMD_VirtualFile_CreateDirectory>([&](auto& c) { c.m_path = X(allowed + "/d"); });
         },
         1, 11, "", 1},
        {"rename",
         [&] {
             return FileCommand<Cy_DCMD_VirtualFile_RenameDirectory>([&](auto& c) {
                 c.m_path = X(allowed + "/d");
                 // The new name alone, without a path; the delete below finds it as allowed +
                 // "/e", so the directory has stayed under the same parent.
                 c.m_text = u"e";
             });
         },
         1, 13, "", 1},
        {"rmdir",
         [&] {
             return FileCommand<Cy_DCMD_VirtualFile_DeleteDirectory>([&](auto& c) { c.m_path = X(allowed + "/e"); });
         },
         1, 12, "", 1},
        {"remove denied",
         [&] { return FileCommand<Cy_DCMD_VirtualFile_Remove>([&](auto& c) { c.m_path = X(root + "/denied/x"); }); }, 2,
         1102, "permission denied", 0},
        {"list", [&] {
             // The pattern in m_text matches f.txt, which is still there because its removal comes
             // later. The list itself is checked in the loop, under reason 8.
             return FileCommand<Cy_DCMD_VirtualFile_GetFileList>([&](auto& c) {
                 c.m_path = X(root + "/allowed");
                 c.m_text = u"f*";
             });
         },
         1, 8, "", 1},
        {"open for writing",
         [&] {
             return FileCommand<Cy_DCMD_VirtualFile_Open>([&](auto& c) {
                 // A second file, so the bytes checked after the loop come from the write row and
                 // not from SetUp.
                 c.m_path = X(allowed + "/g.txt");
                 c.m_number = 6;
             });
         },
         1, 1, "", 1},
        {"write",
         [&] { return FileCommand<Cy_DCMD_VirtualFile_Write>([](auto& c) { c.m_data.Set("h\xC3\xA9\r\n", 5); }); },
         1, 6, "", 1},
        {"close written", [&] { return FileCommand<Cy_DCMD_VirtualFile_Close>(); }, 1, 2, "", 1},
        {"write closed",
         [&] { return FileCommand<Cy_DCMD_VirtualFile_Write>([](auto& c) { c.m_data.Set("x", 1); }); }, 2, 1101,
         "I/O Error", 0},
        {"remove", [&] { return FileCommand<Cy_DCMD_VirtualFile_Remove>([&](auto& c) { c.m_path = path; }); }, 1, 7,
         "", 1},
        {"remove again", [&] { return FileCommand<Cy_DCMD_VirtualFile_Remove>([&](auto& c) { c.m_path = path; }); },
         2, 1101, "I/O Error", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The command is made here, after the earlier rows have run.
        Cy_DeveiceAPIEventInfo* record = Run(row.make());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_objectKind, 4);
        EXPECT_EQ(record->m_outcome, row.outcome);
        // The outcome decides which record type is expected: errors carry errorcode and errormsg,
        // the others reason, result and data.
        if (row.outcome == 2) {
            auto* error = static_cast<Cy_VirtualFileErrorEventInfo*>(record);
            EXPECT_EQ(error->errorcode, row.reasonOrCode);
            EXPECT_EQ(error->errormsg.ToUtf8String(), row.text);
            continue;
        }
        auto* ok = static_cast<Cy_VirtualFileEventInfo*>(record);
        EXPECT_EQ(ok->reason, row.reasonOrCode);
        EXPECT_EQ(ok->result, row.result);
        // Built from pointer and length, so no terminating zero is needed.
        const std::string base64(reinterpret_cast<const char*>(ok->base64data.GetData()),
                                 static_cast<size_t>(ok->base64data.GetLength()));
        // A row expects its content in one of the two fields and the other empty, so joining them
        // lets a single column serve text and binary reads.
        EXPECT_EQ(ok->textdata.ToUtf8String() + base64, row.text);
        // The size counts bytes, line end included: 1 for "a", 2 for CR and LF, 3 for "bcd".
        if (ok->reason == 9)
            EXPECT_EQ(ok->filesize, 6);
        if (ok->reason == 8)
            EXPECT_NE(ok->fileattrlist.ToUtf8String().find("\"filename\":\"f.txt\""), std::string::npos);
    }    // The text went out as it came, with no byte-order mark; the removed
    // file is gone.
    std::ifstream written(allowed + "/g.txt", std::ios::binary);
    // The write row passed 5 bytes: one for h, two for the accented letter in UTF-8, then CR and
    // LF. Reading in binary mode shows them unchanged.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}), "h\xC3\xA9\r\n");
    EXPECT_FALSE(std::ifstream(allowed + "/f.txt").good());
}

TEST_F(DeviceCommands, LocalDatabaseCommands)
{
    Cy_ObjectPtrT<Cy_SQLStatement> st(new Cy_SQLStatement);
    // The statement is bound while the connection is still closed; it is first executed after the
    // "open" row.
    st->set_sqlconnection(connection.Get());
    struct Row {
        const char* what;
        std::function<Cy_DeviceAPICommand*()> make;
        // 1 for records of the connection, 2 for records of a statement.
        int32_t kind;
        int32_t outcome;
        int32_t reasonOrCode;
        std::string data;
    };
    Cy_Window* w = window;
    Cy_SQLConnection* c = connection.Get();
    // A check on the closed connection is a failed record with errorcode 0, not a successful one
    // that says no. Begin, create, insert and commit form one transaction; once it is committed, a
    // second commit fails with 1204 and a rollback with 1207.
    std::vector<Row> rows = {
        {"check closed", [&] { return new Cy_DCMD_LiteDBConnection_IsConnected(w, c); }, 1, 2, 0, ""},
        {"open", [&] { return new Cy_DCMD_LiteDBConnection_Open(w, c, X(allowed + "/c.db"), 1); }, 1, 1, 5, ""},
        {"check", [&] { return new Cy_DCMD_LiteDBConnection_IsConnected(w, c); }, 1, 1, 4, ""},
        {"begin", [&] { return new Cy_DCMD_LiteDBConnection_Begin(w, c); }, 1, 1, 1, ""},
        {"create",
         [&] {
             // The query is set inside the function because the rows share one statement: set
             // while the table is built, the last text would stand for every row.
             st->set_query(u"CREATE TABLE t (k)");
             return new Cy_DCMD_LiteDBStatement_ExecuteUpdate(w, st.Get());
         },
         2, 1, 8, "0"},
        {"insert",
         [&] {
             // The data is the number of rows changed as text: two values give "2", while CREATE
             // TABLE above gives "0".
             st->set_query(u"INSERT INTO t VALUES (1), (2)");
             return new Cy_DCMD_LiteDBStatement_ExecuteUpdate(w, st.Get());
         },
         2, 1, 8, "2"},
        {"commit", [&] { return new Cy_DCMD_LiteDBConnection_Commit(w, c); }, 1, 1, 3, ""},
        {"commit again", [&] { return new Cy_DCMD_LiteDBConnection_Commit(w, c); }, 1, 2, 1204, ""},
        {"rollback", [&] { return new Cy_DCMD_LiteDBConnection_Rollback(w, c); }, 1, 2, 1207, ""},
        {"query",
         [&] {
             // The data is JSON with the column descriptions first and then one object per row,
             // keyed by column name.
             st->set_query(u"SELECT k FROM t");
             return new Cy_DCMD_LiteDBStatement_ExecuteQuery(w, st.Get());
         },
         2, 1, 7, "{\"columnInfos\":[{\"name\":\"k\",\"type\":2}],\"rows\":[{\"k\":1},{\"k\":2}]}"},
        {"bad query",
         [&] {
             // The table has no such column, so the statement fails with 1210 while the connection
             // stays usable for the closes below.
             st->set_query(u"SELECT nothing FROM t");
             return new Cy_DCMD_LiteDBStatement_ExecuteQuery(w, st.Get());
         },
         2, 2, 1210, ""},
        {"statement close", [&] { return new Cy_DCMD_LiteDBStatement_Close(w, st.Get()); }, 2, 1, 9, ""},
        {"close", [&] { return new Cy_DCMD_LiteDBConnection_Close(w, c); }, 1, 1, 2, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_DeveiceAPIEventInfo* record = Run(row.make());
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->m_objectKind, row.kind);
        EXPECT_EQ(record->m_outcome, row.outcome);
        // As with the files, outcome 1 brings the event record with reason and data, and otherwise
        // the errorcode is compared.
        if (row.outcome == 1) {
            auto* ok = static_cast<Cy_LiteDBEventInfo*>(record);
            EXPECT_EQ(ok->reason, row.reasonOrCode);
            EXPECT_EQ(ok->data.ToUtf8String(), row.data);
        } else {
            EXPECT_EQ(static_cast<Cy_LiteDBErrorEventInfo*>(record)->errorcode, row.reasonOrCode);
        }
    }
}

}  // namespace
}  // namespace lumrt
