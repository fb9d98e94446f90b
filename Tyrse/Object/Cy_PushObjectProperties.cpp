// The script surface of the push client object: its nineteen property rows,
// its nine method rows (each carried out by the transport) and the
// accessors that do more than read or write a field.
#include "Tyrse/Object/Cy_PushObject.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/value/Cy_Variant.h"

namespace {

// Type codes of the property rows.
enum : int32_t {
    kTypeInteger = 0,
    kTypeText = 1,
    kTypeBoolean = 2,
    kTypeEnumeration = 21,
    kTypeEvent = 37,
    kTypeObject = 100,
};

// Groups of the property rows.
enum : int32_t {
    kGroupSetting = 1,
    kGroupEvent = 6,
    kGroupState = 8,
};

constexpr uint32_t kFlagHidden = 0x20;

// A property row of this class: handlers of callKind 1, value type 0,
// property number -1, design level 0 and no type-name text.
template <auto Getter, auto Setter = nullptr>
constexpr _MAP_OBJPROP_INFO PushProp(const char* name, int32_t typeCode, uint32_t flags, int32_t group,
                                     const char* defaultText, const char* helpText, const void* values = nullptr)
{
    _MAP_OBJPROP_INFO row = CyPropRow<Getter, Setter>(name, -1, flags, helpText, defaultText, group);
    row.info.typeCode = typeCode;
    row.info.valueTable = values;
    return row;
}

// A setting: a field read and written as its type converts, written under
// the settings lock (Cy_PushObject::set_setting).
template <auto Member>
constexpr _MAP_OBJPROP_INFO SettingProp(const char* name, int32_t typeCode, const char* defaultText)
{
    return PushProp<CyReadMember<Member>, &Cy_PushObject::set_setting<Member>>(name, typeCode, 0, kGroupSetting,
                                                                              defaultText, name);
}

// A method row: callKind 1, the argument count, no tag or flags.
template <auto Handler>
constexpr _MAP_OBJMETHOD_INFO PushMethod(const char* name, int32_t argumentCount, const char* helpText)
{
    return CyMethodRow<Handler>(name, helpText, 0, argumentCount, 0, 0);
}

}  // namespace

template <auto Member>
int32_t Cy_PushObject::set_setting(const Cy_Variant& value)
{
    constexpr CY_PROP_SETTER write = CyWriteMember<Member>;
    const std::lock_guard<std::mutex> hold(m_settingsLock);
    return (this->*write)(value);
}

using Po = Cy_PushObject;
using Pt = Cy_PushTransport;

