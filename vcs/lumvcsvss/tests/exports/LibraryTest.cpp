// The library at the interface: the contract every adaptor keeps, the
// installation probe and the answers that need no database.
#include "VcsContractCheck.h"
#include "VcsTestLoader.h"

#include "TempRegistryStore.h"

#include "lummfc/controls/CMenu.h"
#include "lummfc/object/CCmdUI.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPToolBar.h"
#include "platform/window/WinMenu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The key below HKEY_LOCAL_MACHINE whose SCCServerPath value decides whether the library counts as
// installed. SetServerPath writes it.
constexpr char16_t kServerKey[] = u"Software\\Microsoft\\SourceSafe";

// Gives each test its own folder, its own registry store and a freshly loaded library. No server
// path is set at the start: a test that needs the library installed calls SetServerPath first, as
// the one for the missing key relies on its absence.
class VssLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array and not a pointer to the literal, because mkdtemp replaces the X
        // characters in place.
        char folder[] = "/tmp/vsslibXXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_folder = folder;
        m_server = m_folder + "/ssapi.so";
        // The content does not matter, since the probe asks only for the file. The temporary
        // stream closes at the end of the statement, so the file is complete before the library is
        // loaded.
        std::ofstream(m_server) << "server";
        ASSERT_TRUE(m_registry.Ready());
        ASSERT_TRUE(m_loader.Load(LUMVCSVSS_MODULE_FOLDER, "lumvcsvss.dll"));
    }
    void TearDown() override
    {
        // Unloaded before the folder goes. The error_code form of remove_all does not throw for a
        // folder that cannot be removed.
        m_loader.Unload();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // The server's path in the registry.
    void SetServerPath(const std::string& path)
    {
        // Copies the path character by character into UTF-16, which is right for ASCII paths such
        // as those made here.
        ASSERT_TRUE(m_registry.SetSystemText(plat::HKEY_LOCAL_MACHINE, kServerKey, u"SCCServerPath",
                                             std::u16string(path.begin(), path.end())));
    }

    // Declared before the loader and so destroyed after it: the registry store outlasts the
    // library's use of it.
    plat_test::TempRegistryStore m_registry;
    std::string m_folder;
    std::string m_server;
    VcsTestLoader m_loader;
};

// Records what the export enables.
class RecordingCmdUI : public CCmdUI {
public:
    // Sets the id by hand, as no menu or tool bar stands behind this object.
    explicit RecordingCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL on) override { enabled = on != 0; }
    // Starts as false, so a command the export never enables reads as disabled.
    bool enabled = false;
};

TEST_F(VssLibrary, KeepsTheContract)
{
    SetServerPath(m_server);
    VcsContractSubject subject;
    // The check is given the folder and the module's name, not the loader of the fixture.
    subject.folder = LUMVCSVSS_MODULE_FOLDER;
    subject.module = "lumvcsvss.dll";
    subject.toolName = u"SourceSafe";
    subject.absent = {"RefreshServiceStatus", "IsRemoveCommand", "IsServiceCommand", "IsCheckOutCommand"};
    CheckVcsContract(subject);
}

// Installed means the value names an existing file: a missing value, a
// missing file and a folder all answer 0 and leave the name alone.
TEST_F(VssLibrary, InstalledOnlyWhenTheServerFileExists)
{
    struct Case {
        const char* what;
        std::string path;
        int installed;
    };
    CString untouched = u"left";
    // Has to come before the first SetServerPath, which creates the key.
    EXPECT_EQ(m_loader.IsQdSCMAdaptor(&untouched), 0) << "no key";
    EXPECT_EQ(untouched, u"left");
    const Case cases[] = {
        {"the file", m_server, 1},
        {"an empty value", "", 0},
        {"a missing file", m_folder + "/gone.so", 0},
        {"a folder", m_folder, 0},
    };
    // The case that answers 1 comes first. The zeros after it show that the value is looked up at
    // each call and no earlier answer is kept.
    for (const Case& one : cases) {
        SetServerPath(one.path);
        CString name = u"left";
        EXPECT_EQ(m_loader.IsQdSCMAdaptor(&name), one.installed) << one.what;
        EXPECT_EQ(name, one.installed ? CString(u"SourceSafe") : CString(u"left")) << one.what;
    }
}

