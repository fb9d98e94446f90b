// One form against the serving peer on 127.0.0.1, as a user meets it: a
// Dataset loaded from the server in XML, then SSV, then from a URL
// relative to the form's, then a large answer shown in steps; a file
// download saved where the save dialog says, twice; a file upload whose
// three items the open dialog fills, sent as one multipart request on
// both roads; and a TCP socket's echo round trip with the Python socket
// peer. The dialogs answer as scripted on the headless layer; the form's
// own script hears the dataset. The painting case shows the form's two
// transfer components and is compared with scenes/endtoend.png (on the
// GTK back end too, so it clicks nothing: there a click opens the
// desktop's chooser).
#include "lumwidgets/Dataset/Cy_NormalDatasetObject.h"
#include "lumwidgets/File/Cy_FileDownload.h"
#include "lumwidgets/File/Cy_FileUpload.h"

#include "tests/File/TransferScene.h"
#include "tests/Net/SocketPeer.h"
#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformWndHost.h"
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumwidgets/Button/Cy_Button.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Net/Cy_HttpObjLoadEventInfo.h"
#include "lumwidgets/Net/Cy_HttpObjStatusEventInfo.h"
#include "lumwidgets/Net/Cy_HttpObject.h"
#include "lumwidgets/Net/Cy_SocketConnectEventInfo.h"
#include "lumwidgets/Net/Cy_SocketReceiveEventInfo.h"
#include "lumwidgets/Net/Cy_TCPClientSocketObject.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using lum_transfer_test::ReadAll;
using lum_transfer_test::Wide;
using Log = std::vector<std::string>;
namespace road = cy_transaction_road;

std::string Text(const Cy_XString& text) { return text.GetString() ? text.GetString() : ""; }

// Everything the form's objects tell, each as one line in one log.
class Heard : public Cy_Object {
public:
    int32_t DatasetLoad(const Cy_Object* sender, Cy_Object* info)
    {
        auto* load = static_cast<Cy_DSLoadEventInfo*>(info);
        const auto* dataset = dynamic_cast<const Cy_NormalDataset*>(sender);
        log.push_back("ds " + std::to_string(load->reason) + " " + std::to_string(load->errorcode) + " " +
                      std::to_string(dataset ? dataset->GetRowCount() : -1));
        return 0;
    }
    int32_t Status(const Cy_Object*, Cy_Object* info)
    {
        log.push_back("status " + std::to_string(static_cast<Cy_HttpObjStatusEventInfo*>(info)->status));
        return 0;
    }
    int32_t HttpLoad(const Cy_Object*, Cy_Object* info)
    {
        auto* load = static_cast<Cy_HttpObjLoadEventInfo*>(info);
        log.push_back("load " + std::to_string(load->errorCode) + " " + Text(load->errorMessage));
        return 0;
    }
    int32_t Success(const Cy_Object*, Cy_Object*)
    {
        log.push_back("onsuccess");
        return 0;
    }
    int32_t Error(const Cy_Object*, Cy_Object* info)
    {
        log.push_back("onerror " + std::to_string(static_cast<Cy_ErrorEventInfo*>(info)->GetErrorCode()));
        return 0;
    }
    int32_t Socket(const Cy_Object*, Cy_Object* info)
    {
        if (auto* connect = dynamic_cast<Cy_SocketConnectEventInfo*>(info))
            log.push_back("connect " + std::to_string(connect->errnum));
        else if (dynamic_cast<Cy_SocketReceiveEventInfo*>(info))
            log.push_back("data");
        else
            log.push_back("socket other");
        return 0;
    }
    bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    bool EndsWith(const std::string& prefix) const { return !log.empty() && log.back().rfind(prefix, 0) == 0; }

    Log log;
};

// The user of the application, who lets a socket reach the address it
// asks about; the question noted.
class ConsentingUser : public Cy_PlatformWndHost {
public:
    int HasApplicationObject() override { return 1; }
    int CanAccessNonPrivate(int) override { return 1; }
    int CallUserConfirm(const Cy_XString& target, int) override
    {
        asked.push_back(Text(target));
        return 1;
    }
    std::vector<std::string> asked;
};

