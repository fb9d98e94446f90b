// The design grid's answers to the pointer and the keys, in a headless
// window over the 3 x 3 fixture (design columns: label, three real ones,
// label; head rows: label row and one real row): sizing by a drag on a
// divider, the selection event of each kind of label cell, the focus
// coming by Tab, the right button, and the reset requests.
#include "lumsheetdesign/grid/Cy_DesignGrid.h"

#include "DesignGridScene_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace design_grid_select_test {

using namespace design_grid_test;
using design_grid_scene::DesignGridScene;

// A null info or one of another type gives -999 instead of a crash, so an event that carried the
// wrong info shows up as a failed comparison in the calling test.
int32_t Field(Cy_Object* info, Cy_GridFormatChangedEventInfo::Field field)
{
    auto* changed = dynamic_cast<Cy_GridFormatChangedEventInfo*>(info);
    return changed ? changed->GetField(field).ToInt32() : -999;
}

// The enum type of the field picks the overload, so a selection field is read from a selection
// info and a format field from a format info.
int32_t Field(Cy_Object* info, Cy_GridSelectEventInfo::Field field)
{
    auto* selected = dynamic_cast<Cy_GridSelectEventInfo*>(info);
    return selected ? selected->GetField(field).ToInt32() : -999;
}

class DesignGridSelect : public DesignGridScene {
protected:
    void SetUp() override
    {
        DesignGridScene::SetUp();
        // A skip inside the base SetUp returns from that function alone. Without this check the
        // scene would still be built after the skip.
        if (IsSkipped())
            return;
        // No grid size is passed, so the grid fills the window less a margin of 10 on each side:
        // 300 by 180 at (10, 10).
        Build(320, 200, Fixture("grid3x3.xml"));
    }
    // Each of the editor's events and the base grid's own, noted in order.
    void ListenAll()
    {
        // The tests reach listeners by their place in this list: heard[3] is onheadselect and
        // heard[6] is onselectchanged. Keep the order, and put new names at the end.
        for (const char* name : {"oncolselect", "onrowselect", "oncellselect", "onheadselect", "onbodyselect",
                                 "onsummselect", "onselectchanged"}) {
            // One listener for each event, because Heard notes infos without saying which event
            // brought them. names[0] can then stand for the event's name.
            heard.emplace_back(new Heard);
            heard.back()->Listen(*grid, name);
        }
    }
    // The events heard since the last call, by name.
    std::vector<std::string> Fired()
    {
        // The names come out grouped in the order of ListenAll, not in the order of firing across
        // different events. Two firings of one event give its name twice.
        std::vector<std::string> names;
        for (const auto& h : heard) {
            // A listener not yet in the map starts from 0, as operator[] creates a zero count.
            // Moving the count up afterwards is what makes the next call start from a clean slate.
            for (size_t i = seen[h.Get()]; i < h->infos.size(); ++i)
                names.push_back(h->names[0]);
            seen[h.Get()] = h->infos.size();
        }
        return names;
    }
    // Gives null when the event has not been heard. The pointer is borrowed: the listener's infos
    // keep the object alive.
    Cy_Object* LastInfo(const char* name)
    {
        for (const auto& h : heard)
            if (h->names[0] == name && !h->infos.empty())
                return h->infos.back().Get();
        return nullptr;
    }
    std::vector<Cy_ObjectPtrT<Heard>> heard;
    // How many of each listener's infos Fired has already reported.
    std::map<const Heard*, size_t> seen;
};

