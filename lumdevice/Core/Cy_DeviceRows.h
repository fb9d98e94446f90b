// The member rows of the device classes and their message maps.
//
// Device classes write their tables with these builders, which fill the
// row fields the design tools read the way this library's classes all do:
//
//   constexpr _MAP_OBJPROP_INFO kRows[] = {
//       CyDeviceProp<&C::get_duration, &C::set_duration>("duration", 0, "Vibrator Duration Property", "1000"),
//       CyDeviceEvent<C::kOnPlay, "onplay">("onplay(obj:Object, e:lumetra.VibratorEventInfo)"),
//   };
//   constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
//       CyDeviceMethod<&C::method_play>("play", 3, "play([nDuration[, nRepeatCount[, strPatterns]]])"),
//   };
//   constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
//       CyDeviceMessage<&C::msg_play>(3911, "onplay"),
//   };
//   CY_IMPLEMENT_MEMBER_MAPS(C, Cy_DeviceObject, kRows, kMethods)
//   CY_IMPLEMENT_DEVICE_MESSAGE_MAP(C, kMessages)
//
// A message map is built once, on first use, into an integer hash table
// keyed by message number (a repeated number keeps the later row); lookups
// afterwards take no lock.
#pragma once

#include "lumdevice/Core/Cy_DeviceObject.h"
#include "lumdevice/Core/Cy_IntHashTable.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <type_traits>

// Row kinds beyond the object model's own.
enum : uint32_t { CY_MAP_MESSAGE = 0x18 };

// Type codes of property rows.
enum : int32_t {
    CY_DEVICE_TYPE_INT = 0,
    CY_DEVICE_TYPE_TEXT = 1,
    CY_DEVICE_TYPE_BOOL = 2,
    CY_DEVICE_TYPE_VALUE = 5,
    CY_DEVICE_TYPE_EVENT = 37,
    CY_DEVICE_TYPE_OBJECT = 100,
};

// The design tools' marks of property rows, beside the object model's own
// (CY_PROPFLAG_READONLY, CY_PROPFLAG_EVENT).
// Plain constants, so they combine with either.
inline constexpr uint32_t CY_DEVICE_ROW_KEYWORD = 0x1;   // the value is a keyword of the row's table
inline constexpr uint32_t CY_DEVICE_ROW_READING = 0x20;  // a value the device reports
inline constexpr uint32_t CY_DEVICE_ROW_HIDDEN = 0x80;   // kept for the tools, not shown

// Categories of property rows.
enum : int32_t {
    CY_DEVICE_CATEGORY_PROPERTY = 2,
    CY_DEVICE_CATEGORY_EVENT = 6,
    CY_DEVICE_CATEGORY_INFO = 8,
};

// A property row: getter and setter (none for a read-only row), the type
// code, the description, the default text, a keyword or unit table, the
// flags, the display integer and the category.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO CyDeviceProp(const char* name, int32_t typeCode, const char* description,
                                         const char* defaultText = "", const void* table = nullptr, uint32_t flags = 0,
                                         int32_t display = 16, int32_t category = CY_DEVICE_CATEGORY_PROPERTY)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, -1, flags, description, defaultText, category);
    row.info.designFlag = display;
    row.info.typeCode = typeCode;
    row.info.valueTable = table;
    return row;
}

// A keyword-valued property keeps the keyword's number: it reads as the
// keyword's name in its table ("" for a number the table lacks), and a
// write of a name the table does not know (case aside) keeps the number
// it had.
inline int32_t CyKeywordValue(const Cy_EnumInfo& table, const Cy_Variant& value, int32_t current)
{
    const Cy_XString name = value.Deref().ToString();
    return name.IsEmpty() ? current : table.ConvToValue(name.GetString(), current);
}

namespace cy_device {

template <class T>
struct MemberOwner;
template <class C, class T>
struct MemberOwner<T C::*> {
    using type = C;
};
template <auto Member>
using MemberOwnerT = typename MemberOwner<std::remove_cv_t<decltype(Member)>>::type;

template <auto Member, const Cy_EnumInfo* Table>
int32_t ReadKeyword(const Cy_Object& self, Cy_Variant& out)
{
    out.Set(Table->ConvToName(static_cast<const MemberOwnerT<Member>&>(self).*Member));
    return 0;
}

template <auto Member, const Cy_EnumInfo* Table>
int32_t WriteKeyword(Cy_Object& self, const Cy_Variant& value)
{
    int32_t& member = static_cast<MemberOwnerT<Member>&>(self).*Member;
    member = CyKeywordValue(*Table, value, member);
    return 0;
}

}  // namespace cy_device

