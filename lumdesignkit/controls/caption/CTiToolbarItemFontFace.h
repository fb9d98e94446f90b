// CTiToolbarItemFontFace: an item of the font toolbar's face gallery,
// drawn in its own face (15 points, one line, end ellipsis) on the
// gallery's popup-row ground.
//
// AddFontItems fills a gallery's items: the labels "Recently Used Fonts"
// and "All Fonts", then every face of the kit's font description holder
// in its order under "All Fonts"; "Arial" and "Tahoma" go under "Recently
// Used Fonts" as well, each right under the label, so the later one of the
// listing comes first. Each item carries its face's description as its
// data (the holder's; valid until the holder lists the faces again).
#pragma once

#include "lumuikit/commandbars/CXTPControlFontComboBoxList.h"
#include "lumuikit/commandbars/CXTPControlGallery.h"

class CTiToolbarItemFontFace : public CXTPControlGalleryItem {
public:
    using CFontDesc = CXTPControlFontComboBoxList::CFontDesc;

    explicit CTiToolbarItemFontFace(const CString& strFaceName);
    ~CTiToolbarItemFontFace() override;

    const CString& GetFaceName() const { return m_strFaceName; }

    void Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem, BOOL bEnabled, BOOL bSelected, BOOL bPressed,
              BOOL bChecked) override;

    // The desktop's faces, listed again through the process's holder.
    static void AddFontItems(CXTPControlGalleryItems* pItems);
    // The same over a given listing (the descriptions stay the caller's).
    static void AddFontItems(CXTPControlGalleryItems* pItems, const CArray<CFontDesc*, CFontDesc*>& fonts);

private:
    CString m_strFaceName;
};
