// The window-handle natives: top-level windows made, registered under a
// handle and then moved, sized, zoomed, shown, locked, shaped, titled and
// closed by that handle. All run on the UI thread that owns the windows
// and the window-handle map; the only work handed on is the refresh
// command a new window, a new title and __refreshDirtyRect queue.
//
// A window lives in the map from its registration until its native
// window is destroyed (the engine removes the entry then); a handle not
// in the map makes every native here give its neutral result.
#include "lumscriptapi/Conventions/Cy_NativeResults.h"
#include "lumscriptapi/Conventions/Cy_NativeTargets.h"
#include "lumscriptapi/Entry/Cy_NativeFamilies.h"

#include "lumengine/platform/Cy_ImageObject.h"
#include "lumengine/platform/Cy_PlatformGlobal.h"
#include "lumengine/window/Cy_ScriptFunctionV8.h"
#include "lumengine/window/Cy_Window.h"
#include "lumengine/window/Cy_WindowHandleManager.h"
#include "platform/window/WinMessages.h"

namespace lumrt {

namespace {

// The engine style words of Create.
constexpr unsigned long kStylePopupVisible = 0x90000000ul;
constexpr unsigned long kStyleLayeredSurface = 0x1000ul;
constexpr unsigned long kStyleQuietPopup = 0x80001088ul;
// A main window inside a browser host is a child of the host's window.
constexpr unsigned long kChildOfHost(unsigned long style)
{
    return (style & 0x3FFFFFFFul) | 0x40000000ul;
}
constexpr int32_t kNotGiven = -9999;

Cy_Window* Target(const Cy_NativeArgs& args)
{
    return CyFindWindow(CyArgInt(args, 0));
}

// Marks the window for refresh and queues the refresh command.
void QueueRefresh(Cy_Window* window)
{
    window->refreshPending = 1;
    window->scene.RequestRefresh();
}

struct Geometry {
    int32_t left, top, width, height;
};

// Window coordinates from script are kept within 2^29 and sides within
// 32767, the largest side an X window has: far beyond any screen, no
// corner plus side the window layer adds can overflow, and no back buffer
// is asked for beyond what a window can show.
constexpr int32_t kGeometryLimit = 1 << 29;
constexpr int32_t kSideLimit = 32767;

int32_t Bounded(int32_t value, int32_t limit)
{
    return value > limit ? limit : value < -limit ? -limit : value;
}

int32_t GeometryArg(const Cy_NativeArgs& args, int index)
{
    return Bounded(CyArgInt(args, index), kGeometryLimit);
}

int32_t SideArg(const Cy_NativeArgs& args, int index)
{
    return Bounded(CyArgInt(args, index), kSideLimit);
}

Geometry ReadGeometry(const Cy_NativeArgs& args)
{
    return {GeometryArg(args, 3), GeometryArg(args, 4), SideArg(args, 5), SideArg(args, 6)};
}

// The main window of the stand-alone program takes the positions the
// command line and profile give; inside a browser host it fills the
// host's window.
void PlaceMainWindow(Cy_PlatformGlobal* global, unsigned long& style, Geometry& g, HWND& owner)
{
    if ((global->m_embeddingMode & 0xF) == 1) {
        int32_t* fields[4] = {&g.left, &g.top, &g.width, &g.height};
        for (size_t i = 0; i < 4 && i < global->m_geometry.size(); ++i)
            if (global->m_geometry[i] != kNotGiven)
                *fields[i] = global->m_geometry[i];
        return;
    }
    owner = reinterpret_cast<HWND>(global->m_hostWindow);
    style = kChildOfHost(style);
    g.left = g.top = 0;
    if (!(global->m_embeddingMode & 0x10) && owner) {
        Cy_Rect host{};
        Cy_Window::GetWindowRect(owner, &host);
        g.width = host.right - host.left;
        g.height = host.bottom - host.top;
    }
}

// Steps 9 to 13 every create native shares: create, register, keep the
// script object and the prepared callback, post the prepared message,
// show. The handle, or 0 when the native window could not be made or the
// map could not take it.
int32_t MakeWindow(const Cy_NativeArgs& args, Cy_Window* window, unsigned long style, const Geometry& g,
                   HWND owner, int callbackIndex)
{
    if (!window->Create(style, g.left, g.top, g.width, g.height, owner, 1))
        return 0;
    const int32_t handle = CyDrawWindowHandle(window);
    if (!Cy_WindowHandleManager::Insert(handle, window)) {
        window->Destroy();
        return 0;
    }
    window->scriptObject = CyMakeScriptFunction(args[1]);
    v8::Local<v8::Value> callback = args[callbackIndex];
    window->createCallback = callback->IsFunction() ? CyMakeScriptFunction(callback) : nullptr;
    window->PostWindowMessage(Cy_Window::kMsgCreated, Cy_WndMsgParam::Integer(handle), Cy_WndMsgParam::Object(window));
    window->ShowWindow(SW_SHOW);
    return handle;
}

HWND NativeOf(Cy_Window* window)
{
    return window ? window->hwnd : nullptr;
}

// The two modal natives: the owner is the window of [0], else the
// fallback; the callback is [10].
int32_t CreateModalLike(const Cy_NativeArgs& args, Cy_Window* fallbackOwner, Cy_ObjectPtrT<Cy_Window>& made)
{
    made = new Cy_Window;
    if (!made)
        return 0;
    Cy_Window* owner = Target(args);
    if (!owner)
        owner = fallbackOwner;
    const unsigned long style = kStylePopupVisible | (CyArgFlag(args, 8) ? kStyleLayeredSurface : 0);
    const int32_t handle = MakeWindow(args, made.Get(), style, ReadGeometry(args), NativeOf(owner), 10);
    if (handle)
        QueueRefresh(made.Get());
    return handle;
}

void ResultHandle(const Cy_NativeArgs& args, int32_t handle)
{
    if (handle)
        CyResultInt(args, handle);
}

}  // namespace

void CyNative_createWindowHandle(const Cy_NativeArgs& args)
{
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    if (!window)
        return;
    Cy_Window* owner = Target(args);
    unsigned long style = kStylePopupVisible | (CyArgFlag(args, 8) ? kStyleLayeredSurface : 0);
    const int main = CyArgFlag(args, 10) ? 1 : 0;
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (CyArgFlag(args, 9))
        owner = nullptr;
    else if (!main && !args[9]->IsNull() && !owner && global)
        owner = global->GetPlatformWindow();
    Geometry g = ReadGeometry(args);
    HWND ownerHwnd = NativeOf(owner);
    if (main && global)
        PlaceMainWindow(global, style, g, ownerHwnd);
    window->mainWindow = main;
    const int32_t handle = MakeWindow(args, window.Get(), style, g, ownerHwnd, 11);
    if (!handle)
        return;
    QueueRefresh(window.Get());
    CyResultInt(args, handle);
}

void CyNative_createModalWindowHandle(const Cy_NativeArgs& args)
{
    Cy_ObjectPtrT<Cy_Window> window;
    const int32_t handle = CreateModalLike(args, Cy_Window::GetRunBaseWnd(), window);
    if (!handle)
        return;
    // Returns once the dialog's native window is gone; the handle has
    // left the map by then.
    window->RunModalWindow();
    CyResultInt(args, handle);
}

void CyNative_createModalAsyncWindowHandle(const Cy_NativeArgs& args)
{
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    Cy_ObjectPtrT<Cy_Window> window;
    ResultHandle(args, CreateModalLike(args, global ? global->GetPlatformWindow() : nullptr, window));
}

void CyNative_createPopupWindowHandle(const Cy_NativeArgs& args)
{
    Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
    if (!window)
        return;
    // A popup whose native window could not be made is not registered: its
    // entry would name a window with nothing behind it.
    ResultHandle(args, MakeWindow(args, window.Get(), kStyleQuietPopup, ReadGeometry(args), NativeOf(Target(args)), 7));
}

void CyNative_closeWindowHandle(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    if (window)
        window->CloseWindow();
    CyResultFlag(args, window != nullptr);
}

void CyNative_isWindowHandlePrepared(const Cy_NativeArgs& args)
{
    CyResultFlag(args, Target(args) != nullptr);
}

void CyNative_getWindowFromWindowHandle(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    if (!window || !window->scriptObject)
        return;
    v8::Local<v8::Value> value = CyScriptFunctionValue(window->scriptObject);
    if (!value.IsEmpty())
        args.GetReturnValue().Set(value);
}

namespace {

enum class RectPart { Left, Top, Width, Height };

// The window rectangle's part a getter gives.
void WindowRectGetter(const Cy_NativeArgs& args, RectPart part)
{
    Cy_Window* window = Target(args);
    if (!window)
        return;
    Cy_Rect r{};
    window->GetWindowRect(&r);
    switch (part) {
    case RectPart::Left: CyResultInt(args, r.left); break;
    case RectPart::Top: CyResultInt(args, r.top); break;
    case RectPart::Width: CyResultInt(args, r.right - r.left); break;
    case RectPart::Height: CyResultInt(args, r.bottom - r.top); break;
    }
}

// Client sizes are read unzoomed; a zoom of 0 reads as 100.
template <bool Width>
void ClientGetter(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    if (!window)
        return;
    Cy_Rect r{};
    window->GetClientRect(&r);
    const auto side = static_cast<uint32_t>(Width ? r.right - r.left : r.bottom - r.top);
    const auto zoom = static_cast<uint32_t>(window->zoom);
    CyResultInt(args, static_cast<int32_t>(zoom ? side * 100u / zoom : side));
}

}  // namespace

void CyNative_getWindowHandleScreenLeft(const Cy_NativeArgs& args)
{
    WindowRectGetter(args, RectPart::Left);
}

void CyNative_getWindowHandleScreenTop(const Cy_NativeArgs& args)
{
    WindowRectGetter(args, RectPart::Top);
}

void CyNative_getWindowHandleOuterWidth(const Cy_NativeArgs& args)
{
    WindowRectGetter(args, RectPart::Width);
}

void CyNative_getWindowHandleOuterHeight(const Cy_NativeArgs& args)
{
    WindowRectGetter(args, RectPart::Height);
}

void CyNative_getWindowHandleClientWidth(const Cy_NativeArgs& args)
{
    ClientGetter<true>(args);
}

void CyNative_getWindowHandleClientHeight(const Cy_NativeArgs& args)
{
    ClientGetter<false>(args);
}

void CyNative_setWindowHandleArea(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        window->MoveWindow(GeometryArg(args, 1), GeometryArg(args, 2), SideArg(args, 3), SideArg(args, 4));
}

void CyNative_setWindowHandlePos(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        window->MoveWindow(GeometryArg(args, 1), GeometryArg(args, 2));
}

void CyNative_setWindowHandleSize(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    if (!window)
        return;
    const auto zoom = static_cast<uint32_t>(window->zoom);
    const auto width = static_cast<uint32_t>(CyArgInt(args, 1));
    const auto height = static_cast<uint32_t>(CyArgInt(args, 2));
    // The zoomed size in the unsigned arithmetic scripts see, then kept
    // within a window's largest side as every side argument is.
    window->ResizeWindow(Bounded(static_cast<int32_t>(width * zoom / 100u), kSideLimit),
                         Bounded(static_cast<int32_t>(height * zoom / 100u), kSideLimit));
}

void CyNative_setWindowHandleZoom(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        window->ZoomSceneGraph(CyArgInt(args, 1));
}

void CyNative_setWindowHandleVisible(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        window->SetVisible(CyArgFlag(args, 1) ? 1 : 0);
}

void CyNative_setWindowHandleEnable(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        window->SetEnable(CyArgFlag(args, 1) ? 1 : 0);
}

void CyNative_setWindowHandleFocus(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        window->SetFocus(1);
}

// Each comparison stands alone: "minimize" in any case, "maximize" and
// "normal" in lower case only.
void CyNative_setWindowHandleStatus(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    if (!window)
        return;
    const Cy_XString state = CyArgBaseText(args, 1);
    if (CyWcsICmp(state.GetString(), u"minimize") == 0)
        window->SendSystemMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    if (CyWcsCmp(state.GetString(), u"maximize") == 0)
        window->SendSystemMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    if (CyWcsCmp(state.GetString(), u"normal") == 0)
        window->SendSystemMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
}

void CyNative_refreshDirtyRect(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        QueueRefresh(window);
}

void CyNative_showQuickviewMenu(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    CyResultFlag(args, window && window->ShowQuickviewMenu(CyArgInt(args, 2), CyArgInt(args, 3)) != 0);
}

void CyNative_showEditContextMenu(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    CyResultFlag(args, window && window->ShowEditContextMenu(CyArgInt(args, 2), CyArgInt(args, 3), 0) != 0);
}

void CyNative_setSystemMenuResizable(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        window->SetSystemMenuResizable(CyArgFlag(args, 1) ? 1 : 0);
}

void CyNative_procSysCommand(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        window->ProcSysCommand(CyArgInt(args, 1));
}

void CyNative_setWindowHandleLock(const Cy_NativeArgs& args)
{
    Cy_Window* base = Target(args);
    if (!base)
        base = Cy_Window::GetRunBaseWnd();
    if (!base)
        return;
    base->LockWindows(CyArgFlag(args, 1) ? 1 : 0, CyFindWindow(CyArgInt(args, 2)), CyArgFlag(args, 3) ? 1 : 0);
}

void CyNative_setWindowHandleBorder(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    if (!window)
        return;
    const unsigned int round = CyWcsICmp(CyArgBaseText(args, 5).GetString(), u"round") == 0 ? 1u : 0u;
    unsigned int corners = 0;
    for (int i = 0; i < 4; ++i)
        if (CyArgFlag(args, 8 + i))
            corners |= 1u << i;
    window->RecalcWindowRegion(CyArgUint(args, 1), CyArgUint(args, 2), CyArgUint(args, 3), CyArgUint(args, 4), round,
                               CyArgUint(args, 6), CyArgUint(args, 7), corners);
}

void CyNative_setWindowHandleText(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    if (!window)
        return;
    window->SetText(CyArgText(args, 1));
    QueueRefresh(window);
}

// Only an image the application's cache already holds gives an icon.
void CyNative_setWindowHandleIcon(const Cy_NativeArgs& args)
{
    Cy_Window* window = Target(args);
    Cy_PlatformGlobal* global = CyGetPlatformGlobal();
    if (!window || !global)
        return;
    Cy_ImageObject* image = global->GetImageObject(CyArgBaseText(args, 1));
    if (!image)
        return;
    if (HICON icon = image->GetIconHandle())
        window->SetIcon(icon);
}

void CyNative_checkWindowHandleActive(const Cy_NativeArgs& args)
{
    if (Cy_Window* window = Target(args))
        CyResultFlag(args, window->IsActive());
}

}  // namespace lumrt
