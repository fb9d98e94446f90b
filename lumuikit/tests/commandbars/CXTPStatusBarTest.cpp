// The status bar as the IDE's main frame builds it: eight indicators, a
// progress pane inserted at index 1 (150 pixels, no borders, a progress
// control inside, hidden until a progress runs), the message line, panes
// updated on idle through the frame's routing, disabled panes without
// text, and a double click told to the owner.
#include "lumuikit/commandbars/CXTPStatusBar.h"

#include "lummfc/controls/CProgressCtrl.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/frame/CFrameWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

namespace CXTPStatusBarTest {

// Not in kIndicators because the pane is added afterwards. The same number is also the control id
// of the progress control.
constexpr UINT kProgressPane = 59143;
// Order is position. Inserting the progress pane at index 1 later moves everything after
// ID_SEPARATOR up by one, so 1167 goes from index 2 to index 3.
constexpr UINT kIndicators[] = {ID_SEPARATOR, 59141, 1167, 1168, 1169, ID_INDICATOR_OVR, ID_INDICATOR_CAPS,
                                ID_INDICATOR_NUM};
// InkIn compares exactly against this, so it must equal the colour the bar paints behind its
// panes; one shade off and an empty pane counts as inked.
constexpr COLORREF kGround = RGB(231, 231, 231);

class StatusFrame : public CFrameWnd {
public:
    bool lockReadOnly = false;
    std::vector<NMXTPSTATUSBARCLICK> clicks;

protected:
    void OnUpdateReadOnly(CCmdUI* pCmdUI)
    {
        // While lockReadOnly is false the pane is disabled but still receives its text, so a test
        // can tell stored text from drawn text.
        pCmdUI->Enable(lockReadOnly);
        pCmdUI->SetText(u"Read only");
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
        if (hdr->idFrom == AFX_IDW_STATUS_BAR && hdr->code == static_cast<UINT>(NM_DBLCLK)) {
            // Copied by value, because the pointer in lParam is only good while the notification
            // is being sent. The wider cast is made only after id and code have matched.
            clicks.push_back(*reinterpret_cast<const NMXTPSTATUSBARCLICK*>(lParam));
            return TRUE;
        }
        return CFrameWnd::OnNotify(wParam, lParam, pResult);
    }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(StatusFrame, CFrameWnd)
    LUM_ON_UPDATE_COMMAND_UI(1169, OnUpdateReadOnly)
LUM_END_MESSAGE_MAP()

CRect RectIn(HWND parent, HWND child)
{
    RECT r{};
    ::GetWindowRect(child, &r);
    // ScreenToClient converts one point at a time, so the rectangle travels as its two corners.
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ::ScreenToClient(parent, &corners[0]);
    ::ScreenToClient(parent, &corners[1]);
    return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

// Whether any pixel of the rectangle (in the bar) differs from the ground.
bool InkIn(HWND bar, const RECT& r)
{
    plat::headless::Image image;
    // False therefore has two meanings: every pixel matched the ground, or no image could be had.
    if (!plat::headless::GetComposedImage(bar, &image))
        return false;
    // Right and bottom are exclusive and clipped to the image; left and top are not clipped, so
    // they must not be negative.
    for (LONG y = r.top; y < r.bottom && y < image.height; ++y) {
        for (LONG x = r.left; x < r.right && x < image.width; ++x) {
            // Four bytes a pixel, blue first, rows from the top: in an image 800 wide, x = 10, y =
            // 2 starts at byte (2 * 800 + 10) * 4 = 6440.
            const uint8_t* p = &image.bgra[(static_cast<size_t>(y) * image.width + x) * 4];
            if (RGB(p[2], p[1], p[0]) != kGround)
                return true;
        }
    }
    return false;
}

class StatusBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
        frame = new StatusFrame;  // a frame deletes itself with its window
        ASSERT_TRUE(frame->Create(nullptr, u"Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600)));
        ASSERT_TRUE(bar.Create(frame, 0x56008200, AFX_IDW_STATUS_BAR));
        ASSERT_TRUE(bar.SetIndicators(kIndicators, 8));
        // The progress pane, as the main frame inserts it.
        CXTPStatusBarPane* pane = bar.AddIndicator(kProgressPane, 1);
        ASSERT_NE(pane, nullptr);
        // The caption has to take the text before the next line empties it.
        pane->SetCaption(pane->GetText());
        pane->SetText(u"");
        pane->SetWidth(150);
        // Or-ed in so that the pane keeps its other style bits.
        pane->SetStyle(pane->GetStyle() | SBPS_NOBORDERS);
        // Created with an empty rectangle, since the bar gives it the pane's place once it is the
        // pane's child.
        ASSERT_TRUE(progress.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, CRect(0, 0, 0, 0), &bar, kProgressPane));
        pane->SetChild(&progress);
        progress.SetRange32(0, 500000);
        pane->SetVisible(FALSE);
        frame->RecalcLayout();
    }
    void TearDown() override
    {
        // DestroyWindow also frees the frame object, so the pointer is dead afterwards. The bar
        // and progress objects are fixture members and outlive their windows.
        if (::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        plat::headless::Reset();
        plat::headless::ResetServices();
    }
    StatusFrame* frame = nullptr;
    CXTPStatusBar bar;
    CProgressCtrl progress;
};

TEST_F(StatusBarTest, TheIdePanesByIndexWithTheProgressPaneHiddenUntilShown)
{
    ASSERT_EQ(bar.GetPaneCount(), 9);
    const UINT expected[] = {ID_SEPARATOR, kProgressPane, 59141, 1167, 1168, 1169, ID_INDICATOR_OVR,
                             ID_INDICATOR_CAPS, ID_INDICATOR_NUM};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(bar.GetItemID(i), expected[i]) << i;
    EXPECT_EQ(bar.CommandToIndex(1167), 3);
    EXPECT_EQ(bar.CommandToIndex(4242), -1);
    EXPECT_EQ(bar.AddIndicator(1167), nullptr) << "an id is one pane";

    // Docked along the frame's bottom, its whole width.
    const CRect docked = RectIn(frame->GetSafeHwnd(), bar.GetSafeHwnd());
    // These figures rely on the headless frame's client area being as large as its 800 by 600
    // window.
    EXPECT_EQ(docked.bottom, 600);
    EXPECT_EQ(docked.Width(), 800);
    EXPECT_GT(docked.Height(), 0);

    RECT r{};
    EXPECT_FALSE(bar.GetItemRect(1, &r)) << "hidden";
    EXPECT_FALSE(progress.IsWindowVisible());
    // Measured while the progress pane is hidden, to compare with the width left once it shows.
    RECT message{};
    ASSERT_TRUE(bar.GetItemRect(0, &message));
    bar.GetPane(1)->SetVisible(TRUE);
    ASSERT_TRUE(bar.GetItemRect(1, &r));
    EXPECT_EQ(r.right - r.left, 150);
    EXPECT_TRUE(progress.IsWindowVisible());
    EXPECT_EQ(RectIn(bar.GetSafeHwnd(), progress.GetSafeHwnd()), CRect(r)) << "no borders: the whole pane";
    RECT narrower{};
    bar.GetItemRect(0, &narrower);
    // 150 is the pane's width and 2 the gap that comes with it: a message pane ending at 500 would
    // now end at 348.
    EXPECT_EQ(message.right - narrower.right, 150 + 2) << "the message pane gave up the progress pane's place";
    // The last pane ends at the bar's right edge, less the gap.
    RECT last{};
    bar.GetItemRect(8, &last);
    EXPECT_EQ(last.right, docked.Width() - 2);
}

TEST_F(StatusBarTest, TheMessageLineIsPaneZero)
{
    frame->SetMessageText(u"Loading file \"a.xfdl\" ...");
    EXPECT_EQ(bar.GetPaneText(0), CString(u"Loading file \"a.xfdl\" ..."));
    WCHAR text[64] = {};
    // The length leaves out the terminator, so the 64-character buffer has ample room.
    EXPECT_EQ(bar.GetWindowTextLength(), 25);
    bar.GetWindowText(text, 64);
    EXPECT_EQ(std::u16string(text), u"Loading file \"a.xfdl\" ...");
}

TEST_F(StatusBarTest, ADisabledPaneShowsNoTextAndIdleUpdatesFollowTheHandlers)
{
    const int readOnly = bar.CommandToIndex(1169);
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(bar.GetPaneText(readOnly), CString(u"Read only"));
    EXPECT_FALSE(bar.IsPaneEnabled(readOnly));
    RECT r{};
    ASSERT_TRUE(bar.GetItemRect(readOnly, &r));
    // One pixel in on each side, so that a border drawn on the pane's edge does not count as text.
    const RECT inside{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    // Runs any pending paint now, so the image read next shows the state after the update.
    bar.UpdateWindow();
    EXPECT_FALSE(InkIn(bar.GetSafeHwnd(), inside));

    frame->lockReadOnly = true;
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_TRUE(bar.IsPaneEnabled(readOnly));
    bar.UpdateWindow();
    EXPECT_TRUE(InkIn(bar.GetSafeHwnd(), inside));

    // A pane nobody updates keeps what the frame wrote into it.
    bar.SetPaneText(3, u"10,20");
    // wParam is TRUE here as well, yet pane 3, whose id 1167 has no update handler in the frame,
    // must stay enabled.
    bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(bar.GetPaneText(3), CString(u"10,20"));
    EXPECT_TRUE(bar.IsPaneEnabled(3));
}

TEST_F(StatusBarTest, ADoubleClickOnAPaneTellsTheOwner)
{
    RECT r{};
    ASSERT_TRUE(bar.GetItemRect(3, &r));
    const CPoint inPane(r.left + 3, r.top + 3);
    // SendMessage returns only after the bar has handled the click, so the frame's list can be
    // checked at once.
    bar.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(inPane.x, inPane.y));
    ASSERT_EQ(frame->clicks.size(), 1u);
    EXPECT_EQ(frame->clicks[0].nIndex, 3);
    EXPECT_EQ(frame->clicks[0].nID, 1167u);
    // Between panes nothing is told.
    bar.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(r.right, r.top + 3));
    // r.right is already outside the pane, the first pixel of the gap, so the count stays at the
    // one earlier click.
    EXPECT_EQ(frame->clicks.size(), 1u);
}

}  // namespace CXTPStatusBarTest
