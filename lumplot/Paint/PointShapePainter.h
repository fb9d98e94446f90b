// PointShapePainter: draws the point shape of one data item (the marker
// on a bar end or a line point) and registers the marker with the chart's
// hit table, whatever its shape, so that the mouse finds the item even
// where nothing is drawn ("none"). Its series painter owns it.
#pragma once

#include "lumcore/PlatformLib/Geometry/Cy_Point.h"

#include <cstddef>
#include <cstdint>

class Cy_ChartSeries;
class Cy_Painter;
struct ItemPaintSet;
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
    // Before a pass of count markers: the hit table makes room for their
    // items at once.
    void ExpectMarkers(size_t count);

private:
    Cy_ChartSeries* m_series;
};
