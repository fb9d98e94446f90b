// The customise sheet: its two pages of its own and customise mode while
// it runs.
#include "lumuikit/commandbars/CXTPCustomizeSheet.h"

#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPCustomizeCommandsPage.h"
#include "lumuikit/commandbars/CXTPCustomizeToolbarsPage.h"

// Owns its two pages and keeps the command bars in customise mode for as long as the modal loop
// runs. The bars are borrowed and have to outlive the sheet; with a null pointer the sheet still
// runs, but no mode is changed.
LUM_IMPLEMENT_DYNAMIC(CXTPCustomizeSheet, CPropertySheet)

CXTPCustomizeSheet::CXTPCustomizeSheet(CXTPCommandBars* pCommandBars, UINT iSelectPage, CWnd* pParentWnd)
    : CPropertySheet(u"Customize", pParentWnd, iSelectPage), m_pCommandBars(pCommandBars)
{
    m_pToolbarsPage = std::make_unique<CXTPCustomizeToolbarsPage>(this);
    m_pCommandsPage = std::make_unique<CXTPCustomizeCommandsPage>(this);
    AddPage(m_pToolbarsPage.get());
    AddPage(m_pCommandsPage.get());
}

// Defaulted here because unique_ptr needs the complete page types to delete them, and the header
// only declares those.
CXTPCustomizeSheet::~CXTPCustomizeSheet() = default;

INT_PTR CXTPCustomizeSheet::DoModal()
{
    if (m_pCommandBars != nullptr)
        m_pCommandBars->SetCustomizeMode(TRUE);
    const INT_PTR result = CPropertySheet::DoModal();
    if (m_pCommandBars != nullptr) {
        // The mode ends first, so the layout and redraw that follow work on bars in their normal
        // state.
        m_pCommandBars->SetCustomizeMode(FALSE);
        m_pCommandBars->RecalcFrameLayout();
        m_pCommandBars->RedrawCommandBars();
    }
    return result;
}
