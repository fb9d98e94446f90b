// The adaptor's menu, tool bar and strings (HarvestResources.h).
#include "resources/HarvestResources.h"

#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinMenu.h"

#include <iterator>

namespace lumvcsharvest {

namespace {

// Holds the texts, menu and tool bar as constant tables and hands all three to the resource
// registry under one module handle. The command ids join them: 39003, for example, has a string
// here, a menu row and a button, so a new command needs a row in each table. In the strings, by
// MFC custom, the part before the line break is the status bar prompt and the part after it the
// tool tip.
const STRINGTABLEROW kStrings[] = {
    {kStrToolName, u"Harvest"},
    {39002, u"Check Out for Update\nCheck Out for Update"},
    {39003, u"Check In Items\nCheck In Items"},
    {39004, u"Delete Versions\nDelete Versions"},
    {39005, u"Add To Source Control\nAdd To Source Control"},
    {39006, u"Remove Item\nRemove Item"},
    {39007, u"History\nHistory"},
    {39008, u"Compare with Trunk\nCompare with Trunk"},
    {39009, u"Refresh Status\nRefresh Status"},
    {39010, u"Launch Harvest\nLaunch Harvest"},
    {39011, u"Repository Browser\nRepository Browser"},
    {39012, u"Rename Item\nRename Item"},
    {39013, u"Rename Item\nRename Item"},
    {39014, u"Check Out for Browse\nCheck Out for Browse"},
    {39016, u"New Broker Connection\nNew Broker Connection"},
};

// The popup row comes first, followed by the commands in their groups.
const MENUTABLEROW kMenu[] = {
    {MF_POPUP, 0, u"&Harvest"},
    {0, 39003, u"Check In Items"},
    {0, 39014, u"Check Out for Browse"},
    {0, 39002, u"Check Out for Update"},
    {0, 39004, u"Delete Versions"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39005, u"Add"},
    {0, 39006, u"Remove Item"},
    {0, 39012, u"Rename Item"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39008, u"Campare with Trunk"},
    {0, 39007, u"History"},
    {0, 39009, u"Refresh Status"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39016, u"New Broker Connection"},
    {0, 39011, u"Repository Browser"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39010, u"Launch Harvest"},
};

// The ids follow the menu's order, with 0 wherever the menu has a separator; a change to one order
// has to be repeated in the other.
const UINT kToolBar[] = {39003, 39014, 39002, 39004, 0, 39005, 39006, 39012, 0,
                         39008, 39007, 39009, 0, 39016, 39011, 0, 39010};

}  // namespace

void RegisterHarvestResources(HINSTANCE module)
{
    // The counts come from the arrays themselves, so an added row is registered without another
    // change.
    lummfc::RegisterStringTable(module, kStrings, int(std::size(kStrings)));
    lummfc::RegisterMenuTable(module, int(kMenuId), kMenu, int(std::size(kMenu)));
    lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(kToolBarId), kToolBar, std::size(kToolBar));
}

}  // namespace lumvcsharvest
