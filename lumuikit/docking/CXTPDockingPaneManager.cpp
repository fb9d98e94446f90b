// The manager: the operations on panes (each a change of the arrangement
// told to the owner), the windows made to follow the arrangement, and the
// mouse tracking of captions and splitters.
#include "lumuikit/docking/CXTPDockingPaneManager.h"

#include "lumuikit/KitMessages.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/frame/FrameIds.h"

#include <algorithm>
#include <cstdlib>

namespace dk = lumuikit::docking;

namespace {

// Window ids: inside the range a site's layout offers to its bars, outside
// the ids the framework's own bars use.
constexpr UINT kManagerWindowId = 0xE8F0;
constexpr UINT kStripWindowId = 0xE8F1;
constexpr UINT kPanelWindowId = 0xE8F2;
constexpr UINT kSlideOutWindowId = 0xE8F3;
constexpr UINT kGroupWindowId = 0xE8F4;
// Posted to the manager's window: destroy the retired windows.
constexpr UINT kCollectMessage = WM_APP + 0x3C1;
// The slid-out pane goes back when neither the mouse nor the focus is in
// it, checked at this interval.
constexpr UINT_PTR kSlideTimer = 1;
constexpr UINT kSlideCheckMs = 400;
// The largest share of a group (as the saved form allows).
constexpr long long kMaxShare = 10000;

bool Vertical(int side)
{
    return side == xtpPaneDockLeft || side == xtpPaneDockRight;
}

CRect ScreenRectOf(HWND hwnd)
{
    CRect rc;
    ::GetWindowRect(hwnd, &rc);
    return rc;
}

// IsChild answers false for a window compared with itself, hence the separate equality test. A
// null handle on either side gives false.
bool WindowWithin(HWND inner, HWND outer)
{
    return inner && outer && (inner == outer || ::IsChild(outer, inner));
}

// The managers of this thread, told when the focus moves: a window of a
// pane that takes the focus (a click in it, a key) makes its pane the
// active one. One hook a thread, while it has a manager installed.
struct FocusWatch {
    HHOOK hook = nullptr;
    std::vector<CXTPDockingPaneManager*> managers;
};

// The record is thread_local because the hook is set for a single thread. InstallDockingPanes adds
// a manager to the list and sets the hook when there is none; the destructor takes the manager off
// and unhooks with the last one.
FocusWatch& ThreadFocusWatch()
{
    thread_local FocusWatch watch;
    return watch;
}

// The caption strip of a floating frame at rc: what the mouse takes it by.
CRect CaptionStrip(const RECT& rc)
{
    // For a frame lower than a caption the strip stops at the frame's own bottom, so the strip
    // does not reach past the window it describes.
    return CRect(rc.left, rc.top, rc.right, std::min<LONG>(rc.bottom, rc.top + CXTPDockingPanePaintManager::kCaptionHeight));
}

// EnumDisplayMonitors calls this once a monitor until it answers FALSE, which happens at the first
// monitor that shows enough of the caption. The LPARAM points to the pair built in IsOnAMonitor:
// the strip to test and the answer to set. The work area is used, so a caption under the taskbar
// does not count, and a monitor that gives no information is passed over.
BOOL NoteReachable(HMONITOR monitor, HDC, RECT*, LPARAM data)
{
    auto* strip = reinterpret_cast<std::pair<CRect, bool>*>(data);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!::GetMonitorInfoW(monitor, &info))
        return TRUE;
    CRect on;
    on.IntersectRect(&strip->first, &info.rcWork);
    // The whole height of the caption and a grip's width of it, or all of
    // a narrower one.
    if (on.Height() == strip->first.Height() &&
        on.Width() >= std::min<int>(strip->first.Width(), CXTPDockingPaneManager::kReachableWidth)) {
        strip->second = true;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL CXTPDockingPaneManager::IsOnAMonitor(const RECT& rc)
{
    std::pair<CRect, bool> strip{CaptionStrip(rc), false};
    // A strip of zero width and height would match the empty intersection in NoteReachable and
    // pass as reachable, so it is refused before the monitors are asked.
    if (strip.first.IsRectEmpty())
        return FALSE;
    ::EnumDisplayMonitors(nullptr, nullptr, NoteReachable, reinterpret_cast<LPARAM>(&strip));
    return strip.second;
}

// The live list is searched again before a manager of the copy is called, because the owner's
// answer to an earlier one may have destroyed it. The copy keeps the iteration valid and the
// search keeps a dead pointer from being used. The message goes on to the next hook in either
// case.
LRESULT CXTPDockingPaneManager::FocusHook(int code, WPARAM wParam, LPARAM lParam)
{
    FocusWatch& watch = ThreadFocusWatch();
    if (code == HC_ACTION && lParam) {
        const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (sent->message == WM_SETFOCUS)
            // A copy: a manager told may go meanwhile.
            for (CXTPDockingPaneManager* manager : std::vector<CXTPDockingPaneManager*>(watch.managers))
                if (std::find(watch.managers.begin(), watch.managers.end(), manager) != watch.managers.end())
                    manager->OnFocusTo(sent->hwnd);
    }
    return ::CallNextHookEx(watch.hook, code, wParam, lParam);
}

// Finds the pane whose visible child holds the focused window and makes it active. Focus moves
// that happen while Sync rearranges windows are ignored. The new active pane is stored before the
// owner is told, and the function returns right after, because the owner may create or destroy
// panes from the notification and so change the list being walked.
void CXTPDockingPaneManager::OnFocusTo(HWND hwnd)
{
    if (m_bSyncing || !hwnd)
        return;
    for (CXTPDockingPane* pane : m_paneList) {
        CWnd* child = pane->GetChild();
        if (!child || !WindowWithin(hwnd, child->GetSafeHwnd()) || !::IsWindowVisible(child->GetSafeHwnd()))
            continue;
        if (pane != m_pActivePane) {
            CXTPDockingPane* was = m_pActivePane;
            m_pActivePane = pane;
            if (was)
                Action(xtpPaneActionDeactivated, was);
            Action(xtpPaneActionActivated, pane);
            RedrawPanes();
        }
        return;
    }
}

LUM_IMPLEMENT_DYNAMIC(CXTPDockingPaneManager, CWnd)

LUM_BEGIN_MESSAGE_MAP(CXTPDockingPaneManager, CWnd)
    LUM_ON_WM_MOUSEMOVE()
    LUM_ON_WM_LBUTTONUP()
    LUM_ON_WM_KEYDOWN()
    LUM_ON_WM_CAPTURECHANGED()
    LUM_ON_WM_TIMER()
    LUM_ON_MESSAGE(kCollectMessage, OnCollect)
LUM_END_MESSAGE_MAP()

CXTPDockingPaneManager::CXTPDockingPaneManager()
    : m_pPaintManager(std::make_unique<CXTPDockingPanePaintManager>()),
      m_pImageManager(std::make_unique<CXTPImageManager>())
{
}

// The manager leaves the thread's list first, so that FocusHook cannot call into it while the
// windows below are being destroyed. The last manager of the thread also removes the hook.
CXTPDockingPaneManager::~CXTPDockingPaneManager()
{
    FocusWatch& watch = ThreadFocusWatch();
    auto listed = std::find(watch.managers.begin(), watch.managers.end(), this);
    if (listed != watch.managers.end()) {
        watch.managers.erase(listed);
        if (watch.managers.empty() && watch.hook) {
            ::UnhookWindowsHookEx(watch.hook);
            watch.hook = nullptr;
        }
    }
    // The panes' windows belong to the owner: they go back to the site,
    // hidden, before the containers that hold them go.
    for (CXTPDockingPane* pane : m_paneList)
        pane->Detach();
    // Group windows go before the strips and frames that are their parents. Destroying a parent
    // window takes its child windows with it, so the other order would pull the groups' windows
    // away from under their objects.
    m_pSlideOut.reset();
    m_groupWindows.clear();
    m_floatWindows.clear();
    m_stripWindows.clear();
    for (auto& panel : m_panels)
        panel.reset();
    m_retired.clear();
    if (m_hWnd)
        DestroyWindow();
}

// Needs a site with a window and works once: a manager that has a window answers FALSE. The
// manager's own window is an empty, invisible child of the site. It receives the posted collect
// message, the slide timer and the captured mouse, and it is the parent that panes' windows wait
// under while they are not shown.
BOOL CXTPDockingPaneManager::InstallDockingPanes(CWnd* pSite, BOOL bClipChildren)
{
    if (!pSite || !pSite->GetSafeHwnd() || m_hWnd)
        return FALSE;
    if (!CreateEx(0, nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), pSite, kManagerWindowId))
        return FALSE;
    m_pSite = pSite;
    m_hwndSite = pSite->GetSafeHwnd();
    if (bClipChildren)
        pSite->ModifyStyle(0, WS_CLIPCHILDREN);
    for (int side = 0; side < 4; ++side) {
        m_panels[side] = std::make_unique<CXTPDockingPaneAutoHidePanel>(this, side);
        m_panels[side]->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pSite,
                                 kPanelWindowId);
    }
    FocusWatch& watch = ThreadFocusWatch();
    // The first manager installed in a thread sets the hook and later ones share it. The hook is
    // bound to the current thread and its procedure lies in this process, which is why the module
    // handle may be null.
    if (!watch.hook)
        watch.hook = ::SetWindowsHookExW(WH_CALLWNDPROC, &CXTPDockingPaneManager::FocusHook, nullptr,
                                         ::GetCurrentThreadId());
    watch.managers.push_back(this);
    m_pSlideOut = std::make_unique<CXTPDockingPaneAutoHideWnd>(this);
    m_pSlideOut->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), pSite,
                          kSlideOutWindowId);
    return TRUE;
}

