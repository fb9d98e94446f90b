// The form designer's undo bookkeeping: which list a commit and a command
// use, the order and areas of the records applied, the lock of the pending
// group, the save point, the path of a renamed object, and sub-edit undo
// merged, discarded and switched.
#include "lumide/formdesigner/edits/FormUndo.h"

#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/undo/CTiUndoItem.h"
#include "lumdesignmodel/undo/CTiUndoItemList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace FormUndoTest {

using namespace lumide::formundo;

// A group read from its records, each "area action id" with an optional
// element before (undo restores it).
CTiUndoItem* Group(std::initializer_list<const char*> records)
{
    // Hands out a bare pointer that the caller has to delete; the test that uses it wraps it in a
    // unique_ptr.
    std::string text = "<UndoItemList>";
    for (const char* record : records)
        text += record;
    text += "</UndoItemList>";
    auto* group = new CTiUndoItem();
    EXPECT_EQ(group->LoadXML(text.c_str(), int(text.size())), 1) << text;
    return group;
}

// Builds one record as the text LoadXML reads. The element before goes in as raw markup, so it has
// to be well formed itself; without it the record has no PreVal at all.
std::string Record(int area, int action, const char* id, const char* before = nullptr)
{
    std::string text = "<Undo Area=\"" + std::to_string(area) + "\" Action=\"" + std::to_string(action) + "\" ID=\"" +
                       id + "\" Sequence=\"0\">";
    if (before)
        text += std::string("<PreVal Type=\"XML\">") + before + "</PreVal>";
    return text + "</Undo>";
}

// The bookkeeping's world: the two lists, the pending group, and what was
// applied ("id:u" for undo, "id:r" for redo).
struct FormUndoLists : ::testing::Test {
    CTiUndoItemList main;
    CTiUndoItemList subEdit;
    // Held as a bare pointer because the commit and merge calls are given the pointer itself; the
    // destructor deletes the group it points to at the end.
    CTiUndoItem* pending = new CTiUndoItem();
    bool subEditActive = false;
    std::vector<std::string> applied;
    std::vector<GroupMarks> refreshed;

    ~FormUndoLists() override { delete pending; }

    // Stands in for the code that would change the form: it only logs the id and the direction, so
    // a test can compare the order of the records applied and see which were passed over.
    ApplyRecord Apply()
    {
        return [this](CTiUndoItem& group, int index, int undo) {
            applied.push_back(std::string(group.GetIDList(index).GetString()) + (undo ? ":u" : ":r"));
        };
    }
    int Run(int undo)
    {
        // The mode is asked through a callback at the time of the command, so a test switches
        // lists just by setting subEditActive. Each refresh adds one entry to refreshed.
        return RunUndoCommand(
            main, subEdit, *pending, undo, [this] { return subEditActive; }, Apply(),
            [this](const GroupMarks& marks) { refreshed.push_back(marks); });
    }
    // Records in the pending group, then the commit.
    void Commit(std::initializer_list<std::string> records)
    {
        std::string text = "<UndoItemList>";
        for (const std::string& record : records)
            text += record;
        text += "</UndoItemList>";
        // A failing assertion here leaves only this helper, not the test that called it.
        ASSERT_EQ(pending->LoadXML(text.c_str(), int(text.size())), 1);
        // The list is chosen by subEditActive at this moment, so the flag has to be set before the
        // commit. CommitGroup answers 0 for a group it pushed, whatever its place in the list, and
        // -1 for an empty one.
        ASSERT_EQ(CommitGroup(pending, ActiveList(main, subEdit, subEditActive)), 0);
    }
};

TEST_F(FormUndoLists, NothingToUndoAnswersZeroAndLeavesThePendingGroupOpen)
{
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(Run(0), 0);
    // The command locks the pending group while it works; an early answer of 0 must not leave it
    // locked, or later edits would go unrecorded.
    EXPECT_EQ(pending->IsLocked(), 0);
    EXPECT_TRUE(applied.empty());
    // An empty pending group is never pushed.
    EXPECT_EQ(CommitGroup(pending, main), -1);
    EXPECT_EQ(main.Count(), 0);
}

