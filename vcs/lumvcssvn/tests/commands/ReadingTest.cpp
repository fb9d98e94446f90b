// Reading the client's output: status lines, info labels, log entries, and
// how a run is judged, on fixed texts and on the real client's output.
#include "commands/Command.h"

#include "SvnFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace lumvcssvn;

TEST(SvnReading, StatusLines)
{
    struct Row {
        const char16_t* line;
        int code;
        const char16_t* text;
        const char16_t* revision;
    };
    const Row rows[] = {
        {u"M       1 1 u /p/a.js", 3, u"Modified", u"1"},
        {u"m       12     7 u /p/a.js", 3, u"Modified", u"12"},
        {u"?                                       /p/new.js", 8, u"Not under", u"/p/new.js"},
        {u"~       3 3 u /p/x", 10, u"Versioned", u"3"},
        {u"        4        2 tester       /p/b.js\r\nM  5 5 u /p/c.js", 0, u"", u"4"},
        {u"Z       1 1 u /p/a.js", -1, u"Unknown", u"1"},
        {u"", -1, u"Unknown", u""},
        {u"A", 1, u"Addition", u""},
    };
    for (const Row& row : rows) {
        SvnSession session;
        StatusCommand status(session);
        status.ReadLine(row.line);
        EXPECT_EQ(status.code, row.code) << CString(row.line).ToUtf8();
        EXPECT_EQ(status.codeText, row.text);
        EXPECT_EQ(status.workingRevision, row.revision);
    }
    EXPECT_EQ(StatusCodeText(11), u"Unknown");
    EXPECT_EQ(StatusCodeOfLetter(u'!'), 9);
}

TEST(SvnReading, LogActionsAndTables)
{
    EXPECT_EQ(GetLogActionText(u"m"), u"Modified");
    EXPECT_EQ(GetLogActionText(u"A"), u"Added");
    EXPECT_EQ(GetLogActionText(u"d"), u"Deleted");
    EXPECT_EQ(GetLogActionText(u"R"), u"Replaced");
    EXPECT_EQ(GetLogActionText(u"x"), u"Unknown");
    EXPECT_EQ(GetLogActionText(u""), u"Unknown");
    EXPECT_EQ(DepthText(-1), u"");
    EXPECT_EQ(DepthText(2), u"immediates");
    EXPECT_EQ(DepthText(4), u"");
    EXPECT_EQ(GetSubcommandName(0), u"add");
    EXPECT_EQ(GetSubcommandName(28), u"revert");
    EXPECT_EQ(GetSubcommandName(33), u"update");
    EXPECT_EQ(GetSubcommandName(34), u"");
    EXPECT_EQ(GetSubcommandName(-1), u"");
}

TEST(SvnReading, InfoLabelsAtTheLineStartAndALaterOneWins)
{
    const std::vector<CString> lines = {
        u"Path: /p/a.js",
        u"Name: a.js",
        u"Working Copy Root Path: /p",
        u"URL: file:///r/a.js",
        u"Relative URL: ^/a.js",
        u"Repository Root: file:///r",
        u"Lock Owner: tester",
        u"Lock Owner: other",
    };
    InfoFields fields;
    InfoCommand::ReadFields(lines, fields);
    EXPECT_EQ(fields.path, u"/p/a.js");
    EXPECT_EQ(fields.name, u"a.js");
    EXPECT_EQ(fields.url, u"file:///r/a.js");
    EXPECT_EQ(fields.repositoryRoot, u"file:///r");
    EXPECT_EQ(fields.lockOwner, u"other");
}

TEST(SvnReading, LogEntriesSplitAtCrLfAndLf)
{
    const std::string dashes(72, '-');
    const char* entryOne = "r2 | u | 2027-01-02 10:00:00 +0000 (Sat, 02 Jan 2027) | 1 line";
    for (const std::string end : {"\r\n", "\n"}) {
        const std::string text = dashes + end + entryOne + end + "Changed paths:" + end + "   M /a.js" + end + end +
                                 "two" + end + dashes + end + "r1 | u | d t z | 1 line" + end + dashes + end;
        const std::vector<CString> entries = LogCommand::SplitEntries(CString::FromUtf8(text));
        ASSERT_EQ(entries.size(), 2u) << (end == "\n" ? "LF" : "CR LF");
        EXPECT_EQ(entries[0].Left(2), u"r2");
        EXPECT_EQ(entries[1], u"r1 | u | d t z | 1 line");
    }
    // Dashes inside a message line are no separator.
    EXPECT_EQ(LogCommand::SplitEntries(CString::FromUtf8("a " + dashes + " b")).size(), 1u);
    EXPECT_TRUE(LogCommand::SplitEntries(u"").empty());
}

