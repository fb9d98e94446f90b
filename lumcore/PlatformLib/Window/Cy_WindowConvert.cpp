// Message conversion: how a Windows message becomes an engine message
// record. ConvertToWindowMsg fills the header, picks the form and the code
// and chooses the target canvas (the captured canvas, the canvas under the
// pointer, the focused canvas or the root canvas, by message kind);
// ConverToMouseMessage and ConvertToInputMessage fill the pointer and key
// forms.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/AppServices/Cy_PointerSettings.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_HotKey.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinUser.h"

namespace {

// WM_IME_COMPOSITION's lParam bits the conversion looks at.
constexpr LPARAM kGcsCompReadAttr = 0x0002;
constexpr LPARAM kGcsCompStr = 0x0008;
constexpr LPARAM kGcsResultStr = 0x0800;

// The pointer table: engine code by Windows message, 0x200 to 0x20D.
constexpr uint32_t kPointerCodes[] = {1024, 1041, 1042, 1047, 1057, 1058, 1063,
                                      1073, 1074, 1079, 1152, 1089, 1090, 1095};

// Reads the three modifier keys in one call and turns each pressed one into the engine bit at the
// same index. kModifiers and kBits are parallel arrays, so an entry added or moved in one must be
// matched in the other. Control and Shift held together give CY_KEY_CTRL | CY_KEY_SHIFT.
int32_t ModifierKeys()
{
    static constexpr int kModifiers[] = {VK_MENU, VK_CONTROL, VK_SHIFT};
    static constexpr int32_t kBits[] = {CY_KEY_ALT, CY_KEY_CTRL, CY_KEY_SHIFT};
    SHORT states[3] = {};
    plat::GetKeyStates(kModifiers, states, 3);
    int32_t keys = 0;
    for (int i = 0; i < 3; ++i)
        if (states[i] & 0x8000)
            keys |= kBits[i];
    return keys;
}

// GetKeyState reports "down" in the high bit and the toggle state in the low bit, so the mask is
// needed: a plain non-zero test would also be true for a released key that is toggled on.
bool IsKeyDown(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// A message arrives in a buffer large enough for any record. Converting it
// widens the common header in place into the record its kind uses: the
// header is kept, the rest cleared and the size set to the record's.
template <class Record>
Record* WidenRecord(CY_WINDOW_MESSAGE_ARGUMENT* header)
{
    // The header and the record share the same storage, so the header has to be copied out before
    // the assignment below clears it.
    const CY_WINDOW_MESSAGE_ARGUMENT saved = *header;
    auto* record = static_cast<Record*>(header);
    *record = Record{};
    // Only the base part is written back, which leaves the fields the wider record adds at their
    // defaults. The restored size is still that of the header, hence the next step.
    static_cast<CY_WINDOW_MESSAGE_ARGUMENT&>(*record) = saved;
    record->size = sizeof(Record);
    return record;
}

}  // namespace

// Asks for the left button through CyGetAsyncKeyState, which exchanges the buttons when the user
// has swapped them. The answer is the state at the time of the call, not the state at the time of
// the message.
bool Cy_Window::IsPrimaryButtonDown()
{
    return CyGetAsyncKeyState(VK_LBUTTON) != 0;
}

Cy_Canvas* Cy_Window::CapturedCanvas()
{
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    return focusState ? focusState->GetGlobalCapturedWindow() : nullptr;
}

Cy_Canvas* Cy_Window::FocusedCanvas()
{
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    return focusState ? focusState->GetGlobalFocusedWindow() : nullptr;
}

// The default receiver for window-level messages: the canvas holding the capture or, when there is
// none or no focus state exists, the root canvas of this window.
Cy_Canvas* Cy_Window::CapturedOrRoot()
{
    Cy_Canvas* captured = CapturedCanvas();
    return captured ? captured : m_rootCanvas;
}

// The kinds are tried in a fixed order: control messages, pointer messages, the switch, the key
// ranges, and last a plain pass-through. The target starts as the root canvas, so a path that does
// not choose one leaves the message with the root. The buffer behind record must be able to hold
// the widest form, since several paths widen it in place.
int Cy_Window::ConvertToWindowMsg(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                  CY_WINDOW_MESSAGE_ARGUMENT* record)
{
    *record = CY_WINDOW_MESSAGE_ARGUMENT{.size = sizeof(CY_WINDOW_MESSAGE_ARGUMENT),
                                         .window = this,
                                         .target = m_rootCanvas,
                                         .hwnd = hwnd,
                                         .message = message,
                                         .wParam = wParam,
                                         .lParam = lParam};

    // Tested before any other kind, so a control message never reaches the pointer or key
    // conversion, and the return value is whatever ConvertControlMessage gives.
    if (IsControlMessage(message))
        return ConvertControlMessage(record);

    // The hover and push timers are treated as pointer messages because they end up as hover and
    // push codes at the cursor position. Any other timer falls through to the WM_TIMER case below.
    if ((message >= WM_MOUSEMOVE && message <= WM_XBUTTONDBLCLK) || message == WM_NCMOUSEMOVE ||
        (message == WM_TIMER && (wParam == CY_TIMER_HOVER || wParam == CY_TIMER_PUSH))) {
        ConverToMouseMessage(record);
        return 1;
    }

    switch (message) {
    case WM_TIMER: {
        auto* timer = WidenRecord<CY_WINMSG_STATE_ARG>(record);
        timer->code = CYWM_TIMER;
        Cy_Canvas* canvas = nullptr;
        UINT callerId = 0;
        // A known timer id leads back to the canvas that owns it, and wParam is replaced by the id
        // that the canvas knows. An unknown id keeps its wParam and goes to the captured or root
        // canvas.
        if (FindTimer(static_cast<UINT>(wParam), &canvas, &callerId)) {
            timer->target = canvas;
            timer->wParam = callerId;
        } else {
            timer->target = CapturedOrRoot();
        }
        timer->canvas = timer->target;
        return 1;
    }
    case WM_MOUSELEAVE:
        record->code = CYWM_MOUSELEAVE;
        return 1;
    case WM_SETCURSOR: {
        record->code = CYWM_SETCURSOR;
        if (Cy_Canvas* captured = CapturedCanvas()) {
            record->target = captured;
            return 1;
        }
        // Without a live, enabled window no canvas may choose the cursor. With a null target,
        // DispatchWindowMessage still runs the message maps but returns before it reaches a
        // canvas.
        if (!m_hwnd || !IsWindow(m_hwnd) || !IsWindowEnabled(m_hwnd)) {
            record->target = nullptr;
            return 1;
        }
        POINT cursor{};
        GetCursorPos(&cursor);
        RECT rect{};
        ::GetWindowRect(m_hwnd, &rect);
        // The hit test takes the cursor relative to the window's corner: a cursor at 500,300 over
        // a window at 400,250 is tested at 100,50. A miss keeps the root canvas set at the start.
        if (Cy_Canvas* hit = HitTestCanvases(Cy_Point(cursor.x - rect.left, cursor.y - rect.top)))
            record->target = hit;
        return 1;
    }
    case WM_CAPTURECHANGED: {
        auto* state = WidenRecord<CY_WINMSG_STATE_ARG>(record);
        // A capture change reported for another window handle keeps its raw message number and
        // must not disturb this window's press, drag or timers.
        if (hwnd != m_hwnd) {
            state->code = message;
            return 1;
        }
        state->code = CYWM_CAPTURECHANGED;
        // The target has to be read before the captured canvas is cleared below. In the other
        // order the canvas that loses the capture would not be told, and the message would go to
        // the root.
        state->target = CapturedOrRoot();
        state->canvas = state->target;
        // lParam names the window that gains the capture. If it is an engine window the global
        // captured canvas is kept; it is cleared when the capture goes to a foreign window or to
        // none.
        if (!GetWindowObject(reinterpret_cast<HWND>(lParam)))
            if (Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal()))
                focusState->SetGlobalCapturedWindow(nullptr);
        // Losing the capture ends the current press: the window flags, the drag mode, the drag
        // data and the push and hover timers are all reset, so a later move cannot continue a drag
        // whose release may never arrive here.
        m_dragStarted = 0;
        m_leftButtonDown = 0;
        g_DragDropMgr.ClearDragArg();
        g_DragDropMgr.SetDragMode(0);
        g_DragDropMgr.SetDragDataObject(nullptr);
        g_DragDropMgr.SetDragCanvas(nullptr);
        if (m_hwnd) {
            ::KillTimer(m_hwnd, CY_TIMER_PUSH);
            ::KillTimer(m_hwnd, CY_TIMER_HOVER);
        }
        return 1;
    }
    case WM_ACTIVATE: {
        auto* activate = WidenRecord<CY_WINMSG_ACTIVATE_ARG>(record);
        // WM_ACTIVATE packs two values in wParam: the low word tells activation from deactivation,
        // the high word is non-zero for a minimized window.
        activate->code = LOWORD(wParam) == WA_INACTIVE ? CYWM_INACTIVATE : CYWM_ACTIVATE;
        activate->minimized = HIWORD(wParam);
        // The other window has a canvas to report only if it belongs to the engine; otherwise
        // otherCanvas keeps its default.
        if (Cy_Window* other = GetWindowObject(reinterpret_cast<HWND>(lParam)))
            activate->otherCanvas = other->m_rootCanvas;
        activate->target = CapturedOrRoot();
        m_hotkeyConsumed = 0;
        return 1;
    }
    case WM_ACTIVATEAPP: {
        auto* state = WidenRecord<CY_WINMSG_STATE_ARG>(record);
        state->code = CYWM_ACTIVATEAPP;
        state->target = CapturedOrRoot();
        state->value = static_cast<int32_t>(wParam);
        return 1;
    }
    case WM_SIZE:
        ConvertSize(record);
        return 1;
    case WM_NCHITTEST: {
        record->code = CYWM_NCHITTEST;
        if (Cy_Canvas* captured = CapturedCanvas()) {
            record->target = captured;
            return 1;
        }
        // WM_NCHITTEST carries screen coordinates, while the canvases are tested in client
        // coordinates. GET_X_LPARAM and GET_Y_LPARAM keep the sign, which matters on a monitor
        // left of or above the primary one.
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (m_hwnd)
            ::ScreenToClient(m_hwnd, &point);
        if (Cy_Canvas* hit = HitTestCanvases(Cy_Point(point.x, point.y)))
            record->target = hit;
        return 1;
    }
    case WM_GETMINMAXINFO:
        record->code = CYWM_GETMINMAXINFO;
        record->target = CapturedOrRoot();
        return 1;
    case WM_SYSCOMMAND:
    case WM_CLOSE:
    case WM_GETICON: {
        auto* value = WidenRecord<CY_WINMSG_VALUE_ARG>(record);
        value->code = message == WM_SYSCOMMAND ? CYWM_SYSCOMMAND : message == WM_CLOSE ? CYWM_CLOSE : CYWM_GETICON;
        // Only WM_GETICON passes its wParam on, as the kind of icon asked for. The other two
        // messages report a fixed 1.
        value->value = message == WM_GETICON ? static_cast<int32_t>(wParam) : 1;
        return 1;
    }
    // From here to WM_NCLBUTTONUP only the code changes: the record keeps the header form and the
    // root canvas as its target.
    case WM_DESTROY: record->code = CYWM_DESTROY; return 1;
    case WM_WINDOWPOSCHANGING: record->code = CYWM_WINDOWPOSCHANGING; return 1;
    case WM_MOVE: record->code = CYWM_MOVE; return 1;
    case WM_NCLBUTTONDOWN: record->code = CYWM_NCLBUTTONDOWN; return 1;
    case WM_NCLBUTTONDBLCLK: record->code = CYWM_NCLBUTTONDBLCLK; return 1;
    case WM_ENTERSIZEMOVE: record->code = CYWM_ENTERSIZEMOVE; return 1;
    case WM_EXITSIZEMOVE: record->code = CYWM_EXITSIZEMOVE; return 1;
    case WM_SETTEXT: record->code = CYWM_SETTEXT; return 1;
    case WM_NCCALCSIZE: record->code = CYWM_NCCALCSIZE; return 1;
    case WM_COMMAND: record->code = CYWM_COMMAND; return 1;
    case WM_DISPLAYCHANGE: record->code = CYWM_DISPLAYCHANGE; return 1;
    case WM_COPYDATA: record->code = CYWM_COPYDATA; return 1;
    case WM_NCLBUTTONUP: record->code = CYWM_NONE; return 1;
    case WM_TOUCH: {
        record->code = CYWM_TOUCH;
        if (Cy_Canvas* captured = CapturedCanvas()) {
            record->target = captured;
            return 1;
        }
        POINT cursor{};
        GetCursorPos(&cursor);
        if (m_hwnd)
            ::ScreenToClient(m_hwnd, &cursor);
        if (Cy_Canvas* hit = HitTestCanvases(Cy_Point(cursor.x, cursor.y)))
            record->target = hit;
        return 1;
    }
    case WM_IME_SETCONTEXT:
    case WM_IME_COMPOSITION:
        // The composition string bit is tested before the result bit, so a message that carries
        // both kGcsCompStr and kGcsResultStr takes the value form. The target is null when no
        // canvas has the focus.
        if (message == WM_IME_SETCONTEXT || (lParam & kGcsCompStr)) {
            auto* value = WidenRecord<CY_WINMSG_VALUE_ARG>(record);
            value->code = message == WM_IME_SETCONTEXT ? CYWM_IMESETCONTEXT : CYWM_IMECOMPOSITION;
            value->target = FocusedCanvas();
            return 1;
        }
        if (lParam & (kGcsResultStr | kGcsCompReadAttr)) {
            auto* change = WidenRecord<CY_WINMSG_CHARCHANGE_ARG>(record);
            change->code = CYWM_IMECOMPOSITION;
            change->target = FocusedCanvas();
            return 1;
        }
        // Reached by a WM_IME_COMPOSITION with none of the three bits set, for instance with
        // lParam 0. It is still addressed to the focused canvas but carries no engine code.
        record->code = CYWM_NONE;
        record->target = FocusedCanvas();
        return 1;
    default:
        break;
    }

