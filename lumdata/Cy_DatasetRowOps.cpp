// Row and column operations of the dataset that owns its rows: append,
// insert and delete (one row, the selected rows, all rows), commit and
// roll-back of changes, writable access to a row, the raw column and
// constant-column primitives, the object's own variables and the script
// methods that call them.
//
// Every operation keeps three things in step, in this order:
//
//   1. the store (a private copy when it is shared),
//   2. the row index, when one is active (raw numbers shift when a row
//      leaves or enters the store),
//   3. the row position, which is re-read after each event so that a
//      handler that moved it is left alone.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <cstring>

namespace {

bool HasGrouping(int maxKeyLevel)
{
    return maxKeyLevel >= 1;
}

void SetInt32(Cy_Variant& result, int value)
{
    result.Set(static_cast<int32_t>(value));
}

// The array behind handle, created on first use, made private: while others
// share it a copy listing the same entries replaces it. Null when memory
// runs out.
template <class ARRAY>
ARRAY* WritableArray(Cy_ArrayHandleT<ARRAY>& handle)
{
    ARRAY* array = handle.Create();
    if (!array || array->GetRefCount() <= 1)
        return array;
    Cy_ObjectPtrT<ARRAY> copy(new ARRAY);
    if (!copy || copy->Copy(*array) != array->GetCount())
        return nullptr;
    handle = copy.Get();
    return copy.Get();
}

}  // namespace

// The summary rows are built again from the data entries as they stand, so
// that groups emptied or entered by the change get their summaries right.
void Cy_NormalDataset::RegroupIndex()
{
    DeleteAllGroupIndex();
    CalcGroupIndex(-1, -1);
}

// --- private copies of shared parts ---------------------------------------------------

Cy_ColArrayObject* Cy_NormalDataset::WritableColumns()
{
    return WritableArray<Cy_ColArrayObject>(m_columns);
}

Cy_VariableArrayObject* Cy_NormalDataset::WritableConstants()
{
    return WritableArray<Cy_VariableArrayObject>(m_constants);
}

// --- rows -----------------------------------------------------------------------------

int Cy_NormalDataset::AppendRow(int rowType)
{
    if (rowType == CY_ROWTYPE_DELETE)
        return -1;
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    if (!store)
        return -1;
    const int raw = store->AppendRow(GetRawColCount(), rowType);
    if (raw < 0)
        return -1;
    int row = raw;
    if (m_indexed) {
        Cy_IndexInfo entry;
        entry.value = raw;
        row = m_index.Add(entry);
        IndexChanged();
        if (row < 0) {
            store->DeleteRow(raw, 0);
            return -1;
        }
    }
    const int position = m_rowPosition;
    FireRowsetChanged(CY_DSREASON_ROWADDED, row, 1);
    if (m_rowPosition == position)
        RefreshPosition(row, 1);
    return m_rowPosition;
}

