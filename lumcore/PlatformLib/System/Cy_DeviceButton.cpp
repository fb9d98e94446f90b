// The device-button class, its class object and the buttons it publishes.
#include "lumcore/PlatformLib/System/Cy_DeviceButton.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

using ClassObject = Cy_DeviceButton::Cy_DeviceButtonClassObject;

constexpr Cy_NamedConstant kButtons[] = {
    {"HOME", 0},
    {"MENU", 1},
    {"CANCEL", 2},
};

constexpr auto kClassRows = CyConstantRows<ClassObject>(kButtons);
constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

constexpr _MAP_OBJMETHOD_INFO kInstanceMethods[] = {
    CyMethodRow<&Cy_DeviceButton::method_constructor>("constructor", "constructor()", 1000, 0, 0, 0),
};

}  // namespace

template <>
struct Cy_ScriptTable<Cy_DeviceButton> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_DeviceButton>::properties[1] = {
    [] {
        _MAP_OBJPROP_INFO row =
            CyPropRow<CyReadMember<&Cy_DeviceButton::m_name>, &Cy_DeviceButton::set_name>("name", -1, 0x20, "", "0");
        row.info.valueType = 1;
        return row;
    }(),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_DeviceButton, Cy_Object, Cy_ScriptTable<Cy_DeviceButton>::properties, kInstanceMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DeviceButton::Cy_DeviceButtonClassObject, Cy_Object, kClassRows, kNoMethods)
CY_IMPLEMENT_TYPE(Cy_DeviceButton::Cy_DeviceButtonClassObject, Cy_ClassObjectBase, "Cy_DeviceButtonClassObject")
CY_IMPLEMENT_TYPE_WITH(Cy_DeviceButton, Cy_Object, Cy_ClassObjectBase::NameOf(Cy_DeviceButton::GetClassObject(),
                                                                             "Cy_DeviceButton"))

const Cy_NamedConstant* Cy_DeviceButton::Buttons()
{
    return kButtons;
}

// --- the class object ---------------------------------------------------------------

ClassObject::Cy_DeviceButtonClassObject() : Cy_ClassObjectBase("Cy_DeviceButton") {}

const char* ClassObject::GetTypeName() const
{
    return _TypeName();
}

Cy_ClassObjectBase* ClassObject::GetCloneObj()
{
    ClassObject* clone = new ClassObject;
    if (clone)
        clone->FromObject(this);
    return clone;
}

Cy_Object* ClassObject::CreateInstanceObject() const
{
    Cy_DeviceButton* instance = new Cy_DeviceButton;
    if (instance)
        instance->SetClassObjectBase(this);
    return instance;
}

const Cy_ObjectMapPtr& ClassObject::GetInstanceObjPropertyMap() const
{
    return Cy_DeviceButton::GetPropertyMapList();
}

const Cy_ObjectMapPtr& ClassObject::GetInstanceObjMethodMap() const
{
    return Cy_DeviceButton::GetMethodMapList();
}

template <size_t Index>
int32_t ClassObject::GetConstant(Cy_Variant& out) const
{
    out.Set(kButtons[Index].code);
    return 0;
}

ClassObject* Cy_DeviceButton::GetClassObject()
{
    static Cy_ClassObjectHolder holder(new ClassObject);
    return static_cast<ClassObject*>(holder.Get());
}

namespace {
// Creates the singleton while the library loads.
[[maybe_unused]] const Cy_ClassObjectBase* const g_loadDeviceButton = Cy_DeviceButton::GetClassObject();
}  // namespace

// --- instances ----------------------------------------------------------------------

Cy_DeviceButton::~Cy_DeviceButton() = default;

const char* Cy_DeviceButton::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_DeviceButton::set_name(const Cy_Variant& value)
{
    value.ToString(m_name);
    return 0;
}

int32_t Cy_DeviceButton::method_constructor(const Cy_Variant*, int, Cy_Variant&)
{
    return -1;
}

CY_PUBLISH_CLASS(Platform, 84, "DeviceButton", Cy_DeviceButton, 0, CY_CLASSGROUP_TEMPLATE)
