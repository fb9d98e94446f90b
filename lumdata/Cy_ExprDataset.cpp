// The expression context of a dataset row, the column object of one cell and
// the column set of one group range, with their script members.
//
// Group range of a row r (currow of a column object, row of a column set):
//   s = GetRangeIndex (r), n = GetRangeCount (r) (a plain row: s = r, n = 1);
//   e = r, or s + n when the dataset shows summaries before their groups;
//   column objects only: s below 0 is 0, e below 0 or past the rows is the
//   row count (so a context without a row covers every row);
//   e < s: rows e+1 .. s; s < e: rows s .. e-1; s = e: the single row r.
#include "lumdata/Cy_ExprDataset.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_VariantOps.h"

#include <cstdlib>
#include <limits>

// Gives expressions access to dataset cells and group aggregates by name or by number.
// Cy_ExprDataset turns a column name into a cached Cy_ExprColumn for its current row; that object
// reads and writes its cell at rowidx but takes its aggregates around currow. Cy_ColumnSet treats
// the rows of a group as numbered items and makes a new Cy_ExprColumn for each one asked for. Both
// aggregate through RangeOf, which turns a row into a range, and AggregateOver, which chooses
// between the dataset's range functions and a single cell.
CY_IMPLEMENT_TYPE(Cy_ExprDataset, Cy_Object, "ExprDataset")
CY_IMPLEMENT_TYPE(Cy_ExprColumn, Cy_Object, "ExprColumn")
CY_IMPLEMENT_TYPE(Cy_ColumnSet, Cy_Object, "ColumnSet")

