// The library at the interface: the contract over liblumvcssvn.so, the
// probe for the client, the menu and tool bar it attaches.
#include "core/CSvnProc.h"

#include "CoreFixture.h"
#include "VcsContractCheck.h"
#include "VcsTestLoader.h"

#include "vcs/common/registry/CAdaptorRegKey.h"

#include "lummfc/controls/CMenu.h"
#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/ResourceModule.h"
#include "lumuikit/commandbars/CXTPControl.h"
#include "lumuikit/commandbars/CXTPControls.h"

#include <filesystem>

namespace {

#ifdef LUMVCSSVN_MODULES

using svntest::CoreTest;

TEST_F(CoreTest, ContractOverTheLibrary)
{
    VcsContractSubject subject;
    subject.folder = LUMVCSSVN_MODULES;
    subject.module = "lumvcssvn.dll";
    subject.toolName = u"SVN";
    subject.absent = {"IsProjectOnlyRunCommand", "IsNeedAddProject", "ProjectCloseWithList", "RefreshServiceStatus",
                      "IsRemoveCommand",         "IsNeedSaveCommand", "IsCheckOutCommand"};
    subject.resources = {{RT_MENU, 21071}, {RT_TOOLBAR, 21072}, {RT_STRING, 21067 / 16 + 1}};
    CheckVcsContract(subject);
}

TEST_F(CoreTest, ProbeFindsTheClientByAppPathsThenPath)
{
    VcsTestLoader loader;
    ASSERT_TRUE(loader.Load(LUMVCSSVN_MODULES, "lumvcssvn.dll"));
    CString name;
    EXPECT_EQ(loader.IsQdSCMAdaptor(&name), 1);
    EXPECT_EQ(name, u"SVN");

    // An empty folder and no client in PATH: not offered.
    const std::string empty = m_scratch / "empty";
    std::filesystem::create_directories(empty);
    CAdaptorRegKey paths;
    ASSERT_EQ(paths.Open(plat::HKEY_CURRENT_USER, lumvcssvn::kSvnAppPathsKey, 1), 1);
    ASSERT_EQ(paths.WriteString(u"Path", CString::FromUtf8(empty)), 1);
    ScopedVariable path("PATH", empty);
    name = u"left";
    EXPECT_EQ(loader.IsQdSCMAdaptor(&name), 0);
    EXPECT_EQ(name, u"left");
    // No value: the first client of PATH's absolute folders.
    ASSERT_EQ(paths.DeleteValue(u"Path"), 1);
    path.Set("relative:/usr/bin");
    EXPECT_EQ(loader.IsQdSCMAdaptor(&name), 1);
}

TEST_F(CoreTest, MenuAndToolBar)
{
    VcsTestLoader loader;
    ASSERT_TRUE(loader.Load(LUMVCSSVN_MODULES, "lumvcssvn.dll"));
    ASSERT_TRUE(loader.Bind(u"svn"));
    CMenu menu;
    ASSERT_EQ(loader.AttachMenu(&menu), 1);
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < int(popup->GetMenuItemCount()); ++i) {
        CString text;
        popup->GetMenuString(UINT(i), text, MF_BYPOSITION);
        items.push_back(std::to_string(popup->GetMenuItemID(i)) + " " + text.ToUtf8());
    }
    EXPECT_EQ(items, (std::vector<std::string>{"39001 Update", "39002 Commit", "0 ", "39003 Get Lock",
                                               "39004 Release Lock", "0 ", "39005 Add", "39006 Delete", "39007 Rename",
                                               "0 ", "39008 Show Log", "39009 Diff with previous version", "0 ",
                                               "39013 Revert", "39011 Refresh", "0 ", "39012 Repository Browser"}));
    CXTPToolBar bar;
    ASSERT_EQ(loader.AttachToolbar(&bar), 1);
    CXTPControls* controls = bar.GetControls();
    ASSERT_NE(controls, nullptr);
    std::vector<int> ids;
    int withIcon = 0;
    for (int i = 0; i < controls->GetCount(); ++i) {
        ids.push_back(controls->GetAt(i)->GetID());
        withIcon += controls->GetAt(i)->GetCustomIcon() != nullptr;
    }
    EXPECT_EQ(ids, (std::vector<int>{39001, 39002, 39003, 39004, 39005, 39006, 39007, 39008, 39009, 39013, 39011,
                                     39012}));
    EXPECT_EQ(withIcon, 12);
}

#endif

}  // namespace
