// Pseudo states, enable and visibility of components: what a pseudo change
// costs (nothing, a repaint or a layout), the read-only state, how enable
// and visible pass from a parent to its children and back, and the canvas
// switches.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Rules are turned into values only for objects under a base.
class StyleBase : public Cy_Object {
public:
    int IsValidBase() const override { return 1; }
};

// A component that records its repaints and layouts, and answers the
// canvas's enable and visibility notices the way the message handlers do.
class StateComponent : public Cy_Component {
public:
    void Redraw(int kind) override { redraws.push_back(kind); }
    int32_t OnRecalcLayout() override
    {
        ++layouts;
        return 0;
    }
    int32_t ProcessMessageMap(void* message, int& handled) override
    {
        auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
        handled = 1;
        Cy_ObjectPtrT<Cy_WinMsgEventInfo> info(new Cy_WinMsgEventInfo(record));
        if (record->code == 1683) {
            previousEnableStatus = enableStatus;
            enableStatus = record->lParam ? CY_STATUS_ENABLED : CY_STATUS_DISABLED;
            onchange_enable(info.Get());
        } else if (record->code == 1682) {
            OnVisible(record->target, info.Get());
        }
        return 0;
    }

    // A container canvas of rect inside parent (null: a top canvas).
    void MakeCanvas(Cy_Canvas* parent, const Cy_Rect& rect)
    {
        EXPECT_EQ(CreateCanvas(nullptr, parent, nullptr, rect, 0, GetCanvasCreateFlag()), 0);
    }
    void Forget()
    {
        redraws.clear();
        layouts = 0;
    }

    std::vector<int> redraws;
    int layouts = 0;
};

Cy_Variant Bool(bool value)
{
    Cy_Variant v;
    v.SetBoolean(value ? 1 : 0);
    return v;
}

bool Disabled(const Cy_Component& component)
{
    return (component.canvas->GetStatus() & CY_CANVAS_DISABLED) != 0;
}

bool Hidden(const Cy_Component& component)
{
    return (component.canvas->GetStatus() & CY_CANVAS_HIDDEN) != 0;
}

// A parent with three children side by side in its canvas.
struct Family {
    Family()
    {
        parent->MakeCanvas(nullptr, Cy_Rect(0, 0, 300, 100));
        for (int i = 0; i < 3; ++i) {
            children[i] = new StateComponent;
            children[i]->SetParentObject(parent.Get());
            children[i]->MakeCanvas(parent->canvas.Get(), Cy_Rect(i * 100, 0, i * 100 + 100, 100));
        }
    }
    ~Family()
    {
        for (auto& child : children) {
            child->DestroyComponentCanvas(child.Get());
            child->SetParentObject(nullptr);
        }
        parent->DestroyComponentCanvas(parent.Get());
    }
    Cy_ObjectPtrT<StateComponent> parent{new StateComponent};
    Cy_ObjectPtrT<StateComponent> children[3];
};

}  // namespace

// The cost of a pseudo change follows from what the component's rules
// say of the two states: nothing when no rule tells them apart, a repaint
// when they differ but take the same room, a layout when the border,
// margin or padding take more or less off a side. The last rows are those
// the exported IsSame* checks would call alike (a missing value or a zero
// side matches anything) although the client area moves.
TEST(Cy_ComponentStatesTest, PseudoChangeRepaintsOrLaysOut)
{
    struct Case {
        const char* style;
        int from, to;
        std::vector<int> redraws;
        int layouts;
    };
    const Case cases[] = {
        {"", 0, 17, {}, 0},
        {":focused{background:#0000ff}", 0, 17, {}, 0},
        {":mouseover{background:#ff0000}", 0, 17, {1, 1}, 0},
        {"border:1px solid #000000; :mouseover{border:3px solid #000000}", 0, 17, {4, 4}, 2},
        {"border:2px solid #000000; :mouseover{border:2px dotted #ff0000}", 0, 17, {1, 1}, 0},
        {":mouseover{border:1px solid #000000}", 0, 17, {4, 4}, 2},
        {"padding:0 0 0 0; :mouseover{padding:5 5 5 5}", 0, 17, {4, 4}, 2},
        {":mouseover{margin:0 4 0 0}", 0, 17, {4, 4}, 2},
        // Back to the normal state the two are always compared.
        {"", 17, 0, {1, 1}, 0},
        {"", 17, 1, {1, 1}, 0},
        {"", 17, 17, {}, 0},
    };
    Cy_ObjectPtrT<StyleBase> base(new StyleBase);
    for (const Case& c : cases) {
        Cy_ObjectPtrT<StateComponent> component(new StateComponent);
        component->SetParentObject(base.Get());
        component->GetStyleObject()->SetStyleProperty(c.style);
        component->SetCurPseudo(c.from);
        component->Forget();
        EXPECT_EQ(component->ApplyPseudoClass(c.to), 0);
        EXPECT_EQ(component->redraws, c.redraws) << c.style << " " << c.from << "->" << c.to;
        EXPECT_EQ(component->layouts, c.layouts) << c.style << " " << c.from << "->" << c.to;
        component->SetParentObject(nullptr);
    }
}

