// The grid's script methods of its core: the format size lists, the real
// (pixel) sizes of columns and rows, the fit operations, the data-row
// mapping and the head and summary values. Every handler takes (arguments, count,
// out result) and returns a result code; a failing one leaves the result
// as it set it first.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Keywords/Cy_GridKeywords.h"

#include "lumdata/Cy_FilteredDataset.h"

#include "lumbase/core/Cy_ResultCodes.h"

namespace {

// Tells the script that an index, pivot or size was refused, while kNothingToWorkOn means the list
// or the body sizes it needs are absent or empty.
constexpr int32_t kOutOfRange = 0x5000002;
constexpr int32_t kNothingToWorkOn = 0x7fffffff;

// The tag is read after Deref, so a number 0 or 1 is not taken for a flag. This is what tells
// (index, flag) from (outer, inner) in the readers below.
bool IsBool(const Cy_Variant& value) { return value.Deref().GetTag() == CY_VT_BOOLEAN; }

// The arguments of the real-size methods once read: the pivot (or the
// record), the column (or the sub-row), the size and the band-index flag.
struct SizeArgs {
    int32_t outer = 0;
    int32_t inner = 0;
    int32_t size = 0;
    // True: inner counts within the body band. False: it is a format index that also counts the
    // left columns or head rows before the body.
    bool bandIndex = true;
    // Cleared when just a record was given; method_getRealRowSize then measures the whole record.
    bool hasInner = true;
};

// [outer,]inner[,flag] for the getters: two arguments are (inner, flag)
// when the second is a boolean.
SizeArgs ReadGetArgs(const Cy_Variant* args, int argc, bool innerFirst)
{
    // innerFirst decides where a lone index goes: false puts it in inner, true puts it in outer
    // and clears hasInner. So (3, true) is column 3 for the column getter but record 3 for the row
    // getter, while (3, 1) is outer 3, inner 1 for both.
    SizeArgs a;
    if (argc == 1) {
        (innerFirst ? a.outer : a.inner) = args[0].ToInt32();
        if (innerFirst)
            a.hasInner = false;
    } else if (argc == 2 && IsBool(args[1])) {
        (innerFirst ? a.outer : a.inner) = args[0].ToInt32();
        a.bandIndex = args[1].ToBoolean() != 0;
        if (innerFirst)
            a.hasInner = false;
    } else if (argc >= 2) {
        a.outer = args[0].ToInt32();
        a.inner = args[1].ToInt32();
        if (argc >= 3)
            a.bandIndex = args[2].ToBoolean() != 0;
    }
    return a;
}

// [outer,]inner,size[,flag] for the setters.
SizeArgs ReadSetArgs(const Cy_Variant* args, int argc, int32_t outerDefault)
{
    SizeArgs a;
    // Stays in force for the forms without an outer index: with a default of 0, (4, 80) sets
    // column 4 of pivot 0 to 80, and (1, 4, 80) does so for pivot 1.
    a.outer = outerDefault;
    if (argc == 2) {
        a.inner = args[0].ToInt32();
        a.size = args[1].ToInt32();
    } else if (argc == 3 && IsBool(args[2])) {
        a.inner = args[0].ToInt32();
        a.size = args[1].ToInt32();
        a.bandIndex = args[2].ToBoolean() != 0;
    } else if (argc >= 3) {
        a.outer = args[0].ToInt32();
        a.inner = args[1].ToInt32();
        a.size = args[2].ToInt32();
        if (argc >= 4)
            a.bandIndex = args[3].ToBoolean() != 0;
    }
    return a;
}

}  // namespace

int32_t Cy_Grid::method_getCellPos(const Cy_Variant*, int, Cy_Variant& result)
{
    result = Cy_Variant(m_current.m_nCell);
    return 0;
}

int32_t Cy_Grid::FormatCount(Cy_CellSizeList* list, Cy_Variant& result)
{
    // Set before the null test, so a grid without the list still hands the script a count of 0
    // beside the failure code.
    result = Cy_Variant(0);
    if (!list)
        return kNothingToWorkOn;
    result = Cy_Variant(list->Count());
    return 0;
}

int32_t Cy_Grid::method_getFormatColCount(const Cy_Variant*, int, Cy_Variant& result)
{
    return FormatCount(m_pCols, result);
}

