// The non-client scroll rules on plain numbers (see the header).
#include "Cy_NcScrollRules.h"

#include <algorithm>
#include <cmath>

Cy_NcBarLayout CyLayoutNcBars(const Cy_Rect& client, uint32_t flags, int32_t vw, int32_t hh,
                              const Cy_NcFitCheck& checkHorizontal, const Cy_NcFitCheck& checkVertical)
{
    Cy_NcBarLayout out;
    Cy_Rect c = client;
    out.vertical = Cy_Rect(c.right - vw, c.top, c.right, c.bottom);
    out.horizontal = Cy_Rect(c.left, c.bottom - hh, c.right, c.bottom);

    if (flags & CY_SCROLL_FIXEDHORZ) {
        out.horizontalShown = true;
        c.bottom -= hh;
    }
    if (flags & CY_SCROLL_FIXEDVERT) {
        out.verticalShown = true;
        c.right -= vw;
    }
    bool horizontalByNeed = false;
    if ((flags & CY_SCROLL_AUTOHORZ) && !out.horizontalShown) {
        horizontalByNeed = checkHorizontal(c) == 1;
        if (horizontalByNeed) {
            out.horizontalShown = true;
            c.bottom -= hh;
            (void)checkVertical(c);
        }
    }
    bool verticalByNeed = false;
    if ((flags & CY_SCROLL_AUTOVERT) && !out.verticalShown) {
        verticalByNeed = checkVertical(c) == 1;
        if (verticalByNeed) {
            out.verticalShown = true;
            c.right -= vw;
            (void)checkHorizontal(c);
        }
    }
    // The vertical bar took width the horizontal content may now lack.
    const uint32_t bothAuto = CY_SCROLL_AUTOVERT | CY_SCROLL_AUTOHORZ;
    if ((flags & bothAuto) == bothAuto && !out.horizontalShown && verticalByNeed) {
        if (checkHorizontal(c) == 1) {
            out.horizontalShown = true;
            c.bottom -= hh;
        }
    }
    out.horizontalEnabled = checkHorizontal(c);
    out.verticalEnabled = checkVertical(c);

    if (vw > c.Width())
        out.verticalShown = false;
    if (hh > c.Height())
        out.horizontalShown = false;

    if (out.horizontalShown && out.verticalShown) {
        out.vertical.bottom -= hh;
        out.horizontal.right -= vw;
        out.corner = Cy_Rect(out.vertical.left, out.horizontal.top, out.vertical.right, out.horizontal.bottom);
        out.cornerShown = true;
    }
    out.client = c;
    return out;
}

Cy_NcWheelOutcome CyWheelScroll(const Cy_NcScrollRange& range, int32_t wheelDelta, int32_t linesPerNotch)
{
    Cy_NcWheelOutcome out;
    const int32_t steps = wheelDelta / 120;
    const int64_t line = range.line == -1 ? range.lineDown : range.line;
    // In 64 bits: a large step times many notches stays a number the
    // clamp below brings back into the range.
    const int64_t target = int64_t(range.pos) - line * linesPerNotch * steps;
    out.pos = range.pos;
    int32_t moveCode = 0;
    const char* moveType = nullptr;
    if (steps > 0 && range.pos > range.min) {
        out.pos = int32_t(std::max<int64_t>(target, range.min));
        moveCode = CY_SCROLLCODE_wheelup;
        moveType = __scrolltype_wheelup;
    } else if (steps < 0 && range.pos < range.max) {
        out.pos = int32_t(std::min<int64_t>(target, range.max));
        moveCode = CY_SCROLLCODE_wheeldown;
        moveType = __scrolltype_wheeldown;
    }
    if (moveType) {
        out.handled = 1;
        out.moved = true;
        out.notices.push_back({moveCode, moveType, out.pos, true});
        out.notices.push_back({moveCode, moveType, out.pos, true});
        if (out.pos == range.min)
            out.notices.push_back({CY_SCROLLCODE_wheelfirst, __scrolltype_wheelfirst, out.pos, false});
        if (out.pos == range.max)
            out.notices.push_back({CY_SCROLLCODE_wheellast, __scrolltype_wheellast, out.pos, false});
        return out;
    }
    if (steps > 0)
        out.notices.push_back({CY_SCROLLCODE_wheelfirstover, __scrolltype_wheelfirstover, out.pos, false});
    if (out.pos == range.max)
        out.notices.push_back({CY_SCROLLCODE_wheellastover, __scrolltype_wheellastover, out.pos, false});
    return out;
}

bool CyNcScrollModeOn(int32_t selectScrollMode, bool mobileDevice)
{
    return selectScrollMode == CY_SELECTSCROLL_SCROLL || (selectScrollMode == CY_SELECTSCROLL_DEFAULT && mobileDevice);
}

bool CyNcDragTypeAllows(int32_t dragScrollType, bool horizontal)
{
    // Bit 2 or 4 lets the horizontal direction move, bit 1 or 4 the
    // vertical one: "horz", "both", "all" and "vert", "both", "all".
    return (dragScrollType & (horizontal ? 6 : 5)) != 0;
}

bool CyNcDragAxisLocked(int32_t dragScrollType, int32_t flags, bool horizontal)
{
    return dragScrollType == CY_DRAGSCROLL_BOTH &&
           (uint32_t(flags) & (horizontal ? CY_TOUCHSCROLL_VERTMAIN : CY_TOUCHSCROLL_HORZMAIN)) != 0;
}

int32_t CyNcDragPosition(const Cy_NcScrollRange& range, int32_t movement)
{
    const int64_t target = int64_t(range.pos) - movement;
    // A range whose min lies above its max holds the position at max, as
    // the bar itself does.
    return int32_t(std::min<int64_t>(std::max<int64_t>(target, range.min), range.max));
}

void CyNcMaskKineticVelocity(int32_t dragScrollType, int32_t flags, double& horizontal, double& vertical)
{
    // A velocity that is no number would be carried into every step of the
    // kinetic timer: it stops the motion instead.
    if (!std::isfinite(horizontal))
        horizontal = 0.0;
    if (!std::isfinite(vertical))
        vertical = 0.0;
    if (CyNcDragAxisLocked(dragScrollType, flags, false))
        vertical = 0.0;
    if (CyNcDragAxisLocked(dragScrollType, flags, true))
        horizontal = 0.0;
}