namespace {

// Marks the members of a column object that have a getter only.
constexpr uint32_t kReadOnly = 0x40;
// The average reported when there is no number to average; a sum is 0.0 in the same case.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The three row settings can be written by a script, which moves the context: columns looked up
// afterwards use the new values.
constexpr _MAP_OBJPROP_INFO kExprDatasetProps[] = {
    CyPropRow<&Cy_ExprDataset::get_currow, &Cy_ExprDataset::set_currow>("currow", 102),
    CyPropRow<&Cy_ExprDataset::get_rowidx, &Cy_ExprDataset::set_rowidx>("rowidx", 103),
    CyPropRow<&Cy_ExprDataset::get_pivotidx, &Cy_ExprDataset::set_pivotidx>("pivotidx", 104),
    CyPropRow<&Cy_ExprDataset::get_comp>("comp", 106),
};

// value is the only member of a column object that can be assigned; the position and the
// aggregates are fixed from the script's side.
constexpr _MAP_OBJPROP_INFO kExprColumnProps[] = {
    CyPropRow<&Cy_ExprColumn::get_parent>("parent", 101, kReadOnly),
    CyPropRow<&Cy_ExprColumn::get_curcol>("curcol", 106, kReadOnly),
    CyPropRow<&Cy_ExprColumn::get_currow>("currow", 107, kReadOnly),
    CyPropRow<&Cy_ExprColumn::get_rowidx>("rowidx", 108, kReadOnly),
    CyPropRow<&Cy_ExprColumn::get_pivotidx>("pivotidx", 109, kReadOnly),
    CyPropRow<&Cy_ExprColumn::get_value, &Cy_ExprColumn::set_value>("value", 110),
    CyPropRow<&Cy_ExprColumn::get_cnt>("cnt", 120, kReadOnly),
    CyPropRow<&Cy_ExprColumn::get_sum>("sum", 121, kReadOnly),
    CyPropRow<&Cy_ExprColumn::get_avg>("avg", 122, kReadOnly),
    CyPropRow<&Cy_ExprColumn::get_max>("max", 123, kReadOnly),
    CyPropRow<&Cy_ExprColumn::get_min>("min", 124, kReadOnly),
};

constexpr _MAP_OBJPROP_INFO kColumnSetProps[] = {
    CyPropRow<&Cy_ColumnSet::get_parent>("parent", 101),
    CyPropRow<&Cy_ColumnSet::get_length>("length", 102),
    CyPropRow<&Cy_ColumnSet::get_max>("max", 103),
    CyPropRow<&Cy_ColumnSet::get_min>("min", 104),
    CyPropRow<&Cy_ColumnSet::get_avg>("avg", 105),
    CyPropRow<&Cy_ColumnSet::get_sum>("sum", 106),
    CyPropRow<&Cy_ColumnSet::get_curcol>("curcol", 107),
    CyPropRow<&Cy_ColumnSet::get_currow>("currow", 107),
    CyPropRow<&Cy_ColumnSet::get_rowidx>("rowidx", 108),
    CyPropRow<&Cy_ColumnSet::get_pivotidx>("pivotidx", 109),
};

constexpr _MAP_OBJMETHOD_INFO kColumnSetMethods[] = {
    CyMethodRow<&Cy_ColumnSet::method_get_item>("get_item", "get_item(idx)", 201, 1),
    CyMethodRow<&Cy_ColumnSet::method_set_item>("set_item", "set_item(idx,value)", 202, 1),
};

// The group range of row r: [first, end), or single (the row itself).
struct GroupRange {
    // first and end count only while single is false. For a single row they stay 0 and the caller
    // puts in its own row. A default object is an empty range, used when there is no dataset.
    int first = 0;
    int end = 0;
    bool single = false;
};

// With r = 5, s = 2, n = 3 and summaries after their groups, e = 5 and the range is rows 2 to 4. A
// plain row 3 gives s = e = 3 and is single; with summaries first it gives e = 4, so the same row
// comes back as the range 3 to 4, not as single.
GroupRange RangeOf(const Cy_Dataset& ds, int r, bool clamp)
{
    int s = ds.GetRangeIndex(r);
    const int n = ds.GetRangeCount(r);
    int e = ds.GetReverseSubsum() ? s + n : r;
    // Column objects clamp because their context may have no row: with 10 rows, s = -1 and e = -1
    // become 0 and 10, the whole dataset. Column sets do not clamp, so their rows agree with
    // ItemRow.
    if (clamp) {
        const int rows = ds.GetRowCount();
        if (s < 0)
            s = 0;
        if (e < 0 || e > rows)
            e = rows;
    }
    GroupRange range;
    if (e < s) {
        // Row e itself is left out and row s is included: e = 1 and s = 4 give first = 2 and end =
        // 5, which is rows 2, 3 and 4.
        range.first = e + 1;
        range.end = s + 1;
    } else if (s < e) {
        range.first = s;
        range.end = e;
    } else {
        range.single = true;
    }
    return range;
}

// Decides whether the cell of a single-row range may count as a number for a sum or an average;
// cells of other column types are not converted.
bool IsNumericColumn(const Cy_Dataset& ds, int col)
{
    const int type = ds.GetColType(col);
    return type == CY_COLTYPE_INT || type == CY_COLTYPE_FLOAT || type == CY_COLTYPE_BIGDECIMAL;
}

// The aggregates a column object and a column set share. row is the row
// whose cell a single-row range reads; read is that cell read.
enum class RangeAggregate { Sum, Avg, Max, Min };

template <class READ>
void AggregateOver(const Cy_Dataset* ds, int col, const GroupRange& range, int pivot, RangeAggregate kind,
                   Cy_Variant& out, READ read)
{
    // The result depends on three cases: no dataset or column, a range of several rows, and a
    // single row. Only the last one calls read.
    const bool average = kind == RangeAggregate::Avg;
    // Must come before read is called, because the callers' read functions use the dataset without
    // a check. Max and Min leave out as the caller passed it.
    if (!ds || col < 0) {
        if (kind == RangeAggregate::Sum || average)
            out = average ? kInfinity : 0.0;
        return;
    }
    // The dataset does the work here and its return value is dropped, so out holds whatever the
    // range function left in it.
    if (!range.single) {
        switch (kind) {
        case RangeAggregate::Sum: ds->GetSum(col, range.first, range.end, out, pivot); break;
        case RangeAggregate::Avg: ds->GetAvg(col, range.first, range.end, out, pivot); break;
        case RangeAggregate::Max: ds->GetMax(col, range.first, range.end, out, pivot); break;
        case RangeAggregate::Min: ds->GetMin(col, range.first, range.end, out, pivot); break;
        }
        return;
    }
    Cy_Variant cell;
    const bool got = read(cell) != 0;
    // Max and Min hand back the cell with its own type, while Sum and Avg below turn it into a
    // double. For a single INT cell holding 12, max is that cell and sum and avg are both 12.0;
    // for a text cell, sum is 0.0 and avg is infinity.
    if (kind == RangeAggregate::Max || kind == RangeAggregate::Min) {
        if (got)
            out = cell;
        return;
    }
    if (got && IsNumericColumn(*ds, col))
        out = cell.ToDouble(0, 0);
    else
        out = average ? kInfinity : 0.0;
}

// A dataset has its global object through its parent; without a dataset or a parent the answer is
// null.
Cy_Object* GlobalOfDataset(const Cy_Dataset* ds)
{
    const Cy_Object* parent = ds ? ds->GetParentObject() : nullptr;
    return parent ? parent->GetGlobalObject() : nullptr;
}

// The text of a cell in a column set's joined value: no value, no text.
Cy_XString CellText(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.IsEmptyOrNull() ? Cy_XString() : v.ToString();
}

// The number and the text of an object's value (ConvToValue); nothing
// when it has none.
int NumberOfValue(const Cy_Object& object, Cy_Variant& out)
{
    // ConvToValue is virtual, so one helper serves both classes: for a column object the number
    // comes from its cell, for a column set from its joined text.
    Cy_Variant value;
    if (!object.ConvToValue(value)) {
        out = Cy_Variant();
        return 0;
    }
    out = value.ToDouble(0, 0);
    return 1;
}

int TextOfValue(const Cy_Object& object, Cy_XString& out)
{
    Cy_Variant value;
    if (!object.ConvToValue(value)) {
        // Cleared so that a caller who ignores the 0 does not go on with an old text.
        out.Release();
        return 0;
    }
    value.ToString(out);
    return 1;
}

// The column object of one row of a column set.
Cy_ObjectPtrT<Cy_ExprColumn> ItemColumn(Cy_Dataset* ds, int col, int row, int pivot)
{
    // The row is passed as both currow and rowidx, and the last argument makes the column read
    // through GetColumn, as the column set itself does.
    return Cy_ObjectPtrT<Cy_ExprColumn>(new Cy_ExprColumn(ds, col, row, row, pivot, 1));
}

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ExprDataset, Cy_Object, kExprDatasetProps, {})
CY_IMPLEMENT_MEMBER_MAPS(Cy_ExprColumn, Cy_Object, kExprColumnProps, {})
CY_IMPLEMENT_MEMBER_MAPS(Cy_ColumnSet, Cy_Object, kColumnSetProps, kColumnSetMethods)

