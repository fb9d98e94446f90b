// The model half of the IDE's text value dialog, CTiDlgEditString (a title
// and a text value; OK keeps the edited value). Its modal run goes
// through the window layer's message box, which a headless run answers
// from its script; the editor dialog itself comes with the IDE's editor
// dialogs.
#pragma once

#include "lummfc/strings/CString.h"
#include "platform/window/WinDef.h"

class CTiDlgEditString {
public:
    CTiDlgEditString(const CString& title = CString(), const CString& value = CString())
        : m_title(title), m_value(value)
    {
    }
    // IDOK or IDCANCEL.
    int DoModal(HWND owner = nullptr);
    const CString& GetValue() const { return m_value; }
    void SetValue(const CString& value) { m_value = value; }

private:
    CString m_title;
    CString m_value;
};
