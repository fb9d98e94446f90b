// The grid's scroll bars over thirty bound rows: their ranges from the
// grid's layout, the bars' actions moving the first row and telling
// scripts, and bringing a row into view.
#include "../Core/GridFixture_p.h"
#include "../Paint/GridRowsScene.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class GridScrollPaint : public grid_scene::GridRowsScene {
protected:
    // The bar reports an action, as it does when clicked or dragged.
    static void Act(Cy_ScrollBar* bar, int32_t code, const char* type, int32_t pos)
    {
        Cy_ScrollEventInfo* own = bar->GetScrollEventInfo();
        ASSERT_NE(own, nullptr);
        (void)bar->GetScrollInfo(*own);
        own->SetType(code, type);
        own->pos = pos;
        if (code != 1 && code != 2)
            (void)bar->SetScrollInfo(*own);
        bar->FireScrollEvent();
    }
};

Cy_ScrollEventInfo* InfoAt(grid_test::InfoLog& log, size_t i)
{
    return i < log.infos.size() ? dynamic_cast<Cy_ScrollEventInfo*>(log.infos[i].Get()) : nullptr;
}

}  // namespace

// Record mode: the bar's range is the records, a drag that keeps the row
// tells nobody, a step moves the row and the bar and tells the script.
TEST_F(GridScrollPaint, RecordModeFollowsTheBar)
{
    Cy_Grid* g = BuildRows(30);
    ASSERT_NE(g, nullptr);
    Cy_ScrollBar* bar = g->GetVScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_FALSE(g->GetHScrollBar()->IsVisible());
    Cy_ScrollEventInfo range;
    (void)bar->GetScrollInfo(range);
    EXPECT_EQ(range.min, 0);
    EXPECT_EQ(range.max, g->m_viewRows.m_nMaxTopRow);
    EXPECT_GT(range.max, 20);
    EXPECT_EQ(range.pos, 0);

    grid_test::InfoLog log;
    log.Listen(*g, "onvscroll");
    Act(bar, 12, "track", 5);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 5);
    ASSERT_EQ(log.infos.size(), 1u);
    Act(bar, 12, "track", 5);  // the same row: nothing to tell
    EXPECT_EQ(log.infos.size(), 1u);
    Act(bar, 2, "linedown", 6);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 6);
    (void)bar->GetScrollInfo(range);
    EXPECT_EQ(range.pos, 6);
    ASSERT_EQ(log.infos.size(), 2u);
    EXPECT_EQ(InfoAt(log, 1)->pos, 6);
    ColourBars(*g);
    CompareWith("scrolled");

    // Bringing a row into view: below the page it becomes the last row,
    // outside the data nothing moves, with scrollcell only a repaint.
    EXPECT_EQ(g->ChangeScroll(0, 20, 0, 0), 1);
    EXPECT_GE(g->m_scroll.m_nBottomRow, 20);
    EXPECT_LE(g->m_scroll.m_nTopRow, 20);
    const int32_t top = g->m_scroll.m_nTopRow;
    EXPECT_EQ(g->ChangeScroll(0, 30, 0, 0), 0);
    EXPECT_EQ(g->ChangeScroll(0, -1, 0, 0), 0);
    g->m_nScrollCell = 1;
    EXPECT_EQ(g->ChangeScroll(0, 0, 0, 0), 1);
    EXPECT_EQ(g->m_scroll.m_nTopRow, top);
}

