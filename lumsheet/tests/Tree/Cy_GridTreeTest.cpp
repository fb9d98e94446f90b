// The grid's tree rows over a dataset of levels 0 1 2 2 1 0 1 with the
// texts a to g: initial statuses, rows hidden under closed nodes, the row
// queries, the status changes with their events, the statuses kept over
// appended rows and deleted selected rows, the current row over a single
// deleted row, the statuses made again when the levels change, and the
// accessible default action that opens and closes a row.
#include "../Core/GridCursorFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include "lumdata/Cy_Dataset.h"
#include "lumdata/Cy_DatasetEventInfo.h"
#include "lumdata/Cy_FilteredDataset.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using grid_cursor_test::CursorGrid;
using grid_test::Str;

constexpr const char* kTreeFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="120"/></Columns>
    <Rows><Row size="20"/></Rows>
    <Band id="body"><Cell displaytype="tree" edittype="tree" text="bind:name" treelevel="bind:lvl"/></Band>
    </Format></Formats></Grid>)";

constexpr const char* kPlainFormat = R"(<Grid><Formats><Format id="default">
    <Columns><Column size="120"/></Columns><Rows><Row size="20"/></Rows>
    <Band id="body"><Cell text="bind:name"/></Band></Format></Formats></Grid>)";

// The tree's columns without rows.
Cy_ObjectPtrT<Cy_NormalDataset> TreeColumns()
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset(new Cy_NormalDataset);
    dataset->SetName("tree");
    EXPECT_GE(dataset->AddColumn(Cy_XString("name"), CY_COLTYPE_STRING, 8, 0), 0);
    EXPECT_GE(dataset->AddColumn(Cy_XString("lvl"), CY_COLTYPE_INT, 4, 0), 0);
    EXPECT_GE(dataset->AddColumn(Cy_XString("lvl2"), CY_COLTYPE_INT, 4, 0), 0);  // another tree
    return dataset;
}

void AddTreeRow(Cy_NormalDataset& dataset, const char* name, int level, int otherLevel = 0, int type = 0)
{
    const int row = dataset.AppendRow(type);
    EXPECT_GE(dataset.SetColumn(row, 0, Cy_Variant(Cy_XString(name))), 0);
    EXPECT_GE(dataset.SetColumn(row, 1, Cy_Variant(level)), 0);
    EXPECT_GE(dataset.SetColumn(row, 2, Cy_Variant(otherLevel)), 0);
}

Cy_ObjectPtrT<Cy_NormalDataset> TreeRows(int type = 0)
{
    Cy_ObjectPtrT<Cy_NormalDataset> dataset = TreeColumns();
    const char* names[] = {"a", "b", "c", "d", "e", "f", "g"};
    const int levels[] = {0, 1, 2, 2, 1, 0, 1};
    const int otherLevels[] = {0, 0, 0, 1, 1, 0, 0};
    for (int i = 0; i < 7; ++i)
        AddTreeRow(*dataset, names[i], levels[i], otherLevels[i], type);
    return dataset;
}

// The names of the display rows, in order.
std::string Shown(Cy_Grid& grid)
{
    std::string out;
    for (int row = 0; row < grid.m_nRowCount; ++row)
        out += Str(grid.GetCellText(grid.GetBodyBand()->Get(0), row, 0, 0));
    return out;
}

class GridTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        rows = TreeRows();
        grid = grid_cursor_test::LaidOut(rows.Get(), kTreeFormat);
        ASSERT_TRUE(grid->IsTreeGrid());
        SetInitStatus("expand,null");
    }
    // The statuses made again for another treeinitstatus.
    void SetInitStatus(const char* status)
    {
        ASSERT_EQ(grid->SetProperty(Cy_XString("treeinitstatus"), Cy_Variant(Cy_XString(status))), 0);
        ASSERT_EQ(grid->OnTreeDataChanged(1), 1);
    }
    Cy_ObjectPtrT<Cy_NormalDataset> rows;
    Cy_ObjectPtrT<CursorGrid> grid;
};

