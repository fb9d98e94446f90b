// The grid's style members: the split and block search over the engine's
// strings, emptying a row tree, which rows are style rows, the choices and
// the colour row with its alpha child.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "tests/TiDesignForm.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumdesignmodel/project/CTiObject.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

#include <gtest/gtest.h>

#include <string>

namespace CTiPropGridStyleTest {

// Both functions are static and work on plain text, so this test needs neither a grid window nor a
// form.
TEST(CTiPropGridStyleMembers, EngineStringsSplitAndFindBlocks)
{
    Cy_XString normal, pseudo, found;
    // The blank between the two parts belongs to neither result: the normal text ends at its
    // semicolon and the pseudo text starts at its colon.
    CTiPropGrid::DivideStyleProp(Cy_XString("color:red; :focused {color:blue;}"), normal, pseudo);
    EXPECT_EQ(std::string("color:red;"), normal.GetString());
    EXPECT_EQ(std::string(":focused {color:blue;}"), pseudo.GetString());
    // The state is named without its colon and in another letter case than in the text. The search
    // passes over the :a block and hands back what stands between the braces of the second one,
    // without the braces.
    EXPECT_EQ(1, CTiPropGrid::FindPseudoStyle(Cy_XString(":a {x:1;} :FOCUSED {y:2;}"), found, Cy_XString("focused")));
    EXPECT_EQ(std::string("y:2;"), found.GetString());
    EXPECT_EQ(0, CTiPropGrid::FindPseudoStyle(Cy_XString("{y:2;}"), found, Cy_XString("")));
}

TEST(CTiPropGridStyleMembers, RowsTreesStyleBitsAndColourRows)
{
    TiGridScene scene;
    CTiPropGrid& grid = scene.grid;
    CTiPropGridItem* top = scene.AddRow(u"font");
    ASSERT_NE(nullptr, top);
    auto* child = new CTiPropGridItem(CString(u"size"), u"9");
    ASSERT_NE(nullptr, top->AddChildItem(child));
    auto* grandchild = new CTiPropGridItem(CString(u"unit"), u"pt");
    ASSERT_NE(nullptr, child->AddChildItem(grandchild));
    // The three levels start with different mixes: the top row has both texts replaced, the child
    // has just its constructor value, and the grandchild has a value and a default. The reset
    // below therefore has to clear both fields at each depth.
    top->SetValue(u"x");
    top->SetDefaultValue(u"y");
    grandchild->SetDefaultValue(u"px");

    EXPECT_EQ(0, grid.IsStyleItem(grandchild));  // no shown object
    Cy_ObjectPtrT<Cy_XStrArrayObject> shown(new Cy_XStrArrayObject);  // any engine object stands in
    grid.m_pObject = shown.Get();
    EXPECT_EQ(0, grid.IsStyleItem(grandchild));
    // The type is set on the top row alone, yet the grandchild two levels down answers 1 as well,
    // so the answer comes from the rows above it and not from its own type.
    top->SetPropType(TI_ROW_STYLE);
    EXPECT_EQ(1, grid.IsStyleItem(grandchild));
    EXPECT_EQ(1, grid.IsStyleItem(top));

    grid.ResetInitItem(top);
    for (CTiPropGridItem* row : {top, static_cast<CTiPropGridItem*>(child), grandchild}) {
        EXPECT_TRUE(row->GetValue().IsEmpty()) << row->GetName().ToUtf8();
        EXPECT_TRUE(row->GetDefaultValue().IsEmpty()) << row->GetName().ToUtf8();
    }

    CTiPropGridItemColor* colour = grid.AddChildItemColorCombo(top, u"color", u"the text colour");
    ASSERT_NE(nullptr, colour);
    EXPECT_EQ(CString(u"the text colour"), colour->GetDescription());
    EXPECT_EQ(uint32_t(TI_ROW_STYLE), colour->GetPropType());
    ASSERT_EQ(1, colour->GetChilds()->GetCount());
    auto* alpha = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemSlider, colour->GetChildAt(0));
    ASSERT_NE(nullptr, alpha);
    EXPECT_EQ(CString(u"alpha"), alpha->GetName());
    EXPECT_EQ(CString(u"255"), alpha->GetDefaultValue());
    EXPECT_EQ(9, alpha->GetEditType());
    // A missing parent gives null, not a row that belongs to no tree.
    EXPECT_EQ(nullptr, grid.AddChildItemColorCombo(nullptr, u"color", u""));

