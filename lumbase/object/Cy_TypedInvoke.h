// Typed invokers: how script member access calls a plain native member
// function (a row whose callKind is neither 1 nor 2).
//
// One thunk is generated per member function from its C++ signature; the
// thunk converts each script argument to the declared parameter type, calls
// the member and stores its result in a value. Rows built with
// CyTypedMethodRow / CyTypedPropRow carry the thunk together with the type
// codes derived from the same signature, so the codes the access layer checks
// and the conversions the thunk performs cannot disagree.
//
// Declared type -> code -> what a given argument becomes (a missing one):
//
//   int32_t             1   ToInt32                       (0)
//   const char*         3   the value's text, never null  (null)
//   Cy_XString          4   the value's text               (the empty string)
//   double              5   ToDouble                      (0.0)
//   bool                7   ToBoolean                     (false)
//   const Cy_Buffer&    8   the BLOB's block, no conversion; empty for a
//                           value of another kind          (the empty buffer)
//   Cy_Object*, T*     10   the value's object; null when it holds none or,
//                           for a class T, an object that is not a T   (null)
//   const Cy_Variant&  20   the argument itself            (the EMPTY value)
//   uint32_t           31   ToUInt32                      (0)
//
// A result is stored by the same table (void: the result value is left
// alone; a counted string or value result is shared or copied).
//
// Member-bound property rows (CyMemberPropRow) publish one data member of
// the class with no accessor written for it. They are rows of callKind 1
// whose handlers Cy_Object::GetBoundMember / SetBoundMember are generated
// per member, so they read and write like hand-written accessors: both
// answer 0, a read stores the member by the result table above (an object
// holder as its object), a write converts the value by the argument table,
// and a read-only row has no setter at all.
//
// Arguments are converted into the thunk's own storage: the caller's values
// are only read, and only the first argc of them; the declared arguments
// may take at most 16 call words (a double takes two), checked when the row
// is built.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_Buffer.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

// callKind of a row served by a typed invoker.
enum : int32_t {
    CY_CALLKIND_TYPED = 0,
    CY_CALLKIND_VALUE = 1,
    CY_CALLKIND_NAMED = 2,
};

// Result types a typed method may declare / value types a typed property may
// have; anything else is refused before the member is called.
constexpr bool CyTypedResultSupported(int32_t code)
{
    switch (code) {
    case CY_ARG_NONE:
    case CY_ARG_INT32:
    case CY_ARG_LONG:
    case CY_ARG_PSTR:
    case CY_ARG_XSTRING:
    case CY_ARG_DOUBLE:
    case CY_ARG_OBJECT:
    case CY_ARG_VARIANT:
        return true;
    default:
        return false;
    }
}

constexpr bool CyTypedValueSupported(int32_t code)
{
    switch (code) {
    case CY_ARG_INT32:
    case CY_ARG_LONG:
    case CY_ARG_PSTR:
    case CY_ARG_XSTRING:
    case CY_ARG_DOUBLE:
    case CY_ARG_BOOL:
    case CY_ARG_BUFFER:
    case CY_ARG_OBJECT:
    case CY_ARG_VARIANT:
        return true;
    default:
        return false;
    }
}

// Call words a type code takes: two for a double, none for codes that are
// not argument types, one for every other.
constexpr int CyTypedArgWords(int32_t code)
{
    switch (code) {
    case CY_ARG_DOUBLE:
        return 2;
    case CY_ARG_INT32:
    case CY_ARG_LONG:
    case CY_ARG_PSTR:
    case CY_ARG_XSTRING:
    case CY_ARG_BOOL:
    case CY_ARG_BUFFER:
    case CY_ARG_OBJECT:
    case CY_ARG_VARIANT:
    case 31:
    case 32:
    case 33:
    case 34:
        return 1;
    default:
        return 0;
    }
}

