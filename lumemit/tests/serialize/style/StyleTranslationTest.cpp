// The style tokenizer's tokens and value runs, and the translation of
// style texts into style setter lines, with the path warning.
#include "lumemit/serialize/style/StyleTokenizer.h"
#include "lumemit/serialize/style/TranslateStyle.h"

#include "lumemit/tests/serialize/SerializeTestSupport.h"
#include "lumemit/tests/support/EngineClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace StyleTranslationTest {

using namespace lumemit;
using SerializeTestSupport::S;
using SerializeTestSupport::X;

const EngineClassesSupport::RowMap& StyleRows()
{
    static const EngineClassesSupport::RowMap rows({{"color", 1, 0, 21, "", 8},
                                                     {"border", 1, 0, 21, "", 8},
                                                     {"font", 1, 0, 21, "", 8},
                                                     {"background", 1, 0, 21, "", 8},
                                                     {"borderRadius", 1, 0, 21, "", 8}});
    return rows;
}

std::string Translate(const std::string& text, const std::string& object = "obj")
{
    return S(TranslateStyle(StyleRows().map, X(text), X(object)));
}

}  // namespace StyleTranslationTest

using namespace StyleTranslationTest;

TEST(EmitStyleTokenizer, TokensAndTheirLengths)
{
    struct Row {
        const char* text;
        int kind, length;
    } rows[] = {
        {"abc:", 0x1001, 3},   {"abc", -1, 0},        {"a-b_1:", 0x1001, 5}, {".", 0x1002, 1},
        {"#", 0x1003, 1},      {"*", 0x1004, 1},      {">", 0x1005, 1},      {"{", 0x2001, 1},
        {"}", 0x2002, 1},      {"(", 0x2003, 1},      {")", 0x2004, 1},      {";", 0x2005, 1},
        {":", 0x2006, 1},      {",", 0x2007, 1},      {"[", 0x2008, 1},      {"]", 0x2009, 1},
        {"=", 0x200a, 1},      {"==", 0x200a, 2},     {"'a\\'b'", 0x200b, 6}, {"\"x\"y", 0x200b, 3},
        {"~=", 0x200d, 2},     {"|=", 0x200e, 2},     {"!=", 0x200f, 2},     {"  /* x */ ;", 0x2005, 1},
        {"/* x", -1, 0},       {"@", -1, 0},          {"", -1, 0},           {"'open", -1, 0},
        {"~", -1, 0},
    };
    for (const Row& row : rows) {
        const std::string text = row.text;
        StyleTokenizer tokens(text.data(), int(text.size()));
        int length = -7;
        EXPECT_EQ(tokens.NextToken(length), row.kind) << text;
        EXPECT_EQ(length, row.length) << text;
    }
    const std::string lines = "\n/*\n*/\nx;";
    StyleTokenizer tokens(lines.data(), int(lines.size()));
    int length = 0;
    EXPECT_EQ(tokens.NextToken(length), kStyleIdentifier);
    EXPECT_EQ(tokens.Position(), 7);
    EXPECT_EQ(tokens.Line(), 3);
}

TEST(EmitStyleTokenizer, ValueRuns)
{
    struct Row {
        const char* text;
        const char* run;
    } rows[] = {
        {"url('a;b.png');x", "url('a;b.png')"},
        {"f(a;b);x", "f(a;b)"},
        {"red}x", "red"},
        {"  red ;", "red "},
        {"f(a;b", "f(a;b"},
        {"'a;b", "'a;b"},
        {"[a;(b;]c)];d", "[a;(b;]c)]"},
        {"f(')');x", "f(')')"},
        {";", ""},
    };
    for (const Row& row : rows) {
        const std::string text = row.text;
        StyleTokenizer tokens(text.data(), int(text.size()));
        int length = 0;
        ASSERT_EQ(tokens.NextValueRun(length), kStyleValueRun) << text;
        EXPECT_EQ(std::string(tokens.Current(), size_t(length)), row.run) << text;
    }
    StyleTokenizer empty("  ", 2);
    int length = 0;
    EXPECT_EQ(empty.NextValueRun(length), kStyleNone);
}

