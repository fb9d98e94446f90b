// TableSql: the table editor's statements.
#include "lumide/database/model/TableSql.h"

namespace lumide::database {

// Builds the table editor's statement from its rows: a CREATE TABLE, a rename or an added column,
// chosen by mode in MakeTableSql. MakeColumnSql writes one column definition and collects check
// and foreign-key clauses in the caller's strings, because in CREATE TABLE they must follow the
// last column, where AppendTail puts them. NewTableRow and ApplyTableCellChange prepare the row
// cells these builders read. Field names are quoted, while types, collations, defaults and
// constraint text go in as given.
const char* const kTableTypeNames[14] = {"BLOB", "CHAR",    "CLOB", "DATE", "DATETIME",  "DOUBLE", "FLOAT",
                                         "INTEGER", "NUMERIC", "REAL", "TEXT", "TIME", "TIMESTAMP", "VARCHAR"};

std::string TableTypeList()
{
    std::string list;
    for (const char* name : kTableTypeNames)
        list += (list.empty() ? "" : ",") + std::string(name);
    return list;
}

namespace {

bool IsTrue(const std::string& cell)
{
    // Flags are kept as text, and anything but TRUE, an empty cell included, counts as false.
    return EqualsNoCase(cell, "TRUE");
}

bool IsSizedType(const std::string& type)
{
    for (const char* sized : {"CHAR", "VARCHAR", "FLOAT", "NUMERIC"})
        if (EqualsNoCase(type, sized))
            return true;
    return false;
}

void AppendClause(std::string& clauses, const std::string& clause)
{
    if (!clauses.empty())
        clauses += ",\n";
    clauses += clause;
}

// One column definition; its check and foreign-key clauses are collected.
std::string MakeColumnSql(const TableRow& row, std::string& checks, std::string& foreignKeys)
{
    const std::string& type = row[kColType];
    std::string sql = "\t" + QuoteName(row[kColName]) + " " + type;
    if (IsSizedType(type)) {
        // A sized type is written with a size even when the cell is empty: VARCHAR alone becomes
        // VARCHAR(50), while NUMERIC with 10 and 2 becomes NUMERIC(10, 2). CHAR and VARCHAR ignore
        // the precision.
        sql += "(" + (row[kColSize].empty() ? std::string("50") : row[kColSize]);
        if ((EqualsNoCase(type, "FLOAT") || EqualsNoCase(type, "NUMERIC")) && !row[kColPrecision].empty())
            sql += ", " + row[kColPrecision];
        sql += ")";
    }
    if (IsTrue(row[kColPrimaryKey]))
        sql += " PRIMARY KEY";
    // SQLite takes AUTOINCREMENT only as part of the PRIMARY KEY clause, so it has to come before
    // NOT NULL and the other constraints.
    if (IsTrue(row[kColAutoIncrement]))
        sql += " AUTOINCREMENT";
    if (IsTrue(row[kColNotNull]))
        sql += " NOT NULL";
    if (IsTrue(row[kColUnique]))
        sql += " UNIQUE";
    if (!row[kColCollate].empty())
        sql += " COLLATE " + row[kColCollate];
    if (!row[kColDefault].empty())
        sql += " DEFAULT " + row[kColDefault];
    if (IsTrue(row[kColCheck]))
        AppendClause(checks, "CHECK (" + QuoteName(row[kColName]) + ")");
    // A reference needs both its table and its column; with only one of them filled in, no clause
    // is written.
    if (!row[kColForeignTable].empty() && !row[kColForeignColumn].empty())
        AppendClause(foreignKeys, "FOREIGN KEY (" + QuoteName(row[kColName]) + ") REFERENCES " +
                                      BuilderName(row[kColForeignTable]) + "(" + QuoteName(row[kColForeignColumn]) +
                                      ")");
    return sql;
}

void AppendTail(std::string& sql, const std::string& checks, const std::string& foreignKeys,
                const std::string& constraint)
{
    // Empty clauses are skipped, so no stray comma is left behind. The leading ",\n" relies on at
    // least one column having been written before.
    for (const std::string* clause : {&checks, &foreignKeys, &constraint})
        if (!clause->empty())
            sql += ",\n" + *clause;
}

BuiltSql MakeCreateTableSql(const TableInputs& inputs)
{
    if (inputs.name.empty())
        return BuiltSql::Refused("'Table Name' is empty.");
    std::string sql = "CREATE TABLE ";
    if (inputs.ifNotExists)
        sql += "IF NOT EXISTS ";
    sql += BuilderName(inputs.name);
    // Returns ahead of the row checks, since the columns then come from the select and the field
    // rows are not used.
    if (inputs.selectStatement)
        return BuiltSql::Made(sql + " AS " + inputs.selectText);
    if (inputs.rows.empty())
        return BuiltSql::Refused();
    // All names are checked before any column is written. The number shown counts from 1, so an
    // empty name in rows[1] reports field = 2.
    for (size_t r = 0; r < inputs.rows.size(); ++r)
        if (inputs.rows[r][kColName].empty())
            return BuiltSql::Refused("Field name is empty. (field = " + std::to_string(r + 1) + ")");
    sql += " (\n";
    std::string checks;
    std::string foreignKeys;
    for (size_t r = 0; r < inputs.rows.size(); ++r)
        sql += (r ? ",\n" : "") + MakeColumnSql(inputs.rows[r], checks, foreignKeys);
    AppendTail(sql, checks, foreignKeys, inputs.constraint);
    return BuiltSql::Made(sql + "\n)");
}

}  // namespace

BuiltSql MakeTableSql(const TableInputs& inputs)
{
    switch (inputs.mode) {
    case kTableCreate:
        return MakeCreateTableSql(inputs);
    case kTableRename:
        // A table cannot be renamed to nothing.
        if (inputs.name.empty())
            return BuiltSql::Refused("'Table Name' is empty.");
        // Names that differ only in case count as equal: Orders to ORDERS gives code 0 with an
        // empty statement, meaning nothing is to run.
        if (EqualsNoCase(inputs.name, inputs.currentName))
            return BuiltSql::Made(std::string());
        return BuiltSql::Made("ALTER TABLE " + BuilderName(inputs.currentName) + " RENAME TO " +
                              BuilderName(inputs.name));
    case kTableAddColumn: {
        if (inputs.rows.empty() || inputs.rows[0][kColName].empty())
            return BuiltSql::Refused();
        // ADD COLUMN takes one column definition and no table constraints:
        // the check, the reference and the constraint text are the
        // column's own.
        const TableRow& row = inputs.rows[0];
        std::string checks;
        std::string foreignKeys;
        std::string sql = "ALTER TABLE " + BuilderName(inputs.currentName) + " ADD COLUMN \n" +
                          MakeColumnSql(row, checks, foreignKeys);
        // Here the collected strings only tell whether a clause is wanted. Their text is the
        // table-level form, with its FOREIGN KEY part, so the column form is written anew.
        if (!checks.empty())
            sql += " CHECK (" + QuoteName(row[kColName]) + ")";
        if (!foreignKeys.empty())
            sql += " REFERENCES " + BuilderName(row[kColForeignTable]) + "(" + QuoteName(row[kColForeignColumn]) + ")";
        if (!inputs.constraint.empty())
            sql += " " + inputs.constraint;
        return BuiltSql::Made(sql);
    }
    case kTableShowInfo:
        return BuiltSql::Made(std::string());
    default:
        return BuiltSql::Refused();
    }
}

TableRow NewTableRow(const std::vector<TableRow>& rows)
{
    int number = 0;
    // Finds the lowest free number: with Field0 and Field2 present the new row is Field1. The loop
    // ends because the existing rows can take only as many numbers as there are rows.
    for (;; ++number) {
        const std::string name = "Field" + std::to_string(number);
        bool taken = false;
        for (const TableRow& row : rows)
            taken = taken || EqualsNoCase(row[kColName], name);
        if (!taken)
            break;
    }
    TableRow row;
    row[kColName] = "Field" + std::to_string(number);
    row[kColType] = "TEXT";
    // TEXT is written without a size, so this value shows up in the SQL only once the type is
    // changed to a sized one such as VARCHAR.
    row[kColSize] = "50";
    for (int column : {kColPrimaryKey, kColNotNull, kColAutoIncrement, kColUnique, kColCheck})
        row[size_t(column)] = "FALSE";
    return row;
}

void ApplyTableCellChange(TableRow& row, int column)
{
    // An emptied cell has no effect on the others, so clearing the type leaves size and precision
    // in place.
    if (column < 0 || column >= kTableColumnCount || row[size_t(column)].empty())
        return;
    // Going from VARCHAR to TEXT clears both cells; going from VARCHAR to CHAR keeps them.
    if (column == kColType && !IsSizedType(row[kColType])) {
        row[kColSize].clear();
        row[kColPrecision].clear();
    }
    // The chosen column belonged to the table selected before, so it has to be picked again.
    if (column == kColForeignTable)
        row[kColForeignColumn].clear();
}

}  // namespace lumide::database
