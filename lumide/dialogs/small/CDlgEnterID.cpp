// The new identifier's window (CDlgEnterID.h).
#include "lumide/dialogs/small/CDlgEnterID.h"

#include "lumide/dialogs/small/model/EnterID.h"
#include "lumide/resources/DialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using lumide::dialogs::EnterID;
using lumide::dialogs::EnterIDAnswer;

// Keeps asking for an identifier until one passes EnterID::Check or the user cancels. OnOK hands
// the entry to that check with a callback that queries the owner window, and just the accepted
// outcome fills m_accepted and ends the dialog. After the others the focus returns to the edit,
// and a taken entry also replaces m_id, so that ShowTaken names the latest collision.
CDlgEnterID::CDlgEnterID(CWnd* pOwner, const CString& id, const CString& word)
    : CQDResizeDialog(lumide::kIdEnterIdDialog, pOwner, 0), m_pOwner(pOwner), m_id(id), m_word(word)
{
    lumide::RegisterDialogsResources();
}

void CDlgEnterID::ShowTaken()
{
    SetWindowText(CString::FromUtf8(EnterID::Caption(m_word.ToUtf8()).c_str()));
    SetDlgItemText(lumide::kIdEnterIdText, CString::FromUtf8(EnterID::TakenText(m_id.ToUtf8()).c_str()));
}

void CDlgEnterID::FocusEntry()
{
    HWND edit = ::GetDlgItem(m_hWnd, lumide::kIdEnterIdEdit);
    ::SetFocus(edit);
    ::SendMessageW(edit, EM_SETSEL, 0, -1);
    ::SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

BOOL CDlgEnterID::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    ShowTaken();
    SetDlgItemText(lumide::kIdEnterIdEdit, m_id);
    // The text and the edit stretch with the window's width, the edit also moving down with its
    // lower border; the buttons keep their distance from the lower right corner.
    SetResize(lumide::kIdEnterIdText, CXTPResizePoint(0, 0), CXTPResizePoint(1, 0));
    SetResize(lumide::kIdEnterIdEdit, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    FocusEntry();
    // FALSE keeps the focus and selection FocusEntry has set; after TRUE the dialog manager would
    // focus its own default control.
    return FALSE;
}

void CDlgEnterID::OnOK()
{
    CString entry;
    GetDlgItemText(lumide::kIdEnterIdEdit, entry);
    // The message carries the address of the local entry, which works because SendMessage returns
    // only after the owner has answered.
    const EnterIDAnswer answer = EnterID::Check(entry.ToUtf8(), [this, &entry](const std::string&) {
        return m_pOwner != nullptr && m_pOwner->SendMessage(kMsgIsNameTaken, WPARAM(&entry), 0) != 0;
    });
    switch (answer.outcome) {
    case EnterIDAnswer::Outcome::kEmpty:
        ::MessageBoxW(m_hWnd, CString::FromUtf8(answer.message.c_str()), u"Warning", MB_OK | MB_ICONEXCLAMATION);
        break;
    case EnterIDAnswer::Outcome::kInvalid:
        ::MessageBoxW(m_hWnd, CString::FromUtf8(answer.message.c_str()), u"Error", MB_OK | MB_ICONSTOP);
        break;
    case EnterIDAnswer::Outcome::kTaken:
        m_id = entry;
        ShowTaken();
        break;
    case EnterIDAnswer::Outcome::kAccepted:
        m_accepted = entry;
        EndDialog(IDOK);
        // Leaves without FocusEntry, which is for the outcomes that keep the dialog open.
        return;
    }
    FocusEntry();
}
