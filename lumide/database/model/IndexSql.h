// IndexSql: the index editor's statement from its inputs:
//   CREATE [UNIQUE ]INDEX [IF NOT EXISTS ]name ON table (\n
//   [field][ COLLATE c][ SORT],\n...\n)
// Index and table names stay as typed when plain, else quoted; fields are
// always quoted; collation and order are the lists' words.
#pragma once

#include "lumide/database/model/SqlNames.h"

#include <string>
#include <vector>

namespace lumide::database {

struct IndexColumnRow {
    std::string name;
    std::string collate;
    std::string sort;
};

struct IndexInputs {
    std::string name;
    bool unique = false;
    bool ifNotExists = false;
    // The target list's selected text (empty: none selected).
    std::string table;
    std::vector<IndexColumnRow> rows;
};

BuiltSql MakeIndexSql(const IndexInputs& inputs);

}  // namespace lumide::database
