// CTiDlgEditString and CTiDlgAddUserProp (CTiDlgEditString.h).
#include "lumdesignkit/dialogs/string/CTiDlgEditString.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridItem.h"
#include "lumdesignmodel/util/TiMessages.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lummfc/dialog/DataExchange.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"

// Runs two modal text prompts that share one edit field and one confirm path. A button click,
// Enter in the field and the framework's OnOK all end in the virtual OnBnClickedOk, so the derived
// dialog's name checks apply whichever way the user confirms. m_strValue carries the text in
// before DoModal and out after IDOK; a cancelled dialog leaves it as it was shown.
LUM_IMPLEMENT_DYNAMIC(CTiDlgEditString, CXTPResizeDialog)
LUM_IMPLEMENT_DYNAMIC(CTiDlgAddUserProp, CTiDlgEditString)

LUM_BEGIN_MESSAGE_MAP(CTiDlgEditString, CXTPResizeDialog)
    LUM_ON_BN_CLICKED(IDC_TI_EDIT_STRING_OK, OnBnClickedOk)
LUM_END_MESSAGE_MAP()

LUM_BEGIN_MESSAGE_MAP(CTiDlgAddUserProp, CTiDlgEditString)
    LUM_ON_BN_CLICKED(IDC_TI_EDIT_STRING_OK, OnBnClickedOk)
LUM_END_MESSAGE_MAP()

CTiDlgEditString::CTiDlgEditString(CWnd* pParent) : CXTPResizeDialog(IDD_TI_EDIT_STRING, pParent)
{
    lumdesignkit::RegisterTiDialogs();
}

void CTiDlgEditString::DoDataExchange(CDataExchange* pDX)
{
    CXTPResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TI_EDIT_STRING_VALUE, m_edit);
    DDX_Text(pDX, IDC_TI_EDIT_STRING_VALUE, m_strValue);
}

BOOL CTiDlgEditString::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    if (!m_strValue.IsEmpty())
        m_edit.SetWindowText(m_strValue);
    if (!m_strTitle.IsEmpty())
        SetWindowText(m_strTitle);
    m_edit.SelectAll();
    m_edit.SendMessage(EM_SCROLLCARET, 0, 0);
    m_edit.SetFocus();
    // The field keeps its top left corner and stretches with the window; both buttons follow the
    // bottom right corner without changing size.
    SetResize(IDC_TI_EDIT_STRING_VALUE, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(IDC_TI_EDIT_STRING_OK, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    SetResize(IDCANCEL, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    // FALSE tells the dialog manager that focus is already set; TRUE would let it move the focus
    // to its own default control.
    return FALSE;
}

BOOL CTiDlgEditString::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN && m_edit.GetSafeHwnd() != nullptr &&
        pMsg->hwnd == m_edit.GetSafeHwnd()) {
        OnBnClickedOk();
        return TRUE;
    }
    return CXTPResizeDialog::PreTranslateMessage(pMsg);
}

void CTiDlgEditString::OnOK() { OnBnClickedOk(); }

void CTiDlgEditString::OnBnClickedOk()
{
    CString text;
    m_edit.GetWindowText(text);
    // The comparison is case sensitive, so changing "abc" to "ABC" counts as an edit and ends with
    // IDOK.
    if (!m_bAlwaysAccept && text.Compare(m_strValue) == 0) {
        EndDialog(IDCANCEL);
        return;
    }
    m_strValue = text;
    EndDialog(IDOK);
}

CTiDlgAddUserProp::CTiDlgAddUserProp(CWnd* pParent) : CTiDlgEditString(pParent) {}

BOOL CTiDlgAddUserProp::OnInitDialog()
{
    // Title and value must be set before the base call, which copies both into the window. Any
    // value the caller put in m_strValue is replaced.
    m_strTitle = u"Add a New User Property";
    m_strValue = u"userdata";
    // With "userdata" and "userdata0" taken, n = 0 gives "userdata0", which is found, then n = 1
    // gives "userdata1", which is kept. A null list leaves "userdata".
    for (int n = 0; m_pUserProps != nullptr && m_pUserProps->FindItem(m_strValue, TRUE) != nullptr; ++n)
        m_strValue.Format(u"userdata%d", n);
    CTiDlgEditString::OnInitDialog();
    return FALSE;
}

bool CTiDlgAddUserProp::Refuse(const CString& name, CString& message, const char16_t*& caption, UINT& style) const
{
    caption = u"Error";
    style = MB_ICONSTOP;
    const std::string narrow = name.ToUtf8();
    if ((m_pObject != nullptr && CTiObject::FindPropInfo(m_pObject, narrow.c_str()) != nullptr) ||
        (m_pUserProps != nullptr && m_pUserProps->FindItem(name, TRUE) != nullptr)) {
        message.Format(u"Property '%s' is already exist.", name.GetString());
        return true;
    }
    if (name.IsEmpty()) {
        message = u"Property name is empty. Enter property name.";
        caption = u"Warning";
        style = MB_ICONWARNING;
        return true;
    }
    if (name.Find(u'.') >= 0) {
        message.Format(u"( %s ) is an invalid character in %s", u".", u"user property");
        return true;
    }
    // Each helper gets the message to fill; the short circuit keeps the first one's text when it
    // refuses.
    if (HasSpecialCharsInString(name, &message, CString(u"user property"), true) != 0 ||
        HasReservedScriptsInString(name, &message, 1) != 0)
        return true;
    if (StartNumberString(name) != 0) {
        message = u"Number cannot be used as a first character.";
        return true;
    }
    return false;
}

void CTiDlgAddUserProp::OnBnClickedOk()
{
    CString name;
    m_edit.GetWindowText(name);
    CString message;
    const char16_t* caption = nullptr;
    UINT style = 0;
    // A refused name leaves the dialog open with the typed text intact and m_strValue untouched,
    // so the user can correct it.
    if (Refuse(name, message, caption, style)) {
        MsgBox(GetSafeHwnd(), message, caption, style);
        m_edit.SetFocus();
        return;
    }
    m_strValue = name;
    EndDialog(IDOK);
}
