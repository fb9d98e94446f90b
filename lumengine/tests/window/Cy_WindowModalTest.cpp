// The paint road's closing rule and the modal loop headless: which
// messages for the locked windows outside the popup are dropped, and that
// the loop ends with its own window only.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "platform/sync/Event.h"
#include "platform/sync/Wait.h"
#include "platform/window/WinMessages.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumrt {
namespace {

std::vector<UINT>* g_seen = nullptr;
WNDPROC g_engineProc = nullptr;

LRESULT Recording(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (g_seen && msg >= WM_MOUSEMOVE && msg <= WM_USER + 10)
        g_seen->push_back(msg);
    return CallWindowProcW(g_engineProc, hwnd, msg, wParam, lParam);
}

class Fence : public Cy_SGCommand {
public:
    Fence(Cy_Window* window, plat::Event& done) : Cy_SGCommand(window), m_done(done) {}
    int Execute() override
    {
        m_done.Set();
        delete this;
        return 0;
    }

private:
    plat::Event& m_done;
};

class Cy_WindowModalTest : public testwin::HeadlessWindows {
protected:
    void TearDown() override
    {
        Cy_PreRenderManager::GetManager()->Stop();
        g_seen = nullptr;
        testwin::HeadlessWindows::TearDown();
    }
};

TEST_F(Cy_WindowModalTest, PaintWhileClosingPresentsNothing)
{
    // The fence runs on another window behind the paint in the one queue.
    Cy_PreRenderManager::GetManager()->Init();
    ASSERT_EQ(0, Cy_PreRenderManager::GetManager()->Start());
    auto* other = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, other->Create(WS_POPUP, 0, 0, 10, 10, nullptr, 1));
    for (int closing : {1, 0}) {
        SCOPED_TRACE(closing);
        auto* w = testwin::Held(new Cy_Window);
        ASSERT_EQ(1, w->Create(WS_POPUP | WS_VISIBLE, 0, 0, 30, 20, nullptr, 1));
        w->closing = closing;
        w->OnPaintWnd({0, 0, 30, 20});
        plat::Event done(false, false);
        ASSERT_EQ(0, Cy_SGCommand::RequestToPreRander(new Fence(other, done)));
        ASSERT_EQ(plat::WAIT_OBJECT_0, done.Wait(10000));
        plat::WindowPixels shown;
        plat::ReadPresentedPixels(w->hwnd, &shown);
        EXPECT_EQ(closing ? 0 : 30, shown.width);
        w->closing = 0;
        w->Destroy();
        w->Release();
    }
    other->Destroy();
    other->Release();
}

TEST_F(Cy_WindowModalTest, LoopDropsInputToLockedWindowsAndEndsWithItsOwn)
{
    auto* owner = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, owner->Create(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, 0));
    auto* popup = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, popup->Create(WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, owner->hwnd, 0));
    std::vector<UINT> seen;
    g_seen = &seen;
    g_engineProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(owner->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Recording)));
    ASSERT_NE(nullptr, g_engineProc);

    popup->LockWindows(1, popup, 1);
    ASSERT_FALSE(IsWindowEnabled(owner->hwnd));
    ASSERT_TRUE(IsWindowEnabled(popup->hwnd));
    // Pointer input to the locked owner goes; its other messages arrive.
    PostMessageW(owner->hwnd, WM_MOUSEMOVE, 0, 0);
    PostMessageW(owner->hwnd, WM_LBUTTONDOWN, 0, 0);
    PostMessageW(owner->hwnd, WM_USER + 1, 0, 0);
    // A quit meant for another modal loop's window would not end this one:
    // the loop runs until its own window's destroy posts the quit.
    popup->PostWindowMessage(Cy_Window::kMsgDestroy, Cy_WndMsgParam::Integer(0), Cy_WndMsgParam::Integer(0));
    EXPECT_EQ(1, popup->RunModalWindow());
    EXPECT_EQ(std::vector<UINT>{WM_USER + 1}, seen);
    EXPECT_EQ(nullptr, Cy_Window::GetWindowObject(popup->hwnd));
    popup->LockWindows(0, popup, 1);
    g_seen = nullptr;
    SetWindowLongPtrW(owner->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_engineProc));
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    popup->Release();
    owner->Destroy();
    owner->Release();
}

TEST_F(Cy_WindowModalTest, LoopWithoutOwnerEndsWithItsWindow)
{
    auto* popup = testwin::Held(new Cy_Window);
    ASSERT_EQ(1, popup->Create(WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr, 0));
    popup->PostWindowMessage(Cy_Window::kMsgDestroy, Cy_WndMsgParam::Integer(0), Cy_WndMsgParam::Integer(0));
    EXPECT_EQ(1, popup->RunModalWindow());
    EXPECT_EQ(nullptr, Cy_Window::GetWindowObject(popup->hwnd));
    // The quit ended the modal loop alone: the thread's own loop goes on.
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        EXPECT_NE(UINT(WM_QUIT), msg.message);
    popup->Release();
}

}  // namespace
}  // namespace lumrt
