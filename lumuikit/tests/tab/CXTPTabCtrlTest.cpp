// The kit tab control: a click on a tab calls OnSelChange (and the parent
// still hears the change), the view list shows the selected tab's window,
// steps and deletes views; the minimum tab width reaches the layout; the
// colours of themes 13 and 14 and of the hot tab show in pixel probes.
#include "lumuikit/tab/CXTPTabCtrl.h"

#include "tests/controls/ListsTestSupport.h"

#include "lummfc/window/CPaintDC.h"

namespace tab_ctrl_test {

using lists_test_support::ClickAt;
using lists_test_support::ListsTest;
using lists_test_support::NotifyParent;
using lists_test_support::PixelAt;

// A tab control that counts its selection changes, as the IDE's tab
// windows override OnSelChange to report them.
class CountingTabs : public CXTPTabCtrl {
public:
    int changes = 0;
    int seenSelection = -1;
    void OnSelChange() override
    {
        ++changes;
        seenSelection = GetCurSel();
        CXTPTabCtrl::OnSelChange();
    }
};

class KitTabs : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        parent = std::make_unique<NotifyParent>();
        ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 360, 200), parent.get(), 2046));
        for (CWnd* page : {&design, &source, &script})
            ASSERT_TRUE(page->CreateEx(0, nullptr, u"page", WS_CHILD, 0, 0, 10, 10, tabs.GetSafeHwnd(), nullptr));
        EXPECT_EQ(tabs.AddControl(u"Script", &script, 0), 0);
        EXPECT_EQ(tabs.AddControl(u"Source", &source, 0), 0);
        EXPECT_EQ(tabs.AddControl(u"Design", &design, 0), 0);
        tabs.SetActiveView(0);
        tabs.changes = 0;
    }
    void TearDown() override
    {
        tabs.DestroyWindow();
        parent.reset();
        ListsTest::TearDown();
    }
    CRect TabRect(int index)
    {
        CRect rect;
        tabs.GetItemRect(index, &rect);
        return rect;
    }

    std::unique_ptr<NotifyParent> parent;
    CountingTabs tabs;
    CWnd design, source, script;
};

TEST_F(KitTabs, AClickCallsOnSelChangeAndShowsThatTabsWindow)
{
    EXPECT_EQ(tabs.GetViewCaption(1), CString(u"Source"));
    EXPECT_TRUE(design.IsWindowVisible());
    EXPECT_FALSE(source.IsWindowVisible());
    const CRect second = TabRect(1);
    ClickAt(tabs.GetSafeHwnd(), second.CenterPoint().x, second.CenterPoint().y);
    EXPECT_EQ(tabs.changes, 1);
    EXPECT_EQ(tabs.seenSelection, 1);
    EXPECT_EQ(tabs.GetActiveView(), &source);
    EXPECT_TRUE(source.IsWindowVisible());
    EXPECT_FALSE(design.IsWindowVisible());
    EXPECT_NE(std::find(parent->codes.begin(), parent->codes.end(), UINT(TCN_SELCHANGE)), parent->codes.end());
    // The window covers the display area.
    CRect area;
    tabs.GetClientRect(&area);
    tabs.AdjustRect(FALSE, &area);
    CRect placed;
    source.GetWindowRect(&placed);
    tabs.ScreenToClient(&placed);
    EXPECT_EQ(placed, area);
    // A click on the selected tab changes nothing.
    ClickAt(tabs.GetSafeHwnd(), second.CenterPoint().x, second.CenterPoint().y);
    EXPECT_EQ(tabs.changes, 1);
}

TEST_F(KitTabs, ViewsStepWrapAndDelete)
{
    tabs.PrevView();
    EXPECT_EQ(tabs.GetCurSel(), 2);
    EXPECT_EQ(tabs.GetActiveView(), &script);
    tabs.NextView();
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(tabs.changes, 2);
    EXPECT_TRUE(tabs.SetActiveView(&source));
    EXPECT_FALSE(tabs.SetActiveView(7));
    tabs.UpdateToolTip(1, u"The XML text");
    EXPECT_EQ(tabs.GetViewTip(1), CString(u"The XML text"));
    // Deleting the selected tab selects the one that took its place and
    // keeps the window when asked to.
    EXPECT_TRUE(tabs.DeleteView(1, FALSE));
    EXPECT_TRUE(::IsWindow(source.GetSafeHwnd()));
    EXPECT_FALSE(source.IsWindowVisible());
    EXPECT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.GetActiveView(), &script);
    EXPECT_TRUE(script.IsWindowVisible());
    EXPECT_FALSE(tabs.DeleteView(5));
    EXPECT_EQ(tabs.GetView(5), nullptr);
    EXPECT_TRUE(tabs.GetViewCaption(-1).IsEmpty());
}

