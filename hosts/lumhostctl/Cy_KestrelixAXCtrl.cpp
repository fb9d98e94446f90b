// The control's COM identity and OLE life: construction, the interfaces it
// answers, the client site and its window, in-place activation and verbs,
// object rectangles, the keyboard filter, the message hooks and the watch
// on the engine's main window.
#include "Cy_KestrelixAXCtrl.h"

#include "Cy_AxDispatch.h"
#include "Cy_AxIdentity.h"
#include "Cy_AxTypeLib.h"

#include "lumengine/window/Cy_Window.h"
#include "lumv8base/core/CyDebugMsg.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace lumrt {

std::atomic<int32_t> Cy_KestrelixAXCtrl::s_objects {0};
constinit plat::ServerLocks Cy_KestrelixAXCtrl::s_locks;

namespace {

constexpr char16_t kWindowClass[] = u"LumetraAXCtrl14Window";
constexpr UINT_PTR kWatchTimer = 0;
constexpr UINT kWatchPeriod = 1000;
// WS_EX_LEFT: the default extended style, spelt out as the control asks it.
constexpr DWORD kExStyleLeft = 0;

Cy_KestrelixAXCtrl* ControlOf(HWND window)
{
    return reinterpret_cast<Cy_KestrelixAXCtrl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (Cy_KestrelixAXCtrl* control = ControlOf(window))
        return control->OnWindowMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

// The window class and the desktop's stand-in live while controls do:
// both point into this library, which a browser may unload once
// DllCanUnloadNow says so.
bool g_classRegistered = false;
HWND g_parking = nullptr;

bool RegisterWindowClass()
{
    if (!g_classRegistered) {
        WNDCLASSEXW wc {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &ControlWindowProc;
        wc.lpszClassName = kWindowClass;
        g_classRegistered = RegisterClassExW(&wc) != 0;
    }
    return g_classRegistered;
}

// The stand-in for the desktop as the parent of controls not yet in a
// page: hidden, never shown, one per process.
HWND ParkingWindow()
{
    if ((!g_parking || !IsWindow(g_parking)) && RegisterWindowClass())
        g_parking = CreateWindowExW(0, kWindowClass, u"", WS_CLIPCHILDREN, 0, 0, 0, 0, nullptr, nullptr, nullptr,
                                    nullptr);
    return g_parking;
}

// After the last control: nothing of the library's is left in the window
// layer.
void ReleaseWindowClass()
{
    if (g_parking && IsWindow(g_parking))
        DestroyWindow(g_parking);
    g_parking = nullptr;
    if (g_classRegistered)
        UnregisterClassW(kWindowClass, nullptr);
    g_classRegistered = false;
}

// The hosts of this library found by their window.
Cy_KestrelixAXCtrl* ListedControl(int32_t index)
{
    return static_cast<Cy_KestrelixAXCtrl*>(Cy_HostInstanceList::At(index));
}

LRESULT GetMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    Cy_HostScriptScope scope;
    (void)Cy_HostHooks::PreTranslateRemoved(code, wParam, reinterpret_cast<MSG*>(lParam));
    return CallNextHookEx(static_cast<HHOOK>(Cy_HostHooks::Handle(Cy_HostHooks::kGetMessage)), code, wParam, lParam);
}

LRESULT CallWndProcHook(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code >= 0 && sent) {
        if (sent->message == WM_DESTROY) {
            // The engine's main window of a listed control is going: the
            // application has ended, and the watch releases it.
            for (int32_t index = 0; index < Cy_HostInstanceList::Count(); ++index) {
                Cy_KestrelixAXCtrl* control = ListedControl(index);
                if (control && control->IsRunning() && control->GetEngineWindow() == sent->hwnd)
                    control->StartWatch();
            }
        } else if (sent->message == kHostMsgSplashClosed) {
            const int32_t index = Cy_HostInstanceList::FindByWindow(sent->hwnd);
            if (Cy_KestrelixAXCtrl* control = index >= 0 ? ListedControl(index) : nullptr)
                control->StopRuntime();
        }
    }
    return CallNextHookEx(static_cast<HHOOK>(Cy_HostHooks::Handle(Cy_HostHooks::kCallWndProc)), code, wParam, lParam);
}

}  // namespace

