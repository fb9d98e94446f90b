// Style properties of components: values made on first read, what setting
// each property costs, changed parts of a value, the canvas effect block
// that lives only while an effect is on, the order in which style sheets
// reach a tree of components, and the text of old "Static" elements.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Canvas/Cy_CanvasEffect.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"

#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StyledComponent : public Cy_Component {
public:
    void Redraw(int kind) override { redraws.push_back(kind); }
    int32_t OnRecalcLayout() override
    {
        ++layouts;
        return 0;
    }
    int32_t ApplyCSSObject(Cy_XString* filter) override
    {
        if (order)
            order->push_back(GetName());
        return Cy_Component::ApplyCSSObject(filter);
    }
    void Forget()
    {
        redraws.clear();
        layouts = 0;
    }

    std::vector<int> redraws;
    int layouts = 0;
    std::vector<std::string>* order = nullptr;
};

Cy_Variant Text(const char* text)
{
    return Cy_Variant(Cy_XString(text));
}

Cy_Variant Null()
{
    Cy_Variant v;
    v.SetNULL();
    return v;
}

// A created component with a canvas.
Cy_ObjectPtrT<StyledComponent> MakeCreated()
{
    Cy_ObjectPtrT<StyledComponent> component(new StyledComponent);
    EXPECT_EQ(component->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 80, 40), 0, 0), 0);
    component->statusFlags |= CY_COMPONENT_CREATED;
    component->Forget();
    return component;
}

}  // namespace

TEST(Cy_ComponentStylePropsTest, ReadingTheBorderMakesItAndItsWidthLaysOut)
{
    Cy_ObjectPtrT<StyledComponent> component = MakeCreated();
    EXPECT_FALSE(component->border.IsNotNull());
    Cy_Variant out;
    EXPECT_EQ(component->GetProperty(Cy_XString("border"), out), 0);
    Cy_Object* value = out.ToObject();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value, component->border.GetObject());
    EXPECT_NE(value->ChkDefault(), 0);
    EXPECT_EQ(component->layouts, 0);

    EXPECT_EQ(value->SetProperty(Cy_XString("width"), Text("3px")), 0);
    EXPECT_EQ(component->layouts, 1);
    // Another part of it only repaints.
    component->Forget();
    value->SetProperty(Cy_XString("color"), Text("#ff0000"));
    EXPECT_EQ(component->layouts, 0);
    EXPECT_FALSE(component->redraws.empty());
    component->DestroyComponentCanvas(component.Get());
}

// What each setter asks for after storing the value.
TEST(Cy_ComponentStylePropsTest, StyleLookupsMakeNoOwnValues)
{
    // Making the canvas applies the canvas styles through the remembered
    // answers, as a paint asks for its values: the component holds none.
    Cy_ObjectPtrT<StyledComponent> component = MakeCreated();
    Cy_Variant out;
    struct Row {
        const char* name;
        Cy_StyleProperty StyledComponent::*holder;
    };
    const Row rows[] = {
        {"border", &StyledComponent::border},       {"bordertype", &StyledComponent::bordertype},
        {"margin", &StyledComponent::margin},       {"font", &StyledComponent::font},
        {"transformation", &StyledComponent::transformation}, {"shadow", &StyledComponent::shadow},
        {"glow", &StyledComponent::glow},           {"opacity", &StyledComponent::opacity},
        {"background", &StyledComponent::background},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FALSE(((*component).*row.holder).IsNotNull());
        EXPECT_EQ(component->SeenStyleValue((*component).*row.holder, row.name).value, nullptr);
        EXPECT_FALSE(((*component).*row.holder).IsNotNull());
    }
    // A value the component holds is what the lookup finds.
    component->SetProperty(Cy_XString("border"), Text("1px solid #ff0000"));
    ASSERT_TRUE(component->border.IsNotNull());
    EXPECT_EQ(component->SeenStyleValue(component->border, "border").value, component->border.GetObject());
    // The script getter still makes the value it hands out.
    EXPECT_EQ(component->GetProperty(Cy_XString("glow"), out), 0);
    EXPECT_NE(out.ToObject(), nullptr);
    EXPECT_EQ(out.ToObject(), component->glow.GetObject());
    component->DestroyComponentCanvas(component.Get());
}

