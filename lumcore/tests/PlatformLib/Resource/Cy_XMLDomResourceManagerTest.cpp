// The XML-document resources: one document for every requester of a shared
// load, a malformed document reported once with every waiter let go and
// loaded again later, private copies at the levels none and dynamic,
// compressed documents, real file loads with mode 0, and the script DOM
// document's load target.
#include "lumcore/PlatformLib/Resource/Cy_XMLDomResourceManager.h"

#include "lumbase/io/Cy_Compress.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Load/Cy_LoadManager2.h"
#include "lumcore/PlatformLib/Resource/Cy_XMLDocResourceItem.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"
#include "tests/doubles/Cy_TestResourceLoads.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using HeldManager = Cy_HeldLoads<Cy_XMLDomResourceManager>;
using ResponsePtr = Cy_ObjectPtrT<Cy_XMLDomResourceResponse>;

// Serves as the item's key and as the start of the error text. The tests that use it supply the
// document's bytes through Finish.
constexpr char kUrl[] = "http://127.0.0.1/app/typedef.xml";

// Gives an empty name when there is no document, so a failed load shows up as a failed comparison
// and not as a null access.
std::string RootName(const Cy_ObjectPtrT<Cy_XmlDoc>& document)
{
    return document ? Cy_XmlNode(document->GetRootNode()).GetName() : "";
}

// Gives each test a manager whose loads stay open until Finish is called with their bytes, so a
// test can look at the waiting state and choose when a load ends.
class Cy_XMLDomResourceManagerTest : public ::testing::Test {
protected:
    // Empties the manager while the global is still open, then closes the global.
    void TearDown() override
    {
        manager.ResetContent();
        global->Close();
    }

    // Parse errors are recorded by the global set here, and the tests read them back from
    // global->errors.
    ResponsePtr NewResponse()
    {
        ResponsePtr response = new Cy_XMLDomResourceResponse();
        response->SetPlatformGlobal(global.Get());
        return response;
    }
    // The defaults give a shared load that is still open on return, with result 1. A result of 0
    // means the document was already there.
    int32_t Load(const ResponsePtr& response, int32_t level = CY_CACHELEVEL_SESSION, int32_t mode = 1)
    {
        return manager.LoadDocument(kUrl, kUrl, level, Cy_XString(), nullptr, 0, mode, response.Get(), Cy_XString());
    }

    // Declared before the manager, so it is destroyed after it.
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();
    HeldManager manager;
};

TEST_F(Cy_XMLDomResourceManagerTest, RequestersOfASharedLoadGetOneDocument)
{
    ResponsePtr first = NewResponse();
    ResponsePtr second = NewResponse();
    EXPECT_EQ(Load(first), 1);
    // The lookup joins the load already under way and answers 10 while that load is open. The
    // start count stays 1.
    EXPECT_EQ(manager.Request(kUrl, second.Get()), 10);
    EXPECT_EQ(manager.GetStartCount(), 1);
    EXPECT_EQ(manager.GetHeld(0).kind, CY_LOAD_XML);

    manager.Finish(0, "<TypeDefinition/>");
    // A wait of 0 does not block, so it succeeds only if Finish has already let the response go.
    EXPECT_TRUE(second->WaitCompleted(0));
    ASSERT_TRUE(first->GetDocument());
    // The same pointer, not just equal content: the bytes were parsed once and both requesters
    // share the result. A change made through one would be seen by the other.
    EXPECT_EQ(first->GetDocument().Get(), second->GetDocument().Get());
    EXPECT_EQ(RootName(second->GetDocument()), "TypeDefinition");
    EXPECT_TRUE(global->errors.empty());

    // Given back by both, the document is parked, and revived without a load.
    EXPECT_EQ(manager.ReleaseDocument(kUrl, CY_CACHELEVEL_SESSION), 0);
    // The load and the lookup each counted as a use. The first release leaves one, and this second
    // one parks the item.
    EXPECT_EQ(manager.ReleaseDocument(kUrl, CY_CACHELEVEL_SESSION), 0);
    EXPECT_EQ(manager.GetReleasedCount(), 1);
    ResponsePtr third = NewResponse();
    // A result of 0 instead of 1: the parked document is served at once, and the start count below
    // stays at 1.
    EXPECT_EQ(Load(third), 0);
    EXPECT_EQ(third->GetDocument().Get(), first->GetDocument().Get());
    EXPECT_EQ(manager.GetStartCount(), 1);
}

