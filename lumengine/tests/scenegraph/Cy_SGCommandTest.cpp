// The scene-graph commands and the window's side of the hand-shakes: the
// delay types, the resize's re-attach and render, the destroy that waits
// for the pre-render thread (or, with none running, does not wait), and
// the paint that the pre-render thread presents.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/sync/Event.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumrt {
namespace {

// Records what the render step asked the nodes to draw.
class RecordingGraph : public Cy_SceneGraph {
public:
    using Cy_SceneGraph::Cy_SceneGraph;
    std::vector<Cy_Rect> drawn;

protected:
    void DrawNodes(Cy_Painter*, const Cy_Rect& dirty) override { drawn.push_back(dirty); }
};

// Counts its own destruction; runs nothing.
class Marker : public Cy_SGCommand {
public:
    Marker(Cy_Window* window, int& destroyed) : Cy_SGCommand(window), m_destroyed(destroyed) {}
    ~Marker() override { ++m_destroyed; }
    int DelayType() override { return 1; }

private:
    int& m_destroyed;
};

// Signals when it runs: what was queued before it has been done.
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

class Cy_SGCommandTest : public ::testing::Test {
protected:
    void SetUp() override { plat::headless::Reset(); }
    void TearDown() override
    {
        Cy_PreRenderManager::GetManager()->Stop();
        plat::headless::Reset();
    }

    static HWND MakeWindow(int w, int h)
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"LumSGCommandTest";
        RegisterClassExW(&wc);
        return CreateWindowExW(0, wc.lpszClassName, u"", WS_POPUP | WS_VISIBLE, 0, 0, w, h, nullptr, nullptr,
                               nullptr, nullptr);
    }

    // Takes the window's engine messages; how many announced a render
    // (the rendered code with two integer 0s).
    static int TakeRendered(HWND hwnd)
    {
        MSG msg{};
        int announced = 0;
        while (PeekMessageW(&msg, hwnd, Cy_Window::EngineMessageId(), Cy_Window::EngineMessageId(), PM_REMOVE)) {
            Cy_WndEngineMessage* message = Cy_Window::TakeEngineMessage(msg.lParam);
            if (!message)
                continue;
            if (message->code == 0x701 && message->first.kind == 1 && message->first.value == 0 &&
                message->second.kind == 1 && message->second.value == 0)
                ++announced;
            delete message;
        }
        return announced;
    }
};

TEST_F(Cy_SGCommandTest, DelayTypesAndReceivers)
{
    Cy_Window window;
    RecordingGraph graph(&window);
    Cy_SGCommand plain(&window);
    Cy_SGCMD_RefreshDirtyRect refresh(&graph);
    Cy_SGCMD_ResizeWindowImageBitmap resize(&graph, 10, 10);
    Cy_SGCMD_DestroyWindow destroy(&window);
    Cy_SGCMD_DrawWindowImageBitmap draw(&window, {0, 0, 1, 1});
    Cy_SGCommand orphan;
    struct Row { Cy_SGCommand* command; int type; int receiver; } rows[] = {
        {&plain, 0, 1}, {&refresh, 1, 1}, {&resize, 2, 1}, {&destroy, 10, 1}, {&draw, 0, 1}, {&orphan, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.command->DelayType(), row.type);
        EXPECT_EQ(row.command->IsExistReceiver(), row.receiver);
    }
    EXPECT_EQ(refresh.GetReceiver(), &window);
    EXPECT_NE(destroy.GetDestroyEvent()->GetHandle(), nullptr);
    EXPECT_EQ(Cy_SGCommand::RequestToPreRander(&orphan), -1);
}

TEST_F(Cy_SGCommandTest, ResizeAttachesTheNewBufferClearedAndRendersTheWholeWindow)
{
    struct Row { int layered; uint32_t clear; } rows[] = {{0, 0x00FFFFFFu}, {1, 0u}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.layered);
        Cy_Window window;
        window.hwnd = MakeWindow(40, 30);
        window.layered = row.layered;
        RecordingGraph graph(&window);
        Cy_SGCMD_ResizeWindowImageBitmap resize(&graph, 40, 30);
        EXPECT_EQ(Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(&window, &graph, 40, 30), -1);
        window.painter = new Cy_Painter;
        ASSERT_EQ(Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(&window, &graph, 40, 30), 0);
        ASSERT_EQ(window.backBuffer.width, 40);
        ASSERT_EQ(window.backBuffer.height, 30);
        ASSERT_TRUE(window.backBuffer.HasBits());
        for (int i = 0; i < 40 * 30; ++i)
            ASSERT_EQ(window.backBuffer.bits[i], row.clear) << i;
        EXPECT_EQ(graph.GetSceneRect(), (Cy_Rect{0, 0, 40, 30}));
        ASSERT_EQ(graph.drawn.size(), 1u);
        EXPECT_EQ(graph.drawn[0], (Cy_Rect{0, 0, 40, 30}));
        EXPECT_EQ(graph.GetDirtyRect(), Cy_Rect{});
        EXPECT_EQ(TakeRendered(window.hwnd), 1);
        DestroyWindow(window.hwnd);
    }
}

