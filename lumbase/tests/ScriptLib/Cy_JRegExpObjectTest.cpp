// The regular-expression object's native face: compile failures and their
// codes, text that is not well-formed UTF-8 (and the verdict on a subject
// that its block keeps), and the shared compiled patterns.
#include "Cy_ScriptTestHost.h"

#include "lumbase/ScriptLib/Cy_JRegExpObject.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "text/Cy_Pcre_p.h"
#include "text/Cy_TextOccurrences_p.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Host = Cy_ObjectPtrT<ScriptTestHost>;

std::string Repeat(const std::string& piece, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k)
        out += piece;
    return out;
}

Cy_XString X(const std::string& s)
{
    return Cy_XString(s.data(), int(s.size()));
}

bool KeepsFacts(const Cy_XString& text)
{
    return text.GetCapacity() >= Cy_SharedBuffer::kTextFactsMinCapacity;
}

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

// The verdict on a whole subject is the byte check's, for texts large
// enough to keep it and small ones; a large text asked again is not
// checked again, whichever the verdict was.
TEST(Cy_JRegExpObject, TheSubjectVerdictIsLearntOncePerText)
{
    const std::string texts[] = {
        Repeat("abc", 1000),
        Repeat("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", 300),
        Repeat("\xED\xA0\xBD-", 500),  // surrogate halves are engine text
        Repeat("x", 1500) + "\xFF" + Repeat("y", 500),
        Repeat("m\xC3\xA9", 700) + "\xE2\x82",  // cut off at the end
        Repeat("\xC3\xA9", 600) + "\xC0\x80",   // an overlong form
        Repeat("z", 1200) + "\xF4\x90\x80\x80",  // past U+10FFFF
        Repeat("q", 1200) + std::string("\0", 1) + "\xC3\xA9",
        "ab\xC3\xA9",
        "a\xFF",
    };
    for (const std::string& bytes : texts) {
        SCOPED_TRACE(bytes.substr(0, 8));
        const Cy_XString text = X(bytes);
        const bool expected = lum::CyIsPcreSafeUtf8(bytes.data(), int(bytes.size()));
        EXPECT_EQ(lum::CyIsPcreSafeText(text), expected);
        const int64_t before = lum::CyPcreBytesChecked();
        EXPECT_EQ(lum::CyIsPcreSafeText(text), expected);
        if (KeepsFacts(text)) {
            EXPECT_EQ(lum::CyPcreBytesChecked(), before);
        }
        const Cy_XString other = text;  // another holder of the block knows it too
        EXPECT_EQ(lum::CyIsPcreSafeText(other), expected);
    }
}

// A text found safe and then changed is judged afresh: each edit here
// makes it unsafe (and a search then finds nothing), while another holder
// of the old block keeps its safe text. An append checks the new bytes only.
TEST(Cy_JRegExpObject, ASubjectChangedAfterItsVerdictIsCheckedAgain)
{
    using Edit = void (*)(Cy_XString&);
    const Edit edits[] = {
        [](Cy_XString& t) { t.SetAt(100, char(0xFF)); },
        [](Cy_XString& t) { t.SetAt(1, 'x'); },  // a continuation byte left without its lead
        [](Cy_XString& t) { t.Insert(4, "\xC3"); },
        [](Cy_XString& t) { t.Delete(t.GetLength() - 1, 1); },  // cuts the last character
        [](Cy_XString& t) { t += "\xFF"; },
        [](Cy_XString& t) { t += "\xE2\x82"; },
    };
    const std::string base = Repeat("a\xC3\xA9", 800);
    Host host(new ScriptTestHost);
    Cy_ObjectPtrT<Cy_JRegExpObject> regexp(new Cy_JRegExpObject);
    regexp->SetRunBaseObject(host);
    ASSERT_EQ(regexp->Compile(Cy_XString("a"), Cy_XString("g")), 0);
    int row = 0;
    for (const Edit& edit : edits) {
        for (bool shared : {false, true}) {
            SCOPED_TRACE(testing::Message() << "edit " << row << (shared ? " shared" : " private"));
            Cy_XString text = X(base);
            ASSERT_TRUE(KeepsFacts(text));
            ASSERT_TRUE(lum::CyIsPcreSafeText(text));
            Cy_XString other = shared ? text : Cy_XString();
            edit(text);
            EXPECT_FALSE(lum::CyIsPcreSafeUtf8(text.GetString(), text.GetLength()));
            EXPECT_FALSE(lum::CyIsPcreSafeText(text));
            Cy_Variant result;
            regexp->ResetSearch();
            EXPECT_EQ(regexp->Exec(text, result), 0);
            EXPECT_TRUE(result.IsNull());
            if (shared) {
                EXPECT_TRUE(lum::CyIsPcreSafeText(other));
            }
        }
        ++row;
    }
    Cy_XString grown = X(base);
    ASSERT_TRUE(lum::CyIsPcreSafeText(grown));
    const int64_t before = lum::CyPcreBytesChecked();
    grown += "\xE2\x82\xAC";
    EXPECT_TRUE(lum::CyIsPcreSafeText(grown));
    EXPECT_EQ(lum::CyPcreBytesChecked() - before, 3);
    regexp->SetRunBaseObject(nullptr);
}