TEST_F(Cy_XMLDomResourceManagerTest, AMalformedDocumentIsReportedOnceAndEveryWaiterLetGo)
{
    std::vector<ResponsePtr> waiters;
    // Three requesters join one load, so the single failure has three responses to let go.
    for (int k = 0; k < 3; ++k) {
        waiters.push_back(NewResponse());
        EXPECT_EQ(Load(waiters.back()), 1);
    }
    EXPECT_EQ(manager.GetStartCount(), 1);
    EXPECT_EQ(manager.Finish(0, "<TypeDefinition><Components>"), -1);

    // One report for the load, not one for each of the three waiters.
    ASSERT_EQ(global->errors.size(), 1u);
    EXPECT_EQ(global->errors[0].code, 0x80010026u);
    const std::string text = global->errors[0].text;
    // The error text is the URL, a bar and the parser's message. The size check below asks for at
    // least one character after the bar.
    EXPECT_EQ(text.substr(0, text.find('|')), kUrl);
    EXPECT_GT(text.size(), std::string(kUrl).size() + 1);  // the parser's message follows
    for (const ResponsePtr& waiter : waiters) {
        // Completion alone does not mean success: a waiter of a failed load is let go too, so
        // callers must also check the document.
        EXPECT_TRUE(waiter->WaitCompleted(0));
        EXPECT_FALSE(waiter->GetDocument());
    }
    // The failed item stays listed with status -1 until another load asks for the same URL.
    EXPECT_EQ(manager.GetItem(kUrl)->GetStatus(), -1);

    // The failed item is replaced: the next request loads again.
    ResponsePtr later = NewResponse();
    EXPECT_EQ(Load(later), 1);
    // The load that follows has number 1, since the failed one was number 0; Finish takes these
    // numbers in the order of the starts.
    EXPECT_EQ(manager.GetStartCount(), 2);
    manager.Finish(1, "<TypeDefinition/>");
    EXPECT_EQ(RootName(later->GetDocument()), "TypeDefinition");
    EXPECT_EQ(global->errors.size(), 1u);
}

TEST_F(Cy_XMLDomResourceManagerTest, PrivateLevelsParseEveryLoadAndListNothing)
{
    for (const int32_t level : {CY_CACHELEVEL_NONE, CY_CACHELEVEL_DYNAMIC}) {
        // A manager for each level, so its loads are numbered from 0 and the start count is not
        // carried over.
        HeldManager local;
        ResponsePtr a = NewResponse();
        ResponsePtr b = NewResponse();
        EXPECT_EQ(local.LoadDocument(kUrl, kUrl, level, Cy_XString(), nullptr, 0, 1, a.Get(), Cy_XString()), 1);
        EXPECT_EQ(local.LoadDocument(kUrl, kUrl, level, Cy_XString(), nullptr, 0, 1, b.Get(), Cy_XString()), 1);
        // The same URL was asked for twice and started twice, where a shared level would have
        // joined the second request to the first.
        EXPECT_EQ(local.GetStartCount(), 2) << level;
        // Different roots for the same URL show that each response gets the document of its own
        // load.
        local.Finish(0, "<A/>");
        local.Finish(1, "<B/>");
        EXPECT_EQ(RootName(a->GetDocument()), "A");
        EXPECT_EQ(RootName(b->GetDocument()), "B");
        EXPECT_EQ(local.GetItemCount(), 0);
        // Nothing is listed at these levels, yet giving the document back still succeeds, so
        // callers can release without looking at the level.
        EXPECT_EQ(local.ReleaseDocument(kUrl, level), 0);
    }
}

TEST_F(Cy_XMLDomResourceManagerTest, ACompressedDocumentIsDecodedBeforeItIsParsed)
{
    const std::string xml = "<GlobalVariables/>";
    Cy_Buffer packed;
    Cy_Compress codec;
    ASSERT_EQ(codec.Encode(Cy_Buffer(reinterpret_cast<const unsigned char*>(xml.data()), int(xml.size())), packed, -1),
              0);
    // Makes sure the bytes carry a compression header. Without one, the test could pass on plain
    // text and prove nothing about decoding.
    ASSERT_GT(Cy_Compress::GetCompHeadSize(packed), 0);
    ResponsePtr response = NewResponse();
    Load(response);
    // Built with an explicit length, because packed bytes may contain zeros that would end a C
    // string early.
    manager.Finish(0, std::string(reinterpret_cast<const char*>(packed.GetData()), size_t(packed.GetLength())));
    EXPECT_EQ(RootName(response->GetDocument()), "GlobalVariables");
}

