// The surface's selection: the tracker list and its main selection, the
// marks under a point, the Tab walk and which handles may drag the form.
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "lumdesignkit/designsurface/overlays/Cy_GridLayout.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <gtest/gtest.h>

namespace PIDFormBaseSelectTest {

// A (40, 30, 140, 70), B (146, 30, 246, 70) and C (140, 70, 240, 110) in
// canvas order; zero (25, 25).
struct PIDSelection : TiAbcSurface {
    Cy_Object* First() const { return surface->GetTracker(0) ? surface->GetTracker(0)->GetComponent() : nullptr; }
};

TEST_F(PIDSelection, FormAloneCountsAsNoComponent)
{
    ASSERT_EQ(surface->GetTrackerCount(), 1);
    EXPECT_EQ(surface->GetMainTracker()->GetTrackerType(), CYTRCK_FORM);
    EXPECT_EQ(surface->GetSelectedCompCount(), 0);
    EXPECT_EQ(surface->GetMainSelectedComp(), nullptr);
    EXPECT_EQ(surface->GetSelectedComp(0), nullptr);
    for (Cy_Object* object : {a, b, c, static_cast<Cy_Object*>(surface), static_cast<Cy_Object*>(nullptr)})
        EXPECT_EQ(surface->IsSelectedComp(object), 0);
    // A component mark needs a component, and a failed one leaves the
    // selection as it was.
    EXPECT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, nullptr, 0), 0);
    EXPECT_EQ(surface->AddTracker(CYTRCK_FORM, nullptr, nullptr, 0), 0);
    EXPECT_EQ(surface->GetTrackerCount(), 1);
}

TEST_F(PIDSelection, TheLastMarkIsTheMainSelection)
{
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, b, 1), 1);
    EXPECT_EQ(surface->GetSelectedCompCount(), 2);
    EXPECT_EQ(surface->GetMainSelectedComp(), b);
    EXPECT_EQ(surface->IsMainSelectedComp(b), 1);
    EXPECT_EQ(surface->IsMainSelectedComp(a), 0);
    EXPECT_EQ(surface->IsSelectedComp(a), 1);

    EXPECT_EQ(surface->ChangeSelectionToMainComponent(a), 1);
    EXPECT_EQ(surface->GetSelectedComp(0), b);
    EXPECT_EQ(surface->GetSelectedComp(1), a);
    EXPECT_EQ(surface->ChangeSelectionToMainComponent(c), 0);
    EXPECT_EQ(surface->GetSelectedComp(0), b);
    EXPECT_EQ(surface->GetTrackerCount(), 2);

    // A mark from another list is not this one's.
    const Cy_ObjectPtrT<Cy_Tracker> stray(new Cy_Tracker());
    EXPECT_EQ(surface->ClearTracker(stray.Get()), 0);
    EXPECT_EQ(surface->GetTrackerCount(), 2);
    EXPECT_EQ(surface->ClearTracker(surface->GetTracker(0)), 1);
    EXPECT_EQ(surface->GetMainSelectedComp(), a);

    // Dropping the only selected component selects the form.
    EXPECT_EQ(surface->DeleteTracker(b), 0);
    EXPECT_EQ(surface->DeleteTracker(a), 1);
    ASSERT_EQ(surface->GetTrackerCount(), 1);
    EXPECT_EQ(surface->GetMainTracker()->GetTrackerType(), CYTRCK_FORM);
}

