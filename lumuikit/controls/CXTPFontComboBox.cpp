// The font combo: rows from the kit's font enumerator, each carrying its
// face record as item data.
#include "lumuikit/controls/CXTPFontComboBox.h"

// Fills a combo box with one row per face and turns a chosen row back into its record or name.
// InitControl must run before the other methods find any rows. Each call without a window does
// nothing or reports no selection.
LUM_IMPLEMENT_DYNAMIC(CXTPFontComboBox, CXTPComboBox)

void CXTPFontComboBox::InitControl(LPCWSTR lpszFaceName, UINT nWidth)
{
    if (GetSafeHwnd() == nullptr)
        return;
    ResetContent();
    CList<CXTPLogFont, CXTPLogFont&>& fonts = CXTPFontEnum::Get().GetFontList();
    for (POSITION pos = fonts.GetHeadPosition(); pos != nullptr;) {
        // The reference must be to the enumerator's own element, since its address stays in the
        // row after this loop.
        CXTPLogFont& font = fonts.GetNext(pos);
        const int row = AddString(font.lfFaceName);
        if (row >= 0)
            SetItemData(row, reinterpret_cast<DWORD_PTR>(&font));
    }
    if (nWidth > 0)
        SetDroppedWidth(nWidth);
    SetCurSel(-1);
    if (lpszFaceName != nullptr && *lpszFaceName != 0)
        SetSelFont(lpszFaceName);
}

BOOL CXTPFontComboBox::GetSelFont(CXTPLogFont& lf)
{
    const int row = GetSafeHwnd() != nullptr ? GetCurSel() : CB_ERR;
    if (row < 0)
        return FALSE;
    const auto* font = reinterpret_cast<const CXTPLogFont*>(GetItemData(row));
    // GetItemData reports failure as CB_ERR, which must not be read as a pointer.
    if (font == nullptr || GetItemData(row) == static_cast<DWORD_PTR>(CB_ERR))
        return FALSE;
    lf = *font;
    return TRUE;
}

CString CXTPFontComboBox::GetSelFontName()
{
    const int row = GetSafeHwnd() != nullptr ? GetCurSel() : CB_ERR;
    return row >= 0 ? GetLBText(row) : CString();
}

BOOL CXTPFontComboBox::SetSelFont(LPCWSTR lpszFaceName)
{
    if (GetSafeHwnd() == nullptr || lpszFaceName == nullptr)
        return FALSE;
    // Exact matching keeps "Arial" from choosing "Arial Black"; -1 starts at the first row.
    const int row = FindStringExact(-1, lpszFaceName);
    if (row < 0)
        return FALSE;
    SetCurSel(row);
    return TRUE;
}
