// Property edits of the property pane written into the project files of
// an opened fixture project: rows of the landed property-grid row model
// built directly; the files saved and compared, the output lines, boxes,
// undo records and tree texts read back.
#include "tests/project/ops/OpsProjectFixtureA.h"

#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/edits/PropertyEdits.h"
#include "lumide/project/model/ports/PropertyEditHost.h"
#include "lumide/project/model/tree/ItemTypes.h"

#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_GlobalVariableContext.h"
#include "lumdata/Cy_Dataset.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <sys/stat.h>

#include <memory>
#include <string>

namespace property_edits_test {

using namespace lumide::project;

// Plays the property pane's host. Only the text held in `refused` is turned down, so a test
// chooses between the accepting and the refusing path by the value it types.
struct RecordingEditHost : PropertyEditHost {
    bool CheckRowValue(CTiObject*, CTiPropGridItem*, const char* value) override
    {
        // The object and the row are ignored and the match is exact: "refused" fails for whatever
        // property is edited, while "Refused" or an empty value passes.
        return std::string(value) != refused;
    }
    void OnScreenRenamed(const char* name, const char* themeId) override
    {
        // Kept as one space-separated text, so renaming a screen to tablet logs "screen tablet "
        // followed by the theme id.
        calls.push_back(std::string("screen ") + name + " " + themeId);
    }
    std::string refused = "refused";
    std::vector<std::string> calls;
};

class PropertyEdits : public ops_fixture_a::OpsProject {
protected:
    void SetUp() override
    {
        OpsProject::SetUp();
        // The model is given the address of the fixture's own host, so a test can read
        // `host.calls` straight after an edit.
        model.SetPropertyEditHost(&host);
    }
    // A row of the property as the grid builds it.
    std::unique_ptr<CTiPropGridItem> Row(const char* name, const std::string& value, int editType = 1)
    {
        // The value passes through c_str(), so it ends at the first null character. The edit type
        // is 1 unless the caller says otherwise; the url test passes 11.
        auto row = std::make_unique<CTiPropGridItem>(CString(name), CString(value.c_str()).GetString());
        row->SetEditType(editType);
        return row;
    }
    int Edit(HTREEITEM item, const char* name, const std::string& value, int editType = 1)
    {
        // The row lives only for this one call. The result is that of OnPropertyChanged, and 0
        // alone does not prove a change: a boxed id and a read-only file give 0 as well, so tests
        // also check the attribute, the record or the output line.
        auto row = Row(name, value, editType);
        return model.OnPropertyChanged(model.GetTree().GetItemData(item), row.get());
    }
    CTiFileItem* OwnerOf(HTREEITEM item) const
    {
        CTiObject* object = model.GetTree().GetItemData(item);
        // An application item is a file item itself and is returned as such; the others lead to
        // the file item they belong to. The undo list, the modified flag and the lock are all
        // reached through this owner. The item must carry an object, as the pointer is used
        // without a check.
        auto* self = object->GetItemType() == kItemApplication ? dynamic_cast<CTiFileItem*>(object) : nullptr;
        return self ? self : dynamic_cast<CTiFileItem*>(object->GetFileItem());
    }
    // The owner saved through its lock, and its file read back.
    std::string Saved(HTREEITEM item)
    {
        CTiFileItem* owner = OwnerOf(item);
        // EXPECT and not ASSERT, since gtest's fatal checks need a function returning void. After
        // a failed save the file is still read, and the caller's comparison then shows what is on
        // disk.
        EXPECT_GT(CQDFileLockManager::GetInstance()->UpdateLock(owner, 0), 0);
        return Read(owner->GetFile()->GetFileFullPath().GetString());
    }
    // The last undo group's first record as "area action name old new".
    std::string LastRecord(HTREEITEM item)
    {
        CTiUndoItem* group = OwnerOf(item)->GetUndoList().GetUndoItem();
        // No group and a group without records both give the empty text, so a comparison with an
        // expected record fails in the ordinary way instead of reading record 0 of nothing.
        if (!group || group->Count() == 0)
            return "";
        // Value index 1 is the old value and index 0 the new one, hence the reversed order.
        // Renaming ds to dsMain gives "6 3 id ds dsMain"; an empty old value leaves two spaces in
        // a row.
        return std::to_string(group->GetArea(0)) + " " + std::to_string(group->GetAction(0)) + " " +
               group->GetXmlAttrID(0, 1).GetString() + " " + group->GetXmlAttrVal(0, 1).GetString() + " " +
               group->GetXmlAttrVal(0, 0).GetString();
    }
    std::string Text(HTREEITEM item) const { return model.GetTree().GetItemText(item).GetString(); }