// A global exec loop over a large text, and the String methods that search
// it, check the text once and not once a match, and make the texts of the
// statics only for what the script reads.
TEST(Cy_JRegExpObject, AGlobalScanChecksItsSubjectOnce)
{
    Host host(new ScriptTestHost);
    Cy_Variant result;
    const int64_t before = lum::CyPcreBytesChecked();
    const int64_t made = Cy_JRegExpConstructor::StaticBytesMade();
    ASSERT_EQ(host->Run("var parts = [];\n"
                        "for (var k = 0; k < 20000; k++) parts.push(\"\u00e9t\u00e9 \" + k);\n"
                        "var text = parts.join(\";\"), re = /\\d+/g, n = 0, m;\n"
                        "while ((m = re.exec(text)) != null) n++;\n"
                        "var r = text.replace(/;/g, \",\"), c = text.match(/t/g).length, p = text.split(/;/).length;\n"
                        "print(n, text.length, c, p, r.length, RegExp.lastMatch, RegExp.rightContext.length);\n",
                        result),
              0);
    ASSERT_EQ(host->printed.size(), 1u);
    EXPECT_EQ(host->printed[0], "20000 188889 20000 20000 188889 ; 9");
    // The text is 228,889 bytes: checked once for all four scans.
    const int64_t checked = lum::CyPcreBytesChecked() - before;
    EXPECT_GE(checked, 228889);
    EXPECT_LT(checked, 2 * 228889);
    EXPECT_LT(Cy_JRegExpConstructor::StaticBytesMade() - made, 228889);
}

// replace and split with a text pattern go over their text once, however
// many occurrences it holds (80,000 here) and also when the pattern almost
// matches at every byte, and give what a search from each start gives.
TEST(Cy_JRegExpObject, ATextPatternScanGoesOverItsTextOnce)
{
    Host host(new ScriptTestHost);
    Cy_Variant result;
    const int64_t before = lum::CyTextOccurrenceBytes();
    ASSERT_EQ(host->Run("var parts = [];\n"
                        "for (var k = 0; k < 80000; k++) parts.push(\"\u00e9\" + k % 10);\n"
                        "var text = parts.join(\"--\"), near = new Array(60001).join(\"a\");\n"
                        "var r = text.replace(\"--\", \";\"), p = text.split(\"--\");\n"
                        "var q = (near + \"b\" + near).split(new Array(301).join(\"a\") + \"b\");\n"
                        "print(text.length, r.length, r.lastIndexOf(\";\"), p.length, p[79999], q.length, q[0].length);\n",
                        result),
              0);
    ASSERT_EQ(host->printed.size(), 1u);
    EXPECT_EQ(host->printed[0], "319998 239999 239996 80000 \u00e99 2 59700");
    // The text of 399,998 bytes twice, the near misses' 120,001 once.
    EXPECT_EQ(lum::CyTextOccurrenceBytes() - before, 2 * 399998 + 120001);
}

// The empty-match rule on every road that searches: a pattern that can
// match only the empty text finds nothing at all (the search first asks for
// a non-empty match), while an empty match ahead of a non-empty one is
// found; after it a global search starts one character further.
TEST(Cy_JRegExpObject, EmptyMatchesOnEveryRoad)
{
    struct Row {
        const char* script;
        const char* printed;
    };
    const Row rows[] = {
        // Only the empty text can match: nothing is found.
        {"print(\"ab\".replace(/$/, \"Q\"), \"ab\".replace(/$/g, \"Q\"), \"ab\".replace(/x*/g, \"-\"));",
         "ab ab ab"},
        {"print(\"[\" + \"\".replace(/^/, \"Q\") + \"]\", \"\".match(/^/), \"\".search(/^/));", "[] null -1"},
        {"var p = \"ab\".split(/(?:)/); print(p.length, p[0]);", "1 ab"},
        {"print(\"ab\".match(/x*/g), \"ab\".match(/$/), /$/.exec(\"ab\"), /x*/g.test(\"ab\"));",
         "null null null false"},
        {"print(\"ab\".search(/$/), \"abc\".replace(/b*$/, \"Q\"), \"ab\".replace(/a|$/g, \"-\"));", "-1 abc -b"},
        // An empty match where a non-empty one follows.
        {"var r = /a*/g, s = \"baab\", e = r.exec(s), l = r.lastIndex, f = r.exec(s), m = r.lastIndex;\n"
         "print(e.index, e.lastIndex, l, f.index, f.lastIndex, m, r.exec(s), r.lastIndex);",
         "0 1 1 1 3 3 null 0"},
        {"print(\"baa\".replace(/a*/g, \"-\"), \"baa\".search(/a*/), \"aab\".match(/b*/g).join(\"|\"));", "-b- 0 ||b"},
        {"var p = \"aab\".split(/b*/); print(p.length, p.join(\"|\"));", "4 |||"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.script);
        Host host(new ScriptTestHost);
        Cy_Variant result;
        ASSERT_EQ(host->Run(row.script, result), 0);
        ASSERT_EQ(host->printed.size(), 1u);
        EXPECT_EQ(host->printed[0], row.printed);
    }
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
