// Cy_AsyncTyrse: the settings' rows, the methods that do nothing, the
// command list's replacement rule and the completions a host posts.
#include "lumdevice/Push/Cy_AsyncTyrse.h"

#include "lumdevice/EventInfo/Cy_AsyncHttpObjectEventInfos.h"

#include <span>
#include <type_traits>
#include <utility>

namespace {

using C = Cy_AsyncTyrse;

// Readers and writers of the plain settings: integers convert as ToInt32,
// flags as ToBoolean, texts are stored as their text.
template <auto Member>
int32_t ReadSetting(const Cy_Object& self, Cy_Variant& out)
{
    const auto& value = static_cast<const C&>(self).*Member;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, bool>)
        out.SetBoolean(value ? 1 : 0);
    else
        out.Set(value);
    return 0;
}

template <auto Member>
int32_t WriteSetting(Cy_Object& self, const Cy_Variant& value)
{
    auto& member = static_cast<C&>(self).*Member;
    using T = std::remove_cvref_t<decltype(member)>;
    if constexpr (std::is_same_v<T, bool>)
        member = value.Deref().ToBoolean() != 0;
    else if constexpr (std::is_same_v<T, int32_t>)
        member = value.Deref().ToInt32();
    else
        member = value.Deref().ToString();
    return 0;
}

template <auto Member>
constexpr int32_t TypeOf()
{
    using T = std::remove_cvref_t<decltype(std::declval<C&>().*Member)>;
    if constexpr (std::is_same_v<T, bool>)
        return CY_DEVICE_TYPE_BOOL;
    else if constexpr (std::is_same_v<T, int32_t>)
        return CY_DEVICE_TYPE_INT;
    else
        return CY_DEVICE_TYPE_TEXT;
}

template <auto Member>
constexpr _MAP_OBJPROP_INFO Setting(const char* name, const char* defaultText = "")
{
    return CyDeviceProp<&Cy_Object::GetThrough<&ReadSetting<Member>>, &Cy_Object::SetThrough<&WriteSetting<Member>>>(
        name, TypeOf<Member>(), name, defaultText);
}

template <auto Member>
constexpr _MAP_OBJPROP_INFO ReadOnlySetting(const char* name)
{
    return CyDeviceProp<&Cy_Object::GetThrough<&ReadSetting<Member>>>(name, TypeOf<Member>(), name, "", nullptr,
                                                                        CY_PROPFLAG_READONLY);
}

constexpr _MAP_OBJPROP_INFO CommandListRow()
{
    _MAP_OBJPROP_INFO row = CyDeviceProp<&C::get_commandlist, &C::set_commandlist>(
        "commandlist", CY_DEVICE_TYPE_OBJECT, "AsyncTyrse commandlist Property");
    row.info.typeName = "AsyncTyrseCommandControls";
    return row;
}

constexpr _MAP_OBJPROP_INFO kProperties[] = {
    Setting<&C::controlretry>("controlretry", "5"),
    Setting<&C::debug>("debug", "false"),
    Setting<&C::iplist>("iplist"),
    Setting<&C::keepalivetime>("keepalivetime", "30"),
    Setting<&C::keeptimeout>("keeptimeout", "60"),
    Setting<&C::layouturl>("layouturl"),
    Setting<&C::retry>("retry", "1"),
    Setting<&C::sessionid>("sessionid"),
    Setting<&C::timeout>("timeout", "30"),
    Setting<&C::userid>("userid"),
    ReadOnlySetting<&C::connectip>("connectip"),
    ReadOnlySetting<&C::connectport>("connectport"),
    CommandListRow(),
    CyDeviceProp<&Cy_Object::GetThrough<&ReadSetting<&C::async>>, &Cy_Object::SetThrough<&WriteSetting<&C::async>>>(
        "async", CY_DEVICE_TYPE_BOOL, "Async Property", "true"),
    CyDeviceEvent<C::kOnKeepAlive, "onkeepalive">("onkeepalive(obj:Object,e:lumetra.TyrseKeepAliveEventInfo)"),
    CyDeviceEvent<C::kOnSuccess, "onsuccess">("onsuccess(obj:Object, e:TyrseEventInfo)"),
    CyDeviceEvent<C::kOnError, "onerror">("onerror(obj:Object, e:TyrseErrorEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO kMethods[] = {
    CyDeviceMethod<&C::method_nothing>("command", 10,
                                       "command(strCommand, strMessageType, strMessgageKey, objForm, objDataset, "
                                       "strType, strCallBack[, nRow[, strCheck[, bUseActiveFormCallBack]]])))"),
    CyDeviceMethod<&C::method_nothing>("connect", 2, "connect([strUserID, strSessionID])"),
    CyDeviceMethod<&C::method_nothing>("disconnect", 0, "disconnect()"),
    CyDeviceMethod<&C::method_nothing>("resume", 0, "resume()"),
    CyDeviceMethod<&C::method_nothing>("suspend", 0, "suspend()"),
    CyDeviceMethod<&C::method_nothing>("getCurrentIP", 0, "getCurrentIP()"),
    CyDeviceMethod<&C::method_nothing>("getCurrentPort", 0, "getCurrentPort()"),
};

constexpr _MAP_OBJMESSAGE_INFO kMessages[] = {
    CyDeviceMessage<&C::msg_success>(C::kMsgSuccess, "onsuccess"),
    CyDeviceMessage<&C::msg_error>(C::kMsgError, "onerror"),
};

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_AsyncTyrse, Cy_DeviceObject, 0)
CY_IMPLEMENT_MEMBER_MAPS(Cy_AsyncTyrse, Cy_DeviceObject, kProperties, kMethods)
CY_IMPLEMENT_DEVICE_MESSAGE_MAP(Cy_AsyncTyrse, kMessages)

Cy_AsyncTyrse::Cy_AsyncTyrse() : m_commandList(new Cy_AsyncTyrseCommandControls) {}

Cy_AsyncTyrse::~Cy_AsyncTyrse() = default;

int32_t Cy_AsyncTyrse::get_commandlist(Cy_Variant& out) const
{
    out.SetObject(m_commandList.Get(), 0);
    return 0;
}

// Only another command list replaces the current one; any other value
// (a dataset, a number, the list itself) is ignored.
int32_t Cy_AsyncTyrse::set_commandlist(const Cy_Variant& value)
{
    Cy_Object* object = value.Deref().ToObject();
    if (!object || object == m_commandList.Get() || !object->IsInstanceOf(Cy_AsyncTyrseCommandControls::_TypeCode()))
        return 0;
    m_commandList = static_cast<Cy_AsyncTyrseCommandControls*>(object);
    return 0;
}

int32_t Cy_AsyncTyrse::method_nothing(const Cy_Variant*, int, Cy_Variant&)
{
    return 0;
}

int32_t Cy_AsyncTyrse::msg_success(const Cy_Variant* values, int count, Cy_Variant&)
{
    using Kind = Cy_PostedValues::Kind;
    return Deliver<Cy_AsyncHttpObjectEventInfo>(kOnSuccess, values, count,
                                                [](Cy_AsyncHttpObjectEventInfo& info, const Cy_PostedValues& posted) {
                                                    if (posted.Is(0, Kind::Int))
                                                        info.reason = posted.Int(0);
                                                });
}

int32_t Cy_AsyncTyrse::msg_error(const Cy_Variant* values, int count, Cy_Variant&)
{
    return DeliverError<Cy_AsyncHttpObjectErrorEventInfo>(kOnError, values, count, ErrorValues::Leading);
}
