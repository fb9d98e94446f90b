// CTiSliderPaintManager and CLumcodeeditCommandBarscrollBarCtrl
// (CTiSliderPaintManager.h).
#include "lumdesignkit/controls/zoom/CTiSliderPaintManager.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lummfc/gdi/CDC.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/theme/CXTPColorManager.h"

#include <cmath>

namespace {

// Paints a horizontal scroll bar as a zoom slider and supplies the bar control that uses this
// painting. The paint manager loads two picture strips once, takes its button and thumb sizes from
// them, and on each DrawScrollBar call reads the bar's position and tracking data to lay down
// background, track, notches, buttons and thumb in that order, later parts covering earlier ones.
// The control owns its paint manager and hands it to the kit through GetScrollBarPaintManager.
constexpr COLORREF kTransparent = RGB(255, 0, 255);

}  // namespace

CTiSliderPaintManager::CTiSliderPaintManager(CXTPPaintManager* pPaintManager)
    : CXTPScrollBarPaintManager(pPaintManager), m_clrBackground(XTPColorManager()->GetColor(COLOR_BTNFACE))
{
    // The strip holds six equal frames side by side. If loading fails the sizes stay 0, and
    // DrawFrame draws nothing for a bitmap without a handle.
    if (MakeBmp(m_bmpButtons, IDB_TI_ZOOM_BUTTONS)) {
        m_cxButton = m_bmpButtons.GetWidth() / 6;
        m_cyButton = m_bmpButtons.GetHeight();
    }
    if (MakeBmp(m_bmpThumb, IDB_TI_ZOOM_THUMB)) {
        m_cxThumb = m_bmpThumb.GetWidth() / 3;
        m_cyThumb = m_bmpThumb.GetHeight();
    }
}

CRect CTiSliderPaintManager::GetImageRectBtn(int nFrame) const
{
    return CRect(nFrame * m_cxButton, 0, nFrame * m_cxButton + m_cxButton, m_cyButton);
}

CRect CTiSliderPaintManager::GetImageRectThumb(int nFrame) const
{
    return CRect(nFrame * m_cxThumb, 0, nFrame * m_cxThumb + m_cxThumb, m_cyThumb);
}

// Copies one frame unscaled, leaving out the magenta pixels. A missing picture or a failed memory
// context skips the frame and leaves the rest of the bar to be drawn.
void CTiSliderPaintManager::DrawFrame(CDC* pDC, CBitmap& bitmap, const CRect& source, int x, int y)
{
    if (bitmap.GetSafeHandle() == nullptr)
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(pDC))
        return;
    CBitmap* old = memory.SelectObject(&bitmap);
    pDC->TransparentBlt(x, y, source.Width(), source.Height(), &memory, source.left, source.top, source.Width(),
                        source.Height(), kTransparent);
    // The member bitmap must be out of the memory context before that context is destroyed, as it
    // is selected again on the next paint.
    memory.SelectObject(old);
}

// Three one-pixel columns: a short stroke, a dot below it, and a longer
// stroke one pixel right.
void CTiSliderPaintManager::DrawNotch(CDC* pDC, int x, int top)
{
    pDC->FillSolidRect(x, top, 1, 4, kTrack);
    pDC->FillSolidRect(x, top + 5, 1, 2, kTrack);
    pDC->FillSolidRect(x + 1, top + 1, 1, 7, kTrack);
}

