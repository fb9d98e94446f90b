// Mouse input: presses and releases with their click and double-click
// rules, moves with enter, leave and hover, the wheel, the engine's hover
// and tooltip timers, the cursor and the non-client hit test.
//
// The pressed and hovered elements are kept by element handle: a node that
// went between two messages is null, never a dangling pointer.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/scenegraph/Cy_ElementHandleManager.h"
#include "lumengine/scenegraph/Cy_SGControlNode.h"
#include "lumengine/window/Cy_TooltipWindow.h"
#include "lumengine/window/Cy_WindowInput.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <iterator>

namespace lumrt {
namespace {

// Turns presses, releases, moves, wheel turns and timers into script events, and picks the cursor
// and the non-client area. A press records the button, and for the left one also the element; the
// release compares elements to decide on onclick and ondblclick. MouseMove keeps hoveredElement
// and starts the hover timer, whose tick OnTimerMessage turns into onmousehover. lastMousePoint
// ties the calls together, so a method must finish its comparisons with the old point before
// storing the new one. Handlers can change the scene, which is why elements are kept as handles
// and looked up again.
bool KeyDown(int key)
{
    // The top bit is the key's state at this moment, not at the time the message was queued.
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

// The client coordinate the script sees under the window's zoom.
int32_t Unzoomed(int32_t value, int32_t zoom)
{
    // At zoom 200 a client x of 300 becomes 150. A zoom of 0 or less leaves the value alone, which
    // also avoids dividing by zero.
    return zoom != 100 && zoom > 0 ? value * 100 / zoom : value;
}

}  // namespace

Cy_XString Cy_Window::GetMouseButtonState() const
{
    // A release stores -1, which falls to the default and reads as "none".
    switch (mouseButton) {
    case 1: return Cy_XString(u"lbutton");
    case 2: return Cy_XString(u"rbutton");
    case 4: return Cy_XString(u"mbutton");
    case 5: return Cy_XString(u"xbutton1");
    case 6: return Cy_XString(u"xbutton2");
    default: return Cy_XString(u"none");
    }
}

Cy_EventResult Cy_Window::FireMouse(const char16_t* name, int32_t element, POINT client)
{
    Cy_ScriptFunction fn = Handler(name);
    // Leaving here saves the conversion, the key queries and the element look-up when no script
    // listens, which matters for moves.
    if (!fn)
        return {};
    POINT screen = client;
    ::ClientToScreen(hwnd, &screen);
    // A named local, so the string handed to the argument stays valid through the call.
    const Cy_XString button = GetMouseButtonState();
    const Cy_EventArg args[] = {
        Cy_EventArg::Handle(scriptObject), ElementArg(element),
        Cy_EventArg::Text(button.GetString(), button.GetLength()),
        Cy_EventArg::Bool(KeyDown(VK_MENU)), Cy_EventArg::Bool(KeyDown(VK_CONTROL)),
        Cy_EventArg::Bool(KeyDown(VK_SHIFT)),
        Cy_EventArg::Int(Unzoomed(client.x, zoom)), Cy_EventArg::Int(Unzoomed(client.y, zoom)),
        Cy_EventArg::Int(screen.x), Cy_EventArg::Int(screen.y)};
    return CyCallScriptEvent(fn, scriptObject, int(std::size(args)), args);
}

// related is the other side of the crossing: the element entered for a leave, the one left for an
// enter. 0 becomes a null argument.
void Cy_Window::FireEnterLeave(const char16_t* name, int32_t element, int32_t related, POINT client)
{
    Cy_ScriptFunction fn = Handler(name);
    if (!fn)
        return;
    POINT screen = client;
    ::ClientToScreen(hwnd, &screen);
    const Cy_XString button = GetMouseButtonState();
    const Cy_EventArg args[] = {
        Cy_EventArg::Handle(scriptObject), ElementArg(element), ElementArg(related),
        Cy_EventArg::Text(button.GetString(), button.GetLength()),
        Cy_EventArg::Bool(KeyDown(VK_MENU)), Cy_EventArg::Bool(KeyDown(VK_CONTROL)),
        Cy_EventArg::Bool(KeyDown(VK_SHIFT)), Cy_EventArg::Int(client.x), Cy_EventArg::Int(client.y),
        Cy_EventArg::Int(screen.x), Cy_EventArg::Int(screen.y)};
    CyCallScriptEvent(fn, scriptObject, int(std::size(args)), args);
}

void Cy_Window::OnLButtonDown(HWND, WPARAM, LPARAM lParam)
{
    ButtonDown(1, u"onlbuttondown", {int16_t(lParam & 0xFFFF), int16_t((lParam >> 16) & 0xFFFF)}, true, false);
}

void Cy_Window::ButtonDown(int32_t button, const char16_t* name, POINT client, bool left, bool contextMenu)
{
    if (!contextMenu)
        mouseButton = button;
    if (left) {
        ::KillTimer(hwnd, kTimerHover);
        HideTooltipWnd(nullptr);
        // With the capture, the release reaches this window even when the pointer has left it by
        // then.
        SetCapture(hwnd);
    }
    const int32_t element = ElementAt(client);
    // lastMousePoint is still the point before this press. If it lies on another element, the two
    // presses do not make a double click.
    if (ElementAt(lastMousePoint) != element)
        doubleClick = 0;
    // Only the left button records its element; OnLButtonUp compares against it.
    if (left)
        pressedElement = element;
    FireMouse(name, element, client);
    lastMousePoint = client;
}

void Cy_Window::OnLButtonUp(HWND, WPARAM, LPARAM lParam)
{
    const POINT client{int16_t(lParam & 0xFFFF), int16_t((lParam >> 16) & 0xFFFF)};
    // The capture ends before any handler runs, so a script that opens another window does not
    // leave the mouse tied to this one.
    ReleaseCapture();
    FireMouse(u"onlbuttonup", ElementAt(client), client);
    // The onlbuttonup handler may have started the close, and then no click may follow.
    if (closing.load())
        return;
    // Hit-tested again because the handler may have moved elements. A press and release over empty
    // ground match as 0 and 0, so onclick then fires with a null element. A double click fires
    // onclick first and ondblclick after it.
    if (eventTable && ElementAt(client) == pressedElement) {
        FireMouse(u"onclick", pressedElement, client);
        if (doubleClick) {
            doubleClick = 0;
            FireMouse(u"ondblclick", pressedElement, client);
        }
    }
    pressedElement = 0;
    lastMousePoint = client;
    mouseButton = -1;
}

void Cy_Window::ButtonUp(const char16_t* name, POINT client)
{
    const int32_t element = ElementAt(client);
    FireMouse(name, element, client);
    // These buttons have no stored pressed element, so the one under the last point is compared.
    // Unlike the left button, a double click fires ondblclick in place of onclick.
    if (ElementAt(lastMousePoint) == element) {
        if (doubleClick) {
            doubleClick = 0;
            FireMouse(u"ondblclick", element, client);
        } else {
            FireMouse(u"onclick", element, client);
        }
    }
    lastMousePoint = client;
    mouseButton = -1;
}

void Cy_Window::MouseMove(WPARAM, POINT client)
{
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = hwnd;
    track.dwHoverTime = HOVER_DEFAULT;
    // Windows drops the request once it has sent WM_MOUSELEAVE, so each move asks again; without
    // this only the first leave would be noticed.
    TrackMouseEvent(&track);
    // Windows can send a move when the pointer has not moved, and that must not fire events or
    // restart the hover timer.
    if (SamePoint(client, lastMousePoint))
        return;
    const int32_t element = ElementAt(client);
    if (element == hoveredElement) {
        FireMouse(u"onmousemove", element, client);
        Cy_SGNode* owner = scene.FindTooltipNode({lastMousePoint.x, lastMousePoint.y});
        if (!owner)
            return;
        tooltipDelay = CyWindowInputSettings().tooltipDelay;
        // Setting a running timer starts its wait afresh, so for type 2 the hover fires only after
        // the pointer has rested for the whole delay.
        if (owner->GetTooltipType() == 2)
            ::SetTimer(hwnd, kTimerHover, UINT(tooltipDelay), nullptr);
    } else {
        // Leave comes before enter: the leave gets the last point, the enter the new one.
        // hoveredElement keeps the old handle until both are done.
        if (hoveredElement) {
            FireEnterLeave(u"onmouseleave", hoveredElement, element, lastMousePoint);
            HideTooltipWnd(nullptr);
        }
        // Hiding the tooltip stops the hover timer, so the new timer has to be set after it.
        if (element) {
            FireEnterLeave(u"onmouseenter", element, hoveredElement, client);
            tooltipDelay = CyWindowInputSettings().tooltipDelay;
            ::SetTimer(hwnd, kTimerHover, UINT(tooltipDelay), nullptr);
        }
    }
    const bool noneBefore = hoveredElement == 0;
    hoveredElement = element;
    // WM_SETCURSOR comes before the move it belongs to, when no element was hovered yet and no
    // cursor could be chosen. Posting it again lets OnSetCursorMessage run with the new element.
    if (noneBefore)
        PostMessageW(hwnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), HTCLIENT);
    lastMousePoint = client;
}

void Cy_Window::ReevaluateHover(int x, int y)
{
    // With events off, hoveredElement is left as it was too.
    if (!FiresEvents())
        return;
    const POINT client{x, y};
    const int32_t element = ElementAt(client);
    // Same order as in MouseMove, but without timers, and lastMousePoint stays as it is.
    if (element != hoveredElement) {
        if (hoveredElement)
            FireEnterLeave(u"onmouseleave", hoveredElement, element, lastMousePoint);
        if (element)
            FireEnterLeave(u"onmouseenter", element, hoveredElement, client);
    }
    hoveredElement = element;
}

void Cy_Window::MouseWheel(WPARAM wParam, LPARAM lParam)
{
    // A wheel message gives screen coordinates, unlike presses and moves, so the client point has
    // to be derived.
    POINT screen{int16_t(lParam & 0xFFFF), int16_t((lParam >> 16) & 0xFFFF)};
    POINT client = screen;
    ::ScreenToClient(hwnd, &client);
    if (Cy_ScriptFunction fn = Handler(u"onmousewheel")) {
        const Cy_XString button = GetMouseButtonState();
        // The wheel distance is the signed high word of wParam: 0xFF88 is -120, one notch towards
        // the user.
        const Cy_EventArg args[] = {
            Cy_EventArg::Handle(scriptObject), ElementArg(ElementAt(client)),
            Cy_EventArg::Int(int16_t((wParam >> 16) & 0xFFFF)),
            Cy_EventArg::Text(button.GetString(), button.GetLength()),
            Cy_EventArg::Bool(KeyDown(VK_MENU)), Cy_EventArg::Bool(KeyDown(VK_CONTROL)),
            Cy_EventArg::Bool(KeyDown(VK_SHIFT)), Cy_EventArg::Int(client.x), Cy_EventArg::Int(client.y),
            Cy_EventArg::Int(screen.x), Cy_EventArg::Int(screen.y)};
        CyCallScriptEvent(fn, scriptObject, int(std::size(args)), args);
    }
    // The unsigned casts keep a negative x from spilling into the half that holds y: -1, 5 packs
    // as 0x0005FFFF. The message is posted whether or not a handler ran.
    const intptr_t packed = intptr_t(uint16_t(client.x)) | (intptr_t(uint16_t(client.y)) << 16);
    PostWindowMessage(kMsgHover, Cy_WndMsgParam::Integer(intptr_t(wParam)), Cy_WndMsgParam::Integer(packed));
}

void Cy_Window::OnTimerMessage(UINT_PTR id)
{
    // A window timer repeats until it is killed, so killing it first makes one rest of the pointer
    // give one event.
    if (id == kTimerHover) {
        ::KillTimer(hwnd, kTimerHover);
        FireMouse(u"onmousehover", ElementAt(lastMousePoint), lastMousePoint);
    } else if (id == kTimerTooltipHide) {
        ::KillTimer(hwnd, kTimerTooltipHide);
        tooltipVisible = 0;
        if (tooltipWindow && IsWindowVisible(tooltipWindow->hwnd))
            tooltipWindow->HideTooltip();
    } else if (id == kTimerWrapperTick) {
        // A control window's tick: the drag that hid its control may have
        // ended.
        TickParentWrappers();
    }
}

int Cy_Window::ShowTooltipWnd(Cy_SGNode* node, int, int)
{
    Cy_SGNode* owner = Cy_SceneGraph::FindTooltipOwner(node);
    if (!owner || closing.load())
        return 0;
    // The tooltip window is made on first use and kept for later shows.
    if (!tooltipWindow) {
        auto* tip = new Cy_TooltipWindow;  // null when memory is out
        if (!tip)
            return 0;
        // The reference is taken before Create, so a failed Create is undone by Release. The
        // member is set only on success, and the next call can try again.
        tip->AddRef();
        if (!tip->Create(0, 0, 0, 0, this)) {
            tip->Release();
            return 0;
        }
        tooltipWindow = tip;
    }
    const int type = owner->GetTooltipType();
    // Type 1 stands at the control's corner, the others at the pointer.
    const Cy_Point corner = owner->SGNode2Window({0, 0});
    POINT at = type == 1 ? POINT{corner.x, corner.y} : lastMousePoint;
    ::ClientToScreen(hwnd, &at);
    // A tooltip already on screen stays as it is, except for type 2, which gets its text and place
    // renewed.
    if (IsWindowVisible(tooltipWindow->hwnd) && type != 2)
        return 1;
    tooltipWindow->SetTooltipText(owner->GetTooltipText());
    tooltipWindow->ShowTooltip(at.x, at.y, 0, type);
    tooltipVisible = 1;
    ::SetTimer(hwnd, kTimerTooltipHide, kTooltipHideMs, nullptr);
    // The show's own answer tells whether the window was visible before,
    // which would make every first show read as a failure to the script.
    return IsWindowVisible(tooltipWindow->hwnd) ? 1 : 0;
}

// Stops a waiting hover as well, so no onmousehover follows the hide. The window argument is not
// used, and the answer is 1 even when no tooltip exists.
int Cy_Window::HideTooltipWnd(HWND)
{
    ::KillTimer(hwnd, kTimerHover);
    tooltipVisible = 0;
    if (tooltipWindow)
        tooltipWindow->HideTooltip();
    return 1;
}

HCURSOR Cy_Window::SetCursor(int cursorType)
{
    // Ids 100 to 200 name the engine's own cursors, of which it ships
    // none: the current cursor stays.
    if (cursorType >= 100 && cursorType <= 200)
        return GetCursor();
    // A null instance selects a system cursor by id, such as 32512 for the arrow. The return value
    // is the cursor that was replaced.
    return ::SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(cursorType)));
}

