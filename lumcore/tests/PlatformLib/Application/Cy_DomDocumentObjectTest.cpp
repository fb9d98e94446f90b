// Script DOM documents with an address: their members and parse outcomes on
// their own, then their loads on the real road (the serving peer stands for
// the application's server, the test's thread is the UI thread that runs
// the platform window), and the parser that makes them.
#include "lumcore/PlatformLib/Application/Cy_DomDocumentObject.h"

#include "tests/PlatformLib/App/TransactionRoad_p.h"

#include "lumbase/dom/Cy_DomElement.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace cy_transaction_road;

namespace {

// Notes every onload it hears: code, message, sender and thread.
class OnloadProbe : public Cy_Object {
public:
    // One onload as it was heard. thread and hadTree are taken while the event fires, because a
    // later parse or load may change the document. sender is a bare pointer kept for comparing
    // identity, so it keeps nothing alive.
    struct Call {
        int32_t code;
        std::string message;
        const Cy_Object* sender;
        std::thread::id thread;
        bool hadTree;
    };

    // The cast of sender is unchecked. It holds because Listen accepts nothing but a
    // Cy_DomDocumentObject, so a probe must not be attached to another kind of object by some
    // other way.
    int32_t OnLoad(const Cy_Object* sender, Cy_Object* info)
    {
        auto* load = CyObjectAs<Cy_DomLoadEventInfo>(info);
        const auto* document = static_cast<const Cy_DomDocumentObject*>(sender);
        // An event without a Cy_DomLoadEventInfo is noted as -99 and "<no info>". The tests expect
        // codes 0 and -1 only, so such an event shows up as a failed comparison instead of a null
        // access.
        calls.push_back({load ? load->GetCode() : -99, load ? Text(load->GetMessage()) : "<no info>", sender,
                         std::this_thread::get_id(), document->GetXmlDoc() != nullptr});
        return 0;
    }

    // Reads onload (making it) and listens to it.
    void Listen(Cy_DomDocumentObject& document)
    {
        // Listening has to come before the parse or load under test, since a document whose onload
        // nobody has read fires nothing. A failed ASSERT here leaves Listen only; the calling test
        // goes on and then fails on the number of calls.
        Cy_Variant event;
        ASSERT_EQ(document.GetProperty(Cy_XString("onload"), event), 0);
        auto* onload = CyObjectAs<Cy_EventObject>(event.ToObject());
        ASSERT_NE(onload, nullptr);
        ASSERT_GE(onload->AddHandler(this, CyEventHandler(&OnloadProbe::OnLoad)), 0);
    }

    // In the order the events fired. Tests compare the size with the exact number of onloads, so a
    // second event for one load counts as an error too. There is no lock, as delivery is expected
    // on the test's own thread.
    std::vector<Call> calls;
};

Cy_Buffer BufferOf(const std::string& text)
{
    // The length comes from the string, so no terminator is passed on and "" gives a buffer of
    // length 0. The callers parse within the same expression that makes the text, which keeps the
    // bytes alive for as long as they are read.
    return Cy_Buffer(reinterpret_cast<const unsigned char*>(text.data()), int(text.size()));
}

int32_t CallLoad(Cy_DomDocumentObject& document, std::vector<Cy_Variant> args)
{
    // The call goes by name through the method table, as a script's call would. The script result
    // is dropped and the status is returned: the tests expect 0 for a load that is done or has
    // nothing to ask for, 1 for a queued one and -1 for one refused or failed.
    Cy_Variant result;
    return document.CallMethod(Cy_XString("load"), args.empty() ? nullptr : args.data(), int(args.size()), result);
}

Cy_ObjectPtrT<Cy_DomDocumentObject> NewDocument()
{
    // The document is made through its class object rather than with new, so the registered
    // factory is covered as well. The returned pointer should be the only reference: the
    // windowless test waits for the count to fall back to 1.
    Cy_ObjectPtrT<Cy_DomDocumentObject> document(
        static_cast<Cy_DomDocumentObject*>(Cy_DomDocumentObject::GetClassObject()->CreateInstanceObject()));
    return document;
}

// The loads started so far in the process: a check that nothing is loaded
// needs no wait when this has not moved.
int32_t Loads()
{
    // The count belongs to the whole process, so other tests have already moved it. Compare it
    // with a value taken just before the step under test, not with a fixed number.
    return Cy_LoadManager2::GetManager().GetRequestCount();
}

}  // namespace

