// Aggregates and range lookups of a dataset: counts, sums, extremes and
// averages of one column over a range of visible rows, the same over the
// stored rows (the NF forms, answered by the record set), and the first row
// of a range whose cell text equals or begins with a text.
//
// The column forms keep two skip rules:
//   - the numeric forms and the counts skip EMPTY, NULL and the empty STRING;
//   - the string extremes skip EMPTY only, and read NULL as the empty text.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/value/Cy_Decimal.h"

#include <cstring>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

bool IsCountedRowType(int type)
{
    return type == CY_ROWTYPE_NORMAL || type == CY_ROWTYPE_INSERT || type == CY_ROWTYPE_UPDATE ||
           type == CY_ROWTYPE_GROUP_KIND1 || type == CY_ROWTYPE_GROUP_KIND2;
}

bool IsCountedValue(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.IsEmptyOrNull())
        return false;
    return !(v.GetTag() == CY_VT_STRING && v.GetStringRaw().IsEmpty());
}

enum class Kind { Int, Double, Decimal, String };

Kind KindOf(int type)
{
    switch (type) {
    case CY_COLTYPE_INT: return Kind::Int;
    case CY_COLTYPE_FLOAT: return Kind::Double;
    case CY_COLTYPE_BIGDECIMAL: return Kind::Decimal;
    default: return Kind::String;
    }
}

// The cell text of a lookup or a string extreme: NULL and EMPTY have none.
Cy_XString CellText(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.IsEmptyOrNull() ? Cy_XString() : v.ToString();
}

// Byte order of two texts, a null text equal to the empty one.
int CompareBytes(const Cy_XString& a, const Cy_XString& b)
{
    return cy_strcmp(a.GetString(), b.GetString());
}

Cy_Variant DecimalValue(const Cy_DecimalPtr& decimal)
{
    Cy_Variant out;
    if (decimal)
        out.Set(decimal.Get());
    return out;
}

}  // namespace

// --- the range walk -------------------------------------------------------------------------

