// Aligning, spacing and sizing the selection: the rectangles each command
// leaves (relative to the parent, the reference selected last), the
// answers when too few are selected, and the messages of one operation.
#include "tests/formdesigner/designform/FormObjectScene.h"

#include "lumdesignkit/designsurface/overlays/Cy_StepLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace FormAlignTest {

// Ties a component's id to a rectangle. One list of these both sets up a case and states its
// result, and the order of the list is also the order of selection, so the last entry is the
// reference the others align to.
struct Box {
    const char* id;
    Cy_Rect rect;
};

struct FormAlign : FormObjectFixture {
    // Places the buttons and selects them in the order given.
    void Arrange(const std::vector<Box>& boxes)
    {
        // Placed before anything is selected, so each row starts from its own rectangles even
        // though all rows share one form.
        for (const Box& box : boxes)
            Cy_PIDFormBase::MovePosition(scene.Get(box.id), box.rect);
        // The final 0 starts a new selection, dropping what an earlier row left selected; the 1
        // below adds to it. The list must hold at least one box, since boxes[0] is read unchecked.
        form->AddTracker(CYTRCK_COMPONENT, nullptr, scene.Get(boxes[0].id), 0);
        for (size_t i = 1; i < boxes.size(); ++i)
            (void)form->AddTracker(CYTRCK_COMPONENT, nullptr, scene.Get(boxes[i].id), 1);
        // Cleared last, so that a later Sequence() holds only what the command under test sent,
        // not the messages of placing and selecting.
        scene.m_parent.m_log.clear();
    }
    // Compares just the boxes listed; a component left out of the list goes unchecked.
    void Expect(const std::vector<Box>& boxes, const char* what)
    {
        for (const Box& box : boxes)
            EXPECT_EQ(scene.RectOf(box.id), box.rect) << what << " " << box.id;
    }
};

TEST_F(FormAlign, CommandsTable)
{
    struct Row {
        const char* what;
        uint32_t flags;
        std::vector<Box> before;
        std::vector<Box> after;
        // 0 when the command ran, -1 when too few components were selected; in the second case the
        // rectangles stay and nothing is sent.
        int answer;
        const char* sent;
    };
    // Aligning keeps a component's size: in "rights" A is 50 wide, so the reference's right edge
    // of 120 puts its left at 70. "same size" keeps the top left corner instead and takes the
    // reference's 30 by 60.
    const Row rows[] = {
        {"lefts", 0x1,
         {{"A", {10, 0, 60, 20}}, {"B", {30, 30, 80, 50}}, {"C", {50, 60, 100, 80}}},
         {{"A", {50, 0, 100, 20}}, {"B", {50, 30, 100, 50}}, {"C", {50, 60, 100, 80}}}, 0, "2125 2127"},
        {"rights", 0x2,
         {{"A", {10, 0, 60, 20}}, {"C", {50, 60, 120, 80}}},
         {{"A", {70, 0, 120, 20}}, {"C", {50, 60, 120, 80}}}, 0, "2125 2127"},
        {"same space with two", 0x40,
         {{"A", {10, 0, 60, 20}}, {"B", {100, 0, 150, 20}}},
         {{"A", {10, 0, 60, 20}}, {"B", {100, 0, 150, 20}}}, -1, ""},
        {"same size", 0x300,
         {{"A", {10, 0, 60, 20}}, {"B", {100, 40, 130, 100}}},
         {{"A", {10, 0, 40, 60}}, {"B", {100, 40, 130, 100}}}, 0, "2125 2127"},
        // Sizes 10 + 10 + 10 over 0..45: a gap of 7.5 places them 7 apart.
        {"same space 7.5", 0x40,
         {{"A", {0, 0, 10, 20}}, {"B", {12, 0, 22, 20}}, {"C", {35, 0, 45, 20}}},
         {{"A", {0, 0, 10, 20}}, {"B", {17, 0, 27, 20}}, {"C", {34, 0, 44, 20}}}, 0, "2125 2127"},
        {"middles", 0x20,
         {{"A", {0, 0, 10, 20}}, {"B", {0, 100, 10, 140}}},
         {{"A", {0, 110, 10, 130}}, {"B", {0, 100, 10, 140}}}, 0, "2125 2127"},
        {"one only", 0x1, {{"A", {10, 0, 60, 20}}}, {{"A", {10, 0, 60, 20}}}, -1, ""},
    };
    for (const Row& row : rows) {
        Arrange(row.before);
        EXPECT_EQ(form->AlignComponents(row.flags), row.answer) << row.what;
        Expect(row.after, row.what);
        EXPECT_EQ(scene.m_parent.Sequence(), row.sent) << row.what;
    }
}

