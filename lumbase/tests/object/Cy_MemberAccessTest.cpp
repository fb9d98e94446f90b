// Script member access: name resolution and the access test, property reads
// and writes by name and by row, variable references, method calls through
// handlers and typed invokers, and message dispatch.
#include "lumbase/object/Cy_Object.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_BufferedObject.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Stands in for a scripted object with each kind of member row. Its handlers return distinct codes
// (9 from set_value, 4 from GetNamed, 5 from SetNamed, 6 from method_echo, 7 from CallNamed), so a
// test can tell which one answered and that its code came through unchanged. Changing one of these
// numbers breaks the expectations that name it.
class Probe : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    // --- handlers of callKind 1 and 2 ---
    int32_t get_value(Cy_Variant& out) const
    {
        ++calls;
        out.Set(stored);
        return 0;
    }
    // Keeps the value in lastSet and leaves stored alone, so a later read of "value" does not show
    // this write. Tests must look at lastSet to see what the handler received.
    int32_t set_value(const Cy_Variant& value)
    {
        ++calls;
        lastSet = value;
        return 9;
    }
    int32_t GetNamed(const char* name, Cy_Variant& out) const
    {
        // Answers with the name it was given, which proves that the row's name reaches the
        // handler.
        out.Set(Cy_XString(name));
        return 4;
    }
    int32_t SetNamed(const char* name, const Cy_Variant& value)
    {
        lastName = name;
        lastSet = value;
        return 5;
    }
    // The argument array is never read; the result is just argc, so a wrong count shows up at
    // once.
    int32_t method_echo(const Cy_Variant*, int argc, Cy_Variant& result)
    {
        ++calls;
        result.Set(int32_t(argc));
        return 6;
    }
    int32_t CallNamed(const char* name, const Cy_Variant*, int argc, Cy_Variant& result)
    {
        lastName = name;
        result.Set(int32_t(argc));
        return 7;
    }

    // --- typed members ---
    int32_t Sum3(int32_t a, int32_t b, int32_t c)
    {
        ++calls;
        // Each argument lands in its own decimal digit: 1, 2, 3 give 123, and a lone 4 gives 400.
        // Swapped or lost arguments therefore change the result visibly.
        return a * 100 + b * 10 + c;
    }
    Cy_XString Join(const char* a, const Cy_XString& b)
    {
        // A null pointer must stay distinct from an empty text: null gives "<null>|", while ""
        // gives "|".
        Cy_XString text(a ? a : "<null>");
        text += "|";
        text += b;
        return text;
    }
    double Half(double value) const { return value / 2; }
    bool IsPositive(int32_t value)
    {
        // Counted so that a test can show the method was never entered, not merely that its result
        // was dropped.
        ++calls;
        return value > 0;
    }
    void Touch() { ++calls; }
    // Reads a field through the pointer, so an object of another class has to arrive as null,
    // which answers -1.
    int32_t Identify(Probe* other) { return other ? other->stored : -1; }
    int32_t BlobLength(const Cy_Buffer& bytes) { return bytes.GetLength(); }
    Cy_Variant Echo(const Cy_Variant& value) { return value; }
    int32_t Spread(double a, double b, double c, double d, double e, double f, double g, double h)
    {
        // Eight doubles are the largest argument list the tests expect to be accepted; the count
        // shows whether a call with a changed row got this far.
        ++calls;
        return int32_t(a + b + c + d + e + f + g + h);
    }

    // Returns the same field as get_value, so "value", "count" and "odd" all read one number
    // through different kinds of row.
    int32_t GetCount() const { return stored; }
    int32_t SetCount(int32_t value)
    {
        stored = value;
        return -77;  // not reported by SetProperty
    }
    Cy_XString GetLabel() const { return label; }
    void SetLabel(const Cy_XString& text) { label = text; }
    bool GetFlag() const { return flag; }
    void SetFlag(bool value) { flag = value; }

    // --- the object's surroundings ---
    Cy_Object* GetSuperObject() const override { return super; }
    Cy_Object* GetParentObject() const override { return parent; }
    // Knows the single id "kid", and answers null for it too until a test fills child.
    Cy_Object* GetChildObject(const char* id) const override
    {
        return cy_strcmp(id, "kid") == 0 ? child.Get() : nullptr;
    }
    int32_t GetVariable(const Cy_XString& name, Cy_Variant& out, int flags) const override
    {
        // Own variables come before the base class, and the first entry with a matching name wins
        // if a name was added twice. The flags matter just to the base call.
        for (const auto& [key, value] : variables)
            if (key == name.GetString()) {
                out = value;
                return 0;
            }
        return Cy_Object::GetVariable(name, out, flags);
    }
    Cy_ClassObjectBase* GetClassObjectBase() const override { return classObject; }
    _MAP_OBJMESSAGE_INFO* FindObjMessageInfo(int32_t id) const override;
    int32_t MessageProc(int32_t id, const Cy_Variant*, int, Cy_Variant& result) override
    {
        // The result carries the id plus 1000, and the return code 3 differs from the 0 expected
        // of the dispatch, so the two cannot be confused.
        result.Set(id + 1000);
        return 3;
    }

    // Mutable because the const getter get_value counts its calls too.
    mutable int calls = 0;
    int32_t stored = 0;
    Cy_XString label;
    bool flag = false;
    Cy_Variant lastSet;
    std::string lastName;
    // super, parent and classObject are plain pointers that take no reference. A test that sets
    // them must hold the target in a counted pointer of its own for as long as the probe may use
    // it.
    Cy_Object* super = nullptr;
    Cy_Object* parent = nullptr;
    Cy_ObjectPtr child;
    Cy_ClassObjectBase* classObject = nullptr;
    std::vector<std::pair<std::string, Cy_Variant>> variables;
};

