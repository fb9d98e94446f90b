// The adaptor's menus, tool bar and strings (SvnResources.h).
#include "SvnResources.h"

#include "lummfc/frame/CToolBar.h"
#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "lummfc/resource/StringTable.h"
#include "platform/window/WinMenu.h"

#include <iterator>

namespace lumvcssvn {

namespace {

const STRINGTABLEROW kStrings[] = {
    {kStrToolName, u"SVN"},
    {kStrTempFolder, u"SVNTempFiles"},
    {kStrReportFile, u"Report.txt"},
    {kStrActionColumn, u"Action"},
    {kStrElapsed, u"%d minute(s) and %d second(s)"},
    {kStrTitle, u"SVN - %s"},
    {21090, u"Update file(s) when opening the project"},
    {21091, u"Commit file(s) when closing the project"},
    {21092, u"Prompt to add file when inserted"},
    {21093, u"Get lock file(s) when edited"},
    {21099, u"Program used for diff"},
    {39001, u"Update"},
    {39002, u"Commit"},
    {39003, u"Get lock"},
    {39004, u"Release lock"},
    {39005, u"Add"},
    {39006, u"Delete"},
    {39007, u"Rename"},
    {39008, u"Show log"},
    {39009, u"Diff with previous version"},
    {39010, u"Clean up"},
    {39011, u"Refresh"},
    {39012, u"Repository Browser"},
    {39013, u"Revert"},
    {39014, u"Resolved"},
};

const MENUTABLEROW kMenu[] = {
    {MF_POPUP, 0, u"SVN"},
    {0, 39001, u"Update"},
    {0, 39002, u"Commit"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39003, u"Get Lock"},
    {0, 39004, u"Release Lock"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39005, u"Add"},
    {0, 39006, u"Delete"},
    {0, 39007, u"Rename"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39008, u"Show Log"},
    {0, 39009, u"Diff with previous version"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39013, u"Revert"},
    {0, 39011, u"Refresh"},
    {MF_SEPARATOR, 0, nullptr},
    {0, 39012, u"Repository Browser"},
};

const UINT kToolBar[] = {39001, 39002, 0, 39003, 39004, 0, 39005, 39006, 39007, 0,
                         39008, 39009, 0, 39013, 39011, 0, 39012};

}  // namespace

void RegisterSvnResources(HINSTANCE module)
{
    lummfc::RegisterStringTable(module, kStrings, int(std::size(kStrings)));
    lummfc::RegisterMenuTable(module, int(kMenuId), kMenu, int(std::size(kMenu)));
    lummfc::RegisterResource(module, RT_TOOLBAR, MAKEINTRESOURCEW(kToolBarId), kToolBar, std::size(kToolBar));
}

}  // namespace lumvcssvn
