// ChartLayoutRecord: the Chart's record of where its parts were placed and
// of the bands its parts measured, written by the chart layout and by the
// parts' measuring and read back when they draw. Everything starts at 0.
//
// The axis metrics setters take the three bands an axis measured: p1 the
// axis band, p2 the label band, p3 the title band, and for the two value
// axes the width v of the widest value label. Each stores the offsets at
// which its bands start, from the board outward, and leaves p1, p2, p3 in
// the shared metrics. Every setter answers 1.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

class ChartLayoutRecord {
public:
    ChartLayoutRecord() = default;
    virtual ~ChartLayoutRecord() = default;

    // A placed rectangle and whether it was placed.
    struct Placed {
        int32_t placed = 0;
        Cy_Rect rect;
    };
    // The legend's strip of items: start pad, items start, total and the
    // sizes that made them.
    struct LegendStrip {
        int32_t zero = 0;
        int32_t startPad = 0;
        int32_t itemsStart = 0;
        int32_t total = 0;
        int32_t itemCount = 0;
        int32_t startPadAgain = 0;
        int32_t titleSize = 0;
        int32_t cellSize = 0;
        int32_t endPad = 0;
    };
    struct TitleBands {
        int32_t first = 0;
        int32_t second = 0;
        int32_t text = 0;
        int32_t subtext = 0;
    };

    int SetSeriesArea(int32_t placed, const Cy_Rect& rect);
    int SetXAxisRect(int32_t ignored, const Cy_Rect& rect);
    int SetYAxisRect(int32_t ignored, const Cy_Rect& rect);
    int SetY2AxisRect(int32_t ignored, const Cy_Rect& rect);
    int SetYAxisMetrics(int32_t p1, int32_t p2, int32_t p3, int32_t v);
    int SetY2AxisMetrics(int32_t p1, int32_t p2, int32_t p3, int32_t v);
    int SetXAxisMetrics(int32_t p1, int32_t p2, int32_t p3);
    int SetTitle(int32_t placed, const Cy_Rect& rect);
    // The title's bands for a title turned by 0, 90 or 270 degrees: text
    // thickness t and subtext thickness s.
    int SetTitleBandsHorizontal(int32_t t, int32_t s);
    int SetTitleBands270(int32_t t, int32_t s);
    int SetTitleBands90(int32_t t, int32_t s);
    int SetLegend(int32_t placed, const Cy_Rect& rect);
    // Start pad a, title size b, cell size c, item count d, end pad e:
    // items start at a + b, the strip is a + b + c × d + e long.
    int SetLegendStrip(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e);
    // Negative sizes are ignored.
    int SetLegendMarkerSize(int32_t size);
    int32_t GetLegendMarkerSize() const { return m_legendMarkerSize; }
    int SetBoard(int32_t placed, const Cy_Rect& rect);
    int SetDetail(int32_t placed, const Cy_Rect& rect);

    const Placed& GetSeriesArea() const { return m_seriesArea; }
    const Cy_Rect& GetXAxisRect() const { return m_xAxis; }
    const Cy_Rect& GetYAxisRect() const { return m_yAxis; }
    const Cy_Rect& GetY2AxisRect() const { return m_y2Axis; }
    const int32_t* GetYAxisBands() const { return m_yBands; }
    const int32_t* GetY2AxisBands() const { return m_y2Bands; }
    const int32_t* GetXAxisBands() const { return m_xBands; }
    const int32_t* GetAxisMetrics() const { return m_axisMetrics; }
    const Placed& GetTitle() const { return m_title; }
    const TitleBands& GetTitleBands() const { return m_titleBands; }
    const Placed& GetLegend() const { return m_legend; }
    const LegendStrip& GetLegendStrip() const { return m_legendStrip; }
    const Placed& GetBoard() const { return m_board; }
    const Placed& GetDetail() const { return m_detail; }

private:
    void KeepMetrics(int32_t p1, int32_t p2, int32_t p3);

    Placed m_seriesArea;
    Cy_Rect m_xAxis;
    Cy_Rect m_yAxis;
    Cy_Rect m_y2Axis;
    int32_t m_yBands[5] = {};
    int32_t m_y2Bands[5] = {};
    int32_t m_xBands[4] = {};
    int32_t m_axisMetrics[3] = {};
    Placed m_title;
    TitleBands m_titleBands;
    Placed m_legend;
    LegendStrip m_legendStrip;
    int32_t m_legendMarkerSize = 0;
    Placed m_board;
    Placed m_detail;
};
