// The overlay stack: storage and moves, the routing walks (with recording
// overlays that keep the real type names), the focus rules, the draw
// passes by layer, the tick step and the bare overlay's drawing.
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"

#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_TabOrderLayout.h"
#include "tests/designsurface/TiRecordingLayout.h"

#include <gtest/gtest.h>

namespace Cy_LayoutControlTest {

using TiRecordingLayoutTest::Log;
using TiRecordingLayoutTest::RecordingLayout;

// A stack and the log its recording overlays write to.
class LayoutStack : public ::testing::Test {
protected:
    // Base sets the real overlay type, which the routing treats differently for the grid, the step
    // and the sub-edit overlay. The stack owns the new overlay, so the returned pointer must not
    // be used once the overlay is deleted or the stack is cleared.
    template <class Base>
    RecordingLayout<Base>* Push(const char* tag, bool claims = false)
    {
        auto* layout = new RecordingLayout<Base>(tag, &log, claims);
        EXPECT_EQ(stack->AddLayout(layout), stack->CountLayout() - 1);
        return layout;
    }
    // The overlays bottom to top.
    std::vector<Cy_PIDLayout*> Order() const
    {
        std::vector<Cy_PIDLayout*> order;
        for (int i = 0; i < stack->CountLayout(); ++i)
            order.push_back(stack->GetLayout(i));
        return order;
    }

