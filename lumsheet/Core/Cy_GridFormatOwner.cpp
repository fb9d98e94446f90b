// The grid's side of what its format objects ask of it and tell it
// (Format/Cy_GridFormatOwner.h): the kept looks, the suppressed runs, the
// tree statuses and the style records that a cell's or band's changed
// property no longer lets hold, a sub-cell prepared for a row, and what a
// cell's control falls back on.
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

void Cy_Grid::OnCellStyleChanged(const Cy_Cell&, const Cy_XString& name)
{
    NoteLookChange();
    constexpr int32_t kAutoSizeColOrRow = 3;
    if ((name == "font" || name == "linespace") && (m_nAutoSizingType & kAutoSizeColOrRow))
        (void)RequestReset1(8);
}

void Cy_Grid::OnBandStyleChanged(const Cy_CellBand&)
{
    m_wStyleStatus.Clear(kBandStyleResolved);
    NoteLookChange();
}

int32_t Cy_Grid::DefaultControlAlign(Cy_Cell& cell)
{
    const int32_t code = GetDefBodyAlign();
    return code < 0 ? GetDefAlign(&cell, 0, 0) : code;
}

const Cy_GridStyleInfo* Cy_Grid::BandRecordOf(const Cy_Object* band)
{
    const int32_t bandType = !band                 ? kBandBody
                             : band == GetHeadBand() ? kBandHead
                             : band == GetSummBand() ? kBandSumm
                                                     : kBandBody;
    return GetDefStyleBand(bandType);
}
