// Cell values: typed reads and writes of single cells, the conversion of a
// new value to its column's type with the change test, the write sequence
// with its change events, constant columns, and the computed cells of
// summary rows.
#include "lumdata/Cy_Dataset.h"

#include "Cy_RecordCells_p.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/value/Cy_VariantOps.h"

#include <algorithm>

namespace {

// How many rows ahead of a read the store is told to fetch: far enough for
// a record to arrive from memory while the rows between are read.
constexpr int kReadAhead = 8;

bool IsEmptyString(const Cy_Variant& value)
{
    return value.GetTag() == CY_VT_STRING && value.GetStringRaw().IsEmpty();
}

// A cell that holds no value: EMPTY, NULL or the empty STRING.
bool HasNoValue(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.IsEmptyOrNull() || IsEmptyString(v);
}

bool SameDate(const Cy_DateTimePtr& a, const Cy_DateTimePtr& b)
{
    return a && b && a->Compare(b.Get()) == 0;
}

void StoreDate(Cy_Variant& out, int type, const Cy_DateTime* value)
{
    if (type == CY_COLTYPE_DATE)
        out.SetDate(value);
    else if (type == CY_COLTYPE_TIME)
        out.SetTime(value);
    else
        out.SetDateTime(value);
}

Cy_DateTimePtr DateOf(const Cy_Variant& value, int type)
{
    if (type == CY_COLTYPE_DATE)
        return value.ToDate();
    if (type == CY_COLTYPE_TIME)
        return value.ToTime();
    return value.ToDateTime();
}

// An INT or FLOAT cell's new value from a value or a text: 1 when the cell
// changes, 0 when it holds that number already, -1 when the source is no
// number the column can hold.
template <class SOURCE>
int ConvertNumber(int type, const SOURCE& source, const Cy_Variant& old, bool oldNone, Cy_Variant& newValue)
{
    if (type == CY_COLTYPE_INT) {
        if (!source.IsCompatibleToInteger())
            return -1;
        const int32_t number = source.ToInt32(10, 1);
        newValue = number;
        return !oldNone && old.ToInt32(10, 1) == number ? 0 : 1;
    }
    if (!source.IsCompatibleToDouble())
        return -1;
    const double number = source.ToDouble(10, 1);
    if (!lumdata::IsFiniteDouble(number))
        return -1;
    newValue = number;
    return !oldNone && old.ToDouble(10, 1) == number ? 0 : 1;
}

// What a value the column cannot hold does to the cell. A value without
// any text may clear the cell; a value with text is refused and the cell
// keeps what it holds. 1 with newValue set when the cell changes.
int RejectedValue(const Cy_Variant& old, const Cy_Variant& value, Cy_Variant& newValue)
{
    const bool oldEmpty = old.GetTag() == CY_VT_EMPTY;
    if (value.IsEmptyOrNull()) {
        if (oldEmpty)
            return 0;
        newValue = value;
        return 1;
    }
    if (!value.ToString().IsEmpty())
        return 0;
    if (!oldEmpty && old.ToString().IsEmpty())
        return 0;
    newValue = Cy_XString();
    return 1;
}

}  // namespace

// --- reads ----------------------------------------------------------------------------------

int Cy_Dataset::GetColumn(int row, int col, Cy_Variant& out, int pivot) const
{
    const int rawColumns = GetRawColCount();
    if (col >= rawColumns) {
        const Cy_Variable* constant = GetConsts().GetAt(col - rawColumns);
        if (!constant)
            return 0;
        out = constant->value;
        return 1;
    }
    if (col < 0)
        return 0;
    if (m_indexed && m_index.IsValidIndex(row) && m_index.GetAt(row).kind == 3)
        return GetSummaryColumn(row, col, out, pivot);
    const int raw = GetRawIndex(row, pivot);
    if (raw < 0)
        return 0;
    PrefetchAhead(row, m_index.GetCount());
    return GetRawColumn(raw, col, pivot, out);
}

