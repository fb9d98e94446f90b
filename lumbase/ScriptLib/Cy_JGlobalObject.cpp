// The script global object: its names, the global functions, the
// constructors called as functions, and the set-up of the prototype objects.
//
// Constructors and their prototype objects point at each other (prototype /
// constructor), and the Object prototype is its own prototype; OnDestroy
// tears every constructor and prototype down so that the counts can reach 0.
#include "lumbase/ScriptLib/Cy_JGlobalObject.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/ScriptLib/Cy_JFunctionObject.h"
#include "lumbase/ScriptLib/Cy_ScriptModule.h"
#include "lumbase/text/Cy_NumberScan.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/value/Cy_DateTime.h"
#include "lumbase/value/Cy_Decimal.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/value/Cy_VariantOps.h"
#include "object/Cy_ScriptFunctions_p.h"
#include "ScriptLib/Cy_ScriptRuntime_p.h"

#include "lumbase/ScriptLib/Cy_JArrayObject.h"
#include "lumbase/ScriptLib/Cy_JBooleanObject.h"
#include "lumbase/ScriptLib/Cy_JDateObject.h"
#include "lumbase/ScriptLib/Cy_JErrorObject.h"
#include "lumbase/ScriptLib/Cy_JRegExpObject.h"
#include "lumbase/ScriptLib/Cy_JStringObject.h"
#include "lumbase/ScriptLib/Cy_JMathObject.h"
#include "lumbase/ScriptLib/Cy_JNumberObject.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <typeinfo>
#include <vector>

namespace {

// The name a global function is filed under. The constructors the engine
// itself looks up by name (`new`, literals) share the texts it asks with, so
// those searches end at the address.
Cy_XString GlobalFunctionName(const char* name)
{
    // The match is by text: "Array" comes back as the shared names.array, while "Error", "RegExp"
    // and plain functions such as "parseInt" match none of the seven and are filed under a text of
    // their own.
    const CyScriptNames& names = CyScriptCommonNames();
    for (const Cy_XString* shared : {&names.function, &names.object, &names.array, &names.boolean, &names.number,
                                     &names.string, &names.date})
        if (std::strcmp(shared->GetString(), name) == 0)
            return *shared;
    return Cy_XString(name);
}

// Three readers use these rows: the constructor makes one function object per row, CallMethod
// searches them by name, and GlobalRow looks for "String" and "Number". The address of a row also
// serves as identity, since BoxText, BoxNumber and TextPrototype compare a function's
// GetNativeMethod with it. decodeURI and decodeURIComponent share one handler and so decode alike.
constexpr _MAP_OBJMETHOD_INFO kGlobalMethods[] = {
    CyMethodRow<&Cy_JGlobalObject::method_decodeURI>("decodeURI", "decodeURI(strURI)", 1001, 1),
    CyMethodRow<&Cy_JGlobalObject::method_decodeURI>("decodeURIComponent", "decodeURIComponent(strEncodedURIString)",
                                                     1002, 1),
    CyMethodRow<&Cy_JGlobalObject::method_encodeURI>("encodeURI", "encodeURI(strURI)", 1003, 1),
    CyMethodRow<&Cy_JGlobalObject::method_encodeURIComponent>("encodeURIComponent",
                                                              "encodeURIComponent(strEencodedURI)", 1004, 1),
    CyMethodRow<&Cy_JGlobalObject::method_escape>("escape", "escape(strChar)", 1005, 1),
    CyMethodRow<&Cy_JGlobalObject::method_eval>("eval", "eval(strCode)", 1006, 1),
    CyMethodRow<&Cy_JGlobalObject::method_isFinite>("isFinite", "isFinite(nNumber)", 1007, 1),
    CyMethodRow<&Cy_JGlobalObject::method_isInt>("isInt", "isInt(nValue)", 1008, 1, 0),
    CyMethodRow<&Cy_JGlobalObject::method_isNaN>("isNaN", "isNaN(strNumber)", 1009, 1),
    CyMethodRow<&Cy_JGlobalObject::method_parseFloat>("parseFloat", "parseFloat(strNumber, [nRadix])", 1010, 1),
    CyMethodRow<&Cy_JGlobalObject::method_parseInt>("parseInt", "parseInt(numString[, radix])", 1011, 2),
    CyMethodRow<&Cy_JGlobalObject::method_unescape>("unescape", "unescape(strChar)", 1012, 1),
    CyMethodRow<&Cy_JGlobalObject::method_Array>("Array", "Array([nSize])\nArray([varElementN[, varElementN]*])",
                                                 1021, 1),
    CyMethodRow<&Cy_JGlobalObject::method_Boolean>("Boolean", "Boolean([bValue])", 1022, 1),
    CyMethodRow<&Cy_JGlobalObject::method_Date>(
        "Date", "Date([varDate])\nDate(nYear, nMonth, nDate[, nHours[, nMinutes[, nSeconds[,nMs]]]])", 1023, 7),
    CyMethodRow<&Cy_JGlobalObject::method_Error>("Error", "Error([nNumber[, strDescription]])", 1024, 3),
    CyMethodRow<&Cy_JGlobalObject::method_Function>(
        "Function",
        "Function([nArgnameN[, nArgnameN]*]'{'body'}')\nFunction( [nArgnameN [,nArgnameN]*], strBody )", 1025, 1),
    CyMethodRow<&Cy_JGlobalObject::method_Number>("Number", "Number(nValue)", 1026, 1),
    CyMethodRow<&Cy_JGlobalObject::method_Object>("Object", "Object([varValue])", 1027, 1),
    CyMethodRow<&Cy_JGlobalObject::method_RegExp>("RegExp", "RegExp(strPattern[,strFlags])", 1028, 1),
    CyMethodRow<&Cy_JGlobalObject::method_String>("String", "String([strLiteral])", 1029, 1),
};

int32_t DateParse(Cy_Object*, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return cy_parse_date_text(args, argc, result);
}

constexpr _MAP_NATIVEFUNC_INFO kDateParse = {15, "parse", &DateParse, 1, "parse(dateVal)"};

// Milliseconds of a UTC date from its parts; years 0-99 are 1900-1999.
int32_t DateUTC(Cy_Object*, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // Year, month and day are required. With fewer arguments -1 goes back as the result code and
    // result is left untouched.
    if (!args || argc < 3)
        return -1;
    // Parts that are not given stay 0 and arguments past the seventh are ignored. UTC(70, 5, 2)
    // gives {1970, 5, 2, 0, 0, 0, 0}; a year of 99 becomes 1999, while 100 is outside the shifted
    // range and stays 100.
    int32_t parts[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 7 && k < argc; ++k)
        parts[k] = args[k].ToInt32();
    if (parts[0] >= 0 && parts[0] <= 99)
        parts[0] += 1900;
    Cy_DateTime date;
    date.SetDateTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]);
    result.Set(date.ToDouble());
    return CY_OK;
}

constexpr _MAP_NATIVEFUNC_INFO kDateUTC = {16, "UTC", &DateUTC, 3,
                                           "UTC(year, month, day[, hours[, minutes[, seconds[, ms]]]])"};

// Attributes handed to AddVariable in this file: the first for undefined, NaN, Infinity, methods
// and prototype links, the second for the fixed members of Number and RegExp, the third for the
// global functions. Math itself is added with 0.
constexpr uint8_t kAttrHidden = 1;
constexpr uint8_t kAttrConstant = 7;
constexpr uint8_t kAttrGlobalFunction = 11;

// Follows a reference to what it stands for and gives the object held there, or null for any other
// kind of value. The pointer is borrowed: no caller here releases it, so it is good only as long
// as something else holds the object.
Cy_Object* ObjectOf(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    return v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
}