// Notes the infos and answers what it is told.
class Answer : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object* info)
    {
        names.push_back(Str(static_cast<Cy_EventInfo*>(info)->GetEventID()));
        infos.emplace_back(info);
        return answer;
    }
    int32_t answer = 1;
    std::vector<std::string> names;
    std::vector<Cy_ObjectPtr> infos;
};

}  // namespace

TEST_F(GridTree, ParentsStartByTreeInitStatusAndLeavesHaveNoChildren)
{
    EXPECT_EQ(grid->m_nRowCount, 7);
    EXPECT_EQ(Shown(*grid), "abcdefg");
    const int32_t expected[] = {1, 1, 3, 3, 3, 1, 3};
    for (int raw = 0; raw < 7; ++raw)
        EXPECT_EQ(grid->GetTreeRowStatus(raw, -1), expected[raw]) << raw;

    SetInitStatus("collapse,null");
    EXPECT_EQ(grid->GetTreeRowStatus(0, -1), 0);
    EXPECT_EQ(grid->GetTreeRowStatus(2, -1), 3);
    EXPECT_EQ(Shown(*grid), "af");
}

// A closed node hides every deeper row below it, open nodes included; the
// first row is never hidden; reopening shows them again.
TEST_F(GridTree, ClosedNodesHideTheirDescendants)
{
    ASSERT_EQ(grid->CloseTreeRow(1, 0, 0), 1);  // b
    EXPECT_EQ(Shown(*grid), "abefg");
    ASSERT_EQ(grid->CloseTreeRow(0, 0, 0), 1);  // a: b stays open below it
    EXPECT_EQ(Shown(*grid), "afg");
    EXPECT_EQ(grid->GetDispRow(2), -1);
    EXPECT_EQ(grid->GetDispRow(5), 1);
    ASSERT_EQ(grid->OpenTreeRow(0, 0, 0), 1);
    EXPECT_EQ(Shown(*grid), "abefg");

    // The first row stays shown when it is closed itself.
    ASSERT_EQ(grid->CloseTreeRow(0, 0, 0), 1);
    EXPECT_EQ(grid->m_nRowCount, 3);
    EXPECT_EQ(Str(grid->GetCellText(grid->GetBodyBand()->Get(0), 0, 0, 0)), "a");
}

// A node opened by hand stays open over rows inserted above and below it
// and rows deleted, and the rows closed nodes hide stay hidden; a rebuild
// of the statuses still starts them afresh.
TEST_F(GridTree, StatusesStayOverInsertedAndDeletedRows)
{
    SetInitStatus("collapse,null");
    ASSERT_EQ(grid->OpenTreeRow(0, 0, 0), 1);  // a; b and f stay closed
    ASSERT_EQ(Shown(*grid), "abef");
    const auto insert = [&](int at, const char* name) {
        ASSERT_EQ(rows->InsertRow(at, 0), at);
        ASSERT_GE(rows->SetColumn(at, 0, Cy_Variant(Cy_XString(name))), 0);
        ASSERT_GE(rows->SetColumn(at, 1, Cy_Variant(0)), 0);
    };
    insert(0, "x");  // a root above a
    EXPECT_EQ(Shown(*grid), "xabef");
    insert(6, "z");  // a root below a's rows, before f
    EXPECT_EQ(Shown(*grid), "xabezf");
    ASSERT_GE(rows->DeleteRow(0, 1), 0);  // x
    EXPECT_EQ(Shown(*grid), "abezf");
    ASSERT_GE(rows->DeleteRow(2, 1), 0);  // c, hidden under b
    EXPECT_EQ(Shown(*grid), "abezf");
    const int32_t expected[] = {1, 0, 3, 3, 3, 0, 3};  // a b d e z f g
    for (int raw = 0; raw < 7; ++raw)
        EXPECT_EQ(grid->GetTreeRowStatus(raw, -1), expected[raw]) << raw;
    EXPECT_EQ(grid->GetDispRow(2), -1) << "d stays hidden";

    SetInitStatus("collapse,null");
    EXPECT_EQ(Shown(*grid), "azf");
}

