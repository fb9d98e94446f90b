// PieSeriesPainter: draws a pie series: a slice a row (all rows, not only
// the visible categories), each slice's angle its value's share of the
// series' sum, turned by startangle; a selected slice pulled out along its
// bisector by its selectindent, the whole pie inset so that pulled slices
// stay inside; then a value label halfway along each bisector. Pie
// positions get no border shift.
//
// Angles are whole degrees, 0 up, growing clockwise. Each slice starts
// where the previous one ended; the last always closes at startangle + 360.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>
#include <memory>
#include <vector>

class Cy_ChartSeries;
class Cy_Painter;
class DataTextPainter;
class PointShapePainter;
struct SeriesStyleSet;

struct PieAngles {
    int32_t start;
    int32_t end;
};
// The slices of the values (a row without a value counts 0) of sum total,
// turned by startAngle.
std::vector<PieAngles> ComputePieAngles(const std::vector<double>& values, double total, int32_t startAngle);
// The sweep of a slice as the arc takes it: held to one turn either way,
// since a mix of signs can make a share far larger than the whole.
int32_t PieSweep(const PieAngles& angles);
// (truncate(r cos(a - 90)), truncate(r sin(a - 90))) from the per-degree
// tables.
Cy_Point cy_chart_polar_offset(int32_t radius, int32_t angle);
// The label anchor: halfway between the slice's centre and its arc's
// middle.
Cy_Point cy_chart_pie_label_point(const Cy_Rect& slice, int32_t start, int32_t sweep);

class PieSeriesPainter {
public:
    explicit PieSeriesPainter(Cy_ChartSeries* series);
    virtual ~PieSeriesPainter();

    // 1 when it drew; 0 without a painter, a style set or a series.
    int Draw(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet* styles);

private:
    // The slice's rectangle: the base one, moved along the bisector when
    // selected.
    Cy_Rect SliceRect(const Cy_Rect& base, int row, bool selected, int32_t start, int32_t sweep);
    void DrawPieSlice(Cy_Painter* painter, bool selected, const SeriesStyleSet& styles, const Cy_Rect& plot,
                      const Cy_Rect& rect, int row, int32_t start, int32_t sweep);

    Cy_ChartSeries* m_series;
    std::unique_ptr<DataTextPainter> m_texts;
    std::unique_ptr<PointShapePainter> m_shapes;
};