TEST_F(Cy_SGCommandTest, AResizeToNothingDrawsNothingThroughTheOldPixels)
{
    // A minimised window: the buffer has no pixels after the resize while
    // the painter still points at the freed ones.
    Cy_Window window;
    window.hwnd = MakeWindow(40, 30);
    window.painter = new Cy_Painter;
    RecordingGraph graph(&window);
    Cy_SGCMD_ResizeWindowImageBitmap resize(&graph, 0, 0);
    ASSERT_EQ(Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(&window, &graph, 40, 30), 0);
    EXPECT_EQ(TakeRendered(window.hwnd), 1);
    EXPECT_EQ(Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(&window, &graph, 0, 0), 0);
    EXPECT_FALSE(window.backBuffer.HasBits());
    // The window has no size now: nothing can be dirty, nothing is drawn.
    graph.ExpendDirtyRect({0, 0, 40, 30});
    EXPECT_EQ(graph.GetDirtyRect(), Cy_Rect{});
    EXPECT_EQ((new Cy_SGCMD_RefreshDirtyRect(&graph))->Execute(), 0);
    EXPECT_EQ(graph.drawn.size(), 1u);
    EXPECT_EQ(TakeRendered(window.hwnd), 0);
    // A size with pixels again renders again.
    ASSERT_EQ(Cy_SGCMD_ResizeWindowImageBitmap::ExecuteCommand(&window, &graph, 20, 10), 0);
    EXPECT_EQ(graph.drawn.size(), 2u);
    EXPECT_EQ(TakeRendered(window.hwnd), 1);
    DestroyWindow(window.hwnd);
}

TEST_F(Cy_SGCommandTest, ARefreshRendersTheAccumulatedDirtyRectangleOnce)
{
    Cy_Window window;
    window.hwnd = MakeWindow(40, 40);
    window.painter = new Cy_Painter;
    window.backBuffer.Init(40, 40);
    RecordingGraph graph(&window);
    graph.SetSceneSize(40, 40);
    graph.ExpendDirtyRect({5, 5, 10, 10});
    graph.ExpendDirtyRect({20, 2, 25, 8});
    // An empty rectangle still stretches a pending one to its corner.
    graph.ExpendDirtyRect({30, 30, 30, 35});
    (new Cy_SGCMD_RefreshDirtyRect(&graph))->Execute();
    ASSERT_EQ(graph.drawn.size(), 1u);
    EXPECT_EQ(graph.drawn[0], (Cy_Rect{5, 2, 30, 35}));
    // Nothing dirty: nothing drawn.
    EXPECT_EQ((new Cy_SGCMD_RefreshDirtyRect(&graph))->Execute(), 0);
    EXPECT_EQ(graph.drawn.size(), 1u);
    EXPECT_EQ(TakeRendered(window.hwnd), 1);
    DestroyWindow(window.hwnd);
}

TEST_F(Cy_SGCommandTest, OnDestroyWithoutARunningLoopPurgesAndReturnsAtOnce)
{
    Cy_Window window;
    window.OnDestroy();
    EXPECT_EQ(window.closing.load(), 1);

    Cy_Window painted;
    painted.painter = new Cy_Painter;
    int destroyed = 0;
    ASSERT_EQ(Cy_SGCommand::RequestToPreRander(new Marker(&painted, destroyed)), 0);
    painted.OnDestroy();
    EXPECT_EQ(painted.closing.load(), 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Cy_SGCommandTest, OnDestroyWaitsForTheLoopAndOnPaintIsPresentedByIt)
{
    Cy_PreRenderManager* manager = Cy_PreRenderManager::GetManager();
    manager->Init();
    ASSERT_EQ(manager->Start(), 0);
    Cy_Window window;
    window.hwnd = MakeWindow(20, 10);
    ASSERT_NE(window.hwnd, nullptr);
    window.painter = new Cy_Painter;
    RecordingGraph graph(&window);
    ASSERT_EQ(graph.RequestResize(20, 10), 0);
    // The paint is presented after the resize, by the same thread.
    window.OnPaintWnd({0, 0, 20, 10});
    plat::Event done(false, false);
    ASSERT_EQ(Cy_SGCommand::RequestToPreRander(new Fence(&window, done)), 0);
    ASSERT_EQ(done.Wait(10000), plat::WAIT_OBJECT_0);
    // Taken now: the teardown drains whatever is still queued.
    EXPECT_EQ(TakeRendered(window.hwnd), 1);
    int destroyed = 0;
    ASSERT_EQ(Cy_SGCommand::RequestToPreRander(new Marker(&window, destroyed)), 0);
    window.OnDestroy();
    // Returned: nothing of the window is queued or running any more.
    EXPECT_EQ(window.closing.load(), 1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(graph.drawn.size(), 1u);
    plat::WindowPixels pixels;
    ASSERT_TRUE(plat::ReadWindowPixels(window.hwnd, &pixels));
    ASSERT_EQ(pixels.width, 20);
    ASSERT_EQ(pixels.bgra.size(), 20u * 10 * 4);
    EXPECT_EQ(pixels.bgra[0], 255);
    EXPECT_EQ(pixels.bgra[1], 255);
    EXPECT_EQ(pixels.bgra[2], 255);
    DestroyWindow(window.hwnd);
    manager->Stop();
}

}  // namespace
}  // namespace lumrt
