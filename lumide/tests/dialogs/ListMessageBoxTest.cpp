// The list message box: lines added before it opens and while it shows
// appear in that order, the program's name for an empty title, Cancel
// hidden.
#include "lumide/dialogs/listbox/CDlgListMessageBox.h"
#include "lumide/dialogs/listbox/model/ListMessageBox.h"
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

namespace list_message_box_test {

using lumide::dialogs::ListMessageBox;

// Checks that lines reach the list in the order they were added, whether they came before or after
// it was ready. The model keeps early lines until a receiver is attached, passes them on in order,
// and from then on hands each new line straight over. The window test does the same through the
// dialog: two lines before DoModal and one from the script while the box is showing.
TEST(ListMessageBox, PendingLinesGoFirstThenStraightThrough)
{
    ListMessageBox lines;
    lines.AddLine("a");
    // The result counts the lines of this call, not the three now waiting.
    EXPECT_EQ(lines.AddLines({"b", "c"}), 2);
    std::vector<std::string> shown;
    // Attaching delivers the waiting lines at once, which is why nothing is pending on the next
    // line.
    lines.Attach([&](const std::string& line) { shown.push_back(line); });
    EXPECT_TRUE(lines.Pending().empty());
    lines.AddLine("d");
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(ListMessageBox::TitleOf(""), "lumetra studio");
    EXPECT_EQ(ListMessageBox::TitleOf("Files"), "Files");
}

// Starts and ends each test with a cleared headless layer, so a script or window left by one test
// cannot reach the next.
class ListMessageBoxWindow : public ::testing::Test {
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
    static std::u16string TextOf(HWND window)
    {
        char16_t text[256] = {};
        ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 256);
        return text;
    }
};

TEST_F(ListMessageBoxWindow, LinesInOrderAndTheTitle)
{
    // An empty title falls back to the program's name. The second row closes the box with
    // IDCANCEL: the button is hidden, but the command still ends the dialog with that result.
    const struct {
        const char16_t* title;
        const char16_t* shown;
        int button;
    } rows[] = {{u"", u"lumetra studio", IDOK}, {u"Check", u"Check", IDCANCEL}};
    for (const auto& row : rows) {
        // A new box for each row, so the lines of the first do not add to the count of the second.
        CDlgListMessageBox box(nullptr);
        box.m_strTitle = row.title;
        box.m_strMessage = u"The current process will try to modify following files :";
        box.AddLine(u"forms/entry.jfdl");
        box.AddLines({"forms/list.jfdl"});
        plat::headless::ScriptWhenBlocked([&] {
            HWND window = box.GetSafeHwnd();
            EXPECT_EQ(TextOf(window), row.shown);
            EXPECT_EQ(TextOf(::GetDlgItem(window, lumide::kIdListMessageBoxMessage)),
                      u"The current process will try to modify following files :");
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(window, IDCANCEL)));
            // This line arrives while the window is open and must land after the two early ones,
            // at index 2.
            box.AddLine(u"globals.xml");
            CListCtrl& list = box.List();
            ASSERT_EQ(list.GetItemCount(), 3);
            EXPECT_EQ(list.GetItemText(0, 0), CString(u"forms/entry.jfdl"));
            EXPECT_EQ(list.GetItemText(1, 0), CString(u"forms/list.jfdl"));
            EXPECT_EQ(list.GetItemText(2, 0), CString(u"globals.xml"));
            ::PostMessageW(window, WM_COMMAND, MAKEWPARAM(row.button, BN_CLICKED), 0);
        });
        EXPECT_EQ(box.DoModal(), row.button);
    }
}

}  // namespace list_message_box_test
