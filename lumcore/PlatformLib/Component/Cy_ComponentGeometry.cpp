// Where a component sits: its two position models and the conversions
// between them, moving it (through its move effect) and placing its canvas,
// keeping anchored children in place when a container changes size, the
// layout pass, margins and non-client sizes, and the conversions between
// component, root-window and screen coordinates.
//
// A component's place is described twice. position holds the pixel
// rectangle in the parent's client coordinates; position2 holds up to six
// edges (left, top, right, bottom, width, height), each in pixels or in
// percent of the parent form's client area. positiontype says which one is
// authoritative. Whatever changes, the pixel rectangle is what moves the
// canvas, and the other model is derived from it again:
//
//   edges set (left, position2, ...) ──▶ ResetPositionByPosition2 ──▶ pixels ──▶ MovePosition
//   pixels set (position, move, ...) ──▶ MovePosition ──▶ ResetPosition2ByPosition ──▶ edges
//
// The anchor follows position2: the edges that are set are the sides the
// component keeps its distance to. Anchoring a child in a resized
// container (ApplyChildAnchor) works on the pixels and only for a child
// whose positiontype is "position".
//
// Coordinates are int32 throughout; every sum and difference of them
// saturates, since scripts and zoom can push them anywhere.
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Canvas/Cy_ContainerCanvas.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentDraw.h"
#include "lumcore/PlatformLib/Component/Cy_ComponentGeometry.h"
#include "lumcore/PlatformLib/Component/Cy_LayoutRecord.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Transform.h"
#include "lumcore/PlatformLib/Registry/Cy_UserInstanceCreator.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Border.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_EffectTrigger.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"

#include "lumbase/value/Cy_Variant.h"

#include <algorithm>

namespace {

int32_t Sum(int32_t a, int64_t b)
{
    return CySaturateInt32(int64_t(a) + b);
}

// Which sides a placement keeps at their distance from the parent's.
struct AnchorSides {
    bool left, top, right, bottom;
};

// The rectangle r in a parent of parent's size, as the pair of edges per
// direction that the sides keep fixed, all in pixels.
void StoreEdges(Cy_Position2& edges, const Cy_Rect& r, const Cy_Rect& parent, AnchorSides sides)
{
    auto px = [](int64_t v) { return Cy_Variant(CySaturateInt32(v)); };
    const int64_t w = parent.Width(), h = parent.Height();
    if (sides.right && !sides.left)
        (void)edges.SetRightWidth(px(w - r.right), px(r.Width()));
    else if (sides.left && sides.right)
        (void)edges.SetLeftRight(px(r.left), px(w - r.right));
    else
        (void)edges.SetLeftWidth(px(r.left), px(r.Width()));
    if (sides.bottom && !sides.top)
        (void)edges.SetBottomHeight(px(h - r.bottom), px(r.Height()));
    else if (sides.top && sides.bottom)
        (void)edges.SetTopBottom(px(r.top), px(h - r.bottom));
    else
        (void)edges.SetTopHeight(px(r.top), px(r.Height()));
}

bool IsEdgeSet(const Cy_Position2& edges, int edge)
{
    const Cy_Scalar* value = edges.GetEdgeScalar(edge);
    return value && !value->ChkDefault();
}

// The anchor made to follow the edges that are set; left and top alone is
// the default anchor.
void AnchorFromEdges(Cy_Anchor& anchor, const Cy_Position2& edges, Cy_VisualObject* owner)
{
    const bool left = IsEdgeSet(edges, Cy_Position2::Left), top = IsEdgeSet(edges, Cy_Position2::Top);
    const bool right = IsEdgeSet(edges, Cy_Position2::Right), bottom = IsEdgeSet(edges, Cy_Position2::Bottom);
    Cy_XString text;
    if (!(left && top && !right && !bottom)) {
        const char* const names[] = {"left", "top", "right", "bottom"};
        const bool set[] = {left, top, right, bottom};
        for (int i = 0; i < 4; ++i)
            if (set[i]) {
                if (!text.IsEmpty())
                    text += " ";
                text += names[i];
            }
        if (text.IsEmpty())
            text = "none";
    }
    anchor.Init(text, owner);
}

// The animation of an effect style value that is set, or null.
Cy_Animation* EffectAnimation(Cy_Object* object)
{
    if (!CyIsStyleValueSet(object) || !object->IsInstanceOf(Cy_EffectTrigger::_TypeCode()))
        return nullptr;
    return static_cast<Cy_EffectTrigger*>(object)->GetAnimation();
}

// Keeps an object alive across calls that may run script, when something
// holds it already (an object never counted is nobody's to free).
Cy_ObjectPtr HoldIfCounted(Cy_Object* object)
{
    return Cy_ObjectPtr(object && object->GetRefCount() > 0 ? object : nullptr);
}

}  // namespace

