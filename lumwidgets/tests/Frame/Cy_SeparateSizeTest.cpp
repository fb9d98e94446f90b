// The separate sizes of a frame set: how the text divides a length among
// the children, and how an entry moves with a dragged child.
#include "lumwidgets/Frame/Cy_SeparateSize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Entries(const Cy_SeparateSize& sizes)
{
    std::vector<std::string> out;
    for (int i = 0; i < sizes.GetEntryCount(); ++i)
        out.emplace_back(sizes.GetEntry(i).GetString());
    return out;
}

TEST(SeparateSize, TheTextDividesTheLength)
{
    struct Case {
        const char* text;
        int length;
        int count;
        std::vector<int32_t> sizes;
    } cases[] = {
        {"100,*,2*", 400, 3, {100, 100, 200}},
        // The first fixed entry takes the whole length; the shares go negative.
        {"100,*,2*", 90, 3, {90, -3, -6}},
        {"50,60,*", 100, 3, {50, 0, 50}},
        {"-1,*", 100, 2, {50, 50}},
        {"2*", 100, 3, {50, 25, 25}},
        {"2*", 4, 3, {2, 1, 1}},
        {" 10, 20 ,30", 400, 3, {10, 20, 30}},
        {"*,*,*", 100, 3, {33, 33, 33}},
        {"", 300, 3, {100, 100, 100}},
        {"abc,*", 100, 2, {0, 100}},
        {"0*,-3*", 10, 2, {5, 5}},
        // A share past 32 bits stops at the edge instead of wrapping.
        {"2147483647,*", -100, 2, {-100, -2147483647 - 1}},
        {"2147483647,2147483647", 100, 2, {100, 0}},
        {"10", 100, 0, {}},
    };
    for (const Case& c : cases) {
        Cy_SeparateSize sizes;
        sizes.SetText(Cy_XString(c.text));
        EXPECT_EQ(sizes.Calc(c.length, c.count), c.sizes) << c.text << " over " << c.length;
        EXPECT_STREQ(sizes.GetText().GetString(), c.text);
    }
    // Never set: every child an equal share.
    EXPECT_EQ(Cy_SeparateSize().Calc(90, 2), (std::vector<int32_t>{45, 45}));
}

TEST(SeparateSize, AnEntryMovesWithTheDraggedChild)
{
    struct Case {
        const char* text;
        int from;
        int to;
        int answer;
        const char* after;
        std::vector<std::string> entries;
    } cases[] = {
        {"100,200,*", 1, 2, 1, "100,*,200", {"100", "*", "200"}},
        {"a,b,c", 0, 2, 1, "b,c,a", {"b", "c", "a"}},
        {"a,b,c", 2, 0, 1, "c,a,b", {"c", "a", "b"}},
        {"a,b", 0, 2, 0, "a,b", {"a", "b"}},
        {"a,b", -1, 0, 0, "a,b", {"a", "b"}},
        {"", 0, 0, 0, "", {}},
    };
    for (const Case& c : cases) {
        Cy_SeparateSize sizes;
        sizes.SetText(Cy_XString(c.text));
        EXPECT_EQ(sizes.MoveIndex(c.from, c.to), c.answer) << c.text;
        EXPECT_STREQ(sizes.GetText().GetString(), c.after) << c.text;
        EXPECT_EQ(Entries(sizes), c.entries) << c.text;
    }
}

}  // namespace
