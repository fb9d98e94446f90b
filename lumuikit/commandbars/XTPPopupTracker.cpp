// The tracking loop of popup bars: messages are taken from the thread's
// queue; mouse and key input goes to the open bars, everything else is
// dispatched as the pump would.
#include "XTPPopupTracker_p.h"
#include "XTPOwnerRouting_p.h"

#include "lumuikit/KitMessages.h"
#include "lumuikit/commandbars/CXTPCommandBars.h"
#include "lumuikit/commandbars/CXTPControlPopup.h"
#include "lumuikit/commandbars/CXTPControls.h"
#include "lumuikit/commandbars/CXTPMenuBar.h"
#include "lumuikit/commandbars/CXTPPopupBar.h"
#include "lummfc/frame/CFrameWnd.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Keeps a stack of open popup bars, m_open, outermost first, and runs a nested message loop over
// it until a control is chosen, the tracking is cancelled or a window goes away. A tracker is
// constructed, opens its first bar through OpenAt or OpenFrom, and then Run feeds OnMouse, OnKey
// and OnChar, which open and close levels or end the loop. Trackers on one thread nest through
// m_pOuter and must end in reverse order. Open bars, the origin and the chosen control are held by
// counted references, as handlers run during the loop may drop the others.
thread_local XTPPopupTracker* t_current = nullptr;

bool IsMouseMessage(UINT message)
{
    // The first range takes in the wheel as well; Run sorts that out again and dispatches it.
    return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCMBUTTONDBLCLK);
}

}  // namespace

// The first single ampersand of a caption decides, a doubled one being plain text: "Cut && &Paste"
// answers to p. Case is folded for A to Z alone. The first visible control that matches wins,
// enabled or not; -1 when there is none.
int XTPFindMnemonic(const CXTPCommandBar* pBar, char16_t ch)
{
    const char16_t lower = ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
    for (int i = 0; i < pBar->GetControlCount(); ++i) {
        const CXTPControl* control = pBar->GetControl(i);
        if (!control->IsVisible())
            continue;
        const CString caption = control->GetCaption();
        for (int at = 0; at + 1 < caption.GetLength(); ++at) {
            if (caption[at] != u'&')
                continue;
            char16_t mark = caption[at + 1];
            if (mark == u'&') {
                ++at;
                continue;
            }
            if (mark >= u'A' && mark <= u'Z')
                mark = static_cast<char16_t>(mark - u'A' + u'a');
            if (mark == lower)
                return i;
            break;
        }
    }
    return -1;
}

UINT XTPPopupTracker::TrackFromDockedBar(CXTPControlPopup* pControl, BOOL bKeyboard, BOOL* pOpened)
{
    if (pOpened)
        *pOpened = FALSE;
    CXTPCommandBar* parent = pControl ? pControl->GetParent() : nullptr;
    if (!parent || !parent->GetSafeHwnd())
        return 0;
    CWnd* site = parent->GetOwnerSite();
    if (!site || !site->GetSafeHwnd())
        return 0;
    const HWND siteWindow = site->GetSafeHwnd();
    UINT command = 0;
    {
        // The block ends the tracker before the command is sent: by then the bars are closed, the
        // origin's tracking state is reset and the outer tracker is current again, so the site's
        // handler may open a popup or destroy the bar.
        XTPPopupTracker tracker(siteWindow, TPM_RETURNCMD, parent);
        parent->m_bTracking = TRUE;
        parent->SetSelected(pControl->GetIndex());
        if (tracker.OpenFrom(pControl, bKeyboard)) {
            if (pOpened)
                *pOpened = TRUE;
            command = tracker.Run();
        }
    }
    // The bar may be gone by now: only the site's handle is used.
    if (command != 0 && ::IsWindow(siteWindow))
        ::SendMessageW(siteWindow, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0), 0);
    return command;
}

// "A & B" becomes "A && B", which XTPFindMnemonic reads as plain text.
CString XTPEscapeMnemonics(const CString& text)
{
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == u'&')
            escaped += u'&';
        escaped += text[i];
    }
    return escaped;
}

// m_pOuter takes the old t_current in the initialiser list, before the body replaces it. pOrigin
// may be null for a popup that drops from no bar.
XTPPopupTracker::XTPPopupTracker(HWND hOwner, UINT nFlags, CXTPCommandBar* pOrigin)
    : m_hOwner(hOwner), m_nFlags(nFlags), m_pOrigin(pOrigin), m_pOuter(t_current)
{
    if (m_pOrigin)
        m_pOrigin->InternalAddRef();
    t_current = this;
}

