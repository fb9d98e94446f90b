// The project tree following its files' undo and redo over an opened
// fixture project: each case does a step through the model's operations,
// undoes and redoes it through the file item (whose sends reach the model
// through its message window), and compares the tree dump after each; the
// engines' datasets are read back, and steps that name what is not there
// leave the tree as it was.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/model/ports/PropertyEditHost.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiGlobalvarsItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "tests/project/doubles/TreeDump.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

namespace undo_mirror_test {

using namespace lumide::project;

// Adds to the fixture project what the undo cases share: the dump, the way from a tree item to its
// file, and the engine's global variables. Cases that need other contents write their file before
// Open.
class UndoMirror : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        ASSERT_TRUE(model.AttachMessageWindow());
    }
    // The dumps carry the " *" marks, so comparing two of them also compares the modified state
    // and which items hold engine objects, not only names and order.
    std::string Dump(HTREEITEM item) const { return project_doubles::DumpTree(model.GetTree(), item, true); }
    // Null when the item's data is not a file item, so it is meant for items such as the globals,
    // an application or a form, which carry their own undo.
    CTiFileItem* File(HTREEITEM item) const { return dynamic_cast<CTiFileItem*>(model.GetTree().GetItemData(item)); }
    // The dumps after the step, its undo and its redo.
    void ExpectSteps(HTREEITEM fileItem, const std::string& done, const std::string& undone)
    {
        EXPECT_EQ(Dump(fileItem), done);
        ASSERT_EQ(File(fileItem)->Undo(), 1);
        EXPECT_EQ(Dump(fileItem), undone);
        ASSERT_EQ(File(fileItem)->Redo(), 1);
        EXPECT_EQ(Dump(fileItem), done);
    }
    // Looked up afresh on each call, and null when the engines have no platform global. Cases test
    // it once before relying on it.
    Cy_GlobalVariableContext* Globals()
    {
        Cy_PlatformGlobal* global = engines->GetPlatformGlobal(nullptr, false);
        return global ? global->GetGlobalVariableContext() : nullptr;
    }
};

TEST_F(UndoMirror, TheOnlyGlobalImageTakesItsFolderAlong)
{
    // Written without images, so the one added below is the first and its folder has to appear
    // with it and go with it.
    Write("p/globals.xml", "<GlobalVariables><Dataset id=\"ds\"/></GlobalVariables>");
    ASSERT_TRUE(Open());
    HTREEITEM globals = Find(kItemGlobals);
    model.GetTree().SelectItem(globals);
    ASSERT_EQ(model.AddGlobalImageFiles({folder + "/Base/logo.png"}), 1);
    // (" *" after GlobalVariables: the file is modified; after ds and logo:
    // their items hold their engine objects.)
    ExpectSteps(globals,
                "11 GlobalVariables *\n"
                "  12 Datasets\n"
                "    13 ds *\n"
                "  17 Images\n"
                "    18 logo *\n",
                "11 GlobalVariables\n"
                "  12 Datasets\n"
                "    13 ds *\n");
}

TEST_F(UndoMirror, RenamedGlobalDatasetComesBackInTreeAndEngine)
{
    ASSERT_TRUE(Open());
    HTREEITEM ds = Find(kItemDataset, "ds");
    HTREEITEM globals = Find(kItemGlobals);
    ASSERT_TRUE(ds && globals && Globals());
    // The row plays the edited line of the property grid, with the property name and the new
    // value. The test keeps ownership and lends it to the model for the call.
    auto row = std::make_unique<CTiPropGridItem>(CString("id"), CString("dsMain").GetString());
    // 0 is the result of an accepted change here, unlike the operations in the other cases that
    // return 1.
    ASSERT_EQ(model.OnPropertyChanged(model.GetTree().GetItemData(ds), row.get()), 0);
    EXPECT_TRUE(Globals()->FindDatasetObject(Cy_XString("dsMain")));

    ASSERT_EQ(File(globals)->Undo(), 1);
    // The handle found before the rename is used throughout: undo and redo change the item in
    // place and do not replace it.
    EXPECT_EQ(model.GetTree().GetItemText(ds), "ds");
    EXPECT_STREQ(model.GetTree().GetItemData(ds)->GetName(), "ds");
    EXPECT_TRUE(Globals()->FindDatasetObject(Cy_XString("ds")));
    // The other name must be gone as well, otherwise the engine would hold the dataset under two
    // names.
    EXPECT_FALSE(Globals()->FindDatasetObject(Cy_XString("dsMain")));
    ASSERT_EQ(File(globals)->Redo(), 1);
    EXPECT_EQ(model.GetTree().GetItemText(ds), "dsMain");
    EXPECT_TRUE(Globals()->FindDatasetObject(Cy_XString("dsMain")));
    EXPECT_FALSE(Globals()->FindDatasetObject(Cy_XString("ds")));
}

