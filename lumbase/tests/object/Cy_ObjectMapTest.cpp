// Member maps: merging with the base class, lookups, building once under
// concurrency, the 64-bit row layout and the sorted static tables.
#include "lumbase/object/Cy_ObjectMap.h"

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

class Base : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_length(Cy_Variant& out) const
    {
        out.Set(int32_t(1));
        return 1;
    }
    int32_t get_color(Cy_Variant& out) const
    {
        out.Set(int32_t(2));
        return 2;
    }
    int32_t set_color(const Cy_Variant&) { return 3; }
    virtual int32_t method_run(const Cy_Variant*, int, Cy_Variant&) { return 10; }
};

class Derived : public Base {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t get_length(Cy_Variant& out) const
    {
        out.Set(int32_t(4));
        return 4;
    }
    int32_t method_run(const Cy_Variant*, int, Cy_Variant&) override { return 20; }
    int32_t method_jump(const Cy_Variant*, int, Cy_Variant&) { return 30; }
};

// No rows of its own, so its maps are its base's names.
class Bare : public Cy_Object {
    CY_DECLARE_MEMBER_MAPS()
};

constexpr _MAP_OBJPROP_INFO kBaseProps[] = {
    CyPropRow<&Base::get_length>("length", 101, CY_PROPFLAG_READONLY, "Length Property"),
    CyPropRow<&Base::get_color, &Base::set_color>("color", 102, 0, "Color Property", "red"),
};
constexpr _MAP_OBJMETHOD_INFO kBaseMethods[] = {
    CyMethodRow<&Base::method_run>("run", "run()", 1, 0),
};
constexpr _MAP_OBJPROP_INFO kDerivedProps[] = {
    CyPropRow<&Derived::get_length>("length", 103, 0, "Derived Length"),
    CyPropRow<&Derived::get_length>("length", 104),  // a repeat in one table: the first row keeps the name
};
constexpr _MAP_OBJMETHOD_INFO kDerivedMethods[] = {
    CyMethodRow<&Derived::method_jump>("jump", "jump()"),
};

CY_IMPLEMENT_MEMBER_MAPS(Base, Cy_Object, kBaseProps, kBaseMethods)
CY_IMPLEMENT_MEMBER_MAPS(Derived, Base, kDerivedProps, kDerivedMethods)
CY_IMPLEMENT_MEMBER_MAPS(Bare, Cy_Object, {}, {})

std::vector<std::string> Names(const Cy_ObjectMapPtr& map)
{
    std::vector<std::string> names;
    for (int i = 0; i < CyObjMapCount(map); ++i)
        names.emplace_back(map->GetRow(i)->name);
    return names;
}

TEST(Cy_ObjectMap, DerivedRowOverridesTheBaseRowOfTheSameName)
{
    Cy_ObjectPtrT<Derived> object(new Derived);
    const Cy_Object* asObject = object.Get();

    EXPECT_EQ(Names(Derived::GetPropertyMapList()), (std::vector<std::string>{"length", "color"}));
    EXPECT_EQ(asObject->GetObjPropMapCount(), 2);
    const _MAP_OBJPROP_INFO* length = asObject->FindObjPropInfo("length");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length, &kDerivedProps[0]);
    EXPECT_EQ(length->info.propertyId, 103);
    EXPECT_EQ(asObject->FindObjPropInfo("color"), &kBaseProps[1]);
    EXPECT_EQ(asObject->FindObjPropInfo("Length"), nullptr) << "names compare case-sensitively";
    EXPECT_EQ(asObject->GetObjPropInfo(1), &kBaseProps[1]);
    EXPECT_EQ(asObject->GetObjPropInfo(2), nullptr);
    EXPECT_EQ(asObject->GetObjPropInfo(-1), nullptr);

    // The base keeps its own rows.
    EXPECT_EQ(Base::GetPropertyMapList()->FindRow("length"), &kBaseProps[0].item);

    // Own methods first, then the base's, then the root's two.
    EXPECT_EQ(Names(Derived::GetMethodMapList()),
              (std::vector<std::string>{"jump", "run", "getSetter", "getNumSetter"}));
}

