// The editors and annotate readers over fixed lines and over the tool's
// own output, and the dialog opened by the Editors and Annotate commands.
#include "CvsScratch.h"
#include "CvsTestSupport.h"

#include "core/CCvsProc.h"
#include "dialogs/editors/CDlgEditors.h"
#include "dialogs/editors/CvsListings.h"
#include "resources/CvsResources.h"

#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <gtest/gtest.h>

using namespace lumcvs;
namespace headless = plat::headless;

namespace {

// Copies the five columns of each row into plain vectors, which gtest can compare and which
// expected values can be written as.
std::vector<std::vector<CString>> Cells(const std::vector<ListingRow>& rows)
{
    std::vector<std::vector<CString>> cells;
    for (const ListingRow& row : rows)
        cells.push_back({row[0], row[1], row[2], row[3], row[4]});
    return cells;
}

// A row needs five fields, that is four tabs. b.js has only three and is dropped, the line
// starting with a question mark is dropped although it has four, and the empty line gives nothing.
// Blanks before c.js are trimmed, while those inside its folder name stay.
TEST(CvsListings, EditorsLinesNeedFourTabs)
{
    const CString output = u"a.js\ttester\tMon Jan  4 17:00:00 2027 GMT\thost1\t/w/p\r\n"
                           u"b.js\ttester\tMon Jan  4 17:00:00 2027\thost1\n"  // three tabs
                           u"? stray.js\tx\ty\tz\tw\n"
                           u"\n"
                           u"  c.js\tother\tTue Jan  5 09:00:00 2027 -0000\th\t/w/p with blank\n";
    // The zone is cut from the date whether it is a name or an offset: both GMT and -0000
    // disappear, and the text ends with the year.
    EXPECT_EQ(Cells(ReadEditors(output)),
              (std::vector<std::vector<CString>>{
                  {u"a.js", u"tester", u"Mon Jan  4 17:00:00 2027", u"host1", u"/w/p"},
                  {u"c.js", u"other", u"Tue Jan  5 09:00:00 2027", u"h", u"/w/p with blank"}}));
    EXPECT_TRUE(ReadEditors(u"").empty());
    // A date made of the zone alone becomes an empty cell, but the row is kept. The last line also
    // counts without a line end.
    EXPECT_EQ(Cells(ReadEditors(u"a\tb\tGMT\td\te")), (std::vector<std::vector<CString>>{{u"a", u"b", u"", u"d", u"e"}}));
}

// The first column numbers the accepted lines only. The two heading lines and the two lines
// without a user and date use up no number, so revision 1.3 gets 3. The text is all that follows
// the first colon after the bracket: its leading blanks stay, a later colon does not cut it, and
// it may be empty.
TEST(CvsListings, AnnotateLinesKeepTheirTextsBlanks)
{
    const CString output = u"Annotations for forms/entry.jfdl\n"
                           u"***************\n"
                           u"1.2          (tester   04-Jan-27):   indented: with colon\n"
                           u"   1.1          (tester   03-Jan-27): second\n"
                           u"1.1 no date here\n"
                           u"1.1\n"
                           u"1.3          (a 05-Jan-27):\n";
    EXPECT_EQ(Cells(ReadAnnotations(output)),
              (std::vector<std::vector<CString>>{{u"1", u"1.2", u"tester", u"04-Jan-27", u"   indented: with colon"},
                                                 {u"2", u"1.1", u"tester", u"03-Jan-27", u" second"},
                                                 {u"3", u"1.3", u"a", u"05-Jan-27", u""}}));
}

// Gives a.js two revisions, 1.1 from the import and 1.2 from the commit that adds a second line,
// so that annotate has a different revision to show for each line.
class CvsListingDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        UseCvsResources();
        // Set before the project opens, so that cache files land in the scratch folder. The
        // variable belongs to the whole process, which is why TearDown removes it again.
        setenv("XDG_CACHE_HOME", scratch.Path("cache").c_str(), 1);
        ASSERT_TRUE(scratch.Init());
        ASSERT_TRUE(scratch.Import("mod", {{"a.js", "one\n"}}));
        scratch.Write("work/a.js", "one\n  two\n");
        scratch.Shell("cvs -Q commit -m two a.js", "work");
        ASSERT_TRUE(scratch.LastSucceeded());
        proc.emplace();
        proc->SetProjectInfo(scratch.Wide("install"), u"mod", scratch.Wide("work"));
        ASSERT_EQ(proc->ProjectOpen(), 1);
    }
    void TearDown() override
    {
        proc.reset();
        unsetenv("XDG_CACHE_HOME");
    }

    // Runs the command on a.js; the dialog's caption, title line and rows.
    int Run(UINT id, CString& caption, CString& title, std::vector<std::vector<CString>>& rows)
    {
        // Queued before Execute, which opens the dialog and returns only after it closes. The test
        // holds no dialog object, so the script reaches the window through GetActiveWindow.
        headless::ScriptWhenBlocked([&] {
            HWND h = ::GetActiveWindow();
            CWnd::FromHandle(h)->GetWindowText(caption);
            CWnd::FromHandle(::GetDlgItem(h, IDC_CVS_EDITORS_TITLE))->GetWindowText(title);
            // The cast is valid only while FromHandle returns the CListCtrl object that the dialog
            // attached to this control, not a plain CWnd wrapper.
            auto* list = static_cast<CListCtrl*>(CWnd::FromHandle(::GetDlgItem(h, IDC_CVS_EDITORS_LIST)));
            for (int r = 0; r < list->GetItemCount(); ++r) {
                std::vector<CString> row;
                for (int c = 0; c < 5; ++c)
                    row.push_back(list->GetItemText(r, c));
                // Rows are appended and never cleared, so pass in an empty vector.
                rows.push_back(row);
            }
            ::SendDlgItemMessageW(h, IDOK, BM_CLICK, 0, 0);
        });
        CStringArray files;
        files.Add(scratch.Wide("work/a.js"));
        return proc->Execute(id, files);
    }

    CvsScratch scratch;
    ScratchRuntime runtime{scratch};
    std::optional<CCvsProc> proc;
};

