// Cy_ChartAxisEventInfo: the script class "ChartAxisEventInfo", the argument
// of a Chart's onupdateaxis: which property of which axis changed (`propid`,
// `axisid`) and its value before and after. Each firing makes a fresh info;
// the owner it carries is not counted and is only kept for the firing code,
// never read through here.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartAxisEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartAxisEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_ChartAxisEventInfo(Cy_Object* owner = nullptr);
    ~Cy_ChartAxisEventInfo() override;

    Cy_Object* GetOwner() const { return m_owner; }
    void SetOwner(Cy_Object* owner) { m_owner = owner; }

    // What the event carries; the firing code fills them, scripts read them.
    Cy_XString axisid;
    Cy_Variant newvalue;
    Cy_Variant oldvalue;
    Cy_XString propid;

private:
    Cy_Object* m_owner = nullptr;
};
