// The progress dialog headless over real updates: the client's lines in
// order, the bar at the entry count, the title and the time, OK inert
// while the worker runs.
#include "progress/CDlgProgress.h"

#include "SvnFixture.h"

#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

using namespace lumvcssvn;
namespace headless = plat::headless;

TEST(SvnProgressDialog, ListsTheClientsLinesAndFillsTheBar)
{
    headless::Reset();
    RegisterProgressDialog(nullptr);
    svntest::ScratchFolder scratch;
    svntest::Repository repository(scratch);
    // Both working copies start at r1. The commit from the other one makes r2, which leaves this
    // one behind in b.js alone.
    const std::string wc = repository.Checkout("wc");
    const std::string other = repository.Checkout("other");
    svntest::WriteFile(other + "/b.js", "newer\n");
    svntest::Shell(std::string(svntest::kSvn) + " commit -q -m newer " + svntest::Quote(other));
    ProgressInputs inputs;
    inputs.operation = kOpUpdate;
    inputs.paths = {CString::FromUtf8(wc + "/a.js"), CString::FromUtf8(wc + "/b.js"),
                    CString::FromUtf8(wc + "/sub")};
    const SvnSession session = svntest::Session();
    CDlgProgress dialog(session, inputs);

    bool pressedWhileRunning = false;
    std::vector<std::string> rows;
    std::vector<COLORREF> colours;
    int position = -1;
    CString title;
    CString status;
    bool barShown = true;
    // Runs on the dialog's own thread whenever its loop has nothing to do. A queued script runs
    // once, so it queues itself again until the worker has finished; only then does it read the
    // controls and close the dialog.
    std::function<void()> poll = [&] {
        const HWND window = dialog.GetSafeHwnd();
        if (!dialog.IsFinished()) {
            // OK and Cancel are tried once, while the worker still runs, and the window has to
            // survive both.
            if (!pressedWhileRunning) {
                ::SendMessageW(window, WM_COMMAND, IDOK, 0);
                ::SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
                pressedWhileRunning = ::IsWindow(window) != FALSE;
            }
            // The short sleep gives the worker time, and the return lets the dialog's loop handle
            // its messages before the next poll.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            headless::ScriptWhenBlocked(poll);
            return;
        }
        const HWND list = ::GetDlgItem(window, kProgressListId);
        CListCtrl* control = static_cast<CListCtrl*>(CWnd::FromHandle(list));
        for (int i = 0; i < control->GetItemCount(); ++i)
            rows.push_back(control->GetItemText(i, 0).ToUtf8());
        // Read before OK, while the controls still exist. The bar is hidden by now but still
        // answers with its position.
        position = int(::SendMessageW(::GetDlgItem(window, kProgressBarId), PBM_GETPOS, 0, 0));
        barShown = ::IsWindowVisible(::GetDlgItem(window, kProgressBarId)) != FALSE;
        CWnd::FromHandle(window)->GetWindowText(title);
        CWnd::FromHandle(::GetDlgItem(window, kProgressStatusId))->GetWindowText(status);
        if (const char* picture = std::getenv("LUMVCSSVN_PROGRESS_PNG")) {
            headless::Image image;
            if (headless::GetComposedImage(window, &image))
                headless::SaveImagePng(image, picture);
        }
        ::SendMessageW(window, WM_COMMAND, IDOK, 0);
    };
    headless::ScriptWhenBlocked(poll);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(pressedWhileRunning);
    EXPECT_EQ(dialog.GetResult(), 1);
    EXPECT_EQ(title, u"SVN - UPDATE");
    // The seconds vary from run to run, so only the 16 characters before them are compared.
    EXPECT_EQ(status.Left(16), u"0 minute(s) and ");
    // One step for each of the three paths, not for each line of output.
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(barShown);
    // Each update's own lines, in order, then the last row.
    const std::vector<std::string> expected = {
        "Updating '" + wc + "/a.js':", "At revision 2.",
        "Updating '" + wc + "/b.js':", "U    " + wc + "/b.js", "Updated to revision 2.",
        "Updating '" + wc + "/sub':", "At revision 2.",
        "Finished!"};
    // Eight rows: two each for a.js and sub, which had nothing to fetch, three for b.js with its
    // "U" line, and the closing one. Unchanged paths also report revision 2, the repository's
    // newest.
    EXPECT_EQ(rows, expected);
    headless::Reset();
}

}  // namespace
