// The MDI document tabs on a framework MDI frame: one tab per document in
// the order made, the active one selected; the client gives the strip its
// room and takes it back on detach; a click on a tab activates its
// document; the frame is asked first about the strip's mouse messages and
// may take them; a frame destroyed while attached leaves the tabs inert.
#include "lumuikit/commandbars/CXTPTabClientWnd.h"

#include "lumuikit/KitMessages.h"
#include "lummfc/frame/FrameIds.h"
#include "tests/controls/ListsTestSupport.h"

namespace tab_client_wnd_test {

using lists_test_support::ClickAt;
using lists_test_support::ListsTest;
using lists_test_support::PixelAt;

// A main frame that logs what the document tabs ask and answers right
// clicks as handled.
class AskedFrame : public CMDIFrameWnd {
public:
    std::vector<std::pair<UINT, CPoint>> asked;
    CXTPTabClientWnd* tabs = nullptr;
    int tabUnderRightClick = -2;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == XTPWM_TABCLIENT_MOUSEMSG) {
            const CPoint point(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)));
            asked.emplace_back(static_cast<UINT>(wParam), point);
            if (wParam == WM_RBUTTONDOWN) {
                tabUnderRightClick = tabs ? tabs->HitTest(point) : -2;
                return 1;
            }
            return 0;
        }
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class DocumentTabs : public ListsTest {
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        frame = new AskedFrame;
        ASSERT_TRUE(frame->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480)));
        ASSERT_TRUE(::IsWindow(frame->m_hWndMDIClient));
        for (const char16_t* title : {u"Form1.jfdl", u"Script.js", u"Style.css"}) {
            auto* child = new CMDIChildWnd;
            ASSERT_TRUE(child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                      CFrameWnd::rectDefault, frame));
            children.push_back(child);
        }
        frame->tabs = &tabs;
        lists_test_support::Pump();
    }
    void TearDown() override
    {
        if (frame && ::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        tabs.Detach();
        ListsTest::TearDown();
    }
    CRect ClientInFrame() const
    {
        CRect rect;
        ::GetWindowRect(frame->m_hWndMDIClient, &rect);
        ::MapWindowPoints(nullptr, frame->GetSafeHwnd(), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    CPoint TabCentre(int index)
    {
        CRect strip;
        tabs.GetStripWnd()->GetClientRect(&strip);
        // The tabs run left to right from the strip's start: probe by hit test.
        for (int x = 0; x < strip.right; ++x) {
            CPoint screen(x, strip.Height() / 2);
            tabs.GetStripWnd()->ClientToScreen(&screen);
            if (tabs.HitTest(screen) == index) {
                int right = x;
                for (;; ++right) {
                    CPoint probe(right, strip.Height() / 2);
                    tabs.GetStripWnd()->ClientToScreen(&probe);
                    if (tabs.HitTest(probe) != index)
                        break;
                }
                return CPoint((x + right) / 2, strip.Height() / 2);
            }
        }
        return CPoint(-1, -1);
    }

    AskedFrame* frame = nullptr;
    std::vector<CMDIChildWnd*> children;
    CXTPTabClientWnd tabs;
};

TEST_F(DocumentTabs, OneTabPerDocumentAboveTheClient)
{
    const CRect before = ClientInFrame();
    ASSERT_TRUE(tabs.Attach(frame));
    EXPECT_FALSE(tabs.Attach(frame));
    ASSERT_EQ(tabs.GetItemCount(), 3);
    EXPECT_EQ(tabs.GetItemCaption(0), CString(u"Form1.jfdl"));
    EXPECT_EQ(tabs.GetItemCaption(2), CString(u"Style.css"));
    EXPECT_EQ(tabs.GetItemFrame(1), children[1]);
    EXPECT_EQ(tabs.GetItemFrame(3), nullptr);
    EXPECT_EQ(tabs.GetCurSel(), 2);
    // The strip sits where the client's top was; the client lost its height.
    CRect strip;
    tabs.GetStripWnd()->GetWindowRect(&strip);
    frame->ScreenToClient(&strip);
    const CRect after = ClientInFrame();
    EXPECT_EQ(strip.top, before.top);
    EXPECT_EQ(strip.bottom, after.top);
    EXPECT_GT(strip.Height(), 10);
    EXPECT_EQ(after.bottom, before.bottom);
    // The frame's own layout keeps the strip's room.
    frame->RecalcLayout();
    EXPECT_EQ(ClientInFrame(), after);
    // A new document gets a tab at the end on the frame's next idle update.
    auto* fourth = new CMDIChildWnd;
    ASSERT_TRUE(fourth->Create(nullptr, u"Data.xml", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                               CFrameWnd::rectDefault, frame));
    frame->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
    ASSERT_EQ(tabs.GetItemCount(), 4);
    EXPECT_EQ(tabs.GetItemCaption(3), CString(u"Data.xml"));
    EXPECT_EQ(tabs.GetCurSel(), 3);
    fourth->DestroyWindow();
    tabs.Refresh();
    EXPECT_EQ(tabs.GetItemCount(), 3);

    lists_test_support::Paint(frame->GetSafeHwnd());
    const HWND stripWnd = tabs.GetStripWnd()->GetSafeHwnd();
    const CPoint active = TabCentre(2);
    EXPECT_EQ(PixelAt(stripWnd, active.x, 2), RGB(113, 113, 115));
    EXPECT_EQ(PixelAt(stripWnd, TabCentre(0).x, 2), RGB(88, 88, 91));
    lists_test_support::WritePicture(frame->GetSafeHwnd(), "document-tabs");

    tabs.Detach();
    EXPECT_FALSE(tabs.IsAttached());
    EXPECT_EQ(ClientInFrame(), before);
    EXPECT_EQ(tabs.GetStripWnd(), nullptr);
}

TEST_F(DocumentTabs, ClicksActivateAndTheFrameIsAskedFirst)
{
    ASSERT_TRUE(tabs.Attach(frame));
    lists_test_support::Paint(frame->GetSafeHwnd());
    const HWND stripWnd = tabs.GetStripWnd()->GetSafeHwnd();
    const CPoint first = TabCentre(0);
    ClickAt(stripWnd, first.x, first.y);
    EXPECT_EQ(frame->MDIGetActive(), children[0]);
    EXPECT_EQ(tabs.GetCurSel(), 0);
    ASSERT_FALSE(frame->asked.empty());
    EXPECT_EQ(frame->asked.front().first, UINT(WM_LBUTTONDOWN));
    CPoint screen = first;
    ::ClientToScreen(stripWnd, &screen);
    EXPECT_EQ(frame->asked.front().second, screen);

    // The frame takes the right button: it finds the tab, nothing else runs.
    const CPoint second = TabCentre(1);
    POINT at{second.x, second.y};
    ::ClientToScreen(stripWnd, &at);
    plat::headless::Click(at.x, at.y, VK_RBUTTON);
    lists_test_support::Pump();
    EXPECT_EQ(frame->tabUnderRightClick, 1);
    EXPECT_EQ(frame->MDIGetActive(), children[0]);

    // Activation from elsewhere moves the selected tab.
    frame->MDIActivate(children[2]);
    EXPECT_EQ(tabs.GetCurSel(), 2);

    // Without tabs the client has all its room and the strip hides.
    const CRect withStrip = ClientInFrame();
    tabs.EnableTabs(FALSE);
    EXPECT_LT(ClientInFrame().top, withStrip.top);
    EXPECT_EQ(tabs.HitTest(CPoint(at.x, at.y)), -1);
    tabs.EnableTabs(TRUE);
    EXPECT_EQ(ClientInFrame(), withStrip);
}

TEST_F(DocumentTabs, AFrameDestroyedWhileAttachedLeavesTheTabsInert)
{
    ASSERT_TRUE(tabs.Attach(frame));
    frame->DestroyWindow();
    frame = nullptr;
    EXPECT_FALSE(tabs.IsAttached());
    EXPECT_EQ(tabs.GetItemCount(), 0);
    tabs.Refresh();
    tabs.Detach();
    EXPECT_EQ(tabs.HitTest(CPoint(10, 10)), -1);
}

}  // namespace tab_client_wnd_test
