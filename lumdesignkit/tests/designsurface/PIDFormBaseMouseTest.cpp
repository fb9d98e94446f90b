// The surface's mouse gestures, driven through its handlers with window
// points: when a drag starts, what a release moves or resizes and what the
// host hears of it, and selecting by Shift, Ctrl and rubber band.
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_RulerLayout.h"
#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"
#include "platform/window/WinMessages.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <gtest/gtest.h>

namespace PIDFormBaseMouseTest {

// A (40, 30, 140, 70), B (146, 30, 246, 70), C (140, 70, 240, 110); zero
// (25, 25), so a form point (x, y) is the window point (x + 25, y + 25).
struct PIDGestures : TiAbcSurface {
    // Snapping has a test of its own below.
    void SetUp() override
    {
        TiAbcSurface::SetUp();
        surface->EnableMagnetic(0);
    }
    std::vector<std::string> Hooks(std::initializer_list<const char*> names) const
    {
        std::vector<std::string> out;
        for (const std::string& line : surface->m_log)
            for (const char* name : names)
                if (line.rfind(name, 0) == 0)
                    out.push_back(line);
        return out;
    }
};

TEST_F(PIDGestures, AMoveNeedsASquaredDistanceOf65)
{
    // 8 right (64) only selects.
    Drag(W(50, 40), W(58, 40));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(40, 30, 140, 70));
    EXPECT_EQ(surface->GetMainSelectedComp(), a);
    surface->m_log.clear();
    // 8 right and 1 down (65) moves, tells the host and marks an undo point.
    Drag(W(50, 40), W(58, 41));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(48, 31, 148, 71));
    EXPECT_EQ(Hooks({"OnUpdateProperty", "OnUndoPoint"}),
              (std::vector<std::string>{"OnUpdateProperty \"position1\" \"\"", "OnUndoPoint"}));
    EXPECT_EQ(surface->FindTracker(a)->GetTrackerRect(), Cy_Rect(48, 31, 148, 71));
    EXPECT_EQ(surface->GetClickType(), 0);
}

TEST_F(PIDGestures, AMoveSnapsToTheNearestEdge)
{
    // A's top lands 1 below B's: the move ends level with B.
    surface->EnableMagnetic(1);
    Drag(W(50, 40), W(58, 41));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(48, 30, 148, 70));
}

TEST_F(PIDGestures, AMoveSnapsToTheRulersGuideLines)
{
    // Object snapping off: only the guides at x 60 and y 100 pull. A's left
    // lands at 53 (7 short of 60), its bottom at 74 (no guide near).
    surface->EnableMagnetic(0);
    Cy_RulerLayout* ruler = surface->GetRulerLayoutPtr();
    ASSERT_GE(ruler->AddSeparator(60, 0), 0);
    ASSERT_GE(ruler->AddSeparator(100, 1), 0);
    Drag(W(50, 40), W(63, 44));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(60, 34, 160, 74));
    // Its bottom 3 short of y 100.
    Drag(W(70, 40), W(70, 63));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(60, 60, 160, 100));
}

TEST_F(PIDGestures, EverySelectedComponentMovesAndLockedOnlySelects)
{
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, b, 1), 1);
    Drag(W(50, 40), W(70, 50));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(60, 40, 160, 80));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(b), Cy_Rect(166, 40, 266, 80));
    EXPECT_EQ(surface->Count("OnUpdateProperty"), 1u);

    surface->SetLockComponents(1);
    surface->m_log.clear();
    Drag(W(150, 90), W(190, 120));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(c), Cy_Rect(140, 70, 240, 110));
    EXPECT_EQ(surface->GetMainSelectedComp(), c);
    EXPECT_EQ(surface->GetSelectedCompCount(), 1);
    EXPECT_EQ(surface->Count("OnUndoPoint"), 0u);
}

TEST_F(PIDGestures, AHandleResizesOnlyPast64)
{
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    // The bottom-right handle at window (165, 95, 171, 101).
    Drag(Cy_Point(168, 98), Cy_Point(176, 98));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(40, 30, 140, 70));
    // The corner goes where the pointer is (base (151, 74)), not by the
    // drag's offset from the press.
    Drag(Cy_Point(168, 98), Cy_Point(176, 99));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(40, 30, 151, 74));
    EXPECT_EQ(surface->Count("OnUndoPoint"), 1u);
}

