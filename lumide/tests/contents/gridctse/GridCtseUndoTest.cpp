// The editor's own undo and redo over a real design grid: every command
// undone gives back the real contents it started from, byte for byte, and
// redone the contents it made; replays write no records of their own.
#include "GridCtseScene.h"

namespace gridctse_test {

using namespace lumide::contents;

class GridCtseUndo : public GridCtseScene {
public:
    // Every format shown once: the grid writes a shown format afresh, so
    // that afterwards the text no longer depends on which one is shown.
    std::string Settled()
    {
        for (int i = 0; i < core->FormatTabs().GetItemCount() - 1; ++i)
            core->SelectTab(i);
        core->SelectTab(0);
        return Real();
    }
    // The real contents with the first format shown: a shown format is
    // written by the grid's own writer, the others as stored, and the two
    // space their empty elements differently.
    std::string FirstShown()
    {
        core->SelectTab(0);
        return Real();
    }
};

TEST_F(GridCtseUndo, EveryCommandUndoneAndRedone)
{
    const std::string f = Fixture("f.xml");
    const struct {
        const char* what;
        std::string text;
        std::function<void(GridCtseUndo&)> run;
        std::vector<int> answers;
    } cases[] = {
        {"add column on three", Sized(1, 2, 0, 3), [](GridCtseUndo& t) { t.core->OnAddColumn(); }, {}},
        {"add head row", f, [](GridCtseUndo& t) { t.core->OnAddHeadRow(); }, {}},
        {"add body row", f, [](GridCtseUndo& t) { t.core->OnAddBodyRow(); }, {}},
        {"add summ row", f, [](GridCtseUndo& t) { t.core->OnAddSummRow(); }, {}},
        {"add, head band", f, [](GridCtseUndo& t) {
             t.core->SetSelection(kSelHeadBand, -1, 0);
             t.core->OnAdd();
         }, {}},
        {"insert two body rows", f, [](GridCtseUndo& t) {
             t.SelectArea(kSelRow, 0, 1, 0, 2, 5);
             t.core->OnInsert();
         }, {}},
        {"insert two columns", f, [](GridCtseUndo& t) {
             t.SelectArea(kSelColumn, -1, 0, 3, 0, 4);
             t.core->OnInsert();
         }, {}},
        {"insert, head band", f, [](GridCtseUndo& t) {
             t.core->SetSelection(kSelHeadBand, -1, 0);
             t.core->OnInsert();
         }, {}},
        {"delete two body rows", f, [](GridCtseUndo& t) {
             t.SelectArea(kSelRow, 0, 0, 0, 1, 5);
             t.core->OnDelete();
         }, {}},
        {"delete a head row", f, [](GridCtseUndo& t) {
             t.SelectArea(kSelRow, -1, 2, 0, 2, 5);
             t.core->OnDelete();
         }, {}},
        {"delete two columns", f, [](GridCtseUndo& t) {
             t.SelectArea(kSelColumn, -1, 0, 3, 0, 4);
             t.core->OnDelete();
         }, {}},
        {"delete, head band", f, [](GridCtseUndo& t) {
             t.core->SetSelection(kSelHeadBand, -1, 0);
             t.core->OnDelete();
         }, {}},
        {"delete, body band", f, [](GridCtseUndo& t) {
             t.core->SetSelection(kSelBodyBand, 0, 0);
             t.core->OnDelete();
         }, {}},
        {"delete every column", Sized(1, 1, 0, 2), [](GridCtseUndo& t) {
             t.SelectArea(kSelColumn, -1, 0, 1, 0, 2);
             t.core->OnDelete();
         }, {}},
        {"paste two body rows after four", Sized(1, 4, 0, 2), [](GridCtseUndo& t) {
             t.SelectArea(kSelRow, 0, 0, 0, 1, 3);
             t.core->OnCopy();
             t.core->OnPaste();
         }, {1401}},
        {"paste a column before another", f, [](GridCtseUndo& t) {
             t.SelectArea(kSelColumn, -1, 0, 1, 0, 1);
             t.core->OnCopy();
             t.SelectArea(kSelColumn, -1, 0, 3, 0, 3);
             t.core->OnPaste();
         }, {1781}},
        {"paste a head row", f, [](GridCtseUndo& t) {
             t.SelectArea(kSelRow, -1, 2, 0, 2, 5);
             t.core->OnCopy();
             t.core->OnPaste();
         }, {1401}},
        {"add format", f, [](GridCtseUndo& t) { t.core->OnAddFormat(); }, {}},
        {"copy and add format", f, [](GridCtseUndo& t) { t.core->OnCopyAndAddFormat(); }, {}},
        {"delete the first format", f, [](GridCtseUndo& t) { t.core->OnDeleteFormat(); }, {}},
        {"delete the last format, another shown between", f, [](GridCtseUndo& t) {
             t.core->SelectTab(1);
             t.core->OnDeleteFormat();
             t.core->SelectTab(0);
         }, {}},
        {"rename, another shown between", f, [](GridCtseUndo& t) {
             t.host.names = {"narrow"};
             t.core->SelectTab(1);
             t.core->OnRenameFormat();
             t.core->SelectTab(0);
         }, {}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Open(c.text), IDOK) << c.what;
        const std::string before = Settled();
        host.answers.assign(c.answers.begin(), c.answers.end());
        c.run(*this);
        ASSERT_EQ(core->UndoList().Count(), 1) << c.what;
        const std::string after = FirstShown();
        ASSERT_NE(after, before) << c.what;
        const std::vector<std::string> tabsAfter = core->FormatTabs().Texts();
        core->UndoStep();
        EXPECT_EQ(FirstShown(), before) << c.what;
        EXPECT_EQ(core->UndoList().Count(), 1) << c.what;
        core->RedoStep();
        EXPECT_EQ(core->FormatTabs().Texts(), tabsAfter) << c.what;
        EXPECT_EQ(FirstShown(), after) << c.what;
        core->UndoStep();
        EXPECT_EQ(FirstShown(), before) << c.what;
        EXPECT_EQ(core->UndoList().Count(), 1) << c.what;
        EXPECT_EQ(core->FormatTabs().GetTabText(core->FormatTabs().GetItemCount() - 1), "+") << c.what;
    }
}

// Merge and split take back the span, not the texts: a merge record keeps
// no cells, so undoing it splits the merged cell as a split does.
TEST_F(GridCtseUndo, MergeAndSplitUndoneAndRedone)
{
    const std::string kQuestion =
        "ask:Selected cell has a user-specified properties. Do you want to keep the property and merge?\n"
        "[Yes]: Keep the properties of the selected cell as a subcell.\n"
        "[No]: Merge into a single cell which does not have subcells.|Confirm";
    const struct {
        int answer;
        int mode;
    } cases[] = {{IDYES, 1}, {IDNO, 2}, {IDCANCEL, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
        SelectArea(kSelCell, 0, 1, 1, 1, 2);
        Grid().m_nSelectAnchorCell = CellIndex(0, 1, 1);
        core->SetSelection(kSelCell, 0, CellIndex(0, 1, 2));
        host.asked.clear();
        host.answers = {c.answer};
        core->OnMergeCells();
        EXPECT_EQ(host.asked, std::vector<std::string>{kQuestion}) << c.mode;
        if (c.mode == 0) {
            EXPECT_EQ(core->UndoList().Count(), 0);
            continue;
        }
        ASSERT_EQ(core->UndoList().Count(), 1) << c.mode;
        EXPECT_EQ(core->LastUndoItem()->GetAction(0), 8);
        EXPECT_EQ(Str(core->LastUndoItem()->GetIDList(0)), "body");
        EXPECT_EQ(core->LastUndoItem()->GetMergeMode(0), c.mode);
        ASSERT_NE(Grid().GetRealCell(0, 4), nullptr);
        EXPECT_EQ(Grid().GetRealCellObject(0, CellIndex(0, 1, 1))->GetColSpan(), 2) << c.mode;
        core->UndoStep();
        EXPECT_EQ(Grid().GetRealCellObject(0, CellIndex(0, 1, 1))->GetColSpan(), 1) << c.mode;
        EXPECT_NE(CellIndex(0, 1, 2), -1) << c.mode;
        EXPECT_EQ(core->UndoList().Count(), 1);
    }

    // A split, undone, merges the cells again.
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    SelectArea(kSelCell, -1, 1, 1, 1, 2);
    core->SetSelection(kSelCell, -1, CellIndex(-1, 1, 1));
    core->OnSplitCell();
    ASSERT_EQ(core->UndoList().Count(), 1);
    EXPECT_EQ(core->LastUndoItem()->GetAction(0), 9);
    EXPECT_EQ(core->LastUndoItem()->GetMergeMode(0), 0);
    EXPECT_EQ(Grid().GetRealCellObject(-1, CellIndex(-1, 1, 1))->GetColSpan(), 1);
    SelectArea(kSelCell, -1, 1, 1, 1, 2);
    core->UndoStep();
    EXPECT_EQ(Grid().GetRealCellObject(-1, CellIndex(-1, 1, 1))->GetColSpan(), 2);
}

// A merge or split group replays on the cells it covered, whatever is
// selected when it is undone or redone.
TEST_F(GridCtseUndo, MergeReplaysOnItsOwnCells)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    const std::string before = Real();
    SelectArea(kSelCell, 0, 1, 1, 1, 2);
    Grid().m_nSelectAnchorCell = CellIndex(0, 1, 1);
    core->SetSelection(kSelCell, 0, CellIndex(0, 1, 2));
    host.answers = {IDYES};
    core->OnMergeCells();
    ASSERT_EQ(core->UndoList().Count(), 1);
    const std::string merged = Real();
    SelectArea(kSelCell, -2, 0, 3, 0, 4);
    core->UndoStep();
    EXPECT_EQ(Real(), before);
    SelectArea(kSelCell, -1, 1, 3, 1, 4);
    core->RedoStep();
    EXPECT_EQ(Real(), merged);
}

TEST_F(GridCtseUndo, AMergeAcrossColumnBandsIsRefused)
{
    // A body cell over the left band's edge.
    ASSERT_EQ(Open("<Formats><Format id=\"default\"><Columns><Col band=\"left\" size=\"40\"/><Col size=\"40\"/>"
                   "<Col size=\"40\"/></Columns><Rows><Row size=\"22\"/></Rows><Band id=\"body\">"
                   "<Cell row=\"0\" col=\"0\" colspan=\"2\" text=\"wide\"/><Cell row=\"0\" col=\"2\" text=\"c\"/>"
                   "</Band></Format></Formats>"),
              IDOK);
    ASSERT_TRUE(Grid().IsInvalidMergeBand(0));
    const std::string before = Real();
    SelectArea(kSelCell, 0, 0, 1, 0, 3);
    Grid().m_nSelectAnchorCell = CellIndex(0, 0, 1);
    core->SetSelection(kSelCell, 0, CellIndex(0, 0, 3));
    ASSERT_TRUE(core->CanMergeCells());
    host.asked.clear();
    core->OnMergeCells();
    EXPECT_EQ(host.asked, std::vector<std::string>{"box:Do not merge with other band cells.|Error|16"});
    EXPECT_EQ(Real(), before);
    EXPECT_EQ(core->UndoList().Count(), 0);
}

TEST_F(GridCtseUndo, RecordsThatNameNothingChangeNothing)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    const std::string before = Settled();
    // An ID no command writes, and a format id that has gone.
    CTiUndoItem foot;
    (void)foot.Add(27, static_cast<__qd_action_gridctse>(5), Cy_XString("foot"), nullptr, 1, 1);
    core->ReplayRecord(foot, 0, 1);
    core->ReplayRecord(foot, 0, 0);
    core->ReplaceFormat(0, "vanished", xmlDocGetRootElement(core->Document()));
    EXPECT_EQ(Real(), before);

