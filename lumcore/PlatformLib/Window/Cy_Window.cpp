// Cy_Window: construction, creation and destruction of the system window,
// the handle-to-object link, the window procedure and its message step,
// engine timers and the kinetic-scroll tick. Conversion, dispatch, focus
// and capture, control messages and painting live in their own files.
//
// The link between a system window and its object:
//   1. Create writes the marker and the object into the window's extra
//      bytes and takes one reference for the system window.
//   2. Every WM_DESTROY clears the link, runs Destroy and drops that
//      reference, whatever the handlers answered, so no object is ever
//      reached through a dead handle.
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumcore/PlatformLib/Accessibility/Cy_WinAccessible.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/AppServices/Cy_PointerSettings.h"
#include "lumcore/PlatformLib/DragDrop/Cy_DragDropMgr.h"
#include "lumcore/PlatformLib/Input/Cy_InputHandler.h"
#include "lumpaint/PlatformLib/Painter/Cy_Painter.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"
#include "lumcore/PlatformLib/Touch/Cy_GestureRecognizer.h"
#include "lumcore/PlatformLib/Touch/Cy_TouchInput.h"
#include "lumcore/PlatformLib/Window/Cy_TouchScrollManager.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cmath>

CY_IMPLEMENT_TYPE(Cy_Window, Cy_Object, "Window")

namespace {

constexpr char16_t kWindowClassName[] = u"CyWindowClass";

// A kinetic step in whole pixels. A release velocity may be far beyond any
// screen (a long drag in one millisecond); the step is bounded to 32 bits.
int32_t KineticStep(double velocity)
{
    return static_cast<int32_t>(std::clamp(std::trunc(velocity), -2147483648.0, 2147483647.0));
}
bool g_classRegistered = false;

// Style bits Create takes from its flags; every other bit is an engine
// option.
constexpr DWORD kStyleBitsFromFlags = WS_VISIBLE | WS_DISABLED | WS_CHILD | WS_POPUP | WS_SYSMENU;

void DestroyOwnedObject(void* slot)
{
    auto* object = static_cast<Cy_Object*>(slot);
    if (!object)
        return;
    object->Destroy();
    object->SetParentObject(nullptr);
    object->Release();
}

}  // namespace

Cy_Window::Cy_Window()
{
    Cy_Canvas::RegisterControlMessages();
    auto* hideFlag = new Cy_Boolean();
    if (hideFlag) {
        hideFlag->Init(0);
        hideFlag->AddRef();
    }
    m_extension[1] = hideFlag;
    m_extension[2] = new int32_t(0);
}

Cy_Window::~Cy_Window()
{
    Cy_TouchScrollManager::Track().ForgetWindow(this);
    if (m_painter) {
        m_painter->GetWindowImageBitmap().Finalize();
        m_painter->Release();
        m_painter = nullptr;
    }
    if (m_inputHandler) {
        m_inputHandler->OnDestroy();
        m_inputHandler->Release();
        m_inputHandler = nullptr;
    }
    DestroyOwnedObject(m_extension[0]);
    DestroyOwnedObject(m_extension[1]);
    delete static_cast<int32_t*>(m_extension[2]);
    m_extension[0] = m_extension[1] = m_extension[2] = m_extension[3] = nullptr;
    DestroyOwnedObject(m_cursorAccessible);
    m_cursorAccessible = nullptr;
}

const char* Cy_Window::GetTypeName() const
{
    return _TypeName();
}

_CYWINDOWTYPE Cy_Window::GetWindowType() const
{
    return CY_WINDOWTYPE_WINDOW;
}

// ---------------------------------------------------------------------------
// Creation and destruction