int Cy_NormalDataset::InsertRow(int row, int rowType)
{
    if (row >= GetRowCount())
        return AppendRow(rowType);
    if (row < 0 || rowType == CY_ROWTYPE_DELETE)
        return -1;
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    if (!store)
        return -1;

    if (!m_indexed) {
        if (store->InsertRow(row, rowType) < 0)
            return -1;
        CreateIndex();
        const int position = m_rowPosition;
        FireRowsetChanged(CY_DSREASON_ROWADDED, row, 1);
        if (m_rowPosition == position) {
            // Stay on the same record before going to the new row.
            if (position >= row)
                m_rowPosition = position + 1;
            RefreshPosition(row, 1);
        }
        return m_rowPosition;
    }

    const Cy_IndexInfo at = m_index.GetAt(row);
    const bool grouped = HasGrouping(GetMaxKeyLevel());
    int raw;
    int source;      // the raw row whose key values the new row takes
    int minLevel;    // key columns of this level and above are copied
    if (at.kind == 0) {
        const int shown = at.value >= 0 ? at.value : store->GetRowCount();
        raw = store->InsertRow(shown, rowType);
        if (raw < 0)
            return -1;
        RecalcInsertedIndex(raw, 1, 0);
        source = at.value >= 0 ? raw + 1 : -1;
        minLevel = 1;
    } else {
        // A summary row: the new row goes right after the last data row of
        // its group.
        int last = -1;
        if (m_reverseSubsum) {
            const int start = GetRangeIndex(row);
            const int end = start + GetRangeCount(row);
            for (int i = end - 1; i >= start && i >= 0; --i)
                if (i != row && m_index.GetAt(i).kind == 0) {
                    last = m_index.GetAt(i).value;
                    break;
                }
        } else {
            for (int i = row - 1; i >= 0 && i >= at.value; --i)
                if (m_index.GetAt(i).kind == 0) {
                    last = m_index.GetAt(i).value;
                    break;
                }
        }
        if (last < 0)
            return -1;
        raw = store->InsertRow(last + 1, rowType);
        if (raw < 0)
            return -1;
        RecalcInsertedIndex(raw, 1, 0);
        source = last;
        minLevel = at.level > 0 ? at.level : 1;
    }

    Cy_IndexInfo entry;
    entry.value = raw;
    const int inserted = m_index.InsertAt(row, entry);
    IndexChanged();
    if (inserted < 0) {
        store->DeleteRow(raw, 0);
        RecalcDeletedIndex(raw);
        return -1;
    }
    if (grouped && source >= 0) {
        // The new row takes the group's key values, so that it falls into
        // the group it was inserted in.
        for (const Cy_KeyColumn& key : m_keyColumns) {
            if (key.level < minLevel || key.col < 0 || key.col >= GetRawColCount())
                continue;
            Cy_Variant oldValue, newValue;
            if (ConvertCellValue(raw, key.col, -1, store->GetColumn(source, key.col), oldValue, newValue))
                UpdateRawColumn(raw, key.col, -1, newValue);
        }
        RegroupIndex();
    }
    const int newRow = grouped ? GetIndexFromRaw(raw) : row;
    const int position = m_rowPosition;
    FireRowsetChanged(CY_DSREASON_ROWADDED, newRow, 1);
    if (m_rowPosition == position)
        RefreshPosition(newRow, 1);
    return m_rowPosition;
}

int Cy_NormalDataset::DeleteRow(int row, int keep)
{
    if (row < 0 || row >= GetRowCount())
        return -1;
    const int raw = GetRawIndex(row);
    Cy_RecordsetObject* store = raw >= 0 ? m_records.WritableRecordset() : nullptr;
    if (!store)
        return -1;

    const bool tracked = keep && !m_loadStatus && m_updateControl;
    // An inserted row leaves without a trace; the store keeps its counts
    // right while it removes it.
    const bool leaves = store->GetRowType(raw) == CY_ROWTYPE_INSERT || !tracked;
    store->DeleteRow(raw, leaves ? 0 : 1);

    if (m_indexed) {
        m_index.RemoveAt(row);
        if (leaves)
            RecalcDeletedIndex(raw);
        if (HasGrouping(GetMaxKeyLevel()))
            RegroupIndex();
    } else if (!leaves) {
        CreateIndex();
        m_index.RemoveAt(row);
    }
    IndexChanged();

    const int position = m_rowPosition;
    FireRowsetChanged(CY_DSREASON_ROWDELETED, row, 1);
    if (m_rowPosition != position || position < row)
        return 0;
    if (position > row) {
        // The same record, one place up.
        m_rowPosition = position - 1;
        return 0;
    }
    const int rows = GetRowCount();
    if (rows == 0) {
        RefreshPosition(-1, 0);
        return 0;
    }
    m_rowPosition = -1;
    SetRowPosition(row < rows ? row : rows - 1, 0);
    return 0;
}

