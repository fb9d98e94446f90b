// Filling a dataset from another one: Copy and Assign replace the layout and
// the rows, Merge and Append add rows, AppendRaw moves the rows a reader has
// collected into the dataset it loads.
//
// All of them run with the loading state set (no events, untracked values)
// and give the caller's loading state back at the end. Rows taken over by
// sharing stay shared with the source until either side writes them.
//
// Whenever a source row is counted by its stored number, its values are read
// by that stored number too: a filtered, sorted or grouped source shows its
// rows in another order, or not at all.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/core/Cy_ResultCodes.h"

namespace {

// Reasons of onrowsetchanged that only these operations send.
constexpr int32_t kReasonCopied = 11;
constexpr int32_t kReasonMerged = 13;

bool IsLiveRow(int type)
{
    return type != CY_ROWTYPE_DELETE && type != CY_ROWTYPE_NONE;
}

const Cy_NormalDataset* AsNormal(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_NormalDataset::_TypeCode())
               ? static_cast<const Cy_NormalDataset*>(object)
               : nullptr;
}

// For each column of the target, the source column of the same id, else the
// source constant of that id (addressed after the source's columns), else
// -1.
struct ColumnMatch {
    Cy_ArrayT<int32_t> from;
    bool any = false;
    bool identical = false;

    bool Build(const Cy_Dataset& target, const Cy_Dataset& source)
    {
        const int columns = target.GetRawColCount();
        const int sourceColumns = source.GetRawColCount();
        if (columns > 0 && !from.SetSize(columns))
            return false;
        identical = columns >= sourceColumns;
        const Cy_ColArrayObject* ids = target.GetColInfos().Get();
        for (int j = 0; j < columns; ++j) {
            const char* id = ids ? ids->GetKeyAt(j) : nullptr;
            int col = source.GetRawColFind(id);
            if (col < 0) {
                const int constant = source.GetConsts().IndexOf(id);
                col = constant >= 0 ? sourceColumns + constant : -1;
            }
            from.ElementAt(j) = col;
            any = any || col >= 0;
            identical = identical && col == j;
        }
        return true;
    }
};

}  // namespace

// --- shared steps -------------------------------------------------------------------------

void Cy_NormalDataset::TakeLayout(const Cy_Dataset* source, int withConsts, int withConstValues)
{
    const Cy_ColArrayObject* columns = source->GetColInfos().Get();
    for (int i = 0; columns && i < columns->GetCount(); ++i)
        AddRawColumn(columns->GetKeyAt(i), columns->GetColInfo(i));
    if (!withConsts)
        return;
    const Cy_VariableArray& constants = source->GetConsts();
    for (int i = 0; i < constants.GetCount(); ++i)
        if (const Cy_Variable* constant = constants.GetAt(i))
            AddRawConstColumn(constant->name, withConstValues ? constant->value : Cy_Variant());
}

void Cy_NormalDataset::RebuildView(int hideDeleted)
{
    DropIndex();
    if (m_keyColumns.GetCount() > 0) {
        SortOrGroup();
    } else if (hideDeleted) {
        CreateIndex();
        ClearDeletedIndex();
    }
}

namespace {

// Every row from first on that is not normal becomes a private normal row:
// an updated row keeps its current values and loses its originals.
void NormaliseRows(Cy_RecordsetObject* store, int first)
{
    for (int row = first < 0 ? 0 : first; store && row < store->GetRowCount(); ++row)
        if (store->GetRowType(row) != CY_ROWTYPE_NORMAL)
            store->SetRowType(row, CY_ROWTYPE_NORMAL);
}

// Whether every row of store is a plain normal record of at most columns
// values, so that appending the rows would share each of them unchanged.
bool SharesWholeStore(const Cy_RecordsetObject* store, int columns)
{
    if (!store || store->IsChanged() || store->GetDiscardCount() > 0)
        return false;
    for (int raw = 0; raw < store->GetRowCount(); ++raw) {
        const Cy_RecordObject* record = store->GetRecord(raw);
        if (!record || record->GetType() != CY_ROWTYPE_NORMAL || record->GetOrgRecord() ||
            record->GetCount() > columns)
            return false;
    }
    return true;
}

// A new normal record holding the first limit values of a source record (all
// of them when it holds no more).
Cy_RecordPtr CopyValues(const Cy_RecordObject* source, int limit)
{
    if (!source)
        return Cy_RecordPtr(new Cy_RecordObject);
    const int n = source->GetCount() < limit ? source->GetCount() : limit;
    Cy_RecordPtr record = Cy_RecordObject::NewPacked(n);
    for (int i = 0; record && i < n; ++i)
        if (!record->SetColumnValue(i, source->GetAt(i)))
            return Cy_RecordPtr();
    return record;
}

// Stores the matched source values into the first columns of record;
// read(col, value) reads one source value. False when memory runs out.
template <class READ>
bool CopyMatched(Cy_RecordObject* record, const ColumnMatch& match, int columns, READ read)
{
    for (int j = 0; j < columns; ++j) {
        const int col = match.from.GetAt(j);
        if (col < 0)
            continue;
        Cy_Variant value;
        read(col, value);
        if (!record->SetColumnValue(j, value))
            return false;
    }
    return true;
}

// Takes the source's constant values into constants (null: nothing to
// take), by position or by id.
void CopyConstValues(Cy_VariableArrayObject* constants, const Cy_VariableArray& from, bool byId)
{
    for (int i = 0; constants && i < constants->GetCount(); ++i) {
        const Cy_Variable* value = byId ? from.Lookup(constants->GetKeyAt(i)) : from.GetAt(i);
        if (value)
            constants->ElementAt(i).value = value->value;
    }
}

}  // namespace

