// The Options dialog: a resizable dialog (CXTPResizeDialog) with a notes
// edit that takes the growth, and OK and Cancel that keep to the bottom
// right corner. Its notes are the frame's, kept while the program runs.
#pragma once

#include "lumuikit/resize/CXTPResizeDialog.h"

namespace kitdemo {

class OptionsDialog : public CXTPResizeDialog {
public:
    explicit OptionsDialog(CWnd* pParentWnd = nullptr);

    CString m_notes;
    // With --report: the places of the dialog and its size grip once it
    // shows (set by the application).
    static void (*s_reportDialog)(HWND dialog);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    LRESULT OnShown(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()
};

// The dialog's table, registered under IDD_KIT_OPTIONS.
void RegisterOptionsDialog();

}  // namespace kitdemo
