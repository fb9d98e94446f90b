// Script methods of a dataset over its columns, cells and rows: adding,
// renaming and deleting columns, reading and writing cells, moving and
// selecting rows, copying a row from another dataset, and re-applying the
// filter and the keys.
//
// Argument rules every handler shares: rows are visible rows, converted to
// integers; a column is a STRING id (data columns first, then constants) or
// an integer index over both. A wrong argument count answers a neutral
// result and code 0; a column that does not exist answers the missing-column
// warning, which the interpreter reports and the script survives.
#include "lumdata/Cy_Dataset.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/core/Cy_CString.h"
#include "lumbase/error/Cy_ErrorAgent.h"

#include <string>
#include <vector>

namespace {

// "Cannot found the specified column(%s) in Dataset."
constexpr int32_t kMissingColumn = 0x00010013;

// The argument is turned into text, so the warning carries the id or index as the script gave it.
// Handlers return this code directly, which ends the call with the warning instead of 0.
int32_t MissingColumn(Cy_Variant& result, const Cy_Variant& column)
{
    return CyReturnErrorInfo(result, kMissingColumn, Cy_Variant(column.ToString()));
}

// The tag is read behind a reference, so a variable holding text counts as text. Text made of
// digits is still an id: "2" looks for a column named 2, not for index 2.
bool IsText(const Cy_Variant& value)
{
    return value.Deref().GetTag() == CY_VT_STRING;
}

// The dataset a value holds, or null.
Cy_Dataset* DatasetOf(const Cy_Variant& value)
{
    // The type test must come before the cast, since a script can pass an object of another class.
    // Callers have to handle null.
    Cy_Object* object = value.ToObject();
    return object && object->IsInstanceOf(Cy_Dataset::_TypeCode()) ? static_cast<Cy_Dataset*>(object) : nullptr;
}

// A constant column argument: an id among the constants only, or an index
// among them; -1 outside.
int ConstArgument(const Cy_Dataset& ds, const Cy_Variant& value)
{
    // Unlike ColumnArgument, indexes here start at the first constant. With 3 data columns, the
    // first constant is 0 here and 3 there.
    if (IsText(value))
        return ds.GetConsts().IndexOf(value.ToString().GetString());
    const int pos = value.ToInt32();
    return pos >= 0 && pos < ds.GetConstCount() ? pos : -1;
}

}  // namespace

// Resolves a script's column argument to one index over data columns and constants. With 5 data
// columns and 2 constants, 5 is the first constant and 7 gives -1. Callers test for a negative
// result before they use the index.
int Cy_Dataset::ColumnArgument(const Cy_Variant& value) const
{
    if (IsText(value))
        return GetColIndex(value.ToString().GetString());
    const int col = value.ToInt32();
    return col >= 0 && col < GetTotalColCount() ? col : -1;
}

// Forwards a script call to a row operation that exists only on Cy_NormalDataset. The type test
// guards the downcast; a dataset of another kind answers Fallback with code 0, so the script goes
// on.
template <auto Handler, int Fallback>
int32_t Cy_Dataset::NormalOnly(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (IsInstanceOf(Cy_NormalDataset::_TypeCode()))
        return (static_cast<Cy_NormalDataset*>(this)->*Handler)(args, argc, result);
    // With CY_DS_KEEP_RESULT the assignment is not compiled in, and the result stays as the
    // interpreter passed it.
    if constexpr (Fallback != CY_DS_KEEP_RESULT)
        result = int32_t(Fallback);
    return 0;
}

// The row operations the method table publishes.
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_addRow, -1>(const Cy_Variant*, int, Cy_Variant&);
// The template body is defined in this source file, so a handler and fallback pair used from
// another one needs its own instantiation here, or the program does not link.
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_insertRow, -1>(const Cy_Variant*, int,
                                                                                  Cy_Variant&);
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_deleteRow, 0>(const Cy_Variant*, int, Cy_Variant&);
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_deleteAll, 0>(const Cy_Variant*, int, Cy_Variant&);
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_deleteMultiRows, 0>(const Cy_Variant*, int,
                                                                                       Cy_Variant&);
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_copyData, 0>(const Cy_Variant*, int, Cy_Variant&);
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_mergeData, 0>(const Cy_Variant*, int, Cy_Variant&);
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_appendData, 0>(const Cy_Variant*, int,
                                                                                  Cy_Variant&);