// --- the context ------------------------------------------------------------------------------

Cy_ExprDataset::Cy_ExprDataset(const Cy_Dataset* dataset, int currow, int rowidx, int pivotidx, const Cy_Object* comp,
                               int visibleIndex)
    : m_dataset(const_cast<Cy_Dataset*>(dataset)), m_currow(currow),
      m_rowidx(rowidx < 0 && currow >= 0 ? currow : rowidx), m_pivotidx(pivotidx),
      m_comp(const_cast<Cy_Object*>(comp)), m_visibleIndex(visibleIndex)
{
}

Cy_ExprDataset::~Cy_ExprDataset() = default;

const char* Cy_ExprDataset::GetTypeName() const
{
    return _TypeName();
}

// Keeps one column object per column, so evaluating an expression over many rows need not create
// one each time. col must not be negative, as it is used as an index unchecked; both callers test
// it first.
Cy_ExprColumn* Cy_ExprDataset::ColumnFor(int col) const
{
    // The vector grows to the highest column asked for, and the slots in between stay empty. It
    // must grow before the reference below is taken, since a resize can move the elements.
    if (size_t(col) >= m_columns.size())
        m_columns.resize(size_t(col) + 1);
    Cy_ObjectPtrT<Cy_ExprColumn>& slot = m_columns[size_t(col)];
    // Only this context holds it: nothing can tell it from a new one.
    if (slot && slot->GetRefCount() == 1) {
        // Pointing the object at the current row cannot be noticed by anyone else. If a script
        // still holds the column of row 3 when the context moves to row 4, the count is above 1
        // and a new object is made, so the held one stays on row 3.
        slot->SetRows(m_currow, m_rowidx, m_pivotidx);
        return slot.Get();
    }
    slot = new Cy_ExprColumn(m_dataset.Get(), col, m_currow, m_rowidx, m_pivotidx, m_visibleIndex);
    return slot.Get();
}