int Cy_Window::Create(DWORD flags, int x, int y, int width, int height, HWND parent)
{
    if (auto* hideFlag = static_cast<Cy_Boolean*>(m_extension[1]))
        hideFlag->Init(0);
    m_parentHwnd = parent;
    DWORD style = (flags & kStyleBitsFromFlags) | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (flags & CY_WNDFLAG_OVERLAPPEDWINDOW)
        style |= WS_OVERLAPPEDWINDOW;
    m_modal = (flags & CY_WNDFLAG_MODAL) ? 1 : 0;
    m_flag20 = (flags & CY_WNDFLAG_CAPTURE_ON_FOCUSLOSS) ? 1 : 0;
    m_layered = (flags & CY_WNDFLAG_LAYERED) ? 1 : 0;

    if (!g_classRegistered) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof(WNDCLASSEXW);
        wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
        wc.lpfnWndProc = &Cy_Window::_CyWndProc;
        wc.cbClsExtra = 0;
        wc.cbWndExtra = CY_WINDOW_EXTRA_BYTES;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = kWindowClassName;
        // A class left over from an earlier registration in this process
        // (the layer may have been reset) is as good as a new one.
        if (RegisterClassExW(&wc) || GetClassInfoExW(nullptr, kWindowClassName, &wc))
            g_classRegistered = true;
    }

    if (m_rootCanvas)
        m_rootCanvas->SetRootWindow(this);
    Cy_Window* parentWindow = GetWindowObject(parent);

    if (flags & CY_WNDFLAG_AUTHDIALOG) {
        // Instead of an engine window: the credentials dialog,
        // whose answer is the result.
        m_canvasRect = Cy_Rect(std::min(x, x + width), std::min(y, y + height), std::max(x, x + width),
                               std::max(y, y + height));
        return RunAuthDialog(x, y);
    }

    if (m_modal)
        m_canvasRect = Cy_Rect(x, y, x + width, y + height);
    HWND hwnd = CreateWindowExW(0, kWindowClassName, nullptr, style, x, y, width, height, parent, nullptr,
                                nullptr, nullptr);
    if (!hwnd)
        return 0;
    m_hwnd = hwnd;

    if (m_modal)
        ModalRegistration();
    if (parentWindow)
        parentWindow->m_childWindows.push_back(this);
    m_canvasRect = Cy_Rect(0, 0, width, height);
    SetWindowLongW(hwnd, CY_WINDOW_EXTRA_MARKER, static_cast<LONG>(CY_WINDOW_MARKER));
    SetWindowLongPtrW(hwnd, CY_WINDOW_EXTRA_OBJECT, reinterpret_cast<LONG_PTR>(this));
    AddRef();  // the system window's reference, dropped at WM_DESTROY

    if (m_layered) {
        SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
        m_layeredStyleApplied = 1;
    }
    if (!m_modal && (flags & CY_WNDFLAG_TOPMOST))
        ::SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);

    if (auto* painter = new Cy_Painter()) {
        painter->AddRef();
        if (painter->GetWindowImageBitmap().Init(width, height))
            m_painter = painter;
        else
            painter->Release();
    }

    auto* input = new Cy_InputHandler();
    if (!input)
        return 0;
    input->AddRef();
    input->Init(this);
    m_inputHandler = input;

    if (m_modal) {
        if (Cy_Object* object = m_rootCanvas ? m_rootCanvas->GetAttachedObject() : nullptr) {
            CY_WINDOW_MESSAGE_ARGUMENT notice;
            notice.code = CYWM_MODALCREATED;
            notice.window = this;
            // The notice is about the root canvas; a window is no canvas, and
            // handlers read the target as one.
            notice.target = m_rootCanvas;
            notice.hwnd = hwnd;
            int handled = 0;
            object->ProcessMessageMap(&notice, handled);
        }
        if (parent && ::IsIconic(parent)) {
            SendMessageW(parent, WM_SYSCOMMAND, SC_RESTORE, 0);
            ::ShowWindow(parent, SW_RESTORE);
        }
        ::ShowWindow(hwnd, SW_SHOW);
        if (m_layered)
            InvalidateWindow();
        else
            InvalidateRect(nullptr, 1);
    }
    if (m_dragDropWanted)
        InitSystemDragDrop();
    if (flags & CY_WNDFLAG_TOUCHLIST)
        CyAddTouchWindow(hwnd);
    if (flags & CY_WNDFLAG_TOUCHWINDOW)
        CyRegisterTouchWindow(hwnd, 0);
    if (m_modal)
        RunModalWindow();
    return 1;
}

void Cy_Window::ModalRegistration()
{
    if (Cy_FrameState* frames = Cy_FrameStateOf(GetPlatformGlobal())) {
        frames->SetModalWindow(this);
        frames->InsertModalWindow(this);
    }
}

