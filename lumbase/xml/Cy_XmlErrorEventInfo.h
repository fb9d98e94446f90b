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

    int32_t get_level(Cy_Variant& out) const;
    int32_t get_message(Cy_Variant& out) const;
    int32_t get_line(Cy_Variant& out) const;
    int32_t get_column(Cy_Variant& out) const;

private:
    Cy_XString m_level;
    Cy_XString m_message;
    int32_t m_line;
    int32_t m_column;
};

// Fires event for sender with a new error info; what the error routing
// calls for every registration made with Cy_XmlErrorContext::AddErrorEvent.
void CyFireXmlErrorEvent(Cy_Object* sender, Cy_EventObject* event, const Cy_XmlErrorRecord& error);