    Cy_ObjectPtrT<Cy_LayoutControl> stack{new Cy_LayoutControl};
    // Entries are compared as a whole and in order, so tests clear the log after set-up steps such
    // as SetFocus, which write entries of their own.
    Log log;
    Cy_Point point{40, 30};
};

// The walk runs from the top down. Step and grid get the press without ending it, the ruler claims
// it and the walk stops, so the tab order below leaves no entry although it would claim too. For a
// left press the handler runs before the focus change.
TEST_F(LayoutStack, LeftPressGoesToTheHighestClaimerWhileGridAndStepStillSeeIt)
{
    Push<Cy_TabOrderLayout>("taborder", true);
    auto* ruler = Push<Cy_RulerLayout>("ruler", true);
    Push<Cy_GridLayout>("grid");
    Push<Cy_StepLayout>("step");
    EXPECT_EQ(stack->RouteLButtonDown(point), 0);
    EXPECT_EQ(log, (Log{"step:down", "grid:down", "ruler:down", "ruler:focus1", "ruler:invalidate1111"}));
    EXPECT_EQ(stack->GetFocus(), ruler);
    EXPECT_EQ(ruler->IsLayoutFocus(), 1);

    // Nothing claims: the grid and step still get it, the surface handles it.
    log.clear();
    ruler->SetClaims(false);
    // Removes the tab order, the other claimer. The ruler remains but no longer claims, and so
    // logs no press.
    stack->DeleteLayout(0, 1);
    EXPECT_EQ(stack->RouteLButtonDown(point), -1);
    EXPECT_EQ(log, (Log{"step:down", "grid:down"}));
}

// The grid's own claim does not count here: it gets a plain press and the walk goes on to the
// overlay below. With that one deleted the answer is -1, although the grid still claims.
TEST_F(LayoutStack, DoubleClickReachesTheGridAsAPressAndFocusesBeforeTheClick)
{
    Push<Cy_PIDLayout>("plain", true);
    Push<Cy_GridLayout>("grid", true);
    Push<Cy_StepLayout>("step");  // no special treatment for a double click
    EXPECT_EQ(stack->RouteLButtonDblClk(point), 0);
    EXPECT_EQ(log, (Log{"grid:down", "plain:focus1", "plain:invalidate1111", "plain:dblclk"}));

    log.clear();
    stack->DeleteLayout(0, 1);
    EXPECT_EQ(stack->RouteLButtonDblClk(point), -1);
    EXPECT_EQ(log, (Log{"grid:down"}));
}

// The order is the reverse of a left press: focus first, then the handler. The lower claimer is
// not reached.
TEST_F(LayoutStack, RightPressFocusesTheClaimerBeforeItsHandler)
{
    Push<Cy_PIDLayout>("low", true);
    Push<Cy_TabOrderLayout>("taborder", true);
    EXPECT_EQ(stack->RouteRButtonDown(point), 0);
    EXPECT_EQ(log, (Log{"taborder:focus1", "taborder:invalidate1111", "taborder:rdown"}));
}

// A claim does not end these walks: "b" claims and lies on top, yet "a" is still called after it.
TEST_F(LayoutStack, MovesAndLeftReleasesReachEveryOverlay)
{
    Push<Cy_PIDLayout>("a");
    Push<Cy_PIDLayout>("b", true);
    EXPECT_EQ(stack->RouteMouseMove(point), 0);
    EXPECT_EQ(stack->RouteLButtonUp(point), 0);
    EXPECT_EQ(log, (Log{"b:move", "a:move", "b:up", "a:up"}));
}

TEST_F(LayoutStack, KeysGoToTheFocusedOverlayOrAnOpenSubEdit)
{
    auto* subEdit = Push<Cy_SubEditLayout>("subedit");
    auto* plain = Push<Cy_PIDLayout>("plain");
    unsigned int key = 65;
    CY_WINMSG_CHARCHANGE_ARG charArg;
    EXPECT_EQ(stack->RouteKeyDown(key), -1);

    // An open sub-edit takes key presses without having the focus, but not key releases or
    // characters, which still come back as -1.
    subEdit->SetSubEditing(1);
    EXPECT_EQ(stack->RouteKeyDown(key), 0);
    EXPECT_EQ(stack->RouteKeyUp(key), -1);
    EXPECT_EQ(stack->RouteChar(&charArg), -1);
    EXPECT_EQ(log, (Log{"subedit:keydown65"}));

    // A focused overlay above it takes all three.
    stack->SetFocus(plain);
    log.clear();
    EXPECT_EQ(stack->RouteKeyDown(key), 0);
    EXPECT_EQ(stack->RouteKeyUp(key), 0);
    EXPECT_EQ(stack->RouteChar(&charArg), 0);
    EXPECT_EQ(log, (Log{"plain:keydown65", "plain:keyup65", "plain:char"}));
}

// A mode begun inside an open container sits below the sub-edit overlay;
// its key presses are its own all the same.
TEST_F(LayoutStack, AFocusedOverlayBelowAnOpenSubEditTakesTheKeyPress)
{
    auto* below = Push<Cy_PIDLayout>("below");
    auto* subEdit = Push<Cy_SubEditLayout>("subedit");
    subEdit->SetSubEditing(1);
    stack->SetFocus(below);
    log.clear();
    unsigned int key = 13;
    // A walk from the top would meet the open sub-edit first, so the focused overlay has to be
    // asked before it.
    EXPECT_EQ(stack->RouteKeyDown(key), 0);
    EXPECT_EQ(log, (Log{"below:keydown13"}));
}

TEST_F(LayoutStack, FocusMovesOnlyBetweenOverlaysOfTheStack)
{
    auto* a = Push<Cy_PIDLayout>("a");
    auto* b = Push<Cy_PIDLayout>("b");
    stack->SetFocus(a);
    log.clear();
    stack->SetFocus(a);  // already focused: only a repaint
    EXPECT_EQ(log, (Log{"a:invalidate1111"}));
    EXPECT_EQ(a->IsLayoutFocus(), 1);

    // Held by this pointer and never added to the stack. Focusing it must change nothing, not even
    // take the focus from "a".
    const Cy_ObjectPtrT<Cy_PIDLayout> outsider(new RecordingLayout<Cy_PIDLayout>("out", &log));
    log.clear();
    stack->SetFocus(outsider);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stack->GetFocus(), a);

