// The store of a dataset's records: row operations with their bookkeeping,
// copy on write of shared records, aggregates over stored rows, and the
// dataset's handle that copies a shared store before it is changed.
#include "lumdata/Cy_Recordset.h"

#include "lumbase/core/Cy_ResultCodes.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Keeps a dataset's rows as an array of counted record pointers and changes them without
// disturbing other holders. A write starts at the handle, where WritableRecordset replaces a
// shared store by a copy listing the same records; GetWritableRecord then replaces a shared record
// by its clone before the row changes. Row methods read the old type, make the change and pass the
// old and resulting types to UpdateRowCounts, so the counters follow without a rescan; SettleRows
// and method_set_item recount instead. Sums, extremes and GetWindowCount share one walk,
// VisitWindow, while GetCount has its own and reads end differently.
CY_IMPLEMENT_TYPE(Cy_RecordsetObject, Cy_ObjectArrayObject, "Recordset")

namespace {

constexpr _MAP_OBJMETHOD_INFO kRecordsetMethods[] = {
    CyMethodRow<&Cy_RecordsetObject::method_add_record>("add", "add(value)", 203, 1),
    CyMethodRow<&Cy_RecordsetObject::method_insert_record>("insert", "insert(idx, value)", 204, 2),
};

bool IsLive(int32_t type)
{
    return type != CY_ROWTYPE_DELETE && type != CY_ROWTYPE_NONE;
}

bool IsRecordValue(const Cy_Variant& value)
{
    const Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_RecordObject::_TypeCode());
}

// The text a cell gives for the string maximum and minimum: a missing or
// null value has no text (it orders with the empty text).
Cy_XString CellText(const Cy_Variant& value)
{
    if (value.IsEmptyOrNull())
        return Cy_XString();
    return value.ToString();
}

// Byte order on unsigned bytes; a shorter text that is a prefix of the
// other comes first.
int CompareText(const Cy_XString& a, const Cy_XString& b)
{
    const int la = a.GetLength();
    const int lb = b.GetLength();
    const int common = la < lb ? la : lb;
    // With an empty text on either side nothing is compared and the lengths alone decide. "ab"
    // against "abc" compares 2 equal bytes, then gives -1 because 2 < 3.
    const int order = common > 0 ? std::memcmp(a.GetString(), b.GetString(), size_t(common)) : 0;
    if (order != 0)
        return order;
    return la < lb ? -1 : (la > lb ? 1 : 0);
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_RecordsetObject, Cy_ObjectArrayObject, {}, kRecordsetMethods)

// --- Cy_RecordsetObject: identity and sharing ---------------------------------------

Cy_RecordsetObject::~Cy_RecordsetObject() = default;

const char* Cy_RecordsetObject::GetTypeName() const
{
    return _TypeName();
}

void Cy_RecordsetObject::FromObject(const Cy_Object* other)
{
    if (!other || other == this)
        return;
    if (const auto* store = dynamic_cast<const Cy_RecordsetObject*>(other)) {
        // Only records live in a store: one reference per row, no tests.
        if (Copy(*store) != store->GetRowCount()) {
            // A partial copy would not match the counts taken over below, so the store is left
            // empty with all counts at zero.
            RemoveAll();
            RecalcRowCounts();
            return;
        }
        // The rows are the very same records, so their types agree and the counts can be taken
        // over without a walk.
        m_nInsertCount = store->m_nInsertCount;
        m_nUpdateCount = store->m_nUpdateCount;
        m_nDeleteCount = store->m_nDeleteCount;
        m_nDiscardCount = store->m_nDiscardCount;
        return;
    }
    const auto* array = dynamic_cast<const Cy_ObjectArrayObject*>(other);
    if (!array)
        return;
    RemoveAll();
    if (!SetCapacity(array->GetCount()))
        return;
    // Null elements stay as empty slots, while objects that are not records are dropped, so later
    // rows move up: a record, some other object and a null give two rows.
    for (const Cy_ObjectPtr& element : *array)
        if (!element || element->IsInstanceOf(Cy_RecordObject::_TypeCode()))
            (void)Add(element);  // room was made above
    RecalcRowCounts();
}

