// Form and layout statements, byte for byte.
#include "lumemit/emit/FormEmitters.h"

#include <gtest/gtest.h>

#include <string>

using namespace lumemit;

namespace FormEmittersTest {

std::string S(const Cy_XString& text) { return std::string(text.GetString(), size_t(text.GetLength())); }
Cy_XString X(const char* text) { return Cy_XString(text); }

// The rows of LayoutStatementPrefixes show what the fields do: 0, 0 addresses the component
// through p, 0, 1 puts the reference between p and the component, and a first of 1 starts the
// statement from the reference itself with one tab instead of two.
LayoutTarget Target(int first, int second, const char* reference)
{
    LayoutTarget target;
    target.first = first;
    target.second = second;
    target.reference = Cy_XString(reference);
    return target;
}

TEST(EmitFormStatements, TheFormsOwnStatements)
{
    EXPECT_EQ(S(ScriptThisSetter(X("titletext"), X("T"))), "this.set_titletext(\"T\");\n");
    EXPECT_EQ(S(ScriptThisGetSetter(X("p"), X("v"))), "this.getSetter(\"p\").set(\"v\");\n");
    // The handler's name is written as a member of this, without quotes, so it has to be a valid
    // script identifier.
    EXPECT_EQ(S(ScriptThisAddEventHandler(X("onload"), X("f_onload"))),
              "this.addEventHandler(\"onload\", this.f_onload, this);\n");
    // Positions go in unquoted, as numbers.
    EXPECT_EQ(S(ScriptSetFormPosition(X("0"), X("0"), X("1024"), X("768"))), "this._setFormPosition(0,0,1024,768);\n");
}

TEST(EmitFormStatements, ConstructorGuardIndentsItsBody)
{
    // The second text follows the closing brace, outside the guard and without indent. An empty
    // body leaves the braces with no line between them.
    EXPECT_EQ(S(ScriptFormConstructorGuard(X(""), X("t"))), "if (Form == this.constructor) {\n}\nt");
    EXPECT_EQ(S(ScriptFormConstructorGuard(X("a\nb\n"), X(""))), "if (Form == this.constructor) {\n    a\n    b\n}\n");
    // Each line with text gets four spaces; the blank line stays empty, with no trailing spaces.
    EXPECT_EQ(S(ScriptFormConstructorGuard(X("a\n\nb\n"), X("t\n"))),
              "if (Form == this.constructor) {\n    a\n\n    b\n}\nt\n");
}

TEST(EmitFormStatements, LayoutDeclarations)
{
    // The layout function is written even when it has no statements, and empty parts leave no
    // blank lines behind.
    EXPECT_EQ(S(ScriptDefaultLayout(X("this"), X("1024"), X("768"), X("s1"), X(""), X(""), X(""))),
              "//-- Default Layout\n"
              "obj = new Layout(\"default\", \"s1\", 1024, 768, this,\n"
              "\t//-- Layout function\n"
              "\tfunction(p) {\n"
              "\t}\n"
              ");\n"
              "this.addLayout(obj.name, obj);\n\n");
    // Both body parts lack a line feed here and get one each. The last text lands between the
    // constructor and addLayout, where obj already holds the new layout, and brings its own line
    // feed.
    EXPECT_EQ(S(ScriptDefaultLayout(X("this"), X("1"), X("2"), X(""), X("a"), X("x"), X("t;\n"))),
              "//-- Default Layout\n"
              "obj = new Layout(\"default\", \"\", 1, 2, this,\n"
              "\t//-- Layout function\n"
              "\tfunction(p) {\n"
              "a\nx\n\t}\n"
              ");\n"
              "t;\nthis.addLayout(obj.name, obj);\n\n");
    // Unlike the default layout, a named one adds a line feed after the first body part only: "x"
    // runs straight into the tab and brace, so the second part has to end its own last line.
    EXPECT_EQ(S(ScriptNamedLayout(X("this"), X("wide"), X("1"), X("2"), X("s"), X("a"), X("x"), X(""))),
              "//-- Normal Layout\n"
              "obj = new Layout(\"wide\", \"s\", 1, 2, this,\n"
              "\t//-- Layout function\n"
              "\tfunction(p) {\n"
              "a\nx\t}\n"
              ");\n"
              "this.addLayout(obj.name, obj);\n\n");
}

TEST(EmitFormStatements, LayoutStatementPrefixes)
{
    // An empty component name drops its dot too, giving p.set_text and not p..set_text. In the
    // setter with an argument the value is quoted but the argument is pasted as it is: set_p("v",
    // 1). LayoutMove takes no target and writes its six values unquoted, so null stays the
    // script's null.
    struct Row {
        Cy_XString produced;
        std::string expected;
    } rows[] = {
        {LayoutSetter(X("button00"), X("text"), X("OK"), Target(0, 0, "")), "\t\tp.button00.set_text(\"OK\");\n"},
        {LayoutSetter(X("button00"), X("text"), X("OK"), Target(0, 1, "div00")),
         "\t\tp.div00.button00.set_text(\"OK\");\n"},
        {LayoutSetter(X("button00"), X("text"), X("OK"), Target(1, 1, "form")), "\tform.button00.set_text(\"OK\");\n"},
        {LayoutSetter(X(""), X("text"), X("OK"), Target(0, 0, "")), "\t\tp.set_text(\"OK\");\n"},
        {LayoutGetSetter(X("b"), X("p"), X("v"), Target(0, 0, "")), "\t\tp.b.getSetter(\"p\").set(\"v\");\n"},
        {LayoutGetSetter(X(""), X("p"), X("v"), Target(1, 0, "form")), "\tform.getSetter(\"p\").set(\"v\");\n"},
        {LayoutSetterWithArgument(X("b"), X("p"), X("v"), X("1"), Target(0, 0, "")), "\t\tp.b.set_p(\"v\", 1);\n"},
        {LayoutSetterWithArgument(X(""), X("p"), X("v"), X("1"), Target(0, 0, "")), "\t\tp.set_p(\"v\", 1);\n"},
        {LayoutMove(X("b"), X("1"), X("2"), X("3"), X("4"), X("null"), X("null")),
         "\t\tp.b.move(1, 2, 3, 4, null, null);\n"},
        {LayoutMove(X(""), X("1"), X("2"), X("3"), X("4"), X("5"), X("6")), "\t\tp.move(1, 2, 3, 4, 5, 6);\n"},
    };
    // A row that differs does not stop the loop, so one run reports every wrong statement.
    for (const auto& row : rows)
        EXPECT_EQ(S(row.produced), row.expected);
}

}  // namespace FormEmittersTest