// Callers store this value and then let their own counted pointer go, so the stored value is what
// keeps a new function or prototype alive.
Cy_Variant ObjectValue(const Cy_Object* object)
{
    Cy_Variant value;
    value.SetObjectValue(object, 0);
    return value;
}

// The value of an argument as the global functions read it: an object's own
// value, else the argument.
Cy_Variant ValueOf(const Cy_Variant& argument)
{
    Cy_Variant value;
    if (Cy_Object* object = ObjectOf(argument)) {
        if (!object->ConvToValue(value))
            value.SetValue(argument);
    } else {
        value.SetValue(argument);
    }
    return value;
}

// isFinite, isInt, isNaN and Number use this to treat the texts "true" and "false" as no number,
// whatever the numeric conversion would make of them. A real boolean has another tag and is not
// caught here.
bool IsTrueFalseText(const Cy_Variant& value)
{
    const Cy_Variant& v = value.Deref();
    if (v.GetTag() != CY_VT_STRING)
        return false;
    const Cy_XString text = v.GetStringRaw();
    return text == "true" || text == "false";
}

double NaN() { return std::numeric_limits<double>::quiet_NaN(); }

// Adds the methods of prototype's method map to it as native-method
// functions, then links constructor and prototype both ways.
void GiveConstructorItsPrototype(Cy_JFunctionObject* constructor, Cy_JObjectObject* prototype,
                                 const Cy_Object* functionCtor)
{
    // functionCtor is null while the Object and Function prototypes are built, because Function
    // has no prototype member to link to at that point. The methods of those two prototypes
    // therefore get no link of their own here.
    const int count = prototype->GetObjMethodMapCount();
    for (int k = 0; k < count; ++k) {
        const _MAP_OBJMETHOD_INFO* row = prototype->GetObjMethodInfo(k);
        if (!row)
            continue;
        Cy_ObjectPtrT<Cy_JFunctionObject> method(new Cy_JFunctionObject);
        if (!method)
            continue;
        // The prototype's type name becomes the class that a call's `this` must belong to. It has
        // to be static text, because the function keeps the bare pointer.
        method->SetNativeMethod(row, prototype->GetTypeName());
        if (functionCtor)
            method->LinkPrototype(functionCtor);
        prototype->AddVariable(CyScriptSharedName(row->item.name), ObjectValue(method), kAttrHidden);
    }
    prototype->SetConstructor(constructor);
    constructor->AddVariable(CyScriptCommonNames().prototype, ObjectValue(prototype), kAttrHidden);
}

}  // namespace

// --- arrays and errors for the whole engine ---------------------------------------------

Cy_JObjectObject* CyScriptNewArray(Cy_Object* globalObject)
{
    // The constructor is looked up at each call, so the new array is linked to whatever the global
    // holds under "Array" at that moment. Without a global, or without that member, the array is
    // made with no prototype link. It comes back uncounted, and the caller takes the first count,
    // as method_Array does with its counted pointer.
    Cy_Variant ctor;
    if (globalObject && globalObject->GetVariable(CyScriptCommonNames().array, ctor, 0) == CY_OK)
        return CyScriptNewArrayOf(ctor);
    return new Cy_JArrayObject;
}

Cy_JObjectObject* CyScriptNewArrayOf(const Cy_Variant& ctor)
{
    // For callers that already have the constructor's value, which saves the search by name for
    // each array they make.
    auto* array = new Cy_JArrayObject;
    if (!array)
        return nullptr;
    array->LinkPrototype(ObjectOf(ctor));
    return array;
}

namespace {

// The array property's name, made once: literals and results set and read
// it for every element.
const Cy_XString& LengthName()
{
    static const Cy_XString name("length");
    return name;
}

}  // namespace

// Stores an element and keeps length above its index. The length is only ever raised here: index 4
// on an array of length 2 makes it 5, index 1 leaves it at 2. A null value stores nothing but
// still raises the length, which leaves a hole. A null array or a negative index is ignored.
void CyScriptArraySet(Cy_JObjectObject* array, int index, const Cy_Variant* value)
{
    if (!array || index < 0)
        return;
    // A plain array without an own "length" member: adding the element
    // already raised the length past it.
    if (value && index < INT32_MAX && array->GetTypeName() == Cy_JArrayObject::_TypeName() &&
        !array->FindMember(LengthName().GetString())) {
        // The cast rests on the type-name test above, which compares addresses and not characters,
        // so an object gets here only when its GetTypeName returns this class's own static text.
        // Other objects, and arrays with a "length" member of their own, take the general way
        // through AddVariable and SetProperty.
        if (static_cast<Cy_JArrayObject*>(array)->AddElement(index, *value) == CY_OK)
            return;
        // No memory for the element: the length still passes it, as below.
        value = nullptr;
    }
    if (value) {
        // A small index names its element with the thread's shared text.
        const Cy_XString* shared = CyScriptIndexName(index);
        const Cy_XString name = shared ? *shared : Cy_XString::FromInteger(index);
        array->AddVariable(name, *value, 0);
    }
    const int length = CyScriptArrayLength(array);
    if (index + 1 > length)
        array->SetProperty(LengthName(), Cy_Variant(int32_t(index + 1)));
}

bool CyScriptIsArray(const Cy_Object* object) { return object && object->IsInstanceOf("JArrayObject"); }

int CyScriptArrayLength(const Cy_Object* array)
{
    // Nothing checks that the object is an array: whatever has a readable length property is
    // answered for. Null, or a failed read, counts as length 0.
    Cy_Variant length;
    if (!array || array->GetProperty(LengthName(), length) != CY_OK)
        return 0;
    return length.ToInt32();
}

Cy_JObjectObject* CyScriptNewError(Cy_Object* globalObject, int32_t code, const Cy_XString& name,
                                   const Cy_XString& message)
{
    // Null comes back when there is no global or it has no "Error" member, so callers must be
    // ready for it; method_Error turns it into CY_E_SCRIPT_CREATE_OBJECT. The same text is stored
    // as both message and description, and the object is returned uncounted.
    Cy_Variant ctor;
    if (!globalObject || globalObject->GetVariable(Cy_XString("Error"), ctor, 0) != CY_OK)
        return nullptr;
    auto* error = new Cy_JErrorObject;
    if (!error)
        return nullptr;
    error->LinkPrototype(ObjectOf(ctor));
    error->SetNumber(code);
    error->SetErrorName(name);
    error->SetMessage(message);
    error->SetDescription(message);
    return error;
}

bool CyScriptIsError(const Cy_Object* object) { return object && object->IsInstanceOf("JErrorObject"); }

Cy_JErrorObject* Cy_ScriptModule::CreateErrorObject(Cy_Object* owner, int32_t code, const Cy_XString& name,
                                                    const Cy_XString& message)
{
    // Unlike CyScriptNewError, this hands the caller one count, which the caller has to release.
    // The cast below holds because CyScriptNewError makes nothing but Cy_JErrorObject. A null
    // owner leads to a null global and so to a null result.
    Cy_Object* global = owner ? owner->GetGlobalObject() : nullptr;
    auto* error = static_cast<Cy_JErrorObject*>(CyScriptNewError(global, code, name, message));
    if (error)
        error->AddRef();
    return error;
}

// --- the global object ---------------------------------------------------------------------

CY_IMPLEMENT_TYPE(Cy_JGlobalObject, Cy_JObjectObject, "JGlobalObject")
CY_IMPLEMENT_MEMBER_MAPS(Cy_JGlobalObject, Cy_Object, std::span<const _MAP_OBJPROP_INFO>(), kGlobalMethods)

