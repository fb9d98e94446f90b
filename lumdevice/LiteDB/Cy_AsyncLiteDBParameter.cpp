// Cy_AsyncLiteDBParameter: the parameter's class object and its value row.
#include "lumdevice/LiteDB/Cy_AsyncLiteDBParameter.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include <span>

namespace {

using C = Cy_AsyncLiteDBParameter;

// Publishes the single script property "value", whose getter and setter work on the same m_value
// that C++ callers reach through GetValue and SetValue.
constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_value, &C::set_value>("value", CY_DEVICE_TYPE_VALUE, "LiteDBParameter Value Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncLiteDBParameter, Cy_ContentsItem_Interface, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncLiteDBParameter, Cy_ContentsItem_Interface, kProperties,
                         std::span<const _MAP_OBJMETHOD_INFO>())

int32_t Cy_AsyncLiteDBParameter::get_value(Cy_Variant& out) const
{
    out.SetValue(m_value);
    return 0;
}

int32_t Cy_AsyncLiteDBParameter::set_value(const Cy_Variant& value)
{
    // SetValue dereferences its argument first, so the parameter stores the value behind a script
    // reference, not the reference.
    SetValue(value);
    return 0;
}
