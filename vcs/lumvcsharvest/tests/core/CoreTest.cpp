// The core behind the exports: the library's contract, command states,
// status words and their icons, options, settings and the refresh command
// against the peer.
#include "HarvestFixture.h"

#include "VcsContractCheck.h"
#include "VcsTestLoader.h"

#include "resources/HarvestResources.h"
#include "vcs/common/registry/CAdaptorRegKey.h"

#include "lummfc/frame/CToolBar.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/MessageBox.h"
#include "tests/TiRegistryStore.h"

#include <cstdlib>
#include <sys/stat.h>

namespace lumvcsharvest::test {
namespace {

constexpr const char16_t* kSettingsKey = u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio\\Harvest\\Settings";

class CoreTest : public HarvestFixture {
protected:
    void SetUp() override
    {
        HarvestFixture::SetUp();
        // The user's protection key lives here.
        ::mkdir((m_scratch + "/data").c_str(), 0700);
        ::setenv("XDG_DATA_HOME", (m_scratch + "/data").c_str(), 1);
        CAdaptorRegKey ide;
        ASSERT_EQ(ide.Open(plat::HKEY_CURRENT_USER, u"Software\\AppDataLow\\Software\\lumetra\\lumetrastudio", 1), 1);
    }
    void TearDown() override
    {
        ::unsetenv("XDG_DATA_HOME");
        HarvestFixture::TearDown();
    }
    // The project read as the IDE does it, after the settings were read.
    void Open()
    {
        m_proc->SetProjectInfo("/opt/ide", "app", m_project);
        ASSERT_TRUE(m_proc->SettingsRead());
    }
    TiRegistryStore m_registry;
};

#ifdef LUMVCSHARVEST_MODULES
TEST_F(CoreTest, ContractOverTheLibrary)
{
    ::setenv("HARVESTHOME", m_home.c_str(), 1);
    VcsContractSubject subject;
    subject.folder = LUMVCSHARVEST_MODULES;
    subject.module = "lumvcsharvest.dll";
    subject.toolName = u"Harvest";
    subject.absent = {"UpdateProjectCommandUI", "IsProjectOnlyRunCommand", "IsNeedAddProject", "ProjectClose",
                      "IsServiceCommand"};
    subject.resources = {{RT_MENU, kMenuId}, {RT_TOOLBAR, kToolBarId}, {RT_STRING, kStrToolName / 16 + 1}};
    CheckVcsContract(subject);

    VcsTestLoader loader;
    ASSERT_TRUE(loader.Load(LUMVCSHARVEST_MODULES, "lumvcsharvest.dll"));
    EXPECT_EQ(loader.CreateAdaptor(u""), nullptr);
    EXPECT_EQ(loader.CreateAdaptor(u"SVN"), nullptr);
    void* adaptor = loader.CreateAdaptor(u"harvest");
    ASSERT_NE(adaptor, nullptr);
    EXPECT_EQ(loader.SetOption(u"GET FILE(S) WHEN OPENING THE PROJECT", u"true"), 1);
    EXPECT_EQ(loader.SetOption(u"Unknown", u"True"), 0);
    CStringArray names, kinds;
    EXPECT_EQ(loader.GetOptions(&names, &kinds), 1);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names.GetAt(2), u"Prompt to add file when inserted");
    EXPECT_EQ(kinds.GetAt(0), u"BOOL");
    // The command table's answers: refresh, reload, save.
    struct Row {
        UINT id;
        int refresh, reload, save;
    } rows[] = {{39003, 1, 1, 1}, {39014, 1, 1, 1}, {39002, 1, 1, 1}, {39004, 1, 1, 1}, {39005, 1, 1, 1},
                {39006, 1, 1, 1}, {39012, 0, 0, 1}, {39008, 0, 0, 1}, {39007, 0, 0, 1}, {39009, 1, 0, 0},
                {39016, 0, 0, 0}, {39011, 1, 0, 0}, {39010, 0, 0, 0}, {39001, 0, 0, 1}, {39020, 0, 0, 1}};
    for (const Row& row : rows) {
        EXPECT_EQ(loader.IsNeedRefreshCommand(row.id), row.refresh) << row.id;
        EXPECT_EQ(loader.IsNeedReloadCommand(row.id), row.reload) << row.id;
        EXPECT_EQ(loader.IsNeedSaveCommand(row.id), row.save) << row.id;
        EXPECT_EQ(loader.IsCheckOutCommand(row.id), row.id == 39002 ? 1 : 0);
        EXPECT_EQ(loader.IsRenameCommand(row.id), row.id == 39012 ? 1 : 0);
        EXPECT_EQ(loader.IsRemoveCommand(row.id), 0);
    }
    loader.DeleteAdaptor(adaptor);
    ::unsetenv("HARVESTHOME");
}
#endif

TEST_F(CoreTest, ProjectOpenAsksForTheBrokerOnlyForItsOptions)
{
    Open();
    m_proc->SetWorkbench(m_home + "/workbench");
    m_proc->Settings().workingDir.clear();
    m_ui.projectAnswer = 2;
    EXPECT_EQ(m_proc->OnProjectOpen(), 1);
    EXPECT_TRUE(m_ui.flows.empty());
    m_ui.loginAnswer = 2;
    EXPECT_EQ(m_proc->SetOption(u"Get file(s) when opening the project", u"TRUE"), 1);
    EXPECT_EQ(m_proc->OnProjectOpen(), 0);  // the login was cancelled
    m_ui.loginAnswer = IDOK;
    m_ui.projectAnswer = IDOK;
    m_ui.projectViewId = "7";
    m_proc->Settings().workingDir.clear();
    EXPECT_EQ(m_proc->OnProjectOpen(), 1);
    ASSERT_EQ(m_ui.flows.size(), 1u);
    EXPECT_EQ(m_ui.flows[0], "39014 " + m_project);
}

TEST_F(CoreTest, RenameCommandDoesNothing)
{
    Open();
    m_proc->SetWorkbench(m_home + "/workbench");
    EXPECT_EQ(m_proc->ExecuteCommand(39012, {m_project + "/main.txt"}), 0);
    EXPECT_TRUE(m_ui.flows.empty());
    EXPECT_TRUE(TakeLog().empty());
    // Without a working folder a command asks for the broker first; a
    // cancelled login stops it.
    m_proc->Settings().workingDir.clear();
    EXPECT_EQ(m_proc->ExecuteCommand(39002, {m_project + "/main.txt"}), 0);
    EXPECT_TRUE(m_ui.flows.empty());
}

TEST_F(CoreTest, CommandStates)
{
    const int project = StatusCheckedIn << 16;  // mark 0: the project file
    auto file = [](int code) { return (code << 16) | 1; };
    // Before the settings are read only 39010 and 39016.
    EXPECT_TRUE(m_proc->CommandEnabled(39010, file(StatusCheckedIn), 1));
    EXPECT_FALSE(m_proc->CommandEnabled(39011, file(StatusCheckedIn), 1));
    EXPECT_FALSE(m_proc->CommandEnabled(39009, file(StatusCheckedIn), 1));
    Open();
    struct Case {
        unsigned id;
        int word;
        bool enabled;
    } cases[] = {
        {39002, file(StatusCheckedIn), true},      {39002, file(StatusCheckedOut), false},
        {39003, file(StatusCheckedOut), true},     {39003, file(StatusCheckedIn), false},
        {39002, project, true},                    {39003, project, true},
        {39004, file(StatusDeleted), true},        {39004, file(StatusNotControlled), false},
        {39005, file(StatusNotControlled), true},  {39005, file(StatusCheckedIn), false},
        {39006, file(StatusCheckedOut), true},     {39007, file(StatusReservedReadOnly), true},
        {39008, file(StatusNotControlled), false}, {39009, file(StatusNoInfo), true},
        {39012, file(StatusCheckedIn), true},      {39014, file(StatusCheckedOut), false},
        {39011, file(StatusNoInfo), true},         {39013, file(StatusCheckedIn), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_proc->CommandEnabled(c.id, c.word, 1), c.enabled) << c.id << " " << std::hex << c.word;
    EXPECT_FALSE(m_proc->CommandEnabled(39012, file(StatusCheckedIn), 0));
    // A reserved file that is missing: only 39010, 39011 and 39016.
    for (unsigned id = 39001; id <= 39020; ++id)
        EXPECT_EQ(m_proc->CommandEnabled(id, file(StatusReservedMissing), 1),
                  id == 39010 || id == 39011 || id == 39016)
            << id;
    // Another check-out process keeps 39002 and 39003 off, the project file
    // included.
    m_proc->Settings().checkoutProc = "Check Out Other";
    for (int word : {file(StatusCheckedIn), file(StatusCheckedOut), project}) {
        EXPECT_FALSE(m_proc->CommandEnabled(39002, word, 1));
        EXPECT_FALSE(m_proc->CommandEnabled(39003, word, 1));
    }
    m_proc->Settings().checkoutProc = "CHECK OUT FOR UPDATE";
    EXPECT_TRUE(m_proc->CommandEnabled(39002, file(StatusCheckedIn), 1));
    // A project folder equal to the working folder counts as outside it.
    m_proc->Settings().workingDir = m_project;
    EXPECT_FALSE(m_proc->CommandEnabled(39009, file(StatusCheckedIn), 1));
    int word = 0;
    EXPECT_EQ(m_proc->RefreshItemStatus(m_project + "/main.txt", &word), 0);
}

TEST_F(CoreTest, RefreshStatusMendsTheWriteBit)
{
    Open();
    ASSERT_EQ(m_proc->ExecuteCommand(39009, {m_project}), 0);  // no workbench yet
    m_proc->SetWorkbench(m_home + "/workbench");
    ASSERT_EQ(m_proc->ExecuteCommand(39009, {m_project}), 1);
    const std::string main = m_project + "/main.txt";
    const std::string other = m_project + "/other.txt";
    WriteText(main, "two");
    WriteText(other, "o");
    ::chmod(other.c_str(), 0444);
    int word = 0;
    EXPECT_EQ(m_proc->RefreshItemStatus(main, &word), 1);
    EXPECT_EQ(word, (StatusCheckedIn << 16) | 1);
    struct stat info {};
    ::stat(main.c_str(), &info);
    EXPECT_EQ(info.st_mode & S_IWUSR, 0u);
    EXPECT_EQ(m_proc->RefreshItemStatus(other, &word), 1);
    EXPECT_EQ(word, (StatusNotControlled << 16) | 1);
    ::stat(other.c_str(), &info);
    EXPECT_NE(info.st_mode & S_IWUSR, 0u);
    word = 0;
    EXPECT_EQ(m_proc->RefreshItemStatus(m_project + "/sub/O'Brien.txt", &word), 0);
    EXPECT_EQ(word, (StatusReservedMissing << 16) | 1);
    EXPECT_EQ(MakeStatusWord(StatusCheckedIn, m_project + "/app.jprj"), StatusCheckedIn << 16);
}

TEST_F(CoreTest, StatusIcons)
{
    Open();
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateBitmap(24, 24, 1, 32, nullptr);
    dc.SelectObject(&bitmap);
    const COLORREF background = RGB(10, 200, 30);
    dc.FillSolidRect(0, 0, 24, 24, background);
    EXPECT_EQ(m_proc->DrawStatusIcon(StatusFolder << 16, &dc, 4, 2), 0);
    EXPECT_EQ(m_proc->DrawStatusIcon(StatusNoInfo << 16, &dc, 4, 2), 0);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            ASSERT_EQ(dc.GetPixel(x, y) & 0xFFFFFF, background);
    EXPECT_EQ(m_proc->DrawStatusIcon(StatusReservedReadOnly << 16, &dc, 4, 2), 1);
    // Cell 4, a cross: the strip's corners are transparent, its ink dark,
    // its glyph white, drawn at (left, top + 8).
    CBitmap strip;
    const StripBytes bytes = FindStrip(kStatusStripId);
    ASSERT_TRUE(strip.LoadFromMemory(bytes.data, bytes.size));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const uint8_t* p = strip.GetPixels() + (size_t(y) * size_t(strip.GetWidth()) + size_t(4 * 8 + x)) * 4;
            const COLORREF want = RGB(p[2], p[1], p[0]) == RGB(255, 0, 255) ? background : RGB(p[2], p[1], p[0]);
            EXPECT_EQ(dc.GetPixel(4 + x, 10 + y) & 0xFFFFFF, want) << x << "," << y;
        }
    }
    EXPECT_EQ(dc.GetPixel(5, 11) & 0xFFFFFF, RGB(255, 255, 255));  // the cross's first stroke
}

