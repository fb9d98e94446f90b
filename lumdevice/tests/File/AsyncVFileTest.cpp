// AsyncVFile through the real module agent and platform window: argument
// errors fired at once, each operation's event with its reason, name and
// data, the access check of every path on the script thread, removal of
// the object itself, and the open state kept per object.
#include "tests/File/AsyncVFileFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace file_test {
namespace {

enum : int32_t {
    kOpenRead = 1,
    kOpenWrite = 2,
    kOpenText = 256,
    kOpenBinary = 512,
    kOpenCreate = 4096,
};

constexpr int32_t kTooMany = int32_t(0x85000030);
constexpr int32_t kTooFew = int32_t(0x8500012b);

TEST_F(AsyncVFileTest, AWrongArgumentCountAnswersItsCodeAndFiresParameterErrorAtOnce)
{
    if (!Start())
        return;
    Watch(*file, log);
    struct Case {
        const char* method;
        int argc;
        int32_t code;
        const char* result;  // what the call leaves in its result
    };
    const Case cases[] = {
        {"open", 0, kTooFew, "false"},          {"open", 3, kTooMany, "false"},
        {"close", 1, kTooMany, "unset"},        {"read", 2, kTooMany, "unset"},
        {"readLine", 2, kTooMany, "unset"},     {"seek", 0, kTooFew, "unset"},
        {"seek", 3, kTooMany, "unset"},         {"write", 0, kTooFew, "false"},
        {"write", 2, kTooMany, "false"},        {"remove", 0, kTooFew, "false"},
        {"remove", 2, kTooMany, "false"},       {"getFileList", 1, kTooFew, "false"},
        {"getFileList", 4, kTooMany, "false"},  {"getFileSize", 1, kTooMany, "unset"},
        {"isExist", 0, kTooFew, "unset"},       {"isExist", 2, kTooMany, "unset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " with " + std::to_string(c.argc));
        log.events.clear();
        std::vector<Cy_Variant> args(size_t(c.argc), TextValue("a.txt"));
        Cy_Variant result;
        EXPECT_EQ(Invoke(*file, c.method, args, &result), c.code);
        EXPECT_EQ(device_test::ResultOf(result), c.result);
        // Fired during the call, before any message was dispatched.
        ASSERT_EQ(log.Names(), "onerror");
        EXPECT_EQ(ErrorAt(log, 0)->statuscode, 1);
        EXPECT_EQ(device_test::Text(ErrorAt(log, 0)->errormsg), "Parameter error");
        EXPECT_EQ(file->PendingRequests(), 0);
    }
    ASSERT_TRUE(Settle(*file));
}

TEST_F(AsyncVFileTest, EachOperationFiresItsReasonNameAndData)
{
    if (!Start())
        return;
    Watch(*file, log);
    // Queued without waiting: the requests run in call order.
    const Cy_Variant writeOptions(int32_t(kOpenWrite | kOpenCreate | kOpenText));
    ASSERT_EQ(Invoke(*file, "open", {TextValue("notes.txt"), writeOptions}), 0);
    ASSERT_EQ(Invoke(*file, "write", {TextValue("first\nsecond\n")}), 0);
    ASSERT_EQ(Invoke(*file, "close"), 0);
    ASSERT_EQ(Invoke(*file, "open", {TextValue("notes.txt"), Cy_Variant(int32_t(kOpenRead | kOpenText))}), 0);
    ASSERT_EQ(Invoke(*file, "read"), 0);
    ASSERT_EQ(Invoke(*file, "seek", {Cy_Variant(int32_t(0)), Cy_Variant(int32_t(0))}), 0);
    ASSERT_EQ(Invoke(*file, "readLine", {TextValue("\n")}), 0);
    ASSERT_EQ(Invoke(*file, "getFileSize"), 0);
    ASSERT_EQ(Invoke(*file, "isExist", {TextValue("notes.txt")}), 0);
    ASSERT_EQ(Invoke(*file, "isExist", {TextValue("missing.txt")}), 0);
    ASSERT_TRUE(Settle(*file));

    struct Want {
        int32_t reason;
        const char* eventid;
    };
    const Want wants[] = {{1, "open"}, {6, "write"},    {2, "close"},       {1, "open"},    {3, "read"},
                          {5, "seek"}, {4, "readLine"}, {9, "getFileSize"}, {10, "isExist"}, {10, "isExist"}};
    ASSERT_EQ(log.events.size(), std::size(wants)) << log.Names();
    for (size_t i = 0; i < std::size(wants); ++i) {
        SCOPED_TRACE(wants[i].eventid);
        EXPECT_EQ(log.events[i].name, "onsuccess");
        const Cy_AsyncVFileEventInfo* info = SuccessAt(log, i);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->reason, wants[i].reason);
        EXPECT_EQ(Read(*info, "reason"), std::to_string(wants[i].reason));
        EXPECT_EQ(Read(*info, "eventid"), wants[i].eventid);
    }
    EXPECT_EQ(Read(*SuccessAt(log, 4), "textdata"), "first\nsecond\n");
    EXPECT_EQ(Read(*SuccessAt(log, 6), "textdata"), "first");
    EXPECT_EQ(Read(*SuccessAt(log, 7), "filesize"), "13");
    EXPECT_EQ(Read(*SuccessAt(log, 8), "fileisexist"), "true");
    EXPECT_EQ(Read(*SuccessAt(log, 9), "fileisexist"), "false");
    EXPECT_EQ(ReadFile(docs() + "/notes.txt"), "first\nsecond\n");
    // The inner file's path is what the object shows.
    EXPECT_EQ(Read(*file, "filename"), "notes.txt");
}

TEST_F(AsyncVFileTest, ABinaryReadCarriesTheBytes)
{
    if (!Start())
        return;
    Watch(*file, log);
    WriteFile(docs() + "/data.bin", std::string("AB\0C", 4));
    ASSERT_EQ(Invoke(*file, "open", {TextValue("data.bin"), Cy_Variant(int32_t(kOpenRead | kOpenBinary))}), 0);
    ASSERT_EQ(Invoke(*file, "read", {Cy_Variant(int32_t(4))}), 0);
    ASSERT_TRUE(Settle(*file));
    ASSERT_EQ(log.Names(), "onsuccess,onsuccess");
    const Cy_AsyncVFileEventInfo* info = SuccessAt(log, 1);
    EXPECT_EQ(device_test::Bytes(info->binarydata), std::string("AB\0C", 4));
    // The property shows the bytes up to the first zero.
    EXPECT_EQ(Read(*info, "binarydata"), "AB");
    EXPECT_EQ(Read(*info, "textdata"), "");
}

TEST_F(AsyncVFileTest, ScriptHandlersSeeTheOperationAsEventid)
{
    if (!Start({"f"}, "var seen = '';\n"
                      "function on_ok(obj, e) { seen += e.eventid + ':' + e.reason + ';'; }\n"
                      "function on_error(obj, e) { seen += 'error:' + e.statuscode + ':' + e.errormsg + ';'; }\n"
                      "function run() {\n"
                      "  f.addEventHandler('onsuccess', on_ok, this); f.addEventHandler('onerror', on_error, this);\n"
                      "  f.open('s.txt', 4098); f.write('x'); f.remove(f); f.getFileSize();\n"
                      "}\n"
                      "function result() { return seen; }"))
        return;
    app.Call("run");
    ASSERT_TRUE(Settle(*file));
    EXPECT_EQ(app.Call("result"), "open:1;write:6;error:1104:removed target object specified;getFileSize:9;");
}

TEST_F(AsyncVFileTest, ReadBeforeAnyOpenFiresNothing)
{
    if (!Start())
        return;
    Watch(*file, log);
    WriteFile(docs() + "/a.txt", "text");
    ASSERT_EQ(Invoke(*file, "read"), 0);
    ASSERT_EQ(Invoke(*file, "write", {TextValue("x")}), 0);
    ASSERT_EQ(Invoke(*file, "seek", {Cy_Variant(int32_t(0))}), 0);
    ASSERT_TRUE(Settle(*file));
    // The read found no open file and no state to report in; the write
    // and the seek failed on the closed file, and say so.
    EXPECT_EQ(log.Names(), "onerror,onerror");
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(ErrorAt(log, i)->statuscode, 1101);
        EXPECT_EQ(device_test::Text(ErrorAt(log, i)->errormsg), "I/O Error");
    }
}

