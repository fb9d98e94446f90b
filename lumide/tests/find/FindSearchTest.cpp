// The search: which lines are hits, how they are numbered, and the exact
// lines the pane gets.
#include "FindScene.h"

#include "lumide/find/FindResultLine.h"
#include "lumide/tests/ModelTestSupport.h"

#include <sys/stat.h>

namespace find_test {
namespace {

// Each case is one file, searched on its own, with its hits compared as text.
class FindSearchTest : public ScratchFolder {
protected:
    // The pane's hit lines for one file searched, without the opening and
    // count lines.
    std::string Hits(const std::string& name, const std::string& bytes, const char16_t* text, bool matchCase = false,
                     bool wholeWord = false, bool inService = false)
    {
        const std::string path = Write(name, bytes);
        PaneText pane;
        // The answer is the same for every path, so a case picks the numbering rule by a flag
        // instead of needing a project with services.
        FindSearch search(pane, [inService](const std::string&) { return inService; });
        (void)search.FindInFiles({path}, text, matchCase, wholeWord);
        std::string hits;
        size_t start = pane.text.find('\n') + 1;
        // The last line is the count. The search for its start begins two characters before the
        // end, to pass over the line feed that closes the text; one from the very end would find
        // that line feed and keep the count among the hits.
        const size_t countLine = pane.text.rfind('\n', pane.text.size() - 2) + 1;
        for (size_t at = start; at < countLine;) {
            const size_t end = pane.text.find('\n', at);
            std::string line = pane.text.substr(at, end - at);
            const std::string prefix = "Find " + path;
            // The scratch path is cut out, so "Find <path>(1):foo" becomes "Find (1):foo" and the
            // tables need no folder. A line of another kind is passed on whole and shows up as a
            // difference.
            if (line.rfind(prefix, 0) == 0)
                line = "Find " + line.substr(prefix.size());
            hits += line + "\n";
            at = end + 1;
        }
        return hits;
    }
};

TEST_F(FindSearchTest, WhichLinesAreHits)
{
    // A line counts once however often it matches. For whole words, letters, digits, the
    // underscore and letters beyond ASCII all continue a word, on either side. Only a line's first
    // match is tried: "foobar foo" is no hit although a whole "foo" follows.
    struct Case {
        const char* content;
        const char16_t* text;
        bool matchCase, wholeWord;
        const char* hits;  // with the path left out
    } cases[] = {
        {"foo foo\n", u"foo", false, false, "Find (1):foo foo\n"},
        {"FOO\nfoo\n", u"foo", true, false, "Find (2):foo\n"},
        {"FOO\nfoo\n", u"foo", false, false, "Find (1):FOO\nFind (2):foo\n"},
        {"foo_x\nfooA\nfoo1\n", u"foo", false, true, ""},
        {"foo.\nfoo(\nx foo\n", u"foo", false, true, "Find (1):foo.\nFind (2):foo(\nFind (3):x foo\n"},
        {"foobar foo\n", u"foo", false, true, ""},
        {"\xc3\xa9" "foo\nfoo\xc3\xa9\n", u"foo", false, true, ""},
        {"foo\r\n", u"foo", false, false, "Find (1):foo\r\n"},
        {"a\nfoo", u"foo", false, false, "Find (2):foo\n"},
        {"\n\n\nfoo\n", u"foo", false, false, "Find (4):foo\n"},
        {"caf\xc3\x89 ok\n", u"caf\u00e9", false, false, "Find (1):caf\xc3\x89 ok\n"},
        {"\xff\xfe FOO\n", u"foo", false, false, "Find (1):\xff\xfe FOO\n"},
    };
    // The last cases guard the bytes: a carriage return stays in the hit, a last line without a
    // line feed is still searched, empty lines are counted, case is ignored beyond ASCII too, and
    // bytes that are not valid UTF-8 neither stop the search nor get changed in the output.
    for (const Case& c : cases)
        EXPECT_EQ(c.hits, Hits("a.txt", c.content, c.text, c.matchCase, c.wholeWord)) << c.content;
}

TEST_F(FindSearchTest, NumberingFollowsTheDesignersPages)
{
    const std::string form = "<FDL>\n<Form>\n<Script><![CDATA[var foo;\nfoo = 1;\n]]></Script>\n<x foo/>\n</Form>\n";
    struct Case {
        const char* name;
        const char* content;
        bool inService;
        const char* hits;
    } cases[] = {
        {"s.jjs", "a\n<![CDATA[ foo\nfoo\n", false, "Find (1):<![CDATA[ foo\nFind (2):foo\n"},
        {"s.js", "a\nb\n<![cdata[\nfoo\n", false, "Find (2):foo\n"},
        // In a service's folder the script counts on its own and the form
        // lines after it close up.
        {"Base/f.jfdl", form.c_str(), true,
         "Find (3,1):<Script><![CDATA[var foo;\nFind (4,2):foo = 1;\nFind (3):<x foo/>\n"},
        // Outside every service folder the script is plain lines.
        {"f.jfdl", form.c_str(), false,
         "Find (3):<Script><![CDATA[var foo;\nFind (4):foo = 1;\nFind (6):<x foo/>\n"},
        {"g.jfdl", "<Form>\n<Script></Script>\n<x foo/>\n", false, "Find (2):<x foo/>\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.hits, Hits(c.name, c.content, u"foo", false, false, c.inService)) << c.name;
}

TEST_F(FindSearchTest, ThePaneGetsTheOpeningSkipAndCountLines)
{
    const std::string a = Write("a.jjs", "x\ny\n  foo();\n");
    const std::string b = Write("b.jjs", "foo\n");
    const std::string missing = Path("gone.jjs");
    PaneText pane;
    // No callback is given; these are script files, not forms.
    FindSearch search(pane, nullptr);
    // The missing file stands between the two others on purpose: it must cost one Skip line and no
    // hit, and the search must go on to the file after it.
    EXPECT_EQ(2, search.FindInFiles({a, missing, b}, u"foo", false, false));
    EXPECT_EQ("Searching for 'foo'...\nFind " + a + "(3):  foo();\nSkip " + missing +
                  ": No such file or directory\nFind " + b + "(1):foo\n2 occurrence(s) have been found.\n",
              pane.text);
    EXPECT_EQ(CString(u"foo"), search.LastSearchText());

    PaneText none;
    FindSearch empty(none, nullptr);
    // Without a hit the count line is still written, so the pane shows that the search has ended.
    EXPECT_EQ(0, empty.FindInFiles({a}, u"absent", false, false));
    EXPECT_EQ("Searching for 'absent'...\n0 occurrence(s) have been found.\n", none.text);
}

TEST_F(FindSearchTest, AnUnreadableFileIsSkippedWithTheSystemsReason)
{
    const std::string locked = Write("x.jjs", "foo\n");
    ::chmod(locked.c_str(), 0);
    // Root may read a file whatever its mode, so the check needs a process without that right. The
    // comparison is made inside, and its outcome comes back as a number, 0 for equal.
    const int code = model_test_support::RunUnprivileged([&locked] {
        PaneText pane;
        FindSearch search(pane, nullptr);
        (void)search.FindInFiles({locked}, u"foo", false, false);
        return pane.text == "Searching for 'foo'...\nSkip " + locked + ": Permission denied\n" +
                                "0 occurrence(s) have been found.\n"
                   ? 0
                   : 1;
    });
    EXPECT_EQ(0, code);
}

TEST_F(FindSearchTest, ALongLineIsOneLineSearchedWhole)
{
    // The line is 3 << 20 = 3145728 letters long with the match at its very end, so a search that
    // cut lines at some buffer size would miss it.
    std::string line(3 << 20, 'a');
    line += "needle";
    const std::string path = Write("long.txt", "first\n" + line + "\nneedle\n");
    PaneText pane;
    FindSearch search(pane, nullptr);
    EXPECT_EQ(2, search.FindInFiles({path}, u"needle", true, false));
    EXPECT_NE(pane.text.find("Find " + path + "(2):aaaa"), std::string::npos);
    // The number 3 shows that the long line was counted once; read in pieces it would have pushed
    // this one further down.
    EXPECT_NE(pane.text.find("Find " + path + "(3):needle\n"), std::string::npos);
}

TEST(FindResultLine, ParsesAndFormats)
{
    // The position is the bracket that holds numbers, so "(x)" in a path stays part of it. Blanks
    // around the number are accepted, the first word may be in either case, and a later "):"
    // belongs to the text.
    struct Case {
        const char16_t* line;
        bool parsed;
        const char16_t* path;
        int number, script;
        const char16_t* text;
    } cases[] = {
        {u"Find /p/a (x).jjs(12,3):text", true, u"/p/a (x).jjs", 12, 3, u"text"},
        {u"find /p/a.jjs(4):x", true, u"/p/a.jjs", 4, 0, u"x"},
        {u"Find /p/a.jjs( 7 ):a):b", true, u"/p/a.jjs", 7, 0, u"a):b"},
        // The character after the word is dropped whole, a pair of
        // surrogates too: half of one would not read back.
        {u"find\U00021861x(4):y", true, u"x", 4, 0, u"y"},
        {u"Searching for 'x'...", false, u"", 0, 0, u""},
        {u"Skip /p/x.jjs: Permission denied", false, u"", 0, 0, u""},
        {u"2 occurrence(s) have been found.", false, u"", 0, 0, u""},
    };
    for (const Case& c : cases) {
        FindResultLine record;
        EXPECT_EQ(c.parsed, record.Parse(c.line)) << CString(c.line).ToUtf8();
        EXPECT_EQ(CString(c.path), record.Path());
        EXPECT_EQ(c.number, record.Line());
        EXPECT_EQ(c.script, record.ScriptLine());
        EXPECT_EQ(CString(c.text), record.Text());
        // A line that does not parse leaves the record empty, with no path or number from a
        // half-read line. The pane's own opening, Skip and count lines must all end up here.
        EXPECT_EQ(!c.parsed, record.IsEmpty());
    }
    // The constructor takes the file line counted from 0 and Format prints it from 1, so 2 gives
    // (3). The script line is not shifted: 5 and 1 give (6,1), and a script line of 0 is left out.
    // Parse keeps the number as printed.
    EXPECT_EQ(CString(u"Find /p/a.jjs(3):  foo();"), FindResultLine(u"/p/a.jjs", u"  foo();", 2, 0).Format());
    EXPECT_EQ(CString(u"Find /p/f.jfdl(6,1):x"), FindResultLine(u"/p/f.jfdl", u"x", 5, 1).Format());
    FindResultLine record(CString(u"Find /p/a.jjs(4):x"));
    record.Clear();
    EXPECT_TRUE(record.IsEmpty());
}

}  // namespace
}  // namespace find_test
