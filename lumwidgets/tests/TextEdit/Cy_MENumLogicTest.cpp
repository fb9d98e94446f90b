// The number mask engine's state: the mask grammar, the locale's
// separators and grouping, and the texts SetValue, NormalizeValue and
// Reformat build. The grouped texts of the locale table are checked against
// the C library's own formatting of the same numbers under en_US, en_IN and
// de_DE (derived once and kept here as a table).
#include "lumwidgets/TextEdit/Cy_MENumLogic.h"

#include "lumbase/text/Cy_Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

std::unique_ptr<Cy_MENumLogic> NumberEngine(const char* mask, const char* locale = "en_US")
{
    auto engine = std::make_unique<Cy_MENumLogic>();
    engine->SetPropW("locale", Cy_XString(locale));
    engine->SetPropW("mask", Cy_XString(mask));
    return engine;
}

std::string Text(const Cy_XString& text)
{
    return std::string(text.GetString(), size_t(text.GetLength()));
}

}  // namespace

TEST(NumberMask, ReadsTheMaskGrammar)
{
    struct Row {
        const char* mask;
        int32_t integer, minInteger, decimals, minDecimals, comma, sign;
    };
    const Row rows[] = {
        {"#,##0.00", 5, 1, 2, 2, 1, Cy_MENumLogic::kBothSigns},
        {"!###", 3, 0, 0, 0, 0, Cy_MENumLogic::kNoSign},
        {"  -##", 2, 0, 0, 0, 0, Cy_MENumLogic::kMinusOnly},
        {"+0#9.#0#", 3, 3, 3, 2, 0, Cy_MENumLogic::kPlusOnly},
        {"##.##", 2, 0, 2, 0, 0, Cy_MENumLogic::kBothSigns},
        {"#.##.#", 1, 0, 3, 0, 0, Cy_MENumLogic::kBothSigns},  // a second "." changes nothing
        {"$ #x#", 2, 0, 0, 0, 0, Cy_MENumLogic::kBothSigns},   // other characters are ignored
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mask);
        auto engine = NumberEngine(row.mask);
        EXPECT_EQ(engine->IntegerPositions(), row.integer);
        EXPECT_EQ(engine->MinIntegerDigits(), row.minInteger);
        EXPECT_EQ(engine->DecimalPositions(), row.decimals);
        EXPECT_EQ(engine->MinDecimalDigits(), row.minDecimals);
        EXPECT_EQ(engine->DisplayComma(), row.comma);
        EXPECT_EQ(engine->SignModeOf(), row.sign);
        EXPECT_EQ(Text(engine->GetPropW("mask").ToString()), row.mask);
    }
}

TEST(NumberMask, AnEmptyMaskLiftsTheLimitsAndKeepsTheMaskText)
{
    auto engine = NumberEngine("!#,##0.00");
    engine->SetPropW("MASK", Cy_XString(""));
    EXPECT_EQ(engine->IntegerPositions(), 0);
    EXPECT_EQ(engine->MinIntegerDigits(), 0);
    EXPECT_EQ(engine->DecimalPositions(), -1);
    EXPECT_EQ(engine->MinDecimalDigits(), 0);
    EXPECT_EQ(engine->SignModeOf(), Cy_MENumLogic::kBothSigns);
    EXPECT_EQ(engine->DisplayComma(), 1);
    EXPECT_EQ(Text(engine->GetPropW("mask").ToString()), "!#,##0.00");
    engine->SetValue(Cy_XString("1234.56789"), 0);
    EXPECT_EQ(Text(engine->GetText()), "1,234.56789");

    EXPECT_EQ(engine->GetPropW("displaycomma").ToInt32(), 1);
    EXPECT_TRUE(engine->GetPropW("locale").IsEmpty());
    EXPECT_TRUE(engine->GetPropW("").IsEmpty());
}

TEST(NumberMask, SetValueFormatsTheDisplayAndKeepsTheCanonicalValue)
{
    struct Row {
        const char* mask;
        const char* value;
        int editing;
        const char* display;
        const char* stored;  // GetValue
    };
    const Row rows[] = {
        {"#,##0.00", "1234.5", 0, "1,234.50", "1234.5"},
        {"#,##0.00", "", 0, "0.00", ""},
        {"#,##0.00", "12a", 0, "0.00", ""},  // what CleanNumber refuses empties the value
        {"###", "-0", 0, "0", "0"},
        {"###", "+12", 0, "12", "12"},
        {"#.##", "1.239", 0, "1.23", "1.239"},
        {"#.##", "1.239", 1, "1.239", "1.239"},
        {"###", "12.75", 0, "12", "12.75"},  // no decimal places: every decimal is cut
        {"##", "0012.300", 1, "12.3", "12.3"},
        {"#,###", " -1234567 ", 0, "-1,234,567", "-1234567"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.mask) + " " + row.value);
        auto engine = NumberEngine(row.mask);
        engine->SetSel(1, 1);
        engine->SetValue(Cy_XString(row.value), row.editing);
        EXPECT_EQ(Text(engine->GetText()), row.display);
        EXPECT_EQ(Text(engine->GetValue()), row.stored);
        int32_t start = -1, end = -1;
        engine->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 0);
    }
}

