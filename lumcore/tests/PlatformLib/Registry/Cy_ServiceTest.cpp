// The service object's property map as the design tools read it: its rows
// in order, and the keyword lists behind the type and cache-level rows.
#include "lumcore/PlatformLib/Registry/Cy_Service.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using Keyword = std::tuple<std::string, int, int>;  // name, value, flag

// Copies the row's keyword table into tuples, keeping the table's own order, so that a whole table
// can be compared with one equality. A row without a keyword table gives an empty vector, which is
// what the cases with empty braces expect.
std::vector<Keyword> KeywordsOf(const _MAP_OBJPROP_INFO& row)
{
    std::vector<Keyword> out;
    // The kind has to be tested before the cast below, since the static_cast to Cy_EnumInfo checks
    // nothing itself.
    if (CyValueTableKindOf(row.info.valueTable) != CyValueTableKind::Keyword)
        return out;
    const auto* items = static_cast<const Cy_EnumInfo*>(row.info.valueTable)->GetItems();
    for (int i = 0; items && i < items->GetCount(); ++i)
        out.emplace_back(items->GetAt(i).name.GetString(), items->GetAt(i).value, items->GetAt(i).extra);
    return out;
}

TEST(Cy_ServiceTest, PropertyMapListsTheKeywordTablesInTheirOrder)
{
    const Cy_ObjectMapPtr& map = Cy_Service::GetPropertyMapList();
    struct Case {
        const char* name;
        // A code of 0 means that the row's type code is not compared; only the two rows with code
        // 21 are.
        int typeCode;
        std::vector<Keyword> keywords;
    };
    const std::vector<Case> cases = {
        {"prefixid", 0, {}},
        {"type",
         21,
         {{"none", 1, 1},
          {"form", 2, 0},
          {"js", 4, 0},
          {"file", 3, 0},
          {"JSP", 6, 0},
          {"ASP", 5, 0},
          {"SAP", 7, 0},
          {"bs", 8, 0}}},
        {"url", 0, {}},
        {"cachelevel", 21, {{"session", 3, 0}, {"none", 0, 0}, {"static", 2, 0}, {"dynamic", 4, 0}}},
        {"codepage", 0, {}},
        {"language", 0, {}},
        {"version", 0, {}},
        {"communicationversion", 0, {}},
    };
    // The count is asserted first, so the loop meets neither a missing row nor an extra one.
    ASSERT_EQ(CyObjMapCount(map), static_cast<int>(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, static_cast<int>(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_STREQ(row->item.name, cases[i].name) << i;
        if (cases[i].typeCode)
            EXPECT_EQ(row->info.typeCode, cases[i].typeCode) << cases[i].name;
        // Vector equality also fixes the order, which is not the order of the values: the type row
        // runs 1, 2, 4, 3, 6, 5, 7, 8.
        EXPECT_EQ(KeywordsOf(*row), cases[i].keywords) << cases[i].name;
    }
    EXPECT_STREQ(CyObjMapPropAt(map, 1)->info.defaultText, "form");
    EXPECT_STREQ(CyObjMapPropAt(map, 3)->info.defaultText, "session");
}

}  // namespace
