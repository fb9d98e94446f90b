// Insert GlobalObject: the entries keep the pane's numbering past the
// classes left out, the search in any case, the search button's one
// character rule, Enter filtering before it takes the row, and OK only
// with a selected row.
#include "lumide/dialogs/globalobjects/CDlgGlobalObjList.h"
#include "lumide/dialogs/globalobjects/model/GlobalObjList.h"
#include "lumide/resources/IdeDialogsResources.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace global_obj_list_test {

using lumide::dialogs::GlobalObjEntry;
using lumide::dialogs::GlobalObjList;

// Kinds by name: 2 and 32 show in the second mode, 4 in neither; an
// unknown class counts as 1.
const std::map<std::string, int> kKinds = {{"Dataset", 1},  {"Timer", 2},     {"FileDialog", 32},
                                           {"Button", 4},   {"DataObject", 16}, {"ExcelExportObject", 1}};

// Checks the list of insertable classes first as a plain model and then through its dialog, both
// fed by the same class names and by this lookup, which gives an unlisted class kind 1. An entry's
// command is 38000 plus its position in the full class list, so neither leaving classes out nor
// filtering renumbers the rest. The window tests type a filter, press Enter or the search button,
// and read the rows back. Enter refills the list when the text has changed since the last fill,
// and otherwise tries to take the selected row.
int KindOf(const std::string& name)
{
    const auto found = kKinds.find(name);
    return found != kKinds.end() ? found->second : 1;
}

// Positions matter here: Dataset is 3, Timer 4, DATAMAP 5, DataObject 7 and FileDialog 9. The four
// names ending in "animation", in several casings, are left out, and so is Button with its kind 4.
// DATAMAP has no listed kind and falls back to 1.
const std::vector<std::string> kClasses = {"PropertyAnimation", "Button",  "transitionANIMATION", "Dataset",
                                           "Timer",             "DATAMAP", "MoveAnimation",       "DataObject",
                                           "compositeanimation", "FileDialog"};

// Writes an entry as name=command/image, so "Timer=38004/1" checks the text, the number and the
// picture in one comparison.
std::vector<std::string> Names(const std::vector<const GlobalObjEntry*>& shown)
{
    std::vector<std::string> names;
    for (const GlobalObjEntry* entry : shown)
        names.push_back(entry->name + "=" + std::to_string(entry->command) + "/" + std::to_string(entry->image));
    return names;
}

TEST(GlobalObjList, EntriesKeepThePanesNumbersAndTheSearchIgnoresCase)
{
    GlobalObjList list(kClasses, KindOf);
    // Kinds 1 and 16 get image 0, kinds 2 and 32 get image 1. The numbers jump from 38005 to 38007
    // because MoveAnimation at position 6 is left out but still counted.
    EXPECT_EQ(Names(list.Fill("")), (std::vector<std::string>{"Dataset=38003/0", "Timer=38004/1", "DATAMAP=38005/0",
                                                               "DataObject=38007/0", "FileDialog=38009/1"}));
    EXPECT_EQ(list.LastFilter(), "");
    EXPECT_EQ(Names(list.Fill("data")),
              (std::vector<std::string>{"Dataset=38003/0", "DATAMAP=38005/0", "DataObject=38007/0"}));
    EXPECT_EQ(list.LastFilter(), "data");
    // The animation classes are gone before the search runs, so even a matching text cannot bring
    // them back.
    EXPECT_TRUE(list.Fill("anim").empty());
    EXPECT_TRUE(GlobalObjList({}, KindOf).Fill("").empty());
    // Undoes the numbering: 38005 - 38000 = 5. The "no choice" command -1 stays -1.
    EXPECT_EQ(GlobalObjList::PositionOf(38005), 5);
    EXPECT_EQ(GlobalObjList::PositionOf(-1), -1);
}

