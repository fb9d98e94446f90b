// Cy_ContactPhoto's class object and properties.
#include "lumdevice/Contacts/Cy_ContactPhoto.h"

#include "lumdevice/Core/Cy_DeviceRows.h"

#include <span>

namespace {

using C = Cy_ContactPhoto;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_imagedata, &C::set_imagedata>("imagedata", CY_DEVICE_TYPE_OBJECT,
                                                       "ContactPhoto Imagedata Property"),
    CyDeviceProp<&C::get_nothing, &C::set_nothing>("label", CY_DEVICE_TYPE_OBJECT, "ContactPhoto Label Property"),
    CyDeviceProp<&C::get_nothing, &C::set_nothing>("type", CY_DEVICE_TYPE_OBJECT, "ContactPhoto Type Property"),
    CyDeviceProp<&C::get_nothing, &C::set_nothing>("url", CY_DEVICE_TYPE_OBJECT, "ContactPhoto URL Property"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ContactPhoto, Cy_Object, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ContactPhoto, Cy_Object, kProperties, std::span<const _MAP_OBJMETHOD_INFO>())

void Cy_ContactPhoto::SetImageData(Cy_Object* object)
{
    if (object)
        imagedata.SetObject(object, 0);
    else
        imagedata = Cy_Variant();
}

int32_t Cy_ContactPhoto::get_imagedata(Cy_Variant& out) const
{
    out.SetObject(GetImageData(), 0);
    return 0;
}

int32_t Cy_ContactPhoto::set_imagedata(const Cy_Variant& value)
{
    SetImageData(value.Deref().ToObject());
    return 0;
}

int32_t Cy_ContactPhoto::get_nothing(Cy_Variant&) const
{
    return 0;
}

int32_t Cy_ContactPhoto::set_nothing(const Cy_Variant&)
{
    return 0;
}