// These two operations leave the result untouched on other kinds of dataset, where the ones above
// answer -1 or 0.
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_applyChange, Cy_Dataset::CY_DS_KEEP_RESULT>(
    const Cy_Variant*, int, Cy_Variant&);
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_reset, Cy_Dataset::CY_DS_KEEP_RESULT>(
    const Cy_Variant*, int, Cy_Variant&);
template int32_t Cy_Dataset::NormalOnly<&Cy_NormalDataset::method_assign, 0>(const Cy_Variant*, int, Cy_Variant&);

// --- columns -------------------------------------------------------------------------------------

int32_t Cy_Dataset::method_addColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Set first, so that too few arguments or a refused id answer -1 without touching the columns.
    result = int32_t(-1);
    if (argc < 2)
        return 0;
    int type;
    // The type may be a name or a type number. Only a name goes through the lookup; a number is
    // handed on as given.
    if (IsText(args[1])) {
        // Type names are matched without regard to case.
        std::string name = args[1].ToString().GetString();
        for (char& c : name)
            c = lum::AsciiUpper(c);
        type = Cy_ColArrayObject::GetTypeNo(name.c_str());
    } else {
        type = args[1].ToInt32();
    }
    const int size = argc >= 3 ? args[2].ToInt32() : 256;
    const Cy_XString id = args[0].ToString();
    // Ids start with an ASCII character: the writers and the expression
    // compiler take them as names.
    if (id.IsEmpty() || static_cast<unsigned char>(id.GetString()[0]) >= 0x80)
        return 0;
    result = int32_t(AddColumn(id, int16_t(type), int16_t(size), 0));
    return 0;
}

int32_t Cy_Dataset::method_deleteColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = false;
    // Deleting a column would lose the original values that change
    // tracking keeps.
    if (m_updateControl || argc != 1)
        return 0;
    // The index may also be that of a constant, and DeleteColumn receives it in the combined
    // numbering.
    const int col = ColumnArgument(args[0]);
    if (col < 0)
        return MissingColumn(result, args[0]);
    result = bool(DeleteColumn(col) != 0);
    return 0;
}

int32_t Cy_Dataset::method_getColID(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1)
        return 0;
    const int col = args[0].ToInt32();
    const int rawColumns = GetRawColCount();
    // The index runs over both kinds of column: with 3 data columns, 4 reads constant 1 (4 - 3).
    if (col >= 0 && col < rawColumns) {
        if (const Cy_ColInfo* info = GetRawColInfo(col))
            result = info->GetId();
    } else if (const Cy_Variable* constant = GetConsts().GetAt(col - rawColumns); col >= 0 && constant) {
        result = constant->name;
    }
    return 0;
}

int32_t Cy_Dataset::method_getConstColID(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1)
        return 0;
    if (const Cy_Variable* constant = GetConsts().GetAt(args[0].ToInt32()))
        result = constant->name;
    return 0;
}

int32_t Cy_Dataset::method_getColumnInfo(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 1)
        return 0;
    const int col = ColumnArgument(args[0]);
    // A constant or an unknown column gives a null object here, not the missing-column warning,
    // because only data columns have a Cy_ColInfo.
    result.SetObject(col >= 0 && col < GetRawColCount() ? GetRawColInfo(col) : nullptr, 0);
    return 0;
}

int32_t Cy_Dataset::method_updateColID(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = int32_t(-1);
    if (argc != 2)
        return 0;
    const int col = ColumnArgument(args[0]);
    if (col < 0)
        return MissingColumn(result, args[0]);
    result = int32_t(UpdateColumnID(col, args[1].ToString().GetString()));
    return 0;
}

// --- cells ---------------------------------------------------------------------------------------

namespace {

using CellRead = int (Cy_Dataset::*)(int, int, Cy_Variant&, int) const;

// getColumn and getOrgColumn: row, column, pivot.
int32_t ReadCell(const Cy_Dataset& ds, const Cy_Variant* args, int argc, CellRead read, Cy_Variant& result)
{
    // Shared body of the two cell reads, which differ only in the member function passed in. Too
    // few arguments or a row outside the visible range leave the result untouched.
    if (argc < 2)
        return 0;
    const int row = args[0].ToInt32();
    // The row is tested before the column, so a bad row ends the call quietly even when the column
    // does not exist either.
    if (row < 0 || row >= ds.GetRowCount())
        return 0;
    const int col = ds.ColumnArgument(args[1]);
    if (col < 0)
        return MissingColumn(result, args[1]);
    (ds.*read)(row, col, result, argc >= 3 ? args[2].ToInt32() : -1);
    // The value returned by the read itself is dropped; the script sees only what the read left in
    // the result.
    return 0;
}

}  // namespace

