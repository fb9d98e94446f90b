// Number texts as functions, then the number rows: whole numbers read as
// typed, expression and bind values in their one spelling, real numbers
// written with the locale's decimal symbol or the row's format, bound
// variables, spin limits and a colour row's opacity track bar.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropNumberText.h"
#include "tests/propgrid/TiGridScene.h"

#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <string>

namespace CTiPropGridItemNumberTest {

// The numeric locale for one test, put back afterwards.
class NumericLocale {
public:
    // With nullptr setlocale only reports the current name. The name is copied into a string
    // because a later setlocale call may overwrite the buffer it returned.
    explicit NumericLocale(const char* name) : m_saved(std::setlocale(LC_NUMERIC, nullptr))
    {
        // A locale that is not installed leaves the old one in force, so each test has to assert
        // IsSet before it relies on the decimal symbol.
        m_set = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~NumericLocale() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }
    bool IsSet() const { return m_set; }

private:
    std::string m_saved;
    bool m_set = false;
};

// Reading takes the number at the front and ignores what follows; text without one counts as 0,
// and values too large for an int stop at its limits.
TEST(TiPropNumberText, WholeAndRealNumbersReadAsTyped)
{
    struct Case {
        const char16_t* text;
        int number;
    } cases[] = {{u"12ab", 12}, {u"ab", 0}, {u"-5", -5}, {u"  +7x", 7}, {u"", 0}, {u"99999999999", INT_MAX},
                 {u"-99999999999", INT_MIN}};
    for (const Case& c : cases)
        EXPECT_EQ(c.number, TiReadWholeNumber(c.text)) << CString(c.text).ToUtf8();
    EXPECT_DOUBLE_EQ(1.5, TiReadRealNumber(u" 1.5kg", 0));
    EXPECT_DOUBLE_EQ(0, TiReadRealNumber(u"expr:x", 0));
    // "nan" counts as no number, although strtod would accept it.
    EXPECT_DOUBLE_EQ(0, TiReadRealNumber(u"nan", 0));
    EXPECT_EQ(CString(u"1.25"), TiWriteRealNumber(1.25, u"", 0));
    EXPECT_EQ(CString(u"1.250"), TiWriteRealNumber(1.25, u"%0.3f", 0));
    EXPECT_EQ(CString(u"1.25"), TiWriteRealNumber(1.25, u"%s%s", 0));  // not a real format
}

TEST(TiPropNumberText, TheLocalesDecimalSymbol)
{
    {
        // The inner block puts the old locale back before the next one is set, so the two guards
        // nest properly.
        NumericLocale german("de_DE.UTF-8");
        ASSERT_TRUE(german.IsSet());
        // The last argument chooses the decimal symbol: 1 takes the locale's, 0 keeps the point
        // even while the German locale is set.
        EXPECT_EQ(CString(u"1,5"), TiWriteRealNumber(1.5, u"", 1));
        EXPECT_DOUBLE_EQ(1.5, TiReadRealNumber(u"1,5", 1));
        EXPECT_EQ(CString(u"1.500"), TiWriteRealNumber(1.5, u"%0.3f", 0));
        EXPECT_DOUBLE_EQ(1.5, TiReadRealNumber(u"1.5", 0));
    }
    NumericLocale plain("C.UTF-8");
    ASSERT_TRUE(plain.IsSet());
    EXPECT_EQ(CString(u"1.5"), TiWriteRealNumber(1.5, u"", 1));
}

TEST(CTiPropGridNumberRows, SetValueReadsNumbersAndKeepsPrefixedValues)
{
    CTiPropGridItemNumber row(CString(u"tabstop"));
    struct Case {
        const char16_t* text;
        const char16_t* value;
        int number;
    } cases[] = {{u"12ab", u"12", 12}, {u"ab", u"0", 0}, {u"-5", u"-5", -5},
                 {u"Expr:x", u"expr:x", -5}, {u"bind(x", u"BIND(x", -5}, {u"expr:a&#38;b", u"expr:a&b", -5}};
    // The cases run in order on one row. An expression or bind value leaves the number alone, so
    // the last three still find the -5 of the plain case before them.
    row.SetNumber(-5);
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        row.SetValue(c.text);
        EXPECT_EQ(CString(c.value), row.GetValue());
        EXPECT_EQ(c.number, row.GetNumber());
    }
}

