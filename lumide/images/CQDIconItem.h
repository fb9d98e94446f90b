// CQDIconItem: one of the IDE's image lists with the icons taken from it.
// The images come from picture strips linked into the program (PNG or
// BITMAP resources, cut into squares of the list's size); the icon cache
// is taken once a list is complete and is not refreshed by later adds, so
// its length is the image count at that moment.
#pragma once

#include "lummfc/gdi/CImageList.h"

#include <vector>

class CQDIconItem {
public:
    explicit CQDIconItem(int id) : m_nID(id) {}
    ~CQDIconItem() { Release(); }
    CQDIconItem(const CQDIconItem&) = delete;
    CQDIconItem& operator=(const CQDIconItem&) = delete;

    // Appends the strip of resource id (PNG first, then BITMAP) with the
    // mask colour (CLR_NONE: none); with extract, the icon cache is taken
    // afterwards and its result answered. 0 when the strip is missing or
    // does not go into the list.
    BOOL AddBitmap(UINT id, COLORREF mask, BOOL extract);
    // One icon per image, drawn normally; 0 (the old cache kept) for an
    // empty list.
    BOOL ExtractIcons();
    void DestroyIcons();
    // The icons, then the image list.
    void Release();

    int m_nID;
    CImageList m_ImageList;
    std::vector<HICON> m_pIcons;
};

// The strip of resource id (PNG, then BITMAP) decoded into bitmap; false
// when neither exists or the bytes are no picture.
bool LoadStripBitmap(UINT id, CBitmap& bitmap);