// ---- construction ----------------------------------------------------------

Cy_KestrelixAXCtrl::Cy_KestrelixAXCtrl()
    : m_events(*this, DIID__ILumetraAXCtrlEvents, {true, CONNECT_E_CANNOTCONNECT}),
      m_propertyNotify(*this, IID_IPropertyNotifySink, {false, CONNECT_E_CANNOTCONNECT})
{
    ++s_objects;
}

Cy_KestrelixAXCtrl* Cy_KestrelixAXCtrl::Create()
{
    Cy_KestrelixAXCtrl* control = new (std::nothrow) Cy_KestrelixAXCtrl;
    if (!control)
        return nullptr;
    control->SetDefaults();
    control->SetModuleFolder();
    control->InstallHooks();
    control->m_hostKind = kHostKindActiveX;
    control->m_handledFlag = 1;
    return control;
}

Cy_KestrelixAXCtrl::~Cy_KestrelixAXCtrl()
{
    (void)Cy_HostInstanceList::Remove(this);
    StopRuntime();
    m_events.Clear();
    m_propertyNotify.Clear();
    if (m_window) {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        KillTimer(m_window, kWatchTimer);
        DestroyWindow(m_window);
        m_window = nullptr;
    }
    if (m_inPlaceSite)
        m_inPlaceSite->Release();
    if (m_site)
        m_site->Release();
    RemoveHooks();
    if (--s_objects == 0)
        ReleaseWindowClass();
}

// ---- IUnknown --------------------------------------------------------------

HRESULT Cy_KestrelixAXCtrl::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_ILumetraAXCtrl)
        *object = static_cast<ILumetraAXCtrl*>(this);
    else if (iid == IID_IOleObject)
        *object = static_cast<IOleObject*>(this);
    else if (iid == IID_IOleWindow || iid == IID_IOleInPlaceObject)
        *object = static_cast<IOleInPlaceObject*>(this);
    else if (iid == IID_IOleInPlaceActiveObject)
        *object = static_cast<IOleInPlaceActiveObject*>(this);
    else if (iid == IID_IViewObject || iid == IID_IViewObject2 || iid == IID_IViewObjectEx)
        *object = static_cast<IViewObjectEx*>(this);
    else if (iid == IID_IPersistStreamInit)
        *object = static_cast<IPersistStreamInit*>(this);
    else if (iid == IID_IPersist || iid == IID_IPersistPropertyBag)
        *object = static_cast<IPersistPropertyBag*>(this);
    else if (iid == IID_IConnectionPointContainer)
        *object = static_cast<IConnectionPointContainer*>(this);
    else if (iid == IID_IProvideClassInfo || iid == IID_IProvideClassInfo2)
        *object = static_cast<IProvideClassInfo2*>(this);
    else if (iid == IID_IObjectSafety)
        *object = static_cast<IObjectSafety*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG Cy_KestrelixAXCtrl::AddRef()
{
    return m_count.Add();
}

ULONG Cy_KestrelixAXCtrl::Release()
{
    bool last = false;
    const ULONG count = m_count.Drop(last);
    if (last)
        delete this;
    return count;
}

// ---- IDispatch -------------------------------------------------------------

HRESULT Cy_KestrelixAXCtrl::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 1;
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::GetTypeInfo(UINT index, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    if (index != 0)
        return DISP_E_BADINDEX;
    *info = CyAxLoadTypeInfo(kAxTypeInterface);
    return *info ? S_OK : E_FAIL;
}

