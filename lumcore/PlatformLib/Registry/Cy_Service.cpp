// Reading a Service element.
#include "lumcore/PlatformLib/Registry/Cy_Service.h"

#include "lumbase/core/Cy_CString.h"
#include "lumbase/text/Cy_CodePage.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Util/Cy_CacheLevel.h"

CY_IMPLEMENT_TYPE(Cy_Service, Cy_Object, "Service")

Cy_Service::~Cy_Service() = default;

const char* Cy_Service::GetTypeName() const
{
    return _TypeName();
}

int Cy_Service::ServiceTypeFromText(const char* text)
{
    static constexpr struct {
        const char* text;
        int type;
    } kTypes[] = {{"none", 1}, {"form", 2}, {"file", 3}, {"js", 4}, {"ASP", 5}, {"JSP", 6}, {"SAP", 7}, {"bs", 8}};
    if (text)
        for (const auto& row : kTypes)
            if (cy_strcmp(row.text, text) == 0)
                return row.type;
    return 2;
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