HCURSOR Cy_Window::SetCursor(HCURSOR cursor)
{
    return ::SetCursor(cursor);
}

HCURSOR Cy_Window::GetCursor()
{
    // Setting a cursor returns the one before it, so this reads the current cursor and the next
    // line puts it back.
    HCURSOR current = ::SetCursor(nullptr);
    ::SetCursor(current);
    return current;
}

void Cy_Window::SetNcHittestCursor(int hitTest)
{
    // Other areas, the client area among them, leave the cursor alone; OnSetCursorMessage looks
    // after the client area.
    switch (hitTest) {
    case HTCAPTION: ::SetCursor(LoadCursorW(nullptr, IDC_ARROW)); break;
    case HTLEFT: case HTRIGHT: ::SetCursor(LoadCursorW(nullptr, IDC_SIZEWE)); break;
    case HTTOP: case HTBOTTOM: ::SetCursor(LoadCursorW(nullptr, IDC_SIZENS)); break;
    case HTTOPLEFT: case HTBOTTOMRIGHT: ::SetCursor(LoadCursorW(nullptr, IDC_SIZENWSE)); break;
    case HTTOPRIGHT: case HTBOTTOMLEFT: ::SetCursor(LoadCursorW(nullptr, IDC_SIZENESW)); break;
    default: break;
    }
}