int Cy_ExprDataset::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                    CY_OBJECT_RELATION relation) const
{
    if (m_dataset) {
        // Columns are looked up before the object's own members, so a column called "currow" hides
        // the property of that name on this path.
        const int col = m_dataset->GetColIndex(name.GetString());
        if (col >= 0) {
            // A null holder only asks whether the name is known, and then no column object is
            // made.
            if (holder)
                holder->SetObjectValue(ColumnFor(col), 0);
            return 3;
        }
    }
    return Cy_Object::GetObjectByName(name, holder, info, relation);
}

// Resolves columns only and does not ask the base class. An unknown name also returns 0, with out
// left as it was.
int32_t Cy_ExprDataset::GetVariable(const Cy_XString& name, Cy_Variant& out, int) const
{
    if (m_dataset) {
        const int col = m_dataset->GetColIndex(name.GetString());
        if (col >= 0)
            out.SetObjectValue(ColumnFor(col), 0);
    }
    return 0;
}

// A column cannot be replaced by assigning to its name; cells are written through the column
// object's value.
int32_t Cy_ExprDataset::SetVariable(const Cy_XString&, const Cy_Variant&)
{
    return -1;
}

Cy_Object* Cy_ExprDataset::GetGlobalObject() const
{
    return GlobalOfDataset(m_dataset.Get());
}

int32_t Cy_ExprDataset::get_currow(Cy_Variant& out) const
{
    out = int32_t(m_currow);
    return 0;
}

int32_t Cy_ExprDataset::set_currow(const Cy_Variant& value)
{
    // rowidx does not follow. Since a column reads its cell at rowidx and aggregates around
    // currow, a script that wants both on a new row has to set both.
    m_currow = value.ToInt32();
    return 0;
}

int32_t Cy_ExprDataset::get_rowidx(Cy_Variant& out) const
{
    out = int32_t(m_rowidx);
    return 0;
}

int32_t Cy_ExprDataset::set_rowidx(const Cy_Variant& value)
{
    // Stored as given: the constructor replaces a negative rowidx by currow, the setter does not.
    m_rowidx = value.ToInt32();
    return 0;
}

int32_t Cy_ExprDataset::get_pivotidx(Cy_Variant& out) const
{
    out = int32_t(m_pivotidx);
    return 0;
}

int32_t Cy_ExprDataset::set_pivotidx(const Cy_Variant& value)
{
    m_pivotidx = value.ToInt32();
    return 0;
}

int32_t Cy_ExprDataset::get_comp(Cy_Variant& out) const
{
    // A context made without a component reports failure, unlike the row getters, which return 0.
    if (!m_comp)
        return -1;
    out.SetObjectValue(m_comp, 0);
    return 0;
}

// --- one cell ---------------------------------------------------------------------------------

