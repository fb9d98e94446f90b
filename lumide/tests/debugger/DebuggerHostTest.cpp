// The foreground calls of the debugger's host on the window layer (the
// headless back end records the foreground window).
#include "RecordingDebugHost.h"

#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

using namespace lumide::debugger;

namespace {

HWND MakeTopWindow(const char16_t* title)
{
    static const ATOM registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"DebuggerHostTest";
        return RegisterClassExW(&wc);
    }();
    (void)registered;
    return CreateWindowExW(0, u"DebuggerHostTest", title, WS_POPUP | WS_VISIBLE, 10, 10, 200, 100, nullptr, nullptr,
                           nullptr, nullptr);
}

// The recording host with the shared foreground calls of DebuggerHost.
class ForegroundHost : public test::RecordingDebugHost {
public:
    void RaiseMainFrame() override { DebuggerHost::RaiseMainFrame(); }
    void RaiseRuntimeWindow(HWND window) override { DebuggerHost::RaiseRuntimeWindow(window); }
    HWND MainFrame() override { return frame; }
    HWND frame = nullptr;
};

} // namespace

TEST(DebuggerHost, TheRuntimeWindowAndTheMainFrameComeToTheFront)
{
    ForegroundHost host;
    host.frame = MakeTopWindow(u"IDE");
    HWND runtime = MakeTopWindow(u"runtime");
    ASSERT_NE(nullptr, host.frame);
    ASSERT_NE(nullptr, runtime);
    CQDDebugCtrl ctrl(host, MakeLibraryDebugControl());
    host.controller = &ctrl;

    host.RaiseMainFrame();
    EXPECT_EQ(host.frame, GetForegroundWindow());
    // The runtime's window as its kind-105 record names it.
    ctrl.SetRuntimeWindow(runtime);
    EXPECT_EQ(runtime, GetForegroundWindow());
    host.RaiseMainFrame();
    EXPECT_EQ(host.frame, GetForegroundWindow());
    host.RaiseRuntimeWindow(nullptr);
    EXPECT_EQ(host.frame, GetForegroundWindow()) << "no window, no change";
    DestroyWindow(runtime);
    DestroyWindow(host.frame);
}
