// The resizable dialog: the dialog's messages handed to its anchors.
#include "lumuikit/resize/CXTPResizeDialog.h"

// Each handler lets CDialog process the message first and then passes the result to the CXTPResize
// half, except OnDestroy, which saves before the base runs.
LUM_IMPLEMENT_DYNAMIC(CXTPResizeDialog, CDialog)

LUM_BEGIN_MESSAGE_MAP(CXTPResizeDialog, CDialog)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_GETMINMAXINFO()
    LUM_ON_WM_WINDOWPOSCHANGING()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CXTPResizeDialog::CXTPResizeDialog() : CXTPResize(this, 0) {}

CXTPResizeDialog::CXTPResizeDialog(UINT nIDTemplate, CWnd* pParentWnd, UINT nFlags)
    : CDialog(nIDTemplate, pParentWnd), CXTPResize(this, nFlags)
{
}

CXTPResizeDialog::CXTPResizeDialog(LPCWSTR lpszTemplateName, CWnd* pParentWnd, UINT nFlags)
    : CDialog(lpszTemplateName, pParentWnd), CXTPResize(this, nFlags)
{
}

CXTPResizeDialog::~CXTPResizeDialog() = default;

BOOL CXTPResizeDialog::OnInitDialog()
{
    const BOOL result = CDialog::OnInitDialog();
    Init();
    // The base's answer is passed on unchanged, since it decides whether Windows sets the default
    // focus.
    return result;
}

void CXTPResizeDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // A minimised window has no usable client area, so laying out for it would squeeze the
    // controls.
    if (nType != SIZE_MINIMIZED)
        Size();
}

void CXTPResizeDialog::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    CDialog::OnGetMinMaxInfo(lpMMI);
    FillMinMaxInfo(lpMMI);
}

void CXTPResizeDialog::OnWindowPosChanging(WINDOWPOS* lpwndpos)
{
    CDialog::OnWindowPosChanging(lpwndpos);
    // The clamp comes last so that it works on the position the base class has settled.
    ClampWindowPos(lpwndpos);
}

void CXTPResizeDialog::OnDestroy()
{
    SaveAutoPlacement();
    CDialog::OnDestroy();
}
