// The window procedure's message table for input and window state, and the
// helpers every input handler shares: the event look-up, the argument
// forms, the hit test by element handle and the refresh after a handler.
//
// While a window closes, nothing fires: the messages that would reach a
// script answer 0 at once (WM_CLOSE and the non-client presses excepted).
#include "lumengine/window/Cy_Window.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGContainerNode.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <string>

namespace lumrt {

// Routes window messages to script events and to the window's own state. HandleInputMessage
// returns true when a message is finished and false when it is left to further handling. Script
// calls go through Fire, which looks the function up by name with Handler and does nothing when
// there is none or the window is closing. Elements travel as integer handles and become pointers
// only when an argument is built. Input cases commonly end with Refresh, because a handler may
// have changed the scene. OnCloseMessage stands apart: it asks the script first and then posts or
// performs the close.
int32_t Cy_Window::s_mouseState = 0;

Cy_WindowInputSettings& CyWindowInputSettings()
{
    // Built on the first call, so code that runs early in start-up can already fill it; every
    // caller shares this one object.
    static Cy_WindowInputSettings settings;
    return settings;
}

namespace {

// Messages whose handlers fire a script event.
bool IsScriptEventMessage(UINT msg)
{
    // Fire checks for closing by itself; this list also stops the other effects of a message, such
    // as changes to windowRect or a timer's work.
    switch (msg) {
    case WM_MOVE: case WM_SIZE: case WM_SETFOCUS: case WM_KILLFOCUS: case WM_GETMINMAXINFO:
    case WM_COPYDATA: case WM_CONTEXTMENU: case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_KEYUP:
    case WM_SYSKEYUP: case WM_CHAR: case WM_COMMAND: case WM_SYSCOMMAND: case WM_TIMER:
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK: case WM_RBUTTONUP: case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: case WM_MBUTTONUP: case WM_XBUTTONDOWN: case WM_XBUTTONDBLCLK:
    case WM_XBUTTONUP: case WM_MOUSEWHEEL: case WM_TOUCH: case WM_MOUSELEAVE: case WM_CUT:
    case WM_COPY: case WM_PASTE:
        return true;
    default:
        return false;
    }
}

// The work area of the monitor nearest the window: the largest size a
// maximised window takes (the desktop's panels are already outside it).
POINT MaximumSize(HWND hwnd)
{
    MONITORINFO info{};
    // GetMonitorInfoW fails unless cbSize holds the size of the structure.
    info.cbSize = sizeof info;
    HMONITOR monitor = MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST);
    // A size of 0 by 0 means unknown; both callers test for it and then leave their sizes alone.
    if (!monitor || !GetMonitorInfoW(monitor, &info))
        return {0, 0};
    return {info.rcWork.right - info.rcWork.left, info.rcWork.bottom - info.rcWork.top};
}

POINT PackedPoint(LPARAM lParam)
{
    // The casts keep the sign, which matters on a monitor left of or above the primary one: a low
    // word of 0xFFF6 is x = -10, not 65526.
    return {int16_t(lParam & 0xFFFF), int16_t((lParam >> 16) & 0xFFFF)};
}

const char16_t* SysCommandName(WPARAM command)
{
    // Windows uses the low four bits of a system command itself, so 0xF032 is SC_MAXIMIZE (0xF030)
    // plus 2 and 0xF122 is SC_RESTORE (0xF120) plus 2. Null marks a command that raises no event.
    switch (command) {
    case SC_MINIMIZE: return u"minimize";
    case SC_MAXIMIZE: case 0xF032: return u"maximize";
    case SC_RESTORE: case 0xF122: return u"restore";
    default: return nullptr;
    }
}

}  // namespace

bool Cy_Window::FiresEvents() const
{
    return eventTable && !closing.load();
}

void Cy_Window::Refresh()
{
    // Only a scene with something dirty is refreshed: a refresh that finds
    // nothing paints and announces nothing, so its pending mark would
    // never clear, and it would take the place of a refresh another graph
    // of this window queued before it.
    const Cy_Rect dirty = scene.GetDirtyRect();
    // Right and bottom are exclusive, so a rectangle with equal edges, such as 0, 0, 0, 0, is
    // empty.
    if (closing.load() || dirty.left >= dirty.right || dirty.top >= dirty.bottom)
        return;
    // Marked before the request, so whatever serves the request finds the mark in place.
    refreshPending = 1;
    scene.RequestRefresh();
}

Cy_ScriptFunction Cy_Window::Handler(const char16_t* name) const
{
    return FiresEvents() ? eventTable->FromHandle(Cy_XString(name)) : nullptr;
}