namespace cy_typed {

template <class T>
inline constexpr bool kAlwaysFalse = false;

// --- arguments: one specialisation per declared type (cv and & removed) ----
//   code       the type code
//   Held       what the thunk keeps while the member runs
//   From(v)    Held from a given argument
//   Missing()  Held for an argument the caller did not give
//   Pass(h)    the parameter passed from Held
template <class T, class = void>
struct ArgT {
    static_assert(kAlwaysFalse<T>, "typed members take int32_t, uint32_t, double, bool, const char*, Cy_XString, "
                                   "const Cy_Buffer&, object pointers or const Cy_Variant&");
};

template <>
struct ArgT<int32_t> {
    static constexpr int32_t code = CY_ARG_INT32;
    using Held = int32_t;
    static Held From(const Cy_Variant& v) { return v.ToInt32(); }
    static Held Missing() { return 0; }
    static int32_t Pass(Held h) { return h; }
};

template <>
struct ArgT<uint32_t> {
    static constexpr int32_t code = CY_ARG_UINT32;
    using Held = uint32_t;
    static Held From(const Cy_Variant& v) { return v.ToUInt32(); }
    static Held Missing() { return 0; }
    static uint32_t Pass(Held h) { return h; }
};

template <>
struct ArgT<double> {
    static constexpr int32_t code = CY_ARG_DOUBLE;
    using Held = double;
    static Held From(const Cy_Variant& v) { return v.ToDouble(); }
    static Held Missing() { return 0.0; }
    static double Pass(Held h) { return h; }
};

template <>
struct ArgT<bool> {
    static constexpr int32_t code = CY_ARG_BOOL;
    using Held = bool;
    static Held From(const Cy_Variant& v) { return v.ToBoolean() != 0; }
    static Held Missing() { return false; }
    static bool Pass(Held h) { return h; }
};

template <>
struct ArgT<const char*> {
    static constexpr int32_t code = CY_ARG_PSTR;
    struct Held {
        Cy_XString text;
        bool given;
    };
    static Held From(const Cy_Variant& v) { return {v.ToString(), true}; }
    static Held Missing() { return {Cy_XString(), false}; }
    static const char* Pass(const Held& h) { return h.given ? h.text.GetString() : nullptr; }
};

template <>
struct ArgT<Cy_XString> {
    static constexpr int32_t code = CY_ARG_XSTRING;
    using Held = Cy_XString;
    static Held From(const Cy_Variant& v) { return v.ToString(); }
    static Held Missing() { return Cy_XString::_CyNullString; }
    static Held& Pass(Held& h) { return h; }
};

template <>
struct ArgT<Cy_Buffer> {
    static constexpr int32_t code = CY_ARG_BUFFER;
    using Held = Cy_Buffer;
    static Held From(const Cy_Variant& v)
    {
        const Cy_Variant& target = v.Deref();
        return target.GetTag() == CY_VT_BLOB ? target.GetBlobRaw() : Cy_Buffer::_CyNullBuffer;
    }
    static Held Missing() { return Cy_Buffer::_CyNullBuffer; }
    static const Cy_Buffer& Pass(const Held& h) { return h; }
};

template <>
struct ArgT<Cy_Variant> {
    static constexpr int32_t code = CY_ARG_VARIANT;
    using Held = const Cy_Variant*;
    static Held From(const Cy_Variant& v) { return &v; }
    static Held Missing() { return &Cy_Variant::_CyNullVariant; }
    static const Cy_Variant& Pass(Held h) { return *h; }
};

// Any object pointer: Cy_Object itself, or a class with a type code, checked.
template <class T>
struct ArgT<T*, std::enable_if_t<std::is_base_of_v<Cy_Object, std::remove_cv_t<T>>>> {
    static constexpr int32_t code = CY_ARG_OBJECT;
    using Held = T*;
    static Held From(const Cy_Variant& v)
    {
        Cy_Object* object = v.ToObject();
        // The C++ class decides, not the script type name: classes without a
        // type name of their own answer to their base's code.
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Cy_Object>)
            return object;
        else
            return dynamic_cast<T*>(object);
    }
    static Held Missing() { return nullptr; }
    static T* Pass(Held h) { return h; }
};

