// The tree-list control as a window: row and header heights from the
// font, the scroll bars' two-pass rule, scrolling, the colours and
// geometry of painted rows, lines, buttons and boxes, zero-width columns,
// and the reference pictures.
#include "TiTreeListScene.h"

#include "lumdesignkit/controls/treelist/CTreeListHeaderCtrl.h"

#include "lummfc/gdi/CGdiObject.h"
#include "platform/window/WinUser.h"

namespace TreeListCtrlTest {

namespace tls = ti_treelist_scene;

using ti_treelist_scene::ExpectTreeListPicture;
using ti_treelist_scene::Picture;
using ti_treelist_scene::PixelAt;
using ti_treelist_scene::Scene;
using ti_treelist_scene::TiTreeListTest;

class TreeListWindow : public TiTreeListTest {};

// Three levels: a (b, c (d)), e; a and c expanded.
struct Tree {
    CTreeListItem *a, *b, *c, *d, *e;
    explicit Tree(CTreeListCtrl& list)
    {
        a = list.InsertItem(u"alpha");
        b = list.InsertItem(u"beta", a);
        c = list.InsertItem(u"gamma", a);
        d = list.InsertItem(u"delta", c);
        e = list.InsertItem(u"epsilon");
        list.SetItemText(a, u"1", 1);
        list.SetItemText(b, u"2", 1);
        list.SetItemText(e, u"5", 1);
        list.Expand(a, TLE_EXPAND);
        list.Expand(c, TLE_EXPAND);
    }
};

TEST_F(TreeListWindow, HeightsFollowTheFont)
{
    Scene scene(TLC_HEADER);
    struct Case {
        int fontHeight, row, header;
    };
    for (const Case& c : {Case{-13, 18, 19}, Case{12, 18, 18}, Case{0, 20, 20}, Case{-14, 20, 20}}) {
        LOGFONTW record{};
        record.lfHeight = c.fontHeight;
        std::char_traits<char16_t>::copy(record.lfFaceName, u"DejaVu Sans Mono", 17);
        CFont font;
        ASSERT_TRUE(font.CreateFontIndirect(&record));
        scene.List().SetFont(&font);
        EXPECT_EQ(scene.List().GetItemHeight(), c.row) << c.fontHeight;
        EXPECT_EQ(scene.List().GetHeaderCtrl()->GetHeight(), c.header) << c.fontHeight;
        EXPECT_EQ(scene.List().GetHeaderRect().Height(), c.header) << c.fontHeight;
    }
    // The stock fixed font the control starts with is 13 pixels high.
    Scene fresh(TLC_HEADER);
    EXPECT_EQ(fresh.List().GetItemHeight(), 18);
    // Without the header the rows start at the top of the client.
    fresh.List().SetStyle(0);
    CRect view;
    fresh.List().GetViewRect(&view);
    EXPECT_EQ(view.top, 1);
}

TEST_F(TreeListWindow, ScrollBarsByTheTwoPassRule)
{
    // Window 300 x 200 without a client edge: W = H = size - 2; bars 16 wide.
    const int cx = ::GetSystemMetrics(SM_CXVSCROLL);
    struct Case {
        int width;  // total column width
        int rows;
        bool horizontal, vertical;
    };
    // 18-pixel rows, a 19-pixel header: 198 - 19 = 179 pixels hold 9 rows.
    const Case cases[] = {
        {200, 5, false, false},   {200, 10, false, true},       {298, 9, false, false},
        {299, 1, true, false},    {299, 10, true, true},         {298 - cx + 1, 10, true, true},
        {298 - cx, 10, false, true},
    };
    for (const Case& c : cases) {
        Scene scene(TLC_HEADER);
        scene.List().InsertColumn(u"A", 0x00104144, c.width);
        for (int i = 0; i < c.rows; ++i)
            scene.List().InsertItem(u"row");
        SCROLLINFO h{}, v{};
        h.cbSize = v.cbSize = sizeof(SCROLLINFO);
        h.fMask = v.fMask = SIF_ALL;
        ::GetScrollInfo(scene.List().m_hWnd, SB_HORZ, &h);
        ::GetScrollInfo(scene.List().m_hWnd, SB_VERT, &v);
        EXPECT_EQ(h.nMax > 0, c.horizontal) << c.width << " x " << c.rows;
        EXPECT_EQ(v.nMax > 0 || v.nPage > 0, c.vertical) << c.width << " x " << c.rows;
        if (c.horizontal) {
            EXPECT_EQ(h.nMax, c.width - 1);
            EXPECT_EQ(static_cast<int>(h.nPage), 298 - (c.vertical ? cx : 0));
        }
        if (c.vertical)
            EXPECT_EQ(v.nMax, c.rows - 1);
    }
}

TEST_F(TreeListWindow, ALayoutHeldWithRedrawingComesAtItsEnd)
{
    Scene scene(TLC_TREE | TLC_HEADER);
    CTreeListCtrl& list = scene.List();
    list.InsertColumn(u"A", 0x00104144, 100);
    SCROLLINFO v{};
    v.cbSize = sizeof v;
    v.fMask = SIF_ALL;
    list.CWnd::SetRedraw(FALSE);
    CTreeListItem* parent = list.InsertItem(u"parent");
    for (int i = 0; i < 30; ++i)
        list.InsertItem(u"child", parent);
    list.Expand(parent, TLE_EXPAND);  // its own bracket leaves the caller's hold
    EXPECT_TRUE(list.IsRedrawHeld());
    ::GetScrollInfo(list.m_hWnd, SB_VERT, &v);
    EXPECT_EQ(v.nMax, 0) << "no layout while held";
    list.CWnd::SetRedraw(TRUE);
    ::GetScrollInfo(list.m_hWnd, SB_VERT, &v);
    EXPECT_EQ(v.nMax, 30);
    EXPECT_EQ(list.GetVisibleCount(), 31);
}

TEST_F(TreeListWindow, ScrollingByLinePageAndWheel)
{
    Scene scene(TLC_HEADER);
    scene.List().InsertColumn(u"A", 0x00104144, 600);
    for (int i = 0; i < 40; ++i)
        scene.List().InsertItem(u"row");
    CTreeListCtrl& list = scene.List();
    list.SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(list.GetScrollX(), 1);
    list.SendMessage(WM_HSCROLL, SB_LINEDOWN, 0);
    list.SendMessage(WM_HSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(list.GetScrollX(), 1);
    list.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(list.GetTopIndex(), 1);
    SCROLLINFO v{};
    v.cbSize = sizeof v;
    v.fMask = SIF_ALL;
    ::GetScrollInfo(list.m_hWnd, SB_VERT, &v);
    const int page = static_cast<int>(v.nPage);
    EXPECT_EQ(page, (198 - 16 - 19) / 18);
    list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    tls::Pump();
    EXPECT_EQ(list.GetTopIndex(), 1 + page);
    list.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    tls::Pump();
    EXPECT_EQ(list.GetTopIndex(), 1);
    // A click on the track below the thumb pages down, above it up.
    const int top = list.GetTopIndex();
    const CRect shaft = list.ScrollShaft(SB_VERT);
    tls::ClickAt(list.m_hWnd, CPoint(shaft.CenterPoint().x, (list.ScrollThumb(SB_VERT).bottom + shaft.bottom) / 2));
    EXPECT_EQ(list.GetTopIndex(), top + page);
    tls::ClickAt(list.m_hWnd, CPoint(shaft.CenterPoint().x, (shaft.top + list.ScrollThumb(SB_VERT).top) / 2));
    EXPECT_EQ(list.GetTopIndex(), top);
    list.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(list.GetTopIndex(), 40 - page);
    list.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(list.GetTopIndex(), 40 - page);
}

// The drawn bars' arrows and thumb. Ten thousand rows: the thumb dragged
// to the middle of its shaft shows the rows about 5,000 (within a page),
// following the mouse while held; each arrow click moves one row (the
// vertical bar) or one pixel (the horizontal one), a held arrow repeats,
// a click at the end stops at the end.
TEST_F(TreeListWindow, TheThumbDragsAndTheArrowsStepOneLine)
{
    Scene scene(TLC_HEADER, 300, 401);
    CTreeListCtrl& list = scene.List();
    tls::FillRows(list, 10000, 600);
    tls::Pump();
    const HWND self = list.m_hWnd;
    const int page = tls::VerticalPage(list);
    ASSERT_GT(page, 5);

    const CRect shaft = list.ScrollShaft(SB_VERT);
    CRect thumb = list.ScrollThumb(SB_VERT);
    ASSERT_FALSE(shaft.IsRectEmpty());
    ASSERT_EQ(thumb.top, shaft.top);
    // A pixel of thumb is worth about 29 rows here: the shaft is made to
    // have a middle pixel, so "the middle" is one place.
    const int room = shaft.Height() - thumb.Height();
    ASSERT_EQ(room % 2, 0) << room;
    const int rowsPerPixel = (10000 - page) / room + 1;
    const int grab = thumb.Height() / 2;
    const int x = thumb.CenterPoint().x;
    POINT down{x, thumb.top + grab};
    ::ClientToScreen(self, &down);
    plat::headless::MouseDown(down.x, down.y);
    tls::Pump();
    tls::MoveTo(self, CPoint(x, shaft.top + room / 4 + grab));
    EXPECT_NEAR(list.GetTopIndex(), (10000 - page) / 4, rowsPerPixel) << "the rows follow the thumb while it is held";
    POINT up{x, shaft.top + room / 2 + grab};
    tls::MoveTo(self, up);
    ::ClientToScreen(self, &up);
    plat::headless::MouseUp(up.x, up.y);
    tls::Pump();
    EXPECT_NEAR(list.GetTopIndex(), 5000, page);
    EXPECT_NE(::GetCapture(), self) << "the release lets the mouse go";
    thumb = list.ScrollThumb(SB_VERT);
    EXPECT_EQ(thumb.top, shaft.top + room / 2) << "the thumb stays where it was let go";

    // Moving the mouse after the release moves nothing.
    const int top = list.GetTopIndex();
    tls::MoveTo(self, CPoint(thumb.CenterPoint().x, shaft.bottom - 2));
    EXPECT_EQ(list.GetTopIndex(), top);

    struct Case {
        int bar;
        bool end;
        int step;
    };
    for (const Case& c : {Case{SB_VERT, true, 1}, Case{SB_VERT, false, -1}, Case{SB_HORZ, true, 1},
                          Case{SB_HORZ, false, -1}}) {
        SCOPED_TRACE(testing::Message() << (c.bar == SB_VERT ? "vertical" : "horizontal") << (c.end ? " end" : " start"));
        const CRect arrow = list.ScrollArrow(c.bar, c.end);
        ASSERT_FALSE(arrow.IsRectEmpty());
        if (c.bar == SB_HORZ && !c.end)
            list.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 50), 0);
        const int before = c.bar == SB_VERT ? list.GetTopIndex() : list.GetScrollX();
        for (int click = 1; click <= 3; ++click) {
            tls::ClickAt(self, arrow.CenterPoint());
            EXPECT_EQ(c.bar == SB_VERT ? list.GetTopIndex() : list.GetScrollX(), before + click * c.step);
        }
    }
    // Held down, an arrow steps again after 400 ms and then every 50 ms,
    // only while the mouse is on it; the release stops it.
    {
        list.SendMessage(WM_VSCROLL, SB_TOP, 0);
        const CRect arrow = list.ScrollArrow(SB_VERT, true);
        POINT at = arrow.CenterPoint();
        ::ClientToScreen(self, &at);
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::MouseDown(at.x, at.y);
        tls::Pump();
        EXPECT_EQ(list.GetTopIndex(), 1);
        plat::headless::AdvanceClock(399);
        tls::Pump();
        EXPECT_EQ(list.GetTopIndex(), 1);
        plat::headless::AdvanceClock(1);
        tls::Pump();
        EXPECT_EQ(list.GetTopIndex(), 2);
        for (int step = 0; step < 3; ++step) {
            plat::headless::AdvanceClock(50);
            tls::Pump();
        }
        EXPECT_EQ(list.GetTopIndex(), 5);
        plat::headless::MouseMove(at.x - 40, at.y);
        plat::headless::AdvanceClock(50);
        tls::Pump();
        EXPECT_EQ(list.GetTopIndex(), 5) << "off the arrow it waits";
        plat::headless::MouseMove(at.x, at.y);
        plat::headless::AdvanceClock(50);
        tls::Pump();
        EXPECT_EQ(list.GetTopIndex(), 6);
        plat::headless::MouseUp(at.x, at.y);
        tls::Pump();
        plat::headless::AdvanceClock(500);
        tls::Pump();
        EXPECT_EQ(list.GetTopIndex(), 6);
        EXPECT_NE(::GetCapture(), self);
        plat::headless::AdvanceClock(1000);
    }
    list.SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    tls::ClickAt(self, list.ScrollArrow(SB_VERT, true).CenterPoint());
    EXPECT_EQ(list.GetTopIndex(), 10000 - page);
    list.SendMessage(WM_VSCROLL, SB_TOP, 0);
    tls::ClickAt(self, list.ScrollArrow(SB_VERT, false).CenterPoint());
    EXPECT_EQ(list.GetTopIndex(), 0);
}