TEST_F(UndoMirror, RemovedDatasetComesBackUnderItsFolder)
{
    ASSERT_TRUE(Open());
    HTREEITEM globals = Find(kItemGlobals);
    const std::string before = Dump(globals);
    ASSERT_EQ(model.RemoveObject(Find(kItemDataset, "ds")), 1);
    const std::string removed = Dump(globals);
    // The folder's own text "Datasets" does not contain "ds", so a hit could only come from the
    // dataset.
    EXPECT_EQ(removed.find("ds"), std::string::npos);
    ASSERT_EQ(File(globals)->Undo(), 1);
    // Back in its place, with its engine object as the open made it.
    EXPECT_EQ(Dump(globals), "11 GlobalVariables\n  12 Datasets\n    13 ds *\n      14 c\n  17 Images\n    18 logo *\n");
    // The same text as after the undo: the column is back below the dataset, and the globals no
    // longer count as modified.
    EXPECT_EQ(before, "11 GlobalVariables\n  12 Datasets\n    13 ds *\n      14 c\n  17 Images\n    18 logo *\n");
    EXPECT_TRUE(Globals()->FindDatasetObject(Cy_XString("ds")));
    ASSERT_EQ(File(globals)->Redo(), 1);
    EXPECT_EQ(Dump(globals), removed);
}

TEST_F(UndoMirror, FrameFollowsItsPathBelowTheMainFrame)
{
    // One frame set with a single child frame, so the inserted frame gets a sibling and its order
    // in the dump matters.
    Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                      "<Application id=\"a\"><Layout><MainFrame id=\"MainFrame\"><VFrameSet id=\"set\">"
                      "<Frames><ChildFrame id=\"c0\"/></Frames></VFrameSet></MainFrame></Layout>"
                      "</Application></ADL>");
    ASSERT_TRUE(Open());
    HTREEITEM application = Find(kItemApplication, "ADL 'a'");
    HTREEITEM set = Find(24, "set");
    ASSERT_TRUE(application && set);
    const std::string before = Dump(application);
    model.GetTree().SelectItem(set);
    // 27 is the item type under which "c0" is found below; the selected frame set is of type 24.
    ASSERT_TRUE(model.InsertFrame(27));
    const std::string inserted = Dump(application);
    // Without a visible change the comparisons after undo and redo would hold even if neither did
    // anything.
    ASSERT_NE(inserted, before);
    ASSERT_EQ(File(application)->Undo(), 1);
    EXPECT_EQ(Dump(application), before);
    ASSERT_EQ(File(application)->Redo(), 1);
    EXPECT_EQ(Dump(application), inserted);
    // The frame removed and the removal undone: back under its frame set.
    ASSERT_EQ(model.RemoveObject(Find(27, "c0")), 1);
    // The redo above left both frames in place, so undoing this removal must give the dump with
    // both, not the one from the open.
    ASSERT_EQ(File(application)->Undo(), 1);
    EXPECT_EQ(Dump(application), inserted) << inserted;
}