TEST_F(AsyncVFileTest, RemovingTheObjectItselfReportsTheRemovedTarget)
{
    if (!Start({"f", "g"}))
        return;
    Watch(*file, log);
    Cy_Variant self;
    self.SetObject(file, 0);
    Cy_Variant other;
    other.SetObject(files[1], 0);
    Cy_Variant result;
    ASSERT_EQ(Invoke(*file, "remove", {self}, &result), 0);
    EXPECT_EQ(device_test::ResultOf(result), "false");
    // Another file object is no target and ends without an event.
    ASSERT_EQ(Invoke(*file, "remove", {other}), 0);
    ASSERT_TRUE(Settle(*file));
    ASSERT_EQ(log.Names(), "onerror");
    EXPECT_EQ(ErrorAt(log, 0)->statuscode, 1104);
    EXPECT_EQ(device_test::Text(ErrorAt(log, 0)->errormsg), "removed target object specified");
}

TEST_F(AsyncVFileTest, RemoveDeletesAFileByPathOrThroughAnOpenVirtualFile)
{
    if (!Start({"f"}, "var v = new VirtualFile();\n"
                      "function openIt() { return v.open('held.txt', 1); }\n"
                      "function held() { return v; }"))
        return;
    Watch(*file, log);
    WriteFile(docs() + "/gone.txt", "x");
    WriteFile(docs() + "/held.txt", "y");
    ASSERT_EQ(app.Call("openIt"), "true");
    Cy_Variant virtualFile;
    ASSERT_EQ(form->CallMethod(Cy_XString("held"), nullptr, 0, virtualFile), 0);
    ASSERT_EQ(Invoke(*file, "remove", {TextValue("gone.txt")}), 0);
    ASSERT_EQ(Invoke(*file, "remove", {virtualFile.Deref()}), 0);
    ASSERT_EQ(Invoke(*file, "remove", {TextValue("never-there.txt")}), 0);
    ASSERT_TRUE(Settle(*file));
    // By path: the remove event; through the virtual file: silent; a file
    // that is not there: an I/O error.
    ASSERT_EQ(log.Names(), "onsuccess,onerror");
    EXPECT_EQ(SuccessAt(log, 0)->reason, 7);
    EXPECT_EQ(Read(*SuccessAt(log, 0), "eventid"), "remove");
    EXPECT_EQ(ErrorAt(log, 1)->statuscode, 1101);
    EXPECT_FALSE(std::filesystem::exists(docs() + "/gone.txt"));
    EXPECT_FALSE(std::filesystem::exists(docs() + "/held.txt"));
}

