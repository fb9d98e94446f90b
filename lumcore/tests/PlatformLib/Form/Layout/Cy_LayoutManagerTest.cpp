// The layout manager's run-time road: which Layout elements a form keeps
// and in what shape, which layout fits a size under each select type, where
// a form's select type comes from, and the order in which a layout's values
// reach a component.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Form/Cy_FormBase.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A component that notes the names set on it by name, in order.
class NotingComponent : public Cy_Component {
public:
    int32_t SetProperty(const Cy_XString& name, const Cy_Variant& value) override
    {
        set.emplace_back(name.GetString());
        return Cy_Component::SetProperty(name, value);
    }
    std::vector<std::string> set;
};

std::string Join(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ",") + name;
    return out;
}

std::string PropertyNames(const Cy_VariableArray& properties)
{
    std::vector<std::string> names;
    const int count = properties.Get() ? properties.Get()->GetCount() : 0;
    for (int i = 0; i < count; ++i)
        names.emplace_back(properties.GetAt(i)->name.GetString());
    return Join(names);
}

class LayoutManagerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        form->SetParentObject(nullptr);
        global->Close();
    }

    Cy_LayoutManager& Manager() { return *global->GetLayoutManager(); }

    // Reads the layouts of a "Form" element into a fresh form.
    void Parse(const std::string& formElement)
    {
        form = new Cy_FormBase();
        form->SetPlatformGlobal(global.Get());
        doc = new Cy_XmlDoc();
        ASSERT_EQ(doc->LoadXML(formElement.c_str(), int(formElement.size())), 1) << formElement;
        Cy_XmlNode root(doc->GetRootNode());
        Manager().ParseLayouts(form.Get(), root, global.Get());
    }

    std::string LayoutNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < form->GetLayoutList().GetCount(); ++i)
            names.emplace_back(Manager().GetLayoutName(form.Get(), i).GetString());
        return Join(names);
    }

    // The name SelectLayout picks for a size, or "-" when it picks none.
    std::string Select(int width, int height)
    {
        const int size[2] = {width, height};
        int index = -1;
        if (Manager().SelectLayout(form.Get(), size, &index) != 0)
            return "-";
        return Manager().GetLayoutName(form.Get(), index).GetString();
    }

    Cy_ObjectPtrT<Cy_PlatformGlobal> global = new Cy_PlatformGlobal();
    Cy_ObjectPtrT<Cy_FormBase> form = new Cy_FormBase();
    Cy_ObjectPtrT<Cy_XmlDoc> doc;
};

}  // namespace

TEST_F(LayoutManagerTest, TheFormKeepsTheLayoutsItsDefinitionAllows)
{
    global->GetApplication()->SetScreenName(Cy_XString("phone"));
    const struct {
        const char* definition;
        const char* kept;
    } rows[] = {
        // A lone Layout is a paged form or nothing.
        {R"(<Form><Layout><B id="b"/></Layout></Form>)", ""},
        {R"(<Form><Layout stepcount="0"/></Form>)", ""},
        {R"(<Form><Layout stepcount="2"/></Form>)", "default"},
        // With an InitValue element a lone Layout is read in full.
        {R"(<Form><InitValue/><Layout/></Form>)", "default"},
        // The Layouts container is read only without a Layout of its own.
        {R"(<Form><Layouts><Layout/><Layout name="w"/></Layouts></Form>)", "default,w"},
        {R"(<Form><Layout/><Layout name="a"/><Layouts><Layout name="b"/></Layouts></Form>)", "default,a"},
        // A second default, and a second record of a name, are dropped.
        {R"(<Form><Layout width="1"/><Layout name="default" width="2"/><Layout name="x"/></Form>)", "default,x"},
        {R"(<Form><Layout/><Layout name="x" width="1"/><Layout name="x" width="2"/></Form>)", "default,x"},
        // Another screen's layout goes; the default never does.
        {R"(<Form><Layout screenid="tablet"/><Layout name="t" screenid="tablet"/>)"
         R"(<Layout name="p" screenid="phone"/></Form>)",
         "default,p"},
        // Element names are compared with their case.
        {R"(<Form><layout/><Layout name="a"/><Layout name="b"/></Form>)", "a,b"},
    };
    for (const auto& row : rows) {
        Parse(row.definition);
        EXPECT_EQ(LayoutNames(), row.kept) << row.definition;
    }

    // The first of two defaults is the one kept.
    Parse(R"(<Form><Layout width="1"/><Layout name="default" width="2"/><Layout name="x"/></Form>)");
    EXPECT_EQ(Manager().GetDefaultLayout(form.Get())->width, 1);
}

