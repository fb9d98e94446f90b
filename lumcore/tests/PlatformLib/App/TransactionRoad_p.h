// Transactions on the real road: the serving peer on 127.0.0.1 stands for
// the application server, the process's load and communication managers
// carry the requests, a platform global made by Init owns the platform
// window the loading threads send to, and the test's own thread runs the
// headless message loop until the script has been called back.
//
// These helpers are meant for every test that drives the application over
// HTTP: the answer builders (plain, gzip, chunked byte by byte, slow,
// dropped, garbage), RunUntil (the message loop with a limit), RunPending
// (what is queued now, with no wait for what must not come), and the
// TransactionRoad fixture: managers started, peer serving, a global
// whose type definition names the service "Svc" (JSP, "/svc?f="), and a
// form frmMain with the datasets dsIn and dsOut, an edit bound to dsOut's
// "name" and the script functions run(n) and cb.
#pragma once

#include "lumbase/ScriptLib/Cy_JGlobalObject.h"
#include "lumbase/ScriptLib/Cy_JObjectObject.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/io/Cy_Compress.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetArray.h"
#include "lumdata/Data/Cy_DataStreamFunctions.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/Cy_TestPeers.h"
#include "tests/doubles/Cy_TestLoadComponents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace cy_transaction_road {

using lumtest::ScriptedHttpPeer;

inline std::string Bytes(const Cy_Buffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetLength()));
}

inline std::string Text(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// --- answers ------------------------------------------------------------------------------

inline std::string Http(const std::string& status, const std::string& body, const std::string& headers = "")
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers + "\r\n" +
           body;
}

inline std::string OkAnswer(const std::string& body) { return ScriptedHttpPeer::Answer(Http("200 OK", body)); }

inline std::string StatusAnswer(const std::string& status)
{
    return ScriptedHttpPeer::Answer(Http(status, "<html>" + status + "</html>", "Content-Type: text/html\r\n"));
}

inline std::string Gzip(const std::string& body)
{
    Cy_Compress compressor;
    Cy_Buffer packed;
    const Cy_Buffer plain(reinterpret_cast<const unsigned char*>(body.data()), int(body.size()));
    (void)compressor.EncodeGzip(plain, packed, 6);
    return Bytes(packed);
}

inline std::string GzipAnswer(const std::string& body)
{
    return ScriptedHttpPeer::Answer(Http("200 OK", Gzip(body), "Content-Encoding: gzip\r\n"));
}

// One chunk of one byte after another, each written on its own.
inline std::string ChunkedAnswer(const std::string& body)
{
    std::vector<std::pair<std::string, double>> parts{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", 0}};
    for (char byte : body)
        parts.emplace_back(std::string("1\r\n") + byte + "\r\n", 0.0005);
    parts.emplace_back("0\r\n\r\n", 0);
    return ScriptedHttpPeer::Parts(parts);
}

// The head at once, the body in two halves after pauses.
inline std::string SlowAnswer(const std::string& body, double pause = 0.3)
{
    const size_t half = body.size() / 2;
    return ScriptedHttpPeer::Parts({{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n",
                                     pause},
                                    {body.substr(0, half), pause},
                                    {body.substr(half), 0}});
}

// Promises more than it sends, then closes.
inline std::string DroppedAnswer(const std::string& body)
{
    return ScriptedHttpPeer::Parts(
        {{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size() + 500) + "\r\n\r\n" + body, 0}}, true);
}

// --- answer bodies --------------------------------------------------------------------------

enum class Format { Xml, Ssv, Bin };

// The server's dataset "out" (one text column "name") with the given rows,
// and the parameters given, in the format's envelope written by the
// engine's own writers.
inline std::string AnswerBody(Format format, const std::vector<std::string>& names,
                              const std::vector<std::pair<std::string, Cy_Variant>>& parameters,
                              const char* datasetId = "out")
{
    Cy_VariableArray variables;
    for (const auto& [name, value] : parameters)
        (void)variables.Set(name.c_str(), value);
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName(Cy_XString(datasetId));
    dataset->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
    for (const std::string& name : names)
        dataset->SetColumn(dataset->AppendRow(CY_ROWTYPE_NORMAL), 0, Cy_Variant(Cy_XString(name.c_str())));
    Cy_DatasetArray datasets;
    (void)datasets.Add(datasetId, dataset.Get());
    Cy_Buffer bytes;
    switch (format) {
    case Format::Xml:
        (void)CyXmlStreamSave(variables, datasets, bytes, 65001, 0);
        break;
    case Format::Ssv:
        (void)CySsvStreamSave(variables, datasets, bytes, 65001, 0);
        break;
    case Format::Bin:
        (void)CyBinStreamSave(variables, datasets, bytes, 65001, 0);
        break;
    }
    return Bytes(bytes);
}

