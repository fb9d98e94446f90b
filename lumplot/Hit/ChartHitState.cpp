// The chart's hit table, its registration and the walk that finds the
// item under a point (ChartHitState.h).
#include "lumplot/Hit/ChartHitState.h"

#include "lumplot/Module/Cy_ChartOwner.h"
#include "lumplot/Paint/ChartLayoutRecord.h"

#include "lumpaint/PlatformLib/Geometry/Cy_PainterPath.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

// --- registration ------------------------------------------------------------------------

void ForgetSeriesHitItems(ChartHitState& state, int32_t series)
{
    // Without a table nothing has been registered, so there is nothing to forget.
    if (state.table)
        state.table->ForgetSeries(series);
}

void ForgetAllHitItems(ChartHitState& state)
{
    // Drops the table with its memory; the next registration makes a new one through TableOf. The
    // press position and the hit text go back to their starting state with it.
    state.table.reset();
    state.pressX = 0;
    state.pressY = 0;
    state.hitText = Cy_XString();
}

namespace {

ChartHitTable* TableOf(ChartHitState& state)
{
    // The table is made on first need. The nothrow new gives null when memory runs out, which the
    // callers turn into a 0 instead of an exception.
    if (!state.table)
        state.table.reset(new (std::nothrow) ChartHitTable());
    return state.table.get();
}

}  // namespace

int RegisterHitItem(ChartHitState& state, ChartHitItem item)
{
    ChartHitTable* table = TableOf(state);
    // 1 when the table took the item, 0 when the table could not be made or refused it.
    return table && table->Register(item) ? 1 : 0;
}

int RegisterMarkerHitItem(ChartHitState& state, double value, int32_t series, int32_t row, const Cy_Rect& marker)
{
    ChartHitTable* table = TableOf(state);
    // Hands over the bare value and numbers, so no ChartHitItem is built here for a marker.
    return table && table->RegisterMarker(value, series, row, marker) ? 1 : 0;
}

int ReserveHitItems(ChartHitState& state, size_t count)
{
    // Nothing to hold: no table is made for it.
    if (count == 0)
        return 1;
    ChartHitTable* table = TableOf(state);
    return table && table->Reserve(count) ? 1 : 0;
}

// --- the tests by kind ---------------------------------------------------------------------

namespace {

// The part whose canvas and rectangle the test of a kind uses.
Cy_Component* PartOfKind(Cy_ChartOwner& chart, int32_t kind)
{
    using Role = Cy_ChartOwner::PartRole;
    // Both series items and markers belong to the detail part. A kind not listed gives null, which
    // OnPartCanvas treats as a miss and FillRecord as no canvas.
    switch (kind) {
    case kHitTitleText:
    case kHitTitleSubtext:
    case kHitTitleBody: return chart.GetPartComponent(Role::Title);
    case kHitLegendTitle:
    case kHitLegendItem:
    case kHitLegendBody: return chart.GetPartComponent(Role::Legend);
    case kHitAxisXItem:
    case kHitAxisXTitle:
    case kHitAxisXBody: return chart.GetPartComponent(Role::XAxis);
    case kHitAxisYItem:
    case kHitAxisYTitle:
    case kHitAxisYBody: return chart.GetPartComponent(Role::YAxis);
    case kHitAxisY2Item:
    case kHitAxisY2Title:
    case kHitAxisY2Body: return chart.GetPartComponent(Role::Y2Axis);
    case kHitSeriesItem:
    case kHitPointShapeItem: return chart.GetPartComponent(Role::Detail);
    case kHitBoardRuler:
    case kHitBoardBody: return chart.GetPartComponent(Role::Board);
    default: return nullptr;
    }
}

// Whether the message went to the canvas of the item's part.
bool OnPartCanvas(Cy_ChartOwner& chart, int32_t kind, Cy_Object* canvas)
{
    // A chart may lack the part, so null is tested before its canvas is asked for.
    Cy_Component* part = PartOfKind(chart, kind);
    return part && part->GetCanvas() == canvas;
}

Cy_Point Relative(const Cy_Point& point, const Cy_Rect& origin)
{
    // Subtracts in 64 bits, so that extreme coordinates cannot overflow a signed int. Point (120,
    // 80) against a rectangle starting at (100, 50) gives (20, 30).
    return Cy_Point(int32_t(int64_t(point.x) - origin.left), int32_t(int64_t(point.y) - origin.top));
}

bool InRect(const Cy_Rect& rect, const Cy_Point& p)
{
    // Rebuilds the rectangle from its two corners before testing; MarkerWalk::Hits repeats this
    // test by hand on the normalised marker, so the two must change together.
    return Cy_Rect(Cy_Point(rect.left, rect.top), Cy_Point(rect.right, rect.bottom)).Contains(p.x, p.y);
}

// Even-odd test of the point against the closed polygon of the path.
bool InPolygon(const Cy_PainterPath& path, const Cy_Point& p)
{
    bool inside = false;
    const int n = path.GetCount();
    // j trails i by one and starts at the last point, so the edge from the last point back to the
    // first is counted without being stored. An empty path never enters the loop and holds no
    // point.
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const Cy_PointF a = path.GetPoint(i), b = path.GetPoint(j);
        // The first comparison holds only when the edge's ends lie on different sides of the
        // point's row, so b.y - a.y cannot be 0 in the division after it. Each edge crossed to the
        // right of the point flips the answer.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether the segment meets the rectangle (Liang-Barsky clipping).
bool SegmentMeetsRect(double x1, double y1, double x2, double y2, const Cy_Rect& r)
{
    // t0 and t1 bound the stretch of the segment still inside, from 0 at its start to 1 at its
    // end; each side of the rectangle can only shrink it.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left, r.right - x1, y1 - r.top, r.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side: it is either wholly outside, or the side does
        // not limit it. This also avoids dividing by 0, and makes a segment of no length a plain
        // point test.
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Example: (0,40)-(200,40) against left 87, top 36, right 113, bottom 64. The left side
        // raises t0 to 0.435, the right side lowers t1 to 0.565, and the level segment passes top
        // and bottom with 4 and 24, so they meet. Touching an edge counts, as t0 may equal t1.
        if (t0 > t1)
            return false;
    }
    return true;
}

}  // namespace

