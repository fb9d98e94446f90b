// PointShapePainter: draws the point shape of one data item (the marker
// on a bar end or a line point) and registers the marker with the chart's
// hit table, whatever its shape, so that the mouse finds the item even
// where nothing is drawn ("none"). Its series painter owns it.
//
// A painter hands it the markers of a pass one by one (BeginMarkers, then
// Marker for each): the paint set is filled for the first marker that
// draws a figure and kept unless a row style is bound or computed, and the
// point shape is asked once unless it is bound or computed.
#pragma once

#include "lumplot/Series/ItemPaintSet.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstddef>
#include <cstdint>

class Cy_ChartSeries;
class Cy_Painter;
struct SeriesStyleSet;

class PointShapePainter {
public:
    explicit PointShapePainter(Cy_ChartSeries* series) : m_series(series) {}
    virtual ~PointShapePainter() = default;

    // The marker of the item around point: r from selectpointsize or
    // pointsize (halved, 5 without), paint set 3 or 2, the point stroke's
    // cap and join; then the 20 x 20 hit item. 1, or 0 without a painter
    // or a style set.
    int Draw(Cy_Painter* painter, int32_t seriesIndex, int32_t dataIndex, double value, const SeriesStyleSet* styles,
             const ItemPaintSet* paints, const Cy_Point& point, int32_t shape, bool selected);
    // The marker's 20 x 20 hit item alone: what Draw does for a shape
    // that draws no figure, which most markers of a long series are.
    void RegisterItem(int32_t seriesIndex, int32_t dataIndex, double value, const Cy_Point& point);
    // Before a pass of at most count markers over plot: the hit table
    // makes room for their items at once.
    void BeginMarkers(const Cy_Rect& plot, const SeriesStyleSet* styles, size_t count);
    // The marker of a row with a value in the pass.
    void Marker(Cy_Painter* painter, int32_t seriesIndex, int64_t row, double value, const Cy_Point& point);

private:
    Cy_ChartSeries* m_series;
    // The pass's state (BeginMarkers).
    Cy_Rect m_plot;
    const SeriesStyleSet* m_styles = nullptr;
    ItemPaintSet m_paints;
    bool m_stylesVary = false, m_shapeVaries = false, m_filled = false, m_shapeKnown = false;
    int32_t m_shape = 0;
};
