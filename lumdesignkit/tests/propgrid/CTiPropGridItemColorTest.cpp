// Colour texts as functions, then the colour row in a grid: the named
// list with "@gradation" for backgrounds, typed texts, names and numbers
// committed in their one form, "Custom ..." through the scripted colour
// dialog, the opacity child, and the empty value's grey swatch.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropColorText.h"
#include "tests/propgrid/TiGridScene.h"

#include "lumcore/PlatformLib/Style/Cy_BackGround.h"
#include "lumuikit/propgrid/CXTPPropertyGridInplaceEdit.h"
#include "lumuikit/propgrid/CXTPPropertyGridView.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

namespace CTiPropGridItemColorTest {

// Follows a colour from text to number and back, first through the plain functions and then
// through a row that uses the same forms when typed text is committed. Colour numbers hold alpha
// in the top byte, then blue, green and red, while texts run red, green, blue, alpha. The row
// tests share a fixture that puts one colour row under a "font" row, and they type through the
// scene so that commits and owner notifications take part. Dialog answers are scripted before the
// text that opens the dialog.
TEST(TiPropColorText, HexTextsReadAsColoursWithAlphaOnTop)
{
    // Digits fill red, green, blue and alpha in pairs. Missing colour parts are 0 and a missing
    // alpha is FF, so "#ff" gives 0xFF0000FF. A lone last digit counts as a low digit: "#ff00008"
    // has alpha 08. Digits after the eighth are ignored, and one bad digit or a missing hash gives
    // kTiNoColor.
    struct Case {
        const char16_t* text;
        uint32_t colour;
    } cases[] = {
        {u"#FF0000", 0xFF0000FFu},   {u"#ff000080", 0x800000FFu}, {u"#ff00g0", kTiNoColor},
        {u"#00ff00ff", 0xFF00FF00u}, {u"#0000ff", 0xFFFF0000u},   {u"#ff", 0xFF0000FFu},
        {u"#f", 0xFF00000Fu},        {u"#ff00008", 0x080000FFu},  {u"red", kTiNoColor},
        {u"", kTiNoColor},           {u"#", 0xFF000000u},         {u"#ff000080ff", 0x800000FFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        EXPECT_EQ(c.colour, TiReadHexColor(c.text));
    }
    // Bytes 80 FF 00 00 are alpha, blue, green, red, so the text is red 00, green 00, blue ff,
    // alpha 80.
    EXPECT_EQ(CString(u"#0000ff80"), TiWriteHexColor(0x80FF0000u));
    EXPECT_TRUE(TiWriteHexColor(kTiNoColor).IsEmpty());
    // Just the outer colour bytes change places; alpha and green stay.
    EXPECT_EQ(0xFF0000FFu, TiSwapRedBlue(0xFFFF0000u));
}

TEST(TiPropColorText, TypedNumbersAndHexDigitsTakeTheHashForm)
{
    // Decimal is tried before hex digits: "255" is 0xFF, padded to eight digits, not the digits 2,
    // 5, 5. 4294967295 is the largest 32-bit number; one more no longer fits, so its digits are
    // taken as hex digits behind a hash.
    struct Case {
        const char16_t* typed;
        const char16_t* text;  // null: not a typed colour
    } cases[] = {
        {u"ff0000", u"#ff0000"}, {u"255", u"#000000ff"}, {u"a1", u"#a1"},     {u"#ABCDEF", u"#abcdef"},
        {u"4294967295", u"#ffffffff"}, {u"4294967296", u"#4294967296"}, {u"red", nullptr},
        {u"#", nullptr},         {u"", nullptr},         {u"12 34", nullptr}, {u"#12g", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.typed).ToUtf8());
        // Starts filled so that a rejected text can be seen to leave the output untouched.
        CString out(u"kept");
        EXPECT_EQ(c.text != nullptr, TiTypedColorText(c.typed, out));
        EXPECT_EQ(CString(c.text ? c.text : u"kept"), out);
    }
}

// Resets the scripted dialog services before and after each test, so an unused answer or a
// recorded dialog can't leak into the next one. The scene is a member and therefore exists before
// SetUp adds rows to it.
class CTiPropGridColorRow : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::headless::ResetServices();
        top = scene.AddRow(u"font");
        colour = scene.grid.AddChildItemColorCombo(top, u"color", u"");
        ASSERT_NE(nullptr, colour);
        top->Expand();
    }
    void TearDown() override { plat::headless::ResetServices(); }
    void TypeInto(const std::u16string& text) { scene.EnterText(colour, text); }
    // The colour row's first child carries the alpha as a decimal number from 0 to 255.
    CTiPropGridItemNumber* Opacity() const { return LUM_DYNAMIC_DOWNCAST(CTiPropGridItemNumber, colour->GetChildAt(0)); }

    TiGridScene scene;
    CTiPropGridItem* top = nullptr;
    CTiPropGridItemColor* colour = nullptr;
};

