// The lazy item resolution of the chart's click and mouse infos
// (Cy_ChartItemResolve.h).
#include "lumplot/EventInfo/Cy_ChartItemResolve.h"

#include "lumplot/Hit/ChartHitState.h"
#include "lumplot/Module/Cy_ChartOwner.h"

#include "lumcore/PlatformLib/Canvas/Cy_Canvas.h"
#include "lumwidgets/Common/Cy_WidgetEvents.h"

namespace {

// Finds the chart item under a message's pointer and stores its index and text. CyResolveChartItem
// shifts the point into the chart and runs HitTestItems; Retargets then decides by hit kind
// whether the message moves to the hit part's canvas. Clicks move for legend parts and series
// items, the mouse kind for series items and the board's ruler and body.
bool Retargets(ChartItemRetarget kinds, int32_t kind)
{
    if (kinds == ChartItemRetarget::Click)
        return kind == kHitLegendTitle || kind == kHitLegendItem || kind == kHitLegendBody || kind == kHitSeriesItem;
    return kind == kHitSeriesItem || kind == kHitBoardRuler || kind == kHitBoardBody;
}

}  // namespace

bool CyResolveChartItem(CY_WINDOW_MESSAGE_ARGUMENT* record, Cy_Object* chartObject, ChartItemRetarget kinds,
                        int32_t& itemindex, Cy_Variant& value)
{
    auto* chart = dynamic_cast<Cy_ChartOwner*>(chartObject);
    const CY_WINMSG_MOUSE_ARG* mouse = cy_widget_events::MouseOf(record);
    if (!chart || !mouse)
        return false;
    // The walk takes the point in the chart's client coordinates.
    Cy_Rect client;
    (void)chart->GetChartComponent().GetClientCoord(client, CY_COORD_ROOTWINDOW);
    // A pointer at x 250 over a client area starting at 200 becomes 50.
    const Cy_Point at(mouse->x - client.left, mouse->y - client.top);
    ChartHitRecord hit;
    Cy_XString text;
    (void)HitTestItems(chart->GetHitState(), record->target, at, chart, &hit, &text);
    // This follows the walk, which needs the original target. A hit without a canvas leaves the
    // target alone.
    if (Retargets(kinds, hit.kind))
        if (auto* partCanvas = dynamic_cast<Cy_Canvas*>(hit.canvas))
            record->target = partCanvas;
    itemindex = hit.index;
    value = Cy_Variant(text);
    return true;
}