    CXTPPropertyGridItemConstraint* choice = grid.AddConstraint(colour, u"red", 0xff);
    ASSERT_NE(nullptr, choice);
    EXPECT_EQ(DWORD_PTR(0xff), choice->m_dwData);
    CXTPPropertyGridItemConstraint* swatch = grid.AddConstraintColorCombo(colour, 0x00ff00, u"lime", 7);
    ASSERT_NE(nullptr, swatch);
    // What the choice keeps as its data is the colour 0x00ff00, not the last argument 7. A caller
    // that needs the 7 can't read it from m_dwData.
    EXPECT_EQ(DWORD_PTR(0x00ff00), swatch->m_dwData);
    EXPECT_EQ(nullptr, grid.AddConstraint(nullptr, u"red", 1));
    // Locals go in reverse order, so shown is released before scene. The grid has to let go of the
    // object first.
    grid.m_pObject = nullptr;
}

// ---- the style text of a real component ------------------------------------

constexpr char kStyleForm[] = R"(<FDL version="1.3"><Form id="main" width="400" height="300"><Layout>
<Button id="btn00" left="10" top="10" width="80" height="24" style="color:#ff0000;"/>
<Button id="btn01" left="10" top="40" width="80" height="24"/>
<Tab id="tab00" left="100" top="50" width="200" height="150"><Tabpages><Tabpage id="page1"/></Tabpages></Tab>
</Layout><InitValue><Button id="btn01" style="color:#00ff00;"/><Tab id="tab00"/></InitValue></Form></FDL>)";

// An empty or null value becomes an empty text before ToString is reached, so tests can compare
// with a plain literal in either case.
std::string StyleText(const Cy_Variant& value)
{
    return value.Deref().IsEmptyOrNull() ? std::string() : std::string(value.Deref().ToString().GetString());
}

class CTiPropGridStyleText : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(form.Open(kStyleForm));
        grid.m_pTiObject = form.Item("btn00");
        grid.m_pObject = form.Find("btn00");
    }
    // TearDown runs before the members are destroyed, so the grid drops both pointers while the
    // form that supplied them still exists.
    void TearDown() override
    {
        grid.m_pTiObject = nullptr;
        grid.m_pObject = nullptr;
    }
    TiDesignForm form;
    TiGridScene scene;
    // Members are initialised in the order of their declaration, so this reference has to stay
    // below scene.
    CTiPropGrid& grid = scene.grid;
    const int focused = Cy_CSSObject::GetPseudoCode("focused");
};

TEST_F(CTiPropGridStyleText, TheEditedStateComesFromTheRowsTheOthersFromTheEngine)
{
    Cy_Variant value;
    // Normal from the engine, no row for the focused state: declarations only.
    ASSERT_EQ(1, grid.GetStylePropValue(form.Find("btn00"), focused, false, value));
    EXPECT_EQ("color:#ff0000;", StyleText(value));

    // The row stands for the state being edited. Its #0000ff ends up inside the :focused block,
    // while the #ff0000 in front of it still comes from the engine object.
    CTiPropGridItem* colour = scene.AddRow(u"color", TI_CATEGORY_STYLE);
    colour->SetValue(u"#0000ff");
    ASSERT_EQ(1, grid.GetStylePropValue(form.Find("btn00"), focused, false, value));
    EXPECT_EQ("color:#ff0000; :focused {color:#0000ff;}", StyleText(value));

    // Editing the normal state: its rows alone; the engine's normal colour
    // is left out once the row is empty.
    colour->SetValue(CString());
    ASSERT_EQ(1, grid.GetStylePropValue(form.Find("btn00"), 1, false, value));
    EXPECT_TRUE(value.Deref().IsEmptyOrNull());

    // Only a pseudo block: the text starts with its colon; an expression is
    // stored XML-encoded.
    colour->SetValue(u"expr:a<b");
    // The grid still shows btn00 while btn01 is asked for, and the row's text is used all the
    // same. The style btn01 has under InitValue doesn't enter the result.
    ASSERT_EQ(1, grid.GetStylePropValue(form.Find("btn01"), focused, false, value));
    EXPECT_EQ(":focused {color:expr:a&lt;b;}", StyleText(value));

    EXPECT_EQ(0, grid.GetStylePropValue(nullptr, focused, false, value));
    grid.m_pObject = nullptr;
    EXPECT_EQ(0, grid.GetStylePropValue(form.Find("btn00"), focused, false, value));
}

