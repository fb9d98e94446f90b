// The preview state: capture before a preview, restoration after it.
#include "lumide/animation/core/AniPreviewState.h"

#include "lumide/animation/core/AnimationHost.h"
#include "lumide/animation/core/AnimationUtil.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"
#include "lumdesignkit/designsurface/Cy_PIDFormBase.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"

using namespace lumide::animation;

namespace {

// The style flag of a property-map row: the value lives in the style.
constexpr uint32_t kStylePropertyFlag = 0x8;

// A null object is an instance of nothing, so callers may pass an unchecked pointer.
bool Is(const Cy_Object* object, uintptr_t typeCode)
{
    return object && object->IsInstanceOf(typeCode);
}

// The value of a property when it is set (not null, not empty).
bool ReadSet(Cy_Object* object, const char* name, Cy_Variant& value)
{
    value.Clear();
    return object->GetProperty(Cy_XString(name), value) == 0 && !value.Deref().IsEmptyOrNull();
}

}  // namespace

CQdAniPreviewState::CQdAniPreviewState(AnimationHost& host)
    : m_host(host)
{
}

CQdAniPreviewState::~CQdAniPreviewState() = default;

// Drops the records only: the mode, the item and the longest duration stay as they were.
void CQdAniPreviewState::Clear()
{
    m_records.clear();
}

// A form's animation goes on to CaptureForm, which records the components before anything plays;
// Restore later reads those records and the mode set here. An item whose object is no animation is
// refused before any state changes. The form is asked first, and the global variables only when
// the item has no form.
int CQdAniPreviewState::Begin(CTiObject* animationItem, int targetMode)
{
    Cy_Object* animation = animationItem ? animationItem->GetObject() : nullptr;
    if (!Is(animation, Cy_Animation::_TypeCode()))
        return 0;
    m_item = animationItem;
    if (animationItem->GetFDLItem()) {
        m_mode = kPreviewForm;
        return CaptureForm(animation, targetMode);
    }
    if (animationItem->GetGlobalvarsItem(0)) {
        m_mode = kPreviewGlobal;
        m_longestDuration = 0;
        Cy_Variant duration;
        // An unset duration leaves the longest at 0.
        if (ReadSet(animation, "duration", duration))
            m_longestDuration = duration.Deref().ToDouble();
        // A move is accepted without looking at its target.
        if (Is(animation, Cy_MoveAnimation::_TypeCode()))
            return 1;
        // The runtime finds a target only by its name: an object of the
        // design engine means nothing there.
        Cy_Variant target;
        static_cast<Cy_Animation*>(animation)->GetTargetComp(&target);
        return target.Deref().GetTag() == CY_VT_STRING ? 1 : 0;
    }
    return 0;
}

// Starts from an empty record list, then captures either the animation's own target or each
// selected component. In kTargetOwnOrSelected mode an animation without a target falls to the
// selection: with two components selected, Capture runs twice, once for each.
int CQdAniPreviewState::CaptureForm(Cy_Object* animation, int targetMode)
{
    m_longestDuration = 0;
    Clear();

    auto* form = static_cast<CTiFDLItem*>(m_item->GetFDLItem());
    Cy_Object* target = nullptr;
    Cy_Variant targetValue;
    static_cast<Cy_Animation*>(animation)->GetTargetComp(&targetValue);
    const Cy_Variant& given = targetValue.Deref();
    // A target may be given as a name, looked up in the form, or directly as an object. A name the
    // form doesn't know leaves the target null.
    if (given.GetTag() == CY_VT_STRING) {
        if (CTiObject* found = form->FindObjectItem(given.ToString().GetString()))
            target = found->GetObject();
    } else if (given.GetTag() == CY_VT_OBJECT) {
        target = given.ToObject();
    }

    if (targetMode == kTargetOwn ||
        (targetMode == kTargetOwnOrSelected && CQdAnimationUtil::HasTargetComponent(animation))) {
        // The target may be null here. Capture still makes a record then, which lets a composite
        // without a target of its own reach the items that have one.
        Capture(animation, target, kTargetOwn);
    } else if (Cy_PIDFormBase* surface = m_host.DesignFormOf(form)) {
        for (int i = 0; i < surface->GetSelectedCompCount(); ++i)
            if (Cy_Object* selected = surface->GetSelectedComp(i))
                Capture(animation, selected, kTargetSelected);
    }
    // The records decide the result: with no surface, nothing selected or no usable component
    // there are none, and the duration noted on the way is reset.
    if (!m_records.empty())
        return 1;
    m_longestDuration = 0;
    Clear();
    return 0;
}

// Keeps the largest single duration, not a sum: a composite of 300 with items of 200 and 500 gives
// 500.
void CQdAniPreviewState::NoteDuration(Cy_Object* animation)
{
    Cy_Variant duration;
    if (ReadSet(animation, "duration", duration) && duration.Deref().ToDouble() > m_longestDuration)
        m_longestDuration = duration.Deref().ToDouble();
}

