// The history dialog opened by the adaptor's History command over a real
// log with a tag: the rows, the comment of the selected row, the menu's
// enabling, Save, Diff of two revisions (the upper first) and Get this
// revision through the execution dialog.
#include "CvsScratch.h"
#include "CvsTestSupport.h"

#include "core/CCvsProc.h"
#include "dialogs/history/CDlgLog.h"
#include "resources/CvsResources.h"

#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

using namespace lumcvs;
namespace headless = plat::headless;

namespace history_dialog_test {

// Presses the button of the active window with that caption once it is
// there and enabled.
void PressWhenReady(CString caption, int button, std::function<void(HWND)> act = {})
{
    // The lambda runs once the program blocks waiting for input. If the expected window is not
    // active yet, or its button is missing or disabled, it waits 5 ms and queues itself again with
    // the same arguments, so the call itself returns at once and the press happens later.
    headless::ScriptWhenBlocked([caption, button, act] {
        HWND active = ::GetActiveWindow();
        CString shown;
        if (active)
            CWnd::FromHandle(active)->GetWindowText(shown);
        const HWND control = active ? ::GetDlgItem(active, button) : nullptr;
        if (shown != caption || !control || !::IsWindowEnabled(control)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            PressWhenReady(caption, button, act);
            return;
        }
        // The action runs before the click because IDOK ends the dialog, and the action needs its
        // controls.
        if (act)
            act(active);
        ::SendDlgItemMessageW(active, button, BM_CLICK, 0, 0);
    });
}

// The cast is unchecked, so the handle must belong to a history dialog. The caller gets it from
// PressWhenReady, which has already compared the caption.
CDlgLog* History(HWND window)
{
    return static_cast<CDlgLog*>(CWnd::FromHandle(window));
}

// Builds a file with three trunk revisions and opens a project on its working folder. The runtime
// member takes a reference to the scratch, so the scratch has to be declared before it.
class CvsHistoryDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        headless::Reset();
        UseCvsResources();
        // Points the cache folder into the scratch, so that nothing of the test lands in the
        // user's own. TearDown removes the variable again.
        setenv("XDG_CACHE_HOME", scratch.Path("cache").c_str(), 1);
        ASSERT_TRUE(scratch.Init());
        ASSERT_TRUE(scratch.Import("hist", {{"f.txt", "a\n"}}));
        // Makes 1.2 with the text "a, b", tags it REL_1, then makes 1.3 with "a, b, c". The tag
        // therefore sits one revision below the working one.
        const std::string out = scratch.Shell("echo b >> f.txt && cvs -Q commit -m second f.txt && "
                                              "cvs -Q tag REL_1 f.txt && echo c >> f.txt && "
                                              "cvs -Q commit -m third f.txt",
                                              "work");
        ASSERT_TRUE(scratch.LastSucceeded()) << out;
        // The adaptor is created here and not with the fixture, so that it starts after the
        // headless reset and with the resources in place.
        proc.emplace();
        proc->SetProjectInfo(scratch.Wide("install"), u"hist", scratch.Wide("work"));
        ASSERT_EQ(proc->ProjectOpen(), 1);
    }
    void TearDown() override
    {
        // The adaptor goes first, while the window services it was created under are still there.
        proc.reset();
        headless::ResetServices();
        unsetenv("XDG_CACHE_HOME");
    }

    CvsScratch scratch;
    ScratchRuntime runtime{scratch};
    std::optional<CCvsProc> proc;
};