// The statuses of the dataset rows, one digit a row.
std::string Statuses(Cy_Grid& grid, int count)
{
    std::string out;
    for (int raw = 0; raw < count; ++raw)
        out += std::to_string(grid.GetTreeRowStatus(raw, -1));
    return out;
}

// Notes the dataset's row moves and sets and the grid's selection changes
// in order.
class MoveLog : public Cy_Object {
public:
    void Listen(Cy_Dataset& dataset, Cy_Grid& grid)
    {
        dataset.GetEventObject(CY_DSEVENT_ONROWPOSCHANGED, 1)->AddHandler(this, CyEventHandler(&MoveLog::Note));
        dataset.GetEventObject(CY_DSEVENT_ONROWSETCHANGED, 1)->AddHandler(this, CyEventHandler(&MoveLog::Note));
        grid.GetEventObject(Cy_XString("onselectchanged"))->AddHandler(this, CyEventHandler(&MoveLog::Note));
    }
    int32_t Note(const Cy_Object*, Cy_Object* info)
    {
        if (const auto* move = dynamic_cast<const Cy_DSRowPosChangeEventInfo*>(info))
            events.push_back("rowpos " + std::to_string(move->oldrow) + ">" + std::to_string(move->newrow));
        else if (const auto* set = dynamic_cast<const Cy_DSRowsetChangeEventInfo*>(info))
            events.push_back("rowset " + std::to_string(set->reason));
        else
            events.push_back(Str(static_cast<Cy_EventInfo*>(info)->GetEventID()));
        return 1;
    }
    std::vector<std::string> events;
};

// The rows appendData brings: h i j of levels 2 0 1, h below the last row
// there was (normal rows: the append takes live rows only).
Cy_ObjectPtrT<Cy_NormalDataset> AppendedRows()
{
    Cy_ObjectPtrT<Cy_NormalDataset> source = TreeColumns();
    AddTreeRow(*source, "h", 2, 0, CY_ROWTYPE_NORMAL);
    AddTreeRow(*source, "i", 0, 0, CY_ROWTYPE_NORMAL);
    AddTreeRow(*source, "j", 1, 0, CY_ROWTYPE_NORMAL);
    return source;
}

