// The module API object (see Cy_ModuleAPI.h): forwarding to the device
// object, its creation and deletion, the platform global of the owner, the
// script table and the class's row of the platform class table.
#include "lumcore/PlatformLib/System/Cy_ModuleAPI.h"

#include "lumcore/PlatformLib/AppServices/Cy_PlatformGlobalRef.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include "lumbase/object/Cy_ClassPublication.h"
#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

#include <utility>

namespace {

// The property table merges with the object root's, the method table is
// the event sink's, merged unchanged.
struct ModuleAPIMapBases {
    static const Cy_ObjectMapPtr& GetPropertyMapList() { return Cy_Object::GetPropertyMapList(); }
    static const Cy_ObjectMapPtr& GetMethodMapList() { return Cy_EventSinkObject::GetMethodMapList(); }
};

constexpr _MAP_OBJPROP_INFO kModuleAPIProperties[] = {
    CyPropRow<&Cy_ModuleAPI::get_name, &Cy_ModuleAPI::set_name>("name", -1, 0, "Name Property", ""),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ModuleAPI, Cy_DeviceInterface, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ModuleAPI, ModuleAPIMapBases, kModuleAPIProperties, {})

Cy_ModuleAPI::~Cy_ModuleAPI()
{
    // The members go after this body: the device object (already let go
    // here), the texts and the class object.
    Cy_ModuleAPI::OnDestroy();
    SetParentObject(nullptr);
}

const char* Cy_ModuleAPI::GetTypeName() const
{
    return _TypeName();
}

// --- the device object -------------------------------------------------------------

void Cy_ModuleAPI::SetDeviceClassName(const Cy_XString& name)
{
    if (m_deviceClassName.Compare(name.GetString()) != 0)
        m_deviceClassName = name;
}

int Cy_ModuleAPI::CreateDeviceObject(const Cy_XString& className)
{
    SetDeviceClassName(className);
    return CreateDeviceObject();
}

// The hold is taken out of the member before the device object hears of
// its end, so a device object that calls back into this object on its way
// out finds none and is not deleted twice.
int Cy_ModuleAPI::DeleteDeviceObject()
{
    Cy_ObjectPtr device = std::exchange(m_device, Cy_ObjectPtr());
    if (device) {
        device->Destroy();
        device->SetParentObject(nullptr);
    }
    return 0;
}

// --- forwarding ----------------------------------------------------------------------

int32_t Cy_ModuleAPI::GetProperty(const Cy_XString& name, Cy_Variant& out) const
{
    if (const Cy_ObjectPtr device = m_device)
        return device->GetProperty(name, out);
    return Cy_DeviceInterface::GetProperty(name, out);
}

int32_t Cy_ModuleAPI::SetProperty(const Cy_XString& name, const Cy_Variant& value)
{
    if (const Cy_ObjectPtr device = m_device)
        return device->SetProperty(name, value);
    return Cy_DeviceInterface::SetProperty(name, value);
}

int32_t Cy_ModuleAPI::CallMethod(const Cy_XString& name, const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (const Cy_ObjectPtr device = m_device)
        return device->CallMethod(name, args, argc, result);
    return Cy_DeviceInterface::CallMethod(name, args, argc, result);
}

// --- life ----------------------------------------------------------------------------

int32_t Cy_ModuleAPI::OnCreate(Cy_Object* parent, Cy_XmlNode* node, const Cy_Variant* args, int argc)
{
    SetParentObject(parent);
    (void)Cy_DeviceInterface::OnCreate(parent, node, args, argc);
    return CreateDeviceObject();
}

void Cy_ModuleAPI::OnDestroy()
{
    (void)DeleteDeviceObject();
}

// --- the platform global ------------------------------------------------------------------

Cy_PlatformGlobal* Cy_ModuleAPI::GetPlatformGlobal() const
{
    Cy_Object* owner = m_parent ? m_parent : m_runBase;
    if (!owner)
        return nullptr;
    // Forms, frames among them, are components that know their global.
    if (owner->IsInstanceOf("FormBase") && owner->IsInstanceOf(Cy_Component::_TypeCode()))
        return static_cast<Cy_Component*>(owner)->GetPlatformGlobal();
    // The application object serves its platform global as its run base.
    if (owner->IsInstanceOf("Application"))
        return Cy_PlatformGlobalCast::FromObject(owner->GetRunBaseObject());
    return Cy_PlatformGlobalCast::FromObject(owner);
}

// --- the script property ------------------------------------------------------------------

int32_t Cy_ModuleAPI::get_name(Cy_Variant& out) const
{
    out.Set(m_name);
    return 0;
}

int32_t Cy_ModuleAPI::set_name(const Cy_Variant& value)
{
    value.ToString(m_name);
    return 0;
}

CY_PUBLISH_CLASS(Platform, 82, "ModuleAPI", Cy_ModuleAPI, 0, CY_CLASSGROUP_TEMPLATE)
