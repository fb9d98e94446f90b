// The value-and-unit rows: one number accepted within its range, several
// numbers in columns of their own edited one at a time, the unit box, and
// the position parts whose unit is chosen from the list under the box.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleKeywords.h"
#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CDC.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

namespace CTiPropGridItemUnitTest {

// The rows take the unit table as an untyped pointer, hence the cast. Rows built from it start in
// px, and the position parts offer % as the second unit.
void* PositionUnits() { return const_cast<Cy_UnitInfo*>(&g_Unit_Position2Type); }

// A 200 x 20 picture to draw rows and boxes into.
struct Canvas {
    Canvas()
    {
        dc.CreateCompatibleDC(nullptr);
        made = bitmap.CreateBitmap(200, 20, 1, 32, nullptr);
        old = dc.SelectObject(&bitmap);
    }
    // GDI cannot delete a bitmap that is still selected, so the old one goes back before the
    // members are destroyed.
    ~Canvas() { dc.SelectObject(old); }
    CBitmap bitmap;
    CDC dc;
    CBitmap* old = nullptr;
    BOOL made = FALSE;
};

TEST(CTiPropGridUnitRows, OneNumberWithinItsRange)
{
    CTiPropGridItemUnit whole(CString(u"width"), CY_VTINT);
    whole.SetValue(u"40");
    EXPECT_TRUE(whole.GetValue().IsEmpty()) << "no range accepts no whole number";
    // From here on numbers are held to 0..100, so 101 becomes 100 and -1 becomes 0. Expression and
    // bind values skip the range, and empty stays empty.
    whole.SetRange(0, 100);
    struct Case {
        const char16_t* typed;
        const char16_t* stored;
    } cases[] = {{u"100", u"100"}, {u"101", u"100"}, {u"0", u"0"}, {u"-1", u"0"}, {u"12px", u"12"},
                 {u"Expr:a&#38;b", u"expr:a&b"}, {u"bind(x", u"BIND(x"}, {u"", u""}};
    for (const Case& c : cases) {
        whole.SetValue(c.typed);
        EXPECT_EQ(CString(c.stored), whole.GetValue()) << CString(c.typed).ToUtf8();
    }
    CTiPropGridItemUnit real(CString(u"opacity"), CY_VTREAL);
    real.SetRealTypeFormat(u"%0.2f");
    real.SetValue(u"1.5");
    EXPECT_EQ(CString(u"1.50"), real.GetValue()) << "a real row has no range test";
    // The default follows a stricter rule than the value: it is refused until a range is set, then
    // written with the row's format as 2.00.
    real.SetDefaultValue(u"2");
    EXPECT_TRUE(real.GetDefaultValue().IsEmpty()) << "a real default needs a range";
    real.SetRange(0, 10);
    real.SetDefaultValue(u"2");
    EXPECT_EQ(CString(u"2.00"), real.GetDefaultValue());
    real.SetUnit(u"  px ");
    EXPECT_EQ(CString(u"px"), real.GetUnit());
}

TEST(CTiPropGridUnitRows, TheUnitBoxNeedsItsWidth)
{
    Canvas canvas;
    ASSERT_TRUE(canvas.made);
    CDC& screen = canvas.dc;
    CTiPropGridItemUnitLayout layout;
    EXPECT_FALSE(layout.OnDrawUnit(screen, CRect(0, 0, 100, 18), CString()));
    EXPECT_EQ(0, layout.GetUnitWidth());
    // The box is 23 pixels wide, so a width of 22 is refused and the box rectangle stays empty.
    EXPECT_FALSE(layout.OnDrawUnit(screen, CRect(0, 0, 22, 18), u"px"));
    EXPECT_TRUE(layout.GetBoxRect().IsRectEmpty());
    ASSERT_TRUE(layout.OnDrawUnit(screen, CRect(0, 0, 100, 18), u"px"));
    // Set against the right edge: 100 - 23 = 77.
    EXPECT_EQ(CRect(77, 0, 100, 18), layout.GetBoxRect());
    EXPECT_EQ(23, layout.GetUnitWidth());
    EXPECT_EQ(0xF3F3F3u, screen.GetPixel(77, 0) & 0xFFFFFF);
    // Hit testing uses the rectangle left by the last drawing, so a row has to be painted before
    // its box can be clicked.
    EXPECT_TRUE(layout.HitTest(CPoint(80, 5)));
    EXPECT_FALSE(layout.HitTest(CPoint(76, 5)));
    layout.SetUnitBoxStyle(CTiPropGridItemUnitLayout::kDarkBox);
    ASSERT_TRUE(layout.OnDrawUnit(screen, CRect(0, 0, 100, 18), u"px"));
    // Colour numbers have blue on top, so this is red 9D, green 9F and blue A2. The mask drops the
    // byte above them.
    EXPECT_EQ(0xA29F9Du, screen.GetPixel(77, 0) & 0xFFFFFF);
    // The drop-down mark's top row: r - 5 .. r - 1 of the shrunk box.
    EXPECT_EQ(0xFFFFFFu, screen.GetPixel(94, 8) & 0xFFFFFF);
    EXPECT_EQ(0xFFFFFFu, screen.GetPixel(96, 10) & 0xFFFFFF);
}

class CTiPropGridUnitsRow : public ::testing::Test {
protected:
    void SetUp() override
    {
        top = scene.AddRow(u"size");
        row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemUnits,
                                   scene.grid.AddChildItemUnits(top, CY_VTMULTIUNIT, u"padding", PositionUnits()));
        ASSERT_NE(nullptr, row);
        // The row is a child, so its parent has to be open before it has a place in the view to
        // click on.
        top->Expand();
        row->SetValue(u"10 20");
    }
    // Clicks the part's column and types the text, then Enter.
    void EditPart(int part, const std::u16string& text)
    {
        scene.grid.GetGridView().UpdateWindow();
        TiGridScene::Pump();
        const CRect value = row->GetValueRect();
        // Made for two parts only. 40 pixels from the right edge is still in the second column but
        // clear of its 23 pixel unit box.
        CPoint at(part == 0 ? value.left + 10 : value.right - 40, value.CenterPoint().y);
        scene.grid.GetGridView().ClientToScreen(&at);
        plat::headless::Click(at.x, at.y);
        TiGridScene::Pump();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(part, row->GetSelectedPart());
        // The old text is cleared first so that typing replaces it. With an empty text this is how
        // a part is emptied.
        scene.grid.GetInplaceEdit().SetWindowText(u"");
        TiGridScene::Type(text);
        TiGridScene::Press(VK_RETURN);
    }

