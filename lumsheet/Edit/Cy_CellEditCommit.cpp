// Cy_CellEdit: committing an edit. The shown control's value is read back
// and written through the edited cell's text binding into the bound
// dataset, into every row (or cell) of its suppressed run when the cell
// edits its run as a whole; a refusal puts the value the control was given
// back into it and keeps the editor open. An editor whose grid or cell no
// longer takes edits writes nothing and closes.
#include "lumsheet/Edit/Cy_CellEdit.h"

#include "lumsheet/Core/Cy_Grid.h"

#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/List/Cy_Combo.h"

#include "lumcore/PlatformLib/Style/Cy_Boolean.h"

#include "lumdata/Cy_ColInfo.h"

#include "lumbase/value/Cy_VariantOps.h"

namespace {

bool IsEmptyText(const Cy_Variant& value)
{
    return value.GetTag() == CY_VT_STRING && value.ToString().IsEmpty();
}

// Whether writing value over the one the control was given would change
// nothing: equal values of one kind (a text and a decimal of one value
// count as one kind, as a typed number is a text), or nothing over
// nothing.
bool IsUnchanged(const Cy_Variant& before, const Cy_Variant& after)
{
    const int32_t a = before.GetTag(), b = after.GetTag();
    const bool sameKind = a == b || (a == CY_VT_STRING && b == CY_VT_DECIMAL) ||
                          (a == CY_VT_DECIMAL && b == CY_VT_STRING);
    if (sameKind && CyVariantCompare(before, after) == 0)
        return true;
    return (before.IsEmptyOrNull() && (IsEmptyText(after) || after.IsEmptyOrNull())) ||
           (IsEmptyText(before) && after.IsEmptyOrNull());
}

bool SuppressEditOf(const Cy_RawCell& cell)
{
    const auto* flag = dynamic_cast<const Cy_Boolean*>(cell.GetValueObject(kSuppressedit));
    return flag && !flag->GetValue().IsEmpty() && flag->GetValue().ToBoolean();
}

}  // namespace

bool Cy_CellEdit::MayWriteBack()
{
    Cy_Grid* grid = m_pGrid;
    if (!grid || grid->m_bReadOnly || !m_pEditCell)
        return false;
    (void)grid->GetDispCell(m_pEditCell, m_nRow, m_nPivot, 1);
    return EditTypeOf(m_pEditCell) != kEditNone;
}

int32_t Cy_CellEdit::UpdateValue()
{
    if (!m_bEditing)
        return 0;
    // Nothing to write: the commit ends the edit.
    if (!MayWriteBack())
        return 1;
    Cy_Variant value;
    switch (m_nEditType) {
    case kEditText:
        if (!m_pEdit)
            return 1;
        value = m_pEdit->GetValue(0);
        break;
    case kEditTextArea:
    case kEditReadOnly:
        if (!m_pTextArea)
            return 1;
        value = m_pTextArea->GetValue(0);
        break;
    case kEditDate:
        if (!m_pCalendar)
            return 1;
        (void)m_pCalendar->UpdateValue();
        (void)m_pCalendar->get_value(value);
        break;
    case kEditMask:
    case kEditMaskNumber: {
        if (!m_pMaskEdit)
            return 1;
        // Text and big-decimal columns take the text with the mask applied.
        const int32_t type =
            m_pGrid && m_pEditCell ? m_pGrid->GetBindColumnType(static_cast<Cy_Cell*>(m_pEditCell)->GetHolder(kText))
                                   : 0;
        value = type == CY_COLTYPE_STRING || type == CY_COLTYPE_BIGDECIMAL ? m_pMaskEdit->GetValueString()
                                                                           : m_pMaskEdit->GetValue(0);
        if (value.IsEmpty())
            value = Cy_Variant(Cy_XString(""));
        break;
    }
    case kEditCombo:
        // Without a chosen item there is nothing to write.
        if (!m_pCombo || m_pCombo->GetIndex() < 0)
            return 1;
        (void)m_pCombo->get_value(value);
        break;
    default: return 1;
    }
    const int32_t written = WriteValue(value);
    if (!written)
        (void)SetControlValue(m_varOrgValue);
    return written;
}

