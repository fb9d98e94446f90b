// The popup component: its construction and lifecycle (the window made in
// OnCreated and torn down after the component in OnDestroy), opening and
// closing with and without a modal loop, placing and sizing the window, the
// canvases that are always root canvases, and the messages it passes on to
// the component that owns it.
//
// How a popup opens:
//   1. "ondropdown" fires first, before anything is placed, also when the
//      popup has no window to show;
//   2. the position becomes (0, 0, cx, cy) and the window goes to (x, y)
//      with that size;
//   3. the component is made visible, which shows its root canvas and so
//      its window. A tracked popup then runs the window's modal loop, which
//      lasts while the window exists and is visible: ClosePopup, hiding the
//      component, ends it.
#include "lumcore/PlatformLib/Component/Cy_PopupComponent.h"
#include "lumcore/PlatformLib/Component/Cy_BaseFormLinks.h"

#include "lumcore/PlatformLib/AppServices/Cy_AppWindowHost.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/AppServices/Cy_FrameState.h"
#include "lumcore/PlatformLib/Application/Cy_ApplicationObject.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_DropdownEventInfo.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Window styles of the popup's window: a layered, top-most popup, with the
// touch bits when the application takes touch input.
constexpr DWORD kPopupWindowStyle = 0x8000100a;
constexpr DWORD kTouchPopupWindowStyle = 0x8000100e;
// Canvas creation bits every popup canvas carries: hidden until opened, a
// root canvas of its own window.
constexpr int kPopupCanvasFlags = 0x9001;
// Shown without being activated, placed without waiting for the window.
constexpr UINT kPopupShowFlags = SWP_ASYNCWINDOWPOS | SWP_NOOWNERZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE;
// What TrackPopup answers when its loop failed: the interpreter stops the
// running script.
constexpr int kStopScript = 16;
// Engine codes of the pointer range that the popup leaves to its router.
constexpr uint32_t kFirstMouseCode = 1024;
constexpr uint32_t kLastMouseCode = 1279;

// A hold on an object that somebody already counts; an object nobody
// holds yet (count 0) must not be freed by a hold that ends.
template <class T>
Cy_ObjectPtrT<T> HoldIfCounted(T* object)
{
    return Cy_ObjectPtrT<T>(object && object->GetRefCount() > 0 ? object : nullptr);
}

// The position rectangle of a size: a negative extent runs from it to 0.
Cy_Rect SizeRect(int cx, int cy)
{
    Cy_Rect rect(0, 0, cx, cy);
    if (cx < 0) {
        rect.left = cx;
        rect.right = 0;
    }
    if (cy < 0) {
        rect.top = cy;
        rect.bottom = 0;
    }
    return rect;
}

// A system window cannot have a negative extent.
int WindowExtent(int extent)
{
    return std::max(extent, 0);
}

int ClampToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// An extent times a zoom factor, truncated toward zero.
int ScaleExtent(int extent, double factor)
{
    const double scaled = std::trunc(extent * factor);
    if (std::isnan(scaled))
        return extent;
    return static_cast<int>(std::clamp(scaled, double(INT_MIN), double(INT_MAX)));
}

Cy_Canvas* CanvasOf(Cy_Object* object)
{
    Cy_Object* canvas = object ? object->GetCanvas() : nullptr;
    return canvas && canvas->IsInstanceOf(Cy_Canvas::_TypeCode()) ? static_cast<Cy_Canvas*>(canvas) : nullptr;
}

HWND RootWindowHandleOf(Cy_Object* object)
{
    Cy_Canvas* canvas = CanvasOf(object);
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    return window ? window->GetWindowHandle() : nullptr;
}

// The window an application shows its main frame in, else its hidden
// platform window.
HWND MainWindowHandleOf(Cy_PlatformGlobal* global)
{
    const Cy_FrameState* frames = Cy_FrameStateOf(global);
    const Cy_AppWindowHost* windows = Cy_AppWindowHostOf(global);
    if (!frames || !windows)
        return nullptr;
    if (Cy_FrameBase* frame = frames->GetMainFrame())
        if (Cy_Window* window = frame->GetWindow())
            if (HWND hwnd = window->GetWindowHandle())
                return hwnd;
    return windows->GetPlatformWndHandle();
}

bool TakesTouchInput(Cy_PlatformGlobal* global)
{
    Cy_ApplicationObject* application = CyApplicationOf(global);
    if (!application)
        return false;
    Cy_Variant setting;
    return application->GetProperty(Cy_XString("enabletouchevent"), setting) == 0 && setting.ToBoolean();
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_PopupComponent, Cy_Component, 0)