// --- what the server saw -----------------------------------------------------------------

inline constexpr char kCrLf[] = "\r\n";

// What the server saw for the one input row of dsIn changed from "old" to
// "new" and the argument a=1, per data type.
inline const std::string kXmlBody =
    std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>") + kCrLf + "<Root>" + kCrLf + "\t<Parameters>" + kCrLf +
    "\t\t<Parameter id=\"a\" type=\"STRING\">1</Parameter>" + kCrLf + "\t</Parameters>" + kCrLf +
    "\t<Dataset id=\"in\">" + kCrLf + "\t\t<ColumnInfo>" + kCrLf +
    "\t\t\t<Column id=\"name\" type=\"STRING\" size=\"32\"/>" + kCrLf + "\t\t</ColumnInfo>" + kCrLf +
    "\t\t<Rows>" + kCrLf + "\t\t\t<Row type=\"update\">" + kCrLf + "\t\t\t\t<Col id=\"name\">new</Col>" + kCrLf +
    "\t\t\t\t<OrgRow>" + kCrLf + "\t\t\t\t\t<Col id=\"name\">old</Col>" + kCrLf + "\t\t\t\t</OrgRow>" + kCrLf +
    "\t\t\t</Row>" + kCrLf + "\t\t</Rows>" + kCrLf + "\t</Dataset>" + kCrLf + "</Root>" + kCrLf;
// The parameter block (a, STRING, "1"), then the dataset block "in" with
// its column and the updated row with its original.
inline const std::string kBinBody(
    "\xfe\x10\x13\x88\x00\x0a\x00\x01\x00\x01"
    "a\x00\x15\x00\x01"
    "1\xfe\x01\x13\x88\x00\x1a\x00\x02"
    "in\xfe\x10\x13\x88\x00\x02\x00\x00\x00\x01\x00\x04"
    "name\x00\x01\x00 \x00\x00\x00\x14\x00\x04\x00\x01\x00\x15\x00\x03"
    "new\x00\x01\x00\x15\x00\x03"
    "old\x00\x00\x00\x00",
    74);
inline const std::string kSsvBody =
    "SSV:utf-8\x1e"
    "a:STRING=1\x1e"
    "Dataset:in\x1e_RowType_\x1fname:STRING(32)\x1eU\x1fnew\x1eO\x1fold\x1e\x1e";

inline const char* const kContentTypes[] = {"text/xml; charset=UTF-8", "application/octet-stream",
                                            "application/octet-stream"};

inline std::string HeadField(const std::string& request, const std::string& name)
{
    const size_t at = request.find("\r\n" + name + ": ");
    if (at == std::string::npos)
        return "<none>";
    const size_t start = at + name.size() + 4;
    return request.substr(start, request.find("\r\n", start) - start);
}

inline std::string FirstLine(const std::string& request) { return request.substr(0, request.find("\r\n")); }

// --- the message loop -----------------------------------------------------------------------

// Dispatches what this thread's queue holds now, the messages other
// threads are blocked sending included, and returns once it is empty.
// What the managers post on the way to a decision (a refused load, a
// queued navigation) has then run: a check made after it sees the end
// state, with no wait for something that must not come.
inline void RunPending()
{
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Runs this thread's messages until done holds (true) or limitMs have
// passed (false).
inline bool RunUntil(const std::function<bool()>& done, int limitMs = 10000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    MSG msg{};
    for (;;) {
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// --- the fixture ----------------------------------------------------------------------------

inline constexpr char kForm[] = R"(<FDL><Form id="frmMain">
  <Objects><Dataset id="dsIn"/><Dataset id="dsOut"/></Objects>
  <Layout><LoadTestEdit id="edName"/></Layout>
  <Bind><BindItem id="b1" compid="edName" propid="value" datasetid="dsOut" columnid="name"/></Bind>
  <Script type="vexlang4.0"><![CDATA[
    var calls = "";
    function run(n) { return transaction("t1", "Svc::list", "in=dsIn:U", "dsOut=out", "a=1", "cb", true, n); }
    function send(id, url, async, n) { return transaction(id, url, "in=dsIn:U", "dsOut=out", "a=1", "cb", async, n); }
    function cb(id, code, msg) { calls += id + "|" + code + "|" + msg + ";"; }
  ]]></Script>
</Form></FDL>)";

// The script's own globals (Object, Function and the other constructors)
// stand behind the application's names, as a real host's do.
class RoadGlobal : public Cy_PlatformGlobal {
public:
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        return scope ? scope->GetVariable(name, out, flags) : -1;
    }
    int GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                        CY_OBJECT_RELATION relation) const override
    {
        const int own = Cy_PlatformGlobal::GetObjectByName(name, holder, info, relation);
        return own == CY_NOT_FOUND && scope ? scope->GetObjectByName(name, holder, info, relation) : own;
    }
    Cy_ObjectPtrT<Cy_JGlobalObject> scope;
};

