// Decorated text: markup to plain text and runs, run edits, range copies
// and line-break normalisation.
#include "lumengine/text/Cy_DecoratedXString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumrt {
namespace {

// A run as the tests write it: [start, end) with its value text.
struct DRun
{
    int32_t start, end, value;
    std::u16string text;
    bool operator==(const DRun&) const = default;
};

std::vector<DRun> Runs(const Cy_DecoratedXString& d, int kind)
{
    std::vector<DRun> out;
    if (!d.GetRuns())
        return out;
    const auto& r = d.GetRuns()->kinds[kind].runs;
    for (int32_t i = 0; i + 1 < r.GetSize(); i += 2) {
        EXPECT_EQ(r[i].edge, 1);
        EXPECT_EQ(r[i + 1].edge, 0);
        out.push_back({r[i].position, r[i + 1].position, r[i].value, r[i].valueText.GetString()});
    }
    return out;
}

std::u16string Plain(const Cy_DecoratedXString& d)
{
    return d.GetText().GetString();
}

struct ParseCase
{
    const char16_t* markup;
    const char16_t* plain;
    int decorate;                // the flag after parsing
    int kind;                    // the kind whose runs are checked
    std::vector<DRun> runs;
};

TEST(Cy_DecoratedXString, MarkupGivesPlainTextAndRuns)
{
    const ParseCase cases[] = {
        {u"a<b v='true'>b</b>c", u"abc", 1, 5, {{0, 1, -1, u""}, {1, 2, 5, u"true"}, {2, 3, -1, u""}}},
        {u"x\\ny", u"x\r\ny", 1, 5, {{0, 4, -1, u""}}},
        {u"\\\\", u"\\", 1, 5, {{0, 1, -1, u""}}},
        {u"\\<b v='1'>z</b>", u"<b v='1'>z", 1, 5, {{0, 10, -1, u""}}},
        {u"a\\tb\\Tc\\qd", u"a\tb\tcqd", 1, 0, {{0, 7, -1, u""}}},
        // "\r" before "\n" gives nothing, so the pair comes once.
        {u"a\\r\\nb", u"a\r\nb", 1, 0, {{0, 4, -1, u""}}},
        {u"a\\rb", u"arb", 1, 0, {{0, 3, -1, u""}}},
        // No space after the name: the tag is text, the close is dropped.
        {u"<bv='true'>b</b>", u"<bv='true'>b", 1, 5, {{0, 12, -1, u""}}},
        // An unknown closing tag goes from the text and makes no run.
        {u"ab</zz>c", u"abc", 1, 5, {{0, 3, -1, u""}}},
        // A second opening restarts the run; the later close is ignored.
        {u"<b v='1'>a<b v='2'>b</b>c</b>", u"abc", 1, 5, {{0, 1, -1, u""}, {1, 2, 5, u"2"}, {2, 3, -1, u""}}},
        // Closing tags match case-insensitively, the colour keeps its text.
        {u"<fc v='#ff0000'>red</FC>!", u"red!", 1, 1, {{0, 3, 1, u"#ff0000"}, {3, 4, -1, u""}}},
        // Still open at the end: no run.
        {u"<fs v='12'>big", u"big", 1, 0, {{0, 3, -1, u""}}},
        // An unclosed "<" and a trailing backslash end the scan as text.
        {u"a<b v='1'", u"a<b v='1'", 1, 5, {{0, 9, -1, u""}}},
        {u"a\\", u"a\\", 1, 5, {{0, 2, -1, u""}}},
        // Units XML refuses keep the markup as it is, decoration off.
        {u"a\x01<b v='1'>b</b>", u"a\x01<b v='1'>b</b>", 0, 5, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(std::string(Cy_XString(c.markup).ToUtf8String()));
        Cy_DecoratedXString d(Cy_XString(c.markup), 1);
        EXPECT_EQ(Plain(d), c.plain);
        EXPECT_EQ(d.IsDecorate(), c.decorate);
        EXPECT_EQ(Runs(d, c.kind), c.runs);
    }
}

TEST(Cy_DecoratedXString, PlainSetKeepsTextAndNoRuns)
{
    Cy_DecoratedXString d(Cy_XString(u"a<b v='1'>b</b>"), 0);
    EXPECT_EQ(Plain(d), u"a<b v='1'>b</b>");
    EXPECT_EQ(d.GetRuns(), nullptr);
    d.Set(u"xyz", 2, 0);
    EXPECT_EQ(Plain(d), u"xy");
}

// The value at a boundary is that of the run ending there (index + 1).
class DecorLookup : public Cy_DecoratedXString
{
public:
    using Cy_DecoratedXString::Cy_DecoratedXString;
    using Cy_DecoratedXString::DecorateGetValue;
};

TEST(Cy_DecoratedXString, LookupTakesTheRunEndingAtThePosition)
{
    DecorLookup d(Cy_XString(u"a<b v='true'>b</b>c"), 1);
    EXPECT_EQ(d.DecorateGetValue(5, 1).value, -1);  // character 0
    EXPECT_EQ(d.DecorateGetValue(5, 2).value, 5);   // character 1
    EXPECT_EQ(d.DecorateGetValue(5, 2).valueText, Cy_XString(u"true"));
    EXPECT_EQ(d.DecorateGetValue(5, 3).value, -1);  // character 2
    Cy_ArrayT<_CY_DECORATE_DATA> all;
    d.DecorateGetValue(2, all);
    ASSERT_EQ(all.GetSize(), 10);
    EXPECT_EQ(all[5].value, 5);
    EXPECT_EQ(all[0].value, -1);
    // A filled list is overwritten in place.
    d.DecorateGetValue(3, all);
    EXPECT_EQ(all.GetSize(), 10);
    EXPECT_EQ(all[5].value, -1);
}

TEST(Cy_DecoratedXString, SetDecorateSplitsAndPacks)
{
    Cy_DecoratedXString d(Cy_XString(u"abcdefgh"), 1);
    _CY_DECORATE_DATA red{0, 1, 1, Cy_XString(u"#f00")};
    _CY_DECORATE_DATA none{};
    d.SetDecorate(1, 2, 4, red);
    EXPECT_EQ(Runs(d, 1), (std::vector<DRun>{{0, 2, -1, u""}, {2, 6, 1, u"#f00"}, {6, 8, -1, u""}}));
    // An overlapping range of the same text merges.
    d.SetDecorate(1, 5, 2, red);
    EXPECT_EQ(Runs(d, 1), (std::vector<DRun>{{0, 2, -1, u""}, {2, 7, 1, u"#f00"}, {7, 8, -1, u""}}));
    // Length 0 changes nothing.
    d.SetDecorate(1, 4, 0, none);
    EXPECT_EQ(Runs(d, 1), (std::vector<DRun>{{0, 2, -1, u""}, {2, 7, 1, u"#f00"}, {7, 8, -1, u""}}));
    // Clearing the middle splits the run, the whole text back to one run.
    d.SetDecorate(1, 3, 2, none);
    EXPECT_EQ(Runs(d, 1),
              (std::vector<DRun>{{0, 2, -1, u""}, {2, 3, 1, u"#f00"}, {3, 5, -1, u""}, {5, 7, 1, u"#f00"},
                                {7, 8, -1, u""}}));
    d.SetDecorate(1, 0, 8, none);
    EXPECT_EQ(Runs(d, 1), (std::vector<DRun>{{0, 8, -1, u""}}));
    // Off: nothing happens.
    Cy_DecoratedXString plain(Cy_XString(u"abc"), 0);
    plain.SetDecorate(1, 0, 1, red);
    EXPECT_EQ(plain.GetRuns(), nullptr);
}

TEST(Cy_DecoratedXString, MidAndLeftCarryTheRunsOfTheirRange)
{
    Cy_DecoratedXString d(Cy_XString(u"ab<b v='1'>cd</b>ef"), 1);
    Cy_DecoratedXString mid = d.Mid(1, 3, 1);  // "bcd"
    EXPECT_EQ(Plain(mid), u"bcd");
    EXPECT_EQ(Runs(mid, 5), (std::vector<DRun>{{0, 1, -1, u""}, {1, 3, 5, u"1"}}));
    Cy_DecoratedXString inner = d.Mid(3, 2, 1);  // "de": starts inside the run
    EXPECT_EQ(Runs(inner, 5), (std::vector<DRun>{{0, 1, 5, u"1"}, {1, 2, -1, u""}}));
    // The copy is plain text, never parsed again.
    Cy_DecoratedXString odd(Cy_XString(u"\\<b v='1'>x"), 1);
    EXPECT_EQ(Plain(odd.Mid(0, 10, 1)), u"<b v='1'>x");
    EXPECT_EQ(odd.Mid(0, 10, 1).GetRuns()->kinds[5].runs.GetSize(), 2);

    EXPECT_EQ(Plain(d.Left(3, 1)), u"abc");
    EXPECT_EQ(Runs(d.Left(3, 1), 5), (std::vector<DRun>{{0, 2, -1, u""}, {2, 3, 5, u"1"}}));
    EXPECT_EQ(Runs(d.Left(99, 1), 5), Runs(d, 5));
    EXPECT_EQ(Plain(d.Left(0, 1)), u"");
    EXPECT_EQ(d.Left(0, 1).IsDecorate(), 0);
    EXPECT_EQ(d.Left(3, 0).GetRuns(), nullptr);

    // The copy owns its runs.
    Cy_DecoratedXString copy(d);
    d.SetDecorate(5, 0, 6, _CY_DECORATE_DATA{});
    EXPECT_EQ(Runs(copy, 5).size(), 3u);
    EXPECT_EQ(Runs(d, 5).size(), 1u);
}

TEST(Cy_DecoratedXString, ReturnNormalisationAndMarkupForm)
{
    const struct { const char16_t* in; const char16_t* out; } cases[] = {
        {u"", u""},
        {u"a\rb\nc", u"a\rb\nc"},           // one lone CR, one lone LF: equal counts
        {u"a\r\nb", u"a\r\nb"},
        {u"a\nb\nc", u"a\r\nb\r\nc"},
        {u"a\r\nb\rc", u"a\r\nb\r\nc"},
        {u"\n\r\n", u"\r\n\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::u16string(Cy_DecoratedXString::ConvertReturnString(Cy_XString(c.in)).GetString()), c.out);

    Cy_DecoratedXString d;
    Cy_XString src(u"a\t\r\n\r<>\\");
    Cy_XString out;
    for (int32_t i = 0; i < src.GetLength(); ++i)
        d.ParseDXStrString(src, i, out);
    EXPECT_EQ(std::u16string(out.GetString()), u"a\\t\\n\\<\\>\\\\");
    // The markup form parses back to the text (the lone CR aside).
    EXPECT_EQ(Plain(Cy_DecoratedXString(out, 1)), u"a\t\r\n<>\\");

    Cy_DecoratedXString fix(Cy_XString(u"a\\nb"), 1);
    EXPECT_EQ(fix.GetFixIndex(2), 1);
    EXPECT_EQ(fix.GetFixIndex(3), 3);
    EXPECT_EQ(Cy_DecoratedXString::GetFixXPos(0, Cy_XString()), -1);
}

}  // namespace
}  // namespace lumrt
