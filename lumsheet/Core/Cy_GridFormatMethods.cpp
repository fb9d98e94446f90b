// The grid's format editing: band rows and columns deleted, inserted and
// appended together with their size entries, band cells merged and split,
// and the size lists kept in step with the bands. Each edit ends with a
// format reset. Below them the script methods that read and write the
// cells, sub-cells, format columns and rows and the bands of the format.
#include "lumsheet/Core/Cy_Grid.h"

#include "lumsheet/Format/Cy_GridFormatXml.h"

#include "lumpaint/PlatformLib/GraphicValue/Cy_GeometryObjects.h"

#include <algorithm>
#include <cstdlib>
#include <string>

// Edits the grid's format in two layers: the script methods read band, index and flag from their
// arguments and turn them into band codes and format positions, and the Contents methods then
// carry out the edit. A row edit works on one band and m_pRows, a column edit on the bands with
// cells and m_pCols. Both check first, then change the bands, their size list and the other list,
// and last drop the running cell edit and request the reset, so that the reset meets bands and
// lists in step. A refused edit answers -1.
Cy_CellBand* Cy_Grid::BandOfRowType(int32_t bandType) const
{
    switch (bandType) {
    case kBandHead: return m_pHead;
    case kBandBody: return m_pBody;
    case kBandSumm: return m_pSumm;
    default: return nullptr;
    }
}

// The format row of a band row: head rows first, then body rows, the
// summary rows last.
int32_t Cy_Grid::FormatRowOf(int32_t bandType, int32_t bandRow) const
{
    // With 2 head, 3 body and 1 summary row, body row 1 is format row 3 and summary row 0 is 5.
    // Without a list the offsets are 0, so the band row comes back unchanged, and a code that is
    // neither head nor body counts as the summary.
    const int head = m_pRows ? m_pRows->CountHead() : 0;
    switch (bandType) {
    case kBandHead: return bandRow;
    case kBandBody: return head + bandRow;
    default: return (m_pRows ? m_pRows->Count() - m_pRows->CountSumm() : 0) + bandRow;
    }
}

// The band edits below free, move or renumber cells: a running edit is
// dropped unwritten once a band changed, as its cell may be gone.
int32_t Cy_Grid::DeleteContentsRow(int design, int32_t bandType, int32_t row, int32_t, int32_t)
{
    Cy_CellBand* band = BandOfRowType(bandType);
    // A negative row, an unknown band, a band without cells or a row past its extent is refused
    // here, before anything has changed.
    if (row < 0 || !band || !band->Count() || row >= band->GetMaxRow())
        return -1;
    const int32_t formatRow = FormatRowOf(bandType, row);
    // A row only crossed by merged cells removes no cell but is gone all
    // the same: the list loses its entry too.
    if (band->DeleteRow(row, nullptr, 0) <= 0)
        band->MakeMaxRowCol();
    if (m_pRows)
        (void)m_pRows->Delete(formatRow);
    SyncColSizes(design, 0);
    (void)m_cellEdit.DropEdit();
    (void)RequestReset4(1);
    return formatRow;
}

int32_t Cy_Grid::DeleteContentsCol(int design, int32_t bandType, int32_t col, int32_t, int32_t)
{
    if (col < 0 || !m_pCols)
        return -1;
    const int left = m_pCols->CountLeft(), body = m_pCols->CountBody(), count = m_pCols->Count();
    // The column must lie in the named band: with 2 left, 5 body and 8 columns in all, left is 0
    // and 1, body 2 to 6, right 7. Other band codes skip this test, and only the bands' extents
    // below limit the column.
    switch (bandType) {
    case kBandBody:
        if (body <= 0 || col < left || col >= left + body)
            return -1;
        break;
    case kBandLeft:
        if (left <= 0 || col >= left)
            return -1;
        break;
    case kBandRight:
        if (count - left - body <= 0 || col < left + body || col >= count)
            return -1;
        break;
    default: break;
    }
    bool deleted = false;
    // A format column runs through head, body and summary, so it is taken out of each band that
    // has cells and reaches that far. If none does, the list keeps its entry.
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm}) {
        if (!band || !band->Count() || col >= band->GetMaxCol())
            continue;
        if (band->DeleteCol(col, nullptr, 0) <= 0)
            band->MakeMaxRowCol();
        deleted = true;
    }
    if (!deleted)
        return -1;
    (void)m_pCols->Delete(col);
    SyncRowSizes(design, 0);
    (void)m_cellEdit.DropEdit();
    (void)RequestReset4(1);
    return col;
}

