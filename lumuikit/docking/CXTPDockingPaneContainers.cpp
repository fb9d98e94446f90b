// The container windows: their parts' rectangles, their drawing, and the
// mouse handed on to the manager.
#include "lumuikit/docking/CXTPDockingPaneContainers.h"

#include "lumuikit/docking/CXTPDockingPaneManager.h"
#include "lumuikit/KitMessages.h"
#include "lumuikit/misc/CXTPBufferDC.h"
#include "lumuikit/resources/KitResources.h"
#include "lummfc/frame/FrameIds.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"

#include <algorithm>

using Paint = CXTPDockingPanePaintManager;

namespace {

// A pane window's notification, answered by the manager's site.
LRESULT ForwardToSite(CXTPDockingPaneManager* manager, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* site = manager ? manager->GetSite() : nullptr;
    return site ? ::SendMessageW(site->GetSafeHwnd(), message, wParam, lParam) : 0;
}

// The strip a docked window takes from what the site's layout has left.
void TakeStrip(AFX_SIZEPARENTPARAMS* layout, HWND hwnd, int side, int depth)
{
    RECT& free = layout->rect;
    const int width = std::max<int>(0, free.right - free.left);
    const int height = std::max<int>(0, free.bottom - free.top);
    RECT bar = free;
    switch (side) {
    case xtpPaneDockLeft:
        depth = std::min(depth, width);
        bar.right = bar.left + depth;
        free.left += depth;
        break;
    case xtpPaneDockRight:
        depth = std::min(depth, width);
        bar.left = bar.right - depth;
        free.right -= depth;
        break;
    case xtpPaneDockTop:
        depth = std::min(depth, height);
        bar.bottom = bar.top + depth;
        free.top += depth;
        break;
    default:
        depth = std::min(depth, height);
        bar.top = bar.bottom - depth;
        free.bottom -= depth;
        break;
    }
    if (layout->hDWP)
        layout->hDWP = ::DeferWindowPos(layout->hDWP, hwnd, nullptr, bar.left, bar.top, bar.right - bar.left,
                                        bar.bottom - bar.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

CRect ClientOf(const CWnd* wnd)
{
    CRect rc;
    ::GetClientRect(wnd->GetSafeHwnd(), &rc);
    return rc;
}

CPoint ToScreen(const CWnd* wnd, CPoint point)
{
    ::ClientToScreen(wnd->GetSafeHwnd(), &point);
    return point;
}

// The pane's 16-pixel icon as a handle the caller destroys, or null.
HICON PaneIcon(const CXTPDockingPaneManager* manager, const CXTPDockingPane* pane)
{
    const CXTPImageManagerIcon* icon = manager->GetImageManager()->GetImage(static_cast<UINT>(pane->GetID()), 16);
    return icon ? icon->CreateIcon() : nullptr;
}

}  // namespace

// ---- tab group ----

LUM_BEGIN_MESSAGE_MAP(CXTPDockingPaneTabbedContainer, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_LBUTTONDBLCLK()
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_SETFOCUS()
    LUM_ON_MESSAGE(XTPWM_TASKPANEL_NOTIFY, OnTaskPanelNotify)
LUM_END_MESSAGE_MAP()

CXTPDockingPaneTabbedContainer::CXTPDockingPaneTabbedContainer(CXTPDockingPaneManager* manager)
    : CXTPDockingPaneBase(xtpPaneTypeTabbedContainer, manager)
{
}

CXTPDockingPaneTabbedContainer::~CXTPDockingPaneTabbedContainer() = default;

LRESULT CXTPDockingPaneTabbedContainer::OnTaskPanelNotify(WPARAM wParam, LPARAM lParam)
{
    return ForwardToSite(GetDockingPaneManager(), XTPWM_TASKPANEL_NOTIFY, wParam, lParam);
}

CRect CXTPDockingPaneTabbedContainer::GetCaptionRect() const
{
    CRect rc = ClientOf(this);
    rc.bottom = rc.top + Paint::kCaptionHeight;
    return rc;
}

CRect CXTPDockingPaneTabbedContainer::GetClientAreaRect() const
{
    CRect rc = ClientOf(this);
    rc.top += Paint::kCaptionHeight;
    if (m_panes.size() > 1)
        rc.bottom -= Paint::kTabHeight;
    rc.DeflateRect(1, 1);
    if (rc.bottom < rc.top)
        rc.bottom = rc.top;
    if (rc.right < rc.left)
        rc.right = rc.left;
    return rc;
}

std::vector<CRect> CXTPDockingPaneTabbedContainer::GetTabRects() const
{
    std::vector<CRect> rects;
    if (m_panes.size() < 2)
        return rects;
    const CRect rc = ClientOf(this);
    const int count = static_cast<int>(m_panes.size());
    const int width = std::max(1, (rc.Width() - 4) / count);
    for (int i = 0; i < count; ++i) {
        const int left = rc.left + 2 + i * width;
        rects.emplace_back(left, rc.bottom - Paint::kTabHeight + 1, left + width, rc.bottom - 2);
    }
    return rects;
}

int CXTPDockingPaneTabbedContainer::TabFromPoint(CPoint point) const
{
    const std::vector<CRect> rects = GetTabRects();
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

void CXTPDockingPaneTabbedContainer::PositionChildren()
{
    const CRect area = GetClientAreaRect();
    for (CXTPDockingPane* pane : m_panes) {
        if (pane == m_pSelected && !pane->IsValid())
            GetDockingPaneManager()->AskForWindow(pane);
        CWnd* child = pane->GetChild();
        if (!child)
            continue;
        if (::GetParent(child->GetSafeHwnd()) != m_hWnd)
            child->SetParent(this);
        if (pane == m_pSelected)
            child->SetWindowPos(nullptr, area.left, area.top, area.Width(), area.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        else
            child->ShowWindow(SW_HIDE);
    }
}

void CXTPDockingPaneTabbedContainer::OnSize(UINT, int, int)
{
    PositionChildren();
    Invalidate(FALSE);
}

BOOL CXTPDockingPaneTabbedContainer::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPDockingPaneTabbedContainer::OnPaint()
{
    CPaintDC screen(this);
    CXTPBufferDC dc(&screen);
    CXTPDockingPaneManager* manager = GetDockingPaneManager();
    Paint* paint = manager->GetPaintManager();
    const CRect rc = ClientOf(this);
    paint->DrawGround(&dc, rc);
    CRect frame = rc;
    frame.top += Paint::kCaptionHeight;
    if (m_panes.size() > 1)
        frame.bottom -= Paint::kTabHeight;
    dc.FillSolidRect(&frame, paint->m_clrClient);
    const bool active = m_pSelected && manager->GetActivePane() == m_pSelected;
    paint->DrawFrame(&dc, frame, active);
    if (m_pSelected) {
        const bool acts = manager->CaptionActs(m_pSelected);
        HICON icon = PaneIcon(manager, m_pSelected);
        paint->DrawCaption(&dc, GetCaptionRect(), m_pSelected->GetTitle(), icon, active, !m_bFloating && acts, true,
                           acts, (m_pSelected->GetEnabled() & xtpPaneEnableClient) != 0);
        if (icon)
            ::DestroyIcon(icon);
    }
    const std::vector<CRect> rects = GetTabRects();
    if (!rects.empty()) {
        std::vector<Paint::Tab> tabs;
        for (size_t i = 0; i < rects.size(); ++i)
            tabs.push_back({m_panes[i]->GetTitle(), rects[i], m_panes[i] == m_pSelected});
        CRect strip(rc.left, rc.bottom - Paint::kTabHeight, rc.right, rc.bottom);
        paint->DrawTabs(&dc, strip, tabs.data(), static_cast<int>(tabs.size()), paint->m_tabs);
    }
}

void CXTPDockingPaneTabbedContainer::OnLButtonDown(UINT, CPoint point)
{
    CXTPDockingPaneManager* manager = GetDockingPaneManager();
    const CRect caption = GetCaptionRect();
    if (m_pSelected && caption.PtInRect(point)) {
        const bool acts = manager->CaptionActs(m_pSelected);
        if (acts && Paint::CloseButtonRect(caption).PtInRect(point)) {
            manager->OnCloseButton(m_pSelected);
            return;
        }
        if (acts && !m_bFloating && Paint::PinButtonRect(caption, true).PtInRect(point)) {
            manager->OnPinButton(m_pSelected);
            return;
        }
        manager->OnCaptionDown(this, ToScreen(this, point));
        return;
    }
    const int tab = TabFromPoint(point);
    if (tab >= 0)
        manager->OnTabClick(this, tab, ToScreen(this, point));
}

void CXTPDockingPaneTabbedContainer::OnLButtonDblClk(UINT, CPoint point)
{
    if (GetCaptionRect().PtInRect(point))
        GetDockingPaneManager()->OnCaptionDoubleClick(this);
}

void CXTPDockingPaneTabbedContainer::OnMouseMove(UINT, CPoint)
{
}

void CXTPDockingPaneTabbedContainer::OnSetFocus(CWnd*)
{
    // The focus belongs to the selected pane's window.
    if (CWnd* child = m_pSelected ? m_pSelected->GetChild() : nullptr)
        ::SetFocus(child->GetSafeHwnd());
}

// ---- strip ----

LUM_BEGIN_MESSAGE_MAP(CXTPDockingPaneSplitterContainer, CWnd)
    LUM_ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_WM_SETCURSOR()
LUM_END_MESSAGE_MAP()

CXTPDockingPaneSplitterContainer::CXTPDockingPaneSplitterContainer(CXTPDockingPaneManager* manager)
    : CXTPDockingPaneBase(xtpPaneTypeSplitterContainer, manager)
{
}

CXTPDockingPaneSplitterContainer::~CXTPDockingPaneSplitterContainer() = default;

LRESULT CXTPDockingPaneSplitterContainer::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (layout && (GetStyle() & WS_VISIBLE))
        TakeStrip(layout, m_hWnd, m_nSide, m_nDepth);
    return 0;
}

CRect CXTPDockingPaneSplitterContainer::GetEdgeSplitterRect() const
{
    CRect rc = ClientOf(this);
    switch (m_nSide) {
    case xtpPaneDockLeft:
        rc.left = rc.right - Paint::kSplitter;
        break;
    case xtpPaneDockRight:
        rc.right = rc.left + Paint::kSplitter;
        break;
    case xtpPaneDockTop:
        rc.top = rc.bottom - Paint::kSplitter;
        break;
    default:
        rc.bottom = rc.top + Paint::kSplitter;
        break;
    }
    return rc;
}

int CXTPDockingPaneSplitterContainer::GapFromPoint(CPoint point) const
{
    for (size_t i = 0; i + 1 < m_groups.size(); ++i) {
        CRect a, b;
        ::GetWindowRect(m_groups[i]->GetSafeHwnd(), &a);
        ::GetWindowRect(m_groups[i + 1]->GetSafeHwnd(), &b);
        const CPoint screen = ToScreen(this, point);
        const bool inGap = Vertical() ? screen.y >= a.bottom && screen.y < b.top
                                      : screen.x >= a.right && screen.x < b.left;
        if (inGap)
            return static_cast<int>(i);
    }
    return -1;
}

void CXTPDockingPaneSplitterContainer::PositionGroups()
{
    CRect area = ClientOf(this);
    const CRect edge = GetEdgeSplitterRect();
    const bool vertical = m_nSide == xtpPaneDockLeft || m_nSide == xtpPaneDockRight;
    switch (m_nSide) {
    case xtpPaneDockLeft:
        area.right = edge.left;
        break;
    case xtpPaneDockRight:
        area.left = edge.right;
        break;
    case xtpPaneDockTop:
        area.bottom = edge.top;
        break;
    default:
        area.top = edge.bottom;
        break;
    }
    const int count = static_cast<int>(m_groups.size());
    if (count == 0)
        return;
    int total = 0;
    for (int share : m_shares)
        total += std::max(1, share);
    const int length = (vertical ? area.Height() : area.Width()) - Paint::kSplitter * (count - 1);
    int at = vertical ? area.top : area.left;
    int used = 0;
    for (int i = 0; i < count; ++i) {
        used += std::max(1, m_shares[static_cast<size_t>(i)]);
        const int end = (vertical ? area.top : area.left) + Paint::kSplitter * i +
                        (i == count - 1 ? length : static_cast<int>(static_cast<long long>(length) * used / total));
        CRect rc = vertical ? CRect(area.left, at, area.right, end) : CRect(at, area.top, end, area.bottom);
        m_groups[static_cast<size_t>(i)]->SetWindowPos(nullptr, rc.left, rc.top, std::max(0, rc.Width()),
                                                       std::max(0, rc.Height()),
                                                       SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        at = end + Paint::kSplitter;
    }
}

void CXTPDockingPaneSplitterContainer::OnSize(UINT, int, int)
{
    PositionGroups();
    Invalidate(FALSE);
}

BOOL CXTPDockingPaneSplitterContainer::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPDockingPaneSplitterContainer::OnPaint()
{
    CPaintDC dc(this);
    const CRect rc = ClientOf(this);
    dc.FillSolidRect(&rc, GetDockingPaneManager()->GetPaintManager()->m_clrSplitter);
}

void CXTPDockingPaneSplitterContainer::OnLButtonDown(UINT, CPoint point)
{
    if (GetEdgeSplitterRect().PtInRect(point))
        GetDockingPaneManager()->OnSplitterDown(this, -1, ToScreen(this, point));
    else if (const int gap = GapFromPoint(point); gap >= 0)
        GetDockingPaneManager()->OnSplitterDown(this, gap, ToScreen(this, point));
}

BOOL CXTPDockingPaneSplitterContainer::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    if (nHitTest != HTCLIENT)
        return FALSE;
    CPoint point;
    ::GetCursorPos(&point);
    ::ScreenToClient(m_hWnd, &point);
    // The inner edge resizes across the strip, a gap along it.
    const bool across = !(GapFromPoint(point) >= 0);
    ::SetCursor(lumuikit::LoadKitCursor(Vertical() == across ? XTP_IDC_VSPLITBAR : XTP_IDC_HSPLITBAR));
    return TRUE;
}

// ---- floating frame ----

LUM_BEGIN_MESSAGE_MAP(CXTPDockingPaneMiniWnd, CWnd)
    LUM_ON_WM_SIZE()
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
LUM_END_MESSAGE_MAP()

CXTPDockingPaneMiniWnd::CXTPDockingPaneMiniWnd(CXTPDockingPaneManager* manager)
    : CXTPDockingPaneBase(xtpPaneTypeMiniWnd, manager)
{
}

CXTPDockingPaneMiniWnd::~CXTPDockingPaneMiniWnd() = default;

void CXTPDockingPaneMiniWnd::OnSize(UINT, int cx, int cy)
{
    // A 2-pixel frame around the group.
    if (m_pGroup && m_pGroup->GetSafeHwnd())
        m_pGroup->SetWindowPos(nullptr, 2, 2, std::max(0, cx - 4), std::max(0, cy - 4),
                               SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

BOOL CXTPDockingPaneMiniWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPDockingPaneMiniWnd::OnPaint()
{
    CPaintDC dc(this);
    Paint* paint = GetDockingPaneManager()->GetPaintManager();
    const CRect rc = ClientOf(this);
    dc.FillSolidRect(&rc, paint->m_clrGround);
    dc.Draw3dRect(&rc, paint->m_clrCaptionBorder, paint->m_clrCaptionBorder);
}

// ---- auto-hide panel ----

LUM_BEGIN_MESSAGE_MAP(CXTPDockingPaneAutoHidePanel, CWnd)
    LUM_ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_LBUTTONDOWN()
LUM_END_MESSAGE_MAP()

CXTPDockingPaneAutoHidePanel::CXTPDockingPaneAutoHidePanel(CXTPDockingPaneManager* manager, int side)
    : CXTPDockingPaneBase(xtpPaneTypeAutoHidePanel, manager), m_nSide(side)
{
}

CXTPDockingPaneAutoHidePanel::~CXTPDockingPaneAutoHidePanel() = default;

LRESULT CXTPDockingPaneAutoHidePanel::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    if (layout && (GetStyle() & WS_VISIBLE))
        TakeStrip(layout, m_hWnd, m_nSide, Paint::kPanelThickness);
    return 0;
}

std::vector<CRect> CXTPDockingPaneAutoHidePanel::GetTabRects() const
{
    std::vector<CRect> rects;
    const CRect rc = ClientOf(this);
    Paint* paint = GetDockingPaneManager()->GetPaintManager();
    const int count = static_cast<int>(m_panes.size());
    const int length = Vertical() ? rc.Height() : rc.Width();
    CClientDC dc(const_cast<CXTPDockingPaneAutoHidePanel*>(this));
    int at = 2;
    for (int i = 0; i < count; ++i) {
        int size = 0;
        if (paint->GetPanelTabLayout() == 1)
            size = std::max(1, (length - 4) / count - 2);
        else if (Vertical())
            size = 8 + 13 * m_panes[static_cast<size_t>(i)]->GetTitle().GetLength();
        else
            size = 16 + paint->MeasureText(&dc, m_panes[static_cast<size_t>(i)]->GetTitle());
        rects.push_back(Vertical() ? CRect(rc.left + 2, at, rc.right - 2, at + size)
                                   : CRect(at, rc.top + 2, at + size, rc.bottom - 2));
        at += size + 2;
    }
    return rects;
}

BOOL CXTPDockingPaneAutoHidePanel::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPDockingPaneAutoHidePanel::OnPaint()
{
    CPaintDC screen(this);
    CXTPBufferDC dc(&screen);
    Paint* paint = GetDockingPaneManager()->GetPaintManager();
    const std::vector<CRect> rects = GetTabRects();
    CXTPDockingPaneAutoHideWnd* out = GetDockingPaneManager()->GetAutoHideWnd();
    std::vector<Paint::Tab> tabs;
    for (size_t i = 0; i < rects.size(); ++i) {
        const bool shown = out && out->GetSafeHwnd() && out->IsWindowVisible() && out->GetPane() == m_panes[i];
        tabs.push_back({m_panes[i]->GetTitle(), rects[i], shown});
    }
    paint->DrawPanel(&dc, ClientOf(this), tabs.data(), static_cast<int>(tabs.size()), Vertical());
}

void CXTPDockingPaneAutoHidePanel::OnLButtonDown(UINT, CPoint point)
{
    const std::vector<CRect> rects = GetTabRects();
    for (size_t i = 0; i < rects.size(); ++i)
        if (rects[i].PtInRect(point)) {
            GetDockingPaneManager()->OnPanelTab(m_panes[i]);
            return;
        }
}

// ---- the slid-out pane ----

LUM_BEGIN_MESSAGE_MAP(CXTPDockingPaneAutoHideWnd, CWnd)
    LUM_ON_WM_PAINT()
    LUM_ON_WM_ERASEBKGND()
    LUM_ON_WM_SIZE()
    LUM_ON_WM_LBUTTONDOWN()
    LUM_ON_MESSAGE(XTPWM_TASKPANEL_NOTIFY, OnTaskPanelNotify)
LUM_END_MESSAGE_MAP()

CXTPDockingPaneAutoHideWnd::CXTPDockingPaneAutoHideWnd(CXTPDockingPaneManager* manager) : m_pManager(manager) {}

CXTPDockingPaneAutoHideWnd::~CXTPDockingPaneAutoHideWnd() = default;

LRESULT CXTPDockingPaneAutoHideWnd::OnTaskPanelNotify(WPARAM wParam, LPARAM lParam)
{
    return ForwardToSite(m_pManager, XTPWM_TASKPANEL_NOTIFY, wParam, lParam);
}

CRect CXTPDockingPaneAutoHideWnd::GetCaptionRect() const
{
    CRect rc = ClientOf(this);
    rc.DeflateRect(2, 2);
    rc.bottom = rc.top + Paint::kCaptionHeight;
    return rc;
}

void CXTPDockingPaneAutoHideWnd::PositionChild()
{
    CWnd* child = m_pPane ? m_pPane->GetChild() : nullptr;
    if (!child)
        return;
    CRect area = ClientOf(this);
    area.DeflateRect(3, 3);
    area.top += Paint::kCaptionHeight;
    if (::GetParent(child->GetSafeHwnd()) != m_hWnd)
        child->SetParent(this);
    child->SetWindowPos(nullptr, area.left, area.top, std::max(0, area.Width()), std::max(0, area.Height()),
                        SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void CXTPDockingPaneAutoHideWnd::OnSize(UINT, int, int)
{
    PositionChild();
    Invalidate(FALSE);
}

BOOL CXTPDockingPaneAutoHideWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CXTPDockingPaneAutoHideWnd::OnPaint()
{
    CPaintDC dc(this);
    Paint* paint = m_pManager->GetPaintManager();
    const CRect rc = ClientOf(this);
    dc.FillSolidRect(&rc, paint->m_clrGround);
    CRect inner = rc;
    inner.DeflateRect(2, 2);
    dc.FillSolidRect(&inner, paint->m_clrClient);
    const bool active = m_pPane && m_pManager->GetActivePane() == m_pPane;
    paint->DrawFrame(&dc, inner, active);
    if (m_pPane) {
        const bool acts = m_pManager->CaptionActs(m_pPane);
        HICON icon = PaneIcon(m_pManager, m_pPane);
        paint->DrawCaption(&dc, GetCaptionRect(), m_pPane->GetTitle(), icon, active, acts, false, acts,
                           (m_pPane->GetEnabled() & xtpPaneEnableClient) != 0);
        if (icon)
            ::DestroyIcon(icon);
    }
}

void CXTPDockingPaneAutoHideWnd::OnLButtonDown(UINT, CPoint point)
{
    const CRect caption = GetCaptionRect();
    if (!m_pPane || !caption.PtInRect(point) || !m_pManager->CaptionActs(m_pPane))
        return;
    if (Paint::CloseButtonRect(caption).PtInRect(point))
        m_pManager->OnCloseButton(m_pPane);
    else if (Paint::PinButtonRect(caption, true).PtInRect(point))
        m_pManager->OnPinButton(m_pPane);
}