XTPPopupTracker::~XTPPopupTracker()
{
    // Done while the origin's reference is still held, since closing a drop-down reaches back into
    // the control and bar it came from.
    CloseFrom(0);
    if (m_pChosen)
        m_pChosen->InternalRelease();
    if (m_pOrigin) {
        // The reference keeps the object alive but not its window; with the window gone, the
        // tracking state is left alone.
        if (m_pOrigin->GetSafeHwnd()) {
            m_pOrigin->m_bTracking = FALSE;
            m_pOrigin->m_pOpenPopup = nullptr;
            m_pOrigin->SetSelected(-1);
        }
        m_pOrigin->InternalRelease();
    }
    t_current = m_pOuter;
    // A tracking inside another (a combo's list in a popup) took the
    // mouse; the outer one takes it back.
    if (m_pOuter && !m_pOuter->m_open.empty() && m_pOuter->m_open.front()->GetSafeHwnd())
        ::SetCapture(m_pOuter->m_open.front()->GetSafeHwnd());
}

XTPPopupTracker* XTPPopupTracker::Current()
{
    return t_current;
}

void XTPPopupTracker::UpdateBar(CXTPPopupBar* pBar)
{
    // Customised bars are being edited, not used: no command of theirs is
    // asked whether it runs (none would disable a control being moved).
    if (pBar->GetCommandBars() && pBar->GetCommandBars()->IsCustomizeMode())
        return;
    // A handle with no permanent object gives a null owner. The routing then finds no handler, and
    // DisableIfNoHandler is FALSE, so nothing is disabled for want of one.
    XTPOwnerRouting routing(CWnd::FromHandlePermanent(m_hOwner));
    // The owner's message goes out after this update, so what the owner sets on the bar is not
    // overwritten by it.
    pBar->UpdateControls(&routing, routing.DisableIfNoHandler());
    ::SendMessageW(m_hOwner, WM_XTP_INITCOMMANDSPOPUP, 0, reinterpret_cast<LPARAM>(pBar));
}

BOOL XTPPopupTracker::OpenAt(CXTPPopupBar* pBar, CPoint pt, LPCRECT rcExclude)
{
    if (!pBar || !Alive())
        return FALSE;
    // CloseFrom gives this reference back when it takes the bar off the stack.
    pBar->InternalAddRef();
    m_open.push_back(pBar);
    // The bar is on the stack before the owner's handlers run, so one that ends the tracking takes
    // it off too, and the test below notices.
    UpdateBar(pBar);
    // The owner's update may have ended everything (its window gone).
    if (!::IsWindow(m_hOwner) || m_open.empty() || m_open.back() != pBar)
        return FALSE;
    pBar->SetOwner(CWnd::FromHandle(m_hOwner));
    if (!pBar->EnsureWindow(CWnd::FromHandle(m_hOwner))) {
        CloseFrom(m_open.size() - 1);
        return FALSE;
    }
    pBar->m_bTracking = TRUE;
    pBar->m_nSelected = -1;
    pBar->PlaceAt(pt, rcExclude, m_open.size() > 1);
    // Shown without activation: the owner's window stays active, and Run takes the keys from the
    // thread's queue whichever window they are meant for.
    pBar->ShowWindow(SW_SHOWNA);
    pBar->UpdateWindow();
    // Only the outermost bar captures the mouse. Input over the inner bars arrives there too and
    // is sorted by screen position in BarAt.
    if (m_open.size() == 1)
        ::SetCapture(pBar->GetSafeHwnd());
    return TRUE;
}

