// The folder layer's folders and aliases over a temporary user tree, held
// to the engine's own expansion of the same aliases.
#include "LauncherFixture.h"
#include "lumcore/PlatformLib/Util/Cy_SystemUtil.h"
#include "lumlauncherbase/Cy_QJLauncherUtil.h"

namespace {

using Folders = LauncherTree;

// The last alias in the text decides: what stands before it is dropped, so "abc%CACHE%\x" gives
// Cache/x and "%CACHE%\a%FOO%\b" gives lumetra/14/b. An unknown alias stands for lumetra/14/, and
// letter case does not count.
TEST_F(Folders, AliasesExpandToTheUsersFolders)
{
    Cy_QJLauncherUtil util;
    const std::string exe = util.GetModuleFolder();
    ASSERT_FALSE(exe.empty());
    // One character after the alias is dropped, whatever it is: "%CACHE%x.txt" ends in Cache/.txt.
    // A component folder that is given replaces the default one and is not expanded itself. Kinds
    // 0 and 2 give the same folder for %COMPONENT%, while kind 1 gives empty text. A lone percent
    // sign, as in "100%", starts no alias.
    struct Row {
        const char* text;
        const char* component;
        int kind;
        std::string expected;
    } rows[] = {
        {"%COMPONENT%", "", 0, data + "lumetra/14/Component/"},
        {"%COMPONENT%", "", 2, data + "lumetra/14/Component/"},
        {"%COMPONENT%", "", 1, ""},
        {"%COMPONENT%\\x", "/comp/", 0, "/comp/x"},
        {"%COMPONENT%\\x", "/a%CACHE%b/", 0, "/a%CACHE%b/x"},
        {"%FOO%\\a", "", 0, data + "lumetra/14/a"},
        {"abc%CACHE%\\x", "", 0, data + "lumetra/14/Cache/x"},
        {"%cache%\\x.txt", "", 2, data + "lumetra/14/Cache/x.txt"},
        {"%CACHE%x.txt", "", 0, data + "lumetra/14/Cache/.txt"},
        {"%THEME%\\t", "", 0, data + "lumetra/14/Cache/Theme/t"},
        {"%INSTALLROOT%", "", 0, data + "lumetra/"},
        {"%USERAPP%\\f", "", 0, data + "f"},
        {"%USERAPPLOCAL%\\f", "", 0, data + "f"},
        {"%ALLUSERAPP%\\f", "", 0, ""},
        {"%MYDOCUMENT%\\d", "", 0, documents + "d"},
        {"%Document%\\d", "", 0, documents + "d"},
        {"%EXECUTE%\\e", "", 0, exe + "e"},
        {"%CACHE%\\a%FOO%\\b", "", 0, data + "lumetra/14/b"},
        {"100%", "", 0, "100%"},
        {"plain/path", "", 0, "plain/path"},
        {"%CACHE%", "", 0, data + "lumetra/14/Cache/"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(util.ResolveAlias(row.text, row.component, row.kind), row.expected)
            << row.text << " kind " << row.kind;
}

// A "%" in a real folder's name is text, never the start of an alias.
TEST_F(Folders, FolderTextIsNeverExpandedAgain)
{
    // SetUp has already saved the user's own value, so TearDown undoes this change too.
    setenv("XDG_DATA_HOME", (root + "/d%CACHE%ata").c_str(), 1);
    Cy_QJLauncherUtil util;
    EXPECT_EQ(util.ResolveAlias("%CACHE%\\x", std::string(), 0), root + "/d%CACHE%ata/lumetra/14/Cache/x");
    // Only aliases in the text passed in count: %FOO% replaces the %USERAPP% before it, while the
    // %CACHE% inside the data folder's name stays.
    EXPECT_EQ(util.ResolveAlias("%USERAPP%\\%FOO%\\y", std::string(), 0), root + "/d%CACHE%ata/lumetra/14/y");
}

// Each alias stands for the folder the engine expands it to: the engine
// keeps the separator after an alias where the launcher drops it, so the
// launcher's text carries one more.
TEST_F(Folders, EveryAliasNamesTheEnginesFolder)
{
    Cy_QJLauncherUtil util;
    // OTHER is no known alias; it is in the list so that the fallback folder is held to the
    // engine's as well.
    for (const char* alias : {"INSTALLROOT", "COMPONENT", "USERAPP", "THEME", "CACHE", "MYDOCUMENT", "DOCUMENT",
                              "EXECUTE", "OTHER"}) {
        const std::string name = std::string("%") + alias + "%";
        const Cy_XString engine = Cy_SystemUtil::ConvertRealPath(Cy_XString((name + "f").c_str()), Cy_XString());
        EXPECT_EQ(util.ResolveAlias(name + "\\f", std::string(), 0), std::string(engine.GetString())) << alias;
    }
}

// Letter case does not count, and an empty or unknown position means the desktop. The three
// spellings of the start menu share one folder. For all users the result is empty text, which
// callers have to take as no folder.
TEST_F(Folders, PositionsNameTheUsersFolders)
{
    Cy_QJLauncherUtil util;
    struct Row {
        const char* position;
        bool allUsers;
        std::string expected;
    } rows[] = {
        {"StartUp", false, config + "autostart/"},
        {"startup", false, config + "autostart/"},
        {"Desktop", false, desktop},
        {"", false, desktop},
        {"nowhere", false, desktop},
        {"startmenu", false, data + "applications/"},
        {"Start Menu", false, data + "applications/"},
        {"Programs", false, data + "applications/"},
        {"Desktop", true, ""},
        {"StartUp", true, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(util.GetShortcutFolder(row.position, row.allUsers), row.expected) << row.position;
}

TEST_F(Folders, DesktopFallsBackToTheUserDirsFileThenTheHome)
{
    // SetUp points this variable into the tree; it has to go before the user-dirs file can decide.
    unsetenv("XDG_DESKTOP_DIR");
    WriteFile(config + "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    EXPECT_EQ(Cy_QJLauncherUtil().GetShortcutFolder("Desktop", false), root + "/Schreibtisch/");
    // An entry that names the home folder itself does not count as a desktop, so the result is
    // Desktop under the home.
    WriteFile(config + "user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/\"\n");
    EXPECT_EQ(Cy_QJLauncherUtil().GetShortcutFolder("Desktop", false), root + "/Desktop/");
}

TEST_F(Folders, CreateFolderMakesTheMissingParents)
{
    // Both kinds of slash separate folders, so b\c makes two of them and not one with a backslash
    // in its name.
    const std::string deep = root + "/a/b\\c/d";
    EXPECT_EQ(Cy_QJLauncherUtil::CreateFolder(deep), 0);
    EXPECT_TRUE(std::filesystem::is_directory(root + "/a/b/c/d"));
    // A folder that is already there counts as success, with or without a closing slash.
    EXPECT_EQ(Cy_QJLauncherUtil::CreateFolder(deep + "/"), 0);
    WriteFile(root + "/file", "x");
    // A file in the place of the last folder and a file in the place of a parent give different
    // codes. The casts let the results be compared with unsigned literals.
    EXPECT_EQ(uint32_t(Cy_QJLauncherUtil::CreateFolder(root + "/file")), 0x800700B7u);
    EXPECT_EQ(uint32_t(Cy_QJLauncherUtil::CreateFolder(root + "/file/sub")), 0x80070003u);
    EXPECT_EQ(uint32_t(Cy_QJLauncherUtil::CreateFolder("")), 0x80004005u);
}

TEST_F(Folders, SpecialFoldersOfAllUsersAreRefused)
{
    Cy_QJLauncherUtil util;
    std::string out = "x";
    EXPECT_EQ(util.GetSpecialFolder(kCSIDL_LOCAL_APPDATA, out), 0);
    EXPECT_EQ(out, data);
    // Success does not promise a folder: this one has no counterpart here and comes back as empty
    // text, replacing what out held.
    EXPECT_EQ(util.GetSpecialFolder(kCSIDL_WINDOWS, out), 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(uint32_t(util.GetSpecialFolder(0x0019 /* common desktop */, out)), 0x80080032u);
    EXPECT_EQ(util.GetAppDataFolder(1), "");
    EXPECT_EQ(util.GetAppDataFolder(0), data);
    // SetUp only names the data folder, so it was made by the calls above.
    EXPECT_TRUE(std::filesystem::is_directory(data));
}

}  // namespace
