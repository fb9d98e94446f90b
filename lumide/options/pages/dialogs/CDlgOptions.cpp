// The options dialog's window (CDlgOptions.h).
#include "lumide/options/pages/dialogs/CDlgOptions.h"

#include "lumdesignkit/util/TiWindowHelpers.h"
#include "lumide/options/pages/dialogs/CDlgOptionsDesign.h"
#include "lumide/options/pages/dialogs/CDlgOptionsEnvironment.h"
#include "lumide/options/pages/dialogs/CDlgOptionsExternalTools.h"
#include "lumide/options/pages/dialogs/CDlgOptionsSCM.h"
#include "lumide/options/pages/dialogs/CDlgOptionsFont.h"
#include "lumide/resources/IdeResources.h"
#include "lumide/resources/OptionsResources.h"
#include "lummfc/dialog/DialogManager.h"
#include "lummfc/gdi/CDC.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinControls.h"
#include "platform/window/WinUser.h"

#include <functional>

using namespace lumide;
using optpages::OptionsPageModel;

namespace {

template <class Window, class Model>
std::unique_ptr<CDlgOptionsPage> WindowFor(OptionsPageModel& page)
{
    auto* model = dynamic_cast<Model*>(&page);
    if (model == nullptr)
        return nullptr;
    return std::make_unique<Window>(*model);
}

}  // namespace

std::unique_ptr<CDlgOptionsPage> MakeOptionsPageWindow(OptionsPageModel& page, unsigned templateId)
{
    switch (templateId) {
    case kIdOptGeneralPage:
        return WindowFor<CDlgOptionsGen, optpages::OptGeneralPage>(page);
    case kIdOptStartupPage:
        return WindowFor<CDlgOptionsStartup, optpages::OptStartupPage>(page);
    case kIdOptAutoRecoverPage:
        return WindowFor<CDlgOptionsAutoRecorver, optpages::OptAutoRecoverPage>(page);
    case kIdOptProjectExplorerPage:
        return WindowFor<CDlgOptionsProjectExplorer, optpages::OptProjectExplorerPage>(page);
    case kIdOptScriptPage:
        return WindowFor<CDlgOptionsScript, optpages::OptScriptPage>(page);
    case kIdOptLaunchPage:
        return WindowFor<CDlgOptionsLaunch, optpages::OptLaunchPage>(page);
    case kIdOptDebuggingPage:
        return WindowFor<CDlgOptionsOutput, optpages::OptDebuggingPage>(page);
    case kIdOptFontPage:
        return WindowFor<CDlgOptionsFont, optpages::OptFontPage>(page);
    case kIdOptDesignPage:
        return WindowFor<CDlgOptionsDesign, optpages::OptDesignPage>(page);
    case kIdOptPasteSpecialPage:
        return WindowFor<CDlgOptionsPasteSpecial, optpages::OptPasteSpecialPage>(page);
    case kIdOptLayoutPage:
        return WindowFor<CDlgOptionsLayout, optpages::OptLayoutPage>(page);
    case kIdOptPositionUnitPage:
        return WindowFor<CDlgOptionsPositionUnit, optpages::OptPositionUnitPage>(page);
    case kIdOptExternalToolsPage:
        return WindowFor<CDlgOptionsExternalTools, optpages::OptExternalToolsPage>(page);
    case kIdOptScmPage:
        return WindowFor<CDlgOptionsSCM, optpages::OptSCMPage>(page);
    default:
        return nullptr;
    }
}

LUM_BEGIN_MESSAGE_MAP(CDlgOptions, CXTPResizeDialog)
LUM_ON_BN_CLICKED(kIdOptionsOk, OnOkButton)
LUM_ON_BN_CLICKED(kIdOptionsCancel, OnCancelButton)
LUM_ON_NOTIFY(TVN_SELCHANGED, kIdOptionsTree, OnSelChanged)
LUM_ON_WM_CTLCOLOR()
LUM_ON_WM_CLOSE()
LUM_END_MESSAGE_MAP()

CDlgOptions::CDlgOptions(optpages::CQDOptionsTree& tree, CWnd* pParent)
    : CXTPResizeDialog(kIdOptionsDialog, pParent, 0), m_tree(tree), m_brSeparator(COLORREF(kOptionsSeparatorColour))
{
    RegisterIdeResources();
    RegisterOptionsResources();
}

CDlgOptions::~CDlgOptions()
{
    DestroyPages();
}

