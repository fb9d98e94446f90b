// The style-text rules without windows: the split into normal declarations
// and pseudo blocks, the block search, composing again, the declaration
// scanner with its hyphen rule, the bounds on texts from form files, and
// the Boolean row's reading of a text.
#include "lumdesignkit/propgrid/values/TiPropStyleText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace TiPropStyleTextTest {

// The split falls at the colon that opens a pseudo block, not at one inside a declaration:
// "color:red; :focused {color:blue;}" gives "color:red;" and ":focused {color:blue;}". Blanks
// around the whole text are dropped. Braces around the normal declarations are dropped too, but
// then the pseudo part keeps its leading blank. A text with a brace and no colon comes back whole
// in both parts. Each of these inputs returns true, the empty one included.
TEST(TiPropStyleText, DivideSeparatesNormalFromPseudo)
{
    struct Case {
        const char16_t* style;
        const char16_t* normal;
        const char16_t* pseudo;
    } cases[] = {
        {u"color:red; :focused {color:blue;}", u"color:red;", u":focused {color:blue;}"},
        {u":focused {x:1;}", u"", u":focused {x:1;}"},
        {u"color:red;", u"color:red;", u""},
        {u"  color:red; :focused {a:1;} :pushed {b:2;}  ", u"color:red;", u":focused {a:1;} :pushed {b:2;}"},
        {u"{color:red;} :focused {a:1;}", u"color:red;", u" :focused {a:1;}"},
        {u"color {red}", u"color {red}", u"color {red}"},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.style).ToUtf8());
        // Both outputs start filled, so an expected empty part proves that the call cleared it and
        // did not just leave it alone.
        CString normal(u"old"), pseudo(u"old");
        EXPECT_TRUE(TiDivideStyleText(c.style, normal, pseudo));
        EXPECT_EQ(CString(c.normal), normal);
        EXPECT_EQ(CString(c.pseudo), pseudo);
    }
}

