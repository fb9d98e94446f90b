// Cy_Grid: what the editor asks the grid about a cell: the rectangle the
// editor takes over it, the expand button's rectangle beside it, and the
// cell evaluated for display at one row (GetDispCell), which the editor
// runs before it configures a control so that every property it reads
// holds the edited row's value.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumdata/Cy_Dataset.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Display types by value.
enum : int32_t {
    kDispNormal = 1,
    kDispText = 2,
    kDispNumber = 3,
    kDispExponent = 4,
    kDispDate = 5,
    kDispCurrency = 6,
    kDispCheckBox = 7,
    kDispCombo = 9,
    kDispImage = 10,
    kDispButton = 11,
    kDispBar = 12,
    kDispTree = 13,
    kDispDecorateText = 15,
};
// Where a cell's current value came from.
constexpr int32_t kFromText = 1, kFromExpr = 2, kFromSubsum = 4;

// A value as a property hands it out: a value object gives its value.
Cy_Variant Plain(const Cy_Variant& given)
{
    const Cy_Variant& value = given.Deref();
    Cy_Object* object = value.ToObject();
    if (!object)
        return value;
    Cy_Variant plain;
    object->ConvToValue(plain);
    return plain;
}

// The properties' values for the dataset row into the cell's value objects.
void Evaluate(Cy_Grid& grid, Cy_Cell& cell, std::initializer_list<int> props, int32_t raw, int32_t pivot)
{
    for (int prop : props) {
        Cy_Variant held;
        (void)cell.GetHolder(prop)->GetRealValue(&grid, held, raw, pivot);
    }
}

}  // namespace

Cy_Rect Cy_Grid::GetCellRectEdit(Cy_Rect& out, Cy_RawCell* cell, Cy_RawCell* subCell, int32_t row, int32_t pivot,
                                 int clip)
{
    out = Cy_Rect();
    if (!cell)
        return out;
    Cy_Rect work;
    const Cy_Rect full = GetCellRect(work, cell, subCell, m_pBody, row, pivot, 0, 0);
    Cy_Rect expand;
    (void)GetCellRectExpand(expand, cell, subCell, row, pivot, 0);
    if (cell->GetEnumValue(kEdittype) == Cy_CellEdit::kEditExpand) {
        out = expand;
    } else {
        out = full;
        if (cell->GetEnumValue(kExpandshow) == 1)
            out.right = expand.left - 1;
    }
    if (clip) {
        const Cy_Rect visible = GetCellRect(work, cell, subCell, m_pBody, row, pivot, 1, 1);
        if (visible.Width() <= 0) {
            out.left = out.right = 0;
        } else {
            out.left = std::clamp(out.left, visible.left, visible.right);
            out.right = std::clamp(out.right, visible.left, visible.right);
        }
        if (visible.Height() <= 0) {
            out.top = out.bottom = 0;
        } else {
            out.top = std::clamp(out.top, visible.top, visible.bottom);
            out.bottom = std::clamp(out.bottom, visible.top, visible.bottom);
        }
    }
    // The editor covers the cell's right and bottom edge too.
    out.right += 1;
    out.bottom += 1;
    return out;
}

Cy_Rect Cy_Grid::GetCellRectExpand(Cy_Rect& out, Cy_RawCell* cell, Cy_RawCell* subCell, int32_t row, int32_t pivot,
                                   int flag)
{
    out = Cy_Rect();
    if (!cell)
        return out;
    const bool body = row >= 0, head = row == kRowHead, summ = row == kRowSumm;
    Cy_GridStyleInfo* style = body ? &m_styleBody : head ? &m_styleHead : summ ? &m_styleSumm : nullptr;
    Cy_GridStyleInfo* selStyle = body ? &m_styleBodySel : head ? &m_styleHeadSel : summ ? &m_styleSummSel : nullptr;
    auto* source = static_cast<Cy_Cell*>(cell);  // the format holds Cy_Cell objects only
    const Cy_BorderPtr line = GetCellLine(source, row, pivot, 1, 0, style, selStyle);
    const Cy_EnumPtr lineType = GetCellLineType(source, row, pivot, 1, 0, style, selStyle);
    Cy_CellBand* band = body ? m_pBody : head ? m_pHead : summ ? m_pSumm : nullptr;
    Cy_Rect work;
    Cy_Rect inner = GetCellRect(work, cell, subCell, band, row, pivot, 0, 0);
    (void)GetCellRectBorder(inner, cell, subCell, row, pivot, line.Get(), lineType.Get());
    return GetCellRectExpand(out, inner, cell, subCell, row, pivot, flag);
}

