// The canvas host's project items: bind items removed with their record
// and tree item, free bind item ids, the initial values of nested
// containers recorded, items pointed at moved elements, a child's index,
// the tree item of a new object, and an invisible object's rename reaching
// its pane.
#include "tests/formdesigner/canvas/FormCtrlScene.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumide/formdesigner/invisible/CBarInvisibleObject.h"
#include "lumide/project/model/CBarProjectModel.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace FormCtrlTreeTest {

// Searches depth first through node, its subtree and its following siblings, so the first match in
// document order wins. From the form, "Button00" gives the element in Div01's Layout and not the
// one in its InitValue, which stands later. The comparison is case-sensitive.
_xmlNode* FindById(_xmlNode* node, const char* id)
{
    for (; node; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        const char* own = Cy_XmlNode(node).GetAttrStr("id");
        if (own && std::strcmp(own, id) == 0)
            return node;
        if (_xmlNode* inner = FindById(node->children, id))
            return inner;
    }
    return nullptr;
}

// Looks at direct element children and does not descend. A null parent gives null, so calls can be
// nested without a check between them.
_xmlNode* Child(_xmlNode* parent, const char* name)
{
    for (_xmlNode* at = parent ? xmlFirstElementChild(parent) : nullptr; at; at = xmlNextElementSibling(at))
        if (std::strcmp(reinterpret_cast<const char*>(at->name), name) == 0)
            return at;
    return nullptr;
}

// Lists the bind items in document order. A form without a Bind element gives an empty list,
// because libxml2 answers null for the first child of null; an item without an id keeps its place
// as "(none)".
std::vector<std::string> BindIds(_xmlNode* form)
{
    std::vector<std::string> ids;
    for (_xmlNode* at = xmlFirstElementChild(Child(form, "Bind")); at; at = xmlNextElementSibling(at)) {
        const char* id = Cy_XmlNode(at).GetAttrStr("id");
        ids.push_back(id ? id : "(none)");
    }
    return ids;
}

}  // namespace FormCtrlTreeTest