// Does not trust m_pSite by itself, since the site may be gone. The stored handle must still be a
// window and must still map to the same object; the pointer is compared here, not dereferenced.
// Callers take null as "no owner to talk to or lay out".
CWnd* CXTPDockingPaneManager::GetSite() const
{
    if (!m_hwndSite || !::IsWindow(m_hwndSite) || CWnd::FromHandlePermanent(m_hwndSite) != m_pSite)
        return nullptr;
    return m_pSite;
}

// ---- look ----

void CXTPDockingPaneManager::SetCustomTheme(CXTPDockingPanePaintManager* pTheme)
{
    if (!pTheme)
        return;
    // The manager takes ownership: the former painter is deleted here, and the caller must not
    // delete the one it passed in. A null theme leaves the current painter in place.
    m_pPaintManager.reset(pTheme);
    RedrawPanes();
}

void CXTPDockingPaneManager::SetTheme(int theme)
{
    m_nTheme = theme;
    // A theme number other than xtpPaneThemeOffice2013 gets the base painter, while m_nTheme still
    // keeps the number asked for. A painter given to SetCustomTheme is replaced as well.
    if (theme == xtpPaneThemeOffice2013)
        m_pPaintManager = std::make_unique<CXTPDockingPaneOffice2013Theme>();
    else
        m_pPaintManager = std::make_unique<CXTPDockingPanePaintManager>();
    RedrawPanes();
}

void CXTPDockingPaneManager::SetThemedFloatingFrames(BOOL bThemed)
{
    m_bThemedFloatingFrames = bThemed;
    RedrawPanes();
}

