// CXTPStatusBar: the frame's status bar, a row of panes docked along the
// frame's bottom edge. Each pane (CXTPStatusBarPane) has an id (the
// framework's indicator ids or the application's), a text, a caption (its
// name where the panes are listed), a width, a style, and may hold a child
// window (a progress bar, say) that the bar keeps on the pane's place.
//
// Layout, left to right: visible panes only, each its set width or, with
// width 0, its text's width plus padding; the panes with SBPS_STRETCH
// share what is left of the bar. A disabled pane shows no text. The
// frame's message line (SetMessageText, WM_SETTEXT) is the text of pane
// 0. On idle the panes are brought up to date through the frame's routing
// (Enable and SetText of their update handlers); the caps, num and scroll
// lock indicators follow their keys when no handler says otherwise. A
// double click on a pane tells the owner (WM_NOTIFY, NM_DBLCLK, with the
// record below).
#pragma once

#include "lumuikit/commandbars/CXTPStatusBarPane.h"
#include "lummfc/frame/CControlBar.h"

#include <memory>
#include <vector>

// The framework's indicator ids.
enum : UINT {
    ID_INDICATOR_EXT = 0xE700,
    ID_INDICATOR_CAPS = 0xE701,
    ID_INDICATOR_NUM = 0xE702,
    ID_INDICATOR_SCRL = 0xE703,
    ID_INDICATOR_OVR = 0xE704,
    ID_INDICATOR_REC = 0xE705,
    ID_INDICATOR_KANA = 0xE706,
};

// What a double click on a pane tells the owner.
struct NMXTPSTATUSBARCLICK {
    NMHDR hdr;
    int nIndex;  // the pane's index
    UINT nID;    // the pane's id
    POINT pt;    // in the bar's client coordinates
};

class CXTPStatusBar : public CControlBar {
    LUM_DECLARE_DYNAMIC(CXTPStatusBar)
public:
    CXTPStatusBar();
    ~CXTPStatusBar() override;

    using CControlBar::Create;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);

    // The panes, one an id, replacing any there were; an id of 0 at index 0
    // is the message pane and stretches. FALSE for a null table with a
    // count, or a negative count.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    // A new pane at nIndex (at the end for -1 or past the end); null when
    // a pane with this non-zero id exists.
    CXTPStatusBarPane* AddIndicator(UINT nID, int nIndex = -1);
    BOOL RemoveIndicator(UINT nID);
    void RemoveAll();

    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    CXTPStatusBarPane* GetPane(int nIndex) const;
    CXTPStatusBarPane* FindPane(UINT nID) const;
    // The pane's index, -1 when none has the id.
    int CommandToIndex(UINT nIDFind) const;
    UINT GetItemID(int nIndex) const;
    // The pane's place in the bar's client area; FALSE for a hidden pane
    // or a bad index.
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;
    // The pane under the point (client coordinates), -1 for none.
    int HitTest(CPoint point) const;

    BOOL SetPaneText(int nIndex, LPCWSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    // A pane's width, 0 for its text's width.
    BOOL SetPaneWidth(int nIndex, int cxWidth);
    void EnablePane(int nIndex, BOOL bEnable = TRUE);
    BOOL IsPaneEnabled(int nIndex) const;

    // Places the panes and their windows again and redraws.
    void RecalcPanes();

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextLength(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
    LUM_DECLARE_MESSAGE_MAP()

private:
    friend class CXTPStatusBarPane;
    // A pane changed: its place (bLayout) or only its face.
    void OnPaneChanged(CXTPStatusBarPane* pPane, bool bLayout);
    // The font the panes are drawn and measured in.
    HFONT PaneFont() const;
    int MeasureText(const CString& text) const;
    void LayoutPanes();
    void ApplyPaneText(CXTPStatusBarPane* pane, LPCWSTR text);

    std::vector<std::unique_ptr<CXTPStatusBarPane>> m_panes;
    HFONT m_hFont = nullptr;
    bool m_bLayingOut = false;
};
