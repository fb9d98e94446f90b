// The save-all list's window: its picture with three entries, the
// buttons' answers, and the no-cancel layout.
#include "SaveAllFixture.h"

#include "../controls/ControlScenes.h"
#include "lumide/dialogs/saveall/CDlgListSaveAll.h"
#include "lumide/resources/DialogsResources.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"
#include "lumide/tests/dialogs/WhenShown.h"

#include <gtest/gtest.h>

#include <functional>

namespace saveall_test {

using lumide::dialogs::SaveAllViewKind;

// Every test starts from a reset headless desktop and leaves one behind. Reset and ResetServices
// take no object, so what they clear is shared by the whole process, and a script or window left
// by one test would reach the next. Run, Click and Place are the steps the tests share.
class CDlgListSaveAllTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        Prepare();
    }
    // Kept apart from SetUp so that the fixture derived below can do the same preparation without
    // the skip check.
    void Prepare()
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
    }
    // Runs the dialog; `act` once it shows.
    INT_PTR Run(CDlgListSaveAll& dialog, const std::function<void(HWND)>& act)
    {
        // Queued before DoModal, which returns only when the dialog has closed, so `act` has to
        // end the dialog itself. The handle is read inside the lambda because no window exists yet
        // at this point.
        plat::headless::ScriptWhenBlocked([&] { act(dialog.GetSafeHwnd()); });
        return dialog.DoModal();
    }
    // Posted, not sent: the dialog handles the click after `act` has returned, so checks written
    // behind a Click still see the open dialog.
    static void Click(HWND dialog, int id)
    {
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    // Gives screen coordinates, so places taken from two dialogs compare only if both windows open
    // at the same spot.
    static RECT Place(HWND dialog, int id)
    {
        RECT rect{};
        ::GetWindowRect(::GetDlgItem(dialog, id), &rect);
        return rect;
    }
    TestHost host;
    Items items;
};

// The list as shown, headless and on GTK: the same picture.
class CDlgListSaveAllShown : public CDlgListSaveAllTest {
protected:
    void SetUp() override { Prepare(); }
};

TEST_F(CDlgListSaveAllShown, ThreeEntriesAsShown)
{
    CTiFileItem* form = items.Make(38, "/projects/orders/app/forms/entry.jfdl");
    TestView view(host, "/projects/orders/app/forms/entry.jfdl", SaveAllViewKind::kForm, form);
    TestView script(host, "/projects/orders/app/scripts/orders.jjs", SaveAllViewKind::kText, nullptr);
    CDlgListSaveAll dialog(host, nullptr);
    dialog.Model().views = {&view, &script};
    // The form is handed over twice, as the item behind its view and here again. Two views and two
    // items must therefore come to three rows, not four.
    dialog.Model().items = {form, items.Make(21, "/projects/orders/app/start.jadl")};
    EXPECT_EQ(dialogs_test::RunWhenShown(dialog,
                  [&](HWND window) {
                      HWND list = ::GetDlgItem(window, lumide::kIdListSaveAllList);
                      EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 3);
                      char16_t caption[64] = {};
                      ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(caption), 64);
                      EXPECT_EQ(std::u16string(caption), u"lumetra studio");
                      controlscenes::ExpectShownReference(window, "dialogs/saveall");
                      Click(window, IDCANCEL);
                  }),
              IDCANCEL);
    // Cancel ends the dialog without a single save reaching the host.
    EXPECT_TRUE(host.saves.empty());
}

TEST_F(CDlgListSaveAllTest, YesSavesAndNoLeavesEverything)
{
    struct Row {
        int button;
        INT_PTR result;
        size_t saves;
    };
    // The Yes button carries IDOK. Each row gets a host of its own, so the one save of the first
    // row cannot count towards the zero expected of the second.
    for (const Row& row : {Row{IDOK, IDOK, 1}, Row{IDNO, IDNO, 0}}) {
        TestHost rowHost;
        // The leading 7 is the tag; GetTag has to give it back whichever button closed the dialog.
        CDlgListSaveAll dialog(7, rowHost, nullptr);
        dialog.Model().items = {items.Make(21, "/p/app/start.jadl")};
        EXPECT_EQ(Run(dialog, [&](HWND window) { Click(window, row.button); }), row.result);
        EXPECT_EQ(rowHost.saves.size(), row.saves);
        EXPECT_EQ(dialog.GetTag(), 7);
    }
}

TEST_F(CDlgListSaveAllTest, WithoutCancelTwoButtonsTakeTheRightPlaces)
{
    // This ordinary dialog runs first only to measure where No and Cancel stand. The places are
    // copied out while it shows, since its windows are gone once Run returns.
    CDlgListSaveAll plain(host, nullptr);
    RECT no{}, cancel{};
    Run(plain, [&](HWND window) {
        no = Place(window, IDNO);
        cancel = Place(window, IDCANCEL);
        Click(window, IDCANCEL);
    });
    CDlgListSaveAll dialog(host, nullptr);
    dialog.SetNoCancel(true);
    EXPECT_EQ(Run(dialog,
                  [&](HWND window) {
                      EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, IDCANCEL)));
                      // With Cancel hidden the other two move one place to the right: Yes to where
                      // No was, No to where Cancel was.
                      EXPECT_EQ(Place(window, IDOK).left, no.left);
                      EXPECT_EQ(Place(window, IDNO).left, cancel.left);
                      Click(window, IDNO);
                  }),
              IDNO);
}

}  // namespace saveall_test
