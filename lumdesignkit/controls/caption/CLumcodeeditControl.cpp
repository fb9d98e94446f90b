// CLumcodeeditControl (CLumcodeeditControl.h).
#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"

#include "platform/window/WinUser.h"

// Cleans the edit's text after each change instead of filtering keys, so typed and pasted text
// take the same path.
LUM_IMPLEMENT_DYNCREATE(CLumcodeeditControl, CXTPEdit)

LUM_BEGIN_MESSAGE_MAP(CLumcodeeditControl, CXTPEdit)
    LUM_ON_CONTROL_REFLECT(EN_CHANGE, OnChange)
LUM_END_MESSAGE_MAP()

bool CLumcodeeditControl::DropControlCharacters(CString& text)
{
    CString kept;
    bool dropped = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text[i];
        // For example "a", character 1, "b", tab becomes "ab" and the tab.
        if (c < 32 && c != u'\t' && c != u'\n' && c != u'\r') {
            dropped = true;
            continue;
        }
        kept += c;
    }
    // Text without such characters is left untouched, and the FALSE result is what ends OnChange's
    // repeated notification.
    if (dropped)
        text = kept;
    return dropped;
}

void CLumcodeeditControl::OnChange()
{
    CString text;
    GetWindowText(text);
    // Setting the cleaned text notifies again, with nothing left to drop.
    if (DropControlCharacters(text))
        SetWindowText(text);
}

BOOL CLumcodeeditControl::PreTranslateMessage(MSG* pMsg)
{
    // The high bit of GetKeyState means the key is down.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == 'A' || pMsg->wParam == 'a') &&
        (::GetKeyState(VK_CONTROL) & 0x8000)) {
        SelectAll();
        // TRUE marks the key as handled, so it is not dispatched to the edit.
        return TRUE;
    }
    return CXTPEdit::PreTranslateMessage(pMsg);
}