Cy_RecordObject* Cy_RecordsetObject::GetWritableRecord(int row)
{
    if (!IsValidIndex(row))
        return nullptr;
    // The cast relies on the slots holding nothing but records, which FromObject and the script
    // methods test before placing an object.
    auto* record = static_cast<Cy_RecordObject*>(m_pItems[row].Get());
    // A count of 1 is the slot's own reference. A caller that holds a counted pointer to the
    // record while asking for it raises the count and gets a copy instead.
    if (record && record->GetRefCount() <= 1)
        return record;
    // An empty slot reads as a normal row, and the new record starts as normal too, so filling the
    // slot changes no count.
    Cy_RecordPtr copy = record ? record->Clone() : Cy_RecordPtr(new Cy_RecordObject);
    if (!copy)
        return nullptr;
    // The slot takes its reference before the local pointer lets go, so the returned plain pointer
    // stays valid as long as the slot keeps the record. The shared record loses only this store's
    // reference.
    m_pItems[row] = copy.Get();
    return copy.Get();
}

// --- counts -------------------------------------------------------------------------

void Cy_RecordsetObject::UpdateRowCounts(int32_t oldType, int32_t newType)
{
    if (oldType == newType)
        return;
    // Normal rows have no counter, so callers use CY_ROWTYPE_NORMAL as the neutral side: normal to
    // 2 counts a row that arrives, 2 to normal uncounts one that leaves. A change from 2 to 0
    // takes one from the insert count and adds one to the discard count.
    auto counter = [this](int32_t type) -> int32_t* {
        switch (type) {
        case CY_ROWTYPE_INSERT: return &m_nInsertCount;
        case CY_ROWTYPE_UPDATE: return &m_nUpdateCount;
        case CY_ROWTYPE_DELETE: return &m_nDeleteCount;
        default: return type <= CY_ROWTYPE_NONE ? &m_nDiscardCount : nullptr;
        }
    };
    if (int32_t* from = counter(oldType))
        --*from;
    if (int32_t* to = counter(newType))
        ++*to;
}

void Cy_RecordsetObject::RecalcRowCounts()
{
    m_nInsertCount = m_nUpdateCount = m_nDeleteCount = m_nDiscardCount = 0;
    // Starting from normal, each call can only add, so the counters must be zeroed first. Empty
    // slots read as normal and add nothing.
    for (int i = 0; i < m_nCount; ++i)
        UpdateRowCounts(CY_ROWTYPE_NORMAL, GetRowType(i));
}

// --- reading ------------------------------------------------------------------------

Cy_Variant Cy_RecordsetObject::GetDeletedColumn(int n, int col) const
{
    if (n < 0 || n >= m_nDeleteCount)
        return Cy_Variant();
    // n falls only on deleted rows, because the type test comes first. With types 1, 8, 2, 8 and n
    // = 1, row 1 lowers n to 0 and row 3 is the one returned.
    for (int i = 0; i < m_nCount; ++i)
        if (GetRowType(i) == CY_ROWTYPE_DELETE && n-- == 0)
            return GetColumn(i, col);
    return Cy_Variant();
}

Cy_RecordsetPtr Cy_RecordsetObject::GetDeletedRecordset() const
{
    if (m_nDeleteCount <= 0)
        return Cy_RecordsetPtr();
    Cy_RecordsetPtr deleted(new Cy_RecordsetObject);
    if (!deleted)
        return deleted;
    // The store goes to scripts, which index its records' plain values.
    for (int i = 0; i < m_nCount; ++i) {
        if (GetRowType(i) != CY_ROWTYPE_DELETE)
            continue;
        // The record is shared, not cloned, so Unpack also turns this store's own row into plain
        // values; what the row reads as stays the same. AddRecord counts each row by its type, so
        // the new store's delete count equals its row count.
        Cy_RecordObject* record = GetRecord(i);
        if ((record && !record->Unpack()) || deleted->AddRecord(record) < 0)
            return Cy_RecordsetPtr();
    }
    return deleted;
}

// --- rows ---------------------------------------------------------------------------

int Cy_RecordsetObject::AppendRow(int colCount, int32_t type)
{
    Cy_RecordPtr record = Cy_RecordObject::NewPacked(colCount);
    // NewPacked gives a plain empty record when colCount exceeds what packed cells can hold; the
    // values are then made by SetSizeExact, so the row has colCount values in either form.
    if (!record || (colCount > 0 && record->GetCount() != colCount && !record->SetSizeExact(colCount)))
        return -1;
    record->SetType(type);
    const int row = Add(Cy_ObjectPtr(record.Get()));
    // Counted only once the row is in the array; after a failed Add the local pointer frees the
    // record and the counts stay as they were.
    if (row >= 0)
        UpdateRowCounts(CY_ROWTYPE_NORMAL, type);
    return row;
}

