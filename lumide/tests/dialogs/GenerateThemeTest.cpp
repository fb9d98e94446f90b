// The theme choice: the rows ticked by the themes an application uses,
// the one question about unsaved themes whose answer holds for all, the
// ids handed over on OK, and the window's list over the active
// application.
#include "lumide/dialogs/themes/CDlgGenerateTheme.h"
#include "lumide/dialogs/themes/model/GenerateTheme.h"
#include "lumide/resources/DialogsResources.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

namespace generatetheme_test {

using lumide::dialogs::GenerateTheme;
using lumide::dialogs::ThemeRow;

// Drives the theme model, then the dialog over it, against a host that lives in memory. The host
// hands out the applications and the active path, says which theme paths are unsaved, and records
// the questions and save attempts, so a test sets its fields first and reads the records after
// Accept. Box answers come from the front of a queue, and an empty queue answers No. A save takes
// its path off the unsaved set unless the path is listed as unsaveable. The window test runs its
// steps from a script while DoModal blocks.
class TestHost : public lumide::build::BuildHost {
public:
    std::vector<lumide::build::ProjectApplication> applications;
    std::string active;
    std::set<std::string> unsaved, unsaveable;
    std::deque<int> answers;
    std::vector<std::string> questions, saved;

    std::string InstallFolder() override { return {}; }
    std::string ProjectFilePath() override { return "/p/Orders.jprj"; }
    std::string ProjectFolder() override { return "/p"; }
    std::string ActiveApplicationPath() override { return active; }
    std::string ProjectOption(const std::string&) override { return {}; }
    bool SetProjectOption(const std::string&, const std::string&) override { return true; }
    std::string Setting(const std::string&) override { return {}; }
    std::string DefaultOutputFolder() override { return {}; }
    bool ChooseOutputFolder(std::string&) override { return false; }
    void AddOutputLine(int, const std::string&) override {}
    int MessageBox(lumide::build::BoxKind, const std::string& title, const std::string& text) override
    {
        questions.push_back(title + ": " + text);
        const int answer = answers.empty() ? lumide::build::kBoxNo : answers.front();
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    int SaveModified(int, int, int, int) override { return 1; }
    uint64_t ReportNumber() override { return 1; }
    std::vector<lumide::build::ProjectApplication> ProjectApplications() override { return applications; }
    bool IsUnsaved(const std::string& path) override { return unsaved.count(path) != 0; }
    bool SaveDocument(const std::string& path) override
    {
        // The attempt is recorded before its outcome is known, so a path that fails to save is
        // listed too; the Yes row of the unsaved themes test counts on that.
        saved.push_back(path);
        if (unsaveable.count(path) != 0)
            return false;
        unsaved.erase(path);
        return true;
    }
};

// Used themes are bare file names, while each offered theme pairs its name with a path under
// /p/app/theme/. That path is what the unsaved set must hold for a theme to count as unsaved.
lumide::build::ProjectApplication Application(const std::string& path, std::vector<std::string> used,
                                              const std::vector<std::string>& themes)
{
    lumide::build::ProjectApplication application;
    application.path = path;
    application.usedThemes = std::move(used);
    for (const std::string& theme : themes)
        application.themes.push_back({theme, "/p/app/theme/" + theme});
    return application;
}

// Keeps the order of the rows, so comparing the result checks their order as well as the ticks.
std::vector<std::string> Ticked(const std::vector<ThemeRow>& rows)
{
    std::vector<std::string> ticked;
    for (const ThemeRow& row : rows)
        if (row.ticked)
            ticked.push_back(row.text);
    return ticked;
}

class GenerateThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        host.applications = {Application("/p/app/b.jadl", {"default.jtheme"}, {"default.jtheme", "blue.jtheme"}),
                             Application("/p/app/start.jadl", {"blue.jtheme", "red.jtheme"},
                                         {"default.jtheme", "blue.jtheme", "red.jtheme", "green.jtheme"})};
        // This path, not the position in the list, picks the application: it matches the second
        // entry, so the model reports index 1.
        host.active = "/p/app/start.jadl";
    }
    TestHost host;
};

TEST_F(GenerateThemeTest, TheUsedThemesAreTickedForTheActiveApplication)
{
    GenerateTheme model(host);
    EXPECT_EQ(model.ApplicationNames(), (std::vector<std::string>{"b.jadl", "start.jadl"}));
    ASSERT_EQ(model.ActiveApplication(), 1);
    EXPECT_EQ(Ticked(model.RowsOf(1)), (std::vector<std::string>{"blue.jtheme", "red.jtheme"}));
    EXPECT_EQ(Ticked(model.RowsOf(0)), std::vector<std::string>{"default.jtheme"});
    // With two applications, 2 is one past the last index and gives no rows.
    EXPECT_TRUE(model.RowsOf(2).empty());
}