BOOL XTPPopupTracker::OpenFrom(CXTPControlPopup* pControl, BOOL bSelectFirst)
{
    if (!pControl || !pControl->GetEnabled())
        return FALSE;
    CXTPCommandBar* parent = pControl->GetParent();
    if (!parent)
        return FALSE;
    // level is the number of bars that stay open: 0 for a control of the origin, else its bar's
    // index plus one. With three bars open, a popup in the first gives 1, so the second and third
    // close.
    size_t level = 0;
    if (parent != m_pOrigin) {
        auto at = std::find(m_open.begin(), m_open.end(), parent);
        if (at == m_open.end())
            return FALSE;
        level = static_cast<size_t>(at - m_open.begin()) + 1;
    }
    if (level < m_open.size() && parent->m_pOpenPopup == pControl)
        return TRUE;  // already open
    CloseFrom(level);
    CXTPPopupBar* bar = pControl->GetPopupBar();
    if (!bar || bar->GetControlCount() == 0)
        return FALSE;
    if (!bar->GetCommandBars())
        bar->SetCommandBars(parent->GetCommandBars());
    // The way back from bar to control: CloseFrom needs it to reset the control's open mark.
    bar->SetControlPopup(pControl);
    CRect rc = pControl->GetRect();
    parent->ClientToScreen(&rc);
    const bool below = parent->GetPosition() != xtpBarPopup && parent->GetPosition() != xtpBarLeft &&
                       parent->GetPosition() != xtpBarRight;
    // A control at (10, 0) to (60, 20) drops its bar at (10, 20) from a top, bottom or floating
    // bar, and at (60, 0) from a popup or a bar at the left or right.
    const CPoint pt = below ? CPoint(rc.left, rc.bottom) : CPoint(rc.right, rc.top);
    // Marked before OpenAt, whose calls reach the owner's handlers, so the bars already show this
    // popup as open there; the marks are undone if opening fails.
    pControl->m_bPopup = TRUE;
    parent->m_pOpenPopup = pControl;
    parent->InvalidateControl(pControl);
    if (!OpenAt(bar, pt, &rc)) {
        pControl->m_bPopup = FALSE;
        parent->m_pOpenPopup = nullptr;
        return FALSE;
    }
    if (bSelectFirst)
        bar->SetSelected(bar->FindNextSelectable(-1, 1), TRUE);
    return TRUE;
}

// Closes from the innermost bar outwards until level bars are left; nothing happens when no more
// than that are open.
void XTPPopupTracker::CloseFrom(size_t level)
{
    while (m_open.size() > level) {
        CXTPPopupBar* bar = m_open.back();
        // Off the stack before its window is hidden, so whatever runs from that finds only the
        // bars that remain.
        m_open.pop_back();
        if (CXTPControlPopup* from = bar->GetControlPopup()) {
            from->m_bPopup = FALSE;
            if (CXTPCommandBar* parent = from->GetParent()) {
                // The parent may have moved on to another popup; only a mark that still names this
                // control is cleared.
                if (parent->m_pOpenPopup == from)
                    parent->m_pOpenPopup = nullptr;
                parent->InvalidateControl(from);
            }
        }
        if (bar->GetSafeHwnd()) {
            if (::GetCapture() == bar->GetSafeHwnd())
                ::ReleaseCapture();
            bar->m_bTracking = FALSE;
            bar->m_nSelected = -1;
            bar->ShowWindow(SW_HIDE);
        }
        // Comes last, as it may free the bar.
        bar->InternalRelease();
    }
    // The capture stays with the outermost open bar.
    if (!m_open.empty() && m_open.front()->GetSafeHwnd() && ::GetCapture() != m_open.front()->GetSafeHwnd())
        ::SetCapture(m_open.front()->GetSafeHwnd());
}

// Only records the choice and ends the loop; Run reads the command id afterwards. The new
// reference is taken before the old is released, so choosing the same control twice keeps it
// alive. A disabled control leaves the tracking running.
void XTPPopupTracker::Choose(CXTPControl* pControl)
{
    if (!pControl || !pControl->GetEnabled())
        return;
    pControl->InternalAddRef();
    if (m_pChosen)
        m_pChosen->InternalRelease();
    m_pChosen = pControl;
    m_bDone = true;
}

void XTPPopupTracker::Cancel()
{
    m_bDone = true;
}

// References keep the bar objects but not their windows, so the owner, the origin if there is one,
// and every open bar are asked for theirs.
bool XTPPopupTracker::Alive() const
{
    if (!::IsWindow(m_hOwner))
        return false;
    if (m_pOrigin && !m_pOrigin->GetSafeHwnd())
        return false;
    for (CXTPPopupBar* bar : m_open)
        if (!bar->GetSafeHwnd())
            return false;
    return true;
}

int XTPPopupTracker::BarAt(CPoint screen) const
{
    // Innermost first, because a drop-down may lie over the bar it came from. Testing before the
    // decrement lets the unsigned index stop at 0: three bars give 2, 1, 0.
    for (size_t i = m_open.size(); i-- > 0;) {
        CRect rc;
        m_open[i]->GetWindowRect(&rc);
        if (m_open[i]->IsWindowVisible() && rc.PtInRect(screen))
            return static_cast<int>(i);
    }
    return -1;
}