void Cy_Dataset::PrefetchAhead(int row, int end) const
{
    if (!m_indexed)
        return;
    end = std::min(end, m_index.GetCount());
    const Cy_IndexInfo* entries = m_index.GetData();
    PrefetchRaw(row + kReadAhead < end ? entries[row + kReadAhead].value : -1,
                row + 2 * kReadAhead < end ? entries[row + 2 * kReadAhead].value : -1);
}

// --- reads of a column as numbers -----------------------------------------------------------

namespace {

// The rows a range read maps to stored rows at a time: enough to keep the
// store's loop tight, little enough for the stack.
constexpr int kNumberBlock = 256;

// What a reader of values takes a read cell for: no value when it is EMPTY
// or NULL, else its number.
void CellNumber(const Cy_Variant& cell, double& value, uint8_t& has)
{
    const Cy_Variant& v = cell.Deref();
    has = v.IsEmptyOrNull() ? 0 : 1;
    value = has ? v.ToDouble() : 0;
}

}  // namespace

int Cy_Dataset::GetColumnNumbers(int first, int count, int col, double* values, uint8_t* has, int pivot) const
{
    if (count <= 0 || !values || !has)
        return 0;
    std::fill_n(values, count, 0.0);
    std::fill_n(has, count, uint8_t(0));
    const int rawColumns = GetRawColCount();
    if (col >= rawColumns) {
        const Cy_Variable* constant = GetConsts().GetAt(col - rawColumns);
        if (!constant)
            return 0;
        CellNumber(constant->value, values[0], has[0]);
        std::fill_n(values + 1, count - 1, values[0]);
        std::fill_n(has + 1, count - 1, has[0]);
        return has[0] ? count : 0;
    }
    if (col < 0)
        return 0;
    // Only the rows that exist are walked; in 64 bits, as first + count may
    // pass the int range.
    const int64_t begin = std::max<int64_t>(first, 0);
    const int64_t end = std::min<int64_t>(int64_t(first) + count, GetRowCount());
    // This library's own classes map a row by the entry's rule, read here
    // straight from the index; any other class is asked row by row.
    const bool direct = KeepsIndexHere(*this);
    const Cy_IndexInfo* entries = m_indexed ? m_index.GetData() : nullptr;
    const int entryCount = m_indexed ? m_index.GetCount() : 0;
    int32_t raws[kNumberBlock];
    for (int64_t at = begin; at < end; at += kNumberBlock) {
        const int n = int(std::min<int64_t>(kNumberBlock, end - at));
        const size_t offset = size_t(at - first);
        for (int k = 0; k < n; ++k) {
            const int row = int(at + k);
            const bool summary = m_indexed && row < entryCount && entries[row].kind == 3;
            raws[k] = -1;
            if (summary) {
                Cy_Variant cell;
                (void)GetSummaryColumn(row, col, cell, pivot);
                CellNumber(cell, values[offset + k], has[offset + k]);
            } else if (!direct) {
                raws[k] = GetRawIndex(row, pivot);
            } else {
                raws[k] = !entries ? row : entries[row].kind == 0 ? entries[row].value : -1;
            }
        }
        GetRawNumbers(raws, n, col, pivot, values + offset, has + offset);
    }
    return int(std::count(has, has + count, uint8_t(1)));
}

void Cy_Dataset::GetRawNumbers(const int32_t* raws, int n, int col, int pivot, double* values, uint8_t* has) const
{
    for (int k = 0; k < n; ++k) {
        if (raws[k] < 0)
            continue;
        Cy_Variant cell;
        (void)GetRawColumn(raws[k], col, pivot, cell);
        CellNumber(cell, values[k], has[k]);
    }
}