TEST_F(Cy_XMLDomResourceManagerTest, AResponseTakesOnlyDocumentItems)
{
    ResponsePtr response = NewResponse();
    Cy_ResourceItem2Ptr other = new Cy_TestResourceItem();
    // A refused item leaves the response empty, so the same response can still take a proper one
    // below.
    EXPECT_EQ(response->AttachItem(other.Get()), -1);
    EXPECT_EQ(response->GetItem(), nullptr);
    Cy_ResourceItem2Ptr document = new Cy_XMLDomResourceItem();
    // The accepted item also answers to the general item type, so the refusal above depends on the
    // more specific type.
    EXPECT_TRUE(document->IsInstanceOf("ResourceItem2"));
    EXPECT_EQ(response->AttachItem(document.Get()), 0);
}

// File loads with mode 0 are done when LoadDocument returns.
TEST(Cy_XMLDomResourceManagerFileTest, AFileLoadIsReadyWhenTheCallReturns)
{
    TempFolder folder("lumcore-xmldom");
    const std::string url = "file://" + folder.Write("typedef.xml", "<TypeDefinition/>");
    const std::string broken = "file://" + folder.Write("broken.xml", "<TypeDefinition>");
    // Declared before the manager that borrows its address, so it is destroyed after it.
    Cy_LoadManager2 loader;
    Cy_XMLDomResourceManager manager;
    manager.SetLoadManager(&loader);
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();

    ResponsePtr response = new Cy_XMLDomResourceResponse();
    response->SetPlatformGlobal(global.Get());
    const Cy_XString text(url.c_str());
    // With mode 0 the result is final: 0 means the document can be read on the next line, without
    // any wait.
    EXPECT_EQ(manager.LoadDocument(text, text, CY_CACHELEVEL_SESSION, Cy_XString(), nullptr, 0, 0, response.Get(),
                                   Cy_XString()),
              0);
    EXPECT_EQ(RootName(response->GetDocument()), "TypeDefinition");

    ResponsePtr failed = new Cy_XMLDomResourceResponse();
    failed->SetPlatformGlobal(global.Get());
    const Cy_XString bad(broken.c_str());
    // A malformed file gives a negative result from the call itself, as well as an error report
    // through the global.
    EXPECT_LT(manager.LoadDocument(bad, bad, CY_CACHELEVEL_SESSION, Cy_XString(), nullptr, 0, 0, failed.Get(),
                                   Cy_XString()),
              0);
    EXPECT_FALSE(failed->GetDocument());
    // Both loads used the same global, so a count of 1 also shows that the good file reported
    // nothing.
    ASSERT_EQ(global->errors.size(), 1u);
    EXPECT_EQ(global->errors[0].code, 0x80010026u);
    manager.ResetContent();
    global->Close();
}

// The script DOM document's target: the bytes go to the document, and the
// item is loaded whatever the parse gave.
TEST(Cy_XMLDocResourceItemTest, HandsTheBytesToTheDomDocument)
{
    TempFolder folder("lumcore-xmldoc");
    Cy_LoadManager2 loader;
    const struct {
        const char* text;
        bool parses;
    } rows[] = {{"<root><child/></root>", true}, {"<root><child>", false}};
    // Both rows write the same file name, so the second text replaces the first. Each row has its
    // own item, document and response, and nothing is carried over.
    for (const auto& row : rows) {
        const std::string url = "file://" + folder.Write("doc.xml", row.text);
        Cy_ObjectPtrT<Cy_XMLDocResourceItem> item = new Cy_XMLDocResourceItem();
        Cy_ObjectPtrT<Cy_DomDocument> document = new Cy_DomDocument();
        // Must come before the load: the request below is complete when it returns, so the item
        // needs its target by then.
        item->SetDocument(document.Get());
        Cy_LoadResponse2Ptr load = new Cy_LoadResponse2();
        load->Attach(item.Get(), nullptr, nullptr);
        Cy_RequestObjectPtr request;
        const Cy_XString text(url.c_str());
        // The result is 0 for both rows, because it tells about the load and not about the parse.
        EXPECT_EQ(loader.RequestLoad(CY_LOAD_XML, text, text, text, Cy_Buffer(), nullptr, CY_CACHELEVEL_NONE,
                                     Cy_XString(), 0, 0, load.Get(), &request, Cy_XString(), -1, -1, -1),
                  0)
            << row.text;
        EXPECT_EQ(item->GetStatus(), 1) << row.text;
        // The status is 1 even for the malformed text, so the document is the place to look for a
        // failed parse: it then has no XML document.
        EXPECT_EQ(document->GetXmlDoc() != nullptr, row.parses) << row.text;
    }
}

}  // namespace
