// The four small dialogs run modally headless: their captions and first
// choices, what each click and text hands back, and where OK and Cancel
// stand.
#include "lumide/contents/ui/gridctse/DlgEditGridCtseSmall.h"
#include "lumide/resources/GridCtseResources.h"

#include "tests/wizards/base/WizardHarness.h"

#include "platform/window/Headless.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace gridctse_small_test {

using namespace lumide;

// The buffer starts zeroed, so a window without text gives an empty string. Text beyond 255
// characters is cut off.
std::string TextOf(HWND window)
{
    char16_t text[256] = {};
    (void)GetWindowTextW(window, text, 256);
    return CString(text).ToUtf8();
}

// The dialog run modally with the step done as soon as it waits.
INT_PTR RunWith(CDialog& dialog, const std::function<void(HWND)>& step)
{
    // The script is set first because DoModal does not return until the dialog ends. The handle is
    // fetched inside the script, as the window does not exist before that. The step itself has to
    // end the dialog, usually by clicking OK or Cancel.
    plat::headless::ScriptWhenBlocked([&] { step(dialog.GetSafeHwnd()); });
    return dialog.DoModal();
}

// This sends the dialog the notification a button sends when clicked. It does not go through the
// button, so a disabled one would be reported as clicked too.
void Click(HWND dialog, int id)
{
    (void)SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(GetDlgItem(dialog, id)));
}

