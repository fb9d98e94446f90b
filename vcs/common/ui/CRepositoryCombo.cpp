// The repository combo box (CRepositoryCombo.h).
#include "vcs/common/ui/CRepositoryCombo.h"

#include "vcs/common/auth/CRepositoryAuthList.h"

// Fills the combo with the saved logins' URLs and turns Enter into a message for the parent
// window. The user name and password that GetAt also hands out are dropped here.
void CRepositoryCombo::FillFromSavedLogins(const CRepositoryAuthList& logins)
{
    for (int i = 0; i < logins.GetCount(); ++i) {
        CString url;
        CString userName;
        CString password;
        logins.GetAt(i, url, userName, password);
        AddString(url);
    }
}

BOOL CRepositoryCombo::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        if (CWnd* parent = GetParent())
            parent->PostMessage(kEnterMessage, 0, 0);
        // TRUE marks the key as handled, even without a parent.
        return TRUE;
    }
    return CComboBox::PreTranslateMessage(pMsg);
}
