// The keyword sets: case-insensitive sets with their fallbacks, and the
// case-sensitive tables with their hash, growth and first-filling rule.
#include "lumscriptapi/Keywords/Cy_KeywordTable.h"
#include "lumscriptapi/Keywords/Cy_Keywords.h"

#include <gtest/gtest.h>

#include <string>

namespace lumrt {
namespace {

TEST(KeywordSets, MatchWithoutCaseOrFallBack)
{
    const struct {
        const Cy_KeywordSet* set;
        const char16_t* text;
        int32_t code;
    } rows[] = {
        {&g_BorderStyleKeywords, u"", 1},
        {&g_BorderStyleKeywords, u"none", 0},
        {&g_BorderStyleKeywords, u"NONE", 0},
        {&g_BorderStyleKeywords, u"solid", 1},
        {&g_BorderStyleKeywords, u"dashed", 8},
        {&g_BorderStyleKeywords, u"dashdotdot", 32},
        {&g_BorderStyleKeywords, u"dashdot", 16},
        {&g_VerticalAlignKeywords, u"TOP", 0},
        {&g_VerticalAlignKeywords, u"Middle", 1},
        {&g_VerticalAlignKeywords, u"Bottom", 2},
        {&g_VerticalAlignKeywords, u"centre", 0},
        {&g_HorizontalAlignKeywords, u"CENTER", 4},
        {&g_HorizontalAlignKeywords, u"right", 8},
        {&g_HorizontalAlignKeywords, u"undefined", 0},
        {&g_TextBaselineKeywords, u"alphabetic", 128},
        {&g_TextBaselineKeywords, u"Hanging", 64},
        {&g_TextAlignKeywords, u"end", 8},
        {&g_TextAlignKeywords, u"start", 4},
        {&g_GradationKindKeywords, u"RADIAL", 2},
        {&g_GradationKindKeywords, u"conic", 0},
        {&g_BorderCornerKeywords, u"Normal", 0},
        {&g_BorderCornerKeywords, u"round", 1},
        {&g_BorderCornerKeywords, u"", 1},
        {&g_TooltipKindKeywords, u"hover", 2},
        {&g_TooltipKindKeywords, u"inplace", 1},
        {&g_FramePartKeywords, u"resizingborder_topleft", 40},
        {&g_FramePartKeywords, u"resizingborder_bottomright", 80},
        {&g_FramePartKeywords, u"caption", 2},
        {&g_FramePartKeywords, u"client", 1},
        {&g_LineCapKeywords, u"square", 1},
        {&g_LineCapKeywords, u"other", 0},
        {&g_LineJoinKeywords, u"miter", 3},
        {&g_LineJoinKeywords, u"other", 2},
        {&g_CompositeOperationKeywords, u"source-over", 0},
        {&g_CompositeOperationKeywords, u"xor", 11},
        {&g_CompositeOperationKeywords, u"Destination-Atop", 7},
        {&g_ImageRepeatKeywords, u"REPEAT", 4},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.code, CyKeywordCode(*row.set, Cy_XString(row.text))) << Cy_XString(row.text).ToUtf8String();
    // The two alignment sets never overlap: their codes add up.
    EXPECT_EQ(6, CyKeywordCode(g_HorizontalAlignKeywords, Cy_XString(u"CENTER")) +
                     CyKeywordCode(g_VerticalAlignKeywords, Cy_XString(u"Bottom")));
}

TEST(KeywordSets, AnUnmatchedRepeatDependsOnTheSixthAndSeventhArguments)
{
    EXPECT_EQ(0, CyImageRepeatCode(Cy_XString(u"tile"), 0, 0));
    EXPECT_EQ(32, CyImageRepeatCode(Cy_XString(u"tile"), 3, 0));
    EXPECT_EQ(32, CyImageRepeatCode(Cy_XString(u""), 0, 1));
    EXPECT_EQ(8, CyImageRepeatCode(Cy_XString(u"Stretch"), 3, 3));
}

TEST(KeywordTables, MatchCaseAndGiveMinusOneWhenMissing)
{
    CyFillKeywordTables();
    const struct {
        Cy_KeywordTable* table;
        const char16_t* name;
        int32_t code;
    } rows[] = {{&g_MessageIconTable, u"error", 16},     {&g_MessageIconTable, u"Error", -1},
                {&g_MessageIconTable, u"information", 64}, {&g_MessageIconTable, u"", -1},
                {&g_CacheTypeTable, u"reload", 5},        {&g_CacheTypeTable, u"none", 0},
                {&g_CacheTypeTable, u"NONE", -1},         {&g_ClipboardFormatTable, u"CF_CSV", 2},
                {&g_ClipboardFormatTable, u"cf_text", -1}};
    for (const auto& row : rows)
        EXPECT_EQ(row.code, row.table->Lookup(row.name)) << Cy_XString(row.name).ToUtf8String();
    // A second filling keeps the first rows.
    CyFillKeywordTables();
    EXPECT_EQ(5, g_MessageIconTable.Count());
    EXPECT_EQ(16, g_MessageIconTable.Lookup(u"error"));
    EXPECT_EQ(5, g_MessageIconTable.BucketCount());
}

TEST(KeywordTables, HashIsDjb2OverTheUnits)
{
    EXPECT_EQ(5381u, Cy_KeywordTable::Hash(u"", 0));
    EXPECT_EQ(5381u * 33u + u'a', Cy_KeywordTable::Hash(u"a", 1));
    uint32_t h = 5381;
    for (char16_t unit : std::u16string(u"information"))
        h = h * 33u + unit;
    EXPECT_EQ(h, Cy_KeywordTable::Hash(u"information", 11));
}

TEST(KeywordTables, GrowBeforeTheInsertionThatFindsThemFull)
{
    Cy_KeywordTable table;
    // Buckets grow before an insertion that finds more than twice as many
    // entries as buckets; the array doubles or rounds up to fours.
    struct Step {
        int32_t entries;
        int32_t buckets;
        int32_t capacity;
    };
    const Step steps[] = {{1, 5, 4}, {4, 5, 4}, {5, 5, 8}, {10, 5, 16}, {11, 5, 16}, {12, 16, 16}, {17, 16, 32},
                          {33, 16, 64}, {34, 49, 64}};
    int32_t inserted = 0;
    for (const Step& step : steps) {
        while (inserted < step.entries) {
            const std::u16string name = u"k" + std::u16string(1, static_cast<char16_t>(u'A' + inserted));
            ASSERT_EQ(1, table.Insert(name.c_str(), inserted));
            ++inserted;
        }
        EXPECT_EQ(step.buckets, table.BucketCount()) << step.entries;
        EXPECT_EQ(step.capacity, table.Capacity()) << step.entries;
    }
    EXPECT_EQ(0, table.Insert(u"kA", 99));
    EXPECT_EQ(0, table.Lookup(u"kA"));
    for (int32_t i = 0; i < inserted; ++i)
        EXPECT_EQ(i, table.Lookup((u"k" + std::u16string(1, static_cast<char16_t>(u'A' + i))).c_str()));
    table.Clear();
    EXPECT_EQ(-1, table.Lookup(u"kA"));
    EXPECT_EQ(5, table.BucketCount());
}

}  // namespace
}  // namespace lumrt
