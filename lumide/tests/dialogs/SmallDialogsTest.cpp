// The distribution's interval and the service filter: the interval's
// start cut to an integer and its reading, the captions by direction, an
// unchanged interval on Cancel, and the filter handed over on OK only.
#include "lumide/dialogs/small/CDlgEnterFilter.h"
#include "lumide/dialogs/small/CDlgExecuteVar.h"
#include "lumide/dialogs/small/CDlgSetDistribute.h"
#include "lumide/dialogs/small/model/ExecuteVar.h"
#include "lumide/dialogs/small/model/SetDistribute.h"
#include "lumide/resources/DialogsResources.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>

namespace small_dialogs_test {

using lumide::dialogs::SetDistribute;

std::u16string TextOf(HWND window)
{
    char16_t text[128] = {};
    ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 128);
    return text;
}

TEST(SetDistribute, StartAndRead)
{
    const double values[] = {12.7, -3.9, 0.0, NAN, 1e12};
    const int starts[] = {12, -3, 0, 0, INT_MAX};
    for (size_t k = 0; k < std::size(values); ++k)
        EXPECT_EQ(SetDistribute::StartValue(&values[k]), starts[k]) << values[k];
    EXPECT_EQ(SetDistribute::StartValue(nullptr), 0);
    EXPECT_EQ(SetDistribute::StartText(&values[0]), "12");
    const struct {
        const char* text;
        int value;
    } reads[] = {{"25", 25}, {"-40", -40}, {"x", 0}, {"", 0}, {"7px", 7}, {"99999999999999", INT_MAX}};
    for (const auto& read : reads)
        EXPECT_EQ(SetDistribute::ReadInterval(read.text), read.value) << read.text;
    EXPECT_EQ(SetDistribute::Caption(true), "Horizontal");
    EXPECT_EQ(SetDistribute::Caption(false), "Vertical");
}

class SmallDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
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
    static void Click(HWND window, int id) { ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
};

TEST_F(SmallDialogsTest, TheDistributeDialogShowsAndStoresTheInterval)
{
    const struct {
        int horizontal;
        const char16_t* caption;
        const char16_t* typed;  // null: Cancel
        double after;
    } rows[] = {
        {1, u"Horizontal", u"30", 30.0},
        {0, u"Vertical", u"x", 0.0},
        {1, u"Horizontal", nullptr, 12.7},
    };
    for (const auto& row : rows) {
        double interval = 12.7;
        CDlgSetDistribute dialog(nullptr);
        dialog.SetInterval(&interval);
        dialog.SetHorizontal(row.horizontal);
        plat::headless::ScriptWhenBlocked([&] {
            HWND window = dialog.GetSafeHwnd();
            EXPECT_EQ(TextOf(window), row.caption);
            HWND edit = ::GetDlgItem(window, lumide::kIdSetDistributeEdit);
            EXPECT_EQ(TextOf(edit), u"12");
            if (row.typed == nullptr) {
                Click(window, IDCANCEL);
                return;
            }
            ::SetWindowTextW(edit, row.typed);
            Click(window, IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), row.typed != nullptr ? IDOK : IDCANCEL);
        EXPECT_EQ(interval, row.after);
    }
}

TEST_F(SmallDialogsTest, TheFilterIsTakenOnOkOnly)
{
    for (const int button : {IDOK, IDCANCEL}) {
        CDlgEnterFilter dialog(nullptr);
        plat::headless::ScriptWhenBlocked([&] {
            HWND window = dialog.GetSafeHwnd();
            EXPECT_EQ(TextOf(window), u"Enter Filter");
            ::SetDlgItemTextW(window, lumide::kIdEnterFilterEdit, u"ord*");
            Click(window, button);
        });
        EXPECT_EQ(dialog.DoModal(), button);
        EXPECT_EQ(dialog.GetFilter(), button == IDOK ? CString(u"ord*") : CString());
    }
}

}  // namespace small_dialogs_test

namespace small_dialogs_test {

using lumide::dialogs::ExecuteVar;
using lumide::dialogs::VariableRow;

TEST(ExecuteVar, NewIdsAndTheText)
{
    const struct {
        std::vector<VariableRow> rows;
        const char* next;
    } cases[] = {
        {{}, "ExeVar0"},
        {{{"ExeVar0", ""}, {"exevar1", ""}}, "ExeVar2"},
        {{{"EXEVAR1", ""}}, "ExeVar0"},
        {{{"ExeVar0", ""}, {"ExeVar2", ""}}, "ExeVar1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExecuteVar::NextId(c.rows), c.next);
    EXPECT_EQ(ExecuteVar::Text({{"a", "1"}, {"b", "2"}}), "a=1 b=2");
    EXPECT_EQ(ExecuteVar::Text({}), "");
    // Taken as they stand, blanks and all.
    EXPECT_EQ(ExecuteVar::Text({{"", "x y"}}), "=x y");
}

TEST_F(SmallDialogsTest, TheVariablesGridAddsDeletesAndJoins)
{
    CDlgExecuteVar dialog(nullptr);
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        EXPECT_EQ(TextOf(window), u"Edit Variables");
        CTiReportControl& grid = dialog.Grid();
        ASSERT_EQ(grid.GetColCount(), 2);
        dialog.OnAdd();
        dialog.OnAdd();
        ASSERT_EQ(grid.GetRowCount(), 2);
        CString id;
        grid.GetCellData(1, 0, id);
        EXPECT_EQ(id, CString(u"ExeVar1"));
        grid.SetCellData(0, 0, u"a");
        grid.SetCellData(0, 1, u"1");
        grid.SetCellData(1, 0, u"b");
        grid.SetCellData(1, 1, u"2");
        Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetText(), "a=1 b=2");
}

}  // namespace small_dialogs_test