Cy_JGlobalObject::Cy_JGlobalObject()
{
    // The order matters from here to the end of the constructor: SetUpConstructors finds each
    // constructor by its name among the members, so the loop over the rows has to have filed them
    // first.
    AddVariable(Cy_XString("undefined"), Cy_Variant(), kAttrHidden);
    AddVariable(Cy_XString("NaN"), Cy_Variant(NaN()), kAttrHidden);
    AddVariable(Cy_XString("Infinity"), Cy_Variant(std::numeric_limits<double>::infinity()), kAttrHidden);
    const int count = GetObjMethodMapCount();
    for (int k = 0; k < count; ++k) {
        const _MAP_OBJMETHOD_INFO* row = GetObjMethodInfo(k);
        if (!row)
            continue;
        // RegExp's own class keeps the statics of the last match.
        Cy_ObjectPtrT<Cy_JFunctionObject> function(std::strcmp(row->item.name, "RegExp") == 0
                                                       ? new Cy_JRegExpConstructor
                                                       : new Cy_JFunctionObject);
        if (!function)
            continue;
        // With this class as owner type, a call is accepted for a `this` that is a global object,
        // which is what the handlers are members of.
        function->SetNativeMethod(row, _TypeName());
        AddVariable(GlobalFunctionName(row->item.name), ObjectValue(function), kAttrGlobalFunction);
    }
    SetUpConstructors();
}

Cy_JGlobalObject::~Cy_JGlobalObject()
{
    // The slots hold counted plain pointers. OnDestroy empties them in the same way, and because
    // exchange leaves null behind, whichever of the two runs second finds nothing and the count is
    // given back once.
    if (Cy_JStringObject* box = m_textBox.exchange(nullptr))
        box->Release();
    if (Cy_JNumberObject* box = m_numberBox.exchange(nullptr))
        box->Release();
}

const char* Cy_JGlobalObject::GetTypeName() const { return _TypeName(); }

namespace {

// The wrapper kept in slot (its count passes to the caller) when nothing
// else holds it; else null.
template <typename Box>
Box* TakeIdleBox(std::atomic<Box*>& slot)
{
    // The exchange takes the wrapper out of the slot, so two threads cannot both get it; the
    // acquire pairs with the release in KeepBox. A count of 1 is the slot's own. With a count of
    // 2, say because a script variable still holds the wrapper, reusing it would change that
    // variable's value, so the slot gives up its count and stays empty.
    Box* box = slot.exchange(nullptr, std::memory_order_acquire);
    if (box && box->GetRefCount() == 1)
        return box;
    if (box)
        box->Release();  // it went on to another holder: that one keeps it
    return nullptr;
}

// Keeps box (its count passed in) in slot for the next access, or lets it
// go when another is kept already.
template <typename Box>
void KeepBox(std::atomic<Box*>& slot, Box* box)
{
    // The slot is empty between taking and keeping, so an access that happens meanwhile makes a
    // wrapper of its own. The first one back fills the slot; the exchange then fails for the
    // second, and its count is released here.
    Box* none = nullptr;
    if (!slot.compare_exchange_strong(none, box, std::memory_order_release))
        box->Release();
}

// The idle wrapper of slot while it has gained no members of its own, else
// a new one; its count passes to the caller. Null when none can be made.
template <typename Box>
Box* FreshBox(std::atomic<Box*>& slot)
{
    Box* box = TakeIdleBox(slot);
    // A script may have stored a member on the wrapper while it had it. Such a wrapper is dropped,
    // or the member would turn up on the next text or number boxed.
    if (box && box->GetMemberCount() != 0) {
        box->Release();
        box = nullptr;
    }
    if (!box) {
        box = new Box;
        if (!box)
            return nullptr;
        // A new object starts uncounted. This first count makes it equal to one taken from the
        // slot, where the count comes along.
        box->AddRef();
    }
    return box;
}

// Links box to the maker, as Object(value) makes the wrapper; a kept
// wrapper already linked to the maker's own prototype member needs no new
// link.
template <typename Box>
void LinkToMaker(Box* box, const Cy_JFunctionObject& maker)
{
    // The hash of "prototype" is worked out once for each wrapper type. When a script gives the
    // maker another prototype object, the comparison below no longer matches the kept wrapper's
    // link, and the wrapper is linked anew.
    static const uint32_t prototypeHash = Cy_VariableArrayObject::HashOf(CyScriptCommonNames().prototype.GetString());
    const Cy_Variable* prototype =
        maker.GetMembers().LookupHashed(CyScriptCommonNames().prototype.GetString(), prototypeHash);
    if (!prototype || !box->GetPrototype() || ObjectOf(prototype->value) != box->GetPrototype())
        box->LinkPrototype(&maker);
}

}  // namespace

Cy_JStringObject* Cy_JGlobalObject::TakeIdleTextBox() { return TakeIdleBox(m_textBox); }

void Cy_JGlobalObject::KeepTextBox(Cy_JStringObject* box) { KeepBox(m_textBox, box); }

namespace {

// The row of the table above under name, which a constructor calls.
const _MAP_OBJMETHOD_INFO* GlobalRow(const char* name)
{
    for (const _MAP_OBJMETHOD_INFO& each : kGlobalMethods)
        if (std::strcmp(each.item.name, name) == 0)
            return &each;
    return nullptr;
}

const _MAP_OBJMETHOD_INFO* StringRow()
{
    // The search runs once. Since the row's address identifies the built-in constructor, a script
    // function stored under "String" has a different GetNativeMethod and is not mistaken for it.
    static const _MAP_OBJMETHOD_INFO* const row = GlobalRow("String");
    return row;
}

const _MAP_OBJMETHOD_INFO* NumberRow()
{
    static const _MAP_OBJMETHOD_INFO* const row = GlobalRow("Number");
    return row;
}

// Whether a member's name is the length bytes at name, told without a
// call.
bool NamedAs(const Cy_Variable& member, const char* name, int length)
{
    // The length is compared first, so memcmp does not read past the end of a shorter name.
    return member.name.GetLength() == length && std::memcmp(member.name.GetString(), name, size_t(length)) == 0;
}

// Whether a member holds that very object (not through a reference).
bool HoldsObject(const Cy_Variable& member, const Cy_Object* object)
{
    return member.value.GetTag() == CY_VT_OBJECT && member.value.GetObjectRaw() == object;
}

// The member of that name (length bytes), tried first at the position it
// was last found at, which then follows what was found.
template <int N>
const Cy_Variable* MemberAtOrFound(const Cy_VariableArray& members, std::atomic<int32_t>& at, const char (&name)[N])
{
    const Cy_VariableArrayObject* const table = members.Get();
    if (!table)
        return nullptr;
    // The remembered position is a hint that may be stale after members were added or removed, so
    // the name there is checked before it is used. That is also why relaxed ordering is enough. N
    // counts the closing zero: for "String" N is 7 and 6 bytes are compared.
    if (const Cy_Variable* member = table->GetPtrAtClosed(at.load(std::memory_order_relaxed));
        member && NamedAs(*member, name, N - 1))
        return member;
    const int index = table->IndexOf(name);
    if (index < 0)
        return nullptr;
    at.store(index, std::memory_order_relaxed);
    return table->GetPtrAt(index);
}

}  // namespace

