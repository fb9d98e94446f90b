// The fourteen keyword tables: every entry in its order with its value
// and extra word, the lookups both ways, the texts they share with the
// grid library, and "savepassword", a keyword text of no table.
#include "lumexport/Vocabulary/Cy_ExportKeywords.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The table is held by reference, so each case reads the live global table and not a copy. The
// name serves failure messages only.
struct TableCase {
    const char* name;
    const Cy_StyleEnumInfo& table;
    // "keyword=value" (":extra" when not 0), joined by "|".
    const char* entries;
};

// Entries are joined by a bar because a keyword may itself hold a comma: "nohead,nosumm=3" is one
// entry. The combined values are sums, 1 + 2 = 3 for that one and 16 + 1 = 17 for
// "nohead,singlepivot". Order counts and need not follow the values: "itemrecord=3" stands before
// "totalrecord=2".
const TableCase kTables[] = {
    {"ExportHeadType", g_Enum_ExportHeadType,
     "default=61440:1|allband=0|nohead=1|nosumm=2|nohead,nosumm=3|nohead,singlepivot=17"},
    {"ExportMergeType", g_Enum_ExportMergeType, "suppress=1|nosuppress=2|merge=16"},
    {"ExportImageType", g_Enum_ExportImageType, "none=0|url=1|image=2|imageem=3"},
    {"ExportSelectType", g_Enum_ExportSelectType, "allrecord=1|selectrecord=2"},
    {"ExportValueType", g_Enum_ExportValueType, "allstyle=1|selectstyle=2|onlyvalue=16"},
    {"ExportOpenMode", g_Enum_ExportOpenMode, "existopen=1|overwrite=2|noopen=16"},
    {"ExportSaveMode", g_Enum_ExportSaveMode, "nosave=0|save=2"},
    {"ExportActiveMode", g_Enum_ExportActiveMode, "active=1|noactive=2"},
    {"ExportAsyncMode", g_Enum_ExportAsyncMode, "sync=1|async=2"},
    {"ExportEventType", g_Enum_ExportEventType, "none=0|item=1|itemrecord=3|totalrecord=2"},
    {"ExportUIType", g_Enum_ExportUIType, "none=0|statusbar=1|exportprogress=2"},
    {"ExceptStyleType", g_Enum_ExceptStyleType, "color=1|background=2|font=4|align=8"},
    {"ExportSize", g_Enum_ExportSize, "width=0|height=1|both=2"},
    {"CommDataFormat", g_Enum_CommDataFormat, "ssv=0|xml=1"},
};

// Writes a table in the notation of kTables so that one string comparison checks order, keywords,
// values and extra words together. The first two head entries give "default=61440:1|allband=0":
// the flag 1 is appended to the first, while the second has flag 0 and gets no colon. An empty
// table gives an empty string.
std::string Entries(const Cy_StyleEnumInfo& table)
{
    std::string text;
    for (int i = 0; i < table.GetCount(); ++i) {
        const Cy_StyleEnumInfo::Entry* entry = table.GetAt(i);
        if (!text.empty())
            text += "|";
        text += std::string(entry->name) + "=" + std::to_string(entry->value);
        if (entry->flag)
            text += ":" + std::to_string(entry->flag);
    }
    return text;
}

}  // namespace

TEST(ExportKeywords, EveryTableInItsOrder)
{
    for (const TableCase& c : kTables)
        EXPECT_EQ(Entries(c.table), c.entries) << c.name;
}

TEST(ExportKeywords, LookupsBothWays)
{
    // The second argument is the answer for an unknown keyword. It is -1 because 0 is a real value
    // in several tables, such as "none=0".
    EXPECT_EQ(g_Enum_ExportImageType.ConvToValue("imageem", -1), 3);
    EXPECT_STREQ(g_Enum_ExportImageType.ConvToName(3), "imageem");
    // A keyword with a comma is looked up whole; "singlepivot" has no entry of its own from which
    // 17 could be put together.
    EXPECT_EQ(g_Enum_ExportHeadType.ConvToValue("nohead,singlepivot", -1), 17);
    EXPECT_EQ(g_Enum_ExportOpenMode.ConvToValue("overwrite", -1), 2);
    EXPECT_STREQ(g_Enum_ExportOpenMode.ConvToName(2), __overwirte);
    // Letter case counts, as in every style keyword table.
    EXPECT_EQ(g_Enum_ExportImageType.ConvToValue("ImageEm", -1), -1);
}

TEST(ExportKeywords, SavePasswordIsInNoTable)
{
    EXPECT_STREQ(__savepassword, "savepassword");
    // Find answers -1 for a keyword the table lacks, so a table that gained this text would be
    // named in the failure.
    for (const TableCase& c : kTables)
        EXPECT_EQ(c.table.Find(__savepassword), -1) << c.name;
}

// The keywords the grid library owns are its texts, not copies.
TEST(ExportKeywords, GridKeywordsAreTheGridLibrarysTexts)
{
    // EXPECT_EQ on two character pointers compares addresses, so an equal text stored elsewhere
    // would fail here, where EXPECT_STREQ would pass. The indexes are the table positions listed
    // in kTables; an entry inserted earlier in a table shifts them.
    EXPECT_EQ(g_Enum_ExportHeadType.GetAt(0)->name, __default);
    EXPECT_EQ(g_Enum_ExportHeadType.GetAt(1)->name, __allband);
    EXPECT_EQ(g_Enum_ExportHeadType.GetAt(2)->name, __nohead);
    EXPECT_EQ(g_Enum_ExportHeadType.GetAt(3)->name, __nosumm);
    EXPECT_EQ(g_Enum_ExportImageType.GetAt(0)->name, __none);
    EXPECT_EQ(g_Enum_ExportImageType.GetAt(2)->name, __image);
    EXPECT_EQ(g_Enum_ExportEventType.GetAt(0)->name, __none);
    EXPECT_EQ(g_Enum_ExportUIType.GetAt(0)->name, __none);
}
