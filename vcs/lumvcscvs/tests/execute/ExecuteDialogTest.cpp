// The execution dialog: its title, its rows and their colours from a real
// job, OK while the job runs, and closing it while the tool still runs.
#include "CvsPserver.h"
#include "CvsScratch.h"
#include "CvsTestSupport.h"

#include "execute/CDlgExecute.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinUser.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <sys/stat.h>
#include <thread>

using namespace lumcvs;
namespace headless = plat::headless;

namespace {

// What the dialog showed just before it was closed. rows and colours run in parallel: colours[i]
// belongs to rows[i].
struct Listed {
    CString title;
    std::vector<std::string> rows;
    std::vector<COLORREF> colours;
    bool okEnabled = false;
};

// Runs the dialog until its OK is enabled again (the job is done), takes
// what it shows, and closes it with OK.
void WhenDone(CDlgExecute& dialog, Listed& listed, int& waits)
{
    // The references outlive this call, so dialog, listed and waits must live until DoModal has
    // returned.
    headless::ScriptWhenBlocked([&dialog, &listed, &waits] {
        // The counter moves only when OK is enabled, because the left side of the condition is
        // tested first. OK must therefore be seen enabled three times: waits becomes 1 and 2,
        // which poll again, and at 3 the contents are taken.
        if (!dialog.m_btnOK.IsWindowEnabled() || ++waits < 3) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // A script runs once, so it queues itself again and returns, which gives the dialog's
            // message loop a turn between polls.
            WhenDone(dialog, listed, waits);
            return;
        }
        dialog.GetWindowText(listed.title);
        listed.okEnabled = dialog.m_btnOK.IsWindowEnabled();
        for (int i = 0; i < dialog.m_listOutput.GetItemCount(); ++i) {
            listed.rows.push_back(dialog.m_listOutput.GetItemText(i, 0).ToUtf8());
            listed.colours.push_back(dialog.m_listOutput.GetRowTextColor(i));
        }
        ::SendDlgItemMessageW(dialog.GetSafeHwnd(), IDOK, BM_CLICK, 0, 0);
    });
}

class CvsExecuteDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        UseCvsResources();
    }
    CvsScratch scratch;
    ScratchRuntime runtime{scratch};
};

// With no kind set the title keeps two blanks where the verb would stand, and the result stays 0
// although OK closes the dialog.
TEST_F(CvsExecuteDialog, KindWithoutJobOpensEmptyWithOkEnabled)
{
    CDlgExecute dialog;
    Listed listed;
    int waits = 0;
    WhenDone(dialog, listed, waits);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(listed.title, CString(u"CVS  - lumetra studio"));
    EXPECT_TRUE(listed.rows.empty());
    EXPECT_TRUE(listed.okEnabled);
    EXPECT_EQ(dialog.m_nResult, 0);
}