TEST_F(DesignGridSelect, ADragOnADividerSizesTheColumnInBothCopies)
{
    Heard sizing;
    sizing.Listen(*grid, "oncolresizing");
    EXPECT_EQ(grid->MoveColSizing(0), 1);
    // Design column 3 is real column 2.
    const Cy_Point divider = ColumnDivider(3);
    // Drag moves in three steps, here 10, 20 and 30 pixels, before it releases. The single event
    // expected below therefore means one report for the whole drag, not one for each move.
    Drag(divider, Cy_Point(divider.x + 30, divider.y));
    ASSERT_EQ(sizing.infos.size(), 1u);
    Cy_Object* info = sizing.infos[0].Get();
    using F = Cy_GridFormatChangedEventInfo;
    EXPECT_EQ(Field(info, F::kReason), 22);
    // The event carries the real index 2, although the divider belongs to design column 3, which
    // counts the left label column as well.
    EXPECT_EQ(Field(info, F::kIndex), 2);
    EXPECT_EQ(Field(info, F::kOldvalue), 80);
    const int32_t width = Field(info, F::kNewvalue);
    // 80 plus the 30 dragged is 110, give or take a pixel. The reported width, whatever it is
    // within that range, is then the exact value both size lists must hold.
    EXPECT_NEAR(width, 110, 1);
    EXPECT_EQ(grid->GetDesignCols()->GetSize(3), width);
    EXPECT_EQ(grid->GetRealCols()->GetSize(2), width);
    // The neighbouring column keeps its 70, so the drag did not take the width from it.
    EXPECT_EQ(grid->GetRealCols()->GetSize(1), 70);
    // Columns and rows stay where they are.
    EXPECT_EQ(grid->MoveColMoving(1), 1);
    EXPECT_EQ(grid->MoveRowMoving(1), 1);
    // The label is still in design column 3, which shows that the drag was taken as a resize and
    // not as a move of the column.
    EXPECT_EQ(LabelAt(grid->GetDesignHeadBand(), 0, 3), "col2");
}

TEST_F(DesignGridSelect, ADragOnARowDividerReportsTheRealRow)
{
    Heard sizing;
    sizing.Listen(*grid, "onrowresizing");
    // The bottom edge of the body row (design head rows 2: real entry 1).
    const Cy_Point centre = CellCentre(0, 0, 0);
    // With a row of 22 the centre lies 11 below the top, and 22 / 2 - 1 adds 10. That gives offset
    // 21, the last pixel line inside the row, where its divider is held.
    const Cy_Point edge(centre.x, centre.y + grid->GetDesignRows()->GetSize(2) / 2 - 1);
    Drag(edge, Cy_Point(edge.x, edge.y + 12));
    ASSERT_EQ(sizing.infos.size(), 1u);
    using F = Cy_GridFormatChangedEventInfo;
    EXPECT_EQ(Field(sizing.infos[0].Get(), F::kReason), 23);
    EXPECT_EQ(Field(sizing.infos[0].Get(), F::kIndex), 1);
    EXPECT_EQ(Field(sizing.infos[0].Get(), F::kOldvalue), 22);
    EXPECT_EQ(grid->GetRealRows()->GetSize(1), Field(sizing.infos[0].Get(), F::kNewvalue));
}

// Escape while a divider is held abandons the resize: both copies keep
// their sizes, nothing is reported, and the release after it changes
// nothing; a column and a row.
TEST_F(DesignGridSelect, EscapeDuringAResizeKeepsBothCopiesSizes)
{
    Heard columns, rows;
    columns.Listen(*grid, "oncolresizing");
    rows.Listen(*grid, "onrowresizing");
    const Cy_Point divider = ColumnDivider(3);
    const Cy_Point centre = CellCentre(0, 0, 0);
    const Cy_Point edge(centre.x, centre.y + grid->GetDesignRows()->GetSize(2) / 2 - 1);
    const struct {
        Cy_Point from, to;
    } drags[] = {{divider, Cy_Point(divider.x + 30, divider.y)}, {edge, Cy_Point(edge.x, edge.y + 12)}};
    for (const auto& drag : drags) {
        // Without the release the button stays down, so the resize is still under way when Escape
        // arrives.
        Drag(drag.from, drag.to, false);
        // Makes sure a drag has really begun. Otherwise the checks for unchanged sizes would pass
        // with nothing to abandon.
        ASSERT_NE(grid->m_wMouseDragStatus.current, Cy_Grid::kDragNone);
        Key(VK_ESCAPE);
        EXPECT_EQ(grid->m_wMouseDragStatus.current, Cy_Grid::kDragNone);
        // The release comes at the far end of the drag, where a resize still held would be
        // completed with a new size.
        plat::headless::MouseUp(drag.to.x, drag.to.y);
        Loop();
        PaintAll();
    }
    EXPECT_TRUE(columns.infos.empty());
    EXPECT_TRUE(rows.infos.empty());
    EXPECT_EQ(grid->GetDesignCols()->GetSize(3), 80);
    EXPECT_EQ(grid->GetRealCols()->GetSize(2), 80);
    EXPECT_EQ(grid->GetRealRows()->GetSize(1), 22);
    EXPECT_EQ(grid->GetDesignRows()->GetSize(2), 22);
}

