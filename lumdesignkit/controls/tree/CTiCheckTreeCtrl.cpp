// CTiCheckTreeCtrl (CTiCheckTreeCtrl.h).
#include "lumdesignkit/controls/tree/CTiCheckTreeCtrl.h"

LUM_IMPLEMENT_DYNCREATE(CTiCheckTreeCtrl, CTiTreeCtrlBase)

LUM_BEGIN_MESSAGE_MAP(CTiCheckTreeCtrl, CTiTreeCtrlBase)
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
LUM_END_MESSAGE_MAP()

CTiCheckTreeCtrl::CTiCheckTreeCtrl()
{
    EnableMultiSelect(TRUE);
}

CTiCheckTreeCtrl::~CTiCheckTreeCtrl() = default;

int CTiCheckTreeCtrl::StateOf(HTREEITEM item) const
{
    return static_cast<int>((GetItemState(item, TVIS_STATEIMAGEMASK) & TVIS_STATEIMAGEMASK) >> 12);
}

void CTiCheckTreeCtrl::SetState(HTREEITEM item, int state)
{
    SetItemState(item, INDEXTOSTATEIMAGEMASK(state), TVIS_STATEIMAGEMASK);
}

int CTiCheckTreeCtrl::GetCheckState(HTREEITEM item) const
{
    const int state = item ? StateOf(item) : 0;
    return state == 1 || state == 2 ? state : 3;
}

void CTiCheckTreeCtrl::CheckChild(HTREEITEM item, BOOL tick)
{
    for (HTREEITEM at = item; at; at = GetNextSiblingItem(at)) {
        SetState(at, tick ? 2 : 1);
        if (HTREEITEM child = GetChildItem(at))
            CheckChild(child, tick);
    }
}

void CTiCheckTreeCtrl::CheckParent(HTREEITEM item)
{
    for (HTREEITEM at = item; at; at = GetParentItem(at)) {
        bool allUnchecked = true;
        bool allChecked = true;
        for (HTREEITEM child = GetChildItem(at); child; child = GetNextSiblingItem(child)) {
            const int state = StateOf(child);
            allUnchecked = allUnchecked && state == 1;
            allChecked = allChecked && state == 2;
        }
        SetState(at, allUnchecked ? 1 : allChecked ? 2 : 3);
    }
}

BOOL CTiCheckTreeCtrl::ToggleItem(HTREEITEM item)
{
    if (!item)
        return FALSE;
    const BOOL tick = StateOf(item) != 2;
    SetState(item, tick ? 2 : 1);
    CheckParent(GetParentItem(item));
    if (HTREEITEM child = GetChildItem(item))
        CheckChild(child, tick);
    return TRUE;
}

BOOL CTiCheckTreeCtrl::ClickList(CPoint point, BOOL)
{
    UINT flags = 0;
    HTREEITEM item = HitTest(point, &flags);
    if (!item || !(flags & TVHT_ONITEMSTATEICON))
        return FALSE;
    return ToggleItem(item);
}

void CTiCheckTreeCtrl::OnLButtonDown(UINT, CPoint point)
{
    if (!ClickList(point))
        Default();
}

void CTiCheckTreeCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    if (!ClickList(point))
        Default();
}

BOOL CTiCheckTreeCtrl::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_SPACE && pMsg->hwnd == GetSafeHwnd()) {
        ToggleItem(GetSelectedItem());
        return TRUE;
    }
    return CTiTreeCtrlBase::PreTranslateMessage(pMsg);
}
