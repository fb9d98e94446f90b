// The form's bind list over the design form of the three buttons: the
// bytes of Bind and its items, the undo records and their replay, the bind
// row edits, the tree's Bind folder and the bound and effect marks.
#include "lumide/formdesigner/bindings/BindItemsList.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "platform/module/Module.h"
#include "platform/window/Headless.h"
#include "tests/formdesigner/designform/FormObjectScene.h"
#include "tests/formdesigner/XmlNodeText.h"

#include <libxml/tree.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lumide::formbindings;

using formdesigner_test::NodeText;

// Checks the functions that edit a form's Bind element by looking at what each edit leaves behind:
// the XML text, the undo records, the tree's Bind folder and the marks on tree items. Most tests
// share a fixture with a form, an undo group and a port; the edit functions report through the
// port, and RecordingPort notes those reports. The replay tests take the form's text before and
// after an edit and expect undo and redo to give exactly these texts. The tests at the end build
// scenes from their own XML where marks or a grid are needed, and the last one also starts and
// closes the engine itself.
std::string FormText(CTiFDLItem* form) { return NodeText(form->GetNode()); }

// Lists the Bind folder's entries in tree order, which need not be the order in the form. No
// folder and an empty folder both give an empty list.
std::vector<std::string> TreeTexts(CTiFDLItem* form, BindItemsPort& port)
{
    std::vector<std::string> texts;
    HTREEITEM folder = port.BindFolder(form, false);
    CTiTreeCtrl* tree = form->GetTreeCtrl();
    for (HTREEITEM child = folder ? tree->GetChildItem(folder) : nullptr; child; child = tree->GetNextSiblingItem(child))
        texts.emplace_back(tree->GetItemText(child).GetString());
    return texts;
}

// Records into a real undo group and keeps the main frame's list.
struct RecordingPort : UndoGroupBindPort {
    explicit RecordingPort(CTiUndoItem* group) : UndoGroupBindPort(group) {}
    // Only noted, like the two counters below; nothing is passed on to the base class.
    void RemoveBindListEntry(int index) override { removed.push_back(index); }
    // Notes the edit and then carries it out by calling BindItemsPort's own version, passing over
    // the direct base, so the form really changes. The value must not be null, since it is joined
    // to a string.
    int SetBindItemAttribute(CTiFDLItem* form, _xmlNode* element, const char* attribute, const char* value) override
    {
        edits.push_back(std::string(attribute) + "=" + value);
        return BindItemsPort::SetBindItemAttribute(form, element, attribute, value);
    }
    void CommitUndoGroup() override { ++commits; }
    void RefreshBindRows() override { ++rowRefreshes; }
    int rowRefreshes = 0;
    std::vector<int> removed;
    std::vector<std::string> edits;
    int commits = 0;
};

// The group is declared before the port, which takes its address when it is built. The form item
// is only fetched once the base fixture's set-up has run.
struct BindItemsFixture : FormObjectFixture {
    CTiUndoItem group;
    RecordingPort port{&group};
    CTiFDLItem* item = nullptr;
    void SetUp() override
    {
        FormObjectFixture::SetUp();
        item = scene.FormItem();
    }
    void Add(const char* id, const char* compid, const char* propid = "text", const char* datasetid = "ds1",
             const char* columnid = "")
    {
        // Index -1 appends. A failure here ends this helper, not the test that called it.
        ASSERT_EQ(AddBindItem(item, id, compid, propid, datasetid, columnid, -1, port), 1);
    }
    std::string BindText() { return NodeText(BindElement(item, false)); }
};

TEST_F(BindItemsFixture, TheFirstItemMakesBindLastInFormAndTheLastLeavesItEmpty)
{
    // With false the element is looked up and not created, so this shows that the form starts
    // without one.
    ASSERT_EQ(BindElement(item, false), nullptr);
    ASSERT_EQ(AddBindItem(item, "item0", "A", "text", "ds1", nullptr, -1, port), 1);
    _xmlNode* bind = BindElement(item, false);
    ASSERT_NE(bind, nullptr);
    // After Layout and Objects, at the very end of the form.
    EXPECT_EQ(xmlLastElementChild(item->GetNode()), bind);
    // Every attribute, in order, an empty one as "".
    EXPECT_EQ(BindText(), R"(<Bind><BindItem id="item0" compid="A" propid="text" datasetid="ds1" columnid=""/></Bind>)");
    // One edit, one record. It holds index 0, the place the item really got, and not the -1 that
    // was passed, along with the id and a copy of the item's XML.
    ASSERT_EQ(group.Count(), 1);
    EXPECT_EQ(group.GetAction(0), kActionBindInserted);
    EXPECT_EQ(group.GetSequence(0), 0);
    EXPECT_EQ(std::string(group.GetIDList(0).GetString()), "item0");
    EXPECT_EQ(NodeText(group.GetXmlNode(0, 0)), NodeText(xmlFirstElementChild(bind)));
    EXPECT_EQ(TreeTexts(item, port), std::vector<std::string>{"item0"});

    ASSERT_EQ(DeleteBindItem(item, "item0", port), 1);
    EXPECT_EQ(BindText(), "<Bind/>");
    EXPECT_TRUE(TreeTexts(item, port).empty());
    // The main frame's list is told the index the item had, not its id.
    EXPECT_EQ(port.removed, std::vector<int>{0});
    // A second deletion answers 0 and leaves the group at two records, the insertion and the first
    // deletion.
    EXPECT_EQ(DeleteBindItem(item, "item0", port), 0);
    EXPECT_EQ(group.Count(), 2);  // nothing recorded for an item not there
}