// --- on its own --------------------------------------------------------------------------------

TEST(Cy_DomDocumentObject, AddsUrlPreloadOnloadAndLoadToTheDomDocument)
{
    Cy_ObjectPtrT<Cy_DomDocumentObject> document = NewDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetClassObjectBase(), Cy_DomDocumentObject::GetClassObject());
    EXPECT_EQ(document->IsInstanceOf(Cy_DomDocument::_TypeCode()), 1);
    EXPECT_EQ(document->IsInstanceOf("DomNode"), 1);
    // The lists mix members this class adds with ones of the DOM document below it, so a lookup
    // that stopped at the class's own table would fail here.
    for (const char* name : {"url", "preload", "onload", "documentElement", "doctype"})
        EXPECT_NE(document->FindObjPropInfo(name), nullptr) << name;
    for (const char* name : {"load", "createElement", "getElementById"})
        EXPECT_NE(document->FindObjMethodInfo(name), nullptr) << name;
    const _MAP_OBJPROP_INFO* onloadRow = document->FindObjPropInfo("onload");
    EXPECT_EQ(onloadRow->info.typeCode, 37);
    EXPECT_EQ(onloadRow->info.flags, 0x1000u);
    EXPECT_STREQ(onloadRow->info.helpText, "onload(obj:Object,e:lumetra.DocumentLoadEventInfo)");
    EXPECT_STREQ(document->FindObjMethodInfo("load")->info.helpText, "load(async)");

    Cy_Variant value;
    ASSERT_EQ(document->GetProperty(Cy_XString("preload"), value), 0);
    EXPECT_TRUE(value.ToBoolean());
    ASSERT_EQ(document->GetProperty(Cy_XString("url"), value), 0);
    EXPECT_EQ(Text(value.ToString()), "");

    // onload is made on the first read and stays the same object.
    EXPECT_EQ(document->GetOnloadEvent(), nullptr);
    // GetOnloadEvent only looks, while reading the property makes the event. That is why the null
    // check above has to stand before these two reads.
    Cy_Variant first, second;
    ASSERT_EQ(document->GetProperty(Cy_XString("onload"), first), 0);
    ASSERT_EQ(document->GetProperty(Cy_XString("onload"), second), 0);
    ASSERT_NE(first.ToObject(), nullptr);
    EXPECT_EQ(first.ToObject(), second.ToObject());
    EXPECT_EQ(first.ToObject(), document->GetOnloadEvent());
    EXPECT_STREQ(document->GetOnloadEvent()->GetName(), "onload");
    // A number is no event object: the set is refused with a nonzero status, and the event made
    // earlier, with whatever handlers it has, stays in place.
    EXPECT_NE(document->SetProperty(Cy_XString("onload"), Cy_Variant(int32_t(1))), 0);
    EXPECT_EQ(document->GetOnloadEvent(), first.ToObject());

    // An empty url asks for nothing.
    EXPECT_EQ(CallLoad(*document, {}), 0);
    // This document has no owner either, yet the answer is 0 and not the -1 seen at the end of the
    // test. The empty url is settled before an owner is needed, for the queued and the synchronous
    // form alike.
    EXPECT_EQ(CallLoad(*document, {Cy_Variant(int32_t(0))}), 0);

    ASSERT_EQ(document->SetProperty(Cy_XString("url"), Cy_Variant(Cy_XString("Data.xml"))), 0);
    ASSERT_EQ(document->SetProperty(Cy_XString("preload"), Cy_Variant(Cy_XString(""))), 0);
    EXPECT_EQ(Text(document->GetUrl()), "Data.xml");
    EXPECT_EQ(document->GetPreload(), 0);
    // Without an owner there is no application to resolve against.
    EXPECT_EQ(CallLoad(*document, {}), -1);
}

