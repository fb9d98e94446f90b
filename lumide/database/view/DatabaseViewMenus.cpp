// The database view's menus and texts (DatabaseViewMenus.h).
#include "lumide/database/view/DatabaseViewMenus.h"

#include "lumide/database/model/CQDDbRunner.h"

namespace lumide::database {

std::vector<DbMenuEntry> TreeContextMenu(int itemType, const std::string& itemText)
{
    std::vector<DbMenuEntry> menu;
    // Adds the entries shared by the four object kinds. The empty entry has id 0 and closes the
    // group as a separator; a table adds a second group behind it.
    auto own = [&](unsigned info, unsigned drop) {
        menu.push_back({info, "Show Info"});
        menu.push_back({drop, "Drop [" + itemText + "]"});
        menu.push_back({});
    };
    switch (itemType) {
    case kItemTable:
        own(kCmdEditTable, kCmdDeleteTable);
        menu.push_back({kCmdEditData, "Edit [" + itemText + "] Data"});
        menu.push_back({kCmdRename, "Rename"});
        menu.push_back({kCmdAddColumn, "Add Column"});
        menu.push_back({});
        break;
    case kItemIndex:
        own(kCmdEditIndex, kCmdDeleteIndex);
        break;
    case kItemTrigger:
        own(kCmdEditTrigger, kCmdDeleteTrigger);
        break;
    case kItemView:
        own(kCmdEditView, kCmdDeleteView);
        break;
    // Other types, 0 among them, add nothing of their own, so the menu starts with the creates and
    // has no leading separator.
    default:
        break;
    }
    menu.push_back({kCmdCreateTable, "Create Table"});
    menu.push_back({kCmdCreateIndex, "Create Index"});
    menu.push_back({kCmdCreateTrigger, "Create Trigger"});
    menu.push_back({kCmdCreateView, "Create View"});
    menu.push_back({});
    menu.push_back({kCmdRefresh, "Refresh Database"});
    return menu;
}

std::vector<DbMenuEntry> CreateButtonMenu()
{
    return {{kCmdCreateTable, "Table"}, {kCmdCreateIndex, "Index"}, {kCmdCreateTrigger, "Trigger"},
            {kCmdCreateView, "View"}};
}

std::string UpdatedTitle(const std::string& current, const std::string& name)
{
    // Cuts at the first dash and keeps the space before it: "Database - a.db" with the name "b.db"
    // gives "Database " plus "- b.db". A dash inside the leading text would be taken as the cut,
    // so that text must not contain one.
    const size_t dash = current.find('-');
    if (current.empty() || dash == std::string::npos)
        return name;
    return current.substr(0, dash) + "- " + name;
}

}  // namespace lumide::database
