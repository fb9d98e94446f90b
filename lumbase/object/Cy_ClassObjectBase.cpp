// Class objects: the base with its access test and field sharing, the
// default script-class object Cy_Object::CreateUserClassObject makes, and
// the holder that keeps each library's class objects alive while it is
// loaded.
#include "lumbase/object/Cy_ClassObjectBase.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

// A holder that stays empty: the maps of a class object without instances.
const Cy_ObjectMapPtr& EmptyMapHolder()
{
    static const Cy_ObjectMapPtr empty;
    return empty;
}

}  // namespace

CY_IMPLEMENT_TYPE(Cy_ClassObjectBase, Cy_Object, "ClassObjectBase")

Cy_ClassObjectBase::Cy_ClassObjectBase()
{
    Cy_Object::OnCreate(nullptr, nullptr, nullptr, 0);
}

Cy_ClassObjectBase::Cy_ClassObjectBase(const char* name) : m_name(name)
{
    Cy_Object::OnCreate(nullptr, nullptr, nullptr, 0);
}

Cy_ClassObjectBase::~Cy_ClassObjectBase() = default;

const char* Cy_ClassObjectBase::GetTypeName() const
{
    return _TypeName();
}

void Cy_ClassObjectBase::FromObject(const Cy_Object* other)
{
    if (!other || other == this || !other->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()))
        return;
    const auto* source = static_cast<const Cy_ClassObjectBase*>(other);
    m_name = source->m_name;
    m_baseObject = source->m_baseObject;
    m_baseValue = source->m_baseValue;
    m_status = source->m_status;
    m_sharedObject1 = source->m_sharedObject1;
    m_sharedObject2 = source->m_sharedObject2;
}

int Cy_ClassObjectBase::ConvToValue(Cy_Variant& out) const
{
    out.Set(Cy_XString(m_name));
    return 1;
}

// Which members a caller reaches depends on how it stands to the object:
//
//   relation 2          everything
//   relation 3          all but members flagged 0x20000
//   0, 1 and any other  neither 0x10000 nor 0x20000 members
//
// A relation this table does not know is treated as the most restricted, so
// a caller that passes garbage never gains access.
int Cy_ClassObjectBase::CanAccess(const Cy_XString& name, CY_OBJECT_RELATION relation) const
{
    uint32_t bits = 0;
    if (const _MAP_OBJPROP_INFO* row = CyObjMapFindProp(GetInstanceObjPropertyMap(), name.GetString()))
        bits = row->info.flags;
    else if (const _MAP_OBJMETHOD_INFO* method = CyObjMapFindMethod(GetInstanceObjMethodMap(), name.GetString()))
        bits = method->info.accessFlags;

    switch (relation) {
    case 2:
        return 1;
    case 3:
        return bits & CY_PROPFLAG_ACCESS_2 ? 0 : 1;
    default:
        return bits & (CY_PROPFLAG_ACCESS_1 | CY_PROPFLAG_ACCESS_2) ? 0 : 1;
    }
}

void Cy_ClassObjectBase::ClearData()
{
    m_baseObject.Release();
    m_baseValue = 0;
    m_sharedObject1.Release();
    m_sharedObject2.Release();
}

void Cy_ClassObjectBase::SetBaseObject(const Cy_Object*) {}
void Cy_ClassObjectBase::SetPlatformObject(const Cy_Object*) {}
Cy_Object* Cy_ClassObjectBase::CreateInstanceObject() const { return nullptr; }

int32_t Cy_ClassObjectBase::CreateComponentInstance(Cy_Object*, Cy_Object*, Cy_Object*, Cy_Object*)
{
    return -1;
}

const Cy_ObjectMapPtr& Cy_ClassObjectBase::GetInstanceObjPropertyMap() const { return EmptyMapHolder(); }
const Cy_ObjectMapPtr& Cy_ClassObjectBase::GetInstanceObjMethodMap() const { return EmptyMapHolder(); }
const char* Cy_ClassObjectBase::GetStyleTypeName() const { return m_name; }

Cy_ClassObjectBase* Cy_ClassObjectBase::GetBaseClassObject() const
{
    Cy_Object* base = m_baseObject.Get();
    return base && base->IsInstanceOf(Cy_ClassObjectBase::_TypeCode()) ? static_cast<Cy_ClassObjectBase*>(base)
                                                                        : nullptr;
}

Cy_Object* Cy_ClassObjectBase::GetSharedObject(int which) const
{
    return which == 0 ? m_sharedObject1.Get() : which == 1 ? m_sharedObject2.Get() : nullptr;
}

void Cy_ClassObjectBase::SetSharedObject(int which, Cy_Object* object)
{
    if (which == 0)
        m_sharedObject1 = object;
    else if (which == 1)
        m_sharedObject2 = object;
}

// --- the default script-class object -----------------------------------------------

CY_IMPLEMENT_TYPE(Cy_UserClassObject, Cy_ClassObjectBase, "UserClassObject")

Cy_UserClassObject::Cy_UserClassObject(const char* name) : Cy_ClassObjectBase(name) {}

Cy_UserClassObject::~Cy_UserClassObject()
{
    for (Cy_ObjectPtr& object : m_userObjects)
        object.Release();
}

const char* Cy_UserClassObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* Cy_UserClassObject::GetCloneObj()
{
    Cy_UserClassObject* clone = new Cy_UserClassObject(m_name);
    if (clone)
        clone->FromObject(this);
    return clone;
}

Cy_Object* Cy_UserClassObject::GetUserObject(int which) const
{
    return which >= 0 && which < kUserObjectCount ? m_userObjects[which].Get() : nullptr;
}

void Cy_UserClassObject::SetUserObject(int which, Cy_Object* object)
{
    if (which >= 0 && which < kUserObjectCount)
        m_userObjects[which] = object;
}

Cy_ClassObjectBase* Cy_Object::CreateUserClassObject(const char* name)
{
    return new Cy_UserClassObject(name);
}

// --- singleton holders ------------------------------------------------------------

Cy_ClassObjectHolder::Cy_ClassObjectHolder(Cy_ClassObjectBase* classObject) : m_classObject(classObject)
{
    if (m_classObject)
        m_classObject->AddRef();
}

Cy_ClassObjectHolder::~Cy_ClassObjectHolder()
{
    Cy_ClassObjectBase* classObject = m_classObject;
    m_classObject = nullptr;
    if (classObject)
        classObject->Release();
}