TEST(Cy_DomDocumentObject, EachParseTellsOnloadItsOutcome)
{
    const struct {
        const char* bytes;
        int32_t code;
        const char* message;
    } rows[] = {
        {"<root><child/></root>", 0, "SUCCESS"},
        {"<root><child>", -1, "FAILED"},
        {"", -1, "FAILED"},  // no answer is no document, whatever was there
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bytes);
        Cy_ObjectPtrT<OnloadProbe> probe(new OnloadProbe());
        Cy_ObjectPtrT<Cy_DomDocumentObject> document = NewDocument();
        // The first tree is parsed before the probe listens, so this parse is not heard and the
        // count below stays at 1. It also gives a failing parse something to throw away.
        ASSERT_EQ(document->FromXmlBuffer(BufferOf("<old/>"), 65001), document.Get());
        probe->Listen(*document);
        // The document itself is returned even when the parse fails, so the return value says
        // nothing about the outcome. Only the onload code and the missing tree do.
        ASSERT_EQ(document->FromXmlBuffer(BufferOf(row.bytes), 65001), document.Get());
        ASSERT_EQ(probe->calls.size(), 1u);
        EXPECT_EQ(probe->calls[0].code, row.code);
        EXPECT_EQ(probe->calls[0].message, row.message);
        EXPECT_EQ(probe->calls[0].sender, document.Get());
        // For "<root><child>" the code is -1 and hadTree must be false although "<old/>" was there
        // a moment ago. The old tree is therefore already gone when the handler runs, and a
        // handler never sees stale content beside a failure.
        EXPECT_EQ(probe->calls[0].hadTree, row.code == 0);
    }

    // Nobody read onload: nothing fires, and the content is still replaced.
    Cy_ObjectPtrT<Cy_DomDocumentObject> quiet = NewDocument();
    ASSERT_EQ(quiet->FromXmlBuffer(BufferOf("<a/>"), 65001), quiet.Get());
    // Parsing must not make the event by itself; otherwise the check for a listener would hold for
    // every document.
    EXPECT_EQ(quiet->GetOnloadEvent(), nullptr);
    ASSERT_NE(quiet->GetDocumentElement(), nullptr);
    EXPECT_EQ(Text(quiet->GetDocumentElement()->GetNodeName()), "a");

    Cy_ObjectPtrT<OnloadProbe> probe(new OnloadProbe());
    Cy_ObjectPtrT<Cy_DomDocumentObject> html = NewDocument();
    probe->Listen(*html);
    // The HTML road reports through the same onload as the XML one, again exactly once.
    ASSERT_EQ(html->FromHtmlBuffer(BufferOf("<html><body><p>x</p></body></html>"), 65001), html.Get());
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->calls[0].code, 0);
}

TEST(Cy_DomLoadEventInfo, CarriesACodeAndAMessage)
{
    Cy_ObjectPtr made(Cy_DomLoadEventInfo::GetClassObject()->CreateInstanceObject());
    auto* info = CyObjectAs<Cy_DomLoadEventInfo>(made.Get());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetClassObjectBase(), Cy_DomLoadEventInfo::GetClassObject());
    EXPECT_EQ(info->IsInstanceOf(Cy_EventInfo::_TypeCode()), 1);
    Cy_Variant value;
    ASSERT_EQ(info->GetProperty(Cy_XString("code"), value), 0);
    EXPECT_EQ(value.ToInt32(), 0);
    ASSERT_EQ(info->GetProperty(Cy_XString("message"), value), 0);
    EXPECT_EQ(Text(value.ToString()), "");
    EXPECT_STREQ(info->FindObjPropInfo("code")->info.defaultText, "0");
    EXPECT_STREQ(info->FindObjPropInfo("code")->info.helpText, "responsed code");
    EXPECT_STREQ(info->FindObjPropInfo("message")->info.helpText, "responsed Message");

    // Both values are given in the other type on purpose: the string "-1" has to arrive as the
    // number -1, and the number 7 as the text "7".
    ASSERT_EQ(info->SetProperty(Cy_XString("code"), Cy_Variant(Cy_XString("-1"))), 0);
    ASSERT_EQ(info->SetProperty(Cy_XString("message"), Cy_Variant(int32_t(7))), 0);
    EXPECT_EQ(info->GetCode(), -1);
    EXPECT_EQ(Text(info->GetMessage()), "7");
}

