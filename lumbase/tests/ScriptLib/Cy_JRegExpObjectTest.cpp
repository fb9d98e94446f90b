// The regular-expression object's native face: compile failures and their
// codes, text that is not well-formed UTF-8, and the shared compiled
// patterns.
#include "Cy_ScriptTestHost.h"

#include "lumbase/ScriptLib/Cy_JRegExpObject.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Host = Cy_ObjectPtrT<ScriptTestHost>;

TEST(Cy_JRegExpObject, CompileFailuresAndTheirCodes)
{
    struct Row {
        const char* pattern;
        const char* flags;
        int32_t code;
    };
    const Row rows[] = {
        {"a", "gg", int32_t(0x8500011A)},   {"a", "x", int32_t(0x8500011A)},     {"a", "G", int32_t(0x8500011A)},
        {"(a", "", int32_t(0x85000117)},    {"[a", "", int32_t(0x85000118)},     {"a{3,2}", "", int32_t(0x8500011B)},
        {"[b-a]", "", int32_t(0x85000119)}, {"\xC3(", "", int32_t(0x8500011A)},  // a lead byte without its follower
        {"a", " gim ", 0},                  {"[\\s]", "", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pattern);
        Cy_ObjectPtrT<Cy_JRegExpObject> regexp(new Cy_JRegExpObject);
        EXPECT_EQ(regexp->Compile(Cy_XString(row.pattern), Cy_XString(row.flags)), row.code);
    }
}

TEST(Cy_JRegExpObject, AFailedCompileLeavesNoPatternToSearchWith)
{
    Host host(new ScriptTestHost);
    Cy_ObjectPtrT<Cy_JRegExpObject> regexp(new Cy_JRegExpObject);
    regexp->SetRunBaseObject(host);
    ASSERT_EQ(regexp->Compile(Cy_XString("a"), Cy_XString()), 0);
    EXPECT_EQ(regexp->Compile(Cy_XString("("), Cy_XString()), int32_t(0x85000117));
    Cy_Variant result;
    EXPECT_EQ(regexp->Exec(Cy_XString("a"), result), int32_t(0x85000002));
    regexp->SetRunBaseObject(nullptr);
}

TEST(Cy_JRegExpObject, ASubjectThatIsNotUtf8MatchesNothing)
{
    Host host(new ScriptTestHost);
    Cy_ObjectPtrT<Cy_JRegExpObject> regexp(new Cy_JRegExpObject);
    regexp->SetRunBaseObject(host);
    ASSERT_EQ(regexp->Compile(Cy_XString("."), Cy_XString("g")), 0);
    for (const char* subject : {"\xFF" "a", "a\xC3", "\xE0\x80\x80"}) {
        SCOPED_TRACE(subject);
        Cy_Variant result;
        regexp->ResetSearch();
        EXPECT_EQ(regexp->Exec(Cy_XString(subject), result), 0);
        EXPECT_TRUE(result.IsNull());
    }
    // Encoded surrogate halves are engine text and are searched.
    Cy_Variant result;
    regexp->ResetSearch();
    ASSERT_EQ(regexp->Exec(Cy_XString("\xED\xA0\x80"), result), 0);
    EXPECT_FALSE(result.IsNull());
    result = Cy_Variant();
    regexp->SetRunBaseObject(nullptr);
}

TEST(Cy_JRegExpObject, ARunawayPatternEndsWithoutAMatch)
{
    // Nested repetition over a near-miss backtracks exponentially; the
    // bounds of every run end it as "no match".
    Host host(new ScriptTestHost);
    Cy_ObjectPtrT<Cy_JRegExpObject> regexp(new Cy_JRegExpObject);
    regexp->SetRunBaseObject(host);
    ASSERT_EQ(regexp->Compile(Cy_XString("(a+)+$"), Cy_XString()), 0);
    const Cy_Variant subject(Cy_XString(std::string(40, 'a').append("b").c_str()));
    Cy_Variant result;
    EXPECT_EQ(regexp->method_test(&subject, 1, result), 0);
    EXPECT_EQ(result.ToBoolean(), 0);
    regexp->SetRunBaseObject(nullptr);
}

}  // namespace