Cy_EventResult Cy_Window::Fire(const char16_t* name, std::initializer_list<Cy_EventArg> args, bool globalReceiver)
{
    Cy_ScriptFunction fn = Handler(name);
    if (!fn)
        return {};
    // A null receiver is passed for the global form, which the focus events use. The argument
    // array lives only until the caller's full expression ends.
    return CyCallScriptEvent(fn, globalReceiver ? nullptr : scriptObject, int(args.size()), args.begin());
}

int32_t Cy_Window::ElementAt(POINT client)
{
    // The lock spans the hit test and the read of the handle. Only the number leaves it, so
    // callers never hold the node itself.
    plat::CriticalSectionLock lock(scene.GetLock());
    Cy_SGNode* node = scene.HitTestNode(scene.GetRoot(), {client.x, client.y}, false);
    return node ? node->GetElementHandle() : 0;
}

Cy_EventArg Cy_Window::ElementArg(int32_t handle) const
{
    if (!handle)
        return Cy_EventArg::Null();
    // The look-up and the use of the node must share one lock, or the node could go in between. A
    // handle whose node is gone gives a null element.
    Cy_ElementHandleManager::Lock();
    Cy_SGNode** node = Cy_ElementHandleManager::s_ElementHandleMap.Lookup(handle);
    const Cy_SGElement* element = node && *node ? (*node)->GetElement() : nullptr;
    Cy_ElementHandleManager::Unlock();
    return Cy_EventArg::Element(element);
}

Cy_SGElement* Cy_Window::GetLastFocusedElement() const
{
    // Reuses the locked look-up of ElementArg and takes the pointer back out of the argument's
    // value.
    return reinterpret_cast<Cy_SGElement*>(ElementArg(int32_t(lastFocusedElement)).value);
}

POINT Cy_Window::ScreenToClientPoint(LPARAM lParam) const
{
    POINT point = PackedPoint(lParam);
    ::ScreenToClient(hwnd, &point);
    return point;
}

