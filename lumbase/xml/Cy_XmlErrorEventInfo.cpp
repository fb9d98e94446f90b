// XML parse errors as script events: each libxml2 warning or error of a
// parse whose key is registered fires the registered event, synchronously,
// with an info carrying the level, message, line and column.
#include "lumbase/xml/Cy_XmlErrorEventInfo.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"

CY_IMPLEMENT_TYPE(Cy_XmlErrorEventInfo, Cy_EventInfo, "XmlErrorEventInfo")

namespace {

constexpr _MAP_OBJPROP_INFO kXmlErrorProps[] = {
    CyPropRow<&Cy_XmlErrorEventInfo::get_level>("level", 0, 0x1, "", "", 8),
    CyPropRow<&Cy_XmlErrorEventInfo::get_message>("message", 0, 0x1, "", "", 8),
    CyPropRow<&Cy_XmlErrorEventInfo::get_line>("line", 0, 0x0, "", "", 8),
    CyPropRow<&Cy_XmlErrorEventInfo::get_column>("column", 0, 0x0, "", "", 8),
};

// Installed once when the library loads.
struct InstallFirer {
    InstallFirer() { Cy_XmlErrorContext::SetEventFirer(&CyFireXmlErrorEvent); }
} g_installFirer;

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_XmlErrorEventInfo, Cy_EventInfo, kXmlErrorProps, {})

Cy_XmlErrorEventInfo::Cy_XmlErrorEventInfo(const Cy_XmlErrorRecord& error)
    : m_level(error.levelText), m_message(error.message), m_line(error.line), m_column(error.column)
{
}

int32_t Cy_XmlErrorEventInfo::get_level(Cy_Variant& out) const
{
    out.Set(m_level);
    return 0;
}

int32_t Cy_XmlErrorEventInfo::get_message(Cy_Variant& out) const
{
    out.Set(m_message);
    return 0;
}

int32_t Cy_XmlErrorEventInfo::get_line(Cy_Variant& out) const
{
    out.Set(m_line);
    return 0;
}

int32_t Cy_XmlErrorEventInfo::get_column(Cy_Variant& out) const
{
    out.Set(m_column);
    return 0;
}

void CyFireXmlErrorEvent(Cy_Object* sender, Cy_EventObject* event, const Cy_XmlErrorRecord& error)
{
    if (!sender || !event)
        return;
    Cy_ObjectPtr info(new Cy_XmlErrorEventInfo(error));
    if (info)
        event->FireEvent(sender, info, 0);
}
