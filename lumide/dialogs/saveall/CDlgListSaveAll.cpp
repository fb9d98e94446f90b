// The save-all list's window (CDlgListSaveAll.h).
#include "lumide/dialogs/saveall/CDlgListSaveAll.h"

#include "lumide/resources/DialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/controls/CListCtrl.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

namespace {

constexpr COLORREF kLabelColour = RGB(252, 176, 64);

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgListSaveAll, CQDResizeDialog)
    LUM_ON_BN_CLICKED(IDNO, OnNo)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgListSaveAll::CDlgListSaveAll(lumide::dialogs::ListSaveAllHost& host, CWnd* pParent)
    : CDlgListSaveAll(0, host, pParent)
{
}

CDlgListSaveAll::CDlgListSaveAll(int tag, lumide::dialogs::ListSaveAllHost& host, CWnd* pParent)
    : CQDResizeDialog(lumide::kIdListSaveAllDialog, pParent, 0), m_model(host), m_tag(tag)
{
    lumide::RegisterDialogsResources();
}

BOOL CDlgListSaveAll::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, IDNO), ::GetDlgItem(m_hWnd, IDOK)}, 1);
    if (m_list.SubclassDlgItem(lumide::kIdListSaveAllList, this)) {
        int row = 0;
        for (const std::string& path : m_model.Paths())
            m_list.InsertItem(row++, CString::FromUtf8(path.c_str()));
    }
    if (m_noCancel)
        DropCancel();
    SetResize(lumide::kIdListSaveAllList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    for (UINT button : {UINT(IDOK), UINT(IDNO), UINT(IDCANCEL)})
        SetResize(button, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    return TRUE;
}

void CDlgListSaveAll::DropCancel()
{
    HWND yes = ::GetDlgItem(m_hWnd, IDOK);
    HWND no = ::GetDlgItem(m_hWnd, IDNO);
    HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
    RECT noPlace{}, cancelPlace{};
    ::GetWindowRect(no, &noPlace);
    ::GetWindowRect(cancel, &cancelPlace);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&noPlace), 2);
    ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&cancelPlace), 2);
    ::SetWindowPos(yes, nullptr, noPlace.left, noPlace.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::SetWindowPos(no, nullptr, cancelPlace.left, cancelPlace.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ::ShowWindow(cancel, SW_HIDE);
}

void CDlgListSaveAll::OnOK()
{
    EndDialog(m_model.SaveAll());
}

void CDlgListSaveAll::OnNo()
{
    UpdateData(TRUE);
    EndDialog(IDNO);
}

HBRUSH CDlgListSaveAll::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == lumide::kIdListSaveAllLabel)
        pDC->SetTextColor(kLabelColour);
    return brush;
}
