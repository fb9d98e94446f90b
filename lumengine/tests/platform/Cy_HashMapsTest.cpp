// The runtime's hash maps (int-keyed, text-keyed, the ordered hash array)
// and the locked command queue.
#include "lumengine/platform/Cy_HandleMapT.h"
#include "lumengine/platform/Cy_LockQueueT.h"
#include "lumengine/platform/Cy_StringHashArrayT.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace lumrt {
namespace {

Cy_XString Text(const std::u16string& s) { return Cy_XString(s.c_str(), static_cast<int32_t>(s.size())); }

// Null text hashes to 0, while empty text gives the seed 5381. For "a" the value is 5381 * 33 + 97
// = 177670.
TEST(Cy_HashText, IsDjb2OverUtf16Units)
{
    EXPECT_EQ(CyHashText(nullptr, 0), 0u);
    EXPECT_EQ(CyHashText(u"", 0), 5381u);
    EXPECT_EQ(CyHashText(u"a", 1), 5381u * 33u + 97u);
    // A unit above 0xFF counts whole, not as two bytes.
    EXPECT_EQ(CyHashText(u"\u3042", 1), 5381u * 33u + 0x3042u);
    // The arithmetic must be unsigned 32-bit: for "onclick" the product passes 2^32 at the fourth
    // unit and wraps, and the map's hash has to wrap alike.
    uint32_t h = 5381;
    for (char16_t c : std::u16string(u"onclick"))
        h = h * 33u + c;
    EXPECT_EQ(CyHashText(Text(u"onclick")), h);
}

// Six entries take the table from 5 to 11 buckets. Removing keys 6 to 3 leaves two entries, which
// is not below 11 / 4 = 2, so the table stays. Removing key 2 leaves one and shrinks it to 5,
// where it remains when empty.
TEST(Cy_HandleMapT, GrowsAndShrinksByTheQuarterRuleNeverBelowFive)
{
    Cy_HandleMapT<int> map;
    EXPECT_EQ(map.BucketCount(), 5);
    EXPECT_FALSE(map.Remove(7));  // nothing there yet
    for (int key = 1; key <= 6; ++key)
        ASSERT_TRUE(map.Insert(key, key * 10));
    EXPECT_EQ(map.BucketCount(), 11);
    // A duplicate key is refused and the first value stays: 30, not 99.
    EXPECT_FALSE(map.Insert(3, 99));
    EXPECT_EQ(*map.Lookup(3), 30);

    struct Step { int key; int buckets; };
    // 11 / 4 = 2: two entries keep 11 buckets, one shrinks to five.
    for (Step s : {Step{6, 11}, Step{5, 11}, Step{4, 11}, Step{3, 11}, Step{2, 5}, Step{1, 5}}) {
        ASSERT_TRUE(map.Remove(s.key));
        EXPECT_EQ(map.BucketCount(), s.buckets) << "after removing " << s.key;
    }
    EXPECT_EQ(map.Count(), 0);
}

TEST(Cy_HandleMapT, AbsentRemovalChangesNothingAndNegativeKeysWork)
{
    Cy_HandleMapT<int> map;
    for (int key : {-1, -6, 4, 9, 14, 19})  // 4, 9, 14, 19 share a bucket of five
        ASSERT_TRUE(map.Insert(key, key));
    // Taken after the inserts, since six entries have already grown the table. The failed removal
    // of 24 must then leave both the count and this size alone.
    const int buckets = map.BucketCount();
    EXPECT_FALSE(map.Remove(24));
    EXPECT_EQ(map.Count(), 6);
    EXPECT_EQ(map.BucketCount(), buckets);
    for (int key : {-1, -6, 4, 9, 14, 19})
        EXPECT_EQ(*map.Lookup(key), key);
    EXPECT_EQ(map.Lookup(24), nullptr);
}

// Lookup compares the whole text, so neither another case nor a shorter prefix matches. Empty text
// is a key like any other.
TEST(Cy_TextMapT, KeysAreCaseSensitive)
{
    Cy_TextMapT<int> map;
    ASSERT_TRUE(map.Insert(Text(u"onclick"), 1));
    EXPECT_EQ(map.Lookup(Text(u"onClick")), nullptr);
    EXPECT_EQ(map.Lookup(Text(u"onclic")), nullptr);
    EXPECT_EQ(*map.Lookup(Text(u"onclick")), 1);
    ASSERT_TRUE(map.Insert(Text(u""), 2));
    EXPECT_EQ(*map.Lookup(Text(u"")), 2);
}

// The twelve keys run from "ka" to "kl" with values 0 to 11, so a value also tells the position at
// which it was added.
TEST(Cy_StringHashArrayT, KeepsInsertionOrderThroughRemovalAndRebuild)
{
    Cy_StringHashArrayT<int> array;
    std::vector<std::u16string> keys;
    for (int i = 0; i < 12; ++i)
        keys.push_back(u"k" + std::u16string(1, char16_t(u'a' + i)));
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(array.Add(Text(keys[i]), i));
    // 11 entries exceed twice five: rebuilt to 5 + 11 = 16; 12 stay under 32.
    EXPECT_EQ(array.BucketCount(), 16);
    EXPECT_FALSE(array.Add(Text(u"kc"), 99));
    EXPECT_EQ(array.Lookup(Text(u"KC")), nullptr);

    // Taking out positions 2 and 0 moves the later entries down without reordering them: 1 comes
    // first, then 3 to 11.
    ASSERT_TRUE(array.Remove(Text(u"kc")));
    ASSERT_TRUE(array.Remove(Text(u"ka")));
    EXPECT_FALSE(array.Remove(Text(u"kc")));
    std::vector<int> order;
    for (int i = 0; i < array.Count(); ++i) {
        // Each key must look up to the position it is listed at, which fails if removal shifts the
        // entries but leaves old indexes in the hash chains.
        order.push_back(array.ValueAt(i));
        EXPECT_EQ(array.IndexOf(array.KeyAt(i)), i);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(*array.Lookup(Text(u"kl")), 11);
}

// Counts the objects alive, so zero at the end of a test means that every command pushed was
// deleted. The counter is atomic because the threaded test creates and deletes objects on
// different threads.
struct Counted {
    static inline std::atomic<int> live{0};
    Counted() { ++live; }
    virtual ~Counted() { --live; }
};

TEST(Cy_LockQueueT, PopsInOrderClearsAndTakesWhole)
{
    {
        Cy_LockQueueT<Counted> queue;
        // A marker that is never dereferenced: Pop on an empty queue returns -1 and must leave the
        // caller's pointer as it was.
        Counted* out = reinterpret_cast<Counted*>(0x1);
        EXPECT_EQ(queue.Pop(out), -1);
        EXPECT_EQ(out, reinterpret_cast<Counted*>(0x1));

        Counted* first = new Counted;
        ASSERT_EQ(queue.Push(first), 0);
        ASSERT_EQ(queue.Push(new Counted), 0);
        ASSERT_EQ(queue.Pop(out), 0);
        EXPECT_EQ(out, first);
        // Pop hands the command over to the caller, whereas Clear deletes the commands still
        // queued.
        delete out;
        queue.Clear();
        EXPECT_EQ(queue.Count(), 0);
        EXPECT_EQ(Counted::live, 0);

        ASSERT_EQ(queue.Push(new Counted), 0);
        ASSERT_EQ(queue.Push(new Counted), 0);
        Cy_CommandNodeT<Counted>* head;
        Cy_CommandNodeT<Counted>* tail;
        int32_t count;
        // The whole chain passes to the caller and the queue is empty afterwards. The caller then
        // owns both parts of each link: the command goes with delete, the node with CyMemFree.
        queue.TakeAll(head, tail, count);
        EXPECT_EQ(count, 2);
        EXPECT_EQ(queue.Count(), 0);
        for (auto* node = head; node;) {
            // The link is read before the node that holds it is freed.
            auto* next = node->next;
            delete node->command;
            CyMemFree(node);
            node = next;
        }
        ASSERT_EQ(queue.Push(new Counted), 0);  // the destructor deletes it
    }
    EXPECT_EQ(Counted::live, 0);
}

TEST(Cy_LockQueueT, ProducersOnManyThreadsLoseNothing)
{
    Cy_LockQueueT<Counted> queue;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&] {
            for (int i = 0; i < 1000; ++i)
                queue.Push(new Counted);
        });
    int popped = 0;
    // Popping runs alongside the four producers, and an empty queue just means another try. The
    // loop ends only once all 4 * 1000 commands have come out.
    for (Counted* c; popped < 4000;)
        if (queue.Pop(c) == 0) {
            delete c;
            ++popped;
        }
    for (auto& p : producers)
        p.join();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_EQ(Counted::live, 0);
}

}  // namespace
}  // namespace lumrt
