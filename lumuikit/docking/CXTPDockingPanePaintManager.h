// The docking panes' look: CXTPDockingPanePaintManager draws a tab group
// (caption with its pin and close buttons, the pane tabs), the splitters
// between groups and strips, and the auto-hide panels with their tabs, in
// colours a theme sets. CXTPDockingPaneOffice2013Theme is the kit's
// palette (dark grounds, light faces, the accent for the active caption);
// the base is the plain light look. The metrics are fixed and written
// down in the kit's README.
#pragma once

#include "lummfc/gdi/CGeometry.h"
#include "lumstrings/strings/CString.h"
#include "platform/window/WinDef.h"

class CDC;

// The colours of the auto-hide panels' tabs (and of a group's tabs).
struct XTPDockingPaneTabColorSet {
    COLORREF clrSelected;  // the face of the selected or hot tab
    COLORREF clrNormal;    // the face of the other tabs
    COLORREF clrBorder;    // tab outlines
    COLORREF clrText;
    COLORREF clrGround;    // the panel behind the tabs
};

class CXTPDockingPanePaintManager {
public:
    // Fixed metrics, in pixels.
    static constexpr int kCaptionHeight = 20;
    static constexpr int kTabHeight = 22;
    static constexpr int kSplitter = 4;
    static constexpr int kPanelThickness = 24;
    static constexpr int kButtonSize = 14;

    CXTPDockingPanePaintManager();
    virtual ~CXTPDockingPanePaintManager();

    virtual void RefreshMetrics();

    // The caption and frame colours: its frame, its text and its fill.
    void SetCaptionColors(COLORREF border, COLORREF text, COLORREF fill);
    // The tab colours of the auto-hide panels and the groups.
    void SetPanelTabColors(const XTPDockingPaneTabColorSet& colors) { m_panelTabs = colors; }
    const XTPDockingPaneTabColorSet& GetPanelTabColors() const { return m_panelTabs; }
    // 0: each panel tab as long as its text; 1: the tabs of a panel share
    // its length evenly.
    void SetPanelTabLayout(int layout) { m_nPanelTabLayout = layout; }
    int GetPanelTabLayout() const { return m_nPanelTabLayout; }

    // What the windows draw.
    struct Tab {
        CString text;
        CRect rect;
        bool selected;
    };
    // icon (may be null) stands before the title.
    virtual void DrawCaption(CDC* pDC, const CRect& rc, const CString& title, HICON icon, bool active, bool showPin,
                             bool pinned, bool showClose, bool enabled);
    virtual void DrawTabs(CDC* pDC, const CRect& rc, const Tab* tabs, int count, const XTPDockingPaneTabColorSet& colors);
    virtual void DrawGround(CDC* pDC, const CRect& rc);
    virtual void DrawFrame(CDC* pDC, const CRect& rc, bool active);
    // Vertical tabs show their text a letter below the other.
    virtual void DrawPanel(CDC* pDC, const CRect& rc, const Tab* tabs, int count, bool vertical);

    // The button rectangles of a caption rc.
    static CRect CloseButtonRect(const CRect& caption);
    static CRect PinButtonRect(const CRect& caption, bool withClose);

    // The text width the tab layouts use.
    int MeasureText(CDC* pDC, const CString& text) const;

    COLORREF m_clrCaptionBorder;
    COLORREF m_clrCaptionText;
    COLORREF m_clrCaptionFill;
    COLORREF m_clrActiveCaptionText;
    COLORREF m_clrActiveCaptionFill;
    COLORREF m_clrActiveBorder;
    COLORREF m_clrGround;
    COLORREF m_clrSplitter;
    COLORREF m_clrClient;
    XTPDockingPaneTabColorSet m_tabs;
    XTPDockingPaneTabColorSet m_panelTabs;
    int m_nPanelTabLayout = 0;

protected:
    void DrawGlyphClose(CDC* pDC, const CRect& rc, COLORREF colour);
    void DrawGlyphPin(CDC* pDC, const CRect& rc, COLORREF colour, bool pinned);
    void DrawTabText(CDC* pDC, const Tab& tab, COLORREF text, bool vertical);
};

class CXTPDockingPaneOffice2013Theme : public CXTPDockingPanePaintManager {
public:
    CXTPDockingPaneOffice2013Theme();
    void RefreshMetrics() override;
};
