// The tree's commands that add to the global variables: a dataset through
// the global dataset view (33108), images picked in the file dialog
// (33174) and an object of the class chosen in the object list (33169).
#include "tests/project/pane/PaneScene.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "platform/window/HeadlessScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace lumide::project;

namespace GlobalsCommandsTest {

// A window that keeps the commands it hears.
struct CommandWindow : CWnd {
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

class GlobalsCommandsSuite : public pane_scene::PaneScene {
protected:
    void PrepareProject() override
    {
        Write("p/globals.xml", "<GlobalVariables><Dataset id=\"gds\"><ColumnInfo><Column id=\"c\"/></ColumnInfo>"
                               "</Dataset><Dataset id=\"other\"/></GlobalVariables>");
    }
    void Command(UINT id) { pane->SendMessage(WM_COMMAND, id, 0); }
    std::string GlobalsText()
    {
        std::ifstream in(folder + "/globals.xml");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(GlobalsCommandsSuite, ADatasetIsInsertedThroughTheGlobalDatasetView)
{
    CommandWindow view;
    ASSERT_TRUE(view.CreateEx(0, u"Static", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    host.datasetView = view.GetSafeHwnd();
    Select(FindItem(kItemGlobals));
    host.calls.clear();
    Command(33108);
    EXPECT_EQ(host.calls, std::vector<std::string>{"global dataset view gds"});
    EXPECT_EQ(view.commands, std::vector<UINT>{1130});
    // From the dataset itself the same view is asked for.
    Select(FindItem(kItemDataset, "gds"));
    Command(33108);
    EXPECT_EQ(view.commands.size(), 2u);
    view.DestroyWindow();
}

TEST_F(GlobalsCommandsSuite, ImagesPickedAreAddedToTheGlobalVariables)
{
    const std::string image = folder + "/logo.png";
    std::ofstream(image) << "png";
    Select(FindItem(kItemDataset, "gds"));
    plat::headless::AnswerFileDialog({std::u16string(CString(image.c_str()))});
    Command(33174);
    const auto dialogs = plat::headless::FileDialogsShown();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, u"Select Image File(s) to Add");
    ASSERT_EQ(dialogs[0].filters.size(), 6u);
    EXPECT_EQ(dialogs[0].filters[0].second, u"*.bmp;*.jpg;*.jpeg;*.jpe;*.jfif;*.gif;*.png");
    EXPECT_EQ(dialogs[0].folder, std::u16string(CString(folder.c_str())));
    EXPECT_NE(FindItem(18, "logo"), nullptr);
    // Cancelled, nothing is added.
    plat::headless::CancelFileDialog();
    Command(33174);
    EXPECT_EQ(FindItem(18, "logo_"), nullptr);
}

TEST_F(GlobalsCommandsSuite, TheObjectListInsertsTheClassChosen)
{
    host.classes = {"Timer", "FileDialog"};
    Select(FindItem(kItemDataset, "gds"));
    host.chosenClass = -1;
    Command(33169);
    EXPECT_EQ(FindItem(kItemObject), nullptr);
    host.chosenClass = 1;
    Command(33169);
    EXPECT_NE(FindItem(kItemObject, "FileDialog_"), nullptr);
    EXPECT_EQ(host.calls.back(), "object list 2");
}

TEST_F(GlobalsCommandsSuite, ThePropertyPanesEditsReachTheProjectPane)
{
    // 0x915 carries the grid row whose value is the id asked about.
    CTiObject* dataset = pane->GetTree().GetItemData(FindItem(kItemDataset, "gds"));
    ASSERT_NE(dataset, nullptr);
    CTiPropGridItem free(CString(u"id"), u"fresh");
    EXPECT_EQ(pane->SendMessage(0x915, reinterpret_cast<WPARAM>(dataset), reinterpret_cast<LPARAM>(&free)), 0);
    // 0xBD0 writes the edit into the file's element.
    CTiPropGridItem renamed(CString(u"id"), u"dsRenamed");
    EXPECT_EQ(pane->SendMessage(0xBD0, reinterpret_cast<WPARAM>(dataset), reinterpret_cast<LPARAM>(&renamed)), 0);
    EXPECT_NE(FindItem(kItemDataset, "dsRenamed"), nullptr);
}

}  // namespace GlobalsCommandsTest
