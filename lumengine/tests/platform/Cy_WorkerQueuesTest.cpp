// The pre-render thread's two queues: counts of the coalesced kinds across
// the swap, an empty pop, and a take-over into a queue that still holds
// commands.
#include "lumengine/graphics/prerender/Cy_PreRenderQueue.h"
#include "lumengine/scenegraph/Cy_SGCommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumrt {
namespace {

int s_deleted = 0;

class Typed : public Cy_SGCommand {
public:
    explicit Typed(int type) : m_type(type) {}
    ~Typed() override { ++s_deleted; }
    int DelayType() override { return m_type; }

private:
    int m_type;
};

TEST(Cy_WorkerQueues, ThreeRefreshesCountThreeAndOnlyTheLastBringsTheCountToZero)
{
    s_deleted = 0;
    Cy_PreRenderLockQueueT<Cy_SGCommand> locked;
    Cy_PreRenderSubQueueT<Cy_SGCommand> sub;
    std::vector<Cy_SGCommand*> pushed;
    for (int i = 0; i < 3; ++i) {
        pushed.push_back(new Typed(1));
        ASSERT_EQ(locked.Push(pushed.back(), 1), 0);
    }
    ASSERT_EQ(locked.Push(new Typed(2), 2), 0);
    Cy_CommandNodeT<Cy_SGCommand>* head;
    Cy_CommandNodeT<Cy_SGCommand>* tail;
    int32_t count, refreshes, resizes;
    locked.TakeAll(head, tail, count, refreshes, resizes);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(locked.Count(), 0);
    sub.AssignCounted(head, tail, count, refreshes, resizes);

    // Popping counts each coalesced command out; the one that brings its
    // kind to zero is the one that runs.
    std::vector<int> runs;
    for (Cy_SGCommand* command; sub.Pop(command) == 0;) {
        const int type = command->DelayType();
        if (sub.CountOut(type) == 0)
            runs.push_back(type);
        else
            EXPECT_NE(command, pushed[2]);
        delete command;
    }
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
    EXPECT_EQ(s_deleted, 4);
}

TEST(Cy_WorkerQueues, EmptyPopLeavesItsOutputAndTakeOverDeletesWhatWasThere)
{
    s_deleted = 0;
    Cy_PreRenderSubQueueT<Cy_SGCommand> sub;
    Cy_SGCommand* out = reinterpret_cast<Cy_SGCommand*>(0x10);
    EXPECT_EQ(sub.Pop(out), -1);
    EXPECT_EQ(out, reinterpret_cast<Cy_SGCommand*>(0x10));

    ASSERT_EQ(sub.Push(new Typed(0), 0), 0);
    ASSERT_EQ(sub.Push(new Typed(0), 0), 0);
    Cy_PreRenderLockQueueT<Cy_SGCommand> locked;
    Cy_SGCommand* incoming = new Typed(1);
    ASSERT_EQ(locked.Push(incoming, 1), 0);
    Cy_CommandNodeT<Cy_SGCommand>* head;
    Cy_CommandNodeT<Cy_SGCommand>* tail;
    int32_t count, refreshes, resizes;
    locked.TakeAll(head, tail, count, refreshes, resizes);
    sub.AssignCounted(head, tail, count, refreshes, resizes);
    EXPECT_EQ(s_deleted, 2);  // the two still queued went
    EXPECT_EQ(sub.Count(), 1);
    ASSERT_EQ(sub.Pop(out), 0);
    EXPECT_EQ(out, incoming);
    delete out;
}

}  // namespace
}  // namespace lumrt
