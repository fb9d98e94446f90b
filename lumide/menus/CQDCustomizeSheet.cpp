// The IDE's customise sheet and its toolbars page (CQDCustomizeSheet.h).
#include "lumide/menus/CQDCustomizeSheet.h"

#include "lumide/menus/MainMenu.h"
#include "lumide/resources/StudioIds.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPCustomizeCommandsPage.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPToolBar.h"

#include <map>

namespace lumide {

namespace {

std::map<UINT, ToolbarResetHook>& ResetHooks()
{
    static std::map<UINT, ToolbarResetHook> hooks;
    return hooks;
}

}  // namespace

void SetToolbarResetHook(UINT barId, ToolbarResetHook hook)
{
    if (hook != nullptr)
        ResetHooks()[barId] = hook;
    else
        ResetHooks().erase(barId);
}

ToolbarResetHook GetToolbarResetHook(UINT barId)
{
    const auto found = ResetHooks().find(barId);
    return found != ResetHooks().end() ? found->second : nullptr;
}

}  // namespace lumide

LUM_IMPLEMENT_DYNAMIC(CQDCustomizeToolbarsPage, CXTPCustomizeToolbarsPage)

CQDCustomizeToolbarsPage::CQDCustomizeToolbarsPage(CQDCustomizeSheet* pSheet) : CXTPCustomizeToolbarsPage(pSheet) {}

CQDCustomizeToolbarsPage::~CQDCustomizeToolbarsPage() = default;

void CQDCustomizeToolbarsPage::ResetToolbar(CXTPToolBar* pToolBar)
{
    if (pToolBar == nullptr)
        return;
    pToolBar->Reset(FALSE);
    const UINT id = pToolBar->GetBarID();
    if (CXTPCommandBars* bars = GetCommandBars(); bars != nullptr && pToolBar == bars->GetMenuBar()) {
        lumide::LoadMainMenu(bars, lumide::IDR_MAIN_MENU);
    } else if (id == lumide::IDR_TOOLBAR_TEXTSTYLE || id == lumide::IDR_TOOLBAR_OBJECTS) {
        if (lumide::ToolbarResetHook rebuild = lumide::GetToolbarResetHook(id))
            rebuild(pToolBar);
    } else if (id != lumide::IDR_MAINFRAME) {
        // A bar the IDE changes after loading: its table once more.
        pToolBar->Reset(FALSE);
    }
    pToolBar->DelayLayout();
}

LUM_IMPLEMENT_DYNAMIC(CQDCustomizeSheet, CXTPCustomizeSheet)

CQDCustomizeSheet::CQDCustomizeSheet(CXTPCommandBars* pCommandBars, UINT iSelectPage, CWnd* pParentWnd)
    : CXTPCustomizeSheet(pCommandBars, iSelectPage, pParentWnd),
      m_pStudioToolbarsPage(std::make_unique<CQDCustomizeToolbarsPage>(this))
{
    RemovePage(GetToolbarsPage());
    RemovePage(GetCommandsPage());
    AddPage(m_pStudioToolbarsPage.get());
    AddPage(GetCommandsPage());
}

CQDCustomizeSheet::~CQDCustomizeSheet() = default;