void Cy_Window::Destroy()
{
    Cy_TouchScrollManager::Track().ForgetWindow(this);
    if (!m_hwnd)
        return;
    CyRemoveTouchWindow(m_hwnd);
    if (CyIsTouchWindow(m_hwnd, nullptr))
        CyUnregisterTouchWindow(m_hwnd);
    DestroyOwnedObject(m_cursorAccessible);
    m_cursorAccessible = nullptr;

    const bool windowAlive = IsWindow(m_hwnd) && !m_systemWindowDying;
    if (!m_keepSystemWindow) {
        if (Cy_Window* parentWindow = GetWindowObject(m_parentHwnd)) {
            auto& siblings = parentWindow->m_childWindows;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        }
        if (m_modal) {
            UndoModalDisabling();
            if (Cy_FrameState* frames = Cy_FrameStateOf(GetPlatformGlobal())) {
                if (frames->GetModalWindow() == this)
                    frames->SetLastModalAfterRemove();
                else
                    frames->RemoveModalWindow(this);
            }
            if (windowAlive) {
                if (GetActiveWindow() == m_hwnd && m_parentHwnd)
                    SetActiveWindow(m_parentHwnd);
                ::SetWindowPos(m_hwnd, nullptr, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
            }
        }
        if (m_painter) {
            m_painter->GetWindowImageBitmap().Finalize();
            m_painter->Release();
            m_painter = nullptr;
        }
        if (m_dragDropWanted)
            DestroySystemDragDrop();
        // The window gets its default IME context back while its handle
        // still names it.
        if (m_inputHandler)
            m_inputHandler->OnDestroy();
        CompletePendingControlMessages();
        if (windowAlive) {
            HWND hwnd = m_hwnd;
            // Destroying sends WM_DESTROY back here; the handle is kept
            // until then so that the window procedure finds this object.
            AddRef();
            DestroyWindow(hwnd);
            m_modalLoopExit = 1;
            m_hwnd = nullptr;
            Release();
            return DetachAfterDestroy();
        }
        m_modalLoopExit = 1;
    }
    m_hwnd = nullptr;
    DetachAfterDestroy();
}

void Cy_Window::DetachAfterDestroy()
{
    // The system destroys child windows after their parent, when the
    // parent's object no longer answers for the handle: they cannot take
    // themselves out of this list any more.
    m_childWindows.clear();
    if (m_rootCanvas)
        m_rootCanvas->SetRootWindow(nullptr);
    m_pointerCanvas = nullptr;
    m_keyDownCanvas = nullptr;
}

// ---------------------------------------------------------------------------
// Lookup

Cy_Window* Cy_Window::GetWindowObject(HWND hwnd)
{
    // Every message asks this: one look at the window layer, not one per
    // word. Its handles name windows of this process only.
    LONG_PTR object = 0;
    if (!hwnd || !plat::FindMarkedWindowWord(hwnd, CY_WINDOW_EXTRA_MARKER, CY_WINDOW_MARKER,
                                             CY_WINDOW_EXTRA_OBJECT, &object))
        return nullptr;
    return reinterpret_cast<Cy_Window*>(object);
}

Cy_Window* Cy_Window::GetWindowObject(const Cy_Point& screenPoint)
{
    POINT point{screenPoint.x, screenPoint.y};
    return GetWindowObject(WindowFromPoint(point));
}

Cy_Window* Cy_Window::GetWindow(HWND hwnd, UINT cmd)
{
    return GetWindowObject(::GetWindow(hwnd, cmd));
}

int Cy_Window::GetWindowType(HWND hwnd)
{
    if (!GetWindowObject(hwnd))
        return 0;
    return GetWindowLongW(hwnd, CY_WINDOW_EXTRA_TYPE);
}

Cy_Window* Cy_Window::GetCapturedWindow()
{
    return GetWindowObject(::GetCapture());
}

Cy_Canvas* Cy_Window::GetDragSourceCanvas() const
{
    return g_DragDropMgr.GetDragSourceCanvas();
}

// ---------------------------------------------------------------------------
// Attachment and the platform global

Cy_Canvas* Cy_Window::AttachCanvas(Cy_Canvas* canvas, int checkCreated)
{
    m_rootCanvas = canvas;
    if (!canvas)
        return nullptr;
    if (Cy_PlatformGlobal* global = canvas->GetPlatformGlobal())
        m_global = global;
    canvas->SetRootWindow(this);
    if (checkCreated) {
        if (Cy_Object* object = canvas->GetAttachedObject())
            if (object->RunOnCreated() != 0)
                return nullptr;
    }
    return m_rootCanvas;
}

Cy_Canvas* Cy_Window::DetachCanvas()
{
    Cy_Canvas* canvas = m_rootCanvas;
    m_rootCanvas = nullptr;
    if (canvas)
        canvas->SetRootWindow(nullptr);
    return canvas;
}

int Cy_Window::AttachObject(Cy_Object* object)
{
    if (!m_attachedObject)
        m_attachedObject = object;
    return 0;
}

Cy_Object* Cy_Window::DetachObject()
{
    Cy_Object* object = m_attachedObject;
    m_attachedObject = nullptr;
    return object;
}

void Cy_Window::SetPlatformGlobal(Cy_PlatformGlobal* global)
{
    if (!global && m_rootCanvas)
        global = m_rootCanvas->GetPlatformGlobal();
    m_global = global;
}

Cy_PlatformGlobal* Cy_Window::GetPlatformGlobal()
{
    if (!m_global && m_rootCanvas)
        m_global = m_rootCanvas->GetPlatformGlobal();
    return m_global;
}

UINT Cy_Window::HoverDelay(bool push)
{
    Cy_PointerSettings* pointer = Cy_PointerSettingsOf(GetPlatformGlobal());
    if (!pointer)
        return 500;
    int32_t ms = push ? pointer->GetMousePushTime() : pointer->GetMouseHoverTime();
    return ms > 0 ? static_cast<UINT>(ms) : 500;
}

// ---------------------------------------------------------------------------
// The window procedure

LRESULT Cy_Window::_CyWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A text PostMessageX handed over lives until its message was handled.
    struct PostedTextRelease {
        HWND hwnd;
        LPARAM lParam;
        ~PostedTextRelease() { ReleasePostedTexts(hwnd, reinterpret_cast<const void*>(lParam)); }
    } textRelease{hwnd, lParam};
    Cy_Window* window = GetWindowObject(hwnd);

    if (message == WM_ACTIVATE && wParam != 0 && window) {
        Cy_FrameState* frames = Cy_FrameStateOf(window->GetPlatformGlobal());
        Cy_Window* modal = frames ? frames->GetModalWindow() : nullptr;
        if (modal && modal != window && modal->m_hwnd) {
            HWND modalHwnd = modal->m_hwnd;
            const auto& children = modal->m_childWindows;
            bool belowModal = false;
            for (HWND h = hwnd; h; h = GetParent(h))
                if (h == modalHwnd)
                    belowModal = true;
            if (reinterpret_cast<HWND>(lParam) != modalHwnd &&
                std::find(children.begin(), children.end(), window) == children.end() && !belowModal) {
                SetActiveWindow(GetLastActivePopup(modalHwnd));
                return 0;
            }
        }
    }

    if (!window) {
        if (message == WM_DESTROY) {
            if (IsWindow(hwnd) && static_cast<uint32_t>(GetWindowLongW(hwnd, CY_WINDOW_EXTRA_MARKER)) == CY_WINDOW_MARKER)
                SetWindowLongPtrW(hwnd, CY_WINDOW_EXTRA_OBJECT, 0);
            return 1;
        }
        if (message == WM_PAINT) {
            PAINTSTRUCT ps{};
            BeginPaint(hwnd, &ps);
            EndPaint(hwnd, &ps);
            return 0;
        }
        // Messages that arrive while CreateWindowExW runs meet no object.
        return 1;
    }

    // Holds the object for the whole message: a handler may destroy the
    // window, which drops the system window's reference.
    Cy_ObjectPtrT<Cy_Window> hold(window);
    bool fullDragTurnedOn = false;
    if (window->m_keepFullWindowDrag == 1 && message == WM_SYSCOMMAND && wParam == 0xF012) {
        BOOL on = FALSE;
        SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &on, 0);
        if (!on) {
            SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, 1, nullptr, 0);
            fullDragTurnedOn = true;
        }
    }
    int handled = 0;
    LRESULT result = window->ProcessWindowMessage(hwnd, message, wParam, lParam, handled);
    LRESULT defResult = 0;
    if (handled != 1)
        defResult = DefWindowProcW(hwnd, message, wParam, lParam);
    if (fullDragTurnedOn)
        SystemParametersInfoW(SPI_SETDRAGFULLWINDOWS, 0, nullptr, 0);

    if (message == WM_DESTROY) {
        // Whatever the handlers answered, the handle dies now: unlink it.
        window->UnlinkFromHandle(hwnd);
        return handled == 1 ? result : defResult;
    }
    if (handled != 1)
        return defResult;
    if (result <= 0)
        return result;
    if (message == WM_PAINT) {
        PAINTSTRUCT ps{};
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return result;
}

