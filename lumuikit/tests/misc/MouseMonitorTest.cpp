// The mouse monitor: a press outside the monitored popup ends it (cancel
// mode, then the focus leaves it), a press inside or on a window it owns
// does not, and a popup destroyed while monitored is never touched.
#include "lumuikit/misc/CXTPMouseMonitor.h"

#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace mouse_monitor_test {

// A window that counts the WM_CANCELMODE it is sent.
class Recording : public CWnd {
public:
    int cancels = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CANCELMODE)
            ++cancels;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

void Pump()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

class MouseMonitorKit : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        ASSERT_TRUE(owner.CreateEx(0, nullptr, u"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400,
                                   nullptr, nullptr));
        // A popup owned by the frame, as a drop-down list is, with a child.
        ASSERT_TRUE(popup.CreateEx(WS_EX_TOOLWINDOW, nullptr, u"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150,
                                   owner.GetSafeHwnd(), nullptr));
        ASSERT_TRUE(child.CreateEx(0, nullptr, u"", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, popup.GetSafeHwnd(),
                                   reinterpret_cast<HMENU>(7)));
        popup.SetFocus();
        Pump();
    }
    void TearDown() override
    {
        CXTPMouseMonitor::SetupHook(nullptr);
        for (CWnd* wnd : {static_cast<CWnd*>(&child), static_cast<CWnd*>(&popup), static_cast<CWnd*>(&owner)})
            if (::IsWindow(wnd->GetSafeHwnd()))
                wnd->DestroyWindow();
        plat::headless::Reset();
    }

    Recording owner, popup, child;
};

TEST_F(MouseMonitorKit, PressOutsideEndsThePopupOnce)
{
    CXTPMouseMonitor::SetupHook(&popup);
    EXPECT_EQ(CXTPMouseMonitor::GetMonitoredWindow(), &popup);

    // Inside the popup and on its child: still monitored.
    plat::headless::Click(150, 200);
    plat::headless::Click(115, 115);
    Pump();
    EXPECT_EQ(popup.cancels, 0);
    EXPECT_EQ(CXTPMouseMonitor::GetMonitoredWindow(), &popup);

    // On the owner's face, outside the popup.
    popup.SetFocus();
    plat::headless::Click(450, 300);
    Pump();
    EXPECT_EQ(popup.cancels, 1);
    EXPECT_NE(::GetFocus(), popup.GetSafeHwnd()) << "the focus left the popup";
    EXPECT_EQ(CXTPMouseMonitor::GetMonitoredWindow(), nullptr);

    // The monitoring is over: a second press sends nothing more.
    plat::headless::Click(450, 300);
    Pump();
    EXPECT_EQ(popup.cancels, 1);
}

TEST_F(MouseMonitorKit, ADestroyedPopupIsNeverSentAnything)
{
    CXTPMouseMonitor::SetupHook(&popup);
    child.DestroyWindow();
    popup.DestroyWindow();
    plat::headless::Click(450, 300);
    Pump();
    EXPECT_EQ(popup.cancels, 0);
    EXPECT_EQ(CXTPMouseMonitor::GetMonitoredWindow(), nullptr);
}

TEST_F(MouseMonitorKit, LosingActivationEndsItAndANewSetupReplacesTheOld)
{
    CXTPMouseMonitor::SetupHook(&child);
    CXTPMouseMonitor::SetupHook(&popup);
    ::SendMessageW(owner.GetSafeHwnd(), WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_EQ(popup.cancels, 1);
    EXPECT_EQ(child.cancels, 0) << "only the window monitored last";
    EXPECT_EQ(CXTPMouseMonitor::GetMonitoredWindow(), nullptr);
}

}  // namespace mouse_monitor_test