void Cy_NormalDataset::GetRawNumbers(const int32_t* raws, int n, int col, int, double* values, uint8_t* has) const
{
    const Cy_RecordsetObject* store = m_records.Get();
    if (!store)
        return;
    const int stored = store->GetRowCount();
    const size_t recordBytes = Cy_RecordObject::PackedBlockSize(m_columns.GetCount());
    Cy_Variant cell;
    for (int k = 0; k < n; ++k) {
        // The rows a stride and two ahead, as GetColumn's reads in index
        // order announce them (PrefetchRaw).
        store->Prefetch(k + kReadAhead < n ? raws[k + kReadAhead] : -1,
                        k + 2 * kReadAhead < n ? raws[k + 2 * kReadAhead] : -1, recordBytes);
        const int raw = raws[k];
        if (raw < 0 || raw >= stored)
            continue;
        const Cy_RecordObject* record = store->GetRecord(raw);
        if (!record || record->GetNumberAt(col, values[k], has[k]))
            continue;
        record->ReadAt(col, cell);
        CellNumber(cell, values[k], has[k]);
    }
}

int Cy_Dataset::GetOrgColumn(int row, int col, Cy_Variant& out, int pivot) const
{
    const int rawColumns = GetRawColCount();
    if (col >= rawColumns) {
        const Cy_Variable* constant = GetConsts().GetAt(col - rawColumns);
        if (!constant)
            return 0;
        out = constant->value;
        return 1;
    }
    if (col < 0 || (m_indexed && m_index.IsValidIndex(row) && m_index.GetAt(row).kind == 3))
        return 0;
    const int raw = GetRawIndex(row, pivot);
    if (raw < 0)
        return 0;
    return GetRawOrgColumn(raw, col, pivot, out);
}

// --- the cell core --------------------------------------------------------------------------

int Cy_Dataset::ConvertCellValue(int raw, int col, int pivot, const Cy_Variant& value, Cy_Variant& oldValue,
                                 Cy_Variant& newValue) const
{
    if (raw < 0 || raw >= GetRawCount() || col < 0 || col >= GetRawColCount())
        return 0;
    GetRawColumn(raw, col, pivot, oldValue);
    const Cy_Variant& v = value.Deref();
    const Cy_Variant& old = oldValue.Deref();
    const bool oldNone = old.GetTag() == CY_VT_EMPTY || IsEmptyString(old);

    const int type = GetColType(col);
    switch (type) {
    case CY_COLTYPE_INT:
    case CY_COLTYPE_FLOAT: {
        const int changed = ConvertNumber(type, v, old, oldNone, newValue);
        if (changed >= 0)
            return changed;
        break;
    }
    case CY_COLTYPE_BIGDECIMAL:
        if (v.IsCompatibleToDecimal()) {
            const Cy_DecimalPtr number = v.ToDecimal();
            if (!number || number->special != 0)
                break;
            newValue.Set(number.Get());
            // An EMPTY cell reads as NaN, never equal to a finite number;
            // a fresh row skips making that NaN.
            if (old.GetTag() == CY_VT_EMPTY || IsEmptyString(old))
                return 1;
            const Cy_DecimalPtr before = old.ToDecimal();
            return before && before->special == 0 && before->CompDecimal(number.Get()) == 0 ? 0 : 1;
        }
        break;
    case CY_COLTYPE_DATE:
    case CY_COLTYPE_TIME:
    case CY_COLTYPE_DATETIME:
        if (v.IsCompatibleToDateTime()) {
            Cy_DateTimePtr date;
            if (v.GetTag() == CY_VT_STRING || v.GetTag() == CY_VT_DATE) {
                date = DateOf(v, type);
            } else {
                date = new Cy_DateTime();
                if (date) {
                    if (type == CY_COLTYPE_DATE)
                        date->SetDate(v.ToDouble(0, 0), 0);
                    else if (type == CY_COLTYPE_TIME)
                        date->SetTime(v.ToDouble(0, 0), 0);
                    else
                        date->SetDateTime(v.ToDouble(0, 0), 0);
                }
            }
            if (!date)
                return 0;
            StoreDate(newValue, type, date.Get());
            return !oldNone && SameDate(DateOf(old, type), date) ? 0 : 1;
        }
        break;
    case CY_COLTYPE_BLOB:
        if (v.GetTag() == CY_VT_BLOB) {
            newValue = v;
            return 1;
        }
        break;
    default:
        if (v.GetTag() == CY_VT_STRING) {
            // The text itself, shared; only the value attributes are new.
            newValue = v;
            newValue.SetVarAttrib(0);
            return old.GetTag() != CY_VT_EMPTY && old.ToString() == v.GetStringRaw() ? 0 : 1;
        }
        if (v.IsCompatibleToString()) {
            const Cy_XString text = v.ToString();
            newValue = text;
            return old.GetTag() != CY_VT_EMPTY && old.ToString() == text ? 0 : 1;
        }
        break;
    }
    return RejectedValue(old, v, newValue);
}

