// The document views' host as the program installs it, over a real
// project pane with an open project: the tree's items, types and file
// items, the active application, the item types' names and undo areas,
// the file lock manager's locks around a file item's save, the frame's
// command bars; with no property pane the pseudo state is none.
#include "tests/app/StudioScene.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/assembly/ProjectAssembly.h"
#include "lumide/assembly/ViewAssembly.h"
#include "lumide/project/CQDFileLockManager.h"
#include "lumide/project/model/lookup/TreeLookups.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/core/ViewHost.h"
#include "lumide/views/script/CScriptEditor.h"
#include "lumide/views/script/ScriptEditorHost.h"

#include "lumcodeedit/view/CLumcodeedit.h"
#include "platform/window/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace view_assembly_test {

using lumide::ViewHost;

class ViewAssembly : public studio_scene::StudioScene {
protected:
    void SetUp() override
    {
        viewHost = &lumide::AssembledViewHost();
        StudioScene::SetUp();
        lumide::InstallProjectPane();
    }
    void TearDown() override
    {
        CQDFileLockManager::GetInstance()->ReleaseAll();
        if (Frame() != nullptr)
            if (CBarProject* pane = lumide::FrameProjectPane(*Frame()))
                pane->CloseProject(false);
        lumide::RemoveProjectPane();
        StudioScene::TearDown();
    }
    std::string WriteProject()
    {
        WriteFile("p/p.jprj", "<Project active_adl=\"a\" version=\"1.3\"><ADL id=\"a\" url=\"a.jadl\"/>"
                              "<TypeDefinition url=\"td.xml\"/><GlobalVariables url=\"globals.xml\"/></Project>");
        // The engine refuses a definition without a component.
        WriteFile("p/td.xml", "<TypeDefinition version=\"1.1\"><Components><Component id=\"Button\" "
                              "classname=\"Button\" type=\"BIN\" module=\"lumwidgets\"/></Components>"
                              "<Services/></TypeDefinition>");
        WriteFile("p/globals.xml", "<GlobalVariables/>");
        WriteFile("p/a.jadl", "<ADL version=\"1.2\"><TypeDefinition url=\"td.xml\"/>"
                              "<GlobalVariables url=\"globals.xml\"/><Application id=\"a\"/></ADL>");
        return Folder("p/p.jprj");
    }
};

TEST_F(ViewAssembly, TheHostAnswersFromTheOpenProjectAndTheLockManager)
{
    const std::string project = WriteProject();
    ASSERT_TRUE(Start());
    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(nullptr, pane);
    ViewHost& host = lumide::AssembledViewHost();
    EXPECT_TRUE(host.GetActiveApplicationPath().IsEmpty()) << "no project yet";
    ASSERT_EQ(1, pane->OpenProject(project.c_str()));

    const std::string application = Folder("p/a.jadl");
    EXPECT_EQ(std::filesystem::path(host.GetActiveApplicationPath().ToUtf8()), std::filesystem::path(application));
    auto& model = pane->GetModel();
    HTREEITEM item = lumide::project::FindProjectTreeItemByPath(model.GetTree(), model.GetTree().GetRootItem(),
                                                                application.c_str(), 21);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(21, host.GetTreeItemType(item));
    CTiFileItem* file = host.GetTreeFileItem(item);
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(-1, host.GetTreeItemType(nullptr));
    EXPECT_EQ(nullptr, host.GetTreeFileItem(nullptr));

    EXPECT_EQ("MainFrame", host.GetItemTypeName(22).ToUtf8());
    EXPECT_EQ("", host.GetItemTypeName(21).ToUtf8());
    for (int type : {11, 21, 22, 30, 43})
        EXPECT_EQ(lumide::project::GetUndoAreaOfItemType(type), host.GetUndoAreaOfItemType(type)) << type;
    EXPECT_EQ(0, host.GetSelectedStatus()) << "nothing chosen on the property pane";
    EXPECT_TRUE(host.HasCommandBars());

    // A view's lock, the shared item saved around it and kept while the
    // lock is still wanted, then let go.
    const CString path = CString::FromUtf8(application);
    EXPECT_EQ(1, host.LockFile(path, 0));
    EXPECT_TRUE(host.IsFileLocked(path));
    EXPECT_TRUE(host.SaveFileItem(file));
    EXPECT_FALSE(host.IsFileLocked(path)) << "no view uses the item: the save releases the lock";
    EXPECT_EQ(1, host.LockFile(path, 0));
    EXPECT_EQ(0, host.LockFile(path, 1));
    EXPECT_FALSE(host.IsFileLocked(path));
}

