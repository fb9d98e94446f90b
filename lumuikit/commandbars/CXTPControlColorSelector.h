// CXTPControlColorSelector: the grid of standard colours a colour popup
// drops down (8 columns, 5 rows, darkest first, white last). A click on a
// cell makes its colour the selector's and the colour of the popup control
// the selector lies under, then tells the window the tracking sends its
// commands to (the bar's site when untracked) twice: first WM_NOTIFY
// CBN_XTP_EXECUTE with the control (NMXTPCONTROL, so the handler reads
// GetColor()), then, as the tracking ends with the control, WM_COMMAND
// with its id. A click between cells does nothing and the popup stays.
// From the keyboard: once the bar selects the selector, the arrows move a
// cell of focus (the first arrow puts it on the chosen colour's cell, else
// the first), Up from the top row and Down from the bottom row leave the
// grid, and Enter or Space picks the focused cell.
#pragma once

#include "lumuikit/commandbars/CXTPControl.h"

class CXTPControlColorSelector : public CXTPControl {
    LUM_DECLARE_DYNCREATE(CXTPControlColorSelector)
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 5;
    static constexpr int kColorCount = kColumns * kRows;
    // One cell: a 14-pixel swatch with 2 pixels around it.
    static constexpr int kCellSize = 18;
    static constexpr int kMargin = 2;
    // No colour chosen (the value of CLR_NONE).
    static constexpr COLORREF kNoColor = 0xFFFFFFFF;

    CXTPControlColorSelector();
    ~CXTPControlColorSelector() override;

    // The standard colour of cell nIndex (0 to kColorCount - 1, by rows);
    // black outside.
    static COLORREF GetStandardColor(int nIndex);
    // The cell under a point of the bar's client area, -1 between or
    // outside the cells.
    int HitTest(CPoint point) const;
    // The cell's rectangle in the bar's client area.
    CRect GetCellRect(int nIndex) const;

    // kNoColor until a colour is chosen or set.
    COLORREF GetColor() const { return m_clr; }
    // The colour shown as chosen (framed when it is one of the cells).
    void SetColor(COLORREF clr);

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    BOOL OnHookKeyDown(UINT nChar, LPARAM lParam) override;
    // The cell the keyboard is on, -1 for none.
    int GetFocusedCell() const { return m_nFocusedCell; }
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;
    void DoPropExchange(CXTPPropExchange* pPX) override;

protected:
    // Makes the cell's colour the chosen one and tells the site.
    void Pick(int nCell);
    // Tells the site of the chosen colour (CBN_XTP_EXECUTE).
    void NotifySite();

    COLORREF m_clr = kNoColor;
    int m_nFocusedCell = -1;
};
