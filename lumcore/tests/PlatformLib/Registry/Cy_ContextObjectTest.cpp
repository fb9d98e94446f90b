// Context objects: the document fetch through the platform global's
// document manager (cache use, design mode, refusals, the bounded wait for a
// queued load), the shared context list, and the global API context.
#include "lumcore/PlatformLib/Registry/Cy_ContextObject.h"

#include "lumcore/PlatformLib/Registry/Cy_Service.h"
#include "lumcore/PlatformLib/Resource/Cy_XMLDomResourceManager.h"
#include "tests/PlatformLib/Registry/ContextTestSupport_p.h"

#include <gtest/gtest.h>

namespace {

// The unit text a fetch error is expected to carry. The doubled backslashes stand for single ones,
// and the comparison covers the whole text, so the path form matters.
constexpr const char* kUnit = "..\\PlatformLib\\Cy_ContextObject";

// A manager whose every load joins one that never ends.
class StalledManager : public Cy_XMLDomResourceManager {
public:
    int32_t LoadDocument(const Cy_XString&, const Cy_XString&, int32_t, const Cy_XString&, Cy_Object*, int32_t,
                         int32_t, Cy_XMLDomResourceResponse*, const Cy_XString&) override
    {
        // A positive answer with no document handed over leaves the fetch waiting. A negative
        // answer would be reported as a refusal, ending in "|-1" instead of "|timeout".
        return 1;
    }
};

class StalledGlobal : public RecordingGlobal {
public:
    // The fetch reaches its manager through this virtual getter, so overriding it is enough to put
    // the stalled manager in place.
    Cy_XMLDomResourceManager& GetXmlDocManager() override { return stalled; }
    StalledManager stalled;
};

class ContextObjectTest : public ::testing::Test {
protected:
    // Declared before the global, so the folder is destroyed after it and its files outlast every
    // use the global makes of them.
    TempFolder folder{"lumcore-context"};
    Cy_ObjectPtrT<RecordingGlobal> global = new RecordingGlobal();

