// ViewSql: the view editor's statement.
#include "lumide/database/model/ViewSql.h"

namespace lumide::database {

BuiltSql MakeViewSql(const ViewInputs& inputs)
{
    if (inputs.name.empty())
        return BuiltSql::Refused("'View Name' is empty.");
    if (inputs.selectText.empty())
        return BuiltSql::Refused("Select statement is empty.");
    return BuiltSql::Made(std::string("CREATE VIEW") + (inputs.ifNotExists ? " IF NOT EXISTS " : " ") +
                          BuilderName(inputs.name) + " AS " + inputs.selectText + ";\n");
}

}  // namespace lumide::database
