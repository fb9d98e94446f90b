// The grid contents editor's four small dialogs, each a plain framework
// dialog whose answer the caller reads from its public members after
// DoModal:
//   CDlgEditGridCtsePaste     (1024) how to paste: 1399 column, 1782 row,
//                             1398 properties only, or 1401 append, 1781
//                             insert;
//   CDlgEditGridCtseRename    (249)  one line of text (a format's id, and
//                             the other contents editors' names);
//   CDlgEditGridCtseSameSize  (4099) the size for Same Width or Height;
//   CDlgEditGridCtseSelect    (248)  whether a command acts on columns
//                             (1396) or rows (1400).
#pragma once

#include "lumide/controls/edit/QDCaptions.h"

#include "lumdesignkit/controls/caption/CLumcodeeditControl.h"
#include "lummfc/dialog/CDialog.h"
#include "lumstrings/strings/CString.h"

class CDlgEditGridCtsePaste : public CDialog {
public:
    explicit CDlgEditGridCtsePaste(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    // Set: the column, row and properties-only choices; clear: append or
    // insert.
    int m_bColumnRowMode = 0;
    int m_nChoice = -1;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class CDlgEditGridCtseRename : public CDialog {
public:
    explicit CDlgEditGridCtseRename(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    // The window's caption when not empty.
    CString m_strCaption;
    // OK without a change answers IDCANCEL unless this is set.
    int m_bAcceptUnchanged = 0;
    CLumcodeeditControl m_wndEdit;
    // In: the text shown; out, after IDOK: the text typed.
    CString m_strText;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

class CDlgEditGridCtseSameSize : public CDialog {
public:
    explicit CDlgEditGridCtseSameSize(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    void SetSize(int size) { m_nSize = size; }
    int GetSize() const { return m_nSize; }

    CQDGroupBox m_wndGroup;
    // 2306 the last selected size, 2307 the size typed.
    int m_nChoice = 2306;
    int m_nSize = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
};

class CDlgEditGridCtseSelect : public CDialog {
public:
    explicit CDlgEditGridCtseSelect(CWnd* pParent = nullptr);
    BOOL OnInitDialog() override;

    void SetAllowed(int columns, int rows)
    {
        m_bAllowColumns = columns;
        m_bAllowRows = rows;
    }

    CQDGroupBox m_wndGroup;
    CString m_strTitle;
    // In: the command asking (33127 Cut, 33130 Add, 33131 Insert, 33132
    // Delete); out: 1396 columns or 1400 rows.
    int m_nChoice = -1;
    int m_bAllowColumns = 1;
    int m_bAllowRows = 1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
