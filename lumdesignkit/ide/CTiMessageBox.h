// The model halves of the IDE's message dialogs: CTiMessageBox (text,
// caption and Win32 style; the button that closed it is its result),
// CTiListMessageBox (a list of texts under the message) and CTiDlgEditString
// (a title and a text value; OK keeps the edited value). Their modal run
// goes through the window layer's message box, which a headless run
// answers from its script; the resizable widgets come with the IDE's
// controls.
#pragma once

#include "lumbase/text/Cy_XStrArray.h"
#include "lummfc/strings/CString.h"
#include "platform/window/WinDef.h"

class CTiMessageBox {
public:
    CTiMessageBox(const CString& text = CString(), const CString& caption = CString(), UINT style = 0)
        : m_text(text), m_caption(caption), m_style(style)
    {
    }
    virtual ~CTiMessageBox() = default;

    // Shows the box; the button code it records (0 when it failed).
    int DoModal(HWND owner = nullptr);
    int GetReturn() const { return m_return; }
    const CString& GetText() const { return m_text; }
    const CString& GetCaption() const { return m_caption; }

protected:
    virtual CString ShownText() const { return m_text; }

private:
    CString m_text;
    CString m_caption;
    UINT m_style;
    int m_return = 0;
};

class CTiListMessageBox : public CTiMessageBox {
public:
    using CTiMessageBox::CTiMessageBox;
    void SetList(const Cy_XStrArray& list) { m_list = list; }

protected:
    // The list follows the message, one text a line.
    CString ShownText() const override;

private:
    Cy_XStrArray m_list;
};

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