TEST(Cy_DomParserObject, ParseFromStringGivesADocumentThatCanLoad)
{
    Cy_ObjectPtr made(Cy_DomParserObject::GetClassObject()->CreateInstanceObject());
    auto* parser = CyObjectAs<Cy_DomParserObject>(made.Get());
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->IsInstanceOf(Cy_DomParser::_TypeCode()), 1);
    EXPECT_NE(parser->FindObjMethodInfo("parseFromString"), nullptr);
    EXPECT_NE(parser->FindObjPropInfo("onParseError"), nullptr);

    const Cy_Variant text(Cy_XString("<list><item id=\"a\"/></list>"));
    Cy_Variant result;
    // Only the text is passed. The type argument, which the body test further down gives as
    // "text/xml", may be left out by a script.
    ASSERT_EQ(parser->CallMethod(Cy_XString("parseFromString"), &text, 1, result), 0);
    Cy_ObjectPtrT<Cy_DomDocumentObject> document(CyObjectAs<Cy_DomDocumentObject>(result.ToObject()));
    ASSERT_TRUE(document);
    // The exact class matters here, not just the base: a plain Cy_DomDocument would hold the same
    // tree but would lack url, preload, onload and load.
    EXPECT_EQ(document->GetClassObjectBase(), Cy_DomDocumentObject::GetClassObject());
    ASSERT_NE(document->GetDocumentElement(), nullptr);
    for (const char* name : {"url", "preload", "onload"}) {
        Cy_Variant value;
        EXPECT_EQ(document->GetProperty(Cy_XString(name), value), 0) << name;
    }
    EXPECT_EQ(Text(document->GetUrl()), "");
    // A parsed document has neither url nor owner, so load has nothing to ask for and answers 0.
    EXPECT_EQ(CallLoad(*document, {}), 0);
}

// --- on the road -------------------------------------------------------------------------------

namespace {

// Gives documents an owner on top of the peer, global and form of TransactionRoad. Without a
// parent object a load with a url answers -1 before anything is sent.
class DomRoad : public TransactionRoad {
protected:
    // A document of the application: its owner is the global itself.
    Cy_ObjectPtrT<Cy_DomDocumentObject> ApplicationDocument(const std::string& url)
    {
        Cy_ObjectPtrT<Cy_DomDocumentObject> document = NewDocument();
        document->SetParentObject(global.Get());
        document->SetUrl(Cy_XString(url.c_str()));
        return document;
    }
};

}  // namespace

TEST_F(DomRoad, AQueuedLoadAnswersOneAndOnloadFiresLaterOnTheUiThread)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    // Both bodies are sent with the same kind of good answer and differ only in the unclosed
    // elements, so the -1 of the second row comes from the parse and not from the transfer.
    const struct {
        const char* path;
        const char* body;
        int32_t code;
        const char* message;
    } rows[] = {
        {"/app/good.xml", "<list><item/></list>", 0, "SUCCESS"},
        {"/app/bad.xml", "<list><item>", -1, "FAILED"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        ASSERT_TRUE(peer.PutAnswer(row.path, OkAnswer(row.body)));
        Cy_ObjectPtrT<OnloadProbe> probe(new OnloadProbe());
        Cy_ObjectPtrT<Cy_DomDocumentObject> document = ApplicationDocument(peer.Url(row.path));
        probe->Listen(*document);
        // The count of requests so far is also the index of the next one. If 3 have arrived,
        // before is 3, the load's own request is Request(3), and the count afterwards must be 4.
        const int before = peer.RequestCount();
        EXPECT_EQ(CallLoad(*document, {}), 1);
        // Onload is delivered on this thread, which has not gone back to its messages yet, so
        // nothing can have been heard at this point. RunUntil below is what lets it through.
        EXPECT_TRUE(probe->calls.empty());
        ASSERT_TRUE(RunUntil([&] { return !probe->calls.empty(); }));
        ASSERT_EQ(probe->calls.size(), 1u);
        EXPECT_EQ(probe->calls[0].code, row.code);
        EXPECT_EQ(probe->calls[0].message, row.message);
        EXPECT_EQ(probe->calls[0].thread, std::this_thread::get_id());
        EXPECT_EQ(peer.RequestCount(), before + 1);
        EXPECT_EQ(FirstLine(peer.Request(before)), std::string("GET ") + row.path + " HTTP/1.1");
    }
}

