// CXTPDockingPaneManager: the docking panes of one site window (a frame or
// a dialog). Installed on the site, it keeps every pane by id and their
// arrangement (DockingArrangement.h): strips docked along the site's sides
// (taking their room in the site's layout as control bars do), tab groups
// in them, floating groups in caption-less popups, the auto-hide panels
// and the closed panes. Every change goes to the arrangement first; the
// windows then follow it (Sync), so that a layout saved and loaded gives
// the same windows.
//
// The owner (the site) hears of the panes through NotifyOwner, which
// sends XTPWM_DOCKINGPANE_NOTIFY: XTP_DPN_SHOWWINDOW before a pane without
// a window is shown (the owner may attach one), XTP_DPN_CLOSEPANE before
// the user closes one (a nonzero answer keeps it), XTP_DPN_ACTION with an
// action record (the answer is not used; bCancel refuses a "...ing"
// action).
//
// Mouse tracking (dragging a caption, a splitter) runs in the manager's
// own hidden window, which ends the tracking when it loses the capture or
// the site goes; windows that leave the arrangement are hidden and
// destroyed from the queue, never inside their own handlers.
#pragma once

#include "lumuikit/docking/CXTPDockingPane.h"
#include "lumuikit/docking/CXTPDockingPaneContainers.h"
#include "lumuikit/docking/CXTPDockingPaneLayout.h"
#include "lumuikit/docking/CXTPDockingPanePaintManager.h"
#include "lumuikit/docking/DockingArrangement.h"
#include "lumuikit/image/CXTPImageManager.h"

#include <map>
#include <memory>
#include <vector>

class CXTPDockingPaneManager : public CWnd {
    LUM_DECLARE_DYNAMIC(CXTPDockingPaneManager)
public:
    CXTPDockingPaneManager();
    ~CXTPDockingPaneManager() override;

    // Installs the manager on the site; FALSE when the site has no window
    // or the manager is installed already.
    BOOL InstallDockingPanes(CWnd* pSite, BOOL bClipChildren = TRUE);
    // The site while its window lives (a frame deletes itself with its
    // window; the manager may outlive both).
    CWnd* GetSite() const;

    // ---- look ----
    // Takes the theme (deleted with the manager or the next theme).
    void SetCustomTheme(CXTPDockingPanePaintManager* pTheme);
    void SetTheme(int theme);
    int GetCurrentTheme() const { return m_nTheme; }
    CXTPDockingPanePaintManager* GetPaintManager() const { return m_pPaintManager.get(); }
    // Repaints every container.
    void RedrawPanes();

    // ---- panes ----
    // A new pane docked at side (0 left, 1 right, 2 top, 3 bottom) next to
    // the neighbour (a pane or a container, may be null); rc gives its
    // depth (the width docked left or right, the height top or bottom).
    // Null when the id is taken or the manager is not installed.
    CXTPDockingPane* CreatePane(UINT nID, CRect rc, int direction, CXTPDockingPaneBase* pNeighbour = nullptr);
    CXTPDockingPane* FindPane(int nID) const;
    // A copy: a caller may destroy panes while it walks it.
    std::vector<CXTPDockingPane*> GetPaneList() const { return m_paneList; }
    // Removes the pane for good (its window is given back, hidden).
    void DestroyPane(CXTPDockingPane* pPane);
    void DestroyPane(int nID) { DestroyPane(FindPane(nID)); }

    // Shows the pane (a closed one back at its place, an auto-hidden one
    // slid out, a floating one whose frame is on no monitor moved onto
    // the site's), selects it and, with bSetFocus, activates it.
    void ShowPane(int nID, BOOL bSetFocus = TRUE) { ShowPane(FindPane(nID), bSetFocus); }
    void ShowPane(CXTPDockingPane* pPane, BOOL bSetFocus = TRUE);
    void ClosePane(int nID) { ClosePane(FindPane(nID)); }
    void ClosePane(CXTPDockingPane* pPane);
    // Folds a docked or floating pane into its side's auto-hide panel; a
    // closed pane stays closed.
    void HidePane(int nID) { HidePane(FindPane(nID)); }
    void HidePane(CXTPDockingPane* pPane);
    // Pins an auto-hidden pane back to its place, or folds a docked one.
    void ToggleAutoHide(CXTPDockingPane* pPane);
    void ToggleAutoHide(int nID) { ToggleAutoHide(FindPane(nID)); }
    void DockPane(CXTPDockingPaneBase* pPane, int direction, CXTPDockingPaneBase* pNeighbour = nullptr);
    // The pane (or every pane of a container) as tabs of pNeighbour's group.
    void AttachPane(CXTPDockingPaneBase* pPane, CXTPDockingPaneBase* pNeighbour);
    // Floats the pane's group at rc (screen coordinates).
    void FloatPane(CXTPDockingPaneBase* pPane, CRect rc);
    BOOL IsPaneClosed(int nID) const { return IsPaneClosed(FindPane(nID)); }
    BOOL IsPaneClosed(const CXTPDockingPane* pPane) const;
    BOOL IsPaneHidden(int nID) const { return IsPaneHidden(FindPane(nID)); }
    BOOL IsPaneHidden(const CXTPDockingPane* pPane) const;
    CXTPDockingPane* GetActivePane() const { return m_pActivePane; }