int Cy_Dataset::ConvertCellText(int raw, int col, int pivot, const Cy_XString& text, Cy_Variant& oldValue,
                                Cy_Variant& newValue) const
{
    if (raw < 0 || raw >= GetRawCount() || col < 0 || col >= GetRawColCount())
        return 0;
    GetRawColumn(raw, col, pivot, oldValue);
    const Cy_Variant& old = oldValue.Deref();
    const bool oldNone = old.GetTag() == CY_VT_EMPTY || IsEmptyString(old);

    const int type = GetColType(col);
    switch (type) {
    case CY_COLTYPE_INT:
    case CY_COLTYPE_FLOAT: {
        const int changed = ConvertNumber(type, text, old, oldNone, newValue);
        if (changed >= 0)
            return changed;
        break;
    }
    case CY_COLTYPE_BIGDECIMAL:
        if (text.IsCompatibleToDecimal()) {
            Cy_DecimalPtr number(new Cy_Decimal());
            if (!number)
                return 0;
            number->SetString(text.GetString());
            if (number->special != 0)
                break;
            newValue.Set(number.Get());
            // An EMPTY cell reads as NaN, never equal to a finite number;
            // a fresh row skips making that NaN.
            if (old.GetTag() == CY_VT_EMPTY || IsEmptyString(old))
                return 1;
            const Cy_DecimalPtr before = old.ToDecimal();
            return before && before->special == 0 && before->CompDecimal(number.Get()) == 0 ? 0 : 1;
        }
        break;
    case CY_COLTYPE_DATE:
    case CY_COLTYPE_TIME:
    case CY_COLTYPE_DATETIME:
        if (text.IsCompatibleToDateTime()) {
            Cy_DateTimePtr date(new Cy_DateTime());
            if (!date)
                return 0;
            if (type == CY_COLTYPE_DATE)
                date->SetDate(text.GetString());
            else if (type == CY_COLTYPE_TIME)
                date->SetTime(text.GetString());
            else
                date->SetDateTime(text.GetString());
            StoreDate(newValue, type, date.Get());
            return !oldNone && SameDate(DateOf(old, type), date) ? 0 : 1;
        }
        break;
    case CY_COLTYPE_BLOB: {
        // The text carries the bytes in Base64; they are stored as bytes.
        Cy_Buffer bytes;
        bytes.DecodeBase64(text.GetString(), text.GetLength());
        newValue = bytes;
        return 1;
    }
    default:
        newValue = text;
        return old.GetTag() != CY_VT_EMPTY && old.ToString() == text ? 0 : 1;
    }
    return RejectedValue(old, Cy_Variant(text), newValue);
}

// --- writes ---------------------------------------------------------------------------------

