// Class objects: the inner-class exports, the buffer class object before and
// after registration, the access test by relation, field sharing, the default
// script-class object and typed nulls walking the class chain.
#include "lumbase/object/Cy_ClassObjectBase.h"

#include "lumbase/object/Cy_BufferedObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "value/Cy_VariantTypes_p.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A script class declared with the singleton pattern, whose members carry
// the access flags.
class Guarded : public Cy_Object {
    CY_DECLARE_CLASS_OBJECT(Guarded)
    CY_DECLARE_MEMBER_MAPS()
public:
    const char* GetTypeName() const override { return _TypeName(); }
    int32_t get_value(Cy_Variant& out) const
    {
        out.Set(int32_t(1));
        return 0;
    }
    int32_t method_run(const Cy_Variant*, int, Cy_Variant&) { return 0; }
};

constexpr _MAP_OBJPROP_INFO kGuardedProps[] = {
    CyPropRow<&Guarded::get_value>("open", 1, 0),
    CyPropRow<&Guarded::get_value>("family", 2, CY_PROPFLAG_ACCESS_1),
    CyPropRow<&Guarded::get_value>("inner", 3, CY_PROPFLAG_ACCESS_2),
    // A property's flags decide even when a method has the same name.
    CyPropRow<&Guarded::get_value>("shadow", 4, 0),
};
constexpr _MAP_OBJMETHOD_INFO kGuardedMethods[] = {
    CyMethodRow<&Guarded::method_run>("innerRun", "innerRun()", 0, 0, 1, CY_PROPFLAG_ACCESS_2),
    CyMethodRow<&Guarded::method_run>("shadow", "shadow()", 0, 0, 1, CY_PROPFLAG_ACCESS_2),
};

CY_IMPLEMENT_MEMBER_MAPS(Guarded, Cy_Object, kGuardedProps, kGuardedMethods)
CY_IMPLEMENT_CLASS_OBJECT(Guarded, Cy_Object, 0)

// What the registering library does with lumbase's row 0, undone at the end
// of the test so that the process-wide class object stays as loaded.
class RegisteredBuffer : public ::testing::Test {
protected:
    void SetUp() override
    {
        classObject = CreateInnerClass(0);
        ASSERT_NE(classObject, nullptr);
        savedName = classObject->GetClassName();
        savedStatus = classObject->GetStatus();
        classObject->SetClassName(GetInnerClassName(0));
        const int32_t status = GetInnerClassStatEx(0);
        if ((status & 0x0F) != 1)
            classObject->SetStatus(classObject->GetStatus() + 0x100);
        if ((status >> 4 & 0x0F) == 1)
            classObject->SetStatus(classObject->GetStatus() + 0x10);
    }
    void TearDown() override
    {
        classObject->SetClassName(savedName);
        classObject->SetStatus(savedStatus);
    }

    Cy_ClassObjectBase* classObject = nullptr;
    const char* savedName = nullptr;
    uint32_t savedStatus = 0;
};

}  // namespace

TEST(Cy_InnerClassTable, ExportsAnswerForTheTwoRowsAndRefuseEveryOtherIndex)
{
    EXPECT_EQ(GetInnerClassMapCount(), 2);
    EXPECT_STREQ(GetInnerClassName(0), "Buffer");
    EXPECT_STREQ(GetInnerClassName(1), "UserEvent");
    EXPECT_EQ(GetInnerClassStatEx(0), 0);
    EXPECT_EQ(GetInnerClassStatEx(1), 0x11);
    EXPECT_EQ(GetInnerClassGroup(0), 13);
    EXPECT_EQ(GetInnerClassGroup(1), 13);

    for (int32_t index : {2, 3, -1, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(GetInnerClassName(index), nullptr);
        EXPECT_EQ(CreateInnerClass(index), nullptr);
        // Outside the table no row is read.
        EXPECT_EQ(GetInnerClassStatEx(index), -1);
        EXPECT_EQ(GetInnerClassGroup(index), -1);
    }
}

TEST(Cy_InnerClassTable, CreateInnerClassHandsOutTheLoadedClassObjectWithoutAReference)
{
    Cy_ClassObjectBase* first = CreateInnerClass(0);
    ASSERT_NE(first, nullptr);
    const int32_t count = first->GetRefCount();
    EXPECT_EQ(count, 1);  // the library's global
    EXPECT_EQ(CreateInnerClass(0), first);
    EXPECT_EQ(first->GetRefCount(), count);
    EXPECT_EQ(first, Cy_BufferedObject::GetClassObject());

    EXPECT_STREQ(first->GetTypeName(), "Cy_BufferedObjectClassObject");
    EXPECT_EQ(first->IsInstanceOf("Cy_BufferedObjectClassObject"), 1);
    EXPECT_EQ(first->IsInstanceOf("ClassObjectBase"), 1);
    EXPECT_EQ(first->IsInstanceOf("Object"), 1);
    EXPECT_EQ(first->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()), 1);
    EXPECT_EQ(first->IsInstanceOf("Buffer"), 0);
    EXPECT_STREQ(first->GetClassName(), "Cy_BufferedObject");
    EXPECT_EQ(first->GetClassFlags(), 1u);
    EXPECT_EQ(first->GetStatus(), 0u);
}

