// The input filters and the length rule of typed text: which characters an
// input mode, input filter and input type let through, in each component
// kind, and how an insertion or a whole text is cut to a maximum in each
// length unit without splitting a character, a CR LF or a surrogate pair.
#include "lumwidgets/TextEdit/Cy_EditFilter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Characters by their engine bytes.
#define GA "\xEA\xB0\x80"           // U+AC00, a Hangul syllable
#define NA "\xEB\x82\x98"           // U+B098, another
#define KA "\xEF\xBD\xB6"           // U+FF76, a half-width katakana
#define WON "\xEF\xBF\xA6"          // U+FFE6, a full-width sign typed text counts half
#define MACRON "\xEF\xBF\xA3"       // U+FFE3
#define E_ACUTE "\xC3\xA9"          // U+00E9
#define FULL_A "\xEF\xBC\xA1"       // U+FF21, a full-width letter
#define SMILE "\xED\xA0\xBD\xED\xB8\x80"  // U+1F600 as its two surrogates

using F = Cy_EditFilter;

std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

Cy_XString X(const std::string& text)
{
    return Cy_XString(text.data(), int(text.size()));
}

// --- characters --------------------------------------------------------------

struct FilterRow {
    const char* what;
    std::string text;
    int singleLine;  // 1 Edit and MaskEdit, 0 TextArea
    uint32_t mode, filter, type;
    int raw;
    std::string expected;
};

TEST(Cy_EditFilter, FilterInputKeepsWhatTheRulesAdmit)
{
    const uint32_t none = 0;
    const FilterRow rows[] = {
        {"filter digit drops digits", "a1b2", 1, none, F::FilterDigit, none, 0, "ab"},
        {"type digit admits only digits", "a1b2", 1, none, none, F::FilterDigit, 0, "12"},
        {"full drops ASCII and half-width, admits Hangul", "A" KA GA, 1, none, none, F::TypeFull, 0, GA},
        {"full admits full-width forms", FULL_A E_ACUTE, 1, none, none, F::TypeFull, 0, FULL_A E_ACUTE},
        {"full with number admits a digit (number first)", "7", 1, none, none, F::TypeFull | F::TypeNumber, 0,
         "7"},
        {"full with digit still refuses it", "7", 1, none, none, F::TypeFull | F::FilterDigit, 0, ""},
        {"half admits ASCII and the half-width forms", "A" MACRON WON KA GA, 1, none, none, F::TypeHalf, 0,
         "A" MACRON WON KA},
        {"full drops U+FFE3 and U+FFE6 when typed", MACRON WON, 1, none, none, F::TypeFull, 0, ""},
        {"number admits its four characters", "1.-,+x", 1, none, none, F::TypeNumber, 0, "1.-,"},
        {"english admits letters", "aZ1 " GA, 1, none, none, F::TypeEnglish, 0, "aZ"},
        {"type symbol counts the number characters", "+!a.", 1, none, none, F::FilterSymbol, 0, "+!."},
        {"type space admits blank and tab", "a b\tc", 1, none, none, F::FilterSpace, 0, " \t"},
        {"upper maps ASCII letters only", "a" E_ACUTE "b", 1, F::ModeUpper, none, none, 0, "A" E_ACUTE "B"},
        {"lower", "Ab" E_ACUTE, 1, F::ModeLower, none, none, 0, "ab" E_ACUTE},
        {"the mode applies before the type", "ab", 1, F::ModeUpper, none, F::TypeEnglish, 0, "AB"},
        {"filter symbol spares the number characters", "a+b-c.d,e!f@~", 1, none, F::FilterSymbol, none, 0,
         "a+b-c.d,ef"},
        {"the unnamed bit 0x80 drops what symbol drops", "a+b!", 1, none, F::FilterSymbolAlt, none, 0, "a+b"},
        {"filter dot, comma, sign", "1.2,3+4-5", 1, none, F::FilterDot | F::FilterComma | F::FilterSign, none, 0,
         "12345"},
        {"filter alpha and space", "a 1\tB" GA, 1, none, F::FilterAlpha | F::FilterSpace, none, 0, "1" GA},
        {"filters never touch other characters", GA E_ACUTE, 1, none, 0xFFF, none, 0, GA E_ACUTE},
        {"a single line drops line breaks", "a\r\nb\nc", 1, none, none, none, 0, "abc"},
        {"control characters and DEL go, TAB stays", "a\x01\tb\x7f\x1b", 0, none, none, none, 0, "a\tb"},
        {"TextArea: LF after a letter becomes CR", "a\nb", 0, none, none, none, 0, "a\rb"},
        {"TextArea: a lone LF becomes CR", "\n", 0, none, none, none, 0, "\r"},
        {"TextArea: CR LF stays", "\r\n", 0, none, none, none, 0, "\r\n"},
        {"TextArea: a leading LF in a longer text stays", "\nab", 0, none, none, none, 0, "\nab"},
        {"the type leaves line breaks alone", "1\r\n2a", 0, none, none, F::FilterDigit, 0, "1\r\n2"},
        {"raw skips mode, filter and type", "a1", 1, F::ModeUpper, F::FilterDigit, F::TypeEnglish, 1, "a1"},
        {"raw keeps the line and control rules", "a\n\x02" "b", 1, none, none, none, 1, "ab"},
        {"a surrogate pair is judged alike in both halves", SMILE "a", 1, none, none, F::TypeFull, 0, SMILE},
        {"half drops both halves", SMILE "a", 1, none, none, F::TypeHalf, 0, "a"},
        {"four-byte UTF-8 comes out as its surrogates", "\xF0\x9F\x98\x80", 1, none, none, none, 0, SMILE},
        {"a broken sequence becomes '?'", "a\xC3", 1, none, none, none, 0, "a?"},
    };
    for (const FilterRow& row : rows) {
        SCOPED_TRACE(row.what);
        const Cy_EditInputRules rules{row.singleLine, row.mode, row.filter, row.type};
        EXPECT_EQ(Text(F::FilterInput(X(row.text), row.raw, rules)), row.expected);
    }
}