bool Cy_JGlobalObject::BoxText(const Cy_JFunctionObject& maker, const Cy_Variant& text, Cy_Variant& out)
{
    // Wraps a text for a member access by reusing one kept wrapper. False means that maker is not
    // the built-in String function, the value is not a text or no wrapper could be made; out is
    // untouched then.
    const Cy_Variant& value = text.Deref();
    if (maker.GetFunctionKind() != CY_JFUNC_NATIVE_METHOD || maker.GetNativeMethod() != StringRow() ||
        value.GetTag() != CY_VT_STRING)
        return false;
    Cy_JStringObject* box = FreshBox(m_textBox);
    if (!box)
        return false;
    // The maker is what the global holds under "String".
    box->SetText(value.GetStringRaw());
    LinkToMaker(box, maker);
    // FreshBox gives a count of 1, out adds a second, and the slot takes over the first. As long
    // as out or a copy of it lives, the count stays above 1 and TakeIdleBox will not hand the
    // wrapper out; once they are gone it can be used again.
    out.SetObject(box, 0);
    KeepTextBox(box);
    return true;
}

bool Cy_JGlobalObject::BoxNumber(const Cy_JFunctionObject& maker, const Cy_Variant& number, Cy_Variant& out)
{
    // Works as BoxText does, with the Number row and the Number slot. Just int32 and double are
    // taken; other kinds, a decimal among them, give false and leave out untouched.
    const Cy_Variant& value = number.Deref();
    if (maker.GetFunctionKind() != CY_JFUNC_NATIVE_METHOD || maker.GetNativeMethod() != NumberRow() ||
        (value.GetTag() != CY_VT_INT32 && value.GetTag() != CY_VT_DOUBLE))
        return false;
    Cy_JNumberObject* box = FreshBox(m_numberBox);
    if (!box)
        return false;
    // The wrapper holds the number as it is; the maker is what the global
    // holds under "Number".
    box->SetValue(value);
    LinkToMaker(box, maker);
    out.SetObject(box, 0);
    KeepBox(m_numberBox, box);
    return true;
}

Cy_JObjectObject* Cy_JGlobalObject::TextPrototype() const
{
    // The last answer, while the two members still hold the objects they
    // held at the positions they were found at. Only the addresses were
    // kept, so the objects there now are told again as the search tells
    // them (an address may have been given to a new object since).
    const Cy_Object* const maker = m_textMaker.load(std::memory_order_relaxed);
    // maker and last are plain addresses and may belong to objects that are gone by now. The four
    // stored values are loaded separately and need not fit together, so each is checked against
    // the tables before it counts.
    Cy_Object* const last = m_textPrototype.load(std::memory_order_relaxed);
    const Cy_VariableArrayObject* const table = GetMembers().Get();
    const Cy_Variable* const named = maker && last && table
                                         ? table->GetPtrAtClosed(m_stringAt.load(std::memory_order_relaxed))
                                         : nullptr;
    // The order of the tests matters: maker may be looked into only after HoldsObject has shown
    // that the member still holds that address, which proves a live object there. typeid(*maker)
    // therefore comes last.
    if (!named || !HoldsObject(*named, maker) || !NamedAs(*named, "String", 6) ||
        &typeid(*maker) != &typeid(Cy_JFunctionObject))
        return TextPrototypeFound();
    const auto& function = *static_cast<const Cy_JFunctionObject*>(maker);
    const Cy_VariableArrayObject* const own = function.GetMembers().Get();
    const Cy_Variable* const prototype =
        own ? own->GetPtrAtClosed(m_textPrototypeAt.load(std::memory_order_relaxed)) : nullptr;
    // The same order for the second object: last is read by typeid once the prototype member is
    // known to hold it. A prototype that is a plain script object and no Cy_JStringObject fails
    // the last test, so such an answer is searched for again at each call.
    if (!prototype || !HoldsObject(*prototype, last) || !NamedAs(*prototype, "prototype", 9) ||
        function.GetFunctionKind() != CY_JFUNC_NATIVE_METHOD || function.GetNativeMethod() != StringRow() ||
        &typeid(*last) != &typeid(Cy_JStringObject))
        return TextPrototypeFound();
    return static_cast<Cy_JObjectObject*>(last);
}

Cy_JObjectObject* Cy_JGlobalObject::TextPrototypeFound() const
{
    // The full search, which also refreshes both remembered positions. Null comes back when
    // "String" is missing or no longer the built-in function, or when its prototype member holds
    // no script object.
    const Cy_Variable* const named = MemberAtOrFound(GetMembers(), m_stringAt, "String");
    const Cy_Variant& held = named ? named->value.Deref() : Cy_Variant::_CyNullVariant;
    Cy_Object* const object = held.GetTag() == CY_VT_OBJECT ? held.GetObjectRaw() : nullptr;
    if (!object || &typeid(*object) != &typeid(Cy_JFunctionObject))
        return nullptr;
    const auto& maker = *static_cast<const Cy_JFunctionObject*>(object);
    if (maker.GetFunctionKind() != CY_JFUNC_NATIVE_METHOD || maker.GetNativeMethod() != StringRow())
        return nullptr;
    // The maker's own member, which the wrapper's link reads before any
    // other of its chain.
    const Cy_Variable* const own = MemberAtOrFound(maker.GetMembers(), m_textPrototypeAt, "prototype");
    const Cy_Variant& prototype = own ? own->value.Deref() : Cy_Variant::_CyNullVariant;
    Cy_Object* const linked = prototype.GetTag() == CY_VT_OBJECT ? prototype.GetObjectRaw() : nullptr;
    if (!linked)
        return nullptr;
    // The String prototype itself is told by its type record.
    if (&typeid(*linked) != &typeid(Cy_JStringObject) && !linked->IsInstanceOf(Cy_JObjectObject::_TypeCode()))
        return nullptr;
    auto* const found = static_cast<Cy_JObjectObject*>(linked);
    // Kept for the next time only where both members hold their objects
    // themselves, as the check before the search reads them.
    if (&named->value.Deref() == &named->value && &own->value.Deref() == &own->value) {
        m_textMaker.store(object, std::memory_order_relaxed);
        m_textPrototype.store(found, std::memory_order_relaxed);
    }
    return found;
}

void Cy_JGlobalObject::LetGoOfBoxedText(const char* data)
{
    // Makes the kept wrapper drop its text when that text is the very buffer at data; addresses
    // are compared, not characters. A wrapper that someone else still holds is not returned here:
    // it keeps its text and leaves the slot.
    Cy_JStringObject* box = TakeIdleTextBox();
    if (!box)
        return;
    if (box->GetText().GetDataPointer() == data)
        box->SetText(Cy_XString());
    KeepTextBox(box);
}

Cy_JFunctionObject* Cy_JGlobalObject::Constructor(const char* name) const
{
    // Gives null when the name is missing or a script has put something other than a function
    // under it. The pointer is borrowed from the member, so it lasts no longer than the member
    // holds the function.
    const Cy_Variable* variable = FindMember(name);
    Cy_Object* object = variable ? ObjectOf(variable->value) : nullptr;
    return object && object->IsInstanceOf(Cy_JFunctionObject::_TypeCode()) ? static_cast<Cy_JFunctionObject*>(object)
                                                                           : nullptr;
}