namespace {

// A start below 0 is 0; an end below 0 or past rows is rows.
void ClampRange(int& start, int& end, int rows)
{
    if (start < 0)
        start = 0;
    if (end < 0 || end > rows)
        end = rows;
}

// Calls stop (row, cell) for every counted row of [start, end) whose cell
// in col could be read, until stop answers true: that row, else -1. The
// range is clamped as every aggregate and lookup clamps it.
template <class STOP>
int WalkCells(const Cy_Dataset& ds, int col, int start, int end, int pivot, STOP stop)
{
    ClampRange(start, end, ds.GetRowCount());
    Cy_Variant cell;
    for (int i = start; i < end; ++i) {
        if (!IsCountedRowType(ds.GetRowType(i)))
            continue;
        cell = Cy_Variant();
        if (ds.GetColumn(i, col, cell, pivot) && stop(i, cell.Deref()))
            return i;
    }
    return -1;
}

// Calls visit (row, cell) for every cell WalkCells reaches.
template <class VISIT>
void VisitCells(const Cy_Dataset& ds, int col, int start, int end, int pivot, VISIT visit)
{
    WalkCells(ds, col, start, end, pivot, [&](int row, const Cy_Variant& cell) {
        visit(row, cell);
        return false;
    });
}

bool IsEmptyRange(const Cy_Dataset& ds, int start, int end)
{
    ClampRange(start, end, ds.GetRowCount());
    return start >= end;
}

// The typed extremes share one walk: sign 1 keeps the greatest value, -1
// the smallest; the first counted value sets the result, a later one
// replaces it only when strictly beyond it.
template <class CONVERT, class COMPARE>
Cy_Variant Extreme(const Cy_Dataset& ds, int col, int start, int end, int pivot, int sign, CONVERT convert,
                   COMPARE compare)
{
    Cy_Variant result;
    VisitCells(ds, col, start, end, pivot, [&](int, const Cy_Variant& cell) {
        if (!IsCountedValue(cell))
            return;
        Cy_Variant value = convert(cell);
        if (result.IsEmptyOrNull() || compare(value, result) * sign > 0)
            result = value;
    });
    return result;
}

int CompareInt32(const Cy_Variant& a, const Cy_Variant& b)
{
    const int32_t x = a.GetInt32Raw();
    const int32_t y = b.GetInt32Raw();
    return x < y ? -1 : (x > y ? 1 : 0);
}

int CompareDouble(const Cy_Variant& a, const Cy_Variant& b)
{
    const double x = a.GetDoubleRaw();
    const double y = b.GetDoubleRaw();
    return x < y ? -1 : (x > y ? 1 : 0);
}

int CompareDecimal(const Cy_Variant& a, const Cy_Variant& b)
{
    const Cy_Decimal* x = a.GetDecimalRaw();
    const Cy_Decimal* y = b.GetDecimalRaw();
    if (!x || !y)
        return 0;
    return x->CompDecimal(y);
}

Cy_Variant AsInt32(const Cy_Variant& v) { return Cy_Variant(v.ToInt32(0, 0)); }
Cy_Variant AsDouble(const Cy_Variant& v) { return Cy_Variant(v.ToDouble(0, 0)); }
Cy_Variant AsDecimal(const Cy_Variant& v) { return DecimalValue(v.ToDecimal()); }

// The string extremes skip EMPTY only: NULL counts, as the empty text.
Cy_Variant StringExtreme(const Cy_Dataset& ds, int col, int start, int end, int pivot, int sign)
{
    Cy_Variant result;
    bool found = false;
    Cy_XString best;
    VisitCells(ds, col, start, end, pivot, [&](int, const Cy_Variant& cell) {
        if (cell.GetTag() == CY_VT_EMPTY)
            return;
        Cy_XString text = CellText(cell);
        if (!found || CompareBytes(text, best) * sign > 0) {
            best = text;
            found = true;
        }
    });
    if (found)
        result = best;
    return result;
}

}  // namespace

// --- column aggregates over visible rows -------------------------------------------------------

int Cy_Dataset::GetCount(int col, int start, int end, int pivot) const
{
    int count = 0;
    if (col < 0) {
        const int rows = GetRowCount();
        if (start < 0)
            start = 0;
        if (end < 0 || end > rows)
            end = rows;
        for (int i = start; i < end; ++i)
            count += IsCountedRowType(GetRowType(i)) ? 1 : 0;
        return count;
    }
    VisitCells(*this, col, start, end, pivot, [&count](int, const Cy_Variant& cell) {
        count += IsCountedValue(cell) ? 1 : 0;
    });
    return count;
}

int32_t Cy_Dataset::GetSumInt32(int col, int start, int end, int pivot) const
{
    // The sum wraps as 32-bit arithmetic does; it never overflows a signed
    // integer.
    uint32_t sum = 0;
    VisitCells(*this, col, start, end, pivot, [&sum](int, const Cy_Variant& cell) {
        if (IsCountedValue(cell))
            sum += uint32_t(cell.ToInt32(0, 0));
    });
    return int32_t(sum);
}

double Cy_Dataset::GetSumDouble(int col, int start, int end, int pivot) const
{
    double sum = 0;
    VisitCells(*this, col, start, end, pivot, [&sum](int, const Cy_Variant& cell) {
        if (IsCountedValue(cell))
            sum += cell.ToDouble(0, 0);
    });
    return sum;
}

Cy_DecimalPtr Cy_Dataset::GetSumDecimal(int col, int start, int end, int pivot) const
{
    Cy_DecimalPtr sum(new Cy_Decimal());
    if (!sum)
        return sum;
    VisitCells(*this, col, start, end, pivot, [&sum](int, const Cy_Variant& cell) {
        if (!IsCountedValue(cell))
            return;
        const Cy_DecimalPtr value = cell.ToDecimal();
        sum->AddDecimal(value.Get());
    });
    return sum;
}

