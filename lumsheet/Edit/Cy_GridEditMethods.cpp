// Cy_Grid: what scripts reach of the cell editor. The control properties
// hand out the editor's controls (made on first read, so that a script can
// style a control before any cell is edited); the methods drop a combo or
// calendar editor down and ask after it, read and change the shown
// editor's text, caret and selection through its edit context, and commit
// its value.
//
// Answers while no editor is shown (or the shown one takes no text): the
// setters, the drop-down questions and the commit false, the caret -1; the
// text and selection readers leave the result as the caller passed it.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumwidgets/Calendar/Cy_Calendar.h"
#include "lumwidgets/List/Cy_Combo.h"
#include "lumwidgets/TextEdit/Cy_EditCompCtx.h"

#include "lumbase/value/Cy_VariantArray.h"

namespace {

constexpr int32_t kWrongArgument = static_cast<int32_t>(0x8500012b);

void SetFlag(Cy_Variant& result, bool on) { result.SetBoolean(on ? 1 : 0); }

// The setters: a change to the shown editor's context, then the control
// drawn again; false without a context to change.
template <class Change>
int32_t ChangeEditor(Cy_CellEdit& editor, int argc, Cy_Variant& result, Change&& change)
{
    if (argc < 1)
        return kWrongArgument;
    int32_t kind = 0;
    Cy_EditCompCtx* context = editor.GetEditContext(kind);
    SetFlag(result, context != nullptr);
    if (!context)
        return 0;
    const Cy_ObjectPtrT<Cy_EditCompCtx> hold(context);
    change(*context);
    if (Cy_Component* control = editor.GetControl(kind))
        control->Redraw(1);
    return 0;
}

}  // namespace

int32_t Cy_Grid::get_control(int32_t kind, Cy_Variant& out)
{
    // An existing control keeps its styles' cell: it may be serving one.
    if (!m_cellEdit.GetControl(kind))
        (void)m_cellEdit.CreateControl(kind, nullptr);
    out.SetObject(m_cellEdit.GetControl(kind), 0);
    return 0;
}

Cy_Component* Cy_Grid::ShownControlOf(int32_t kind)
{
    int32_t shown = Cy_CellEdit::kEditNone;
    Cy_Component* control = m_cellEdit.GetEditControl(shown);
    return shown == kind ? control : nullptr;
}

// --- the drop-downs ---------------------------------------------------------------------------------------

// Not while a select event runs: its handler may be moving the current
// cell away from the editor.
int32_t Cy_Grid::DropDownMethod(int32_t kind, Cy_Variant& result)
{
    SetFlag(result, false);
    if (m_bReadOnly || m_wEventFireStatus.Has(kFiringSelect) || !m_pBody || !ShownControlOf(kind))
        return 0;
    Cy_RawCell* cell = m_cellEdit.m_pEditCell;
    (void)m_cellEdit.DropDown(cell);
    SetFlag(result, m_cellEdit.IsDroppedDown(cell) != 0);
    return 0;
}

int32_t Cy_Grid::IsDropDownMethod(int32_t kind, int askReadOnly, Cy_Variant& result)
{
    SetFlag(result, false);
    if ((askReadOnly && m_bReadOnly) || !ShownControlOf(kind))
        return 0;
    SetFlag(result, m_cellEdit.IsDroppedDown(m_cellEdit.m_pEditCell) != 0);
    return 0;
}

int32_t Cy_Grid::CloseDropDownMethod(int32_t kind)
{
    Cy_Component* control = m_bReadOnly ? nullptr : ShownControlOf(kind);
    if (!control || !m_cellEdit.IsDroppedDown(m_cellEdit.m_pEditCell))
        return 0;
    Cy_Variant ignored;
    if (auto* combo = dynamic_cast<Cy_Combo*>(control))
        (void)combo->method_closeDropdown(nullptr, 0, ignored);
    else if (auto* calendar = dynamic_cast<Cy_Calendar*>(control))
        (void)calendar->method_closeDropdown(nullptr, 0, ignored);
    return 0;
}

int32_t Cy_Grid::method_dropdownCombo(const Cy_Variant*, int, Cy_Variant& result)
{
    return DropDownMethod(Cy_CellEdit::kEditCombo, result);
}

int32_t Cy_Grid::method_dropdownCalendar(const Cy_Variant*, int, Cy_Variant& result)
{
    return DropDownMethod(Cy_CellEdit::kEditDate, result);
}