int Cy_Dataset::WriteCell(int raw, int eventRow, int col, int pivot, const Cy_Variant& oldValue,
                          const Cy_Variant& newValue)
{
    ContextGuard guard(*this);
    if (m_loadStatus || !m_enableEvent ||
        (!IsEventAllowed(CY_DSEVENT_CANCOLUMNCHANGE) && !IsEventAllowed(CY_DSEVENT_ONCOLUMNCHANGED) &&
         !IsEventAllowed(CY_DSEVENT_ONVALUECHANGED)))
        return UpdateRawColumn(raw, col, pivot, newValue) ? 0 : -1;

    int fireChanged = m_enableEvent;
    if (const Cy_Dataset* bound = GetBindedDataset(); bound && bound->IsEnableEvent())
        fireChanged = 0;

    Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info(new Cy_DSColChangeEventInfo());
    if (info) {
        info->row = eventRow;
        info->col = col;
        info->colidx = -1;
        const Cy_ColInfo* column = GetRawColInfo(col);
        info->columnid = column ? column->GetId() : Cy_XString();
        info->oldvalue = oldValue;
        info->newvalue = newValue;
    }

    int stored;
    if (IsEventAllowed(CY_DSEVENT_CANCOLUMNCHANGE)) {
        guard.Set(1, 0, raw, col, pivot);
        if (guard.Saved().inCanChange)
            return -1;
        if (FireSlot(CY_DSEVENT_CANCOLUMNCHANGE, info.Get(), 1) == 0)
            return -3;
        guard.Set(0, 1, raw, col, pivot);
        // The handlers may have replaced the value to store.
        stored = UpdateRawColumn(raw, col, pivot, info ? info->newvalue : newValue);
    } else {
        guard.Set(0, 1, raw, col, pivot);
        stored = UpdateRawColumn(raw, col, pivot, newValue);
    }

    if (fireChanged) {
        if (!guard.Saved().inChanged && IsEventAllowed(CY_DSEVENT_ONCOLUMNCHANGED))
            FireSlot(CY_DSEVENT_ONCOLUMNCHANGED, info.Get(), 0);
        if (eventRow == m_rowPosition && IsEventAllowed(CY_DSEVENT_ONVALUECHANGED))
            FireSlot(CY_DSEVENT_ONVALUECHANGED, info.Get(), 0);
    }
    return stored ? 0 : -1;
}

int Cy_Dataset::SetColumn(int row, int col, const Cy_Variant& value, int pivot)
{
    const int raw = GetRawIndex(row, pivot);
    if (const int stored = StoreQuietCell(raw, col, value); stored != kFullCellWrite)
        return stored;
    Cy_Variant oldValue;
    Cy_Variant newValue;
    if (!ConvertCellValue(raw, col, pivot, value, oldValue, newValue))
        return -1;
    return WriteCell(raw, row, col, pivot, oldValue, newValue);
}

const Cy_RecordObject* Cy_NormalDataset::QuietRecord(int raw, int col) const
{
    // What WriteCell and UpdateRawColumn would decide: a row that keeps no
    // originals for the change (a normal or updated row of a tracking store
    // does), and no handler to hear it.
    const Cy_RecordsetObject* store = m_records.Get();
    if (!store || col < 0 || col >= m_columns.GetCount() || raw < 0 || raw >= store->GetRowCount())
        return nullptr;
    // The cell readers and writers of a packed record check col themselves.
    const Cy_RecordObject* record = store->GetRecord(raw);
    const bool tracking = !m_loadStatus && m_updateControl;
    if (!record || (tracking && (record->GetType() == CY_ROWTYPE_NORMAL || record->GetType() == CY_ROWTYPE_UPDATE)) ||
        !record->IsPacked())
        return nullptr;
    if (!m_loadStatus && m_enableEvent &&
        (IsEventAllowed(CY_DSEVENT_CANCOLUMNCHANGE) || IsEventAllowed(CY_DSEVENT_ONCOLUMNCHANGED) ||
         IsEventAllowed(CY_DSEVENT_ONVALUECHANGED)))
        return nullptr;
    return record;
}

Cy_RecordObject* Cy_NormalDataset::WritableQuietRecord(int raw, const Cy_RecordObject* record)
{
    return m_records->GetRefCount() <= 1 && record->GetRefCount() <= 1 ? const_cast<Cy_RecordObject*>(record)
                                                                       : m_records.WritableRecord(raw);
}