TEST(GlobalObjList, SearchButtonAndEnter)
{
    // Only a text of exactly one character turns the button off; an empty one leaves it on. The
    // third text is one character in two UTF-8 bytes, so the rule has to count characters, not
    // bytes.
    const struct {
        const char* text;
        bool enabled;
    } rows[] = {{"", true}, {"d", false}, {"\xC3\xA9", false}, {"da", true}};
    for (const auto& row : rows)
        EXPECT_EQ(GlobalObjList::SearchEnabled(row.text), row.enabled) << row.text;
    GlobalObjList list(kClasses, KindOf);
    list.Fill("");
    EXPECT_TRUE(list.EnterRefills("t"));
    list.Fill("t");
    // The list was just filled with the same text, so this Enter would go on to the selected row.
    EXPECT_FALSE(list.EnterRefills("t"));
}

class GlobalObjListWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
    }
    static std::vector<std::u16string> Rows(CListCtrl& list)
    {
        std::vector<std::u16string> rows;
        for (int row = 0; row < list.GetItemCount(); ++row)
            rows.push_back(list.GetItemText(row, 0).GetString());
        return rows;
    }
    // A dialog receives the Enter key as an IDOK command. The focus is put in the search field
    // first, since that is where Enter filters instead of just confirming.
    static void Enter(HWND window)
    {
        ::SetFocus(::GetDlgItem(window, lumide::kIdGlobalObjListSearch));
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
};

TEST_F(GlobalObjListWindow, EnterFiltersThenTakesTheSelectedRow)
{
    CDlgGlobalObjList dialog(kClasses, KindOf, nullptr);
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        HWND ok = ::GetDlgItem(window, IDOK);
        HWND search = ::GetDlgItem(window, lumide::kIdGlobalObjListSearchButton);
        EXPECT_EQ(Rows(dialog.List()),
                  (std::vector<std::u16string>{u"Dataset", u"Timer", u"DATAMAP", u"DataObject", u"FileDialog"}));
        EXPECT_FALSE(::IsWindowEnabled(ok));
        // One character: the button is off, Enter still filters.
        ::SetDlgItemTextW(window, lumide::kIdGlobalObjListSearch, u"m");
        EXPECT_FALSE(::IsWindowEnabled(search));
        Enter(window);
        // "m" is found inside Timer and DATAMAP, so the match may lie anywhere in the name.
        EXPECT_EQ(Rows(dialog.List()), (std::vector<std::u16string>{u"Timer", u"DATAMAP"}));
        // The same text again with no row selected: nothing happens.
        Enter(window);
        EXPECT_TRUE(::IsWindow(window));
        ::SetDlgItemTextW(window, lumide::kIdGlobalObjListSearch, u"DATA");
        EXPECT_TRUE(::IsWindowEnabled(search));
        ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(lumide::kIdGlobalObjListSearchButton, BN_CLICKED), 0);
        ASSERT_EQ(Rows(dialog.List()), (std::vector<std::u16string>{u"Dataset", u"DATAMAP", u"DataObject"}));
        // Row 1 of the filtered list is DATAMAP. Selecting it enables OK, and as the text is still
        // the last filter, the next Enter takes the row.
        dialog.List().SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        EXPECT_TRUE(::IsWindowEnabled(ok));
        Enter(window);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetChoiceName(), "DATAMAP");
    // The command comes from position 5 in the full class list, not from row 1 of the filtered
    // one.
    EXPECT_EQ(dialog.GetChoiceCommand(), 38005);
}

TEST_F(GlobalObjListWindow, CancelLeavesNoChoice)
{
    CDlgGlobalObjList dialog({}, KindOf, nullptr);
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        char16_t caption[64] = {};
        ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(caption), 64);
        EXPECT_EQ(std::u16string(caption), u"Insert GlobalObject");
        EXPECT_EQ(dialog.List().GetItemCount(), 0);
        EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(window, IDOK)));
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // -1 marks that nothing was chosen, the same value PositionOf passes through.
    EXPECT_EQ(dialog.GetChoiceCommand(), -1);
}

}  // namespace global_obj_list_test
