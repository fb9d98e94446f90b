// Copy and paste of rows and columns. The design grid keeps what was
// copied (so a copy can go into another format); a paste hands it real
// positions (rows counted over the whole format: head, body, summary) and
// records the design position of what it put in, with a cell-info record
// filled with the pasted cells so that a redo can put them in again.
#include "lumide/contents/core/gridctse/GridCtseModel.h"

#include "lumide/contents/core/gridctse/GridCtse_p.h"

#include "platform/window/MessageBox.h"

namespace lumide::contents {

using namespace gridctse;

namespace {

// OnPaste accepts just these two answers of AskPasteMode; for any other value, Cancel's 0
// included, it only repaints and pastes nothing.
constexpr int kPasteAppend = 1401;
constexpr int kPasteInsert = 1781;

}  // namespace

void CGridCtseCore::OnCopy()
{
    if (m_bReadOnly)
        return;
    // Band and cell selections copy nothing from here; CopySelection's cell branch serves a caller
    // that passes kSelCell itself.
    if (m_nSelKind == kSelColumn || m_nSelKind == kSelRow)
        CopySelection(m_nSelKind);
}

void CGridCtseCore::CopySelection(int kind)
{
    const Cy_GridSelectState::Area* area = FirstArea();
    if (m_bReadOnly || !area)
        return;
    // The area's columns go to the grid one lower: a selection of columns 2 to 4 is copied as 1 to
    // 3.
    if (kind == kSelColumn) {
        (void)GridCall(&Cy_DesignGrid::method_copyCol, {Cy_Variant(area->startCol - 1), Cy_Variant(area->endCol - 1)});
    } else if (kind == kSelRow) {
        int first = area->startSubRow, last = area->endSubRow;
        const int32_t row = DesignGrid()->m_current.m_nRow;
        // Sub rows count within their band, from 1 in the head and from 0 in the others; the shift
        // turns them into rows of the whole format. With 2 head and 3 body rows, head sub row 1
        // becomes 0, body sub row 1 becomes 3 and summary sub row 0 becomes 5.
        const int shift = row == -1   ? -1
                          : row == -2 ? CountHeadRows() + CountBodyRows()
                          : row >= 0  ? CountHeadRows()
                                      : 0;
        first += shift;
        last += shift;
        (void)GridCall(&Cy_DesignGrid::method_copyRow, {Cy_Variant(first), Cy_Variant(last)});
    } else if (kind == kSelCell) {
        (void)GridCall(&Cy_DesignGrid::method_copyCell, {Cy_Variant(area->startRow), Cy_Variant(area->startCol),
                                                         Cy_Variant(area->endRow), Cy_Variant(area->endCol)});
    } else {
        return;
    }
    // Set whatever the copy call answered, since its result is dropped: it tells that a copy was
    // asked for. OnPaste goes by the grid's own copy counts instead.
    m_bCopied = 1;
}

// Carries out the column and head pastes of OnPaste, which pastes body and summary rows itself.
// The position goes to the grid as it is; the undo record gets a design position worked out here.
// Other kinds paste nothing.
void CGridCtseCore::PasteAt(int kind, int position, bool append)
{
    if (m_bReadOnly || !DesignGrid() || m_nSelKind == kSelCell || m_bCellHasSubCells)
        return;
    std::vector<std::unique_ptr<Cy_DesignCellInfo>> infos;
    std::vector<int32_t> handles;
    if (kind == kSelColumn) {
        const int pasted = GridCall(&Cy_DesignGrid::method_pasteCol, {Cy_Variant(position)}).Deref().ToInt32();
        const int32_t handle = NewCellInfo(infos, handles);
        if (handle == 0)
            return;
        (void)GridCall(&Cy_DesignGrid::method_getPasteRow, {Cy_Variant(handle)});
        // The columns are counted after the paste: 5 columns with 2 appended make 7, and 7 - 2 = 5
        // is recorded. An insert at position 1 records 2.
        const int recorded = append ? CountColumns() - pasted : position + 1;
        RecordRows(append ? kActAppended : kActInserted, "column", std::move(infos), std::move(handles), pasted,
                   recorded);
    } else if (kind == kSelHeadBand) {
        const int pasted = GridCall(&Cy_DesignGrid::method_pasteRow, {Cy_Variant(position)}).Deref().ToInt32();
        // Here too the count already includes the paste: 2 head rows and 1 appended record 3,
        // while an insert at position 0 records 1.
        const int recorded = append ? CountHeadRows() : position + 1;
        const int32_t handle = NewCellInfo(infos, handles);
        if (handle == 0)
            return;
        (void)GridCall(&Cy_DesignGrid::method_getPasteRow, {Cy_Variant(handle)});
        RecordRows(append ? kActAppended : kActInserted, "head", std::move(infos), std::move(handles), pasted,
                   recorded);
    } else {
        return;
    }
    (void)SelectFormat(m_formatTabs.current < 0 ? 0 : m_formatTabs.current);
}

void CGridCtseCore::OnPaste()
{
    Cy_DesignGrid* grid = DesignGrid();
    if (m_bReadOnly || !grid || m_nSelKind == kSelCell || m_bCellHasSubCells)
        return;
    const bool columns = m_nSelKind == kSelColumn;
    const bool rows = m_nSelKind == kSelRow || m_nSelKind == kSelHeadBand || m_nSelKind == kSelBodyBand ||
                      m_nSelKind == kSelSummBand;
    // A column selection looks at the copied columns alone and a row or band selection at the
    // copied rows; with nothing of the matching sort the paste dialog is not shown.
    if ((!columns && !rows) || (columns ? grid->GetCopyColCount() : grid->GetCopyRowCount()) <= 0)
        return;
    const int mode = m_host.AskPasteMode();
    if (mode != kPasteAppend && mode != kPasteInsert) {
        m_host.Invalidate();
        return;
    }
    const bool append = mode == kPasteAppend;
    const Cy_GridSelectState::Area* area = FirstArea();
    if (columns) {
        // Insert goes by the first selected column, so startCol 3 gives position 2; without an
        // area it is position 0.
        PasteAt(kSelColumn, append ? CountColumns() : (area ? area->startCol : 1) - 1, append);
        m_host.Invalidate();
        return;
    }
    // A whole band pastes as a row selection would at the band's first row
    // (Insert) or after its last one (Append).
    int32_t band = -3;
    int subRow = grid->m_current.m_nSubRow;
    if (m_nSelKind == kSelRow) {
        const int32_t row = grid->m_current.m_nRow;
        // Body rows, 0 or higher, all map to band 0. -3 stands for no band and leaves further down
        // without a paste.
        band = row == -1 ? -1 : row == -2 ? -2 : row >= 0 ? 0 : -3;
    } else {
        band = m_nSelKind == kSelHeadBand ? -1 : m_nSelKind == kSelSummBand ? -2 : 0;
        subRow = band == -1 ? 1 : 0;
    }
    const int heads = CountHeadRows(), bodies = CountBodyRows(), summs = CountSummRows();
    if (band == -1) {
        PasteAt(kSelHeadBand, append ? heads : subRow - 1, append);
        m_host.Invalidate();
        return;
    }
    if (band != 0 && band != -2)
        return;
    // These counts are from before the paste. With 2 head and 3 body rows, an insert at body sub
    // row 1 gives 2 - 1 + 1 = 2, and an append gives 2 - 1 + 3 = 4.
    const int position = band == 0 ? (append ? heads - 1 + bodies : heads - 1 + subRow)
                                   : (append ? heads + bodies + summs - 2 : heads + bodies + subRow - 2);
    const int pasted = GridCall(&Cy_DesignGrid::method_pasteRow, {Cy_Variant(position)}).Deref().ToInt32();
    // Counted again because the paste has changed the bands. In the example above the insert
    // records 2 - 2 + 1 = 1, the sub row it started from; appending one row makes 4 body rows and
    // records 3.
    const int headsAfter = CountHeadRows(), bodiesAfter = CountBodyRows(), summsAfter = CountSummRows();
    int recorded = 0;
    if (band == 0)
        recorded = append ? bodiesAfter - 1 : position - headsAfter + 1;
    else
        recorded = append ? summsAfter - 1 : position - bodiesAfter - headsAfter + 2;
    std::vector<std::unique_ptr<Cy_DesignCellInfo>> infos;
    std::vector<int32_t> handles;
    if (const int32_t handle = NewCellInfo(infos, handles); handle != 0) {
        (void)GridCall(&Cy_DesignGrid::method_getPasteRow, {Cy_Variant(handle)});
        RecordRows(append ? kActAppended : kActInserted, band == 0 ? "body" : "summ", std::move(infos),
                   std::move(handles), pasted, recorded);
    }
    (void)SelectFormat(m_formatTabs.current < 0 ? 0 : m_formatTabs.current);
    m_host.Invalidate();
}

}  // namespace lumide::contents