int Cy_RecordsetObject::InsertRow(int row, int32_t type)
{
    if (row < 0)
        return -1;
    Cy_RecordPtr record(new Cy_RecordObject);
    if (!record)
        return -1;
    record->SetType(type);
    const int at = InsertAt(row, Cy_ObjectPtr(record.Get()));
    if (at >= 0)
        UpdateRowCounts(CY_ROWTYPE_NORMAL, type);
    return at;
}

int Cy_RecordsetObject::AddRecord(Cy_RecordObject* record)
{
    if (!record)
        return -1;
    // The store takes a reference to the caller's record and makes no copy. While the caller keeps
    // its own reference, the first change through GetWritableRecord puts a clone in the slot.
    const int row = Add(Cy_ObjectPtr(record));
    if (row >= 0)
        UpdateRowCounts(CY_ROWTYPE_NORMAL, record->GetType());
    return row;
}

int Cy_RecordsetObject::DeleteRow(int row, int keep)
{
    if (!IsValidIndex(row))
        return 0;
    const int32_t oldType = GetRowType(row);
    if (!keep) {
        // Uses the type read above, since after RemoveAt the index names the next row or none.
        UpdateRowCounts(oldType, CY_ROWTYPE_NORMAL);
        RemoveAt(row);
        return 1;
    }
    if (oldType == CY_ROWTYPE_DELETE)
        return 0;
    Cy_RecordObject* record = GetWritableRecord(row);
    if (!record)
        return 0;
    record->UpdateType(CY_ROWTYPE_DELETE);
    // The resulting type is read back because it need not be 8: deleting an inserted row gives 0,
    // so the insert count falls and the discard count rises.
    UpdateRowCounts(oldType, record->GetType());
    return 1;
}

int Cy_RecordsetObject::SetRowType(int row, int32_t type)
{
    return ChangeRowType(row, type, &Cy_RecordObject::SetType);
}

int Cy_RecordsetObject::UpdateRowType(int row, int32_t type)
{
    return ChangeRowType(row, type, &Cy_RecordObject::UpdateType);
}

int Cy_RecordsetObject::ChangeRowType(int row, int32_t type, int (Cy_RecordObject::*change)(int32_t))
{
    if (!IsValidIndex(row))
        return 0;
    const int32_t oldType = GetRowType(row);
    // Leaves before GetWritableRecord, so setting the type a row already has never clones a shared
    // record.
    if (oldType == type)
        return 1;
    Cy_RecordObject* record = GetWritableRecord(row);
    if (!record)
        return 0;
    (record->*change)(type);
    // A change-tracking change can end in another type than the one asked for, so the record's own
    // answer is counted.
    UpdateRowCounts(oldType, record->GetType());
    return 1;
}

int Cy_RecordsetObject::SetColumnValue(int row, int col, const Cy_Variant& v)
{
    // An index outside the rows gives null here and so 0. No counts are touched, since this store
    // does not track changes and the row type stays.
    Cy_RecordObject* record = GetWritableRecord(row);
    return record ? record->SetColumnValue(col, v) : 0;
}

int Cy_RecordsetObject::UpdateColumnValue(int row, int col, const Cy_Variant& v)
{
    Cy_RecordObject* record = GetWritableRecord(row);
    if (!record)
        return 0;
    // Read before the store because tracking may change the type: a first change to a normal row
    // makes it 4 and raises the update count, and setting the last changed value back makes it 1
    // and lowers the count again.
    const int32_t oldType = record->GetType();
    const int stored = record->UpdateColumnValue(col, v);
    UpdateRowCounts(oldType, record->GetType());
    return stored;
}

int Cy_RecordsetObject::MoveRow(int from, int to, int32_t type)
{
    // Checked before any type change: setting an updated row's old type back
    // after a failed move would replace its originals by its current values.
    if (!IsValidIndex(from) || !IsValidIndex(to))
        return -1;
    if (type != -1 && SetRowType(from, type) == 0)
        return -1;
    // Rotating keeps the order of the rows in between. With A B C D, moving 1 to 3 gives A C D B,
    // and moving 3 to 1 gives A D B C. Equal positions need no rotation, but the type change above
    // still applies.
    if (from < to)
        std::rotate(m_pItems + from, m_pItems + from + 1, m_pItems + to + 1);
    else if (to < from)
        std::rotate(m_pItems + to, m_pItems + from, m_pItems + from + 1);
    return to;
}

