// The transition animation: its members, items, snapshots, run and frame.
// The drawing of the effects is in Cy_TransitionEffects.cpp.
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"

#include "lumcore/PlatformLib/Component/Cy_AnimationEventInfo.h"
#include "lumcore/PlatformLib/AppServices/Cy_ComponentLookup.h"
#include "PlatformLib/Animation/Cy_AnimationRows_p.h"
#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumcore/PlatformLib/Window/Cy_Window.h"
#include "lumbase/object/Cy_ExprObject.h"
#include "lumbase/object/Cy_ObjectLoad.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <array>
#include <cstring>

namespace {

struct TypeName {
    const char* name;
    int32_t type;
};
// get_type and set_type both search this table, so a kind added here can be read and written at
// once. g_TransitionTypeKeywords repeats the same pairs for the property row and has to be kept in
// step by hand.
constexpr TypeName kTypes[] = {
    {"fade", CY_TRANSITION_FADE},     {"slide", CY_TRANSITION_SLIDE},   {"wipe", CY_TRANSITION_WIPE},
    {"flip3d", CY_TRANSITION_FLIP3D}, {"cube3d", CY_TRANSITION_CUBE3D},
};

using TA = Cy_TransitionAnimation;

// The keywords the design tools offer for the kind and the direction.
const Cy_EnumInfo g_TransitionTypeKeywords(5, "fade", CY_TRANSITION_FADE, 0, "slide", CY_TRANSITION_SLIDE, 0, "wipe",
                                           CY_TRANSITION_WIPE, 0, "flip3d", CY_TRANSITION_FLIP3D, 0, "cube3d",
                                           CY_TRANSITION_CUBE3D, 0);
// The animation stores its direction as text in m_direction, not as one of these numbers.
const Cy_EnumInfo g_TransitionDirectionKeywords(4, "left", 0, 0, "right", 1, 0, "top", 2, 0, "bottom", 3, 0);

constexpr auto kTransitionMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&TA::method_beginTransition>("beginTransition", "beginTransition()", 0x3e9, 0),
    CyMethodRow<&TA::method_endTransition>("endTransition", "endTransition()", 0x3e9, 0),
    CyMethodRow<&TA::method_cancelTransition>("cancelTransition", "cancelTransition()", 0x3e9, 0),
    CyMethodRow<&TA::method_addItem>("addItem", "addItem(objItem)", 0, 1),
    CyMethodRow<&TA::method_deleteItem>("deleteItem", "deleteItem(nIndex)", 0, 1),
    CyMethodRow<&TA::method_insertItem>("insertItem", "insertItem(nIndex,objItem)", 0, 2),
    CyMethodRow<&TA::method_getItemCount>("getItemCount", "getItemCount()", 0, 0),
});

using TI = Cy_TransitionPropItem;

// The class is tested before the cast, so a value without an object, or with one of another class,
// gives null. The script methods turn that null into CY_ANIM_W_ARGUMENT_CLASS.
Cy_TransitionPropItem* AsItem(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    return object && object->IsInstanceOf(Cy_TransitionPropItem::_TypeCode()) ? static_cast<Cy_TransitionPropItem*>(object)
                                                                               : nullptr;
}

// Null when there is no canvas, no root window or no painter; callers have to test the result
// before drawing.
Cy_Painter* PainterOf(Cy_Canvas* canvas)
{
    Cy_Window* window = canvas ? canvas->GetRootWindow() : nullptr;
    return window ? window->GetPainter() : nullptr;
}

// Evaluates name.path against a scope holding the target under its name;
// the object it leads to, or null.
Cy_Object* ObjectAt(Cy_Object* target, const Cy_XString& path)
{
    // For a target named "btn" and the path "font" the expression is "btn.font", which is why the
    // scope must know the target under exactly this name.
    const Cy_XString name(target->GetName() ? target->GetName() : "");
    Cy_XString expression(name);
    expression += ".";
    expression += path;
    Cy_ObjectPtrT<Cy_ExprObject> scope(new Cy_ExprObject);
    if (!scope)
        return nullptr;
    Cy_Variant value;
    Cy_Object* found = nullptr;
    if (scope->AddProperty(name, target) == 0 && GetDecendantProperty(scope, expression, value) == 0)
        found = value.Deref().ToObject();
    // The object stays alive through its owner once the scope is gone.
    scope->Destroy();
    return found;
}

}  // namespace