// --- results ------------------------------------------------------------------
template <class R, class = void>
struct ResultT {
    static_assert(kAlwaysFalse<R>, "typed members return void, int32_t, uint32_t, double, bool, const char*, "
                                   "Cy_XString, Cy_Buffer, object pointers or Cy_Variant");
};

template <>
struct ResultT<void> {
    static constexpr int32_t code = CY_ARG_NONE;
};

template <>
struct ResultT<int32_t> {
    static constexpr int32_t code = CY_ARG_INT32;
    static void Store(Cy_Variant& out, int32_t value) { out.Set(value); }
};

template <>
struct ResultT<uint32_t> {
    static constexpr int32_t code = CY_ARG_UINT32;
    static void Store(Cy_Variant& out, uint32_t value) { out.Set(value); }
};

template <>
struct ResultT<double> {
    static constexpr int32_t code = CY_ARG_DOUBLE;
    static void Store(Cy_Variant& out, double value) { out.Set(value); }
};

template <>
struct ResultT<bool> {
    static constexpr int32_t code = CY_ARG_BOOL;
    static void Store(Cy_Variant& out, bool value) { out.SetBoolean(value ? 1 : 0); }
};

template <>
struct ResultT<const char*> {
    static constexpr int32_t code = CY_ARG_PSTR;
    static void Store(Cy_Variant& out, const char* value) { out.SetStr(value, -1); }
};

template <>
struct ResultT<Cy_XString> {
    static constexpr int32_t code = CY_ARG_XSTRING;
    static void Store(Cy_Variant& out, const Cy_XString& value) { out.Set(value); }
};

template <>
struct ResultT<Cy_Buffer> {
    static constexpr int32_t code = CY_ARG_BUFFER;
    static void Store(Cy_Variant& out, const Cy_Buffer& value) { out.SetBinary(value); }
};

template <>
struct ResultT<Cy_Variant> {
    static constexpr int32_t code = CY_ARG_VARIANT;
    static void Store(Cy_Variant& out, const Cy_Variant& value) { out.Set(value); }
};

template <class T>
struct ResultT<T*, std::enable_if_t<std::is_base_of_v<Cy_Object, std::remove_cv_t<T>>>> {
    static constexpr int32_t code = CY_ARG_OBJECT;
    static void Store(Cy_Variant& out, const Cy_Object* value) { out.SetObject(value, 0); }
};

template <class T>
using BareT = std::remove_cvref_t<T>;

// --- data members bound to property rows -------------------------------------
template <class T>
struct FieldT {
    // Types the argument table holds as themselves; this keeps out members
    // such as a Cy_Variant, whose argument form is a pointer that would
    // silently assign as a boolean.
    static_assert(std::is_same_v<typename ArgT<T>::Held, T>,
                  "bound members are int32_t, uint32_t, double, bool, Cy_XString, Cy_Buffer, object pointers "
                  "or object holders");
    // A script write cannot keep a plain, uncounted object pointer valid.
    static constexpr bool writable = !std::is_pointer_v<T>;
    static void Load(Cy_Variant& out, const T& member) { ResultT<T>::Store(out, member); }
    static void Store(T& member, const Cy_Variant& value) { member = ArgT<T>::From(value); }
};

// A counted holder is published as its object; scripts cannot replace it.
template <class T>
struct FieldT<Cy_ObjectPtrT<T>> {
    static constexpr bool writable = false;
    static void Load(Cy_Variant& out, const Cy_ObjectPtrT<T>& member) { ResultT<T*>::Store(out, member.Get()); }
};

template <class M>
struct DataMemberT {
    static_assert(kAlwaysFalse<M>, "a member-bound row takes a pointer to a data member");
};

