// ChartHitState: what a chart keeps for hit testing: its table of hit
// items (ChartHitTable), the last press point and the text its detail
// overlay shows there; registration and the walk that finds the item
// under a point.
//
// The table holds what is drawn now, not all that was ever drawn:
//   1. A series drops its own items as it starts a drawing pass and
//      registers the markers it draws, so a marker scrolled out of view no
//      longer answers a click on the empty plot where it was.
//   2. A new format, or a series added or deleted (which renumbers the
//      series), empties the table and the value tip; the redraw that
//      follows fills it again.
#pragma once

#include "lumplot/Hit/ChartHitItem.h"
#include "lumplot/Hit/ChartHitTable.h"

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class Cy_ChartOwner;
class Cy_Object;

// What the walk found: the kind, the series, the row, the item's index
// (the row of a series or point-shape item, the index of a list item) and
// a spare 0; beside them the canvas of the part the item belongs to.
struct ChartHitRecord {
    int32_t kind = 0;
    int32_t series = 0;
    int32_t row = 0;
    int32_t index = 0;
    int32_t spare = 0;
    Cy_Object* canvas = nullptr;
};

struct ChartHitState {
    // Made on the first registration.
    std::unique_ptr<ChartHitTable> table;
    int32_t pressX = 0;
    int32_t pressY = 0;
    Cy_XString hitText;
};

// Keeps the item under its identifier; 0 when memory ran out (the table
// stays as it was), else 1.
int RegisterHitItem(ChartHitState& state, ChartHitItem item);
// The same for a drawn marker's item (MakePointShapeHitItem with the
// value), without making the item first.
int RegisterMarkerHitItem(ChartHitState& state, double value, int32_t series, int32_t row, const Cy_Rect& marker);
// Room for count more items, to be registered at once; 0 when memory ran
// out (the registrations then grow the table as they go).
int ReserveHitItems(ChartHitState& state, size_t count);
// The series' items out of the table (rule 1 above).
void ForgetSeriesHitItems(ChartHitState& state, int32_t series);
// The whole table and the value tip (rule 2 above).
void ForgetAllHitItems(ChartHitState& state);

// The item under the point (in the chart's client coordinates) of a
// message to canvas: its kind and numbers into record, its text into
// text. 0 without a canvas, chart or record, or at an item of kind 0 (the
// walk stops there); else 1, the record untouched when nothing is hit.
int HitTestItems(ChartHitState& state, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner* chart,
                 ChartHitRecord* record, Cy_XString* text);

// The tests by kind: 1 for a hit.
int HitTestPartRect(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner& chart);
int HitTestSeriesItem(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner& chart);
int HitTestPointShape(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner& chart);
int HitTestNothing(const ChartHitItem& item, Cy_Object* canvas, const Cy_Point& point, Cy_ChartOwner& chart);
