// The layout tab bar (CDlgLayout.h).
#include "lumide/formdesigner/view/CDlgLayout.h"

#include "lumide/formdesigner/view/FormViewLayouts.h"
#include "lummfc/window/WndMsgMap.h"
#include "platform/window/WinUser.h"

#include "lumbase/text/Cy_XString.h"
#include "platform/window/WinControls.h"

#include <libxml/tree.h>

#include <cstring>

LUM_IMPLEMENT_DYNAMIC(CDlgLayout, CWnd)

LUM_BEGIN_MESSAGE_MAP(CDlgLayout, CWnd)
    LUM_ON_WM_SIZE()
LUM_END_MESSAGE_MAP()

namespace {

bool Named(const xmlNode* node, const char* name)
{
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(node->name), name) == 0;
}

xmlNode* FormOf(xmlNode* root)
{
    if (Named(root, "Form"))
        return root;
    for (xmlNode* child = root ? root->children : nullptr; child; child = child->next)
        if (Named(child, "Form"))
            return child;
    return nullptr;
}

}  // namespace

BOOL CDlgLayout::Create(CWnd* parent, const CRect& rect)
{
    if (!CreateEx(0, nullptr, u"Layout", WS_CHILD | WS_CLIPCHILDREN, rect, parent, 0))
        return FALSE;
    return m_tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, rect.Width(), rect.Height()), this, kTabsId);
}

void CDlgLayout::RemoveAll()
{
    if (m_tabs.GetSafeHwnd())
        m_tabs.RemoveAllTabs();
    m_layouts.clear();
    m_nSelected = 0;
    m_bOffDefault = 0;
    m_pShownLayout = nullptr;
    m_pDefaultLayout = nullptr;
}

void CDlgLayout::Fill(_xmlNode* root)
{
    RemoveAll();
    xmlNode* form = FormOf(root);
    for (xmlNode* child = form ? form->children : nullptr; child; child = child->next) {
        if (Named(child, "Layout"))
            m_layouts.push_back(child);
        else if (Named(child, "Layouts"))
            for (xmlNode* layout = child->children; layout; layout = layout->next)
                if (Named(layout, "Layout"))
                    m_layouts.push_back(layout);
    }
    for (xmlNode* layout : m_layouts) {
        if (!xmlHasProp(layout, reinterpret_cast<const xmlChar*>("name"))) {
            m_pDefaultLayout = layout;
            break;
        }
    }
    if (!m_pDefaultLayout && !m_layouts.empty())
        m_pDefaultLayout = m_layouts.front();
    if (m_tabs.GetSafeHwnd())
        for (size_t i = 0; i < m_layouts.size(); ++i)
            m_tabs.InsertItem(int(i), lumide::formview::LayoutCaption(m_layouts[i]).GetString());
    m_pShownLayout = m_pDefaultLayout;
}

int CDlgLayout::SelectTab(int index)
{
    if (index < 0 || index >= int(m_layouts.size()))
        return 0;
    const int previous = m_nSelected;
    if (m_tabs.GetSafeHwnd())
        m_tabs.SetCurSel(index);
    m_nSelected = index;
    return OnSelectionChanged(previous);
}

int CDlgLayout::OnSelectionChanged(int previous)
{
    if (m_nSelected < 0 || m_nSelected >= int(m_layouts.size()))
        return 0;
    m_bOffDefault = m_nSelected != 0;
    m_pShownLayout = m_layouts[size_t(m_nSelected)];
    if (m_nSelected == previous)
        return 0;
    if (m_onShown)
        m_onShown();
    return 1;
}

void CDlgLayout::ResetSelection()
{
    m_nSelected = 0;
    m_bOffDefault = 0;
    m_pShownLayout = m_pDefaultLayout;
    if (m_tabs.GetSafeHwnd() && m_tabs.GetItemCount() > 0)
        m_tabs.SetCurSel(0);
}

void CDlgLayout::SetPage(CWnd* page)
{
    if (page == m_pPage)
        return;
    if (m_pPage && m_pPage->GetSafeHwnd() && m_hPageParent)
        (void)::SetParent(m_pPage->GetSafeHwnd(), m_hPageParent);
    m_pPage = page;
    m_hPageParent = nullptr;
    if (m_pPage && m_pPage->GetSafeHwnd() && GetSafeHwnd()) {
        m_hPageParent = ::GetParent(m_pPage->GetSafeHwnd());
        (void)::SetParent(m_pPage->GetSafeHwnd(), GetSafeHwnd());
        RelayoutPage();
    }
}

void CDlgLayout::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (m_tabs.GetSafeHwnd())
        m_tabs.MoveWindow(0, 0, cx, cy);
    if (m_pPage)
        RelayoutPage();
}

void CDlgLayout::RelayoutPage()
{
    ++m_relayouts;
    if (!m_tabs.GetSafeHwnd())
        return;
    m_tabs.RecalcLayout();
    // The page fills the tabs' display area, in front of the tabs.
    if (m_pPage && m_pPage->GetSafeHwnd() && ::GetParent(m_pPage->GetSafeHwnd()) == GetSafeHwnd()) {
        CRect area;
        m_tabs.GetClientRect(&area);
        m_tabs.AdjustRect(FALSE, &area);
        m_pPage->SetWindowPos(&CWnd::wndTop, area.left, area.top, area.Width(), area.Height(), SWP_SHOWWINDOW);
    }
}
