// Reading a Service element, and the service's script properties.
#include "lumcore/PlatformLib/Registry/Cy_Service.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ScriptRows.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

namespace {

constexpr struct {
    const char* text;
    int type;
} kServiceTypes[] = {{"none", 1}, {"form", 2}, {"file", 3}, {"js", 4}, {"ASP", 5}, {"JSP", 6}, {"SAP", 7}, {"bs", 8}};

// The words a script writes for a cache level; unlike the attribute of a
// Service element, a script's word must be exact.
constexpr struct {
    const char* text;
    int level;
} kCacheLevels[] = {{"none", CY_CACHELEVEL_NONE},
                    {"static", CY_CACHELEVEL_STATIC},
                    {"session", CY_CACHELEVEL_SESSION},
                    {"dynamic", CY_CACHELEVEL_DYNAMIC}};

// The design tools' lists of the two keyword rows, in the order they offer
// them. The third column is a flag: 1 keeps "none" out of the list a user
// picks a new service group's type from.
const Cy_EnumInfo g_Enum_ServiceType(8, "none", 1, 1, "form", 2, 0, "js", 4, 0, "file", 3, 0, "JSP", 6, 0, "ASP", 5,
                                     0, "SAP", 7, 0, "bs", 8, 0);
const Cy_EnumInfo g_Enum_ServiceCacheLevel(4, "session", CY_CACHELEVEL_SESSION, 0, "none", CY_CACHELEVEL_NONE, 0,
                                           "static", CY_CACHELEVEL_STATIC, 0, "dynamic", CY_CACHELEVEL_DYNAMIC, 0);

// The edit type of a row whose values are the keywords of a table.
constexpr int32_t kKeywordEdit = 21;

constexpr _MAP_OBJPROP_INFO Keywords(_MAP_OBJPROP_INFO row, const Cy_EnumInfo& table)
{
    row.info.typeCode = kKeywordEdit;
    row.info.valueTable = &table;
    return row;
}

constexpr _MAP_OBJPROP_INFO ReadOnly(_MAP_OBJPROP_INFO row)
{
    row.info.flags |= CY_PROPFLAG_READONLY;
    return row;
}

constexpr std::span<const _MAP_OBJMETHOD_INFO> kNoMethods{};

}  // namespace

CY_IMPLEMENT_TYPE(Cy_Service, Cy_Object, "Service")

template <>
struct Cy_ScriptTable<Cy_Service> {
    static const _MAP_OBJPROP_INFO properties[8];
};

constexpr _MAP_OBJPROP_INFO Cy_ScriptTable<Cy_Service>::properties[8] = {
    ReadOnly(CyPropRow<CyReadMember<&Cy_Service::m_prefixId>, &Cy_Service::set_prefixid>("prefixid", -1)),
    Keywords(CyPropRow<&Cy_Service::get_type, &Cy_Service::set_type>("type", -1, 0, "", "form"), g_Enum_ServiceType),
    CyPropRow<CyReadMember<&Cy_Service::m_url>, CyWriteMember<&Cy_Service::m_url>>("url", -1),
    Keywords(CyPropRow<&Cy_Service::get_cachelevel, &Cy_Service::set_cachelevel>("cachelevel", -1, 0, "", "session"),
             g_Enum_ServiceCacheLevel),
    CyPropRow<&Cy_Service::get_codepage, &Cy_Service::set_codepage>("codepage", -1),
    ReadOnly(CyPropRow<&Cy_Service::get_language, &Cy_Service::set_language>("language", -1)),
    CyPropRow<CyReadMember<&Cy_Service::m_version>, CyWriteMember<&Cy_Service::m_version>>("version", -1),
    CyPropRow<CyReadMember<&Cy_Service::m_communicationVersion>, CyWriteMember<&Cy_Service::m_communicationVersion>>(
        "communicationversion", -1),
};

CY_IMPLEMENT_MEMBER_MAPS(Cy_Service, Cy_Object, Cy_ScriptTable<Cy_Service>::properties, kNoMethods)

Cy_Service::~Cy_Service() = default;

const char* Cy_Service::GetTypeName() const
{
    return _TypeName();
}

int Cy_Service::ServiceTypeFromText(const char* text)
{
    if (text)
        for (const auto& row : kServiceTypes)
            if (cy_strcmp(row.text, text) == 0)
                return row.type;
    return 2;
}

const char* Cy_Service::ServiceTypeToText(int type)
{
    for (const auto& row : kServiceTypes)
        if (row.type == type)
            return row.text;
    return "form";
}

int32_t Cy_Service::BuildService(const Cy_XmlNode& node)
{
    m_type = ServiceTypeFromText(node.GetAttrStr("type"));
    const char* codePage = node.GetAttrStr("codepage");
    m_codePage = codePage && *codePage ? cy_findcodepage(codePage) : 0;
    // The language attribute is read by the document's writer only.
    m_prefixId = node.GetAttrStr("prefixid");
    m_url = node.GetAttrStr("url");
    m_version = node.GetAttrStr("version");
    if (m_version.IsEmpty())
        m_version = "0.0";
    m_communicationVersion = node.GetAttrStr("communicationversion");
    m_cacheLevel = ::GetCacheLevel(Cy_XString(node.GetAttrStr("cachelevel")));
    return !m_prefixId.IsEmpty() && !m_url.IsEmpty() ? 0 : -1;
}

// --- script properties -------------------------------------------------------------

int32_t Cy_Service::set_prefixid(const Cy_Variant&)
{
    return -2;
}

int32_t Cy_Service::get_type(Cy_Variant& out) const
{
    out.Set(Cy_XString(ServiceTypeToText(m_type)));
    return 0;
}

int32_t Cy_Service::set_type(const Cy_Variant& value)
{
    m_type = ServiceTypeFromText(value.ToString().GetString());
    return 0;
}

int32_t Cy_Service::get_cachelevel(Cy_Variant& out) const
{
    out.Set(::GetCacheLevel(static_cast<CY_CACHELEVEL>(m_cacheLevel)));
    return 0;
}

int32_t Cy_Service::set_cachelevel(const Cy_Variant& value)
{
    const Cy_XString text = value.ToString();
    m_cacheLevel = CY_CACHELEVEL_DYNAMIC;
    for (const auto& row : kCacheLevels)
        if (cy_strcmp(row.text, text.GetString()) == 0)
            m_cacheLevel = row.level;
    return 0;
}

int32_t Cy_Service::get_codepage(Cy_Variant& out) const
{
    out.Set(static_cast<int32_t>(m_codePage));
    return 0;
}

int32_t Cy_Service::set_codepage(const Cy_Variant& value)
{
    m_codePage = static_cast<uint32_t>(value.ToInt32());
    return 0;
}

int32_t Cy_Service::get_language(Cy_Variant& out) const
{
    out.Set(static_cast<int32_t>(m_language));
    return 0;
}

int32_t Cy_Service::set_language(const Cy_Variant&)
{
    return -2;
}