TEST(EmitStyleTranslation, StyleTextsToLines)
{
    SerializeTestSupport::LogCapture log;
    struct Row {
        const char* text;
        const char* lines;
    } rows[] = {
        {"", ""},
        {"color:red; color:blue;", "obj.style.set_color(\"red\");\n"},
        {"{color:red;}", "obj.style.set_color(\"red\");\n"},
        {":focused {color:red; border:1px solid #000000;}",
         "obj.style.setStyleValue(\"color\", \"focused\", \"red\");\n"
         "obj.style.setStyleValue(\"border\", \"focused\", \"1px solid #000000\");\n"},
        {"color:red; :focused {color:blue;} :pushed {color:green;}",
         "obj.style.set_color(\"red\");\n"
         "obj.style.setStyleValue(\"color\", \"focused\", \"blue\");\n"
         "obj.style.setStyleValue(\"color\", \"pushed\", \"green\");\n"},
        {"color:red :focused{color:blue}",
         "obj.style.set_color(\"red\");\nobj.style.setStyleValue(\"color\", \"focused\", \"blue\");\n"},
        // The byte before the state's colon is a separator only when it is one.
        {"color:red:focused{color:blue}",
         "obj.style.set_color(\"red\");\nobj.style.setStyleValue(\"color\", \"focused\", \"blue\");\n"},
        {":focused{color:red} :focused{color:red}",
         "obj.style.setStyleValue(\"color\", \"focused\", \"red\");\n"
         "obj.style.setStyleValue(\"color\", \"focused\", \"red\");\n"},
        {"border-radius:4px", "obj.style.set_borderRadius(\"4px\");\n"},
        {"font:'Plain Sans'", "obj.style.set_font(\"Plain Sans\");\n"},
        {":focused{font:'Plain Sans'}", "obj.style.setStyleValue(\"font\", \"focused\", \"'Plain Sans'\");\n"},
        {"background:url('a;b.png');color:red",
         "obj.style.set_background(\"url('a;b.png')\");\nobj.style.set_color(\"red\");\n"},
        {"color:red;;border:0", "obj.style.set_color(\"red\");\n"},
        {"nope:1;color:red", "obj.style.set_color(\"red\");\n"},
        {"color red", ""},
        {"color:a&amp;b", "obj.style.set_color(\"a&b\");\n"},
        // An unquoted value is escaped again for its string.
        {"font:'A &quot;B&quot;'", "obj.style.set_font(\"A \\\"B\\\"\");\n"},
        {"font:'A \\\"B\\\"'", "obj.style.set_font(\"A \\\"B\\\"\");\n"},
        {"color:a\\\\b", "obj.style.set_color(\"a\\\\b\");\n"},
        // Decoded entities cannot end or break the string.
        {"color:a&quot;b&#10;c", "obj.style.set_color(\"a\\\"b\\nc\");\n"},
        {":f&quot;{color:a&quot;}", "obj.style.setStyleValue(\"color\", \"f&quot;\", \"a\\\"\");\n"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Translate(row.text), row.lines) << row.text;
    EXPECT_EQ(log.Lines(), "");
    EXPECT_EQ(S(TranslateStyle(Cy_ObjectMapPtr(), X("color:red"), X("obj"))), "");
}

TEST(EmitStyleTranslation, TheObjectExpressionLeadsEveryLine)
{
    for (const char* object : {"mainframe", "\t\tp.b1", "this"}) {
        const std::string o = object;
        EXPECT_EQ(Translate("color:red; :focused{border:0}", o),
                  o + ".style.set_color(\"red\");\n" + o + ".style.setStyleValue(\"border\", \"focused\", \"0\");\n");
    }
    // The first-wins list lives for one call.
    EXPECT_EQ(Translate("color:red") + Translate("color:blue"),
              "obj.style.set_color(\"red\");\nobj.style.set_color(\"blue\");\n");
}

TEST(EmitStyleTranslation, APathOutsideTheProjectIsWarnedAndStillWritten)
{
    SerializeTestSupport::LogCapture log;
    EXPECT_EQ(Translate("background:URL('../a.png')"), "obj.style.set_background(\"URL('../a.png')\");\n");
    EXPECT_EQ(Translate("background:url('../b.png')"), "obj.style.set_background(\"url('../b.png')\");\n");
    EXPECT_EQ(Translate("background:URL(../c.png)"), "obj.style.set_background(\"URL(../c.png)\");\n");
    EXPECT_EQ(Translate(":focused{background:URL('../d.png')}"),
              "obj.style.setStyleValue(\"background\", \"focused\", \"URL('../d.png')\");\n");
    EXPECT_EQ(log.Lines(),
              "[Warning:] Cannot applied to specified path. Outside the scope of project path. (../a.png)\n"
              "[Warning:] Cannot applied to specified path. Outside the scope of project path. (../c.png)\n");
}
