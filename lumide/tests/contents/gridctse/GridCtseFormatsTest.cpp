// The format list and its tabs over a real design grid: the tabs built,
// formats added, renamed, copied, deleted and put back at their place, and
// the records each leaves.
#include "GridCtseScene.h"

#include "lumide/contents/core/SaveXmlDocText.h"

namespace gridctse_test {

// Reads the tabs and the newest undo record, so that a test can compare the visible format list
// with what undo and redo would work from.
class GridCtseFormats : public GridCtseScene {
protected:
    using Tabs = std::vector<std::string>;
    // The texts include the closing "+" tab, which is no format: two formats give three texts.
    Tabs TabTexts() { return core->FormatTabs().Texts(); }
    // Null while nothing has been recorded, so tests assert the undo count before they go through
    // it.
    CTiUndoItem* Last() { return core->LastUndoItem(); }
    // The element a record holds (PreVal or PostVal), as text.
    std::string Held(int pre)
    {
        // Index 0 holds the element a redo puts back, index 1 the one that was there before.
        // xmlFirstElementChild steps over text and comments to reach the Format element itself.
        xmlNode* holder = Last() ? Last()->GetXmlUndoNode(0, pre) : nullptr;
        return holder ? lumide::contents::SaveXmlDocText(xmlFirstElementChild(holder)) : "<none>";
    }
};

// Ids are compared without regard to case: FORMAT_copy already takes format_copy, so the new
// format becomes format_copy_2.
TEST_F(GridCtseFormats, AddFormatTakesTheFirstFreeIdAndRecordsItsElement)
{
    const std::string text = "<Formats><Format id=\"default\"/><Format id=\"FORMAT_copy\"/></Formats>";
    ASSERT_EQ(Open(text), IDOK);
    core->SelectTab(2);  // the "+" tab
    EXPECT_EQ(TabTexts(), (Tabs{"default", "FORMAT_copy", "format_copy_2", "+"}));
    // The new format takes index 2, where "+" stood, and "+" moves on to 3.
    EXPECT_EQ(core->FormatTabs().current, 2);
    EXPECT_EQ(Shown(), "format_copy_2");
    ASSERT_EQ(core->UndoList().Count(), 1);
    EXPECT_EQ(Last()->GetArea(0), 27);
    EXPECT_EQ(Last()->GetAction(0), 1);
    EXPECT_EQ(Str(Last()->GetIDList(0)), "format_copy_2");
    // For formats the local sequence is the tab index.
    EXPECT_EQ(Last()->GetLocalSequence(0), 2);
    // What a redo puts back.
    EXPECT_EQ(Held(0), "<Format id=\"format_copy_2\"/>");
}

// A format may keep its own name, since only the other tabs count as taken, and that still leaves
// a record. An empty name passes as long as no other tab is empty.
TEST_F(GridCtseFormats, RenameRefusesTakenNamesWithoutRegardToCase)
{
    const struct {
        std::string name;
        bool accepted;
    } cases[] = {
        {"+", false}, {"Wide", false}, {"WIDE", false}, {"default", true}, {"", true}, {"narrow", true},
    };
    for (const auto& c : cases) {
        // Each case renames tab 0 of a fresh document, so neither an earlier name nor an earlier
        // record can affect it.
        ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
        host.asked.clear();
        host.names = {c.name};
        core->OnRenameFormat();
        if (!c.accepted) {
            // The refusal comes after the name was entered: the prompt first, then a beep, with no
            // second prompt.
            EXPECT_EQ(host.asked, (std::vector<std::string>{"name:Rename Format", "beep"})) << c.name;
            EXPECT_EQ(TabTexts(), (Tabs{"default", "wide", "+"})) << c.name;
            EXPECT_EQ(core->UndoList().Count(), 0) << c.name;
            continue;
        }
        EXPECT_EQ(TabTexts(), (Tabs{c.name, "wide", "+"})) << c.name;
        // The tab text and the entry hold the id separately, so both are checked.
        EXPECT_EQ(Str(core->FormatEntries()[0]->FormatId()), c.name);
        ASSERT_EQ(core->UndoList().Count(), 1) << c.name;
        EXPECT_EQ(Last()->GetAction(0), 3);
        EXPECT_EQ(Str(Last()->GetOldFormatID(0)), "default");
        EXPECT_EQ(Str(Last()->GetNewFormatID(0)), c.name);
        EXPECT_EQ(Last()->GetLocalSequence(0), 0);
        // The real contents carry the new id, and the shown format its cells.
        const std::string real = Real();
        EXPECT_NE(real.find("<Format id=\"" + c.name + "\">"), std::string::npos) << real;
        EXPECT_NE(real.find("text=\"h00\""), std::string::npos);
    }
    // An empty name is taken once another tab is empty.
    ASSERT_EQ(Open("<Formats><Format id=\"\"/><Format id=\"b\"/></Formats>"), IDOK);
    // Tab 1 is renamed because tab 0, the empty one, could keep its own name.
    core->SelectTab(1);
    host.names = {""};
    host.asked.clear();
    core->OnRenameFormat();
    EXPECT_EQ(host.asked.back(), "beep");
}

// Unlike an added format, the copy brings its cells along, and the record holds them too, so a
// redo can restore the full format.
TEST_F(GridCtseFormats, CopyAndAddSelectsTheCopy)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    core->OnCopyAndAddFormat();
    EXPECT_EQ(TabTexts(), (Tabs{"default", "wide", "default_copy", "+"}));
    EXPECT_EQ(core->FormatTabs().current, 2);
    EXPECT_EQ(Shown(), "default_copy");
    EXPECT_EQ(core->CountHeadRows(), 2);
    ASSERT_EQ(core->UndoList().Count(), 1);
    EXPECT_EQ(Last()->GetAction(0), 1);
    EXPECT_EQ(Last()->GetLocalSequence(0), 2);
    EXPECT_NE(Held(0).find("text=\"h00\""), std::string::npos) << Held(0);
}

