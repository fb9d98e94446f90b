// The chart's layout: how its client area is shared among its parts. The
// order is fixed, each step taking its room from what the steps before left:
//
//   1. the title, off the side its location names (placed first, so a
//      legend on the same side stacks inside it);
//   2. the legend, the same way (in place: no room at all);
//   3. the axes measure their boxes in what is left; the x axis takes a band
//      at the bottom between the two y axes, the y axis one at the left and
//      the second y axis one at the right, both above the x band;
//   4. the rest is the board, shared by the series and the detail overlay;
//   5. the scroll bar lies at the top of the x band, inside its margins.
//
// The axes overhang their bands by 20 pixels at each end, where their end
// labels are drawn. Every rectangle placed goes into the layout record.
#include "lumplot/Chart/Cy_Chart.h"

#include "lumplot/Module/Cy_ChartKeywords.h"
#include "lumplot/Paint/Cy_ChartToolkit.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"
#include "lumplot/Series/Cy_ChartSeries.h"
#include "lumplot/Series/Cy_ChartSeriesSet.h"

#include "lumcore/PlatformLib/Style/Cy_Scalar.h"
#include "lumwidgets/Framework/Cy_ScrollBar.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t kAxisOverhang = 20;
constexpr int32_t kDefaultScrollBarSize = 15;

int32_t Clamp32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

Cy_Rect Normalised(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    return cy_chart_normalize(Cy_Rect(Clamp32(left), Clamp32(top), Clamp32(right), Clamp32(bottom)));
}

// Which side a location takes its room from, and where along that side
// the box sits: at the side's start (left or top), its middle or its end.
enum class Side { Top, Bottom, Left, Right, None };
enum class Along { Start, Middle, End };

struct Placement {
    const char* location;
    Side side;
    Along along;
};

// The first row of each table is its default.
constexpr Placement kTitlePlacements[] = {
    {"top,center", Side::Top, Along::Middle},      {"top", Side::Top, Along::Middle},
    {"top,left", Side::Top, Along::Start},         {"top,right", Side::Top, Along::End},
    {"bottom,center", Side::Bottom, Along::Middle}, {"bottom,left", Side::Bottom, Along::Start},
    {"bottom,right", Side::Bottom, Along::End},    {"left", Side::Left, Along::Middle},
    {"left,center", Side::Left, Along::Middle},    {"left,top", Side::Left, Along::Start},
    {"left,bottom", Side::Left, Along::End},       {"right", Side::Right, Along::Middle},
    {"right,center", Side::Right, Along::Middle},  {"right,top", Side::Right, Along::Start},
    {"right,bottom", Side::Right, Along::End},
};

// A side named alone puts the legend in the table's corner for it.
constexpr Placement kLegendPlacements[] = {
    {"right,top", Side::Right, Along::Start},       {"right", Side::Right, Along::Start},
    {"right,center", Side::Right, Along::Middle},   {"right,bottom", Side::Right, Along::End},
    {"top", Side::Top, Along::End},                 {"top,right", Side::Top, Along::End},
    {"top,center", Side::Top, Along::Middle},       {"top,left", Side::Top, Along::Start},
    {"bottom", Side::Bottom, Along::End},           {"bottom,right", Side::Bottom, Along::End},
    {"bottom,center", Side::Bottom, Along::Middle}, {"bottom,left", Side::Bottom, Along::Start},
    {"left", Side::Left, Along::Start},             {"left,top", Side::Left, Along::Start},
    {"left,center", Side::Left, Along::Middle},     {"left,bottom", Side::Left, Along::End},
};

Placement PlacementOf(Cy_Chart::SideTable table, const char* location)
{
    const bool legend = table == Cy_Chart::SideTable::Legend;
    if (!location)
        location = "";
    if (legend && std::strncmp(location, "inplace", 7) == 0)
        return {location, Side::None, Along::Start};
    const Placement* first = legend ? std::begin(kLegendPlacements) : std::begin(kTitlePlacements);
    const Placement* last = legend ? std::end(kLegendPlacements) : std::end(kTitlePlacements);
    for (const Placement* p = first; p != last; ++p)
        if (std::strcmp(p->location, location) == 0)
            return *p;
    return *first;
}

// Where a box of the given length starts along the span low..high.
int64_t StartAlong(Along along, int64_t low, int64_t high, int32_t length)
{
    switch (along) {
    case Along::Start:
        return low;
    case Along::End:
        return high - length;
    default:
        return cy_chart_mid(Clamp32(low), Clamp32(high)) - cy_chart_half(length);
    }
}

