// The scroll base's geometry and the plain paint manager of the kit's
// scroll bars.
#include "lumuikit/controls/CXTPScrollBase.h"

#include "controls/ControlsLook_p.h"

#include "lummfc/gdi/CDC.h"

#include <algorithm>

using namespace lumuikit::controls_look;

// Copies the marks, so the caller's array may go after the call. A null pointer or a count below 1
// leaves none.
void CXTPScrollBase::SetTicks(const double* pTicks, int nCount)
{
    m_ticks.clear();
    if (pTicks != nullptr && nCount > 0)
        m_ticks.assign(pTicks, pTicks + nCount);
}

// A vertical bar 200 long and 16 thick, with range 0 to 99, page 10, position 45 and the default
// manager, gets arrows ending at 16 and starting at 184. The track is 168, the thumb 168 * 10 /
// 100 = 16, and its offset 152 * 45 / 90 = 76, so it runs from 92 to 108.
void CXTPScrollBase::CalcScrollBarInfo(const CRect& rc, BOOL bVert, int nMin, int nMax, int nPage, int nPos)
{
    XTP_SCROLLBAR_POSINFO& spi = m_spi;
    // The part under the mouse is not geometry, so it must outlive the reset; otherwise each
    // recalculation would drop the hot part.
    const int ht = spi.ht;
    spi = XTP_SCROLLBAR_POSINFO{};
    spi.ht = ht;
    spi.rc = rc;
    spi.fVert = bVert;
    spi.posMin = nMin;
    spi.posMax = nMax;
    spi.page = nPage;
    spi.pos = nPos;
    // For a horizontal bar the axes swap: pxTop and pxBottom hold x positions, pxLeft and pxRight
    // hold y positions.
    spi.pxTop = bVert ? rc.top : rc.left;
    spi.pxBottom = bVert ? rc.bottom : rc.right;
    spi.pxLeft = bVert ? rc.left : rc.top;
    spi.pxRight = bVert ? rc.right : rc.bottom;

    const CXTPScrollBarPaintManager* manager = GetScrollBarPaintManager();
    const int thickness = spi.pxRight - spi.pxLeft;
    const int length = spi.pxBottom - spi.pxTop;
    const int wanted = manager != nullptr && manager->m_cxArrow > 0 ? manager->m_cxArrow : thickness;
    // Half the length at most, so on a short bar the arrows meet but do not overlap: length 20 and
    // thickness 16 give 10 each.
    const int arrow = std::max(0, std::min(wanted, length / 2));
    spi.pxUpArrow = spi.pxTop + arrow;
    spi.pxDownArrow = spi.pxBottom - arrow;

    // The thumb: as long as the page's share of the track, never shorter
    // than the least length; none when the track cannot hold it.
    const int track = spi.pxDownArrow - spi.pxUpArrow;
    const int range = nMax - nMin + 1;
    const int minThumb = manager != nullptr ? manager->m_nMinThumb : 8;
    // The product is taken in 64 bits because the track times a large page can exceed an int.
    // Without a page the thumb is as long as the bar is thick.
    int thumb = nPage > 0 && range > 0 ? static_cast<int>(static_cast<long long>(track) * nPage / range) : thickness;
    thumb = std::max(thumb, minThumb);
    // A page that covers the range also means no thumb, as with 0 to 9 and page 10. Equal thumb
    // ends are the mark that HitTestScrollBar and DrawScrollBar test for.
    if (thumb >= track || nMax - nPage - nMin < 0) {
        spi.pxThumbTop = spi.pxThumbBottom = spi.pxUpArrow;
        return;
    }
    // The last position that still shows a full page: 90 for 0 to 99 with page 10. The thumb
    // touches the down arrow there.
    const int limit = nMax - std::max(nPage - 1, 0);
    const int span = limit - nMin;
    const int offset = span > 0 ? static_cast<int>(static_cast<long long>(track - thumb) *
                                                   (std::clamp(nPos, nMin, limit) - nMin) / span)
                                : 0;
    spi.pxThumbTop = spi.pxUpArrow + offset;
    spi.pxThumbBottom = spi.pxThumbTop + thumb;
}

// Each part includes its start and excludes its end, so a point on a shared edge belongs to the
// later part.
int CXTPScrollBase::HitTestScrollBar(CPoint point) const
{
    const XTP_SCROLLBAR_POSINFO& spi = m_spi;
    if (!spi.rc.PtInRect(point))
        return XTP_HTNONE;
    const int p = spi.fVert ? point.y : point.x;
    if (p < spi.pxUpArrow)
        return XTP_HTSCROLLUP;
    if (p >= spi.pxDownArrow)
        return XTP_HTSCROLLDOWN;
    if (spi.pxThumbBottom > spi.pxThumbTop) {
        if (p < spi.pxThumbTop)
            return XTP_HTSCROLLUPPAGE;
        if (p < spi.pxThumbBottom)
            return XTP_HTSCROLLTHUMB;
    }
    // A track without a thumb answers XTP_HTSCROLLDOWNPAGE over its whole length.
    return p < (spi.pxThumbBottom > spi.pxThumbTop ? spi.pxThumbBottom : spi.pxUpArrow) ? XTP_HTSCROLLUPPAGE
                                                                                          : XTP_HTSCROLLDOWNPAGE;
}