// Group windows need no loop of their own: they are children of the strips and floating frames,
// and RDW_ALLCHILDREN reaches them. The areas are marked invalid and painted later, not during
// this call.
void CXTPDockingPaneManager::RedrawPanes()
{
    auto redraw = [](CWnd* wnd) {
        if (wnd && wnd->GetSafeHwnd())
            ::RedrawWindow(wnd->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    };
    for (auto& [key, wnd] : m_stripWindows)
        redraw(wnd.get());
    for (auto& [key, wnd] : m_floatWindows)
        redraw(wnd.get());
    for (auto& panel : m_panels)
        redraw(panel.get());
    redraw(m_pSlideOut.get());
}

// ---- panes ----

CXTPDockingPane* CXTPDockingPaneManager::FindPane(int nID) const
{
    for (CXTPDockingPane* pane : m_paneList)
        if (pane->GetID() == nID)
            return pane;
    return nullptr;
}

// Reduces a pane or container to one pane id, the form in which the arrangement functions take it:
// a group gives its selected pane, a strip its first group's, a floating frame its group's. The
// result 0 means "none" and cannot clash with a pane, because CreatePane refuses ids below 1.
int CXTPDockingPaneManager::PaneIdOf(CXTPDockingPaneBase* pBase) const
{
    if (!pBase)
        return 0;
    switch (pBase->GetType()) {
    case xtpPaneTypeDockingPane:
        return static_cast<CXTPDockingPane*>(pBase)->GetID();
    case xtpPaneTypeTabbedContainer: {
        auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(pBase);
        return group->GetSelected() ? group->GetSelected()->GetID() : 0;
    }
    case xtpPaneTypeSplitterContainer: {
        auto* strip = static_cast<CXTPDockingPaneSplitterContainer*>(pBase);
        return strip->GetGroups().empty() ? 0 : PaneIdOf(strip->GetGroups().front());
    }
    case xtpPaneTypeMiniWnd: {
        auto* frame = static_cast<CXTPDockingPaneMiniWnd*>(pBase);
        return PaneIdOf(frame->GetGroup());
    }
    default:
        return 0;
    }
}

// Refused before InstallDockingPanes, for an id below 1 or already in use, and once kMaxPanes
// panes exist. m_panes owns the object, while m_paneList holds plain pointers to the same panes
// and is the list the other methods walk. The pane returned stays the manager's property.
CXTPDockingPane* CXTPDockingPaneManager::CreatePane(UINT nID, CRect rc, int direction,
                                                    CXTPDockingPaneBase* pNeighbour)
{
    const int id = static_cast<int>(nID);
    if (!m_hWnd || id <= 0 || FindPane(id) || m_paneList.size() >= dk::kMaxPanes)
        return nullptr;
    auto pane = std::unique_ptr<CXTPDockingPane>(new CXTPDockingPane(this, id));
    // The pane's caption is its string's part after the line feed.
    CString text;
    if (text.LoadString(nID)) {
        // A string "Show files\nFiles" gives the title "Files"; a string without a line feed is
        // used whole. A missing string leaves the title as the constructor set it.
        const int feed = text.Find(u'\n');
        pane->m_strTitle = feed >= 0 ? text.Mid(feed + 1) : text;
    }
    CXTPDockingPane* made = pane.get();
    m_panes.push_back(std::move(pane));
    m_paneList.push_back(made);
    const int side = std::clamp(direction, 0, 3);
    // The depth is measured across the strip: a rectangle 200 wide and 100 high asks for 200 at
    // the left or right and for 100 at the top or bottom. A direction outside 0 to 3 was clamped
    // above, so 7 acts as 3.
    dk::Dock(m_arrangement, id, side, PaneIdOf(pNeighbour), Vertical(side) ? rc.Width() : rc.Height());
    Sync();
    return made;
}

void CXTPDockingPaneManager::DestroyPane(CXTPDockingPane* pPane)
{
    if (!pPane || pPane->GetDockingPaneManager() != this)
        return;
    // This must precede Detach: the slide-out window points at the pane, and SlideIn still hides
    // and parks the pane's child through it.
    if (m_pSlideOut && m_pSlideOut->m_pPane == pPane)
        SlideIn();
    if (m_pActivePane == pPane)
        m_pActivePane = nullptr;
    pPane->Detach();
    dk::Remove(m_arrangement, pPane->GetID());
    m_paneList.erase(std::find(m_paneList.begin(), m_paneList.end(), pPane));
    // The object goes from the queue: a caller up the stack (an operation
    // whose notification the owner answered by destroying the pane) may
    // still hold it.
    auto owned = std::find_if(m_panes.begin(), m_panes.end(), [&](const auto& p) { return p.get() == pPane; });
    m_retiredPanes.push_back(std::move(*owned));
    m_panes.erase(owned);
    if (m_hWnd)
        PostMessage(kCollectMessage);
    Sync();
}

// Tells the owner of a step and answers whether to go on. The record lives on the stack, which
// works because the message is sent, not posted. Methods test the answer for the event before a
// change, such as Closing or Docking, and ignore it for the one after. With no site nobody can
// cancel, so the step goes on. Reading pPane after the call relies on DestroyPane queueing the
// object instead of deleting it.
BOOL CXTPDockingPaneManager::Action(XTPDockingPaneAction action, CXTPDockingPane* pPane)
{
    XTP_DOCKINGPANE_ACTION record{action, pPane, pPane ? pPane->GetContainer() : nullptr, FALSE};
    NotifyOwner(XTP_DPN_ACTION, reinterpret_cast<LPARAM>(&record));
    // A pane the owner destroyed meanwhile goes no further.
    return !record.bCancel && pPane && FindPane(pPane->GetID()) == pPane;
}

// What happens depends on where the pane is. A closed one is restored, a docked or floating one
// becomes its group's selected tab, and these cases end in Sync. A hidden one merely slides out:
// the arrangement keeps it as hidden, so that branch returns without a Sync.
void CXTPDockingPaneManager::ShowPane(CXTPDockingPane* pPane, BOOL bSetFocus)
{
    if (!pPane || pPane->GetDockingPaneManager() != this)
        return;
    const int id = pPane->GetID();
    switch (dk::Locate(m_arrangement, id).state) {
    case dk::PaneState::Closed:
        dk::Restore(m_arrangement, id);
        break;
    case dk::PaneState::Hidden:
        SlideOut(pPane);
        Activate(pPane, bSetFocus);
        return;
    case dk::PaneState::Docked:
        dk::GroupOf(m_arrangement, id)->selected = id;
        break;
    case dk::PaneState::Floating: {
        dk::FloatGroup& floating = m_arrangement.floats[dk::Locate(m_arrangement, id).index];
        floating.group.selected = id;
        // A pane shown is one the user can reach: a frame whose caption
        // lies on no monitor comes onto the site's, as large as fits.
        if (!IsOnAMonitor(floating.rect) && m_hwndSite) {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (::GetMonitorInfoW(::MonitorFromWindow(m_hwndSite, MONITOR_DEFAULTTONEAREST), &info)) {
                const CRect work(info.rcWork);
                RECT& rc = floating.rect;
                // The size is cut to the work area before the position is clamped, which keeps the
                // upper bound of the clamp from falling below the lower one. On a work area from 0
                // to 1920, a frame 400 wide at left 2500 keeps its width, moves to 1520 and ends
                // at 1920.
                const LONG width = std::min<LONG>(rc.right - rc.left, work.Width());
                const LONG height = std::min<LONG>(rc.bottom - rc.top, work.Height());
                rc.left = std::clamp<LONG>(rc.left, work.left, work.right - width);
                rc.top = std::clamp<LONG>(rc.top, work.top, work.bottom - height);
                rc.right = rc.left + width;
                rc.bottom = rc.top + height;
            }
        }
        break;
    }
    case dk::PaneState::None:
        return;
    }
    if (m_pSlideOut && m_pSlideOut->m_pPane)
        SlideIn();
    Sync();
    // The focus is set after Sync, because a pane that was closed has its child parked and hidden
    // in the manager's window until Sync has run.
    Activate(pPane, bSetFocus);
}

// With bSetFocus FALSE nothing changes, not even the active pane. Otherwise the focus moves first,
// then the former pane is reported as deactivated and the new one as activated; a pane that was
// active already is reported as activated again.
void CXTPDockingPaneManager::Activate(CXTPDockingPane* pPane, BOOL bSetFocus)
{
    if (!bSetFocus)
        return;
    CXTPDockingPane* was = m_pActivePane;
    // Set first: the focus moving into the pane's window finds it active
    // already and tells no one twice.
    m_pActivePane = pPane;
    if (CWnd* child = pPane->GetChild())
        ::SetFocus(child->GetSafeHwnd());
    // Moving the focus runs the owner's code, which may have destroyed the formerly active pane,
    // so it is looked up again before it is reported.
    if (was && was != pPane && FindPane(was->GetID()) == was)
        Action(xtpPaneActionDeactivated, was);
    Action(xtpPaneActionActivated, pPane);
    RedrawPanes();
}

// The owner can cancel at the Closing event, before anything has changed. A slid-out pane is put
// back before its state changes to closed, and the Closed event follows Sync.
void CXTPDockingPaneManager::ClosePane(CXTPDockingPane* pPane)
{
    if (!pPane || pPane->GetDockingPaneManager() != this || IsPaneClosed(pPane))
        return;
    if (!Action(xtpPaneActionClosing, pPane))
        return;
    if (m_pSlideOut && m_pSlideOut->m_pPane == pPane)
        SlideIn();
    dk::Close(m_arrangement, pPane->GetID());
    if (m_pActivePane == pPane)
        m_pActivePane = nullptr;
    Sync();
    Action(xtpPaneActionClosed, pPane);
}

// Works for docked and floating panes; a closed or already hidden one is left alone. The
// Collapsing event can cancel, and the pane loses its active state, as its window is about to be
// parked.
void CXTPDockingPaneManager::HidePane(CXTPDockingPane* pPane)
{
    if (!pPane || pPane->GetDockingPaneManager() != this)
        return;
    const dk::PaneState state = dk::Locate(m_arrangement, pPane->GetID()).state;
    if (state != dk::PaneState::Docked && state != dk::PaneState::Floating)
        return;
    if (!Action(xtpPaneActionCollapsing, pPane))
        return;
    dk::Hide(m_arrangement, pPane->GetID());
    if (m_pActivePane == pPane)
        m_pActivePane = nullptr;
    Sync();
    Action(xtpPaneActionCollapsed, pPane);
}

void CXTPDockingPaneManager::ToggleAutoHide(CXTPDockingPane* pPane)
{
    if (!pPane || pPane->GetDockingPaneManager() != this)
        return;
    if (IsPaneHidden(pPane))
        PinBack(pPane);
    else
        HidePane(pPane);
}

void CXTPDockingPaneManager::PinBack(CXTPDockingPane* pPane)
{
    if (!Action(xtpPaneActionPinning, pPane))
        return;
    // The owner hears while the pane still sits in its panel: it may dock
    // it somewhere itself.
    Action(xtpPaneActionPinned, pPane);
    // Two things may have happened in the Pinned notification. If the owner destroyed the pane,
    // the work stops here. If the owner docked it elsewhere, it is no longer hidden, so Restore
    // below is skipped and the owner's placement stands.
    if (FindPane(pPane->GetID()) != pPane)
        return;
    if (m_pSlideOut && m_pSlideOut->m_pPane == pPane)
        SlideIn();
    if (IsPaneHidden(pPane))
        dk::Restore(m_arrangement, pPane->GetID());
    Sync();
}

// Moves a pane, or with a container the whole tab group, to a side of the site. The work is done
// on ids, with one lead pane placed first and the others attached to it. The owner may cancel
// before the arrangement is touched.
void CXTPDockingPaneManager::DockPane(CXTPDockingPaneBase* pPane, int direction, CXTPDockingPaneBase* pNeighbour)
{
    const int id = PaneIdOf(pPane);
    CXTPDockingPane* pane = FindPane(id);
    if (!pane)
        return;
    // A container docks with every pane it holds.
    std::vector<int> ids{id};
    if (pPane->GetType() != xtpPaneTypeDockingPane)
        if (const dk::DockGroup* group = dk::GroupOf(m_arrangement, id))
            ids = group->panes;
    // A null neighbour gives 0, which matches no pane, so the dock goes ahead without one. A
    // neighbour among the moved panes is refused, because the place it marks would move away with
    // them.
    const int neighbour = PaneIdOf(pNeighbour);
    if (std::find(ids.begin(), ids.end(), neighbour) != ids.end())
        return;
    if (!Action(xtpPaneActionDocking, pane))
        return;
    if (m_pSlideOut && m_pSlideOut->m_pPane && std::find(ids.begin(), ids.end(), m_pSlideOut->m_pPane->GetID()) != ids.end())
        SlideIn();
    // Remove reports what it knows of the pane's former place, and the depth is carried over to
    // the new side. When it reports no pane (id 0), a depth of 200 is used.
    const dk::AsidePane was = dk::Remove(m_arrangement, id);
    const int side = std::clamp(direction, 0, 3);
    dk::Dock(m_arrangement, id, side, neighbour, was.id ? was.depth : 200);
    // The loop runs over ids, a copy, because the group the list came from belongs to the
    // arrangement that is being changed. The lead pane is selected again once the others have
    // joined.
    for (int other : ids)
        if (other != id)
            dk::AttachTo(m_arrangement, other, id);
    dk::GroupOf(m_arrangement, id)->selected = id;
    Sync();
    Action(xtpPaneActionDocked, pane);
}

// Puts a pane or a whole group as tabs into the neighbour's group. The target must be in a group
// for GroupOf to find; otherwise the call does nothing. Attaching a pane to itself, or a group to
// one of its own panes, is refused before the owner is asked.
void CXTPDockingPaneManager::AttachPane(CXTPDockingPaneBase* pPane, CXTPDockingPaneBase* pNeighbour)
{
    const int id = PaneIdOf(pPane);
    const int target = PaneIdOf(pNeighbour);
    CXTPDockingPane* pane = FindPane(id);
    if (!pane || !FindPane(target) || id == target || !dk::GroupOf(m_arrangement, target))
        return;
    std::vector<int> ids{id};
    if (pPane->GetType() != xtpPaneTypeDockingPane)
        if (const dk::DockGroup* group = dk::GroupOf(m_arrangement, id))
            ids = group->panes;
    if (std::find(ids.begin(), ids.end(), target) != ids.end())
        return;
    if (!Action(xtpPaneActionAttaching, pane))
        return;
    if (m_pSlideOut && m_pSlideOut->m_pPane && std::find(ids.begin(), ids.end(), m_pSlideOut->m_pPane->GetID()) != ids.end())
        SlideIn();
    for (int each : ids)
        dk::AttachTo(m_arrangement, each, target);
    Sync();
    Action(xtpPaneActionAttached, pane);
}

// A container floats with its whole group. A pane given by itself leaves a group of several and
// floats alone, while a pane that is its group's one member takes the group's list as it is.
void CXTPDockingPaneManager::FloatPane(CXTPDockingPaneBase* pPane, CRect rc)
{
    const int id = PaneIdOf(pPane);
    CXTPDockingPane* pane = FindPane(id);
    if (!pane)
        return;
    std::vector<int> ids{id};
    int selected = id;
    if (const dk::DockGroup* group = dk::GroupOf(m_arrangement, id)) {
        if (pPane->GetType() != xtpPaneTypeDockingPane || group->panes.size() == 1)
            ids = group->panes;
        selected = pPane->GetType() == xtpPaneTypeDockingPane ? id : group->selected;
    }
    if (!Action(xtpPaneActionFloating, pane))
        return;
    if (m_pSlideOut && m_pSlideOut->m_pPane == pane)
        SlideIn();
    // The rectangle may come in with its corners swapped and is put in order first. Its left and
    // top then stay, and right and bottom are pushed out until the frame measures at least twice
    // kMinDepth each way.
    rc.NormalizeRect();
    rc.right = std::max<int>(rc.right, rc.left + 2 * dk::kMinDepth);
    rc.bottom = std::max<int>(rc.bottom, rc.top + 2 * dk::kMinDepth);
    // The first pane creates the floating group and the rest attach to it in order, which keeps
    // the order of the tabs. The first tab need not be the selected one, so the selection noted
    // before the move is set again afterwards.
    dk::Float(m_arrangement, ids.front(), rc);
    for (size_t i = 1; i < ids.size(); ++i)
        dk::AttachTo(m_arrangement, ids[i], ids.front());
    dk::GroupOf(m_arrangement, id)->selected = selected;
    Sync();
    Action(xtpPaneActionFloated, pane);
}

BOOL CXTPDockingPaneManager::IsPaneClosed(const CXTPDockingPane* pPane) const
{
    return pPane && dk::Locate(m_arrangement, pPane->GetID()).state == dk::PaneState::Closed;
}

BOOL CXTPDockingPaneManager::IsPaneHidden(const CXTPDockingPane* pPane) const
{
    return pPane && dk::Locate(m_arrangement, pPane->GetID()).state == dk::PaneState::Hidden;
}

// ---- layouts ----

void CXTPDockingPaneManager::GetLayout(CXTPDockingPaneLayout* pLayout) const
{
    if (pLayout)
        pLayout->SetArrangement(m_arrangement);
}

void CXTPDockingPaneManager::SetLayout(const CXTPDockingPaneLayout* pLayout)
{
    if (!pLayout || !pLayout->IsValid())
        return;
    // The work is done on a copy, so the layout object stays as it was and can be applied again.
    dk::Arrangement next = pLayout->GetArrangement();
    // A layout made for another set of panes: what this manager lacks goes,
    // what the layout does not name closes where it is.
    for (int id : dk::PaneIds(next))
        if (!FindPane(id))
            dk::Remove(next, id);
    for (CXTPDockingPane* pane : m_paneList)
        if (!dk::Contains(next, pane->GetID())) {
            // Taking the pane out of the current arrangement costs nothing, as that is replaced
            // whole further down; what counts is the returned place, kept so that the closed pane
            // remembers it. The id is written in again, so the entry names the pane whatever
            // Remove reported.
            dk::AsidePane was = dk::Remove(m_arrangement, pane->GetID());
            was.id = pane->GetID();
            next.closed.push_back(was);
        }
    // Fresh keys: the windows are made anew for the new arrangement.
    for (auto& strip : next.strips) {
        // Sync reads key 0 as "no window yet" and hands out a new key. Keys copied in by GetLayout
        // could still match existing windows, which would then be reused; with the keys cleared,
        // the old windows stay unmarked in Sync and are retired.
        strip.key = 0;
        for (auto& group : strip.groups)
            group.key = 0;
    }
    for (auto& floating : next.floats)
        floating.group.key = 0;
    if (m_pSlideOut && m_pSlideOut->m_pPane)
        SlideIn();
    m_arrangement = std::move(next);
    if (m_pActivePane && (IsPaneClosed(m_pActivePane) || IsPaneHidden(m_pActivePane)))
        m_pActivePane = nullptr;
    Sync();
}

// ---- the owner ----

LRESULT CXTPDockingPaneManager::NotifyOwner(UINT nCode, LPARAM lParam)
{
    // The message is sent, so the owner has finished with it on return and may have called back
    // into the manager meanwhile. Without a site the answer is 0, which OnCloseButton takes as no
    // objection.
    CWnd* site = GetSite();
    return site ? ::SendMessageW(site->GetSafeHwnd(), XTPWM_DOCKINGPANE_NOTIFY, nCode, lParam) : 0;
}

// m_asking holds the ids of the panes being asked for, so a request that the owner's handler sets
// off again for the same pane is dropped. The id is copied beforehand because the pane may be
// destroyed during the call, and the entry is searched for anew because nested requests for other
// panes may have changed the vector.
void CXTPDockingPaneManager::AskForWindow(CXTPDockingPane* pPane)
{
    if (std::find(m_asking.begin(), m_asking.end(), pPane->GetID()) != m_asking.end())
        return;
    m_asking.push_back(pPane->GetID());
    const int id = pPane->GetID();
    NotifyOwner(XTP_DPN_SHOWWINDOW, reinterpret_cast<LPARAM>(pPane));
    m_asking.erase(std::find(m_asking.begin(), m_asking.end(), id));
}

// ---- the windows follow the arrangement ----

const std::vector<CXTPDockingPaneSplitterContainer*> CXTPDockingPaneManager::GetStrips() const
{
    // The result follows the order of the arrangement, not of the window map. A strip for which
    // Sync has not yet made a window is left out, so the list can be shorter than the
    // arrangement's.
    std::vector<CXTPDockingPaneSplitterContainer*> strips;
    for (const auto& strip : m_arrangement.strips) {
        auto at = m_stripWindows.find(strip.key);
        if (at != m_stripWindows.end())
            strips.push_back(at->second.get());
    }
    return strips;
}

CXTPDockingPaneAutoHidePanel* CXTPDockingPaneManager::GetAutoHidePanel(int side) const
{
    return side >= 0 && side < 4 ? m_panels[side].get() : nullptr;
}

CXTPDockingPaneMiniWnd* CXTPDockingPaneManager::GetFloatingFrame(const CXTPDockingPane* pPane) const
{
    if (!pPane)
        return nullptr;
    for (const auto& floating : m_arrangement.floats)
        if (std::find(floating.group.panes.begin(), floating.group.panes.end(), pPane->GetID()) !=
            floating.group.panes.end()) {
            auto at = m_floatWindows.find(floating.group.key);
            return at == m_floatWindows.end() ? nullptr : at->second.get();
        }
    return nullptr;
}

// Hides the pane's window and moves it under the manager's window, where it outlives the container
// it was shown in. It is hidden before the move and reparented only if it is not there already.
void CXTPDockingPaneManager::ParkChild(CXTPDockingPane* pPane)
{
    CWnd* child = pPane->GetChild();
    if (!child || !m_hWnd)
        return;
    child->ShowWindow(SW_HIDE);
    if (::GetParent(child->GetSafeHwnd()) != m_hWnd)
        child->SetParent(this);
}

// Hides a container that is no longer used but does not destroy it; OnCollect does that later. The
// panes' windows are moved out now, since destroying the container would otherwise destroy the
// owner's windows inside it.
void CXTPDockingPaneManager::Retire(CWnd* window)
{
    if (!window->GetSafeHwnd())
        return;
    // The panes' windows inside stay: they wait, hidden, in the manager's.
    for (CXTPDockingPane* pane : m_paneList)
        if (CWnd* child = pane->GetChild(); child && WindowWithin(child->GetSafeHwnd(), window->GetSafeHwnd()))
            ParkChild(pane);
    window->ShowWindow(SW_HIDE);
}

// Gives the tab window for a group's key, making it on first use and reparenting it when the group
// now sits in another strip or frame. Its pane list, selection and flags are rebuilt from the
// group at each call, so nothing from the last pass survives. Marking it in use here is what keeps
// the sweep in Sync from retiring it.
CXTPDockingPaneTabbedContainer* CXTPDockingPaneManager::GroupWindow(const dk::DockGroup& group, CWnd* parent,
                                                                     CXTPDockingPaneBase* container, bool floating)
{
    auto& slot = m_groupWindows[group.key];
    if (!slot) {
        slot = std::make_unique<CXTPDockingPaneTabbedContainer>(this);
        slot->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), parent,
                       kGroupWindowId);
    } else if (::GetParent(slot->GetSafeHwnd()) != parent->GetSafeHwnd()) {
        slot->SetParent(parent);
    }
    CXTPDockingPaneTabbedContainer* wnd = slot.get();
    wnd->m_bInUse = true;
    wnd->m_bFloating = floating;
    wnd->m_pContainer = container;
    wnd->m_panes.clear();
    wnd->m_pSelected = nullptr;
    for (int id : group.panes)
        if (CXTPDockingPane* pane = FindPane(id)) {
            wnd->m_panes.push_back(pane);
            pane->m_pContainer = wnd;
            if (id == group.selected)
                wnd->m_pSelected = pane;
        }
    // The arrangement's selected id may name a pane this manager does not have; the first known
    // pane is then selected instead. A group without known panes keeps a null selection.
    if (!wnd->m_pSelected && !wnd->m_panes.empty())
        wnd->m_pSelected = wnd->m_panes.front();
    return wnd;
}