// --- merge and split ----------------------------------------------------------------------------

namespace lumide::contents {

namespace {

constexpr const char* kKeepQuestion =
    "Selected cell has a user-specified properties. Do you want to keep the property and merge?\n"
    "[Yes]: Keep the properties of the selected cell as a subcell.\n"
    "[No]: Merge into a single cell which does not have subcells.";

}  // namespace

void CGridCtseCore::OnMergeCells()
{
    Cy_DesignGrid* grid = DesignGrid();
    if (m_bReadOnly || !grid || !CanMergeCells())
        return;
    // -1 is the head and -2 the summary; any other selected row counts as the body.
    const int32_t band = m_nSelRow == -1 ? -1 : m_nSelRow == -2 ? -2 : 0;
    if (grid->IsInvalidMergeBand(band)) {
        m_host.ShowMessage("Do not merge with other band cells.", "Error", 0x10);
        return;
    }
    const int answer = m_host.AskYesNoCancel(kKeepQuestion, "Confirm");
    if (answer != IDYES && answer != IDNO)
        return;
    // The same mode is given to the grid and written into the undo record, so the record tells
    // which of the two merges was done.
    const int mode = answer == IDYES ? 1 : 2;
    // Taken before the merge, while the selection still describes the cells as they were. The
    // order is first row, first column, last row, last column, as in OnSplitCell; with several
    // areas the last one counts, and with none it stays all zero.
    int area[4] = {0, 0, 0, 0};
    if (!grid->m_areas.empty()) {
        const auto& last = grid->m_areas.back();
        area[0] = last.startSubRow;
        area[1] = last.startCol;
        area[2] = last.endSubRow;
        area[3] = last.endCol;
    }
    const int result =
        GridCall(&Cy_DesignGrid::method_mergeCell, {Cy_Variant(mode), Cy_Variant(Cy_XString(BandName(band)))})
            .Deref()
            .ToInt32();
    // A negative answer means no merge, so no undo step is recorded for it.
    if (result >= 0) {
        RecordRows(kActMerged, BandName(band), {}, {}, 0, mode);
        // NoteGroupArea finds only groups that are already noted, so it has to follow RecordRows.
        NoteGroupArea(m_pUndoItem, area);
    }
    m_host.Invalidate();
}

void CGridCtseCore::OnSplitCell()
{
    if (m_bReadOnly || !DesignGrid() || !CanSplitCell())
        return;
    const int32_t band = m_nSelRow == -1 ? -1 : m_nSelRow == -2 ? -2 : 0;
    // The merged cell's extent, for merging it again on undo.
    int area[4] = {0, 0, 0, 0};
    // Read before the split, which ends the merged cell. The end is inclusive: a cell at row 1,
    // column 2 spanning 2 rows and 3 columns gives 1, 2, 2, 4.
    if (Cy_Cell* merged = DesignGrid()->GetDesignCellObject(band, m_nSelCell)) {
        area[0] = merged->GetRow();
        area[1] = merged->GetCol();
        area[2] = merged->GetRow() + merged->GetRowSpan() - 1;
        area[3] = merged->GetCol() + merged->GetColSpan() - 1;
    }
    const int result =
        GridCall(&Cy_DesignGrid::method_splitCell, {Cy_Variant(2), Cy_Variant(Cy_XString(BandName(band)))})
            .Deref()
            .ToInt32();
    if (result >= 0) {
        RecordRows(kActSplit, BandName(band), {}, {}, 0, 0);
        NoteGroupArea(m_pUndoItem, area);
    }
    m_host.Invalidate();
}

bool CGridCtseCore::IsSameStartSelection() const
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid || grid->m_realAreas.size() < 2)
        return false;
    const auto& areas = grid->m_realAreas;
    // The first area can rule a test out from the start: column 0 the column test, an end in the
    // head (-1) the row test. Otherwise areas starting at columns 2 and 2 with sub rows 0 and 3
    // match by column, and one match is enough.
    bool sameCol = areas[0].startCol != 0, sameRow = areas[0].endRow != -1;
    for (size_t i = 1; i < areas.size(); ++i) {
        sameCol = sameCol && areas[i].startCol == areas[0].startCol;
        sameRow = sameRow && areas[i].startSubRow == areas[0].startSubRow;
    }
    return sameCol || sameRow;
}