void Cy_JGlobalObject::SetUpConstructors()
{
    // Object comes first because the other prototypes copy its prototype's members, and Function
    // second because later constructors and methods link to it. If either is missing or memory
    // runs out, the set-up stops and the remaining constructors stay without prototypes.
    Cy_JFunctionObject* object = Constructor("Object");
    if (!object)
        return;
    Cy_ObjectPtrT<Cy_JObjectObject> objectProto(new Cy_JObjectObject);
    if (!objectProto)
        return;
    GiveConstructorItsPrototype(object, objectProto, nullptr);
    // LinkPrototype is given a constructor and links to that constructor's prototype member. It
    // must follow the call above, which adds the member; here the member is objectProto itself, so
    // a walk along the chain has to stop at an object that is its own prototype.
    objectProto->LinkPrototype(object);

    Cy_JFunctionObject* function = Constructor("Function");
    if (!function)
        return;
    Cy_ObjectPtrT<Cy_JFunctionObject> functionProto(new Cy_JFunctionObject);
    if (!functionProto)
        return;
    // objectProto has to be filled by now, since the members it holds at this moment are the ones
    // copied.
    functionProto->CopyMembersFrom(*objectProto);
    GiveConstructorItsPrototype(function, functionProto, nullptr);
    // These links had to wait until Function had its prototype member. Function is linked through
    // itself, so the functions' shared methods are found on the Function constructor too.
    function->LinkPrototype(function);
    object->LinkPrototype(function);
    functionProto->LinkPrototype(object);

    // Takes over the new prototype: held releases it when the constructor is missing, and
    // otherwise the constructor's prototype member keeps it alive. The copy, the prototype's own
    // methods and the two links follow the same order as for Function. Null means that nothing was
    // set up.
    auto simple = [&](const char* name, Cy_JObjectObject* prototype) -> Cy_JFunctionObject* {
        Cy_ObjectPtrT<Cy_JObjectObject> held(prototype);
        Cy_JFunctionObject* ctor = Constructor(name);
        if (!ctor || !prototype)
            return nullptr;
        prototype->CopyMembersFrom(*objectProto);
        GiveConstructorItsPrototype(ctor, prototype, function);
        ctor->LinkPrototype(function);
        prototype->LinkPrototype(object);
        return ctor;
    };
    simple("Array", new Cy_JArrayObject);
    simple("Boolean", new Cy_JBooleanObject);
    // parse and UTC go on the constructor and not on its prototype, so scripts reach them as
    // Date.parse and Date.UTC and not through a date value.
    if (Cy_JFunctionObject* date = simple("Date", new Cy_JDateObject)) {
        Cy_ObjectPtrT<Cy_JFunctionObject> parse(new Cy_JFunctionObject);
        if (parse && parse->SetNativeFunction(&kDateParse) == CY_OK) {
            parse->LinkPrototype(function);
            date->AddVariable(Cy_XString("parse"), ObjectValue(parse), kAttrHidden);
        }
        Cy_ObjectPtrT<Cy_JFunctionObject> utc(new Cy_JFunctionObject);
        if (utc && utc->SetNativeFunction(&kDateUTC) == CY_OK) {
            utc->LinkPrototype(function);
            date->AddVariable(Cy_XString("UTC"), ObjectValue(utc), kAttrHidden);
        }
    }
    simple("Error", new Cy_JErrorObject);
    SetUpMath(objectProto, function);
    if (Cy_JFunctionObject* number = Constructor("Number")) {
        const double max = std::numeric_limits<double>::max();
        number->AddVariable(Cy_XString("MAX_VALUE"), Cy_Variant(max), kAttrConstant);
        // This is the smallest positive double, about 4.9e-324, and not the most negative one,
        // which is NEGATIVE_DOUBLEMAX below.
        number->AddVariable(Cy_XString("MIN_VALUE"), Cy_Variant(std::numeric_limits<double>::denorm_min()),
                            kAttrConstant);
        number->AddVariable(Cy_XString("NaN"), Cy_Variant(NaN()), kAttrConstant);
        number->AddVariable(Cy_XString("NEGATIVE_INFINITY"), Cy_Variant(-std::numeric_limits<double>::infinity()),
                            kAttrConstant);
        number->AddVariable(Cy_XString("POSITIVE_INFINITY"), Cy_Variant(std::numeric_limits<double>::infinity()),
                            kAttrConstant);
        number->AddVariable(Cy_XString("POSITIVE_INT32MAX"), Cy_Variant(int32_t(2147483647)), kAttrConstant);
        // Written as a subtraction because 2147483648 does not fit a 32-bit int, so negating that
        // literal would not be an int expression. The value is -2147483648.
        number->AddVariable(Cy_XString("NEGATIVE_INT32MAX"), Cy_Variant(int32_t(-2147483647 - 1)), kAttrConstant);
        number->AddVariable(Cy_XString("POSITIVE_DOUBLEMAX"), Cy_Variant(max), kAttrConstant);
        number->AddVariable(Cy_XString("NEGATIVE_DOUBLEMAX"), Cy_Variant(-max), kAttrConstant);
        Cy_DecimalPtr decimal(new Cy_Decimal);
        if (decimal) {
            decimal->SetMax();
            Cy_Variant value;
            value.Set(decimal.Get());
            number->AddVariable(Cy_XString("POSITIVE_DECIMALMAX"), value, kAttrConstant);
            Cy_Variant negative;
            Var_Sub(Cy_Variant(int32_t(0)), value, negative);
            number->AddVariable(Cy_XString("NEGATIVE_DECIMALMAX"), negative, kAttrConstant);
        }
        simple("Number", new Cy_JNumberObject);
    }
    if (simple("RegExp", new Cy_JRegExpObject)) {
        Cy_JFunctionObject* regexp = Constructor("RegExp");
        // The members exist from the start, so a script that reads RegExp.$1 or RegExp.index
        // before any match finds a value and not a missing member.
        regexp->AddVariable(Cy_XString("index"), Cy_Variant(int32_t(-1)), kAttrConstant);
        regexp->AddVariable(Cy_XString("input"), Cy_Variant(Cy_XString()), kAttrConstant);
        regexp->AddVariable(Cy_XString("lastIndex"), Cy_Variant(int32_t(-1)), kAttrConstant);
        static const char* const kTexts[] = {"lastMatch", "lastParen", "leftContext", "rightContext", "$1", "$2",
                                             "$3",        "$4",        "$5",          "$6",           "$7", "$8",
                                             "$9"};
        for (const char* name : kTexts)
            regexp->AddVariable(Cy_XString(name), Cy_Variant(Cy_XString()), kAttrConstant);
    }
    if (Cy_JFunctionObject* string = simple("String", new Cy_JStringObject)) {
        Cy_ObjectPtrT<Cy_JFunctionObject> fromCharCode(new Cy_JFunctionObject);
        if (fromCharCode) {
            fromCharCode->SetNativeFunction(&Cy_JStringObject::kFromCharCodeRow);
            fromCharCode->LinkPrototype(function);
            string->AddVariable(Cy_XString("fromCharCode"), ObjectValue(fromCharCode), kAttrHidden);
        }
    }
}

void Cy_JGlobalObject::SetUpMath(Cy_JObjectObject* objectProto, const Cy_Object* functionCtor)
{
    // Math is no constructor: its functions are its own members and it has
    // no prototype link.
    Cy_ObjectPtrT<Cy_JMathObject> math(new Cy_JMathObject);
    if (!math)
        return;
    AddVariable(Cy_XString("Math"), ObjectValue(math), 0);
    math->AddVariable(Cy_XString("constructor"), ObjectValue(objectProto), kAttrHidden);
    // Its functions read nothing of their `this`, so one copied onto another
    // object or into a variable still runs: on a bare Math of its own,
    // which holds none of them and so closes no cycle.
    Cy_ObjectPtrT<Cy_JMathObject> standIn(new Cy_JMathObject);
    const int count = math->GetObjMethodMapCount();
    for (int k = 0; k < count; ++k) {
        const _MAP_OBJMETHOD_INFO* row = math->GetObjMethodInfo(k);
        if (!row)
            continue;
        Cy_ObjectPtrT<Cy_JFunctionObject> method(new Cy_JFunctionObject);
        if (!method)
            continue;
        method->SetNativeMethod(row, math->GetTypeName());
        method->SetStandInThis(standIn.Get());
        method->LinkPrototype(functionCtor);
        math->AddVariable(CyScriptSharedName(row->item.name), ObjectValue(method), kAttrHidden);
    }
}

