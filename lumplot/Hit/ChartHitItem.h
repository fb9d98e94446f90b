// ChartHitItem: one area a chart part has drawn and may be asked about
// later: its identifier (its key in the chart's hit table), its kind, its
// bounds, its text and the few numbers its family keeps. The chart's
// detail overlay and its click and mouse event infos find the item under
// the mouse among these.
//
// Identifiers by kind ("%04d": at least four digits, zero padded):
//   area items     "@title_text", "@legend_body", "@axis_x_title", ...
//   list items     "@legend_item_0003", "@axis_y_item_0012", ...
//   series items   "@series_BAR2D_item_0002_0015" (shape word, series, row)
//   point shapes   "@pointshape_0000_0003" (series, row)
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumcore/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

enum ChartHitKind : int32_t {
    kHitNone = 0,
    kHitTitleText = 1,
    kHitTitleSubtext = 2,
    kHitTitleBody = 3,
    kHitLegendTitle = 4,
    kHitLegendItem = 5,
    kHitLegendBody = 6,
    kHitAxisXItem = 7,
    kHitAxisYItem = 8,
    kHitAxisY2Item = 9,
    kHitAxisXTitle = 10,
    kHitAxisYTitle = 11,
    kHitAxisY2Title = 12,
    kHitAxisXBody = 13,
    kHitAxisYBody = 14,
    kHitAxisY2Body = 15,
    kHitSeriesItem = 16,
    kHitPointShapeItem = 17,
    kHitBoardRuler = 18,
    kHitBoardBody = 19,
};

// The shapes of a series item.
enum : int32_t { kHitShapeLine = 0, kHitShapeBar = 1, kHitShapePie = 2 };

class ChartHitItem : public Cy_Object {
public:
    ChartHitItem() = default;
    ~ChartHitItem() override = default;

    Cy_XString identifier;
    int32_t kind = kHitNone;
    Cy_Rect bounds;
    Cy_XString text;
    // Per family: a list item's index; a series item's shape, six numbers
    // of geometry, series and row; a point shape's series, row and marker
    // rectangle.
    int32_t data[8] = {};
};

// The constructors; each gives a fresh item (reference count 0), or null
// when none could be allocated. An area or list item of a kind its family
// does not hold gets kind 0 and no identifier.
ChartHitItem* MakeAreaHitItem(int32_t kind, const Cy_Rect& bounds, const Cy_XString* text);
ChartHitItem* MakeListHitItem(int32_t kind, int32_t index, const Cy_Rect& bounds, const Cy_XString* text);
// Without geometry the item stays empty (kind 0).
ChartHitItem* MakeBarHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* rect4);
ChartHitItem* MakeLineHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* line4);
ChartHitItem* MakePieHitItem(const Cy_XString* text, int32_t series, int32_t row, const int32_t* pie6);
ChartHitItem* MakePointShapeHitItem(const Cy_XString* text, int32_t series, int32_t row, const Cy_Rect* marker);
// Kind, bounds and the text, "..." for a missing or empty one.
void SetHitItemBounds(ChartHitItem& item, int32_t kind, const Cy_Rect& bounds, const Cy_XString* text);