// --- construction ----------------------------------------------------------------------

Cy_PopupComponent::Cy_PopupComponent()
{
    scalarValue = new Cy_Scalar;
    dropdownInfo = new Cy_DropdownEventInfo;
    closeupInfo = new Cy_CloseupEventInfo;
}

Cy_PopupComponent::~Cy_PopupComponent()
{
    // A popup let go without OnDestroy must not leave its window showing a
    // canvas that names a freed component.
    if (Cy_ObjectPtrT<Cy_Window> window = innerWindow) {
        innerWindow.Release();
        window->DetachCanvas();
        window->Destroy();
    }
    ReleaseOwnMembers();
    ondropdown.Release();
    oncloseup.Release();
    ondeactivate.Release();
    popupClassObject.Release();
}

void Cy_PopupComponent::ReleaseOwnMembers()
{
    scalarValue.Release();
    dropdownInfo.Release();
    closeupInfo.Release();
}

const char* Cy_PopupComponent::GetTypeName() const
{
    return _TypeName();
}

// --- lifecycle ---------------------------------------------------------------------------

int32_t Cy_PopupComponent::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    if (parent && parent->IsInstanceOf(Cy_ApplicationObject::_TypeCode()))
        hostGlobal = static_cast<Cy_ApplicationObject*>(parent)->GetPlatformGlobal();
    return Cy_Component::OnCreate(parent, node, args, argc);
}

HWND Cy_PopupComponent::OwnerWindowHandle() const
{
    HWND owner = ownerComponent ? RootWindowHandleOf(ownerComponent->GetParentObject()) : nullptr;
    if (!owner)
        owner = RootWindowHandleOf(GetParentObject());
    if (!owner)
        owner = MainWindowHandleOf(hostGlobal);
    return owner;
}

int32_t Cy_PopupComponent::OnCreated()
{
    if (!innerWindow) {
        Cy_ObjectPtrT<Cy_Window> window(new Cy_Window);
        if (window) {
            innerWindow = window;
            const Cy_Rect rect = GetRect();
            const DWORD style = TakesTouchInput(GetPlatformGlobal()) ? kTouchPopupWindowStyle : kPopupWindowStyle;
            (void)window->Create(style, 0, 0, WindowExtent(ClampToInt(rect.Width())),
                                 WindowExtent(ClampToInt(rect.Height())), OwnerWindowHandle());
            (void)window->AttachCanvas(canvas.Get(), 0);
        }
    }
    return Cy_Component::OnCreated();
}

void Cy_PopupComponent::OnDestroy()
{
    const Cy_ObjectPtr keep = HoldIfCounted<Cy_Object>(this);
    scalarValue.Release();
    if (Cy_ObjectPtrT<Cy_Position> held = position) {
        position.Release();
        held->Destroy();
        held->SetParentObject(nullptr);
    }
    dropdownInfo.Release();
    closeupInfo.Release();
    const Cy_ObjectPtrT<Cy_Window> window = innerWindow;
    if (window)
        window->DetachCanvas();
    Cy_Component::OnDestroy();
    if (window) {
        window->Destroy();
        innerWindow.Release();
    }
}

Cy_Window* Cy_PopupComponent::GetInnerWindow()
{
    return innerWindow.Get();
}

int32_t Cy_PopupComponent::OnRecalcNcControls()
{
    return 0;
}

int Cy_PopupComponent::IsImmuneToPositionStep()
{
    return 1;
}

Cy_PlatformGlobal* Cy_PopupComponent::GetPlatformGlobal()
{
    if (Cy_PlatformGlobal* global = Cy_Component::GetPlatformGlobal())
        return global;
    if (hostGlobal)
        return hostGlobal;
    return ownerComponent && ownerComponent != this ? ownerComponent->GetPlatformGlobal() : nullptr;
}

// --- opening and closing --------------------------------------------------------------

void Cy_PopupComponent::FireDropdown()
{
    // Held: a handler may drop the popup's own reference to the event.
    if (const Cy_ObjectPtrT<Cy_EventObject> event = ondropdown)
        (void)event->FireEvent(this, dropdownInfo.Get(), 0);
}

void Cy_PopupComponent::MoveToSize(int cx, int cy)
{
    (void)MovePosition(SizeRect(cx, cy));
}

bool Cy_PopupComponent::CurrentSize(int& cx, int& cy) const
{
    const Cy_Rect rect = const_cast<Cy_PopupComponent*>(this)->GetCanvasCoord();
    const int64_t width = rect.Width(), height = rect.Height();
    if (width == 0 || height == 0 || (width > 0) != (height > 0))
        return false;
    cx = ClampToInt(width);
    cy = ClampToInt(height);
    return true;
}