TEST_F(BindItemsFixture, GeneratedIdsTakeTheSmallestFreeNumberAndCompareExactly)
{
    EXPECT_EQ(std::string(MakeBindItemId(item).GetString()), "item0");
    Add("item0", "A");
    Add("item2", "B");
    // With 0 and 2 taken the gap is filled: the answer is item1, not item3.
    EXPECT_EQ(std::string(MakeBindItemId(item).GetString()), "item1");
    Add("Item1", "C");  // another case is another id
    EXPECT_EQ(std::string(MakeBindItemId(item).GetString()), "item1");
    EXPECT_EQ(IsBindItemIdUsed(item, "ITEM0"), 0);
    EXPECT_EQ(IsBindItemIdUsed(item, "item2"), 1);
}

TEST_F(BindItemsFixture, UndoingADeletionPutsTheItemBackAtItsIndex)
{
    Add("item0", "A");
    Add("item1", "B");
    Add("item2", "C");
    const std::string before = FormText(item);
    // Drops the three insertion records, so the deletion becomes record 0.
    group.ClearActList();
    ASSERT_EQ(DeleteBindItem(item, "item1", port), 1);
    const std::string after = FormText(item);
    ASSERT_EQ(group.Count(), 1);
    EXPECT_EQ(group.GetAction(0), kActionBindDeleted);
    // The place between item0 and item2; without it undo could only append the item.
    EXPECT_EQ(group.GetSequence(0), 1);
    EXPECT_EQ(port.removed, std::vector<int>{1});

    // Replays go through a port with its own group, so that they add nothing to the group being
    // read: its record 0 is used for the undo and again for the redo.
    CTiUndoItem replay;
    UndoGroupBindPort quiet(&replay);
    // A fourth argument of 1 undoes the record, 0 does it again.
    ASSERT_EQ(ReplayBindRecord(item, group, 0, 1, quiet), 1);
    EXPECT_EQ(FormText(item), before);
    // The form has item1 back in the middle, but the tree lists it last: a replay restores the
    // order in the XML, not the one in the tree.
    EXPECT_EQ(TreeTexts(item, port), (std::vector<std::string>{"item0", "item2", "item1"}));
    ASSERT_EQ(ReplayBindRecord(item, group, 0, 0, quiet), 1);
    EXPECT_EQ(FormText(item), after);

    // An insertion undone and redone comes back at its index too.
    group.ClearActList();
    // Index 1 instead of -1 puts the item between item0 and item2, so undo and redo are tested
    // away from the end of the list.
    ASSERT_EQ(AddBindItem(item, "item1", "B", "text", "ds1", "", 1, port), 1);
    const std::string inserted = FormText(item);
    ASSERT_EQ(ReplayBindRecord(item, group, 0, 1, quiet), 1);
    EXPECT_EQ(FormText(item), after);
    ASSERT_EQ(ReplayBindRecord(item, group, 0, 0, quiet), 1);
    EXPECT_EQ(FormText(item), inserted);
}