// --- the two models ----------------------------------------------------------------------

int Cy_Component::GetParentFormClientRect(Cy_Rect& rect)
{
    Cy_Object* form = GetParentForm();
    if (!form || form == this || !form->IsInstanceOf(_TypeCode()))
        return 0;
    return static_cast<Cy_Component*>(form)->GetClientRect(rect, CY_COORD_CLIENT) ? 1 : 0;
}

Cy_Rect Cy_Component::GetRect() const
{
    return position ? position->GetRect() : Cy_Rect();
}

int32_t Cy_Component::ResetPosition2ByPosition()
{
    Cy_Rect parent;
    if (!anchor || !position || !position2 || !GetParentFormClientRect(parent))
        return -1;
    const AnchorSides sides{anchor->GetEffectiveValue("left") != 0, anchor->GetEffectiveValue("top") != 0,
                            anchor->GetEffectiveValue("right") != 0, anchor->GetEffectiveValue("bottom") != 0};
    StoreEdges(*position2, position->GetRect(), parent, sides);
    return 0;
}

int32_t Cy_Component::ResetPositionByPosition2()
{
    if (!position2)
        return -1;
    position2->RecalcRect();
    if (anchor)
        AnchorFromEdges(*anchor, *position2, this);
    return 0;
}

int32_t Cy_Component::ResetPositionByPositionType()
{
    const int index = positionType ? positionType->GetCurIdx() : layoutPositionType;
    if (index == 0)
        return ResetPosition2ByPosition();
    if (index == 1)
        return ResetPositionByPosition2();
    return 0;
}

int32_t ConvertPosition2ToPosition(Cy_Position2* position2, const Cy_Rect& parent, Cy_Position* position,
                                   Cy_Anchor* anchor)
{
    if (!position2)
        return -1;
    if (position) {
        const int32_t w = CySaturateInt32(parent.Width()), h = CySaturateInt32(parent.Height());
        (void)position->SetValueRect(position2->ResolveRect(w, h, 0));
    }
    if (anchor)
        AnchorFromEdges(*anchor, *position2, anchor->GetOwner());
    return 0;
}

int32_t ConvertPositionToPosition2(Cy_Position* position, Cy_Anchor* anchor, const Cy_Rect& parent,
                                   Cy_Position2* position2)
{
    if (!position || !anchor)
        return -1;
    if (position2) {
        const AnchorSides sides{anchor->GetValue("left") != 0, anchor->GetValue("top") != 0,
                                anchor->GetValue("right") != 0, anchor->GetValue("bottom") != 0};
        StoreEdges(*position2, position->GetRect(), parent, sides);
    }
    return 0;
}

// --- moving ------------------------------------------------------------------------------

