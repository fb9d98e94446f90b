// The kit's scroll bars: the geometry and tracking of a bar (the scroll
// base, CXTPScrollBase), drawn by a paint manager (CXTPScrollBarPaintManager)
// the bar names. A bar's parts are the hit codes below; the base answers
// where each lies and which is hot or pressed:
//
//   pxTop   pxUpArrow      pxThumbTop  pxThumbBottom   pxDownArrow   pxBottom
//     | up arrow |  up page    |   thumb    |  down page    | down arrow |
//
// (left to right for a horizontal bar, top to bottom for a vertical one).
// While the base tracks a press, the part pressed is the pressed part and
// no part is hot; otherwise the part under the mouse is hot.
#pragma once

#include "lummfc/gdi/CGeometry.h"

#include <vector>

class CDC;

// The parts of a bar.
enum : int {
    XTP_HTNONE = 0,
    XTP_HTSCROLLUP = 60,        // the left or up arrow
    XTP_HTSCROLLDOWN = 61,      // the right or down arrow
    XTP_HTSCROLLUPPAGE = 62,    // the page area before the thumb
    XTP_HTSCROLLDOWNPAGE = 63,  // the page area after it
    XTP_HTSCROLLTHUMB = 64,
};

// Where a bar's parts lie, in the bar's client coordinates: along its
// axis (x for a horizontal bar) the px* positions, across it pxLeft and
// pxRight.
struct XTP_SCROLLBAR_POSINFO {
    int posMin = 0;
    int posMax = 0;
    int page = 0;
    int pos = 0;
    int pxTop = 0;
    int pxBottom = 0;
    int pxLeft = 0;
    int pxRight = 0;
    int pxUpArrow = 0;    // where the up (left) arrow ends
    int pxDownArrow = 0;  // where the down (right) arrow starts
    int pxThumbTop = 0;
    int pxThumbBottom = 0;
    CRect rc;              // the whole bar
    int ht = XTP_HTNONE;   // the part under the mouse
    BOOL fVert = FALSE;
};

// What the bar is doing with a press.
struct XTP_SCROLLBAR_TRACKINFO {
    BOOL bTracking = FALSE;
    int nPressedPart = XTP_HTNONE;
    // Dragging the thumb: the position shown and the offset of the press
    // into the thumb.
    int posTrack = 0;
    int dpxThumb = 0;
};

class CXTPScrollBarPaintManager;
class CXTPPaintManager;

class CXTPScrollBase {
public:
    CXTPScrollBase() = default;
    virtual ~CXTPScrollBase() = default;

    const XTP_SCROLLBAR_POSINFO& GetScrollBarPosInfo() const { return m_spi; }
    const XTP_SCROLLBAR_TRACKINFO& GetScrollBarTrackInfo() const { return m_sti; }
    virtual BOOL IsScrollBarEnabled() const = 0;
    virtual CXTPScrollBarPaintManager* GetScrollBarPaintManager() const = 0;
    // Marks along the bar (slider steps), in positions; empty for none.
    void SetTicks(const double* pTicks, int nCount);
    const std::vector<double>& GetTicks() const { return m_ticks; }

    // The part at a client point, for the current geometry.
    int HitTestScrollBar(CPoint point) const;

protected:
    // Recomputes the geometry from the range, page, position and size.
    void CalcScrollBarInfo(const CRect& rc, BOOL bVert, int nMin, int nMax, int nPage, int nPos);

    XTP_SCROLLBAR_POSINFO m_spi;
    XTP_SCROLLBAR_TRACKINFO m_sti;
    std::vector<double> m_ticks;
};

// Draws a bar in the kit's plain look; a derived manager draws it its own
// way from the base's geometry and tracking.
class CXTPScrollBarPaintManager {
public:
    // pPaintManager: the command bars' paint manager the bar's look goes
    // with (the caller keeps it), or null.
    explicit CXTPScrollBarPaintManager(CXTPPaintManager* pPaintManager = nullptr);
    virtual ~CXTPScrollBarPaintManager() = default;
    CXTPScrollBarPaintManager(const CXTPScrollBarPaintManager&) = delete;
    CXTPScrollBarPaintManager& operator=(const CXTPScrollBarPaintManager&) = delete;

    CXTPPaintManager* GetPaintManager() const { return m_pPaintManager; }

    virtual void RefreshMetrics();
    virtual void DrawScrollBar(CDC* pDC, CXTPScrollBase* pScrollBar);

    // The length of an arrow part along the bar (its thickness when 0) and
    // the thumb's least length.
    int m_cxArrow = 0;
    int m_nMinThumb = 8;

    // The plain paint manager the kit's bars use unless told otherwise.
    static CXTPScrollBarPaintManager* GetDefault();

private:
    CXTPPaintManager* m_pPaintManager;
};
