// ViewSql: the view editor's statement, "CREATE VIEW[ IF NOT EXISTS ]
// name AS <select>;\n" (single blanks either way). The view name stays as
// typed when plain, else quoted; the SELECT is the user's own. The TEMP and
// TEMPORARY boxes take no part in it.
#pragma once

#include "lumide/database/model/SqlNames.h"

#include <string>

namespace lumide::database {

struct ViewInputs {
    std::string name;
    bool ifNotExists = false;
    bool temp = false;
    bool temporary = false;
    std::string selectText;
};

BuiltSql MakeViewSql(const ViewInputs& inputs);

}  // namespace lumide::database