// Null also when the point is on the origin but over no popup control, so callers may use
// m_pOrigin freely once they have a result.
CXTPControlPopup* XTPPopupTracker::OriginPopupAt(CPoint screen) const
{
    if (!m_pOrigin || !m_pOrigin->GetSafeHwnd())
        return nullptr;
    CRect rc;
    m_pOrigin->GetWindowRect(&rc);
    if (!rc.PtInRect(screen))
        return nullptr;
    CPoint client = screen;
    m_pOrigin->ScreenToClient(&client);
    return dynamic_cast<CXTPControlPopup*>(m_pOrigin->HitTest(client));
}

void XTPPopupTracker::SwitchOrigin(int nStep)
{
    if (!m_pOrigin || m_pOrigin->GetType() != xtpBarTypeMenuBar)
        return;
    CXTPControl* open = m_pOrigin->m_pOpenPopup;
    const int from = open ? open->GetIndex() : m_pOrigin->SelectedIndex();
    const int count = m_pOrigin->GetControlCount();
    for (int step = 1; step <= count; ++step) {
        // The second modulo brings a negative remainder back into range: from 0 with nStep -1 and
        // five controls, -1 becomes 4. The last step comes round to the starting control itself.
        const int at = ((from + nStep * step) % count + count) % count;
        auto* popup = dynamic_cast<CXTPControlPopup*>(m_pOrigin->GetControl(at));
        if (popup && popup->IsVisible() && popup->GetEnabled()) {
            m_pOrigin->SetSelected(at);
            OpenFrom(popup, TRUE);
            return;
        }
    }
}

bool XTPPopupTracker::OnMouse(UINT message, CPoint screen)
{
    // Sorted by position and not by the message's window, which under capture is the outermost
    // bar.
    const int level = BarAt(screen);
    return level < 0 ? OnMouseOutside(message, screen) : OnMouseInBar(static_cast<size_t>(level), message, screen);
}

bool XTPPopupTracker::OnMouseOutside(UINT message, CPoint screen)
{
    CXTPControlPopup* originPopup = OriginPopupAt(screen);
    switch (message) {
    case WM_MOUSEMOVE:
        // Once a menu is open, moving along the menu bar opens the next one without a press. Other
        // toolbars do not follow the mouse like this.
        if (originPopup && m_pOrigin->GetType() == xtpBarTypeMenuBar && originPopup != m_pOrigin->m_pOpenPopup &&
            originPopup->GetEnabled()) {
            m_pOrigin->SetSelected(originPopup->GetIndex());
            OpenFrom(originPopup, FALSE);
        }
        // Away from the bars the innermost one loses its highlight, unless it marks an open
        // drop-down. The stack may be empty here if the OpenFrom above closed the old bar and
        // could not open the new.
        if (!m_open.empty())
            m_open.back()->SetSelected(m_open.back()->m_pOpenPopup ? m_open.back()->SelectedIndex() : -1);
        return true;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        // A press on the popup control it dropped from closes it; on
        // another of the menu bar's popups, that one opens; anywhere
        // else the tracking ends with nothing chosen.
        if (originPopup && originPopup != m_pOrigin->m_pOpenPopup && originPopup->GetEnabled() &&
            m_pOrigin->GetType() == xtpBarTypeMenuBar) {
            OpenFrom(originPopup, FALSE);
            return true;
        }
        Cancel();
        return true;
    // A release outside the bars is taken but chooses nothing and leaves them open.
    default:
        return true;
    }
}