template <class C, class T>
struct DataMemberT<T C::*> {
    static_assert(std::is_base_of_v<Cy_Object, C>, "bound members belong to script-visible classes");
    using Class = C;
    using Field = FieldT<T>;
};

// --- member function shapes -----------------------------------------------------
template <class F>
struct MemberT;

template <class C, class R, class... A>
struct MemberShapeT {
    using Class = C;
    using ResultType = R;
    static constexpr int argCount = static_cast<int>(sizeof...(A));
    static constexpr int32_t resultCode = ResultT<BareT<R>>::code;
    static constexpr int32_t argCodes[sizeof...(A) + 1] = {ArgT<BareT<A>>::code..., 0};
    static constexpr int words = (0 + ... + CyTypedArgWords(ArgT<BareT<A>>::code));

    static_assert(std::is_base_of_v<Cy_Object, C>, "typed members belong to script-visible classes");
    static_assert(words <= 16, "a typed member takes at most 16 call words");

    template <auto Fn>
    static int32_t Call(Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant* result)
    {
        return CallWith<Fn>(self, args, argc, result, std::index_sequence_for<A...>{});
    }

private:
    template <auto Fn, size_t... I>
    static int32_t CallWith(Cy_Object* self, const Cy_Variant* args, int argc, Cy_Variant* result,
                            std::index_sequence<I...>)
    {
        if (!self)
            return -1;
        if (!args || argc < 0)
            argc = 0;
        // Only the first argc values are read; later parameters get the
        // missing-argument value of their type.
        std::tuple<typename ArgT<BareT<A>>::Held...> held{
            (static_cast<int>(I) < argc ? ArgT<BareT<A>>::From(args[I]) : ArgT<BareT<A>>::Missing())...};
        (void)held;
        C* object = static_cast<C*>(self);
        if constexpr (std::is_void_v<R>) {
            (object->*Fn)(ArgT<BareT<A>>::Pass(std::get<I>(held))...);
        } else {
            decltype(auto) value = (object->*Fn)(ArgT<BareT<A>>::Pass(std::get<I>(held))...);
            if (result)
                ResultT<BareT<R>>::Store(*result, value);
        }
        return 0;
    }
};

template <class C, class R, class... A>
struct MemberT<R (C::*)(A...)> : MemberShapeT<C, R, A...> {};
template <class C, class R, class... A>
struct MemberT<R (C::*)(A...) const> : MemberShapeT<C, R, A...> {};
template <class C, class R, class... A>
struct MemberT<R (C::*)(A...) noexcept> : MemberShapeT<C, R, A...> {};
template <class C, class R, class... A>
struct MemberT<R (C::*)(A...) const noexcept> : MemberShapeT<C, R, A...> {};

}  // namespace cy_typed

// The thunk of one member function.
template <auto Fn>
int32_t CyTypedThunk(Cy_Object* self, Cy_Variant* args, int argc, Cy_Variant* result)
{
    return cy_typed::MemberT<decltype(Fn)>::template Call<Fn>(self, args, argc, result);
}

// The argument description of one member function.
template <auto Fn>
constexpr _CY_FUNC_ARG_INFO CyTypedArgInfo()
{
    using Shape = cy_typed::MemberT<decltype(Fn)>;
    _CY_FUNC_ARG_INFO info{};
    info.argCount = Shape::argCount;
    info.resultType = Shape::resultCode;
    for (int i = 0; i < Shape::argCount; ++i)
        info.argTypes[i] = Shape::argCodes[i];
    return info;
}

// A method row served by a typed invoker.
template <auto Fn>
constexpr _MAP_OBJMETHOD_INFO CyTypedMethodRow(const char* name, const char* helpText, int32_t methodTag = 0,
                                               int32_t methodCount = 0, int32_t methodFlag = 1,
                                               uint32_t accessFlags = 0)
{
    _MAP_OBJMETHOD_INFO row{};
    row.item = {CY_MAP_METHOD, name};
    row.info.callKind = CY_CALLKIND_TYPED;
    row.info.argInfo = CyTypedArgInfo<Fn>();
    row.info.handler.typed = &CyTypedThunk<Fn>;
    row.info.methodTag = methodTag;
    row.info.methodCount = methodCount;
    row.info.methodFlag = methodFlag;
    row.info.accessFlags = accessFlags;
    row.info.helpText = helpText;
    return row;
}