int32_t Cy_Component::MovePosition(const Cy_Rect& rect)
{
    if (!IsInit()) {
        // Asked at every move of every component (a layout moves each
        // part it places): the remembered answers, not a lookup each time.
        Cy_Object* trigger = ResolvedStyleValue(moveeffect, "moveeffect");
        if (!CyIsStyleValueSet(trigger)) {
            // A composite show effect that moves gets the way the component
            // goes now, for when it runs.
            Cy_Animation* show = EffectAnimation(ResolvedStyleValue(showeffect, "showeffect"));
            if (show && show->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()))
                (void)SetMoveAnimationData(show, rect);
        } else if (Cy_Animation* animation = EffectAnimation(trigger)) {
            const Cy_ObjectPtr hold = HoldIfCounted(animation);
            if (animation->IsInstanceOf(Cy_MoveAnimation::_TypeCode())) {
                // The animation moves the component step by step.
                auto* move = static_cast<Cy_MoveAnimation*>(animation);
                move->DoStop(this);
                move->SetFromPos(GetRect());
                move->SetToPos(rect);
                // An animation that refuses to run (no easing, say) would
                // leave the component where it was: it goes at once.
                if (move->DoRun(this) == 0)
                    return 0;
                return OnMovePosition(rect);
            }
            if (animation->IsInstanceOf(Cy_CompositeAnimation::_TypeCode())) {
                (void)SetMoveAnimationData(animation, rect);
            } else {
                (void)animation->DoBeginTransition(this);
                (void)animation->DoEndTransition(this);
            }
            (void)animation->DoRun(this);
        }
    }
    return OnMovePosition(rect);
}

int32_t Cy_Component::OnMovePosition(const Cy_Rect& rect)
{
    if (position)
        (void)position->SetValueRect(rect);
    if (!canvas)
        return -1;
    (void)MoveCanvasPosition(rect);
    return 0;
}

int32_t Cy_Component::MoveCanvasPosition(const Cy_Rect& rect)
{
    if (!canvas)
        return 0;
    Cy_Rect placed = rect;
    (void)GetRectDeflateMargin(placed, CyStyleValueOf<Cy_Margin>(*this, margin, "margin"), 1);
    const int index = positionType ? positionType->GetCurIdx() : layoutPositionType;
    const Cy_Enum* keyword = index == 1 ? (position2 ? position2->GetStyle() : nullptr)
                                        : (position ? position->GetStyle() : nullptr);
    if (keyword && keyword->GetCurValue() == 3) {
        // "fixed": the scroll of the container is added back, so the
        // component stays where it is in the visible area.
        if (const Cy_ContainerCanvas* container = canvas->GetContainerParent()) {
            const int32_t h = container->GetHScrollPos(), v = container->GetVScrollPos();
            placed = Cy_Rect(Sum(placed.left, h), Sum(placed.top, v), Sum(placed.right, h), Sum(placed.bottom, v));
        }
    }
    // Held for the move: its size and move notices run the component's
    // handlers, which may destroy the component's canvas.
    const Cy_ObjectPtrT<Cy_Canvas> moving(canvas.Get());
    (void)moving->MovePosition(placed);
    return 0;
}

// --- anchoring and layout ----------------------------------------------------------------

int32_t Cy_Component::ApplyChildAnchor(int flag)
{
    if (IsInit() || !canvas)
        return 1;
    if (IsDesign()) {
        // The designer's top form lays its children out by hand.
        Cy_Object* base = GetBaseForm();
        if (base && base->IsInstanceOf(_TypeCode()) && !static_cast<Cy_Component*>(base)->GetParentComponent())
            return 1;
    }
    const Cy_ObjectPtrT<Cy_Canvas> own(canvas.Get());
    Cy_ContainerCanvas* container = own->GetContainerParent();
    Cy_Rect parent;
    if (container)
        (void)container->GetCanvasRect(parent, CY_COORD_PARENT);
    const int index = positionType ? positionType->GetCurIdx() : layoutPositionType;
    if (anchor && !anchor->ChkDefault() && flag == 1 && container && index == 0) {
        const Cy_Rect remembered = anchor->GetParentRect();
        const int64_t dx = parent.Width() - remembered.Width();
        const int64_t dy = parent.Height() - remembered.Height();
        if (dx != 0 || dy != 0) {
            Cy_Rect r = GetRect();
            if (!anchor->GetEffectiveValue("left"))
                r.left = Sum(r.left, dx);
            if (!anchor->GetEffectiveValue("top"))
                r.top = Sum(r.top, dy);
            if (anchor->GetEffectiveValue("right"))
                r.right = Sum(r.right, dx);
            if (anchor->GetEffectiveValue("bottom"))
                r.bottom = Sum(r.bottom, dy);
            // A direction anchored at neither end gives up room from its
            // near edge; once that is used up the rectangle stays empty
            // rather than turn inside out.
            r.right = std::max(r.right, r.left);
            r.bottom = std::max(r.bottom, r.top);
            // Remembered first: a move may lay the component out again and
            // come back here, and must then find nothing left to do.
            anchor->SetParentRect(parent);
            (void)MovePosition(r);
        }
    }
    for (int i = 0; own.Get() == canvas.Get() && i < own->GetChildCount(); ++i) {
        const Cy_ObjectPtrT<Cy_Canvas> child(own->GetChildCanvas(i));
        Cy_Object* object = child ? child->GetAttachedObject() : nullptr;
        if (!object || object == this)
            continue;
        const Cy_ObjectPtr hold = HoldIfCounted(object);
        if (object->IsInstanceOf(_TypeCode()))
            (void)static_cast<Cy_Component*>(object)->ApplyChildAnchor(1);
        else if (object->IsInstanceOf(Cy_UserInstanceCreator::_TypeCode()))
            (void)static_cast<Cy_UserInstanceCreator*>(object)->ApplyChildAnchor(1);
    }
    return 0;
}

