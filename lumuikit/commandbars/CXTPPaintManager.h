// CXTPPaintManager: how the command bars look: the bar's ground, its
// gripper and group separators, and each control in the hot, pressed,
// checked and disabled states, plus the metrics the layout asks (button
// size, popup row height). One paint manager serves a set of bars; a bar
// may have its own. The colours are the kit's palette (README.md, command
// bars); a derived theme changes them in RefreshMetrics.
#pragma once

#include "lumuikit/commandbars/XTPCommandBarsDefines.h"
#include "lummfc/gdi/CGeometry.h"
#include "platform/window/WinDef.h"

class CDC;
class CXTPCommandBar;
class CXTPControl;

class CXTPPaintManager {
public:
    CXTPPaintManager();
    virtual ~CXTPPaintManager();

    // ---- virtual, in this order ----
    virtual void RefreshMetrics();
    // The ground of a bar.
    virtual void FillCommandBarEntry(CDC* pDC, CXTPCommandBar* pBar);
    // The gripper of a docked bar; answers its size.
    virtual CSize DrawCommandBarGripper(CDC* pDC, CXTPCommandBar* pBar, BOOL bDraw = TRUE);
    // A group separator before pControl.
    virtual void DrawCommandBarSeparator(CDC* pDC, CXTPCommandBar* pBar, CXTPControl* pControl, BOOL bDraw = TRUE);
    // The control's ground and frame for its state.
    virtual void DrawControlEntry(CDC* pDC, CXTPControl* pControl);
    // A whole control (ground, icon, caption, arrows); with bDraw FALSE
    // only its size.
    virtual CSize DrawControl(CDC* pDC, CXTPControl* pControl, BOOL bDraw = TRUE);
    // A rectangle outlined and filled in colour roles (GetXtremeColor).
    virtual void DrawRectangle(CDC* pDC, CRect rc, int nPen, int nBrush);
    // The kit colour manager's colour of a role (the system colour
    // indices: 13 highlight, 15 face, 16 shadow, 18 button text, 20 light).
    virtual COLORREF GetXtremeColor(int nIndex) const;
    // An item's ground and frame in a bar of that type and position, for
    // its state: while enabled, pressed gives the pressed fill and frame,
    // selected or popped up the hot ones; else checked the checked fill;
    // else nothing is drawn.
    virtual void DrawRectangle(CDC* pDC, CRect rc, BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                               BOOL bPopuped, XTPBarType barType, XTPBarPosition barPosition);
    // The text colour that goes with that ground.
    virtual COLORREF GetRectangleTextColor(BOOL bSelected, BOOL bPressed, BOOL bEnabled, BOOL bChecked,
                                           BOOL bPopuped, XTPBarType barType, XTPBarPosition barPosition);

    // ---- metrics ----
    int m_nTextHeight = 16;
    int m_nPopupRowHeight = 22;
    int m_nPopupIconWidth = 26;
    CSize m_szButton{23, 22};
    CSize m_szIcon{16, 16};
    int m_nGripperWidth = 8;
    int m_nSeparatorWidth = 7;
    // Docked bars' captions (the menu bar's titles, toolbar texts) in
    // capitals, measured and drawn so; popup rows keep their case. Off in
    // the kit's look; a program that wants it sets it and lays out again.
    BOOL m_bEnableAllCaps = FALSE;

    // ---- colours ----
    COLORREF m_clrFace = 0;           // the bar's face
    COLORREF m_clrPopupFace = 0;      // a popup bar's face
    COLORREF m_clrBorder = 0;         // a popup bar's frame
    COLORREF m_clrText = 0;
    COLORREF m_clrTextDisabled = 0;
    COLORREF m_clrHotFill = 0;
    COLORREF m_clrHotFrame = 0;
    COLORREF m_clrHotText = 0;
    COLORREF m_clrPressedFill = 0;
    COLORREF m_clrPressedFrame = 0;
    COLORREF m_clrCheckedFill = 0;
    COLORREF m_clrSeparator = 0;
    COLORREF m_clrLight = 0;
    COLORREF m_clrAccentText = 0;
};
