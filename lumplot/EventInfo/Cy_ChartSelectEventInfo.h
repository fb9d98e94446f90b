// Cy_ChartSelectEventInfo: the script class "ChartSelectEventInfo", the
// argument of a Chart's onselectchanged: the series and row whose selection
// changed and whether it is now selected. Each firing makes a fresh info;
// the owner it carries is not counted and is only kept for the firing code,
// never read through here.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartSelectEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartSelectEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_ChartSelectEventInfo(Cy_Object* owner = nullptr);
    ~Cy_ChartSelectEventInfo() override;

    Cy_Object* GetOwner() const { return m_owner; }
    void SetOwner(Cy_Object* owner) { m_owner = owner; }

    // What the event carries; the firing code fills them, scripts read them.
    int32_t dataindex = -1;
    bool select = false;
    Cy_XString seriesid;
    int32_t seriesindex = -1;

private:
    Cy_Object* m_owner = nullptr;
};