// A property row served by typed invokers: Getter takes no arguments and
// returns the property's value; Setter (null for none) takes one argument of
// the same type. The value type is the getter's result type, or the setter's
// parameter type for a property without a getter.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO CyTypedPropRow(const char* name, int32_t propertyId, uint32_t flags = 0,
                                           const char* helpText = "", const char* defaultText = "",
                                           int32_t category = 8)
{
    constexpr bool hasGetter = !std::is_same_v<decltype(Getter), std::nullptr_t>;
    constexpr bool hasSetter = !std::is_same_v<decltype(Setter), std::nullptr_t>;
    static_assert(hasGetter || hasSetter, "a property needs a getter or a setter");

    _MAP_OBJPROP_INFO row{};
    row.item = {CY_MAP_PROPERTY, name};
    row.info.callKind = CY_CALLKIND_TYPED;
    if constexpr (hasGetter) {
        using G = cy_typed::MemberT<decltype(Getter)>;
        static_assert(G::argCount == 0, "a typed getter takes no arguments");
        row.info.valueType = G::resultCode;
        row.info.getter.typed = &CyTypedThunk<Getter>;
    }
    if constexpr (hasSetter) {
        using S = cy_typed::MemberT<decltype(Setter)>;
        static_assert(S::argCount == 1, "a typed setter takes one argument");
        if constexpr (hasGetter)
            static_assert(S::argCodes[0] == cy_typed::MemberT<decltype(Getter)>::resultCode,
                          "getter and setter of a property share one type");
        row.info.valueType = S::argCodes[0];
        row.info.setter.typed = &CyTypedThunk<Setter>;
    }
    row.info.propertyId = propertyId;
    row.info.flags = flags;
    row.info.typeName = "";
    row.info.defaultText = defaultText;
    row.info.helpText = helpText;
    row.info.category = category;
    return row;
}

// --- member-bound property rows ------------------------------------------------

template <auto Member>
int32_t Cy_Object::GetBoundMember(Cy_Variant& out) const
{
    using Shape = cy_typed::DataMemberT<decltype(Member)>;
    Shape::Field::Load(out, static_cast<const typename Shape::Class*>(this)->*Member);
    return 0;
}

template <auto Member>
int32_t Cy_Object::SetBoundMember(const Cy_Variant& value)
{
    using Shape = cy_typed::DataMemberT<decltype(Member)>;
    Shape::Field::Store(static_cast<typename Shape::Class*>(this)->*Member, value);
    return 0;
}

enum class CyMemberAccess { ReadWrite, ReadOnly };

// A property row bound to the data member Member of the owning class. A
// class names its private members from a table of its own scope (a static
// data member), where it may take their address.
template <auto Member, CyMemberAccess Access = CyMemberAccess::ReadWrite>
constexpr _MAP_OBJPROP_INFO CyMemberPropRow(const char* name, int32_t propertyId, uint32_t flags = 0,
                                            const char* helpText = "", const char* defaultText = "",
                                            int32_t category = 8)
{
    constexpr auto getter = &Cy_Object::GetBoundMember<Member>;
    if constexpr (Access == CyMemberAccess::ReadOnly) {
        return CyPropRow<getter>(name, propertyId, flags, helpText, defaultText, category);
    } else {
        static_assert(cy_typed::DataMemberT<decltype(Member)>::Field::writable,
                      "this member type is published read-only");
        return CyPropRow<getter, &Cy_Object::SetBoundMember<Member>>(name, propertyId, flags, helpText,
                                                                     defaultText, category);
    }
}
