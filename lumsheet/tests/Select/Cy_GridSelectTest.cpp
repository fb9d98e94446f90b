// The selection model on the laid-out grid of the cursor fixture: the
// three roads by select type and mode, the dataset's flags and row, the
// published areas, the queries and the "onselectchanged" event.
#include "../Core/GridCursorFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumdata/Cy_FilteredDataset.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/AppServices/Cy_DesignFlag.h"
#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace grid_cursor_test;
using grid_test::InfoLog;

namespace {

using Range = std::tuple<int32_t, int32_t, int32_t, int32_t>;  // start row, end row, start col, end col
Range RangeOf(const Cy_Grid::Area& a) { return {a.startRow, a.endRow, a.startCol, a.endCol}; }

int32_t Field(const Cy_ObjectPtr& info, Cy_GridSelectEventInfo::Field field)
{
    auto* select = static_cast<Cy_GridSelectEventInfo*>(info.Get());
    return select->GetField(field).ToInt32();
}

struct Fixture {
    explicit Fixture(const char* type, int rows = 20) : dataset(Rows(rows)), grid(LaidOut(dataset.Get()))
    {
        (void)grid->set_selecttype(Cy_Variant(Cy_XString(type)));
        grid->enableEvent = 1;
        log->Listen(*grid, "onselectchanged");
    }
    int32_t Select(int32_t cell, int32_t row, int32_t mode = 0)
    {
        return grid->ChangeSelect(cell, row, 0, mode, 0, Cy_Grid::kNoRow);
    }
    std::vector<int> Flags() const
    {
        std::vector<int> out;
        for (int i = 0; i < dataset->GetRowCount(); ++i)
            if (dataset->GetSelect(i))
                out.push_back(i);
        return out;
    }
    Cy_ObjectPtrT<Cy_NormalDataset> dataset;
    Cy_ObjectPtrT<CursorGrid> grid;
    Cy_ObjectPtrT<InfoLog> log{new InfoLog};
};

// Answers false to every dataset move.
class Refuse : public Cy_Object {
public:
    int32_t Handle(const Cy_Object*, Cy_Object*) { return 0; }
};

}  // namespace

TEST(CyGridSelect, RowTypeSelectsOneRowAndMovesTheDataset)
{
    Fixture f("row");
    EXPECT_EQ(f.grid->CheckAreaCell(f.grid->GetBodyBand()->Get(0), 3, 0, 1, 1), 0) << "row 3 not selected yet";
    EXPECT_EQ(f.Select(0, 3), 1);
    ASSERT_EQ(f.log->infos.size(), 1u);
    EXPECT_EQ(Field(f.log->infos[0], Cy_GridSelectEventInfo::kRow), 3);
    EXPECT_EQ(Field(f.log->infos[0], Cy_GridSelectEventInfo::kSelectstartrow), 3);
    EXPECT_EQ(f.dataset->GetRowPosition(), 3);
    EXPECT_EQ(f.Flags(), std::vector<int>{3});

    // Another cell of the same row: the cell moves, no event.
    EXPECT_EQ(f.Select(2, 3), 1);
    EXPECT_EQ(f.grid->m_current.m_nCell, 2);
    EXPECT_EQ(f.log->infos.size(), 1u);

    EXPECT_EQ(f.Select(1, 5), 1);
    ASSERT_EQ(f.log->infos.size(), 2u);
    EXPECT_EQ(Field(f.log->infos[1], Cy_GridSelectEventInfo::kOldrow), 3);
    EXPECT_EQ(Field(f.log->infos[1], Cy_GridSelectEventInfo::kOldcell), 2);
    EXPECT_EQ(f.Flags(), std::vector<int>{5});
    EXPECT_EQ(RangeOf(f.grid->m_realAreas.at(0)), Range(5, 5, -1, -1));
    // The row's area names no columns and holds every cell of the row.
    for (int cell = 0; cell < f.grid->GetBodyBand()->Count(); ++cell) {
        EXPECT_EQ(f.grid->CheckAreaCell(f.grid->GetBodyBand()->Get(cell), 5, 0, 1, 1), 1) << cell;
        EXPECT_EQ(f.grid->CheckAreaCell(f.grid->GetBodyBand()->Get(cell), 4, 0, 1, 1), 0) << cell;
    }

    // Outside the rows, nothing changes.
    EXPECT_EQ(f.Select(0, 20), 0);
    EXPECT_EQ(f.grid->m_current.m_nRow, 5);
    // An unknown or empty type is "row".
    for (const char* type : {"", "diagonal"}) {
        (void)f.grid->set_selecttype(Cy_Variant(Cy_XString(type)));
        EXPECT_EQ(f.grid->m_nSelectType, 1) << type;
    }
}

