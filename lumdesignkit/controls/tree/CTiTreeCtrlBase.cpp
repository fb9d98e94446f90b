// CTiTreeCtrlBase (CTiTreeCtrlBase.h).
#include "lumdesignkit/controls/tree/CTiTreeCtrlBase.h"

#include "lumdesignkit/resources/TiDialogs.h"
#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/gdi/CDC.h"

// Places and paints the expand glyphs of the IDE's trees and supplies their check-box state
// images. The constructor builds the state image list, which InitControl later hands to the
// control. DrawItemIcons gets the spot from GetExpandGlyphRect, has the two pictures loaded when
// first needed, then blits the one matching the item's state.
LUM_IMPLEMENT_DYNCREATE(CTiTreeCtrlBase, CXTPTreeCtrl)

CTiTreeCtrlBase::CTiTreeCtrlBase()
{
    MakeIcon(m_imgState, IDB_TI_CHECK_STATES, CLR_NONE, 13, 13);
}

CTiTreeCtrlBase::~CTiTreeCtrlBase() = default;

void CTiTreeCtrlBase::InitControl()
{
    if (m_imgState.GetSafeHandle())
        SetImageList(&m_imgState, TVSIL_STATE);
}

void CTiTreeCtrlBase::EnsureExpandBitmaps()
{
    // Runs on each glyph paint, so once both pictures are loaded it returns without handing them
    // to the kit again.
    if (m_bmpPlus.GetSafeHandle() && m_bmpMinus.GetSafeHandle())
        return;
    if (MakeBmp(m_bmpPlus, IDB_TI_TREE_PLUS) && MakeBmp(m_bmpMinus, IDB_TI_TREE_MINUS))
        SetExpandBitmaps(static_cast<HBITMAP>(m_bmpPlus.GetSafeHandle()),
                         static_cast<HBITMAP>(m_bmpMinus.GetSafeHandle()));
}

CRect CTiTreeCtrlBase::GetExpandGlyphRect(HTREEITEM hItem) const
{
    CRect label;
    // GetItemRect also fails for an item under a collapsed parent, which therefore gets an empty
    // rectangle.
    if (!hItem || !ItemHasChildren(hItem) || !GetItemRect(hItem, &label, TRUE))
        return CRect();
    CRect glyph(label.left, label.top, label.left + kGlyphSize, label.top + kGlyphSize);
    // A label at left 100, top 20, height 18 puts the glyph at 86, 25; state images 13 wide move
    // it on to 69.
    glyph.OffsetRect(-14, (label.Height() - kGlyphSize) / 2 + 1);
    if (CImageList* states = GetImageList(TVSIL_STATE)) {
        int cx = 0;
        int cy = 0;
        if (states->GetIconSize(&cx, &cy))
            glyph.OffsetRect(-(cx + 4), 0);
    } else if (GetStyle() & TVS_CHECKBOXES) {
        glyph.OffsetRect(-(kCheckBoxColumn + 3), 0);
    }
    return glyph;
}

void CTiTreeCtrlBase::DrawItemIcons(CDC* pDC, HTREEITEM hItem)
{
    const CRect glyph = GetExpandGlyphRect(hItem);
    if (glyph.IsRectEmpty())
        return;
    EnsureExpandBitmaps();
    const bool expanded = (GetItemState(hItem, TVIS_EXPANDED) & TVIS_EXPANDED) != 0;
    CBitmap& picture = expanded ? m_bmpMinus : m_bmpPlus;
    if (!picture.GetSafeHandle())
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* previous = memory.SelectObject(&picture);
    pDC->BitBlt(glyph.left, glyph.top, picture.GetWidth(), picture.GetHeight(), &memory, 0, 0, SRCCOPY);
    // The picture must leave the memory DC before that DC goes, since a bitmap can be selected
    // into only one DC at a time.
    memory.SelectObject(previous);
}

BOOL CTiTreeCtrlBase::PreTranslateMessage(MSG* pMsg)
{
    return CXTPTreeCtrlBase::PreTranslateMessage(pMsg);
}

BOOL CTiTreeCtrlBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return CXTPTreeCtrlBase::OnNotify(wParam, lParam, pResult);
}
