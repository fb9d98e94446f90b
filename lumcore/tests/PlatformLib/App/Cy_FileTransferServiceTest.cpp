// The application's file transfers against the serving peer on 127.0.0.1:
// downloads that land whole or leave the old file as it was (404, a cut
// connection, a body past the limit, a cancel half-way), the refusals made
// before anything is sent (a link at the target, a path the access check
// refuses, a URL the trust decision refuses), and uploads whose multipart
// body the server received. Asynchronous reports arrive through the
// platform window's queue, which the test's thread runs.
#include "lumcore/PlatformLib/AppServices/Cy_AppTransfers.h"

#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace cy_transaction_road;

namespace {

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The folder's entries: a temporary file left behind shows here.
std::set<std::string> Entries(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class Listener : public Cy_TransferListener {
public:
    void OnTransferProgress(int64_t bytes, int64_t total) override
    {
        progress.push_back(bytes);
        lastTotal = total;
    }
    void OnTransferEnd(const Cy_TransferEnd& end) override
    {
        ++ends;
        code = end.code;
        status = end.httpStatus;
        body = Bytes(end.body);
    }

    std::vector<int64_t> progress;
    int64_t lastTotal = 0;
    int ends = 0;
    int32_t code = 99;
    int32_t status = 0;
    std::string body;
};

class Check : public Cy_TransferPathCheck {
public:
    bool MayUse(const Cy_XString& path, bool write) override
    {
        asked.push_back(std::string(write ? "w:" : "r:") + Text(path));
        return refuse.empty() || Text(path).find(refuse) == std::string::npos;
    }
    std::vector<std::string> asked;
    std::string refuse;
};

class FileTransfers : public RoadPeer {
protected:
    void SetUp() override
    {
        RoadPeer::SetUp();
        if (HasFatalFailure() || !m_serving)
            return;
        const Cy_XString definition(peer.Url("/app/start.jadl").c_str());
        global->SetADLUrl(definition);
        ASSERT_EQ(global->Init(Cy_XString((m_folder + "/").c_str()), Cy_XString(), definition), 0);
        transfers = Cy_AppTransfersOf(global.Get());
        ASSERT_NE(transfers, nullptr);
        files = m_folder + "/files";
        std::filesystem::create_directory(files);
    }

    void TearDown() override
    {
        global->OnDestroy();
        RoadPeer::TearDown();
    }

    int32_t Download(const std::string& path, const std::string& target, Listener* listener, bool async,
                     int64_t maxBytes = 0)
    {
        Cy_TransferOptions options;
        options.async = async;
        options.maxBytes = maxBytes;
        options.owner = listener;
        return transfers->StartDownload(Cy_XString(peer.Url(path).c_str()), Cy_XString(target.c_str()), options,
                                        check, listener);
    }

    int32_t Upload(const std::vector<std::string>& paths, Listener* listener, bool async)
    {
        std::vector<Cy_XString> list;
        for (const std::string& path : paths)
            list.emplace_back(path.c_str());
        Cy_TransferOptions options;
        options.async = async;
        options.owner = listener;
        return transfers->StartUpload(Cy_XString(peer.Url("/up").c_str()), list, 65001, options, check, listener);
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_AppTransfers* transfers = nullptr;
    Check check;
    std::string files;
};

const std::string kOld = "the old report";

// Every way a download ends, on both roads: the target holds the whole
// answer or, after a failure, its old bytes; no temporary file is left.
TEST_F(FileTransfers, DownloadLandsWholeOrLeavesTheOldFile)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string big(300000, 'x');
    const struct Row {
        const char* what;
        std::string answer;
        int64_t limit;
        int32_t code;
        std::string file;  // the target's bytes afterwards
        std::string body;  // what the end carries
    } rows[] = {
        {"success", OkAnswer("PDF-bytes"), 0, CY_TRANSFER_DONE, "PDF-bytes", ""},
        {"large", SlowAnswer(big, 0.05), 0, CY_TRANSFER_DONE, big, ""},
        {"404", ScriptedHttpPeer::Answer(Http("404 Not Found", "denied")), 0, CY_TRANSFER_FAILED, kOld, "denied"},
        {"404 without body", ScriptedHttpPeer::Answer(Http("404 Not Found", "")), 0, CY_TRANSFER_FAILED, kOld, ""},
        {"cut", DroppedAnswer("half of it"), 0, CY_TRANSFER_FAILED, kOld, ""},
        {"past the limit", OkAnswer(big), 1000, CY_TRANSFER_TOO_LARGE, kOld, ""},
    };
    for (const Row& row : rows) {
        for (const bool async : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (async ? " async" : " sync"));
            ASSERT_TRUE(peer.PutAnswer("/report.pdf", row.answer));
            const std::string target = files + "/report.pdf";
            WriteAll(target, kOld);
            Cy_ObjectPtrT<Listener> listener(new Listener);
            const int32_t started = Download("/report.pdf", target, listener.Get(), async, row.limit);
            if (async) {
                EXPECT_EQ(started, CY_TRANSFER_STARTED);
                EXPECT_EQ(listener->ends, 0);
                EXPECT_TRUE(RunUntil([&] { return listener->ends > 0; }));
            } else {
                // The synchronous road has told the end before it returns.
                EXPECT_EQ(started, row.code);
                EXPECT_EQ(listener->ends, 1);
            }
            RunPending();
            EXPECT_EQ(listener->ends, 1);
            EXPECT_EQ(listener->code, row.code);
            EXPECT_EQ(listener->body, row.body);
            EXPECT_EQ(ReadAll(target), row.file);
            EXPECT_EQ(Entries(files), std::set<std::string>{"report.pdf"});
            if (row.code == CY_TRANSFER_DONE) {
                ASSERT_FALSE(listener->progress.empty());
                EXPECT_EQ(listener->progress.back(), int64_t(row.file.size()));
            }
        }
    }
    EXPECT_EQ(check.asked.front(), "w:" + files + "/report.pdf");
}

// A download stopped half-way by its owner ends as cancelled, with the old
// file kept and nothing left beside it.
TEST_F(FileTransfers, StopEndsARunningDownloadAndKeepsTheOldFile)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string block(8192, 'y');
    ASSERT_TRUE(peer.PutAnswer("/endless",
                               ScriptedHttpPeer::Endless("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n",
                                                         block, 400)));
    const std::string target = files + "/big.bin";
    WriteAll(target, kOld);
    Cy_ObjectPtrT<Listener> listener(new Listener);
    ASSERT_EQ(Download("/endless", target, listener.Get(), true), CY_TRANSFER_STARTED);
    ASSERT_TRUE(RunUntil([&] { return !listener->progress.empty(); }));
    transfers->StopTransfers(listener.Get());
    EXPECT_TRUE(RunUntil([&] { return listener->ends > 0; }));
    EXPECT_EQ(listener->code, CY_TRANSFER_CANCELLED);
    EXPECT_EQ(ReadAll(target), kOld);
    EXPECT_EQ(Entries(files), std::set<std::string>{"big.bin"});
}