TEST(Cy_ComponentStylePropsTest, SettingAPropertyRepaintsLaysOutOrAppliesTheEffect)
{
    struct Case {
        const char* property;
        const char* text;
        std::vector<int> redraws;
        int layouts;
    };
    const Case cases[] = {
        {"background", "#ff0000", {4}, 0},
        {"color", "#ff0000", {4}, 0},
        {"font", "bold 12 Arial", {4}, 0},
        {"gradation", "linear 0,0 #ff0000 100,100 #0000ff", {4}, 0},
        {"padding", "2", {4}, 0},
        {"align", "center", {4}, 0},
        {"border", "1px solid #000000", {4}, 1},
        {"bordertype", "round 5 5", {4}, 1},
        {"opacity", "50", {5, 5}, 0},
        {"shadow", "outer 2,2 3 #000000", {1, 1}, 0},
        {"blur", "3", {1, 1}, 0},
        {"glow", "3 #ff0000", {1, 1}, 0},
    };
    for (const Case& c : cases) {
        for (const Cy_Variant& value : {Text(c.text), Null()}) {
            Cy_ObjectPtrT<StyledComponent> component = MakeCreated();
            EXPECT_EQ(component->SetProperty(Cy_XString(c.property), value), 0) << c.property;
            EXPECT_EQ(component->redraws, c.redraws) << c.property;
            EXPECT_EQ(component->layouts, c.layouts) << c.property;
            component->DestroyComponentCanvas(component.Get());
        }
    }

    // A component not yet created is laid out later, not now.
    Cy_ObjectPtrT<StyledComponent> fresh(new StyledComponent);
    fresh->SetProperty(Cy_XString("border"), Text("1px solid #000000"));
    fresh->SetProperty(Cy_XString("bordertop"), Text("2px solid #000000"));
    EXPECT_EQ(fresh->layouts, 0);
}

TEST(Cy_ComponentStylePropsTest, NullDropsTheOwnValue)
{
    Cy_ObjectPtrT<StyledComponent> component = MakeCreated();
    component->SetProperty(Cy_XString("background"), Text("#ff0000"));
    ASSERT_TRUE(component->background.IsNotNull());
    EXPECT_EQ(component->background.GetObject()->ChkDefault(), 0);
    component->SetProperty(Cy_XString("background"), Null());
    EXPECT_FALSE(component->background.IsNotNull());
    component->DestroyComponentCanvas(component.Get());
}

TEST(Cy_ComponentStylePropsTest, ChangedPartsAskForWhatTheirCodeSays)
{
    struct Case {
        int code;
        std::vector<int> redraws;
        int layouts;
    };
    const Case cases[] = {
        // 256 moves the component to its rectangle (the move repaints and
        // lays out once), then lays it out again.
        {1, {1}, 0}, {32, {1}, 0}, {4, {4}, 0}, {16, {4}, 1}, {256, {1, 4}, 2},
        {512, {1, 1}, 0}, {1024, {1}, 0}, {2, {}, 0}, {8, {}, 0},
    };
    for (const Case& c : cases) {
        Cy_ObjectPtrT<StyledComponent> component = MakeCreated();
        EXPECT_EQ(component->SubPropertyRedraw(c.code), 0);
        EXPECT_EQ(component->redraws, c.redraws) << c.code;
        EXPECT_EQ(component->layouts, c.layouts) << c.code;
        component->DestroyComponentCanvas(component.Get());
    }
}

