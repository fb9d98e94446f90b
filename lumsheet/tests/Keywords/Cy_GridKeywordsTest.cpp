// The grid's keyword tables and texts against the data file that lists
// them (tests/data/grid_keywords.tsv): every table is found by its
// exported name, holds its entries in order with their values and info
// words, converts each keyword to its value and each value back to the
// first keyword that carries it; every text is exported with its text.
// Then the cases where exactness, first-match or the multi-keyword value
// decide the answer.
#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumcore/PlatformLib/Style/Cy_Enum.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One table line of the data file. The info number is compared with the entry's flag in the
// library, the value with its value.
struct KeywordEntry {
    std::string keyword;
    int32_t value;
    int32_t info;
};

struct KeywordData {
    // The map walks tables in name order, which the expected list of flagged entries relies on.
    // The vector keeps file order and repeated values, since both index and first match are
    // tested.
    std::map<std::string, std::vector<KeywordEntry>> tables;
    std::vector<std::pair<std::string, std::string>> texts;
};

// A file that cannot be opened yields empty data rather than an error, so callers have to check
// what they got.
KeywordData ReadKeywordData()
{
    KeywordData data;
    std::ifstream file(std::string(LUM_SHEET_TEST_DATA) + "/grid_keywords.tsv");
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::stringstream in(line);
        // getline yields no field after a trailing tab, so a text line with an empty text has only
        // two fields. That is why the size is tested before the third is read.
        for (std::string field; std::getline(in, field, '\t');)
            fields.push_back(field);
        // A table line needs exactly five fields; with any other number it is skipped and shows up
        // later as a count mismatch.
        if (fields[0] == "table" && fields.size() == 5)
            data.tables[fields[1]].push_back({fields[2], std::stoi(fields[3]), std::stoi(fields[4])});
        else if (fields[0] == "text")
            data.texts.emplace_back(fields[1], fields.size() > 2 ? fields[2] : std::string());
    }
    return data;
}

// What the library exports under that name, as a linking library finds it.
const void* Exported(const std::string& name)
{
    // The name is looked up unmangled, and null means it is not exported. The result is the
    // address of the variable itself.
    return dlsym(RTLD_DEFAULT, name.c_str());
}

// Must differ from every listed value, or a keyword that is not found would pass as converted.
constexpr int32_t kFallback = -12345;

}  // namespace

TEST(CyGridKeywords, EveryTableAndTextAsListed)
{
    const KeywordData data = ReadKeywordData();
    // Without these counts an unread file would leave the loops below empty and the test green.
    ASSERT_EQ(data.tables.size(), 50u);
    ASSERT_EQ(data.texts.size(), 103u);
    for (const auto& [name, entries] : data.tables) {
        SCOPED_TRACE(name);
        const auto* table = static_cast<const Cy_StyleEnumInfo*>(Exported(name));
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->GetCount(), static_cast<int>(entries.size()));
        for (size_t i = 0; i < entries.size(); ++i) {
            const KeywordEntry& want = entries[i];
            SCOPED_TRACE(want.keyword);
            const Cy_StyleEnumInfo::Entry* got = table->GetAt(static_cast<int>(i));
            ASSERT_NE(got, nullptr);
            EXPECT_STREQ(got->name, want.keyword.c_str());
            EXPECT_EQ(got->value, want.value);
            EXPECT_EQ(got->flag, want.info);
            EXPECT_EQ(table->ConvToValue(want.keyword.c_str(), kFallback), want.value);
            // Several keywords may share a value, and the reverse lookup must give the earliest.
            // In the band type table "summ" and "summary" are both -2, so the entry "summary"
            // expects "summ" back.
            std::string first;
            for (const KeywordEntry& earlier : entries) {
                if (earlier.value == want.value) {
                    first = earlier.keyword;
                    break;
                }
            }
            EXPECT_EQ(table->ConvToName(want.value), first);
        }
    }
    for (const auto& [name, text] : data.texts) {
        SCOPED_TRACE(name);
        // A text is exported as a pointer variable, so its symbol needs one more dereference than
        // a table's.
        const auto* variable = static_cast<const char* const*>(Exported(name));
        ASSERT_NE(variable, nullptr);
        EXPECT_EQ(std::string(*variable), text);
    }
}

TEST(CyGridKeywords, InfoOnlyOnHiddenChoices)
{
    const KeywordData data = ReadKeywordData();
    std::vector<std::string> marked;
    for (const auto& [name, entries] : data.tables) {
        const auto* table = static_cast<const Cy_StyleEnumInfo*>(Exported(name));
        ASSERT_NE(table, nullptr) << name;
        for (int i = 0; i < table->GetCount(); ++i)
            if (table->GetAt(i)->flag)
                marked.push_back(name + ":" + table->GetAt(i)->name);
    }
    const std::vector<std::string> expected = {
        "g_Enum_GridBandType:summ",    "g_Enum_GridBandTypeRow:summ", "g_Enum_GridCellType:summ",
        "g_Enum_GridTooltipType:none", "g_Enum_GridTooltipType:vert", "g_Enum_GridTooltipType:horz"};
    EXPECT_EQ(marked, expected);
}

TEST(CyGridKeywords, ConversionCases)
{
    // With a keyword, value is the expected result; without one, value is the input and name the
    // expected result.
    struct Case {
        const Cy_StyleEnumInfo& table;
        const char* keyword;  // null: convert the value to its name
        int32_t value;
        const char* name;
    };
    // "Head" misses because case counts, and a value without a name gives an empty string, not
    // null. One keyword may differ by table: "nohead,noleft" is 448 (256 + 128 + 64) for auto-fit
    // but 192 (128 + 64) for both auto-size tables.
    const Case cases[] = {
        {g_Enum_GridBandType, nullptr, -2, "summ"},
        {g_Enum_GridBandType, "summary", -2, nullptr},
        {g_Enum_GridBandType, "Head", kFallback, nullptr},
        {g_Enum_GridBandType, "", kFallback, nullptr},
        {g_Enum_GridCursorType, nullptr, 32649, "pointer"},
        {g_Enum_GridEditFilter, nullptr, 258, "lower,number,char"},
        {g_Enum_GridSelectType, nullptr, 7, ""},
        {g_Enum_GridMoveCellType, "col,merge", kFallback, nullptr},
        {g_Enum_GridMoveCellType, "col,line", kFallback, nullptr},
        {g_Enum_GridAutoFitBandType, "nohead,noleft", 448, nullptr},
        {g_Enum_GridCellSizeBandType, "nohead,noleft", 192, nullptr},
        {g_Enum_GridAutoSizeBandType, "nohead,noleft", 192, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword ? c.keyword : c.name);
        // Tests for null, not emptiness: the "" case is a keyword lookup that has to miss.
        if (c.keyword)
            EXPECT_EQ(c.table.ConvToValue(c.keyword, kFallback), c.value);
        else
            EXPECT_STREQ(c.table.ConvToName(c.value), c.name);
    }
    EXPECT_EQ(g_Enum_GridMoveCellType.GetCount(), 3);
}

TEST(CyGridKeywords, TooltipTypesThroughTheMultiKeywordValue)
{
    Cy_ObjectPtrT<Cy_EnumMulti> value(new Cy_EnumMulti(nullptr, &g_Enum_GridTooltipType));
    // Unlike the plain lookup above, this path accepts a blank after the comma and capitals. The
    // two keywords combine to 5 (4 + 1), which is both returned and stored.
    EXPECT_EQ(value->SetEnum(Cy_XString("top, LEFT")), 5u);
    EXPECT_EQ(value->GetBits(), 5u);
}
