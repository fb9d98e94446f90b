// The project pane's save prompt as the frame answers it, over the
// program's assembly and the canvas's fixture project: the save-all list
// names a modified form with no view open by its path, each button does
// what it says, and a Cancel leaves the form modified for a later save;
// the open views are listed first, and a Cancel saves nothing.
#include "tests/assembly/IdeProjectScene.h"

#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/project/pane/CBarProject.h"
#include "lumide/views/base/CQDView.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"

#include <fstream>
#include <iterator>

namespace SavePromptSiteTest_ns {

using namespace ide_project_scene;

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SavePromptSite : public IdeProjectScene {
protected:
    // The project's form item (a child of a service), null when none.
    CTiFileItem* FormItem()
    {
        CBarProject* pane = lumide::FrameProjectPane(*Frame());
        const auto& tree = pane->GetModel().GetTree();
        for (HTREEITEM group = tree.GetChildItem(tree.GetRootItem()); group; group = tree.GetNextSiblingItem(group))
            for (HTREEITEM form = tree.GetChildItem(group); form; form = tree.GetNextSiblingItem(form))
                if (tree.GetItemType(form) == lumide::project::kItemForm)
                    return dynamic_cast<CTiFileItem*>(tree.GetItemData(form));
        return nullptr;
    }
    // The port's save prompt with the list's button clicked once it
    // shows; the paths it listed.
    std::vector<std::string> SaveModified(lumide::ShellProjectPort& port, int button, int& result)
    {
        std::vector<std::string> listed;
        plat::headless::ScriptWhenBlocked([&] {
            HWND dialog = ::GetActiveWindow();
            HWND list = ::GetDlgItem(dialog, 1294);
            const int count = int(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
            for (int row = 0; row < count; ++row) {
                char16_t text[512] = {};
                LVITEMW item{};
                item.iSubItem = 0;
                item.pszText = reinterpret_cast<LPWSTR>(text);
                item.cchTextMax = 512;
                ::SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(row), LPARAM(&item));
                listed.push_back(CString(text).ToUtf8());
            }
            ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        });
        result = port.SaveModified();
        return listed;
    }
};

TEST_F(SavePromptSite, AModifiedFormWithoutAViewIsAskedAboutByItsPath)
{
    const std::string folder = Folder("project");
    lumide::ShellProjectPort* port = OpenFixtureProject(folder);
    ASSERT_NE(nullptr, port);
    CTiFileItem* form = FormItem();
    ASSERT_NE(nullptr, form);
    const std::string path = folder + "/Base/sample.jfdl";
    const std::string before = ReadBytes(path);
    // An edit made in the project tree: the form's own undo list moved on.
    form->GetUndoList().SetSavePointLost();
    ASSERT_TRUE(form->IsModified());
    ASSERT_EQ(0, Frame()->m_viewManager.GetFrameCount());

    const struct {
        int button;
        bool cancelled;
        bool modifiedAfter;
    } rows[] = {
        {IDCANCEL, true, true},  // nothing written, the form still to save
        {IDNO, false, true},     // left as it is
        {IDOK, false, false},    // "Yes": written
    };
    for (const auto& row : rows) {
        plat::headless::ResetServices();
        int result = 0;
        EXPECT_EQ(SaveModified(*port, row.button, result), std::vector<std::string>{path}) << row.button;
        EXPECT_EQ(row.cancelled, result == 2) << row.button;
        EXPECT_TRUE(plat::headless::MessageBoxesShown().empty()) << row.button;
        EXPECT_EQ(row.modifiedAfter, form->IsModified() != 0) << row.button;
        if (row.modifiedAfter)
            EXPECT_EQ(before, ReadBytes(path)) << row.button;
    }
    EXPECT_NE(before, ReadBytes(path)) << "Yes wrote the form";
    plat::headless::ResetServices();
    EXPECT_NE(2, port->SaveModified());
    EXPECT_TRUE(plat::headless::MessageBoxesShown().empty()) << "saved: nothing more to ask";
}

TEST_F(SavePromptSite, TheViewsAreListedFirstAndNoOrCancelSaveNothing)
{
    const std::string folder = Folder("project");
    lumide::ShellProjectPort* port = OpenFixtureProject(folder, [](const std::string& at) {
        std::ofstream(at + "/notes.txt", std::ios::binary) << "old";
    });
    ASSERT_NE(nullptr, port);
    const std::string notes = folder + "/notes.txt";
    ASSERT_TRUE(Frame()->OpenFile(CString::FromUtf8(notes.c_str())));
    Pump();
    CQDView* view = Frame()->m_viewManager.GetViewAt(0);
    ASSERT_NE(nullptr, view);
    view->SetModified(TRUE);
    CTiFileItem* form = FormItem();
    ASSERT_NE(nullptr, form);
    form->GetUndoList().SetSavePointLost();
    const std::string formPath = folder + "/Base/sample.jfdl";
    for (const int button : {IDCANCEL, IDNO}) {
        plat::headless::ResetServices();
        int result = 0;
        EXPECT_EQ(SaveModified(*port, button, result), (std::vector<std::string>{notes, formPath}));
        EXPECT_EQ(button == IDCANCEL, result == 2) << button;
        EXPECT_TRUE(view->IsViewModified()) << "No and Cancel leave the view as it is";
        EXPECT_TRUE(form->IsModified());
    }
    EXPECT_EQ("old", ReadBytes(notes));
    view->SetModified(FALSE);
}

}  // namespace SavePromptSiteTest_ns