    stack->SetFocus(b);
    // The old overlay gives up the focus and repaints before the new one gains it, so the two are
    // not focused at the same time.
    EXPECT_EQ(log, (Log{"a:focus0", "a:invalidate1111", "b:focus1", "b:invalidate1111"}));
    EXPECT_EQ(a->IsLayoutFocus() + b->IsLayoutFocus(), 1);
    stack->SetFocus(nullptr);
    EXPECT_EQ(stack->GetFocus(), nullptr);
    EXPECT_EQ(b->IsLayoutFocus(), 0);
}

// Deleting the focused overlay (or clearing the stack) must not leave the
// stack pointing at it: the next focus change would call into freed memory.
TEST_F(LayoutStack, DeletingOrClearingForgetsTheFocusedOverlay)
{
    Push<Cy_PIDLayout>("a");
    auto* b = Push<Cy_PIDLayout>("b");
    stack->SetFocus(b);
    // From here on b is a dangling pointer and must not be used.
    EXPECT_EQ(stack->DeleteLayout(1, 1), 1);  // frees b: the stack held the last count
    EXPECT_EQ(stack->GetFocus(), nullptr);
    log.clear();
    stack->SetFocus(stack->GetLayout(0));
    // A "b:focus0" entry in front of these would mean that the stack still called the deleted
    // overlay.
    EXPECT_EQ(log, (Log{"a:focus1", "a:invalidate1111"}));

    stack->ClearLayouts();
    EXPECT_EQ(stack->GetFocus(), nullptr);
    auto* c = Push<Cy_PIDLayout>("c");
    log.clear();
    stack->SetFocus(c);
    EXPECT_EQ(log, (Log{"c:focus1", "c:invalidate1111"}));
}

TEST_F(LayoutStack, IndicesOutsideTheStackChangeNothing)
{
    EXPECT_EQ(stack->GetLayout(0), nullptr);
    EXPECT_EQ(stack->CountLayout(), 0);
    EXPECT_EQ(stack->DeleteLayout(0, 1), 0);
    // Moving an index onto itself still needs an overlay there: it fails on the empty stack and
    // succeeds below with three.
    EXPECT_EQ(stack->Move(0, 0), 0);

    auto* a = Push<Cy_PIDLayout>("a");
    auto* b = Push<Cy_PIDLayout>("b");
    auto* c = Push<Cy_PIDLayout>("c");
    EXPECT_EQ(stack->GetLayout(-1), nullptr);
    EXPECT_EQ(stack->GetLayout(3), nullptr);
    EXPECT_EQ(stack->Move(2, 2), 1);
    EXPECT_EQ(Order(), (std::vector<Cy_PIDLayout*>{a, b, c}));
    EXPECT_EQ(stack->Move(0, 3), 0);
    EXPECT_EQ(stack->Move(3, 0), 0);
    // The overlay is taken out and put back at the target index, so those between close up by one:
    // a, b, c becomes b, c, a.
    EXPECT_EQ(stack->Move(0, 2), 1);
    EXPECT_EQ(Order(), (std::vector<Cy_PIDLayout*>{b, c, a}));
    EXPECT_EQ(stack->Move(2, 0), 1);
    EXPECT_EQ(Order(), (std::vector<Cy_PIDLayout*>{a, b, c}));

    auto* d = new RecordingLayout<Cy_PIDLayout>("d", &log);
    // Inserting at 1 moves b and c up by one.
    EXPECT_EQ(stack->InsertLayout(1, d), 1);
    EXPECT_EQ(Order(), (std::vector<Cy_PIDLayout*>{a, d, b, c}));
    // With four overlays the last index is 3, so 4 is just outside. A count of 0 is refused as
    // well, even at a valid index.
    EXPECT_EQ(stack->DeleteLayout(4, 1), 0);
    EXPECT_EQ(stack->DeleteLayout(-1, 1), 0);
    EXPECT_EQ(stack->DeleteLayout(1, 0), 0);
    // The count is cut to what remains: from index 2 that is b and c, whose pointers are not used
    // afterwards.
    EXPECT_EQ(stack->DeleteLayout(2, 100), 1);
    EXPECT_EQ(Order(), (std::vector<Cy_PIDLayout*>{a, d}));
}

