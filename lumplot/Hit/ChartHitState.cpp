// The chart's hit table, its registration and the walk that finds the
// item under a point (ChartHitState.h).
#include "lumplot/Hit/ChartHitState.h"

#include "lumplot/Chart/Cy_Chart.h"
#include "lumplot/Parts/Cy_ChartAxis.h"
#include "lumplot/Parts/Cy_ChartBoard.h"
#include "lumplot/Parts/Cy_ChartDetail.h"
#include "lumplot/Parts/Cy_ChartLegend.h"
#include "lumplot/Parts/Cy_ChartTitle.h"

#include "lumcore/PlatformLib/Geometry/Cy_PainterPath.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string_view>

// --- the table -------------------------------------------------------------------------

namespace {

std::string_view KeyOf(const Cy_XString& identifier)
{
    return std::string_view(identifier.GetString(), size_t(identifier.GetLength()));
}

// FNV-1a over the identifier's bytes.
uint64_t HashOf(std::string_view key)
{
    uint64_t h = 14695981039346656037ull;
    for (const char c : key)
        h = (h ^ uint8_t(c)) * 1099511628211ull;
    return h;
}

int32_t SeriesOf(const ChartHitItem& item)
{
    return item.kind == kHitSeriesItem ? item.data[6] : item.data[0];
}

// The item into the slot, with what the walk reads beside it.
void Describe(ChartHitTable::Slot& slot, ChartHitItem* item)
{
    slot.item = item;
    slot.kind = item->kind;
    const int32_t* m = item->data + 2;
    const bool marker = item->kind == kHitPointShapeItem;
    slot.marker[0] = marker ? std::min(m[0], m[2]) : 0;
    slot.marker[1] = marker ? std::min(m[1], m[3]) : 0;
    slot.marker[2] = marker ? std::max(m[0], m[2]) : 0;
    slot.marker[3] = marker ? std::max(m[1], m[3]) : 0;
}

}  // namespace

size_t ChartHitTable::Probe(std::string_view key, uint64_t hash) const
{
    const size_t mask = m_index.size() - 1;
    for (size_t i = size_t(hash) & mask;; i = (i + 1) & mask) {
        const int32_t slot = m_index[i];
        if (slot == kNoSlot)
            return i;
        const Slot& s = m_slots[size_t(slot)];
        if (s.hash == hash && KeyOf(s.item->identifier) == key)
            return i;
    }
}

bool ChartHitTable::Grow()
{
    // At most half full, so every probe ends at an empty entry soon.
    std::vector<int32_t> index;
    try {
        index.assign(std::max<size_t>(16, m_index.size() * 2), kNoSlot);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const size_t mask = index.size() - 1;
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        size_t i = size_t(m_slots[slot].hash) & mask;
        while (index[i] != kNoSlot)
            i = (i + 1) & mask;
        index[i] = int32_t(slot);
    }
    m_index.swap(index);
    return true;
}

void ChartHitTable::Unlink(int32_t slot)
{
    Slot& s = m_slots[size_t(slot)];
    (s.older == kNoSlot ? m_oldest : m_slots[size_t(s.older)].newer) = s.newer;
    (s.newer == kNoSlot ? m_newest : m_slots[size_t(s.newer)].older) = s.older;
}

void ChartHitTable::Append(int32_t slot)
{
    Slot& s = m_slots[size_t(slot)];
    s.older = m_newest;
    s.newer = kNoSlot;
    (m_newest == kNoSlot ? m_oldest : m_slots[size_t(m_newest)].newer) = slot;
    m_newest = slot;
}

void ChartHitTable::EraseEntry(size_t hole)
{
    // Linear probing has no gaps inside a run: an entry after the hole
    // whose home lies at or before the hole moves into it.
    const size_t mask = m_index.size() - 1;
    for (size_t j = (hole + 1) & mask; m_index[j] != kNoSlot; j = (j + 1) & mask) {
        const size_t home = size_t(m_slots[size_t(m_index[j])].hash) & mask;
        if (((j - home) & mask) >= ((j - hole) & mask)) {
            m_index[hole] = m_index[j];
            hole = j;
        }
    }
    m_index[hole] = kNoSlot;
}

void ChartHitTable::Remove(int32_t slot)
{
    const Slot& gone = m_slots[size_t(slot)];
    EraseEntry(Probe(KeyOf(gone.item->identifier), gone.hash));
    Unlink(slot);
    const int32_t last = int32_t(m_slots.size() - 1);
    if (slot != last) {
        Slot& moved = m_slots[size_t(last)];
        m_index[Probe(KeyOf(moved.item->identifier), moved.hash)] = slot;
        (moved.older == kNoSlot ? m_oldest : m_slots[size_t(moved.older)].newer) = slot;
        (moved.newer == kNoSlot ? m_newest : m_slots[size_t(moved.newer)].older) = slot;
        m_slots[size_t(slot)] = std::move(moved);
    }
    m_slots.pop_back();
}

