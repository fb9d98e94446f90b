// TableSql: the table editor's statements as functions of its inputs
// (the name edit, the current name, the check boxes, the constraint and
// select edits, and the column grid's rows as texts).
//
//   create      CREATE TABLE [IF NOT EXISTS ]name (\n\t<column>,\n...
//               [,\n<checks>][,\n<foreign keys>][,\n<constraint>]\n)
//               or CREATE TABLE name AS <select> with "Select stmt."
//   rename      ALTER TABLE current RENAME TO new; empty for the same
//               name in another case
//   add column  ALTER TABLE current ADD COLUMN \n<column of row 0>[ CHECK
//               ([name])][ REFERENCES table([column])][ <constraint>]
// A column is "\t[name] TYPE[(size[, precision])] [PRIMARY KEY]
// [AUTOINCREMENT] [NOT NULL] [UNIQUE] [COLLATE c] [DEFAULT d]". Table
// names stay as typed when plain, else quoted; column names are always
// quoted; types, defaults, the constraint and the SELECT are the user's
// own SQL and go in as typed.
#pragma once

#include "lumide/database/model/SqlNames.h"

#include <array>
#include <string>
#include <vector>

namespace lumide::database {

// The column grid's columns.
enum TableColumn : int {
    kColName,
    kColType,
    kColSize,
    kColPrecision,
    kColPrimaryKey,
    kColNotNull,
    kColAutoIncrement,
    kColUnique,
    kColCollate,
    kColDefault,
    kColCheck,
    kColForeignTable,
    kColForeignColumn,
    kTableColumnCount
};
using TableRow = std::array<std::string, kTableColumnCount>;

enum TableMode : int { kTableNoMode = -1, kTableCreate = 0, kTableRename = 1, kTableAddColumn = 2, kTableShowInfo = 3 };

struct TableInputs {
    int mode = kTableNoMode;
    std::string name;
    // The name before a rename, the table of an added column.
    std::string currentName;
    bool ifNotExists = false;
    bool selectStatement = false;
    std::string selectText;
    std::string constraint;
    std::vector<TableRow> rows;
};

// The 14 type names the type column offers, in list order.
extern const char* const kTableTypeNames[14];
// Joined with ",".
std::string TableTypeList();

BuiltSql MakeTableSql(const TableInputs& inputs);
// A new row: "Field<n>" with the smallest n no row's name takes (case
// aside), TEXT, 50 and FALSE in the five flag columns.
TableRow NewTableRow(const std::vector<TableRow>& rows);
// The reaction to a cell that changed to a non-empty text: a type without
// a size empties size and precision; a new foreign table empties the
// foreign column.
void ApplyTableCellChange(TableRow& row, int column);

}  // namespace lumide::database
