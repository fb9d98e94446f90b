// CDlgWizardPage (DlgWizardPage.h).
#include "lumide/wizards/base/DlgWizardPage.h"

// Moves a wizard from page to page by swapping the visibility of windows that already exist.
// GoBack and GoNext ask the virtual checks first and pass the linked neighbour to MoveTo, whose
// answer tells the host its new current page.
LUM_IMPLEMENT_DYNAMIC(CDlgWizardPage, CPropertyPage)

LUM_BEGIN_MESSAGE_MAP(CDlgWizardPage, CPropertyPage)
    LUM_ON_WM_SHOWWINDOW()
LUM_END_MESSAGE_MAP()

CDlgWizardPage::CDlgWizardPage(UINT nIDTemplate) : CPropertyPage(nIDTemplate, 0) {}

CDlgWizardPage::~CDlgWizardPage() = default;

void CDlgWizardPage::SetPages(CDlgWizardPage* pPrev, CDlgWizardPage* pNext)
{
    m_pPrevPage = pPrev;
    m_pNextPage = pNext;
}

void CDlgWizardPage::OnShowPage() {}

// Asked anew on each GoBack, so an override may change its answer with the page's content.
BOOL CDlgWizardPage::CanGoBack() { return m_pPrevPage != nullptr; }

BOOL CDlgWizardPage::CanGoNext() { return m_pNextPage != nullptr; }

CDlgWizardPage* CDlgWizardPage::GoBack() { return CanGoBack() ? MoveTo(m_pPrevPage) : nullptr; }

CDlgWizardPage* CDlgWizardPage::GoNext() { return CanGoNext() ? MoveTo(m_pNextPage) : nullptr; }

CDlgWizardPage* CDlgWizardPage::MoveTo(CDlgWizardPage* pTarget)
{
    // A page that allows a move it has no neighbour for stays: showing
    // nothing would leave the host without a current page.
    if (pTarget == nullptr || pTarget->GetSafeHwnd() == nullptr)
        return nullptr;
    pTarget->ShowWindow(SW_SHOW);
    ShowWindow(SW_HIDE);
    return pTarget;
}

void CDlgWizardPage::DoDataExchange(CDataExchange*) {}

void CDlgWizardPage::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPropertyPage::OnShowWindow(bShow, nStatus);
    // Windows sends this message for hiding too; only showing is passed on.
    if (bShow)
        OnShowPage();
}