int32_t Cy_CellEdit::WriteValue(const Cy_Variant& given)
{
    Cy_Grid* grid = m_pGrid;
    if (!grid || m_nRow < 0 || m_nCellIdx < 0)
        return 1;
    const Cy_Variant& value = given.Deref();
    if (IsUnchanged(m_varOrgValue, value))
        return 1;
    Cy_CellBand* body = grid->GetBodyBand();
    // Held: the dataset's handlers run while the rows are written and may
    // change the format under the editor.
    const Cy_ObjectPtrT<Cy_CellBand> holdBody(body);
    const Cy_ObjectPtrT<Cy_Cell> cell(body ? body->Get(m_nCellIdx) : nullptr);
    if (!cell)
        return 1;
    const int32_t pivot = grid->GetRealPvt(m_nPivot);
    // One cell at one dataset row: 1 written or not bound, 0 refused, -1
    // a row that is not in the dataset (nothing more is written).
    auto writeAt = [&](Cy_Cell& target, int32_t row) {
        const int32_t dataRow = grid->GetRealRow(row);
        if (dataRow == -1)
            return -1;
        return target.GetHolder(kText)->SetBindValue(grid, value, dataRow, pivot) ? 1 : 0;
    };
    const int32_t suppress = cell->GetScalarValue(kSuppress);
    if (!SuppressEditOf(*cell) || suppress == 0) {
        const int32_t result = writeAt(*cell, m_nRow);
        return result == 0 ? 0 : 1;
    }
    const Cy_XString text = m_varOrgValue.ToString();
    const int32_t view = grid->m_nSuppressView;
    if (suppress > 0) {
        // The whole vertical run, first row to last.
        const int32_t up = grid->GetVSuppIdxForEdit(cell.Get(), text, m_nRow, m_nPivot, 1, view);
        const int32_t down = grid->GetVSuppIdxForEdit(cell.Get(), text, m_nRow, m_nPivot, 0, view);
        for (int32_t row = m_nRow - up; row <= m_nRow + down; ++row) {
            const int32_t result = writeAt(*cell, row);
            if (result != 1)
                return result == 0 ? 0 : 1;
        }
        return 1;
    }
    // The cells of the horizontal run, left to right, at the edited row.
    const int32_t left = grid->GetHSuppIdxForEdit(cell.Get(), text, m_nRow, m_nPivot, 1, view);
    const int32_t right = grid->GetHSuppIdxForEdit(cell.Get(), text, m_nRow, m_nPivot, 0, view);
    for (int32_t index = m_nCellIdx - left; index <= m_nCellIdx + right; ++index) {
        Cy_Cell* target = body->Get(index);
        if (!target)
            return 1;
        const int32_t result = writeAt(*target, m_nRow);
        if (result != 1)
            return result == 0 ? 0 : 1;
    }
    return 1;
}

int32_t Cy_CellEdit::EndEdit(int32_t& committed, int focusGrid)
{
    committed = 0;
    if (!m_bEditing || !m_pGrid) {
        (void)BindControlStyles(kAllKinds, nullptr);
        ResetPosition();
        return m_bEditing;
    }
    // A commit under way fires dataset events whose handlers may end the
    // edit again; they find it busy.
    if (!m_bIdle)
        return 0;
    m_bIdle = 0;
    (void)FinishComposition();
    committed = UpdateValue();
    if (!committed) {
        (void)FocusControl();
        m_bIdle = 1;
        return 1;
    }
    (void)HideControls();
    m_bEditing = 0;
    m_bExpandShown = 0;
    if (focusGrid)
        (void)m_pGrid->SetFocus();
    (void)BindControlStyles(kAllKinds, nullptr);
    ResetPosition();
    m_bIdle = 1;
    return 0;
}

int32_t Cy_CellEdit::DropEdit()
{
    if (!m_bIdle)
        return m_bEditing;
    int32_t kind = 0;
    const Cy_Component* control = GetEditControl(kind);
    const bool focused = control && control->focusStatus == CY_STATUS_FOCUSED;
    // The controls let go of the cell first: it may be freed already, and
    // hiding them or moving the focus reads their styles.
    (void)BindControlStyles(kAllKinds, nullptr);
    if (m_bEditing) {
        (void)HideControls();
        m_bEditing = 0;
        m_bExpandShown = 0;
        if (focused && m_pGrid)
            (void)m_pGrid->SetFocus();
    }
    ResetPosition();
    return 0;
}
