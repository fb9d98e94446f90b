// The named-resource cache: requests that wait, share and revive; what
// releasing, clearing and aborting do to an item of each status; objects
// handed to items and managers; shared tables; and many threads sharing one
// URL.
#include "lumcore/PlatformLib/Resource/Cy_ResourceManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Counts the items it makes, so a test can tell a reused or revived item from a new one. NewItem
// goes through the same CreateItem, so items built by hand raise the count as well.
class PlainManager : public Cy_ResourceManager {
public:
    // Builds an item without listing it: the caller must still Append it. The status is set
    // directly, so an item made with the default CY_RESOURCE_READY holds no object, which is
    // enough for tests that look only at counts and tables.
    Cy_ResourceItemPtr NewItem(const char* name, int32_t uses, int32_t state = CY_RESOURCE_READY)
    {
        // The counted pointer takes hold of the raw result at once, so the item lives even if no
        // manager ever lists it.
        Cy_ResourceItemPtr item(CreateItem());
        item->SetName(name);
        item->SetState(state);
        item->SetManager(this);
        // With uses 0 the loop does nothing and the item keeps the count it was created with. The
        // release table uses this to push a count below zero.
        for (int32_t i = 0; i < uses; ++i)
            item->AddUse();
        return item;
    }

    // Atomic because CreateItem runs on many threads in the last test.
    std::atomic<int> created{0};

protected:
    Cy_ResourceItem* CreateItem() override
    {
        ++created;
        return new Cy_ResourceItem;
    }
};

// A manager that produces its object as soon as an item is made, inside the
// same hold of the section, so that no requester ever waits.
class LoadingManager : public PlainManager {
public:
    // m_object keeps its own hold on the object for the manager's whole life, which is one of the
    // two fixed references counted at the end of the thread test.
    explicit LoadingManager(Cy_Object* object) : m_object(object) {}

    // The lock must span both the base call and the registration. If it were let go between them,
    // another thread could find the item still waiting, get 0 with no object and leave its
    // response queued.
    int32_t Request(const char* url, Cy_ResponseObject* response, Cy_ObjectPtr& object) override
    {
        plat::CriticalSectionLock lock(m_lock);
        const int32_t result = Cy_ResourceManager::Request(url, response, object);
        Cy_ResourceItem* item = LiveItem(url);
        // Only a freshly made item is still waiting here. A listed or revived one is already
        // loaded, and the base call has filled the output for it.
        if (result == 0 && item && item->GetState() == CY_RESOURCE_WAITING) {
            item->RegisterObject(m_object.Get());
            // The base call queued this response on the new item. Nobody else will collect it, so
            // it is taken off and dropped; otherwise the item would carry it along while parked.
            item->TakeWaitingResponses();
            // The base call leaves the output alone for a waiting item, so the object is handed
            // over here.
            object = m_object;
        }
        return result;
    }

private:
    Cy_ObjectPtr m_object;
};

Cy_ObjectPtr NewResponse()
{
    return Cy_ObjectPtr(new Cy_ResponseObject);
}

// An unchecked cast that gives a borrowed pointer. Pass only what NewResponse made, and keep the
// counted pointer alive while the result is in use.
Cy_ResponseObject* AsResponse(const Cy_ObjectPtr& object)
{
    return static_cast<Cy_ResponseObject*>(object.Get());
}

}  // namespace