TEST_F(TreeListWindow, PaintedColours)
{
    Scene scene(TLC_TREE | TLC_LINES | TLC_BUTTONS | TLC_ALT_ROWS | TLC_GRID_H | TLC_GRID_V | TLC_SEL_ALWAYS |
                TLC_HEADER);
    CTreeListCtrl& list = scene.List();
    scene.AddColumns(list);
    Tree tree(list);
    list.SelectItem(tree.b, 1, TRUE);
    tls::Pump();
    const auto image = Picture(scene.Owner());
    const HWND owner = scene.Owner();
    const HWND self = list.m_hWnd;
    CRect row;
    const auto at = [&](int x, int y) { return PixelAt(image, owner, self, x, y); };
    // Rows alternate by absolute row: row 0 even (0xF8F8F8), row 1 odd.
    ASSERT_TRUE(list.GetItemRect(tree.a, &row));
    EXPECT_EQ(at(row.left + 110, row.top + 3), COLORREF(0xF8F8F8));
    ASSERT_TRUE(list.GetItemRect(tree.c, &row));
    EXPECT_EQ(at(row.left + 110, row.top + 3), COLORREF(0xF8F8F8));
    ASSERT_TRUE(list.GetItemRect(tree.b, &row));
    // Row 1 is selected while not focused: its cells' texts on the no-focus
    // fill, the indentation on the row's own colour.
    EXPECT_EQ(at(row.left + 5, row.top + 3), COLORREF(0xF0F0F0));
    EXPECT_EQ(at(row.left + 150, row.top + 3), COLORREF(0xD0A0A0));
    // Grid lines: the bottom line of a list cell and the right line of a cell.
    EXPECT_EQ(at(row.left + 150, row.bottom - 1), COLORREF(0xD0D0D0));
    EXPECT_EQ(at(row.left + 119, row.top + 5), COLORREF(0xD0D0D0));
    // The button of "alpha": a 9 x 9 box framed in the tree-line colour.
    ASSERT_TRUE(list.GetItemRect(tree.a, &row));
    const int cx = row.left + 2 + 8 - 1;
    const int cy = row.top + 9 - 1;
    EXPECT_EQ(at(cx - 4, cy - 4), COLORREF(0x808080));
    EXPECT_EQ(at(cx + 4, cy + 4), COLORREF(0x808080));
    EXPECT_EQ(at(cx - 3, cy - 3), COLORREF(0xFCFCFC));
    EXPECT_EQ(at(cx, cy), COLORREF(0x000000));  // minus: expanded
    EXPECT_EQ(at(cx, cy - 2), COLORREF(0xFCFCFC));
    // Dotted lines every second pixel below beta's own slot centre.
    ASSERT_TRUE(list.GetItemRect(tree.b, &row));
    const int lx = row.left + 2 + 16 + 7;
    const int ly = row.top + 8;
    EXPECT_EQ(at(lx, ly), COLORREF(0x808080));
    EXPECT_EQ(at(lx, ly + 2), COLORREF(0x808080));
    EXPECT_NE(at(lx, ly + 1), COLORREF(0x808080));
    // Focused, the primary selection fill.
    list.SetFocus();
    tls::Pump();
    const auto focused = Picture(owner);
    EXPECT_EQ(PixelAt(focused, owner, self, row.left + 150, row.top + 3), COLORREF(0xA00000));
    // The select column's own fill under TLC_SEL_COLUMN.
    list.SetStyle(list.GetStyle() | TLC_SEL_COLUMN);
    tls::Pump();
    EXPECT_EQ(PixelAt(Picture(owner), owner, self, row.left + 150, row.top + 3), COLORREF(0xD00000));
}

