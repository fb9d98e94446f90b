// How a component shows its state. The pseudo state picks the style rules
// that apply; when it changes, the component repaints, or lays itself out
// again when the new state moves its client area. The script switches
// `enable` and `visible` keep what the script asked for, while the canvas
// keeps the effective state (a child of a disabled parent stays disabled);
// changing them passes the state on to the child components, moves the
// keyboard focus away from a component that can no longer hold it and, for
// `visible`, plays the show and hide effects.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/AppServices/Cy_FocusState.h"
#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Component/Cy_WinMsgEventInfo.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumcore/PlatformLib/Window/Cy_WindowMessage.h"

#include "lumbase/value/Cy_Variant.h"

namespace {

// The index the status word packs for CheckSameStyle: current pseudo state
// in the low word, previous one in the high word.
int PackPseudoPair(int current, int previous)
{
    return (current & 0xffff) | ((previous & 0xffff) << 16);
}

bool CanvasDisabled(const Cy_Canvas* canvas)
{
    return canvas && (canvas->GetStatus() & CY_CANVAS_DISABLED);
}

bool CanvasIsSubControl(const Cy_Canvas* canvas)
{
    return canvas && (canvas->GetStatus() & CY_CANVAS_SUBWINDOW);
}

// The component a child canvas stands for, when it is another component.
Cy_Component* ChildComponent(const Cy_Canvas* child, const Cy_Component* self)
{
    Cy_Object* attached = child ? child->GetAttachedObject() : nullptr;
    if (!attached || attached == self || !attached->IsInstanceOf(Cy_Component::_TypeCode()))
        return nullptr;
    return static_cast<Cy_Component*>(attached);
}

// What a value of one pseudo state takes off each side of the component,
// read as the deflation of an empty rectangle (a value at its default
// takes nothing, as in layout).
Cy_Rect Insets(Cy_Object* value)
{
    Cy_Rect zero;
    if (!value)
        return zero;
    if (value->IsInstanceOf(Cy_Border::_TypeCode()))
        (void)GetRectDeflateBorder(zero, static_cast<const Cy_Border*>(value), 1);
    else if (value->IsInstanceOf(Cy_Padding::_TypeCode()))
        (void)GetRectDeflatePadding(zero, static_cast<const Cy_Padding*>(value), 1);
    else if (value->IsInstanceOf(Cy_Margin::_TypeCode()))
        (void)GetRectDeflateMargin(zero, static_cast<const Cy_Margin*>(value), 1);
    return zero;
}

enum class AnimationKind { None, Transition, Property, Composite, Other };

AnimationKind KindOf(const Cy_Animation* animation)
{
    if (!animation)
        return AnimationKind::None;
    if (animation->IsInstanceOf(Cy_TransitionAnimation::_TypeCode()))
        return AnimationKind::Transition;
    if (animation->IsInstanceOf(Cy_PropertyAnimation::_TypeCode()))
        return AnimationKind::Property;
    if (animation->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()))
        return AnimationKind::Composite;
    return AnimationKind::Other;
}

// The effect trigger a style lookup gives, when it is set.
Cy_EffectTrigger* SetTrigger(const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    if (!object || !object->IsInstanceOf(Cy_EffectTrigger::_TypeCode()) || object->ChkDefault())
        return nullptr;
    return static_cast<Cy_EffectTrigger*>(object);
}

}  // namespace

// --- pseudo state ---------------------------------------------------------------------------

int Cy_Component::ApplyPseudoClass(int index)
{
    if (index == 1 && readonlyStatus == CY_STATUS_READONLY)
        index = 20;
    return Cy_VisualObject::ApplyPseudoClass(index);
}

int Cy_Component::CheckSameStyle(int status)
{
    const int current = status & 0xffff;
    const int previous = (status >> 16) & 0xffff;
    // The normal and enabled states are what every rule falls back to, so
    // they are always compared in full.
    if (current == 0 || current == 1)
        return 0;
    if (HasNormalOnly())
        return 1;
    return !HasPseudo(current) && !HasPseudo(previous) ? 1 : 0;
}