void CTiSliderPaintManager::DrawScrollBar(CDC* pDC, CXTPScrollBase* pScrollBar)
{
    const XTP_SCROLLBAR_POSINFO& bar = pScrollBar->GetScrollBarPosInfo();
    const XTP_SCROLLBAR_TRACKINFO& track = pScrollBar->GetScrollBarTrackInfo();
    if (bar.rc.Width() < 1)
        return;
    // While the mouse is held only the pressed part counts, and hot is forced to none, so no
    // second part lights up during a drag.
    const int pressed = track.bTracking ? track.nPressedPart : XTP_HTNONE;
    const int hot = track.bTracking ? XTP_HTNONE : bar.ht;
    // The range must be at least as large as the page: with posMin 0, posMax 240 and page 0 the
    // result is 240, so the bar is enabled if the control is.
    const bool enabled = bar.posMax - bar.page - bar.posMin >= 0 && pScrollBar->IsScrollBarEnabled();

    if (!bar.fVert) {
        pDC->FillSolidRect(&bar.rc, m_clrBackground);
        // Upper row of the two-pixel track. For a bar from 0 to 17, y is 7 and the track fills
        // rows 7 and 8; notchTop becomes 4, so the eight-row notch covers rows 4 to 11.
        const int y = (bar.rc.top + bar.rc.bottom - 2) / 2;
        pDC->FillSolidRect(bar.pxUpArrow, y, bar.pxDownArrow - bar.pxUpArrow, 1, kTrack);
        pDC->FillSolidRect(bar.pxUpArrow, y + 1, bar.pxDownArrow - bar.pxUpArrow, 1, kTrack);

        const int notchTop = (2 * y + 2 - 8) / 2;
        const std::vector<double>& ticks = pScrollBar->GetTicks();
        // The range check also keeps the division below from dividing by zero. Without ticks or
        // without a range, a single notch marks the middle.
        if (!ticks.empty() && bar.posMin < bar.posMax) {
            const int left = bar.pxUpArrow + 6;
            const int right = bar.pxDownArrow - 6;
            const double width = right - left;
            for (double tick : ticks) {
                // Ticks map linearly onto the track less 6 pixels at each end. With arrows at 17
                // and 269 and a range of 0 to 240, left is 23 and width 240, so tick 120 lands at
                // x 142. Ticks that fall outside the track are skipped.
                const int x =
                    static_cast<int>(width * (tick - bar.posMin) / double(bar.posMax - bar.posMin)) + left - 1;
                if (x < left - 1 || x > right)
                    continue;
                DrawNotch(pDC, x, notchTop);
            }
        } else {
            DrawNotch(pDC, (bar.pxUpArrow + bar.pxDownArrow - 2) / 2, notchTop);
        }

        const int minus = pressed == XTP_HTSCROLLUP ? 5 : hot == XTP_HTSCROLLUP ? 4 : 3;
        // The minus button ends where the track begins, hence the subtraction of its width; the
        // plus button starts where the track ends.
        DrawFrame(pDC, m_bmpButtons, GetImageRectBtn(minus), bar.pxUpArrow - m_cxButton, bar.rc.top);
        const int plus = pressed == XTP_HTSCROLLDOWN ? 2 : hot == XTP_HTSCROLLDOWN ? 1 : 0;
        DrawFrame(pDC, m_bmpButtons, GetImageRectBtn(plus), bar.pxDownArrow, bar.rc.top);

        // A disabled bar keeps its track, notches and buttons and loses only the thumb.
        if (enabled) {
            const bool pagePressed = pressed == XTP_HTSCROLLUPPAGE || pressed == XTP_HTSCROLLDOWNPAGE;
            const bool hotPart =
                hot == XTP_HTSCROLLUPPAGE || hot == XTP_HTSCROLLDOWNPAGE || hot == XTP_HTSCROLLTHUMB;
            // Pressing the track beside the thumb shows the hot frame; the pressed frame is kept
            // for the thumb itself.
            const int frame = pressed == XTP_HTSCROLLTHUMB ? 2 : (pagePressed || hotPart) ? 1 : 0;
            DrawFrame(pDC, m_bmpThumb, GetImageRectThumb(frame),
                      (bar.pxThumbTop + bar.pxThumbBottom - m_cxThumb) / 2 + 1,
                      (bar.rc.top + bar.rc.bottom - m_cyThumb) / 2);
        }
    }
    pDC->SetBkMode(TRANSPARENT);
}

// ---- the slider bar ----------------------------------------------------------

LUM_IMPLEMENT_DYNAMIC(CLumcodeeditCommandBarscrollBarCtrl, CXTPCommandBarScrollBarCtrl)

CLumcodeeditCommandBarscrollBarCtrl::CLumcodeeditCommandBarscrollBarCtrl()
    : m_pPaintManager(new CTiSliderPaintManager(CXTPCommandBars::GetDefaultPaintManager()))
{
}

// The bar owns the manager from here on, whether passed in or created for a null argument, so a
// caller must pass one made with new and not share it between bars.
CLumcodeeditCommandBarscrollBarCtrl::CLumcodeeditCommandBarscrollBarCtrl(CTiSliderPaintManager* pPaintManager)
    : m_pPaintManager(pPaintManager != nullptr ? pPaintManager : new CTiSliderPaintManager())
{
}

CLumcodeeditCommandBarscrollBarCtrl::~CLumcodeeditCommandBarscrollBarCtrl() { delete m_pPaintManager; }

void CLumcodeeditCommandBarscrollBarCtrl::ResizeScrollbar()
{
    CWnd* parent = GetParent();
    if (parent == nullptr)
        return;
    CRect rect;
    GetWindowRect(&rect);
    // SetWindowPos takes a child's position in parent client coordinates, while GetWindowRect
    // gives screen coordinates.
    parent->ScreenToClient(&rect);
    SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), 17, SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CLumcodeeditCommandBarscrollBarCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Swallowed here so that the base class cannot answer a right click with a scroll menu.
    if (message == WM_CONTEXTMENU)
        return 0;
    return CXTPCommandBarScrollBarCtrl::WindowProc(message, wParam, lParam);
}