TEST(Cy_ResourceManager, RequestsWaitForTheObjectThenShareIt)
{
    PlainManager manager;
    Cy_ObjectPtr first = NewResponse();
    Cy_ObjectPtr second = NewResponse();
    // A non-null marker for the output: with null there, a request that leaves the output alone
    // would look the same as one that sets it to null.
    Cy_ObjectPtr untouched(new Cy_ResourceItem);  // any counted object
    Cy_ObjectPtr out = untouched;

    // A request without a response is refused before any item is made, as the count of 0 on the
    // next line shows.
    EXPECT_EQ(manager.Request("u", nullptr, out), -1);
    EXPECT_EQ(manager.created.load(), 0);

    ASSERT_EQ(manager.Request("u", AsResponse(first), out), 0);
    Cy_ResourceItem* item = manager.GetItem("u");
    ASSERT_NE(item, nullptr);
    EXPECT_STREQ(item->GetName(), "u");
    EXPECT_EQ(item->GetUseCount(), 1);
    EXPECT_EQ(item->GetState(), CY_RESOURCE_WAITING);
    EXPECT_EQ(item->GetManager(), &manager);
    EXPECT_EQ(out.Get(), untouched.Get());

    // Still at status 0: the second requester waits and is not counted.
    ASSERT_EQ(manager.Request("u", AsResponse(second), out), 0);
    EXPECT_EQ(manager.created.load(), 1);
    EXPECT_EQ(item->GetUseCount(), 1);
    ASSERT_EQ(item->GetWaitingCount(), 2);
    EXPECT_EQ(item->GetWaitingResponse(0), first.Get());
    EXPECT_EQ(item->GetWaitingResponse(1), second.Get());

    Cy_ObjectPtr object(new Cy_ResourceItem);
    EXPECT_EQ(item->RegisterObject(object.Get()), 0);
    EXPECT_EQ(item->GetState(), CY_RESOURCE_READY);
    Cy_ObjectPtr third = NewResponse();
    ASSERT_EQ(manager.Request("u", AsResponse(third), out), 0);
    EXPECT_EQ(out.Get(), object.Get());
    // The first request gave one use and the waiting second gave none, so this third request
    // brings the count to 2, not 3.
    EXPECT_EQ(item->GetUseCount(), 2);
    EXPECT_EQ(item->GetWaitingCount(), 2);  // a loaded item keeps no more

    // Taking the responses hands over the whole array and empties the item. A second take gives
    // null rather than an empty array, so callers must test the result.
    Cy_ResponseObjectArrayObjectPtr waiting = item->TakeWaitingResponses();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->GetCount(), 2);
    EXPECT_EQ(item->GetWaitingCount(), 0);
    EXPECT_FALSE(item->TakeWaitingResponses());
}

TEST(Cy_ResourceManager, ALoadedItemIsParkedAtItsLastReleaseAndRevivedByTheNextRequest)
{
    PlainManager manager;
    Cy_ObjectPtr object(new Cy_ResourceItem);
    Cy_ObjectPtr response = NewResponse();
    Cy_ObjectPtr out;
    ASSERT_EQ(manager.Request("u", AsResponse(response), out), 0);
    // A counted hold of the test's own, so the item can still be inspected once GetItem no longer
    // finds it.
    Cy_ResourceItemPtr item(manager.GetItem("u"));
    item->RegisterObject(object.Get());

    EXPECT_EQ(manager.ReleaseItem("u"), 0);
    EXPECT_EQ(manager.GetItem("u"), nullptr);
    EXPECT_EQ(manager.GetReleasedCount(), 1);
    EXPECT_EQ(manager.IsReleasedName("u"), 1);
    EXPECT_EQ(item->GetManager(), &manager);  // parked, still this manager's
    // Release looks only at listed items. A parked one has no use left to give back, so a second
    // release fails.
    EXPECT_EQ(manager.ReleaseItem("u"), -1);
    EXPECT_EQ(manager.SetObject("u", nullptr), 0);  // released items are not searched
    EXPECT_EQ(item->GetObject(), object.Get());

    ASSERT_EQ(manager.Request("u", AsResponse(response), out), 0);
    EXPECT_EQ(out.Get(), object.Get());
    EXPECT_EQ(manager.GetItem("u"), item.Get());
    // The release took the count from 1 to 0 and the revival brings it back to 1, so one more
    // release would park the item again.
    EXPECT_EQ(item->GetUseCount(), 1);
    EXPECT_EQ(item->GetWaitingCount(), 1);  // only the first request waited
    EXPECT_EQ(manager.GetReleasedCount(), 0);
    EXPECT_EQ(manager.IsReleasedName("u"), 0);
    EXPECT_EQ(manager.created.load(), 1);
}

