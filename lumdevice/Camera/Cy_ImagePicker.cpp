// Cy_ImagePicker: the open request and its two completions.
#include "lumdevice/Camera/Cy_ImagePicker.h"

#include "lumdevice/Core/Cy_PostedImage.h"
#include "lumdevice/Core/Cy_DeviceArgs.h"
#include "lumdevice/EventInfo/Cy_ImagePickerEventInfos.h"

namespace {

using C = Cy_ImagePicker;
using Kind = Cy_PostedValues::Kind;

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceEvent<C::kOnSuccess, "onsuccess">("onsuccess(obj:Object, e:lumetra.ImagePickerEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.ImagePickerErrorEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_open>("open", 1, "open(strGetType[, strGetImageType])"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_success>(C::kSuccessMessage, "onsuccess"),
    CyDeviceMessage<&C::msg_error>(C::kErrorMessage, "onerror"),
};

void FillSuccess(Cy_ImagePickerEventInfo& info, const Cy_PostedValues& posted)
{
    if (!posted.MatchesPrefix({Kind::Text, Kind::Int, Kind::Bytes}))
        return;
    info.imageurl = posted.Text(0);
    if (posted.Count() == 3)
        if (Cy_ImagePtr image = CyDecodePostedImage(posted.At(2), posted.Int(1)))
            info.imagedata.SetObject(image.Get(), 0);
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ImagePicker, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_ImagePicker, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_ImagePicker, kMessages)

int32_t Cy_ImagePicker::method_open(const Cy_Variant* args, int argc, Cy_Variant& result)
{
    if (argc <= 0) {
        result.SetBoolean(false);
        return CY_DEVICE_TOO_FEW_ARGS;
    }
    if (argc > 2 || !args) {
        result.SetBoolean(false);
        return CY_DEVICE_TOO_MANY_ARGS;
    }
    if (!CanPost(kOnSuccess))
        return 0;
    // Each argument chooses one of two sources: the integer 0 or 1.
    for (int i = 0; i < argc; ++i) {
        int32_t choice = 0;
        if (!cy_device_args::IntIn(args, argc, i, 0, 1, choice)) {
            result.SetBoolean(false);
            return 0;
        }
    }
    result.SetBoolean(true);
    (void)Post(kSuccessMessage);
    return 0;
}

int32_t Cy_ImagePicker::msg_success(const Cy_Variant* values, int count, Cy_Variant&)
{
    return Deliver<Cy_ImagePickerEventInfo>(kOnSuccess, values, count, FillSuccess);
}

int32_t Cy_ImagePicker::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverError<Cy_ImagePickerErrorEventInfo>(kOnError, values, count, ErrorValues::Leading);
}