int32_t Cy_Grid::AddRowEntry(int design, int32_t bandType, int32_t formatRow)
{
    if (!m_pRows)
        return -1;
    Cy_ObjectPtrT<Cy_CellSizeRow> entry(new Cy_CellSizeRow);
    if (!entry)
        return -1;
    entry->SetBand(bandType);
    entry->SetFix(bandType == kBandBody ? 0 : 1);
    entry->SetSize(design ? 20 : 24);
    // A position at or past the end appends, so a caller may pass the count itself. The callers
    // take a negative answer as a refusal.
    return formatRow >= m_pRows->Count() ? m_pRows->Append(entry.Get()) : m_pRows->Insert(formatRow, entry.Get());
}

int32_t Cy_Grid::AddColEntry(int design, int32_t bandType, int32_t formatCol)
{
    if (!m_pCols)
        return -1;
    Cy_ObjectPtrT<Cy_CellSizeCol> entry(new Cy_CellSizeCol);
    if (!entry)
        return -1;
    entry->SetBand(bandType);
    entry->SetFix(bandType == kBandBody ? 0 : 1);
    entry->SetSize(design ? 28 : 40);
    return formatCol >= m_pCols->Count() ? m_pCols->Append(entry.Get()) : m_pCols->Insert(formatCol, entry.Get());
}

int32_t Cy_Grid::InsertContentsRow(int design, int32_t bandType, int32_t row, int32_t, int32_t)
{
    Cy_CellBand* band = BandOfRowType(bandType);
    // The new row count is tested against the format's limit before the band is touched, in 64
    // bits so that adding 1 cannot overflow.
    if (!band || row < 0 || (m_pRows && !Cy_GridFormatXml::ExtentFits(int64_t{m_pRows->Count()} + 1, 0)))
        return -1;
    // A row past the end is moved to the end: row 10 in a band of 3 rows inserts at 3. The format
    // row returned tells the caller where it went.
    const int32_t bandRow = std::min(row, std::max(band->GetMaxRow(), 0));
    if (band->InsertRow(bandRow, nullptr, 0) < 0)
        return -1;
    const int32_t formatRow = FormatRowOf(bandType, bandRow);
    if (AddRowEntry(design, bandType, formatRow) < 0)
        return -1;
    SyncColSizes(design, 1);
    (void)m_cellEdit.DropEdit();
    (void)RequestReset4(1);
    return formatRow;
}

int32_t Cy_Grid::AppendContentsRow(int design, int32_t bandType, int32_t, int32_t)
{
    Cy_CellBand* band = BandOfRowType(bandType);
    // The row behind the last one is just an insert at the band's extent, so all checks and steps
    // are those of InsertContentsRow.
    return band ? InsertContentsRow(design, bandType, std::max(band->GetMaxRow(), 0), 0, 0) : -1;
}

