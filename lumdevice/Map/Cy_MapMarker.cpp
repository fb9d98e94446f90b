// Cy_MapMarker's class object, member maps, location, text, image and
// alignment.
#include "lumdevice/Map/Cy_MapMarker.h"

#include "lumcore/PlatformLib/Style/Cy_Align.h"
#include "lumcore/PlatformLib/Style/Cy_Picture.h"

#include <span>

namespace {

using C = Cy_MapMarker;
using Item = Cy_MapItem;

// Adds a location, a text, an image and an alignment to what every map item has. The location
// object is made in the constructor and later writes load into it, the text is a plain string, and
// image and alignment use the inherited style slot helpers with lambdas that make values bound to
// the marker. OnDestroy releases these before the base item releases its own.
constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_location, &C::set_location>("location", CY_DEVICE_TYPE_OBJECT, "Location Property"),
    CyDeviceProp<&C::get_text, &C::set_text>("text", CY_DEVICE_TYPE_TEXT, "Text Property"),
    cy_map::StyleRow<&C::get_image, &C::set_image>("image", "Picture"),
    cy_map::StyleRow<CyRead<&C::get_align>, &C::set_align>("align", "Align"),
    // The item's rows again, kept from the design tools on a marker.
    CyDeviceProp<&Item::get_locationdata, &Item::set_locationdata>(
        "locationdata", CY_DEVICE_TYPE_OBJECT, "Location Data Property", "", nullptr, CY_DEVICE_ROW_HIDDEN),
    cy_map::StyleRow<&Item::get_strokepen, &Item::set_strokepen>("strokepen", "Stroke", CY_DEVICE_ROW_HIDDEN),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_MapMarker, Cy_MapItem, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_MapMarker, Cy_MapItem, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())

Cy_MapMarker::Cy_MapMarker() : m_location(new Cy_Location)
{
    if (m_location)
        m_location->Init(nullptr);
}

void Cy_MapMarker::OnDestroy()
{
    m_image.SetNull();
    m_align.SetNull();
    // From here on the marker has no location: a read passes a null object on and a write is
    // skipped.
    if (Cy_ObjectPtrT<Cy_Location> location = std::move(m_location)) {
        location->Destroy();
        location->SetParentObject(nullptr);
    }
    Cy_MapItem::OnDestroy();
}

int32_t Cy_MapMarker::get_location(Cy_Variant& out) const
{
    out.SetObject(m_location.Get(), 0);
    return 0;
}

// The object stays; the text loads into it.
int32_t Cy_MapMarker::set_location(const Cy_Variant& value)
{
    // The value goes in as text, so the object a script passes does not become the marker's own.
    // The result of the load is dropped, and the caller gets 0 either way.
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

int32_t Cy_MapMarker::get_align(Cy_Variant& out)
{
    // This getter is not const, unlike the one for the image, so the lambda can bind the new value
    // to this directly and m_align need not be mutable.
    return ReadStyle(m_align, out, [this] { return new Cy_Align(this); });
}

int32_t Cy_MapMarker::set_align(const Cy_Variant& value)
{
    return WriteStyle(m_align, value, [this] { return new Cy_Align(this); });
}

int32_t Cy_MapMarker::get_image(Cy_Variant& out) const
{
    // The picture needs a non-const owner, but this read is const; the lambda therefore captures a
    // non-const reference to the marker.
    C& self = const_cast<C&>(*this);
    return ReadStyle(m_image, out, [&self] { return new Cy_Picture(&self); });
}

int32_t Cy_MapMarker::set_image(const Cy_Variant& value)
{
    return WriteStyle(m_image, value, [this] { return new Cy_Picture(this); });
}
