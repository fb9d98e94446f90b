// The base of the hosted components: its answers, the deferred
// destruction, the codes it posts and runs, the control window, the
// rectangle and region, and the drag snapshot hand-over.
#include "lumengine/embedding/Cy_WrapperComponent.h"

#include "lumengine/scenegraph/Cy_SGWrapperNode.h"
#include "lumengine/window/Cy_Window.h"
#include "lummem/CyMem.h"
#include "platform/window/WinGdi.h"
#include "platform/window/WinMessages.h"
#include "platform/window/WinUser.h"

#include <mutex>
#include <utility>
#include <vector>

namespace lumrt {

int Cy_WrapperComponentLink::WindowMessageProc(unsigned int code, Cy_WndMsgParam p1, Cy_WndMsgParam p2)
{
    Cy_WrapperComponent* target = component;
    if (!target) {
        // The component went before its code ran: only the heap rectangle
        // of a snapshot update still needs its owner.
        if (code == kWrapperUpdateSnapshot)
            CyMemFree(reinterpret_cast<void*>(p2.value));
        return 0;
    }
    const int arg = static_cast<int>(p2.value);
    // A move, a redraw and a new snapshot change what the painter makes the
    // snapshot from and draws (the site's rectangle and surface).
    std::unique_lock<std::recursive_mutex> hold;
    if (target->wrapperObject && code != kWrapperEnable && code != kWrapperShow)
        hold = target->wrapperObject->LockForPainter();
    switch (code) {
    case kWrapperDrawSnapshot:
        target->DrawSnapshot();
        break;
    case kWrapperUpdatePosition:
        target->UpdatePosition();
        break;
    case kWrapperEnable:
        target->EnableControl(arg);
        break;
    case kWrapperShow:
        target->ShowControl(arg);
        break;
    case kWrapperUpdateSnapshot:
        target->UpdateSnapshot(reinterpret_cast<RECT*>(p2.value));
        break;
    default:
        break;
    }
    return 0;
}

Cy_WrapperComponent::Cy_WrapperComponent() : m_link(new Cy_WrapperComponentLink)
{
    m_link->AddRef();
    m_link->component = this;
}

Cy_WrapperComponent::~Cy_WrapperComponent()
{
    m_link->component = nullptr;
    m_link->Release();
    DestroyControlWindow();
}

void Cy_WrapperComponent::DestroyControlWindow()
{
    if (!controlWindow)
        return;
    controlWindow->Destroy();
    controlWindow->Release();
    controlWindow = nullptr;
}

int Cy_WrapperComponent::PostCode(uint32_t code, intptr_t arg)
{
    HWND parent = wrapperObject ? wrapperObject->parentWindow : nullptr;
    Cy_Window* window = Cy_Window::GetWindowObject(parent);
    if (!window)
        return -1;
    return window->PostWindowMessage(code, Cy_WndMsgParam::Integer(reinterpret_cast<intptr_t>(this)),
                                     Cy_WndMsgParam::Integer(arg), m_link);
}

namespace {

// The unload code's own receiver, which owns the component from the post
// on: it unloads and deletes it when the code runs, or when the record
// goes unrun (the window closed first) or could not be posted at all.
class Cy_WrapperComponentUnloader : public Cy_WndMsgTarget {
public:
    explicit Cy_WrapperComponentUnloader(Cy_WrapperComponent* component) : m_component(component) {}
    ~Cy_WrapperComponentUnloader() override { Finish(); }
    int WindowMessageProc(unsigned int, Cy_WndMsgParam, Cy_WndMsgParam) override
    {
        Finish();
        return 0;
    }

private:
    void Finish()
    {
        if (Cy_WrapperComponent* component = std::exchange(m_component, nullptr)) {
            component->Unload(0);
            delete component;
        }
    }

