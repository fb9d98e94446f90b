// The quick view's variables (ExecuteVar.h).
#include "lumide/dialogs/small/model/ExecuteVar.h"

#include <strings.h>

namespace lumide::dialogs {

std::string ExecuteVar::NextId(const std::vector<VariableRow>& rows)
{
    // One of the first rows.size() + 1 numbers is free.
    for (size_t n = 0;; ++n) {
        const std::string id = "ExeVar" + std::to_string(n);
        bool taken = false;
        for (const VariableRow& row : rows)
            taken = taken || strcasecmp(row.id.c_str(), id.c_str()) == 0;
        if (!taken)
            return id;
    }
}

std::string ExecuteVar::Text(const std::vector<VariableRow>& rows)
{
    std::string text;
    for (const VariableRow& row : rows) {
        if (!text.empty())
            text += " ";
        text += row.id + "=" + row.value;
    }
    return text;
}

}  // namespace lumide::dialogs
