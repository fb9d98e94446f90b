// Tests for the locale table and the per-thread run-time locale emulation.
// Every test that changes a locale does so on a thread of its own, so each
// starts from the run time's initial "C" state and leaves nothing behind.

#include "lumbase/text/Cy_Locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <latch>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// The numbers a thread starts with: a "." decimal point, nine empty strings, and 127 in each
// numeric field, which is how the C library marks a value as not available. ConvOf falls back to
// this record, so it is also the expected result for a name without a row.
constexpr CY_LOCALE_CONV kDefaultConv = {
    ".", "", "", "", "", "", "", "", "", "", 127, 127, 127, 127, 127, 127, 127, 127};
// All bytes zero. This differs from kDefaultConv, where the decimal point is "." and the numbers
// are 127, so a row with an empty record can be told apart from a name that has no row.
constexpr CY_LOCALE_CONV kEmptyConv = {};

// Runs the body on a new thread and waits for it. The join comes before the return, so a body may
// capture the caller's locals by reference. An ASSERT that fails inside the body returns from the
// body alone, and the calling test goes on.
template <class Body>
void OnFreshThread(Body&& body)
{
    std::thread thread(std::forward<Body>(body));
    thread.join();
}

// Quotes the text and writes each byte outside printable ASCII as \xNN, so the grouping "\3\2"
// appears as "\x03\x02" in a failure message instead of as invisible control characters.
std::string Escaped(const char* text)
{
    std::string out = "\"";
    // The bytes are read as unsigned. Where char is signed, 0xE2 would otherwise be negative and
    // sign-extend when passed to snprintf, printing eight hex digits instead of two.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        if (*p >= 0x20 && *p < 0x7F) {
            out += static_cast<char>(*p);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", *p);
            out += hex;
        }
    }
    return out + "\"";
}

// The char fields of a record are passed in as int, so a value of 127 prints as " 127" and not as
// a control character.
std::string Numbers(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += " " + std::to_string(v);
    return out;
}

// One line per record so a mismatch shows every field side by side.
std::string Describe(const CY_LOCALE_CONV& c)
{
    // The field order here must stay the same as in the lconv overload, because ExpectLconv
    // compares the two strings. Each text is quoted, so an empty field still shows as "" and
    // cannot merge with its neighbour.
    return Escaped(c.decimal_point) + Escaped(c.thousands_sep) + Escaped(c.grouping)
        + Escaped(c.int_curr_symbol) + Escaped(c.currency_symbol) + Escaped(c.mon_decimal_point)
        + Escaped(c.mon_thousands_sep) + Escaped(c.mon_grouping) + Escaped(c.positive_sign)
        + Escaped(c.negative_sign)
        + Numbers({c.int_frac_digits, c.frac_digits, c.p_cs_precedes, c.p_sep_by_space,
                   c.n_cs_precedes, c.n_sep_by_space, c.p_sign_posn, c.n_sign_posn});
}

// Covers just the fields that a CY_LOCALE_CONV has too. The six int_ placement fields of lconv
// have no counterpart in the record, so ExpectLconv checks them separately.
std::string Describe(const struct lconv& c)
{
    return Escaped(c.decimal_point) + Escaped(c.thousands_sep) + Escaped(c.grouping)
        + Escaped(c.int_curr_symbol) + Escaped(c.currency_symbol) + Escaped(c.mon_decimal_point)
        + Escaped(c.mon_thousands_sep) + Escaped(c.mon_grouping) + Escaped(c.positive_sign)
        + Escaped(c.negative_sign)
        + Numbers({c.int_frac_digits, c.frac_digits, c.p_cs_precedes, c.p_sep_by_space,
                   c.n_cs_precedes, c.n_sep_by_space, c.p_sign_posn, c.n_sign_posn});
}

// The conventions a POSIX name stands for: its row's record, or the defaults.
const CY_LOCALE_CONV& ConvOf(const char* posixName)
{
    // The empty string has no row, so the case tables below write "" where they expect the default
    // conventions. A row whose record is empty is still found and yields that empty record, not
    // the defaults.
    const CY_LOCALE_ENTRY* row = CyLocaleFind(posixName);
    return row != nullptr ? *row->conv : kDefaultConv;
}