TEST(Cy_ComponentStatesTest, CheckSameStyleReadsBothStatesOfThePackedWord)
{
    Cy_ObjectPtrT<StyleBase> base(new StyleBase);
    Cy_ObjectPtrT<StateComponent> component(new StateComponent);
    component->SetParentObject(base.Get());
    component->GetStyleObject()->SetStyleProperty(":mouseover{color:#ff0000}");
    EXPECT_EQ(component->CheckSameStyle(12 | (2 << 16)), 1);
    EXPECT_EQ(component->CheckSameStyle(12 | (17 << 16)), 0);  // leaving mouseover
    EXPECT_EQ(component->CheckSameStyle(17 | (12 << 16)), 0);
    EXPECT_EQ(component->CheckSameStyle(1 | (12 << 16)), 0);
    component->SetParentObject(nullptr);
}

TEST(Cy_ComponentStatesTest, ReadOnlyComponentShowsEnabledAsReadonly)
{
    Cy_ObjectPtrT<StateComponent> component(new StateComponent);
    component->readonlyStatus = CY_STATUS_READONLY;
    EXPECT_EQ(component->CanApplyReadonlyPseudo(), 1);
    component->enableStatus = CY_STATUS_ENABLED;
    component->onchange_enable(nullptr);
    EXPECT_EQ(component->GetCurPseudo(), 20);
    component->enableStatus = CY_STATUS_DISABLED;
    component->onchange_enable(nullptr);
    EXPECT_EQ(component->GetCurPseudo(), 2);

    component->readonlyStatus = 0;
    EXPECT_EQ(component->ApplyPseudoClass(1), 0);
    EXPECT_EQ(component->GetCurPseudo(), 1);
    EXPECT_EQ(component->ApplyPseudoClass(21), -1);
    EXPECT_EQ(component->GetCurPseudo(), 1);
}

// Disabling a parent disables its children on their canvases; enabling it
// again enables only the children whose own switch is on, so a child the
// script disabled stays disabled.
TEST(Cy_ComponentStatesTest, ReEnablingAParentSkipsChildrenTheScriptDisabled)
{
    Family family;
    StateComponent& parent = *family.parent;
    StateComponent& kept = *family.children[0];
    StateComponent& offByScript = *family.children[1];

    offByScript.set_enable(Bool(false));
    EXPECT_EQ(offByScript.enable, 0);
    EXPECT_TRUE(Disabled(offByScript));

    parent.set_enable(Bool(false));
    EXPECT_TRUE(Disabled(parent));
    EXPECT_TRUE(Disabled(kept));
    EXPECT_EQ(kept.GetCurPseudo(), 2);
    EXPECT_EQ(kept.enable, 1);

    parent.set_enable(Bool(true));
    EXPECT_FALSE(Disabled(parent));
    EXPECT_FALSE(Disabled(kept));
    EXPECT_EQ(kept.GetCurPseudo(), 1);
    EXPECT_TRUE(Disabled(offByScript));
    EXPECT_EQ(offByScript.enable, 0);
}

TEST(Cy_ComponentStatesTest, EnablingUnderADisabledParentKeepsTheWish)
{
    Family family;
    StateComponent& child = *family.children[2];
    child.set_enable(Bool(false));
    family.parent->set_enable(Bool(false));

    child.Forget();
    EXPECT_EQ(child.set_enable(Bool(true)), 0);
    EXPECT_EQ(child.enable, 1);
    EXPECT_TRUE(Disabled(child));
    EXPECT_EQ(child.redraws, std::vector<int>{4});
    Cy_Variant out;
    child.get_enable(out);
    EXPECT_TRUE(out.ToBoolean());

    // The same value again, matching the canvas, does nothing.
    family.parent->set_enable(Bool(true));
    child.Forget();
    child.set_enable(Bool(true));
    EXPECT_TRUE(child.redraws.empty());

    // A component its class keeps disabled stays disabled.
    child.enableGate = 0;
    EXPECT_EQ(child.SetEnable(1), 1);
    EXPECT_TRUE(Disabled(child));

    // Without a canvas nothing happens and nothing fails.
    Cy_ObjectPtrT<StateComponent> bare(new StateComponent);
    EXPECT_EQ(bare->SetEnable(1), 0);
    EXPECT_EQ(bare->SetVisible(1), 0);
    EXPECT_EQ(bare->IsParentEnabled(7), 7);
    EXPECT_EQ(bare->set_enable(Bool(false)), 0);
    EXPECT_EQ(bare->set_visible(Bool(false)), 0);
    EXPECT_EQ(bare->visible, 0);
}

