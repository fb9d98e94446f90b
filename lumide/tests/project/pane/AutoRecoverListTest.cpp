// The list of files to put back after a crash, run modally headless: its
// start (every row ticked in the order given, "Select All" checked, the
// bold caption, the one "Path" column), the box following ticks made with
// the mouse in the check-box column but not those of the keyboard, the box
// clicked in each state, and what OK and Cancel leave in the paths.
#include "lumide/project/pane/CDlgAutoRecoverProc.h"

#include "tests/wizards/base/WizardHarness.h"

#include "lummfc/gdi/CGdiObject.h"

#include "platform/window/Headless.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace AutoRecoverListTest {

// The list shows these in this order, so row 0 is a.jfdl, row 1 b.jfdl and row 2 start.jadl; the
// steps below tick rows by those numbers.
const std::vector<Cy_XString> kOffered = {Cy_XString("/p/Base/a.jfdl"), Cy_XString("/p/Base/b.jfdl"),
                                          Cy_XString("/p/start.jadl")};

// Plain strings compare by value and print readably when an expectation fails.
std::vector<std::string> Texts(const std::vector<Cy_XString>& paths)
{
    std::vector<std::string> texts;
    for (const Cy_XString& path : paths)
        texts.emplace_back(path.GetString());
    return texts;
}

