// The edit context bound to a test component: the password text, the
// selection and caret operations, the unit conversions, the property
// getters by component kind, and the shared keyword tables.
#include "lumwidgets/TextEdit/Cy_EditContext.h"
#include "lumwidgets/TextEdit/Cy_EditKeywords.h"
#include "tests/doubles/Cy_TestEditOwner.h"

#include "lumcore/PlatformLib/Style/Cy_Scalar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const char* const kHangul = "\xEA\xB0\x80";     // U+AC00, three bytes, wide
const char* const kKatakana = "\xEF\xBD\xB6";   // U+FF76, half-width katakana

class EditContextTest : public ::testing::Test {
protected:
    void Bind(uint32_t kind, const char* value = nullptr, int nullTextMode = 0)
    {
        if (value)
            owner->Set(Cy_EditProp::Value, Cy_Variant(Cy_XString(value)));
        (void)context->SetCompProp(owner.Get(), kind, nullTextMode);
    }

    Cy_ObjectPtrT<Cy_TestEditOwner> owner{new Cy_TestEditOwner};
    Cy_ObjectPtrT<Cy_FixedWidthEditContext> context{new Cy_FixedWidthEditContext};
};

TEST_F(EditContextTest, PasswordEditShowsOneStarPerByteOfTheValue)
{
    owner->Set(Cy_EditProp::Password, Cy_Variant(true));
    Bind(CY_EDITKIND_EDIT, "abc");
    EXPECT_EQ(context->GetLength(), 3);
    EXPECT_EQ(context->GetLengthFromValue(), 3);
    EXPECT_STREQ(context->GetValueText().GetString(), "abc");
    context->SetSelect(0, -1);
    Cy_XString selected;
    EXPECT_EQ(context->GetSelected(selected), 3);
    EXPECT_STREQ(selected.GetString(), "***");
}

TEST_F(EditContextTest, OnlyAnEditMasksItsPassword)
{
    owner->Set(Cy_EditProp::Password, Cy_Variant(true));
    Bind(CY_EDITKIND_MASKEDIT, "abc");
    EXPECT_EQ(context->GetPropPassword(), 0);
    EXPECT_STREQ(context->GetDisplayText().GetString(), "abc");
}

TEST_F(EditContextTest, NullTextModeShowsTheDisplayNullText)
{
    owner->Set(Cy_EditProp::DisplayNullText, Cy_Variant(Cy_XString("none yet")));
    Bind(CY_EDITKIND_EDIT, "abc", 1);
    EXPECT_STREQ(context->GetDisplayText().GetString(), "none yet");
    EXPECT_EQ(context->GetCaretPos().index, 0);
}

TEST_F(EditContextTest, AsciiWidthCountsHalfWidthKatakanaNarrowOnlyOverTheWholeText)
{
    struct Row {
        std::string text;
        int whole;
        int range;
    };
    const Row rows[] = {
        {"a", 1, 1},
        {kHangul, 2, 2},
        {kKatakana, 1, 2},
        {"\xEF\xBE\x9F", 1, 2},  // U+FF9F, the last half-width katakana
        {"\xEF\xBE\xA0", 2, 2},  // U+FFA0 is not one
        {"\xC3\xA9", 2, 2},      // two bytes
        {"\xF0\x9F\x98\x80", 2, 2},
        {"\x80", 1, 1},  // a stray continuation byte steps alone
        {std::string("a") + kHangul + kKatakana, 4, 5},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Cy_EditContext::GetAsciiWidth(row.text.c_str(), -1), row.whole) << row.text;
        EXPECT_EQ(context->GetAsciiWidthOfRange(row.text.c_str(), 0, static_cast<int>(row.text.size())), row.range)
            << row.text;
    }
    EXPECT_EQ(Cy_EditContext::GetAsciiWidth(nullptr, -1), 0);
}