TEST(NumberMask, NormalizeValueTrimsZerosAndDropsNeedlessSigns)
{
    auto engine = NumberEngine("");
    const struct {
        const char* text;
        int trim;
        const char* value;
    } rows[] = {
        {"0012.300", 1, "12.3"}, {"2.000", 1, "2.0"}, {"0012.300", 0, "0012.300"},
        {"00", 1, "0"},          {"0.50", 1, "0.5"},  {"-000.50", 1, "-0.5"},
        {"-0.0", 1, "0.0"},      {"+12", 0, "12"},    {"12.", 0, "12.0"},
        {"1,2,3", 0, "123"},     {"1.2.3", 0, ""},    {"1-2", 0, ""},
        {"", 1, ""},             {"-", 0, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Text(engine->NormalizeValue(Cy_XString(row.text), row.trim)), row.value);
    }
}

TEST(NumberMask, GroupsDigitsByTheGroupingString)
{
    const struct {
        const char* digits;
        const char* grouping;
        const char* grouped;
    } rows[] = {
        {"1234567", "\3\2", "12,34,567"},
        {"1234567", "\3\177", "1234,567"},
        {"1234567", "\3", "1,234,567"},
        {"1234567", "\177", "1234567"},
        {"1234567", "\3\377", "1234,567"},  // a negative size ends grouping too
        {"1234567", "", "1234567"},
        {"123", "\3", "123"},
        {"", "\3", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.digits);
        EXPECT_EQ(Cy_MENumLogic::GroupDigits(row.digits, ',', row.grouping), row.grouped);
    }
    EXPECT_EQ(Cy_MENumLogic::GroupDigits("1234567", 0, "\3"), "1234567");
}

// The texts the C library's printf-style formatting with grouping gives for
// the same numbers in the same locales.
TEST(NumberMask, GroupsAndSeparatesAsTheLocaleDoes)
{
    const struct {
        const char* locale;
        const char* value;
        const char* display;
    } rows[] = {
        {"en_US", "0", "0.00"},
        {"en_US", "1000", "1,000.00"},
        {"en_US", "1234567.8", "1,234,567.80"},
        {"en_US", "-1234567.89", "-1,234,567.89"},
        {"en_US", "123456789012.34", "123,456,789,012.34"},
        {"en_IN", "999", "999.00"},
        {"en_IN", "12345.67", "12,345.67"},
        {"en_IN", "1234567.8", "12,34,567.80"},
        {"en_IN", "-1234567.89", "-12,34,567.89"},
        {"en_IN", "100000000", "10,00,00,000.00"},
        {"en_IN", "123456789012.34", "1,23,45,67,89,012.34"},
        {"de_DE", "5", "5,00"},
        {"de_DE", "12.5", "12,50"},
        {"de_DE", "1000", "1.000,00"},
        {"de_DE", "-1234567.89", "-1.234.567,89"},
        {"de_DE", "123456789012.34", "123.456.789.012,34"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.locale) + " " + row.value);
        auto engine = NumberEngine("#,###,###,###,##0.00", row.locale);
        engine->SetValue(Cy_XString(row.value), 0);
        EXPECT_EQ(Text(engine->GetText()), row.display);
        EXPECT_EQ(Text(engine->GetValue()), row.value);
    }
}

TEST(NumberMask, SeparatorsOutsideAsciiAreShownAsOneByte)
{
    auto czech = NumberEngine("#,##0.00", "cs_CZ");  // groups with U+202F
    czech->SetValue(Cy_XString("1234567.5"), 0);
    EXPECT_EQ(Text(czech->GetText()), "1 234 567,50");
    EXPECT_EQ(Text(czech->GetValue()), "1234567.5");
    auto swiss = NumberEngine("#,##0.00", "fr_CH");  // groups with U+2019
    swiss->SetValue(Cy_XString("1234567.5"), 0);
    EXPECT_EQ(Text(swiss->GetText()), "1'234'567.50");
    auto french = NumberEngine("#,##0.00", "fr_FR");  // a row without conventions
    french->SetValue(Cy_XString("1234.5"), 0);
    EXPECT_EQ(Text(french->GetText()), "1234.50");
    EXPECT_EQ(french->DecimalSeparator(), '.');
    EXPECT_EQ(french->GroupSeparator(), 0);
}

