// The HTTP object's transfers against the serving peer on 127.0.0.1, each
// asserted as the log of the events a script hears: downloads on both
// roads (one chunk, many chunks, refused with and without the server's
// text), uploads whose answer names an error code, an encoding or nothing,
// a cancel half-way, and the argument errors and refusals of the methods.
#include "lumwidgets/Net/Cy_HttpObject.h"

#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/value/Cy_VariantArray.h"
#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"
#include "lumwidgets/VirtualFile/Cy_VirtualFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace cy_transaction_road;

namespace {

// Notes what it hears: "status N", "load CODE MESSAGE", "success CODE".
class Heard : public Cy_Object {
public:
    int32_t OnStatus(const Cy_Object*, Cy_Object* info)
    {
        log.push_back("status " + std::to_string(static_cast<Cy_HttpObjStatusEventInfo*>(info)->status));
        return 0;
    }
    int32_t OnLoad(const Cy_Object*, Cy_Object* info)
    {
        auto* load = static_cast<Cy_HttpObjLoadEventInfo*>(info);
        log.push_back("load " + std::to_string(load->errorCode) + " " + Text(load->errorMessage));
        datasets = load->datasets;
        return 0;
    }
    int32_t OnSuccess(const Cy_Object*, Cy_Object* info)
    {
        log.push_back("success " + std::to_string(static_cast<Cy_HttpObjLoadEventInfo*>(info)->errorCode));
        return 0;
    }
    bool Ended() const { return !log.empty() && log.back().rfind("success", 0) == 0; }
    std::vector<std::string> log;
    Cy_ObjectPtr datasets;
};

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class HttpTransfer : public RoadPeer {
protected:
    void SetUp() override
    {
        RoadPeer::SetUp();
        if (HasFatalFailure() || !m_serving)
            return;
        docs = m_folder + "/docs";
        std::filesystem::create_directories(docs);
        ::setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
        const Cy_XString definition(peer.Url("/app/start.jadl").c_str());
        global->SetADLUrl(definition);
        ASSERT_EQ(global->Init(Cy_XString((m_folder + "/").c_str()), Cy_XString(), definition), 0);
        http = static_cast<Cy_HttpObject*>(Cy_HttpObject::GetClassObject()->CreateInstanceObject());
        ASSERT_TRUE(http);
        http->SetRunBaseObject(global.Get());
        for (const char* name : {"onstatus", "onload", "onsuccess"})
            ASSERT_NE(Event(name), nullptr);
        Event("onstatus")->AddHandler(heard.Get(), static_cast<CY_EVENT_HANDLER>(&Heard::OnStatus));
        Event("onload")->AddHandler(heard.Get(), static_cast<CY_EVENT_HANDLER>(&Heard::OnLoad));
        Event("onsuccess")->AddHandler(heard.Get(), static_cast<CY_EVENT_HANDLER>(&Heard::OnSuccess));
    }

    void TearDown() override
    {
        if (http)
            http->OnDestroy();
        http.Release();
        global->OnDestroy();
        ::unsetenv("XDG_DOCUMENTS_DIR");
        RoadPeer::TearDown();
    }

    Cy_EventObject* Event(const char* name)
    {
        Cy_Variant value;
        (void)http->GetProperty(Cy_XString(name), value);
        return static_cast<Cy_EventObject*>(value.Deref().ToObject());
    }

    Cy_ObjectPtrT<Cy_VirtualFile> File(const std::string& path)
    {
        Cy_ObjectPtrT<Cy_VirtualFile> file(
            static_cast<Cy_VirtualFile*>(Cy_VirtualFile::GetClassObject()->CreateInstanceObject()));
        file->SetFileName(Cy_XString(path.c_str()), false);
        return file;
    }

    static Cy_Variant Value(Cy_Object* object)
    {
        Cy_Variant value;
        value.SetObjectValue(object, 0);
        return value;
    }

    int32_t Call(const char* method, std::vector<Cy_Variant> args, Cy_Variant& result)
    {
        return http->CallMethod(Cy_XString(method), args.data(), int(args.size()), result);
    }

    // download(url, file, async): the method's answer and result as text.
    std::string Download(const std::string& path, Cy_VirtualFile* file, bool async)
    {
        Cy_Variant result;
        const int32_t answer =
            Call("download", {Cy_Variant(Cy_XString(peer.Url(path).c_str())), Value(file), Cy_Variant(async)}, result);
        return std::to_string(answer) + " " + Text(result.Deref().ToString());
    }

    std::string Upload(int32_t mode, Cy_Object* files, bool async)
    {
        Cy_Variant result;
        const int32_t answer = Call(
            "upload", {Cy_Variant(Cy_XString(peer.Url("/up").c_str())), Cy_Variant(mode), Value(files), Cy_Variant(async)},
            result);
        return std::to_string(answer) + " " + Text(result.Deref().ToString());
    }

    void WaitForEnd() { EXPECT_TRUE(RunUntil([&] { return heard->Ended(); })); }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_HttpObject> http;
    Cy_ObjectPtrT<Heard> heard = new Heard;
    std::string docs;
};

using Log = std::vector<std::string>;

TEST_F(HttpTransfer, ArgumentErrorsAndRefusals)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const Cy_Variant url(Cy_XString(peer.Url("/f").c_str()));
    Cy_ObjectPtrT<Cy_VirtualFile> file = File(docs + "/a.txt");
    Cy_Variant result;
    EXPECT_EQ(Call("download", {url, Value(file.Get())}, result), int32_t(0x8500012b));
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(Call("upload", {url, Cy_Variant(int32_t(2)), Value(file.Get())}, result), int32_t(0x8500012b));
    EXPECT_EQ(Call("cancelCommunication", {Cy_Variant(int32_t(1))}, result), int32_t(0x8500012b));
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_EQ(Call("cancelCommunication", {}, result), 0);
    // A text is no virtual file.
    EXPECT_EQ(Call("download", {url, Cy_Variant(Cy_XString("a.txt")), Cy_Variant(false)}, result), 0);
    EXPECT_EQ(Text(result.ToString()), "false");

