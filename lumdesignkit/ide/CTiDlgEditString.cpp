// The modal run of CTiDlgEditString through the window layer's box.
#include "lumdesignkit/ide/CTiDlgEditString.h"

#include "platform/window/MessageBox.h"

int CTiDlgEditString::DoModal(HWND owner)
{
    int answer = MessageBoxW(owner, m_value.GetString(), m_title.GetString(), MB_OKCANCEL);
    return answer == IDOK ? IDOK : IDCANCEL;
}
