// CTiServiceItem against a loopback Python service the test starts: the
// request URLs as the server logged them, the captions from the display
// formats, a dataset parameter showing its dataset's columns, and answers
// that must leave the tree as it was (a status other than 200, no XML,
// past the byte ceiling, past the deadline).
#include "lumdesignmodel/project/CTiServiceItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "tests/TiLoopbackService.h"
#include "tests/TiTestObjects.h"
#include "tests/project/TiProjectTestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Runs a service item against a local HTTP server and compares both ends of each exchange: the
// tree rows that result, flattened to text by Shape, and the request lines in the server's log.
// The fixture puts the server's base address into the service element, so the server must be
// listening before the item is built. Failed answers are measured against a snapshot taken after
// one good refresh. The display formats are also tested on plain elements, with no server
// involved.
class CTiServiceItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null m_item.
        ASSERT_GT(m_service.Port(), 0);
        const std::string text = "<Service prefixid=\"svc\" type=\"model\" url=\"" + m_service.Base() + "\"/>";
        m_doc = std::make_unique<TiTestDoc>(text.c_str());
        m_treeItem = m_tree.InsertItem("svc", 2, nullptr, nullptr);
        m_item = new CTiServiceItem(m_doc->Root(), &m_tree, m_treeItem, "svc", 2, nullptr, 0);
        m_tree.SetItemData(m_treeItem, m_item.Get());
    }
    // Drops the fixture's reference while the document and tree the item was built on still exist.
    void TearDown() override { m_item = nullptr; }

    // The tree below the service item as "caption/type" lines, depth-indented.
    std::string Shape(HTREEITEM item = nullptr, int depth = 0) const
    {
        std::string text;
        // A null item stands for the service's own row. The recursion passes real children, so it
        // cannot start over from the top.
        for (HTREEITEM child = m_tree.GetChildItem(item ? item : m_treeItem); child;
             child = m_tree.GetNextSiblingItem(child)) {
            text += std::string(depth * 2, ' ') + m_tree.GetItemText(child).GetString() + "/" +
                    std::to_string(m_tree.GetItemType(child)) + "\n";
            text += Shape(child, depth + 1);
        }
        return text;
    }

    // Must stay declared before m_service: members are built in this order, and the log path comes
    // from the folder.
    TiProjectTestFolder m_folder{"tiservice"};
    TiLoopbackService m_service{m_folder.Path("requests.log")};
    CTiTreeCtrl m_tree;
    HTREEITEM m_treeItem = nullptr;
    std::unique_ptr<TiTestDoc> m_doc;
    Cy_ObjectPtrT<CTiServiceItem> m_item;
};

TEST_F(CTiServiceItemTest, ListRequestsAndCaptions)
{
    // An empty filter adds no query string. A format part the entry lacks is dropped with its
    // separator, so "model:title" gives "order : Orders" but plain "invoice". When no part
    // matches, as with "title:nothing" on invoice, the caption falls back to the name.
    struct Row {
        const char* filter;
        const char* format;
        const char* request;
        const char* shape;
    } rows[] = {
        {"", "", "/svc/list", "sales/51\n  order/3\n  invoice/3\nstock/51\n  item/3\n"},
        {"ab c", "model:title", "/svc/list?filter=ab%20c",  // the client sends a blank encoded
         "sales/51\n  order : Orders/3\n  invoice/3\nstock/51\n  item : Items/3\n"},
        {"x", "title:nothing", "/svc/list?filter=x", "sales/51\n  Orders/3\n  invoice/3\nstock/51\n  Items/3\n"},
    };
    std::string expectedLog;
    for (const Row& row : rows) {
        m_item->SetFilter(row.filter);
        m_item->SetDispSvcTxt(row.format);
        ASSERT_EQ(1, m_item->Refresh("/svc/list")) << row.request;
        EXPECT_EQ(row.shape, Shape()) << row.request;
        expectedLog += std::string(row.request) + "\n";
    }
    // The log grows over the whole loop, so one comparison at the end proves one request per
    // refresh, in order.
    EXPECT_EQ(expectedLog, m_service.Log());
}

TEST_F(CTiServiceItemTest, DatasetDescription)
{
    m_item->SetDispParamTxt("");
    m_item->SetDispColumnTxt("id:size");
    // The path already has a query, so domain and model are joined on with "&" instead of a second
    // "?".
    ASSERT_EQ(1, m_item->RefreshSvcDataset("/svc/layout?x=1", m_service.Base().c_str(), u"sales", u"order"));
    // In "code : 10/14" the caption is "code : 10", from id and size, and 14 is the row type. The
    // empty parameter format leaves bare names such as "from".
    EXPECT_EQ("input/12\n  from/52\n  lines/13\n    code : 10/14\n    qty : 4/14\noutput/12\n", Shape());
    EXPECT_EQ("/svc/layout?x=1&domain=sales&model=order\n", m_service.Log());
}

TEST_F(CTiServiceItemTest, FailedAnswersChangeNothing)
{
    ASSERT_EQ(1, m_item->Refresh("/svc/list"));
    const std::string shown = Shape();
    // Compared by address later: a failed answer must keep this very document, not swap in an
    // equal one.
    Cy_XmlDoc* document = m_item->GetDocument();
    // Set after the good refresh. 1 << 20 is 1048576, the byte ceiling /svc/big has to pass, and
    // 1000 is the deadline /svc/slow has to miss.
    m_item->SetExchangeLimits(1 << 20, 1000);
    for (const char* path : {"/svc/fail", "/svc/broken", "/svc/big", "/svc/slow", "/svc/none"}) {
        EXPECT_EQ(0, m_item->Refresh(path)) << path;
        EXPECT_EQ(shown, Shape()) << path;
        EXPECT_EQ(document, m_item->GetDocument()) << path;
    }
}

TEST(CTiServiceItemTexts, DisplayFormats)
{
    TiTestDoc row("<Row><Col id=\"a\">1</Col><Col id=\"B\">2</Col><Col>3</Col></Row>");
    struct Case {
        // Names match ids without regard to case, so "b" finds B, and the unknown z disappears
        // with its separator. An empty part matches the Col that has no id, so "" gives "3" and
        // "a:" gives "1 : 3".
        const char* format;
        const char* text;
    } cases[] = {{"a:b", "1 : 2"}, {"b", "2"}, {"z:a", "1"}, {"", "3"}, {"a:", "1 : 3"}};
    for (const Case& c : cases)
        EXPECT_STREQ(c.text, CTiServiceItem::GetDispItemText(c.format, row.Root())) << c.format;
    // Both size and Size match the one format part, and both values are joined in attribute order:
    // 10, then 11.
    TiTestDoc column("<Column id=\"code\" size=\"10\" Size=\"11\"/>");
    EXPECT_STREQ("code : 10 : 11", CTiServiceItem::GetDispColumnText("id:size", column.Root()));
}

} // namespace
