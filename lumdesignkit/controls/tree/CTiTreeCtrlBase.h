// CTiTreeCtrlBase: the base of the IDE's trees (the project tree, the check
// tree): the kit's tree with the IDE's own expand glyphs (a light "+" or
// "-" on dark grey, pictures 3047 and 3048) and a check-box state image
// list (picture 3043: empty, unchecked, checked, partly checked).
//
// The glyph of an item with children sits in a 9-pixel-wide column left of
// its label: moved down (label height - 9) / 2 + 1, left 14, further left
// by the state image's width + 4 when the tree has state images, and by
// the check box column + 3 in a tree with the check-box style.
#pragma once

#include "lummfc/gdi/CBitmap.h"
#include "lummfc/gdi/CImageList.h"
#include "lumuikit/controls/CXTPTreeCtrl.h"

class CTiTreeCtrlBase : public CXTPTreeCtrl {
    LUM_DECLARE_DYNCREATE(CTiTreeCtrlBase)

public:
    CTiTreeCtrlBase();
    ~CTiTreeCtrlBase() override;

    // Installs the check-box images as the tree's state image list.
    virtual void InitControl();
    // The expand glyph of an item that has children; others get nothing.
    void DrawItemIcons(CDC* pDC, HTREEITEM hItem) override;
    // Where DrawItemIcons puts the glyph of an item (client coordinates);
    // empty when the item shows none.
    CRect GetExpandGlyphRect(HTREEITEM hItem) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    static constexpr int kGlyphSize = 9;
    // The check box column of a tree with the check-box style and no
    // state images of its own (the framework tree's).
    static constexpr int kCheckBoxColumn = 16;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // Loads the glyph pictures and hands them to the kit once.
    void EnsureExpandBitmaps();

    CBitmap m_bmpPlus;
    CBitmap m_bmpMinus;
    CImageList m_imgState;
};