TEST_F(LayoutManagerTest, APagedLoneLayoutKeepsOnlyItsNameSizeAndSteps)
{
    Parse(R"(<Form text="T"><Layout width="300" height="200" stepcount="3" stepindex="1" color="red">)"
          R"(<B id="b" text="x"/></Layout></Form>)");
    const Cy_Layout* layout = Manager().GetDefaultLayout(form.Get());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->width, 300);
    EXPECT_EQ(layout->height, 200);
    EXPECT_EQ(layout->stepCount, 3);
    EXPECT_EQ(layout->stepIndex, 1);
    EXPECT_EQ(PropertyNames(layout->properties), "");
    EXPECT_TRUE(layout->items.empty());
}

TEST_F(LayoutManagerTest, LayoutRecordsTakeTheirValuesInTheirOrder)
{
    Parse(R"(<Form id="f" classname="C" text="T" position="absolute 10 20 410 320" left="1" style="color:red;">)"
          R"(<Layout><B id="b"/></Layout>)"
          R"(<Layout name="w" width="" height="600" screenid="" left="5" id="x" text="W" style="color:blue;">)"
          R"(<B ID="b1" text="t" left="1" color="c"/>)"
          R"(<B id="b2" text="t" color="c" left="1" top="2" style="color:green;"/>)"
          R"(<B id="b3" text="t" width="1"/>)"
          R"(</Layout></Form>)");

    // The default layout: the Form element's values without its id, class
    // name and edges; its size from the Form's position.
    const Cy_Layout* defaults = Manager().GetDefaultLayout(form.Get());
    ASSERT_NE(defaults, nullptr);
    EXPECT_EQ(defaults->width, 400);
    EXPECT_EQ(defaults->height, 300);
    EXPECT_EQ(PropertyNames(defaults->properties), "text");
    EXPECT_STREQ(defaults->styleText.GetString(), "color:red;");

    const Cy_Layout* wide = form->GetLayoutList().Find("w");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->width, -1);
    EXPECT_EQ(wide->height, 600);
    EXPECT_EQ(PropertyNames(wide->properties), "text");
    EXPECT_STREQ(wide->styleText.GetString(), "color:blue;");
    EXPECT_GT(wide->styleSheet.GetRuleCount(), 0);

    // Values go ahead of the edge before them; edges stay where they came.
    const struct {
        const char* id;
        const char* order;
    } items[] = {{"b1", "text,color,left"}, {"b2", "color,text,left,top"}, {"b3", "text,width"}};
    ASSERT_EQ(wide->items.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_STREQ(wide->items[i]->id.GetString(), items[i].id);
        EXPECT_EQ(PropertyNames(wide->items[i]->properties), items[i].order) << items[i].id;
    }
    EXPECT_EQ(wide->items[1]->properties.GetValue("left").ToString(), Cy_XString("1"));
    EXPECT_STREQ(wide->items[1]->styleText.GetString(), "color:green;");
}

