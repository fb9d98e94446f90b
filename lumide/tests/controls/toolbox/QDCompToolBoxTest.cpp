// The component toolbox: the group with "Select" first and selected after
// every rebuild, ids that keep the records' indexes, images, the records
// never listed, the support switch, and the items' tooltips.
#include "tests/controls/ControlsHarness.h"

#include "lumdesignmodel/project/CBasicCompList.h"
#include "lumide/controls/toolbox/QDCompToolBox.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <map>
#include <string>
#include <vector>


namespace QDCompToolBoxTest {

// Rebuilds the toolbox from records backed by XML nodes and reads the group back as plain values
// that can be compared whole. Shell plays the surrounding program: it answers the toolbox's
// questions about a class from maps the test fills, with a fallback for names it does not hold.
// The toolbox and the document are made anew for each test, and a record's position in the list
// decides the id of its item.
struct Shell : CQDToolBoxShell {
    std::map<std::u16string, int> groups, codes;
    std::map<std::u16string, CString> kinds;
    bool supportedOnly = false;
    int GetClassGroup(const CString& name) override
    {
        auto it = groups.find(name.GetString());
        return it != groups.end() ? it->second : 6;
    }
    int GetComponentClassKind(const CString& name) override
    {
        auto it = codes.find(name.GetString());
        return it != codes.end() ? it->second : 1;
    }
    CString GetUserClassKindText(const CString& id) override
    {
        auto it = kinds.find(id.GetString());
        return it != kinds.end() ? it->second : CString();
    }
    bool ShowSupportedOnly() override { return supportedOnly; }
};

// The defaulted comparison covers all four members, so one check on the vector catches a wrong
// order, id, image or text.
struct Item {
    UINT id;
    int image;
    std::u16string caption, tooltip;
    bool operator==(const Item&) const = default;
};

class QDCompToolBoxSuite : public controlsharness::HolderTest {
protected:
    void SetUp() override
    {
        HolderTest::SetUp();
        ASSERT_TRUE(toolbox.CreateToolBox(111, &holder));
        doc = xmlNewDoc(BAD_CAST "1.0");
        xmlDocSetRootElement(doc, xmlNewNode(nullptr, BAD_CAST "Components"));
    }
    void TearDown() override
    {
        // The window goes first, while the document its records were made from still exists.
        toolbox.DestroyWindow();
        xmlFreeDoc(doc);
        HolderTest::TearDown();
    }
    void Add(const char* id, const char* className, const char* type = "")
    {
        xmlNode* node = xmlNewChild(xmlDocGetRootElement(doc), nullptr, BAD_CAST "Component", nullptr);
        xmlSetProp(node, BAD_CAST "id", BAD_CAST id);
        xmlSetProp(node, BAD_CAST "classname", BAD_CAST className);
        xmlSetProp(node, BAD_CAST "type", BAD_CAST type);
        // Info is a sibling of Component under the root, not its child; both are passed on as a
        // pair.
        xmlNode* info = xmlNewChild(xmlDocGetRootElement(doc), nullptr, BAD_CAST "Info", nullptr);
        // The image expected for each listed record unless a test changes it.
        xmlSetProp(info, BAD_CAST "image", BAD_CAST "7");
        list.AddComponent(node, info, 0);
    }
    std::vector<Item> Items()
    {
        std::vector<Item> items;
        CXTPTaskPanelGroup* group = toolbox.GetAt(0);
        // Ends at the first position without an item, so no count is needed; without a group the
        // result is empty.
        for (int i = 0; group != nullptr && group->GetAt(i) != nullptr; ++i) {
            CXTPTaskPanelGroupItem* item = group->GetAt(i);
            items.push_back({item->GetID(), item->GetIconIndex(), item->GetCaption().GetString(),
                             item->GetTooltip().GetString()});
        }
        return items;
    }
    CQDCompToolBox toolbox;
    CBasicCompList list;
    Shell shell;
    xmlDoc* doc = nullptr;
};

// Takes the first id; the record at index i gets 21001 + i.
const Item kSelect{21000, 0, u"Select", u"Select"};

TEST_F(QDCompToolBoxSuite, AnEmptyListGivesTheGroupWithSelectOnly)
{
    toolbox.RebuildToolBox(list, shell);
    // The second rebuild must replace the first, not add another group or a second Select.
    toolbox.RebuildToolBox(list, shell);
    ASSERT_EQ(toolbox.GetGroupCount(), 1);
    EXPECT_EQ(toolbox.GetAt(0)->GetID(), 5001u);
    EXPECT_EQ(toolbox.GetAt(0)->GetCaption(), CString(u"Basic"));
    EXPECT_EQ(Items(), std::vector<Item>{kSelect});
    EXPECT_EQ(toolbox.GetAt(0)->GetSelectedItem()->GetID(), 21000u);
    EXPECT_EQ(toolbox.GetCurrentTheme(), 17);
    EXPECT_EQ(toolbox.GetBehaviour(), 2);
    EXPECT_EQ(toolbox.GetHotTrackStyle(), 3);
    EXPECT_TRUE(toolbox.IsAllowDrag());
}

TEST_F(QDCompToolBoxSuite, ListedRecordsKeepTheirIndexesAndGetTheirTooltips)
{
    Add("Grid1", "Grid");                 // 0: a group not listed
    Add("Form1", "Form", "userFORM");     // 1: user forms never
    Add("Proto", "P", "Protocol");        // 2: protocols never
    Add("Old", "Legacy");                 // 3: show mode 2 under the switch
    Add("Anim", "Ani");                   // 4: group 10
    Add("C1", "Composite");               // 5: an unknown class counts as group 6
    Add("Button", "Button");              // 6
    Add("", "Blank");                     // 7: no id, no tooltip
    // A record without an image falls back to image 0, as the expected Button item shows.
    list.Items(6)->imageIndex = -1;
    // Grid's group 3 keeps it out, while 6 and 10 are listed. Legacy, Composite and Blank are left
    // out of the map and take the fallback 6.
    shell.groups = {{u"Grid", 3}, {u"Ani", 10}, {u"Button", 6}};
    // The codes decide the support marks: 1 gives O and O, 2 gives P and P, 16 gives X and O, 64
    // gives X and X.
    shell.codes = {{u"Composite", 2}, {u"Button", 1}, {u"Legacy", 64}, {u"Ani", 16}, {u"Blank", 32}};
    shell.kinds = {{u"C1", u"Composit Component"}};
    // Switching from true to false on the same toolbox also shows that a record hidden by one
    // rebuild returns with the next.
    for (bool supportedOnly : {true, false}) {
        shell.supportedOnly = supportedOnly;
        toolbox.RebuildToolBox(list, shell);
        std::vector<Item> expected{kSelect};
        if (!supportedOnly)
            expected.push_back({21004, 7, u"Old", u"Old\n - HTML5 : X, Hybrid : X"});
        // Index 4 gives 21005 whether or not Old is shown; records left out leave gaps and do not
        // shift later ids.
        expected.push_back({21005, 7, u"Anim", u"Anim\n - HTML5 : X, Hybrid : O"});
        // The third line appears only where the shell has a kind text for the record's id.
        expected.push_back({21006, 7, u"C1", u"C1\n - HTML5 : P, Hybrid : P\n - Composit Component"});
        expected.push_back({21007, 0, u"Button", u"Button\n - HTML5 : O, Hybrid : O"});
        // An empty id does not hide the record: it keeps its place and image, and the support
        // marks are dropped too.
        expected.push_back({21008, 7, u"", u""});
        EXPECT_EQ(Items(), expected) << supportedOnly;
        EXPECT_EQ(toolbox.GetAt(0)->GetSelectedItem()->GetID(), 21000u);
        EXPECT_EQ(toolbox.GetGroupCount(), 1);
    }
}

}  // namespace QDCompToolBoxTest
