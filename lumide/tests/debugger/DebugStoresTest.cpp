// Breakpoints and watches in the line-marker store, through the store's
// own file item, compared byte for byte as saved.
#include "lumide/debugger/core/BreakpointStore.h"
#include "lumide/debugger/core/WatchStore.h"
#include "lumide/options/CQDLineMarkersFileItem.h"

#include "tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace lumide::debugger;
using model_test_support::ModelTest;

namespace {

// Gives each test a freshly loaded line-marker item, whose breakpoint and watch nodes are handed
// to the stores under test. The stores work directly on those nodes, so two of them over the same
// tree see each other's changes, and saving the item writes what they did. The item is loaded
// after the base class has set up and closed before it tears down, because the saved file lies
// under the path the base class provides.
class DebugStores : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        m_item = new CQDLineMarkersFileItem;
        ASSERT_EQ(1, m_item->LoadLineMarkers());
    }
    void TearDown() override
    {
        m_item->Close();
        m_item = nullptr;
        ModelTest::TearDown();
    }
    std::string SavedText()
    {
        EXPECT_EQ(1, m_item->SaveLineMarkers());
        const std::string path = Path("lumetra_linemarkers.xml");
        // Needs xmllint on the PATH: a non-zero exit, including that of a shell that cannot find
        // the tool, fails the test before the text is compared.
        EXPECT_EQ(0, std::system(("xmllint --noout '" + path + "'").c_str()));
        return Read(path);
    }
    Cy_ObjectPtrT<CQDLineMarkersFileItem> m_item;
};

TEST_F(DebugStores, BreakpointsAppendedPerProjectFolderWithoutCase)
{
    BreakpointStore store(m_item->GetBreakpointsNode(true), "/w/prj/");
    store.Add("/w/prj/f.jfdl", 3, true);
    store.Add("/w/prj/f.jfdl", 9, false);
    // The folder differs only in case, so this store finds the existing Project node instead of
    // creating a second one; the node keeps its first spelling.
    BreakpointStore other(m_item->GetBreakpointsNode(true), "/W/PRJ/");
    other.Add("/w/prj/g.jjs", 1, true);
    EXPECT_TRUE(other.SetEnabled("/W/PRJ/F.JFDL", 9, true));
    EXPECT_FALSE(other.SetEnabled("/w/prj/f.jfdl", 4, true));
    EXPECT_EQ(Saved("<root>\n  <GlobalBookmarks/>\n  <Breakpoints>\n    <Project filename=\"/w/prj/\">\n"
                    "      <Breakpoint filename=\"/w/prj/f.jfdl\" line=\"3\" enable=\"true\"/>\n"
                    "      <Breakpoint filename=\"/w/prj/f.jfdl\" line=\"9\" enable=\"true\"/>\n"
                    "      <Breakpoint filename=\"/w/prj/g.jjs\" line=\"1\" enable=\"true\"/>\n"
                    "    </Project>\n  </Breakpoints>\n  <Watches/>\n</root>\n"),
              SavedText());
    EXPECT_TRUE(other.Remove("/w/prj/f.jfdl", 3));
    ASSERT_EQ(2u, store.List().size());
    EXPECT_EQ(9, store.List()[0].line);
    // Without a project folder there is no node, even when creating one is asked for.
    EXPECT_EQ(nullptr, BreakpointStore(m_item->GetBreakpointsNode(true), "").GetProjectNode(true));
}

TEST_F(DebugStores, RenumberingKeepsDocumentOrderOnOneLine)
{
    BreakpointStore store(m_item->GetBreakpointsNode(true), "/w/prj/");
    store.Add("/w/prj/f.jfdl", 7, true);
    store.Add("/w/prj/f.jfdl", 4, true);
    store.Add("/w/prj/f.jfdl", 4, false);
    store.Add("/w/prj/g.jfdl", 4, true);
    // Two lines were inserted above line 4: the markers moved to 6, 6, 9.
    store.UpdateContents("/w/prj/f.jfdl", {6, 6, 9});
    const std::vector<StoredBreakpoint> list = store.List();
    ASSERT_EQ(4u, list.size());
    EXPECT_EQ(9, list[0].line);
    EXPECT_EQ(6, list[1].line);
    EXPECT_TRUE(list[1].enabled);
    EXPECT_EQ(6, list[2].line);
    EXPECT_FALSE(list[2].enabled);
    EXPECT_EQ(4, list[3].line) << "another file keeps its line";
    // No marker left: the file's breakpoints go.
    store.UpdateContents("/w/prj/f.jfdl", {});
    ASSERT_EQ(1u, store.List().size());
    EXPECT_EQ("/w/prj/g.jfdl", store.List()[0].file);
}

TEST_F(DebugStores, ALineBeyondTheEndIsReportedAndNotMarked)
{
    BreakpointStore store(m_item->GetBreakpointsNode(true), "/w/prj/");
    store.Add("/w/prj/f.jfdl", 120, true);
    store.Add("/w/prj/f.jfdl", 100, false);
    // The second argument is the last valid line and is itself included: 100 gets its marker, 120
    // only a message.
    const std::vector<BreakpointMarker> markers = store.MarkersFor("/w/prj/f.jfdl", 100);
    ASSERT_EQ(1u, markers.size());
    EXPECT_EQ(100, markers[0].line);
    EXPECT_FALSE(markers[0].enabled);
    ASSERT_EQ(1u, m_output.lines.size());
    EXPECT_EQ(0, m_output.lines[0].kind);
    EXPECT_EQ("Cannot find line 120 : \"/w/prj/f.jfdl\"", m_output.lines[0].text);
}

TEST_F(DebugStores, WatchesSavedOnceLoadedInOrder)
{
    _xmlNode* watches = m_item->GetWatchesNode(true);
    SaveWatches(watches, "/w/prj/", {"a.b + 1", "", "order"});
    // Saving again replaces the project's list instead of adding to it, and the folder is matched
    // without case. The empty expression of the first call is never written.
    SaveWatches(watches, "/W/Prj/", {"a.b + 1", "order"});
    EXPECT_EQ(Saved("<root>\n  <GlobalBookmarks/>\n  <Breakpoints/>\n  <Watches>\n    <Project Filename=\"/w/prj/\">\n"
                    "      <watchNode Value=\"a.b + 1\"/>\n      <watchNode Value=\"order\"/>\n"
                    "    </Project>\n  </Watches>\n</root>\n"),
              SavedText());
    EXPECT_EQ((std::vector<std::string>{"a.b + 1", "order"}), LoadWatches(watches, "/w/PRJ/"));
    EXPECT_TRUE(LoadWatches(watches, "").empty());
    EXPECT_TRUE(LoadWatches(watches, "/other/").empty());
}

TEST(DroppedWatchText, KeepsItsFirstLine)
{
    // The cut falls before the first line break, with the carriage return dropped too. A text that
    // begins with a break would leave nothing, so it is kept whole.
    const std::pair<const char*, const char*> rows[] = {
        {"order.a\nsecond line", "order.a"},
        {"order.a\r\nsecond", "order.a"},
        {"single", "single"},
        {"\nstarts with a break", "\nstarts with a break"},
    };
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(expected, DroppedExpression(text)) << text;
}

} // namespace
