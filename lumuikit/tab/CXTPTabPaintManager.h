// CXTPTabPaintManager: the one place that lays out and draws a strip of
// tabs. The kit's tab control, the MDI document tabs and the docking
// panes' tab groups all draw their tabs through it, so every strip of the
// kit has the same metrics and colours; the colours come from a colour
// set (CXTPTabColorSet) that the theme chooses and a caller may replace.
//
// Layout (the same rule as the framework's tab control, so that a strip
// drawn by the kit and a tab control's own hit testing agree):
//   1. a tab is as wide as its caption plus its image (and half the
//      horizontal padding between them) plus the padding on both sides,
//      and at least the minimum tab width;
//   2. tabs run from the strip's start with no gap, left to right on a
//      top or bottom strip, top to bottom on a left or right strip;
//   3. with automatic condensing, tabs that do not fit shrink in
//      proportion down to the minimum tab width (captions are cut with
//      an ellipsis); without it they run past the strip's end.
// The strip is as thick as the font's height (or the image's) plus twice
// the vertical padding plus 2; a left or right strip as wide as its
// widest tab.
#pragma once

#include "lummfc/gdi/CDC.h"
#include "lummfc/gdi/CGeometry.h"
#include "lummfc/gdi/CImageList.h"
#include "lumstrings/strings/CString.h"

#include <memory>
#include <vector>

// Where a strip sits against the area its tabs show.
enum XTPTabPosition {
    xtpTabPositionTop = 0,
    xtpTabPositionLeft = 1,
    xtpTabPositionBottom = 2,
    xtpTabPositionRight = 3,
};

// The kit's tab themes by number; any other number draws the default.
enum : int {
    xtpTabThemeDefault = 0,
    xtpTabThemeOffice2013 = 13,  // dark strip: the IDE's document and layout tabs
    xtpTabThemeLight = 14,       // light strip: dialog pages
};

class CXTPTabPaintManager;

// The colours of one strip. RefreshMetrics sets them; a derived set
// replaces RefreshMetrics to change some of them after its base.
class CXTPTabColorSet {
public:
    CXTPTabColorSet();
    virtual ~CXTPTabColorSet();
    virtual void RefreshMetrics();

    COLORREF m_clrGround;        // the strip behind and between the tabs
    COLORREF m_clrFace;          // a tab that is neither selected nor hot
    COLORREF m_clrText;
    COLORREF m_clrSelectedFace;  // the selected tab, joined to the client
    COLORREF m_clrSelectedText;
    COLORREF m_clrHotFace;       // the tab under the mouse
    COLORREF m_clrHotFrame;
    COLORREF m_clrHotText;
    COLORREF m_clrPressedFace;   // the tab the mouse holds down
    COLORREF m_clrPressedFrame;
    COLORREF m_clrDisabledText;
    COLORREF m_clrFrame;         // the line between strip and client
    COLORREF m_clrClient;        // the area the tabs show, where the kit fills it

    CXTPTabPaintManager* m_pPaintManager = nullptr;
};

// The light colours of the default look and of theme 14.
class CXTPTabColorSetDefault : public CXTPTabColorSet {
public:
    void RefreshMetrics() override;
};

// The dark colours of theme 13.
class CXTPTabColorSetOffice2013 : public CXTPTabColorSet {
public:
    void RefreshMetrics() override;
};

// One tab as the paint manager lays it out and draws it. The owner of a
// strip keeps these; RepositionTabs fills in the rectangles.
struct CXTPTabLayoutItem {
    CString caption;
    int image = -1;       // index in the manager's image list, -1 for none
    BOOL enabled = TRUE;
    CRect rect;           // set by RepositionTabs, in the strip's coordinates
};

class CXTPTabPaintManager {
public:
    CXTPTabPaintManager();
    virtual ~CXTPTabPaintManager();
    CXTPTabPaintManager(const CXTPTabPaintManager&) = delete;
    CXTPTabPaintManager& operator=(const CXTPTabPaintManager&) = delete;

    // Chooses the colour set of a theme number (13, 14, else the default).
    void SetTheme(int theme);
    int GetTheme() const { return m_theme; }
    // Replaces the colour set; the manager owns it from here and refreshes
    // it. Null goes back to the theme's own set. Returns the set in use.
    CXTPTabColorSet* SetColorSet(CXTPTabColorSet* colorSet);
    CXTPTabColorSet* GetColorSet() const { return m_colorSet.get(); }
    // Recomputes the colours (after a theme or system colour change).
    virtual void RefreshMetrics();

    void SetPosition(XTPTabPosition position) { m_position = position; }
    XTPTabPosition GetPosition() const { return m_position; }
    BOOL IsHorizontal() const { return m_position == xtpTabPositionTop || m_position == xtpTabPositionBottom; }
    // Minimum tab width in pixels (0 and above; a negative value is 0).
    void SetMinTabWidth(int width) { m_minTabWidth = width < 0 ? 0 : width; }
    int GetMinTabWidth() const { return m_minTabWidth; }
    void SetPadding(CSize padding);
    CSize GetPadding() const { return m_padding; }
    void SetAutoCondense(BOOL condense) { m_autoCondense = condense; }
    BOOL GetAutoCondense() const { return m_autoCondense; }
    // Tab images; the list stays the caller's.
    void SetImageList(CImageList* images) { m_images = images; }
    CImageList* GetImageList() const { return m_images; }

    // A tab's length along the strip before condensing (rule 1).
    int GetTabExtent(CDC* dc, const CXTPTabLayoutItem& item) const;
    // The strip's thickness across its run for these tabs.
    int GetStripThickness(CDC* dc, const std::vector<CXTPTabLayoutItem>& items) const;
    // Splits `bounds` into the strip (returned) and what the tabs show
    // (`client`), by the position.
    CRect SplitStrip(CDC* dc, CRect bounds, const std::vector<CXTPTabLayoutItem>& items, CRect* client) const;
    // Lays the tabs out inside `strip` (rules 1-3).
    virtual void RepositionTabs(CDC* dc, CRect strip, std::vector<CXTPTabLayoutItem>& items) const;
    // The tab at a point of the strip's coordinates, -1 for none.
    static int HitTest(const std::vector<CXTPTabLayoutItem>& items, CPoint point);

    // Draws the ground, every tab, then the line toward the client with
    // the selected tab joined to it. `hot` and `pressed` may be -1.
    virtual void DrawTabStrip(CDC* dc, CRect strip, const std::vector<CXTPTabLayoutItem>& items, int selected,
                              int hot = -1, int pressed = -1) const;
    virtual void DrawTab(CDC* dc, const CXTPTabLayoutItem& item, BOOL selected, BOOL hot, BOOL pressed) const;

private:
    void ResetColorSet(CXTPTabColorSet* colorSet);
    int TextHeight(CDC* dc) const;
    // A tab's size across a top or bottom strip, along a left or right one.
    int TabHeight(CDC* dc) const;
    CSize ImageSize() const;

    int m_theme = xtpTabThemeDefault;
    std::unique_ptr<CXTPTabColorSet> m_colorSet;
    XTPTabPosition m_position = xtpTabPositionTop;
    int m_minTabWidth;
    CSize m_padding;
    BOOL m_autoCondense = FALSE;
    CImageList* m_images = nullptr;
};
