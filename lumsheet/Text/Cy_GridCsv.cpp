// Cy_GridTexts: the body as comma-separated text (getCsvData), built from the
// cells' display texts: all display rows, or only the selection's.
//
// Each display row gives one line per band row of the body, lines and rows
// alike ending in "\n" except the last. A line holds one field per format
// column, every field in double quotes with a quote inside written \":
//
//   position                                  written
//   no cell covers it                         nothing, not even a comma
//   a cell with sub-cells, none covering it   an empty unquoted field
//   inside a merged cell or sub-cell, not     ""
//     at its top-left position
//   otherwise                                 the display text, or "" for a
//                                             repeated value that
//                                             suppression hides
//
// The rows are display rows: with a filter or a closed tree node the view
// shows fewer rows than the dataset holds, and only those are written.
#include "lumsheet/Text/Cy_GridTexts.h"

#include "lumsheet/Format/Cy_Cell.h"
#include "lumsheet/Format/Cy_CellBand.h"

#include "lumbase/ScriptLib/Cy_ScriptBudget.h"
#include "lumbase/ScriptLib/Cy_ScriptErrors.h"
#include "lumbase/core/Cy_ResultCodes.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kRowType = 1, kMultiRow = 17;

bool IsCellBased(int32_t selectType) { return !(selectType == kRowType || selectType == kMultiRow); }

// Which cell of the band covers each (band row, format column): the first
// in list order, -1 for none.
class CoverMap {
public:
    CoverMap(const Cy_CellBand& band, int32_t rows, int32_t cols) : m_cols(cols), m_at(size_t(rows) * cols, -1)
    {
        for (int i = band.Count() - 1; i >= 0; --i) {
            const Cy_Cell* cell = band.Get(i);
            if (!cell)
                continue;
            const int32_t r1 = std::min(cell->GetRow() + std::max(cell->GetRowSpan(), 1), rows);
            const int32_t c1 = std::min(cell->GetCol() + std::max(cell->GetColSpan(), 1), cols);
            for (int32_t r = std::max(cell->GetRow(), 0); r < r1; ++r)
                for (int32_t c = std::max(cell->GetCol(), 0); c < c1; ++c)
                    m_at[size_t(r) * cols + c] = i;
        }
    }
    int At(int32_t row, int32_t col) const { return m_at[size_t(row) * m_cols + col]; }

private:
    int32_t m_cols;
    std::vector<int> m_at;
};

bool Covers(const Cy_RawCell& cell, int32_t row, int32_t col)
{
    return row >= cell.GetRow() && row < cell.GetRow() + std::max(cell.GetRowSpan(), 1) && col >= cell.GetCol() &&
           col < cell.GetCol() + std::max(cell.GetColSpan(), 1);
}

bool IsMerged(const Cy_RawCell& cell) { return cell.GetRowSpan() > 1 || cell.GetColSpan() > 1; }

// One exported display row and the band rows and columns it writes.
struct RowPart {
    int32_t row;
    int32_t firstSub, lastSub;
};

class CsvWriter {
public:
    CsvWriter(Cy_GridTexts& grid, Cy_CellBand& band, int32_t subRows, int32_t cols, int keepRepeats, size_t limit)
        : m_grid(grid), m_band(band), m_cover(band, subRows, cols), m_keepRepeats(keepRepeats != 0), m_limit(limit)
    {
    }

    // Appends the lines of one row; false once the text passes its limit.
    bool WriteRow(const RowPart& part, int32_t firstCol, int32_t lastCol, bool firstRow)
    {
        // Each position costs what a script loop reading it would: a
        // budgeted run stops here as it would in its own loop.
        if (!CyScriptChargeSteps(int64_t(part.lastSub - part.firstSub + 1) * (lastCol - firstCol + 1)))
            return Fail(CY_SCRIPT_STOP);
        // The suppression marks hold for one row at a time.
        m_grid.ResetSuppress();
        for (int32_t sub = part.firstSub; sub <= part.lastSub; ++sub) {
            if (sub > part.firstSub || !firstRow)
                m_text += '\n';
            bool any = false;
            for (int32_t col = firstCol; col <= lastCol; ++col) {
                std::string field;
                if (!Position(part.row, sub, col, firstRow, field))
                    continue;
                if (any)
                    m_text += ',';
                // Checked a field at a time: one line may hold long texts.
                if (m_text.size() + field.size() > m_limit)
                    return Fail(CY_E_INTERNAL);
                m_text += field;
                any = true;
            }
            if (m_text.size() > m_limit)
                return Fail(CY_E_INTERNAL);
        }
        return true;
    }

    int32_t Result() const { return m_result; }
    std::string& Text() { return m_text; }

private:
    // The field at one position; false when nothing is written there.
    bool Position(int32_t row, int32_t sub, int32_t col, bool firstRow, std::string& field)
    {
        const int index = m_cover.At(sub, col);
        Cy_Cell* cell = index >= 0 ? m_band.Get(index) : nullptr;
        if (!cell)
            return false;
        const int32_t pivot = m_grid.TextsPivotOfCol(col);
        if (cell->SubCount() > 0) {
            const int32_t r = sub - cell->GetRow(), c = col - cell->GetCol();
            for (int i = 0; i < cell->SubCount(); ++i) {
                Cy_Cell* part = cell->SubGet(i);
                if (!part || !Covers(*part, r, c))
                    continue;
                if (IsMerged(*part) && (r != part->GetRow() || c != part->GetCol()))
                    field = "\"\"";
                else
                    field = Quoted(FieldText(part, row, pivot, firstRow));
                return true;
            }
            return true;  // the separator alone
        }
        if (IsMerged(*cell) && (sub != cell->GetRow() || col != cell->GetCol()))
            field = "\"\"";
        else
            field = Quoted(FieldText(cell, row, pivot, firstRow));
        return true;
    }