int Cy_PopupComponent::Popup(int x, int y, int cx, int cy, Cy_Window* insertAfter)
{
    const Cy_ObjectPtr keep = HoldIfCounted<Cy_Object>(this);
    shownFlag = 0;
    FireDropdown();
    // A zoomed form shows its popups at the same zoom.
    Cy_Object* form = GetBaseForm();
    Cy_Canvas* formCanvas = form && form != this ? CanvasOf(form) : nullptr;
    if (formCanvas) {
        const double factor = formCanvas->GetScaleFactor();
        if (canvas)
            canvas->SetScaleFactor(factor);
        cx = ScaleExtent(cx, factor);
        cy = ScaleExtent(cy, factor);
    }
    if (!innerWindow)
        return 1;
    const Cy_ObjectPtrT<Cy_Window> window = innerWindow;
    // Hidden by hand so that showing below counts as a change.
    visible = 0;
    MoveToSize(cx, cy);
    (void)window->SetWindowPos(insertAfter, x, y, WindowExtent(cx), WindowExtent(cy), kPopupShowFlags);
    (void)set_visible(Cy_Variant(true));
    return 1;
}

int Cy_PopupComponent::Popup(int x, int y, Cy_Window* insertAfter)
{
    int cx = 0, cy = 0;
    return CurrentSize(cx, cy) ? Popup(x, y, cx, cy, insertAfter) : 0;
}

int Cy_PopupComponent::TrackPopup(int x, int y, int cx, int cy, Cy_Variant&, int takeFocus)
{
    // Handlers run inside the loop may let go of the popup or of its
    // owner, or destroy the canvas that had the focus: each is held until
    // the loop is over, and the focus goes back only to a canvas that is
    // still alive in a window.
    const Cy_ObjectPtr keep = HoldIfCounted<Cy_Object>(this);
    const Cy_ObjectPtr keepOwner = HoldIfCounted<Cy_Object>(ownerComponent.Get());
    FireDropdown();
    const Cy_Rect rect = SizeRect(cx, cy);
    if (innerWindow)
        innerWindow->MoveWindow(x, y, WindowExtent(cx), WindowExtent(cy));
    (void)MovePosition(rect);
    if (visible == 1)
        visible = 0;
    Cy_ObjectPtrT<Cy_Canvas> focused;
    if (takeFocus) {
        if (const Cy_FocusState* focus = Cy_FocusStateOf(GetPlatformGlobal()))
            focused = HoldIfCounted(focus->GetGlobalFocusedWindow());
    }
    (void)set_visible(Cy_Variant(true));
    if (ownerComponent)
        (void)ownerComponent->RecalcLayout(4);
    if (const Cy_ObjectPtrT<Cy_Window> window = innerWindow) {
        if (takeFocus && canvas) {
            if (canvas->GetStatus() & CY_CANVAS_FOCUSACCEPT)
                window->SetFocusPhase(0);
            (void)canvas->SetFocus(0);
        }
        if (window->RunModalLoop(0) < 0)
            return kStopScript;
    }
    if (takeFocus && focused && focused->IsCreated() && focused->GetRootWindow() && focused->GetAttachedObject())
        (void)focused->SetFocus(0);
    return 1;
}

int Cy_PopupComponent::TrackPopup(int x, int y, Cy_Variant& result, int takeFocus)
{
    int cx = 0, cy = 0;
    return CurrentSize(cx, cy) ? TrackPopup(x, y, cx, cy, result, takeFocus) : 0;
}

int Cy_PopupComponent::IsPopup() const
{
    return canvas && !(canvas->GetStatus() & CY_CANVAS_HIDDEN) ? 1 : 0;
}

int Cy_PopupComponent::ClosePopup()
{
    if (!IsPopup())
        return 1;
    const Cy_ObjectPtr keep = HoldIfCounted<Cy_Object>(this);
    if (innerWindow)
        (void)innerWindow->ProcessMouseEnterLeave(nullptr, 1);
    Cy_Canvas* captured = GetCapture();
    if (captured && canvas && captured->GetRootWindow() == canvas->GetRootWindow())
        (void)ReleaseCapture();
    (void)set_visible(Cy_Variant(false));
    // A modal loop tracking the popup sees it hidden at its next message:
    // closed from outside a dispatched message (a hook of the wait, a send
    // from another thread), the loop would sleep on until some other
    // message came.
    if (innerWindow && innerWindow->GetWindowHandle())
        (void)::PostMessageW(innerWindow->GetWindowHandle(), WM_NULL, 0, 0);
    if (closeupInfo) {
        closeupInfo->closeupItem = nullptr;
        closeupInfo->closeupValue.SetNULL();
    }
    if (const Cy_ObjectPtrT<Cy_EventObject> event = oncloseup)
        (void)event->FireEvent(this, closeupInfo.Get(), 0);
    return 1;
}