int32_t Cy_Grid::InsertContentsCol(int design, int32_t bandType, int32_t col, int32_t, int32_t)
{
    if (col < 0 || !m_pCols || !Cy_GridFormatXml::ExtentFits(0, int64_t{m_pCols->Count()} + 1))
        return -1;
    // Every band takes the column or none does, so that the bands and the
    // list stay in step.
    for (const Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        if (band && band->Count() && !band->CanGrow(0, 1))
            return -1;
    // A column past the end becomes the end, which AddColEntry then turns into an append. Bands
    // without cells are left alone.
    const int32_t at = std::min(col, m_pCols->Count());
    for (Cy_CellBand* band : {m_pHead, m_pBody, m_pSumm})
        if (band && band->Count())
            (void)band->InsertCol(at, nullptr, 0);
    if (AddColEntry(design, bandType, at) < 0)
        return -1;
    SyncRowSizes(design, 1);
    (void)m_cellEdit.DropEdit();
    (void)RequestReset4(1);
    return at;
}

int32_t Cy_Grid::AppendContentsCol(int design, int32_t bandType, int32_t, int32_t)
{
    return m_pCols ? InsertContentsCol(design, bandType, m_pCols->Count(), 0, 0) : -1;
}

int32_t Cy_Grid::MergeContentsCell(int, int mode, int32_t bandType, int32_t firstRow, int32_t firstCol,
                                   int32_t lastRow, int32_t lastCol, int32_t firstCell)
{
    Cy_CellBand* band = BandOfRowType(bandType);
    if (!band)
        return -1;
    int index = -1;
    if (band->MergeCell(mode, firstRow, firstCol, lastRow, lastCol, firstCell, &index) <= 0)
        return -1;
    (void)m_cellEdit.DropEdit();
    (void)RequestReset4(1);
    return index;
}

int32_t Cy_Grid::SplitContentsCell(int, int mode, int32_t bandType, int32_t firstRow, int32_t firstCol,
                                   int32_t lastRow, int32_t lastCol)
{
    Cy_CellBand* band = BandOfRowType(bandType);
    if (!band)
        return -1;
    // The answer is what SplitCell returns, not a cell index as for the merge; 0 counts as refused
    // and becomes -1.
    const int treated = band->SplitCell(mode, firstRow, firstCol, lastRow, lastCol);
    if (treated <= 0)
        return -1;
    (void)m_cellEdit.DropEdit();
    (void)RequestReset4(1);
    return treated;
}

void Cy_Grid::SyncColSizes(int design, int added)
{
    if (!m_pCols)
        return;
    // After an insert only an empty list needs work: it gets one body column so that the new row
    // has a column to stand in. Otherwise the columns stay as they were.
    if (added) {
        if (m_pCols->Count() == 0)
            (void)AddColEntry(design, kBandBody, 0);
        return;
    }
    // A missing band counts as one without cells, so the list is cleared once no cell is left in
    // the whole format.
    if ((!m_pHead || !m_pHead->Count()) && (!m_pBody || !m_pBody->Count()) && (!m_pSumm || !m_pSumm->Count()))
        (void)m_pCols->Clear();
}

void Cy_Grid::SyncRowSizes(int design, int added)
{
    if (!m_pRows)
        return;
    if (!added) {
        if ((!m_pHead || !m_pHead->Count()) && (!m_pBody || !m_pBody->Count()) && (!m_pSumm || !m_pSumm->Count()))
            (void)m_pRows->Clear();
        return;
    }
    // Rows a band with cells has beyond the list's rows of that band.
    const struct {
        Cy_CellBand* band;
        int32_t type;
    } bands[] = {{m_pHead, kBandHead}, {m_pBody, kBandBody}, {m_pSumm, kBandSumm}};
    // The head goes first because the format row of a body row is counted from the head rows
    // already listed.
    for (const auto& b : bands) {
        if (!b.band || !b.band->Count())
            continue;
        const int listed = b.type == kBandHead   ? m_pRows->CountHead()
                           : b.type == kBandSumm ? m_pRows->CountSumm()
                                                 : m_pRows->CountBody();
        // A body of 3 rows with 1 listed gets entries for rows 1 and 2. A refused entry ends the
        // work on this band only.
        for (int row = listed; row < b.band->GetMaxRow(); ++row)
            if (AddRowEntry(design, b.type, FormatRowOf(b.type, row)) < 0)
                break;
    }
}

// --- the script methods of format editing -----------------------------------------------------------

namespace {

// Result codes of the script methods: an index that finds nothing, a band that is not known, and a
// grid without the row or column list asked for. They differ from a refused edit, which returns 0
// and shows in the result value.
constexpr int32_t kOutOfRange = 0x5000002;
constexpr int32_t kUnknownBand = 0x5000003;
constexpr int32_t kNoSizeList = 0x7fffffff;

bool IsText(const Cy_Variant& value) { return value.Deref().GetTag() == CY_VT_STRING; }

// An integer, a number without fraction, or a text that reads as an
// integer whole (a size must be one).
bool IsIntegral(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    switch (v.GetTag()) {
    case CY_VT_INT32:
    case CY_VT_BOOLEAN: return true;
    case CY_VT_DOUBLE: return true;
    case CY_VT_STRING: {
        const Cy_XString text = v.ToString();
        const char* begin = text.GetString();
        if (!begin || !*begin)
            return false;
        // Trailing blanks and tabs are allowed: 12 followed by a space passes, 12px does not, and
        // a text without digits fails because strtol then leaves end at begin.
        char* end = nullptr;
        (void)std::strtol(begin, &end, 10);
        while (end && (*end == ' ' || *end == '\t'))
            ++end;
        return end && end != begin && *end == 0;
    }
    default: return false;
    }
}

std::string TextOf(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    return text.GetString() ? text.GetString() : "";
}
// Reads the tag without Deref, unlike IsText, so a reference to a number does not count as a
// number here.
bool IsNumber(const Cy_Variant& value)
{
    const uint8_t tag = value.GetTag();
    return tag == CY_VT_INT32 || tag == CY_VT_DOUBLE;
}

}  // namespace

int32_t Cy_Grid::method_appendContentsRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Set first so that every refusal below answers -1 with code 0.
    result = Cy_Variant(-1);
    int32_t bandType = kBandBody;
    if (argc >= 1) {
        if (IsNumber(args[0]))
            bandType = GetBandType(args[0].ToInt32());
        else if (IsText(args[0]))
            bandType = GetBandType(args[0].Deref().ToString());
        else
            return 0;
    }
    // The flag counts only in a call of exactly two arguments; a longer call is read as true.
    const bool bandIndex = argc == 2 ? args[1].ToBoolean() : true;
    if (bandType == -99)
        return 0;
    // A false flag overrides the band argument: the row goes behind the last row of the whole
    // format, so with summary rows present it becomes a summary row whatever band was named.
    if (!bandIndex && m_pRows) {
        // The last band that has rows in the list.
        if (m_pRows->CountSumm() > 0)
            bandType = kBandSumm;
        else if (m_pRows->CountBody() > 0)
            bandType = kBandBody;
        else if (m_pRows->CountHead() > 0)
            bandType = kBandHead;
    }
    result = Cy_Variant(AppendContentsRow(0, bandType, 0, 0));
    return 0;
}