// Pixel mode: the bar counts pixels, a line down at the end puts it at its
// maximum, and scripts see records, and only when the top record changed.
TEST_F(GridScrollPaint, PixelModeShowsScriptsRecords)
{
    Cy_Grid* g = BuildRows(30);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->SetProperty(Cy_XString("scrollpixel"), Cy_Variant(Cy_XString("all"))), 0);
    (void)g->SyncScrollBars();
    Cy_ScrollBar* bar = g->GetVScrollBar();
    Cy_ScrollEventInfo range;
    (void)bar->GetScrollInfo(range);
    EXPECT_GT(range.max, 30 * 22 - 120);
    grid_test::InfoLog log;
    log.Listen(*g, "onvscroll");

    Act(bar, 12, "track", 10);  // inside the first record
    EXPECT_EQ(g->m_scroll.m_nTopRow, 0);
    EXPECT_TRUE(log.infos.empty());
    Act(bar, 12, "track", 22 * 4 + 3);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 4);
    ASSERT_EQ(log.infos.size(), 1u);
    EXPECT_EQ(InfoAt(log, 0)->min, 0);
    EXPECT_EQ(InfoAt(log, 0)->max, g->m_viewRows.m_nMaxTopRow);
    EXPECT_EQ(InfoAt(log, 0)->pos, 4);

    Act(bar, 12, "track", range.max);
    Act(bar, 2, "linedown", range.max);
    (void)bar->GetScrollInfo(range);
    EXPECT_EQ(range.pos, range.max);
    // At the end the top row shows in part: a line up aligns it first.
    const int32_t top = g->m_scroll.m_nTopRow;
    ASSERT_NE(range.max % 22, 0) << "the end must cut the top row";
    Act(bar, 1, "lineup", range.pos);
    (void)bar->GetScrollInfo(range);
    EXPECT_EQ(g->m_scroll.m_nTopRow, top);
    EXPECT_EQ(range.pos, top * 22);
    Act(bar, 1, "lineup", range.pos);
    EXPECT_EQ(g->m_scroll.m_nTopRow, top - 1);
}

// Pixel mode, at any zoom of the form: each bar runs over the body's
// pixels less the region the body scrolls in, so that at its end the last
// column (row) ends at the region's edge with nothing empty after it; a
// page is the region's pixels. A grid resized while its rows stand at
// their end keeps the bar at its end and the range whole.
TEST_F(GridScrollPaint, PixelBarsEndAtTheLastColumnAndRow)
{
    constexpr char kBody[] = R"(<Formats><Format id="default">
<Columns><Col size="90"/><Col size="90"/><Col size="90"/><Col size="90"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="body"><Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount"/>
<Cell col="3" text="bind:id"/></Band></Format></Formats>)";
    constexpr char kFixed[] = R"(<Formats><Format id="default">
<Columns><Col band="left" size="50"/><Col size="90"/><Col size="90"/><Col size="90"/><Col size="90"/>
<Col band="right" size="30"/></Columns>
<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>
<Band id="body"><Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount"/>
<Cell col="3" text="bind:id"/><Cell col="4" text="bind:id"/><Cell col="5" text="bind:id"/></Band>
</Format></Formats>)";
    // Four columns of 90 in 220 - 17 for the vertical bar, less the fixed
    // columns; six rows of 22 under a head of 24, in the height less 17
    // for the horizontal bar.
    struct Case {
        const char* what;
        const char* formats;
        int zoom;
        int32_t width;
    } const cases[] = {
        {"body columns", kBody, 100, 203},
        {"fixed left and right columns", kFixed, 100, 123},
        {"fixed columns, form zoomed to 150", kFixed, 150, 123},
        {"body columns, form zoomed to 75", kBody, 75, 203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_texts.clear();
        Cy_Grid* g = BuildRows(6);
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(c.formats))), 0);
        ASSERT_EQ(g->SetProperty(Cy_XString("scrollpixel"), Cy_Variant(Cy_XString("all"))), 0);
        form->SetZoom(c.zoom);
        PaintAll();
        Cy_ScrollBar* hbar = g->GetHScrollBar();
        Cy_ScrollBar* vbar = g->GetVScrollBar();
        ASSERT_TRUE(hbar->IsVisible());
        ASSERT_TRUE(vbar->IsVisible());
        Cy_ScrollEventInfo h, v;
        (void)hbar->GetScrollInfo(h);
        EXPECT_EQ(h.max, 360 - c.width);
        EXPECT_EQ(h.page, c.width);
        EXPECT_EQ(h.view, c.width);
        Act(hbar, 12, "track", h.max);
        EXPECT_TRUE(g->m_viewRows.m_nHiddenFlags & Cy_Grid::kHEnd);
        EXPECT_EQ(g->m_scroll.m_nLeftCol, g->m_viewRows.m_nMaxLeftCol - 1);
        EXPECT_EQ(g->m_layout.m_rcScrollCols.right, g->m_layout.m_rcBodyArea.right);

        (void)vbar->GetScrollInfo(v);
        EXPECT_EQ(v.max, 6 * 22 - 79);
        Act(vbar, 12, "track", v.max);
        EXPECT_TRUE(g->m_viewRows.m_nHiddenFlags & Cy_Grid::kVEnd);
        // At the end the top row shows in part and the span starts above
        // the region; one pixel more of height lays the bars out again.
        ASSERT_EQ(g->SetProperty(Cy_XString("height"), Cy_Variant(int32_t(121))), 0);
        Pump();
        PaintAll();
        (void)vbar->GetScrollInfo(v);
        EXPECT_EQ(v.max, 6 * 22 - 80);
        EXPECT_EQ(v.pos, v.max);
        EXPECT_EQ(v.view, 80);
        EXPECT_TRUE(g->m_viewRows.m_nHiddenFlags & Cy_Grid::kVEnd);
        TearDown();
        SetUp();
    }
}

