// Cy_AsyncHttpObject: the settings, the two requests that transfer nothing
// and the completions a host posts.
#include "lumdevice/Http/Cy_AsyncHttpObject.h"

#include "lumdevice/EventInfo/Cy_AsyncHttpObjectEventInfos.h"

#include <span>

namespace {

using C = Cy_AsyncHttpObject;

// The default texts "3" and "30" repeat the initialisers of m_retry and m_timeout in the header.
// Change a default in both places, or the table and a new object disagree.
constexpr _MAP_OBJPROP_INFO kProperties[] = {
    CyDeviceProp<&C::get_retry, &C::set_retry>("retry", CY_DEVICE_TYPE_INT, "Retry Property", "3"),
    CyDeviceProp<&C::get_timeout, &C::set_timeout>("timeout", CY_DEVICE_TYPE_INT, "Timeout Property", "30"),
    CyDeviceEvent<C::kOnSuccess, "onsuccess">("onsuccess(obj:Object, e:lumetra.HttpObjectEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:lumetra.HttpObjectErrorEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_download>("download", 2, "download(strUrl, objAsyncVFile)"),
    CyDeviceMethod<&C::method_upload>("upload", 2, "upload(strUrl, objAsyncVFiles)"),
};

// These rows bind message 3990 to msg_success and 3991 to msg_error. Nothing in the request
// methods leads here.
constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_success>(C::kMsgSuccess, "onsuccess"),
    CyDeviceMessage<&C::msg_error>(C::kMsgError, "onerror"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncHttpObject, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncHttpObject, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_AsyncHttpObject, kMessages)

int32_t Cy_AsyncHttpObject::get_retry(Cy_Variant& out) const
{
    out.Set(m_retry);
    return 0;
}

int32_t Cy_AsyncHttpObject::set_retry(const Cy_Variant& value)
{
    // The converted number is stored with no range applied, so a zero or negative count reads back
    // just as it was set.
    m_retry = value.Deref().ToInt32();
    return 0;
}

int32_t Cy_AsyncHttpObject::get_timeout(Cy_Variant& out) const
{
    out.Set(m_timeout);
    return 0;
}

int32_t Cy_AsyncHttpObject::set_timeout(const Cy_Variant& value)
{
    m_timeout = value.Deref().ToInt32();
    return 0;
}

// No transfer exists behind either request: they take any arguments and
// leave nothing behind.
int32_t Cy_AsyncHttpObject::method_download(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_AsyncHttpObject::method_upload(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_AsyncHttpObject::msg_success(const Cy_Variant* values, int count, Cy_Variant&)
{
    using Kind = Cy_PostedValues::Kind;
    // The filler takes the first posted value as the reason only when it is an integer. Posting 7
    // gives reason 7; posting a text, or nothing, leaves the event info's own default in place.
    return Deliver<Cy_AsyncHttpObjectEventInfo>(kOnSuccess, values, count,
                                                [](Cy_AsyncHttpObjectEventInfo& info, const Cy_PostedValues& posted) {
                                                    if (posted.Is(0, Kind::Int))
                                                        info.reason = posted.Int(0);
                                                });
}

int32_t Cy_AsyncHttpObject::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    // There is no filler here, unlike msg_success: DeliverError itself maps the posted values onto
    // the error fields.
    return DeliverError<Cy_AsyncHttpObjectErrorEventInfo>(kOnError, values, count, ErrorValues::Leading);
}
