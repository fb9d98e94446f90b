// The list box's lines (ListMessageBox.h).
#include "lumide/dialogs/listbox/model/ListMessageBox.h"

#include <utility>

namespace lumide::dialogs {

// Routes a line to the appender when one is set and otherwise to the pending list, which Attach
// empties through the new appender.
void ListMessageBox::AddLine(const std::string& line)
{
    if (m_append)
        m_append(line);
    else
        m_pending.push_back(line);
}

int ListMessageBox::AddLines(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        AddLine(line);
    return static_cast<int>(lines.size());
}

void ListMessageBox::Attach(std::function<void(const std::string&)> append)
{
    m_append = std::move(append);
    std::vector<std::string> pending;
    // Swapped out before the replay, so each line is handed over once and m_pending is already
    // empty while the appender runs.
    pending.swap(m_pending);
    if (m_append)
        for (const std::string& line : pending)
            m_append(line);
}

}  // namespace lumide::dialogs
