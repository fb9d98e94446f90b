// One image list of the IDE and its icon cache (CQDIconItem.h).
#include "lumide/images/CQDIconItem.h"

#include "lumide/resources/IdeResources.h"

#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinUser.h"

bool LoadStripBitmap(UINT id, CBitmap& bitmap)
{
    lumide::RegisterIdeResources();
    for (LPCWSTR type : {static_cast<LPCWSTR>(u"PNG"), RT_BITMAP}) {
        const lummfc::ResourceBlock* block = lummfc::FindResourceBlockInModules(type, MAKEINTRESOURCEW(id));
        // The first type under which the id exists settles the answer: a PNG block that does not
        // decode is not tried again as a BITMAP.
        if (block != nullptr)
            return bitmap.LoadFromMemory(block->data, block->size);
    }
    return false;
}

BOOL CQDIconItem::AddBitmap(UINT id, COLORREF mask, BOOL extract)
{
    CBitmap bitmap;
    if (!LoadStripBitmap(id, bitmap))
        return FALSE;
    if (m_ImageList.Add(bitmap, mask) < 0)
        return FALSE;
    return extract ? ExtractIcons() : TRUE;
}

BOOL CQDIconItem::ExtractIcons()
{
    const int count = m_ImageList.GetImageCount();
    if (count <= 0)
        return FALSE;
    // Handles taken from the cache before this call are destroyed here, so holders must ask for
    // them again.
    DestroyIcons();
    m_pIcons.reserve(static_cast<size_t>(count));
    // A null from ExtractIcon is stored too, so the position in the cache stays equal to the image
    // number; DestroyIcons skips such entries.
    for (int i = 0; i < count; ++i)
        m_pIcons.push_back(m_ImageList.ExtractIcon(i));
    return TRUE;
}

void CQDIconItem::DestroyIcons()
{
    for (HICON icon : m_pIcons)
        if (icon)
            ::DestroyIcon(icon);
    m_pIcons.clear();
    m_pIcons.shrink_to_fit();
}

void CQDIconItem::Release()
{
    DestroyIcons();
    m_ImageList.DeleteImageList();
}