// --- Copy and Assign ----------------------------------------------------------------------

int Cy_NormalDataset::Copy(const Cy_Dataset* source, int visibleOnly)
{
    // Copying a dataset onto itself would clear what it copies.
    if (source == this)
        return GetRowCount();
    const int savedLoadStatus = m_loadStatus;
    const int savedPosition = m_rowPosition;
    m_loadStatus = 1;
    ClearLayout(0);
    if (!source) {
        m_loadStatus = savedLoadStatus;
        return 0;
    }
    if (IsNameEmpty())
        m_name = source->GetDatasetName();
    TakeLayout(source, 1, 1);

    Cy_RecordsetObject* store = m_records.Create();
    const Cy_NormalDataset* normal = AsNormal(source);
    if (store) {
        // A row that finds no memory ends the copy, as in every fill: the
        // row count tells how far it got.
        auto share = [store](Cy_RecordObject* record) {
            return (record ? store->AddRecord(record) : store->AppendRow(0, CY_ROWTYPE_NORMAL)) >= 0;
        };
        if (!normal || visibleOnly) {
            const int rows = source->GetRowCount();
            for (int row = 0; row < rows; ++row) {
                const int raw = source->GetRawIndex(row);
                if (raw >= 0 && !share(source->GetRawRecordObject(raw)))
                    break;
            }
        } else {
            const int stored = normal->GetRawCount();
            for (int raw = 0; raw < stored; ++raw)
                if (IsLiveRow(normal->GetRawRowType(raw)) && !share(normal->GetRawRecordObject(raw)))
                    break;
        }
        NormaliseRows(store, 0);
    }

    ParseKeyCols();
    RebuildView(0);
    return EndWholeFill(savedLoadStatus, savedPosition, kReasonCopied, source->GetRowCount());
}

int Cy_NormalDataset::Assign(const Cy_Dataset* source)
{
    if (source == this)
        return GetRowCount();
    const int savedLoadStatus = m_loadStatus;
    const int savedPosition = m_rowPosition;
    m_loadStatus = 1;
    ClearLayout(0);
    const Cy_NormalDataset* normal = AsNormal(source);
    if (!normal) {
        m_loadStatus = savedLoadStatus;
        return 0;
    }
    if (IsNameEmpty())
        m_name = normal->GetDatasetName();
    TakeLayout(normal, 1, 1);

    // Every stored row with its type and originals, deleted ones included:
    // sharing the store shares them all, and the first write copies it.
    m_records = normal->GetRecordset();

    ParseKeyCols();
    RebuildView(1);
    return EndWholeFill(savedLoadStatus, savedPosition, CY_DSREASON_ASSIGN, GetRowCount());
}

int Cy_NormalDataset::EndWholeFill(int savedLoadStatus, int savedPosition, int reason, int count)
{
    m_loadStatus = savedLoadStatus;
    const int before = m_rowPosition;
    FireRowsetChanged(reason, -1, count);
    if (m_rowPosition == before || m_rowPosition == -1) {
        if (GetRowCount() > 0)
            RefreshPosition(0, 1);
        else if (savedPosition >= 0)
            FireValueChangedRow();
    }
    return GetRowCount();
}

void Cy_NormalDataset::FromObject(const Cy_Object* other)
{
    if (!other || other == this)
        return;
    Copy(AsNormal(other), 0);
}

// --- Merge --------------------------------------------------------------------------------

