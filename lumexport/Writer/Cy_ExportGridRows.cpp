// The band walk both roads share (WriteGridRows) and one band's table rows
// for one record (WriteBandRow). The walk writes, in order: the start-row
// padding (file only), the head, the summary when it sits on top, the body
// record by record, and the summary at the bottom. Before each band the
// rows written so far are padded up to the format rows the bands account
// for, so that every band starts on its own row in the sheet.
#include "lumexport/Export/Cy_ExportObjectAsync.h"

#include "lumexport/Vocabulary/Cy_ExportKeywords.h"
#include "lumexport/Writer/Cy_ExportGridWork.h"

#include "lumdata/Cy_Dataset.h"
#include "lumsheet/Core/Cy_Grid.h"

namespace ev = Cy_ExportValues;

namespace {

// Padding unit for the leading rows and for the gaps between bands; one of these counts as one
// table row in rowsWritten.
constexpr const char* kEmptyRow = "<tr></tr>\r\n";
constexpr const char* kEmptyCell = "<td></td>";
// A buffer above this many bytes is flushed after the band row that
// passed it: a large grid never lives in memory as one text.
constexpr int kFlushThreshold = 655360;

// Encodes as UTF-8 (code page 65001). The result is dropped, so a failed append does not stop the
// walk.
void Append(Cy_Buffer& buffer, const Cy_XString& text)
{
    (void)buffer.AppendStr(text, 65001);
}

// An absent band counts as 0 rows, which makes the callers' "> 0" tests skip it.
int32_t FormatRows(Cy_CellBand* band)
{
    return band ? band->GetMaxRow() : 0;
}

// The background attribute of a cell that holds sub-cells.
Cy_XString HexColour(Cy_Colorref colour)
{
    // The text starts with a space so it can follow the open tag directly: r=255, g=128, b=0 gives
    // " bgcolor=#ff8000".
    Cy_XString text;
    text.Format(" bgcolor=#%02x%02x%02x", colour.r, colour.g, colour.b);
    return text;
}

}  // namespace

void Cy_ExportObjectAsync::WriteGridRows(Cy_Buffer& buffer, Cy_ExportGridWork& work)
{
    Cy_Grid* grid = work.grid;
    if (!grid || !work.head || !work.body || !work.summ)
        return;
    Cy_ExcelAutomation* driver = m_driver.get();
    const bool bindExpr = grid->IsBandStyleBindExpr() != 0;
    // Closes the gap between table rows and format rows: if a 3-row head wrote 2 table rows, one
    // empty row is added before the next band. When nothing is short, the loop adds none.
    auto padToExpected = [&] {
        Cy_XString padding;
        for (; work.rowsWritten < work.rowsExpected; ++work.rowsWritten)
            padding += kEmptyRow;
        Append(buffer, padding);
    };
    // A head or summary band, written once with its own row code.
    auto writeFixedBand = [&](Cy_CellBand& copy, int32_t rows, int32_t kind, Cy_GridStyleInfo* styles) {
        padToExpected();
        if (bindExpr)
            (void)grid->GetBandStyleBindExpr(kind, Cy_GridStyleInfo::kNoBind);
        // The band counts as first and last record at once, so its cells take the edge classes of
        // a complete block. The row code serves both as the record row and as the band kind.
        work.rowsWritten +=
            WriteBandRow(buffer, driver, work, copy, 1, 1, work.areaSelect, kind, styles[0], styles[1], kind);
        work.rowsExpected += rows;
        // Advances by format rows, not by rows written; the leading padding below must therefore
        // read m_startRow before any band is written.
        m_startRow += rows;
    };

    // While this is set, cells in format row 0 get a top edge as if they belonged to a first
    // record. It is cleared for the body and set again for a bottom summary.
    m_headerPart = 1;
    if (m_fileMode) {
        Cy_XString padding;
        for (int32_t row = 0; row < m_startRow; ++row)
            padding += kEmptyRow;
        Append(buffer, padding);
    }
    // Counted on the grid's own bands, not on the sorted copies in work.
    const int32_t headRows = FormatRows(grid->GetHeadBand());
    const int32_t summRows = FormatRows(grid->GetSummBand());
    if (work.writeHead && headRows > 0)
        writeFixedBand(*work.head, headRows, Cy_Grid::kRowHead, m_headStyles);
    if (work.writeSumm && summRows > 0 && work.summOnTop)
        writeFixedBand(*work.summ, summRows, Cy_Grid::kRowSumm, m_summStyles);

    m_headerPart = 0;
    const int32_t bodyRows = FormatRows(grid->GetBodyBand());
    if (work.dataset && work.body->Count() > 0) {
        // Padding runs once for the whole body, not per record; rows that records fall short are
        // made up before a bottom summary.
        padToExpected();
        grid->ResetSuppress();
        int32_t firstRecord = 1;
        int32_t recordsWritten = 0;
        for (int32_t row = work.firstRow; row <= work.lastRow; ++row) {
            // Skipping happens before firstRecord is cleared, so the first record actually written
            // still gets the top edge.
            if (!work.areaSelect && work.rowSelect && !work.dataset->GetSelect(row))
                continue;
            const int32_t lastRecord = work.areaSelect ? 1 : (row == work.lastRow ? 1 : 0);
            grid->ResetSuppressRow(row, 1);
            if (bindExpr)
                (void)grid->GetBandStyleBindExpr(row, Cy_GridStyleInfo::kNoBind);
            work.rowsWritten += WriteBandRow(buffer, driver, work, *work.body, work.areaSelect ? 1 : firstRecord,
                                             lastRecord, work.areaSelect, row, m_bodyStyles[0], m_bodyStyles[1], 0);
            work.rowsExpected += bodyRows;
            m_startRow += bodyRows;
            // Zero-based over written records: with firstRow 4 and only rows 4 and 6 selected, the
            // indexes are 0 and 1.
            m_itemRecordIndex = work.areaSelect ? row - work.firstRow : recordsWritten;
            ++recordsWritten;
            RecordProgress();
            firstRecord = 0;
        }
    }

    m_headerPart = 1;
    if (work.writeSumm && summRows > 0 && !work.summOnTop)
        writeFixedBand(*work.summ, summRows, Cy_Grid::kRowSumm, m_summStyles);
}