TEST_F(BindItemsFixture, BindRowEdits)
{
    struct Row {
        const char* propid;
        const char* stored;
    } rows[] = {{"style.color", "color"}, {"style.", "style."}, {"text", "text"}};
    // "style.color" is stored as "color". "style." has nothing after the prefix and stays whole,
    // and "text" has no prefix to lose.
    for (const Row& row : rows)
        EXPECT_EQ(BindPropertyId(row.propid), row.stored) << row.propid;

    Add("item0", "A", "text");
    Add("item1", "B", "text");
    Add("item2", "B", "text", "ds2");  // a second item of B's text
    Add("item3", "C", "text");
    Add("item4", "A", "value");
    const std::vector<Cy_XString> ab{Cy_XString("A"), Cy_XString("B")};
    // Empty dataset and column: every matching item of both goes.
    ASSERT_EQ(ApplyBindRowEdit(item, "text", "", "", ab, port), 0);
    // An item goes only when both its component and its property match: item3 belongs to C and
    // item4 is A's value. item2 went too, although its dataset was ds2.
    EXPECT_EQ(BindText(), "<Bind>"
                          R"(<BindItem id="item3" compid="C" propid="text" datasetid="ds1" columnid=""/>)"
                          R"(<BindItem id="item4" compid="A" propid="value" datasetid="ds1" columnid=""/>)"
                          "</Bind>");
    // One commit for all three deletions, so the row edit forms a single undo group.
    EXPECT_EQ(port.commits, 1);
    // With a dataset: one new item per component without one, a style
    // property stored without its prefix.
    ASSERT_EQ(ApplyBindRowEdit(item, "style.color", "ds1", "col1", ab, port), 0);
    // The new items are appended but take the smallest free ids, 0 for A and then 1 for B, so ids
    // do not follow the order in the form.
    EXPECT_EQ(BindText(), "<Bind>"
                          R"(<BindItem id="item3" compid="C" propid="text" datasetid="ds1" columnid=""/>)"
                          R"(<BindItem id="item4" compid="A" propid="value" datasetid="ds1" columnid=""/>)"
                          R"(<BindItem id="item0" compid="A" propid="color" datasetid="ds1" columnid="col1"/>)"
                          R"(<BindItem id="item1" compid="B" propid="color" datasetid="ds1" columnid="col1"/>)"
                          "</Bind>");
    // An existing item is changed through the attribute edit.
    port.edits.clear();
    ASSERT_EQ(ApplyBindRowEdit(item, "style.color", "ds2", "", {Cy_XString("A")}, port), 0);
    // Only an edit with both parts empty deletes. Here the dataset is set, so the item stays and
    // its column is emptied from col1 to "".
    EXPECT_EQ(port.edits, (std::vector<std::string>{"datasetid=ds2", "columnid="}));
    EXPECT_EQ(TreeTexts(item, port), (std::vector<std::string>{"item3", "item4", "item0", "item1"}));

    // The same through the grid's bind row; another row does nothing.
    CTiPropGridItemBind row(u"style.color");
    row.SetBindValue(u"ds3", u"c3", FALSE);
    const std::vector<CTiObject*> selected{scene.Item("C")};
    // The property and the values come from the row and the component from the selected object,
    // giving the same edit as the call by name.
    ASSERT_EQ(ApplyBindRowEdit(item, &row, selected, port), 0);
    EXPECT_NE(BindText().find(R"(compid="C" propid="color" datasetid="ds3" columnid="c3")"), std::string::npos)
        << BindText();
    CTiPropGridItem plain(u"text");
    EXPECT_EQ(ApplyBindRowEdit(item, &plain, selected, port), -1);
}

TEST_F(BindItemsFixture, CopiedComponentsTakeTheirBindingsUnderNewIds)
{
    Add("item0", "A", "text");
    Add("item1", "A", "value", "ds1", "col");
    Add("item2", "B", "text");
    ASSERT_EQ(CopyBindings(item, Cy_XString("A"), Cy_XString("Div00.A00"), port), 0);
    // The copies follow all existing items in the order of A's own, with the next free ids 3 and
    // 4. A keeps its items, B's is not copied, and the target's dotted name is written as given.
    EXPECT_EQ(BindText(), "<Bind>"
                          R"(<BindItem id="item0" compid="A" propid="text" datasetid="ds1" columnid=""/>)"
                          R"(<BindItem id="item1" compid="A" propid="value" datasetid="ds1" columnid="col"/>)"
                          R"(<BindItem id="item2" compid="B" propid="text" datasetid="ds1" columnid=""/>)"
                          R"(<BindItem id="item3" compid="Div00.A00" propid="text" datasetid="ds1" columnid=""/>)"
                          R"(<BindItem id="item4" compid="Div00.A00" propid="value" datasetid="ds1" columnid="col"/>)"
                          "</Bind>");
    EXPECT_EQ(CopyBindings(item, Cy_XString(), Cy_XString("X"), port), -1);
}