    // The pane icons, by pane id (SetIcon(icon, id) copies the icon); a
    // pane's caption shows its 16-pixel icon.
    CXTPImageManager* GetImageManager() const { return m_pImageManager.get(); }

    // Whether a floating frame at rc (screen coordinates) can be taken by
    // the mouse: the whole height of its caption, and kReachableWidth of
    // its width (all of a narrower one), lie on one monitor's work area.
    static constexpr int kReachableWidth = 48;
    static BOOL IsOnAMonitor(const RECT& rc);

    // ---- layouts ----
    CXTPDockingPaneLayout* CreateLayout() { return new CXTPDockingPaneLayout(this); }
    void GetLayout(CXTPDockingPaneLayout* pLayout) const;
    // Applies a layout: its panes this manager has go where it puts them,
    // the others close.
    void SetLayout(const CXTPDockingPaneLayout* pLayout);

    // ---- docking and floating settings ----
    void SetAlphaDockingContext(BOOL bAlpha) { m_bAlphaDockingContext = bAlpha; }
    BOOL IsAlphaDockingContext() const { return m_bAlphaDockingContext; }
    void SetShowDockingContextStickers(BOOL bShow) { m_bShowStickers = bShow; }
    BOOL IsShowDockingContextStickers() const { return m_bShowStickers; }
    void SetDockingContextStickerStyle(int style) { m_nStickerStyle = style; }
    int GetDockingContextStickerStyle() const { return m_nStickerStyle; }
    void SetShowContentsWhileDragging(BOOL bShow) { m_bShowContentsWhileDragging = bShow; }
    BOOL GetShowContentsWhileDragging() const { return m_bShowContentsWhileDragging; }
    void SetShowMaximizeButton(BOOL bShow) { m_bShowMaximizeButton = bShow; }
    BOOL IsShowMaximizeButton() const { return m_bShowMaximizeButton; }
    void UseSplitterTracker(BOOL bUse) { m_bSplitterTracker = bUse; }
    BOOL IsSplitterTracker() const { return m_bSplitterTracker; }
    void SetThemedFloatingFrames(BOOL bThemed);
    BOOL IsThemedFloatingFrames() const { return m_bThemedFloatingFrames; }
    // How near (pixels) the site's edge a dragged group docks there.
    void SetDockingMargin(int margin) { m_nDockingMargin = margin; }

    // Held while a series of changes runs (a layout set up pane by pane):
    // the arrangement follows each change at once, the windows follow it
    // once, when the last hold ends.
    class SyncHold {
    public:
        explicit SyncHold(CXTPDockingPaneManager& manager) : m_manager(manager) { ++manager.m_nSyncHolds; }
        ~SyncHold();
        SyncHold(const SyncHold&) = delete;
        SyncHold& operator=(const SyncHold&) = delete;

    private:
        CXTPDockingPaneManager& m_manager;
    };

    // ---- the owner ----
    virtual LRESULT NotifyOwner(UINT nCode, LPARAM lParam);

    // The arrangement the windows show (for tests and layouts).
    const lumuikit::docking::Arrangement& GetArrangement() const { return m_arrangement; }
    // The container windows as they are now.
    const std::vector<CXTPDockingPaneSplitterContainer*> GetStrips() const;
    CXTPDockingPaneAutoHidePanel* GetAutoHidePanel(int side) const;
    CXTPDockingPaneAutoHideWnd* GetAutoHideWnd() const { return m_pSlideOut.get(); }
    CXTPDockingPaneMiniWnd* GetFloatingFrame(const CXTPDockingPane* pPane) const;

    LUM_DECLARE_MESSAGE_MAP()

protected:
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnCaptureChanged(CWnd* pWnd);
    void OnTimer(UINT_PTR nIDEvent);
    LRESULT OnCollect(WPARAM wParam, LPARAM lParam);

private:
    friend class CXTPDockingPane;
    friend class CXTPDockingPaneTabbedContainer;
    friend class CXTPDockingPaneSplitterContainer;
    friend class CXTPDockingPaneAutoHidePanel;
    friend class CXTPDockingPaneAutoHideWnd;

