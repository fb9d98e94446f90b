// Declarations: how a declaration reads from a sheet position (its token
// kinds and texts), how its name and value parts are edited in place, and
// that it renders back byte for byte.
#include "lumdesignmodel/css/cssAttribute.h"
#include "tests/css/CssTestText.h"

#include <gtest/gtest.h>

using namespace csstest;

namespace {

// Reads short declarations with ParseAttribute, edits them through the cssAttribute methods and
// compares tokens, value parts and rendered text with literals. A test starts either from Read,
// which keeps the declaration together with the returned kind and the stop position, or from a
// fresh cssAttribute that has no tokens yet. The edits work on the token list in place, so a
// misplaced blank or semicolon shows up in ToString. Indexes given to the value methods count
// value parts, not tokens.
constexpr int B = CSS_BLANK, N = CSS_ATTR_NAME, K = CSS_ATTR_COLON, V = CSS_ATTR_VALUE, S = CSS_ATTR_SEMICOLON;

struct Parsed {
    cssAttribute attribute;
    // Holds the kind of the token that ended the declaration, 0 where the text ended first, or
    // CSS_ATTR_ERROR. A closing brace is reported here although it gets no token.
    int result = 0;
    int pos = 0;
};

// Reads only the first declaration; what follows its semicolon stays unread, so a caller that
// wants the whole source back appends the source from pos on.
Parsed Read(const std::string& text)
{
    Parsed parsed;
    parsed.result = parsed.attribute.ParseAttribute(parsed.pos, C(text));
    return parsed;
}

std::vector<std::string> Values(const cssAttribute& attribute)
{
    std::vector<std::string> out;
    for (int i = 0; i < attribute.GetCount(); ++i)
        out.push_back(U8(attribute.Get(i)));
    return out;
}

struct ReadCase {
    const char* text;
    int result;
    int pos;
    Tokens tokens;
    const char* name;
    std::vector<std::string> values;
};

TEST(CssAttribute, ReadsOneDeclarationIntoTokens)
{
    // Error rows pin the place where reading stopped: the open string in a:"open stops at its
    // quote, offset 2, the open function in a:url(x at its parenthesis, offset 5, with the word
    // url left out of the tokens. In rows ended by a brace, pos counts the brace too, so a newline
    // and a brace give 2 with a single blank token.
    const ReadCase cases[] = {
        {"\tmargin-left:0pt;\tmargin-right:0pt; ", S, 17,
         {{B, "\t"}, {N, "margin-left"}, {K, ":"}, {V, "0pt"}, {S, ";"}}, "margin-left", {"0pt"}},
        {"\tmargin-left:0pt 410px 100% new;\t", S, 32,
         {{B, "\t"}, {N, "margin-left"}, {K, ":"}, {V, "0pt"}, {B, " "}, {V, "410px"}, {B, " "}, {V, "100%"},
          {B, " "}, {V, "new"}, {S, ";"}},
         "margin-left", {"0pt", "410px", "100%", "new"}},
        {"\tmargin-left:;\t", S, 14, {{B, "\t"}, {N, "margin-left"}, {K, ":"}, {S, ";"}}, "margin-left", {}},
        {"b:url(\"a b;c\") rgb(1, 2, 3);", S, 28,
         {{N, "b"}, {K, ":"}, {V, "url(\"a b;c\")"}, {B, " "}, {V, "rgb(1, 2, 3)"}, {S, ";"}}, "b",
         {"url(\"a b;c\")", "rgb(1, 2, 3)"}},
        {"c:#fff !important;", S, 18, {{N, "c"}, {K, ":"}, {V, "#fff"}, {B, " "}, {V, "!important"}, {S, ";"}},
         "c", {"#fff", "!important"}},
        {"color:red", 0, 9, {{N, "color"}, {K, ":"}, {V, "red"}}, "color", {"red"}},
        // A second word is a name too, and so the first value part.
        {"color red", 0, 9, {{N, "color"}, {B, " "}, {N, "red"}}, "color", {"red"}},
        // The word after the name takes the colon that ends it.
        {"margin left: 0", 0, 14, {{N, "margin"}, {B, " "}, {K, "left:"}, {B, " "}, {V, "0"}}, "margin", {"0"}},
        {" /* a */ x:1}", CSS_CLOSE_BRACE, 13, {{B, " "}, {CSS_COMMENT, "/* a */"}, {B, " "}, {N, "x"}, {K, ":"}, {V, "1"}},
         "x", {"1"}},
        {"\n}", CSS_CLOSE_BRACE, 2, {{B, "\n"}}, "", {}},
        {"x:a b}", CSS_CLOSE_BRACE, 6, {{N, "x"}, {K, ":"}, {V, "a"}, {B, " "}, {V, "b"}}, "x", {"a", "b"}},
        {"a:\"open", CSS_ATTR_ERROR, 2, {{N, "a"}, {K, ":"}}, "a", {}},
        {"a:url(x", CSS_ATTR_ERROR, 5, {{N, "a"}, {K, ":"}}, "a", {}},
        {"a:b /* open", CSS_ATTR_ERROR, 4, {{N, "a"}, {K, ":"}, {V, "b"}, {B, " "}}, "a", {"b"}},
        {"a!:b", CSS_ATTR_ERROR, 1, {{N, "a"}}, "a", {}},
        {"", 0, 0, {}, "", {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        Parsed parsed = Read(c.text);
        EXPECT_EQ(parsed.result, c.result);
        EXPECT_EQ(parsed.pos, c.pos);
        EXPECT_EQ(Pairs(parsed.attribute.GetTokens()), c.tokens);
        EXPECT_EQ(U8(parsed.attribute.GetName()), c.name);
        EXPECT_EQ(Values(parsed.attribute), c.values);
        // A closing brace is counted in pos without being a token, and an error can stop past the
        // last token, as a:url(x does, so the rendered text need not match there.
        if (c.result != CSS_ATTR_ERROR && c.result != CSS_CLOSE_BRACE)
            EXPECT_EQ(U8(parsed.attribute.ToString()), std::string(c.text).substr(0, c.pos));
    }
}

TEST(CssAttribute, NestingPastTheLimitIsAParseError)
{
    // The limit lies somewhere between the two depths tried here: 200 open parentheses still read,
    // 100000 are refused although they are all closed.
    std::string deep = "a:" + std::string(100000, '(') + std::string(100000, ')') + ";";
    EXPECT_EQ(Read(deep).result, CSS_ATTR_ERROR);
    std::string fits = "a:" + std::string(200, '(') + std::string(200, ')') + ";";
    Parsed parsed = Read(fits);
    EXPECT_EQ(parsed.result, S);
    EXPECT_EQ(parsed.attribute.GetCount(), 1);
}

TEST(CssAttribute, GetAndSetStayInsideTheValueParts)
{
    Parsed empty = Read("\tmargin-left:;\t");
    for (int i : {0, 1, -1, -2})
        EXPECT_EQ(U8(empty.attribute.Get(i)), "") << i;

    Parsed one = Read("\tmargin-left:0px;\t");
    EXPECT_EQ(U8(one.attribute.Get(0)), "0px");
    EXPECT_EQ(U8(one.attribute.Get(1)), "");
    EXPECT_EQ(U8(one.attribute.Get(-1)), "");
    // Index 1 is one past the single part. Set replaces and does not append, so it refuses this
    // index, while Insert accepts it as the place after the last part.
    for (int i : {1, 2, -1})
        EXPECT_EQ(one.attribute.Set(i, u"x"), -1) << i;
    EXPECT_EQ(U8(one.attribute.ToString()), "\tmargin-left:0px;");
    // A value must read as exactly one value token.
    EXPECT_EQ(one.attribute.Set(0, u"a b"), -1);
    EXPECT_EQ(one.attribute.Set(0, u"a;"), -1);
    EXPECT_EQ(one.attribute.Set(0, u""), -1);

    Parsed two = Read("\tmargin-left:0px 2px;\t");
    EXPECT_EQ(two.attribute.Set(0, u"val0"), 0);
    EXPECT_EQ(two.attribute.Set(1, u"val1"), 1);
    EXPECT_EQ(two.attribute.GetCount(), 2);
    EXPECT_EQ(U8(two.attribute.ToString()), "\tmargin-left:val0 val1;");
}

TEST(CssAttribute, NamesAreOneNameTokenOrRefused)
{
    for (const char* bad : {"", "a!", "a@", "a#", "a$", "a%", "a^", "a&", "a*", "a(", "a)", "a b", "a\tb", "a\rb"}) {
        cssAttribute attribute;
        EXPECT_EQ(attribute.SetName(C(bad)), 0) << bad;
        // A refused name must not leave the tab, colon and semicolon of a new declaration behind.
        EXPECT_TRUE(attribute.GetTokens().empty()) << bad;
    }
    for (const char* good : {"0a", "a_b", "a-b"}) {
        cssAttribute attribute;
        EXPECT_EQ(attribute.SetName(C(good)), 1) << good;
        EXPECT_EQ(U8(attribute.GetName()), good);
    }
    // A fresh declaration: tab, name, " : ;", still no value part.
    cssAttribute fresh;
    EXPECT_EQ(U8(fresh.GetName()), "");
    EXPECT_EQ(fresh.GetCount(), 0);
    EXPECT_EQ(fresh.SetName(u"name"), 1);
    EXPECT_EQ(U8(fresh.GetName()), "name");
    EXPECT_EQ(fresh.GetCount(), 0);
    EXPECT_EQ(U8(fresh.ToString()), "\tname : ;");
    EXPECT_FALSE(fresh.IsValid());
    // An existing name is replaced in place.
    Parsed read = Read("  color : red;");
    EXPECT_EQ(read.attribute.SetName(u"background"), 1);
    EXPECT_EQ(U8(read.attribute.ToString()), "  background : red;");
}

TEST(CssAttribute, InsertAndAddPlaceValuesWithBlanks)
{
    cssAttribute empty;
    // Adding to a declaration without tokens builds the whole frame around the value, including an
    // empty name token.
    EXPECT_EQ(empty.Add(u"val"), 0);
    EXPECT_EQ(Pairs(empty.GetTokens()),
              (Tokens{{B, "\t"}, {N, ""}, {B, " "}, {K, ":"}, {B, " "}, {V, "val"}, {S, ";"}}));

    Parsed noValue = Read("\tmargin-left:;\t");
    EXPECT_EQ(noValue.attribute.Add(u"val0"), 0);
    EXPECT_EQ(U8(noValue.attribute.Get(0)), "val0");
    EXPECT_EQ(noValue.attribute.Add(u"val1"), 1);
    EXPECT_EQ(noValue.attribute.Add(u"val2"), 2);
    EXPECT_EQ(Pairs(noValue.attribute.GetTokens(), 3),
              (Tokens{{B, " "}, {V, "val0"}, {B, " "}, {V, "val1"}, {B, " "}, {V, "val2"}, {S, ";"}}));

    const std::string source = "\tmargin-left:0px;\t";
    Parsed first = Read(source);
    // The new part brings a blank in front and one behind, so it runs into neither the colon nor
    // the old first part.
    EXPECT_EQ(first.attribute.Insert(0, u"val"), 0);
    EXPECT_EQ(first.attribute.GetCount(), 2);
    EXPECT_EQ(U8(first.attribute.Get(0)), "val");
    EXPECT_EQ(U8(first.attribute.Get(1)), "0px");
    EXPECT_EQ(U8(first.attribute.ToString()) + source.substr(first.pos), "\tmargin-left: val 0px;\t");

    Parsed second = Read(source);
    EXPECT_EQ(second.attribute.Insert(1, u"val"), 1);
    EXPECT_EQ(U8(second.attribute.Get(0)), "0px");
    EXPECT_EQ(U8(second.attribute.Get(1)), "val");
    EXPECT_EQ(second.attribute.Insert(3, u"val"), -1);
    EXPECT_EQ(second.attribute.Insert(-1, u"val"), -1);

    Parsed refused = Read(source);
    EXPECT_EQ(refused.attribute.Insert(2, u"val"), -1);
    EXPECT_EQ(refused.attribute.Insert(0, u"a;b"), -1);
    // A comment behind a good value spoils the whole insertion; nothing of it goes in, as the
    // unchanged text below shows.
    EXPECT_EQ(refused.attribute.Insert(0, u"a /* c */"), -1);
    EXPECT_EQ(U8(refused.attribute.ToString()), "\tmargin-left:0px;");
    // Several parts at once keep their own blanks.
    EXPECT_EQ(refused.attribute.Insert(1, u"1px  2px"), 1);
    // The answer 1 is the index of the first part put in. One blank is added in front of it, and
    // the two blanks inside the text stay two.
    EXPECT_EQ(U8(refused.attribute.ToString()), "\tmargin-left:0px 1px  2px;");
}

TEST(CssAttribute, RemoveTakesOneBlankWithThePart)
{
    Parsed spaced = Read("\tmargin-left: 0px 2px ;\t");
    // Of the blanks on both sides of 0px only one goes with it, which leaves a single blank before
    // 2px. The blank before the semicolon is not touched.
    EXPECT_EQ(spaced.attribute.Remove(0), 1);
    EXPECT_EQ(spaced.attribute.GetCount(), 1);
    EXPECT_EQ(U8(spaced.attribute.Get(0)), "2px");
    EXPECT_EQ(Pairs(spaced.attribute.GetTokens(), 1),
              (Tokens{{N, "margin-left"}, {K, ":"}, {B, " "}, {V, "2px"}, {B, " "}, {S, ";"}}));

    Parsed tight = Read("\tmargin-left:0px 2px;\t");
    EXPECT_EQ(tight.attribute.Remove(1), 1);
    EXPECT_EQ(Values(tight.attribute), std::vector<std::string>{"0px"});
    EXPECT_EQ(U8(tight.attribute.ToString()), "\tmargin-left:0px;");
    for (int i : {1, -1, 5})
        EXPECT_EQ(tight.attribute.Remove(i), 0) << i;
    EXPECT_EQ(U8(tight.attribute.ToString()), "\tmargin-left:0px;");
}

TEST(CssAttribute, SemicolonsBothWays)
{
    // The semicolon goes behind the last token that is not a blank, so 0px followed by a tab gets
    // it before the tab, while a comment is passed over. Blanks alone hold nothing to end and get
    // none. Rows whose text stays the same show that adding or removing a second time does no
    // harm.
    struct Case {
        const char* text;
        int has;
        const char* added;
        const char* removed;
    } cases[] = {
        {"\tmargin-left:0px;", 1, "\tmargin-left:0px;", "\tmargin-left:0px"},
        {"\tmargin-left:0px", 0, "\tmargin-left:0px;", "\tmargin-left:0px"},
        {"\tmargin-left:0px\t", 0, "\tmargin-left:0px;\t", "\tmargin-left:0px\t"},
        {"a:b/* c */", 0, "a:b/* c */;", "a:b/* c */"},
        {"  ", 0, "  ", "  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Parsed parsed = Read(c.text);
        EXPECT_EQ(parsed.attribute.HasSemicolon(), c.has);
        Parsed adding = Read(c.text);
        adding.attribute.AddSemicolon();
        EXPECT_EQ(U8(adding.attribute.ToString()), c.added);
        Parsed removing = Read(c.text);
        removing.attribute.RemoveSemicolon();
        EXPECT_EQ(U8(removing.attribute.ToString()), c.removed);
    }
}

TEST(CssAttribute, PositionsValueTextAndLayoutCopy)
{
    Parsed parsed = Read("  a : 1 2 ;");
    // Both positions count tokens, not characters: blank 0, name 1, blank 2, colon 3, blank 4,
    // first value 5. Counted in characters they would be 2 and 6.
    EXPECT_EQ(parsed.attribute.GetNamePos(), 1);
    EXPECT_EQ(parsed.attribute.GetValuePos(), 5);
    EXPECT_EQ(U8(parsed.attribute.ToValueString()), "1 2 ;");
    EXPECT_TRUE(parsed.attribute.IsValid());
    cssAttribute none;
    EXPECT_EQ(none.GetNamePos(), -1);
    EXPECT_EQ(none.GetValuePos(), -1);
    EXPECT_EQ(U8(none.ToValueString()), "");

    Parsed model = Read("\n\tmargin:0;");
    Parsed copy = Read(" color:red");
    // The model gives the blanks in front and the closing semicolon; name and value stay those of
    // the copy.
    copy.attribute.CopyStyleFrom(&model.attribute);
    EXPECT_EQ(U8(copy.attribute.ToString()), "\n\tcolor:red;");
    copy.attribute.CopyStyleFrom(nullptr);
    EXPECT_EQ(U8(copy.attribute.ToString()), "\n\tcolor:red;");
}

}  // namespace