int Cy_PopupComponent::Move(int x, int y, int cx, int cy)
{
    if (const Cy_ObjectPtrT<Cy_Window> window = innerWindow) {
        MoveToSize(cx, cy);
        window->MoveWindow(x, y, WindowExtent(cx), WindowExtent(cy));
    }
    return 1;
}

int Cy_PopupComponent::Move(int x, int y)
{
    int cx = 0, cy = 0;
    return CurrentSize(cx, cy) ? Move(x, y, cx, cy) : 0;
}

int Cy_PopupComponent::Resize(int cx, int cy)
{
    if (const Cy_ObjectPtrT<Cy_Window> window = innerWindow) {
        MoveToSize(cx, cy);
        window->ResizeWindow(WindowExtent(cx), WindowExtent(cy));
    }
    return 1;
}

// --- messages ------------------------------------------------------------------------------

int32_t Cy_PopupComponent::ProcessMessageMap(void* message, int& handled)
{
    auto* record = static_cast<CY_WINDOW_MESSAGE_ARGUMENT*>(message);
    if (record && record->code >= kFirstMouseCode && record->code <= kLastMouseCode) {
        record->bubbleCanvas = nullptr;
        return 0;
    }
    return Cy_Component::ProcessMessageMap(message, handled);
}

int32_t Cy_PopupComponent::WindowMessageHandler(uint32_t code, Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (code != CYWM_DISPLAYCHANGE)
        return Cy_Component::WindowMessageHandler(code, target, info);
    Cy_Object* receiver = IsControl() ? GetParentObject() : ownerComponent.Get();
    CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr;
    int handled = 0;
    if (receiver && receiver != this && record) {
        const Cy_ObjectPtr keep = HoldIfCounted(receiver);
        (void)receiver->ProcessMessageMap(record, handled);
    }
    return handled;
}

int Cy_PopupComponent::OnNcHittest(Cy_Canvas* target, Cy_WinMsgEventInfo* info)
{
    if (!info)
        return 0;
    if (IsControl()) {
        Cy_Object* parent = GetParentObject();
        if (parent && parent != this && parent->IsInstanceOf(Cy_Component::_TypeCode()))
            return static_cast<Cy_Component*>(parent)->OnNcHittest(target, info);
        if (parent && parent->IsInstanceOf("UserInstanceCreator")) {
            Cy_Object* root = parent->GetRootObject();
            if (root && root != this && root->IsInstanceOf(Cy_Component::_TypeCode()))
                return static_cast<Cy_Component*>(root)->OnNcHittest(target, info);
        }
    }
    if (ownerComponent && ownerComponent != this)
        return ownerComponent->OnNcHittest(target, info);
    return Cy_Component::OnNcHittest(target, info);
}

int Cy_PopupComponent::OnDeActivate(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    if (const Cy_ObjectPtrT<Cy_EventObject> event = ondeactivate)
        (void)event->FireEvent(this, info, 0);
    return 0;
}

// --- canvases and drawing ------------------------------------------------------------------

Cy_Canvas* Cy_PopupComponent::CreateComponentCanvas(Cy_Object*, Cy_Canvas*, Cy_Object*)
{
    canvas = new Cy_ContainerCanvas;
    if (canvas)
        (void)canvas->Create(this, nullptr, nullptr, GetRect(), 0, kPopupCanvasFlags);
    return canvas.Get();
}

int32_t Cy_PopupComponent::CreateCanvas(Cy_Object*, Cy_Canvas*, Cy_Object* owner, const Cy_Rect& rect,
                                        int position, int flags)
{
    if (owner != ownerObject)
        CyNoteStyleChangeOf(&StyleStamp());
    if (ownerObject != owner)
        CyNoteBaseFormLinkChange(this);
    ownerObject = owner;
    canvas = new Cy_ContainerCanvas;
    if (!canvas)
        return 0;
    (void)canvas->Create(this, nullptr, nullptr, rect, position, (flags & ~CY_CANVAS_FOCUSACCEPT) | kPopupCanvasFlags);
    return 1;
}

int32_t Cy_PopupComponent::OnDrawNC(Cy_Object*)
{
    return 0;
}

int Cy_PopupComponent::GetNonClientSize(Cy_Size& leftTop, Cy_Size& rightBottom)
{
    leftTop = Cy_Size(0, 0);
    rightBottom = Cy_Size(0, 0);
    return 1;
}
