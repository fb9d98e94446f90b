// The HTML5 launch address dialog (CDlgHTML5LaunchUrl.h).
#include "lumide/build/ui/CDlgHTML5LaunchUrl.h"

#include "lumide/build/core/BrowserLaunch.h"
#include "lumide/build/core/BuildHost.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/resource/DialogTemplate.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

namespace lumide::build {
namespace {

constexpr DWORD kVisible = WS_VISIBLE;

DialogTemplate LaunchUrlTable()
{
    DialogTemplate t;
    t.caption = u"LaunchProject";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 290;
    t.cy = 66;
    t.items = {
        {u"Static", kLaunchUrlLabel, u"Input the index.html URL", 7, 8, 276, 10, kVisible},
        {u"Edit", kLaunchUrlEdit, u"", 7, 22, 276, 14, kVisible | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
        {u"Button", IDOK, u"OK", 176, 45, 50, 14, kVisible | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {u"Button", IDCANCEL, u"Cancel", 233, 45, 50, 14, kVisible | WS_TABSTOP},
    };
    return t;
}

}  // namespace

void RegisterLaunchUrlDialog()
{
    static const bool registered = [] {
        lummfc::RegisterDialogTemplate(lummfc::GetApplicationModule(), kLaunchUrlDialog, LaunchUrlTable());
        return true;
    }();
    (void)registered;
}

}  // namespace lumide::build

using namespace lumide::build;

LUM_BEGIN_MESSAGE_MAP(CDlgHTML5LaunchUrl, CQDResizeDialog)
    LUM_ON_CONTROL(EN_CHANGE, kLaunchUrlEdit, OnEditChange)
    LUM_ON_WM_CTLCOLOR()
LUM_END_MESSAGE_MAP()

CDlgHTML5LaunchUrl::CDlgHTML5LaunchUrl(BuildHost& host, int mode, CWnd* pParent)
    : CQDResizeDialog(kLaunchUrlDialog, pParent, 0), m_host(host), m_mode(mode == 1 ? 1 : 0)
{
    RegisterLaunchUrlDialog();
}

std::string CDlgHTML5LaunchUrl::GetUrl() const
{
    return LaunchAddress::GetUrl(m_host.ProjectOption("ajaxlaunchurl"), m_mode);
}

BOOL CDlgHTML5LaunchUrl::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    SetWindowText(m_mode == 1 ? u"QuickView" : u"LaunchProject");
    const std::string page = LaunchAddress::PageName(m_mode);
    SetDlgItemText(kLaunchUrlLabel, CString::FromUtf8("Input the " + page + " URL"));
    const std::string stored = m_host.ProjectOption("ajaxlaunchurl");
    SetDlgItemText(kLaunchUrlEdit, CString::FromUtf8(LaunchAddress::InitialText(stored, m_mode)));
    // Set after the text: its change notification enables by the box.
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(!stored.empty());
    return TRUE;
}

void CDlgHTML5LaunchUrl::OnEditChange()
{
    CString text;
    GetDlgItemText(kLaunchUrlEdit, text);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(!text.IsEmpty());
}

void CDlgHTML5LaunchUrl::OnOK()
{
    CString text;
    GetDlgItemText(kLaunchUrlEdit, text);
    LaunchAddress::Commit(m_host, text.ToUtf8(), m_mode);
    CQDResizeDialog::OnOK();
}

HBRUSH CDlgHTML5LaunchUrl::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = CQDResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == kLaunchUrlLabel)
        pDC->SetTextColor(kLaunchUrlLabelColour);
    return brush;
}