    RecordingEditHost host;
};

TEST(PropertyEditAreas, FollowTheItemTypeAndTheOwner)
{
    // The owner matters as much as the item: type 34 gives 13 in owner 21, 4 in owner 38 and 0 in
    // owner 11. Pairs without an area give -1, which has to stay distinct from 0, a result of its
    // own.
    struct Case {
        int itemType, ownerType, area;
    } const cases[] = {
        {4, 1, 28},   {13, 11, 6},  {16, 11, 8},  {18, 11, 7},  {20, 11, 9},  {20, 21, 0},  {21, 21, 11},
        {22, 21, 14}, {29, 21, 14}, {30, 21, 15}, {32, 21, 16}, {34, 21, 13}, {34, 38, 4},  {34, 11, 0},
        {36, 21, 17}, {37, 21, 18}, {90, 21, 20}, {40, 38, -1}, {38, 38, -1}, {19, 11, -1}, {31, 21, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropertyUndoArea(c.itemType, c.ownerType), c.area) << c.itemType << " in " << c.ownerType;
}

TEST_F(PropertyEdits, DatasetEditsReachTheGlobalsFile)
{
    ASSERT_TRUE(Open());
    HTREEITEM ds = Find(kItemDataset, "ds");
    ASSERT_TRUE(ds);
    // Taken before the first edit, so that the refused edits below can be shown to leave the
    // file's bytes alone.
    const std::string before = Read(folder + "/globals.xml");

    // The inner dataset's id is refused with the box, nothing written.
    TiBoxAnswer::AnswerBox(u"OK");
    // The answer has to be set before this call, because the box comes up inside the edit. The
    // refusal still returns 0; the box and the missing undo group are what tell it from a rename.
    EXPECT_EQ(Edit(ds, "id", "InnerDataset"), 0);
    ASSERT_EQ(TiBoxAnswer::BoxesShown().size(), 1u);
    // The message shows the id in lower case although InnerDataset was typed.
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].text,
              u"Cannot use the ID. The ID(of Dataset) 'innerdataset' is a invalid identifier.");
    EXPECT_EQ(TiBoxAnswer::BoxesShown()[0].caption, u"Error");
    EXPECT_EQ(OwnerOf(ds)->GetUndoList().GetUndoItem(), nullptr);

    // A value the row's check refuses: 16611 and -1, nothing recorded.
    EXPECT_EQ(Edit(ds, "id", "refused"), -1);
    EXPECT_EQ(Lines().back(), "0 16611 Fail to set property 'id' of 'ds'. Invalid value 'refused'.");
    EXPECT_EQ(OwnerOf(ds)->GetUndoList().GetUndoItem(), nullptr);
    EXPECT_EQ(Read(folder + "/globals.xml"), before);

    // An empty value of a property nobody knows: the attribute written
    // empty, 1.
    EXPECT_EQ(Edit(ds, "nosuchprop", ""), 1);
    EXPECT_EQ(model.GetTree().GetItemData(ds)->GetAttrStr("nosuchprop"), Cy_XString(""));
    // An empty attribute text does not by itself prove that the attribute exists, so the node is
    // asked directly.
    EXPECT_TRUE(xmlHasProp(model.GetTree().GetItemData(ds)->GetNode(), BAD_CAST "nosuchprop"));

