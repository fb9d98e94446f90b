// The source view's caption and its re-indenting of the runtime's source,
// compared as whole texts (tabs written out as \t).
#include "lumide/debugger/ui/SourceViewText.h"

#include <gtest/gtest.h>

#include <string>

using lumide::debugger::Reindent;
using lumide::debugger::SourceViewCaption;

namespace {

// The cut is at the first parenthesis, so the inner one of "e(1)" plays no part. A title with
// none, or with one at its very start, gives an empty caption.
TEST(SourceViewText, CaptionIsTheTitleBeforeItsFirstParenthesis)
{
    struct Row {
        const char* title;
        const char* caption;
    };
    const Row rows[] = {
        {"onclick(obj, e)", "onclick"},
        {"main", ""},
        {"", ""},
        {"(anonymous)", ""},
        {"Form1.btn_onclick(obj, e(1))", "Form1.btn_onclick"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.caption, SourceViewCaption(row.title)) << row.title;
}

// Each row gives a source and the full text expected. Lines are trimmed and then indented by the
// depth reached before them, and each output line ends in a line feed even where the source's last
// line has none.
TEST(SourceViewText, Reindent)
{
    struct Row {
        const char* name;
        const char* source;
        const char* expected;
    };
    // Two things add tabs: open braces or parentheses, and a ')' that ends a line, which indents
    // just the next line unless that line opens a block. In "f(function() {" the brace lies inside
    // a parenthesis and is not counted, so "x;" gets one tab; "});" keeps that tab, as the
    // parenthesis closes only within the line, and "y;" is back at none.
    const Row rows[] = {
        {"an if without braces indents the next line once",
         "if (a)\nb();\nc();", "if (a)\n\tb();\nc();\n"},
        {"an if followed by its block adds no extra tab",
         "if (a)\n{\nb();\n}", "if (a)\n{\n\tb();\n}\n"},
        {"lines are trimmed, a CR before the line feed too",
         "  function f()  \r\n\t{\r\n   x = 1;   \r\n}\r\n",
         "function f()\n{\n\tx = 1;\n}\n"},
        {"a closing brace first on a line is one level less",
         "{\n{\na;\n}\nb;\n}", "{\n\t{\n\t\ta;\n\t}\n\tb;\n}\n"},
        {"a closing brace later on a line keeps the line's indentation",
         "{\na; }\nb;", "{\n\ta; }\nb;\n"},
        {"open parentheses indent the lines that follow",
         "f(a,\nb,\nc);\nd;", "f(a,\n\tb,\n\tc);\nd;\n"},
        {"a brace in double quotes changes nothing",
         "s = \"{\";\nt;", "s = \"{\";\nt;\n"},
        {"a brace in single quotes changes nothing",
         "s = '{';\nt;", "s = '{';\nt;\n"},
        {"a double quote inside single quotes opens nothing",
         "s = '\"';\n{\nt;", "s = '\"';\n{\n\tt;\n"},
        {"a brace in a block comment changes nothing, across lines",
         "/* {\n{ */\nt;", "/* {\n{ */\nt;\n"},
        {"a brace after the comment's end counts",
         "/* x */ {\nt;", "/* x */ {\n\tt;\n"},
        {"a quote inside a comment opens no string",
         "/* it's */ {\nt;", "/* it's */ {\n\tt;\n"},
        {"braces in brackets change nothing",
         "a = [{x: 1}, {\ny: 2}];\nb;", "a = [{x: 1}, {\ny: 2}];\nb;\n"},
        {"braces in parentheses count as parentheses only",
         "f(function() {\nx;\n});\ny;", "f(function() {\n\tx;\n\t});\ny;\n"},
        {"a line comment is not recognised: its brace counts",
         "// {\nt;", "// {\n\tt;\n"},
        {"a ')' not last on the line sets no extra indent",
         "if (a) b();\nc();", "if (a) b();\nc();\n"},
        {"an empty line takes the pending extra indent",
         "if (a)\n\nb();", "if (a)\n\t\nb();\n"},
        {"more closers than openers indent as depth 0",
         "}\n}\n]\n)\n{\nx;\n}\ny;", "}\n}\n]\n)\n{\n\tx;\n}\ny;\n"},
        {"an empty text gives an empty text", "", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.expected, Reindent(row.source)) << row.name;
}

TEST(SourceViewText, DeepNestingDrawsAtMostAHundredTabs)
{
    // 5000 open parentheses would mean 5000 tabs on each later line without the cap, making the
    // output grow with depth times lines.
    const std::string openers(5000, '(');
    std::string source = openers + "\n";
    for (int i = 0; i < 1000; ++i)
        source += "x\n";
    const std::string out = Reindent(source);
    // The first line takes 5001 characters. Each of the 1000 others takes 100 tabs, the "x" and a
    // line feed, 102 in all, which makes 107001.
    EXPECT_EQ(openers.size() + 1 + 1000 * (100 + 2), out.size());
    EXPECT_EQ(std::string(100, '\t') + "x\n", out.substr(openers.size() + 1, 102));
}

} // namespace