TEST(SvnReading, LogEntryFields)
{
    LogEntry entry(u"/trunk/A.js");
    ASSERT_EQ(entry.Read(u"r12 | u | 2027-01-02 10:00:00 +0000 (Sat, 02 Jan 2027) | 1 line\r\n"
                         u"Changed paths:\r\n   A /trunk/a.js\r\n   M /trunk/a.js\r\n   D /trunk/b.js\r\n\r\n"
                         u"first\r\n  second  "),
              1);
    EXPECT_EQ(entry.revision, u"12");
    EXPECT_EQ(entry.author, u"u");
    EXPECT_EQ(entry.date, u"2027-01-02 10:00:00");
    EXPECT_EQ(entry.action, u"Modified");  // the last matching line
    EXPECT_EQ(entry.changedPaths, (std::vector<CString>{u"A /trunk/a.js", u"M /trunk/a.js", u"D /trunk/b.js"}));
    EXPECT_EQ(entry.message, u"first\r\nsecond");

    // The key path is the line's whole path, or its end after a "/".
    const CString head = u"r5 | u | 2027-01-02 10:00:00 +0000 (Sat, 02 Jan 2027) | 1 line\nChanged paths:\n";
    struct Case {
        const char16_t* key;
        const char16_t* lines;
        const char16_t* action;
    };
    const Case cases[] = {
        {u"a.js", u"   M /trunk/ba.js\n", u""},
        {u"/a.js", u"   M /trunk/a.jsx\n", u""},
        {u"a.js", u"   M /trunk/ba.js\n   D /trunk/a.js\n", u"Deleted"},
        {u"/trunk/b.js", u"   A /trunk/b.js (from /trunk/a.js:4)\n", u"Added"},
        {u"/trunk/a.js", u"   A /trunk/b.js (from /trunk/a.js:4)\n", u""},
    };
    for (const Case& c : cases) {
        LogEntry keyed(c.key);
        ASSERT_EQ(keyed.Read(head + c.lines + u"\nmessage"), 1) << CString(c.key).ToUtf8();
        EXPECT_EQ(keyed.action, c.action) << CString(c.lines).ToUtf8();
    }

    LogEntry plain(u"/a.js");
    EXPECT_EQ(plain.Read(u"r3 | u | 2027-01-02 10:00:00 +0000 (Sat, 02 Jan 2027) | 1 line\n\nmessage"), 0);
    EXPECT_EQ(plain.Read(u"r3 | u"), 0);
    EXPECT_EQ(plain.Read(u""), 0);
}

// The real client: an empty output succeeds without lines, "svn: " fails,
// and the labels and log entries of its own output read.
TEST(SvnReading, RealClientOutput)
{
    svntest::ScratchFolder scratch;
    svntest::Repository repository(scratch);
    const std::string wc = repository.Checkout("wc");
    const SvnSession session = svntest::Session();

    StatusCommand clean(session);
    clean.SetTarget(CString::FromUtf8(wc));
    EXPECT_EQ(clean.Run(false, false), 1);
    EXPECT_TRUE(clean.GetOutput().IsEmpty());
    EXPECT_EQ(clean.GetLineCount(), 0);

    InfoCommand outside(session);
    outside.SetTarget(CString::FromUtf8(scratch.Path()));
    EXPECT_EQ(outside.Run(), 0);
    EXPECT_GE(outside.GetOutput().Find(u"svn: "), 0);

    svntest::Shell(std::string(svntest::kSvn) + " lock -q -m mine " + svntest::Quote(wc + "/a.js"));
    InfoCommand info(session);
    info.SetTarget(CString::FromUtf8(wc + "/a.js"));
    ASSERT_EQ(info.Run(), 1);
    EXPECT_EQ(info.fields.path, CString::FromUtf8(wc + "/a.js"));
    EXPECT_EQ(info.fields.name, u"a.js");
    EXPECT_EQ(info.fields.url, CString::FromUtf8(repository.Url() + "/a.js"));
    EXPECT_EQ(info.fields.repositoryRoot, CString::FromUtf8(repository.Url()));
    EXPECT_EQ(info.fields.revision, u"1");
    EXPECT_EQ(info.fields.nodeKind, u"file");
    EXPECT_EQ(info.fields.lastChangedRevision, u"1");
    EXPECT_FALSE(info.fields.lockOwner.IsEmpty());
    EXPECT_FALSE(info.fields.repositoryUuid.IsEmpty());

    svntest::WriteFile(wc + "/a.js", "a2\n");
    svntest::Shell(std::string(svntest::kSvn) + " commit -q -m " + svntest::Quote("two\nlines") + " " +
                   svntest::Quote(wc));
    LogCommand log(session);
    log.SetTarget(CString::FromUtf8(wc + "/a.js"));
    ASSERT_EQ(log.Run(), 1);
    ASSERT_EQ(log.entries.size(), 2u);
    LogEntry latest(u"/a.js");
    ASSERT_EQ(latest.Read(log.entries[0]), 1);
    EXPECT_EQ(latest.revision, u"2");
    EXPECT_EQ(latest.action, u"Modified");
    EXPECT_EQ(latest.message, u"two\r\nlines");
    EXPECT_EQ(latest.date.GetLength(), 19);
}

}  // namespace
