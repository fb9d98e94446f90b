// Magnetic snapping of a moved or resized component: the snap distance,
// ties between targets, margins only beside an overlapping target, never
// to itself, the edges a resize handle moves, the snapped resize offsets
// and the guide lines' repaint area.
#include "lumdesignkit/designsurface/snap/Cy_MagneticManager.h"
#include "tests/designsurface/TiAbcSurface.h"

namespace Cy_MagneticManagerTest {

// A (40, 30, 140, 70) moves; B and C are placed by each test.
struct MagneticScene : TiAbcSurface {
    Cy_MagneticManager manager;
    void Start(std::initializer_list<Cy_Object*> targets)
    {
        manager.SetSurface(surface);
        manager.Reset();
        for (Cy_Object* target : targets)
            manager.AddTarget(target);
        manager.AddMoving(a);
        manager.BuildEdgeLists();
    }
};

TEST_F(MagneticScene, SnapsWithinNinePixels)
{
    for (int gap : {9, 10, 11}) {
        // B's left edge gap - 1 right of where A's lands after a move of 1.
        Cy_PIDFormBase::MovePosition(b, Cy_Rect(40 + gap, 200, 140 + gap, 240));
        Start({b});
        manager.SnapMove(1, 0);
        const int snaps = gap - 1 <= 9;
        EXPECT_EQ(manager.GetSnapDelta(), Cy_Point(snaps ? gap - 1 : 0, 0)) << gap;
        EXPECT_EQ(manager.GetCandidates(0).empty(), !snaps) << gap;
    }
}

TEST_F(MagneticScene, HalfwayKeepsBothAndTheFirstCorrects)
{
    Cy_PIDFormBase::MovePosition(b, Cy_Rect(36, 200, 86, 220));
    Cy_PIDFormBase::MovePosition(c, Cy_Rect(46, 300, 76, 320));
    Start({b, c});
    manager.SnapMove(1, 0);
    const auto& x = manager.GetCandidates(0);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_EQ(x[0].target, b);
    EXPECT_EQ(x[1].target, c);
    EXPECT_EQ(manager.GetSnapDelta().x, -5);
    // Both lines are repainted: from A's top down past C.
    Cy_Rect area;
    ASSERT_EQ(manager.GetGuidesRect(area, 0, 0), 1);
    EXPECT_EQ(area, Cy_Rect(35, 30 - 20 - 1, 47, 320 + 20 + 1));
}

TEST_F(MagneticScene, MarginOnlyBesideAnOverlappingTarget)
{
    // B's left less the margin is 142: A's right after a move of 1 is 1 off.
    Cy_PIDFormBase::MovePosition(b, Cy_Rect(150, 80, 250, 120));
    Start({b});
    manager.SnapMove(1, 0);
    EXPECT_TRUE(manager.GetCandidates(0).empty());
    manager.SnapMove(1, 5);  // A's span now reaches B's grown one
    ASSERT_EQ(manager.GetCandidates(0).size(), 1u);
    EXPECT_EQ(manager.GetCandidates(0)[0].kind, Cy_MagneticManager::kBeforeMargin);
    EXPECT_EQ(manager.GetSnapDelta().x, 1);
}

TEST_F(MagneticScene, NeverToItselfAndTheSameOffsetKeepsTheCandidates)
{
    Start({a});
    manager.SnapMove(3, 3);
    EXPECT_TRUE(manager.GetCandidates(0).empty());
    EXPECT_TRUE(manager.GetCandidates(1).empty());
    Cy_Rect untouched(1, 2, 3, 4);
    EXPECT_EQ(manager.GetGuidesRect(untouched, 0, 0), 0);
    EXPECT_EQ(untouched, Cy_Rect(1, 2, 3, 4));

    // A guide 4 right of A's left: found at the first offset, kept when
    // the same offset comes again even after the guide went.
    manager.Reset();
    manager.AddGuideLine(45, 0);
    manager.AddMoving(a);
    manager.BuildEdgeLists();
    manager.SnapMove(1, 0);
    ASSERT_EQ(manager.GetCandidates(0).size(), 1u);
    EXPECT_EQ(manager.GetCandidates(0)[0].kind, Cy_MagneticManager::kStartGuide);
    EXPECT_EQ(manager.GetSnapDelta(), Cy_Point(4, 0));
    manager.SnapMove(1, 0);
    EXPECT_EQ(manager.GetCandidates(0).size(), 1u);
}

// A's right handle dragged by 3 (scale 1.03): its right edge lands on 143.
TEST_F(MagneticScene, ResizeSnapsOnlyTheEdgesTheHandleMoves)
{
    // B's right is 3 past A's new right; B's left 2 before A's left as a
    // centred resize leaves it (37).
    Cy_PIDFormBase::MovePosition(b, Cy_Rect(35, 200, 146, 240));
    struct Row {
        int centred, proportional;
        size_t candidates;
        int kind, correction;
    } const rows[] = {
        {0, 0, 1, Cy_MagneticManager::kSameEnd, 3},
        // Centred: both vertical edges move; the left one is closer.
        {1, 0, 1, Cy_MagneticManager::kSameStart, -2},
        // Centred and proportional: the right edge alone.
        {1, 1, 1, Cy_MagneticManager::kSameEnd, 3},
        {0, 1, 1, Cy_MagneticManager::kSameEnd, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.centred) + std::to_string(row.proportional));
        Start({b});
        // The scales of the last call stay: another drag starts afresh.
        manager.SnapResize(0.5, 0.5, CYTRCKNODE_RIGHT, 0, 0);
        manager.SnapResize(1.03, 1.0, CYTRCKNODE_RIGHT, row.centred, row.proportional);
        const auto& x = manager.GetCandidates(0);
        ASSERT_EQ(x.size(), row.candidates);
        EXPECT_EQ(x[0].kind, row.kind);
        EXPECT_EQ(x[0].correction, row.correction);
        EXPECT_TRUE(manager.GetCandidates(1).empty());
    }
}