TEST_F(FormAlign, DistributeTakesTheInterval)
{
    std::string caption;
    // Stands in for the dialog: it answers with an interval of 10 and keeps the caption, which
    // shows the direction asked for.
    scene.sites.distributeIntervalPrompt = [&](const char* text, int& interval) {
        caption = text;
        interval = 10;
        return true;
    };
    Arrange({{"A", {0, 0, 50, 20}}, {"B", {200, 0, 230, 20}}});
    EXPECT_EQ(form->AlignComponents(0x10000), 0);
    // Here the first component stays and the next follows its right edge: 50 + 10 = 60, with B's
    // width of 30 kept.
    Expect({{"A", {0, 0, 50, 20}}, {"B", {60, 0, 90, 20}}}, "distribute");
    EXPECT_EQ(caption, "Horizontal");
    // Cancelled: nothing moves.
    scene.sites.distributeIntervalPrompt = [](const char*, int&) { return false; };
    Arrange({{"A", {0, 0, 50, 20}}, {"B", {0, 200, 50, 230}}});
    EXPECT_EQ(form->AlignComponents(0x20000), -1);
    Expect({{"A", {0, 0, 50, 20}}, {"B", {0, 200, 50, 230}}}, "cancelled");
    EXPECT_EQ(scene.m_parent.Sequence(), "");
}

TEST(FormAlignParent, CentreInTheParent)
{
    FormObjectScene narrow(R"(<FDL version="1.3"><Form id="f" left="0" top="0" width="400" height="300"><Layout>
<Div id="P" left="0" top="0" width="101" height="80"><Layout><Button id="A" left="0" top="0" width="50" height="20"/></Layout></Div>
<Button id="B" left="0" top="100" width="50" height="20"/><Button id="C" left="0" top="150" width="50" height="20"/>
</Layout></Form></FDL>)");
    CQDPIDFormBase* other = narrow.Form();
    // Cleared before the selection is made, so the sequence expected at the end also requires that
    // selecting logs nothing.
    narrow.m_parent.m_log.clear();
    ASSERT_NE(other, nullptr);
    Cy_Object* a = other->GetObjectByIDList(Cy_XString("P.A"));
    ASSERT_NE(a, nullptr);
    (void)other->AddTracker(CYTRCK_COMPONENT, nullptr, a, 0);
    EXPECT_EQ(other->AlignComponents(0x400), 0);
    // One component is enough here, as the parent is the reference: (101 - 50) / 2 = 25.5, cut to
    // 25. The top is untouched.
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(25, 0, 75, 20));
    EXPECT_EQ(narrow.m_parent.Sequence(), "2125 2127");
}

TEST_F(FormAlign, StepsKeepTheirOffset)
{
    // Three steps of 400: the component in the first step aligned to a
    // reference in the second keeps to its own step.
    form->SetLayoutSize(400, 300, 3, 0);
    Arrange({{"A", {20, 0, 60, 20}}, {"B", {410, 40, 450, 60}}});
    EXPECT_EQ(form->AlignComponents(0x1), 0);
    // B's left of 410 lies 10 into the second step, so A goes to 10 within the first.
    Expect({{"A", {10, 0, 50, 20}}}, "steps");
}

TEST_F(FormAlign, ALayoutWidthOfZeroIsOneStep)
{
    // Three steps but no layout width: no step offset rather than a
    // division by zero.
    form->GetStepLayoutPtr()->SetStepSize(0, 0);
    form->GetStepLayoutPtr()->SetStepCount(3);
    Arrange({{"A", {20, 0, 60, 20}}, {"B", {410, 40, 450, 60}}});
    EXPECT_EQ(form->AlignComponents(0x1), 0);
    // With no step offset to take off, A goes to B's full left of 410.
    Expect({{"A", {410, 0, 450, 20}}}, "zero width");
}

}  // namespace FormAlignTest
