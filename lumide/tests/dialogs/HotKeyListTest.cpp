// The hotkey list's caption and its window over a form without
// components: only the "FDL" row, expanded; OK writes nothing and leaves
// the canvas's undo step alone. The rows of a real form, its menus and
// their writing are driven through the IDE (test_dialogs_drive.py).
#include "lumide/dialogs/hotkeys/CDlgNewHotKeyList.h"
#include "lumide/dialogs/hotkeys/model/HotKeyList.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace hotkey_list_test {

using lumide::dialogs::HotKeyList;

// Opens the hotkey list over a site that has no layout, no datasets and no pending undo, and
// checks that OK changes nothing. The site counts the objects offered to the canvas, and a flag
// set by the undo callback shows whether that step was closed; both must be untouched after
// DoModal returns. The caption is also checked on its own, without a window.
struct NoView : lumide::dialogs::HotKeyListSite {
    // The view counts as writable, so a read-only view is not the reason why nothing is offered.
    bool ViewReadOnly() override { return false; }
    _xmlNode* ShownNamedLayout() override { return nullptr; }
    bool IsMenu(Cy_Object*) override { return false; }
    CTiObject* FindGlobalDataset(const std::string&) override { return nullptr; }
    bool GlobalDatasetsReadOnly() override { return false; }
    bool OfferToCanvas(CTiObject*, const CString&) override
    {
        ++offers;
        return true;
    }
    CTiUndoItem* PendingUndo() override { return nullptr; }
    int offers = 0;
};

TEST(HotKeyList, Captions)
{
    EXPECT_EQ(HotKeyList::Caption("f1", ""), CString(u"HotKey List - f1"));
    // The second name is added in square brackets only when it is not empty.
    EXPECT_EQ(HotKeyList::Caption("f1", "wide"), CString(u"HotKey List - f1 [wide]"));
}

TEST(HotKeyListWindow, AFormWithoutComponentsShowsOnlyTheFdlRow)
{
    SKIP_HEADLESS_STEPS_ON_DISPLAY();
    plat::headless::Reset();
    LumRegisterControlClasses();
    NoView site;
    CDlgNewHotKeyList dialog(nullptr, site, "f1", "", nullptr);
    bool closed = false;
    // The callback only sets a flag, so the test can tell after OK whether the dialog asked for
    // the undo step to be closed.
    dialog.SetCloseUndoStep([&] { closed = true; });
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        char16_t caption[64] = {};
        ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(caption), 64);
        EXPECT_EQ(std::u16string(caption), u"HotKey List - f1");
        // Stops the script here if there is no root row, since the next lines read through the
        // pointer.
        ASSERT_NE(dialog.RootRow(), nullptr);
        EXPECT_EQ(dialog.RootRow()->GetCaption(), CString(u"FDL"));
        EXPECT_TRUE(dialog.RootRow()->IsExpanded());
        EXPECT_FALSE(dialog.RootRow()->HasChilds());
        EXPECT_EQ(dialog.Grid().GetCategories()->GetCount(), 1);
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(closed);
    EXPECT_EQ(site.offers, 0);
    // There is no fixture with a TearDown here, so the test clears the headless layer itself.
    plat::headless::Reset();
}

}  // namespace hotkey_list_test
