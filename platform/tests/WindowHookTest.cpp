// Message hooks (WH_GETMESSAGE on removal from the queue, WH_CALLWNDPROC
// before a sent message reaches its procedure, per thread and chained),
// accelerator tables, and GetTopWindow.
#include "WindowTestSupport.h"

#include <string>
#include <thread>

using namespace wintest;

namespace {

class WindowHook : public WindowTest {
protected:
    void TearDown() override
    {
        for (HHOOK hook : hooks)
            UnhookWindowsHookEx(hook);
        hooks.clear();
        seen.clear();
        WindowTest::TearDown();
    }
    HHOOK Set(int kind, HOOKPROC proc, DWORD thread = GetCurrentThreadId())
    {
        HHOOK hook = SetWindowsHookExW(kind, proc, nullptr, thread);
        if (hook)
            hooks.push_back(hook);
        return hook;
    }
public:
    static inline std::vector<HHOOK> hooks;
    // What the hooks saw: "<hook>:<message>:<wParam>", in call order.
    static inline std::vector<std::string> seen;
};

std::string Note(const char* who, UINT message, WPARAM wParam)
{
    return std::string(who) + ":" + std::to_string(message) + ":" + std::to_string(wParam);
}

// The first hook set; the second, set later, runs first and passes on.
LRESULT FirstGet(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    WindowHook::seen.push_back(Note("first", msg->message, wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
LRESULT SecondGet(int code, WPARAM wParam, LPARAM lParam)
{
    auto* msg = reinterpret_cast<MSG*>(lParam);
    WindowHook::seen.push_back(Note("second", msg->message, wParam));
    if (msg->message == WM_USER + 1)
        msg->message = WM_USER + 2;  // a hook may change what is returned
    return CallNextHookEx(WindowHook::hooks.back(), code, wParam, lParam);
}

TEST_F(WindowHook, GetMessageHooksRunNewestFirstOnRemovalOnly)
{
    HWND h = Top(0, 0, 20, 20);
    Pump();
    ASSERT_NE(nullptr, Set(WH_GETMESSAGE, FirstGet));
    ASSERT_NE(nullptr, Set(WH_GETMESSAGE, SecondGet));
    PostMessageW(h, WM_USER + 1, 7, 0);

    MSG m{};
    ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_USER, WM_USER + 9, PM_NOREMOVE));
    EXPECT_TRUE(seen.empty()) << "a look without removal runs no hook";
    ASSERT_EQ(TRUE, GetMessageW(&m, nullptr, WM_USER, WM_USER + 9));
    EXPECT_EQ(UINT(WM_USER + 2), m.message);
    EXPECT_EQ((std::vector<std::string>{Note("second", WM_USER + 1, PM_REMOVE), Note("first", WM_USER + 2, PM_REMOVE)}),
              seen);

    // Removed: the chain is one again; a stale handle is refused.
    const HHOOK second = hooks.back();
    ASSERT_TRUE(UnhookWindowsHookEx(second));
    hooks.pop_back();
    EXPECT_FALSE(UnhookWindowsHookEx(second));
    EXPECT_EQ(plat::ERROR_INVALID_HOOK_HANDLE, plat::GetLastError());
    seen.clear();
    PostMessageW(h, WM_USER + 3, 0, 0);
    ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_USER, WM_USER + 9, PM_REMOVE));
    EXPECT_EQ((std::vector<std::string>{Note("first", WM_USER + 3, PM_REMOVE)}), seen);
}

LRESULT WatchSends(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent->message >= WM_USER)
        WindowHook::seen.push_back(Note("send", sent->message, wParam) + ":" + std::to_string(sent->lParam) +
                                   ":" + std::to_string(Log().Numbers({sent->message}).size()));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Before the procedure (it has not seen the message yet), on the
// receiving thread, flagged when that thread sent it; posted messages and
// other threads' hooks are not involved.
TEST_F(WindowHook, CallWndProcHooksSeeSendsBeforeTheProcedure)
{
    HWND h = Top(0, 0, 20, 20);
    Pump();
    Log().Take();
    ASSERT_NE(nullptr, Set(WH_CALLWNDPROC, WatchSends));
    SendMessageW(h, WM_USER + 5, 0, 11);
    std::thread other([&] { SendMessageW(h, WM_USER + 6, 0, 12); });
    while ((GetQueueStatus(QS_SENDMESSAGE) & QS_SENDMESSAGE) == 0)
        std::this_thread::yield();
    PostMessageW(h, WM_USER + 7, 0, 13);
    Pump();
    other.join();
    EXPECT_EQ((std::vector<std::string>{Note("send", WM_USER + 5, 1) + ":11:0",
                                        Note("send", WM_USER + 6, 0) + ":12:0"}),
              seen);

    // A hook for another thread never runs here.
    seen.clear();
    DWORD otherId = 0;
    std::thread idle([&] { otherId = GetCurrentThreadId(); });
    idle.join();
    UnhookWindowsHookEx(hooks.back());
    hooks.pop_back();
    ASSERT_NE(nullptr, Set(WH_CALLWNDPROC, WatchSends, otherId));
    SendMessageW(h, WM_USER + 8, 0, 0);
    EXPECT_TRUE(seen.empty());
}

