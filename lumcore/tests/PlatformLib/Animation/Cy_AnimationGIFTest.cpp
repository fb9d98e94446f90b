// The animated-picture player on a headless window: frames advance and
// wrap, repeat limits stop the player on its last frame, repaints reach the
// owner on the owner's thread only, and a destroyed player leaves the
// thread's list and is not reached by a repaint request still queued.
// Waits are for states (messages, the thread's record count), never for
// time.
#include "lumcore/PlatformLib/Animation/Cy_AnimationGIF.h"

#include "lumpaint/PlatformLib/Image/Cy_ImageLoader.h"
#include "tests/PlatformLib/Window/Cy_WindowTestScene.h"

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

using namespace cy_window_test;

namespace {

struct Repaint {
    std::thread::id thread;
    int index;
};

// A window that notes every invalidation with the frame its player shows.
class RecordingWindow : public Cy_Window {
public:
    void InvalidateWindow() override
    {
        repaints.push_back({std::this_thread::get_id(), player ? player->GetCurrentIdx() : -1});
        Cy_Window::InvalidateWindow();
    }
    std::vector<Repaint> repaints;
    const Cy_AnimationGIF* player = nullptr;
};

// A component whose canvas is the window's root canvas.
class OwnerComponent : public Cy_Component {
public:
    void Redraw(int kind) override { redraws.push_back({std::this_thread::get_id(), kind}); }
    int IsInit() const override { return initialising; }
    std::vector<Repaint> redraws;  // the kind in place of the index
    int initialising = 0;
};

// Frames of 2 × 2 pixels with the given delays.
Cy_ImageObjectPtr Picture(std::initializer_list<uint32_t> delays)
{
    auto* list = new Cy_ImageLoadInfoList;
    for (uint32_t delay : delays) {
        auto* frame = new Cy_ImageLoadInfo;
        frame->Create(2, 2, 4, 0);
        frame->delay = delay;
        list->AddImageLoadInfo(frame);
    }
    Cy_ImageObjectPtr picture(new Cy_ImageObject);
    picture->SetImageIdx(list);
    picture->GetImageItem()->SetStatus(1);
    return picture;
}

class Cy_AnimationGIFTest : public WindowScene {
protected:
    void SetUp() override
    {
        WindowScene::SetUp();
        m_component = new OwnerComponent;
        m_component->AddRef();
        m_root = new Cy_ContainerCanvas();
        m_root->AddRef();
        m_root->Create(m_component, nullptr, nullptr, Cy_Rect(0, 0, 40, 30), 0, CY_CANVAS_FOCUSACCEPT);
        m_component->canvas = m_root;
        m_window = new RecordingWindow;
        m_window->AddRef();
        m_window->AttachCanvas(m_root, 0);
        ASSERT_EQ(m_window->Create(0x10000000 | 0x80000000, 0, 0, 40, 30, nullptr), 1);
        Pump();
        m_window->repaints.clear();
    }

    void TearDown() override
    {
        m_window->Destroy();
        Pump();
        m_window->DetachCanvas();
        m_root->AttachObject(nullptr);
        m_window->Release();
        m_root->Release();
        m_component->Release();
        WindowScene::TearDown();
    }

