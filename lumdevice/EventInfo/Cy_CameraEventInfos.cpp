// The camera's infos: a capture (reason, url, the decoded image held in a
// variant and its size), the error form, and the capture-data info that
// only scripts create.
#include "lumdevice/EventInfo/Cy_CameraEventInfos.h"

#include "lumdevice/EventInfo/Cy_InfoRows.h"

#include <span>

namespace {

using Info = Cy_CameraEventInfo;
constexpr _MAP_OBJPROP_INFO kRows[] = {
    CyInfoProp<CyInfoInt<&Info::reason>>("reason", CY_DEVICE_TYPE_TEXT, "Reason Property"),
    CyInfoProp<CyInfoText<&Info::url>>("url", CY_DEVICE_TYPE_TEXT, "Url Property"),
    CyInfoProp<CyInfoHeldObject<&Info::imagedata>>("imagedata", CY_DEVICE_TYPE_OBJECT, "ImageData Property"),
    CyInfoProp<CyInfoInt<&Info::imagewidth>>("imagewidth", CY_DEVICE_TYPE_INT, "Imagewidth Property"),
    CyInfoProp<CyInfoInt<&Info::imageheight>>("imageheight", CY_DEVICE_TYPE_INT, "Imageheight Property"),
};
constexpr auto kErrorRows = CyInfoErrorRows<Cy_CameraErrorEventInfo>();
constexpr _MAP_OBJPROP_INFO kCaptureRows[] = {
    CyInfoProp<CyInfoObject<&Cy_CameraCaptureEventInfo::capturedata>>("capturedata", CY_DEVICE_TYPE_OBJECT,
                                                                     "CaptureData Property", 0),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_CameraEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CameraEventInfo, Cy_EventInfo, kRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_CameraErrorEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CameraErrorEventInfo, Cy_EventInfo, kErrorRows, std::span<const _MAP_OBJMETHOD_INFO>())

CY_IMPLEMENT_CLASS_OBJECT(Cy_CameraCaptureEventInfo, Cy_EventInfo, 1)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CameraCaptureEventInfo, Cy_EventInfo, kCaptureRows, std::span<const _MAP_OBJMETHOD_INFO>())