TEST(CyGridSelect, CellTypeIgnoresTheSameCell)
{
    Fixture f("cell");
    EXPECT_EQ(f.Select(4, 2), 1);
    EXPECT_EQ(RangeOf(f.grid->m_realAreas.at(0)), Range(2, 2, 3, 3));
    EXPECT_EQ(f.Select(4, 2), 0);
    EXPECT_EQ(f.log->infos.size(), 1u);
    EXPECT_EQ(f.Select(9, 2), 0);  // no such cell
}

// Screen readers hear the new current cell on each selection change, with
// events on or off; the same cell again tells them nothing.
TEST(CyGridSelect, ASelectionChangeTellsScreenReadersTheCurrentCell)
{
    Fixture f("cell");
    (void)CyTakeAccessibleEvents();
    ASSERT_EQ(f.Select(1, 2), 1);
    std::vector<CY_ACCESSIBLE_EVENT> events = CyTakeAccessibleEvents();
    ASSERT_EQ(events.size(), 1u);
    Cy_CellBand* body = f.grid->GetBodyBand();
    EXPECT_EQ(events[0].event, 0x8005u);
    EXPECT_EQ(events[0].accessible, body->GetExistingAccessible());
    EXPECT_EQ(events[0].child, body->ConvertCellToChildID(1, 2));
    EXPECT_EQ(f.Select(1, 2), 0);
    EXPECT_TRUE(CyTakeAccessibleEvents().empty());

    f.grid->enableEvent = 0;  // no script hears it; the screen reader still does
    ASSERT_EQ(f.Select(2, 4), 1);
    events = CyTakeAccessibleEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].child, body->ConvertCellToChildID(2, 4));
}

TEST(CyGridSelect, RefusedRowMoveLeavesEverything)
{
    Fixture f("row");
    ASSERT_EQ(f.Select(1, 4), 1);
    const size_t events = f.log->infos.size();
    Cy_ObjectPtrT<Refuse> refuse(new Refuse);
    Cy_EventObject* can = f.dataset->GetEventObject(CY_DSEVENT_CANROWPOSCHANGE, 1);
    ASSERT_NE(can, nullptr);
    can->AddHandler(refuse.Get(), CyEventHandler(&Refuse::Handle));
    (void)f.Select(2, 8);
    EXPECT_EQ(f.grid->m_current.m_nRow, 4);
    EXPECT_EQ(f.grid->m_current.m_nCell, 1);
    EXPECT_EQ(f.grid->m_current.m_nPivot, 0);
    EXPECT_EQ(f.dataset->GetRowPosition(), 4);
    EXPECT_EQ(f.log->infos.size(), events);
}