namespace {

// What the last pass on this thread laid out, and what it read as it ended.
struct LayoutRecord {
    const Cy_Component* component = nullptr;
    uint64_t bounds = 0, status = 0, margins = 0, styles = 0;
    uint16_t flags = 0;

    static LayoutRecord Of(const Cy_Component& component)
    {
        // That a pass has run (the flag the first pass leaves) is no input
        // to the next.
        return {&component,
                Cy_Canvas::BoundsEra(),
                Cy_Canvas::StatusEra(),
                Cy_Canvas::MarginEra(),
                CyStyleEra(),
                uint16_t(component.statusFlags & ~CY_COMPONENT_LAIDOUT)};
    }
    bool operator==(const LayoutRecord&) const = default;
};

thread_local LayoutRecord t_lastLayout;

}  // namespace

void CyNoteLayoutDone(const Cy_Component& component)
{
    t_lastLayout = LayoutRecord::Of(component);
}

bool CyLayoutStands(const Cy_Component& component)
{
    return t_lastLayout == LayoutRecord::Of(component);
}

int32_t Cy_Component::RecalcLayout(int redraw)
{
    if (canvas)
        canvas->ResetNCSize(0);
    (void)OnRecalcLayout();
    if (canvas)
        canvas->ResetNCSize(1);
    Redraw(redraw);
    CyNoteLayoutDone(*this);
    return 0;
}

int32_t Cy_Component::OnRecalcLayout()
{
    (void)ApplyChildAnchor(0);
    (void)OnRecalcClient();
    (void)OnRecalcNC();
    return 0;
}

int32_t Cy_Component::OnRecalcWindowedControl()
{
    if (IsWindowed())
        (void)MovePosition(GetRect());
    return 0;
}

int32_t Cy_Component::RecalcMargin()
{
    (void)MoveCanvasPosition(GetRect());
    for (int i = 0; i < GetControlCount(); ++i) {
        Cy_Object* control = GetControl(i);
        if (control && control != this && control->IsInstanceOf(_TypeCode()))
            (void)static_cast<Cy_Component*>(control)->RecalcMargin();
    }
    return 0;
}

// --- sizes and rectangles ---------------------------------------------------------------

int Cy_Component::GetSize(int& width, int& height) const
{
    width = height = 0;
    if (!canvas)
        return 0;
    Cy_Size size;
    (void)canvas->GetCanvasSize(size);
    width = size.cx;
    height = size.cy;
    return 1;
}