// insertContentsRow and deleteContentsRow: (sub-row), (sub-row, flag) or
// (band, sub-row[, flag]); a false flag means a format row.
int32_t Cy_Grid::ContentsRowMethod(bool insert, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(-1);
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    int32_t bandType = kBandBody, index = 0;
    bool bandIndex = true;
    // With two arguments the type of the second decides: 2 and false is a sub-row with its flag,
    // head and 2 is a band with a sub-row. A number as second argument is therefore never taken
    // for a flag.
    if (argc == 1 || (argc == 2 && args[1].GetTag() == CY_VT_BOOLEAN)) {
        index = args[0].ToInt32();
        if (argc == 2)
            bandIndex = args[1].ToBoolean();
    } else {
        bandType = IsText(args[0]) ? GetBandType(args[0].Deref().ToString()) : GetBandType(args[0].ToInt32());
        index = args[1].ToInt32();
        if (argc >= 3)
            bandIndex = args[2].ToBoolean();
    }
    // The edits take a row counted within its band, so a format row has to be converted first; the
    // answer is a format row again.
    if (!bandIndex)
        index = FmtRow2SubRow(index);
    result = Cy_Variant(insert ? InsertContentsRow(0, bandType, index, 0, 0) : DeleteContentsRow(0, bandType, index, 0, 0));
    return 0;
}

int32_t Cy_Grid::method_insertContentsRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ContentsRowMethod(true, args, argc, result);
}

int32_t Cy_Grid::method_deleteContentsRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ContentsRowMethod(false, args, argc, result);
}

int32_t Cy_Grid::method_appendContentsCol(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(-1);
    int32_t bandType = kBandBody;
    if (argc >= 1) {
        // A number is read as a pivot code here, where the row methods read it as a band code,
        // because column bands are told apart by pivot.
        if (IsNumber(args[0]))
            bandType = GetBandTypePvt(args[0].ToInt32());
        else if (IsText(args[0]))
            bandType = GetBandType(args[0].Deref().ToString());
        else
            return 0;
    }
    const bool bandIndex = argc == 2 ? args[1].ToBoolean() : true;
    if (bandType == -99)
        return 0;
    // A false flag puts the column behind the last one of the whole list; the band given still
    // marks the new entry.
    if (!bandIndex) {
        result = Cy_Variant(AppendContentsCol(0, bandType, 0, 0));
        return 0;
    }
    // Otherwise the column is inserted at the position GetBandFmtCol gives for the end of its
    // band, and a negative position leaves the result at -1.
    const int32_t end = GetBandFmtCol(GetBandPvt(bandType), 1);
    if (end >= 0)
        result = Cy_Variant(InsertContentsCol(0, bandType, end, 0, 0));
    return 0;
}