// A tray's popup item taken away comes back under its tray with its
// object; the tray itself, removed and brought back, with its items.
TEST_F(UndoMirror, TrayPopupItemComesBackUnderItsTray)
{
    // Two popup items, so that the place of the first can be told by its neighbour once it is
    // back.
    Write("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/>"
                      "<Application id=\"a\"><Layout><Tray id=\"tray\" tooltip=\"t\"><TrayPopupMenuItems>"
                      "<PopupMenu id=\"pm1\"/><PopupMenu id=\"pm2\"/></TrayPopupMenuItems></Tray></Layout>"
                      "</Application></ADL>");
    ASSERT_TRUE(Open());
    HTREEITEM application = Find(kItemApplication, "ADL 'a'");
    HTREEITEM tray = Find(kItemTray, "tray");
    ASSERT_TRUE(application && tray);
    const std::string before = Dump(application);
    ASSERT_EQ(model.RemoveObject(Find(kItemTrayPopupItem, "pm1")), 1);
    const std::string removed = Dump(application);
    EXPECT_EQ(removed.find("pm1"), std::string::npos) << removed;
    ASSERT_EQ(File(application)->Undo(), 1);
    EXPECT_EQ(Dump(application), before);
    // Searched for again, because the removal took the old item out of the tree and the undo made
    // another.
    HTREEITEM back = Find(kItemTrayPopupItem, "pm1");
    ASSERT_TRUE(back);
    EXPECT_EQ(model.GetTree().GetParentItem(back), tray);
    // Back ahead of "pm2", as in the file, and not appended after it.
    EXPECT_EQ(model.GetTree().GetNextSiblingItem(back), Find(kItemTrayPopupItem, "pm2"));
    CTiObject* object = model.GetTree().GetItemData(back);
    ASSERT_TRUE(object && object->GetObject());
    // The engine side has to match too: the new item's object must have the tray's object as its
    // parent, which the dump does not show.
    EXPECT_EQ(object->GetObject()->GetParentObject(), model.GetTree().GetItemData(tray)->GetObject());
    ASSERT_EQ(File(application)->Redo(), 1);
    EXPECT_EQ(Dump(application), removed);

    ASSERT_EQ(model.RemoveObject(tray), 1);
    ASSERT_EQ(File(application)->Undo(), 1);
    // "pm1" was taken away again by the last redo, so the tray returns with "pm2" alone. That is
    // why this compares with the later dump and not with the first one.
    EXPECT_EQ(Dump(application), removed);
}

// An animation's contents changed, undone and redone: its engine object's
// items are made again from the element each time.
TEST_F(UndoMirror, AnimationItemsFollowItsContents)
{
    Write("p/globals.xml", "<GlobalVariables><TransitionAnimation id=\"ta\"><TransitionPropItem propid=\"left\" "
                           "propval=\"10\"/></TransitionAnimation></GlobalVariables>");
    ASSERT_TRUE(Open());
    HTREEITEM globals = Find(kItemGlobals);
    HTREEITEM member = Find(kItemObject, "ta");
    ASSERT_TRUE(globals && member);
    CTiObject* object = model.GetTree().GetItemData(member);
    // The engine object is made explicitly, since the recorded step and the reading of the items
    // both go through it.
    ASSERT_TRUE(model.CreateItemObject(member, kItemObject, nullptr));
    ASSERT_TRUE(object && object->GetObject() && object->GetNode());
    // Reads the list from the engine object on each call, because undo and redo make its items
    // anew. It gives the propids joined by commas, such as "top,width", or "(none)" when the
    // property holds no list.
    const auto items = [&] {
        Cy_Variant value;
        (void)object->GetObject()->GetProperty(Cy_XString("items"), value);
        auto* list = dynamic_cast<Cy_ObjectArrayObject*>(value.Deref().ToObject());
        std::string out = list ? "" : "(none)";
        for (int i = 0; list && i < list->GetCount(); ++i) {
            Cy_Variant id;
            (void)list->GetObjectAt(i)->GetProperty(Cy_XString("propid"), id);
            out += (i ? "," : "") + std::string(id.Deref().ToString().GetString());
        }
        return out;
    };
    _xmlNode* element = object->GetNode();
    // A deep copy taken before the element is emptied; it is the state the undo goes back to.
    _xmlNode* before = xmlCopyNode(element, 1);
    // Each child is unlinked before it is freed, which moves the element's child pointer on to the
    // next one and ends the loop at null.
    while (element->children) {
        _xmlNode* gone = element->children;
        xmlUnlinkNode(gone);
        xmlFreeNode(gone);
    }
    for (const char* id : {"top", "width"})
        xmlSetProp(xmlNewChild(element, nullptr, BAD_CAST "TransitionPropItem", nullptr), BAD_CAST "propid",
                   BAD_CAST id);
    _xmlNode* after = xmlCopyNode(element, 1);
    CTiFileItem* file = File(globals);
    // The element was edited directly and not through a model operation, so the step has to be
    // recorded by hand, with the contents before and after it.
    ASSERT_GT(file->GetUndoItem()->Add(9, __qd_action_basic{4}, object->GetObject(), 0, before, after, -1), 0);
    // Closes the recorded step, so that the Undo below takes it back as one.
    file->OnUndoPoint();
    // Both copies belong to the test, which releases them once the step is recorded.
    xmlFreeNode(before);
    xmlFreeNode(after);
    ASSERT_EQ(file->Undo(), 1);
    // "left" comes from the first copy, and "top,width" after the redo from the second.
    EXPECT_EQ(items(), "left");
    ASSERT_EQ(file->Redo(), 1);
    EXPECT_EQ(items(), "top,width");
}

