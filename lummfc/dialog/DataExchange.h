// Dialog data exchange: the DDX_ calls move a value between a dialog's
// member and its control, one way or the other (CDataExchange's
// m_bSaveAndValidate: TRUE from control to member), and the DDV_ calls
// check a value on its way in.
//
// A failed conversion or check tells the user why (a message box), puts
// the focus on the control and marks the exchange failed; every later
// DDX_ and DDV_ call of the same exchange then does nothing, and
// UpdateData answers FALSE. Nothing is thrown.
#pragma once

#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

    // The control with the id (its handle), remembered as the one a
    // following DDV_ call concerns; fails the exchange when missing.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focuses the last prepared control and marks the exchange failed.
    void Fail();
    bool Failed() const { return m_bFailed; }

    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

private:
    bool m_bFailed = false;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
// A check box's state (BST_*).
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The checked button of the radio group that starts at nIDC: its index in
// the group, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
// The combo box's text; loading selects the first item starting with it,
// or, in a combo box with an edit, puts it there.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index);
// Subclasses the control onto the member the first time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

// Checks on the way in; on the way out DDV_MaxChars limits the edit.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
