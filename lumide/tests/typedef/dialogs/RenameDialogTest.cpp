// The rename window run modally headless over a recorded project: the
// search after the window shows ("Searching..." with both buttons off,
// then the count and the tree), Enter leaving it open, a check-box click
// reaching every item below, "Rename" replacing only the ticked
// occurrences and ending with IDOK, and a search without occurrences
// closing it as cancelled.
#include "lumide/rename/dialogs/CDlgRename.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumide/rename/model/CQDRenameLists.h"
#include "lumide/resources/TypedefResources.h"
#include "tests/rename/RecordingRenameHost.h"
#include "tests/wizards/base/WizardHarness.h"

#include "platform/window/Headless.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace rename_dialog_test {

using namespace lumide;
using rename_test::RecordingRenameHost;
namespace fs = std::filesystem;

std::string TextOf(HWND window)
{
    char16_t text[256] = {};
    (void)GetWindowTextW(window, text, 256);
    return CString(text).ToUtf8();
}

bool Enabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

class RenameDialogTest : public wizardharness::WizardTest {
protected:
    void SetUp() override
    {
        wizardharness::WizardTest::SetUp();
        // A fixed place: the found lines show it in the picture.
        folder = fs::temp_directory_path() / "lumrename" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder);
        fs::create_directories(folder);
        rename::CQDRenameLists::Instance().ClearRenames();
        hostMade = std::make_unique<RecordingRenameHost>();
    }
    void TearDown() override
    {
        rename::CQDRenameLists::Instance().ClearRenames();
        hostMade.reset();
        fs::remove_all(folder);
        wizardharness::WizardTest::TearDown();
    }
    std::string Write(const std::string& name, const std::string& text)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    wizardharness::ImageListsForTest images;
    fs::path folder;
    // Made after the window layer's reset, as its editors' parent is.
    std::unique_ptr<RecordingRenameHost> hostMade;
    RecordingRenameHost& host() { return *hostMade; }
};

TEST_F(RenameDialogTest, SearchesAndRenamesTicked)
{
    const std::string xml = Write("svc.xml", "<A url=\"Base::a\"/>\n<B url=\"Base::b\"/>\n");
    (void)host().Add(host().GetRootItem(), project::kItemScript, xml);
    rename_test::RecordingView& view = host().AddView(rename_test::RecordingView::kTextView, xml);
    view.AddEditor(0, "<A url=\"Base::a\"/>\n<B url=\"Base::b\"/>\n");
    (void)rename::CQDRenameLists::Instance().AddPrefixRename("Base", "Main");

    CDlgRename dialog(host());
    std::string before, after;
    bool buttonsBefore = true, buttonsAfter = false, openAfterEnter = false;
    int statusWidth = 0;
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        before = TextOf(GetDlgItem(h, kIdRenameStatus));
        buttonsBefore = Enabled(h, kIdRenameApply) || Enabled(h, kIdRenameCancel);
        statusWidth = wizardharness::ChildRect(h, kIdRenameStatus).Width();
    });
    plat::headless::ScriptWhenBlocked([&] {
        // The search's timer falls due (scripted steps come before timers).
        const HWND h = dialog.GetSafeHwnd();
        (void)SendMessageW(h, WM_TIMER, CDlgRename::kSearchTimer, 0);
        wizardharness::Pump();
        after = TextOf(GetDlgItem(h, kIdRenameStatus));
        buttonsAfter = Enabled(h, kIdRenameApply) && Enabled(h, kIdRenameCancel);
        // The count takes the bar's place.
        const CRect status = wizardharness::ChildRect(h, kIdRenameStatus);
        const CRect bar = wizardharness::ChildRect(h, kIdRenameProgress);
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(h, kIdRenameProgress)));
        EXPECT_EQ(status.Width(), statusWidth + bar.Width());
        wizardharness::ExpectReferencePicture(h, "typedef/rename_found");
        dialog.Tree().SetFocus();
        (void)PostMessageW(dialog.Tree().GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0);
    });
    plat::headless::ScriptWhenBlocked([&] {
        const HWND h = dialog.GetSafeHwnd();
        openAfterEnter = IsWindow(h) && IsWindowVisible(h);
        // The file item's box: its two lines follow it off, then the first
        // line is ticked again.
        CTreeCtrl& tree = dialog.Tree();
        HTREEITEM file = tree.GetChildItem(tree.GetRootItem());
        ASSERT_NE(file, nullptr);
        for (HTREEITEM target : {file, tree.GetChildItem(file)}) {
            RECT label{};
            ASSERT_TRUE(tree.GetItemRect(target, &label, TRUE));
            POINT box{-1, (label.top + label.bottom) / 2};
            for (int x = 0; x < label.left && box.x < 0; ++x) {
                UINT flags = 0;
                if (tree.HitTest(CPoint(x, box.y), &flags) == target && (flags & TVHT_ONITEMSTATEICON))
                    box.x = x;
            }
            ASSERT_GE(box.x, 0);
            tree.ClientToScreen(&box);
            plat::headless::Click(box.x, box.y);
            wizardharness::PumpPreTranslated();
        }
        std::vector<bool> ticks;
        for (HTREEITEM line = tree.GetChildItem(file); line; line = tree.GetNextSiblingItem(line))
            ticks.push_back(tree.GetCheck(line) != FALSE);
        EXPECT_FALSE(tree.GetCheck(file));
        EXPECT_EQ(ticks, (std::vector<bool>{true, false}));
        (void)SendMessageW(h, WM_COMMAND, MAKEWPARAM(kIdRenameApply, BN_CLICKED), LPARAM(GetDlgItem(h, kIdRenameApply)));
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(before, "Searching...");
    EXPECT_FALSE(buttonsBefore);
    EXPECT_EQ(after, "items Found : 2");
    EXPECT_TRUE(buttonsAfter);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(view.Text(0), "<A url=\"Main::a\"/>\n<B url=\"Base::b\"/>\n");
}

TEST_F(RenameDialogTest, NothingFoundClosesItAsCancelled)
{
    const std::string xml = Write("services.xml", "<A url=\"Other::a\"/>\n");
    (void)host().Add(host().GetRootItem(), project::kItemScript, xml);
    (void)rename::CQDRenameLists::Instance().AddPrefixRename("Base", "Main");
    CDlgRename dialog(host());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace rename_dialog_test
