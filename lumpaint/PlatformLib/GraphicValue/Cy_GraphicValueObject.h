// What the small script value classes of the graphic objects share: the
// declaration of a value class with its class object, and the shape of
// their member-table rows.
//
// Every such class is laid out the same way, because the drawing code and
// the other value classes read the fields straight out of an instance:
//
//   1. Cy_Object (virtual table and count).
//   2. A counted reference to the class-object singleton that made the
//      instance, null for an instance built directly by native code.
//   3. The value fields of the class, in the order the class lists them.
//
// The type name of an instance is the name its class object holds.
#pragma once

#include "lumbase/core/Cy_ResultCodes.h"
#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdint>

// The answer of a script method given an argument of the wrong class. It is
// a warning: the script goes on.
inline constexpr int32_t CY_W_ARGUMENT_CLASS = 0x05000001;

// In the body of a value class, before its value fields.
#define CY_DECLARE_GRAPHIC_VALUE(Class)                                          \
    CY_DECLARE_CLASS_OBJECT(Class)                                               \
    CY_DECLARE_MEMBER_MAPS()                                                     \
    CY_DECLARE_GRAPHIC_VALUE_IDENTITY()

// The same for a class whose class object publishes named constants: the
// class object then carries member maps of its own, built from the class's
// static table kClassConstants.
#define CY_DECLARE_GRAPHIC_VALUE_WITH_CONSTANTS(Class)                           \
    CY_DECLARE_CLASS_OBJECT_WITH_CONSTANTS(Class)                                \
    CY_DECLARE_MEMBER_MAPS()                                                     \
    CY_DECLARE_GRAPHIC_VALUE_IDENTITY()

// A script class whose class object publishes read-only constants (any
// script class, not only the values here): declares the class object with
// member maps of its own, the singleton and the class's type identity, as
// CY_DECLARE_CLASS_OBJECT does. The instance class declares its own member
// maps; its source file adds CY_IMPLEMENT_CLASS_OBJECT_CONSTANTS.
#define CY_DECLARE_CLASS_OBJECT_WITH_CONSTANTS(Class)                            \
public:                                                                          \
    class Class##ClassObject : public Cy_ClassObjectBase {                       \
        CY_DECLARE_TYPE()                                                        \
        CY_DECLARE_MEMBER_MAPS()                                                 \
    public:                                                                      \
        Class##ClassObject();                                                    \
        const char* GetTypeName() const override;                                \
        Cy_ClassObjectBase* GetCloneObj() override;                              \
        Cy_Object* CreateInstanceObject() const override;                        \
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;       \
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;         \
        template <int32_t Value>                                                 \
        int32_t GetConstant(Cy_Variant& out) const                               \
        {                                                                        \
            out.Set(Value);                                                      \
            return 0;                                                            \
        }                                                                        \
    };                                                                           \
    static Class##ClassObject* GetClassObject();                                 \
    CY_DECLARE_TYPE()

// The class object's property map: constantRows over Cy_ClassObjectBase's.
#define CY_IMPLEMENT_CLASS_OBJECT_CONSTANTS(Class, constantRows)                                 \
    CY_IMPLEMENT_MEMBER_MAPS(Class::Class##ClassObject, Cy_ClassObjectBase, constantRows,        \
                             std::span<const _MAP_OBJMETHOD_INFO>())

#define CY_DECLARE_GRAPHIC_VALUE_IDENTITY()                                      \
public:                                                                          \
    const char* GetTypeName() const override;                                    \
    Cy_ClassObjectBase* GetClassObjectBase() const override;                     \
    void SetClassObjectBase(const Cy_ClassObjectBase* classObject) override;     \
                                                                                 \
protected:                                                                       \
    Cy_ClassObjectBasePtr m_classObject;                                         \
                                                                                 \
public:

// In the class's source file, with its property and method tables.
#define CY_IMPLEMENT_GRAPHIC_VALUE(Class, propRows, methodRows)                                  \
    CY_IMPLEMENT_CLASS_OBJECT(Class, Cy_Object, 0)                                               \
    CY_IMPLEMENT_MEMBER_MAPS(Class, Cy_Object, propRows, methodRows)                             \
    const char* Class::GetTypeName() const { return _TypeName(); }                               \
    Cy_ClassObjectBase* Class::GetClassObjectBase() const { return m_classObject.Get(); }        \
    void Class::SetClassObjectBase(const Cy_ClassObjectBase* classObject)                        \
    {                                                                                            \
        m_classObject = const_cast<Cy_ClassObjectBase*>(classObject);                            \
    }

// The same for a class declared WITH_CONSTANTS; constantRows is the class
// object's property table.
#define CY_IMPLEMENT_GRAPHIC_VALUE_WITH_CONSTANTS(Class, propRows, methodRows, constantRows)     \
    CY_IMPLEMENT_GRAPHIC_VALUE(Class, propRows, methodRows)                                      \
    CY_IMPLEMENT_CLASS_OBJECT_CONSTANTS(Class, constantRows)

// A property row of these classes: an INT32-typed property in group 8
// whose description is helpText (the name itself when empty).
template <auto Getter, auto Setter>
constexpr _MAP_OBJPROP_INFO CyGraphicPropRow(const char* name, const char* helpText = nullptr, int32_t designFlag = 0,
                                             uint32_t flags = 0, const void* keywords = nullptr,
                                             const char* defaultText = "")
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, 101, flags, helpText ? helpText : name, defaultText, 8);
    row.info.designFlag = designFlag;
    row.info.typeCode = 3;
    row.info.valueTable = keywords;
    return row;
}

// A method row of these classes.
template <auto Handler>
constexpr _MAP_OBJMETHOD_INFO CyGraphicMethodRow(const char* name, const char* helpText)
{
    return CyMethodRow<Handler>(name, helpText, 1001, 1, 0, 0);
}

// A read-only integer constant of a class object.
template <auto Getter>
constexpr _MAP_OBJPROP_INFO CyGraphicConstantRow(const char* name)
{
    return CyGraphicPropRow<Getter, nullptr>(name, nullptr, 0, CY_PROPFLAG_READONLY);
}

// The object an argument holds when it is an instance of Class, else null.
template <class Class>
Class* CyGraphicArgument(const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    return object && object->IsInstanceOf(Class::_TypeCode()) ? static_cast<Class*>(object) : nullptr;
}