BOOL Cy_Window::GetCurrentMousePoint(Cy_Point* point)
{
    POINT at{};
    const BOOL ok = GetCursorPos(&at);
    // point may be null. It takes screen coordinates, or 0, 0 if the query fails.
    if (point)
        *point = {at.x, at.y};
    return ok;
}

LRESULT Cy_Window::OnSetCursorMessage(WPARAM wParam, LPARAM lParam)
{
    // The cast matters because HTERROR is -2 and arrives as 0xFFFE.
    const int hit = int16_t(lParam & 0xFFFF);
    if (hit == HTERROR)
        return DefWindowProcW(hwnd, WM_SETCURSOR, wParam, lParam);
    // Outside the client area OnNcHitTest has already set the cursor.
    if (hit != HTCLIENT)
        return 0;
    if (!hoveredElement)
        return 1;
    int32_t cursor = -1;
    {
        Cy_ElementHandleManager::Lock();
        Cy_SGNode** entry = Cy_ElementHandleManager::s_ElementHandleMap.Lookup(hoveredElement);
        Cy_SGNode* node = entry ? *entry : nullptr;
        // A negative type means that the control names no cursor, so the walk goes on to its
        // ancestors and the nearest one with a cursor wins. The lock is held because the walk uses
        // the nodes themselves.
        for (Cy_SGNode* n = node; n && cursor < 0; n = n->GetParent())
            if (n->IsControl())
                cursor = static_cast<Cy_SGControlNode*>(n)->GetCursorType();
        Cy_ElementHandleManager::Unlock();
        // Only compared with null here, as the node must not be used after the unlock.
        if (!node)
            return 0;
    }
    if (cursor >= 0)
        SetCursor(int(cursor));
    return 1;
}

