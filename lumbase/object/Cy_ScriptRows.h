// The script surface of a class as one table: what a property row reads and
// writes, the design description the tools show, and the status and pseudo
// maps. It extends the rows of Cy_ObjectMap.h and Cy_TypedInvoke.h
// (CyPropRow, CyTypedPropRow, CyMemberPropRow, CyMethodRow,
// CyTypedMethodRow) so that a class names the work of each row in its table
// and writes no accessor that only passes a call on. It needs nothing above
// the object model, so every layer of every library may use it.
//
// A property row's handlers, by what does the work:
//
//   &C::get_x, &C::set_x            an accessor pair with real work of its own
//   CyMemberPropRow<&C::m_x>        a data member, converted as a typed
//                                   value
//   CyReadMember<&C::m_x>           the same member as one half of a row
//   CyWriteMember<&C::m_x>          whose other half has work of its own
//   CyReadEvent<&C::onx, "onx">     an event object held by the class, made
//                                   and named on first read
//   CyRead<&C::Fn, A...>            a member function or a free function,
//   CyWrite<&C::Fn, A...>           called with the arguments A... and the
//                                   script value
//
// The arguments are constants (an index, an edge, a flag, a text given as
// CyName("text"), which passes a const char*), pointers to
// data members of the class, which pass that member of the object itself,
// CyField<&C::m, &M::f> (or <&C::m, index>), which passes a field (or an
// element) of the member m, and CyValue, the place of the script value
// when it is not the last argument. Fn takes the value as Cy_Variant& out
// to read and const Cy_Variant& to write, or, to read, does not take it and
// returns the value, stored by the typed result table of
// Cy_TypedInvoke.h (an int32_t as a number, a Cy_XString as text, an object
// pointer as its object). A function that returns int32_t answers the row's
// result code; a void one answers 0. Rows built this way are ordinary rows
// of callKind 1: the access layer, the enumeration order, the read-only rule
// (no setter) and the result codes are those of a hand-written accessor.
//
// A component's script surface, as its author writes it in its own file
// (Cy_Dial.cpp); no accessor is written for any of these rows:
//
//   template <>
//   struct Cy_ScriptTable<Cy_Dial> {        // may name Cy_Dial's private members
//       static const _MAP_OBJPROP_INFO properties[4];
//   };
//   constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Dial>::properties[4] = {
//       CyDescribed(CyPropRow<CyReadMember<&Cy_Dial::m_angle>, CyWrite<&Cy_Dial::Turn>>(
//                       "angle", -1, 0, "Angle Property", "0"),
//                   {.level = 1, .typeCode = 3}),
//       CyPropRow<CyRead<&Cy_Dial::Mark, 0>>("first", -1),        // no setter: read-only
//       CyPropRow<CyReadMember<&Cy_Dial::m_caption>, CyWriteMember<&Cy_Dial::m_caption>>("caption", -1),
//       CyPropRow<CyReadEvent<&Cy_Dial::onturn, "onturn">>("onturn", -1, CY_PROPFLAG_EVENT),
//   };
//   CY_IMPLEMENT_MEMBER_MAPS(Cy_Dial, Cy_Component, Cy_ScriptTable<Cy_Dial>::properties, kDialMethods)
//   CY_IMPLEMENT_STATUS_MAP(Cy_Dial, g_dialStatusRows)
//   CY_PUBLISH_CLASS(Widgets, 12, "Dial", Cy_Dial, 0x11, CY_CLASSGROUP_COMPONENT)
//
// Methods keep their rows (CyMethodRow, CyTypedMethodRow). A class's own
// rows come first and a row of a name its base also has replaces the
// base's row (Cy_ObjectMap.h). An accessor that derived classes override
// stays a virtual member named by its row: the functions a row names here
// are called as named, not through an override.
#pragma once

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <utility>

// A text given as a template argument: CyReadEvent<&C::onclick, "onclick">,
// CyRead<&C::Fn, CyName("width")>.
template <size_t N>
struct CyName {
    char text[N];
    constexpr CyName(const char (&name)[N])
    {
        for (size_t i = 0; i < N; ++i)
            text[i] = name[i];
    }
};