// The "SourceSafe" menu in its order, and the tool bar's twelve buttons,
// each with its icon.
TEST_F(VssLibrary, AttachesItsMenuAndToolBar)
{
    SetServerPath(m_server);
    ASSERT_TRUE(m_loader.Bind(u"SourceSafe"));
    // Null is refused with 0, and the real menu below still attaches.
    EXPECT_EQ(m_loader.AttachMenu(nullptr), 0);
    CMenu menu;
    ASSERT_EQ(m_loader.AttachMenu(&menu), 1);
    CString title;
    menu.GetMenuString(0, title, MF_BYPOSITION);
    EXPECT_EQ(title.ToUtf8(), "SourceSafe");
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> items;
    // Each entry becomes its id, a blank and its text. A separator has id 0 and no text and so
    // gives "0 ", which puts the grouping into the comparison as well.
    for (int i = 0; i < int(popup->GetMenuItemCount()); ++i) {
        CString text;
        popup->GetMenuString(UINT(i), text, MF_BYPOSITION);
        items.push_back(std::to_string(popup->GetMenuItemID(i)) + " " + text.ToUtf8());
    }
    EXPECT_EQ(items, (std::vector<std::string>{"39001 Get Last Version", "39014 Add Project", "0 ", "39002 Check Out",
                                               "39003 Check In", "39004 Udo Check Out", "0 ",
                                               "39005 Add To Source Control", "39006 Remove From Source Control",
                                               "0 ", "39012 Show History", "39008 Show Defference", "0 ",
                                               "39009 Refresh Status", "39010 Run SourceSafe", "0 ",
                                               "39015 Change to SourceSafe Database"}));
    EXPECT_EQ(m_loader.AttachToolbar(nullptr), 0);
    CXTPToolBar bar;
    ASSERT_EQ(m_loader.AttachToolbar(&bar), 1);
    CXTPControls* controls = bar.GetControls();
    ASSERT_NE(controls, nullptr);
    std::vector<int> ids;
    int withIcon = 0;
    for (int i = 0; i < controls->GetCount(); ++i) {
        ids.push_back(controls->GetAt(i)->GetID());
        // Adds 1 for each button with an icon, so 12 means that none of the twelve ids above lacks
        // one.
        withIcon += controls->GetAt(i)->GetCustomIcon() != nullptr;
    }
    EXPECT_EQ(ids, (std::vector<int>{39015, 39014, 39001, 39002, 39003, 39004, 39005, 39006, 39012, 39008, 39009,
                                     39010}));
    EXPECT_EQ(withIcon, 12);
}

TEST_F(VssLibrary, AnswersWithoutADatabase)
{
    SetServerPath(m_server);
    // Written in capitals on purpose of the check: the name is matched without regard to case.
    void* adaptor = m_loader.CreateAdaptor(u"SOURCESAFE");
    ASSERT_NE(adaptor, nullptr);
    EXPECT_EQ(m_loader.FileClose(u"/w/p/a.txt"), 1);
    EXPECT_EQ(m_loader.FileEdit(u"/w/p/a.txt", 3 * 65537), 1);
    EXPECT_EQ(m_loader.FileNew(u"/w/p/a.txt"), 1);
    EXPECT_EQ(m_loader.IsUnderSourceControl(u"/nowhere"), 1);
    EXPECT_EQ(m_loader.IsProjectOnlyRunCommand(), 1);
    // The range also covers ids that are not in the menu. 39007, 39011 and 39016 to 39020 have to
    // answer 0 to all five questions. The answers are independent of each other: 39003 is in the
    // first three groups, 39005 needs refresh and save but no reload, and 39012 refresh and reload
    // but no save.
    for (UINT id = 39001; id <= 39020; ++id) {
        const bool refresh = (id >= 39001 && id <= 39006) || id == 39008 || id == 39009 || id == 39012 ||
                             id == 39014 || id == 39015;
        const bool reload = (id >= 39001 && id <= 39004) || id == 39012 || id == 39014;
        const bool save = id == 39001 || id == 39002 || id == 39003 || id == 39005 || id == 39008 || id == 39009;
        EXPECT_EQ(m_loader.IsNeedRefreshCommand(id), refresh ? 1 : 0) << id;
        EXPECT_EQ(m_loader.IsNeedReloadCommand(id), reload ? 1 : 0) << id;
        EXPECT_EQ(m_loader.IsNeedSaveCommand(id), save ? 1 : 0) << id;
        EXPECT_EQ(m_loader.IsRenameCommand(id), id == 39013 ? 1 : 0) << id;
        EXPECT_EQ(m_loader.IsNeedAddProject(id), id == 39014 ? 1 : 0) << id;
    }

    // Before a login only "Run SourceSafe" and "Change to SourceSafe
    // Database" are enabled, for a file, the project and a service item.
    for (UINT id = 39001; id <= 39020; ++id) {
        const bool on = id == 39010 || id == 39015;
        // One object for each of the three calls, so that none can show a state left by another.
        // The calls return 1 for disabled commands too: the return value says nothing about the
        // state.
        RecordingCmdUI file(id), project(id), service(id);
        EXPECT_EQ(m_loader.UpdateCommandUI(&file, 3 * 65537, 1, 1, 1), 1);
        EXPECT_EQ(m_loader.UpdateProjectCommandUI(&project, 2 * 65537, 1, 0, 0), 1);
        EXPECT_EQ(m_loader.UpdateServiceCommandUI(&service, u"svc"), 1);
        EXPECT_EQ(file.enabled, on) << id;
        EXPECT_EQ(project.enabled, on) << id;
        EXPECT_EQ(service.enabled, on) << id;
    }

    // Without a login a status refresh leaves the word as it was.
    int word = 12345;
    // The word is filled beforehand, so that a refresh that wrote even a 0 would be noticed.
    EXPECT_EQ(m_loader.RefreshStatus(u"/w/p/a.txt", &word, 0), 0);
    EXPECT_EQ(word, 12345);
    CStringArray paths;
    paths.Add(u"/w/p/a.txt");
    EXPECT_EQ(m_loader.Execute(39002, &paths), 0);
    // Before TearDown unloads the library, because the code that destroys the adaptor lives in it.
    m_loader.DeleteAdaptor(adaptor);
}

}  // namespace
