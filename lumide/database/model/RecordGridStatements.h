// The record grid's content and the statements its edits write.
//
// What a grid shows (FillGrid): one column per dataset column but "rowid"
// (any case) and unnamed ones; each row's rowid as its tag (-1 without);
// NULL and empty cells empty.
//
// The statements (table and column names quoted, values bound):
//   insert  INSERT INTO [t] (\n[a],\n[c]\n) VALUES (\n:p1,\n:p2\n)
//           the non-empty cells of the pending row, in grid order
//   update  UPDATE [t] SET [c] = :v WHERE rowid = :rowid
//   delete  DELETE FROM [t] WHERE rowid = :rowid
// Texts bind as text (an emptied cell as '', never NULL), the rowid as an
// integer.
#pragma once

#include "lumbase/value/Cy_Variant.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Cy_Dataset;

namespace lumide::database {

class CQDDbRunner;

struct GridContent {
    std::string table;
    bool readOnly = true;
    std::vector<std::string> columns;
    std::vector<int32_t> tags;
    std::vector<std::vector<std::string>> cells;
    // The index of the row added but not inserted yet, or -1.
    int pendingRow = -1;

    void Clear();
};

GridContent FillGrid(const Cy_Dataset& dataset, bool readOnly, const std::string& table);

struct BoundStatement {
    std::string sql;
    std::vector<std::pair<std::string, Cy_Variant>> parameters;
};

// Empty sql when every cell is empty.
BoundStatement InsertStatement(const std::string& table, const std::vector<std::string>& columns,
                               const std::vector<std::string>& cells);
BoundStatement UpdateStatement(const std::string& table, const std::string& column, const std::string& text,
                               int32_t rowid);
BoundStatement DeleteStatement(const std::string& table, int32_t rowid);

// The editable grid of a database view: its edits as statements run on
// the view's connection, the table re-queried after each edit so the grid
// shows what the table now holds.
class RecordGridEdits {
public:
    // The question asked before rows are deleted: true for Yes.
    using Confirm = std::function<bool(const std::string& question)>;

    explicit RecordGridEdits(CQDDbRunner& runner) : m_runner(runner) {}

    // Appends an empty pending row; false with no columns or one pending.
    bool Add();
    // Writes the pending row; 0 when written (or nothing to write), -1 on
    // failure (the row stays pending).
    int Insert();
    // A cell's new text: written unless in the pending row or the row has
    // no rowid; a failure re-queries the table.
    int EditCell(int row, int column, const std::string& text);
    // Deletes the rows (grid indexes), from the last up, after the
    // question; the pending row alone is only dropped.
    int DeleteRows(std::vector<int> rows, const Confirm& confirm);

private:
    int Run(const BoundStatement& statement);
    void Requery();

    CQDDbRunner& m_runner;
};

}  // namespace lumide::database