void Cy_Window::UnlinkFromHandle(HWND hwnd)
{
    SetWindowLongPtrW(hwnd, CY_WINDOW_EXTRA_OBJECT, 0);
    if (m_hwnd != hwnd)
        return;
    // Runs the teardown without destroying the system window again.
    m_systemWindowDying = true;
    Destroy();
    m_systemWindowDying = false;
    m_hwnd = nullptr;
    Release();  // the system window's reference
}

LRESULT Cy_Window::_CyDlgWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Cy_Window* window = nullptr;
    if (message == WM_INITDIALOG) {
        window = reinterpret_cast<Cy_Window*>(lParam);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, lParam);
    } else {
        window = reinterpret_cast<Cy_Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    if (!window)
        return 0;
    int handled = 0;
    return window->ProcessWindowMessage(hwnd, message, wParam, lParam, handled);
}

LRESULT Cy_Window::ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int& handled)
{
    switch (message) {
    case WM_SYNCPAINT:
        handled = 0;
        return OnPaintWnd();
    case WM_PAINT:
        handled = 1;
        return OnPaintWnd();
    case WM_NCACTIVATE:
        handled = 1;
        return 1;
    case WM_INITDIALOG:
        SetupDialog(hwnd);
        break;
    case WM_CLOSE:
        if (Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal()))
            focusState->SetGlobalFocusedWindow(nullptr);
        break;
    case WM_DESTROY:
        PostMessageW(nullptr, WM_NULL, 0, 0);
        break;
    case WM_ERASEBKGND:
        return 0;
    case WM_KILLFOCUS:
        if (hwnd) {
            Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
            if (focusState)
                focusState->SetFocusChangeContext(nullptr, 1);
            SetFocusPhase(3);
            OnWinKillFocus(reinterpret_cast<HWND>(wParam), handled);
            if (focusState)
                focusState->SetFocusChangeContext(nullptr, 0);
            m_focusPhase = 1;
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (hwnd) {
            SetFocusPhase(2);
            OnWinSetFocus(reinterpret_cast<HWND>(wParam), handled);
            m_focusPhase = 1;
            return 0;
        }
        break;
    case WM_GETOBJECT:
        return OnGetObject(wParam, lParam, handled);
    case WM_GETDLGCODE:
        if (lParam) {
            const MSG* msg = reinterpret_cast<const MSG*>(lParam);
            if (msg->message >= 0x100 && msg->message <= 0x108) {
                handled = 1;
                return DLGC_WANTALLKEYS;
            }
        }
        break;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: {
        const uint32_t low = LOWORD(static_cast<uintptr_t>(lParam));
        const uint32_t high = HIWORD(static_cast<uintptr_t>(lParam));
        if (low == m_lastMouseLow && high == m_lastMouseHigh)
            return 0;
        m_lastMouseLow = low;
        m_lastMouseHigh = high;
        break;
    }
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (wParam == VK_PROCESSKEY) {
            const UINT scan = (static_cast<uintptr_t>(lParam) >> 16) & 0xFF;
            const UINT mapped = MapVirtualKeyW(scan, MAPVK_VSC_TO_VK);
            if (message == WM_KEYUP || !IsProcessKey(mapped))
                wParam = mapped;
        }
        if (wParam == 0)
            return 0;
        break;
    case WM_CHAR:
        if (wParam == 0)
            return 0;
        break;
    case WM_IME_SETCONTEXT:
        return 0;
    case WM_SETCURSOR:
        // The system's answer to a press on a disabled window.
        if (LOWORD(static_cast<uintptr_t>(lParam)) == static_cast<WORD>(HTERROR)) {
            const UINT mouse = HIWORD(static_cast<uintptr_t>(lParam));
            if ((mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN ||
                 mouse == WM_XBUTTONDOWN) &&
                ActivateForDisabledClick()) {
                handled = 1;
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return ConvertAndDispatch(hwnd, message, wParam, lParam, handled);
}

int Cy_Window::IsProcessKey(UINT key)
{
    // Keys an IME reports while composing that stay VK_PROCESSKEY: the
    // editing and moving keys, and the clipboard and undo letters with Ctrl.
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
        return 1;
    case 'A':
    case 'C':
    case 'V':
    case 'X':
    case 'Y':
    case 'Z':
        return (GetKeyState(VK_CONTROL) & 0x8000) ? 1 : 0;
    default:
        return 0;
    }
}

void Cy_Window::SetupDialog(HWND hwnd)
{
    m_hwnd = hwnd;
    SetWindowLongW(hwnd, CY_WINDOW_EXTRA_MARKER, static_cast<LONG>(CY_WINDOW_MARKER));
    SetWindowLongPtrW(hwnd, CY_WINDOW_EXTRA_OBJECT, reinterpret_cast<LONG_PTR>(this));
    if (m_layered) {
        SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) | WS_EX_LAYERED);
        m_layeredStyleApplied = 1;
    }
    const int width = m_canvasRect.right - m_canvasRect.left;
    const int height = m_canvasRect.bottom - m_canvasRect.top;
    if (!m_painter) {
        if (auto* painter = new Cy_Painter()) {
            painter->AddRef();
            if (painter->GetWindowImageBitmap().Init(width, height))
                m_painter = painter;
            else
                painter->Release();
        }
    }
    if (!m_inputHandler) {
        if (auto* input = new Cy_InputHandler()) {
            input->AddRef();
            input->Init(this);
            m_inputHandler = input;
        }
    }
    SetWindowLongW(hwnd, GWL_STYLE, GetWindowLongW(hwnd, GWL_STYLE) | WS_SYSMENU | WS_THICKFRAME);
    ::SetWindowPos(hwnd, nullptr, m_canvasRect.left, m_canvasRect.top, width, height,
                 SWP_SHOWWINDOW | SWP_FRAMECHANGED);
}