// Refusals before anything is sent: nothing is told and the server sees
// no request.
TEST_F(FileTransfers, RefusalsSendNothing)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutAnswer("/f", OkAnswer("new bytes")));
    const std::string secret = files + "/secret.txt";
    WriteAll(secret, "keep me");
    const std::string link = files + "/link.txt";
    std::filesystem::create_symlink(secret, link);

    Cy_ObjectPtrT<Listener> listener(new Listener);
    // A link at the target is never written through, nor replaced.
    EXPECT_EQ(Download("/f", link, listener.Get(), false), CY_TRANSFER_PATH_REFUSED);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // The access check refuses the target or an uploaded file.
    check.refuse = "denied";
    EXPECT_EQ(Download("/f", files + "/denied.txt", listener.Get(), false), CY_TRANSFER_PATH_REFUSED);
    EXPECT_EQ(Upload({secret, files + "/denied.txt"}, listener.Get(), false), CY_TRANSFER_PATH_REFUSED);
    check.refuse.clear();
    // A ";" cannot be carried by the list the sender reads; a folder or a
    // missing file is no file to send.
    EXPECT_EQ(Upload({files + "/a;b.txt"}, listener.Get(), false), CY_TRANSFER_BAD_REQUEST);
    EXPECT_EQ(Upload({files}, listener.Get(), false), CY_TRANSFER_PATH_REFUSED);
    EXPECT_EQ(Upload({files + "/missing.txt"}, listener.Get(), false), CY_TRANSFER_PATH_REFUSED);
    EXPECT_EQ(Upload({}, listener.Get(), false), CY_TRANSFER_BAD_REQUEST);

    // Only the network: a local address would copy a file past the check;
    // another host is refused by the application's trust decision.
    Cy_TransferOptions options;
    options.async = false;
    EXPECT_EQ(transfers->StartDownload(Cy_XString(("file://" + secret).c_str()), Cy_XString((files + "/c").c_str()),
                                       options, check, listener.Get()),
              CY_TRANSFER_BAD_REQUEST);
    const std::string foreign = "http://127.0.0.2:" + std::to_string(peer.Port()) + "/f";
    EXPECT_EQ(transfers->StartDownload(Cy_XString(foreign.c_str()), Cy_XString((files + "/c").c_str()), options,
                                       check, listener.Get()),
              CY_TRANSFER_URL_REFUSED);

    EXPECT_EQ(listener->ends, 0);
    EXPECT_EQ(ReadAll(secret), "keep me");
    EXPECT_EQ(peer.RequestCount(), 0);
    EXPECT_EQ(Entries(files), (std::set<std::string>{"link.txt", "secret.txt"}));
}

