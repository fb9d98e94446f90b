// The z-order commands of the surface on the canvases of the selection:
// one step forward or backward, to the front or back, a selected run at
// the top staying together, children of a Div ordered within the Div, and
// OnZOrderChanged once for every component that moved.
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "tests/designsurface/TiAbcSurface.h"

#include <gtest/gtest.h>

namespace PIDFormBaseZOrderTest {

// The components of a container canvas bottom to top; a client canvas of
// the container's own object stands for its children. A container's own
// parts (scroll bars, sub-controls) are left out.
std::vector<std::string> Order(Cy_Canvas* container)
{
    std::vector<std::string> names;
    for (int i = 0; container && i < container->GetChildCount(); ++i) {
        Cy_Canvas* child = container->GetChildCanvas(i);
        Cy_Object* object = child ? child->GetAttachedObject() : nullptr;
        if (!object || child->IsNCChild() || (child->GetStatus() & CY_CANVAS_SUBWINDOW))
            continue;
        if (object == container->GetAttachedObject()) {
            const std::vector<std::string> inner = Order(child);
            names.insert(names.end(), inner.begin(), inner.end());
        } else if (object->IsInstanceOf(Cy_Component::_TypeCode())) {
            names.emplace_back(object->GetName());
        }
    }
    return names;
}

using Names = std::vector<std::string>;

struct PIDZOrder : TiAbcSurface {
    Names Root() const { return Order(surface->GetComponentCanvas()); }
    void Select(std::initializer_list<Cy_Object*> objects)
    {
        int keep = 0;
        for (Cy_Object* object : objects) {
            ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, object, keep), 1);
            keep = 1;
        }
        surface->m_log.clear();
    }
};

TEST_F(PIDZOrder, OrdersByPathAndBySelection)
{
    ASSERT_EQ(Root(), (Names{"A", "B", "C"}));
    // Kind 3 (forward) reversed: one step backward.
    surface->SetCompOrder(Cy_XString("C"), 3, 1);
    EXPECT_EQ(Root(), (Names{"A", "C", "B"}));
    EXPECT_EQ(surface->Calls("OnZOrderChanged"), Names{"OnZOrderChanged C 4"});

    struct Row {
        std::vector<const char*> selected;
        int order;
        Names expected;
        Names told;
    } const rows[] = {
        // From A, C, B. The selected run at the top stays where it is.
        {{"C", "B"}, 4, {"A", "C", "B"}, {}},
        {{"A", "C"}, 4, {"B", "A", "C"}, {"OnZOrderChanged C 3", "OnZOrderChanged A 3"}},
        {{"A"}, 1, {"B", "C", "A"}, {"OnZOrderChanged A 1"}},
        {{"C", "A"}, 2, {"C", "A", "B"}, {"OnZOrderChanged A 2", "OnZOrderChanged C 2"}},
        {{"C"}, 8, {"C", "A", "B"}, {}},
        {{"B"}, 8, {"C", "B", "A"}, {"OnZOrderChanged B 4"}},
    };
    for (const Row& row : rows) {
        (void)surface->ClearTracker(nullptr);
        int keep = 0;
        for (const char* id : row.selected) {
            ASSERT_EQ(surface->AddTracker(CYTRCK_COMPONENT, nullptr, surface->GetComponentObject(Cy_XString(id)), keep),
                      1);
            keep = 1;
        }
        surface->m_log.clear();
        surface->SetOrder(row.order);
        EXPECT_EQ(Root(), row.expected) << row.order;
        EXPECT_EQ(surface->Calls("OnZOrderChanged"), row.told) << row.order;
    }
}

TEST_F(PIDZOrder, ChildrenOfADivMoveWithinIt)
{
    ASSERT_EQ(surface->ClearFDL(), 0);
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    Cy_Object* div = surface->GetComponentObject(Cy_XString("div00"));
    ASSERT_NE(div, nullptr);
    ASSERT_NE(surface->CreateComponent(Cy_XString("Button"), Cy_XString("btn02"), 0, 40, 50, 60, div, 0), nullptr);
    Cy_Object* inner = static_cast<Cy_FormBase*>(div)->GetComponentObject(Cy_XString("btn01"));
    ASSERT_NE(inner, nullptr);
    const Names root = Root();
    const Names before = Order(Cy_PIDFormBase::GetCanvas(div));
    ASSERT_EQ(before, (Names{"btn01", "btn02"}));
    Select({inner});
    surface->SetOrder(1);
    EXPECT_EQ(Order(Cy_PIDFormBase::GetCanvas(div)), (Names{"btn02", "btn01"}));
    EXPECT_EQ(Root(), root);
    EXPECT_EQ(surface->Calls("OnZOrderChanged"), Names{"OnZOrderChanged btn01 1"});
}

// A selected Div moves one component on and is told once: the client
// canvas of its own object, which holds its children, is no child of its
// to order and stays where it is among the Div's canvases, and the
// surface's own canvases between two components are stepped over.

TEST_F(PIDZOrder, ASelectedDivMovesOneStepAndIsToldOnce)
{
    ASSERT_EQ(surface->ClearFDL(), 0);
    ASSERT_EQ(scene.Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
    Cy_Object* div = surface->GetComponentObject(Cy_XString("div00"));
    ASSERT_NE(div, nullptr);
    ASSERT_EQ(Root(), (Names{"btn00", "sta00", "edt00", "div00", "tab00"}));
    Cy_Canvas* own = Cy_PIDFormBase::GetCanvas(div);
    auto parts = [own] {
        std::vector<Cy_Canvas*> canvases;
        for (int i = 0; i < own->GetChildCount(); ++i)
            canvases.push_back(own->GetChildCanvas(i));
        return canvases;
    };
    const std::vector<Cy_Canvas*> before = parts();
    struct Row {
        int order;
        Names expected;
        Names told;
    } const rows[] = {
        {4, {"btn00", "sta00", "edt00", "tab00", "div00"}, {"OnZOrderChanged div00 3"}},
        {8, {"btn00", "sta00", "edt00", "div00", "tab00"}, {"OnZOrderChanged div00 4"}},
        // The surface's own parts between edt00 and div00 are no place.
        {8, {"btn00", "sta00", "div00", "edt00", "tab00"}, {"OnZOrderChanged div00 4"}},
        {4, {"btn00", "sta00", "edt00", "div00", "tab00"}, {"OnZOrderChanged div00 3"}},
    };
    for (const Row& row : rows) {
        Select({div});
        surface->SetOrder(row.order);
        EXPECT_EQ(Root(), row.expected) << row.order;
        EXPECT_EQ(surface->Calls("OnZOrderChanged"), row.told) << row.order;
        EXPECT_EQ(parts(), before) << row.order;
    }
}

}  // namespace PIDFormBaseZOrderTest