TEST_F(BindItemsFixture, TheEditorsResultIsRecordedAndListedAgain)
{
    Add("item0", "A");
    Add("item1", "B");
    // The editor's copy of the content before, then its rewrite.
    xmlNodePtr previous = xmlCopyNode(BindElement(item, false), 1);
    _xmlNode* bind = BindElement(item, false);
    xmlNodePtr first = xmlFirstElementChild(bind);
    // Freeing a node does not take it out of its parent's child list, so it has to be unlinked
    // first.
    xmlUnlinkNode(first);
    xmlFreeNode(first);
    (void)Cy_XmlNode(Cy_XmlNode(bind).AppendChild("BindItem")).SetAttrStr("id", "item5");
    // Without this the two insertions from Add would be counted among the records below.
    group.ClearActList();
    ASSERT_EQ(ReplaceBindItemsFromEditor(item, previous, port, form), 1);
    // The caller still owns the copy after the call and frees it.
    xmlFreeNode(previous);
    // Two items before and two after make four records: item1 is on both sides and is recorded for
    // each, although it did not change.
    ASSERT_EQ(group.Count(), 4);
    const int actions[] = {27, 27, 26, 26};
    const int sequences[] = {0, 0, -1, -1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(group.GetAction(i), actions[i]);
        EXPECT_EQ(group.GetSequence(i), sequences[i]);
    }
    EXPECT_EQ(TreeTexts(item, port), (std::vector<std::string>{"item1", "item5"}));
    // B keeps its complete item: marked bound; A lost its own.
    CTiTreeCtrl* tree = item->GetTreeCtrl();
    EXPECT_EQ(tree->GetItemReservedData(scene.Item("B")->GetTreeItem()), kBoundMark);
    EXPECT_EQ(tree->GetItemReservedData(scene.Item("A")->GetTreeItem()), 0);
    EXPECT_EQ(port.rowRefreshes, 1);
}

// Each button stands for one case: A has a bind item without a dataset, B a complete one, and C
// has no bind item but is the target of an animation.
TEST(BindMarks, BoundByDatasetItemsOnlyAndTheEffectOfAnimations)
{
    FormObjectScene scene(R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40"/>
      <Button id="B" left="146" top="30" width="100" height="40"/>
      <Button id="C" left="140" top="70" width="100" height="40"/>
    </Layout>
    <Objects>
      <Dataset id="ds1"/>
      <MoveAnimation id="ani0" targetcomp="C"/>
    </Objects>
    <Bind>
      <BindItem id="item0" compid="A" propid="text" datasetid="" columnid=""/>
      <BindItem id="item1" compid="B" propid="text" datasetid="ds1" columnid=""/>
    </Bind>
  </Form>
</FDL>)");
    ASSERT_TRUE(scene.Ready());
    BindItemsPort port;
    CTiTreeCtrl* tree = scene.FormItem()->GetTreeCtrl();
    const auto marks = [&](const char* id) { return tree->GetItemReservedData(scene.Item(id)->GetTreeItem()); };
    (void)tree->SetItemReservedData(scene.Item("A")->GetTreeItem(), 0x10);  // other bits stay
    RefreshAllBindMarks(scene.FormItem(), scene.Form(), port);
    // The refresh works bit by bit: 0x10 is kept, and the bound mark is not added because item0
    // names no dataset.
    EXPECT_EQ(marks("A"), 0x10);
    EXPECT_EQ(marks("B"), kBoundMark);
    EXPECT_EQ(marks("C"), kEffectMark);
    // A later recomputation of C alone knows nothing of the animation.
    UpdateBindMarks(scene.FormItem(), scene.Item("C"), port);
    EXPECT_EQ(marks("C"), 0);
}

}  // namespace