int32_t Cy_Grid::method_isDropdownCombo(const Cy_Variant*, int, Cy_Variant& result)
{
    return IsDropDownMethod(Cy_CellEdit::kEditCombo, 1, result);
}

int32_t Cy_Grid::method_isDropdownCalendar(const Cy_Variant*, int, Cy_Variant& result)
{
    return IsDropDownMethod(Cy_CellEdit::kEditDate, 0, result);
}

int32_t Cy_Grid::method_closeDropdownCombo(const Cy_Variant*, int, Cy_Variant&)
{
    return CloseDropDownMethod(Cy_CellEdit::kEditCombo);
}

int32_t Cy_Grid::method_closeDropdownCalendar(const Cy_Variant*, int, Cy_Variant&)
{
    return CloseDropDownMethod(Cy_CellEdit::kEditDate);
}

// --- the current cell's edit type ---------------------------------------------------------------------------

// The keyword the current cell's "edittype" has at its row ("normal" as
// it stands); nothing without a current cell.
int32_t Cy_Grid::method_getCurEditType(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(Cy_XString());
    Cy_Cell* cell = m_bReadOnly || !m_pBody ? nullptr : m_pBody->Get(m_current.m_nCell);
    if (!cell)
        return 0;
    const int32_t type = GetCellEditType(cell, m_current.m_nRow, m_current.m_nPivot, 0);
    if (const char* name = g_Enum_GridEditType.ConvToName(type))
        result = Cy_Variant(Cy_XString(name));
    return 0;
}

// --- the shown editor's text ----------------------------------------------------------------------------------

int32_t Cy_Grid::method_getEditText(const Cy_Variant*, int, Cy_Variant& result)
{
    int32_t kind = 0;
    if (m_cellEdit.IsEditing()) {
        Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
        result = Cy_Variant(context ? context->GetText() : Cy_XString());
    }
    return 0;
}

int32_t Cy_Grid::method_getEditSelectedText(const Cy_Variant*, int, Cy_Variant& result)
{
    int32_t kind = 0;
    if (m_cellEdit.IsEditing()) {
        Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
        result = Cy_Variant(context ? context->Method_GetSelectedText() : Cy_XString());
    }
    return 0;
}

int32_t Cy_Grid::method_getEditCaret(const Cy_Variant*, int, Cy_Variant& result)
{
    int32_t kind = 0;
    Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
    result = Cy_Variant(context ? static_cast<int32_t>(context->Method_GetCaretPos()) : -1);
    return 0;
}

int32_t Cy_Grid::method_getEditSelect(const Cy_Variant*, int, Cy_Variant& result)
{
    int32_t kind = 0;
    Cy_EditCompCtx* context = m_cellEdit.GetEditContext(kind);
    if (!context)
        return 0;
    int32_t start = 0, end = 0;
    context->Method_GetSelect(start, end);
    Cy_VariantArray pair;
    if (pair.Add(Cy_Variant(start)) >= 0 && pair.Add(Cy_Variant(end)) >= 0)
        result.Set(pair);
    return 0;
}

int32_t Cy_Grid::method_setEditCaret(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ChangeEditor(m_cellEdit, argc, result,
                        [&](Cy_EditCompCtx& context) { (void)context.Method_SetCaretPos(args[0].Deref().ToInt32()); });
}

int32_t Cy_Grid::method_setEditSelect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ChangeEditor(m_cellEdit, argc, result, [&](Cy_EditCompCtx& context) {
        const int32_t end = argc >= 2 ? args[1].Deref().ToInt32() : -1;
        (void)context.Method_SetSelect(args[0].Deref().ToInt32(), end);
    });
}

int32_t Cy_Grid::method_setEditText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ChangeEditor(m_cellEdit, argc, result,
                        [&](Cy_EditCompCtx& context) { (void)context.SetText(args[0].Deref().ToString()); });
}

int32_t Cy_Grid::method_setEditSelectedText(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ChangeEditor(m_cellEdit, argc, result, [&](Cy_EditCompCtx& context) {
        context.Method_SetSelectedText(args[0].Deref().ToString(), nullptr);
    });
}

// --- the commit -----------------------------------------------------------------------------------------------

int32_t Cy_Grid::method_updateToDataset(const Cy_Variant*, int, Cy_Variant& result)
{
    SetFlag(result, m_cellEdit.IsEditing() && m_cellEdit.UpdateValue() != 0);
    return 0;
}
