// Cy_MapPolygon's class object, member maps and fill brush.
#include "lumdevice/Map/Cy_MapPolygon.h"

#include "lumcore/PlatformLib/Style/Cy_FillBrush.h"

#include <span>

namespace {

using C = Cy_MapPolygon;

// Adds a fill brush to the shared map item, as a style value read and written through the
// inherited slot helpers, which get a lambda making a brush bound to the polygon.
constexpr _MAP_OBJPROP_INFO kProperties[] = {
    cy_map::StyleRow<&C::get_fillbrush, &C::set_fillbrush>("fillbrush", "FillBrush"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapPolygon, Cy_MapItem, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapPolygon, Cy_MapItem, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())

void Cy_MapPolygon::OnDestroy()
{
    // The polygon's own slot is emptied first; the base call then releases the stroke pen and the
    // location list.
    m_fillBrush.SetNull();
    Cy_MapItem::OnDestroy();
}

int32_t Cy_MapPolygon::get_fillbrush(Cy_Variant& out) const
{
    return ReadStyle(m_fillBrush, out, [this] { return new Cy_FillBrush(const_cast<Cy_MapPolygon*>(this)); });
}

int32_t Cy_MapPolygon::set_fillbrush(const Cy_Variant& value)
{
    return WriteStyle(m_fillBrush, value, [this] { return new Cy_FillBrush(this); });
}