TEST(Cy_ResourceManager, ReleaseClearAndAbortByStatusAndCount)
{
    // Each row lists one item under "u", applies one operation and compares what remains. For
    // example, releasing a loaded item with 2 uses leaves it listed with 1, while releasing it
    // with 1 use moves it to the released table.
    enum Op { kRelease, kClear, kAbort };
    struct Case {
        Op op;
        int32_t state;
        int32_t uses;
        int32_t result;
        int32_t usesAfter;  // -1: no longer listed
        int32_t parked;
    } const cases[] = {
        {kRelease, CY_RESOURCE_READY, 2, 0, 1, 0},
        {kRelease, CY_RESOURCE_READY, 1, 0, -1, 1},
        {kRelease, CY_RESOURCE_READY, 0, 0, -1, 0},  // below 0: dropped, not parked
        {kRelease, CY_RESOURCE_WAITING, 2, 0, 1, 0},
        {kRelease, CY_RESOURCE_WAITING, 1, 0, -1, 0},
        {kRelease, CY_RESOURCE_FAILED, 1, 0, -1, 0},
        {kClear, CY_RESOURCE_READY, 2, 0, 1, 0},
        {kClear, CY_RESOURCE_READY, 1, 0, -1, 0},  // never parked, even loaded
        {kClear, CY_RESOURCE_WAITING, 1, 0, -1, 0},
        {kClear, CY_RESOURCE_FAILED, 0, 0, -1, 0},
        {kAbort, CY_RESOURCE_READY, 1, -1, 1, 0},  // loaded: nothing changes
        {kAbort, CY_RESOURCE_WAITING, 2, 0, 1, 0},
        {kAbort, CY_RESOURCE_WAITING, 1, 0, -1, 0},
        {kAbort, CY_RESOURCE_FAILED, 1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << c.op << " state " << c.state << " uses " << c.uses);
        // A new manager for each row, so a parked item from one row cannot add to the released
        // count of the next.
        PlainManager manager;
        // This hold keeps the item alive after the manager drops it, which the check of its
        // manager pointer below depends on.
        Cy_ResourceItemPtr item = manager.NewItem("u", c.uses, c.state);
        ASSERT_EQ(manager.Append("u", item.Get()), 0);
        int32_t result = 0;
        switch (c.op) {
        case kRelease: result = manager.ReleaseItem("u"); break;
        case kClear: result = manager.ClearItem("u"); break;
        case kAbort: result = manager.AbortItem("u"); break;
        }
        EXPECT_EQ(result, c.result);
        // Null when the item is no longer listed, whether it was parked or dropped. The next check
        // turns that into the -1 used in the table.
        const Cy_ResourceItem* listed = manager.GetItem("u");
        EXPECT_EQ(listed ? listed->GetUseCount() : -1, c.usesAfter);
        EXPECT_EQ(manager.GetReleasedCount(), c.parked);
        // An item that left both tables no longer names the manager.
        EXPECT_EQ(item->GetManager(), listed || c.parked ? &manager : nullptr);
    }

    PlainManager manager;
    EXPECT_EQ(manager.ReleaseItem("missing"), -1);
    EXPECT_EQ(manager.ClearItem("missing"), -1);
    EXPECT_EQ(manager.AbortItem("missing"), -1);
}