TEST_F(GridCtseFormats, DeleteSelectsTheNeighbourAndInsertPutsTheFormatBack)
{
    const struct {
        int deleted;
        // A tab to select between delete and insert, or -1 for none.
        int shownBetween;
        Tabs after;
        std::string shownAfter;
    } cases[] = {
        {0, -1, {"wide", "+"}, "wide"},
        {1, -1, {"default", "+"}, "default"},
        {1, 0, {"default", "+"}, "default"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
        // Each format shown once: the grid writes a shown format afresh.
        core->SelectTab(1);
        core->SelectTab(c.deleted);
        // Taken after the tab changes, so that the rewriting of shown formats cannot show up as a
        // difference later.
        const std::string before = Real();
        core->OnDeleteFormat();
        EXPECT_EQ(TabTexts(), c.after) << c.deleted;
        // Deleting tab 0 shows the format that moves into its place; deleting the last format
        // shows the one before it.
        EXPECT_EQ(Shown(), c.shownAfter) << c.deleted;
        ASSERT_EQ(core->UndoList().Count(), 1);
        EXPECT_EQ(Last()->GetAction(0), 2);
        EXPECT_EQ(Last()->GetLocalSequence(0), c.deleted);
        const std::string id = Str(Last()->GetIDList(0));
        EXPECT_EQ(id, c.deleted == 0 ? "default" : "wide");
        if (c.shownBetween >= 0)
            core->SelectTab(c.shownBetween);
        // Put back from the record at its place: the text as before.
        xmlNode* element = xmlFirstElementChild(Last()->GetXmlUndoNode(0, 1));
        ASSERT_NE(element, nullptr);
        // The index is the one the record gave as local sequence, so the format returns to its old
        // place instead of the end.
        core->InsertFormatAt(c.deleted, Cy_XString(id.c_str()), element);
        EXPECT_EQ(TabTexts(), (Tabs{"default", "wide", "+"})) << c.deleted;
        // The format put back is also the one shown, even if another tab was selected meanwhile.
        EXPECT_EQ(Shown(), id);
        EXPECT_EQ(Real(), before) << c.deleted;
    }
}

// The list must keep at least one format, so the command leaves tabs and records alone.
TEST_F(GridCtseFormats, TheOnlyFormatIsNotDeleted)
{
    ASSERT_EQ(Open(Fixture("e.xml")), IDOK);
    core->OnDeleteFormat();
    EXPECT_EQ(TabTexts(), (Tabs{"empty", "+"}));
    EXPECT_EQ(core->UndoList().Count(), 0);
}

// A failed parse returns 0, shows one box and leaves the loaded document in use; the delete that
// follows proves that tabs and document still belong together.
TEST_F(GridCtseFormats, AWrongSourceTextKeepsTheDocument)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    EXPECT_EQ(core->ParseContents("<Formats><Format id=\"x\">"), 0);
    EXPECT_EQ(host.asked, std::vector<std::string>{"box:Cannot apply. Wrong syntax.|Error|16"});
    ASSERT_NE(xmlDocGetRootElement(core->Document()), nullptr);
    // Delete Format still finds the format it deletes.
    core->OnDeleteFormat();
    EXPECT_EQ(TabTexts(), (Tabs{"wide", "+"}));
    EXPECT_EQ(core->UndoList().Count(), 1);

    // After a good parse the tabs are loaded again, which shows the first of the new formats.
    EXPECT_EQ(core->ParseContents("<Formats><Format id=\"a\"/><Format id=\"b\"/></Formats>"), 1);
    EXPECT_EQ(core->LoadFormatTabs(), 1);
    EXPECT_EQ(TabTexts(), (Tabs{"a", "b", "+"}));
    EXPECT_EQ(Shown(), "a");
}

// The "+" tab is tried as well as the commands, since selecting it would add a format; the
// selection stays on tab 0.
TEST_F(GridCtseFormats, ReadOnlyChangesNoFormat)
{
    ASSERT_EQ(Open(Fixture("f.xml"), "", true), IDOK);
    const std::string before = Real();
    // A name is ready, so a rename that did prompt would go through and be noticed.
    host.names = {"other"};
    core->SelectTab(2);
    core->OnAddFormat();
    core->OnCopyAndAddFormat();
    core->OnRenameFormat();
    core->OnDeleteFormat();
    EXPECT_EQ(TabTexts(), (Tabs{"default", "wide", "+"}));
    EXPECT_EQ(core->FormatTabs().current, 0);
    EXPECT_EQ(core->UndoList().Count(), 0);
    EXPECT_EQ(Real(), before);
}

}  // namespace gridctse_test