// While a hold exists, Sync just notes that it was asked. The last hold to go runs one Sync for
// all the requests noted, and the count lets holds be nested.
CXTPDockingPaneManager::SyncHold::~SyncHold()
{
    if (--m_manager.m_nSyncHolds == 0 && m_manager.m_bSyncHeld) {
        m_manager.m_bSyncHeld = false;
        m_manager.Sync();
    }
}

// Makes the windows match the arrangement by mark and sweep. All container windows are marked
// unused, those the arrangement names are made or reused and marked, and the remainder is retired.
// Then the site is laid out and the contents are positioned. Changes belong in the arrangement,
// followed by a call here, because window state set by hand is overwritten by the next pass.
void CXTPDockingPaneManager::Sync()
{
    if (m_nSyncHolds > 0) {
        m_bSyncHeld = true;
        return;
    }
    if (m_bSyncing) {
        // Asked again from a notification sent while the windows follow:
        // once more when this pass is done.
        m_bResync = true;
        return;
    }
    if (!m_hWnd || !GetSite())
        return;
    m_bSyncing = true;
    m_bResync = false;
    for (auto& [key, wnd] : m_groupWindows)
        wnd->m_bInUse = false;
    for (auto& [key, wnd] : m_stripWindows)
        wnd->m_bInUse = false;
    for (auto& [key, wnd] : m_floatWindows)
        wnd->m_bInUse = false;
    // Containers are assigned afresh below: a group window for docked and floating panes, a side
    // panel for hidden ones. A closed pane keeps the null set here.
    for (CXTPDockingPane* pane : m_paneList)
        pane->m_pContainer = nullptr;

    std::vector<CXTPDockingPaneSplitterContainer*> strips;
    for (auto& strip : m_arrangement.strips) {
        // The key ties an entry of the arrangement to its window from one pass to the next. An
        // entry that is new, or was cleared by SetLayout, has 0 and gets its key here, before the
        // map lookup makes an empty slot for it.
        if (!strip.key)
            strip.key = NextKey();
        auto& slot = m_stripWindows[strip.key];
        if (!slot) {
            slot = std::make_unique<CXTPDockingPaneSplitterContainer>(this);
            slot->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0),
                           m_pSite, kStripWindowId);
        }
        CXTPDockingPaneSplitterContainer* wnd = slot.get();
        wnd->m_bInUse = true;
        wnd->m_nSide = strip.side;
        wnd->m_nDepth = strip.depth;
        wnd->m_groups.clear();
        wnd->m_shares.clear();
        for (auto& group : strip.groups) {
            if (!group.key)
                group.key = NextKey();
            wnd->m_groups.push_back(GroupWindow(group, wnd, wnd, false));
            wnd->m_shares.push_back(group.share);
        }
        strips.push_back(wnd);
    }
    // A popup's owner has to be a top-level window, and the site may itself be a child, so its
    // root window is used.
    CWnd* topLevel = CWnd::FromHandle(::GetAncestor(m_pSite->GetSafeHwnd(), GA_ROOT));
    for (auto& floating : m_arrangement.floats) {
        if (!floating.group.key)
            floating.group.key = NextKey();
        auto& slot = m_floatWindows[floating.group.key];
        const CRect& rc = floating.rect;
        if (!slot) {
            slot = std::make_unique<CXTPDockingPaneMiniWnd>(this);
            // A caption-less popup owned by the site's window: it stays
            // above it and goes with it.
            slot->CreateEx(WS_EX_TOOLWINDOW, nullptr, nullptr, WS_POPUP | WS_CLIPCHILDREN, rc, topLevel, 0);
        }
        CXTPDockingPaneMiniWnd* wnd = slot.get();
        wnd->m_bInUse = true;
        wnd->m_nKey = floating.group.key;
        wnd->m_pGroup = GroupWindow(floating.group, wnd, wnd, true);
        // The arrangement's rectangle is applied in every pass, so a frame moved by other means
        // goes back unless the arrangement was told. The order of windows and the activation are
        // left as they are.
        wnd->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int side = 0; side < 4; ++side)
        m_panels[side]->m_panes.clear();
    for (const auto& aside : m_arrangement.hidden)
        if (CXTPDockingPane* pane = FindPane(aside.id)) {
            m_panels[aside.side]->m_panes.push_back(pane);
            pane->m_pContainer = m_panels[aside.side].get();
        }

    // What left the arrangement waits hidden; groups before the strips and
    // frames that held them.
    bool retired = false;
    // An unmarked window is moved to m_retired and not destroyed on the spot, because this pass
    // may run inside a mouse message of that very window, for instance a click on its close
    // button. Erasing yields the next iterator, so the loop steps forward by itself only past
    // windows in use.
    auto sweep = [&](auto& windows) {
        for (auto at = windows.begin(); at != windows.end();) {
            if (at->second->m_bInUse) {
                ++at;
                continue;
            }
            Retire(at->second.get());
            m_retired.push_back(std::move(at->second));
            at = windows.erase(at);
            retired = true;
        }
    };
    sweep(m_groupWindows);
    sweep(m_stripWindows);
    sweep(m_floatWindows);
    if (retired)
        PostMessage(kCollectMessage);

    for (CXTPDockingPane* pane : m_paneList) {
        const dk::PaneState state = dk::Locate(m_arrangement, pane->GetID()).state;
        // A hidden pane that is slid out right now keeps its child in the slide-out window.
        // Parking it would empty that window while the user works in it.
        const bool slid = m_pSlideOut && m_pSlideOut->m_pPane == pane;
        if (state == dk::PaneState::Closed || (state == dk::PaneState::Hidden && !slid))
            ParkChild(pane);
    }

    // The layout order: the panels outermost, then the strips in order
    // (each moved to the end of the site's children, after its bars).
    for (auto& panel : m_panels) {
        panel->ShowWindow(panel->m_panes.empty() ? SW_HIDE : SW_SHOWNA);
        panel->SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        panel->Invalidate(FALSE);
    }
    for (CXTPDockingPaneSplitterContainer* strip : strips) {
        strip->SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        strip->Invalidate(FALSE);
    }
    // The order matters: the site's layout gives the strips their size, then the strips divide it
    // among their groups, and then the groups place their tabs and child windows.
    RecalcSiteLayout();
    for (CXTPDockingPaneSplitterContainer* strip : strips)
        strip->PositionGroups();
    for (auto& [key, wnd] : m_groupWindows) {
        wnd->PositionChildren();
        wnd->Invalidate(FALSE);
    }
    for (auto& [key, wnd] : m_floatWindows) {
        CRect rc;
        wnd->GetClientRect(&rc);
        // Called directly because Windows sends no WM_SIZE when the size has not changed, yet the
        // group inside the frame may be a new one that still has to be placed.
        wnd->OnSize(SIZE_RESTORED, rc.Width(), rc.Height());
        wnd->ShowWindow(SW_SHOWNA);
        wnd->Invalidate(FALSE);
    }
    m_bSyncing = false;
    // A request that came during the pass is not run from here by recursion. It is posted, and
    // OnCollect finds m_bResync still set and runs the next pass from the message loop.
    if (m_bResync)
        PostMessage(kCollectMessage);
}

