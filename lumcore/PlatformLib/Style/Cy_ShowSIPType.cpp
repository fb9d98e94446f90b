// The on-screen keyboard kind class and its class object.
#include "lumcore/PlatformLib/Style/Cy_ShowSIPType.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

using ClassObject = Cy_ShowSIPType::Cy_ShowSIPTypeClassObject;

constexpr Cy_NamedConstant kKinds[] = {
    {"NATIVE", 0},
    {"ENGLISH", 8192},
    {"NUMBER", 4096},
};

constexpr auto kClassRows = CyConstantRows<ClassObject>(kKinds);
constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

// Unlike the other constant classes, the kind's name is a text property
// (type code 1) and its constructor is an ordinary method row.
constexpr _MAP_OBJPROP_INFO KindNameRow()
{
    _MAP_OBJPROP_INFO row = Cy_ShowSIPType::NameRow();
    row.info.valueType = 0;
    row.info.typeCode = 1;
    return row;
}

constexpr _MAP_OBJMETHOD_INFO kInstanceMethods[] = {
    CyMethodRow<&Cy_ShowSIPType::method_constructor>("constructor", "constructor()"),
};
constexpr _MAP_OBJPROP_INFO kInstanceRows[] = {KindNameRow()};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_ShowSIPType, Cy_Object, kInstanceRows, kInstanceMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ShowSIPType::Cy_ShowSIPTypeClassObject, Cy_Object, kClassRows, kNoMethods)

const Cy_NamedConstant* Cy_ShowSIPType::Constants()
{
    return kKinds;
}

CY_IMPLEMENT_CONSTANT_CLASS(Cy_ShowSIPType)

CY_PUBLISH_CLASS(Platform, 83, "ShowSIPType", Cy_ShowSIPType, 0, CY_CLASSGROUP_TEMPLATE)