int Cy_RecordsetObject::ExchangeRow(int a, int b, int32_t type)
{
    if (!IsValidIndex(a) || !IsValidIndex(b))
        return 0;
    if (type != -1 && (SetRowType(a, type) == 0 || SetRowType(b, type) == 0))
        return 0;
    if (a != b)
        std::swap(m_pItems[a], m_pItems[b]);
    return 1;
}

int Cy_RecordsetObject::DeleteColumn(int col)
{
    if (col < 0)
        return 0;
    // A record holding fewer values has nothing at col and is passed over;
    // the others all lose col, so the columns stay aligned in every row.
    for (int i = 0; i < m_nCount; ++i) {
        // Tested on the record as it stands, so a shared record without a value at col is not
        // cloned for nothing.
        const Cy_RecordObject* record = GetRecord(i);
        if (!record || !record->IsValidIndex(col))
            continue;
        if (Cy_RecordObject* writable = GetWritableRecord(i))
            writable->DeleteColumn(col);
    }
    return 1;
}

int Cy_RecordsetObject::Reset()
{
    // Rolling back removes inserted rows and brings deleted ones back: types 1, 2, 8 leave two
    // rows, the first and the third.
    return SettleRows(CY_ROWTYPE_INSERT, &Cy_RecordObject::Reset);
}

int Cy_RecordsetObject::ApplyChange()
{
    // Committing is the mirror case: types 1, 2, 8 again leave two rows, but here the deleted one
    // goes and the inserted one stays.
    return SettleRows(CY_ROWTYPE_DELETE, &Cy_RecordObject::AcceptChange);
}

int Cy_RecordsetObject::SettleRows(int32_t leaving, int (Cy_RecordObject::*settle)())
{
    // Runs from the end because RemoveAt moves later rows down; going forward, the row after a
    // removed one would be skipped.
    for (int i = m_nCount - 1; i >= 0; --i) {
        const int32_t type = GetRowType(i);
        if (type == leaving || type == CY_ROWTYPE_NONE) {
            RemoveAt(i);
        } else if (type == CY_ROWTYPE_INSERT || type == CY_ROWTYPE_UPDATE || type == CY_ROWTYPE_DELETE) {
            // Made private first, so another store listing the same record keeps its pending
            // change. Normal rows are not touched and stay shared.
            if (Cy_RecordObject* record = GetWritableRecord(i))
                (record->*settle)();
        }
    }
    // The loop keeps no counts while it removes and settles rows, so they are taken afresh from
    // the types that remain.
    RecalcRowCounts();
    return m_nCount;
}

// --- aggregates ---------------------------------------------------------------------

int Cy_RecordsetObject::GetCount(int col, int start, int end) const
{
    if (start < 0)
        start = 0;
    // A negative end means all rows here. VisitWindow has no such rule: with start 0 and a
    // negative end it takes nothing.
    if (end < 0 || end > m_nCount)
        end = m_nCount;
    int count = 0;
    for (int i = start; i < end; ++i) {
        const Cy_RecordObject* record = GetRecord(i);
        // An empty slot counts as a live row when col is negative, but has no value to count for a
        // given column.
        const int32_t type = record ? record->GetType() : CY_ROWTYPE_NORMAL;
        if (!IsLive(type))
            continue;
        if (col >= 0 && (!record || record->GetAt(col).IsEmptyOrNull()))
            continue;
        ++count;
    }
    return count;
}

// With types 1, 8, 1, 1, start 0 and end 2, the walk takes rows 0 and 2, because the deleted row
// does not use up the window; GetCount stops at position 2 and counts one row. A negative start
// widens the window: -2 to 3 takes up to 5 rows from position 0.
template <class VISIT>
void Cy_RecordsetObject::VisitWindow(int col, int start, int end, VISIT visit) const
{
    // The counter starts at start and counts live rows taken, so at most
    // end - start rows are taken from stored position start on.
    int64_t taken = start;
    // One value read into again and again: no value is made per row.
    Cy_Variant value;
    for (int i = start < 0 ? 0 : start; i < m_nCount && taken < end; ++i) {
        const Cy_RecordObject* record = GetRecord(i);
        if (record && !IsLive(record->GetType()))
            continue;
        ++taken;
        // An empty slot must clear the value, or the previous row's value would be visited again.
        if (record)
            record->ReadAt(col, value);
        else
            value = Cy_Variant();
        // Passed as const because the next row overwrites the same value; a visitor has to copy or
        // convert what it wants to keep.
        visit(std::as_const(value));
    }
}

