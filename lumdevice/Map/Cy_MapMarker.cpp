// Cy_MapMarker's class object, member maps, location and text.
#include "lumdevice/Map/Cy_MapMarker.h"

#include <span>

namespace {

using C = Cy_MapMarker;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_location, &C::set_location>("location", CY_DEVICE_TYPE_OBJECT, "Location Property"),
    CyDeviceProp<&C::get_text, &C::set_text>("text", CY_DEVICE_TYPE_TEXT, "Text Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapMarker, Cy_MapItem, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapMarker, Cy_MapItem, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_MapMarker::Cy_MapMarker() : m_location(new Cy_Location)
{
    if (m_location)
        m_location->Init(nullptr);
}

int32_t Cy_MapMarker::get_location(Cy_Variant& out) const
{
    out.SetObject(m_location.Get(), 0);
    return 0;
}

// The object stays; the text loads into it.
int32_t Cy_MapMarker::set_location(const Cy_Variant& value)
{
    if (m_location)
        (void)m_location->Load(value.Deref().ToString(), Cy_XString());
    return 0;
}

int32_t Cy_MapMarker::get_text(Cy_Variant& out) const
{
    out.Set(m_text);
    return 0;
}

int32_t Cy_MapMarker::set_text(const Cy_Variant& value)
{
    const Cy_XString text = value.Deref().ToString();
    if (text != m_text)
        m_text = text;
    return 0;
}
