// The menus page and the options page of the customise sheet.
#include "lumuikit/commandbars/CXTPCustomizeOptionsPages.h"

#include "commandbars/CustomizeTables_p.h"
#include "lumuikit/commandbars/CXTPCommandBar.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPCustomizeSheet.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "platform/window/WinControls.h"

// Fills two pages from the command bars the sheet works on. The menus page only reads, listing
// titles once when it opens. The options page ties check boxes to fields of the one options
// structure the bars share: OptionOf maps a control id to its field, OnInitDialog reads through
// it, and OnOptionClicked writes through it and then has the bars laid out and redrawn. Without a
// sheet or command bars both pages open with nothing filled in.
LUM_IMPLEMENT_DYNAMIC(CXTPCustomizeMenusPage, CXTPPropertyPage)
LUM_IMPLEMENT_DYNAMIC(CXTPCustomizeOptionsPage, CXTPPropertyPage)

// ---- the menus page ----

CXTPCustomizeMenusPage::CXTPCustomizeMenusPage(CXTPCustomizeSheet* pSheet)
    : CXTPPropertyPage(lumuikit::kIdMenusPage), m_pSheet(pSheet)
{
    lumuikit::RegisterCustomizeTable(lumuikit::kIdMenusPage);
}

CXTPCustomizeMenusPage::~CXTPCustomizeMenusPage() = default;

void CXTPCustomizeMenusPage::DoDataExchange(CDataExchange* pDX)
{
    CXTPPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, lumuikit::kIdMenuList, m_lstMenus);
}

BOOL CXTPCustomizeMenusPage::OnInitDialog()
{
    // Runs DoDataExchange, which attaches m_lstMenus to its control; titles added before this
    // would have no window to go to.
    CXTPPropertyPage::OnInitDialog();
    SetResize(lumuikit::kIdMenuList, CXTPResizePoint(0, 0), CXTPResizePoint(1, 1));
    CXTPCommandBars* bars = m_pSheet != nullptr ? m_pSheet->GetCommandBars() : nullptr;
    if (bars == nullptr)
        return TRUE;
    if (CXTPMenuBar* menuBar = bars->GetMenuBar())
        m_lstMenus.AddString(menuBar->GetTitle());
    CXTPCommandBarList* menus = bars->GetContextMenus();
    for (int i = 0; i < menus->GetCount(); ++i)
        if (CXTPCommandBar* menu = menus->GetAt(i))
            m_lstMenus.AddString(menu->GetTitle());
    return TRUE;
}

// ---- the options page ----

LUM_BEGIN_MESSAGE_MAP(CXTPCustomizeOptionsPage, CXTPPropertyPage)
    LUM_ON_CONTROL_RANGE(BN_CLICKED, lumuikit::kIdFullMenus, lumuikit::kIdShortcutsInTips, OnOptionClicked)
LUM_END_MESSAGE_MAP()

namespace {

// The option a check box of the page sets.
BOOL* OptionOf(CXTPCommandBars::Options& options, UINT nID)
{
    // The result points into the caller's structure, so a write through it changes the shared
    // options themselves. An id that stands for no option gives null, which both callers test.
    switch (nID) {
    case lumuikit::kIdFullMenus:
        return &options.bAlwaysShowFullMenus;
    case lumuikit::kIdLargeIcons:
        return &options.bLargeIcons;
    case lumuikit::kIdScreenTips:
        return &options.bToolBarScreenTips;
    case lumuikit::kIdShortcutsInTips:
        return &options.bToolBarAccelTips;
    default:
        return nullptr;
    }
}

}  // namespace

CXTPCustomizeOptionsPage::CXTPCustomizeOptionsPage(CXTPCustomizeSheet* pSheet)
    : CXTPPropertyPage(lumuikit::kIdOptionsPage), m_pSheet(pSheet)
{
    lumuikit::RegisterCustomizeTable(lumuikit::kIdOptionsPage);
}

CXTPCustomizeOptionsPage::~CXTPCustomizeOptionsPage() = default;

BOOL CXTPCustomizeOptionsPage::OnInitDialog()
{
    CXTPPropertyPage::OnInitDialog();
    CXTPCommandBars* bars = m_pSheet != nullptr ? m_pSheet->GetCommandBars() : nullptr;
    if (bars == nullptr)
        return TRUE;
    // This loop and the message map's range both rely on the option ids lying between these two;
    // an id in the range that OptionOf does not know is passed over.
    for (UINT id = lumuikit::kIdFullMenus; id <= lumuikit::kIdShortcutsInTips; ++id)
        if (BOOL* option = OptionOf(*bars->GetCommandBarsOptions(), id))
            CheckDlgButton(static_cast<int>(id), *option ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CXTPCustomizeOptionsPage::OnOptionClicked(UINT nID)
{
    CXTPCommandBars* bars = m_pSheet != nullptr ? m_pSheet->GetCommandBars() : nullptr;
    BOOL* option = bars != nullptr ? OptionOf(*bars->GetCommandBarsOptions(), nID) : nullptr;
    if (option == nullptr)
        return;
    *option = IsDlgButtonChecked(static_cast<int>(nID)) == BST_CHECKED ? TRUE : FALSE;
    // The icon size is a separate field from the flag, so it is changed along with it and before
    // the layout below.
    if (nID == lumuikit::kIdLargeIcons)
        bars->GetCommandBarsOptions()->szIcons = *option ? CSize(32, 32) : CSize(16, 16);
    bars->RecalcFrameLayout();
    bars->RedrawCommandBars();
}
