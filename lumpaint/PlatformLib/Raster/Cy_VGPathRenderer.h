// The renderer of arbitrary polygons: vertices in, anti-aliased coverage
// out. Each edge is clipped against the clip box and walked through the
// pixel cells it crosses; each cell keeps the edge's signed height inside
// it (cover) and that height times the edge's horizontal position (area),
// in 1/256 pixel. Sweeping a row sums the cells from left to right: the
// running cover gives the coverage of the columns between cells, and a cell
// with area gives the partial coverage of its own column.
//
// Edges beyond the clip box's left or right side slide onto that side,
// where they add only cover, to the box's first column or to the column
// just past it. However many there are, they are summed per row (a piece
// costs the same whatever rows it spans) and become one cell per row when
// the cells are sorted, so a path whose outline lies far out costs the
// box's height, not the outline's length. A row the right side touches
// keeps its cell even when the covers cancel: the runs of the row reach
// up to it.
//
// A path whose cells come to outnumber half the pixels of its clip box (a
// long polyline crosses each pixel many times) moves them into a grid of
// the box, one cover and area a pixel, and adds its further cells there:
// no cell list to sort, and rows swept column by column. A closed contour
// whose height inside the box says it will take the list that far starts
// in the grid before it is walked. The grid takes no more memory than the
// cells it replaces, and the sweep sums a pixel's cells as the list would,
// so both draw the same.
//
// In the grid, the rows an edge crosses upright (a whole pixel's cover
// each, no area, one column) are kept as two column steps: its cover added
// at its first such row and taken off after its last. Sweeping a row first
// adds that row's steps into a running sum per column and folds the sums
// into the row's cells, which then hold what the walk would have left
// there; an upright edge so costs two additions whatever its length. The
// steps take half the grid's bytes again, and only once such an edge comes.
//
// With pixelCentres set the coverage is aliased instead: a pixel is
// covered whole when its centre lies inside the shape and not at all
// otherwise. A centre on the outline belongs to the shape when the outline
// is its right or bottom side, so a line of width 1 through whole-pixel
// points covers the pixels of those points. Each edge then gives one cell
// a pixel row it crosses, at the first column whose centre lies right of
// the crossing, with a whole pixel's cover and no area. A piece cut at the
// box takes its crossings from the whole edge, not from its rounded cut.
//
// Path states: 0 initial, 1 after a move-to, 2 after a line-to, 3 after a
// close; a close acts only in state 2. The first move-to after a sweep
// starts a new path; move-tos without a sweep between add sub-paths filled
// as one shape under the fill rule.
#pragma once

#include "lumpaint/PlatformLib/Raster/Cy_VGRenderer.h"

#include <cstdint>
#include <vector>

struct Cy_VGCell {
    int32_t x;
    int32_t y;
    int32_t cover;
    int32_t area;
};

// A point of a path, in the coordinates before the matrix.
struct Cy_VGPoint {
    double x;
    double y;
};

class Cy_VGPathRenderer : public Cy_VGRenderer {
public:
    enum FillRule : int32_t { kNonZero = 0, kEvenOdd = 1 };
    enum Command : uint32_t { kMoveTo = 1, kLineToLast = 14, kEndPolyClose = 0x4F };

    // A path keeps at most kCellsPerPixel cells a pixel of the clip box (but
    // never fewer than kMinCellBudget, nor more than kMaxCells in all); the
    // rest of a larger path is dropped rather than growing without bound.
    // A drawing's work so follows the area it can reach, whatever the path
    // claims.
    static constexpr int32_t kMaxCells = 1 << 22;
    static constexpr int32_t kMinCellBudget = 1 << 16;
    static constexpr int64_t kCellsPerPixel = 16;
    // Mapped vertices are held to this many pixels from the origin, so the
    // 24.8 coordinates and their differences stay defined.
    static constexpr double kCoordinateLimit = double(1 << 22);

    void AddVertex(double x, double y, uint32_t command) override;
    // A closed contour whole, as AddVertex takes its first point (a move-to,
    // or a line-to that goes on from the current point), the line-tos to
    // the others and the close, with the matrix looked at once.
    void AddClosedContour(const Cy_VGPoint* points, size_t count, bool moveFirst);
    bool Rewind() override;
    bool Sweep(Cy_VGScanline& out) override;