void CXTPDockingPaneManager::RecalcSiteLayout()
{
    CWnd* site = GetSite();
    if (!site)
        return;
    if (CFrameWnd* frame = LUM_DYNAMIC_DOWNCAST(CFrameWnd, site)) {
        frame->RecalcLayout();
        return;
    }
    // Another site lays its bars out in its own WM_SIZE.
    CRect rc;
    site->GetClientRect(&rc);
    // The site's size has not changed; the message is sent with the current client size to make it
    // run its layout again.
    site->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(rc.Width(), rc.Height()));
}

LRESULT CXTPDockingPaneManager::OnCollect(WPARAM, LPARAM)
{
    // The list is moved to a local first, because destroying a window can run code that retires
    // more. Those land in m_retired and are not added to the vector being walked.
    std::vector<std::unique_ptr<CWnd>> gone = std::move(m_retired);
    m_retired.clear();
    for (auto& wnd : gone)
        if (wnd->GetSafeHwnd())
            wnd->DestroyWindow();
    // Retired panes go after the retired windows, as a group window may still hold pointers to
    // panes it showed.
    m_retiredPanes.clear();
    if (m_bResync)
        Sync();
    return 0;
}

// ---- auto-hide ----

void CXTPDockingPaneManager::SlideOut(CXTPDockingPane* pPane)
{
    const dk::PanePlace place = dk::Locate(m_arrangement, pPane->GetID());
    if (place.state != dk::PaneState::Hidden || !m_pSlideOut || !m_pSlideOut->GetSafeHwnd() || !GetSite())
        return;
    const dk::AsidePane& aside = m_arrangement.hidden[place.index];
    // There is one slide-out window for all four sides, so another pane showing in it has to go
    // back first.
    if (m_pSlideOut->m_pPane && m_pSlideOut->m_pPane != pPane)
        SlideIn();
    if (!pPane->IsValid())
        AskForWindow(pPane);
    // Over the site, against the inner edge of the pane's panel.
    CXTPDockingPaneAutoHidePanel* panel = m_panels[aside.side].get();
    CRect site;
    m_pSite->GetClientRect(&site);
    // The panel's corners are turned from screen to site coordinates, since the slide-out window
    // is a child of the site and is placed in those.
    CRect edge = ScreenRectOf(panel->GetSafeHwnd());
    ::ScreenToClient(m_pSite->GetSafeHwnd(), reinterpret_cast<POINT*>(&edge.left));
    ::ScreenToClient(m_pSite->GetSafeHwnd(), reinterpret_cast<POINT*>(&edge.right));
    const int depth = aside.depth;
    CRect rc;
    switch (aside.side) {
    case xtpPaneDockLeft:
        // The window starts where the panel ends and reaches inward by the pane's stored depth. A
        // left panel from 0 to 24 across and 30 to 500 down, with a depth of 200, gives a window
        // from 24 to 224 and 30 to 500. The right and bottom cases subtract the depth instead.
        rc = CRect(edge.right, edge.top, edge.right + depth, edge.bottom);
        break;
    case xtpPaneDockRight:
        rc = CRect(edge.left - depth, edge.top, edge.left, edge.bottom);
        break;
    case xtpPaneDockTop:
        rc = CRect(edge.left, edge.bottom, edge.right, edge.bottom + depth);
        break;
    default:
        rc = CRect(edge.left, edge.top - depth, edge.right, edge.top);
        break;
    }
    m_pSlideOut->m_pPane = pPane;
    m_pSlideOut->SetWindowPos(&CWnd::wndTop, rc.left, rc.top, rc.Width(), rc.Height(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    m_pSlideOut->PositionChild();
    m_pSlideOut->Invalidate(FALSE);
    panel->Invalidate(FALSE);
    // From here on OnTimer checks every 400 milliseconds whether the pane should go back. SlideIn
    // stops the timer.
    SetTimer(kSlideTimer, kSlideCheckMs, nullptr);
}

// Puts the slid-out pane back and parks its window; the arrangement is not touched, so the pane
// stays hidden at its side. The pointer is cleared before the window is hidden, so a call that
// arrives during the hiding finds nothing to do. With nothing slid out the call does nothing.
void CXTPDockingPaneManager::SlideIn()
{
    if (!m_pSlideOut || !m_pSlideOut->m_pPane)
        return;
    CXTPDockingPane* pane = m_pSlideOut->m_pPane;
    m_pSlideOut->m_pPane = nullptr;
    if (m_pSlideOut->GetSafeHwnd())
        m_pSlideOut->ShowWindow(SW_HIDE);
    if (m_hWnd)
        KillTimer(kSlideTimer);
    ParkChild(pane);
    for (auto& panel : m_panels)
        if (panel && panel->GetSafeHwnd())
            panel->Invalidate(FALSE);
}

void CXTPDockingPaneManager::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kSlideTimer || !m_pSlideOut || !m_pSlideOut->m_pPane)
        return;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    const HWND out = m_pSlideOut->GetSafeHwnd();
    // The index into the hidden list is valid only while the pane is in that state. Otherwise side
    // 0 stands in, so that the panel lookup below stays within the array.
    const int side = dk::Locate(m_arrangement, m_pSlideOut->m_pPane->GetID()).state == dk::PaneState::Hidden
                         ? m_arrangement.hidden[dk::Locate(m_arrangement, m_pSlideOut->m_pPane->GetID()).index].side
                         : 0;
    const bool overOut = ScreenRectOf(out).PtInRect(cursor);
    const bool overPanel = ScreenRectOf(m_panels[side]->GetSafeHwnd()).PtInRect(cursor);
    // Any one of three things keeps the pane out: the mouse over it, the mouse over its panel, or
    // the focus inside it. A pane being typed in therefore stays, wherever the mouse is.
    if (!overOut && !overPanel && !WindowWithin(::GetFocus(), out))
        SlideIn();
}

