// The icon chooser dialog (CDlgIcon.h).
#include "lumide/typedef/dialogs/CDlgIcon.h"

#include "lumide/images/IconFile.h"
#include "lumide/resources/TypedefResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/CFileDialog.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

using namespace lumide;

namespace {

constexpr COLORREF kDeselectedFill = RGB(225, 225, 225);

}  // namespace

LUM_BEGIN_MESSAGE_MAP(CDlgIcon, CDialog)
    LUM_ON_BN_CLICKED(kIdIconBrowse, OnBrowse)
    LUM_ON_CONTROL(LBN_DBLCLK, kIdIconList, OnListDblClk)
    LUM_ON_WM_DESTROY()
    LUM_ON_WM_DRAWITEM()
    LUM_ON_WM_MEASUREITEM()
LUM_END_MESSAGE_MAP()

CDlgIcon::CDlgIcon(TypedefHost& host, CWnd* pParent) : CDialog(kIdIconDialog, pParent), m_chooser(host)
{
    RegisterTypedefResources();
}

CDlgIcon::~CDlgIcon() = default;

BOOL CDlgIcon::OnInitDialog()
{
    (void)CDialog::OnInitDialog();
    HWND self = GetSafeHwnd();
    AlignButton(self, {::GetDlgItem(self, IDCANCEL), ::GetDlgItem(self, IDOK)}, 1);
    (void)::SendMessageW(::GetDlgItem(self, kIdIconList), LB_SETCOLUMNWIDTH, WPARAM(::GetSystemMetrics(SM_CXICON) + 6), 0);
    m_chooser.LoadIcons();
    ShowIcons();
    return TRUE;
}

void CDlgIcon::ReleaseIcons()
{
    HWND list = ::GetDlgItem(GetSafeHwnd(), kIdIconList);
    if (list == nullptr)
        return;
    const LRESULT count = ::SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        if (auto icon = HICON(::SendMessageW(list, LB_GETITEMDATA, WPARAM(i), 0)); icon != nullptr)
            (void)::DestroyIcon(icon);
    (void)::SendMessageW(list, LB_RESETCONTENT, 0, 0);
}

void CDlgIcon::ShowIcons()
{
    ReleaseIcons();
    SetDlgItemText(kIdIconFileName, CString::FromUtf8(m_chooser.Path()).GetString());
    HWND list = ::GetDlgItem(GetSafeHwnd(), kIdIconList);
    const int side = ::GetSystemMetrics(SM_CXICON);
    for (int i = 0; i < m_chooser.IconCount(); ++i) {
        const LRESULT at = ::SendMessageW(list, LB_INSERTSTRING, WPARAM(i), LPARAM(u""));
        (void)::SendMessageW(list, LB_SETITEMDATA, WPARAM(at),
                             LPARAM(ExtractFileIcon(m_chooser.Path().c_str(), i, side)));
    }
    (void)::SendMessageW(list, LB_SETCURSEL, WPARAM(m_chooser.Index()), 0);
}

void CDlgIcon::GetIcon(std::string& path, int& index) const
{
    path = m_chooser.Path();
    index = m_chooser.Index();
}

void CDlgIcon::OnOK()
{
    char16_t text[1024] = {};
    (void)::GetDlgItemTextW(GetSafeHwnd(), kIdIconFileName, text, 1024);
    const bool inFileName = ::GetFocus() == ::GetDlgItem(GetSafeHwnd(), kIdIconFileName);
    const LRESULT selected = ::SendMessageW(::GetDlgItem(GetSafeHwnd(), kIdIconList), LB_GETCURSEL, 0, 0);
    if (!inFileName)
        m_chooser.Select(int(selected));
    const bool closes = m_chooser.OnOk(inFileName, CString(text).ToUtf8());
    if (inFileName) {
        ShowIcons();
        return;
    }
    if (selected < 0 && !closes) {
        if (HWND list = ::GetDlgItem(GetSafeHwnd(), kIdIconList))
            (void)::SetFocus(list);
        return;
    }
    if (closes)
        EndDialog(IDOK);
}

void CDlgIcon::OnBrowse()
{
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, kIconFilter, this);
    const CString title(u"Choose Icon");
    chooser.m_ofn.lpstrTitle = title;
    if (chooser.DoModal() != IDOK)
        return;
    m_chooser.Browse(chooser.GetPathName().ToUtf8());
    ShowIcons();
}

void CDlgIcon::OnListDblClk()
{
    (void)PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void CDlgIcon::OnDestroy()
{
    ReleaseIcons();
    CDialog::OnDestroy();
}

void CDlgIcon::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (nIDCtl == kIdIconList && lpMeasureItemStruct != nullptr) {
        lpMeasureItemStruct->itemHeight = UINT(::GetSystemMetrics(SM_CYICON) + 12);
        return;
    }
    CDialog::OnMeasureItem(nIDCtl, lpMeasureItemStruct);
}

void CDlgIcon::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT item)
{
    if (nIDCtl != kIdIconList || item == nullptr) {
        CDialog::OnDrawItem(nIDCtl, item);
        return;
    }
    if (int(item->itemID) < 0)
        return;
    CDC* dc = CDC::FromHandle(item->hDC);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&item->rcItem, selected ? ::GetSysColor(COLOR_HIGHLIGHT) : kDeselectedFill);
    if (auto icon = HICON(item->itemData); icon != nullptr)
        (void)dc->DrawIcon(item->rcItem.left + 2, item->rcItem.top + 4, icon);
}