    // WM_IME_COMPOSITION and WM_IME_SETCONTEXT lie inside these ranges, but the switch has already
    // returned for them, so they do not arrive here as key messages.
    if ((message >= WM_KEYFIRST && message <= 0x10F) || (message >= 0x281 && message <= 0x286) ||
        message == WM_IME_KEYDOWN || message == WM_IME_KEYUP) {
        ConvertToInputMessage(record);
        return 1;
    }

    // Any message not named above keeps its Windows number as its engine code and goes to the root
    // canvas.
    record->code = message;
    return 1;
}

// Works in stages that build on each other: position and code, then buttons, then corrections for
// the wheel and the timers, then the target. The target comes after the corrections because the
// hit test uses the final x and y.
int Cy_Window::ConverToMouseMessage(CY_WINDOW_MESSAGE_ARGUMENT* header)
{
    auto* record = WidenRecord<CY_WINMSG_MOUSE_ARG>(header);
    record->mouseReserved = -1;
    const UINT message = record->message;
    const LPARAM lParam = record->lParam;
    const WPARAM wParam = record->wParam;

    RECT windowRect{};
    if (m_hwnd)
        ::GetWindowRect(m_hwnd, &windowRect);
    // A non-client move reports screen coordinates and is converted to client ones; the button and
    // move messages in the other branch report client coordinates and get the window's corner
    // added. A point 10,20 in a window at 400,250 becomes screen 410,270.
    if (message == WM_NCMOUSEMOVE) {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        record->screenX = point.x;
        record->screenY = point.y;
        if (m_hwnd)
            ::ScreenToClient(m_hwnd, &point);
        record->x = point.x;
        record->y = point.y;
        record->code = CYWM_MOUSEMOVE;
    } else {
        record->x = GET_X_LPARAM(lParam);
        record->y = GET_Y_LPARAM(lParam);
        record->screenX = record->x + windowRect.left;
        record->screenY = record->y + windowRect.top;
        // The table is indexed by the distance from WM_MOUSEMOVE: WM_LBUTTONDOWN is 0x201, index
        // 1, code 1041. An engine timer lies outside the range and keeps CYWM_NONE until the end
        // of the method.
        record->code = message >= WM_MOUSEMOVE && message <= WM_XBUTTONDBLCLK ? kPointerCodes[message - WM_MOUSEMOVE]
                                                                              : CYWM_NONE;
    }
    record->keys = ModifierKeys();

    // A code splits into a button group, its multiple of 16, and an action in the low four bits.
    // Middle and X buttons are moved to the shared group 1120 with the action kept: 1074 is group
    // 1072 with action 2 and becomes 1122. After that only the buttons field tells them apart.
    const uint32_t low = record->code & 0xF;
    switch (record->code & ~0xFu) {
    // A move has no button of its own, so the buttons held during it are collected from wParam.
    // The press and release groups below name the button that changed instead.
    case 1024:
        if (wParam & MK_LBUTTON)
            record->buttons |= CY_MOUSE_LBUTTON;
        if (wParam & MK_RBUTTON)
            record->buttons |= CY_MOUSE_RBUTTON;
        if (wParam & MK_MBUTTON)
            record->buttons |= CY_MOUSE_MBUTTON;
        if (wParam & MK_XBUTTON1)
            record->buttons |= CY_MOUSE_XBUTTON1;
        if (wParam & MK_XBUTTON2)
            record->buttons |= CY_MOUSE_XBUTTON2;
        break;
    case 1040:
        record->buttons = CY_MOUSE_LBUTTON;
        break;
    case 1056:
        record->buttons = CY_MOUSE_RBUTTON;
        break;
    case 1072:
        record->buttons = CY_MOUSE_MBUTTON;
        record->code = 1120 + low;
        break;
    case 1088:
        record->buttons |= CY_MOUSE_XBUTTON1;
        record->code = 1120 + low;
        break;
    case 1152:
        record->buttons = CY_MOUSE_WHEEL;
        break;
    default:
        break;
    }

    const bool wheel = record->code == CYWM_MOUSEWHEEL;
    // Wheel messages carry screen coordinates in lParam, so the position worked out above as if
    // from client coordinates is replaced here.
    if (wheel) {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        record->screenX = point.x;
        record->screenY = point.y;
        if (m_hwnd)
            ::ScreenToClient(m_hwnd, &point);
        record->x = point.x;
        record->y = point.y;
        // The cast keeps the sign of the rotation: a high word of 0xFF88 becomes -120, one notch
        // towards the user.
        record->wheelDelta = static_cast<int16_t>(HIWORD(wParam));
        // Three lines stay in force if the system setting cannot be read. The "one page at a time"
        // setting, WHEEL_PAGESCROLL, is the largest UINT and arrives in wheelLines as -1.
        UINT lines = 3;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
        record->wheelLines = static_cast<int32_t>(lines);
    }

    const bool engineTimer = message == WM_TIMER;
    // A timer message has no position in lParam, so the current cursor position is used in its
    // place.
    if (engineTimer) {
        POINT cursor{};
        GetCursorPos(&cursor);
        record->screenX = cursor.x;
        record->screenY = cursor.y;
        record->x = cursor.x - windowRect.left;
        record->y = cursor.y - windowRect.top;
    }

    // Capture wins over the hit test for all pointer messages, the wheel included.
    if (Cy_Canvas* captured = CapturedCanvas()) {
        record->target = captured;
    } else {
        if (Cy_Canvas* hit = HitTestCanvases(Cy_Point(record->x, record->y)))
            record->target = hit;
        if (wheel) {
            // If either bit of 0x11 is set in the application flags, the wheel follows the focus
            // rather than the pointer, and the target becomes null when nothing has the focus.
            Cy_PointerSettings* pointer = Cy_PointerSettingsOf(GetPlatformGlobal());
            if (pointer && (pointer->GetApplicationFlags() & 0x11))
                record->target = FocusedCanvas();
        }
    }

    // Hover counts only with the button up and push only with it down. A timer that fires in the
    // wrong state keeps CYWM_NONE.
    if (engineTimer) {
        const bool down = IsPrimaryButtonDown();
        if (wParam == CY_TIMER_HOVER && !down)
            record->code = CYWM_MOUSEHOVER;
        else if (wParam == CY_TIMER_PUSH && down)
            record->code = CYWM_MOUSEPUSH;
    }
    return 0;
}