// The far end of a box placed by StartAlong: a centred box spans half its
// length on each side of the middle.
int64_t EndAlong(Along along, int64_t low, int64_t high, int32_t length)
{
    if (along == Along::Middle)
        return int64_t(cy_chart_mid(Clamp32(low), Clamp32(high))) + cy_chart_half(length);
    return StartAlong(along, low, high, length) + length;
}

// The location keyword of a part's effective "location" style value; null
// without one.
template <class Set>
const char* LocationName(const Set& set, const Cy_ChartKeywordTable& table)
{
    if (!set.location)
        return nullptr;
    const Cy_XString& name = table.ConvToName(set.location->GetCurValue());
    return name.IsEmpty() ? nullptr : name.GetString();
}

bool Shown(const Cy_Component* part)
{
    return part && part->visible != 0;
}

}  // namespace

Cy_Rect Cy_Chart::PlaceSideBox(SideTable table, const char* location, int32_t w, int32_t h, Cy_Rect& r)
{
    const Placement place = PlacementOf(table, location);
    const int64_t left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    switch (place.side) {
    case Side::Top:
        r.top = Clamp32(top + h);
        return Normalised(StartAlong(place.along, left, right, w), top, EndAlong(place.along, left, right, w),
                          top + h);
    case Side::Bottom:
        r.bottom = Clamp32(bottom - h);
        return Normalised(StartAlong(place.along, left, right, w), bottom - h, EndAlong(place.along, left, right, w),
                          bottom);
    case Side::Left:
        r.left = Clamp32(left + w);
        return Normalised(left, StartAlong(place.along, top, bottom, h), left + w,
                          EndAlong(place.along, top, bottom, h));
    case Side::Right:
        r.right = Clamp32(right - w);
        return Normalised(right - w, StartAlong(place.along, top, bottom, h), right,
                          EndAlong(place.along, top, bottom, h));
    default:
        return Cy_Rect(0, 0, 0, 0);
    }
}

Cy_Chart::LayoutBands Cy_Chart::CutLayoutBands(const Cy_Rect& r, int32_t xh, int32_t yw, int32_t y2w)
{
    const int64_t left = r.left, top = r.top, right = r.right, bottom = r.bottom;
    LayoutBands bands;
    bands.x = Normalised(left + yw, bottom - xh, right - y2w, bottom);
    bands.y = Normalised(left, top, left + yw, bottom - xh);
    bands.y2 = Normalised(right - y2w, top, right, bottom - xh);
    bands.board = Normalised(left + yw, top, right - y2w, bottom - xh);
    return bands;
}

// --- the pass ---------------------------------------------------------------------------------

void Cy_Chart::PlaceTitleAndLegend(Cy_Rect& r)
{
    if (Cy_ChartTitle* title = GetTitle(); Shown(title)) {
        PartBox box;
        (void)title->MeasureTitleBox(r, &box);
        TitleStyleSet set;
        (void)title->ResolveTitleStyles(&set);
        const Cy_Rect placed = PlaceSideBox(SideTable::Title, LocationName(set, g_Enum_ChartTitle_Location),
                                            cy_chart_box_width(&box), cy_chart_box_height(&box), r);
        Cy_ChartTitle::ReleaseTitleStyles(set);
        (void)title->MovePosition(placed);
        (void)m_layoutRecord.SetTitle(1, placed);
    }
    if (Cy_ChartLegend* legend = GetLegend(); Shown(legend)) {
        PartBox box;
        (void)legend->MeasureLegendBox(r, &box);
        LegendStyleSet set;
        (void)legend->ResolveLegendStyles(&set);
        const Cy_Rect placed = PlaceSideBox(SideTable::Legend, LocationName(set, g_Enum_ChartLegend_LocationType),
                                            cy_chart_box_width(&box), cy_chart_box_height(&box), r);
        Cy_ChartLegend::ReleaseLegendStyles(set);
        (void)legend->MovePosition(placed);
        (void)m_layoutRecord.SetLegend(1, placed);
    }
}

