// The one template of the constant classes (VirtualKey, DeviceButton,
// ShowSIPType): script classes whose class object publishes a table of
// fixed codes as read-only integer properties (VirtualKey.escape), so that
// no instance is needed to read them.
//
// 1. An instance keeps only its name and the class object that made it;
//    its constructor refuses (-1), as every constant class's does.
// 2. The class object reads the entry at place Index of the class's table
//    (Class::Constants()) through GetConstant<Index>, the getter the rows
//    of CyConstantRows name (VirtualKey.escape, DeviceButton.HOME).
// 3. Each class still declares its own type, member maps and singleton
//    (its type name, its class object's type name and its rows are its
//    own, and the singleton lives in the library, never in an includer);
//    what is alike is here once.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

// The rows of a constant class's class object: one read-only integer
// property per entry of its table, read through GetConstant<Index>, with
// category 8 and its own name as its help text.
struct Cy_NamedConstant {
    const char* name;
    int32_t code;
};

namespace cy_constants {

template <class ClassObject, size_t Count, size_t... Index>
constexpr std::array<_MAP_OBJPROP_INFO, Count> Rows(const Cy_NamedConstant (&table)[Count],
                                                    std::index_sequence<Index...>)
{
    return {CyPropRow<&ClassObject::template GetConstant<Index>>(table[Index].name, -1, 0, table[Index].name)...};
}

}  // namespace cy_constants

// The class object's property rows, one per entry of table, in its order.
template <class ClassObject, size_t Count>
constexpr std::array<_MAP_OBJPROP_INFO, Count> CyConstantRows(const Cy_NamedConstant (&table)[Count])
{
    return cy_constants::Rows<ClassObject>(table, std::make_index_sequence<Count>());
}

// The instance side: Class derives from Cy_ConstantClass<Class>.
template <class Class>
class Cy_ConstantClass : public Cy_Object {
public:
    Cy_ClassObjectBase* GetClassObjectBase() const override { return m_classObject; }
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override
    {
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);
    }

    const Cy_XString& GetNameText() const { return m_name; }
    // The name text ("" when none); SetName keeps a copy.
    const char* GetName() const override { return m_name.GetString() ? m_name.GetString() : ""; }
    void SetName(const char* name) override { m_name = name ? name : ""; }
    // Keeps the variant's text as the name; 0, never fails.
    int32_t set_name(const Cy_Variant& value)
    {
        value.ToString(m_name);
        return 0;
    }
    // Does nothing and leaves the result alone; -1.
    int32_t method_constructor(const Cy_Variant*, int, Cy_Variant&) { return -1; }

    // The instance rows most constant classes publish: "name", read and
    // written as text, and the constructor.
    static constexpr _MAP_OBJPROP_INFO NameRow()
    {
        _MAP_OBJPROP_INFO row =
            CyPropRow<CyReadMember<&Cy_ConstantClass::m_name>, &Cy_ConstantClass::set_name>("name", -1, 0x20, "", "0");
        row.info.valueType = 1;
        return row;
    }
    static constexpr _MAP_OBJMETHOD_INFO ConstructorRow()
    {
        return CyMethodRow<&Cy_ConstantClass::method_constructor>("constructor", "constructor()", 1000, 0, 0, 0);
    }

protected:
    Cy_ClassObjectBasePtr m_classObject;
    Cy_XString m_name;
};

// The class object side: Class's class object Self derives from
// Cy_ConstantClassObject<Class, Self>.
template <class Class, class Self>
class Cy_ConstantClassObject : public Cy_ClassObjectBase {
public:
    using Cy_ClassObjectBase::Cy_ClassObjectBase;

    Cy_ClassObjectBase* GetCloneObj() override
    {
        Self* clone = new Self;
        if (clone)
            clone->FromObject(this);
        return clone;
    }
    Cy_Object* CreateInstanceObject() const override
    {
        Class* instance = new Class;
        if (instance)
            instance->SetClassObjectBase(this);
        return instance;
    }
    const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override { return Class::GetPropertyMapList(); }
    const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override { return Class::GetMethodMapList(); }

    // The getter of the entry at place Index of Class's table.
    template <size_t Index>
    int32_t GetConstant(Cy_Variant& out) const
    {
        out.Set(Class::Constants()[Index].code);
        return 0;
    }
};

// In one source file of Class: both type identities, the class object's
// constructor, the singleton (made while the library loads) and what
// else every constant class defines alike.
#define CY_IMPLEMENT_CONSTANT_CLASS(Class)                                                                     \
    CY_IMPLEMENT_TYPE(Class::Class##ClassObject, Cy_ClassObjectBase, #Class "ClassObject")                     \
    CY_IMPLEMENT_TYPE_WITH(Class, Cy_Object, Cy_ClassObjectBase::NameOf(Class::GetClassObject(), #Class))      \
    Class::Class##ClassObject::Class##ClassObject() : Cy_ConstantClassObject(#Class) {}                        \
    const char* Class::Class##ClassObject::GetTypeName() const { return _TypeName(); }                        \
    CY_IMPLEMENT_CLASS_OBJECT_SINGLETON(Class)                                                                 \
    Class::~Class() = default;                                                                                 \
    const char* Class::GetTypeName() const { return _TypeName(); }
