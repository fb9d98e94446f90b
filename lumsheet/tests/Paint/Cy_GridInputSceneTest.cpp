// The grid's own window messages on a grid in a form in a window: what a
// press, a drag and a release do to the mouse words, capture and focus and
// on which canvas; a double click and a key release; how the wheel steps
// the vertical bar and which scroll notices it gives; what a disabled bar,
// an answering handler and events turned off leave to the grid; and what
// the window shows after a wheel turn over a thousand rows.
#include "GridRowsScene.h"
#include "../Core/GridInputFixture_p.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Framework/Cy_ScrollBar.h"
#include "lumwidgets/Framework/Cy_ScrollEventInfo.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using grid_input_test::Heard;
using grid_input_test::Int;
using grid_input_test::Message;

class GridInputScene : public grid_scene::GridRowsScene {
protected:
    // The bar dragged to pos, as its track bar would.
    static void Track(Cy_ScrollBar* bar, int32_t pos)
    {
        Cy_ScrollEventInfo* own = bar->GetScrollEventInfo();
        ASSERT_NE(own, nullptr);
        (void)bar->GetScrollInfo(*own);
        own->SetType(12, "track");
        own->pos = pos;
        (void)bar->SetScrollInfo(*own);
        bar->FireScrollEvent();
    }
    static int32_t MaxOf(Cy_ScrollBar* bar)
    {
        Cy_ScrollEventInfo range;
        (void)bar->GetScrollInfo(range);
        return range.max;
    }
    static int32_t PosOf(Cy_ScrollBar* bar)
    {
        Cy_ScrollEventInfo range;
        (void)bar->GetScrollInfo(range);
        return range.pos;
    }
};

// The window point (60, 60) is the grid's (50, 50): the second body row.
TEST_F(GridInputScene, APressPushesCapturesAndFocusesOnlyOnTheGridsOwnCanvas)
{
    Cy_Grid* g = BuildRows(30);
    ASSERT_NE(g, nullptr);
    Cy_Canvas* own = g->GetComponentCanvas();
    Cy_Canvas* bar = g->GetVScrollBar()->GetComponentCanvas();
    Heard presses;
    presses.Listen(*g, "onlbuttondown");

    // On another canvas: told, but neither pushed, captured nor focused.
    const Message elsewhere(CYWM_LBUTTONDOWN, bar, CY_MOUSE_LBUTTON, 225, 60);
    EXPECT_EQ(g->OnLButtonDown(bar, elsewhere()), 0);
    EXPECT_EQ(presses.infos.size(), 1u);
    EXPECT_EQ(g->m_wMousePushStatus.current, Cy_Grid::kMouseReleased);
    EXPECT_NE(g->GetCapture(), own);
    EXPECT_NE(g->GetFocus(), own);

    // Through the window: pushed, with capture and focus.
    plat::headless::MouseMove(60, 60);
    plat::headless::MouseDown(60, 60);
    Pump();
    ASSERT_EQ(presses.infos.size(), 2u);
    EXPECT_EQ(Int(presses.infos[1].Get(), "row"), 1);
    EXPECT_EQ(g->m_wMousePushStatus.current, Cy_Grid::kMousePushed);
    EXPECT_EQ(g->GetCapture(), own);
    EXPECT_EQ(g->GetFocus(), own);

    // A captured move with the button held drags, by where the pointer
    // was found (the mouse-position word); the point is kept.
    const std::pair<uint16_t, uint16_t> drags[] = {{101, 17}, {103, 18}, {102, 33}, {104, 34}, {0, 1}, {105, 1}};
    int y = 80;
    for (const auto& [position, drag] : drags) {
        g->m_wMousePosStatus.Change(position);
        plat::headless::MouseMove(70, ++y);
        Pump();
        EXPECT_EQ(g->m_wMouseDragStatus.current, drag) << position;
    }
    EXPECT_EQ(g->m_ptMouseWnd, Cy_Point(70, y));

    plat::headless::MouseUp(70, y);
    Pump();
    EXPECT_EQ(g->m_wMousePushStatus.current, Cy_Grid::kMouseReleased);
    EXPECT_NE(g->GetCapture(), own);

    // Released, a move hovers.
    g->m_wMouseOverStatus.Change(Cy_Grid::kMouseOutside);
    plat::headless::MouseMove(80, 95);
    Pump();
    EXPECT_EQ(g->m_wMouseOverStatus.current, Cy_Grid::kMouseOver);
    EXPECT_EQ(g->m_ptMouseWnd, Cy_Point(80, 95));

    // A press that was never released is closed before the next one.
    g->m_wMousePushStatus.Change(Cy_Grid::kMousePushed);
    EXPECT_EQ(g->OnLButtonDown(bar, elsewhere()), 0);
    EXPECT_EQ(g->m_wMousePushStatus.current, Cy_Grid::kMouseReleased);
    EXPECT_EQ(g->m_wMousePushStatus.previous, Cy_Grid::kMousePushed);
}

