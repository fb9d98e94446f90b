// The whole application over HTTP: the host creates a platform global for
// start.jadl on the serving peer, which loads the definition, its type
// definition (service "Svc" and the components of a stand-in widget
// module), builds the main frame, which loads frmMain; the form's onload
// fills dsIn and sends a transaction; the test's thread runs the headless
// message loop until the form's cb has been called and then reads what the
// edit bound to dsOut shows, what cb was told and what the server saw.
#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Resource/Cy_FormDomResourceManager.h"
#include "platform/module/Module.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace cy_transaction_road;

namespace {

// The definition, type definition and form of one application, served
// below /nN/ (N the form's data type), each folder its own application.
std::string Definition()
{
    return R"(<ADL version="1.0"><TypeDefinition url="td.xml"/>
  <Application id="road"><Layout><MainFrame id="main" formurl="Base::frmMain.jfdl"/></Layout></Application>
</ADL>)";
}

std::string TypeDefinition(const std::string& folderUrl)
{
    return R"(<TypeDefinition><Services>
  <Service prefixid="Svc" type="JSP" url="/svc?f="/>
  <Service prefixid="Base" type="form" url=")" +
           folderUrl + R"("/>
</Services><Components>
  <Component id="MainFrame" type="BIN" classname="MainFrame" module="lumroadkit"/>
  <Component id="Form" type="BIN" classname="Form" module="lumroadkit"/>
  <Component id="Dataset" type="BIN" classname="Dataset" module="lumroadkit"/>
  <Component id="Edit" type="BIN" classname="Edit" module="lumroadkit"/>
</Components></TypeDefinition>)";
}

std::string Form(int dataType)
{
    return R"(<FDL version="2.0"><Form id="frmMain" onload="frmMain_onload">
  <Objects><Dataset id="dsIn"/><Dataset id="dsOut"/></Objects>
  <Layout><Edit id="edName"/></Layout>
  <Bind><BindItem id="b1" compid="edName" propid="value" datasetid="dsOut" columnid="name"/></Bind>
  <Script type="vexlang4.0"><![CDATA[
    var called = "";
    function frmMain_onload(obj, e) {
      dsIn.addColumn("name", "string", 32);
      var row = dsIn.addRow();
      dsIn.setColumn(row, "name", "old");
      dsIn.applyChange();
      dsIn.setColumn(row, "name", "new");
      transaction("t1", "Svc::list", "in=dsIn:U", "dsOut=out", "a=1", "cb", true, )" +
           std::to_string(dataType) + R"();
    }
    function cb(id, code, msg) { called += id + "|" + code + "|" + msg + ";"; }
  ]]></Script>
</Form></FDL>)";
}

class ApplicationRoad : public RoadPeer {
protected:
    void SetUp() override
    {
        RoadPeer::SetUp();
        if (HasFatalFailure() || !m_serving)
            return;
        for (int n = 0; n < 3; ++n) {
            const std::string folder = "/n" + std::to_string(n) + "/";
            ASSERT_TRUE(peer.PutFile(folder + "start.jadl", Definition()));
            ASSERT_TRUE(peer.PutFile(folder + "td.xml", TypeDefinition(peer.Url(folder))));
            ASSERT_TRUE(peer.PutFile(folder + "frmMain.jfdl", Form(n)));
        }
    }
    void TearDown() override
    {
        CyGetApp()->Destroy();
        plat::SetModuleFolder(nullptr);
        RoadPeer::TearDown();
    }

    // The application of data type n, created as a host creates it, with
    // the stand-in modules' folder as its module folder.
    Cy_PlatformGlobalPtr Start(int n)
    {
        const std::string url = peer.Url("/n" + std::to_string(n) + "/start.jadl");
        const std::string modules = std::filesystem::absolute(LUM_TEST_MODULE_DIR).string();
        return CyGetApp()->CreatePlatformGlobal(Cy_XString(url.c_str()), nullptr, Cy_XString(modules.c_str()), nullptr, 0,
                                                Cy_XString(), nullptr, Cy_XString(), Cy_XString());
    }