// Checks the lconv of the calling thread, so it has to run on the thread whose locale was set. The
// national and international placement fields must agree, since the record holds one value for
// both.
void ExpectLconv(const CY_LOCALE_CONV& expected)
{
    const struct lconv* conv = cy_localeconv();
    ASSERT_NE(conv, nullptr);
    EXPECT_EQ(Describe(*conv), Describe(expected));
    EXPECT_EQ(conv->int_p_cs_precedes, conv->p_cs_precedes);
    EXPECT_EQ(conv->int_p_sep_by_space, conv->p_sep_by_space);
    EXPECT_EQ(conv->int_n_cs_precedes, conv->n_cs_precedes);
    EXPECT_EQ(conv->int_n_sep_by_space, conv->n_sep_by_space);
    EXPECT_EQ(conv->int_p_sign_posn, conv->p_sign_posn);
    EXPECT_EQ(conv->int_n_sign_posn, conv->n_sign_posn);
}

// Turns a possibly null C string into something EXPECT_EQ compares by content. Null becomes
// "(null)" and stays distinct from "", which matters because some lookups report failure with null
// and CySetLocaleCore with "".
std::string OrNull(const char* text)
{
    return text != nullptr ? std::string(text) : std::string("(null)");
}

// Clears every locale variable for the test's duration and restores them after.
class ScopedLocaleEnvironment {
public:
    // The environment belongs to the whole process, so the tests build this object before they
    // start a thread and let it go after that thread is joined.
    ScopedLocaleEnvironment()
    {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // The value is copied into a string before unsetenv, since the pointer from getenv
            // need not stay valid after the environment changes. nullopt records a variable that
            // was not set, as opposed to one set to the empty text.
            m_saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value)
                                                        : std::nullopt);
            unsetenv(name);
        }
    }
    ~ScopedLocaleEnvironment()
    {
        // Restores just the variables listed in kVariables. A test that sets another variable must
        // add it to that list, or the value would remain for later tests.
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }

private:
    static constexpr const char* kVariables[] = {
        "LC_ALL", "LC_COLLATE", "LC_CTYPE", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LANG"};
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

TEST(CyLocaleTable, GroupsAndRuntimeIndexCoverEveryRowInOrder)
{
    ASSERT_EQ(CY_LOCALE_COUNT, 187u);
    // Marks where the next group has to begin. Each group must start where the previous one ended,
    // empty groups included, and the last must end at the table's end, so no row can be left out
    // or belong to two letters.
    const CY_LOCALE_ENTRY* next = g_cyLocaleTable;
    for (int letter = 0; letter < 26; ++letter) {
        const CY_LOCALE_GROUP& group = g_cyLocaleGroups[letter];
        EXPECT_EQ(group.rows, next) << "group " << char('a' + letter) << " is not contiguous";
        for (uint32_t i = 0; i < group.count; ++i) {
            const CY_LOCALE_ENTRY& row = group.rows[i];
            EXPECT_EQ(row.posixName[0], 'a' + letter) << row.posixName;
            EXPECT_EQ(std::strlen(row.posixName), 5u) << row.posixName;
            if (i > 0) {
                // The comparison is strict, so it rules out duplicates as well as disorder. Since
                // each group also holds a single first letter, the whole table is sorted by POSIX
                // name.
                EXPECT_LT(std::strcmp(group.rows[i - 1].posixName, row.posixName), 0) << row.posixName;
            }
            EXPECT_NE(row.conv, nullptr) << row.posixName;
        }
        next = group.rows + group.count;
    }
    EXPECT_EQ(next, g_cyLocaleTable + CY_LOCALE_COUNT);

    // Counts how often the run-time index refers to each row. The final loop wants exactly 1,
    // which catches a missing row as well as one listed twice.
    std::vector<int> seen(CY_LOCALE_COUNT, 0);
    for (int capital = 0; capital < 26; ++capital) {
        const CY_LOCALE_REF_LIST& list = g_cyLocaleRuntimeIndex[capital];
        for (uint32_t i = 0; i < list.count; ++i) {
            const CY_LOCALE_ENTRY* row = list.rows[i];
            // This is an ASSERT because the pointer is turned into a subscript of seen below. A
            // pointer outside the table would make that subtraction and the write invalid.
            ASSERT_TRUE(row >= g_cyLocaleTable && row < g_cyLocaleTable + CY_LOCALE_COUNT);
            EXPECT_EQ(row->runtimeName[0], 'A' + capital) << row->posixName;
            if (i > 0) {
                // Table order within a letter is what decides between rows that share a run-time
                // name: he_IL precedes iw_IL, and the reverse lookup is expected to answer
                // "Hebrew_Israel" with he_IL.
                EXPECT_LT(list.rows[i - 1], row) << "index out of table order at " << row->posixName;
            }
            ++seen[row - g_cyLocaleTable];
        }
    }
    for (uint32_t i = 0; i < CY_LOCALE_COUNT; ++i)
        EXPECT_EQ(seen[i], 1) << g_cyLocaleTable[i].posixName << " in the run-time index";
}

TEST(CyLocaleTable, LookupsByPosixName)
{
    // A miss gives -1 as group index because 0 is a valid one, as aa_DJ shows. The LCID and code
    // page are 0 for a miss but also for some real rows, such as zu_ZA, so those two values alone
    // do not say whether a name was found.
    struct Case {
        const char* posix;
        const char* runtime;  // null: not in the table
        int groupIndex;
        uint32_t lcid;
        uint32_t codePage;
    };
    // The match is exact: a different case, a bare language or an encoding suffix each miss. The
    // last rows cover a first byte outside a to z, no first byte at all, and null, none of which
    // may be used to pick a letter group.
    const Case cases[] = {
        {"aa_DJ", "Afar_Djibouti", 0, 0, 0},
        {"az_AZ", "Azeri_Azerbaijan", 23, 1068, 1254},
        {"ko_KR", "Korean_Korea", 5, 1042, 949},
        {"nn_NO", "Norwegian, Nynorsk_Norway", 4, 1044, 1252},
        {"iw_IL", "Hebrew_Israel", 4, 0, 0},
        {"xh_ZA", "Xhosa_South Africa", 0, 1076, 1252},
        {"zu_ZA", "Zulu_South Africa", 4, 0, 0},
        {"KO_KR", nullptr, -1, 0, 0},
        {"ko_kr", nullptr, -1, 0, 0},
        {"ko_KR.UTF-8", nullptr, -1, 0, 0},
        {"ko", nullptr, -1, 0, 0},
        {"qq_QQ", nullptr, -1, 0, 0},
        {"", nullptr, -1, 0, 0},
        {"\xC3\xA9", nullptr, -1, 0, 0},
        {nullptr, nullptr, -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OrNull(c.posix));
        EXPECT_EQ(OrNull(CyLocaleRuntimeName(c.posix)), OrNull(c.runtime));
        EXPECT_EQ(CyLocaleGroupIndex(c.posix), c.groupIndex);
        EXPECT_EQ(CyLocaleLCID(c.posix), c.lcid);
        EXPECT_EQ(CyLocaleCodePage(c.posix), c.codePage);
        EXPECT_EQ(CyLocaleFind(c.posix) != nullptr, c.runtime != nullptr);
    }
}

TEST(CyLocaleTable, ReverseLookupByRuntimeName)
{
    // Case is ignored and so is whatever follows the first dot, but the part before the dot must
    // match a whole name. That is why "Korean_Korea.anything" is found while a trailing space, an
    // extra letter or ".949" is not. A combined name with several categories has no row either.
    const std::pair<const char*, const char*> cases[] = {
        {"Zulu_South Africa", "zu_ZA"},
        {"korean_korea.949", "ko_KR"},
        {"KOREAN_KOREA", "ko_KR"},
        {"Korean_Korea.anything", "ko_KR"},
        {"Hebrew_Israel", "he_IL"},          // iw_IL shares the name; first row wins
        {"Norwegian_Norway", "nb_NO"},       // no_NO likewise
        {"Norwegian, Nynorsk_Norway", "nn_NO"},
        {"Western Frisian_Netherlands", "fy_NL"},
        {"Korean_Korea ", nullptr},
        {"Korean", nullptr},
        {"Korean_KoreaX", nullptr},
        {".949", nullptr},
        {"C", nullptr},
        {"", nullptr},
        {"LC_COLLATE=C;LC_CTYPE=C;LC_MONETARY=Korean_Korea.949;LC_NUMERIC=C;LC_TIME=C", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& [runtime, posix] : cases)
        EXPECT_EQ(OrNull(CyLocaleFromRuntimeName(runtime)), OrNull(posix)) << OrNull(runtime);
}

TEST(CyLocaleTable, RecordsHoldExactConventions)
{
    struct Case {
        const char* posix;
        CY_LOCALE_CONV conv;
    };
    // Grouping strings hold group sizes from the right, with the last one repeating: under "\3\2"
    // the number 1234567 is grouped as 12,34,567. Numeric and monetary fields are independent, as
    // in ru_RU, which has "," for numbers and "." for money. Currency symbols are UTF-8 bytes.
    const Case cases[] = {
        {"en_US", {".", ",", "\3\3", "USD ", "$", ".", ",", "\3\3", "", "-", 2, 2, 1, 0, 1, 0, 1, 1}},
        {"ko_KR", {".", ",", "\3\3", "KRW ", "\xEF\xBF\xA6", ".", ",", "\3\3", "", "-",
                   0, 0, 1, 0, 1, 0, 1, 4}},
        {"ja_JP", {".", ",", "\3", "JPY ", "\xEF\xBF\xA5", ".", ",", "\3", "", "-",
                   0, 0, 1, 0, 1, 0, 4, 4}},
        {"zh_CN", {".", ",", "\3", "CNY ", "\xEF\xBF\xA5", ".", ",", "\3", "", "-",
                   2, 2, 1, 0, 1, 0, 4, 4}},
        {"de_DE", {",", ".", "\3\3", "EUR ", "\xE2\x82\xAC", ",", ".", "\3\3", "", "-",
                   2, 2, 0, 1, 0, 1, 1, 1}},
        {"de_CH", {".", "'", "\3\3", "CHF ", "Fr.", ".", "'", "\3\3", "", "-", 2, 2, 1, 1, 1, 1, 4, 4}},
        {"en_IN", {".", ",", "\3\2", "INR ", "\xE2\x82\xA8", ".", ",", "\3\2", "", "-",
                   2, 2, 1, 1, 1, 1, 1, 1}},
        {"ru_RU", {",", " ", "\3\3", "RUB ", "\xD1\x80\xD1\x83\xD0\xB1", ".", " ", "\3\3", "", "-",
                   2, 2, 0, 1, 0, 1, 1, 1}},
        // Read from glibc: a narrow no-break space separator, "-1" grouping
        // (none), "3;2;" with its empty last item, and iw_IL read as he_IL.
        {"uk_UA", {",", "\xE2\x80\xAF", "\3\3", "UAH ", "\xD0\xB3\xD1\x80\xD0\xBD.", ",",
                   "\xE2\x80\xAF", "\3\3", "", "-", 2, 2, 0, 2, 0, 1, 1, 1}},
        {"ar_SA", {".", "", "", "SAR ", "\xD8\xB1.\xD8\xB3", ".", "", "", "", "-",
                   2, 2, 0, 1, 0, 1, 1, 1}},
        {"dz_BT", {".", ",", "\3\2", "BTN ", "Nu.", ".", ",", "\3\2", "", "-", 3, 3, 1, 1, 1, 1, 4, 4}},
        {"he_IL", {".", ",", "\3\3", "ILS ", "\xE2\x82\xAA", ".", ",", "\3\3", "", "-",
                   2, 2, 1, 1, 1, 1, 2, 2}},
        {"iw_IL", {".", ",", "\3\3", "ILS ", "\xE2\x82\xAA", ".", ",", "\3\3", "", "-",
                   2, 2, 1, 1, 1, 1, 2, 2}},
    };
    for (const Case& c : cases) {
        const CY_LOCALE_ENTRY* row = CyLocaleFind(c.posix);
        ASSERT_NE(row, nullptr) << c.posix;
        EXPECT_EQ(Describe(*row->conv), Describe(c.conv)) << c.posix;
    }
}

TEST(CyLocaleTable, ExactlyTheListedRowsHaveEmptyRecords)
{
    // These names are in the table and can be looked up, but their records hold nothing. Adding
    // conventions to one of them means removing it from this list.
    const std::set<std::string> empty = {
        "ca_ES", "ca_FR", "ca_IT", "en_GB", "en_ZA", "fo_FO", "fr_FR", "gd_GB",
        "kl_GL", "mi_NZ", "nl_BE", "nl_NL", "no_NO", "nr_ZA", "oc_FR", "om_ET",
        "so_DJ", "so_ET", "so_KE", "ss_ZA", "st_ZA", "sv_FI", "ti_ER", "ti_ET",
        "tn_ZA", "tr_CY", "tr_TR", "ts_ZA", "ve_ZA", "wa_BE", "xh_ZA", "zu_ZA"};
    // The set drops repeated names silently, so its size is checked to show that the list itself
    // has none.
    ASSERT_EQ(empty.size(), 32u);
    for (const CY_LOCALE_ENTRY& row : g_cyLocaleTable) {
        // The record is all chars, so comparing bytes covers every field.
        bool isEmpty = std::memcmp(row.conv, &kEmptyConv, sizeof kEmptyConv) == 0;
        // Compares in both directions: a listed row with any nonzero byte fails, and so does an
        // unlisted row whose record is empty.
        EXPECT_EQ(isEmpty, empty.count(row.posixName) == 1) << row.posixName;
    }
}

TEST(CyLocaleRuntime, SetLocaleAcceptsRuntimeNamesOnly)
{
    struct Step {
        int category;
        const char* name;
        const char* result;  // null: rejected
        const char* all;     // the CY_LC_ALL query afterwards; null: not checked
    };
    // The steps run in order on one thread and each builds on the state left by those before it,
    // so they cannot be reordered freely. The code page in a result is the row's own: asking for
    // "Korean_Korea.1252" yields .949, and Afar_Djibouti, whose code page is 0, gets no suffix.
    // After the rejected names, the numeric query still reports English, which shows that a
    // rejection changes nothing.
    const Step steps[] = {
        {CY_LC_ALL, nullptr, "C", "C"},
        {CY_LC_MONETARY, "korean_korea", "Korean_Korea.949",
         "LC_COLLATE=C;LC_CTYPE=C;LC_MONETARY=Korean_Korea.949;LC_NUMERIC=C;LC_TIME=C"},
        {CY_LC_MONETARY, "Korean_Korea.1252", "Korean_Korea.949", nullptr},
        {CY_LC_NUMERIC, "Afar_Djibouti.1252", "Afar_Djibouti", nullptr},
        {CY_LC_NUMERIC, "english", "English_United States.1252", nullptr},
        {CY_LC_NUMERIC, "Korean_Korea.", nullptr, nullptr},
        {CY_LC_NUMERIC, "Korean_Korea.utf8", nullptr, nullptr},
        {CY_LC_NUMERIC, "ko_KR", nullptr, nullptr},
        {CY_LC_NUMERIC, "Korean", nullptr, nullptr},
        {CY_LC_NUMERIC, "POSIX", nullptr, nullptr},
        {CY_LC_NUMERIC, "LC_COLLATE=C;LC_CTYPE=C;LC_MONETARY=C;LC_NUMERIC=C;LC_TIME=C", nullptr, nullptr},
        {CY_LC_MAX + 1, "C", nullptr, nullptr},
        {-1, nullptr, nullptr, nullptr},
        {CY_LC_NUMERIC, nullptr, "English_United States.1252",
         "LC_COLLATE=C;LC_CTYPE=C;LC_MONETARY=Korean_Korea.949;"
         "LC_NUMERIC=English_United States.1252;LC_TIME=C"},
        {CY_LC_ALL, "Norwegian, Nynorsk_Norway", "Norwegian, Nynorsk_Norway.1252",
         "Norwegian, Nynorsk_Norway.1252"},
        {CY_LC_ALL, "C", "C", "C"},
    };
    OnFreshThread([&] {
        for (const Step& s : steps) {
            SCOPED_TRACE(std::to_string(s.category) + " " + OrNull(s.name));
            EXPECT_EQ(OrNull(CyRuntimeSetLocale(s.category, s.name)), OrNull(s.result));
            if (s.all != nullptr) {
                // A null name queries without setting. The answer is one plain name when the five
                // categories agree and the combined list when they differ.
                EXPECT_STREQ(CyRuntimeSetLocale(CY_LC_ALL, nullptr), s.all);
            }
        }
    });
}

TEST(CyLocaleRuntime, SetLocaleCoreResultAndConventions)
{
    struct Case {
        const char* before;  // POSIX name set for CY_LC_ALL first; null: thread start
        int category;
        const char* name;
        const char* result;
        const char* runtime;   // the run-time query for the category afterwards
        const char* convFrom;  // whose conventions cy_localeconv reports; "" = defaults
    };
    // CySetLocaleCore maps the current run-time name back to a POSIX name, and "C" has no row,
    // hence the "" results. With de_DE in place, xx_XX therefore returns "de_DE" although the
    // conventions fall back to the defaults. For fr_FR the expected conventions are an empty
    // record, not the defaults.
    const Case cases[] = {
        {nullptr, CY_LC_MONETARY, "ko_KR", "ko_KR", "Korean_Korea.949", "ko_KR"},
        {nullptr, CY_LC_ALL, "ja_JP", "ja_JP", "Japanese_Japan.932", "ja_JP"},
        {nullptr, CY_LC_MONETARY, "fr_FR", "fr_FR", "French_France.1252", "fr_FR"},
        // An unknown name keeps the run-time locale but drops the conventions.
        {nullptr, CY_LC_NUMERIC, "KO_KR", "", "C", ""},
        {"de_DE", CY_LC_NUMERIC, "xx_XX", "de_DE", "German_Germany.1252", ""},
        {nullptr, CY_LC_NUMERIC, nullptr, "", "C", ""},
        {"ko_KR", CY_LC_ALL, nullptr, "ko_KR", "Korean_Korea.949", "ko_KR"},
        // Collate leaves the conventions of the earlier CY_LC_ALL in place.
        {"de_DE", CY_LC_COLLATE, "ko_KR", "ko_KR", "Korean_Korea.949", "de_DE"},
        // Rows sharing a run-time name report the first of them, but the
        // conventions are those of the row named.
        {nullptr, CY_LC_MONETARY, "no_NO", "nb_NO", "Norwegian_Norway.1252", "no_NO"},
        {nullptr, CY_LC_NUMERIC, "iw_IL", "he_IL", "Hebrew_Israel.1255", "iw_IL"},
        {nullptr, CY_LC_MAX + 1, "ko_KR", "", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(OrNull(c.before) + " / " + std::to_string(c.category) + " " + OrNull(c.name));
        OnFreshThread([&] {
            if (c.before != nullptr) {
                ASSERT_STREQ(CySetLocaleCore(CY_LC_ALL, c.before), c.before);
            }
            const char* result = CySetLocaleCore(c.category, c.name);
            ASSERT_NE(result, nullptr);
            EXPECT_STREQ(result, c.result);
            EXPECT_EQ(OrNull(CyRuntimeSetLocale(c.category, nullptr)), OrNull(c.runtime));
            ExpectLconv(ConvOf(c.convFrom));
        });
    }
}

TEST(CyLocaleRuntime, KoreanMonetaryConventions)
{
    OnFreshThread([] {
        EXPECT_STREQ(cy_setlocale(CY_LC_MONETARY, "ko_KR").GetString(), "ko_KR");
        // The pointer is kept across the next locale change on purpose. Its contents then switch
        // to the German values, so a caller who needs the earlier ones has to copy them.
        const struct lconv* conv = cy_localeconv();
        EXPECT_STREQ(conv->currency_symbol, "\xEF\xBF\xA6");
        EXPECT_EQ(conv->frac_digits, 0);
        EXPECT_STREQ(conv->int_curr_symbol, "KRW ");
        // The cache is one object per thread, refreshed in place.
        EXPECT_STREQ(CySetLocaleCore(CY_LC_NUMERIC, "de_DE"), "de_DE");
        EXPECT_EQ(cy_localeconv(), conv);
        EXPECT_STREQ(conv->decimal_point, ",");
    });
}

TEST(CyLocaleRuntime, UserDefaultComesFromTheEnvironment)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> environment;
        int category;
        const char* runtime;
        const char* result;
        const char* convFrom;  // "" = defaults
    };
    const char* const mixed =
        "LC_COLLATE=Korean_Korea.949;LC_CTYPE=Korean_Korea.949;LC_MONETARY=Korean_Korea.949;"
        "LC_NUMERIC=German_Germany.1252;LC_TIME=Korean_Korea.949";
    // LC_ALL outranks the category's own variable, which outranks LANG, and a variable set to ""
    // counts as unset. A suffix starting with "." or "@" is dropped, so "de_DE@euro" selects
    // de_DE. "C.UTF-8" and an empty environment both end at "C".
    const Case cases[] = {
        {{{"LANG", "ko_KR.UTF-8"}}, CY_LC_MONETARY, "Korean_Korea.949", "ko_KR", "ko_KR"},
        {{{"LANG", "ko_KR"}, {"LC_NUMERIC", "de_DE"}, {"LC_ALL", "ja_JP.UTF-8"}}, CY_LC_NUMERIC,
         "Japanese_Japan.932", "ja_JP", "ja_JP"},
        {{{"LANG", "ko_KR"}, {"LC_ALL", ""}}, CY_LC_NUMERIC, "Korean_Korea.949", "ko_KR", "ko_KR"},
        {{{"LANG", "ko_KR"}, {"LC_MONETARY", "de_DE@euro"}}, CY_LC_MONETARY,
         "German_Germany.1252", "de_DE", "de_DE"},
        {{{"LANG", "aa_DJ.UTF-8"}}, CY_LC_MONETARY, "Afar_Djibouti", "aa_DJ", "aa_DJ"},
        {{{"LANG", "C.UTF-8"}}, CY_LC_NUMERIC, "C", "", ""},
        {{}, CY_LC_NUMERIC, "C", "", ""},
        // The categories disagree: no row answers the combined name.
        {{{"LANG", "ko_KR.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, CY_LC_ALL, mixed, "", ""},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so variables set for one case, or present in the shell that
        // runs the tests, cannot influence another.
        ScopedLocaleEnvironment environment;
        std::string trace;
        for (const auto& [name, value] : c.environment) {
            // The variables are set before the thread starts, because changing the environment
            // while another thread reads it is a data race.
            setenv(name, value, 1);
            trace += std::string(name) + "=" + value + " ";
        }
        SCOPED_TRACE(trace + std::to_string(c.category));
        OnFreshThread([&] {
            // Start from other conventions so that a missed refresh shows.
            CySetLocaleCore(CY_LC_ALL, "ru_RU");
            EXPECT_STREQ(CySetLocaleCore(c.category, ""), c.result);
            EXPECT_STREQ(CyRuntimeSetLocale(c.category, nullptr), c.runtime);
            ExpectLconv(ConvOf(c.convFrom));
        });
    }
}

TEST(CyLocaleRuntime, ConventionsByNameSwitchNothing)
{
    ScopedLocaleEnvironment environment;
    // no_NO has an empty record and nb_NO does not, so the last case would fail if the
    // environment's name were looked up directly.
    setenv("LANG", "no_NO.UTF-8", 1);
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR", "ko_KR"},
        {"fr_FR", "fr_FR"},
        {"KO_KR", ""},
        {nullptr, ""},
        // The user's default goes through the run-time name, which no_NO
        // shares with nb_NO, the row that answers it.
        {"", "nb_NO"},
    };
    OnFreshThread([&] {
        for (const auto& [name, convFrom] : cases) {
            const CY_LOCALE_CONV* conv = CyLocaleConventions(name);
            ASSERT_NE(conv, nullptr);
            EXPECT_EQ(Describe(*conv), Describe(ConvOf(convFrom))) << OrNull(name);
        }
        // Asking for conventions by name must leave both the emulated locale and glibc's thread
        // locale as they were. uselocale with a null argument is a query, and LC_GLOBAL_LOCALE
        // means that the thread has no locale of its own.
        EXPECT_STREQ(CyRuntimeSetLocale(CY_LC_ALL, nullptr), "C");
        EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);
    });
}

TEST(CyLocaleRuntime, ThreadsKeepTheirOwnLocale)
{
    const char* const pairs[][2] = {
        {"ko_KR", "de_DE"}, {"ja_JP", "en_US"}, {"ru_RU", "de_CH"}, {"en_IN", "zh_CN"}};
    // Must remain a constant expression, since the thread lambda uses it without capturing it.
    constexpr int kRounds = 200;
    OnFreshThread([&] {
        // Holds the four threads back until all of them have arrived, so that their rounds overlap
        // instead of running one after another.
        std::latch start(std::size(pairs));
        std::vector<std::thread> threads;
        for (const auto& pair : pairs) {
            threads.emplace_back([&start, pair] {
                start.arrive_and_wait();
                for (int round = 0; round < kRounds; ++round) {
                    // Alternating between two names makes every round a real change: even rounds
                    // use the first of the pair, odd rounds the second.
                    const char* mine = pair[round % 2];
                    ASSERT_STREQ(CySetLocaleCore(CY_LC_ALL, mine), mine);
                    // Gives the other threads a chance to switch their locales between this
                    // thread's set and its checks. State shared between threads would then show up
                    // as a foreign name or foreign conventions.
                    std::this_thread::yield();
                    ASSERT_STREQ(CySetLocaleCore(CY_LC_NUMERIC, nullptr), mine);
                    ASSERT_EQ(Describe(*cy_localeconv()), Describe(ConvOf(mine))) << mine;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        // The thread that started them was never switched.
        EXPECT_STREQ(CyRuntimeSetLocale(CY_LC_ALL, nullptr), "C");
        EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);
        ExpectLconv(kDefaultConv);
    });
}

TEST(CyLocaleRuntime, GlibcFollowsTextCategoriesButNeverNumbers)
{
    OnFreshThread([] {
        EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);
        // Monetary and numeric alone leave glibc alone.
        CySetLocaleCore(CY_LC_NUMERIC, "de_DE");
        EXPECT_EQ(uselocale(nullptr), LC_GLOBAL_LOCALE);

        CySetLocaleCore(CY_LC_ALL, "de_DE");
        ASSERT_NE(uselocale(nullptr), LC_GLOBAL_LOCALE);
        // de_DE.UTF-8 where glibc has it, else C.UTF-8: UTF-8 either way.
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
        EXPECT_EQ(MB_CUR_MAX, 6u);
        // The emulated decimal point for de_DE is ",", but glibc's must stay "." so that printf
        // and its relatives keep writing numbers in the C form, as the snprintf below confirms.
        EXPECT_STREQ(nl_langinfo(RADIXCHAR), ".");
        EXPECT_STREQ(nl_langinfo(THOUSEP), "");
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", 1234.5);
        EXPECT_STREQ(text, "1234.50");

        // Finds out whether this machine has the German locale installed. Without it newlocale
        // returns null and the day names cannot be German, so those checks are skipped.
        locale_t probe = newlocale(LC_TIME_MASK, "de_DE.UTF-8", nullptr);
        if (probe != nullptr) {
            freelocale(probe);
            // DAY_1 is Sunday, so DAY_2 is Monday. Switching CY_LC_TIME alone must change the day
            // name and still leave the radix character at ".".
            EXPECT_STREQ(nl_langinfo(DAY_2), "Montag");
            CySetLocaleCore(CY_LC_TIME, "en_US");
            EXPECT_STREQ(nl_langinfo(DAY_2), "Monday");
            EXPECT_STREQ(nl_langinfo(RADIXCHAR), ".");
        }
    });
}

}  // namespace
