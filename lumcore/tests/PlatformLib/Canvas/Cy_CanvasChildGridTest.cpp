// The child grid stands in for a scan of every child: a walk that takes its
// candidates and tests each must stop exactly where the full scan stops,
// for children of every kind, clips of every size and points anywhere.
#include "lumcore/PlatformLib/Canvas/Cy_CanvasChildGrid.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Entry = Cy_CanvasChildGrid::Entry;

bool Meets(const Entry& e, int64_t l, int64_t t, int64_t r, int64_t b, bool paintOnly)
{
    if (!e.plain || e.nonClient || (paintOnly && !e.paintsInside))
        return true;
    return l < e.rect.right && e.rect.left < r && t < e.rect.bottom && e.rect.top < b;
}

bool Holds(const Entry& e, int64_t x, int64_t y)
{
    if (!e.plain || e.nonClient)
        return true;
    return x >= e.rect.left && x < e.rect.right && y >= e.rect.top && y < e.rect.bottom;
}

// Deterministic pseudo-random numbers, so a failure repeats.
struct Numbers {
    uint32_t state = 12345;
    int Next(int lo, int hi)
    {
        state = state * 1103515245u + 12345u;
        return lo + int((state >> 8) % uint32_t(hi - lo + 1));
    }
};

// A form-like grid of small boxes with the odd ones mixed in: empty,
// inverted, huge, non-client, transformed, painting outside, far away.
std::vector<Entry> Children(Numbers& n, int count)
{
    std::vector<Entry> out;
    for (int i = 0; i < count; ++i) {
        Entry e;
        const int x = n.Next(-50, 1200), y = n.Next(-50, 600);
        e.rect = Cy_Rect(x, y, x + n.Next(1, 40), y + n.Next(1, 30));
        e.plain = true;
        e.paintsInside = n.Next(0, 9) != 0;
        switch (n.Next(0, 24)) {
            case 0: e.rect = Cy_Rect(x, y, x, y + 5); break;               // empty
            case 1: e.rect = Cy_Rect(x + 9, y + 9, x, y); break;           // inverted
            case 2: e.rect = Cy_Rect(-100, -100, 1400, 800); break;        // covers all
            case 3: e.nonClient = true; break;
            case 4: e.plain = false; break;
            case 5: e.rect = Cy_Rect(2000000000, 5, 2000000010, 9); break;  // far away
            default: break;
        }
        out.push_back(e);
    }
    return out;
}

}  // namespace

TEST(Cy_CanvasChildGridTest, CandidatesWalkAsTheFullScan)
{
    Numbers n;
    for (const int count : {0, 1, 7, 60, 1000}) {
        SCOPED_TRACE(count);
        const std::vector<Entry> children = Children(n, count);
        Cy_CanvasChildGrid grid;
        grid.Build(children);
        ASSERT_TRUE(grid.Usable());
        int gatheredClips = 0;
        for (int q = 0; q < 300; ++q) {
            // Clips from a pixel to more than the whole area, some empty.
            const int64_t l = n.Next(-80, 1250), t = n.Next(-80, 650);
            const int64_t r = l + n.Next(0, q % 3 == 0 ? 1400 : 60), b = t + n.Next(0, q % 3 == 0 ? 800 : 40);
            const bool paintOnly = q % 2 == 0;
            const int first = n.Next(0, count);
            std::vector<int> expected, walked;
            for (int i = first; i < count; ++i)
                if (Meets(children[size_t(i)], l, t, r, b, paintOnly))
                    expected.push_back(i);
            for (int i = first; (i = grid.NextCandidate(i, count, l, t, r, b, paintOnly)) < count; ++i)
                if (Meets(children[size_t(i)], l, t, r, b, paintOnly))
                    walked.push_back(i);
            ASSERT_EQ(walked, expected) << "clip " << l << "," << t << "," << r << "," << b;
            std::vector<int> answers;
            for (int i = 0; (i = grid.NextCandidate(i, count, l, t, r, b, paintOnly)) < count; ++i)
                answers.push_back(i);
            // The children a walk stops at: the candidates less the filed
            // ones the clip misses; asked twice, the second from the kept
            // answer.
            std::vector<int> stops;
            for (int i : answers)
                if (Meets(children[size_t(i)], l, t, r, b, paintOnly))
                    stops.push_back(i);
            for (int ask = 0; ask < 2; ++ask) {
                int32_t meeting[32];
                const int met = grid.Meeting(l, t, r, b, paintOnly, children, meeting, 32);
                if (met >= 0) {
                    ASSERT_EQ(std::vector<int>(meeting, meeting + met), stops) << "ask " << ask;
                    gatheredClips += ask == 0;
                } else  // too many to list: the walk goes by the grid's cells instead
                    ASSERT_GT(answers.size(), 32u) << "ask " << ask;
            }

            const int64_t x = n.Next(-60, 1260), y = n.Next(-60, 660);
            const int top = count - 1 - n.Next(0, count);
            expected.clear();
            walked.clear();
            for (int i = top; i >= 0; --i)
                if (Holds(children[size_t(i)], x, y))
                    expected.push_back(i);
            for (int i = top; (i = grid.PrevCandidate(i, 0, x, y)) >= 0; --i)
                if (Holds(children[size_t(i)], x, y))
                    walked.push_back(i);
            ASSERT_EQ(walked, expected) << "point " << x << "," << y;
        }
        if (count <= 60)  // more odd children than fit in the list: never gathered
            EXPECT_GT(gatheredClips, 50);
    }
}

