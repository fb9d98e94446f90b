// CDlgListMessageBox: a message above a scrollable list of lines, OK
// only (its Cancel is hidden; the close box cancels). The caller sets the
// title and message and adds lines before DoModal or while it shows.
#pragma once

#include "lumide/dialogs/listbox/model/ListMessageBox.h"
#include "lumide/wizards/base/QDResizeDialog.h"
#include "lummfc/controls/CListCtrl.h"

class CDlgListMessageBox : public CQDResizeDialog {
public:
    explicit CDlgListMessageBox(CWnd* pParent);
    ~CDlgListMessageBox() override;

    void AddLine(const CString& line) { m_lines.AddLine(line.ToUtf8()); }
    int AddLines(const std::vector<std::string>& lines) { return m_lines.AddLines(lines); }
    CListCtrl& List() { return m_list; }

    BOOL OnInitDialog() override;

    CString m_strTitle;
    CString m_strMessage;

protected:
    void OnSize(UINT nType, int cx, int cy);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void FitColumn();

    lumide::dialogs::ListMessageBox m_lines;
    CListCtrl m_list;
};
