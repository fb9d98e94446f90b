// The kit tree control: the framework tree joined to the kit's tree base.
#include "lumuikit/controls/CXTPTreeCtrl.h"

// Connects a window's messages to the tree base. Clicks go to the base first and stop there if it
// takes them; keys go to the framework tree first, so the base sees the caret already moved.
// Custom draw and item deletion arrive as notifications reflected from the parent through
// OnChildNotify.
LUM_IMPLEMENT_DYNAMIC(CXTPTreeCtrlBase, CTreeCtrl)
LUM_IMPLEMENT_DYNCREATE(CXTPTreeCtrl, CXTPTreeCtrlBase)

CXTPTreeCtrlBase::CXTPTreeCtrlBase()
{
    // The base works through this pointer, so it is set before any message can arrive.
    m_pTreeCtrl = this;
}

CXTPTreeCtrlBase::~CXTPTreeCtrlBase() = default;

BOOL CXTPTreeCtrlBase::PreTranslateMessage(MSG* pMsg)
{
    // One override answers for both bases and goes to the framework tree.
    return CTreeCtrl::PreTranslateMessage(pMsg);
}

BOOL CXTPTreeCtrlBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return CTreeCtrl::OnNotify(wParam, lParam, pResult);
}

BOOL CXTPTreeCtrlBase::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->hwndFrom == m_hWnd) {
            if (header->code == NM_CUSTOMDRAW) {
                LRESULT answer = CDRF_DODEFAULT;
                if (OnTreeCustomDraw(reinterpret_cast<NMTVCUSTOMDRAW*>(header), &answer)) {
                    if (pResult)
                        *pResult = answer;
                    return TRUE;
                }
            } else if (header->code == TVN_DELETEITEMW) {
                OnTreeItemDeleted(reinterpret_cast<NMTREEVIEWW*>(header)->itemOld.hItem);
            }
        }
    }
    return CTreeCtrl::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CXTPTreeCtrlBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
        // The casts to SHORT keep the sign, so 0xFFFF is -1 and not 65535.
        if (OnTreeButtonDown(static_cast<UINT>(wParam),
                             CPoint(static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam)))))
            return 0;
        break;
    case TVM_DELETEITEM: {
        const LRESULT result = CTreeCtrl::WindowProc(message, wParam, lParam);
        if (result)
            OnTreeItemsDeleted();
        return result;
    }
    case WM_KEYDOWN: {
        const LRESULT result = CTreeCtrl::WindowProc(message, wParam, lParam);
        // Handling the key may have destroyed the window by way of a notification.
        if (::IsWindow(m_hWnd))
            OnTreeKeyDown(static_cast<UINT>(wParam));
        return result;
    }
    default: break;
    }
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}

CXTPTreeCtrl::CXTPTreeCtrl() = default;
CXTPTreeCtrl::~CXTPTreeCtrl() = default;
