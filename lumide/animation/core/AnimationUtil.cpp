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
    for (int i = 0; i < CyObjMapCount(map); ++i)
        if (const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i); row && row->item.name)
            list->push_back(Cy_XString(row->item.name));
    return 1;
}

const _MAP_OBJPROP_INFO* CQdAnimationUtil::FindAnimationPropertyInfo(int32_t kind, const Cy_XString& name)
{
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

bool TargetIsObject(const Cy_Object* animation)
{
    Cy_Variant target;
    static_cast<const Cy_Animation*>(animation)->GetTargetComp(&target);
    const Cy_Variant& value = target.Deref();
    return value.GetTag() == CY_VT_OBJECT && value.ToObject();
}

bool IsAnimation(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_Animation::_TypeCode());
}

}  // namespace

int CQdAnimationUtil::HasTargetComponent(Cy_Object* animation)
{
    if (!IsAnimation(animation))
        return 0;
    if (TargetIsObject(animation))
        return 1;
    if (!animation->IsInstanceOf(Cy_CompositeAnimation::_TypeCode()))
        return 0;
    Cy_Variant items;
    if (animation->GetProperty(Cy_XString("items"), items) != 0)
        return 0;
    Cy_Object* list = items.Deref().ToObject();
    if (!list || !list->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode()))
        return 0;
    const auto* array = static_cast<const Cy_ObjectArrayObject*>(list);
    for (int i = 0; i < array->GetCount(); ++i)
        if (Cy_Object* item = array->GetAt(i).Get(); IsAnimation(item) && TargetIsObject(item))
            return 1;
    return 0;
}