HRESULT Cy_KestrelixAXCtrl::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids)
        return E_POINTER;
    ITypeInfo* info = CyAxLoadTypeInfo(kAxTypeInterface);
    if (!info)
        return E_FAIL;
    const HRESULT hr = info->GetIDsOfNames(names, count, ids);
    info->Release();
    return hr;
}

HRESULT Cy_KestrelixAXCtrl::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT* argError)
{
    // Nothing the page passes may leave this call as an exception.
    try {
        AddRef();
        const HRESULT hr = CyAxInvoke(this, id, flags, params, result, argError);
        Release();
        return hr;
    } catch (...) {
        Release();
        return E_UNEXPECTED;
    }
}

// ---- IOleObject ------------------------------------------------------------

bool Cy_KestrelixAXCtrl::CreateControlWindow()
{
    if (m_window)
        return true;
    if (!RegisterWindowClass())
        return false;
    // A child of the desktop with an empty rectangle until the page takes
    // it in. The desktop is no window of the window layer, so a hidden
    // window of the library's own stands for it: the control's window is a
    // child window from the start and only changes parent at activation.
    m_window = CreateWindowExW(kExStyleLeft, kWindowClass, u"", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                               0, 0, ParkingWindow(), nullptr, nullptr, nullptr);
    if (!m_window)
        return false;
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    (void)GetPageUrl();
    Cy_HostInstanceList::Append(this);
    return true;
}

