// CTiDlgEditString: the small resizable dialog (table 3021) that edits one
// text value in a wider box than a grid cell, and CTiDlgAddUserProp, which
// asks with it for the name of a new user property of a component. The
// caller sets the public members, runs DoModal and reads m_strValue.
//
// Enter confirms wherever the focus is: in the edit field it is taken
// before the field sees it, so no line break is ever typed, though a value
// holding line breaks is shown and kept. An unchanged value ends the text
// editor with IDCANCEL unless m_bAlwaysAccept is set; the user property
// dialog accepts its suggested name unchanged.
#pragma once

#include "lumdesignkit/resources/TiDialogs.h"
#include "lumuikit/controls/CXTPEdit.h"
#include "lumuikit/resize/CXTPResizeDialog.h"

class CTiPropGridItems;
class Cy_Object;

class CTiDlgEditString : public CXTPResizeDialog {
    LUM_DECLARE_DYNAMIC(CTiDlgEditString)

public:
    explicit CTiDlgEditString(CWnd* pParent = nullptr);

    // The window title; empty keeps the table's caption.
    CString m_strTitle;
    // The value edited (exchanged with the edit field).
    CString m_strValue;
    // OK accepts an unchanged value too.
    BOOL m_bAlwaysAccept = FALSE;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    virtual void OnBnClickedOk();

    CXTPEdit m_edit;

    LUM_DECLARE_MESSAGE_MAP()
};

class CTiDlgAddUserProp : public CTiDlgEditString {
    LUM_DECLARE_DYNAMIC(CTiDlgAddUserProp)

public:
    explicit CTiDlgAddUserProp(CWnd* pParent = nullptr);

    // The grid's user property rows, which the name must not repeat; may
    // be null.
    CTiPropGridItems* m_pUserProps = nullptr;
    // The component shown, whose own properties the name must not repeat;
    // may be null.
    Cy_Object* m_pObject = nullptr;

protected:
    BOOL OnInitDialog() override;
    void OnBnClickedOk() override;

private:
    // The message of the first check the name fails, with its caption and
    // box style; false when the name may be used.
    bool Refuse(const CString& name, CString& message, const char16_t*& caption, UINT& style) const;

    LUM_DECLARE_MESSAGE_MAP()
};