TEST_F(CvsListingDialog, AnnotateListsTheFilesLines)
{
    CString caption, title;
    std::vector<std::vector<CString>> rows;
    EXPECT_EQ(Run(ID_CVS_ANNOTATE, caption, title, rows), 1);
    EXPECT_EQ(caption, CString(u"CVS - Annotate"));
    EXPECT_EQ(title, u"[" + scratch.Wide("work/a.js") + u"] - [Working revision 1.2]") << title.ToUtf8();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], CString(u"1"));
    EXPECT_EQ(rows[0][1], CString(u"1.1"));
    // The blank that the tool prints after the colon belongs to the text: "one" is listed with one
    // leading blank, and "  two" with three.
    EXPECT_EQ(rows[0][4], CString(u" one"));
    EXPECT_EQ(rows[1][0], CString(u"2"));
    EXPECT_EQ(rows[1][1], CString(u"1.2"));
    EXPECT_EQ(rows[1][4], CString(u"   two"));
    // User and date depend on the machine and the day, so they are checked only for leftovers of
    // the brackets. Find gives a negative value when the character is absent.
    EXPECT_FALSE(rows[1][2].IsEmpty());
    EXPECT_LT(rows[1][2].Find(u'('), 0);
    EXPECT_LT(rows[1][3].Find(u')'), 0);
}

// The edit has to be registered first, as the dialog lists the file's current editors. The last
// column is the folder in which the edit was made.
TEST_F(CvsListingDialog, EditorsListsWhoEditsTheFile)
{
    scratch.Shell("cvs -Q edit a.js", "work");
    ASSERT_TRUE(scratch.LastSucceeded());
    CString caption, title;
    std::vector<std::vector<CString>> rows;
    EXPECT_EQ(Run(ID_CVS_EDITORS, caption, title, rows), 1);
    EXPECT_EQ(caption, CString(u"CVS - Editors"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], CString(u"a.js"));
    EXPECT_FALSE(rows[0][1].IsEmpty());
    // The date without its zone: it ends with the year.
    EXPECT_EQ(rows[0][2].Right(4).ToUtf8().find_first_not_of("0123456789"), std::string::npos) << rows[0][2].ToUtf8();
    EXPECT_EQ(rows[0][4], scratch.Wide("work"));
}

}  // namespace
