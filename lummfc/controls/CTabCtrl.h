// CTabCtrl: the CWnd in front of a "SysTabControl32" window; each member
// sends the control its message (TCM_...).
#pragma once

#include "lummfc/gdi/CImageList.h"
#include "lummfc/window/CWnd.h"
#include "platform/window/WinControls.h"

// Offers tabs by zero-based index, with the simple messages sent inline and those that need
// packing defined in the source file. The control draws just the tabs: the program shows the page
// that belongs to the selected one, placing it with AdjustRect. Inserting or deleting a tab shifts
// the indexes of those after it.
class CTabCtrl : public CWnd {
    LUM_DECLARE_DYNAMIC(CTabCtrl)

public:
    using CWnd::Create;
    using CWnd::CreateEx;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    LONG InsertItem(int nItem, LPCWSTR lpszItem);
    LONG InsertItem(int nItem, LPCWSTR lpszItem, int nImage);
    BOOL DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, nItem)); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    // Answers -1 when no tab is selected, so test it before using it as an index.
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    // Answers the previously selected index, or -1. The control sends no TCN_SELCHANGE for this
    // call, so the caller must switch the page itself.
    int SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, nItem)); }
    int GetCurFocus() const { return static_cast<int>(SendMessage(TCM_GETCURFOCUS)); }
    void SetCurFocus(int nItem) { SendMessage(TCM_SETCURFOCUS, nItem); }
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    void AdjustRect(BOOL bLarger, LPRECT lpRect);
    CSize SetItemSize(CSize size);
    void SetPadding(CSize size);
    int SetMinTabWidth(int cx) { return static_cast<int>(SendMessage(TCM_SETMINTABWIDTH, 0, cx)); }
    int GetRowCount() const { return static_cast<int>(SendMessage(TCM_GETROWCOUNT)); }
    CImageList* GetImageList() const;
    CImageList* SetImageList(CImageList* pImageList);
};