TEST_F(DesignGridSelect, SetDesignSizesWriteTheRunTimeArraysOnly)
{
    // Real column 1 is the body's second design column (the left label
    // column is the left-fixed area).
    ASSERT_EQ(grid->SetDesignColSize(1, 77), 1);
    // Index 1 in the body's sizes is design column 2 once the left label column is set apart. It
    // takes the 77 while the design list keeps 70.
    EXPECT_EQ(grid->m_pBodyColSizes->GetSize(0, 1, true), 77);
    EXPECT_EQ(grid->GetDesignCols()->GetSize(2), 70);
    // Index 9 lies outside the three real columns, and the call answers 0 instead of 1.
    EXPECT_EQ(grid->SetDesignColSize(9, 77), 0);
    ASSERT_EQ(grid->SetDesignRowSize(0, 31), 1);
    // Real row 0 is the head's second row here, because entry 0 of the head is the label row.
    EXPECT_EQ(grid->m_pHeadRowSizes->GetSize(0, 1, true), 31);
    EXPECT_EQ(grid->SetDesignRowSize(9, 31), 0);
}

TEST_F(DesignGridSelect, AClickOnEachKindOfCellFiresItsEvent)
{
    ListenAll();
    // Band -1 is the head, -2 the summary and 0 the body. The right label column (4) selects a
    // band, the left one (0) a row, and the label row a column; its two corners fire nothing.
    const struct {
        int32_t band;
        int row, col;
        std::vector<std::string> fired;
    } rows[] = {
        {-1, 1, 4, {"onheadselect"}}, {-1, 0, 2, {"oncolselect"}}, {-1, 1, 0, {"onrowselect"}},
        {-1, 1, 2, {"oncellselect"}}, {-1, 0, 0, {}},              {-1, 0, 4, {}},
        {-2, 0, 4, {"onsummselect"}}, {-2, 0, 0, {"onrowselect"}}, {0, 0, 4, {"onbodyselect"}},
        {0, 0, 0, {"onrowselect"}},   {0, 0, 1, {"oncellselect"}}, {-2, 0, 3, {"oncellselect"}},
    };
    for (const auto& r : rows) {
        Click(CellCentre(r.band, r.row, r.col));
        // Fired reports just what came since the previous click, so each row is judged alone. The
        // lists must match exactly, so an extra event fails as well as a missing one.
        EXPECT_EQ(Fired(), r.fired) << r.band << ":" << r.row << "," << r.col;
    }
    // The head band: its rows from 1 (never the label row) to its last;
    // the info holds the selection from before it was widened.
    Click(CellCentre(-1, 1, 4));
    // A reference into the list of areas, read before the next click changes the selection. The
    // check after that click fetches the last area anew.
    const auto& area = grid->m_realAreas.back();
    EXPECT_EQ(area.startRow, -1);
    EXPECT_EQ(area.startSubRow, 1);
    EXPECT_EQ(area.endSubRow, 1);
    EXPECT_EQ(area.startCol, 0);
    EXPECT_EQ(area.endCol, 4);
    Cy_Object* info = LastInfo("onheadselect");
    ASSERT_NE(info, nullptr);
    // The info still names column 4, the cell clicked, while the area above already runs from
    // column 0 to 4.
    EXPECT_EQ(Field(info, Cy_GridSelectEventInfo::kSelectstartcol), 4);
    EXPECT_EQ(dynamic_cast<Cy_GridSelectEventInfo*>(info)->GetGrid(), grid.Get());
    EXPECT_EQ(heard[3]->senders.back(), grid.Get());
    // A row label of the head: the band's rows from at least 1.
    Click(CellCentre(-1, 1, 0));
    EXPECT_GE(grid->m_realAreas.back().startSubRow, 1);
    // The base grid's own event never fires.
    EXPECT_TRUE(heard[6]->infos.empty());
}

