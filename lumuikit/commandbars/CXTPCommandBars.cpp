// The bars of one frame: making and listing them, the context menus, the
// popups tracked at a point, the keys of the menu bar, the shared look,
// and the saved state.
#include "lumuikit/commandbars/CXTPCommandBars.h"

#include "lumuikit/commandbars/CXTPCommandBarsOffice2013Theme.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lumuikit/commandbars/CXTPShortcutManager.h"
#include "lumuikit/commandbars/CommandBarsState.h"
#include "XTPPopupTracker_p.h"
#include "lumuikit/image/CXTPImageManager.h"
#include "lummfc/app/CWinApp.h"
#include "lummfc/controls/CMenu.h"
#include "lummfc/frame/CFrameWnd.h"
#include "lummfc/frame/CMenuBar.h"
#include "platform/debug/KeptForever.h"

#include <algorithm>

// Keeps one frame's docked bars in m_bars and its popup bars in a separate list, holding one
// reference to each entry. CreateBarWindow needs the site's window, so SetSite has to come before
// SetMenu or Add. Tracking a popup blocks until a command or 0 comes back, and the command then
// goes to the owner window. Keys reach the menu bar through PreTranslateFrameMessage and
// OnKeyMenu. Changes to bars or look end in a frame layout or in bars marked for layout. Saved
// state is matched back to existing bars by id and kind.
LUM_IMPLEMENT_DYNCREATE(CXTPCommandBars, CCmdTarget)

namespace {

// The window ids of the bars in the frame: a range of the control bars'
// ids clear of the framework's own (toolbar, status bar, menu strip).
constexpr UINT kFirstBarWindowId = 0xE880;
// The range is inclusive and holds 112 ids, 0xE880 to 0xE8EF, so a frame can have at most that
// many bar windows made here at once.
constexpr UINT kLastBarWindowId = 0xE8EF;

// Part of the stored format: under another entry name, layouts already saved would no longer be
// found.
constexpr const char16_t* kStateEntry = u"CommandBarsState";

}  // namespace

// ---- the context menus ----

CXTPCommandBarList::~CXTPCommandBarList()
{
    RemoveAll();
}

// Takes over the caller's reference without adding one. Adding a listed bar again leaves a single
// entry, so Remove releases it once.
CXTPCommandBar* CXTPCommandBarList::Add(CXTPCommandBar* pBar)
{
    if (!pBar)
        return nullptr;
    // The lookup goes by id, so a bar must have its final id before it is added; otherwise it
    // could replace the wrong entry or fail to replace the old one.
    if (CXTPCommandBar* old = FindCommandBar(pBar->GetBarID()); old && old != pBar)
        Remove(old);
    if (std::find(m_bars.begin(), m_bars.end(), pBar) == m_bars.end())
        m_bars.push_back(pBar);
    return pBar;
}

// The list owns the new bar and the returned pointer is only borrowed: it is good until the bar is
// removed or another bar with the same id is added.
CXTPPopupBar* CXTPCommandBarList::Add(UINT nIDMenu, LPCWSTR lpszTitle, CXTPCommandBars* pCommandBars)
{
    CMenu menu;
    if (!menu.LoadMenu(nIDMenu) || !menu.GetSubMenu(0))
        return nullptr;
    CXTPPopupBar* bar = CXTPPopupBar::CreatePopupBar(pCommandBars);
    bar->SetBarID(nIDMenu);
    bar->SetTitle(lpszTitle);
    // The items are read while the local menu still exists; its destructor runs on return.
    bar->LoadMenu(menu.GetSubMenu(0), TRUE);
    Add(bar);
    return bar;
}

void CXTPCommandBarList::Remove(CXTPCommandBar* pBar)
{
    auto at = std::find(m_bars.begin(), m_bars.end(), pBar);
    if (at == m_bars.end())
        return;
    // The entry goes before the release, since the release may delete the bar and the list must
    // not hold a dead pointer.
    m_bars.erase(at);
    pBar->InternalRelease();
}

void CXTPCommandBarList::RemoveAll()
{
    while (!m_bars.empty())
        Remove(m_bars.back());
}

CXTPCommandBar* CXTPCommandBarList::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_bars[static_cast<size_t>(nIndex)];
}

CXTPCommandBar* CXTPCommandBarList::FindCommandBar(UINT nBarID) const
{
    for (CXTPCommandBar* bar : m_bars)
        if (bar->GetBarID() == nBarID)
            return bar;
    return nullptr;
}

// ---- the set ----

