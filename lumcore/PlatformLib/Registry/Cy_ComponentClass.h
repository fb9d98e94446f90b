// The class object a component library gives each of its component
// classes. A form places a component of its definition's layout only
// through a class object of the registry's kind (Cy_ClassObject), whose
// copy hands the new component its element; Cy_ComponentClassT is that
// class object for one component class. It makes a new component (count 0)
// that belongs to it, its clone copies it, and it answers the class's
// script members as those of its instances. The two macros give the
// component class its type identity and the singleton that the class's row
// of the library's table names:
//
//   // Cy_Dial.h, in the class body
//   CY_DECLARE_COMPONENT_CLASS()
//   CY_DECLARE_MEMBER_MAPS()
//
//   // Cy_Dial.cpp
//   CY_IMPLEMENT_COMPONENT_CLASS(Cy_Dial, Cy_Component, "Dial")
//   CY_PUBLISH_CLASS(Widgets, 12, "Dial", Cy_Dial, 0x11, CY_CLASSGROUP_COMPONENT)
//
// The singleton lives while the library is loaded; registration takes the
// row's name for it.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_Object.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

template <class Component>
class Cy_ComponentClassT final : public Cy_ClassObject {
public:
    explicit Cy_ComponentClassT(const char* name) { SetClassName(name); }

    Cy_Object* CreateInstanceObject() const override
    {
        Component* made = new Component();
        if (made)
            made->SetClassObjectBase(this);
        return made;
    }
    Cy_ClassObjectBase* GetCloneObj() override
    {
        auto* clone = new Cy_ComponentClassT(GetClassName());
        if (clone)
            clone->FromObject(this);
        return clone;
    }
    const Cy_ObjectMapPtr& GetInstanceObjPropertyMap() const override { return Component::GetPropertyMapList(); }
    const Cy_ObjectMapPtr& GetInstanceObjMethodMap() const override { return Component::GetMethodMapList(); }
};

// In the body of the component class.
#define CY_DECLARE_COMPONENT_CLASS()             \
public:                                          \
    static Cy_ClassObjectBase* GetClassObject(); \
    CY_DECLARE_TYPE()

// In one source file of the library: Base is the class's direct named base,
// name its type name and its class object's first name.
#define CY_IMPLEMENT_COMPONENT_CLASS(Class, Base, name)                          \
    Cy_ClassObjectBase* Class::GetClassObject()                                  \
    {                                                                            \
        static Cy_ClassObjectHolder holder(new Cy_ComponentClassT<Class>(name)); \
        return holder.Get();                                                     \
    }                                                                            \
    CY_IMPLEMENT_TYPE(Class, Base, name)
