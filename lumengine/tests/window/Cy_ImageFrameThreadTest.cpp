// The animated-frame thread: passes driven by hand over a virtual clock for
// the frame order, loop limits and delays, then the running thread for its
// sleep when idle and for animators freed while it runs.
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/scenegraph/Cy_SGImageFrameCommand.h"
#include "lumengine/scenegraph/Cy_SGLeafNodes.h"
#include "lumengine/scenegraph/Cy_SceneGraph.h"
#include "lumengine/window/Cy_ImageFrameThread.h"
#include "lumengine/window/Cy_Window.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "platform/window/WindowBackend.h"
#include "tests/platform/ImageProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace lumrt;

namespace {

class RecordingTarget : public Cy_ImageFrameTarget {
public:
    bool CanShow() const override { return canShow; }
    void ShowFrame(int32_t index) override
    {
        std::lock_guard<std::mutex> hold(lock);
        shown.push_back(index);
    }
    std::vector<int32_t> Shown()
    {
        std::lock_guard<std::mutex> hold(lock);
        return shown;
    }

    bool canShow = true;
    std::mutex lock;
    std::vector<int32_t> shown;
};

Cy_ObjectPtrT<Cy_ImageObject> Picture(const char* durations)
{
    Cy_ObjectPtrT<Cy_ImageObject> image(new Cy_ImageObject);
    EXPECT_EQ(image->LoadFromBytes(imagetest::AnimatedGif(durations)), 0);
    return image;
}

}  // namespace