// The effect block carries the shadow's parts and colour, and goes with the
// last of shadow, blur and glow.
TEST(Cy_ComponentStylePropsTest, EffectBlockLivesWhileAnEffectIsOn)
{
    Cy_ObjectPtrT<StyledComponent> component = MakeCreated();
    Cy_Canvas* canvas = component->canvas.Get();
    EXPECT_EQ(canvas->GetCanvasEffectProp(), nullptr);

    component->SetProperty(Cy_XString("shadow"), Text("outer 2,3 4 #ff000080"));
    const Cy_CanvasEffect* effect = canvas->GetCanvasEffectProp();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->shadowType, 1);
    EXPECT_EQ(effect->shadowOffsetX, 2);
    EXPECT_EQ(effect->shadowOffsetY, 3);
    EXPECT_EQ(effect->shadowSize, 4);
    EXPECT_EQ(effect->shadowColor, 0x80FF0000u);

    component->SetProperty(Cy_XString("blur"), Text("5"));
    component->SetProperty(Cy_XString("glow"), Text("6 #00ff00"));
    effect = canvas->GetCanvasEffectProp();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->blur, 5);
    EXPECT_EQ(effect->glowSize, 6);
    EXPECT_EQ(effect->glowColor, 0xFF00FF00u);

    component->SetProperty(Cy_XString("shadow"), Null());
    component->SetProperty(Cy_XString("glow"), Null());
    effect = canvas->GetCanvasEffectProp();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->shadowSize, 0);
    EXPECT_EQ(effect->glowSize, 0);
    component->SetProperty(Cy_XString("blur"), Null());
    EXPECT_EQ(canvas->GetCanvasEffectProp(), nullptr);

    // Opacity at its default gives the canvas 100.
    component->SetProperty(Cy_XString("opacity"), Text("40"));
    EXPECT_EQ(canvas->GetOpacity(), 40);
    component->SetProperty(Cy_XString("opacity"), Null());
    EXPECT_EQ(canvas->GetOpacity(), 100);
    component->DestroyComponentCanvas(component.Get());
}

// The setter itself leaves the canvas alone: the matrix follows the value's
// own notice of a changed part (a loaded text is one) or a new application
// of the styles.
TEST(Cy_ComponentStylePropsTest, TransformationReachesTheCanvasThroughItsValue)
{
    Cy_ObjectPtrT<StyledComponent> component = MakeCreated();
    Cy_Canvas* canvas = component->canvas.Get();
    component->SetProperty(Cy_XString("transformation"), Text("0,0 [rotate 10]"));
    EXPECT_NE(canvas->GetTransform(), nullptr);
    component->canvas->UpdateTransform(nullptr);
    component->ApplyCanvasStyleAll();
    EXPECT_NE(canvas->GetTransform(), nullptr);

    // Dropping the value takes its matrix off the canvas at once and
    // repaints nothing.
    component->Forget();
    component->SetProperty(Cy_XString("transformation"), Cy_Variant(Null()));
    EXPECT_EQ(canvas->GetTransform(), nullptr);
    EXPECT_TRUE(component->redraws.empty());
    component->DestroyComponentCanvas(component.Get());
}

TEST(Cy_ComponentStylePropsTest, BorderSidesReadTheCommonLineUntilTheyHaveTheirOwn)
{
    Cy_ObjectPtrT<StyledComponent> component = MakeCreated();
    Cy_Variant out;
    component->get_bordertop(out);
    ASSERT_NE(out.ToObject(), nullptr);
    EXPECT_TRUE(component->border.IsNotNull());

    component->set_bordertop(Text("2px solid #ff0000"));
    EXPECT_EQ(component->layouts, 1);
    Cy_Variant again;
    component->get_bordertop(again);
    EXPECT_EQ(again.ToString(), Cy_XString(""));
    // The other sides still read their line.
    Cy_Variant left;
    component->get_borderleft(left);
    EXPECT_NE(left.ToObject(), nullptr);
    component->DestroyComponentCanvas(component.Get());
}

