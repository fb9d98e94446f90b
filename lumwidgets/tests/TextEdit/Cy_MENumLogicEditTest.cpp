// Editing under a number mask: typed digits, signs and separators, the mask
// limits, backspace and delete around group separators, leading zeros and
// pastes. Each row starts from a value set for editing, puts the caret (or a
// selection), plays a key script and checks the display text, the caret and
// what the last key answered.
#include "lumwidgets/TextEdit/Cy_MENumLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

struct KeyRow {
    const char* mask;
    int32_t limit;      // "limitbymask"
    const char* start;  // value set for editing
    int32_t selStart, selEnd;  // -1: the end of the text
    // Keys: typed characters, except "<" backspace, ">" delete, "$" caret to
    // the end.
    const char* keys;
    int32_t result;  // of the last key
    const char* display;
    int32_t caret;
};

void Play(const KeyRow& row)
{
    SCOPED_TRACE(std::string(row.mask) + " [" + row.start + "] " + row.keys);
    Cy_MENumLogic engine;
    engine.SetPropW("locale", Cy_XString("en_US"));
    engine.SetPropW("mask", Cy_XString(row.mask));
    engine.SetPropW("limitbymask", Cy_Variant(row.limit));
    engine.SetValue(Cy_XString(row.start), 1);
    engine.SetSel(row.selStart, row.selEnd);
    int32_t result = -1;
    for (const char* key = row.keys; *key != 0; ++key) {
        if (*key == '<' || *key == '>')
            result = engine.DeleteChar(*key == '<' ? 1 : 0, nullptr);
        else if (*key == '$')
            engine.SetSel(-1, -1);
        else
            result = engine.InputChar(*key);
    }
    EXPECT_EQ(result, row.result);
    EXPECT_EQ(Text(engine.GetText()), row.display);
    int32_t start = -1, end = -1;
    engine.GetSel(start, end);
    EXPECT_EQ(start, row.caret);
    EXPECT_EQ(end, row.caret);
    // The value always follows the display text.
    EXPECT_EQ(Text(engine.GetValue()), Text(engine.NormalizeValue(engine.GetText(), 0)));
}

}  // namespace

TEST(NumberMaskEditing, SignKeysFollowTheSignMode)
{
    const KeyRow rows[] = {
        {"!###", 0, "12", -1, -1, "-", 0, "12", 2},
        {"!###", 0, "12", -1, -1, "+", 0, "12", 2},
        {"-##", 0, "12", -1, -1, "+", 0, "12", 2},
        {"-##", 0, "12", -1, -1, "-", 1, "-12", 3},
        {"-##", 0, "12", -1, -1, "--", 1, "12", 2},
        {"+##", 0, "12", 0, 0, "+", 1, "+12", 1},
        {"+##", 0, "12", -1, -1, "++", 1, "12", 2},
        {"###", 0, "12", 1, 1, "+-", 1, "-12", 2},  // "+" in front becomes "-"
        {"###", 0, "0", 0, 0, "-$5", 1, "-05", 3},
        {"###", 0, "123", 0, 3, "-", 1, "-", 1},     // the selection goes first
        {"###", 0, "12", -1, -1, "x", 0, "12", 2},
        {"###", 0, "-5", 0, 0, "1", 1, "-15", 2},       // digits go behind the sign
        {"###.##", 0, "-5", 0, 0, ".", 1, "-.5", 2},    // and so does the separator
        {"###", 0, "-5", 0, 0, "+", 1, "5", 0},
    };
    for (const KeyRow& row : rows)
        Play(row);
}

TEST(NumberMaskEditing, TheDecimalSeparatorKey)
{
    const KeyRow rows[] = {
        {"###", 0, "12", -1, -1, ".", 1, "12", 2},         // no decimal places: consumed
        {"###.##", 0, "1.5", 0, 0, ".", 1, "1.5", 2},      // moves behind the one there
        {"###.##", 0, "1.5", 2, 2, ".", 0, "1.5", 2},      // and is refused there
        {"###.##", 0, "123", 1, 1, ".", 1, "1.23", 2},
        {"###.#", 2, "123", 1, 1, ".", 1, "123", 1},       // two decimals pass the limit
        {"###.##", 0, "12", -1, -1, ".5", 1, "12.5", 4},
        {"", 0, "1", -1, -1, ".5", 1, "1.5", 3},           // no mask: decimals are free
        {"#,###.##", 0, "1,234", 2, 2, ".", 1, "1.234", 2},
    };
    for (const KeyRow& row : rows)
        Play(row);
}

