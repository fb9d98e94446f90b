// Corner coverage maps: the covers of the pixels of one rectangle corner,
// row by row, so that rounded rectangles, rounded frames and frames with
// round or bevel joins are drawn without outlines. A map is laid out for
// the top-left corner; the rasterisers mirror it into the other three.
//
// Three tables, built once on first use and read-only afterwards:
//   - fill maps, radius 1..72: a quarter disk touching both sides; past a
//     row's listed pixels the row is fully covered;
//   - frame maps, radius 1..72 by line width 1..24: a quarter ring. Rows
//     inside the border (row < width) list only the outer partial pixels,
//     the rest belongs to the straight side; the rows below list the whole
//     ring from the outer to the inner arc, full pixels included;
//   - join maps, line width 1..24: the outer corner of a frame with a round
//     join (a quarter disk of radius width / 2) or a bevel join (a 45-degree
//     cut), (width + 1) / 2 rows.
// Shapes outside these bounds have no map: the lookups answer null and
// such shapes go to the outline rasteriser.
#pragma once

#include <cstdint>

namespace lumrt {

struct Cy_VGCMapRow {
    int32_t start;  // columns from the outer side to the first partial pixel
    int32_t count;  // partial pixels listed (frame rows below the border: all)
    const uint8_t* covers;  // listed from the outer side inwards
};

struct Cy_VGCMap {
    int32_t rowCount;  // the map's radius: rows (and columns) of the corner
    const Cy_VGCMapRow* rows;
};

inline constexpr int32_t kVGCMapMaxRadius = 72;
inline constexpr int32_t kVGCMapMaxWidth = 24;

inline constexpr int32_t kVGJoinRound = 1;
inline constexpr int32_t kVGJoinBevel = 2;

// The fill map of radius 1..72, else null.
const Cy_VGCMap* CyVGFillMap(int32_t radius);
// The frame map of radius 1..72 and line width 1..24, else null.
const Cy_VGCMap* CyVGFrameMap(int32_t radius, int32_t width);
// The round (kVGJoinRound) or bevel (kVGJoinBevel) join map of line width
// 1..24, else null.
const Cy_VGCMap* CyVGJoinMap(int32_t width, int32_t join);

}  // namespace lumrt
