// The MDI client's window procedure and its list of children.
#include "lummfc/frame/MdiClient.h"

#include "lummfc/frame/FrameIds.h"
#include "lummfc/gdi/CDC.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/WinMenu.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace mdi_client {

// The system's colour and metric indexes this file uses.
constexpr int kColorAppWorkspace = 12;
constexpr int kSmCxMinimized = 57;

// Per-client state, owned by t_clients from WM_NCCREATE until WM_NCDESTROY. The two lists differ
// in order and, for a while, in content: Leave takes a child out of children while it is still a
// window, and created keeps it until Prune finds it gone.
struct ClientState {
    HMENU windowMenu = nullptr;
    UINT idFirstChild = AFX_IDM_FIRST_MDICHILD;
    // Most recently active first.
    std::vector<HWND> children;
    // In creation order: the ids follow it.
    std::vector<HWND> created;
    // Belongs to the client, not to one child: while it is set, Activate passes the filled state
    // from the old active child to the new one.
    bool maximized = false;
    // Where a filled child goes back to, in client coordinates. Fill adds the entry and Unfill
    // removes it, so an entry also marks a child as filled; WM_MDIRESTORE relies on that.
    std::map<HWND, RECT> normalRects;
    // The Window menu shows the list: a separator and one item a child.
    bool listShown = false;
};

// The Window menu lists at most this many children.
constexpr size_t kListedChildren = 9;

// Windows belong to threads, so does the state of their clients.
thread_local std::map<HWND, ClientState> t_clients;

// Gives null for a window that is no client of the calling thread. The pointer survives other
// clients coming and going, since map nodes do not move, but it dies with the client's
// WM_NCDESTROY. Code that has sent messages therefore asks again instead of using the old pointer.
ClientState* StateOf(HWND client)
{
    auto found = t_clients.find(client);
    return found == t_clients.end() ? nullptr : &found->second;
}

// Forgets children that are gone however they went.
void Prune(HWND client, ClientState& state)
{
    // The parent is checked as well as the handle, so a child moved to another parent, or a handle
    // reused for a window elsewhere, counts as gone too.
    const auto dead = [client](HWND child) { return !::IsWindow(child) || ::GetParent(child) != client; };
    state.children.erase(std::remove_if(state.children.begin(), state.children.end(), dead), state.children.end());
    const size_t before = state.created.size();
    state.created.erase(std::remove_if(state.created.begin(), state.created.end(), dead), state.created.end());
    // Erasing invalidates the iterator, so the loop continues from the one erase returns.
    for (auto it = state.normalRects.begin(); it != state.normalRects.end();)
        it = dead(it->first) ? state.normalRects.erase(it) : std::next(it);
    // Ids must stay idFirstChild plus the index in created. If the second of three children goes,
    // the third changes from idFirstChild + 2 to idFirstChild + 1. Nothing is written when no
    // child left.
    if (state.created.size() != before)
        for (size_t i = 0; i < state.created.size(); ++i)
            ::SetWindowLongW(state.created[i], GWL_ID, static_cast<LONG>(state.idFirstChild + i));
    if (state.children.empty())
        state.maximized = false;
}

