// The designer's road, with the test standing in for the design surface:
// switching layouts brings a component back to its class defaults except
// for what places it or names its content, a resize selects and applies
// the layout that fits, and the designer's merged style texts.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumcore/PlatformLib/App/Cy_PlatformApp.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "platform/window/Headless.h"
#include "tests/doubles/Cy_TestTabForm.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A component with a content text whose class default is "deftext", and
// the properties that name where its content comes from.
class DesignButton : public Cy_TestFocusComponent {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_text(Cy_Variant& out) const { return Get(text, out); }
    int32_t set_text(const Cy_Variant& value) { return Put(text, value); }
    int32_t get_url(Cy_Variant& out) const { return Get(url, out); }
    int32_t set_url(const Cy_Variant& value) { return Put(url, value); }
    int32_t get_progid(Cy_Variant& out) const { return Get(progid, out); }
    int32_t set_progid(const Cy_Variant& value) { return Put(progid, value); }
    int32_t get_classid(Cy_Variant& out) const { return Get(classid, out); }
    int32_t set_classid(const Cy_Variant& value) { return Put(classid, value); }

    Cy_XString text{"deftext"};
    Cy_XString url;
    Cy_XString progid;
    Cy_XString classid;

private:
    static int32_t Get(const Cy_XString& field, Cy_Variant& out)
    {
        out.Set(field);
        return 0;
    }
    static int32_t Put(Cy_XString& field, const Cy_Variant& value)
    {
        field = value.ToString();
        return 0;
    }
};

// A form shown in a component of the designed form. Its "width" sizes its
// canvas, as the geometry properties of the component library do. The
// setter takes the place of the component's own; the getter, read only
// through the row, leaves the component's in place.
class EmbeddedForm : public Cy_FormBase {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_canvas_width(Cy_Variant& out) const
    {
        out.Set(Cy_XString::FromInteger(width));
        return 0;
    }
    int32_t set_width(const Cy_Variant& value) override
    {
        width = value.Deref().ToInt32();
        if (Cy_Canvas* own = GetComponentCanvas())
            own->SetCanvasRect(Cy_Rect(0, 0, width, 10));
        return 0;
    }
    int32_t width = 10;
};

const _MAP_OBJPROP_INFO kEmbeddedFormRows[] = {
    CyPropRow<&EmbeddedForm::get_canvas_width, &EmbeddedForm::set_width>("width", -1, 0, "", "10"),
};