namespace cy_rows {

template <class F>
struct OwnerOf {
    using type = void;
};
template <class C, class T>
struct OwnerOf<T C::*> {
    using type = C;
};

// A field (or element) of a data member: CyField.
template <auto Outer, auto Inner>
struct FieldPath {
};

template <class T>
struct IsFieldPath : std::false_type {
};
template <auto Outer, auto Inner>
struct IsFieldPath<FieldPath<Outer, Inner>> : std::true_type {
};

template <auto Outer, auto Inner>
struct OwnerOf<FieldPath<Outer, Inner>> : OwnerOf<std::remove_cv_t<decltype(Outer)>> {
};

template <class T>
struct IsName : std::false_type {
};
template <size_t N>
struct IsName<CyName<N>> : std::true_type {
};

// Where the script value goes among the arguments: CyValue.
struct ValueSlot {};

template <class C, auto Outer, auto Inner>
constexpr decltype(auto) BindPath(C& object, FieldPath<Outer, Inner>)
{
    if constexpr (std::is_integral_v<decltype(Inner)>)
        return ((object.*Outer)[Inner]);
    else
        return ((object.*Outer).*Inner);
}

// An argument as the called function sees it.
template <auto Arg, class C>
constexpr decltype(auto) Bind(C& object)
{
    using A = std::remove_cv_t<decltype(Arg)>;
    if constexpr (std::is_member_object_pointer_v<A>)
        return (object.*Arg);
    else if constexpr (IsFieldPath<A>::value)
        return BindPath(object, Arg);
    else if constexpr (IsName<std::remove_cv_t<A>>::value)
        return static_cast<const char*>(Arg.text);
    else
        return Arg;
}

template <auto Arg, class C>
using BoundT = decltype(Bind<Arg>(std::declval<C&>()));

template <auto Arg, class C, class V>
constexpr decltype(auto) Pick(C& object, V& value)
{
    if constexpr (std::is_same_v<std::remove_cv_t<decltype(Arg)>, ValueSlot>)
        return (value);
    else
        return Bind<Arg>(object);
}

template <auto Arg, class C, class V>
using PickT = decltype(Pick<Arg>(std::declval<C&>(), std::declval<V&>()));

template <auto... Args>
inline constexpr bool kHasSlot = (std::is_same_v<std::remove_cv_t<decltype(Args)>, ValueSlot> || ...);

// Fn called on object (a member function) or without it (a free function).
template <auto Fn, class C, class... A>
decltype(auto) Apply(C& object, A&&... args)
{
    if constexpr (std::is_member_function_pointer_v<decltype(Fn)>)
        return (object.*Fn)(static_cast<A&&>(args)...);
    else
        return Fn(static_cast<A&&>(args)...);
}

template <auto Fn, class C, class... A>
inline constexpr bool kApplies =
    std::is_member_function_pointer_v<decltype(Fn)> ? std::is_invocable_v<decltype(Fn), C&, A...>
                                                    : std::is_invocable_v<decltype(Fn), A...>;

// Whether Fn takes the arguments with the value in its slot, or last when
// no argument is CyValue; Call makes that call.
template <auto Fn, class C, class V, auto... Args>
inline constexpr bool kTakesValue =
    kHasSlot<Args...> ? kApplies<Fn, C, PickT<Args, C, V>...> : kApplies<Fn, C, PickT<Args, C, V>..., V&>;

template <auto Fn, auto... Args, class C, class V>
decltype(auto) Call(C& object, V& value)
{
    if constexpr (kHasSlot<Args...>)
        return Apply<Fn>(object, Pick<Args>(object, value)...);
    else
        return Apply<Fn>(object, Bind<Args>(object)..., value);
}

// Runs a call and answers its code: its result when it returns int32_t, 0
// when it returns nothing.
template <class R, class Run>
int32_t Answer(const Run& run)
{
    if constexpr (std::is_void_v<R>) {
        run();
        return 0;
    } else {
        static_assert(std::is_same_v<R, int32_t>, "a handler answers int32_t or nothing");
        return run();
    }
}

// The class whose object the row's functions work on: the owner of Fn or,
// for a free function, of the first data member among the arguments.
template <class First, class... More>
struct FirstClass {
    using type = std::conditional_t<std::is_void_v<First>, typename FirstClass<More...>::type, First>;
};
template <class First>
struct FirstClass<First> {
    using type = First;
};

template <auto Fn, auto... Args>
struct TargetOf {
    using type = typename FirstClass<typename OwnerOf<std::remove_cv_t<decltype(Fn)>>::type, typename OwnerOf<std::remove_cv_t<decltype(Args)>>::type...,
                                     void>::type;
    static_assert(!std::is_void_v<type> && std::is_base_of_v<Cy_Object, type>,
                  "a row works on a script-visible class: name a member function or a data member");
};

template <auto Fn, auto... Args>
int32_t Read(const Cy_Object& self, Cy_Variant& out)
{
    using C = typename TargetOf<Fn, Args...>::type;
    // Readers of some classes are not declared const; reading through them
    // changes nothing a script sees.
    C& object = const_cast<C&>(static_cast<const C&>(self));
    if constexpr (kTakesValue<Fn, C, Cy_Variant, Args...>) {
        using R = decltype(Call<Fn, Args...>(object, out));
        return Answer<R>([&]() -> R { return Call<Fn, Args...>(object, out); });
    } else {
        static_assert(!kHasSlot<Args...> && kApplies<Fn, C, BoundT<Args, C>...>,
                      "a reader takes Cy_Variant& out (last, or where CyValue stands), or returns the value");
        decltype(auto) value = Apply<Fn>(object, Bind<Args>(object)...);
        cy_typed::ResultT<cy_typed::BareT<decltype(value)>>::Store(out, value);
        return 0;
    }
}

template <auto Fn, auto... Args>
int32_t Write(Cy_Object& self, const Cy_Variant& value)
{
    using C = typename TargetOf<Fn, Args...>::type;
    static_assert(kTakesValue<Fn, C, const Cy_Variant, Args...>,
                  "a writer takes const Cy_Variant& (last, or where CyValue stands)");
    C& object = static_cast<C&>(self);
    using R = decltype(Call<Fn, Args...>(object, value));
    return Answer<R>([&]() -> R { return Call<Fn, Args...>(object, value); });
}

}  // namespace cy_rows

