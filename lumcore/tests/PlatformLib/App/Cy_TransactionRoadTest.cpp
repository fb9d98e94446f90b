// Transactions end to end against an HTTP server on 127.0.0.1: a form's
// script calls transaction, the load and communication managers carry it,
// and on the asynchronous road the loading thread hands each chunk to the
// platform window while the test's thread runs the message loop until the
// script's callback has run. One table over the envelope (XML, binary,
// SSV), the road and the server's kind of answer; then the ways a
// transaction ends without an answer: refused before it is sent, refused
// as a duplicate, ended by shut-down; and a global without a window, whose
// transactions answer before the call returns.
#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Resource/Cy_XMLDocResourceItem.h"
#include "lumcore/PlatformLib/Style/Cy_Image.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace cy_transaction_road;

namespace {

using Road = TransactionRoad;
using Parameters = std::vector<std::pair<std::string, Cy_Variant>>;

}  // namespace

// The form's transaction("t1","Svc::list","in=dsIn:U","dsOut=out","a=1",
// "cb",async,N) for every envelope N, on both roads, against each kind of
// answer: what the server received, what cb was told, what dsOut and the
// edit bound to it show, and whether dsIn took its sent change as its own.
TEST_F(Road, EveryEnvelopeAgainstEveryKindOfAnswer)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const Parameters ok{{"ErrorCode", Cy_Variant(int32_t(0))}, {"ErrorMsg", Cy_Variant(Cy_XString("ok"))}};
    const std::string xml = AnswerBody(Format::Xml, {"alpha", "beta"}, ok);
    const std::vector<std::string> answered{"alpha", "beta"};
    const std::vector<std::string> untouched{"stale"};
    const std::string failed = "t1|-1|FAILED;";
    const struct Row {
        const char* what;
        std::string answer;
        std::string calls;
        std::vector<std::string> out;
        int inputRowType;  // dsIn's row afterwards: applied (normal) or still updated
    } rows[] = {
        {"xml", OkAnswer(xml), "t1|0|ok;", answered, CY_ROWTYPE_NORMAL},
        {"ssv", OkAnswer(AnswerBody(Format::Ssv, answered, ok)), "t1|0|ok;", answered, CY_ROWTYPE_NORMAL},
        {"binary", OkAnswer(AnswerBody(Format::Bin, answered, ok)), "t1|0|ok;", answered, CY_ROWTYPE_NORMAL},
        {"gzip", GzipAnswer(xml), "t1|0|ok;", answered, CY_ROWTYPE_NORMAL},
        {"chunked byte by byte", ChunkedAnswer(xml), "t1|0|ok;", answered, CY_ROWTYPE_NORMAL},
        {"slow", SlowAnswer(AnswerBody(Format::Ssv, answered, ok)), "t1|0|ok;", answered, CY_ROWTYPE_NORMAL},
        {"no ErrorCode", OkAnswer(AnswerBody(Format::Xml, {"alpha"}, {})), "t1|0|SUCCESS;", {"alpha"},
         CY_ROWTYPE_NORMAL},
        {"server's negative code",
         OkAnswer(AnswerBody(Format::Bin, {"alpha"},
                             {{"ErrorCode", Cy_Variant(int32_t(-7))},
                              {"ErrorMsg", Cy_Variant(Cy_XString("refused by server"))}})),
         "t1|-7|refused by server;", {"alpha"}, CY_ROWTYPE_UPDATE},
        {"500", StatusAnswer("500 Internal Server Error"), failed, untouched, CY_ROWTYPE_UPDATE},
        {"404", StatusAnswer("404 Not Found"), failed, untouched, CY_ROWTYPE_UPDATE},
        {"garbage", OkAnswer("this is no answer"), "t1|-1|invalid lumetra platform communication format;",
         untouched, CY_ROWTYPE_UPDATE},
        {"dropped", DroppedAnswer(xml.substr(0, xml.size() / 2)), failed, untouched, CY_ROWTYPE_UPDATE},
        // An empty 200 is no acknowledgement: the sent change stays unsaved.
        {"empty", OkAnswer(""), failed, untouched, CY_ROWTYPE_UPDATE},
        // Not modified, with no copy to serve: no answer at all, on either
        // road. Before, the asynchronous road never called back.
        {"304 without a copy", ScriptedHttpPeer::Answer("HTTP/1.1 304 Not Modified\r\n\r\n"),
         "t1|-1|invalid lumetra platform communication format;", untouched, CY_ROWTYPE_UPDATE},
    };
    const std::string bodies[] = {kXmlBody, kBinBody, kSsvBody};

    int request = 0;
    for (const Row& row : rows) {
        ASSERT_TRUE(peer.PutAnswer("/svc?f=list", row.answer));
        for (const bool async : {true, false}) {
            for (int32_t n = 0; n < 3; ++n) {
                SCOPED_TRACE(std::string(row.what) + (async ? " async" : " sync") + " N=" + std::to_string(n));
                ResetDatasets();
                EXPECT_EQ(async ? Run(n) : Send("t1", "Svc::list", false, n), 0);
                // The synchronous road has called back before it returns.
                EXPECT_EQ(async ? Calls().empty() : Calls() == row.calls, true);
                EXPECT_TRUE(RunUntil([&] { return !Calls().empty(); }));
                EXPECT_EQ(Calls(), row.calls);
                EXPECT_EQ(OutNames(), row.out);
                EXPECT_EQ(EditValue(), row.out.front());
                EXPECT_EQ(Dataset("dsIn")->GetRowType(0), row.inputRowType);

                const std::string seen = peer.Request(request++);
                EXPECT_EQ(FirstLine(seen), "POST /svc?f=list HTTP/1.1");
                EXPECT_EQ(HeadField(seen, "Content-Type"), kContentTypes[n]);
                EXPECT_EQ(ScriptedHttpPeer::Body(seen), bodies[n]);
            }
        }
    }
    EXPECT_EQ(peer.RequestCount(), request);
}