LRESULT Cy_Window::ConvertAndDispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, int& handled)
{
    CY_WINDOW_MESSAGE_BUFFER buffer;
    CY_WINDOW_MESSAGE_ARGUMENT* record = &buffer.header;
    if (!ConvertToWindowMsg(hwnd, message, wParam, lParam, record))
        record->code = CYWM_NONE;
    else if (message == WM_LBUTTONDOWN) {
        Cy_GestureRecognizer::Instance().BeginCapture(record);
        Cy_TouchScrollManager::Track().TrackButtonDown(record, this);
    } else if (message == WM_MOUSEMOVE) {
        Cy_GestureRecognizer::Instance().AddSample(record);
        Cy_TouchScrollManager::Track().TrackMouseMove(record);
    } else if (message == WM_LBUTTONUP) {
        Cy_GestureRecognizer::Instance().EndCapture(record);
        Cy_TouchScrollManager::Track().TrackButtonUp(record);
    }

    // The services are asked only by the messages that use them, and each
    // once, before the dispatch.
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    const bool control = IsControlMessage(message);
    const bool focusLossControl = control && record->code == CYWM_KILLFOCUS;
    Cy_FocusState* focusState =
        focusLossControl || message == WM_LBUTTONDOWN ? Cy_FocusStateOf(global) : nullptr;
    Cy_PointerSettings* pointer = message == WM_RBUTTONUP ? Cy_PointerSettingsOf(global) : nullptr;
    if (message == WM_LBUTTONDOWN)
        m_leftPressDispatching = 1;
    if (focusLossControl && focusState)
        focusState->SetFocusChangeContext(this, 3);

    if (message == WM_TIMER) {
        if (wParam == CY_TIMER_KINETIC)
            KineticTick();
        else if (wParam == CY_TIMER_HOVER)
            ::KillTimer(m_hwnd, CY_TIMER_HOVER);
        else if (wParam == CY_TIMER_PUSH && record->code == CYWM_MOUSEPUSH)
            ::SetTimer(m_hwnd, CY_TIMER_PUSH, 50, nullptr);
    }
    if ((message >= WM_MOUSEMOVE && message <= WM_XBUTTONDBLCLK) || message == WM_NCMOUSEMOVE) {
        if (IsPrimaryButtonDown())
            ::SetTimer(m_hwnd, CY_TIMER_PUSH, HoverDelay(true), nullptr);
        else
            ::SetTimer(m_hwnd, CY_TIMER_HOVER, HoverDelay(false), nullptr);
    }

    // An ActiveX host canvas lets the system see the move as well. Asked
    // before dispatch: a handler may free the canvas.
    const bool overActiveXHost =
        message == WM_MOUSEMOVE && record->target && record->target->IsInstanceOf("AxCanvas");
    Cy_ObjectPtrT<Cy_Window> hold(this);
    DispatchWindowMessage(record, handled);

    if (message == WM_LBUTTONDOWN) {
        m_leftPressDispatching = 0;
        if (m_releaseCaptureAfterPress) {
            m_releaseCaptureAfterPress = 0;
            if (focusState && focusState->GetGlobalCapturedWindow())
                focusState->GetGlobalCapturedWindow()->ReleaseCapture();
        }
    }
    // The canvas a right press left in slot 3 serves that press's release
    // (the form's quick-view menu): once the release is dispatched it goes.
    if (message == WM_RBUTTONUP && pointer)
        pointer->SetExtensionSlot3(nullptr);
    if (message == WM_TOUCH) {
        CyCloseTouchInputHandle(reinterpret_cast<HTOUCHINPUT>(lParam));
        handled = 1;
    }
    if (overActiveXHost)
        handled = 0;
    if (focusLossControl && focusState)
        focusState->SetFocusChangeContext(nullptr, 0);
    const LRESULT result = record->result;
    if (control && lParam)
        CompleteControlRecord(reinterpret_cast<CY_WINDOW_CONTROL_RECORD*>(lParam), true);
    // The cursor shape and the non-client test come before the pointer
    // message of the same event, which may ask for the same point again.
    if (message != WM_SETCURSOR && message != WM_NCHITTEST)
        ForgetHitTest();
    return result;
}