int32_t Cy_Grid::method_getFormatRowCount(const Cy_Variant*, int, Cy_Variant& result)
{
    return FormatCount(m_pRows, result);
}

int32_t Cy_Grid::FormatSize(Cy_CellSizeList* list, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // -1 marks "no size", as 0 could be a real one; it stays when the argument, the list or the
    // entry is missing.
    result = Cy_Variant(-1);
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    if (!list)
        return kNothingToWorkOn;
    Cy_CellSize* entry = list->Get(args[0].ToInt32());
    if (!entry)
        return kOutOfRange;
    return entry->GetProperty(Cy_XString("size"), result);
}

int32_t Cy_Grid::method_getFormatColSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return FormatSize(m_pCols, args, argc, result);
}

int32_t Cy_Grid::method_getFormatRowSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return FormatSize(m_pRows, args, argc, result);
}

int32_t Cy_Grid::method_getFormatRowProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // No default is written to result here, so on these early returns it keeps what the caller
    // passed in.
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    if (!m_pRows)
        return kNothingToWorkOn;
    Cy_CellSize* entry = m_pRows->Get(args[0].ToInt32());
    if (!entry)
        return kOutOfRange;
    return entry->GetProperty(args[1].Deref().ToString(), result);
}

// --- real sizes ---------------------------------------------------------------------------------

int32_t Cy_Grid::method_getRealColSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(0);
    if (!m_pBodyColSizes->GetPerRecord() || !m_pCols)
        return kNothingToWorkOn;
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    // One argument (or one with the flag) is the column of pivot 0.
    const SizeArgs a = ReadGetArgs(args, argc, false);
    const int32_t pivot = argc == 1 || (argc == 2 && IsBool(args[1])) ? 0 : a.outer;
    int32_t col = a.inner;
    if (pivot < 0)
        return kOutOfRange;
    const int32_t left = m_pCols->CountLeft();
    // A negative column asks for the width of the whole pivot. The max with 1 keeps pivot 0 valid
    // in a grid that has no pivots; a pivot past the end gives 0 and still succeeds.
    if (col < 0) {
        if (pivot < std::max(m_nPivotCount, 1))
            result = Cy_Variant(m_pBodyColSizes->SumSizes(pivot, pivot, 0, m_pBodyColSizes->GetPerRecord() - 1, false));
        return 0;
    }
    // With two left columns and the flag false, column 5 is body column 3; with the flag true it
    // is body column 5. An index outside the body is no error and leaves result at 0.
    const int32_t bodyCol = a.bandIndex ? col : col - left;
    if (pivot < std::max(m_nPivotCount, 1) && bodyCol >= 0 && bodyCol < m_pBodyColSizes->GetPerRecord())
        result = Cy_Variant(m_pBodyColSizes->GetSize(pivot, bodyCol, false));
    // A lone index is a format column, so this replaces the value read above. With 2 left and 4
    // body columns, column 1 reads the left sizes, column 3 reads body column 1, and column 6
    // reads right column 0.
    if (argc == 1) {
        // A format column: left, body at pivot 0 or right.
        const int32_t body = m_pCols->CountBody();
        if (col < left)
            result = Cy_Variant(m_pLeftColSizes->GetSize(0, col, false));
        else if (col < left + body)
            result = Cy_Variant(m_pBodyColSizes->GetSize(0, col - left, false));
        else
            result = Cy_Variant(m_pRightColSizes->GetSize(0, col - left - body, false));
    }
    return 0;
}