// The answer's dataset "OUT" names the output item "dsOut=out" ignoring
// case, on the chunk road and on the synchronous one alike.
TEST_F(Road, AnswerDatasetNamesItsClientIgnoringCaseOnBothRoads)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const Parameters ok{{"ErrorCode", Cy_Variant(int32_t(0))}};
    for (const Format format : {Format::Xml, Format::Ssv, Format::Bin}) {
        ASSERT_TRUE(peer.PutAnswer("/svc?f=list", OkAnswer(AnswerBody(format, {"alpha"}, ok, "OUT"))));
        for (const bool async : {true, false}) {
            SCOPED_TRACE(std::to_string(int(format)) + (async ? " async" : " sync"));
            ResetDatasets();
            EXPECT_EQ(Send("t1", "Svc::list", async, 0), 0);
            EXPECT_TRUE(RunUntil([&] { return !Calls().empty(); }));
            EXPECT_EQ(Calls(), "t1|0|SUCCESS;");
            EXPECT_EQ(OutNames(), std::vector<std::string>{"alpha"});
        }
    }
}

// A transaction that is never sent still ends: the callback hears -1 at
// once, on either road, and the server hears nothing.
TEST_F(Road, RefusedTransactionCallsBackAtOnce)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const struct {
        const char* what;
        std::string url;
    } rows[] = {
        {"foreign host nobody allowed", "http://10.1.2.3/svc?f=list"},
        {"service address that cannot be made whole", "Svc::"},
    };
    for (const auto& row : rows) {
        for (const bool async : {true, false}) {
            SCOPED_TRACE(std::string(row.what) + (async ? " async" : " sync"));
            ResetDatasets();
            EXPECT_EQ(Send("t1", row.url, async, 0), 0);
            EXPECT_EQ(Calls(), "t1|-1|FAILED;");
            EXPECT_EQ(Dataset("dsIn")->GetRowType(0), CY_ROWTYPE_UPDATE);
            EXPECT_EQ(OutNames(), std::vector<std::string>{"stale"});
        }
    }
    EXPECT_EQ(peer.RequestCount(), 0);
}