// The canvas over a form item the project pane opened and built the tree
// of, the pane's services answered by that project model.
class FormCtrlTree : public FormCtrlFixture {
protected:
    // The base SetUp calls this override, so this text is what lands in design.jfdl. The Divs nest
    // two deep to give paths such as Div00.Div01.Button00, and both have an InitValue. Among the
    // bind items, item1 is left free, item2 occurs twice and the last one has no id.
    std::string FormText() const override
    {
        return R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="design" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A"/>
      <Div id="Div00" left="10" top="80" width="300" height="150">
        <Layout>
          <Div id="Div01" left="5" top="5" width="200" height="100">
            <Layout>
              <Button id="Button00" left="2" top="2" width="40" height="20"/>
            </Layout>
            <InitValue>
              <Button id="Button00" text="inner"/>
            </InitValue>
          </Div>
        </Layout>
        <InitValue>
          <Div id="Div01" visible="false"/>
        </InitValue>
      </Div>
      <Tab id="Tab00" left="10" top="240" width="200" height="50">
        <Tabpages>
          <Tabpage id="tabpage1" text="one"/>
        </Tabpages>
      </Tab>
    </Layout>
    <Objects>
      <Dataset id="ds1"/>
    </Objects>
    <Bind>
      <BindItem id="item0" compid="A" propid="text" datasetid="ds1" columnid="a"/>
      <BindItem id="item2" compid="Div00.Div01.Button00" propid="text" datasetid="ds1" columnid="a"/>
      <BindItem id="item2" compid="A" propid="tooltiptext" datasetid="ds1" columnid="a"/>
      <BindItem compid="A" propid="enable" datasetid="ds1" columnid="a"/>
    </Bind>
  </Form>
</FDL>)";
    }
    // The order matters. The canvas loads the form first, so the engine objects exist when
    // LoadFormTree builds the items for them. The recording slots are filled after that, so
    // deleted and listed start empty and hold what the test itself causes.
    void SetUp() override
    {
        FormCtrlFixture::SetUp();
        model.emplace();
        lumide::project::CQDFilterTreeModel& tree = model->GetTree();
        formTree = tree.InsertItem("design.jfdl", 38, nullptr, 0, TVI_ROOT, TVI_LAST, 0);
        // The tree made its own item for the row inserted above; the cast proves that it is a form
        // item before it is opened on the same file.
        auto* opened = dynamic_cast<CTiFDLItem*>(tree.GetItemData(formTree));
        ASSERT_NE(opened, nullptr);
        ASSERT_EQ(opened->Open(Cy_XString(formPath.c_str()), 127), 1);
        // This replaces the item the base SetUp opened. MakeCanvas loads from the item member, so
        // the canvas and the project tree now work on one item and one XML document.
        item = opened;
        MakeCanvas();
        ASSERT_EQ(model->LoadFormTree(opened, formTree), 1);
        frameSites.addProjectItem = [this](const char* text, _xmlNode* element, int type, HTREEITEM folder) {
            return model->AddFileItem(text, element, type, folder);
        };
        frameSites.deleteProjectItem = [this](HTREEITEM gone) {
            // The text is read before the deletion, since the handle names no item afterwards.
            deleted.push_back(model->GetTree().GetItemText(gone).GetString());
            (void)model->GetTree().DeleteItem(gone);
        };
        frameSites.addPropertyObject = [this](const std::string& path, Cy_Object* object) {
            listed.emplace_back(path, object);
        };
    }
    // Repeats the first steps of the base TearDown because the model has to go between them and
    // the rest. The slots' lambdas dereference model, so the canvas that can call them is
    // destroyed first. The base then finds canvas and item empty and passes over them.
    void TearDown() override
    {
        if (canvas && canvas->GetSafeHwnd())
            canvas->DestroyWindow();
        canvas.reset();
        item = nullptr;
        model.reset();
        FormCtrlFixture::TearDown();
    }

    // Takes a path without the form's own name, such as "Div00.Div01"; the id lists in the undo
    // records start with "QdForm." instead.
    Cy_Object* Engine(const char* dotted) { return canvas->GetDesignForm()->GetObjectByIDList(Cy_XString(dotted)); }
    CTiObject* ItemOf(const char* dotted) { return item->FindObjectItem(dotted); }
    CTiUndoItem& Pending() { return *canvas->GetPendingUndo(); }
    _xmlNode* Form() { return item->GetNode(); }
    // A null start gives the tree's first item and a null result ends the walk, so items at every
    // depth are counted.
    int TreeItemsOfType(int type)
    {
        int count = 0;
        lumide::project::CQDFilterTreeModel& tree = model->GetTree();
        for (HTREEITEM at = tree.GetNextItem(nullptr, FALSE); at; at = tree.GetNextItem(at, FALSE))
            count += tree.GetItemType(at) == type ? 1 : 0;
        return count;
    }

    std::optional<lumide::project::CBarProjectModel> model;
    HTREEITEM formTree = nullptr;
    // Texts of the tree items the canvas asked to have removed, in the order of the calls.
    std::vector<std::string> deleted;
    // Path and object of each property entry the canvas asked for; the object pointers are not
    // owned.
    std::vector<std::pair<std::string, Cy_Object*>> listed;
};

