// Cy_ChartOwner: what the chart's parts, its series, their painters, the
// hit walk and the event infos ask of the chart they belong to. The Chart
// answers it; each of them keeps the chart as this interface, so none of
// their folders includes the Chart's own header and the Chart alone sees
// every part.
//
// Everything here is what the chart holds for them or looks up on their
// behalf: its parts and series set, the record of its last layout, its
// hit items, its view range and bound dataset, the style values its parts
// fall back to, the two update events the parts and series fire on it,
// and two answers that need another part (the board's origin line under
// the bars, the value axis's scale under a series).
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumcore/PlatformLib/Component/Cy_Component.h"

#include <cstdint>

class ChartLayoutRecord;
class Cy_BindExprProperty;
class Cy_ChartAxis;
class Cy_ChartBoard;
class Cy_ChartDetail;
class Cy_ChartLegend;
class Cy_ChartSeriesSet;
class Cy_ChartTitle;
class Cy_Dataset;
class Cy_EventObject;
struct AxisScale;
struct ChartHitState;

class Cy_ChartOwner {
public:
    // The slots of the scroll and view range, in the chart's field order.
    enum RangeSlot : int { kViewMin, kViewMax, kViewCount, kScrollMin, kScrollMax, kScrollPos, kRangeSlots };
    // The parts by role, as components, for whoever needs only a part's
    // canvas or rectangle.
    enum class PartRole { Board, Legend, Title, XAxis, YAxis, Y2Axis, Detail };

    // The chart itself: the component whose layout pass the parts ask for,
    // whose canvas holds theirs, and which sends their update events.
    virtual Cy_Component& GetChartComponent() = 0;

    // --- the parts and the series set --------------------------------------------
    virtual Cy_ChartBoard* GetBoard() const = 0;
    virtual Cy_ChartLegend* GetLegend() const = 0;
    virtual Cy_ChartTitle* GetTitle() const = 0;
    virtual Cy_ChartAxis* GetXAxis() const = 0;
    virtual Cy_ChartAxis* GetYAxis() const = 0;
    virtual Cy_ChartAxis* GetY2Axis() const = 0;
    virtual Cy_ChartDetail* GetDetail() const = 0;
    // Null for a part the chart does not have.
    virtual Cy_Component* GetPartComponent(PartRole role) const = 0;
    // The series set, made on first demand; null only when memory ran out.
    virtual Cy_ChartSeriesSet* GetSeriesSet() = 0;

    // --- what the chart keeps for them -------------------------------------------
    virtual ChartLayoutRecord& GetLayoutRecord() = 0;
    // The items drawn that the mouse may ask about.
    virtual ChartHitState& GetHitState() = 0;

    // --- style values the chart looks up -----------------------------------------
    // The chart's own color and font: the last resort of its parts' text
    // colours and fonts; null for none.
    virtual Cy_Object* GetChartColor() = 0;
    virtual Cy_Object* GetChartFont() = 0;
    // The keyword values of seriesextendaxis and lineextendorigin; 0
    // ("none") without one.
    virtual int32_t GetSeriesExtendAxis() = 0;
    virtual int32_t GetLineExtendOrigin() = 0;
    // barspacing and baritemspacing null for none, bargradationtype 0
    // ("baritem") for none.
    virtual Cy_Object* GetBarSpacing() = 0;
    virtual Cy_Object* GetBarItemSpacing() = 0;
    virtual int32_t GetBarGradationType() = 0;

    // --- the view range and the bound dataset ------------------------------------
    virtual int32_t GetRangeSlot(RangeSlot which) const = 0;
    virtual bool IsAutofit() const = 0;
    // 0 "alldata", 1 "viewdata".
    virtual int32_t GetAutoMinMax() const = 0;
    virtual Cy_Dataset* GetBoundDataset() const = 0;
    // The rows the x axis shows: every row of the bound dataset under
    // autofit (0 and -1 without one), else viewmin to viewmax in order.
    virtual void GetCategoryRange(int32_t& first, int32_t& last) const = 0;
    // The bound dataset and the column in it that the holder's binding
    // reads, for a painter that reads the column row by row itself; null
    // when it reads none.
    virtual Cy_Dataset* GetBoundColumn(Cy_BindExprProperty* holder, int32_t& column) = 0;

    // --- the events fired on the chart -------------------------------------------
    virtual const Cy_ObjectPtrT<Cy_EventObject>& GetUpdateAxisEvent() const = 0;
    virtual const Cy_ObjectPtrT<Cy_EventObject>& GetUpdateSeriesEvent() const = 0;

    // The chart's gdidebug flag (1 while set): it drives the chart's own
    // share of the debug overlay and the detail overlay's traces.
    virtual int32_t GetDebugFlag() = 0;

    // --- answers that need another part ------------------------------------------
    // The board's GetBoardOriginLineWidth (with kind 1, 0 while useoriginy
    // is off); 0 without a board.
    virtual int32_t GetBoardOriginLineWidth(int32_t kind) = 0;
    // The scale a series on the y axis (yAxis 0) or the second y axis
    // (yAxis 1) is drawn against, for one pass: the axis it names, else the
    // one the chart has. 0, leaving the scale, without either axis.
    virtual int ComputeValueScale(int32_t yAxis, AxisScale* scale) = 0;

protected:
    ~Cy_ChartOwner() = default;
};

// The chart as a component (the object an event info carries, the
// component a binding evaluates in); null for no chart.
inline Cy_Component* CyChartComponentOf(Cy_ChartOwner* chart)
{
    return chart ? &chart->GetChartComponent() : nullptr;
}
