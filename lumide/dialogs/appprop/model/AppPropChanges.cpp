// The collected application properties (AppPropChanges.h).
#include "lumide/dialogs/appprop/model/AppPropChanges.h"

namespace lumide::dialogs {

// Merges an edited value into m_changes by searching for its name: with "1" stored, offering "2"
// and then "3" leaves one entry holding "3".
void AppPropChanges::Offer(const std::string& name, const std::string& value, const std::string& stored)
{
    if (name.empty() || value == stored)
        return;
    for (auto& change : m_changes)
        if (change.first == name) {
            change.second = value;
            return;
        }
    m_changes.emplace_back(name, value);
}

}  // namespace lumide::dialogs
