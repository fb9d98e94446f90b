// The error event info: its class object, its six writable properties and
// getHexaErrorCode.
#include "lumcore/PlatformLib/Component/Cy_ErrorEventInfo.h"

#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/value/Cy_Variant.h"
#include "PlatformLib/Component/EventInfo/Cy_EventInfoRows_p.h"

#include <array>
#include <cstdio>
#include <cstring>

namespace {

using E = Cy_ErrorEventInfo;
using lum::inforows::Row;

constexpr auto kErrorInfoMethods = std::to_array<_MAP_OBJMETHOD_INFO>({
    CyMethodRow<&E::method_getHexaErrorCode>("getHexaErrorCode", "getHexaErrorCode()", 0, 0, 0, 0),
});

int32_t TextOut(const Cy_XString& text, Cy_Variant& out)
{
    out.Set(text);
    return 0;
}

}  // namespace

CY_IMPLEMENT_CLASS_OBJECT(Cy_ErrorEventInfo, Cy_EventInfo, 1)

template <>
struct Cy_ScriptTable<Cy_ErrorEventInfo> {
    static const _MAP_OBJPROP_INFO properties[6];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_ErrorEventInfo>::properties[6] = {
    Row<&E::get_errorobj, &E::set_errorobj>("errorobj", 100, "", "errorobj Property", -1),
    Row<CyRead<&TextOut, &E::m_errorType>, &E::set_errortype>("errortype", 1, "", "errortype Property", -1),
    Row<CyRead<&TextOut, &E::m_errorMsg>, &E::set_errormsg>("errormsg", 1, "", "errormsg Property", -1),
    Row<CyReadMember<&Cy_ErrorEventInfo::m_statusCode>, CyWriteMember<&Cy_ErrorEventInfo::m_statusCode>>(
        "statuscode", 0, "", "statuscode Property", -1),
    Row<CyRead<&TextOut, &E::m_requestUri>, &E::set_requesturi>("requesturi", 1, "", "requesturi Property", -1),
    Row<CyRead<&TextOut, &E::m_locationUri>, &E::set_locationuri>("locationuri", 1, "", "locationuri Property", -1),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_ErrorEventInfo, Cy_EventInfo, Cy_ScriptTable<Cy_ErrorEventInfo>::properties,
                         kErrorInfoMethods)

Cy_ErrorEventInfo::~Cy_ErrorEventInfo() = default;

const char* Cy_ErrorEventInfo::GetTypeName() const { return _TypeName(); }

int32_t Cy_ErrorEventInfo::get_errorobj(Cy_Variant& out) const
{
    if (m_errorObject)
        out.SetObject(m_errorObject.Get(), 0);
    return 0;
}

int32_t Cy_ErrorEventInfo::set_errorobj(const Cy_Variant& value)
{
    m_errorObject = value.ToObject();
    return 0;
}

int32_t Cy_ErrorEventInfo::set_errortype(const Cy_Variant& value)
{
    value.ToString(m_errorType);
    return 0;
}

int32_t Cy_ErrorEventInfo::set_errormsg(const Cy_Variant& value)
{
    value.ToString(m_errorMsg);
    return 0;
}

int32_t Cy_ErrorEventInfo::set_requesturi(const Cy_Variant& value)
{
    value.ToString(m_requestUri);
    return 0;
}

int32_t Cy_ErrorEventInfo::set_locationuri(const Cy_Variant& value)
{
    value.ToString(m_locationUri);
    return 0;
}

int32_t Cy_ErrorEventInfo::method_getHexaErrorCode(const Cy_Variant*, int, Cy_Variant& result)
{
    // Positive codes are padded to eight digits; negative ones have them.
    char text[16];
    std::snprintf(text, sizeof text, m_errorCode > 0 ? "0x%08x" : "0x%x", static_cast<uint32_t>(m_errorCode));
    if (std::strlen(text) == 10)
        result.Set(Cy_XString(text));
    return 0;
}

CY_PUBLISH_CLASS(Platform, 29, "ErrorEventInfo", Cy_ErrorEventInfo, 0x11, CY_CLASSGROUP_EVENTINFO)