// insertContentsCol and deleteContentsCol: (column), (column, flag) or
// (band, column[, flag]); a true flag means a column inside the band.
int32_t Cy_Grid::ContentsColMethod(bool insert, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(-1);
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    int32_t bandType = kBandBody, col = 0;
    bool bandIndex = true;
    if (argc == 1 || (argc == 2 && args[1].GetTag() == CY_VT_BOOLEAN)) {
        col = args[0].ToInt32();
        if (argc == 2)
            bandIndex = args[1].ToBoolean();
    } else {
        // A reference to a text names the band for a delete; an insert
        // reads it as a pivot code.
        const bool named = args[0].GetTag() == CY_VT_STRING || (!insert && IsText(args[0]));
        bandType = named ? GetBandType(args[0].Deref().ToString()) : GetBandTypePvt(args[0].ToInt32());
        col = args[1].ToInt32();
        if (argc >= 3)
            bandIndex = args[2].ToBoolean();
    }
    // The conversion hangs on a true flag, the reverse of the row methods: the column edits take a
    // column counted over the whole list, the row edits a row counted within the band.
    if (bandIndex)
        col = PvtCol2FmtCol(GetBandPvt(bandType), col);
    result = Cy_Variant(insert ? InsertContentsCol(0, bandType, col, 0, 0) : DeleteContentsCol(0, bandType, col, 0, 0));
    return 0;
}

int32_t Cy_Grid::method_insertContentsCol(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ContentsColMethod(true, args, argc, result);
}

int32_t Cy_Grid::method_deleteContentsCol(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return ContentsColMethod(false, args, argc, result);
}

int32_t Cy_Grid::method_mergeContentsCell(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(-1);
    if (argc < 7)
        return CY_E_MORE_ARGUMENTS;
    // The arguments are band, first row, first column, last row, last column, first cell and flag.
    // A true flag is mode 1 and a false one mode 2.
    result = Cy_Variant(MergeContentsCell(0, args[6].ToBoolean() ? 1 : 2, GetBandType(args[0].Deref().ToString()),
                                          args[1].ToInt32(), args[2].ToInt32(), args[3].ToInt32(),
                                          args[4].ToInt32(), args[5].ToInt32()));
    return 0;
}

int32_t Cy_Grid::method_splitContentsCell(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(-1);
    if (argc < 6)
        return CY_E_MORE_ARGUMENTS;
    // The modes are swapped against the merge: here a true flag is mode 2 and a false one mode 1.
    // A refused split answers -1 with code 0.
    result = Cy_Variant(SplitContentsCell(0, args[5].ToBoolean() ? 2 : 1, GetBandType(args[0].Deref().ToString()),
                                          args[1].ToInt32(), args[2].ToInt32(), args[3].ToInt32(),
                                          args[4].ToInt32()));
    return 0;
}

// --- cells and sub-cells ------------------------------------------------------------------------

int32_t Cy_Grid::method_getCellCount(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    Cy_CellBand* band = NamedBand(args[0]);
    if (!band)
        return kUnknownBand;
    result = Cy_Variant(band->Count());
    return 0;
}

int32_t Cy_Grid::method_getCellProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 3)
        return CY_E_MORE_ARGUMENTS;
    Cy_CellBand* band = NamedBand(args[0]);
    if (!band)
        return kUnknownBand;
    Cy_Cell* cell = band->Get(args[1].ToInt32());
    if (!cell)
        return kOutOfRange;
    return cell->GetProperty(args[2].Deref().ToString(), result);
}

int32_t Cy_Grid::method_setCellProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (argc < 4)
        return CY_E_MORE_ARGUMENTS;
    Cy_CellBand* band = NamedBand(args[0]);
    if (!band)
        return kUnknownBand;
    Cy_Cell* cell = band->Get(args[1].ToInt32());
    if (!cell)
        return kOutOfRange;
    // A property the cell refuses is no script error: the code is 0, the result stays false, and
    // editor and layout are left alone.
    if (cell->SetProperty(args[2].Deref().ToString(), args[3]) != 0)
        return 0;
    (void)CloseEditorNoLongerEditable();
    (void)RequestReset1(8);
    result = Cy_Variant(true);
    return 0;
}

