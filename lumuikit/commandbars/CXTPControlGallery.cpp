// Galleries: shared item collections, their items, and the control that
// shows them as rows (labels as section headings).
#include "lumuikit/commandbars/CXTPControlGallery.h"

#include "XTPCounted_p.h"
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lummfc/gdi/CDC.h"

#include <algorithm>

// Keeps reference-counted collections of captioned items and shows one as a column of rows in a
// command bar. Each item points back to its collection for its size and index, and the collection
// holds one reference to each item. The gallery holds a reference to its collection, so several
// galleries can show the same one. GetItemRect sets the row layout that both drawing and hit
// testing use. A mouse click goes from HitTestItem to the selected index and then to the base
// class's click handling.
LUM_IMPLEMENT_DYNCREATE(CXTPControlGallery, CXTPControl)

namespace {

// A label row takes this height in place of the collection's: with items of 150 x 24, a label is
// 150 x 20.
constexpr int kLabelHeight = 20;
constexpr int kDefaultGalleryWidth = 200;

}  // namespace

// ---- items ----

CXTPControlGalleryItem::CXTPControlGalleryItem() = default;
CXTPControlGalleryItem::~CXTPControlGalleryItem() = default;

void CXTPControlGalleryItem::InternalRelease()
{
    // The count starts at 1 for the creator, so the matching release deletes the item; a caller
    // must not touch it afterwards.
    if (--m_nRefs <= 0)
        delete this;
}

// Searches the collection at each call, so the index stays right after insertions and removals.
// Labels count as items.
int CXTPControlGalleryItem::GetIndex() const
{
    if (!m_pItems)
        return -1;
    for (int i = 0; i < m_pItems->GetItemCount(); ++i)
        if (m_pItems->GetItem(i) == this)
            return i;
    return -1;
}

CSize CXTPControlGalleryItem::GetSize()
{
    const CSize size = m_pItems ? m_pItems->GetItemSize() : CSize(20, 20);
    return m_bLabel ? CSize(size.cx, kLabelHeight) : size;
}

