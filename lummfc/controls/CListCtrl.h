// CListCtrl: the CWnd in front of a "SysListView32" window; each member
// sends the control its message (LVM_...). Positions of selected items
// (GetFirstSelectedItemPosition) are the item index plus one, 0 for none.
#pragma once

#include "lumstrings/collections/Position.h"
#include "lummfc/controls/CHeaderCtrl.h"
#include "lummfc/controls/CEdit.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinControls.h"


// Drives a list view through item and column numbers: columns and items go in first, then state,
// selection, layout, sorting and label editing refer to them by index. An index is only the item's
// current place, so an insert, delete or sort can make a kept index name another item, while the
// value stored with SetItemData stays with its own item. The header and label edit objects are
// members, so they live no longer than this object.
class CListCtrl : public CWnd {
    LUM_DECLARE_DYNAMIC(CListCtrl)

public:
    using CWnd::Create;
    using CWnd::CreateEx;
    // The using-declarations above keep the base class overloads callable, as a Create declared
    // here would otherwise hide them.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL CreateEx(DWORD dwExStyle, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // ---- columns ----
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    // nWidth and nSubItem default to -1, which is neither a usable width nor a subitem number and
    // so marks the value as not given.
    int InsertColumn(int nCol, LPCWSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
    BOOL DeleteColumn(int nCol);
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    CHeaderCtrl* GetHeaderCtrl() const;

    // ---- items ----
    int GetItemCount() const;
    int InsertItem(const LVITEM* pItem);
    int InsertItem(int nItem, LPCWSTR lpszItem);
    int InsertItem(int nItem, LPCWSTR lpszItem, int nImage);
    int InsertItem(UINT nMask, int nItem, LPCWSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCWSTR lpszItem, int nImage, UINT nState, UINT nStateMask,
                 LPARAM lParam);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPWSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCWSTR lpszText);
    UINT GetItemState(int nItem, UINT nMask) const;
    // Only the state bits named in nMask change. To select an item without moving the focus, pass
    // LVIS_SELECTED as both nState and nMask.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL SetItemState(int nItem, LVITEM* pItem);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    // The check box's state with LVS_EX_CHECKBOXES (state image 2 is ticked).
    BOOL GetCheck(int nItem) const;
    // The state image number sits in bits 12 to 15 of the item state, so a ticked box reads 0x2000
    // (2 << 12) and an unticked one 0x1000.
    BOOL SetCheck(int nItem, BOOL fCheck = TRUE);

    // ---- selection ----
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);
    POSITION GetFirstSelectedItemPosition() const;
    // pos is taken by reference so that a loop can walk the selection until it is null. With items
    // 0 and 4 selected the first position is 1, which keeps item 0 distinct from the end.
    int GetNextSelectedItem(POSITION& pos) const;

    // ---- places and sight ----
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LPLVHITTESTINFO pInfo);
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL Scroll(CSize size);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL RedrawItems(int nFirst, int nLast);

    // ---- order and search ----
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
    // The compare function gets item indexes here, whereas with SortItems it gets the items'
    // lParam values, so a function written for one does not fit the other.
    BOOL SortItemsEx(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
    int FindItem(LVFINDINFO* pFindInfo, int nStart = -1) const;

    // ---- looks ----
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    CImageList* GetImageList(int nImageList) const;
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const;
    BOOL SetTextColor(COLORREF cr);
    COLORREF GetTextBkColor() const;
    BOOL SetTextBkColor(COLORREF cr);
    int GetStringWidth(LPCWSTR lpsz) const;
    BOOL SetItemCount(int nItems);

    // ---- label editing ----
    // The label's edit window while a label edit runs, else null.
    CEdit* EditLabel(int nItem);
    CEdit* GetEditControl() const;

private:
    CEdit* EditOf(HWND edit) const;
    // Mutable so that const members can change it.
    mutable CHeaderCtrl m_header;
    // Stands for the edit window of the running label edit.
    mutable CEdit m_labelEdit;
};
