// CTiSplitBar: a split bar between exactly two sibling panes (left and
// right, or top and bottom), which it moves when it is dropped, within
// limits. SetPanesLimit keeps the margins between the limits and the
// panes' outer edges, so ResetPanesPos can put the limits back after the
// parent changed size.
#pragma once

#include "lumdesignkit/controls/splitbar/CTiSplitBarBase.h"
#include "lummfc/gdi/GdiTypes.h"

class CTiSplitBar : public CTiSplitBarBase {
    LUM_DECLARE_DYNAMIC(CTiSplitBar)

public:
    CTiSplitBar() = default;
    ~CTiSplitBar() override = default;

    using CWnd::Create;
    // The border and the static and client edges go.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int orientation = 0);
    void SetPanes(CWnd* first, CWnd* second);
    void SetPanesLimit(int lower, int upper);
    void ResetPanesPos();
    void MovePanes();

    static constexpr COLORREF kFill = RGB(157, 159, 162);
    static constexpr COLORREF kFrame = RGB(225, 225, 225);
    static constexpr int kThickness = 5;

protected:
    void OnDropped(const CRect& newRect) override;
    void OnPaint();
    LUM_DECLARE_MESSAGE_MAP()

    CWnd* m_pFirst = nullptr;
    CWnd* m_pSecond = nullptr;
    int m_nLowerMargin = 0;
    int m_nUpperMargin = 0;

private:
    CRect PlaceOf(CWnd* pane) const;
};
