// GlobalObjList: the class choice of Insert GlobalObject without its
// window. The entries are the project pane's class names in its order,
// less those shown in neither object mode and the four animation
// classes; each keeps the command of its place in the pane's list
// (38000 + position), so a left-out class leaves a gap in the numbers.
// The filter keeps the names holding its text in any case.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumide::dialogs {

struct GlobalObjEntry {
    std::string name;
    int command = -1;
    int image = 0;  // the show-mode class: 0 or 1
};

class GlobalObjList {
public:
    static constexpr int kFirstCommand = 38000;
    static constexpr int kNoChoice = -1;
    // The class kind of a name (IsObjectType's code; 1 for a class the
    // design engine does not know).
    using KindOf = std::function<int(const std::string& name)>;

    GlobalObjList(const std::vector<std::string>& classes, const KindOf& kindOf);

    const std::vector<GlobalObjEntry>& Entries() const { return m_entries; }
    // The entries shown for a search text, in order; keeps the text as the
    // last filter.
    std::vector<const GlobalObjEntry*> Fill(const std::string& filter);
    const std::string& LastFilter() const { return m_lastFilter; }
    // Enter in the search edit refills (and is swallowed) when the text is
    // not the last filter; otherwise it acts as OK.
    bool EnterRefills(const std::string& text) const { return text != m_lastFilter; }
    // The search button is off for a one-character text only.
    static bool SearchEnabled(const std::string& text);
    // The pane's list position of a returned command, -1 for none.
    static int PositionOf(int command) { return command >= kFirstCommand ? command - kFirstCommand : -1; }

private:
    std::vector<GlobalObjEntry> m_entries;
    std::string m_lastFilter;
};

}  // namespace lumide::dialogs