TEST_F(CTiPropGridColorRow, TheListHoldsTheNamedColoursAndCustomLast)
{
    const CXTPPropertyGridItemConstraints* list = colour->GetConstraints();
    // 142 is "transparent", 140 named colours at 1 to 140, and "Custom ..." at 141. The last entry
    // carries kTiNoColor because it stands for a command rather than a colour.
    ASSERT_EQ(142, list->GetCount());
    EXPECT_EQ(CString(u"transparent"), list->GetAt(0));
    EXPECT_EQ(0u, list->GetConstraintAt(0)->m_dwData);
    EXPECT_EQ(CString(u"aliceblue"), list->GetAt(1));
    EXPECT_EQ(CString(u"yellowgreen"), list->GetAt(140));
    EXPECT_EQ(CString(u"Custom ..."), list->GetAt(141));
    EXPECT_EQ(kTiNoColor, list->GetConstraintAt(141)->m_dwData);
    // GetColorValue takes a pointer, and the cast to a const reference allows the address of a
    // temporary to be taken; it lives until the call is over.
    EXPECT_EQ(0xFF0000FFu, colour->GetColorValue(&static_cast<const CString&>(CString(u"red"))));
    EXPECT_EQ(list->FindConstraint(u"red", TRUE), colour->GetColorIdx(CString(u"#ff0000")));

    // A background's colour and a bar colour may also be a gradation.
    Cy_BackGround background;
    CTiPropGridItem* back = scene.AddRow(u"background");
    // Item data is a plain integer, so the pointer is converted to the Cy_Object base first; a
    // reader casting the number back to Cy_Object* then gets the right address.
    back->SetItemData(reinterpret_cast<DWORD_PTR>(static_cast<Cy_Object*>(&background)));
    for (CTiPropGridItemColor* row :
         {scene.grid.AddChildItemColorCombo(back, u"color", u""), scene.grid.AddChildItemColorCombo(top, u"BarColor", u"")}) {
        ASSERT_NE(nullptr, row);
        ASSERT_EQ(143, row->GetConstraints()->GetCount());
        EXPECT_EQ(CString(u"transparent"), row->GetConstraints()->GetAt(0));
        EXPECT_EQ(CString(u"@gradation"), row->GetConstraints()->GetAt(1));
        EXPECT_EQ(kTiGradationColor, row->GetConstraints()->GetConstraintAt(1)->m_dwData);
        EXPECT_EQ(CString(u"aliceblue"), row->GetConstraints()->GetAt(2));
    }
}

TEST_F(CTiPropGridColorRow, TypedTextsCommitInTheirOneForm)
{
    // The cases run in order on one row. The last text is no colour, so the row returns to what
    // the case before it committed, including the prefix put in lower case.
    struct Case {
        const char16_t* typed;
        const char16_t* committed;
    } cases[] = {
        {u"ff0000", u"#ff0000"}, {u"255", u"#000000ff"}, {u"a1", u"#a1"},
        {u"Expr:x + 1", u"expr:x + 1"}, {u"not a colour", u"expr:x + 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.typed).ToUtf8());
        // Cleared per case, so the count of one belongs to this commit alone.
        scene.owner.heard.clear();
        TypeInto(c.typed);
        EXPECT_EQ(CString(c.committed), colour->GetValue());
        // Enter writes the value again even where the text fell back.
        EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    }
}

TEST_F(CTiPropGridColorRow, ANameSelectsItsEntryAndHidesTheEditor)
{
    TypeInto(u"red");
    EXPECT_EQ(CString(u"red"), colour->GetValue());
    EXPECT_EQ(colour->GetConstraints()->FindConstraint(u"red", TRUE), colour->GetConstraints()->GetCurrent());
    EXPECT_FALSE(scene.grid.GetInplaceEdit().IsWindowVisible());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    // A named colour is opaque, hence 255.
    EXPECT_EQ(CString(u"255"), Opacity()->GetValue());
}

TEST_F(CTiPropGridColorRow, CustomOpensTheColourDialog)
{
    plat::headless::AnswerColorDialog(RGB(0, 255, 0));
    TypeInto(u"Custom ...");
    // The dialog supplies no alpha, so the text ends in ff.
    EXPECT_EQ(CString(u"#00ff00ff"), colour->GetValue());
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    plat::headless::CancelColorDialog();
    TypeInto(u"Custom ...");
    EXPECT_EQ(CString(u"#00ff00ff"), colour->GetValue());
    // Still one: the cancelled dialog was shown, as the count of two dialogs proves, but notified
    // nobody.
    EXPECT_EQ(1, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
    EXPECT_EQ(2u, plat::headless::ColorDialogsShown().size());
}

TEST_F(CTiPropGridColorRow, TheOpacityChildFollowsTheAlphaAndAnEmptyValue)
{
    EXPECT_EQ(1, colour->SetCurrentColor(0x80FF0000u));
    EXPECT_EQ(CString(u"#0000ff80"), colour->GetValue());
    // The top byte 0x80 is 128.
    EXPECT_EQ(CString(u"128"), Opacity()->GetValue());
    EXPECT_EQ(0, colour->IsShowsDefault());
    // Blanks alone count as empty. The opacity falls back to 255 and no list entry stays current.
    colour->SetValue(u"  ");
    EXPECT_TRUE(colour->GetValue().IsEmpty());
    EXPECT_EQ(CString(u"255"), Opacity()->GetValue());
    EXPECT_EQ(1, colour->IsShowsDefault());
    EXPECT_EQ(-1, colour->GetConstraints()->GetCurrent());
    colour->SetCurrentColor(kTiNoColor);
    EXPECT_TRUE(colour->GetValue().IsEmpty());
}

TEST_F(CTiPropGridColorRow, SwatchesOfTheValueAndTheEmptyValue)
{
    colour->SetValue(u"#ff0000");
    CTiPropGridItemColor* empty = scene.grid.AddChildItemColorCombo(top, u"bordercolor", u"");
    ASSERT_NE(nullptr, empty);
    empty->SetValue(CString());
    top->Expand();
    // Clears the selection so that no highlight enters the compared picture.
    scene.grid.GetGridView().SelectItem(nullptr);
    scene.ExpectPicture("colorrows.png");
}

}  // namespace CTiPropGridItemColorTest
