// The grid's side of its event infos (Cy_GridInfoGrid.h).
#include "lumsheet/EventInfo/Cy_GridInfoGrid.h"

#include "lumsheet/Core/Cy_Grid.h"

#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

namespace cy_grid_info {

int32_t RealRow(const Cy_Grid* grid, int32_t row) { return grid && row >= 0 ? grid->GetRealRow(row) : row; }

int32_t RealPvt(const Cy_Grid* grid, int32_t pivot) { return grid ? grid->GetRealPvt(pivot) : pivot; }

bool HitOf(Cy_Grid* grid, const CY_WINDOW_MESSAGE_ARGUMENT* record, Hit& out)
{
    // Only a record of the pointer form (or a larger one) holds a point.
    if (!grid || !record || record->size < sizeof(CY_WINMSG_MOUSE_ARG))
        return false;
    const auto* mouse = static_cast<const CY_WINMSG_MOUSE_ARG*>(record);
    const Cy_Point point = grid->Window2Component(Cy_Point(mouse->x, mouse->y));
    Cy_RawCell* cell = nullptr;
    int32_t band = Cy_Grid::kNoBand;
    (void)grid->CheckBoundCell(&cell, nullptr, out.row, out.pivot, out.cell, band, point, 1, 0);
    if (cell) {
        out.subRow = cell->GetRow();
        out.col = cell->GetCol();
        // The sub-cell under the point names the merge fields (-1 without).
        Cy_RawCell* sub = nullptr;
        (void)grid->CheckBoundSubCell(cell, &sub, nullptr, out.row, out.pivot, out.mergeRow, out.mergeCol,
                                      out.mergeCell, point, 0);
    } else {
        out.cell = -1;
    }
    return true;
}

Cy_XString ClickItem(Cy_Grid* grid) { return grid ? grid->GetClickItem() : Cy_XString(); }

Cy_ObjectPtr HoldGrid(Cy_Grid* grid) { return Cy_ObjectPtr(grid); }

}  // namespace cy_grid_info
