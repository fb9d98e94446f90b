// CTiCheckTreeCtrl: a tree with tri-state check boxes. An item's state
// image is its check state: 1 unchecked, 2 checked, 3 partly checked.
// Ticking an item ticks or clears its whole subtree and recomputes every
// ancestor: all children 1 gives 1, all 2 gives 2, anything else 3. The
// tree tells nobody; its owner reads the states.
#pragma once

#include "lumdesignkit/controls/tree/CTiTreeCtrlBase.h"

class CTiCheckTreeCtrl : public CTiTreeCtrlBase {
    LUM_DECLARE_DYNCREATE(CTiCheckTreeCtrl)

public:
    CTiCheckTreeCtrl();
    ~CTiCheckTreeCtrl() override;

    // 1 or 2 for those state images, 3 for anything else.
    int GetCheckState(HTREEITEM item) const;
    BOOL ToggleItem(HTREEITEM item);
    // Toggles the item whose state image is at the client point.
    BOOL ClickList(CPoint point, BOOL flag = FALSE);
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    // The tick of the item, its following siblings and all their subtrees.
    void CheckChild(HTREEITEM item, BOOL tick);
    // From the item up to the root, each from its direct children.
    void CheckParent(HTREEITEM item);
    int StateOf(HTREEITEM item) const;
    void SetState(HTREEITEM item, int state);

    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()
};
