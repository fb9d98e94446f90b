// The decoding's row helpers: finding the rows of a record's key, the quote
// groups of "QTDT" records, and the writes that touch a cell only when its
// text changed, recording what changed for the callback.
#include "Tyrse/Binding/Cy_PushDecoder.h"

#include "lumbase/value/Cy_VariantArray.h"
#include "lumdata/Cy_Dataset.h"
#include "Tyrse/Binding/Cy_CallBackArgObj.h"
#include "Tyrse/Binding/Cy_PushCells.h"

namespace {

// The row type the lookups pass over.
constexpr int kSkippedRowType = 16;

const char* TextOf(const Cy_XString& text)
{
    return text.GetString() ? text.GetString() : "";
}

// A cell's text; false when the cell cannot be read.
bool ReadCell(const Cy_Dataset& dataset, int32_t row, int32_t col, Cy_XString& out)
{
    Cy_Variant cell;
    if (col < 0 || !dataset.GetColumn(row, col, cell))
        return false;
    // An empty cell reads as the empty text, not as the name of its tag.
    out = cell.IsEmptyOrNull() ? Cy_XString() : cell.Deref().ToString();
    return true;
}

int32_t ColumnOf(const Cy_Dataset& dataset, const Cy_XString& name)
{
    return dataset.GetColIndex(TextOf(name));
}

// Whether row holds every key value (the first one already compared).
bool FurtherKeysMatch(const Cy_Dataset& dataset, const Cy_VariableArrayObject& keyFields, const Cy_XStrArray& values,
                      int32_t row)
{
    for (int k = 1; k < keyFields.GetCount(); ++k) {
        const int32_t col = ColumnOf(dataset, keyFields.GetAt(k).name);
        if (col < 0)
            continue;
        if (!CellHolds(dataset, row, col, values.GetAt(k), true))
            return false;
    }
    return true;
}

bool RowMatches(const Cy_Dataset& dataset, const Cy_VariableArrayObject& keyFields, const Cy_XStrArray& values,
                int32_t row, int32_t firstCol)
{
    if (dataset.GetRowType(row) == kSkippedRowType)
        return false;
    return CellHolds(dataset, row, firstCol, values.GetAt(0), true) && FurtherKeysMatch(dataset, keyFields, values, row);
}

// The first matching row by the key table: true when the table answered
// (rows filled or, for a row that no longer holds its key, the table
// dropped and false).
bool FindFirstByIndex(Cy_Dataset& dataset, const Cy_VariableArrayObject& keyFields, const Cy_XStrArray& values,
                      int32_t firstCol, Cy_PushKeyIndex& index, std::vector<int32_t>& rows)
{
    const std::vector<int32_t>* candidates = index.Candidates(dataset, firstCol, values.GetAt(0));
    if (!candidates)
        return false;
    for (const int32_t row : *candidates) {
        if (RowMatches(dataset, keyFields, values, row, firstCol)) {
            rows.push_back(row);
            return true;
        }
        if (!CellHolds(dataset, row, firstCol, values.GetAt(0), true)) {
            index.Invalidate();
            return false;
        }
    }
    return false;
}

Cy_CallBackArgObj* NewArgument(int32_t row, Cy_ObjectPtrT<Cy_CallBackArgObjArrayObject>& list)
{
    if (!list)
        list = new Cy_CallBackArgObjArrayObject();
    Cy_ObjectPtrT<Cy_CallBackArgObj> argument(new Cy_CallBackArgObj());
    argument->row = row;
    if (!list || list->Add(Cy_ObjectPtr(argument.Get())) < 0)
        return nullptr;
    return argument.Get();
}

void AddChanged(Cy_CallBackArgObj& argument, const Cy_XString& column)
{
    if (!argument.changedColumns)
        argument.changedColumns = new Cy_XStrArrayObject();
    if (argument.changedColumns)
        (void)argument.changedColumns->Add(column);
}

bool HoldsChanged(const Cy_CallBackArgObj& argument, const Cy_XString& column)
{
    const Cy_XStrArrayObject* columns = argument.changedColumns.Get();
    for (int i = 0; columns && i < columns->GetCount(); ++i)
        if (columns->GetAt(i).CompareNoCase(TextOf(column)) == 0)
            return true;
    return false;
}

Cy_CallBackArgObj* ArgumentOfRow(const Cy_CallBackArgObjArrayObject* list, int32_t row)
{
    for (int i = 0; list && i < list->GetCount(); ++i) {
        auto* argument = static_cast<Cy_CallBackArgObj*>(list->GetObjectAt(i));
        if (argument && argument->row == row)
            return argument;
    }
    return nullptr;
}

}  // namespace

