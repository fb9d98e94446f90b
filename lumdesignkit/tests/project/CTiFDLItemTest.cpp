// CTiFDLItem: the bind list (exact lookups, new items named compid_propid,
// empty values removing the setting), style references (urls without
// case, positions among all element children), the replay of style
// actions with its notice to the pane, and the open refusing a file
// without a form.
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"

#include "lummfc/docview/CView.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/TiDesignForm.h"
#include "tests/TiRecordingWindow.h"
#include "tests/TiTestObjects.h"
#include "tests/project/TiProjectTestFolder.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <string>
#include <vector>

namespace {

// Gives the same "(none)" for a missing element and a missing attribute. An attribute that is
// there but empty gives "", so a removed setting can be told from an emptied one.
const char* AttrOf(_xmlNode* element, const char* name)
{
    const char* value = element ? Cy_XmlNode(element).GetAttrStr(name) : nullptr;
    return value ? value : "(none)";
}

TEST(CTiFDLItem, BindItems)
{
    // The form has no bind list yet, so the first setting has to make the list as well as the
    // item.
    TiTestDoc doc("<FDL><Form><Layout/></Form></FDL>");
    _xmlNode* formElement = TiFindChild(doc.Root(), "Form");
    Cy_ObjectPtrT<CTiFDLItem> form(new CTiFDLItem(formElement, nullptr, nullptr, "f", 38, nullptr, 127));
    EXPECT_EQ(0, form->GetBinditemCount());
    ASSERT_EQ(0, form->SetBindProperty("edt00", "value", "datasetid", "ds1"));
    ASSERT_EQ(1, form->GetBinditemCount());
    _xmlNode* item = form->GetBinditemNode(0);
    EXPECT_STREQ("BindItem", reinterpret_cast<const char*>(item->name));
    EXPECT_STREQ("edt00_value", AttrOf(item, "id"));
    EXPECT_STREQ("ds1", AttrOf(item, "datasetid"));
    // The same component and property again: the setting joins the existing item, and the count
    // stays at 1.
    ASSERT_EQ(0, form->SetBindProperty("edt00", "value", "columnid", "c1"));
    EXPECT_EQ(1, form->GetBinditemCount());

    // A lookup that finds nothing also returns 0 and leaves the output as it was. The value set
    // here beforehand is what tells a miss from a hit.
    Cy_XString value("kept");
    EXPECT_EQ(0, form->GetBindProperty("EDT00", "value", "datasetid", value));  // case-sensitive: no match
    EXPECT_STREQ("kept", value);
    EXPECT_EQ(nullptr, form->FindBinditemNode_ByCompProp("edt00", "Value"));
    EXPECT_EQ(0, form->GetBindProperty("edt00", "value", "datasetid", value));
    EXPECT_STREQ("ds1", value);

    // The empty value takes the attribute away but not the item, which still counts.
    ASSERT_EQ(0, form->SetBindProperty("edt00", "value", "datasetid", ""));
    EXPECT_EQ(1, form->GetBinditemCount());
    EXPECT_STREQ("(none)", AttrOf(item, "datasetid"));
    EXPECT_EQ(nullptr, form->GetBinditemNode(1));
    EXPECT_EQ(nullptr, form->GetBinditemNode(-1));

    // "column" is not a field that can be updated this way and gives -1. "compid" is one, and its
    // call returns 0 even though no item matches.
    EXPECT_EQ(-1, form->UpdateBinditems(Cy_XString("column"), Cy_XString("a"), Cy_XString("b"), Cy_XString()));
    EXPECT_EQ(0, form->UpdateBinditems(Cy_XString("compid"), Cy_XString("edt0"), Cy_XString("x"), Cy_XString()));
    EXPECT_STREQ("edt00", AttrOf(item, "compid"));  // a longer id is another component's

    // A form item without an element has nowhere to keep settings, so both calls give -1.
    Cy_ObjectPtrT<CTiFDLItem> unbound(new CTiFDLItem);
    EXPECT_EQ(-1, unbound->SetBindProperty("a", "b", "c", "d"));
    EXPECT_EQ(-1, unbound->GetBindProperty("a", "b", "c", value));
}

TEST(CTiFDLItem, Styles)
{
    // The form's children stand at positions 0 to 4, with the style at 2 among them.
    TiTestDoc doc("<FDL><Form><Layout/><Objects/><Style url=\"a.css\"/><Bind/><Script/></Form></FDL>");
    _xmlNode* formElement = TiFindChild(doc.Root(), "Form");
    Cy_ObjectPtrT<CTiFDLItem> form(new CTiFDLItem(formElement, nullptr, nullptr, "f", 38, nullptr, 127));
    int code = 0;
    // The url is compared without regard to case, so this is a duplicate: nothing is inserted and
    // the code is -3.
    EXPECT_EQ(nullptr, form->InsertStyle("A.CSS", &code, -1));
    EXPECT_EQ(-3, code);
    // A position past the end appends. The five children fill 0 to 4, so the new style lands at 5.
    _xmlNode* appended = form->InsertStyle("b.css", &code, 100);
    ASSERT_NE(appended, nullptr);
    EXPECT_EQ(1, code);
    EXPECT_EQ(5, TiElementPosition(appended));
    // Position 0 comes before Layout and moves "a.css" from 2 to 3, which is the position its
    // deletion returns below.
    _xmlNode* first = form->InsertStyle("c.css", &code, 0);
    EXPECT_EQ(0, TiElementPosition(first));
    EXPECT_EQ(3, form->DeleteStyle("A.css"));  // among all element children
    // Already deleted by the call above, so there is nothing left to find.
    EXPECT_EQ(-1, form->DeleteStyle("a.css"));

    CView view;
    // While a view is linked to the form, its styles cannot be changed here: an insertion gives
    // -2, and a deletion gives -1 although "b.css" is still there.
    form->AddLinkedView(&view);
    EXPECT_EQ(nullptr, form->InsertStyle("d.css", &code, -1));
    EXPECT_EQ(-2, code);
    EXPECT_EQ(-1, form->DeleteStyle("b.css"));
}

TEST(CTiFDLItem, StyleActionsReplayAndNotify)
{
    plat::headless::Reset();
    {
        // The inner block destroys the pane and the tree before the reset that follows it.
        TiRecordingWindow pane;
        CTiTreeCtrl tree;
        tree.SetParentWnd(pane.Handle());
        TiTestDoc doc("<FDL><Form><Layout/><Style url=\"s.css\"/></Form></FDL>");
        Cy_ObjectPtrT<CTiFDLItem> form(
            new CTiFDLItem(TiFindChild(doc.Root(), "Form"), &tree, nullptr, "f", 38, nullptr, 127));
        CTiUndoItem group;
        // Records the insertion of "s.css" at position 1, which is the state the document is
        // already in. The undo therefore comes first.
        ASSERT_EQ(1, group.Add(1, __qd_action_design{29}, Cy_XString("s.css"), 1));
        EXPECT_EQ(1, form->doUndoAction(&group, 0, 1));
        EXPECT_EQ(nullptr, TiFindStyle(form->GetNode(), "s.css"));
        EXPECT_EQ(1, form->doUndoAction(&group, 0, 0));
        // The redo puts the style back at the recorded position, behind Layout at 0.
        EXPECT_EQ(1, TiElementPosition(TiFindStyle(form->GetNode(), "s.css")));
        // One notice for each replay, both sent by the item itself through the tree's parent
        // window.
        ASSERT_EQ("1502 1502", pane.Sequence());
        EXPECT_EQ(reinterpret_cast<intptr_t>(form.Get()), pane.m_log[0].values[0]);
        EXPECT_EQ(reinterpret_cast<intptr_t>(&group), pane.m_log[0].values[1]);
        EXPECT_EQ(0, pane.m_log[0].values[2]);
        EXPECT_EQ(1, pane.m_log[0].values[3]);
        // The fourth value is the undo flag: 1 in the first notice, 0 in the second.
        EXPECT_EQ(0, pane.m_log[1].values[3]);
    }
    plat::headless::Reset();
}

TEST(CTiFDLItem, OpenNeedsAForm)
{
    TiProjectTestFolder folder("tifdlitem");
    Cy_ObjectPtrT<CTiFDLItem> form(new CTiFDLItem);
    // The root may have any name, and the form element is found whatever its case.
    ASSERT_EQ(1, form->Open(Cy_XString(folder.Write("a.jfdl", "<Anything><FORM id=\"f\"/></Anything>").c_str()), 1));
    _xmlNode* element = form->GetNode();
    EXPECT_STREQ("FORM", reinterpret_cast<const char*>(element->name));
    EXPECT_EQ(0, form->Open(Cy_XString(folder.Write("b.jfdl", "<FDL><Objects/></FDL>").c_str()), 1));
    // The failed open keeps the element of the file before it, so a pointer obtained earlier stays
    // valid. The load flag tells of the failure.
    EXPECT_EQ(element, form->GetNode());
    EXPECT_EQ(0, form->IsLoadSuccess());
}

} // namespace

