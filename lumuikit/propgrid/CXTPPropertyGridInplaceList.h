// The value list a row drops under its value: a list box in a
// caption-less popup, filled from the row's constraints with the current
// value selected. A click or Enter chooses (the row's OnConstraintChosen),
// Escape, a click outside or the capture going elsewhere closes it with
// nothing chosen. The grid owns one; it is made on first use and bound to
// one row at a time.
#pragma once

#include "lummfc/controls/CListBox.h"

class CXTPPropertyGridItem;

class CXTPPropertyGridInplaceList : public CListBox {
    LUM_DECLARE_DYNAMIC(CXTPPropertyGridInplaceList)

public:
    CXTPPropertyGridInplaceList() = default;
    ~CXTPPropertyGridInplaceList() override;

    using CListBox::Create;
    // Drops the list under the rectangle (view coordinates of the row's
    // view), as wide as it and as tall as the row's drop-down count.
    virtual void Create(CXTPPropertyGridItem* pItem, CRect rect);
    // Closes the list with nothing chosen.
    virtual void Cancel();
    // Closes the list and hands the selected entry to the row.
    virtual void Apply();
    virtual void DestroyItem();

    CXTPPropertyGridItem* GetItem() const { return m_pItem; }
    BOOL IsDropped() const { return m_hWnd != nullptr && IsWindowVisible(); }
    // Each entry is drawn by the row (OnDrawItemConstraint).
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnCaptureChanged(CWnd* pWnd);
    LUM_DECLARE_MESSAGE_MAP()

    CXTPPropertyGridItem* m_pItem = nullptr;

private:
    void Close();
};