void Cy_JGlobalObject::OnDestroy()
{
    // Break the constructor/prototype cycles before the variables go.
    const int count = GetMemberCount();
    // Collected first and destroyed afterwards: Destroy can release other objects of the list, and
    // the counts held here keep each of them valid until the second loop has passed. The test
    // takes in every script object a global variable holds, not just the constructors, so a
    // script's own global objects are destroyed as well.
    std::vector<Cy_ObjectPtr> held;
    for (int k = 0; k < count; ++k) {
        Cy_Object* object = ObjectOf(m_members.GetAt(k)->value);
        if (!object || !object->IsInstanceOf(Cy_JObjectObject::_TypeCode()))
            continue;
        held.emplace_back(object);
        Cy_Variant prototype;
        if (object->GetVariable(Cy_XString("prototype"), prototype, 0) == CY_OK)
            if (Cy_Object* p = ObjectOf(prototype))
                held.emplace_back(p);
    }
    for (Cy_ObjectPtr& object : held)
        object->Destroy();
    held.clear();
    // The kept wrappers are linked to the String and Number prototypes, so they are let go here
    // together with them. The base class comes last because it disposes of the variables that the
    // loops above read.
    if (Cy_JStringObject* box = m_textBox.exchange(nullptr))
        box->Release();
    if (Cy_JNumberObject* box = m_numberBox.exchange(nullptr))
        box->Release();
    Cy_JObjectObject::OnDestroy();
}

int Cy_JGlobalObject::GetObjectByName(const Cy_XString& name, Cy_Variant* holder, _InvokeFuncInfo& info,
                                      CY_OBJECT_RELATION) const
{
    // The answer is 1 with holder referring to the member itself, so a write through holder
    // changes the global variable. The global's own members are searched and no prototype chain is
    // followed. holder may be null when the caller just asks whether the name exists.
    info.any = nullptr;
    Cy_Variable* variable = FindMember(name.GetString());
    if (!variable)
        return CY_NOT_FOUND;
    if (holder)
        holder->SetReference(&variable->value);
    return 1;
}

int32_t Cy_JGlobalObject::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // The call goes by the method table and not by the variables, so a script that assigns another
    // function to "parseInt" does not change what is run here.
    _MAP_OBJMETHOD_INFO* row = FindObjMethodInfo(name.GetString());
    if (!row)
        return CY_NO_MEMBER;
    return InvokeMethod(&row->info, args, argc, result);
}

int32_t Cy_JGlobalObject::GetVariable(const Cy_XString& name, Cy_Variant& out, int byReference) const
{
    Cy_Variable* variable = FindMember(name.GetString());
    if (!variable)
        return CY_NOT_FOUND;
    // By reference, out follows later changes of the variable and depends on the member staying in
    // place. Otherwise out gets the value as it is now.
    if (byReference)
        out.SetReference(&variable->value);
    else
        out.SetValue(variable->value);
    return CY_OK;
}

int32_t Cy_JGlobalObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    // Overwrites an existing variable and creates none: an unknown name gives CY_NOT_FOUND. The
    // value is set in place, so references given out by GetVariable or GetObjectByName see the new
    // one.
    Cy_Variable* variable = FindMember(name.GetString());
    if (!variable)
        return CY_NOT_FOUND;
    variable->value.SetValue(value);
    return CY_OK;
}

// --- global functions ------------------------------------------------------------------------

int32_t Cy_JGlobalObject::method_decodeURI(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.Set(Cy_Variant());
        return CY_OK;
    }
    Cy_XString decoded;
    const Cy_XString text = ValueOf(args[0]).ToString();
    // 0 is the decoder's sign of failure, which becomes a script error with result untouched.
    // unescape below has no such error path.
    if (CyDecodeUrl(decoded, text.GetString(), text.GetLength(), 0) == 0)
        return CY_E_SCRIPT_URI_DECODE;
    result.Set(decoded);
    return CY_OK;
}

namespace {

// The answer of an escaping function: its text (at most three times its
// source), refused past the engine's text limit as every text a script
// builds, and charged to a budgeted run by its size.
int32_t Escaped(const Cy_XString& text, Cy_Variant& result)
{
    // Both refusals leave result as it was. The size is checked before the charge, so a text that
    // is too long costs the run's budget nothing.
    if (!CyScriptTextFits(0, size_t(text.GetLength())))
        return CY_E_INTERNAL;
    if (!CyScriptChargeText(text.GetLength()))
        return CY_SCRIPT_STOP;
    result.Set(text);
    return CY_OK;
}

}  // namespace

int32_t Cy_JGlobalObject::method_encodeURI(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.Set(Cy_Variant());
        return CY_OK;
    }
    return Escaped(CyEncodeUrl(ValueOf(args[0]).ToString(), 0), result);
}

int32_t Cy_JGlobalObject::method_encodeURIComponent(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.Set(Cy_Variant());
        return CY_OK;
    }
    // The 1 is the sole difference from encodeURI, which passes 0.
    return Escaped(CyEncodeUrl(ValueOf(args[0]).ToString(), 1), result);
}

int32_t Cy_JGlobalObject::method_escape(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.Set(Cy_Variant());
        return CY_OK;
    }
    return Escaped(CyEscapeUrl(ValueOf(args[0]).ToString()), result);
}