TEST_F(ViewAssembly, AScriptPanelsFunctionsGoIntoTheProjectTree)
{
    const std::string project = WriteProject();
    ASSERT_TRUE(Start());
    CBarProject* pane = lumide::FrameProjectPane(*Frame());
    ASSERT_NE(nullptr, pane);
    // The scene's recording explorer is the frame's project port; the
    // program's is the pane's, which configures the frame's engines as
    // the project opens.
    Frame()->SetProjectPort(lumide::ProjectPanePort(*Frame()));
    ASSERT_EQ(1, pane->OpenProject(project.c_str()));
    auto& model = pane->GetModel();
    auto& tree = model.GetTree();
    HTREEITEM item = lumide::project::FindProjectTreeItemByPath(tree, tree.GetRootItem(),
                                                                Folder("p/a.jadl").c_str(), 21);
    ASSERT_NE(nullptr, item);
    CTiFileItem* file = lumide::AssembledViewHost().GetTreeFileItem(item);
    ASSERT_NE(nullptr, file);
    EXPECT_NE(nullptr, lumide::AssembledScriptHost().GetScriptErrorAgent()) << "the default engine's";

    CLumcodeedit editor;
    CScriptEditor panel(Frame(), lumide::AssembledScriptHost());
    ASSERT_TRUE(panel.Create(file, Frame(), &editor, u"ScriptEditor", 0x52000000, 1133));
    editor.SetTextUtf8("function f() {}\nclass o {\n  function g() {}\n}\n");
    panel.RebuildFunctionList();
    HTREEITEM script = panel.GetScriptTreeItem();
    ASSERT_NE(nullptr, script);
    EXPECT_EQ(item, tree.GetParentItem(script));
    EXPECT_EQ(43, tree.GetItemType(script));
    std::vector<std::string> children;
    for (HTREEITEM child = tree.GetChildItem(script); child != nullptr; child = tree.GetNextSiblingItem(child))
        children.push_back(std::to_string(tree.GetItemType(child)) + ":" + tree.GetItemText(child).GetString());
    EXPECT_EQ(children, (std::vector<std::string>{"44:f", "50:o", "44:g"}));
    panel.DestroyWindow();
    editor.DestroyWindow();
}

// A form's script panel gives the main frame's accelerators the first look
// at a key, as the host does for the views' frames; other keys pass on.
TEST_F(ViewAssembly, AScriptPanelTriesTheMainFramesAcceleratorsFirst)
{
    ASSERT_TRUE(Start());
    CScriptEditor panel(Frame(), lumide::AssembledScriptHost());
    MSG key{};
    key.hwnd = Frame()->GetSafeHwnd();
    key.message = WM_KEYDOWN;
    key.wParam = 'S';
    // Ctrl held (and let go) as the queue sees it once its key message is
    // taken.
    ASSERT_TRUE(plat::headless::KeyDown(VK_CONTROL));
    Pump();
    const BOOL saved = panel.PreTranslateMessage(&key);
    (void)plat::headless::KeyUp(VK_CONTROL);
    Pump();
    EXPECT_TRUE(saved) << "Ctrl+S is File Save's";
    EXPECT_FALSE(panel.PreTranslateMessage(&key)) << "S alone is the editor's";
}

}  // namespace view_assembly_test
