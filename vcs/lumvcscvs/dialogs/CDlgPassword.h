// CDlgPassword (table 5003, "CVS - Password") asks for the password of the
// account a CVSROOT names; CDlgRename (table 21009, "CVS - Rename") asks
// for a new name. Both keep OK closed while their field is empty (a single
// blank is a value); the typed text is in m_strPassword or m_strNewName
// after IDOK, and nowhere else.
#pragma once

#include "lumuikit/resize/CXTPResizeDialog.h"

namespace lumcvs {

// The shared body: one edit field whose text OK takes.
class CDlgOneField : public CXTPResizeDialog {
public:
    CDlgOneField(UINT templateId, int fieldId, CString& field, CWnd* parent);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_fieldId;
    CString& m_field;
};

class CDlgPassword : public CDlgOneField {
public:
    explicit CDlgPassword(CWnd* parent = nullptr);
    CString m_strPassword;
};

class CDlgRename : public CDlgOneField {
public:
    explicit CDlgRename(CWnd* parent = nullptr);
    CString m_strNewName;
};

}  // namespace lumcvs
