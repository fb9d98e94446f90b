// The script side of a component's place: the position, position2, edge,
// positiontype, anchor, margin and positionstep properties, and the move,
// resize and stacking methods. Before the component is created the setters
// only store what they are given; creation derives the other model once.
// Afterwards every setter keeps both models describing the same place (see
// Cy_ComponentGeometry.cpp).
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumcore/PlatformLib/AppServices/Cy_FormLookup.h"
#include "lumcore/PlatformLib/Component/Cy_OwnStyleRead.h"
#include "lumcore/PlatformLib/Style/Cy_Anchor.h"
#include "lumcore/PlatformLib/Style/Cy_Box.h"
#include "lumcore/PlatformLib/Style/Cy_Enum.h"
#include "lumcore/PlatformLib/Style/Cy_Position.h"
#include "lumcore/PlatformLib/Style/Cy_StyleNumber.h"

#include "lumbase/value/Cy_Variant.h"

#include <utility>

namespace {

int32_t Sum(int32_t a, int64_t b)
{
    return CySaturateInt32(int64_t(a) + b);
}

}  // namespace

// --- the pixel model ----------------------------------------------------------------------

int32_t Cy_Component::get_position(Cy_Variant& out)
{
    const int index = positionType ? positionType->GetCurIdx() : layoutPositionType;
    Cy_Enum* keyword = index == 1 ? (position2 ? position2->GetStyle() : nullptr)
                                  : (position ? position->GetStyle() : nullptr);
    out.SetObject(keyword, 0);
    return 0;
}

int32_t Cy_Component::set_position(const Cy_Variant& value)
{
    if (!position)
        return 0;
    const Cy_XString text = value.ToString();
    const Cy_Rect before = position->GetRect();
    if (position->Load(text) == 0) {
        if (!IsInit()) {
            (void)ResetPosition2ByPosition();
            (void)MovePosition(position->GetRect());
            (void)RecalcLayout(4);
        } else if (positionType) {
            // Not created yet (a version 1.0 definition places by this
            // text): creation derives position2 from this rectangle, where
            // the parent is known, instead of rebuilding the rectangle from
            // the empty position2; it then restores the usual type.
            positionType->SetEnum(0);
        }
        return 0;
    }
    // A text that is no rectangle (a lone "fixed", say) is the positioning
    // keyword. The rejected load emptied the rectangle; the component has
    // not moved, so its rectangle is given back.
    (void)position->SetValueRect(before);
    if (position2 && position2->GetStyle())
        (void)position2->GetStyle()->Load(text);
    return 0;
}

int32_t Cy_Component::get_position1(Cy_Variant& out)
{
    out.SetObject(position.Get(), 0);
    return 0;
}

// --- the edge model -----------------------------------------------------------------------

int32_t Cy_Component::get_position2(Cy_Variant& out)
{
    out.SetObject(position2.Get(), 0);
    return 0;
}

int32_t Cy_Component::set_position2(const Cy_Variant& value)
{
    if (!position2)
        return 0;
    (void)position2->Load(value.ToString());
    if (!IsInit()) {
        (void)ResetPositionByPosition2();
        (void)MovePosition(GetRect());
    }
    return 0;
}

// An edge is stored in position2 and, once the component is created, the
// component moves to the rectangle the edges give. A rejected text changes
// nothing; the setter answers 0 all the same.
#define CY_DEFINE_COMPONENT_EDGE(name, Name)                                  \
    int32_t Cy_Component::get_##name(Cy_Variant& out)                         \
    {                                                                         \
        if (position2)                                                        \
            (void)position2->Get##Name(out, 0);                               \
        return 0;                                                             \
    }                                                                         \
    int32_t Cy_Component::set_##name(const Cy_Variant& value)                 \
    {                                                                         \
        if (position2 && position2->Set##Name(value) == 0 && !IsInit()) {    \
            (void)ResetPositionByPosition2();                                 \
            (void)MovePosition(GetRect());                                    \
        }                                                                     \
        return 0;                                                             \
    }
CY_DEFINE_COMPONENT_EDGE(left, Left)
CY_DEFINE_COMPONENT_EDGE(top, Top)
CY_DEFINE_COMPONENT_EDGE(right, Right)
CY_DEFINE_COMPONENT_EDGE(bottom, Bottom)
CY_DEFINE_COMPONENT_EDGE(width, Width)
CY_DEFINE_COMPONENT_EDGE(height, Height)
#undef CY_DEFINE_COMPONENT_EDGE

int32_t Cy_Component::set_positiontype(const Cy_Variant& value)
{
    if (!positionType)
        return 0;
    const int before = positionType->GetCurIdx();
    if (positionType->Load(value.ToString()) != 0)
        return CY_STYLE_E_BADVALUE;
    const int after = positionType->GetCurIdx();
    if (after != before && !IsInit()) {
        if (after == 1)
            (void)ResetPositionByPosition2();
        else if (after == 0)
            (void)ResetPosition2ByPosition();
    }
    return 0;
}

// --- anchor, margin and step ------------------------------------------------------------

int32_t Cy_Component::get_anchor(Cy_Variant& out)
{
    out.SetObject(anchor.Get(), 0);
    return 0;
}

int32_t Cy_Component::set_anchor(const Cy_Variant& value)
{
    if (!anchor)
        return 0;
    if (anchor->Load(value.ToString()) != 0)
        return CY_STYLE_E_BADVALUE;
    if (!IsInit())
        (void)ResetPosition2ByPosition();
    return 0;
}

