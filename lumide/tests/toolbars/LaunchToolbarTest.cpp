// The launch toolbar over a recording site: its controls made from the
// Build table, and the refills of its four combos (browsers found as
// desktop entries, the active application, the theme of the application's
// "themeid" or "default.jtheme", the screen index kept or lost).
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"

#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "tests/toolbars/ComboEntries.h"
#include "lumuikit/commandbars/CXTPControls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace launch_toolbar_test {

class RecordingSite : public CQDLaunchToolbarSite {
public:
    bool IsProjectOpen() override { return project; }
    std::vector<Application> GetApplications() override { return applications; }
    DWORD_PTR GetActiveApplication() override { return active; }
    CString GetActiveThemeId() override { return themeId; }
    std::vector<Theme> GetThemes() override { return themes; }
    CString MakeServiceUrl(const std::string& file) override
    {
        return file.rfind("/svc/", 0) == 0 ? CString(("Base::" + file.substr(5)).c_str()) : CString();
    }
    std::optional<std::vector<CString>> GetScreens() override { return screens; }
    std::vector<BrowserEntry> GetBrowsers() override { return browsers; }

    bool project = true;
    std::vector<Application> applications{{u"first.jadl", 11}, {u"second.jadl", 22}};
    DWORD_PTR active = 22;
    CString themeId;
    std::vector<Theme> themes{{u"blue.jtheme", "/themes/blue.jtheme"}, {u"default.jtheme", "/themes/default.jtheme"}};
    std::optional<std::vector<CString>> screens = std::vector<CString>{u"phone", u"tablet"};
    std::vector<BrowserEntry> browsers;
};

using toolbar_test_support::Entries;

class LaunchToolbarSuite : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar.SetSite(&site);
        ASSERT_TRUE(bar.SetButtons(CQDLaunchToolbar::kButtons, 13));
        bar.MakeSpecialControls();
    }
    RecordingSite site;
    CQDLaunchToolbar bar;
};

TEST_F(LaunchToolbarSuite, TheTableBecomesItsControlsInOrder)
{
    std::vector<int> ids;
    for (int i = 0; i < bar.GetControls()->GetCount(); ++i)
        ids.push_back(bar.GetControls()->GetAt(i)->GetID());
    EXPECT_EQ((std::vector<int>{32932, 32936, 32934, 32933, 32937, 34545, 34546, 34674, 32928, 33081, 25047}), ids);
    EXPECT_TRUE(bar.FindControl(34545)->GetBeginGroup());
    EXPECT_TRUE(bar.FindControl(25047)->GetBeginGroup());
    EXPECT_EQ(xtpControlSplitButtonPopup, bar.FindControl(25047)->GetType());
    const struct {
        int id;
        const char* caption;
    } combos[] = {{34545, "Active ADL"}, {34546, "Theme"}, {34674, "Screen"}, {32928, "Browser"}};
    for (const auto& row : combos) {
        auto* combo = dynamic_cast<CXTPControlComboBox*>(bar.FindControl(row.id));
        ASSERT_NE(nullptr, combo) << row.id;
        EXPECT_EQ(row.caption, combo->GetCaption().ToUtf8());
        EXPECT_EQ(120, combo->GetWidth());
        EXPECT_EQ(240, combo->GetDropDownWidth());
    }
    XTP_COMMANDBARS_CREATECONTROL other;
    other.nID = 32932;
    EXPECT_FALSE(bar.CreateControl(&other));
}

TEST_F(LaunchToolbarSuite, RefreshFillsTheCombosFromTheProject)
{
    site.browsers = {{u"FireFox", "/usr/share/applications/firefox.desktop"}};
    bar.Refresh();
    EXPECT_EQ((std::vector<std::string>{"Runtime", "FireFox"}), Entries(bar.GetBrowserCombo()));
    EXPECT_EQ(0, bar.GetBrowserCombo()->GetCurSel());
    EXPECT_TRUE(bar.IsRuntimeSelected());
    bar.GetBrowserCombo()->SetCurSel(1);
    EXPECT_FALSE(bar.IsRuntimeSelected());
    EXPECT_EQ("/usr/share/applications/firefox.desktop", bar.GetSelectedBrowserEntry());

    EXPECT_EQ((std::vector<std::string>{"first.jadl", "second.jadl"}), Entries(bar.GetApplicationCombo()));
    EXPECT_EQ(1, bar.GetApplicationCombo()->GetCurSel());
    EXPECT_EQ(22u, bar.GetApplicationCombo()->GetItemData(1));
    EXPECT_EQ((std::vector<std::string>{"(none)", "phone", "tablet"}), Entries(bar.GetScreenCombo()));
    EXPECT_EQ(0, bar.GetScreenCombo()->GetCurSel());
    EXPECT_STREQ("", bar.GetSelectedScreen().GetString());
    bar.GetScreenCombo()->SetCurSel(2);
    EXPECT_STREQ("tablet", bar.GetSelectedScreen().GetString());
}