TEST(NumberMaskEditing, TheMaskLimitRefusesDigitsOnEitherSide)
{
    const KeyRow rows[] = {
        {"##.##", 3, "12", -1, -1, "3", 0, "12", 2},
        {"##.##", 3, "12.34", -1, -1, "5", 0, "12.34", 5},
        {"##.##", 3, "12.3", 1, 1, "9", 0, "12.3", 1},
        {"##.##", 3, "12.3", -1, -1, "9", 1, "12.39", 5},
        {"##.##", 3, "-12", -1, -1, "3", 0, "-12", 3},     // a sign takes no position
        {"##.##", 1, "12.34", -1, -1, "5", 1, "12.345", 6},
        {"##.##", 1, "12.3", 0, 0, "9", 0, "12.3", 0},
        {"##.##", 2, "12.34", -1, -1, "5", 0, "12.34", 5},
        {"##.##", 2, "12.3", 0, 0, "9", 1, "912.3", 1},
        {"##.##", 0, "12.34", -1, -1, "5", 1, "12.345", 6},
        {"#,###", 3, "1,234", -1, -1, "5", 0, "1,234", 5}, // "," counts as a position
    };
    for (const KeyRow& row : rows)
        Play(row);
}

TEST(NumberMaskEditing, LeadingZerosAndGroupSeparatorsWhileTyping)
{
    const KeyRow rows[] = {
        {"###", 0, "0", -1, -1, "5", 1, "5", 1},
        {"###", 0, "0", 0, 0, "-$5", 1, "-05", 3},
        {"###", 0, "0", 0, 0, "-$0", 0, "-0", 2},
        {"#,###", 0, "0", -1, -1, "5", 1, "5", 1},
        {"#,###", 0, "0", 0, 0, "-$5", 1, "-05", 3},
        {"#,##0", 0, "0", -1, -1, "5", 1, "05", 2},
        {"#,###", 0, "123", -1, -1, "4", 1, "1,234", 5},
        {"#,###", 0, "234", 0, 0, "1", 1, "1,234", 2},
        {"#,###", 0, "999", -1, -1, "999", 1, "999,999", 7},
        {"#,##0.00", 0, "", 1, 1, "12", 1, "012.00", 3},    // the minimum keeps a zero
        {"#,##0.00", 0, "", 1, 1, "1234", 1, "1,234.00", 5}, // until a separator follows it
        {"#,###.00", 0, "", 0, 0, "12", 1, "12.00", 2},
    };
    for (const KeyRow& row : rows)
        Play(row);
}

TEST(NumberMaskEditing, BackspaceAndDelete)
{
    const KeyRow rows[] = {
        {"#,###", 0, "1234", 2, 2, "<", 1, "234", 0},        // the separator and the digit
        {"#,###", 0, "1234", 1, 1, ">", 1, "134", 1},        // the separator and the digit after
        {"#,###", 0, "12345", 4, 4, "<", 1, "1,245", 3},
        {"0.00", 0, "1.25", -1, -1, "<", 1, "1.20", 3},      // decimals padded back
        {"0.00", 0, "1.25", 2, 2, ">", 1, "1.50", 2},
        {"###", 0, "12", 0, 0, "<", 1, "12", 0},             // nothing before the caret
        {"###", 0, "12", -1, -1, ">", 1, "12", 2},
        {"##.##", 0, "12.5", 3, 2, "<", 1, "125", 2},        // the separator itself
        {"#,###.##", 0, "1234.5", 6, 4, ">", 1, "1,235", 4},
        {"#,###", 0, "1234567", 0, 3, ">", 1, "34,567", 0},
        {"###", 0, "-5", -1, -1, "<", 1, "", 0},
    };
    for (const KeyRow& row : rows)
        Play(row);
}

TEST(NumberMaskEditing, DeletionsReportWhatTheyRemoved)
{
    Cy_MENumLogic engine;
    engine.SetPropW("locale", Cy_XString("en_US"));
    engine.SetPropW("mask", Cy_XString("#,###.##"));
    engine.SetValue(Cy_XString("1234.5"), 1);
    engine.SetSel(0, 3);
    Cy_XString removed;
    EXPECT_EQ(engine.DeleteSel(&removed), 1);
    EXPECT_EQ(Text(removed), "1,2");
    EXPECT_EQ(Text(engine.GetText()), "34.5");
    EXPECT_EQ(Text(engine.GetValue()), "34.5");
}