TEST_F(LayoutStack, DeleteOfMoreThanRemainsStopsAtTheTop)
{
    Push<Cy_PIDLayout>("a");
    Push<Cy_PIDLayout>("b");
    Push<Cy_PIDLayout>("c");
    EXPECT_EQ(stack->DeleteLayout(1, 100), 1);
    EXPECT_EQ(stack->CountLayout(), 1);
}

// Moves and left releases answer 0 even with no overlay to receive them; for the other messages -1
// reports that nothing took them.
TEST_F(LayoutStack, AnEmptyStackTakesNothing)
{
    unsigned int key = 13;
    CY_WINMSG_CHARCHANGE_ARG charArg;
    EXPECT_EQ(stack->RouteMouseMove(point), 0);
    EXPECT_EQ(stack->RouteLButtonUp(point), 0);
    EXPECT_EQ(stack->RouteLButtonDown(point), -1);
    EXPECT_EQ(stack->RouteLButtonDblClk(point), -1);
    EXPECT_EQ(stack->RouteRButtonDown(point), -1);
    EXPECT_EQ(stack->RouteKeyDown(key), -1);
    EXPECT_EQ(stack->RouteKeyUp(key), -1);
    EXPECT_EQ(stack->RouteChar(&charArg), -1);
}

// The new size is added to the kept corner: 5 + 100 = 105 and 7 + 30 = 37. Resizing through the
// stack or directly on the overlay follows the same rule.
TEST_F(LayoutStack, ResizeKeepsTheTopLeftCornerAndAsksARepaint)
{
    auto* a = Push<Cy_PIDLayout>("a");
    Cy_Rect rect(5, 7, 50, 70);
    a->InitLayout(rect);
    EXPECT_EQ(log, (Log{"a:invalidate1110"}));
    log.clear();
    stack->ResizeLayout(Cy_Size(100, 30));
    EXPECT_EQ(a->GetLayoutRect(), Cy_Rect(5, 7, 105, 37));
    EXPECT_EQ(log, (Log{"a:invalidate1111"}));
    a->ResizeLayout(Cy_Size(1, 2));
    EXPECT_EQ(a->GetLayoutRect(), Cy_Rect(5, 7, 6, 9));
}

// The offsets do not disturb each other, and a negative one is stored as it is, without being
// clamped to 0.
TEST_F(LayoutStack, ScrollOffsetsAreKeptPerAxis)
{
    auto* a = Push<Cy_PIDLayout>("a");
    a->SetScrollPos(0, 40);
    a->SetScrollPos(1, -3);
    EXPECT_EQ(a->GetScrollPos(0), 40);
    EXPECT_EQ(a->GetScrollPos(1), -3);
}

// A step is a percentage of the length, and the first one whose share of the length reaches the
// gap wins. For length 1000 and gap 60, 5 % gives only 50, so 10 % with 100 is taken. For length
// 99, 1 % is just short of a gap of 1, which moves the step to 5. Steps below the minimum are
// passed over even when they have room.
TEST(PIDLayoutTickStep, FirstStepWithEnoughRoom)
{
    struct Row {
        int length;
        float gap;
        int minimumStep;
        int step;
    };
    const Row rows[] = {
        {100, 3, 1, 5}, {100, 3, 10, 10}, {100, 80, 1, 100}, {100, 1, 1, 1},
        {1000, 60, 1, 10}, {99, 1, 1, 5}, {0, 0, 1, 1}, {100, 50, 50, 50},
    };
    const Cy_ObjectPtrT<Cy_PIDLayout> layout(new Cy_PIDLayout);
    for (const Row& row : rows)
        EXPECT_EQ(layout->GetTickStep(row.length, row.gap, row.minimumStep), row.step)
            << row.length << " " << row.gap << " " << row.minimumStep;
}

