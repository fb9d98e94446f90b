// LineSeriesPainter: draws a line series: a polyline through the values
// of the visible categories, broken where a value is missing, extended at
// its ends to the row of 0 as the chart's lineextendorigin says, then the
// point shapes and the value labels at the data points.
//
// Positions run over the visible categories and one more on each side,
// each in the middle of its category (x = j cw - cw / 2), so the two
// extra ones lie half a category outside the plot. Each has a flag:
//    1  a row with a value           -1  no value, or outside the rows
//    0  just before the first row or just after the last (no data: its
//       value is 0, so an extension runs to the row of 0)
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
struct SeriesDrawInfo;
struct SeriesStyleSet;

// The column of position j for a plot w wide showing n categories (w
// itself as the category width when n is 0).
int32_t LinePositionX(int64_t j, int32_t w, int64_t n);

class LineSeriesPainter {
public:
    explicit LineSeriesPainter(Cy_ChartSeries* series);
    virtual ~LineSeriesPainter();

    // 1 when it drew; 0 without a painter, a style set or a series.
    int Draw(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet* styles);

    struct Position {
        Cy_Point at;
        int32_t flag;
        int64_t row;
        double value;
    };
    // The positions the pass draws, border shift applied; those outside
    // the rows and their two neighbours are left out (they only break the
    // line, where there is nothing to break).
    int ComputeLinePositions(const Cy_Rect& plot, const SeriesStyleSet& styles, const SeriesDrawInfo& info,
                             std::vector<Position>& positions);

private:
    int StrokeLine(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles,
                   const std::vector<Position>& positions);
    int DrawLineShapes(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles,
                       const SeriesDrawInfo& info, const std::vector<Position>& positions);
    int DrawLineTexts(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles,
                      const std::vector<Position>& positions);

    Cy_ChartSeries* m_series;
    // The positions of a pass, kept for the next (EndPositionsPass).
    std::vector<Position> m_positions;
    std::unique_ptr<DataTextPainter> m_texts;
    std::unique_ptr<PointShapePainter> m_shapes;
};
