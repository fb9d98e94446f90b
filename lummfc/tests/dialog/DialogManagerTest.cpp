// The dialog manager on window handles: dialog units, the dialog keys, the
// default button, the control helpers and the modal loop's endings.
#include "DialogTestSupport.h"

#include "lummfc/gdi/GdiCalls.h"
#include "platform/window/WinUser.h"

#include <cstdlib>
#include <filesystem>

using namespace dialogtest;

namespace DialogManagerTest {

// Checks the dialog manager through its window-handle functions, mostly with the table from
// KeysDialog and the procedure RecordingDialogProc, whose recorded commands are read back through
// Commands(). Tests of modeless dialogs create the window, let PumpDialog handle its messages and
// then press keys on it. Tests of modal ones must queue their scripts before
// DialogBoxIndirectParamW, since that call returns only when its loop has ended; they then check
// the result, the owner's state and the recorded commands.
RECT PlaceInDialog(HWND dialog, HWND control)
{
    RECT r{};
    GetWindowRect(control, &r);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    // The last two fields hold the width and height, not the right and bottom edges, to match the
    // rows' pixels. GetWindowRect answers in screen coordinates, hence the subtraction of the
    // client origin.
    return RECT{r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top};
}

HWND MakeKeysDialog(DWORD editStyle = 0)
{
    const DialogTemplate t = KeysDialog(editStyle);
    return CreateDialogIndirectParamW(nullptr, &t, nullptr, &RecordingDialogProc, 0);
}

}  // namespace DialogManagerTest

using namespace DialogManagerTest;

class DialogManager : public DialogTest {};

TEST_F(DialogManager, DialogUnitsBecomePixelsRoundedHalfAway)
{
    struct Row {
        int pointSize;
        short x, y, cx, cy;
        RECT pixels;  // left, top, width, height
    };
    // A horizontal unit is a quarter of the font's base width and a vertical one an eighth of its
    // height. The 8 point rows fit a base of 6 by 13: x 7 gives 10.5 and rounds to 11, cx 328
    // gives 492, and cy 195 gives 316.875, so 317. The 9 point row fits 7 by 15.
    const Row rows[] = {
        {8, 7, 7, 328, 195, {11, 11, 492, 317}},
        {8, 0, 0, 50, 14, {0, 0, 75, 23}},
        {8, 0, 0, 176, 41, {0, 0, 264, 67}},
        {9, 4, 8, 4, 8, {7, 15, 7, 15}},
    };
    for (const Row& row : rows) {
        DialogTemplate t;
        t.style = WS_POPUP;
        t.pointSize = row.pointSize;
        t.cx = 176;
        t.cy = 41;
        t.items = {{WC_STATICW, 100, u"", row.x, row.y, row.cx, row.cy, WS_VISIBLE}};
        HWND dialog = CreateDialogIndirectParamW(nullptr, &t, nullptr, nullptr, 0);
        ASSERT_NE(dialog, nullptr);
        RECT place = PlaceInDialog(dialog, GetDlgItem(dialog, 100));
        EXPECT_EQ(place.left, row.pixels.left) << row.cx;
        EXPECT_EQ(place.top, row.pixels.top) << row.cx;
        EXPECT_EQ(place.right, row.pixels.right) << row.cx;
        EXPECT_EQ(place.bottom, row.pixels.bottom) << row.cx;

        // Unlike the row, this rectangle holds edges. In the first row the right edge 335 maps to
        // 502.5, rounded to 503, and less the left edge's 11 that leaves the same 492.
        RECT mapped{row.x, row.y, row.x + row.cx, row.y + row.cy};
        ASSERT_TRUE(MapDialogRect(dialog, &mapped));
        EXPECT_EQ(mapped.right - mapped.left, row.pixels.right);
        EXPECT_EQ(mapped.bottom - mapped.top, row.pixels.bottom);
        // The dialog itself is 176 by 41 units, which is 264 by 67 pixels on the 8 point base
        // alone.
        if (row.pointSize == 8) {
            RECT client{};
            GetClientRect(dialog, &client);
            EXPECT_EQ(client.right, 264);
            EXPECT_EQ(client.bottom, 67);
        }
        DestroyWindow(dialog);
    }
}