bool XTPPopupTracker::OnMouseInBar(size_t level, UINT message, CPoint screen)
{
    CXTPPopupBar* bar = m_open[level];
    CPoint client = screen;
    bar->ScreenToClient(&client);
    CXTPControl* control = bar->HitTest(client);
    switch (message) {
    case WM_MOUSEMOVE: {
        const int index = control ? control->GetIndex() : -1;
        if (index != bar->SelectedIndex())
            bar->SetSelected(index);
        // Hovering opens plain popups only; button and split button popups wait for a press.
        auto* popup = dynamic_cast<CXTPControlPopup*>(control);
        if (popup && popup->GetType() == xtpControlPopup && popup->GetEnabled())
            OpenFrom(popup, FALSE);
        else if (control && level + 1 < m_open.size()) {
            // Only the drop-downs of this bar close; a bar tracked beside
            // it (the mini toolbar's popup) stays.
            CXTPControlPopup* from = m_open[level + 1]->GetControlPopup();
            if (from && from->GetParent() == bar)
                CloseFrom(level + 1);
        }
        return true;
    }
    case WM_LBUTTONDOWN:
        if (control && bar->GetCommandBars() && bar->GetCommandBars()->IsCustomizeMode()) {
            // Customising: the press takes the control (and may drag it),
            // as on a docked bar; its release chooses nothing.
            m_bCustomizePress = true;
            control->OnClick(FALSE, client);
        } else if (auto* popup = dynamic_cast<CXTPControlPopup*>(control))
            OpenFrom(popup, FALSE);
        else if (control)
            control->OnLButtonDown(client);
        return true;
    case WM_RBUTTONDOWN:
        if (control && bar->GetCommandBars() && bar->GetCommandBars()->IsCustomizeMode())
            control->OnRButtonDown(client);
        return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        // The right button chooses only when the tracking was started with TPM_RIGHTBUTTON.
        if (message == WM_RBUTTONUP && !(m_nFlags & TPM_RIGHTBUTTON))
            return true;
        if (message == WM_LBUTTONUP && m_bCustomizePress) {
            m_bCustomizePress = false;
            return true;
        }
        if (!control || !control->GetEnabled())
            return true;
        if (auto* popup = dynamic_cast<CXTPControlPopup*>(control)) {
            // The main part of a split button is a command of its own; only the arrow part drops
            // the bar. For a drop-down the press already opened, OpenFrom finds it open and
            // returns at once.
            if (popup->GetType() == xtpControlSplitButtonPopup && !popup->GetSplitArrowRect().PtInRect(client))
                Choose(popup);
            else
                OpenFrom(popup, FALSE);
            return true;
        }
        control->OnClick(FALSE, client);
        return true;
    default:
        return true;
    }
}

// TRUE means the key is used up. On FALSE, Run translates it, and only then can it come back as
// the WM_CHAR that OnChar matches to a mnemonic.
bool XTPPopupTracker::OnKey(UINT nChar)
{
    if (m_open.empty())
        return false;
    CXTPPopupBar* bar = m_open.back();
    CXTPControl* selected = bar->GetSelected();
    // A control with a selection of its own (the colour grid) moves it
    // with the arrows first, and hands back the arrows that leave it.
    const bool arrow = nChar == VK_UP || nChar == VK_DOWN || nChar == VK_LEFT || nChar == VK_RIGHT;
    if (arrow && selected && selected->GetEnabled() && selected->OnHookKeyDown(nChar, 0))
        return true;
    switch (nChar) {
    case VK_UP:
    case VK_DOWN:
        bar->SetSelected(bar->FindNextSelectable(bar->SelectedIndex(), nChar == VK_DOWN ? 1 : -1), TRUE);
        return true;
    case VK_RIGHT:
        if (auto* popup = dynamic_cast<CXTPControlPopup*>(selected); popup && popup->GetEnabled()) {
            OpenFrom(popup, TRUE);
            return true;
        }
        // Right on an item without a drop-down goes on to the next menu. Without a menu bar as
        // origin SwitchOrigin does nothing, but the key is still used up.
        SwitchOrigin(1);
        return true;
    case VK_LEFT:
        // Left closes one level at a time and moves to the previous menu only from the outermost
        // bar.
        if (m_open.size() > 1) {
            CloseFrom(m_open.size() - 1);
            return true;
        }
        SwitchOrigin(-1);
        return true;
    case VK_RETURN:
    case VK_SPACE:
        if (!selected || !selected->GetEnabled())
            return true;
        // Return runs a split button's own command; its drop-down is reached with Right.
        if (auto* popup = dynamic_cast<CXTPControlPopup*>(selected); popup && popup->GetType() != xtpControlSplitButtonPopup)
            OpenFrom(popup, TRUE);
        else
            selected->OnClick(TRUE);
        return true;
    case VK_ESCAPE:
        if (m_open.size() > 1)
            CloseFrom(m_open.size() - 1);
        else
            Cancel();
        return true;
    case VK_MENU:
    case VK_F10:
        Cancel();
        return true;
    default:
        // Customising, the bars are edited: the other keys are the editor's.
        if (CXTPCommandBars* bars = bar->GetCommandBars();
            bars && bars->IsCustomizeMode() && bars->OnCustomizeKeyDown(nChar))
            return true;
        return selected != nullptr && selected->OnHookKeyDown(nChar, 0);
    }
}