TEST_F(DomRoad, ASynchronousLoadReturnsAfterOnload)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutAnswer("/app/now.xml", OkAnswer("<now/>")));
    Cy_ObjectPtrT<OnloadProbe> probe(new OnloadProbe());
    Cy_ObjectPtrT<Cy_DomDocumentObject> document = ApplicationDocument(peer.Url("/app/now.xml"));
    probe->Listen(*document);
    // The 0 asks for a synchronous load. No RunUntil follows, so the event and the tree must both
    // be there when the call returns; the answer is 0 because nothing is left in the queue.
    EXPECT_EQ(CallLoad(*document, {Cy_Variant(int32_t(0))}), 0);
    ASSERT_EQ(probe->calls.size(), 1u);
    EXPECT_EQ(probe->calls[0].code, 0);
    EXPECT_EQ(probe->calls[0].thread, std::this_thread::get_id());
    ASSERT_NE(document->GetDocumentElement(), nullptr);
    EXPECT_EQ(Text(document->GetDocumentElement()->GetNodeName()), "now");
}

// The second argument's source (as the node prints it) goes as the UTF-8
// body of a POST; a value that is no object sends nothing.
TEST_F(DomRoad, ANodesSourceGoesAsTheUtf8Body)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutAnswer("/app/echo.xml", OkAnswer("<ok/>")));
    Cy_ObjectPtrT<Cy_DomParserObject> parser(new Cy_DomParserObject());
    Cy_ObjectPtrT<Cy_DomDocument> request(
        parser->ParseFromString(Cy_XString("<req><q>caf\xc3\xa9 \xed\x95\x9c</q></req>"), Cy_XString("text/xml")));
    ASSERT_TRUE(request);
    Cy_Variant node;
    // The variant refers to an element inside request, which stays in scope until the loop is
    // done, so the element keeps its document while its source is printed.
    node.SetObject(request->GetDocumentElement(), 0);

    // The body is the tree printed anew, not the text that was parsed: the one-line input comes
    // out on three lines, with q indented by two spaces. The two-byte and three-byte characters
    // must pass unchanged. The string "<req/>" looks like XML but is no object, so that load stays
    // a GET with an empty body.
    const struct {
        Cy_Variant second;
        std::string line;
        std::string body;
    } rows[] = {
        {node, "POST /app/echo.xml HTTP/1.1", "<req>\n  <q>caf\xc3\xa9 \xed\x95\x9c</q>\n</req>"},
        {Cy_Variant(Cy_XString("<req/>")), "GET /app/echo.xml HTTP/1.1", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        Cy_ObjectPtrT<OnloadProbe> probe(new OnloadProbe());
        Cy_ObjectPtrT<Cy_DomDocumentObject> document = ApplicationDocument(peer.Url("/app/echo.xml"));
        probe->Listen(*document);
        const int before = peer.RequestCount();
        EXPECT_EQ(CallLoad(*document, {Cy_Variant(int32_t(1)), row.second}), 1);
        ASSERT_TRUE(RunUntil([&] { return !probe->calls.empty(); }));
        // The request is read only after onload was heard, because by then it has surely been sent
        // and answered. Reading it straight after the queued call could come too early.
        const std::string sent = peer.Request(before);
        EXPECT_EQ(FirstLine(sent), row.line);
        EXPECT_EQ(ScriptedHttpPeer::Body(sent), row.body);
    }
}