// ---------------------------------------------------------------------------
// Engine timers and kinetic scrolling

UINT Cy_Window::SetTimer(Cy_Object* object, UINT id, UINT elapse)
{
    if (!m_hwnd)
        return 0;
    Cy_Canvas* canvas = object ? static_cast<Cy_Canvas*>(object->GetCanvas()) : nullptr;
    UINT systemId = 0;
    {
        plat::CriticalSectionLock lock(m_timerLock);
        for (const TimerEntry& entry : m_timers)
            if (entry.canvas == canvas && entry.callerId == id)
                systemId = entry.systemId;
        if (!systemId) {
            UINT largest = 0;
            for (const TimerEntry& entry : m_timers)
                largest = std::max(largest, entry.systemId);
            systemId = largest + 1;
            m_timers.push_back(TimerEntry{systemId, canvas, id});
        }
    }
    return static_cast<UINT>(::SetTimer(m_hwnd, systemId, elapse, nullptr));
}

int Cy_Window::KillTimer(Cy_Object* object, UINT id)
{
    Cy_Canvas* canvas = object ? static_cast<Cy_Canvas*>(object->GetCanvas()) : nullptr;
    UINT systemId = 0;
    {
        plat::CriticalSectionLock lock(m_timerLock);
        for (size_t i = m_timers.size(); i-- > 0;) {
            if (m_timers[i].canvas == canvas && m_timers[i].callerId == id) {
                systemId = m_timers[i].systemId;
                m_timers.erase(m_timers.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
    if (!systemId || !m_hwnd)
        return 0;
    return ::KillTimer(m_hwnd, systemId) ? 1 : 0;
}

int Cy_Window::AllKillTimer(Cy_Object* object)
{
    KillCanvasTimers(object ? static_cast<Cy_Canvas*>(object->GetCanvas()) : nullptr);
    return 1;
}

void Cy_Window::KillCanvasTimers(Cy_Canvas* canvas)
{
    std::vector<UINT> killed;
    {
        plat::CriticalSectionLock lock(m_timerLock);
        for (size_t i = m_timers.size(); i-- > 0;) {
            if (m_timers[i].canvas == canvas) {
                killed.push_back(m_timers[i].systemId);
                m_timers.erase(m_timers.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    if (m_hwnd)
        for (UINT id : killed)
            ::KillTimer(m_hwnd, id);
}

bool Cy_Window::FindTimer(UINT systemId, Cy_Canvas** canvas, UINT* callerId)
{
    plat::CriticalSectionLock lock(m_timerLock);
    for (const TimerEntry& entry : m_timers) {
        if (entry.systemId == systemId) {
            *canvas = entry.canvas;
            *callerId = entry.callerId;
            return true;
        }
    }
    return false;
}

void Cy_Window::AddKineticScrollCanvas(Cy_Canvas* canvas)
{
    plat::CriticalSectionLock lock(m_listLock);
    // Listed once: a component that starts its kinetic phase again while it
    // runs must not have its velocities decayed twice a tick.
    if (!canvas || std::find(m_kineticList.begin(), m_kineticList.end(), canvas) != m_kineticList.end())
        return;
    if (m_kineticList.empty() && m_hwnd)
        ::SetTimer(m_hwnd, CY_TIMER_KINETIC, 20, nullptr);
    m_kineticList.push_back(canvas);
}

void Cy_Window::DelKineticScrollCanvas(Cy_Canvas* canvas)
{
    plat::CriticalSectionLock lock(m_listLock);
    m_kineticList.erase(std::remove(m_kineticList.begin(), m_kineticList.end(), canvas), m_kineticList.end());
    if (m_kineticList.empty() && m_hwnd)
        ::KillTimer(m_hwnd, CY_TIMER_KINETIC);
}

size_t Cy_Window::GetKineticScrollCount()
{
    plat::CriticalSectionLock lock(m_listLock);
    return m_kineticList.size();
}

bool Cy_Window::IsKineticScrollCanvas(const Cy_Canvas* canvas)
{
    plat::CriticalSectionLock lock(m_listLock);
    return std::find(m_kineticList.begin(), m_kineticList.end(), canvas) != m_kineticList.end();
}

void Cy_Window::KineticTick()
{
    // A step's handler may destroy any listed canvas, which then leaves the
    // list: each is looked for again before its step, and the counted ones
    // are held so that the look is never at freed memory.
    std::vector<Cy_Canvas*> canvases;
    std::vector<Cy_ObjectPtrT<Cy_Canvas>> held;
    {
        plat::CriticalSectionLock lock(m_listLock);
        canvases = m_kineticList;
        for (Cy_Canvas* listed : canvases)
            if (listed->GetRefCount() > 0)
                held.emplace_back(listed);
    }
    for (Cy_Canvas* canvas : canvases) {
        if (!IsKineticScrollCanvas(canvas))
            continue;
        double& vx = canvas->KineticVelocityX();
        double& vy = canvas->KineticVelocityY();
        vx *= 0.85;
        vy *= 0.85;
        if (std::fabs(vx) < 0.1)
            vx = 0;
        if (std::fabs(vy) < 0.1)
            vy = 0;
        const Cy_Point delta(KineticStep(vx), KineticStep(vy));
        if (delta.x != 0 || delta.y != 0)
            Cy_TouchScrollManager::SendMessage_SetScroll(canvas, delta, CY_TOUCHSCROLL_KINETIC);
        else
            DelKineticScrollCanvas(canvas);
    }
}

void Cy_Window::OnCanvasDestroyed(Cy_Canvas* canvas)
{
    if (!canvas)
        return;
    ForgetHitTest();
    if (m_pointerCanvas == canvas)
        m_pointerCanvas = nullptr;
    if (m_keyDownCanvas == canvas)
        m_keyDownCanvas = nullptr;
    if (m_pendingFocusCanvas == canvas)
        m_pendingFocusCanvas = nullptr;
    if (m_rootCanvas == canvas)
        m_rootCanvas = nullptr;
    Cy_TouchScrollManager::Track().ForgetCanvas(canvas);
    KillCanvasTimers(canvas);
    ForgetCanvasInQueuedRecords(canvas);
    {
        plat::CriticalSectionLock lock(m_listLock);
        const bool had = std::find(m_kineticList.begin(), m_kineticList.end(), canvas) != m_kineticList.end();
        if (had)
            DelKineticScrollCanvas(canvas);
    }
    if (Cy_FocusState* focusState = Cy_FocusStateOf(m_global)) {
        if (focusState->GetGlobalCapturedWindow() == canvas) {
            focusState->SetGlobalCapturedWindow(nullptr);
            if (m_hwnd && ::GetCapture() == m_hwnd)
                ::ReleaseCapture();
        }
        if (focusState->GetGlobalFocusedWindow() == canvas)
            focusState->SetGlobalFocusedWindow(nullptr);
        if (focusState->GetPendingFocusCanvas() == canvas)
            focusState->SetPendingFocusCanvas(nullptr);
    }
    g_DragDropMgr.OnCanvasDestroyed(canvas);
}

// ---------------------------------------------------------------------------
// Operations whose work belongs to other parts of the window

// One pointer event is converted and looked at several times (the cursor
// shape, the pre-translation, the dispatch, the enter and leave walk), each
// time at the same point: the answer for that point is kept while no
// canvas's bounds, status or style has changed, and forgotten once the
// event's dispatch is over (ConvertAndDispatch).
Cy_Canvas* Cy_Window::HitTestCanvases(Cy_Point point) const
{
    if (!m_rootCanvas)
        return nullptr;
    const uint64_t bounds = Cy_Canvas::BoundsEra(), status = Cy_Canvas::StatusEra(), style = CyStyleEra();
    HitMemo& memo = m_hitMemo;
    if (memo.valid && memo.point == point && memo.root == m_rootCanvas && memo.bounds == bounds &&
        memo.status == status && memo.style == style)
        return memo.hit;
    Cy_Canvas* hit = m_rootCanvas->HitTestCanvases(point, 1);
    // A test that ran component code which changed any of them is not kept.
    memo.valid = m_rootCanvas && bounds == Cy_Canvas::BoundsEra() && status == Cy_Canvas::StatusEra() &&
                 style == CyStyleEra();
    memo.point = point;
    memo.root = m_rootCanvas;
    memo.hit = hit;
    memo.bounds = bounds;
    memo.status = status;
    memo.style = style;
    return hit;
}

void Cy_Window::ForgetHitTest()
{
    m_hitMemo.valid = false;
    m_hitMemo.hit = nullptr;
    m_hitMemo.root = nullptr;
}

int Cy_Window::InitSystemDragDrop()
{
    return g_DragDropMgr.RegisterDragDrop(this);
}

int Cy_Window::DestroySystemDragDrop()
{
    return g_DragDropMgr.RevokeDragDrop(this);
}

int32_t Cy_Window::ReservedMethod(int kind, void* p, int a, void** out)
{
    switch (kind) {
    case 0:
        if (IsInstanceOf("Window") && a == 1) {
            DestroyOwnedObject(m_extension[0]);
            auto* flag = new Cy_Boolean();
            if (flag) {
                flag->Init(static_cast<int>(reinterpret_cast<intptr_t>(p)));
                flag->AddRef();
            }
            m_extension[0] = flag;
        }
        break;
    case 1:
        if (out)
            *out = &m_childWindows;
        break;
    case 2:
        if (m_hwnd)
            ::SetWindowPos(m_hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        break;
    case 3:
        if (m_hwnd) {
            const UINT f = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
            ::SetWindowPos(m_hwnd, HWND_NOTOPMOST, 0, 0, 0, 0, f);
            ::SetWindowPos(m_hwnd, GetParent(m_hwnd), 0, 0, 0, 0, f);
            ::SetWindowPos(m_hwnd, HWND_TOP, 0, 0, 0, 0, f);
        }
        break;
    default:
        break;
    }
    return 0;
}

LRESULT Cy_Window::OnGetObject(WPARAM wParam, LPARAM lParam, int& handled)
{
    const LONG id = static_cast<LONG>(lParam);
    if (id == OBJID_CLIENT) {
        Cy_Object* owner = m_rootCanvas ? m_rootCanvas->GetAttachedObject() : nullptr;
        Cy_Accessible* accessible = nullptr;
        if (!Cy_ComponentLookup::Get().GetClientAccessible(owner, accessible))
            return 0;
        const LRESULT result = CyLresultFromObject(accessible, wParam);
        if (accessible)
            accessible->Release();
        handled = 1;
        return result;
    }
    if (id == OBJID_CURSOR) {
        if (!m_cursorAccessible)
            m_cursorAccessible = CyCreateWinCursorAccessible(this);
        handled = 1;
        return CyLresultFromObject(static_cast<Cy_Accessible*>(m_cursorAccessible), wParam);
    }
    // A positive identifier is one an accessible object named itself by in
    // an event (a listed number, never an address); other identifiers name
    // nothing of ours.
    handled = 1;
    if (id <= 0)
        return 0;
    Cy_Accessible* listed = CyAccessibleFromObjectId(id);
    const LRESULT result = CyLresultFromObject(listed, wParam);
    if (listed)
        listed->Release();
    return result;
}

void Cy_Window::NotifyCursorAccessible(int cursorType)
{
    if (m_cursorAccessible && m_cursorAccessible->IsInstanceOf(Cy_WinCursorAccessible::_TypeCode()))
        (void)static_cast<Cy_WinCursorAccessible*>(m_cursorAccessible)->SetCursorShape(cursorType);
}
