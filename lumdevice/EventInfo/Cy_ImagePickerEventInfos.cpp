// The image picker's infos: the picked image's url, its decoded image and
// its file (both variants, read as copies), and the error form.
#include "lumdevice/EventInfo/Cy_ImagePickerEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_ImagePickerEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoText<&Info::imageurl>>("imageurl", CY_DEVICE_TYPE_TEXT, "ImageUrl Property"),
    CyInfoProp<CyInfoValue<&Info::imagedata>>("imagedata", CY_DEVICE_TYPE_TEXT, "ImageData Property"),
    CyInfoProp<CyInfoValue<&Info::imagefile>>("imagefile", CY_DEVICE_TYPE_VALUE, "imagefile Property"),
};
constexpr auto kErrorRows = CyInfoErrorRows<Cy_ImagePickerErrorEventInfo>();

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ImagePickerEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ImagePickerEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_ImagePickerErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ImagePickerErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())