TEST(Cy_ComponentStylePropsTest, SheetsReachTheInnermostComponentsFirst)
{
    std::vector<std::string> order;
    Cy_ObjectPtrT<StyledComponent> root(new StyledComponent), middle(new StyledComponent),
        inner(new StyledComponent), side(new StyledComponent);
    root->SetName("root");
    middle->SetName("middle");
    inner->SetName("inner");
    side->SetName("side");
    for (StyledComponent* c : {root.Get(), middle.Get(), inner.Get(), side.Get()})
        c->order = &order;
    root->AddControl(middle.Get());
    root->AddControl(side.Get());
    middle->AddControl(inner.Get());

    EXPECT_EQ(root->ApplyCSSObjectByChild(root.Get()), 0);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "middle", "side", "root"}));
    EXPECT_EQ(root->ApplyCSSObjectByChild(nullptr), 0);
    // Without form and application there is no sheet to apply.
    EXPECT_EQ(inner->ApplyCSSObject(nullptr), -1);
    root->DelControl(middle.Get());
    root->DelControl(side.Get());
    middle->DelControl(inner.Get());
}

TEST(Cy_ComponentStylePropsTest, OldStaticTextIsResolvedForVersionOneOnly)
{
    struct Case {
        const char* text;
        const char* version;
        const char* expected;
    };
    const Case cases[] = {
        {"a\\nb", "1.0", "a\r\nb"},
        {"a\\nb", "2.0", "a\\nb"},
        {"a\\nb", "", "a\\nb"},
        {"a\\nb", "1.00", "a\\nb"},
        {"a\r\\nb", "1.0", "a\r\nb"},
        {"a\\r\\nb", "1.0", "a\r\nb"},
        {"a\\\\nb", "1.0", "a\\nb"},
        {"\\\\", "1.0", "\\"},
        {"\\t\\x\\\"", "1.0", "tx\""},
        {"end\\", "1.0", "end\\"},
        {"\\", "1.0", "\\"},
        {"", "1.0", ""},
        {"\xed\x95\x9c\\n\xea\xb8\x80", "1.0", "\xed\x95\x9c\r\n\xea\xb8\x80"},
    };
    for (const Case& c : cases) {
        Cy_XString text(c.text);
        const Cy_XString result = Cy_Component::ChangeTextByVersion(text, Cy_XString(c.version));
        EXPECT_STREQ(result.GetString(), c.expected) << c.text << " " << c.version;
        EXPECT_STREQ(text.GetString(), c.expected) << c.text << " " << c.version;
    }
}

// The "style" property, from script or from a definition's attribute,
// reaches the component's style object: its declarations and its pseudo
// blocks are what the component's values resolve to.
TEST(Cy_ComponentStylePropsTest, StylePropertyLoadsTheOwnRules)
{
    // Rules become values only for objects under a base.
    class Base : public Cy_Object {
    public:
        int IsValidBase() const override { return 1; }
    };
    Cy_ObjectPtrT<Base> base(new Base);
    for (bool fromDefinition : {false, true}) {
        Cy_ObjectPtrT<StyledComponent> component(new StyledComponent);
        component->SetParentObject(base.Get());
        const char* text = "background:#ff0000; :mouseover{background:#0000ff}";
        if (fromDefinition)
            EXPECT_EQ(component->LoadPropertyItem("style", text), 0);
        else
            EXPECT_EQ(component->SetProperty(Cy_XString("style"), Text(text)), 0);
        Cy_StyleObject* style = component->GetStyleObject();
        ASSERT_NE(style, nullptr);
        Cy_XString saved;
        style->GetStyleProperty(saved);
        EXPECT_STREQ(saved.GetString(), "background:#ff0000; :mouseover{background:#0000ff}") << fromDefinition;
        for (int pseudo : {0, 17})
            EXPECT_NE(style->GetStyleValue("background", pseudo, 1), nullptr) << pseudo;
        component->SetParentObject(nullptr);
    }
}