int Cy_Dataset::GetSum(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    if (IsEmptyRange(*this, start, end)) {
        out = 0.0;
        return 1;
    }
    if (col < 0 || col >= GetRawColCount()) {
        out = 0.0;
        return 1;
    }
    switch (KindOf(GetColType(col))) {
    case Kind::Int: out = GetSumInt32(col, start, end, pivot); break;
    case Kind::Double: out = GetSumDouble(col, start, end, pivot); break;
    case Kind::Decimal: out = DecimalValue(GetSumDecimal(col, start, end, pivot)); break;
    case Kind::String: out = 0.0; break;
    }
    return 1;
}

Cy_Variant Cy_Dataset::GetMaxInt32(int col, int start, int end, int pivot) const
{
    return Extreme(*this, col, start, end, pivot, 1, AsInt32, CompareInt32);
}

Cy_Variant Cy_Dataset::GetMaxDouble(int col, int start, int end, int pivot) const
{
    return Extreme(*this, col, start, end, pivot, 1, AsDouble, CompareDouble);
}

Cy_Variant Cy_Dataset::GetMaxDecimal(int col, int start, int end, int pivot) const
{
    return Extreme(*this, col, start, end, pivot, 1, AsDecimal, CompareDecimal);
}

Cy_Variant Cy_Dataset::GetMaxString(int col, int start, int end, int pivot) const
{
    return StringExtreme(*this, col, start, end, pivot, 1);
}

Cy_Variant Cy_Dataset::GetMinInt32(int col, int start, int end, int pivot) const
{
    return Extreme(*this, col, start, end, pivot, -1, AsInt32, CompareInt32);
}

Cy_Variant Cy_Dataset::GetMinDouble(int col, int start, int end, int pivot) const
{
    return Extreme(*this, col, start, end, pivot, -1, AsDouble, CompareDouble);
}

Cy_Variant Cy_Dataset::GetMinDecimal(int col, int start, int end, int pivot) const
{
    return Extreme(*this, col, start, end, pivot, -1, AsDecimal, CompareDecimal);
}

Cy_Variant Cy_Dataset::GetMinString(int col, int start, int end, int pivot) const
{
    return StringExtreme(*this, col, start, end, pivot, -1);
}

namespace {

// The four typed extremes of one direction (greatest or smallest) of a
// dataset (with a pivot) or of a record store (without).
template <class SOURCE, class... PIVOT>
struct TypedExtremes {
    using Form = Cy_Variant (SOURCE::*)(int, int, int, PIVOT...) const;
    Form ofInt;
    Form ofDouble;
    Form ofDecimal;
    Form ofString;

    Form For(Kind kind) const
    {
        switch (kind) {
        case Kind::Int: return ofInt;
        case Kind::Double: return ofDouble;
        case Kind::Decimal: return ofDecimal;
        case Kind::String: break;
        }
        return ofString;
    }
};

constexpr TypedExtremes<Cy_Dataset, int> kVisibleMax{&Cy_Dataset::GetMaxInt32, &Cy_Dataset::GetMaxDouble,
                                                     &Cy_Dataset::GetMaxDecimal, &Cy_Dataset::GetMaxString};
constexpr TypedExtremes<Cy_Dataset, int> kVisibleMin{&Cy_Dataset::GetMinInt32, &Cy_Dataset::GetMinDouble,
                                                     &Cy_Dataset::GetMinDecimal, &Cy_Dataset::GetMinString};
constexpr TypedExtremes<Cy_RecordsetObject> kStoredMax{&Cy_RecordsetObject::GetMaxInt32,
                                                       &Cy_RecordsetObject::GetMaxDouble,
                                                       &Cy_RecordsetObject::GetMaxDecimal,
                                                       &Cy_RecordsetObject::GetMaxString};
constexpr TypedExtremes<Cy_RecordsetObject> kStoredMin{&Cy_RecordsetObject::GetMinInt32,
                                                       &Cy_RecordsetObject::GetMinDouble,
                                                       &Cy_RecordsetObject::GetMinDecimal,
                                                       &Cy_RecordsetObject::GetMinString};

// A column past the raw columns (or none) compares as text.
Kind ExtremeKind(const Cy_Dataset& ds, int col)
{
    return col >= 0 && col < ds.GetRawColCount() ? KindOf(ds.GetColType(col)) : Kind::String;
}

int VisibleExtreme(const Cy_Dataset& ds, const TypedExtremes<Cy_Dataset, int>& forms, int col, int start, int end,
                   Cy_Variant& out, int pivot)
{
    if (IsEmptyRange(ds, start, end))
        return 0;
    out = (ds.*forms.For(ExtremeKind(ds, col)))(col, start, end, pivot);
    return 1;
}

}  // namespace

