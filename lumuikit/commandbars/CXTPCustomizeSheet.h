// CXTPCustomizeSheet: the customise dialog of a frame's command bars, a
// property sheet that comes with two pages of its own, the toolbars page
// (first) and the commands page (second). A caller may remove them, add
// its own pages or the kit's menus and options pages, and run the sheet
// modally; while it runs the bars are in customise mode.
#pragma once

#include "lummfc/dialog/CPropertySheet.h"

#include <memory>

class CXTPCommandBars;
class CXTPCustomizeCommandsPage;
class CXTPCustomizeToolbarsPage;

class CXTPCustomizeSheet : public CPropertySheet {
    LUM_DECLARE_DYNAMIC(CXTPCustomizeSheet)
public:
    explicit CXTPCustomizeSheet(CXTPCommandBars* pCommandBars, UINT iSelectPage = 0, CWnd* pParentWnd = nullptr);
    ~CXTPCustomizeSheet() override;

    CXTPCommandBars* GetCommandBars() const { return m_pCommandBars; }
    // The sheet's own pages (kept by the sheet even when removed from it).
    CXTPCustomizeToolbarsPage* GetToolbarsPage() const { return m_pToolbarsPage.get(); }
    CXTPCustomizeCommandsPage* GetCommandsPage() const { return m_pCommandsPage.get(); }

    // The bars go into customise mode for the sheet's life on screen and
    // are laid out and redrawn when it ends.
    INT_PTR DoModal() override;

private:
    CXTPCommandBars* m_pCommandBars;
    std::unique_ptr<CXTPCustomizeToolbarsPage> m_pToolbarsPage;
    std::unique_ptr<CXTPCustomizeCommandsPage> m_pCommandsPage;
};