// A dialog whose table gives no place opens centred over its owner's
// window (the work area's centre without an owner), kept on the work area;
// one with a place opens there from the owner's client origin.
TEST_F(DialogManager, ADialogWithoutAPlaceOpensCentredOverItsOwner)
{
    // The top 40 rows lie outside the work area, so its centre is at y 532 and the monitor's at
    // 512; centring on the wrong one would show.
    const RECT work{0, 40, 1280, 1024};
    struct Row {
        const char* what;
        RECT owner;  // empty: no owner
        short x, y;
        DWORD style;
    };
    const Row rows[] = {
        {"over its owner", {100, 100, 900, 700}, 0, 0, 0},
        {"DS_CENTER over its owner", {300, 200, 700, 900}, 0, 0, DS_CENTER},
        {"without an owner", {}, 0, 0, 0},
        {"an owner mostly off the work area", {-700, -500, 100, 100}, 0, 0, 0},
        {"at its own place", {100, 100, 900, 700}, 20, 10, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Set again for each row, so no row depends on the monitors left by an earlier test.
        plat::headless::SetMonitors({{RECT{0, 0, 1280, 1024}, work, true}});
        HWND owner = nullptr;
        if (row.owner.right > row.owner.left) {
            owner = MakeOwner();
            MoveWindow(owner, row.owner.left, row.owner.top, row.owner.right - row.owner.left,
                       row.owner.bottom - row.owner.top, FALSE);
        }
        DialogTemplate t;
        t.style = WS_POPUP | WS_CAPTION | row.style;
        t.x = row.x;
        t.y = row.y;
        t.cx = 176;
        t.cy = 41;
        HWND dialog = CreateDialogIndirectParamW(nullptr, &t, owner, nullptr, 0);
        ASSERT_NE(dialog, nullptr);
        RECT shown{};
        GetWindowRect(dialog, &shown);
        // Without an owner the work area takes its place in the checks below.
        const RECT& around = owner != nullptr ? row.owner : work;
        // A nonzero x marks the row with its own place, so it has to be tested before the centring
        // cases.
        if (row.x != 0) {
            // 20 * 6 / 4 is 30 and 10 * 13 / 8 is 16.25, so 16; the point counts from the owner's
            // client corner, not from its frame.
            POINT place{30, 16};  // 20 x 10 dialog units
            ClientToScreen(owner, &place);
            EXPECT_EQ(shown.left, place.x);
            EXPECT_EQ(shown.top, place.y);
        } else if (around.left < work.left) {
            EXPECT_EQ(shown.left, work.left);
            EXPECT_EQ(shown.top, work.top);
        } else {
            // Left plus right is twice the centre, which compares centres without halving; the
            // tolerance of 1 allows for an odd difference in size.
            EXPECT_NEAR(shown.left + shown.right, around.left + around.right, 1);
            EXPECT_NEAR(shown.top + shown.bottom, around.top + around.bottom, 1);
        }
        // Destroying an owner also destroys the windows it owns, so the dialog goes first, while
        // its handle is still valid.
        DestroyWindow(dialog);
        if (owner != nullptr)
            DestroyWindow(owner);
    }
}

TEST_F(DialogManager, EnterEscapeAndMnemonicsSendTheirCommands)
{
    struct Row {
        const char* name;
        int focusId;  // 0: where the dialog put it
        UINT modifier;
        UINT key;
        std::vector<Command> commands;
    };
    const Row rows[] = {
        {"Enter in the edit presses the default button", 0, 0, VK_RETURN, {{IDOK, BN_CLICKED}}},
        {"Enter on Cancel presses Cancel", IDCANCEL, 0, VK_RETURN, {{IDCANCEL, BN_CLICKED}}},
        {"Enter on Insert presses Insert", kInsertId, 0, VK_RETURN, {{kInsertId, BN_CLICKED}}},
        {"Escape cancels", 0, 0, VK_ESCAPE, {{IDCANCEL, BN_CLICKED}}},
        {"Alt+I clicks Insert", 0, VK_MENU, 'I', {{kInsertId, BN_CLICKED}}},
        {"Alt+X marks nothing", 0, VK_MENU, 'X', {}},
    };
    for (const Row& row : rows) {
        // The record is shared, so without this a row would also see the commands of the rows
        // before it.
        Commands().clear();
        HWND dialog = MakeKeysDialog();
        ASSERT_NE(dialog, nullptr);
        PumpDialog(dialog);
        ASSERT_EQ(GetFocus(), GetDlgItem(dialog, kEditId)) << row.name;
        // WM_NEXTDLGCTL moves the default button along with the focus, which SetFocus alone does
        // not promise; the Enter rows on Cancel and Insert depend on it.
        if (row.focusId != 0)
            SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, row.focusId)), TRUE);
        if (row.modifier != 0)
            PressWith(dialog, row.modifier, row.key);
        else
            Press(dialog, row.key);
        EXPECT_EQ(Commands(), row.commands) << row.name;
        // The procedure may already have closed the dialog on its command, so the handle is tested
        // before it is destroyed.
        if (IsWindow(dialog))
            DestroyWindow(dialog);
    }
}