// result must not be null: it is cleared before anything else, and only the cases with another
// answer overwrite it.
bool Cy_Window::HandleInputMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    *result = 0;
    if (closing.load() && IsScriptEventMessage(msg))
        return true;
    const Cy_WindowInputSettings& settings = CyWindowInputSettings();
    // The number is known only at run time, so it can't be a case label. The test for 0 keeps an
    // unset value from matching WM_NULL, which is 0.
    if (settings.duplicateExecutionMessage && msg == settings.duplicateExecutionMessage) {
        // The global values are re-read only in the main window and only when a handler will
        // receive them; otherwise the message is simply consumed.
        if (mainWindow && Handler(u"onduplicateexcution")) {
            Cy_XString text;
            if (settings.reloadGlobalValue)
                settings.reloadGlobalValue(settings.globalValueOwner, text);
            Fire(u"onduplicateexcution",
                 {Cy_EventArg::Handle(scriptObject), Cy_EventArg::Text(text.GetString(), text.GetLength())});
        }
        return true;
    }
    switch (msg) {
    case WM_MOVE: {
        const POINT at = PackedPoint(lParam);
        Fire(u"onmove", {Cy_EventArg::Handle(scriptObject), Cy_EventArg::Int(at.x), Cy_EventArg::Int(at.y)});
        // The size is read after the event, so a size the handler changed is kept. A rectangle of
        // 10, 10, 110, 60 moved to 200, 300 becomes 200, 300, 300, 350.
        const int32_t w = windowRect.right - windowRect.left;
        const int32_t h = windowRect.bottom - windowRect.top;
        windowRect = {at.x, at.y, at.x + w, at.y + h};
        return true;
    }
    case WM_SIZE: {
        int32_t w = int32_t(lParam & 0xFFFF);
        int32_t h = int32_t((lParam >> 16) & 0xFFFF);
        // A maximised size is cut to the work area: 1936 by 1056 on a work area of 1920 by 1040 is
        // reported and stored as 1920 by 1040.
        if (wParam == SIZE_MAXIMIZED) {
            const POINT most = MaximumSize(hwnd);
            if (most.x > 0 && most.y > 0) {
                w = std::min<int32_t>(w, most.x);
                h = std::min<int32_t>(h, most.y);
            }
        }
        Fire(u"onresize", {Cy_EventArg::Handle(scriptObject), Cy_EventArg::Int(w), Cy_EventArg::Int(h),
                           Cy_EventArg::Int(intptr_t(wParam))});
        // Only the far edges change; the position comes from WM_MOVE.
        windowRect.right = windowRect.left + w;
        windowRect.bottom = windowRect.top + h;
        if (painter)
            RequestResize(w, h);
        return true;
    }
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        const POINT most = MaximumSize(hwnd);
        if (info && most.x > 0 && most.y > 0) {
            info->ptMaxSize = most;
            info->ptMaxPosition = {0, 0};
        }
        const Cy_EventResult answer = Fire(u"ongetminmaxinfo", {Cy_EventArg::Handle(scriptObject)});
        // The script answers with width, then height. A shorter or different answer leaves the
        // stored minimum and the system's own limit as they were.
        if (answer.isArray && answer.arrayCount >= 2) {
            minTrackWidth = answer.array[0];
            minTrackHeight = answer.array[1];
            if (info)
                info->ptMinTrackSize = {minTrackWidth, minTrackHeight};
        }
        return true;
    }
    case WM_ACTIVATE:
        // The default handling gives the window the keyboard focus. A window
        // the user activates again (the desktop's own notice) has none
        // without it, takes keys as system keys and fires no onchar.
        Refresh();
        return false;
    case WM_SETFOCUS:
        OnSetFocus(reinterpret_cast<HWND>(wParam));
        Refresh();
        return true;
    case WM_KILLFOCUS:
        OnKillFocus(reinterpret_cast<HWND>(wParam));
        Refresh();
        return true;
    case WM_SETCURSOR:
        *result = OnSetCursorMessage(wParam, lParam);
        return true;
    case WM_MOUSEACTIVATE:
        // An activatable window takes the default path. The other answer lets the click through
        // without activating the window.
        if (activatable)
            return false;
        *result = MA_NOACTIVATE;
        return true;
    // Answering 0 to WM_NCCALCSIZE lets the client area fill the whole window, and keeping
    // WM_NCPAINT from the default handling stops Windows from drawing a standard frame.
    case WM_NCCALCSIZE: case WM_NCPAINT: case WM_IME_STARTCOMPOSITION: case WM_IME_ENDCOMPOSITION:
        return true;
    case WM_NCACTIVATE:
        *result = 1;
        return true;
    case WM_NCHITTEST:
        *result = closing.load() ? 0 : OnNcHitTest(wParam, lParam);
        return true;
    case WM_COPYDATA:
        Fire(u"oncopydata", {Cy_EventArg::Handle(scriptObject), Cy_EventArg::Null()});
        return true;
    // contextMenu makes ButtonDown leave mouseButton alone, so the script sees the button state
    // that was already there.
    case WM_CONTEXTMENU:
        // The point is a screen one; the script sees it in client terms.
        ButtonDown(mouseButton, u"oncontextmenu", ScreenToClientPoint(lParam), false, true);
        return true;
    case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
        // The event needs a focused element whose node still exists. The message goes on to
        // Windows either way, so dragging and sizing keep working.
        if (eventTable && lastFocusedElement && Cy_ElementHandleManager::FindNode(int32_t(lastFocusedElement))) {
            const POINT client = ScreenToClientPoint(lParam);
            FireMouse(u"onncmousedown", ElementAt(client), client);
        }
        return false;
    case WM_KEYDOWN: case WM_SYSKEYDOWN:
        OnKeyDown(hwnd, wParam, lParam);
        Refresh();
        // Alt+F4 still becomes the window's close command, which the
        // script may refuse in onbeforeclose: the key alone never closes.
        return !(msg == WM_SYSKEYDOWN && wParam == VK_F4);
    case WM_KEYUP: case WM_SYSKEYUP:
        OnKeyUp(hwnd, wParam, lParam);
        Refresh();
        return true;
    case WM_CHAR: {
        // Each message carries one UTF-16 unit: a character above U+FFFF arrives as two messages
        // and fires two events.
        const char16_t unit = char16_t(wParam & 0xFFFF);
        Fire(u"onchar", {Cy_EventArg::Handle(scriptObject), ElementArg(int32_t(lastFocusedElement)),
                         Cy_EventArg::Text(&unit, 1)});
        Refresh();
        return true;
    }
    case WM_COMMAND: {
        // The id is the low word; the high word tells where the command came from and would spoil
        // the comparisons.
        const WPARAM id = wParam & 0xFFFF;
        if (id == 40003) {
            ToggleAlwaysOnTop();
            return true;
        }
        const char16_t* name = id == 40001 ? u"onreload" : id == 40002 ? u"onviewsource" : nullptr;
        // A command carries no position, so the element is the one under the last mouse point.
        // Other ids are consumed without an event.
        if (name)
            Fire(name, {Cy_EventArg::Handle(scriptObject), ElementArg(ElementAt(lastMousePoint))});
        return true;
    }
    case WM_SYSCOMMAND: {
        const char16_t* name = SysCommandName(wParam);
        if (!name)
            return false;
        const POINT client = ScreenToClientPoint(lParam);
        Fire(u"onsyscommand", {Cy_EventArg::Handle(scriptObject), ElementArg(ElementAt(client)),
                               Cy_EventArg::Text(name, int32_t(std::char_traits<char16_t>::length(name)))});
        return true;
    }
    case WM_TIMER:
        // Timers with other ids belong to someone else and are passed on.
        if (wParam != kTimerHover && wParam != kTimerTooltipHide && wParam != kTimerWrapperTick)
            return false;
        OnTimerMessage(wParam);
        return true;
    case WM_MOUSEMOVE:
        // After a press (1) a move gives 2 and further moves keep 2; from 0 or after a release (3)
        // a move gives 4, so 2 tells a drag from a plain move.
        s_mouseState = s_mouseState == 1 ? 2 : (s_mouseState == 2 ? 2 : 4);
        MouseMove(wParam, PackedPoint(lParam));
        Refresh();
        return true;
    case WM_LBUTTONDOWN:
        s_mouseState = 1;
        OnLButtonDown(hwnd, wParam, lParam);
        Refresh();
        return true;
    case WM_LBUTTONUP:
        s_mouseState = 3;
        OnLButtonUp(hwnd, wParam, lParam);
        Refresh();
        return true;
    case WM_LBUTTONDBLCLK:
        // Windows sends this in place of the second press, so it runs as a press with the mark
        // set. ButtonDown drops the mark if the element differs, and the release turns it into
        // ondblclick.
        doubleClick = 1;
        OnLButtonDown(hwnd, wParam, lParam);
        Refresh();
        return true;
    case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: case WM_XBUTTONDBLCLK:
        doubleClick = 1;
        [[fallthrough]];
    case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_XBUTTONDOWN: {
        // 4 is the middle button, left as the default; 2 is the right one and 5 and 6 are the
        // extra ones, told apart by the high word of wParam. GetMouseButtonState maps the same
        // numbers to names.
        int32_t button = 4;
        if (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONDBLCLK)
            button = 2;
        else if (msg == WM_XBUTTONDOWN || msg == WM_XBUTTONDBLCLK)
            button = ((wParam >> 16) & 0xFFFF) == XBUTTON2 ? 6 : 5;
        ButtonDown(button, button == 2 ? u"onrbuttondown" : u"onmousedown", PackedPoint(lParam), false, false);
        Refresh();
        return true;
    }
    case WM_RBUTTONUP: case WM_MBUTTONUP: case WM_XBUTTONUP:
        ButtonUp(msg == WM_RBUTTONUP ? u"onrbuttonup" : u"onmouseup", PackedPoint(lParam));
        Refresh();
        return true;
    case WM_MOUSEWHEEL:
        MouseWheel(wParam, lParam);
        Refresh();
        return true;
    case WM_TOUCH:
        OnTouch(wParam, lParam);
        return true;
    case WM_PARENTNOTIFY:
        OnParentNotify(wParam);
        return false;
    case WM_ENTERSIZEMOVE: case WM_EXITSIZEMOVE:
        // True on entering the move loop and false on leaving it, so each suspension is paired
        // with a resumption.
        SuspendWrappersForMove(msg == WM_ENTERSIZEMOVE);
        return true;
    case WM_MOUSELEAVE:
        // The message has no position, so the last known point is used, and 0 says that no other
        // element was entered. The handle is cleared last because the event needs it.
        if (hoveredElement) {
            FireEnterLeave(u"onmouseleave", hoveredElement, 0, lastMousePoint);
            HideTooltipWnd(nullptr);
            hoveredElement = 0;
        }
        Refresh();
        return true;
    case WM_CUT: case WM_COPY: case WM_PASTE: {
        const char16_t* name = msg == WM_CUT ? u"oncut" : msg == WM_COPY ? u"oncopy" : u"onpaste";
        Fire(name, {Cy_EventArg::Handle(scriptObject), ElementArg(ElementAt(PackedPoint(lParam)))});
        return true;
    }
    default:
        return false;
    }
}

LRESULT Cy_Window::OnCloseMessage()
{
    // A window already closing is not asked again.
    if (!closing.load()) {
        const Cy_EventResult answer = Fire(u"onbeforeclose", {Cy_EventArg::Handle(scriptObject)});
        // -1 tells the caller that the script refused; nothing has been changed yet.
        if (answer.isFalse)
            return -1;
    }
    // A registered window is closed through a message that carries its number. Insert refuses 0,
    // so 0 means unregistered, and such a window closes right here.
    if (handleNumber)
        return PostWindowMessage(kMsgClose, Cy_WndMsgParam::Integer(handleNumber), Cy_WndMsgParam::Object(this));
    CloseWindow();
    return 0;
}

}  // namespace lumrt