CXTPCommandBars::CXTPCommandBars() : m_pShortcutManager(std::make_unique<CXTPShortcutManager>(this)) {}

// The frame pointer must still be valid or null here, because each removed bar lays the frame out
// again.
CXTPCommandBars::~CXTPCommandBars()
{
    // Released by hand while the set is whole. Left to member destruction, the popup bars would
    // outlive the paint, image and shortcut managers, which are declared later and so destroyed
    // first.
    m_contextMenus.RemoveAll();
    RemoveAll();
}

// The caller owns the result. A null class means the base class, and a class not derived from it
// is refused before an object is made.
CXTPCommandBars* CXTPCommandBars::CreateCommandBars(CRuntimeClass* pCommandBarsClass)
{
    CRuntimeClass* cls = pCommandBarsClass ? pCommandBarsClass : LUM_RUNTIME_CLASS(CXTPCommandBars);
    if (!cls->IsDerivedFrom(LUM_RUNTIME_CLASS(CXTPCommandBars)))
        return nullptr;
    CObject* made = cls->CreateObject();
    auto* bars = dynamic_cast<CXTPCommandBars*>(made);
    if (!bars)
        delete made;
    return bars;
}

// Attaches the bar to this set and gives it a window if it has none. It does not list the bar or
// touch its reference count; the callers do that on success.
BOOL CXTPCommandBars::CreateBarWindow(CXTPCommandBar* pBar, XTPBarPosition barPosition)
{
    pBar->SetCommandBars(this);
    // A bar that already has a window is accepted as it is, so barPosition has no effect on it.
    if (pBar->GetSafeHwnd())
        return TRUE;
    if (!m_pFrame || !m_pFrame->GetSafeHwnd())
        return FALSE;
    // Takes the lowest id with no child window in the frame, so the id of a destroyed bar is used
    // again. With 0xE880 and 0xE881 taken, the new bar gets 0xE882.
    UINT windowId = kFirstBarWindowId;
    while (windowId <= kLastBarWindowId && m_pFrame->GetDlgItem(static_cast<int>(windowId)))
        ++windowId;
    if (windowId > kLastBarWindowId)
        return FALSE;
    DWORD align = CBRS_ALIGN_TOP;
    switch (barPosition) {
    case xtpBarBottom:
        align = CBRS_ALIGN_BOTTOM;
        break;
    case xtpBarLeft:
        align = CBRS_ALIGN_LEFT;
        break;
    case xtpBarRight:
        align = CBRS_ALIGN_RIGHT;
        break;
    default:
        break;
    }
    auto* toolbar = dynamic_cast<CXTPToolBar*>(pBar);
    if (!toolbar || !toolbar->CreateToolBar(WS_CHILD | WS_VISIBLE | align, m_pFrame, windowId))
        return FALSE;
    // The frame docks its bars in their window order: a new bar goes
    // after the bars made before it.
    if (!m_bars.empty() && m_bars.back()->GetSafeHwnd())
        ::SetWindowPos(pBar->GetSafeHwnd(), m_bars.back()->GetSafeHwnd(), 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    pBar->SetPosition(barPosition);
    return TRUE;
}

// The first call makes the bar; later calls reuse it and replace its id, title and menu. The set
// keeps the reference, so the caller must not release the result.
CXTPMenuBar* CXTPCommandBars::SetMenu(LPCWSTR lpszName, UINT nID)
{
    CXTPMenuBar* bar = GetMenuBar();
    if (!bar) {
        bar = new CXTPMenuBar;
        bar->SetBarID(nID);
        bar->SetTitle(lpszName);
        if (!CreateBarWindow(bar, xtpBarTop)) {
            // The bar was never listed, so this drops its only reference and deletes it.
            bar->InternalRelease();
            return nullptr;
        }
        // The menu bar lies above every toolbar.
        ::SetWindowPos(bar->GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        // Goes to the front to match its place in the window order. The last entry of m_bars then
        // stays the lowest bar, which CreateBarWindow puts the next one behind.
        m_bars.insert(m_bars.begin(), bar);
    }
    bar->SetBarID(nID);
    bar->SetTitle(lpszName);
    bar->LoadMenuBar(nID);
    if (m_pFrame) {
        if (CMenuBar* strip = m_pFrame->GetMenuBar())
            strip->ShowWindow(SW_HIDE);
        m_pFrame->RecalcLayout();
    }
    return bar;
}

CXTPMenuBar* CXTPCommandBars::GetMenuBar() const
{
    for (CXTPCommandBar* bar : m_bars)
        if (auto* menu = dynamic_cast<CXTPMenuBar*>(bar))
            return menu;
    return nullptr;
}

// The title is set before the window is made. On failure the new bar's only reference is released
// here; on success the set holds it and the caller just borrows the pointer.
CXTPToolBar* CXTPCommandBars::Add(LPCWSTR lpszName, XTPBarPosition barPosition, CRuntimeClass* pToolbarClass)
{
    CRuntimeClass* cls = pToolbarClass ? pToolbarClass : LUM_RUNTIME_CLASS(CXTPToolBar);
    if (!cls->IsDerivedFrom(LUM_RUNTIME_CLASS(CXTPToolBar)))
        return nullptr;
    CObject* made = cls->CreateObject();
    auto* bar = dynamic_cast<CXTPToolBar*>(made);
    if (!bar) {
        delete made;
        return nullptr;
    }
    bar->SetTitle(lpszName);
    if (!AddCommandBar(bar, barPosition)) {
        bar->InternalRelease();
        return nullptr;
    }
    return bar;
}

// On TRUE the set has taken over the caller's reference; on FALSE the caller still has it and must
// release it. A bar already listed answers FALSE.
BOOL CXTPCommandBars::AddCommandBar(CXTPCommandBar* pCommandBar, XTPBarPosition barPosition)
{
    if (!pCommandBar || std::find(m_bars.begin(), m_bars.end(), pCommandBar) != m_bars.end())
        return FALSE;
    if (!CreateBarWindow(pCommandBar, barPosition))
        return FALSE;
    m_bars.push_back(pCommandBar);
    RecalcFrameLayout();
    return TRUE;
}

void CXTPCommandBars::Remove(CXTPCommandBar* pCommandBar)
{
    auto at = std::find(m_bars.begin(), m_bars.end(), pCommandBar);
    if (at == m_bars.end())
        return;
    // Unlisted first, so nothing that runs while the window is destroyed or the frame is laid out
    // can find the bar in the set.
    m_bars.erase(at);
    if (pCommandBar->GetSafeHwnd())
        pCommandBar->DestroyWindow();
    // Someone else may still hold a reference, so the window is destroyed explicitly above and the
    // link back is cleared here. The bar cannot then reach a set that may be gone.
    pCommandBar->SetCommandBars(nullptr);
    pCommandBar->InternalRelease();
    RecalcFrameLayout();
}

void CXTPCommandBars::RemoveAll()
{
    while (!m_bars.empty())
        Remove(m_bars.back());
}

CXTPCommandBar* CXTPCommandBars::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_bars[static_cast<size_t>(nIndex)];
}

CXTPCommandBar* CXTPCommandBars::FindCommandBar(UINT nBarID) const
{
    for (CXTPCommandBar* bar : m_bars)
        if (bar->GetBarID() == nBarID)
            return bar;
    return m_contextMenus.FindCommandBar(nBarID);
}

// Looks at the docked bars only, not the context menus. The first bar with the id decides: if it
// is no toolbar the answer is null.
CXTPToolBar* CXTPCommandBars::GetToolBar(UINT nBarID) const
{
    for (CXTPCommandBar* bar : m_bars)
        if (bar->GetBarID() == nBarID)
            return dynamic_cast<CXTPToolBar*>(bar);
    return nullptr;
}

CXTPPopupBar* CXTPCommandBars::AddPopupMenu(UINT nBarID, const int* pCommands, int nCount, LPCWSTR lpszTitle)
{
    if (nCount < 0 || (nCount > 0 && !pCommands))
        return nullptr;
    CXTPPopupBar* bar = CXTPPopupBar::CreatePopupBar(this);
    bar->SetBarID(nBarID);
    bar->SetTitle(lpszTitle);
    BOOL beginGroup = FALSE;
    for (int i = 0; i < nCount; ++i) {
        if (pCommands[i] == -1) {
            // A separator becomes a flag on the next control. For -1, 100, -1, -1, 101 the leading
            // -1 is dropped because the bar is empty, the doubled one counts once, and only 101
            // begins a group. A trailing -1 has no effect.
            beginGroup = bar->GetControlCount() > 0;
            continue;
        }
        CXTPControl* control = bar->GetControls()->Add(xtpControlButton, pCommands[i]);
        CString text;
        if (text.LoadString(static_cast<UINT>(pCommands[i]))) {
            const int tip = text.Find(u'\n');
            // Command strings may hold a long prompt, a newline and a short text; the caption is
            // the short part. "Save the document\nSave" gives "Save", and a string without a
            // newline is used whole.
            control->SetCaption(tip >= 0 ? text.Mid(tip + 1) : text);
        }
        control->SetBeginGroup(beginGroup);
        beginGroup = FALSE;
    }
    // The list takes the reference, and a context menu already there under nBarID is released. The
    // id was set above so that this lookup works.
    m_contextMenus.Add(bar);
    return bar;
}

void CXTPCommandBars::ToggleVisible(int nIndex)
{
    if (CXTPCommandBar* bar = GetAt(nIndex))
        ShowCommandBar(bar, !bar->IsVisible());
}

void CXTPCommandBars::ShowCommandBar(CXTPCommandBar* pBar, BOOL bShow)
{
    if (!pBar)
        return;
    pBar->SetVisible(bShow);
    RecalcFrameLayout();
}

// ---- popups ----

UINT CXTPCommandBars::TrackPopupMenu(CXTPPopupBar* pPopup, UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT rcExclude,
                                     CWnd* pWndOwner)
{
    CWnd* owner = pWndOwner ? pWndOwner : pWnd;
    if (!pPopup || !owner || !::IsWindow(owner->GetSafeHwnd()))
        return 0;
    // Keeps the handle rather than the CWnd, since the tracking runs a message loop in which the
    // owner may be destroyed; the handle can still be tested afterwards.
    const HWND ownerWindow = owner->GetSafeHwnd();
    // An extra reference keeps the popup alive if something removes it from its list while it
    // tracks.
    pPopup->InternalAddRef();
    const UINT command = pPopup->TrackPopup(nFlags, x, y, owner, rcExclude);
    pPopup->InternalRelease();
    if (command == 0)
        return 0;
    if (!(nFlags & TPM_RETURNCMD) && ::IsWindow(ownerWindow))
        ::SendMessageW(ownerWindow, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
    // If command 101 is chosen, TPM_RETURNCMD answers 101 and sends nothing, TPM_NONOTIFY alone
    // sends it and answers 101, and neither flag sends it and answers 1.
    return (nFlags & (TPM_RETURNCMD | TPM_NONOTIFY)) ? command : TRUE;
}

UINT CXTPCommandBars::TrackPopupMenu(CMenu* pMenu, UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT rcExclude,
                                     CWnd* pWndOwner, CXTPCommandBars* pCommandBars)
{
    if (!pMenu || !pMenu->GetSafeHmenu())
        return 0;
    CXTPPopupBar* bar = CXTPPopupBar::CreatePopupBar(pCommandBars);
    bar->LoadMenu(pMenu, TRUE);
    const UINT answer = TrackPopupMenu(bar, nFlags, x, y, pWnd, rcExclude, pWndOwner);
    // The bar exists for this one call, and this gives back the reference CreatePopupBar handed
    // out.
    bar->InternalRelease();
    return answer;
}

UINT CXTPCommandBars::TrackContextMenu(UINT nBarID, UINT nFlags, int x, int y, CWnd* pWnd)
{
    auto* bar = dynamic_cast<CXTPPopupBar*>(m_contextMenus.FindCommandBar(nBarID));
    return bar ? TrackPopupMenu(bar, nFlags, x, y, pWnd) : 0;
}

BOOL CXTPCommandBars::IsTrackingPopup()
{
    return XTPPopupTracker::Current() != nullptr;
}

CXTPPopupBar* CXTPCommandBars::GetOpenPopup()
{
    XTPPopupTracker* tracker = XTPPopupTracker::Current();
    return tracker && !tracker->m_open.empty() ? tracker->m_open.back() : nullptr;
}

HWND CXTPCommandBars::GetOpenPopupOwner()
{
    XTPPopupTracker* tracker = XTPPopupTracker::Current();
    return tracker ? tracker->m_hOwner : nullptr;
}

// ---- keyboard ----

BOOL CXTPCommandBars::SetToolBarFocus(CXTPToolBar* pBar, BOOL bNext)
{
    CXTPCommandBar* bar = pBar ? static_cast<CXTPCommandBar*>(pBar) : GetMenuBar();
    if (!bar || !bar->GetSafeHwnd() || !bar->IsVisible())
        return FALSE;
    // With bNext the search goes on after the selected control and wraps: with 2 selected it
    // starts at 3. Otherwise it starts at the first control. This runs before tracking begins, so
    // a bar with nothing to select is left unchanged.
    const int first = bar->FindNextSelectable(bNext ? bar->SelectedIndex() : -1, 1);
    if (first < 0)
        return FALSE;
    // Read before tracking starts and the focus moves. If the bar already has the focus, the
    // window remembered earlier is kept; otherwise the bar would later hand the focus back to
    // itself.
    const HWND before = ::GetFocus();
    bar->SetTrackingMode(TRUE, FALSE, TRUE);
    bar->SetSelected(first, TRUE);
    if (before != bar->GetSafeHwnd())
        bar->m_hWndFocusBefore = before;
    bar->SetFocus();
    return TRUE;
}

BOOL CXTPCommandBars::PreTranslateFrameMessage(MSG* pMsg)
{
    if (!pMsg)
        return FALSE;
    // A bar that has the keyboard selection takes the keys.
    for (CXTPCommandBar* bar : m_bars) {
        if (bar->IsTrackingMode() && bar->GetSafeHwnd() && pMsg->message == WM_KEYDOWN) {
            if (bar->OnHookKeyDown(static_cast<UINT>(pMsg->wParam), pMsg->lParam))
                return TRUE;
        }
    }
    CXTPMenuBar* menu = GetMenuBar();
    // Windows reports F10 and Alt combinations as WM_SYSKEYDOWN, so plain typing leaves here.
    if (!menu || !menu->GetSafeHwnd() || !menu->IsVisible() || pMsg->message != WM_SYSKEYDOWN)
        return FALSE;
    const auto key = static_cast<UINT>(pMsg->wParam);
    // A negative key state means the key is down. Shift+F10 is passed on because it is the
    // standard key for a context menu.
    if (key == VK_F10 && ::GetKeyState(VK_SHIFT) >= 0)
        return OnKeyMenu(0);
    const bool alt = ::GetKeyState(VK_MENU) < 0;
    const bool letter = (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
    // Ctrl is ruled out because AltGr arrives as Ctrl+Alt, and on many keyboards it types
    // characters.
    if (!alt || !letter || ::GetKeyState(VK_CONTROL) < 0)
        return FALSE;
    return OnKeyMenu(static_cast<char16_t>(key));
}

// Character 0 opens the first selectable item and any other is looked up as a mnemonic: Alt+F
// arrives as 'F'. FALSE leaves the key to the caller's normal handling.
BOOL CXTPCommandBars::OnKeyMenu(char16_t ch)
{
    CXTPMenuBar* menu = GetMenuBar();
    if (!menu || !menu->GetSafeHwnd() || !menu->IsVisible())
        return FALSE;
    const int item = ch == 0 ? menu->FindNextSelectable(-1, 1) : menu->FindMnemonic(ch);
    if (item < 0)
        return FALSE;
    menu->TrackPopup(item, TRUE);
    return TRUE;
}

// ---- look ----

CXTPPaintManager* CXTPCommandBars::GetPaintManager() const
{
    return m_pPaintManager ? m_pPaintManager.get() : GetDefaultPaintManager();
}

void CXTPCommandBars::SetPaintManager(CXTPPaintManager* pPaintManager)
{
    // Deletes the previous manager at once, so a pointer from GetPaintManager must not be kept
    // across this call. The bars are marked for layout because another manager may measure
    // controls differently.
    m_pPaintManager.reset(pPaintManager);
    for (CXTPCommandBar* bar : m_bars)
        bar->DelayLayout();
    RecalcFrameLayout();
}

CXTPPaintManager* CXTPCommandBars::GetDefaultPaintManager()
{
    // Made on the first call and shared by every set without a manager of its own, so callers must
    // not delete it or hand it to SetPaintManager.
    static CXTPCommandBarsOffice2013Theme* theme = plat::KeptForever(new CXTPCommandBarsOffice2013Theme);
    return theme;
}

CXTPImageManager* CXTPCommandBars::GetImageManager() const
{
    return m_pImageManager ? m_pImageManager.get() : XTPImageManager();
}

void CXTPCommandBars::SetImageManager(CXTPImageManager* pImageManager)
{
    m_pImageManager.reset(pImageManager);
    RedrawCommandBars();
}

void CXTPCommandBars::SetTheme(XTPPaintTheme paintTheme)
{
    m_theme = paintTheme;
    if (paintTheme >= xtpThemeOffice2013)
        SetPaintManager(new CXTPCommandBarsOffice2013Theme);
    else
        SetPaintManager(new CXTPPaintManager);
}

void CXTPCommandBars::RedrawCommandBars()
{
    for (CXTPCommandBar* bar : m_bars)
        bar->DelayLayout();
}

void CXTPCommandBars::RecalcFrameLayout(BOOL)
{
    if (m_pFrame && m_pFrame->GetSafeHwnd())
        m_pFrame->RecalcLayout();
}

// Leaving the mode also forgets the dragged control, which is a plain pointer the set does not
// own.
void CXTPCommandBars::SetCustomizeMode(BOOL bMode)
{
    m_bCustomizeMode = bMode ? TRUE : FALSE;
    if (!m_bCustomizeMode)
        m_pDragControl = nullptr;
    RedrawCommandBars();
}

void CXTPCommandBars::SetDragControl(CXTPControl* pControl)
{
    if (m_pDragControl == pControl)
        return;
    m_pDragControl = pControl;
    RedrawCommandBars();
}

BOOL CXTPCommandBars::OnCustomizeKeyDown(UINT)
{
    return FALSE;
}

// ---- saved state ----

using namespace lumuikit::commandbars_state;

// Stores the docked bars in list order; context menus are not included. Each bar writes its own
// properties through an exchange opened for saving (FALSE), while LoadState opens one for loading
// (TRUE).
std::vector<BYTE> CXTPCommandBars::SaveState() const
{
    std::vector<Bar> bars;
    for (CXTPCommandBar* bar : m_bars) {
        Bar stored;
        stored.id = bar->GetBarID();
        stored.kind = dynamic_cast<CXTPMenuBar*>(bar) ? 1 : 0;
        // Values past xtpBarFloating are stored as xtpBarFloating, which keeps the position within
        // the range LoadState casts back.
        stored.position = static_cast<uint8_t>(std::min<int>(bar->GetPosition(), xtpBarFloating));
        stored.visible = bar->IsVisible() != FALSE;
        CXTPPropExchange px(FALSE);
        bar->DoPropExchange(&px);
        stored.properties = px.GetProperties();
        stored.controls = StoreControls(bar);
        bars.push_back(std::move(stored));
    }
    return Write(bars);
}

BOOL CXTPCommandBars::LoadState(const BYTE* pData, size_t nSize)
{
    // The whole value is parsed before any bar is touched, so unreadable data returns with the
    // bars as they were.
    std::optional<std::vector<Bar>> bars = Read(pData, nSize);
    if (!bars)
        return FALSE;
    for (const Bar& stored : *bars) {
        CXTPCommandBar* bar = nullptr;
        // Id and kind must both match, so a toolbar's state is not applied to a menu bar that has
        // the same id.
        for (CXTPCommandBar* candidate : m_bars)
            if (candidate->GetBarID() == stored.id && (dynamic_cast<CXTPMenuBar*>(candidate) != nullptr) == (stored.kind == 1))
                bar = candidate;
        // Bars the code no longer makes are dropped.
        if (!bar)
            continue;
        CXTPPropExchange px(TRUE);
        px.SetProperties(stored.properties);
        bar->DoPropExchange(&px);
        RestoreControls(bar, stored.controls);
        // Only toolbars are moved; the menu bar keeps the place SetMenu gave it.
        if (stored.kind == 0)
            bar->SetPosition(static_cast<XTPBarPosition>(stored.position));
        bar->SetVisible(stored.visible);
        bar->DelayLayout();
    }
    // One layout after all bars are restored, instead of one for each bar.
    RecalcFrameLayout();
    return TRUE;
}

BOOL CXTPCommandBars::SaveCommandBars(LPCWSTR lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app || !lpszProfileName)
        return FALSE;
    const std::vector<BYTE> bytes = SaveState();
    const BOOL saved =
        app->WriteProfileBinary(lpszProfileName, kStateEntry, bytes.data(), static_cast<UINT>(bytes.size()));
    // The shortcuts go beside the bars, in a value of their own.
    return m_pShortcutManager->SaveShortcuts(lpszProfileName) && saved;
}

BOOL CXTPCommandBars::LoadCommandBars(LPCWSTR lpszProfileName)
{
    CWinApp* app = AfxGetApp();
    if (!app || !lpszProfileName)
        return FALSE;
    // Shortcuts stored beside the bars come back whatever the bars do.
    m_pShortcutManager->LoadShortcuts(lpszProfileName);
    std::vector<BYTE> bytes;
    if (!app->GetProfileBinary(lpszProfileName, kStateEntry, bytes))
        return FALSE;
    return LoadState(bytes.data(), bytes.size());
}