// A double click is told as such and, on the grid's own canvas, as a
// click of the clicked cell's band; a key release only as itself.
TEST_F(GridInputScene, ADoubleClickAndAKeyReleaseRaiseTheirEvents)
{
    Cy_Grid* g = BuildRows(30);
    ASSERT_NE(g, nullptr);
    Cy_Canvas* own = g->GetComponentCanvas();
    Cy_Canvas* bar = g->GetVScrollBar()->GetComponentCanvas();
    Heard doubles, cells, keys;
    // No row publishes the component's double click on a grid.
    doubles.ListenTo(g->RequestEventObject(&Cy_Component::ondblclick, "ondblclick"));
    cells.Listen(*g, "oncelldblclick");
    keys.Listen(*g, "onkeyup");
    g->m_clicked[0] = 1;
    g->m_clicked[1] = 0;
    g->m_clicked[2] = 0;
    const Message onBar(CYWM_LBUTTONDBLCLK, bar, CY_MOUSE_LBUTTON, 225, 60);
    EXPECT_EQ(g->OnLButtonDblClk(bar, onBar()), 0);
    EXPECT_EQ(doubles.infos.size(), 1u);
    EXPECT_TRUE(cells.infos.empty());
    const Message onGrid(CYWM_LBUTTONDBLCLK, own, CY_MOUSE_LBUTTON, 60, 60);
    EXPECT_EQ(g->OnLButtonDblClk(own, onGrid()), 0);
    EXPECT_EQ(doubles.infos.size(), 2u);
    EXPECT_NE(dynamic_cast<Cy_GridMouseEventInfo*>(doubles.infos[1].Get()), nullptr);
    EXPECT_EQ(cells.infos.size(), 1u);

    CY_WINMSG_KEY_ARG key;
    key.size = sizeof(CY_WINMSG_KEY_ARG);
    key.code = CYWM_KEYUP;
    key.target = own;
    key.virtualKey = 0x41;
    const Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(&key));
    keys.answer = 3;
    EXPECT_EQ(g->OnKeyUp(own, info.Get()), 3);
    ASSERT_EQ(keys.infos.size(), 1u);
    EXPECT_EQ(Int(keys.infos[0].Get(), "keycode"), 0x41);
}

// The scroll notices the grid's "onvscroll" hears for one turn from a bar
// position, with a wheelscrollrow, and where the bar ends. At the furthest
// position the top row is the one before it, shown in part.
TEST_F(GridInputScene, TheWheelMovesTheBarByWheelscrollrowAndNamesTheEnds)
{
    Cy_Grid* g = BuildRows(30);
    ASSERT_NE(g, nullptr);
    Cy_ScrollBar* bar = g->GetVScrollBar();
    ASSERT_TRUE(bar->IsVisible());
    const int32_t max = MaxOf(bar);
    ASSERT_GT(max, 10);
    const std::string last = std::to_string(max);
    struct Row {
        int32_t pos, delta, distance;
        std::vector<std::string> notices;
        int result;
        int32_t posAfter;
    };
    const Row rows[] = {
        {2, 120, 3, {"wheelup 0", "wheelfirst 0"}, 1, 0},
        {0, 60, 3, {}, 0, 0},  // less than a notch, at the start: nothing
        {max, -60, 3, {"wheellastover " + last}, 0, max},
        {max, -120, 3, {"wheellastover " + last}, 0, max},
        {0, 120, 3, {"wheelfirstover 0"}, 0, 0},
        {5, -360, 3, {"wheeldown 8"}, 1, 8},  // three notches, one move
        {5, 120, 1, {"wheelup 4"}, 1, 4},
        {max - 1, -120, 3, {"wheeldown " + last, "wheellast " + last}, 1, max},
    };
    Heard scrolls;
    scrolls.Listen(*g, "onvscroll");
    for (const Row& row : rows) {
        SCOPED_TRACE("pos " + std::to_string(row.pos) + " delta " + std::to_string(row.delta));
        g->m_nWheelScrollRow = row.distance;
        Track(bar, row.pos);
        ASSERT_EQ(PosOf(bar), row.pos);
        scrolls.notices.clear();
        const Message wheel(CYWM_MOUSEWHEEL, g->GetComponentCanvas(), CY_MOUSE_WHEEL, 60, 60, row.delta);
        EXPECT_EQ(g->OnMouseWheel(g->GetComponentCanvas(), wheel()), row.result);
        EXPECT_EQ(scrolls.notices, row.notices);
        EXPECT_EQ(PosOf(bar), row.posAfter);
        EXPECT_EQ(g->m_scroll.m_nTopRow, row.posAfter == max ? max - 1 : row.posAfter);
    }
}