int Cy_Dataset::GetMax(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    return VisibleExtreme(*this, kVisibleMax, col, start, end, out, pivot);
}

int Cy_Dataset::GetMin(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    return VisibleExtreme(*this, kVisibleMin, col, start, end, out, pivot);
}

int Cy_Dataset::GetAvg(int col, int start, int end, Cy_Variant& out, int pivot) const
{
    out = kInfinity;
    if (IsEmptyRange(*this, start, end) || col < 0 || col >= GetRawColCount())
        return 1;
    const Kind kind = KindOf(GetColType(col));
    if (kind == Kind::String)
        return 1;
    const int n = GetCount(col, start, end, pivot);
    if (n <= 0)
        return 1;
    if (kind == Kind::Decimal) {
        Cy_DecimalPtr sum = GetSumDecimal(col, start, end, pivot);
        Cy_DecimalPtr count(new Cy_Decimal());
        if (!sum || !count)
            return 1;
        count->SetInt32(n);
        sum->DivDecimal(count.Get());
        out = DecimalValue(sum);
        return 1;
    }
    out = GetSumDouble(col, start, end, pivot) / n;
    return 1;
}

// --- lookups ---------------------------------------------------------------------------------

namespace {

// The first counted row of the range whose cell text passes match, or -1.
template <class MATCH>
int FindRow(const Cy_Dataset& ds, int col, int start, int end, int pivot, MATCH match)
{
    return WalkCells(ds, col, start, end, pivot, [&](int, const Cy_Variant& cell) { return match(CellText(cell)); });
}

bool EqualBytes(const Cy_XString& text, const Cy_XString& value)
{
    return CompareBytes(text, value) == 0;
}

// text begins with value; an empty value matches only an empty text.
bool BeginsWith(const Cy_XString& text, const Cy_XString& value)
{
    const int length = value.GetLength();
    if (length == 0)
        return text.IsEmpty();
    return text.GetLength() >= length && std::memcmp(text.GetString(), value.GetString(), size_t(length)) == 0;
}

}  // namespace

int Cy_Dataset::LookupDataRow(int col, const Cy_XString& value, int start, int end, int pivot) const
{
    return FindRow(*this, col, start, end, pivot, [&value](const Cy_XString& text) { return EqualBytes(text, value); });
}

int Cy_Dataset::LookupDataRowAs(int col, const Cy_XString& value, int start, int end, int pivot) const
{
    return FindRow(*this, col, start, end, pivot, [&value](const Cy_XString& text) { return BeginsWith(text, value); });
}

// --- stored rows ---------------------------------------------------------------------------------

namespace {

// The range the NF column forms hand to the record set: a negative start is
// 0 (the record set would take more rows from it), an end from 0 up to the
// live-row count is kept and anything else is that count.
void StoredRange(const Cy_NormalDataset& ds, int& start, int& end)
{
    ClampRange(start, end, ds.GetCountNF(-1, -1));
}

}  // namespace