Cy_ExprColumn::Cy_ExprColumn(Cy_Dataset* dataset, int col, int currow, int rowidx, int pivotidx, int visibleIndex)
    : m_dataset(dataset), m_col(col), m_currow(currow), m_rowidx(rowidx < 0 && currow >= 0 ? currow : rowidx),
      m_pivotidx(pivotidx), m_visibleIndex(visibleIndex)
{
}

Cy_ExprColumn::~Cy_ExprColumn() = default;

const char* Cy_ExprColumn::GetTypeName() const
{
    return _TypeName();
}

int Cy_ExprColumn::ConvToValue(Cy_Variant& out) const
{
    // Cleared first so that the early return leaves no old value behind.
    out = Cy_Variant();
    if (!m_dataset || m_col < 0)
        return 0;
    // m_visibleIndex decides how m_rowidx is read: as a visible row through GetColumn, or as a row
    // number for GetColumnNF. set_value makes the same choice, so a value is written to the cell
    // it is read from.
    const int read = m_visibleIndex ? m_dataset->GetColumn(m_rowidx, m_col, out, m_pivotidx)
                                    : m_dataset->GetColumnNF(m_rowidx, m_col, out, m_pivotidx);
    // A failed read may have touched out, so it is emptied again.
    if (!read) {
        out = Cy_Variant();
        return 0;
    }
    return 1;
}

int Cy_ExprColumn::ConvToNumber(Cy_Variant& out) const
{
    return NumberOfValue(*this, out);
}

int Cy_ExprColumn::ConvToString(Cy_XString& out) const
{
    return TextOfValue(*this, out);
}

// Compares the two values, not the objects: columns on different cells are equal when their cells
// are. An object without a value, or a null one, takes part as an empty value. The answer is 1 for
// equal and 0 otherwise, not an ordering.
int Cy_ExprColumn::CompareObject(const Cy_Object* other) const
{
    Cy_Variant mine;
    ConvToValue(mine);
    Cy_Variant theirs;
    if (other)
        other->ConvToValue(theirs);
    return mine == theirs ? 1 : 0;
}

Cy_Object* Cy_ExprColumn::GetGlobalObject() const
{
    return GlobalOfDataset(m_dataset.Get());
}

int32_t Cy_ExprColumn::get_parent(Cy_Variant& out) const
{
    out.SetObjectValue(m_dataset.Get(), 0);
    return 0;
}

int32_t Cy_ExprColumn::get_curcol(Cy_Variant& out) const
{
    out = int32_t(m_col);
    return 0;
}

int32_t Cy_ExprColumn::get_currow(Cy_Variant& out) const
{
    out = int32_t(m_currow);
    return 0;
}

int32_t Cy_ExprColumn::get_rowidx(Cy_Variant& out) const
{
    out = int32_t(m_rowidx);
    return 0;
}

int32_t Cy_ExprColumn::get_pivotidx(Cy_Variant& out) const
{
    out = int32_t(m_pivotidx);
    return 0;
}

int32_t Cy_ExprColumn::get_value(Cy_Variant& out) const
{
    // The result is dropped on purpose of the status below: a cell that cannot be read gives an
    // empty value, not an error.
    ConvToValue(out);
    return 0;
}

int32_t Cy_ExprColumn::set_value(const Cy_Variant& value)
{
    // A column without a row ignores the assignment. The script gets 0 in every case, also when
    // the dataset does not take the value.
    if (!m_dataset || m_col < 0 || m_currow < 0)
        return 0;
    if (m_visibleIndex)
        m_dataset->SetColumn(m_rowidx, m_col, value, m_pivotidx);
    else
        m_dataset->SetColumnNF(m_rowidx, m_col, value, m_pivotidx);
    return 0;
}

