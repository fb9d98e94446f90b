// The layout manager's style texts: how a text is cut into pseudo-state
// blocks, how a layout's text merges into a component's, and the exact text
// printed back.
#include "lumcore/PlatformLib/Form/Layout/Cy_LayoutManager.h"

#include <string>

#include <gtest/gtest.h>

namespace {

std::string Merge(const char* base, const char* overlay)
{
    return Cy_LayoutManager::MergeStyleText(Cy_XString(base), Cy_XString(overlay)).GetString();
}

// The value of name in a block's declarations; "-" when it has none.
std::string Value(const Cy_LayoutStyleBlock& block, const char* name)
{
    for (const auto& [own, value] : block.properties)
        if (own == name)
            return value.GetString();
    return "-";
}

std::string Reprint(const char* text)
{
    return Cy_LayoutManager::PrintStyleText(Cy_LayoutManager::ParseStyleText(Cy_XString(text))).GetString();
}

TEST(Cy_LayoutStyleTextTest, ParseCutsBareDeclarationsAndStates)
{
    auto blocks = Cy_LayoutManager::ParseStyleText(
        Cy_XString("  color:red; border:1px solid; :focused{color:blue;} :mouseover {background:#ff0000;}  "));
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].code, 0);
    ASSERT_EQ(blocks[0].properties.size(), 2u);
    EXPECT_EQ(Value(blocks[0], "border"), "1px solid");
    EXPECT_EQ(blocks[1].code, 12);
    EXPECT_EQ(Value(blocks[1], "color"), "blue");
    EXPECT_EQ(blocks[2].code, 17);
    EXPECT_EQ(Value(blocks[2], "background"), "#ff0000");

    // Braces for the normal state are the enabled state's block, apart from
    // the bare one; a leading "{" block is the bare declarations.
    blocks = Cy_LayoutManager::ParseStyleText(Cy_XString(":enabled{color:red;}"));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_TRUE(blocks[0].properties.empty());
    EXPECT_EQ(blocks[1].code, 1);
    blocks = Cy_LayoutManager::ParseStyleText(Cy_XString("{color:red;} :pushed{color:blue;}"));
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(Value(blocks[0], "color"), "red");
    EXPECT_EQ(blocks[1].code, 15);
}

TEST(Cy_LayoutStyleTextTest, MergeReplacesInPlaceAndAppends)
{
    const struct {
        const char* base;
        const char* overlay;
        const char* merged;
    } rows[] = {
        {"color:red;border:1px solid;", "color:blue;", "color:blue;border:1px solid;"},
        {"color:red;", "font:bold 9 Arial;", "color:red;font:bold 9 Arial;"},
        // A state only the overlay has comes after the base's states.
        {"color:red; :focused{color:green;}", ":pushed{color:blue;}",
         "color:red; :focused{color:green;} :pushed{color:blue;}"},
        {"color:red; :focused{color:green;border:0px none;}", " :focused{color:blue;}",
         "color:red; :focused{color:blue;border:0px none;}"},
        // The braced normal state (1) and the bare block (0) merge apart and
        // both print bare.
        {":enabled{color:red;}", "color:blue;", "color:blue;color:red;"},
        {"color:red;", ":enabled{color:blue;}", "color:red;color:blue;"},
        // Bare declarations merged into a text of states stay in front.
        {" :focused{color:red;}", "color:blue;", "color:blue; :focused{color:red;}"},
        {"", "", ""},
        {"", "color:blue;", "color:blue;"},
        {"color:red;", "", "color:red;"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Merge(row.base, row.overlay), row.merged) << row.base << " + " << row.overlay;
}

TEST(Cy_LayoutStyleTextTest, PrintsEveryBlockInItsExactForm)
{
    const struct {
        const char* text;
        const char* printed;
    } rows[] = {
        {"color : red ; border:1px solid", "color:red;border:1px solid;"},
        {"color:red; :disabled{color:gray;} :readonly{color:black;}",
         "color:red; :disabled{color:gray;} :readonly{color:black;}"},
        // A state the style system does not name keeps its written name.
        {"color:red; :sunny{color:yellow;}", "color:red; :sunny{color:yellow;}"},
        // A piece without "{" is no block; an unclosed last block still reads.
        {":focused{color:red;} stray :pushed{color:blue;", " :focused{color:red;} :pushed{color:blue;}"},
        {"{color:red", "color:red;"},
        {"   ", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Reprint(row.text), row.printed) << row.text;
}

}  // namespace