TEST_F(TreeListWindow, ZeroWidthColumnsAndNoItems)
{
    Scene scene(TLC_GRID_H | TLC_GRID_V | TLC_GRID_H_EMPTY | TLC_GRID_V_EMPTY);
    CTreeListCtrl& list = scene.List();
    scene.AddColumns(list);
    // With no items only the background: no grid lines in empty rows.
    auto image = Picture(scene.Owner());
    EXPECT_EQ(PixelAt(image, scene.Owner(), list.m_hWnd, 119, 30), COLORREF(0xFCFCFC));
    CTreeListItem* a = list.InsertItem(u"a");
    list.SetItemText(a, u"x", 1);
    list.SetColumnWidth(0, 0, 0, 0);
    EXPECT_EQ(list.GetColumnWidth(0), 0);
    CRect row;
    ASSERT_TRUE(list.GetItemRect(a, &row));
    int column = -1;
    UINT flags = 0;
    EXPECT_EQ(list.HitTest(CPoint(row.left + 5, row.top + 5), &flags, &column), a);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(flags, TLHT_ONTEXT);
    EXPECT_EQ(list.GetColumnOrder().size(), 2u);
    // Empty rows below carry the grid of the shown column only.
    tls::Pump();
    image = Picture(scene.Owner());
    EXPECT_EQ(PixelAt(image, scene.Owner(), list.m_hWnd, row.left + 99, row.bottom + 5), COLORREF(0xD0D0D0));
}

