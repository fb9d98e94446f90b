// The event infos on a grid that fired them: mouse infos find their cell
// once from their own copy of the mouse record, rows and pivots reach
// scripts as the dataset's, and a class-object instance keeps its start
// values.
#include "../Core/GridCursorFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace grid_cursor_test;

namespace {

int32_t Read(Cy_Object& info, const char* name)
{
    Cy_Variant value;
    EXPECT_EQ(info.GetProperty(Cy_XString(name), value), 0) << name;
    return value.ToInt32();
}

CY_WINMSG_MOUSE_ARG MouseAt(int x, int y)
{
    CY_WINMSG_MOUSE_ARG record;
    record.size = sizeof(record);
    record.x = x;
    record.y = y;
    return record;
}

}  // namespace

TEST(CyGridInfoGrid, MouseInfoFindsItsCellOnce)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    struct Case {
        int x, y;
        int32_t row, cell, col, subrow;
    } cases[] = {
        {60, 10, -1, 1, 1, 0},     // head
        {10, 190, -2, 0, 0, 0},    // summary
        {100, 50, 0, 3, 1, 1},     // record 0, the merged cell
        {240, 30, 0, -1, -1, -1},  // no cell there
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_GridMouseEventInfo> info(new Cy_GridMouseEventInfo);
        info->SetGrid(g.Get());
        CY_WINMSG_MOUSE_ARG record = MouseAt(c.x, c.y);
        info->TakeMouseRecord(&record);
        record.y = 500;  // the message's record changes or goes: the info has its own
        EXPECT_EQ(Read(*info, "cell"), c.cell) << c.x << "," << c.y;
        EXPECT_EQ(Read(*info, "row"), c.row);
        EXPECT_EQ(Read(*info, "col"), c.col);
        EXPECT_EQ(Read(*info, "subrow"), c.subrow);
    }

    // Resolved once: a later move of the copied point changes nothing.
    Cy_ObjectPtrT<Cy_GridMouseEventInfo> info(new Cy_GridMouseEventInfo);
    info->SetGrid(g.Get());
    CY_WINMSG_MOUSE_ARG record = MouseAt(60, 10);
    info->TakeMouseRecord(&record);
    EXPECT_EQ(Read(*info, "cell"), 1);
    auto* copy = static_cast<CY_WINMSG_MOUSE_ARG*>(info->GetMessageArgument());
    copy->y = 190;
    EXPECT_EQ(Read(*info, "row"), -1);

    // Without a grid the start values stay.
    Cy_ObjectPtrT<Cy_GridMouseEventInfo> alone(new Cy_GridMouseEventInfo);
    alone->TakeMouseRecord(&record);
    EXPECT_EQ(Read(*alone, "row"), -9);
    EXPECT_EQ(Read(*alone, "cell"), -1);
}

// The merged body cell of record 0 (40-150 across, 44-64 down) split in
// two sub-cells: the sub-cell under the point names the merge fields.
TEST(CyGridInfoGrid, MouseInfoNamesTheSubCellUnderThePoint)
{
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(20);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get());
    Cy_Cell* merged = g->GetBodyBand()->Get(3);
    ASSERT_NE(merged, nullptr);
    for (int col : {0, 1}) {
        Cy_ObjectPtrT<Cy_Cell> sub(new Cy_Cell(nullptr));
        sub->SetProperty(Cy_XString("col"), Cy_Variant(col));
        ASSERT_NE(merged->SubAppend(sub.Get()), nullptr);
    }
    struct Case {
        int x, y;
        int32_t mergerow, mergecol, mergecell;
    } cases[] = {
        {60, 50, 0, 0, 0},
        {120, 50, 0, 1, 1},
        {60, 30, -1, -1, -1},  // a cell without sub-cells
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<Cy_GridMouseEventInfo> info(new Cy_GridMouseEventInfo);
        info->SetGrid(g.Get());
        CY_WINMSG_MOUSE_ARG record = MouseAt(c.x, c.y);
        info->TakeMouseRecord(&record);
        EXPECT_EQ(Read(*info, "mergerow"), c.mergerow) << c.x << "," << c.y;
        EXPECT_EQ(Read(*info, "mergecol"), c.mergecol) << c.x << "," << c.y;
        EXPECT_EQ(Read(*info, "mergecell"), c.mergecell) << c.x << "," << c.y;
    }
}

TEST(CyGridInfoGrid, StartValuesOfTheClassObjectInstances)
{
    Cy_ObjectPtrT<Cy_GridFormatChangedEventInfo> format(new Cy_GridFormatChangedEventInfo);
    EXPECT_EQ(Read(*format, "reason"), -1);
    EXPECT_EQ(Read(*format, "index"), -1);
    Cy_ObjectPtrT<Cy_GridTreeStatusEventInfo> tree(new Cy_GridTreeStatusEventInfo);
    EXPECT_EQ(Read(*tree, "reason"), -1);
    Cy_ObjectPtrT<Cy_GridSizeChangedEventInfo> size(new Cy_GridSizeChangedEventInfo);
    EXPECT_EQ(Read(*size, "subindex"), -1);
    EXPECT_EQ(Read(*size, "formatindex"), -1);
    Cy_ObjectPtrT<Cy_GridSelectEventInfo> select(new Cy_GridSelectEventInfo);
    struct Start {
        const char* name;
        int32_t value;
    };
    for (const Start& s : {Start{"col", -1}, Start{"subrow", -1}, Start{"oldcol", -1}, Start{"oldsubrow", -1},
                           Start{"selectstartrow", -9}, Start{"selectendpivot", -9}})
        EXPECT_EQ(Read(*select, s.name), s.value) << s.name;
}

// A check-box cell of 100 × 40 in record 0 (24-64): its box of 12 is
// centred at (44, 38).
TEST(CyGridInfoGrid, ClickItemIsTheGridsLatestClick)
{
    constexpr const char* kCheck = R"(<Grid><Formats><Format id="default">
        <Columns><Column size="100"/></Columns>
        <Rows><Row size="24" band="head"/><Row size="40"/></Rows>
        <Band id="head"><Cell text="h"/></Band>
        <Band id="body"><Cell text="bind:a" displaytype="checkbox"/></Band>
        </Format></Formats></Grid>)";
    Cy_ObjectPtrT<Cy_NormalDataset> rows = Rows(5);
    Cy_ObjectPtrT<CursorGrid> g = LaidOut(rows.Get(), kCheck);
    (void)g->ChangeCurrent(0, 0, 0);
    Cy_ObjectPtrT<Cy_GridClickEventInfo> kept(new Cy_GridClickEventInfo);
    kept->SetGrid(g.Get());
    const auto item = [&kept] {
        Cy_Variant value;
        EXPECT_EQ(kept->GetProperty(Cy_XString("clickitem"), value), 0);
        return grid_test::Str(value.ToString());
    };
    const auto click = [&g](int x, int y) {
        (void)g->SetMousePoint(Cy_Point(x, y));
        return g->SetClickPoint(g->m_ptMouse);
    };
    EXPECT_EQ(click(44, 38), 1);
    EXPECT_EQ(item(), "control");
    EXPECT_EQ(click(56, 50), 1);  // the box's far corner counts
    EXPECT_EQ(item(), "control");
    // The same kept info reports the newer click.
    EXPECT_EQ(click(10, 30), 1);
    EXPECT_EQ(item(), "");
    EXPECT_EQ(click(150, 40), 0);  // outside every cell
    EXPECT_EQ(item(), "");
}