// A pseudo state whose border, margin and padding take as much off each
// side as the previous one's needs a repaint; any other needs a layout.
// The widths are compared as laid out: a state that adds a border where the
// other has none, or a zero side, changes the client area even though the
// exported IsSame* checks (which let a missing value or a zero side match
// anything) would call the two alike.
int32_t Cy_Component::onchange_pseudo(void*)
{
    const int current = GetCurPseudo();
    const int previous = GetPreviousPseudo();
    if (current == previous)
        return 0;
    if (CheckSameStyle(PackPseudoPair(current, previous)) == 1)
        return 0;
    bool same = true;
    const struct {
        Cy_StyleProperty* holder;
        const char* name;
    } boxes[] = {{&border, "border"}, {&margin, "margin"}, {&padding, "padding"}};
    for (const auto& box : boxes) {
        Cy_Variant now, before;
        (void)GetStyleValue(*box.holder, Cy_XString(box.name), now, current, nullptr);
        (void)GetStyleValue(*box.holder, Cy_XString(box.name), before, previous, nullptr);
        const Cy_Rect a = Insets(now.ToObject()), b = Insets(before.ToObject());
        if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom) {
            same = false;
            break;
        }
    }
    if (same) {
        Redraw(1);
        ApplyCanvasStyleAll();
        Redraw(1);
    } else {
        BeginAxBitmapDrawing();
        RecalcLayout(4);
        ApplyCanvasStyleAll();
        RecalcLayout(4);
        EndAxBitmapDrawing();
    }
    return 0;
}

// --- enable -----------------------------------------------------------------------------------

int32_t Cy_Component::get_enable(Cy_Variant& out)
{
    out.SetBoolean(enable);
    return 0;
}

int32_t Cy_Component::set_enable(const Cy_Variant& value)
{
    enable = value.ToBoolean() ? 1 : 0;
    const int present = canvas && !CanvasDisabled(canvas.Get()) ? 1 : 0;
    if (enable == present)
        return 0;
    const int apply = IsParentEnabled(1) ? enable : 0;
    (void)SetEnable(apply);
    if (apply == 0)
        MoveFocusToNextComponent();
    Redraw(4);
    return 0;
}

int Cy_Component::SetEnable(int value)
{
    if (enableGate == 0 || enable == 0 || value == 0) {
        value = 0;
        Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
        if (canvas && focusState && focusState->GetGlobalCapturedWindow() == canvas.Get())
            (void)canvas->ReleaseCapture();
    }
    return canvas ? canvas->SetEnable(value, IsRedraw()) : 0;
}

int Cy_Component::IsParentEnabled(int defaultValue) const
{
    const Cy_Component* parent = GetParentComponent();
    if (!parent)
        return defaultValue;
    return CanvasDisabled(parent->canvas.Get()) ? 0 : defaultValue;
}

int32_t Cy_Component::onchange_enable(void*)
{
    if (enableStatus == CY_STATUS_ENABLED) {
        ApplyPseudoClass(1);
        SetEnableAllChild();
    } else if (enableStatus == CY_STATUS_DISABLED) {
        ApplyPseudoClass(2);
        SetDisableAllChild();
    }
    Redraw(4);
    return 0;
}

int32_t Cy_Component::SetEnableAllChild()
{
    if (!enableRedraw || !canvas)
        return 0;
    for (int i = 0; i < canvas->GetChildCount(); ++i)
        if (Cy_Component* child = ChildComponent(canvas->GetChildCanvas(i), this); child && child->enable)
            (void)child->SetEnable(1);
    return 0;
}

int32_t Cy_Component::SetDisableAllChild()
{
    if (!enableRedraw || !canvas)
        return 0;
    for (int i = 0; i < canvas->GetChildCount(); ++i)
        if (Cy_Component* child = ChildComponent(canvas->GetChildCanvas(i), this); child && child->enable)
            (void)child->SetEnable(0);
    return 0;
}

// --- visibility ---------------------------------------------------------------------------------

