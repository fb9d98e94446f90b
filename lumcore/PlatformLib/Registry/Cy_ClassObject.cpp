// The platform library's class object: its copying, variables, instance
// making and the reports it sends to the platform global of its registry.
#include "lumcore/PlatformLib/Registry/Cy_ClassObject.h"

#include "lumbase/error/Cy_ErrorAgent.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Registry/Cy_ClassObjectManager.h"
#include "lumcore/PlatformLib/Registry/Cy_TypeDefinitionContext.h"

CY_IMPLEMENT_TYPE(Cy_ClassObject, Cy_ClassObjectBase, "ClassObject")

namespace {

constexpr const char* kUnit = "Cy_ClassObject";

}  // namespace

Cy_ClassObject::Cy_ClassObject() = default;

Cy_ClassObject::~Cy_ClassObject()
{
    Cy_ClassObject::ClearData();
}

const char* Cy_ClassObject::GetTypeName() const
{
    return _TypeName();
}

void Cy_ClassObject::FromObject(const Cy_Object* other)
{
    if (!other || other == this)
        return;
    Cy_ClassObjectBase::FromObject(other);
    if (!other->IsInstanceOf(Cy_ClassObject::_TypeCode()))
        return;
    const auto* source = static_cast<const Cy_ClassObject*>(other);
    m_manager = source->m_manager;
    m_componentType = source->m_componentType;
    m_moduleAgent = source->m_moduleAgent;
    m_definitionNode = source->m_definitionNode;
    m_definitionDocument = source->m_definitionDocument;
    m_variables = source->m_variables;
    m_url = source->m_url;
    m_version = source->m_version;
}

int32_t Cy_ClassObject::SetVariable(const Cy_XString& name, const Cy_Variant& value)
{
    Cy_Object* object = value.ToObject();
    if (object && m_manager && object->IsInstanceOf(Cy_ClassObject::_TypeCode()))
        (void)m_manager->AddClassObject(name.GetString(), static_cast<Cy_ClassObjectBase*>(object));
    if (Cy_Variable* variable = m_variables.Lookup(name.GetString())) {
        const uint8_t flags = variable->value.GetVarAttrib();
        variable->value = value;
        variable->value.SetVarAttrib(flags);
        return 0;
    }
    return Cy_ClassObjectBase::SetVariable(name, value);
}

int32_t Cy_ClassObject::AddVariable(const Cy_XString& name, const Cy_Variant& value, int flags)
{
    const int index = m_variables.Add(name.GetString(), value);
    if (index < 0)
        return -1;
    m_variables.GetAt(index)->value.SetVarAttrib(static_cast<uint8_t>(flags));
    return 0;
}

Cy_ClassObjectBase* Cy_ClassObject::CreateUserClassObject(const char* name)
{
    return m_manager && name ? m_manager->Find(name) : nullptr;
}

Cy_ClassObjectBase* Cy_ClassObject::GetCloneObj()
{
    Cy_ClassObject* clone = new Cy_ClassObject;
    if (clone)
        clone->FromObject(this);
    return clone;
}

void Cy_ClassObject::ClearData()
{
    m_definitionDocument.Release();
    m_definitionNode = nullptr;
    m_variables.Release();
    Cy_ClassObjectBase::ClearData();
}

void Cy_ClassObject::SetPlatformObject(const Cy_Object*) {}

Cy_Object* Cy_ClassObject::CreateInstanceObject() const
{
    if (!m_moduleAgent)
        return nullptr;
    if (m_componentType == CY_COMPTYPE_COMPOSITE || m_componentType == CY_COMPTYPE_USERFORM)
        return nullptr;
    Report(CY_ERR_CLASS_INSTANCE, 1665, GetClassName());
    return nullptr;
}

int32_t Cy_ClassObject::CreateComponentInstance(Cy_Object* instance, Cy_Object* parent, Cy_Object*, Cy_Object*)
{
    if (!instance)
        return -1;
    instance->SetClassObjectBase(this);
    if (m_definitionNode && !instance->IsInstanceOf("Component")) {
        Cy_XmlNode node(m_definitionNode);
        (void)instance->LoadObject(parent, node);
    }
    return 0;
}

Cy_PlatformGlobal* Cy_ClassObject::GetPlatformGlobal() const
{
    return m_manager ? m_manager->GetOwner() : nullptr;
}

Cy_XmlDoc* Cy_ClassObject::GetDefinitionDocument() const
{
    return static_cast<Cy_XmlDoc*>(m_definitionDocument.Get());
}

void Cy_ClassObject::SetDefinitionDocument(Cy_XmlDoc* document)
{
    m_definitionDocument = document;
}

void Cy_ClassObject::Report(uint32_t code, int line, const char* argument) const
{
    Cy_PlatformGlobal* global = GetPlatformGlobal();
    if (!global)
        return;
    const Cy_FmtArg args[] = {argument};
    global->OnSystemError(0, int32_t(code), this, kUnit, line, args);
}