// A relative url resolves against the owner form's URL, else against the
// definition's; preload loads at creation, before any script runs, and
// preload false loads nothing.
TEST_F(DomRoad, CreationResolvesAgainstItsOwnerAndPreloads)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    form->SetUrl(Cy_XString(peer.Url("/app/forms/frmMain.jfdl").c_str()));
    // The same relative url leads to two places: beside /app/forms/frmMain.jfdl it becomes
    // /app/forms/data/d.xml, beside the definition /app/data/d.xml. Each answer has its own root
    // name, so the parsed tree also proves which one was loaded.
    ASSERT_TRUE(peer.PutAnswer("/app/forms/data/d.xml", OkAnswer("<form/>")));
    ASSERT_TRUE(peer.PutAnswer("/app/data/d.xml", OkAnswer("<application/>")));
    const struct {
        bool ownedByForm;
        const char* preload;
        const char* path;  // null: nothing requested
        const char* root;
    } rows[] = {
        {true, "true", "/app/forms/data/d.xml", "form"},
        {false, "true", "/app/data/d.xml", "application"},
        {true, "false", nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.ownedByForm ? "form " : "global ") + row.preload);
        const std::string element =
            std::string(R"(<DomDocument id="doc" url="data/d.xml" preload=")") + row.preload + R"("/>)";
        Cy_ObjectPtrT<Cy_XmlDoc> xml(new Cy_XmlDoc());
        ASSERT_TRUE(xml->LoadXML(element.c_str(), int(element.size())));
        Cy_XmlNode node(xml->GetRootNode());
        Cy_ObjectPtrT<Cy_DomDocumentObject> document = NewDocument();
        // The two branches have different pointer types, and the conditional needs one common
        // type; casting the first lets the second convert to it.
        Cy_Object* owner = row.ownedByForm ? static_cast<Cy_Object*>(form.Get()) : global.Get();
        ASSERT_EQ(document->RunOnCreate(owner, &node, nullptr, 0), 0);
        // The url is kept as it was written. Resolving it is part of the load, so a script reads
        // back "data/d.xml" and not the full address.
        EXPECT_EQ(Text(document->GetUrl()), "data/d.xml");

        // Both counts are taken between RunOnCreate, which reads the attributes, and RunOnCreated,
        // which preloads, so the differences below belong to the second step alone.
        const int before = peer.RequestCount();
        const int32_t loads = Loads();
        const int32_t created = document->RunOnCreated();
        if (!row.path) {
            EXPECT_EQ(created, 0);
            RunPending();
            EXPECT_EQ(Loads(), loads);  // nothing queued, so nothing comes later
            EXPECT_EQ(peer.RequestCount(), before);
            EXPECT_EQ(document->GetXmlDoc(), nullptr);
            continue;
        }
        EXPECT_EQ(created, 0);
        // Nothing is pumped between RunOnCreated and this check. The preload is synchronous, and
        // the request and the tree must be complete when creation returns.
        ASSERT_EQ(peer.RequestCount(), before + 1);
        EXPECT_EQ(FirstLine(peer.Request(before)), std::string("GET ") + row.path + " HTTP/1.1");
        ASSERT_NE(document->GetDocumentElement(), nullptr);
        EXPECT_EQ(Text(document->GetDocumentElement()->GetNodeName()), row.root);
    }
}

// A server that is not the application's own and that nobody trusted hears
// nothing, and no onload fires.
TEST_F(DomRoad, LoadsPassTheApplicationsTrustCheck)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ScriptedHttpPeer foreign;
    std::string why;
    ASSERT_TRUE(foreign.StartServing(why)) << why;
    ASSERT_TRUE(foreign.PutAnswer("/x.xml", OkAnswer("<x/>")));
    // The queued form must answer -1 as well, not 1: the refusal is given to the caller at once
    // and not found out later on the queue.
    for (int async : {1, 0}) {
        SCOPED_TRACE(async);
        Cy_ObjectPtrT<OnloadProbe> probe(new OnloadProbe());
        Cy_ObjectPtrT<Cy_DomDocumentObject> document = ApplicationDocument(foreign.Url("/x.xml"));
        probe->Listen(*document);
        const int32_t loads = Loads();
        EXPECT_EQ(CallLoad(*document, {Cy_Variant(int32_t(async))}), -1);
        RunPending();
        // The unmoved count shows that the refusal comes before the load manager takes a request,
        // so the zero on the foreign peer is final and not merely early.
        EXPECT_EQ(Loads(), loads);
        EXPECT_EQ(foreign.RequestCount(), 0);
        EXPECT_TRUE(probe->calls.empty());
    }
    foreign.Stop();
}

// A local file of the application: both roads deliver on this thread, and
// a file that is not there fires nothing.
TEST_F(DomRoad, LocalFilesLoadOnEitherRoad)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    const std::string path = m_folder + "/local.xml";
    // The stream is a temporary that is closed at the end of this statement, so the file is
    // complete on disk before a load opens it.
    std::ofstream(path) << "<local/>";
    for (int async : {1, 0}) {
        SCOPED_TRACE(async);
        Cy_ObjectPtrT<OnloadProbe> probe(new OnloadProbe());
        Cy_ObjectPtrT<Cy_DomDocumentObject> document = ApplicationDocument("file://" + path);
        probe->Listen(*document);
        // Even when a queued load is asked for, a local file answers 0 and not 1, and onload has
        // already fired when the call returns.
        EXPECT_EQ(CallLoad(*document, {Cy_Variant(int32_t(async))}), 0);
        ASSERT_EQ(probe->calls.size(), 1u);
        EXPECT_EQ(probe->calls[0].code, 0);

        Cy_ObjectPtrT<Cy_DomDocumentObject> missing = ApplicationDocument("file://" + m_folder + "/none.xml");
        // The same probe listens to the second document, so it would hear an event from either.
        // The count staying at 1 is what shows that the missing file fired nothing.
        probe->Listen(*missing);
        EXPECT_EQ(CallLoad(*missing, {Cy_Variant(int32_t(async))}), -1);
        EXPECT_EQ(probe->calls.size(), 1u);
    }
}