namespace {

class GridScrollInput : public GridScrollPaint {};

}  // namespace

// The wheel over the grid steps the vertical bar, and the grid follows
// it down and back up; the horizontal bar moves the first column.
TEST_F(GridScrollInput, WheelAndColumnsFollowTheBars)
{
    Cy_Grid* g = BuildRows(30);
    ASSERT_NE(g, nullptr);
    grid_test::InfoLog log;
    log.Listen(*g, "onvscroll");
    plat::headless::MouseMove(60, 60);
    plat::headless::MouseWheel(60, 60, -120);
    Pump();
    const int32_t down = g->m_scroll.m_nTopRow;
    EXPECT_GT(down, 0);
    Cy_ScrollEventInfo range;
    (void)g->GetVScrollBar()->GetScrollInfo(range);
    EXPECT_EQ(range.pos, down);
    EXPECT_FALSE(log.infos.empty());
    plat::headless::MouseWheel(60, 60, 120);
    Pump();
    EXPECT_EQ(g->m_scroll.m_nTopRow, 0);

    // Wider columns than the view: the horizontal bar scrolls columns.
    ASSERT_EQ(g->SetProperty(Cy_XString("formats"), Cy_Variant(Cy_XString(R"(<Formats><Format id="default">
<Columns><Col size="90"/><Col size="90"/><Col size="90"/><Col size="90"/></Columns>
<Rows><Row band="body" size="22"/></Rows>
<Band id="body"><Cell col="0" text="bind:id"/><Cell col="1" text="bind:name"/><Cell col="2" text="bind:amount"/><Cell col="3" text="bind:id"/></Band>
</Format></Formats>)"))), 0);
    PaintAll();
    Cy_ScrollBar* hbar = g->GetHScrollBar();
    ASSERT_TRUE(hbar->IsVisible());
    grid_test::InfoLog columns;
    columns.Listen(*g, "onhscroll");
    Act(hbar, 12, "track", 1);
    EXPECT_EQ(g->m_scroll.m_nLeftCol, 1);
    EXPECT_EQ(columns.infos.size(), 1u);
    // At the furthest column the one before it shows in part, as the end.
    Act(hbar, 12, "track", g->m_viewRows.m_nMaxLeftCol);
    EXPECT_EQ(g->m_scroll.m_nLeftCol, g->m_viewRows.m_nMaxLeftCol - 1);
    EXPECT_TRUE(g->m_viewRows.m_nHiddenFlags & Cy_Grid::kHEnd);
    // A page step to the end leaves the bar at its end, not on the column
    // shown first.
    Act(hbar, 4, "pagedown", g->m_viewRows.m_nMaxLeftCol);
    EXPECT_EQ(g->m_scroll.m_nLeftCol, g->m_viewRows.m_nMaxLeftCol - 1);
    Cy_ScrollEventInfo at;
    (void)hbar->GetScrollInfo(at);
    EXPECT_EQ(at.pos, g->m_viewRows.m_nMaxLeftCol);
}

// A bar that comes with the rows takes its place from the rows: presses
// through the window on its buttons step it, and once the rows fit again
// the place is the rows' once more.
TEST_F(GridScrollInput, PressesOnABarsButtonsReachTheBar)
{
    Cy_Grid* g = BuildRows(30);
    ASSERT_NE(g, nullptr);
    Cy_ScrollBar* bar = g->GetVScrollBar();
    ASSERT_TRUE(bar->IsVisible());
    auto centre = [](Cy_Component* part) {
        Cy_Rect shown;
        (void)part->GetCanvasRect(shown, CY_COORD_ROOTWINDOW);
        return Cy_Point((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
    };
    auto click = [&](const Cy_Point& at) {
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        Pump();
        plat::headless::MouseUp(at.x, at.y);
        Pump();
    };
    const Cy_Point down = centre(bar->GetIncButton()), up = centre(bar->GetDecButton());
    EXPECT_EQ(Window()->GetHitTestCanvases(down), bar->GetIncButton()->GetComponentCanvas());
    click(down);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 1);
    click(down);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 2);
    click(up);
    EXPECT_EQ(g->m_scroll.m_nTopRow, 1);

    // Three rows fit: the bar goes and its place is the grid's own.
    Bind(*g, {{"id", CY_COLTYPE_INT}}, {{"1"}, {"2"}, {"3"}});
    ASSERT_FALSE(bar->IsVisible());
    EXPECT_EQ(Window()->GetHitTestCanvases(down), g->GetComponentCanvas());
}

namespace {

// A grid 220 pixels wide with a right fixed column of 70 after two body
// columns: three rows fit, more bring the vertical bar.
class GridRightArea : public grid_scene::GridScene {
protected:
    Cy_Grid* Show()
    {
        Build(240, 140,
              R"(<Grid id="grid" left="10" top="10" width="220" height="120"><Formats><Format id="default">)"
              R"(<Columns><Col size="40"/><Col size="60"/><Col band="right" size="70"/></Columns>)"
              R"(<Rows><Row band="head" size="24"/><Row band="body" size="22"/></Rows>)"
              R"(<Band id="body"><Cell col="0" text="bind:id"/><Cell col="1" text="bind:id"/>)"
              R"(<Cell col="2" text="bind:id"/></Band></Format></Formats></Grid>)");
        Cy_Grid* grid = Grid("grid");
        EXPECT_NE(grid, nullptr);
        return grid;
    }
    // A fresh dataset of count rows bound to the grid.
    void BindRows(Cy_Grid& grid, int count)
    {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(std::to_string(i));
        std::vector<std::vector<const char*>> rows;
        for (const std::string& id : ids)
            rows.push_back({id.c_str()});
        Bind(grid, {{"id", CY_COLTYPE_INT}}, rows);
    }
};

}  // namespace

// The right fixed area ends at the client's right edge, and so does its
// cell in the top row: before the vertical bar shows, once it takes its
// width (rows bound, rows appended, the formats set again while it shows),
// and after it went again.
TEST_F(GridRightArea, EndsAtTheClientsRightEdgeWithAndWithoutTheBar)
{
    Cy_Grid* g = Show();
    ASSERT_NE(g, nullptr);
    Cy_Variant formats;
    ASSERT_EQ(g->GetProperty(Cy_XString("formats"), formats), 0);
    const auto check = [&](const char* step, bool bar) {
        EXPECT_EQ(g->GetVScrollBar()->IsVisible(), bar) << step;
        const Cy_Rect& client = g->m_layout.m_rcClient;
        EXPECT_EQ(client.right < 220, bar) << step;
        EXPECT_EQ(g->m_layout.m_rcRightArea.right, client.right) << step;
        EXPECT_EQ(g->m_layout.m_rcRightArea.left, client.right - 70) << step;
        Cy_Rect work;
        const Cy_Rect cell = g->GetCellRect(work, g->GetBodyBand()->Get(2), nullptr, g->GetBodyBand(),
                                            g->m_scroll.m_nTopRow, Cy_Grid::kPivotRight, 0, 0);
        EXPECT_EQ(cell.right, client.right) << step;
        EXPECT_EQ(cell.left, client.right - 70) << step;
    };
    BindRows(*g, 2);
    check("two rows", false);
    BindRows(*g, 30);
    check("thirty rows", true);
    ASSERT_EQ(g->SetProperty(Cy_XString("formats"), formats), 0);
    PaintAll();
    check("formats again", true);
    BindRows(*g, 2);
    check("two rows again", false);
    Cy_NormalDataset* rows = m_datasets.back().Get();
    for (int i = 0; i < 20; ++i)
        (void)rows->AppendRow(0);
    PaintAll();
    check("rows appended", true);
}