int Cy_Component::GetNCSize(int& left, int& top, int& right, int& bottom) const
{
    left = top = right = bottom = 0;
    auto* self = const_cast<Cy_Component*>(this);
    if (const Cy_Border* b = CyStyleValueOf<Cy_Border>(*self, self->border, "border")) {
        // A negative width draws nothing, so it takes no room either.
        left = std::max(0, b->GetWidthLeft());
        top = std::max(0, b->GetWidthTop());
        right = std::max(0, b->GetWidthRight());
        bottom = std::max(0, b->GetWidthBottom());
    }
    return 1;
}

int32_t Cy_Component::GetClientRectPosition(Cy_Rect& rect, Cy_ObjectPtrT<Cy_Position>&)
{
    (void)GetClientRect(rect, CY_COORD_CLIENT);
    return 0;
}

int32_t Cy_Component::GetClientRectMargin(Cy_Rect& rect, const Cy_Margin* value)
{
    (void)GetRectDeflateMargin(rect, value, 1);
    return 0;
}

int32_t Cy_Component::GetClientRectBorder(Cy_Rect& rect, const Cy_Border* value)
{
    (void)GetRectDeflateBorder(rect, value, 1);
    return 0;
}

int32_t Cy_Component::GetClientRectPadding(Cy_Rect& rect, const Cy_Padding* value)
{
    (void)GetRectDeflatePadding(rect, value, 1);
    return 0;
}

// --- coordinates -------------------------------------------------------------------------

namespace {

Cy_Point Moved(const Cy_Point& p, int64_t dx, int64_t dy)
{
    return Cy_Point(Sum(p.x, dx), Sum(p.y, dy));
}

// Where the root window of the canvas sits on the screen; (0, 0) without one.
Cy_Point RootWindowScreenPos(const Cy_Canvas& canvas)
{
    Cy_Window* window = canvas.GetRootWindow();
    Cy_Rect rect;
    if (!window || Cy_Window::GetWindowPos(window->GetWindowHandle(), rect) != 0)
        return Cy_Point();
    return Cy_Point(rect.left, rect.top);
}

}  // namespace

Cy_Point Cy_Component::Window2Component(const Cy_Point& point)
{
    Cy_Point p = point;
    if (canvas) {
        if (Cy_Canvas* root = canvas->GetRootCanvas())
            root->GetInversedPoint(&p, canvas.Get(), 0);
    }
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_ROOTPLAIN);
    return Moved(p, -int64_t(client.left), -int64_t(client.top));
}

// The reverse of Window2Component where a canvas on the way to the root is
// turned, flipped or skewed: through the transforms, not only to the
// corner of the turned client area. A way with zooms alone keeps the
// client area's corner.
Cy_Point Cy_Component::Component2Window(const Cy_Point& point)
{
    bool transformed = false;
    for (const Cy_Canvas* c = canvas.Get(); c && !transformed; c = c->GetContainerParent())
        transformed = c->GetTransform() && !c->GetTransform()->IsUnitMatrix();
    Cy_Rect client;
    if (!transformed) {
        (void)GetClientRect(client, CY_COORD_ROOTWINDOW);
        return Moved(point, client.left, client.top);
    }
    (void)GetClientRect(client, CY_COORD_ROOTPLAIN);
    Cy_Point p = Moved(point, client.left, client.top);
    if (Cy_Canvas* root = canvas->GetRootCanvas()) {
        if (const Cy_ContainerCanvas* container = root->ContainerCanvas())
            container->MapPlainToWindow(&p, canvas.Get(), 0);
        else
            root->GetTransformedPoint(&p, canvas.Get(), 0);
    }
    return p;
}

Cy_Point Cy_Component::Screen2Component(const Cy_Point& point)
{
    Cy_Point p = point;
    if (canvas) {
        const Cy_Point origin = RootWindowScreenPos(*canvas);
        p = Moved(p, -int64_t(origin.x), -int64_t(origin.y));
    }
    return Window2Component(p);
}

Cy_Point Cy_Component::Component2Screen(const Cy_Point& point)
{
    Cy_Point p = Component2Window(point);
    if (canvas) {
        const Cy_Point origin = RootWindowScreenPos(*canvas);
        p = Moved(p, origin.x, origin.y);
    }
    return p;
}
