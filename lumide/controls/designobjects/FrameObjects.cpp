// The two frame objects' types and property tables: "name" first, then the
// style rows in alphabetical order, merged with the visual object's map.
#include "lumide/controls/designobjects/FrameObjects.h"

using namespace lumide::designobjects;

// Builds each frame class's row table as a constant and hands it to the engine's map macros. A
// style row ties one name to the get_ and set_ accessors of class C, so access through the row
// ends in GetFrameStyle or SetFrameStyle on that object's own holder. The name row uses the plain
// name text and makes no style value. The name is both quoted and pasted onto get_ and set_, so a
// row without a matching accessor pair does not compile.
#define QD_FRAME_ROW(name, editType, designFlag, ...) \
    FrameRow<C, &C::get_##name, &C::set_##name>(#name, editType, designFlag __VA_OPT__(, ) __VA_ARGS__)

// The row macro finds its class through the alias C, so the alias has to stand before kRows.
template <>
struct Cy_ScriptTable<CQdMainFrameObject> {
    using C = CQdMainFrameObject;
    // A base row of the same name gives way to the one here, so these edit types, flags and
    // defaults win. Only opacity among the style rows passes a default text.
    static constexpr _MAP_OBJPROP_INFO kRows[] = {
        FrameNameRow<C>(),
        QD_FRAME_ROW(background, kFrameEditStyleValue, 1),
        QD_FRAME_ROW(border, kFrameEditStyleValue, 1),
        QD_FRAME_ROW(bordertype, kFrameEditStyleValue, 0),
        QD_FRAME_ROW(color, kFrameEditColour, 1),
        QD_FRAME_ROW(font, kFrameEditFont, 1),
        QD_FRAME_ROW(gradation, kFrameEditStyleValue, 1),
        QD_FRAME_ROW(menubarheight, kFrameEditNumber, 1),
        QD_FRAME_ROW(opacity, kFrameEditStyleValue, 1, "100"),
        QD_FRAME_ROW(openstatuseffect, kFrameEditEffectTrigger, 1),
        QD_FRAME_ROW(padding, kFrameEditStyleValue, 0),
        QD_FRAME_ROW(statusbarheight, kFrameEditNumber, 1),
        QD_FRAME_ROW(titlebarheight, kFrameEditNumber, 1),
    };
};

template <>
struct Cy_ScriptTable<CQdChildFrameObject> {
    using C = CQdChildFrameObject;
    // Here margin joins bordertype and padding as a row with design flag 0.
    static constexpr _MAP_OBJPROP_INFO kRows[] = {
        FrameNameRow<C>(),
        QD_FRAME_ROW(align, kFrameEditStyleValue, 1),
        QD_FRAME_ROW(background, kFrameEditStyleValue, 1),
        QD_FRAME_ROW(border, kFrameEditStyleValue, 1),
        QD_FRAME_ROW(bordertype, kFrameEditStyleValue, 0),
        QD_FRAME_ROW(color, kFrameEditColour, 1),
        QD_FRAME_ROW(font, kFrameEditFont, 1),
        QD_FRAME_ROW(gradation, kFrameEditStyleValue, 1),
        QD_FRAME_ROW(margin, kFrameEditStyleValue, 0),
        QD_FRAME_ROW(opacity, kFrameEditStyleValue, 1, "100"),
        QD_FRAME_ROW(openstatuseffect, kFrameEditEffectTrigger, 1),
        QD_FRAME_ROW(padding, kFrameEditStyleValue, 0),
        QD_FRAME_ROW(statusbarheight, kFrameEditNumber, 1),
        QD_FRAME_ROW(titlebarheight, kFrameEditNumber, 1),
    };
};

#undef QD_FRAME_ROW

// The base named here is Cy_VisualObject, not the direct base CQdFrameObjectBase, which declares
// no type or maps of its own.
CY_IMPLEMENT_TYPE(CQdMainFrameObject, Cy_VisualObject, "QdMainFrameObject")
CY_IMPLEMENT_MEMBER_MAPS(CQdMainFrameObject, Cy_VisualObject, Cy_ScriptTable<CQdMainFrameObject>::kRows, {})
CY_IMPLEMENT_TYPE(CQdChildFrameObject, Cy_VisualObject, "QdChildFrameObject")
CY_IMPLEMENT_MEMBER_MAPS(CQdChildFrameObject, Cy_VisualObject, Cy_ScriptTable<CQdChildFrameObject>::kRows, {})

const char* CQdMainFrameObject::GetTypeName() const
{
    return _TypeName();
}

const char* CQdChildFrameObject::GetTypeName() const
{
    return _TypeName();
}
