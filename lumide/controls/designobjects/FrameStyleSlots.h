// The style values of the design-time frame objects: one holder per style
// property, its value made on demand with the frame object as its owner.
// The main and the child frame object both read and write their holders
// through these functions, and build their property rows with FrameRow, so
// that the two kinds of frame differ only in which holders they carry.
#pragma once

#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleProperty.h"

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

namespace lumide::designobjects {

// The value class a holder makes.
enum class FrameStyle {
    Align,
    Background,
    Border,
    BorderType,
    Color,
    Font,
    Gradation,
    Margin,
    Padding,
    OpenStatusEffect,
    Scalar,
};

// A result variant that arrives with this tag asks only for what is held:
// nothing is made for it.
inline constexpr uint8_t kPeekHeldTag = 0x42;

// The held value, made first unless the result asks only to peek; stored
// into out as an object (null when nothing is held); 0.
int32_t GetFrameStyle(Cy_VisualObject& owner, Cy_StyleProperty& holder, FrameStyle kind, Cy_Variant& out);
// A null value clears the holder; anything else makes the value when
// needed and loads the value's text into it. An effect given as an object
// (also behind a reference) is taken as the trigger's animation, shared.
// Always 0: a text the value rejects leaves it as its loading left it.
int32_t SetFrameStyle(Cy_VisualObject& owner, Cy_StyleProperty& holder, FrameStyle kind, const Cy_Variant& value);

// Edit types of the frame rows.
enum FrameEditType : int32_t {
    kFrameEditNumber = 0,
    kFrameEditText = 1,
    kFrameEditFont = 8,
    kFrameEditColour = 9,
    kFrameEditStyleValue = 100,
    kFrameEditEffectTrigger = 111,
};

template <class C, auto Get>
int32_t ReadFrameStyle(const Cy_Object& self, Cy_Variant& out)
{
    // The getters make the value on first read, so they are not const.
    return (const_cast<C&>(static_cast<const C&>(self)).*Get)(out);
}

template <class C, auto Set>
int32_t WriteFrameStyle(Cy_Object& self, const Cy_Variant& value)
{
    return (static_cast<C&>(self).*Set)(value);
}

// A style row of a frame object: flags 8, group 5, field 7 zero.
template <class C, auto Get, auto Set>
constexpr _MAP_OBJPROP_INFO FrameRow(const char* name, int32_t editType, int32_t designFlag,
                                     const char* defaultText = "")
{
    _MAP_OBJPROP_INFO row{};
    row.item = {CY_MAP_PROPERTY, name};
    row.info.callKind = 1;
    row.info.getter.byValue = &Cy_Object::GetThrough<&ReadFrameStyle<C, Get>>;
    row.info.setter.byValue = &Cy_Object::SetThrough<&WriteFrameStyle<C, Set>>;
    row.info.propertyId = 0;
    row.info.designFlag = designFlag;
    row.info.flags = 8;
    row.info.typeName = "";
    row.info.typeCode = editType;
    row.info.defaultText = defaultText;
    row.info.helpText = "";
    row.info.category = 5;
    return row;
}

// The "name" row of a frame object: text, flags 0, default "0", group 8.
template <class C>
constexpr _MAP_OBJPROP_INFO FrameNameRow()
{
    _MAP_OBJPROP_INFO row = FrameRow<C, &C::GetNameProperty, &C::SetNameProperty>("name", kFrameEditText, 1, "0");
    row.info.flags = 0;
    row.info.category = 8;
    return row;
}

} // namespace lumide::designobjects