// Rebuilds the Window menu's list: "&1 title" ... in creation order, the
// active child checked.
void RefreshWindowMenu(HWND client, ClientState& state)
{
    HMENU menu = state.windowMenu;
    // The menu is owned elsewhere and may have been destroyed already, so the handle is tested
    // before each rebuild.
    if (!menu || !::IsMenu(menu))
        return;
    // Deletes by command id, so it does not matter where the items stand. Ids that are not in the
    // menu just make DeleteMenu fail.
    for (size_t i = 0; i <= kListedChildren; ++i)
        ::DeleteMenu(menu, static_cast<UINT>(state.idFirstChild + i), MF_BYCOMMAND);
    if (state.listShown) {
        const int last = ::GetMenuItemCount(menu) - 1;
        // With the items deleted, the list's separator should be the last entry. A separator has
        // id 0, so an ordinary command or a submenu found there is left alone. The listShown test
        // around this protects a separator that the menu had at its end before any list was added.
        if (last >= 0 && ::GetMenuItemID(menu, last) == 0)
            ::DeleteMenu(menu, static_cast<UINT>(last), MF_BYPOSITION);
        state.listShown = false;
    }
    // An empty list ends here with the old items already removed. WM_MDISETMENU uses this to clear
    // the menu it is leaving.
    if (state.created.empty())
        return;
    ::InsertMenuW(menu, static_cast<UINT>(-1), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
    state.listShown = true;
    const HWND active = state.children.empty() ? nullptr : state.children.front();
    for (size_t i = 0; i < state.created.size() && i < kListedChildren; ++i) {
        // Longer titles are cut to 255 characters and the terminator.
        char16_t title[256] = {};
        ::GetWindowTextW(state.created[i], title, 256);
        std::u16string text = u"&";
        text += static_cast<char16_t>(u'1' + i);
        text += u' ';
        text += title;
        const UINT check = state.created[i] == active ? MF_CHECKED : MF_UNCHECKED;
        ::InsertMenuW(menu, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING | check,
                      state.idFirstChild + i, text.c_str());
    }
}

// Prunes first, so the handle returned was a live child of the client at that moment.
HWND Active(HWND client, ClientState& state)
{
    Prune(client, state);
    return state.children.empty() ? nullptr : state.children.front();
}

RECT ClientArea(HWND client)
{
    RECT area{};
    ::GetClientRect(client, &area);
    return area;
}

// Makes the child cover the client area and remembers where it was. It may be called again for a
// child already filled, as WM_SIZE does, and then just fits it to the new size.
void Fill(HWND client, ClientState& state, HWND child)
{
    // A rectangle already stored is kept. Reading it again from a filled child would replace the
    // normal place with the full client area, and restoring would then change nothing.
    if (!state.normalRects.count(child)) {
        RECT window{};
        ::GetWindowRect(child, &window);
        POINT origin{window.left, window.top};
        ::ScreenToClient(client, &origin);
        // Only the origin is converted; the size is carried over. With the client's corner at
        // screen (100, 100), a window at (110, 120) to (310, 270) is stored as {10, 20, 210, 170}.
        state.normalRects[child] =
            RECT{origin.x, origin.y, origin.x + window.right - window.left, origin.y + window.bottom - window.top};
    }
    const RECT area = ClientArea(client);
    ::SetWindowLongW(child, GWL_STYLE, ::GetWindowLongW(child, GWL_STYLE) | static_cast<LONG>(WS_MAXIMIZE));
    ::MoveWindow(child, 0, 0, area.right, area.bottom, TRUE);
}

// Undoes Fill. The style bit is cleared even when no rectangle is stored; the child then keeps its
// current place and size.
void Unfill(ClientState& state, HWND child)
{
    auto found = state.normalRects.find(child);
    ::SetWindowLongW(child, GWL_STYLE, ::GetWindowLongW(child, GWL_STYLE) & ~static_cast<LONG>(WS_MAXIMIZE));
    if (found == state.normalRects.end())
        return;
    // Copied before the erase, which invalidates found. The entry is gone before MoveWindow sends
    // its messages, so handlers already see the child as not filled.
    const RECT r = found->second;
    state.normalRects.erase(found);
    ::MoveWindow(child, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

// Moves a listed child to the front of children, passes on the filled state, raises the child,
// notifies both sides and sets the focus. A window that is not on the list is ignored. The
// messages run handlers synchronously, which can destroy the child, the old one or the client,
// hence the repeated checks.
void Activate(HWND client, ClientState& state, HWND child)
{
    Prune(client, state);
    auto at = std::find(state.children.begin(), state.children.end(), child);
    if (at == state.children.end())
        return;
    const HWND old = state.children.front();
    if (old == child && at == state.children.begin())
        return;
    state.children.erase(at);
    state.children.insert(state.children.begin(), child);
    // The old child is restored before the new one is filled, so one child at a time holds an
    // entry in normalRects.
    if (state.maximized && old != child) {
        Unfill(state, old);
        Fill(client, state, child);
    }
    ::SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (old != child && ::IsWindow(old))
        ::SendMessageW(old, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old), reinterpret_cast<LPARAM>(child));
    // The old child's handler may have destroyed windows: ask again.
    if (!::IsWindow(child))
        return;
    ::SendMessageW(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(old != child ? old : nullptr),
                   reinterpret_cast<LPARAM>(child));
    // The new child's own handler has run by now and may have destroyed it.
    if (::IsWindow(child))
        ::SetFocus(child);
    if (ClientState* again = StateOf(client))
        RefreshWindowMenu(client, *again);
}

// One caption plus one frame, so each cascaded window leaves the caption of the one beneath it
// visible.
int CascadeStep()
{
    return ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYFRAME);
}

// The visible, not minimised children, last active first: the order the
// arrangements place them in, so the active one comes out on top.
std::vector<HWND> Arrangeable(HWND client, ClientState& state, bool skipDisabled)
{
    Prune(client, state);
    std::vector<HWND> out;
    for (auto it = state.children.rbegin(); it != state.children.rend(); ++it)
        if (::IsWindowVisible(*it) && !::IsIconic(*it) && (!skipDisabled || ::IsWindowEnabled(*it)))
            out.push_back(*it);
    return out;
}

// Used before cascading or tiling, so the filled child loses its style bit and stored rectangle
// before it is given a new place.
void Unmaximize(HWND client, ClientState& state)
{
    if (!state.maximized)
        return;
    // Cleared first, so an activation caused by the move below does not fill another child.
    state.maximized = false;
    if (HWND active = Active(client, state))
        Unfill(state, active);
}

// Places children from the back of the activation order to the front, each a step further right
// and down, and raises each in turn. Returns FALSE when there is nothing to arrange.
LRESULT Cascade(HWND client, ClientState& state, WPARAM flags)
{
    Unmaximize(client, state);
    const std::vector<HWND> order = Arrangeable(client, state, (flags & MDITILE_SKIPDISABLED) != 0);
    if (order.empty())
        return FALSE;
    const RECT area = ClientArea(client);
    const int step = CascadeStep();
    const int count = static_cast<int>(order.size());
    // Shrinks the windows so the last still fits, but not below half the client. With a width of
    // 800 and a step of 30, four children get 800 - 90 = 710; twenty would get 230, so they get
    // 400.
    const int width = std::max(area.right - step * (count - 1), area.right / 2);
    const int height = std::max(area.bottom - step * (count - 1), area.bottom / 2);
    for (int i = 0; i < count; ++i) {
        ::MoveWindow(order[static_cast<size_t>(i)], step * i, step * i, width, height, TRUE);
        ::SetWindowPos(order[static_cast<size_t>(i)], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    return TRUE;
}

// Splits the client into equal strips: rows with MDITILE_HORIZONTAL, columns otherwise.
LRESULT Tile(HWND client, ClientState& state, WPARAM flags)
{
    Unmaximize(client, state);
    // Most recently active first: it takes the first place.
    std::vector<HWND> order = Arrangeable(client, state, (flags & MDITILE_SKIPDISABLED) != 0);
    std::reverse(order.begin(), order.end());
    if (order.empty())
        return FALSE;
    const RECT area = ClientArea(client);
    const int count = static_cast<int>(order.size());
    for (int i = 0; i < count; ++i) {
        if (flags & MDITILE_HORIZONTAL) {
            // Each edge is computed from the whole height, so rounding leaves no gap: a height of
            // 100 for three children gives 0 to 33, 33 to 66 and 66 to 100.
            const int top = area.bottom * i / count, bottom = area.bottom * (i + 1) / count;
            ::MoveWindow(order[static_cast<size_t>(i)], 0, top, area.right, bottom - top, TRUE);
        } else {
            const int left = area.right * i / count, right = area.right * (i + 1) / count;
            ::MoveWindow(order[static_cast<size_t>(i)], left, 0, right - left, area.bottom, TRUE);
        }
    }
    return TRUE;
}

// Lays minimised children in rows from the bottom left upwards. It follows creation order, so
// activating a child does not shuffle them.
LRESULT ArrangeIcons(HWND client, ClientState& state)
{
    Prune(client, state);
    const RECT area = ClientArea(client);
    const int width = ::GetSystemMetrics(kSmCxMinimized) > 0 ? ::GetSystemMetrics(kSmCxMinimized) : 160;
    // A child's caption inside its border, and nothing of its view.
    const int height = ::GetSystemMetrics(SM_CYCAPTION) + 2 * ::GetSystemMetrics(SM_CXFRAME);
    int x = 0, y = area.bottom - height;
    for (auto it = state.created.begin(); it != state.created.end(); ++it) {
        if (!::IsIconic(*it))
            continue;
        ::MoveWindow(*it, x, y, width, height, TRUE);
        x += width;
        // Starts a new row above when the next one would not fit. In a client 400 wide with a
        // width of 160, two fit: the third would end at 480, so it goes to x = 0 one row up.
        if (x + width > area.right && x > 0) {
            x = 0;
            y -= height;
        }
    }
    return 0;
}

// Lists a new child, gives it the id after the last and passes it to Activate. A child already
// listed is left alone, so one that was adopted while CreateWindowExW ran is not entered twice
// when CreateChild adopts it.
void Adopt(HWND client, ClientState& state, HWND child)
{
    if (std::find(state.children.begin(), state.children.end(), child) != state.children.end())
        return;
    state.created.push_back(child);
    ::SetWindowLongW(child, GWL_ID, static_cast<LONG>(state.idFirstChild + state.created.size() - 1));
    // Activated at once: it joins last and comes first.
    state.children.push_back(child);
    Activate(client, state, child);
}

// Answers WM_MDICREATE. Returns null when there is no structure, when creation fails, or when the
// child was destroyed while being activated.
HWND CreateChild(HWND client, ClientState& state, MDICREATESTRUCTW* cs)
{
    if (!cs)
        return nullptr;
    // Taken before the window exists, so the new child is not counted in its own cascade position.
    const RECT place = LumMdiDefaultChildRect(client);
    int x = cs->x, y = cs->y, cx = cs->cx, cy = cs->cy;
    // CW_USEDEFAULT in x replaces y as well, and in cx replaces cy; the values given for y and cy
    // are then ignored.
    if (x == CW_USEDEFAULT) {
        x = place.left;
        y = place.top;
    }
    if (cx == CW_USEDEFAULT) {
        cx = place.right - place.left;
        cy = place.bottom - place.top;
    }
    const DWORD style = cs->style | WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE;
    // Created without WS_MAXIMIZE, so that Fill can later record a normal rectangle. The structure
    // is passed on as the creation parameter, where the child's WM_CREATE can read it.
    HWND child = ::CreateWindowExW(WS_EX_MDICHILD, cs->szClass, cs->szTitle, style & ~WS_MAXIMIZE, x, y, cx, cy,
                                   client, nullptr, static_cast<HINSTANCE>(cs->hOwner), cs);
    if (!child)
        return nullptr;
    Adopt(client, state, child);
    if ((cs->style & WS_MAXIMIZE) && ::IsWindow(child)) {
        state.maximized = true;
        Fill(client, state, child);
    }
    return ::IsWindow(child) ? child : nullptr;
}

// A child about to go leaves the list: the next one takes over, or, when
// it was the last, it hears that it loses activation to none. False when
// it was not on the list.
bool Leave(HWND client, HWND child)
{
    ClientState* state = StateOf(client);
    if (!state)
        return false;
    Prune(client, *state);
    auto at = std::find(state->children.begin(), state->children.end(), child);
    if (at == state->children.end())
        return false;
    // Activation is handed over while the leaving child is still a window, so it gets its
    // WM_MDIACTIVATE. A child that is not the active one leaves without any message.
    if (at == state->children.begin() && state->children.size() > 1)
        Activate(client, *state, state->children[1]);
    else if (state->children.size() == 1)
        ::SendMessageW(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    ClientState* again = StateOf(client);
    // The handlers may have destroyed the client. Its children go with it, and false keeps Destroy
    // from going on.
    if (!again)
        return false;
    again->children.erase(std::remove(again->children.begin(), again->children.end(), child), again->children.end());
    return true;
}

// Takes the child off the list before destroying it. If its WM_DESTROY then calls
// LumMdiChildDestroying, Leave no longer finds it and activation is not passed on a second time.
void Destroy(HWND client, HWND child)
{
    if (!Leave(client, child))
        return;
    // Its place is painted again with what lies below (the workspace and
    // the children still there): a display keeps its pixels otherwise.
    RECT place{};
    ::GetWindowRect(child, &place);
    // The rectangle is read and converted while the child still exists.
    POINT corners[2] = {{place.left, place.top}, {place.right, place.bottom}};
    ::ScreenToClient(client, &corners[0]);
    ::ScreenToClient(client, &corners[1]);
    ::DestroyWindow(child);
    place = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    ::RedrawWindow(client, &place, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    if (ClientState* after = StateOf(client)) {
        // Now that the window is gone, this drops it from created and renumbers the rest, which
        // the menu's items need before they are rebuilt.
        Prune(client, *after);
        RefreshWindowMenu(client, *after);
    }
}

// With A, B, C listed and A active, going forward activates B and sends A to the back, giving B,
// C, A; the next call reaches C. Going back from B, C, A activates A and gives A, B, C again.
// Fewer than two children leave everything as it is.
LRESULT Next(HWND client, ClientState& state, HWND from, bool previous)
{
    Prune(client, state);
    if (state.children.size() < 2)
        return 0;
    // The step counts from the child named by the caller, so that one is made active first if it
    // is not already.
    if (from && from != state.children.front())
        Activate(client, state, from);
    if (previous) {
        Activate(client, state, state.children.back());
        return 0;
    }
    const HWND active = state.children.front();
    const HWND next = state.children[1];
    Activate(client, state, next);
    // The one left goes to the back, so the next Next reaches a third.
    if (ClientState* again = StateOf(client)) {
        auto at = std::find(again->children.begin(), again->children.end(), active);
        if (at != again->children.end()) {
            again->children.erase(at);
            again->children.push_back(active);
        }
    }
    return 0;
}

LRESULT ClientProc(HWND client, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The state must exist before the other MDI messages can be answered; messages that arrive
    // earlier go to DefWindowProcW. Without creation parameters the client has no Window menu and
    // uses the default first id.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        ClientState state;
        if (create && create->lpCreateParams) {
            const auto* ccs = static_cast<const CLIENTCREATESTRUCT*>(create->lpCreateParams);
            state.windowMenu = ccs->hWindowMenu;
            state.idFirstChild = ccs->idFirstChild;
        }
        t_clients[client] = std::move(state);
        return ::DefWindowProcW(client, message, wParam, lParam);
    }
    ClientState* state = StateOf(client);
    // The last message a window gets. From here StateOf gives null for the client, which ends any
    // work still under way further up the call stack.
    if (message == WM_NCDESTROY) {
        t_clients.erase(client);
        return ::DefWindowProcW(client, message, wParam, lParam);
    }
    if (!state)
        return ::DefWindowProcW(client, message, wParam, lParam);
    switch (message) {
    case WM_MDICREATE:
        return reinterpret_cast<LRESULT>(CreateChild(client, *state, reinterpret_cast<MDICREATESTRUCTW*>(lParam)));
    case WM_MDIDESTROY:
        Destroy(client, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_MDIACTIVATE:
        Activate(client, *state, reinterpret_cast<HWND>(wParam));
        return 0;
    case WM_MDINEXT:
        return Next(client, *state, reinterpret_cast<HWND>(wParam), lParam != 0);
    case WM_MDIGETACTIVE: {
        HWND active = Active(client, *state);
        if (lParam)
            *reinterpret_cast<BOOL*>(lParam) = active && state->maximized ? TRUE : FALSE;
        return reinterpret_cast<LRESULT>(active);
    }
    case WM_MDIMAXIMIZE: {
        HWND child = reinterpret_cast<HWND>(wParam);
        Prune(client, *state);
        if (std::find(state->children.begin(), state->children.end(), child) == state->children.end())
            return 0;
        Activate(client, *state, child);
        // When the client was already maximised, Activate has filled the child; filling it again
        // keeps its stored rectangle.
        if (ClientState* again = StateOf(client)) {
            again->maximized = true;
            Fill(client, *again, child);
        }
        return 0;
    }
    case WM_MDIRESTORE: {
        HWND child = reinterpret_cast<HWND>(wParam);
        // A child without a stored rectangle is not filled, so the request is ignored and the flag
        // stays as it was.
        if (state->normalRects.count(child)) {
            state->maximized = false;
            Unfill(*state, child);
        }
        return 0;
    }
    case WM_MDICASCADE:
        return Cascade(client, *state, wParam);
    case WM_MDITILE:
        return Tile(client, *state, wParam);
    case WM_MDIICONARRANGE:
        return ArrangeIcons(client, *state);
    case WM_MDISETMENU: {
        if (lParam) {
            // The list leaves the old menu and comes to the new one.
            std::vector<HWND> kept;
            // With created emptied for a moment, RefreshWindowMenu removes the items from the old
            // menu and adds none; the list is put back before the new menu is filled.
            kept.swap(state->created);
            RefreshWindowMenu(client, *state);
            kept.swap(state->created);
            state->windowMenu = reinterpret_cast<HMENU>(lParam);
            RefreshWindowMenu(client, *state);
        }
        return 0;
    }
    case WM_MDIREFRESHMENU:
        Prune(client, *state);
        RefreshWindowMenu(client, *state);
        return 0;
    case WM_PAINT: {
        // The workspace where no child lies.
        CPaintDC dc(client);
        dc.FillSolidRect(&dc.m_ps.rcPaint, ::GetSysColor(kColorAppWorkspace));
        return 0;
    }
    case WM_ERASEBKGND:
        // Claims the background as erased, since WM_PAINT fills the whole update rectangle itself.
        return 1;
    case WM_SIZE:
        // A filled child has to follow the client's size.
        if (state->maximized)
            if (HWND active = Active(client, *state))
                Fill(client, *state, active);
        return ::DefWindowProcW(client, message, wParam, lParam);
    default:
        return ::DefWindowProcW(client, message, wParam, lParam);
    }
}

}  // namespace mdi_client


BOOL LumRegisterMdiClientClass()
{
    static std::once_flag once;
    static BOOL registered = FALSE;
    // Runs once even with several threads calling. A failed registration is not tried again: later
    // calls return the same FALSE.
    std::call_once(once, [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = mdi_client::ClientProc;
        wc.lpszClassName = kMdiClientClassName;
        // Win32 takes a system colour index plus one in place of a brush handle.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(mdi_client::kColorAppWorkspace + 1));
        registered = ::RegisterClassExW(&wc) != 0;
    });
    return registered;
}

// Works on the thread that created the client; on another one StateOf finds nothing and the answer
// is FALSE. A child already listed gives TRUE and changes nothing.
BOOL LumMdiAdoptChild(HWND hWndClient, HWND hWndChild)
{
    mdi_client::ClientState* state = mdi_client::StateOf(hWndClient);
    if (!state || !::IsWindow(hWndChild) || ::GetParent(hWndChild) != hWndClient)
        return FALSE;
    mdi_client::Adopt(hWndClient, *state, hWndChild);
    return TRUE;
}

// Must be called while the child is still a window, because Prune would otherwise drop it before
// Leave could hand over its activation.
void LumMdiChildDestroying(HWND hWndClient, HWND hWndChild)
{
    mdi_client::Leave(hWndClient, hWndChild);
}

RECT LumMdiDefaultChildRect(HWND hWndClient)
{
    mdi_client::ClientState* state = mdi_client::StateOf(hWndClient);
    const int n = state ? (mdi_client::Prune(hWndClient, *state), static_cast<int>(state->created.size())) : 0;
    const RECT area = mdi_client::ClientArea(hWndClient);
    // The cascade starts again at the corner after eight children. In a client of 800 by 600 with
    // a step of 30, two children present give an offset of 60 and the rectangle {60, 60, 660,
    // 510}. A window that is no client counts as having none.
    const int offset = mdi_client::CascadeStep() * (n % 8);
    return RECT{offset, offset, offset + area.right * 3 / 4, offset + area.bottom * 3 / 4};
}

BOOL LumIsMdiClient(HWND hWnd)
{
    return mdi_client::StateOf(hWnd) != nullptr;
}

BOOL LumMdiIsMaximized(HWND hWndClient, HWND hWndChild)
{
    mdi_client::ClientState* state = mdi_client::StateOf(hWndClient);
    return state && state->maximized && mdi_client::Active(hWndClient, *state) == hWndChild;
}

BOOL LumTranslateMDISysAccel(HWND hWndClient, MSG* pMsg)
{
    // The client must belong to the calling thread, as for the other functions here.
    if (!pMsg || (pMsg->message != WM_KEYDOWN && pMsg->message != WM_SYSKEYDOWN) || !mdi_client::StateOf(hWndClient))
        return FALSE;
    // Alt+minus: the active child's window menu.
    if (::GetKeyState(VK_MENU) < 0 && ::GetKeyState(VK_CONTROL) >= 0 &&
        (pMsg->wParam == VK_OEM_MINUS || pMsg->wParam == VK_SUBTRACT)) {
        HWND active = reinterpret_cast<HWND>(::SendMessageW(hWndClient, WM_MDIGETACTIVE, 0, 0));
        if (!active)
            return FALSE;
        ::PostMessageW(active, WM_SYSCOMMAND, SC_KEYMENU, u'-');
        return TRUE;
    }
    // Ctrl must be down and Alt up. AltGr counts as Ctrl and Alt together, so it passes neither
    // this test nor the one above, and characters typed with it are not taken as commands.
    if (::GetKeyState(VK_CONTROL) >= 0 || (::GetKeyState(VK_MENU) < 0))
        return FALSE;
    HWND active = reinterpret_cast<HWND>(::SendMessageW(hWndClient, WM_MDIGETACTIVE, 0, 0));
    if (!active)
        return FALSE;
    const bool shift = ::GetKeyState(VK_SHIFT) < 0;
    switch (pMsg->wParam) {
    case VK_TAB:
    case VK_F6:
        ::SendMessageW(hWndClient, WM_MDINEXT, reinterpret_cast<WPARAM>(active), shift ? 1 : 0);
        return TRUE;
    case VK_F4:
        ::PostMessageW(active, WM_SYSCOMMAND, SC_CLOSE, 0);
        return TRUE;
    default:
        return FALSE;
    }
}