int32_t Cy_Component::set_visible(const Cy_Variant& value)
{
    const int shown = value.ToBoolean() ? 1 : 0;
    if (shown != visible) {
        visible = shown;
        if (canvas) {
            const int design = IsDesign();
            if (shown) {
                Cy_Variant effect;
                (void)GetStyleValue(showeffect, Cy_XString("showeffect"), effect, nullptr);
                Cy_EffectTrigger* show = SetTrigger(effect);
                Cy_EffectTrigger* moving = nullptr;
                Cy_Variant move;
                if (!show) {
                    (void)GetStyleValue(moveeffect, Cy_XString("moveeffect"), move, nullptr);
                    moving = SetTrigger(move);
                }
                Cy_Animation* animation = show ? show->GetAnimation() : nullptr;
                if (show && design) {
                    (void)canvas->SetVisible(1, 1);
                } else if (show && animation) {
                    switch (KindOf(animation)) {
                    case AnimationKind::Transition:
                        (void)animation->DoBeginTransition(this);
                        canvas->SetVisibleStateRootWindow(CY_CANVAS_ROOTVISIBLE);
                        (void)canvas->SetVisible(1, 1);
                        (void)animation->DoEndTransition(this);
                        static_cast<Cy_TransitionAnimation*>(animation)->SetShown(1);
                        (void)animation->DoRun(this);
                        break;
                    case AnimationKind::Property:
                        canvas->SetVisibleStateRootWindow(CY_CANVAS_ROOTVISIBLE);
                        (void)canvas->SetVisible(1, 1);
                        (void)animation->DoRun(this);
                        break;
                    case AnimationKind::Composite:
                        canvas->SetVisibleStateRootWindow(CY_CANVAS_ROOTVISIBLE);
                        (void)canvas->SetVisible(1, 1);
                        (void)SetTransitionAnimationData(animation, 1);
                        (void)animation->DoRun(this);
                        break;
                    default:
                        break;
                    }
                } else if (moving && KindOf(moving->GetAnimation()) == AnimationKind::Composite) {
                    // The move effect plays when the component moves; showing
                    // only readies its transitions.
                    canvas->SetVisibleStateRootWindow(CY_CANVAS_ROOTVISIBLE);
                    (void)canvas->SetVisible(1, 1);
                    (void)SetTransitionAnimationData(moving->GetAnimation(), 1);
                } else {
                    // A component on one page of a paged form shows only
                    // while its form is on that page.
                    Cy_LayoutManager* manager = nullptr;
                    if (positionStep != -1 && IsImmuneToPositionStep() == 0 && !design)
                        manager = GetLayoutManager();
                    if (manager)
                        Cy_FormLookup::ShowForStep(manager, this, 1);
                    else
                        (void)canvas->SetVisible(1, 1);
                }
            } else {
                Cy_Variant effect;
                (void)GetStyleValue(hideeffect, Cy_XString("hideeffect"), effect, nullptr);
                if (Cy_EffectTrigger* hide = SetTrigger(effect)) {
                    if (design) {
                        // The designer keeps drawing a hidden component unless
                        // it is one that is invisible at design time.
                        if (IsInvisibleDesignTime() == 1)
                            (void)canvas->SetVisible(0, 1);
                        return 0;
                    }
                    Cy_Animation* animation = hide->GetAnimation();
                    switch (KindOf(animation)) {
                    case AnimationKind::None:
                        (void)canvas->SetVisible(0, 1);
                        break;
                    case AnimationKind::Transition:
                        // The canvas hides when the animation ends.
                        canvas->SetVisibleStateRootWindow(CY_CANVAS_ROOTDEFERHIDE);
                        static_cast<Cy_TransitionAnimation*>(animation)->SetShown(0);
                        (void)animation->DoRun(this);
                        break;
                    case AnimationKind::Property:
                        canvas->SetVisibleStateRootWindow(CY_CANVAS_ROOTDEFERHIDE);
                        (void)canvas->SetVisible(0, 1);
                        (void)animation->DoRun(this);
                        break;
                    case AnimationKind::Composite:
                        canvas->SetVisibleStateRootWindow(CY_CANVAS_ROOTDEFERHIDE);
                        if (SetTransitionAnimationData(animation, 0) == 0)
                            (void)canvas->SetVisible(0, 1);
                        (void)animation->DoRun(this);
                        break;
                    case AnimationKind::Other:
                        break;
                    }
                } else if (!(design && IsInvisibleDesignTime() == 0)) {
                    (void)canvas->SetVisible(0, 1);
                }
            }
        }
    }
    // Hiding a component that holds the focus moves the focus on, also when
    // the component was hidden already: the focus may have come back since.
    if (!shown) {
        Cy_FocusState* focusState = Cy_FocusStateOf(GetPlatformGlobal());
        Cy_Canvas* focused = focusState ? focusState->GetGlobalFocusedWindow() : nullptr;
        if (focused == canvas.Get() && !CanvasIsSubControl(canvas.Get()))
            MoveFocusToNextComponent();
    }
    return 0;
}

int Cy_Component::SetVisible(int value)
{
    return canvas ? canvas->SetVisible(value, IsRedraw()) : 0;
}

namespace {

// Where the pointer at screen is in the component's window, as the
// component's conversions into it and back out give it. On a path with no
// transform and no scale the two cancel, and the walks up to the window and
// the margins they measure at every level are not needed.
Cy_Point PointerInWindow(Cy_Component& component, const Cy_Point& screen)
{
    Cy_Canvas* canvas = component.canvas.Get();
    Cy_Window* window = canvas && canvas->IsPlainToRoot() ? canvas->GetRootWindow() : nullptr;
    Cy_Rect place;
    if (!window || Cy_Window::GetWindowPos(window->GetWindowHandle(), place) != 0)
        return component.Component2Window(component.Screen2Component(screen));
    return Cy_Point(CySaturateInt32(int64_t(screen.x) - place.left), CySaturateInt32(int64_t(screen.y) - place.top));
}

}  // namespace

