// The tab control's view list: one window a tab, the selected one shown
// over the display area.
#include "lumuikit/tab/CXTPTabExBase.h"

#include "lummfc/frame/FrameIds.h"

// Keeps one entry for each tab, in the tabs' order, and shows the selected tab's window while
// hiding the rest. The entries and the tabs must stay in step: a control that reports its
// insertions and deletions updates the list itself, and for any other control AddControl and
// DeleteView notice the differing counts and do it. Selecting by code sends no notification, so
// these methods call OnSelChange themselves after moving the selection.
CXTPTabExBase::CXTPTabExBase() = default;
CXTPTabExBase::~CXTPTabExBase() = default;

// Does nothing here; a derived class may act before the selection moves.
void CXTPTabExBase::OnSelChanging() {}

void CXTPTabExBase::OnSelChange()
{
    if (!m_pTabCtrl || !m_pTabCtrl->GetSafeHwnd())
        return;
    const int selected = m_pTabCtrl->GetCurSel();
    CWnd* shown = GetView(selected);
    if (shown && shown->GetSafeHwnd()) {
        // The new view is sized, shown and raised before the others are hidden, so the area does
        // not go blank in between.
        FitView(shown);
        shown->ShowWindow(SW_SHOW);
        shown->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    for (const View& view : m_views)
        if (view.window != shown && view.window && view.window->GetSafeHwnd())
            view.window->ShowWindow(SW_HIDE);
}

CToolTipCtrl* CXTPTabExBase::GetTips()
{
    return nullptr;
}

void CXTPTabExBase::UpdateToolTip(int nTab, LPCWSTR lpszText)
{
    // A tab that does not exist is ignored, and a null text is stored as an empty one.
    if (nTab >= 0 && nTab < GetViewCount())
        m_views[static_cast<size_t>(nTab)].tip = lpszText ? lpszText : u"";
}

int CXTPTabExBase::AddControl(LPCWSTR lpszLabel, CWnd* pWnd, int nIndex, int nIconIndex, DWORD_PTR dwData)
{
    if (!m_pTabCtrl || !m_pTabCtrl->GetSafeHwnd() || !pWnd || !pWnd->GetSafeHwnd())
        return -1;
    // Any index out of range means the end: with three views, -1 and 7 both become 3.
    if (nIndex < 0 || nIndex > GetViewCount())
        nIndex = GetViewCount();
    const int at = static_cast<int>(m_pTabCtrl->InsertItem(nIndex, lpszLabel ? lpszLabel : u"", nIconIndex));
    if (at < 0)
        return -1;
    // A kit tab control made the entry when the tab went in.
    if (GetViewCount() < m_pTabCtrl->GetItemCount())
        OnTabInserted(at);
    // The entry is looked up by the index the control returned, after the list has grown to match
    // it.
    View& view = m_views[static_cast<size_t>(at)];
    view.window = pWnd;
    view.caption = lpszLabel ? lpszLabel : u"";
    view.icon = nIconIndex;
    view.data = dwData;
    // The first tab added becomes the selected one; later ones leave the selection alone.
    if (m_pTabCtrl->GetCurSel() < 0)
        m_pTabCtrl->SetCurSel(at);
    // Also needed when the selection did not move, since it hides the new window behind the
    // selected view.
    OnSelChange();
    return at;
}

BOOL CXTPTabExBase::DeleteView(int nIndex, BOOL bDestroyWnd)
{
    if (!m_pTabCtrl || nIndex < 0 || nIndex >= GetViewCount())
        return FALSE;
    // The selection and the window are read before the deletion, which shifts the later indexes
    // and removes the entry.
    const bool wasSelected = m_pTabCtrl->GetCurSel() == nIndex;
    CWnd* window = m_views[static_cast<size_t>(nIndex)].window;
    m_pTabCtrl->DeleteItem(nIndex);
    if (GetViewCount() > m_pTabCtrl->GetItemCount())
        OnTabDeleted(nIndex);
    // The list has already dropped the window by now, so messages sent while it is destroyed do
    // not find it there.
    if (bDestroyWnd && window && window->GetSafeHwnd())
        window->DestroyWindow();
    else if (window && window->GetSafeHwnd())
        window->ShowWindow(SW_HIDE);
    if (wasSelected && GetViewCount() > 0) {
        // The next tab takes over, or the new last one. Deleting selected tab 1 of 4 selects index
        // 1, the former tab 2; deleting selected tab 3 of 4 selects index 2.
        m_pTabCtrl->SetCurSel(nIndex < GetViewCount() ? nIndex : GetViewCount() - 1);
        OnSelChange();
    }
    return TRUE;
}

BOOL CXTPTabExBase::DeleteView(CWnd* pWnd, BOOL bDestroyWnd)
{
    // A window that is not in the list gives -1, which the other overload refuses.
    return DeleteView(GetViewIndex(pWnd), bDestroyWnd);
}

void CXTPTabExBase::DeleteAllViews(BOOL bDestroyWnd)
{
    // Goes from the end, so the remaining indexes do not shift.
    while (GetViewCount() > 0)
        DeleteView(GetViewCount() - 1, bDestroyWnd);
}

CWnd* CXTPTabExBase::GetView(int nIndex) const
{
    // Out of range includes -1, so a control with no selection yields null.
    return nIndex >= 0 && nIndex < GetViewCount() ? m_views[static_cast<size_t>(nIndex)].window : nullptr;
}

int CXTPTabExBase::GetViewIndex(const CWnd* pWnd) const
{
    // A null window ends the search at once; otherwise it would match a tab that has no window
    // yet.
    for (size_t i = 0; pWnd && i < m_views.size(); ++i)
        if (m_views[i].window == pWnd)
            return static_cast<int>(i);
    return -1;
}

CString CXTPTabExBase::GetViewCaption(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetViewCount() ? m_views[static_cast<size_t>(nIndex)].caption : CString();
}

DWORD_PTR CXTPTabExBase::GetViewData(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetViewCount() ? m_views[static_cast<size_t>(nIndex)].data : 0;
}

CString CXTPTabExBase::GetViewTip(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetViewCount() ? m_views[static_cast<size_t>(nIndex)].tip : CString();
}

CWnd* CXTPTabExBase::GetActiveView() const
{
    return m_pTabCtrl && m_pTabCtrl->GetSafeHwnd() ? GetView(m_pTabCtrl->GetCurSel()) : nullptr;
}

BOOL CXTPTabExBase::SetActiveView(int nIndex)
{
    if (!m_pTabCtrl || !m_pTabCtrl->GetSafeHwnd() || nIndex < 0 || nIndex >= m_pTabCtrl->GetItemCount())
        return FALSE;
    // Choosing the tab that is already selected skips OnSelChanging, but its view is still fitted
    // and shown again.
    if (m_pTabCtrl->GetCurSel() != nIndex) {
        OnSelChanging();
        m_pTabCtrl->SetCurSel(nIndex);
    }
    OnSelChange();
    return TRUE;
}

BOOL CXTPTabExBase::SetActiveView(const CWnd* pWnd)
{
    return SetActiveView(GetViewIndex(pWnd));
}

void CXTPTabExBase::NextView()
{
    if (!m_pTabCtrl || !m_pTabCtrl->GetSafeHwnd())
        return;
    const int count = m_pTabCtrl->GetItemCount();
    // Wraps at the end: of three tabs, index 2 leads to 0. With no selection, -1 leads to 0 as
    // well.
    if (count > 0)
        SetActiveView((m_pTabCtrl->GetCurSel() + 1) % count);
}

void CXTPTabExBase::PrevView()
{
    if (!m_pTabCtrl || !m_pTabCtrl->GetSafeHwnd())
        return;
    const int count = m_pTabCtrl->GetItemCount();
    // Adding the count keeps the sum from going negative at the first tab: of three tabs, index 0
    // gives 2 % 3 = 2.
    if (count > 0)
        SetActiveView((m_pTabCtrl->GetCurSel() + count - 1) % count);
}

void CXTPTabExBase::SendInitialUpdate()
{
    for (const View& view : m_views)
        if (view.window && view.window->GetSafeHwnd())
            view.window->SendMessage(WM_INITIALUPDATE, 0, 0);
}

void CXTPTabExBase::RecalcLayout()
{
    // Hidden views are fitted too, so they already have the right size when their tab is chosen.
    for (const View& view : m_views)
        if (view.window && view.window->GetSafeHwnd())
            FitView(view.window);
}

void CXTPTabExBase::OnTabInserted(int nIndex)
{
    // An index equal to the count appends. The new entry has no window until AddControl fills it
    // in, which is why the loops over the views test for null.
    if (nIndex >= 0 && nIndex <= GetViewCount())
        m_views.insert(m_views.begin() + nIndex, View{});
}

void CXTPTabExBase::OnTabDeleted(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetViewCount())
        m_views.erase(m_views.begin() + nIndex);
}

void CXTPTabExBase::OnAllTabsDeleted()
{
    m_views.clear();
}

void CXTPTabExBase::FitView(CWnd* pWnd) const
{
    CRect area;
    m_pTabCtrl->GetClientRect(&area);
    m_pTabCtrl->AdjustRect(FALSE, &area);
    // A window that is not the tab control's child is placed over the
    // same area in its own parent's coordinates.
    CWnd* parent = pWnd->GetParent();
    if (parent && parent != m_pTabCtrl)
        m_pTabCtrl->MapWindowPoints(parent, &area);
    // For a tab control whose client area starts at 10, 20 in the common parent, a display corner
    // at 4, 24 becomes 14, 44.
    pWnd->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}