TEST_F(GenerateThemeTest, OkHandsOverThePathAndTheTickedIds)
{
    GenerateTheme model(host);
    std::vector<ThemeRow> rows = model.RowsOf(1);
    // Rows follow the order of the application's themes: default 0, blue 1, red 2, green 3.
    rows[3].ticked = true;  // green too
    ASSERT_TRUE(model.Accept(1, rows));
    EXPECT_EQ(model.ApplicationPath(), "/p/app/start.jadl");
    EXPECT_EQ(model.ThemeList(), "blue.jtheme,red.jtheme,green.jtheme");
    for (ThemeRow& row : rows)
        row.ticked = false;
    // No ticks at all is still a valid answer: Accept succeeds and the list becomes empty instead
    // of keeping the three names from before.
    ASSERT_TRUE(model.Accept(1, rows));
    EXPECT_EQ(model.ThemeList(), "");
    EXPECT_FALSE(model.Accept(-1, rows)) << "no application chosen: the dialog stays";
    EXPECT_TRUE(host.questions.empty());
}

TEST_F(GenerateThemeTest, UnsavedThemesAreAskedAboutOnceForAll)
{
    const std::string blue = "/p/app/theme/blue.jtheme", green = "/p/app/theme/green.jtheme";
    // Cancel still accepts but drops the unsaved themes, which leaves red. No keeps all three and
    // saves nothing. Yes tries both unsaved themes in row order and drops only the one whose save
    // fails, so blue goes and green stays.
    const struct {
        int answer;
        const char* list;
        std::vector<std::string> saved;
    } rows[] = {
        {lumide::build::kBoxCancel, "red.jtheme", {}},
        {lumide::build::kBoxNo, "blue.jtheme,red.jtheme,green.jtheme", {}},
        {lumide::build::kBoxYes, "red.jtheme,green.jtheme", {blue, green}},  // blue fails to save
    };
    for (const auto& row : rows) {
        // Each row needs its own copy, because a save changes the unsaved set and the questions
        // pile up in the host.
        TestHost rowHost = host;
        rowHost.unsaved = {blue, green};
        rowHost.unsaveable = {blue};
        // Only one answer is queued. A second question would be answered No by the empty queue and
        // would show up as a second entry in the questions.
        rowHost.answers = {row.answer};
        GenerateTheme model(rowHost);
        std::vector<ThemeRow> themes = model.RowsOf(1);
        themes[3].ticked = true;
        ASSERT_TRUE(model.Accept(1, themes));
        EXPECT_EQ(model.ThemeList(), row.list) << row.answer;
        EXPECT_EQ(rowHost.questions, std::vector<std::string>{"Confirm: Save changes?"}) << row.answer;
        EXPECT_EQ(rowHost.saved, row.saved) << row.answer;
    }
}

// Adds the headless window layer to the same two applications. The layer is reset before and after
// each test so that no scripted step or window carries over.
class CDlgGenerateThemeTest : public GenerateThemeTest {
protected:
    void SetUp() override
    {
        // The skip inside the base SetUp returns only from that function, so it is repeated here
        // to keep the lines below from running on a display.
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        GenerateThemeTest::SetUp();
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
    }
};

TEST_F(CDlgGenerateThemeTest, TheListFollowsTheComboAndOkReadsTheTicks)
{
    CDlgGenerateTheme dialog(host, nullptr);
    // The script is set before DoModal because that call blocks; the steps run while the dialog
    // waits.
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        char16_t caption[64] = {};
        ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(caption), 64);
        EXPECT_EQ(std::u16string(caption), u"Generate Themes");
        HWND combo = ::GetDlgItem(window, lumide::kIdGenerateThemeApplications);
        EXPECT_EQ(::SendMessageW(combo, CB_GETCURSEL, 0, 0), 1);
        CTiCheckListCtrl& list = dialog.List();
        ASSERT_EQ(list.GetItemCount(), 4);
        EXPECT_TRUE(list.GetCheck(1));
        EXPECT_FALSE(list.GetCheck(0));
        // The other application: its rows.
        ::SendMessageW(combo, CB_SETCURSEL, 0, 0);
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(lumide::kIdGenerateThemeApplications, CBN_SELCHANGE),
                       LPARAM(combo));
        // CB_SETCURSEL does not notify the parent by itself, which is why CBN_SELCHANGE is sent by
        // hand before the rows are checked.
        EXPECT_EQ(list.GetItemCount(), 2);
        EXPECT_TRUE(list.GetCheck(0));
        // Blue joins default, which was ticked from the start. OK is then posted rather than sent,
        // so it is handled after the script has returned.
        list.SetCheck(1, TRUE);
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    // The path and the list are read after the window has closed, and belong to the application
    // chosen in the combo, not to the active one.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetApplicationPath(), "/p/app/b.jadl");
    EXPECT_EQ(dialog.GetThemeList(), "default.jtheme,blue.jtheme");
}

}  // namespace generatetheme_test