TEST(Cy_ComponentStatesTest, HidingAParentHidesTheChildrenShownByTheirOwnSwitch)
{
    Family family;
    StateComponent& parent = *family.parent;
    StateComponent& shown = *family.children[0];
    StateComponent& hiddenByScript = *family.children[1];

    hiddenByScript.set_visible(Bool(false));
    EXPECT_TRUE(Hidden(hiddenByScript));
    EXPECT_EQ(hiddenByScript.visibleStatus, CY_STATUS_HIDDEN);

    parent.Forget();
    parent.set_visible(Bool(false));
    EXPECT_TRUE(Hidden(parent));
    EXPECT_TRUE(Hidden(shown));
    EXPECT_EQ(parent.visibleStatus, CY_STATUS_HIDDEN);
    EXPECT_EQ(parent.redraws, std::vector<int>{1});

    parent.Forget();
    parent.set_visible(Bool(true));
    EXPECT_FALSE(Hidden(parent));
    EXPECT_FALSE(Hidden(shown));
    EXPECT_TRUE(Hidden(hiddenByScript));
    EXPECT_EQ(parent.visibleStatus, CY_STATUS_SHOWN);
    EXPECT_EQ(parent.previousVisibleStatus, CY_STATUS_HIDDEN);
    EXPECT_EQ(parent.redraws, std::vector<int>{4});

    // A second false changes no canvas and no status.
    parent.set_visible(Bool(false));
    parent.Forget();
    parent.set_visible(Bool(false));
    EXPECT_TRUE(parent.redraws.empty());
    EXPECT_EQ(parent.visible, 0);
}

TEST(Cy_ComponentStatesTest, ShowFinishesCreationAndShowsTheCanvas)
{
    Cy_ObjectPtrT<StateComponent> component(new StateComponent);
    component->MakeCanvas(nullptr, Cy_Rect(0, 0, 50, 50));
    component->canvas->SetVisible(0, 0);
    Cy_Variant result;
    EXPECT_EQ(component->method_show(nullptr, 0, result), 0);
    EXPECT_TRUE(result.IsEmpty());
    EXPECT_TRUE(component->statusFlags & CY_COMPONENT_LOADED);
    EXPECT_TRUE(component->statusFlags & CY_COMPONENT_CREATED);
    EXPECT_FALSE(Hidden(*component));
    component->DestroyComponentCanvas(component.Get());
}

TEST(Cy_ComponentStatesTest, CanvasSwitchesFollowTheProperties)
{
    Cy_ObjectPtrT<StateComponent> component(new StateComponent);
    component->MakeCanvas(nullptr, Cy_Rect(0, 0, 50, 50));
    EXPECT_EQ(component->IsTransparentHittest(), 0);
    component->set_transparenthittest(Bool(true));
    EXPECT_EQ(component->transparentHitTest, 1);
    EXPECT_EQ(component->IsTransparentHittest(), 1);
    component->set_transparenthittest(Bool(false));
    EXPECT_EQ(component->IsTransparentHittest(), 0);

    EXPECT_EQ(component->IsUseBitmapCache(), 0);
    component->set_usebitmapcache(Bool(true));
    EXPECT_EQ(component->IsUseBitmapCache(), 1);
    Cy_Variant out;
    component->get_usebitmapcache(out);
    EXPECT_TRUE(out.ToBoolean());
    component->set_usebitmapcache(Bool(false));
    EXPECT_EQ(component->IsUseBitmapCache(), 0);
    component->DestroyComponentCanvas(component.Get());

    Cy_ObjectPtrT<StateComponent> bare(new StateComponent);
    EXPECT_EQ(bare->SetTransparentHittest(1), 0);
    EXPECT_EQ(bare->IsTransparentHittest(), 0);
    EXPECT_EQ(bare->SetUseBitmapCache(1), 0);
    EXPECT_EQ(bare->IsUseBitmapCache(), 0);
}