int Cy_NormalDataset::DeleteSelected(int keep)
{
    CreateIndex();
    // Nothing selected: the view, group rows included, stays as it is.
    bool anySelected = false;
    for (const Cy_IndexInfo& entry : m_index)
        anySelected = anySelected || (entry.selected && entry.kind == 0 && entry.value >= 0);
    if (!anySelected)
        return 0;
    const int currentRaw = GetRawIndex(m_rowPosition);
    const int oldPosition = m_rowPosition;
    DeleteAllGroupIndex();
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    if (!store)
        return 0;

    const bool tracked = keep && !m_loadStatus && m_updateControl;
    int returnRaw = currentRaw;   // the row the position goes back to
    int deleted = 0;
    for (int i = m_index.GetCount() - 1; i >= 0; --i) {
        const Cy_IndexInfo entry = m_index.GetAt(i);
        if (!entry.selected || entry.kind != 0 || entry.level != 0 || entry.value < 0)
            continue;
        const int raw = entry.value;
        if (raw == returnRaw) {
            // The entries after i are the survivors so far.
            const int count = m_index.GetCount();
            returnRaw = i + 1 < count ? m_index.GetAt(i + 1).value : (i > 0 ? m_index.GetAt(i - 1).value : -1);
        }
        const bool leaves = store->GetRowType(raw) == CY_ROWTYPE_INSERT || !tracked;
        store->DeleteRow(raw, leaves ? 0 : 1);
        m_index.RemoveAt(i);
        if (leaves) {
            RecalcDeletedIndex(raw);
            if (returnRaw > raw)
                --returnRaw;
        }
        ++deleted;
    }
    IndexChanged();
    if (deleted == 0)
        return 0;

    if (HasGrouping(GetMaxKeyLevel()))
        CalcGroupIndex(-1, -1);
    const int position = m_rowPosition;
    FireRowsetChanged(CY_DSREASON_ROWDELETED, -1, deleted);
    if (m_rowPosition != position)
        return deleted;
    const int rows = GetRowCount();
    int target = returnRaw >= 0 ? GetIndexFromRaw(returnRaw) : -1;
    if (target < 0 && rows > 0 && returnRaw >= 0)
        target = oldPosition < rows ? oldPosition : rows - 1;
    m_rowPosition = -1;
    if (target >= 0)
        SetRowPosition(target, 0);
    else if (position >= 0)
        FireValueChangedRow();
    return deleted;
}

int Cy_NormalDataset::DeleteAll(int keep)
{
    const int rows = GetRowCount();
    const bool tracked = keep && !m_loadStatus && m_updateControl;
    Cy_RecordsetObject* store = m_records ? m_records.WritableRecordset() : nullptr;
    if (store) {
        if (tracked) {
            if (m_indexed) {
                for (const Cy_IndexInfo& entry : m_index)
                    if (entry.kind == 0 && entry.value >= 0)
                        store->UpdateRowType(entry.value, CY_ROWTYPE_DELETE);
            } else {
                for (int raw = 0; raw < store->GetRowCount(); ++raw)
                    store->UpdateRowType(raw, CY_ROWTYPE_DELETE);
            }
        } else if (m_indexed) {
            // Marked first, removed from the last raw row to the first, so
            // that the numbers still to be removed stay valid.
            const int stored = store->GetRowCount();
            Cy_ArrayT<uint8_t> listed;
            if (stored > 0 && !listed.SetSize(stored))
                return 0;
            for (const Cy_IndexInfo& entry : m_index)
                if (entry.kind == 0 && entry.value >= 0 && entry.value < stored)
                    listed.ElementAt(entry.value) = 1;
            for (int raw = stored - 1; raw >= 0; --raw)
                if (listed.GetAt(raw))
                    store->DeleteRow(raw, 0);
        } else {
            store->RemoveAll();
            store->RecalcRowCounts();
        }
    }
    // The index stays active and empty: no row is visible.
    m_index.RemoveAll();
    m_indexed = 1;
    IndexChanged();

    if (rows > 0) {
        const int position = m_rowPosition;
        FireRowsetChanged(CY_DSREASON_ALLDELETED, -1, -1);
        if (position >= 0 && m_rowPosition == position)
            RefreshPosition(-1, 0);
    }
    return rows;
}

// --- commit and roll-back ---------------------------------------------------------------

