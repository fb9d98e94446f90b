// What the grid itself answers a screen reader: its bands are its
// children (the ones with cells, in the order head, body, summary), their
// places on the screen and which of them lies under a point, and the focus
// moving to the current cell; it names and describes only itself. The
// cells are the bands' children (Cy_CellBandAccess.cpp).
//
// Child indexes count the bands that have cells; child ids do not:
//   id 1 head   id 2 body   id 3 summary   (0 the grid itself)
#include "lumsheet/Core/Cy_Grid.h"

#include "lumcore/PlatformLib/Accessibility/Cy_Accessible.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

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

Cy_Accessible* Cy_Grid::GetAccessibleChild(int index)
{
    int seen = 0;
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm}) {
        if (!HasCells(band))
            continue;
        if (seen++ == index)
            return band->GetAccessible();
    }
    return nullptr;
}

int Cy_Grid::AccessibleHitTest(int x, int y)
{
    const Cy_Point point = Window2Component(Cy_Point(x, y));
    // The head area takes a summary shown on top as well.
    if (Inside(GetHeadDrawRect(0), point))
        return kChildHead;
    if (Inside(GetBodyDrawRect(0), point))
        return kChildBody;
    if (Inside(GetSummDrawRect(0), point))
        return kChildSumm;
    return 0;
}

int Cy_Grid::AccessibleLocation(int child, Cy_Rect& rect)
{
    if (child == 0)
        return Cy_ContainerNcComponent::AccessibleLocation(0, rect);
    const Cy_Rect area = child == kChildHead   ? GetHeadDrawRect(0)
                         : child == kChildBody ? GetBodyDrawRect(0)
                         : child == kChildSumm ? GetSummDrawRect(0)
                                               : Cy_Rect();
    rect = ComponentRectToScreen(area);
    return 0;
}

Cy_Rect Cy_Grid::ComponentRectToScreen(const Cy_Rect& rect)
{
    Cy_Point origin = Component2Window(Cy_Point(rect.left, rect.top));
    if (Cy_Window* window = GetWindow())
        (void)window->ClientToScreen(origin);
    return Cy_Rect(origin.x, origin.y, origin.x + static_cast<int32_t>(rect.Width()),
                   origin.y + static_cast<int32_t>(rect.Height()));
}

void Cy_Grid::NotifyCurrentCellFocus()
{
    const int32_t row = m_current.m_nRow;
    Cy_CellBand* band = row >= 0 ? m_pBody : row == kRowHead ? m_pHead : row == kRowSumm ? m_pSumm : nullptr;
    if (band)
        band->NotifyEvent(kEventFocus, band->ConvertCellToChildID(m_current.m_nCell, row));
    else
        NotifyEvent(kEventFocus, 0, 0);
}

int Cy_Grid::GetAccessibleChildCount()
{
    int count = 0;
    for (const Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        count += band && band->Count() > 0 ? 1 : 0;
    return count;
}

Cy_XString Cy_Grid::GetAccessibleValue(int) { return Cy_XString(); }

Cy_XString Cy_Grid::GetAccessibleName(int child)
{
    return child == 0 ? Cy_ContainerNcComponent::GetAccessibleName(0) : Cy_XString();
}

Cy_XString Cy_Grid::GetAccessibleDescription(int child)
{
    return child == 0 ? Cy_ContainerNcComponent::GetAccessibleDescription(0) : Cy_XString();
}
