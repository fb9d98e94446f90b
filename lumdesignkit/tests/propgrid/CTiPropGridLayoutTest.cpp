// Layout-specific values on a real design form: the default layout's
// information rows, the overrides of a named layout (attributes and the
// style block of the pseudo state being edited, marked blue), a container
// whose form applies its default layout, and the rows locked per state.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumbase/xml/Cy_XmlNode.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/TiFdlXml.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace CTiPropGridLayoutTest {

constexpr char kLayoutForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout description="first"
screenid="phone" stepcount="2"><Button id="btn00" left="10" top="10" width="80" height="24" text="OK"/>
<Div id="div00" left="10" top="50" width="200" height="100"><Layout><Button id="inner" left="1" top="1" width="50"
height="20" text="In"/></Layout></Div></Layout><Layout name="tablet" screenid="tab" description="second"
style="color:#ff0000; :focused {color:#00ff00; background-color:#0000ff;}"><Button id="btn00" text="Big"
width="" style=":focused {border:1px;}"/><Div id="div00"><Button id="inner" text="X"/></Div></Layout></Form></FDL>)";

class CTiPropGridLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Open(kLayoutForm));
        for (const char16_t* name : {u"name", u"screenid", u"stepindex", u"description", u"stepcount"})
            rows[name] = scene.AddRow(name, TI_CATEGORY_LAYOUT_INFORMATION);
        for (const char16_t* name : {u"text", u"color", u"backgroundColor", u"border", u"width"})
            rows[name] = scene.AddRow(name, TI_CATEGORY_MISC);
    }
    void TearDown() override
    {
        grid.m_pTiObject = nullptr;
        grid.m_pObject = nullptr;
        grid.m_pLayoutNode = nullptr;
    }
    void Show(const char* dotted)
    {
        grid.m_pTiObject = form.Item(dotted);
        grid.m_pObject = form.Find(dotted);
    }
    _xmlNode* Tablet() { return GetChildLayoutNode(form.FormElement(), 1); }
    CString Value(const char16_t* name) { return rows[name]->GetValue(); }
    // Marked as the layout's (blue), not merely set by the element.
    bool Overridden(const char16_t* name) { return rows[name]->GetValueColor() == 0xff0000; }

    TiDesignForm form;
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    std::map<std::u16string, CTiPropGridItem*> rows;
};

TEST_F(CTiPropGridLayout, TheDefaultLayoutFillsTheInformationRows)
{
    Show("");
    grid.m_bDefaultLayout = 1;
    grid.m_pLayoutNode = Tablet();  // ignored while the default layout is edited
    grid.SetLayoutProperties();
    EXPECT_EQ(CString(u"main"), Value(u"name"));
    EXPECT_EQ(CString(u"phone"), Value(u"screenid"));
    EXPECT_EQ(CString(u"first"), Value(u"description"));
    EXPECT_EQ(CString(u"2"), Value(u"stepcount"));
    EXPECT_TRUE(Value(u"stepindex").IsEmpty());
    EXPECT_FALSE(Overridden(u"screenid"));
}

TEST_F(CTiPropGridLayout, ANamedLayoutOverridesTheFormAndOnlyFillsNameAndScreen)
{
    Show("");
    grid.m_bDefaultLayout = 0;
    grid.m_pLayoutNode = Tablet();
    rows[u"color"]->SetValue(u"#000000");
    grid.SetLayoutProperties();
    // Empty rows take only a Layout's name and screenid.
    EXPECT_EQ(CString(u"tablet"), Value(u"name"));
    EXPECT_EQ(CString(u"tab"), Value(u"screenid"));
    EXPECT_TRUE(Value(u"description").IsEmpty());
    EXPECT_TRUE(Overridden(u"screenid"));
    // The normal declarations of the style attribute, not the focused block.
    EXPECT_EQ(CString(u"#ff0000"), Value(u"color"));
    EXPECT_TRUE(Overridden(u"color"));
    EXPECT_TRUE(Value(u"backgroundColor").IsEmpty());
}

TEST_F(CTiPropGridLayout, TheEditedPseudoStateTakesExactlyItsBlock)
{
    Show("");
    grid.m_bDefaultLayout = 0;
    grid.m_pLayoutNode = Tablet();
    grid.m_strPseudo = u"focused";
    grid.SetLayoutStyleProp(Tablet(), Cy_XString());
    EXPECT_EQ(CString(u"#00ff00"), Value(u"color"));
    EXPECT_EQ(CString(u"#0000ff"), Value(u"backgroundColor"));  // "background-color"
    EXPECT_FALSE(Overridden(u"border"));
    grid.m_strPseudo = u"enabled";
}

TEST_F(CTiPropGridLayout, AComponentTakesItsOverrideAContainerOnItsDefaultNone)
{
    Show("btn00");
    grid.m_bDefaultLayout = 0;
    grid.m_pLayoutNode = Tablet();
    rows[u"text"]->SetValue(u"OK");
    grid.SetLayoutProperties();
    EXPECT_EQ(CString(u"Big"), Value(u"text"));
    EXPECT_TRUE(Overridden(u"text"));
    EXPECT_TRUE(Value(u"width").IsEmpty());  // an empty row stays empty

    // The Div's form applies its default layout: no override of its button.
    rows[u"text"]->SetValue(u"In");
    rows[u"text"]->SetValueColor(0, 0);
    Show("div00.inner");
    grid.SetLayoutProperties();
    EXPECT_EQ(CString(u"In"), Value(u"text"));
    EXPECT_FALSE(Overridden(u"text"));
}

TEST_F(CTiPropGridLayout, RowsLockByTheLayoutState)
{
    Show("btn00");
    CTiPropGridItem* id = scene.AddRow(u"id", TI_CATEGORY_INFORMATION);
    CTiPropGridItem* select = scene.AddRow(u"layoutselecttype");
    CTiPropGridItem* left = scene.AddRow(u"left");
    struct Case {
        int defaultLayout;
        int subLayout;
        bool id, select, left;
    };
    // The position rows' pass comes last and decides "id" and "url".
    const Case cases[] = {
        {1, 0, false, false, false},
        {0, 0, false, true, false},
        {0, 1, true, true, true},
        {1, 0, false, false, false},
    };
    for (const Case& c : cases) {
        grid.m_bDefaultLayout = c.defaultLayout;
        form.Item("btn00")->SetSubLayoutEdit(c.subLayout);
        grid.SetLayoutPropItem();
        EXPECT_EQ(c.id, id->GetReadOnly() != 0) << c.defaultLayout << c.subLayout;
        EXPECT_EQ(c.select, select->GetReadOnly() != 0) << c.defaultLayout << c.subLayout;
        EXPECT_EQ(c.left, left->GetReadOnly() != 0) << c.defaultLayout << c.subLayout;
    }
    form.Item("btn00")->SetSubLayoutEdit(0);
    // In initial-value mode only the id and the formats lock.
    grid.m_bInitValueMode = true;
    grid.SetLayoutPropItem();
    EXPECT_TRUE(id->GetReadOnly());
    grid.m_bInitValueMode = false;
}

}  // namespace CTiPropGridLayoutTest