TEST_F(CoreTest, SettingsKeepThePasswordProtected)
{
    Open();
    m_proc->Settings().password = "s3cret";
    m_proc->Settings().pwSaved = true;
    ASSERT_EQ(m_proc->SaveSettings(), 1);
    CAdaptorRegKey key;
    ASSERT_EQ(key.Open(plat::HKEY_CURRENT_USER, kSettingsKey, 0), 1);
    CString stored, saved, user;
    ASSERT_EQ(key.ReadString(u"Password", stored), 1);
    EXPECT_EQ(stored.Find(u"s3cret"), -1);
    EXPECT_EQ(stored.Find(u"lpd1:"), 0);
    ASSERT_EQ(key.ReadString(u"Pw Saved", saved), 1);
    EXPECT_EQ(saved, u"TRUE");
    // Read back by a new adaptor; and an older plain-text value is used.
    CHarvestProc again(m_ui);
    again.SetProjectInfo("", "app", m_project);
    EXPECT_EQ(again.Settings().password, "s3cret");
    EXPECT_TRUE(again.Settings().pwSaved);
    EXPECT_EQ(again.Settings().broker, "B");
    ASSERT_EQ(key.WriteString(u"Password", u"plain-old"), 1);
    ASSERT_EQ(key.WriteString(u"Pw Saved", u"no"), 1);
    again.SetProjectInfo("", "app", m_project);
    EXPECT_EQ(again.Settings().password, "plain-old");
    EXPECT_FALSE(again.Settings().pwSaved);
}