// ---- the plain paint manager ----

CXTPScrollBarPaintManager::CXTPScrollBarPaintManager(CXTPPaintManager* pPaintManager) : m_pPaintManager(pPaintManager)
{
    // In a constructor the virtual call reaches this class's version, so a derived manager's own
    // metrics need a call of their own.
    RefreshMetrics();
}

void CXTPScrollBarPaintManager::RefreshMetrics()
{
    m_cxArrow = 0;
    m_nMinThumb = 8;
}

CXTPScrollBarPaintManager* CXTPScrollBarPaintManager::GetDefault()
{
    // One object, made on the first call and shared; a change to its metrics reaches each bar that
    // uses it at that bar's next CalcScrollBarInfo.
    static CXTPScrollBarPaintManager manager;
    return &manager;
}

namespace {

// A part's rectangle from its extent along the bar.
CRect PartRect(const XTP_SCROLLBAR_POSINFO& spi, int from, int to)
{
    // Turns the along and across positions back into x and y, undoing the swap in
    // CalcScrollBarInfo.
    return spi.fVert ? CRect(spi.pxLeft, from, spi.pxRight, to) : CRect(from, spi.pxLeft, to, spi.pxRight);
}

}  // namespace

// Paints from back to front: the face over the whole bar, a pressed page area, the arrows, then
// the thumb. It relies on the geometry of the last CalcScrollBarInfo.
void CXTPScrollBarPaintManager::DrawScrollBar(CDC* pDC, CXTPScrollBase* pScrollBar)
{
    const XTP_SCROLLBAR_POSINFO& spi = pScrollBar->GetScrollBarPosInfo();
    const XTP_SCROLLBAR_TRACKINFO& sti = pScrollBar->GetScrollBarTrackInfo();
    if (spi.pxBottom - spi.pxTop < 1)
        return;
    const bool enabled = pScrollBar->IsScrollBarEnabled() != FALSE;
    const int pressed = sti.bTracking ? sti.nPressedPart : XTP_HTNONE;
    const int hot = sti.bTracking ? XTP_HTNONE : spi.ht;

    pDC->FillSolidRect(&spi.rc, kFace);
    if (pressed == XTP_HTSCROLLUPPAGE || pressed == XTP_HTSCROLLDOWNPAGE) {
        const CRect page = pressed == XTP_HTSCROLLUPPAGE ? PartRect(spi, spi.pxUpArrow, spi.pxThumbTop)
                                                         : PartRect(spi, spi.pxThumbBottom, spi.pxDownArrow);
        pDC->FillSolidRect(&page, kFaceDark);
    }
    struct Part {
        int code;
        CRect rc;
        ArrowDirection arrow;
    };
    const Part arrows[] = {
        {XTP_HTSCROLLUP, PartRect(spi, spi.pxTop, spi.pxUpArrow),
         spi.fVert ? ArrowDirection::kUp : ArrowDirection::kLeft},
        {XTP_HTSCROLLDOWN, PartRect(spi, spi.pxDownArrow, spi.pxBottom),
         spi.fVert ? ArrowDirection::kDown : ArrowDirection::kRight},
    };
    for (const Part& part : arrows) {
        if (part.rc.IsRectEmpty())
            continue;
        COLORREF glyph = enabled ? kText : kDisabledText;
        if (enabled && pressed == part.code) {
            FillFramed(pDC, part.rc, kPressedFill, kPressedFrame);
            glyph = kAccentText;
        } else if (enabled && hot == part.code) {
            FillFramed(pDC, part.rc, kHotFill, kHotFrame);
            glyph = kHotText;
        }
        DrawArrow(pDC, part.rc, part.arrow, glyph);
    }
    // A disabled bar shows no thumb, though its geometry may still hold one.
    if (enabled && spi.pxThumbBottom > spi.pxThumbTop) {
        const CRect thumb = PartRect(spi, spi.pxThumbTop, spi.pxThumbBottom);
        if (pressed == XTP_HTSCROLLTHUMB)
            FillFramed(pDC, thumb, kPressedFill, kPressedFrame);
        else if (hot == XTP_HTSCROLLTHUMB)
            FillFramed(pDC, thumb, kHotFill, kHotFrame);
        else
            FillFramed(pDC, thumb, kFaceDark, kGroundLight);
    }
}
