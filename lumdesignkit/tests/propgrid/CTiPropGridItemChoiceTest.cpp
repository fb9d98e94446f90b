// The Boolean and enumeration rows: texts read as states, the bound
// variable kept equal, the check-box style driven by injected clicks and
// keys, and enumeration entries that arrive after the value.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

namespace CTiPropGridItemChoiceTest {

// Exercises Boolean and enumeration rows in two settings: alone on the stack, where text, state
// number and bound int are compared directly, and inside a TiGridScene, where insertion, layout
// and injected input take part. A row keeps its state from one call to the next, so the steps of a
// test build on each other and moving one changes what later lines expect. Rows made with new are
// handed to a category and are not deleted here.
TEST(CTiPropGridItemBoolRow, TextsBecomeStatesAndOtherTextsKeepTheState)
{
    // 7 is neither state, so the 1 and 0 expected below can only have been written by the row.
    int bound = 7;
    CTiPropGridItemBool row(CString(u"enable"), 0, &bound);
    EXPECT_EQ(-1, row.GetBool());
    EXPECT_EQ(2, row.GetConstraints()->GetCount());

    row.SetValue(u"1");
    EXPECT_EQ(CString(u"true"), row.GetValue());
    EXPECT_EQ(1, row.GetBool());
    EXPECT_EQ(1, bound);

    row.SetValue(u"0");
    EXPECT_EQ(CString(u"false"), row.GetValue());
    EXPECT_EQ(0, bound);
    row.SetValue(u"TRUE");
    EXPECT_EQ(CString(u"true"), row.GetValue());

    // An unknown text is stored as typed but leaves the state alone: it is still 1 from "TRUE".
    row.SetValue(u"yes");
    EXPECT_EQ(CString(u"yes"), row.GetValue());
    EXPECT_EQ(1, row.GetBool());

    // Passing -1 to SetBool gives the true text; the unset state -1 comes back only through an
    // empty text.
    row.SetBool(-1);
    EXPECT_EQ(CString(u"true"), row.GetValue());
    row.SetValue(CString());
    EXPECT_EQ(-1, row.GetBool());
    EXPECT_TRUE(row.GetValue().IsEmpty());
}

TEST(CTiPropGridItemBoolRow, TrueFalseTextsAreReplacedInTheListAndTheValue)
{
    CTiPropGridItemBool row(CString(u"visible"));
    row.SetBool(1);
    // Entry 0 is the true text and entry 1 the false text. The current value is rewritten too,
    // without another SetBool.
    EXPECT_EQ(1, row.SetTrueFalseText(u"On", u"Off"));
    EXPECT_EQ(CString(u"On"), row.GetValue());
    EXPECT_EQ(CString(u"On"), row.GetConstraints()->GetAt(0));
    EXPECT_EQ(CString(u"Off"), row.GetConstraints()->GetAt(1));
    row.SetBool(0);
    EXPECT_EQ(CString(u"Off"), row.GetValue());
}

TEST(CTiPropGridItemBoolRow, CheckBoxTogglesOnSpaceAndInTheBoxOnly)
{
    TiGridScene scene;
    CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    ASSERT_NE(nullptr, category);
    auto* row = new CTiPropGridItemBool(CString(u"enable"));
    ASSERT_NE(nullptr, category->AddChildItem(row));
    row->SetBool(1);
    row->SetCheckBoxStyle(1);
    // In this style the row has no text to show, although GetValue still returns "true" or
    // "false".
    EXPECT_TRUE(row->GetViewValue().IsEmpty());
    EXPECT_EQ(0u, row->GetFlags());

    scene.grid.GetGridView().UpdateWindow();
    TiGridScene::Pump();
    auto click = [&](int dx) {
        // The rectangle is read anew for each click, and the point is converted because the
        // injected click takes screen coordinates.
        CRect rc = row->GetValueRect();
        CPoint at(rc.left + dx, rc.CenterPoint().y);
        scene.grid.GetGridView().ClientToScreen(&at);
        plat::headless::Click(at.x, at.y);
        TiGridScene::Pump();
    };
    click(40);  // right of the box: selects only
    EXPECT_TRUE(row->IsSelected());
    EXPECT_EQ(CString(u"true"), row->GetValue());

    // Space reaches the row only because the click before it made the row the selected one.
    TiGridScene::Press(VK_SPACE);
    EXPECT_EQ(CString(u"false"), row->GetValue());
    EXPECT_EQ(0, row->GetBool());

    click(5);  // inside the box
    EXPECT_EQ(CString(u"true"), row->GetValue());
    EXPECT_EQ(1, row->GetBool());

    row->SetReadOnly(TRUE);
    TiGridScene::Press(VK_SPACE);
    EXPECT_EQ(CString(u"true"), row->GetValue());
}

TEST(CTiPropGridItemEnumRow, EntriesArrivingLaterShowTheValueAndBecomeTheDefault)
{
    // The constructor writes its value 2 over the -5. The text stays empty until an entry carrying
    // 2 is added.
    int bound = -5;
    CTiPropGridItemEnum row(CString(u"align"), 2, &bound);
    EXPECT_TRUE(row.GetValue().IsEmpty());
    EXPECT_EQ(2, bound);
    row.GetConstraints()->AddConstraint(u"left", 1);
    row.GetConstraints()->AddConstraint(u"center", 2);
    EXPECT_EQ(CString(u"center"), row.GetValue());
    EXPECT_EQ(CString(u"center"), row.GetDefaultValue());

    // Matching ignores case and the entry's own spelling is stored. GetCurrent gives the position
    // 0, GetEnum the entry's number 1.
    row.SetValue(u"LEFT");
    EXPECT_EQ(CString(u"left"), row.GetValue());
    EXPECT_EQ(1, row.GetEnum());
    EXPECT_EQ(1, bound);
    EXPECT_EQ(0, row.GetConstraints()->GetCurrent());

    row.SetValue(u"middle");  // no entry: only entries are accepted
    EXPECT_TRUE(row.GetValue().IsEmpty());
    EXPECT_EQ(1, row.GetEnum());

    // A number without an entry is still stored and written to the variable; just the text is
    // empty.
    row.SetEnum(9);
    EXPECT_TRUE(row.GetValue().IsEmpty());
    EXPECT_EQ(9, bound);
    row.ResetValue();
    EXPECT_EQ(-1, row.GetEnum());
}

TEST(CTiPropGridItemBoolRow, BoundRowsShowTheirVariableWhenInsertedAndWriteItBack)
{
    TiGridScene scene;
    CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    int visible = 0;
    auto* row = new CTiPropGridItemBool(CString(u"visible"), 0, &visible);
    row->SetBool(0);
    // Changed behind the row's back: insertion must read the variable again, so the 1 wins over
    // the row's 0.
    visible = 1;
    ASSERT_NE(nullptr, category->AddChildItem(row));
    EXPECT_EQ(1, row->GetBool());
    EXPECT_EQ(CString(u"true"), row->GetValue());
    row->OnValueChanged(u"false");
    EXPECT_EQ(0, visible);
    int later = 1;
    row->BindToBool(&later);
    EXPECT_EQ(0, later) << "binding writes the row's state into the variable";
}

}  // namespace CTiPropGridItemChoiceTest
