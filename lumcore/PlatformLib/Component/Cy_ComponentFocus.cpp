// Focus, capture and keyboard navigation of a component. The canvas layer
// makes the actual focus and capture changes and records them in the
// platform global; this side decides when to ask for them: a press takes
// the focus and, while the left button is still down, the capture
// (SetFocusCapture), Tab and an auto-skip move on through the form's tab
// order, and a newly focused component asks its containers to scroll it
// into view.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Form/Cy_FrameBase.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "platform/window/WinUser.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

// Sub-controls of sub-controls are a shallow tree; a bound keeps a control
// that lists an ancestor of its own from recursing without end.
constexpr int kMaxControlDepth = 64;

int IsInsideComponent(Cy_Component& outer, Cy_Component& other, int depth)
{
    Cy_Canvas* own = outer.GetComponentCanvas();
    Cy_Canvas* theirs = other.GetComponentCanvas();
    if (own && theirs && Cy_Canvas::IsChild(own, theirs))
        return 1;
    if (depth >= kMaxControlDepth)
        return 0;
    for (int i = 0; i < outer.GetControlCount(); ++i) {
        Cy_Object* control = outer.GetControl(i);
        if (control && control->IsInstanceOf(Cy_Component::_TypeCode()) &&
            IsInsideComponent(*static_cast<Cy_Component*>(control), other, depth + 1))
            return 1;
    }
    return 0;
}

void FocusCanvas(Cy_Canvas* canvas)
{
    if (canvas)
        (void)canvas->SetFocus(0);
}

}  // namespace

Cy_Canvas* Cy_Component::SetCapture()
{
    return canvas ? canvas->SetCapture() : nullptr;
}

int Cy_Component::ReleaseCapture()
{
    return canvas ? canvas->ReleaseCapture() : 0;
}

Cy_Canvas* Cy_Component::GetFocus()
{
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    return focusState ? focusState->GetGlobalFocusedWindow() : nullptr;
}

Cy_Canvas* Cy_Component::GetCapture()
{
    Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
    return focusState ? focusState->GetGlobalCapturedWindow() : nullptr;
}

// A sub-control's canvas resolves to the component that owns it.
Cy_Component* Cy_Component::GetFocusComponent()
{
    Cy_Canvas* focus = GetFocus();
    Cy_Component* component = focus ? focus->GetComponent() : nullptr;
    return component ? component->GetComponent() : nullptr;
}

int Cy_Component::IsTabStop()
{
    return canvas && (canvas->GetStatus() & CY_CANVAS_TABSTOP) ? 1 : 0;
}

int Cy_Component::SetTabStop(int tabStop)
{
    return canvas ? canvas->SetTabStop(tabStop) : 0;
}

int32_t Cy_Component::get_tabstop(Cy_Variant& out)
{
    out.SetBoolean(tabStop != 0);
    return 0;
}

// The form's navigation reads the field; the canvas bit is left alone.
int32_t Cy_Component::set_tabstop(const Cy_Variant& value)
{
    tabStop = value.ToInt32();
    return 0;
}

int Cy_Component::CheckKeyStatus(int virtualKey, int asynchronous)
{
    if (!canvas || !canvas->GetRootWindow())
        return 1;
    if (asynchronous)
        return Cy_Window::CyGetAsyncKeyState(virtualKey) < 0 ? 1 : 0;
    return GetKeyState(virtualKey) < 0 ? 1 : 0;
}

// A press focuses the component and captures the mouse for it:
//   1. the canvas takes the focus unless it holds it already;
//   2. a handler of the focus change may have sent the focus elsewhere:
//      then the press is not this component's any more (0). Sub-control
//      canvases skip the test, as their focus belongs to their owner;
//   3. a disabled canvas keeps the focus but never the capture;
//   4. with keyCheck, the capture waits for the left button being down.
int Cy_Component::SetFocusCapture(int capture, int keyCheck)
{
    Cy_Canvas* own = canvas.Get();
    if (own && GetFocus() != own)
        FocusCanvas(own);
    if (!(own && (own->GetStatus() & CY_CANVAS_SUBWINDOW)) && GetFocusComponent() != GetComponent())
        return 0;
    if (!capture)
        return 1;
    if (!canvas || (canvas->GetStatus() & CY_CANVAS_DISABLED))
        return 1;
    if (!keyCheck || CheckKeyStatus(VK_LBUTTON, 0))
        (void)canvas->SetCapture();
    return 1;
}