TEST_F(DesignGridSelect, EventsNeedEnableEventAndADesignCell)
{
    ListenAll();
    ASSERT_EQ(grid->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    Click(CellCentre(-1, 0, 2));
    EXPECT_TRUE(Fired().empty());
    // Events are switched on again first, so that the silence below comes from the missing cell
    // and not from the property.
    ASSERT_EQ(grid->SetProperty(Cy_XString("enableevent"), Cy_Variant(true)), 0);
    // The fixture has no design cell 999, so the selection event has nothing to report on and the
    // call answers -1.
    grid->m_current.m_nCell = 999;
    EXPECT_EQ(grid->FireSelectEvent(0), -1);
    EXPECT_TRUE(Fired().empty());
    // A sub-selection change: onsubselectchanged with its values.
    Heard sub;
    sub.Listen(*grid, "onsubselectchanged");
    // The six values all differ, so a field filled from the wrong slot is noticed: row, column and
    // cell come from the first three, the old cell from the last.
    const int32_t values[6] = {3, 1, 2, 4, 5, 6};
    std::copy(std::begin(values), std::end(values), grid->m_subSelect);
    // The test has not put the current cell back from 999, and the sub-selection event must still
    // succeed.
    EXPECT_EQ(grid->FireSelectEvent(1), 0);
    ASSERT_EQ(sub.infos.size(), 1u);
    using I = Cy_GridSelectEventInfo;
    EXPECT_EQ(Field(sub.infos[0].Get(), I::kRow), 3);
    EXPECT_EQ(Field(sub.infos[0].Get(), I::kCol), 1);
    EXPECT_EQ(Field(sub.infos[0].Get(), I::kCell), 2);
    EXPECT_EQ(Field(sub.infos[0].Get(), I::kOldcell), 6);
}

TEST_F(DesignGridSelect, ShiftClickExtendsTheArea)
{
    Click(CellCentre(0, 0, 1));
    Click(CellCentre(0, 0, 3), true);
    const auto& area = grid->m_realAreas.back();
    // The smaller and larger ends are compared because the test leaves open which end of the area
    // is the cell clicked first.
    EXPECT_EQ(std::min(area.startCol, area.endCol), 1);
    EXPECT_EQ(std::max(area.startCol, area.endCol), 3);
}

TEST_F(DesignGridSelect, TheFocusByTabTakesTheFirstOrLastCell)
{
    // Calls the focus handler directly while the given keys are held, and returns the current row
    // and cell it leaves. The current cell is cleared a second time after the loop, so that a move
    // made by the key messages themselves cannot pass for the handler's work.
    const auto focusFrom = [&](std::initializer_list<UINT> keys) {
        (void)grid->ClearCurrent();
        for (UINT key : keys)
            plat::headless::KeyDown(key);
        Loop();
        (void)grid->ClearCurrent();
        CY_WINMSG_FOCUS_ARG record;
        record.size = sizeof record;
        // The form's canvas is named as the one losing the focus, so the focus comes from outside
        // the grid.
        record.oldFocus = form->GetComponentCanvas();
        const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
        grid->OnSetFocus(nullptr, info.Get());
        // The keys are let go before the result is returned, or they would count as held in the
        // next case.
        for (UINT key : keys)
            plat::headless::KeyUp(key);
        Loop();
        return std::make_pair(grid->m_current.m_nRow, grid->m_current.m_nCell);
    };
    // The expected cells come from the grid's own key movement, direction 0 for the first and 2
    // for the last, so the test holds no cell numbers of the fixture.
    const auto expected = [&](int32_t direction) {
        (void)grid->ClearCurrent();
        (void)grid->ChangeSelectFocusKey(direction, 9);
        return std::make_pair(grid->m_current.m_nRow, grid->m_current.m_nCell);
    };
    const auto first = expected(0), last = expected(2);
    // If both were the same cell, the test could not tell Tab from Shift+Tab.
    ASSERT_NE(first, last);
    EXPECT_EQ(focusFrom({VK_TAB}), first);
    EXPECT_EQ(focusFrom({VK_SHIFT, VK_TAB}), last);
    // Without Tab, or with the left Alt or Ctrl down, the cell stays.
    const auto unchanged = focusFrom({});
    EXPECT_NE(unchanged, first);
    EXPECT_EQ(focusFrom({VK_LMENU, VK_TAB}), unchanged);
    EXPECT_EQ(focusFrom({VK_CONTROL, VK_TAB}), unchanged);
}

// Tab and Shift+Tab from the controls before and after the grid, as real
// keys through the application's loop.
class DesignGridTab : public DesignGridScene {};

TEST_F(DesignGridTab, TabFromAPrecedingControlTakesTheFirstCell)
{
    // The grid takes 300 by 150 from (10, 10) and so ends at y 160, clear of the two edits at 200.
    // Their tab orders 1 and 3 leave 2 for the grid.
    Build(320, 240, Fixture("grid3x3.xml"), "", 300, 150,
          R"(<Edit id="before" taborder="1" left="10" top="200" width="120" height="24"/>)"
          R"(<Edit id="after" taborder="3" left="150" top="200" width="120" height="24"/>)");
    ASSERT_EQ(grid->SetProperty(Cy_XString("taborder"), Cy_Variant(Cy_XString("2"))), 0);
    const auto expected = [&](int32_t direction) {
        (void)grid->ClearCurrent();
        (void)grid->ChangeSelectFocusKey(direction, 9);
        return std::make_pair(grid->m_current.m_nRow, grid->m_current.m_nCell);
    };
    const auto first = expected(0), last = expected(2);
    ASSERT_NE(first, last);
    // A cleared current cell reads -1, so a first cell of -1 would let the check after Tab pass
    // without a move.
    ASSERT_NE(first.second, -1);
    auto* before = dynamic_cast<Cy_Component*>(form->GetComponentObject(Cy_XString("before")));
    auto* after = dynamic_cast<Cy_Component*>(form->GetComponentObject(Cy_XString("after")));
    ASSERT_TRUE(before && after);
    (void)grid->ClearCurrent();
    (void)before->SetFocus();
    // Serves what the focus change has queued, so that the edit has the focus before Tab is
    // pressed.
    Loop();
    Key(VK_TAB);
    EXPECT_EQ(std::make_pair(grid->m_current.m_nRow, grid->m_current.m_nCell), first);
    (void)grid->ClearCurrent();
    (void)after->SetFocus();
    Loop();
    Key(VK_TAB, true);
    EXPECT_EQ(std::make_pair(grid->m_current.m_nRow, grid->m_current.m_nCell), last);
}

TEST_F(DesignGridSelect, TheRightButtonFiresOnlyWithAMessageAndHandlers)
{
    EXPECT_EQ(grid->OnRButtonDown(nullptr, nullptr), 0);
    Heard right;
    right.Listen(*grid, "onrbuttondown");
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof record;
    record.code = WM_RBUTTONDOWN;
    record.x = 40;
    record.y = 30;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&record));
    (void)grid->OnRButtonDown(nullptr, info.Get());
    ASSERT_EQ(right.infos.size(), 1u);
    EXPECT_NE(dynamic_cast<Cy_GridMouseEventInfo*>(right.infos[0].Get()), nullptr);
    ASSERT_EQ(grid->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    (void)grid->OnRButtonDown(nullptr, info.Get());
    // The count stays at the 1 from the call before, although the same message was handed over
    // again.
    EXPECT_EQ(right.infos.size(), 1u);
}

