// CQDTreeCtrl's item drawing (QDTreeCtrl.h): the markers of an item's
// reserved bits, from bitmap 310 (the upper marker for bit 1, the lower
// for bit 0), left of the item, and the source-control status icon of a
// file item left of its label.
#include "lumide/controls/tree/QDTreeCtrl.h"

#include "lumdesignmodel/project/CTiFile.h"
#include "lumdesignkit/controls/tree/CTiTreeCtrl.h"
#include "lumdesignmodel/project/CTiFileItem.h"
#include "lumide/resources/IdeResources.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CImageList.h"
#include "lummfc/resource/ResourceModule.h"

namespace {

constexpr COLORREF kMarkerTransparent = RGB(255, 0, 0);
// The tree view's gap between an item's icon and its label.
constexpr int kMarkerSize = 8, kMarkerOffset = 6, kStatusIconOffset = 20, kIconGap = 3;

}  // namespace

void CQDTreeCtrl::EnsureMarkers()
{
    if (m_bMarkersTried)
        return;
    m_bMarkersTried = true;
    lumide::RegisterIdeResources();
    HINSTANCE module = nullptr;
    if (const lummfc::ResourceBlock* block = lummfc::FindResourceBlockInModules(
            RT_BITMAP, MAKEINTRESOURCEW(lumide::kIdTreeMarkersBitmap), &module))
        m_bmpMarkers.LoadFromMemory(block->data, block->size);
}

void CQDTreeCtrl::DrawItem(CDC* pDC, HTREEITEM hItem, const CRect& rcItem)
{
    CTiTreeCtrl::DrawItem(pDC, hItem, rcItem);
    const HTREEITEM full = FullItemOf(hItem);
    CRect label;
    if (!CTreeCtrl::GetItemRect(hItem, &label, TRUE))
        return;
    if (const int16_t reserved = FullTree().GetItemReservedData(full)) {
        EnsureMarkers();
        CDC markers;
        if (m_bmpMarkers.GetSafeHandle() != nullptr && markers.CreateCompatibleDC(pDC)) {
            CBitmap* old = markers.SelectObject(&m_bmpMarkers);
            // The item starts at its icon, left of the label.
            int left = label.left;
            if (CImageList* images = GetImageList(TVSIL_NORMAL))
                left -= images->GetWidth() + kIconGap;
            const int x = left - kMarkerOffset;
            if (reserved & 2)
                pDC->TransparentBlt(x, rcItem.top, kMarkerSize, kMarkerSize, &markers, 0, 0, kMarkerSize,
                                    kMarkerSize, kMarkerTransparent);
            if (reserved & 1)
                pDC->TransparentBlt(x, rcItem.top, kMarkerSize, kMarkerSize, &markers, 0, kMarkerSize, kMarkerSize,
                                    kMarkerSize, kMarkerTransparent);
            markers.SelectObject(old);
        }
    }
    CQDTreeSourceControl* sourceControl = FullTree().m_pSourceControl;
    if (sourceControl == nullptr || !sourceControl->IsActive())
        return;
    auto* fileItem = dynamic_cast<CTiFileItem*>(GetItemObject(full));
    const CTiFile* file = fileItem != nullptr ? fileItem->GetFile() : nullptr;
    int status = 0;
    if (file == nullptr || !sourceControl->GetFileStatus(*file, status))
        return;
    label.OffsetRect(-kStatusIconOffset, 0);
    sourceControl->DrawStatusIcon(pDC, label, status);
}
