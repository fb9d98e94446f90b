// Open File in Project: the row texts and stamps, a path under two
// services listed once, typing narrowing and deleting refilling, a form
// preferred with a search, and OK opening the chosen tree item.
#include "lumide/dialogs/openfile/CDlgOpenFileInProject.h"
#include "lumide/dialogs/openfile/model/OpenFileList.h"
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

#include <string>
#include <vector>

namespace open_file_in_project_test {

using lumide::dialogs::OpenFileList;
using lumide::dialogs::ProjectFileRow;

// Exercises OpenFileList alone and then through CDlgOpenFileInProject, both fed with the same five
// rows from Files(). Each row carries the address of one element here as its tree item, so the
// window test can tell from the pointer alone which row was opened; the values of the ints play no
// part. The window test hands its steps to ScriptWhenBlocked before DoModal, because DoModal does
// not return until the dialog ends.
int g_items[6];

// Form: f1, list (a form); Svc: listing.js, and f1 again under a second
// service; Theme: list.png.
std::vector<ProjectFileRow> Files()
{
    // The fourth path equals the first but for its case, so it must be dropped as a duplicate.
    // "alist" holds "li" in the middle, which shows that a search matches anywhere in the name.
    return {
        {"f1", "jfdl", "/p/forms/f1.jfdl", "Form", "2014-03-05  07:08:09", "f1", 38, &g_items[0]},
        {"list", "jfdl", "/p/forms/list.jfdl", "Form", "", "list", 38, &g_items[1]},
        {"listing", "js", "/p/svc/listing.js", "Svc", "", "listing", 47, &g_items[2]},
        {"F1", "jfdl", "/P/FORMS/F1.JFDL", "Other", "", "F1", 38, &g_items[3]},
        {"alist", "png", "/p/theme/alist.png", "Theme", "", "alist.png", 60, &g_items[4]},
    };
}

// The service is joined on so that a comparison also shows which of two duplicate rows survived:
// "Form" and not "Other".
std::vector<std::string> Shown(const std::vector<ProjectFileRow>& rows)
{
    std::vector<std::string> shown;
    for (const ProjectFileRow& row : rows)
        shown.push_back(row.Shown() + "|" + row.service);
    return shown;
}

TEST(OpenFileList, FillNarrowAndPrefer)
{
    std::tm when{};
    // tm_year counts from 1900 and tm_mon from 0, so 114 and 2 stand for March 2014.
    when.tm_year = 114;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 7;
    when.tm_min = 8;
    when.tm_sec = 9;
    EXPECT_EQ(OpenFileList::Stamp(when), "2014-03-05  07:08:09");
    EXPECT_EQ(OpenFileList::Stamp(std::nullopt), "");

    OpenFileList list(Files());
    // The model keeps the order of the rows it was given; sorting by name is seen in the window
    // only.
    EXPECT_EQ(Shown(list.Fill("")), (std::vector<std::string>{"f1.jfdl|Form", "list.jfdl|Form", "listing.js|Svc",
                                                              "alist.png|Theme"}));
    EXPECT_EQ(list.Preferred(), 0);
    // With a search, the first form is preferred over the earlier script.
    EXPECT_EQ(Shown(list.Fill("LI")),
              (std::vector<std::string>{"list.jfdl|Form", "listing.js|Svc", "alist.png|Theme"}));
    EXPECT_EQ(list.Search(), "li");
    EXPECT_EQ(list.Preferred(), 0);
    EXPECT_EQ(Shown(list.Change("listi")), (std::vector<std::string>{"listing.js|Svc"}));
    // Preferred falls back to the first row when no form is left, while TopForm reports -1.
    EXPECT_EQ(list.Preferred(), 0);
    EXPECT_EQ(list.TopForm(), -1);
    // A character deleted: filled again.
    EXPECT_EQ(Shown(list.Change("list")),
              (std::vector<std::string>{"list.jfdl|Form", "listing.js|Svc", "alist.png|Theme"}));
    EXPECT_TRUE(list.Fill("zzz").empty());
    EXPECT_EQ(list.Preferred(), -1);
}

class OpenFileWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        plat::headless::Reset();
        plat::headless::ResetServices();
        LumRegisterControlClasses();
        // The kept search outlives a dialog, so without this a search from an earlier test would
        // already narrow the list on opening.
        CDlgOpenFileInProject::KeptSearch().clear();
    }
    void TearDown() override
    {
        plat::headless::Reset();
        plat::headless::ResetServices();
        CDlgOpenFileInProject::KeptSearch().clear();
    }
    static int Selected(CListCtrl& list)
    {
        // A null position means no selection and becomes -1, which the ASSERT_GE in the test
        // catches before it is used as a row.
        POSITION position = list.GetFirstSelectedItemPosition();
        return position != nullptr ? list.GetNextSelectedItem(position) : -1;
    }
};

TEST_F(OpenFileWindow, TypingNarrowsAndOkOpensTheFormRow)
{
    void* opened = nullptr;
    CDlgOpenFileInProject dialog(Files(), [&](void* item) { opened = item; }, nullptr);
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        CTiSortListCtrl& list = dialog.List();
        ASSERT_EQ(list.GetItemCount(), 4);
        // Sorted by file name.
        EXPECT_EQ(list.GetItemText(0, 0), CString(u"alist.png"));
        EXPECT_EQ(list.GetItemText(1, 0), CString(u"f1.jfdl"));
        EXPECT_EQ(list.GetItemText(1, 3), CString(u"2014-03-05  07:08:09"));
        EXPECT_EQ(list.GetItemText(2, 3), CString());
        ::SetDlgItemTextW(window, lumide::kIdOpenFileSearch, u"l");
        // f1 drops out although its extension "jfdl" has an l, so that row is matched by its name
        // alone.
        EXPECT_EQ(list.GetItemCount(), 3);
        ::SetDlgItemTextW(window, lumide::kIdOpenFileSearch, u"list");
        ASSERT_EQ(list.GetItemCount(), 3);
        ASSERT_GE(Selected(list), 0);
        // alist.png sorts ahead of it, so the selection follows the preference for forms and not
        // the first row.
        EXPECT_EQ(list.GetItemText(Selected(list), 0), CString(u"list.jfdl"));
        ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The second element belongs to list.jfdl, the row that was selected when OK was clicked.
    EXPECT_EQ(opened, &g_items[1]);
    EXPECT_EQ(CDlgOpenFileInProject::KeptSearch(), "list");
}

}  // namespace open_file_in_project_test
