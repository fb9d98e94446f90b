// The what's-new dialog's window (CDlgWhatsNew.h).
#include "lumide/dialogs/whatsnew/CDlgWhatsNew.h"

#include "lumide/resources/IdeDialogsResources.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/window/WndMsgMap.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <utility>

using lumide::dialogs::WhatsNewList;

// Runs the what's-new pages as a modal dialog. DoModal loads the list and gives up before any
// window is made if there is nothing to show; OnInitDialog then lays the page window over the
// template's placeholder and shows page 0. ShowPage is the one place that changes page and
// counter, for the first page as for Next. On resizing, the base class moves the placeholder and
// FitBrowser copies its rectangle to the page window.
LUM_BEGIN_MESSAGE_MAP(CDlgWhatsNew, CQDResizeDialog)
    LUM_ON_BN_CLICKED(lumide::kIdWhatsNewNext, OnNext)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_DESTROY()
LUM_END_MESSAGE_MAP()

CDlgWhatsNew::CDlgWhatsNew(CWnd* pParent, WhatsNewSettings settings, bool& showOnStartup)
    : CQDResizeDialog(lumide::kIdWhatsNewDialog, pParent, 0), m_settings(std::move(settings)),
      m_showOnStartup(showOnStartup)
{
    // The dialog template comes from these resources, so they are registered before DoModal needs
    // it.
    lumide::RegisterIdeDialogsResources();
}

CDlgWhatsNew::~CDlgWhatsNew() = default;

std::optional<WhatsNewList> CDlgWhatsNew::LoadWhatsNewList(const WhatsNewSettings& settings)
{
    return lumide::dialogs::LoadWhatsNewList(settings.listPath, settings.countryCode);
}

INT_PTR CDlgWhatsNew::DoModal()
{
    std::optional<WhatsNewList> list = LoadWhatsNewList(m_settings);
    if (!list || list->urls.empty())
        return -1;
    m_list = std::move(*list);
    m_count = static_cast<int>(m_list.urls.size());
    // Set back so that a second DoModal on the same object starts without a current page.
    m_current = -1;
    return CQDResizeDialog::DoModal();
}

BOOL CDlgWhatsNew::OnInitDialog()
{
    CQDResizeDialog::OnInitDialog();
    AlignButton(m_hWnd, {::GetDlgItem(m_hWnd, IDCANCEL), ::GetDlgItem(m_hWnd, lumide::kIdWhatsNewNext)}, 1);
    CRect place;
    if (CWnd* placeholder = GetDlgItem(lumide::kIdWhatsNewPlaceholder)) {
        placeholder->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    // A window left over from a failed Create is destroyed, so Browser() gives null and ShowPage
    // and FitBrowser do nothing.
    if (!m_browser.Create(place, this, lumide::kIdWhatsNewBrowser, m_settings.installFolder) &&
        m_browser.GetSafeHwnd() != nullptr)
        m_browser.DestroyWindow();
    ShowPage(0);
    if (m_count < 2) {
        ::ShowWindow(::GetDlgItem(m_hWnd, lumide::kIdWhatsNewCounter), SW_HIDE);
        ::ShowWindow(::GetDlgItem(m_hWnd, lumide::kIdWhatsNewNext), SW_HIDE);
    }
    CheckDlgButton(lumide::kIdWhatsNewDontShow, m_showOnStartup ? BST_UNCHECKED : BST_CHECKED);
    // The points are fractions of the size change: (0,0) to (1,1) stretches both ways, (0,1) to
    // (1,1) keeps to the bottom and widens, (1,1) twice only moves with the corner.
    SetResize(lumide::kIdWhatsNewPlaceholder, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    SetResize(lumide::kIdWhatsNewDontShow, CXTPResizePoint(0, 1), CXTPResizePoint(1, 1));
    for (UINT id : {UINT(lumide::kIdWhatsNewCounter), UINT(lumide::kIdWhatsNewNext), UINT(IDCANCEL)})
        SetResize(id, CXTPResizePoint(1, 1), CXTPResizePoint(1, 1));
    if (CWnd* close = GetDlgItem(IDCANCEL))
        close->SetFocus();
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it to the
    // first control.
    return FALSE;
}

void CDlgWhatsNew::ShowPage(int index)
{
    if (Browser() == nullptr || index < 0 || index >= m_count)
        return;
    const std::string address =
        lumide::dialogs::WhatsNewPageAddress(m_list.urls[static_cast<size_t>(index)], m_settings.installFolder);
    // An entry without a url leaves the previous page standing, while the counter still moves on.
    if (!address.empty())
        m_browser.Navigate2(address);
    m_current = index;
    SetDlgItemText(lumide::kIdWhatsNewCounter,
                   CString::FromUtf8(lumide::dialogs::WhatsNewCounter(index, m_count).c_str()));
}

void CDlgWhatsNew::OnNext()
{
    ShowPage(lumide::dialogs::NextWhatsNewPage(m_current, m_count));
}

void CDlgWhatsNew::OnCancel()
{
    const bool show = IsDlgButtonChecked(lumide::kIdWhatsNewDontShow) != BST_CHECKED;
    // Writes through the reference given to the constructor, so the caller's option must outlive
    // the dialog.
    if (show != m_showOnStartup)
        m_showOnStartup = show;
    CQDResizeDialog::OnCancel();
}

void CDlgWhatsNew::FitBrowser()
{
    // Sizing can happen before OnInitDialog has made the page window.
    if (Browser() == nullptr || !m_browser.IsWindowVisible())
        return;
    CWnd* placeholder = GetDlgItem(lumide::kIdWhatsNewPlaceholder);
    if (placeholder == nullptr)
        return;
    CRect place;
    placeholder->GetWindowRect(&place);
    ScreenToClient(&place);
    m_browser.MoveWindow(&place);
}

void CDlgWhatsNew::OnSize(UINT nType, int cx, int cy)
{
    // The base class goes first, because it moves the placeholder that FitBrowser measures.
    CQDResizeDialog::OnSize(nType, cx, cy);
    FitBrowser();
}

void CDlgWhatsNew::OnDestroy()
{
    // Saved before the base class handles the message, while the window still has a placement to
    // read.
    SavePlacement(u"WhatsNew");
    CQDResizeDialog::OnDestroy();
}