int32_t Cy_JGlobalObject::method_unescape(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // A missing argument gives an empty text here, while the encoding functions and decodeURI
    // answer undefined.
    if (!args || argc < 1) {
        result.Set(Cy_XString());
        return CY_OK;
    }
    result.Set(CyDecodeUrl(ValueOf(args[0]).ToString(), 0));
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_eval(const Cy_Variant*, int, Cy_Variant&) { return CY_OK; }

int32_t Cy_JGlobalObject::method_isFinite(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.SetBoolean(0);
        return CY_OK;
    }
    const Cy_Variant value = ValueOf(args[0]);
    result.SetBoolean(!IsTrueFalseText(value) && std::isfinite(value.ToDouble(0, 0)));
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_isInt(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.SetBoolean(0);
        return CY_OK;
    }
    const Cy_Variant value = ValueOf(args[0]);
    const double d = value.ToDouble(0, 0);
    // 3.0 equals its floor and is accepted; 3.5 has floor 3 and -2.5 has floor -3, so both are
    // refused. isfinite is needed because the floor of infinity is infinity and would pass as
    // equal.
    result.SetBoolean(!IsTrueFalseText(value) && std::isfinite(d) && std::floor(d) == d);
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_isNaN(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.SetBoolean(1);
        return CY_OK;
    }
    const Cy_Variant value = ValueOf(args[0]);
    result.SetBoolean(IsTrueFalseText(value) || value.IsEmpty() || std::isnan(value.ToDouble(0, 0)));
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_parseFloat(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.Set(NaN());
        return CY_OK;
    }
    // The classic strtod grammar: white space, sign, digits with one point,
    // an exponent after e, E, d or D; the rest of the text is ignored.
    const Cy_XString text = ValueOf(args[0]).ToString();
    const char* begin = text.GetString();
    const char* end = begin;
    // end stays at begin when no number was read, which is how NaN is told from a real 0; an empty
    // text skips the scan with the same outcome. "3.5px" gives 3.5, "1d2" gives 100 and "px" gives
    // NaN.
    const double value = text.IsEmpty() ? 0 : CyScanDouble(begin, &end);
    result.Set(end == begin ? NaN() : value);
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_parseInt(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.Set(int32_t(0));
        return CY_OK;
    }
    // Leading blanks are read past where they lie, not trimmed off a copy.
    const Cy_XString text = ValueOf(args[0]).ToString();
    const char* p = text.GetString();
    while (lum::IsBlank(*p))
        ++p;
    if (!*p) {
        result.Set(NaN());
        return CY_OK;
    }
    int32_t sign = 1;
    if (*p == '-') {
        sign = -1;
        ++p;
    } else if (*p == '+') {
        ++p;
    }
    // The second character is read just when the first is '0', so the test does not go past the
    // closing zero of the text.
    auto hexPrefix = [](const char* at) { return at[0] == '0' && (at[1] == 'x' || at[1] == 'X'); };
    int radix;
    // A given radix of 0 means hexadecimal after 0x and otherwise decimal, without the octal rule
    // used when no radix is given: parseInt("010", 0) is 10, but parseInt("010") is 8. A radix of
    // 1 or 37 gives NaN.
    if (argc > 1) {
        radix = args[1].ToInt32();
        if (radix == 0)
            radix = hexPrefix(p) ? 16 : 10;
        if (radix < 2 || radix > 36) {
            result.Set(NaN());
            return CY_OK;
        }
        if (radix == 16 && hexPrefix(p))
            p += 2;
    } else if (hexPrefix(p)) {
        radix = 16;
        p += 2;
    } else {
        // A leading 0 means octal when a digit from 0 to 7 follows: "017" is 15. "08" and a lone
        // "0" are read as decimal.
        radix = p[0] == '0' && p[1] >= '0' && p[1] <= '7' ? 8 : 10;
    }
    // The C conversion reads its own sign (so "--5" is 5) and saturates at
    // the 32-bit bounds.
    const char* end = p;
    int32_t value = CyScanLong(p, &end, radix);
    // Nothing was read, as for "abc" in radix 10 or a bare "0x", whose prefix was stepped over
    // above.
    if (end == p) {
        result.Set(NaN());
        return CY_OK;
    }
    // The sign was taken off before the conversion saturated: the magnitude
    // of the lowest 32-bit number reads as one less unless looked at again.
    if (sign < 0 && value == INT32_MAX && CyScanULong(p, nullptr, radix) >= 0x80000000u) {
        result.Set(int32_t(INT32_MIN));
        return CY_OK;
    }
    // Multiplied as unsigned because negating INT32_MIN would overflow a signed int;
    // "--2147483648" gets here with that value and wraps back to it.
    result.Set(int32_t(uint32_t(sign) * uint32_t(value)));
    return CY_OK;
}

// --- constructors called as functions -------------------------------------------------------------