    // Mode 2 takes virtual files only; no object at all is refused too.
    Cy_ObjectPtrT<Cy_VariantArrayObject> mixed(new Cy_VariantArrayObject);
    (void)mixed->Add(Value(file.Get()));
    (void)mixed->Add(Cy_Variant(Cy_XString("b.txt")));
    EXPECT_EQ(Upload(2, mixed.Get(), false), std::to_string(0x5000001) + " false");
    EXPECT_EQ(Upload(2, nullptr, false), std::to_string(0x5000001) + " false");

    // A target outside the documents folder, asked of no application, and
    // a file there to send: refused before anything goes out.
    Cy_ObjectPtrT<Cy_VirtualFile> outside = File(m_folder + "/outside.txt");
    EXPECT_EQ(Download("/f", outside.Get(), false), "0 false");
    EXPECT_EQ(Upload(0, outside.Get(), false), "0 false");
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/outside.txt"));
    EXPECT_EQ(peer.RequestCount(), 0);
    EXPECT_TRUE(heard->log.empty());
}

// Every download's log on both roads: the synchronous road has heard all
// before it returns, the asynchronous one nothing until its messages run.
TEST_F(HttpTransfer, DownloadsReportStatusesThenLoad)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string big(3 << 20, 'z');  // several of the connection's progress steps
    const struct Row {
        const char* what;
        std::string answer;
        Log log;
        std::string file;
    } rows[] = {
        {"one chunk", OkAnswer("PDF"), {"status 0", "status 100", "load 0 Success", "success 0"}, "PDF"},
        {"refused, no text", ScriptedHttpPeer::Answer(Http("403 Forbidden", "")), {"load -1 Fail", "success -1"},
         "old"},
        {"refused with text", ScriptedHttpPeer::Answer(Http("403 Forbidden", "denied")),
         {"load -1 denied", "success -1"}, "old"},
    };
    const std::string target = docs + "/report.pdf";
    for (const Row& row : rows) {
        for (const bool async : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (async ? " async" : " sync"));
            ASSERT_TRUE(peer.PutAnswer("/report.pdf", row.answer));
            std::ofstream(target, std::ios::binary) << "old";
            heard->log.clear();
            Cy_ObjectPtrT<Cy_VirtualFile> file = File(target);
            const bool refused = row.file == "old";
            EXPECT_EQ(Download("/report.pdf", file.Get(), async), !async && refused ? "0 false" : "0 true");
            if (async)
                EXPECT_TRUE(heard->log.empty());
            WaitForEnd();
            EXPECT_EQ(heard->log, row.log);
            EXPECT_EQ(ReadAll(target), row.file);
            Cy_Variant mode;
            (void)http->GetProperty(Cy_XString("async"), mode);
            EXPECT_EQ(Text(mode.ToString()), async ? "true" : "false");
        }
    }

    // Many chunks: a status a chunk, counted up from 0 whatever their
    // share of the whole, then 100.
    ASSERT_TRUE(peer.PutAnswer("/big", OkAnswer(big)));
    heard->log.clear();
    Cy_ObjectPtrT<Cy_VirtualFile> file = File(target);
    EXPECT_EQ(Download("/big", file.Get(), true), "0 true");
    WaitForEnd();
    ASSERT_GE(heard->log.size(), 5u);
    const size_t statuses = heard->log.size() - 3;
    for (size_t i = 0; i < statuses; ++i)
        EXPECT_EQ(heard->log[i], "status " + std::to_string(i));
    EXPECT_EQ(Log(heard->log.end() - 3, heard->log.end()), (Log{"status 100", "load 0 Success", "success 0"}));
    EXPECT_EQ(ReadAll(target), big);
}