TEST(CyGridSelect, MultirowWithCtrlAndShift)
{
    Fixture f("multirow");
    EXPECT_EQ(f.Select(0, 2, 2), 1);
    EXPECT_EQ(f.Select(0, 3, 2), 1);
    EXPECT_EQ(f.Select(0, 7, 2), 1);
    EXPECT_EQ(f.Flags(), (std::vector<int>{2, 3, 7}));
    ASSERT_EQ(f.grid->m_nSelectCount, 2);
    EXPECT_EQ(RangeOf(f.grid->m_realAreas[0]), Range(2, 3, -1, -1));
    EXPECT_EQ(RangeOf(f.grid->m_realAreas[1]), Range(7, 7, -1, -1));
    EXPECT_EQ(f.grid->GetSelectRowCount(), 3);
    // Ctrl on a selected row clears it.
    EXPECT_EQ(f.Select(0, 7, 2), 1);
    EXPECT_EQ(f.Flags(), (std::vector<int>{2, 3}));
    EXPECT_EQ(f.grid->m_nSelectCount, 1);

    // A plain click starts over; Shift extends from it.
    EXPECT_EQ(f.Select(0, 10, 0), 1);
    EXPECT_EQ(f.Flags(), std::vector<int>{10});
    EXPECT_EQ(f.Select(0, 13, 1), 1);
    EXPECT_EQ(f.Flags(), (std::vector<int>{10, 11, 12, 13}));
    EXPECT_EQ(f.Select(0, 8, 1), 1);
    EXPECT_EQ(f.Flags(), (std::vector<int>{8, 9, 10}));
}