TEST_F(EditContextTest, SelectionKeepsItsDirectionAndTheCaretAtItsEnd)
{
    Bind(CY_EDITKIND_EDIT, "abcde");
    struct Row {
        int start, end;
        int ordered[2];
        int raw[3];
    };
    const Row rows[] = {
        {2, -1, {2, 5}, {2, 5, 5}},
        {5, 1, {1, 5}, {5, 1, 1}},
        {1, 99, {1, 5}, {1, 5, 5}},
        {3, 3, {3, 3}, {3, 3, 3}},
    };
    for (const Row& row : rows) {
        context->SetSelect(row.start, row.end);
        int start = -1, end = -1, three[3] = {-1, -1, -1};
        context->GetSelect(start, end);
        context->GetSelect(three);
        EXPECT_EQ(start, row.ordered[0]) << row.start << "," << row.end;
        EXPECT_EQ(end, row.ordered[1]) << row.start << "," << row.end;
        EXPECT_EQ(three[0], row.raw[0]) << row.start << "," << row.end;
        EXPECT_EQ(three[1], row.raw[1]) << row.start << "," << row.end;
        EXPECT_EQ(three[2], row.raw[2]) << row.start << "," << row.end;
        EXPECT_EQ(context->GetSelectedByteLength(), row.ordered[1] - row.ordered[0]);
    }
    context->ClearSelect();
    EXPECT_EQ(context->GetCaretPos(), (_CY_TEXT_INDEX{0, 0, 0}));
    context->SetCaretPos(-1);
    EXPECT_EQ(context->GetCaretPos(), (_CY_TEXT_INDEX{5, 0, 5}));
    EXPECT_EQ(context->GetSelectedByteLength(), 0);
}

