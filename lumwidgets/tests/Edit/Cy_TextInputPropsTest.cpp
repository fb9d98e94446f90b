// The shared input properties: keyword sets loaded from their texts and
// written back, the grid's flag word, and the length of a text in each
// length unit.
#include "lumwidgets/Edit/Cy_TextInputProps.h"

#include "lumwidgets/TextEdit/Cy_EditKeywords.h"

#include <gtest/gtest.h>

namespace {

std::string Std(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

}  // namespace

TEST(TextInputProps, KeywordSetsLoadWholeOrNotAtAll)
{
    struct Case {
        const Cy_EnumInfo* table;
        const char* text;
        int32_t result;
        uint32_t bits;
        const char* written;
    };
    const Case cases[] = {
        {&g_Enum_InputFilterType, "digit, space", 0, 0xA00, "digit,space"},
        {&g_Enum_InputFilterType, "DIGIT", 0, 0x200, "digit"},
        {&g_Enum_InputFilterType, "", 0, 0, "none"},
        {&g_Enum_InputFilterType, "digit,,dot", 0, 0x210, "dot,digit"},
        {&g_Enum_InputFilterType, "digit,number", CY_E_UNKNOWN_KEYWORD, 0x7, ""},
        {&g_Enum_InputType, "none", CY_E_UNKNOWN_KEYWORD, 0x7, ""},
        {&g_Enum_InputType, "full,number", 0, 0x9000, "number,full"},
        {&g_Enum_InputType, "normal", 0, 0, "normal"},
    };
    for (const Case& c : cases) {
        uint32_t bits = 0x7;
        EXPECT_EQ(Cy_TextInputProps::LoadKeywordSet(*c.table, Cy_Variant(Cy_XString(c.text)), bits), c.result)
            << c.text;
        EXPECT_EQ(bits, c.bits) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(Std(Cy_TextInputProps::KeywordSetText(*c.table, bits)), c.written) << c.text;
        }
    }
}

TEST(TextInputProps, TheFlagWordAndTheLengthUnits)
{
    Cy_TextInputProps props;
    // Mode, filter (with the class no keyword names) and type bits; the
    // filter classes above 0x0FF0 never reach the type.
    props.SetInputFlag(0x12A2);
    EXPECT_EQ(props.inputMode, 2);
    EXPECT_EQ(props.inputFilter, 0x2A0u);
    EXPECT_EQ(props.inputType, 0x1000u);

    // One Hangul syllable (three bytes) and a.
    const Cy_XString text("\xea\xb0\x80" "a");
    EXPECT_EQ(Cy_TextInputProps::LengthInUnit(text, 0), 2);
    EXPECT_EQ(Cy_TextInputProps::LengthInUnit(text, 1), 4);
    EXPECT_EQ(Cy_TextInputProps::LengthInUnit(text, 2), 3);
}