// --- items -----------------------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_TransitionPropItem, Cy_Object, 0)

template <>
struct Cy_ScriptTable<Cy_TransitionPropItem> {
    static const _MAP_OBJPROP_INFO properties[2];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TransitionPropItem>::properties[2] = {
    CyAnimationPropRow<CyReadMember<&Cy_TransitionPropItem::propid>, CyWriteMember<&Cy_TransitionPropItem::propid>>(
        "propid", 0x2000, 0x64, "propid Property"),
    CyAnimationPropRow<&TI::get_propval, &TI::set_propval>("propval", 0x2000, 0x64, "propval Property"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TransitionPropItem, Cy_Object, Cy_ScriptTable<Cy_TransitionPropItem>::properties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
const char* Cy_TransitionPropItem::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_TransitionPropItem::get_propval(Cy_Variant& out) const
{
    out.SetValue(propval);
    return 0;
}

int32_t Cy_TransitionPropItem::set_propval(const Cy_Variant& value)
{
    propval.SetValue(value);
    return 0;
}

CY_IMPLEMENT_CLASS_OBJECT(Cy_TransitionPropItems, Cy_ObjectArrayObject, 0)
const char* Cy_TransitionPropItems::GetTypeName() const { return _TypeName(); }

// --- the animation -------------------------------------------------------------------------

CY_IMPLEMENT_CLASS_OBJECT(Cy_TransitionAnimation, Cy_Animation, 0)

template <>
struct Cy_ScriptTable<Cy_TransitionAnimation> {
    static const _MAP_OBJPROP_INFO properties[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_TransitionAnimation>::properties[6] = {
    CyAnimationKeywordRow<&TA::get_type, &TA::set_type>("type", g_TransitionTypeKeywords, "type Property"),
    CyAnimationKeywordRow<CyReadMember<&Cy_TransitionAnimation::m_direction>,
                          CyWriteMember<&Cy_TransitionAnimation::m_direction>>("direction", g_TransitionDirectionKeywords,
                                                                               "direction Property"),
    [] {
        // The row is completed inside a lambda so that the table can stay a constant: the type
        // name is filled in after the general row has been made, and it matches the class
        // set_items accepts.
        _MAP_OBJPROP_INFO row =
            CyAnimationPropRow<&TA::get_items, &TA::set_items>("items", 0x2000, 0x6c, "Items Contents Property");
        row.info.typeName = "TransitionPropItems";
        return row;
    }(),
    CyAnimationEventRow<&TA::get_onstart>("onstart", "onstart(obj:TransitionAnimation,e:lumetra.AnimationEventInfo)"),
    CyAnimationEventRow<&TA::get_onend>("onend", "onend(obj:TransitionAnimation,e:lumetra.AnimationEventInfo)"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_TransitionAnimation, Cy_Animation, Cy_ScriptTable<Cy_TransitionAnimation>::properties,
                         kTransitionMethods)

Cy_TransitionAnimation::Cy_TransitionAnimation() { Init(); }

Cy_TransitionAnimation::~Cy_TransitionAnimation()
{
    m_events.Release();
    m_items.Release();
}

const char* Cy_TransitionAnimation::GetTypeName() const { return _TypeName(); }

void Cy_TransitionAnimation::Init()
{
    // Runs from the constructor and again from OnCreate. The type, the items and the events are
    // not reset here.
    m_started = 0;
    FreeSnapshots();
    m_direction = Cy_XString("left");
    m_shown = 1;
}

int32_t Cy_TransitionAnimation::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    // The defaults come before the base class does its part, so nothing the base sets from the
    // node or the arguments is overwritten by them.
    Init();
    return Cy_Animation::OnCreate(parent, node, args, argc);
}

void Cy_TransitionAnimation::FreeSnapshots()
{
    m_before.reset();
    m_after.reset();
}

int32_t Cy_TransitionAnimation::get_type(Cy_Variant& out) const
{
    for (const TypeName& t : kTypes)
        if (t.type == m_type) {
            out.Set(Cy_XString(t.name));
            return 0;
        }
    // CY_TRANSITION_NONE has no entry in the table and therefore reads as an empty value.
    out.Clear();
    return 0;
}

int32_t Cy_TransitionAnimation::set_type(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().GetTag() == CY_VT_STRING ? value.ToString() : Cy_XString();
    // Cleared first so that an unknown keyword or a non-string does not leave the previous type in
    // force. The call still returns 0, so a script gets no error for "Fade" instead of "fade".
    m_type = CY_TRANSITION_NONE;
    for (const TypeName& t : kTypes)
        if (std::strcmp(text.GetString(), t.name) == 0)
            m_type = t.type;
    return 0;
}

// Creates the list on first use. GetItemCount and DeleteItem look at m_items directly instead, so
// that counting or deleting does not create an empty list.
Cy_TransitionPropItems* Cy_TransitionAnimation::Items()
{
    if (!m_items) {
        Cy_TransitionPropItems* items = new Cy_TransitionPropItems;
        if (!items)
            return nullptr;
        items->SetClassObjectBase(Cy_TransitionPropItems::GetClassObject());
        m_items = items;
    }
    return m_items.Get();
}

int32_t Cy_TransitionAnimation::get_items(Cy_Variant& out) const
{
    // Reading the property may have to create the list, hence the cast; a script can then work on
    // the list without assigning one first.
    out.SetObjectValue(const_cast<Cy_TransitionAnimation*>(this)->Items(), 0);
    return 0;
}

int32_t Cy_TransitionAnimation::set_items(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    // Another class of object is ignored and the old list stays, still with result 0. An accepted
    // list is shared, not copied, so later changes to it by the script show up here too.
    if (object && object->IsInstanceOf(Cy_TransitionPropItems::_TypeCode()))
        m_items = static_cast<Cy_TransitionPropItems*>(object);
    return 0;
}

int32_t Cy_TransitionAnimation::get_onstart(Cy_Variant& out) const
{
    out.SetObjectValue(m_events.Get(Cy_AnimationEvents::kStart, "onstart"), 0);
    return 0;
}

int32_t Cy_TransitionAnimation::get_onend(Cy_Variant& out) const
{
    out.SetObjectValue(m_events.Get(Cy_AnimationEvents::kEnd, "onend"), 0);
    return 0;
}

int32_t Cy_TransitionAnimation::OnStartEvent()
{
    Cy_AnimationEvents::FireAs(m_events, Cy_AnimationEvents::kStart, this, CY_ANIMATION_TRANSITION);
    return 0;
}

int32_t Cy_TransitionAnimation::OnEndEvent()
{
    Cy_AnimationEvents::FireAs(m_events, Cy_AnimationEvents::kEnd, this, CY_ANIMATION_TRANSITION);
    return 0;
}

int Cy_TransitionAnimation::AddItem(Cy_TransitionPropItem* item)
{
    // The item is tested first, so a null item returns -1 without creating a list.
    Cy_TransitionPropItems* items = item ? Items() : nullptr;
    return items ? items->Add(Cy_ObjectPtr(item)) : -1;
}

int Cy_TransitionAnimation::InsertItem(int index, Cy_TransitionPropItem* item)
{
    Cy_TransitionPropItems* items = item ? Items() : nullptr;
    // A negative index means the front: -3 inserts at 0. An index beyond the end is left to
    // InsertAt.
    return items ? items->InsertAt(index < 0 ? 0 : index, Cy_ObjectPtr(item)) : -1;
}

int Cy_TransitionAnimation::DeleteItem(int index)
{
    if (!m_items || index < 0 || index >= m_items->GetCount())
        return -1;
    return m_items->RemoveAt(index, 1);
}

int Cy_TransitionAnimation::GetItemCount() const { return m_items ? m_items->GetCount() : 0; }

int32_t Cy_TransitionAnimation::method_beginTransition(const Cy_Variant*, int, Cy_Variant& result)
{
    // A script call names no target, so Snapshot depends on m_target here. Its 0 or -1 goes to the
    // script as the result, while the method call itself succeeds either way.
    result.Set(DoBeginTransition(nullptr));
    return 0;
}

int32_t Cy_TransitionAnimation::method_endTransition(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(DoEndTransition(nullptr));
    return 0;
}

int32_t Cy_TransitionAnimation::method_cancelTransition(const Cy_Variant*, int, Cy_Variant& result)
{
    // Drops the pictures of this object. Clones hold copies of their own and are not affected.
    FreeSnapshots();
    result.Set(int32_t(0));
    return 0;
}

int32_t Cy_TransitionAnimation::method_addItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_ANIM_E_ARGUMENT_COUNT;
    Cy_TransitionPropItem* item = AsItem(args[0]);
    if (!item)
        return CY_ANIM_W_ARGUMENT_CLASS;
    result.Set(int32_t(AddItem(item)));
    return 0;
}

int32_t Cy_TransitionAnimation::method_deleteItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 1 || !args)
        return CY_ANIM_E_ARGUMENT_COUNT;
    result.Set(int32_t(DeleteItem(args[0].ToInt32())));
    return 0;
}

int32_t Cy_TransitionAnimation::method_insertItem(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc < 2 || !args)
        return CY_ANIM_E_ARGUMENT_COUNT;
    // The item is the second argument and is checked before the index is used, so a wrong class
    // leaves the list unchanged.
    Cy_TransitionPropItem* item = AsItem(args[1]);
    if (!item)
        return CY_ANIM_W_ARGUMENT_CLASS;
    result.Set(int32_t(InsertItem(args[0].ToInt32(), item)));
    return 0;
}

int32_t Cy_TransitionAnimation::method_getItemCount(const Cy_Variant*, int, Cy_Variant& result)
{
    result.Set(int32_t(GetItemCount()));
    return 0;
}

// --- snapshots and items ---------------------------------------------------------------------

int32_t Cy_TransitionAnimation::Snapshot(Cy_Object* argument, std::unique_ptr<Cy_CanvasOwnBitmap>& into)
{
    // A target set on the animation takes precedence over the one passed in. Each failure below
    // returns before `into` is assigned, so an earlier picture then stays in place.
    Cy_Object* target = m_target ? m_target.Get() : argument;
    if (!IsAnimatable(target))
        return -1;
    Cy_Canvas* canvas = CanvasOf(target);
    if (!canvas)
        return -1;
    // m_ownBitmap is set when the bitmap is switched on here, and also when it was already on
    // while the canvas has running animations. A canvas that had its own bitmap with no animation
    // running leaves the flag as it was.
    if (!(canvas->GetStatus() & CY_CANVAS_OWNBITMAP)) {
        canvas->SetHasOwnBitmap(1);
        m_ownBitmap = 1;
    } else if (canvas->GetAnimationCount() > 0) {
        m_ownBitmap = 1;
    }
    // The canvas is invalidated and prepared before the copy, so that the picture shows changes
    // made just now. Without a painter the preparation is skipped and the bitmap is copied as it
    // stands.
    canvas->InvalidateSelf(0);
    if (Cy_Painter* painter = PainterOf(canvas))
        canvas->OnPreparePaint(*painter);
    Cy_CanvasOwnBitmap* bitmap = canvas->GetOwnBitmap();
    if (!bitmap)
        return -1;
    // The lock covers just the copying and must be released again on the way out. The clone is
    // independent of the canvas, so later painting does not alter the picture; a previous one in
    // `into` is freed.
    bitmap->SetLockState(1);
    into = bitmap->Clone();
    bitmap->SetLockState(0);
    return 0;
}

// Both ends of the change use the same routine and differ in the slot they fill. Calling one again
// replaces its picture.
int32_t Cy_TransitionAnimation::DoBeginTransition(Cy_Object* target) { return Snapshot(target, m_before); }
int32_t Cy_TransitionAnimation::DoEndTransition(Cy_Object* target) { return Snapshot(target, m_after); }

void Cy_TransitionAnimation::ApplyItems(Cy_Object* target)
{
    if (!m_items || !target)
        return;
    // The pictures have to enclose the loop: this one shows the look before the first item is
    // applied, the one after the loop shows the look with all of them handled.
    DoBeginTransition(target);
    for (int i = 0; i < m_items->GetCount(); ++i) {
        Cy_Object* element = m_items->GetObjectAt(i);
        // The list is a general object array, so its elements are tested again here and foreign
        // ones are skipped.
        if (!element || !element->IsInstanceOf(Cy_TransitionPropItem::_TypeCode()))
            continue;
        // Holds the item for this round, so it survives even if setting a property changes the
        // list. The count is read anew on each round for the same reason.
        Cy_ObjectPtrT<Cy_TransitionPropItem> item(static_cast<Cy_TransitionPropItem*>(element));
        const Cy_XString& path = item->propid;
        // The split is at the last dot: "font.size" gives "font" and "size", "a.b.c" gives "a.b"
        // and "c". A path without a dot, such as "width", ends up whole in both parts.
        const int dot = path.ReverseFind('.');
        const Cy_XString prefix = dot > 0 ? path.Left(dot) : path;
        const Cy_XString member = dot > 0 ? path.Mid(dot + 1) : path;
        if (Cy_ObjectPtr owner = ObjectAt(target, prefix)) {
            owner->SetProperty(member, item->propval);
            continue;
        }
        Cy_XString stylePath("style.");
        stylePath += path;
        if (ObjectAt(target, stylePath))
            continue;
        // For a plain path the prefix is the whole path, so "width" is set on the target itself.
        target->SetProperty(prefix, item->propval);
    }
    DoEndTransition(target);
}

// --- running -------------------------------------------------------------------------------

int32_t Cy_TransitionAnimation::DoRun(Cy_Object* argument)
{
    if (!CanRun(argument))
        return -1;
    // A counted reference keeps the target alive while its properties are changed below.
    Cy_ObjectPtr target(m_target ? m_target.Get() : argument);
    if (!IsAnimatable(target)) {
        // Pictures left from an earlier beginTransition are dropped, and the run counts as done,
        // unlike the -1 of a refused run.
        FreeSnapshots();
        return 0;
    }
    if (Cy_Canvas* canvas = CanvasOf(target)) {
        const bool hasItems = GetItemCount() > 0;
        // This branch makes the component disappear: the first picture shows it as it is now, then
        // the change is made and the second picture is taken.
        if (!m_shown) {
            DoBeginTransition(argument);
            if (hasItems)
                ApplyItems(target);
            else
                canvas->SetVisible(0, 1);
            // Without items, hiding is itself the change and has to precede this picture. With
            // items the picture must show their effect, so the canvas is hidden afterwards.
            DoEndTransition(argument);
            if (hasItems)
                canvas->SetVisible(0, 1);
        } else if (hasItems) {
            // A visible component without items gets no new pictures here; it uses those taken by
            // beginTransition and endTransition.
            ApplyItems(target);
        }
        // Clone copies both pictures, so this has to come after they are taken and before
        // FreeSnapshots below.
        canvas->BeginAnimation(this);
        if (Cy_Object* application = Cy_ComponentLookup::Get().GetApplicationObject(target)) {
            Cy_Variant enabled;
            // The animation is stopped when the property can be read, has a value and that value
            // is false; a missing or empty setting lets it run. The items are applied by then, so
            // the component gets its new look even with animations switched off.
            if (application->GetProperty(Cy_XString("enableanimation"), enabled) == 0 && !enabled.IsEmpty() &&
                !enabled.ToBoolean())
                DoStop(target);
        }
    }
    // The pictures serve one run. A script that makes the change itself has to take new ones
    // before running again.
    FreeSnapshots();
    return 0;
}

// The pictures are copied and the events shared. The items are not passed on, because DoRun has
// already applied them and the clone just has to paint.
Cy_Animation* Cy_TransitionAnimation::Clone()
{
    Cy_TransitionAnimation* clone = new Cy_TransitionAnimation;
    if (!clone)
        return nullptr;
    clone->SetClassObjectBase(m_classObject);
    clone->m_shown = m_shown;
    clone->m_started = m_started;
    clone->m_type = m_type;
    clone->m_direction = m_direction;
    m_events.ShareTo(clone->m_events);
    if (m_before)
        clone->m_before = m_before->Clone();
    if (m_after)
        clone->m_after = m_after->Clone();
    CopyToClone(clone);
    return clone;
}

int32_t Cy_TransitionAnimation::OnAnimation(const Cy_Object* sender, Cy_Object* info)
{
    if (!info || !info->IsInstanceOf(Cy_AnimationEventInfo::_TypeCode()))
        return 0;
    auto* event = static_cast<Cy_AnimationEventInfo*>(info);
    // A result of 1 is what DrawEffect reports for a frame, so an event that already carries it is
    // left alone and the frame is not painted over.
    if (event->GetMode() != CY_ANIMATION_TRANSITION || event->GetResult() == 1)
        return 0;
    if (!sender || !sender->IsInstanceOf(Cy_Canvas::_TypeCode()))
        return 0;
    Cy_Canvas* canvas = const_cast<Cy_Canvas*>(static_cast<const Cy_Canvas*>(sender));
    // "onstart" fires with the first step rather than in DoRun. The flag is set before the handler
    // runs, so a step arriving during the handler does not fire it again.
    if (!m_started) {
        m_started = 1;
        OnStartEvent();
    }
    Cy_Painter* painter = PainterOf(canvas);
    // The step may end this clone; nothing of it is touched afterwards.
    const int step = method_runStep(canvas, painter);
    if (step == -1 || step == 0) {
        event->SetResult(step);
        return 0;
    }
    // The old look is painted in full, without the effect. Result 2 is reported even when there is
    // no painter to draw with.
    if (step == 2) {
        if (painter)
            DrawSnapshot(*canvas, *painter, m_before.get());
        event->SetResult(2);
        return 0;
    }
    // Any other step draws the effect at m_progress. With no type or no painter the event's result
    // stays as it came in.
    if (m_type != CY_TRANSITION_NONE && painter)
        event->SetResult(DrawEffect(*canvas, *painter, m_progress));
    return 0;
}

void Cy_TransitionAnimation::DoEndAnimation(Cy_Canvas* canvas)
{
    // The canvas lets go of the animation before "onend" fires. FinishClone has to stay last,
    // because the event still needs this object and its handlers.
    if (canvas)
        canvas->EndAnimation(this);
    OnEndEvent();
    FinishClone();
}

// The names here are what scripts see. "TransitionPropItems" must match the type name given in the
// items row above.
CY_PUBLISH_CLASS(Platform, 5, "TransitionAnimation", Cy_TransitionAnimation, 0, CY_CLASSGROUP_ANIMATION)
CY_PUBLISH_CLASS(Platform, 7, "TransitionPropItem", Cy_TransitionPropItem, 0, CY_CLASSGROUP_SUBOBJECT)
CY_PUBLISH_CLASS(Platform, 8, "TransitionPropItems", Cy_TransitionPropItems, 0, CY_CLASSGROUP_SUBOBJECT)