TEST(Cy_ResourceManager, ObjectsHandedToItemsAndManagers)
{
    PlainManager manager;
    Cy_ObjectPtr a(new Cy_ResourceItem);
    Cy_ObjectPtr b(new Cy_ResourceItem);
    Cy_ResourceItemPtr item = manager.NewItem("u", 1, CY_RESOURCE_WAITING);
    ASSERT_EQ(manager.Append("u", item.Get()), 0);
    EXPECT_EQ(manager.Append("u", manager.NewItem("u", 1).Get()), -1);  // the first item stays
    EXPECT_EQ(manager.Append("v", nullptr), -1);

    // SetObject stores the object but leaves the status alone, so the item goes on waiting;
    // RegisterObject is the call that changes the status. The result is 1 for a listed name and 0
    // for an unknown one.
    EXPECT_EQ(manager.SetObject("u", a.Get()), 1);
    EXPECT_EQ(item->GetObject(), a.Get());
    EXPECT_EQ(item->GetState(), CY_RESOURCE_WAITING);
    // One reference is the local pointer's and the other is the item's.
    EXPECT_EQ(a->GetRefCount(), 2);
    EXPECT_EQ(manager.SetObject("missing", a.Get()), 0);

    // Without an object the item fails and keeps what it held.
    EXPECT_EQ(item->RegisterObject(nullptr), 0);
    EXPECT_EQ(item->GetState(), CY_RESOURCE_FAILED);
    EXPECT_EQ(item->GetObject(), a.Get());
    // A failed item can still be completed later. Storing b gives up the item's hold on a, whose
    // count falls from 2 to 1.
    EXPECT_EQ(item->RegisterObject(b.Get()), 0);
    EXPECT_EQ(item->GetState(), CY_RESOURCE_READY);
    EXPECT_EQ(item->GetObject(), b.Get());
    EXPECT_EQ(a->GetRefCount(), 1);

    EXPECT_TRUE(item->IsInstanceOf("ResourceItem"));
    EXPECT_TRUE(item->IsInstanceOf(Cy_ResourceItem::_TypeCode()));
    EXPECT_TRUE(item->IsInstanceOf(Cy_ResponseObject::_TypeName()));
    EXPECT_TRUE(item->IsInstanceOf(Cy_ResponseObject::_TypeCode()));
    EXPECT_FALSE(item->IsInstanceOf("ResourceItemArray"));
    // An item that was never named gives an empty string, not null, so its name can be compared
    // without a check.
    EXPECT_STREQ(Cy_ResourceItem().GetName(), "");
}

TEST(Cy_ResourceManager, AppendSharesTheOtherManagersItems)
{
    PlainManager mine;
    PlainManager other;
    Cy_ResourceItemPtr kept = mine.NewItem("a", 1);
    Cy_ResourceItemPtr shadowed = other.NewItem("a", 1);
    Cy_ResourceItemPtr shared = other.NewItem("b", 1);
    ASSERT_EQ(mine.Append("a", kept.Get()), 0);
    ASSERT_EQ(other.Append("a", shadowed.Get()), 0);
    // The result follows the item's place in the table: 0 for the first entry, 1 for this second
    // one.
    ASSERT_EQ(other.Append("b", shared.Get()), 1);

    // Only names not yet listed are taken over. "a" keeps its own item and "b" is added, so the
    // count becomes 2, not 3. The source keeps both of its items.
    EXPECT_EQ(mine.Append(other), 0);
    // Appending a manager to itself succeeds and changes nothing.
    EXPECT_EQ(mine.Append(mine), 0);
    EXPECT_EQ(mine.GetItemCount(), 2);
    EXPECT_EQ(mine.GetItem("a"), kept.Get());
    EXPECT_EQ(mine.GetItem("b"), shared.Get());
    EXPECT_EQ(other.GetItemCount(), 2);

    // Letting it go here leaves it with its own manager.
    EXPECT_EQ(mine.ClearItem("b"), 0);
    EXPECT_EQ(mine.GetItem("b"), nullptr);
    EXPECT_EQ(other.GetItem("b"), shared.Get());
    // The item's manager pointer is cleared only by the manager it names; here it names the other
    // one, so it stays.
    EXPECT_EQ(shared->GetManager(), &other);
}

