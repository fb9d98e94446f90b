// The ring that holds a thread's input and posted messages: order through
// wrap-around, growth while wrapped, a value put before the front, removal
// from the middle and by predicate, and storage kept
// when the queue empties so a steady stream of input allocates nothing.
#include "window/RingQueue_p.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using plat::win::RingQueue;

std::vector<int> Contents(const RingQueue<int>& q)
{
    std::vector<int> out;
    for (size_t i = 0; i < q.size(); ++i) {
        out.push_back(q[i]);
    }
    return out;
}

// A queue holding `values` whose front sits in slot `head` of the first
// ring, so what follows crosses the end of the slots.
void Fill(RingQueue<int>& q, size_t head, const std::vector<int>& values)
{
    q.push_back(-1);
    for (size_t i = 1; i < head; ++i) {
        q.push_back(-1);
        q.erase_at(0);
    }
    for (int v : values) {
        q.push_back(v);
    }
    if (head > 0) {
        q.erase_at(0);
    } else {
        q.erase_if([](int v) { return v == -1; });
    }
}

TEST(RingQueue, KeepsOrderWhenGrowingWhileWrapped)
{
    RingQueue<int> q;
    Fill(q, 12, {0, 1, 2, 3, 4, 5, 6, 7});
    const size_t first = q.capacity();
    ASSERT_EQ(first, 16u);
    std::vector<int> expected{0, 1, 2, 3, 4, 5, 6, 7};
    for (int i = 8; i < 20; ++i) {
        q.push_back(i);
        expected.push_back(i);
    }
    EXPECT_EQ(q.capacity(), first * 2);
    EXPECT_EQ(Contents(q), expected);
    EXPECT_EQ(q.back(), 19);
}

TEST(RingQueue, RemovesFromTheMiddleAndByPredicateInOrder)
{
    // Where the ring starts, so removals cross the end of the slots.
    for (const size_t head : {0u, 5u, 12u, 14u, 15u}) {
        SCOPED_TRACE(head);
        RingQueue<int> q;
        Fill(q, head, {0, 1, 2, 3, 4, 5});
        ASSERT_EQ(Contents(q), (std::vector<int>{0, 1, 2, 3, 4, 5}));
        q.erase_at(2);
        EXPECT_EQ(Contents(q), (std::vector<int>{0, 1, 3, 4, 5}));
        q.erase_at(4);
        EXPECT_EQ(Contents(q), (std::vector<int>{0, 1, 3, 4}));
        q.erase_at(0);
        EXPECT_EQ(Contents(q), (std::vector<int>{1, 3, 4}));
        q.erase_if([](int v) { return v % 2 == 1; });
        EXPECT_EQ(Contents(q), (std::vector<int>{4}));
        q.push_back(7);
        EXPECT_EQ(Contents(q), (std::vector<int>{4, 7}));
        q.erase_if([](int) { return true; });
        EXPECT_TRUE(q.empty());
        EXPECT_EQ(q.capacity(), 16u);
    }
}

TEST(RingQueue, PutsBeforeTheFrontAcrossTheEndAndWhenFull)
{
    // The front in slot `head` of the first ring of 16, with `count`
    // values: the new front steps back over slot 0, lands inside the
    // ring, or needs the ring to grow first (16 values fill it).
    struct Row {
        size_t head;
        int count;
    };
    const Row rows[] = {{0, 3}, {1, 3}, {9, 3}, {15, 10}, {0, 16}, {7, 16}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.head << " " << row.count);
        RingQueue<int> q;
        std::vector<int> first, expected{0};
        for (int v = 1; v <= row.count; ++v) {
            (v < row.count ? first : expected).push_back(v);
        }
        Fill(q, row.head, first);
        q.push_back(row.count);
        expected.insert(expected.begin() + 1, first.begin(), first.end());
        ASSERT_EQ(q.capacity(), 16u);
        q.push_front(0);
        EXPECT_EQ(Contents(q), expected);
        q.push_back(99);
        q.erase_at(0);
        expected.erase(expected.begin());
        expected.push_back(99);
        EXPECT_EQ(Contents(q), expected);
    }
}

TEST(RingQueue, ClearKeepsTheStorage)
{
    RingQueue<int> q;
    for (int i = 0; i < 40; ++i) {
        q.push_back(i);
    }
    const size_t grown = q.capacity();
    q.clear();
    EXPECT_TRUE(q.empty());
    for (int round = 0; round < 100; ++round) {
        q.push_back(round);
        q.push_back(round + 1);
        q.erase_at(0);
        q.erase_at(0);
    }
    EXPECT_EQ(q.capacity(), grown);
}

}  // namespace
