// Cy_AxWrappedEventInfo: the base of the wrapped components' event infos.
// An info is made by its component's FireEvent from the control event's
// name (its id text) and arguments (its argument list), fills its own
// values from those arguments, travels to the platform window and back to
// the component's "fireeventfromsendmessage", and goes with its last
// reference. Every info class publishes "id" and its own values as rows of
// access word 1, identifier 0, flags 0x20 and group 8, followed by those of
// Cy_EventInfo whose names it does not have.
//
//   class Cy_FlashProgressEventInfo : public Cy_AxWrappedEventInfo {
//       CY_DECLARE_WIDGET_CLASS(Cy_FlashProgressEventInfo, Cy_ClassObjectBase)
//       CY_DECLARE_MEMBER_MAPS()
//   public:
//       using Cy_AxWrappedEventInfo::Cy_AxWrappedEventInfo;
//       int32_t m_nPercentDone = 0;
//   };
//
//   // its .cpp: its own rows, then Cy_EventInfo's of other names
//   CY_IMPLEMENT_WIDGET_CLASS(Cy_FlashProgressEventInfo, Cy_EventInfo, 1, 0)
//   constexpr auto kRows = std::to_array<_MAP_OBJPROP_INFO>({
//       CyWrappedInfoIdRow(),
//       CyWrappedInfoValueRow<&Cy_FlashProgressEventInfo::m_nPercentDone>("percentdone", 0, "0"),
//   });
//   CY_IMPLEMENT_MEMBER_MAPS(Cy_FlashProgressEventInfo, Cy_EventInfo, kRows, ...)
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantArray.h"

#include <cstdint>
#include <type_traits>

class Cy_AxWrappedEventInfo : public Cy_EventInfo {
public:
    // The default form (CreateInstanceObject's) leaves both empty.
    Cy_AxWrappedEventInfo() = default;
    // Keeps id as the event id text and shares args (null: none) as the
    // info's argument list (its variables, as Cy_AxEventInfoObject's).
    Cy_AxWrappedEventInfo(const Cy_XString& id, const Cy_VariableArray* args);

    const Cy_XString& GetEventIdText() const { return m_eventIdText; }

    // The "id" row: the event id text.
    int32_t get_id(Cy_Variant& out) const;
    int32_t set_id(const Cy_Variant& value);

    // The row handlers of a derived info's value member (a 32-bit number or
    // a text): an info declares the member and lists its row, nothing more.
    template <auto Member>
    int32_t ReadValue(Cy_Variant& out) const;
    template <auto Member>
    int32_t WriteValue(const Cy_Variant& value);

protected:
    Cy_XString m_eventIdText;
};

namespace cy_wrapped_info {

template <class>
struct MemberOf;
template <class Info, class Value>
struct MemberOf<Value Info::*> {
    using Owner = Info;
    using Type = Value;
};

}  // namespace cy_wrapped_info

template <auto Member>
int32_t Cy_AxWrappedEventInfo::ReadValue(Cy_Variant& out) const
{
    using Owner = typename cy_wrapped_info::MemberOf<decltype(Member)>::Owner;
    out.Set(static_cast<const Owner&>(*this).*Member);
    return 0;
}

template <auto Member>
int32_t Cy_AxWrappedEventInfo::WriteValue(const Cy_Variant& value)
{
    using Info = cy_wrapped_info::MemberOf<decltype(Member)>;
    static_assert(std::is_same_v<typename Info::Type, int32_t> || std::is_same_v<typename Info::Type, Cy_XString>);
    auto& owner = static_cast<typename Info::Owner&>(*this);
    if constexpr (std::is_same_v<typename Info::Type, int32_t>)
        owner.*Member = value.Deref().ToInt32();
    else
        owner.*Member = value.Deref().ToString();
    return 0;
}

// A new info (count 0) of class Info carrying its class object; null when
// memory ran out.
template <class Info>
Info* CyNewWrappedInfo(const Cy_XString& id, const Cy_VariableArray* args)
{
    Info* info = new Info(id, args);
    if (info && Info::GetClassObject())
        info->SetClassObjectBase(Info::GetClassObject());
    return info;
}

// The control event's argument at index as a number or a text; 0 or the
// empty text when it sent fewer.
inline int32_t CyWrappedInfoNumberAt(const Cy_VariableArray* args, int index)
{
    const Cy_Variable* variable = args ? args->GetAt(index) : nullptr;
    return variable ? variable->value.Deref().ToInt32() : 0;
}

inline Cy_XString CyWrappedInfoTextAt(const Cy_VariableArray* args, int index)
{
    const Cy_Variable* variable = args ? args->GetAt(index) : nullptr;
    return variable ? variable->value.Deref().ToString() : Cy_XString();
}

// A row of an info's own values: access word 1, identifier 0, third word 1,
// flags 0x20, group 8, no help text; valueKind is the designer's edit type.
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO CyWrappedInfoRow(const char* name, int32_t valueKind, const char* defaultText)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 0, 0x20, "", defaultText, 8);
    row.info.designFlag = 1;
    row.info.typeCode = valueKind;
    return row;
}

// The "id" row every info class lists first: a text, default "1".
constexpr _MAP_OBJPROP_INFO CyWrappedInfoIdRow()
{
    return CyWrappedInfoRow<&Cy_AxWrappedEventInfo::get_id, &Cy_AxWrappedEventInfo::set_id>("id", 1, "1");
}

// The row of a value member of an info (ReadValue/WriteValue above).
template <auto Member>
constexpr _MAP_OBJPROP_INFO CyWrappedInfoValueRow(const char* name, int32_t valueKind, const char* defaultText)
{
    return CyWrappedInfoRow<&Cy_AxWrappedEventInfo::ReadValue<Member>, &Cy_AxWrappedEventInfo::WriteValue<Member>>(
        name, valueKind, defaultText);
}