// Appended rows come after the rows there were: nodes opened or closed by
// hand keep their statuses, the new nodes (g, which h made a node, among
// them) start by treeinitstatus, and the current row stays on its record
// without a move of any kind.
TEST_F(GridTree, AppendedRowsKeepTheStatusesAndTheCurrentRow)
{
    struct Case {
        const char* init;
        std::vector<int> open, close;  // display rows, in order
        const char* shownBefore;
        const char* statuses;
        const char* shownAfter;
    } cases[] = {
        {"collapse,null", {0, 3}, {}, "abefg", "1033310" "303", "abefgi"},
        {"expand,null", {}, {1, 3}, "abef", "1033301" "313", "abefij"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        rows = TreeRows(CY_ROWTYPE_NORMAL);
        grid = grid_cursor_test::LaidOut(rows.Get(), kTreeFormat);
        SetInitStatus(c.init);
        for (int row : c.open)
            ASSERT_EQ(grid->OpenTreeRow(row, 0, 0), 1);
        for (int row : c.close)
            ASSERT_EQ(grid->CloseTreeRow(row, 0, 0), 1);
        ASSERT_EQ(Shown(*grid), c.shownBefore);
        ASSERT_EQ(rows->SetRowPosition(4, 0), 4);  // e, display row 2
        ASSERT_EQ(grid->m_current.m_nRow, 2);

        Cy_ObjectPtrT<MoveLog> log(new MoveLog);
        log->Listen(*rows, *grid);
        ASSERT_EQ(rows->Append(AppendedRows().Get(), 1, 0), 10);
        EXPECT_EQ(Statuses(*grid, 10), c.statuses);
        EXPECT_EQ(Shown(*grid), c.shownAfter);
        EXPECT_EQ(grid->m_current.m_nRow, 2);
        EXPECT_EQ(rows->GetRowPosition(), 4);
        EXPECT_EQ(log->events, std::vector<std::string>{"rowset 12"});
    }
}

// Sort keys place appended rows among the others: no status goes over to
// another record by its old place (aa, now where b was, does not take b's
// closed status); the statuses are made again.
TEST_F(GridTree, AppendedRowsSortedInStartTheStatusesAgain)
{
    rows = TreeRows(CY_ROWTYPE_NORMAL);
    rows->SetCurrentKeyStr(Cy_XString("S:+name"));
    ASSERT_GE(rows->SortOrGroup(), 0);
    grid = grid_cursor_test::LaidOut(rows.Get(), kTreeFormat);
    SetInitStatus("expand,null");
    ASSERT_EQ(grid->CloseTreeRow(1, 0, 0), 1);  // b
    Cy_ObjectPtrT<Cy_NormalDataset> source = TreeColumns();
    AddTreeRow(*source, "aa", 0, 0, CY_ROWTYPE_NORMAL);
    ASSERT_EQ(rows->Append(source.Get(), 1, 0), 8);
    ASSERT_EQ(Str(grid->GetCellText(grid->GetBodyBand()->Get(0), 1, 0, 0)), "aa");
    EXPECT_EQ(Statuses(*grid, 8), "31133313");  // a aa b c d e f g
    EXPECT_EQ(Shown(*grid), "aaabcdefg");
}

// Into an empty dataset every appended node starts by treeinitstatus (a
// first row deeper than the next is no node) and the first row becomes the
// current one.
TEST_F(GridTree, RowsAppendedToAnEmptyDatasetStartByTreeInitStatus)
{
    rows = TreeColumns();
    grid = grid_cursor_test::LaidOut(rows.Get(), kTreeFormat);
    SetInitStatus("collapse,null");
    ASSERT_EQ(grid->m_nRowCount, 0);
    Cy_ObjectPtrT<MoveLog> log(new MoveLog);
    log->Listen(*rows, *grid);
    ASSERT_EQ(rows->Append(AppendedRows().Get(), 1, 0), 3);
    EXPECT_EQ(Statuses(*grid, 3), "303");
    EXPECT_EQ(Shown(*grid), "hi");
    EXPECT_EQ(grid->m_current.m_nRow, 0);
    EXPECT_EQ(rows->GetRowPosition(), 0);
    // The dataset moves to the first row; the grid's selection write that
    // follows raises the dataset's catch-up (41 and a move from -1) inside
    // that move.
    const std::vector<std::string> expected = {"rowset 12", "rowset 41", "rowpos -1>0", "onselectchanged",
                                               "rowpos -1>0"};
    EXPECT_EQ(log->events, expected);
}

// Deleting the selected rows names no row: the rows that stay keep the
// statuses set by hand (b and a, parents whose children stay, among the
// rows that go), and the current row stays on its record, or goes to the
// next row left when its own record went.
TEST_F(GridTree, DeletedSelectedRowsKeepTheStatusesAndTheCurrentRow)
{
    struct Case {
        const char* name;
        std::vector<int> selected;  // dataset rows
        int current;                // dataset row
        const char* statuses;
        const char* shown;
        int currentAfter;  // display row
        int positionAfter;
    } cases[] = {
        // a b c d e f g left: a c d f g; e went, f takes its place.
        {"b and e, current e", {1, 4}, 4, "13313", "acdfg", 3, 3},
        // b c e f g left: b stays closed over c, f open over g.
        {"a and d, current f", {0, 3}, 5, "03313", "befg", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rows = TreeRows(CY_ROWTYPE_NORMAL);
        grid = grid_cursor_test::LaidOut(rows.Get(), kTreeFormat);
        SetInitStatus("collapse,null");
        ASSERT_EQ(grid->OpenTreeRow(0, 0, 0), 1);  // a
        ASSERT_EQ(grid->OpenTreeRow(3, 0, 0), 1);  // f
        ASSERT_EQ(Shown(*grid), "abefg");
        ASSERT_EQ(rows->SetRowPosition(c.current, 0), c.current);
        ASSERT_EQ(rows->GetRawRowPos(rows->GetRowPosition()), c.current);
        // The grid's row selection follows the current row: select anew.
        ASSERT_GE(rows->ClearSelect(), 0);
        for (int row : c.selected)
            rows->SetSelect(row, 1);

        Cy_ObjectPtrT<MoveLog> log(new MoveLog);
        log->Listen(*rows, *grid);
        ASSERT_EQ(rows->DeleteSelected(0), 2);
        EXPECT_EQ(Statuses(*grid, 5), c.statuses);
        EXPECT_EQ(Shown(*grid), c.shown);
        EXPECT_EQ(grid->m_current.m_nRow, c.currentAfter);
        EXPECT_EQ(rows->GetRowPosition(), c.positionAfter);
        // The grid's selection writes raise the dataset's catch-ups (41 and
        // a move from -1) as on a single-row delete; the selection goes to
        // the current row's new place before the dataset's own move.
        const std::string move = "rowpos -1>" + std::to_string(c.positionAfter);
        const std::vector<std::string> expected = {"rowset 20", "rowset 41", move,          "rowset 41",
                                                   move,        "onselectchanged", move};
        EXPECT_EQ(log->events, expected);
    }
}

// A single row deleted above the current row moves the current row up by
// one: the grid's current row stays on the dataset's current record, in an
// open tree as in one with closed nodes (where display and dataset rows
// differ).
TEST_F(GridTree, SingleRowDeletedAboveTheCurrentRowMovesItUp)
{
    struct Case {
        const char* init;
        int deleted;  // dataset row
        const char* statuses;
        const char* shown;
        int currentAfter;  // display row
    } cases[] = {
        // b goes: c and d come under a, e stays current.
        {"expand,null", 1, "133313", "acdefg", 3},
        // a goes: b, closed, and f, open, stay; e is display row 1.
        {"collapse,null", 0, "033313", "befg", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.init);
        rows = TreeRows(CY_ROWTYPE_NORMAL);
        grid = grid_cursor_test::LaidOut(rows.Get(), kTreeFormat);
        SetInitStatus(c.init);
        if (std::string(c.init) == "collapse,null") {
            ASSERT_EQ(grid->OpenTreeRow(0, 0, 0), 1);  // a
            ASSERT_EQ(grid->OpenTreeRow(3, 0, 0), 1);  // f
        }
        ASSERT_EQ(rows->SetRowPosition(4, 0), 4);  // e
        ASSERT_EQ(grid->m_current.m_nRow, grid->GetDispRow(4));

        Cy_ObjectPtrT<MoveLog> log(new MoveLog);
        log->Listen(*rows, *grid);
        ASSERT_GE(rows->DeleteRow(c.deleted, 1), 0);
        EXPECT_EQ(Statuses(*grid, 6), c.statuses);
        EXPECT_EQ(Shown(*grid), c.shown);
        EXPECT_EQ(rows->GetRowPosition(), 3);
        EXPECT_EQ(grid->m_current.m_nRow, c.currentAfter);
        EXPECT_EQ(Str(grid->GetCellText(grid->GetBodyBand()->Get(0), grid->m_current.m_nRow, 0, 0)), "e");
        // The dataset moves its position up without a move event.
        EXPECT_EQ(log->events, std::vector<std::string>{"rowset 20"});
    }
}

// With every row deleted no row is left to be current.
TEST_F(GridTree, DeletingEverySelectedRowLeavesNoCurrentRow)
{
    rows = TreeRows(CY_ROWTYPE_NORMAL);
    grid = grid_cursor_test::LaidOut(rows.Get(), kTreeFormat);
    SetInitStatus("collapse,null");
    ASSERT_EQ(grid->OpenTreeRow(0, 0, 0), 1);
    ASSERT_EQ(rows->SetRowPosition(4, 0), 4);
    for (int row = 0; row < 7; ++row)
        rows->SetSelect(row, 1);
    ASSERT_EQ(rows->DeleteSelected(0), 7);
    EXPECT_EQ(grid->m_nRowCount, 0);
    EXPECT_EQ(grid->m_current.m_nRow, Cy_Grid::kNoRow);
    EXPECT_EQ(rows->GetRowPosition(), -1);
}

TEST_F(GridTree, QueriesWalkTheLevels)
{
    struct Case {
        const char* what;
        int32_t got, expected;
    } const cases[] = {
        {"children of a", grid->GetTreeChildCount(0, -1, 0), 2},
        {"descendants of a", grid->GetTreeChildCount(0, -1, 1), 4},
        {"children of c (next row same level)", grid->GetTreeChildCount(2, -1, 0), 0},
        {"children of g (last row)", grid->GetTreeChildCount(6, -1, 0), 0},
        {"second child of a", grid->GetTreeChildRow(0, -1, 1), 4},
        {"last row below a", grid->GetTreeChildRow(0, -1, -1), 4},
        {"last row below b", grid->GetTreeChildRow(1, -1, -1), 3},
        {"a third child of a", grid->GetTreeChildRow(0, -1, 2), -1},
        {"child of a leaf", grid->GetTreeChildRow(2, -1, -1), -1},
        {"parent of d", grid->GetTreeParentRow(3, -1), 1},
        {"parent of a root", grid->GetTreeParentRow(5, -1), -1},
        {"sibling 0", grid->GetTreeSiblingRow(3, -1, 0), 3},
        {"next sibling of b", grid->GetTreeSiblingRow(1, -1, 1), 4},
        {"previous sibling of e", grid->GetTreeSiblingRow(4, -1, -1), 1},
        {"no sibling past the parent's end", grid->GetTreeSiblingRow(3, -1, 1), -1},
        {"kind of a: children, root", grid->GetTreeRowKind(0, -1), 5},
        {"kind of b: children", grid->GetTreeRowKind(1, -1), 1},
        {"kind of c: leaf", grid->GetTreeRowKind(2, -1), 3},
        {"kind of a lone root", grid->GetTreeRowKind(5, -1), 5},
        {"kind outside", grid->GetTreeRowKind(7, -1), 0},
        {"parent outside", grid->GetTreeParentRow(-1, -1), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    EXPECT_EQ(Str(grid->GetTreePath(2, -1)), "a.b.c");
    EXPECT_EQ(Str(grid->GetTreePath(5, -1)), "f");
    EXPECT_EQ(Str(grid->GetTreePath(9, -1)), "");
    // A lone leaf root (1 + 2 for no children, + 4) comes from a row of
    // its own.
    ASSERT_GE(rows->SetColumn(6, 1, Cy_Variant(0)), 0);
    EXPECT_EQ(grid->GetTreeRowKind(6, -1), 7);
}

// The levels change under the statuses: the tree cell bound to another
// level column, or a level written into the bound one. The statuses are
// made again from the new levels at once: a row that became a node starts
// by treeinitstatus, a node opened by hand stays open while it has
// children, a node that lost its children is a leaf.
TEST_F(GridTree, StatusesFollowTheLevelsWhenTheyChange)
{
    SetInitStatus("collapse,null");
    ASSERT_EQ(grid->OpenTreeRow(0, 0, 0), 1);  // a
    ASSERT_EQ(Shown(*grid), "abef");
    Cy_Cell* cell = grid->GetBodyBand()->Get(0);
    const auto levels = [&](const char* binding) {
        ASSERT_EQ(cell->SetProperty(Cy_XString("treelevel"), Cy_Variant(Cy_XString(binding))), 0);
    };
    const auto write = [&](int raw, int col, int level) { ASSERT_GE(rows->SetColumn(raw, col, Cy_Variant(level)), 0); };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* shown;
        int32_t statuses[7];  // a to g
    } const steps[] = {
        // 0 0 0 1 1 0 0: a is a leaf now, c a new node, closed.
        {"bound to lvl2", [&] { levels("bind:lvl2"); }, "abcfg", {3, 3, 0, 3, 3, 3, 3}},
        {"c opened", [&] { ASSERT_EQ(grid->OpenTreeRow(2, 0, 0), 1); }, "abcdefg", {3, 3, 1, 3, 3, 3, 3}},
        // 0 1 0 1 1 0 0: a a new node, closed; c stays open.
        {"b written to 1", [&] { write(1, 2, 1); }, "acdefg", {0, 3, 1, 3, 3, 3, 3}},
        // 0 1 0 0 0 0 0: c lost its children.
        {"d and e written to 0", [&] { write(3, 2, 0), write(4, 2, 0); }, "acdefg", {0, 3, 3, 3, 3, 3, 3}},
        // 0 1 2 2 1 0 1: a keeps its status, b and f are new nodes.
        {"bound to lvl again", [&] { levels("bind:lvl"); }, "af", {0, 0, 3, 3, 3, 0, 3}},
        // A write into the column the tree no longer follows changes nothing.
        {"lvl2 written", [&] { write(0, 2, 5); }, "af", {0, 0, 3, 3, 3, 0, 3}},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(Shown(*grid), step.shown) << step.what;
        for (int raw = 0; raw < 7; ++raw)
            EXPECT_EQ(grid->GetTreeRowStatus(raw, -1), step.statuses[raw]) << step.what << ", row " << raw;
    }
}

// The ask-first change fires "cantreestatuschange" then
// "ontreestatuschanged" with one info; a false answer changes nothing.
TEST_F(GridTree, StatusChangesFireTheirEvents)
{
    Cy_ObjectPtrT<Answer> answer(new Answer);
    for (const char* name : {"cantreestatuschange", "ontreestatuschanged"})
        grid->GetEventObject(Cy_XString(name))->AddHandler(answer.Get(), CyEventHandler(&Answer::Handle));
    ASSERT_EQ(grid->CloseTreeRow(1, 0, 1), 1);
    ASSERT_EQ(answer->names.size(), 2u);
    EXPECT_EQ(answer->names[0], "cantreestatuschange");
    EXPECT_EQ(answer->names[1], "ontreestatuschanged");
    EXPECT_EQ(answer->infos[0].Get(), answer->infos[1].Get());
    auto* info = dynamic_cast<Cy_GridTreeStatusEventInfo*>(answer->infos[0].Get());
    ASSERT_NE(info, nullptr);
    using I = Cy_GridTreeStatusEventInfo;
    EXPECT_EQ(info->GetField(I::kReason).ToInt32(), 0);
    EXPECT_EQ(info->GetField(I::kRow).ToInt32(), 1);
    EXPECT_EQ(info->GetField(I::kRealrow).ToInt32(), 1);
    EXPECT_EQ(info->GetField(I::kCell).ToInt32(), 0);
    EXPECT_EQ(Shown(*grid), "abefg");

    answer->answer = 0;
    answer->names.clear();
    EXPECT_EQ(grid->OpenTreeRow(1, 0, 1), 0);
    EXPECT_EQ(answer->names, std::vector<std::string>{"cantreestatuschange"});
    EXPECT_EQ(grid->GetTreeRowStatus(1, -1), 0);
    EXPECT_EQ(Shown(*grid), "abefg");
}

TEST_F(GridTree, AccessibleDefaultActionOpensAndClosesARow)
{
    Cy_CellBand* body = grid->GetBodyBand();
    Cy_XString text;
    // Child ids count cells row by row from 1: row 1's cell is child 2.
    ASSERT_EQ(body->GetAccessibleDefaultAction(2, text), 0);
    EXPECT_EQ(Str(text), "Collapse");
    EXPECT_EQ(body->AccessibleDoDefaultAction(2), 0);
    EXPECT_EQ(Shown(*grid), "abefg");
    ASSERT_EQ(body->GetAccessibleDefaultAction(2, text), 0);
    EXPECT_EQ(Str(text), "Expand");
    EXPECT_EQ(body->AccessibleDoDefaultAction(2), 0);
    EXPECT_EQ(Shown(*grid), "abcdefg");
}

TEST(GridTreeBare, WithoutATreeCellQueriesFindNothing)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = TreeRows();
    Cy_ObjectPtrT<CursorGrid> grid = grid_cursor_test::LaidOut(rows.Get(), kPlainFormat);
    EXPECT_FALSE(grid->IsTreeGrid());
    EXPECT_EQ(grid->GetTreeParentRow(3, -1), -1);
    EXPECT_EQ(grid->GetTreeChildRow(0, -1, 0), -1);
    EXPECT_EQ(grid->GetTreeSiblingRow(1, -1, 0), -1);
    EXPECT_EQ(grid->GetTreeRowKind(0, -1), 0);
    EXPECT_EQ(Str(grid->GetTreePath(2, -1)), "");
    EXPECT_EQ(grid->OpenTreeRow(0, 0, 1), 0);
    EXPECT_EQ(grid->ApplyTreeCollapse(), 0);
    EXPECT_EQ(grid->m_nRowCount, 7);
    Cy_Variant result;
    const Cy_Variant args[] = {Cy_Variant(1), Cy_Variant(true)};
    ASSERT_EQ(grid->CallMethod(Cy_XString("getTreeParentRow"), args, 1, result), 0);
    EXPECT_EQ(result.ToInt32(), -1);
    ASSERT_EQ(grid->CallMethod(Cy_XString("setTreeStatus"), args, 2, result), 0);
    EXPECT_FALSE(result.ToBoolean());
}

// The script methods over the same rows, by their rows in the member
// table: dataset rows by default, display rows with bIsDatasetRow false,
// paths where allowed.
TEST_F(GridTree, ScriptMethodsWrapTheQueries)
{
    const auto call = [this](const char* name, std::vector<Cy_Variant> args) {
        Cy_Variant result;
        const int32_t code = grid->CallMethod(Cy_XString(name), args.data(), int(args.size()), result);
        EXPECT_EQ(code, 0) << name;
        return result;
    };
    EXPECT_EQ(call("getTreeChildCount", {Cy_Variant(0)}).ToInt32(), 2);
    EXPECT_EQ(call("getTreeChildCount", {Cy_Variant(0), Cy_Variant(true), Cy_Variant(true)}).ToInt32(), 4);
    EXPECT_EQ(call("getTreeChildRow", {Cy_Variant(0), Cy_Variant(-1)}).ToInt32(), 4);
    EXPECT_EQ(call("getTreeChildRow", {Cy_Variant(Cy_XString("a.b"))}).ToInt32(), 3);
    EXPECT_EQ(call("getTreeParentRow", {Cy_Variant(3)}).ToInt32(), 1);
    EXPECT_EQ(call("getTreeSiblingRow", {Cy_Variant(1)}).ToInt32(), 4);
    EXPECT_EQ(Str(call("getTreePath", {Cy_Variant(2)}).ToString()), "a.b.c");
    EXPECT_TRUE(call("isTreeLeafRow", {Cy_Variant(2)}).ToBoolean());
    EXPECT_FALSE(call("isTreeLeafRow", {Cy_Variant(1)}).ToBoolean());
    EXPECT_TRUE(call("isTreeRootRow", {Cy_Variant(Cy_XString("f"))}).ToBoolean());

    EXPECT_TRUE(call("setTreeStatus", {Cy_Variant(1), Cy_Variant(false)}).ToBoolean());
    EXPECT_EQ(Shown(*grid), "abefg");
    // Display row 2 is now e, dataset row 4.
    EXPECT_EQ(call("getTreeParentRow", {Cy_Variant(2), Cy_Variant(false)}).ToInt32(), 0);
    EXPECT_FALSE(call("setTreeStatus", {Cy_Variant(9), Cy_Variant(true)}).ToBoolean());
    Cy_Variant result;
    const Cy_Variant one(1);
    EXPECT_EQ(grid->CallMethod(Cy_XString("setTreeStatus"), &one, 1, result), CY_E_MORE_ARGUMENTS);
}
