// Window input on a real display (the GTK back end under Xvfb): the
// pointer moved and clicked by xdotool reaches the scripts as the same
// enter, press, click and double-click events the headless table checks,
// a key typed into the clicked window reaches its focused element, and one
// typed after the pointer went through another window still makes a character.
#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

const char16_t* const kEvents[] = {u"onmouseenter", u"onmouseleave", u"onlbuttondown", u"onlbuttonup",
                                   u"onclick", u"ondblclick", u"onkeydown", u"onchar"};
std::vector<std::string> g_events;

Cy_EventResult Record(Cy_ScriptFunction fn, Cy_ScriptFunction, int argc, const Cy_EventArg* argv)
{
    const char16_t* name = kEvents[reinterpret_cast<intptr_t>(fn) - 1];
    std::string line;
    for (const char16_t* c = name; *c; ++c)
        line += char(*c);
    const bool key = line == "onkeydown" || line == "onchar";
    // The element under the pointer, as its letter.
    if (argc > 1 && argv[1].kind == Cy_EventArg::kElement)
        line += std::string(" ") + char(argv[1].value);
    if (key && argc > 2 && (argv[2].kind == Cy_EventArg::kInt || argv[2].kind == Cy_EventArg::kText))
        line += " " + (argv[2].kind == Cy_EventArg::kInt ? std::to_string(argv[2].value)
                                                          : std::string(1, char(argv[2].text[0])));
    g_events.push_back(line);
    return {};
}

// Runs the thread's message loop for a while: a blocking loop, so the
// display's events are read as a program's loop reads them.
void PumpFor(HWND hwnd, UINT ms)
{
    constexpr UINT_PTR kStop = 4242;
    SetTimer(hwnd, kStop, ms, nullptr);
    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && msg.hwnd == hwnd && msg.wParam == kStop)
            break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    KillTimer(hwnd, kStop);
}

TEST(Cy_WindowInputDisplay, XdotoolPointerGivesTheHeadlessEvents)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    CyScriptHooks().callEvent = Record;
    auto* window = new Cy_Window;
    window->AddRef();
    ASSERT_EQ(window->Create(WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, 0), 1);
    window->scene.SetSceneSize(300, 200);
    for (size_t i = 0; i < std::size(kEvents); ++i)
        window->GetEventHandler()->SetHandle(Cy_XString(kEvents[i]), reinterpret_cast<Cy_ScriptFunction>(i + 1));
    const struct { Cy_Rect bound; int32_t handle; } nodes[] = {{{10, 10, 40, 40}, 'A'}, {{50, 10, 80, 40}, 'B'}};
    for (const auto& n : nodes) {
        auto* node = new Cy_SGControlNode;
        node->SetBoundRect(n.bound);
        node->SetElement(reinterpret_cast<Cy_SGElement*>(intptr_t(n.handle)));
        node->SetElementHandle(n.handle);
        window->scene.GetRoot()->AddChildNode(node);
        Cy_ElementHandleManager::Register(n.handle, node);
    }
    PumpFor(window->hwnd, 500);  // mapped and placed
    window->SetLastFocusedElement('B');
    g_events.clear();
    const char* steps[] = {"xdotool mousemove 120 120", "xdotool click --repeat 2 --delay 80 1",
                           "xdotool mousemove 160 120", "xdotool key x"};
    for (const char* step : steps) {
        std::thread run([step] { (void)std::system(step); });
        PumpFor(window->hwnd, 400);
        run.join();
    }
    EXPECT_EQ(g_events, (std::vector<std::string>{"onmouseenter A", "onlbuttondown A", "onlbuttonup A", "onclick A",
                                                  "onlbuttondown A", "onlbuttonup A", "onclick A", "ondblclick A",
                                                  "onmouseleave A", "onmouseenter B", "onkeydown B 88",
                                                  "onchar B x"}));
    window->Destroy();
    Cy_ElementHandleManager::RemoveHandle('A');
    Cy_ElementHandleManager::RemoveHandle('B');
    window->Release();
    CyScriptHooks() = {};
}

// With no window manager the display gives the focus to the window under
// the pointer. The pointer going into another window and back activates
// the typing window again from the desktop's notices, and a key typed
// then still reaches its scripts as a key and a character.
TEST(Cy_WindowInputDisplay, AKeyAfterThePointerWentIntoAnotherWindowAndBackIsACharacter)
{
    if (std::strcmp(plat::CurrentWindowBackend().Name(), "gtk") != 0 || !std::getenv("DISPLAY") ||
        std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs the GTK back end on a display and xdotool";
    CyScriptHooks().callEvent = Record;
    auto* other = new Cy_Window;
    other->AddRef();
    ASSERT_EQ(other->Create(WS_POPUP | WS_VISIBLE, 100, 400, 200, 150, nullptr, 0), 1);
    PumpFor(other->hwnd, 300);
    auto* window = new Cy_Window;
    window->AddRef();
    ASSERT_EQ(window->Create(WS_POPUP | WS_VISIBLE, 400, 400, 200, 150, nullptr, 0), 1);
    for (const char16_t* name : {u"onkeydown", u"onchar"}) {
        const auto at = std::find_if(std::begin(kEvents), std::end(kEvents),
                                     [name](const char16_t* e) { return std::u16string_view(e) == name; });
        window->GetEventHandler()->SetHandle(Cy_XString(name),
                                             reinterpret_cast<Cy_ScriptFunction>(at - std::begin(kEvents) + 1));
    }
    PumpFor(window->hwnd, 500);  // mapped and placed
    g_events.clear();
    for (const char* step : {"xdotool mousemove 200 470", "xdotool mousemove 500 470", "xdotool key a"}) {
        std::thread run([step] { (void)std::system(step); });
        PumpFor(window->hwnd, 400);
        run.join();
    }
    EXPECT_EQ(GetFocus(), window->hwnd);
    EXPECT_EQ(g_events, (std::vector<std::string>{"onkeydown 65", "onchar a"}));
    for (Cy_Window* w : {window, other}) {
        w->Destroy();
        w->Release();
    }
    CyScriptHooks() = {};
}

}  // namespace
}  // namespace lumrt
