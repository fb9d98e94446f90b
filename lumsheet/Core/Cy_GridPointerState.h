// What the grid keeps of the pointer: its last point, the hover record
// the style passes and redraws read, the resize and the move under way
// with what the last probe found, and the anchor a drag started from.
// The grid is one of these; its input code in Input/ and Core/ keeps them.
#pragma once

#include "lumsheet/Format/Cy_GridCodes.h"

#include "lumpaint/PlatformLib/Geometry/Cy_Point.h"

#include <cstdint>

class Cy_Cell;

struct Cy_GridPointerState {
    Cy_Point m_ptMouseWnd;
    Cy_Point m_ptMouse;
    // The hover record: band row, pivot, band (0 body, -1 head, -2
    // summary, -99 none), cell index and cell under the mouse.
    int32_t m_nPseudoRow = Cy_GridCodes::kNoRow;
    int32_t m_nPseudoPivot = Cy_GridCodes::kNoPivot;
    int32_t m_nPseudoBand = Cy_GridCodes::kNoBand;
    int32_t m_nPseudoCell = -1;
    Cy_Cell* m_pPseudoCell = nullptr;
    // The resize under way, set by the mouse hit test when it starts: row
    // band (-1 head, data row, -2 summary), column band (-1 left, pivot,
    // -2 right), sub-row, format column, the pointer at the start and the
    // size the last resize gave.
    struct Sizing {
        int32_t m_nRowBand = Cy_GridCodes::kNoRow;
        int32_t m_nColBand = Cy_GridCodes::kNoPivot;
        int32_t m_nSubRow = -1;
        int32_t m_nFormatCol = -1;
        Cy_Point m_ptStart;
        int32_t m_nNewSize = 0;
    };
    Sizing m_sizing;
    // 1 while a resize is abandoned, 0 after one ends.
    int32_t m_nMouseAction = 0;
    // The drag's anchor: row, pivot and band type the drag started in.
    int32_t m_nDragAnchorRow = Cy_GridCodes::kNoRow;
    int32_t m_nDragAnchorPivot = Cy_GridCodes::kNoPivot;
    int32_t m_nDragAnchorBand = Cy_GridCodes::kNoBand;
    // What the last probe found under the pointer (-9: none). The variant
    // tells an ordinary edge (0) from a collapsed column in the left area
    // or the body (4) or the right area (1), and a collapsed row in the
    // head, the body or a summary on top (8) or a summary at the bottom (2).
    struct MouseAction {
        int32_t sizing = 0, variant = 0;
        int32_t row = Cy_GridCodes::kNoRow, pivot = Cy_GridCodes::kNoPivot, cell = -1;
        int32_t sizingRow = -9, sizingCol = -9;  // format row and column
        int32_t edge = 0, newSize = 0;
        int32_t hoverCell = -1;
        int32_t rowMoving = 0, colMoving = 0;
        int32_t probeRow = Cy_GridCodes::kNoRow, probePivot = Cy_GridCodes::kNoPivot, probeCell = -1;
        int32_t movingRow = -9, movingCol = -9, source = -9, target = -9;
    };
    MouseAction m_mouseAction;
};
