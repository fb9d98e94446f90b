// The property rows of the IDE's design-time item objects: small engine
// objects that carry the values of a screen, a menu item, a style or theme
// file entry or a component group under the names the property pane shows.
// Every row reads and writes one text member of its class; a getter puts
// the text into the result, a setter stores the value's text and nothing
// else, and both answer 0. The maps themselves are the engine's
// (CY_IMPLEMENT_MEMBER_MAPS): own rows first, in table order, then the
// base's rows whose names are not taken.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

namespace lumide::designobjects {

// Edit types of the property grid the rows use.
enum EditType : int32_t {
    kEditNumber = 0,
    kEditText = 1,
    kEditBoolean = 2,
    kEditImage = 7,
    kEditFile = 11,
    kEditSingleChoice = 21,
    kEditMultipleChoice = 35,
    kEditHotKey = 36,
};

// Shown but not editable.
inline constexpr uint32_t kReadOnlyRow = 64;

template <class Class, Cy_XString Class::*Member>
int32_t ReadTextMember(const Cy_Object& self, Cy_Variant& out)
{
    out = static_cast<const Class&>(self).*Member;
    return 0;
}

template <class Class, Cy_XString Class::*Member>
int32_t WriteTextMember(Cy_Object& self, const Cy_Variant& value)
{
    value.ToString(static_cast<Class&>(self).*Member);
    return 0;
}

struct TextRowLook {
    int32_t editType = kEditText;
    uint32_t flags = 0;
    const char* typeName = "";
    const char* defaultText = "";
    const char* help = "";
    int32_t group = 8;
    int32_t field7 = 0;
};

// A row over a text member of Class.
template <class Class, Cy_XString Class::*Member>
constexpr _MAP_OBJPROP_INFO TextRow(const char* name, const TextRowLook& look)
{
    _MAP_OBJPROP_INFO row{};
    row.item = {CY_MAP_PROPERTY, name};
    row.info.callKind = 1;
    row.info.getter.byValue = &Cy_Object::GetThrough<&ReadTextMember<Class, Member>>;
    row.info.setter.byValue = &Cy_Object::SetThrough<&WriteTextMember<Class, Member>>;
    row.info.propertyId = look.field7;
    row.info.designFlag = 1;
    row.info.flags = look.flags;
    row.info.typeName = look.typeName;
    row.info.typeCode = look.editType;
    row.info.defaultText = look.defaultText;
    row.info.helpText = look.help;
    row.info.category = look.group;
    return row;
}

} // namespace lumide::designobjects
