// The grid's side of what its format objects ask of it
// (Format/Cy_GridFormatOwner.h): the kept looks, the suppressed runs and
// the tree statuses that a cell's changed property no longer lets hold,
// and a sub-cell prepared for a row.
#include "lumsheet/Core/Cy_Grid.h"

void Cy_Grid::OnCellLookChanged(const Cy_Cell& cell)
{
    if (m_cellWork.Get() != &cell)
        NoteLookChange();
}

void Cy_Grid::OnCellTextChanged(const Cy_Cell& cell)
{
    if (m_cellWork.Get() != &cell)
        DropSuppressRuns();
}

void Cy_Grid::OnCellTreeBindingChanged(const Cy_Cell& cell)
{
    if (m_pTreeCell == &cell)
        (void)OnTreeLevelsChanged();
}

Cy_RawCell* Cy_Grid::PrepareSubCell(Cy_Cell* sub, int32_t row, int32_t pivot, int withStyle)
{
    return GetEditCell(sub, row, pivot, withStyle);
}