int Cy_RecordsetObject::GetWindowCount(int col, int start, int end) const
{
    int count = 0;
    VisitWindow(col, start, end, [&count](const Cy_Variant& v) { count += v.IsEmptyOrNull() ? 0 : 1; });
    return count;
}

int32_t Cy_RecordsetObject::GetSumInt32(int col, int start, int end) const
{
    // Summed unsigned, so an overflow wraps instead of being undefined for signed integers:
    // 2147483647 plus 1 gives -2147483648.
    uint32_t sum = 0;
    VisitWindow(col, start, end, [&sum](const Cy_Variant& v) { sum += uint32_t(v.ToInt32()); });
    return int32_t(sum);
}

double Cy_RecordsetObject::GetSumDouble(int col, int start, int end) const
{
    double sum = 0;
    VisitWindow(col, start, end, [&sum](const Cy_Variant& v) { sum += v.ToDouble(); });
    return sum;
}

Cy_DecimalPtr Cy_RecordsetObject::GetSumDecimal(int col, int start, int end) const
{
    // Made before the walk, so a window without live rows gives a fresh decimal, and null means
    // that memory ran out.
    Cy_DecimalPtr sum(new Cy_Decimal);
    if (!sum)
        return sum;
    VisitWindow(col, start, end, [&sum](const Cy_Variant& v) {
        // The local pointer keeps the converted decimal alive until AddDecimal has read it.
        const Cy_DecimalPtr value = v.ToDecimal();
        sum->AddDecimal(value.Get());
    });
    return sum;
}

namespace {

// The extreme of the converted values: the first taken row sets it, a later
// one replaces it only when strictly beyond it (sign 1 maximum, -1 minimum).
struct Int32Extreme {
    static int32_t Convert(const Cy_Variant& v) { return v.ToInt32(); }
    // Compares instead of subtracting, since a difference such as 2147483647 - (-1) does not fit
    // in 32 bits.
    static int Compare(int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }
    static Cy_Variant Wrap(int32_t value) { return Cy_Variant(value); }
};

struct DoubleExtreme {
    static double Convert(const Cy_Variant& v) { return v.ToDouble(); }
    // A NaN is neither below nor above anything and compares as 0: it never replaces the best
    // value, and when it comes first no later value replaces it.
    static int Compare(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
    static Cy_Variant Wrap(double value) { return Cy_Variant(value); }
};

struct DecimalExtreme {
    static Cy_DecimalPtr Convert(const Cy_Variant& v) { return v.ToDecimal(); }
    static int Compare(const Cy_DecimalPtr& a, const Cy_DecimalPtr& b)
    {
        // A value without a decimal counts as a tie, so it never displaces the best one; if it
        // came first it stays, and Wrap returns EMPTY.
        if (!a || !b)
            return 0;
        return a->CompDecimal(b.Get());
    }
    static Cy_Variant Wrap(const Cy_DecimalPtr& value)
    {
        Cy_Variant result;
        if (value)
            result.Set(value.Get());
        return result;
    }
};

struct TextExtreme {
    // Missing and null cells take part as empty texts, so the minimum over "b" and a null cell is
    // the empty text, not "b".
    static Cy_XString Convert(const Cy_Variant& v) { return CellText(v); }
    static int Compare(const Cy_XString& a, const Cy_XString& b) { return CompareText(a, b); }
    static Cy_Variant Wrap(const Cy_XString& value) { return Cy_Variant(value); }
};

}  // namespace

// Multiplying by sign lets one test serve both directions: for a minimum, 3 against a best of 5
// compares as -1, times -1 is 1, and replaces it, while a second 3 gives 0 and does not. The found
// flag keeps the default value of best out of the contest; otherwise a maximum over -4 and -7
// would come out as 0.
#define CY_RECORDSET_EXTREME(Name, Kind, sign)                                            \
    Cy_Variant Cy_RecordsetObject::Name(int col, int start, int end) const              \
    {                                                                                   \
        bool found = false;                                                             \
        decltype(Kind::Convert(Cy_Variant())) best{};                                    \
        VisitWindow(col, start, end, [&](const Cy_Variant& v) {                         \
            auto value = Kind::Convert(v);                                               \
            if (!found || Kind::Compare(value, best) * (sign) > 0) {                     \
                best = std::move(value);                                                 \
                found = true;                                                            \
            }                                                                           \
        });                                                                             \
        return found ? Kind::Wrap(best) : Cy_Variant();                                  \
    }

CY_RECORDSET_EXTREME(GetMaxInt32, Int32Extreme, 1)
CY_RECORDSET_EXTREME(GetMaxDouble, DoubleExtreme, 1)
CY_RECORDSET_EXTREME(GetMaxDecimal, DecimalExtreme, 1)
CY_RECORDSET_EXTREME(GetMaxString, TextExtreme, 1)
CY_RECORDSET_EXTREME(GetMinInt32, Int32Extreme, -1)
CY_RECORDSET_EXTREME(GetMinDouble, DoubleExtreme, -1)
CY_RECORDSET_EXTREME(GetMinDecimal, DecimalExtreme, -1)
CY_RECORDSET_EXTREME(GetMinString, TextExtreme, -1)

#undef CY_RECORDSET_EXTREME

// --- script members that place records -----------------------------------------------

int32_t Cy_RecordsetObject::method_set_item(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The value to store is the last argument. It is tested before the base method runs, because
    // GetRecord casts whatever a slot holds to a record without a check.
    if (argc >= 1 && args && !IsRecordValue(args[argc - 1]))
        return CY_NOT_FOUND;
    const int32_t answer = Cy_ObjectArrayObject::method_set_item(args, argc, result);
    // The base method replaces a slot without reporting the old row's type, so the counts cannot
    // be adjusted by one step.
    RecalcRowCounts();
    return answer;
}

int32_t Cy_RecordsetObject::method_add_record(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1 || !args || !IsRecordValue(args[0]))
        return CY_NOT_FOUND;
    const int row = AddRecord(static_cast<Cy_RecordObject*>(args[0].Deref().ToObject()));
    if (row >= 0)
        result.Set(static_cast<int32_t>(row));
    return CY_OK;
}