int32_t Cy_Grid::method_setRealColSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (!m_pBodyColSizes->GetPerRecord() || !m_pCols)
        return kNothingToWorkOn;
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    const SizeArgs a = ReadSetArgs(args, argc, 0);
    // -1 passes as an inner index because it addresses all body columns of the pivot; anything
    // lower is refused.
    if (a.size < 0 || a.inner < -1 || a.outer < 0)
        return kOutOfRange;
    const int32_t left = m_pCols->CountLeft();
    // The sizes are stored by body column, while the event reports both numberings. With two left
    // columns, index 4 is body 4 and format 6 when the flag is true, body 2 and format 4 when it
    // is false.
    const int32_t bodyCol = a.bandIndex || a.inner < 0 ? a.inner : a.inner - left;
    const int32_t formatCol = a.bandIndex && a.inner >= 0 ? a.inner + left : a.inner;
    int32_t oldSize = -1, outcome = a.size;
    if (bodyCol == -1) {
        // Stops at the first column that cannot be set; those already written keep the new size.
        // oldSize stays -1, as there is no single previous width to report.
        for (int32_t c = 0; c < m_pBodyColSizes->GetPerRecord() && outcome >= 0; ++c)
            if (m_pBodyColSizes->SetSize(a.outer, c, a.size, false) < 0)
                outcome = -1;
    } else {
        // A negative old size means the column does not exist, and the short circuit then skips
        // the write.
        oldSize = m_pBodyColSizes->GetSize(a.outer, bodyCol, false);
        if (oldSize < 0 || m_pBodyColSizes->SetSize(a.outer, bodyCol, a.size, false) < 0)
            outcome = -1;
    }
    // A refused write still returns 0; the script sees it as a false result, and no reset is
    // requested.
    if (outcome >= 0) {
        (void)RequestReset1(5);
        result = Cy_Variant(true);
    }
    // The event is sent for failures too, with an outcome of -1. It is held back while bit 1 of
    // the effective fit type is set.
    if (!(m_layoutFlags.m_nAutoFitType & 1))
        (void)FireRealSizeEvent(1, a.outer, bodyCol, formatCol, oldSize, outcome);
    return 0;
}

int32_t Cy_Grid::method_getRealRowSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(0);
    if (!m_pBodyRowSizes->GetPerRecord() || !m_pRows)
        return kNothingToWorkOn;
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    SizeArgs a = ReadGetArgs(args, argc, true);
    // -1 stands for "no sub-row given" and leads to the total of the record below.
    int32_t row = a.outer, subRow = a.hasInner ? a.inner : -1;
    if (row < 0)
        return kOutOfRange;
    const int32_t perRecord = m_pBodyRowSizes->GetPerRecord();
    if (subRow >= 0) {
        if (!a.bandIndex) {
            // The band must be looked up before subRow is converted, since the conversion
            // overwrites the format row it needs. Head and summary rows then replace the record by
            // their band code, which the tests below compare as a row code.
            const int32_t band = GetBandTypeFormatRow(subRow);
            subRow = FmtRow2SubRow(subRow);
            if (band == kBandHead || band == kBandSumm)
                row = band;
        }
        if (row >= 0 && row < m_nRowCount && subRow < perRecord)
            result = Cy_Variant(m_pBodyRowSizes->GetSize(row, subRow, true));
        else if (row == kRowHead)
            result = Cy_Variant(m_pHeadRowSizes->GetSize(0, subRow, false));
        else if (row == kRowSumm)
            result = Cy_Variant(m_pSummRowSizes->GetSize(0, subRow, false));
        return 0;
    }
    // Summed in 64 bits so that adding the head and summary heights cannot overflow; the result is
    // capped at INT32_MAX instead of wrapping.
    int64_t total = 0;
    if (row < m_nRowCount)
        total = m_pBodyRowSizes->SumSizes(row, row, 0, perRecord - 1, true);
    // With the flag false, a record of 60 with a visible head of 24 and summary of 20 gives 104. A
    // record past the last one adds nothing itself, but the head and summary still count.
    if (!a.bandIndex)
        total += int64_t(m_pHeadRowSizes->GetVisibleTotal()) + m_pSummRowSizes->GetVisibleTotal();
    result = Cy_Variant(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    return 0;
}