bool XTPPopupTracker::OnChar(char16_t ch)
{
    if (m_open.empty())
        return false;
    CXTPPopupBar* bar = m_open.back();
    const int index = XTPFindMnemonic(bar, ch);
    // A character that matches nothing is swallowed, so it does not reach the window with the
    // focus.
    if (index < 0)
        return true;
    // Selected first, because VK_RETURN acts on the innermost bar's selection; its check for
    // disabled controls covers mnemonics as well.
    bar->SetSelected(index, TRUE);
    return OnKey(VK_RETURN);
}

UINT XTPPopupTracker::Run()
{
    // A release counts for a press this loop saw. The release of the press
    // that opened the popup (a button's drop-down part), already queued or
    // still to come, chooses nothing, unless that press was dragged on past
    // the drag threshold first: press, drag onto an item, release picks it,
    // as menus do everywhere.
    bool leftPressed = false;
    bool rightPressed = false;
    bool openingDragged = false;
    POINT openedAt{};
    ::GetCursorPos(&openedAt);
    // At least one pixel, so a system value of 0 does not turn the smallest movement into a drag.
    const int dragX = std::max(1, ::GetSystemMetrics(SM_CXDRAG));
    const int dragY = std::max(1, ::GetSystemMetrics(SM_CYDRAG));
    while (!m_bDone && !m_open.empty()) {
        if (!Alive()) {
            // The owner (or a bar) went away: nothing of it runs any more.
            m_bDone = true;
            break;
        }
        MSG msg;
        const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
        // WM_QUIT was taken from the queue here, so it is posted again for the loop outside this
        // one, with its exit code.
        if (got == 0) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (got < 0)
            break;
        if (IsMouseMessage(msg.message) && msg.message != WM_MOUSEWHEEL) {
            POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
            // Client messages carry coordinates of their own window and are converted; non-client
            // ones are in screen coordinates already.
            if (msg.message < WM_NCMOUSEMOVE || msg.message > WM_NCMBUTTONDBLCLK)
                ::ClientToScreen(msg.hwnd, &screen);
            switch (msg.message) {
            case WM_MOUSEMOVE:
            case WM_NCMOUSEMOVE:
                // With the popup opened at x = 100 and a threshold of 4, reaching 105 with the
                // button still down counts as a drag, 104 does not.
                if ((::GetKeyState(VK_LBUTTON) & 0x8000) != 0 && !leftPressed &&
                    (std::abs(screen.x - openedAt.x) > dragX || std::abs(screen.y - openedAt.y) > dragY))
                    openingDragged = true;
                break;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK: leftPressed = true; break;
            case WM_RBUTTONDOWN:
            case WM_RBUTTONDBLCLK: rightPressed = true; break;
            case WM_LBUTTONUP:
                // Skipped only when neither flag was set: the release must follow a press seen
                // here or an opening press that was dragged. The exchange clears the flag, so each
                // serves one release.
                if (!std::exchange(leftPressed, false) && !std::exchange(openingDragged, false))
                    continue;
                break;
            case WM_RBUTTONUP:
                if (!std::exchange(rightPressed, false))
                    continue;
                break;
            default: break;
            }
            // The second press of a quick pair arrives as a double click; handled as a plain
            // press, it is not lost, since OnMouse knows no double clicks.
            OnMouse(msg.message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : msg.message, CPoint(screen.x, screen.y));
            continue;
        }
        switch (msg.message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            if (!OnKey(static_cast<UINT>(msg.wParam)))
                ::TranslateMessage(&msg);
            continue;
        case WM_CHAR:
        case WM_SYSCHAR:
            OnChar(static_cast<char16_t>(msg.wParam));
            continue;
        // Dropped, because the presses they belong to were handled here and never reached a
        // window.
        case WM_KEYUP:
        case WM_SYSKEYUP:
            continue;
        case WM_CLOSE:
            // A window closed while a menu is open (its close button, the
            // window manager) ends the menu first and closes after it: the
            // menu's owner is inside its own handler, and the close may
            // destroy it under that handler.
            ::PostMessageW(msg.hwnd, msg.message, msg.wParam, msg.lParam);
            m_bDone = true;
            continue;
        default:
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
            break;
        }
    }
    UINT command = 0;
    // Read before the bars close, and only while every window still stands: a choice whose owner
    // has gone gives 0.
    if (m_pChosen && Alive())
        command = static_cast<UINT>(m_pChosen->GetID());
    // Closed here so that the caller gets the command with no popup left on the screen; the
    // destructor's own call then finds the stack empty.
    CloseFrom(0);
    return command;
}
