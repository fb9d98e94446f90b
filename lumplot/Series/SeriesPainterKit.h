// What the three series painters share: the preparation of a pass (the
// first series has the set recompute its view range, then the series
// fills the drawing context), the pass over the row styles, the row values
// read a block at a time, the border shift of bar and line positions, and
// the shape of an item.
#pragma once

#include "lumplot/Series/SeriesDrawInfo.h"

#include "lumbase/text/Cy_XString.h"
#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class Cy_ChartSeries;
struct ItemPaintSet;
struct SeriesStyleSet;

// 0 without a series or a chart.
int PrepareSeriesPass(Cy_ChartSeries& series, SeriesDrawInfo& info);

// Keeps a series' row-style pass open for a painter's drawing: the row
// styles nothing varies are looked up once for all its rows.
class RowStylePass {
public:
    explicit RowStylePass(Cy_ChartSeries& series);
    ~RowStylePass();
    RowStylePass(const RowStylePass&) = delete;
    RowStylePass& operator=(const RowStylePass&) = delete;

private:
    Cy_ChartSeries& m_series;
};

// A series' row values for a painter that walks rows upward: read a block
// at a time (GetItemValues), never past the last row given, so a pass over
// a bound column walks the dataset once rather than a call a row. A value
// that is not finite reads as none.
class RowValueBlocks {
public:
    RowValueBlocks(Cy_ChartSeries& series, int64_t last) : m_series(series), m_last(last) {}
    RowValueBlocks(const RowValueBlocks&) = delete;
    RowValueBlocks& operator=(const RowValueBlocks&) = delete;

    // GetItemValue's answer for row (false, and 0, for NaN and the
    // infinities).
    bool Get(int64_t row, double& value)
    {
        if (row < m_first || row >= m_first + m_count)
            Fill(row);
        const size_t k = size_t(row - m_first);
        value = m_values[k];
        return m_has[k] != 0;
    }

private:
    static constexpr int kBlock = 256;
    // The block from row on (one row at least, when row lies past the last).
    void Fill(int64_t row);

    Cy_ChartSeries& m_series;
    const int64_t m_last;
    int64_t m_first = 0;
    int m_count = 0;
    double m_values[kBlock];
    uint8_t m_has[kBlock];
};

// How far bar and line positions move left and up: the widths of the
// left and top sides of the series' border.
Cy_Point SeriesBorderShift(const SeriesStyleSet& styles);

// The part of the positions lowest to highest (data indexes, both
// included) that lies in firstRow to lastRow; false when none does. A
// view far wider than the data must not cost a step a category: outside
// the rows (and their neighbours, for lines) nothing is drawn.
bool ClipToRows(int64_t lowest, int64_t highest, int64_t firstRow, int64_t lastRow, int64_t& from, int64_t& to);

// A value label of bars and lines: the value truncated toward zero as a
// decimal integer ("3" for 3.9, "-2" for -2.5; NaN "0").
Cy_XString IntegerLabel(double value);

// Whether a point shape value draws a figure (1 to 7).
inline bool DrawsFigure(int32_t shape)
{
    return shape >= 1 && shape <= 7;
}

// The paint set a data text is handed: its painter draws with the styles
// alone, so the row's pens and brushes are not looked up for it.
const ItemPaintSet& NoItemPaints();

// A number truncated toward zero and held to the 32-bit range (NaN 0).
int32_t SaturatingTrunc(double value);

// A painter keeps its positions from one pass to the next, so that the
// repaint of a long series neither allocates them nor touches fresh
// memory again; emptied after each pass, and given back when a pass used
// far less than they hold.
template <class Position>
void EndPositionsPass(std::vector<Position>& positions)
{
    const size_t used = positions.size();
    positions.clear();
    if (positions.capacity() > 4 * used + 1024)
        std::vector<Position>().swap(positions);
}
