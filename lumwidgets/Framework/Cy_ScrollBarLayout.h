// The scroll bar's arithmetic, apart from its component so that it can be
// checked on its own: where the two step buttons and the shaft go in the
// bar's client rectangle, where the track bar (the thumb) sits in the
// shaft for a range and a position, and which position a dragged track
// bar stands for. All rectangles are in the bar's client coordinates.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

// What the layout gives: the button at the start of the axis (decrement,
// towards min), the one at its end (increment) and the shaft between.
struct Cy_ScrollBarParts {
    Cy_Rect decButton;
    Cy_Rect incButton;
    Cy_Rect shaft;
};

// The range the track bar stands for.
struct Cy_ScrollTrackRange {
    int32_t min = 0;
    int32_t max = 0;
    int32_t pos = 0;
    int32_t view = -1;
};

// The sizes the track bar reads from the style; -1 where unset.
struct Cy_ScrollTrackSizes {
    int32_t barMin = -1;   // "barminsize": the shortest track bar
    int32_t barOut = -1;   // "baroutsize": a shaft this long or shorter has none
    int32_t fixed = -1;    // "trackbarsize": a fixed length
};

// The start, end and thickness of rect along the bar's axis.
int32_t CyScrollAxisStart(const Cy_Rect& rect, bool horizontal);
int32_t CyScrollAxisEnd(const Cy_Rect& rect, bool horizontal);
int64_t CyScrollAxisLength(const Cy_Rect& rect, bool horizontal);
int64_t CyScrollAxisThickness(const Cy_Rect& rect, bool horizontal);

// Splits area into the two buttons of the given sizes (-1: as long as the
// bar is thick) and the shaft; buttons that do not fit shrink, the first
// taking the odd pixel of the shortfall. false, parts untouched, when area
// is empty in either direction.
bool CyScrollLayoutButtons(const Cy_Rect& area, bool horizontal, int32_t decSize, int32_t incSize,
                           Cy_ScrollBarParts& parts);

// The track bar's rectangle in shaft; the empty rectangle when the range is
// empty or the shaft is not longer than the "out" size.
Cy_Rect CyScrollTrackRect(const Cy_Rect& shaft, bool horizontal, const Cy_ScrollTrackRange& range,
                          const Cy_ScrollTrackSizes& sizes);

// rect moved, keeping its size, so that it lies in shaft: one starting
// before the shaft starts at it, one ending after it ends at it (across,
// then down).
Cy_Rect CyScrollClampInto(const Cy_Rect& rect, const Cy_Rect& shaft);

// The position a track bar starting at trackStart stands for.
int32_t CyScrollTrackValue(int32_t trackStart, int64_t trackLength, const Cy_Rect& shaft, bool horizontal,
                           int32_t min, int32_t max);