int Cy_NormalDataset::Merge(const Cy_Dataset* source, int visibleOnly)
{
    if (!source)
        return 0;
    const int savedLoadStatus = m_loadStatus;
    m_loadStatus = 1;

    ColumnMatch match;
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    if (!store || !match.Build(*this, *source)) {
        m_loadStatus = savedLoadStatus;
        return GetRowCount();
    }

    // The source rows: its visible rows, or, for a dataset that owns its
    // rows, its live stored rows (each read by its stored number).
    const Cy_NormalDataset* normal = AsNormal(source);
    const bool byStored = normal && !visibleOnly;
    const int count = byStored ? source->GetRawCount() : source->GetRowCount();
    const int columns = GetRawColCount();
    int added = 0;
    bool stored = true;
    for (int d = 0; stored && d < count; ++d) {
        if (byStored && !IsLiveRow(source->GetRawRowType(d)))
            continue;
        const int raw = store->AppendRow(columns, CY_ROWTYPE_NORMAL);
        if (raw < 0)
            break;
        ++added;
        for (int j = 0; j < columns; ++j) {
            const int col = match.from.GetAt(j);
            if (col < 0)
                continue;
            Cy_Variant value;
            if (byStored)
                source->GetColumnNF(d, col, value, -1);
            else
                source->GetColumn(d, col, value, -1);
            Cy_Variant oldValue, newValue;
            if (ConvertCellValue(raw, j, -1, value, oldValue, newValue)) {
                // Like a row that cannot be appended, a value that cannot be
                // stored ends the merge.
                Cy_RecordObject* record = store->GetWritableRecord(raw);
                if (!record || !record->SetColumnValue(j, newValue)) {
                    stored = false;
                    break;
                }
            }
        }
    }

    DropIndex();
    m_loadStatus = savedLoadStatus;
    RebuildView(1);

    const int position = m_rowPosition;
    FireRowsetChanged(kReasonMerged, -1, added);
    if ((m_rowPosition == position || m_rowPosition == -1) && GetRowCount() > 0)
        RefreshPosition(0, 1);
    return GetRowCount();
}

// --- Append -------------------------------------------------------------------------------

int Cy_NormalDataset::Append(const Cy_Dataset* source, int byColumnId, int withConstValues)
{
    if (!source)
        return 0;
    const int sourceRows = source->GetRowCount();
    if (sourceRows <= 0)
        return GetRowCount();
    const int savedLoadStatus = m_loadStatus;
    const int savedPosition = m_rowPosition;
    m_loadStatus = 1;

    if (GetRawColCount() == 0 && GetConstCount() == 0)
        TakeLayout(source, withConstValues, withConstValues);
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    if (!store) {
        m_loadStatus = savedLoadStatus;
        return GetRowCount();
    }
    const int first = store->GetRowCount();
    const int columns = GetRawColCount();

    if (!byColumnId) {
        // By position: the values of the record behind each visible row.
        for (int row = 0; row < sourceRows; ++row) {
            const int raw = source->GetRawIndex(row);
            if (raw < 0)
                continue;
            Cy_RecordPtr record = CopyValues(source->GetRawRecordObject(raw), columns);
            if (record && store->AddRecord(record) < 0)
                break;
        }
    } else {
        ColumnMatch match;
        if (match.Build(*this, *source) && match.any) {
            const Cy_NormalDataset* normal = AsNormal(source);
            if (match.identical && !m_useClientLayout) {
                if (first == 0 && normal) {
                    // The source's stored rows, shared; deleted and
                    // discarded rows stay behind.
                    const int stored = normal->GetRawCount();
                    for (int raw = 0; raw < stored; ++raw) {
                        Cy_RecordObject* record =
                            IsLiveRow(normal->GetRawRowType(raw)) ? normal->GetRawRecordObject(raw) : nullptr;
                        if (record && store->AddRecord(record) < 0)
                            break;
                    }
                } else {
                    for (int row = 0; row < sourceRows; ++row) {
                        const int raw = source->GetRawIndex(row);
                        Cy_RecordObject* record = raw >= 0 ? source->GetRawRecordObject(raw) : nullptr;
                        if (record && store->AddRecord(record) < 0)
                            break;
                    }
                }
            } else {
                for (int row = 0; row < sourceRows; ++row) {
                    if (source->GetRawIndex(row) < 0)
                        continue;
                    const int raw = store->AppendRow(columns, CY_ROWTYPE_NORMAL);
                    Cy_RecordObject* record = raw >= 0 ? store->GetWritableRecord(raw) : nullptr;
                    if (!record)
                        break;
                    if (!CopyMatched(record, match, columns,
                                     [&](int col, Cy_Variant& value) { source->GetColumn(row, col, value, -1); }))
                        break;
                }
            }
        }
    }
    NormaliseRows(store, first);

    if (withConstValues)
        CopyConstValues(GetConstCount() > 0 ? WritableConstants() : nullptr, source->GetConsts(), byColumnId);

    DropIndex();
    m_loadStatus = savedLoadStatus;
    RebuildView(1);

    const int position = m_rowPosition;
    FireRowsetChanged(CY_DSREASON_ROWADDED, -1, m_records.GetRowCount());
    if (savedPosition == -1 && m_rowPosition == position && m_rowPosition == -1 && GetRowCount() > 0)
        SetRowPosition(0, 1);
    return GetRowCount();
}