// While t1 still waits in the load queue behind three slow loads, a second
// t1 is refused at once with the catalogue's code and text; the first goes
// on and ends normally.
TEST_F(Road, SecondAsyncTransactionWithAQueuedIdCallsBackAtOnce)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string body = AnswerBody(Format::Xml, {"alpha"}, {{"ErrorCode", Cy_Variant(int32_t(0))}});
    ASSERT_TRUE(peer.PutAnswer("/svc?f=slow", SlowAnswer(body, 0.5)));
    ASSERT_TRUE(peer.PutAnswer("/svc?f=list", OkAnswer(body)));
    ResetDatasets();
    for (const char* id : {"s1", "s2", "s3"})
        ASSERT_EQ(Send(id, "Svc::slow", true, 0), 0);
    ASSERT_EQ(Send("t1", "Svc::list", true, 0), 0);
    ASSERT_EQ(Send("t1", "Svc::list", true, 0), 0);

    constexpr uint32_t kDuplicate = 0x8001005Au;
    const Cy_XString message = global->GetErrorMsg(kDuplicate, nullptr, __FILE__, __LINE__, {});
    ASSERT_FALSE(message.IsEmpty());
    const std::string refused = "t1|" + std::to_string(int32_t(kDuplicate)) + "|" + Text(message) + ";";
    EXPECT_EQ(Calls(), refused);
    // The refusal skipped the input-change step.
    EXPECT_EQ(Dataset("dsIn")->GetRowType(0), CY_ROWTYPE_UPDATE);

    EXPECT_TRUE(RunUntil([&] {
        const std::string calls = Calls();
        return std::count(calls.begin(), calls.end(), ';') == 5;
    }));
    const std::string calls = Calls();
    EXPECT_EQ(calls.find(refused), 0u);
    EXPECT_NE(calls.find("t1|0|SUCCESS;"), std::string::npos);
    EXPECT_EQ(peer.RequestCount(), 4);
}

namespace {

// A global without Init, hence without a platform window, whose
// application-level callbacks are noted.
class WindowlessGlobal : public Cy_PlatformGlobal {
public:
    using Cy_Object::CallMethod;
    int32_t CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result) override
    {
        std::string call = Text(name);
        for (int i = 0; i < argc; ++i)
            call += "|" + Text(args[i].ToString());
        calls.push_back(call);
        result.SetNULL();
        return 0;
    }
    std::vector<std::string> calls;
};

}  // namespace

// Shuts the global down while the answer is still coming: with the
// loading thread waiting for bytes (the loop ran until the first chunk was
// handled) or blocked in its send of the first chunk (the loop did not
// run). That thread is not left waiting on the gone window, the script is
// never called, and the request lets go of the form.
class ShutDown : public TransactionRoad {
protected:
    void ShutDownWhileLoading(bool loopRan)
    {
        const std::string body = AnswerBody(Format::Xml, {"alpha"}, {{"ErrorCode", Cy_Variant(int32_t(0))}});
        ASSERT_TRUE(peer.PutAnswer("/svc?f=list", SlowAnswer(body, 0.4)));
        ResetDatasets();
        const int32_t formCount = form->GetRefCount();
        ASSERT_EQ(Run(0), 0);
        // The peer's pauses place the shut-down between the head and the
        // body; the client shows no state of its own for "head read", so
        // this one wait is timed against the peer's script.
        if (loopRan) {
            ASSERT_TRUE(RunUntil([&] { return peer.RequestCount() == 1; }));
            (void)RunUntil([] { return false; }, 600);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(600));
        }

        const auto start = std::chrono::steady_clock::now();
        global->OnDestroy();
        EXPECT_TRUE(RunUntil([&] { return form->GetRefCount() == formCount; }));
        CyGetApp()->CloseManagers(-1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
        RunPending();

        EXPECT_EQ(Calls(), "");
        EXPECT_EQ(OutNames(), std::vector<std::string>{"stale"});
        EXPECT_EQ(form->GetRefCount(), formCount);
    }
};

TEST_F(ShutDown, WhileTheLoadingThreadWaitsForBytes)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ShutDownWhileLoading(true);
}

TEST_F(ShutDown, WhileTheLoadingThreadWaitsInItsSend)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ShutDownWhileLoading(false);
}