// --- length ------------------------------------------------------------------

struct FitRow {
    const char* what;
    uint32_t unit;
    int maxLength;
    std::string value;
    int anchor, end;  // the selection in the display text
    std::string text;
    int overwrite, caret;
    const char* backup;  // null: no composition backup
    std::string expected;
    int reached, result;
};

TEST(Cy_EditFilter, FitInsertCutsToTheRoomLeft)
{
    const FitRow rows[] = {
        {"utf8: two syllables do not fit in 2 bytes", F::UnitUtf8, 5, "abc", 3, 3, GA NA, 0, 3, nullptr, "", 1, 2},
        {"utf16: two units fit exactly", F::UnitUtf16, 5, "abc", 3, 3, GA NA, 0, 3, nullptr, GA NA, 1, 0},
        {"ascii: one syllable of width 2 fits", F::UnitAscii, 5, "abc", 3, 3, GA NA, 0, 3, nullptr, GA, 1, 0},
        {"no limit", F::UnitUtf8, 0, "abc", 3, 3, GA NA, 0, 3, nullptr, GA NA, 0, 1},
        {"room left, nothing reached", F::UnitUtf16, 5, "ab", 2, 2, "c", 0, 2, nullptr, "c", 0, 2},
        {"the selection makes room", F::UnitUtf8, 5, "abcde", 1, 3, "xy", 0, 3, nullptr, "xy", 1, 0},
        {"a selection made backwards too", F::UnitUtf8, 5, "abcde", 3, 1, "xyz", 0, 1, nullptr, "xy", 1, 0},
        {"a range counts every katakana 2", F::UnitAscii, 2, KA KA, 0, 3, "ab", 0, 3, nullptr, "ab", 1, 0},
        {"a value over the maximum leaves a negative room", F::UnitUtf16, 5, "abcdefg", 7, 7, "x", 0, 7, nullptr,
         "", 1, -2},
        {"a cut keeps CR LF whole", F::UnitUtf8, 3, "ab", 2, 2, "\r\ncd", 0, 2, nullptr, "", 1, 1},
        {"utf16: a cut keeps a surrogate pair whole", F::UnitUtf16, 2, "a", 1, 1, SMILE "b", 0, 1, nullptr, "", 1,
         1},
        {"overwrite inside the text keeps the character", F::UnitUtf16, 3, "abc", 1, 1, "x", 1, 1, nullptr, "x", 1,
         1},
        {"overwrite at the end is cut", F::UnitUtf16, 3, "abc", 3, 3, "x", 1, 3, nullptr, "", 1, 0},
        {"a composition is measured without its backup", F::UnitUtf16, 5, "abcd", 4, 4, "xyz", 0, 4, "c", "xy", 1,
         0},
    };
    for (const FitRow& row : rows) {
        SCOPED_TRACE(row.what);
        Cy_EditInsertPlace place;
        place.valueText = X(row.value);
        place.displayText = place.valueText;
        place.selectionAnchor = row.anchor;
        place.selectionEnd = row.end;
        const Cy_XString backup(row.backup ? row.backup : "");
        place.compositionBackup = row.backup ? &backup : nullptr;
        place.overwrite = row.overwrite;
        place.caret = row.caret;
        Cy_XString text = X(row.text);
        int reached = 0;
        EXPECT_EQ(F::FitInsertToMaxLength(text, &reached, {row.maxLength, row.unit}, place), row.result);
        EXPECT_EQ(Text(text), row.expected);
        EXPECT_EQ(reached, row.reached);
    }
}