// An upload's answer decides its code and message, on both roads alike:
// ErrorCode -7 without ErrorMsg is -7 "Success"; a Korean message in an
// euc-kr document reads as the same text; a refusal keeps the server's
// own code and message.
TEST_F(HttpTransfer, UploadAnswersDecideCodeAndMessage)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string sent = docs + "/a.txt";
    std::ofstream(sent, std::ios::binary) << "alpha";
    Cy_ObjectPtrT<Cy_VirtualFile> file = File(sent);
    const std::string minus7 = AnswerBody(Format::Xml, {"row"}, {{"ErrorCode", Cy_Variant(int32_t(-7))}});
    const std::string korean =
        "<?xml version=\"1.0\" encoding=\"euc-kr\"?><Root><Parameters>"
        "<Parameter id=\"ErrorCode\" type=\"INT\">3</Parameter>"
        "<Parameter id=\"ErrorMsg\" type=\"STRING\">\xc7\xd1\xb1\xdb</Parameter></Parameters></Root>";
    const std::string refusal = AnswerBody(Format::Xml, {}, {{"ErrorCode", Cy_Variant(int32_t(-20))},
                                                              {"ErrorMsg", Cy_Variant(Cy_XString("quota"))}});
    const struct Row {
        const char* what;
        std::string answer;
        std::string load;
    } rows[] = {
        {"-7 without message", OkAnswer(minus7), "load -7 Success"},
        {"euc-kr", OkAnswer(korean), "load 3 \xed\x95\x9c\xea\xb8\x80"},
        {"no parameters", OkAnswer("<answer/>"), "load 0 Success"},
        {"refused", ScriptedHttpPeer::Answer(Http("500 Internal Server Error", refusal)), "load -20 quota"},
        {"refused, no answer", ScriptedHttpPeer::Answer(Http("500 Internal Server Error", "")), "load -1 Fail"},
    };
    int request = 0;
    for (const Row& row : rows) {
        for (const bool async : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (async ? " async" : " sync"));
            ASSERT_TRUE(peer.PutAnswer("/up", row.answer));
            heard->log.clear();
            const bool refused = std::string(row.what).rfind("refused", 0) == 0;
            EXPECT_EQ(Upload(0, file.Get(), async), !async && refused ? "0 false" : "0 true");
            WaitForEnd();
            ASSERT_GE(heard->log.size(), 2u);
            EXPECT_EQ(heard->log[heard->log.size() - 2], row.load);
            const std::string body = ScriptedHttpPeer::Body(peer.Request(request++));
            EXPECT_NE(body.find("filename=\"a.txt\""), std::string::npos);
            EXPECT_NE(body.find("\r\n\r\nalpha\r\n"), std::string::npos);
        }
    }
    // The answer's datasets reach the load result.
    ASSERT_TRUE(peer.PutAnswer("/up", OkAnswer(minus7)));
    EXPECT_EQ(Upload(0, file.Get(), false), "0 true");
    EXPECT_NE(http->LoadResult().datasets, nullptr);
    EXPECT_EQ(Text(http->LoadResult().url), peer.Url("/up"));
}

