// The string mask engine: the mask grammar (quotes, escapes, hidden
// braces), typing and pasting by class, the value text under the clip and
// trim options, reading values in full and short form, deletions around
// literals, and characters of more than one byte.
#include "lumwidgets/TextEdit/Cy_MEStrLogic.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Takes the stored length rather than reading to a zero byte, so a stray zero byte inside the
// engine's text makes a comparison fail instead of cutting the text short.
std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

// The mask goes in before the value because the value is read against the mask's positions.
// Reading differs from typing: "AAA" refuses "abc" here, while typed lower case letters are
// converted.
std::unique_ptr<Cy_MEStrLogic> StringEngine(const char* mask, const char* value = "")
{
    auto engine = std::make_unique<Cy_MEStrLogic>();
    engine->SetPropW("mask", Cy_XString(mask));
    engine->SetValue(Cy_XString(value), 0);
    return engine;
}

// Results of InputChar are dropped on purpose, so rows can include keys the mask refuses. The cast
// keeps bytes from 0x80 up positive.
void Type(Cy_MEStrLogic& engine, const char* keys)
{
    for (const char* key = keys; *key != 0; ++key)
        engine.InputChar(static_cast<unsigned char>(*key));
}

// The two presets differ, so a GetSel that writes nothing fails the equality check instead of
// passing as a collapsed selection.
int32_t Caret(const Cy_MaskEditLogic& engine)
{
    int32_t start = -1, end = -2;
    engine.GetSel(start, end);
    EXPECT_EQ(start, end);
    return start;
}

}  // namespace

TEST(StringMask, ReadsTheMaskGrammar)
{
    // In ##'#'## the quoted # is a literal: five positions, four inputs. Inside quotes a backslash
    // is an ordinary character, outside them it makes the next character literal. Braces take no
    // position, and the three-byte character counts as one.
    const struct {
        const char* mask;
        int32_t positions, inputs;
        const char* display;
        // The mask property reads back with quotes, escapes and braces removed, so it cannot be
        // fed in again to get the same mask: "##'#'##" comes back as "#####".
        const char* literal;
    } rows[] = {
        {"(###) ###-####", 14, 10, "(___) ___-____", "(###) ###-####"},
        {"##'#'##", 5, 4, "__#__", "#####"},
        {"\\##", 2, 1, "#_", "##"},
        {"{####}-####", 9, 8, "____-____", "####-####"},
        {"'a\\b'{x}\\", 4, 0, "a\\bx", "a\\bx"},  // a trailing backslash adds nothing
        {"\\'9'\\'", 3, 1, "'_\\", "'9\\"},
        {"AAA\xEB\x85\x84##", 6, 5, "___\xEB\x85\x84__", "AAA\xEB\x85\x84##"},
        {"#\xFF#\x80", 2, 2, "__", "##"},  // bytes that start no character are left out
        {"", 0, 0, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mask);
        auto engine = StringEngine(row.mask);
        EXPECT_EQ(engine->PositionCount(), row.positions);
        EXPECT_EQ(engine->InputPositionCount(), row.inputs);
        EXPECT_EQ(Text(engine->GetText()), row.display);
        EXPECT_EQ(Text(engine->GetPropW("mask").ToString()), row.literal);
    }
}

TEST(StringMask, TypingFillsInputPositionsAndSkipsLiterals)
{
    auto engine = StringEngine("(###) ###-####");
    EXPECT_EQ(Caret(*engine), 1);
    // The x is refused without using up a position. After the 3 the caret passes the literals at 4
    // and 5 and lands on 6, the next input.
    Type(*engine, "12x3");
    EXPECT_EQ(Text(engine->GetText()), "(123) ___-____");
    EXPECT_EQ(Caret(*engine), 6);
    EXPECT_EQ(engine->IsFilled(), 0);
    Type(*engine, "4567890");
    EXPECT_EQ(Text(engine->GetText()), "(123) 456-7890");
    EXPECT_EQ(Caret(*engine), 14);
    EXPECT_EQ(engine->IsFilled(), 1);
    EXPECT_EQ(engine->InputChar('1'), 0);  // past the last input position

    auto tail = StringEngine("##-");
    Type(*tail, "12");
    // With no input left to move to, the caret stays before the trailing literal, at 2 and not 3.
    EXPECT_EQ(Caret(*tail), 2);
    EXPECT_EQ(tail->InputChar('3'), 0);  // the literal after the last input refuses it
    EXPECT_EQ(Text(tail->GetText()), "12-");

    auto replaced = StringEngine("(###)", "123");
    // A selection given backwards covers the same positions 1 to 3. Typing clears all three, then
    // puts the 9 in the first.
    replaced->SetSel(4, 1);
    EXPECT_EQ(replaced->InputChar('9'), 1);
    EXPECT_EQ(Text(replaced->GetText()), "(9__)");
    EXPECT_EQ(Caret(*replaced), 2);
    replaced->SetSel(2, 4);
    EXPECT_EQ(replaced->InputChar('x'), 0);  // refused: the selection stays filled
    EXPECT_EQ(Text(replaced->GetText()), "(9__)");
}

