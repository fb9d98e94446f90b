// What the grid itself answers a screen reader: its bands are its
// children (the ones with cells, in the order head, body, summary), their
// places on the screen and which of them lies under a point, and the focus
// moving to the current cell; it names and describes only itself. The
// cells are the bands' children (Cy_CellBandAccess.cpp).
//
// Child indexes count the bands that have cells; child ids do not:
//   id 1 head   id 2 body   id 3 summary   (0 the grid itself)
#include "lumsheet/Access/Cy_GridAccess.h"

#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_GridCodes.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"

namespace {

enum : int { kChildHead = 1, kChildBody = 2, kChildSumm = 3 };
// The focus event screen readers follow.
constexpr uint32_t kEventFocus = 0x8005;

bool HasCells(const Cy_CellBand* band) { return band && band->Count() > 0; }

bool Inside(const Cy_Rect& rect, const Cy_Point& point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace

Cy_Accessible* Cy_GridAccess::AccessBandChild(int index)
{
    int seen = 0;
    for (Cy_CellBand* band : {AccessHead(), AccessBody(), AccessSumm()}) {
        if (!HasCells(band))
            continue;
        if (seen++ == index)
            return band->GetAccessible();
    }
    return nullptr;
}

int Cy_GridAccess::AccessBandHitTest(int x, int y)
{
    const Cy_Point point = AccessToComponent(Cy_Point(x, y));
    // The head area takes a summary shown on top as well.
    if (Inside(AccessHeadRect(), point))
        return kChildHead;
    if (Inside(AccessBodyRect(), point))
        return kChildBody;
    if (Inside(AccessSummRect(), point))
        return kChildSumm;
    return 0;
}

Cy_Rect Cy_GridAccess::AccessBandPlace(int child)
{
    const Cy_Rect area = child == kChildHead   ? AccessHeadRect()
                         : child == kChildBody ? AccessBodyRect()
                         : child == kChildSumm ? AccessSummRect()
                                               : Cy_Rect();
    return AccessToScreen(area);
}

void Cy_GridAccess::NotifyCurrentCellFocus()
{
    const int32_t row = AccessCurrentRow();
    Cy_CellBand* band = row >= 0                        ? AccessBody()
                        : row == Cy_GridCodes::kRowHead ? AccessHead()
                        : row == Cy_GridCodes::kRowSumm ? AccessSumm()
                                                        : nullptr;
    if (band)
        band->NotifyEvent(kEventFocus, band->ConvertCellToChildID(AccessCurrentCell(), row));
    else
        AccessNotifyOwn(kEventFocus);
}

int Cy_GridAccess::AccessBandCount()
{
    int count = 0;
    for (const Cy_CellBand* band : {AccessHead(), AccessBody(), AccessSumm()})
        count += band && band->Count() > 0 ? 1 : 0;
    return count;
}