// A class object that refuses one name and remembers the relation it saw.
class Gate : public Cy_ClassObjectBase {
public:
    int CanAccess(const Cy_XString& name, CY_OBJECT_RELATION relation) const override
    {
        // Recorded before the name is judged, so the relation can be checked for refused and for
        // allowed names.
        lastRelation = relation;
        return cy_strcmp(name.GetString(), "value") == 0 ? 0 : 1;
    }
    Cy_ClassObjectBase* GetCloneObj() override { return nullptr; }
    // Starts at a value that no test passes as a relation, so a check that was never made does not
    // look like one.
    mutable int lastRelation = -99;
};

// Builds a row whose handlers receive the member name as an argument, so one pair of functions
// could serve many names. The casts turn pointers to Probe members into the row's general handler
// types, hence such a row must be used on a Probe. Fields not set here stay zero.
constexpr _MAP_OBJPROP_INFO NamedPropRow(const char* name)
{
    _MAP_OBJPROP_INFO row{};
    row.item = {CY_MAP_PROPERTY, name};
    row.info.callKind = CY_CALLKIND_NAMED;
    row.info.getter.byName = static_cast<CY_PROP_NAMED_GETTER>(&Probe::GetNamed);
    row.info.setter.byName = static_cast<CY_PROP_NAMED_SETTER>(&Probe::SetNamed);
    return row;
}

// Takes the row by value and returns the changed copy, which lets it wrap another row builder
// inside a constexpr table.
constexpr _MAP_OBJPROP_INFO WithTypeCode(_MAP_OBJPROP_INFO row, int32_t typeCode)
{
    row.info.typeCode = typeCode;
    return row;
}

// Overrides the value type that the typed row builder chose, to get a row whose functions are fine
// but whose type is not served.
constexpr _MAP_OBJPROP_INFO WithValueType(_MAP_OBJPROP_INFO row, int32_t valueType)
{
    row.info.valueType = valueType;
    return row;
}

constexpr _MAP_OBJMETHOD_INFO NamedMethodRow(const char* name)
{
    _MAP_OBJMETHOD_INFO row{};
    row.item = {CY_MAP_METHOD, name};
    row.info.callKind = CY_CALLKIND_NAMED;
    row.info.handler.byName = static_cast<CY_METHOD_NAMED_HANDLER>(&Probe::CallNamed);
    return row;
}

// Changes the declared count alone. The argument types and the bound function stay those of the
// wrapped row, so the row must be refused before a call is tried.
constexpr _MAP_OBJMETHOD_INFO WithArgCount(_MAP_OBJMETHOD_INFO row, int32_t count)
{
    row.info.argInfo.argCount = count;
    return row;
}

// "both" is also a method name, for the search order, and has no setter; "sink" has no getter.
// "ref", "lowRef" and "plainRef" differ in one point each: flag 0x2000 with type code 101, the
// same flag with 100, and 101 without the flag. "odd" uses the functions of "count" under another
// value type.
constexpr _MAP_OBJPROP_INFO kProbeProps[] = {
    CyPropRow<&Probe::get_value, &Probe::set_value>("value", 1),
    CyPropRow<&Probe::get_value>("both", 2),
    CyPropRow<&Probe::get_value, &Probe::set_value>("locked", 3, CY_PROPFLAG_READONLY),
    CyPropRow<nullptr, &Probe::set_value>("sink", 4),
    NamedPropRow("named"),
    WithTypeCode(CyPropRow<&Probe::get_value, &Probe::set_value>("ref", 6, 0x2000), 101),
    WithTypeCode(CyPropRow<&Probe::get_value, &Probe::set_value>("lowRef", 7, 0x2000), 100),
    WithTypeCode(CyPropRow<&Probe::get_value, &Probe::set_value>("plainRef", 8, 0), 101),
    CyTypedPropRow<&Probe::GetCount, &Probe::SetCount>("count", 10),
    CyTypedPropRow<&Probe::GetLabel, &Probe::SetLabel>("label", 11),
    CyTypedPropRow<&Probe::GetFlag, &Probe::SetFlag>("flag", 12),
    WithValueType(CyTypedPropRow<&Probe::GetCount, &Probe::SetCount>("odd", 13), 6),
};