TEST(Cy_ResourceManager, AReleasedNameListedAnewReplacesTheStaleReleasedItem)
{
    PlainManager manager;
    Cy_ResourceItemPtr stale = manager.NewItem("a", 1);
    Cy_ResourceItemPtr newer = manager.NewItem("a", 1);
    ASSERT_EQ(manager.Append("a", stale.Get()), 0);
    ASSERT_EQ(manager.ReleaseItem("a"), 0);
    ASSERT_EQ(manager.Append("a", newer.Get()), 0);
    // A second item of the same name is released while the first is still parked. The released
    // table holds one item for a name, so the count stays 1.
    EXPECT_EQ(manager.ReleaseItem("a"), 0);
    EXPECT_EQ(manager.GetReleasedCount(), 1);
    EXPECT_EQ(manager.GetItemCount(), 0);

    Cy_ObjectPtr out;
    Cy_ObjectPtr response = NewResponse();
    ASSERT_EQ(manager.Request("a", AsResponse(response), out), 0);
    // The revived item shows which of the two was kept: the one released last.
    EXPECT_EQ(manager.GetItem("a"), newer.Get());
    // Parks the item again, so that the reset below has a released item to drop.
    ASSERT_EQ(manager.ReleaseItem("a"), 0);

    manager.ResetContent();
    EXPECT_EQ(manager.GetReleasedCount(), 0);
    EXPECT_EQ(manager.IsReleasedName("a"), 0);
    EXPECT_EQ(newer->GetManager(), nullptr);
}

TEST(Cy_ResourceManager, ItemsOutlivingTheirManagerNoLongerNameIt)
{
    // Declared outside the block so that it outlives the manager.
    Cy_ResourceItemPtr held;
    {
        PlainManager manager;
        Cy_ObjectPtr out;
        Cy_ObjectPtr response = NewResponse();
        ASSERT_EQ(manager.Request("u", AsResponse(response), out), 0);
        held = manager.GetItem("u");
        EXPECT_EQ(held->GetManager(), &manager);
    }
    // The manager clears the pointer as it goes away; otherwise the item would be left naming a
    // destroyed object. The waiting response stays with the item.
    EXPECT_EQ(held->GetManager(), nullptr);
    EXPECT_EQ(held->GetWaitingCount(), 1);
}

// Every thread asks for the same URL and lets it go, some by release (the
// item is parked at its last requester and revived by the next), some by
// clearing (dropped and made anew); the counts must end where they began.
TEST(Cy_ResourceManager, ThreadsRequestAndReleaseOneUrl)
{
    Cy_ObjectPtr object(new Cy_ResourceItem);
    {
        LoadingManager manager(object.Get());
        constexpr int kThreads = 8;
        constexpr int kRounds = 400;
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        // The thread number is captured by value, since the loop variable changes while the
        // threads run.
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&, t] {
                Cy_ObjectPtr response = NewResponse();
                for (int i = 0; i < kRounds; ++i) {
                    // New for each round, so an object left from an earlier request cannot hide
                    // one that failed to deliver.
                    Cy_ObjectPtr out;
                    if (manager.Request("shared", AsResponse(response), out) != 0 || out.Get() != object.Get())
                        ++wrong;
                    // Listed by this thread's request, so loaded: never aborted.
                    if (manager.AbortItem("shared") != -1)
                        ++wrong;
                    // Mixes both ways out across threads and rounds. In round 0 threads 0 and 5
                    // clear while the others release; each thread clears in 80 of its 400 rounds.
                    const int32_t done =
                        (t + i) % 5 == 0 ? manager.ClearItem("shared") : manager.ReleaseItem("shared");
                    // This thread's request added one use that nobody else gives back, so the item
                    // must still be listed here, whatever the other threads do.
                    if (done != 0)
                        ++wrong;
                    if (manager.GetItemCount() > 1 || manager.GetReleasedCount() > 1)
                        ++wrong;
                }
            });
        for (std::thread& thread : threads)
            thread.join();

        EXPECT_EQ(wrong.load(), 0);
        EXPECT_EQ(manager.GetItem("shared"), nullptr);
        EXPECT_GE(manager.created.load(), 1);
        // Held here, by the manager, and by the parked item when the last
        // thread released.
        EXPECT_EQ(object->GetRefCount(), 2 + manager.GetReleasedCount());
    }
    // With the manager gone only the local pointer is left. A count above 1 would mean that some
    // listed, parked or cleared item was leaked along with its hold.
    EXPECT_EQ(object->GetRefCount(), 1);
}