int32_t FindRowsByKey(Cy_Dataset& dataset, const Cy_VariableArrayObject* keyFields, const Cy_XStrArray& values,
                      std::vector<int32_t>& rows, bool firstOnly, Cy_PushKeyIndex* index)
{
    if (dataset.GetRowCount() < 1 || !keyFields || keyFields->GetCount() == 0 ||
        keyFields->GetCount() != values.GetCount())
        return 0;
    const int32_t firstCol = ColumnOf(dataset, keyFields->GetAt(0).name);
    if (firstCol < 0)
        return 0;
    if (firstOnly && index && FindFirstByIndex(dataset, *keyFields, values, firstCol, *index, rows))
        return 0;
    const int32_t count = dataset.GetRowCount();
    for (int32_t row = 0; row < count; ++row) {
        if (!RowMatches(dataset, *keyFields, values, row, firstCol))
            continue;
        rows.push_back(row);
        if (firstOnly)
            break;
    }
    return 0;
}

int32_t SetColumnIfChanged(plat::CriticalSection& lock, Cy_Dataset& dataset, int32_t row, const Cy_XString& column,
                           const Cy_XString& value, Cy_CallBackArgObj& argument)
{
    const int32_t col = ColumnOf(dataset, column);
    Cy_XString text;
    if (!ReadCell(dataset, row, col, text) || text.CompareNoCase(TextOf(value)) == 0)
        return 0;
    Cy_Variant written;
    written.Set(value);
    {
        plat::CriticalSectionLock held(lock);
        (void)dataset.SetColumn(row, col, written);
    }
    AddChanged(argument, column);
    return 1;
}

int32_t ApplyQuoteGroups(plat::CriticalSection& lock, Cy_Dataset& dataset, const Cy_XStrArray& values,
                         Cy_ObjectPtrT<Cy_CallBackArgObjArrayObject>& list)
{
    static const char* const kGroupColumns[] = {"Volume", "Type", "Price", "sCount", "TotalVolume"};
    bool present[5];
    for (int i = 0; i < 5; ++i)
        present[i] = dataset.GetColIndex(kGroupColumns[i]) > -1;
    const int32_t n = values.GetCount();
    if (n <= 2)
        return 0;
    for (int32_t start = 2, k = 0; start < n; start += 5, ++k) {
        Cy_ObjectPtrT<Cy_CallBackArgObj> argument(new Cy_CallBackArgObj());
        if (!argument)
            return 0;
        int changed = 0;
        for (int32_t j = 0; j < 5; ++j) {
            if (!present[j] || start + j >= n)
                continue;
            changed += SetColumnIfChanged(lock, dataset, k, Cy_XString(kGroupColumns[j]), values.GetAt(start + j),
                                          *argument);
        }
        if (changed == 0)
            continue;
        argument->row = k;
        if (!list)
            list = new Cy_CallBackArgObjArrayObject();
        if (list)
            (void)list->Add(Cy_ObjectPtr(argument.Get()));
    }
    return 0;
}

void SetColumnInRows(plat::CriticalSection& lock, Cy_Dataset& dataset, const std::vector<int32_t>& rows,
                     const Cy_XString& column, const Cy_XString& value,
                     Cy_ObjectPtrT<Cy_CallBackArgObjArrayObject>& list)
{
    const int32_t col = ColumnOf(dataset, column);
    for (const int32_t row : rows) {
        Cy_XString text;
        if (!ReadCell(dataset, row, col, text) || text.Compare(TextOf(value)) == 0)
            continue;
        if (Cy_CallBackArgObj* argument = ArgumentOfRow(list.Get(), row)) {
            if (!HoldsChanged(*argument, column))
                AddChanged(*argument, column);
        } else if (Cy_CallBackArgObj* made = NewArgument(row, list)) {
            AddChanged(*made, column);
        }
        Cy_Variant written;
        written.Set(value);
        plat::CriticalSectionLock held(lock);
        (void)dataset.SetColumn(row, col, written);
    }
}
