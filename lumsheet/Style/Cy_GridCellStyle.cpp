// The grid's per-cell style passes, run before a cell is painted, measured
// or edited for one row: the pseudo pass puts the cell into the state the
// pointer or a running blink gives it and refreshes its records; the cell
// and control passes evaluate its style keys for the row and pivot into
// the cell's effective values. The band pseudo entries do the same for the
// bands' states before the band pass.
#include "lumsheet/Core/Cy_Grid.h"

namespace {

constexpr int kPseudoEnabled = 1;
constexpr int kPseudoBlinked = 4;
constexpr int kPseudoMouseOver = 17;

// The 20 cell keys, in the order the cell pass resolves them.
constexpr int kCellKeys[] = {
    kBackground,       kBackground2,     kGradation,       kGradation2, kColor,           kColor2,
    kLine,             kLinetype,        kAlign,           kPadding,    kFont,            kSelectbackground,
    kSelectgradation,  kSelectcolor,     kSelectfont,      kAccessibility, kBackgroundimage, kSelectline,
    kSelectlinetype,   kLinespace,
};

// The control keys of each display type, in order.
constexpr int kComboKeys[] = {kControlbackground, kControlbackgroundimagemode, kControlgradation, kControlborder,
                              kControlbordertype, kControlbuttonsize, kControlaccessibility, kEditcaretcolor,
                              kControlcolor, kControlfont, kControlalign};
constexpr int kCheckKeys[] = {kControlbackground, kControlbackgroundimagemode, kControlgradation, kControlborder,
                              kControlbordertype, kControlimage, kCheckboxsize, kControlaccessibility,
                              kControlcolor, kControlfont, kControlalign};
constexpr int kButtonKeys[] = {kControlbackground, kControlbackgroundimagemode, kControlgradation, kControlborder,
                               kControlbordertype, kControlimage, kButtonimagealign, kControlaccessibility,
                               kControlcolor, kControlfont, kControlalign};
constexpr int kBarKeys[] = {kControlbackground, kControlbackgroundimagemode, kControlgradation, kControlborder,
                            kControlbordertype, kControlimage, kBardirection, kBarcolor, kBargradation,
                            kControlaccessibility, kControlcolor, kControlfont, kControlalign};
constexpr int kOtherKeys[] = {kControlbackground, kControlbackgroundimagemode, kControlgradation, kControlborder,
                              kControlbordertype, kControlaccessibility, kControlcolor, kControlfont, kControlalign};

}  // namespace

int32_t Cy_Grid::GetCellStylePseudo(Cy_Cell* cell, int32_t row, int32_t pivot)
{
    if (!cell)
        return -1;
    if (IsDesignMode())
        return 0;
    int pseudo = cell->GetSavedPseudo();
    if (row == m_nPseudoRow) {
        // A row kind of selection shows the whole pointer row in mouseover.
        if ((m_nSelectType & 1) || cell == m_pPseudoCell) {
            const int current = cell->GetCurPseudo();
            if (current == kPseudoMouseOver)
                return 0;
            cell->SetSavedPseudo(current);
            pseudo = kPseudoMouseOver;
        }
    } else if (cell->HasPseudoStyle()) {
        if (const Cy_CellBand* band = CyObjectAs<Cy_CellBand>(cell->GetParentObject())) {
            const int index = band->Find(cell);
            pseudo = m_blinkCells.GetBlinkState(row, index, pivot) ? kPseudoBlinked : kPseudoEnabled;
        }
    }
    (void)cell->ApplyPseudoClass(pseudo);
    (void)cell->GetCellStyle();
    return 0;
}

int32_t Cy_Grid::GetCellStyleBindExpr(Cy_Cell* cell, int32_t row, int32_t pivot)
{
    if (!cell)
        return 0;
    for (int prop : kCellKeys)
        cell->ResolveStyleForRow(this, prop, row, pivot, false);
    return 0;
}

int32_t Cy_Grid::GetCellStyleBindExpr(Cy_Cell* cell, int32_t displayType, int32_t row, int32_t pivot)
{
    if (!cell)
        return -1;
    auto resolve = [&](const auto& keys) {
        for (int prop : keys) {
            // The caret colour follows only the own attribute, then the
            // record, and keeps its last value in any other state.
            if (prop == kEditcaretcolor) {
                if (!(cell->HasPseudoStyle() && cell->GetCurPseudo() > 1))
                    cell->ResolveStyleForRow(this, prop, row, pivot, true);
                continue;
            }
            cell->ResolveStyleForRow(this, prop, row, pivot, false);
        }
    };
    switch (displayType) {
    case 5:
    case 9: resolve(kComboKeys); break;
    case 7: resolve(kCheckKeys); break;
    case 11: resolve(kButtonKeys); break;
    case 12: resolve(kBarKeys); break;
    case 8: break;
    default: resolve(kOtherKeys); break;
    }
    return 0;
}

int32_t Cy_Grid::GetBandStylePseudo(int isPseudoRow)
{
    const std::pair<Cy_CellBand*, std::pair<Cy_GridStyleInfo*, Cy_GridStyleInfo*>> bands[] = {
        {m_pBody, {&m_styleBody, &m_styleBodySel}},
        {m_pHead, {&m_styleHead, &m_styleHeadSel}},
        {m_pSumm, {&m_styleSumm, &m_styleSummSel}}};
    if (isPseudoRow) {
        for (const auto& [band, records] : bands)
            if (band && band->GetCurPseudo() != kPseudoMouseOver)
                records.first->pseudo = records.second->pseudo = band->GetCurPseudo();
        for (const auto& [band, records] : bands)
            if (band && band->HasPseudoStyle())
                (void)band->ApplyPseudoClass(m_nPseudoPivot >= 0 ? kPseudoMouseOver : kPseudoEnabled);
    } else {
        for (const auto& [band, records] : bands)
            if (band && band->HasPseudoStyle())
                (void)band->ApplyPseudoClass(records.first->pseudo);
    }
    return GetBandStyle(1);
}

int32_t Cy_Grid::GetBandStylePseudo(int32_t row, int32_t)
{
    if (m_nPseudoRow < 0 || row == m_nPseudoRow || (m_pBody && m_pBody->GetCurPseudo() == kPseudoMouseOver))
        return GetBandStylePseudo(row == m_nPseudoRow ? 1 : 0);
    return 0;
}