LRESULT Cy_Window::OnNcHitTest(WPARAM wParam, LPARAM lParam)
{
    // The default answer stands unless the scene names an area of its own.
    LRESULT result = DefWindowProcW(hwnd, WM_NCHITTEST, wParam, lParam);
    const POINT client = ScreenToClientPoint(lParam);
    int32_t area = 0;
    {
        plat::CriticalSectionLock lock(scene.GetLock());
        if (Cy_SGNode* node = scene.FindHitAreaNode({client.x, client.y}))
            area = node->GetHitArea();
    }
    // The edge codes add up: 8 is left, 16 right, 32 top and 64 bottom, so 40 (32 + 8) is the top
    // left corner and 80 (64 + 16) the bottom right one. 2 makes the element act as a caption that
    // drags the window.
    switch (area) {
    case 1: result = HTCLIENT; break;
    case 2:
        SetNcHittestCursor(HTCAPTION);
        return HTCAPTION;
    case 8: result = HTLEFT; break;
    case 16: result = HTRIGHT; break;
    case 32: result = HTTOP; break;
    case 40: result = HTTOPLEFT; break;
    case 48: result = HTTOPRIGHT; break;
    case 64: result = HTBOTTOM; break;
    case 72: result = HTBOTTOMLEFT; break;
    case 80: result = HTBOTTOMRIGHT; break;
    default: break;
    }
    SetNcHittestCursor(int(result));
    return result;
}

}  // namespace lumrt
