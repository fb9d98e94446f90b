// The distribution's interval and the service filter: the interval's
// start cut to an integer and its reading, the captions by direction, an
// unchanged interval on Cancel, and the filter handed over on OK only;
// the new identifier's question.
#include "lumide/dialogs/small/CDlgEnterFilter.h"
#include "lumide/dialogs/small/CDlgEnterID.h"
#include "lumide/dialogs/small/CDlgExecuteVar.h"
#include "lumide/dialogs/small/CDlgSetDistribute.h"
#include "lumide/dialogs/small/model/EnterID.h"
#include "lumide/dialogs/small/model/ExecuteVar.h"
#include "lumide/dialogs/small/model/SetDistribute.h"
#include "lumide/resources/DialogsResources.h"
#include "lumide/tests/controls/ControlScenes.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include "lumide/tests/dialogs/HeadlessSteps.h"
#include "lumide/tests/dialogs/WhenShown.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace small_dialogs_test {

using lumide::dialogs::SetDistribute;

// Checks the small dialogs' models with tables of inputs, and drives the dialogs over them without
// a display. A window test hands its steps to ScriptWhenBlocked before DoModal, since DoModal
// returns only when a step has ended the dialog. The fixture's Click posts the button, so the
// script runs to its end first; where a result is checked right after the click, the message is
// sent instead. The headless state is reset around the tests, so queued answers and recorded boxes
// do not carry over. TextOf reads a title or a control's text, up to 127 characters.
std::u16string TextOf(HWND window)
{
    char16_t text[128] = {};
    ::GetWindowTextW(window, reinterpret_cast<LPWSTR>(text), 128);
    return text;
}

TEST(SetDistribute, StartAndRead)
{
    // Fractions are cut toward zero, so -3.9 gives -3. NAN and 1e12 have no int value, and
    // converting them directly would be undefined behaviour in C++, so they have results of their
    // own: 0 and INT_MAX.
    const double values[] = {12.7, -3.9, 0.0, NAN, 1e12};
    const int starts[] = {12, -3, 0, 0, INT_MAX};
    for (size_t k = 0; k < std::size(values); ++k)
        EXPECT_EQ(SetDistribute::StartValue(&values[k]), starts[k]) << values[k];
    // A null pointer, no interval given, starts at 0 like a zero interval.
    EXPECT_EQ(SetDistribute::StartValue(nullptr), 0);
    EXPECT_EQ(SetDistribute::StartText(&values[0]), "12");
    const struct {
        const char* text;
        int value;
    } reads[] = {{"25", 25}, {"-40", -40}, {"x", 0}, {"", 0}, {"7px", 7}, {"99999999999999", INT_MAX}};
    // Leading digits are read and the rest ignored, so "7px" gives 7. Text without a number gives
    // 0, and one too large stops at INT_MAX.
    for (const auto& read : reads)
        EXPECT_EQ(SetDistribute::ReadInterval(read.text), read.value) << read.text;
    EXPECT_EQ(SetDistribute::Caption(true), "Horizontal");
    EXPECT_EQ(SetDistribute::Caption(false), "Vertical");
}

class SmallDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SKIP_HEADLESS_STEPS_ON_DISPLAY();
        Prepare();
    }
    // Kept apart from SetUp so that SmallDialogsShown can prepare the same way without the check
    // that skips on a display.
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
        // The dialog gets the address of the caller's double and writes the result there, so
        // interval has to live until DoModal has returned.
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
        // Cancel leaves 12.7 and not the 12 shown in the edit, so the cut value is never written
        // back. With OK an unreadable "x" does overwrite the interval, with 0.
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
        // The text was typed in both rounds; after Cancel the filter is still empty, so the edit
        // is taken over by OK alone.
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
    // Pairs are joined by one blank, with none after the last.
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
        // The second OnAdd saw the ExeVar0 of the first in the grid and moved on to the next
        // number.
        EXPECT_EQ(id, CString(u"ExeVar1"));
        grid.SetCellData(0, 0, u"a");
        grid.SetCellData(0, 1, u"1");
        grid.SetCellData(1, 0, u"b");
        grid.SetCellData(1, 1, u"2");
        Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Read after the window has closed, so the dialog must have taken the text out of the grid on
    // OK.
    EXPECT_EQ(dialog.GetText(), "a=1 b=2");
}