TEST_F(UndoMirror, FormStyleFolderFollowsItsOnlyStyle)
{
    ASSERT_TRUE(Open());
    HTREEITEM form = Find(kItemForm, "g");
    ASSERT_TRUE(form);
    // The fixture's form starts without a style, so the update below has to create the folder
    // along with the style.
    const std::string bare = Dump(form);
    ASSERT_EQ(model.UpdateStyleItems(form, "Base::f.css"), 1);
    const std::string styled = Dump(form);
    // The indents place the folder directly below the form and the style inside the folder.
    EXPECT_NE(styled.find("  33 Styles\n    34 Base::f.css"), std::string::npos) << styled;
    ExpectSteps(form, styled, bare);
}

TEST_F(UndoMirror, StepsNamingWhatIsNotThereChangeNothing)
{
    ASSERT_TRUE(Open());
    HTREEITEM globals = Find(kItemGlobals);
    HTREEITEM application = Find(kItemApplication, "ADL 'a'");
    const std::string globalsBefore = Dump(globals), applicationBefore = Dump(application);

    // A frame path that cannot be followed.
    CTiUndoItem frames;
    // The steps of this case are put together by hand and given straight to the model, past the
    // file's own undo, so they can name things the project does not have.
    frames.Add(14, static_cast<__qd_action_basic>(3), Cy_XString("MainFrame.nosuch"), Cy_XString("title"),
               Cy_XString("a"), Cy_XString("b"), 0);
    // A frame path that leads nowhere is reported as -1, while the dataset steps below give 0.
    EXPECT_EQ(model.OnUndoReplayed(File(application), &frames, 0, 1), -1);

    // A dataset put back at an index its document does not have (the
    // file changed under the tree), and another whose id is not there.
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr stored = xmlNewDocNode(doc, nullptr, BAD_CAST "Dataset", nullptr);
    // As the root, the element belongs to the document, which must stay until the last replay
    // because the recorded steps were built from it.
    xmlDocSetRootElement(doc, stored);
    xmlSetProp(stored, BAD_CAST "id", BAD_CAST "gone");
    Cy_ObjectPtr gone(new CTiObject(nullptr, nullptr, nullptr, "gone", 0, nullptr, 0));
    Cy_ObjectPtr ds(new CTiObject(nullptr, nullptr, nullptr, "ds", 0, nullptr, 0));
    CTiUndoItem datasets;
    // The index is far beyond the fixture's single dataset "ds".
    ASSERT_EQ(datasets.Add(6, static_cast<__qd_action_basic>(1), gone.Get(), 7, nullptr, stored, -1), 1);
    EXPECT_EQ(model.OnUndoReplayed(File(globals), &datasets, 0, 0), 0);
    ASSERT_EQ(datasets.Add(6, static_cast<__qd_action_basic>(2), gone.Get(), 0, stored, nullptr, -1), 1);
    // The third argument picks the step by the order of the Add calls: 1 is the second one, and
    // the next replay takes 2.
    EXPECT_EQ(model.OnUndoReplayed(File(globals), &datasets, 1, 1), 0);
    // An element that is there, at an index it is not at: nothing put back.
    xmlSetProp(stored, BAD_CAST "id", BAD_CAST "ds");
    // The id now matches a dataset in the tree, but that one is not at index 3. Both have to agree
    // before the mirror acts.
    ASSERT_EQ(datasets.Add(6, static_cast<__qd_action_basic>(1), ds.Get(), 3, nullptr, stored, -1), 1);
    EXPECT_EQ(model.OnUndoReplayed(File(globals), &datasets, 2, 0), 0);
    // Areas and actions the mirror does not know.
    CTiUndoItem other;
    ASSERT_EQ(other.Add(3, static_cast<__qd_action_basic>(1), ds.Get(), 0, nullptr, stored, -1), 1);
    ASSERT_EQ(other.Add(6, static_cast<__qd_action_basic>(5), ds.Get(), 0, stored, stored, -1), 1);
    EXPECT_EQ(model.OnUndoReplayed(File(globals), &other, 0, 0), 0);
    EXPECT_EQ(model.OnUndoReplayed(File(globals), &other, 1, 0), 0);
    // Only two steps were added, so 5 lies past the end and is answered like an unknown step.
    EXPECT_EQ(model.OnUndoReplayed(File(globals), &other, 5, 0), 0);
    xmlFreeDoc(doc);

    // Compared once at the end, after all the replays, so a change left behind by one of them
    // would show here.
    EXPECT_EQ(Dump(globals), globalsBefore);
    EXPECT_EQ(Dump(application), applicationBefore);
}

} // namespace undo_mirror_test
