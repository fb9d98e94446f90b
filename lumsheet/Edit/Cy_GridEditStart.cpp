// Cy_Grid: how an in-cell edit begins and ends. An edit always concerns
// the body band at the current position; the editor (m_cellEdit) is told
// the row, cell and pivot, shows its control and the grid announces the
// edit with "onenteredit". Also here: the script method showEditor, a
// value put into a running edit, the IME made ready before a typed key
// opens the editor, and an edit closed once its cell takes edits no more.
//
// An edit starts only when
//   1. the grid is neither a design grid nor read-only,
//   2. the current row is a body row of the data and not a group row,
//   3. the current pivot is a pivot (-2 or more),
//   4. no commit is under way and the running edit, if any, commits:
//      a refused commit keeps that editor open with what the user typed.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/EventInfo/Cy_GridEventInfos.h"

#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/Edit/Cy_Edit.h"
#include "lumwidgets/Edit/Cy_MaskEdit.h"
#include "lumwidgets/Edit/Cy_TextArea.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

namespace {

// The body's edit cell of the current column at a row, evaluated for it.
Cy_RawCell* EditCellAt(Cy_Grid& grid, int32_t row)
{
    const Cy_Grid::Current& c = grid.m_current;
    auto* cell = dynamic_cast<Cy_Cell*>(grid.GetCell(c.m_nCell, row, c.m_nPivot, 1));
    return cell ? grid.GetEditCell(cell, row, c.m_nPivot, 1) : nullptr;
}

// Ends the running edit; false when its commit was refused and it stays.
bool EndRunningEdit(Cy_Grid& grid)
{
    int32_t committed = 0;
    return grid.EndCellEdit(committed, 1) == 0;
}

// Shows the editor over the cell at (current cell, row, current pivot);
// "onenteredit" reports the current position with the cell's value.
int32_t OpenEditor(Cy_Grid& grid, Cy_RawCell* cell, int32_t row)
{
    Cy_CellEdit& editor = grid.m_cellEdit;
    editor.m_nRow = row;
    editor.m_nCellIdx = grid.m_current.m_nCell;
    editor.m_nPivot = grid.m_current.m_nPivot;
    const int32_t shown = editor.ShowEditor(cell);
    if (shown)
        grid.FireEnterEdit(cell->CurrentValue());
    return shown;
}

// The text a value shows in a text control: none for EMPTY and NULL.
Cy_XString TextOf(const Cy_Variant& value)
{
    const Cy_Variant& plain = value.Deref();
    return plain.IsEmptyOrNull() ? Cy_XString() : plain.ToString();
}

}  // namespace

bool Cy_Grid::CanStartEdit() const
{
    const Current& c = m_current;
    return !IsDesignMode() && !m_bReadOnly && c.m_nRow >= 0 && c.m_nRow < m_nRowCount && GetRowLevel(c.m_nRow) <= 0 &&
           c.m_nPivot >= kPivotRight && m_cellEdit.m_bIdle;
}

void Cy_Grid::FireEnterEdit(const Cy_Variant& value)
{
    const Current& c = m_current;
    const Cy_Variant held = value;  // a handler may evaluate the cell again
    (void)FireGridEvent(
        m_evtOnEnterEdit.Get(), 0,
        [&]() -> Cy_ObjectPtr {
            const Cy_ObjectPtrT<Cy_GridEditEventInfo> info(new Cy_GridEditEventInfo);
            if (!info)
                return {};
            using I = Cy_GridEditEventInfo;
            info->SetGrid(this);
            info->SetField(I::kCell, Cy_Variant(c.m_nCell));
            info->SetField(I::kRow, Cy_Variant(c.m_nRow));
            info->SetField(I::kCol, Cy_Variant(c.m_nCol));
            info->SetField(I::kPivotindex, Cy_Variant(c.m_nPivot));
            info->SetField(I::kSubrow, Cy_Variant(c.m_nSubRow));
            info->SetField(I::kValue, held);
            return Cy_ObjectPtr(info.Get());
        },
        0);
}

int32_t Cy_Grid::StartCellEdit(Cy_RawCell* cell)
{
    if (!CanStartEdit())
        return 0;
    Cy_RawCell* edit = cell ? cell : EditCellAt(*this, m_current.m_nRow);
    if (!edit || !EndRunningEdit(*this))
        return 0;
    return OpenEditor(*this, edit, m_current.m_nRow);
}

