// What the animation editors read of the engine's animation classes: the
// error texts of effect items, the interpolation names, the property rows
// of a kind's class and their keywords, and whether an animation has a
// target component. The lists the editors' combo boxes show are filled
// into a list of texts; a null list stands for a box without a window.
#pragma once

#include "lumbase/text/Cy_XString.h"

#include <cstdint>
#include <vector>

class Cy_Object;
class Cy_ObjectArrayObject;
class Cy_Variant;
struct _MAP_OBJPROP_INFO;

class CQdAnimationUtil {
public:
    virtual ~CQdAnimationUtil() = default;

    // The code's message, a row of "-" as long as it, the detail and the
    // row again, joined by CR LF; empty for a code without a message.
    static Cy_XString GetEffectErrorText(int32_t code, const Cy_XString& detail);
    // Every interpolation name, in the map order of the engine's
    // interpolation class: 1; 0 without a list or without the map.
    static int FillInterpolationCombo(std::vector<Cy_XString>* list);
    // The row of the property in the class of kind 1, 2 or 3; null for
    // another kind or an unknown name.
    static const _MAP_OBJPROP_INFO* FindAnimationPropertyInfo(int32_t kind, const Cy_XString& name);
    // The row's keywords that are not hidden, in table order, into the list
    // (when there is one): 1 when the row exists, else 0.
    static int FillPropertyKeywordCombo(int32_t kind, const Cy_XString& name, std::vector<Cy_XString>* list);
    // 1 when the animation's own target, or for a composite one of its
    // items' targets, is a component object; a target given only by name
    // does not count.
    static int HasTargetComponent(Cy_Object* animation);

    // The object's "items" list (a composite's members, a transition's
    // property items), held by holder; null when it has none.
    static Cy_ObjectArrayObject* GetItems(Cy_Object* object, Cy_Variant& holder);
    // The object value of an animation's target, or null (a name, no
    // target, or not an animation).
    static Cy_Object* GetTargetObject(Cy_Object* animation);
};
