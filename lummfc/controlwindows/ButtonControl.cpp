// The "Button" window class: push buttons (plain and default), check
// boxes (two and three states, plain and automatic), radio buttons (plain
// and automatic, grouped by WS_GROUP), group boxes and owner-drawn
// buttons.
//
// A press (left button, or the space bar while focused) pushes the button
// and captures the mouse; releasing it over the button clicks: automatic
// kinds change their check first (an automatic radio button unchecks the
// other automatic radio buttons of its group), then the parent hears
// BN_CLICKED. BM_CLICK clicks an enabled button directly.
#include "controlwindows/ButtonControl_p.h"

#include "controlwindows/ControlText_p.h"
#include "platform/window/WinGdi.h"

namespace lummfc::controls {

namespace {

// Turns window messages into button state and parent notifications. Mouse and space bar share one
// path: Press starts tracking, SetPushed follows the pointer, and Release ends tracking and may go
// on to Click. Check changes pass through SetCheck, which holds them to the limit given here for
// the button's type. The type is read from the window style each time, so a change by BM_SETSTYLE
// counts at once. Notifications and focus changes run other code that may destroy the window,
// hence the Alive tests before state is used again.
UINT ButtonMaxCheck(DWORD type)
{
    switch (type) {
    case BS_3STATE:
    case BS_AUTO3STATE:
        return BST_INDETERMINATE;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return BST_CHECKED;
    // Kinds without a mark have a limit of zero, so SetCheck cannot check them.
    default:
        return BST_UNCHECKED;
    }
}

bool IsRadioKind(DWORD type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }

}  // namespace

DWORD ButtonControl::Type() const { return Style() & BS_TYPEMASK; }

// Tells the dialog manager what kind of button this is; it uses the answer to move the default
// button and to handle radio groups.
LRESULT ButtonControl::DialogCode() const
{
    switch (Type()) {
    case BS_PUSHBUTTON:
    case BS_PUSHBOX:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX:
        return DLGC_STATIC;
    default:
        return DLGC_BUTTON;
    }
}

void ButtonControl::SetCheck(UINT check)
{
    UINT limit = ButtonMaxCheck(Type());
    // Too large a value is lowered, not refused: BST_INDETERMINATE (2) sent to a two-state check
    // box becomes BST_CHECKED (1).
    if (check > limit)
        check = limit;
    if (IsRadioKind(Type())) {
        // A checked radio button is where Tab enters its group.
        LONG style = GetWindowLongW(m_hwnd, GWL_STYLE);
        LONG wanted = check ? (style | static_cast<LONG>(WS_TABSTOP)) : (style & ~static_cast<LONG>(WS_TABSTOP));
        // Writing the style sends style-change messages, so it is done only when the tab stop
        // really changes.
        if (wanted != style)
            SetWindowLongW(m_hwnd, GWL_STYLE, wanted);
    }
    if (check != m_check) {
        m_check = check;
        Redraw();
    }
}

void ButtonControl::SetPushed(bool pushed)
{
    // Mouse moves call this repeatedly while tracking; without this test each one would redraw and
    // notify again.
    if (pushed == m_pushed)
        return;
    m_pushed = pushed;
    Redraw();
    if (Style() & BS_NOTIFY)
        Notify(pushed ? BN_HILITE : BN_UNHILITE);
}

void ButtonControl::Click()
{
    switch (Type()) {
    case BS_AUTOCHECKBOX:
        SetCheck(m_check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        // Steps 0, 1, 2 and back to 0: unchecked, checked, indeterminate.
        SetCheck((m_check + 1) % 3);
        break;
    case BS_AUTORADIOBUTTON:
        SetCheck(BST_CHECKED);
        ForEachInGroup(m_hwnd, [this](HWND w) {
            // The low style bits mean something else in other window classes, so a match is only a
            // candidate until the class name confirms a button. Plain radio buttons in the group
            // are left alone.
            if (w != m_hwnd && (GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
                WCHAR name[16];
                if (GetClassNameW(w, name, 16) > 0 && std::u16string_view(name) == WC_BUTTONW)
                    SendMessageW(w, BM_SETCHECK, BST_UNCHECKED, 0);
            }
        });
        break;
    default:
        break;
    }
    // Comes last because the parent sees the new check state here and may destroy the window in
    // its handler.
    Notify(BN_CLICKED);
}

void ButtonControl::Press()
{
    m_tracking = true;
    SetCapture(m_hwnd);
    SetPushed(true);
}

// Ends a press begun by Press, and does nothing without one. A click needs both the caller's
// consent and a button that was still pushed.
void ButtonControl::Release(bool click)
{
    if (!m_tracking)
        return;
    // Cleared before the capture is given up: ReleaseCapture sends WM_CAPTURECHANGED, whose
    // handler would otherwise enter here a second time.
    m_tracking = false;
    // Saved before the button is raised. It is false when the pointer was dragged off, which is
    // how a press is abandoned.
    bool wasPushed = m_pushed;
    SetPushed(false);
    if (!Alive())
        return;
    // The capture goes before Click, so a parent that opens a dialog from BN_CLICKED does not find
    // the mouse still held.
    if (GetCapture() == m_hwnd)
        ReleaseCapture();
    if (click && wasPushed && Alive())
        Click();
}

bool ButtonControl::Inside(LPARAM lParam) const
{
    RECT client;
    GetClientRect(m_hwnd, &client);
    // With the mouse captured, positions can lie left of or above the window; these macros keep
    // the sign, so they come out negative and not as large numbers.
    int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

void ButtonControl::ShapeGroupBox()
{
    // A window that has stopped being a group box gets its full area back, once, as m_shaped
    // records.
    if (Type() != BS_GROUPBOX) {
        if (m_shaped) {
            SetWindowRgn(m_hwnd, nullptr, TRUE);
            m_shaped = false;
        }
        return;
    }
    // A group box shows only its frame and caption: what lies inside is
    // the controls it groups, drawn by themselves.
    RECT client;
    GetClientRect(m_hwnd, &client);
    int captionBottom = TextHeight(m_font);
    HRGN shape = CreateRectRgn(0, 0, client.right, client.bottom);
    // The hole cut from the window: for a 100 by 60 box with a caption 13 high it spans 2 to 98
    // across and 13 to 58 down.
    HRGN inside = CreateRectRgn(2, captionBottom, client.right - 2, client.bottom - 2);
    CombineRgn(shape, shape, inside, RGN_DIFF);
    DeleteObject(inside);
    // The system owns the region after this call, so it is not deleted here, unlike the inner one.
    SetWindowRgn(m_hwnd, shape, TRUE);
    m_shaped = true;
}

LRESULT ButtonControl::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleFont(message, wParam, lParam, &result)) {
        // The caption's height depends on the font, so the hole has to be cut again.
        if (message == WM_SETFONT)
            ShapeGroupBox();
        return result;
    }
    switch (message) {
    case WM_CREATE:
    case WM_SIZE:
        ShapeGroupBox();
        return 0;
    case WM_NCHITTEST:
        // The mouse passes through a group box to what it groups.
        if (Type() == BS_GROUPBOX)
            return HTTRANSPARENT;
        return DefWindowProcW(m_hwnd, message, wParam, lParam);
    case WM_GETDLGCODE:
        return DialogCode();
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        // Nonzero reports the background as dealt with, which keeps DefWindowProcW from erasing it
        // before Paint runs.
        return 1;
    case WM_ENABLE:
        Redraw();
        return 0;
    case WM_SETTEXT:
        // The default procedure stores the text first, so the redraw shows the new one.
        result = DefWindowProcW(m_hwnd, message, wParam, lParam);
        Redraw();
        return result;
    case WM_LBUTTONDBLCLK:
        if (Type() == BS_RADIOBUTTON || Type() == BS_AUTORADIOBUTTON || Type() == BS_OWNERDRAW ||
            Type() == BS_USERBUTTON || (Style() & BS_NOTIFY)) {
            Notify(BN_DOUBLECLICKED);
            return 0;
        }
        // For the remaining kinds the second click of a pair is an ordinary press, so quick
        // clicking loses none.
        [[fallthrough]];
    case WM_LBUTTONDOWN:
        if (Type() == BS_GROUPBOX)
            return 0;
        SetFocus(m_hwnd);
        // Focus handlers may destroy the window or send the focus elsewhere; then no press begins.
        if (Alive() && GetFocus() == m_hwnd)
            Press();
        return 0;
    case WM_MOUSEMOVE:
        if (m_tracking)
            SetPushed(Inside(lParam));
        return 0;
    case WM_LBUTTONUP:
        Release(Inside(lParam));
        return 0;
    case WM_CAPTURECHANGED:
        // Another window took the mouse, so the press ends without a click. Capture passing to
        // this same window is ignored.
        if (m_tracking && reinterpret_cast<HWND>(lParam) != m_hwnd)
            Release(false);
        return 0;
    case WM_KEYDOWN:
        // A held key repeats WM_KEYDOWN; the tracking test lets just the first one press.
        if (wParam == VK_SPACE && !m_tracking && Type() != BS_GROUPBOX)
            Press();
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE)
            Release(true);
        return 0;
    case WM_SETFOCUS:
        m_focused = true;
        Redraw();
        if (Style() & BS_NOTIFY)
            Notify(BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        m_focused = false;
        // Losing the focus cancels a press in progress, and this may notify the parent, hence the
        // test that follows.
        Release(false);
        if (!Alive())
            return 0;
        Redraw();
        if (Style() & BS_NOTIFY)
            Notify(BN_KILLFOCUS);
        return 0;
    case BM_GETCHECK:
        return m_check;
    case BM_SETCHECK:
        SetCheck(static_cast<UINT>(wParam));
        return 0;
    case BM_GETSTATE:
        // The check value fills the low bits and the flags are added: checked, pushed and focused
        // gives 1 + 4 + 8 = 13.
        return m_check | (m_pushed ? BST_PUSHED : 0) | (m_focused ? BST_FOCUS : 0);
    case BM_SETSTATE:
        // Changes the look without tracking or capture, so a later release does not click.
        SetPushed(wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        LONG style = GetWindowLongW(m_hwnd, GWL_STYLE);
        // Only the type bits are taken from wParam; the window's other style bits stay as they
        // are.
        SetWindowLongW(m_hwnd, GWL_STYLE, (style & ~static_cast<LONG>(BS_TYPEMASK)) |
                                              static_cast<LONG>(wParam & BS_TYPEMASK));
        ShapeGroupBox();
        if (LOWORD(static_cast<uintptr_t>(lParam)))
            Redraw();
        return 0;
    }
    case BM_CLICK:
        if (IsWindowEnabled(m_hwnd) && Type() != BS_GROUPBOX)
            Click();
        return 0;
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(wParam == IMAGE_ICON ? m_icon : m_bitmap);
    case BM_SETIMAGE: {
        // A reference, so the assignment below changes the member itself. The former handle goes
        // back to the sender and is not deleted here.
        HANDLE& slot = wParam == IMAGE_ICON ? m_icon : m_bitmap;
        HANDLE previous = slot;
        slot = reinterpret_cast<HANDLE>(lParam);
        Redraw();
        return reinterpret_cast<LRESULT>(previous);
    }
    default:
        return DefWindowProcW(m_hwnd, message, wParam, lParam);
    }
}

void RegisterButtonClass()
{
    // CS_DBLCLKS is what makes the system send WM_LBUTTONDBLCLK to these windows.
    RegisterControlClass(WC_BUTTONW, ControlProc<ButtonControl>, CS_DBLCLKS | CS_PARENTDC);
}

}  // namespace lummfc::controls
