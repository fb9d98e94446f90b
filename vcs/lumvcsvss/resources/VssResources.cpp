// The string table, menu and tool bar of the adaptor (VssResources.h).
#include "resources/VssResources.h"

#include "dialogs/history/HistoryResources.h"

#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinMenu.h"

#include <iterator>

namespace lumvss {

namespace {

const STRINGTABLEROW kStrings[] = {
    {39001, u"Get Last"},
    {39002, u"Check out"},
    {39003, u"Check in"},
    {39004, u"Check Undo"},
    {39005, u"Add to"},
    {39006, u"Remove"},
    {39008, u"Show diff"},
    {39009, u"Refresh Status"},
    {39010, u"Run SourceSafe"},
    {39012, u"Show History"},
    {39014, u"Add Project"},
    {39015, u"Change to SourceSafe Database"},
};

const MENUTABLEROW kMenu[] = {
    {MF_POPUP, 0, u"SourceSafe"},
    {0, 39001, u"Get Last Version"},
    {0, 39014, u"Add Project"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39002, u"Check Out"},
    {0, 39003, u"Check In"},
    {0, 39004, u"Udo Check Out"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39005, u"Add To Source Control"},
    {0, 39006, u"Remove From Source Control"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39012, u"Show History"},
    {0, 39008, u"Show Defference"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39009, u"Refresh Status"},
    {0, 39010, u"Run SourceSafe"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39015, u"Change to SourceSafe Database"},
};

const UINT kToolBar[] = {39015, 39014, 0, 39001, 39002, 39003, 0, 39004, 39005, 39006, 0,
                         39012, 39008, 0, 39009, 0, 39010};

}  // namespace

void RegisterVssResources(HINSTANCE module)
{
    lummfc::RegisterStringTable(module, kStrings, int(std::size(kStrings)));
    lummfc::RegisterMenuTable(module, int(kVssMenuId), kMenu, int(std::size(kMenu)));
    lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(kVssToolBarId), kToolBar, std::size(kToolBar));
    RegisterHistoryDialogs(module);
}

int VssStatusIconCell(int code)
{
    static const int kCells[] = {6, 1, 0, 2, 4};
    return code >= 0 && code < int(std::size(kCells)) ? kCells[code] : -1;
}

}  // namespace lumvss
