// The dialog tables of the customise sheet's own pages. They are
// registered under the application's module (where the sheet looks up
// every page's table, to size itself and name its tabs), under ids kept
// for the kit, each time a page object is made.
#pragma once

#include "platform/window/WinDef.h"

namespace lumuikit {

enum : UINT {
    kIdToolbarsPage = 9260,
    kIdCommandsPage = 9261,
    kIdMenusPage = 9262,
    kIdOptionsPage = 9263,
};

// The controls of the pages.
enum : int {
    kIdToolbarList = 100,
    kIdToolbarNew = 101,
    kIdToolbarRename = 102,
    kIdToolbarDelete = 103,
    kIdToolbarReset = 104,
    kIdCategoryList = 110,
    kIdCommandList = 111,
    kIdMenuList = 120,
    kIdFullMenus = 130,
    kIdLargeIcons = 131,
    kIdScreenTips = 132,
    kIdShortcutsInTips = 133,
};

// Registers the table of page `id` (one of the page ids above).
void RegisterCustomizeTable(UINT id);

}  // namespace lumuikit
