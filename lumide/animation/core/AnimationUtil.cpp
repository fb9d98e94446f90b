// Reads of the engine's animation classes for the editors.
#include "lumide/animation/core/AnimationUtil.h"

#include "lumide/animation/core/AnimationTypeInfo.h"

#include "lumcore/PlatformLib/Animation/Cy_Animation.h"
#include "lumcore/PlatformLib/Animation/Cy_CompositeAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_Interpolation.h"
#include "lumcore/PlatformLib/Animation/Cy_MoveAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_PropertyAnimation.h"
#include "lumcore/PlatformLib/Animation/Cy_TransitionAnimation.h"
#include "lumdesignkit/propgrid/values/TiPropValueTables.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_ArrayObject.h"

using namespace lumide::animation;

namespace {

// The codes handled are the error codes an effect record can carry. Null for another code, 0
// included, is what makes GetEffectErrorText return an empty text.
const char* MessageOf(int32_t code)
{
    switch (code) {
    case 1:
        return "Unknown.";
    case 2:
        return "Did not input.";
    case 3:
        return "Unknown animation type.\r\n(Must input in trans, property, move)";
    case 17:
        return "Did not input a required attribute.";
    case 18:
        return "Used the attribute by mistake.";
    default:
        return nullptr;
    }
}

}  // namespace

Cy_XString CQdAnimationUtil::GetEffectErrorText(int32_t code, const Cy_XString& detail)
{
    const char* message = MessageOf(code);
    if (!message)
        return Cy_XString();
    const Cy_XString text(message);
    Cy_XString rule;
    // The row is as long as the whole message, line break included: code 2 gives 14 dashes, and
    // code 3, whose message has two lines, gives 62.
    for (int i = 0; i < text.GetLength(); ++i)
        rule += "-";
    return text + "\r\n" + rule + "\r\n" + detail + "\r\n" + rule;
}

int CQdAnimationUtil::FillInterpolationCombo(std::vector<Cy_XString>* list)
{
    if (!list)
        return 0;
    // The class object's own map: one row per easing function.
    const Cy_ObjectMapPtr& map = Cy_InterpolationObject::Cy_InterpolationObjectClassObject::GetPropertyMapList();
    if (!map)
        return 0;
    // Names are appended without clearing the list, so a caller that refills one must empty it
    // first. Rows without a name are skipped, and the result is 1 even when nothing was added.
    for (int i = 0; i < CyObjMapCount(map); ++i)
        if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i); row && row->item.name)
            list->push_back(Cy_XString(row->item.name));
    return 1;
}

const _MAP_OBJPROP_INFO* CQdAnimationUtil::FindAnimationPropertyInfo(int32_t kind, const Cy_XString& name)
{
    // The kind of a failed record, 4, falls to the default, so callers need no separate test for
    // it.
    switch (kind) {
    case kKindTransition:
        return CyObjMapFindProp(Cy_TransitionAnimation::GetPropertyMapList(), name.GetString());
    case kKindProperty:
        return CyObjMapFindProp(Cy_PropertyAnimation::GetPropertyMapList(), name.GetString());
    case kKindMove:
        return CyObjMapFindProp(Cy_MoveAnimation::GetPropertyMapList(), name.GetString());
    default:
        return nullptr;
    }
}

int CQdAnimationUtil::FillPropertyKeywordCombo(int32_t kind, const Cy_XString& name, std::vector<Cy_XString>* list)
{
    const _MAP_OBJPROP_INFO* row = FindAnimationPropertyInfo(kind, name);
    if (!row)
        return 0;
    // A row without a value table still returns 1 and adds nothing: the result tells whether the
    // property exists, not whether it has keywords.
    if (list && row->info.valueTable) {
        std::vector<TiKeyword> keywords;
        TiReadKeywords(row->info.valueTable, keywords);
        for (const TiKeyword& keyword : keywords)
            if (keyword.flag != kTiKeywordHidden)
                list->push_back(Cy_XString(keyword.name.GetString()));
    }
    return 1;
}

namespace {

// Guards the static_cast in GetTargetObject and accepts null, so callers can pass list entries
// unchecked.
bool IsAnimation(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Animation::_TypeCode());
}

}  // namespace

Cy_Object* CQdAnimationUtil::GetTargetObject(Cy_Object* animation)
{
    if (!IsAnimation(animation))
        return nullptr;
    Cy_Variant target;
    static_cast<const Cy_Animation*>(animation)->GetTargetComp(&target);
    // The target may be held through a reference, so the tag is tested on the dereferenced value;
    // a target given as text has another tag and yields null.
    const Cy_Variant& value = target.Deref();
    return value.GetTag() == CY_VT_OBJECT ? value.ToObject() : nullptr;
}

Cy_ObjectArrayObject* CQdAnimationUtil::GetItems(Cy_Object* object, Cy_Variant& holder)
{
    // Clearing first keeps a list from an earlier call out of the holder. The returned pointer is
    // a plain one, so the holder must outlive its use.
    holder.Clear();
    if (!object || object->GetProperty(Cy_XString("items"), holder) != 0)
        return nullptr;
    Cy_Object* list = holder.Deref().ToObject();
    if (!list || !list->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()))
        return nullptr;
    return static_cast<Cy_ObjectArrayObject*>(list);
}

int CQdAnimationUtil::HasTargetComponent(Cy_Object* animation)
{
    if (!IsAnimation(animation))
        return 0;
    if (GetTargetObject(animation))
        return 1;
    // A transition has an "items" list too, but its entries are property items, so only composites
    // go on to the loop.
    if (!animation->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()))
        return 0;
    Cy_Variant holder;
    const Cy_ObjectArrayObject* items = GetItems(animation, holder);
    // Looks one level down: a member that is itself a composite counts by its own target, and its
    // members are not searched.
    for (int i = 0; items && i < items->GetCount(); ++i)
        if (GetTargetObject(items->GetAt(i).Get()))
            return 1;
    return 0;
}
