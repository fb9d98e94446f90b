// How the report looks: its colours, fonts, line styles and metrics. The
// control asks it for every colour and size it draws with, so a caller's
// settings (grid colour, column style, divider of frozen columns) reach
// every row at the next paint. README.md's Report section lists the look.
#pragma once

#include "lumuikit/report/XTPReportDefines.h"
#include "lummfc/gdi/CGdiObject.h"

class CXTPReportPaintManager {
public:
    CXTPReportPaintManager();
    virtual ~CXTPReportPaintManager();
    CXTPReportPaintManager(const CXTPReportPaintManager&) = delete;
    CXTPReportPaintManager& operator=(const CXTPReportPaintManager&) = delete;

    virtual void RefreshMetrics();

    void SetColumnStyle(int style) { m_columnStyle = style; }
    int GetColumnStyle() const { return m_columnStyle; }
    void SetGridColor(COLORREF colour) { m_clrGridLine = colour; }
    COLORREF GetGridColor() const { return m_clrGridLine; }
    void SetGridStyle(BOOL bVertical, int style);
    int GetGridStyle(BOOL bVertical) const { return bVertical ? m_verticalGridStyle : m_horizontalGridStyle; }
    void SetInvertColumnOnClick(BOOL invert) { m_bInvertColumnOnClick = invert; }
    BOOL IsInvertColumnOnClick() const { return m_bInvertColumnOnClick; }
    void SetFreezeColsDividerStyle(int style) { m_nFreezeColsDividerStyle = style; }
    int GetFreezeColsDividerStyle() const { return m_nFreezeColsDividerStyle; }

    CFont* GetTextFont() { return &m_fontText; }
    CFont* GetBoldFont() { return &m_fontBoldText; }
    CFont* GetHeaderFont() { return &m_fontCaption; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetHeaderHeight() const { return m_nHeaderHeight; }

    // Colours (public, as callers set them directly).
    COLORREF m_clrWindow;
    COLORREF m_clrWindowText;
    COLORREF m_clrHighlight;
    COLORREF m_clrHighlightText;
    COLORREF m_clrSelectedRowNoFocus;
    COLORREF m_clrSelectedRowNoFocusText;
    COLORREF m_clrGridLine = RGB(199, 199, 199);
    COLORREF m_clrHeaderFace;
    COLORREF m_clrHeaderText;
    COLORREF m_clrHeaderLine;
    COLORREF m_clrFocusFrame;
    COLORREF m_clrIndentControl;  // the row-number and tree-indent cells
    COLORREF m_clrFreezeDivider;
    COLORREF m_clrDisabledText;

    // Editors take the cell's text alignment (else they are left aligned).
    BOOL m_bUseEditTextAlignment = FALSE;
    // Draw the focused cell's frame when sub-items take the focus.
    BOOL m_bDrawFocusRect = TRUE;
    // Space between a cell's edge and its icon, check box or text.
    int m_nTextIndent = 4;
    int m_nTreeIndent = 16;
    int m_nIconMargin = 2;
    int m_nCheckboxSize = 13;

protected:
    CFont m_fontText;
    CFont m_fontBoldText;
    CFont m_fontCaption;
    int m_nRowHeight = 20;
    int m_nHeaderHeight = 22;
    int m_columnStyle = xtpReportColumnFlat;
    int m_verticalGridStyle = xtpReportGridSolid;
    int m_horizontalGridStyle = xtpReportGridSolid;
    int m_nFreezeColsDividerStyle = 0;
    BOOL m_bInvertColumnOnClick = TRUE;
};
