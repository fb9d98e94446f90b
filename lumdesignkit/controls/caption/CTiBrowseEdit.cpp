// CTiBrowseEdit (CTiBrowseEdit.h).
#include "lumdesignkit/controls/caption/CTiBrowseEdit.h"

// Sends a chosen path to another window first, and takes it into the field only on a negative
// answer or when there is no window to ask.
LUM_IMPLEMENT_DYNCREATE(CTiBrowseEdit, CXTPBrowseEdit)

void CTiBrowseEdit::OnPathChosen(const CString& strPath)
{
    CWnd* asked = GetOwner();
    if (!asked)
        asked = GetParent();
    // The receiver gets this copy, so any change it makes before answering negatively reaches the
    // field.
    CString path = strPath;
    const LRESULT answer = asked ? asked->SendMessage(WM_BROWSE_PATH_CHOSEN, reinterpret_cast<WPARAM>(&path), 0) : -1;
    if (answer < 0)
        CXTPBrowseEdit::OnPathChosen(path);
}