bool ChartHitTable::Register(ChartHitItem* item)
{
    const std::string_view key = KeyOf(item->identifier);
    const uint64_t hash = HashOf(key);
    if (2 * (m_slots.size() + 1) > m_index.size() && !Grow())
        return false;
    const size_t entry = Probe(key, hash);
    int32_t slot = m_index[entry];
    if (slot != kNoSlot) {
        // The old item goes; its slot, moved last, takes the new one.
        Describe(m_slots[size_t(slot)], item);
        if (slot != m_newest) {
            Unlink(slot);
            Append(slot);
        }
        return true;
    }
    if (m_slots.size() >= size_t(INT32_MAX))
        return false;
    try {
        m_slots.emplace_back();
    } catch (const std::bad_alloc&) {
        return false;
    }
    slot = int32_t(m_slots.size() - 1);
    Describe(m_slots.back(), item);
    m_slots.back().hash = hash;
    m_index[entry] = slot;
    Append(slot);
    return true;
}

ChartHitItem* ChartHitTable::Find(const Cy_XString& identifier) const
{
    if (m_index.empty())
        return nullptr;
    const std::string_view key = KeyOf(identifier);
    const int32_t slot = m_index[Probe(key, HashOf(key))];
    return slot == kNoSlot ? nullptr : m_slots[size_t(slot)].item.Get();
}

ChartHitItem* ChartHitTable::At(int position) const
{
    if (position < 0 || position >= Count())
        return nullptr;
    int32_t slot = m_oldest;
    while (position-- > 0)
        slot = m_slots[size_t(slot)].newer;
    return m_slots[size_t(slot)].item.Get();
}

void ChartHitTable::ForgetSeries(int32_t series)
{
    // From the end, so the slot that moves into a freed one has been seen.
    for (size_t i = m_slots.size(); i-- > 0;) {
        const Slot& slot = m_slots[i];
        if ((slot.kind == kHitSeriesItem || slot.kind == kHitPointShapeItem) && SeriesOf(*slot.item) == series)
            Remove(int32_t(i));
    }
}

void ForgetSeriesHitItems(ChartHitState& state, int32_t series)
{
    if (state.table)
        state.table->ForgetSeries(series);
}

void ForgetAllHitItems(ChartHitState& state)
{
    state.table.reset();
    state.pressX = 0;
    state.pressY = 0;
    state.hitText = Cy_XString();
}

int RegisterHitItem(ChartHitState& state, ChartHitItem* item)
{
    if (!item)
        return 0;
    // Held for the call: a fresh item the table cannot take is freed here.
    Cy_ObjectPtrT<ChartHitItem> keep(item);
    if (!state.table) {
        state.table.reset(new (std::nothrow) ChartHitTable());
        if (!state.table)
            return 0;
    }
    return state.table->Register(item) ? 1 : 0;
}

// --- the tests by kind ---------------------------------------------------------------------

namespace {

// The part whose canvas and rectangle the test of a kind uses.
Cy_Component* PartOfKind(Cy_Chart& chart, int32_t kind)
{
    switch (kind) {
    case kHitTitleText:
    case kHitTitleSubtext:
    case kHitTitleBody: return chart.GetTitle();
    case kHitLegendTitle:
    case kHitLegendItem:
    case kHitLegendBody: return chart.GetLegend();
    case kHitAxisXItem:
    case kHitAxisXTitle:
    case kHitAxisXBody: return chart.GetXAxis();
    case kHitAxisYItem:
    case kHitAxisYTitle:
    case kHitAxisYBody: return chart.GetYAxis();
    case kHitAxisY2Item:
    case kHitAxisY2Title:
    case kHitAxisY2Body: return chart.GetY2Axis();
    case kHitSeriesItem:
    case kHitPointShapeItem: return chart.GetDetail();
    case kHitBoardRuler:
    case kHitBoardBody: return chart.GetBoard();
    default: return nullptr;
    }
}

// Whether the message went to the canvas of the item's part.
bool OnPartCanvas(Cy_Chart& chart, int32_t kind, Cy_Object* canvas)
{
    Cy_Component* part = PartOfKind(chart, kind);
    return part && part->GetCanvas() == canvas;
}

Cy_Point Relative(const Cy_Point& point, const Cy_Rect& origin)
{
    return Cy_Point(int32_t(int64_t(point.x) - origin.left), int32_t(int64_t(point.y) - origin.top));
}

bool InRect(const Cy_Rect& rect, const Cy_Point& p)
{
    return Cy_Rect(Cy_Point(rect.left, rect.top), Cy_Point(rect.right, rect.bottom)).Contains(p.x, p.y);
}

// Even-odd test of the point against the closed polygon of the path.
bool InPolygon(const Cy_PainterPath& path, const Cy_Point& p)
{
    bool inside = false;
    const int n = path.GetCount();
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const Cy_PointF a = path.GetPoint(i), b = path.GetPoint(j);
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Whether the segment meets the rectangle (Liang-Barsky clipping).
bool SegmentMeetsRect(double x1, double y1, double x2, double y2, const Cy_Rect& r)
{
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left, r.right - x1, y1 - r.top, r.bottom - y1};
    for (int i = 0; i < 4; ++i) {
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
        if (t0 > t1)
            return false;
    }
    return true;
}

}  // namespace

