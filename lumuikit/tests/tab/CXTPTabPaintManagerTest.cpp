// The tab paint manager: its layout rule (extent, minimum width,
// condensing, vertical strips, hit testing) and the colours of themes 13
// and 14 and of a replaced colour set, probed on a window that draws a
// strip with it.
#include "lumuikit/tab/CXTPTabPaintManager.h"

#include "tests/controls/ListsTestSupport.h"

#include "lummfc/window/CPaintDC.h"

namespace tab_paint_manager_test {

using lists_test_support::ListsTest;
using lists_test_support::PixelAt;

// Fills in the caption and nothing else. RepositionTabs writes the rects later, so a test must lay
// the items out before it reads or hit-tests them.
std::vector<CXTPTabLayoutItem> Items(std::initializer_list<const char16_t*> captions)
{
    std::vector<CXTPTabLayoutItem> items;
    for (const char16_t* caption : captions) {
        CXTPTabLayoutItem item;
        item.caption = caption;
        items.push_back(item);
    }
    return items;
}

// A window that draws one strip across its top with a paint manager.
class StripWindow : public CWnd {
public:
    CXTPTabPaintManager manager;
    // With the defaults below, index 1 is selected, 2 is hot and 3 stays ordinary, so one painting
    // shows the three states side by side.
    std::vector<CXTPTabLayoutItem> items = Items({u"Design", u"Source", u"Script", u"+"});
    int selected = 1;
    int hot = 2;
    // -1 means that no tab is pressed.
    int pressed = -1;

    StripWindow()
    {
        CreateEx(0, nullptr, u"strip", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400, 100, nullptr, nullptr);
    }
    void Show()
    {
        // RDW_UPDATENOW paints before the call returns, and painting is what lays out the items,
        // so their rects can be read once Show is done.
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        lists_test_support::Pump();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_PAINT)
            return CWnd::WindowProc(message, wParam, lParam);
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        // None of the probes expects white, so a strip left unpainted would fail them.
        dc.FillSolidRect(&client, RGB(255, 255, 255));
        // The font goes in before SplitStrip and RepositionTabs, which size the tabs from the
        // captions as this DC measures them.
        dc.SelectStockObject(DEFAULT_GUI_FONT);
        CRect rest;
        const CRect strip = manager.SplitStrip(&dc, client, items, &rest);
        // Layout must come before drawing. It writes into the member items, where the tests later
        // find the rects to probe.
        manager.RepositionTabs(&dc, strip, items);
        manager.DrawTabStrip(&dc, strip, items, selected, hot, pressed);
        return 0;
    }
};

class TabPaintManager : public ListsTest {};

TEST_F(TabPaintManager, TabsAreTextPlusPaddingAtLeastTheMinimumWidth)
{
    StripWindow window;
    CClientDC dc(&window);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    // The expected widths come from the same DC and font as the layout, so they follow whatever
    // font the platform supplies. The row for 40 also needs a "+" at most 28 wide.
    const int plusText = dc.GetTextExtent(CString(u"+")).cx;
    const int designText = dc.GetTextExtent(CString(u"Design")).cx;
    struct Row {
        int minimum;
        int plusWidth;
    } rows[] = {{1, plusText + 12}, {40, 40}, {0, plusText + 12}, {-5, plusText + 12}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.minimum);
        CXTPTabPaintManager manager;
        manager.SetMinTabWidth(row.minimum);
        auto items = Items({u"Design", u"+"});
        manager.RepositionTabs(&dc, CRect(10, 0, 300, 22), items);
        // If "Design" were 36 wide, a minimum of 40 would give max(36 + 12, 40) = 48, so the tab
        // would run from 10 to 58. A minimum of 0 or -5 has no effect.
        EXPECT_EQ(items[0].rect, CRect(10, 0, 10 + std::max(designText + 12, row.minimum), 22));
        EXPECT_EQ(items[1].rect.left, items[0].rect.right);
        EXPECT_EQ(items[1].rect.Width(), row.plusWidth);
    }
}

TEST_F(TabPaintManager, CondensingShrinksToTheStripButNotBelowTheMinimum)
{
    StripWindow window;
    CClientDC dc(&window);
    CXTPTabPaintManager manager;
    manager.SetMinTabWidth(30);
    manager.SetAutoCondense(TRUE);
    auto items = Items({u"A rather long caption", u"Another long caption", u"x"});
    // The three minima need 90 of the 150, so the tabs can shrink until the last one ends exactly
    // on the strip's edge, with no rounding gap.
    manager.RepositionTabs(&dc, CRect(0, 0, 150, 22), items);
    EXPECT_EQ(items.back().rect.right, 150);
    for (const auto& item : items)
        EXPECT_GE(item.rect.Width(), 30);
    // A strip too short even for the minima stops at them.
    manager.RepositionTabs(&dc, CRect(0, 0, 50, 22), items);
    // Three tabs of 30 make 90, so the last one ends 40 past the strip's edge at 50.
    EXPECT_EQ(items.back().rect.right, 90);
    manager.SetAutoCondense(FALSE);
    manager.RepositionTabs(&dc, CRect(0, 0, 150, 22), items);
    // The same captions and strip overflow without condensing, which shows that the fit at 150
    // came from shrinking.
    EXPECT_GT(items.back().rect.right, 150);
}