TEST_F(LaunchToolbarSuite, TheThemeOfTheApplicationIsSelected)
{
    const struct {
        const char16_t* themeId;
        std::vector<CQDLaunchToolbarSite::Theme> themes;
        int selected;
        const char* shown;
    } rows[] = {
        {u"", {{u"blue.jtheme", "/t/blue.jtheme"}, {u"default.jtheme", "/t/default.jtheme"}}, 1, "default.jtheme"},
        {u"", {{u"blue.jtheme", "/t/blue.jtheme"}}, -1, ""},
        {u"BLUE.jtheme", {{u"blue.jtheme", "/t/blue.jtheme"}}, 0, "blue.jtheme"},
        // A theme in a service folder shows as its service URL.
        {u"base::green.jtheme", {{u"green.jtheme", "/svc/green.jtheme"}}, 0, "Base::green.jtheme"},
    };
    for (const auto& row : rows) {
        site.themeId = row.themeId;
        site.themes = row.themes;
        bar.Refresh();
        EXPECT_EQ(row.selected, bar.GetThemeCombo()->GetCurSel()) << CString(row.themeId).ToUtf8();
        EXPECT_STREQ(row.shown, bar.GetSelectedTheme().GetString());
    }
}

TEST_F(LaunchToolbarSuite, TheScreenIndexSurvivesARefreshWhileItFits)
{
    site.screens = std::vector<CString>{u"a", u"b", u"c"};
    bar.Refresh();
    bar.GetScreenCombo()->SetCurSel(3);
    site.screens = std::vector<CString>{u"x", u"y", u"z"};
    bar.Refresh();
    EXPECT_EQ(3, bar.GetScreenCombo()->GetCurSel()) << "the index is kept, not the text";
    site.screens = std::vector<CString>{u"x"};
    bar.Refresh();
    EXPECT_EQ(0, bar.GetScreenCombo()->GetCurSel());
    EXPECT_STREQ("", bar.GetSelectedScreen().GetString());

    // By text: the same name found again at another index.
    site.screens = std::vector<CString>{u"p", u"q"};
    bar.Refresh();
    bar.GetScreenCombo()->SetCurSel(2);
    site.screens = std::vector<CString>{u"q", u"p"};
    bar.FillScreenCombo(0);
    EXPECT_EQ(1, bar.GetScreenCombo()->GetCurSel());

    site.screens.reset();
    bar.Refresh();
    EXPECT_EQ((std::vector<std::string>{"(none)"}), Entries(bar.GetScreenCombo()));
    EXPECT_EQ(-1, bar.GetScreenCombo()->GetCurSel());
}

TEST_F(LaunchToolbarSuite, WithoutAProjectTheCombosAreEmpty)
{
    site.project = false;
    bar.Refresh();
    EXPECT_EQ(0, bar.GetApplicationCombo()->GetCount());
    EXPECT_EQ(0, bar.GetThemeCombo()->GetCount());
    EXPECT_EQ(0, bar.GetScreenCombo()->GetCount());
    EXPECT_STREQ("", bar.GetSelectedTheme().GetString());
    EXPECT_EQ((std::vector<std::string>{"Runtime"}), Entries(bar.GetBrowserCombo()));
}

TEST(LaunchToolbarBrowsers, DesktopEntriesOfTheDataFoldersAreTheBrowsers)
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lumide-browsers-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const auto touch = [&](const std::string& relative) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << "[Desktop Entry]\n";
    };
    EXPECT_TRUE(FindBrowserEntries({(root / "none").string()}).empty()) << "nothing found: the runtime only";
    touch("home/applications/chromium.desktop");
    touch("sys/applications/firefox-esr.desktop");
    touch("sys/applications/firefox.desktop");
    touch("sys/applications/google-chrome.desktop");
    const auto found = FindBrowserEntries({(root / "home").string(), (root / "sys").string()});
    ASSERT_EQ(2u, found.size()) << "each browser once";
    EXPECT_EQ("FireFox", found[0].caption.ToUtf8());
    EXPECT_EQ((root / "sys/applications/firefox.desktop").string(), found[0].desktop);
    EXPECT_EQ("Chrome", found[1].caption.ToUtf8());
    EXPECT_EQ((root / "home/applications/chromium.desktop").string(), found[1].desktop) << "the user's folder first";
    std::filesystem::remove_all(root);

    EXPECT_EQ((std::vector<std::string>{"/d/h", "/a", "/b"}), BrowserDataFolders("/d/h", "/home/u", "/a:rel:/b:"));
    EXPECT_EQ((std::vector<std::string>{"/home/u/.local/share", "/usr/local/share", "/usr/share"}),
              BrowserDataFolders(nullptr, "/home/u", ""));
}

} // namespace launch_toolbar_test