// The control's own style bit is read, not IsWindowVisible, which also needs every parent to be
// visible.
bool Shown(HWND dialog, int id) { return (GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0; }

using SmallDialogs = wizardharness::WizardTest;

// The mode decides which group of buttons is shown and which one starts out checked. Each row then
// clicks a different button, so the choice handed back cannot be the starting one.
TEST_F(SmallDialogs, PasteOpensWithAChoiceMadeInEitherMode)
{
    const struct {
        int mode;
        int checked, clicked;
        std::vector<int> shown, hidden;
    } rows[] = {
        {1, kIdPasteColumn, kIdPasteProperties, {kIdPasteColumn, kIdPasteRow, kIdPasteProperties},
         {kIdPasteAppend, kIdPasteInsert}},
        {0, kIdPasteAppend, kIdPasteInsert, {kIdPasteAppend, kIdPasteInsert},
         {kIdPasteColumn, kIdPasteRow, kIdPasteProperties}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        CDlgEditGridCtsePaste dialog;
        // The mode is set before the dialog runs, as the buttons are already arranged when the
        // script looks at them.
        dialog.m_bColumnRowMode = row.mode;
        int first = -1;
        const INT_PTR answer = RunWith(dialog, [&](HWND h) {
            EXPECT_EQ(TextOf(h), "Paste From Clibboard");
            EXPECT_EQ(IsDlgButtonChecked(h, row.checked), UINT(BST_CHECKED));
            EXPECT_EQ(GetFocus(), GetDlgItem(h, row.checked));
            for (int id : row.shown)
                EXPECT_TRUE(Shown(h, id)) << id;
            for (int id : row.hidden)
                EXPECT_FALSE(Shown(h, id)) << id;
            // The starting choice is saved before the click below replaces it.
            first = dialog.m_nChoice;
            Click(h, row.clicked);
            Click(h, IDOK);
        });
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(first, row.checked);
        // The choice is read after DoModal, from the member, since the window with its buttons no
        // longer exists.
        EXPECT_EQ(dialog.m_nChoice, row.clicked);
    }
}

// OK on an unchanged text ends as Cancel, unless the dialog is told to accept it. The comparison
// respects case: "default" to "Default" is a change. An empty text left empty is not.
TEST_F(SmallDialogs, RenameCountsOnlyARealChange)
{
    const struct {
        const char16_t* start;
        const char16_t* typed;
        int acceptUnchanged;
        INT_PTR answer;
        const char* text;
    } rows[] = {
        {u"default", u"default", 0, IDCANCEL, "default"},
        {u"default", u"default", 1, IDOK, "default"},
        {u"default", u"Default", 0, IDOK, "Default"},
        // Any text is taken here; the editor's name check judges it.
        {u"default", u"a<b", 0, IDOK, "a<b"},
        {u"", u"", 0, IDCANCEL, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(CString(row.typed).ToUtf8());
        CDlgEditGridCtseRename dialog;
        dialog.m_strCaption = u"Rename Format";
        dialog.m_strText = row.start;
        dialog.m_bAcceptUnchanged = row.acceptUnchanged;
        // OK is clicked in every row, so an IDCANCEL answer comes from the dialog's own comparison
        // and not from the button.
        const INT_PTR answer = RunWith(dialog, [&](HWND h) {
            EXPECT_EQ(TextOf(h), "Rename Format");
            const HWND edit = GetDlgItem(h, kIdRenameEdit);
            EXPECT_EQ(TextOf(edit), CString(row.start).ToUtf8());
            EXPECT_EQ(GetFocus(), edit);
            SetWindowTextW(edit, row.typed);
            Click(h, IDOK);
        });
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(dialog.m_strText.ToUtf8(), row.text);
    }
    // Without a caption of its own the table's stays.
    CDlgEditGridCtseRename plain;
    (void)RunWith(plain, [&](HWND h) {
        // The caption member was left unset here.
        EXPECT_EQ(TextOf(h), "Edit Expression String");
        Click(h, IDCANCEL);
    });
}

// Digits are read from the start up to the first other character: "12a" gives 12. With no digit in
// front the result is 0, so "x7" is 0 and not 7.
TEST_F(SmallDialogs, SameSizeReadsTheLeadingNumber)
{
    const struct {
        const char16_t* typed;
        int size;
    } rows[] = {{u"12a", 12}, {u"", 0}, {u"64", 64}, {u"x7", 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(CString(row.typed).ToUtf8());
        CDlgEditGridCtseSameSize dialog;
        // The size of 40 is what the edit shows at first. Because an emptied edit gives 0, the old
        // 40 does not come back as a fallback.
        dialog.SetSize(40);
        const INT_PTR answer = RunWith(dialog, [&](HWND h) {
            const HWND edit = GetDlgItem(h, kIdSameSizeEdit);
            EXPECT_EQ(TextOf(h), "Same Size");
            EXPECT_EQ(IsDlgButtonChecked(h, kIdSameSizeLast), UINT(BST_CHECKED));
            EXPECT_EQ(TextOf(edit), "40");
            // The edit is locked until the direct choice is clicked; the same control is checked
            // again after the click.
            EXPECT_FALSE(IsWindowEnabled(edit));
            // A weight of 700 is bold.
            EXPECT_EQ(dialog.m_wndGroup.GetCaptionLogFont().lfWeight, 700);
            Click(h, kIdSameSizeDirect);
            EXPECT_TRUE(IsWindowEnabled(edit));
            SetWindowTextW(edit, row.typed);
            Click(h, IDOK);
        });
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(dialog.m_nChoice, kIdSameSizeDirect);
        EXPECT_EQ(dialog.GetSize(), row.size);
    }
    // The edit takes three characters at most.
    CDlgEditGridCtseSameSize limited;
    (void)RunWith(limited, [&](HWND h) {
        const HWND edit = GetDlgItem(h, kIdSameSizeEdit);
        Click(h, kIdSameSizeDirect);
        // The characters are sent one by one, because an edit's length limit holds for typed input
        // and not for text set through WM_SETTEXT. Of "1234" the last is refused, leaving "123".
        SetFocus(edit);
        SendMessageW(edit, WM_SETTEXT, 0, LPARAM(u""));
        for (char16_t c : std::u16string(u"1234"))
            SendMessageW(edit, WM_CHAR, WPARAM(c), 0);
        EXPECT_EQ(TextOf(edit), "123");
        Click(h, IDCANCEL);
    });
}

// One member works in both directions: it takes the command in, which picks the title, and hands
// back the id of the chosen button.
TEST_F(SmallDialogs, SelectTitlesByCommandAndRefusesOthers)
{
    const struct {
        int command;
        const char* title;
    } rows[] = {{33127, "Cut"}, {33130, "Add"}, {33131, "Insert"}, {33132, "Delete"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title);
        CDlgEditGridCtseSelect dialog;
        dialog.m_nChoice = row.command;
        const INT_PTR answer = RunWith(dialog, [&](HWND h) {
            EXPECT_EQ(TextOf(h), row.title);
            EXPECT_EQ(TextOf(GetDlgItem(h, kIdGridCtseGroup)), row.title);
            EXPECT_EQ(IsDlgButtonChecked(h, kIdSelectColumns), UINT(BST_CHECKED));
            EXPECT_EQ(dialog.m_wndGroup.GetCaptionLogFont().lfWeight, 700);
            // Columns is the starting choice, so rows is clicked to show that the answer follows
            // the click.
            Click(h, kIdSelectRows);
            Click(h, IDOK);
        });
        EXPECT_EQ(answer, IDOK);
        EXPECT_EQ(dialog.m_nChoice, kIdSelectRows);
    }
    CDlgEditGridCtseSelect other;
    // This command is not among the four in the table. The dialog ends itself as cancelled, and no
    // script is needed to close it.
    other.m_nChoice = 33128;
    EXPECT_EQ(other.DoModal(), IDCANCEL);
}

// Three dialogs share one layout and therefore one check. Each step ends with Cancel, as only the
// positions matter and the dialog must be closed for DoModal to return.
TEST_F(SmallDialogs, ButtonsStandAsTheirDialogsLayThemOut)
{
    // Paste, Same Size and Select: OK and Cancel over the group box's
    // width, OK on the left, one pixel apart; the text dialog: OK just
    // left of Cancel.
    auto spread = [](HWND h) {
        const CRect group = wizardharness::ChildRect(h, kIdGridCtseGroup);
        const CRect ok = wizardharness::ChildRect(h, IDOK);
        const CRect cancel = wizardharness::ChildRect(h, IDCANCEL);
        // Together these checks say that the two buttons and the one-pixel gap fill exactly the
        // width of the group box.
        EXPECT_EQ(ok.left, group.left);
        EXPECT_EQ(cancel.right, group.right);
        EXPECT_EQ(cancel.left, ok.right + 1);
        Click(h, IDCANCEL);
    };
    CDlgEditGridCtsePaste paste;
    (void)RunWith(paste, spread);
    CDlgEditGridCtseSameSize size;
    (void)RunWith(size, spread);
    CDlgEditGridCtseSelect select;
    // Select needs a command it knows. With another it would end before the step ran, and its
    // positions would go unchecked.
    select.m_nChoice = 33130;
    (void)RunWith(select, spread);
    CDlgEditGridCtseRename rename;
    (void)RunWith(rename, [&](HWND h) {
        const CRect ok = wizardharness::ChildRect(h, IDOK);
        const CRect cancel = wizardharness::ChildRect(h, IDCANCEL);
        EXPECT_EQ(ok.right + 1, cancel.left);
        // This dialog is not measured against a group box, so the equal tops are checked to show
        // that the buttons stand in one row.
        EXPECT_EQ(ok.top, cancel.top);
        Click(h, IDCANCEL);
    });
}

}  // namespace gridctse_small_test