    static Cy_FormBase* MainForm(Cy_PlatformGlobal* global)
    {
        Cy_ApplicationObject* application = global ? global->GetApplication() : nullptr;
        Cy_FrameBase* frame = application ? application->GetMainFrame() : nullptr;
        return frame ? frame->GetMainForm() : nullptr;
    }

    static std::string Called(Cy_FormBase* form)
    {
        Cy_Variant called;
        if (!form || form->GetVariable(Cy_XString("called"), called, 0) != 0)
            return "<no form>";
        return Text(called.Deref().ToString());
    }

    static std::string EditValue(Cy_FormBase* form)
    {
        auto* edit = form ? dynamic_cast<Cy_TestLoadEdit*>(form->GetChildObject("edName")) : nullptr;
        return edit ? Text(edit->value) : "<no edit>";
    }

    // The one transaction request among those since index first.
    std::string TransactionRequest(int first)
    {
        std::string found;
        for (int i = first; i < peer.RequestCount(); ++i) {
            const std::string request = peer.Request(i);
            if (FirstLine(request).rfind("POST ", 0) == 0) {
                EXPECT_TRUE(found.empty()) << "a second transaction request";
                found = request;
            }
        }
        return found;
    }
};

}  // namespace

// One table over the envelope N and the server's kind of answer: what the
// edit bound to dsOut shows, what cb heard, whether dsIn took its sent
// change as saved, and the request the server saw.
TEST_F(ApplicationRoad, DefinitionToCallbackForEveryEnvelopeAndAnswer)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::vector<std::pair<std::string, Cy_Variant>> ok{{"ErrorCode", Cy_Variant(int32_t(0))},
                                                             {"ErrorMsg", Cy_Variant(Cy_XString("ok"))}};
    const std::string xml = AnswerBody(Format::Xml, {"alpha"}, ok);
    const std::string failed = "t1|-1|FAILED;";
    const struct Row {
        const char* what;
        std::string answer;
        std::string called;
        std::string edit;
    } rows[] = {
        {"xml", OkAnswer(xml), "t1|0|ok;", "alpha"},
        {"ssv", OkAnswer(AnswerBody(Format::Ssv, {"alpha"}, ok)), "t1|0|ok;", "alpha"},
        {"binary", OkAnswer(AnswerBody(Format::Bin, {"alpha"}, ok)), "t1|0|ok;", "alpha"},
        {"gzip", GzipAnswer(xml), "t1|0|ok;", "alpha"},
        {"chunked byte by byte", ChunkedAnswer(xml), "t1|0|ok;", "alpha"},
        {"slow", SlowAnswer(AnswerBody(Format::Bin, {"alpha"}, ok)), "t1|0|ok;", "alpha"},
        {"500", StatusAnswer("500 Internal Server Error"), failed, ""},
        {"404", StatusAnswer("404 Not Found"), failed, ""},
        {"garbage", OkAnswer("this is no answer"), "t1|-1|invalid lumetra platform communication format;", ""},
        {"dropped", DroppedAnswer(xml.substr(0, xml.size() / 2)), failed, ""},
        {"empty", OkAnswer(""), failed, ""},
    };
    const std::string bodies[] = {kXmlBody, kBinBody, kSsvBody};

    for (const Row& row : rows) {
        ASSERT_TRUE(peer.PutAnswer("/svc?f=list", row.answer));
        for (int n = 0; n < 3; ++n) {
            SCOPED_TRACE(std::string(row.what) + " N=" + std::to_string(n));
            const int first = peer.RequestCount();
            Cy_PlatformGlobalPtr global = Start(n);
            ASSERT_TRUE(global);
            // The frame is handed its form through the platform window.
            Cy_FormBase* form = nullptr;
            EXPECT_TRUE(RunUntil([&] {
                form = MainForm(global.Get());
                return form && !Called(form).empty();
            }));
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(Called(form), row.called);
            // A failed answer leaves dsOut without rows, and the edit with
            // nothing to show.
            auto* out = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsOut")));
            ASSERT_NE(out, nullptr);
            EXPECT_EQ(out->GetRowCount(), row.edit.empty() ? 0 : 1);
            if (!row.edit.empty()) {
                EXPECT_EQ(EditValue(form), row.edit);
            }
            // Only an answer that was read takes dsIn's sent change as saved.
            auto* in = dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString("dsIn")));
            ASSERT_NE(in, nullptr);
            EXPECT_EQ(in->GetRowType(0), row.edit.empty() ? CY_ROWTYPE_UPDATE : CY_ROWTYPE_NORMAL);

            const std::string seen = TransactionRequest(first);
            EXPECT_EQ(FirstLine(seen), "POST /svc?f=list HTTP/1.1");
            EXPECT_EQ(HeadField(seen, "Content-Type"), kContentTypes[n]);
            EXPECT_EQ(ScriptedHttpPeer::Body(seen), bodies[n]);
            CyGetApp()->Destroy();
        }
    }
}

