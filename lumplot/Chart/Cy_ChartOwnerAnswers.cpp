// The chart's answers to its parts and series (Cy_ChartOwner) that are no
// plain getters: the parts by role, and the two answers that need another
// part, given here so that a series never reaches the board or an axis.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/Paint/Cy_ChartDebug.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartAxisStyles.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"

Cy_Component* Cy_Chart::GetPartComponent(PartRole role) const
{
    switch (role) {
    case PartRole::Board: return GetBoard();
    case PartRole::Legend: return GetLegend();
    case PartRole::Title: return GetTitle();
    case PartRole::XAxis: return GetXAxis();
    case PartRole::YAxis: return GetYAxis();
    case PartRole::Y2Axis: return GetY2Axis();
    case PartRole::Detail: return GetDetail();
    }
    return nullptr;
}

int32_t Cy_Chart::GetDebugFlag()
{
    return cy_chart_debug_flag(*this);
}

int32_t Cy_Chart::GetBoardOriginLineWidth(int32_t kind)
{
    Cy_ChartBoard* board = GetBoard();
    return board ? board->GetBoardOriginLineWidth(kind) : 0;
}

int Cy_Chart::ComputeValueScale(int32_t yAxis, AxisScale* scale)
{
    Cy_ChartAxis* y = GetYAxis();
    Cy_ChartAxis* y2 = GetY2Axis();
    Cy_ChartAxis* axis = yAxis == 1 && y2 ? y2 : y ? y : y2;
    if (!axis)
        return 0;
    AxisStyleSet styles;
    (void)ResolveAxisStyles(*axis, &styles);
    (void)axis->ComputeAxisScale(scale, &styles);
    ReleaseAxisStyles(styles);
    return 1;
}
