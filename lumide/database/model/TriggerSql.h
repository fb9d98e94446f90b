// TriggerSql: the trigger editor's statement from its inputs:
//   CREATE TRIGGER [IF NOT EXISTS ]name [timing ]event [cols ]ON target
//   [action ][condition expression ]\n<body>
// "UPDATE OF" (the event list's entry 3) lists the chosen columns as
// "[a], [b]". Trigger and target names stay as typed when plain, else
// quoted; the WHEN expression and the body are the user's own SQL.
#pragma once

#include "lumide/database/model/SqlNames.h"

#include <string>
#include <vector>

namespace lumide::database {

// The event list's entries, sorted as the list shows them.
inline constexpr const char* kTriggerEvents[4] = {"DELETE", "INSERT", "UPDATE", "UPDATE OF"};
inline constexpr int kTriggerUpdateOf = 3;
// The body a new trigger starts with.
inline constexpr const char* kTriggerDefaultBody = "BEGIN\n\nEND ";

struct TriggerInputs {
    std::string name;
    bool ifNotExists = false;
    std::string timing;
    // The event list's selection: -1 none.
    int eventIndex = -1;
    std::string target;
    std::vector<std::string> columns;
    std::string action;
    std::string condition;
    std::string expression;
    std::string body = kTriggerDefaultBody;
};

BuiltSql MakeTriggerSql(const TriggerInputs& inputs);

}  // namespace lumide::database