// The form: its dataset heard by its script too, the two transfer
// components, every URL the peer's.
class TransferEndToEnd : public lum_transfer_test::TransferScene {
protected:
    // The form goes first, then the application's window with the rest of
    // what starting it made.
    void TearDown() override
    {
        if (m_started) {
            if (form) {
                CyTestTearDownForm(*form);
                form->Destroy();
                form = nullptr;
            }
            m_global->OnDestroy();
        }
        TransferScene::TearDown();
    }

    void BuildForm()
    {
        // As the application starts: its platform window is where the
        // load threads report.
        const Cy_XString start(peer.Url("/app/start.jadl").c_str());
        ASSERT_EQ(m_global->Init(Cy_XString((folder + "/").c_str()), Cy_XString(), start), 0);
        m_started = true;
        const std::string layout =
            R"(<FileDownload id="down" left="10" top="10" width="240" height="26" text="Save report" color="#1a4e80")"
            R"( font="antialias 10 DejaVu Sans" background="#ffffff" border="1px solid #5a6470")"
            R"( downloadurl=")" + peer.Url("/files/report.bin") + R"("/>)" +
            R"(<FileUpload id="up" left="10" top="44" width="240" height="80" itemcount="3" itemheight="22")"
            R"( font="antialias 10 DejaVu Sans" background="#ffffff" border="1px solid #5a6470")"
            R"( editborder="1px solid #8c96a0" buttonborder="1px solid #8c96a0" buttonbackground="#fde68a")"
            R"( uploadurl=")" + peer.Url("/up") + R"("/>)";
        Build(260, 134, layout, R"(<Dataset id="ds" onload="onds"/>)", "",
              R"(var seen = ""; function onds(obj, e) { seen += e.reason + ";"; })");
        ASSERT_TRUE(form);
        // The form's own address is the server's, as a form it served.
        form->SetUrl(Cy_XString(peer.Url("/app/main.xfdl").c_str()));
        down = Get<Cy_FileDownload>("down");
        up = Get<Cy_FileUpload>("up");
        ASSERT_NE(down, nullptr);
        ASSERT_NE(up, nullptr);
        dataset = dynamic_cast<Cy_NormalDatasetObject*>(form->GetDatasetObject(Cy_XString("ds")));
        ASSERT_NE(dataset, nullptr);
    }

    void Hook(Cy_Object& object, const char* event, CY_EVENT_HANDLER handler)
    {
        Cy_EventObject* target = EventOf(object, event);
        ASSERT_NE(target, nullptr) << event;
        target->AddHandler(heard.Get(), handler);
    }

    std::string ScriptSaw() const
    {
        Cy_Variant seen;
        (void)form->GetVariable(Cy_XString("seen"), seen, 0);
        return Text(seen.Deref().ToString());
    }

    // A press and release at the middle of the component, as a user clicks.
    void Click(Cy_Component* target)
    {
        Cy_Rect shown;
        (void)target->GetCanvasRect(shown, CY_COORD_ROOTWINDOW);
        const Cy_Point at((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        Pump();
        plat::headless::MouseUp(at.x, at.y);
        Pump();
        plat::headless::AdvanceClock(1000);
    }

    // Loads the dataset from path asynchronously and runs the messages
    // until its final onload.
    void LoadDataset(const std::string& path)
    {
        ASSERT_EQ(dataset->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString(peer.Url(path).c_str()))), 0);
        heard->log.clear();
        Cy_Variant result;
        ASSERT_EQ(dataset->CallMethod(Cy_XString("load"), nullptr, 0, result), 0);
        EXPECT_TRUE(road::RunUntil([&] { return !heard->log.empty() && !heard->EndsWith("ds 1 "); }));
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int row = 0; row < dataset->GetRowCount(); ++row) {
            Cy_Variant cell;
            (void)dataset->GetColumn(row, 0, cell, -1);
            names.push_back(Text(cell.ToString()));
        }
        return names;
    }

    Cy_FileDownload* down = nullptr;
    Cy_FileUpload* up = nullptr;
    Cy_NormalDatasetObject* dataset = nullptr;
    Cy_ObjectPtrT<Heard> heard = new Heard;