// ---- the mouse, from the containers ----

bool CXTPDockingPaneManager::CaptionActs(const CXTPDockingPane* pPane) const
{
    // Both conditions must hold: xtpPaneEnableActions set and xtpPaneHoldPlace clear. The test
    // guards what the user does with the buttons, double clicks and drags; ClosePane, DockPane and
    // the like do not ask it when the program calls them.
    const int options = pPane->GetEnabled();
    return (options & xtpPaneEnableActions) && !(options & xtpPaneHoldPlace);
}

// The owner is asked twice. A nonzero answer here means that the click needs nothing more from the
// manager; after a 0, ClosePane still sends the Closing event, which can cancel too. The id is
// copied first for the lookup after the notification.
void CXTPDockingPaneManager::OnCloseButton(CXTPDockingPane* pPane)
{
    if (!CaptionActs(pPane))
        return;
    const int id = pPane->GetID();
    if (NotifyOwner(XTP_DPN_CLOSEPANE, reinterpret_cast<LPARAM>(pPane)) != 0)
        return;
    // The owner may have destroyed the pane meanwhile.
    if (FindPane(id) == pPane)
        ClosePane(pPane);
}

void CXTPDockingPaneManager::OnPinButton(CXTPDockingPane* pPane)
{
    if (CaptionActs(pPane))
        ToggleAutoHide(pPane);
}