// Without a platform window an asynchronous transaction takes the
// synchronous road: the callback has run when the call returns, once, and
// the transaction lets go of the global.
TEST_F(Road, AsyncTransactionWithoutAWindowCallsBackBeforeItReturns)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutAnswer("/svc?f=list",
                               OkAnswer(AnswerBody(Format::Xml, {"alpha"}, {{"ErrorCode", Cy_Variant(int32_t(0))}}))));
    Cy_ObjectPtrT<WindowlessGlobal> windowless(new WindowlessGlobal());
    windowless->SetADLUrl(Cy_XString(peer.Url("/app/start.jadl").c_str()));
    ASSERT_EQ(windowless->GetPlatformWnd(), nullptr);
    const int32_t count = windowless->GetRefCount();
    EXPECT_EQ(windowless->Transaction(nullptr, Cy_XString("t1"), Cy_XString(peer.Url("/svc?f=list").c_str()),
                                      Cy_XString(), Cy_XString("dsOut=out"), Cy_XString("a=1"), Cy_XString("cb"), 1,
                                      0, 0),
              0);
    EXPECT_EQ(peer.RequestCount(), 1);
    EXPECT_EQ(windowless->calls, std::vector<std::string>{"cb|t1|0|SUCCESS"});
    // The loading thread lets go of its share once its own end has run.
    EXPECT_TRUE(RunUntil([&] { return windowless->GetRefCount() == count; }));
    RunPending();
    EXPECT_EQ(windowless->calls.size(), 1u);
    windowless->Close();
}

namespace {

// A dataset that notes how each of its loads ended.
class EndNotingDataset : public Cy_NormalDataset {
public:
    void EndLoad(int32_t reason, int32_t errorCode, const Cy_XString& errorMsg) override
    {
        Cy_NormalDataset::EndLoad(reason, errorCode, errorMsg);
        ends.push_back(errorCode);
    }
    std::vector<int32_t> ends;
};

}  // namespace

// An asynchronous dataset load of a global without a platform window ends
// before the call returns: its dataset holds the answer's rows and has
// ended its load, or the call answers -1, which the dataset reports as a
// failed load. Before, the request went out and nothing ever came back.
TEST_F(Road, AsyncDatasetLoadWithoutAWindowEndsOnTheCallersThread)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const struct {
        const char* what;
        std::string answer;
        std::vector<std::string> rows;
        bool failed;
    } cases[] = {
        {"answered", OkAnswer(AnswerBody(Format::Xml, {"alpha", "beta"}, {{"ErrorCode", Cy_Variant(int32_t(0))}},
                                         "output")),
         {"alpha", "beta"}, false},
        {"404", StatusAnswer("404 Not Found"), {}, true},
    };
    Cy_ObjectPtrT<WindowlessGlobal> windowless(new WindowlessGlobal());
    windowless->SetADLUrl(Cy_XString(peer.Url("/app/start.jadl").c_str()));
    ASSERT_EQ(windowless->GetPlatformWnd(), nullptr);
    int request = 0;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(peer.PutAnswer("/data", row.answer));
        Cy_ObjectPtrT<EndNotingDataset> target(new EndNotingDataset());
        const int32_t result = windowless->LoadDatasetUrl(
            nullptr, target.Get(), Cy_XString(peer.Url("/data").c_str()), Cy_XString(), Cy_XString(), nullptr, 1, 0);
        EXPECT_EQ(peer.RequestCount(), ++request);
        if (row.failed) {
            EXPECT_EQ(result, -1);
        } else {
            EXPECT_GE(result, 0);
            EXPECT_EQ(target->ends, std::vector<int32_t>{0});
        }
        std::vector<std::string> names;
        for (int i = 0; i < target->GetRowCount(); ++i) {
            Cy_Variant cell;
            (void)target->GetColumn(i, 0, cell, -1);
            names.push_back(Text(cell.ToString()));
        }
        EXPECT_EQ(names, row.rows);
        // Nothing more comes later: the load is over.
        const size_t ends = target->ends.size();
        RunPending();
        EXPECT_LE(ends, 1u);
        EXPECT_EQ(target->ends.size(), ends);
    }
    windowless->Close();
}