int HitTestPartRect(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner& chart)
{
    if (!OnPartCanvas(chart, item.kind, canvas))
        return 0;
    // The origin is the legend's rectangle whatever the item's kind, so this test suits bounds
    // measured from there; TestOfKind sends it legend titles and legend items.
    const Cy_Point p = Relative(point, chart.GetLayoutRecord().GetLegend().rect);
    const Cy_Rect& b = item.bounds;
    // The right and bottom edges are outside: bounds from 10 to 20 take 10 up to 19, so neighbours
    // that share an edge never both hit.
    return b.left <= p.x && p.x < b.right && b.top <= p.y && p.y < b.bottom ? 1 : 0;
}

int HitTestSeriesItem(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner& chart)
{
    if (!OnPartCanvas(chart, item.kind, canvas))
        return 0;
    const Cy_Point p = Relative(point, chart.GetLayoutRecord().GetDetail().rect);
    // Steps over the shape in slot 0, so g[0] is the first number of the geometry.
    const int32_t* g = item.data + 1;
    switch (item.data[0]) {
    case kHitShapeBar: return InRect(Cy_Rect(g[0], g[1], g[2], g[3]), p) ? 1 : 0;
    case kHitShapeLine: {
        // The band one pixel above and below the segment against the
        // 27-pixel square around the point.
        const Cy_Rect square(p.x - 13, p.y - 14, p.x + 13, p.y + 14);
        // The tolerance is wide: with the mouse at (100, 50) the square runs from 87 to 113 across
        // and from 36 to 64 down, and a line passing through any of it is hit.
        return SegmentMeetsRect(g[0], g[1], g[2], g[3], square) ? 1 : 0;
    }
    case kHitShapePie: {
        const Cy_Rect r(Cy_Point(g[0], g[1]), Cy_Point(g[2], g[3]));
        Cy_ObjectPtrT<Cy_PainterPath> wedge(new Cy_PainterPath());
        if (!wedge)
            return 0;
        wedge->AddArc(r, g[4], g[5]);
        wedge->AddPoint((r.left + r.right) >> 1, (r.top + r.bottom) >> 1);
        return InPolygon(*wedge, p) ? 1 : 0;
    }
    default: return 0;
    }
}

int HitTestPointShape(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner& chart)
{
    if (!OnPartCanvas(chart, item.kind, canvas))
        return 0;
    const Cy_Point p = Relative(point, chart.GetLayoutRecord().GetDetail().rect);
    return InRect(Cy_Rect(item.data[2], item.data[3], item.data[4], item.data[5]), p) ? 1 : 0;
}

int HitTestNothing(const ChartHitItem&, Cy_Object*, const Cy_Point&, Cy_ChartOwner&)
{
    return 0;
}

// --- the walk ------------------------------------------------------------------------------