    Cy_XString FieldText(Cy_Cell* cell, int32_t row, int32_t pivot, bool firstRow)
    {
        // A value suppression hides as a repeat of the row above is left
        // empty, below the first exported row.
        if (!m_keepRepeats && !firstRow &&
            m_grid.GetVSuppText(cell, Cy_XString(), row, pivot, 0, Cy_GridTexts::kSuppScrollView))
            return Cy_XString();
        return m_grid.GetCellDispText(cell, row, pivot, 0, 0);
    }

    static std::string Quoted(const Cy_XString& text)
    {
        std::string out = "\"";
        for (const char* p = text.GetString(); *p; ++p) {
            if (*p == '"')
                out += '\\';
            out += *p;
        }
        out += '"';
        return out;
    }

    bool Fail(int32_t result)
    {
        m_result = result;
        m_text.clear();
        return false;
    }

    Cy_GridTexts& m_grid;
    Cy_CellBand& m_band;
    CoverMap m_cover;
    bool m_keepRepeats;
    size_t m_limit;
    std::string m_text;
    int32_t m_result = 0;
};

}  // namespace

Cy_XString Cy_GridTexts::GetCsvData(int selOnly, int keepRepeats)
{
    Cy_XString out;
    (void)WriteCsv(out, selOnly, keepRepeats);
    return out;
}

int32_t Cy_GridTexts::WriteCsv(Cy_XString& out, int selOnly, int keepRepeats)
{
    out = Cy_XString();
    Cy_CellBand* band = TextsBody();
    const int32_t rowCount = TextsView().rows;
    if (!TextsDataset() || !band || rowCount <= 0)
        return 0;
    const int32_t listRows = TextsBandRows(), listCols = TextsColumns();
    const int32_t subRows = listRows > 0 ? listRows : band->GetMaxRow();
    const int32_t cols = listCols > 0 ? listCols : band->GetMaxCol();
    if (subRows <= 0 || cols <= 0)
        return 0;

    std::vector<RowPart> rows;
    int32_t firstCol = 0, lastCol = cols - 1;
    if (!selOnly) {
        // Rows come one at a time below; nothing is gathered for them.
    } else if (const std::vector<Cy_GridTextArea> areas = TextsAreas(); !IsCellBased(TextsSelectType())) {
        // Multirow keeps its selected rows as runs: each run is written.
        const size_t from = TextsSelectType() == kMultiRow ? 0 : areas.size() - 1;
        for (size_t i = from; i < areas.size(); ++i) {
            const Cy_GridTextArea& a = areas[i];
            const int32_t lo = std::max(std::min(a.startRow, a.endRow), 0);
            const int32_t hi = std::min(std::max(a.startRow, a.endRow), rowCount - 1);
            for (int32_t row = lo; row <= hi; ++row)
                rows.push_back({row, 0, subRows - 1});
        }
    } else if (!areas.empty()) {
        Cy_GridTextArea a = areas.back();
        if (a.startRow > a.endRow || (a.startRow == a.endRow && a.startSubRow > a.endSubRow)) {
            std::swap(a.startRow, a.endRow);
            std::swap(a.startSubRow, a.endSubRow);
        }
        firstCol = std::clamp(std::min(a.startCol, a.endCol), 0, cols - 1);
        lastCol = std::clamp(std::max(a.startCol, a.endCol), 0, cols - 1);
        // Head and summary rows of an area reaching over the bands are not
        // the body's: the body's part of the area is written.
        const int32_t lo = std::max(a.startRow, 0), hi = std::min(a.endRow, rowCount - 1);
        for (int32_t row = lo; row <= hi; ++row) {
            const int32_t first = row == a.startRow ? std::clamp(a.startSubRow, 0, subRows - 1) : 0;
            const int32_t last =
                row == a.endRow && a.endSubRow >= 0 ? std::clamp(a.endSubRow, 0, subRows - 1) : subRows - 1;
            rows.push_back({row, first, last});
        }
    }

    // The engine's text limit, as for every text a script receives.
    const size_t limit = m_nCsvTextLimit ? m_nCsvTextLimit : CyScriptTextLimit();
    CsvWriter writer(*this, *band, subRows, cols, keepRepeats, limit);
    // The painter's suppression marks survive the export.
    PetchSuppress(1);
    bool going = true;
    if (!selOnly) {
        for (int32_t row = 0; going && row < rowCount; ++row)
            going = writer.WriteRow({row, 0, subRows - 1}, firstCol, lastCol, row == 0);
    } else {
        for (size_t i = 0; going && i < rows.size(); ++i)
            going = writer.WriteRow(rows[i], firstCol, lastCol, i == 0);
    }
    PetchSuppress(0);
    if (writer.Result() != 0)
        return writer.Result();
    out = Cy_XString(writer.Text().c_str());
    return 0;
}
