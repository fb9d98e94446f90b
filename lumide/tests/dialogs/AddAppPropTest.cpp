// Add Application Property: one entry per name with the last value,
// nothing for a value the screen already carries (an earlier entry of
// that name kept), the grid's own filling ignored, and the label naming
// the screen.
#include "lumide/dialogs/appprop/CDlgAddAppProp.h"
#include "lumide/dialogs/appprop/model/AppPropChanges.h"
#include "lumide/resources/IdeDialogsResources.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lummfc/controlwindows/ControlClasses.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/propgrid/CXTPPropertyGridItem.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"
#include "lummfc/dialog/DialogManager.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <string>
#include <utility>
#include <vector>

namespace add_app_prop_test {

using lumide::dialogs::AppPropChanges;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Offer takes the name, the new value and the value already stored. An entry keeps the place of
// its first offer: "themeid" stays ahead of "statustext" although its value "light" arrives last.
TEST(AppPropChanges, OneEntryPerNameWithTheLastValue)
{
    AppPropChanges changes;
    changes.Offer("themeid", "dark", "");
    changes.Offer("ostitle", "Orders", "Orders");  // as stored: nothing
    // An offer without a name makes no entry.
    changes.Offer("", "x", "");
    changes.Offer("statustext", "a", "");
    changes.Offer("themeid", "light", "");
    EXPECT_EQ(changes.Changes(), (Pairs{{"themeid", "light"}, {"statustext", "a"}}));
    // Set back to the stored value: the earlier entry stays as it was.
    changes.Offer("statustext", "", "");
    // Take returns the list and leaves it empty, while Changes only looks at it.
    EXPECT_EQ(changes.Take(), (Pairs{{"themeid", "light"}, {"statustext", "a"}}));
    EXPECT_TRUE(changes.Changes().empty());
}

// Provides a screen element whose stored "ostitle" is "Orders", against which the dialog judges
// what counts as a change. The document owns the element, so freeing the document is enough.
class AddAppPropWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before anything is created. If the test is skipped here, TearDown still runs with
        // document at null, which xmlFreeDoc accepts.
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
        document = xmlNewDoc(BAD_CAST "1.0");
        element = xmlNewNode(nullptr, BAD_CAST "Screen");
        xmlDocSetRootElement(document, element);
        xmlSetProp(element, BAD_CAST "name", BAD_CAST "desk");
        xmlSetProp(element, BAD_CAST "ostitle", BAD_CAST "Orders");
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        xmlFreeDoc(document);
    }
    xmlDocPtr document = nullptr;
    xmlNodePtr element = nullptr;
};

TEST_F(AddAppPropWindow, ChangedRowsAreCollectedOnOk)
{
    // Declared before the dialog, which is given its address, so that the screen outlives the
    // dialog.
    CTiObject screen(element, nullptr, nullptr, "desk", 0, nullptr, 0);
    CDlgAddAppProp dialog(nullptr);
    dialog.SetTarget(&screen);
    // DoModal does not return until the dialog is closed, so the steps are registered beforehand
    // and run while it waits. They end by posting the OK click, which is handled after the script
    // has returned and lets DoModal finish.
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        char16_t caption[64] = {};
        ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(caption), 64);
        EXPECT_EQ(std::u16string(caption), u"Add Application Property");
        CTiPropGrid& grid = dialog.Grid();
        ASSERT_NE(grid.GetSafeHwnd(), nullptr);
        // Without an application object the grid stays empty.
        EXPECT_EQ(grid.GetCategories()->GetCount(), 0);
        CXTPPropertyGridItem* category = grid.AddCategory(u"Application");
        CXTPPropertyGridItem* title = category->AddChildItem(new CXTPPropertyGridItem(u"ostitle", u"Orders"));
        CXTPPropertyGridItem* theme = category->AddChildItem(new CXTPPropertyGridItem(u"themeid", u""));
        // Sets the row's value and then notifies the dialog. The notification is sent, not posted,
        // so the dialog has handled it before the next change is made.
        auto changed = [&](CXTPPropertyGridItem* row, const char16_t* value) {
            row->SetValue(value);
            ::SendMessageW(window, XTPWM_PROPERTYGRID_NOTIFY, XTP_PGN_ITEMVALUE_CHANGED, LPARAM(row));
        };
        // Equal to the stored value, so no entry is made. That is why "themeid" comes first in the
        // result, although the title row was touched before it.
        changed(title, u"Orders");
        changed(theme, u"dark");
        changed(title, u"Sales");
        changed(theme, u"light");
        // The grid filling itself tells nothing.
        grid.m_bLoading = true;
        changed(title, u"Loading");
        grid.m_bLoading = false;
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Read from the dialog object after its window has closed. "light" has replaced "dark", and
    // "Sales" stands because the value set while loading was ignored.
    EXPECT_EQ(dialog.TakeChanges(), (Pairs{{"themeid", "light"}, {"ostitle", "Sales"}}));
}

TEST_F(AddAppPropWindow, CancelWithoutATargetReturnsNothing)
{
    CDlgAddAppProp dialog(nullptr);
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        char16_t label[64] = {};
        ::GetWindowTextW(::GetDlgItem(window, lumide::kIdAddAppPropLabel), reinterpret_cast<LPWSTR>(label), 64);
        // With no target set the label is its fixed text, ending in two spaces, with no name after
        // it.
        EXPECT_EQ(std::u16string(label), u"Screen name :  ");
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Here no row was changed before Cancel, so the list is empty.
    EXPECT_TRUE(dialog.TakeChanges().empty());
}

}  // namespace add_app_prop_test