TEST_F(EditContextTest, NormalizeIndexRoundsAnOffsetInsideACharacterUp)
{
    Bind(CY_EDITKIND_EDIT, (std::string("a") + kHangul + "b").c_str());
    struct Row {
        int index;
        _CY_TEXT_INDEX expected;
    };
    const Row rows[] = {
        {2, {2, 0, 4}},  // inside the Hangul syllable: its end
        {4, {4, 0, 4}},
        {0, {0, 0, 0}},
        {-7, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        _CY_TEXT_INDEX pos{row.index, 9, 9};
        context->NormalizeIndex(pos);
        EXPECT_EQ(pos, row.expected) << row.index;
    }
}

TEST_F(EditContextTest, SelectedLengthSpeaksBytesAsciiWidthOrCharacters)
{
    Bind(CY_EDITKIND_EDIT, (std::string("a") + kHangul + kKatakana).c_str());
    context->SetSelect(0, -1);
    EXPECT_EQ(context->GetSelectedLength(1), 7);
    EXPECT_EQ(context->GetSelectedLength(2), 5);
    EXPECT_EQ(context->GetSelectedLength(0), 3);
    context->SetSelect(1, 1);
    EXPECT_EQ(context->GetSelectedLength(2), 0);
    EXPECT_EQ(context->GetSelectedLength(0), 0);
    Cy_XString selected("x");
    EXPECT_EQ(context->GetSelected(selected), 0);
    EXPECT_TRUE(selected.IsEmpty());
}

TEST_F(EditContextTest, CharacterCountsConvertToByteOffsets)
{
    Bind(CY_EDITKIND_EDIT, (std::string("a") + kHangul + "b").c_str());
    EXPECT_EQ(context->CharIndexToByteOffset(0, nullptr), 0);
    EXPECT_EQ(context->CharIndexToByteOffset(2, nullptr), 4);
    EXPECT_EQ(context->CharIndexToByteOffset(9, nullptr), 5);
    EXPECT_EQ(context->GetCharCountOfPrefix(4, nullptr), 2);
    EXPECT_EQ(context->GetCharCountOfRange(nullptr, 1, 99), 2);
    Bind(CY_EDITKIND_EDIT, "");
    EXPECT_EQ(context->CharIndexToByteOffset(1, nullptr), -1);
}

TEST_F(EditContextTest, HorizontalAlignmentDefaultsByKind)
{
    struct Row {
        uint32_t kind;
        int maskType;  // -1: no mask type
        const char* align;  // null: no align
        uint32_t expected;
    };
    const Row rows[] = {
        {CY_EDITKIND_MASKEDIT, CY_MASKEDIT_NUMBER, "middle", CY_EDIT_HALIGN_RIGHT},
        {CY_EDITKIND_MASKEDIT, CY_MASKEDIT_STRING, "middle", CY_EDIT_HALIGN_LEFT},
        {CY_EDITKIND_MASKEDIT, CY_MASKEDIT_NUMBER, nullptr, CY_EDIT_HALIGN_LEFT},
        {CY_EDITKIND_EDIT, -1, "bottom", CY_EDIT_HALIGN_LEFT},
        {CY_EDITKIND_TEXTAREA, -1, "middle", CY_EDIT_HALIGN_LEFT},
        {7, -1, "middle", CY_EDIT_HALIGN_CENTER},
        {CY_EDITKIND_EDIT, -1, "right", CY_EDIT_HALIGN_RIGHT},
        {CY_EDITKIND_MASKEDIT, CY_MASKEDIT_NUMBER, "center top", CY_EDIT_HALIGN_CENTER},
    };
    for (const Row& row : rows) {
        Cy_ObjectPtrT<Cy_TestEditOwner> component(new Cy_TestEditOwner);
        if (row.maskType >= 0)
            component->Set(Cy_EditProp::MaskType, Cy_Variant(row.maskType));
        if (row.align)
            (void)component->set_align(Cy_Variant(Cy_XString(row.align)));
        Cy_ObjectPtrT<Cy_FixedWidthEditContext> bound(new Cy_FixedWidthEditContext);
        (void)bound->SetCompProp(component.Get(), row.kind, 0);
        EXPECT_EQ(bound->GetPropHAlign(), row.expected) << row.kind << " " << (row.align ? row.align : "-");
    }
}

TEST_F(EditContextTest, VerticalAlignmentIsTopOnlyForATextArea)
{
    Bind(CY_EDITKIND_TEXTAREA);
    EXPECT_EQ(context->GetPropVAlign(), CY_EDIT_VALIGN_TOP);
    Bind(CY_EDITKIND_EDIT);
    EXPECT_EQ(context->GetPropVAlign(), CY_EDIT_VALIGN_MIDDLE);
    (void)owner->set_align(Cy_Variant(Cy_XString("right bottom")));
    EXPECT_EQ(context->GetPropVAlign(), CY_EDIT_VALIGN_BOTTOM);
}

TEST_F(EditContextTest, GettersAnswerOnlyForTheKindsThatHaveTheProperty)
{
    owner->Set(Cy_EditProp::Password, Cy_Variant(true));
    owner->Set(Cy_EditProp::MaxLength, Cy_Variant(5));
    owner->Set(Cy_EditProp::UseIme, Cy_Variant(2));
    owner->Set(Cy_EditProp::WordWrap, Cy_Variant(static_cast<int32_t>(CY_WORDWRAP_CHAR)));
    owner->Set(Cy_EditProp::InputFilter, Cy_Variant(512));
    owner->Set(Cy_EditProp::AutoSkip, Cy_Variant(true));
    owner->Set(Cy_EditProp::ReadOnly, Cy_Variant(true));
    struct Row {
        uint32_t kind;
        int password, maxLength;
        uint32_t useIme, wordWrap, inputFilter;
        int autoSkip, readOnly;
    };
    const Row rows[] = {
        {CY_EDITKIND_EDIT, 1, 5, 2, 0, 512, 1, 1},
        {CY_EDITKIND_MASKEDIT, 0, 0, 0, 0, 0, 1, 1},
        {CY_EDITKIND_TEXTAREA, 0, 5, 2, CY_WORDWRAP_CHAR, 512, 1, 1},
        {9, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const Row& row : rows) {
        Bind(row.kind);
        EXPECT_EQ(context->GetPropPassword(), row.password) << row.kind;
        EXPECT_EQ(context->GetPropMaxLength(), row.maxLength) << row.kind;
        EXPECT_EQ(context->GetPropUseIme(), row.useIme) << row.kind;
        EXPECT_EQ(context->GetPropWordWrap(), row.wordWrap) << row.kind;
        EXPECT_EQ(context->GetPropInputFilter(), row.inputFilter) << row.kind;
        EXPECT_EQ(context->GetPropAutoSkip(), row.autoSkip) << row.kind;
        EXPECT_EQ(context->GetPropReadOnly(), row.readOnly) << row.kind;
    }
}

TEST_F(EditContextTest, UnsetPropertiesReadAsTheirDefaults)
{
    owner->Set(Cy_EditProp::InputType, Cy_Variant(-1));
    Bind(CY_EDITKIND_EDIT);
    EXPECT_EQ(context->GetPropInputType(), 0u);
    EXPECT_EQ(context->GetPropReadOnly(), 0);
    EXPECT_EQ(context->GetPropAutoSelect(), 0);
    EXPECT_TRUE(context->GetPropDisplayNullText().IsEmpty());
    EXPECT_EQ(context->GetPropPadding(), Cy_Rect());
    // A context bound to nothing is of no edit kind: read-only.
    Cy_ObjectPtrT<Cy_FixedWidthEditContext> unbound(new Cy_FixedWidthEditContext);
    EXPECT_EQ(unbound->GetPropReadOnly(), 1);
    EXPECT_EQ(unbound->GetPropHAlign(), CY_EDIT_HALIGN_LEFT);
}

TEST_F(EditContextTest, TheTextRectangleIsTheClientLessThePadding)
{
    owner->SetClientRect(Cy_Rect(0, 0, 200, 40));
    (void)owner->set_padding(Cy_Variant(Cy_XString("1 2 3 4")));
    Bind(CY_EDITKIND_EDIT, "abc");
    EXPECT_EQ(context->GetPropPadding(), Cy_Rect(4, 1, 2, 3));
    EXPECT_EQ(context->GetTextRect(), Cy_Rect(4, 1, 198, 37));
}

TEST_F(EditContextTest, LineSpaceWidensTheLinePitchOfATextArea)
{
    owner->SetEditStyle<Cy_Scalar>("linespace", "4");
    Bind(CY_EDITKIND_TEXTAREA);
    EXPECT_EQ(context->GetPropLineSpace(), 4);
    EXPECT_EQ(context->GetLinePitch(), Cy_FixedWidthEditContext::kLineHeight + 4);
    owner->SetEditStyle<Cy_Scalar>("linespace", "-3");
    EXPECT_EQ(context->GetPropLineSpace(), 0);
    Bind(CY_EDITKIND_EDIT);
    EXPECT_EQ(context->GetLinePitch(), Cy_FixedWidthEditContext::kLineHeight);
}

TEST_F(EditContextTest, TabWidthIsTheTabIndentSizeInBlanks)
{
    Bind(CY_EDITKIND_TEXTAREA);
    EXPECT_EQ(context->GetTabSize(), 4);
    EXPECT_EQ(context->GetTabWidth(), 4 * Cy_FixedWidthEditContext::kNarrow);
    owner->SetEditStyle<Cy_Scalar>("tabindentsize", "2");
    Bind(CY_EDITKIND_TEXTAREA);
    EXPECT_EQ(context->GetTabWidth(), 2 * Cy_FixedWidthEditContext::kNarrow);
    owner->SetEditStyle<Cy_Scalar>("tabindentsize", "0");
    Bind(CY_EDITKIND_TEXTAREA);
    EXPECT_EQ(context->GetTabWidth(), Cy_FixedWidthEditContext::kNarrow);
}

TEST_F(EditContextTest, LineBreaksAreMadeCrLfOnlyWhenUnpaired)
{
    struct Row {
        const char* in;
        const char* out;
    };
    const Row rows[] = {
        {"a\r\nb", "a\r\nb"}, {"a\nb", "a\r\nb"}, {"a\rb", "a\r\nb"},
        {"a\n\rb\nc", "a\n\rb\r\nc"}, {"a\rb\nc", "a\rb\nc"},  // counts equal: unchanged
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(Cy_EditContext::NormalizeLineBreaks(Cy_XString(row.in)).GetString(), row.out) << row.in;
}

TEST_F(EditContextTest, DetachForgetsTheComponent)
{
    Bind(CY_EDITKIND_EDIT, "abc");
    EXPECT_EQ(context->IsAttached(), 1);
    context->Detach();
    EXPECT_EQ(context->IsAttached(), 0);
    EXPECT_EQ(context->GetComponent(), nullptr);
    EXPECT_EQ(context->GetPropReadOnly(), 0);
}

TEST(EditKeywordsTest, TablesNameTheirCodes)
{
    struct Row {
        const Cy_EnumInfo* table;
        const char* name;
        int value;
    };
    const Row rows[] = {
        {&g_Enum_TextAreaWordWrapType, "english", 64}, {&g_Enum_ImeModeType, "hangul,full", 5},
        {&g_Enum_UseImeType, "local,keep", 2},         {&g_Enum_InputModeType, "upper", 1},
        {&g_Enum_InputFilterType, "digit", 512},       {&g_Enum_InputType, "full", 32768},
        {&g_Enum_InputType, "half", 16384},            {&g_Enum_LengthUnit, "ascii", 2},
        {&g_Enum_MaskEditType, "string", 1},           {&g_Enum_TrimType, "both", 3},
        {&g_Enum_ClipModeType, "excludespace", 1},     {&g_Enum_UpdateBindingValue, "nosetvalue", 1},
        {&g_Enum_LimitByMask, "decimal", 2},           {&g_Enum_UndoType, "char", 0},
        {&g_Enum_EditType, "image", 1},                {&g_Enum_CaretType, "normal", 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.table->ConvToValue(row.name, -99), row.value) << row.name;
        EXPECT_STREQ(row.table->ConvToName(row.value).GetString(), row.name) << row.name;
    }
    EXPECT_EQ(g_Enum_InputType.GetCount(), 12);
    EXPECT_EQ(g_Enum_InputFilterType.GetCount(), 8);
    EXPECT_EQ(g_Unit_CharSize.GetCount(), 1);
    EXPECT_FLOAT_EQ(g_Unit_CharSize.ConvToValue(" ", Cy_UnitInfo::MaxLimit, -1), 100.0f);
    EXPECT_FLOAT_EQ(g_Unit_CharSize.ConvToValue(" ", Cy_UnitInfo::MinLimit, -1), 0.0f);
}

}  // namespace