bool CGridCtseCore::IsMixedSelection() const
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid)
        return false;
    // The two conditions may come from different areas: one that starts at column 3 and another
    // that ends in body row 0 make the selection mixed.
    bool afterFirstCol = false, inRows = false;
    for (const auto& area : grid->m_realAreas) {
        afterFirstCol = afterFirstCol || area.startCol > 0;
        inRows = inRows || area.endRow >= 0;
    }
    return afterFirstCol && inRows;
}

bool CGridCtseCore::CanSameSize(std::string* menuText) const
{
    Cy_DesignGrid* grid = DesignGrid();
    if (!grid || m_nSelKind == kSelCell || IsSameStartSelection() || IsMixedSelection())
        return false;
    // Written before the areas are counted, so the caller gets the label even when too little is
    // selected; the early return above leaves the text untouched.
    if (menuText)
        *menuText = m_nSelKind == kSelColumn ? "Same &Width\tCtrl+W" : "Same &Height\tCtrl+H";
    // Adds up the columns or sub rows of all areas, as one area may hold several: columns 1 to 2
    // and 5 to 5 make 3. Areas with their end before their start add nothing, and a single column
    // or row is not enough.
    int sum = 0;
    for (const auto& area : grid->m_realAreas) {
        if (m_nSelKind == kSelColumn) {
            if (area.endCol >= area.startCol)
                sum += area.endCol - area.startCol + 1;
        } else if (area.endSubRow >= area.startSubRow) {
            sum += area.endSubRow - area.startSubRow + 1;
        }
    }
    return sum > 1;
}

}  // namespace lumide::contents
