// The browser's listing reader: the client's fixed columns, names with
// blanks and long authors from the real client, and lines of another
// shape by the text after the last blank.
#include "dialogs/browser/BrowserModel.h"

#include "commands/Command.h"

#include "SvnFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace lumvcssvn;
using svntest::Quote;
using svntest::Shell;

// A line as the client prints it, then trimmed as the commands give it.
CString Line(const char* revision, const char* author, char lock, const char* size, const char* date,
             const char* name)
{
    char text[256];
    std::snprintf(text, sizeof text, "%7s %-8.8s %c %10s %12s %s", revision, author, lock, size, date, name);
    CString line = CString::FromUtf8(text);
    line.Trim();
    return line;
}

std::string Describe(const BrowserRow& row)
{
    return row.name.ToUtf8() + "|" + row.revision.ToUtf8() + "|" + row.author.ToUtf8() + "|" + row.size.ToUtf8() +
           "|" + row.date.ToUtf8() + "|" + row.lock.ToUtf8() + (row.folder ? "|folder" : "|file");
}

TEST(SvnBrowserListing, ReadsTheClientsColumns)
{
    struct Case {
        CString line;
        const char* row;  // nullptr: no row
    };
    const Case cases[] = {
        {Line("123", "builder", 'O', "1024", "Jan 15 10:30", "a.txt"), "a.txt|123|builder|1024|Jan 15|O|file"},
        {Line("7", "builder", ' ', "", "Jan 15 10:30", "forms/"), "forms|7|builder||Jan 15||folder"},
        {Line("7", "builder", ' ', "", "Jan 15 10:30", "./"), nullptr},
        {Line("42", "ann", ' ', "3", "Feb  1  2026", "a b.txt"), "a b.txt|42|ann|3|Feb 1||file"},
        {Line("1234567", "ann", ' ', "3", "Feb  1  2026", " lead.txt"), " lead.txt|1234567|ann|3|Feb 1||file"},
        // Another shape: the Part's rule, the name after the last blank.
        {u"9 bob O 12 Mar 3 09:00 x.js", "x.js|9|bob|12|Mar 3|O|file"},
        {u"9 bob Mar 3 09:00 dir/", "dir|9|bob||Mar 3||folder"},
        {u"", nullptr},
        {u"   ", nullptr},
        {u"x", "x|x|||||file"},
    };
    for (const Case& c : cases) {
        BrowserRow row;
        const bool read = ReadListingLine(c.line, row);
        EXPECT_EQ(read, c.row != nullptr) << c.line.ToUtf8();
        if (read && c.row)
            EXPECT_EQ(Describe(row), c.row) << c.line.ToUtf8();
    }
}

TEST(SvnBrowserListing, TheRealClientsListingGivesFoldersFirstAndWholeNames)
{
    svntest::ScratchFolder scratch;
    svntest::Repository repository(scratch);
    const std::string wc = repository.Checkout("wc");
    const std::string svn = std::string(svntest::kSvn) + " ";
    std::filesystem::create_directories(wc + "/new dir");
    svntest::WriteFile(wc + "/a b.txt", "0123456789");
    bool ok = false;
    Shell(svn + "add -q " + Quote(wc + "/a b.txt") + " " + Quote(wc + "/new dir"), &ok);
    ASSERT_TRUE(ok);
    Shell(svn + "commit -q --username a-very-long-author -m two " + Quote(wc), &ok);
    ASSERT_TRUE(ok);
    Shell(svn + "lock -q --username locker " + Quote(wc + "/a.js"), &ok);
    ASSERT_TRUE(ok);

    const SvnSession session = svntest::Session();
    ListCommand list(session);
    list.SetTarget(CString::FromUtf8(repository.Url()));
    ASSERT_EQ(list.Run(u"", u"", true), 1);
    std::vector<std::string> rows;
    for (const BrowserRow& row : ReadListing(list.GetLines())) {
        // The revision and date vary with the run; the rest is fixed.
        rows.push_back(row.name.ToUtf8() + "|" + row.author.ToUtf8() + "|" + row.size.ToUtf8() + "|" +
                       row.lock.ToUtf8() + (row.folder ? "|folder" : "|file"));
    }
    // The client widens the author's column for a long name (to sixteen
    // characters), so the columns after it move.
    const std::string author = "a-very-long-auth";
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "new dir|" + author + "||" + "|folder");
    EXPECT_EQ(rows[1].substr(rows[1].find("sub")), rows[1]);
    EXPECT_EQ(rows[2], "a b.txt|" + author + "|10||file");
    EXPECT_EQ(rows[3].substr(0, 5), "a.js|");
    EXPECT_EQ(rows[3].substr(rows[3].size() - 7), "|O|file");
    EXPECT_EQ(rows[4].substr(0, 5), "b.js|");
}

}  // namespace
