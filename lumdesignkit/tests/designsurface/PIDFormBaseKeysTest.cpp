// The keys the surface handles itself once no overlay took them: Tab and
// its Ctrl and Shift forms, Esc, the arrows, Delete when read only and
// Ctrl+F4, with the modifier keys held through the keyboard state.
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <gtest/gtest.h>

namespace PIDFormBaseKeysTest {

struct PIDKeys : TiSurfaceTest {
    void TearDown() override
    {
        for (unsigned key : {16u, 17u})
            Hold(key, false);
    }
    void Hold(unsigned key, bool down) { scene.Hold(key, down); }
    int Press(unsigned key)
    {
        surface->m_log.clear();
        return surface->OnFormKeyDown(key);
    }
};

TEST_F(PIDKeys, TabForms)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("abc.jfdl")), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, Get("C"), 0), 1);
    EXPECT_EQ(Press(9), 0);
    EXPECT_EQ(surface->GetMainSelectedComp(), Get("A"));
    Hold(16, true);
    EXPECT_EQ(Press(9), 0);
    EXPECT_EQ(surface->GetMainSelectedComp(), Get("C"));
    Hold(16, false);
    Hold(17, true);
    EXPECT_EQ(Press(9), -1);
    EXPECT_EQ(surface->Count("ForwardSpecialAction 1"), 1u);
    EXPECT_EQ(surface->GetMainSelectedComp(), Get("C"));
    // Ctrl+F4 goes to the host; with Shift as well it is left alone.
    EXPECT_EQ(Press(115), 0);
    EXPECT_EQ(surface->Count("ForwardSpecialAction 3"), 1u);
    Hold(16, true);
    EXPECT_EQ(Press(115), -1);
    EXPECT_EQ(surface->Count("ForwardSpecialAction"), 0u);
}

TEST_F(PIDKeys, EscSelectsTheParentAndCancelsGestures)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    Cy_Object* div = Get("div00");
    Cy_Object* inner = static_cast<Cy_FormBase*>(div)->GetComponentObject(Cy_XString("btn01"));
    ASSERT_TRUE(div && inner);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, inner, 0), 1);
    EXPECT_EQ(Press(27), 0);
    EXPECT_EQ(surface->GetMainSelectedComp(), div);
    EXPECT_EQ(surface->Count("OnUpdateSelection"), 1u);
    EXPECT_EQ(Press(27), 0);
    EXPECT_EQ(surface->GetMainTracker()->GetTrackerType(), CYTRCK_FORM);

    surface->SetInputMode(1, Cy_XString("Button"), Cy_XString(""));
    (void)surface->OnFormLButtonDown(Cy_Point(100, 100), 0);
    EXPECT_EQ(Press(27), 0);
    EXPECT_EQ(surface->Count("OnCanceledInsertComp"), 1u);
    EXPECT_EQ(surface->GetInputMode(), 0);
    EXPECT_EQ(surface->GetClickType(), 0);
}

TEST_F(PIDKeys, ArrowsMoveOrResizeTheSelection)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("abc.jfdl")), 1);
    Cy_Object* a = Get("A");
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    EXPECT_EQ(Press(39), 0);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(48, 30, 148, 70));
    EXPECT_EQ(surface->Count("OnUndoPoint"), 1u);
    Hold(17, true);
    EXPECT_EQ(Press(40), 0);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(48, 31, 148, 71));
    Hold(17, false);
    Hold(16, true);
    EXPECT_EQ(Press(39), 0);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(48, 31, 156, 71));
    Hold(16, false);

    // Read only: the arrows do nothing and Delete is left to the host.
    surface->SetReadOnly(1);
    EXPECT_EQ(Press(37), 0);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(48, 31, 156, 71));
    EXPECT_EQ(Press(46), -1);
    EXPECT_EQ(surface->Count("OnKeyDown"), 0u);
}

TEST_F(PIDKeys, ArrowsDuringAMoveStepThePointer)
{
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("abc.jfdl")), 1);
    Cy_Object* a = Get("A");
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    (void)surface->OnFormLButtonDown(Cy_Point(75, 65), 0);
    (void)surface->OnFormMouseMove(Cy_Point(95, 75), 0);
    ASSERT_EQ(surface->GetClickType(), 3);
    POINT before{}, after{};
    ASSERT_TRUE(GetCursorPos(&before));
    EXPECT_EQ(Press(39), 0);
    ASSERT_TRUE(GetCursorPos(&after));
    EXPECT_EQ(after.x - before.x, 8);
    EXPECT_EQ(after.y, before.y);
    // The component itself moves only with the release.
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(40, 30, 140, 70));
    (void)surface->OnFormLButtonUp(Cy_Point(95, 75), 0);
}

}  // namespace PIDFormBaseKeysTest