int Cy_Component::IsChildComponent(Cy_Component* other)
{
    return other ? IsInsideComponent(*this, *other, 0) : 0;
}

void Cy_Component::MoveFocusToNextComponent()
{
    Cy_Object* form = GetBaseForm();
    Cy_Canvas* focus = GetFocus();
    if (canvas && focus == canvas.Get() && form) {
        FocusCanvas(Cy_FormBase::GetNextComponentWnd(focus, 1, 1));
        return;
    }
    if (IsInstanceOf(Cy_FormBase::_TypeCode())) {
        // A form moves the focus on only when it holds it somewhere inside.
        if (!focus || !canvas || !Cy_Canvas::IsChild(canvas.Get(), focus))
            return;
        if (form == this) {
            Cy_FrameBase* frame = static_cast<Cy_FormBase*>(this)->GetOwnerFrame(1);
            if (frame)
                FocusCanvas(frame->GetComponentCanvas());
        } else if (form) {
            FocusCanvas(Cy_FormBase::GetNextComponentWnd(canvas.Get(), 1, 1));
        }
        return;
    }
    Cy_Object* parent = GetParentObject();
    if (parent && parent->IsInstanceOf(Cy_FormBase::_TypeCode()) && canvas)
        FocusCanvas(canvas.Get());
}

int Cy_Component::OperateAutoSkip(Cy_Component* from, int forward)
{
    if (!from)
        return 0;
    Cy_Canvas* start = from->GetComponentCanvas();
    Cy_Canvas* candidate = start ? Cy_FormBase::GetNextComponentWnd(start, forward ? 1 : 0, 1) : nullptr;
    Cy_Component* component = candidate ? candidate->GetComponent() : nullptr;
    if (!component)
        return 1;
    if (!forward && component->CanHaveContainerOnlyFocus())
        component->SetContainerOnlyFocus(1);
    FocusCanvas(component->GetComponentCanvas());
    if (Cy_Component* focused = GetFocusComponent())
        (void)focused->ResetScrollPos(focused);
    return 1;
}

// The form's pre-translation reads the mark when the Tab key comes up; its
// own Tab handling sets the same one.
void Cy_Component::SetLastAutoSkipResult(int result)
{
    if (Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal()))
        focusState->SetTabKeyDownHandled(result);
}

// Containers override this to scroll the component into view; the request
// climbs to them.
int32_t Cy_Component::ResetScrollPos(const Cy_Component* component)
{
    Cy_Component* parent = GetParentComponent();
    if (parent && parent != this)
        (void)parent->ResetScrollPos(component);
    return 0;
}

// The result is what holds the focus after the call: the canvas, the
// descendant or the parent it passed the focus on to; nothing when the
// canvas refused it and the focus stayed elsewhere.
int32_t Cy_Component::method_setFocus(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    const int scroll = argc < 1 || !args ? 1 : (args[0].ToBoolean() ? 1 : 0);
    if (!canvas)
        return 0;
    Cy_ObjectPtrT<Cy_Canvas> own(canvas);
    Cy_Canvas* answered = own->SetFocus(0);
    Cy_Canvas* now = GetPlatformGlobal() ? GetFocus() : answered;
    if (now && (Cy_Canvas::IsChild(own.Get(), now) || Cy_Canvas::IsChild(now, own.Get())))
        result.SetObject(now->GetAttachedObject(), 0);
    Cy_Component* focused = GetFocusComponent();
    if (scroll && focused && (focused == this || IsChildComponent(focused)))
        (void)ResetScrollPos(this);
    return 0;
}
