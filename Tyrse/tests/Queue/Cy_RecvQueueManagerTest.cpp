// The receive queue: names and order of its requests, one worker handing
// items to the owner one at a time, and items freed with their request
// whether or not the owner ever saw them.
#include "Tyrse/Queue/Cy_RecvQueueManager.h"

#include "FakePushOwner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

PushRecvItemPtr MakeItem(int32_t kind)
{
    auto item = std::make_unique<PushRecvItem>();
    item->kind = kind;
    return item;
}

// A kind-1 item whose record's body shares its block with body: the
// block's count tells whether the record still lives.
PushRecvItemPtr MakeDataItem(const Cy_Buffer& body)
{
    PushRecvItemPtr item = MakeItem(PUSH_ITEM_DATA);
    item->frame = std::make_unique<PushFrameRecord>();
    item->frame->command = "DATA";
    item->frame->body = body;
    return item;
}

Cy_Buffer SharedBody()
{
    static const unsigned char bytes[] = {'r', 0x11, 'v'};
    return Cy_Buffer(bytes, sizeof bytes);
}

std::string NameOf(const Cy_RecvReqObjectPtr& request)
{
    return request ? request->GetName() : "(none)";
}

}  // namespace

TEST(RecvQueue, NamesSequenceAndDeliveryFollowPostingOrder)
{
    FakePushOwner owner;
    Cy_RecvQueueManager queue(&owner);
    ASSERT_EQ(queue.StartQueueHandler(1), 1);
    owner.SetGate(false);

    std::vector<Cy_RecvReqObjectPtr> posted;
    for (int32_t kind : {PUSH_ITEM_TIMER_START, PUSH_ITEM_LOST, PUSH_ITEM_KEEPALIVE}) {
        Cy_RecvReqObjectPtr out;
        EXPECT_EQ(queue.PostRequest(MakeItem(kind), out), 0);
        posted.push_back(out);
    }
    ASSERT_TRUE(owner.WaitInside());
    // One worker, held by the owner: the others wait their turn.
    EXPECT_EQ(queue.GetHandlerCount(), 1);
    owner.SetGate(true);
    ASSERT_TRUE(owner.WaitDelivered(3));

    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(NameOf(posted[k]), std::to_string(k));
        EXPECT_EQ(posted[k]->m_id.load(), k);
        EXPECT_TRUE(posted[k]->IsInstanceOf("RecvReqObject"));
        EXPECT_TRUE(posted[k]->IsInstanceOf(Cy_RequestObject::_TypeCode()));
    }
    const std::vector<FakePushOwner::Delivered> delivered = owner.GetDelivered();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[0].name, "0");
    EXPECT_EQ(delivered[0].kind, PUSH_ITEM_TIMER_START);
    EXPECT_EQ(delivered[1].name, "1");
    EXPECT_EQ(delivered[1].kind, PUSH_ITEM_LOST);
    EXPECT_EQ(delivered[2].name, "2");
    EXPECT_EQ(delivered[2].kind, PUSH_ITEM_KEEPALIVE);
}

TEST(RecvQueue, FourPostingThreadsGetUniqueNamesInDeliveryOrder)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 300;
    FakePushOwner owner;
    Cy_RecvQueueManager queue(&owner);
    queue.StartQueueHandler(1);

    std::atomic<bool> go{false};
    std::vector<std::thread> posters;
    std::vector<std::vector<std::string>> names(kThreads);
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            while (!go.load())
                std::this_thread::yield();
            for (int k = 0; k < kPerThread; ++k) {
                Cy_RecvReqObjectPtr out;
                queue.PostRequest(MakeItem(PUSH_ITEM_TIMER_START), out);
                names[t].push_back(NameOf(out));
            }
        });
    go.store(true);
    for (std::thread& poster : posters)
        poster.join();
    ASSERT_TRUE(owner.WaitDelivered(kThreads * kPerThread));

    std::set<std::string> distinct;
    for (const auto& list : names)
        distinct.insert(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), size_t(kThreads * kPerThread));
    // The list's order is the names' order: the worker delivers 0, 1, 2, ...
    const std::vector<FakePushOwner::Delivered> delivered = owner.GetDelivered();
    ASSERT_EQ(delivered.size(), size_t(kThreads * kPerThread));
    for (size_t k = 0; k < delivered.size(); ++k)
        ASSERT_EQ(delivered[k].name, std::to_string(k)) << "at " << k;
}

TEST(RecvQueue, ItemsDieWithTheirRequestWhenNeverDelivered)
{
    const Cy_Buffer body = SharedBody();
    struct Case {
        const char* what;
        void (*end)(Cy_RecvQueueManager& queue);
    };
    const Case cases[] = {
        {"queue destroyed with the item waiting", [](Cy_RecvQueueManager&) {}},
        {"waiting requests cleared", [](Cy_RecvQueueManager& queue) { queue.ClearQueueObjects(); }},
        {"queue stopped", [](Cy_RecvQueueManager& queue) { queue.StopQueueHandler(2000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakePushOwner owner;
        {
            // No worker allowed: the item waits in the list.
            Cy_RecvQueueManager queue(&owner);
            Cy_RecvReqObjectPtr out;
            queue.PostRequest(MakeDataItem(body), out);
            ASSERT_TRUE(out);
            ASSERT_NE(out->GetItem(), nullptr);
            out = Cy_RecvReqObjectPtr();
            EXPECT_EQ(body.GetRefCount(), 2);
            c.end(queue);
        }
        EXPECT_EQ(body.GetRefCount(), 1);
        EXPECT_TRUE(owner.GetDelivered().empty());
    }
}

TEST(RecvQueue, DeliveredItemTakenByTheOwnerIsFreedThere)
{
    const Cy_Buffer body = SharedBody();
    FakePushOwner owner;
    Cy_RecvQueueManager queue(&owner);
    queue.StartQueueHandler(1);
    Cy_RecvReqObjectPtr out;
    queue.PostRequest(MakeDataItem(body), out);
    ASSERT_TRUE(owner.WaitDelivered(1));
    EXPECT_EQ(owner.GetDelivered()[0].kind, PUSH_ITEM_DATA);
    EXPECT_EQ(out->GetItem(), nullptr);
    EXPECT_EQ(body.GetRefCount(), 1);
}

namespace {

// A request of another class, filed as a stray would be.
class StrayRequest : public Cy_RequestObject {
public:
    Cy_ResponseItem* CreateResponseItem() override { return nullptr; }
};

class StrayQueue : public Cy_RecvQueueManager {
public:
    using Cy_RecvQueueManager::Cy_RecvQueueManager;
    void FileStray()
    {
        AddQueueHandler(0);
        QueueRequest("stray", Cy_RequestObjectPtr(new StrayRequest).Get());
    }
};

}  // namespace

TEST(RecvQueue, RequestOfAnotherClassIsSkipped)
{
    FakePushOwner owner;
    StrayQueue queue(&owner);
    queue.StartQueueHandler(1);
    queue.FileStray();
    Cy_RecvReqObjectPtr out;
    queue.PostRequest(MakeItem(PUSH_ITEM_TIMER_START), out);
    ASSERT_TRUE(owner.WaitDelivered(1));
    const std::vector<FakePushOwner::Delivered> delivered = owner.GetDelivered();
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].name, "0");
}
