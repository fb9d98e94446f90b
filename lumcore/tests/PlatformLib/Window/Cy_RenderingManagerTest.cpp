// The rendering worker: its request calls queue nothing, its loop-state
// counter, its queue type, and one urgent paint request served on its
// thread when a test starts it.
#include "lumcore/PlatformLib/Window/Cy_RenderingManager.h"

#include "platform/sync/Event.h"
#include "platform/thread/Thread.h"
#include "tests/PlatformLib/Window/Cy_PaintScene.h"

#include <gtest/gtest.h>

using namespace cy_paint_test;

namespace {

class Cy_RenderingManagerTest : public PaintScene {
protected:
    void TearDown() override
    {
        Cy_RenderingManager::StopManager();
        PaintScene::TearDown();
    }
};

}  // namespace

TEST_F(Cy_RenderingManagerTest, RequestCallsQueueNothingAndLoopStateCounts)
{
    Cy_ContainerCanvas* root = MakeWindow(20, 20, 0xFF102030);
    Window()->ExchangeUpdateBitmap(1);
    EXPECT_EQ(Cy_RenderingManager::SendRequest(Window(), 2, Window()->GetWindowHandle()), 0);
    EXPECT_EQ(Cy_RenderingManager::SendRequest(root, 2), 0);
    EXPECT_EQ(Of(root)->draws, 0);
    EXPECT_EQ(Window()->ExchangeUpdateBitmap(1), 1);

    Cy_RenderingManager::ResetLoopState();
    Cy_RenderingManager::SetLoopState();
    Cy_RenderingManager::SetLoopState();
    EXPECT_EQ(Cy_RenderingManager::GetLoopState(), 2);
    Cy_RenderingManager::ResetLoopState();
    EXPECT_EQ(Cy_RenderingManager::GetLoopState(), 0);

    Cy_ObjectPtrT<Cy_RenderingRequestObjectArray> queue(new Cy_RenderingRequestObjectArray());
    EXPECT_STREQ(queue->GetTypeName(), "RenderingRequestObjectArray");
    EXPECT_TRUE(queue->IsInstanceOf("ObjectArray"));
    EXPECT_TRUE(queue->IsInstanceOf("ArrayBase"));
}

TEST_F(Cy_RenderingManagerTest, StartedWorkerServesAnUrgentPaintOnItsThread)
{
    Cy_ContainerCanvas* root = MakeWindow(20, 20, 0xFF102030);
    Cy_RenderingManager::StartManager();
    Cy_RenderingManager::StartManager();  // running: nothing more

    plat::Event done(true, false);
    Cy_ObjectPtrT<Cy_RenderingRequest> request(new Cy_RenderingRequest());
    request->window = Window();
    request->kind = Cy_RenderingRequest::kPaint;
    request->hwnd = Window()->GetWindowHandle();
    request->done = &done;
    Window()->ExchangeUpdateBitmap(1);
    ASSERT_TRUE(Cy_RenderingManager::QueueRequest(request.Get(), true));
    ASSERT_EQ(done.Wait(10000), plat::WAIT_OBJECT_0);

    EXPECT_EQ(Of(root)->draws, 1);
    EXPECT_NE(Cy_RenderingManager::GetRendererThreadId(), 0u);
    EXPECT_NE(Cy_RenderingManager::GetRendererThreadId(), plat::CurrentThreadId());
    EXPECT_EQ(Window()->ExchangeUpdateBitmap(0), 0);
    Cy_WindowImageBitmap& buffer = Window()->GetPainter()->GetWindowImageBitmap();
    EXPECT_EQ(buffer.GetPixels()[5 * 20 + 5], 0xFF102030u);

    Cy_RenderingManager::StopManager();
    Cy_RenderingManager::StopManager();  // stopped: nothing more
}
