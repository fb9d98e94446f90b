// The tree-list header: divider hits, resizing within the bounds, fitting
// on double clicks, moving columns in the display order with the drag
// image and the insertion marker, and the sort arrows.
#include "TiTreeListScene.h"

#include "lumdesignkit/controls/treelist/CTreeListHeaderCtrl.h"
#include "lumuikit/resources/KitCursors.h"

#include "platform/window/WinGdi.h"
#include "platform/window/WinUser.h"

namespace TreeListHeaderTest {

namespace tls = ti_treelist_scene;

using ti_treelist_scene::ExpectTreeListPicture;
using ti_treelist_scene::Scene;
using ti_treelist_scene::TiTreeListTest;

// Drives a real header control with injected mouse input and checks the columns it leaves behind.
// Make builds the scene and has to run before list(), header() or Drag(), which reach through it
// without a check. A test gives header client positions, Screen turns them into the screen
// positions the input calls take, and the messages are pumped after each mouse step so that the
// header has reacted before the next one. Results are read back from the list: widths, bounds,
// display order, cursor and the two drag windows.
class TreeListHeader : public TiTreeListTest {
protected:
    void TearDown() override
    {
        // The scene goes here and not with the fixture's members, which are destroyed only after
        // the base TearDown has run.
        scene.reset();
        TiTreeListTest::TearDown();
    }
    // Three columns A 120, B 100, C 60 under a draggable header.
    void Make(DWORD style = TLC_HEADER | TLC_HEADER_DRAG)
    {
        scene = std::make_unique<Scene>(style, 360, 160);
        list().InsertColumn(u"A", 0x00104144, 120);
        list().InsertColumn(u"B", 0x00104144, 100);
        list().InsertColumn(u"C", 0x00104144, 60);
        list().InsertItem(u"a long item text");
        // Pumped once so that creation messages are handled before a test sends its first mouse
        // event.
        tls::Pump();
    }
    CTreeListCtrl& list() { return scene->List(); }
    CTreeListHeaderCtrl& header() { return *list().GetHeaderCtrl(); }
    HWND hwnd() { return header().m_hWnd; }
    CPoint Screen(int x, int y)
    {
        POINT at{x, y};
        ::ClientToScreen(hwnd(), &at);
        return CPoint(at);
    }
    void Drag(int fromX, int toX, int toY = 5)
    {
        const CPoint from = Screen(fromX, 5);
        const CPoint to = Screen(toX, toY);
        plat::headless::MouseDown(from.x, from.y);
        tls::Pump();
        // The halfway stop gives the header a move before the final one, so the drag is seen under
        // way and not only at its end.
        plat::headless::MouseMove((from.x + to.x) / 2, (from.y + to.y) / 2);
        tls::Pump();
        plat::headless::MouseMove(to.x, to.y);
        tls::Pump();
        plat::headless::MouseUp(to.x, to.y);
        tls::Pump();
        // A second passes on the injected clock, so that the next press is not paired with this
        // one as a double click.
        plat::headless::AdvanceClock(1000);
    }
    std::unique_ptr<Scene> scene;
};

TEST_F(TreeListHeader, DividerHitsAndFixedColumns)
{
    Make();
    struct Case {
        int x, column;
    };
    // The dividers lie at 120, 220 and 280. A's is hit from 117 to 122, three pixels before the
    // edge to two after it, while C's, the last one, already ends at 281.
    for (const Case& c : {Case{116, -1}, Case{117, 0}, Case{119, 0}, Case{120, 0}, Case{122, 0}, Case{123, -1},
                          Case{217, 1}, Case{222, 1}, Case{277, 2}, Case{281, 2}, Case{282, -1}})
        EXPECT_EQ(header().DividerHitTest(CPoint(c.x, 5)), c.column) << c.x;
    // The fixed flag takes away only this column's divider; B's at 220 still answers.
    list().SetColumnFormat(0, TLF_FIXED, 0);
    EXPECT_EQ(header().DividerHitTest(CPoint(120, 5)), -1);
    EXPECT_EQ(header().DividerHitTest(CPoint(220, 5)), 1);
    // A fixed column is not resized from the header.
    Drag(120, 60);
    EXPECT_EQ(list().GetColumnWidth(0), 120);
}

TEST_F(TreeListHeader, ResizeWithinBoundsAndFit)
{
    Make();
    list().SetColumnWidth(0, 120, 50, 0);
    // The drag asks for a width of 10 and the minimum of 50 wins.
    Drag(120, 10);
    EXPECT_EQ(list().GetColumnWidth(0), 50);
    Drag(50, 400);
    EXPECT_EQ(list().GetColumnWidth(0), 400);  // no upper limit with a maximum of 0
    list().SetColumnWidth(0, 120, 0, 0);
    list().SetColumnWidth(1, 100, 20, 150);
    // B starts at 120, so a divider dropped at 330 asks for 210 and is held at the maximum of 150.
    Drag(220, 330);
    EXPECT_EQ(list().GetColumnWidth(1), 150);
    // A double click on the divider fits the column and clears its bounds.
    list().SetColumnWidth(0, 30, 30, 40);
    // With A 30 wide its divider is at 30. The two clicks follow each other with no clock step
    // between them, which makes them a double click.
    const CPoint at = Screen(30, 5);
    plat::headless::Click(at.x, at.y);
    plat::headless::Click(at.x, at.y);
    tls::Pump();
    EXPECT_EQ(list().GetColumnWidth(0), list().GetStringWidth(u"a long item text") + 2);
    EXPECT_EQ(list().GetColumnInfo(0)->m_nMinWidth, 0);
    EXPECT_EQ(list().GetColumnInfo(0)->m_nMaxWidth, 0);
    // A zero-width column's divider brings it back.
    list().SetColumnWidth(2, 0, 0, 0);
    // C now has no width, so its divider falls on B's right edge. One pixel to the right of that
    // edge the hit goes to the hidden column, and the flag tells the caller so.
    const int right = list().GetColumnWidth(0) + list().GetColumnWidth(1);
    bool zero = false;
    EXPECT_EQ(header().DividerHitTest(CPoint(right + 1, 5), &zero), 2);
    EXPECT_TRUE(zero);
    // Over the dividers the header shows its own pictures, one for a
    // visible column and one for a zero-width one.
    const CPoint visible = Screen(list().GetColumnWidth(0), 5);
    plat::headless::MouseMove(visible.x, visible.y);
    tls::Pump();
    EXPECT_EQ(::GetCursor(), lumuikit::KitCursor(lumuikit::KitCursorShape::DividerLeftRight));
    const CPoint thin = Screen(right + 1, 5);
    plat::headless::MouseMove(thin.x, thin.y);
    tls::Pump();
    EXPECT_EQ(::GetCursor(), lumuikit::KitCursor(lumuikit::KitCursorShape::DividerHidden));
    // The clock step parts the following clicks from the earlier ones; the pair after it is a
    // double click with the right button.
    plat::headless::AdvanceClock(1000);
    const CPoint hidden = Screen(right + 1, 5);
    plat::headless::Click(hidden.x, hidden.y, VK_RBUTTON);
    plat::headless::Click(hidden.x, hidden.y, VK_RBUTTON);
    tls::Pump();
    EXPECT_GT(list().GetColumnWidth(2), 0);
}

TEST_F(TreeListHeader, ColumnsMoveInTheDisplayOrder)
{
    Make();
    // B dropped before A.
    Drag(170, 2);
    // B now covers 0 to 100, A 100 to 220 and C 220 to 280; the drags below are aimed at these
    // places.
    EXPECT_EQ(list().GetColumnOrder(), (std::vector<int>{1, 0, 2}));
    // Dropped on itself or far outside: unchanged.
    Drag(50, 60);
    EXPECT_EQ(list().GetColumnOrder(), (std::vector<int>{1, 0, 2}));
    Drag(50, 600);
    EXPECT_EQ(list().GetColumnOrder(), (std::vector<int>{1, 0, 2}));
    // C after B's right edge... C dropped after A (the last column).
    Drag(250, 280);
    EXPECT_EQ(list().GetColumnOrder(), (std::vector<int>{1, 0, 2}));
    // 105 is just inside A's left edge at 100, so C lands before A.
    Drag(250, 105);
    EXPECT_EQ(list().GetColumnOrder(), (std::vector<int>{1, 2, 0}));
    // Clicking never sorts.
    EXPECT_TRUE(list().GetSortList().empty());
    // Without the drag flags a click does nothing.
    Scene plain(TLC_HEADER);
    plain.List().InsertColumn(u"A", 0x00104144, 120);
    plain.List().InsertColumn(u"B", 0x00104144, 100);
    tls::Pump();
    POINT at{170, 5};
    ::ClientToScreen(plain.List().GetHeaderCtrl()->m_hWnd, &at);
    // The press is on B, which starts at 120. IsDragging is asked while the button is still down,
    // as a release would end a drag anyway.
    plat::headless::MouseDown(at.x, at.y);
    tls::Pump();
    EXPECT_FALSE(plain.List().GetHeaderCtrl()->IsDragging());
    plat::headless::MouseMove(5, at.y);
    plat::headless::MouseUp(5, at.y);
    tls::Pump();
    EXPECT_EQ(plain.List().GetColumnOrder(), (std::vector<int>{0, 1}));
}

TEST_F(TreeListHeader, DragImageAndMarker)
{
    Make();
    // B starts at 120, so it is gripped 50 pixels from its left edge; the image keeps that
    // distance from the mouse below.
    const CPoint from = Screen(170, 5);
    plat::headless::MouseDown(from.x, from.y);
    tls::Pump();
    EXPECT_TRUE(header().IsDragging());
    const CPoint to = Screen(30, 5);
    plat::headless::MouseMove(to.x, to.y);
    tls::Pump();
    CTLHDragWnd* image = header().GetDragWnd();
    CTLHDropWnd* marker = header().GetDropWnd();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(marker, nullptr);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(::GetLayeredWindowAttributes(image->m_hWnd, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 160);
    ASSERT_TRUE(::GetLayeredWindowAttributes(marker->m_hWnd, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 160);
    // The image sits beside the mouse at the header's top (flag 2 moves it
    // sideways only); the marker points at the left edge of A.
    CRect rect;
    image->GetWindowRect(&rect);
    EXPECT_EQ(rect.top, Screen(0, 0).y);
    EXPECT_EQ(rect.left, to.x - 50);
    marker->GetWindowRect(&rect);
    const CPoint edge = Screen(0, 0);
    EXPECT_EQ(rect.left, edge.x - 6);
    EXPECT_EQ(rect.top, edge.y - 11);
    // GetWindowRgn copies into a region that must already exist, hence the empty one, which the
    // test deletes itself.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(::GetWindowRgn(marker->m_hWnd, region), RGN_ERROR);
    // The marker begins 11 pixels above the header, so its lower arrow ends near 11 plus the
    // header's height plus 10.
    const int below = 21 + header().GetHeight();
    struct Probe {
        int x, y;
        bool inside;
    };
    // Column 6 of the marker lies on A's left edge. The region holds an arrow above the header and
    // one below it; y 15 is 4 pixels into the header and stays open.
    for (const Probe& p : {Probe{6, 2, true}, Probe{6, 7, true}, Probe{1, 1, false}, Probe{6, below - 7, true},
                           Probe{6, below - 2, true}, Probe{6, 15, false}, Probe{11, below - 1, false}})
        EXPECT_EQ(::PtInRegion(region, p.x, p.y) != FALSE, p.inside) << p.x << "," << p.y;
    ::DeleteObject(region);
    ExpectTreeListPicture("header-drag", scene->Owner(), {image->m_hWnd, marker->m_hWnd});
    plat::headless::MouseUp(to.x, to.y);
    tls::Pump();
    // The drag window exists only during the drag, so image and marker must not be used after the
    // release.
    EXPECT_EQ(header().GetDragWnd(), nullptr);
    EXPECT_EQ(list().GetColumnOrder(), (std::vector<int>{1, 0, 2}));
}

TEST_F(TreeListHeader, SortArrows)
{
    // This scene stands in for the fixture's own, which stays null because Make is not called.
    Scene scene(TLC_HEADER, 360, 100);
    CTreeListCtrl& list = scene.List();
    list.InsertColumn(u"Plain", 0x00104144, 80);
    list.InsertColumn(u"Up", 0x00104144 | TLF_SHOW_SORT | TLF_SORT_ASC, 80);
    list.InsertColumn(u"Down", 0x00104144 | TLF_SHOW_SORT | TLF_SORT_DESC, 80);
    list.InsertColumn(u"Later", 0x00104144 | TLF_SHOW_SORT | TLF_SORT_ASC | TLF_SHOW_IMAGE, 80, 1);
    CTreeListHeaderCtrl& header = *list.GetHeaderCtrl();
    // 0 is no arrow. The first sort column uses 1 for ascending and 2 for descending, the later
    // ones 3 and 4, so the third sort column shows 3 again and not 5.
    EXPECT_EQ(header.SortImage(0), 0);
    EXPECT_EQ(header.SortImage(1), 1);
    EXPECT_EQ(header.SortImage(2), 4);
    EXPECT_EQ(header.SortImage(3), 3);
    // Taking the ascending bit away is enough to turn the arrow round.
    list.SetColumnFormat(1, 0, TLF_SORT_ASC);
    EXPECT_EQ(header.SortImage(1), 2);
    UINT parts = 0;
    // Column 1 covers 80 to 159, so 153 is near its right end, where the arrow is drawn.
    EXPECT_EQ(header.ColumnHitTest(CPoint(80 + 80 - 3 - 4, 5), &parts), 1);
    EXPECT_EQ(parts, TLHH_SORT);
    EXPECT_EQ(header.ColumnHitTest(CPoint(240 + 2 + 4, 5), &parts), 3);
    EXPECT_EQ(parts, TLHH_IMAGE);
    // On the column's first pixel the column is still reported, but the part says that none of its
    // contents were hit.
    EXPECT_EQ(header.ColumnHitTest(CPoint(80, 5), &parts), 1);
    EXPECT_EQ(parts, TLHH_OUTSIDE);
    tls::Pump();
    ExpectTreeListPicture("header-sort", scene.Owner());
}

}  // namespace TreeListHeaderTest