// The main frame's form on a server that takes the request and never
// answers: the load ends at the application's time-out ("httptimeout" 1,
// "httpretry" 0), or at once when the application's loads are stopped from
// another thread as its close does, well before a time-out of 30 seconds.
// Either way the frame is left without a form and no load item holds it:
// nothing keeps the frame, or the components under it, alive once the
// application goes (the leak check sees to the rest).
TEST_F(ApplicationRoad, AFormThatNeverArrivesLetsItsFrameGo)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const struct Row {
        const char* what;
        int timeout;
        bool stop;
    } rows[] = {{"time-out", 1, false}, {"stopped", 30, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string folder = std::string("/silent-") + (row.stop ? "stop" : "timeout") + "/";
        ASSERT_TRUE(peer.PutFile(folder + "start.jadl", R"(<ADL version="1.0"><TypeDefinition url="td.xml"/>
  <Application id="road" httptimeout=")" + std::to_string(row.timeout) + R"(" httpretry="0"><Layout>
    <MainFrame id="main" formurl="Base::frmMain.jfdl"/></Layout></Application></ADL>)"));
        ASSERT_TRUE(peer.PutFile(folder + "td.xml", TypeDefinition(peer.Url(folder))));
        ASSERT_TRUE(peer.PutAnswer(folder + "frmMain.jfdl", ScriptedHttpPeer::Answer("", false, 60.0)));

        const int first = peer.RequestCount();
        std::thread stopper([&] {
            if (!row.stop)
                return;
            // The form's request has come: the frame waits for it now.
            for (int i = first; i < first + 8; ++i)
                if (FirstLine(peer.Request(i, 10000)) == "GET " + folder + "frmMain.jfdl HTTP/1.1")
                    break;
            if (Cy_PlatformGlobal* waiting = CyGetApp()->GetPlatformGlobalAt(0))
                waiting->Stop(nullptr, 1);
        });
        const auto started = std::chrono::steady_clock::now();
        const std::string url = peer.Url(folder + "start.jadl");
        const std::string modules = std::filesystem::absolute(LUM_TEST_MODULE_DIR).string();
        Cy_PlatformGlobalPtr global =
            CyGetApp()->CreatePlatformGlobal(Cy_XString(url.c_str()), nullptr, Cy_XString(modules.c_str()), nullptr,
                                             0, Cy_XString(), nullptr, Cy_XString(), Cy_XString());
        RunPending();
        const auto took = std::chrono::steady_clock::now() - started;
        stopper.join();
        ASSERT_TRUE(global);
        EXPECT_LT(took, std::chrono::seconds(10));
        Cy_ApplicationObject* application = global->GetApplication();
        Cy_FrameBase* frame = application ? application->GetMainFrame() : nullptr;
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetMainForm(), nullptr);
        const Cy_XString formUrl(peer.Url(folder + "frmMain.jfdl").c_str());
        const auto* item =
            dynamic_cast<Cy_FormDomResourceItem*>(global->GetFormDomResourceManager().GetItem(formUrl));
        EXPECT_TRUE(!item || !item->GetOwnerFrame());
        global.Release();
        CyGetApp()->Destroy();
    }
}
