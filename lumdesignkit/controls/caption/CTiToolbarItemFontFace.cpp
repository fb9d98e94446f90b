// CTiToolbarItemFontFace (CTiToolbarItemFontFace.h).
#include "lumdesignkit/controls/caption/CTiToolbarItemFontFace.h"

#include "lumuikit/commandbars/CXTPPaintManager.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGdiObject.h"

// Builds the rows of a font gallery and paints each in the face it names. AddFontItems turns the
// holder's font descriptions into items under two labels. When the gallery asks for a row, Draw
// takes the ground and ink from the gallery's paint manager and the font from the stored name.
CTiToolbarItemFontFace::CTiToolbarItemFontFace(const CString& strFaceName) : m_strFaceName(strFaceName)
{
    SetCaption(strFaceName);
}

CTiToolbarItemFontFace::~CTiToolbarItemFontFace() = default;

void CTiToolbarItemFontFace::Draw(CDC* pDC, CXTPControlGallery* pGallery, CRect rcItem, BOOL bEnabled,
                                  BOOL bSelected, BOOL, BOOL bChecked)
{
    CXTPPaintManager* paint = pGallery ? pGallery->GetPaintManager() : nullptr;
    // Without a gallery or its paint manager nothing is drawn.
    if (!paint)
        return;
    paint->DrawRectangle(pDC, rcItem, bSelected, FALSE, bEnabled, bChecked, FALSE, xtpBarTypePopup, xtpBarPopup);
    const COLORREF ink =
        paint->GetRectangleTextColor(bSelected, FALSE, bEnabled, bChecked, FALSE, xtpBarTypePopup, xtpBarPopup);
    CFont face;
    // The size is in tenths of a point, so 150 gives 15 points. If the font can't be made, the
    // text uses the font already in pDC.
    face.CreatePointFont(150, m_strFaceName, pDC);
    CFont* previous = face.GetSafeHandle() ? pDC->SelectObject(&face) : nullptr;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(ink);
    CRect text(rcItem.left + 4, rcItem.top, rcItem.right, rcItem.bottom);
    pDC->DrawText(m_strFaceName, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    // The local font must leave pDC before it is destroyed on return.
    if (previous)
        pDC->SelectObject(previous);
}

void CTiToolbarItemFontFace::AddFontItems(CXTPControlGalleryItems* pItems)
{
    CXTPControlFontComboBoxList::CFontDescHolder* holder = CXTPControlFontComboBoxList::CFontDescHolder::GetInstance();
    holder->EnumFontFamilies();
    AddFontItems(pItems, holder->m_arrayFonts);
}

void CTiToolbarItemFontFace::AddFontItems(CXTPControlGalleryItems* pItems, const CArray<CFontDesc*, CFontDesc*>& fonts)
{
    if (!pItems)
        return;
    pItems->AddLabel(u"Recently Used Fonts");
    pItems->AddLabel(u"All Fonts");
    for (INT_PTR i = 0; i < fonts.GetSize(); ++i) {
        CFontDesc* desc = fonts[i];
        if (!desc)
            continue;
        // Index 1 lies right under the first label only if pItems was empty on entry. Arial, then
        // Tahoma gives label, Tahoma, Arial, label.
        if (desc->m_strFaceName == u"Arial" || desc->m_strFaceName == u"Tahoma")
            pItems->InsertItem(1, new CTiToolbarItemFontFace(desc->m_strFaceName))
                ->SetData(reinterpret_cast<DWORD_PTR>(desc));
        pItems->AddItem(new CTiToolbarItemFontFace(desc->m_strFaceName))->SetData(reinterpret_cast<DWORD_PTR>(desc));
    }
}