    // A value the setter refuses reaches the file through the fallback.
    EXPECT_EQ(Edit(ds, "nosuchprop", "kept"), 0);
    // The old value is empty because the step before wrote the attribute empty, which accounts for
    // the two spaces. Area 6 is the table's entry for item type 13 in owner 11.
    EXPECT_EQ(LastRecord(ds), "6 3 nosuchprop  kept");
    // The edit alone has locked the file; the save through that lock comes only in the next check.
    EXPECT_TRUE(CQDFileLockManager::GetInstance()->IsLocked(Cy_XString((folder + "/globals.xml").c_str())));
    // The whole file is compared: id is still ds after the two refused renames, and nosuchprop is
    // the one trace of this test's edits.
    EXPECT_EQ(Saved(ds), "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<GlobalVariables>\n"
                         "  <Dataset id=\"ds\" nosuchprop=\"kept\">\n    <ColumnInfo>\n      <Column id=\"c\"/>\n"
                         "    </ColumnInfo>\n  </Dataset>\n  <Images>\n    <Image id=\"logo\" url=\"Base::logo.png\"/>\n"
                         "  </Images>\n</GlobalVariables>\n");
}

TEST_F(PropertyEdits, RenamedDatasetIsRecordedForUndo)
{
    ASSERT_TRUE(Open());
    HTREEITEM ds = Find(kItemDataset, "ds");
    ASSERT_TRUE(ds);
    EXPECT_EQ(Edit(ds, "id", "dsMain"), 0);
    EXPECT_EQ(model.GetTree().GetItemData(ds)->GetAttrStr("id"), Cy_XString("dsMain"));
    EXPECT_EQ(LastRecord(ds), "6 3 id ds dsMain");
    EXPECT_EQ(OwnerOf(ds)->IsModified(), 1);
}

TEST_F(PropertyEdits, EmptiedFilterShowsEveryRowInTheEngines)
{
    ASSERT_TRUE(Open());
    HTREEITEM ds = Find(kItemDataset, "ds");
    ASSERT_TRUE(ds);
    // Looked up afresh at each use, so no pointer to the engines' dataset is held across an edit
    // that might replace it.
    const auto engineDataset = [&]() -> Cy_Dataset* {
        Cy_PlatformGlobal* global = engines->GetPlatformGlobal(nullptr, false);
        return global && global->GetGlobalVariableContext()
                   ? global->GetGlobalVariableContext()->FindDatasetObject(Cy_XString("ds"))
                   : nullptr;
    };
    // The engines' dataset follows the edited element.
    EXPECT_EQ(Edit(ds, "filterstr", "c > 2"), 0);
    ASSERT_TRUE(engineDataset());
    // Puts a filter in force by hand. Without it the filter could have been empty all along, and
    // the check after the emptying edit would prove nothing.
    engineDataset()->SetCurrentFilterStr(Cy_XString("c > 2"));
    EXPECT_EQ(Edit(ds, "filterstr", ""), 0);
    ASSERT_TRUE(engineDataset());
    EXPECT_EQ(engineDataset()->GetCurrentFilterStr(), Cy_XString(""));
    EXPECT_EQ(model.GetTree().GetItemData(ds)->GetAttrStr("filterstr"), Cy_XString(""));
}

TEST_F(PropertyEdits, ReadOnlyOwnerIsReportedAndLeftAlone)
{
    ASSERT_TRUE(Open());
    HTREEITEM ds = Find(kItemDataset, "ds");
    ASSERT_TRUE(ds);
    const std::string path = folder + "/globals.xml";
    const std::string before = Read(path);
    // Write permission is taken away just for the edit and given back right after it, before any
    // check can fail.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(Edit(ds, "id", "other"), 0);
    ::chmod(path.c_str(), 0644);
    // The edit returned 0 as a successful one does, so the output line is where the refusal shows.
    EXPECT_EQ(Lines().back(), "0 0 Fail to modify a property. The file is read-only : \"" + path + "\"");
    EXPECT_EQ(model.GetTree().GetItemData(ds)->GetAttrStr("id"), Cy_XString("ds"));
    EXPECT_EQ(OwnerOf(ds)->GetUndoList().GetUndoItem(), nullptr);
    EXPECT_EQ(Read(path), before);
}