namespace FormCtrlTreeTest {

TEST_F(FormCtrlTree, BindItemsGoWithTheirRecordAndTreeItem)
{
    // Two items share an id: the first goes, one record, one tree item.
    ASSERT_EQ(TreeItemsOfType(46), 3);
    // The first item2 binds Div00.Div01.Button00 and the second binds A. The lines below tell them
    // apart by propid and compid, as the id alone could not.
    EXPECT_EQ(canvas->RemoveBindItem(Cy_XString("item2")), 1);
    EXPECT_EQ(BindIds(Form()), (std::vector<std::string>{"item0", "item2", "(none)"}));
    EXPECT_STREQ(Cy_XmlNode(FindById(Form(), "item2")).GetAttrStr("propid"), "tooltiptext");
    // One removal makes one record. Its sequence is the zero-based place among the bind items:
    // item0 stands at 0, so the removed item2 has 1.
    ASSERT_EQ(Pending().Count(), 1);
    EXPECT_EQ(Pending().GetAction(0), 27);
    // Its place, where undo puts it back.
    EXPECT_EQ(Pending().GetSequence(0), 1);
    EXPECT_STREQ(Pending().GetIDList(0).GetString(), "item2");
    // Node slot 1 of the record holds the removed element, with its attributes still readable.
    EXPECT_STREQ(Cy_XmlNode(Pending().GetXmlNode(0, 1)).GetAttrStr("compid"), "Div00.Div01.Button00");
    EXPECT_EQ(deleted, (std::vector<std::string>{"item2"}));
    EXPECT_EQ(TreeItemsOfType(46), 2);

    // No such id: nothing changes.
    EXPECT_EQ(canvas->RemoveBindItem(Cy_XString("Item0")), 0);
    // "Item0" differs from item0 in case alone, so the failed removal shows that ids are matched
    // case-sensitively.
    EXPECT_EQ(Pending().Count(), 1);
    EXPECT_EQ(BindIds(Form()).size(), 3u);

    // The empty id finds the item without one; the group records nothing
    // for it.
    EXPECT_EQ(canvas->RemoveBindItem(Cy_XString("")), 1);
    // The second item2 is still there: the empty id matched the item that has no id attribute, not
    // just the first one left.
    EXPECT_EQ(BindIds(Form()), (std::vector<std::string>{"item0", "item2"}));
    EXPECT_EQ(Pending().Count(), 1);
}

TEST_F(FormCtrlTree, FreeBindItemIdsCountFromZeroCaseSensitively)
{
    // One state of the form's Bind element and the id expected next. The lowest free number is
    // taken: item0 and item2 leave item1, while "Item0" does not occupy item0.
    struct Row {
        std::vector<const char*> ids;  // none: the form has no Bind element
        const char* next;
    };
    const Row rows[] = {
        {{"item0", "item2"}, "item1"},
        {{"Item0"}, "item0"},
        {{"item0", "item1", "item2"}, "item3"},
        {{}, "item0"},
    };
    for (const Row& row : rows) {
        // Each row starts from a form without Bind, so no ids carry over from the row before. The
        // element is unlinked before it is freed, which keeps the form's child list whole.
        _xmlNode* bind = Child(Form(), "Bind");
        if (bind) {
            xmlUnlinkNode(bind);
            xmlFreeNode(bind);
        }
        if (!row.ids.empty()) {
            bind = xmlNewChild(Form(), nullptr, BAD_CAST "Bind", nullptr);
            for (const char* id : row.ids)
                (void)xmlSetProp(xmlNewChild(bind, nullptr, BAD_CAST "BindItem", nullptr), BAD_CAST "id", BAD_CAST id);
        }
        Cy_XString next;
        // The project tree still has the items built at load, item0 among them, yet the second row
        // expects item0 to be free. The answer therefore has to come from the XML as it is now.
        canvas->MakeNewBindItemID(next);
        EXPECT_STREQ(next.GetString(), row.next) << row.ids.size();
        // The proposed id must not be in use. "item0" itself is found in the first and third rows
        // alone; the empty check comes first there so that ids[0] is not read from an empty list.
        EXPECT_EQ(canvas->HasBindItem(Cy_XString(row.next)), FALSE);
        EXPECT_EQ(canvas->HasBindItem(Cy_XString("item0")), row.ids.empty() || std::strcmp(row.ids[0], "item0") != 0
                                                                 ? FALSE
                                                                 : TRUE);
    }
}

TEST_F(FormCtrlTree, ANestedContainersInitialValuesAreRecordedOuterFirst)
{
    canvas->RecordInitValues(Engine("Div00"));
    // Div00 and the Div01 inside it each have an InitValue, so one call makes two records, the
    // outer container's before the inner one's.
    ASSERT_EQ(Pending().Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Pending().GetAction(i), 18);
    EXPECT_STREQ(Pending().GetIDList(0).GetString(), "QdForm.Div00");
    EXPECT_STREQ(Pending().GetIDList(1).GetString(), "QdForm.Div00.Div01");
    // The recorded node is the InitValue element: its first child is the Div01 entry with
    // visible="false". It lies in slot 1, and slot 0 stays empty.
    EXPECT_STREQ(Cy_XmlNode(xmlFirstElementChild(Pending().GetXmlNode(0, 1))).GetAttrStr("visible"), "false");
    EXPECT_EQ(Pending().GetXmlNode(0, 0), nullptr);
    // A button has no initial values of its own and nothing nested.
    canvas->RecordInitValues(Engine("Div00.Div01.Button00"));
    // Still the two records from Div00, so the call for the button added none.
    EXPECT_EQ(Pending().Count(), 2);
}

TEST_F(FormCtrlTree, ItemsFollowAMovedElementAllTheWayDown)
{
    CTiObject* div00 = ItemOf("Div00");
    ASSERT_NE(div00, nullptr);
    ASSERT_EQ(div00->GetObject(), Engine("Div00"));
    // The element copied to the end of its layout, as a z-order change
    // does, the old one gone.
    _xmlNode* old = div00->GetNode();
    // The last argument asks for a deep copy, so the whole subtree gets new nodes and every item
    // below Div00 has to be pointed anew.
    _xmlNode* copy = xmlDocCopyNode(old, old->doc, 1);
    (void)xmlAddChild(old->parent, copy);
    // Unlinked but not yet freed: until the rebind below, the items still point into this old
    // subtree.
    xmlUnlinkNode(old);
    // A tree object without a name among the children is passed over; a
    // name in another case still finds its element.
    lumide::project::CQDFilterTreeModel& tree = model->GetTree();
    // The nameless item goes into the folder that holds Div01's item, and at its front, so the
    // rebind meets it before the real child.
    HTREEITEM folder = tree.GetParentItem(ItemOf("Div00.Div01")->GetTreeItem());
    (void)tree.InsertItem("", 40, nullptr, 0, folder, TVI_FIRST, 0);
    // The item's name changes while the element keeps the id "Div01". Lookups by path below
    // therefore use "div01", and searches in the XML use "Div01".
    ItemOf("Div00.Div01")->SetName("div01");

    EXPECT_EQ(canvas->RebindChildNodes(div00, copy), 1);
    // The copy was appended as the last child of its layout, so a search that starts there cannot
    // run on into a sibling with the same ids.
    _xmlNode* div01 = FindById(copy, "Div01");
    EXPECT_EQ(div00->GetNode(), copy);
    EXPECT_EQ(ItemOf("Div00.div01")->GetNode(), div01);
    EXPECT_EQ(ItemOf("Div00.div01.Button00")->GetNode(), FindById(div01, "Button00"));
    // The old subtree can go now that the checks above have shown the items on the copy.
    xmlFreeNode(old);

    // A tab's pages are its children's container.
    CTiObject* tab = ItemOf("Tab00");
    ASSERT_NE(tab, nullptr);
    // The original Tab stays in the layout this time, so two elements have the id tabpage1.
    // Searching from the copy picks the right one.
    _xmlNode* tabCopy = xmlDocCopyNode(tab->GetNode(), Form()->doc, 1);
    (void)xmlAddChild(tab->GetNode()->parent, tabCopy);
    EXPECT_EQ(canvas->RebindChildNodes(tab, tabCopy), 1);
    EXPECT_EQ(ItemOf("Tab00.tabpage1")->GetNode(), FindById(tabCopy, "tabpage1"));
    // A form that holds no layout of children: pointed, then 0.
    EXPECT_EQ(canvas->RebindChildNodes(item.Get(), Form()), 0);
    // A result of 0 does not mean that nothing happened: the item's own node is still set. The two
    // calls with a null argument below also return 0.
    EXPECT_EQ(item->GetNode(), Form());
    EXPECT_EQ(canvas->RebindChildNodes(nullptr, copy), 0);
    EXPECT_EQ(canvas->RebindChildNodes(div00, nullptr), 0);
}

TEST_F(FormCtrlTree, ChildIndexIsAmongElementChildren)
{
    // The layout's element children are A, Div00 and Tab00, which gives A index 0 and Div00 index
    // 1. Button00 lies deeper, inside Div01, and so counts as absent with -1, as a null parent or
    // child does.
    _xmlNode* layout = Child(Form(), "Layout");
    EXPECT_EQ(CQDFormCtrl::GetChildIndex(layout, FindById(Form(), "Div00")), 1);
    EXPECT_EQ(CQDFormCtrl::GetChildIndex(layout, FindById(Form(), "A")), 0);
    EXPECT_EQ(CQDFormCtrl::GetChildIndex(layout, FindById(Form(), "Button00")), -1);
    EXPECT_EQ(CQDFormCtrl::GetChildIndex(nullptr, FindById(Form(), "A")), -1);
    EXPECT_EQ(CQDFormCtrl::GetChildIndex(layout, nullptr), -1);
}

TEST_F(FormCtrlTree, ANewObjectGetsItsItemUnderItsParentsFolder)
{
    CQDPIDFormBase* form = canvas->GetDesignForm();
    // This makes the engine object. The XML element is added by hand below, and AddObjectTreeItem
    // then joins the two in one project item.
    Cy_Object* button = form->CreateComponent(Cy_XString("Button"), Cy_XString("Button01"), 10, 10, 50, 30,
                                              Engine("Div00.Div01"), 0);
    ASSERT_NE(button, nullptr);
    _xmlNode* layout = Child(FindById(Form(), "Div01"), "Layout");
    _xmlNode* element = xmlNewChild(layout, nullptr, BAD_CAST "Button", nullptr);
    (void)xmlSetProp(element, BAD_CAST "id", BAD_CAST "Button01");
    canvas->AddObjectTreeItem(button, element);
    CTiObject* added = ItemOf("Div00.Div01.Button01");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetObject(), button);
    EXPECT_EQ(added->GetNode(), element);
    EXPECT_EQ(model->GetTree().GetItemType(added->GetTreeItem()), 40);
    // Button00 was in Div01 from the start, so sharing its parent shows that the new item went
    // into the existing folder and not into a second one.
    EXPECT_EQ(model->GetTree().GetParentItem(added->GetTreeItem()),
              model->GetTree().GetParentItem(ItemOf("Div00.Div01.Button00")->GetTreeItem()));