int32_t Cy_Grid::method_setRealRowSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (!m_pBodyRowSizes->GetPerRecord() || !m_pRows)
        return kNothingToWorkOn;
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    // (row, size), (row, size, flag), (row, sub-row, size[, flag]).
    SizeArgs a;
    // ReadSetArgs does not fit, because the first of two values is the record here, not the inner
    // index. Without a sub-row inner stays 0, so (3, 40) sets the first sub-row of record 3.
    a.outer = args[0].ToInt32();
    if (argc == 2 || (argc == 3 && IsBool(args[2]))) {
        a.size = args[1].ToInt32();
        if (argc == 3)
            a.bandIndex = args[2].ToBoolean() != 0;
    } else {
        a.inner = args[1].ToInt32();
        a.size = args[2].ToInt32();
        if (argc >= 4)
            a.bandIndex = args[3].ToBoolean() != 0;
    }
    if (a.size < 0 || a.inner < -1 || a.outer < 0)
        return kOutOfRange;
    const int32_t head = m_pRows->CountHead();
    // Same double numbering as for columns: with one head row and the flag true, sub-row 0 is
    // format row 1.
    const int32_t subRow = a.bandIndex || a.inner < 0 ? a.inner : a.inner - head;
    const int32_t formatRow = a.bandIndex && a.inner >= 0 ? a.inner + head : a.inner;
    int32_t oldSize = -1, outcome = a.size;
    if (subRow == -1) {
        for (int32_t s = 0; s < m_pBodyRowSizes->GetPerRecord() && outcome >= 0; ++s)
            if (m_pBodyRowSizes->SetSize(a.outer, s, a.size, true) < 0)
                outcome = -1;
    } else {
        oldSize = m_pBodyRowSizes->GetSize(a.outer, subRow, true);
        if (oldSize < 0 || m_pBodyRowSizes->SetSize(a.outer, subRow, a.size, true) < 0)
            outcome = -1;
    }
    // The event after this block is sent on success and failure alike and, unlike the column one,
    // does not depend on the fit type.
    if (outcome >= 0) {
        (void)RequestReset1(5);
        result = Cy_Variant(true);
    }
    (void)FireRealSizeEvent(2, a.outer, subRow, formatRow, oldSize, outcome);
    return 0;
}

// --- fitting ------------------------------------------------------------------------------------

int32_t Cy_Grid::AutoFitOnce(int32_t kind, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (argc >= 1)
        {
        const Cy_XString type = args[0].Deref().ToString();
        kind = g_Enum_GridAutoFitType.ConvToValue(type.GetString() ? type.GetString() : "", kind);
    }
    // Both the stored and the effective type are saved, as both get the extra bits for a single
    // layout run. With an effective type of 1 and a kind of 2, the reset runs with 3 and the grid
    // then returns to 1.
    const int32_t stored = m_nAutoFitType, effective = m_layoutFlags.m_nAutoFitType;
    m_nAutoFitType |= kind;
    m_layoutFlags.m_nAutoFitType |= kind;
    const int32_t laidOut = RequestReset1(7);
    // Restored before the event is fired, so a handler sees the grid's lasting setting. Without
    // this the one-time fit would stay switched on.
    m_nAutoFitType = stored;
    m_layoutFlags.m_nAutoFitType = effective;
    (void)FireRealSizeEvent(kind == 2 ? 2 : 1, -1, -1, -1, -1, -1);
    // A failed reset shows up as false here, not in the return code.
    result = Cy_Variant(laidOut == 0);
    return 0;
}

int32_t Cy_Grid::method_autoFitCol(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The 1 is just the starting kind; a type name given by the script can replace it.
    return AutoFitOnce(1, args, argc, result);
}

int32_t Cy_Grid::method_autoFitRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return AutoFitOnce(2, args, argc, result);
}

int32_t Cy_Grid::method_getDatasetRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result = Cy_Variant(GetRealRow(args[0].ToInt32()));
    return 0;
}

int32_t Cy_Grid::BandValue(Cy_CellBand* band, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    Cy_Cell* cell = band ? band->Get(args[0].ToInt32()) : nullptr;
    // A missing band, cell or view dataset counts as success and leaves result untouched.
    if (!cell || !m_pViewDataset)
        return 0;
    // The value comes through the column bound to the cell's text; an unbound cell gives a
    // negative index and no value.
    const int32_t column = GetBindColumnIdx(cell->GetHolder(kText));
    // Read at the current record and pivot, so the answer changes as the current position moves.
    // The dataset's own return code is dropped.
    if (column >= 0)
        (void)m_pViewDataset->GetColumn(m_current.m_nRow, column, result, m_current.m_nPivot);
    return 0;
}

int32_t Cy_Grid::method_getHeadValue(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return BandValue(m_pHead, args, argc, result);
}

int32_t Cy_Grid::method_getSummValue(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return BandValue(m_pSumm, args, argc, result);
}