// A press on a tab selects its pane and may also begin a drag. Showing the pane runs the owner's
// code, so the pane and its container are checked again before OnCaptionDown gets them; an index
// outside the tabs is ignored.
void CXTPDockingPaneManager::OnTabClick(CXTPDockingPaneTabbedContainer* group, int index, CPoint screen)
{
    if (index < 0 || index >= static_cast<int>(group->m_panes.size()))
        return;
    CXTPDockingPane* pane = group->m_panes[static_cast<size_t>(index)];
    const int id = pane->GetID();
    ShowPane(pane, TRUE);
    // Selecting may have made the group's windows anew: the pane's group
    // now is the one to pull the tab from.
    if (FindPane(id) == pane && pane->GetContainer() && pane->GetContainer()->GetType() == xtpPaneTypeTabbedContainer)
        OnCaptionDown(static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer()), screen, pane);
}

// A click on a panel's tab works as a switch: it sends the pane back if it is out, and otherwise
// shows it with the focus.
void CXTPDockingPaneManager::OnPanelTab(CXTPDockingPane* pPane)
{
    if (m_pSlideOut && m_pSlideOut->m_pPane == pPane) {
        SlideIn();
        return;
    }
    ShowPane(pPane, TRUE);
}

// Switches a group between docked and floating. On the way out the side is noted in
// m_nLastDockSide, which is where a later double click docks it again. The frame takes the group's
// present screen rectangle, so it appears where the group was.
void CXTPDockingPaneManager::OnCaptionDoubleClick(CXTPDockingPaneTabbedContainer* group)
{
    CXTPDockingPane* pane = group->GetSelected();
    if (!pane || !CaptionActs(pane))
        return;
    if (group->IsFloating()) {
        // Back to the side it floated from.
        DockPane(group, pane->m_nLastDockSide, nullptr);
        return;
    }
    const dk::PanePlace place = dk::Locate(m_arrangement, pane->GetID());
    if (place.state == dk::PaneState::Docked)
        pane->m_nLastDockSide = m_arrangement.strips[place.index].side;
    FloatPane(group, ScreenRectOf(group->GetSafeHwnd()));
}

// Activates the pane and, if its caption acts, prepares a drag. Nothing moves yet: OnMouseMove
// does the dragging and OnLButtonUp the docking. Activation comes before the CaptionActs test, so
// a pane that may not be dragged still gets the focus on a click.
void CXTPDockingPaneManager::OnCaptionDown(CXTPDockingPaneTabbedContainer* group, CPoint screen,
                                           CXTPDockingPane* pTab)
{
    CXTPDockingPane* pane = pTab ? pTab : group->GetSelected();
    if (!pane)
        return;
    Activate(pane, TRUE);
    if (!CaptionActs(pane) || !m_hWnd)
        return;
    // The mouse's input goes where the mouse was when it came: a release
    // that came before this press was taken (a quick click while the
    // program was busy) went to the group's window, not to the manager
    // that takes the mouse now. The button up already, the press was a
    // click and there is nothing to drag.
    if (::GetAsyncKeyState(VK_LBUTTON) >= 0)
        return;
    m_track = Track::Caption;
    m_nTrackPane = pane->GetID();
    m_ptTrackStart = screen;
    // A tab pulled out of a group of several takes its pane alone.
    m_bTrackSingle = pTab && group->GetPanes().size() > 1;
    // True means that a frame exists and is simply moved. A docked group, or one tab taken from a
    // floating group of several, starts with false and is pulled out once the mouse has moved far
    // enough.
    m_bTrackFloated = group->IsFloating() && !m_bTrackSingle;
    const CRect rc = ScreenRectOf(m_bTrackFloated ? ::GetAncestor(group->GetSafeHwnd(), GA_ROOT) : group->GetSafeHwnd());
    // The distance from the window's corner to the mouse is kept, so the frame stays under the
    // cursor at the point where it was taken.
    m_ptTrackOffset = CPoint(screen.x - rc.left, screen.y - rc.top);
    // The manager's window has no area of its own, so the moves and the release reach it only
    // through the capture.
    SetCapture();
}

// Starts one of two drags. A gap of 0 or more names the boundary between groups gap and gap + 1 of
// the strip; a negative gap is the strip's edge, which changes its depth. The strip's entry is
// found through its key, and the key is what the tracking keeps, since the entry may have moved or
// gone by the next mouse move.
void CXTPDockingPaneManager::OnSplitterDown(CXTPDockingPaneSplitterContainer* strip, int gap, CPoint screen)
{
    if (!m_hWnd)
        return;
    for (auto& each : m_arrangement.strips)
        if (each.key && m_stripWindows.count(each.key) && m_stripWindows[each.key].get() == strip) {
            if (gap >= 0) {
                if (static_cast<size_t>(gap) + 1 >= each.groups.size() ||
                    static_cast<size_t>(gap) + 1 >= strip->m_groups.size())
                    return;
                // The strip's shares become its groups' lengths, so that
                // the drag trades whole pixels.
                auto& groups = each.groups;
                // Shares are proportions, so replacing all of them by lengths leaves the picture
                // as it is. Two groups with shares 1 and 1, each 300 pixels long, get 300 and 300,
                // and one pixel of mouse movement is then one unit of share.
                for (size_t i = 0; i < groups.size() && i < strip->m_groups.size(); ++i) {
                    const CRect rc = ScreenRectOf(strip->m_groups[i]->GetSafeHwnd());
                    groups[i].share = std::clamp(strip->Vertical() ? rc.Height() : rc.Width(), 1, int(kMaxShare));
                }
                for (int i = 0; i < 2; ++i) {
                    m_nTrackLengths[i] = groups[static_cast<size_t>(gap + i)].share;
                    m_nTrackShares[i] = groups[static_cast<size_t>(gap + i)].share;
                }
            }
            m_track = Track::Splitter;
            m_nTrackStrip = each.key;
            m_nTrackGap = gap;
            // Start point, lengths and depth are noted once, and each move is computed from them.
            // Rounding therefore does not add up, and a mouse that returns to its start restores
            // the first sizes.
            m_ptTrackStart = screen;
            m_nTrackDepth = each.depth;
            SetCapture();
            return;
        }
}

// Answers the side whose edge is nearest to the point, or -1 when the point is outside the site or
// no edge is closer than m_nDockingMargin. With a margin of 20 and distances of 5, 900, 12 and 600
// the answer is 0. At equal distances the lower side number wins.
int CXTPDockingPaneManager::DockSideAt(CPoint screen) const
{
    if (!GetSite())
        return -1;
    CRect site;
    m_pSite->GetClientRect(&site);
    ::ClientToScreen(m_pSite->GetSafeHwnd(), reinterpret_cast<POINT*>(&site.left));
    ::ClientToScreen(m_pSite->GetSafeHwnd(), reinterpret_cast<POINT*>(&site.right));
    if (!site.PtInRect(screen))
        return -1;
    // The index is the side number used by DockPane, so the entries must stay in this order. The 1
    // is subtracted because a rectangle's right and bottom lie just outside it.
    const int distances[4] = {screen.x - site.left, site.right - 1 - screen.x, screen.y - site.top,
                              site.bottom - 1 - screen.y};
    int best = -1;
    for (int side = 0; side < 4; ++side)
        if (distances[side] < m_nDockingMargin && (best < 0 || distances[side] < distances[best]))
            best = side;
    return best;
}