namespace {

// What every point-shape test of one walk shares, looked up once: a click
// walks every marker of a large chart, so the test of each only compares
// the point with the normalised marker (the test of HitTestPointShape).
struct MarkerWalk {
    // With the message on another canvas this stays false for the whole walk, and no marker can
    // hit.
    bool onDetail = false;
    Cy_Point p;
    MarkerWalk(Cy_ChartOwner& chart, Cy_Object* canvas, const Cy_Point& point)
        : onDetail(OnPartCanvas(chart, kHitPointShapeItem, canvas)),
          p(Relative(point, chart.GetLayoutRecord().GetDetail().rect))
    {
    }
    bool Hits(const ChartHitTable::WalkEntry& entry) const
    {
        const int32_t* m = entry.marker;
        // Left and top count as inside, right and bottom do not, so a marker with no width or
        // height is never hit.
        return onDetail && m[0] <= p.x && p.x < m[2] && m[1] <= p.y && p.y < m[3];
    }
};

// Whether the test of the kind reads the item (the others give 0).
bool TestReadsItem(int32_t kind)
{
    // Must list the kinds TestOfKind has a real test for. One missing here would be passed over
    // without a test; one too many would have its item made for nothing.
    return kind == kHitLegendTitle || kind == kHitLegendItem || kind == kHitSeriesItem;
}

int TestOfKind(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner& chart)
{
    switch (item.kind) {
    case kHitLegendTitle:
    case kHitLegendItem: return HitTestPartRect(item, canvas, point, chart);
    case kHitSeriesItem: return HitTestSeriesItem(item, canvas, point, chart);
    default: return HitTestNothing(item, canvas, point, chart);
    }
}

void FillRecord(const ChartHitItem& item, Cy_ChartOwner& chart, ChartHitRecord& record, Cy_XString* text)
{
    // Only the fields the kind has are written. A legend item sets index but neither series nor
    // row, which keep what the caller put there, so the record should come in with its defaults.
    record.kind = item.kind;
    switch (item.kind) {
    case kHitSeriesItem:
        record.series = item.data[6];
        // For series items and markers the index is the row itself; list items have an index
        // alone.
        record.row = record.index = item.data[7];
        break;
    case kHitPointShapeItem:
        record.series = item.data[0];
        record.row = record.index = item.data[1];
        break;
    case kHitLegendItem:
    case kHitAxisXItem:
    case kHitAxisYItem:
    case kHitAxisY2Item:
    case kHitBoardRuler: record.index = item.data[0]; break;
    default: break;
    }
    Cy_Component* part = PartOfKind(chart, item.kind);
    record.canvas = part ? part->GetCanvas() : nullptr;
    if (text)
        *text = item.Text();
}

}  // namespace

int HitTestItems(ChartHitState& state, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner* chart,
                 ChartHitRecord* record, Cy_XString* text)
{
    // A null canvas has to stop here, since OnPartCanvas would find it equal to that of a part
    // without a canvas.
    if (!canvas || !chart || !record)
        return 0;
    if (!state.table)
        return 1;
    // The result says whether the walk went well, not whether it hit: 1 with the record untouched
    // means no item lies under the point.
    int result = 1;
    // Built once, before the walk, so the part and the detail rectangle are not looked up again
    // for every marker.
    const MarkerWalk markers(*chart, canvas, point);
    const ChartHitTable& table = *state.table;
    // The callback returns true to go on to the next older entry and false to stop, so where items
    // overlap the one registered last wins.
    table.WalkEntriesNewestFirst([&](const ChartHitTable::WalkEntry& entry, size_t place) {
        // An entry whose kind is outside the known range ends the walk with 0; the record and text
        // are left as they came in.
        if (entry.kind < kHitTitleText || entry.kind > kHitBoardBody) {
            result = 0;
            return false;
        }
        // A marker is tested on its entry alone; its item is made only
        // when it is the one hit.
        if (entry.kind == kHitPointShapeItem) {
            if (!markers.Hits(entry))
                return true;
            FillRecord(table.ItemAt(place), *chart, *record, text);
            return false;
        }
        // Axis, title, body and board entries are passed over without making their items, so they
        // never hide an older item beneath them.
        if (!TestReadsItem(entry.kind))
            return true;
        const ChartHitItem item = table.ItemAt(place);
        if (!TestOfKind(item, canvas, point, *chart))
            return true;
        // The item is a local copy; what the caller needs is written to the record and text before
        // the walk stops.
        FillRecord(item, *chart, *record, text);
        return false;
    });
    return result;
}
