// The virtual-file and file-dialog natives in a context that has an
// application: a synchronous read has called back when the native
// returns, queued operations call back in order, the list comes back as
// JSON, paths outside the trust rules are refused, and the dialog native
// queues its command even for a synchronous dialog.
#include "AppFixture.h"
#include "UploadPeer.h"

#include "platform/window/HeadlessScript.h"

#include <fstream>

namespace lumrt::testapi {
namespace {

using FileNatives = AppTest;

const char* kFile =
    "var log = [];"
    "function cb(tag) { return function () { log.push(tag + ':' + Array.prototype.map.call(arguments, String).join(':')); }; }"
    "var vf = lumetra.__createVirtualFileObject({}, cb('ok'), cb('err'));";

TEST_F(FileNatives, VirtualFileOperations)
{
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    std::ofstream(folder + "/a.txt", std::ios::binary) << "one\r\ntwo";
    const std::string path = "%MYDOCUMENT%/lumapp-" + std::to_string(getpid());
    Js(kFile);
    EXPECT_EQ(Js("typeof vf"), "object");
    // Synchronous: the callbacks have run when each native returns.
    EXPECT_EQ(Js("lumetra.__setVirtualFileHandleAsync(vf, false)"), "true");
    EXPECT_EQ(Js("lumetra.__openVirtualFileHandle(vf, '" + path + "/a.txt', 1) &&"
                 " lumetra.__readlineVirtualFileHandle(vf) && lumetra.__readVirtualFileHandle(vf, 0) && log.join('|')"),
              "ok:1:undefined:undefined:undefined:0:undefined|ok:4:one:undefined:undefined:0:undefined|"
              "ok:3:two:undefined:undefined:0:undefined");
    Js("log = []; lumetra.__isExistVirtualFileHandle(vf, '" + path + "/none');"
       "lumetra.__isExistVirtualFileHandle(vf, '" + path + "/a.txt');");
    EXPECT_EQ(Js("log.map(function (e) { return e.split(':').pop(); }).join()"), "false,true");
    // Refused: a folder outside the documents folder, untrusted (the
    // confirmation answers no).
    Js("log = []; lumetra.__openVirtualFileHandle(vf, '/etc/hostname', 1);");
    EXPECT_EQ(Js("log.join('|')"), "err:1102:permission denied");
    // Queued: nothing before the window's messages run, then in order.
    Js("log = []; lumetra.__setVirtualFileHandleAsync(vf, true);"
       "lumetra.__closeVirtualFileHandle(vf);"
       "lumetra.__getFileListVirtualFileHandle(vf, '" + path + "', '*', 2);"
       "lumetra.__createDirectoryVirtualFileHandle(vf, '" + path + "/sub', false);");
    EXPECT_EQ(Js("log.length"), "0");
    ASSERT_TRUE(PumpUntil("log.length == 3"));
    EXPECT_EQ(Js("log[0].split(':').slice(0, 2).join(':') + '|' +"
                 " JSON.parse(log[1].split(':').slice(4, -2).join(':')).fileattrlist.map(function (e) { return e.filename + '/' + e.size; }).join() + '|' +"
                 " log[2].split(':').slice(0, 2).join(':')"),
              "ok:2|a.txt/1|ok:11");
}

TEST_F(FileNatives, DialogsAndNeutralResults)
{
    Js("var log = []; var dlg = lumetra.__createFileDialogObject({}, function (r, p, f) {"
       " log.push(r + ':' + f.map(function (e) { return e.fullpath; }).join()); });");
    EXPECT_EQ(Js("lumetra.__setFileDialogHandleFilter(dlg, 'Text(*.txt)|*.txt|') && lumetra.__setFileDialogHandleAsync(dlg, false)"),
              "true");
    plat::headless::AnswerFileDialog({u"/tmp/pick"});
    // The dialog is queued even for a synchronous dialog object, so the
    // native returns before its answer.
    EXPECT_EQ(Js("lumetra.__openFileDialogHandle(dlg, 12345, 'Save it', 2, '', 'pick') + ':' + log.length"), "true:0");
    ASSERT_TRUE(PumpUntil("log.length == 1"));
    EXPECT_EQ(Js("log[0]"), "2:/tmp/pick.txt");
    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_FALSE(shown.empty());
    // A window handle that names no window gives no owner.
    EXPECT_EQ(shown.back().owner, nullptr);
    EXPECT_EQ(Js("lumetra.__setFileDialogHandleFilter({}, 'x')"), "false");
    EXPECT_EQ(Js("String(lumetra.__readVirtualFileHandle({}, 0))"), "undefined");
}

}  // namespace
}  // namespace lumrt::testapi