    Cy_WrapperComponent* m_component;
};

}  // namespace

void Cy_WrapperComponent::Destroy(int now)
{
    Cy_WrapperObject* owner = wrapperObject;
    if (!owner || !owner->node) {
        wrapperObject = nullptr;
        return;
    }
    if (now)
        Unload(1);
    Cy_Window* window = Cy_Window::GetWindowObject(owner->parentWindow);
    wrapperObject = nullptr;
    auto* unloader = new Cy_WrapperComponentUnloader(this);
    if (!unloader) {
        Unload(0);
        delete this;
        return;
    }
    Cy_ObjectPtrT<Cy_WrapperComponentUnloader> hold(unloader);
    if (window)
        window->PostWindowMessage(kWrapperUnload, Cy_WndMsgParam::Integer(reinterpret_cast<intptr_t>(this)),
                                  Cy_WndMsgParam::Integer(0), unloader);
    // Without a window to run it, the unloader goes with hold, and the
    // component with it.
}

HWND Cy_WrapperComponent::ControlWindowHandle() const
{
    return controlWindow ? controlWindow->hwnd : nullptr;
}

int Cy_WrapperComponent::CreateControlWindow(unsigned long style, int x, int y, int w, int h, HWND parent)
{
    auto* window = new Cy_Window;
    if (!window)
        return 0;
    window->AddRef();
    if (controlWindow) {
        controlWindow->Destroy();
        controlWindow->Release();
    }
    controlWindow = window;
    return window->Create(style, x, y, w, h, parent, 0);
}

namespace {

void OffsetRect(Cy_Rect& r, int dx, int dy)
{
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
}

bool SameRect(const Cy_Rect& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

void Cy_WrapperComponent::ComputeRect(Cy_Rect& out, int onlyIfChanged)
{
    out = Cy_Rect {};
    Cy_SGWrapperNode* node = wrapperObject ? wrapperObject->node : nullptr;
    if (!node)
        return;
    Cy_Rect r = node->GetBoundRect();
    for (Cy_SGNode* up = node->GetParent(); up; up = up->GetParent()) {
        if (up->GetKind() == NODE_SCROLLABLE_CONTAINER) {
            Cy_Point scroll;
            up->GetScrollOffset(scroll);
            OffsetRect(r, -scroll.x, -scroll.y);
        }
        Cy_Rect client;
        up->GetClientRectForParent(client);
        OffsetRect(r, client.left, client.top);
    }
    out = r;
    HWND control = ControlWindowHandle();
    if (!control || controlWindow->closing.load())
        return;

    HRGN region = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    bool needed = false;
    Cy_Rect visible;
    node->GetVisibleBoundRect(visible);
    if (!(visible == r)) {
        HRGN clip = CreateRectRgn(visible.left, visible.top, visible.right, visible.bottom);
        CombineRgn(region, region, clip, RGN_AND);
        DeleteObject(clip);
        needed = true;
    }
    std::vector<Cy_Rect> covers;
    node->GetCoveringRects(covers);
    for (const Cy_Rect& c : covers) {
        HRGN cut = CreateRectRgn(c.left, c.top, c.right, c.bottom);
        CombineRgn(region, region, cut, RGN_DIFF);
        DeleteObject(cut);
        needed = true;
    }
    HWND owner = GetWindow(control, GW_OWNER);
    if (wrapperObject->popupStyle && owner) {
        RECT ownerRect {};
        GetWindowRect(owner, &ownerRect);
        OffsetRect(r, ownerRect.left, ownerRect.top);
        if (needed)
            OffsetRgn(region, ownerRect.left, ownerRect.top);
    }
    out = r;
    if (!SameRect(r, rect)) {
        auto* copy = static_cast<Cy_Rect*>(CyMemAlloc(sizeof(Cy_Rect)));
        if (copy) {
            *copy = r;
            PostCodeToWindow(Cy_Window::kMsgMoveWindow, control, reinterpret_cast<intptr_t>(copy));
        }
        rect = RECT {r.left, r.top, r.right, r.bottom};
    } else if (onlyIfChanged) {
        DeleteObject(region);
        return;
    }
    if (needed) {
        OffsetRgn(region, -r.left, -r.top);
        // The window takes the region with the post; a post that failed
        // leaves it here.
        if (PostCodeToWindow(Cy_Window::kMsgSetRegion, control, reinterpret_cast<intptr_t>(region)) != 0)
            DeleteObject(region);
    } else {
        DeleteObject(region);
        PostCodeToWindow(Cy_Window::kMsgSetRegion, control, 0);
    }
}

int Cy_WrapperComponent::PostCodeToWindow(uint32_t code, HWND control, intptr_t arg)
{
    HWND parent = wrapperObject ? wrapperObject->parentWindow : nullptr;
    Cy_Window* window = Cy_Window::GetWindowObject(parent);
    int result = window ? window->PostWindowMessage(code, Cy_WndMsgParam::Integer(reinterpret_cast<intptr_t>(control)),
                                                    Cy_WndMsgParam::Integer(arg))
                        : -1;
    if (result != 0 && code == Cy_Window::kMsgMoveWindow)
        CyMemFree(reinterpret_cast<void*>(arg));
    return result;
}

void Cy_WrapperComponent::BeginDeactivate()
{
    HWND control = ControlWindowHandle();
    if (!control)
        return;
    if (firstShow) {
        firstShow = 0;
        Cy_Rect r;
        ComputeRect(r, 0);
        ShowWindow(control, SW_SHOWNA);
        return;
    }
    const int32_t state = Cy_Window::s_mouseState;
    if ((state == 1 || state == 2) && !deactivated) {
        if (wrapperObject && wrapperObject->node)
            PostCode(kWrapperDrawSnapshot, 0);
        deactivated = 1;
        ShowWindow(control, SW_HIDE);
        SetTimer(control, kWrapperDeactivateTimer, kWrapperDeactivateMs, nullptr);
        showAfterMove = 1;
    }
}

void Cy_WrapperComponent::EndDeactivate()
{
    HWND control = ControlWindowHandle();
    if (!control || !wrapperObject || Cy_Window::s_mouseState == 2)
        return;
    KillTimer(control, kWrapperDeactivateTimer);
    Cy_Rect r;
    ComputeRect(r, 0);
    deactivated = 0;
}

void Cy_WrapperComponent::UpdateSnapshot(RECT* rect)
{
    CyMemFree(rect);
}

v8::Local<v8::Value> Cy_WrapperComponent::GetWrapperComponentHandle()
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

v8::Local<v8::Value> Cy_WrapperComponent::CallMethod(int, v8::Local<v8::Value>*)
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

v8::Local<v8::Value> Cy_WrapperComponent::GetAttribute(const char16_t*)
{
    return v8::Undefined(v8::Isolate::GetCurrent());
}

}  // namespace lumrt
