// The CSS view in the IDE with the program's assembly: File > Open of the
// fixture project's sheet opens template 130's view, which brings the
// "CSS Selector" toolbar; a selected rule's object fills the property
// pane, the pane's list names its selector, and its recovery copy is a
// document's; the toolbar goes with the last CSS view.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/assembly/CssViewAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "lumide/views/css/view/CCSSView.h"

#include "lumuikit/commandbars/CXTPToolBar.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace css_view_assembly_test {

class CssViewAssembly : public ide_project_scene::IdeProjectScene {
protected:
    void SetUp() override
    {
        IdeProjectScene::SetUp();
        lumide::InstallCssViews();
    }
    void TearDown() override
    {
        lumide::RemoveCssViews();
        IdeProjectScene::TearDown();
    }
    bool ToolbarShown()
    {
        CXTPToolBar* bar = Frame()->GetToolBar(u"CSS Selector");
        return bar != nullptr && bar->IsVisible();
    }
};

}  // namespace css_view_assembly_test

using namespace css_view_assembly_test;

TEST_F(CssViewAssembly, TheSheetsViewBringsItsToolbarAndFillsTheProperties)
{
    const std::string folder = Folder("project");
    ASSERT_NE(OpenFixtureProject(folder), nullptr);
    EXPECT_FALSE(ToolbarShown());
    const std::string path = folder + "/theme/canvas.css";
    auto* view = dynamic_cast<CCSSView*>(Frame()->OpenCssView(Cy_XString(path.c_str()), nullptr));
    ASSERT_NE(view, nullptr);
    Pump();
    EXPECT_TRUE(ToolbarShown());
    EXPECT_EQ(lumide::ViewRecoveryCopy(*view).GetKind(), lumide::project::RecoveryView::Kind::Document);

    lumide::css::CssTreeItem* button = view->GetSelectorTree().GetRoot()->FindChild(CString(u"Button"));
    ASSERT_NE(button, nullptr);
    view->SelectItem(button);
    Pump();
    auto* pane = dynamic_cast<CBarProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(view->GetItemObject(), nullptr);
    EXPECT_EQ(pane->GetGrid().m_pObject, view->GetItemObject());
    EXPECT_EQ(pane->GetLinkedView(), view);
    CTiProjectCombo& list = pane->GetObjectList();
    CString selected;
    ASSERT_GE(list.GetCurSel(), 0);
    list.GetLBText(list.GetCurSel(), selected);
    EXPECT_EQ(selected.ToUtf8(), "Button  (element)");

    Frame()->m_viewManager.CloseAllViews();
    Pump();
    EXPECT_FALSE(ToolbarShown());
    EXPECT_EQ(pane->GetLinkedView(), nullptr);
}