// "both" repeats a property name on purpose, and "overCounted" binds Sum3 again with a declared
// count of 17, one more than the sixteen arguments allowed.
constexpr _MAP_OBJMETHOD_INFO kProbeMethods[] = {
    CyMethodRow<&Probe::method_echo>("both", "both()"),
    CyMethodRow<&Probe::method_echo>("echo", "echo()"),
    NamedMethodRow("namedCall"),
    CyTypedMethodRow<&Probe::Sum3>("sum3", "sum3(a, b, c)"),
    CyTypedMethodRow<&Probe::Join>("join", "join(a, b)"),
    CyTypedMethodRow<&Probe::Half>("half", "half(n)"),
    CyTypedMethodRow<&Probe::IsPositive>("isPositive", "isPositive(n)"),
    CyTypedMethodRow<&Probe::Touch>("touch", "touch()"),
    CyTypedMethodRow<&Probe::Identify>("identify", "identify(obj)"),
    CyTypedMethodRow<&Probe::BlobLength>("blobLength", "blobLength(buf)"),
    CyTypedMethodRow<&Probe::Echo>("echoValue", "echoValue(v)"),
    CyTypedMethodRow<&Probe::Spread>("spread", "spread(8 reals)"),
    WithArgCount(CyTypedMethodRow<&Probe::Sum3>("overCounted", "overCounted()"), 17),
};

CY_IMPLEMENT_MEMBER_MAPS(Probe, Cy_Object, kProbeProps, kProbeMethods)

_MAP_OBJMESSAGE_INFO MessageRow()
{
    _MAP_OBJMESSAGE_INFO row{};
    row.item = {CY_MAP_METHOD, "onPing"};
    // The lookup compares this id; the name in the row plays no part in FindObjMessageInfo.
    row.messageId = 0x401;
    row.info.callKind = CY_CALLKIND_VALUE;
    row.info.handler.byValue = static_cast<CY_METHOD_HANDLER>(&Probe::method_echo);
    return row;
}

_MAP_OBJMESSAGE_INFO* Probe::FindObjMessageInfo(int32_t id) const
{
    // Built on the first call and shared by all Probes. It is not const because the function hands
    // out a pointer to a mutable row. An id other than 0x401 gets null, and the message then goes
    // to MessageProc.
    static _MAP_OBJMESSAGE_INFO row = MessageRow();
    return id == row.messageId ? &row : nullptr;
}

// Returns the address inside the map row, not a copy, so tests can compare it with the pointer
// that GetObjectByName reports. Unknown names give null.
_OBJECTPROPINFO* PropInfo(const Probe& probe, const char* name)
{
    _MAP_OBJPROP_INFO* row = probe.FindObjPropInfo(name);
    return row ? &row->info : nullptr;
}

// Gives null for an unknown name, so a caller that dereferences the result directly must pass a
// name that has a row. Writing through the pointer would change the shared row for later tests.
_OBJECTMETHODINFO* MethodInfo(const Probe& probe, const char* name)
{
    _MAP_OBJMETHOD_INFO* row = probe.FindObjMethodInfo(name);
    return row ? &row->info : nullptr;
}

// Arguments in storage of exactly their count, so that a read past argc is
// caught by the address sanitizer.
std::unique_ptr<Cy_Variant[]> Args(std::initializer_list<Cy_Variant> values)
{
    std::unique_ptr<Cy_Variant[]> args(new Cy_Variant[values.size()]);
    size_t i = 0;
    // The elements of an initializer list are const, so each value is copied into the array, not
    // moved.
    for (const Cy_Variant& v : values)
        args[i++] = v;
    return args;
}

// Data members published through member-bound rows, with no accessors.
class Record : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    // Bound by both "count" and "fixedCount", so a write that slipped through the read-only row
    // would show here.
    int32_t count = 0;
    Cy_XString label;
    Cy_ObjectPtr owner;
};

// The two ReadOnly rows differ in member type, a number and an object holder, so refusal is
// checked for both. Record has no methods, hence the empty list in the map macro below.
constexpr _MAP_OBJPROP_INFO kRecordProps[] = {
    CyMemberPropRow<&Record::count>("count", 21),
    CyMemberPropRow<&Record::label>("label", 22, 0x8, "the label"),
    CyMemberPropRow<&Record::count, CyMemberAccess::ReadOnly>("fixedCount", 23),
    CyMemberPropRow<&Record::owner, CyMemberAccess::ReadOnly>("owner", 24),
};

CY_IMPLEMENT_MEMBER_MAPS(Record, Cy_Object, kRecordProps, {})

// Probes are counted objects: a value that holds one takes a reference, so
// they live in the pool, never on the stack.
using ProbePtr = Cy_ObjectPtrT<Probe>;

}  // namespace

