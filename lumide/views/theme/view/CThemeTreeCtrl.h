// CThemeTreeCtrl: the theme view's tree. A left click on an item's mark
// (its state image) toggles it between extern (1) and packed (2) without
// selecting anything, and tells the view (message 6025) that the theme
// changed; every other click is the tree's.
#pragma once

#include "lumdesignkit/controls/tree/CTiTreeCtrlBase.h"

class CThemeTreeCtrl : public CTiTreeCtrlBase {
    LUM_DECLARE_DYNCREATE(CThemeTreeCtrl)
public:
    static constexpr UINT kMsgMarkChanged = 6025;

    // The mark of an item (0 none, 1 extern, 2 packed) and setting it.
    int GetMark(HTREEITEM item) const;
    void SetMark(HTREEITEM item, int mark);

protected:
    void OnLButtonDown(UINT flags, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()
};
