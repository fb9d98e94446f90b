// The database view's menu table (DatabaseViewResources.h).
#include "lumide/resources/DatabaseViewResources.h"

#include "lummfc/resource/MenuTable.h"
#include "lummfc/resource/ResourceModule.h"
#include "platform/window/WinMenu.h"
#include "platform/window/WinMessages.h"

#include <iterator>
#include <mutex>

namespace lumide {
namespace {

// Holds the database view's menu as a constant table and registers it once with the application's
// module. The first row opens the Database pop-up and the rows after it are its commands, grouped
// by separators. The numbers must stay equal to the view's command ids, or a choice would reach
// the wrong command or none; the accelerator letters are all different within the pop-up.
constexpr MENUTABLEROW kSeparator{MF_SEPARATOR, 0, nullptr};

// The ids are the view's commands (database/view/DatabaseViewMenus.h).
constexpr MENUTABLEROW kDatabaseMenu[] = {
    {MF_POPUP, 0, u"&Database"},
    {0, 34629, u"Create &Table"},
    {0, 34631, u"Create &Index"},
    {0, 34633, u"Create T&rigger"},
    {0, 34635, u"Create &View"},
    kSeparator,
    {0, 34639, u"&Show Table Info"},
    {0, 34643, u"Show I&ndex Info"},
    {0, 34644, u"Show Tri&gger Info"},
    {0, 34645, u"Show Vie&w Info"},
    {0, 34646, u"Edit Table &Data"},
    kSeparator,
    {0, 34661, u"Rena&me Table"},
    {0, 34659, u"Add &Column"},
    kSeparator,
    {0, 34652, u"Drop T&able"},
    {0, 34653, u"Drop Ind&ex"},
    {0, 34654, u"Dro&p Trigger"},
    {0, 34655, u"Dr&op View"},
    kSeparator,
    {0, 34657, u"Re&fresh Database"},
};

}  // namespace

void RegisterDatabaseViewResources()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The row count comes from the array itself, so rows can be added or removed without a
        // change here.
        lummfc::RegisterMenuTable(lummfc::GetApplicationModule(), kIdDatabaseViewMenu, kDatabaseMenu,
                                  int(std::size(kDatabaseMenu)));
    });
}

}  // namespace lumide