int32_t Cy_JGlobalObject::method_Boolean(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.SetBoolean(0);
        return CY_OK;
    }
    const Cy_Variant value = ValueOf(args[0]);
    // A text is true when it is not empty, so "false" and "0" are both true. A String wrapper is
    // judged by its text in the same way, since ValueOf has unwrapped it; other kinds are asked
    // through the argument itself.
    if (value.Deref().GetTag() == CY_VT_STRING)
        result.SetBoolean(!value.Deref().GetStringRaw().IsEmpty());
    else
        result.SetBoolean(args[0].ToBoolean() != 0);
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_Number(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!args || argc < 1) {
        result.Set(int32_t(0));
        return CY_OK;
    }
    const Cy_Variant value = ValueOf(args[0]);
    if (IsTrueFalseText(value))
        result.Set(NaN());
    else
        result.Set(value.ToNumber(10));
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_String(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    result.Set(!args || argc < 1 ? Cy_XString() : args[0].ToString());
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_Object(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    // A script object is returned as it is and not copied. An array value goes to method_Array,
    // and booleans, int32, doubles and texts get the wrapper of their kind. What is left, such as
    // undefined, null or a decimal, gives a new empty object and the value is not kept.
    const Cy_Variant& value = args && argc > 0 ? args[0].Deref() : Cy_Variant::_CyNullVariant;
    Cy_Object* object = value.GetTag() == CY_VT_OBJECT ? value.GetObjectRaw() : nullptr;
    if (object && cy_strcmp(object->GetTypeName(), "JObjectObject") == 0) {
        result.SetObject(object, 0);
        return CY_OK;
    }
    if (object && object->IsInstanceOf(Cy_JObjectObject::_TypeCode())) {
        result.SetObject(object, 0);
        return CY_OK;
    }
    if (value.GetTag() == CY_VT_ARRAY)
        return method_Array(args, argc, result);
    const char* linkTo = "Object";
    switch (value.GetTag()) {
    case CY_VT_BOOLEAN: {
        Cy_Variant truth;
        if (method_Boolean(args, argc, truth) != CY_OK)
            return CY_NOT_FOUND;
        Cy_ObjectPtrT<Cy_JBooleanObject> boolean(new Cy_JBooleanObject);
        if (!boolean)
            return CY_NOT_FOUND;
        boolean->SetBooleanValue(truth.ToBoolean() != 0);
        boolean->LinkPrototype(Constructor("Boolean"));
        result.SetObject(boolean, 0);
        return CY_OK;
    }
    case CY_VT_INT32:
    case CY_VT_DOUBLE: {
        Cy_Variant number;
        if (method_Number(args, argc, number) != CY_OK)
            return CY_NOT_FOUND;
        Cy_ObjectPtrT<Cy_JNumberObject> wrapper(new Cy_JNumberObject);
        if (!wrapper)
            return CY_NOT_FOUND;
        wrapper->SetValue(number);
        wrapper->LinkPrototype(Constructor("Number"));
        result.SetObject(wrapper, 0);
        return CY_OK;
    }
    case CY_VT_STRING: {
        Cy_ObjectPtrT<Cy_JStringObject> string(new Cy_JStringObject);
        if (!string)
            return CY_NOT_FOUND;
        string->SetText(value.GetStringRaw());
        string->LinkPrototype(Constructor("String"));
        result.SetObject(string, 0);
        return CY_OK;
    }
    default: break;
    }
    Cy_ObjectPtrT<Cy_JObjectObject> created(new Cy_JObjectObject);
    if (!created)
        return CY_NOT_FOUND;
    created->LinkPrototype(Constructor(linkTo));
    result.SetObject(created, 0);
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_Array(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!Constructor("Array"))
        return CY_E_SCRIPT_CREATE_OBJECT;
    if (!args)
        argc = 0;
    // A single int32 is a length: Array(5) makes length 5 without elements, and Array(-1) is
    // refused here. Array("5") or a double is no length and becomes the one element.
    if (argc == 1 && args[0].Deref().GetTag() == CY_VT_INT32 && args[0].Deref().GetInt32Raw() < 0)
        return CY_E_NEGATIVE_ARRAY_LENGTH;
    Cy_ObjectPtrT<Cy_JObjectObject> array(CyScriptNewArray(this));
    if (!array)
        return CY_NOT_FOUND;
    // This is the engine's array value, whose elements are spread over the new array. A script
    // array object has the object tag and would become a single element.
    if (argc == 1 && args[0].Deref().GetTag() == CY_VT_ARRAY) {
        const Cy_VariantArrayObject* values = args[0].Deref().GetArrayRaw();
        for (int k = 0; values && k < values->GetCount(); ++k)
            CyScriptArraySet(array, k, &values->GetAt(k));
    } else if (argc == 1 && args[0].Deref().GetTag() == CY_VT_INT32) {
        array->SetProperty(CyScriptCommonNames().length, Cy_Variant(args[0].Deref().GetInt32Raw()));
    } else {
        for (int k = 0; k < argc; ++k) {
            Cy_Variant element;
            element.SetValue(args[k]);
            // The element must not carry over an attribute the argument may have, for instance
            // that of a constant.
            element.SetVarAttrib(0);
            CyScriptArraySet(array, k, &element);
        }
    }
    result.SetObject(array, 0);
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_Error(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (!Constructor("Error"))
        return CY_E_SCRIPT_CREATE_OBJECT;
    if (!args)
        argc = 0;
    // A lone error object is handed back itself. In other cases the first argument is the number,
    // even when it is the sole one, and the text comes from the second.
    if (argc == 1 && CyScriptIsError(ObjectOf(args[0]))) {
        result.SetObject(ObjectOf(args[0]), 0);
        return CY_OK;
    }
    const int32_t number = argc > 0 ? args[0].ToInt32() : 0;
    const Cy_XString text = argc > 1 ? args[1].ToString() : Cy_XString();
    Cy_ObjectPtrT<Cy_JObjectObject> error(CyScriptNewError(this, number, argc > 0 ? Cy_XString("Error") : Cy_XString(), text));
    if (!error)
        return CY_E_SCRIPT_CREATE_OBJECT;
    result.SetObject(error, 0);
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_Date(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_JFunctionObject* ctor = Constructor("Date");
    if (!ctor)
        return CY_E_SCRIPT_CREATE_OBJECT;
    if (!args)
        argc = 0;
    // Year and month without a day make no date. Returning here also means that the last branch
    // below has at least three arguments, which its reads of month and day need.
    if (argc == 2) {
        result.Set(NaN());
        return CY_OK;
    }
    Cy_ObjectPtrT<Cy_JDateObject> date(new Cy_JDateObject);
    if (!date)
        return CY_E_SCRIPT_CREATE_OBJECT;
    date->LinkPrototype(ctor);
    const Cy_Variant& first = argc > 0 ? args[0].Deref() : Cy_Variant::_CyNullVariant;
    // An undefined or null first argument counts as none, whatever arguments follow it.
    if (argc == 0 || first.IsEmptyOrNull()) {
        date->SetValue(Cy_DateTime::GetTickCount());
    } else if (argc == 1) {
        Cy_Object* object = ObjectOf(first);
        // An existing date is returned itself, so both names share one object; the date made above
        // is dropped.
        if (object && object->IsInstanceOf(Cy_JDateObject::_TypeCode())) {
            result.SetObject(object, 0);
            return CY_OK;
        }
        switch (first.GetTag()) {
        case CY_VT_STRING:
        case CY_VT_OBJECT: {
            Cy_Variant parsed;
            cy_parse_date_text(&first, 1, parsed);
            date->SetTime(parsed.ToDouble(0, 0));
            break;
        }
        case CY_VT_INT32:
        case CY_VT_DOUBLE:
        case CY_VT_DECIMAL: date->SetTime(first.ToDouble(0, 0)); break;
        case CY_VT_DATE:
            if (const Cy_DateTime* value = first.GetDateTimeRaw())
                date->SetValue(*value);
            break;
        default: result.Set(NaN()); return CY_OK;
        }
    } else {
        // Year, month and day, then the time; the time fields that are not
        // given are 0 (not the time of day of the starting value, which is
        // not midnight in a zone off whole hours).
        Cy_Variant ignored;
        date->method_setYear(args, 1, ignored);
        // Month and day go in together: the pointer starts at the month and the count of 2 covers
        // the day.
        date->method_setMonth(args + 1, 2, ignored);
        Cy_Variant time[4];
        for (int k = 0; k < 4; ++k) {
            // Date(2020, 5, 1, 8) fills time with 8, 0, 0, 0. Arguments past the seventh are not
            // looked at.
            if (3 + k < argc)
                time[k].SetValue(args[3 + k]);
            else
                time[k].Set(int32_t(0));
        }
        date->method_setHours(time, 4, ignored);
    }
    result.SetObject(date, 0);
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_RegExp(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_JFunctionObject* ctor = Constructor("RegExp");
    if (!ctor)
        return CY_NOT_FOUND;
    if (!args)
        argc = 0;
    if (argc == 1) {
        Cy_Object* given = ObjectOf(args[0]);
        if (given && given->IsInstanceOf(Cy_JRegExpObject::_TypeCode())) {
            result.SetObject(given, 0);
            return CY_OK;
        }
    }
    Cy_ObjectPtrT<Cy_JRegExpObject> regexp(new Cy_JRegExpObject);
    if (!regexp)
        return CY_E_INTERNAL;
    regexp->LinkPrototype(ctor);
    Cy_Variant compiled;
    int32_t code;
    // Further arguments are ignored, and with none at all the pattern is the text "//". compiled
    // is just a place for the method's return value; what counts is the state that method_compile
    // leaves in regexp.
    if (argc >= 2) {
        code = regexp->method_compile(args, 2, compiled);
    } else {
        const Cy_Variant pattern(argc == 1 ? args[0].ToString() : Cy_XString("//"));
        code = regexp->method_compile(&pattern, 1, compiled);
    }
    if (code != CY_OK) {
        result.SetNULL();
        return code;
    }
    result.SetObject(regexp, 0);
    return CY_OK;
}

int32_t Cy_JGlobalObject::method_Function(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    Cy_JFunctionObject* functionCtor = Constructor("Function");
    Cy_JFunctionObject* objectCtor = Constructor("Object");
    if (!functionCtor || !objectCtor)
        return CY_E_INTERNAL;
    if (!args)
        argc = 0;
    Cy_XStrArray params;
    Cy_ObjectPtrT<Cy_ScriptModule> body(new Cy_ScriptModule);
    if (!body)
        return CY_E_INTERNAL;
    // The arguments before the last are parameter names: Function("a", "b", "return a+b") has the
    // parameters a and b. One name for each argument is expected, so "a, b" in a single text is
    // refused for its comma and blank, as is an empty name.
    for (int k = 0; k + 1 < argc; ++k) {
        const Cy_XString name = args[k].ToString();
        if (name.IsEmpty())
            return CY_E_SCRIPT_BAD_PARAMETER_NAME;
        for (const char* p = name.GetString(); *p; ++p) {
            const char c = *p;
            if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'))
                return CY_E_SCRIPT_BAD_PARAMETER_NAME;
        }
        // Each name is entered twice: in the parameter list, which gives its position in a call,
        // and in the body's locals, where it starts undefined.
        if (params.Add(name) < 0 || body->GetLocalVariables().Set(name.GetString(), Cy_Variant()) < 0)
            return CY_E_INTERNAL;
    }
    const Cy_XString text = argc > 0 ? args[argc - 1].ToString() : Cy_XString();
    body->SetScriptInfo(Cy_XString("anonymous"), text.GetString(), text.GetLength(), 0, 0);

    // The compiled form (a template) and the callable value made of it, as
    // for every declared function: the prototype object's constructor is
    // the template, so no counted cycle ties the value to its prototype.
    Cy_ObjectPtrT<Cy_JFunctionObject> declaration(new Cy_JFunctionObject);
    if (!declaration)
        return CY_E_INTERNAL;
    declaration->SetFunctionName(Cy_XString("anonymous"));
    declaration->SetMainBody(body);
    declaration->GetMainParams() = params;
    // The enclosing function is null, so the body does not see the variables of the function that
    // called Function; its owner is the run's base object.
    Cy_ObjectPtrT<Cy_JFunctionObject> made(CyMakeFunctionValue(*declaration, GetRunBaseObject(), nullptr,
                                                               GetRunBaseObject(), this));
    if (!made)
        return CY_E_INTERNAL;
    result.SetObject(made, 0);
    return CY_OK;
}

Cy_Object* CyNewScriptGlobal()
{
    // The object comes back uncounted, so the caller has to take the first count.
    return new Cy_JGlobalObject;
}
