// The screen list in the IDE: the project tree's ScreenInfo item opens the
// object list over the application's screens; a screen's name typed anew
// in its grid reaches the frame: the launch bar lists the new name with
// the chosen entry kept, and every open form view is told to show its
// screen again.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/assembly/ObjectListViewAssembly.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/toolbars/launch/CQDLaunchToolbar.h"
#include "lumide/views/objlist/view/CObjectListView.h"
#include "lumuikit/commandbars/CXTPControlComboBox.h"
#include "lumuikit/report/CXTPReportInplaceControls.h"
#include "tests/toolbars/ComboEntries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace object_list_screens_test {

using toolbar_test_support::Entries;

// The form views' side, recording the screens it is asked to show again.
class RecordingFormViews : public lumide::FormViewsSite {
public:
    void ReloadViewsOfScreen(const Cy_XString& key, const Cy_XString& screen) override
    {
        reloads.emplace_back(key.GetString(), screen.GetString());
    }
    std::vector<std::pair<std::string, std::string>> reloads;
};

// The first item of that text at or below item, depth first.
HTREEITEM FindItem(CQDFilterTree& tree, HTREEITEM item, const char* text)
{
    for (HTREEITEM at = item; at != nullptr; at = tree.GetNextSiblingItem(at)) {
        if (std::string(tree.GetItemText(at).GetString()) == text)
            return at;
        if (HTREEITEM below = FindItem(tree, tree.GetChildItem(at), text))
            return below;
    }
    return nullptr;
}

class ObjectListScreens : public ide_project_scene::IdeProjectScene {
protected:
    void SetUp() override
    {
        IdeProjectScene::SetUp();
        lumide::InstallObjectListViews();
    }
    void TearDown() override
    {
        if (Frame() != nullptr)
            Frame()->m_viewManager.CloseAllViews();
        lumide::RemoveObjectListViews();
        IdeProjectScene::TearDown();
    }
};

TEST_F(ObjectListScreens, ARenamedScreenReachesTheLaunchBarAndTheFormViews)
{
    const std::string folder = Folder("project");
    ASSERT_NE(nullptr, OpenFixtureProject(folder, [](const std::string& at) {
                  std::ofstream(at + "/sample.jadl", std::ios::binary)
                      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ADL version=\"1.2\">\n"
                         "  <TypeDefinition url=\"typedefinition.xml\"/>\n  <GlobalVariables url=\"globalvars.xml\"/>\n"
                         "  <Application id=\"sample\">\n    <ScreenInfo>\n      <Screen name=\"phone\"/>\n"
                         "      <Screen name=\"desktop\"/>\n    </ScreenInfo>\n  </Application>\n</ADL>\n";
              }));
    CQDLaunchToolbar* launch = Frame()->GetLaunchToolbar();
    ASSERT_NE(nullptr, launch);
    Frame()->RefreshLaunchToolbar();
    ASSERT_EQ((std::vector<std::string>{"(none)", "phone", "desktop"}), Entries(launch->GetScreenCombo()));
    launch->GetScreenCombo()->SetCurSel(2);

    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(nullptr, pane);
    HTREEITEM screens = FindItem(pane->GetTree(), pane->GetTree().GetRootItem(), "ScreenInfo");
    ASSERT_NE(nullptr, screens);
    TiBoxAnswer::ResetBoxes();
    ASSERT_EQ(1, pane->OpenItem(screens, 1));
    Pump();
    CMDIChildWnd* child = Frame()->MDIGetActive();
    auto* view = child != nullptr ? dynamic_cast<CObjectListView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(nullptr, view) << "the ScreenInfo item opens the list of screens";
    CTiReportControl& grid = view->Grid();
    ASSERT_EQ(2, grid.GetRowCount());

    RecordingFormViews views;
    lumide::FormViewsSite* kept = Frame()->GetFormViewsSite();
    Frame()->SetFormViewsSite(&views);
    // The in-place edit's end as the grid tells its view.
    (void)grid.SetCellData(1, 0, u"tablet");
    XTP_NM_REPORTRECORDITEM notify{};
    notify.hdr.hwndFrom = grid.GetSafeHwnd();
    notify.hdr.idFrom = UINT_PTR(grid.GetDlgCtrlID());
    notify.hdr.code = XTP_NM_REPORT_VALUECHANGED;
    notify.pItem = grid.GetCellItem(1, 0);
    (void)view->SendMessage(WM_NOTIFY, notify.hdr.idFrom, LPARAM(&notify));
    Pump();
    Frame()->SetFormViewsSite(kept);

    EXPECT_EQ((std::vector<std::string>{"(none)", "phone", "tablet"}), Entries(launch->GetScreenCombo()));
    EXPECT_EQ(2, launch->GetScreenCombo()->GetCurSel()) << "the renamed entry stays chosen";
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"", "tablet"}}), views.reloads);
}

}  // namespace object_list_screens_test
