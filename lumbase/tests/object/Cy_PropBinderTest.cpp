#include "lumbase/object/Cy_PropBinder.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ObjectMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An object with one writable property "value", a read-only "fixed" and a
// count of the writes that reached it.
class Holder : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_value(Cy_Variant& out) const
    {
        out.SetValue(value);
        return CY_OK;
    }
    int32_t set_value(const Cy_Variant& given)
    {
        value.SetValue(given.Deref());
        ++writes;
        return CY_OK;
    }

    Cy_Variant value;
    int writes = 0;
};

constexpr _MAP_OBJPROP_INFO kHolderProps[] = {
    CyPropRow<&Holder::get_value, &Holder::set_value>("value", 1),
    CyPropRow<&Holder::get_value>("fixed", 2, CY_PROPFLAG_READONLY),
};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Holder, Cy_Object, kHolderProps, {})

namespace {

std::string Text(const Cy_Variant& v)
{
    const Cy_XString text = v.ToString();
    return text.GetString() ? text.GetString() : "";
}

class CyPropBinderTest : public ::testing::Test {
protected:
    // A binder of holder's "value" made the way scripts make it.
    Cy_PropBinder* Bind(bool numeric, const char* property = "value")
    {
        const Cy_Variant name{Cy_XString(property)};
        result = Cy_Variant();
        if (numeric)
            CyGetNumSetter(holder.Get(), &name, 1, result);
        else
            CyGetSetter(holder.Get(), &name, 1, result);
        return dynamic_cast<Cy_PropBinder*>(result.GetObjectRaw());
    }
    int32_t Call(Cy_PropBinder* binder, const char* method, const Cy_Variant& arg, Cy_Variant& out)
    {
        return binder->CallMethod(Cy_XString(method), &arg, 1, out);
    }

    Cy_ObjectPtrT<Holder> holder{new Holder};
    Cy_Variant result;
};

}  // namespace

TEST_F(CyPropBinderTest, CompoundAssignmentsWriteAndAnswer)
{
    struct Row {
        const char* method;
        int32_t start;
        Cy_Variant arg;
        double written;
        double answered;
    };
    const Row rows[] = {
        {"set", 1, Cy_Variant(int32_t(9)), 9, 9},
        {"addset", 3, Cy_Variant(int32_t(4)), 7, 7},
        {"subset", 3, Cy_Variant(int32_t(4)), -1, -1},
        {"mulset", 3, Cy_Variant(int32_t(4)), 12, 12},
        {"divset", 7, Cy_Variant(int32_t(2)), 3.5, 3.5},
        {"modset", -7, Cy_Variant(int32_t(3)), -1, -1},
        {"andset", 6, Cy_Variant(int32_t(3)), 2, 2},
        {"orset", 6, Cy_Variant(int32_t(3)), 7, 7},
        {"xorset", 6, Cy_Variant(int32_t(3)), 5, 5},
        {"lshset", 3, Cy_Variant(int32_t(2)), 12, 12},
        {"rshset", -8, Cy_Variant(int32_t(1)), -4, -4},
        {"zrshset", -2, Cy_Variant(int32_t(1)), 2147483647, 2147483647},
        {"preInc", 4, Cy_Variant(), 5, 5},
        {"preDec", 4, Cy_Variant(), 3, 3},
        {"postInc", 4, Cy_Variant(), 5, 4},
        {"postDec", 4, Cy_Variant(), 3, 4},
    };
    for (const bool numeric : {false, true}) {
        for (const Row& row : rows) {
            holder->value = row.start;
            Cy_PropBinder* binder = Bind(numeric);
            ASSERT_NE(nullptr, binder);
            Cy_Variant out;
            ASSERT_EQ(CY_OK, Call(binder, row.method, row.arg, out)) << row.method;
            EXPECT_EQ(row.written, holder->value.ToDouble()) << row.method << " numeric " << numeric;
            EXPECT_EQ(row.answered, out.ToDouble()) << row.method << " numeric " << numeric;
        }
    }
}

TEST_F(CyPropBinderTest, NumericBinderReadsAnInteger)
{
    Cy_Variant out;
    holder->value = Cy_XString("5");
    ASSERT_EQ(CY_OK, Call(Bind(false), "addset", Cy_Variant(int32_t(1)), out));
    EXPECT_EQ(CY_VT_STRING, holder->value.GetTag());
    EXPECT_EQ("51", Text(holder->value));

    holder->value = Cy_XString("5");
    ASSERT_EQ(CY_OK, Call(Bind(true), "addset", Cy_Variant(int32_t(1)), out));
    ASSERT_EQ(CY_VT_INT32, holder->value.GetTag());
    EXPECT_EQ(6, holder->value.GetInt32Raw());
    EXPECT_EQ(6, out.GetInt32Raw());
}

