// The database view's pop-up menus and texts as functions of the tree's
// caret item, so the view builds its menus from one table.
//
// Tree context menu: for a table, index, trigger or view under the mouse
// its own entries first ("Show Info", "Drop [name]", and for a table
// "Edit [name] Data", "Rename", "Add Column"), each group closed by a
// separator; then always the four creates, a separator and "Refresh
// Database". The Create button's menu: Table, Index, Trigger, View.
#pragma once

#include <string>
#include <vector>

namespace lumide::database {

// Commands of the view.
enum DbCommand : unsigned {
    kCmdCreateButton = 1831,
    kCmdDropButton = 1833,
    kCmdCreateTable = 34629,
    kCmdCreateIndex = 34631,
    kCmdCreateTrigger = 34633,
    kCmdCreateView = 34635,
    kCmdEditTable = 34639,
    kCmdEditIndex = 34643,
    kCmdEditTrigger = 34644,
    kCmdEditView = 34645,
    kCmdEditData = 34646,
    kCmdDeleteTable = 34652,
    kCmdDeleteIndex = 34653,
    kCmdDeleteTrigger = 34654,
    kCmdDeleteView = 34655,
    kCmdRefresh = 34657,
    kCmdAddColumn = 34659,
    kCmdRename = 34661,
};

// One entry; id 0 is a separator.
struct DbMenuEntry {
    unsigned id = 0;
    std::string text;
    bool operator==(const DbMenuEntry&) const = default;
};

// itemType 0 (or a type without entries of its own) when the click was
// not on the caret item's label.
std::vector<DbMenuEntry> TreeContextMenu(int itemType, const std::string& itemText);
std::vector<DbMenuEntry> CreateButtonMenu();

// The title line after UpdateTitle: the text before the first "-" of the
// current title, "- " and the name; the name alone without a "-".
std::string UpdatedTitle(const std::string& current, const std::string& name);

}  // namespace lumide::database