int32_t Cy_Component::get_margin(Cy_Variant& out)
{
    if (margin.IsNull() && CyReadingOwnStyleOf(this)) {
        out.SetObject(nullptr, 0);
        return 0;
    }
    if (margin.IsNull())
        (void)margin.InitNewObject(this, new Cy_Margin(this));
    Cy_Object* value = margin.GetObject();
    // A change of a side moves the canvas inside the component's rectangle.
    if (value && value->IsInstanceOf(Cy_Margin::_TypeCode()))
        static_cast<Cy_Margin*>(value)->SetRedrawFlag(256);
    out.SetObject(value, 0);
    return 0;
}

int32_t Cy_Component::set_margin(const Cy_Variant& value)
{
    if (value.IsNull()) {
        margin.Destroy();
    } else {
        if (margin.IsNull())
            (void)margin.InitNewObject(this, new Cy_Margin(this));
        (void)margin.SetValue(value);
    }
    (void)OnMovePosition(GetRect());
    if (statusFlags & CY_COMPONENT_CREATED)
        (void)RecalcLayout(4);
    return 0;
}

int32_t Cy_Component::get_positionstep(Cy_Variant& out)
{
    out.Set(positionStep);
    return 0;
}

int32_t Cy_Component::set_positionstep(const Cy_Variant& value)
{
    positionStep = value.ToInt32();
    if (IsDesign()) {
        Redraw(1);
        return 0;
    }
    Cy_LayoutManager* manager = GetLayoutManager();
    if (!manager)
        return 0;
    Cy_FormLookup::ShowForStep(manager, this, visible);
    if (positionStep < -1)
        return CY_COMPONENT_W_RANGE;
    Cy_Object* parent = GetParentComponent();
    if (parent && parent->IsInstanceOf("FormBase") && positionStep >= Cy_FormLookup::StepCount(manager, parent))
        return CY_COMPONENT_W_RANGE;
    return 0;
}

// --- methods --------------------------------------------------------------------------------

int32_t Cy_Component::method_move(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_Rect rect;
    if (argc < 4) {
        const Cy_Rect now = GetRect();
        const int32_t x = args[0].ToInt32(), y = args[1].ToInt32();
        rect = Cy_Rect(x, y, Sum(x, now.Width()), Sum(y, now.Height()));
    } else {
        rect = Cy_Rect(args[0].ToInt32(), args[1].ToInt32(), args[2].ToInt32(), args[3].ToInt32());
        if (rect.right < rect.left)
            std::swap(rect.left, rect.right);
        if (rect.bottom < rect.top)
            std::swap(rect.top, rect.bottom);
    }
    (void)MovePosition(rect);
    (void)ResetPosition2ByPosition();
    return 0;
}

int32_t Cy_Component::method_resize(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 2 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    if (args[0].ToDouble() < 0 || args[1].ToDouble() < 0)
        return CY_COMPONENT_W_RANGE;
    const Cy_Rect now = GetRect();
    const Cy_Rect rect(now.left, now.top, Sum(now.left, args[0].ToInt32()), Sum(now.top, args[1].ToInt32()));
    (void)MovePosition(rect);
    (void)ResetPosition2ByPosition();
    return 0;
}

namespace {

// The canvases of a stacking move: this component's and the target's,
// both children of the parent component's canvas; false when the move
// cannot be made.
bool StackingCanvases(Cy_Component& self, const Cy_Variant& argument, Cy_Canvas*& parentCanvas, int& own,
                      int& target)
{
    Cy_Object* parent = self.GetParentObject();
    if (!parent || !parent->IsInstanceOf(Cy_Component::_TypeCode()))
        return false;
    auto* parentComponent = static_cast<Cy_Component*>(parent);
    Cy_Object* found = argument.Deref().ToObject();
    if (!found)
        found = parent->GetChildObject(argument.ToString().GetString());
    if (!found || !found->IsInstanceOf(Cy_Component::_TypeCode()))
        return false;
    parentCanvas = parentComponent->GetComponentCanvas();
    Cy_Canvas* targetCanvas = static_cast<Cy_Component*>(found)->GetComponentCanvas();
    Cy_Canvas* ownCanvas = self.GetComponentCanvas();
    if (!parentCanvas || !targetCanvas || !ownCanvas || !Cy_Canvas::IsChild(parentCanvas, targetCanvas))
        return false;
    own = parentCanvas->GetChildWindowPos(ownCanvas);
    target = parentCanvas->GetChildWindowPos(targetCanvas);
    // Next to itself is where the component already is.
    return own >= 0 && target >= 0 && own != target;
}

}  // namespace

// Directly after the target in the parent's child order.
int32_t Cy_Component::method_moveToPrev(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_Canvas* parentCanvas = nullptr;
    int own = -1, target = -1;
    if (argc == 1 && StackingCanvases(*this, args[0], parentCanvas, own, target)) {
        (void)parentCanvas->MoveChild(own, own > target ? target + 1 : target);
        if (canvas)
            (void)canvas->RedrawCanvas(1);
    }
    return 0;
}

// Directly before the target in the parent's child order.
int32_t Cy_Component::method_moveToNext(const Cy_Variant* args, int argc, Cy_Variant&)
{
    if (argc < 1 || !args)
        return CY_COMPONENT_E_ARGCOUNT;
    Cy_Canvas* parentCanvas = nullptr;
    int own = -1, target = -1;
    if (argc == 1 && StackingCanvases(*this, args[0], parentCanvas, own, target)) {
        (void)parentCanvas->MoveChild(own, own <= target ? target - 1 : target);
        if (canvas)
            (void)canvas->RedrawCanvas(1);
    }
    return 0;
}