BOOL CDlgOptions::OnInitDialog()
{
    CXTPResizeDialog::OnInitDialog();
    const HWND self = GetSafeHwnd();
    InstallAppSmallIcon(self);
    AlignButton(self, {::GetDlgItem(self, kIdOptionsCancel), ::GetDlgItem(self, kIdOptionsOk)}, 1);
    CWnd* area = GetDlgItem(kIdOptionsPageArea);
    area->GetWindowRect(&m_pageRect);
    ScreenToClient(&m_pageRect);
    m_pageRect.DeflateRect(2, 2);

    (void)m_wndTree.SubclassDlgItem(kIdOptionsTree, this);
    m_tree.Initialize();
    m_filling = true;
    const auto& items = m_tree.Items();
    std::function<void(int, HTREEITEM)> insert = [&](int item, HTREEITEM parent) {
        const optpages::OptionsTreeItem& row = items[item];
        const HTREEITEM made = m_wndTree.InsertItem(CString(row.caption.GetString()), parent, TVI_LAST);
        (void)m_wndTree.SetItemData(made, DWORD_PTR(row.entry + 1));
        m_items[row.entry] = made;
        for (int child : row.children)
            insert(child, made);
    };
    for (int top : m_tree.TopItems())
        insert(top, TVI_ROOT);
    for (const auto& [entry, item] : m_items)
        if (m_wndTree.ItemHasChildren(item))
            (void)m_wndTree.Expand(item, TVE_EXPAND);

    for (const optpages::_PageInfo& info : m_tree.Entries())
        if (info.page != nullptr)
            CreatePageWindow(info.page, info.templateId);
    m_filling = false;
    int first = m_tree.SelectedEntry();
    for (size_t i = 0; i < m_tree.Entries().size() && !m_initialCaption.empty(); ++i)
        if (m_tree.Entries()[i].caption == m_initialCaption.c_str()) {
            first = int(i);
            break;
        }
    if (first >= 0)
        ShowEntry(first, SW_SHOW);
    if (HTREEITEM selected = m_wndTree.GetSelectedItem())
        (void)m_wndTree.EnsureVisible(selected);

    EnableToolTips(TRUE);
    ResizeStaticHight(self, ::GetDlgItem(self, kIdOptionsSeparator), 1);
    return TRUE;
}

void CDlgOptions::CreatePageWindow(OptionsPageModel* page, unsigned templateId)
{
    if (m_pages.count(page) != 0)
        return;
    std::unique_ptr<CDlgOptionsPage> window = MakeOptionsPageWindow(*page, templateId);
    if (!window || !window->Create(templateId, this))
        return;
    window->ModifyStyle(WS_CAPTION, 0);
    window->SetWindowPos(&m_wndTree, m_pageRect.left, m_pageRect.top, m_pageRect.Width(), m_pageRect.Height(),
                         SWP_NOACTIVATE | SWP_HIDEWINDOW);
    m_pages[page] = std::move(window);
}

CDlgOptionsPage* CDlgOptions::PageWindow(const OptionsPageModel* page) const
{
    auto found = m_pages.find(page);
    return found == m_pages.end() ? nullptr : found->second.get();
}

CDlgOptionsPage* CDlgOptions::PageWindow(const char* parentCaption, const char* caption) const
{
    for (const optpages::_PageInfo& info : m_tree.Entries())
        if (info.parentCaption == parentCaption && info.caption == caption)
            return PageWindow(info.page);
    return nullptr;
}

HTREEITEM CDlgOptions::ItemOf(int entry) const
{
    auto found = m_items.find(entry);
    return found == m_items.end() ? nullptr : found->second;
}

void CDlgOptions::ShowEntry(int entry, int showCommand)
{
    const auto& entries = m_tree.Entries();
    if (entry < 0 || entry >= int(entries.size()))
        return;
    const optpages::_PageInfo& info = entries[size_t(entry)];
    CDlgOptionsPage* own = PageWindow(info.page);
    CDlgOptionsPage* shared = info.showShared ? PageWindow(info.sharedPage) : nullptr;
    if (showCommand != SW_SHOW) {
        for (CDlgOptionsPage* window : {own, shared})
            if (window != nullptr)
                window->ShowWindow(showCommand);
        return;
    }
    CDlgOptionsPage* shown = info.showShared ? shared : own;
    if (info.showShared && own != nullptr)
        own->ShowWindow(SW_HIDE);
    if (shown != nullptr) {
        shown->ShowWindow(SW_SHOW);
        shown->SetFocus();
    }
    m_tree.Select(entry);
    if (HTREEITEM item = ItemOf(entry); item != nullptr && m_wndTree.GetSelectedItem() != item) {
        m_filling = true;
        (void)m_wndTree.SelectItem(item);
        m_filling = false;
    }
}

void CDlgOptions::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_filling)
        return;
    const auto* change = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    const int entry = int(change->itemNew.hItem ? m_wndTree.GetItemData(change->itemNew.hItem) : 0) - 1;
    if (entry < 0)
        return;
    ShowEntry(m_tree.SelectedEntry(), SW_HIDE);
    ShowEntry(entry, SW_SHOW);
}

HBRUSH CDlgOptions::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == kIdOptionsSeparator) {
        pDC->SetBkColor(COLORREF(kOptionsSeparatorColour));
        return m_brSeparator;
    }
    return CXTPResizeDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

// Enter and Escape end the dialog through its two buttons.
void CDlgOptions::OnOK()
{
    OnOkButton();
}

void CDlgOptions::OnCancel()
{
    OnCancelButton();
}

void CDlgOptions::OnOkButton()
{
    for (auto& [page, window] : m_pages)
        if (window->GetSafeHwnd() != nullptr)
            window->TakeControls();
    m_menuRebuilt = m_tree.OnOK();
    DestroyPages();
    EndDialog(IDOK);
}

void CDlgOptions::OnCancelButton()
{
    m_tree.OnCancel();
    DestroyPages();
    EndDialog(IDCANCEL);
}

void CDlgOptions::OnClose()
{
    OnCancelButton();
}

void CDlgOptions::DestroyPages()
{
    for (auto& [page, window] : m_pages)
        if (window->GetSafeHwnd() != nullptr)
            window->DestroyWindow();
    m_pages.clear();
}