TEST(Cy_InnerClassTable, UserEventRowHoldsTheEventClassObject)
{
    Cy_ClassObjectBase* events = CreateInnerClass(1);
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(CreateInnerClass(1), events);
    EXPECT_STREQ(events->GetTypeName(), "Cy_EventObjectClassObject");
    EXPECT_EQ(events->GetClassFlags(), 0u);
    EXPECT_EQ(events->GetStatus(), 0u);
}

TEST_F(RegisteredBuffer, InstancesTakeTheRegisteredNameAsTheirType)
{
    EXPECT_EQ(classObject->GetStatus(), 0x100u);
    Cy_Variant text;
    EXPECT_EQ(classObject->ConvToValue(text), 1);
    EXPECT_EQ(text.GetTag(), CY_VT_STRING);
    EXPECT_EQ(text.ToString(), Cy_XString("Buffer"));

    Cy_ObjectPtr instance(classObject->CreateInstanceObject());
    ASSERT_FALSE(instance.IsNull());
    EXPECT_EQ(instance->GetRefCount(), 1);  // created at 0, ours is the only reference
    EXPECT_STREQ(instance->GetTypeName(), "Buffer");
    EXPECT_EQ(Cy_BufferedObject::_TypeName(), GetInnerClassName(0));
    EXPECT_EQ(Cy_BufferedObject::_TypeCode(), reinterpret_cast<uintptr_t>(GetInnerClassName(0)));
    EXPECT_EQ(instance->IsInstanceOf(Cy_BufferedObject::_TypeCode()), 1);
    EXPECT_EQ(instance->IsInstanceOf("Buffer"), 1);
    EXPECT_EQ(instance->IsInstanceOf("Object"), 1);
    EXPECT_EQ(instance->IsInstanceOf("Cy_BufferedObject"), 0);
}

TEST_F(RegisteredBuffer, CloneIsANewClassObjectOfTheSameKindWithTheSameData)
{
    Cy_ObjectPtr shared(new Cy_BufferedObject);
    classObject->SetSharedObject(0, shared);
    classObject->SetBaseValue(7);

    Cy_ClassObjectBasePtr clone(classObject->GetCloneObj());
    ASSERT_FALSE(clone.IsNull());
    EXPECT_NE(clone.Get(), classObject);
    EXPECT_EQ(clone->GetRefCount(), 1);
    EXPECT_STREQ(clone->GetTypeName(), "Cy_BufferedObjectClassObject");
    EXPECT_EQ(clone->GetClassName(), classObject->GetClassName());
    EXPECT_EQ(clone->GetStatus(), 0x100u);
    EXPECT_EQ(clone->GetBaseValue(), 7);
    EXPECT_EQ(clone->GetSharedObject(0), shared.Get());
    EXPECT_EQ(shared->GetRefCount(), 3);

    classObject->ClearData();
    EXPECT_EQ(classObject->GetBaseValue(), 0);
    EXPECT_EQ(classObject->GetSharedObject(0), nullptr);
    EXPECT_EQ(shared->GetRefCount(), 2);
}