// The process's managers started, the peer serving and a scratch folder
// for the cache; script objects made on the test's thread are torn down at
// the end.
class RoadPeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        m_previousTracker = Cy_ScriptObjectTracker::SetCurrent(&m_tracker);
        char pattern[] = "/tmp/lum-road-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        ASSERT_EQ(CyGetApp()->InitManagers(3, -1, Cy_XString((m_folder + "/").c_str()), Cy_XString(), 0), 1);
        m_serving = peer.StartServing(m_why);
    }

    void TearDown() override
    {
        m_tracker.DestroyAll();
        Cy_ScriptObjectTracker::SetCurrent(m_previousTracker);
        CyGetApp()->CloseManagers(-1);
        peer.Stop();
        plat::headless::Reset();
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }

    ScriptedHttpPeer peer;
    bool m_serving = false;
    std::string m_why;
    std::string m_folder;

private:
    Cy_ScriptObjectTracker m_tracker;
    Cy_ScriptObjectTracker* m_previousTracker = nullptr;
};

class TransactionRoad : public RoadPeer {
protected:
    void SetUp() override
    {
        RoadPeer::SetUp();
        if (HasFatalFailure() || !m_serving)
            return;
        global->scope = new Cy_JGlobalObject();
        const Cy_XString definition(peer.Url("/app/start.jadl").c_str());
        global->SetADLUrl(definition);
        ASSERT_EQ(global->Init(Cy_XString((m_folder + "/").c_str()), Cy_XString(), definition), 0);

        // The process's list holds the type definition for its one user,
        // the global, which lets go of it as it is destroyed.
        m_typeDefinition = peer.Url("/app/td.xml");
        Cy_ObjectPtrT<Cy_TypeDefinitionContext> made(new Cy_TypeDefinitionContext());
        context = made.Get();
        context->SetName(m_typeDefinition.c_str());
        ASSERT_GE(CyGetApp()->GetContextList().Add(m_typeDefinition.c_str(), context), 0);
        constexpr char kServices[] = R"(<Services><Service prefixid="Svc" type="JSP" url="/svc?f="/></Services>)";
        Cy_ObjectPtrT<Cy_XmlDoc> services(new Cy_XmlDoc());
        ASSERT_TRUE(services->LoadXML(kServices, int(sizeof kServices - 1)));
        ASSERT_EQ(context->LoadServices(Cy_XmlNode(services->GetRootNode()), global.Get()), 0);
        global->SetTypeDefinitionName(Cy_XString(m_typeDefinition.c_str()));

        MakeForm();
    }

    void TearDown() override
    {
        if (form)
            form->Destroy();
        form.Release();
        global->OnDestroy();
        if (!m_typeDefinition.empty() && CyGetApp()->FindTypeDefinitionContext(m_typeDefinition.c_str()) == context)
            CyGetApp()->GetContextList().Remove(m_typeDefinition.c_str());
        global->scope.Release();
        RoadPeer::TearDown();
    }