namespace cy_device {

template <int Index, CyName Name>
int32_t ReadEvent(const Cy_Object& self, Cy_Variant& out)
{
    Cy_DeviceObject& object = const_cast<Cy_DeviceObject&>(static_cast<const Cy_DeviceObject&>(self));
    out.SetObject(object.EventAt(Index, Name.text), 0);
    return 0;
}

}  // namespace cy_device

// The reader of a keyword-valued int32_t data member, for a row whose
// writer has work of its own (CyDeviceKeywordProp builds the whole row).
template <auto Member, const Cy_EnumInfo* Table>
inline constexpr CY_PROP_GETTER CyReadKeyword = &Cy_Object::GetThrough<&cy_device::ReadKeyword<Member, Table>>;

// An event row: the event object of slot Index, made and named on first
// read; the description is the event's signature.
template <int Index, CyName Name>
constexpr _MAP_OBJPROP_INFO CyDeviceEvent(const char* signature)
{
    static_assert(Index >= 0 && Index < Cy_DeviceObject::kMaxEvents, "an event slot of the device object");
    return CyDeviceProp<&Cy_Object::GetThrough<&cy_device::ReadEvent<Index, Name>>>(
        Name.text, CY_DEVICE_TYPE_EVENT, signature, "", nullptr, CY_PROPFLAG_EVENT, 16, CY_DEVICE_CATEGORY_EVENT);
}

// A keyword-valued property row over the int32_t data member Member (named
// where the class's Cy_ScriptTable may name it), with Table as its keyword
// table; read-only unless Writable.
template <auto Member, const Cy_EnumInfo* Table, bool Writable = true>
constexpr _MAP_OBJPROP_INFO CyDeviceKeywordProp(const char* name, const char* description, const char* defaultText,
                                                uint32_t flags, int32_t category = CY_DEVICE_CATEGORY_PROPERTY)
{
    constexpr CY_PROP_GETTER getter = CyReadKeyword<Member, Table>;
    if constexpr (Writable)
        return CyDeviceProp<getter, &Cy_Object::SetThrough<&cy_device::WriteKeyword<Member, Table>>>(
            name, CY_DEVICE_TYPE_TEXT, description, defaultText, Table, flags, 16, category);
    else
        return CyDeviceProp<getter>(name, CY_DEVICE_TYPE_TEXT, description, defaultText, Table, flags, 16, category);
}

// A method row: the handler, the number of arguments it declares for the
// design tools (its own checks decide what it takes), the signature text
// and the last of its four integers.
template <auto Handler>
constexpr _MAP_OBJMETHOD_INFO CyDeviceMethod(const char* name, int32_t declaredArgs, const char* signature,
                                             uint32_t last = 0)
{
    return CyMethodRow<Handler>(name, signature, 0, declaredArgs, 16, last);
}

// A message row: the handler of message number, which fires event.
template <auto Handler>
constexpr _MAP_OBJMESSAGE_INFO CyDeviceMessage(int32_t number, const char* event)
{
    _MAP_OBJMESSAGE_INFO row{};
    row.item = {CY_MAP_MESSAGE, event};
    row.messageId = number;
    row.info.callKind = 1;
    row.info.handler.byValue = static_cast<CY_METHOD_HANDLER>(Handler);
    row.info.methodFlag = 1;
    row.info.helpText = "";
    return row;
}

// One class's message map, built from its rows on first use.
class Cy_DeviceMessageMap {
public:
    _MAP_OBJMESSAGE_INFO* Find(std::span<const _MAP_OBJMESSAGE_INFO> rows, int32_t number);
    // The table itself (built), for the tools that list the messages.
    const Cy_IntHashTable& Table(std::span<const _MAP_OBJMESSAGE_INFO> rows);

private:
    void Build(std::span<const _MAP_OBJMESSAGE_INFO> rows);

    std::once_flag m_built;
    Cy_IntHashTable m_table;
};

// In the class: the message lookup and the map behind it.
#define CY_DECLARE_DEVICE_MESSAGE_MAP()                                         \
public:                                                                         \
    _MAP_OBJMESSAGE_INFO* FindObjMessageInfo(int32_t number) const override;    \
    static Cy_DeviceMessageMap& GetMessageMap();                                \
    static std::span<const _MAP_OBJMESSAGE_INFO> GetMessageRows();

// In one source file: Class's message map over rows.
#define CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Class, rows)                                       \
    Cy_DeviceMessageMap& Class::GetMessageMap()                                            \
    {                                                                                      \
        static Cy_DeviceMessageMap map;                                                    \
        return map;                                                                        \
    }                                                                                      \
    std::span<const _MAP_OBJMESSAGE_INFO> Class::GetMessageRows() { return rows; }         \
    _MAP_OBJMESSAGE_INFO* Class::FindObjMessageInfo(int32_t number) const                  \
    {                                                                                      \
        return GetMessageMap().Find(GetMessageRows(), number);                             \
    }