TEST(Cy_CanvasChildGridTest, OnlyTheChildrenNearASmallClipAreCandidates)
{
    // 40 x 25 boxes on a 31 x 26 pitch: a clip inside one box has at most
    // the boxes of its few cells as candidates, not the thousand.
    std::vector<Entry> children;
    for (int i = 0; i < 1000; ++i) {
        Entry e;
        e.rect = Cy_Rect(i % 40 * 31, i / 40 * 26, i % 40 * 31 + 28, i / 40 * 26 + 22);
        e.plain = e.paintsInside = true;
        children.push_back(e);
    }
    Cy_CanvasChildGrid grid;
    grid.Build(children);
    const Cy_Rect clip(623, 261, 630, 270);
    int candidates = 0;
    std::vector<int> met;
    for (int i = 0; (i = grid.NextCandidate(i, 1000, clip.left, clip.top, clip.right, clip.bottom, true)) < 1000;
         ++i, ++candidates)
        if (children[size_t(i)].rect.left < clip.right && clip.left < children[size_t(i)].rect.right &&
            children[size_t(i)].rect.top < clip.bottom && clip.top < children[size_t(i)].rect.bottom)
            met.push_back(i);
    EXPECT_LE(candidates, 12);
    EXPECT_EQ(met, std::vector<int>{420});
    candidates = 0;
    met.clear();
    for (int i = 999; (i = grid.PrevCandidate(i, 0, 625, 265)) >= 0; --i, ++candidates)
        if (children[size_t(i)].rect.Contains(625, 265))
            met.push_back(i);
    EXPECT_LE(candidates, 12);
    EXPECT_EQ(met, std::vector<int>{420});
    // Between the boxes nothing holds the point.
    for (int i = 999; (i = grid.PrevCandidate(i, 0, 29, 23)) >= 0; --i)
        EXPECT_FALSE(children[size_t(i)].rect.Contains(29, 23));
}

// The children a walk stops at, kept for the last clip, go with the
// children they were found among: a grid built again answers the same
// clip from its new children.
TEST(Cy_CanvasChildGridTest, AClipAskedAgainAfterARebuildFindsTheNewChildren)
{
    // 8 x 8 boxes of 20 on a pitch of 30; the clip is box 10's.
    std::vector<Entry> children(64);
    for (int i = 0; i < 64; ++i) {
        const int x = i % 8 * 30, y = i / 8 * 30;
        children[size_t(i)].rect = Cy_Rect(x, y, x + 20, y + 20);
        children[size_t(i)].plain = children[size_t(i)].paintsInside = true;
    }
    const auto meeting = [&](Cy_CanvasChildGrid& grid) {
        int32_t found[32];
        const int count = grid.Meeting(60, 30, 80, 50, true, children, found, 32);
        return std::vector<int>(found, found + std::max(count, 0));
    };
    Cy_CanvasChildGrid grid;
    grid.Build(children);
    EXPECT_EQ(meeting(grid), std::vector<int>{10});
    std::swap(children[10].rect, children[50].rect);
    grid.Build(children);
    EXPECT_EQ(meeting(grid), std::vector<int>{50});
}