    // Makes the folder the base URL, which is how a bare name such as "typedef.xml" finds the file
    // a test wrote.
    void SetUp() override { global->SetBaseUrl(Cy_XString(folder.Path().c_str())); }
    void TearDown() override { global->Close(); }
};

TEST_F(ContextObjectTest, FetchesRelativeDocumentAndKeepsItCachedAtRunTime)
{
    folder.Write("typedef.xml", "<TypeDefinition/>");
    Cy_XmlDocPtr document;
    ASSERT_EQ(Cy_ContextObject::GetXmlDocFromUrl("typedef.xml", global.Get(), nullptr, document), 0);
    ASSERT_TRUE(document);
    EXPECT_STREQ(Cy_XmlNode(document->GetRootNode()).GetName(), "TypeDefinition");
    // Session cache level: the use is given back and the document kept.
    EXPECT_EQ(global->GetXmlDocManager().GetItemCount(), 0);
    // The entry has moved rather than gone: no item is in use, yet one released entry remains.
    EXPECT_EQ(global->GetXmlDocManager().GetReleasedCount(), 1);
    EXPECT_TRUE(global->errors.empty());
}

TEST_F(ContextObjectTest, DesignModeLoadsDynamicallyAndDropsTheEntry)
{
    const std::string path = folder.Write("typedef.xml", "<TypeDefinition/>");
    Cy_ObjectPtrT<Cy_Service> service = new Cy_Service();
    // The service asks for the static level so that the test shows design mode overriding it:
    // neither count below keeps the document, while the caller's pointer still holds it.
    service->SetCacheLevel(CY_CACHELEVEL_STATIC);
    global->SetDesignMode(true);
    Cy_XmlDocPtr document;
    const Cy_XString url(("file://" + path).c_str());
    ASSERT_EQ(Cy_ContextObject::GetXmlDocFromUrl(url, global.Get(), service.Get(), document), 0);
    EXPECT_TRUE(document);
    EXPECT_EQ(global->GetXmlDocManager().GetItemCount(), 0);
    EXPECT_EQ(global->GetXmlDocManager().GetReleasedCount(), 0);
}

TEST_F(ContextObjectTest, ARefusedLoadIsReportedOnce)
{
    Cy_XmlDocPtr document;
    EXPECT_EQ(Cy_ContextObject::GetXmlDocFromUrl("missing.xml", global.Get(), nullptr, document), -1);
    EXPECT_FALSE(document);
    // Has to be a fatal check, because the lines below index the first error.
    ASSERT_EQ(global->errors.size(), 1u);
    EXPECT_EQ(global->errors[0].code, 0x80010008u);
    EXPECT_EQ(global->errors[0].unit, kUnit);
    EXPECT_EQ(global->errors[0].line, 73);
    // The text joins the name as it was requested, not the resolved path, to the load's answer:
    // "missing.xml", a bar, then "-1".
    EXPECT_EQ(global->errors[0].text, "missing.xml|-1");
    EXPECT_EQ(global->GetXmlDocManager().GetItemCount(), 0);
}

// The parse failure is the document item's report; the load's negative
// answer is the caller's.
TEST_F(ContextObjectTest, ContentThatDoesNotParseGivesNoDocument)
{
    // Both elements stay open, so the file is found and read but is not well formed.
    folder.Write("broken.xml", "<TypeDefinition><Components>");
    Cy_XmlDocPtr document;
    EXPECT_EQ(Cy_ContextObject::GetXmlDocFromUrl("broken.xml", global.Get(), nullptr, document), -1);
    EXPECT_FALSE(document);
    // Order matters: the parse report comes first, then the fetch's own report with the same code
    // as a missing file.
    ASSERT_EQ(global->errors.size(), 2u);
    EXPECT_EQ(global->errors[0].code, 0x80010026u);
    EXPECT_EQ(global->errors[1].code, 0x80010008u);
    EXPECT_EQ(global->errors[1].text, "broken.xml|-1");
}

TEST(ContextObjectWaitTest, QueuedLoadThatNeverEndsIsGivenUpAndReported)
{
    Cy_ObjectPtrT<StalledGlobal> global = new StalledGlobal();
    EXPECT_EQ(global->GetLoadWaitTimeout(), Cy_PlatformGlobal::kDefaultLoadWaitMs);
    // With no waiting time allowed, the stalled load is given up at once and the test doesn't sit
    // through the default checked above.
    global->SetLoadWaitTimeout(0);
    Cy_XmlDocPtr document;
    EXPECT_EQ(Cy_ContextObject::GetXmlDocFromUrl("queued.xml", global.Get(), nullptr, document), -1);
    EXPECT_FALSE(document);
    ASSERT_EQ(global->errors.size(), 1u);
    EXPECT_EQ(global->errors[0].code, 0x80010008u);
    EXPECT_EQ(global->errors[0].text, "queued.xml|timeout");
    // No fixture stands behind this test, so it closes its own global.
    global->Close();
}

TEST(ContextObjectArrayTest, ExactNamesFirstInsertWins)
{
    Cy_ContextObjectArray list;
    EXPECT_EQ(list.SearchContextObject("a.xml"), nullptr);  // never created
    Cy_ContextObjectPtr first = new Cy_ContextObject();
    Cy_ContextObjectPtr second = new Cy_ContextObject();
    EXPECT_GE(list.Add("a.xml", first.Get()), 0);
    // A name already in use is refused with -1 and the first object stays; nothing is replaced.
    // Names are compared with case, so "A.xml" below is a different name.
    EXPECT_EQ(list.Add("a.xml", second.Get()), -1);
    EXPECT_EQ(list.SearchContextObject("a.xml"), first.Get());
    EXPECT_EQ(list.SearchContextObject("A.xml"), nullptr);
    EXPECT_TRUE(list.Get()->IsInstanceOf("ContextObjectArray"));
    EXPECT_EQ(list.Remove("a.xml"), 1);
    EXPECT_EQ(list.SearchContextObject("a.xml"), nullptr);
}

TEST(ContextObjectBaseTest, NamesTypesAndLoadsNothing)
{
    Cy_ContextObjectPtr base = new Cy_ContextObject();
    EXPECT_STREQ(base->GetName(), "");
    base->SetName("x.xml");
    EXPECT_STREQ(base->GetName(), "x.xml");
    EXPECT_EQ(base->LoadContextUrl("x.xml", nullptr, nullptr), -1);
    EXPECT_EQ(base->FindContext("x"), nullptr);

    Cy_ObjectPtrT<Cy_GlobalApiContext> api = new Cy_GlobalApiContext();
    EXPECT_STREQ(api->GetTypeName(), "GlobalApiContext");
    // The type test follows the base classes, so it accepts "ContextObject" although the type name
    // is "GlobalApiContext".
    EXPECT_TRUE(api->IsInstanceOf("ContextObject"));
    EXPECT_EQ(api->LoadContextUrl(Cy_XString("file:///any.xml"), nullptr), -1);
}

}  // namespace
