// The runtime's splitter, over the switch settings its callers use.
#include "lumv8base/text/Cy_XStrArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumrt {
namespace {

std::vector<std::string> Split(const char16_t* text, const char16_t* separators, char16_t escape, int collapse,
                               int quotes, int strip, int noLeading, int brackets)
{
    Cy_XStrArray list;
    const int32_t count = list.Parse(text, -1, separators, escape, collapse, quotes, strip, noLeading, brackets);
    std::vector<std::string> parts;
    for (int32_t i = 0; i < list.GetSize(); ++i)
        parts.push_back(list.GetAt(i).ToUtf8String());
    EXPECT_EQ(count, static_cast<int32_t>(parts.size()));
    return parts;
}

using Parts = std::vector<std::string>;

TEST(Cy_XStrArray, ParseSplitsByTheCallersSwitches)
{
    struct Row { const char16_t* text; const char16_t* seps; char16_t escape; int collapse, quotes, strip, noLeading, brackets; Parts expected; } rows[] = {
        // Dotted expressions: escape 92, collapse, quotes, strip, no leading separator.
        {u"form.div.btn", u".", 92, 1, 1, 1, 1, 0, {"form", "div", "btn"}},
        {u"a..b", u".", 92, 1, 1, 1, 1, 0, {"a", "b"}},
        {u"a.'x.y'.c", u".", 92, 1, 1, 1, 1, 0, {"a", "x.y", "c"}},
        {u"a.\"q\\\"t\"", u".", 92, 1, 1, 1, 1, 0, {"a", "q\"t"}},
        {u"a.b.", u".", 92, 1, 1, 1, 1, 0, {"a", "b"}},
        {u"a.''", u".", 92, 1, 1, 1, 1, 0, {"a", ""}},
        // Face lists keep empty names between commas.
        {u"Arial,,Batang", u",", 0, 0, 0, 0, 1, 0, {"Arial", "", "Batang"}},
        {u"Arial", u",", 0, 0, 0, 0, 1, 0, {"Arial"}},
        // Without no-leading-separator the separator opens the next token.
        {u"a,b", u",", 0, 0, 0, 0, 0, 0, {"a", ",b"}},
        // Command lines: blanks collapse, quotes kept when not stripped.
        {u"-k  'v w'  -x", u" ", 0, 1, 1, 0, 1, 0, {"-k", "'v w'", "-x"}},
        // Brackets hold separators as text.
        {u"f(a,b),g", u",", 0, 0, 0, 0, 1, 1, {"f(a,b)", "g"}},
        // Lines: a CR before the LF is dropped.
        {u"one\r\ntwo", u"\n", 0, 0, 0, 0, 1, 0, {"one", "two"}},
        // Escape outside quotes is dropped; inside, n becomes a line feed.
        {u"a\\b.'c\\nd'", u".", 92, 1, 1, 1, 1, 0, {"ab", "c\nd"}},
        // An unclosed quote takes the rest.
        {u"a.'b.c", u".", 92, 1, 1, 1, 1, 0, {"a", "b.c"}},
        {u"", u".", 92, 1, 1, 1, 1, 0, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Split(row.text, row.seps, row.escape, row.collapse, row.quotes, row.strip, row.noLeading, row.brackets),
                  row.expected)
            << Cy_XString(row.text).ToUtf8String();
}

TEST(Cy_XStrArray, ParseEmptiesTheListAndOutOfRangeReadsEmpty)
{
    Cy_XStrArray list;
    list.Parse(u"a,b,c", -1, u",", 0, 0, 0, 0, 1, 0);
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(list.Parse(u"x", 1, u",", 0, 0, 0, 0, 1, 0), 1);
    EXPECT_EQ(list.GetAt(0).ToUtf8String(), "x");
    EXPECT_TRUE(list.GetAt(1).IsEmpty());
    EXPECT_TRUE(list.GetAt(-1).IsEmpty());
    EXPECT_EQ(list.Parse(nullptr, -1, u",", 0, 0, 0, 0, 1, 0), 0);
    // Growth past the first blocks keeps every text.
    std::u16string many;
    for (int i = 0; i < 100; ++i)
        many += u"t,";
    EXPECT_EQ(list.Parse(many.c_str(), -1, u",", 0, 0, 0, 0, 1, 0), 100);
    EXPECT_EQ(list.GetAt(99).ToUtf8String(), "t");
}

}  // namespace
}  // namespace lumrt
