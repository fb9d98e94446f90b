// CXTPCustomizeToolbarsPage: the customise sheet's toolbars page: every
// customisable toolbar (and the menu bar) that is visible or may be
// closed, with a check mark while it shows; ticking shows the bar and
// clearing hides it. New adds a toolbar of the user's ("Custom 1", ...),
// Rename edits the title of one of the user's in the list, Delete removes
// one of the user's, Reset (104) asks and hands a built-in bar to
// ResetToolbar, which restores the bar's controls from its table.
#pragma once

#include "lumuikit/resize/CXTPPropertyPage.h"
#include "lummfc/controls/CListCtrl.h"

class CXTPCommandBars;
class CXTPCustomizeSheet;
class CXTPToolBar;

class CXTPCustomizeToolbarsPage : public CXTPPropertyPage {
    LUM_DECLARE_DYNAMIC(CXTPCustomizeToolbarsPage)
public:
    explicit CXTPCustomizeToolbarsPage(CXTPCustomizeSheet* pSheet);
    ~CXTPCustomizeToolbarsPage() override;

    BOOL OnInitDialog() override;

    CXTPCustomizeSheet* GetSheet() const { return m_pSheet; }
    CXTPCommandBars* GetCommandBars() const;
    // The toolbar of the list's selected entry, or null.
    CXTPToolBar* GetSelectedToolBar() const;
    // The toolbar of list entry nItem, or null.
    CXTPToolBar* GetItemToolBar(int nItem) const;

    // Fills the list again, keeping the selection and the top entry.
    virtual void RefreshToolbarsList();
    // Enables the buttons for the selected entry.
    virtual void UpdateButtons();
    // A built-in toolbar the user chose to reset (already asked): the
    // kit's own gives it its table's controls again (Reset(FALSE)); an
    // application adds the rebuild of its run-time controls.
    virtual void ResetToolbar(CXTPToolBar* pToolBar);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNewToolbar();
    void OnRenameToolbar();
    void OnDeleteToolbar();
    void OnBeginRename(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndRename(NMHDR* pNMHDR, LRESULT* pResult);
    void OnResetToolbar();
    void OnToolbarChanged(NMHDR* pNMHDR, LRESULT* pResult);
    LUM_DECLARE_MESSAGE_MAP()

    CListCtrl m_checkList;
    CXTPCustomizeSheet* m_pSheet;
    // Set while the page fills the list: check changes are its own.
    bool m_bFilling = false;
};