int32_t Cy_Dataset::method_getColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ReadCell(*this, args, argc, &Cy_Dataset::GetColumn, result);
}

int32_t Cy_Dataset::method_getOrgColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ReadCell(*this, args, argc, &Cy_Dataset::GetOrgColumn, result);
}

int32_t Cy_Dataset::method_getDeletedColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Too few arguments are an error code here, not the quiet neutral answer that getColumn gives.
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    if (!IsInstanceOf(Cy_NormalDataset::_TypeCode()))
        return 0;
    const auto* self = static_cast<const Cy_NormalDataset*>(this);
    const int row = args[0].ToInt32();
    const Cy_Variant& which = args[1].Deref();
    // An INT32 or DOUBLE is a column index and goes straight to the recordset. A value with
    // another tag is turned into text and looked up as an id.
    if (which.GetTag() == CY_VT_INT32 || which.GetTag() == CY_VT_DOUBLE) {
        const Cy_Recordset& store = self->GetRecordset();
        result = store ? store->GetDeletedColumn(row, which.ToInt32()) : Cy_Variant::_CyNullVariant;
    } else {
        result = self->GetDelColumn(row, which.ToString().GetString());
    }
    return 0;
}

int32_t Cy_Dataset::method_setColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = false;
    if (argc < 3)
        return 0;
    const int row = args[0].ToInt32();
    // The row must be valid even when the column is a constant, so an empty dataset refuses the
    // write here. setConstColumn needs no row.
    if (row < 0 || row >= GetRowCount())
        return 0;
    const int col = ColumnArgument(args[1]);
    if (col < 0)
        return MissingColumn(result, args[1]);
    // The two writers report in opposite ways: the result is true when SetColumn answers 0, but
    // when SetConstColumn answers nonzero. With 4 data columns, column 5 writes constant 1.
    const int rawColumns = GetRawColCount();
    if (col < rawColumns)
        result = bool(SetColumn(row, col, args[2], argc >= 4 ? args[3].ToInt32() : -1) == 0);
    else
        result = bool(SetConstColumn(col - rawColumns, args[2]) != 0);
    return 0;
}

int32_t Cy_Dataset::method_setConstColumn(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc != 2)
        return 0;
    const int pos = ConstArgument(*this, args[0]);
    // An unknown constant gives false, without the missing-column warning. The position test comes
    // first, so -1 does not reach SetConstColumn.
    result = bool(pos >= 0 && SetConstColumn(pos, args[1]) != 0);
    return 0;
}

// --- rows ----------------------------------------------------------------------------------------

int32_t Cy_Dataset::method_moveRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = int32_t(argc == 2 ? MoveRow(args[0].ToInt32(), args[1].ToInt32()) : -1);
    return 0;
}

int32_t Cy_Dataset::method_exchangeRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = bool(argc == 2 && ExchangeRow(args[0].ToInt32(), args[1].ToInt32()) != 0);
    return 0;
}

int32_t Cy_Dataset::method_selectRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int row = argc >= 1 ? args[0].ToInt32() : -1;
    // The answer is the selection state before the call, so it has to be read before SetSelect
    // changes it. One argument selects the row, two set it to the second argument, and three or
    // more only read it.
    result = bool(argc >= 1 && GetSelect(row) != 0);
    if (argc == 1)
        SetSelect(row, 1);
    else if (argc == 2)
        SetSelect(row, args[1].ToBoolean() ? 1 : 0);
    return 0;
}

int32_t Cy_Dataset::method_filterRow(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc == 1)
        FilterRow(args[0].ToInt32(), 1);
    return 0;
}

int32_t Cy_Dataset::method_filter(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 1) {
        result = int32_t(-1);
        return 0;
    }
    // The new text has to be in place before ReFilter runs. EMPTY or NULL sets an empty filter,
    // while a call without arguments applies the current one again.
    if (argc == 1)
        SetCurrentFilterStr(args[0].IsEmptyOrNull() ? Cy_XString() : args[0].ToString());
    result = int32_t(ReFilter(1));
    return 0;
}

int32_t Cy_Dataset::method_updateSortGroup(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc > 1) {
        result = false;
        return 0;
    }
    // Works as in method_filter: an argument replaces the key text before the rows are sorted or
    // grouped, and none reuses the current keys. Too many arguments leave both keys and rows
    // alone.
    if (argc == 1)
        SetCurrentKeyStr(args[0].IsEmptyOrNull() ? Cy_XString() : args[0].ToString());
    result = bool(SortOrGroup() != 0);
    return 0;
}

