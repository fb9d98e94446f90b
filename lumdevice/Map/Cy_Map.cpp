// Cy_Map's class object (status 1, flags 0, named after the class until
// registration names it) and member maps.
#include "lumdevice/Map/Cy_Map.h"

#include <span>

Cy_Map::Cy_MapClassObject::Cy_MapClassObject()
{
    SetClassName("Cy_Map");
    m_classFlags = 0;
    m_status = 1;
}

CY_IMPLEMENT_TYPE(Cy_Map::Cy_MapClassObject, Cy_ClassObject, "Cy_MapClassObject")

const char* Cy_Map::Cy_MapClassObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_Map::Cy_MapClassObject::GetCloneObj()
{
    Cy_MapClassObject* clone = new Cy_MapClassObject;
    if (clone)
        clone->FromObject(this);
    return clone;
}

Cy_Object* Cy_Map::Cy_MapClassObject::CreateInstanceObject() const
{
    Cy_Map* instance = new Cy_Map;
    if (instance)
        instance->SetClassObjectBase(this);
    return instance;
}

const Cy_ObjectMapPtr& Cy_Map::Cy_MapClassObject::GetInstanceObjPropertyMap() const
{
    return Cy_Map::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_Map::Cy_MapClassObject::GetInstanceObjMethodMap() const
{
    return Cy_Map::GetMethodMapList();
}

CY_IMPLEMENT_CLASS_OBJECT_SINGLETON(Cy_Map)
CY_IMPLEMENT_TYPE_WITH(Cy_Map, Cy_Component, Cy_ClassObjectBase::NameOf(Cy_Map::GetClassObject(), "Cy_Map"))
CY_IMPLEMENT_MEMBER_MAPS(Cy_Map, Cy_Component, std::span<const _MAP_OBJPROP_INFO>(), std::span<const _MAP_OBJMETHOD_INFO>())