// The queries answer as the list stands through every change of it: a
// component marked twice (its first mark answers, then the other once
// the first goes), a mark given another component, a mark of no
// component among the others, the list emptied.
TEST_F(PIDSelection, QueriesFollowEveryChangeOfTheMarks)
{
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    Cy_Tracker* first = surface->FindTracker(a);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, b, 1), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 1), 1);
    Cy_Tracker* second = surface->GetMainTracker();
    ASSERT_NE(first, second);
    EXPECT_EQ(surface->FindTracker(a), first);
    EXPECT_EQ(surface->GetSelectedCompCount(), 3);
    EXPECT_EQ(surface->UpdateTrackersOf(a), 1);
    EXPECT_EQ(surface->UpdateTrackersOf(b), 1);
    EXPECT_EQ(surface->UpdateTrackersOf(c), 0);
    EXPECT_EQ(surface->ClearTracker(first), 1);
    EXPECT_EQ(surface->FindTracker(a), second);
    EXPECT_EQ(surface->GetSelectedComp(1), a);

    EXPECT_EQ(second->UpdateTrackerComponent(c), 1);
    EXPECT_EQ(surface->IsSelectedComp(a), 0);
    EXPECT_EQ(surface->FindTracker(c), second);
    EXPECT_EQ(surface->GetSelectedComp(1), c);

    ASSERT_EQ(surface->AddTracker(CYTRCK_FORM, surface->GetGridLayoutPtr(), nullptr, 1), 1);
    EXPECT_EQ(surface->GetTrackerCount(), 3);
    EXPECT_EQ(surface->GetSelectedCompCount(), 2);
    EXPECT_EQ(surface->GetSelectedComp(1), c);
    EXPECT_EQ(surface->GetSelectedComp(2), nullptr);
    EXPECT_EQ(surface->ChangeSelectionToMainComponent(b), 1);
    EXPECT_EQ(surface->GetSelectedComp(0), c);
    EXPECT_EQ(surface->GetSelectedComp(1), b);
    EXPECT_EQ(surface->FindTracker(b), surface->GetMainTracker());

    EXPECT_EQ(surface->ClearTracker(), 1);
    EXPECT_EQ(surface->GetSelectedCompCount(), 0);
    EXPECT_EQ(surface->FindTracker(b), nullptr);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, b, 1), 1);
    EXPECT_EQ(surface->GetSelectedComp(0), b);
    EXPECT_EQ(surface->IsSelectedComp(c), 0);
}

TEST_F(PIDSelection, HandlesOfEveryMarkBeforeAnyBody)
{
    Cy_Tracker* hit = nullptr;
    // A's top-right and B's top-left handle are the same square: the later
    // mark's wins.
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, b, 1), 1);
    EXPECT_EQ(surface->HitTestTracker(Cy_Point(168, 52), hit), CYTRCKNODE_LEFTTOP);
    EXPECT_EQ(hit, surface->FindTracker(b));
    // A's bottom-right handle lies on C's body: the earlier handle wins.
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, c, 1), 1);
    EXPECT_EQ(surface->HitTestTracker(Cy_Point(168, 98), hit), CYTRCKNODE_RIGHTBOTTOM);
    EXPECT_EQ(hit, surface->FindTracker(a));
    EXPECT_EQ(surface->HitTestTracker(Cy_Point(200, 120), hit), CYTRCKNODE_BODY);
    EXPECT_EQ(hit, surface->FindTracker(c));
    EXPECT_EQ(surface->HitTestTracker(Cy_Point(400, 400), hit), CYTRCKNODE_NONE);
    EXPECT_EQ(hit, nullptr);
}

TEST_F(PIDSelection, TabWalksTheComponentsAroundTheForm)
{
    struct Row {
        Cy_Object* from;
        int backward;
        Cy_Object* to;
    };
    const Row rows[] = {{c, 0, a}, {a, 1, c}, {a, 0, b}, {b, 1, a}, {nullptr, 0, a}, {nullptr, 1, c}};
    for (const Row& row : rows) {
        if (row.from)
            ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, row.from, 0), 1);
        else
            surface->SelectForm();
        surface->m_log.clear();
        surface->SelectNextComponent(row.backward);
        EXPECT_EQ(surface->GetTrackerCount(), 1);
        EXPECT_EQ(First(), row.to) << (row.from ? row.from->GetName() : "form") << " " << row.backward;
        EXPECT_EQ(surface->Count("OnUpdateSelection"), 1u);
    }
}

TEST_F(PIDSelection, TheFormResizesOnlyFromRightAndBottom)
{
    Cy_Tracker* form = surface->GetMainTracker();
    for (int node = 0; node <= 9; ++node)
        EXPECT_EQ(surface->CanHandleTracker(form, _CYTRCKNODE(node)), node == 4 || node == 8 || node == 9 ? 1 : 0)
            << node;
    ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0), 1);
    EXPECT_EQ(surface->CanHandleTracker(surface->GetMainTracker(), CYTRCKNODE_LEFTTOP), 1);
    EXPECT_EQ(surface->CanHandleTracker(nullptr, CYTRCKNODE_RIGHTBOTTOM), 0);
}

TEST_F(PIDSelection, ComponentUnderAPoint)
{
    EXPECT_EQ(surface->HitTest(Cy_Point(100, 75)), a);
    EXPECT_EQ(surface->HitTest(Cy_Point(200, 120)), c);
    surface->SetInputMode(1, Cy_XString("Button"), Cy_XString("ok"));
    EXPECT_EQ(surface->GetInputMode(), 1);
}

}  // namespace PIDFormBaseSelectTest