// Mode 2 over a script array of value arrays lists a file held twice once.
TEST_F(HttpTransfer, UploadListsAFileHeldTwiceOnce)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string path = docs + "/twice.txt";
    std::ofstream(path, std::ios::binary) << "once";
    Cy_ObjectPtrT<Cy_VirtualFile> file = File(path);
    Cy_ObjectPtrT<Cy_JArrayObject> array(new Cy_JArrayObject);
    for (int32_t i = 0; i < 2; ++i) {
        Cy_ObjectPtrT<Cy_VariantArrayObject> inner(new Cy_VariantArrayObject);
        (void)inner->Add(Value(file.Get()));
        ASSERT_EQ(array->AddElement(i, Value(inner.Get())), 0);
    }
    ASSERT_TRUE(peer.PutAnswer("/up", OkAnswer("<answer/>")));
    EXPECT_EQ(Upload(2, array.Get(), false), "0 true");
    const std::string body = ScriptedHttpPeer::Body(peer.Request(0));
    EXPECT_NE(body.find("filename=\"twice.txt\""), std::string::npos);
    EXPECT_EQ(body.find("filename=\"twice.txt\""), body.rfind("filename=\"twice.txt\""));
}

// A download stopped half-way ends through onload -1; the old file stays.
TEST_F(HttpTransfer, CancelEndsThroughOnloadAndKeepsTheFile)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string block(8192, 'y');
    ASSERT_TRUE(peer.PutAnswer("/endless",
                               ScriptedHttpPeer::Endless("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n",
                                                         block, 400)));
    const std::string target = docs + "/big.bin";
    std::ofstream(target, std::ios::binary) << "old";
    Cy_ObjectPtrT<Cy_VirtualFile> file = File(target);
    EXPECT_EQ(Download("/endless", file.Get(), true), "0 true");
    ASSERT_TRUE(RunUntil([&] { return !heard->log.empty(); }));
    Cy_Variant result;
    EXPECT_EQ(Call("cancelCommunication", {}, result), 0);
    WaitForEnd();
    EXPECT_EQ(heard->log.front(), "status 0");
    EXPECT_EQ(heard->log[heard->log.size() - 2], "load -1 Fail");
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(docs), std::filesystem::directory_iterator()), 1);
}

}  // namespace

namespace {

// An object that goes while its download runs stops it: nothing is told
// any more, and the download's temporary file goes too.
TEST_F(HttpTransfer, AnObjectThatGoesStopsItsTransfers)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string block(8192, 'y');
    ASSERT_TRUE(peer.PutAnswer("/endless",
                               ScriptedHttpPeer::Endless("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n",
                                                         block, 400)));
    const std::string target = docs + "/gone.bin";
    Cy_ObjectPtrT<Cy_VirtualFile> file = File(target);
    EXPECT_EQ(Download("/endless", file.Get(), true), "0 true");
    ASSERT_TRUE(RunUntil([&] { return !heard->log.empty(); }));
    http->OnDestroy();
    http.Release();
    EXPECT_TRUE(RunUntil([&] {
        return std::filesystem::directory_iterator(docs) == std::filesystem::directory_iterator();
    }));
    // Only statuses were heard: the object's end was told to nobody.
    for (const std::string& heardEvent : heard->log)
        EXPECT_EQ(heardEvent.rfind("status", 0), 0u) << heardEvent;
    EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
