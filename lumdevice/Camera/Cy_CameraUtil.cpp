// Cy_CameraUtil: the camera's settings, its capture request and the two
// completions.
#include "lumdevice/Camera/Cy_CameraUtil.h"

#include "lumdevice/Core/Cy_DeviceKeywordTables.h"
#include "lumdevice/Core/Cy_PostedImage.h"
#include "lumdevice/EventInfo/Cy_CameraEventInfos.h"

#include <algorithm>

namespace {

using C = Cy_CameraUtil;
using Kind = Cy_PostedValues::Kind;

}  // namespace

template <>
struct Cy_ScriptTable<Cy_CameraUtil> {
    static constexpr _MAP_OBJPROP_INFO properties[] = {
        CyDeviceProp<&C::get_imagequality, &C::set_imagequality>("imagequality", CY_DEVICE_TYPE_INT,
                                                                 "Camera ImageQuality Property", "100",
                                                                 &g_Unit_Quality),
        CyDeviceProp<&C::get_imagewidth, &C::set_imagewidth>("imagewidth", CY_DEVICE_TYPE_INT,
                                                             "Camera ImageWidth Property", "0"),
        CyDeviceProp<&C::get_imageheight, &C::set_imageheight>("imageheight", CY_DEVICE_TYPE_INT,
                                                               "Camera ImageHeight Property", "0"),
        CyDeviceKeywordProp<&C::m_encodingType, &g_Enum_EncodingType>(
            "encodingtype", "Camera EncodingType Property", "JPEG", CY_DEVICE_ROW_KEYWORD, CY_DEVICE_CATEGORY_INFO),
        CyDeviceKeywordProp<&C::m_getType, &g_Enum_GetType>("gettype", "Camera GetType Property", "url",
                                                             CY_DEVICE_ROW_KEYWORD, CY_DEVICE_CATEGORY_INFO),
        CyDeviceEvent<C::kOnCapture, "oncapture">("oncapture(obj:Object, e:lumetra.CameraEventInfo)"),
        CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.CameraErrorEventInfo)"),
    };
};

namespace {

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_takePicture>("takePicture", 0, "takePicture()"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_capture>(C::kCaptureMessage, "oncapture"),
    CyDeviceMessage<&C::msg_error>(C::kErrorMessage, "onerror"),
};

// A size as the camera keeps it: a negative one asks for the default 100.
int32_t ImageSize(const Cy_Variant& value)
{
    const int32_t size = value.ToInt32();
    return size < 0 ? 100 : size;
}

// What a mobile host's capture list gives the info, when it has one of
// the two shapes the class header shows.
void FillCapture(Cy_CameraEventInfo& info, const Cy_PostedValues& posted)
{
    const bool withSize = posted.Matches({Kind::Int, Kind::Text, Kind::Int, Kind::Bytes, Kind::Int, Kind::Int});
    if (!withSize && !posted.Matches({Kind::Int, Kind::Text, Kind::Int, Kind::Bytes}))
        return;
    info.reason = posted.Int(0);
    info.url = posted.Text(1);
    if (info.reason == 0)
        if (Cy_ImagePtr image = CyDecodePostedImage(posted.At(3), posted.Int(2)))
            info.imagedata.SetObject(image.Get(), 0);
    if (withSize) {
        info.imagewidth = posted.Int(4);
        info.imageheight = posted.Int(5);
    }
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_CameraUtil, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_CameraUtil, Cy_DeviceObject, Cy_ScriptTable<Cy_CameraUtil>::properties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_CameraUtil, kMessages)

int32_t Cy_CameraUtil::get_imagequality(Cy_Variant& out) const
{
    out.Set(m_imageQuality);
    return 0;
}

int32_t Cy_CameraUtil::set_imagequality(const Cy_Variant& value)
{
    m_imageQuality = std::clamp(value.ToInt32(), 0, 100);
    return 0;
}

int32_t Cy_CameraUtil::get_imagewidth(Cy_Variant& out) const
{
    out.Set(m_imageWidth);
    return 0;
}

int32_t Cy_CameraUtil::set_imagewidth(const Cy_Variant& value)
{
    m_imageWidth = ImageSize(value);
    return 0;
}

int32_t Cy_CameraUtil::get_imageheight(Cy_Variant& out) const
{
    out.Set(m_imageHeight);
    return 0;
}

int32_t Cy_CameraUtil::set_imageheight(const Cy_Variant& value)
{
    m_imageHeight = ImageSize(value);
    return 0;
}

int32_t Cy_CameraUtil::method_takePicture(const Cy_Variant*, int argc, Cy_Variant&)
{
    if (const int32_t code = CheckArgCount(argc, 0, 0))
        return code;
    if (!CanPost(kOnCapture))
        return 0;
    (void)Post(kCaptureMessage, {Cy_Variant(m_imageQuality), Cy_Variant(m_imageWidth), Cy_Variant(m_imageHeight),
                                 Cy_Variant(m_encodingType), Cy_Variant(m_getType)});
    return 0;
}

int32_t Cy_CameraUtil::msg_capture(const Cy_Variant* values, int count, Cy_Variant&)
{
    return Deliver<Cy_CameraEventInfo>(kOnCapture, values, count, FillCapture);
}

int32_t Cy_CameraUtil::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverError<Cy_CameraErrorEventInfo>(kOnError, values, count);
}