// Draw passes: layer by layer, bottom first; the bare overlay paints a grey
// block framed one shade lighter.
class LayoutPaint : public LayoutStack {
protected:
    static constexpr int kWidth = 20;
    static constexpr int kHeight = 12;
    // Opaque black is neither of the overlay's greys, so pixels that were not painted can be told
    // apart. The ASSERTs end the test here if there is no image to read from.
    void SetUp() override
    {
        ASSERT_EQ(painter->GetWindowImageBitmap().Init(kWidth, kHeight), 1);
        const Cy_Rect all(0, 0, kWidth, kHeight);
        ASSERT_EQ(painter->GetWindowImageBitmap().CopyBufferToImage(&all, Cy_Colorref(0, 0, 0, 255), 0), 0);
    }
    // There is no range check: x must stay below kWidth and y below kHeight.
    uint32_t At(int x, int y) const { return painter->GetWindowImageBitmap().GetPixels()[y * kWidth + x]; }

    Cy_ObjectPtrT<Cy_Painter> painter{new Cy_Painter};
};

TEST_F(LayoutPaint, BareOverlayFillsItsRectangleFramedInALighterGrey)
{
    const Cy_ObjectPtrT<Cy_PIDLayout> layout(new Cy_PIDLayout);
    Cy_Rect rect(3, 2, 13, 9);
    layout->InitLayout(rect);
    layout->DrawBack(*painter);
    constexpr uint32_t kFill = 0xFF414141u, kFrame = 0xFF464646u, kBlack = 0xFF000000u;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool inside = rect.Contains(x, y);
            // Right and bottom are exclusive, so the frame's last column is 12 and its last row is
            // 8.
            const bool xEdge = x == rect.left || x == rect.right - 1;
            const bool yEdge = y == rect.top || y == rect.bottom - 1;
            // The frame's corner pixels are the rasteriser's join: between
            // the two greys.
            if (inside && xEdge && yEdge) {
                EXPECT_GE(At(x, y) & 0xFF, kFill & 0xFF) << x << "," << y;
                EXPECT_LE(At(x, y) & 0xFF, kFrame & 0xFF) << x << "," << y;
                continue;
            }
            // The edge flags also hold outside the rectangle, at (3, 0) for instance, so being
            // inside has to be tested first.
            EXPECT_EQ(At(x, y), !inside ? kBlack : xEdge || yEdge ? kFrame : kFill) << x << "," << y;
        }
}

TEST_F(LayoutPaint, PassesDrawOnlyTheirLayerBottomFirst)
{
    // Two bare overlays of layer 1 overlapping, a grid (layer 0, draws
    // nothing yet) between them: the upper one's frame lies over the lower.
    auto* low = Push<Cy_PIDLayout>("low");
    Push<Cy_GridLayout>("grid");
    auto* high = Push<Cy_PIDLayout>("high");
    Cy_Rect lowRect(0, 0, 10, 10), highRect(5, 5, 15, 12);
    low->InitLayout(lowRect);
    high->InitLayout(highRect);
    // The layer 0 pass must leave both bare overlays out, so (1, 1), inside the lower one, stays
    // black.
    stack->DrawBack(*painter, 0);
    EXPECT_EQ(At(1, 1), 0xFF000000u);
    stack->DrawBack(*painter, 1);
    EXPECT_EQ(At(1, 1), 0xFF414141u);
    // Both pixels depend on the order. With the lower overlay painted last, (5, 7) would show its
    // fill instead of the upper frame, and (9, 9) its frame corner instead of the upper fill.
    EXPECT_EQ(At(5, 7), 0xFF464646u);  // the upper frame crosses the lower fill
    EXPECT_EQ(At(9, 9), 0xFF414141u);
}

}  // namespace Cy_LayoutControlTest