TEST_F(DialogManager, AControlAskingForEnterKeepsIt)
{
    // ES_WANTRETURN works together with ES_MULTILINE: the edit then claims Enter, and the key
    // becomes a line break in the text instead of IDOK.
    HWND dialog = MakeKeysDialog(ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL);
    PumpDialog(dialog);
    Press(dialog, VK_RETURN);
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kEditId));
    char16_t text[8] = {};
    GetDlgItemTextW(dialog, kEditId, text, 8);
    EXPECT_EQ(std::u16string(text), u"\r\n");
    // Escape is still the dialog's.
    Press(dialog, VK_ESCAPE);
    EXPECT_EQ(Commands(), (std::vector<Command>{{IDCANCEL, BN_CLICKED}}));
}

TEST_F(DialogManager, TabFollowsTabStopsInTableOrderAndWraps)
{
    HWND dialog = MakeKeysDialog();
    PumpDialog(dialog);
    // The focus starts in the edit, so the first Tab lands on Insert. After Cancel the order wraps
    // to the edit, and the label is skipped because it is no tab stop.
    const std::vector<int> forward = {kInsertId, IDOK, IDCANCEL, kEditId, kInsertId};
    for (int id : forward) {
        Press(dialog, VK_TAB);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
    }
    // The loop ended on Insert, so one step back reaches the edit and a second wraps to Cancel,
    // the last stop.
    PressWith(dialog, VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kEditId);
    PressWith(dialog, VK_SHIFT, VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);

    // The label's mnemonic passes the focus on to the edit after it; the
    // arrows stay in the buttons' group.
    PressWith(dialog, VK_MENU, 'N');
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kEditId);
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDCANCEL)), TRUE);
    // Cancel is the last button of its group, so Right wraps to Insert and Left comes back the
    // same way.
    Press(dialog, VK_RIGHT);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), kInsertId);
    Press(dialog, VK_LEFT);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);
    // Moving the focus over buttons must not press them.
    EXPECT_TRUE(Commands().empty());
}

TEST_F(DialogManager, AFocusedPushButtonLooksDefaultUntilTheFocusLeaves)
{
    HWND dialog = MakeKeysDialog();
    PumpDialog(dialog);
    // The button's kind sits in the low bits of its style, so the mask strips the other styles
    // before comparing.
    auto kind = [&](int id) { return GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & BS_TYPEMASK; };
    // The low word holds the default button's id, and DC_HASDEFID in the high word says that there
    // is one.
    EXPECT_EQ(SendMessageW(dialog, DM_GETDEFID, 0, 0), LRESULT(MAKELONG(IDOK, DC_HASDEFID)));
    EXPECT_EQ(kind(IDOK), LONG(BS_DEFPUSHBUTTON));

    // The look follows the focus while the dialog's default id stays IDOK, which is why OK gets
    // the look back once the edit has the focus.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kInsertId)), TRUE);
    EXPECT_EQ(kind(kInsertId), LONG(BS_DEFPUSHBUTTON));
    EXPECT_EQ(kind(IDOK), LONG(BS_PUSHBUTTON));

    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, kEditId)), TRUE);
    EXPECT_EQ(kind(kInsertId), LONG(BS_PUSHBUTTON));
    EXPECT_EQ(kind(IDOK), LONG(BS_DEFPUSHBUTTON));

    // A new default id moves the look and what Enter presses.
    SendMessageW(dialog, DM_SETDEFID, kInsertId, 0);
    EXPECT_EQ(kind(kInsertId), LONG(BS_DEFPUSHBUTTON));
    EXPECT_EQ(kind(IDOK), LONG(BS_PUSHBUTTON));
    Press(dialog, VK_RETURN);
    EXPECT_EQ(Commands(), (std::vector<Command>{{kInsertId, BN_CLICKED}}));
}

