// The property grid's shared names: row flags, sort orders, the record an
// edit notification carries, and the metrics of the grid's look. The
// notification codes themselves are in KitMessages.h.
#pragma once

#include "lumuikit/KitMessages.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

class CXTPPropertyGridItem;

// What a row offers for editing (CXTPPropertyGridItem::SetFlags).
enum XTPPropertyGridItemFlags : UINT {
    xtpGridItemHasEdit = 1,          // the value is typed in an in-place edit
    xtpGridItemHasExpandButton = 2,  // a "..." button (id XTP_ID_PROPERTYGRID_EXPANDBUTTON)
    xtpGridItemHasComboButton = 4,   // a drop-down button (id XTP_ID_PROPERTYGRID_COMBOBUTTON)
};

// The in-place button ids the kit gives the buttons its flags make.
inline constexpr UINT XTP_ID_PROPERTYGRID_EXPANDBUTTON = 100;
inline constexpr UINT XTP_ID_PROPERTYGRID_COMBOBUTTON = 101;

// How the view lists the rows (CXTPPropertyGridView::SetPropertySort):
// under their categories, or the rows under the categories alone, sorted
// by caption or in the order added.
enum XTPPropertyGridSortOrder {
    xtpGridSortCategorized = 0,
    xtpGridSortAlphabetical = 1,
    xtpGridSortNoSort = 2,
};

// lParam of XTP_PGN_REQUESTEDIT, XTP_PGN_AFTEREDIT and XTP_PGN_CANCELEDIT:
// the row, the text, and a switch the owner sets to refuse the edit.
struct XTP_PROPERTYGRID_NOTIFYEDIT {
    BOOL bCancel = FALSE;
    CXTPPropertyGridItem* pItem = nullptr;
    CString strValue;
};

// The colours, text and image of a row's caption or value; a row keeps
// its own metrics once asked to create them, else the grid's apply.
class CXTPPropertyGridItemMetrics {
public:
    COLORREF m_clrFore = 0;          // text colour
    COLORREF m_clrBack = 0;          // ground
    COLORREF m_clrReadOnlyFore = 0;  // text colour of a read-only row
    int m_nImage = -1;               // caption image (the grid's image manager), -1 none
};