TEST(Cy_MemberAccess, GetObjectByNameTriesPropertiesThenMethodsThenChildren)
{
    ProbePtr hold(new Probe);
    Probe& probe = *hold;
    Cy_ObjectPtr kid(new Probe);
    probe.child = kid;

    // The expected codes are 17 for a property, 18 for a method, 3 for a child and -1 for nothing
    // found. "both" gives 17 because properties are searched before methods. "getSetter" has no
    // row in kProbeMethods, so its 18 must come from beyond Probe's own table.
    const struct {
        const char* name;
        int expected;
    } rows[] = {{"value", 17}, {"both", 17}, {"echo", 18}, {"getSetter", 18}, {"kid", 3}, {"nobody", -1}};
    for (const auto& row : rows) {
        // Holder and info are new for every name; a result left over from the previous name could
        // otherwise satisfy the checks.
        Cy_Variant holder;
        Cy_Object::_InvokeFuncInfo info{};
        EXPECT_EQ(probe.GetObjectByName(Cy_XString(row.name), &holder, info, 0), row.expected) << row.name;
        if (row.expected == 17) {
            EXPECT_EQ(info.prop, PropInfo(probe, row.name));
            EXPECT_EQ(holder.ToObject(), &probe);
        } else if (row.expected == 18) {
            EXPECT_EQ(info.method, MethodInfo(probe, row.name));
            EXPECT_EQ(holder.ToObject(), &probe);
        } else if (row.expected == 3) {
            EXPECT_EQ(holder.ToObject(), kid.Get());
        } else {
            EXPECT_EQ(holder.GetTag(), CY_VT_EMPTY);
        }
    }

    Cy_Object::_InvokeFuncInfo info{};
    // The holder is optional: with null the same codes come back and there is simply no object to
    // collect.
    EXPECT_EQ(probe.GetObjectByName(Cy_XString("kid"), nullptr, info, 0), 3);
    EXPECT_EQ(probe.GetObjectByName(Cy_XString("value"), nullptr, info, 0), 17);
}

TEST(Cy_MemberAccess, ClassObjectRefusalComesFirst)
{
    ProbePtr hold(new Probe);
    Probe& probe = *hold;
    Cy_ClassObjectBasePtr gate(new Gate);
    probe.classObject = gate;
    Cy_Variant holder;
    Cy_Object::_InvokeFuncInfo info{};
    // Without the gate this name gives 17. The refusal turns it into -2 and leaves both holder and
    // info unfilled, so a caller has nothing to invoke by mistake.
    EXPECT_EQ(probe.GetObjectByName(Cy_XString("value"), &holder, info, 3), -2);
    EXPECT_EQ(static_cast<Gate*>(gate.Get())->lastRelation, 3);
    EXPECT_EQ(holder.GetTag(), CY_VT_EMPTY);
    EXPECT_EQ(info.any, nullptr);
    // The same gate lets "echo" pass, and the relation now recorded is the 1 of this call, not the
    // earlier 3.
    EXPECT_EQ(probe.GetObjectByName(Cy_XString("echo"), &holder, info, 1), 18);
    EXPECT_EQ(static_cast<Gate*>(gate.Get())->lastRelation, 1);
}

TEST(Cy_MemberAccess, ReadsThroughHandlersAndTheirFailures)
{
    ProbePtr hold(new Probe);
    Probe& probe = *hold;
    probe.stored = 41;
    Cy_Variant out;
    EXPECT_EQ(probe.GetProperty(Cy_XString("value"), out), 0);
    EXPECT_EQ(out.ToInt32(), 41);
    EXPECT_EQ(probe.InvokeGetProperty(PropInfo(probe, "value"), out), 0);
    // The 4 is GetNamed's own return code: a read passes on what the handler answers, by name here
    // and by row below.
    EXPECT_EQ(probe.GetProperty(Cy_XString("named"), out), 4);
    EXPECT_EQ(out.ToString(), Cy_XString("named"));
    EXPECT_EQ(probe.InvokeGetProperty(PropInfo(probe, "named"), out), 4);

    // Three failures stay distinct: no such name gives -5, a row without a getter gives
    // 0x85000115, and a null row gives 0x85000002.
    EXPECT_EQ(probe.GetProperty(Cy_XString("nobody"), out), -5);
    // The cast is needed because a hexadecimal literal this large is unsigned, while the access
    // methods return signed codes.
    EXPECT_EQ(probe.GetProperty(Cy_XString("sink"), out), int32_t(0x85000115));
    EXPECT_EQ(probe.InvokeGetProperty(PropInfo(probe, "sink"), out), int32_t(0x85000115));
    EXPECT_EQ(probe.InvokeGetProperty(nullptr, out), int32_t(0x85000002));
}

