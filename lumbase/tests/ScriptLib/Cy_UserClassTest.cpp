// The native faces of script classes: the access table of a class object,
// its static members, and what an instance made by a script answers to
// native callers (name, text, members through the super chain).
#include "Cy_ScriptTestHost.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/ScriptLib/Cy_UserClassMapInfo.h"
#include "lumbase/ScriptLib/Cy_UserInstanceObject.h"

#include <gtest/gtest.h>

namespace {

Cy_Object* ObjectNamed(Cy_Object* owner, const char* name)
{
    Cy_Variant value;
    if (owner->GetVariable(Cy_XString(name), value, 0) != 0)
        return nullptr;
    const Cy_Variant& v = value.Deref();
    return v.GetTag() == CY_VT_OBJECT ? v.GetObjectRaw() : nullptr;
}

TEST(UserClass, AccessTableAndStaticMembers)
{
    Cy_ObjectPtrT<ScriptTestHost> host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("class A { private var p = 1; protected var q = 2; var r = 3; static var s = 4; }\n", result),
              0);
    auto* a = dynamic_cast<Cy_UserClassObject*>(ObjectNamed(host, "A"));
    ASSERT_NE(a, nullptr);
    // Rows: member, then the answer for relations 0 none, 1 outside,
    // 2 the class itself, 3 through the super chain.
    struct Row {
        const char* member;
        int answers[4];
    };
    const Row rows[] = {
        {"p", {0, 0, 1, 0}},
        {"q", {0, 0, 1, 1}},
        {"r", {1, 1, 1, 1}},
        {"unknown", {1, 1, 1, 1}},
    };
    for (const Row& row : rows)
        for (int relation = 0; relation < 4; ++relation)
            EXPECT_EQ(a->CanAccess(Cy_XString(row.member), relation), row.answers[relation])
                << row.member << " relation " << relation;

    Cy_Variant s;
    ASSERT_EQ(a->GetVariable(Cy_XString("s"), s, 0), 0);
    EXPECT_EQ(s.ToInt32(), 4);
    EXPECT_EQ(a->AddVariable(Cy_XString("t"), Cy_Variant(int32_t(1)), 0), -1);
    EXPECT_EQ(a->AddVariable(Cy_XString("t"), Cy_Variant(int32_t(1)), 3), 0);
    EXPECT_EQ(a->DelVariable(Cy_XString("missing")), -5);
}

TEST(UserClass, InstancesAnswerNativeCallers)
{
    Cy_ObjectPtrT<ScriptTestHost> host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("class Base { var name = \"first\"; var shared = 5; }\n"
                        "class Item extends Base { var own = 1; }\n"
                        "var item = new Item();\n"
                        "var other = new Item();\n"
                        "other.own = 2;\n",
                        result),
              0);
    auto* item = dynamic_cast<Cy_UserInstanceObject*>(ObjectNamed(host, "item"));
    auto* other = dynamic_cast<Cy_UserInstanceObject*>(ObjectNamed(host, "other"));
    ASSERT_TRUE(item && other);
    Cy_XString text;
    item->ConvToString(text);
    EXPECT_EQ(text, "Item");
    // "name" lives on the base instance and is reached through it.
    EXPECT_STREQ(item->GetName(), "first");
    item->SetName("renamed");
    EXPECT_STREQ(item->GetName(), "renamed");
    EXPECT_STREQ(other->GetName(), "first");
    Cy_Variant own;
    ASSERT_EQ(item->GetProperty(Cy_XString("own"), own), 0);
    EXPECT_EQ(own.ToInt32(), 1);
    ASSERT_NE(item->GetSuperObject(), nullptr);
    EXPECT_EQ(item->GetSuperObject()->GetDerivedObject(), item);
    // Enumeration: the own members, then the base instance's, then the end.
    std::string names;
    Cy_XString name;
    for (int at = item->GetNextEnumerable(-1, name, 0); at >= 0; at = item->GetNextEnumerable(at, name, 0))
        names += std::string(name.GetString()) + ",";
    EXPECT_EQ(names, "own,name,shared,");
}

// A native reader of an accessor member gets what a script reading it
// would get, never the accessor function: a setter-only member reads as
// undefined, on the instance and through its super chain alike.
TEST(UserClass, AccessorsReadByNativeCallers)
{
    Cy_ObjectPtrT<ScriptTestHost> host(new ScriptTestHost);
    Cy_Variant result;
    ASSERT_EQ(host->Run("class Base { var w = 6; function set only(v) { this.w = v; }\n"
                        "  function get both() { return this.w * 2; } function set both(v) { this.w = v; } }\n"
                        "class Item extends Base { function set mine(v) { this.w = v + 1; } }\n"
                        "var base = new Base(); var item = new Item();\n",
                        result),
              0);
    auto* base = dynamic_cast<Cy_UserInstanceObject*>(ObjectNamed(host, "base"));
    auto* item = dynamic_cast<Cy_UserInstanceObject*>(ObjectNamed(host, "item"));
    ASSERT_TRUE(base && item);
    struct Row {
        Cy_UserInstanceObject* object;
        const char* member;
        const char* text;  // nullptr: undefined
    };
    const Row rows[] = {
        {base, "only", nullptr}, {item, "only", nullptr}, {item, "mine", nullptr},
        {base, "both", "12"},    {item, "both", "12"},    {item, "w", "6"},
    };
    for (const Row& row : rows) {
        Cy_Variant value(Cy_XString("stale"));
        ASSERT_EQ(row.object->GetProperty(Cy_XString(row.member), value), 0) << row.member;
        if (row.text)
            EXPECT_EQ(value.ToString(), row.text) << row.member;
        else
            EXPECT_EQ(value.GetTag(), CY_VT_EMPTY) << row.member;
    }
    // The setter still takes a native store.
    ASSERT_EQ(item->SetProperty(Cy_XString("mine"), Cy_Variant(int32_t(9))), 0);
    Cy_Variant w;
    ASSERT_EQ(item->GetProperty(Cy_XString("w"), w), 0);
    EXPECT_EQ(w.ToInt32(), 10);
}

// The member records answer their type names, and only the derived
// records take their accessors.
TEST(UserClass, MemberRecordsSupportOnlyTheirOwnAccessors)
{
    Cy_ObjectPtrT<Cy_UserClassMapInfo> base(new Cy_UserClassMapInfo);
    Cy_ObjectPtrT<Cy_UserClassPropMapInfo> property(new Cy_UserClassPropMapInfo);
    Cy_ObjectPtrT<Cy_UserClassMethodMapInfo> method(new Cy_UserClassMethodMapInfo);
    EXPECT_STREQ(base->GetTypeName(), "UserClassMapInfo");
    EXPECT_STREQ(property->GetTypeName(), "UserClassPropMapInfo");
    EXPECT_STREQ(method->GetTypeName(), "UserClassMethodMapInfo");
    EXPECT_TRUE(property->IsInstanceOf("UserClassMapInfo"));

    Cy_Variant value(int32_t(7));
    EXPECT_EQ(base->get_property(value), -2);
    EXPECT_EQ(base->set_property(value), -2);
    EXPECT_EQ(base->method_call(nullptr, 0, value), -2);
    EXPECT_EQ(property->get_property(value), 0);
    EXPECT_EQ(property->set_property(value), 0);
    EXPECT_EQ(property->method_call(nullptr, 0, value), -2);
    EXPECT_EQ(method->method_call(nullptr, 0, value), 0);
    EXPECT_EQ(method->get_property(value), -2);
    EXPECT_EQ(value.ToInt32(), 7);
}

}  // namespace
