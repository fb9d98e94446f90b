// CDlgRename: the rename window (dialog 6033) over one CQDRenameRun: the
// search runs once the window is on screen (timer 1, period 0) and fills
// the check-box tree as it finds occurrences; "Rename" applies the ticked
// ones (timer 2, period 0) and ends with IDOK. A search that finds nothing
// closes the window as cancelled. Enter never closes it.
//
// The tree's check boxes are the ticks the apply reads; a click on a box
// sets every item below it to the box's new state. The tree is the plain
// tree control: the IDE tree's own expand glyph would sit over the boxes
// of the items that have children.
#pragma once

#include "lumide/rename/model/CQDRenameResults.h"
#include "lumide/rename/model/CQDRenameRun.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lummfc/controls/CTreeCtrl.h"
#include "lummfc/controls/CProgressCtrl.h"

#include <map>

namespace lumide::rename {
class RenameHost;
}

class CDlgRename : public CQDResizeDialog {
public:
    static constexpr UINT_PTR kSearchTimer = 1;
    static constexpr UINT_PTR kApplyTimer = 2;

    explicit CDlgRename(lumide::rename::RenameHost& host, CWnd* pParent = nullptr);
    ~CDlgRename() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- what the tests read ----
    CTreeCtrl& Tree() { return m_wndTree; }
    lumide::rename::CQDRenameResults& Results() { return m_results; }
    lumide::rename::CQDRenameResults::Item* ItemOf(HTREEITEM item) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnTimer(UINT_PTR nIDEvent);
    void OnRename();
    void OnCancelButton();
    void OnTreeClick(NMHDR* header, LRESULT* result);
    void OnTreeDblClick(NMHDR* header, LRESULT* result);
    LUM_DECLARE_MESSAGE_MAP()

private:
    void Search();
    void Apply();
    void Inserted(lumide::rename::CQDRenameResults::Item* item);
    void EnableButtons(bool on);
    // The tree's ticks into the results, and back from them.
    void ReadChecks(HTREEITEM from);
    void ShowChecks(HTREEITEM from);
    HTREEITEM ItemUnderCursor(UINT* flags) const;

    lumide::rename::CQDRenameResults m_results;
    lumide::rename::CQDRenameRun m_run;
    CTreeCtrl m_wndTree;
    CProgressCtrl m_wndProgress;
    std::map<HTREEITEM, lumide::rename::CQDRenameResults::Item*> m_items;
    std::map<const lumide::rename::CQDRenameResults::Item*, HTREEITEM> m_handles;
    bool m_searched = false;
};
