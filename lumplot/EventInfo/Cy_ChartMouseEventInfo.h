// Cy_ChartMouseEventInfo: the script class "ChartMouseEventInfo", the
// argument of the chart parts' pointer events: a mouse info over the
// message, with the item under the pointer (`itemindex`, -1 for none) and
// its value. Each firing makes a fresh info; the chart it carries is not
// counted. The item is found the first time a handler reads itemindex or
// value, while the firing still holds the message (Cy_ChartItemResolve.h).
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartMouseEventInfo : public Cy_MouseEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartMouseEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_ChartMouseEventInfo(Cy_Object* chart = nullptr);
    ~Cy_ChartMouseEventInfo() override;

    Cy_Object* GetChart() const { return m_chart; }
    void SetChart(Cy_Object* chart) { m_chart = chart; }

    // Finds the item under the message's pointer, once; nothing once the
    // firing has let go of the message, or without a chart.
    void Resolve();

    // The item resolved; -1 and NULL until it is.
    int32_t itemindex = -1;
    Cy_Variant value;

private:
    Cy_Object* m_chart = nullptr;
    bool m_resolved = false;
};