    // The windows follow the arrangement; then the site lays itself out.
    void Sync();
    void RecalcSiteLayout();
    CXTPDockingPaneTabbedContainer* GroupWindow(const lumuikit::docking::DockGroup& group, CWnd* parent,
                                                 CXTPDockingPaneBase* container, bool floating);
    void Retire(CWnd* window);
    void ParkChild(CXTPDockingPane* pPane);
    // Asks the owner for the window of a pane about to be shown (once at a
    // time a pane).
    void AskForWindow(CXTPDockingPane* pPane);
    std::vector<int> m_asking;
    int NextKey() { return ++m_nLastKey; }
    int PaneIdOf(CXTPDockingPaneBase* pBase) const;
    BOOL Action(XTPDockingPaneAction action, CXTPDockingPane* pPane);
    void Activate(CXTPDockingPane* pPane, BOOL bSetFocus);
    void SlideOut(CXTPDockingPane* pPane);
    void SlideIn();
    void PinBack(CXTPDockingPane* pPane);
    bool CaptionActs(const CXTPDockingPane* pPane) const;

    static LRESULT FocusHook(int code, WPARAM wParam, LPARAM lParam);
    void OnFocusTo(HWND hwnd);

    // Called by the containers.
    // pTab: a tab pressed (its pane alone is pulled out of a group of
    // several); null: the caption (the whole group).
    void OnCaptionDown(CXTPDockingPaneTabbedContainer* group, CPoint screen, CXTPDockingPane* pTab = nullptr);
    void OnCaptionDoubleClick(CXTPDockingPaneTabbedContainer* group);
    void OnCloseButton(CXTPDockingPane* pPane);
    void OnPinButton(CXTPDockingPane* pPane);
    void OnTabClick(CXTPDockingPaneTabbedContainer* group, int index, CPoint screen);
    void OnPanelTab(CXTPDockingPane* pPane);
    // gap -1: the strip's inner edge (its depth); else the gap after
    // group gap (the two groups' shares).
    void OnSplitterDown(CXTPDockingPaneSplitterContainer* strip, int gap, CPoint screen);

    // Dragging: a caption (the group floats once the mouse has moved past
    // the system's drag threshold, and docks where it is let go near the
    // site's edge), or a strip's edge; either only while the left button
    // is held.
    enum class Track { None, Caption, Splitter };
    void EndTracking();
    // The side of the site whose edge the screen point lies near, or -1.
    int DockSideAt(CPoint screen) const;

    CWnd* m_pSite = nullptr;
    HWND m_hwndSite = nullptr;
    std::unique_ptr<CXTPDockingPanePaintManager> m_pPaintManager;
    int m_nTheme = xtpPaneThemeDefault;
    std::vector<std::unique_ptr<CXTPDockingPane>> m_panes;
    std::vector<CXTPDockingPane*> m_paneList;
    lumuikit::docking::Arrangement m_arrangement;
    // The window objects, by the key of the group or strip they show.
    std::map<int, std::unique_ptr<CXTPDockingPaneTabbedContainer>> m_groupWindows;
    std::map<int, std::unique_ptr<CXTPDockingPaneSplitterContainer>> m_stripWindows;
    std::map<int, std::unique_ptr<CXTPDockingPaneMiniWnd>> m_floatWindows;
    std::unique_ptr<CXTPDockingPaneAutoHidePanel> m_panels[4];
    std::unique_ptr<CXTPDockingPaneAutoHideWnd> m_pSlideOut;
    // Windows out of the arrangement, destroyed from the queue.
    std::vector<std::unique_ptr<CWnd>> m_retired;
    std::unique_ptr<CXTPImageManager> m_pImageManager;
    CXTPDockingPane* m_pActivePane = nullptr;
    int m_nLastKey = 0;
    bool m_bSyncing = false;
    bool m_bResync = false;
    int m_nSyncHolds = 0;
    bool m_bSyncHeld = false;  // a sync was asked for under a hold
    // Destroyed panes, deleted from the queue.
    std::vector<std::unique_ptr<CXTPDockingPane>> m_retiredPanes;

    Track m_track = Track::None;
    int m_nTrackPane = 0;
    CPoint m_ptTrackStart;
    CPoint m_ptTrackOffset;
    bool m_bTrackFloated = false;
    bool m_bTrackSingle = false;
    int m_nTrackStrip = 0;
    int m_nTrackDepth = 0;
    int m_nTrackGap = -1;
    // The two groups' lengths and shares when a gap drag began.
    int m_nTrackLengths[2] = {};
    int m_nTrackShares[2] = {};

    BOOL m_bAlphaDockingContext = FALSE;
    BOOL m_bShowStickers = FALSE;
    int m_nStickerStyle = 0;
    BOOL m_bShowContentsWhileDragging = TRUE;
    BOOL m_bShowMaximizeButton = FALSE;
    BOOL m_bSplitterTracker = FALSE;
    BOOL m_bThemedFloatingFrames = FALSE;
    int m_nDockingMargin = 24;
};