private:
    bool m_started = false;
};

// XML, SSV, a relative URL, then 10,000 rows in steps: each answer
// replaces the rows, the script hears what the native listener hears, and
// the large one shows its first rows before the rest.
TEST_F(TransferEndToEnd, ADatasetLoadsFromTheServersUrlInEveryFormat)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    BuildForm();
    ASSERT_NE(dataset, nullptr);
    dataset->GetEventObject(CY_DSEVENT_ONLOAD, 1)->AddHandler(heard.Get(), CyEventHandler(&Heard::DatasetLoad));

    ASSERT_TRUE(peer.PutAnswer("/data.xml", road::OkAnswer(road::AnswerBody(road::Format::Xml, {"alpha", "beta"}, {}))));
    LoadDataset("/data.xml");
    EXPECT_EQ(heard->log, Log{"ds 0 0 2"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"alpha", "beta"}));

    ASSERT_TRUE(peer.PutAnswer("/data.ssv",
                               road::OkAnswer(road::AnswerBody(road::Format::Ssv, {"gamma", "delta", "eps"}, {}))));
    LoadDataset("/data.ssv");
    EXPECT_EQ(heard->log, Log{"ds 0 0 3"});
    EXPECT_EQ(Names(), (std::vector<std::string>{"gamma", "delta", "eps"}));
    EXPECT_EQ(ScriptSaw(), "0;0;");

    // A relative URL is the form's neighbour on the server.
    ASSERT_TRUE(peer.PutAnswer("/app/data/near.xml",
                               road::OkAnswer(road::AnswerBody(road::Format::Xml, {"near"}, {}))));
    heard->log.clear();
    ASSERT_EQ(dataset->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString("data/near.xml"))), 0);
    Cy_Variant started;
    ASSERT_EQ(dataset->CallMethod(Cy_XString("load"), nullptr, 0, started), 0);
    EXPECT_TRUE(road::RunUntil([&] { return !heard->log.empty(); }));
    EXPECT_EQ(heard->log, Log{"ds 0 0 1"});
    EXPECT_EQ(Names(), std::vector<std::string>{"near"});

    std::vector<std::string> many;
    for (int i = 0; i < 10000; ++i)
        many.push_back("row" + std::to_string(i));
    ASSERT_TRUE(peer.PutAnswer("/many.xml", road::OkAnswer(road::AnswerBody(road::Format::Xml, many, {}))));
    ASSERT_EQ(dataset->SetProperty(Cy_XString("firefirstcount"), Cy_Variant(int32_t(1000))), 0);
    LoadDataset("/many.xml");
    ASSERT_GE(heard->log.size(), 2u);
    EXPECT_EQ(heard->log.front(), "ds 1 0 1000");
    EXPECT_EQ(heard->log.back(), "ds 0 0 10000");
    for (size_t i = 1; i + 1 < heard->log.size(); ++i)
        EXPECT_EQ(heard->log[i].rfind("ds 1 0 ", 0), 0u) << heard->log[i];
    ASSERT_EQ(dataset->GetRowCount(), 10000);
    EXPECT_EQ(Names().back(), "row9999");
}

