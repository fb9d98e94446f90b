// The project tree's items open their views in the IDE: with the
// program's assembly, Enter on a form's item in the project pane opens
// the form in the designer (a CFormDesignView on its file, the form
// drawn), a second Enter brings the same view up, and an item of a file
// that is not there opens nothing and leaves the frame as it was; a
// selection in the tree shows its object's rows in the property pane.
#include "tests/assembly/IdeProjectScene.h"

#include "lumide/assembly/FormViewAssembly.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/formdesigner/designform/CQDPIDFormBase.h"
#include "lumide/formdesigner/view/CFormDesignView.h"
#include "lumide/frame/FramePorts.h"
#include "lumide/frame/open/OpenPorts.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/project/pane/CBarProperty.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumide/views/CQDViewManager.h"
#include "lumide/views/base/CQDFrameWnd.h"
#include "platform/window/HeadlessScript.h"
#include "tests/TiBoxAnswer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

namespace pane_view_host_test {

class PaneViewHost : public ide_project_scene::IdeProjectScene {
protected:
    bool OpenProject()
    {
        folder = Folder("project");
        if (OpenFixtureProject(folder) == nullptr)
            return false;
        pane = lumide::FrameProjectPane(*Frame());
        return pane != nullptr;
    }
    // The program's loop: each message is offered to the windows'
    // pre-translation first, where the tree takes Enter.
    void RunLoop()
    {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (app->PreTranslateMessage(&msg))
                continue;
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    // Enter on the item, as the key reaches the tree through the loop.
    void EnterOn(HTREEITEM item)
    {
        CQDFilterTree& tree = pane->GetTree();
        tree.SelectItem(item, TRUE, TRUE);
        tree.SetFocus();
        // The fixture's form is of a previous version: the designer asks
        // once to convert it as it opens it.
        TiBoxAnswer::ResetBoxes();
        TiBoxAnswer::AnswerBox(u"&Yes");
        ::PostMessageW(::GetFocus(), WM_KEYDOWN, VK_RETURN, 0x001C0001);
        RunLoop();
    }
    CFormDesignView* ViewOf(const std::string& path)
    {
        CQDFrameWnd* frame = Frame()->m_viewManager.FindViewByPath(CString::FromUtf8(path), 0, -1);
        return frame != nullptr ? dynamic_cast<CFormDesignView*>(frame->GetActiveView()) : nullptr;
    }

    std::string folder;
    CBarProject* pane = nullptr;
};

TEST_F(PaneViewHost, EnterOnAFormItemOpensItsDesignView)
{
    ASSERT_TRUE(OpenProject());
    const std::string path = folder + "/Base/sample.jfdl";
    HTREEITEM item = Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(path.c_str()), lumide::kItemForm);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(0, Frame()->m_viewManager.GetFrameCount());

    EnterOn(item);
    CFormDesignView* view = ViewOf(path);
    ASSERT_NE(view, nullptr) << "the form item's Enter opens the designer";
    ASSERT_NE(view->GetDesignForm(), nullptr);
    EXPECT_EQ(5, view->GetDesignForm()->GetComponentObjectCount());
    EXPECT_EQ(1u, CFormDesignView::OpenViews().size());

    EnterOn(item);
    EXPECT_EQ(view, ViewOf(path)) << "opened again: the same view";
    EXPECT_EQ(1, Frame()->m_viewManager.GetFrameCount());
}

TEST_F(PaneViewHost, AFormWhoseFileIsGoneOpensNothing)
{
    ASSERT_TRUE(OpenProject());
    const std::string path = folder + "/Base/sample.jfdl";
    HTREEITEM item = Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(path.c_str()), lumide::kItemForm);
    ASSERT_NE(item, nullptr);
    std::filesystem::remove(path);
    EnterOn(item);
    EXPECT_EQ(0, Frame()->m_viewManager.GetFrameCount());
    EXPECT_TRUE(CFormDesignView::OpenViews().empty());
}

TEST_F(PaneViewHost, ASelectedItemIsShownInThePropertyPane)
{
    ASSERT_TRUE(OpenProject());
    auto* properties = dynamic_cast<CBarProperty*>(Frame()->m_paneManager.GetPaneWindow(lumide::project::kPropertyPaneId));
    ASSERT_NE(properties, nullptr);
    const std::string path = folder + "/Base/sample.jfdl";
    HTREEITEM form = Frame()->GetOpenPort()->FindProjectTreeItemByPath(Cy_XString(path.c_str()), lumide::kItemForm);
    ASSERT_NE(form, nullptr);
    CQDFilterTree& tree = pane->GetTree();
    tree.SelectItem(form, TRUE, TRUE);
    RunLoop();
    EXPECT_EQ(properties->GetShownProjectObject(), tree.GetItemData(form));
    // The file's facts as texts, its read-only flag as a Boolean.
    const std::pair<const char16_t*, std::string> rows[] = {
        {u"filename", "sample"}, {u"filepath", path}, {u"readonly", "false"}};
    for (const auto& [name, value] : rows) {
        CTiPropGridItem* row = properties->GetGrid().FindItem(CString(name), 1);
        ASSERT_NE(row, nullptr) << CString(name).ToUtf8();
        EXPECT_EQ(row->GetValue().ToUtf8(), value) << CString(name).ToUtf8();
    }

    HTREEITEM project = tree.GetRootItem();
    ASSERT_NE(project, nullptr);
    tree.SelectItem(project, TRUE, TRUE);
    RunLoop();
    EXPECT_EQ(properties->GetShownProjectObject(), tree.GetItemData(project));
}

}  // namespace pane_view_host_test