int Cy_Window::ConvertToInputMessage(CY_WINDOW_MESSAGE_ARGUMENT* header)
{
    const UINT message = header->message;
    if (message == WM_CHAR || message == WM_SYSCHAR || message == WM_IME_CHAR) {
        auto* record = WidenRecord<CY_WINMSG_CHAR_ARG>(header);
        record->code = CYWM_CHAR;
        // A WM_CHAR goes to the canvas that received the key press, even if that press moved the
        // focus in the meantime. The focused canvas is used when no press is remembered, and for
        // the system and IME characters.
        record->target = (message == WM_CHAR && m_keyDownCanvas) ? m_keyDownCanvas : FocusedCanvas();
        return 0;
    }

    auto* record = WidenRecord<CY_WINMSG_KEY_ARG>(header);
    record->keys = ModifierKeys();
    record->virtualKey = static_cast<int32_t>(record->wParam);
    record->target = FocusedCanvas();
    // Messages outside the four press and release kinds, such as WM_IME_KEYDOWN, get CYWM_NONE but
    // still carry the modifiers, the virtual key and the target.
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        record->code = CYWM_KEYDOWN;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        record->code = CYWM_KEYUP;
        break;
    default:
        record->code = CYWM_NONE;
        break;
    }
    // Remembers the receiver for the WM_CHAR that follows. This must come before the redirection
    // below, so that the remembered canvas is the focused one and not its root.
    if (message == WM_KEYDOWN || message == WM_IME_KEYDOWN)
        m_keyDownCanvas = record->target;
    else if (message == WM_KEYUP)
        m_keyDownCanvas = nullptr;
    // Up or Down pressed with a Windows key concerns the window as a whole, so it is sent to the
    // root canvas of the focused canvas.
    if (message == WM_KEYDOWN && (record->wParam == VK_UP || record->wParam == VK_DOWN) &&
        (IsKeyDown(VK_LWIN) || IsKeyDown(VK_RWIN)) && record->target)
        record->target = record->target->GetRootCanvas();
    return 0;
}

