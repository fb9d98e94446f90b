// Firing a chart event: only while events are on and the event has a
// handler, with a fresh info filled by the firing part, which a handler may
// keep beyond the chart.
#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/EventInfo/Cy_ChartAxisEventInfo.h"
#include "lumplot/EventInfo/Cy_ChartEventFire.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes each info it hears and keeps it; answers its result.
class Keeper : public Cy_Object {
public:
    int32_t Handle(const Cy_Object* sender, Cy_Object* info)
    {
        senders.push_back(sender);
        kept.emplace_back(info);
        return result;
    }
    std::vector<const Cy_Object*> senders;
    std::vector<Cy_ObjectPtr> kept;
    int32_t result = 0;
};

}  // namespace

TEST(ChartEventFire, FiresAFreshFilledInfoOnlyToHandlersWhileEventsAreOn)
{
    Cy_ObjectPtrT<Cy_Chart> chart(static_cast<Cy_Chart*>(Cy_Chart::GetClassObject()->CreateInstanceObject()));
    ASSERT_TRUE(chart);
    auto fill = [&](Cy_ChartAxisEventInfo& info) {
        info.SetOwner(chart.Get());
        info.propid = "rulermax";
        info.newvalue = int32_t(100);
        info.oldvalue = int32_t(-1);
    };
    // No event object yet: nothing is made.
    EXPECT_EQ(CyChartFire<Cy_ChartAxisEventInfo>(*chart, *chart, chart->onupdateaxis, fill), 0);

    Cy_Variant event;
    ASSERT_EQ(chart->GetProperty(Cy_XString("onupdateaxis"), event), 0);
    ASSERT_TRUE(chart->onupdateaxis);
    // An event without handlers fires nothing either.
    EXPECT_EQ(CyChartFire<Cy_ChartAxisEventInfo>(*chart, *chart, chart->onupdateaxis, fill), 0);

    Cy_ObjectPtrT<Keeper> keeper(new Keeper);
    chart->onupdateaxis->AddHandler(keeper.Get(), CyEventHandler(&Keeper::Handle));
    keeper->result = 7;
    EXPECT_EQ(CyChartFire<Cy_ChartAxisEventInfo>(*chart, *chart, chart->onupdateaxis, fill), 7);
    ASSERT_EQ(keeper->kept.size(), 1u);
    EXPECT_EQ(keeper->senders[0], chart.Get());

    // enableevent off: no firing.
    ASSERT_EQ(chart->SetProperty(Cy_XString("enableevent"), Cy_Variant(false)), 0);
    EXPECT_EQ(CyChartFire<Cy_ChartAxisEventInfo>(*chart, *chart, chart->onupdateaxis, fill), 0);
    ASSERT_EQ(chart->SetProperty(Cy_XString("enableevent"), Cy_Variant(true)), 0);
    EXPECT_EQ(CyChartFire<Cy_ChartAxisEventInfo>(*chart, *chart, chart->onupdateaxis, fill), 7);
    ASSERT_EQ(keeper->kept.size(), 2u);
    // Each firing made its own info.
    EXPECT_NE(keeper->kept[0].Get(), keeper->kept[1].Get());

    // The chart goes; the kept info still reads what it carried.
    chart->onupdateaxis->RemoveHandler(keeper.Get(), CyEventHandler(&Keeper::Handle));
    chart->Destroy();
    chart = nullptr;
    Cy_Variant out;
    ASSERT_EQ(keeper->kept[0]->GetProperty(Cy_XString("propid"), out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "rulermax");
    ASSERT_EQ(keeper->kept[0]->GetProperty(Cy_XString("newvalue"), out), 0);
    EXPECT_EQ(out.ToInt32(), 100);
    ASSERT_EQ(keeper->kept[0]->GetProperty(Cy_XString("axisid"), out), 0);
    EXPECT_STREQ(out.ToString().GetString(), "");
}