int32_t Cy_Grid::method_getSubCellCount(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    Cy_CellBand* band = NamedBand(args[0]);
    if (!band)
        return kUnknownBand;
    Cy_Cell* cell = band->Get(args[1].ToInt32());
    if (!cell)
        return kOutOfRange;
    result = Cy_Variant(cell->SubCount());
    return 0;
}

int32_t Cy_Grid::method_getSubCellProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 4)
        return CY_E_MORE_ARGUMENTS;
    Cy_CellBand* band = NamedBand(args[0]);
    if (!band)
        return kUnknownBand;
    Cy_Cell* cell = band->Get(args[1].ToInt32());
    Cy_Cell* sub = cell ? cell->SubGet(args[2].ToInt32()) : nullptr;
    if (!sub)
        return kOutOfRange;
    return sub->GetProperty(args[3].Deref().ToString(), result);
}

// A sub-cell's change never resets the layout: the cell's own rectangle
// does not move.
int32_t Cy_Grid::method_setSubCellProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (argc < 5)
        return CY_E_MORE_ARGUMENTS;
    Cy_CellBand* band = NamedBand(args[0]);
    if (!band)
        return kUnknownBand;
    Cy_Cell* cell = band->Get(args[1].ToInt32());
    Cy_Cell* sub = cell ? cell->SubGet(args[2].ToInt32()) : nullptr;
    if (!sub)
        return kOutOfRange;
    result = Cy_Variant(sub->SetProperty(args[3].Deref().ToString(), args[4]) == 0);
    return 0;
}

// getCellRect (row, cell[, pivot]) and getSubCellRect (row, cell,
// sub-cell[, pivot]): the result is a rectangle object from the start, so
// every failure still answers an empty one. The pivot counts only when it
// is the last argument; a further argument leaves it 0.
int32_t Cy_Grid::CellRectMethod(bool sub, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const Cy_ObjectPtrT<Cy_RectObject> rect(new Cy_RectObject);
    if (!rect)
        return kOutOfRange;
    result.SetObject(rect.Get(), 0);
    const int needed = sub ? 3 : 2;
    if (argc < needed)
        return CY_E_MORE_ARGUMENTS;
    const int32_t row = args[0].ToInt32();
    const int32_t pivot = argc == needed + 1 ? args[needed].ToInt32() : 0;
    Cy_CellBand* band = GetBand(row);
    Cy_Cell* cell = band ? band->Get(args[1].ToInt32()) : nullptr;
    Cy_Cell* subCell = cell && sub ? cell->SubGet(args[2].ToInt32()) : nullptr;
    // A null sub-cell is a failure only when one was asked for; for getCellRect it stays null and
    // stands for the whole cell.
    if (!cell || (sub && !subCell))
        return kOutOfRange;
    Cy_Rect work;
    rect->rect = GetCellRect(work, cell, subCell, band, row, pivot, 0, 0);
    return 0;
}

int32_t Cy_Grid::method_getCellRect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CellRectMethod(false, args, argc, result);
}

int32_t Cy_Grid::method_getSubCellRect(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CellRectMethod(true, args, argc, result);
}

// --- format columns and rows --------------------------------------------------------------------

int32_t Cy_Grid::method_getFormatColProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    if (!m_pCols)
        return kNoSizeList;
    Cy_CellSize* entry = m_pCols->Get(args[0].ToInt32());
    if (!entry)
        return kOutOfRange;
    Cy_Variant value;
    const int32_t code = entry->GetProperty(args[1].Deref().ToString(), value);
    // The script gets one of two forms: a text or an object becomes its text, everything else an
    // integer. The result is written even when the entry reported an error.
    const uint8_t tag = value.Deref().GetTag();
    if (tag == CY_VT_STRING || tag == CY_VT_OBJECT)
        result = Cy_Variant(value.Deref().ToString());
    else
        result = Cy_Variant(value.Deref().ToInt32());
    return code;
}

