// The grid's style members: the split and block search over the engine's
// strings, emptying a row tree, which rows are style rows, the choices and
// the colour row with its alpha child.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumbase/text/Cy_XStrArray.h"
#include "lumbase/text/Cy_XString.h"

#include <gtest/gtest.h>

#include <string>

namespace CTiPropGridStyleTest {

TEST(CTiPropGridStyleMembers, EngineStringsSplitAndFindBlocks)
{
    Cy_XString normal, pseudo, found;
    CTiPropGrid::DivideStyleProp(Cy_XString("color:red; :focused {color:blue;}"), normal, pseudo);
    EXPECT_EQ(std::string("color:red;"), normal.GetString());
    EXPECT_EQ(std::string(":focused {color:blue;}"), pseudo.GetString());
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
    top->SetValue(u"x");
    top->SetDefaultValue(u"y");
    grandchild->SetDefaultValue(u"px");

    EXPECT_EQ(0, grid.IsStyleItem(grandchild));  // no shown object
    Cy_ObjectPtrT<Cy_XStrArrayObject> shown(new Cy_XStrArrayObject);  // any engine object stands in
    grid.m_pObject = shown.Get();
    EXPECT_EQ(0, grid.IsStyleItem(grandchild));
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
    EXPECT_EQ(nullptr, grid.AddChildItemColorCombo(nullptr, u"color", u""));

    CXTPPropertyGridItemConstraint* choice = grid.AddConstraint(colour, u"red", 0xff);
    ASSERT_NE(nullptr, choice);
    EXPECT_EQ(DWORD_PTR(0xff), choice->m_dwData);
    CXTPPropertyGridItemConstraint* swatch = grid.AddConstraintColorCombo(colour, 0x00ff00, u"lime", 7);
    ASSERT_NE(nullptr, swatch);
    EXPECT_EQ(DWORD_PTR(0x00ff00), swatch->m_dwData);
    EXPECT_EQ(nullptr, grid.AddConstraint(nullptr, u"red", 1));
    grid.m_pObject = nullptr;
}

}  // namespace CTiPropGridStyleTest
