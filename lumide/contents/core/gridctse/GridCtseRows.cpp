// Rows, columns and bands of the shown format: the Add commands, Insert,
// Delete and Cut over the selection, and the records they leave. Every
// position recorded is a design position: columns and head rows one more
// than their real index, body and summary rows their index in the band.
#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumide/contents/core/gridctse/GridCtse_p.h"

#include "lumide/contents/core/ContentsXml_p.h"

#include "lumstrings/collections/CArray.h"

namespace lumide::contents {

using namespace gridctse;

namespace {

// CurrentBand compares the grid's current row with these codes, so the head and summary values
// must match the row numbers the grid uses for those bands. Any other row counts as body.
constexpr int kBandHead = -1;
constexpr int kBandSumm = -2;
constexpr int kBandBody = 0;
// Answers of AskColumnsOrRows. OnAdd, OnInsert, OnDelete and OnCut treat any other value as a
// refusal and return without a change, a record or a repaint.
constexpr int kAnswerColumns = 1;
constexpr int kAnswerRows = 2;

}  // namespace

// Runs one design-grid method with the arguments as a plain array and hands back its result value.
// The status code the method returns is dropped, so a caller that needs to know whether a call
// worked must look at the grid afterwards, as DeleteSelection does with CountColumns.
Cy_Variant CGridCtseCore::GridCall(int32_t (Cy_DesignGrid::*method)(const Cy_Variant*, int, Cy_Variant&),
                                   std::vector<Cy_Variant> args)
{
    // The result starts at -1, which is also what a caller gets when there is no design grid.
    Cy_Variant result(-1);
    if (Cy_DesignGrid* grid = DesignGrid())
        (void)(grid->*method)(args.data(), static_cast<int>(args.size()), result);
    return result;
}

int32_t CGridCtseCore::CurrentBand() const
{
    Cy_DesignGrid* grid = DesignGrid();
    const int32_t row = grid ? grid->m_current.m_nRow : kBandBody;
    return row == kBandHead ? kBandHead : row == kBandSumm ? kBandSumm : kBandBody;
}

const char* CGridCtseCore::BandName(int32_t band)
{
    return band == kBandHead ? "head" : band == kBandSumm ? "summ" : "body";
}

// Points into the grid's own vector of areas, so the pointer is good only while that vector is
// unchanged. Callers copy what they need before they change the grid. Null means no grid or no
// selected area.
const Cy_GridSelectState::Area* CGridCtseCore::FirstArea() const
{
    Cy_DesignGrid* grid = DesignGrid();
    return grid && !grid->m_realAreas.empty() ? &grid->m_realAreas[0] : nullptr;
}

// Makes one cell-info record and lends it to the grid, adding it to both vectors so that infos[i]
// always belongs to handles[i]. Returns 0 when there is no grid or the grid gives no handle; the
// new record is then freed on return and neither vector grows.
int32_t CGridCtseCore::NewCellInfo(std::vector<std::unique_ptr<Cy_DesignCellInfo>>& infos,
                                   std::vector<int32_t>& handles)
{
    auto info = std::make_unique<Cy_DesignCellInfo>();
    const int32_t handle = DesignGrid() ? DesignGrid()->RegisterCellInfo(info.get()) : 0;
    if (handle == 0)
        return 0;
    // The grid was given the raw pointer. Moving the unique_ptr leaves the object at the same
    // address, so the registration still holds.
    infos.push_back(std::move(info));
    handles.push_back(handle);
    return handle;
}

// Writes one undo group for a run of rows or columns. Despite its name, "last" carries the first
// design position of the run here: three body rows appended to a body of three are recorded as
// count 3, position 3. ReplayRecord reads the two numbers back as count and position.
void CGridCtseCore::RecordRows(int action, const char* id, std::vector<std::unique_ptr<Cy_DesignCellInfo>> infos,
                               std::vector<int32_t> handles, int count, int last)
{
    // The record lives on the heap because the group is given the address of its list. Moving the
    // owner into m_cellInfoRecords below does not change that address.
    auto record = std::make_unique<CellInfoRecord>();
    record->infos = std::move(infos);
    record->handles = std::move(handles);
    for (int32_t handle : record->handles)
        (void)record->list.Add(reinterpret_cast<void*>(static_cast<intptr_t>(handle)));
    CTiUndoItem* group = NewUndoGroup();
    record->group = group;
    (void)group->Add(kAreaGridCtse, static_cast<__qd_action_gridctse>(action), Cy_XString(id),
                     record->handles.empty() ? nullptr : &record->list, count, last);
    // Only a record with handles is kept. It owns the cell infos the grid still refers to, so it
    // must live as long as its group; PruneCellInfos ends it. Without handles the group got a null
    // list and the record can go at once.
    if (!record->handles.empty())
        m_cellInfoRecords.push_back(std::move(record));
}

// Finds the handles by the address of the group, not by its content. Null tells the replay that
// the group keeps no cells, and rows or columns are then put in without them.
const std::vector<int32_t>* CGridCtseCore::CellInfoHandles(const CTiUndoItem* group) const
{
    for (const auto& record : m_cellInfoRecords)
        if (record->group == group)
            return &record->handles;
    return nullptr;
}

// Drops the cell infos and the noted formats of groups that are no longer in the undo list. Groups
// are compared by address alone and never read, so a pointer to one already freed does no harm
// here.
void CGridCtseCore::PruneCellInfos()
{
    std::vector<const CTiUndoItem*> kept;
    for (int i = 0; i < m_undoList.Count(); ++i)
        kept.push_back(m_undoList.GetUndoItem(i));
    // The index moves on only when a record is kept: erasing shifts the next record into the same
    // place.
    for (size_t i = 0; i < m_cellInfoRecords.size();) {
        CellInfoRecord& record = *m_cellInfoRecords[i];
        if (std::find(kept.begin(), kept.end(), record.group) != kept.end()) {
            ++i;
            continue;
        }
        // The handles must be taken back before the erase below, which frees the cell infos the
        // grid was lent.
        if (Cy_DesignGrid* grid = DesignGrid())
            for (int32_t handle : record.handles)
                (void)grid->UnregisterCellInfo(handle);
        m_cellInfoRecords.erase(m_cellInfoRecords.begin() + std::ptrdiff_t(i));
    }
    std::erase_if(m_groupFormats, [&](const GroupFormat& noted) {
        return std::find(kept.begin(), kept.end(), noted.group) == kept.end();
    });
}

// Same order as in PruneCellInfos, for all records at once: first the grid gives up the handles,
// then the infos are freed.
void CGridCtseCore::ReleaseCellInfos()
{
    if (Cy_DesignGrid* grid = DesignGrid())
        for (const auto& record : m_cellInfoRecords)
            for (int32_t handle : record->handles)
                (void)grid->UnregisterCellInfo(handle);
    m_cellInfoRecords.clear();
}

// --- the Add commands -------------------------------------------------------------------------

void CGridCtseCore::OnAddColumn()
{
    if (m_bReadOnly || !DesignGrid())
        return;
    // Counted before the column is appended. Design column 0 is the label column, so with 3
    // columns the new one is design column 4, which is the position recorded.
    const int columns = CountColumns();
    (void)GridCall(&Cy_DesignGrid::method_appendCol, {Cy_Variant(Cy_XString(""))});
    RecordRows(kActInserted, "column", {}, {}, 1, columns + 1);
}

// The caller works out the recorded position before this call, so it rests on the row count before
// the append: a body of 3 rows records 3, the index of the new row, and a head of 3 records 4.
void CGridCtseCore::AddOneRow(int32_t band, int recorded)
{
    if (m_bReadOnly || !DesignGrid())
        return;
    (void)GridCall(&Cy_DesignGrid::method_appendRow, {Cy_Variant(Cy_XString(BandName(band)))});
    RecordRows(kActInserted, BandName(band), {}, {}, 1, recorded);
}

// Head rows are recorded one past their real index, the others at it.
void CGridCtseCore::OnAddHeadRow() { AddOneRow(kBandHead, CountHeadRows() + 1); }
void CGridCtseCore::OnAddBodyRow() { AddOneRow(kBandBody, CountBodyRows()); }
void CGridCtseCore::OnAddSummRow() { AddOneRow(kBandSumm, CountSummRows()); }

// Expects count to be the band's row count before the call, because the position is derived from
// it as well. A body of 3 rows gets rows 3 to 5 and records position 3; a head of 3 gets design
// rows 4 to 6 and records 4. The read-only check is left to OnAdd.
void CGridCtseCore::AppendRows(int32_t band, int count)
{
    for (int i = 0; i < count; ++i)
        (void)GridCall(&Cy_DesignGrid::method_appendRow, {Cy_Variant(Cy_XString(BandName(band)))});
    RecordRows(kActInserted, BandName(band), {}, {}, count, band == kBandHead ? count + 1 : count);
}

// A selected column or row run appends as many again as are selected, and a selected band appends
// as many rows as it holds, which doubles it. With any other selection the user is asked first.
void CGridCtseCore::OnAdd()
{
    if (m_bReadOnly || !DesignGrid())
        return;
    switch (m_nSelKind) {
    case kSelColumn:
    case kSelRow:
        AppendBySelection(m_nSelKind);
        break;
    case kSelHeadBand:
        AppendRows(kBandHead, CountHeadRows());
        break;
    case kSelBodyBand:
        AppendRows(kBandBody, CountBodyRows());
        break;
    case kSelSummBand:
        AppendRows(kBandSumm, CountSummRows());
        break;
    default: {
        const int answer = m_host.AskColumnsOrRows("Add New");
        if (answer == kAnswerColumns)
            AppendBySelection(kSelColumn);
        else if (answer == kAnswerRows)
            AppendBySelection(kSelRow);
        else
            return;
    }
    }
    m_host.Invalidate();
}

// Only the size of the first selected area matters; the new columns or rows go to the end. For
// columns 2 to 4 of 6, three are appended and recorded from design column 7.
void CGridCtseCore::AppendBySelection(int kind)
{
    const Cy_GridSelectState::Area* area = FirstArea();
    if (m_bReadOnly || !area)
        return;
    if (kind == kSelColumn) {
        const int count = area->endCol - area->startCol + 1;
        const int columns = CountColumns();
        for (int i = 0; i < count; ++i)
            (void)GridCall(&Cy_DesignGrid::method_appendCol, {});
        RecordRows(kActInserted, "column", {}, {}, count, columns + 1);
        return;
    }
    if (kind != kSelRow)
        return;
    const int count = area->endSubRow - area->startSubRow + 1;
    const int32_t band = CurrentBand();
    // This is one less than the position recorded below. A head of 2 rows gives 2 and records 3, a
    // body of 2 gives 1 and records 2. An empty body or summary gives -1 and stops here, while an
    // empty head gives 0 and goes on.
    const int position = band == kBandHead ? CountHeadRows()
                         : band == kBandSumm ? CountSummRows() - 1
                                             : CountBodyRows() - 1;
    if (position < 0)
        return;
    for (int i = 0; i < count; ++i) {
        // Asked again on each pass, since the call made in one pass can change the answer for the
        // next.
        if (DesignGrid()->IsEmptyFormat())
            (void)GridCall(&Cy_DesignGrid::method_appendCol, {Cy_Variant(Cy_XString(BandName(band)))});
        else
            (void)GridCall(&Cy_DesignGrid::method_appendRow, {Cy_Variant(Cy_XString(BandName(band)))});
    }
    RecordRows(kActInserted, BandName(band), {}, {}, count, position + 1);
}

void CGridCtseCore::InsertBySelection(int kind)
{
    const Cy_GridSelectState::Area* area = FirstArea();
    if (m_bReadOnly || !area)
        return;
    if (kind == kSelColumn) {
        // Each insert uses the same index and pushes the earlier ones right. The new run therefore
        // starts at "first", and that one position with the count is enough for undo to remove it.
        const int first = area->startCol;
        const int count = area->endCol - first + 1;
        for (int i = 0; i < count; ++i)
            (void)GridCall(&Cy_DesignGrid::method_insertCol, {Cy_Variant(first)});
        RecordRows(kActInserted, "column", {}, {}, count, first);
        return;
    }
    if (kind != kSelRow)
        return;
    // Read out of the area before ChangeSelect, which may alter the areas the pointer leads into.
    int first = area->startSubRow, last = area->endSubRow;
    const int32_t band = CurrentBand();
    if (first < 0 && last < 0) {
        (void)DesignGrid()->ChangeSelect(1, 0, 0, 0, 0, -9, -9);
        first = last = 0;
    }
    // Going upward keeps the new rows together: for rows 2 and 3 the inserts at 2 and 3 leave the
    // old pair at 4 and 5. The record then says count 2, position 2.
    for (int position = first; position <= last; ++position) {
        if (DesignGrid()->IsEmptyFormat())
            (void)GridCall(&Cy_DesignGrid::method_insertCol, {Cy_Variant(m_nSelCell)});
        else
            (void)GridCall(&Cy_DesignGrid::method_insertRow,
                           {Cy_Variant(Cy_XString(BandName(band))), Cy_Variant(position)});
    }
    RecordRows(kActInserted, BandName(band), {}, {}, last - first + 1, first);
}

void CGridCtseCore::DeleteSelection(int kind)
{
    const Cy_GridSelectState::Area* area = FirstArea();
    if (m_bReadOnly || !area)
        return;
    // A copy, because the deletions below run on the grid that owns the area, and the bounds are
    // still needed for the loop and the record.
    const Cy_GridSelectState::Area selected = *area;
    std::vector<std::unique_ptr<Cy_DesignCellInfo>> infos;
    std::vector<int32_t> handles;
    if (kind == kSelColumn) {
        // The highest column goes first, so those still to be deleted keep their index. The
        // handles end up in the same order: columns 3 to 5 give the handles of 5, 4, 3, and
        // RestoreColumns depends on that.
        for (int col = selected.endCol; col >= selected.startCol; --col) {
            const int32_t handle = NewCellInfo(infos, handles);
            if (handle == 0)
                return;
            (void)GridCall(&Cy_DesignGrid::method_deleteCol, {Cy_Variant(col), Cy_Variant(handle), Cy_Variant(1)});
        }
        // Can only be tested after the loop. While columns remain, the single cell infos are
        // enough for undo; with none left, the branch below records the whole format instead.
        if (CountColumns() != 0) {
            RecordRows(kActDeleted, "column", std::move(infos), std::move(handles),
                       selected.endCol - selected.startCol + 1, selected.startCol);
            return;
        }
        // No column left: the format as last loaded goes into the record
        // whole.
        for (int32_t handle : handles)
            (void)DesignGrid()->UnregisterCellInfo(handle);
        // No current tab (a negative index) is read as the first format.
        const int index = m_formatTabs.current < 0 ? 0 : m_formatTabs.current;
        if (xmlNode* format = FormatAt(index))
            RecordFormat(kActAllColumnsDeleted, Cy_XString(xml::Attr(format, "id").c_str()), format, index);
        return;
    }
    if (kind != kSelRow)
        return;
    const int32_t band = CurrentBand();
    // Highest row first, for the same two reasons as the columns: stable indexes during the loop,
    // and handles in the order RestoreRows expects.
    for (int row = selected.endSubRow; row >= selected.startSubRow; --row) {
        const int32_t handle = NewCellInfo(infos, handles);
        if (handle == 0)
            return;
        (void)GridCall(&Cy_DesignGrid::method_deleteRow, {Cy_Variant(Cy_XString(BandName(band))), Cy_Variant(row),
                                                          Cy_Variant(handle), Cy_Variant(1)});
    }
    RecordRows(kActDeleted, BandName(band), std::move(infos), std::move(handles),
               selected.endSubRow - selected.startSubRow + 1, selected.startSubRow);
}

// --- Insert, Delete and Cut -------------------------------------------------------------------

namespace {

// Every kind other than head and summary becomes body, so IsBandKind has to be asked first.
int32_t BandOfKind(int kind) { return kind == kSelHeadBand ? kBandHead : kind == kSelSummBand ? kBandSumm : kBandBody; }

bool IsBandKind(int kind) { return kind == kSelHeadBand || kind == kSelBodyBand || kind == kSelSummBand; }

}  // namespace

// A selected band gets as many new rows as it has, placed before the old ones. In a body of 3 rows
// the inserts go to 0, 1 and 2, and the old rows end at 3 to 5.
void CGridCtseCore::OnInsert()
{
    if (m_bReadOnly || !DesignGrid())
        return;
    if (m_nSelKind == kSelColumn || m_nSelKind == kSelRow) {
        InsertBySelection(m_nSelKind);
    } else if (IsBandKind(m_nSelKind)) {
        const int32_t band = BandOfKind(m_nSelKind);
        const int rows = band == kBandHead ? CountHeadRows() : band == kBandSumm ? CountSummRows() : CountBodyRows();
        // The band's rows start at design row 1 in the head (row 0 is the
        // label row), at 0 elsewhere; the record names that first row.
        const int first = band == kBandHead ? 1 : 0;
        for (int i = 0; i < rows; ++i)
            (void)GridCall(&Cy_DesignGrid::method_insertRow,
                           {Cy_Variant(Cy_XString(BandName(band))), Cy_Variant(first + i)});
        RecordRows(kActInserted, BandName(band), {}, {}, rows, first);
    } else {
        const int answer = m_host.AskColumnsOrRows("Insert");
        if (answer != kAnswerColumns && answer != kAnswerRows)
            return;
        InsertBySelection(answer == kAnswerColumns ? kSelColumn : kSelRow);
    }
    m_host.Invalidate();
}

// Going down from the highest row keeps the index of the rows still to be deleted. An empty band
// runs no pass, as the highest row is then below the lowest: 0 against 1 in the head, -1 against 0
// elsewhere.
void CGridCtseCore::DeleteBandRows(int32_t band)
{
    const int rows = band == kBandHead ? CountHeadRows() : band == kBandSumm ? CountSummRows() : CountBodyRows();
    // Head rows are design rows 1 to n (row 0 is the label row), the
    // others 0 to n - 1; the last goes first.
    const int highest = band == kBandHead ? rows : rows - 1;
    const int lowest = band == kBandHead ? 1 : 0;
    std::vector<std::unique_ptr<Cy_DesignCellInfo>> infos;
    std::vector<int32_t> handles;
    for (int row = highest; row >= lowest; --row) {
        // The handle must exist before the deletion, since it is passed along with it; undo hands
        // the same one to insertRow to bring the row back.
        const int32_t handle = NewCellInfo(infos, handles);
        if (handle == 0)
            return;
        (void)GridCall(&Cy_DesignGrid::method_deleteRow, {Cy_Variant(Cy_XString(BandName(band))), Cy_Variant(row),
                                                          Cy_Variant(handle), Cy_Variant(1)});
    }
    // The record names the rows it took: n of them from the first design
    // row, so that undo puts them back where they were and redo takes as
    // many again.
    RecordRows(kActDeleted, BandName(band), std::move(infos), std::move(handles), rows, lowest);
}

void CGridCtseCore::OnDelete()
{
    if (m_bReadOnly || !DesignGrid())
        return;
    if (m_nSelKind == kSelColumn || m_nSelKind == kSelRow) {
        DeleteSelection(m_nSelKind);
    } else if (IsBandKind(m_nSelKind)) {
        DeleteBandRows(BandOfKind(m_nSelKind));
    } else {
        const int answer = m_host.AskColumnsOrRows("Delete");
        if (answer != kAnswerColumns && answer != kAnswerRows)
            return;
        DeleteSelection(answer == kAnswerColumns ? kSelColumn : kSelRow);
    }
    m_host.Invalidate();
}

void CGridCtseCore::OnCut()
{
    if (m_bReadOnly || !DesignGrid())
        return;
    if (m_nSelKind == kSelColumn || m_nSelKind == kSelRow) {
        CopySelection(m_nSelKind);
    } else if (!IsBandKind(m_nSelKind)) {
        const int answer = m_host.AskColumnsOrRows("Cut");
        if (answer != kAnswerColumns && answer != kAnswerRows)
            return;
        // The answer is stored as the selection kind, so that OnDelete below acts on it and does
        // not ask a second time.
        m_nSelKind = answer == kAnswerColumns ? kSelColumn : kSelRow;
        CopySelection(m_nSelKind);
    }
    // Deletion comes last because CopySelection needs the columns or rows still in place. The undo
    // record is the one OnDelete leaves.
    OnDelete();
}

}  // namespace lumide::contents