// Without a platform window there is no UI thread: a local load still
// parses on the asking thread, a queued network load is dropped.
TEST_F(DomRoad, WithoutAWindowOnlyTheAskingThreadParses)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutAnswer("/app/w.xml", OkAnswer("<w/>")));
    const std::string path = m_folder + "/w.xml";
    std::ofstream(path) << "<w/>";
    Cy_ObjectPtrT<Cy_PlatformGlobal> windowless(new Cy_PlatformGlobal());
    // The definition's address makes the peer the application's own server. Otherwise the network
    // row would be refused with -1 by the trust check and would not reach the point where a window
    // is needed.
    windowless->SetADLUrl(Cy_XString(peer.Url("/app/start.jadl").c_str()));
    ASSERT_EQ(windowless->GetPlatformWnd(), nullptr);
    const struct {
        std::string url;
        int32_t answer;
        size_t calls;
    } rows[] = {{"file://" + path, 0, 1}, {peer.Url("/app/w.xml"), 1, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        Cy_ObjectPtrT<OnloadProbe> probe(new OnloadProbe());
        Cy_ObjectPtrT<Cy_DomDocumentObject> document = NewDocument();
        document->SetParentObject(windowless.Get());
        document->SetUrl(Cy_XString(row.url.c_str()));
        probe->Listen(*document);
        const int before = peer.RequestCount();
        EXPECT_EQ(CallLoad(*document, {}), row.answer);
        if (row.answer == 1) {
            // The two waits have to come in this order: first the request must reach the peer,
            // then the load must let go of the document. Checking the calls earlier would pass
            // merely because the answer was still on its way.
            ASSERT_TRUE(RunUntil([&] { return peer.RequestCount() > before; }));
            // The document is let go of by the load once it has ended.
            ASSERT_TRUE(RunUntil([&] { return document->GetRefCount() == 1; }));
        }
        EXPECT_EQ(probe->calls.size(), row.calls);
    }
    windowless->Close();
}

// A designer loads local documents at creation whatever preload says and
// reaches for nothing else.
TEST_F(DomRoad, InDesignModeOnlyLocalDocumentsLoadAtCreation)
{
    LUM_SKIP_WITHOUT_PEER(m_serving, m_why);
    ASSERT_TRUE(peer.PutAnswer("/app/design.xml", OkAnswer("<remote/>")));
    const std::string path = m_folder + "/design.xml";
    std::ofstream(path) << "<local/>";
    Cy_ObjectPtrT<Cy_PlatformGlobal> designer(new Cy_PlatformGlobal());
    designer->SetADLUrl(Cy_XString(peer.Url("/app/start.jadl").c_str()));
    designer->SetDesignMode(1);
    const struct {
        std::string url;
        int32_t preload;
        bool loaded;
    } rows[] = {
        {"file://" + path, 0, true},
        {"FILE://" + path, 1, true},
        {peer.Url("/app/design.xml"), 1, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        Cy_ObjectPtrT<Cy_DomDocumentObject> document = NewDocument();
        document->SetParentObject(designer.Get());
        document->SetUrl(Cy_XString(row.url.c_str()));
        document->SetPreload(row.preload);
        const int before = peer.RequestCount();
        const int32_t loads = Loads();
        EXPECT_EQ(document->RunOnCreated(), 0);
        // Checked before anything is pumped: a local document must already have its tree when
        // RunOnCreated returns. RunPending afterwards gives a wrongly queued remote load the
        // chance to show itself.
        EXPECT_EQ(document->GetXmlDoc() != nullptr, row.loaded);
        RunPending();
        if (!row.loaded) {
            // The load count is compared for the remote row only, as a local load is free to move
            // it. The peer's count below must stand still for every row.
            EXPECT_EQ(Loads(), loads);
        }
        EXPECT_EQ(peer.RequestCount(), before);
    }
    designer->Close();
}