void Cy_Component::OnVisible(Cy_Canvas*, Cy_WinMsgEventInfo* info)
{
    // Until the component (or one above it) has been laid out once, the
    // window has not yet told it where the pointer is.
    bool laidOut = false;
    int depth = 0;
    for (Cy_Object* at = this; at && depth < 4096; at = at->GetParentObject(), ++depth) {
        if (at->IsInstanceOf(Cy_VisualObject::_TypeCode()) &&
            (static_cast<Cy_VisualObject*>(at)->statusFlags & CY_COMPONENT_LAIDOUT)) {
            laidOut = true;
            break;
        }
    }
    if (!laidOut) {
        if (Cy_Window* window = GetWindow()) {
            Cy_Point point;
            (void)Cy_Window::CyGetCurrentMousePoint(&point);
            point = PointerInWindow(*this, point);
            CY_WINMSG_MOUSE_ARG mouse;
            if (CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr)
                static_cast<CY_WINDOW_MESSAGE_ARGUMENT&>(mouse) = *record;
            mouse.size = sizeof(CY_WINMSG_MOUSE_ARG);
            mouse.x = point.x;
            mouse.y = point.y;
            (void)window->ProcessMouseEnterLeave(&mouse, 1);
        }
    }
    if (CY_WINDOW_MESSAGE_ARGUMENT* record = info ? info->GetMessageArgument() : nullptr) {
        previousVisibleStatus = visibleStatus;
        visibleStatus = record->lParam ? CY_STATUS_SHOWN : CY_STATUS_HIDDEN;
    }
    (void)onchange_visible(info);
}

int32_t Cy_Component::onchange_visible(void*)
{
    if (visibleStatus == CY_STATUS_SHOWN) {
        SetVisibleAllChild(1);
        Redraw(4);
    } else if (visibleStatus == CY_STATUS_HIDDEN) {
        SetVisibleAllChild(0);
        Redraw(1);
    }
    return 0;
}

int32_t Cy_Component::SetVisibleAllChild(int value)
{
    if (!enableRedraw || !canvas)
        return 0;
    for (int i = 0; i < canvas->GetChildCount(); ++i) {
        Cy_Canvas* childCanvas = canvas->GetChildCanvas(i);
        Cy_Component* child = ChildComponent(childCanvas, this);
        if (!child || !child->visible)
            continue;
        if (value != 1) {
            (void)child->SetVisible(value);
            continue;
        }
        // A form's step control shows itself as the steps change.
        if (CanvasIsSubControl(childCanvas) && Cy_XString(child->GetName()) == "stepcontrol" &&
            child->IsInstanceOf("Step"))
            continue;
        Cy_LayoutManager* manager = positionStep != -1 ? GetLayoutManager() : nullptr;
        if (manager)
            Cy_FormLookup::ShowForStep(manager, child, 1);
        else
            (void)child->SetVisible(1);
    }
    return 0;
}

int32_t Cy_Component::method_show(const Cy_Variant*, int, Cy_Variant&)
{
    previousStatusFlags = statusFlags;
    statusFlags = static_cast<uint16_t>(statusFlags | CY_COMPONENT_LOADED);
    ApplyCSSObjectByChild(this);
    OnCreated();
    if (visible == 1 && canvas)
        (void)canvas->SetVisible(1, IsRedraw());
    return 0;
}

// --- canvas switches ------------------------------------------------------------------------------

int32_t Cy_Component::get_transparenthittest(Cy_Variant& out)
{
    out.SetBoolean(transparentHitTest);
    return 0;
}

int32_t Cy_Component::set_transparenthittest(const Cy_Variant& value)
{
    (void)SetTransparentHittest(value.ToBoolean() ? 1 : 0);
    return 0;
}

int Cy_Component::SetTransparentHittest(int value)
{
    transparentHitTest = value ? 1 : 0;
    return canvas ? canvas->SetEventAcceptable(transparentHitTest ? 0 : 1) : 0;
}

int Cy_Component::IsTransparentHittest() const
{
    return canvas && (canvas->GetStatus() & CY_CANVAS_NOEVENT) ? 1 : 0;
}

int32_t Cy_Component::get_usebitmapcache(Cy_Variant& out)
{
    out.SetBoolean(useBitmapCache);
    return 0;
}

int32_t Cy_Component::set_usebitmapcache(const Cy_Variant& value)
{
    const int on = value.ToBoolean() ? 1 : 0;
    if (on != useBitmapCache)
        (void)SetUseBitmapCache(on);
    return 0;
}

int Cy_Component::SetUseBitmapCache(int value)
{
    useBitmapCache = value ? 1 : 0;
    return canvas ? canvas->SetHasOwnBitmap(useBitmapCache) : 0;
}

int Cy_Component::IsUseBitmapCache() const
{
    return canvas && (canvas->GetStatus() & CY_CANVAS_OWNBITMAP) ? 1 : 0;
}
