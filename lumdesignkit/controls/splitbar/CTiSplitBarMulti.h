// CTiSplitBarMulti: a split bar between two groups of up to 32 sibling
// panes each (the tab control's pages, say); a dropped bar gives the first
// side's panes their far edge at its middle less one pixel, the second
// side's their near edge at its middle plus one past its own far edge.
#pragma once

#include "lumdesignkit/controls/splitbar/CTiSplitBarBase.h"

#include <array>

class CTiSplitBarMulti : public CTiSplitBarBase {
    LUM_DECLARE_DYNAMIC(CTiSplitBarMulti)

public:
    static constexpr int kMaxPanes = 32;

    CTiSplitBarMulti() = default;
    ~CTiSplitBarMulti() override = default;

    using CWnd::Create;
    // Keeps the style as given.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int orientation = 0);
    // Into the first free slot of the side; ignored when the side is full.
    void AddLeftPanes(CWnd* pane) { AddTo(m_first, pane); }
    void AddTopPanes(CWnd* pane) { AddTo(m_first, pane); }
    void AddRightPanes(CWnd* pane) { AddTo(m_second, pane); }
    void AddBottomPanes(CWnd* pane) { AddTo(m_second, pane); }
    void SetDirection(int orientation) { m_nOrientation = orientation; }
    int GetDirection() const { return m_nOrientation; }
    void MovePanes();
    void ResetPanesPos() {}
    int GetPaneCount(BOOL secondSide) const;

protected:
    void OnDropped(const CRect& newRect) override;
    void OnPaint();
    LUM_DECLARE_MESSAGE_MAP()

private:
    using Side = std::array<CWnd*, kMaxPanes>;
    static void AddTo(Side& side, CWnd* pane);

    Side m_first{};
    Side m_second{};
};
