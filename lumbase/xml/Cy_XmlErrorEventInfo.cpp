// XML parse errors as script events: each libxml2 warning or error of a
// parse whose key is registered fires the registered event, synchronously,
// with an info carrying the level, message, line and column.
#include "lumbase/xml/Cy_XmlErrorEventInfo.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/object/Cy_TypedInvoke.h"

CY_IMPLEMENT_TYPE(Cy_XmlErrorEventInfo, Cy_EventInfo, "XmlErrorEventInfo")

constexpr _MAP_OBJPROP_INFO Cy_XmlErrorEventInfo::kPropertyRows[] = {
    CyMemberPropRow<&Cy_XmlErrorEventInfo::m_level, CyMemberAccess::ReadOnly>("level", 0, 0x1, "", "", 8),
    CyMemberPropRow<&Cy_XmlErrorEventInfo::m_message, CyMemberAccess::ReadOnly>("message", 0, 0x1, "", "", 8),
    CyMemberPropRow<&Cy_XmlErrorEventInfo::m_line, CyMemberAccess::ReadOnly>("line", 0, 0x0, "", "", 8),
    CyMemberPropRow<&Cy_XmlErrorEventInfo::m_column, CyMemberAccess::ReadOnly>("column", 0, 0x0, "", "", 8),
};

namespace {

// Installed once when the library loads.
struct InstallFirer {
    InstallFirer() { Cy_XmlErrorContext::SetEventFirer(&CyFireXmlErrorEvent); }
} g_installFirer;

}  // namespace

CY_IMPLEMENT_MEMBER_MAPS(Cy_XmlErrorEventInfo, Cy_EventInfo, kPropertyRows, {})

Cy_XmlErrorEventInfo::Cy_XmlErrorEventInfo(const Cy_XmlErrorRecord& error)
    : m_level(error.levelText), m_message(error.message), m_line(error.line), m_column(error.column)
{
}

void CyFireXmlErrorEvent(Cy_Object* sender, Cy_EventObject* event, const Cy_XmlErrorRecord& error)
{
    if (!sender || !event)
        return;
    Cy_ObjectPtr info(new Cy_XmlErrorEventInfo(error));
    if (info)
        event->FireEvent(sender, info, 0);
}