TEST_F(LayoutManagerTest, SelectionFollowsTheSelectTypeAndTheSecondarySize)
{
    const struct {
        const char* type;
        const char* layouts;  // Layout elements
        int width, height;
        const char* chosen;
    } rows[] = {
        // Inner: the widest layout not wider than the form; none fitting,
        // the nearest.
        {"inner,width", R"(<Layout name="a" width="800"/><Layout name="b" width="1024"/>)", 900, 0, "a"},
        {"inner,width", R"(<Layout name="a" width="800"/><Layout name="b" width="1024"/>)", 700, 0, "a"},
        {"inner,width", R"(<Layout name="a" width="800"/><Layout name="b" width="1024"/>)", 1100, 0, "b"},
        {"outer,width", R"(<Layout name="a" width="800"/><Layout name="b" width="1024"/>)", 900, 0, "b"},
        {"outer,width", R"(<Layout name="a" width="800"/><Layout name="b" width="1024"/>)", 2000, 0, "b"},
        {"inner,height", R"(<Layout name="a" height="300"/><Layout name="b" height="500"/>)", 0, 450, "a"},
        // Outer, equal heights: a width difference at most 0 wins.
        {"outer,height", R"(<Layout name="a" width="400" height="300"/><Layout name="b" width="600" height="300"/>)",
         500, 300, "b"},
        // Inner, equal widths: a difference of at least 0 wins, the smaller.
        {"inner,width", R"(<Layout name="a" width="500" height="400"/><Layout name="b" width="500" height="200"/>)",
         500, 300, "b"},
        {"inner,width", R"(<Layout name="a" width="500" height="250"/><Layout name="b" width="500" height="200"/>)",
         500, 300, "a"},
        // Identical sizes: inner,width keeps the later, the others the
        // earlier.
        {"inner,width", R"(<Layout name="a" width="500"/><Layout name="b" width="500"/>)", 600, 0, "b"},
        {"outer,width", R"(<Layout name="a" width="500"/><Layout name="b" width="500"/>)", 400, 0, "a"},
        {"inner,height", R"(<Layout name="a" height="500"/><Layout name="b" height="500"/>)", 0, 600, "a"},
        {"outer,height", R"(<Layout name="a" height="500"/><Layout name="b" height="500"/>)", 0, 400, "a"},
        // A layout without a size fits every inner test.
        {"inner,width", R"(<Layout name="a"/><Layout name="b" width="900"/>)", 800, 0, "a"},
    };
    for (const auto& row : rows) {
        Parse(std::string("<Form>") + row.layouts + "</Form>");
        ASSERT_EQ(form->SetProperty(Cy_XString("layoutselecttype"), Cy_Variant(Cy_XString(row.type))), 0);
        EXPECT_EQ(Select(row.width, row.height), row.chosen) << row.type << " " << row.layouts;
    }
}

TEST_F(LayoutManagerTest, SelectionAnswersNothingToDo)
{
    Parse(R"(<Form><Layout name="a" width="800"/><Layout name="b" width="1024"/></Form>)");
    form->SetPreviousLayoutName(Cy_XString("a"));
    EXPECT_EQ(Select(900, 0), "-");
    EXPECT_EQ(Select(1100, 0), "b");
    form->SetLayoutChanging(1);
    EXPECT_EQ(Select(1100, 0), "-");
    form->SetLayoutChanging(0);

    // A single layout, and a select type out of the table's range.
    Parse(R"(<Form><InitValue/><Layout/></Form>)");
    EXPECT_EQ(Select(900, 0), "-");
    Parse(R"(<Form><Layout name="a" width="800"/><Layout name="b" width="1024"/></Form>)");
    global->GetApplication()->SetProperty(Cy_XString("layoutselecttype"), Cy_Variant(Cy_XString("outer,height")));
    EXPECT_EQ(Select(0, 10), "a");
    EXPECT_EQ(Manager().SelectLayout(nullptr, nullptr, nullptr), 1);
}

