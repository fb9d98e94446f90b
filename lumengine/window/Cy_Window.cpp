// The window's class, creation, handle lookup and window procedure.
//
// The class "CyLumetraWClass13" has 16 extra bytes: the marker at byte 0
// and the object pointer at byte 8 (pointer-sized, so 12 would not hold
// it). The procedure hands the engine's own messages to the record
// dispatch and the destroy, close and paint messages to the window's
// hand-shakes; the rest goes to the default handling.
#include "lumengine/window/Cy_Window.h"

#include "lumengine/graphics/prerender/Cy_PreRenderManager.h"
#include "lumengine/graphics/painter/Cy_Painter.h"
#include "lumengine/graphics/painter/Cy_PainterFlat.h"
#include "lumengine/platform/Cy_TouchApiHandler.h"
#include "lumengine/resources/Cy_EngineResources.h"
#include "lumengine/window/Cy_EventHandler.h"
#include "lumengine/window/Cy_WindowHandleManager.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <atomic>

namespace lumrt {
namespace {

// The window whose message is handled at the outermost level, and that
// message's number.
Cy_Window* s_runBase = nullptr;
UINT s_runBaseMessage = 0;
std::atomic<Cy_Window::MainWindowHook> s_mainWindowHook{nullptr};

bool RegisterEngineClass()
{
    static const bool registered = [] {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = &Cy_Window::_CyWndProc;
        wc.cbWndExtra = Cy_Window::kExtraBytes;
        wc.hIcon = CyEngineIcon();
        wc.hIconSm = wc.hIcon;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = Cy_Window::ClassName();
        return RegisterClassExW(&wc) != 0;
    }();
    return registered;
}

}  // namespace

const char16_t* Cy_Window::ClassName()
{
    return u"CyLumetraWClass13";
}

UINT Cy_Window::EngineMessageId()
{
    static const UINT id = RegisterWindowMessageW(u"WM_ZOVERUZEDO14_CONTROL_MESSAGE");
    return id;
}

Cy_Window::Cy_Window() : eventTable(new Cy_EventHandler)
{
    EngineMessageId();
}

Cy_Window::~Cy_Window()
{
    // A window nobody counted (one its owner keeps by value) arrives here
    // without the last-release step.
    Cy_Window::OnDestroy();
    if (releasedOpen)
        Destroy();
    delete eventTable;
    eventTable = nullptr;
    ClearTimers();
    delete painter;
    painter = nullptr;
    backBuffer.Finalize();
    // The nodes go while the wrapper list they leave still exists.
    scene.Destroy();
}

int Cy_Window::Create(unsigned long style, int x, int y, int width, int height, HWND parent, int withPainter)
{
    parentHwnd = parent;
    DWORD ws = WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (style & kStyleOverlapped)
        ws |= WS_OVERLAPPEDWINDOW;
    ws |= style & (WS_VISIBLE | WS_DISABLED | WS_CHILD | WS_POPUP | WS_THICKFRAME | WS_SYSMENU);
    layered = (style & kStyleLayered) ? 1 : 0;
    activatable = (style & kStyleNoActivate) ? 0 : 1;
    subPopup = (style & kStyleSubPopup) ? 1 : 0;
    if (!RegisterEngineClass())
        return 0;
    if (Cy_Window* owner = GetWindowObject(parent))
        owner->childWindows.push_back(this);
    hwnd = CreateWindowExW(0, ClassName(), u"", ws, x, y, width, height, parent, nullptr, nullptr, nullptr);
    if (!hwnd) {
        RemoveFromParent();
        return 0;
    }
    RECT client{};
    ::GetClientRect(hwnd, &client);
    const int w = std::abs(client.right - client.left);
    const int h = std::abs(client.bottom - client.top);
    windowRect = layered ? Cy_Rect{x, y, x + w, y + h} : Cy_Rect{0, 0, w, h};
    SetWindowLongW(hwnd, 0, LONG(kMarker));
    SetWindowLongPtrW(hwnd, kObjectLong, reinterpret_cast<LONG_PTR>(this));
    DWORD ex = 0;
    if (layered)
        ex |= WS_EX_LAYERED;
    if (!activatable)
        ex |= WS_EX_NOACTIVATE;
    if (ex)
        SetWindowLongW(hwnd, GWL_EXSTYLE, LONG(GetWindowLongW(hwnd, GWL_EXSTYLE) | ex));
    if (!withPainter)
        return 1;
    if (backBuffer.Init(w, h) && backBuffer.HasBits()) {
        painter = new (std::nothrow) Cy_Painter;
        if (painter) {
            const Cy_Rect area{0, 0, w, h};
            const Cy_Colorref clear = layered ? Cy_Colorref{0, 0, 0, 0} : Cy_Colorref{255, 255, 255, 0};
            painter->AttachWindowBitmap(&backBuffer, &area, clear, layered);
        }
    }
    scene.SetSceneSize(w, h);
    if (Cy_TouchApiHandler::IsSupportTouch() && Cy_TouchApiHandler::RegisterTouchWindow(hwnd, 0))
        touchRegistered = 1;
    if (mainWindow)
        if (MainWindowHook hook = s_mainWindowHook.load())
            hook(hwnd);
    return 1;
}

void Cy_Window::SetMainWindowHook(MainWindowHook hook)
{
    s_mainWindowHook.store(hook);
}

Cy_Window* Cy_Window::GetWindowObject(HWND hwnd)
{
    if (!hwnd)
        return nullptr;
    DWORD process = 0;
    if (!GetWindowThreadProcessId(hwnd, &process) || process != GetCurrentProcessId())
        return nullptr;
    LONG_PTR word = 0;
    if (!plat::FindMarkedWindowWord(hwnd, 0, kMarker, kObjectLong, &word))
        return nullptr;
    return reinterpret_cast<Cy_Window*>(word);
}

Cy_Window* Cy_Window::GetRootWindow()
{
    for (HWND h = hwnd; h; h = GetParent(h)) {
        Cy_Window* w = GetWindowObject(h);
        if (w && !w->subPopup)
            return w;
    }
    return nullptr;
}

Cy_Window* Cy_Window::GetRunBaseWnd()
{
    return s_runBase;
}

int Cy_Window::Invalidate(const Cy_Rect& r)
{
    const RECT rect{r.left, r.top, r.right, r.bottom};
    return InvalidateRect(hwnd, &rect, FALSE) ? 0 : -1;
}

int Cy_Window::RequestResize(int32_t width, int32_t height)
{
    return painter ? scene.RequestResize(width, height) : -1;
}

int Cy_Window::SetVisible(int visible)
{
    return ::ShowWindow(hwnd, visible ? SW_SHOWNA : SW_HIDE) ? 1 : 0;
}

int Cy_Window::GetClientRect(Cy_Rect* rect)
{
    RECT r{};
    if (!rect || !::GetClientRect(hwnd, &r))
        return 0;
    *rect = {r.left, r.top, r.right, r.bottom};
    return 1;
}

void Cy_Window::RemoveFromParent()
{
    if (Cy_Window* owner = GetWindowObject(parentHwnd)) {
        auto& list = owner->childWindows;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

LRESULT Cy_Window::_CyWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    Cy_Window* window = GetWindowObject(hwnd);
    if (!window)
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    // What this thread posted to the scene goes to the pre-render thread
    // before a message acts on the scene (hit tests, painting) or runs a
    // script.
    Cy_PreRenderManager::PublishPosted();
    if (!s_runBase) {
        s_runBase = window;
        s_runBaseMessage = msg;
    }
    // The window may go while its message is handled (0xD01 destroys it,
    // WM_DESTROY drops the handle map's reference): hold it to the end.
    Cy_ObjectPtrT<Cy_Window> hold(window);
    LRESULT result = 0;
    if (msg == EngineMessageId()) {
        result = window->ProcessWindowMessage(hwnd, wParam, lParam);
    } else {
        switch (msg) {
        case WM_DESTROY:
            window->OnDestroy();
            break;
        case WM_CLOSE:
            result = window->OnCloseMessage();
            break;
        case WM_PAINT: {
            PAINTSTRUCT ps{};
            BeginPaint(hwnd, &ps);
            if (!window->closing.load())
                window->OnPaintWnd({ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom});
            EndPaint(hwnd, &ps);
            break;
        }
        case WM_ERASEBKGND:
            result = 1;
            break;
        case WM_GETOBJECT:
            result = window->OnGetObject(wParam, lParam);
            break;
        default:
            if (!window->HandleInputMessage(msg, wParam, lParam, &result))
                result = DefWindowProcW(hwnd, msg, wParam, lParam);
        }
    }
    if (s_runBase == window && s_runBaseMessage == msg)
        s_runBase = nullptr;
    return result;
}

// The run-base slot is cleared by Destroy; kept here beside its owner.
void CyWindowForgetRunBase(Cy_Window* window)
{
    if (s_runBase == window)
        s_runBase = nullptr;
}

// The modal loop saves the slot and clears it while it runs, and puts
// the saved window back when nothing took the slot meanwhile.
void CyWindowTakeRunBase(Cy_Window** window, UINT* message)
{
    *window = s_runBase;
    *message = s_runBaseMessage;
    s_runBase = nullptr;
    s_runBaseMessage = 0;
}

void CyWindowRestoreRunBase(Cy_Window* window, UINT message)
{
    if (!s_runBase) {
        s_runBase = window;
        s_runBaseMessage = message;
    }
}

int CyPainterPostRendered(Cy_Painter*, Cy_Window* w, const Cy_Rect& r)
{
    if (!w)
        return 0;
    w->Invalidate(r);
    w->PostWindowMessage(Cy_Window::kMsgRendered, Cy_WndMsgParam::Integer(0), Cy_WndMsgParam::Integer(0));
    return 0;
}

}  // namespace lumrt