TEST(Cy_ObjectMap, RowsCallTheOwningClassAndReachOverrides)
{
    Cy_ObjectPtrT<Derived> object(new Derived);
    Cy_Object* self = object.Get();
    Cy_Variant out, result;

    const _MAP_OBJPROP_INFO* length = self->FindObjPropInfo("length");
    EXPECT_EQ((self->*length->info.getter.byValue)(out), 4);
    EXPECT_EQ(out.GetInt32Raw(), 4);
    EXPECT_TRUE(CyHasGetter(&length->info));
    EXPECT_FALSE(CyHasSetter(&length->info));
    const _MAP_OBJPROP_INFO* color = self->FindObjPropInfo("color");
    EXPECT_TRUE(CyHasSetter(&color->info));
    EXPECT_EQ((self->*color->info.setter.byValue)(out), 3);

    // "run" is listed once, in the base; the virtual member reaches the override.
    const _MAP_OBJMETHOD_INFO* run = self->FindObjMethodInfo("run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ((self->*run->info.handler.byValue)(nullptr, 0, result), 20);
    EXPECT_NE(self->FindObjMethodInfo("getSetter"), nullptr);
    EXPECT_EQ(self->GetObjMethodInfo(self->GetObjMethodMapCount()), nullptr);
}

TEST(Cy_ObjectMap, RowsAreNaturalSizedAndLeadBackFromTheirDescriptions)
{
    // Rows hold pointers: their size follows the platform, and builders step
    // through a table by sizeof. A map from a four-row table holds exactly
    // its four names.
    static_assert(sizeof(_MAP_OBJPROP_INFO) > 72 && sizeof(_MAP_OBJMETHOD_INFO) > 108);
    static_assert(offsetof(_MAP_OBJPROP_INFO, item) == 0 && offsetof(_MAP_OBJMETHOD_INFO, item) == 0);
    EXPECT_EQ(CyPropInfoName(&kBaseProps[1].info), std::string("color"));
    EXPECT_EQ(CyPropInfoRow(&kBaseProps[1].info), &kBaseProps[1]);
    EXPECT_EQ(CyMethodInfoName(&kBaseMethods[0].info), std::string("run"));
    EXPECT_EQ(CyPropInfoName(nullptr), nullptr);

    const char* name = nullptr;
    uint32_t flags = 0;
    EXPECT_TRUE(CyPropertyRowNameAndFlags(&kBaseProps[0], name, flags));
    EXPECT_EQ(name, std::string("length"));
    EXPECT_EQ(flags, CY_PROPFLAG_READONLY);
    EXPECT_FALSE(CyPropertyRowNameAndFlags(nullptr, name, flags));

    Cy_MemberMapSlot slot;
    static constexpr _MAP_OBJPROP_INFO rows[] = {
        CyPropRow<&Base::get_color>("a", 1), CyPropRow<&Base::get_color>("b", 2),
        CyPropRow<&Base::get_color>("c", 3), CyPropRow<&Base::get_color>("d", 4)};
    EXPECT_EQ(Names(slot.Build(rows, nullptr)), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(Cy_ObjectMap, ClassesWithoutRowsAnswerEmptyOrTheirBase)
{
    Cy_ObjectPtrT<Bare> bare(new Bare);
    EXPECT_EQ(bare->GetObjPropMapCount(), 0);
    EXPECT_EQ(bare->GetObjPropInfo(0), nullptr);
    EXPECT_EQ(bare->FindObjPropInfo(""), nullptr);
    EXPECT_EQ(Names(bare->GetObjMethodMap()), (std::vector<std::string>{"getSetter", "getNumSetter"}));

    Cy_ObjectPtr plain(new Cy_Object);
    EXPECT_EQ(plain->GetObjPropMapCount(), 0);
    EXPECT_FALSE(Cy_Object::GetPropertyMapList().IsNull());
    EXPECT_EQ(plain->GetObjMethodMapCount(), 2);
    EXPECT_EQ(plain->GetObjMethodInfo(0)->item.name, std::string("getSetter"));
    EXPECT_EQ(plain->FindObjMethodInfo("getNumSetter"), plain->GetObjMethodInfo(1));
}

// Built by nobody before the race below.
class Raced : public Base {
    CY_DECLARE_MEMBER_MAPS()
public:
    int32_t method_a(const Cy_Variant*, int, Cy_Variant&) { return 0; }
};
constexpr _MAP_OBJMETHOD_INFO kRacedMethods[] = {
    CyMethodRow<&Raced::method_a>("a", "a()"),
    CyMethodRow<&Raced::method_a>("run", "run()"),
};
CY_IMPLEMENT_MEMBER_MAPS(Raced, Base, {}, kRacedMethods)

TEST(Cy_ObjectMap, ManyThreadsAskingFirstGetOneMapBuiltOnce)
{
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<const Cy_ObjectMapObject*> seen(kThreads);
    std::vector<int> counts(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            const Cy_ObjectMapPtr& map = Raced::GetMethodMapList();
            seen[t] = map.Get();
            counts[t] = CyObjMapCount(map);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(seen[t], seen[0]);
        EXPECT_EQ(counts[t], 4) << "a, run, getSetter, getNumSetter: each once";
    }
    EXPECT_EQ(seen[0]->GetRefCount(), 1) << "one holder: the class's";
    EXPECT_EQ(seen[0]->FindRow("run"), &kRacedMethods[1].item);
    Cy_ObjectPtrT<Raced> raced(new Raced);
    EXPECT_EQ(&raced->GetObjMethodMap(), &Raced::GetMethodMapList());
}

TEST(Cy_ObjectMap, MapObjectIsAnArray)
{
    const Cy_ObjectMapPtr& map = Derived::GetPropertyMapList();
    EXPECT_EQ(map->GetTypeName(), std::string("ObjectMap"));
    EXPECT_EQ(map->IsInstanceOf("ArrayBase"), 1);
    EXPECT_EQ(map->IsInstanceOf(Cy_ObjectMapObject::_TypeCode()), 1);
    EXPECT_EQ(map->IsArrayObject(), 1);
    EXPECT_EQ(map->GetCount(), 2);
}

// --- sorted static tables ------------------------------------------------------------

TEST(Cy_ObjectMap, StatusTablesSortAndBinarySearchByName)
{
    _MAP_OBJSTATUS_INFO statuses[] = {
        {{CY_MAP_STATUS, "selected"}, 88004, 14, 0, "select"},
        {{CY_MAP_STATUS, "enabled"}, 88001, 1, 1, "enable status"},
        {{CY_MAP_STATUS, "mouseover"}, 88007, 17, 0, "mouse over"},
        {{CY_MAP_STATUS, "disabled"}, 88001, 2, 0, "disable status"},
        {{CY_MAP_STATUS, "focused"}, 88003, 12, 0, "focus"},
    };
    SortObjStatusMap(statuses, 5);
    const char* sorted[] = {"disabled", "enabled", "focused", "mouseover", "selected"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(statuses[i].item.name, std::string(sorted[i]));
        EXPECT_EQ(FindObjStatusFuncIdx(statuses, 5, sorted[i]), i);
    }
    EXPECT_EQ(statuses[2].statusValue, 12) << "rows move whole";
    EXPECT_EQ(FindObjStatusFuncIdx(statuses, 5, "pushed"), -1);
    EXPECT_EQ(FindObjStatusFuncIdx(statuses, 5, ""), -1);
    EXPECT_EQ(FindObjStatusFuncIdx(nullptr, 5, "focused"), -1);

    _MAP_OBJPSEUDO_INFO pseudo[] = {
        {{CY_MAP_PSEUDO, "pushed"}, 0, 15, 0, "pushed"},
        {{CY_MAP_PSEUDO, ""}, 0, 0, 0, "first"},
        {{CY_MAP_PSEUDO, "blinked"}, 0, 0, 0, "blinked"},
    };
    SortObjPseudoMap(pseudo, 3);
    EXPECT_EQ(FindObjPseudoFuncIdx(pseudo, 3, nullptr), 0) << "empty orders first and equals null";
    EXPECT_EQ(FindObjPseudoFuncIdx(pseudo, 3, "pushed"), 2);

    _MAP_OBJPROP_INFO props[] = {kBaseProps[1], kBaseProps[0]};
    SortObjPropMap(props, 2);
    EXPECT_EQ(FindObjPropFuncIdx(props, 2, "length"), 1);
    EXPECT_EQ(props[1].info.propertyId, 101);
}

}  // namespace
