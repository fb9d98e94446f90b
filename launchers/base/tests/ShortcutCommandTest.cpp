// The page's shortcut command over the launch steps: its errors, the icon
// that must resolve, and what a made shortcut leaves (the entry, the setup
// record and the profile).
#include "LaunchFixture.h"
#include "lumlauncherbase/Cy_QJSetupInfo.h"

namespace {

using ShortcutCommand = LaunchTree;
using Error = TestLauncher::Error;
using Errors = std::vector<Error>;

TEST_F(ShortcutCommand, ChecksComeFirstAndStopWithNothingMade)
{
    struct Row {
        const char* key;
        const char* bootstrap;
        const char* setupKey;
        Errors errors;
    } rows[] = {
        {"", "http://h/s.json", "", {{102, "Not exist key.\nPlease input key."}}},
        {"demo", "", "", {{103, "Not exist bootstrap.\nPlease input bootstrap."}}},
        {"it's", "http://h/s.json", "", {{102, "Not exist key.\nPlease input key."}}},
        {"demo", "http://h/s.json", "{missing}", {{4, "Invalid enginesetupkey."}}},
    };
    for (const Row& row : rows) {
        TestLauncher launcher;
        launcher.m_key = row.key;
        launcher.m_bootstrap = row.bootstrap;
        launcher.m_engineSetupKey = row.setupKey;
        EXPECT_EQ(launcher.MakeShortcut("App", "http://h/icon.png", "Desktop", false), 0) << row.key;
        EXPECT_EQ(launcher.errors, row.errors) << row.key;
    }
    TestLauncher noIcon;
    noIcon.m_key = "demo";
    noIcon.m_bootstrap = "http://h/s.json";
    EXPECT_EQ(noIcon.MakeShortcut("App", "icon.png", "Desktop", false), int32_t(0x80004005u)) << "no page, no path";
    EXPECT_EQ(noIcon.errors, Errors{});
    EXPECT_EQ(Files(data), std::vector<std::string>{});
    EXPECT_EQ(Files(desktop), std::vector<std::string>{});
}

TEST_F(ShortcutCommand, AShortcutStartsWhatTheLaunchWouldAndIsRecorded)
{
    TestLauncher launcher;
    launcher.withDownloader = false;
    launcher.m_key = "demo";
    launcher.m_bootstrap = "app\\start.json";
    launcher.m_pageUrl = "http://127.0.0.1/site/index.html";
    launcher.m_cookie = "sid=42";
    EXPECT_EQ(launcher.MakeShortcut("App", "images/icon.png", "programs:My Company", false), 0);
    EXPECT_EQ(launcher.errors, Errors{});
    const std::string entry = data + "applications/My Company/App.desktop";
    ASSERT_TRUE(std::filesystem::exists(entry));
    EXPECT_NE(ReadAll(entry).find("Icon=" + settings + "Component/icon.png\n"), std::string::npos) << ReadAll(entry);

    std::vector<Cy_QJSetupRecord> records;
    ASSERT_EQ(Cy_QJSetupInfo::Read(Cy_QJSetupInfo::FilePath(launcher), records), 1);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].target, program);
    EXPECT_EQ(records[0].command, " -K 'demo' -S 'file://app/start.json'");
    EXPECT_EQ(records[0].location, data + "applications/My Company/App");

    const std::string profile = ReadAll(settings + "lumetra.xml");
    EXPECT_NE(profile.find("<key id=\"demo\" jadl=\"file://app/start.json\" globalvalue=\"" +
                           launcher.m_globalValueFileName + "\""),
              std::string::npos)
        << profile;
    EXPECT_EQ(Files(cache), std::vector<std::string>{launcher.m_globalValueFileName});
}

TEST_F(ShortcutCommand, AShortcutNotMadeIsNotReportedAndAProfileNotReplacedIs)
{
    TestLauncher refused;
    refused.withDownloader = false;
    refused.m_key = "demo";
    refused.m_bootstrap = "http://h/s.json";
    refused.m_pageUrl = "http://h/index.html";
    EXPECT_EQ(refused.MakeShortcut("../App", "icon.png", "Desktop", false), 1);
    EXPECT_EQ(refused.MakeShortcut("App", "icon.png", "Desktop", true), 1);
    EXPECT_EQ(refused.errors, Errors{});
    EXPECT_FALSE(std::filesystem::exists(settings + "lumetra.xml"));

    // A folder where the profile should be, and one that keeps it from
    // being moved aside.
    std::filesystem::create_directories(settings + "lumetra.xml");
    std::filesystem::create_directories(settings + "lumetra.xml.bad/kept");
    TestLauncher launcher;
    launcher.withDownloader = false;
    launcher.m_key = "demo";
    launcher.m_bootstrap = "http://h/s.json";
    launcher.m_pageUrl = "http://h/index.html";
    launcher.m_componentPath = "%INSTALLROOT%\\icons";
    launcher.m_globalValue = "g1:s=a";
    EXPECT_EQ(launcher.MakeShortcut("App", "icon.png", "Desktop", false), 1);
    EXPECT_EQ(launcher.errors, (Errors{{105, "Fail to load config file."}}));
    EXPECT_TRUE(std::filesystem::exists(desktop + "App.desktop"));
    EXPECT_EQ(Files(cache), std::vector<std::string>{}) << "the global values go with the profile";
}

TEST_F(ShortcutCommand, TheEngineVersionIsReadFromItsUninstallEntry)
{
    const std::u16string key = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\{engine}";
    plat::HKEY handle = nullptr;
    ASSERT_EQ(plat::RegCreateKeyExW(plat::HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, plat::KEY_ALL_ACCESS, nullptr,
                                    &handle, nullptr),
              plat::ERROR_SUCCESS);
    const std::u16string version = u"14.0.0.143";
    ASSERT_EQ(plat::RegSetValueExW(handle, u"DisplayVersion", 0, plat::REG_SZ,
                                   reinterpret_cast<const uint8_t*>(version.c_str()),
                                   uint32_t((version.size() + 1) * 2)),
              plat::ERROR_SUCCESS);
    const uint32_t number = 14;
    ASSERT_EQ(plat::RegSetValueExW(handle, u"InstallLocation", 0, plat::REG_DWORD,
                                   reinterpret_cast<const uint8_t*>(&number), 4),
              plat::ERROR_SUCCESS);
    plat::RegCloseKey(handle);
    Cy_QJLauncherUtil util;
    EXPECT_EQ(util.GetDisplayVersion("{engine}"), "14.0.0.143");
    EXPECT_EQ(util.GetDisplayVersion("{other}"), "");
    EXPECT_EQ(util.GetInstallLocation("{engine}"), "") << "a number is no folder";
}

}  // namespace