TEST(StringMask, ClassesAcceptAndConvert)
{
    // Here # takes digits, 9 letters and digits, * letters, and @ also the blank and the minus. A
    // and a take letters and convert their case; Z and z do the same and take digits too. A
    // refused key leaves its position for the next one, so "a1-B" gives "a1B_".
    const struct {
        const char* mask;
        const char* keys;
        const char* display;
    } rows[] = {
        {"####", "1a2.", "12__"},   {"9999", "a1-B", "a1B_"},   {"****", "a1B-", "aB__"},
        {"@@@@", "a1 -", "a1 -"},   {"AAA", "a1b", "AB_"},      {"aaa", "A1b", "ab_"},
        {"ZZZ", "a1-", "A1_"},      {"zzz", "A1-", "a1_"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mask);
        auto engine = StringEngine(row.mask);
        Type(*engine, row.keys);
        EXPECT_EQ(Text(engine->GetText()), row.display);
    }
}

TEST(StringMask, TheValueFollowsClipModeAndTrimType)
{
    // With a blank as clip mode the seven empty inputs become seven blanks after "123"; with none
    // they are dropped. Trim 2 cuts the right end, 1 only the left, which leaves these trailing
    // blanks, and 3 both.
    const struct {
        const char* clip;
        int32_t trim;
        const char* value;
    } rows[] = {
        {" ", 0, "123       "},
        {" ", 2, "123"},
        {" ", 1, "123       "},
        {"", 0, "123"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.trim);
        auto engine = StringEngine("(###) ###-####");
        engine->SetPropW("clipmode", Cy_XString(row.clip));
        engine->SetPropW("trimtype", Cy_Variant(row.trim));
        Type(*engine, "123");
        EXPECT_EQ(Text(engine->GetValue()), row.value);
        EXPECT_EQ(Text(engine->GetText()), "(123) ___-____");
    }
    auto leading = StringEngine("@@@@");
    leading->SetPropW("trimtype", Cy_Variant(int32_t(3)));
    Type(*leading, " ab ");
    EXPECT_EQ(Text(leading->GetValue()), "ab");
    EXPECT_EQ(leading->GetPropW("trimtype").ToInt32(), 3);
}

TEST(StringMask, SetValueReadsFullAndShortForms)
{
    // A value that matches the mask place by place, literals included, is read in full form.
    // Otherwise its fitting characters fill the inputs in order and the rest are skipped: in
    // "12a34" the a stands where "-" belongs, so 1234 is spread over the inputs.
    const struct {
        const char* mask;
        const char* value;
        const char* display;
        int32_t caret;  // the first empty input position
    } rows[] = {
        {"##-##", "12-34", "12-34", 5},
        {"##-##", "1234", "12-34", 5},
        {"##-##", "12a34", "12-34", 5},
        {"##-##", "1", "1_-__", 1},
        {"##-##", "", "__-__", 0},
        {"AAA", "abc", "___", 0},  // lower case does not fit "A" when read
        {"AAA", "ABC", "ABC", 3},
        {"(###)", "(12)", "(12_)", 3},  // a literal out of place: short form
        {"##", "1 2", "12", 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.mask) + " " + row.value);
        auto engine = StringEngine(row.mask, row.value);
        EXPECT_EQ(Text(engine->GetText()), row.display);
        EXPECT_EQ(Caret(*engine), row.caret);
        EXPECT_EQ(Text(engine->GetValue()), row.value);  // kept as given
    }
    auto blanks = std::make_unique<Cy_MEStrLogic>();
    // The clip mode must be set before the value, which StringEngine leaves no room for. It makes
    // the blank hold an empty position; without it "1 2" closes up to "12", as in the rows above.
    blanks->SetPropW("mask", Cy_XString("###"));
    blanks->SetPropW("clipmode", Cy_XString(" "));
    blanks->SetValue(Cy_XString("1 3"), 0);
    EXPECT_EQ(Text(blanks->GetText()), "1_3");  // the blank fits and stays empty
    EXPECT_EQ(Caret(*blanks), 1);
}

