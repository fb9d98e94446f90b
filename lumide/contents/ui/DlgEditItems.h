// CDlgEditItems: the items page of a contents editor (child dialog 476):
// the item list on the left, the selected item's properties in a grid on
// the right, a split bar between them. The page never makes items: the
// owning dialog does (message 8024 from the list) and shows them here;
// the page shows, renames (8026) and deletes (8025) them and writes grid
// edits into the item and its element, all through the owner's model.
// Enter and Escape reach the owning dialog as messages 3225 and 3226.
#pragma once

#include "lumide/contents/ui/LumcodeeditListBox.h"
#include "lumide/wizards/base/QDResizeDialog.h"

#include "lumdesignkit/controls/splitbar/CTiSplitBar.h"
#include "lumdesignkit/propgrid/CTiPropGrid.h"

namespace lumide::contents {
class SplitterContentsModel;
}

inline constexpr UINT kItemsPageEnter = 3225;
inline constexpr UINT kItemsPageEscape = 3226;

class CDlgEditItems : public CQDResizeDialog {
public:
    explicit CDlgEditItems(CWnd* pParent = nullptr);
    CDlgEditItems(UINT nIDTemplate, CWnd* pParent, UINT nFlags);
    ~CDlgEditItems() override;

    // The owner's items; the list is filled from them.
    void SetModel(lumide::contents::SplitterContentsModel* model) { m_pModel = model; }
    // The property pane's grid, whose pickers the grid's buttons open.
    void SetPaneGrid(CTiPropGrid* grid) { m_pPaneGrid = grid; }
    // The list's rows again from the model, the grid emptied.
    void ReloadItems();
    // The list and the grid emptied, before the model lets its items go.
    void ReleaseItems();
    // Shows the model's selected item (or none) in the list and the grid.
    void ShowSelectedItem();
    void SetReadOnlyMode(bool readOnly);

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void SetResizeAnchors();
    // One edited grid row written: false when refused.
    virtual bool ApplyItemValue(CXTPPropertyGridItem* row);
    virtual void RecalcPanes();
    // The list's title.
    virtual const char16_t* ListTitle() const { return u" Splitter Item"; }

    CLumcodeeditListBox m_wndList;
    CTiPropGrid m_wndGrid;
    CTiSplitBar m_wndSplit;

protected:
    void OnOK() override;
    void OnCancel() override;
    LRESULT OnGridNotify(WPARAM wParam, LPARAM lParam);
    LRESULT OnSplitMoved(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnRenamed(WPARAM wParam, LPARAM lParam);
    void OnSelChange();
    LUM_DECLARE_MESSAGE_MAP()

private:
    void SetPaneLimits();

    lumide::contents::SplitterContentsModel* m_pModel = nullptr;
    CTiPropGrid* m_pPaneGrid = nullptr;
};