int32_t Cy_ExprColumn::get_cnt(Cy_Variant& out) const
{
    if (!m_dataset || m_col < 0) {
        out = int32_t(0);
        return 0;
    }
    // A row at level 0 counts as 1 whatever its cell holds; only other rows go on to count over
    // their range.
    if (m_dataset->GetRowLevel(m_currow) == 0) {
        out = int32_t(1);
        return 0;
    }
    const GroupRange range = RangeOf(*m_dataset, m_currow, true);
    // GetCount takes an end that is not included, so a single row 4 is passed as 4 and 5.
    const int first = range.single ? m_currow : range.first;
    const int end = range.single ? m_currow + 1 : range.end;
    out = int32_t(m_dataset->GetCount(m_col, first, end, m_pivotidx));
    return 0;
}

// Builds one getter per aggregate. The range is clamped, and a single row is read at currow, not
// at rowidx. The read function uses m_dataset unchecked, which holds because AggregateOver returns
// before calling it when the dataset is null.
#define LUMDATA_EXPRCOLUMN_AGGREGATE(getter, kind)                                                               \
    int32_t Cy_ExprColumn::getter(Cy_Variant& out) const                                                         \
    {                                                                                                            \
        const GroupRange range = m_dataset ? RangeOf(*m_dataset, m_currow, true) : GroupRange();                 \
        const int row = m_currow;                                                                                \
        AggregateOver(m_dataset.Get(), m_col, range, m_pivotidx, RangeAggregate::kind, out,                      \
                      [this, row](Cy_Variant& cell) {                                                            \
                          return m_visibleIndex ? m_dataset->GetColumn(row, m_col, cell, m_pivotidx)             \
                                                : m_dataset->GetColumnNF(row, m_col, cell, m_pivotidx);          \
                      });                                                                                        \
        return 0;                                                                                                \
    }

LUMDATA_EXPRCOLUMN_AGGREGATE(get_sum, Sum)
LUMDATA_EXPRCOLUMN_AGGREGATE(get_avg, Avg)
LUMDATA_EXPRCOLUMN_AGGREGATE(get_max, Max)
LUMDATA_EXPRCOLUMN_AGGREGATE(get_min, Min)

#undef LUMDATA_EXPRCOLUMN_AGGREGATE

// --- one column over a group range --------------------------------------------------------------

Cy_ColumnSet::Cy_ColumnSet(Cy_Dataset* dataset, int col, int row, int rawRow, int pivotidx)
    : m_dataset(dataset), m_col(col), m_row(row), m_rawRow(rawRow < 0 && row >= 0 ? row : rawRow),
      m_pivotidx(pivotidx)
{
}

Cy_ColumnSet::~Cy_ColumnSet() = default;

const char* Cy_ColumnSet::GetTypeName() const
{
    return _TypeName();
}

// After this the set behaves as one without a dataset: its length is 0, ItemRow answers -1 and
// writes do nothing.
void Cy_ColumnSet::OnDestroy()
{
    m_dataset.Release();
}

// Uses the same GetRangeCount as ItemRow, so valid item numbers run from 0 to the length minus 1.
int Cy_ColumnSet::GetLength() const
{
    return m_dataset ? m_dataset->GetRangeCount(m_row) : 0;
}

// Maps an item number to a dataset row, or to -1 when there is no such item; reads and writes of
// items all pass through here. With m_row = 5, s = 2 and n = 3, items 0 to 2 are rows 2 to 4 and
// item 3 is -1.
int Cy_ColumnSet::ItemRow(int index) const
{
    if (!m_dataset)
        return -1;
    const int s = m_dataset->GetRangeIndex(m_row);
    const int n = m_dataset->GetRangeCount(m_row);
    const int e = m_dataset->GetReverseSubsum() ? s + n : m_row;
    if (index < 0 || index >= n)
        return -1;
    // Has to match RangeOf: when e lies below s the rows start after e, so e = 1 and s = 4 put
    // item 0 on row 2.
    return e < s ? e + 1 + index : s + index;
}