TEST_F(FormUndoLists, WhileAGroupIsAppliedNothingIsRecorded)
{
    Commit({Record(1, 1, "QdForm.Button01")});
    Cy_ObjectPtrT<CTiObject> button(new CTiObject());
    button->SetName("Button01");
    int added = -1;
    // Tries to record from inside the replay, when the pending group is locked. Add has to answer
    // 0 then, or undoing an edit would itself become a new edit to undo.
    const ApplyRecord recordAgain = [&](CTiUndoItem&, int, int) {
        // The design form's deletion notification while undo deletes.
        added = pending->Add(1, __qd_action_design{3}, button.Get(), Cy_XString("text"), Cy_XString("a"),
                             Cy_XString("b"), Cy_XString(""));
    };
    // The mode query and the refresh callback may both be null: the command then works on the main
    // list and still answers 1.
    EXPECT_EQ(RunUndoCommand(main, subEdit, *pending, 1, nullptr, recordAgain, nullptr), 1);
    EXPECT_EQ(added, 0);
    EXPECT_EQ(pending->Count(), 0);
    EXPECT_EQ(pending->IsLocked(), 0);
    // The position is the index of the group the next undo takes. It was 0 after the single
    // commit, and -1 says that nothing is left to undo.
    EXPECT_EQ(main.GetCurrentPos(), -1);
}

TEST_F(FormUndoLists, UndoRunsLastToFirstRedoFirstToLastOverTheViewsAreas)
{
    // The rows share one list and depend on their order: the redo in the second needs the undo in
    // the first.
    struct Row {
        int undo;
        std::vector<std::string> applied;
    };
    // A child's deletion then its container's, with records of the areas
    // the form view leaves alone between them.
    Commit({Record(1, 2, "QdForm.Div00.Edit01", "<Edit id=\"Edit01\"/>"), Record(5, 3, "QdForm.Div00"),
            Record(15, 3, "QdForm.Div00"), Record(22, 33, "QdForm.ds1"), Record(1, 2, "QdForm.Div00", "<Div/>")});
    // Of the five records, those of areas 1 and 22 are applied and those of areas 5 and 15 are
    // passed over. Undo starts at the container, so Div00 exists again before Edit01 is put back
    // into it; redo goes the other way and deletes the child first.
    const Row rows[] = {
        {1, {"QdForm.Div00:u", "QdForm.ds1:u", "QdForm.Div00.Edit01:u"}},
        {0, {"QdForm.Div00.Edit01:r", "QdForm.ds1:r", "QdForm.Div00:r"}},
    };
    for (const Row& row : rows) {
        applied.clear();
        const int before = main.GetCurrentPos();
        EXPECT_EQ(Run(row.undo), 1);
        EXPECT_EQ(applied, row.applied) << row.undo;
        // The whole group counts as one step: the position goes from 0 to -1 on undo and back to 0
        // on redo, however many records were applied.
        EXPECT_EQ(main.GetCurrentPos(), before + (row.undo ? -1 : 1));
    }
    // One refresh for each command, not one for each record.
    ASSERT_EQ(refreshed.size(), 2u);
    EXPECT_TRUE(refreshed[0].componentsChanged);
}

TEST_F(FormUndoLists, AGroupPushedBeforeTheSavePointKeepsTheFormModifiedUntilSaved)
{
    Commit({Record(1, 19, "QdForm.A")});
    // The save point is the list's position, here 0. Undoing moves the position to -1, which no
    // longer matches, so the form counts as modified.
    SetUndoSavePoint(main, subEdit);
    EXPECT_FALSE(IsUndoModified(main, subEdit, false));
    EXPECT_EQ(Run(1), 1);
    EXPECT_TRUE(IsUndoModified(main, subEdit, false));
    // The same edit again: the bytes are the saved ones, the list cannot
    // tell.
    Commit({Record(1, 19, "QdForm.A")});
    // The new group takes index 0, the place of the saved one. Comparing positions alone would now
    // find 0 equal to 0 and call the form saved, so the push marks the save point as lost, and no
    // undo can reach it again until the next save.
    EXPECT_EQ(main.GetSavePoint(), CTiUndoItemList::kSavePointLost);
    EXPECT_TRUE(IsUndoModified(main, subEdit, false));
    EXPECT_EQ(Run(1), 1);
    EXPECT_TRUE(IsUndoModified(main, subEdit, false));
    SetUndoSavePoint(main, subEdit);
    EXPECT_FALSE(IsUndoModified(main, subEdit, false));
    // In sub-edit mode anything to undo there is a change.
    subEditActive = true;
    Commit({Record(1, 3, "QdForm.Div00.A")});
    EXPECT_TRUE(IsUndoModified(main, subEdit, true));
    // With the mode off the sub-edit list is not looked at, so the group waiting there does not
    // count.
    EXPECT_FALSE(IsUndoModified(main, subEdit, false));
}

