// A form built by script end to end: a 400 x 300 window, a container
// holding a control (blue background, dashed 2-pixel border, padding) with
// the text "Hello" in 12-point bold, and an image node, moved and put in
// z order, painted by the pre-render thread and presented; the commands
// the script queued are checked in their order, and the picture
// must equal tests/endtoend/form.png (LUMSCRIPTAPI_E2E_UPDATE writes it
// anew), on the headless back end and on GTK under an X display alike.
// The window then closes and its handle goes. The form's resize and close
// reach the functions its script observes them with.
#include "CommandLog.h"
#include "LumetraFixture.h"

#include "platform/image/PngWrite.h"
#include "platform/window/WindowBackend.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace lumrt {
namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class EndToEndTest : public testapi::LumetraTest {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        // Only the DejaVu families, before any face is made.
        char resolved[PATH_MAX];
        setenv("FONTCONFIG_FILE", realpath(LUMSCRIPTAPI_FONT_CONFIG, resolved) ? resolved : LUMSCRIPTAPI_FONT_CONFIG,
               1);
        testapi::LumetraTest::SetUp();
    }
    void TearDown() override
    {
        if (!global)
            return;
        if (!form.empty())
            Js("lumetra.__closeWindowHandle(" + form + ")");
        Pump();
        testapi::LumetraTest::TearDown();
    }
    // Runs the thread's messages for a while, as a message loop does (a
    // native back end serves its display only from a waiting loop).
    static void PumpFor(std::chrono::milliseconds span)
    {
        const DWORD self = GetCurrentThreadId();
        std::atomic<bool> stop{false};
        std::thread ticker([&] {
            while (!stop) {
                PostThreadMessageW(self, WM_NULL, 0, 0);
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        const auto until = std::chrono::steady_clock::now() + span;
        MSG msg{};
        while (std::chrono::steady_clock::now() < until)
            if (GetMessageW(&msg, nullptr, 0, 0) > 0)
                DispatchMessageW(&msg);
        stop = true;
        ticker.join();
        Pump();
    }
    // What the window shows once the queued paints have reached it: the
    // refreshes run after the other commands, coalesced, so the picture
    // counts once it stays the same over a few rounds of waiting.
    plat::WindowPixels Shown(HWND hwnd)
    {
        plat::WindowPixels shown;
        plat::WindowPixels before;
        int same = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (same < 3 && std::chrono::steady_clock::now() < until) {
            Drain(std::stoi(form));
            PumpFor(std::chrono::milliseconds(30));
            if (!plat::ReadWindowPixels(hwnd, &shown) || shown.width != 400 || shown.height != 300)
                continue;
            same = shown.bgra == before.bgra ? same + 1 : 0;
            before = shown;
        }
        return shown;
    }

    // The log's lines with the form's handles written as the script's
    // names for them.
    std::vector<std::string> Named(std::vector<std::string> lines)
    {
        std::vector<std::pair<std::string, std::string>> names;
        for (const char* name : {"box", "ctl", "txt", "img", "back"})
            names.emplace_back(Js(name), name);
        for (std::string& line : lines)
            for (const auto& [handle, name] : names)
                for (size_t at; (at = line.find(" " + handle)) != std::string::npos &&
                                (at + 1 + handle.size() == line.size() || line[at + 1 + handle.size()] == ' ');)
                    line.replace(at + 1, handle.size(), name);
        return lines;
    }

    std::string form;
};

const char* kForm = R"(
var w = lumetra.__createWindowHandle(0, {name: 'form'}, 0, 0, 0, 400, 300, 0, false, true, false);
var box = lumetra.__createContainerElementHandle({}, w, 0, 0, 400, 300);
var ctl = lumetra.__createControlElementHandle({}, w, 20, 20, 200, 80);
var txt = lumetra.__createTextElementHandle({}, w, 0, 0, 180, 60);
var img = lumetra.__createImageElementHandle({}, w, 150, 120, 120, 90, true);
var back = lumetra.__createControlElementHandle({}, w, 230, 100, 120, 120);
lumetra.__appendElementHandle(0, box);
lumetra.__appendElementHandle(box, back);
lumetra.__appendElementHandle(box, ctl);
lumetra.__appendElementHandle(ctl, txt);
lumetra.__appendElementHandle(box, img);
lumetra.__setElementHandleBackgroundColor(box, 0xFFFFFFFF);
lumetra.__setElementHandleBackgroundColor(ctl, 0x3366CCFF);
lumetra.__setElementHandleBorder(ctl, 'dashed', 2, 0x000000FF);
lumetra.__setElementHandlePadding(ctl, 10, 10, 10, 10);
lumetra.__setElementHandleText(txt, 'Hello');
lumetra.__setElementHandleFont(txt, 'DejaVu Sans', 12, true);
lumetra.__setElementHandleColor(txt, 0xFFFFFFFF);
lumetra.__setElementHandleBackgroundColor(back, 0xCC3333FF);
lumetra.__setElementHandlePosition(ctl, 40, 60);
lumetra.__setElementHandleBringToFront(back);
lumetra.__refreshDirtyRect(w);
w)";

TEST_F(EndToEndTest, AFormBuiltByScriptShowsAsItsPicture)
{
    testapi::CommandLog log;
    const std::string w = form = Js(kForm);
    ASSERT_NE("undefined", w);
    // What the script queued, in its order, the handles by their names.
    const std::vector<std::string> queued{
        "RefreshDirtyRect",        "AddNode root box",      "AddNode box back",       "AddNode box ctl",
        "AddNode ctl txt",         "AddNode box img",       "SetBackGroundColor box", "SetBackGroundColor ctl",
        "SetBorder ctl",           "SetPadding ctl",        "SetText txt",            "SetFont txt",
        "SetColor txt",            "SetBackGroundColor back", "SetPosition ctl",      "ZOrderInParent back",
        "RefreshDirtyRect"};
    EXPECT_EQ(queued, Named(log.Lines()));
    Cy_Window* window = Cy_WindowHandleManager::Find(std::stoi(w));
    ASSERT_NE(nullptr, window);
    const plat::WindowPixels shown = Shown(window->hwnd);
    ASSERT_EQ(400, shown.width);
    ASSERT_EQ(300, shown.height);
    const std::string png = plat::EncodePng(shown.bgra.data(), 400, 300, 400 * 4, plat::PixelOrder::BGRA, false);
    const std::string out =
        ::testing::TempDir() + "lumscriptapi_form_" + plat::CurrentWindowBackend().Name() + ".png";
    std::ofstream(out, std::ios::binary) << png;
    std::printf("shown: %s\n", out.c_str());
    const std::string reference = std::string(LUMSCRIPTAPI_TEST_DATA) + "/../endtoend/form.png";
    if (std::getenv("LUMSCRIPTAPI_E2E_UPDATE"))
        std::ofstream(reference, std::ios::binary) << png;
    EXPECT_TRUE(ReadFile(reference) == png) << "differs from " << reference;

    log.Clear();
    EXPECT_EQ("true", Js("lumetra.__closeWindowHandle(" + w + ")"));
    Pump();
    EXPECT_EQ("false", Js("lumetra.__isWindowHandlePrepared(" + w + ")"));
    // The close queued the window's destroy hand-shake alone: the scene
    // goes with the window.
    EXPECT_EQ(std::vector<std::string>{"DestroyWindow"}, log.Lines());
    form.clear();
}

// The form's events reach the functions its script observes them with: a
// resize with the window object, the new client size and the kind, then
// the close with the window object.
TEST_F(EndToEndTest, TheFormsResizeAndCloseReachItsObservers)
{
    const std::string w = form = Js(R"(
var events = [];
function who(o) { return typeof o + ':' + (o && o.name); }
var w = lumetra.__createWindowHandle(0, {name: 'form'}, 0, 0, 0, 400, 300, 0, false, true, false);
lumetra.__observeSysEvent(w, '', 'onresize', function (o, cx, cy, kind) {
    events.push(['onresize', arguments.length, who(o), cx, cy, kind].join());
});
lumetra.__observeSysEvent(w, '', 'onclose', function (o) {
    events.push(['onclose', arguments.length, who(o)].join());
});
w)");
    ASSERT_NE("undefined", w);
    Js("lumetra.__setWindowHandleSize(" + w + ", 420, 310)");
    for (int i = 0; i < 50 && Js("events.length") == "0"; ++i)
        PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ("onresize,4,object:form,420,310,0", Js("events.join('|')"));
    EXPECT_EQ("true", Js("lumetra.__closeWindowHandle(" + w + ")"));
    Pump();
    EXPECT_EQ("onresize,4,object:form,420,310,0|onclose,1,object:form", Js("events.join('|')"));
    form.clear();
}

}  // namespace
}  // namespace lumrt
