// The ghosts of the gestures and the area invalidated for them: the rubber
// band as the painter draws that rectangle itself, the move ghosts under
// zoom, a resize ghost of a zero-width component, snapping during a resize
// (and not with Alt held), and SetInvalidateComp of what is not selected.
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/TiAbcSurface.h"
#include "tests/designsurface/TiPaintBuffer.h"

#include <gtest/gtest.h>

namespace PIDFormBaseGhostsTest {

using Buffer = TiPaintBuffer;

bool Covers(const Cy_Rect& outer, const Cy_Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

struct PIDGhosts : TiAbcSurface {
    void SetUp() override
    {
        TiAbcSurface::SetUp();
        surface->EnableMagnetic(0);
    }
    void TearDown() override { scene.Hold(18, false); }
};

TEST_F(PIDGhosts, RubberBandIsThePaintersOwnRectangle)
{
    (void)surface->OnFormLButtonDown(W(300, 150), 0);
    (void)surface->OnFormMouseMove(W(340, 180), 0);
    Buffer drawn(640, 480), expected(640, 480);
    EXPECT_EQ(surface->OnDrawMouseTracker(*drawn.painter), 0);
    const Cy_Rect band(325, 175, 365, 205);
    const double saved = expected.painter->BeginOpacity(50);
    expected.painter->FillRectangle(Cy_Brush(Cy_Colorref(252, 176, 64)), band);
    expected.painter->EndOpacity(saved);
    expected.painter->DrawRectangle(Cy_Pen(Cy_Colorref(158, 11, 15), CY_PS_DOT), band);
    EXPECT_TRUE(drawn.Same(expected));
    EXPECT_EQ(drawn.Drawn(), band);
    Cy_Rect area;
    surface->GetInvalidateRect_MouseTracker(area);
    EXPECT_EQ(area, band);
    (void)surface->OnFormLButtonUp(W(340, 180), 0);
}

TEST_F(PIDGhosts, MoveGhostsFollowTheZoom)
{
    surface->SetZoom(200);
    ASSERT_EQ(surface->GetZoomFactor(), 2.0);
    Cy_Rect window = surface->GetRectRoot(a, CYGETRECT_ROOT, CYGETSTEPRECT_OWN);
    surface->ConvertToBaseRect(window, 0, 1);
    // Press inside A, move 10 base pixels (20 window pixels) right.
    const Cy_Point press(window.left + 10, window.top + 10);
    (void)surface->OnFormLButtonDown(press, 0);
    (void)surface->OnFormMouseMove(Cy_Point(press.x + 20, press.y + 2), 0);
    ASSERT_EQ(surface->GetMouseTrackerMode(), CYMOUSETRACKER_MOVE);
    Buffer drawn(800, 600);
    EXPECT_EQ(surface->OnDrawMouseTracker(*drawn.painter), 0);
    Cy_Rect ghost = window;
    ghost.Offset(20, 2);
    EXPECT_EQ(drawn.Drawn(), ghost);
    EXPECT_TRUE(Covers(surface->MouseTrackerArea(), drawn.Drawn()));
    (void)surface->OnFormLButtonUp(Cy_Point(press.x + 20, press.y + 2), 0);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(50, 31, 150, 71));
}

TEST_F(PIDGhosts, ZeroWidthResizeGhostIsStillDrawn)
{
    Cy_PIDFormBase::MovePosition(a, Cy_Rect(40, 30, 40, 70));
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    // The bottom-right handle of a zero-width mark at (65, 95).
    (void)surface->OnFormLButtonDown(Cy_Point(67, 97), 0);
    (void)surface->OnFormMouseMove(Cy_Point(67, 107), 0);
    ASSERT_EQ(surface->GetMouseTrackerMode(), CYMOUSETRACKER_RESIZE);
    Buffer drawn(640, 480);
    EXPECT_EQ(surface->OnDrawMouseTracker(*drawn.painter), 0);
    const Cy_Rect box = drawn.Drawn();
    EXPECT_GE(box.right - box.left, 1);
    EXPECT_GT(box.bottom, 95);
    EXPECT_TRUE(Covers(surface->MouseTrackerArea(), box));
    (void)surface->OnFormLButtonUp(Cy_Point(67, 107), 0);
}

TEST_F(PIDGhosts, ResizeSnapsUnlessAltIsHeld)
{
    surface->EnableMagnetic(1);
    // A's right-middle handle (165, 75) dragged 3 right: A's right at 143
    // is 5 past B's left less the margin (138), and snaps there.
    for (const bool alt : {false, true}) {
        Cy_PIDFormBase::MovePosition(a, Cy_Rect(40, 30, 140, 70));
        ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
        scene.Hold(18, alt);
        (void)surface->OnFormLButtonDown(Cy_Point(165, 75), 0);
        (void)surface->OnFormMouseMove(Cy_Point(168, 83), 0);
        (void)surface->OnFormLButtonUp(Cy_Point(168, 83), 0);
        EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(40, 30, alt ? 143 : 138, 70)) << alt;
    }
}

TEST_F(PIDGhosts, MovesSnapToTheGridLines)
{
    surface->EnableGridMagnetic(1);
    // The pixel grid (unit 8): A moved to (55, 30) goes to (56, 32).
    Drag(W(50, 40), W(65, 40));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(56, 32, 156, 72));
    // The percent grid of the 400 x 300 form, as painted: 5 % columns (20
    // pixels) and rows (15 pixels): A's left at 55 goes to 60, its top
    // stays on the row at 30.
    Cy_PIDFormBase::MovePosition(a, Cy_Rect(40, 30, 140, 70));
    surface->GetGridLayoutPtr()->SetMatrixStyle(CYPIDMEASURE_PERCENT);
    TiPaintBuffer painted(640, 480);
    surface->GetGridLayoutPtr()->DrawBack(*painted.painter);
    Drag(W(50, 40), W(65, 40));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(60, 30, 160, 70));
}

TEST_F(PIDGhosts, SetInvalidateCompOfAnUnselectedObject)
{
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, b, 0), 1);
    surface->SetRedrawAllComp(0);
    EXPECT_EQ(surface->SetInvalidateComp(a, 1), -1);
    EXPECT_EQ(surface->GetRedrawAllComp(), 1);
    EXPECT_EQ(surface->GetTrackerCount(), 1);
    EXPECT_EQ(surface->GetMainSelectedComp(), b);
    surface->SetRedrawAllComp(0);
    EXPECT_EQ(surface->SetInvalidateComp(b, 1), 0);
    EXPECT_EQ(surface->SetInvalidateComp(5, 1), -1);
}

}  // namespace PIDFormBaseGhostsTest
