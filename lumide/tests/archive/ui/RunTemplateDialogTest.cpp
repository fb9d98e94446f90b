// The run template dialog headless: the active application checked and
// the others cleared by a tick, the grey default URL restored and cleared,
// and OK making Run.zip after the start files, storing the merge option.
#include "ArchiveDialogTestHost.h"

#include "../model/ArchiveTestSupport.h"
#include "lumide/archive/CDlgMakeHybThemeArchive.h"
#include "lumide/archive/CDlgMakeRunHtml.h"
#include "lumide/archive/model/RunPage.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace archive_ui_test {

using namespace lumide::archive;
using archive_test::Scratch;

// Checks the dialog once as a form that is cancelled and once as a job that is carried out. SetUp
// makes the active application the second of two, so a checked second row shows that it was looked
// up and not simply taken as the first. Scripts run while DoModal blocks, changing controls and
// sending the notifications a user's actions would cause. The host records generate requests,
// output lines, options and history, and the tests compare these records after the dialog has
// closed.
class RunTemplateDialogTest : public HeadlessArchiveTest {
protected:
    void SetUp() override
    {
        HeadlessArchiveTest::SetUp();
        host.projectFile = scratch / "proj/orders.jprj";
        host.activeApplication = scratch / "proj/orders.jadl";
        host.settings["outputpath"] = scratch / "out";
        host.options["deploymerge"] = "false";
        lumide::build::ProjectApplication first, second;
        first.path = scratch / "proj/first.jadl";
        second.path = host.activeApplication;
        host.applications = {first, second};
    }
    std::string Url(CDlgMakeRunHtml& dialog)
    {
        CString text;
        dialog.GetDlgItemText(kRunProjectUrl, text);
        return text.ToUtf8();
    }
    // Tells the dialog that the edit gained or lost the focus without moving the real focus, so
    // the result does not depend on which window is active.
    void Notify(CDlgMakeRunHtml& dialog, int code)
    {
        ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(kRunProjectUrl, code),
                       LPARAM(dialog.GetDlgItem(kRunProjectUrl)->GetSafeHwnd()));
    }
    Scratch scratch;
    TestHost host;
};

TEST_F(RunTemplateDialogTest, OneApplicationAndTheDefaultUrl)
{
    CDlgMakeRunHtml dialog(host);
    plat::headless::ScriptWhenBlocked([&] {
        CTiCheckListCtrl& list = dialog.Applications();
        ASSERT_EQ(list.GetItemCount(), 2);
        // The row shows the file's stem: proj/orders.jadl becomes orders.
        EXPECT_EQ(list.GetItemText(1, 0).ToUtf8(), "orders");
        EXPECT_FALSE(list.GetCheck(0));
        EXPECT_TRUE(list.GetCheck(1));
        EXPECT_EQ(dialog.IsDlgButtonChecked(kRunMerge), UINT(BST_UNCHECKED));
        EXPECT_EQ(Url(dialog), kDefaultProjectUrl);
        EXPECT_TRUE(dialog.ShowsDefaultUrl());
        EXPECT_TRUE(dialog.CanMake());

        // The check is changed first and the message sent after it, so the handler sees row 0
        // checked and clears row 1.
        list.SetCheck(0, TRUE);
        ::SendMessageW(dialog.GetSafeHwnd(), WM_CHECKLIST_CHANGED, 1, 0);
        EXPECT_TRUE(list.GetCheck(0));
        EXPECT_FALSE(list.GetCheck(1));
        // Row 1 is not checked again when row 0 is cleared. No application is left, and that alone
        // turns CanMake off.
        list.SetCheck(0, FALSE);
        ::SendMessageW(dialog.GetSafeHwnd(), WM_CHECKLIST_CHANGED, 0, 0);
        EXPECT_FALSE(dialog.CanMake());

        // A click into the edit clears only the default text.
        Notify(dialog, EN_SETFOCUS);
        EXPECT_EQ(Url(dialog), "");
        EXPECT_FALSE(dialog.ShowsDefaultUrl());
        // Leaving the edit empty brings the default back, along with the flag that says the text
        // is only the default.
        Notify(dialog, EN_KILLFOCUS);
        EXPECT_EQ(Url(dialog), kDefaultProjectUrl);
        EXPECT_TRUE(dialog.ShowsDefaultUrl());
        // A typed address is no default, so neither gaining nor losing the focus may change it.
        dialog.SetDlgItemText(kRunProjectUrl, CString(u"http://host/app/"));
        Notify(dialog, EN_SETFOCUS);
        EXPECT_EQ(Url(dialog), "http://host/app/");
        Notify(dialog, EN_KILLFOCUS);
        EXPECT_EQ(Url(dialog), "http://host/app/");
        ::PostMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Cancel must not have asked the host to generate anything.
    EXPECT_TRUE(host.generated.empty());
}

TEST_F(RunTemplateDialogTest, OkMakesTheArchiveAfterTheStartFiles)
{
    CDlgMakeRunHtml dialog(host);
    plat::headless::ScriptWhenBlocked([&] {
        // CheckDlgButton sets the box without a click notification, so OK has to read the box
        // itself to see the merge option.
        dialog.CheckDlgButton(kRunMerge, BST_CHECKED);
        ::PostMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // One request for the checked application, recorded as its path, the output folder and the
    // merge flag joined by bars.
    EXPECT_EQ(host.generated, std::vector<std::string>{host.activeApplication + "|" + (scratch / "out") + "|merge"});
    EXPECT_TRUE(std::filesystem::exists(scratch / "out/Run.zip"));
    // Only the archive is left in the output folder, with no loose Run.html beside it.
    EXPECT_FALSE(std::filesystem::exists(scratch / "out/Run.html"));
    // Asserted, not just expected, because the next line reads the second entry.
    ASSERT_EQ(host.lines.size(), 3u);
    EXPECT_EQ(host.lines[1].second, "Successfully created file : \"" + (scratch / "out/start_ios.json") + "\"");
    // SetUp stored false, so true can only come from the box ticked in the script.
    EXPECT_EQ(host.options["deploymerge"], "true");
    EXPECT_EQ(host.HistoryUrls(true), std::vector<std::string>{scratch / "out"});
}

}  // namespace archive_ui_test
