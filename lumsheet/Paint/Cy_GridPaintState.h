// What painting keeps: the cell lines worked out per border object, the
// cell the walk hands the cell painter, the cell walks and row corners
// planned once per paint (with the cell spans the geometry places them
// by) and the records the painters fill. The grid is one of these; its
// painters in Paint/ and its geometry in Layout/ keep them.
#pragma once

#include "lumsheet/Paint/Cy_GridBorderSides.h"
#include "lumsheet/Paint/Cy_GridDrawCaches.h"

#include <cstdint>
#include <vector>

class Cy_Cell;
class Cy_CellBand;

struct Cy_GridPaintState {
    // The widths, styles, colours and pens of the border objects the cells
    // draw with, per object, while a paint runs.
    Cy_GridBorderSides m_borderSides;
    // The format cell DrawCells hands DrawCell while the cell it paints is
    // that cell itself (not an editor's copy), so that DrawCell need not
    // find out its class; null otherwise.
    Cy_Cell* m_paintedCell = nullptr;
    // Beside it, where DrawCell keeps that cell's default display type for
    // the rest of the walk's plan (kTypeNotKnown until it is asked).
    int32_t* m_paintedDefaultType = nullptr;
    static constexpr int32_t kTypeNotKnown = -2;
    // GetCellRect places a cell vertically by its row, then horizontally by
    // its pivot; each step answers how it ended (the geometry's step kinds:
    // 0 placed, then zero, zero always, sentinel `value`, not in the band)
    // and the span it placed. JoinCellSpans makes the rectangle of the two
    // (cols null: the row step did not place the cell) as GetCellRect
    // leaves it in work.
    struct CellSpan {
        int kind = 0;
        int32_t value = 0;
        int32_t from = 0, to = 0;
    };
    // What DrawCells works out for a band's cell that no row changes: whether
    // the part paints it, its column spans unclipped and clipped, and which
    // neighbour draws its left and right lines, its default display type
    // (what its bound column gives). One plan per band, part and
    // pivot, standing for one paint (the placement memo's number) while the
    // band, its cells and the horizontal scroll position are those it was
    // made for.
    struct CellWalkEntry {
        const Cy_Cell* cell = nullptr;
        bool drawn = false;
        bool leftEdge = false;
        bool rightOfColumns = false;
        int32_t defaultType = kTypeNotKnown;
        CellSpan cols[2];
    };
    struct CellWalkPlan {
        uint32_t paint = 0;
        const Cy_CellBand* band = nullptr;
        int part = 0;
        int32_t pivot = 0;
        int32_t scroll[6] = {};
        std::vector<CellWalkEntry> cells;
    };
    CellWalkPlan m_cellWalks[16];
    // GetRowRect places a row by its band's top-left and bottom-right cells;
    // while a paint runs (the placement memo's number) they are looked for
    // once per band and taken again while the band holds as many cells as
    // then and the same two at the same indexes.
    struct RowCorners {
        uint32_t paint = 0;
        const Cy_CellBand* band = nullptr;
        int count = 0;
        int index[2] = {-1, -1};
        Cy_Cell* cells[2] = {};
    };
    RowCorners m_rowCorners[3];
    uint32_t m_cellWalkNext = 0;
    // The records the painters fill and paint from (see Cy_GridDrawCaches.h).
    Cy_GridDrawCaches m_drawCaches;
};
