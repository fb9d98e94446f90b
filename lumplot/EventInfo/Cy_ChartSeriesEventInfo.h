// Cy_ChartSeriesEventInfo: the script class "ChartSeriesEventInfo", the
// argument of a Chart's series events (onappendseries, ondeleteseries,
// onupdateseries): the series, its type, and for an update the property
// changed with its value before and after. Each firing makes a fresh info;
// the owner it carries is not counted and is only kept for the firing code,
// never read through here.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartSeriesEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartSeriesEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_ChartSeriesEventInfo(Cy_Object* owner = nullptr);
    ~Cy_ChartSeriesEventInfo() override;

    Cy_Object* GetOwner() const { return m_owner; }
    void SetOwner(Cy_Object* owner) { m_owner = owner; }

    // What the event carries; the firing code fills them, scripts read them.
    Cy_Variant newvalue;
    Cy_Variant oldvalue;
    Cy_XString propid;
    Cy_XString seriesid;
    int32_t seriesindex = -1;
    Cy_XString type;

private:
    Cy_Object* m_owner = nullptr;
};