TEST(NumberMaskEditing, PastesTakeDigitsOneAtATime)
{
    struct Row {
        const char* mask;
        int32_t limit;
        const char* start;
        int32_t selStart, selEnd;
        const char* pasted;
        int32_t result;
        const char* display;
        int32_t caret;
    };
    const Row rows[] = {
        {"#,###.##", 0, "", 0, 0, "1234.5", 1, "1,234.5", 7},
        {"#,###.##", 0, "", 0, 0, "-1,234.5", 1, "-1,234.5", 8},
        {"+###", 0, "", 0, 0, "-12", 1, "12", 2},             // the sign the mask refuses goes
        {"###", 0, "12", -1, -1, "abc", 0, "12", 2},
        {"###", 3, "1", -1, -1, "2345", 1, "123", 3},         // the limit stops it
        {"###.##", 3, "1", -1, -1, ".5678", 1, "1.56", 4},
        {"###.##", 0, "1.5", 0, 0, "9.77", 1, "91.5", 4},     // the separator there takes the caret
        {"###", 0, "12", 0, 2, "7", 1, "7", 1},
        {"###", 0, "5", 0, 0, "+", 1, "5", 1},               // the value keeps no "+"
        {"##.##", 0, "", 0, 0, "1.2x3", 1, "1.23", 4},        // only digits follow the separator
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.mask) + " [" + row.start + "] " + row.pasted);
        Cy_MENumLogic engine;
        engine.SetPropW("locale", Cy_XString("en_US"));
        engine.SetPropW("mask", Cy_XString(row.mask));
        engine.SetPropW("limitbymask", Cy_Variant(row.limit));
        engine.SetValue(Cy_XString(row.start), 1);
        engine.SetSel(row.selStart, row.selEnd);
        EXPECT_EQ(engine.InputString(Cy_XString(row.pasted)), row.result);
        EXPECT_EQ(Text(engine.GetText()), row.display);
        int32_t start = -1, end = -1;
        engine.GetSel(start, end);
        EXPECT_EQ(start, row.caret);
        EXPECT_EQ(end, row.caret);
    }
}

TEST(NumberMaskEditing, FilledWhenThePositionsAreTaken)
{
    const struct {
        const char* mask;
        const char* value;
        int32_t filled;
    } rows[] = {
        {"", "12345", 0},       {"##.##", "1.2", 0}, {"##.##", "1.23", 1},
        {"##.00", "1", 1},      {"###", "12", 0},    {"###", "123", 1},
        {"#,###", "1234", 1},   {"#,###", "123", 0}, {"###", "-12", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.mask) + " " + row.value);
        Cy_MENumLogic engine;
        engine.SetPropW("locale", Cy_XString("en_US"));
        engine.SetPropW("mask", Cy_XString(row.mask));
        engine.SetValue(Cy_XString(row.value), 1);
        EXPECT_EQ(engine.IsFilled(), row.filled);
    }
}

// A run of digits pasted lands as the same digits typed one at a time do,
// wherever the caret stands in a text the engine formatted itself.
TEST(NumberMaskEditing, PastedDigitsLandAsTypedDigits)
{
    const char* const masks[] = {"#,###", "#,##0.00", "###", "#,###.##", "", "0,000"};
    const char* const locales[] = {"en_US", "en_IN", "de_CH"};
    const char* const starts[] = {"", "0", "7", "1234", "-5", "98765.4", "100200300", "0.5", "-1234", "5000"};
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t bound) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % bound;
    };
    for (int round = 0; round < 2000; ++round) {
        Cy_MENumLogic typed;
        typed.SetPropW("locale", Cy_XString(locales[next(3)]));
        typed.SetPropW("mask", Cy_XString(masks[next(6)]));
        typed.SetValue(Cy_XString(starts[next(10)]), 1);
        const int32_t length = typed.GetText().GetLength();
        const int32_t caret = int32_t(next(uint32_t(length) + 1));
        typed.SetSel(caret, caret);
        std::string digits;
        for (uint32_t i = 0, count = 1 + next(12); i < count; ++i)
            digits += char('0' + next(10));
        std::unique_ptr<Cy_MaskEditLogic> pasted(typed.Clone());
        SCOPED_TRACE(Text(typed.GetText()) + " @" + std::to_string(caret) + " + " + digits);
        for (const char digit : digits)
            typed.InputChar(digit);
        pasted->InputString(Cy_XString(digits.c_str()));
        EXPECT_EQ(Text(pasted->GetText()), Text(typed.GetText()));
        int32_t typedStart = 0, typedEnd = 0, pastedStart = 0, pastedEnd = 0;
        typed.GetSel(typedStart, typedEnd);
        pasted->GetSel(pastedStart, pastedEnd);
        EXPECT_EQ(pastedStart, typedStart);
    }
}
