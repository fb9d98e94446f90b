// The design window's hit test and rubber band on the end-to-end form
// loaded into the surface: a point finds the component a designer picks
// (into plain containers, never into composite components nor anything
// an inherited form holds), and a band selects the components wholly inside
// it, never a half-covered one nor a tab page.
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBaseWnd.h"
#include "lumdesignkit/designsurface/Cy_Tracker.h"
#include "tests/designsurface/TiRecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Cy_PIDFormBaseWndHitTest {

class DesignHitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene.emplace(true);
        ASSERT_EQ(scene->InitSurface(640, 480), 1);
        surface = scene->Surface();
        surface->ShowRuler(0);
        ASSERT_EQ(scene->Load(TiSurfaceScene::Fixture("everything.jfdl")), 1);
        window = surface->GetFormBaseWnd();
        root = window->GetAttachedCanvas();
    }
    void TearDown() override { scene.reset(); }

    Cy_Object* Component(const char* id) const { return surface->GetComponentObject(Cy_XString(id)); }
    Cy_Object* Inner(const char* container, const char* id) const
    {
        return static_cast<Cy_FormBase*>(Component(container))->GetComponentObject(Cy_XString(id));
    }
    static Cy_Canvas* CanvasOf(Cy_Object* object) { return static_cast<Cy_Canvas*>(object->GetCanvas()); }
    // What the design hit test answers at a point in form coordinates: the
    // id of the object, or "root".
    std::string Hit(int x, int y, int containersOnly = 0)
    {
        Cy_Point point(x, y);
        Cy_Canvas* canvas = window->CallHitTestCanvases(point, containersOnly);
        if (canvas == root)
            return "root";
        Cy_Object* object = canvas ? canvas->GetAttachedObject() : nullptr;
        return object && object->GetName() ? object->GetName() : "?";
    }
    std::vector<std::string> Selected() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < surface->GetSelectedCompCount(); ++i)
            names.push_back(surface->GetSelectedComp(i)->GetName());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::optional<TiSurfaceScene> scene;
    TiRecordingSurface* surface = nullptr;
    Cy_PIDFormBaseWnd* window = nullptr;
    Cy_Canvas* root = nullptr;
};

TEST_F(DesignHitTest, APointFindsTheComponentADesignerPicks)
{
    struct Row {
        int x, y;
        const char* hit;
    };
    const Row rows[] = {
        {20, 20, "btn00"},   // a plain component
        {30, 70, "btn01"},   // inside the Div: the Button in it
        {150, 120, "div00"}, // the Div where nothing lies in it
        {300, 100, "page1"}, // the Tab's shown page
        {50, 250, "grd00"},
        {400, 300, "cht00"},
        {620, 450, "root"},  // nothing there
        {90, 20, "root"},    // right edges are outside
    };
    for (const Row& row : rows)
        EXPECT_EQ(Hit(row.x, row.y), row.hit) << row.x << "," << row.y;
    // The engine's own hit test never answers a component canvas.
    for (const Row& row : rows) {
        Cy_Canvas* canvas = window->HitTestCanvases(Cy_Point(row.x + 10, row.y + 10));
        EXPECT_TRUE(canvas == root || canvas == nullptr) << row.x << "," << row.y;
    }
}

TEST_F(DesignHitTest, InheritedContainersAndCompositesAreHitAsAWhole)
{
    // The form inherits a user form: neither its containers nor its plain
    // components are hit.
    auto* formClass = dynamic_cast<Cy_ClassObject*>(surface->GetClassObjectBase());
    ASSERT_NE(formClass, nullptr);
    const int formType = formClass->GetComponentType();
    formClass->SetComponentType(4);
    EXPECT_EQ(Hit(30, 70), "root");
    EXPECT_EQ(Hit(150, 120), "root");
    EXPECT_EQ(Hit(20, 20), "root");
    formClass->SetComponentType(formType);
    EXPECT_EQ(Hit(20, 20), "btn00");

    // A composite component is hit as a whole.
    Cy_Object* div = Component("div00");
    auto* divClass = dynamic_cast<Cy_ClassObject*>(div->GetClassObjectBase());
    ASSERT_NE(divClass, nullptr);
    const int divType = divClass->GetComponentType();
    divClass->SetComponentType(3);
    EXPECT_EQ(Hit(30, 70), "div00");
    divClass->SetComponentType(divType);
    EXPECT_EQ(Hit(30, 70), "btn01");
}

TEST_F(DesignHitTest, ABandSelectsOnlyWhatLiesWhollyInsideIt)
{
    surface->ClearTracker();
    auto* container = static_cast<const Cy_ContainerCanvas*>(root->ContainerCanvas());
    // Half of the Button and of the Static.
    Cy_Rect half(0, 0, 50, 40);
    EXPECT_EQ(window->ProcessSelection(half, container), 0);
    EXPECT_EQ(Selected(), std::vector<std::string>{});
    // The Button whole, edges inclusive.
    Cy_Rect button(10, 10, 90, 34);
    window->ProcessSelection(button, container);
    EXPECT_EQ(Selected(), std::vector<std::string>{"btn00"});
    // The Div whole: the Div and its Button.
    surface->ClearTracker();
    Cy_Rect div(5, 45, 215, 155);
    window->ProcessSelection(div, container);
    EXPECT_EQ(Selected(), (std::vector<std::string>{"btn01", "div00"}));
    // The Tab whole: the Tab, never its pages.
    surface->ClearTracker();
    Cy_Rect tab(215, 45, 425, 205);
    window->ProcessSelection(tab, container);
    EXPECT_EQ(Selected(), std::vector<std::string>{"tab00"});
}

}  // namespace Cy_PIDFormBaseWndHitTest