// setFormatColProperty and setFormatRowProperty (index, name, value).
// The format event is raised for a changed value whether or not the entry
// took it, so a script sees what it asked for.
int32_t Cy_Grid::SetFormatEntryProperty(bool cols, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (argc < 3)
        return CY_E_MORE_ARGUMENTS;
    const std::string name = TextOf(args[1]);
    const bool isBand = name == "band", isSize = name == "size";
    // A band must be a text and a size must pass IsIntegral; a value of the wrong kind answers
    // false with code 0 before the index is even looked at.
    if ((isBand && !IsText(args[2])) || (isSize && !IsIntegral(args[2])))
        return 0;
    Cy_CellSizeList* list = cols ? m_pCols : m_pRows;
    if (!list)
        return kNoSizeList;
    const int32_t index = args[0].ToInt32();
    Cy_CellSize* entry = list->Get(index);
    if (!entry)
        return kOutOfRange;
    const Cy_XString propName(name.c_str());
    Cy_Variant old;
    (void)entry->GetProperty(propName, old);
    // Sizes are compared as numbers, so the text 40 equals a size of 40, and other properties as
    // text. An equal value answers false and causes neither reset nor event.
    const bool same = isSize ? old.Deref().ToInt32() == args[2].Deref().ToInt32() : TextOf(old) == TextOf(args[2]);
    if (same)
        return 0;
    const Cy_Variant oldValue = isSize ? Cy_Variant(old.Deref().ToInt32()) : Cy_Variant(old.Deref().ToString());
    const int32_t code = entry->SetProperty(propName, args[2]);
    // Only band and size reset the format and raise the event; any other property is just handed
    // to the entry.
    if (isBand) {
        (void)RequestReset4(2);
        (void)FireFormatEvent(cols ? 24 : 25, index, oldValue, args[2]);
    } else if (isSize) {
        (void)RequestReset4(cols ? 6 : 5);
        (void)FireFormatEvent(cols ? 22 : 23, index, oldValue, args[2]);
    }
    result = Cy_Variant(code == 0);
    return 0;
}

int32_t Cy_Grid::method_setFormatColProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return SetFormatEntryProperty(true, args, argc, result);
}

int32_t Cy_Grid::method_setFormatRowProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return SetFormatEntryProperty(false, args, argc, result);
}

namespace {

int32_t Total(const Cy_CellLongArray& sizes) { return sizes.GetVisibleTotal(); }

// Three totals can add up past 32 bits, so the callers sum in 64 bits and the answer stops at
// INT32_MAX.
int32_t Clamped(int64_t sum) { return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX)); }

}  // namespace

int32_t Cy_Grid::method_getRealColFullSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int64_t body = Total(*m_pBodyColSizes), left = Total(*m_pLeftColSizes), right = Total(*m_pRightColSizes);
    if (argc < 1) {
        result = Cy_Variant(Clamped(body + left + right));
        return 0;
    }
    const std::string band = TextOf(args[0]);
    // An unknown band name answers 0 with a success code, so a script cannot tell it from a band
    // of no size.
    result = Cy_Variant(band == "body" ? Clamped(body) : band == "left" ? Clamped(left) : band == "right" ? Clamped(right) : 0);
    return 0;
}

int32_t Cy_Grid::method_getRealRowFullSize(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int64_t body = Total(*m_pBodyRowSizes), head = Total(*m_pHeadRowSizes), summ = Total(*m_pSummRowSizes);
    if (argc < 1) {
        result = Cy_Variant(Clamped(body + head + summ));
        return 0;
    }
    const std::string band = TextOf(args[0]);
    result = Cy_Variant(band == "body"                         ? Clamped(body)
                        : band == "head"                       ? Clamped(head)
                        : band == "summ" || band == "summary" ? Clamped(summ)
                                                               : 0);
    return 0;
}

// --- bands --------------------------------------------------------------------------------------

int32_t Cy_Grid::method_setBandProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(false);
    if (argc < 3)
        return CY_E_MORE_ARGUMENTS;
    Cy_CellBand* band = NamedBand(args[0]);
    if (!band)
        return kUnknownBand;
    // The style flag below is cleared whether or not the band took the property, so a refused
    // change also has the records resolved afresh.
    const int32_t code = band->SetProperty(args[1].Deref().ToString(), args[2]);
    // The band records are resolved again on their next use.
    m_wStyleStatus.Clear(kBandStyleResolved);
    result = Cy_Variant(code == 0);
    return 0;
}

int32_t Cy_Grid::method_getBandProperty(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    Cy_CellBand* band = NamedBand(args[0]);
    if (!band)
        return kUnknownBand;
    return band->GetProperty(args[1].Deref().ToString(), result);
}