TEST(Cy_ImageFrameThread, FramesFollowTheLoopLimitOnAVirtualClock)
{
    struct Case {
        const char* name;
        const char* durations;
        int32_t loopLimit;
        int passes;  // each of 1000 ms, so every pass is due
        std::vector<int32_t> shown;
        bool stillListed;
    };
    const Case cases[] = {
        {"one pass stops on the last frame", "30 50 70", 1, 5, {1, 2}, false},
        {"two passes", "30 50 70", 2, 6, {1, 2, 0, 1, 2}, false},
        {"for ever", "30 50 70", -1, 7, {1, 2, 0, 1, 2, 0, 1}, true},
        {"limit 0 ends at its first step", "30 50 70", 0, 2, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cy_ImageFrameThread thread(false);
        RecordingTarget target;
        Cy_ImageAnimator animator(&thread);
        animator.Start(&target, Picture(c.durations).Get(), c.loopLimit);
        ASSERT_TRUE(thread.Contains(&animator));
        EXPECT_TRUE(thread.HasWork());
        for (int k = 0; k < c.passes; ++k)
            thread.RunPass(1000);
        EXPECT_EQ(target.Shown(), c.shown);
        EXPECT_EQ(thread.Contains(&animator), c.stillListed);
        EXPECT_EQ(thread.HasWork(), c.stillListed);
    }
}

TEST(Cy_ImageFrameThread, DelaysAndRestarts)
{
    Cy_ImageFrameThread thread(false);
    RecordingTarget target;
    Cy_ImageAnimator animator(&thread);
    // Frame delays of 0 play as 100 ms.
    animator.Start(&target, Picture("0 0 40").Get(), -1);
    EXPECT_EQ(thread.RunPass(60), 40);  // frame 0 has 40 of its 100 ms left
    EXPECT_TRUE(target.Shown().empty());
    EXPECT_EQ(thread.RunPass(40), 0);
    EXPECT_EQ(thread.RunPass(1), 100);  // now on frame 1, 100 ms
    EXPECT_EQ(target.Shown(), (std::vector<int32_t>{1}));
    EXPECT_EQ(thread.RunPass(101), 40);  // frame 2 stays 40 ms
    int32_t loops = 0;
    ASSERT_TRUE(thread.Contains(&animator, &loops));
    EXPECT_EQ(loops, 1);
    // A restart resets the counters and goes back to frame 0.
    animator.Start(&target, Picture("0 0 40").Get(), -1);
    ASSERT_TRUE(thread.Contains(&animator, &loops));
    EXPECT_EQ(loops, 0);
    EXPECT_EQ(animator.GetFrameIndex(), 0);
    EXPECT_EQ(thread.RunPass(30), 70);
}

TEST(Cy_ImageFrameThread, StillPicturesAndUnshownTargetsNeverEnter)
{
    Cy_ImageFrameThread thread(false);
    RecordingTarget target;
    Cy_ImageAnimator still(&thread);
    Cy_ObjectPtrT<Cy_ImageObject> one(new Cy_ImageObject);
    const unsigned char pixel[4] = {1, 2, 3, 255};
    ASSERT_EQ(one->LoadFromPixels(pixel, 1, 1, 0), 0);
    still.Start(&target, one.Get(), -1);
    EXPECT_EQ(thread.Count(), 0);
    EXPECT_FALSE(thread.HasWork());

    RecordingTarget painterless;
    painterless.canShow = false;
    Cy_ImageAnimator hidden(&thread);
    hidden.Start(&painterless, Picture("30 50").Get(), -1);
    EXPECT_EQ(thread.Count(), 0);

    // An animation whose window loses its painter leaves at its next step.
    Cy_ImageAnimator shown(&thread);
    shown.Start(&target, Picture("30 50").Get(), -1);
    EXPECT_EQ(thread.Count(), 1);
    target.canShow = false;
    thread.RunPass(1000);
    EXPECT_EQ(thread.Count(), 0);
    EXPECT_FALSE(thread.HasWork());
}

TEST(Cy_ImageFrameThread, TheRunningThreadSleepsWhenIdleAndForgetsFreedAnimators)
{
    Cy_ImageFrameThread thread(true);
    RecordingTarget target;
    Cy_ObjectPtrT<Cy_ImageObject> image = Picture("20 20 20");
    {
        Cy_ImageAnimator animator(&thread);
        animator.Start(&target, image.Get(), -1);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The thread reads the window layer's clock: the test moves it.
        while (target.Shown().size() < 4 && std::chrono::steady_clock::now() < until) {
            plat::CurrentWindowBackend().AdvanceClock(5);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GE(target.Shown().size(), 4u);
    }  // freed while running: its entry goes first, under the list lock
    EXPECT_FALSE(thread.HasWork());
    EXPECT_EQ(thread.Count(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const uint64_t passes = thread.GetPassCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(thread.GetPassCount(), passes) << "no passes while the list is empty";

    // Many animators coming and going while the thread advances them.
    std::vector<std::unique_ptr<Cy_ImageAnimator>> many;
    for (int round = 0; round < 50; ++round) {
        many.push_back(std::make_unique<Cy_ImageAnimator>(&thread));
        many.back()->Start(&target, image.Get(), -1);
        if (round % 3 == 0)
            many.erase(many.begin());
        else
            many.front()->Start(&target, image.Get(), -1);  // a restart while it runs
        plat::CurrentWindowBackend().AdvanceClock(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    many.clear();
    EXPECT_EQ(thread.Count(), 0);
}

// The image node's side: its frame command under the graph's lock, and a
// target whose window has no painter shows nothing.
TEST(Cy_ImageFrameThread, TheImageNodesFrameCommand)
{
    Cy_Window window;
    Cy_SceneGraph graph{&window, 200, 100};
    graph.PreRenderDirtyRect();
    auto* node = new Cy_SGImageNode;
    node->SetBoundRect({10, 20, 50, 60});
    graph.GetRoot()->AddChildNode(node);
    graph.PreRenderDirtyRect();
    EXPECT_EQ(Cy_SGCMD_SetCurrentImageFrameIdx::ExecuteCommand(&graph, node, 2), 0);
    EXPECT_EQ(node->GetFrameIndex(), 2);
    const Cy_Rect dirty = graph.GetDirtyRect();
    EXPECT_EQ(dirty.left * 1000 + dirty.top, 10020);
    EXPECT_EQ(dirty.right * 1000 + dirty.bottom, 50060);
    EXPECT_EQ(Cy_SGCMD_SetCurrentImageFrameIdx::ExecuteCommand(&graph, nullptr, 2), -1);

    Cy_SGImageFrameTarget target(node, 0);
    EXPECT_FALSE(target.CanShow()) << "the window has no painter";
    Cy_ImageFrameThread thread(false);
    Cy_ImageAnimator animator(&thread);
    animator.Start(&target, Picture("30 50").Get(), -1);
    EXPECT_EQ(thread.Count(), 0);
}

// The image node's own animation: held pictures, the first paint of an
// animated one entering the process's thread, a frame command from an
// animation that has gone doing nothing, and the node leaving the list
// before it is freed.
TEST(Cy_ImageFrameThread, AnImageNodeAnimatesFromItsFirstPaintUntilItGoes)
{
    plat::headless::Reset();
    auto* window = new Cy_Window;
    window->AddRef();
    ASSERT_EQ(window->Create(WS_POPUP, 0, 0, 120, 80, nullptr, 1), 1);
    Cy_SceneGraph& graph = window->scene;
    Cy_ImageFrameThread& thread = Cy_ImageFrameThread::Instance();
    const int32_t before = thread.Count();

    auto* node = new Cy_SGImageNode;
    node->SetBoundRect({0, 0, 60, 40});
    node->SetWindow(window);
    graph.GetRoot()->AddChildNode(node);
    Cy_ObjectPtrT<Cy_ImageObject> gif = Picture("30 50 70");
    EXPECT_EQ(node->SetImage(gif.Get()), 1);
    EXPECT_EQ(node->SetImage(gif.Get()), 0) << "the same picture";
    EXPECT_EQ(node->GetAnimator(), nullptr) << "nothing runs before the first paint";
    ASSERT_EQ(node->MakeRenderRequest(window->painter), 1);
    const Cy_ImageAnimator* first = node->GetAnimator();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(thread.Contains(first));
    node->MakeRenderRequest(window->painter);
    EXPECT_EQ(node->GetAnimator(), first) << "one animation a picture";

    // A new picture stops the old animation; a still one starts none.
    Cy_ObjectPtrT<Cy_ImageObject> still(new Cy_ImageObject);
    const unsigned char pixel[4] = {1, 2, 3, 255};
    ASSERT_EQ(still->LoadFromPixels(pixel, 1, 1, 0), 0);
    node->SetFrameIndex(2);
    EXPECT_EQ(node->SetImage(still.Get()), 1);
    EXPECT_EQ(node->GetFrameIndex(), 0);
    EXPECT_FALSE(thread.Contains(first));
    node->MakeRenderRequest(window->painter);
    EXPECT_EQ(node->GetAnimator(), nullptr);

    // A command queued by an animation that has gone since changes nothing.
    auto* gone = new Cy_SGImageAnimation(node);
    const int32_t id = gone->id;
    EXPECT_TRUE(Cy_SGImageAnimation::IsLive(id, node));
    delete gone;
    EXPECT_EQ(Cy_SGCMD_SetCurrentImageFrameIdx::ExecuteCommand(&graph, node, 1, id), 0);
    EXPECT_EQ(node->GetFrameIndex(), 0);

    EXPECT_EQ(node->SetImage(gif.Get()), 1);
    node->MakeRenderRequest(window->painter);
    const Cy_ImageAnimator* running = node->GetAnimator();
    ASSERT_TRUE(running && thread.Contains(running));
    EXPECT_EQ(thread.Count(), before + 1);
    graph.GetRoot()->DelChildNode(node);  // frees the node
    EXPECT_FALSE(thread.Contains(running));
    EXPECT_EQ(thread.Count(), before);

    window->Destroy();
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    window->Release();
    plat::headless::Reset();
}