HRESULT Cy_KestrelixAXCtrl::SetClientSite(IOleClientSite* site)
{
    CyDebugMsg(u"[DBG] SetClientSite=(%p)\n", static_cast<void*>(site));
    if (site)
        site->AddRef();
    if (m_site)
        m_site->Release();
    m_site = site;
    if (site)
        (void)CreateControlWindow();
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::GetClientSite(IOleClientSite** site)
{
    if (!site)
        return E_POINTER;
    *site = m_site;
    if (m_site)
        m_site->AddRef();
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::Close(DWORD)
{
    (void)InPlaceDeactivate();
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::InPlaceActivate(LONG verb)
{
    CyDebugMsg(u"[DBG] InPlaceActivate=(%ld)\n", long(verb));
    if (!m_site)
        return E_UNEXPECTED;
    IOleInPlaceSite* inPlaceSite = nullptr;
    if (FAILED(m_site->QueryInterface(IID_IOleInPlaceSite, reinterpret_cast<void**>(&inPlaceSite))) || !inPlaceSite)
        return E_NOINTERFACE;
    HWND parent = nullptr;
    if (SUCCEEDED(inPlaceSite->GetWindow(&parent)) && parent && m_window)
        SetParent(m_window, parent);
    if (!m_inPlaceActive) {
        if (inPlaceSite->CanInPlaceActivate() != S_OK) {
            inPlaceSite->Release();
            return E_FAIL;
        }
        (void)inPlaceSite->OnInPlaceActivate();
        m_inPlaceActive = true;
        if (m_inPlaceSite)
            m_inPlaceSite->Release();
        m_inPlaceSite = inPlaceSite;
        m_inPlaceSite->AddRef();
    }
    IOleInPlaceFrame* frame = nullptr;
    IOleInPlaceUIWindow* document = nullptr;
    RECT position {}, clip {};
    OLEINPLACEFRAMEINFO info {};
    info.cb = sizeof info;
    if (SUCCEEDED(inPlaceSite->GetWindowContext(&frame, &document, &position, &clip, &info)))
        (void)SetObjectRects(&position, &clip);
    if (frame)
        frame->Release();
    if (document)
        document->Release();
    if (m_window)
        ShowWindow(m_window, SW_SHOW);
    if (verb == OLEIVERB_UIACTIVATE)
        (void)inPlaceSite->OnUIActivate();
    inPlaceSite->Release();
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, LPCRECT)
{
    if (verb == OLEIVERB_INPLACEACTIVATE && m_startPending) {
        if (m_autoStart)
            (void)Run();
        m_startPending = 0;
    }
    switch (verb) {
    case OLEIVERB_PRIMARY:
    case OLEIVERB_SHOW:
    case OLEIVERB_INPLACEACTIVATE:
    case OLEIVERB_UIACTIVATE:
        return InPlaceActivate(verb);
    case OLEIVERB_HIDE:
        if (m_window)
            ShowWindow(m_window, SW_HIDE);
        return S_OK;
    default:
        return E_NOTIMPL;
    }
}

HRESULT Cy_KestrelixAXCtrl::EnumVerbs(IEnumOLEVERB** verbs)
{
    if (!verbs)
        return E_POINTER;
    *verbs = nullptr;
    return OLEOBJ_E_NOVERBS;
}

HRESULT Cy_KestrelixAXCtrl::SetExtent(DWORD aspect, SIZE* size)
{
    if (aspect != DVASPECT_CONTENT)
        return E_FAIL;
    if (!size)
        return E_POINTER;
    m_extent = *size;
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::GetExtent(DWORD aspect, SIZE* size)
{
    if (aspect != DVASPECT_CONTENT)
        return E_FAIL;
    if (!size)
        return E_POINTER;
    *size = m_extent;
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::GetMiscStatus(DWORD, DWORD* status)
{
    if (!status)
        return E_POINTER;
    *status = kAxMiscStatus;
    return S_OK;
}

// ---- in-place object -------------------------------------------------------

HRESULT Cy_KestrelixAXCtrl::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = m_window;
    return m_window ? S_OK : E_FAIL;
}

HRESULT Cy_KestrelixAXCtrl::ContextSensitiveHelp(BOOL)
{
    return E_NOTIMPL;
}

HRESULT Cy_KestrelixAXCtrl::InPlaceDeactivate()
{
    if (!m_inPlaceActive)
        return S_OK;
    m_inPlaceActive = false;
    if (m_window)
        ShowWindow(m_window, SW_HIDE);
    if (m_inPlaceSite) {
        (void)m_inPlaceSite->OnInPlaceDeactivate();
        m_inPlaceSite->Release();
        m_inPlaceSite = nullptr;
    }
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::UIDeactivate()
{
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::SetObjectRects(LPCRECT position, LPCRECT clip)
{
    if (!position)
        return E_POINTER;
    if (HWND engine = GetEngineWindow()) {
        if (m_autoSize) {
            RECT rect {};
            ::GetWindowRect(engine, &rect);
            (void)ResizeElement(rect.right - rect.left, rect.bottom - rect.top);
        } else if (Cy_Window* window = Cy_Window::GetWindowObject(engine)) {
            (void)window->MoveWindow(0, 0, std::abs(position->right - position->left),
                                     std::abs(position->bottom - position->top));
        }
    }
    m_position = *position;
    if (!m_window)
        return S_OK;
    const int width = position->right - position->left, height = position->bottom - position->top;
    // A clip that cuts the position rectangle becomes the window's region.
    RECT cut = *position;
    if (clip) {
        cut.left = std::max(cut.left, clip->left);
        cut.top = std::max(cut.top, clip->top);
        cut.right = std::min(cut.right, clip->right);
        cut.bottom = std::min(cut.bottom, clip->bottom);
    }
    const bool cuts = cut.left != position->left || cut.top != position->top || cut.right != position->right ||
                      cut.bottom != position->bottom;
    if (cuts && cut.right > cut.left && cut.bottom > cut.top) {
        HRGN region = CreateRectRgn(cut.left - position->left, cut.top - position->top, cut.right - position->left,
                                    cut.bottom - position->top);
        if (SetWindowRgn(m_window, region, TRUE) == 0 && region)
            DeleteObject(region);
    } else {
        SetWindowRgn(m_window, nullptr, TRUE);
    }
    MoveWindow(m_window, position->left, position->top, width, height, TRUE);
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::ReactivateAndUndo()
{
    return E_NOTIMPL;
}

// ---- in-place active object: the keyboard ----------------------------------

HRESULT Cy_KestrelixAXCtrl::TranslateAccelerator(MSG* message)
{
    if (!message)
        return E_POINTER;
    const bool keyDown = message->message == WM_KEYDOWN;
    const WPARAM key = message->wParam;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    // Keys the application acts on itself: the browser does not see them.
    HWND engine = GetEngineWindow();
    if (engine && Cy_Window::GetWindowObject(engine) && keyDown &&
        ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_TAB ||
         (control && (key == 'A' || key == 'C' || key == 'V' || key == 'X' || key == 'Z'))))
        return S_OK;
    if (!m_site)
        return S_FALSE;
    IOleControlSite* site = nullptr;
    if (FAILED(m_site->QueryInterface(IID_IOleControlSite, reinterpret_cast<void**>(&site))) || !site)
        return S_FALSE;
    DWORD modifiers = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        modifiers |= 1;
    if (control)
        modifiers |= 2;
    if (GetKeyState(VK_MENU) < 0)
        modifiers |= 4;
    HRESULT answer = S_FALSE;
    if (keyDown && key == VK_TAB)
        answer = S_OK;
    else if (keyDown && key == VK_RETURN)
        answer = S_FALSE;
    else
        answer = site->TranslateAccelerator(message, modifiers) == S_OK ? S_OK : S_FALSE;
    site->Release();
    return answer;
}

HRESULT Cy_KestrelixAXCtrl::OnFrameWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::OnDocWindowActivate(BOOL)
{
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL)
{
    return S_OK;
}

HRESULT Cy_KestrelixAXCtrl::EnableModeless(BOOL)
{
    return S_OK;
}

// ---- hooks and the watch ---------------------------------------------------

const char16_t* Cy_KestrelixAXCtrl::GetModuleName()
{
    return kAxModuleName;
}

void Cy_KestrelixAXCtrl::InstallHooks()
{
    const DWORD thread = GetCurrentThreadId();
    Cy_HostHooks::Acquire(Cy_HostHooks::kGetMessage, [thread]() -> void* {
        return SetWindowsHookExW(WH_GETMESSAGE, &GetMessageHook, nullptr, thread);
    });
    Cy_HostHooks::Acquire(Cy_HostHooks::kCallWndProc, [thread]() -> void* {
        return SetWindowsHookExW(WH_CALLWNDPROC, &CallWndProcHook, nullptr, thread);
    });
}

void Cy_KestrelixAXCtrl::RemoveHooks()
{
    const auto unhook = [](void* hook) { UnhookWindowsHookEx(static_cast<HHOOK>(hook)); };
    Cy_HostHooks::Release(Cy_HostHooks::kGetMessage, unhook);
    Cy_HostHooks::Release(Cy_HostHooks::kCallWndProc, unhook);
}

void Cy_KestrelixAXCtrl::StartWatch()
{
    if (m_window)
        SetTimer(m_window, kWatchTimer, kWatchPeriod, nullptr);
}

void Cy_KestrelixAXCtrl::OnWatchTimer()
{
    HWND engine = GetEngineWindow();
    if (engine && IsWindow(engine))
        return;
    StopRuntime();
    KillTimer(m_window, kWatchTimer);
}

LRESULT Cy_KestrelixAXCtrl::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint {};
        BeginPaint(m_window, &paint);
        PaintWindow();
        EndPaint(m_window, &paint);
        return 0;
    }
    case WM_SIZE:
        InvalidateRect(m_window, nullptr, FALSE);
        break;
    case WM_TIMER:
        if (wParam == kWatchTimer) {
            // The control may go while its runtime is released.
            AddRef();
            OnWatchTimer();
            Release();
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

}  // namespace lumrt