    // An empty list, and a read-only form.
    core->UndoStep();
    core->RedoStep();
    EXPECT_EQ(Real(), before);
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    core->OnAddColumn();
    const std::string added = Real();
    core->SetReadOnly(true);
    core->OnUndo();
    EXPECT_EQ(Real(), added);
}

TEST_F(GridCtseUndo, CellInfosNoLongerLentAreNotReplayed)
{
    ASSERT_EQ(Open(Fixture("f.xml")), IDOK);
    SelectArea(kSelRow, 0, 0, 0, 1, 5);
    core->OnDelete();
    const std::string after = Real();
    for (int32_t handle : *core->CellInfoHandles(core->LastUndoItem()))
        EXPECT_EQ(Grid().UnregisterCellInfo(handle), 1);
    core->UndoStep();
    EXPECT_EQ(Real(), after);
}

// A source text applied reads the formats afresh: the edits made before
// still undo on the format of their id, and not on one that has gone.
TEST_F(GridCtseUndo, EditsBeforeAnAppliedTextStillUndo)
{
    ASSERT_EQ(Open(Fixture("f.xml"), "default"), IDOK);
    const std::string start = Real();
    core->OnAddColumn();
    const std::string added = Real();
    ASSERT_EQ(core->ParseContents(added), 1);
    ASSERT_EQ(core->LoadFormatTabs(), 1);
    core->UndoStep();
    core->SelectTab(0);
    EXPECT_EQ(Real(), start);
    core->RedoStep();
    core->SelectTab(0);
    EXPECT_EQ(Real(), added);

    // The text took the format's id away: its edits stay undone.
    std::string renamed = added;
    renamed.replace(renamed.find("id=\"default\""), 12, "id=\"other\"");
    ASSERT_EQ(core->ParseContents(renamed), 1);
    ASSERT_EQ(core->LoadFormatTabs(), 1);
    const std::string kept = Real();
    core->UndoStep();
    EXPECT_EQ(Real(), kept);
}

}  // namespace gridctse_test