    Cy_Object* dataset = form->CreateInvisibleObject(Cy_XString("Dataset"), Cy_XString("ds2"), nullptr, 0);
    ASSERT_NE(dataset, nullptr);
    // The element gets no id attribute, so the item is looked up by its object below and not by a
    // path.
    _xmlNode* datasetElement = xmlNewChild(Child(Form(), "Objects"), nullptr, BAD_CAST "Dataset", nullptr);
    canvas->AddObjectTreeItem(dataset, datasetElement);
    CTiObject* datasetItem = item->FindObjectItem(dataset);
    ASSERT_NE(datasetItem, nullptr);
    EXPECT_EQ(datasetItem->GetObject(), dataset);
    EXPECT_EQ(model->GetTree().GetItemType(datasetItem->GetTreeItem()), 13);
    EXPECT_EQ(model->GetTree().GetItemType(model->GetTree().GetParentItem(datasetItem->GetTreeItem())), 19);

    // The path passed on is the parent's, not the object's own: "Div00.Div01" for the button, and
    // empty for the dataset, which was created without a parent.
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, Cy_Object*>>{{"Div00.Div01", button}, {"", dataset}}));
}

TEST_F(FormCtrlTree, ARestoredInvisibleIdRenamesThePanesEntry)
{
    CBarInvisibleObject* pane = canvas->GetInvisiblePane();
    ASSERT_NE(pane, nullptr);
    Cy_Object* dataset = canvas->GetDesignForm()->GetInvisibleObject(Cy_XString("ds1"), 0);
    ASSERT_NE(dataset, nullptr);
    // The row is found by the object before the rename, and the same index is read afterwards, so
    // a rename that added a new row instead would fail.
    const int entry = pane->FindItemByData(dataset);
    ASSERT_GE(entry, 0);
    // One call has to reach three places, checked in turn below: the engine object's name, the
    // pane's row and the id attribute in the XML.
    canvas->GetDesignForm()->ApplyInvObjectValue(Cy_XString("QdForm.ds1"), Cy_XString("id"), Cy_XString("dsMain"));
    EXPECT_STREQ(dataset->GetName(), "dsMain");
    EXPECT_EQ(pane->List().GetItemText(entry, 0).ToUtf8(), "dsMain");
    EXPECT_STREQ(Cy_XmlNode(Child(Child(Form(), "Objects"), "Dataset")).GetAttrStr("id"), "dsMain");
}