// Calls itself for the items of a composite, so their records enter the list before the
// composite's own. Returns 0 without a record when the item has no form or the target is an object
// other than a component; a null component is accepted.
int CQdAniPreviewState::Capture(Cy_Object* animation, Cy_Object* component, int targetMode)
{
    auto* form = static_cast<CTiFDLItem*>(m_item->GetFDLItem());
    if (!form)
        return 0;
    if (component && !Is(component, Cy_Component::_TypeCode()))
        return 0;
    // A component without a project item still gets a record with its rectangle, but Save keeps no
    // property values for it.
    CTiObject* componentItem = component ? form->FindObjectItem(component) : nullptr;
    NoteDuration(animation);

    auto record = std::make_unique<_QdAniPreviewStateItem>();
    record->item = componentItem;
    record->component = component;
    if (componentItem)
        record->dottedId = componentItem->GetDottedID();
    if (component) {
        const Cy_Rect rect = static_cast<Cy_Component*>(component)->GetRect();
        record->left = rect.left;
        record->top = rect.top;
        record->right = rect.right;
        record->bottom = rect.bottom;

        Cy_Variant holder;
        if (Is(animation, Cy_TransitionAnimation::_TypeCode())) {
            const Cy_ObjectArrayObject* items = CQdAnimationUtil::GetItems(animation, holder);
            for (int i = 0; items && i < items->GetCount(); ++i) {
                Cy_Variant propid;
                Cy_Object* item = items->GetAt(i).Get();
                // An item without a property id passes an empty name, which Save ignores.
                Save(*record, item && ReadSet(item, "propid", propid) ? propid.Deref().ToString() : Cy_XString());
            }
        } else if (Is(animation, Cy_PropertyAnimation::_TypeCode())) {
            Cy_Variant targetProp;
            if (ReadSet(animation, "targetprop", targetProp))
                Save(*record, targetProp.Deref().ToString());
        }
    }

    if (Is(animation, Cy_CompositeAnimation::_TypeCode())) {
        Cy_Variant holder;
        const Cy_ObjectArrayObject* items = CQdAnimationUtil::GetItems(animation, holder);
        for (int i = 0; items && i < items->GetCount(); ++i) {
            Cy_Object* item = items->GetAt(i).Get();
            if (!Is(item, Cy_Animation::_TypeCode()))
                continue;
            // In this mode the items' own targets are not read: every item is captured against the
            // same selected component.
            if (targetMode == kTargetSelected) {
                Capture(item, component, kTargetSelected);
                continue;
            }
            Cy_Variant itemTarget;
            static_cast<Cy_Animation*>(item)->GetTargetComp(&itemTarget);
            const Cy_Variant& value = itemTarget.Deref();
            if (value.GetTag() == CY_VT_OBJECT && value.ToObject())
                Capture(item, value.ToObject(), kTargetOwn);
            else if (value.IsNull())
                Capture(item, component, kTargetOwn);
        }
    }

    if (component && Is(animation, Cy_MoveAnimation::_TypeCode())) {
        Cy_Variant moveEffect;
        // The old move effect must be saved before the next statement overwrites it with this
        // animation's name.
        if (component->GetProperty(Cy_XString("moveeffect"), moveEffect) == 0 && !moveEffect.Deref().IsNull())
            Save(*record, "moveeffect");
        (void)component->SetProperty(Cy_XString("moveeffect"), Cy_Variant(Cy_XString(animation->GetName())));
    }
    m_records.push_back(std::move(record));
    return 1;
}

// Reduces a name to the property that holds the value, then stores that property's design-time
// value once in the record. Without both a project item and an engine object there is nothing to
// read from, and it returns.
void CQdAniPreviewState::Save(_QdAniPreviewStateItem& record, Cy_XString name)
{
    if (!record.item || !record.component)
        return;
    // Cuts at the first dot, so "style.opacity" becomes "style". A name that starts with a dot
    // becomes empty, hence the test that follows.
    if (const int dot = name.Find('.'); dot >= 0)
        name = name.Left(dot);
    if (name.IsEmpty())
        return;
    // A property that lives in the style is saved as the whole style text, since the style is what
    // gets set back.
    if (const _MAP_OBJPROP_INFO* row = CTiObject::FindPropInfo(record.component.Get(), name.GetString());
        row && (row->info.flags & kStylePropertyFlag))
        name = "style";

    Cy_XString key;
    Cy_Variant value;
    if (name == "style") {
        Cy_Variant style;
        if (record.item->GetStylePropValue(style, "", "", "", 0) != 1)
            return;
        key = "style";
        value = Cy_Variant(style.Deref().ToString());
    } else {
        // The probe only checks that the engine object has the property; the value kept is the
        // project item's attribute text.
        Cy_Variant probe;
        if (record.component->GetProperty(name, probe) != 0)
            return;
        key = name;
        value = Cy_Variant(record.item->GetAttrStr(name.GetString()));
    }
    // The first value wins. Two properties that both live in the style give one "style" entry,
    // read before the preview runs.
    for (const auto& [held, ignored] : record.saved)
        if (held == key)
            return;
    record.saved.emplace_back(key, value);
}

// Only a form preview has anything to put back; other modes return 1 at once. The records are not
// dropped afterwards, so that is left to Clear or the next form capture.
int CQdAniPreviewState::Restore()
{
    if (m_mode != kPreviewForm)
        return 1;
    const bool move = m_item && Is(m_item->GetObject(), Cy_MoveAnimation::_TypeCode());
    for (auto record = m_records.rbegin(); record != m_records.rend(); ++record) {
        Cy_Object* component = (*record)->component.Get();
        // A record made without a component holds nothing to restore.
        if (!component)
            continue;
        if (move && Is(component, Cy_Component::_TypeCode())) {
            auto* moved = static_cast<Cy_Component*>(component);
            // The whole move (position, rectangle and canvas): the move
            // handler alone leaves the rectangle the preview gave.
            (void)moved->MovePosition(Cy_Rect{(*record)->left, (*record)->top, (*record)->right, (*record)->bottom});
            // The base form is laid out again once the component is back in its place.
            if (Cy_Object* base = moved->GetBaseForm(); Is(base, Cy_Component::_TypeCode()))
                static_cast<Cy_Component*>(base)->RecalcLayout(4);
        }
        for (const auto& [name, value] : (*record)->saved)
            (void)component->SetProperty(name, value);
    }
    return 1;
}
