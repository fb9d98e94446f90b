// Two runtime windows end to end, as a running application drives them:
// the pre-render thread runs, nodes are added, placed and reordered by
// queued commands, worker threads post and send records to the windows
// while the UI thread pumps, a refresh renders each scene, the rendered
// code (0x701) updates the window and its WM_PAINT presents the buffer.
// What each window shows is compared with the PNG files beside this test
// (made headless; the GTK run under Xvfb must show the same bytes), and
// written beside the test output, named by back end, to look at.
// LUMENGINE_WINDOW_E2E_UPDATE=1 writes the reference files afresh.
#include "lumengine/graphics/painter/Cy_Brush.h"
#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/image/PngWrite.h"
#include "platform/sync/Event.h"
#include "platform/window/WindowBackend.h"
#include "tests/window/RuntimeWindowTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

namespace lumrt {
namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 100;

// A node that paints its bound rectangle in one colour.
class Swatch : public Cy_SGNode {
public:
    explicit Swatch(Cy_Colorref c) : colour(c) {}
    Cy_Colorref colour;
};

// The scene's node drawing for this test: the root's children in z order,
// each a filled rectangle.
class SwatchGraph : public Cy_SceneGraph {
public:
    using Cy_SceneGraph::Cy_SceneGraph;

protected:
    void DrawNodes(Cy_Painter* painter, const Cy_Rect&) override
    {
        Cy_SGNodeArray* children = GetRoot()->GetChildren();
        for (int32_t i = 0; i < children->count; ++i)
            if (auto* swatch = dynamic_cast<Swatch*>(children->items[i])) {
                Cy_Rect r;
                swatch->GetRealBoundRect(r, 0);
                CyPainterFillRect(painter, Cy_Brush(swatch->colour), r);
            }
    }
};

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

struct Counter : Cy_WndMsgTarget {
    std::atomic<int> calls{0};
    int WindowMessageProc(unsigned int code, Cy_WndMsgParam p1, Cy_WndMsgParam p2) override
    {
        ++calls;
        return Cy_WndMsgTarget::WindowMessageProc(code, p1, p2);
    }
};

void Queue(Cy_SGCommand* command)
{
    ASSERT_EQ(Cy_SGCommand::RequestToPreRander(command), 0);
}

// Pumps the thread's messages until done() or 10 s went by. The waits are
// in GetMessageW, where a native back end serves its display and the
// presents handed to it; a ticker keeps a message coming so no wait lasts.
template <typename Done>
bool PumpUntil(Done done)
{
    const DWORD self = GetCurrentThreadId();
    std::atomic<bool> stop{false};
    std::thread ticker([&] {
        while (!stop) {
            PostThreadMessageW(self, WM_NULL, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool met = false;
    MSG msg{};
    while (!(met = done()) && std::chrono::steady_clock::now() < until)
        if (GetMessageW(&msg, nullptr, 0, 0) > 0)
            DispatchMessageW(&msg);
    stop = true;
    ticker.join();
    return met;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class Cy_WindowEndToEnd : public testwin::HeadlessWindows {
protected:
    void SetUp() override
    {
        if (std::strcmp(plat::CurrentWindowBackend().Name(), "headless") != 0 && !std::getenv("DISPLAY") &&
            !std::getenv("WAYLAND_DISPLAY"))
            GTEST_SKIP() << "no display for the " << plat::CurrentWindowBackend().Name() << " window back end";
        HeadlessWindows::SetUp();
        Cy_PreRenderManager* manager = Cy_PreRenderManager::GetManager();
        manager->Init();
        ASSERT_EQ(manager->Start(), 0);
    }
    void TearDown() override
    {
        Cy_PreRenderManager::GetManager()->Stop();
        HeadlessWindows::TearDown();
    }
};

TEST_F(Cy_WindowEndToEnd, TwoWindowsBuiltByQueuedCommandsPaintAndPresent)
{
    struct Scene {
        int x;
        const char* name;
        Cy_Colorref colours[3];
        Cy_Rect areas[3];
        Cy_Point onTop;  // inside the first swatch and a later one
        Cy_Point ground;  // inside none
    };
    const Scene scenes[2] = {
        {40, "first",
         {{40, 120, 220, 255}, {230, 90, 40, 255}, {30, 160, 60, 255}},
         {{10, 10, 90, 60}, {50, 30, 150, 90}, {20, 70, 70, 95}},
         {89, 59},
         {155, 5}},
        {260, "second",
         {{200, 40, 160, 255}, {250, 200, 30, 255}, {20, 20, 20, 255}},
         {{0, 0, 160, 30}, {30, 20, 130, 80}, {70, 40, 90, 100}},
         {40, 25},
         {5, 95}},
    };
    Cy_Window* windows[2];
    std::unique_ptr<SwatchGraph> graphs[2];
    Swatch* moved[2];
    for (int w = 0; w < 2; ++w) {
        windows[w] = testwin::Held(new Cy_Window);
        ASSERT_EQ(windows[w]->Create(WS_POPUP | WS_VISIBLE, scenes[w].x, 40, kWidth, kHeight, nullptr, 1), 1);
        graphs[w] = std::make_unique<SwatchGraph>(windows[w], kWidth, kHeight);
        SwatchGraph* graph = graphs[w].get();
        for (int i = 0; i < 3; ++i) {
            auto* swatch = new Swatch(scenes[w].colours[i]);
            Queue(new Cy_SGCMD_AddNode(graph, graph->GetRoot(), swatch));
            Queue(new Cy_SGCMD_SetArea(graph, swatch, scenes[w].areas[i]));
            if (i == 0)
                moved[w] = swatch;
        }
        // The first swatch goes on top of the others.
        Queue(new Cy_SGCMD_BringToFront(graph, graph->GetRoot(), moved[w]));
        graph->ExpendDirtyRect({0, 0, kWidth, kHeight});
        windows[w]->refreshPending = 1;
        ASSERT_EQ(graph->RequestRefresh(), 0);
    }

    // Workers post and send records while the UI thread pumps.
    auto* counter = testwin::Held(new Counter);
    std::atomic<int> sent{-2};
    std::thread poster([&] {
        for (int i = 0; i < 500; ++i)
            windows[0]->PostWindowMessage(0x600, Cy_WndMsgParam::Integer(i), {}, counter);
    });
    std::thread sender([&] { sent = windows[1]->SendWindowMessage(0x601, {}, {}, counter); });
    // Both renders announced (0x701 cleared the marks) and every record in.
    ASSERT_TRUE(PumpUntil([&] {
        return windows[0]->refreshPending == 0 && windows[1]->refreshPending == 0 && counter->calls == 501;
    }));
    poster.join();
    sender.join();
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(counter->calls, 501);
    // The paints' presents are queued behind the renders; a fence after
    // them shows they ran.
    plat::Event done(false, false);
    Queue(new Fence(windows[1], done));
    ASSERT_TRUE(PumpUntil([&] { return done.Wait(0) == plat::WAIT_OBJECT_0; }));
    // A native display shows a window some time after it was made; its
    // expose paints it again, through the same road.
    ASSERT_TRUE(PumpUntil([&] {
        for (Cy_Window* window : windows) {
            plat::WindowPixels presented;
            if (!plat::ReadPresentedPixels(window->hwnd, &presented) || presented.width != kWidth)
                return false;
        }
        return true;
    }));

    for (int w = 0; w < 2; ++w) {
        plat::WindowPixels shown;
        ASSERT_TRUE(plat::ReadWindowPixels(windows[w]->hwnd, &shown));
        ASSERT_EQ(shown.width, kWidth);
        ASSERT_EQ(shown.height, kHeight);
        // What the window shows is the back buffer, opaque.
        const auto* bits = reinterpret_cast<const uint8_t*>(windows[w]->backBuffer.bits);
        int differ = 0;
        for (size_t i = 0; i < shown.bgra.size(); ++i)
            differ += (i % 4 != 3 && shown.bgra[i] != bits[i]);
        EXPECT_EQ(differ, 0) << scenes[w].name;
        // Spot checks: the top swatch over the others, the white ground.
        const auto at = [&](int x, int y) { return &shown.bgra[size_t(y * kWidth + x) * 4]; };
        const Cy_Colorref c = scenes[w].colours[0];
        const uint8_t* top = at(scenes[w].onTop.x, scenes[w].onTop.y);
        EXPECT_EQ(top[0], c.blue) << scenes[w].name;
        EXPECT_EQ(top[1], c.green) << scenes[w].name;
        EXPECT_EQ(top[2], c.red) << scenes[w].name;
        const uint8_t* ground = at(scenes[w].ground.x, scenes[w].ground.y);
        EXPECT_EQ(ground[0] & ground[1] & ground[2], 255) << scenes[w].name;

        const std::string png =
            plat::EncodePng(shown.bgra.data(), kWidth, kHeight, kWidth * 4, plat::PixelOrder::BGRA, false);
        const std::string out = ::testing::TempDir() + "window_e2e_" + scenes[w].name + "_" +
                                plat::CurrentWindowBackend().Name() + ".png";
        std::ofstream(out, std::ios::binary) << png;
        std::printf("shown: %s\n", out.c_str());
        const std::string reference = std::string(LUMENGINE_WINDOW_E2E) + "/window_" + scenes[w].name + ".png";
        if (std::getenv("LUMENGINE_WINDOW_E2E_UPDATE"))
            std::ofstream(reference, std::ios::binary) << png;
        EXPECT_TRUE(ReadFile(reference) == png) << "differs from " << reference;
    }

    for (int w = 0; w < 2; ++w) {
        DestroyWindow(windows[w]->hwnd);  // the destroy hand-shake with the running loop
        graphs[w]->Destroy();
        graphs[w].reset();
        windows[w]->Release();
    }
    counter->Release();
}

}  // namespace
}  // namespace lumrt
