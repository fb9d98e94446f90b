// The member pages' shared half (CDlgUCompPage.h).
#include "lumide/dialogs/ucomp/CDlgUCompPage.h"

#include "lumide/resources/DialogsResources.h"

#include "lummfc/gdi/CDC.h"
#include "lummfc/dialog/DialogManager.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

LUM_BEGIN_MESSAGE_MAP(CDlgUCompPage, CDialog)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgUCompPage::CDlgUCompPage(UINT templateId, lumide::dialogs::UCompSite& site) : CDialog(templateId, nullptr), m_site(site)
{
    lumide::RegisterDialogsResources();
}

void CDlgUCompPage::SetScan(const lumide::wizards::UserObjectScan& scan)
{
    m_className = scan.className.GetString();
    m_superName = scan.baseClass.GetString();
    m_functions.clear();
    for (const Cy_XString& name : scan.functions)
        m_functions.emplace_back(name.GetString());
    m_properties.clear();
    for (const Cy_XString& name : scan.properties)
        m_properties.emplace_back(name.GetString());
}

bool CDlgUCompPage::CreatePage(CWnd* parent, const CRect& place)
{
    if (!Create(m_nIDTemplate, parent))
        return false;
    MoveWindow(&place, FALSE);
    ShowWindow(SW_SHOW);
    return true;
}

BOOL CDlgUCompPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    return TRUE;
}

void CDlgUCompPage::ShowClass(int superId, int listId, const std::vector<std::string>& rows)
{
    SetText(lumide::kIdUCompClassName, m_className);
    SetText(superId, m_superName);
    HWND list = ::GetDlgItem(m_hWnd, listId);
    ::SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& row : rows)
        ::SendMessageW(list, LB_ADDSTRING, 0, LPARAM(static_cast<LPCWSTR>(CString::FromUtf8(row.c_str()))));
}

std::string CDlgUCompPage::Text(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text.ToUtf8();
}

std::string CDlgUCompPage::AccessWord() const
{
    const LRESULT at = ::SendMessageW(::GetDlgItem(m_hWnd, lumide::kIdUCompAccess), CB_GETCURSEL, 0, 0);
    return at >= 0 && at < 3 ? kAccessWords[at] : kAccessWords[0];
}

void CDlgUCompPage::SetText(int id, const std::string& text)
{
    SetDlgItemText(id, CString::FromUtf8(text.c_str()));
}

BOOL CDlgUCompPage::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return FALSE;
    return CDialog::PreTranslateMessage(pMsg);
}

HBRUSH CDlgUCompPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd && pWnd->GetDlgCtrlID() == lumide::kIdUCompTitle)
        pDC->SetTextColor(kTitleColour);
    return brush;
}
