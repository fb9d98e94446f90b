// The rewrites of the walks: "<>" inside parenthesised stretches,
// annotations, classes, includes, the `let` refusal, and the function bodies
// copied as they stand.
#include "ConvertOwners.h"

#include "lumscripttool/Compile/Cy_ScriptCompileWalk.h"

#include <gtest/gtest.h>

using namespace convert_test;

namespace {

// Converts small scripts and compares the entire output with the expected body wrapped by
// FormEnvelope, so even one stray blank fails a row. One table holds texts that convert with
// result 0. The other holds texts stopped by a let, where the result is -1 but the output up to
// that point is still handed out. Rows with classes build their expected text from
// kCyScriptClassRemoved, so they follow any change to its wording, while its length is checked
// separately.
TEST(ScriptCompileRewrite, ClassCommentIsEightySevenCharacters)
{
    EXPECT_EQ(std::string(kCyScriptClassRemoved).size(), 87u);
}

// Several rows come in pairs, one that triggers a rewrite and a near twin that must not: "x = (a)
// <> b;" changes and "x = a <> b;" stays. Check both halves when changing a walk.
TEST(ScriptCompileRewrite, Table)
{
    const std::string removed = kCyScriptClassRemoved;
    struct Row {
        const char* what;
        const char* text;
        // Flag 1 also decides about blanks. With it, "var n : int = 5;" loses the blank before the
        // colon and becomes "var n = 5;"; without it, the blanks on both sides of the annotation
        // remain, giving two before the equals sign.
        int flags;
        // The expected text without its envelope. It is a std::string because the class rows are
        // joined at run time.
        std::string body;
    } rows[] = {
        {"<> in a condition", "if (a <> b) x = 1;", 1, "if (a != b) x = 1;"},
        {"<> outside parentheses stays", "x = a <> b;", 1, "x = a <> b;"},
        {"!= is kept as written", "if (a != b) x = 1;", 1, "if (a != b) x = 1;"},
        {"<> in the rest of the statement after a parenthesis", "x = (a) <> b;", 1, "x = (a) != b;"},
        {"<> in nested parentheses and brackets", "f(g(a <> b), [c <> d]);", 1, "f(g(a != b), [c != d]);"},
        {"var annotation with flag 1", "var n : int = 5;", 1, "var n = 5;"},
        {"var annotation without flag 1", "var n : int = 5;", 0, "var n  = 5;"},
        {"dotted annotation", "var d : lumetra.Dataset;", 1, "var d;"},
        {"parameter and return annotations", "function f(a : int) : int { return a; }", 1,
         "function f(a) { return a; }"},
        {"several parameters", "function f(a : int, b, c : x.Y) { }", 1, "function f(a, b, c) { }"},
        {"annotations stay in parentheses without flag 1", "function f(a : int) : int { return a; }", 0,
         "function f(a : int) : int { return a; }"},
        {"void result", "function f() : void { }", 1, "function f() { }"},
        {"class with base and method", "class B extends A {\r\n  function m() { return {a: 1}; }\r\n}\r\nvar n = 2;",
         1, removed + "\r\nvar n = 2;"},
        {"final class", "final class C { var v = 1; }\r\nx = 1;", 1, removed + "\r\nx = 1;"},
        {"for with let converts", "for (let i = 0; i < 2; i++) { s += i; }", 1,
         "for (let i = 0; i < 2; i++) { s += i; }"},
        {"function bodies are copied as they stand",
         "function g(p) { if (a <> b) { let q : int = 1; include \"x.jjs\"; } }", 1,
         "function g(p) { if (a <> b) { let q : int = 1; include \"x.jjs\"; } }"},
        {"function expression bodies too", "var h = function (a : int) { return a <> 1; };", 1,
         "var h = function (a) { return a <> 1; };"},
        {"blanks, line breaks and comments in parentheses survive",
         "foo( a, // first\r\n     b /* second */ <> c );", 1, "foo( a, // first\r\n     b /* second */ != c );"},
        {"an object literal's braces are a block: <> stays there", "f({a: x <> y, b: [1, 2]}, c <> d);", 1,
         "f({a: x <> y, b: [1, 2]}, c != d);"},
        {"regular expression literal", "if (/a(b/.test(s)) x = 1;", 1, "if (/a(b/.test(s)) x = 1;"},
        {"a class word after a parenthesis: the stretch is given up, its ( kept", "if (x <> y) class A {}\r\nz = 1;",
         1, "if (x <> y) " + removed + "\r\nz = 1;"},
        {"the statement after a typed function keeps its checks", "function f() : int { return 1; }\r\nvar z : int;", 1,
         "function f() { return 1; }\r\nvar z;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FormOwner form;
        const Converted got = Convert(form, row.text, row.flags);
        EXPECT_EQ(got.result, 0);
        EXPECT_EQ(got.out, FormEnvelope(row.body));
    }
}

TEST(ScriptCompileRewrite, LetAtBlockLevelFailsWithTheEnvelopeClosed)
{
    struct Row {
        const char* what;
        const char* text;
        // The output stops right before the let, keeping what was already copied. In the braced
        // row that includes the line break and the two blanks of indentation, and the open brace
        // gets no partner; in the first row "var b = 3;" is missing.
        std::string body;
    } rows[] = {
        {"top level", "var a = 1;\r\nlet x = 2;\r\nvar b = 3;", "var a = 1;\r\n"},
        {"braced block", "if (c) {\r\n  let y = 1;\r\n}", "if (c) {\r\n  "},
        {"after a call without a semicolon", "x = f(a)\r\nlet y = 1;", "x = f(a)\r\n"},
        {"after a do-while without a semicolon", "do x++; while (x < 3)\r\nlet y = 1;", "do x++; while (x < 3)\r\n"},
        {"after a typed function", "function f() : int { return 1; }\r\nlet y = 1;", "function f() { return 1; }\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FormOwner form;
        const Converted got = Convert(form, row.text, 1);
        EXPECT_EQ(got.result, -1);
        // Unlike a syntax error, which leaves the output empty, this failure still delivers a
        // complete envelope around the partial body.
        EXPECT_EQ(got.out, FormEnvelope(row.body));
        ASSERT_EQ(form.reports.size(), 1u);
        const Reported& report = form.reports[0];
        EXPECT_FALSE(report.twoValues);
        EXPECT_EQ(report.code, -1);
        EXPECT_EQ(report.file, "Cy_ScriptCompile");
        EXPECT_EQ(report.line, 0);
        EXPECT_EQ(report.kind, "TypeError");
        EXPECT_EQ(report.first.GetTag(), CY_VT_INT32);
        EXPECT_EQ(report.first.ToInt32(0, 0), 0);
        EXPECT_EQ(report.flags, 1);
    }
}

}  // namespace