TEST_F(PIDGestures, ShiftBandTogglesCtrlClickDeselects)
{
    // A selected; a Shift-band over A and B leaves B alone.
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    Drag(W(30, 20), W(250, 75), MK_SHIFT);
    ASSERT_EQ(surface->GetSelectedCompCount(), 1);
    EXPECT_EQ(surface->GetSelectedComp(0), b);
    // A plain band over all three selects them.
    Drag(W(30, 20), W(250, 120));
    EXPECT_EQ(surface->GetSelectedCompCount(), 3);
    // Ctrl-click on the only selection selects the form.
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    (void)surface->OnFormLButtonDown(W(50, 40), MK_CONTROL);
    (void)surface->OnFormLButtonUp(W(50, 40), MK_CONTROL);
    ASSERT_EQ(surface->GetTrackerCount(), 1);
    EXPECT_EQ(surface->GetMainTracker()->GetTrackerType(), CYTRCK_FORM);
    // Ctrl-click adds another.
    (void)surface->OnFormLButtonDown(W(50, 40), MK_CONTROL);
    (void)surface->OnFormLButtonUp(W(50, 40), MK_CONTROL);
    (void)surface->OnFormLButtonDown(W(150, 40), MK_CONTROL);
    (void)surface->OnFormLButtonUp(W(150, 40), MK_CONTROL);
    EXPECT_EQ(surface->GetSelectedCompCount(), 2);
    EXPECT_EQ(surface->GetMainSelectedComp(), b);
}

TEST_F(PIDGestures, CtrlDrawingIsCentredOnThePress)
{
    surface->SetInputMode(1, Cy_XString("Button"), Cy_XString(""));
    (void)surface->OnFormLButtonDown(W(100, 100), MK_CONTROL);
    (void)surface->OnFormMouseMove(W(130, 120), MK_CONTROL);
    EXPECT_EQ(surface->RubberBand(), Cy_Rect(70, 80, 130, 120));
    (void)surface->OnFormLButtonUp(W(130, 120), MK_CONTROL);
    EXPECT_EQ(surface->GetInputMode(), 0);
}

TEST_F(PIDGestures, CursorFollowsTheHandle)
{
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    struct Row {
        Cy_Point at;
        int cursor;
    };
    const Row rows[] = {{{62, 52}, 7}, {{168, 52}, 6}, {{115, 52}, 4}, {{62, 75}, 5}, {{100, 75}, 1}, {{300, 300}, 0}};
    for (const Row& row : rows) {
        surface->m_log.clear();
        EXPECT_EQ(surface->OnFormMouseMove(row.at, 0), 0);
        EXPECT_EQ(Hooks({"OnChangeCursor"}), std::vector<std::string>{"OnChangeCursor " + std::to_string(row.cursor)})
            << row.at.x << "," << row.at.y;
    }
}

// The form's own mark resizes the form by its right and bottom handles; a
// drag past the form's left keeps its width (the scale taken as 1).
TEST_F(PIDGestures, TheFormTrackerResizesTheForm)
{
    std::string text = TiSurfaceScene::Fixture("abc.jfdl");
    const size_t at = text.find("left=\"0\"");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 8, "left=\"100\"");
    ASSERT_EQ(surface->ClearFDL(), 0);
    ASSERT_EQ(scene.Load(text), 1);
    ASSERT_EQ(Cy_PIDFormBase::GetRect(surface), Cy_Rect(100, 0, 500, 300));
    surface->SelectForm();
    // The bottom-right handle at window (525 - 531, 325 - 331).
    Drag(Cy_Point(525, 325), Cy_Point(545, 335));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(surface), Cy_Rect(100, 0, 520, 310));
    EXPECT_EQ(surface->GetGridLayoutPtr()->GetFormRect(), Cy_Rect(100, 0, 520, 310));
    EXPECT_EQ(surface->GetMainTracker()->GetTrackerRect(), Cy_Rect(100, 0, 520, 310));
    // The steps follow the form's size and origin.
    const Cy_StepLayout* steps = surface->GetStepLayoutPtr();
    EXPECT_EQ(Cy_Rect(steps->GetFormLeft(), steps->GetFormTop(), steps->GetStepWidth(), steps->GetStepHeight()),
              Cy_Rect(100, 0, 420, 310));
    Drag(Cy_Point(545, 335), W(50, 350));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(surface), Cy_Rect(100, 0, 520, 350));
    EXPECT_EQ(steps->GetStepHeight(), 350);
}

}  // namespace PIDFormBaseMouseTest
