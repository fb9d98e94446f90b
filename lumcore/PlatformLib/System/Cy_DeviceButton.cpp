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

constexpr _MAP_OBJMETHOD_INFO kInstanceMethods[] = {Cy_DeviceButton::ConstructorRow()};
constexpr _MAP_OBJPROP_INFO kInstanceRows[] = {Cy_DeviceButton::NameRow()};

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_DeviceButton, Cy_Object, kInstanceRows, kInstanceMethods)
CY_IMPLEMENT_MEMBER_MAPS(Cy_DeviceButton::Cy_DeviceButtonClassObject, Cy_Object, kClassRows, kNoMethods)

const Cy_NamedConstant* Cy_DeviceButton::Buttons()
{
    return kButtons;
}

CY_IMPLEMENT_CONSTANT_CLASS(Cy_DeviceButton)

CY_PUBLISH_CLASS(Platform, 84, "DeviceButton", Cy_DeviceButton, 0, CY_CLASSGROUP_TEMPLATE)
