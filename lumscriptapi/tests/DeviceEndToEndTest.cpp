// A script's round through the device natives, headless and on GTK: a
// database in the documents folder, 1000 rows inserted in parameter sets
// asynchronously, queried back, the result text written to a virtual file
// and the folder listed; the file's bytes are the query text, and python3
// reads the database and parses the text. The file then goes to a
// multipart-reading server, whose stored part holds the same bytes, and
// comes back through a download saved where the save question was
// answered. The dialogs take scripted answers on either back end.
#include "AppFixture.h"
#include "UploadPeer.h"

#include "platform/dialog/FileDialog.h"
#include "platform/window/HeadlessScript.h"

#include <fstream>

namespace lumrt::testapi {
namespace {

using DeviceEndToEnd = AppTest;

TEST_F(DeviceEndToEnd, DatabaseFileListUploadAndDownloadBack)
{
    // The process id in the folder name keeps two runs at the same time from sharing a database or
    // listing each other's files.
    const std::string dir = "%MYDOCUMENT%/lumapp-" + std::to_string(getpid());
    // Each callback logs its tag and its first two arguments, so an open reported as 5 with an
    // empty second argument reads "db:5:". The statement's callback logs the code alone and keeps
    // the data that comes with code 7, which is the query text the rest of the test compares
    // against.
    Js("var dir = '" + dir + "'; var log = []; var queryText = '';"
       "function cb(tag) { return function () { log.push(tag + ':' + Array.prototype.slice.call(arguments, 0, 2).join(':')); }; }"
       "var db = lumetra.__createLiteDBConnectionObject({}, cb('db'), cb('dberr'));"
       "var st = lumetra.__createLiteDBStatementObject({}, function (r, d) { log.push('st:' + r); if (r == 7) queryText = d; },"
       " cb('sterr'));"
       "lumetra.__setLiteDBStatementHandlelDbConnection(st, db);"
       "lumetra.__openLiteDBConnectionHandle(db, dir + '/data/e2e.db', 1);"
       "lumetra.__setLiteDBStatementHandleQuery(st, 'CREATE TABLE t (id INTEGER, name TEXT)');"
       "lumetra.__executeUpdateLiteDBStatementHandle(st);");
    ASSERT_TRUE(PumpUntil("log.length == 2")) << Js("log.join('|')");
    // Each pass adds one parameter set and binds both names through the index it got back, so a
    // single execute inserts 1000 rows with ids 0 to 999. The quotes in the names are there to see
    // how the query text escapes them.
    Js("lumetra.__setLiteDBStatementHandleQuery(st, 'INSERT INTO t VALUES (:id, :name)');"
       "for (var i = 0; i < 1000; ++i) { var s = lumetra.__addParamsLiteDBStatementHandle(st);"
       " lumetra.__setLiteDBStatementHandleParameter(st, 'id', 'int', i, s);"
       " lumetra.__setLiteDBStatementHandleParameter(st, 'name', 'string', 'row \"' + i + '\"', s); }"
       "lumetra.__executeUpdateLiteDBStatementHandle(st);");
    // The script may change the statement as soon as the native returned:
    // the queued update took its own snapshot.
    Js("lumetra.__initParamsLiteDBStatementHandle(st);"
       "lumetra.__setLiteDBStatementHandleQuery(st, 'SELECT id, name FROM t ORDER BY id');"
       "lumetra.__executeQueryLiteDBStatementHandle(st);");
    // Two more entries are expected, not 1001: the whole insert reports once and the query once.
    // Both were started without a wait between them, so the order checked next also shows that the
    // query ran after the insert.
    ASSERT_TRUE(PumpUntil("log.length == 4")) << Js("log.join('|')");
    EXPECT_EQ(Js("log.join('|')"), "db:5:|st:8|st:8|st:7");
    // The query text carries the quotes as entities, which JSON.parse leaves alone. Index 999 is
    // the last row because the query orders by id.
    EXPECT_EQ(Js("var q = JSON.parse(queryText); q.rows.length + ':' + q.rows[999].name"), "1000:row &quot;999&quot;");

    // Arguments are joined with U+0001 because the listing is JSON, in which ':' and ',' occur.
    // The four operations are issued back to back and each reports once, hence the wait for four
    // entries.
    Js("var flog = []; function fcb(tag) { return function () { flog.push(tag + ':' + Array.prototype.join.call(arguments, '\\u0001')); }; }"
       "var vf = lumetra.__createVirtualFileObject({}, fcb('ok'), fcb('err'));"
       "lumetra.__openVirtualFileHandle(vf, dir + '/data/out.json', 6);"
       "lumetra.__writeVirtualFileHandle(vf, queryText);"
       "lumetra.__closeVirtualFileHandle(vf);"
       "lumetra.__getFileListVirtualFileHandle(vf, dir + '/data', '*', 2);");
    ASSERT_TRUE(PumpUntil("flog.length == 4")) << Js("flog.join('|')");
    EXPECT_EQ(Js("flog.slice(0, 3).map(function (e) { return e.split('\\u0001')[0]; }).join()"), "ok:1,ok:6,ok:2");
    // After the split, item 0 holds the tag and the first argument, so item 3 is the fourth
    // argument, the JSON listing. The -shm and -wal files exist because the connection is still
    // open; SQLite normally deletes them when the last connection closes, so the listing has to
    // come before the close below.
    EXPECT_EQ(Js("JSON.parse(flog[3].split('\\u0001')[3]).fileattrlist.map(function (e) { return e.filename; }).sort().join()"),
              "e2e.db,e2e.db-shm,e2e.db-wal,out.json");

    std::ifstream in(folder + "/data/out.json", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, Js("queryText"));
    std::string out;
    // A reader independent of the natives opens both files while the connection is still open. If
    // the pipe cannot be opened, out stays empty and the comparison below fails.
    if (FILE* pipe = popen(("python3 -c \"import sqlite3,json,sys; c=sqlite3.connect(sys.argv[1]);"
                            " print(c.execute('SELECT count(*), max(id) FROM t').fetchone(),"
                            " len(json.load(open(sys.argv[2]))['rows']))\" '" + folder + "/data/e2e.db' '" + folder +
                            "/data/out.json'").c_str(), "r")) {
        char block[256];
        // fread returns 0 at the end of the output. The block has no terminator, so it is appended
        // by the count read.
        for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;)
            out.append(block, n);
        pclose(pipe);
    }
    // The ids start at 0, so 1000 rows have 999 as their highest id; the last number is the length
    // of the rows array in the written text.
    EXPECT_EQ(out, "(1000, 999) 1000\n");
    Js("lumetra.__closeLiteDBConnectionHandle(db);");
    ASSERT_TRUE(PumpUntil("log.length == 5"));