void Cy_Window::ConvertSize(CY_WINDOW_MESSAGE_ARGUMENT* header)
{
    auto* record = WidenRecord<CY_WINMSG_SIZE_ARG>(header);
    record->code = CYWM_SIZE;
    record->sizeType = static_cast<int32_t>(record->wParam);

    // For a maximized window the size and position come from the monitor's work area. If the
    // monitor query fails, the size in the message stands and no position is reported.
    if (record->wParam == SIZE_MAXIMIZED && m_hwnd) {
        // The work area of the window's monitor; there is no task bar to
        // leave room for, so the work area is taken as it is.
        MONITORINFO info{};
        info.cbSize = sizeof(MONITORINFO);
        if (GetMonitorInfoW(MonitorFromWindow(m_hwnd, MONITOR_DEFAULTTONEAREST), &info)) {
            const RECT& work = info.rcWork;
            const int32_t width = work.right - work.left;
            const int32_t height = work.bottom - work.top;
            // The size is packed back into lParam the way WM_SIZE has it, so the code below
            // unpacks both sources alike. A 1920 by 1040 work area gives 0x04100780.
            record->lParam = static_cast<LPARAM>((static_cast<uint32_t>(height & 0xFFFF) << 16) |
                                                 static_cast<uint32_t>(width & 0xFFFF));
            record->hasPosition = 1;
            record->left = work.left;
            record->top = work.top;
        }
    }
    record->width = static_cast<int16_t>(LOWORD(static_cast<uintptr_t>(record->lParam)));
    record->height = static_cast<int16_t>(HIWORD(static_cast<uintptr_t>(record->lParam)));
    record->one = 1;

    // Only the extent changes: the canvas rectangle keeps its left and top, and its right and
    // bottom follow from the new size.
    m_canvasRect = Cy_Rect(m_canvasRect.left, m_canvasRect.top, m_canvasRect.left + record->width,
                           m_canvasRect.top + record->height);
    // A refused size leaves no back buffer: the window paints nothing until
    // a size that fits comes.
    if (m_painter && record->width > 0 && record->height > 0)
        (void)m_painter->GetWindowImageBitmap().Resize(record->width, record->height);
}

// --- the hot-key code of a key message --------------------------------------

int Cy_HotKey::ConvToKeyCode(const CY_WINMSG_KEY_ARG& key)
{
    // The modifier bits sit above the low byte, which holds the virtual key: modifiers 2 with key
    // 116 give 2 * 256 + 116 = 628. The code is unique as long as the virtual key stays below 256.
    return key.keys * 256 + key.virtualKey;
}
