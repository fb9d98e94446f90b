// The view the IDE's property grid lists its rows in: the kit's view with
// the categories kept in the grid's own typed collection and sorted by
// caption, the divider hit test, and the keys the IDE's editors keep for
// themselves (Enter, Delete, Ctrl+A and "/" in edit fields).
#pragma once

#include "lumdesignkit/propgrid/CTiPropGridItem.h"

#include "lumuikit/propgrid/CXTPPropertyGridView.h"

class CTiPropGrid;

class CTiPropGridView : public CXTPPropertyGridView {
    LUM_DECLARE_DYNAMIC(CTiPropGridView)

public:
    explicit CTiPropGridView(CTiPropGrid* pGrid);
    ~CTiPropGridView() override;

    CTiPropGridItem* GetItem(int nIndex) const;
    // An index below 0 or past the categories appends; without a row a
    // plain one with the caption is made.
    CTiPropGridItem* InsertCategory(int nIndex, LPCWSTR lpszCaption, CTiPropGridItem* pCategory = nullptr);
    // Before the first category whose caption sorts after the new one
    // (case ignored); equal captions go after the existing ones.
    CTiPropGridItem* AddCategory(LPCWSTR lpszCaption, CTiPropGridItem* pCategory = nullptr);
    CTiPropGridItems* GetCategories() const { return static_cast<CTiPropGridItems*>(m_pCategories); }
    // 256 on the divider (from 3 pixels left of it to 2 right) of a
    // non-empty list, -1 elsewhere.
    int HitTest(CPoint point) const;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void OnLButtonDown(UINT nFlags, CPoint point);
    LUM_DECLARE_MESSAGE_MAP()
};