TEST(Cy_ClassObjectBase, CanAccessByRelation)
{
    Cy_ClassObjectBase* guard = Guarded::GetClassObject();
    ASSERT_NE(guard, nullptr);
    // Relations 4 and -1 are not known and get the most restricted answer.
    const int relations[] = {0, 1, 2, 3, 4, -1};
    const struct {
        const char* name;
        int expected[6];
    } rows[] = {
        {"open", {1, 1, 1, 1, 1, 1}},
        {"family", {0, 0, 1, 1, 0, 0}},
        {"inner", {0, 0, 1, 0, 0, 0}},
        {"innerRun", {0, 0, 1, 0, 0, 0}},
        {"shadow", {1, 1, 1, 1, 1, 1}},
        {"unknown", {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& row : rows)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(guard->CanAccess(Cy_XString(row.name), relations[i]), row.expected[i])
                << row.name << " relation " << relations[i];

    // The base class object has no instance maps: it refuses nothing.
    Cy_ClassObjectBasePtr plain(Cy_Object().CreateUserClassObject("Plain"));
    EXPECT_EQ(plain->CanAccess(Cy_XString("family"), 0), 1);
}

TEST(Cy_ClassObjectBase, FromObjectSharesFromClassObjectsAndIgnoresOtherObjects)
{
    Cy_ObjectPtr base(new Cy_BufferedObject), first(new Cy_BufferedObject), second(new Cy_BufferedObject);
    Cy_ClassObjectBasePtr source(Cy_Object().CreateUserClassObject("Source"));
    source->SetSharedObject(0, first);
    source->SetSharedObject(1, second);
    source->SetBaseValue(5);
    source->SetStatus(0x110);
    source->SetClassFlags(0x14);

    Cy_ClassObjectBasePtr target(Cy_Object().CreateUserClassObject("Target"));
    target->SetSharedObject(0, base);
    target->SetClassFlags(0x04);

    // Not a class object: nothing changes.
    target->FromObject(first);
    EXPECT_STREQ(target->GetClassName(), "Target");
    EXPECT_EQ(target->GetSharedObject(0), base.Get());

    target->FromObject(source);
    EXPECT_STREQ(target->GetClassName(), "Source");
    EXPECT_EQ(target->GetClassName(), source->GetClassName());  // the pointer, not a copy
    EXPECT_EQ(target->GetSharedObject(0), first.Get());
    EXPECT_EQ(target->GetSharedObject(1), second.Get());
    EXPECT_EQ(target->GetBaseValue(), 5);
    EXPECT_EQ(target->GetStatus(), 0x110u);
    EXPECT_EQ(target->GetClassFlags(), 0x04u);  // class flags stay the target's
    EXPECT_EQ(base->GetRefCount(), 1);           // the replaced reference went
    EXPECT_EQ(first->GetRefCount(), 3);
}

TEST(Cy_ClassObjectBase, DefaultScriptClassObject)
{
    static const char name[] = "MyClass";
    Cy_ClassObjectBase* created = Cy_Object().CreateUserClassObject(name);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetRefCount(), 0);
    Cy_ClassObjectBasePtr hold(created);

    EXPECT_STREQ(created->GetTypeName(), "UserClassObject");
    for (const char* type : {"UserClassObject", "ClassObjectBase", "Object"})
        EXPECT_EQ(created->IsInstanceOf(type), 1) << type;
    EXPECT_EQ(created->GetClassName(), name);
    EXPECT_EQ(created->GetStyleTypeName(), name);
    EXPECT_EQ(created->GetClassFlags(), 0u);
    EXPECT_EQ(created->GetStatus(), 0u);
    {
        // The script engine gives it instances of the script class.
        Cy_ObjectPtr instance(created->CreateInstanceObject());
        ASSERT_NE(instance.Get(), nullptr);
        EXPECT_STREQ(instance->GetTypeName(), "UserInstanceObject");
        EXPECT_EQ(instance->GetClassObjectBase(), created);
        instance->Destroy();
    }
    EXPECT_EQ(created->CreateComponentInstance(nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(CyObjMapCount(created->GetInstanceObjPropertyMap()), 0);

    // Its five references go with it.
    Cy_ObjectPtr held(new Cy_BufferedObject);
    static_cast<Cy_UserClassObject*>(created)->SetUserObject(4, held);
    EXPECT_EQ(held->GetRefCount(), 2);
    hold.Release();
    EXPECT_EQ(held->GetRefCount(), 1);
}

TEST(Cy_ClassObjectBase, TypedNullAnswersForItsClassAndItsBaseClasses)
{
    static const char derivedName[] = "Derived";
    static const char baseName[] = "BaseClass";
    Cy_ClassObjectBasePtr base(Cy_Object().CreateUserClassObject(baseName));
    Cy_ClassObjectBasePtr derived(Cy_Object().CreateUserClassObject(derivedName));
    derived->SetBaseClassObject(base);

    EXPECT_EQ(CyTypedNullIsInstanceOf(derived, "Derived", 0), 1);
    EXPECT_EQ(CyTypedNullIsInstanceOf(derived, "BaseClass", 0), 1);
    EXPECT_EQ(CyTypedNullIsInstanceOf(derived, nullptr, reinterpret_cast<uintptr_t>(baseName)), 1);
    EXPECT_EQ(CyTypedNullIsInstanceOf(base, "Derived", 0), 0);
    EXPECT_EQ(CyTypedNullIsInstanceOf(derived, "Other", 0), 0);
    EXPECT_EQ(CyTypedNullIsInstanceOf(derived, "", 0), 0);
    EXPECT_EQ(CyTypedNullIsInstanceOf(derived, nullptr, 0), 0);
    EXPECT_EQ(CyTypedNullIsInstanceOf(nullptr, "Derived", 0), 0);

    // A chain that loops back ends.
    base->SetBaseClassObject(derived);
    EXPECT_EQ(CyTypedNullIsInstanceOf(derived, "Other", 0), 0);
    base->SetBaseClassObject(nullptr);
}
