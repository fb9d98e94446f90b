// The class object every script class of the library carries, and the slot
// that holds it.
//
//   // Cy_Dial.h, in the class body
//   CY_DECLARE_WIDGET_CLASS(Cy_Dial, Cy_ClassObject)   // or Cy_ClassObjectBase
//   CY_DECLARE_MEMBER_MAPS()
//
//   // Cy_Dial.cpp
//   CY_IMPLEMENT_WIDGET_CLASS(Cy_Dial, Cy_Component, 0, 1)
//   CY_IMPLEMENT_MEMBER_MAPS(Cy_Dial, Cy_Component, rows..., rows...)
//
// 1. The class object is the nested Cy_Dial::Cy_DialClassObject, on
//    Cy_ClassObject for the visual classes (dialogs, components, forms, the
//    tab page, the tray) and on Cy_ClassObjectBase for the others. It starts
//    with the instance class's own name ("Cy_Dial"; registration gives it
//    the table's name) and the two flag words: the first (1 for event infos,
//    item collections, the dialogs and the application menu) and the second,
//    the access word that registration adjusts.
// 2. The singleton lives in the class's slot. The slot is written only by
//    the library's load-time work (Cy_LoadSteps.h; lumwidgets' list is
//    Registration/Cy_LoadTimeInit.cpp), which fills it when the library
//    loads and empties it when the library unloads, so
//    GetClassObject answers null outside that span, or when memory ran out.
// 3. Instances take their type identity from the class object's current
//    name, as every script class does (Cy_ClassObjectBase.h), and a new
//    instance (count 0) belongs to the class object that made it.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

struct Cy_WidgetLoadTime;

// In the body of the instance class Class; Kind is Cy_ClassObject or
// Cy_ClassObjectBase.
#define CY_DECLARE_WIDGET_CLASS(Class, Kind) CY_DECLARE_WIDGET_CLASS_WITH(Class, Kind, )
// The same for a class object with members of its own (extra goes into
// its body): CY_DECLARE_MEMBER_MAPS() for the methods called on the class
// itself.
#define CY_DECLARE_WIDGET_CLASS_WITH(Class, Kind, extra)                    \
public:                                                                     \
    class Class##ClassObject : public Kind {                                \
        CY_DECLARE_TYPE()                                                   \
        extra                                                               \
    public:                                                                 \
        using KindBase = Kind;                                              \
        Class##ClassObject();                                               \
        const char* GetTypeName() const override;                           \
        Cy_ClassObjectBase* GetCloneObj() override;                         \
        Cy_Object* CreateInstanceObject() const override;                   \
        const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override;  \
        const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override;    \
    };                                                                      \
    using WidgetClassObject = Class##ClassObject;                           \
    /* The singleton in the slot; null before load, after unload or when */ \
    /* memory ran out at load. No reference for the caller. */              \
    static Class##ClassObject* GetClassObject();                            \
    const char* GetTypeName() const override;                               \
    CY_DECLARE_TYPE()                                                       \
                                                                            \
private:                                                                    \
    friend struct ::Cy_WidgetLoadTime;                                      \
    static Class##ClassObject* s_classObjectSlot;                           \
                                                                            \
public:

// In the class's source file: Base is the instance class's direct base,
// firstFlags and secondFlags the class object's two flag words.
#define CY_IMPLEMENT_WIDGET_CLASS(Class, Base, firstFlags, secondFlags)                                 \
    Class::Class##ClassObject* Class::s_classObjectSlot = nullptr;                                      \
    Class::Class##ClassObject::Class##ClassObject()                                                     \
    {                                                                                                   \
        SetClassName(#Class);                                                                           \
        m_classFlags = (firstFlags);                                                                    \
        m_status = (secondFlags);                                                                       \
    }                                                                                                   \
    CY_IMPLEMENT_TYPE(Class::Class##ClassObject, Class::Class##ClassObject::KindBase, #Class "ClassObject") \
    const char* Class::Class##ClassObject::GetTypeName() const { return _TypeName(); }                 \
    Cy_ClassObjectBase* Class::Class##ClassObject::GetCloneObj()                                        \
    {                                                                                                   \
        Class##ClassObject* clone = new Class##ClassObject;                                             \
        if (clone)                                                                                      \
            clone->FromObject(this);                                                                    \
        return clone;                                                                                   \
    }                                                                                                   \
    Cy_Object* Class::Class##ClassObject::CreateInstanceObject() const                                  \
    {                                                                                                   \
        Class* instance = new Class;                                                                    \
        if (instance)                                                                                   \
            instance->SetClassObjectBase(this);                                                         \
        return instance;                                                                                \
    }                                                                                                   \
    const Cy_ObjectMapPtr& Class::Class##ClassObject::GetInstanceObjPropertyMap() const                \
    {                                                                                                   \
        return Class::GetPropertyMapList();                                                             \
    }                                                                                                   \
    const Cy_ObjectMapPtr& Class::Class##ClassObject::GetInstanceObjMethodMap() const                  \
    {                                                                                                   \
        return Class::GetMethodMapList();                                                               \
    }                                                                                                   \
    Class::Class##ClassObject* Class::GetClassObject() { return s_classObjectSlot; }                   \
    const char* Class::GetTypeName() const { return _TypeName(); }                                     \
    CY_IMPLEMENT_TYPE_WITH(Class, Base, Cy_ClassObjectBase::NameOf(Class::GetClassObject(), #Class))
