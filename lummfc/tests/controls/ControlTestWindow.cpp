// The control tests' parent window and input helpers.
#include "ControlTestWindow.h"

#include "lummfc/controlwindows/ControlClasses.h"
#include "lummfc/gdi/GdiCalls.h"
#include "lummfc/window/CPaintDC.h"
#include "platform/window/Headless.h"
#include "platform/window/HeadlessScript.h"

namespace ControlTestWindow {

namespace {

// Opens a popup window that logs what its controls send it, and turns test input into window
// messages. Proc finds its Parent through the pointer in the window's extra bytes, fills a Heard
// with the fields the message carries, logs it and answers, partly with values the test can set.
// The input helpers feed the headless layer and then pump, so queued input has been dispatched by
// the time they return.
constexpr char16_t kClass[] = u"LumControlTestParent";

}  // namespace

Parent::Parent(int x, int y, int width, int height)
{
    LumRegisterControlClasses();
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.cbWndExtra = sizeof(void*);
    wc.lpszClassName = kClass;
    // The result is not looked at: once the class exists, a further registration fails and leaves
    // it as it was.
    RegisterClassExW(&wc);
    m_hwnd = CreateWindowExW(0, kClass, u"", WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr, nullptr, nullptr,
                             this);
    // Until this line Proc finds null and passes everything to the default procedure, so nothing
    // sent during creation is logged.
    SetWindowLongPtrW(m_hwnd, 0, reinterpret_cast<LONG_PTR>(this));
}

Parent::~Parent()
{
    // The window may already be gone. Clearing the pointer first sends messages that arrive during
    // destruction to the default procedure, not into the log.
    if (IsWindow(m_hwnd)) {
        SetWindowLongPtrW(m_hwnd, 0, 0);
        DestroyWindow(m_hwnd);
    }
}

HWND Parent::Child(const char16_t* cls, const char16_t* text, DWORD style, int x, int y, int width, int height,
                   UINT id, DWORD exStyle)
{
    HWND child = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, m_hwnd,
                                 reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
    // Siblings in the order made, as a dialog lays out its table.
    SetWindowPos(child, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
    return child;
}

std::vector<UINT> Parent::Commands(UINT id) const
{
    std::vector<UINT> codes;
    // The message is tested as well as the id, because WM_NOTIFY and owner-draw entries in the
    // same log carry ids too.
    for (const Heard& h : heard)
        if (h.message == WM_COMMAND && h.id == id)
            codes.push_back(h.code);
    return codes;
}

LRESULT Parent::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<Parent*>(GetWindowLongPtrW(hwnd, 0));
    if (self == nullptr)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    Heard h;
    h.message = message;
    switch (message) {
    case WM_COMMAND:
        // The id and the code share wParam: 0x00010065 is id 101 with code 1.
        h.id = LOWORD(wParam);
        h.code = HIWORD(wParam);
        h.from = reinterpret_cast<HWND>(lParam);
        self->heard.push_back(h);
        if (self->onCommand)
            self->onCommand(wParam, lParam);
        return 0;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<const NMHDR*>(lParam);
        h.id = static_cast<UINT>(header->idFrom);
        h.code = header->code;
        h.from = header->hwndFrom;
        // Only this code has an NMUPDOWN behind the header, so iDelta is read for no other.
        if (header->code == UDN_DELTAPOS)
            h.position = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        self->heard.push_back(h);
        // A nonzero answer to UDN_DELTAPOS stops the spin control from moving.
        return self->notifyAnswer;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        h.code = LOWORD(wParam);
        // The cast keeps the sign of the 16-bit position: 0xFFFF becomes -1.
        h.position = static_cast<SHORT>(HIWORD(wParam));
        h.from = reinterpret_cast<HWND>(lParam);
        self->heard.push_back(h);
        return 0;
    case WM_MEASUREITEM: {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        h.id = measure->CtlID;
        h.item = measure->itemID;
        // The height goes back through the structure; TRUE only says that the message was handled.
        measure->itemHeight = self->measureHeight;
        self->heard.push_back(h);
        return TRUE;
    }
    case WM_DRAWITEM: {
        auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        h.id = draw->CtlID;
        h.item = draw->itemID;
        h.action = draw->itemAction;
        h.state = draw->itemState;
        h.from = draw->hwndItem;
        // Nothing is drawn: the test learns what was asked for from the log.
        self->heard.push_back(h);
        return TRUE;
    }
    case WM_PAINT: {
        // A dialog's face under the controls.
        CPaintDC dc(hwnd);
        RECT client;
        GetClientRect(hwnd, &client);
        dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
        return 0;
    }
    case WM_ERASEBKGND:
        // Claims the background as erased, since WM_PAINT fills the client area itself.
        return 1;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
        h.from = reinterpret_cast<HWND>(lParam);
        self->heard.push_back(h);
        if (self->colourBrush == nullptr)
            return DefWindowProcW(hwnd, message, wParam, lParam);
        // The return value can carry only the brush, so the text colour is set on the control's
        // device context. The brush is never deleted here and stays with the test.
        SetTextColor(reinterpret_cast<HDC>(wParam), self->colourText);
        return reinterpret_cast<LRESULT>(self->colourBrush);
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
        h.id = static_cast<UINT>(wParam);
        self->heard.push_back(h);
        // To WM_COMPAREITEM, 0 means that the two items rank equal.
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

void Pump()
{
    MSG msg;
    // Ends as soon as the queue is empty instead of waiting; messages posted by a handler
    // meanwhile are handled in the same run.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void ClickAt(HWND hwnd, int x, int y)
{
    // The click is given in screen coordinates: (5, 5) in a borderless child at (10, 20) of a
    // parent at (100, 100) becomes (115, 125).
    POINT at{x, y};
    ClientToScreen(hwnd, &at);
    plat::headless::Click(at.x, at.y);
    Pump();
}

void TypeText(const std::u16string& text)
{
    plat::headless::Characters(text);
    Pump();
}

void PressKey(UINT key)
{
    plat::headless::KeyDown(key);
    plat::headless::KeyUp(key);
    Pump();
}

std::u16string TextOf(HWND hwnd)
{
    // One extra place for the terminating null, which the buffer size must include. For "42" the
    // buffer is 3 long, 2 characters are copied and the string is cut back to 2.
    std::u16string text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, u'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

void ResetLayer()
{
    plat::headless::Reset();
    plat::headless::ResetServices();
}

}  // namespace ControlTestWindow
