// The form view and the property page on the anchors: a form view keeps
// its template's layout while it is smaller (it scrolls) and follows above
// it; a page runs its Init once on its first activation in a sheet, with
// its template's size as the first size whatever the sheet made it, and a
// derived page may replace Init (a hand-made wizard's page base does).
#include "ResizeHarness.h"

#include "lumuikit/resize/CXTPPropertyPage.h"
#include "lumuikit/resize/CXTPResizeFormView.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

using namespace resizeharness;

namespace ResizeViewsAndPagesTest {

constexpr UINT kFormId = 29201;
constexpr UINT kPageId = 29202;
constexpr int kStretch = 2101;
constexpr int kCorner = 2102;

CRect Shifted(const CRect& r, int dl, int dt, int dr, int db)
{
    return CRect(r.left + dl, r.top + dt, r.right + dr, r.bottom + db);
}

void RegisterTables()
{
    DialogTemplate form = PixelDialog(89, 40, WS_CHILD);
    form.items = {PixelStatic(kStretch, 9, 10, 54, 20), PixelStatic(kCorner, 153, 70, 36, 20)};
    lummfc::RegisterDialogTemplate(nullptr, kFormId, form);
    DialogTemplate page = PixelDialog(89, 40, WS_CHILD);
    page.items = form.items;
    lummfc::RegisterDialogTemplate(nullptr, kPageId, page);
}

void Anchor(CXTPResize& resize)
{
    resize.SetResize(kStretch, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    resize.SetResize(kCorner, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
}

class AnchoredView : public CXTPResizeFormView {
public:
    AnchoredView() : CXTPResizeFormView(kFormId) {}
    int initDialogs = 0;

protected:
    BOOL OnInitDialog() override
    {
        CXTPResizeFormView::OnInitDialog();
        ++initDialogs;
        Anchor(*this);
        return TRUE;
    }
};

class AnchoredPage : public CXTPPropertyPage {
public:
    AnchoredPage() : CXTPPropertyPage(kPageId) {}
    int inits = 0;
    CSize firstSize;  // the page's size when its window was made
    CRect tableRect;  // the stretching control there, before any layout
    BOOL OnInitDialog() override
    {
        CRect client;
        GetClientRect(&client);
        firstSize = client.Size();
        tableRect = ChildRect(m_hWnd, kStretch);
        return CXTPPropertyPage::OnInitDialog();
    }
    void Init() override
    {
        ++inits;
        Anchor(*this);
        CXTPPropertyPage::Init();
    }
};

// A page base whose own one-time set-up replaces the kit's.
class OwnInitPage : public CXTPPropertyPage {
public:
    OwnInitPage() : CXTPPropertyPage(kPageId) {}
    int inits = 0;
    void Init() override { ++inits; }
};

class ResizeViewsAndPages : public ResizeTest {
protected:
    void SetUp() override
    {
        ResizeTest::SetUp();
        RegisterTables();
        m_parent.CreateEx(0, nullptr, u"Parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0);
    }
    CWnd m_parent;
};

TEST_F(ResizeViewsAndPages, AFormViewScrollsBelowItsTemplateAndFollowsAbove)
{
    AnchoredView* view = new AnchoredView;  // a view deletes itself with its window
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 150, 80), &m_parent, 1));
    const HWND hwnd = view->GetSafeHwnd();
    const CRect stretch = ChildRect(hwnd, kStretch);
    const CRect corner = ChildRect(hwnd, kCorner);
    view->OnInitialUpdate();
    view->OnInitialUpdate();
    EXPECT_EQ(view->initDialogs, 1);
    // Smaller than the 200 x 100 template: the table's layout.
    EXPECT_EQ(ChildRect(hwnd, kStretch), stretch);
    EXPECT_EQ(ChildRect(hwnd, kCorner), corner);

    view->MoveWindow(0, 0, 300, 140);
    EXPECT_EQ(ChildRect(hwnd, kStretch), Shifted(stretch, 0, 0, 100, 40));
    EXPECT_EQ(ChildRect(hwnd, kCorner), Shifted(corner, 100, 40, 100, 40));
    // Wider only: the height stays the template's.
    view->MoveWindow(0, 0, 260, 60);
    EXPECT_EQ(ChildRect(hwnd, kCorner), Shifted(corner, 60, 0, 60, 0));
    view->DestroyWindow();
}

TEST_F(ResizeViewsAndPages, APageInitialisesOnceOnItsFirstActivation)
{
    AnchoredPage page;
    CPropertySheet sheet(u"Sheet", &m_parent);
    sheet.AddPage(&page);
    int initsWhileShown = -1;
    CSize placedSize;
    CRect stretchPlaced, stretchAtFirst, stretchGrown;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND hwnd = page.GetSafeHwnd();
        initsWhileShown = page.inits;
        CRect client;
        page.GetClientRect(&client);
        placedSize = client.Size();
        stretchPlaced = ChildRect(hwnd, kStretch);
        sheet.SetActivePage(0);
        page.MoveWindow(0, 0, page.firstSize.cx, page.firstSize.cy);
        stretchAtFirst = ChildRect(hwnd, kStretch);
        page.MoveWindow(0, 0, page.firstSize.cx + 30, page.firstSize.cy + 10);
        stretchGrown = ChildRect(hwnd, kStretch);
        sheet.PostMessage(WM_COMMAND, IDCANCEL, 0);
    });
    sheet.DoModal();
    EXPECT_EQ(initsWhileShown, 1);
    EXPECT_EQ(page.inits, 1);
    // The sheet's page area laid the page out from its first size (a
    // control shrunk past nothing keeps an empty rectangle) ...
    const CSize growth = placedSize - page.firstSize;
    const CRect& t = page.tableRect;
    EXPECT_EQ(stretchPlaced,
              CRect(t.left, t.top, std::max(t.left, t.right + growth.cx), std::max(t.top, t.bottom + growth.cy)));
    // ... and at that size every control is where the table put it.
    EXPECT_EQ(stretchAtFirst, page.tableRect);
    EXPECT_EQ(stretchGrown, Shifted(page.tableRect, 0, 0, 30, 10));
}

TEST_F(ResizeViewsAndPages, AHostRunsAReplacedInitOnAPageOutsideASheet)
{
    OwnInitPage page;
    ASSERT_TRUE(page.Create(kPageId, &m_parent));
    EXPECT_EQ(page.inits, 0);  // creating the window runs no Init
    page.Init();
    EXPECT_EQ(page.inits, 1);
    // The kit's set-up never ran: nothing follows the page's size.
    const CRect stretch = ChildRect(page.GetSafeHwnd(), kStretch);
    page.MoveWindow(0, 0, 300, 140);
    EXPECT_EQ(ChildRect(page.GetSafeHwnd(), kStretch), stretch);
}

}  // namespace ResizeViewsAndPagesTest