TEST(Cy_MemberAccess, WritesByNameAndByRow)
{
    ProbePtr hold(new Probe);
    Probe& probe = *hold;
    const Cy_Variant five(int32_t(5));

    // Unknown names: the default AddVariable refuses; a super object owns the
    // name space.
    EXPECT_EQ(probe.SetProperty(Cy_XString("nobody"), five), -2);
    ProbePtr super(new Probe);
    // With a super object set, the same unknown name fails with -5 instead of the -2 from
    // AddVariable.
    probe.super = super;
    EXPECT_EQ(probe.SetProperty(Cy_XString("nobody"), five), -5);
    // Cleared again so that the writes below run without a super object.
    probe.super = nullptr;

    // The read-only flag stops the row access but not the by-name access.
    EXPECT_EQ(probe.InvokeSetProperty(PropInfo(probe, "locked"), five), int32_t(0x85000114));
    // The count proves that the flag is tested before the setter runs. The code alone would not
    // show that.
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(probe.SetProperty(Cy_XString("locked"), five), 9);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(probe.lastSet.ToInt32(), 5);

    // A missing setter is reported differently by the two routes: by row as 0x85000114, the same
    // code as a read-only property, and by name as -1.
    EXPECT_EQ(probe.InvokeSetProperty(PropInfo(probe, "both"), five), int32_t(0x85000114));
    EXPECT_EQ(probe.SetProperty(Cy_XString("both"), five), -1);
    EXPECT_EQ(probe.InvokeSetProperty(PropInfo(probe, "value"), five), 9);
    EXPECT_EQ(probe.InvokeSetProperty(PropInfo(probe, "named"), five), 5);
    // Shows that the row access, too, hands the row's name to the handler.
    EXPECT_EQ(probe.lastName, "named");
    EXPECT_EQ(probe.SetProperty(Cy_XString("named"), five), 5);
    EXPECT_EQ(probe.InvokeSetProperty(nullptr, five), int32_t(0x85000002));
    // Typed setters are reached by name only.
    EXPECT_EQ(probe.InvokeSetProperty(PropInfo(probe, "count"), five), int32_t(0x85000002));
}

TEST(Cy_MemberAccess, TypedPropertiesConvertByTheirValueType)
{
    ProbePtr hold(new Probe);
    Probe& probe = *hold;
    Cy_Variant out;
    // The text "42" is converted to the setter's integer type before the call.
    EXPECT_EQ(probe.SetProperty(Cy_XString("count"), Cy_Variant(Cy_XString("42"))), 0);  // setter's -77 dropped
    EXPECT_EQ(probe.stored, 42);
    EXPECT_EQ(probe.GetProperty(Cy_XString("count"), out), 0);
    // The tag is checked besides the number, since a text "42" would convert to the same value and
    // hide a missing conversion.
    EXPECT_EQ(out.GetTag(), CY_VT_INT32);
    EXPECT_EQ(out.GetInt32Raw(), 42);

    EXPECT_EQ(probe.SetProperty(Cy_XString("label"), Cy_Variant(int32_t(12))), 0);
    EXPECT_EQ(probe.InvokeGetProperty(PropInfo(probe, "label"), out), 0);
    EXPECT_EQ(out.GetTag(), CY_VT_STRING);
    EXPECT_EQ(out.ToString(), Cy_XString("12"));

    // The 3 becomes true on the way in and is read back as a boolean 1; the original number is
    // lost.
    EXPECT_EQ(probe.SetProperty(Cy_XString("flag"), Cy_Variant(int32_t(3))), 0);
    EXPECT_TRUE(probe.flag);
    EXPECT_EQ(probe.GetProperty(Cy_XString("flag"), out), 0);
    EXPECT_EQ(out.GetTag(), CY_VT_BOOLEAN);
    EXPECT_EQ(out.ToBoolean(), 1);

    // A value type the invokers do not serve: refused before any call.
    probe.stored = 1;
    // Filled beforehand so that a refused read which still cleared or overwrote its output would
    // be noticed.
    Cy_Variant untouched(Cy_XString("keep"));
    EXPECT_EQ(probe.GetProperty(Cy_XString("odd"), untouched), -1);
    EXPECT_EQ(probe.InvokeGetProperty(PropInfo(probe, "odd"), untouched), int32_t(0x85000002));
    EXPECT_EQ(untouched.ToString(), Cy_XString("keep"));
    EXPECT_EQ(probe.SetProperty(Cy_XString("odd"), Cy_Variant(int32_t(8))), -1);
    EXPECT_EQ(probe.stored, 1);
}