TEST_F(WindowHook, SettingAHookWantsAKnownKindAProcedureAndAThread)
{
    EXPECT_EQ(nullptr, SetWindowsHookExW(WH_GETMESSAGE, FirstGet, nullptr, 0));
    EXPECT_EQ(nullptr, SetWindowsHookExW(WH_GETMESSAGE, nullptr, nullptr, GetCurrentThreadId()));
    EXPECT_EQ(nullptr, SetWindowsHookExW(13 /* WH_KEYBOARD_LL */, FirstGet, nullptr, GetCurrentThreadId()));
    EXPECT_EQ(plat::ERROR_INVALID_PARAMETER, plat::GetLastError());
    EXPECT_EQ(0, CallNextHookEx(reinterpret_cast<HHOOK>(uintptr_t(0x5151)), 0, 0, 0));
}

// Alt with '?' and Alt with '/' (character entries) and Ctrl+F5 (a
// virtual-key entry) against the messages that match and those that do
// not; a match sends WM_COMMAND with the command and 1 in the high word.
TEST_F(WindowHook, AcceleratorTablesTurnTheirKeysIntoCommands)
{
    HWND h = Top(0, 0, 20, 20);
    SetFocus(h);
    Pump();
    const ACCEL table[] = {{FALT, '?', 104}, {FALT, '/', 104}, {FVIRTKEY | FCONTROL, VK_F5, 200}};
    HACCEL accel = CreateAcceleratorTableW(table, 3);
    ASSERT_NE(nullptr, accel);
    struct Case {
        std::vector<UINT> held;
        UINT message;
        WPARAM key;
        int answer;
        WPARAM command;
    };
    const Case cases[] = {
        {{VK_MENU}, WM_SYSCHAR, '?', 1, MAKEWPARAM(104, 1)},
        {{VK_MENU}, WM_SYSCHAR, '/', 1, MAKEWPARAM(104, 1)},
        {{}, WM_CHAR, '?', 0, 0},
        {{VK_MENU}, WM_SYSCHAR, 'x', 0, 0},
        {{VK_MENU}, WM_SYSKEYDOWN, '?', 0, 0},
        {{VK_CONTROL}, WM_KEYDOWN, VK_F5, 1, MAKEWPARAM(200, 1)},
        {{}, WM_KEYDOWN, VK_F5, 0, 0},
        {{VK_CONTROL, VK_SHIFT}, WM_KEYDOWN, VK_F5, 0, 0},
    };
    for (const Case& c : cases) {
        for (UINT key : c.held)
            plat::headless::KeyDown(key);
        Pump();
        Log().Take();
        MSG msg{h, c.message, c.key, 0, 0, {}};
        EXPECT_EQ(c.answer, TranslateAcceleratorW(h, accel, &msg)) << c.message << " " << c.key;
        const std::vector<Msg> commands = Log().Take({WM_COMMAND});
        if (c.answer) {
            ASSERT_EQ(1u, commands.size());
            EXPECT_EQ(c.command, commands[0].wParam);
        } else {
            EXPECT_TRUE(commands.empty());
        }
        for (UINT key : c.held)
            plat::headless::KeyUp(key);
        Pump();
    }
    ASSERT_TRUE(DestroyAcceleratorTable(accel));
    MSG msg{h, WM_SYSCHAR, '?', 0, 0, {}};
    EXPECT_EQ(0, TranslateAcceleratorW(h, accel, &msg)) << "a destroyed table is refused, not read";
    EXPECT_FALSE(DestroyAcceleratorTable(accel));
    EXPECT_EQ(nullptr, CreateAcceleratorTableW(table, 0));
}

TEST_F(WindowHook, GetTopWindowIsTheFirstChildInZOrder)
{
    HWND parent = Top(0, 0, 100, 100);
    EXPECT_EQ(nullptr, GetTopWindow(parent));
    HWND a = Child(parent, 0, 0, 10, 10);
    HWND b = Child(parent, 10, 0, 10, 10);
    EXPECT_EQ(GetWindow(parent, GW_CHILD), GetTopWindow(parent));
    EXPECT_TRUE(GetTopWindow(parent) == a || GetTopWindow(parent) == b);
    SetWindowPos(b, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(b, GetTopWindow(parent));
    HWND other = Top(0, 0, 10, 10);
    SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(other, GetTopWindow(nullptr));
    EXPECT_EQ(nullptr, GetTopWindow(reinterpret_cast<HWND>(uintptr_t(0x7777))));
    EXPECT_EQ(plat::ERROR_INVALID_WINDOW_HANDLE, plat::GetLastError());
}

}  // namespace