int Cy_NormalDataset::StoreQuietCell(int raw, int col, const Cy_Variant& value)
{
    const Cy_RecordObject* record = QuietRecord(raw, col);
    if (!record)
        return kFullCellWrite;
    // The new value and whether it changes the cell, as ConvertCellValue
    // gives them for these values over an EMPTY cell or one of the same kind.
    const Cy_Variant& v = value.Deref();
    const int type = m_columns.GetColInfo(col)->GetColType();
    // A number over an EMPTY cell or one of its own kind; the same number
    // changes nothing.
    auto storeNumber = [&](auto number, auto read, auto write) {
        decltype(number) old;
        if ((record->*read)(col, old)) {
            if (old == number)
                return -1;
        } else if (!record->IsEmptyCell(col)) {
            return kFullCellWrite;
        }
        Cy_RecordObject* writable = WritableQuietRecord(raw, record);
        return writable && (writable->*write)(col, number) ? 0 : -1;
    };
    if (type == CY_COLTYPE_INT && v.GetTag() == CY_VT_INT32)
        return storeNumber(v.GetInt32Raw(), &Cy_RecordObject::GetInt32At, &Cy_RecordObject::SetInt32At);
    if (type == CY_COLTYPE_FLOAT && v.GetTag() == CY_VT_DOUBLE && lumdata::IsFiniteDouble(v.GetDoubleRaw()))
        return storeNumber(v.GetDoubleRaw(), &Cy_RecordObject::GetDoubleAt, &Cy_RecordObject::SetDoubleAt);
    if (type == CY_COLTYPE_STRING && v.GetTag() == CY_VT_STRING && record->IsEmptyCell(col)) {
        Cy_RecordObject* writable = WritableQuietRecord(raw, record);
        if (!writable)
            return -1;
        if (v.GetVarAttrib() == 0)
            return writable->SetColumnValue(col, v) ? 0 : -1;
        // The text itself, shared; only the value attributes are new.
        Cy_Variant text = v;
        text.SetVarAttrib(0);
        return writable->SetColumnValue(col, text) ? 0 : -1;
    }
    return kFullCellWrite;
}

int Cy_NormalDataset::StoreQuietText(int raw, int col, const Cy_XString& text)
{
    const Cy_RecordObject* record = QuietRecord(raw, col);
    if (!record || !record->IsEmptyCell(col))
        return kFullCellWrite;
    // ConvertCellText's value over an EMPTY cell, worked out in place: the
    // decimal or date a new object would hold, kept in the cell's word.
    // Anything that needs the object itself takes the full road.
    uint8_t tag;
    uint64_t word;
    const int type = m_columns.GetColInfo(col)->GetColType();
    switch (type) {
    case CY_COLTYPE_BIGDECIMAL: {
        if (!text.IsCompatibleToDecimal())
            return kFullCellWrite;
        Cy_Decimal number;
        number.SetString(text.GetString());
        if (number.special != 0 || !lumdata::PackDecimalValue(number, tag, word))
            return kFullCellWrite;
        break;
    }
    case CY_COLTYPE_DATE:
    case CY_COLTYPE_TIME:
    case CY_COLTYPE_DATETIME: {
        if (!text.IsCompatibleToDateTime())
            return kFullCellWrite;
        // The value setters of dates mark every kind; the date setter also
        // makes the object a date.
        Cy_DateTime date;
        if (type == CY_COLTYPE_DATE) {
            date.SetDate(text.GetString());
            date.SetKind(Cy_DateTime::kDate);
        } else if (type == CY_COLTYPE_TIME) {
            date.SetTime(text.GetString());
        } else {
            date.SetDateTime(text.GetString());
        }
        if (!lumdata::PackDateValue(date, true, tag, word))
            return kFullCellWrite;
        break;
    }
    default:
        return kFullCellWrite;
    }
    Cy_RecordObject* writable = WritableQuietRecord(raw, record);
    return writable && writable->SetWordCellAt(col, tag, word) ? 0 : -1;
}

int Cy_Dataset::SetColumnStr(int row, int col, const Cy_XString& text, int pivot)
{
    const int raw = GetRawIndex(row, pivot);
    if (const int stored = StoreQuietText(raw, col, text); stored != kFullCellWrite)
        return stored;
    Cy_Variant oldValue;
    Cy_Variant newValue;
    if (!ConvertCellText(raw, col, pivot, text, oldValue, newValue))
        return -1;
    return WriteCell(raw, row, col, pivot, oldValue, newValue);
}

