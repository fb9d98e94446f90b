// The node commands (tree, z order, geometry) against a scene graph and
// its dirty rectangle, the counted receiver, and the family's heap.
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SGNodeCommands.h"
#include "lumengine/scenegraph/Cy_SGReceiverRefs.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_Window.h"
#include "lummem/CyMem.h"
#include "platform/sync/Event.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

// Counts its own destruction.
class Tracked : public Cy_SGNode {
public:
    explicit Tracked(int& gone) : m_gone(gone) {}
    ~Tracked() override { ++m_gone; }

private:
    int& m_gone;
};

Cy_SGNode* AddTo(Cy_SGNode* parent, Cy_SGNode* node, const Cy_Rect& bound)
{
    node->SetBoundRect(bound);
    parent->AddChildNode(node);
    return node;
}

struct Scene {
    Cy_Window window;
    Cy_SceneGraph graph{&window, 400, 300};
    Cy_SGNode* root() { return graph.GetRoot(); }
    Cy_SGNode* pool() { return graph.GetUnlinkedPool(); }
    void Clean() { graph.PreRenderDirtyRect(); }  // no painter: empties it
};

TEST(Cy_SGNodeCommand, GeometryChangesAndTheirDirtyRectangles)
{
    enum Kind { Area, Position, Size };
    struct Row {
        const char* what;
        Kind kind;
        Cy_Rect start;
        int32_t a, b, c, d;
        Cy_Rect bound, dirty;
    } rows[] = {
        {"same area", Area, {10, 10, 50, 30}, 10, 10, 50, 30, {10, 10, 50, 30}, {}},
        {"new area", Area, {10, 10, 50, 30}, 60, 5, 70, 8, {60, 5, 70, 8}, {10, 5, 70, 30}},
        {"same position", Position, {10, 10, 50, 30}, 10, 10, 0, 0, {10, 10, 50, 30}, {}},
        {"position", Position, {0, 0, 40, 20}, 5, 5, 0, 0, {5, 5, 45, 25}, {0, 0, 45, 25}},
        {"same size", Size, {100, 50, 150, 70}, 50, 20, 0, 0, {100, 50, 150, 70}, {}},
        {"negative width", Size, {100, 50, 150, 70}, -20, 10, 0, 0, {80, 50, 100, 60}, {80, 50, 150, 70}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Scene s;
        Cy_SGNode* node = AddTo(s.root(), new Cy_SGNode, row.start);
        s.Clean();
        int result = -9;
        switch (row.kind) {
        case Area: result = Cy_SGCMD_SetArea::ExecuteCommand(&s.graph, node, {row.a, row.b, row.c, row.d}); break;
        case Position: result = Cy_SGCMD_SetPosition::ExecuteCommand(&s.graph, node, row.a, row.b); break;
        case Size: result = Cy_SGCMD_SetSize::ExecuteCommand(&s.graph, node, row.a, row.b); break;
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(node->GetBoundRect(), row.bound);
        EXPECT_EQ(s.graph.GetDirtyRect(), row.dirty);
    }
    Scene s;
    EXPECT_EQ(Cy_SGCMD_SetArea::ExecuteCommand(&s.graph, nullptr, {0, 0, 1, 1}), -1);
    EXPECT_EQ(Cy_SGCMD_SetPosition::ExecuteCommand(&s.graph, nullptr, 1, 1), -1);
    EXPECT_EQ(Cy_SGCMD_SetSize::ExecuteCommand(&s.graph, nullptr, 1, 1), -1);
    // Queued, the same change runs through Execute, which deletes it.
    Cy_SGNode* node = AddTo(s.root(), new Cy_SGNode, {0, 0, 10, 10});
    EXPECT_EQ((new Cy_SGCMD_SetPosition(&s.graph, node, 20, 30))->Execute(), 0);
    EXPECT_EQ(node->GetBoundRect(), (Cy_Rect{20, 30, 30, 40}));
}

TEST(Cy_SGNodeCommand, TreeEditsGoThroughTheUnlinkedPool)
{
    Scene s;
    int gone = 0;
    Cy_SGNode* box = AddTo(s.root(), new Cy_SGContainerNode, {100, 100, 200, 200});
    Cy_SGNode* node = AddTo(s.root(), new Tracked(gone), {10, 10, 20, 20});
    s.Clean();

    // Unlinked: parked, its old place dirty.
    EXPECT_EQ(Cy_SGCMD_UnlinkNode::ExecuteCommand(&s.graph, nullptr, node), 0);
    EXPECT_EQ(node->GetParent(), s.pool());
    EXPECT_EQ(node->IsUnlinked(), 1);
    EXPECT_EQ(s.graph.GetDirtyRect(), (Cy_Rect{10, 10, 20, 20}));
    s.Clean();
    // Added under a text node: refused, still parked.
    Cy_SGNode* text = AddTo(s.root(), new Cy_SGTextNode, {0, 0, 5, 5});
    EXPECT_EQ(Cy_SGCMD_AddNode::ExecuteCommand(&s.graph, text, node), -1);
    EXPECT_EQ(node->GetParent(), s.pool());
    // Inserted before a node that is not a child: stays parked.
    EXPECT_EQ(Cy_SGCMD_InsertNode::ExecuteCommand(&s.graph, box, node, text), 0);
    EXPECT_EQ(node->GetParent(), s.pool());
    // Added elsewhere: out of the pool, its new place dirty.
    EXPECT_EQ(Cy_SGCMD_AddNode::ExecuteCommand(&s.graph, box, node), 0);
    EXPECT_EQ(node->GetParent(), box);
    EXPECT_EQ(node->IsUnlinked(), 0);
    EXPECT_EQ(static_cast<Cy_SGContainerNode*>(s.pool())->GetChildCount(), 0);
    EXPECT_EQ(s.graph.GetDirtyRect(), (Cy_Rect{110, 110, 120, 120}));

    // Deleting a parked node destroys it too.
    EXPECT_EQ(Cy_SGCMD_UnlinkNode::ExecuteCommand(&s.graph, box, node), 0);
    EXPECT_EQ(Cy_SGCMD_DelNode::ExecuteCommand(&s.graph, box, node), 0);
    EXPECT_EQ(gone, 1);
    EXPECT_EQ(Cy_SGCMD_DelNode::ExecuteCommand(&s.graph, nullptr, nullptr), -1);
    EXPECT_EQ(Cy_SGCMD_UnlinkNode::ExecuteCommand(&s.graph, text, box), -1);
    EXPECT_EQ(box->GetParent(), s.root());
}

TEST(Cy_SGNodeCommand, ZOrderDirtiesOnlyWhatMoved)
{
    Scene s;
    Cy_SGNode* a = AddTo(s.root(), new Cy_SGNode, {0, 0, 10, 10});
    Cy_SGNode* b = AddTo(s.root(), new Cy_SGNode, {50, 50, 60, 60});
    s.Clean();
    EXPECT_EQ(Cy_SGCMD_BringToPrev::ExecuteCommand(&s.graph, nullptr, b), 0);  // already last
    EXPECT_EQ(Cy_SGCMD_SendToNext::ExecuteCommand(&s.graph, nullptr, a), 0);   // already first
    EXPECT_EQ(s.graph.GetDirtyRect(), Cy_Rect{});
    EXPECT_EQ(Cy_SGCMD_BringToFront::ExecuteCommand(&s.graph, nullptr, a), 0);
    EXPECT_EQ(static_cast<Cy_SGContainerNode*>(s.root())->GetChild(1), a);
    EXPECT_EQ(s.graph.GetDirtyRect(), (Cy_Rect{0, 0, 10, 10}));
    EXPECT_EQ(Cy_SGCMD_MoveToPrev::ExecuteCommand(&s.graph, nullptr, a, nullptr), -1);
    EXPECT_EQ(Cy_SGCMD_SendToBack::ExecuteCommand(&s.graph, nullptr, nullptr), -1);
    // A parent without a child list moves nothing.
    EXPECT_EQ(Cy_SGCMD_BringToFront::ExecuteCommand(&s.graph, b, a), 0);
    s.Clean();
    EXPECT_EQ((new Cy_SGCMD_SetZIndex(&s.graph, nullptr, b, -1))->Execute(), 0);
    EXPECT_EQ(static_cast<Cy_SGContainerNode*>(s.root())->GetChild(0), b);
    EXPECT_EQ(s.graph.GetDirtyRect(), (Cy_Rect{50, 50, 60, 60}));
}

TEST(Cy_SGNodeCommand, CommandsCountTheirWindowAndComeFromTheSharedHeap)
{
    Scene s;
    auto* command = new Cy_SGCMD_SetArea(&s.graph, nullptr, {0, 0, 1, 1});
    EXPECT_EQ(command->GetReceiver(), &s.window);
    EXPECT_EQ(CySGReceiverRefs(&s.window), 1);
    auto* second = new (std::nothrow) Cy_SGCMD_RefreshDirtyRect(&s.graph);
    EXPECT_EQ(CySGReceiverRefs(&s.window), 2);
    EXPECT_EQ(CySGWaitReceiverFree(&s.window, 10), -1);
    delete second;
    // What the script module does with a block it made: destroy, then
    // free through the heap itself.
    command->~Cy_SGCMD_SetArea();
    CyMemFree(command);
    EXPECT_EQ(CySGReceiverRefs(&s.window), 0);
    EXPECT_EQ(CySGWaitReceiverFree(&s.window, 0), 0);

    // A window waiting for its last command wakes when it goes.
    auto* late = new Cy_SGCMD_GetWindowBitmap(&s.window);
    std::thread dropper([late] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(late->Execute(), -1);
    });
    EXPECT_EQ(CySGWaitReceiverFree(&s.window, -1), 0);
    dropper.join();
    // A command without window counts nothing.
    Cy_SGCMD_AddNode orphan(nullptr, nullptr, nullptr);
    EXPECT_EQ(orphan.IsExistReceiver(), 0);
    EXPECT_EQ(Cy_SGCMD_AddNode::ExecuteCommand(nullptr, nullptr, s.root()), -1);
}

TEST(Cy_SGNodeCommand, ARefreshQueuedAfterDestroyNeverPaintsAndReleasesTheWindow)
{
    plat::headless::Reset();
    Cy_PreRenderManager* manager = Cy_PreRenderManager::GetManager();
    manager->Init();
    ASSERT_EQ(manager->Start(), 0);
    {
        Scene s;
        s.window.painter = new Cy_Painter;
        s.window.backBuffer.Init(40, 30);
        s.window.OnDestroy();
        s.graph.ExpendDirtyRect({0, 0, 40, 30});
        ASSERT_EQ(s.graph.RequestRefresh(), 0);
        // A live window's fence: what was queued before it is done.
        Cy_Window other;
        plat::Event done(false, false);
        struct Fence : Cy_SGCommand {
            plat::Event& e;
            Fence(Cy_Window* w, plat::Event& d) : Cy_SGCommand(w), e(d) {}
            int Execute() override { e.Set(); delete this; return 0; }
        };
        ASSERT_EQ(Cy_SGCommand::RequestToPreRander(new Fence(&other, done)), 0);
        ASSERT_EQ(done.Wait(10000), plat::WAIT_OBJECT_0);
        EXPECT_EQ(CySGWaitReceiverFree(&s.window, 5000), 0);
        // Still dirty: the refresh was dropped unexecuted.
        EXPECT_EQ(s.graph.GetDirtyRect(), (Cy_Rect{0, 0, 40, 30}));
    }
    manager->Stop();
    plat::headless::Reset();
}

// Records what each render drew: the painted rectangle and the nodes
// left unculled in it.
class RecordingGraph : public Cy_SceneGraph {
public:
    using Cy_SceneGraph::Cy_SceneGraph;
    std::vector<Cy_Rect> painted;
    std::vector<int> shown;

protected:
    void DrawNodes(Cy_Painter* painter, const Cy_Rect& dirty) override
    {
        Cy_SceneGraph::DrawNodes(painter, dirty);
        painted.push_back(dirty);
        int count = 0;
        for (int32_t i = 0; i < GetRoot()->GetChildCount(); ++i)
            count += GetRoot()->GetChild(i)->GetCulled() ? 0 : 1;
        shown.push_back(count);
    }
};

TEST(Cy_SGNodeCommand, QueuedEditsPaintTheirUnionOnceAndARepaintLeavesTheDirtyRectangle)
{
    plat::headless::Reset();
    Cy_PreRenderManager* manager = Cy_PreRenderManager::GetManager();
    manager->Init();
    ASSERT_EQ(manager->Start(), 0);
    {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"LumSGNodeCommandTest";
        RegisterClassExW(&wc);
        Cy_Window window;
        window.hwnd = CreateWindowExW(0, wc.lpszClassName, u"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                      nullptr, nullptr);
        ASSERT_NE(window.hwnd, nullptr);
        window.painter = new Cy_Painter;
        RecordingGraph graph(&window);
        ASSERT_EQ(graph.RequestResize(200, 100), 0);
        // The thread is held until every edit is queued, so they reach it
        // as one batch whatever the timing.
        // (The gate runs first, alone in its batch: the edits are queued
        // only once it holds the thread.)
        plat::Event release(true, false);
        plat::Event entered(true, false);
        struct Gate : Cy_SGCommand {
            plat::Event& e;
            plat::Event& in;
            Gate(Cy_Window* w, plat::Event& r, plat::Event& i) : Cy_SGCommand(w), e(r), in(i) {}
            int Execute() override { in.Set(); e.Wait(10000); delete this; return 0; }
        };
        ASSERT_EQ(Cy_SGCommand::RequestToPreRander(new Gate(&window, release, entered)), 0);
        ASSERT_EQ(entered.Wait(10000), plat::WAIT_OBJECT_0);
        auto* a = new Cy_SGNode;
        auto* b = new Cy_SGNode;
        a->SetBoundRect({10, 10, 20, 20});
        b->SetBoundRect({150, 50, 160, 60});
        for (Cy_SGCommand* command : std::initializer_list<Cy_SGCommand*>{
                 new Cy_SGCMD_AddNode(&graph, nullptr, a), new Cy_SGCMD_AddNode(&graph, nullptr, b),
                 new Cy_SGCMD_SetPosition(&graph, b, 170, 80), new Cy_SGCMD_RefreshDirtyRect(&graph),
                 new Cy_SGCMD_SetArea(&graph, a, {5, 5, 25, 25}), new Cy_SGCMD_RefreshDirtyRect(&graph)})
            ASSERT_EQ(Cy_SGCommand::RequestToPreRander(command), 0);
        release.Set();
        plat::Event done(false, false);
        struct Fence : Cy_SGCommand {
            plat::Event& e;
            Fence(Cy_Window* w, plat::Event& d) : Cy_SGCommand(w), e(d) {}
            int Execute() override { e.Set(); delete this; return 0; }
        };
        ASSERT_EQ(Cy_SGCommand::RequestToPreRander(new Fence(&window, done)), 0);
        ASSERT_EQ(done.Wait(10000), plat::WAIT_OBJECT_0);
        // The resize painted the whole window; the two refreshes of one
        // batch paint once, the union of both edits (cut to the window).
        ASSERT_GE(graph.painted.size(), 2u);
        EXPECT_EQ(graph.painted.front(), (Cy_Rect{0, 0, 200, 100}));
        EXPECT_EQ(graph.painted.back(), (Cy_Rect{5, 5, 180, 90}));
        EXPECT_EQ(graph.shown.back(), 2);
        EXPECT_EQ(graph.GetDirtyRect(), Cy_Rect{});

        // A repaint of a given rectangle: only a is in it, and what is
        // dirty stays so.
        graph.ExpendDirtyRect({100, 0, 110, 10});
        EXPECT_EQ(Cy_SGCMD_Refresh::ExecuteCommand(&graph, {0, 0, 30, 30}), 0);
        EXPECT_EQ(graph.painted.back(), (Cy_Rect{0, 0, 30, 30}));
        EXPECT_EQ(graph.shown.back(), 1);
        EXPECT_EQ(graph.GetDirtyRect(), (Cy_Rect{100, 0, 110, 10}));
        EXPECT_EQ(Cy_SGCMD_GetWindowBitmap::ExecuteCommand(&window), -1);
        // The rendered announcements, one a render.
        MSG msg{};
        size_t announced = 0;
        while (PeekMessageW(&msg, window.hwnd, Cy_Window::EngineMessageId(), Cy_Window::EngineMessageId(),
                            PM_REMOVE)) {
            delete Cy_Window::TakeEngineMessage(msg.lParam);
            ++announced;
        }
        EXPECT_EQ(announced, graph.painted.size());
        window.OnDestroy();
        DestroyWindow(window.hwnd);
    }
    manager->Stop();
    plat::headless::Reset();
}

}  // namespace
}  // namespace lumrt