// The name is given without its colon and compared without regard to case, so "PUSHED" finds
// ":pushed" and "focused" finds ":Focused".
TEST(TiPropStyleText, FindSkipsOtherBlocksAndIgnoresCase)
{
    // The blocks vary on purpose: ":Focused" stands behind another block and has blanks inside its
    // braces, which must not show up in the declarations handed back.
    const CString blocks(u":mouseover {color:red;} :Focused { color:blue; } :pushed {x:1;}");
    struct Case {
        const char16_t* name;
        bool found;
        const char16_t* declarations;
    } cases[] = {
        {u"focused", true, u"color:blue;"},
        {u"PUSHED", true, u"x:1;"},
        {u"mouseover", true, u"color:red;"},
        {u"disabled", false, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        CString declarations(u"old");
        EXPECT_EQ(c.found, TiFindPseudoBlock(blocks, declarations, c.name));
        // A miss must empty the output: "disabled" has no block here, and "old" may not survive.
        EXPECT_EQ(CString(c.declarations), declarations);
    }
    CString declarations;
    // A leading block without a name ends the search unsuccessfully, although ":focused" follows
    // it.
    EXPECT_FALSE(TiFindPseudoBlock(u"{color:red;} :focused {a:1;}", declarations, u"focused"));
    // A block whose closing brace is missing does not count as found.
    EXPECT_FALSE(TiFindPseudoBlock(u":focused {a:1;", declarations, u"focused"));
}

TEST(TiPropStyleText, ComposedTextHasOneBlankAndNoBracesForTheNormalState)
{
    CString style;
    // The true flag marks the normal state, whose declarations are written without name or braces;
    // "enabled" therefore never appears in the text.
    TiAppendStyleBlock(style, true, u"enabled", TiStyleDeclaration(u"color", u"#ff0000"));
    // A state without declarations leaves no trace, neither an empty pair of braces nor a second
    // blank.
    TiAppendStyleBlock(style, false, u"mouseover", CString());
    TiAppendStyleBlock(style, false, u"focused", TiStyleDeclaration(u"color", u"#0000ff"));
    EXPECT_EQ(CString(u"color:#ff0000; :focused {color:#0000ff;}"), style);

    CString onlyNormal;
    TiAppendStyleBlock(onlyNormal, true, u"enabled", u"a:1;b:2;");
    EXPECT_EQ(CString(u"a:1;b:2;"), onlyNormal);

    CString onlyPseudo;
    // With an empty normal state the first pseudo block must start the text without a leading
    // blank.
    TiAppendStyleBlock(onlyPseudo, true, u"enabled", CString());
    TiAppendStyleBlock(onlyPseudo, false, u"pushed", u"a:1;");
    EXPECT_EQ(CString(u":pushed {a:1;}"), onlyPseudo);

    CString normal, pseudo;
    ASSERT_TRUE(TiDivideStyleText(style, normal, pseudo));
    // Joining the two parts must restore the blank between them, which the split removes.
    EXPECT_EQ(style, TiJoinStyleText(normal, pseudo));
}

TEST(TiPropStyleText, ScannerMapsHyphensAndStopsAtTheFirstBlock)
{
    std::vector<CString> names, values;
    // Blanks around names and values are trimmed, and the result is the number of declarations.
    // The third value has no ";" of its own before the block, so it swallows the block's start.
    EXPECT_EQ(3, TiScanStyleDeclarations(u" background-color: #fff ; font-size-x:12pt;color:red :focused {color:blue;}",
                                         names, values));
    ASSERT_EQ(3u, names.size());
    EXPECT_EQ(CString(u"backgroundColor"), names[0]);
    EXPECT_EQ(CString(u"#fff"), values[0]);
    EXPECT_EQ(CString(u"fontSizeX"), names[1]);
    EXPECT_EQ(CString(u"12pt"), values[1]);
    EXPECT_EQ(CString(u"color"), names[2]);
    EXPECT_EQ(CString(u"red :focused {color:blue"), values[2]);  // the value runs to the next ";"

    names.clear();
    values.clear();
    // Here "red" is closed by its ";", so the scan meets ":focused" where a name would start and
    // stops there with one declaration.
    EXPECT_EQ(1, TiScanStyleDeclarations(u"color:red; :focused {color:blue;}", names, values));
    EXPECT_EQ(CString(u"red"), values[0]);
    EXPECT_EQ(CString(u"borderTopLeftRadius"), TiStyleNameToRowName(u"border-top-left-radius"));
    // A run of hyphens counts as one: the letter after it becomes upper case and no hyphen is
    // left.
    EXPECT_EQ(CString(u"aB"), TiStyleNameToRowName(u"a--b"));
}

// A state gets only its own declarations. Nothing is inherited from the normal state: "focused"
// yields backgroundColor but not the normal color, and "mouseover", which has no block, yields
// nothing.
TEST(TiPropStyleText, LayoutOverridesTakeExactlyTheCurrentStatesBlock)
{
    const CString style(u"color:red;border-width:1px; :focused {background-color:#00f;} :pushed {color:lime;}");
    struct Case {
        const char16_t* state;
        std::vector<std::u16string> names;
        std::vector<std::u16string> values;
    } cases[] = {
        {u"Enabled", {u"color", u"borderWidth"}, {u"red", u"1px"}},
        {u"focused", {u"backgroundColor"}, {u"#00f"}},
        {u"PUSHED", {u"color"}, {u"lime"}},
        {u"mouseover", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.state).ToUtf8());
        std::vector<CString> names, values;
        // The fourth argument names the normal state. "Enabled" matches it in spite of its case
        // and so takes the part before the first block.
        EXPECT_EQ(int(c.names.size()), TiLayoutStyleDeclarations(style, c.state, u"enabled", names, values));
        // Has to stop the test on a mismatch, because the loop below indexes both lists by the
        // expected count.
        ASSERT_EQ(c.names.size(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(CString(c.names[i]), names[i]);
            EXPECT_EQ(CString(c.values[i]), values[i]);
        }
    }
}

TEST(TiPropStyleText, TextsPastTheBoundsGiveEmptyAnswers)
{
    // One character past the limit is enough for the split to fail and to clear both outputs.
    CString huge(u'a', TI_STYLE_TEXT_MAX + 1);
    CString normal(u"x"), pseudo(u"x"), declarations(u"x");
    EXPECT_FALSE(TiDivideStyleText(huge, normal, pseudo));
    EXPECT_TRUE(normal.IsEmpty());
    EXPECT_TRUE(pseudo.IsEmpty());

    // The wanted block behind more blocks than the bound is not found.
    CString many;
    // Fills the limit exactly with ":s" blocks, so ":focused" is the first block beyond it.
    for (int i = 0; i < TI_STYLE_BLOCKS_MAX; ++i)
        many += u":s {a:1;} ";
    many += u":focused {b:2;}";
    EXPECT_FALSE(TiFindPseudoBlock(many, declarations, u"focused"));
    EXPECT_TRUE(declarations.IsEmpty());
    // The same text still answers for "s", whose first block matches at once: the limit bounds how
    // far the search goes and does not reject the text.
    EXPECT_TRUE(TiFindPseudoBlock(many, declarations, u"s"));
}

TEST(TiPropStyleText, SplitAndJoinGiveBackComposedTexts)
{
    // The fixed seed gives the same 200 texts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const char16_t* states[] = {u"focused", u"mouseover", u"pushed", u"disabled"};
    for (int round = 0; round < 200; ++round) {
        CString style;
        // The normal state must be appended first, since the split expects it ahead of the pseudo
        // blocks. With each state present or absent by chance, the texts may also be normal only,
        // pseudo only or empty.
        TiAppendStyleBlock(style, true, u"enabled", random() % 2 ? TiStyleDeclaration(u"color", u"red") : CString());
        for (const char16_t* state : states) {
            if (random() % 2)
                TiAppendStyleBlock(style, false, state, TiStyleDeclaration(u"a-b", CString(u'x', int(random() % 3) + 1)));
        }
        CString normal, pseudo;
        ASSERT_TRUE(TiDivideStyleText(style, normal, pseudo));
        // Compared as exact text, so a lost or doubled blank between blocks fails as well; the
        // composed text is printed to show which combination broke.
        EXPECT_EQ(style, TiJoinStyleText(normal, pseudo)) << style.ToUtf8();
    }
}

// The stored text is filled only for the kind Other, and then in lower case: "YES" gives "yes".
// True, False and Empty leave it empty.
TEST(TiPropStyleText, BooleanTextRule)
{
    struct Case {
        const char16_t* text;
        const char16_t* trueText;
        TiBoolText kind;
        const char16_t* stored;
    } cases[] = {
        {u"1", u"true", TiBoolText::True, u""},    {u"0", u"true", TiBoolText::False, u""},
        {u"TRUE", u"true", TiBoolText::True, u""}, {u"False", u"true", TiBoolText::False, u""},
        {u"yes", u"true", TiBoolText::Other, u"yes"}, {u"", u"true", TiBoolText::Empty, u""},
        {u"YES", u"true", TiBoolText::Other, u"yes"},
        // With other texts, "1" becomes the true text, which is no Boolean word.
        {u"1", u"On", TiBoolText::Other, u"on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        CString stored(u"old");
        // The false text is chosen to pair with the case's true text: "true" goes with "false",
        // "On" with "Off".
        EXPECT_EQ(c.kind, TiReadBoolText(c.text, c.trueText, CString(c.trueText) == u"true" ? u"false" : u"Off", stored));
        EXPECT_EQ(CString(c.stored), stored);
    }
}

}  // namespace TiPropStyleTextTest
