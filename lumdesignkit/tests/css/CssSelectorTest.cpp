// Selectors and rules: segments and their kinds, segment edits, how a rule
// reads its selectors, block and trailer, its error texts, and adding
// declarations with the neighbour's layout.
#include "lumdesignmodel/css/cssObject.h"
#include "tests/css/CssTestText.h"

#include <gtest/gtest.h>

using namespace csstest;

namespace {

// Checks cssSelector and cssObject by reading short texts and comparing segments, tokens and
// rendered text. The constructors of Read and Rule parse at once from offset 0 and keep the result
// and the stop position, so a test begins with a finished read. The kind of a first segment tells
// what it is made of, while later segments carry the combinator that ties them to the one before.
// Segment text drops blanks inside brackets, whereas ToString(1) gives them back. Edits change the
// selector or rule in place, so a test can undo them and compare with the source.
struct Read {
    cssSelector item;
    int result = 0;
    int pos = 0;
    explicit Read(const std::string& text) { result = item.ParseSelector(pos, C(text)); }
};

std::vector<std::pair<int, std::string>> Segments(const cssSelector& item)
{
    std::vector<std::pair<int, std::string>> out;
    for (int i = 0; i < item.GetCount(); ++i)
        out.emplace_back(item.Get(i).kind, U8(item.Get(i).text));
    return out;
}

selector Record(int kind, const std::string& text) { return selector{kind, C(text)}; }

TEST(CssSelector, SplitsIntoSegmentsAtCombinators)
{
    // The plus sign in p.MsoNormal+li:MsoNormal is in neither segment text; it lives on as the
    // adjacent kind of the second. Error rows list what was read before the stop, which in a[b c]
    // includes a descendant that has no text yet.
    struct Case {
        const char* text;
        int result;
        std::vector<std::pair<int, std::string>> segments;
    } cases[] = {
        {"p.MsoNormal+li:MsoNormal>div#MsoNormal d[aa=\"dd\"]", CSS_SEL_END,
         {{CSS_SEL_WORD_CLASS, "p.MsoNormal"}, {CSS_SEL_ADJACENT, "li:MsoNormal"}, {CSS_SEL_CHILD, "div#MsoNormal"},
          {CSS_SEL_DESCENDANT, "d[aa=\"dd\"]"}}},
        {"p.MsoNormal+li:MsoNormal>div#MsoNormal d[aa =\"dd\"]", CSS_SEL_END,
         {{CSS_SEL_WORD_CLASS, "p.MsoNormal"}, {CSS_SEL_ADJACENT, "li:MsoNormal"}, {CSS_SEL_CHILD, "div#MsoNormal"},
          {CSS_SEL_DESCENDANT, "d[aa=\"dd\"]"}}},
        {"p.MsoNormal li:MsoNormal div#MsoNormal ", CSS_SEL_END,
         {{CSS_SEL_WORD_CLASS, "p.MsoNormal"}, {CSS_SEL_DESCENDANT, "li:MsoNormal"},
          {CSS_SEL_DESCENDANT, "div#MsoNormal"}}},
        {".a{", CSS_OPEN_BRACE, {{CSS_SEL_UNIVERSAL, ".a"}}},
        {"{", CSS_OPEN_BRACE, {{CSS_SEL_UNIVERSAL, ""}}},
        {"a > b:not(c(d)) {", CSS_OPEN_BRACE, {{CSS_SEL_WORD, "a"}, {CSS_SEL_CHILD, "b:not(c(d))"}}},
        {" /* x */ a, b", CSS_SEL_SEPARATOR, {{CSS_SEL_WORD, "a"}}},
        {"x[a|='q' ] :hover{", CSS_OPEN_BRACE, {{CSS_SEL_WORD_ATTR, "x[a|='q']"}, {CSS_SEL_DESCENDANT, ":hover"}}},
        // At the very end the last token gets no segment of its own.
        {"div", CSS_SEL_END, {}},
        {"a=b{", CSS_SEL_ERROR, {{CSS_SEL_WORD, "a"}}},
        {"a*{", CSS_SEL_ERROR, {}},
        {"a:b({)", CSS_SEL_ERROR, {{CSS_SEL_WORD_PSEUDO, "a:"}}},
        {"a[b c]{", CSS_SEL_ERROR, {{CSS_SEL_WORD_ATTR, "a[b"}, {CSS_SEL_DESCENDANT, ""}}},
        {"/* open", CSS_SEL_END, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Read read(c.text);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(Segments(read.item), c.segments);
        // Only a read that reached the end covers the whole text; a brace or comma ends the
        // selector without becoming part of it, and an error stops midway.
        if (c.result == CSS_SEL_END)
            EXPECT_EQ(U8(read.item.ToString(1)), c.text);
    }
    Read read("p.MsoNormal+li:MsoNormal>div#MsoNormal d[aa=\"dd\"]");
    for (int i : {4, -1, -2}) {
        EXPECT_EQ(read.item.Get(i).kind, 0);
        EXPECT_EQ(U8(read.item.Get(i).text), "");
    }
    cssSelector empty;
    for (int i : {0, 1, -1, -2})
        EXPECT_EQ(U8(empty.Get(i).text), "");
    // The universal in front of a leading mark holds no text.
    Read implied(".a{");
    EXPECT_EQ(Pairs(implied.item.GetTokens()),
              (Tokens{{CSS_SEL_UNIVERSAL, ""}, {CSS_SEL_CLASS_MARK, "."}, {CSS_SEL_WORD, "a"}}));
    // Comments stay in the text they were read with.
    Read commented("a/*c*/ b {");
    EXPECT_EQ(U8(commented.item.ToString(1)), "a/*c*/ b ");
    EXPECT_EQ(U8(commented.item.ToString(0)), " b ");
}

TEST(CssSelector, ASecondReadFromTheEndIsAnError)
{
    const CString text = C("p.MsoNormal li:MsoNormal div#MsoNormal ");
    cssSelector first, second;
    int pos = 0;
    EXPECT_EQ(first.ParseSelector(pos, text), CSS_SEL_END);
    EXPECT_EQ(pos, text.GetLength());
    // An attribute read with no text left answers 0, but a selector read there is an error, so a
    // loop over selectors has to stop at the first CSS_SEL_END.
    EXPECT_EQ(second.ParseSelector(pos, text), CSS_SEL_ERROR);
    EXPECT_TRUE(second.GetTokens().empty());
}

TEST(CssSelector, SetReplacesOneSegment)
{
    Read two("p.MsoNormal+li:MsoNormal");
    for (int i : {3, 2, -1})
        EXPECT_EQ(two.item.Set(i, Record(CSS_SEL_WORD, "x")), -1) << i;
    EXPECT_EQ(Segments(two.item),
              (std::vector<std::pair<int, std::string>>{{CSS_SEL_WORD_CLASS, "p.MsoNormal"},
                                                        {CSS_SEL_ADJACENT, "li:MsoNormal"}}));
    // The first segment has nothing in front of it, so the given combinator is dropped and the
    // kind comes from the text: BUTTON is a plain word.
    EXPECT_EQ(two.item.Set(0, Record(CSS_SEL_ADJACENT, "BUTTON")), 0);
    EXPECT_EQ(two.item.Get(0).kind, CSS_SEL_WORD);
    EXPECT_EQ(U8(two.item.Get(0).text), "BUTTON");
    EXPECT_EQ(two.item.Set(1, Record(CSS_SEL_ADJACENT, "d[aa =\"dd\"]")), 1);
    EXPECT_EQ(two.item.Get(1).kind, CSS_SEL_ADJACENT);
    EXPECT_EQ(U8(two.item.Get(1).text), "d[aa=\"dd\"]");
    EXPECT_EQ(two.item.GetCount(), 2);
    EXPECT_EQ(U8(two.item.ToString(1)), "BUTTON+d[aa =\"dd\"]");

    // Refusals change nothing.
    const std::string before = U8(two.item.ToString(1));
    // Both refusals answer 0, which is also the index a successful Set of the first segment
    // returns. The comparison with before is what proves that nothing changed.
    EXPECT_EQ(two.item.Set(1, Record(CSS_SEL_WORD, "a")), 0);  // no combinator kind
    EXPECT_EQ(two.item.Set(0, Record(0, "")), 0);
    // None of these reads as exactly one whole segment: they hold two segments, a comma, a brace,
    // a stray equals sign or an open comment.
    for (const char* bad : {"a b", "a>b", "a,b", "a{", "a=b", "/* x"})
        EXPECT_EQ(two.item.Set(1, Record(CSS_SEL_CHILD, bad)), -1) << bad;
    EXPECT_EQ(U8(two.item.ToString(1)), before);
}

TEST(CssSelector, AddInsertAndRemoveRoundTrip)
{
    const std::string source = "p.MsoNormal li:MsoNormal div#MsoNormal ";
    Read read(source);
    const selector record = Record(CSS_SEL_DESCENDANT, "E[aaa~=\"dd\"]");
    EXPECT_EQ(read.item.Set(1, record), 1);
    EXPECT_EQ(U8(read.item.ToString(1)), "p.MsoNormal E[aaa~=\"dd\"] div#MsoNormal ");
    EXPECT_EQ(read.item.Add(record), 3);
    EXPECT_EQ(read.item.GetCount(), 4);
    EXPECT_EQ(U8(read.item.ToString(1)), "p.MsoNormal E[aaa~=\"dd\"] div#MsoNormal E[aaa~=\"dd\"] ");
    // The new segment takes index 3, and the one that stood there moves to 4 and keeps its own
    // combinator, the blank in front of E.
    EXPECT_EQ(read.item.Insert(3, Record(CSS_SEL_CHILD, ".x")), 3);
    EXPECT_EQ(read.item.GetCount(), 5);
    EXPECT_EQ(Segments(read.item)[3], (std::pair<int, std::string>{CSS_SEL_CHILD, ".x"}));
    EXPECT_EQ(U8(read.item.ToString(1)), "p.MsoNormal E[aaa~=\"dd\"] div#MsoNormal>.x E[aaa~=\"dd\"] ");
    EXPECT_EQ(read.item.Remove(3), 1);
    EXPECT_EQ(U8(read.item.ToString(1)), "p.MsoNormal E[aaa~=\"dd\"] div#MsoNormal E[aaa~=\"dd\"] ");
    EXPECT_EQ(read.item.Remove(3), 1);
    EXPECT_EQ(read.item.Remove(3), 0);
    EXPECT_EQ(read.item.Set(1, Record(CSS_SEL_DESCENDANT, "li:MsoNormal")), 1);
    EXPECT_EQ(U8(read.item.ToString(1)), source);
    EXPECT_EQ(read.item.Insert(4, record), -1);
    EXPECT_EQ(read.item.Insert(-1, record), -1);
    // Between segments a combinator kind is required. A word kind is taken at index 0, where
    // nothing stands in front, as the insertion of body below shows.
    EXPECT_EQ(read.item.Insert(1, Record(CSS_SEL_WORD, "a")), -1);
    EXPECT_EQ(U8(read.item.ToString(1)), source);
    // Removing from the end always takes a segment away, down to none.
    Read leading(" a{");  // the blank in front stays a segment of its own
    int rounds = 0;
    // The cap of 10 rounds turns a Remove that takes nothing away into a failed check instead of
    // an endless loop.
    while (leading.item.GetCount() > 0 && rounds < 10) {
        EXPECT_EQ(leading.item.Remove(leading.item.GetCount() - 1), 1);
        ++rounds;
    }
    EXPECT_EQ(leading.item.GetCount(), 0);
    EXPECT_EQ(rounds, 2);
    // In front of the first segment the old one follows as a descendant.
    EXPECT_EQ(read.item.Insert(0, Record(CSS_SEL_WORD, "body")), 0);
    EXPECT_EQ(U8(read.item.ToString(1)), "body " + source);
}

// Does for a whole rule what Read does for a selector. A result of 0 means the rule was read, -1 a
// failure whose text Error fetches.
struct Rule {
    cssObject rule;
    int result = 0;
    int pos = 0;
    explicit Rule(const std::string& text) { result = rule.ParseCSS(pos, C(text)); }
    std::string Error() const
    {
        CString error;
        rule.GetLastError(error);
        return U8(error);
    }
};

TEST(CssObject, ReadsSelectorsBlockAndTrailer)
{
    // The error text opens with the stop offset, the same number as pos. In a{b:"x} the
    // declaration cannot be read, so none is listed and both numbers are 4, the offset of the
    // quote; in a{color:red the declaration is whole and only the brace is missing, so one is
    // listed. The trailer counts in pos: 12 characters of rule and a newline make 13.
    struct Case {
        const char* text;
        int result;
        int pos;
        int selectors;
        int attributes;
        const char* trailer;
        const char* error;
    } cases[] = {
        {"a, b {x:1}", 0, 10, 2, 1, "", ""},
        {"a{}x", 0, 4, 1, 0, "x", ""},
        {"a{color:red}\nb{}", 0, 13, 1, 1, "\n", ""},
        {"div", 0, 3, 1, 0, "", ""},
        {"{}", 0, 2, 1, 0, "", ""},
        {"a{color:red", -1, 11, 1, 1, "", "11 : Fail to parse css('}' or ';' is not exist)"},
        {"a{b:\"x}", -1, 4, 1, 0, "", "4 : Fail to parse css('}' or ';' is not exist)"},
        {"a=b{}", -1, 1, 1, 0, "", "1 : Fail to parse css(a=b{)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Rule read(c.text);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.pos, c.pos);
        EXPECT_EQ(read.rule.GetSelectorCount(), c.selectors);
        EXPECT_EQ(read.rule.GetAttributeCount(), c.attributes);
        EXPECT_EQ(U8(read.rule.GetTrailer()), c.trailer);
        EXPECT_EQ(read.Error(), c.error);
        if (c.result == 0)
            EXPECT_EQ(U8(read.rule.ToString()), std::string(c.text).substr(0, c.pos));
    }
    Rule list("a, b {x:1}");
    EXPECT_EQ(U8(list.rule.GetSelector(1)->ToString(1)), " b ");
    EXPECT_EQ(list.rule.GetSelector(2), nullptr);
    EXPECT_EQ(list.rule.GetSelector(-1), nullptr);
    EXPECT_EQ(list.rule.GetAttribute(-1), nullptr);
    Rule universal("{}");
    EXPECT_EQ(Pairs(universal.rule.GetSelector(0)->GetTokens()), (Tokens{{CSS_SEL_UNIVERSAL, ""}}));
}

TEST(CssObject, AddAttributeTakesTheNeighboursLayout)
{
    auto declaration = [](const std::string& text) {
        cssAttribute attribute;
        int pos = 0;
        attribute.ParseAttribute(pos, C(text));
        return attribute;
    };
    Rule block("{\n\tmargin:0;\n}");
    EXPECT_EQ(block.rule.GetAttributeCount(), 1);
    // margin lends its line end, tab and semicolon, so the tab that the new declaration came with
    // is replaced and not doubled.
    EXPECT_EQ(block.rule.AddAttribute(declaration("\tcolor:red"), 1), 1);
    EXPECT_EQ(U8(block.rule.ToString()), "{\n\tmargin:0;\n\tcolor:red;\n}");
    // Names compare without regard to case: COLOR replaces color where it stands, so the answer is
    // index 1 again and the count stays 2.
    EXPECT_EQ(block.rule.AddAttribute(declaration("\tCOLOR:blue"), 1), 1);
    EXPECT_EQ(U8(block.rule.ToString()), "{\n\tmargin:0;\n\tCOLOR:blue;\n}");
    EXPECT_EQ(block.rule.GetAttributeCount(), 2);
    EXPECT_EQ(block.rule.AddAttribute(declaration("nothing:"), 1), -1);
    EXPECT_EQ(block.rule.RemoveAttribute(u"Margin"), 1);
    EXPECT_EQ(block.rule.RemoveAttribute(u"margin"), 0);
    EXPECT_EQ(block.rule.RemoveAttribute(u""), 0);
    EXPECT_EQ(U8(block.rule.ToString()), "{\n\tCOLOR:blue;\n}");

    Rule open("a{ margin:0 }");
    EXPECT_EQ(open.rule.AddAttribute(declaration("color:red"), 0), 1);
    // margin gains a semicolon, since without it color would read on as part of its value. The new
    // last declaration ends without one, as margin did.
    EXPECT_EQ(U8(open.rule.ToString()), "a{ margin:0; color:red}");
    // The added declaration is a copy: the caller's stays its own.
    cssAttribute mine = declaration("x:1");
    Rule copy("a{}");
    // An empty block has no neighbour to copy from, so the declaration keeps its own form and gets
    // no semicolon.
    EXPECT_EQ(copy.rule.AddAttribute(mine, 1), 0);
    EXPECT_NE(copy.rule.GetAttribute(0), &mine);
    EXPECT_EQ(U8(copy.rule.ToString()), "a{x:1}");
}

}  // namespace