// A save in sub-edit mode: what the file holds is what the form shows
// until a sub-edit group is undone, and leaving the mode keeps that.
TEST_F(FormUndoLists, ASaveInSubEditModeIsKeptTrackOf)
{
    struct Row {
        const char* leave;  // how sub-edit mode ends after the undo, if it does
        bool undo;
        bool modified;
    };
    // Worked through with the second sub-edit group, A2, which the save includes. Finishing
    // without an undo keeps A2, so the form still equals the file. Finishing after an undo merges
    // a group without A2, so it differs. Cancelling takes back A and A2 although the file holds
    // both, so it is modified with or without an undo.
    const Row rows[] = {
        {"", false, false},      {"", true, true},          {"finish", false, false},
        {"finish", true, true},  {"cancel", false, true},   {"cancel", true, true},
    };
    for (const Row& row : rows) {
        // Each list is emptied and then marked as saved, since the row before leaves its groups
        // and its save point behind.
        main.Clear();
        (void)main.SetSavePoint();
        subEdit.Clear();
        (void)subEdit.SetSavePoint();
        Commit({Record(1, 3, "QdForm.B")});
        subEditActive = true;
        Commit({Record(1, 3, "QdForm.Div00.A")});
        Commit({Record(1, 3, "QdForm.Div00.A2")});
        SetUndoSavePoint(main, subEdit);
        EXPECT_FALSE(IsUndoModified(main, subEdit, true));
        if (row.undo)
            ASSERT_EQ(Run(1), 1);
        if (std::strcmp(row.leave, "finish") == 0) {
            (void)MergeSubEditUndo(pending, main, subEdit, 0, 0);
            // The merge and the discard work on the lists only; the mode flag belongs to the
            // caller, who has to clear it.
            subEditActive = false;
        } else if (std::strcmp(row.leave, "cancel") == 0) {
            DiscardSubEditUndo(*pending, main, subEdit, Apply());
            subEditActive = false;
        }
        EXPECT_EQ(IsUndoModified(main, subEdit, subEditActive), row.modified) << row.leave << " " << row.undo;
        // Undoing the merged group leaves the saved state behind either way.
        if (std::strcmp(row.leave, "finish") == 0) {
            // Undo and redo as a pair, so that the position is back on the merged group for the
            // check of a new session below.
            ASSERT_EQ(Run(1), 1);
            EXPECT_TRUE(IsUndoModified(main, subEdit, false)) << row.undo;
            ASSERT_EQ(Run(0), 1);
        }
        // A new session starts unmodified.
        if (!subEditActive && !row.modified) {
            // Entering the mode again with an emptied sub-edit list must not make a saved form
            // look modified.
            subEditActive = true;
            EXPECT_FALSE(IsUndoModified(main, subEdit, true));
            subEditActive = false;
        }
    }
}

TEST_F(FormUndoLists, WithALimitOfOneOnlyTheLastGroupUndoes)
{
    // With room for one group the commit of B pushes A out, so the second undo finds nothing and
    // answers 0.
    main.SetMaxUndo(1);
    Commit({Record(1, 3, "QdForm.A")});
    Commit({Record(1, 3, "QdForm.B")});
    EXPECT_EQ(Run(1), 1);
    EXPECT_EQ(Run(1), 0);
    EXPECT_EQ(applied, (std::vector<std::string>{"QdForm.B:u"}));
}