TEST_F(DialogManager, ControlsAskingForColoursGetTheFaceOrTheWindowBrush)
{
    HWND dialog = MakeKeysDialog();
    HDC dc = GetDC(dialog);
    struct Row {
        UINT message;
        int colour;
    };
    const Row rows[] = {{WM_CTLCOLORSTATIC, COLOR_BTNFACE},
                        {WM_CTLCOLORBTN, COLOR_BTNFACE},
                        {WM_CTLCOLORDLG, COLOR_BTNFACE},
                        {WM_CTLCOLOREDIT, COLOR_WINDOW},
                        {WM_CTLCOLORLISTBOX, COLOR_WINDOW}};
    for (const Row& row : rows) {
        // Each row passes the edit's handle, so the message alone, not the kind of control,
        // decides the brush.
        const LRESULT brush = SendMessageW(dialog, row.message, reinterpret_cast<WPARAM>(dc),
                                           reinterpret_cast<LPARAM>(GetDlgItem(dialog, kEditId)));
        // Handles can be compared because GetSysColorBrush returns a shared brush; the system owns
        // it, so nobody deletes it.
        EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(row.colour)) << row.message;
    }
    ReleaseDC(dialog, dc);
}

TEST_F(DialogManager, ItemHelpersReadAndWriteControls)
{
    HWND dialog = MakeKeysDialog();
    struct IntRow {
        const char16_t* text;
        BOOL isSigned;
        BOOL translated;
        UINT value;
    };
    // A refused text gives 0 with translated FALSE, which tells it from a real 0. Unsigned values
    // end at 4294967295, so one more is refused; signed ones run from -2147483648, whose bits are
    // 0x80000000, and 2147483648 is already too large.
    const IntRow ints[] = {
        {u" 12 ", FALSE, TRUE, 12},
        {u"-5", TRUE, TRUE, static_cast<UINT>(-5)},
        {u"-5", FALSE, FALSE, 0},
        {u"4294967295", FALSE, TRUE, 4294967295u},
        {u"4294967296", FALSE, FALSE, 0},
        {u"2147483648", TRUE, FALSE, 0},
        {u"-2147483648", TRUE, TRUE, 0x80000000u},
        {u"1x", FALSE, FALSE, 0},
        {u"", FALSE, FALSE, 0},
    };
    for (const IntRow& row : ints) {
        SetDlgItemTextW(dialog, kEditId, row.text);
        // 2 is neither TRUE nor FALSE, so a call that left the flag alone would fail.
        BOOL translated = 2;
        EXPECT_EQ(GetDlgItemInt(dialog, kEditId, &translated, row.isSigned), row.value);
        EXPECT_EQ(translated, row.translated);
    }
    SetDlgItemInt(dialog, kEditId, static_cast<UINT>(-42), TRUE);
    char16_t buffer[16];
    EXPECT_EQ(GetDlgItemTextW(dialog, kEditId, buffer, 16), 3u);
    EXPECT_EQ(std::u16string(buffer), u"-42");
    // A control that does not exist gives length 0 and also empties the buffer, which still held
    // "-42" from the call before.
    EXPECT_EQ(GetDlgItemTextW(dialog, 9999, buffer, 16), 0u);
    EXPECT_EQ(buffer[0], 0);

    // From a null start the search begins at either end: the edit is the first tab stop and Cancel
    // the last.
    EXPECT_EQ(GetNextDlgTabItem(dialog, nullptr, FALSE), GetDlgItem(dialog, kEditId));
    EXPECT_EQ(GetNextDlgTabItem(dialog, nullptr, TRUE), GetDlgItem(dialog, IDCANCEL));
    EXPECT_EQ(GetNextDlgGroupItem(dialog, GetDlgItem(dialog, kEditId), FALSE), GetDlgItem(dialog, kEditId));
}