TEST_F(MagneticScene, SnappedResizeOffsets)
{
    Cy_PIDFormBase::MovePosition(b, Cy_Rect(35, 200, 146, 240));
    const Cy_Rect rect(40, 30, 140, 70);
    Start({b});
    manager.SnapResize(1.03, 1.0, CYTRCKNODE_RIGHT, 0, 0);
    EXPECT_EQ(manager.GetSnappedResizeRect(rect, Cy_Rect(0, 0, 3, 0), 1.03, 1.0, CYTRCKNODE_RIGHT, 0, 0),
              Cy_Rect(0, 0, 6, 0));
    // Centred on the left edge's snap: both edges move by it, mirrored.
    Start({b});
    manager.SnapResize(0.5, 0.5, CYTRCKNODE_RIGHT, 1, 0);
    manager.SnapResize(1.03, 1.0, CYTRCKNODE_RIGHT, 1, 0);
    EXPECT_EQ(manager.GetSnappedResizeRect(rect, Cy_Rect(-1, 0, 2, 0), 1.03, 1.0, CYTRCKNODE_RIGHT, 1, 0),
              Cy_Rect(-3, 0, 4, 0));
    // Same scales again: nothing new, the same answer.
    manager.SnapResize(1.03, 1.0, CYTRCKNODE_RIGHT, 1, 0);
    EXPECT_EQ(manager.GetCandidates(0).size(), 1u);

    // Nothing within reach: no guide area, the offsets unchanged.
    Cy_PIDFormBase::MovePosition(b, Cy_Rect(400, 400, 500, 500));
    Start({b});
    manager.SnapResize(1.2, 1.0, CYTRCKNODE_RIGHTBOTTOM, 0, 0);
    Cy_Rect untouched(1, 2, 3, 4);
    EXPECT_EQ(manager.GetGuidesRect(untouched, 0, 0), 0);
    EXPECT_EQ(manager.GetSnappedResizeRect(rect, Cy_Rect(0, 0, 20, 0), 1.2, 1.0, CYTRCKNODE_RIGHTBOTTOM, 1, 1),
              Cy_Rect(0, 0, 20, 0));
}

}  // namespace Cy_MagneticManagerTest