TEST_F(TabPaintManager, SideStripsStackTabsAndHitTestFindsThem)
{
    StripWindow window;
    CClientDC dc(&window);
    CXTPTabPaintManager manager;
    manager.SetPosition(xtpTabPositionLeft);
    auto items = Items({u"Project", u"Properties"});
    CRect client;
    const CRect strip = manager.SplitStrip(&dc, CRect(0, 0, 300, 200), items, &client);
    EXPECT_EQ(strip.Width(), manager.GetTabExtent(&dc, items[1]));
    EXPECT_EQ(client, CRect(strip.right, 0, 300, 200));
    manager.RepositionTabs(&dc, strip, items);
    EXPECT_EQ(items[0].rect.left, 0);
    EXPECT_EQ(items[1].rect.top, items[0].rect.bottom);
    EXPECT_EQ(items[1].rect.Width(), strip.Width());
    // HitTest is static and works on the rects alone, so it needs the layout above. A point just
    // under the second tab's top gives 1, and one past its bottom gives -1.
    EXPECT_EQ(CXTPTabPaintManager::HitTest(items, CPoint(2, items[1].rect.top + 1)), 1);
    EXPECT_EQ(CXTPTabPaintManager::HitTest(items, CPoint(2, items[1].rect.bottom + 1)), -1);

    manager.SetPosition(xtpTabPositionBottom);
    // SplitStrip overwrites the client rect left from the side strip.
    const CRect bottom = manager.SplitStrip(&dc, CRect(0, 0, 300, 200), items, &client);
    EXPECT_EQ(bottom.bottom, 200);
    EXPECT_EQ(client.bottom, bottom.top);
}

TEST_F(TabPaintManager, ThemeColoursShowInTheStrip)
{
    struct Row {
        int theme;
        COLORREF ground, selected, selectedText;
    } rows[] = {
        {13, RGB(88, 88, 91), RGB(113, 113, 115), RGB(252, 176, 64)},
        {14, RGB(206, 206, 206), RGB(231, 231, 231), RGB(0, 0, 0)},
        {0, RGB(206, 206, 206), RGB(231, 231, 231), RGB(0, 0, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.theme);
        StripWindow window;
        // The theme is set before Show so that the painting being probed uses it.
        window.manager.SetTheme(row.theme);
        EXPECT_EQ(window.manager.GetColorSet()->m_clrSelectedText, row.selectedText);
        window.Show();
        const HWND hwnd = window.GetSafeHwnd();
        const CRect& selected = window.items[1].rect;
        const CRect& hot = window.items[2].rect;
        const CRect& last = window.items[3].rect;
        EXPECT_EQ(PixelAt(hwnd, last.right + 20, 5), row.ground);
        EXPECT_EQ(PixelAt(hwnd, selected.left + 2, selected.top + 2), row.selected);
        // The selected tab is open toward the client; its neighbour is not.
        EXPECT_EQ(PixelAt(hwnd, selected.left + 2, selected.bottom - 1), row.selected);
        // This is the line that closes an ordinary tab toward the client. In theme 13 it has the
        // same colour as the selected tab's fill.
        EXPECT_EQ(PixelAt(hwnd, last.left + 2, last.bottom - 1), RGB(113, 113, 115));
        EXPECT_EQ(PixelAt(hwnd, hot.left + 2, hot.top + 2), RGB(35, 31, 32));
        EXPECT_EQ(PixelAt(hwnd, hot.left, hot.top + 2), RGB(255, 126, 0));
        if (row.theme == 13)
            lists_test_support::WritePicture(hwnd, "tab-strip-theme13");
    }
}

// A set that changes one colour after its base, as a caller's own set does.
class RedGroundSet : public CXTPTabColorSetOffice2013 {
public:
    void RefreshMetrics() override
    {
        // The base runs first because it sets the whole set of colours; called last, it would put
        // its own ground back over the red.
        CXTPTabColorSetOffice2013::RefreshMetrics();
        m_clrGround = RGB(200, 0, 0);
    }
};

TEST_F(TabPaintManager, AReplacedColourSetIsRefreshedAndUsed)
{
    StripWindow window;
    window.pressed = 0;
    // The set is already refreshed when SetColorSet returns, before anything is painted. The test
    // keeps no pointer to it and leaves it to the manager.
    EXPECT_NE(window.manager.SetColorSet(new RedGroundSet)->m_clrGround, RGB(206, 206, 206));
    window.Show();
    const HWND hwnd = window.GetSafeHwnd();
    EXPECT_EQ(PixelAt(hwnd, window.items[3].rect.right + 20, 5), RGB(200, 0, 0));
    EXPECT_EQ(PixelAt(hwnd, window.items[0].rect.left + 2, 5), RGB(60, 70, 72));
    EXPECT_EQ(PixelAt(hwnd, window.items[0].rect.left, 5), RGB(251, 176, 63));
    // Back to the theme's own set.
    window.manager.SetColorSet(nullptr);
    EXPECT_EQ(window.manager.GetColorSet()->m_clrGround, RGB(206, 206, 206));
}

}  // namespace tab_paint_manager_test