int Cy_ColumnSet::ConvToValue(Cy_Variant& out) const
{
    // Set before any check, so a failure leaves an empty string, where a column object leaves an
    // empty value.
    out = Cy_XString();
    if (!m_dataset || m_col < 0)
        return 0;
    // Joins the cells of the range with commas; a set on a plain row gives just that cell's text.
    const GroupRange range = RangeOf(*m_dataset, m_row, false);
    const int first = range.single ? m_row : range.first;
    const int end = range.single ? m_row + 1 : range.end;
    Cy_XString joined;
    Cy_Variant cell;
    for (int i = first; i < end; ++i) {
        cell = Cy_Variant();
        // One unreadable cell fails the whole value, and the text joined so far is dropped.
        if (!m_dataset->GetColumn(i, m_col, cell, m_pivotidx))
            return 0;
        // Tests the position, not whether joined is empty, so empty cells keep their place: 1,
        // null, 3 gives "1,,3" and null, 2 gives ",2".
        if (i > first)
            joined += ",";
        joined += CellText(cell);
    }
    out = joined;
    return 1;
}

int Cy_ColumnSet::ConvToNumber(Cy_Variant& out) const
{
    return NumberOfValue(*this, out);
}

int Cy_ColumnSet::ConvToString(Cy_XString& out) const
{
    return TextOfValue(*this, out);
}

// Tells whether a name is a number at all, apart from whether such an item exists: "12" gives true
// and 12, "12a" and an empty name give false, "-1" gives true and an index that ItemRow refuses.
bool Cy_ColumnSet::NumberOfName(const Cy_XString& name, int& number)
{
    const char* text = name.GetString();
    if (!text || !*text)
        return false;
    char* stop = nullptr;
    const long value = std::strtol(text, &stop, 10);
    // Text left after the digits means the name is not a number. A name without any digits ends
    // here too, as strtol then stops at its start.
    if (*stop)
        return false;
    // Numbers beyond an int name no item.
    number = value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max() ? -1 : int(value);
    return true;
}

// Folds "not a number" into -1, which is enough for reads because ItemRow turns down every
// negative index. SetVariable needs the difference and calls NumberOfName itself.
int Cy_ColumnSet::IndexOfName(const Cy_XString& name)
{
    int number = -1;
    return NumberOfName(name, number) ? number : -1;
}

int Cy_ColumnSet::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                  CY_OBJECT_RELATION relation) const
{
    // The object's own members come first here, and a name is tried as an item number only when
    // the base class answers -1.
    const int kind = Cy_Object::GetObjectByName(name, holder, info, relation);
    if (kind != -1)
        return kind;
    const int row = ItemRow(IndexOfName(name));
    if (row < 0)
        return -1;
    if (holder) {
        // The local pointer keeps the new column alive while it is placed in holder.
        const Cy_ObjectPtrT<Cy_ExprColumn> column = ItemColumn(m_dataset.Get(), m_col, row, m_pivotidx);
        holder->SetObjectValue(column.Get(), 0);
    }
    return 1;
}

int32_t Cy_ColumnSet::GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const
{
    // A member found by the base class wins; only then is the name taken as an item number, and -1
    // means it was neither.
    if (Cy_Object::GetVariable(name, out, flags) == 0)
        return 0;
    const int row = ItemRow(IndexOfName(name));
    if (row < 0)
        return -1;
    const Cy_ObjectPtrT<Cy_ExprColumn> column = ItemColumn(m_dataset.Get(), m_col, row, m_pivotidx);
    out.SetObjectValue(column.Get(), 0);
    return 0;
}

// An empty or null index is an error, but a missing dataset or an index outside the group just
// writes nothing and returns 0.
int32_t Cy_ColumnSet::WriteItem(const Cy_Variant& index, const Cy_Variant& value)
{
    if (index.IsEmptyOrNull())
        return CY_E_INVALID_ASSIGNMENT;
    if (!m_dataset || m_col < 0)
        return 0;
    const int row = ItemRow(index.ToInt32());
    if (row < 0)
        return 0;
    // Works on a copy because value is const. When an object is assigned, such as another column,
    // the copy is replaced by that object's value, so the cell receives the value and not the
    // object.
    Cy_Variant cell(value);
    if (const Cy_Object* object = value.Deref().ToObject())
        object->ConvToValue(cell);
    m_dataset->SetColumn(row, m_col, cell, m_pivotidx);
    return 0;
}