// Joins the rows as the dialog's own text does, so the grid's state can be compared in one string
// while the dialog is still open.
std::string ExecuteVarText(const std::vector<lumide::dialogs::VariableRow>& rows)
{
    return lumide::dialogs::ExecuteVar::Text(rows);
}

// Delete in the grid: a selected cell is emptied, its row stays.
TEST_F(SmallDialogsTest, TheVariablesGridsDeleteKey)
{
    CDlgExecuteVar dialog(nullptr);
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        CTiReportControl& grid = dialog.Grid();
        for (const char16_t* id : {u"a", u"b", u"c"}) {
            dialog.OnAdd();
            // A new row is added at the end, so the last index is the row just made.
            grid.SetCellData(grid.GetRowCount() - 1, 0, id);
            grid.SetCellData(grid.GetRowCount() - 1, 1, u"v");
        }
        auto deleteKey = [&] {
            // The key message is made by hand and given straight to PreTranslateMessage, where the
            // dialog handles Delete; TRUE means that it was used up and must not be dispatched
            // further.
            MSG key{grid.GetSafeHwnd(), WM_KEYDOWN, VK_DELETE, 0, 0, {}};
            EXPECT_TRUE(dialog.PreTranslateMessage(&key));
        };
        // The selection counts the fixed columns and SetCellData does not, so this is the value
        // cell of row 1, the one holding b's "v".
        grid.SelectItems2(1, grid.GetFixedColumnCount() + 1, FALSE);
        deleteKey();
        EXPECT_EQ(ExecuteVarText(dialog.Rows()), "a=v b= c=v");
        EXPECT_EQ(grid.GetRowCount(), 3);
        Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // An emptied value still takes part in the text, as "b=" with nothing behind it.
    EXPECT_EQ(dialog.GetText(), "a=v b= c=v");
}

}  // namespace small_dialogs_test

// The new identifier: no owner takes any valid entry; an owner answering
// 4024 for a taken one keeps the question open on the entry; an empty and
// an invalid entry are refused with their boxes.
namespace small_dialogs_test {

using lumide::dialogs::EnterID;
using lumide::dialogs::EnterIDAnswer;

TEST(EnterID, TextsAndChecks)
{
    EXPECT_EQ(EnterID::Caption("name"), "Enter new name");
    EXPECT_EQ(EnterID::TakenText("x"), "'x' is already exist.");
    using Outcome = EnterIDAnswer::Outcome;
    const auto takenX = [](const std::string& id) { return id == "x"; };
    const struct {
        const char* entry;
        bool owner;
        Outcome outcome;
        const char* message;
    } rows[] = {
        {"", true, Outcome::kEmpty, "ID is empty. Enter ID."},
        {"1st", true, Outcome::kInvalid, "Number cannot be used as a first character."},
        {"a.b", true, Outcome::kInvalid, "( . ) is an invalid character in ID"},
        {"x", true, Outcome::kTaken, ""},
        {"x", false, Outcome::kAccepted, ""},
        {"y", true, Outcome::kAccepted, ""},
    };
    for (const auto& row : rows) {
        // The cast gives both branches one type; nullptr then becomes an empty function, which
        // stands for no owner to ask.
        const EnterIDAnswer answer =
            EnterID::Check(row.entry, row.owner ? std::function<bool(const std::string&)>(takenX) : nullptr);
        EXPECT_EQ(answer.outcome, row.outcome) << row.entry;
        EXPECT_EQ(answer.message, row.message) << row.entry;
    }
}

// Answers 4024 for the names it holds.
class TakenNames : public CWnd {
public:
    std::set<std::u16string> taken;
    std::vector<std::u16string> asked;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // This is a real window, so every other message has to go on to CWnd.
        if (message != CDlgEnterID::kMsgIsNameTaken)
            return CWnd::WindowProc(message, wParam, lParam);
        // wParam carries a pointer to the sender's CString. The name is copied, so the record in
        // asked does not depend on that string living on.
        const std::u16string name = reinterpret_cast<const CString*>(wParam)->str();
        asked.push_back(name);
        return taken.count(name) != 0 ? 1 : 0;
    }
};