TEST(Cy_MemberAccess, MemberBoundRowsConvertLikeTheAccessorsTheyReplace)
{
    Cy_ObjectPtrT<Record> hold(new Record);
    Record& record = *hold;
    const _MAP_OBJPROP_INFO* label = record.FindObjPropInfo("label");
    ASSERT_NE(label, nullptr);
    // Member-bound rows have the same call kind as rows with by-value handlers, so callers need no
    // special case for them.
    EXPECT_EQ(label->info.callKind, CY_CALLKIND_VALUE);
    EXPECT_EQ(label->info.propertyId, 22);
    EXPECT_EQ(label->info.flags, 0x8u);
    EXPECT_STREQ(label->info.helpText, "the label");

    // A write converts the value to the member's type, by name and by row;
    // the read gives the member back in the tag of its type. Both answer 0.
    const struct {
        // Every case converts: "42" becomes the integer 42, true becomes 1, and 12 and 2.5 become
        // texts. The expected tag is that of the member, not of the given value.
        const char* property;
        Cy_Variant given;
        uint8_t tag;
        const char* text;
    } cases[] = {
        {"count", Cy_Variant(Cy_XString("42")), CY_VT_INT32, "42"},
        {"count", Cy_Variant(true), CY_VT_INT32, "1"},
        {"label", Cy_Variant(int32_t(12)), CY_VT_STRING, "12"},
        {"label", Cy_Variant(2.5), CY_VT_STRING, "2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // Both members get values that no case expects, so a write that does nothing cannot pass.
        record.count = -1;
        record.label = Cy_XString("old");
        EXPECT_EQ(record.SetProperty(Cy_XString(c.property), c.given), 0);
        Cy_Variant byName;
        EXPECT_EQ(record.GetProperty(Cy_XString(c.property), byName), 0);
        EXPECT_EQ(byName.GetTag(), c.tag);
        EXPECT_EQ(byName.ToString(), Cy_XString(c.text));

        // Reset a second time, because the write by name has already stored the expected value and
        // would hide a failing write by row.
        record.count = -1;
        record.label = Cy_XString("old");
        _OBJECTPROPINFO* info = &record.FindObjPropInfo(c.property)->info;
        EXPECT_EQ(record.InvokeSetProperty(info, c.given), 0);
        Cy_Variant byRow;
        EXPECT_EQ(record.InvokeGetProperty(info, byRow), 0);
        EXPECT_EQ(byRow.GetTag(), c.tag);
        EXPECT_EQ(byRow.ToString(), Cy_XString(c.text));
    }

    // A read into a reference lands in the referenced value.
    record.count = 7;
    Cy_Variant target(Cy_XString("old"));
    Cy_Variant out;
    // From here on out stands for target, so target has to live as long as out is used.
    out.SetReference(&target);
    EXPECT_EQ(record.GetProperty(Cy_XString("count"), out), 0);
    // The outer value remains a reference while target changes from a text to an integer.
    EXPECT_EQ(out.GetTag(), CY_VT_BYREF);
    EXPECT_EQ(target.GetTag(), CY_VT_INT32);
    EXPECT_EQ(target.GetInt32Raw(), 7);

    // Read-only rows have no setter: refused by row and by name, member kept.
    for (const char* name : {"fixedCount", "owner"}) {
        SCOPED_TRACE(name);
        const _MAP_OBJPROP_INFO* row = record.FindObjPropInfo(name);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(CyHasSetter(&row->info));
        // The lookup result was kept as a const pointer, but the invoke takes a mutable row; the
        // cast bridges the two.
        EXPECT_EQ(record.InvokeSetProperty(const_cast<_OBJECTPROPINFO*>(&row->info), Cy_Variant(int32_t(3))),
                  CY_E_READONLY_PROPERTY);
        // By name the same refusal has another code: a row without a setter answers CY_NOT_FOUND
        // instead of CY_E_READONLY_PROPERTY.
        EXPECT_EQ(record.SetProperty(Cy_XString(name), Cy_Variant(int32_t(3))), CY_NOT_FOUND);
    }
    EXPECT_EQ(record.count, 7);
    // out is still the reference set up above, so this read also lands in target.
    EXPECT_EQ(record.GetProperty(Cy_XString("fixedCount"), out), 0);
    EXPECT_EQ(target.GetInt32Raw(), 7);

    // An object holder reads as its object.
    ProbePtr owner(new Probe);
    // The member is a counted holder, so the record takes its own reference beside the one in the
    // local pointer.
    record.owner = owner.Get();
    Cy_Variant held;
    EXPECT_EQ(record.GetProperty(Cy_XString("owner"), held), 0);
    EXPECT_EQ(held.GetTag(), CY_VT_OBJECT);
    EXPECT_EQ(held.ToObject(), owner.Get());
    EXPECT_EQ(record.owner.Get(), owner.Get());
}

TEST(Cy_MemberAccess, AtSignTextsOfReferenceRowsResolveUpTheParentChain)
{
    ProbePtr grandParent(new Probe), parent(new Probe), hold(new Probe);
    Probe& probe = *hold;
    // The chain runs probe, parent, grandParent. The links are plain pointers; the three local
    // holders keep the objects alive.
    probe.parent = parent;
    parent->parent = grandParent;
    // Stored as a number: 0xFF turns up as the text "255" in the expectations below.
    grandParent->variables.emplace_back("color", Cy_Variant(int32_t(0xFF)));
    parent->variables.emplace_back("size", Cy_Variant(int32_t(7)));
    // "size" exists on two levels, 3 here and 7 on the parent. The nearest one must win, so
    // "@size" gives 3.
    probe.variables.emplace_back("size", Cy_Variant(int32_t(3)));

    Cy_Variant target(Cy_XString("@color"));
    Cy_Variant byRef;
    byRef.SetReference(&target);
    // A name found nowhere loses just its sign: "@missing" arrives as "missing". A text without
    // the sign passes unchanged, and the last two rows show that both the flag and a type code
    // above 100 are needed before the sign means anything.
    const struct {
        const char* row;
        Cy_Variant value;
        const char* expected;
    } rows[] = {
        {"ref", Cy_Variant(Cy_XString("@color")), "255"},   // found on the grandparent
        {"ref", Cy_Variant(Cy_XString("@size")), "3"},      // the object itself first
        {"ref", Cy_Variant(Cy_XString("@missing")), "missing"},
        {"ref", byRef, "255"},                              // a reference is looked through
        {"ref", Cy_Variant(Cy_XString("color")), "color"},
        {"lowRef", Cy_Variant(Cy_XString("@color")), "@color"},  // typeCode 100 is not above 100
        {"plainRef", Cy_Variant(Cy_XString("@color")), "@color"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(probe.SetProperty(Cy_XString(row.row), row.value), 9);
        // lastSet holds what set_value received, that is, the value after the lookup.
        EXPECT_EQ(probe.lastSet.ToString(), Cy_XString(row.expected)) << row.row << " " << row.expected;
    }
    EXPECT_EQ(target.ToString(), Cy_XString("@color"));  // the caller's value is not changed
}

TEST(Cy_MemberAccess, MethodsByNameAndThroughHandlers)
{
    ProbePtr hold(new Probe);
    Probe& probe = *hold;
    Cy_Variant result;
    const auto args = Args({int32_t(1), int32_t(2)});
    EXPECT_EQ(probe.CallMethod(Cy_XString("nobody"), args.get(), 2, result), -5);
    EXPECT_EQ(probe.CallMethod(Cy_XString("echo"), args.get(), 2, result), 6);
    EXPECT_EQ(result.ToInt32(), 2);
    // The array holds two values but the call announces one, and the result of 1 follows the
    // announced count.
    EXPECT_EQ(probe.CallMethod(Cy_XString("namedCall"), args.get(), 1, result), 7);
    EXPECT_EQ(probe.lastName, "namedCall");
    EXPECT_EQ(result.ToInt32(), 1);
    EXPECT_EQ(probe.InvokeMethod(nullptr, args.get(), 2, result), int32_t(0x85000002));

    // A value-initialised row has a null handler. It must be refused with the same code as a null
    // row instead of being called.
    _OBJECTMETHODINFO noHandler{};
    noHandler.callKind = CY_CALLKIND_VALUE;
    EXPECT_EQ(probe.InvokeMethod(&noHandler, args.get(), 2, result), int32_t(0x85000002));
}

TEST(Cy_MemberAccess, TypedMethodsConvertDeclaredArgumentsAndDefaultMissingOnes)
{
    ProbePtr other(new Probe);
    other->stored = 55;
    const unsigned char bytes[] = {1, 2, 3};
    Cy_Variant blob;
    blob.SetBinary(bytes, 3);
    Cy_Variant objectArg;
    objectArg.SetObject(other, 0);
    // A valid object of another class, to show that the argument's type is checked before it is
    // passed as a Probe pointer.
    Cy_ObjectPtr notAProbe(new Cy_BufferedObject);
    Cy_Variant foreignArg;
    foreignArg.SetObject(notAProbe, 0);

    // In the first row 1, "2" and 3.9 become 1, 2 and 3, the fraction being cut off, so Sum3
    // returns 100 + 20 + 3 = 123. The typed invoker gives a missing number as 0, a missing object
    // as null, a missing buffer as empty and a missing variant as an empty value.
    const struct {
        const char* method;
        std::vector<Cy_Variant> args;
        uint8_t tag;
        const char* text;
    } rows[] = {
        {"sum3", {int32_t(1), Cy_Variant(Cy_XString("2")), 3.9}, CY_VT_INT32, "123"},
        {"sum3", {int32_t(4)}, CY_VT_INT32, "400"},  // missing: 0
        {"sum3", {}, CY_VT_INT32, "0"},
        {"join", {Cy_Variant(Cy_XString("a")), int32_t(7)}, CY_VT_STRING, "a|7"},
        {"join", {Cy_Variant(Cy_XString(""))}, CY_VT_STRING, "|"},  // given: text, never null
        {"join", {}, CY_VT_STRING, "<null>|"},                       // missing text: null
        {"half", {Cy_Variant(Cy_XString("3"))}, CY_VT_DOUBLE, "1.5"},
        {"half", {}, CY_VT_DOUBLE, "0"},
        {"identify", {objectArg}, CY_VT_INT32, "55"},
        {"identify", {foreignArg}, CY_VT_INT32, "-1"},  // not a Probe: null
        {"identify", {int32_t(5)}, CY_VT_INT32, "-1"},
        {"blobLength", {blob}, CY_VT_INT32, "3"},
        {"blobLength", {Cy_Variant(Cy_XString("abc"))}, CY_VT_INT32, "0"},  // no conversion
        {"blobLength", {}, CY_VT_INT32, "0"},
        {"echoValue", {Cy_Variant(Cy_XString("same"))}, CY_VT_STRING, "same"},
        {"echoValue", {}, CY_VT_EMPTY, "undefined"},
        {"spread", {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0}, CY_VT_INT32, "36"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.method) + " with " + std::to_string(row.args.size()));
        // A new Probe for every row keeps one call's state from reaching the next.
        ProbePtr hold(new Probe);
        Probe& probe = *hold;
        // Exactly argc values: a read past them is a sanitizer fault.
        std::unique_ptr<Cy_Variant[]> args(new Cy_Variant[row.args.size()]);
        for (size_t i = 0; i < row.args.size(); ++i)
            args[i] = row.args[i];
        Cy_Variant result;
        // Typed methods report 0 for success and deliver their value in result, unlike handlers,
        // whose own code is passed on.
        EXPECT_EQ(probe.CallMethod(Cy_XString(row.method), args.get(), int(row.args.size()), result), 0);
        EXPECT_EQ(result.GetTag(), row.tag);
        EXPECT_EQ(result.ToString(), Cy_XString(row.text));
        // Conversion must work on copies: the caller's text "2" has to be a text still after it
        // was passed as an integer.
        for (size_t i = 0; i < row.args.size(); ++i)
            EXPECT_EQ(args[i].GetTag(), row.args[i].GetTag()) << "argument " << i << " changed";
    }

    // No result: the result value is left alone.
    ProbePtr hold(new Probe);
    Probe& probe = *hold;
    // Preset to 99 so that a call which cleared or overwrote the result would show.
    Cy_Variant result(int32_t(99));
    // A null argument array is accepted when the count is 0.
    EXPECT_EQ(probe.CallMethod(Cy_XString("touch"), nullptr, 0, result), 0);
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(result.ToInt32(), 99);
}

TEST(Cy_MemberAccess, TypedMethodsThatCannotBeServedAreNotCalled)
{
    ProbePtr hold(new Probe);
    Probe& probe = *hold;
    const auto args = Args({int32_t(5)});
    Cy_Variant result(int32_t(99));
    // A boolean result is not among the result types a typed method may have.
    EXPECT_EQ(MethodInfo(probe, "isPositive")->argInfo.resultType, CY_ARG_BOOL);
    // The result type is checked before the call, so the method does not run at all, as the count
    // of 0 further down confirms.
    EXPECT_EQ(probe.CallMethod(Cy_XString("isPositive"), args.get(), 1, result), int32_t(0x85000002));
    // More than sixteen declared arguments.
    EXPECT_EQ(probe.CallMethod(Cy_XString("overCounted"), args.get(), 1, result), -1);
    EXPECT_EQ(probe.calls, 0);
    EXPECT_EQ(result.ToInt32(), 99);

    // Eight doubles fill the sixteen words; one more double is refused.
    _OBJECTMETHODINFO spread = *MethodInfo(probe, "spread");
    EXPECT_EQ(probe.GetCallStackSize(spread.argInfo), 16);
    spread.argInfo.argCount = 9;
    // The type has to be added along with the count, since the size is summed from the declared
    // types.
    spread.argInfo.argTypes[8] = CY_ARG_DOUBLE;
    EXPECT_EQ(probe.GetCallStackSize(spread.argInfo), 18);
    // Nine doubles need 18 words, over the limit of 16. The declared size decides here; that a
    // single argument is passed makes no difference.
    EXPECT_EQ(probe.InvokeMethod(&spread, args.get(), 1, result), -1);
    EXPECT_EQ(probe.calls, 0);

    // The double takes two of the five words, so the other four types add three together and at
    // least one of them adds none.
    const _CY_FUNC_ARG_INFO mixed{5, CY_ARG_NONE, {CY_ARG_INT32, CY_ARG_DOUBLE, CY_ARG_XSTRING, 6, 34}};
    EXPECT_EQ(probe.GetCallStackSize(mixed), 5);
    const _CY_FUNC_ARG_INFO negative{-1, CY_ARG_NONE, {}};
    // A negative count must come out above the limit, so that the same size test which stops long
    // lists refuses it too.
    EXPECT_GT(probe.GetCallStackSize(negative), 16);
}

TEST(Cy_MemberAccess, TranslateObjectMessageAnswersThroughTheResult)
{
    ProbePtr hold(new Probe);
    Probe& probe = *hold;
    const auto args = Args({int32_t(1), int32_t(2), int32_t(3)});
    Cy_Variant result;
    // The row's handler answers 6; the dispatch itself always answers 0.
    EXPECT_EQ(probe.TranslateObjectMessage(0x401, args.get(), 3, result), 0);
    // method_echo ran once, so the message went through its row and not through MessageProc; the 3
    // in the result is its argc.
    EXPECT_EQ(probe.calls, 1);
    EXPECT_EQ(result.ToInt32(), 3);
    // No row has this id, so MessageProc answers. Its return code 3 is dropped, and its result is
    // 1026 + 1000 = 2026.
    EXPECT_EQ(probe.TranslateObjectMessage(0x402, args.get(), 3, result), 0);
    EXPECT_EQ(result.ToInt32(), 0x402 + 1000);
}
