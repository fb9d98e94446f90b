// CQDWizardPage (QDWizardPage.h).
#include "lumide/wizards/base/QDWizardPage.h"

#include "lumdesignkit/util/TiWindowHelpers.h"

// Links wizard pages in a chain, creates their windows on demand and checks their content. GoNext
// validates this page before ShowPage swaps the windows; GoBack swaps without a check.
// Completeness is asked backwards along the chain, full validation runs forwards, and both rely on
// the links ending in null, never in a ring.
LUM_IMPLEMENT_DYNAMIC(CQDWizardPage, CXTPPropertyPage)

CQDWizardPage::CQDWizardPage(UINT nIDTemplate) : CXTPPropertyPage(nIDTemplate, 0), m_nTemplateId(nIDTemplate) {}

CQDWizardPage::~CQDWizardPage() = default;

void CQDWizardPage::Init() {}

// On the third page this asks the second, which asks the first, where TRUE ends it. An override
// that skips this call drops the earlier pages' answers.
BOOL CQDWizardPage::IsPageComplete() { return m_pPrevPage ? m_pPrevPage->IsPageComplete() : TRUE; }

BOOL CQDWizardPage::ValidateAll()
{
    // Going back to the first page makes the result independent of the page asked.
    if (m_pPrevPage)
        return m_pPrevPage->ValidateAll();
    for (CQDWizardPage* page = this; page; page = page->m_pNextPage) {
        const BOOL passed = page->GetSafeHwnd() ? page->ValidatePage() : page->ValidateUncreated();
        if (!passed)
            return FALSE;
    }
    return TRUE;
}

BOOL CQDWizardPage::ValidatePage() { return TRUE; }

BOOL CQDWizardPage::ValidateUncreated() { return TRUE; }

void CQDWizardPage::SetPages(CQDWizardPage* pPrev, CQDWizardPage* pNext)
{
    m_pPrevPage = pPrev;
    m_pNextPage = pNext;
}

CBitmap* CQDWizardPage::GetPageImage() { return m_bmpPage.IsEmpty() ? nullptr : &m_bmpPage; }

BOOL CQDWizardPage::LoadPageImage(UINT nIDBitmap) { return MakeBmp(m_bmpPage, int(nIDBitmap)) ? TRUE : FALSE; }

CQDWizardPage* CQDWizardPage::ShowPage(CQDWizardPage* pTarget)
{
    if (pTarget == nullptr || GetSafeHwnd() == nullptr)
        return nullptr;
    if (pTarget->GetSafeHwnd() == nullptr) {
        CWnd* parent = GetParent();
        if (!pTarget->Create(pTarget->m_nTemplateId, parent))
            return pTarget;
        CRect place;
        // Screen coordinates, converted below because a child window is placed in its parent's
        // client area.
        GetWindowRect(&place);
        if (parent)
            parent->ScreenToClient(&place);
        pTarget->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                              SWP_NOZORDER | SWP_NOACTIVATE);
        pTarget->Init();
    }
    pTarget->ShowWindow(SW_SHOW);
    ShowWindow(SW_HIDE);
    return pTarget;
}

CQDWizardPage* CQDWizardPage::GoBack() { return ShowPage(m_pPrevPage); }

CQDWizardPage* CQDWizardPage::GoNext()
{
    if (GetSafeHwnd() == nullptr || !ValidatePage())
        return nullptr;
    // On the last page the target is null and so is the answer.
    return ShowPage(m_pNextPage);
}

void CQDWizardPage::InitChain()
{
    Init();
    // The walk stops at the first page without a window; that page gets its Init from ShowPage
    // when reached.
    for (CQDWizardPage* page = m_pNextPage; page && page->GetSafeHwnd(); page = page->m_pNextPage)
        page->Init();
}
