// BarSeriesPainter: draws a bar series: one rectangle a visible category,
// standing on the origin value of the series' y axis beside the bars of
// the chart's other bar series, then the point shapes on the bar ends,
// then the value labels. All bars come before any shape, all shapes
// before any label.
//
// Across a category of width c: the side spacing L, then the m bar
// series' bars of width b with S between neighbours, then R:
//   c = w / n,  L = R = s(c),  b = (c - S (m - 1) - L - R) / m
//   centre of bar o in category k = (S + b) o + b / 2 + w k / n + L - 1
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
struct ItemPaintSet;
struct SeriesDrawInfo;
struct SeriesStyleSet;

struct BarWidths {
    int32_t category = 0;
    int32_t left = 0;
    int32_t right = 0;
    int32_t itemSpacing = 0;
    int32_t bar = 0;
};

// The widths for a plot w wide showing n categories of m bar series;
// spacing is barspacing (percent of half the category on each side),
// null for none. False, with no bars to draw, when n or m is not above 0.
bool ComputeBarWidths(int32_t w, int32_t n, int32_t m, const double* spacing, int32_t itemSpacing, BarWidths& out);
// The bar centre of ordinal o in category k, before the border shift;
// held to kChartPixelLimit.
int32_t BarCentre(const BarWidths& widths, int32_t w, int64_t n, int64_t k, int32_t o);

class BarSeriesPainter {
public:
    explicit BarSeriesPainter(Cy_ChartSeries* series);
    virtual ~BarSeriesPainter();

    // 1 when it drew; 0 without a painter, a style set or a series.
    int Draw(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet* styles);

private:
    // One position a visible category that has a row: its data index, the
    // bar end and the bar foot, and the widths of its bar.
    struct Position {
        int64_t row;
        Cy_Point end;
        Cy_Point foot;
        BarWidths widths;
        // The row's value, read once for the bar, its shape and its label;
        // has is false for a row without one (value 0).
        double value;
        bool has;
    };
    // The widths of an item over the plot (its pen 4 gives the default
    // item spacing).
    bool WidthsOf(const Cy_Rect& plot, const SeriesDrawInfo& info, const ItemPaintSet& paints, BarWidths& out);
    int ComputeBarPositions(const Cy_Rect& plot, const SeriesStyleSet& styles, const SeriesDrawInfo& info,
                            std::vector<Position>& positions);
    int DrawBars(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles, const SeriesDrawInfo& info,
                 const std::vector<Position>& positions);
    int DrawBarShapes(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles,
                      const SeriesDrawInfo& info, const std::vector<Position>& positions);
    int DrawBarTexts(Cy_Painter* painter, const Cy_Rect& plot, const SeriesStyleSet& styles,
                     const std::vector<Position>& positions);
    void DrawBarRect(Cy_Painter* painter, bool selected, ItemPaintSet& paints, Cy_Rect rect, int direction);

    Cy_ChartSeries* m_series;
    // The positions of a pass, kept for the next (EndPositionsPass).
    std::vector<Position> m_positions;
    std::unique_ptr<PointShapePainter> m_shapes;
    std::unique_ptr<DataTextPainter> m_texts;
};
