// The record the suppression code fills for the cell about to be drawn
// in a run of suppressed values, and the painters and the editor read.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>

// What the drawing code fills for a cell of a run of suppressed values:
// the suppression value (0 none), the cell's `suppressalign` (bit 1 first,
// 2 middle, 4 last), whether the neighbours show the same value (above: 1,
// below: 4, previous and next pivot: 1), the cell's index and the middle
// index of its vertical and horizontal run, the runs' lengths (-1 when
// not counted), the run's text area, the cell's `suppressedit`, and
// whether a scrolled-to-the-end view shows the run's text one row lower.
struct Cy_GridSuppInfo {
    int32_t value = 0;
    int32_t align = 0;
    int32_t sameAbove = 0, sameBelow = 0;
    int32_t samePrev = 0, sameNext = 0;
    int32_t vIndex = 0, hIndex = 0;
    int32_t vMiddle = 0, hMiddle = 0;
    int32_t vLength = -1, hLength = -1;
    Cy_Rect runRect {};
    int32_t editAll = 0;
    int32_t overState = -1;
};
