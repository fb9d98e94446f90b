// The sheet: loading into rules, saving back, the error texts and counts of
// a failed load, rule lists edited by the style views, and the ceiling on
// sheets from outside.
#include "lumdesignmodel/css/cssLoader.h"
#include "tests/css/CssTestText.h"

#include <gtest/gtest.h>

#include <string>

using namespace csstest;

namespace {

std::string Saved(const cssLoader& loader, const std::string& before = "")
{
    CString out = C(before);
    loader.SaveCSS(out);
    return U8(out);
}

std::string Error(const cssLoader& loader)
{
    CString error;
    loader.GetLastError(error);
    return U8(error);
}

TEST(CssLoader, LoadsAndSavesBack)
{
    struct Case {
        const char* text;
        int result;
        int rules;
        const char* error;
    } cases[] = {
        {"", 0, 0, ""},
        {"a{}", 3, 1, ""},
        {"a{color:red}\nb{}", 16, 2, ""},
        {" \t\r\n ", 5, 1, ""},
        {"/* head */\na{x:1}\n/* tail */", 28, 2, ""},
        {"a{x:1}\r\nb{y:2;}\r\n", 17, 2, ""},
        {"a{}\nb{color:red", -1, 2, "15 : Fail to parse css('}' or ';' is not exist)"},
        {"x{}\na=b{}\n", -1, 2, "5 : Fail to parse css(\na=b{)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        cssLoader loader;
        EXPECT_EQ(loader.LoadCSS(C(c.text)), c.result);
        EXPECT_EQ(loader.GetCount(), c.rules);
        EXPECT_EQ(Error(loader), c.error);
        if (c.result >= 0)
            EXPECT_EQ(Saved(loader), c.text);
    }
    cssLoader blanks;
    blanks.LoadCSS(u"  \n");
    EXPECT_EQ(blanks.GetCssObject(0)->GetAttributeCount(), 0);
    EXPECT_EQ(U8(blanks.GetCssObject(0)->ToString()), "  \n");
    // A second load starts over; an empty one clears.
    cssLoader loader;
    loader.LoadCSS(u"a{}b{}");
    EXPECT_EQ(loader.GetCount(), 2);
    EXPECT_EQ(loader.LoadCSS(u""), 0);
    EXPECT_EQ(loader.GetCount(), 0);
}

TEST(CssLoader, SaveAppendsAndRulesAreEdited)
{
    cssLoader loader;
    ASSERT_EQ(loader.LoadCSS(u"a{}"), 3);
    EXPECT_EQ(Saved(loader, "x{} "), "x{} a{}");

    cssObject* added = loader.AddcssObject(u"b{x:1} c{y:2}");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(U8(added->ToString()), "b{x:1} ");
    EXPECT_EQ(loader.GetCount(), 2);
    EXPECT_EQ(loader.AddcssObject(u""), nullptr);
    EXPECT_EQ(loader.AddcssObject(u"a{"), nullptr);
    EXPECT_EQ(loader.GetCount(), 2);
    EXPECT_EQ(loader.AddcssObject(*added), loader.GetCssObject(2));
    EXPECT_EQ(Saved(loader), "a{}b{x:1} b{x:1} ");

    auto rule = [](const char* text) {
        auto* made = new cssObject;
        int pos = 0;
        made->ParseCSS(pos, C(text));
        return made;
    };
    loader.InsertCssObject(loader.GetCount(), rule("last{}"));
    loader.InsertCssObject(0, rule("first{}"));
    loader.InsertCssObject(-1, nullptr);
    EXPECT_EQ(Saved(loader), "first{}a{}b{x:1} b{x:1} last{}");
    loader.Remove(1);
    loader.Remove(loader.GetCssObject(0));
    loader.Remove(99);
    loader.Remove(-1);
    loader.Remove(static_cast<cssObject*>(nullptr));
    EXPECT_EQ(Saved(loader), "b{x:1} b{x:1} last{}");
    EXPECT_EQ(loader.GetCssObject(3), nullptr);
    EXPECT_EQ(loader.GetCssObject(-1), nullptr);
    // A rule the loader already holds is not listed twice.
    cssObject* held = loader.GetCssObject(0);
    loader.AddcssObject(held);
    loader.InsertCssObject(0, held);
    EXPECT_EQ(loader.GetCount(), 3);

    // A rule put in another's place keeps the place; the old rule goes. A
    // rule held already, a place outside the sheet and no rule are refused.
    cssObject* fresh = rule("mid{}");
    EXPECT_TRUE(loader.ReplaceCssObject(1, fresh));
    EXPECT_EQ(loader.GetCssObject(1), fresh);
    EXPECT_EQ(Saved(loader), "b{x:1} mid{}last{}");
    EXPECT_FALSE(loader.ReplaceCssObject(0, fresh));
    EXPECT_FALSE(loader.ReplaceCssObject(0, nullptr));
    cssObject* outside = rule("out{}");
    EXPECT_FALSE(loader.ReplaceCssObject(3, outside));
    EXPECT_FALSE(loader.ReplaceCssObject(-1, outside));
    delete outside;
    EXPECT_EQ(Saved(loader), "b{x:1} mid{}last{}");
    // The new rule is held: it is not listed twice.
    loader.InsertCssObject(0, fresh);
    EXPECT_EQ(loader.GetCount(), 3);
}

TEST(CssLoader, SheetsPastTheCeilingAreRefused)
{
    cssLoader loader;
    std::u16string huge(cssLoader::kMaxChars + 1, u' ');
    EXPECT_EQ(loader.LoadCSS(CString(huge)), -1);
    EXPECT_EQ(loader.GetCount(), 0);
    EXPECT_EQ(Error(loader), "0 : Fail to parse css(the sheet is too large)");
    // Tokens are counted as well: a sheet of tiny declarations, four
    // tokens each, just past the ceiling.
    std::u16string many = u"a{";
    for (size_t i = 0; i < cssLoader::kMaxTokens / 4 + 16; ++i)
        many += u"b:1;";
    many += u"}";
    EXPECT_EQ(loader.LoadCSS(CString(many)), -1);
    const std::string error = Error(loader);
    EXPECT_NE(error.find("too large"), std::string::npos);
    // Refused where the ceiling was passed, before the rule's end.
    EXPECT_LT(std::stoul(error), many.size() - 32) << error;

    // A rule at its ceiling reads; one token less and it stops.
    cssObject whole;
    int pos = 0;
    ASSERT_EQ(whole.ParseCSS(pos, CString(u"a, b{c:1; d : 2;}")), 0);
    for (size_t ceiling : {whole.GetTokenCount(), whole.GetTokenCount() - 1}) {
        cssObject rule;
        pos = 0;
        EXPECT_EQ(rule.ParseCSS(pos, CString(u"a, b{c:1; d : 2;}"), ceiling), ceiling == whole.GetTokenCount() ? 0 : -2)
            << ceiling;
    }
}

}  // namespace