// An argument that passes a field of a data member: CyField<&C::rect,
// &Cy_Rect::left> passes the object's rect.left, CyField<&C::corners, 2>
// its corners[2].
template <auto Outer, auto Inner>
inline constexpr cy_rows::FieldPath<Outer, Inner> CyField{};

// The place of the script value among the arguments, for a function that
// does not take it last: CyWrite<&C::SetPart, &C::m_width, CyValue, 16>.
inline constexpr cy_rows::ValueSlot CyValue{};

// Property handlers that name their work (see the top of this file); they
// go where CyPropRow and the row builders take a getter and a setter.
template <auto Fn, auto... Args>
inline constexpr CY_PROP_GETTER CyRead = &Cy_Object::GetThrough<&cy_rows::Read<Fn, Args...>>;
template <auto Fn, auto... Args>
inline constexpr CY_PROP_SETTER CyWrite = &Cy_Object::SetThrough<&cy_rows::Write<Fn, Args...>>;

namespace cy_rows {

template <class T>
int32_t LoadField(const T& field, Cy_Variant& out)
{
    cy_typed::FieldT<T>::Load(out, field);
    return 0;
}

template <class T>
int32_t StoreField(T& field, const Cy_Variant& value)
{
    cy_typed::FieldT<T>::Store(field, value);
    return 0;
}

template <auto Member>
using FieldTypeOf = std::remove_cvref_t<BoundT<Member, typename OwnerOf<std::remove_cv_t<decltype(Member)>>::type>>;

template <auto Member>
constexpr CY_PROP_GETTER MemberReader()
{
    if constexpr (std::is_member_object_pointer_v<std::remove_cv_t<decltype(Member)>>)
        return &Cy_Object::GetBoundMember<Member>;
    else
        return CyRead<&LoadField<FieldTypeOf<Member>>, Member>;
}

template <auto Member>
constexpr CY_PROP_SETTER MemberWriter()
{
    static_assert(cy_typed::FieldT<FieldTypeOf<Member>>::writable, "this member type is published read-only");
    if constexpr (std::is_member_object_pointer_v<std::remove_cv_t<decltype(Member)>>)
        return &Cy_Object::SetBoundMember<Member>;
    else
        return CyWrite<&StoreField<FieldTypeOf<Member>>, Member>;
}

}  // namespace cy_rows

// A data member (or CyField) read and written as CyMemberPropRow does, for a
// row whose other half has work of its own.
template <auto Member>
inline constexpr CY_PROP_GETTER CyReadMember = cy_rows::MemberReader<Member>();
template <auto Member>
inline constexpr CY_PROP_SETTER CyWriteMember = cy_rows::MemberWriter<Member>();

// --- event properties --------------------------------------------------------------

