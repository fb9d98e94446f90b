// The converter's output around the body: include lines, the registerScript
// envelope for each kind of owner, the _init_form_method table and the
// declarations the owner receives.
#include "ConvertOwners.h"

#include <gtest/gtest.h>

using namespace convert_test;

namespace {

// Short texts are converted for the three kinds of owner, and mostly the whole output is compared,
// byte for byte, with an expected string built around FormEnvelope. The flags are sums: 3 is 1 and
// 2, 17 is 16 and 1, 257 is 256 and 1. Flag 1 strips type annotations and flag 2 asks for the
// _init_form_method table. Tests that look at declarations read them from the recording owner
// after the conversion.
const char kIncludeThenFunction[] = "include \"lib::a.jjs\";\r\nfunction f() { return 1; }\r\n";

// The reference is a quoted string for forms and applications but a bare name for a script-file
// context, both in the include line and in the opening line.
TEST(ScriptCompileEnvelope, IncludeLinesAndOpeningLineForEachOwner)
{
    FormOwner form;
    ApplicationOwner application;
    ScriptFileOwner scriptFile;
    struct Row {
        const char* what;
        Cy_Object* owner;
        const char* reference;
    } rows[] = {
        {"form", &form, "\"Form1.jfdl\""},
        {"application", &application, "\"Form1.jfdl\""},
        {"script-file context", &scriptFile, "Form1.jfdl"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Converted got = Convert(*row.owner, kIncludeThenFunction, 1);
        ASSERT_EQ(got.result, 0);
        // The include stays in the body behind "//", so the lines after it keep their places. The
        // blank line before "});" comes from the body's own line end followed by the envelope's.
        EXPECT_EQ(got.out, std::string("this.addIncludeScript(") + row.reference + ", \"lib::a.jjs\");\r\n" +
                               "this.registerScript(" + row.reference + ", function() {\r\n" +
                               "//include \"lib::a.jjs\";\r\nfunction f() { return 1; }\r\n" + "\r\n});\r\n");
    }
}

// Both slash kinds count as separators and the last of either wins: "C:\\p/q\\e.jfdl" gives
// "e.jfdl". A name with no separator is used whole.
TEST(ScriptCompileEnvelope, NameIsTakenAfterTheLastSeparatorOrWhole)
{
    FormOwner form;
    EXPECT_EQ(Convert(form, "x = 1;", 1, "Form2.jfdl").out, FormEnvelope("x = 1;", "\"Form2.jfdl\""));
    EXPECT_EQ(Convert(form, "x = 1;", 1, "a\\b\\c.jfdl").out, FormEnvelope("x = 1;", "\"c.jfdl\""));
    EXPECT_EQ(Convert(form, "x = 1;", 1, "/home/p/forms/d.jfdl").out, FormEnvelope("x = 1;", "\"d.jfdl\""));
    EXPECT_EQ(Convert(form, "x = 1;", 1, "C:\\p/q\\e.jfdl").out, FormEnvelope("x = 1;", "\"e.jfdl\""));
}

// Only includes ahead of the first statement produce addIncludeScript lines, while later ones are
// still commented out. In the flag 16 row, "var x = 1;" is missing from the body although the
// include line above the envelope is complete.
TEST(ScriptCompileEnvelope, BodyShapes)
{
    struct Row {
        const char* what;
        const char* text;
        int flags;
        std::string out;
    } rows[] = {
        {"only comments: no records, nothing copied", "// one\r\n/* two */\r\n", 1, FormEnvelope("")},
        {"an include after the first statement: no include line, still commented out",
         "var a = 1;\r\ninclude \"lib::b.jjs\";\r\n", 1, FormEnvelope("var a = 1;\r\n//include \"lib::b.jjs\";\r\n")},
        {"two leading includes, each its line", "include \"a.jjs\"\r\ninclude 'b.jjs';\r\nx = 1;",  1,
         "this.addIncludeScript(\"Form1.jfdl\", \"a.jjs\");\r\nthis.addIncludeScript(\"Form1.jfdl\", 'b.jjs');\r\n" +
             FormEnvelope("//include \"a.jjs\"\r\n//include 'b.jjs';\r\nx = 1;")},
        {"flag 16 stops the body after the include keyword", "include \"lib::a.jjs\";\r\nvar x = 1;\r\n", 17,
         "this.addIncludeScript(\"Form1.jfdl\", \"lib::a.jjs\");\r\n" + FormEnvelope("//include\r\n")},
        {"flag 256 gives the same text", "if (a <> b)\r\n  x = 1\r\nelse y = 2\r\nwhile (x) x--;", 257,
         FormEnvelope("if (a != b)\r\n  x = 1\r\nelse y = 2\r\nwhile (x) x--;")},
        {"trailing comment after the last token", "x = 1; // done\r\n", 1, FormEnvelope("x = 1; // done\r\n")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new owner for each row keeps one row's declarations from meeting the next row's.
        FormOwner form;
        const Converted got = Convert(form, row.text, row.flags);
        EXPECT_EQ(got.result, 0);
        EXPECT_EQ(got.out, row.out);
    }
}

// Variables and functions share one table in source order, hence v, f, w rather than grouped by
// kind. A variable without an initialiser is listed too. With the same flags, the other two owners
// get nothing after the envelope.
TEST(ScriptCompileEnvelope, InitFormMethodListsTheTableInOrderForFormsOnly)
{
    const char text[] = "var v = 1;\r\nfunction f() {}\r\nvar w;\r\n";
    FormOwner form;
    const Converted got = Convert(form, text, 3);
    ASSERT_EQ(got.result, 0);
    EXPECT_EQ(got.out, FormEnvelope("var v = 1;\r\nfunction f() {}\r\nvar w;\r\n") +
                           "\r\nfunction _init_form_method() {\r\n"
                           "\tthis._addVariable(\"v\", v);\r\n"
                           "\tthis._addFunction(\"f\", f);\r\n"
                           "\tthis._addVariable(\"w\", w);\r\n"
                           "}\r\n");

    ApplicationOwner application;
    EXPECT_EQ(Convert(application, text, 3).out, FormEnvelope("var v = 1;\r\nfunction f() {}\r\nvar w;\r\n"));
    ScriptFileOwner scriptFile;
    // The script-file name "lib_a" has no separator and appears without quotes.
    EXPECT_EQ(Convert(scriptFile, text, 3, "lib_a").out,
              FormEnvelope("var v = 1;\r\nfunction f() {}\r\nvar w;\r\n", "lib_a"));
}

// With flags 0 a form keeps its text as written, while the other owners lose both the parameter
// type and the return type, as if flag 1 were set.
TEST(ScriptCompileEnvelope, ApplicationsAndScriptFilesAlwaysStripAnnotations)
{
    const char text[] = "function f(a : int) : int { return a; }";
    FormOwner form;
    EXPECT_EQ(Convert(form, text, 0).out, FormEnvelope(text));
    ApplicationOwner application;
    EXPECT_EQ(Convert(application, text, 0).out, FormEnvelope("function f(a) { return a; }"));
    ScriptFileOwner scriptFile;
    EXPECT_EQ(Convert(scriptFile, text, 0, "lib_a").out, FormEnvelope("function f(a) { return a; }", "lib_a"));
}

// Only top-level names are declared. The local variable inner and the name g of a function
// expression must not arrive, which leaves exactly a, b and f.
TEST(ScriptCompileEnvelope, EveryTableEntryReachesTheOwnerWithFlags3)
{
    FormOwner form;
    ASSERT_EQ(Convert(form, "var a, b = 2;\r\nfunction f() { var inner; }\r\nx = function g() {};\r\n", 1).result, 0);
    // This has to be an assertion that stops the test, because the loop below indexes three
    // entries.
    ASSERT_EQ(form.declared.size(), 3u);
    const char* names[] = {"a", "b", "f"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(form.declared[i].name, names[i]);
        EXPECT_EQ(form.declared[i].flags, 3);
    }
    EXPECT_TRUE(form.reports.empty());
}

// The module is reused on purpose: old and gone come from its first text and must not show up in
// the second table. The form still holds the first run's declarations, so the output is checked
// here rather than the owner's log.
TEST(ScriptCompileEnvelope, AModuleConvertedAgainDeclaresOnlyItsPresentText)
{
    FormOwner form;
    Cy_ScriptCompileModule module;
    module.SetScriptInfo(Cy_XString("Form1.jfdl"), Cy_XString("var old = 1;\r\nfunction gone() {}"), 0);
    Cy_XString first;
    ASSERT_EQ(module.PrecompileScript(&form, first, 3), 0);
    module.SetScriptInfo(Cy_XString("Form1.jfdl"), Cy_XString("var kept = 1;"), 0);
    Cy_XString second;
    ASSERT_EQ(module.PrecompileScript(&form, second, 3), 0);
    EXPECT_EQ(std::string(second.GetString()), FormEnvelope("var kept = 1;", "\"Form1.jfdl\"") +
                                                    "\r\nfunction _init_form_method() {\r\n"
                                                    "\tthis._addVariable(\"kept\", kept);\r\n}\r\n");
}

// Output is added after what the caller's string already holds, so a caller that reuses a string
// for a second conversion gets both texts.
TEST(ScriptCompileEnvelope, OutputIsAppendedToTheCallersText)
{
    FormOwner form;
    Cy_ScriptCompileModule module;
    module.SetScriptInfo(Cy_XString("F.jfdl"), Cy_XString("x = 1;"), 0);
    Cy_XString out("// before\n");
    ASSERT_EQ(module.PrecompileScript(&form, out, 1), 0);
    EXPECT_EQ(std::string(out.GetString()), "// before\n" + FormEnvelope("x = 1;", "\"F.jfdl\""));
}

TEST(ScriptCompileEnvelope, TypeIdentity)
{
    Cy_ScriptCompileModule module;
    EXPECT_STREQ(Cy_ScriptCompileModule::_TypeName(), "ScriptCompileModule");
    EXPECT_STREQ(module.GetTypeName(), "ScriptCompileModule");
    // The type code is the address of the type name, so the name function has to return the same
    // pointer on every call.
    EXPECT_EQ(Cy_ScriptCompileModule::_TypeCode(), reinterpret_cast<uintptr_t>(Cy_ScriptCompileModule::_TypeName()));
    EXPECT_TRUE(module.IsInstanceOf("ScriptCompileModule"));
    // The base type is recognised both by code and by name, and an unrelated type is refused.
    EXPECT_TRUE(module.IsInstanceOf(Cy_ScriptModule::_TypeCode()));
    EXPECT_TRUE(module.IsInstanceOf("ScriptModule"));
    EXPECT_FALSE(module.IsInstanceOf("ParseErrorObject"));
    Cy_ScriptCompileModuleArrayObject modules;
    EXPECT_STREQ(modules.GetTypeName(), "ScriptCompileModuleArray");
}

}  // namespace