    // The clipper's entry points, in 24.8 fixed point.
    void MoveToClipped(int32_t x, int32_t y);
    void LineToClipped(int32_t x, int32_t y);

    // Empties the cells and takes the clip box anew.
    void Reset();
    // Ends a drawn path: its cells are emptied, and the memory the store
    // holds is given back when it lies far above what paths have been
    // taking lately (every path counts, the newest most), down to none
    // beyond a small reserve. A store that serves long paths again and
    // again so keeps its grid instead of faulting it in for each.
    void FinishPath();
    // The bytes the cell store holds (capacities, not what is in use).
    size_t HeldBytes() const;
    // What the store always may keep.
    static constexpr size_t kReserveBytes = size_t(256) << 10;

    // 24.8 coordinate of a pixel coordinate: rounded half away from zero,
    // undefined values as 0, far values held to the coordinate limit.
    static int32_t ToSubpixel(double v);

    const Cy_VGTransform* matrix = nullptr;  // applied to every vertex; not owned
    int32_t fillRule = kEvenOdd;
    bool pixelCentres = false;

    // Bounds of the cells' columns and rows (after Rewind).
    int32_t minX() const { return minX_; }
    int32_t minY() const { return minY_; }
    int32_t maxX() const { return maxX_; }
    int32_t maxY() const { return maxY_; }
    int32_t CellCount() const { return cellCount_; }
    // Whether the cells went into the grid of the clip box.
    bool UsesGrid() const { return gridOn_; }

private:
    bool StartIfNeeded();
    // LineToClipped's road for an edge wholly inside the box on a path
    // already started; false, with nothing done, for any other edge.
    bool LineInsideBox(int32_t x, int32_t y);
    // Whether the edge from the current point through (x, y) on to the
    // next point may go in as one edge to the next point, drawing the same.
    bool ContinuesUprightRun(int32_t x, int32_t y, int32_t nextX, int32_t nextY) const;
    // Moves the cells into the grid now when the closed contour about to
    // be walked is sure to take the list past the threshold.
    void MaybeStartGrid(const Cy_VGPoint* points, size_t count);
    void SortCells();
    // Keeps a finished cell: in the list, which moves into the grid once it
    // is long enough, or in the grid.
    void StoreCell(const Cy_VGCell& cell);
    void MoveCellsToGrid();
    // Zeroes the grid's touched rows and returns to the cell list.
    void ClearGrid();
    // Adds cover to the grid cells of column on the rows from firstRow up
    // to (not including) endRow, all inside the grid, through the column
    // steps; false, with nothing added, when the steps cannot be had.
    bool AddColumnRun(int64_t column, int64_t firstRow, int64_t endRow, int32_t cover);
    bool PrepareColumnSteps();
    // Folds the column steps of the grid rows up to row into their cells.
    void FoldColumnSteps(int64_t row);
    // Orders one row's cells by column.
    void SortRow(const Cy_VGCell** first, int32_t count);
    void SetCurrentCell(int64_t x, int64_t y);
    void LineToCells(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    // The edge as the cells of the pixel centre rows it crosses.
    // whole tells that the edge is the one being drawn, not a piece of it.
    void LineToCentres(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool whole = false);
    // A whole upright edge at x crossing the centres of rows row to last.
    void UprightToCentres(int64_t x, int64_t row, int64_t last, int32_t cover);
    // Whether the piece was cut from the edge being drawn (not all of it).
    bool PieceOfEdge(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const;
    // The rows row to last of the edge being drawn, as cells by its
    // crossings, held to the box's columns.
    void LinePieceToCentres(int64_t row, int64_t last, int32_t cover);
    // The covers of the pieces on one side of the clip box, per row from
    // the box's top row: partly covered rows directly, whole rows as
    // differences (a piece adds at its first whole row and takes off after
    // its last), and which rows a piece touches at all. Rows first to last
    // may be set.
    struct SideSums {
        std::vector<int32_t> cover;
        std::vector<int32_t> steps;
        std::vector<int32_t> wholeCount;  // differences, as steps
        std::vector<uint8_t> partlyTouched;
        int32_t first = 2147483647, last = -1;
        void Add(size_t rows, int32_t firstRow, int32_t lastRow, int64_t low, int64_t high, int64_t sign);
        // Whole covers on the rows from firstRow to lastRow, for pixel
        // centre coverage.
        void AddRows(size_t rows, int32_t firstRow, int32_t lastRow, int64_t sign);
        void Clear();
        // The sums sized for rows rows (new rows empty).
        void Reserve(size_t rows);
        // Whole covers on the rows from `from` up to (not including) end.
        void AddWhole(int32_t from, int32_t end, int64_t sign);
    };
    // A piece on the clip box's left or right side; false when its rows
    // lie outside the box (the caller walks it as cells then).
    bool AddSide(SideSums& side, int64_t x, int64_t y1, int64_t y2);
    // The summed sides as cells, and the sums emptied.
    void SidesToCells();
    void RenderHLine(int64_t ey, int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    void ClipY(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int32_t f1, int32_t f2);
    int32_t ClipFlags(int64_t x, int64_t y) const;
    int32_t ClipFlagsY(int64_t y) const;
    int32_t Coverage(int64_t value) const;
    void SweepRow(Cy_VGScanline& out, const Cy_VGScanline* regionRow);
    void SweepGridRow(Cy_VGScanline& out, const Cy_VGScanline* regionRow);
    // One column's coverage into out, through the region row when given.
    static void AddCoverage(Cy_VGScanline& out, const Cy_VGScanline* region, int32_t& regionIndex, int32_t x,
                            int32_t c);

    std::vector<Cy_VGCell> cells_;
    Cy_VGCell current_{2147483647, 2147483647, 0, 0};
    int32_t minX_ = 2147483647, minY_ = 2147483647;
    int32_t maxX_ = -2147483647, maxY_ = -2147483647;
    int32_t cellBudget_ = kMaxCells;
    SideSums left_, right_;
    int64_t sideBase_ = 0;  // the clip box's top row
    std::vector<const Cy_VGCell*> sortedCells_;
    std::vector<int32_t> rowStart_;  // per row from minY_: first index into sortedCells_
    std::vector<int32_t> rowCount_;
    // Scratch of the per-row counting sort: one count a column from minX_,
    // and the row's cells in their new order.
    std::vector<int32_t> columnStart_;
    std::vector<const Cy_VGCell*> rowScratch_;
    bool sorted_ = false;
    int32_t cellCount_ = 0;  // cells kept, in the list or the grid
    // What recent paths took: the largest path's bytes, worn down by a
    // 256th at each path after it.
    size_t usualBytes_ = 0;

    // The grid: columns from the clip box's left to its right side
    // inclusive, rows from its top to its bottom inclusive.
    struct GridCell {
        int32_t cover;
        int32_t area;
    };
    std::vector<GridCell> grid_;
    std::vector<uint8_t> rightTouched_;  // per grid row
    // The column steps, in tiles of columns, a row more than the grid (a
    // run may end on its last row), their running sums, the rows that hold
    // steps, and the first row not yet folded into the cells.
    std::vector<int32_t> columnSteps_;
    std::vector<int32_t> columnRun_;
    int64_t stepFirst_ = INT64_MAX, stepLast_ = -1, foldedRow_ = 0;
    bool stepsRefused_ = false;  // no memory for the steps this path
    bool stepsReady_ = false;    // the steps are sized for this path's grid
    bool gridOn_ = false;
    int64_t gridLeft_ = 0, gridTop_ = 0, gridWidth_ = 0, gridHeight_ = 0;
    size_t gridThreshold_ = 0;  // list length at which the cells move

    int64_t clipX1_ = 0, clipY1_ = 0, clipX2_ = 16384 * 256, clipY2_ = 16384 * 256;
    int32_t startX_ = 0, startY_ = 0;
    int32_t status_ = 0;
    int32_t lastX_ = 0, lastY_ = 0;
    int32_t lastFlags_ = 0;
    // The edge being drawn, before its pieces are cut at the box.
    int64_t edgeX1_ = 0, edgeY1_ = 0, edgeX2_ = 0, edgeY2_ = 0;
};
