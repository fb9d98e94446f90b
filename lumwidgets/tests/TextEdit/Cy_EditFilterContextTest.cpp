// The edit context's filter and length members bound to a test component:
// each reads its component's properties at the call, by component kind,
// and measures an insertion against the value and the selection it holds.
#include "lumwidgets/TextEdit/Cy_EditContext.h"
#include "tests/doubles/Cy_TestEditOwner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

#define GA "\xEA\xB0\x80"  // U+AC00
#define NA "\xEB\x82\x98"  // U+B098

using F = Cy_EditFilter;

std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

class EditFilterContextTest : public ::testing::Test {
protected:
    void Bind(uint32_t kind, const char* value)
    {
        owner->Set(Cy_EditProp::Value, Cy_Variant(Cy_XString(value)));
        (void)context->SetCompProp(owner.Get(), kind, 0);
    }
    void Set(Cy_EditProp which, int value) { owner->Set(which, Cy_Variant(int32_t(value))); }

    Cy_ObjectPtrT<Cy_TestEditOwner> owner{new Cy_TestEditOwner};
    Cy_ObjectPtrT<Cy_FixedWidthEditContext> context{new Cy_FixedWidthEditContext};
};

TEST_F(EditFilterContextTest, FiltersReadTheComponentByKind)
{
    struct Row {
        uint32_t kind;
        int filter, type, mode;  // -1: unset
        const char* text;
        const char* expected;
    };
    const Row rows[] = {
        {CY_EDITKIND_EDIT, int(F::FilterDigit), -1, -1, "a1b2", "ab"},
        {CY_EDITKIND_EDIT, -1, int(F::FilterDigit), -1, "a1b2", "12"},
        {CY_EDITKIND_EDIT, -1, -1, int(F::ModeUpper), "a\xC3\xA9", "A\xC3\xA9"},
        {CY_EDITKIND_EDIT, -1, -1, -1, "a\nb", "ab"},
        {CY_EDITKIND_TEXTAREA, int(F::FilterDigit), -1, -1, "a\n1b", "a\rb"},
        // A MaskEdit has none of the three; its mask judges what it takes.
        {CY_EDITKIND_MASKEDIT, int(F::FilterDigit), int(F::TypeEnglish), int(F::ModeUpper), "a1\n", "a1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.text) + " kind " + std::to_string(row.kind));
        owner->Unset(Cy_EditProp::InputFilter);
        owner->Unset(Cy_EditProp::InputType);
        owner->Unset(Cy_EditProp::InputMode);
        if (row.filter >= 0)
            Set(Cy_EditProp::InputFilter, row.filter);
        if (row.type >= 0)
            Set(Cy_EditProp::InputType, row.type);
        if (row.mode >= 0)
            Set(Cy_EditProp::InputMode, row.mode);
        Bind(row.kind, "");
        EXPECT_EQ(Text(context->FilterInput(Cy_XString(row.text), 0)), row.expected);
    }
    // The three texts of a character-change message, alike; raw skips the
    // component's classes.
    owner->Unset(Cy_EditProp::InputType);
    owner->Unset(Cy_EditProp::InputMode);
    Set(Cy_EditProp::InputFilter, int(F::FilterDigit));
    Bind(CY_EDITKIND_EDIT, "");
    Cy_XString three[3] = {Cy_XString("a1"), Cy_XString("2b"), Cy_XString("\n3")};
    EXPECT_EQ(context->FilterInputTexts(three, 0), 1);
    EXPECT_EQ(Text(three[0]) + "|" + Text(three[1]) + "|" + Text(three[2]), "a|b|");
    EXPECT_EQ(Text(context->FilterInput(Cy_XString("a1\n"), 1)), "a1");
}

TEST_F(EditFilterContextTest, FitInsertMeasuresTheValueInTheLengthUnit)
{
    struct Row {
        int unit;
        const char* expected;
        int reached, result;
    };
    const Row rows[] = {
        {int(F::UnitUtf8), "", 1, 2},
        {int(F::UnitUtf16), GA NA, 1, 0},
        {int(F::UnitAscii), GA, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.unit);
        Set(Cy_EditProp::MaxLength, 5);
        Set(Cy_EditProp::LengthUnit, row.unit);
        Bind(CY_EDITKIND_EDIT, "abc");
        context->SetCaretPos(-1);
        Cy_XString text(GA NA);
        int reached = 0;
        EXPECT_EQ(context->FitInsertToMaxLength(text, &reached), row.result);
        EXPECT_EQ(Text(text), row.expected);
        EXPECT_EQ(reached, row.reached);
    }
}

TEST_F(EditFilterContextTest, TheSelectionMakesRoomAndOnlyEditAndTextAreaHaveAMaximum)
{
    Set(Cy_EditProp::MaxLength, 5);
    Set(Cy_EditProp::LengthUnit, int(F::UnitUtf16));
    Bind(CY_EDITKIND_TEXTAREA, "abcde");
    context->SetSelect(4, 1);
    EXPECT_EQ(context->GetRemainingLength(), 3);
    Cy_XString text("wxyz");
    int reached = 0;
    EXPECT_EQ(context->FitInsertToMaxLength(text, &reached), 0);
    EXPECT_EQ(Text(text), "wxy");
    EXPECT_EQ(reached, 1);

    Bind(CY_EDITKIND_MASKEDIT, "abcde");
    context->SetCaretPos(-1);
    text = "wxyz";
    reached = 0;
    EXPECT_EQ(context->FitInsertToMaxLength(text, &reached), 1);
    EXPECT_EQ(Text(text), "wxyz");
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(context->GetRemainingLength(), 1);
}

TEST_F(EditFilterContextTest, TruncateToMaxLengthKeepsCrLfWhole)
{
    Set(Cy_EditProp::MaxLength, 3);
    Set(Cy_EditProp::LengthUnit, int(F::UnitUtf8));
    Bind(CY_EDITKIND_TEXTAREA, "");
    Cy_XString text("ab\r\ncd");
    EXPECT_EQ(context->TruncateToMaxLength(text), 1);
    EXPECT_EQ(Text(text), "ab");
    // The remaining length counts the display text: a password Edit's
    // stars, one a byte.
    owner->Set(Cy_EditProp::Password, Cy_Variant(true));
    Set(Cy_EditProp::MaxLength, 5);
    Set(Cy_EditProp::LengthUnit, int(F::UnitUtf16));
    Bind(CY_EDITKIND_EDIT, GA);
    EXPECT_EQ(Text(context->GetDisplayText()), "***");
    EXPECT_EQ(context->GetRemainingLength(), 2);
    EXPECT_EQ(Text(Cy_EditContext::MaskPassword(Cy_XString(GA))), "***");
    EXPECT_TRUE(Cy_EditContext::MaskPassword(Cy_XString()).IsEmpty());
}

}  // namespace