TEST_F(SmallDialogsTest, TheIdDialogAsksItsOwnerAndReasksForATakenId)
{
    TakenNames owner;
    // The dialog asks by window message, so the owner needs a real window handle, though it is
    // never shown.
    ASSERT_TRUE(owner.CreateEx(0, u"Static", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    owner.taken = {u"x", u"x2"};
    CDlgEnterID dialog(&owner, u"x", u"ID");
    // Two boxes will come up, for the empty and for the invalid entry; their answers must be
    // queued before DoModal starts.
    plat::headless::AnswerMessageBox(IDOK);
    plat::headless::AnswerMessageBox(IDOK);
    // Sends where the fixture's Click posts, so each refusal is complete by the next line and can
    // be checked there.
    auto click = [](HWND window, int id) { ::SendMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); };
    plat::headless::ScriptWhenBlocked([&] {
        HWND window = dialog.GetSafeHwnd();
        HWND edit = ::GetDlgItem(window, lumide::kIdEnterIdEdit);
        EXPECT_EQ(TextOf(window), u"Enter new ID");
        // The dialog opens with this text for the name it was given, without asking the owner: "x"
        // is missing from owner.asked below.
        EXPECT_EQ(TextOf(::GetDlgItem(window, lumide::kIdEnterIdText)), u"'x' is already exist.");
        EXPECT_EQ(TextOf(edit), u"x");
        EXPECT_EQ(::GetFocus(), edit);
        controlscenes::ExpectShownReference(window, "dialogs/enterid");
        ::SetWindowTextW(edit, u"x2");
        click(window, IDOK);
        EXPECT_TRUE(::IsWindow(window));
        EXPECT_EQ(TextOf(::GetDlgItem(window, lumide::kIdEnterIdText)), u"'x2' is already exist.");
        DWORD start = 0, end = 0;
        ::SendMessageW(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
        EXPECT_EQ(start, 0u);
        // The selection runs from 0 to 2, the whole of "x2", so that typing replaces the refused
        // name at once.
        EXPECT_EQ(end, 2u);
        ::SetWindowTextW(edit, u"");
        click(window, IDOK);
        ::SetWindowTextW(edit, u"2x");
        click(window, IDOK);
        ::SetWindowTextW(edit, u"x3");
        click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetID(), CString(u"x3"));
    // The empty entry and "2x" are missing, so an entry is checked for its form first and only a
    // valid one is put to the owner.
    EXPECT_EQ(owner.asked, (std::vector<std::u16string>{u"x2", u"x3"}));
    const auto boxes = plat::headless::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, u"Warning");
    EXPECT_EQ(boxes[0].text, u"ID is empty. Enter ID.");
    // Masked because the type can hold button flags beside the icon.
    EXPECT_EQ(boxes[0].type & MB_ICONEXCLAMATION, UINT(MB_ICONEXCLAMATION));
    EXPECT_EQ(boxes[1].caption, u"Error");
    EXPECT_EQ(boxes[1].text, u"Number cannot be used as a first character.");
    owner.DestroyWindow();
}

// The re-asking ID dialog as shown, headless and on GTK: the same picture.
class SmallDialogsShown : public SmallDialogsTest {
protected:
    // Leaves out the skip, so this test also runs on a real display.
    void SetUp() override { Prepare(); }
};

TEST_F(SmallDialogsShown, TheIdDialogReaskingAsShown)
{
    TakenNames owner;
    ASSERT_TRUE(owner.CreateEx(0, u"Static", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    owner.taken = {u"x"};
    CDlgEnterID dialog(&owner, u"x", u"ID");
    // Compares with the same reference picture as the headless test above, so a change to the
    // dialog's look affects both. Cancel ends it and is the result expected back.
    EXPECT_EQ(dialogs_test::RunWhenShown(dialog,
                                         [&](HWND window) {
                                             EXPECT_EQ(TextOf(::GetDlgItem(window, lumide::kIdEnterIdText)),
                                                       u"'x' is already exist.");
                                             controlscenes::ExpectShownReference(window, "dialogs/enterid");
                                             Click(window, IDCANCEL);
                                         }),
              IDCANCEL);
}

TEST_F(SmallDialogsTest, TheIdDialogWithoutAnOwnerTakesAnyValidId)
{
    // The entry starts as "x" and is not changed: with no owner to call it taken, the first OK
    // accepts it.
    CDlgEnterID dialog(nullptr, u"x", u"name");
    plat::headless::ScriptWhenBlocked([&] {
        ::SendMessageW(dialog.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetID(), CString(u"x"));
}

}  // namespace small_dialogs_test