    // Dispatches messages, blocking for each, until done() holds.
    template <class Done>
    void PumpUntil(Done done)
    {
        MSG msg{};
        while (!done() && GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    static Cy_AnimationGIFThread& Thread() { return Cy_AnimationGIFThread::Get(); }

    OwnerComponent* m_component = nullptr;
    Cy_ContainerCanvas* m_root = nullptr;
    RecordingWindow* m_window = nullptr;
};

}  // namespace

TEST_F(Cy_AnimationGIFTest, FramesAdvanceAndWrapWithRepaintsOnTheOwnersThread)
{
    Cy_AnimationGIF player;
    m_window->player = &player;
    ASSERT_EQ(player.SetAnigifInfo(m_window, Picture({10, 20, 5}), -1), 1);
    EXPECT_EQ(Thread().GetInfoCount(), 1);
    EXPECT_TRUE(Thread().IsRunning());
    EXPECT_EQ(player.GetCurrentIdx(), 0);

    // Until the index came back to 0 after frame 2 had been reached.
    bool reachedLast = false;
    bool wrapped = false;
    PumpUntil([&] {
        for (const Repaint& repaint : m_window->repaints) {
            reachedLast = reachedLast || repaint.index == 2;
            wrapped = wrapped || (reachedLast && repaint.index == 0);
        }
        return wrapped;
    });
    ASSERT_TRUE(wrapped);
    for (const Repaint& repaint : m_window->repaints)
        EXPECT_EQ(repaint.thread, std::this_thread::get_id());
    EXPECT_EQ(player.StopAnigif(), 1);
    EXPECT_EQ(player.StopAnigif(), 0);
    EXPECT_FALSE(Thread().IsRunning());
}

TEST_F(Cy_AnimationGIFTest, RepeatLimitStopsOnTheLastFrame)
{
    for (const int repeat : {1, 2}) {
        SCOPED_TRACE(repeat);
        Cy_AnimationGIF player;
        player.SetAnigifInfo(m_window, Picture({5, 5, 5}), repeat);
        // While the record lives, frame changes keep posting repaints.
        PumpUntil([&] { return Thread().GetInfoCount() == 0; });
        EXPECT_EQ(player.GetCurrentIdx(), 2);
        EXPECT_FALSE(Thread().IsRunning());
        Pump();
    }

    // A limit of 0 drops the record at its first due time, frame unchanged.
    Cy_AnimationGIF player;
    player.SetAnigifInfo(m_window, Picture({5, 5, 5}), -1);
    EXPECT_EQ(player.StartAnigif(0, 5), 1);
    EXPECT_EQ(Thread().GetInfoCount(), 1);  // a second start keeps one record
    while (Thread().GetInfoCount() != 0)
        std::this_thread::yield();
    EXPECT_EQ(player.GetCurrentIdx(), 0);
    EXPECT_EQ(player.UpdateRepeatAnigif(-1, 5), 0);
}

TEST_F(Cy_AnimationGIFTest, OnlyPainterBackedOwnersWithSeveralFramesPlay)
{
    Cy_AnimationGIF player;
    Cy_ObjectPtr plain(new Cy_Object);
    player.SetAnigifInfo(plain, Picture({5, 5}), -1);
    EXPECT_EQ(Thread().GetInfoCount(), 0);
    player.SetAnigifInfo(m_window, Picture({5}), -1);
    EXPECT_EQ(Thread().GetInfoCount(), 0);
    player.SetAnigifInfo(m_window, Cy_ImageObjectPtr(), -1);
    EXPECT_EQ(Thread().GetInfoCount(), 0);

    // A component repaints through Redraw(1), unless it is being set up.
    player.SetAnigifInfo(m_component, Picture({5, 5}), -1);
    EXPECT_EQ(Thread().GetInfoCount(), 1);
    PumpUntil([&] { return m_component->redraws.size() >= 2; });
    for (const Repaint& redraw : m_component->redraws) {
        EXPECT_EQ(redraw.thread, std::this_thread::get_id());
        EXPECT_EQ(redraw.index, 1);
    }
    m_component->initialising = 1;
    const size_t before = m_component->redraws.size();
    MSG msg{};
    while (!PeekMessageW(&msg, m_window->GetWindowHandle(), 0, 0, PM_NOREMOVE))
        std::this_thread::yield();
    Pump();
    player.StopAnigif();
    Pump();
    EXPECT_EQ(m_component->redraws.size(), before);

    // Setting an owner alone stops the player and drops the picture.
    player.SetAnigifInfo(m_component, Picture({5, 5}), -1);
    EXPECT_EQ(player.SetAnigifInfo(m_component), 1);
    EXPECT_EQ(Thread().GetInfoCount(), 0);
    EXPECT_TRUE(player.GetPicture().IsNull());
}

TEST_F(Cy_AnimationGIFTest, DestroyedPlayerLeavesTheListAndItsQueuedRepaint)
{
    auto player = std::make_unique<Cy_AnimationGIF>();
    m_window->player = player.get();
    player->SetAnigifInfo(m_window, Picture({5, 5, 5}), -1);
    // Wait until a repaint request is queued for the window, then destroy
    // the player with the request still in the queue.
    MSG msg{};
    while (!PeekMessageW(&msg, m_window->GetWindowHandle(), 0, 0, PM_NOREMOVE))
        std::this_thread::yield();
    m_window->player = nullptr;
    player.reset();
    EXPECT_EQ(Thread().GetInfoCount(), 0);
    EXPECT_FALSE(Thread().IsRunning());
    const size_t before = m_window->repaints.size();
    Pump();
    EXPECT_EQ(m_window->repaints.size(), before);

    // The thread wakes again for the next player.
    Cy_AnimationGIF next;
    next.SetAnigifInfo(m_window, Picture({5, 5}), -1);
    EXPECT_TRUE(Thread().IsRunning());
    PumpUntil([&] { return next.GetCurrentIdx() == 1 && !m_window->repaints.empty(); });
    next.StopAnigif();
}