TEST_F(DialogManager, RadioButtonsCheckAndArrowsMoveTheCheckInTheGroup)
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE;
    t.cx = 100;
    t.cy = 60;
    const DWORD radio = DWORD(WS_VISIBLE) | BS_AUTORADIOBUTTON;
    // A group runs from one WS_GROUP control up to the next. The first radio button opens it and
    // the check box, with its own WS_GROUP, closes it, so the arrows and the automatic check stay
    // among 10 to 12.
    t.items = {
        {WC_BUTTONW, 10, u"&One", 5, 5, 40, 10, radio | WS_GROUP | WS_TABSTOP},
        {WC_BUTTONW, 11, u"&Two", 5, 15, 40, 10, radio},
        {WC_BUTTONW, 12, u"T&hree", 5, 25, 40, 10, radio},
        {WC_BUTTONW, 13, u"&Check", 5, 40, 40, 10, DWORD(WS_VISIBLE | WS_GROUP | WS_TABSTOP) | BS_AUTOCHECKBOX},
    };
    HWND dialog = CreateDialogIndirectParamW(nullptr, &t, nullptr, &RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    PumpDialog(dialog);
    // Checks 11 and clears the others from 10 to 12 without moving the focus, which is why the
    // focus is still on 10 below.
    CheckRadioButton(dialog, 10, 12, 11);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 10), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 11), BST_CHECKED);
    CheckDlgButton(dialog, 13, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 13), BST_CHECKED);

    ASSERT_EQ(GetDlgCtrlID(GetFocus()), 10);
    // The arrow moves the focus from 10, not from the checked 11, and the check goes with it.
    Press(dialog, VK_UP);  // wraps to the group's last
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 12);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 12), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 11), BST_UNCHECKED);
    Press(dialog, VK_DOWN);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 10);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 10), BST_CHECKED);
    // The check box's mnemonic focuses and clicks it.
    PressWith(dialog, VK_MENU, 'C');
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), 13);
    // The box was checked above, so the click from its mnemonic clears it.
    EXPECT_EQ(IsDlgButtonChecked(dialog, 13), BST_UNCHECKED);
}

// A group box made before the radio buttons inside it lies above them,
// and lets their clicks through.
TEST_F(DialogManager, AClickReachesARadioButtonInsideAGroupBox)
{
    DialogTemplate t;
    t.style = WS_POPUP | WS_VISIBLE;
    t.cx = 100;
    t.cy = 60;
    const DWORD radio = DWORD(WS_VISIBLE) | BS_AUTORADIOBUTTON;
    t.items = {
        {WC_BUTTONW, 20, u"Alignment", 2, 2, 90, 50, DWORD(WS_VISIBLE) | BS_GROUPBOX},
        {WC_BUTTONW, 21, u"Left", 8, 14, 40, 10, radio | WS_GROUP | WS_TABSTOP},
        {WC_BUTTONW, 22, u"Right", 8, 28, 40, 10, radio},
    };
    HWND dialog = CreateDialogIndirectParamW(nullptr, &t, nullptr, &RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    PumpDialog(dialog);
    const auto click = [&](HWND control) {
        RECT r{};
        GetWindowRect(control, &r);
        // A point 3 pixels in, at half the height, lies on the radio button and inside the group
        // box's area as well, so the box would take the click if it did not let it through.
        plat::headless::Click(r.left + 3, (r.top + r.bottom) / 2);
        PumpDialog(dialog);
    };
    // 22 goes first because the dialog opens with the focus on 21, its only tab stop; in this
    // order each click has to move both the check and the focus.
    for (int id : {22, 21}) {
        SCOPED_TRACE(id);
        click(GetDlgItem(dialog, id));
        EXPECT_EQ(IsDlgButtonChecked(dialog, id), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(dialog, id == 21 ? 22 : 21), BST_UNCHECKED);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
    }
    DestroyWindow(dialog);
}

TEST_F(DialogManager, ModalLoopDisablesTheOwnerUntilOkIsClicked)
{
    HWND owner = MakeOwner();
    const DialogTemplate t = KeysDialog();
    bool ownerDisabled = false;
    // The owner's disabled state can be seen only from inside the loop, since it is enabled again
    // by the time the call returns.
    plat::headless::ScriptWhenBlocked([&] {
        ownerDisabled = !IsWindowEnabled(owner);
        HWND dialog = GetActiveWindow();
        RECT ok{};
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        plat::headless::Click(ok.left + 5, ok.top + 5);
    });
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &t, owner, &RecordingDialogProc, 0), IDOK);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    // A disabled window cannot be activated by the user, so the owner has to be enabled again
    // before the dialog goes for the activation to return to it.
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(DialogManager, AnOkThatDoesNotEndKeepsTheDialogOpen)
{
    HWND owner = MakeOwner();
    const DialogTemplate t = KeysDialog();
    // Makes the procedure take IDOK without ending the dialog, as a dialog does when it refuses
    // its input.
    KeepOpenOnOk() = true;
    bool stillOpen = false;
    // The keys are handled by the loop after this script returns, so the look at the dialog waits
    // for the second script.
    plat::headless::ScriptWhenBlocked([] {
        plat::headless::KeyDown(VK_RETURN);
        plat::headless::KeyUp(VK_RETURN);
    });
    plat::headless::ScriptWhenBlocked([&] {
        HWND dialog = GetActiveWindow();
        stillOpen = IsWindowVisible(dialog) && GetWindow(dialog, GW_OWNER) == owner;
        plat::headless::KeyDown(VK_ESCAPE);
        plat::headless::KeyUp(VK_ESCAPE);
    });
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &t, owner, &RecordingDialogProc, 0), IDCANCEL);
    EXPECT_TRUE(stillOpen);
    // The first entry shows that Enter did reach the procedure; only Escape ended the loop.
    EXPECT_EQ(Commands(), (std::vector<Command>{{IDOK, BN_CLICKED}, {IDCANCEL, BN_CLICKED}}));
}

