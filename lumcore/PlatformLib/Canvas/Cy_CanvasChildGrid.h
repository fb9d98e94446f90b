// Cy_CanvasChildGrid: a coarse grid over one container's child rectangles,
// so that a small repaint or a hit test finds the few children under its
// clip or point without scanning every child of a big form.
//
// The grid files each plain client child whose rectangle is not empty and
// spans few cells under every cell it meets, in list order. Every other
// child (non-client, transformed or zoomed, empty, very large) is kept in a
// side list and is always a candidate. Answers are candidates only: the
// caller still tests each against its clip or point, so a walk that uses
// the grid visits exactly the children a full scan would.
//
// Coordinates are the children's own (the container's client terms); the
// caller subtracts the offset its walk adds.
#pragma once

#include "lumpaint/PlatformLib/Geometry/Cy_Rect.h"

#include <cstdint>
#include <vector>

class Cy_CanvasChildGrid {
public:
    struct Entry {
        Cy_Rect rect;
        bool plain = false;
        bool nonClient = false;
        bool paintsInside = false;
    };

    // Files the children; on failure the grid stays unusable and callers
    // scan in full.
    void Build(const std::vector<Entry>& children);
    void Clear();
    bool Usable() const { return m_usable; }

    // Whether a rectangle of this size lies across at most two cells each
    // way: the grid then names its few candidates at once.
    bool IsSmall(int64_t width, int64_t height) const
    {
        return width <= 2 * m_cellWidth && height <= 2 * m_cellHeight;
    }

    // The bounding box of every filed rectangle (empty when none is filed).
    int64_t Left() const { return m_left; }
    int64_t Top() const { return m_top; }
    int64_t Right() const { return m_right; }
    int64_t Bottom() const { return m_bottom; }

    // The least index from first up to end - 1 that may meet the rectangle
    // [left, right) x [top, bottom), or end. With paintOnly the children that
    // may paint outside their rectangle are candidates too.
    int NextCandidate(int first, int end, int64_t left, int64_t top, int64_t right, int64_t bottom,
                      bool paintOnly) const;
    // The candidates of the rectangle (every index NextCandidate may
    // answer for it) less the filed children (plain, client, and with
    // paintOnly painting inside) whose rectangle in children, the entries
    // the grid was built of, misses it: the children a walk under the
    // rectangle stops at, ascending, into out;
    // how many, or -1 when more than most (or than 32). The last answer
    // is kept for the next ask (a paint's skip walk and its paint walk ask
    // alike).
    int Meeting(int64_t left, int64_t top, int64_t right, int64_t bottom, bool paintOnly,
                const std::vector<Entry>& children, int32_t* out, int most) const;
    // The greatest index from first down to last that may hold the point,
    // or last - 1.
    int PrevCandidate(int first, int last, int64_t x, int64_t y) const;

private:
    // A filed child in one of its cells, with what the gathering of a
    // clip's children reads of it at hand: its rectangle, whether it paints
    // inside it, and the first column and row it is filed in, so that a
    // child across cells is taken once, in the first of them a walk meets.
    struct Filed {
        Cy_Rect rect;
        int32_t index;
        uint8_t column, row;
        bool paintsInside;
    };
    int GatherMeeting(int64_t left, int64_t top, int64_t right, int64_t bottom, bool paintOnly,
                      const std::vector<Entry>& children, int32_t* out, int most) const;
    int ColumnOf(int64_t x) const;
    int RowOf(int64_t y) const;
    // The cells a rectangle's children lie in: false when it misses the
    // filed box (or nothing is filed), else the columns and rows from its
    // lesser edges to its greater, so an empty or inverted rectangle still
    // meets the children that straddle it.
    struct CellSpan {
        int c0, c1, r0, r1;
    };
    bool CellsOf(int64_t left, int64_t top, int64_t right, int64_t bottom, CellSpan& span) const;
    void FileChild(int index, const Entry& entry, std::vector<uint32_t>& counts, bool count);

    // The last answer of Meeting: a paint's skip walk and its paint walk
    // ask for the same clip, one after the other.
    struct LastCandidates {
        bool known = false;
        bool paintOnly = false;
        int most = 0;
        int count = 0;
        int64_t left = 0, top = 0, right = 0, bottom = 0;
        int32_t index[32];
    };
    mutable LastCandidates m_last;

    bool m_usable = false;
    int64_t m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
    int64_t m_cellWidth = 1, m_cellHeight = 1;
    int m_columns = 0, m_rows = 0;
    std::vector<uint32_t> m_cellStart;  // columns * rows + 1 offsets into m_cells
    std::vector<Filed> m_cells;         // the children of each cell, ascending
    std::vector<int32_t> m_spill;       // children never filed, ascending
    std::vector<int32_t> m_paintsOut;   // filed children that may paint outside, ascending
};