TEST_F(AsyncVFileTest, ThePathCheckRunsOnTheScriptThreadAndARefusalTouchesNothing)
{
    if (!Start({"f"}, "var allow = false;\n"
                      "function answer(path) { return allow; }\n"
                      "function allowAll() { allow = true; }"))
        return;
    UseScriptedUser();
    Watch(*file, log);
    const std::string target = outside() + "/secret.txt";
    WriteFile(target, "keep");
    const Cy_Variant writeOptions(int32_t(kOpenWrite | kOpenCreate | kOpenText));

    // open: false and 1102 at once, no request.
    Cy_Variant result;
    ASSERT_EQ(Invoke(*file, "open", {TextValue(target.c_str()), writeOptions}, &result), 0);
    EXPECT_EQ(device_test::ResultOf(result), "false");
    ASSERT_EQ(log.Names(), "onerror");
    EXPECT_EQ(ErrorAt(log, 0)->statuscode, 1102);
    EXPECT_EQ(device_test::Text(ErrorAt(log, 0)->errormsg), "permission denied");
    EXPECT_EQ(file->PendingRequests(), 0);

    // remove and getFileList: false, and 1102 in their turn.
    log.events.clear();
    ASSERT_EQ(Invoke(*file, "remove", {TextValue(target.c_str())}, &result), 0);
    EXPECT_EQ(device_test::ResultOf(result), "false");
    ASSERT_EQ(Invoke(*file, "getFileList", {TextValue(outside().c_str()), TextValue("*")}, &result), 0);
    EXPECT_EQ(device_test::ResultOf(result), "false");
    ASSERT_TRUE(Settle(*file));
    ASSERT_EQ(log.Names(), "onerror,onerror");
    EXPECT_EQ(ErrorAt(log, 0)->statuscode, 1102);
    EXPECT_EQ(ErrorAt(log, 1)->statuscode, 1102);
    EXPECT_EQ(ReadFile(target), "keep");
    ASSERT_EQ(user.asked.size(), 3u);
    for (const std::thread::id& on : user.askedOn)
        EXPECT_EQ(on, std::this_thread::get_id());

    // Once the user agrees, the file outside opens and is written; the
    // worker never asks again.
    app.Call("allowAll");
    log.events.clear();
    ASSERT_EQ(Invoke(*file, "open", {TextValue(target.c_str()), writeOptions}), 0);
    ASSERT_EQ(Invoke(*file, "write", {TextValue("new")}), 0);
    ASSERT_EQ(Invoke(*file, "close"), 0);
    ASSERT_TRUE(Settle(*file));
    EXPECT_EQ(log.Names(), "onsuccess,onsuccess,onsuccess");
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_EQ(user.asked.size(), 4u);
    for (const std::thread::id& on : user.askedOn)
        EXPECT_EQ(on, std::this_thread::get_id());
}

