// CXTPResizeDialog: a dialog whose controls follow its size by their
// anchors (CXTPResize). The kit's OnInitDialog sets the resize up (first
// size, minimum size = the template's size, size grip) before the derived
// dialog's own OnInitDialog code runs, which then anchors its controls with
// SetResize; the kit's OnSize lays the controls out before the derived
// dialog's own size handling. The window can never be made smaller than its
// minimum size (WM_GETMINMAXINFO, and WM_WINDOWPOSCHANGING for resizes made
// in code). With AutoLoadPlacement the placement is saved to its section on
// WM_DESTROY.
#pragma once

#include "lumuikit/resize/CXTPResize.h"
#include "lummfc/dialog/CDialog.h"

class CXTPResizeDialog : public CDialog, public CXTPResize {
    LUM_DECLARE_DYNAMIC(CXTPResizeDialog)
public:
    CXTPResizeDialog();
    explicit CXTPResizeDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr, UINT nFlags = 0);
    explicit CXTPResizeDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd = nullptr, UINT nFlags = 0);
    ~CXTPResizeDialog() override;

    BOOL OnInitDialog() override;

protected:
    void OnSize(UINT nType, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    void OnWindowPosChanging(WINDOWPOS* lpwndpos);
    void OnDestroy();
    LUM_DECLARE_MESSAGE_MAP()
};