// Unlike the other band methods, an unknown band answers 0x5000002 here.
int32_t Cy_Grid::method_getBindCellIndex(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result = Cy_Variant(-1);
    if (argc < 2)
        return CY_E_MORE_ARGUMENTS;
    Cy_CellBand* band = NamedBand(args[0]);
    if (!band)
        return kOutOfRange;
    result = Cy_Variant(band->GetBindCellIndex(args[1].Deref().ToString()));
    return 0;
}

// --- tree questions -----------------------------------------------------------------------------

int32_t Cy_Grid::method_getTreeStatus(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    const int32_t row = args[0].ToInt32();
    // Without a tree cell, without tree mode or with a row outside the grid the answer is -1 and
    // the code still 0.
    const bool valid = m_pTreeCell && m_bTreeGrid && row >= 0 && row < m_nRowCount;
    result = Cy_Variant(valid ? GetTreeStatus(m_pTreeCell, row) : -1);
    return 0;
}

// The path is cut behind each delimiter in turn, so only its last segment
// is looked up, whatever its parents are. An empty delimiter occurs
// everywhere and cuts the path away to the empty text (taken at once, so
// the cutting cannot run on at the end of the path).
int32_t Cy_Grid::FindTreePathRow(Cy_Cell* treeCell, const Cy_XString& path)
{
    if (!treeCell || !m_pViewDataset || !m_pBindDataset)
        return -1;
    std::string segment = path.GetString() ? path.GetString() : "";
    const std::string delimiter = m_strTreePathDelimiter.GetString() ? m_strTreePathDelimiter.GetString() : "";
    // With a slash as delimiter the path A/B/C shrinks to B/C and then to C, and the search below
    // looks for C alone.
    if (delimiter.empty())
        segment.clear();
    else
        for (size_t at = segment.find(delimiter); at != std::string::npos; at = segment.find(delimiter))
            segment.erase(0, at + 1);
    // The first row whose tree value equals the segment wins, so of two nodes with the same text
    // under different parents the upper one is found. The values compare as text, case included.
    for (int32_t row = 0; row < m_nRowCount; ++row)
        if (TextOf(GetCellValue(treeCell, row, kNoPivot, 1)) == segment)
            return row;
    return -1;
}

int32_t Cy_Grid::method_getTreeRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result = Cy_Variant(-1);
    if (!m_pTreeCell || !m_bTreeGrid)
        return 0;
    // A text is a path and gives a display row from the search; a number is a dataset row that
    // GetDispRow converts.
    const int32_t row = IsText(args[0]) ? FindTreePathRow(m_pTreeCell, args[0].Deref().ToString())
                                        : GetDispRow(args[0].ToInt32());
    // A true second argument asks for the dataset row instead, and -1 is passed through
    // unconverted.
    result = Cy_Variant(argc >= 2 && args[1].ToBoolean() && row >= 0 ? GetRealRow(row) : row);
    return 0;
}

int32_t Cy_Grid::TreeRowState(const Cy_Variant* args, int argc)
{
    // Whatever form the argument has, it ends as a dataset row, because IsDispRow takes one. A
    // path that is not found stays -1 and is asked about like any other.
    int32_t raw = -1;
    if (IsText(args[0])) {
        const int32_t row = FindTreePathRow(m_pTreeCell, args[0].Deref().ToString());
        raw = row >= 0 ? GetRealRow(row) : -1;
    } else {
        // A number alone, or with a true flag, already is a dataset row; with a false flag it is a
        // display row.
        const bool datasetRow = argc < 2 || args[1].ToBoolean();
        raw = datasetRow ? args[0].ToInt32() : GetRealRow(args[0].ToInt32());
    }
    return IsDispRow(raw);
}

int32_t Cy_Grid::method_isTreeExpandedRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    // The tree tests come first, so TreeRowState runs only when there is a tree cell to search by.
    // State 1 is expanded and state 2, read by the method below, collapsed.
    result = Cy_Variant(m_pTreeCell && m_bTreeGrid && TreeRowState(args, argc) == 1);
    return 0;
}

int32_t Cy_Grid::method_isTreeCollapsedRow(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1)
        return CY_E_MORE_ARGUMENTS;
    result = Cy_Variant(m_pTreeCell && m_bTreeGrid && TreeRowState(args, argc) == 2);
    return 0;
}
