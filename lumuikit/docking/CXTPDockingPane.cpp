// A pane's own state; where it is lives in its manager's arrangement.
#include "lumuikit/docking/CXTPDockingPane.h"

#include "lumuikit/docking/CXTPDockingPaneManager.h"

CXTPDockingPaneBase::CXTPDockingPaneBase(XTPDockingPaneType type, CXTPDockingPaneManager* manager)
    : m_type(type), m_pManager(manager)
{
}

CXTPDockingPaneBase::~CXTPDockingPaneBase() = default;

CXTPDockingPane::CXTPDockingPane(CXTPDockingPaneManager* manager, int id)
    : CXTPDockingPaneBase(xtpPaneTypeDockingPane, manager), m_nID(id)
{
}

CXTPDockingPane::~CXTPDockingPane() = default;

void CXTPDockingPane::SetTitle(const CString& title)
{
    m_strTitle = title;
    GetDockingPaneManager()->RedrawPanes();
}

void CXTPDockingPane::Attach(CWnd* pWnd)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return;
    CXTPDockingPaneManager* manager = GetDockingPaneManager();
    for (CXTPDockingPane* other : manager->GetPaneList())
        if (other != this && other->m_hwndChild == pWnd->GetSafeHwnd()) {
            other->m_hwndChild = nullptr;
            other->m_pChild = nullptr;
        }
    // A pane window is a child of the container that shows it, never a
    // top-level one.
    pWnd->ModifyStyle(WS_POPUP | WS_CAPTION | WS_THICKFRAME, WS_CHILD);
    m_pChild = pWnd;
    m_hwndChild = pWnd->GetSafeHwnd();
    ::EnableWindow(m_hwndChild, (m_nEnabled & xtpPaneEnableClient) != 0);
    manager->ParkChild(this);
    manager->Sync();
}

CWnd* CXTPDockingPane::Detach()
{
    CWnd* child = GetChild();
    if (child) {
        child->ShowWindow(SW_HIDE);
        if (CWnd* site = GetDockingPaneManager()->GetSite(); site && site->GetSafeHwnd())
            child->SetParent(site);
    }
    m_pChild = nullptr;
    m_hwndChild = nullptr;
    return child;
}

CWnd* CXTPDockingPane::GetChild() const
{
    // The object may have gone with its window: only the window's own
    // permanent object is answered.
    if (!m_hwndChild || !::IsWindow(m_hwndChild) || CWnd::FromHandlePermanent(m_hwndChild) != m_pChild)
        return nullptr;
    return m_pChild;
}

BOOL CXTPDockingPane::IsValid() const
{
    return GetChild() != nullptr;
}

BOOL CXTPDockingPane::IsFloating() const
{
    return lumuikit::docking::Locate(GetDockingPaneManager()->GetArrangement(), m_nID).state ==
           lumuikit::docking::PaneState::Floating;
}

BOOL CXTPDockingPane::IsClosed() const
{
    return GetDockingPaneManager()->IsPaneClosed(this);
}

BOOL CXTPDockingPane::IsHidden() const
{
    return GetDockingPaneManager()->IsPaneHidden(this);
}

BOOL CXTPDockingPane::IsSelected() const
{
    const auto* group = lumuikit::docking::GroupOf(GetDockingPaneManager()->GetArrangement(), m_nID);
    return group && group->selected == m_nID;
}

void CXTPDockingPane::SetEnabled(int options)
{
    m_nEnabled = options;
    if (GetChild())
        ::EnableWindow(m_hwndChild, (options & xtpPaneEnableClient) != 0);
    GetDockingPaneManager()->RedrawPanes();
}

void CXTPDockingPane::Select()
{
    GetDockingPaneManager()->ShowPane(this, FALSE);
}

void CXTPDockingPane::SetFocus()
{
    GetDockingPaneManager()->ShowPane(this, TRUE);
}

void CXTPDockingPane::Close()
{
    GetDockingPaneManager()->ClosePane(this);
}

void CXTPDockingPane::Hide()
{
    GetDockingPaneManager()->HidePane(this);
}
