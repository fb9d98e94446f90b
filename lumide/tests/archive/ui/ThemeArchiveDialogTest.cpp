// The theme archive dialog headless: the active application's themes with
// its own one checked, OK enabled by both paths and a checked row, and OK
// making each checked theme's zip, storing the histories and closing.
#include "ArchiveDialogTestHost.h"

#include "../model/ArchiveTestSupport.h"
#include "lumide/archive/CDlgMakeHybThemeArchive.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace archive_ui_test {

using namespace lumide::archive;
using archive_test::Scratch;
using archive_test::WriteFile;

// Runs the dialog against a generated output folder with two themes, one plain and one with a
// library prefix. SetUp lists another application first, so the theme rows show whether the dialog
// picks the active application by its path. One test checks rows and lets OK write the zips; the
// other changes the host's data before the dialog is built and then cancels. Output lines, message
// boxes and history saves are counted on the host once DoModal has returned.
class ThemeArchiveDialogTest : public HeadlessArchiveTest {
protected:
    void SetUp() override
    {
        HeadlessArchiveTest::SetUp();
        host.projectFile = scratch / "proj/orders.jprj";
        host.activeApplication = scratch / "proj/app.jadl";
        host.settings["outputpath"] = scratch / "gen";
        host.defaultOutput = scratch / "default";
        lumide::build::ProjectApplication other;
        other.path = scratch / "proj/other.jadl";
        other.themes = {{"other.jtheme", ""}};
        lumide::build::ProjectApplication app;
        app.path = host.activeApplication;
        // This id lacks the Lib:: prefix, so it matches neither theme below and the first test
        // finds both rows unchecked. The second test uses LIB::BLUE.jtheme, which differs only in
        // case and does match.
        app.usedThemes = {"Blue.jtheme"};
        app.themes = {{"default.jtheme", ""}, {"Lib::blue.jtheme", ""}};
        host.applications = {other, app};
        // A theme's id maps to its folder, with the library as a level of its own:
        // Lib::blue.jtheme is generated in _theme_/Lib/blue.
        for (const char* theme : {"gen/orders/_theme_/Lib/blue/theme.js", "gen/orders/_theme_/default/theme.js"})
            WriteFile(scratch / theme, "//[add theme images]");
        WriteFile(scratch / "gen/orders/_theme_/Lib/blue/img/a.png", "png");
    }
    Scratch scratch;
    TestHost host;
};

TEST_F(ThemeArchiveDialogTest, TheOwnThemeIsCheckedAndOkMakesTheChecked)
{
    CDlgMakeHybThemeArchive dialog(host);
    plat::headless::ScriptWhenBlocked([&] {
        CTiCheckListCtrl& themes = dialog.Themes();
        ASSERT_EQ(themes.GetItemCount(), 2);
        EXPECT_EQ(themes.GetItemText(0, 0).ToUtf8(), "default.jtheme");
        EXPECT_FALSE(themes.GetCheck(0));
        // The application's theme id compared in any case.
        EXPECT_FALSE(themes.GetCheck(1));
        CString target;
        dialog.GetDlgItemText(kArchiveTargetCombo, target);
        // The target is the output path plus the project file's stem, gen and orders, while the
        // output folder starts as gen itself.
        EXPECT_EQ(target.ToUtf8(), scratch / "gen/orders");
        CString output;
        dialog.GetDlgItemText(kArchiveOutputCombo, output);
        EXPECT_EQ(output.ToUtf8(), scratch / "gen");
        // Both paths are filled by now, so only the missing check keeps OK off.
        EXPECT_FALSE(dialog.CanMake());
        // Checked from the bottom up on purpose: the first output line still names default.zip, so
        // the zips are made in row order.
        themes.SetCheck(1, TRUE);
        themes.SetCheck(0, TRUE);
        EXPECT_TRUE(dialog.CanMake());
        dialog.SetDlgItemText(kArchiveOutputCombo, CString::FromUtf8(scratch / "out"));
        ::PostMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The zip takes only the last part of the id, so Lib::blue.jtheme becomes blue.zip without its
    // library.
    EXPECT_TRUE(std::filesystem::exists(scratch / "out/blue.zip"));
    EXPECT_TRUE(std::filesystem::exists(scratch / "out/default.zip"));
    EXPECT_TRUE(host.boxes.empty());
    ASSERT_EQ(host.lines.size(), 2u);
    EXPECT_EQ(host.lines[0].second, "Successfully created file : \"" + (scratch / "out/default.zip") + "\"");
    EXPECT_EQ(host.HistoryUrls(true), std::vector<std::string>{scratch / "out"});
    // Two zips but one save: the histories are stored once per run, not once per theme.
    EXPECT_EQ(host.historySaves, 1);
}

TEST_F(ThemeArchiveDialogTest, ThemeIdsCompareInAnyCaseAndEmptyPathsKeepOkOff)
{
    // Entry 1 is the active application. It has to be changed before the dialog is built.
    host.applications[1].usedThemes = {"LIB::BLUE.jtheme"};
    // Without the output path setting the output folder falls back to the host's default.
    host.settings.clear();
    CDlgMakeHybThemeArchive dialog(host);
    plat::headless::ScriptWhenBlocked([&] {
        EXPECT_TRUE(dialog.Themes().GetCheck(1));
        CString output;
        dialog.GetDlgItemText(kArchiveOutputCombo, output);
        EXPECT_EQ(output.ToUtf8(), scratch / "default");
        // No generate path: no target, so OK stays off.
        EXPECT_FALSE(dialog.CanMake());
        ::PostMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(host.historySaves, 0);
}

}  // namespace archive_ui_test