// An upload sends each file once in one multipart body, reports its
// progress against the files' total and ends with the server's answer;
// a refused upload carries the server's own text.
TEST_F(FileTransfers, UploadSendsEachFileOnceAndEndsWithTheAnswer)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string a = files + "/a.txt";
    const std::string b = files + "/b.txt";
    WriteAll(a, "alpha");
    WriteAll(b, "bravo!");
    int request = 0;
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "sync");
        ASSERT_TRUE(peer.PutAnswer("/up", OkAnswer("<answer/>")));
        Cy_ObjectPtrT<Listener> listener(new Listener);
        const int32_t started = Upload({a, b, a}, listener.Get(), async);
        EXPECT_EQ(started, async ? CY_TRANSFER_STARTED : CY_TRANSFER_DONE);
        EXPECT_TRUE(RunUntil([&] { return listener->ends > 0; }));
        EXPECT_EQ(listener->code, CY_TRANSFER_DONE);
        EXPECT_EQ(listener->body, "<answer/>");
        ASSERT_FALSE(listener->progress.empty());
        EXPECT_EQ(listener->lastTotal, 11);
        EXPECT_EQ(listener->progress.back(), 11);

        const std::string seen = peer.Request(request++);
        EXPECT_EQ(FirstLine(seen), "POST /up HTTP/1.1");
        const std::string body = ScriptedHttpPeer::Body(seen);
        EXPECT_NE(body.find("filename=\"a.txt\""), std::string::npos);
        EXPECT_NE(body.find("\r\n\r\nalpha\r\n"), std::string::npos);
        EXPECT_NE(body.find("\r\n\r\nbravo!\r\n"), std::string::npos);
        EXPECT_EQ(body.find("filename=\"a.txt\""), body.rfind("filename=\"a.txt\""));

        ASSERT_TRUE(peer.PutAnswer("/up", ScriptedHttpPeer::Answer(Http("500 Internal Server Error", "no room"))));
        Cy_ObjectPtrT<Listener> refused(new Listener);
        (void)Upload({a}, refused.Get(), async);
        EXPECT_TRUE(RunUntil([&] { return refused->ends > 0; }));
        EXPECT_EQ(refused->code, CY_TRANSFER_FAILED);
        EXPECT_EQ(refused->status, 500);
        EXPECT_EQ(refused->body, "no room");
        ++request;
    }
}

// Asynchronous starts without a platform window are refused: nothing could
// tell their end.
TEST_F(FileTransfers, AsynchronousNeedsTheWindow)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    Cy_ObjectPtrT<Cy_PlatformGlobal> bare(new Cy_PlatformGlobal());
    Cy_AppTransfers* service = Cy_AppTransfersOf(bare.Get());
    ASSERT_NE(service, nullptr);
    Cy_TransferOptions options;
    Cy_ObjectPtrT<Listener> listener(new Listener);
    EXPECT_EQ(service->StartDownload(Cy_XString(peer.Url("/f").c_str()), Cy_XString((files + "/x").c_str()), options,
                                     check, listener.Get()),
              CY_TRANSFER_NO_WINDOW);
    bare->OnDestroy();
}

}  // namespace