TEST(Cy_EditFilter, FitInsertMeasuresAPasswordByItsValue)
{
    // The display shows one '*' a byte; the value is what counts.
    Cy_EditInsertPlace place;
    place.valueText = Cy_XString(GA);
    place.displayText = Cy_XString("***");
    place.caret = 3;
    place.selectionAnchor = place.selectionEnd = 3;
    Cy_XString text("ab");
    int reached = 0;
    EXPECT_EQ(F::FitInsertToMaxLength(text, &reached, {3, F::UnitUtf16}, place), 0);
    EXPECT_EQ(Text(text), "ab");
    EXPECT_EQ(reached, 1);
}

struct TruncateRow {
    std::string text;
    uint32_t unit;
    int maxLength;
    std::string expected;
};

TEST(Cy_EditFilter, TruncateToMaxLengthCutsBetweenCharacters)
{
    const TruncateRow rows[] = {
        {"ab\r\ncd", F::UnitUtf8, 3, "ab"},
        {"ab\r\ncd", F::UnitUtf16, 3, "ab"},
        {"ab\r\ncd", F::UnitAscii, 3, "ab"},
        {"ab\r\ncd", F::UnitUtf8, 4, "ab\r\n"},
        {GA NA, F::UnitUtf8, 5, GA},
        {GA NA, F::UnitUtf16, 1, GA},
        {GA NA, F::UnitAscii, 3, GA},
        {KA KA KA, F::UnitAscii, 2, KA},  // the whole text counts them 1, the cut 2 each
        {SMILE SMILE, F::UnitUtf16, 3, SMILE},
        {SMILE SMILE, F::UnitUtf8, 11, SMILE},
        {"abc", F::UnitUtf8, 3, "abc"},
        {"abc", F::UnitUtf8, 0, "abc"},
        {"abc", F::UnitUtf8, -1, "abc"},
    };
    for (const TruncateRow& row : rows) {
        SCOPED_TRACE(row.text + " unit " + std::to_string(row.unit) + " max " + std::to_string(row.maxLength));
        Cy_XString text = X(row.text);
        EXPECT_EQ(F::TruncateToMaxLength(text, {row.maxLength, row.unit}), 1);
        EXPECT_EQ(Text(text), row.expected);
    }
}

TEST(Cy_EditFilter, TruncateAtFindsTheLastBoundary)
{
    struct Row {
        std::string text;
        int limit, bytes, width;  // TruncateBytesAt, TruncateAsciiWidthAt
    };
    const Row rows[] = {
        {"ab\r\ncd", 3, 2, 2},
        {"ab\r\ncd", 2, 2, 2},
        {"ab\rcd", 3, 3, 3},
        {"a" GA "b", 2, 1, 1},
        {"a" GA "b", 3, 1, 4},
        {"a" GA "b", 4, 4, 5},
        // An LF after a multi-byte character: the cut stays after it.
        {GA "\nx", 3, 3, 4},
        // The walk starts at the line's start and still finds the boundary.
        {"x\n" GA NA, 6, 5, 8},
        {"", 1, -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text + " at " + std::to_string(row.limit));
        EXPECT_EQ(F::TruncateBytesAt(row.limit, X(row.text)), row.bytes);
        EXPECT_EQ(F::TruncateAsciiWidthAt(row.limit, X(row.text)), row.width);
    }
}

TEST(Cy_EditFilter, AsciiWidthCountsByLeadByte)
{
    EXPECT_EQ(F::AsciiWidth("a", -1), 1);
    EXPECT_EQ(F::AsciiWidth(GA, -1), 2);
    EXPECT_EQ(F::AsciiWidth(KA, -1), 1);
    EXPECT_EQ(F::AsciiWidth(KA, -1, 0), 2);
    EXPECT_EQ(F::AsciiWidth(E_ACUTE "a", -1), 3);
    // A four-byte sequence is one character; a stray continuation byte and
    // 0xFF are one byte each.
    EXPECT_EQ(F::AsciiWidth("\xF0\x9F\x98\x80" "a", -1), 3);
    EXPECT_EQ(F::AsciiWidth("\x80\xFF", -1), 2);
    EXPECT_EQ(F::AsciiWidth(nullptr, -1), 0);
    EXPECT_EQ(F::LengthInUnit(GA "a", -1, F::UnitUtf16), 2);
    EXPECT_EQ(F::LengthInUnit(GA "a", -1, F::UnitUtf8), 4);
    EXPECT_EQ(F::LengthInUnit(GA "a", -1, F::UnitAscii), 3);
}

}  // namespace
