// IndexSql: the index editor's statement.
#include "lumide/database/model/IndexSql.h"

namespace lumide::database {

// Checks the index editor's inputs in order, name, table, then rows, and stops at the first that
// is missing; the first two refusals carry a warning, the last is silent. Otherwise the statement
// is assembled in one pass.
BuiltSql MakeIndexSql(const IndexInputs& inputs)
{
    if (inputs.name.empty())
        return BuiltSql::Refused("'Index Name' is empty.");
    if (inputs.table.empty())
        return BuiltSql::Refused("Select a 'Target Table'.");
    if (inputs.rows.empty())
        return BuiltSql::Refused();
    std::string sql = "CREATE ";
    if (inputs.unique)
        sql += "UNIQUE ";
    sql += "INDEX ";
    if (inputs.ifNotExists)
        sql += "IF NOT EXISTS ";
    sql += BuilderName(inputs.name) + " ON " + BuilderName(inputs.table) + " (\n";
    for (size_t r = 0; r < inputs.rows.size(); ++r) {
        const IndexColumnRow& row = inputs.rows[r];
        // The separator goes before all rows but the first, so two rows a and b give "[a],\n[b]".
        sql += (r ? ",\n" : "") + QuoteName(row.name);
        if (!row.collate.empty())
            sql += " COLLATE " + row.collate;
        if (!row.sort.empty())
            sql += " " + row.sort;
    }
    return BuiltSql::Made(sql + "\n)");
}

}  // namespace lumide::database
