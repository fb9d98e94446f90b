// A format cell's sub-cells (the small grid of cells inside one cell that
// band editing creates and moves and the grid draws inside the owning
// cell), and the writers that put a cell's tree state, level, tree check
// and check value back into the bound dataset.
#include "lumsheet/Format/Cy_Cell.h"

#include "lumsheet/Format/Cy_GridFormatOwner.h"

#include <algorithm>
#include <cstdint>

namespace {

// Moves every non-empty entry at or past the cell's row (col) by its span:
// flags bit 1 rows, bit 2 columns; sign +1 opens room, -1 closes it.
void ShiftEntries(const Cy_Cell& owner, const Cy_Cell& moved, int flags, int sign)
{
    for (int i = 0; i < owner.SubCount(); ++i) {
        Cy_Cell* sub = owner.SubGet(i);
        if (!sub)
            continue;
        int32_t row = sub->GetRow(), col = sub->GetCol();
        if ((flags & 1) && row >= moved.GetRow())
            row += sign * moved.GetRowSpan();
        if ((flags & 2) && col >= moved.GetCol())
            col += sign * moved.GetColSpan();
        sub->SetPlace(row, col, sub->GetRowSpan(), sub->GetColSpan());
    }
}

}  // namespace

Cy_Cell* Cy_Cell::SubAppend(Cy_Cell* cell)
{
    Cy_ObjectPtrT<Cy_Cell> sub(cell ? cell : new Cy_Cell(m_owner));
    if (AppendSubCell(sub.Get()) < 0 || !sub)
        return nullptr;
    sub->SetParentObject(this);
    return sub.Get();
}

int Cy_Cell::SubSet(int index, Cy_Cell* cell)
{
    if (!m_subCells || index < 0 || index >= m_subCells->GetCount())
        return 0;
    if (m_subCells->GetAt(index).Get() != cell) {
        m_subCells->SetAt(index, Cy_ObjectPtr(cell));
        if (cell)
            cell->SetParentObject(this);
    }
    return 1;
}

int Cy_Cell::SubInsert(int index, Cy_Cell* cell, int flags)
{
    if (cell && flags)
        ShiftEntries(*this, *cell, flags, +1);
    if (!m_subCells)
        m_subCells = new Cy_ObjectArrayObject;
    if (!m_subCells)
        return -1;
    const int at = m_subCells->InsertAt(index < 0 ? 0 : index, Cy_ObjectPtr(cell));
    if (at >= 0 && cell)
        cell->SetParentObject(this);
    return at;
}

int Cy_Cell::SubDelete(int index, int flags)
{
    Cy_Cell* removed = SubGet(index);
    if (!removed) {
        if (!m_subCells || index < 0 || index >= m_subCells->GetCount())
            return 0;
        return m_subCells->RemoveAt(index);  // an empty entry
    }
    // The entry stays alive while the others move past it.
    Cy_ObjectPtrT<Cy_Cell> keep(removed);
    if (flags) {
        m_subCells->SetAt(index, Cy_ObjectPtr());
        ShiftEntries(*this, *removed, flags, -1);
    }
    return m_subCells->RemoveAt(index);
}

int Cy_Cell::SubClear()
{
    m_subCells = nullptr;
    return 1;
}

int Cy_Cell::SubFind(const Cy_Cell* cell) const
{
    return m_subCells ? m_subCells->IndexOfObject(cell) : -1;
}

int Cy_Cell::SubIdxRow(int row) const
{
    for (int i = 0; i < SubCount(); ++i)
        if (const Cy_Cell* sub = SubGet(i); sub && sub->GetRow() >= row)
            return i;
    return -1;
}

int Cy_Cell::SubIdxCol(int col) const
{
    for (int i = 0; i < SubCount(); ++i)
        if (const Cy_Cell* sub = SubGet(i); sub && sub->GetCol() >= col)
            return i;
    return -1;
}

int Cy_Cell::GetSubMaxRowCount() const
{
    int64_t most = 0;
    for (int i = 0; i < SubCount(); ++i)
        if (const Cy_Cell* sub = SubGet(i))
            most = std::max<int64_t>(most, int64_t{sub->GetRow()} + sub->GetRowSpan());
    return static_cast<int>(std::min<int64_t>(most, INT32_MAX));
}

int Cy_Cell::GetSubMaxColCount() const
{
    int64_t most = 0;
    for (int i = 0; i < SubCount(); ++i)
        if (const Cy_Cell* sub = SubGet(i))
            most = std::max<int64_t>(most, int64_t{sub->GetCol()} + sub->GetColSpan());
    return static_cast<int>(std::min<int64_t>(most, INT32_MAX));
}

Cy_RawCell* Cy_Cell::GetRawSubCell(int index, int, int) const
{
    return SubGet(index);
}

// Until the grid paints, its display preparation is its edit preparation
// without the style fallbacks.
Cy_RawCell* Cy_Cell::GetDispSubCell(int index, int row, int pivot)
{
    Cy_Cell* sub = SubGet(index);
    Cy_GridFormatOwner* grid = GridOwner();
    return sub && grid ? grid->PrepareSubCell(sub, row, pivot, 0) : sub;
}

Cy_RawCell* Cy_Cell::GetEditSubCell(int index, int row, int pivot)
{
    Cy_Cell* sub = SubGet(index);
    Cy_GridFormatOwner* grid = GridOwner();
    return sub && grid ? grid->PrepareSubCell(sub, row, pivot, 1) : sub;
}

int32_t Cy_Cell::get_subcell(Cy_Variant& out) const
{
    out = Cy_Variant(SubCount());
    return 0;
}

namespace {

int WriteBack(Cy_BindExprProperty& holder, Cy_Component* owner, int value, int row, int position)
{
    if (owner)
        holder.SetBindValue(owner, Cy_Variant(value), row, position);
    return 1;
}

}  // namespace

int Cy_Cell::SetTreeState(int value, int row, int position)
{
    return WriteBack(m_props.Use(kTreestate), m_owner, value, row, position);
}

int Cy_Cell::SetTreeLevel(int value, int row, int position)
{
    return WriteBack(m_props.Use(kTreelevel), m_owner, value, row, position);
}

int Cy_Cell::SetTreeCheck(int value, int row, int position)
{
    return WriteBack(m_props.Use(kTreecheck), m_owner, value, row, position);
}

int Cy_Cell::SetCheck(int value, int row, int position)
{
    return WriteBack(m_props.Use(kText), m_owner, value, row, position);
}