TEST(CTiPropGridNumberRows, DoubleRowsWriteWithTheirFormatOrTheLocale)
{
    NumericLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsSet());
    double bound = 0;
    // The constructor writes its start value through the pointer, so the variable turns from 0 to
    // 2.5 before the row is in any grid.
    CTiPropGridItemDouble plain(CString(u"opacity"), 2.5, nullptr, &bound);
    EXPECT_EQ(CString(u"2,5"), plain.GetValue());
    EXPECT_DOUBLE_EQ(2.5, bound);
    // Switching the symbol rewrites the stored text at once, with two decimals when the row has no
    // format.
    plain.UseSystemDecimalSymbol(0);
    EXPECT_EQ(CString(u"2.50"), plain.GetValue());
    CTiPropGridItemDouble three(CString(u"ratio"), 2.5, u"%0.3f");
    EXPECT_EQ(CString(u"2.500"), three.GetValue());
    // A real row falls back to 0 for an expression, whereas a whole-number row keeps its last
    // number.
    three.SetValue(u"expr:x");
    EXPECT_DOUBLE_EQ(0, three.GetDouble());
    three.SetValue(CString());
    EXPECT_TRUE(three.GetValue().IsEmpty());
}

TEST(CTiPropGridNumberRows, BoundRowsShowTheirVariableWhenInserted)
{
    TiGridScene scene;
    CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    int variable = 3;
    auto* row = new CTiPropGridItemNumber(CString(u"count"), 3, &variable);
    // Changed after construction, so the 42 seen below can only come from reading the variable
    // again on insertion. Later edits go the other way, from the row to the variable.
    variable = 42;
    ASSERT_NE(nullptr, category->AddChildItem(row));
    EXPECT_EQ(CString(u"42"), row->GetValue());
    row->SetValue(u"7");
    EXPECT_EQ(7, variable);
}

TEST(CTiPropGridNumberRows, SpinStaysWithinItsRange)
{
    TiGridScene scene;
    CXTPPropertyGridItem* category = scene.grid.GetCategoryItem(TI_CATEGORY_MISC, true);
    auto* spin = new CTiPropGridItemSpin(CString(u"level"), -2, 3);
    ASSERT_NE(nullptr, category->AddChildItem(spin));
    spin->SetNumber(3);
    // Already at the upper limit, so nothing changes and nobody is told. Of the four steps only 3
    // to -2 and -2 to 0 are real changes, which gives the count of 2.
    spin->OnSpinDelta(1);
    EXPECT_EQ(3, spin->GetNumber());
    spin->OnSpinDelta(-10);
    EXPECT_EQ(-2, spin->GetNumber());
    spin->OnSpinDelta(-1);
    EXPECT_EQ(-2, spin->GetNumber());
    spin->OnSpinDelta(2);
    EXPECT_EQ(0, spin->GetNumber());
    EXPECT_EQ(2, scene.owner.Count(XTP_PGN_ITEMVALUE_CHANGED));
}

TEST(CTiPropGridNumberRows, AnOpacitySliderSetsTheColoursAlpha)
{
    TiGridScene scene;
    CTiPropGridItem* top = scene.AddRow(u"font");
    CTiPropGridItemColor* colour = scene.grid.AddChildItemColorCombo(top, u"color", u"");
    ASSERT_NE(nullptr, colour);
    colour->SetEditType(CY_VTCOLOR);
    colour->SetValue(u"#336699");
    auto* alpha = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemSlider, colour->GetChildAt(0));
    ASSERT_NE(nullptr, alpha);
    // A colour written without alpha counts as opaque.
    EXPECT_EQ(255, alpha->GetNumber());
    // 128 is 80 in hexadecimal and is added behind the six colour digits.
    alpha->OnValueChanged(u"128");
    EXPECT_EQ(CString(u"#33669980"), colour->GetValue());
    // The colour number holds red in its lowest byte, then green, blue and alpha, so #33669980
    // reads as 80 99 66 33 from the top.
    EXPECT_EQ(0x80996633u, colour->GetCurrentColor());
    const std::vector<LPARAM> told = scene.owner.Params(XTP_PGN_ITEMVALUE_CHANGED);
    ASSERT_EQ(1u, told.size());
    // The change was made on the child, but the owner is told of the colour row alone.
    EXPECT_EQ(reinterpret_cast<LPARAM>(colour), told[0]);
}

}  // namespace CTiPropGridItemNumberTest