// A click on the download asks where to save; the server's bytes land
// there unchanged, the transfer's statuses and load heard in order.
TEST_F(TransferEndToEnd, ADownloadClickSavesTheServersBytes)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    std::string bytes;
    for (int i = 0; i < 4096; ++i)
        bytes += char(i * 7 % 256);
    ASSERT_TRUE(peer.PutAnswer("/files/report.bin", lum_transfer_test::Http("200 OK", bytes)));
    BuildForm();
    ASSERT_NE(down, nullptr);
    ASSERT_NE(down->GetTransfer(), nullptr);
    Hook(*down->GetTransfer(), "onstatus", static_cast<CY_EVENT_HANDLER>(&Heard::Status));
    Hook(*down->GetTransfer(), "onload", static_cast<CY_EVENT_HANDLER>(&Heard::HttpLoad));
    Hook(*down, "onsuccess", static_cast<CY_EVENT_HANDLER>(&Heard::Success));
    Hook(*down, "onerror", static_cast<CY_EVENT_HANDLER>(&Heard::Error));

    const std::string target = folder + "/saved/report.bin";
    std::filesystem::create_directories(folder + "/saved");
    plat::headless::AnswerFileDialog({Wide(target)});
    Click(down);
    EXPECT_TRUE(road::RunUntil([&] { return heard->Has("onsuccess") || heard->EndsWith("onerror"); }));

    const auto shown = plat::headless::FileDialogsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, plat::FileDialogKind::kSave);
    EXPECT_EQ(lum_transfer_test::Narrow(shown[0].name), "report.bin");
    EXPECT_EQ(ReadAll(target), bytes);
    EXPECT_EQ(heard->log, (Log{"status 0", "status 100", "load 0 Success", "onsuccess"}));
    ASSERT_EQ(peer.RequestCount(), 1);
    EXPECT_EQ(peer.Request(0).rfind("GET /files/report.bin HTTP/1.1\r\n", 0), 0u);

    // A second click saves the new answer in the new place; the first
    // file keeps what it got.
    ASSERT_TRUE(peer.PutAnswer("/files/report.bin", lum_transfer_test::Http("200 OK", "second")));
    heard->log.clear();
    const std::string second = folder + "/saved/again.bin";
    plat::headless::AnswerFileDialog({Wide(second)});
    Click(down);
    EXPECT_TRUE(road::RunUntil([&] { return heard->Has("onsuccess") || heard->EndsWith("onerror"); }));
    EXPECT_EQ(ReadAll(second), "second");
    EXPECT_EQ(ReadAll(target), bytes);
    EXPECT_EQ(heard->log, (Log{"status 0", "status 100", "load 0 Success", "onsuccess"}));
}

