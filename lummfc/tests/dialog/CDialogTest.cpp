// CDialog: the modal road and its endings, the default OK and Cancel, the
// dialog keys through the PreTranslateMessage chain, and the data
// exchange both ways with its failures.
#include "DialogTestSupport.h"

#include "lummfc/controls/CEdit.h"
#include "lummfc/dialog/CDialog.h"
#include "platform/window/WinUser.h"

using namespace dialogtest;

namespace CDialogTest {

constexpr UINT kKeysDialogId = 4300;
constexpr UINT kDataDialogId = 4301;
constexpr int kTextId = 3101;
constexpr int kIntId = 3102;
constexpr int kRealId = 3103;
constexpr int kCheckId = 3104;
// The radio group takes this id and the next two: DataTable adds 1 and 2 for its second and third
// buttons, so 3106 and 3107 must stay free.
constexpr int kRadioId = 3105;
constexpr int kListId = 3110;
constexpr int kPickId = 3111;
constexpr int kComboEditId = 3112;

class CKeysDialog : public CDialog {
public:
    explicit CKeysDialog(CWnd* parent) : CDialog(kKeysDialogId, parent) {}
    // Set from OnInitDialog, so a test can tell that DoModal really went through initialisation
    // and not just returned a result.
    bool initialised = false;
    int insertClicks = 0;

protected:
    BOOL OnInitDialog() override
    {
        initialised = true;
        return CDialog::OnInitDialog();
    }
    void OnInsert() { ++insertClicks; }
    LUM_DECLARE_MESSAGE_MAP()
};

LUM_BEGIN_MESSAGE_MAP(CKeysDialog, CDialog)
LUM_ON_BN_CLICKED(kInsertId, OnInsert)
LUM_END_MESSAGE_MAP()

// An OnOK that does nothing keeps the dialog open.
class StubbornDialog : public CKeysDialog {
public:
    using CKeysDialog::CKeysDialog;

protected:
    // The base version is deliberately not called, since that is what ends the dialog with IDOK.
    // Cancel is left alone, so Escape still gets out.
    void OnOK() override {}
};

// A dialog that hands every message to its owner's chain: no dialog keys.
class ForwardingDialog : public CKeysDialog {
public:
    using CKeysDialog::CKeysDialog;
    // FALSE means "not consumed", so the pump goes on to translate and dispatch the key to the
    // focused control. The base class, which does the dialog keys, is never asked.
    BOOL PreTranslateMessage(MSG*) override { return FALSE; }
};

class DataDialog : public CDialog {
public:
    DataDialog() : CDialog(kDataDialogId) {}
    // These starting values are what the controls must show after creation. Each has to pass its
    // own check and fit the lists: "first" has 5 of 8 characters, 42 lies within 0 to 100, and
    // "Beta" is an item of the combo box.
    CString text = u"first";
    int number = 42;
    double real = 1.5;
    int check = BST_CHECKED;
    // Counts from 0 within the group, so 1 stands for the button kRadioId + 1.
    int radio = 1;
    CEdit textEdit;
    int listIndex = 1;
    int pickIndex = 0;
    CString comboText = u"Beta";

protected:
    // One routine serves both directions; pDX decides whether members are written to controls or
    // read back. Each check directly follows the transfer of its value. The order also matters to
    // the failure test: real comes after text and number, so an error in either of these leaves it
    // untouched.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, kTextId, textEdit);
        DDX_Text(pDX, kTextId, text);
        DDV_MaxChars(pDX, text, 8);
        DDX_Text(pDX, kIntId, number);
        DDV_MinMaxInt(pDX, number, 0, 100);
        DDX_Text(pDX, kRealId, real);
        DDX_Check(pDX, kCheckId, check);
        DDX_Radio(pDX, kRadioId, radio);
        DDX_LBIndex(pDX, kListId, listIndex);
        DDX_CBIndex(pDX, kPickId, pickIndex);
        DDX_CBString(pDX, kComboEditId, comboText);
    }
    BOOL OnInitDialog() override
    {
        // The lists must be filled before the base call, which runs the first exchange. With empty
        // lists, selecting index 1 or finding "Beta" would have nothing to select.
        for (int id : {kListId, kPickId, kComboEditId})
            for (const char16_t* item : {u"Alpha", u"Beta", u"Gamma"})
                SendDlgItemMessage(id, id == kListId ? LB_ADDSTRING : CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        return CDialog::OnInitDialog();
    }
};

// WS_GROUP marks where a group starts. Only the first radio button has it, and the list box after
// the third has it again, so the group is exactly three buttons. An item put between them with
// WS_GROUP would cut the group short and change what DDX_Radio counts.
DialogTemplate DataTable()
{
    const DWORD shown = WS_VISIBLE | WS_TABSTOP;
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION | DS_SETFONT;
    t.cx = 160;
    t.cy = 100;
    t.items = {
        {WC_EDITW, kTextId, u"", 5, 5, 80, 12, shown | WS_GROUP},
        {WC_EDITW, kIntId, u"", 5, 20, 80, 12, shown},
        {WC_EDITW, kRealId, u"", 5, 35, 80, 12, shown},
        {WC_BUTTONW, kCheckId, u"&Check", 5, 50, 60, 10, shown | BS_AUTOCHECKBOX},
        {WC_BUTTONW, kRadioId, u"&A", 5, 62, 30, 10, shown | WS_GROUP | BS_AUTORADIOBUTTON},
        {WC_BUTTONW, kRadioId + 1, u"&B", 40, 62, 30, 10, DWORD(WS_VISIBLE) | BS_AUTORADIOBUTTON},
        {WC_BUTTONW, kRadioId + 2, u"&C", 75, 62, 30, 10, DWORD(WS_VISIBLE) | BS_AUTORADIOBUTTON},
        {WC_LISTBOXW, kListId, u"", 110, 5, 45, 30, shown | WS_GROUP | WS_BORDER},
        {WC_COMBOBOXW, kPickId, u"", 110, 38, 45, 40, shown | CBS_DROPDOWNLIST | CBS_HASSTRINGS},
        {WC_COMBOBOXW, kComboEditId, u"", 110, 54, 45, 40, shown | CBS_DROPDOWN | CBS_HASSTRINGS},
        {WC_BUTTONW, IDOK, u"OK", 100, 80, 50, 14, shown | WS_GROUP | BS_DEFPUSHBUTTON},
    };
    return t;
}

// Text beyond 63 characters is cut off; an empty control gives an empty string because the buffer
// starts zeroed.
std::u16string ItemText(HWND dialog, int id)
{
    char16_t buffer[64] = {};
    GetDlgItemTextW(dialog, id, buffer, 64);
    return buffer;
}

// Feeds in both halves of a key stroke. Under DoModal the modal loop picks them up; a test with a
// modeless dialog has to call PumpChain afterwards.
void PressNow(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
}

// Runs the queue through the framework's PreTranslateMessage chain.
void PumpChain()
{
    MSG msg;
    // Peeking rather than getting lets the function return once the queue is empty instead of
    // waiting for more input.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // A message the chain has consumed must not be dispatched too, or the control would also
        // see a key the dialog already acted on.
        if (!LumPreTranslateMessage(&msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

}  // namespace CDialogTest

using namespace CDialogTest;

class CDialogModal : public DialogTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the templates are then registered under the ids that
        // the dialog constructors pass, before any test creates a dialog.
        DialogTest::SetUp();
        lummfc::RegisterDialogTemplate(nullptr, kKeysDialogId, dialogtest::KeysDialog());
        lummfc::RegisterDialogTemplate(nullptr, kDataDialogId, DataTable());
        owner = MakeOwner();
    }
    HWND owner = nullptr;
};

TEST_F(CDialogModal, AScriptedClickOnOkAnswersOneWithTheOwnerDisabledMeanwhile)
{
    CKeysDialog dialog(CWnd::FromHandle(owner));
    bool ownerDisabled = false;
    HWND shown = nullptr;
    // The script is handed over before DoModal, which does not return until the dialog ends. It
    // runs inside the modal loop once that has nothing left to do, so the window is already up.
    plat::headless::ScriptWhenBlocked([&] {
        // Only observable from inside the loop, as the owner is enabled again by the time DoModal
        // returns. The handle is saved for the same reason: the object has let go of it by then.
        ownerDisabled = !IsWindowEnabled(owner);
        shown = dialog.GetSafeHwnd();
        RECT ok{};
        GetWindowRect(GetDlgItem(shown, IDOK), &ok);
        plat::headless::Click(ok.left + 5, ok.top + 5);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.initialised);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_FALSE(IsWindow(shown));
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST_F(CDialogModal, ADialogOpenedFromADialogsControlDisablesThatDialogToo)
{
    // As a page's Add button opens its dialog: the parent is a control of
    // the outer dialog. While the inner one shows, neither the outer
    // dialog nor the owner takes input; afterwards the outer one does.
    CKeysDialog outer(CWnd::FromHandle(owner));
    bool outerDisabled = false, ownerDisabled = false, outerBack = false;
    INT_PTR inner = 0;
    // Takes the window as an argument because both the inner and the outer dialog are closed with
    // it.
    auto clickOk = [](HWND dialog) {
        RECT ok{};
        GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
        plat::headless::Click(ok.left + 5, ok.top + 5);
    };
    plat::headless::ScriptWhenBlocked([&] {
        CKeysDialog dialog(CWnd::FromHandle(GetDlgItem(outer.GetSafeHwnd(), IDOK)));
        // Registered from within the outer script, so it is run by the inner dialog's loop. The
        // outer script meanwhile waits in inner DoModal and goes on only after the click.
        plat::headless::ScriptWhenBlocked([&] {
            outerDisabled = !IsWindowEnabled(outer.GetSafeHwnd());
            ownerDisabled = !IsWindowEnabled(owner);
            clickOk(dialog.GetSafeHwnd());
        });
        inner = dialog.DoModal();
        // Has to be read between the two endings: the inner dialog is gone, but the outer window
        // still exists.
        outerBack = IsWindowEnabled(outer.GetSafeHwnd()) != FALSE;
        clickOk(outer.GetSafeHwnd());
    });
    EXPECT_EQ(outer.DoModal(), IDOK);
    EXPECT_EQ(inner, IDOK);
    EXPECT_TRUE(outerDisabled);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(outerBack);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(CDialogModal, KeysReachOkCancelAndTheMnemonicThroughTheChain)
{
    struct Row {
        const char* name;
        std::vector<std::pair<UINT, UINT>> keys;  // (modifier or 0, key)
        INT_PTR result;
        int insertClicks;
    };
    const Row rows[] = {
        {"Enter in the edit", {{0, VK_RETURN}}, IDOK, 0},
        {"Escape", {{0, VK_ESCAPE}}, IDCANCEL, 0},
        {"Tab to Cancel, Enter", {{0, VK_TAB}, {0, VK_TAB}, {0, VK_TAB}, {0, VK_RETURN}}, IDCANCEL, 0},
        {"Alt+I, then Enter", {{VK_MENU, 'I'}, {0, VK_RETURN}}, IDOK, 1},
    };
    for (const Row& row : rows) {
        CKeysDialog dialog(CWnd::FromHandle(owner));
        plat::headless::ScriptWhenBlocked([&] {
            for (const auto& [modifier, key] : row.keys) {
                if (modifier != 0)
                    plat::headless::KeyDown(modifier);
                PressNow(key);
                if (modifier != 0)
                    plat::headless::KeyUp(modifier);
            }
        });
        EXPECT_EQ(dialog.DoModal(), row.result) << row.name;
        EXPECT_EQ(dialog.insertClicks, row.insertClicks) << row.name;
    }
}

TEST_F(CDialogModal, AnEmptyOnOkKeepsTheDialogOpen)
{
    StubbornDialog dialog(CWnd::FromHandle(owner));
    bool stillShown = false;
    // The two scripts run one after the other. The second gets its turn when the loop has dealt
    // with Enter and is idle again, so stillShown tells what Enter did and not merely that the
    // dialog had opened.
    plat::headless::ScriptWhenBlocked([] { PressNow(VK_RETURN); });
    plat::headless::ScriptWhenBlocked([&] {
        stillShown = IsWindowVisible(dialog.GetSafeHwnd()) != FALSE;
        PressNow(VK_ESCAPE);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stillShown);
}

TEST_F(CDialogModal, QuitAndDestructionEndTheLoopWithMinusOne)
{
    {
        CKeysDialog dialog(CWnd::FromHandle(owner));
        // Ends the loop without any EndDialog, so there is no button id to return and the answer
        // is -1.
        plat::headless::ScriptWhenBlocked([] { PostQuitMessage(3); });
        EXPECT_EQ(dialog.DoModal(), -1);
        EXPECT_TRUE(IsWindowEnabled(owner));
        // The modal loop must not swallow the quit: code 3 has to remain available so that an
        // outer loop can end as well.
        EXPECT_EQ(QuitCodeQueued(), 3);
    }
    {
        CKeysDialog dialog(CWnd::FromHandle(owner));
        // Destroys the window behind the dialog's back. The loop must notice that it is gone,
        // enable the owner and leave the object without a handle.
        plat::headless::ScriptWhenBlocked([&] { ::DestroyWindow(dialog.GetSafeHwnd()); });
        EXPECT_EQ(dialog.DoModal(), -1);
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    }
    // A missing table fails at once.
    CDialog missing(4999, CWnd::FromHandle(owner));
    EXPECT_EQ(missing.DoModal(), -1);
    // The early failure path must not leave the owner disabled either.
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(CDialogModal, ADialogForwardingToItsOwnerDoesNoDialogKeys)
{
    ForwardingDialog dialog(CWnd::FromHandle(owner));
    ASSERT_TRUE(dialog.Create(kKeysDialogId, CWnd::FromHandle(owner)));
    ::ShowWindow(dialog.GetSafeHwnd(), SW_SHOWNORMAL);
    PumpChain();
    // Precondition for the test: Enter has to go to the edit, not to a button that would react to
    // it by itself.
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog.GetSafeHwnd(), kEditId));
    PressNow(VK_RETURN);
    PumpChain();
    EXPECT_TRUE(IsWindowVisible(dialog.GetSafeHwnd()));

    // The same steps with an ordinary dialog. This shows that Enter does arrive and close a
    // dialog, so the first half did not pass merely because the key got lost.
    CKeysDialog plain(CWnd::FromHandle(owner));
    ASSERT_TRUE(plain.Create(kKeysDialogId, CWnd::FromHandle(owner)));
    ::ShowWindow(plain.GetSafeHwnd(), SW_SHOWNORMAL);
    PumpChain();
    PressNow(VK_RETURN);
    PumpChain();
    EXPECT_FALSE(IsWindowVisible(plain.GetSafeHwnd()));  // OnOK ended it
    // Both dialogs were made with Create, so no modal loop cleans up after them.
    plain.DestroyWindow();
    dialog.DestroyWindow();
}

TEST_F(CDialogModal, DataGoesToTheControlsAndBackWithItsChecks)
{
    DataDialog dialog;
    // Creation alone runs OnInitDialog and with it the first exchange, which is why the controls
    // are checked without a call to UpdateData.
    ASSERT_TRUE(dialog.Create(kDataDialogId));
    HWND h = dialog.GetSafeHwnd();
    // The member took the control over, once.
    EXPECT_EQ(dialog.textEdit.GetSafeHwnd(), GetDlgItem(h, kTextId));
    // The permanent lookup must give this very member, not a temporary wrapper for the same
    // handle.
    EXPECT_EQ(CWnd::FromHandlePermanent(GetDlgItem(h, kTextId)), &dialog.textEdit);
    EXPECT_EQ(ItemText(h, kTextId), u"first");
    EXPECT_EQ(ItemText(h, kIntId), u"42");
    EXPECT_EQ(ItemText(h, kRealId), u"1.5");
    EXPECT_EQ(IsDlgButtonChecked(h, kCheckId), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(h, kRadioId + 1), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessageW(h, kListId, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendDlgItemMessageW(h, kPickId, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendDlgItemMessageW(h, kComboEditId, CB_GETCURSEL, 0, 0), 1);

    SetDlgItemTextW(h, kTextId, u"second");
    // The blanks around the 7 are intended: the conversion has to accept them.
    SetDlgItemTextW(h, kIntId, u" 7 ");
    SetDlgItemTextW(h, kRealId, u"-2.25");
    CheckDlgButton(h, kCheckId, BST_UNCHECKED);
    ::CheckRadioButton(h, kRadioId, kRadioId + 2, kRadioId + 2);
    SendDlgItemMessageW(h, kListId, LB_SETCURSEL, 2, 0);
    SendDlgItemMessageW(h, kPickId, CB_SETCURSEL, 1, 0);
    // "Delta" is not among the items, so it can only come back from the combo's edit field, not
    // from a list selection.
    SetDlgItemTextW(h, kComboEditId, u"Delta");
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.listIndex, 2);
    EXPECT_EQ(dialog.pickIndex, 1);
    EXPECT_EQ(dialog.comboText, u"Delta");
    EXPECT_EQ(dialog.text, u"second");
    EXPECT_EQ(dialog.number, 7);
    EXPECT_EQ(dialog.real, -2.25);
    EXPECT_EQ(dialog.check, BST_UNCHECKED);
    EXPECT_EQ(dialog.radio, 2);

    // A failed conversion or check stops the exchange at that control,
    // which takes the focus; later members keep their values.
    struct Bad {
        int id;
        const char16_t* text;
    };
    // Three ways to fail: text that is no number, 101 against a maximum of 100, and 9 characters
    // against a limit of 8.
    const Bad bad[] = {{kIntId, u"seven"}, {kIntId, u"101"}, {kTextId, u"too long!"}};
    for (const Bad& row : bad) {
        // Valid entries go in first and the bad one then replaces one of them, so each round has
        // exactly one error whatever the previous round left behind.
        SetDlgItemTextW(h, kTextId, u"ok");
        SetDlgItemTextW(h, kIntId, u"5");
        SetDlgItemTextW(h, row.id, row.text);
        SetDlgItemTextW(h, kRealId, u"9");
        // The control holds a valid 9 while the member is 0. If the exchange ran on past the
        // error, the member would become 9.
        dialog.real = 0;
        // Must be queued before UpdateData, since the failure shows a message box that waits for
        // an answer.
        plat::headless::AnswerMessageBox(IDOK);
        EXPECT_FALSE(dialog.UpdateData(TRUE)) << int(row.id);
        ASSERT_FALSE(plat::headless::MessageBoxesShown().empty());
        EXPECT_EQ(plat::headless::MessageBoxesShown().back().answer, IDOK);
        EXPECT_EQ(GetFocus(), GetDlgItem(h, row.id));
        EXPECT_EQ(dialog.real, 0.0);
    }
    dialog.DestroyWindow();
}
