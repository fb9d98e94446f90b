// The surface's two window timers on the virtual clock: the delayed
// in-place edit after a second click on the main selection (500 ms, cancelled
// by a key or a right press before it fires) and the auto-scroll of a move
// dragged outside the window (every 100 ms, stopped by the release).
#include "lumdesignkit/designsurface/Cy_LayoutControl.h"
#include "lumdesignkit/designsurface/overlays/Cy_InplaceEditorLayout.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <gtest/gtest.h>

namespace PIDFormBaseTimersTest {

struct PIDTimers : TiAbcSurface {
    void SetUp() override
    {
        TiAbcSurface::SetUp();
        surface->EnableMagnetic(0);
    }
    // The clock moves on and the timers that fell due are delivered.
    void Advance(uint32_t ms)
    {
        plat::headless::AdvanceClock(ms);
        TiSurfaceScene::Pump();
    }
    Cy_InplaceEditorLayout* Editor() const { return surface->GetInplaceEditorLayoutPtr(); }
};

TEST_F(PIDTimers, SecondClickOnTheMainSelectionEditsAfterHalfASecond)
{
    Click(W(50, 40));
    Advance(1000);
    EXPECT_EQ(Editor()->GetEditTarget(), nullptr) << "the first click only selects";
    Click(W(50, 40));
    Advance(499);
    EXPECT_EQ(Editor()->GetEditTarget(), nullptr);
    Advance(1);
    EXPECT_EQ(Editor()->GetEditTarget(), a);
    EXPECT_TRUE(Editor()->IsLayoutFocus());
    // A's window rectangle plus the scroll position (none here).
    EXPECT_EQ(Editor()->GetLayoutRect(), Cy_Rect(65, 55, 165, 95));
}

TEST_F(PIDTimers, AKeyOrAReadOnlySurfaceCancelsTheEdit)
{
    Click(W(50, 40));
    Click(W(50, 40));
    unsigned key = 65;
    (void)surface->OnFormKeyDown(key);
    Advance(1000);
    EXPECT_EQ(Editor()->GetEditTarget(), nullptr);

    Click(W(50, 40));
    (void)surface->OnFormRButtonDown(W(50, 40));
    Advance(1000);
    EXPECT_EQ(Editor()->GetEditTarget(), nullptr);

    surface->SetReadOnly(1);
    Click(W(50, 40));
    Click(W(50, 40));
    Advance(1000);
    EXPECT_EQ(Editor()->GetEditTarget(), nullptr);
}

TEST_F(PIDTimers, AMoveLeftOfTheWindowScrollsEvery100msUntilZero)
{
    surface->SetScrollPos(0, 60, 1);
    const Cy_Rect base = surface->GetBaseRect();
    ASSERT_EQ(surface->GetScrollPos(0), 60);
    (void)surface->OnFormLButtonDown(W(50, 40), 0);
    (void)surface->OnFormMouseMove(W(40, 40), 0);
    (void)surface->OnFormMouseMove(Cy_Point(base.left - 30, 60), 0);
    surface->m_log.clear();
    const int expected[] = {30, 0, 0};
    for (const int position : expected) {
        Advance(100);
        EXPECT_EQ(surface->GetScrollPos(0), position);
    }
    EXPECT_EQ(surface->Count("OnCanvasScrollChanged"), 3u);
    EXPECT_EQ(surface->GetScrollPos(1), 0) << "no vertical step";
    // Back inside the window the scrolling stops; so it does on release.
    (void)surface->OnFormMouseMove(Cy_Point(base.left + 10, 60), 0);
    Advance(300);
    EXPECT_EQ(surface->Count("OnCanvasScrollChanged"), 3u);
    (void)surface->OnFormMouseMove(Cy_Point(base.left - 30, 60), 0);
    (void)surface->OnFormLButtonUp(Cy_Point(base.left - 30, 60), 0);
    Advance(300);
    EXPECT_EQ(surface->Count("OnCanvasScrollChanged"), 3u);
}

}  // namespace PIDFormBaseTimersTest

namespace PIDFormBaseTimersTest {

TEST_F(PIDTimers, RightPressAndMenuKeyOpenTheContextMenu)
{
    Click(W(50, 40));
    surface->m_log.clear();
    EXPECT_EQ(surface->OnFormRButtonDown(W(150, 40)), 0);
    EXPECT_EQ(surface->GetMainSelectedComp(), b);
    EXPECT_EQ(surface->GetSelectedCompCount(), 1);
    EXPECT_EQ(surface->Calls("OnPopupMenu"), std::vector<std::string>{"OnPopupMenu 0 1"});
    // Outside every component the form is selected.
    EXPECT_EQ(surface->OnFormRButtonDown(W(300, 200)), 0);
    EXPECT_EQ(surface->GetSelectedCompCount(), 0);
    EXPECT_EQ(surface->Count("OnPopupMenu 0 1"), 2u);

    Click(W(50, 40));
    surface->m_log.clear();
    unsigned key = 93;
    EXPECT_EQ(surface->OnFormKeyDown(key), -1);
    EXPECT_EQ(surface->Calls("OnPopupMenu"), std::vector<std::string>{"OnPopupMenu 0 0"});
    EXPECT_EQ(surface->GetMainSelectedComp(), a);

    // During a move the right button is not the surface's.
    (void)surface->OnFormLButtonDown(W(50, 40), 0);
    (void)surface->OnFormMouseMove(W(60, 40), 0);
    surface->m_log.clear();
    EXPECT_EQ(surface->OnFormRButtonDown(W(60, 40)), -1);
    EXPECT_EQ(surface->Count("OnPopupMenu"), 0u);
    (void)surface->OnFormLButtonUp(W(60, 40), 0);
}

TEST_F(PIDTimers, F2EditsTheMainSelectionAtOnce)
{
    unsigned key = 113;
    surface->SetReadOnly(1);
    Click(W(50, 40));
    EXPECT_EQ(surface->OnFormKeyDown(key), -1);
    EXPECT_EQ(Editor()->GetEditTarget(), nullptr);
    surface->SetReadOnly(0);
    EXPECT_EQ(surface->OnFormKeyDown(key), -1);
    EXPECT_EQ(Editor()->GetEditTarget(), a);
    EXPECT_TRUE(Editor()->IsLayoutFocus());
}

}  // namespace PIDFormBaseTimersTest