// The tree is built after the canvas made the objects: the form item knows
// each loaded item by its object from then on, so a lookup neither reads
// every sibling again nor takes another item of the same name standing
// before it.
TEST_F(FormCtrlTree, ItemsLoadedAfterTheCanvasAreFoundByTheirObjects)
{
    Cy_Object* dataset = canvas->GetDesignForm()->GetInvisibleObject(Cy_XString("ds1"), 0);
    ASSERT_NE(dataset, nullptr);
    // The right items are collected by path first, while each name is still unique among its
    // siblings.
    std::vector<std::pair<Cy_Object*, CTiObject*>> loaded = {{dataset, ItemOf("ds1")}};
    for (const char* dotted : {"A", "Div00", "Div00.Div01.Button00", "Tab00.tabpage1"})
        loaded.emplace_back(Engine(dotted), ItemOf(dotted));
    lumide::project::CQDFilterTreeModel& tree = model->GetTree();
    for (auto& [object, found] : loaded) {
        ASSERT_NE(object, nullptr);
        ASSERT_NE(found, nullptr) << object->GetName();
        ASSERT_EQ(found->GetObject(), object) << object->GetName();
        // A second item with the same name and type goes in ahead of the real one. A search by
        // name would now stop at this one, which was given no object.
        const HTREEITEM other = tree.InsertItem(object->GetName(), found->GetItemType(), nullptr, 0,
                                                tree.GetParentItem(found->GetTreeItem()), TVI_FIRST, 0);
        ASSERT_NE(other, nullptr);
    }
    // A loop of its own, so that the lookups run with all the doubles in place.
    for (auto& [object, found] : loaded)
        EXPECT_EQ(item->FindObjectItem(object), found) << object->GetName();
}

// A form item the project pane has not built a tree for.
class FormCtrlBindsWithoutTree : public FormCtrlFixture {
protected:
    // The form has one bind item and no Objects element, so "ds1" names no dataset here. The
    // fixture adds no SetUp of its own: item stays the one the base opened, and no project model
    // answers the canvas.
    std::string FormText() const override
    {
        return R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="design" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40" text="A"/>
    </Layout>
    <Bind>
      <BindItem id="item0" compid="A" propid="text" datasetid="ds1" columnid="a"/>
    </Bind>
  </Form>
</FDL>)";
    }
};

TEST_F(FormCtrlBindsWithoutTree, TheXmlAndTheRecordStillChange)
{
    MakeCanvas();
    // The return value, the XML and the pending record must come out as they do with a tree,
    // although this item has no row to delete.
    EXPECT_EQ(canvas->RemoveBindItem(Cy_XString("item0")), 1);
    EXPECT_EQ(BindIds(item->GetNode()), std::vector<std::string>{});
    EXPECT_EQ(canvas->GetPendingUndo()->Count(), 1);
}

}  // namespace FormCtrlTreeTest
