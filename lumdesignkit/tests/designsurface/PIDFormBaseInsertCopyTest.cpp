// Gestures that make objects: a Ctrl-drag copies the selection (into the
// container under the pointer), and insert mode draws a new component
// (square with Shift, default size for a click) or, for an invisible
// class, creates the invisible object under the id the host gave.
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "platform/window/WinMessages.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <gtest/gtest.h>

namespace PIDFormBaseInsertCopyTest {

struct PIDInsertCopy : TiAbcSurface {
    void SetUp() override
    {
        TiAbcSurface::SetUp();
        surface->EnableMagnetic(0);
    }
    std::vector<std::string> Hooks() const
    {
        std::vector<std::string> out;
        for (const std::string& line : surface->m_log)
            for (const char* name : {"OnCreated", "OnUpdate", "OnUndoPoint"})
                if (line.rfind(name, 0) == 0)
                    out.push_back(line);
        return out;
    }
};

TEST_F(PIDInsertCopy, CtrlDragCopiesAndLeavesTheSourceInPlace)
{
    Drag(W(50, 40), W(50, 40));
    surface->m_log.clear();
    Drag(W(50, 40), W(50, 200), MK_CONTROL);
    Cy_Object* copy = surface->GetComponentObject(Cy_XString("A00"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(a), Cy_Rect(40, 30, 140, 70));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(copy), Cy_Rect(40, 190, 140, 230));
    EXPECT_EQ(surface->GetMainSelectedComp(), copy);
    EXPECT_EQ(surface->GetSelectedCompCount(), 1);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"OnCreatedComponent A00 null", "OnUpdateSelection",
                                                 "OnUpdateProperty \"position1\" \"\"", "OnUndoPoint"}));
}

TEST_F(PIDInsertCopy, CtrlDragIntoADivCopiesThere)
{
    ASSERT_EQ(surface->ClearFDL(), 0);
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    Cy_Object* button = surface->GetComponentObject(Cy_XString("btn00"));
    auto* div = static_cast<Cy_FormBase*>(surface->GetComponentObject(Cy_XString("div00")));
    ASSERT_TRUE(button && div);
    Drag(W(20, 20), W(20, 20));
    Drag(W(20, 20), W(40, 80), MK_CONTROL);
    Cy_Object* copy = div->GetComponentObject(Cy_XString("btn00"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetParentObject(), div);
    EXPECT_EQ(Cy_PIDFormBase::GetRect(copy), Cy_Rect(20, 20, 100, 44));
    EXPECT_EQ(Cy_PIDFormBase::GetRect(button), Cy_Rect(10, 10, 90, 34));
}

TEST_F(PIDInsertCopy, InsertModeDrawsAComponent)
{
    struct Row {
        Cy_Point from, to;
        unsigned flags;
        Cy_Rect expected;
    } const rows[] = {
        {W(300, 150), W(330, 170), 0, Cy_Rect(300, 150, 330, 170)},
        {W(300, 150), W(330, 170), MK_SHIFT, Cy_Rect(300, 150, 330, 180)},
        {W(300, 150), W(270, 160), MK_SHIFT, Cy_Rect(270, 150, 300, 180)},
        {W(100, 100), W(130, 120), MK_CONTROL, Cy_Rect(70, 80, 130, 120)},
        // A click takes the class's default size.
        {W(300, 150), W(303, 152), 0, Cy_Rect(300, 150, 400, 190)},
    };
    int n = 0;
    for (const Row& row : rows) {
        surface->SetInputMode(1, Cy_XString("Button"), Cy_XString(""));
        surface->m_log.clear();
        Drag(row.from, row.to, row.flags);
        char id[16];
        std::snprintf(id, sizeof id, "Button%02d", n++);
        Cy_Object* made = surface->GetComponentObject(Cy_XString(id));
        ASSERT_NE(made, nullptr) << id;
        EXPECT_EQ(Cy_PIDFormBase::GetRect(made), row.expected) << id;
        EXPECT_EQ(surface->GetMainSelectedComp(), made);
        EXPECT_EQ(Hooks(), (std::vector<std::string>{std::string("OnCreatedComponent ") + id + " null",
                                                     "OnUpdateSelection", "OnUndoPoint"}));
        EXPECT_EQ(surface->GetInputMode(), 0);
    }
    // Read only: nothing is drawn.
    surface->SetReadOnly(1);
    surface->SetInputMode(1, Cy_XString("Button"), Cy_XString(""));
    surface->m_log.clear();
    Drag(W(300, 150), W(330, 170));
    EXPECT_EQ(surface->Count("OnCreated"), 0u);
}

TEST_F(PIDInsertCopy, InsertModeWithADatasetMakesTheInvisibleObject)
{
    surface->SetInputMode(1, Cy_XString("Dataset"), Cy_XString("dsOrders"));
    surface->m_log.clear();
    Drag(W(300, 150), W(300, 150));
    Cy_Object* made = surface->GetInvisibleObject(Cy_XString("dsOrders"), 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Hooks(), (std::vector<std::string>{"OnCreatedInvObject dsOrders null", "OnUpdateInvSelection",
                                                 "OnUndoPoint"}));
    EXPECT_EQ(surface->IsFocusInvLayout(), 1);
}

}  // namespace PIDFormBaseInsertCopyTest