    // frmMain, loaded from its definition, with dsIn holding one row whose
    // "name" was changed from "old" to "new" and an empty dsOut.
    void MakeForm()
    {
        Cy_ClassObjectManager& classes = global->GetClassObjectManager();
        ASSERT_EQ(classes.AddClassObject("LoadTestEdit", m_edit.Get()), 1);
        if (!classes.Find("Dataset")) {
            ASSERT_EQ(classes.AddClassObject("Dataset", m_dataset.Get()), 1);
        }
        m_formClass->SetOwningManager(&classes);
        form = new Cy_FormBase();
        form->SetPlatformGlobal(global.Get());
        form->SetClassObjectBase(m_formClass.Get());
        form->SetUrl(Cy_XString(peer.Url("/app/frmMain.jfdl").c_str()));
        Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
        ASSERT_TRUE(doc->LoadXML(kForm, int(sizeof kForm - 1)));
        ASSERT_EQ(form->LoadUrl(doc.Get(), nullptr, 0), 0);
        Cy_NormalDataset* in = Dataset("dsIn");
        ASSERT_NE(in, nullptr);
        in->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
        in->SetColumn(in->AppendRow(CY_ROWTYPE_NORMAL), 0, Cy_Variant(Cy_XString("old")));
        in->ApplyChange();
        in->SetColumn(0, 0, Cy_Variant(Cy_XString("new")));
        ASSERT_EQ(in->GetRowType(0), CY_ROWTYPE_UPDATE);
    }

    Cy_NormalDataset* Dataset(const char* id)
    {
        return dynamic_cast<Cy_NormalDataset*>(form->GetDatasetObject(Cy_XString(id)));
    }

    // The names in dsOut, in row order.
    std::vector<std::string> OutNames()
    {
        std::vector<std::string> names;
        Cy_NormalDataset* out = Dataset("dsOut");
        for (int row = 0; out && row < out->GetRowCount(); ++row) {
            Cy_Variant cell;
            (void)out->GetColumn(row, 0, cell, -1);
            names.push_back(Text(cell.ToString()));
        }
        return names;
    }

    std::string EditValue()
    {
        auto* edit = dynamic_cast<Cy_TestLoadEdit*>(form->GetChildObject("edName"));
        return edit ? Text(edit->value) : "<no edit>";
    }

    // What cb noted so far: "id|code|message;" per call.
    std::string Calls()
    {
        Cy_Variant calls;
        (void)form->GetVariable(Cy_XString("calls"), calls, 0);
        return Text(calls.Deref().ToString());
    }

    // Calls run(dataType) as a script would; the method's status.
    int32_t Run(int32_t dataType)
    {
        const Cy_Variant argument(dataType);
        Cy_Variant result;
        return form->CallMethod(Cy_XString("run"), &argument, 1, result);
    }

    // The same transaction with its id, URL and road given.
    int32_t Send(const char* id, const std::string& url, bool async, int32_t dataType)
    {
        const Cy_Variant arguments[] = {Cy_Variant(Cy_XString(id)), Cy_Variant(Cy_XString(url.c_str())),
                                        Cy_Variant(int32_t(async ? 1 : 0)), Cy_Variant(dataType)};
        Cy_Variant result;
        return form->CallMethod(Cy_XString("send"), arguments, 4, result);
    }

    // dsIn's row changed again from "old" to "new", dsOut holding the one
    // row "stale", and no call noted.
    void ResetDatasets()
    {
        Cy_NormalDataset* in = Dataset("dsIn");
        in->SetColumn(0, 0, Cy_Variant(Cy_XString("old")));
        in->ApplyChange();
        in->SetColumn(0, 0, Cy_Variant(Cy_XString("new")));
        Cy_NormalDataset* out = Dataset("dsOut");
        out->ClearData(0);
        if (out->GetRawColCount() == 0)
            out->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 32, 0);
        out->SetColumn(out->AppendRow(CY_ROWTYPE_NORMAL), 0, Cy_Variant(Cy_XString("stale")));
        (void)form->SetVariable(Cy_XString("calls"), Cy_Variant(Cy_XString("")));
    }

    Cy_ObjectPtrT<RoadGlobal> global = new RoadGlobal();
    Cy_TypeDefinitionContext* context = nullptr;
    Cy_ObjectPtrT<Cy_FormBase> form;

private:
    std::string m_typeDefinition;
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_TestLoadEdit>> m_edit = new Cy_TestLoadClass<Cy_TestLoadEdit>("LoadTestEdit");
    Cy_ObjectPtrT<Cy_TestLoadClass<Cy_NormalDataset>> m_dataset = new Cy_TestLoadClass<Cy_NormalDataset>("Dataset");
    Cy_ObjectPtrT<Cy_ClassObject> m_formClass = new Cy_ClassObject();
};

}  // namespace cy_transaction_road