TEST_F(PropertyEdits, FormComponentsAreNotThePanesToWrite)
{
    ASSERT_TRUE(Open());
    HTREEITEM form = Find(kItemForm, "f");
    ASSERT_TRUE(form);
    // Checked before btn is looked up, so that a form that failed to load is reported as that and
    // not as a missing component.
    ASSERT_TRUE(model.GetTree().GetItemData(form)->IsLoadSuccess());
    HTREEITEM button = Find(kItemComponent, "btn");
    ASSERT_TRUE(button);
    EXPECT_EQ(Edit(button, "text", "x"), -1);
    EXPECT_EQ(Edit(nullptr, "text", "x"), -1);
    // Calls the model directly, because Edit builds a row each time and could not pass a null one.
    EXPECT_EQ(model.OnPropertyChanged(model.GetTree().GetItemData(button), nullptr), -1);
}

TEST_F(PropertyEdits, FileRowsBecomeServiceUrlsOrRelativePaths)
{
    ASSERT_TRUE(Open());
    HTREEITEM form = Find(kItemForm, "f");
    ASSERT_TRUE(form);
    ASSERT_TRUE(model.GetTree().GetItemData(form)->IsLoadSuccess());
    HTREEITEM style = Find(kItemStyleSheet);
    ASSERT_TRUE(style);
    // A full path under the Base folder turns into the service form, Base::a.jfdl. Another full
    // path is made relative to a folder one level below the project's, so css/z.css gets a leading
    // "../". Paths typed as relative stay as they are, backslash included.
    struct Case {
        std::string typed, written;
    } const cases[] = {
        {folder + "/Base/a.jfdl", "Base::a.jfdl"},
        {"../x.css", "../x.css"},
        {"..\\x.css", "..\\x.css"},
        {"./y.css", "./y.css"},
        {folder + "/css/z.css", "../css/z.css"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Edit(style, "url", c.typed, 11), 0) << c.typed;
        EXPECT_EQ(model.GetTree().GetItemData(style)->GetAttrStr("url"), Cy_XString(c.written.c_str())) << c.typed;
        // The style's item follows its url.
        EXPECT_EQ(Text(style), c.written);
        // Only the first eight characters are compared, since the old value is whatever the
        // previous case left behind. Area 4 belongs to type 34 in owner 38, so the record sits
        // with the form and not with the application.
        EXPECT_EQ(LastRecord(style).substr(0, 8), "4 3 url ") << c.typed;
    }
}

TEST_F(PropertyEdits, ApplicationEditsFollowIntoTheProject)
{
    ASSERT_TRUE(Open());
    HTREEITEM application = Find(kItemApplication, "ADL 'a'");
    ASSERT_TRUE(application);
    CTiFileItem* adl = OwnerOf(application);

    // useajax goes through the object's setter and only marks the file.
    EXPECT_EQ(Edit(application, "useajax", "true"), 0);
    EXPECT_EQ(adl->IsModified(), 1);
    EXPECT_EQ(adl->GetUndoList().GetUndoItem(), nullptr);
    // The modified mark is the last two characters of the tree text, whatever name stands before
    // it.
    EXPECT_EQ(Text(application).substr(Text(application).size() - 2), " *");

    // The id renames the project's ADL element.
    EXPECT_EQ(Edit(application, "id", "main"), 0);
    // The project file is read without a save having been asked for, so the edit itself must have
    // written it.
    EXPECT_EQ(Read(folder + "/p.jprj").find("<ADL id=\"main\" url=\"a.jadl\"/>") != std::string::npos, true)
        << Read(folder + "/p.jprj");
    // This is the owner's first record, as useajax left none. Area 11 is the entry for type 21 in
    // owner 21.
    EXPECT_EQ(LastRecord(application), "11 3 id a main");
}

TEST_F(PropertyEdits, ScreenRenameTellsTheViews)
{
    ASSERT_TRUE(Open());
    HTREEITEM screen = Find(kItemScreen);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Edit(screen, "name", "tablet"), 0);
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(host.calls.empty());
    // rfind from position 0 tests for a prefix; the theme id that follows the name is left open.
    EXPECT_EQ(host.calls.back().rfind("screen tablet", 0), 0u);
    EXPECT_EQ(LastRecord(screen).substr(0, 5), "20 3 ");
}

} // namespace property_edits_test