template <>
struct Cy_ScriptTable<Cy_PushObject> {
    static const _MAP_OBJPROP_INFO properties[19];
    static const _MAP_OBJMETHOD_INFO methods[9];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Po>::properties[19] = {
    PushProp<CyReadMember<&Po::m_name>, &Po::set_name>("name", kTypeText, kFlagHidden, kGroupState, "", ""),
    SettingProp<&Po::m_timeout>("timeout", kTypeInteger, "30"),
    SettingProp<&Po::m_retry>("retry", kTypeInteger, "2"),
    SettingProp<&Po::m_userId>("userid", kTypeText, ""),
    SettingProp<&Po::m_sessionId>("sessionid", kTypeText, ""),
    PushProp<CyReadMember<&Po::m_ipListText>, &Po::set_iplist>("iplist", kTypeText, 0, kGroupSetting, "", "iplist"),
    PushProp<&Po::get_layouturl, &Po::set_layouturl>("layouturl", kTypeText, 0, kGroupSetting, "", "layouturl"),
    SettingProp<&Po::m_controlRetry>("controlretry", kTypeInteger, "5"),
    SettingProp<&Po::m_keepAliveTime>("keepalivetime", kTypeInteger, "30"),
    SettingProp<&Po::m_keepTimeout>("keeptimeout", kTypeInteger, "60"),
    SettingProp<&Po::m_debug>("debug", kTypeBoolean, "false"),
    SettingProp<&Po::m_sess>("sess", kTypeBoolean, "false"),
    PushProp<&Po::get_channeltype, &Po::set_channeltype>("channeltype", kTypeEnumeration, 0, kGroupSetting, "dual",
                                                         "Push Channel Property", &g_Enum_ChannelType),
    PushProp<&Po::get_errorcode>("errorcode", kTypeInteger, 0, kGroupSetting, "0", "errorcode"),
    PushProp<&Po::get_errormsg>("errormsg", kTypeText, 0, kGroupSetting, "", "errormsg"),
    PushProp<&Po::get_parent>("parent", kTypeObject, kFlagHidden, kGroupState, "", "parent  Property"),
    PushProp<&Po::get_commandlist>("commandlist", kTypeObject, kFlagHidden, kGroupState, nullptr, "commandlist"),
    PushProp<CyReadEvent<&Po::onerror, "onerror">>("onerror", kTypeEvent, CY_PROPFLAG_EVENT, kGroupEvent, "",
                                                   "onerror(obj:Object,e:lumetra.PushErrorEventInfo)"),
    PushProp<CyReadEvent<&Po::onkeepalive, "onkeepalive">>(
        "onkeepalive", kTypeEvent, CY_PROPFLAG_EVENT, kGroupEvent, "",
        "onkeepalive(obj:Object,e:lumetra.PushKeepAliveEventInfo)"),
};

constexpr _MAP_OBJMETHOD_INFO Cy_ScriptTable<Po>::methods[9] = {
    PushMethod<&Po::ForwardToTransport<&Pt::Connect>>("connect", 2, "connect([userid,sessionid])"),
    PushMethod<&Po::ForwardToTransport<&Pt::DisConnect>>("disConnect", 0, "disConnect()"),
    PushMethod<&Po::ForwardToTransport<&Pt::Command>>(
        "command", 7,
        "command(command,messageid,messagekey,formobj,datasetobj,type,callback[,row[,check[,bactiveformcallback]]])"),
    PushMethod<&Po::ForwardToTransport<&Pt::Suspend>>("suspend", 0, "suspend()"),
    PushMethod<&Po::ForwardToTransport<&Pt::Resume>>("resume", 0, "resume()"),
    PushMethod<&Po::ForwardToTransport<&Pt::GetCurrentIP>>("getCurrentIP", 0, "getCurrentIP()"),
    PushMethod<&Po::ForwardToTransport<&Pt::GetCurrentPort>>("getCurrentPort", 0, "getCurrentPort()"),
    PushMethod<&Po::ForwardToTransport<&Pt::MappingDatasetGrid>>("mappingdatasetgrid", 0, "mappingdatasetgrid()"),
    PushMethod<&Po::ForwardToTransport<&Pt::RequestMessage>>(
        "requestMessage", 0, "requestMessage(messageType : string [ , fromUID : string [ , toUID : string ] ]"),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_PushObject, Cy_EventSinkObject, Cy_ScriptTable<Cy_PushObject>::properties,
                         Cy_ScriptTable<Cy_PushObject>::methods)

int32_t Cy_PushObject::set_name(const Cy_Variant& value)
{
    const Cy_XString name = value.Deref().ToString();
    if (name.Compare(m_name.GetString()) != 0)
        m_name = name;
    return 0;
}

int32_t Cy_PushObject::set_iplist(const Cy_Variant& value)
{
    m_ipListText = value.Deref().ToString();
    Cy_IPArrayObjectPtr parsed = Cy_IPArrayObject::Parse(m_ipListText);
    const std::lock_guard<std::mutex> hold(m_addressLock);
    m_addresses = nullptr;
    m_addresses = parsed;
    return 0;
}

namespace {

// One half of the object's last error, code or text, as its row reads it.
template <bool Text>
int32_t ReadLastError(const Cy_PushObject& object, Cy_Variant& out)
{
    int32_t code = 0;
    Cy_XString text;
    object.GetLastError(code, text);
    if constexpr (Text)
        out.Set(text);
    else
        out.Set(code);
    return 0;
}

}  // namespace

int32_t Cy_PushObject::get_errorcode(Cy_Variant& out) const
{
    return ReadLastError<false>(*this, out);
}

int32_t Cy_PushObject::get_errormsg(Cy_Variant& out) const
{
    return ReadLastError<true>(*this, out);
}

int32_t Cy_PushObject::get_parent(Cy_Variant& out) const
{
    out.SetObject(GetParentObject(), 0);
    return 0;
}

int32_t Cy_PushObject::get_commandlist(Cy_Variant& out) const
{
    out.SetObject(m_transport ? m_transport->GetCommandList() : nullptr, 0);
    return 0;
}