const _MAP_OBJPROP_INFO kDesignButtonRows[] = {
    CyPropRow<&DesignButton::get_text, &DesignButton::set_text>("text", -1, 0, "", "deftext"),
    CyPropRow<&DesignButton::get_url, &DesignButton::set_url>("url", -1),
    CyPropRow<&DesignButton::get_progid, &DesignButton::set_progid>("progid", -1),
    CyPropRow<&DesignButton::get_classid, &DesignButton::set_classid>("classid", -1),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(DesignButton, Cy_Component, kDesignButtonRows, std::span<const _MAP_OBJMETHOD_INFO>())
CY_IMPLEMENT_MEMBER_MAPS(EmbeddedForm, Cy_FormBase, kEmbeddedFormRows, std::span<const _MAP_OBJMETHOD_INFO>())

namespace {

// The design surface: the designed form. A form inside it that reports a
// size change is laid out again from its own definition, as the designer
// does.
class DesignSurface : public Cy_TestTabForm {
public:
    void OnSizeFormBaseComponent(Cy_Object* object) override
    {
        sized.push_back(object);
        Cy_FormBase* inner = CyObjectAs<Cy_FormBase>(object);
        if (inner && innerDefinition && GetPlatformGlobal())
            GetPlatformGlobal()->GetLayoutManager()->CheckValidAndChangeLayout(inner, *innerDefinition);
    }
    std::vector<Cy_Object*> sized;
    Cy_XmlNode* innerDefinition = nullptr;
};

const char kDefinition[] = R"(<Form>)"
                           R"(<Layout><DesignButton id="b"/></Layout>)"
                           R"(<Layout name="wide" width="400" height="100"><DesignButton id="b" text="Wide"/></Layout>)"
                           R"(<Layout name="narrow" width="100" height="100"><DesignButton id="b" progid="P2"/>)"
                           R"(</Layout></Form>)";

class Cy_LayoutManagerDesignTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::Reset();
        Cy_PlatformApp::SetDesignMode(1);
        form = new DesignSurface;
        form->SetPlatformGlobal(global.Get());
        EXPECT_EQ(form->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, CY_CANVAS_FOCUSACCEPT), 0);
        button = CyTestAddComponent<DesignButton>(*form, "b", 0);
        // The designer works on components that are made: only those drop
        // their own style values when their style text is replaced.
        button->statusFlags = static_cast<uint16_t>(button->statusFlags | CY_COMPONENT_CREATED);
        ASSERT_EQ(doc->LoadXML(kDefinition, int(sizeof(kDefinition) - 1)), 1);
        element.SetNode(doc->GetRootNode());
    }
    void TearDown() override
    {
        CyTestTearDownForm(*form);
        form = nullptr;
        global->Close();
        Cy_PlatformApp::SetDesignMode(0);
        plat::headless::Reset();
    }

    Cy_LayoutManager& Manager() { return *global->GetLayoutManager(); }

    // What the designer does when the layout bar switches to name.
    void SwitchTo(const char* name)
    {
        Cy_XmlNode defaults;
        Cy_XmlNode target;
        ASSERT_EQ(Manager().FindDefaultLayoutNode(element, defaults), 1);
        ASSERT_EQ(Manager().FindLayoutNode(element, target, Cy_XString(name)), 1);
        ASSERT_FALSE(defaults.IsNull());
        ASSERT_FALSE(target.IsNull()) << name;
        Manager().ChangeLayout(form.Get(), element, defaults, target);
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    Cy_ObjectPtrT<DesignSurface> form;
    DesignButton* button = nullptr;
    Cy_ObjectPtrT<Cy_XmlDoc> doc{new Cy_XmlDoc};
    Cy_XmlNode element;
};

}  // namespace

TEST_F(Cy_LayoutManagerDesignTest, ALayoutNotNamingAValueBringsBackItsClassDefault)
{
    SwitchTo("wide");
    EXPECT_STREQ(button->text.GetString(), "Wide");
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "wide");

    // What the designer set by hand on the component.
    button->url = "U";
    button->classid = "C";
    button->progid = "P";

    SwitchTo("narrow");
    EXPECT_STREQ(button->text.GetString(), "deftext");
    EXPECT_STREQ(button->url.GetString(), "U");
    EXPECT_STREQ(button->classid.GetString(), "C");
    EXPECT_STREQ(button->progid.GetString(), "P2");
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "narrow");
    EXPECT_STREQ(form->GetPreviousLayoutName().GetString(), "narrow");
    EXPECT_EQ(form->GetLayoutChanging(), 0);

    // While a change runs, another does nothing.
    form->SetLayoutChanging(1);
    SwitchTo("wide");
    EXPECT_STREQ(button->text.GetString(), "deftext");
    form->SetLayoutChanging(0);
}

TEST_F(Cy_LayoutManagerDesignTest, AResizeAppliesTheLayoutThatFitsAndKeepsNoRecords)
{
    // 200 wide, "inner,width": the 100-wide layout fits.
    Manager().CheckValidAndChangeLayout(form.Get(), element);
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "narrow");
    EXPECT_STREQ(button->progid.GetString(), "P2");
    EXPECT_EQ(form->GetLayoutList().GetCount(), 0);

    // The same size again changes nothing.
    button->progid = "mine";
    Manager().CheckValidAndChangeLayout(form.Get(), element);
    EXPECT_STREQ(button->progid.GetString(), "mine");

    form->GetComponentCanvas()->SetCanvasRect(Cy_Rect(0, 0, 500, 100));
    Manager().CheckValidAndChangeLayout(form.Get(), element);
    EXPECT_STREQ(form->GetCurrentLayoutName().GetString(), "wide");
    EXPECT_STREQ(button->text.GetString(), "Wide");
}