TEST(CyGridSelect, SelectAllAndQueries)
{
    Fixture cell("cell");
    EXPECT_EQ(cell.grid->SelectAll(), 0);
    EXPECT_EQ(cell.grid->GetSeletedRowFirst(0), -9);
    EXPECT_EQ(cell.grid->GetSeletedPvtLast(0), -9);
    EXPECT_EQ(cell.grid->GetSeletedSubFirst(0), -1);
    EXPECT_EQ(cell.grid->GetSeletedColLast(1), -1);
    Cy_Variant result(true);
    EXPECT_EQ(cell.grid->method_isSelectedCell(nullptr, 0, result), 0);
    EXPECT_FALSE(result.ToBoolean());

    Fixture f("multirow", 6);
    EXPECT_EQ(f.grid->SelectAll(), 1);
    EXPECT_EQ(f.Flags(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(f.grid->GetSeletedRowFirst(0), 0);
    EXPECT_EQ(f.grid->GetSeletedRowLast(0), 5);
    // After selectAll Shift extends from the shift anchor.
    (void)f.grid->ChangeCurrent(0, 1, 0);
    f.grid->shift = 1;
    EXPECT_EQ(f.Select(0, 3, 1), 1);
    EXPECT_EQ(f.Flags(), (std::vector<int>{1, 2, 3}));

    // The head band's cell is tested at the head's row: head cell 1 shares
    // the selected body cell's column but not its row.
    Fixture area("area");
    EXPECT_EQ(area.Select(0, 0), 1);
    const Cy_Variant head[2] = {Cy_Variant(1), Cy_Variant(Cy_XString("head"))};
    EXPECT_EQ(area.grid->method_isSelectedCell(head, 2, result), 0);
    EXPECT_FALSE(result.ToBoolean());
    const Cy_Variant body[1] = {Cy_Variant(0)};
    EXPECT_EQ(area.grid->method_isSelectedCell(body, 1, result), 0);
    EXPECT_TRUE(result.ToBoolean());
    const Cy_Variant unknown[2] = {Cy_Variant(0), Cy_Variant(Cy_XString("nowhere"))};
    EXPECT_EQ(area.grid->method_isSelectedCell(unknown, 2, result), 0);
    EXPECT_FALSE(result.ToBoolean());
}

// Record 0's cell 1 (sub-row 0, column 2) to its cell 4 (sub-row 1,
// column 3) cuts the merged cell of columns 1-2: the area widens to it.
TEST(CyGridSelect, AreaWidensOverMergedCells)
{
    Fixture f("area");
    EXPECT_EQ(f.Select(1, 0), 1);
    EXPECT_EQ(f.Select(4, 0, 1), 1);
    const Cy_Grid::Area& a = f.grid->m_realAreas.at(0);
    EXPECT_EQ(RangeOf(a), Range(0, 0, 1, 3));
    EXPECT_EQ(std::make_pair(a.startSubRow, a.endSubRow), std::make_pair(0, 1));
    // Record 0 (24-64), columns 1 to 3 (40-220).
    EXPECT_EQ(std::make_tuple(f.grid->m_rcSelect.left, f.grid->m_rcSelect.top, f.grid->m_rcSelect.right,
                              f.grid->m_rcSelect.bottom),
              std::make_tuple(40, 24, 220, 64));
    EXPECT_EQ(f.grid->CheckSelectedCell(f.grid->GetBodyBand()->Get(0), 0, 0), 1);
    EXPECT_EQ(f.grid->CheckSelectedCell(f.grid->GetBodyBand()->Get(0), 1, 0), 0);
    EXPECT_EQ(f.grid->CheckAreaCellLoc(f.grid->GetBodyBand()->Get(3), 0, 0, 1, 1), 1 | 8);

    // Shift with no area start fills the empty start from the current cell.
    Fixture g("area");
    g.grid->m_nAreaStartRow = Cy_Grid::kNoRow;
    (void)g.grid->ChangeCurrent(0, 2, 0);
    EXPECT_EQ(g.Select(2, 4, 1), 1);
    EXPECT_EQ(std::get<1>(RangeOf(g.grid->m_realAreas.at(0))), 4);
}

// The handler moves the selection again; the outer change ends with the
// handler's state.
TEST(CyGridSelect, HandlerMayMoveTheSelection)
{
    struct Mover : Cy_Object {
        int32_t Handle(const Cy_Object*, Cy_Object*)
        {
            if (grid->m_current.m_nRow == 2)
                (void)grid->ChangeSelect(0, 6, 0, 0, 0, Cy_Grid::kNoRow);
            return 0;
        }
        Cy_Grid* grid = nullptr;
    };
    Fixture f("row");
    Cy_ObjectPtrT<Mover> mover(new Mover);
    mover->grid = f.grid.Get();
    f.grid->GetEventObject(Cy_XString("onselectchanged"))->AddHandler(mover.Get(), CyEventHandler(&Mover::Handle));
    EXPECT_EQ(f.Select(0, 2), 1);
    EXPECT_EQ(f.grid->m_current.m_nRow, 6);
    EXPECT_EQ(f.Flags(), std::vector<int>{6});
    EXPECT_EQ(f.grid->m_wSelectStatus.current, 0);
}

// A forced rebuild takes the bound dataset's flags into the view rows that
// show them, under a filter too.
TEST(CyGridSelect, ForcedRebuildMapsThroughTheView)
{
    Fixture f("multirow", 6);
    for (int row : {0, 1, 2})  // the view shows stored rows 1, 3 and 5
        ASSERT_EQ(f.dataset->FilterRow(row, 1), 0);
    ASSERT_EQ(f.grid->GetViewDataset()->GetRowCount(), 3);
    f.dataset->SetSelect(2, 1);  // stored row 5
    (void)f.grid->ChangeCurrent(0, 0, 0);
    EXPECT_EQ(f.grid->ChangeSelect(0, 0, 0, 4, 1, Cy_Grid::kNoRow), 1);
    EXPECT_EQ(f.grid->GetSelectMarkView(2), 1);
    EXPECT_EQ(f.grid->GetSelectMarkView(1), 0);
    EXPECT_EQ(RangeOf(f.grid->m_realAreas.at(0)), Range(2, 2, -1, -1));
}

// Dragging under "limitband" never leaves the band the drag started in:
// the head row is refused, a body cell further down extends the area.
TEST(CyGridSelect, AreaDragStaysInItsBand)
{
    Fixture f("area");
    ASSERT_EQ(f.Select(0, 2), 1);
    f.grid->m_wMouseDragStatus.Change(1);
    (void)f.Select(1, -1);
    EXPECT_EQ(f.grid->m_current.m_nRow, 2);
    EXPECT_EQ(RangeOf(f.grid->m_realAreas.at(0)), Range(2, 2, 1, 1));
    (void)f.Select(2, 4);
    EXPECT_EQ(f.grid->m_current.m_nRow, 4);
    EXPECT_EQ(RangeOf(f.grid->m_realAreas.at(0)), Range(2, 4, 1, 3));
    (void)f.grid->ChangeSelect(0, 4, -1, 0, 0, Cy_Grid::kNoRow);  // the left columns
    EXPECT_EQ(f.grid->m_current.m_nPivot, 0);
}

// A Shift range over 100 rows sets its flags with the dataset's events off:
// a handful of notifications, never one a row.
TEST(CyGridSelect, RangeFlagsRaiseFewNotifications)
{
    struct Counter : Cy_Object {
        int32_t Handle(const Cy_Object*, Cy_Object*)
        {
            ++count;
            return 0;
        }
        int count = 0;
    };
    Fixture f("multirow", 200);
    ASSERT_EQ(f.Select(0, 10), 1);
    Cy_ObjectPtrT<Counter> counter(new Counter);
    f.dataset->GetEventObject(CY_DSEVENT_ONROWSETCHANGED, 1)->AddHandler(counter.Get(),
                                                                        CyEventHandler(&Counter::Handle));
    f.grid->shift = 1;
    EXPECT_EQ(f.Select(0, 110, 1), 1);
    EXPECT_EQ(f.Flags().size(), 101u);
    EXPECT_LT(counter->count, 6);
}

// A move to a row out of view scrolls it in, on every road, before the
// handlers hear of it.
TEST(CyGridSelect, AMoveBringsTheRowIntoView)
{
    for (const char* type : {"row", "cell", "area", "multirow"}) {
        Fixture f(type, 200);
        // The bar as a laid-out window gives it.
        f.grid->m_scroll.m_bVScrollEnabled = 1;
        ASSERT_EQ(f.grid->m_scroll.m_nTopRow, 0) << type;
        EXPECT_EQ(f.Select(1, 150), 1) << type;
        EXPECT_GT(f.grid->m_scroll.m_nTopRow, 0) << type;
        EXPECT_LE(f.grid->m_scroll.m_nTopRow, 150) << type;
        EXPECT_GE(f.grid->m_scroll.m_nBottomRow, 150) << type;
        EXPECT_EQ(f.Select(1, 3, 2), 1) << type;
        EXPECT_EQ(f.grid->m_scroll.m_nTopRow, 3) << type;
    }
}

// The contents editor's grid shows its format with no rows bound: a click
// on a head cell still makes an area of it and tells the grid.
TEST(CyGridSelect, ADesignGridWithoutRowsStillSelects)
{
    CySetDesignMode(1);
    struct DesignOff {
        ~DesignOff() { CySetDesignMode(0); }
    } off;
    Cy_ObjectPtrT<CursorGrid> grid = LaidOut(nullptr);
    grid->statusFlags |= 1;
    (void)grid->set_selecttype(Cy_Variant(Cy_XString("multiarea")));
    grid->enableEvent = 1;
    Cy_ObjectPtrT<InfoLog> log(new InfoLog);
    log->Listen(*grid, "onselectchanged");
    EXPECT_EQ(grid->ChangeSelect(1, Cy_Grid::kRowHead, 0, 0, 0, Cy_Grid::kNoRow), 1);
    EXPECT_EQ(grid->m_current.m_nRow, Cy_Grid::kRowHead);
    const Cy_Grid::Area& a = grid->m_realAreas.back();
    EXPECT_EQ(RangeOf(a), Range(Cy_Grid::kRowHead, Cy_Grid::kRowHead, 1, 1));
    EXPECT_EQ(log->infos.size(), 1u);
}