// Carries on the drag that OnCaptionDown or OnSplitterDown began. A splitter changes shares or
// depth and calls Sync; a caption first has to be pulled loose through FloatPane, after which its
// frame follows the mouse. The point arrives in the manager's client coordinates and is turned to
// screen ones, as the tracking start was.
void CXTPDockingPaneManager::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_track == Track::None)
        return;
    // A drag lives while the button that began it is held: a press whose
    // release went elsewhere (a window that closed under it) ends here,
    // and a later move of a free mouse pulls nothing along.
    if (!(nFlags & MK_LBUTTON)) {
        EndTracking();
        return;
    }
    // The keys go to the focused window, not here: Escape held ends the
    // drag where it is.
    if (::GetKeyState(VK_ESCAPE) < 0) {
        EndTracking();
        return;
    }
    ::ClientToScreen(m_hWnd, &point);
    if (m_track == Track::Splitter) {
        for (auto& strip : m_arrangement.strips) {
            if (strip.key != m_nTrackStrip)
                continue;
            if (m_nTrackGap >= 0) {
                // Along the strip: the two groups trade length, each
                // keeping at least the least depth.
                if (static_cast<size_t>(m_nTrackGap) + 1 >= strip.groups.size())
                    break;
                const int delta = Vertical(strip.side) ? point.y - m_ptTrackStart.y : point.x - m_ptTrackStart.x;
                const int total = m_nTrackLengths[0] + m_nTrackLengths[1];
                // With less than twice the least depth to share, both groups cannot keep it, and
                // the clamp below would get a lower bound above its upper one.
                if (total < 2 * dk::kMinDepth)
                    break;
                const int first = std::clamp(m_nTrackLengths[0] + delta, dk::kMinDepth, total - dk::kMinDepth);
                // Two groups of 300 with the mouse 50 further along give lengths 350 and 250, if
                // the least depth allows it, and the shares become the same numbers. The sum of
                // the two shares is kept, so the strip's other groups do not change. With a sum of
                // 15000, the first is held between 5000 and 10000 so that the second does not pass
                // 10000 either.
                const long long shares = static_cast<long long>(m_nTrackShares[0]) + m_nTrackShares[1];
                // Both stay within what a saved layout may hold.
                const int share = static_cast<int>(std::clamp<long long>(
                    shares * first / total, std::max<long long>(1, shares - kMaxShare), std::min<long long>(shares - 1, kMaxShare)));
                strip.groups[static_cast<size_t>(m_nTrackGap)].share = share;
                strip.groups[static_cast<size_t>(m_nTrackGap) + 1].share = static_cast<int>(shares - share);
            } else {
                int delta = Vertical(strip.side) ? point.x - m_ptTrackStart.x : point.y - m_ptTrackStart.y;
                // Strips at the right and bottom grow when the mouse moves toward smaller
                // coordinates: 30 pixels to the left make a right strip 30 deeper.
                if (strip.side == xtpPaneDockRight || strip.side == xtpPaneDockBottom)
                    delta = -delta;
                strip.depth = std::clamp(m_nTrackDepth + delta, dk::kMinDepth, dk::kMaxDepth);
            }
            Sync();
            break;
        }
        return;
    }
    // The drag keeps an id and not a pointer, because the owner may destroy the pane between two
    // mouse messages.
    CXTPDockingPane* pane = FindPane(m_nTrackPane);
    if (!pane) {
        EndTracking();
        return;
    }
    if (!m_bTrackFloated) {
        // A click stays a click: only a move past the system's drag
        // threshold pulls the group (or the tab's pane) out.
        if (std::abs(point.x - m_ptTrackStart.x) <= ::GetSystemMetrics(SM_CXDRAG) &&
            std::abs(point.y - m_ptTrackStart.y) <= ::GetSystemMetrics(SM_CYDRAG))
            return;
        const dk::PanePlace place = dk::Locate(m_arrangement, m_nTrackPane);
        auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer());
        // The program may have closed or hidden the pane since the press. It then has no group
        // window to pull out, and the cast above holds only for a tabbed container, so the drag
        // ends.
        if ((place.state != dk::PaneState::Docked && place.state != dk::PaneState::Floating) || !group ||
            group->GetType() != xtpPaneTypeTabbedContainer) {
            EndTracking();
            return;
        }
        if (place.state == dk::PaneState::Docked)
            pane->m_nLastDockSide = m_arrangement.strips[place.index].side;
        CRect rc = ScreenRectOf(group->GetSafeHwnd());
        // Moves the rectangle so that its corner lies at the mouse less the noted offset. Taken 40
        // across and 10 down, with the mouse at 500, 300, it lands at 460, 290.
        rc.OffsetRect(point.x - m_ptTrackOffset.x - rc.left, point.y - m_ptTrackOffset.y - rc.top);
        if (m_bTrackSingle)
            FloatPane(pane, rc);
        else
            FloatPane(group, rc);
        // The owner can cancel the floating of a docked pane, which then stays docked. The state
        // is therefore read back from the arrangement, and a pane that is not floating ends the
        // drag.
        m_bTrackFloated = dk::Locate(m_arrangement, m_nTrackPane).state == dk::PaneState::Floating;
        if (!m_bTrackFloated)
            EndTracking();
        return;
    }
    const dk::PanePlace place = dk::Locate(m_arrangement, m_nTrackPane);
    if (place.state != dk::PaneState::Floating) {
        EndTracking();
        return;
    }
    // The new position is written to the arrangement and the frame is moved directly, without a
    // full Sync for every mouse move. Both must agree, because the next Sync places the frame from
    // this rectangle. Width and height are taken before left and top are overwritten.
    RECT& rc = m_arrangement.floats[place.index].rect;
    const int width = rc.right - rc.left;
    const int height = rc.bottom - rc.top;
    rc.left = point.x - m_ptTrackOffset.x;
    rc.top = point.y - m_ptTrackOffset.y;
    rc.right = rc.left + width;
    rc.bottom = rc.top + height;
    if (CXTPDockingPaneMiniWnd* frame = GetFloatingFrame(pane))
        frame->SetWindowPos(nullptr, rc.left, rc.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

void CXTPDockingPaneManager::OnLButtonUp(UINT, CPoint point)
{
    if (m_track == Track::None)
        return;
    ::ClientToScreen(m_hWnd, &point);
    // The state is copied before EndTracking resets it. A splitter drag has been applied move by
    // move and needs nothing more here, and a caption press that pulled nothing loose was just a
    // click.
    const Track track = m_track;
    const int paneId = m_nTrackPane;
    const bool floated = m_bTrackFloated;
    EndTracking();
    if (track != Track::Caption || !floated)
        return;
    CXTPDockingPane* pane = FindPane(paneId);
    const int side = DockSideAt(point);
    // A release near an edge of the site docks the dragged group there, without a neighbour;
    // elsewhere the frame stays where it was dropped.
    if (pane && side >= 0 && pane->IsFloating())
        if (auto* group = static_cast<CXTPDockingPaneTabbedContainer*>(pane->GetContainer()))
            DockPane(group, side, nullptr);
}

void CXTPDockingPaneManager::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_ESCAPE)
        EndTracking();
}

void CXTPDockingPaneManager::OnCaptureChanged(CWnd*)
{
    // Whatever took the mouse ends the tracking; nothing more moves.
    m_track = Track::None;
}

void CXTPDockingPaneManager::EndTracking()
{
    // Whether a drag was running is noted first, because m_track is cleared before the capture is
    // released: ReleaseCapture brings OnCaptureChanged in at once. The capture is released only if
    // it is still the manager's, so another window's is left alone. What the drag has changed so
    // far is not undone.
    const bool had = m_track != Track::None;
    m_track = Track::None;
    if (had && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}
