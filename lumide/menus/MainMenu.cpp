// The menu bar's loading (MainMenu.h).
#include "lumide/menus/MainMenu.h"

#include "lumide/menus/ExternalTools.h"
#include "lumide/options/ConfigFile.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/XTPCommandBarsDefines.h"

namespace lumide {

namespace {

SourceControlMenuHook g_sourceControlMenu = nullptr;

CMenu* FindToolsSubMenu(CMenu& menu)
{
    const int count = static_cast<int>(menu.GetMenuItemCount());
    for (int i = 0; i < count; ++i) {
        CString caption;
        menu.GetMenuString(static_cast<UINT>(i), caption, MF_BYPOSITION);
        if (caption.CompareNoCase(u"&Tools") == 0)
            return menu.GetSubMenu(i);
    }
    return nullptr;
}

}  // namespace

void SetSourceControlMenuHook(SourceControlMenuHook hook)
{
    g_sourceControlMenu = hook;
}

std::unique_ptr<CMenu> BuildExternalToolsMenu(_xmlNode* tools)
{
    const std::vector<ExternalTool> list = ReadExternalTools(tools);
    if (list.empty())
        return nullptr;
    auto popup = std::make_unique<CMenu>();
    if (!popup->CreatePopupMenu())
        return nullptr;
    UINT id = kFirstExternalTool;
    for (const ExternalTool& tool : list) {
        if (id > kLastExternalTool)
            break;
        popup->AppendMenu(MF_STRING, id++, tool.caption.GetString());
    }
    return popup;
}

bool InsertExternalToolsMenu(CMenu& menu, std::unique_ptr<CMenu> popup)
{
    CMenu* tools = FindToolsSubMenu(menu);
    if (tools == nullptr || popup == nullptr)
        return false;
    tools->InsertMenu(1, MF_BYPOSITION | MF_SEPARATOR);
    if (!tools->InsertMenu(2, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(popup->GetSafeHmenu()),
                           u"&External Tools")) {
        tools->DeleteMenu(1, MF_BYPOSITION);
        return false;
    }
    popup->Detach();  // the Tools submenu destroys it with itself
    return true;
}

BOOL LoadMainMenu(CXTPCommandBars* bars, UINT menuId)
{
    return LoadMainMenu(bars, menuId, GetExternalToolsNode(GetConfigureFileItem(), false));
}

BOOL LoadMainMenu(CXTPCommandBars* bars, UINT menuId, _xmlNode* tools)
{
    CXTPMenuBar* menuBar = bars != nullptr ? bars->GetMenuBar() : nullptr;
    CMenu menu;
    if (menuBar == nullptr || !menu.LoadMenu(menuId))
        return FALSE;
    if (g_sourceControlMenu != nullptr && GetOptionItems().scm.inUse != 0)
        g_sourceControlMenu(menu);
    InsertExternalToolsMenu(menu, BuildExternalToolsMenu(tools));
    if (!menuBar->LoadMenu(&menu, TRUE))
        return FALSE;
    menuBar->SetFlags(xtpFlagBarNoMovable);
    return TRUE;
}

}  // namespace lumide
