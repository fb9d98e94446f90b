// The on-screen keyboard kind class and its class object.
#include "lumcore/PlatformLib/Style/Cy_ShowSIPType.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

constexpr _MAP_OBJPROP_INFO Row(_MAP_OBJPROP_INFO row, int32_t typeCode, uint32_t flags, int32_t group)
{
    row.info.typeCode = typeCode;
    row.info.flags = flags;
    row.info.category = group;
    return row;
}

using ClassObject = Cy_ShowSIPType::Cy_ShowSIPTypeClassObject;

constexpr _MAP_OBJMETHOD_INFO kInstanceMethods[] = {
    CyMethodRow<&Cy_ShowSIPType::method_constructor>("constructor", "constructor()"),
};
constexpr _MAP_OBJPROP_INFO kClassRows[] = {
    Row(CyPropRow<&ClassObject::get_NATIVE>("NATIVE", -1, 0, "NATIVE"), 0, 0, 8),
    Row(CyPropRow<&ClassObject::get_ENGLISH>("ENGLISH", -1, 0, "ENGLISH"), 0, 0, 8),
    Row(CyPropRow<&ClassObject::get_NUMBER>("NUMBER", -1, 0, "NUMBER"), 0, 0, 8),
};
constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

}  // namespace

template <>
struct Cy_ScriptTable<Cy_ShowSIPType> {
    static const _MAP_OBJPROP_INFO properties[1];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ShowSIPType>::properties[1] = {
    Row(CyPropRow<CyReadMember<&Cy_ShowSIPType::m_name>, &Cy_ShowSIPType::set_name>("name", -1, 0, "", "0"), 1, 0x20,
        8),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ShowSIPType, Cy_Object, Cy_ScriptTable<Cy_ShowSIPType>::properties, kInstanceMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ShowSIPType::Cy_ShowSIPTypeClassObject, Cy_Object, kClassRows, kNoMethods)
CY_IMPLEMENT_TYPE(Cy_ShowSIPType::Cy_ShowSIPTypeClassObject, Cy_ClassObjectBase, "Cy_ShowSIPTypeClassObject")
CY_IMPLEMENT_TYPE_WITH(Cy_ShowSIPType, Cy_Object, Cy_ClassObjectBase::NameOf(Cy_ShowSIPType::GetClassObject(),
                                                                              "Cy_ShowSIPType"))

// --- the class object ---------------------------------------------------------------

ClassObject::Cy_ShowSIPTypeClassObject() : Cy_ClassObjectBase("Cy_ShowSIPType") {}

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
    Cy_ShowSIPType* instance = new Cy_ShowSIPType;
    if (instance)
        instance->SetClassObjectBase(this);
    return instance;
}

const Cy_ObjectMapPtr& ClassObject::GetInstanceObjPropertyMap() const
{
    return Cy_ShowSIPType::GetPropertyMapList();
}

const Cy_ObjectMapPtr& ClassObject::GetInstanceObjMethodMap() const
{
    return Cy_ShowSIPType::GetMethodMapList();
}

int32_t ClassObject::get_NATIVE(Cy_Variant& out) const
{
    out.Set(int32_t(0));
    return 0;
}

int32_t ClassObject::get_ENGLISH(Cy_Variant& out) const
{
    out.Set(int32_t(8192));
    return 0;
}

int32_t ClassObject::get_NUMBER(Cy_Variant& out) const
{
    out.Set(int32_t(4096));
    return 0;
}

ClassObject* Cy_ShowSIPType::GetClassObject()
{
    static Cy_ClassObjectHolder holder(new ClassObject);
    return static_cast<ClassObject*>(holder.Get());
}

namespace {
// Creates the singleton while the library loads.
[[maybe_unused]] const Cy_ClassObjectBase* const g_loadShowSIPType = Cy_ShowSIPType::GetClassObject();
}  // namespace

// --- instances ----------------------------------------------------------------------

Cy_ShowSIPType::~Cy_ShowSIPType() = default;

const char* Cy_ShowSIPType::GetTypeName() const
{
    return _TypeName();
}

int32_t Cy_ShowSIPType::set_name(const Cy_Variant& value)
{
    value.ToString(m_name);
    return 0;
}

int32_t Cy_ShowSIPType::method_constructor(const Cy_Variant*, int, Cy_Variant&)
{
    return -1;
}

CY_PUBLISH_CLASS(Platform, 83, "ShowSIPType", Cy_ShowSIPType, 0, CY_CLASSGROUP_TEMPLATE)
