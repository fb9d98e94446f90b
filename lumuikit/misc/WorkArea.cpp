// Work areas of the monitors the window layer tells, and the fitting of
// popups into them.
#include "lumuikit/misc/WorkArea.h"

#include "platform/window/Monitor.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdint>

namespace lumuikit {
namespace {

// Picks a monitor for a point, rectangle or window and fits rectangles into its work area.
// Monitors are chosen by their full bounds, through overlap area or squared distance, but the
// rectangle handed back is the work area. The monitor list is asked for anew on each call, so
// nothing is cached between calls. Choosing the nearest monitor needs a list with at least one
// entry.
int64_t OverlapArea(const RECT& a, const RECT& b)
{
    const int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    // Both sides are tested, since two negative ones would multiply to a positive area; rectangles
    // that merely touch give 0.
    return width > 0 && height > 0 ? width * height : 0;
}

// The squared distance from the point to the rectangle (0 inside).
int64_t DistanceSquared(const RECT& rc, POINT pt)
{
    // The right and bottom edges are exclusive: with right at 1920, x = 1919 is inside (0) and x =
    // 1920 is 1 away.
    const int64_t dx = pt.x < rc.left ? rc.left - pt.x : pt.x >= rc.right ? pt.x - rc.right + 1 : 0;
    const int64_t dy = pt.y < rc.top ? rc.top - pt.y : pt.y >= rc.bottom ? pt.y - rc.bottom + 1 : 0;
    return dx * dx + dy * dy;
}

// Returns a reference into the caller's vector, which must outlive it. On a tie the monitor listed
// first wins.
const plat::MonitorDesc& NearestTo(const std::vector<plat::MonitorDesc>& monitors, POINT pt)
{
    return *std::min_element(monitors.begin(), monitors.end(), [pt](const auto& a, const auto& b) {
        return DistanceSquared(a.monitor, pt) < DistanceSquared(b.monitor, pt);
    });
}

}  // namespace

CRect GetWorkArea(POINT ptScreen)
{
    const std::vector<plat::MonitorDesc> monitors = plat::DisplayMonitors();
    return CRect(NearestTo(monitors, ptScreen).work);
}

CRect GetWorkArea(const RECT& rcScreen)
{
    // The monitor holding most of the rectangle; one that meets none is
    // placed by its centre, as a window off every screen is.
    const std::vector<plat::MonitorDesc> monitors = plat::DisplayMonitors();
    const plat::MonitorDesc* best = nullptr;
    int64_t bestArea = 0;
    for (const plat::MonitorDesc& monitor : monitors) {
        const int64_t area = OverlapArea(monitor.monitor, rcScreen);
        // Strictly greater, so a monitor with no overlap is never chosen and equal overlaps keep
        // the earlier one.
        if (area > bestArea) {
            bestArea = area;
            best = &monitor;
        }
    }
    if (best != nullptr)
        return CRect(best->work);
    const POINT centre{rcScreen.left + (rcScreen.right - rcScreen.left) / 2,
                       rcScreen.top + (rcScreen.bottom - rcScreen.top) / 2};
    return CRect(NearestTo(monitors, centre).work);
}

CRect GetWorkArea(HWND hWnd)
{
    RECT rc{};
    if (hWnd == nullptr || !::GetWindowRect(hWnd, &rc))
        return GetPrimaryWorkArea();
    return GetWorkArea(rc);
}

CRect GetPrimaryWorkArea()
{
    for (const plat::MonitorDesc& monitor : plat::DisplayMonitors()) {
        if (monitor.primary)
            return CRect(monitor.work);
    }
    // With no monitor marked primary, the first one stands in.
    return CRect(plat::DisplayMonitors().front().work);
}

BOOL IsOnSomeMonitor(const RECT& rcScreen)
{
    for (const plat::MonitorDesc& monitor : plat::DisplayMonitors()) {
        if (OverlapArea(monitor.monitor, rcScreen) > 0)
            return TRUE;
    }
    return FALSE;
}

CRect BringOntoScreen(const RECT& rcScreen)
{
    // One shared pixel with a monitor's full bounds is enough to leave the rectangle alone, even
    // outside the work area.
    if (IsOnSomeMonitor(rcScreen))
        return CRect(rcScreen);
    const CRect work = GetPrimaryWorkArea();
    // The size is cut before the position, which keeps the upper limits below from falling under
    // the lower ones. In a work area 0 to 1920 wide, a rectangle from 3000 to 3800 keeps its width
    // of 800 and lands at 1120 to 1920.
    const int width = std::clamp<int>(rcScreen.right - rcScreen.left, 0, work.Width());
    const int height = std::clamp<int>(rcScreen.bottom - rcScreen.top, 0, work.Height());
    const int left = std::clamp<int>(rcScreen.left, work.left, work.right - width);
    const int top = std::clamp<int>(rcScreen.top, work.top, work.bottom - height);
    return CRect(left, top, left + width, top + height);
}

void FitPopupToWorkArea(CRect& rcPopup, int nFlipDistance)
{
    const CRect work = GetWorkArea(static_cast<const RECT&>(rcPopup));
    // With a work area from 0 to 1040 and a flip distance of 20, a popup at 900 to 1100 moves up
    // by 220 to 680 to 880, ending 20 above its old top. One that starts in the upper half stays
    // where it is.
    if (rcPopup.bottom > work.bottom && rcPopup.top > work.top + work.Height() / 2)
        rcPopup.OffsetRect(0, -(rcPopup.Height() + nFlipDistance));
    // The left edge wins over the right one for a popup wider than the area.
    if (rcPopup.right > work.right)
        rcPopup.OffsetRect(work.right - rcPopup.right, 0);
    if (rcPopup.left < work.left)
        rcPopup.OffsetRect(work.left - rcPopup.left, 0);
}

}  // namespace lumuikit