TEST(StringMask, HiddenPositionsShowTheHiddenCharacter)
{
    auto engine = StringEngine("{####}-####");
    Type(*engine, "12345");
    EXPECT_EQ(Text(engine->GetText()), "****-5___");
    // Hiding affects the display only: the value and the selected value both give the real
    // characters, without the literal.
    EXPECT_EQ(Text(engine->GetValue()), "12345");
    engine->SetSel(0, 9);
    EXPECT_EQ(Text(engine->GetSelValue()), "12345");
}

TEST(StringMask, DeletionsClearPositionsAndKeepLiterals)
{
    auto engine = StringEngine("(###) ###-####", "1234567");
    ASSERT_EQ(Text(engine->GetText()), "(123) 456-7___");
    engine->SetSel(6, 6);  // just after the literal space
    Cy_XString removed;
    // A first argument of 1 deletes backwards: from 6 it passes the literals at 5 and 4 and clears
    // the input at 3, where the caret then stays.
    EXPECT_EQ(engine->DeleteChar(1, &removed), 1);
    EXPECT_EQ(Text(engine->GetText()), "(12_) 456-7___");
    EXPECT_EQ(Text(removed), "3");
    EXPECT_EQ(Caret(*engine), 3);

    // Positions 3 to 8 hold an empty input, two literals, 4 and 5. GetSelValue leaves the literals
    // out, while the text handed back by DeleteSel includes them. The selection survives the
    // deletion and is reported in ascending order.
    engine->SetSel(8, 3);
    EXPECT_EQ(Text(engine->GetSelValue()), "45");
    EXPECT_EQ(engine->DeleteSel(&removed), 1);
    EXPECT_EQ(Text(removed), ") 45");  // an empty position gives nothing
    EXPECT_EQ(Text(engine->GetText()), "(12_) __6-7___");
    int32_t start = -1, end = -1;
    engine->GetSel(start, end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 8);

    engine->SetSel(8, 8);
    EXPECT_EQ(engine->DeleteChar(0, nullptr), 1);  // forward delete
    EXPECT_EQ(Text(engine->GetText()), "(12_) ___-7___");
    EXPECT_EQ(Caret(*engine), 8);
    // After edits the value is built from the positions, and without a clip mode the gaps close
    // up.
    EXPECT_EQ(Text(engine->GetValue()), "127");

    engine->SetSel(0, 0);
    EXPECT_EQ(engine->DeleteChar(1, nullptr), 0);
    EXPECT_EQ(engine->DeleteSel(nullptr), 0);
    engine->SetSel(1, 1);
    // A result of 1 does not mean the text changed: here only the caret moves.
    EXPECT_EQ(engine->DeleteChar(1, nullptr), 1);  // the "(" has no input before it
    EXPECT_EQ(Text(engine->GetText()), "(12_) ___-7___");
    EXPECT_EQ(Caret(*engine), 0);
}

TEST(StringMask, PastesFillFromTheSelection)
{
    // Characters beyond the last input are ignored. Pasting "99" over 6 to 9 clears 456, fills 6
    // and 7 and leaves 8 empty with the caret on it. When nothing fits, text and selection stay as
    // they were.
    const struct {
        const char* start;
        int32_t selStart, selEnd;
        const char* pasted;
        int32_t result;
        const char* display;
        int32_t caret;
    } rows[] = {
        {"", 0, 0, "5551234567", 1, "(555) 123-4567", 14},
        {"", 0, 0, "(555) 123-4567 and more", 1, "(555) 123-4567", 14},
        {"", 0, 0, "abc", 0, "(___) ___-____", 0},
        {"1234567890", 6, 9, "99", 1, "(123) 99_-7890", 8},
        {"1234567890", 14, 14, "1", 0, "(123) 456-7890", 14},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.pasted);
        auto engine = StringEngine("(###) ###-####", row.start);
        engine->SetSel(row.selStart, row.selEnd);
        EXPECT_EQ(engine->InputString(Cy_XString(row.pasted)), row.result);
        EXPECT_EQ(Text(engine->GetText()), row.display);
        int32_t start = -1, end = -1;
        engine->GetSel(start, end);
        if (row.result == 1) {
            EXPECT_EQ(start, row.caret);
            EXPECT_EQ(end, row.caret);
        } else {
            EXPECT_EQ(start, row.selStart);
            EXPECT_EQ(end, row.selEnd);
        }
    }
}