// A vertical run shows its text once; the editor goes where the user sees
// it: the first row of the run whose record draws the text there, or the
// run's first row for an alignment drawn over the whole run.
int32_t Cy_Grid::StartCellEditInGroup(Cy_RawCell* cell)
{
    if (!CanStartEdit())
        return 0;
    Cy_RawCell* edit = cell ? cell : EditCellAt(*this, m_current.m_nRow);
    if (!edit)
        return 0;
    const int32_t row = m_current.m_nRow, pivot = m_current.m_nPivot;
    // Runs compare display texts; the marks left by the last painted row
    // belong to that row, not to these.
    const auto recordAt = [this](Cy_RawCell* at, int32_t r, int32_t p) -> const Cy_GridSuppInfo& {
        const Cy_XString text = GetCellDispText(static_cast<Cy_Cell*>(at), r, p, 0, 0);
        Cy_Rect rect;
        (void)GetCellRectEdit(rect, at, nullptr, r, p, 0);
        ResetSuppress();
        return BuildSuppInfo(at, text, rect, r, p);
    };
    if (recordAt(edit, row, pivot).value <= 0)
        return StartCellEdit(nullptr);

    const Cy_XString text = GetCellDispText(static_cast<Cy_Cell*>(edit), row, pivot, 0, 0);
    ResetSuppress();
    const int32_t up = GetVSuppIdx(edit, text, row, pivot, 1, kSuppScrollView);
    ResetSuppress();
    const int32_t down = GetVSuppIdx(edit, text, row, pivot, 0, kSuppScrollView);
    for (int32_t r = row - up; r <= row + down; ++r) {
        Cy_RawCell* at = GetRowLevel(r) > 0 ? nullptr : EditCellAt(*this, r);
        if (!at)
            continue;
        const Cy_GridSuppInfo& supp = recordAt(at, r, pivot);
        constexpr int32_t kAlignPlain = 0x20;  // clear for the "over" alignments
        if (!IsSuppTextShown(supp) && (supp.align & kAlignPlain))
            continue;
        return EndRunningEdit(*this) ? OpenEditor(*this, at, r) : 0;
    }
    return 0;
}

int32_t Cy_Grid::EndCellEdit(int32_t& committed, int focusGrid) { return m_cellEdit.EndEdit(committed, focusGrid); }

int32_t Cy_Grid::CloseCellEdit()
{
    int32_t committed = 0;
    return m_cellEdit.EndEdit(committed, 1);
}

int32_t Cy_Grid::CloseEditorNoLongerEditable()
{
    if (!m_cellEdit.IsEditing() || m_cellEdit.MayWriteBack())
        return 0;
    // The commit finds nothing to write and hides the editor; one running
    // already ends the edit itself.
    (void)CloseCellEdit();
    return m_cellEdit.IsEditing() ? 0 : 1;
}

int32_t Cy_Grid::PrepareEditIme(int cellKnown)
{
    // A running edit keeps its position: its commit still writes there.
    if (!CanStartEdit() || m_nAutoEnter != 2 || m_cellEdit.IsEditing())
        return 0;
    if (!cellKnown && !EditCellAt(*this, m_current.m_nRow))
        return 0;
    m_cellEdit.m_nCellIdx = m_current.m_nCell;
    m_cellEdit.m_nRow = m_current.m_nRow;
    m_cellEdit.m_nPivot = m_current.m_nPivot;
    (void)m_cellEdit.PrepareIme(nullptr);
    return 0;
}

int32_t Cy_Grid::method_showEditor(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const bool show = argc <= 0 || !args || args[0].Deref().ToBoolean();
    if (m_bReadOnly) {
        result = Cy_Variant(false);
        return 0;
    }
    if (show) {
        (void)SetFocus();
        result = Cy_Variant(StartCellEdit(nullptr) != 0);
    } else {
        result = Cy_Variant(CloseCellEdit() != 0);
    }
    return 0;
}

int32_t Cy_Grid::SetEditValue(const Cy_Variant& value)
{
    const Current& c = m_current;
    Cy_RawCell* cell = GetCell(c.m_nCell, c.m_nRow, c.m_nPivot, 1);
    if (!cell)
        return 0;
    cell->CurrentValue() = value;
    int32_t kind = 0;
    Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
    // The text controls show the text and their edit context takes it as
    // typed-over text, as setEditText does.
    const auto putText = [&](auto* control) {
        if (!control)
            return;
        const Cy_XString text = TextOf(value);
        (void)control->SetValue(text, 0);
        if (context)
            (void)context->SetText(text);
    };
    switch (kind) {
    case Cy_CellEdit::kEditText: putText(m_cellEdit.m_pEdit.Get()); break;
    case Cy_CellEdit::kEditTextArea:
    case Cy_CellEdit::kEditReadOnly: putText(m_cellEdit.m_pTextArea.Get()); break;
    case Cy_CellEdit::kEditMask:
    case Cy_CellEdit::kEditMaskNumber: putText(static_cast<Cy_Edit*>(m_cellEdit.m_pMaskEdit.Get())); break;
    case Cy_CellEdit::kEditDate:
        if (m_cellEdit.m_pCalendar)
            (void)m_cellEdit.m_pCalendar->set_value(value);
        break;
    case Cy_CellEdit::kEditCombo:
        if (m_cellEdit.m_pCombo)
            (void)m_cellEdit.m_pCombo->set_value(value);
        break;
    default: break;
    }
    return 1;
}