TEST_F(DialogManager, QuitEndsTheLoopWithMinusOneAndIsPostedAgain)
{
    HWND owner = MakeOwner();
    const DialogTemplate t = KeysDialog();
    // The quit arrives in the dialog's own loop, yet it is meant for the program's: the dialog
    // answers -1 and posts it again with its code, so the outer loop ends as well.
    plat::headless::ScriptWhenBlocked([] { PostQuitMessage(7); });
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &t, owner, &RecordingDialogProc, 0), -1);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(QuitCodeQueued(), 7);
}

TEST_F(DialogManager, ADialogDestroyedInsideItsLoopEndsIt)
{
    HWND owner = MakeOwner();
    const DialogTemplate t = KeysDialog();
    HWND seen = nullptr;
    plat::headless::ScriptWhenBlocked([&] {
        // Kept so that the handle can be checked after the loop, when the dialog is no longer the
        // active window.
        seen = GetActiveWindow();
        DestroyWindow(seen);
    });
    // Nothing called EndDialog, so there is no result to return and the answer is -1; the owner
    // must be enabled all the same.
    EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &t, owner, &RecordingDialogProc, 0), -1);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogManager, TablesAreFoundByIdAndMissingOnesFail)
{
    ASSERT_TRUE(lummfc::RegisterDialogTemplate(nullptr, 4242, KeysDialog()));
    HWND dialog = CreateDialogParamW(nullptr, MAKEINTRESOURCEW(4242), nullptr, &RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(GetDlgItem(dialog, kInsertId), nullptr);
    DestroyWindow(dialog);
    EXPECT_TRUE(lummfc::UnregisterDialogTemplate(nullptr, 4242));
    // The id no longer has a table: creating answers null, and the modal call answers -1 without
    // entering a loop.
    EXPECT_EQ(CreateDialogParamW(nullptr, MAKEINTRESOURCEW(4242), nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(DialogBoxParamW(nullptr, MAKEINTRESOURCEW(4242), nullptr, nullptr, 0), -1);

    // A control of a class nobody registered fails the dialog, unless the
    // table says to go on without it.
    DialogTemplate broken = KeysDialog();
    broken.items.push_back({u"NoSuchClass", 77, u"", 0, 0, 10, 10, WS_VISIBLE});
    EXPECT_EQ(CreateDialogIndirectParamW(nullptr, &broken, nullptr, nullptr, 0), nullptr);
    // With this style the dialog is made and the unknown control is simply absent, so looking it
    // up gives null.
    broken.style |= DS_NOFAILCREATE;
    HWND tolerant = CreateDialogIndirectParamW(nullptr, &broken, nullptr, nullptr, 0);
    ASSERT_NE(tolerant, nullptr);
    EXPECT_EQ(GetDlgItem(tolerant, 77), nullptr);
}

TEST(DialogMnemonic, TheLetterAfterASingleAmpersand)
{
    // The letter comes back in lower case, and 0 means none. A doubled ampersand is a literal one
    // and is passed over as a pair, so "Save && &Quit" gives q and "A&&B" gives nothing.
    EXPECT_EQ(lummfc::MnemonicOf(u"&Insert"), u'i');
    EXPECT_EQ(lummfc::MnemonicOf(u"Save && &Quit"), u'q');
    EXPECT_EQ(lummfc::MnemonicOf(u"A&&B"), 0);
    EXPECT_EQ(lummfc::MnemonicOf(u"End&"), 0);
}

TEST_F(DialogManager, ATableMadeDialogAsItIsDrawn)
{
    const DWORD shown = WS_VISIBLE | WS_TABSTOP;
    DialogTemplate t;
    t.caption = u"Every control";
    t.style = WS_POPUP | WS_CAPTION | DS_SETFONT | WS_VISIBLE;
    t.cx = 176;
    t.cy = 120;
    t.items = {
        {WC_STATICW, kLabelId, u"&Name:", 7, 9, 30, 8, DWORD(WS_VISIBLE)},
        {WC_EDITW, kEditId, u"Lumetra", 40, 7, 80, 12, shown | WS_BORDER},
        {WC_BUTTONW, 10, u"Options", 7, 26, 100, 50, DWORD(WS_VISIBLE) | BS_GROUPBOX},
        {WC_BUTTONW, 11, u"&Check", 13, 38, 80, 10, shown | BS_AUTOCHECKBOX},
        {WC_BUTTONW, 12, u"&One", 13, 50, 80, 10, shown | WS_GROUP | BS_AUTORADIOBUTTON},
        {WC_BUTTONW, 13, u"&Two", 13, 62, 80, 10, DWORD(WS_VISIBLE) | BS_AUTORADIOBUTTON},
        {WC_COMBOBOXW, 14, u"", 112, 26, 57, 60, shown | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS},
        {WC_LISTBOXW, 15, u"", 112, 42, 57, 34, shown | WS_BORDER | WS_VSCROLL},
        {WC_BUTTONW, kInsertId, u"&Insert", 7, 99, 50, 14, shown | BS_PUSHBUTTON},
        {WC_BUTTONW, IDOK, u"OK", 64, 99, 50, 14, shown | BS_DEFPUSHBUTTON},
        {WC_BUTTONW, IDCANCEL, u"Cancel", 119, 99, 50, 14, shown | BS_PUSHBUTTON},
    };
    HWND dialog = CreateDialogIndirectParamW(nullptr, &t, nullptr, &RecordingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    // The table carries no list entries, so both lists are filled once the controls exist.
    for (const char16_t* item : {u"Alpha", u"Beta"}) {
        SendDlgItemMessageW(dialog, 14, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendDlgItemMessageW(dialog, 15, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    char16_t editText[16] = {};
    GetDlgItemTextW(dialog, kEditId, editText, 16);
    EXPECT_EQ(std::u16string(editText), u"Lumetra");
    SendDlgItemMessageW(dialog, 14, CB_SETCURSEL, 1, 0);
    CheckDlgButton(dialog, 11, BST_CHECKED);
    CheckRadioButton(dialog, 12, 13, 12);
    PumpDialog(dialog);
    // UpdateWindow paints the one window it is given, so the dialog and then each child get their
    // own call before the picture is taken.
    UpdateWindow(dialog);
    for (HWND c = GetWindow(dialog, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT))
        UpdateWindow(c);
    plat::headless::Image image;
    ASSERT_TRUE(plat::headless::GetComposedImage(dialog, &image));
    // 176 * 6 / 4 is 264 and 120 * 13 / 8 is 195: the picture covers the client area, without the
    // caption.
    ASSERT_EQ(image.width, 264);
    ASSERT_EQ(image.height, 195);
    // The face between the controls.
    const uint8_t* corner = &image.bgra[0];
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The picture stores blue, green, red, alpha, while a COLORREF has red in its low byte, so the
    // indices run the other way.
    EXPECT_EQ(corner[2], face & 0xFF);
    EXPECT_EQ(corner[1], (face >> 8) & 0xFF);
    EXPECT_EQ(corner[0], (face >> 16) & 0xFF);
    // The picture is written only where the variable names a folder; the checks above run either
    // way.
    if (const char* out = std::getenv("LUM_TEST_PICTURES"))
        plat::headless::SaveImagePng(image, (std::filesystem::path(out) / "table_dialog.png").string());
    DestroyWindow(dialog);
}
