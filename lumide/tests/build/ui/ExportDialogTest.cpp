// The Export Project dialog headless over the export fixture: the tree
// shows the model's items with their ticks and bold, a click on a tick box
// follows the model's rules, an invalid name is refused with the model's
// message, and Export writes the archive, reports it and ends with OK.
#include "../BuildTestHost.h"
#include "HeadlessDialogs.h"

#include "lumide/build/ui/CDlgExportProject.h"
#include "platform/window/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace lumide::build::test {
namespace {

const std::string kProject =
    std::filesystem::absolute(std::string(LUM_BUILD_FIXTURES) + "/export/prj").lexically_normal().generic_string();

class ExportDialogTest : public HeadlessDialogTest {
protected:
    void SetUp() override
    {
        HeadlessDialogTest::SetUp();
        host.projectFile = kProject + "/prj.jprj";
        host.projectFolder = kProject;
        host.themeFolder = scratch.Path() + "/ide/themes";
        host.exportFolder = scratch.Path() + "/exports";
    }
    // The dialog open with the check run inside its loop; the answer.
    INT_PTR Run(const std::function<void(CDlgExportProject&, HWND)>& check)
    {
        CDlgExportProject dialog(host);
        plat::headless::ScriptWhenBlocked([&] { check(dialog, dialog.GetSafeHwnd()); });
        return dialog.DoModal();
    }
    static int StateOf(CExportTreeCtrl& tree, HTREEITEM item)
    {
        return int((tree.GetItemState(item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12);
    }
    // A real click on the item's tick box.
    static void ClickTickBox(CExportTreeCtrl& tree, HTREEITEM item)
    {
        tree.EnsureVisible(item);
        CRect label;
        ASSERT_TRUE(tree.GetItemRect(item, &label, TRUE));
        int cx = 0, cy = 0;
        ASSERT_TRUE(tree.GetImageList(TVSIL_STATE)->GetIconSize(&cx, &cy));
        CPoint at(label.left - cx / 2 - 1, label.CenterPoint().y);
        tree.ClientToScreen(&at);
        plat::headless::AdvanceClock(1000);
        plat::headless::Click(at.x, at.y, VK_LBUTTON);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }

    ScratchFolder scratch;
    ScriptedHost host;
};

TEST_F(ExportDialogTest, TheTreeFollowsTheTickRules)
{
    const INT_PTR answer = Run([&](CDlgExportProject& dialog, HWND window) {
        EXPECT_EQ(WindowText(window), "Export Project");
        EXPECT_EQ(WindowText(::GetDlgItem(window, kExportSourceEdit)), kProject + "/prj.jprj");
        EXPECT_EQ(WindowText(::GetDlgItem(window, IDOK)), "Export");
        EXPECT_EQ(WindowText(::GetDlgItem(window, IDCANCEL)), "Close");
        ExportModel& model = dialog.Model();
        CExportTreeCtrl& tree = dialog.Tree();
        EXPECT_EQ(tree.GetItemText(tree.GetRootItem()).ToUtf8(), "Project 'prj'");
        const int app = model.Find("ADL (app.jadl)"), app2 = model.Find("ADL (app2.jadl)");
        const int app3 = model.Find("ADL (app3.jadl)"), form = model.Find("f.jfdl"), menu = model.Find("menu.jfdl");
        for (int index : {app, app2, app3, form}) {
            EXPECT_EQ(StateOf(tree, dialog.ItemOf(index)), 2) << model.Item(index).label;
            EXPECT_TRUE(tree.GetItemState(dialog.ItemOf(index), TVIS_BOLD) & TVIS_BOLD) << model.Item(index).label;
        }
        EXPECT_EQ(StateOf(tree, dialog.ItemOf(menu)), 1);
        // A plain file ticks; a required form keeps its tick.
        ClickTickBox(tree, dialog.ItemOf(menu));
        EXPECT_EQ(StateOf(tree, dialog.ItemOf(menu)), 2);
        ClickTickBox(tree, dialog.ItemOf(form));
        EXPECT_EQ(StateOf(tree, dialog.ItemOf(form)), 2);
        // Applications untick (not bold) until one is left.
        for (int index : {app, app2, app3})
            dialog.Tick(dialog.ItemOf(index));
        EXPECT_EQ(StateOf(tree, dialog.ItemOf(app)), 1);
        EXPECT_FALSE(tree.GetItemState(dialog.ItemOf(app), TVIS_BOLD) & TVIS_BOLD);
        EXPECT_EQ(StateOf(tree, dialog.ItemOf(app3)), 2);
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(answer, IDCANCEL);
}

TEST_F(ExportDialogTest, ExportRefusesAnInvalidNameThenWritesTheArchive)
{
    const INT_PTR answer = Run([&](CDlgExportProject&, HWND window) {
        // An empty name exports nothing and stays open.
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        ::SetWindowTextW(::GetDlgItem(window, kExportNameEdit), u"bad:name");
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        EXPECT_TRUE(::IsWindow(window));
        ::SetWindowTextW(::GetDlgItem(window, kExportNameEdit), u"orders");
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(answer, IDOK);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].title, "Error");
    EXPECT_EQ(host.boxes[0].kind, BoxKind::Error);
    const std::string archive = host.exportFolder + "/orders.jPrj_Export";
    EXPECT_TRUE(std::filesystem::is_regular_file(archive));
    ASSERT_FALSE(host.lines.empty());
    EXPECT_EQ(host.lines.back(), std::make_pair(kLinePlain, "Successfully created file : \"" + archive + "\""));
}

}  // namespace
}  // namespace lumide::build::test