int Cy_NormalDataset::SetColumnNF(int raw, int col, const Cy_Variant& value, int pivot)
{
    Cy_Variant oldValue;
    Cy_Variant newValue;
    if (!ConvertCellValue(raw, col, pivot, value, oldValue, newValue))
        return -1;
    // A plain dataset has no bound dataset, so WriteCell's test of it is
    // the saved context's alone here.
    return WriteCell(raw, GetIndexFromRaw(raw), col, pivot, oldValue, newValue);
}

int Cy_Dataset::SetConstColumn(int constIndex, const Cy_Variant& value)
{
    const Cy_Variable* constant = GetConsts().GetAt(constIndex);
    if (!constant)
        return 0;
    if (CyVariantCompare(constant->value, value) == 0)
        return 0;

    ContextGuard guard(*this);
    Cy_Variant oldValue;
    if (m_loadStatus || !m_enableEvent ||
        (!IsEventAllowed(CY_DSEVENT_CANCOLUMNCHANGE) && !IsEventAllowed(CY_DSEVENT_ONCOLUMNCHANGED) &&
         !IsEventAllowed(CY_DSEVENT_ONVALUECHANGED)))
        return SetRawConstColumn(constIndex, value, oldValue) ? 1 : 0;

    int fireChanged = m_enableEvent;
    if (const Cy_Dataset* bound = GetBindedDataset(); bound && bound->IsEnableEvent())
        fireChanged = 0;

    Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info(new Cy_DSColChangeEventInfo());
    if (info) {
        info->row = -1;
        info->col = GetRawColCount() + constIndex;
        info->colidx = -1;
        info->columnid = constant->name;
        info->oldvalue = constant->value;
        info->newvalue = value;
    }
    if (IsEventAllowed(CY_DSEVENT_CANCOLUMNCHANGE)) {
        guard.Set(1, 0, -1, constIndex, -1);
        if (guard.Saved().inCanChange)
            return 0;
        if (FireSlot(CY_DSEVENT_CANCOLUMNCHANGE, info.Get(), 1) == 0)
            return 0;
    }
    guard.Set(0, 1, -1, constIndex, -1);
    // The caller's value is stored, whatever a handler left in the info.
    if (!SetRawConstColumn(constIndex, value, oldValue))
        return 0;
    if (fireChanged) {
        if (!guard.Saved().inChanged && IsEventAllowed(CY_DSEVENT_ONCOLUMNCHANGED))
            FireSlot(CY_DSEVENT_ONCOLUMNCHANGED, info.Get(), 0);
        if (IsEventAllowed(CY_DSEVENT_ONVALUECHANGED))
            FireSlot(CY_DSEVENT_ONVALUECHANGED, info.Get(), 0);
    }
    return 1;
}

int Cy_Dataset::SetConstColumn(const char* id, const Cy_Variant& value)
{
    const int pos = GetConsts().IndexOf(id);
    return pos >= 0 ? SetConstColumn(pos, value) : 0;
}

// --- summary rows ---------------------------------------------------------------------------

