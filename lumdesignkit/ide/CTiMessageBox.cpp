// Modal runs of the IDE's message dialogs through the window layer's box.
#include "lumdesignkit/ide/CTiMessageBox.h"

#include "platform/window/MessageBox.h"

// Runs the message dialogs through MessageBoxW. DoModal asks the virtual ShownText for its text,
// so a derived box changes what is shown without a modal run of its own, and keeps the answer for
// GetReturn.
int CTiMessageBox::DoModal(HWND owner)
{
    CString text = ShownText();
    m_return = MessageBoxW(owner, text.GetString(), m_caption.GetString(), m_style);
    return m_return;
}

CString CTiListMessageBox::ShownText() const
{
    CString text = GetText();
    // Items "a" and "b" under "Msg" show as "Msg\na\nb"; an empty list adds no line.
    for (int i = 0; i < m_list.GetCount(); ++i) {
        const Cy_XString& item = m_list.GetAt(i);
        Cy_WString wide(item.GetString(), item.GetLength());
        text += u'\n';
        text += CString(wide.GetString(), wide.GetLength());
    }
    return text;
}

int CTiDlgEditString::DoModal(HWND owner)
{
    int answer = MessageBoxW(owner, m_value.GetString(), m_title.GetString(), MB_OKCANCEL);
    // Any answer but IDOK, the 0 of a failed box included, counts as cancel.
    return answer == IDOK ? IDOK : IDCANCEL;
}