// Every kind of load asks the one trust decision before it sends anything:
// a second server on another port of this machine is not the application's
// own and nobody allowed it, so it hears nothing and each load fails as a
// refused request of its kind does; the application's own server hears
// each of them. The roads: dataset URLs, multipart uploads and downloads,
// forms, scripts, includes, images, the theme package and go.
TEST_F(Road, EveryKindOfLoadReachesOnlyTheApplicationsOwnHost)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ScriptedHttpPeer foreign;
    std::string why;
    ASSERT_TRUE(foreign.StartServing(why)) << why;
    Cy_ObjectPtrT<Cy_XMLDocResourceItem> item(new Cy_XMLDocResourceItem());
    Cy_ObjectPtrT<Cy_FrameBase> frame(new Cy_FrameBase());
    frame->SetPlatformGlobal(global.Get());
    // ownHeard: the load reaches the own server from this fixture too (the
    // upload needs an upload item, go a form filed as a base form).
    const struct {
        const char* what;
        std::function<int32_t(const std::string& root)> load;
        bool ownHeard = true;
    } kinds[] = {
        {"dataset url",
         [&](const std::string& root) {
             return global->LoadDatasetUrl(form.Get(), Dataset("dsOut"), Cy_XString((root + "/data").c_str()),
                                           Cy_XString(), Cy_XString(), nullptr, 0, 0);
         }},
        {"multipart upload",
         [&](const std::string& root) {
             return global->SendMultiPartData(Cy_XString(), Cy_XString((root + "/up").c_str()), Cy_XString("bytes"),
                                              item.Get(), form.Get(), -1, -1, -1, 0, 0);
         },
         false},
        {"multipart download",
         [&](const std::string& root) {
             return global->ReceiveMultiPartData(Cy_XString(), Cy_XString((root + "/down").c_str()),
                                                 Cy_XString("file=a"), item.Get(), form.Get(), -1, -1, -1, 0);
         }},
        {"form", [&](const std::string& root) { return frame->LoadMainForm(Cy_XString((root + "/f.jfdl").c_str())); }},
        {"script",
         [&](const std::string& root) {
             Cy_ScriptModuleContextPtr context;
             return global->LoadScriptModule(Cy_XString(), Cy_XString((root + "/s.js").c_str()), form.Get(), context,
                                             0);
         }},
        {"include",
         [&](const std::string& root) {
             const Cy_Variant url{Cy_XString((root + "/inc.js").c_str())};
             Cy_Variant result;
             return global->CallMethod(Cy_XString("includeScript"), &url, 1, result) == 0 ? 0 : -1;
         }},
        {"theme package",
         [&](const std::string& root) {
             global->GetApplication()->SetThemeId(Cy_XString((root + "/t.jtheme").c_str()));
             Cy_XString text;
             const int32_t answer = global->RequestThemeStyle(text);
             global->GetApplication()->SetThemeId(Cy_XString("default.jtheme"));
             return answer < 0 ? -1 : answer;
         }},
        {"image",
         [&](const std::string& root) {
             Cy_ImagePtr image(new Cy_Image());
             return global->GetImage(Cy_XString((root + "/i.png").c_str()), Cy_XString(), nullptr, image.Get(), 0, 0);
         }},
        {"go",
         [&](const std::string& root) {
             const Cy_Variant url{Cy_XString((root + "/next.jfdl").c_str())};
             Cy_Variant result;
             (void)form->CallMethod(Cy_XString("go"), &url, 1, result);
             RunPending();  // the navigation is posted to the platform window
             return -1;
         },
         false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        const int own = peer.RequestCount();
        EXPECT_EQ(kind.load(foreign.Url("")), -1);
        EXPECT_EQ(foreign.RequestCount(), 0);
        if (!kind.ownHeard)
            continue;
        (void)kind.load(peer.Url(""));
        EXPECT_TRUE(RunUntil([&] { return peer.RequestCount() > own; }, 3000));
    }
    foreign.Stop();
}