TEST_F(CyPropBinderTest, FailuresLeaveThingsAlone)
{
    // getSetter without an argument leaves its result untouched.
    Cy_Variant untouched(int32_t(77));
    EXPECT_EQ(CY_OK, CyGetSetter(holder.Get(), nullptr, 0, untouched));
    EXPECT_EQ(77, untouched.GetInt32Raw());

    // A read-only property refuses the write: result untouched.
    holder->value = int32_t(4);
    Cy_Variant out(Cy_XString("kept"));
    ASSERT_EQ(CY_OK, Call(Bind(false, "fixed"), "set", Cy_Variant(int32_t(1)), out));
    EXPECT_EQ("kept", Text(out));
    // A compound on it computes, but the refused write is not reported.
    ASSERT_EQ(CY_OK, Call(Bind(false, "fixed"), "addset", Cy_Variant(int32_t(1)), out));
    EXPECT_EQ(5, out.ToInt32());
    EXPECT_EQ(4, holder->value.GetInt32Raw());
    EXPECT_EQ(0, holder->writes);

    // A property that does not exist: nothing read, nothing written.
    for (const bool numeric : {false, true}) {
        Cy_PropBinder* binder = Bind(numeric, "missing");
        Cy_Variant step = Cy_XString("kept");
        ASSERT_EQ(CY_OK, binder->CallMethod(Cy_XString("postInc"), nullptr, 0, step));
        ASSERT_EQ(CY_OK, Call(binder, "mulset", Cy_Variant(int32_t(2)), step));
        EXPECT_EQ(0, holder->writes);
    }

    // No target: every method answers 0 and does nothing.
    Cy_ObjectPtrT<Cy_PropBinder> unbound(new Cy_PropBinder);
    Cy_Variant r(int32_t(3));
    for (const char* method : {"set", "addset", "preInc", "postDec", "zrshset"})
        EXPECT_EQ(CY_OK, Call(unbound.Get(), method, Cy_Variant(int32_t(1)), r)) << method;
    EXPECT_EQ(3, r.GetInt32Raw());
}

TEST_F(CyPropBinderTest, ReadOnlyMembersAndIdentity)
{
    // The property value is kept as given, also when it is not a text.
    const Cy_Variant seven(int32_t(7));
    Cy_Variant made;
    CyGetSetter(holder.Get(), &seven, 1, made);
    auto* binder = dynamic_cast<Cy_PropBinder*>(made.GetObjectRaw());
    ASSERT_NE(nullptr, binder);
    Cy_Variant v;
    ASSERT_EQ(CY_OK, binder->GetProperty(Cy_XString("pthis"), v));
    EXPECT_EQ(holder.Get(), v.GetObjectRaw());
    ASSERT_EQ(CY_OK, binder->GetProperty(Cy_XString("prop"), v));
    ASSERT_EQ(CY_VT_INT32, v.GetTag());
    EXPECT_EQ(7, v.GetInt32Raw());
    EXPECT_NE(CY_OK, binder->SetProperty(Cy_XString("prop"), Cy_Variant(int32_t(1))));
    EXPECT_EQ(102, binder->FindObjPropInfo("pthis")->info.propertyId);
    EXPECT_EQ(100, binder->FindObjPropInfo("pthis")->info.typeCode);
    EXPECT_EQ(5, binder->FindObjPropInfo("prop")->info.typeCode);
    EXPECT_EQ(1014, binder->FindObjMethodInfo("preDec")->info.methodTag);

    EXPECT_STREQ("PropBinder", binder->GetTypeName());
    EXPECT_EQ(1, binder->IsInstanceOf("Object"));
    EXPECT_EQ(0, binder->IsInstanceOf("NumPropBinder"));
    Cy_Variant numeric;
    CyGetNumSetter(holder.Get(), &seven, 1, numeric);
    Cy_Object* num = numeric.GetObjectRaw();
    ASSERT_NE(nullptr, num);
    EXPECT_STREQ("NumPropBinder", num->GetTypeName());
    for (const char* name : {"NumPropBinder", "PropBinder", "Object"})
        EXPECT_EQ(1, num->IsInstanceOf(name)) << name;
    EXPECT_EQ(binder->GetObjMethodMap().Get(), num->GetObjMethodMap().Get());

    // A binder keeps its target alive until rebound.
    const int32_t held = holder->GetRefCount();
    Cy_ObjectPtrT<Holder> other(new Holder);
    binder->Set(other.Get(), Cy_Variant(Cy_XString("value")));
    EXPECT_EQ(held - 1, holder->GetRefCount());
    EXPECT_EQ(2, other->GetRefCount());
}

TEST_F(CyPropBinderTest, EveryObjectHandsOutBindersByMethodName)
{
    holder->value.SetValue(int32_t{5});
    const Cy_Variant name{Cy_XString("value")};
    for (const char* method : {"getSetter", "getNumSetter"}) {
        Cy_Variant binder;
        ASSERT_EQ(holder->CallMethod(Cy_XString(method), &name, 1, binder), CY_OK) << method;
        auto* bound = dynamic_cast<Cy_PropBinder*>(binder.GetObjectRaw());
        ASSERT_NE(bound, nullptr) << method;
        Cy_Variant out;
        ASSERT_EQ(Call(bound, "addset", Cy_Variant(int32_t{1}), out), CY_OK) << method;
    }
    EXPECT_EQ(Text(holder->value), "7");
}
