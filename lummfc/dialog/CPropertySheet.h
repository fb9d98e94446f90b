// Property pages and sheets.
//
// CPropertyPage is a dialog made as a child window from its table (the
// caption, frame and popup styles taken off, DS_CONTROL and
// WS_EX_CONTROLPARENT put on), so that the dialog holding it, a sheet or
// any dialog of the program's, runs the keys of the page's controls as its
// own: Tab walks from the host's controls through the page's and back.
//
// CPropertySheet holds pages and shows one at a time in its page area,
// making each page's window when it is first shown. As a sheet it has a
// tab strip ("SysTabControl32") with a tab a page, named by the page's
// caption, and OK, Cancel and Apply (enabled once a page calls
// SetModified); a click on a tab, Ctrl+Tab and Ctrl+Shift+Tab move between
// the pages, each time asking the page shown to let go (OnKillActive). In wizard mode it has Back, Next,
// Finish and Cancel; SetWizardButtons (PSWIZB_*) chooses which of Back,
// Next and Finish are offered (SetFinishText leaves Finish alone), and the
// pages steer the moves:
// 1. Next asks the page's OnWizardNext: 0 goes to the next page, -1 stays,
//    any other value goes to the page of that template id; Back does the
//    same with OnWizardBack and the previous page.
// 2. Leaving a page asks its OnKillActive (FALSE stays); the page shown
//    hears OnSetActive.
// 3. Finish asks OnWizardFinish; TRUE ends DoModal with ID_WIZFINISH.
// Cancel asks the page's OnQueryCancel, then every made page's OnReset.
// OK asks the page's OnKillActive, then every made page's OnApply.
//
// The sheet is a dialog of its own table.
#pragma once

#include "lummfc/dialog/CDialog.h"

#include <vector>

// Wizard buttons (SetWizardButtons).
enum : DWORD {
    PSWIZB_BACK = 0x00000001,
    PSWIZB_NEXT = 0x00000002,
    PSWIZB_FINISH = 0x00000004,
    PSWIZB_DISABLEDFINISH = 0x00000008,
};

// The sheet's buttons (PressButton).
enum : int {
    PSBTN_BACK = 0,
    PSBTN_NEXT = 1,
    PSBTN_FINISH = 2,
    PSBTN_OK = 3,
    PSBTN_APPLYNOW = 4,
    PSBTN_CANCEL = 5,
};

// The command ids of the sheet's buttons.
enum : int {
    ID_APPLY_NOW = 0x3021,
    ID_WIZBACK = 0x3023,
    ID_WIZNEXT = 0x3024,
    ID_WIZFINISH = 0x3025,
};

// A page tells its sheet it changed (wParam its window) or no longer has.
enum : UINT {
    PSM_CHANGED = WM_USER + 104,
    PSM_UNCHANGED = WM_USER + 109,
};

class CPropertySheet;

class CPropertyPage : public CDialog {
    LUM_DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCWSTR lpszTemplateName, UINT nIDCaption = 0);
    ~CPropertyPage() override;

    // A child window of the parent, from the page's table.
    using CDialog::Create;
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr) override;

    virtual BOOL OnSetActive();
    // Checks and takes the page's data (UpdateData(TRUE)).
    virtual BOOL OnKillActive();
    // Calls OnOK; TRUE.
    virtual BOOL OnApply();
    // Calls OnCancel.
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();
    // A page's OK and Cancel do nothing of their own: the sheet ends.
    void OnOK() override;
    void OnCancel() override;

    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified ? TRUE : FALSE; }
    // The keys belong to the dialog holding the page.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    UINT m_nIDCaption = 0;

private:
    DialogTemplate m_childTemplate;
    bool m_bModified = false;
};

class CPropertySheet : public CDialog {
    LUM_DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(LPCWSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const { return GetPage(m_active); }
    int GetActiveIndex() const { return m_active; }
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);

    void SetWizardMode() { m_bWizard = true; }
    BOOL IsWizard() const { return m_bWizard ? TRUE : FALSE; }
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCWSTR lpszText);
    void SetTitle(LPCWSTR lpszText, UINT nStyle = 0);
    BOOL PressButton(int nButton);

    // IDOK or IDCANCEL; in wizard mode ID_WIZFINISH or IDCANCEL; -1 for a
    // sheet without pages or a window that cannot be made.
    INT_PTR DoModal() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnApplyNow();
    void OnWizardBack();
    void OnWizardNext();
    void OnWizardFinish();
    LRESULT OnPageChanged(WPARAM wParam, LPARAM lParam);
    LRESULT OnPageUnchanged(WPARAM wParam, LPARAM lParam);
    void OnTabChanging(NMHDR* pNMHDR, LRESULT* pResult);
    void OnTabChanged(NMHDR* pNMHDR, LRESULT* pResult);

    LUM_DECLARE_MESSAGE_MAP()

private:
    DialogTemplate BuildTable() const;
    // Whether the tab control's class is there to give a sheet its strip.
    static bool HasTabStrip();
    // The largest page's size in dialog units.
    void LargestPage(short* cx, short* cy) const;
    // Makes (first time) and shows page n, hiding the one shown; FALSE
    // when it cannot be made.
    BOOL ShowPage(int nPage);
    // Leaves the page shown for page n, asking OnKillActive first.
    BOOL MoveTo(int nPage);
    int FindPageByTemplate(UINT nIDTemplate) const;
    // Moves as a page's OnWizardBack or OnWizardNext answered: -1 stays, 0
    // goes `step` pages on, anything else to the page of that template id.
    void FollowWizardAnswer(LRESULT answer, int step);
    void ApplyWizardButtons();
    // The shown page's answer to `ask`; true when no page shows.
    bool ShownPageAllows(BOOL (CPropertyPage::*ask)());

    std::vector<CPropertyPage*> m_pages;
    DialogTemplate m_sheetTemplate;
    std::u16string m_caption;
    std::u16string m_finishText = u"Finish";
    int m_active = 0;
    bool m_bWizard = false;
    DWORD m_wizardButtons = PSWIZB_BACK | PSWIZB_NEXT;
    RECT m_pageArea{};  // pixels of the sheet's client area
};
