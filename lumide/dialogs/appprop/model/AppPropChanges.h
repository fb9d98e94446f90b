// AppPropChanges: the application properties a screen is given, as the
// user changes them: one entry per name in the order first changed,
// holding the last value; a value equal to what the screen already
// carries records nothing (an entry made earlier for that name stays).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumide::dialogs {

class AppPropChanges {
public:
    // A row's new value beside the screen's stored text for that name.
    void Offer(const std::string& name, const std::string& value, const std::string& stored);
    const std::vector<std::pair<std::string, std::string>>& Changes() const { return m_changes; }
    std::vector<std::pair<std::string, std::string>> Take() { return std::move(m_changes); }

private:
    std::vector<std::pair<std::string, std::string>> m_changes;
};

}  // namespace lumide::dialogs