TEST_F(CoreTest, RefreshFollowsTheServer)
{
    Open();
    m_proc->SetWorkbench(m_home + "/workbench");
    const std::string main = m_project + "/main.txt";
    WriteText(main, "two");
    ASSERT_EQ(m_proc->ExecuteCommand(39009, {m_project}), 1);
    EXPECT_EQ(m_proc->GetItemStatus(main), StatusCheckedIn);
    // Reserved on the server: the single file's refresh records it.
    Store("UPDATE HARVERSIONS SET VERSIONSTATUS = 'R' WHERE VERSIONOBJID = 101;");
    ASSERT_EQ(m_proc->ExecuteCommand(39009, {main}), 1);
    EXPECT_EQ(m_proc->GetItemStatus(main), StatusCheckedOut);
    // A newer version: asked once, No leaves the file but takes the version.
    Store("UPDATE HARVERSIONS SET VERSIONSTATUS = 'N' WHERE VERSIONOBJID = 101;"
          "INSERT INTO HARVERSIONS (VERSIONOBJID, ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT) VALUES (110, 3, 31, 2, 'N', 'three');");
    ASSERT_EQ(m_proc->ExecuteCommand(39009, {main}), 1);
    ASSERT_EQ(m_ui.asked.size(), 1u);
    EXPECT_EQ(m_ui.asked[0], "Repo\\app\\main.txt|There is a new version on the server. Check Out for Browse the "
                             "latest version?");
    EXPECT_EQ(m_proc->GetItemVersion(main), 2);
    EXPECT_TRUE(m_ui.flows.empty());
    // Yes: the file goes to the browse check-out.
    Store("INSERT INTO HARVERSIONS (VERSIONOBJID, ITEMOBJID, ITEMNAMEID, MAPPEDVERSION, VERSIONSTATUS, CONTENT) VALUES (111, 3, 31, 3, 'N', 'four');");
    m_ui.versionAnswer = 0;
    ASSERT_EQ(m_proc->ExecuteCommand(39009, {main}), 1);
    ASSERT_EQ(m_ui.flows.size(), 1u);
    EXPECT_EQ(m_ui.flows[0], "39014 " + main);
    // The saved file has the folder's entries.
    EXPECT_NE(ReadText(m_project + "/HarvestInfo.qd").find("version=\"3\""), std::string::npos);
}

}  // namespace
}  // namespace lumvcsharvest::test