int32_t Cy_Chart::OnRecalcLayout()
{
    // The form's datasets exist by the first layout. The records are
    // rebuilt only for a dataset newly found: rebuilding them over the same
    // one would renumber the parts' bindings for nothing.
    if (m_firstLayout == 0) {
        const Cy_ObjectPtrT<Cy_Dataset> before = m_boundDataset;
        (void)BindInnerDataset();
        if (m_boundDataset.Get() != before.Get())
            (void)ResetBindExprInfo();
        m_firstLayout = 1;
    }
    Cy_Rect client;
    (void)GetClientRect(client, CY_COORD_CLIENT);
    if (client.Width() <= 0 || client.Height() <= 0)
        return 0;
    Cy_Rect r = client;
    PlaceTitleAndLegend(r);

    // A missing or hidden axis takes no room.
    PartBox xBox, yBox, y2Box;
    Cy_ChartAxis* xAxis = GetXAxis();
    Cy_ChartAxis* yAxis = GetYAxis();
    Cy_ChartAxis* y2Axis = GetY2Axis();
    if (Shown(xAxis))
        (void)xAxis->MeasureAxisBox(&xBox, r);
    if (Shown(yAxis))
        (void)yAxis->MeasureAxisBox(&yBox, r);
    if (Shown(y2Axis))
        (void)y2Axis->MeasureAxisBox(&y2Box, r);
    const LayoutBands bands =
        CutLayoutBands(r, cy_chart_box_height(&xBox), cy_chart_box_width(&yBox), cy_chart_box_width(&y2Box));

    if (Shown(xAxis)) {
        const Cy_Rect placed = Normalised(int64_t(bands.x.left) - kAxisOverhang, bands.x.top,
                                          int64_t(bands.x.right) + kAxisOverhang, bands.x.bottom);
        (void)xAxis->MovePosition(placed);
        (void)m_layoutRecord.SetXAxisRect(0, placed);
    }
    // A hidden y axis still moves, into its band of no width.
    if (yAxis) {
        const Cy_Rect placed = Normalised(bands.y.left, int64_t(bands.y.top) - kAxisOverhang, bands.y.right,
                                          int64_t(bands.y.bottom) + kAxisOverhang);
        (void)yAxis->MovePosition(placed);
        (void)m_layoutRecord.SetYAxisRect(0, placed);
    }
    if (Shown(y2Axis)) {
        const Cy_Rect placed = Normalised(bands.y2.left, int64_t(bands.y2.top) - kAxisOverhang, bands.y2.right,
                                          int64_t(bands.y2.bottom) + kAxisOverhang);
        (void)y2Axis->MovePosition(placed);
        (void)m_layoutRecord.SetY2AxisRect(0, placed);
    }
    if (Cy_ChartBoard* board = GetBoard(); Shown(board)) {
        (void)board->MovePosition(bands.board);
        (void)m_layoutRecord.SetBoard(1, bands.board);
    }
    if (m_seriesSet)
        for (int i = 0; i < m_seriesSet->GetSeriesCount(); ++i)
            if (Cy_ChartSeries* series = m_seriesSet->GetSeries(i); Shown(series))
                (void)series->MovePosition(bands.board);
    (void)m_layoutRecord.SetSeriesArea(1, bands.board);
    if (Cy_ChartDetail* detail = GetDetail()) {
        (void)detail->MovePosition(bands.board);
        (void)m_layoutRecord.SetDetail(1, bands.board);
    }

    if (!GetXAxisScroll())
        return 0;
    if (Shown(xAxis))
        PlaceScrollBar(bands.x, xBox);
    else {
        // Without its axis the bar has nowhere to be: it hides rather than
        // stay where an earlier layout left it.
        SyncScrollBar();
        (void)GetXAxisScroll()->SetVisible(0);
    }
    return 0;
}

void Cy_Chart::PlaceScrollBar(const Cy_Rect& x, const PartBox& xBox)
{
    Cy_ScrollBar* bar = GetXAxisScroll();
    const Cy_Scalar* own = CyStyleValueOf<Cy_Scalar>(*this, scrollbarsize, "scrollbarsize");
    // -1 is the row's "unset".
    int32_t size = own ? own->GetValue().Deref().ToInt32() : -1;
    if (size < 0)
        size = kDefaultScrollBarSize;
    if (Cy_ChartAxis* xAxis = GetXAxis())
        size = xAxis->GetAxisScrollBarSize(size);
    const int64_t top = int64_t(x.top) + xBox.topMargin;
    m_scrollBarRect =
        Normalised(int64_t(x.left) + xBox.leftMargin, top, int64_t(x.right) - xBox.rightMargin, top + size);
    SyncScrollBar();
    if (m_scrollVisible == 1) {
        (void)bar->SetVisible(1);
        (void)bar->MovePosition(m_scrollBarRect);
    } else {
        (void)bar->SetVisible(0);
    }
}