// Three find clicks fill the three items; a fourth pick of a file an item
// already holds (in other letters) is refused; upload sends each file once
// under its name in UTF-8, and the component tells the end.
TEST_F(TransferEndToEnd, AnUploadOfThreeItemsSendsEachFileOnce)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    BuildForm();
    ASSERT_NE(up, nullptr);
    Hook(*up, "onsuccess", static_cast<CY_EVENT_HANDLER>(&Heard::Success));
    Hook(*up, "onerror", static_cast<CY_EVENT_HANDLER>(&Heard::Error));
    const std::string korean = "\xEB\xB3\xB4\xEA\xB3\xA0\xEC\x84\x9C.txt";  // "report" in Hangul
    const std::vector<std::pair<std::string, std::string>> files{
        {"a.txt", "alpha\n"}, {korean, "\xED\x95\x9C\xEA\xB8\x80"}, {"c.bin", std::string("\0\x01\xff\r\n", 5)}};
    for (const auto& [name, content] : files)
        std::ofstream(folder + "/" + name, std::ios::binary) << content;
    ::setenv("XDG_DOCUMENTS_DIR", folder.c_str(), 1);

    plat::headless::AnswerFileDialog({Wide(folder + "/a.txt")});
    Click(up->ButtonAt(0));
    plat::headless::AnswerFileDialog({Wide(folder + "/" + korean)});
    Click(up->ButtonAt(1));
    plat::headless::AnswerFileDialog({Wide(folder + "/A.TXT")});
    Click(up->ButtonAt(2));
    EXPECT_TRUE(up->PathAt(2).IsEmpty());
    plat::headless::AnswerFileDialog({Wide(folder + "/c.bin")});
    Click(up->ButtonAt(2));
    ASSERT_EQ(plat::headless::FileDialogsShown().size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Text(up->PathAt(i)), folder + "/" + files[size_t(i)].first) << i;

    ASSERT_TRUE(peer.PutAnswer("/up", lum_transfer_test::Http(
                                          "200 OK", road::AnswerBody(road::Format::Xml, {"stored"},
                                                                     {{"ErrorCode", Cy_Variant(int32_t(0))}}))));
    // The same request on both roads; the asynchronous one tells its end
    // once the messages run.
    for (const bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "sync");
        heard->log.clear();
        ASSERT_EQ(up->SetProperty(Cy_XString("async"), Cy_Variant(async)), 0);
        EXPECT_EQ(Call(*up, "upload"), "true");
        if (async)
            EXPECT_TRUE(heard->log.empty());
        EXPECT_TRUE(road::RunUntil([&] { return !heard->log.empty(); }));
        EXPECT_EQ(heard->log, Log{"onsuccess"});

        const int index = async ? 1 : 0;
        ASSERT_EQ(peer.RequestCount(), index + 1);
        const std::string request = peer.Request(index);
        SCOPED_TRACE(request);
        EXPECT_EQ(request.rfind("POST /up HTTP/1.1\r\n", 0), 0u);
        const std::string body = lumtest::ScriptedHttpPeer::Body(request);
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string part = "Content-Disposition: form-data; name=\"upfile" + std::to_string(i) +
                                     "\"; filename=\"" + files[i].first + "\"\r\n";
            const size_t at = body.find(part);
            ASSERT_NE(at, std::string::npos) << files[i].first;
            EXPECT_EQ(body.find(part, at + 1), std::string::npos) << files[i].first;
            EXPECT_NE(body.find("\r\n\r\n" + files[i].second + "\r\n", at), std::string::npos) << files[i].first;
        }
        EXPECT_EQ(body.find("upfile3"), std::string::npos);
        EXPECT_EQ(body.find("A.TXT"), std::string::npos);
    }

    // An emptied item between two others leaves no gap in the numbers.
    ASSERT_EQ(up->EditAt(1)->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString())), 0);
    ASSERT_EQ(up->SetProperty(Cy_XString("async"), Cy_Variant(false)), 0);
    EXPECT_EQ(Call(*up, "upload"), "true");
    ASSERT_EQ(peer.RequestCount(), 3);
    const std::string body = lumtest::ScriptedHttpPeer::Body(peer.Request(2));
    EXPECT_NE(body.find("name=\"upfile0\"; filename=\"a.txt\""), std::string::npos) << body;
    EXPECT_NE(body.find("name=\"upfile1\"; filename=\"c.bin\""), std::string::npos) << body;
    EXPECT_EQ(body.find("upfile2"), std::string::npos);
    ::unsetenv("XDG_DOCUMENTS_DIR");
}

// A file the user chose in the find dialog goes out wherever it lies, as
// the dialog's own files do; a path typed beside it outside the documents
// folder keeps the whole upload back.
TEST_F(TransferEndToEnd, AnUploadSendsWhatTheUserPickedAndChecksWhatWasTyped)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    BuildForm();
    ASSERT_NE(up, nullptr);
    std::filesystem::create_directories(folder + "/docs");
    ::setenv("XDG_DOCUMENTS_DIR", (folder + "/docs").c_str(), 1);
    std::ofstream(folder + "/picked.txt", std::ios::binary) << "picked";
    std::ofstream(folder + "/typed.txt", std::ios::binary) << "typed";
    ASSERT_TRUE(peer.PutAnswer("/up", lum_transfer_test::Http("200 OK", road::AnswerBody(road::Format::Xml, {}, {}))));

    plat::headless::AnswerFileDialog({Wide(folder + "/picked.txt")});
    Click(up->ButtonAt(0));
    EXPECT_EQ(Call(*up, "upload"), "true");
    ASSERT_EQ(peer.RequestCount(), 1);
    EXPECT_NE(lumtest::ScriptedHttpPeer::Body(peer.Request(0)).find("\r\n\r\npicked\r\n"), std::string::npos);

    ASSERT_EQ(up->EditAt(1)->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString((folder + "/typed.txt").c_str()))),
              0);
    EXPECT_EQ(Call(*up, "upload"), "false");
    // Typed over, the picked path is checked too.
    ASSERT_EQ(up->EditAt(1)->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString())), 0);
    ASSERT_EQ(up->EditAt(0)->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString((folder + "/typed.txt").c_str()))),
              0);
    EXPECT_EQ(Call(*up, "upload"), "false");
    // The choice belonged to the item that was typed over: the picked path
    // typed back, or typed into another item, is checked as typed.
    const Cy_Variant picked(Cy_XString((folder + "/picked.txt").c_str()));
    ASSERT_EQ(up->EditAt(0)->SetProperty(Cy_XString("value"), picked), 0);
    EXPECT_EQ(Call(*up, "upload"), "false");
    ASSERT_EQ(up->EditAt(0)->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString())), 0);
    ASSERT_EQ(up->EditAt(1)->SetProperty(Cy_XString("value"), picked), 0);
    EXPECT_EQ(Call(*up, "upload"), "false");
    EXPECT_EQ(peer.RequestCount(), 1);
    ::unsetenv("XDG_DOCUMENTS_DIR");
}

