// CQdListBox: an owner-drawn list box whose items each carry their text
// colour (the item data): the Add Override page's list, black for a member
// to override and grey for one the class already overrides. Items are the
// font's text height + 4 pixels high, drawn 2 pixels in from the left and
// top, on the highlight colour when selected, with a focus rectangle when
// focused. Sorting compares the texts case-sensitively.
#pragma once

#include "lummfc/controls/CListBox.h"

class CQdListBox : public CListBox {
public:
    CQdListBox() = default;

    // Takes over the template's list box: the item height from its font.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);
    // The item's index, or LB_ERR.
    int AddItem(const CString& text, COLORREF colour);
    COLORREF ItemColour(int index) const;
    // The font's text height + 4.
    int ItemHeight() const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