TEST_F(AsyncVFileTest, WithoutAnApplicationAPathOutsideTheDocumentsFolderIsRefused)
{
    if (!Start())
        return;
    Watch(*file, log);
    WriteFile(outside() + "/x.txt", "x");
    ASSERT_EQ(Invoke(*file, "isExist", {TextValue((outside() + "/x.txt").c_str())}), 0);
    // A link in the documents folder that leads outside is outside.
    std::filesystem::create_directory_symlink(outside(), docs() + "/door");
    ASSERT_EQ(Invoke(*file, "getFileList", {TextValue("door"), TextValue("*")}), 0);
    ASSERT_EQ(Invoke(*file, "open", {TextValue("door/x.txt"), Cy_Variant(int32_t(kOpenRead))}), 0);
    // A text with a zero byte is no path, even where it reads as empty.
    ASSERT_EQ(Invoke(*file, "getFileList", {Cy_Variant(Cy_XString("\0/etc", 5)), TextValue("*")}), 0);
    ASSERT_TRUE(Settle(*file));
    ASSERT_EQ(log.Names(), "onerror,onerror,onerror,onerror");
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(ErrorAt(log, i)->statuscode, 1102);
    EXPECT_EQ(OpenDescriptorsOn(outside() + "/x.txt"), 0);
}

TEST_F(AsyncVFileTest, CloseClosesTheFileWithoutAnyHandler)
{
    if (!Start())
        return;
    const std::string path = docs() + "/quiet.txt";
    ASSERT_EQ(Invoke(*file, "open", {TextValue("quiet.txt"), Cy_Variant(int32_t(kOpenWrite | kOpenCreate))}), 0);
    ASSERT_EQ(Invoke(*file, "write", {TextValue("data")}), 0);
    ASSERT_TRUE(Settle(*file));
    EXPECT_EQ(OpenDescriptorsOn(path), 1);
    ASSERT_EQ(Invoke(*file, "close"), 0);
    ASSERT_TRUE(Settle(*file));
    EXPECT_EQ(OpenDescriptorsOn(path), 0);
    EXPECT_EQ(ReadFile(path), "data");
}

TEST_F(AsyncVFileTest, AnotherFileObjectNeverSilencesThisOnesEvents)
{
    if (!Start({"f", "g"}))
        return;
    Watch(*file, log);
    device_test::EventLog other;
    Watch(*files[1], other);
    ASSERT_EQ(Invoke(*file, "open", {TextValue("one.txt"), Cy_Variant(int32_t(kOpenWrite | kOpenCreate))}), 0);
    ASSERT_TRUE(Settle(*file));
    // A new file object, and another one's failed open and close.
    Cy_ObjectPtr fresh = Cy_AsyncVFile::GetClassObject()->CreateInstanceObject();
    ASSERT_TRUE(fresh);
    ASSERT_EQ(Invoke(*files[1], "open", {TextValue("missing/none.txt"), Cy_Variant(int32_t(kOpenRead))}), 0);
    ASSERT_EQ(Invoke(*files[1], "close"), 0);
    ASSERT_TRUE(Settle(*files[1]));
    EXPECT_EQ(files[1]->FileState(), Cy_AsyncFile::kClosed);

    ASSERT_EQ(Invoke(*file, "write", {TextValue("still")}), 0);
    ASSERT_EQ(Invoke(*file, "close"), 0);
    ASSERT_TRUE(Settle(*file));
    EXPECT_EQ(log.Names(), "onsuccess,onsuccess,onsuccess");
    EXPECT_EQ(Read(*SuccessAt(log, 1), "eventid"), "write");
    EXPECT_EQ(Read(*SuccessAt(log, 2), "eventid"), "close");
    EXPECT_EQ(other.Names(), "onerror,onerror");
}