int Cy_Dataset::GetSummaryColumn(int row, int col, Cy_Variant& out, int pivot) const
{
    const Cy_ColInfo* info = GetRawColInfo(col);
    if (!info)
        return 0;
    const int start = GetRangeIndex(row);
    const int end = m_reverseSubsum ? start + GetRangeCount(row) : row;
    const int prop = info->GetColProp();
    const int type = info->GetColType();

    if (prop == CY_COLPROP_TEXT) {
        out = info->GetSumText();
        return 1;
    }
    if (prop == CY_COLPROP_KEY) {
        for (int k = m_keyColumns.GetCount() - 1; k >= 0; --k) {
            if (m_keyColumns.GetAt(k).col != col)
                continue;
            const int first = GetRawIndex(GetRangeIndex(row), pivot);
            if (first >= 0)
                GetRawColumn(first, col, pivot, out);
            return 1;
        }
        return 1;
    }
    const bool numeric = type == CY_COLTYPE_INT || type == CY_COLTYPE_FLOAT || type == CY_COLTYPE_BIGDECIMAL;
    if (prop != CY_COLPROP_COUNT && prop != CY_COLPROP_SUM && prop != CY_COLPROP_MAX && prop != CY_COLPROP_MIN &&
        prop != CY_COLPROP_AVG && !numeric) {
        out = info->GetSumText();
        return 1;
    }

    // One pass over the data rows of the range: count, sum and extremes of
    // the cells that hold a value.
    int count = 0;
    int64_t sumInt = 0;
    double sumDouble = 0;
    Cy_DecimalPtr sumDecimal;
    Cy_Variant best;
    Cy_Variant cell;
    // A plain dataset's row types and numbers are read where they lie in its
    // records, one visit per row.
    const Cy_Recordset* records = IsInstanceOf(Cy_NormalDataset::_TypeCode())
                                      ? &static_cast<const Cy_NormalDataset*>(this)->GetRecordset()
                                      : nullptr;
    const bool sums = prop != CY_COLPROP_MAX && prop != CY_COLPROP_MIN;
    const int last = std::min(end, GetRowCount());
    for (int i = start < 0 ? 0 : start; i < last; ++i) {
        const int raw = GetRawIndex(i, pivot);
        if (raw < 0)
            continue;
        PrefetchAhead(i, last);
        const Cy_RecordObject* record = records ? records->GetRecord(raw) : nullptr;
        const int rowType = record ? (record->GetType() < 0 ? 0 : record->GetType()) : GetRawRowType(raw);
        if (rowType == CY_ROWTYPE_DELETE || rowType == CY_ROWTYPE_NONE)
            continue;
        if (record && sums) {
            int32_t whole;
            double real;
            if (type == CY_COLTYPE_INT && record->GetInt32At(col, whole)) {
                ++count;
                sumInt += whole;
                continue;
            }
            if (type == CY_COLTYPE_FLOAT && record->GetDoubleAt(col, real)) {
                ++count;
                sumDouble += real;
                continue;
            }
        }
        if (!GetRawColumn(raw, col, pivot, cell) || HasNoValue(cell))
            continue;
        ++count;
        if (prop == CY_COLPROP_MAX || prop == CY_COLPROP_MIN) {
            const int order = best.GetTag() == CY_VT_EMPTY ? 0 : CyVariantCompare(cell, best);
            if (best.GetTag() == CY_VT_EMPTY || (prop == CY_COLPROP_MAX ? order > 0 : order < 0))
                best = cell;
            continue;
        }
        if (type == CY_COLTYPE_INT) {
            sumInt += cell.ToInt32(10, 1);
        } else if (type == CY_COLTYPE_BIGDECIMAL) {
            const Cy_DecimalPtr value = cell.ToDecimal();
            if (!value)
                continue;
            if (!sumDecimal) {
                sumDecimal = new Cy_Decimal();
                if (!sumDecimal)
                    continue;
                sumDecimal->SetInt32(0);
            }
            sumDecimal->AddDecimal(value.Get());
        } else {
            sumDouble += cell.ToDouble(10, 1);
        }
    }

    if (prop == CY_COLPROP_COUNT) {
        out = int32_t(count);
    } else if (prop == CY_COLPROP_MAX || prop == CY_COLPROP_MIN) {
        out = best;
    } else if (prop == CY_COLPROP_AVG) {
        if (count == 0)
            out = Cy_Variant();
        else if (type == CY_COLTYPE_INT)
            out = double(sumInt) / count;
        else if (type == CY_COLTYPE_BIGDECIMAL)
            out = (sumDecimal ? sumDecimal->ToDouble() : 0.0) / count;
        else
            out = sumDouble / count;
    } else if (type == CY_COLTYPE_INT) {
        if (sumInt >= INT32_MIN && sumInt <= INT32_MAX)
            out = int32_t(sumInt);
        else
            out = double(sumInt);
    } else if (type == CY_COLTYPE_BIGDECIMAL) {
        if (sumDecimal)
            out.Set(sumDecimal.Get());
        else
            out = int32_t(0);
    } else {
        out = sumDouble;
    }
    return 1;
}