// The reset requests only post their reason to the grid's reset handler.
class ResetProbe : public Cy_DesignGrid {
public:
    // Takes the place of the grid's own handler, so a request is noted and no reset is carried
    // out. The depth arrives as a number packed into the pointer, not as an address.
    int32_t onchange_reset(void* level) override
    {
        seen.push_back({m_wResetStatus.current, m_wResetStatus.previous,
                        static_cast<int>(reinterpret_cast<intptr_t>(level))});
        return 0;
    }
    struct Seen {
        uint16_t current, previous;
        int depth;
        // Lets whole vectors of notes be compared in one EXPECT_EQ, which checks their number and
        // order too.
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
};

TEST(DesignGridReset, EachRequestPostsItsReason)
{
    Cy_ObjectPtrT<ResetProbe> grid(new ResetProbe);
    EXPECT_EQ(grid->RequestReset16(1), 0);
    EXPECT_EQ(grid->RequestStyledReset(4096, 1), 0);
    EXPECT_TRUE(grid->seen.empty());
    // Before this flag is set the requests answer 0 and post nothing. The grid here has no window,
    // so the test sets the flag by hand.
    grid->statusFlags |= CY_COMPONENT_CREATED;
    const struct {
        int32_t (Cy_DesignGrid::*request)(int);
        uint16_t reason;
    } rows[] = {{&Cy_DesignGrid::RequestReset16, 16},
                {&Cy_DesignGrid::RequestReset64, 64},
                {&Cy_DesignGrid::RequestReset1, 1},
                {&Cy_DesignGrid::RequestReset4, 4}};
    for (const auto& r : rows) {
        // Plants 7 as the current status. A request with reason 16 and depth 3 must then be noted
        // as current 16, previous 7, depth 3.
        grid->m_wResetStatus.Change(7);
        grid->seen.clear();
        // Set again for each request, since the one with reason 4 is expected to clear the band's
        // flag and the other three to leave it.
        grid->m_wStyleStatus.Change(Cy_Grid::kBandStyleResolved | Cy_Grid::kGridStyleResolved);
        (void)((*grid).*r.request)(3);
        EXPECT_EQ(grid->seen, (std::vector<ResetProbe::Seen>{{r.reason, 7, 3}})) << r.reason;
        EXPECT_EQ(grid->m_wStyleStatus.Has(Cy_Grid::kBandStyleResolved), r.reason != 4) << r.reason;
    }
    // The styled reset at select count 1 clears the selection and the
    // current cell.
    grid->m_current.m_nRow = 0;
    grid->m_current.m_nCell = 2;
    grid->seen.clear();
    (void)grid->RequestStyledReset(4096, 1);
    EXPECT_EQ(grid->seen.size(), 1u);
    EXPECT_EQ(grid->seen[0].current, 4096);
    EXPECT_EQ(grid->m_current.m_nCell, -1);
    // The request before left -1 here. A real cell is needed again to show that a select count of
    // 2 keeps it.
    grid->m_current.m_nCell = 2;
    (void)grid->RequestStyledReset(4096, 2);
    EXPECT_EQ(grid->m_current.m_nCell, 2);
}

}  // namespace design_grid_select_test
