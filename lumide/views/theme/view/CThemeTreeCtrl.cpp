// The theme view's tree (CThemeTreeCtrl.h).
#include "lumide/views/theme/view/CThemeTreeCtrl.h"

#include "lumide/views/theme/ThemeFolderItems.h"

// Adds clickable extern and packed marks to the tree, keeping each mark as the item's state image
// index.
LUM_IMPLEMENT_DYNCREATE(CThemeTreeCtrl, CTiTreeCtrlBase)

LUM_BEGIN_MESSAGE_MAP(CThemeTreeCtrl, CTiTreeCtrlBase)
    LUM_ON_WM_LBUTTONDOWN()
LUM_END_MESSAGE_MAP()

int CThemeTreeCtrl::GetMark(HTREEITEM item) const
{
    // The index sits in bits 12 to 15 of the item state: mark 2 is stored as 0x2000 and read back
    // as 2.
    return item != nullptr ? int((GetItemState(item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12) : 0;
}

void CThemeTreeCtrl::SetMark(HTREEITEM item, int mark)
{
    if (item != nullptr)
        SetItemState(item, INDEXTOSTATEIMAGEMASK(UINT(mark)), TVIS_STATEIMAGEMASK);
}

void CThemeTreeCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    UINT where = 0;
    HTREEITEM item = HitTest(point, &where);
    const int mark = GetMark(item);
    if (item == nullptr || (where & TVHT_ONITEMSTATEICON) == 0 || mark == lumide::theme::kNoMark) {
        CTiTreeCtrlBase::OnLButtonDown(flags, point);
        return;
    }
    // Sent before the mark changes, so the parent must not read the new mark here.
    if (CWnd* parent = GetParent())
        parent->SendMessage(kMsgMarkChanged, 0, 0);
    // Mark 1 becomes 2, and 2 goes back to 1.
    SetMark(item, mark < lumide::theme::kPackedMark ? mark + 1 : lumide::theme::kExternMark);
}