namespace lumrt::testapi {
namespace {

TEST_F(FileNatives, UploadItems)
{
    Js("var up = lumetra.__createFileUploadHandle('up', 0, function () {}, {}, 999);"
       "lumetra.__appendFileUploadItem(0, 'a', 0, 0, up); lumetra.__appendFileUploadItem(0, 'b', 0, 0, up);");
    plat::headless::AnswerFileDialog({u"/tmp/x1", u"/tmp/x2"});
    EXPECT_EQ(Js("lumetra.__findclickFileUploadHandle(0, 'a', up, true)"), "/tmp/x1,/tmp/x2");
    // A cancel keeps the earlier choice; an unknown item gives null.
    plat::headless::CancelFileDialog();
    EXPECT_EQ(Js("String(lumetra.__findclickFileUploadHandle(0, 'a', up, false))"), "null");
    EXPECT_EQ(Js("String(lumetra.__findclickFileUploadHandle(0, 'zz', up, false))"), "null");
    // Four arguments remove one file, three the whole item.
    Js("lumetra.__removeFileUploadItem(0, 'a', up, 1);");
    plat::headless::AnswerFileDialog({u"/tmp/y"});
    EXPECT_EQ(Js("lumetra.__findclickFileUploadHandle(0, 'b', up, false)"), "/tmp/y");
    Js("lumetra.__removeFileUploadItem(0, 'b', up);");
    // Nothing to send and no command text: null, nothing sent.
    Js("var empty = lumetra.__createFileUploadHandle('e', 0, function () {}, {});");
    EXPECT_EQ(Js("String(lumetra.__submitFileUploadHandle(0, 'http://127.0.0.1:9/', empty))"), "null");
    EXPECT_EQ(Js("String(lumetra.__downloadFileDownloadHandle('http://127.0.0.1:9/x', {}, 'x.pdf'))"), "null");
}

}  // namespace
}  // namespace lumrt::testapi

