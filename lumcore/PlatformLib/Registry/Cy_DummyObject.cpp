// The non-visual placeholder instance: the declared properties in its own
// table, the rest forwarded to its super object (the base class's
// instance) or answered as any root object answers them.
#include "lumcore/PlatformLib/Registry/Cy_DummyInstance.h"

#include "lumcore/PlatformLib/Registry/Cy_DummyClassObject.h"

CY_IMPLEMENT_TYPE(Cy_DummyObject, Cy_Object, "DummyObject")

Cy_DummyObject::Cy_DummyObject() = default;
Cy_DummyObject::~Cy_DummyObject() = default;

const char* Cy_DummyObject::GetTypeName() const
{
    const char* name = m_class ? m_class->GetClassName() : nullptr;
    return name ? name : Cy_Object::GetTypeName();
}

const char* Cy_DummyObject::GetName() const
{
    return m_name.GetString() ? m_name.GetString() : "";
}

Cy_ClassObjectBase* Cy_DummyObject::GetClassObjectBase() const
{
    return m_class.Get();
}

void Cy_DummyObject::SetClassObjectBase(const Cy_ClassObjectBase* classObject)
{
    auto* base = const_cast<Cy_ClassObjectBase*>(classObject);
    m_class = base && base->IsInstanceOf(Cy_DummyClassObject::_TypeCode()) ? static_cast<Cy_DummyClassObject*>(base)
                                                                           : nullptr;
}

void Cy_DummyObject::SetSuperObject(const Cy_Object* super)
{
    m_super = const_cast<Cy_Object*>(super);
    if (m_super)
        m_super->SetDerivedObject(this);
}

// --- properties ---------------------------------------------------------------------------

int32_t Cy_DummyObject::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (m_reserved.Has(name.GetString()))
        return get_reserved(name.GetString(), out);
    if (m_super && !CyDummy::IsOwnName(name.GetString()))
        return m_super->GetProperty(name, out);
    return Cy_Object::GetProperty(name, out);
}

int32_t Cy_DummyObject::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (m_reserved.Has(name.GetString()))
        return set_reserved(name.GetString(), value);
    if (m_super && !CyDummy::IsOwnName(name.GetString()))
        return m_super->SetProperty(name, value);
    return Cy_Object::SetProperty(name, value);
}

int32_t Cy_DummyObject::get_reserved(const char* name, Cy_Variant& value) const
{
    return m_reserved.Get(FindObjPropInfo(name), nullptr, name, value);
}

int32_t Cy_DummyObject::set_reserved(const char* name, const Cy_Variant& value)
{
    return m_reserved.Set(FindObjPropInfo(name), nullptr, name, value);
}

int32_t Cy_DummyObject::get_inherited(const char* name, Cy_Variant& value) const
{
    return CyDummy::GetInherited(m_super.Get(), name, value);
}

int32_t Cy_DummyObject::set_inherited(const char* name, const Cy_Variant& value)
{
    return CyDummy::SetInherited(m_super.Get(), name, value);
}

int32_t Cy_DummyObject::call_inherited(const char* name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    return CyDummy::CallInherited(m_super.Get(), name, args, argc, result);
}

int32_t Cy_DummyObject::LoadPropertyItem(const char* name, const char* value)
{
    return CyDummy::LoadPropertyItem(*this, name, value);
}

int32_t Cy_DummyObject::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    CyDummy::SetDefaults(*this, m_class.Get(), m_reserved, nullptr);
    return Cy_Object::OnCreate(parent, node, args, argc);
}

// --- member maps --------------------------------------------------------------------------

const Cy_ObjectMapPtr& Cy_DummyObject::GetObjPropertyMap() const
{
    return m_class ? m_class->GetInstancePropertyMap() : Cy_Object::GetPropertyMapList();
}

const Cy_ObjectMapPtr& Cy_DummyObject::GetObjMethodMap() const
{
    return m_class ? m_class->GetInstanceMethodMap() : Cy_Object::GetMethodMapList();
}

int Cy_DummyObject::GetObjPropMapCount() const { return CyObjMapCount(GetObjPropertyMap()); }
_MAP_OBJPROP_INFO* Cy_DummyObject::GetObjPropInfo(int index) const { return CyObjMapPropAt(GetObjPropertyMap(), index); }
_MAP_OBJPROP_INFO* Cy_DummyObject::FindObjPropInfo(const char* name) const
{
    return CyObjMapFindProp(GetObjPropertyMap(), name);
}
int Cy_DummyObject::GetObjMethodMapCount() const { return CyObjMapCount(GetObjMethodMap()); }
_MAP_OBJMETHOD_INFO* Cy_DummyObject::GetObjMethodInfo(int index) const
{
    return CyObjMapMethodAt(GetObjMethodMap(), index);
}
_MAP_OBJMETHOD_INFO* Cy_DummyObject::FindObjMethodInfo(const char* name) const
{
    return CyObjMapFindMethod(GetObjMethodMap(), name);
}
