// The event info of an XML parse error, and the firing of registered error
// events with it.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/xml/Cy_XmlDoc.h"

class Cy_XmlErrorEventInfo : public Cy_EventInfo {
    CY_DECLARE_TYPE()
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_XmlErrorEventInfo(const Cy_XmlErrorRecord& error);

private:
    // Read-only script properties bound to the fields below.
    static const _MAP_OBJPROP_INFO kPropertyRows[];

    Cy_XString m_level;
    Cy_XString m_message;
    int32_t m_line;
    int32_t m_column;
};

// Fires event for sender with a new error info; what the error routing
// calls for every registration made with Cy_XmlErrorContext::AddErrorEvent.
void CyFireXmlErrorEvent(Cy_Object* sender, Cy_EventObject* event, const Cy_XmlErrorRecord& error);