namespace lumrt::testapi {
namespace {

class TransferHandles : public AppTest {
protected:
    // The object the script variable's wrapper holds, or null.
    Cy_Object* Wrapped(const char* name)
    {
        v8::Local<v8::Context> current = isolate->GetCurrentContext();
        v8::Local<v8::Value> value;
        if (!current->Global()->Get(current, v8::String::NewFromUtf8(isolate, name).ToLocalChecked()).ToLocal(&value))
            return nullptr;
        return Cy_ScriptUtil::GetWrapObject(value);
    }
};

// Destroying a handle lets its object go at once; later calls with the
// same wrapper are neutral, a second destroy included.
TEST_F(TransferHandles, DestroyReleasesTheObjectAndLeavesTheWrapperInert)
{
    Js("var up = lumetra.__createFileUploadHandle('up', 0, function () {}, {});"
       "var down = lumetra.__createFileDownloadHandle(function () {}, {});"
       "lumetra.__appendFileUploadItem(0, 'a', 0, 0, up);");
    for (const char* name : {"up", "down"}) {
        SCOPED_TRACE(name);
        Cy_ObjectPtrT<Cy_Object> held(Wrapped(name));
        ASSERT_TRUE(held);
        EXPECT_EQ(held->GetRefCount(), 2);
        const std::string destroy = std::string(name) == "up" ? "__destroyFileUploadHandle" : "__destroyFileDownloadHandle";
        EXPECT_EQ(Js("String(lumetra." + destroy + "(" + name + "))"), "undefined");
        EXPECT_EQ(held->GetRefCount(), 1);
        EXPECT_EQ(Wrapped(name), nullptr);
        Js("lumetra." + destroy + "(" + name + ");");
        EXPECT_EQ(held->GetRefCount(), 1);
    }
    // No dialog is even shown (an unanswered one would be recorded too).
    const size_t shown = plat::headless::FileDialogsShown().size();
    EXPECT_EQ(Js("String(lumetra.__findclickFileUploadHandle(0, 'a', up, false))"), "null");
    EXPECT_EQ(Js("String(lumetra.__submitFileUploadHandle(0, 'http://127.0.0.1:9/', up, 'text'))"), "null");
    EXPECT_EQ(Js("String(lumetra.__downloadFileDownloadHandle('http://127.0.0.1:9/x', down, 'x.pdf'))"), "null");
    EXPECT_EQ(plat::headless::FileDialogsShown().size(), shown);
    // A destroy of anything else does nothing.
    EXPECT_EQ(Js("String(lumetra.__destroyFileUploadHandle({})) + lumetra.__destroyFileDownloadHandle(1)"),
              "undefinedundefined");
}

// What the server received is what was chosen, byte for byte: the files
// left after one was taken out of an item and a whole item was removed,
// then the command text as its own part; a command text alone is sent as
// the only part.
TEST_F(TransferHandles, SubmitSendsTheChosenFilesAndTheCommandText)
{
    UploadPeer peer;
    std::string why;
    if (!peer.Start(why))
        GTEST_SKIP() << why;
    StartLoads();
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    const std::string binary("\0\x01\r\n--\xFF\r\n\r\n", 10);
    std::ofstream(folder + "/a.bin", std::ios::binary) << binary;
    std::ofstream(folder + "/b.txt", std::ios::binary) << "bee";
    std::ofstream(folder + "/c.txt", std::ios::binary) << "sea\n";
    auto u16 = [](const std::string& text) { return std::u16string(text.begin(), text.end()); };
    Js("var sent = []; function done() { sent.push(Array.prototype.map.call(arguments, String).join('|')); }"
       "var up = lumetra.__createFileUploadHandle('up', 0, done, {});"
       "['a', 'b', 'c'].forEach(function (n) { lumetra.__appendFileUploadItem(0, n, 0, 0, up); });");
    plat::headless::AnswerFileDialog({u16(folder + "/a.bin"), u16(folder + "/b.txt")});
    plat::headless::AnswerFileDialog({u16(folder + "/c.txt")});
    plat::headless::AnswerFileDialog({u16(folder + "/b.txt")});
    EXPECT_EQ(Js("[lumetra.__findclickFileUploadHandle(0, 'a', up, true),"
                 " lumetra.__findclickFileUploadHandle(0, 'b', up, false),"
                 " lumetra.__findclickFileUploadHandle(0, 'c', up, false)].join('|')"),
              folder + "/a.bin," + folder + "/b.txt|" + folder + "/c.txt|" + folder + "/b.txt");
    // Four arguments: the second file of a goes (an index past the end
    // takes nothing); three: the whole of c.
    Js("lumetra.__removeFileUploadItem(0, 'a', up, 1); lumetra.__removeFileUploadItem(0, 'a', up, 7);"
       "lumetra.__removeFileUploadItem(0, 'c', up);");
    EXPECT_EQ(Js("typeof lumetra.__submitFileUploadHandle(0, '" + peer.Url("/upload") + "', up, 'cmd;t\\u00e9xt')"),
              "number");
    ASSERT_TRUE(PumpUntil("sent.length == 1")) << Js("sent.join()");
    EXPECT_EQ(Js("sent[0].split('|').slice(0, 2).join('|')"), "0|stored 3");
    Js("var only = lumetra.__createFileUploadHandle('only', 0, done, {});");
    EXPECT_EQ(Js("typeof lumetra.__submitFileUploadHandle(0, '" + peer.Url("/upload") + "', only, 'alone')"),
              "number");
    ASSERT_TRUE(PumpUntil("sent.length == 2")) << Js("sent.join()");

    const std::vector<UploadedPart> parts = peer.Parts();
    ASSERT_EQ(parts.size(), 4u);
    const struct {
        int request;
        std::string name, filename, bytes;
    } expected[] = {
        {1, "upfile0", folder + "/a.bin", binary},
        {1, "upfile1", folder + "/c.txt", "sea\n"},
        {1, "ds_command", "", "cmd;t\xC3\xA9xt"},
        {2, "ds_command", "", "alone"},
    };
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parts[i].request, expected[i].request);
        EXPECT_EQ(parts[i].name, expected[i].name);
        EXPECT_EQ(parts[i].filename, expected[i].filename);
        EXPECT_EQ(parts[i].bytes, expected[i].bytes);
    }
    EXPECT_EQ(parts[2].type, "t");
}

}  // namespace
}  // namespace lumrt::testapi