Cy_RawCell* Cy_Grid::GetDispCell(Cy_RawCell* raw, int32_t row, int32_t pivot, int withStyle)
{
    auto* cell = static_cast<Cy_Cell*>(raw);
    if (!cell)
        return nullptr;
    const int32_t dataRow = GetRealRow(row);
    Evaluate(*this, *cell, {kCelltype}, dataRow, pivot);

    if (withStyle) {
        // The band's pseudo records follow the pointer's row and cell; they
        // are resolved again only when that changes (m_dispCell: previous
        // and current pseudo flag, refresh flag).
        if (m_bBandStylePseudo && !(m_nSelectType & 0x01)) {
            const int pseudo = row == m_nPseudoRow && cell == m_pPseudoCell ? 1 : 0;
            m_dispCell[0] = m_dispCell[1];
            m_dispCell[1] = pseudo;
            if (m_dispCell[2] || m_dispCell[0] != m_dispCell[1]) {
                m_dispCell[2] = 0;
                (void)GetBandStylePseudo(pseudo);
                (void)GetBandStyleBindExpr(dataRow, pivot);
            }
        }
        const int32_t display = cell->GetEnumValue(kDisplaytype), edit = cell->GetEnumValue(kEdittype);
        const bool pseudoCell = (display == kDispCheckBox && edit == Cy_CellEdit::kEditCheckBox) ||
                                (display == kDispTree && edit == Cy_CellEdit::kEditTree && m_bTreeUseCheckBox);
        if (pseudoCell || cell->HasPseudoStyle())
            (void)GetCellStylePseudo(cell, row, pivot);
        else
            (void)cell->GetCellStyle();
        (void)GetCellStyleBindExpr(cell, dataRow, pivot);
    }

    // The value: a group row's sub-sum text, else the expression, else the
    // text.
    const int32_t level = m_pBindDataset && dataRow >= 0 ? m_pBindDataset->GetRowLevel(dataRow) : 0;
    Cy_BindExprProperty* subsum = cell->GetHolder(kSubsumtext);
    if (level > 0 && subsum->isSetted()) {
        cell->CurrentValue() = Plain(subsum->GetRealVariant(this, dataRow, pivot));
        cell->preparedFrom = kFromSubsum;
    } else if (cell->GetHolder(kExpr)->isSetted()) {
        Evaluate(*this, *cell, {kExpr}, dataRow, pivot);
        // A head or summary row runs on the row the bound dataset stands on.
        const int32_t exprRow = dataRow >= 0 ? dataRow : m_pBindDataset ? m_pBindDataset->GetRowPosition() : -1;
        cell->CurrentValue() = EvalCellExpr(cell, exprRow, pivot);
        cell->preparedFrom = kFromExpr;
    } else {
        cell->CurrentValue() = Plain(cell->GetHolder(kText)->GetRealVariant(this, dataRow, pivot));
        cell->preparedFrom = kFromText;
    }

    Evaluate(*this, *cell, {kSuppress, kSuppressalign, kWordwrap, kLocale, kEditdisplay, kDisplaytype}, dataRow,
             pivot);
    int32_t display = cell->GetEnumValue(kDisplaytype);
    if (display < 0 || display == kDispNormal)
        display = GetDefDispType(cell);
    bool masked = false, styled = true;
    switch (display) {
    case kDispNumber:
    case kDispCurrency: Evaluate(*this, *cell, {kMask}, dataRow, pivot), masked = true; break;
    case kDispText:
    case kDispDecorateText:
    case kDispButton:
    case kDispBar: Evaluate(*this, *cell, {kMask, kMaskchar}, dataRow, pivot), masked = true; break;
    case kDispExponent: Evaluate(*this, *cell, {kMask, kDisplayexpdec}, dataRow, pivot), masked = true; break;
    case kDispDate:
        Evaluate(*this, *cell, {kCalendardisplay, kCalendardisplaynulltype, kCalendardisplaynulltext, kMask},
                 dataRow, pivot);
        masked = true;
        break;
    case kDispCheckBox: break;
    case kDispCombo:
        Evaluate(*this, *cell,
                 {kCombodataset, kCombocodecol, kCombodatacol, kCombodisplaynulltype, kCombodisplaynulltext,
                  kCombodisplayrowcount, kCombofilter, kCombodisplay},
                 dataRow, pivot);
        break;
    case kDispTree:
        Evaluate(*this, *cell, {kTreelevel, kTreecheck, kTreestate, kTreestartlevel}, dataRow, pivot);
        if (withStyle)
            Evaluate(*this, *cell, {kTreeitemimage, kTreeexpandimage, kTreecollapseimage}, dataRow, pivot);
        styled = false;
        break;
    default: styled = false; break;
    }
    if (masked)
        (void)cell->ParseMaskInfo();
    if (styled && withStyle)
        (void)GetCellStyleBindExpr(cell, display, dataRow, pivot);

    Evaluate(*this, *cell, {kEdittype, kExpandshow}, dataRow, pivot);
    if (cell->GetEnumValue(kExpandshow) == 1 || cell->GetEnumValue(kEdittype) == Cy_CellEdit::kEditExpand)
        Evaluate(*this, *cell, {kExpandchar, kExpandsize, kExpandimage}, dataRow, pivot);
    return cell;
}