TEST_F(FormUndoLists, CommitsInSubEditModeGoToTheSubEditList)
{
    subEditActive = true;
    Commit({Record(1, 3, "QdForm.Div00.A")});
    EXPECT_EQ(subEdit.Count(), 1);
    EXPECT_EQ(main.Count(), 0);
    subEditActive = false;
    Commit({Record(1, 3, "QdForm.A")});
    EXPECT_EQ(main.Count(), 1);
    // Undo takes the list of the mode it runs in.
    EXPECT_EQ(Run(1), 1);
    EXPECT_EQ(applied, (std::vector<std::string>{"QdForm.A:u"}));
    // The sub-edit group is still there to undo: a command run outside the mode does not move the
    // other list's position.
    EXPECT_EQ(subEdit.GetCurrentPos(), 0);
}

TEST_F(FormUndoLists, TheRecordsMarkWhatTheRefreshShows)
{
    // The mode and direction to apply the record in, then the marks expected from it.
    struct Row {
        bool subEdit;
        int undo;
        std::string record;
        bool components, formLayouts, subLayouts, select;
        std::string layout;
    };
    // A record that holds a layout on each side, so the name in the marks shows which side was
    // read. Undo reads the one before, "phone". Redo reads the one after, "tablet", but in
    // sub-edit mode it reads "phone" as well.
    const std::string entry = "<Undo Area=\"1\" Action=\"10\" ID=\"QdForm.A\" Sequence=\"0\">"
                              "<PreVal Type=\"Layouts\"><Layout name=\"phone\"/></PreVal>"
                              "<PostVal Type=\"Layouts\"><Layout name=\"tablet\"/></PostVal></Undo>";
    const Row rows[] = {
        {false, 1, Record(1, 1, "QdForm.A"), true, false, false, false, ""},
        {false, 1, Record(1, 13, "QdForm"), false, true, false, false, ""},
        {false, 1, entry, false, false, false, true, "phone"},
        {false, 0, entry, false, false, false, true, "tablet"},
        {true, 1, Record(1, 16, "QdForm.Div00"), false, false, true, false, ""},
        {true, 1, entry, false, false, false, true, "phone"},
        {true, 0, entry, false, false, false, true, "phone"},
        // No element before: the default layout.
        {true, 1, Record(1, 3, "QdForm.Div00.A"), false, false, false, true, ""},
    };
    for (const Row& row : rows) {
        std::unique_ptr<CTiUndoItem> group(Group({row.record.c_str()}));
        // No apply callback is given: the marks come from the records alone and do not need a
        // form.
        const GroupMarks marks = ApplyGroup(*group, row.undo, row.subEdit, nullptr);
        SCOPED_TRACE(row.record);
        EXPECT_EQ(marks.componentsChanged, row.components);
        EXPECT_EQ(marks.formLayoutsChanged, row.formLayouts);
        EXPECT_EQ(marks.subLayoutsChanged, row.subLayouts);
        EXPECT_EQ(marks.selectLayout, row.select);
        EXPECT_EQ(marks.layoutName, row.layout);
        EXPECT_FALSE(marks.repeat);
    }
}

