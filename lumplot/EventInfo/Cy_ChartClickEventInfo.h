// Cy_ChartClickEventInfo: the script class "ChartClickEventInfo", the
// argument of the chart parts' onclick: a click info over the message, with
// the item under the pointer (`itemindex`, -1 for none) and its value. Each
// firing makes a fresh info; the chart it carries is not counted and is only
// kept for the firing code, never read through here.
#pragma once

#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumcore/PlatformLib/Component/EventInfo/Cy_MouseEventInfo.h"
#include "lumwidgets/Framework/Cy_WidgetClass.h"

#include <cstdint>

class Cy_ChartClickEventInfo : public Cy_ClickEventInfo {
    CY_DECLARE_WIDGET_CLASS(Cy_ChartClickEventInfo, Cy_ClassObjectBase)
    CY_DECLARE_MEMBER_MAPS()
public:
    explicit Cy_ChartClickEventInfo(Cy_Object* chart = nullptr);
    ~Cy_ChartClickEventInfo() override;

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
