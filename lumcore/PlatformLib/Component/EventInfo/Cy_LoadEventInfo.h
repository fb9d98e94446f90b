// Cy_LoadEventInfo: the argument of the load events of forms and of the
// application ("onload", "onloadforms", "onloadtypedefinition", ...). It
// carries the address of what was loaded: the form's URL for a form, the
// loaded resource for the application.
#pragma once

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"

#include <cstdint>

class Cy_LoadEventInfo : public Cy_EventInfo {
    CY_DECLARE_CLASS_OBJECT(Cy_LoadEventInfo)
    CY_DECLARE_MEMBER_MAPS()
public:
    Cy_LoadEventInfo() = default;
    ~Cy_LoadEventInfo() override;

    const char* GetTypeName() const override;

    const Cy_XString& GetUrl() const { return m_url; }
    void SetUrl(const Cy_XString& url) { m_url = url; }

private:
    Cy_XString m_url;
};
