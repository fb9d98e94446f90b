// The IDE's customise dialog: the kit's sheet with the IDE's toolbars page
// first and the kit's commands page second (the kit's own toolbars page
// leaves). The IDE's page resets a built-in toolbar as the kit's does and
// then rebuilds what the IDE made on it at run time: the menu bar its
// menu 142 with the external tools, the text-style (226) and component
// (164) toolbars through the hooks their owners install.
#pragma once

#include "lumuikit/commandbars/CXTPCustomizeSheet.h"
#include "lumuikit/commandbars/CXTPCustomizeToolbarsPage.h"

#include <memory>

class CQDCustomizeSheet;

namespace lumide {

// The run-time rebuild of one toolbar after its reset (its font combos,
// its component buttons); set by the toolbar's owner, none by default.
using ToolbarResetHook = void (*)(CXTPToolBar* toolBar);
void SetToolbarResetHook(UINT barId, ToolbarResetHook hook);
ToolbarResetHook GetToolbarResetHook(UINT barId);

}  // namespace lumide

class CQDCustomizeToolbarsPage : public CXTPCustomizeToolbarsPage {
    LUM_DECLARE_DYNAMIC(CQDCustomizeToolbarsPage)
public:
    explicit CQDCustomizeToolbarsPage(CQDCustomizeSheet* pSheet);
    ~CQDCustomizeToolbarsPage() override;

    // The kit's reset, then the bar's own rebuild and layout.
    void ResetToolbar(CXTPToolBar* pToolBar) override;
};

class CQDCustomizeSheet : public CXTPCustomizeSheet {
    LUM_DECLARE_DYNAMIC(CQDCustomizeSheet)
public:
    explicit CQDCustomizeSheet(CXTPCommandBars* pCommandBars, UINT iSelectPage = 0, CWnd* pParentWnd = nullptr);
    ~CQDCustomizeSheet() override;

    CQDCustomizeToolbarsPage* GetStudioToolbarsPage() const { return m_pStudioToolbarsPage.get(); }

private:
    std::unique_ptr<CQDCustomizeToolbarsPage> m_pStudioToolbarsPage;
};