TEST_F(CvsExecuteDialog, UpdateShowsItsRowsInTheirColours)
{
    ASSERT_TRUE(scratch.Init());
    ASSERT_TRUE(scratch.Import("mod", {{"a.js", "one\n"}}));
    CDlgExecute dialog;
    dialog.m_nKind = kJobUpdate;
    dialog.m_strCvsPath = u"cvs";
    dialog.m_strCvsRoot = CString::FromUtf8(scratch.Root());
    dialog.m_arrFiles.Add(scratch.Wide("work/a.js"));
    Listed listed;
    int waits = 0;
    WhenDone(dialog, listed, waits);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(listed.title, CString(u"CVS UPDATE - lumetra studio"));
    EXPECT_EQ(dialog.m_nResult, 1);
    // Four heading rows, at least one row from the tool and the verdict make six.
    ASSERT_GE(listed.rows.size(), 6u);
    const std::vector<std::string> head(listed.rows.begin(), listed.rows.begin() + 4);
    // The command row ends at the quoted name: rows are trimmed, so the blank that ends the
    // command itself is not shown.
    EXPECT_EQ(head, (std::vector<std::string>{"", scratch.Path("work") + ":",
                                              "\"cvs\" -d " + scratch.Root() + " update -P -d \"a.js\"", ""}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(listed.colours[size_t(i)], kGrey);
    EXPECT_EQ(listed.rows.back(), "Completed... Success!");
    EXPECT_EQ(listed.colours.back(), kGrey);
}

TEST_F(CvsExecuteDialog, ALoginAsksOnTheDialogsThreadAndTheStepRunsOnce)
{
    ASSERT_TRUE(scratch.Init());
    ASSERT_TRUE(scratch.Import("mod", {{"a.js", "one\n"}}));
    CvsPserver pserver(scratch);
    // Without a running server there is nothing to log in to, so the test is skipped and not
    // failed.
    if (!pserver.Ready())
        GTEST_SKIP() << "pserver road skipped: " << pserver.Why();
    CDlgExecute dialog;
    dialog.m_nKind = kJobUpdate;
    dialog.m_strCvsPath = u"cvs";
    dialog.m_strCvsRoot = CString::FromUtf8(pserver.Root());
    dialog.m_arrFiles.Add(scratch.Wide("work/a.js"));
    std::vector<CString> asked;
    Listed listed;
    int waits = 0;
    // "wrong" first, then "pw 1"; then the job runs to its end.
    std::function<void()> answer = [&] {
        HWND active = ::GetActiveWindow();
        CString caption;
        // While the execution dialog itself is active the caption stays empty, and the script
        // polls again until the password dialog comes up.
        if (active && active != dialog.GetSafeHwnd())
            CWnd::FromHandle(active)->GetWindowText(caption);
        if (caption != CString(u"CVS - Password")) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            headless::ScriptWhenBlocked(answer);
            return;
        }
        // Recorded before the password is chosen, so the size is 1 for the first prompt, which
        // gets the wrong password, and 2 for the second.
        asked.push_back(caption);
        ::SetDlgItemTextW(active, IDC_CVS_PASSWORD, asked.size() == 1 ? u"wrong" : u"pw 1");
        ::SendDlgItemMessageW(active, IDOK, BM_CLICK, 0, 0);
        if (asked.size() == 1)
            headless::ScriptWhenBlocked(answer);
        else
            WhenDone(dialog, listed, waits);
    };
    headless::ScriptWhenBlocked(answer);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(dialog.m_nResult, 1);
    int headers = 0;
    size_t refused = 0;
    for (size_t i = 0; i < listed.rows.size(); ++i) {
        // Adds 1 for each row that is the folder heading. Two logins must still leave a single
        // heading, as the step is shown only once.
        headers += listed.rows[i] == scratch.Path("work") + ":";
        // Keeps the first refusal only. 0 can stand for none found because row 0 is the blank row
        // that opens the heading.
        if (!refused && listed.rows[i].find("authorization failed") != std::string::npos)
            refused = i;
        EXPECT_EQ(listed.rows[i].find("Logging in"), std::string::npos);
    }
    EXPECT_EQ(headers, 1);
    EXPECT_GT(refused, 0u);
    EXPECT_EQ(listed.rows.back(), "Completed... Success!");
}

// The script stores its own process id and then uses exec, which keeps that id, so the file names
// the sleeping process itself.
TEST_F(CvsExecuteDialog, ClosingWhileTheToolRunsEndsIt)
{
    // A tool that would run for a minute, leaving its process id.
    scratch.Write("slow", "#!/bin/sh\necho $$ > \"$0.pid\"\necho started\nexec sleep 60\n");
    ::chmod(scratch.Path("slow").c_str(), 0755);
    scratch.Write("work/a.js", "x");
    CDlgExecute dialog;
    dialog.m_nKind = kJobEdit;
    dialog.m_strCvsPath = scratch.Wide("slow");
    dialog.m_strCvsRoot = u":local:/r";
    dialog.m_arrFiles.Add(scratch.Wide("work/a.js"));
    std::function<void()> closeOnceStarted = [&] {
        // The shell creates the file before it writes to it, so existence alone is not enough: an
        // empty file would make stoi throw further down.
        if (!scratch.Exists("slow.pid") || scratch.Read("slow.pid").empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            headless::ScriptWhenBlocked(closeOnceStarted);
            return;
        }
        EXPECT_FALSE(dialog.m_btnOK.IsWindowEnabled());
        ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
    };
    headless::ScriptWhenBlocked(closeOnceStarted);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Well below the tool's sixty seconds, so the tool cannot simply have been waited out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(dialog.m_nResult, 0);
    const pid_t child = pid_t(std::stoi(scratch.Read("slow.pid")));
    // Signal 0 delivers nothing and only asks whether the process exists. A child that ended but
    // was not yet reaped would still answer, so this also demands that it was waited for.
    EXPECT_NE(::kill(child, 0), 0);  // gone
}

}  // namespace