// --- AppendRaw ----------------------------------------------------------------------------

int Cy_NormalDataset::AppendRaw(const Cy_NormalDataset* source)
{
    if (!source)
        return 0;
    const int stored = source->GetRawCount();
    if (stored <= 0)
        return GetRawCount();
    const int savedLoadStatus = m_loadStatus;
    m_loadStatus = 1;
    DropIndex();

    if (m_useClientLayout != 1 && GetRawColCount() == 0 && GetConstCount() == 0)
        TakeLayout(source, 1, 0);
    const int columns = GetRawColCount();
    // Into an empty dataset, rows that would all be shared as they are take
    // the source's store itself: the same records in the same order, one
    // reference instead of one per row. Either side writing makes the store
    // its own first, as for any shared store.
    if (!m_useClientLayout && m_records.GetRowCount() == 0 && SharesWholeStore(source->m_records.Get(), columns)) {
        m_records = source->m_records;
        CopyConstValues(GetConstCount() > 0 ? WritableConstants() : nullptr, source->GetConsts(), 0);
        m_loadStatus = savedLoadStatus;
        m_rowPosition = 0;
        return stored;
    }
    Cy_RecordsetObject* store = m_records.WritableRecordset();
    const int first = store ? store->GetRowCount() : 0;

    if (store && !m_useClientLayout) {
        for (int raw = 0; raw < stored; ++raw) {
            Cy_RecordObject* original = source->GetRawRecordObject(raw);
            // A plain normal row that fits the columns is shared: records are
            // copied on write, and a copy would hold the same values.
            if (original && original->GetType() == CY_ROWTYPE_NORMAL && !original->GetOrgRecord() &&
                original->GetCount() <= columns) {
                if (store->AddRecord(original) < 0)
                    break;
                continue;
            }
            Cy_RecordPtr record = CopyValues(original, columns);
            if (record && store->AddRecord(record) < 0)
                break;
        }
    } else if (store) {
        ColumnMatch match;
        if (match.Build(*this, *source) && match.any) {
            if (match.identical) {
                for (int raw = 0; raw < stored; ++raw) {
                    Cy_RecordObject* record = source->GetRawRecordObject(raw);
                    if (record && store->AddRecord(record) < 0)
                        break;
                }
            } else {
                for (int raw = 0; raw < stored; ++raw) {
                    const int row = store->AppendRow(0, CY_ROWTYPE_NORMAL);
                    Cy_RecordObject* record = row >= 0 ? store->GetWritableRecord(row) : nullptr;
                    if (!record)
                        break;
                    if (!CopyMatched(record, match, columns,
                                     [&](int col, Cy_Variant& value) { source->GetColumnNF(raw, col, value, -1); }))
                        break;
                }
            }
        }
    }
    NormaliseRows(store, first);

    // Constant values: by position, or by id under the client's layout.
    CopyConstValues(GetConstCount() > 0 ? WritableConstants() : nullptr, source->GetConsts(), m_useClientLayout);

    m_loadStatus = savedLoadStatus;
    const int rows = GetRawCount();
    m_rowPosition = rows > 0 ? 0 : -1;
    return rows;
}

// --- script methods -------------------------------------------------------------------------

namespace {

// The dataset named by a script argument, or null.
const Cy_Dataset* DatasetArgument(const Cy_Variant& argument)
{
    const Cy_Object* object = argument.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? static_cast<const Cy_Dataset*>(object) : nullptr;
}

}  // namespace

int32_t Cy_NormalDataset::method_mergeData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_Dataset* source = DatasetArgument(args[0]);
    result.Set(static_cast<int32_t>(source ? Merge(source, 0) : 0));
    return CY_OK;
}

int32_t Cy_NormalDataset::method_copyData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_Dataset* source = DatasetArgument(args[0]);
    const int visibleOnly = argc >= 2 ? args[1].ToBoolean() : 0;
    result.Set(static_cast<int32_t>(source ? Copy(source, visibleOnly) : 0));
    return CY_OK;
}

int32_t Cy_NormalDataset::method_appendData(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_Dataset* source = DatasetArgument(args[0]);
    const int byColumnId = argc >= 2 ? args[1].ToBoolean() : 0;
    const int withConstValues = argc >= 3 ? args[2].ToBoolean() : 0;
    result.Set(static_cast<int32_t>(source ? Append(source, byColumnId, withConstValues) : 0));
    return CY_OK;
}

int32_t Cy_NormalDataset::method_assign(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_E_MORE_ARGUMENTS;
    const Cy_Dataset* source = DatasetArgument(args[0]);
    result.Set(static_cast<int32_t>(source ? Assign(source) : 0));
    return CY_OK;
}