TEST_F(CTiPropGridStyleText, AProjectItemLosesItsStyleAttributes)
{
    CTiObject* item = form.Item("btn00");
    // The colour is written straight to the node as an attribute of its own, next to the style
    // attribute, so the two disagree: #123456 against #ff0000.
    Cy_XmlNode(item->GetNode()).SetAttrStr("color", "#123456");
    Cy_Variant value;
    ASSERT_EQ(1, grid.GetStylePropValue(item, focused, false, value));
    EXPECT_EQ("color:#ff0000;", StyleText(value));
    // Asking for the style value changes the project node: the separate color attribute is gone
    // afterwards. A caller must not treat this as a pure read.
    EXPECT_EQ(0, Cy_XmlNode(item->GetNode()).IsHaveAttr("color"));
    EXPECT_EQ(1, Cy_XmlNode(item->GetNode()).IsHaveAttr("text") + 1);  // other attributes stay
}

TEST_F(CTiPropGridStyleText, InitialValuesOfComponentsAndTabPages)
{
    _xmlNode* init = grid.FindInitNode(form.Item("btn01"));
    ASSERT_NE(nullptr, init);
    // The offset 6 skips "color:", which leaves "#00ff00;" to compare.
    EXPECT_STREQ("#00ff00;", Cy_XmlNode(init).GetAttrStr("style") + 6);
    EXPECT_EQ(nullptr, grid.FindInitNode(form.Item("btn00")));
    // The page's Tab is there but holds no Tabpages.
    EXPECT_EQ(nullptr, grid.FindInitNode(form.Item("tab00.page1")));
    EXPECT_EQ(nullptr, grid.FindInitNode(nullptr));

    // The shown component's style goes back to its initial one.
    grid.m_pTiObject = form.Item("btn01");
    grid.m_pObject = form.Find("btn01");
    // The live style is made to differ from the initial one, blue against green, so that the
    // replacement can be seen.
    form.Find("btn01")->SetProperty(Cy_XString("style"), Cy_Variant(Cy_XString("color:#0000ff;")));
    Cy_XString before;
    // The argument receives the style as it was before the replacement. That is why the first call
    // yields blue, and a second call is needed to see that green has been put in place.
    grid.ReplaceInitStyle(before);
    EXPECT_STREQ("color:#0000ff;", before.GetString());
    Cy_XString after;
    grid.ReplaceInitStyle(after);
    EXPECT_STREQ("color:#00ff00;", after.GetString());
}

TEST_F(CTiPropGridStyleText, FontUnitAndFaceRows)
{
    CTiPropGridItem* top = scene.AddRow(u"font", TI_CATEGORY_STYLE);
    CTiPropGridItemFont* font = grid.AddChildItemFont(top, u"face", u"the face", u"Sans", -12);
    ASSERT_NE(nullptr, font);
    EXPECT_EQ(CString(u"the face"), font->GetDescription());
    EXPECT_EQ(-12, font->GetFont().lfHeight);
    // Wrapping both sides in strings compares the characters; two bare character arrays would
    // compare as addresses.
    EXPECT_EQ(std::u16string(u"Sans"), std::u16string(font->GetFont().lfFaceName));
    EXPECT_EQ(nullptr, grid.AddChildItemFont(nullptr, u"face", u"", u"Sans", 9));
    EXPECT_NE(nullptr, grid.AddChildItemUnit(top, 0, u"size", nullptr));
    EXPECT_EQ(nullptr, grid.AddChildItemUnits(nullptr, 0, u"size", nullptr));

    // The bundled font set's faces, in the enumerator's order.
    CTiPropGridItem* faces = scene.AddRow(u"faces", TI_CATEGORY_STYLE);
    const int count = grid.SetFontFace(faces);
    EXPECT_GT(count, 0);
    EXPECT_EQ(count, faces->GetConstraints()->GetCount());
    EXPECT_EQ(count, grid.SetFontFace(faces));  // refilled, not appended
    // The second choice carries its own index, 1, as data. With a single face there is no second
    // choice, so the condition then compares 1 with 1 and never reads past the list.
    EXPECT_EQ(DWORD_PTR(1), count > 1 ? faces->GetConstraints()->GetConstraintAt(1)->m_dwData : DWORD_PTR(1));
    // A missing row answers -1, which a caller can tell apart from a row that received zero faces.
    EXPECT_EQ(-1, grid.SetFontFace(nullptr));
}

}  // namespace CTiPropGridStyleTest
