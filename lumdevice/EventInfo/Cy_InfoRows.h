// The property rows of the event infos and the getters behind them.
//
// Every info property is read-only: a getter and no setter, flags 0,
// category 8, the description "<Word> Property" and display integer 16
// unless the row says otherwise. A getter reads one field of the info and
// comes in one of a few kinds, named by what it makes of the field:
//
//   CyInfoInt<&C::f>           32-bit integer     -> integer value
//   CyInfoText<&C::f>          text               -> text value
//   CyInfoObject<&C::f>        counted object     -> object value (not owning)
//   CyInfoValue<&C::f>         variant            -> a copy of the variant
//   CyInfoHeldObject<&C::f>    variant            -> the object it holds
//   CyInfoBytesText<&C::f>     byte block         -> text of the bytes up to
//                                                    the first zero byte
//   CyInfoBool<&C::f>          32-bit integer     -> boolean
//   CyInfoKeyword<&C::f, &T>   32-bit integer     -> its keyword in table T
//   CyInfoDateTime<&C::f>      date-time          -> date-time value
//   CyInfoNothing              no field           -> result left untouched
//
// A row is written as
//
//   CyInfoProp<CyInfoInt<&Cy_SmsEventInfo::smsid>>("smsid", CY_DEVICE_TYPE_INT, "smsid Property"),
//
// and the error infos that carry only the pair statuscode and errormsg
// take their three rows from CyInfoErrorRows<C>().
#pragma once

#include "lumdevice/Core/Cy_DeviceRows.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace cy_info {

// The info that owns Field, as the object a row is read from.
template <auto Field>
const auto& InfoOf(const Cy_Object& self)
{
    return static_cast<const cy_device::MemberOwnerT<Field>&>(self);
}

template <auto Field>
int32_t ReadInt(const Cy_Object& self, Cy_Variant& out)
{
    out.Set(int32_t(InfoOf<Field>(self).*Field));
    return 0;
}

template <auto Field>
int32_t ReadText(const Cy_Object& self, Cy_Variant& out)
{
    out.Set(InfoOf<Field>(self).*Field);
    return 0;
}

template <auto Field>
int32_t ReadObject(const Cy_Object& self, Cy_Variant& out)
{
    out.SetObject((InfoOf<Field>(self).*Field).Get(), 0);
    return 0;
}

template <auto Field>
int32_t ReadValue(const Cy_Object& self, Cy_Variant& out)
{
    out.SetValue(InfoOf<Field>(self).*Field);
    return 0;
}

template <auto Field>
int32_t ReadHeldObject(const Cy_Object& self, Cy_Variant& out)
{
    out.SetObject((InfoOf<Field>(self).*Field).ToObject(), 0);
    return 0;
}

// A byte block may hold anything, zeros included: the text stops at the
// first zero, and never reads past the block's own length.
template <auto Field>
int32_t ReadBytesText(const Cy_Object& self, Cy_Variant& out)
{
    const Cy_Buffer& bytes = InfoOf<Field>(self).*Field;
    const char* data = reinterpret_cast<const char*>(bytes.GetData());
    const int length = bytes.GetLength();
    if (!data || length <= 0) {
        out.SetStr("", 0);
        return 0;
    }
    const void* zero = std::memchr(data, 0, size_t(length));
    out.SetStr(data, zero ? int(static_cast<const char*>(zero) - data) : length);
    return 0;
}

template <auto Field>
int32_t ReadBool(const Cy_Object& self, Cy_Variant& out)
{
    out.SetBoolean((InfoOf<Field>(self).*Field) != 0 ? 1 : 0);
    return 0;
}


// A date-time value holds its date-time object by count, so it gets a copy:
// the field lives inside the info and must never be counted or freed.
template <auto Field>
int32_t ReadDateTime(const Cy_Object& self, Cy_Variant& out)
{
    if (Cy_DateTime* copy = new Cy_DateTime(InfoOf<Field>(self).*Field))
        out.SetDateTime(copy);
    return 0;
}

inline int32_t ReadNothing(const Cy_Object&, Cy_Variant&)
{
    return 0;
}

}  // namespace cy_info

template <auto Field>
inline constexpr CY_PROP_GETTER CyInfoInt = &Cy_Object::GetThrough<&cy_info::ReadInt<Field>>;
template <auto Field>
inline constexpr CY_PROP_GETTER CyInfoText = &Cy_Object::GetThrough<&cy_info::ReadText<Field>>;
template <auto Field>
inline constexpr CY_PROP_GETTER CyInfoObject = &Cy_Object::GetThrough<&cy_info::ReadObject<Field>>;
template <auto Field>
inline constexpr CY_PROP_GETTER CyInfoValue = &Cy_Object::GetThrough<&cy_info::ReadValue<Field>>;
template <auto Field>
inline constexpr CY_PROP_GETTER CyInfoHeldObject = &Cy_Object::GetThrough<&cy_info::ReadHeldObject<Field>>;
template <auto Field>
inline constexpr CY_PROP_GETTER CyInfoBytesText = &Cy_Object::GetThrough<&cy_info::ReadBytesText<Field>>;
template <auto Field>
inline constexpr CY_PROP_GETTER CyInfoBool = &Cy_Object::GetThrough<&cy_info::ReadBool<Field>>;
// A value the table does not hold reads as the table's answer for it (the
// empty text), as a device's keyword property does.
template <auto Field, const Cy_EnumInfo* Table>
inline constexpr CY_PROP_GETTER CyInfoKeyword = CyReadKeyword<Field, Table>;
template <auto Field>
inline constexpr CY_PROP_GETTER CyInfoDateTime = &Cy_Object::GetThrough<&cy_info::ReadDateTime<Field>>;
inline constexpr CY_PROP_GETTER CyInfoNothing = &Cy_Object::GetThrough<&cy_info::ReadNothing>;

// An info property row: getter only, flags 0, category 8.
template <CY_PROP_GETTER Getter>
constexpr _MAP_OBJPROP_INFO CyInfoProp(const char* name, int32_t typeCode, const char* description,
                                       int32_t display = 16)
{
    return CyDeviceProp<Getter>(name, typeCode, description, "", nullptr, 0, display, CY_DEVICE_CATEGORY_INFO);
}

// The rows of the error form: errortype (no field behind it), statuscode
// and errormsg of info class C; errormsgDisplay is the display integer of
// the errormsg row.
constexpr _MAP_OBJPROP_INFO CyInfoErrorTypeRow()
{
    return CyInfoProp<CyInfoNothing>("errortype", CY_DEVICE_TYPE_TEXT, "errortype Property");
}
template <class C>
constexpr _MAP_OBJPROP_INFO CyInfoStatusCodeRow()
{
    return CyInfoProp<CyInfoInt<&C::statuscode>>("statuscode", CY_DEVICE_TYPE_INT, "statuscode Property");
}
template <class C>
constexpr _MAP_OBJPROP_INFO CyInfoErrorMsgRow(int32_t display = 16)
{
    return CyInfoProp<CyInfoText<&C::errormsg>>("errormsg", CY_DEVICE_TYPE_TEXT, "errormsg Property", display);
}
template <class C>
constexpr std::array<_MAP_OBJPROP_INFO, 3> CyInfoErrorRows(int32_t errormsgDisplay = 16)
{
    return {CyInfoErrorTypeRow(), CyInfoStatusCodeRow<C>(), CyInfoErrorMsgRow<C>(errormsgDisplay)};
}
