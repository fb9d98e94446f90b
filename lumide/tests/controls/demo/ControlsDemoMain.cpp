// lumide_controls_demo: the controls' pane scene (PaneScene.h) as a
// program, for the end to end run on a display with real input
// (test_controls_e2e.py). It prints each line of the scene's log ("log
// LINE"), where things are on F11 and at the start ("rect NAME=left,top,
// right,bottom" in screen coordinates: "filter", "zoom" and its drop-down
// part "zoom.arrow", and "item.LABEL" for each label the tree shows; the
// items of a popup menu as it opens, "menu.N") and writes its picture on F12 ("snapshot
// written PATH"). Escape ends it.
//
//     lumide_controls_demo SNAPSHOT.png
#include "tests/controls/PaneScene.h"

#include "demo/DemoPicture.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "platform/window/WinUser.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using panescene::PaneScene;

std::string g_snapshot;
PaneScene* g_scene = nullptr;
HHOOK g_hook = nullptr;

void Report(const std::string& name, const RECT& r)
{
    std::printf("rect %s=%d,%d,%d,%d\n", name.c_str(), int(r.left), int(r.top), int(r.right), int(r.bottom));
}

void ReportAll()
{
    RECT r{};
    g_scene->Filter().GetWindowRect(&r);
    Report("filter", r);
    g_scene->ZoomButton().GetWindowRect(&r);
    Report("zoom", r);
    const POINT arrow = g_scene->ZoomDropDownPoint();
    Report("zoom.arrow", RECT{arrow.x - 1, arrow.y - 1, arrow.x + 1, arrow.y + 1});
    for (const char* label : {"Project 'orders'", "Base", "manage.xfdl", "manager", "Main", "main.xfdl", "orders.xfdl",
                              "math.js", "util.js"})
        if (g_scene->ShownItem(label) != nullptr)
            Report(std::string("item.") + label, g_scene->ShownLabelRect(label));
    std::printf("reported\n");
    std::fflush(stdout);
}

// Reports a popup menu's items as the menu opens.
LRESULT Watch(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && sent && sent->message == WM_SHOWWINDOW && sent->wParam) {
        const std::vector<RECT> items = PaneScene::OpenMenuItemRects();
        for (size_t i = 0; i < items.size(); ++i)
            Report("menu." + std::to_string(i), items[i]);
        std::fflush(stdout);
    }
    return ::CallNextHookEx(g_hook, code, wParam, lParam);
}

BOOL PreTranslate(MSG* msg)
{
    if (msg->message == WM_KEYDOWN && g_scene != nullptr) {
        if (msg->wParam == VK_F11) {
            ReportAll();
            return TRUE;
        }
        if (msg->wParam == VK_F12) {
            ::RedrawWindow(g_scene->GetSafeHwnd(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            const bool written = demopicture::WriteWindowPicture(g_scene->GetSafeHwnd(), g_snapshot);
            std::printf("snapshot %s %s\n", written ? "written" : "failed", g_snapshot.c_str());
            std::fflush(stdout);
            return TRUE;
        }
        if (msg->wParam == VK_ESCAPE && ::GetFocus() != nullptr &&
            ::GetAncestor(::GetFocus(), GA_PARENT) != g_scene->Tree().GetFilteredTree().GetSafeHwnd() &&
            ::GetAncestor(::GetFocus(), GA_PARENT) != g_scene->Tree().GetSafeHwnd()) {
            g_scene->EndModalLoop(0);
            return TRUE;
        }
    }
    return LumWalkPreTranslateTree(::GetAncestor(msg->hwnd, GA_ROOT), msg);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumide_controls_demo SNAPSHOT.png\n");
        return 2;
    }
    g_snapshot = argv[1];
    LumRegisterControlClasses();
    lumide::RegisterIdeResources();
    PaneScene scene;
    scene.onLog = [](const std::string& line) {
        std::printf("log %s\n", line.c_str());
        std::fflush(stdout);
    };
    if (!scene.Open()) {
        std::fprintf(stderr, "the scene did not open\n");
        return 1;
    }
    g_scene = &scene;
    LumSetPreTranslateHook(&PreTranslate);
    g_hook = ::SetWindowsHookExW(WH_CALLWNDPROC, Watch, nullptr, ::GetCurrentThreadId());
    ReportAll();
    scene.RunModalLoop();
    ::UnhookWindowsHookEx(g_hook);
    g_scene = nullptr;
    scene.Close();
    return 0;
}