TEST_F(CvsHistoryDialog, ShowsTheTagAndRunsItsCommands)
{
#ifndef LUM_ARGV_RECORDER
    GTEST_SKIP() << "no argument recorder in this build";
#else
    const std::string differ = scratch.Path("differ");
    // The recorder leaves its record beside its own file, so a copy in the scratch puts it at
    // "differ.argv", where the test reads it below.
    std::filesystem::copy_file(LUM_ARGV_RECORDER, differ);
    // The two %s take the paths of the two copies to compare, the first for the upper row.
    proc->SetOption(kOptionDiffProgram, CString::FromUtf8(differ + " %s %s"));
    std::vector<CString> rows;
    CString head, comment, headAfter;
    // Each flag starts with the opposite of what is expected below, so a script that never ran
    // fails the test instead of passing it.
    bool headAlone = true, oneRow = false, twoRows = false, twoGet = true;
    int pictured = 0;
    // Queued before Execute, which does not return until the dialog is closed. The script writes
    // to the locals by reference, so it has to finish within this test.
    PressWhenReady(u"CVS - History", IDOK, [&](HWND h) {
        CDlgLog& dialog = *History(h);
        CCvsTreeList& list = dialog.List();
        head = CString();
        CWnd::FromHandle(::GetDlgItem(h, IDC_CVS_HISTORY_HEAD))->GetWindowText(head);
        list.SelectItem(list.GetTreeListItem(0));
        // Joined with "or", so the value is false only if the HEAD row enables neither command.
        headAlone = dialog.CanGetOrSave() || dialog.CanDiff();
        // The "*" key opens the whole tree. Without it the rows below a closed branch, such as
        // "start" under " 1.1.1", would not count as visible.
        list.HandleChar(u'*');
        for (int row = 0; row < list.GetVisibleCount(); ++row)
            rows.push_back(list.CTreeListCtrl::GetItemText(row, 0));
        // A picture is written only when the variable names a file; the result of the test does
        // not depend on it.
        if (const char* picture = std::getenv("LUMVCSCVS_HISTORY_PNG")) {
            headless::Image image;
            list.UpdateWindow();
            if (headless::GetComposedImage(h, &image) && headless::SaveImagePng(image, picture))
                ++pictured;
        }
        // REL_1: its comment; one row enables everything.
        list.SelectItem(list.GetTreeListItem(2));
        CWnd::FromHandle(::GetDlgItem(h, IDC_CVS_HISTORY_COMMENT))->GetWindowText(comment);
        // Joined with "and", the reverse of the HEAD check: both groups of commands must be
        // enabled for a single revision.
        oneRow = dialog.CanGetOrSave() && dialog.CanDiff();
        // The answer has to be ready beforehand, because SendMessage returns only after the save
        // command, file dialog included, has finished.
        headless::AnswerFileDialog({scratch.Wide("saved.txt").GetString()});
        ::SendMessageW(h, WM_COMMAND, ID_CVS_SAVE_REVISION, 0);
        // With 1.3 as well: only the diff.
        list.SelectItem(list.GetTreeListItem(1), 0, FALSE);
        // The FALSE in the selection call keeps REL_1 selected, so rows 1 and 2 are now both
        // chosen. REL_1 was selected first, yet the diff must still put the upper row first.
        twoRows = dialog.CanDiff();
        twoGet = dialog.CanGetOrSave();
        ::SendMessageW(h, WM_COMMAND, ID_CVS_DIFF_REVISIONS, 0);
        // Back to REL_1 alone: the file goes to that revision.
        list.SelectItem(list.GetTreeListItem(2));
        // Get opens a second dialog inside the SendMessage below, so its press is queued first.
        // The other caption keeps the script from pressing the history dialog's own IDOK.
        PressWhenReady(u"CVS UPDATE - lumetra studio", IDOK);
        ::SendMessageW(h, WM_COMMAND, ID_CVS_GET_REVISION, 0);
        // Read again after the command to see that the still open dialog follows the new working
        // revision.
        CWnd::FromHandle(::GetDlgItem(h, IDC_CVS_HISTORY_HEAD))->GetWindowText(headAfter);
    });
    CStringArray files;
    files.Add(scratch.Wide("work/f.txt"));
    EXPECT_EQ(proc->Execute(ID_CVS_HISTORY, files), 0);

    EXPECT_EQ(head, u"[" + scratch.Wide("work/f.txt") + u"] - [Working revision 1.3]");
    EXPECT_FALSE(headAlone);
    // Revision 1.2 appears under its tag REL_1 and the imported one as "start", while untagged 1.3
    // and 1.1 show their numbers. The branch row begins with a blank.
    EXPECT_EQ(rows, (std::vector<CString>{u"HEAD", u"1.3", u"REL_1", u"1.1", u" 1.1.1", u"start"}));
    EXPECT_EQ(comment, CString(u"second"));
    EXPECT_TRUE(oneRow);
    EXPECT_TRUE(twoRows);
    EXPECT_FALSE(twoGet);
    // The text of 1.2: the line "c" came only with 1.3.
    EXPECT_EQ(scratch.Read("saved.txt"), "a\nb\n");
    // The upper row's copy first, both gone after the program ended.
    std::ifstream recorded(differ + ".argv", std::ios::binary);
    std::string argv((std::istreambuf_iterator<char>(recorded)), std::istreambuf_iterator<char>());
    const size_t cut = argv.find('\0');
    ASSERT_NE(cut, std::string::npos);
    const std::string upper = argv.substr(0, cut);
    // Takes what lies between the first and the second NUL. For "A\0B\0" the cut is 1 and the next
    // NUL is at 3, so the length is 3 - 1 - 1 = 1.
    const std::string lower = argv.substr(cut + 1, argv.find('\0', cut + 1) - cut - 1);
    EXPECT_EQ(upper.substr(upper.rfind('/') + 1), "Diff_1.3_f.txt");
    EXPECT_EQ(lower.substr(lower.rfind('/') + 1), "Diff_1.2_f.txt");
    EXPECT_FALSE(std::filesystem::exists(upper));
    EXPECT_EQ(headAfter, u"[" + scratch.Wide("work/f.txt") + u"] - [Working revision 1.2]");
    // Get replaced the working file with that of 1.2, so the line "c" is gone here too.
    EXPECT_EQ(scratch.Read("work/f.txt"), "a\nb\n");
    (void)pictured;
#endif
}

}  // namespace history_dialog_test
