// CXTPListBox: the kit's list box. Owner-drawn with strings
// (LBS_OWNERDRAWFIXED or ...VARIABLE with LBS_HASSTRINGS) it draws its
// rows itself in the kit's look: the text on the window colour, a chosen
// row on the highlight, a disabled list in grey text; a list without an
// owner-draw style is drawn by the window as any list box.
#pragma once

#include "lummfc/controls/CListBox.h"

class CXTPListBox : public CListBox {
    LUM_DECLARE_DYNAMIC(CXTPListBox)
public:
    CXTPListBox() = default;

    // Sets the list up after its window exists (made or subclassed):
    // with bAutoFont the list takes its parent's font.
    virtual void Initialize(bool bAutoFont = true);

    // The height of a row: the font's height and 2 pixels, at least 16.
    int GetDefaultItemHeight();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;

protected:
    // Draws a row's text in rc with the row's colours; what DrawItem does
    // after choosing them.
    void DrawItemText(CDC* pDC, CRect rc, int nIndex, BOOL bSelected, BOOL bEnabled);
};