namespace {

using namespace lumide::formbindings;

// The default scene has no bind items, so the answer is 0 and the text reaches the callback as a
// single line.
TEST(BindInfo, NothingToShowHidesTheOverlayAndSaysSo)
{
    FormObjectScene scene;
    ASSERT_TRUE(scene.Ready());
    std::vector<std::string> lines;
    EXPECT_EQ(ShowBindState(scene.Form(), [&](const Cy_XString& line) { lines.emplace_back(line.GetString()); }), 0);
    EXPECT_EQ(lines, std::vector<std::string>{"No bind item to show."});
}

TEST(BindInfo, TheDatasetPopupOfAGridWithoutDataset)
{
    // Design mode is set for the process as well as for this engine, and is cleared again at the
    // end so that later tests start without it.
    Cy_PlatformApp::SetDesignMode(1);
    Cy_PlatformGlobal* global = new Cy_PlatformGlobal();
    global->AddRef();
    global->SetDesignMode(1);
    // The class registry has to exist before the modules below can register their classes in it.
    ASSERT_EQ(global->InitClassRegistry(), 0);
    std::vector<plat::ModuleHandle> modules;
    // A module that does not load is passed over without a failure; if the grid's class is then
    // unknown, the check on Grid00 below stops the test.
    for (const char* name : {"lumwidgets", "lumsheet"})
        if (plat::ModuleHandle module = plat::LoadModule(name)) {
            // Kept so that each loaded module can be released once the engine has gone.
            modules.push_back(module);
            (void)global->RegisterModuleClasses(module);
        }
    {
        // The inner block ends the scene and the grid's item before the engine they were built
        // with is closed.
        plat::headless::Reset();
        FormObjectScene scene(R"(<?xml version="1.0" encoding="utf-8"?>
<FDL version="1.3">
  <Form id="abc" left="0" top="0" width="400" height="300">
    <Layout>
      <Button id="A" left="40" top="30" width="100" height="40"/>
      <Button id="B" left="146" top="30" width="100" height="40"/>
      <Button id="C" left="140" top="70" width="100" height="40"/>
      <Grid id="Grid00" left="10" top="120" width="200" height="100"/>
    </Layout>
    <Objects>
      <Dataset id="ds1"/>
    </Objects>
    <Bind>
      <BindItem id="item0" compid="Grid00" propid="tooltiptext" datasetid="ds1" columnid="col"/>
      <BindItem id="item1" compid="Grid00" propid="text" datasetid="" columnid=""/>
    </Bind>
  </Form>
</FDL>)",
                              global);
        ASSERT_TRUE(scene.Ready());
        Cy_Object* grid = scene.Get("Grid00");
        ASSERT_NE(grid, nullptr);
        const std::vector<BindInfoEntry> entries = BindInfoEntries(scene.FormItem(), scene.Form(), grid, kBindInfoDataset);
        std::vector<std::string> texts;
        for (const BindInfoEntry& entry : entries)
            texts.emplace_back(entry.text.GetString());
        ASSERT_FALSE(texts.empty());
        // The entry for the empty dataset property comes first, with nothing after the colon. The
        // complete bind item comes last, written as property, dataset and column.
        EXPECT_EQ(texts.front(), "binddataset: ");
        EXPECT_EQ(texts.back(), "tooltiptext: ds1 (col)");
        // Choosing the empty entry selects nothing; the bind item's, ds1.
        EXPECT_EQ(SelectBindInfoEntry(scene.Form(), entries.front()), -1);
        EXPECT_EQ(SelectBindInfoEntry(scene.Form(), entries.back()), 0);

        // A dataset property given a value marks the grid bound and clears
        // the effect mark; emptied, the marks are computed again (its
        // complete bind item keeps it bound).
        struct MarksPort : BindItemsPort {
            // Takes the place of the tree update and keeps the bits to set and to clear as a pair,
            // so the calls can be compared.
            void SetTreeItemMarks(CTiObject*, int set, int clear) override { calls.emplace_back(set, clear); }
            std::vector<std::pair<int, int>> calls;
        } marks;
        // A design item made by hand around the grid, held by a counted pointer that releases it
        // at the end of the block.
        Cy_ObjectPtrT<CTiObject> gridItem(new CTiObject(nullptr, nullptr, nullptr, "Grid00", QD_ITEM_COMPONENT, grid, 127));
        ASSERT_GE(grid->SetProperty(Cy_XString("binddataset"), Cy_Variant(Cy_XString("ds1"))), 0);
        UpdateBindMarksForProperty(scene.FormItem(), gridItem.Get(), "binddataset", marks);
        ASSERT_GE(grid->SetProperty(Cy_XString("binddataset"), Cy_Variant(Cy_XString(""))), 0);
        UpdateBindMarksForProperty(scene.FormItem(), gridItem.Get(), "binddataset", marks);
        UpdateBindMarksForProperty(scene.FormItem(), gridItem.Get(), "text", marks);  // no dataset row: nothing
        // Each pair is the bits to set, then the bits to clear. In the second both marks are
        // cleared and the bound one is set again, so whoever applies a pair must clear first.
        // There is no third pair, because "text" reports nothing.
        const std::vector<std::pair<int, int>> expected{{kBoundMark, kEffectMark}, {kBoundMark, kBoundMark | kEffectMark}};
        EXPECT_EQ(marks.calls, expected);
    }
    // The engine is closed and its reference given back before the modules are freed, since
    // classes registered in it have their code there.
    global->Close();
    global->Release();
    for (plat::ModuleHandle module : modules)
        plat::FreeModule(module);
    Cy_PlatformApp::ClearDesignMode();
    plat::headless::Reset();
}

}  // namespace
