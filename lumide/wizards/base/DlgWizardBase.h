// CDlgWizardBase: the modal frame of the IDE's new-item wizards (dialog
// 4108): a header image across the top, a page area, a separator line and
// Previous, Next, Finish and Cancel. The derived wizard owns its pages
// (CQDWizardPage), links them and shows the first in InitPages; the frame
// drives Previous and Next through the chain and closes with IDOK only when
// OnFinish succeeds.
//
// Button rules, evaluated before every message the dialog pre-translates
// and after every move:
//   - Finish: on without a current page or while it has no window, else
//     exactly when the current page is complete;
//   - Previous: on without a current page or while it has no window, else
//     exactly when the current page has a previous page;
//   - Next: on only when the current page has a window, a next page and is
//     complete.
// It is a plain framework dialog (fixed size), not the resizable base, but
// shows the application icon as every IDE dialog does.
#pragma once

#include "lumide/wizards/base/QDWizardPage.h"
#include "lummfc/controls/CButton.h"
#include "lummfc/controls/CStatic.h"
#include "lummfc/dialog/CDialog.h"
#include "lumstrings/strings/CString.h"

class CCmdUI;

class CDlgWizardBase : public CDialog {
    LUM_DECLARE_DYNAMIC(CDlgWizardBase)
public:
    explicit CDlgWizardBase(CWnd* pParent = nullptr);
    ~CDlgWizardBase() override;

    // The wizard's work on Finish; the dialog closes only on TRUE.
    virtual BOOL OnFinish();
    // Called at the end of OnInitDialog: link the pages, show the first.
    virtual void InitPages();

    // Shows a page directly (the first one): made when it has no window,
    // its InitChain run, placed on the page area and shown, the page before
    // hidden; the caption, header image and Previous/Next follow it.
    void ShowPage(CQDWizardPage* pPage, const CString& caption);

    CQDWizardPage* GetCurrentPage() const { return m_pCurrentPage; }
    // The page area in client coordinates (set by OnInitDialog).
    const CRect& GetPageRect() const { return m_rcPage; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnPrevious();
    void OnNext();
    void OnUpdateFinish(CCmdUI* pCmdUI);
    void OnUpdatePrevious(CCmdUI* pCmdUI);
    void OnUpdateNext(CCmdUI* pCmdUI);
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    LUM_DECLARE_MESSAGE_MAP()

    CButton m_btnPrevious;
    CButton m_btnNext;
    CButton m_btnFinish;
    CStatic m_stcHeader;
    CStatic m_stcPageArea;
    CStatic m_stcLine;

private:
    // A page the move answered becomes current, with its image and links.
    void TakeMovedPage(CQDWizardPage* pPage);
    void ShowPageImage(CQDWizardPage* pPage);
    void UpdateButtons();
    bool CurrentHasWindow() const;

    CRect m_rcPage;
    CQDWizardPage* m_pCurrentPage = nullptr;
    CBitmap* m_pCurrentImage = nullptr;
    CBitmap m_bmpHeader;  // bitmap 913, the template's header image
    CBrush m_brLine;
};