TEST_F(AsyncVFileTest, TheDirectoryMethodsDoNothing)
{
    if (!Start())
        return;
    Watch(*file, log);
    for (const char* method : {"createDirectory", "deleteDirectory", "renameDirectory"}) {
        SCOPED_TRACE(method);
        EXPECT_EQ(Invoke(*file, method, {TextValue("made"), TextValue("other")}), 0);
        EXPECT_EQ(Invoke(*file, method), 0);
    }
    ASSERT_TRUE(Settle(*file));
    EXPECT_EQ(log.Names(), "");
    EXPECT_FALSE(std::filesystem::exists(docs() + "/made"));
}

TEST_F(AsyncVFileTest, AMobileHostsValuesFillAFreshInfo)
{
    if (!Start())
        return;
    Watch(*file, log);
    device_test::MobileMode mobile;
    // In mobile mode nothing runs here.
    ASSERT_EQ(Invoke(*file, "open", {TextValue("m.txt"), Cy_Variant(int32_t(kOpenWrite | kOpenCreate))}), 0);
    EXPECT_EQ(file->PendingRequests(), 0);
    const std::vector<Cy_Variant> values = {Cy_Variant(int32_t(9)), TextValue("t"), Cy_Variant(Cy_Buffer()),
                                            Cy_Variant(), Cy_Variant(int32_t(42)), Cy_Variant(true)};
    const auto* info = device_test::PostForInfo<Cy_AsyncVFileEventInfo>(app, log, file, Cy_AsyncFile::kMsgSuccess,
                                                                         values, "onsuccess");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->reason, 9);
    EXPECT_EQ(Read(*info, "eventid"), "getFileSize");
    EXPECT_EQ(Read(*info, "textdata"), "t");
    EXPECT_EQ(info->filesize, 42);
    EXPECT_EQ(info->fileisexist, 1);
    const device_test::ErrorRow rows[] = {{true, {Cy_Variant(int32_t(1101)), TextValue("I/O Error")}, 1101, "I/O Error"}};
    device_test::ExpectErrorRows<Cy_AsyncVFileErrorEventInfo>(app, log, file, Cy_AsyncFile::kMsgError, "onerror", rows);
    EXPECT_FALSE(std::filesystem::exists(docs() + "/m.txt"));
}

TEST_F(AsyncVFileTest, TheRowsShowWhatTheDesignToolsRead)
{
    if (!Start())
        return;
    const device_test::PropRowExpected props[] = {
        {"filename", 1, "AsyncVFile FileName Property", "", nullptr, 0, 2, false},
        {"fullpath", 1, "AsyncVFile FullPath Property", "", nullptr, 0, 2, false},
        {"path", 1, "AsyncVFile Path Property", "", nullptr, 0, 2, false},
        device_test::EventRowExpected("onsuccess", "onsuccess(obj:Object, e:lumetra.VFileEventInfo)"),
        device_test::EventRowExpected("onerror", "onerror(obj:Object, e:lumetra.VFileErrorEventInfo)"),
    };
    device_test::ExpectPropRows(*file, props);
    const device_test::MethodRowExpected methods[] = {
        {"open", 2, "open([strFileName, ]constOptions)"},
        {"close", 0, "close()"},
        {"read", 1, "read([nLength])"},
        {"readLine", 1, "readLine([strDelimeter])"},
        {"seek", 2, "seek(nOffset[, constOptions])"},
        {"write", 1, "write(varData)"},
        {"remove", 1, "remove(strFilePath | VirtualFile)"},
        {"getFileList", 3, "getFileList(strPath, strSearchExpr[, constOption])"},
        {"getFileSize", 0, "getFileSize()"},
        {"isExist", 1, "isExist(strPath)"},
        {"createDirectory", 2, "createDirectory(strPath, [bAllCreate])"},
        {"deleteDirectory", 2, "deleteDirectory(strPath, [bAllChild])"},
        {"renameDirectory", 2, "renameDirectory(strPath, strNewName)"},
    };
    device_test::ExpectMethodRows(*file, methods);
    EXPECT_EQ(device_test::MessageEvent(*file, 3970), "onsuccess");
    EXPECT_EQ(device_test::MessageEvent(*file, 3971), "onerror");
    // onerror exists from creation on.
    EXPECT_NE(file->PeekEvent(Cy_AsyncVFile::kOnError), nullptr);
}

}  // namespace
}  // namespace file_test
