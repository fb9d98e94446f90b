// CDlgWizardPage: a page of a hand-made wizard. The host dialog creates the
// window of every page at one place, links the pages with SetPages and
// keeps its current page from the answers of GoBack and GoNext, the only
// operations that change which page is visible. A move:
//   1. asks CanGoBack or CanGoNext (by default: is that neighbour linked);
//   2. refuses (null, nothing changes) when the answer is FALSE, and also
//      when a derived page answers TRUE without a linked neighbour;
//   3. shows the neighbour, then hides this page, so the neighbour's
//      OnShowPage runs while this page is still visible;
//   4. answers the neighbour.
// OnShowPage runs whenever the window becomes visible, never on hiding.
// The page exchanges no data of its own. It does not own its neighbours.
#pragma once

#include "lummfc/dialog/CPropertySheet.h"

class CDlgWizardPage : public CPropertyPage {
    LUM_DECLARE_DYNAMIC(CDlgWizardPage)
public:
    explicit CDlgWizardPage(UINT nIDTemplate);
    ~CDlgWizardPage() override;

    // Either may be null; moves never change the links.
    void SetPages(CDlgWizardPage* pPrev, CDlgWizardPage* pNext);
    CDlgWizardPage* GetPrevPage() const { return m_pPrevPage; }
    CDlgWizardPage* GetNextPage() const { return m_pNextPage; }

    virtual void OnShowPage();
    virtual BOOL CanGoBack();
    virtual BOOL CanGoNext();
    virtual CDlgWizardPage* GoBack();
    virtual CDlgWizardPage* GoNext();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnShowWindow(BOOL bShow, UINT nStatus);
    LUM_DECLARE_MESSAGE_MAP()

private:
    CDlgWizardPage* MoveTo(CDlgWizardPage* pTarget);

    CDlgWizardPage* m_pPrevPage = nullptr;
    CDlgWizardPage* m_pNextPage = nullptr;
};
