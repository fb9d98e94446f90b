// The windows that hold docking panes, each a container of the manager's
// arrangement (DockingArrangement.h):
// - CXTPDockingPaneTabbedContainer: a tab group, its caption on top, its
//   tabs at the bottom when it holds more than one pane, the selected
//   pane's window between;
// - CXTPDockingPaneSplitterContainer: a strip along a side of the site,
//   taking its depth in the site's layout as a control bar does, its
//   groups side by side with splitters between and one on its inner edge;
// - CXTPDockingPaneMiniWnd: a floating group, a caption-less popup owned
//   by the site's top-level window;
// - CXTPDockingPaneAutoHidePanel: the thin panel of one side holding the
//   tabs of the panes folded into it;
// - CXTPDockingPaneAutoHideWnd: the auto-hidden pane slid out over the
//   site from its panel.
// The manager makes, fills and lays them out; they draw, and pass the
// mouse on to the manager, which does the rest (so that no window is
// destroyed inside its own handler). What a pane's task panel tells its
// parent (XTPWM_TASKPANEL_NOTIFY) the two that hold pane windows pass on
// to the manager's site, the frame that acts on it.
#pragma once

#include "lumuikit/docking/CXTPDockingPane.h"

#include <vector>

class CXTPDockingPaneTabbedContainer : public CWnd, public CXTPDockingPaneBase {
public:
    explicit CXTPDockingPaneTabbedContainer(CXTPDockingPaneManager* manager);
    ~CXTPDockingPaneTabbedContainer() override;

    const std::vector<CXTPDockingPane*>& GetPanes() const { return m_panes; }
    CXTPDockingPane* GetSelected() const { return m_pSelected; }
    BOOL IsFloating() const { return m_bFloating; }
    // The rectangles of the parts, in client coordinates.
    CRect GetCaptionRect() const;
    CRect GetClientAreaRect() const;
    std::vector<CRect> GetTabRects() const;
    // Which tab lies under a client point, or -1.
    int TabFromPoint(CPoint point) const;

    LUM_DECLARE_MESSAGE_MAP()

private:
    friend class CXTPDockingPaneManager;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnSetFocus(CWnd* pOldWnd);
    LRESULT OnTaskPanelNotify(WPARAM wParam, LPARAM lParam);
    void PositionChildren();

    std::vector<CXTPDockingPane*> m_panes;
    CXTPDockingPane* m_pSelected = nullptr;
    BOOL m_bFloating = FALSE;
    bool m_bInUse = false;
};

class CXTPDockingPaneSplitterContainer : public CWnd, public CXTPDockingPaneBase {
public:
    explicit CXTPDockingPaneSplitterContainer(CXTPDockingPaneManager* manager);
    ~CXTPDockingPaneSplitterContainer() override;

    int GetPosition() const { return m_nSide; }
    int GetDepth() const { return m_nDepth; }
    const std::vector<CXTPDockingPaneTabbedContainer*>& GetGroups() const { return m_groups; }
    // The splitter along the strip's inner edge, in client coordinates.
    CRect GetEdgeSplitterRect() const;
    // The gap between group i and group i + 1 under a client point, as i,
    // or -1.
    int GapFromPoint(CPoint point) const;
    bool Vertical() const { return m_nSide == xtpPaneDockLeft || m_nSide == xtpPaneDockRight; }

    LUM_DECLARE_MESSAGE_MAP()

private:
    friend class CXTPDockingPaneManager;
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    void PositionGroups();

    int m_nSide = 0;
    int m_nDepth = 200;
    std::vector<CXTPDockingPaneTabbedContainer*> m_groups;
    std::vector<int> m_shares;
    bool m_bInUse = false;
};

class CXTPDockingPaneMiniWnd : public CWnd, public CXTPDockingPaneBase {
public:
    explicit CXTPDockingPaneMiniWnd(CXTPDockingPaneManager* manager);
    ~CXTPDockingPaneMiniWnd() override;
    CXTPDockingPaneTabbedContainer* GetGroup() const { return m_pGroup; }

    LUM_DECLARE_MESSAGE_MAP()

private:
    friend class CXTPDockingPaneManager;
    void OnSize(UINT nType, int cx, int cy);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    CXTPDockingPaneTabbedContainer* m_pGroup = nullptr;
    int m_nKey = 0;
    bool m_bInUse = false;
};

class CXTPDockingPaneAutoHidePanel : public CWnd, public CXTPDockingPaneBase {
public:
    CXTPDockingPaneAutoHidePanel(CXTPDockingPaneManager* manager, int side);
    ~CXTPDockingPaneAutoHidePanel() override;

    // The side of the site the panel lies along.
    int GetPosition() const { return m_nSide; }
    const std::vector<CXTPDockingPane*>& GetPanes() const { return m_panes; }
    std::vector<CRect> GetTabRects() const;

    LUM_DECLARE_MESSAGE_MAP()

private:
    friend class CXTPDockingPaneManager;
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnLButtonDown(UINT nFlags, CPoint point);
    bool Vertical() const { return m_nSide == xtpPaneDockLeft || m_nSide == xtpPaneDockRight; }

    int m_nSide;
    std::vector<CXTPDockingPane*> m_panes;
};

class CXTPDockingPaneAutoHideWnd : public CWnd {
public:
    explicit CXTPDockingPaneAutoHideWnd(CXTPDockingPaneManager* manager);
    ~CXTPDockingPaneAutoHideWnd() override;
    CXTPDockingPane* GetPane() const { return m_pPane; }
    CRect GetCaptionRect() const;

    LUM_DECLARE_MESSAGE_MAP()

private:
    friend class CXTPDockingPaneManager;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDown(UINT nFlags, CPoint point);
    LRESULT OnTaskPanelNotify(WPARAM wParam, LPARAM lParam);
    void PositionChild();

    CXTPDockingPaneManager* m_pManager;
    CXTPDockingPane* m_pPane = nullptr;
};