int32_t Cy_ColumnSet::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    int index = -1;
    // Names that are not numbers are refused with -1. A number without an item still returns 0,
    // though nothing is written.
    if (!NumberOfName(name, index))
        return -1;
    WriteItem(Cy_Variant(int32_t(index)), value);
    return 0;
}

int32_t Cy_ColumnSet::DelVariable(const Cy_XString& name)
{
    // Deleting an item writes null into its cell; the row stays and the length does not change.
    return SetVariable(name, Cy_Variant::_CyNullVariant);
}

Cy_Object* Cy_ColumnSet::GetGlobalObject() const
{
    return GlobalOfDataset(m_dataset.Get());
}

int32_t Cy_ColumnSet::method_get_item(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // A wrong argument count, an empty index or an item outside the group leaves result untouched
    // and still returns 0.
    if (argc != 1 || !args || args[0].IsEmptyOrNull())
        return 0;
    const int row = ItemRow(args[0].ToInt32());
    if (row < 0)
        return 0;
    const Cy_ObjectPtrT<Cy_ExprColumn> column = ItemColumn(m_dataset.Get(), m_col, row, m_pivotidx);
    result.SetObjectValue(column.Get(), 0);
    return 0;
}

int32_t Cy_ColumnSet::method_set_item(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc != 2 || !args)
        return 0;
    // Passes the status on, so an empty index reaches the script as CY_E_INVALID_ASSIGNMENT.
    return WriteItem(args[0], args[1]);
}

int32_t Cy_ColumnSet::get_parent(Cy_Variant& out) const
{
    out.SetObjectValue(m_dataset.Get(), 0);
    return 0;
}

int32_t Cy_ColumnSet::get_length(Cy_Variant& out) const
{
    out = int32_t(GetLength());
    return 0;
}

// Differs from the column object's getters in two ways: the range is not clamped, and a single row
// is always read through GetColumn, at m_row. Without a dataset the column is passed as -1, which
// takes AggregateOver's early return.
#define LUMDATA_COLUMNSET_AGGREGATE(getter, kind)                                                                \
    int32_t Cy_ColumnSet::getter(Cy_Variant& out) const                                                          \
    {                                                                                                            \
        const GroupRange range = m_dataset ? RangeOf(*m_dataset, m_row, false) : GroupRange();                   \
        AggregateOver(m_dataset.Get(), m_dataset ? m_col : -1, range, m_pivotidx, RangeAggregate::kind, out,     \
                      [this](Cy_Variant& cell) { return m_dataset->GetColumn(m_row, m_col, cell, m_pivotidx); }); \
        return 0;                                                                                                \
    }

LUMDATA_COLUMNSET_AGGREGATE(get_max, Max)
LUMDATA_COLUMNSET_AGGREGATE(get_min, Min)
LUMDATA_COLUMNSET_AGGREGATE(get_avg, Avg)
LUMDATA_COLUMNSET_AGGREGATE(get_sum, Sum)

#undef LUMDATA_COLUMNSET_AGGREGATE

int32_t Cy_ColumnSet::get_curcol(Cy_Variant& out) const
{
    out = int32_t(m_col);
    return 0;
}

int32_t Cy_ColumnSet::get_currow(Cy_Variant& out) const
{
    // This is the row whose group the set covers, and the one the reads and aggregates above go
    // by.
    out = int32_t(m_row);
    return 0;
}

int32_t Cy_ColumnSet::get_rowidx(Cy_Variant& out) const
{
    // Only reported, not used for reading cells. The constructor fills it with the row when it was
    // given a negative raw row and the row itself is not negative.
    out = int32_t(m_rawRow);
    return 0;
}

int32_t Cy_ColumnSet::get_pivotidx(Cy_Variant& out) const
{
    out = int32_t(m_pivotidx);
    return 0;
}