// A socket of the same application: connected, a line written, the
// peer's echo read back as a line.
TEST_F(TransferEndToEnd, ASocketEchoMakesTheRoundTrip)
{
    LUM_SKIP_WITHOUT_PEER(serving, why);
    lum_socket_test::SocketPeer echo;
    std::string echoWhy;
    LUM_SKIP_WITHOUT_PEER(echo.Start(false, echoWhy), echoWhy);
    BuildForm();
    Cy_ObjectPtrT<Cy_TCPClientSocketObject> socket(
        static_cast<Cy_TCPClientSocketObject*>(Cy_TCPClientSocketObject::GetClassObject()->CreateInstanceObject()));
    socket->SetRunBaseObject(m_global);
    ConsentingUser user;
    m_global->SetPlatformWndHost(&user);
    Hook(*socket, "onconnect", static_cast<CY_EVENT_HANDLER>(&Heard::Socket));
    Hook(*socket, "ondataarrived", static_cast<CY_EVENT_HANDLER>(&Heard::Socket));
    Hook(*socket, "onerror", static_cast<CY_EVENT_HANDLER>(&Heard::Socket));
    EXPECT_EQ(Call(*socket, "open", {Cy_Variant(Cy_XString("127.0.0.1")), Cy_Variant(int32_t(echo.Port()))}), "true");
    EXPECT_TRUE(road::RunUntil([&] { return !heard->log.empty(); }));
    EXPECT_EQ(heard->log, Log{"connect 0"});
    EXPECT_EQ(user.asked, std::vector<std::string>{"127.0.0.1:" + std::to_string(echo.Port())});

    EXPECT_EQ(Call(*socket, "write", {Cy_Variant(Cy_XString("!echo ping \xED\x95\x9C\n"))}), "true");
    EXPECT_TRUE(road::RunUntil([&] { return heard->Has("data"); }));
    Cy_Variant line;
    ASSERT_EQ(socket->CallMethod(Cy_XString("readLine"), std::vector<Cy_Variant>{Cy_Variant(int32_t(100))}.data(), 1,
                                 line),
              0);
    const Cy_Buffer bytes = line.Deref().GetBlobRaw();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.GetData()), size_t(bytes.GetLength())),
              "ping \xED\x95\x9C\n");
    EXPECT_EQ(echo.Captured(), "!echo ping \xED\x95\x9C\n");
    (void)Call(*socket, "close");
    socket->OnDestroy();
    m_global->SetPlatformWndHost(nullptr);
}

class TransferEndToEndPaint : public TransferEndToEnd {};

// The form's transfer components with three items filled, as set without
// a dialog; the same image on both back ends.
TEST_F(TransferEndToEndPaint, SceneOfTheTransferComponents)
{
    BuildForm();
    ASSERT_NE(up, nullptr);
    for (const auto& [index, path] : {std::pair<int, const char*>{0, "/srv/share/a.txt"},
                                      {1, "/home/user/Documents/report.pdf"},
                                      {2, "C:\\data\\c.bin"}})
        ASSERT_EQ(up->EditAt(index)->SetProperty(Cy_XString("value"), Cy_Variant(Cy_XString(path))), 0);
    (void)up->SetProperty(Cy_XString("buttontext"), Cy_Variant(Cy_XString("...")));
    PaintAll();
    ExpectScene("endtoend");
}

}  // namespace