// One byte a position: a character of more than one byte fits no position,
// however it reaches the engine, and never leaves part of itself behind.
TEST(StringMask, CharactersOfSeveralBytesFitNoPosition)
{
    // The literal is split because a hex escape would otherwise take the following 1 as another of
    // its digits.
    auto value = StringEngine("@#", "\xC3\xA9" "1");  // é1
    EXPECT_EQ(Text(value->GetText()), "1_");
    auto wide = StringEngine("@@@", "a\xE2\x82\xAC" "b");  // a€b
    EXPECT_EQ(Text(wide->GetText()), "ab_");

    auto typed = StringEngine("@@");
    EXPECT_EQ(typed->InputChar(0xE9), 0);
    EXPECT_EQ(typed->InputChar(-61), 0);  // a lead byte passed as a signed char
    EXPECT_EQ(typed->InputString(Cy_XString("\xC3\xA9" "1\xEB\x85\x84" "2")), 1);
    EXPECT_EQ(Text(typed->GetText()), "12");
    EXPECT_EQ(Text(typed->GetValue()), "12");

    auto marks = StringEngine("###");
    // Unlike input, the mask character may have several bytes, but only the first character of the
    // string is kept.
    marks->SetPropW("maskchar", Cy_XString("\xE2\x97\x8B" "x"));  // ○
    EXPECT_EQ(Text(marks->GetText()), "\xE2\x97\x8B\xE2\x97\x8B\xE2\x97\x8B");
    EXPECT_EQ(Text(marks->GetPropW("maskchar").ToString()), "\xE2\x97\x8B");
    // -1 puts the caret at the end, which is 3 although the text is nine bytes long.
    marks->SetSel(-1, -1);
    EXPECT_EQ(Caret(*marks), 3);  // characters, not bytes
    marks->SetPropW("maskchar", Cy_XString(""));
    EXPECT_EQ(Text(marks->GetText()), "___");
    marks->SetPropW("clipmode", Cy_XString("\xC2\xA0"));  // no one-byte blank
    EXPECT_EQ(Text(marks->GetPropW("clipmode").ToString()), "");
}

TEST(StringMask, EmptinessOptionsAndCopies)
{
    auto engine = StringEngine("###");
    EXPECT_EQ(engine->IsEmptyValue(), 1);
    EXPECT_EQ(engine->IsNullValue(), 1);
    EXPECT_EQ(engine->IsLimitReached(Cy_XString("123")), 0);
    EXPECT_EQ(engine->Reformat(), 0);
    Type(*engine, "7");
    EXPECT_EQ(engine->IsEmptyValue(), 0);
    EXPECT_EQ(engine->IsNullValue(), 0);
    EXPECT_EQ(StringEngine("")->IsEmptyValue(), 1);
    EXPECT_EQ(StringEngine("")->IsFilled(), 0);
    EXPECT_EQ(StringEngine("(#)")->IsEmptyValue(), 0);  // a literal slot is no empty slot

    // Property names match whatever their case, and only the first blank is kept.
    engine->SetPropW("ClipMode", Cy_XString("  "));
    EXPECT_EQ(Text(engine->GetPropW("clipmode").ToString()), " ");
    EXPECT_TRUE(engine->GetPropW("locale").IsEmpty());

    // The caller owns what Clone returns. The copy carries the caret along, so the 8 lands after
    // the 7, and the source stays unchanged.
    std::unique_ptr<Cy_MaskEditLogic> copy(engine->Clone());
    EXPECT_STREQ(copy->GetTypeName(), "MEStrLogic");
    EXPECT_TRUE(copy->IsInstanceOf("MaskEditLogic"));
    EXPECT_FALSE(copy->IsInstanceOf("MENumLogic"));
    copy->InputChar('8');
    EXPECT_EQ(Text(copy->GetText()), "78_");
    EXPECT_EQ(Text(engine->GetText()), "7__");

    Cy_MEStrLogic target;
    // Mask, text and caret all come across: the target was never given a mask, yet it takes the 9
    // in its third position.
    target.FromObject(copy.get());
    EXPECT_EQ(Text(target.GetText()), "78_");
    EXPECT_EQ(target.InputChar('9'), 1);
    EXPECT_EQ(Text(target.GetText()), "789");
}
