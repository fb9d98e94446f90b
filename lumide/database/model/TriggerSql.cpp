// TriggerSql: the trigger editor's statement.
#include "lumide/database/model/TriggerSql.h"

namespace lumide::database {

BuiltSql MakeTriggerSql(const TriggerInputs& inputs)
{
    if (inputs.name.empty())
        return BuiltSql::Refused("'Trigger Name' is empty.");
    if (inputs.eventIndex < 0 || inputs.eventIndex > kTriggerUpdateOf)
        return BuiltSql::Refused();
    if (inputs.target.empty())
        return BuiltSql::Refused("Select a 'Target Table'.");
    std::string sql = "CREATE TRIGGER ";
    if (inputs.ifNotExists)
        sql += "IF NOT EXISTS ";
    sql += BuilderName(inputs.name) + " ";
    if (!inputs.timing.empty())
        sql += inputs.timing + " ";
    sql += std::string(kTriggerEvents[inputs.eventIndex]) + " ";
    if (inputs.eventIndex == kTriggerUpdateOf) {
        std::string columns;
        for (const std::string& column : inputs.columns)
            if (!column.empty())
                columns += (columns.empty() ? "" : ", ") + QuoteName(column);
        sql += columns + " ";
    }
    sql += "ON " + BuilderName(inputs.target) + " ";
    if (!inputs.action.empty())
        sql += inputs.action + " ";
    if (!inputs.condition.empty())
        sql += inputs.condition + " " + inputs.expression + " ";
    return BuiltSql::Made(sql + "\n" + inputs.body);
}

}  // namespace lumide::database