int Cy_NormalDataset::ApplyChange()
{
    const int savedLoadStatus = m_loadStatus;
    m_loadStatus = 1;
    Cy_RecordsetObject* store = m_records ? m_records.WritableRecordset() : nullptr;
    if (store) {
        if (m_indexed) {
            // Where every raw row lands once deleted and discarded rows are
            // gone (-1: it leaves).
            const int stored = store->GetRowCount();
            Cy_ArrayT<int32_t> landing;
            if (stored > 0 && landing.SetSize(stored)) {
                int next = 0;
                for (int raw = 0; raw < stored; ++raw) {
                    const int type = store->GetRowType(raw);
                    landing.ElementAt(raw) = type == CY_ROWTYPE_DELETE || type == CY_ROWTYPE_NONE ? -1 : next++;
                }
                store->ApplyChange();
                for (Cy_IndexInfo& entry : m_index)
                    if (entry.kind == 0 && entry.value >= 0)
                        entry.value = entry.value < stored ? landing.GetAt(entry.value) : -1;
                IndexChanged();
            } else if (stored == 0) {
                store->ApplyChange();
            }
        } else {
            store->ApplyChange();
        }
    }
    m_loadStatus = savedLoadStatus;
    return 0;
}

int Cy_NormalDataset::Reset()
{
    const int savedLoadStatus = m_loadStatus;
    m_loadStatus = 1;
    const int oldCount = GetRowCount();
    const int oldPosition = m_rowPosition;
    m_rowPosition = -1;
    DropIndex();
    if (m_records)
        if (Cy_RecordsetObject* store = m_records.WritableRecordset())
            store->Reset();
    if (m_keyColumns.GetCount() > 0)
        SortOrGroup();
    m_loadStatus = savedLoadStatus;

    if (IsEventAllowed(CY_DSEVENT_ONLOAD)) {
        Cy_ObjectPtrT<Cy_DSLoadEventInfo> info(new Cy_DSLoadEventInfo());
        if (info) {
            info->reason = 2;
            info->errorcode = 0;
        }
        FireSlot(CY_DSEVENT_ONLOAD, info.Get(), 0);
    }

    const int rows = GetRowCount();
    int position = -1;
    if (rows > 0)
        position = oldPosition < rows ? oldPosition : 0;
    m_rowPosition = position;
    if (position != oldPosition) {
        Cy_ObjectPtrT<Cy_DSRowPosChangeEventInfo> info(new Cy_DSRowPosChangeEventInfo());
        if (info) {
            info->oldrow = oldPosition;
            info->newrow = position;
        }
        FireRowPosChanged(info.Get());
    } else if (rows > 0 || rows != oldCount) {
        FireValueChangedRow();
    }
    return 0;
}

Cy_RecordObject* Cy_NormalDataset::GetMasterRecord(int row)
{
    int raw = row;
    if (m_indexed) {
        if (!m_index.IsValidIndex(row) || m_index.GetAt(row).kind != 0)
            return nullptr;
        raw = m_index.GetAt(row).value;
    }
    if (raw < 0 || raw >= m_records.GetRowCount())
        return nullptr;
    return m_records.WritableRecord(raw);
}

// --- column primitives ------------------------------------------------------------------

int Cy_NormalDataset::DeleteRawColumn(int col)
{
    if (!m_columns.GetColInfo(col))
        return 0;
    Cy_ColArrayObject* columns = WritableColumns();
    if (!columns || !columns->RemoveAt(col))
        return 0;
    if (m_records)
        if (Cy_RecordsetObject* store = m_records.WritableRecordset())
            store->DeleteColumn(col);
    return 1;
}