// The window handles are filled in when Run's script starts, so the helpers that use them work
// only inside a step. The dialog object outlives its window, which lets a test read GetPaths after
// Run has returned.
class AutoRecoverList : public wizardharness::WizardTest {
protected:
    // The dialog over the offered paths, the step run while it shows; its
    // answer.
    INT_PTR Run(const std::function<void()>& step)
    {
        dialog.SetPaths(kOffered);
        // Set up before DoModal, which returns only once the dialog is closed. A step therefore
        // has to finish by pressing OK or Cancel. The controls are looked up here because they
        // don't exist until the dialog is running.
        plat::headless::ScriptWhenBlocked([&] {
            list = ::GetDlgItem(dialog.GetSafeHwnd(), lumide::kIdAutoRecoverList);
            box = ::GetDlgItem(dialog.GetSafeHwnd(), lumide::kIdAutoRecoverSelectAll);
            ok = ::GetDlgItem(dialog.GetSafeHwnd(), IDOK);
            step();
        });
        return dialog.DoModal();
    }
    std::string Ticks() const
    {
        std::string ticks;
        // The list keeps a row's check box as a state image number in bits 12 to 15: 0x2000
        // shifted down gives 2, ticked, and 0x1000 gives 1, cleared.
        for (int row = 0; row < int(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); ++row)
            ticks += (::SendMessageW(list, LVM_GETITEMSTATE, WPARAM(row), LVIS_STATEIMAGEMASK) >> 12) == 2 ? '+' : '-';
        return ticks;
    }
    int Box() const { return int(::SendMessageW(box, BM_GETCHECK, 0, 0)); }
    bool OkEnabled() const { return ::IsWindowEnabled(ok) != FALSE; }
    // A row ticked or cleared with the pointer at x in the list.
    void Tick(int row, bool on, int x)
    {
        // Only x matters to the outcome: y stays 30 whichever row is changed. The tests get a
        // mouse tick with x from 5 to 20 and a keyboard one with 40. The pointer must be in place
        // before the state is set, since the dialog reacts during that message.
        POINT at{x, 30};
        ::ClientToScreen(list, &at);
        plat::headless::MouseMove(at.x, at.y);
        LVITEMW item{};
        // The mask limits the change to the tick, leaving the row's selection and focus alone.
        item.stateMask = LVIS_STATEIMAGEMASK;
        item.state = INDEXTOSTATEIMAGEMASK(on ? 2 : 1);
        ::SendMessageW(list, LVM_SETITEMSTATE, WPARAM(row), LPARAM(&item));
    }
    void ClickBox() { ::SendMessageW(box, BM_CLICK, 0, 0); }
    // Sends the command straight to the dialog, so it doesn't depend on the button being enabled.
    void Press(int id) { ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    CDlgAutoRecoverProc dialog;
    HWND list = nullptr;
    HWND box = nullptr;
    HWND ok = nullptr;
};

TEST_F(AutoRecoverList, OpensWithEveryFileTickedAndOkGivesThemInOrder)
{
    EXPECT_EQ(IDOK, Run([&] {
        char16_t caption[32] = {};
        ::GetWindowTextW(dialog.GetSafeHwnd(), caption, 32);
        EXPECT_EQ(CString(caption).ToUtf8(), "AutoRecover");
        EXPECT_EQ(Ticks(), "+++");
        char16_t first[64] = {};
        LVITEMW item{};
        // The caller supplies the text buffer; the zeroed item asks for column 0.
        item.pszText = first;
        item.cchTextMax = 64;
        ::SendMessageW(list, LVM_GETITEMTEXTW, 0, LPARAM(&item));
        EXPECT_EQ(CString(first).ToUtf8(), "/p/Base/a.jfdl");
        EXPECT_EQ(::SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0), 482);
        EXPECT_EQ(::SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & (LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT),
                  LRESULT(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT));
        EXPECT_EQ(Box(), int(BST_CHECKED));
        // The low four bits of the style hold the button type. This type advances by itself on a
        // click: cleared, checked, mixed, then cleared again.
        EXPECT_EQ(::GetWindowLongPtrW(box, GWL_STYLE) & 0xF, LONG_PTR(BS_AUTO3STATE));
        LOGFONTW font{};
        CGdiObject* shown = CGdiObject::FromHandle(HGDIOBJ(::SendMessageW(
            ::GetDlgItem(dialog.GetSafeHwnd(), lumide::kIdAutoRecoverCaption), WM_GETFONT, 0, 0)));
        ASSERT_NE(shown, nullptr);
        ASSERT_GT(shown->GetObject(sizeof font, &font), 0);
        EXPECT_EQ(font.lfWeight, 700) << "the caption is bold";
        EXPECT_TRUE(OkEnabled());
        // Its picture, to look at.
        ::RedrawWindow(dialog.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        plat::headless::Image picture;
        // The picture is optional: a failure to compose or save it doesn't fail the test.
        if (plat::headless::GetComposedImage(dialog.GetSafeHwnd(), &picture))
            (void)plat::headless::SaveImagePng(
                picture, (std::filesystem::temp_directory_path() / "lumide-autorecover.png").string());
        Press(IDOK);
    }));
    EXPECT_EQ(Texts(dialog.GetPaths()), Texts(kOffered));
}

TEST_F(AutoRecoverList, MouseTicksMoveTheBoxAndOkTheKeyboardsDoNot)
{
    EXPECT_EQ(IDOK, Run([&] {
        Tick(1, false, 10);
        EXPECT_EQ(Ticks(), "+-+");
        EXPECT_EQ(Box(), int(BST_INDETERMINATE)) << "one cleared by the mouse: mixed";
        EXPECT_TRUE(OkEnabled());
        // Row 1 is already clear, so these two leave no row ticked.
        Tick(0, false, 5);
        Tick(2, false, 20);
        EXPECT_EQ(Box(), int(BST_UNCHECKED));
        EXPECT_FALSE(OkEnabled()) << "nothing left to put back";
        Tick(2, true, 12);
        EXPECT_EQ(Box(), int(BST_INDETERMINATE));
        EXPECT_TRUE(OkEnabled());
        // Outside the check-box column (the keyboard's ticks): the row
        // changes, the box and OK stay.
        Tick(2, false, 40);
        EXPECT_EQ(Ticks(), "---");
        EXPECT_EQ(Box(), int(BST_INDETERMINATE));
        EXPECT_TRUE(OkEnabled());
        // The box still shows mixed here, so the empty result shows that OK goes by the rows and
        // not by the box.
        Press(IDOK);
    }));
    EXPECT_TRUE(dialog.GetPaths().empty()) << "OK with every row cleared gives no path";
}

TEST_F(AutoRecoverList, SelectAllClearsFromMixedAndTicksEverythingWhenChecked)
{
    EXPECT_EQ(IDOK, Run([&] {
        Tick(0, false, 10);
        ASSERT_EQ(Box(), int(BST_INDETERMINATE));
        ClickBox();
        EXPECT_EQ(Ticks(), "---") << "mixed moves on: every row cleared";
        EXPECT_EQ(Box(), int(BST_UNCHECKED));
        EXPECT_FALSE(OkEnabled());
        // From cleared the box moves to checked, which ticks every row again.
        ClickBox();
        EXPECT_EQ(Ticks(), "+++");
        EXPECT_EQ(Box(), int(BST_CHECKED));
        EXPECT_TRUE(OkEnabled());
        Tick(0, false, 10);
        Press(IDOK);
    }));
    EXPECT_EQ(Texts(dialog.GetPaths()), (std::vector<std::string>{"/p/Base/b.jfdl", "/p/start.jadl"}));
}

TEST_F(AutoRecoverList, CancelLeavesTheOfferedPaths)
{
    EXPECT_EQ(IDCANCEL, Run([&] {
        Tick(0, false, 10);
        // Row 0 is clear by now, yet its path stays: ticks reach the paths only through OK.
        Press(IDCANCEL);
    }));
    EXPECT_EQ(Texts(dialog.GetPaths()), Texts(kOffered));
}

}  // namespace AutoRecoverListTest
