// Cy_ChartDataEventInfo: the script class "ChartDataEventInfo", the argument
// of a Chart's ondatachanged: the series whose data changed (`seriesid`,
// `seriesindex`), the first changed row (`dataindex`) and how many rows
// changed (`datacount`). Each firing makes a fresh info; the owner it
// carries is not counted and is only kept for the firing code, never read
// through here.
#pragma once

#include "lumbase/object/Cy_EventInfo.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_XString.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartDataEventInfo : public Cy_EventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartDataEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_ChartDataEventInfo(Cy_Object* owner = nullptr);
    ~Cy_ChartDataEventInfo() override;

    Cy_Object* GetOwner() const { return m_owner; }
    void SetOwner(Cy_Object* owner) { m_owner = owner; }

    // What the event carries; the firing code fills them, scripts read them.
    int32_t datacount = -1;
    int32_t dataindex = -1;
    Cy_XString seriesid;
    int32_t seriesindex = -1;

private:
    Cy_Object* m_owner = nullptr;
};
