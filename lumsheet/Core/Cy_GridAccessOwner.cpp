// The grid's side of what screen readers are told (Access/Cy_GridAccess.h):
// its accessible overrides handing over to the part, and the answers to
// the part's questions about bands, areas, the current cell, cell values,
// selection and tree states.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppSettings.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

Cy_Accessible* Cy_Grid::GetAccessibleChild(int index) { return AccessBandChild(index); }

int Cy_Grid::AccessibleHitTest(int x, int y) { return AccessBandHitTest(x, y); }

// Child 0 is the grid itself and is answered by the base class, whose result code is passed on.
// Any other number is taken as a band: its place goes into rect and the answer is 0, whatever
// AccessBandPlace returned.
int Cy_Grid::AccessibleLocation(int child, Cy_Rect& rect)
{
    if (child == 0)
        return Cy_ContainerNcComponent::AccessibleLocation(0, rect);
    rect = AccessBandPlace(child);
    return 0;
}

int Cy_Grid::GetAccessibleChildCount() { return AccessBandCount(); }

// The child number is ignored, so the grid itself also answers with an empty value.
Cy_XString Cy_Grid::GetAccessibleValue(int) { return Cy_XString(); }

Cy_XString Cy_Grid::GetAccessibleName(int child)
{
    return child == 0 ? Cy_ContainerNcComponent::GetAccessibleName(0) : Cy_XString();
}

Cy_XString Cy_Grid::GetAccessibleDescription(int child)
{
    return child == 0 ? Cy_ContainerNcComponent::GetAccessibleDescription(0) : Cy_XString();
}

Cy_XString Cy_Grid::OnRequestParentAccessibleName(Cy_VisualObject*) { return AccessParentName(); }

// Only the top left corner is converted; width and height are carried over unscaled. A rect of 10,
// 20, 110, 50 whose corner lands on 300, 400 becomes 300, 400, 400, 430. With no window, the
// corner stays as Component2Window gave it.
Cy_Rect Cy_Grid::ComponentRectToScreen(const Cy_Rect& rect)
{
    Cy_Point origin = Component2Window(Cy_Point(rect.left, rect.top));
    if (Cy_Window* window = GetWindow())
        (void)window->ClientToScreen(origin);
    return Cy_Rect(origin.x, origin.y, origin.x + static_cast<int32_t>(rect.Width()),
                   origin.y + static_cast<int32_t>(rect.Height()));
}

Cy_AppSettings* Cy_Grid::AccessSettings() { return Cy_AppSettingsOf(GetPlatformGlobal()); }

Cy_Rect Cy_Grid::AccessCellRect(Cy_Cell* cell, Cy_CellBand* band, int32_t row, int32_t pivot)
{
    Cy_Rect scratch;
    return GetCellRect(scratch, cell, nullptr, band, row, pivot, 0, 0);
}

int32_t Cy_Grid::AccessDispType(Cy_Cell* cell, int32_t row, int32_t pivot)
{
    return GetCellDispType(cell, row, pivot, 0);
}

Cy_XString Cy_Grid::AccessCellText(Cy_Cell* cell, int32_t row, int32_t pivot)
{
    return GetCellText(cell, row, pivot, 0);
}

bool Cy_Grid::AccessDispCell(Cy_Cell* cell, int32_t row, int32_t pivot, int flag)
{
    return GetDispCell(cell, row, pivot, flag) != nullptr;
}

// A negative row counts as not hidden and skips the size lookup. Otherwise only a size below zero
// means hidden; a row of size 0 does not.
bool Cy_Grid::AccessRowHidden(int32_t row) { return row >= 0 && m_pBodyRowSizes->GetSize(row, 0, true) < 0; }

void Cy_Grid::AccessSetTreeRow(int32_t row, bool open)
{
    (void)(open ? OpenTreeRow(row, kNoPivot, 1) : CloseTreeRow(row, kNoPivot, 1));
}

bool Cy_Grid::AccessHitCell(const Cy_Point& point, Cy_RawCell*& cell, int32_t& row, int32_t& pivot, int32_t& index,
                            int32_t& band)
{
    return CheckBoundCell(&cell, nullptr, row, pivot, index, band, point, 0, 0) != 0;
}

// Gives the area at the end of m_realAreas. When there is none, it returns false and leaves the
// caller's area untouched.
bool Cy_Grid::AccessLastArea(Cy_GridAccessArea& area) const
{
    if (m_realAreas.empty())
        return false;
    const Area& a = m_realAreas.back();
    // Filled by position: the order here must match the members of Cy_GridAccessArea.
    area = {a.startRow, a.startCol, a.startSubRow, a.endRow, a.endCol, a.endSubRow};
    return true;
}

// A press that began on something already selected does not count, even while the mouse is pushed.
bool Cy_Grid::AccessDragStarted() const { return m_wMousePushStatus.current == kMousePushed && !m_bPressOnSelected; }