int Cy_NormalDataset::GetCountNF(int col, int) const
{
    return m_records ? m_records->GetCount(col, -1, -1) : 0;
}

int Cy_NormalDataset::GetSumNF(int col, int start, int end, Cy_Variant& out, int) const
{
    const Cy_RecordsetObject* records = m_records.Get();
    StoredRange(*this, start, end);
    if (col < 0 || col >= GetRawColCount()) {
        out = 0.0;
        return 1;
    }
    switch (KindOf(GetColType(col))) {
    case Kind::Int: out = records ? records->GetSumInt32(col, start, end) : int32_t(0); break;
    case Kind::Double: out = records ? records->GetSumDouble(col, start, end) : 0.0; break;
    case Kind::Decimal:
        out = records ? DecimalValue(records->GetSumDecimal(col, start, end)) : DecimalValue(Cy_Decimal::_ZeroDecimal);
        break;
    case Kind::String: out = 0.0; break;
    }
    return 1;
}

namespace {

int StoredExtreme(const Cy_NormalDataset& ds, const Cy_RecordsetObject* records,
                  const TypedExtremes<Cy_RecordsetObject>& forms, int col, int start, int end, Cy_Variant& out)
{
    if (!records || col < 0)
        return 0;
    StoredRange(ds, start, end);
    out = (records->*forms.For(ExtremeKind(ds, col)))(col, start, end);
    return 1;
}

}  // namespace

int Cy_NormalDataset::GetMaxNF(int col, int start, int end, Cy_Variant& out, int) const
{
    return StoredExtreme(*this, m_records.Get(), kStoredMax, col, start, end, out);
}

int Cy_NormalDataset::GetMinNF(int col, int start, int end, Cy_Variant& out, int) const
{
    return StoredExtreme(*this, m_records.Get(), kStoredMin, col, start, end, out);
}

int Cy_NormalDataset::GetAvgNF(int col, int start, int end, Cy_Variant& out, int) const
{
    out = kInfinity;
    const Cy_RecordsetObject* records = m_records.Get();
    if (col < 0 || col >= GetRawColCount())
        return 1;
    const Kind kind = KindOf(GetColType(col));
    if (kind == Kind::String)
        return 1;
    StoredRange(*this, start, end);
    // Counted over the same rows the sum below takes.
    const int n = records ? records->GetWindowCount(col, start, end) : 0;
    if (kind == Kind::Decimal) {
        Cy_DecimalPtr result = n > 0 ? records->GetSumDecimal(col, start, end) : Cy_DecimalPtr(new Cy_Decimal());
        if (!result)
            return 1;
        if (n <= 0) {
            result->SetInfinity(1);
        } else {
            Cy_DecimalPtr count(new Cy_Decimal());
            if (!count)
                return 1;
            count->SetInt32(n);
            result->DivDecimal(count.Get());
        }
        out = DecimalValue(result);
        return 1;
    }
    if (n > 0)
        out = records->GetSumDouble(col, start, end) / n;
    return 1;
}

int Cy_NormalDataset::LookupDataRowNF(int col, const Cy_XString& value, int start, int end, int pivot) const
{
    if (col < 0)
        return -1;
    // The range is of stored positions: bounding it by the live-row count
    // would cut off the last rows whenever a deleted or unset row comes
    // before them. The rows that do not count are passed over below.
    const int stored = GetRawCount();
    if (start < 0)
        start = 0;
    if (end < 0 || end > stored)
        end = stored;
    Cy_Variant cell;
    for (int raw = start; raw < end; ++raw) {
        if (!IsCountedRowType(GetRawRowType(raw)))
            continue;
        cell = Cy_Variant();
        if (GetColumnNF(raw, col, cell, pivot) && EqualBytes(CellText(cell), value))
            return raw;
    }
    return -1;
}