TEST(FormUndoPaths, ARenamedObjectIsFoundUnderItsNewId)
{
    struct Row {
        const char* path;
        const char* before;
        const char* after;
        const char* found;
    };
    // The last segment of the path has to equal the old id as a whole. Button00 becomes btnOK
    // within QdForm.Button00, but QdForm.MyButton00 only ends in the same letters and stays. An
    // empty old id matches nothing, and neither does one longer than the path.
    const Row rows[] = {
        {"QdForm.Button00", "Button00", "btnOK", "QdForm.btnOK"},
        {"QdForm.Div00.Button00", "Button00", "b", "QdForm.Div00.b"},
        {"ds1", "ds1", "dsMain", "dsMain"},
        // Only a whole last segment is the old id.
        {"QdForm.MyButton00", "Button00", "btnOK", "QdForm.MyButton00"},
        {"QdForm.Button00", "", "btnOK", "QdForm.Button00"},
        {"Button00", "QdForm.Button00", "x", "Button00"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(RenamedObjectPath(Cy_XString(row.path), Cy_XString(row.before), Cy_XString(row.after)).GetString(),
                     row.found)
            << row.path;
}

TEST_F(FormUndoLists, FinishingSubEditLeavesOneMainGroupOfAllItsRecords)
{
    struct Row {
        int noPush, skip;
        int mainGroups;   // afterwards
        int pendingRecords;
        int subGroups;
    };
    // Three records are kept from sub-edit: two of A and one of C. A plain finish pushes them as
    // one group after B, which makes two main groups. With noPush they stay in the pending group
    // for a later commit. With skip nothing moves, and the sub-edit list keeps its three groups,
    // the undone one included.
    const Row rows[] = {
        {0, 0, 2, 0, 0},
        {1, 0, 1, 3, 0},
        {0, 1, 1, 0, 3},
    };
    for (const Row& row : rows) {
        main.Clear();
        subEdit.Clear();
        // A row with noPush leaves records in the pending group, so each row starts with a new
        // one.
        delete pending;
        pending = new CTiUndoItem();
        Commit({Record(1, 3, "QdForm.B")});
        subEditActive = true;
        Commit({Record(1, 3, "QdForm.Div00.A"), Record(1, 11, "QdForm.Div00.A")});
        Commit({Record(1, 3, "QdForm.Div00.C")});
        // A group undone in sub-edit mode is not part of what is kept.
        Commit({Record(1, 3, "QdForm.Div00.D")});
        // Moves the position back below D's group, which is what keeps D out of the merge.
        ASSERT_EQ(Run(1), 1);
        subEditActive = false;
        // The answer is the index of the last main group: 1 after a push, 0 when B's group is
        // still the only one.
        EXPECT_EQ(MergeSubEditUndo(pending, main, subEdit, row.noPush, row.skip), row.mainGroups - 1);
        SCOPED_TRACE(row.noPush * 2 + row.skip);
        EXPECT_EQ(main.Count(), row.mainGroups);
        EXPECT_EQ(pending->Count(), row.pendingRecords);
        EXPECT_EQ(subEdit.Count(), row.subGroups);
        EXPECT_EQ(pending->IsLocked(), 0);
        if (row.mainGroups == 2) {
            CTiUndoItem* merged = main.GetUndoItem();
            ASSERT_NE(merged, nullptr);
            // The records keep the order in which they were made, across the groups they came
            // from, so a later undo from last to first still unwinds them correctly.
            ASSERT_EQ(merged->Count(), 3);
            EXPECT_STREQ(merged->GetIDList(0).GetString(), "QdForm.Div00.A");
            EXPECT_EQ(merged->GetAction(1), 11);
            EXPECT_STREQ(merged->GetIDList(2).GetString(), "QdForm.Div00.C");
        }
    }
}

TEST_F(FormUndoLists, CancellingSubEditUndoesItsGroupsAndLeavesTheMainList)
{
    Commit({Record(1, 3, "QdForm.B")});
    subEditActive = true;
    Commit({Record(1, 3, "QdForm.Div00.A"), Record(1, 11, "QdForm.Div00.A2")});
    Commit({Record(1, 3, "QdForm.Div00.C"), Record(7, 3, "QdForm.Div00.C")});
    // The record of area 7 is not applied here either, so C is undone once although its group has
    // two records.
    DiscardSubEditUndo(*pending, main, subEdit, Apply());
    // Newest group first, each from its last record: a later record may
    // change what an earlier one wrote.
    EXPECT_EQ(applied, (std::vector<std::string>{"QdForm.Div00.C:u", "QdForm.Div00.A2:u", "QdForm.Div00.A:u"}));
    EXPECT_EQ(subEdit.Count(), 0);
    EXPECT_EQ(main.Count(), 1);
    // B's group is still the next to undo, because the discard neither applies nor moves the main
    // list.
    EXPECT_EQ(main.GetCurrentPos(), 0);
    EXPECT_EQ(pending->IsLocked(), 0);
}

TEST_F(FormUndoLists, UndoingASubEditSwitchTakesTheGroupBeforeAlong)
{
    subEditActive = true;
    Cy_ObjectPtrT<CTiObject> from(new CTiObject());
    from->SetName("Div00");
    // Nothing to undo in sub-edit yet: no switch record.
    EXPECT_EQ(RecordSubEditSwitch(pending, subEdit, from.Get(), Cy_XString("Div00"), Cy_XString("Div01")), 0);
    Commit({Record(1, 3, "QdForm.Div00.A")});
    EXPECT_EQ(RecordSubEditSwitch(pending, subEdit, from.Get(), Cy_XString("Div00"), Cy_XString("Div01")), 1);
    ASSERT_EQ(subEdit.Count(), 2);
    CTiUndoItem* switched = subEdit.GetUndoItem();
    EXPECT_EQ(switched->GetAction(0), 15);
    // Index 1 is the value before, the container left, and index 0 the value after, the one
    // entered.
    EXPECT_STREQ(switched->GetXmlAttrVal(0, 1).GetString(), "Div00");
    EXPECT_STREQ(switched->GetXmlAttrVal(0, 0).GetString(), "Div01");
    Commit({Record(1, 3, "QdForm.Div01.B")});

    struct Row {
        int undo;
        std::vector<std::string> applied;
        int cursor;
    };
    // The list holds A, the switch and B at 0, 1 and 2. The first undo takes B and leaves the
    // position at 1. The second takes the switch and goes on through A, from 1 down to -1, so the
    // user never stops on a bare switch. Redo takes A alone, then the switch together with B, from
    // 0 up to 2.
    const Row rows[] = {
        {1, {"QdForm.Div01.B:u"}, 1},
        {1, {"Div00:u", "QdForm.Div00.A:u"}, -1},
        {1, {}, -1},
        {0, {"QdForm.Div00.A:r"}, 0},
        {0, {"Div00:r", "QdForm.Div01.B:r"}, 2},
    };
    for (const Row& row : rows) {
        applied.clear();
        EXPECT_EQ(Run(row.undo), row.applied.empty() ? 0 : 1);
        EXPECT_EQ(applied, row.applied);
        EXPECT_EQ(subEdit.GetCurrentPos(), row.cursor);
    }
}

// The design form's own overlays: the transform overlay keeps the
// history of a transformation, and the commands reach it while it runs.
struct FormUndoOnForm : FormObjectFixture {
    CTiUndoItemList main;
    CTiUndoItemList subEdit;
    CTiUndoItem* pending = new CTiUndoItem();
    ~FormUndoOnForm() override { delete pending; }
};

TEST_F(FormUndoOnForm, WhileTransformingTheOverlayAnswers)
{
    const std::string text = "<UndoItemList>" + Record(1, 3, "QdForm.A") + "</UndoItemList>";
    ASSERT_EQ(pending->LoadXML(text.c_str(), int(text.size())), 1);
    ASSERT_EQ(CommitGroup(pending, ActiveList(main, subEdit, IsSubEditActive(form))), 0);
    // The last argument asks for redo: 0 is undo and 1 is redo. That is the reverse of the flag of
    // the run commands, where 1 is undo.
    EXPECT_EQ(CanUndoOnForm(form, main, subEdit, 0), 1);
    EXPECT_EQ(CanUndoOnForm(form, main, subEdit, 1), 0);
    int applied = 0;
    const ApplyRecord count = [&applied](CTiUndoItem&, int, int) { ++applied; };

    scene.Select({"A"});
    // The call is a toggle: this one starts the transformation and the second one below ends it.
    form->TransformEdit();
    ASSERT_EQ(form->IsTransforming(), 1);
    EXPECT_EQ(CanUndoOnForm(form, main, subEdit, 0), 0);
    // The main list still has a group to undo, yet the command answers 0. The overlay is asked
    // first and has no step of its own, and the command does not fall back to the list, so the
    // position stays at 0.
    EXPECT_EQ(RunFormUndoCommand(form, main, subEdit, *pending, 1, count, nullptr), 0);
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(main.GetCurrentPos(), 0);

    form->TransformEdit();
    ASSERT_EQ(form->IsTransforming(), 0);
    // With the overlay gone the same call reaches the list again, and the group left alone above
    // is undone now.
    EXPECT_EQ(RunFormUndoCommand(form, main, subEdit, *pending, 1, count, nullptr), 1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(CanUndoOnForm(form, main, subEdit, 1), 1);
}

}  // namespace FormUndoTest
