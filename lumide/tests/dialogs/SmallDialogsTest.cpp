// The distribution's interval and the service filter: the interval's
// start cut to an integer and its reading, the captions by direction, an
// unchanged interval on Cancel, and the filter handed over on OK only.
#include "lumide/dialogs/small/CDlgEnterFilter.h"
#include "lumide/dialogs/small/CDlgSetDistribute.h"
#include "lumide/dialogs/small/model/SetDistribute.h"
#include "lumide/resources/DialogsResources.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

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