void CXTPControlGalleryItem::Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem, BOOL bEnabled,
                                  BOOL bSelected, BOOL bPressed, BOOL bChecked)
{
    // The colours come from the gallery's paint manager, so an item drawn without a gallery paints
    // nothing.
    CXTPPaintManager* paint = pGallery ? pGallery->GetPaintManager() : nullptr;
    if (!paint)
        return;
    pDC->SelectStockObject(DEFAULT_GUI_FONT);
    pDC->SetBkMode(TRANSPARENT);
    // A label returns before the state rectangle is drawn, so the selected, pressed and checked
    // flags do not show on it.
    if (m_bLabel) {
        pDC->FillSolidRect(&rcItem, paint->m_clrSeparator);
        pDC->SetTextColor(paint->m_clrText);
        CRect text(rcItem.left + 4, rcItem.top, rcItem.right, rcItem.bottom);
        pDC->DrawText(m_strCaption, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        return;
    }
    paint->DrawRectangle(pDC, rcItem, bSelected, bPressed, bEnabled, bChecked, FALSE, xtpBarTypePopup, xtpBarPopup);
    pDC->SetTextColor(
        paint->GetRectangleTextColor(bSelected, bPressed, bEnabled, bChecked, FALSE, xtpBarTypePopup, xtpBarPopup));
    CRect text(rcItem.left + 4, rcItem.top, rcItem.right - 2, rcItem.bottom);
    pDC->DrawText(m_strCaption, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// ---- collections ----

CXTPControlGalleryItems* CXTPControlGalleryItems::CreateItems(CXTPCommandBars*, int nId)
{
    auto* items = new CXTPControlGalleryItems;
    items->m_nId = nId;
    return items;
}

CXTPControlGalleryItems::~CXTPControlGalleryItems()
{
    // Items can outlive the collection when others hold references; RemoveAll clears their pointer
    // back to it.
    RemoveAll();
}

void CXTPControlGalleryItems::InternalRelease()
{
    if (--m_nRefs <= 0)
        delete this;
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddItem(LPCWSTR lpszCaption, int nId)
{
    auto* item = new CXTPControlGalleryItem;
    item->SetCaption(lpszCaption);
    return AddItem(item, nId);
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddItem(CXTPControlGalleryItem* pItem, int nId)
{
    return InsertItem(-1, pItem, nId);
}

// Takes over the caller's reference without adding one. An index out of range appends: with 3
// items, -1 and 7 both give position 3. An id of -1 keeps the id the item already has. The item
// should not be in a collection at the time, as its back pointer is simply replaced.
CXTPControlGalleryItem* CXTPControlGalleryItems::InsertItem(int nIndex, CXTPControlGalleryItem* pItem, int nId)
{
    if (!pItem)
        return nullptr;
    const int count = GetItemCount();
    const int at = nIndex < 0 || nIndex > count ? count : nIndex;
    if (nId != -1)
        pItem->m_nId = nId;
    pItem->m_pItems = this;
    m_items.insert(m_items.begin() + at, pItem);
    return pItem;
}

CXTPControlGalleryItem* CXTPControlGalleryItems::AddLabel(LPCWSTR lpszCaption)
{
    auto* item = new CXTPControlGalleryItem;
    item->SetCaption(lpszCaption);
    item->m_bLabel = TRUE;
    return AddItem(item, 0);
}

void CXTPControlGalleryItems::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return;
    CXTPControlGalleryItem* item = m_items[static_cast<size_t>(nIndex)];
    m_items.erase(m_items.begin() + nIndex);
    // Cleared before the release, which may delete the item.
    item->m_pItems = nullptr;
    item->InternalRelease();
}

void CXTPControlGalleryItems::RemoveAll()
{
    // Removing from the end means no remaining item has to shift.
    while (!m_items.empty())
        Remove(GetItemCount() - 1);
}

CXTPControlGalleryItem* CXTPControlGalleryItems::GetItem(int nIndex) const
{
    // OnClick relies on null here when HitTestItem gives -1.
    if (nIndex < 0 || nIndex >= GetItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(nIndex)];
}

// ---- the control ----

CXTPControlGallery::CXTPControlGallery()
{
    m_controlType = xtpControlGallery;
}

CXTPControlGallery::~CXTPControlGallery()
{
    if (m_pItems)
        m_pItems->InternalRelease();
}

void CXTPControlGallery::SetItems(CXTPControlGalleryItems* pItems)
{
    if (pItems == m_pItems)
        return;
    XTPSetCounted(m_pItems, pItems);
    // The old index means nothing in the new collection. Setting the same collection again returns
    // earlier and keeps the selection.
    m_nSelected = -1;
    DelayLayoutParent();
}

void CXTPControlGallery::SetControlSize(CSize size)
{
    // Negative sizes become 0, which GetSize reads as unset: the width is then 200 and the height
    // follows from the rows.
    m_nWidth = std::max<int>(0, size.cx);
    m_nHeight = std::max<int>(0, size.cy);
    DelayLayoutParent();
}

// Adds up the heights of the rows above. With the control's top at 100, a label first and items 24
// high, item 1 spans 120 to 144, or 100 to 124 when labels are hidden. A hidden label itself gets
// the empty rectangle, so no point hits it.
CRect CXTPControlGallery::GetItemRect(int nItem) const
{
    if (!m_pItems || nItem < 0 || nItem >= m_pItems->GetItemCount())
        return CRect(0, 0, 0, 0);
    int top = m_rcControl.top;
    for (int i = 0; i <= nItem; ++i) {
        CXTPControlGalleryItem* item = m_pItems->GetItem(i);
        if (item->IsLabel() && !m_bShowLabels)
            continue;
        const int height = item->GetSize().cy;
        if (i == nItem)
            return CRect(m_rcControl.left, top, m_rcControl.right, top + height);
        top += height;
    }
    return CRect(0, 0, 0, 0);
}

int CXTPControlGallery::HitTestItem(CPoint point) const
{
    // Rows can run past the control's bottom when a fixed height is set; this test keeps those
    // parts from being hit.
    if (!m_pItems || !m_rcControl.PtInRect(point))
        return -1;
    for (int i = 0; i < m_pItems->GetItemCount(); ++i)
        if (GetItemRect(i).PtInRect(point))
            return i;
    return -1;
}

CSize CXTPControlGallery::GetSize(CDC*)
{
    int height = 0;
    if (m_pItems)
        for (int i = 0; i < m_pItems->GetItemCount(); ++i) {
            CXTPControlGalleryItem* item = m_pItems->GetItem(i);
            // Must skip the same labels as GetItemRect, or the height would not match the rows.
            // One label and three items of 24 give 92, or 72 without labels.
            if (!item->IsLabel() || m_bShowLabels)
                height += item->GetSize().cy;
        }
    return CSize(m_nWidth > 0 ? m_nWidth : kDefaultGalleryWidth, m_nHeight > 0 ? m_nHeight : std::max(height, 20));
}

void CXTPControlGallery::Draw(CDC* pDC)
{
    CXTPPaintManager* paint = GetPaintManager();
    pDC->FillSolidRect(&m_rcControl, paint->m_clrPopupFace);
    if (!m_pItems)
        return;
    // Items change the font, text colour and background mode, and the clip cuts a last row that
    // fits in part; RestoreDC undoes it all.
    const int saved = pDC->SaveDC();
    pDC->IntersectClipRect(&m_rcControl);
    for (int i = 0; i < m_pItems->GetItemCount(); ++i) {
        CXTPControlGalleryItem* item = m_pItems->GetItem(i);
        if (item->IsLabel() && !m_bShowLabels)
            continue;
        const CRect rc = GetItemRect(i);
        if (rc.top >= m_rcControl.bottom)
            break;
        // The highlight needs the gallery itself to be selected too, while the checked look stays
        // on the chosen item.
        item->Draw(pDC, this, rc, m_bEnabled && item->GetEnabled(), i == m_nSelected && GetSelected(), FALSE,
                   i == m_nSelected);
    }
    pDC->RestoreDC(saved);
}

void CXTPControlGallery::OnClick(BOOL bKeyboard, CPoint pt)
{
    // A keyboard click has no point to test, so the selected index stands.
    if (bKeyboard) {
        CXTPControl::OnClick(bKeyboard, pt);
        return;
    }
    const int index = HitTestItem(pt);
    CXTPControlGalleryItem* item = m_pItems ? m_pItems->GetItem(index) : nullptr;
    if (!item || item->IsLabel() || !item->GetEnabled())
        return;
    // Set before the base class handles the click, so that code run from there reads the new
    // index.
    m_nSelected = index;
    CXTPControl::OnClick(bKeyboard, pt);
}

void CXTPControlGallery::Copy(CXTPControl* pControl, BOOL bRecursive)
{
    CXTPControl::Copy(pControl, bRecursive);
    if (auto* source = dynamic_cast<CXTPControlGallery*>(pControl)) {
        // The collection is shared, not cloned. The source's selected index is not carried over.
        SetItems(source->m_pItems);
        m_bShowLabels = source->m_bShowLabels;
    }
}