    TiGridScene scene;
    CTiPropGridItem* top = nullptr;
    CTiPropGridItemUnits* row = nullptr;
};

TEST_F(CTiPropGridUnitsRow, EachPartInItsColumnWithItsUnitBox)
{
    EXPECT_EQ(CString(u"10"), row->GetPart(0));
    EXPECT_EQ(CString(u"20"), row->GetPart(1));
    EXPECT_EQ(CString(u"px"), row->GetUnit());
    scene.ExpectPicture("unitsrow.png");
    EditPart(1, u"30");
    EXPECT_EQ(CString(u"10 30"), row->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

TEST_F(CTiPropGridUnitsRow, EmptiedPartsWriteZeroThenClearTheValue)
{
    EditPart(0, u"");
    // While the other part still has a number, an emptied part is written as 0 so that the second
    // number keeps its place.
    EXPECT_EQ(CString(u"0 20"), row->GetValue());
    // With no typed number left, the whole value is cleared instead of becoming "0 0".
    EditPart(1, u"");
    EXPECT_TRUE(row->GetValue().IsEmpty());
    EXPECT_TRUE(row->IsNullString());
    EXPECT_EQ(2, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

TEST_F(CTiPropGridUnitsRow, ExpressionsAreOneTextWithoutBoxes)
{
    row->SetValue(u"expr:a + b");
    scene.EditRow(row);
    // No part is selected for an expression, so the editor holds the text as a whole, spaces
    // included.
    EXPECT_EQ(-1, row->GetSelectedPart());
    CString text;
    scene.grid.GetInplaceEdit().GetWindowText(text);
    EXPECT_EQ(CString(u"expr:a + b"), text);
    scene.ExpectPicture("unitsexpression.png");
}

TEST(CTiPropGridUnitRows, NarrowColumnsDrawNoUnitBox)
{
    Canvas canvas;
    ASSERT_TRUE(canvas.made);
    CDC& screen = canvas.dc;
    CTiPropGridItemUnits row(CString(u"padding"), CY_VTMULTIUNIT);
    row.SetUnit(u"px");
    row.SetValue(u"1 2");
    // A white ground makes a box that was not drawn show up as an unchanged pixel.
    screen.FillSolidRect(0, 0, 200, 20, 0xFFFFFF);
    row.OnDrawItemValue(screen, CRect(0, 0, 44, 18));
    EXPECT_EQ(0xFFFFFFu, screen.GetPixel(43, 9) & 0xFFFFFF) << "22 px columns: no box";
    // Two columns of 50 leave room for a box of 23 in each, so x = 49 and x = 99 are the last
    // pixels of the two boxes.
    row.OnDrawItemValue(screen, CRect(0, 0, 100, 18));
    EXPECT_EQ(0xF3F3F3u, screen.GetPixel(99, 0) & 0xFFFFFF);
    EXPECT_EQ(0xF3F3F3u, screen.GetPixel(49, 0) & 0xFFFFFF);
}

// ---- position parts --------------------------------------------------------------

class CTiPropGridEnumUnitRow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The grid makes a row with a choice of units only while a component is shown, so this has
        // to come before AddChildItemUnit.
        component.Reset(new CTiObject(nullptr, nullptr, nullptr, "btn", QD_ITEM_COMPONENT, nullptr, 0));
        scene.grid.m_pTiObject = component.Get();
        position = scene.AddRow(u"position");
        row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemEnumUnit,
                                   scene.grid.AddChildItemUnit(position, CY_VTINT, u"left", PositionUnits()));
        ASSERT_NE(nullptr, row);
        position->Expand();
    }
    // The component is declared after the scene and so is destroyed before it; the grid must not
    // keep pointing at it.
    void TearDown() override { scene.grid.m_pTiObject = nullptr; }

    TiGridScene scene;
    Cy_ObjectPtrT<CTiObject> component;
    CTiPropGridItem* position = nullptr;
    CTiPropGridItemEnumUnit* row = nullptr;
};

TEST_F(CTiPropGridEnumUnitRow, TheUnitFollowsTheValue)
{
    ASSERT_EQ(2, row->GetUnitCount());
    EXPECT_EQ(0, row->GetIndex());
    EXPECT_EQ(CY_VTINT, row->GetEditType());
    row->SetValue(u"10");
    EXPECT_EQ(CString(u"10"), row->GetValue());
    row->SetValue(u"50%");
    // The % sign moves the row to its second unit, which also turns it from whole to real numbers
    // and so brings the two decimals.
    EXPECT_EQ(CString(u"50.00%"), row->GetValue());
    EXPECT_EQ(1, row->GetIndex());
    EXPECT_EQ(CY_VTREAL, row->GetEditType());
    row->SetValue(u"12em");
    EXPECT_EQ(CString(u"12.00%"), row->GetValue()) << "an unknown unit is dropped, the unit stays";
    row->SetValue(CString());
    EXPECT_EQ(0, row->GetIndex()) << "an empty value goes back to the first unit";
    EXPECT_EQ(CY_VTINT, row->GetEditType());
    // The % at the end belongs to the expression and is not split off as a unit.
    row->SetValue(u"expr:x1%");
    EXPECT_EQ(CString(u"expr:x1%"), row->GetValue());
    // The answer is the unit's index: -1 for an empty name, the existing index for a known one,
    // the next free index for a new one.
    EXPECT_EQ(-1, row->AppendUnit(CString(), 0, 1));
    EXPECT_EQ(1, row->AppendUnit(u"%", 0, 1));
    EXPECT_EQ(2, row->AppendUnit(u"PX2", 0, 1));
}

// Choosing px turns a row to whole numbers, but the name is compared with case, so PX leaves it
// real.
TEST(CTiPropGridUnitRows, AUnitNamedPxInCapitalsKeepsTheEditType)
{
    CTiPropGridItemEnumUnit row(CString(u"top"), CY_VTREAL);
    row.AppendUnit(u"%", 0, 100);
    row.AppendUnit(u"PX", 0, 100);
    row.SetUnit(u"%");
    EXPECT_EQ(CY_VTREAL, row.GetEditType());
    row.SetIndex(1);
    EXPECT_EQ(CY_VTREAL, row.GetEditType());
    EXPECT_EQ(CString(u"PX"), row.GetUnit());
    // An index past the end is not taken up; the answer is one that exists.
    EXPECT_EQ(1, row.SetIndex(7));
}

TEST_F(CTiPropGridEnumUnitRow, TheListUnderTheBoxConvertsOrLeavesTheValue)
{
    row->SetValue(u"10");
    // The box rectangle is known only after the row has been drawn.
    scene.grid.GetGridView().UpdateWindow();
    TiGridScene::Pump();
    const CRect box = row->GetUnitLayout().GetBoxRect();
    ASSERT_FALSE(box.IsRectEmpty());
    CPoint at = box.CenterPoint();
    scene.grid.GetGridView().ClientToScreen(&at);
    plat::headless::Click(at.x, at.y);
    TiGridScene::Pump();
    // One list window serves every row, so it acts on the row whose box was clicked last.
    CTiPropGridItemEnumUnitList& list = CTiPropGridItemEnumUnitList::Shared();
    ASSERT_TRUE(list.IsDropped());
    EXPECT_EQ(2, list.GetCount());
    EXPECT_EQ(0, list.GetCurSel());
    CRect placed;
    list.GetWindowRect(&placed);
    CRect rowRect = row->GetItemRect();
    scene.grid.GetGridView().ClientToScreen(&rowRect);
    // The list lines up with the row's right edge, where the unit box sits.
    EXPECT_EQ(rowRect.right, placed.right);
    EXPECT_EQ(46, placed.Width());
    // Choosing the current unit changes nothing; "%" without a position
    // to convert through leaves the value.
    list.Apply();
    EXPECT_EQ(CString(u"10"), row->GetValue());
    // Opens the list again for the second choice. This call takes view coordinates, whereas the
    // injected click above needed screen ones.
    row->OnLButtonDown(0, box.CenterPoint());
    list.SetCurSel(1);
    list.Apply();
    EXPECT_EQ(CString(u"10"), row->GetValue());
    EXPECT_EQ(0, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

// In this mode the number is only rewritten with the new unit, 10 to 10.00%, and not converted.
// The row notes that a conversion is due and for which unit, and the note stays until
// ResetToConvert.
TEST_F(CTiPropGridEnumUnitRow, InitialValuesLeaveTheConversionToTheCaller)
{
    scene.grid.m_bInitValueMode = true;
    row->SetValue(u"10");
    EXPECT_EQ(CString(u"10.00%"), row->GetConvertValue(u"%", 0));
    EXPECT_EQ(1, row->GetToConvert());
    EXPECT_EQ(CString(u"%"), row->GetConvertUnit());
    row->ResetToConvert();
    EXPECT_EQ(0, row->GetToConvert());
    row->SetValue(u"10");
    // A point outside the box, so no list is opened by it.
    row->OnLButtonDown(0, CPoint(-100, -100));
    CTiPropGridItemEnumUnitList& list = CTiPropGridItemEnumUnitList::Shared();
    // Selecting and painting first gives the unit box a rectangle, without which the next click
    // could not hit it.
    scene.grid.GetGridView().SelectItem(row);
    scene.grid.GetGridView().UpdateWindow();
    TiGridScene::Pump();
    ASSERT_TRUE(row->OnLButtonDown(0, row->GetUnitLayout().GetBoxRect().CenterPoint()));
    list.SetCurSel(1);
    list.Apply();
    EXPECT_EQ(CString(u"10.00%"), row->GetValue());
    // The choice from the list leaves the same note as GetConvertValue did, so the caller can do
    // the conversion when it is told of the change.
    EXPECT_EQ(1, row->GetToConvert());
    const std::vector<LPARAM> told = scene.owner.Params(XTP_PGN_ITEMVALUE_CHANGED);
    ASSERT_EQ(1u, told.size());
    EXPECT_EQ(reinterpret_cast<LPARAM>(row), told[0]);
    scene.grid.m_bInitValueMode = false;
}

TEST(CTiPropGridUnitRows, OnlyAComponentsPositionChoosesItsUnit)
{
    TiGridScene scene;
    // Written with a capital, unlike in the fixture, since the parent's name is matched in any
    // case.
    CTiPropGridItem* position = scene.AddRow(u"Position");
    CTiPropGridItem* size = scene.AddRow(u"size");
    EXPECT_FALSE(LUM_DYNAMIC_DOWNCAST(CTiPropGridItemEnumUnit,
                                      scene.grid.AddChildItemUnit(position, CY_VTINT, u"left", PositionUnits())))
        << "no project item shown";
    Cy_ObjectPtrT<CTiObject> form(new CTiObject(nullptr, nullptr, nullptr, "f", QD_ITEM_FDL, nullptr, 0));
    Cy_ObjectPtrT<CTiObject> button(new CTiObject(nullptr, nullptr, nullptr, "b", QD_ITEM_COMPONENT, nullptr, 0));
    // A form is a project item too, but not a component, so its position rows keep a fixed unit.
    scene.grid.m_pTiObject = form.Get();
    EXPECT_FALSE(LUM_DYNAMIC_DOWNCAST(CTiPropGridItemEnumUnit,
                                      scene.grid.AddChildItemUnit(position, CY_VTINT, u"top", PositionUnits())));
    scene.grid.m_pTiObject = button.Get();
    EXPECT_TRUE(LUM_DYNAMIC_DOWNCAST(CTiPropGridItemEnumUnit,
                                     scene.grid.AddChildItemUnit(position, CY_VTINT, u"width", PositionUnits())));
    // The same component under a different parent: the row shows the table's first unit and offers
    // no choice.
    auto* plain = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemUnit,
                                       scene.grid.AddChildItemUnit(size, CY_VTINT, u"width", PositionUnits()));
    ASSERT_NE(nullptr, plain);
    // The cast would also let a derived row through, so the kind is tested separately.
    EXPECT_FALSE(plain->IsKindOf(LUM_RUNTIME_CLASS(CTiPropGridItemEnumUnit)));
    EXPECT_EQ(CString(u"px"), plain->GetUnit());
    EXPECT_FLOAT_EQ(65536.0f, plain->GetMax());
    // The two objects are destroyed before the scene, so the grid has to let go of them first.
    scene.grid.m_pTiObject = nullptr;
}

}  // namespace CTiPropGridItemUnitTest
