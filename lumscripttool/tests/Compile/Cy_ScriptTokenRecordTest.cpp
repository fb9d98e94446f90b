// The records the recording parse makes: the kinds the walks rely on, the
// records of length 0 it inserts, the look-aheads it takes back, and the
// list's growth.
#include "ConvertOwners.h"

#include "lumbase/ScriptLib/Cy_JFunctionObject.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace convert_test;

namespace {

// Each record as "kind/length" in hexadecimal and decimal.
std::string Records(const Cy_ScriptTokenList& list)
{
    std::string text;
    for (int i = 0; i < list.GetCount(); ++i) {
        // Room enough with 32-bit integers: a blank, eight hexadecimal digits, the slash, eleven
        // characters for a signed number and the terminator make 22.
        char item[32];
        // The blank goes before each item but the first, so the joined text has none at either end
        // and can be compared exactly with the table.
        std::snprintf(item, sizeof item, "%s%X/%d", i ? " " : "", unsigned(list[i].kind), list[i].length);
        text += item;
    }
    return text;
}

TEST(ScriptTokenRecord, KindsAndInsertedRecords)
{
    struct Row {
        const char* what;
        const char* text;
        // Flags add up as bits: the last row passes 257, which is 256 for the extra marks plus 1
        // for the annotations.
        int flags;
        // For "var n : int;" the records read var (3 characters), n (1), the colon (1), int (3)
        // and the semicolon (1). A length of 0 marks a record with no text of its own: "o.p.q = 1"
        // ends in 5110/0 because its semicolon is not written, where a written one gives 5110/1.
        const char* records;
    } rows[] = {
        {"annotated var: the colon as STRICT_TYPE_V, the type as names", "var n : Number = 1;", 1,
         "52A0/3 1210/1 5F41/1 1210/6 3601/1 1140/1 5110/1"},
        {"a type word after the colon is a name", "var n : int;", 1, "52A0/3 1210/1 5F41/1 1210/3 5110/1"},
        {"let annotation as STRICT_TYPE_L; the name later a block variable", "for (let q : int = 1; q; ) {}", 1,
         "5230/3 201E/1 52A1/3 1210/1 5F42/1 1210/3 3601/1 1140/1 5110/1 1212/1 5110/1 211E/1 203E/1 213E/1 5110/0"},
        {"member names after a dot, declared names as locals", "var o; o.p.q = 1", 1,
         "52A0/3 1210/1 5110/1 1211/1 390E/1 1222/1 390E/1 1222/1 3601/1 1140/1 5110/0"},
        {"an anonymous function: its body record after the brace", "f = function() {};", 1,
         "1210/1 3601/1 5030/8 201E/1 211E/1 203E/1 5000/0 213E/1 5110/1"},
        {"object literal brace marked", "x = {a: 1}\n", 1, "1210/1 3601/1 1350/0 203E/1 1210/1 3810/1 1140/1 213E/1 5110/0"},
        {"a class: its keyword and its end only", "class C { var v = 1; }\nx;", 1,
         "5820/5 58A0/0 5110/0 1210/1 5110/1"},
        {"final class: one keyword record over both words", "final class C {}", 1, "5820/11 58A0/0 5110/0"},
        {"include keyword, literal, semicolon", "include \"a.jjs\";", 1, "58C0/7 1110/7 5110/1"},
        {"a regular expression literal", "r = /a+/g;", 1, "1210/1 3601/1 1150/5 5110/1"},
        {"an object literal's get x() and get: 1 alike", "o = {get x() { return 1; }, get: 2};", 1,
         "1210/1 3601/1 1350/0 203E/1 1210/3 1210/1 201E/1 211E/1 203E/1 5000/0 213E/1 5120/1 1210/3 3810/1 1140/1 "
         "213E/1 5110/1"},
        {"a for-in head is recorded once", "for (k in o) {}", 1,
         "5230/3 201E/1 1210/1 3969/2 1210/1 211E/1 203E/1 213E/1 5110/0"},
        {"flag 256: line marks and the braces of an unbraced body", "if (x)\n  y = 1;\nz = 2;", 257,
         "5390/0 5280/2 201E/1 1210/1 211E/1 203E/0 5390/0 1210/1 3601/1 1140/1 5110/1 213E/0 5110/0 5390/0 1210/1 "
         "3601/1 1140/1 5110/1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        FormOwner form;
        // A new module for each row, since the list read below belongs to the module and is filled
        // by its conversion.
        Cy_ScriptCompileModule module;
        module.SetScriptInfo(Cy_XString("F.jfdl"), Cy_XString(row.text), 0);
        Cy_XString out;
        // Asserted, because the records are compared only for a conversion that succeeded.
        ASSERT_EQ(module.PrecompileScript(&form, out, row.flags), 0);
        EXPECT_EQ(Records(module.GetTokenList()), row.records);
    }
}

TEST(ScriptTokenRecord, RecordsHoldTheirTextAndAnonymousFunctions)
{
    FormOwner form;
    Cy_ScriptCompileModule module;
    // One named declaration and one anonymous expression, on separate lines, so that both ways of
    // keeping a function and both line numbers are covered.
    module.SetScriptInfo(Cy_XString("F.jfdl"), Cy_XString("function named() {}\nx = function() { return 1; };"), 0);
    Cy_XString out;
    ASSERT_EQ(module.PrecompileScript(&form, out, 1), 0);
    const Cy_ScriptTokenList& list = module.GetTokenList();
    // Counts the body records and also tells them apart: the declaration comes first in the text,
    // so it is number 0.
    int bodies = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        const Cy_ScriptTokenRecord& record = list[i];
        if (record.kind == CY_SCRIPT_TOKEN_FUNCTION_BODY) {
            const Cy_Object* function = record.text.ToObject();
            // The declaration lives in the variable table; the expression in
            // its record.
            if (bodies++ == 0)
                EXPECT_EQ(function, nullptr);
            else
                ASSERT_TRUE(function && function->IsInstanceOf(Cy_JFunctionObject::_TypeCode()));
        } else if (record.length > 0) {
            // The start is an offset into the module's own script text, and start plus length must
            // cut out exactly the text the record holds. Records of length 0 are skipped, as they
            // cover no characters.
            EXPECT_EQ(std::string(record.text.ToString().GetString()),
                      std::string(module.GetScriptText().GetString() + record.start, size_t(record.length)));
        }
    }
    // Without this count the loop would also pass if it had met no body record at all.
    EXPECT_EQ(bodies, 2);
    EXPECT_EQ(list[0].line, 0);
    EXPECT_EQ(list[list.GetCount() - 1].line, 1);
}

TEST(ScriptTokenRecord, ListGrowsByDoublingFromFour)
{
    Cy_ScriptTokenList list;
    EXPECT_EQ(list.GetCapacity(), 0);
    // The capacity after each append: the fifth record no longer fits in 4 and makes it 8, and the
    // ninth no longer fits in 8 and makes it 16.
    const int expected[] = {4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (int i = 0; i < 9; ++i) {
        Cy_ScriptTokenRecord record;
        record.kind = i;
        record.text = Cy_XString("t");
        ASSERT_TRUE(list.Append(record));
        EXPECT_EQ(list.GetCapacity(), expected[i]);
    }
    EXPECT_EQ(list[8].kind, 8);
    list.Truncate(3);
    EXPECT_EQ(list.GetCount(), 3);
    // Clearing gives up the storage as well as the records: the capacity is back at 0, as in a new
    // list.
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCapacity(), 0);
}

}  // namespace