namespace cy_rows {

template <auto Slot, CyName Name>
int32_t ReadEvent(const Cy_Object& self, Cy_Variant& out)
{
    using C = typename OwnerOf<decltype(Slot)>::type;
    static_assert(std::is_base_of_v<Cy_Object, C>, "an event slot is a data member of a script-visible class");
    Cy_ObjectPtrT<Cy_EventObject>& event = const_cast<C&>(static_cast<const C&>(self)).*Slot;
    if (event.IsNull()) {
        event = new Cy_EventObject;
        if (event)
            event->SetName(Name.text);
    }
    out.SetObject(event.Get(), 0);
    return 0;
}

}  // namespace cy_rows

// The getter of an event property: the event object held in the slot
// (a Cy_ObjectPtrT<Cy_EventObject> member), made and named on first read,
// so that a script adds its handlers to the object the class fires.
template <auto Slot, CyName Name>
inline constexpr CY_PROP_GETTER CyReadEvent = &Cy_Object::GetThrough<&cy_rows::ReadEvent<Slot, Name>>;

// --- design descriptions ------------------------------------------------------------

// What the design tools read of a property row beyond its name, flags,
// help and default text: the level the row is shown at, the value's type
// code, the editor that edits it and its enumeration or unit table.
struct CyDesign {
    int32_t level = 0;
    int32_t typeCode = 0;
    const char* editor = "";
    const void* values = nullptr;
};

constexpr _MAP_OBJPROP_INFO CyDescribed(_MAP_OBJPROP_INFO row, const CyDesign& design)
{
    row.info.designFlag = design.level;
    row.info.typeCode = design.typeCode;
    row.info.typeName = design.editor;
    row.info.valueTable = design.values;
    return row;
}

// The same row without a setter and marked read-only for the tools.
constexpr _MAP_OBJPROP_INFO CyReadOnly(_MAP_OBJPROP_INFO row)
{
    row.info.setter.byValue = nullptr;
    row.info.flags |= CY_PROPFLAG_READONLY;
    return row;
}

// --- status and pseudo maps ------------------------------------------------------------
// A class's status (or pseudo) rows are one array, its last row empty; the
// map is the whole array, sorted by name once on first use, so the empty row
// (the normal state) comes first. Lookups search the class's own array.

template <auto& Rows>
_MAP_OBJPSEUDO_INFO* CySortedPseudoRows()
{
    static std::once_flag sorted;
    std::call_once(sorted, [] { SortObjPseudoMap(Rows, static_cast<int>(std::size(Rows))); });
    return Rows;
}

inline _MAP_OBJPSEUDO_INFO* CyFindPseudoRow(_MAP_OBJPSEUDO_INFO* map, int count, const char* name)
{
    const int index = FindObjPseudoFuncIdx(map, count, name);
    return index < 0 ? nullptr : &map[index];
}

// The three status-map overrides of Class over the array rows.
#define CY_IMPLEMENT_STATUS_MAP(Class, rows)                                                         \
    int Class::GetObjStatusMapCount() const                                                          \
    {                                                                                                \
        return static_cast<int>(std::size(rows));                                                    \
    }                                                                                                \
    _MAP_OBJSTATUS_INFO* Class::GetObjStatusMap() const                                              \
    {                                                                                                \
        return CySortedStatusRows<rows>();                                                           \
    }                                                                                                \
    _MAP_OBJSTATUS_INFO* Class::FindObjStatusInfo(const char* name) const                            \
    {                                                                                                \
        return CyFindStatusRow(CySortedStatusRows<rows>(), static_cast<int>(std::size(rows)), name); \
    }

// The three pseudo-map overrides of Class over the array rows.
#define CY_IMPLEMENT_PSEUDO_MAP(Class, rows)                                                         \
    int Class::GetObjPseudoMapCount() const                                                          \
    {                                                                                                \
        return static_cast<int>(std::size(rows));                                                    \
    }                                                                                                \
    _MAP_OBJPSEUDO_INFO* Class::GetObjPseudoMap() const                                              \
    {                                                                                                \
        return CySortedPseudoRows<rows>();                                                           \
    }                                                                                                \
    _MAP_OBJPSEUDO_INFO* Class::FindObjPseudoInfo(const char* name) const                            \
    {                                                                                                \
        return CyFindPseudoRow(CySortedPseudoRows<rows>(), static_cast<int>(std::size(rows)), name); \
    }