int Cy_NormalDataset::UpdateRawColumnID(int col, const char* id)
{
    const Cy_ColInfo* info = m_columns.GetColInfo(col);
    if (col < 0 || col >= GetRawColCount() || !id || !id[0])
        return -1;
    if (std::strcmp(m_columns.Get()->GetKeyAt(col), id) == 0)
        return -1;
    // A second column or a constant under one id would make lookups by id
    // find only one of them.
    if (m_columns.IndexOf(id) >= 0 || m_constants.IndexOf(id) >= 0)
        return -1;
    Cy_ColArrayObject* columns = WritableColumns();
    if (!columns)
        return -1;
    Cy_ColInfoPtr renamed(new Cy_ColInfo());
    if (!renamed)
        return -1;
    if (info)
        renamed->Set(*info);
    renamed->SetId(Cy_XString(id));
    if (!columns->SetAt(col, id, renamed.Get()))
        return -1;
    return col;
}

int Cy_NormalDataset::DeleteRawConstColumn(int pos)
{
    if (pos < 0 || pos >= m_constants.GetCount())
        return 0;
    Cy_VariableArrayObject* constants = WritableConstants();
    return constants && constants->RemoveAt(pos) ? 1 : 0;
}

int Cy_NormalDataset::UpdateRawConstColumnID(int pos, const char* id)
{
    if (pos < 0 || pos >= m_constants.GetCount() || !id || !id[0])
        return -1;
    if (std::strcmp(m_constants.Get()->GetKeyAt(pos), id) == 0)
        return -1;
    if (m_constants.IndexOf(id) >= 0 || m_columns.IndexOf(id) >= 0)
        return -1;
    Cy_VariableArrayObject* constants = WritableConstants();
    return constants && constants->RenameAt(pos, id) ? pos : -1;
}

// --- the object's own variables -----------------------------------------------------------

int32_t Cy_NormalDataset::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        // The value changes; the variable's attribute byte stays.
        const uint8_t attributes = variable->value.GetVarAttrib();
        variable->value = value;
        variable->value.SetVarAttrib(attributes);
        return 0;
    }
    return Cy_Dataset::SetVariable(name, value);
}

int32_t Cy_NormalDataset::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const int index = m_variables.Set(name.GetString(), value);
    if (index < 0)
        return -1;
    if (Cy_Variable* variable = m_variables.GetAt(index))
        variable->value.SetVarAttrib(uint8_t(flags & 0xFF));
    return 0;
}

int32_t Cy_NormalDataset::DelVariable(const Cy_XString& name)
{
    const Cy_Variable* variable = m_variables.Lookup(name.GetString());
    if (!variable)
        return -5;
    if (variable->value.GetVarAttrib() & 0x02)
        return -1;
    m_variables.Delete(name.GetString());
    return 0;
}

// --- script methods -----------------------------------------------------------------------

int32_t Cy_NormalDataset::method_addRow(const Cy_Variant*, int, Cy_Variant& result)
{
    SetInt32(result, AppendRow(m_updateControl ? CY_ROWTYPE_INSERT : CY_ROWTYPE_NORMAL));
    return CY_OK;
}

int32_t Cy_NormalDataset::method_insertRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args) {
        SetInt32(result, -1);
        return CY_OK;
    }
    SetInt32(result, InsertRow(args[0].ToInt32(), m_updateControl ? CY_ROWTYPE_INSERT : CY_ROWTYPE_NORMAL));
    return CY_OK;
}

int32_t Cy_NormalDataset::method_deleteRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    SetInt32(result, argc == 1 && args && DeleteRow(args[0].ToInt32(), 1) == 0 ? 1 : 0);
    return CY_OK;
}

int32_t Cy_NormalDataset::method_deleteAll(const Cy_Variant*, int, Cy_Variant& result)
{
    SetInt32(result, DeleteAll(1));
    return CY_OK;
}

int32_t Cy_NormalDataset::method_deleteMultiRows(const Cy_Variant*, int, Cy_Variant& result)
{
    SetInt32(result, DeleteSelected(1));
    return CY_OK;
}

int32_t Cy_NormalDataset::method_applyChange(const Cy_Variant*, int, Cy_Variant&)
{
    ApplyChange();
    return CY_OK;
}

int32_t Cy_NormalDataset::method_reset(const Cy_Variant*, int, Cy_Variant&)
{
    Reset();
    return CY_OK;
}
