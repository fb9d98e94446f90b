// The record grid's content and statements.
#include "lumide/database/model/RecordGridStatements.h"
#include "lumide/database/model/CQDDbRunner.h"
#include "lumide/database/model/DbObjectCalls.h"
#include "lumide/database/model/SqlNames.h"

#include "lumdata/Cy_ColInfo.h"
#include "lumdata/Cy_Dataset.h"

#include <algorithm>

namespace lumide::database {

// Turns a dataset into the grid's text cells, and edits of that grid into INSERT, UPDATE and
// DELETE statements with bound values. The grid's parts match by index: cells[r] holds one text
// per column and tags[r] that row's rowid or -1, so rows must enter and leave tags and cells
// together. RecordGridEdits works directly on the runner's grid: Add opens a pending row, EditCell
// fills it in memory, Insert writes it, and Requery reloads the table.
void GridContent::Clear()
{
    columns.clear();
    tags.clear();
    cells.clear();
    pendingRow = -1;
}

GridContent FillGrid(const Cy_Dataset& dataset, bool readOnly, const std::string& table)
{
    GridContent grid;
    grid.table = table;
    grid.readOnly = readOnly;
    // Normal columns, then constant ones: each either shown, the rowid, or
    // skipped (-1).
    const int raw = dataset.GetRawColCount();
    const int total = dataset.GetTotalColCount();
    // Maps a dataset column to its grid column. For columns id, rowid, name the map becomes 0, -1,
    // 1 and rowidColumn 1, so name lands in the grid's second column.
    std::vector<int> shown(size_t(total), -1);
    int rowidColumn = -1;
    for (int c = 0; c < total; ++c) {
        // Constant columns are numbered after the raw ones: with 3 raw columns, column 4 is the
        // constant at index 1.
        const std::string id = c < raw ? ToText(dataset.GetRawColInfo(c)->GetId())
                                       : ToText(dataset.GetConsts().GetAt(c - raw)->name);
        if (id.empty())
            continue;
        if (EqualsNoCase(id, "rowid")) {
            rowidColumn = c;
            continue;
        }
        shown[size_t(c)] = int(grid.columns.size());
        grid.columns.push_back(id);
    }
    for (int r = 0; r < dataset.GetRowCount(); ++r) {
        std::vector<std::string> row(grid.columns.size());
        int32_t tag = -1;
        for (int c = 0; c < total; ++c) {
            Cy_Variant value;
            dataset.GetColumn(r, c, value);
            if (c == rowidColumn) {
                tag = value.IsEmptyOrNull() ? -1 : value.ToInt32();
                continue;
            }
            if (shown[size_t(c)] >= 0 && !value.IsEmptyOrNull())
                row[size_t(shown[size_t(c)])] = ToText(value.ToString());
        }
        grid.tags.push_back(tag);
        grid.cells.push_back(std::move(row));
    }
    return grid;
}

BoundStatement InsertStatement(const std::string& table, const std::vector<std::string>& columns,
                               const std::vector<std::string>& cells)
{
    BoundStatement statement;
    std::string names;
    std::string values;
    for (size_t c = 0; c < columns.size() && c < cells.size(); ++c) {
        if (cells[c].empty())
            continue;
        // Numbered by the parameters collected so far, not by column: cells x, empty, z under a,
        // b, c give :p1 for a and :p2 for c. Column b is left out of the statement, so the table's
        // own default applies to it.
        const std::string parameter = "p" + std::to_string(statement.parameters.size() + 1);
        names += (names.empty() ? "\n" : ",\n") + QuoteName(columns[c]);
        values += (values.empty() ? "\n:" : ",\n:") + parameter;
        statement.parameters.emplace_back(parameter, Cy_Variant(ToEngine(cells[c])));
    }
    if (statement.parameters.empty())
        return statement;
    statement.sql = "INSERT INTO " + QuoteName(table) + " (" + names + "\n) VALUES (" + values + "\n)";
    return statement;
}

BoundStatement UpdateStatement(const std::string& table, const std::string& column, const std::string& text,
                               int32_t rowid)
{
    BoundStatement statement;
    statement.sql = "UPDATE " + QuoteName(table) + " SET " + QuoteName(column) + " = :v WHERE rowid = :rowid";
    statement.parameters.emplace_back("v", Cy_Variant(ToEngine(text)));
    statement.parameters.emplace_back("rowid", Cy_Variant(rowid));
    return statement;
}

BoundStatement DeleteStatement(const std::string& table, int32_t rowid)
{
    BoundStatement statement;
    statement.sql = "DELETE FROM " + QuoteName(table) + " WHERE rowid = :rowid";
    statement.parameters.emplace_back("rowid", Cy_Variant(rowid));
    return statement;
}

// --- the editable grid --------------------------------------------------------------

int RecordGridEdits::Run(const BoundStatement& statement)
{
    return m_runner.ExecuteSQL(m_runner.GetConnection(), statement.sql, false, std::string(), false,
                               &statement.parameters);
}

void RecordGridEdits::Requery()
{
    // Copied, because the name lives in the very grid that EditTable may replace while it is still
    // using it.
    const std::string table = m_runner.Grid().table;
    (void)m_runner.EditTable(table);
    m_runner.Grid().pendingRow = -1;
}

bool RecordGridEdits::Add()
{
    GridContent& grid = m_runner.Grid();
    if (grid.columns.empty() || grid.pendingRow >= 0)
        return false;
    // Taken before the append, so it is the index of the new last row: 3 when the grid has 3 rows.
    // The tag of -1 marks the row as having no rowid yet.
    grid.pendingRow = int(grid.cells.size());
    grid.cells.emplace_back(grid.columns.size());
    grid.tags.push_back(-1);
    return true;
}

int RecordGridEdits::Insert()
{
    GridContent& grid = m_runner.Grid();
    if (grid.pendingRow < 0)
        return 0;
    const BoundStatement statement =
        InsertStatement(grid.table, grid.columns, grid.cells[size_t(grid.pendingRow)]);
    if (statement.sql.empty())
        return 0;
    // Returns without a requery, since a reload would throw away the row the user typed.
    if (Run(statement) != 0)
        return -1;
    Requery();
    return 0;
}

int RecordGridEdits::EditCell(int row, int column, const std::string& text)
{
    GridContent& grid = m_runner.Grid();
    if (grid.readOnly || row < 0 || row >= int(grid.cells.size()) || column < 0 ||
        column >= int(grid.columns.size()))
        return 0;
    // The grid takes the text before the database does; if the UPDATE fails, the requery below
    // fetches the table's values again.
    grid.cells[size_t(row)][size_t(column)] = text;
    // Without a rowid there is no row for an UPDATE to address, so the text stays in the grid
    // alone and the answer is still 0.
    if (row == grid.pendingRow || grid.tags[size_t(row)] < 0)
        return 0;
    if (Run(UpdateStatement(grid.table, grid.columns[size_t(column)], text, grid.tags[size_t(row)])) == 0)
        return 0;
    Requery();
    return -1;
}

int RecordGridEdits::DeleteRows(std::vector<int> rows, const Confirm& confirm)
{
    GridContent& grid = m_runner.Grid();
    if (grid.readOnly)
        return 0;
    // A pending row takes precedence: it is dropped with no question and no statement, and the
    // rows passed in are left alone.
    if (grid.pendingRow >= 0) {
        grid.cells.erase(grid.cells.begin() + grid.pendingRow);
        grid.tags.erase(grid.tags.begin() + grid.pendingRow);
        grid.pendingRow = -1;
        return 0;
    }
    // Sorting serves both unique, which only removes equal neighbours, and the walk from the end:
    // 3, 1, 3 becomes 1, 3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [&](int row) { return row < 0 || row >= int(grid.cells.size()); });
    if (rows.empty() || !confirm || !confirm("Are you sure you want to delete the record(s)?"))
        return 0;
    // Erasing a row shifts those after it. With 1 and 3 chosen, erasing 1 first would move the
    // other row to index 2; from the end, the indexes still to come stay valid.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const int32_t tag = grid.tags[size_t(*row)];
        if (tag < 0)
            continue;
        if (Run(DeleteStatement(grid.table, tag)) != 0) {
            // The remaining rows are not tried, and the grid is reloaded from the table.
            Requery();
            return -1;
        }
        grid.cells.erase(grid.cells.begin() + *row);
        grid.tags.erase(grid.tags.begin() + *row);
    }
    return 0;
}

}  // namespace lumide::database
