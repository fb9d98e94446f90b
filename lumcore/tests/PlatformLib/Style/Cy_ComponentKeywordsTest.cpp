// The keyword and unit tables lumcore keeps for the component libraries'
// rows: every keyword with its value, in table order, and what prints back.
#include "lumcore/PlatformLib/Style/Cy_ComponentKeywords.h"

#include "lumcore/PlatformLib/Component/EventInfo/Cy_DeviceButtonEventInfo.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Checks keyword tables entry by entry, by position and by lookup, against lists written out here.
// Order counts as well as content, because several keywords may share a value and one of them has
// to be chosen for printing. The remaining tests cover that choice, the exact match of keywords
// and the limits and rate of the one point unit.
struct TableCase {
    const char* table;
    const Cy_StyleEnumInfo* info;
    std::vector<std::pair<const char*, int32_t>> entries;
};

TEST(ComponentKeywordsTest, TablesHoldTheirKeywordsInOrder)
{
    const TableCase cases[] = {
        {"ScrollDirection", &g_Enum_ScrollDirection, {{"vert", 0}, {"horz", 1}, {"vertical", 0}, {"horizontal", 1}}},
        {"WordWrapType", &g_Enum_WordWrapType, {{"none", 16}, {"char", 256}, {"english", 64}}},
        {"BackgroundImageMode", &g_Enum_BackgroundImageMode, {{"single", 0}, {"quad", 1}}},
        {"StrokeJoin", &g_Enum_StrokeJoin, {{"bevel", 2}, {"miter", 0}, {"round", 1}}},
        {"StrokeCap", &g_Enum_StrokeCap, {{"flat", 0}, {"round", 2}, {"square", 1}}},
        {"DeviceButton", &g_Enum_DeviceButton, {{"HOME", 0}, {"MENU", 1}, {"CANCEL", 2}}},
    };
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.table);
        // Equal counts are required first, so the loop below visits the whole table and an extra
        // keyword cannot go unnoticed.
        ASSERT_EQ(c.info->GetCount(), int(c.entries.size()));
        for (size_t i = 0; i < c.entries.size(); ++i) {
            const Cy_StyleEnumInfo::Entry* entry = c.info->GetAt(int(i));
            ASSERT_NE(entry, nullptr);
            EXPECT_STREQ(entry->name, c.entries[i].first);
            EXPECT_EQ(entry->value, c.entries[i].second);
            EXPECT_EQ(entry->flag, 0);
            // The fallback -7 is no value in these tables, so a keyword that is not found cannot
            // pass by accident.
            EXPECT_EQ(c.info->ConvToValue(c.entries[i].first, -7), c.entries[i].second);
        }
    }
}

TEST(ComponentKeywordsTest, LongDirectionNamesReadButShortOnesPrint)
{
    // Both "vert" and "vertical" have the value 0; the one earlier in the table is printed.
    EXPECT_STREQ(g_Enum_ScrollDirection.ConvToName(0), "vert");
    EXPECT_STREQ(g_Enum_ScrollDirection.ConvToName(1), "horz");
    // Keywords match exactly: another case is no keyword, and a caller's
    // fallback ("none" for the word wrap) answers it.
    EXPECT_EQ(g_Enum_WordWrapType.ConvToValue("Char", 16), 16);
    EXPECT_EQ(g_Enum_DeviceButton.ConvToValue("home", -1), -1);
}

TEST(ComponentKeywordsTest, PointUnitIsPixelsBothWays)
{
    ASSERT_EQ(g_Unit_Point.GetCount(), 1);
    // The last argument is the answer for an unknown unit. It differs from the expected number in
    // the three "px" checks, so those prove a real entry, while "%" has none and gives back -1.
    EXPECT_EQ(g_Unit_Point.ConvToValue("px", Cy_UnitInfo::MinLimit, 0), -65536.0f);
    EXPECT_EQ(g_Unit_Point.ConvToValue("px", Cy_UnitInfo::MaxLimit, 0), 65536.0f);
    EXPECT_EQ(g_Unit_Point.ConvToValue("px", Cy_UnitInfo::TransRate, -1), 0.0f);
    EXPECT_EQ(g_Unit_Point.ConvToValue("%", Cy_UnitInfo::MaxLimit, -1), -1.0f);
}

}  // namespace