int32_t Cy_ExportObjectAsync::WriteBandRow(Cy_Buffer& buffer, Cy_ExcelAutomation* driver, Cy_ExportGridWork& work,
                                           Cy_CellBand& band, int32_t firstRecord, int32_t lastRecord,
                                           int32_t areaMode, int32_t recordRow, Cy_GridStyleInfo& bandStyle,
                                           Cy_GridStyleInfo& cellStyle, int32_t bandKind)
{
    Cy_Grid* grid = work.grid;
    // Starts at 1 because the text below already opens a row. Rows of nested sub-cell tables are
    // not counted.
    int32_t rows = 1;
    Cy_XString text("<tr>\n");
    // A cross grid gets no cells here, just one empty table row, and the result is 1.
    if (!grid->IsCrossGrid()) {
        // Kept as a separate text because each further table row of the band must be shifted right
        // by the same number of columns.
        Cy_XString startPadding;
        if (m_fileMode)
            for (int32_t column = 0; column < m_startColumn; ++column)
                startPadding += kEmptyCell;
        text += startPadding;
        int32_t formatRow = 0;
        // Relies on the copy being sorted by row, since a new table row is opened whenever the row
        // differs from the previous cell's.
        for (int i = 0; i < band.Count(); ++i) {
            Cy_Cell* cell = band.Get(i);
            if (!cell || cell->GetRow() < 0)
                continue;
            const bool marker = Cy_ExportGridWork::IsMarker(*cell);
            // Cells left of firstColumn leave no placeholder, so the selected area begins at the
            // start column; rejected cells from there on keep their place as empty cells.
            if (areaMode && !grid->CheckAreaCell(cell, recordRow, -1, 1, 0)) {
                if (!marker && cell->GetCol() >= work.firstColumn)
                    text += kEmptyCell;
                continue;
            }
            if (cell->GetRow() != formatRow) {
                ++rows;
                formatRow = cell->GetRow();
                text += "</tr>\n<tr>\n";
                text += startPadding;
            }
            // Must follow the row check: if all cells of a 2-row band start in row 0, the marker
            // of row 1 opens the second table row and then writes no cell.
            if (marker)
                continue;
            int32_t pivot = grid->GetBandPvtFormatCol(cell->GetCol());
            if (cell->SubCount() == 0) {
                // WriteCell appends straight to the buffer, so the pending tags have to go in
                // first and be cleared, or they would land after the cell or appear twice.
                Append(buffer, text);
                text = "";
                WriteCell(buffer, driver, work, *cell, nullptr, firstRecord, lastRecord, recordRow, pivot, bandStyle,
                          cellStyle, 0);
                continue;
            }
            // A cell holding sub-cells becomes a cell holding a table of
            // them.
            text += "<td";
            if (cell->GetRowSpan() > 1)
                text += Cy_XString().Format(" rowspan=%d ", cell->GetRowSpan());
            if (cell->GetColSpan() > 1)
                text += Cy_XString().Format(" colspan=%d ", cell->GetColSpan());
            // The bottom edge is always present; the top edge is added in area mode, in head or
            // summary, and on the first record.
            text += areaMode || m_headerPart || firstRecord ? " class=btb" : " class=bnb";
            // WriteCell gives sub-cells no background, so the colour of the whole block has to be
            // set on this outer cell.
            if (!(m_exceptStyle & ev::kExceptBackground)) {
                const int selectStyle = m_valueMode == ev::kSelectStyle ? 1 : 0;
                // Pivots below -2 are asked as the body's: -3 becomes 0, -2 stays. WriteCell gets
                // the unchanged pivot and applies the same mapping itself.
                const int32_t queryPivot = pivot < -2 ? 0 : pivot;
                const Cy_Colorref colour = grid->GetCellBkColor(cell, recordRow, queryPivot, selectStyle, 0,
                                                                &bandStyle, &cellStyle);
                if (colour.GetValue() != 0)
                    text += HexColour(colour);
            }
            text += "><table>";
            // The first sub-cell opens a row whatever its row number; later ones do so only when
            // the row changes, so rows 0, 0, 1 give two table rows.
            bool firstSub = true;
            int32_t subRow = 0;
            for (int j = 0; j < cell->SubCount(); ++j) {
                Cy_Cell* sub = cell->SubGet(j);
                if (!sub)
                    continue;
                if (firstSub)
                    text += "<tr>";
                else if (sub->GetRow() != subRow)
                    text += "</tr><tr>";
                firstSub = false;
                subRow = sub->GetRow();
                Append(buffer, text);
                text = "";
                WriteCell(buffer, driver, work, *sub, cell, firstRecord, lastRecord, recordRow, pivot, bandStyle,
                          cellStyle, 1);
            }
            text += "</tr></table></td>";
        }
    }
    text += "\r\n</tr>\r\n";
    Append(buffer, text);
    // Checked only after the closing tag, so a flushed piece never ends inside a table row. The
    // flush result is ignored, and the walk continues after a failed write.
    if (m_gridReady && buffer.GetLength() > kFlushThreshold)
        (void)FlushChunk(buffer, driver, work, bandKind);
    return rows;
}