TEST_F(TreeListWindow, FrameWithoutClientEdge)
{
    Scene plain(0);
    auto image = Picture(plain.Owner());
    EXPECT_EQ(PixelAt(image, plain.Owner(), plain.List().m_hWnd, 0, 5), COLORREF(::GetSysColor(COLOR_3DDKSHADOW)));
    EXPECT_EQ(PixelAt(image, plain.Owner(), plain.List().m_hWnd, 299, 5),
              COLORREF(::GetSysColor(COLOR_BTNHIGHLIGHT)));
    EXPECT_EQ(plain.List().CWnd::GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    Scene edged(0, 300, 200, false, WS_CHILD | WS_VISIBLE | WS_BORDER);
    EXPECT_NE(edged.List().CWnd::GetExStyle() & WS_EX_CLIENTEDGE, 0u);
    EXPECT_EQ(edged.List().CWnd::GetStyle() & WS_BORDER, 0u);
}

TEST_F(TreeListWindow, AWindowFromADialogTemplateIsSubclassed)
{
    Scene scene(0);
    CTreeListCtrl subclassed;  // registers the class
    HWND made = ::CreateWindowExW(0, u"Velkaris.TreeListCtrl", u"", WS_CHILD | WS_VISIBLE, 5, 5, 120, 80, scene.Owner(),
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(made, nullptr);
    ASSERT_TRUE(subclassed.SubclassWindow(made));
    EXPECT_FALSE(subclassed.GetState(TLS_CREATED));
    ASSERT_NE(subclassed.GetHeaderCtrl(), nullptr);
    EXPECT_TRUE(::IsWindow(subclassed.GetHeaderCtrl()->m_hWnd));
    EXPECT_EQ(subclassed.GetItemHeight(), 18);
    subclassed.InsertColumn(u"A");
    EXPECT_NE(subclassed.InsertItem(u"row"), nullptr);
    subclassed.DestroyWindow();
}

TEST_F(TreeListWindow, Pictures)
{
    {
        Scene scene(TLC_TREE | TLC_LINES | TLC_LINES_AT_ROOT | TLC_BUTTONS | TLC_CHECKBOXES | TLC_LOCKBOXES |
                    TLC_IMAGES | TLC_HEADER, 300, 160);
        CTreeListCtrl& list = scene.List();
        scene.AddColumns(list);
        Tree tree(list);
        for (CTreeListItem* item : {tree.a, tree.b, tree.c, tree.d, tree.e})
            list.SetItemState(item, TLIS_SHOW_IMAGE, 0);
        list.SetCheck(tree.b, TRUE);
        list.SetLock(tree.d, TRUE);
        tls::Pump();
        ExpectTreeListPicture("tree", scene.Owner());
    }
    struct Grid {
        const char* name;
        DWORD style;
    };
    for (const Grid& g : {Grid{"grid-h", TLC_GRID_H}, Grid{"grid-v", TLC_GRID_V},
                          Grid{"grid-empty", TLC_GRID_H | TLC_GRID_V | TLC_GRID_H_EMPTY | TLC_GRID_V_EMPTY},
                          Grid{"grid-h-full", TLC_GRID_H | TLC_GRID_H_FULL | TLC_GRID_H_EMPTY}}) {
        Scene scene(TLC_ALT_ROWS | TLC_HEADER | g.style, 300, 120);
        CTreeListCtrl& list = scene.List();
        scene.AddColumns(list);
        Tree tree(list);
        tls::Pump();
        ExpectTreeListPicture(g.name, scene.Owner());
    }
    {
        Scene scene(TLC_TREE | TLC_BUTTONS | TLC_MULTI_SELECT | TLC_SEL_ALWAYS | TLC_SEL_FULL_ROW | TLC_HEADER, 300,
                    120);
        CTreeListCtrl& list = scene.List();
        scene.AddColumns(list);
        Tree tree(list);
        list.SelectItem(tree.b, 0, TRUE);
        list.SelectItem(tree.e, 1, FALSE);
        tls::Pump();
        ExpectTreeListPicture("selection-unfocused", scene.Owner());
        list.SetFocus();
        tls::Pump();
        ExpectTreeListPicture("selection-focused", scene.Owner());
        list.EnableWindow(FALSE);
        tls::Pump();
        ExpectTreeListPicture("disabled", scene.Owner());
    }
}

}  // namespace TreeListCtrlTest