namespace {

// The Edit sits in the Layout of the Div, one level below the form's own Layout, and the Dataset
// stands under Objects. Their dotted ids are "div00.edt00" and "ds1".
constexpr char kNested[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Div id="div00" left="10" top="10" width="200" height="100"><Layout><Edit id="edt00" left="5" top="5" width="50" height="20"/></Layout></Div>
</Layout><Objects><Dataset id="ds1"/></Objects></Form></FDL>)";

TEST(CTiFDLItemTree, FindItemsAndParentNodes)
{
    TiDesignForm design;
    ASSERT_TRUE(design.Open(kNested));
    CTiFDLItem* form = design.FormItem();
    CTiTreeCtrl& tree = design.Tree();
    // The tree a project pane builds: Layout folders and an Objects folder.
    HTREEITEM layout = tree.InsertItem("Layout", QD_ITEM_LAYOUT, nullptr, form->GetTreeItem());
    HTREEITEM objects = tree.InsertItem("Objects", QD_ITEM_FORM_OBJECTS, nullptr, form->GetTreeItem());
    // Holds the references that keep the items alive, since the tree is given plain pointers to
    // them. Index 0 is the Div, 1 the Edit and 2 the Dataset, in the order of the add calls.
    std::vector<Cy_ObjectPtrT<CTiObject>> items;
    // Makes what a loaded component has: a tree item, and an object that knows its element, its
    // tree item and its engine object. The tree item's data points back to that object, so it can
    // be reached from the tree.
    auto add = [&](const char* dotted, HTREEITEM under) {
        Cy_Object* object = design.Find(dotted);
        HTREEITEM item = tree.InsertItem(object->GetName(), QD_ITEM_COMPONENT, nullptr, under);
        items.emplace_back(new CTiObject(design.ElementOf(object), &tree, item, object->GetName(), QD_ITEM_COMPONENT,
                                         nullptr, 127));
        items.back()->SetObject(object, QD_ITEM_COMPONENT);
        tree.SetItemData(item, items.back().Get());
        return item;
    };
    HTREEITEM div = add("div00", layout);
    // The Edit hangs below a Layout folder and not below the Div itself. Such folders are not part
    // of the dotted id, so the lookup has to see through them.
    add("div00.edt00", tree.InsertItem("Layout", QD_ITEM_LAYOUT, nullptr, div));
    add("ds1", objects);

    EXPECT_EQ(items[1].Get(), form->FindObjectItem("div00.edt00"));
    EXPECT_EQ(items[2].Get(), form->FindObjectItem("ds1"));
    // Ids are compared with regard to case.
    EXPECT_EQ(nullptr, form->FindObjectItem("div00.EDT00"));
    EXPECT_EQ(items[1].Get(), form->FindObjectItem(design.Find("div00.edt00")));
    EXPECT_EQ(items[0].Get(), form->FindParentItem(design.Find("div00.edt00")));
    // A component directly in the form's layout has the form item itself as its parent.
    EXPECT_EQ(form, form->FindParentItem(design.Find("div00")));
    // An object without a place in the layout belongs under Objects instead.
    EXPECT_EQ(TiFindChild(form->GetNode(), "Objects"), form->FindParentNode(design.Find("ds1"), false));

    // The div's layout gone from the file: made again directly (version 1.3).
    _xmlNode* divElement = items[0]->GetNode();
    _xmlNode* old = TiFindChild(divElement, "Layout");
    // xmlFreeNode does not take a node out of its document, so it has to be unlinked first.
    xmlUnlinkNode(old);
    xmlFreeNode(old);
    // The Edit's element was freed together with the Layout around it, so the item must drop its
    // pointer to it.
    items[1]->SetNode(nullptr);
    // With false the call just looks and returns null when the element is missing. With true,
    // below, it makes the element.
    EXPECT_EQ(nullptr, form->FindParentNode(design.Find("div00.edt00"), false));
    _xmlNode* made = form->FindParentNode(design.Find("div00.edt00"), true);
    ASSERT_NE(made, nullptr);
    EXPECT_STREQ("Layout", reinterpret_cast<const char*>(made->name));
    EXPECT_EQ(divElement, made->parent);
    // The items let go of the engine objects here, before the form that owns the design is
    // destroyed.
    for (auto& item : items)
        item->SetObject(nullptr, QD_ITEM_COMPONENT);
}

// A hook procedure gets no argument of the caller's own, so the window to watch and the count are
// kept in globals. Each test sets both before it installs the hook.
HWND g_watchedTree = nullptr;
int g_sentToTree = 0;

// Runs before each message sent on the hooked thread reaches its window, counts those for the
// watched tree and passes the call on.
LRESULT CountSentToTree(int code, WPARAM wParam, LPARAM lParam)
{
    if (reinterpret_cast<const CWPSTRUCT*>(lParam)->hwnd == g_watchedTree)
        ++g_sentToTree;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Finding every component of a container by dotted id walks its children
// once: each later lookup asks the tree a few questions, not one per
// sibling before it. What the walk noted is checked against the tree: an
// item gone is not found, and a new item of its name is.
TEST(CTiFDLItemTree, DottedLookupsWalkAContainerOnce)
{
    TiDesignForm design;
    ASSERT_TRUE(design.Open(kNested));
    CTiFDLItem* form = design.FormItem();
    CTiTreeCtrl& tree = design.Tree();
    HTREEITEM layout = tree.InsertItem("Layout", QD_ITEM_LAYOUT, nullptr, form->GetTreeItem());
    constexpr int kCount = 300;
    std::vector<HTREEITEM> made;
    auto name = [](int i) { return "btn" + std::to_string(i); };
    for (int i = 0; i < kCount; ++i)
        made.push_back(tree.InsertItem(name(i).c_str(), QD_ITEM_COMPONENT, nullptr, layout));
    g_watchedTree = tree.GetSafeHwnd();
    // Set to 0 after the items are inserted, so the messages of the insertion do not count.
    g_sentToTree = 0;
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &CountSentToTree, nullptr, GetCurrentThreadId());
    // Goes from the last item to the first, so the first lookup has to pass all its siblings. The
    // messages of GetItemData count towards the limit as well.
    for (int i = kCount - 1; i >= 0; --i)
        EXPECT_EQ(tree.GetItemData(made[size_t(i)]), form->FindObjectItem(name(i).c_str())) << i;
    // Ends the count before the checks below. A full walk for each lookup would come to 300 * 301
    // / 2 = 45150 steps, against a limit of 20 * 300 = 6000 messages.
    UnhookWindowsHookEx(hook);
    // A walk per lookup sends over kCount * kCount / 2.
    EXPECT_LT(g_sentToTree, 20 * kCount);

    // This item was met during the walk, so what was noted about it is now out of date.
    tree.DeleteItem(made[7]);
    EXPECT_EQ(nullptr, form->FindObjectItem("btn7"));
    // The new item goes to the end of the folder, not to its old place, and must be found under
    // the same name there. Its former neighbour "btn8" must still be found too.
    HTREEITEM again = tree.InsertItem("btn7", QD_ITEM_COMPONENT, nullptr, layout);
    EXPECT_EQ(tree.GetItemData(again), form->FindObjectItem("btn7"));
    EXPECT_EQ(tree.GetItemData(made[8]), form->FindObjectItem("btn8"));
    // The names run from "btn0" to "btn299", so this one never existed.
    EXPECT_EQ(nullptr, form->FindObjectItem("btn300"));
}

// Finding every component of a form by its engine object walks the layout
// folder once as well, while the tree's items hold no object of the
// design form yet (the tree a project pane loads holds its own): each
// later lookup asks the tree a few questions, not one per sibling.
TEST(CTiFDLItemTree, ObjectLookupsWalkAFolderOnce)
{
    constexpr int kCount = 300;
    auto name = [](int i) { return "edt" + std::to_string(i); };
    // Builds a form with 300 components side by side in one layout, so that a walk for each lookup
    // would show clearly in the count.
    std::string text = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>)";
    for (int i = 0; i < kCount; ++i)
        text += "<Edit id=\"" + name(i) + "\" left=\"5\" top=\"5\" width=\"50\" height=\"20\"/>";
    text += "</Layout></Form></FDL>";
    TiDesignForm design;
    ASSERT_TRUE(design.Open(text));
    CTiFDLItem* form = design.FormItem();
    CTiTreeCtrl& tree = design.Tree();
    HTREEITEM layout = tree.InsertItem("Layout", QD_ITEM_LAYOUT, nullptr, form->GetTreeItem());
    std::vector<Cy_ObjectPtrT<CTiObject>> items;
    for (int i = 0; i < kCount; ++i) {
        Cy_Object* object = design.Find(name(i));
        // Stops the test here if the design did not make the component, as its name and element
        // are needed below.
        ASSERT_NE(object, nullptr) << i;
        HTREEITEM item = tree.InsertItem(name(i).c_str(), QD_ITEM_COMPONENT, nullptr, layout);
        // Unlike in the test of parent nodes, SetObject is not called, so the item has its element
        // and its name but no engine object to compare with.
        items.emplace_back(new CTiObject(design.ElementOf(object), &tree, item, name(i).c_str(), QD_ITEM_COMPONENT,
                                         nullptr, 127));
        tree.SetItemData(item, items.back().Get());
    }
    g_watchedTree = tree.GetSafeHwnd();
    // Counting starts after the tree is filled, so just the lookups are measured.
    g_sentToTree = 0;
    HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, &CountSentToTree, nullptr, GetCurrentThreadId());
    // The component is looked up in the design first, and the form item then has to lead from that
    // engine object to the item in the tree. The order is backwards again, so the costliest lookup
    // comes first.
    for (int i = kCount - 1; i >= 0; --i)
        EXPECT_EQ(items[size_t(i)].Get(), form->FindObjectItem(design.Find(name(i)))) << i;
    UnhookWindowsHookEx(hook);
    // A walk per lookup sends over kCount * kCount / 2.
    EXPECT_LT(g_sentToTree, 20 * kCount);
}

} // namespace