// The engine reads the named locale's conventions from the table; the
// thread's numeric locale stays as it was, even where the locale in force
// is one the table lacks ("C") and the environment names another.
TEST(NumberMask, ReadsTheLocaleWithoutSwitchingAnyLocale)
{
    // Puts the environment and the thread's numeric locale back however
    // the test ends.
    struct Restore {
        const char* before = std::getenv("LC_ALL");
        std::string saved = before != nullptr ? before : "";
        std::string numeric = CyRuntimeSetLocale(CY_LC_NUMERIC, nullptr);
        ~Restore()
        {
            if (before != nullptr)
                setenv("LC_ALL", saved.c_str(), 1);
            else
                unsetenv("LC_ALL");
            CyRuntimeSetLocale(CY_LC_NUMERIC, numeric.c_str());
        }
    } restore;
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    ASSERT_STREQ(CyRuntimeSetLocale(CY_LC_NUMERIC, "C"), "C");

    auto engine = NumberEngine("#,##0.00", "en_US");
    engine->SetValue(Cy_XString("1234.5"), 0);
    EXPECT_EQ(Text(engine->GetText()), "1,234.50");
    EXPECT_STREQ(CyRuntimeSetLocale(CY_LC_NUMERIC, nullptr), "C");
    EXPECT_STREQ(cy_localeconv()->decimal_point, ".");

    // The environment's default is what an empty locale name reads.
    auto byDefault = NumberEngine("#,##0.00", "");
    byDefault->SetValue(Cy_XString("1234.5"), 0);
    EXPECT_EQ(Text(byDefault->GetText()), "1.234,50");
    EXPECT_STREQ(CyRuntimeSetLocale(CY_LC_NUMERIC, nullptr), "C");
}

TEST(NumberMask, ReformatDropsABareSeparatorAndCutsDecimals)
{
    auto engine = NumberEngine("##.##");
    engine->SetValue(Cy_XString("12"), 1);
    engine->SetSel(2, 2);
    ASSERT_EQ(engine->InputChar('.'), 1);
    ASSERT_EQ(Text(engine->GetText()), "12.");
    EXPECT_EQ(engine->Reformat(), 1);
    EXPECT_EQ(Text(engine->GetText()), "12");
    int32_t start = -1, end = -1;
    engine->GetSel(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);

    auto padded = NumberEngine("##.00");
    padded->SetValue(Cy_XString("12.5"), 1);
    ASSERT_EQ(Text(padded->GetText()), "12.50");
    EXPECT_EQ(padded->Reformat(), 0);
    EXPECT_EQ(Text(padded->GetText()), "12.50");

    auto editing = NumberEngine("#,###.#");
    editing->SetValue(Cy_XString("1234.56"), 1);
    editing->SetSel(7, 7);
    EXPECT_EQ(editing->Reformat(), 1);
    EXPECT_EQ(Text(editing->GetText()), "1,234.5");
    editing->GetSel(start, end);
    EXPECT_EQ(start, 7);
    EXPECT_EQ(end, 7);
}

TEST(NumberMask, SelectionValueEmptinessAndCopies)
{
    auto engine = NumberEngine("#,##0.00");
    EXPECT_EQ(engine->IsEmptyValue(), 1);
    EXPECT_EQ(engine->IsNullValue(), 1);
    engine->SetValue(Cy_XString("1234567.5"), 0);  // 1,234,567.50
    EXPECT_EQ(engine->IsEmptyValue(), 0);
    engine->SetSel(9, 1);
    EXPECT_EQ(Text(engine->GetSelValue()), "234567");
    engine->SetSel(-5, 99);  // both ends past the text: its length
    int32_t start = 0, end = 0;
    engine->GetSel(start, end);
    EXPECT_EQ(start, 12);
    EXPECT_EQ(end, 12);
    EXPECT_EQ(Text(engine->GetSelValue()), "");

    std::unique_ptr<Cy_MaskEditLogic> copy(engine->Clone());
    EXPECT_STREQ(copy->GetTypeName(), "MENumLogic");
    EXPECT_TRUE(copy->IsInstanceOf("MaskEditLogic"));
    EXPECT_FALSE(copy->IsInstanceOf("MEStrLogic"));
    EXPECT_EQ(Text(copy->GetText()), "1,234,567.50");
    copy->SetValue(Cy_XString("7"), 0);
    EXPECT_EQ(Text(copy->GetText()), "7.00");
    EXPECT_EQ(Text(engine->GetText()), "1,234,567.50");

    Cy_MENumLogic target;
    target.FromObject(engine.get());
    EXPECT_EQ(Text(target.GetText()), "1,234,567.50");
    EXPECT_EQ(target.IntegerPositions(), 5);
}