    UploadPeer peer;
    std::string why;
    // Without the peer the transfer half is skipped with its reason; the database and file checks
    // above have already run by then.
    if (!peer.Start(why))
        GTEST_SKIP() << why;
    StartLoads();
    // The desktop's chooser steps aside for the scripted answers.
    struct ScriptedDialogs {
        // The member initializer runs before the constructor's body, so the current chooser is
        // saved before it is set to null. The destructor puts it back even when a failed ASSERT
        // leaves the test early.
        plat::NativeFileChooser* desktop = plat::GetNativeFileChooser();
        ScriptedDialogs() { plat::SetNativeFileChooser(nullptr); }
        ~ScriptedDialogs() { plat::SetNativeFileChooser(desktop); }
    } scripted;
    const std::string sent = folder + "/data/out.json";
    const std::string back = folder + "/data/back.json";
    // Upload and download share this callback, so moved[0] belongs to the upload and moved[1] to
    // the download.
    Js("var moved = []; function done() { moved.push(Array.prototype.map.call(arguments, String).join('|')); }"
       "var up = lumetra.__createFileUploadHandle('up', 0, done, {});"
       "lumetra.__appendFileUploadItem(0, 'file', 0, 0, up);");
    // The answer has to be in place before the native asks its question. The path is widened byte
    // by byte, which holds for ASCII paths.
    plat::headless::AnswerFileDialog({std::u16string(sent.begin(), sent.end())});
    EXPECT_EQ(Js("lumetra.__findclickFileUploadHandle(0, 'file', up, false)"), sent);
    EXPECT_EQ(Js("typeof lumetra.__submitFileUploadHandle(0, '" + peer.Url("/upload") + "', up)"), "number");
    ASSERT_TRUE(PumpUntil("moved.length == 1")) << Js("moved.join()");
    EXPECT_EQ(Js("moved[0].split('|').slice(0, 2).join('|')"), "0|stored 1");
    const std::vector<UploadedPart> parts = peer.Parts();
    // Fatal on a mismatch, because parts[0] is indexed next.
    ASSERT_EQ(parts.size(), 1u);
    // The part is named upfile0, not 'file' as in the append call, and its filename is the full
    // path that was chosen.
    EXPECT_EQ(parts[0].name, "upfile0");
    EXPECT_EQ(parts[0].filename, sent);
    EXPECT_EQ(parts[0].bytes, bytes);

    Js("var down = lumetra.__createFileDownloadHandle(done, {});");
    plat::headless::AnswerFileDialog({std::u16string(back.begin(), back.end())});
    EXPECT_EQ(Js("typeof lumetra.__downloadFileDownloadHandle('" + peer.Url("/files/out.json") + "', down, 'out.json')"),
              "number");
    ASSERT_TRUE(PumpUntil("moved.length == 2")) << Js("moved.join()");
    EXPECT_EQ(Js("moved[1].split('|')[0]"), "0");
    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().kind, plat::FileDialogKind::kSave);
    EXPECT_EQ(shown.back().title, u"FileSave");
    EXPECT_EQ(shown.back().name, u"out.json");
    using Filters = std::vector<std::pair<std::u16string, std::u16string>>;
    // The first filter follows the extension of the suggested name, out.json, and the catch-all
    // comes second.
    EXPECT_EQ(shown.back().filters, (Filters{{u"json(*.json)", u"*.json"}, {u"All(*.*)", u"*.*"}}));
    std::ifstream fetched(back, std::ios::binary);
    // These are the bytes read from out.json before the upload, which closes the circle from query
    // text to file, server and back.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fetched), {}), bytes);
    Js("lumetra.__destroyFileUploadHandle(up); lumetra.__destroyFileDownloadHandle(down);");
}

}  // namespace
}  // namespace lumrt::testapi