int32_t Cy_RecordsetObject::method_insert_record(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2 || !args || !IsRecordValue(args[1]))
        return CY_NOT_FOUND;
    auto* record = static_cast<Cy_RecordObject*>(args[1].Deref().ToObject());
    const int row = InsertAt(args[0].ToInt32(), Cy_ObjectPtr(record));
    if (row < 0)
        return CY_NOT_FOUND;
    // InsertAt belongs to the plain array and knows nothing of row types, so the row is counted
    // here, after the insertion has succeeded.
    UpdateRowCounts(CY_ROWTYPE_NORMAL, record->GetType());
    result.Set(static_cast<int32_t>(row));
    return CY_OK;
}

// --- Cy_Recordset ----------------------------------------------------------------------

Cy_RecordsetObject* Cy_Recordset::Create()
{
    if (!Get())
        if (Cy_RecordsetObject* store = new Cy_RecordsetObject)
            Cy_RecordsetPtr::Reset(store);
    return Get();
}

Cy_RecordsetObject* Cy_Recordset::WritableRecordset()
{
    Cy_RecordsetObject* store = Create();
    // A store just made by Create has one owner and is returned at once.
    if (!store || store->GetRefCount() <= 1)
        return store;
    Cy_RecordsetPtr copy(new Cy_RecordsetObject);
    if (!copy)
        return nullptr;
    // Both stores now list the same records, so each has at least two owners and GetWritableRecord
    // clones it before its first change.
    copy->FromObject(store);
    // FromObject returns nothing, so a failed copy shows only in the row count; the handle then
    // still holds the shared store unchanged.
    if (copy->GetRowCount() != store->GetRowCount())
        return nullptr;
    // The qualified name picks the pointer's Reset, which swaps the held store; the handle's own
    // Reset without arguments rolls rows back.
    Cy_RecordsetPtr::Reset(copy.Get());
    return copy.Get();
}

int Cy_Recordset::Reset()
{
    // A handle without a store gives 0 and creates none, since there is nothing to roll back.
    Cy_RecordsetObject* store = Get() ? WritableRecordset() : nullptr;
    return store ? store->Reset() : 0;
}

int Cy_Recordset::ApplyChange()
{
    Cy_RecordsetObject* store = Get() ? WritableRecordset() : nullptr;
    return store ? store->ApplyChange() : 0;
}