TEST_F(LayoutManagerTest, ASelectTypeComesFromTheNearestFormThatHasOneElseTheApplication)
{
    Cy_ObjectPtrT<Cy_FormBase> outer(new Cy_FormBase());
    Cy_ObjectPtrT<Cy_Component> div(new Cy_Component());
    Cy_ObjectPtrT<Cy_FrameBase> frame(new Cy_FrameBase());
    outer->SetPlatformGlobal(global.Get());
    form->SetPlatformGlobal(global.Get());
    global->GetApplication()->SetProperty(Cy_XString("layoutselecttype"), Cy_Variant(Cy_XString("inner,height")));

    EXPECT_EQ(Manager().GetLayoutSelectType(form.Get()), 2);  // no parent
    form->SetPlatformGlobal(nullptr);
    EXPECT_EQ(Manager().GetLayoutSelectType(form.Get()), -1);
    form->SetPlatformGlobal(global.Get());

    div->SetParentObject(outer.Get());
    form->SetParentObject(div.Get());
    EXPECT_EQ(Manager().GetLayoutSelectType(form.Get()), 2);  // the outer form has none
    ASSERT_EQ(outer->SetProperty(Cy_XString("layoutselecttype"), Cy_Variant(Cy_XString("outer,width"))), 0);
    EXPECT_EQ(Manager().GetLayoutSelectType(form.Get()), 1);
    ASSERT_EQ(form->SetProperty(Cy_XString("layoutselecttype"), Cy_Variant(Cy_XString("outer,height"))), 0);
    EXPECT_EQ(Manager().GetLayoutSelectType(form.Get()), 3);

    Cy_ObjectPtrT<Cy_FormBase> framed(new Cy_FormBase());
    framed->SetPlatformGlobal(global.Get());
    framed->SetParentObject(frame.Get());
    EXPECT_EQ(Manager().GetLayoutSelectType(framed.Get()), 2);
    framed->SetParentObject(nullptr);
    div->SetParentObject(nullptr);
}

TEST_F(LayoutManagerTest, ALayoutSetsTheFormsThenEachItemsValuesInListOrder)
{
    Parse(R"(<Form><Layout><B id="b"/></Layout>)"
          R"(<Layout name="w" titletext="Wide" onclick="f"><B id="b" text="t" left="10" color="red"/>)"
          R"(<B id="missing" text="x"/></Layout></Form>)");
    Cy_ObjectPtrT<NotingComponent> child(new NotingComponent());
    child->SetName("b");
    ASSERT_GE(form->AddChild("b", child.Get()), 0);
    child->SetParentObject(form.Get());

    Manager().ApplyLayout(form.Get(), form->GetLayoutList().Find("w"));
    Cy_Variant title;
    ASSERT_EQ(form->GetProperty(Cy_XString("titletext"), title), 0);
    EXPECT_EQ(title.ToString(), Cy_XString("Wide"));
    EXPECT_EQ(Join(child->set), "text,color,left");
    child->SetParentObject(nullptr);
}

TEST_F(LayoutManagerTest, TheScreenDescriptionNeedsOneOfItsThreeTexts)
{
    Cy_LayoutManager manager;
    EXPECT_EQ(manager.GetScreenDescription(), nullptr);
    const struct {
        const char* screen;
        const char* system;  // after the call; null: no record
    } rows[] = {
        {R"(<Screen name="s"/>)", nullptr},
        {R"(<Screen systemtype="Linux"/>)", "Linux"},
        {R"(<Screen name="t" theme="x"/>)", "Linux"},
        {R"(<Screen os="Debian"/>)", ""},
    };
    for (const auto& row : rows) {
        Cy_ObjectPtrT<Cy_XmlDoc> screen(new Cy_XmlDoc());
        ASSERT_EQ(screen->LoadXML(row.screen, -1), 1);
        manager.SetScreenDescription(Cy_XmlNode(screen->GetRootNode()));
        const Cy_ScreenDescription* held = manager.GetScreenDescription();
        if (!row.system) {
            EXPECT_EQ(held, nullptr) << row.screen;
            continue;
        }
        ASSERT_NE(held, nullptr) << row.screen;
        EXPECT_STREQ(held->systemtype.GetString(), row.system) << row.screen;
    }
    EXPECT_STREQ(manager.GetScreenDescription()->os.GetString(), "Debian");
    manager.ClearScreenDescription();
    EXPECT_EQ(manager.GetScreenDescription(), nullptr);
}