TEST_F(Cy_LayoutManagerDesignTest, TheDesignerWritesMergedStyleTexts)
{
    // The layout's text wins over the component's own.
    (void)button->GetStyleObject()->SetStyleProperty("color:#ff0000;");
    EXPECT_EQ(Manager().MergeLayoutStyleText(button, Cy_XString("color:#0000ff;"), 0, nullptr), 1);
    Cy_XString style;
    (void)Manager().GetStyleProperty(button, style, 0);
    EXPECT_STREQ(style.GetString(), "color:#0000ffff;");

    // The property pane's write of a style merged with the layout's.
    EXPECT_EQ(Manager().SetMergeProperty(button, Cy_XString("style"), Cy_XString(), Cy_XString(":focused{color:#00ff00;}"),
                                         nullptr),
              0);
    (void)Manager().GetStyleProperty(button, style, 0);
    EXPECT_NE(std::string(style.GetString()).find(" :focused{color:#00ff00ff;}"), std::string::npos) << style.GetString();

    // With nothing given a property goes back to its class default; a name
    // or id never does.
    button->text = "x";
    EXPECT_EQ(Manager().SetMergeProperty(button, Cy_XString("text"), nullptr, nullptr, nullptr), 0);
    EXPECT_STREQ(button->text.GetString(), "deftext");
    EXPECT_EQ(Manager().SetMergeProperty(button, Cy_XString("id"), nullptr, nullptr, nullptr), -1);
    const Cy_XString marker("m");
    EXPECT_EQ(Manager().SetMergeProperty(button, Cy_XString("text"), &marker, nullptr, nullptr), -1);
    const Cy_XString own("own");
    const Cy_XString layout("layout");
    EXPECT_EQ(Manager().SetMergeProperty(button, Cy_XString("text"), nullptr, &own, &layout), 0);
    EXPECT_STREQ(button->text.GetString(), "layout");
    EXPECT_EQ(Manager().SetMergeProperty(nullptr, Cy_XString("text"), nullptr, &own, nullptr), -1);
}

TEST_F(Cy_LayoutManagerDesignTest, ResettingAComponentDropsItsStyle)
{
    // A style the designer gave the component by hand goes, rules and all,
    // when the layouts switch.
    ASSERT_EQ(button->GetStyleObject()->SetStyleProperty("color:#ff0000;"), 0);
    SwitchTo("wide");
    Cy_XString style;
    (void)button->GetStyleObject()->GetStyleProperty(style);
    EXPECT_STREQ(style.GetString(), " ");
    EXPECT_TRUE(button->InlineList().GetNormal().empty());
}

TEST_F(Cy_LayoutManagerDesignTest, AFormMadeInsideTheDesignedFormAsksItForItsLayout)
{
    // designed form > middle (a form of its own) > inner: the outermost
    // form hears of inner, the one between does not.
    auto* middle = CyTestAddComponent<DesignSurface>(*form, "middle", 1);
    middle->SetPlatformGlobal(global.Get());
    auto* inner = CyTestAddComponent<Cy_FormBase>(*middle, "inner", 0);
    inner->SetPlatformGlobal(global.Get());
    ASSERT_EQ(inner->RunOnCreated(), 0);
    EXPECT_EQ(form->sized, std::vector<Cy_Object*>{inner});
    EXPECT_TRUE(middle->sized.empty());

    // The designed form hears of itself first, then of the forms in it.
    form->sized.clear();
    ASSERT_EQ(form->RunOnCreated(), 0);
    ASSERT_FALSE(form->sized.empty());
    EXPECT_EQ(form->sized.front(), form.Get());
}