TEST_F(KitTabs, TabsChangedByMessageKeepTheViewListInStep)
{
    // A text-only tab in front: the windows keep their tabs.
    EXPECT_EQ(tabs.InsertItem(0, u"Default"), 0);
    EXPECT_EQ(tabs.GetViewCount(), 4);
    EXPECT_EQ(tabs.GetView(0), nullptr);
    EXPECT_EQ(tabs.GetView(1), &design);
    EXPECT_TRUE(tabs.DeleteItem(2));
    EXPECT_EQ(tabs.GetView(2), &script);
    EXPECT_EQ(tabs.GetViewIndex(&source), -1);
    EXPECT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetViewCount(), 0);
    EXPECT_EQ(tabs.GetActiveView(), nullptr);
    EXPECT_EQ(tabs.AddControl(u"Design", &design, 5), 0);
    EXPECT_EQ(tabs.GetViewCount(), 1);
    EXPECT_EQ(tabs.GetActiveView(), &design);
}

TEST_F(KitTabs, MinimumTabWidthReachesTheLayout)
{
    EXPECT_EQ(tabs.AddControl(u"+", &script), 3);
    EXPECT_EQ(TabRect(3).Width(), 40);
    EXPECT_EQ(tabs.SetMinTabWidth(1), 40);
    CClientDC dc(&tabs);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    EXPECT_EQ(TabRect(3).Width(), dc.GetTextExtent(CString(u"+")).cx + 12);
    EXPECT_EQ(tabs.GetMinTabWidth(), 1);
}

TEST_F(KitTabs, ThemeAndHotColoursShow)
{
    struct Row {
        int theme;
        COLORREF ground, selected, client;
    } rows[] = {
        {13, RGB(88, 88, 91), RGB(113, 113, 115), RGB(113, 113, 115)},
        {14, RGB(206, 206, 206), RGB(231, 231, 231), RGB(231, 231, 231)},
    };
    // The pages are hidden so that the tab control's own face shows.
    for (CWnd* page : {&design, &source, &script})
        page->ShowWindow(SW_HIDE);
    const HWND hwnd = tabs.GetSafeHwnd();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.theme);
        tabs.SetTheme(row.theme);
        lists_test_support::Paint(parent->GetSafeHwnd());
        const CRect selected = TabRect(0), other = TabRect(1), last = TabRect(2);
        EXPECT_EQ(PixelAt(hwnd, last.right + 10, last.CenterPoint().y), row.ground);
        EXPECT_EQ(PixelAt(hwnd, selected.left + 2, selected.top + 2), row.selected);
        EXPECT_EQ(PixelAt(hwnd, other.left + 2, other.top + 2), row.ground);
        EXPECT_EQ(PixelAt(hwnd, 100, 150), row.client);
        if (row.theme == 13)
            lists_test_support::WritePicture(parent->GetSafeHwnd(), "tabs-theme13");
    }
    // The mouse over the second tab makes it hot; leaving ends it.
    const CRect other = TabRect(1);
    POINT screen = other.CenterPoint();
    ::ClientToScreen(hwnd, &screen);
    plat::headless::MouseMove(screen.x, screen.y);
    lists_test_support::Paint(parent->GetSafeHwnd());
    EXPECT_EQ(tabs.GetHotItem(), 1);
    EXPECT_EQ(PixelAt(hwnd, other.left + 2, other.top + 2), RGB(35, 31, 32));
    EXPECT_EQ(PixelAt(hwnd, other.left, other.top + 2), RGB(255, 126, 0));
    lists_test_support::WritePicture(parent->GetSafeHwnd(), "tabs-hot");
    plat::headless::MouseMove(5, 290);
    lists_test_support::Paint(parent->GetSafeHwnd());
    EXPECT_EQ(tabs.GetHotItem(), -1);
}

}  // namespace tab_ctrl_test