int HitTestPartRect(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_Chart& chart)
{
    if (!OnPartCanvas(chart, item.kind, canvas))
        return 0;
    const Cy_Point p = Relative(point, chart.GetLayoutRecord().GetLegend().rect);
    const Cy_Rect& b = item.bounds;
    return b.left <= p.x && p.x < b.right && b.top <= p.y && p.y < b.bottom ? 1 : 0;
}

int HitTestSeriesItem(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_Chart& chart)
{
    if (!OnPartCanvas(chart, item.kind, canvas))
        return 0;
    const Cy_Point p = Relative(point, chart.GetLayoutRecord().GetDetail().rect);
    const int32_t* g = item.data + 1;
    switch (item.data[0]) {
    case kHitShapeBar: return InRect(Cy_Rect(g[0], g[1], g[2], g[3]), p) ? 1 : 0;
    case kHitShapeLine: {
        // The band one pixel above and below the segment against the
        // 27-pixel square around the point.
        const Cy_Rect square(p.x - 13, p.y - 14, p.x + 13, p.y + 14);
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

int HitTestPointShape(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_Chart& chart)
{
    if (!OnPartCanvas(chart, item.kind, canvas))
        return 0;
    const Cy_Point p = Relative(point, chart.GetLayoutRecord().GetDetail().rect);
    return InRect(Cy_Rect(item.data[2], item.data[3], item.data[4], item.data[5]), p) ? 1 : 0;
}

int HitTestNothing(const ChartHitItem&, Cy_Object*, const Cy_Point&, Cy_Chart&)
{
    return 0;
}

// --- the walk ------------------------------------------------------------------------------

namespace {

// What every point-shape test of one walk shares, looked up once: a click
// walks every marker of a large chart, so the test of each compares four
// integers the slot keeps (the test of HitTestPointShape).
struct MarkerWalk {
    bool onDetail = false;
    Cy_Point p;
    MarkerWalk(Cy_Chart& chart, Cy_Object* canvas, const Cy_Point& point)
        : onDetail(OnPartCanvas(chart, kHitPointShapeItem, canvas)),
          p(Relative(point, chart.GetLayoutRecord().GetDetail().rect))
    {
    }
    bool Hits(const ChartHitTable::Slot& slot) const
    {
        const int32_t* m = slot.marker;
        return onDetail && m[0] <= p.x && p.x < m[2] && m[1] <= p.y && p.y < m[3];
    }
};

int TestOfKind(const ChartHitTable::Slot& slot, Cy_Object* canvas, const Cy_Point& point, Cy_Chart& chart,
               const MarkerWalk& markers)
{
    const ChartHitItem& item = *slot.item;
    switch (slot.kind) {
    case kHitLegendTitle:
    case kHitLegendItem: return HitTestPartRect(item, canvas, point, chart);
    case kHitSeriesItem: return HitTestSeriesItem(item, canvas, point, chart);
    case kHitPointShapeItem: return markers.Hits(slot) ? 1 : 0;
    default: return HitTestNothing(item, canvas, point, chart);
    }
}

void FillRecord(const ChartHitItem& item, Cy_Chart& chart, ChartHitRecord& record, Cy_XString* text)
{
    record.kind = item.kind;
    switch (item.kind) {
    case kHitSeriesItem:
        record.series = item.data[6];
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
        *text = item.text;
}

}  // namespace

int HitTestItems(ChartHitState& state, Cy_Object* canvas, const Cy_Point& point, Cy_Chart* chart,
                 ChartHitRecord* record, Cy_XString* text)
{
    if (!canvas || !chart || !record)
        return 0;
    if (!state.table)
        return 1;
    int result = 1;
    const MarkerWalk markers(*chart, canvas, point);
    state.table->WalkSlotsNewestFirst([&](const ChartHitTable::Slot& slot) {
        if (slot.kind < kHitTitleText || slot.kind > kHitBoardBody) {
            result = 0;
            return false;
        }
        if (!TestOfKind(slot, canvas, point, *chart, markers))
            return true;
        FillRecord(*slot.item, *chart, *record, text);
        return false;
    });
    return result;
}