// --- copying a row -------------------------------------------------------------------------------

int32_t Cy_Dataset::method_copyRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 3)
        return CY_E_MORE_ARGUMENTS;
    result = false;
    const int toRow = args[0].ToInt32();
    if (!IsInstanceOf(Cy_NormalDataset::_TypeCode()) || toRow < 0 || toRow >= GetRowCount())
        return 0;
    const Cy_Dataset* source = DatasetOf(args[1]);
    const int fromRow = args[2].ToInt32();
    // The source is tested first, since its row count is read in the same condition. Nothing has
    // been written yet when this returns false.
    if (!source || fromRow < 0 || fromRow >= source->GetRowCount())
        return 0;

    // (target column, source column id) pairs.
    struct Pair {
        int target;
        Cy_XString sourceId;
    };
    std::vector<Pair> pairs;
    const Cy_XString list = argc >= 4 && !args[3].IsEmptyOrNull() ? args[3].ToString() : Cy_XString();
    if (!list.IsEmpty()) {
        const char* text = list.GetString();
        const int length = list.GetLength();
        // Splits the list at commas. For "a,b=c" (length 5) start goes 0, 2, 6 and the loop ends.
        // For "a," it takes one more turn at start 2, whose empty item is skipped.
        for (int start = 0; start <= length;) {
            int stop = start;
            while (stop < length && text[stop] != ',')
                ++stop;
            Cy_XString item(text + start, stop - start);
            start = stop + 1;
            if (item.IsEmpty())
                continue;
            Cy_XString targetId = item;
            Cy_XString sourceId = item;
            // An item is "target=source", split at the first equals sign: "x = y" fills x from y,
            // and "x=" fills x from the source's own x. Without a sign, the same id serves both
            // sides.
            if (const int equals = item.Find('=', 0); equals >= 0) {
                targetId = item.Left(equals);
                sourceId = item.Mid(equals + 1, -1);
                targetId.Trim(' ');
                sourceId.Trim(' ');
                if (sourceId.IsEmpty())
                    sourceId = targetId;
            }
            const int target = GetColIndex(targetId.GetString());
            // An item whose id is missing on either side is dropped without a warning, and the
            // other items are still copied.
            if (target >= 0 && source->GetColIndex(sourceId.GetString()) >= 0)
                pairs.push_back(Pair{target, sourceId});
        }
    } else {
        const int sourceColumns = source->GetRawColCount();
        for (int col = 0; col < sourceColumns; ++col) {
            const Cy_ColInfo* info = source->GetRawColInfo(col);
            // A null info gives -1, so the push below, which reads the info again, is not reached
            // with null.
            const int target = info ? GetColIndex(info->GetId().GetString()) : -1;
            if (target >= 0)
                pairs.push_back(Pair{target, info->GetId()});
        }
    }

    // toRow is a visible row, while the update below addresses stored rows, so it is translated
    // once before the loop.
    const int raw = GetRawIndex(toRow, -1);
    for (const Pair& pair : pairs) {
        Cy_Variant value;
        source->GetColumn(fromRow, source->GetColIndex(pair.sourceId.GetString()), value, -1);
        Cy_Variant oldValue;
        Cy_Variant newValue;
        // When the conversion answers false, the column is skipped and the copy goes on. An update
        // that answers 0 or less ends the call with false and no event; columns written before it
        // keep their new values.
        if (ConvertCellValue(raw, pair.target, -1, value, oldValue, newValue) &&
            UpdateRawColumn(raw, pair.target, -1, newValue) <= 0)
            return 0;
    }

    // One event stands for the whole row, so it carries column index -1 and an empty id. The
    // value-changed event reuses the same info and follows only when the target is the current
    // row.
    if (IsEventAllowed(CY_DSEVENT_ONCOLUMNCHANGED)) {
        Cy_ObjectPtrT<Cy_DSColChangeEventInfo> info(
            new Cy_DSColChangeEventInfo(toRow, -1, -1, Cy_XString(), Cy_Variant(Cy_XString()), Cy_Variant()));
        FireSlot(CY_DSEVENT_ONCOLUMNCHANGED, info.Get(), 0);
        if (toRow == m_rowPosition && IsEventAllowed(CY_DSEVENT_ONVALUECHANGED))
            FireSlot(CY_DSEVENT_ONVALUECHANGED, info.Get(), 0);
    }
    // Also reached when no column matched, because an empty pair list passes through the loop
    // without a failure.
    result = true;
    return 0;
}