// The design switch stays on once set, so this runs in a process that never
// set it (the tests run one process each).
TEST(Cy_LayoutManagerRunTimeTest, OutsideTheDesignerNoFormIsToldOfANewForm)
{
    ASSERT_EQ(Cy_PlatformApp::IsDesignMode(), 0);
    plat::headless::Reset();
    Cy_ObjectPtrT<Cy_PlatformGlobal> global{new Cy_PlatformGlobal};
    Cy_ObjectPtrT<DesignSurface> outer{new DesignSurface};
    outer->SetPlatformGlobal(global.Get());
    EXPECT_EQ(outer->CreateCanvas(nullptr, nullptr, nullptr, Cy_Rect(0, 0, 200, 100), 0, CY_CANVAS_FOCUSACCEPT), 0);
    auto* inner = CyTestAddComponent<Cy_FormBase>(*outer, "inner", 0);
    inner->SetPlatformGlobal(global.Get());
    ASSERT_EQ(inner->RunOnCreated(), 0);
    EXPECT_TRUE(outer->sized.empty());
    CyTestTearDownForm(*outer);
    outer = nullptr;
    global->Close();
    plat::headless::Reset();
}

// A form shown in a component of the designed form, with a layout of its own
// that fits from 50 px; the designed form's layouts make it 60 or 40 px wide
// and give it a title.
const char kEnclosing[] = R"(<Form><Layout><Embedded id="inner"/></Layout>)"
                          R"(<Layout name="wide" width="400" height="100">)"
                          R"(<Embedded id="inner" width="60" titletext="Outer"/></Layout>)"
                          R"(<Layout name="narrow" width="100" height="100">)"
                          R"(<Embedded id="inner" width="40" titletext="Outer"/></Layout></Form>)";
const char kEmbedded[] = R"(<Form><Layout/><Layout name="small" width="50" height="10" titletext="Small"/></Form>)";

TEST_F(Cy_LayoutManagerDesignTest, AnEmbeddedFormThatSwitchesItsOwnLayoutKeepsItsOwnValues)
{
    Cy_ObjectPtrT<Cy_XmlDoc> innerDoc{new Cy_XmlDoc};
    ASSERT_EQ(innerDoc->LoadXML(kEmbedded, int(sizeof(kEmbedded) - 1)), 1);
    Cy_XmlNode innerElement(innerDoc->GetRootNode());
    form->innerDefinition = &innerElement;
    ASSERT_EQ(doc->LoadXML(kEnclosing, int(sizeof(kEnclosing) - 1)), 1);
    element.SetNode(doc->GetRootNode());
    auto* inner = CyTestAddComponent<EmbeddedForm>(*form, "inner", 1);
    inner->SetPlatformGlobal(global.Get());
    auto title = [inner] {
        Cy_Variant value;
        (void)inner->GetProperty(Cy_XString("titletext"), value);
        return std::string(value.Deref().ToString().GetString());
    };

    // 40 px: the embedded form stays on its default layout and takes the
    // enclosing layout's title.
    SwitchTo("narrow");
    EXPECT_STREQ(inner->GetPreviousLayoutName().GetString(), "default");
    EXPECT_EQ(title(), "Outer");
    EXPECT_EQ(inner->GetParentLayoutItem(), nullptr);
    EXPECT_FALSE(form->sized.empty());

    // 60 px: it switches to its own "small", whose title is not overridden.
    form->sized.clear();
    SwitchTo("wide");
    EXPECT_EQ(std::count(form->sized.begin(), form->sized.end(), inner), 2) << "after the reset and after the layout";
    EXPECT_STREQ(inner->GetPreviousLayoutName().GetString(), "small");
    EXPECT_EQ(title(), "Small");
    EXPECT_EQ(inner->GetParentLayoutItem(), nullptr);
    EXPECT_EQ(inner->GetLayoutChanging(), 0);
    EXPECT_EQ(inner->GetLayoutList().GetCount(), 0);
    form->innerDefinition = nullptr;
}
