// Cy_AsyncTyrseCommandControl: the class object and the eight read-only
// rows over the control's values.
#include "lumdevice/EventInfo/Cy_AsyncTyrseCommandControl.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include <span>
#include <type_traits>

namespace {

using C = Cy_AsyncTyrseCommandControl;

template <auto Member>
int32_t ReadValue(const Cy_Object& self, Cy_Variant& out)
{
    const auto& value = static_cast<const C&>(self).*Member;
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<T, bool>)
        out.SetBoolean(value ? 1 : 0);
    else if constexpr (std::is_same_v<T, Cy_Variant>)
        out = value;
    else
        out.Set(value);
    return 0;
}

template <auto Member>
constexpr _MAP_OBJPROP_INFO ValueRow(const char* name, int32_t typeCode, const char* description)
{
    return CyDeviceProp<&Cy_Object::GetThrough<&ReadValue<Member>>>(name, typeCode, description, "", nullptr,
                                                                      CY_PROPFLAG_READONLY);
}

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    ValueRow<&C::messagetype>("messagetype", CY_DEVICE_TYPE_TEXT, "messagetype Property"),
    ValueRow<&C::messagekey>("messagekey", CY_DEVICE_TYPE_TEXT, "messagekey Property"),
    ValueRow<&C::objform>("objform", CY_DEVICE_TYPE_VALUE, "formobj Property"),
    ValueRow<&C::objdataset>("objdataset", CY_DEVICE_TYPE_TEXT, "datasetid Property"),
    ValueRow<&C::type>("type", CY_DEVICE_TYPE_TEXT, "type Property"),
    ValueRow<&C::callback>("callback", CY_DEVICE_TYPE_TEXT, "callback Property"),
    ValueRow<&C::row>("row", CY_DEVICE_TYPE_INT, "row Property"),
    ValueRow<&C::check>("check", CY_DEVICE_TYPE_BOOL, "check Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrseCommandControl, Cy_ContentsItem_Interface, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrseCommandControl, Cy_ContentsItem_Interface, kProperties,
                         std::span<const _MAP_OBJMETHOD_INFO>())