TEST_F(GridInputScene, ADisabledBarOrAnAnsweringHandlerEndsTheTurn)
{
    Cy_Grid* g = BuildRows(3);
    ASSERT_NE(g, nullptr);
    Heard scrolls;
    scrolls.Listen(*g, "onvscroll");
    const Message wheel(CYWM_MOUSEWHEEL, g->GetComponentCanvas(), CY_MOUSE_WHEEL, 70, 80, -120);

    // Three rows fit: the bar is off, nothing scrolls, the pointer hovers.
    g->m_wMouseOverStatus.Change(Cy_Grid::kMouseOutside);
    EXPECT_EQ(g->OnMouseWheel(g->GetComponentCanvas(), wheel()), 0);
    EXPECT_TRUE(scrolls.notices.empty());
    EXPECT_EQ(g->m_wMouseOverStatus.current, Cy_Grid::kMouseOver);
    EXPECT_EQ(g->m_ptMouseWnd, Cy_Point(70, 80));

    // A script that answers the wheel keeps it from the grid.
    Heard wheels;
    wheels.answer = 7;
    wheels.Listen(*g, "onmousewheel");
    g->m_ptMouseWnd = Cy_Point(-1, -1);
    EXPECT_EQ(g->OnMouseWheel(g->GetComponentCanvas(), wheel()), 7);
    EXPECT_EQ(wheels.infos.size(), 1u);
    EXPECT_NE(dynamic_cast<Cy_MouseWheelEventInfo*>(wheels.infos[0].Get()), nullptr);
    EXPECT_EQ(g->m_ptMouseWnd, Cy_Point(-1, -1));
}

TEST_F(GridInputScene, EventsOffSilenceTheScriptButNotTheGrid)
{
    Cy_Grid* g = BuildRows(30);
    ASSERT_NE(g, nullptr);
    Cy_Canvas* own = g->GetComponentCanvas();
    Heard wheels, downs, rights;
    wheels.answer = downs.answer = 7;
    wheels.Listen(*g, "onmousewheel");
    downs.Listen(*g, "onmousedown");
    downs.Listen(*g, "onmouseup");
    rights.Listen(*g, "onrbuttondown");
    const Message down(CYWM_LBUTTONDOWN, own, CY_MOUSE_LBUTTON, 60, 60);
    EXPECT_EQ(g->OnMouseDown(own, down()), 7);
    EXPECT_EQ(g->OnMouseDown(nullptr, down()), 0);
    // A sub-control's canvas (the bar's) reports its own presses.
    Cy_Canvas* bar = g->GetVScrollBar()->GetComponentCanvas();
    ASSERT_NE(bar->GetStatus() & CY_CANVAS_SUBWINDOW, 0u);
    EXPECT_EQ(g->OnMouseUp(bar, down()), 0);

    g->enableEvent = 0;
    EXPECT_EQ(g->OnMouseDown(own, down()), 0);
    EXPECT_EQ(downs.infos.size(), 1u);
    const Message wheel(CYWM_MOUSEWHEEL, own, CY_MOUSE_WHEEL, 60, 60, -120);
    EXPECT_EQ(g->OnMouseWheel(own, wheel()), 1);
    EXPECT_TRUE(wheels.infos.empty());
    EXPECT_EQ(g->m_scroll.m_nTopRow, 3);

    // The right button notes the point on any canvas.
    g->enableEvent = 1;
    const Message right(CYWM_RBUTTONDOWN, bar, CY_MOUSE_RBUTTON, 225, 70);
    EXPECT_EQ(g->OnRButtonDown(bar, right()), 0);
    EXPECT_EQ(rights.infos.size(), 1u);
    EXPECT_EQ(g->m_ptMouseWnd, Cy_Point(225, 70));
}

// What the window shows after a wheel turn over a thousand rows; also run
// on the GTK back end under Xvfb, where the screen must show the same.
class GridInputPaint : public GridInputScene {};

TEST_F(GridInputPaint, AWheelTurnOverAThousandRowsMovesThreeRowsAndRepaints)
{
    Cy_Grid* g = BuildRows(1000);
    ASSERT_NE(g, nullptr);
    ColourBars(*g);
    plat::headless::MouseMove(60, 60);
    plat::headless::MouseWheel(60, 60, -120);
    Pump();
    EXPECT_EQ(g->m_scroll.m_nTopRow, 3);
    Cy_ScrollEventInfo range;
    (void)g->GetVScrollBar()->GetScrollInfo(range);
    EXPECT_EQ(range.pos, 3);
    // No paint is asked for here: the turn's own repaint must show row 3.
    CompareWith("wheeled");
}

}  // namespace
