// Files dropped from another program on the GTK back end with real X input
// (xdotool; under xvfb-run, skipped without a display): a GTK window of a
// program of its own offers three paths as text/uri-list, the pointer
// carries them onto a window that accepts files, and the release posts it
// WM_DROPFILES with the paths whole (a blank, a non-ASCII letter, one
// longer than 260 characters) and the drop point in its client area.
#include "platform/window/FileDrop.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace GtkFileDropTestLocal {

const bool kChosen = setenv("LUM_WINDOW_BACKEND", "gtk", 1) == 0;

std::vector<std::u16string> g_paths;
POINT g_point{};
BOOL g_inClient = FALSE;
bool g_dropped = false;

LRESULT TargetProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == 0x0233) {  // WM_DROPFILES
        auto drop = reinterpret_cast<HDROP>(wParam);
        const UINT count = DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            std::u16string path(DragQueryFileW(drop, i, nullptr, 0), u'\0');
            DragQueryFileW(drop, i, path.data(), UINT(path.size() + 1));
            g_paths.push_back(path);
        }
        g_inClient = DragQueryPoint(drop, &g_point);
        DragFinish(drop);
        g_dropped = true;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace GtkFileDropTestLocal

TEST(GtkFileDropTest, PathsDroppedFromAnotherProgramReachTheWindowWhole)
{
    namespace local = GtkFileDropTestLocal;
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ASSERT_TRUE(local::kChosen);
    ASSERT_STREQ("gtk", plat::CurrentWindowBackend().Name());
    if (std::system("command -v xdotool > /dev/null") != 0)
        GTEST_SKIP() << "xdotool is not installed";
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = &local::TargetProc;
    wc.lpszClassName = u"GtkFileDropTest";
    ASSERT_TRUE(RegisterClassExW(&wc));
    HWND target = CreateWindowExW(WS_EX_ACCEPTFILES, u"GtkFileDropTest", u"target", WS_POPUP | WS_VISIBLE, 420,
                                  640, 120, 80, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(target, nullptr);
    std::vector<uint8_t> grey(size_t(120) * 80 * 4, 200);
    ASSERT_TRUE(plat::PresentWindow(target, RECT{0, 0, 120, 80}, grey.data(), 120 * 4, 120, 80, false));

    const std::string longName = "/tmp/" + std::string(280, 'l') + ".jjs";
    const std::string command = std::string("'") + LUM_GTK_DROP_SOURCE + "' '/tmp/a b/form1.jfdl' " +
                                "'/tmp/caf\xc3\xa9.css' '" + longName + "'";
    FILE* source = popen(command.c_str(), "r");
    ASSERT_NE(source, nullptr);
    char line[16] = {};
    ASSERT_NE(fgets(line, sizeof line, source), nullptr) << "the drag source did not come up";
    std::thread user([] {
        (void)std::system("xdotool sleep 0.3 mousemove 160 680 sleep 0.2 mousedown 1 sleep 0.2 "
                          "mousemove 200 680 sleep 0.2 mousemove 300 680 sleep 0.2 mousemove 470 680 sleep 0.2 "
                          "mousemove 480 690 sleep 0.3 mouseup 1");
    });
    SetTimer(target, 7, 10, nullptr);
    MSG msg{};
    for (int i = 0; i < 1500 && !local::g_dropped && GetMessageW(&msg, nullptr, 0, 0) > 0; ++i)
        DispatchMessageW(&msg);
    KillTimer(target, 7);
    user.join();
    pclose(source);
    ASSERT_TRUE(local::g_dropped) << "no WM_DROPFILES";
    EXPECT_EQ((std::vector<std::u16string>{u"/tmp/a b/form1.jfdl", u"/tmp/caf\u00e9.css",
                                           u"/tmp/" + std::u16string(280, u'l') + u".jjs"}),
              local::g_paths);
    EXPECT_TRUE(local::g_inClient);
    EXPECT_EQ(60, local::g_point.x);
    EXPECT_EQ(50, local::g_point.y);
    DestroyWindow(target);
}
