// Syntax errors of the converter: the codes, the lines of the ParseError
// records, the owner hooks they reach, the four-argument overload, and the
// nesting cap on hostile text.
#include "ConvertOwners.h"

#include "lumbase/error/Cy_LastError.h"

#include <gtest/gtest.h>

using namespace convert_test;

namespace {

// Feeds broken script text to the converter and checks that the failure looks the same from each
// side: the code returned, the Cy_ParseErrorObject left as the last managed error, and the reports
// recorded by the FormOwner passed in. Most tests go through Convert; the others drive a
// Cy_ScriptCompileModule or call CyScriptCompileReport with a hand-made error. LastParseError
// reads state that outlives a conversion, so it must be called straight after the one whose error
// is wanted.
const Cy_ParseErrorObject* LastParseError()
{
    // Static, so that the raw pointer returned below still has this variant behind it after the
    // return; a local one would be destroyed first. The next call overwrites it, so no pointer
    // from an earlier call may be kept.
    static Cy_Variant held;
    held = CyLastManagedErrorValue();
    const Cy_Object* object = held.ToObject();
    // The type is checked before the cast, so a last error that is no parse error comes back as
    // null and the tests can assert on it.
    return object && object->IsInstanceOf(Cy_ParseErrorObject::_TypeCode())
               ? static_cast<const Cy_ParseErrorObject*>(object)
               : nullptr;
}

TEST(ScriptCompileError, CodesAndLines)
{
    struct Row {
        const char* what;
        const char* text;
        // Unsigned because the codes have the top bit set; the checks cast to int32_t, so
        // 0x85000006 is compared as -2063597562.
        uint32_t code;
        // Counted from 1 over the whole text, with "\r\n" as one break. In the nested function row
        // the bad line follows three breaks, so 4 is expected, not a line within the inner body.
        int line;
    } rows[] = {
        {"unterminated string at statement start", "x = 1;\r\n\"abc", 0x85000006u, 2},
        {"a second statement on a line", "a = 1 b = 2", 0x85000008u, 1},
        {"include without a literal", "include lib;", 0x85000104u, 1},
        {"include of an empty name", "include \"\";", 0x85000127u, 1},
        {"include followed on its line", "include \"a.jjs\" x = 1;", 0x85000008u, 1},
        {"property named eval", "x = 1;\r\na.eval = 1;", 0x8500010Fu, 2},
        {"yield", "yield;", 0x8500002Cu, 1},
        {"yield as a body", "if (x)\r\n  yield = 1;", 0x8500002Cu, 2},
        {"each", "each (x) {}", 0x85000006u, 1},
        {"else alone", "else x = 1;", 0x8500001Cu, 1},
        {"catch alone", "catch (e) {}", 0x85000121u, 1},
        {"finally alone", "finally {}", 0x85000121u, 1},
        {"case outside switch", "case 1: x = 1;", 0x85000122u, 1},
        {"default outside switch", "default: x = 1;", 0x85000123u, 1},
        {"unterminated regular expression", "x = /ab\r\ny = 1;", 0x8500011Au, 1},
        {"identifier expected", "var 5;", 0x85000125u, 1},
        {"unbalanced function body", "function f() {\r\n  if (x) {\r\n", 0x8500000Du, 3},
        {"missing function body", "function f() x", 0x8500000Cu, 1},
        {"error in a function body", "function f() {\r\n  x = 1;\r\n  y = = 2;\r\n}", 0x85000006u, 3},
        {"error in a nested function body",
         "var a = 1;\r\nfunction f() {\r\n  function g() {\r\n    z = = 1;\r\n  }\r\n}", 0x85000006u, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A new owner for each row, so the count of one report below covers this row alone.
        FormOwner form;
        const Converted got = Convert(form, row.text, 1);
        EXPECT_EQ(got.result, int32_t(row.code));
        // A syntax error leaves no partial output: the first row has a valid "x = 1;" ahead of the
        // error and still yields an empty string.
        EXPECT_EQ(got.out, "");
        const Cy_ParseErrorObject* error = LastParseError();
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->m_code, int32_t(row.code));
        EXPECT_EQ(error->m_line, row.line);
        EXPECT_EQ(std::string(error->m_fileName.GetString()), "C:\\p\\Form1.jfdl");
        // The record calls itself "ParseError", while the owner hook receives "TypeError" for the
        // same failure, as the later tests check.
        EXPECT_EQ(std::string(error->m_kind.GetString()), "ParseError");
        ASSERT_EQ(form.reports.size(), 1u);
        EXPECT_EQ(form.reports[0].code, int32_t(row.code));
        EXPECT_EQ(form.reports[0].line, row.line);
        // The last row has a valid "var a = 1;" before the error, and even so nothing may have
        // been recorded here.
        EXPECT_TRUE(form.declared.empty());
    }
}

TEST(ScriptCompileError, BaseLineCountsOutsideFunctionBodiesOnly)
{
    FormOwner form;
    // The last argument is the base line. The error is on the third line of the text, so 10 + 3 =
    // 13 is expected.
    const Converted outside = Convert(form, "var a = 1;\r\nvar b = 2;\r\nvar c = = 3;\r\n", 1, "F.jfdl", 10);
    EXPECT_EQ(outside.result, int32_t(0x85000006u));
    ASSERT_NE(LastParseError(), nullptr);
    EXPECT_EQ(LastParseError()->m_line, 13);

    // The same base of 10, but the error is inside a function body, where it is not added: the
    // third line stays 3.
    const Converted inside = Convert(form, "function f() {\r\nvar b = 2;\r\nvar c = = 3;\r\n}", 1, "F.jfdl", 10);
    EXPECT_EQ(inside.result, int32_t(0x85000006u));
    ASSERT_NE(LastParseError(), nullptr);
    EXPECT_EQ(LastParseError()->m_line, 3);
}

TEST(ScriptCompileError, HookAndValuesFollowTheCode)
{
    // A redeclared constant names its token: two values.
    FormOwner form;
    ASSERT_EQ(Convert(form, "const k = 1;\r\nconst k = 2;", 1).result, int32_t(0x85000124u));
    ASSERT_EQ(form.reports.size(), 1u);
    const Reported& named = form.reports[0];
    EXPECT_TRUE(named.twoValues);
    EXPECT_EQ(named.file, "C:\\p\\Form1.jfdl");
    EXPECT_EQ(named.line, 2);
    EXPECT_EQ(named.kind, "TypeError");
    EXPECT_EQ(named.first.GetTag(), CY_VT_STRING);
    EXPECT_EQ(std::string(named.first.ToString().GetString()), "k");
    EXPECT_EQ(named.second.GetTag(), CY_VT_INT32);
    EXPECT_EQ(named.second.ToInt32(0, 0), 2);
    EXPECT_EQ(named.flags, 1);

    // Every other parse code: one value, the line.
    FormOwner other;
    ASSERT_EQ(Convert(other, "x = 1;\r\n\r\nelse y;", 1).result, int32_t(0x8500001Cu));
    ASSERT_EQ(other.reports.size(), 1u);
    EXPECT_FALSE(other.reports[0].twoValues);
    EXPECT_EQ(other.reports[0].file, "C:\\p\\Form1.jfdl");
    EXPECT_EQ(other.reports[0].line, 3);
    EXPECT_EQ(other.reports[0].kind, "TypeError");
    EXPECT_EQ(other.reports[0].first.GetTag(), CY_VT_INT32);
    EXPECT_EQ(other.reports[0].first.ToInt32(0, 0), 3);
    EXPECT_EQ(other.reports[0].flags, 1);
}

TEST(ScriptCompileError, ReportChoosesTheHookByCode)
{
    // One error object serves all rows, so only the code passed to the call can make the hooks
    // differ.
    Cy_ParseErrorObject error(Cy_XString("F.jfdl"), 7, 0, Cy_XString("tok"));
    // The codes ending in 25 and 107 lie between two-value codes, so choosing the hook by a range
    // instead of by single codes would fail here.
    struct Row {
        uint32_t code;
        bool twoValues;
    } rows[] = {{0x85000024u, true},  {0x85000026u, true},  {0x85000106u, true},  {0x85000108u, true},
                {0x85000124u, true},  {0x85000006u, false}, {0x85000025u, false}, {0x85000107u, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        FormOwner form;
        CyScriptCompileReport(&form, int32_t(row.code), &error);
        ASSERT_EQ(form.reports.size(), 1u);
        const Reported& got = form.reports[0];
        EXPECT_EQ(got.twoValues, row.twoValues);
        EXPECT_EQ(got.code, int32_t(row.code));
        EXPECT_EQ(got.file, "F.jfdl");
        EXPECT_EQ(got.line, 7);
        EXPECT_EQ(got.kind, "TypeError");
        if (row.twoValues) {
            EXPECT_EQ(std::string(got.first.ToString().GetString()), "tok");
            EXPECT_EQ(got.second.ToInt32(0, 0), 7);
        } else {
            EXPECT_EQ(got.first.ToInt32(0, 0), 7);
        }
    }
    // No parse error: the converter's own source name at line 0.
    FormOwner form;
    // The table above lists this code as a two-value one; without an error object there is no
    // token to name, and the one-value hook is expected.
    CyScriptCompileReport(&form, int32_t(0x85000124u), nullptr);
    ASSERT_EQ(form.reports.size(), 1u);
    EXPECT_FALSE(form.reports[0].twoValues);
    EXPECT_EQ(form.reports[0].file, "Cy_ScriptCompile");
    EXPECT_EQ(form.reports[0].line, 0);
    EXPECT_EQ(form.reports[0].first.ToInt32(0, 0), 0);
    // Without an owner there is no hook to observe, so this checks only that the call returns.
    CyScriptCompileReport(nullptr, -1, nullptr);
}

TEST(ScriptCompileError, FourArgumentOverloadCopiesTheErrorOnlyOnFailure)
{
    FormOwner form;
    Cy_ScriptCompileModule module;
    module.SetScriptInfo(Cy_XString("F.jfdl"), Cy_XString("x = 1;"), 0);
    Cy_XString out;
    // A marker value: finding the integer 7 again after the successful call shows that success
    // leaves the argument untouched.
    Cy_Variant error(int32_t(7));
    ASSERT_EQ(module.PrecompileScript(&form, out, error, 1), 0);
    EXPECT_EQ(error.GetTag(), CY_VT_INT32);
    EXPECT_EQ(error.ToInt32(0, 0), 7);

    module.SetScriptInfo(Cy_XString("F.jfdl"), Cy_XString("x = 1;\r\nx = = 2;"), 0);
    ASSERT_EQ(module.PrecompileScript(&form, out, error, 1), int32_t(0x85000006u));
    const Cy_Object* object = error.ToObject();
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->IsInstanceOf(Cy_ParseErrorObject::_TypeCode()));
    EXPECT_EQ(static_cast<const Cy_ParseErrorObject*>(object)->m_line, 2);

    // A refusal of the walk hands out no parse error, not even an earlier one.
    module.SetScriptInfo(Cy_XString("F.jfdl"), Cy_XString("let y = 1;"), 0);
    ASSERT_EQ(module.PrecompileScript(&form, out, error, 1), -1);
    // The variant still held the parse error of the previous call, so null here means that this
    // failure replaced it.
    EXPECT_EQ(error.ToObject(), nullptr);
    EXPECT_EQ(CyLastManagedError(), -1);
}

TEST(ScriptCompileError, NoOwnerAnswersMinusOne)
{
    Cy_ScriptCompileModule module;
    // The previous test converts this same text with result 0, so the -1 below comes from the null
    // owner alone.
    module.SetScriptInfo(Cy_XString("F.jfdl"), Cy_XString("x = 1;"), 0);
    Cy_XString out;
    EXPECT_EQ(module.PrecompileScript(nullptr, out, 1), -1);
    EXPECT_EQ(std::string(out.GetString()), "");
}

TEST(ScriptCompileError, EachFailureReportsItsOwnLine)
{
    // The same code twice in a row: the second text's line, not the first's.
    FormOwner form;
    ASSERT_EQ(Convert(form, "x = = 1;", 1).result, int32_t(0x85000006u));
    ASSERT_EQ(Convert(form, "\r\n\r\n\r\nx = = 1;", 1).result, int32_t(0x85000006u));
    ASSERT_EQ(form.reports.size(), 2u);
    EXPECT_EQ(form.reports[0].line, 1);
    EXPECT_EQ(form.reports[1].line, 4);
}

TEST(ScriptCompileError, NestingWithinTheLimitConverts)
{
    // The input and the expected output grow side by side and differ only in the operator, so the
    // rewrite of "<>" is checked at 40 levels deep as well.
    std::string text = "x = ";
    std::string body = "x = ";
    for (int i = 0; i < 40; ++i) {
        text += "(";
        body += "(";
    }
    text += "a <> b";
    body += "a != b";
    for (int i = 0; i < 40; ++i) {
        text += ")";
        body += ")";
    }
    text += ";";
    body += ";";
    FormOwner form;
    const Converted got = Convert(form, text, 1);
    EXPECT_EQ(got.result, 0);
    EXPECT_EQ(got.out, FormEnvelope(body));
}

TEST(ScriptCompileError, DeepNestingFailsWithTheSyntaxCode)
{
    for (const char* opener : {"(", "[", "{", "x = function() {", "if (x) "}) {
        SCOPED_TRACE(opener);
        std::string text;
        // The division keeps the texts about equally long: "(" is repeated 100001 times and the
        // 16-character function opener 6251 times, each just over 100000 characters.
        for (int i = 0; i < 100000 / int(std::strlen(opener)) + 1; ++i)
            text += opener;
        FormOwner form;
        const Converted got = Convert(form, text, 1);
        // An unclosed function body in the first table gives 0x8500000D, so this code for the
        // function opener points to the depth and not to the missing braces.
        EXPECT_EQ(got.result, int32_t(0x85000006u));
        EXPECT_EQ(got.out, "");
    }
}

}  // namespace
