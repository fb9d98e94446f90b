// Polygon scan conversion with 8 bits of sub-pixel precision: clipping in
// 24.8 fixed point, the cell walk of each edge, sorting cells by row and
// column, and the sweep that turns a row's cells into spans.
#include "lumpaint/PlatformLib/Raster/Cy_VGPathRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <utility>

namespace {

constexpr int kShift = 8;
constexpr int64_t kScale = 1 << kShift;
constexpr int64_t kMask = kScale - 1;
// Edges wider than this many pixels are halved before the cell walk, so
// the walk's products stay small.
constexpr int64_t kDxLimit = int64_t(16384) << kShift;
// Paths of fewer cells than this stay in the cell list whatever their box.
constexpr int64_t kMinGridCells = 1 << 14;
// The column steps lie in tiles this many columns wide, each holding all
// rows: a run's two steps lie in one tile, near each other, and the sweep
// reads a row's steps a tile's line at a time.
constexpr int64_t kStepTile = 16;

// round(a * b / c), halves away from zero; c is never 0 at the callers.
int64_t MulDiv(int64_t a, int64_t b, int64_t c)
{
    const double v = double(a) * double(b) / double(c);
    return int64_t(v < 0 ? v - 0.5 : v + 0.5);
}

// Cover and area wrap instead of overflowing when a pathological path
// piles millions of edges into one cell.
void Accumulate(int32_t& field, int64_t delta)
{
    field = int32_t(uint32_t(field) + uint32_t(int32_t(delta)));
}

// floor(n / d) for d > 0.
int64_t FloorDiv(int64_t n, int64_t d)
{
    const int64_t q = n / d;
    return n % d < 0 ? q - 1 : q;
}

// The rows whose pixel centres an edge from low to high crosses: those with
// low < centre <= high, so a centre on the shape's top side stays out and
// one on its bottom side comes in. first > last when there is none.
void CentreRows(int64_t low, int64_t high, int64_t& first, int64_t& last)
{
    first = ((low - kScale / 2) >> kShift) + 1;
    last = (high - kScale / 2) >> kShift;
}

// floor(m / d) and its remainder for d > 0, where m is known to lie in
// [-d, 2d): a steep edge's first crossing and step need no division.
void FloorDivNear(int64_t m, int64_t d, int64_t& quotient, int64_t& rest)
{
    quotient = m < 0 ? -1 : (m >= d ? 1 : 0);
    rest = m - quotient * d;
}

// One row down an edge: the crossing's column moves by whole steps, and
// by one more each time the remainder passes the divisor.
int64_t NextCentreStep(int64_t& rest, int64_t stepColumns, int64_t stepRest, int64_t d)
{
    rest += stepRest;
    if (rest < d)
        return stepColumns;
    rest -= d;
    return stepColumns + 1;
}

int32_t ClampPixel(int32_t v)
{
    constexpr int32_t limit = 1 << 22;
    return v < -limit ? -limit : (v > limit ? limit : v);
}

}  // namespace

int32_t Cy_VGPathRenderer::ToSubpixel(double v)
{
    if (!(v == v))
        return 0;
    v = std::clamp(v, -kCoordinateLimit, kCoordinateLimit) * double(kScale);
    // Truncating v ± 0.5 rounds half away from zero (|v| stays far below
    // 2^52, where adding the half is exact).
    return int32_t(v < 0 ? v - 0.5 : v + 0.5);
}

void Cy_VGPathRenderer::Reset()
{
    left_.Clear();
    right_.Clear();
    ClearGrid();
    cells_.clear();
    cellCount_ = 0;
    current_ = Cy_VGCell{2147483647, 2147483647, 0, 0};
    minX_ = minY_ = 2147483647;
    maxX_ = maxY_ = -2147483647;
    sorted_ = false;
    status_ = 0;
    const int32_t l = ClampPixel(clipBox.left), r = ClampPixel(clipBox.right);
    const int32_t t = ClampPixel(clipBox.top), b = ClampPixel(clipBox.bottom);
    clipX1_ = int64_t(std::min(l, r)) * kScale;
    clipX2_ = int64_t(std::max(l, r)) * kScale;
    clipY1_ = int64_t(std::min(t, b)) * kScale;
    clipY2_ = int64_t(std::max(t, b)) * kScale;
    sideBase_ = clipY1_ >> kShift;
    const int64_t area = ((clipX2_ - clipX1_) >> kShift) * ((clipY2_ - clipY1_) >> kShift);
    cellBudget_ = int32_t(std::clamp<int64_t>(area * kCellsPerPixel, kMinCellBudget, kMaxCells));
    gridLeft_ = clipX1_ >> kShift;
    gridTop_ = clipY1_ >> kShift;
    gridWidth_ = ((clipX2_ - clipX1_) >> kShift) + 1;
    gridHeight_ = ((clipY2_ - clipY1_) >> kShift) + 1;
    // A grid cell takes half a list cell's bytes: the move never costs more
    // memory than the list already holds.
    gridThreshold_ = size_t(std::max<int64_t>(gridWidth_ * gridHeight_ / 2, kMinGridCells));
}

namespace {

template <typename T>
size_t Capacity(const std::vector<T>& v)
{
    return v.capacity() * sizeof(T);
}

template <typename T>
void GiveBack(std::vector<T>& v)
{
    std::vector<T>().swap(v);
}

}  // namespace

size_t Cy_VGPathRenderer::HeldBytes() const
{
    size_t bytes = Capacity(cells_) + Capacity(sortedCells_) + Capacity(rowStart_) + Capacity(rowCount_) +
                   Capacity(columnStart_) + Capacity(rowScratch_) + Capacity(grid_) + Capacity(rightTouched_) +
                   Capacity(columnSteps_) + Capacity(columnRun_);
    for (const SideSums* side : {&left_, &right_})
        bytes += Capacity(side->cover) + Capacity(side->steps) + Capacity(side->wholeCount) +
                 Capacity(side->partlyTouched);
    return bytes;
}

void Cy_VGPathRenderer::FinishPath()
{
    // What this path took: the list's cells and their order, or the grid.
    size_t used = cells_.size() * sizeof(Cy_VGCell) + sortedCells_.size() * sizeof(const Cy_VGCell*) +
                  (rowStart_.size() + rowCount_.size()) * sizeof(int32_t);
    if (gridOn_) {
        used += grid_.size() * sizeof(GridCell) + rightTouched_.size();
        if (stepLast_ >= 0)
            used += (columnSteps_.size() + columnRun_.size()) * sizeof(int32_t);
    }
    usualBytes_ = std::max(used, usualBytes_ - usualBytes_ / 256);
    Reset();
    const size_t held = HeldBytes();
    if (held <= kReserveBytes || held <= 4 * usualBytes_)
        return;
    GiveBack(cells_);
    GiveBack(sortedCells_);
    GiveBack(rowStart_);
    GiveBack(rowCount_);
    GiveBack(columnStart_);
    GiveBack(rowScratch_);
    GiveBack(grid_);
    GiveBack(rightTouched_);
    GiveBack(columnSteps_);
    GiveBack(columnRun_);
    for (SideSums* side : {&left_, &right_}) {
        GiveBack(side->cover);
        GiveBack(side->steps);
        GiveBack(side->wholeCount);
        GiveBack(side->partlyTouched);
    }
}

void Cy_VGPathRenderer::ClearGrid()
{
    if (!gridOn_)
        return;
    const int64_t first = std::max<int64_t>(minY_, gridTop_);
    const int64_t last = std::min<int64_t>(maxY_, gridTop_ + gridHeight_ - 1);
    if (first <= last)
        std::fill(grid_.begin() + (first - gridTop_) * gridWidth_, grid_.begin() + (last - gridTop_ + 1) * gridWidth_,
                  GridCell{0, 0});
    std::fill(rightTouched_.begin(), rightTouched_.end(), uint8_t(0));
    if (stepLast_ >= 0) {
        const int64_t tileSize = (gridHeight_ + 1) * kStepTile;
        for (int64_t t = 0; t * kStepTile < gridWidth_; ++t)
            std::fill(columnSteps_.begin() + t * tileSize + stepFirst_ * kStepTile,
                      columnSteps_.begin() + t * tileSize + (stepLast_ + 1) * kStepTile, 0);
        std::fill(columnRun_.begin(), columnRun_.end(), 0);
    }
    stepFirst_ = INT64_MAX;
    stepLast_ = -1;
    foldedRow_ = 0;
    stepsRefused_ = false;
    stepsReady_ = false;
    gridOn_ = false;
}

bool Cy_VGPathRenderer::PrepareColumnSteps()
{
    if (stepsRefused_)
        return false;
    const int64_t columns = (gridWidth_ + kStepTile - 1) / kStepTile * kStepTile;
    const size_t size = size_t(columns * (gridHeight_ + 1));
    try {
        // Kept zeroed between paths, as the grid is: only a box of another
        // size allocates.
        if (columnSteps_.size() != size || columnRun_.size() != size_t(columns)) {
            columnSteps_.assign(size, 0);
            columnRun_.assign(size_t(columns), 0);
        }
    } catch (const std::bad_alloc&) {
        GiveBack(columnSteps_);
        GiveBack(columnRun_);
        stepsRefused_ = true;  // the rows are walked one by one instead
        return false;
    }
    stepsReady_ = true;
    return true;
}

bool Cy_VGPathRenderer::AddColumnRun(int64_t column, int64_t firstRow, int64_t endRow, int32_t cover)
{
    if (!stepsReady_ && !PrepareColumnSteps())
        return false;
    const int64_t x = column - gridLeft_, from = firstRow - gridTop_, end = endRow - gridTop_;
    int32_t* tile = columnSteps_.data() + (x / kStepTile) * (gridHeight_ + 1) * kStepTile + x % kStepTile;
    Accumulate(tile[from * kStepTile], cover);
    Accumulate(tile[end * kStepTile], -int64_t(cover));
    stepFirst_ = std::min(stepFirst_, from);
    stepLast_ = std::max(stepLast_, end);
    return true;
}

void Cy_VGPathRenderer::FoldColumnSteps(int64_t row)
{
    // The fold is for good: a row swept again finds its cells as they are.
    const int64_t last = std::min({row, stepLast_, gridHeight_ - 1});
    const int64_t tileSize = (gridHeight_ + 1) * kStepTile;
    for (int64_t r = std::max(foldedRow_, stepFirst_); r <= last; ++r) {
        GridCell* cells = grid_.data() + r * gridWidth_;
        for (int64_t x0 = 0; x0 < gridWidth_; x0 += kStepTile) {
            const int32_t* steps = columnSteps_.data() + x0 / kStepTile * tileSize + r * kStepTile;
            int32_t* run = columnRun_.data() + x0;
            const int64_t n = std::min<int64_t>(kStepTile, gridWidth_ - x0);
            for (int64_t k = 0; k < n; ++k) {
                run[k] = int32_t(uint32_t(run[k]) + uint32_t(steps[k]));
                cells[x0 + k].cover = int32_t(uint32_t(cells[x0 + k].cover) + uint32_t(run[k]));
            }
        }
    }
    foldedRow_ = std::max(foldedRow_, row + 1);
}

void Cy_VGPathRenderer::StoreCell(const Cy_VGCell& cell)
{
    ++cellCount_;
    if (!gridOn_) {
        cells_.push_back(cell);
        if (cells_.size() >= gridThreshold_)
            MoveCellsToGrid();
        return;
    }
    const int64_t x = int64_t(cell.x) - gridLeft_, y = int64_t(cell.y) - gridTop_;
    // Every cell lies in the clipped box; nothing else reaches here.
    if (x < 0 || x >= gridWidth_ || y < 0 || y >= gridHeight_)
        return;
    GridCell& g = grid_[size_t(y * gridWidth_ + x)];
    Accumulate(g.cover, cell.cover);
    Accumulate(g.area, cell.area);
    // A cell on the box's right side ends the row's runs even when its
    // covers cancel, as it does in the list.
    if (x == gridWidth_ - 1)
        rightTouched_[size_t(y)] = 1;
}

void Cy_VGPathRenderer::MoveCellsToGrid()
{
    const size_t size = size_t(gridWidth_ * gridHeight_);
    try {
        // Kept zeroed between paths: only a box of another size allocates.
        if (grid_.size() != size || rightTouched_.size() != size_t(gridHeight_)) {
            grid_.assign(size, GridCell{0, 0});
            rightTouched_.assign(size_t(gridHeight_), 0);
        }
    } catch (const std::bad_alloc&) {
        grid_.clear();
        rightTouched_.clear();
        gridThreshold_ = SIZE_MAX;  // no room: the list goes on
        return;
    }
    gridOn_ = true;
    const int32_t count = cellCount_;
    for (const Cy_VGCell& c : cells_)
        StoreCell(c);
    cellCount_ = count;
    cells_.clear();
}

void Cy_VGPathRenderer::SideSums::Clear()
{
    for (int32_t r = first; r <= last; ++r) {
        cover[size_t(r)] = steps[size_t(r)] = wholeCount[size_t(r)] = 0;
        partlyTouched[size_t(r)] = 0;
    }
    first = 2147483647;
    last = -1;
}

void Cy_VGPathRenderer::SideSums::Add(size_t rows, int32_t firstRow, int32_t lastRow, int64_t low, int64_t high,
                                      int64_t sign)
{
    Reserve(rows);
    first = std::min(first, firstRow);
    last = std::max(last, lastRow);
    auto part = [&](int32_t row, int64_t height) {
        if (height == 0)
            return;
        Accumulate(cover[size_t(row)], sign * height);
        partlyTouched[size_t(row)] = 1;
    };
    if (firstRow == lastRow) {
        part(firstRow, high - low);
        return;
    }
    part(firstRow, kScale - (low & kMask));
    part(lastRow, high & kMask);
    if (lastRow > firstRow + 1)
        AddWhole(firstRow + 1, lastRow, sign);
}

void Cy_VGPathRenderer::SideSums::AddRows(size_t rows, int32_t firstRow, int32_t lastRow, int64_t sign)
{
    Reserve(rows);
    first = std::min(first, firstRow);
    last = std::max(last, lastRow + 1);
    AddWhole(firstRow, lastRow + 1, sign);
}

void Cy_VGPathRenderer::SideSums::Reserve(size_t rows)
{
    if (cover.size() >= rows)
        return;
    cover.resize(rows, 0);
    steps.resize(rows, 0);
    wholeCount.resize(rows, 0);
    partlyTouched.resize(rows, 0);
}

void Cy_VGPathRenderer::SideSums::AddWhole(int32_t from, int32_t end, int64_t sign)
{
    Accumulate(steps[size_t(from)], sign * kScale);
    Accumulate(steps[size_t(end)], -sign * kScale);
    ++wholeCount[size_t(from)];
    --wholeCount[size_t(end)];
}

bool Cy_VGPathRenderer::AddSide(SideSums& side, int64_t x, int64_t y1, int64_t y2)
{
    if (std::min(y1, y2) < clipY1_ || std::max(y1, y2) > clipY2_)
        return false;
    const int64_t ex = x >> kShift;
    if (pixelCentres) {
        // The sides lie on pixel edges: a crossing there is the first
        // column inside the box, or the first one past it.
        int64_t first = 0, last = 0;
        CentreRows(std::min(y1, y2), std::max(y1, y2), first, last);
        if (first > last)
            return true;
        minX_ = int32_t(std::min<int64_t>(minX_, ex));
        maxX_ = int32_t(std::max<int64_t>(maxX_, ex));
        minY_ = int32_t(std::min<int64_t>(minY_, first));
        maxY_ = int32_t(std::max<int64_t>(maxY_, last + 1));
        side.AddRows(size_t((clipY2_ >> kShift) - sideBase_ + 2), int32_t(first - sideBase_),
                     int32_t(last - sideBase_), y2 > y1 ? 1 : -1);
        return true;
    }
    minX_ = int32_t(std::min<int64_t>(minX_, ex));
    maxX_ = int32_t(std::max<int64_t>(maxX_, ex));
    minY_ = int32_t(std::min<int64_t>({minY_, y1 >> kShift, y2 >> kShift}));
    maxY_ = int32_t(std::max<int64_t>({maxY_, y1 >> kShift, y2 >> kShift}));
    if (y1 == y2)
        return true;
    // Downward pieces add cover, upward ones take it off, as the cell walk
    // of a vertical edge does. One more row than the box spans: a piece may
    // end on its bottom edge.
    const int64_t low = std::min(y1, y2), high = std::max(y1, y2);
    side.Add(size_t((clipY2_ >> kShift) - sideBase_ + 2), int32_t((low >> kShift) - sideBase_),
             int32_t((high >> kShift) - sideBase_), low, high, y2 > y1 ? 1 : -1);
    return true;
}

void Cy_VGPathRenderer::SidesToCells()
{
    for (SideSums* side : {&left_, &right_}) {
        const bool right = side == &right_;
        const int32_t column = int32_t((right ? clipX2_ : clipX1_) >> kShift);
        int32_t whole = 0, crossing = 0;
        for (int32_t r = side->first; r <= side->last; ++r) {
            Accumulate(whole, side->steps[size_t(r)]);
            crossing += side->wholeCount[size_t(r)];
            int32_t cover = whole;
            Accumulate(cover, side->cover[size_t(r)]);
            const bool touched = crossing > 0 || side->partlyTouched[size_t(r)];
            if (cover != 0 || (right && touched))
                StoreCell(Cy_VGCell{column, int32_t(sideBase_ + r), cover, 0});
        }
        side->Clear();
    }
}

void Cy_VGPathRenderer::AddVertex(double x, double y, uint32_t command)
{
    if (command == kMoveTo || (command >= 2 && command <= kLineToLast)) {
        if (matrix && matrix->kind != Cy_VGTransform::kIdentity)
            matrix->TransformPoint(x, y);
        const int32_t sx = ToSubpixel(x), sy = ToSubpixel(y);
        if (command == kMoveTo) {
            MoveToClipped(sx, sy);
        } else {
            LineToClipped(sx, sy);
            status_ = 2;
        }
        return;
    }
    if ((command & ~0x30u) == kEndPolyClose && status_ == 2) {
        LineToClipped(startX_, startY_);
        status_ = 3;
    }
}

void Cy_VGPathRenderer::AddClosedContour(const Cy_VGPoint* points, size_t count, bool moveFirst)
{
    const Cy_VGTransform* map = matrix && matrix->kind != Cy_VGTransform::kIdentity ? matrix : nullptr;
    auto subpixel = [&](size_t i, int32_t& sx, int32_t& sy) {
        double x = points[i].x, y = points[i].y;
        if (map)
            map->TransformPoint(x, y);
        sx = ToSubpixel(x);
        sy = ToSubpixel(y);
    };
    // Each point is mapped once; the next one is known before the current
    // one is drawn to.
    int32_t nx = 0, ny = 0;
    if (count > 0)
        subpixel(0, nx, ny);
    for (size_t i = 0; i < count; ++i) {
        const int32_t cx = nx, cy = ny;
        if (i + 1 < count)
            subpixel(i + 1, nx, ny);
        if (i == 0 && moveFirst) {
            MoveToClipped(cx, cy);
        } else if (i + 1 < count && ContinuesUprightRun(cx, cy, nx, ny)) {
            status_ = 2;
            continue;  // the run goes on: its edge is drawn once it ends
        } else if (!LineInsideBox(cx, cy)) {
            LineToClipped(cx, cy);
        }
        status_ = 2 - int32_t(i == 0 && moveFirst);
        if (i == 0)
            MaybeStartGrid(points, count);
    }
    if (status_ == 2) {
        LineToClipped(startX_, startY_);
        status_ = 3;
    }
}

bool Cy_VGPathRenderer::ContinuesUprightRun(int32_t x, int32_t y, int32_t nextX, int32_t nextY) const
{
    // By pixel centres an upright edge crosses the rows whose centres lie in
    // (low, high]: two that go on in one column and one direction cross
    // the rows of the one edge from the first's start to the second's end.
    // In the grid, inside the box and away from its sides, both would go
    // in whole, as the one does, and neither meets the cell bound when the
    // one does not; so the point between is left out.
    if (!pixelCentres || !gridOn_ || sorted_ || status_ == 0 || lastFlags_ != 0 || x != lastX_ || nextX != x ||
        x == clipX1_ || x == clipX2_ || nextY < clipY1_ || nextY > clipY2_)
        return false;
    if (!((y > lastY_ && nextY > y) || (y < lastY_ && nextY < y)))
        return false;
    const int64_t rows = ((nextY > lastY_ ? int64_t(nextY) - lastY_ : int64_t(lastY_) - nextY) >> kShift) + 1;
    return cellCount_ + rows <= cellBudget_;
}

void Cy_VGPathRenderer::MaybeStartGrid(const Cy_VGPoint* points, size_t count)
{
    // A box so large that the cell bound stops the list short of the
    // threshold never takes the grid this way either.
    if (gridOn_ || count < size_t(kMinGridCells) || (matrix && matrix->kind > Cy_VGTransform::kTranslate) ||
        gridThreshold_ > size_t(cellBudget_))
        return;
    // Each pixel of height an edge runs inside the box gives it about a
    // cell: a contour that so takes the cell list past the grid's threshold
    // starts in the grid, instead of filling the list first and moving it.
    // Only the box's own rows and columns count, so a contour lying far out
    // never makes one. Both draw the same; this only saves the list.
    const bool moved = matrix && matrix->kind == Cy_VGTransform::kTranslate;
    const double dx = moved ? matrix->tx : 0;
    const double dy = moved ? matrix->ty : 0;
    const double left = double(clipX1_) / kScale - dx, right = double(clipX2_) / kScale - dx;
    const double top = double(clipY1_) / kScale - dy, bottom = double(clipY2_) / kScale - dy;
    auto inside = [&](const Cy_VGPoint& p) { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; };
    // The walk stops as soon as the height is enough.
    const double needed = double(gridThreshold_) - double(cells_.size());
    double height = 0;
    bool previousInside = inside(points[0]);
    for (size_t i = 1; i < count && height < needed; ++i) {
        const bool in = inside(points[i]);
        if (in && previousInside)
            height += std::fabs(points[i].y - points[i - 1].y);
        previousInside = in;
    }
    if (height >= needed)
        MoveCellsToGrid();
}

bool Cy_VGPathRenderer::LineInsideBox(int32_t x2i, int32_t y2i)
{
    // The edge from the current point to one inside the box, with nothing
    // to cut or slide and no path to start: the clipper's work skipped.
    const int64_t x1 = lastX_, y1 = lastY_, x2 = x2i, y2 = y2i;
    if (lastFlags_ != 0 || status_ == 0 || sorted_ || cellCount_ >= cellBudget_ || x2 < clipX1_ || x2 > clipX2_ ||
        y2 < clipY1_ || y2 > clipY2_)
        return false;
    edgeX1_ = x1;
    edgeY1_ = y1;
    edgeX2_ = x2;
    edgeY2_ = y2;
    if (pixelCentres && !(x1 == x2 && (x1 == clipX1_ || x1 == clipX2_)))
        LineToCentres(x1, y1, x2, y2, true);
    else
        LineToCells(x1, y1, x2, y2);
    lastX_ = x2i;
    lastY_ = y2i;
    lastFlags_ = 0;
    return true;
}

bool Cy_VGPathRenderer::StartIfNeeded()
{
    // A fresh store takes the clip box as it is now; a swept one starts over,
    // so no vertex is ever added to cells that were already sorted.
    if (sorted_ || (cells_.empty() && current_.cover == 0 && current_.area == 0 && status_ == 0)) {
        Reset();
        return true;
    }
    return false;
}

void Cy_VGPathRenderer::MoveToClipped(int32_t x, int32_t y)
{
    StartIfNeeded();
    startX_ = lastX_ = x;
    startY_ = lastY_ = y;
    lastFlags_ = ClipFlags(x, y);
    status_ = 1;
}

int32_t Cy_VGPathRenderer::ClipFlagsY(int64_t y) const
{
    return (y > clipY2_ ? 2 : 0) | (y < clipY1_ ? 8 : 0);
}

int32_t Cy_VGPathRenderer::ClipFlags(int64_t x, int64_t y) const
{
    return (x > clipX2_ ? 1 : 0) | (x < clipX1_ ? 4 : 0) | ClipFlagsY(y);
}

void Cy_VGPathRenderer::ClipY(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int32_t f1, int32_t f2)
{
    f1 &= 10;
    f2 &= 10;
    if ((f1 | f2) == 0) {
        LineToCells(x1, y1, x2, y2);
        return;
    }
    if (f1 == f2)  // both beyond the same horizontal edge
        return;
    int64_t tx1 = x1, ty1 = y1, tx2 = x2, ty2 = y2;
    if (f1 & 8) {
        tx1 = x1 + MulDiv(clipY1_ - y1, x2 - x1, y2 - y1);
        ty1 = clipY1_;
    }
    if (f1 & 2) {
        tx1 = x1 + MulDiv(clipY2_ - y1, x2 - x1, y2 - y1);
        ty1 = clipY2_;
    }
    if (f2 & 8) {
        tx2 = x1 + MulDiv(clipY1_ - y1, x2 - x1, y2 - y1);
        ty2 = clipY1_;
    }
    if (f2 & 2) {
        tx2 = x1 + MulDiv(clipY2_ - y1, x2 - x1, y2 - y1);
        ty2 = clipY2_;
    }
    LineToCells(tx1, ty1, tx2, ty2);
}

void Cy_VGPathRenderer::LineToClipped(int32_t x2i, int32_t y2i)
{
    if (StartIfNeeded())
        lastFlags_ = ClipFlags(lastX_, lastY_);
    const int64_t x1 = lastX_, y1 = lastY_, x2 = x2i, y2 = y2i;
    edgeX1_ = x1;
    edgeY1_ = y1;
    edgeX2_ = x2;
    edgeY2_ = y2;
    const int32_t f1 = lastFlags_;
    const int32_t f2 = ClipFlags(x2, y2);
    if ((f1 | f2) == 0 && cellCount_ < cellBudget_) {
        // Both ends inside the box: nothing to cut or slide.
        LineToCells(x1, y1, x2, y2);
        lastX_ = x2i;
        lastY_ = y2i;
        lastFlags_ = f2;
        return;
    }
    // Once the cell store is full the rest of the path is dropped anyway,
    // so its edges are not walked either.
    if (((f1 & 10) == (f2 & 10) && (f1 & 10) != 0) || cellCount_ >= cellBudget_) {
        lastX_ = x2i;
        lastY_ = y2i;
        lastFlags_ = f2;
        return;
    }
    // Pieces beyond a vertical edge slide onto it, keeping their y range.
    switch (((f1 & 5) << 1) | (f2 & 5)) {
    case 0:
        ClipY(x1, y1, x2, y2, f1, f2);
        break;
    case 1: {  // x2 right of the box
        const int64_t y3 = y1 + MulDiv(clipX2_ - x1, y2 - y1, x2 - x1);
        const int32_t f3 = ClipFlagsY(y3);
        ClipY(x1, y1, clipX2_, y3, f1, f3);
        ClipY(clipX2_, y3, clipX2_, y2, f3, f2);
        break;
    }
    case 2: {  // x1 right of the box
        const int64_t y3 = y1 + MulDiv(clipX2_ - x1, y2 - y1, x2 - x1);
        const int32_t f3 = ClipFlagsY(y3);
        ClipY(clipX2_, y1, clipX2_, y3, f1, f3);
        ClipY(clipX2_, y3, x2, y2, f3, f2);
        break;
    }
    case 3:
        ClipY(clipX2_, y1, clipX2_, y2, f1, f2);
        break;
    case 4: {  // x2 left of the box
        const int64_t y3 = y1 + MulDiv(clipX1_ - x1, y2 - y1, x2 - x1);
        const int32_t f3 = ClipFlagsY(y3);
        ClipY(x1, y1, clipX1_, y3, f1, f3);
        ClipY(clipX1_, y3, clipX1_, y2, f3, f2);
        break;
    }
    case 6: {  // right to left
        const int64_t y3 = y1 + MulDiv(clipX2_ - x1, y2 - y1, x2 - x1);
        const int64_t y4 = y1 + MulDiv(clipX1_ - x1, y2 - y1, x2 - x1);
        const int32_t f3 = ClipFlagsY(y3), f4 = ClipFlagsY(y4);
        ClipY(clipX2_, y1, clipX2_, y3, f1, f3);
        ClipY(clipX2_, y3, clipX1_, y4, f3, f4);
        ClipY(clipX1_, y4, clipX1_, y2, f4, f2);
        break;
    }
    case 8: {  // x1 left of the box
        const int64_t y3 = y1 + MulDiv(clipX1_ - x1, y2 - y1, x2 - x1);
        const int32_t f3 = ClipFlagsY(y3);
        ClipY(clipX1_, y1, clipX1_, y3, f1, f3);
        ClipY(clipX1_, y3, x2, y2, f3, f2);
        break;
    }
    case 9: {  // left to right
        const int64_t y3 = y1 + MulDiv(clipX1_ - x1, y2 - y1, x2 - x1);
        const int64_t y4 = y1 + MulDiv(clipX2_ - x1, y2 - y1, x2 - x1);
        const int32_t f3 = ClipFlagsY(y3), f4 = ClipFlagsY(y4);
        ClipY(clipX1_, y1, clipX1_, y3, f1, f3);
        ClipY(clipX1_, y3, clipX2_, y4, f3, f4);
        ClipY(clipX2_, y4, clipX2_, y2, f4, f2);
        break;
    }
    case 12:
        ClipY(clipX1_, y1, clipX1_, y2, f1, f2);
        break;
    default:
        break;
    }
    lastX_ = x2i;
    lastY_ = y2i;
    lastFlags_ = f2;
}

void Cy_VGPathRenderer::SetCurrentCell(int64_t x, int64_t y)
{
    if (current_.x == x && current_.y == y)
        return;
    if ((current_.cover | current_.area) != 0 && cellCount_ < cellBudget_)
        StoreCell(current_);
    current_ = Cy_VGCell{int32_t(x), int32_t(y), 0, 0};
}

// The part of an edge inside row ey, y1 and y2 being sub-pixel heights
// within the row (0 to 256).
void Cy_VGPathRenderer::RenderHLine(int64_t ey, int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    int64_t ex1 = x1 >> kShift;
    const int64_t ex2 = x2 >> kShift;
    const int64_t fx1 = x1 & kMask;
    const int64_t fx2 = x2 & kMask;

    if (y1 == y2) {
        SetCurrentCell(ex2, ey);
        return;
    }
    if (ex1 == ex2) {
        const int64_t delta = y2 - y1;
        Accumulate(current_.cover, delta);
        Accumulate(current_.area, (fx1 + fx2) * delta);
        return;
    }
    // Crossing cells: the first and last cells get their partial heights,
    // the cells between equal shares distributed by error accumulation.
    int64_t p = (kScale - fx1) * (y2 - y1);
    int64_t first = kScale;
    int64_t incr = 1;
    int64_t dx = x2 - x1;
    if (dx < 0) {
        p = fx1 * (y2 - y1);
        first = 0;
        incr = -1;
        dx = -dx;
    }
    int64_t delta = p / dx;
    int64_t mod = p % dx;
    if (mod < 0) {
        --delta;
        mod += dx;
    }
    Accumulate(current_.cover, delta);
    Accumulate(current_.area, (fx1 + first) * delta);
    ex1 += incr;
    SetCurrentCell(ex1, ey);
    y1 += delta;
    if (ex1 != ex2) {
        p = kScale * (y2 - y1 + delta);
        int64_t lift = p / dx;
        int64_t rem = p % dx;
        if (rem < 0) {
            --lift;
            rem += dx;
        }
        mod -= dx;
        while (ex1 != ex2) {
            delta = lift;
            mod += rem;
            if (mod >= 0) {
                mod -= dx;
                ++delta;
            }
            Accumulate(current_.cover, delta);
            Accumulate(current_.area, kScale * delta);
            y1 += delta;
            ex1 += incr;
            SetCurrentCell(ex1, ey);
        }
    }
    delta = y2 - y1;
    Accumulate(current_.cover, delta);
    Accumulate(current_.area, (fx2 + kScale - first) * delta);
}

void Cy_VGPathRenderer::LineToCentres(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool whole)
{
    if (y1 == y2)
        return;
    const int32_t cover = y2 > y1 ? int32_t(kScale) : -int32_t(kScale);
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int64_t row = 0, last = 0;
    CentreRows(y1, y2, row, last);
    if (row > last)
        return;
    // A piece cut from a longer edge at the box's sides has an end rounded
    // to the sub-pixel grid; its own slope would move crossings far from
    // that end by a column now and then. The crossings so come from the
    // whole edge, only the rows from the piece.
    if (!whole && PieceOfEdge(x1, y1, x2, y2)) {
        LinePieceToCentres(row, last, cover);
        return;
    }
    if (x1 == x2) {
        UprightToCentres(x1, row, last, cover);
        return;
    }
    // The crossing of row r's centre s lies at x1 + (s - y1) dx / dy; its
    // cell is the column floor((x - half a pixel) / pixel) + 1, kept as the
    // quotient and remainder of n / d, exactly, from row to row.
    const int64_t dx = x2 - x1, dy = y2 - y1, d = dy << kShift;
    int64_t column = 0, rest = 0, stepColumns = 0, stepRest = 0;
    if (dx > -dy && dx < dy) {
        // Steeper than a diagonal: with n = c d + m, c the column of the
        // edge's start and 0 < s - y1 <= a pixel, m lies within [-d, 2d), and
        // a row's step within [-d, d).
        const int64_t from = x1 - kScale / 2;
        const int64_t startColumn = from >> kShift;
        int64_t carry = 0;
        FloorDivNear((from & kMask) * dy + ((row << kShift) + kScale / 2 - y1) * dx, d, carry, rest);
        column = startColumn + carry;
        FloorDivNear(dx << kShift, d, stepColumns, stepRest);
    } else {
        const int64_t n = (x1 - kScale / 2) * dy + ((row << kShift) + kScale / 2 - y1) * dx;
        column = FloorDiv(n, d);
        rest = n - column * d;
        stepColumns = FloorDiv(dx << kShift, d);
        stepRest = (dx << kShift) - stepColumns * d;
    }
    const int64_t firstColumn = column + 1;
    // Every crossing lies between the edge's ends, so its column lies
    // between theirs: mostly enough to tell whether the edge stays in the
    // grid.
    const int64_t lowColumn = ((std::min(x1, x2) - kScale / 2) >> kShift) + 1;
    const int64_t highColumn = ((std::max(x1, x2) - kScale / 2) >> kShift) + 1;
    minY_ = int32_t(std::min<int64_t>(minY_, row));
    maxY_ = int32_t(std::max<int64_t>(maxY_, last + 1));
    const int64_t rows = last - row + 1;
    const int64_t rightSide = gridLeft_ + gridWidth_ - 1;
    bool inGrid = gridOn_ && row >= gridTop_ && last < gridTop_ + gridHeight_ && cellCount_ + rows <= cellBudget_;
    if (inGrid && !(lowColumn >= gridLeft_ && highColumn < rightSide)) {
        // Near a side the crossings themselves decide. The last row's column
        // comes from the steps, whose products stay in range for any box
        // (n + (last - row) * dx * 256 need not).
        const int64_t lastCrossing =
            column + (last - row) * stepColumns + FloorDiv(rest + (last - row) * stepRest, d) + 1;
        inGrid = std::min(firstColumn, lastCrossing) >= gridLeft_ && std::max(firstColumn, lastCrossing) < rightSide;
    }
    int64_t lastColumn = firstColumn;
    if (inGrid) {
        // Straight into the grid, a row's stride at a time: the edge lies
        // inside the box, left of its right side.
        cellCount_ += int32_t(rows);
        GridCell* cell = grid_.data() + (row - gridTop_) * gridWidth_ + (firstColumn - gridLeft_);
        Accumulate(cell->cover, cover);
        for (int64_t r = row; r < last; ++r) {
            const int64_t step = NextCentreStep(rest, stepColumns, stepRest, d);
            lastColumn += step;
            cell += gridWidth_ + step;
            Accumulate(cell->cover, cover);
        }
    } else {
        for (;; ++row) {
            SetCurrentCell(column + 1, row);
            Accumulate(current_.cover, cover);
            if (row == last)
                break;
            column += NextCentreStep(rest, stepColumns, stepRest, d);
        }
        lastColumn = column + 1;
    }
    minX_ = int32_t(std::min<int64_t>({minX_, firstColumn, lastColumn}));
    maxX_ = int32_t(std::max<int64_t>({maxX_, firstColumn, lastColumn}));
}

void Cy_VGPathRenderer::UprightToCentres(int64_t x, int64_t row, int64_t last, int32_t cover)
{
    // Every row's crossing lies on x: the first column whose centre lies
    // right of it.
    const int64_t column = ((x - kScale / 2) >> kShift) + 1;
    const int64_t rows = last - row + 1;
    minY_ = int32_t(std::min<int64_t>(minY_, row));
    maxY_ = int32_t(std::max<int64_t>(maxY_, last + 1));
    minX_ = int32_t(std::min<int64_t>(minX_, column));
    maxX_ = int32_t(std::max<int64_t>(maxX_, column));
    if (gridOn_ && row >= gridTop_ && last < gridTop_ + gridHeight_ && column >= gridLeft_ &&
        column < gridLeft_ + gridWidth_ - 1 && cellCount_ + rows <= cellBudget_) {
        cellCount_ += int32_t(rows);
        if (AddColumnRun(column, row, last + 1, cover))
            return;
        GridCell* cell = grid_.data() + (row - gridTop_) * gridWidth_ + (column - gridLeft_);
        for (int64_t r = row; r <= last; ++r, cell += gridWidth_)
            Accumulate(cell->cover, cover);
        return;
    }
    for (int64_t r = row; r <= last; ++r) {
        SetCurrentCell(column, r);
        Accumulate(current_.cover, cover);
    }
}

bool Cy_VGPathRenderer::PieceOfEdge(int64_t x1, int64_t y1, int64_t x2, int64_t y2) const
{
    const bool whole = (x1 == edgeX1_ && y1 == edgeY1_ && x2 == edgeX2_ && y2 == edgeY2_) ||
                       (x1 == edgeX2_ && y1 == edgeY2_ && x2 == edgeX1_ && y2 == edgeY1_);
    return !whole && edgeY1_ != edgeY2_;
}

void Cy_VGPathRenderer::LinePieceToCentres(int64_t row, int64_t last, int32_t cover)
{
    int64_t x1 = edgeX1_, y1 = edgeY1_, x2 = edgeX2_, y2 = edgeY2_;
    if (y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // As for a whole edge, the column of row r's crossing is
    // floor(n / d) + 1; ends up to 2^30 from the origin need 128 bits for
    // the first n, the steps fit in 64.
    const int64_t dx = x2 - x1, dy = y2 - y1, d = dy << kShift;
    const __int128 n = __int128(x1 - kScale / 2) * dy + __int128((row << kShift) + kScale / 2 - y1) * dx;
    __int128 q = n / d;
    if (n % d < 0)
        --q;
    int64_t column = int64_t(q);
    int64_t rest = int64_t(n - q * d);
    const int64_t stepColumns = FloorDiv(dx << kShift, d);
    const int64_t stepRest = (dx << kShift) - stepColumns * d;
    // The whole edge may cross a row centre a little beyond the side the
    // piece was cut at. Every centre in the box lies right of a crossing
    // left of the box and left of one past its right side, so the box's
    // first column and the one past it stand for those.
    const int64_t leftColumn = clipX1_ >> kShift, rightColumn = clipX2_ >> kShift;
    minY_ = int32_t(std::min<int64_t>(minY_, row));
    maxY_ = int32_t(std::max<int64_t>(maxY_, last + 1));
    for (;; ++row) {
        const int64_t x = std::clamp(column + 1, leftColumn, rightColumn);
        minX_ = int32_t(std::min<int64_t>(minX_, x));
        maxX_ = int32_t(std::max<int64_t>(maxX_, x));
        SetCurrentCell(x, row);
        Accumulate(current_.cover, cover);
        if (row == last)
            break;
        column += NextCentreStep(rest, stepColumns, stepRest, d);
    }
}

void Cy_VGPathRenderer::LineToCells(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (x1 == x2 && (x1 == clipX1_ || x1 == clipX2_) && AddSide(x1 == clipX1_ ? left_ : right_, x1, y1, y2))
        return;
    if (pixelCentres) {
        LineToCentres(x1, y1, x2, y2);
        return;
    }
    int64_t dx = x2 - x1;
    if (dx >= kDxLimit || dx <= -kDxLimit) {
        const int64_t cx = (x1 + x2) >> 1;
        const int64_t cy = (y1 + y2) >> 1;
        LineToCells(x1, y1, cx, cy);
        LineToCells(cx, cy, x2, y2);
        return;
    }
    int64_t dy = y2 - y1;
    const int64_t ex1 = x1 >> kShift;
    const int64_t ex2 = x2 >> kShift;
    int64_t ey1 = y1 >> kShift;
    const int64_t ey2 = y2 >> kShift;
    const int64_t fy1 = y1 & kMask;
    const int64_t fy2 = y2 & kMask;

    minX_ = int32_t(std::min<int64_t>({minX_, ex1, ex2}));
    maxX_ = int32_t(std::max<int64_t>({maxX_, ex1, ex2}));
    minY_ = int32_t(std::min<int64_t>({minY_, ey1, ey2}));
    maxY_ = int32_t(std::max<int64_t>({maxY_, ey1, ey2}));

    SetCurrentCell(ex1, ey1);
    if (ey1 == ey2) {
        RenderHLine(ey1, x1, fy1, x2, fy2);
        return;
    }

    int64_t incr = 1;
    if (dx == 0) {
        // Vertical: one cell per row, all with the same area factor.
        const int64_t ex = x1 >> kShift;
        const int64_t twoFx = (x1 - (ex << kShift)) << 1;
        int64_t first = kScale;
        if (dy < 0) {
            first = 0;
            incr = -1;
        }
        int64_t delta = first - fy1;
        Accumulate(current_.cover, delta);
        Accumulate(current_.area, twoFx * delta);
        ey1 += incr;
        SetCurrentCell(ex, ey1);
        delta = first + first - kScale;
        const int64_t area = twoFx * delta;
        // On a pixel's left edge the rows between the ends are whole covers
        // without area: in the grid they go in as one run of the column
        // when every one of them would have been kept.
        const int64_t middle = ey2 > ey1 ? ey2 - ey1 : ey1 - ey2;
        if (twoFx == 0 && middle > 0 && gridOn_ && ex >= gridLeft_ && ex < gridLeft_ + gridWidth_ - 1 &&
            std::min(ey1, ey2) >= gridTop_ && std::max(ey1, ey2) < gridTop_ + gridHeight_ &&
            cellCount_ + middle <= cellBudget_ &&
            AddColumnRun(ex, incr > 0 ? ey1 : ey2 + 1, incr > 0 ? ey2 : ey1 + 1, int32_t(delta))) {
            cellCount_ += int32_t(middle);
            ey1 = ey2;
            SetCurrentCell(ex, ey1);
        }
        while (ey1 != ey2) {
            current_.cover = int32_t(delta);
            current_.area = int32_t(area);
            ey1 += incr;
            SetCurrentCell(ex, ey1);
        }
        delta = fy2 - kScale + first;
        Accumulate(current_.cover, delta);
        Accumulate(current_.area, twoFx * delta);
        return;
    }

    int64_t p = (kScale - fy1) * dx;
    int64_t first = kScale;
    if (dy < 0) {
        p = fy1 * dx;
        first = 0;
        incr = -1;
        dy = -dy;
    }
    int64_t delta = p / dy;
    int64_t mod = p % dy;
    if (mod < 0) {
        --delta;
        mod += dy;
    }
    int64_t xFrom = x1 + delta;
    RenderHLine(ey1, x1, fy1, xFrom, first);
    ey1 += incr;
    SetCurrentCell(xFrom >> kShift, ey1);
    if (ey1 != ey2) {
        p = kScale * dx;
        int64_t lift = p / dy;
        int64_t rem = p % dy;
        if (rem < 0) {
            --lift;
            rem += dy;
        }
        mod -= dy;
        while (ey1 != ey2) {
            delta = lift;
            mod += rem;
            if (mod >= 0) {
                mod -= dy;
                ++delta;
            }
            const int64_t xTo = xFrom + delta;
            RenderHLine(ey1, xFrom, kScale - first, xTo, first);
            xFrom = xTo;
            ey1 += incr;
            SetCurrentCell(xFrom >> kShift, ey1);
        }
    }
    RenderHLine(ey1, xFrom, kScale - first, x2, fy2);
}

void Cy_VGPathRenderer::SortCells()
{
    if (sorted_)
        return;
    if ((current_.cover | current_.area) != 0 && cellCount_ < cellBudget_)
        StoreCell(current_);
    current_ = Cy_VGCell{2147483647, 2147483647, 0, 0};
    SidesToCells();
    if (cellCount_ == 0)
        return;
    if (gridOn_) {
        sorted_ = true;
        return;
    }
    const size_t rows = size_t(int64_t(maxY_) - minY_ + 1);
    rowCount_.assign(rows, 0);
    rowStart_.assign(rows, 0);
    for (const Cy_VGCell& c : cells_)
        ++rowCount_[size_t(c.y - minY_)];
    int32_t running = 0;
    for (size_t r = 0; r < rows; ++r) {
        rowStart_[r] = running;
        running += rowCount_[r];
    }
    sortedCells_.assign(cells_.size(), nullptr);
    std::vector<int32_t> fill(rowStart_);
    for (const Cy_VGCell& c : cells_)
        sortedCells_[size_t(fill[size_t(c.y - minY_)]++)] = &c;
    for (size_t r = 0; r < rows; ++r)
        SortRow(sortedCells_.data() + rowStart_[r], rowCount_[r]);
    sorted_ = true;
}

// A row of many cells over few columns (a long polyline crosses each
// pixel many times) is sorted by counting its columns: linear where a
// comparison sort is not. The sweep adds up cells of one column whatever
// their order, so both orders draw the same.
void Cy_VGPathRenderer::SortRow(const Cy_VGCell** first, int32_t count)
{
    const auto byColumn = [](const Cy_VGCell* a, const Cy_VGCell* b) { return a->x < b->x; };
    if (count < 64) {
        std::sort(first, first + count, byColumn);
        return;
    }
    int32_t low = first[0]->x, high = first[0]->x;
    for (int32_t i = 1; i < count; ++i) {
        low = std::min(low, first[i]->x);
        high = std::max(high, first[i]->x);
    }
    const int64_t columns = int64_t(high) - low + 1;
    if (columns > 4 * int64_t(count)) {
        std::sort(first, first + count, byColumn);
        return;
    }
    columnStart_.assign(size_t(columns) + 1, 0);
    for (int32_t i = 0; i < count; ++i)
        ++columnStart_[size_t(int64_t(first[i]->x) - low) + 1];
    for (size_t c = 1; c < columnStart_.size(); ++c)
        columnStart_[c] += columnStart_[c - 1];
    rowScratch_.resize(size_t(count));
    for (int32_t i = 0; i < count; ++i)
        rowScratch_[size_t(columnStart_[size_t(int64_t(first[i]->x) - low)]++)] = first[i];
    std::copy(rowScratch_.begin(), rowScratch_.end(), first);
}

bool Cy_VGPathRenderer::Rewind()
{
    SortCells();
    if (cellCount_ == 0)
        return false;
    currentRow = minY_;
    regionRow = 0;
    // Coverage within one pixel column or one pixel row draws nothing.
    return maxX_ > minX_ && maxY_ > minY_ && clipBox.bottom >= clipBox.top;
}

int32_t Cy_VGPathRenderer::Coverage(int64_t value) const
{
    int64_t c = value >> (kShift + 1);
    if (c < 0)
        c = -c;
    if (fillRule == kEvenOdd) {
        c &= 511;
        if (c > 256)
            c = 512 - c;
    }
    return int32_t(c > 255 ? 255 : c);
}

void Cy_VGPathRenderer::SweepRow(Cy_VGScanline& out, const Cy_VGScanline* region)
{
    const size_t row = size_t(currentRow - minY_);
    const int32_t count = rowCount_[row];
    const Cy_VGCell* const* cells = sortedCells_.data() + rowStart_[row];
    const int64_t clipRight = clipX2_ >> kShift;
    int64_t cover = 0;
    int32_t regionIndex = 0;
    int32_t i = 0;
    while (i < count) {
        int32_t x = cells[i]->x;
        int64_t area = 0;
        while (i < count && cells[i]->x == x) {
            cover += cells[i]->cover;
            area += cells[i]->area;
            ++i;
        }
        if (!region && x >= clipRight)
            break;
        if (area != 0) {
            AddCoverage(out, region, regionIndex, x, Coverage(cover * 512 - area));
            ++x;
        }
        if (i < count && cells[i]->x > x) {
            const int32_t c = Coverage(cover * 512);
            if (c != 0) {
                if (region)
                    out.AddRunWithinRegion(*region, regionIndex, x, cells[i]->x, c);
                else
                    out.AddRun(x, cells[i]->x, c);
            }
        }
    }
}

// The list's sweep over the grid's row: its non-zero pixels (and a right
// side the row touches) stand for the cells.
void Cy_VGPathRenderer::SweepGridRow(Cy_VGScanline& out, const Cy_VGScanline* region)
{
    const int64_t y = int64_t(currentRow) - gridTop_;
    if (y < 0 || y >= gridHeight_)
        return;
    if (stepLast_ >= 0)
        FoldColumnSteps(y);
    const GridCell* row = grid_.data() + y * gridWidth_ - gridLeft_;
    const int64_t clipRight = clipX2_ >> kShift;
    const int64_t last = std::min<int64_t>(maxX_, gridLeft_ + gridWidth_ - 1);
    const bool rightTouched = rightTouched_[size_t(y)] != 0;
    const auto isCell = [&](int64_t x) {
        return (row[x].cover | row[x].area) != 0 || (rightTouched && x == gridLeft_ + gridWidth_ - 1);
    };
    const auto nextCell = [&](int64_t x) {
        while (x <= last && !isCell(x))
            ++x;
        return x;
    };
    int64_t cover = 0;
    int32_t regionIndex = 0;
    int64_t x = nextCell(std::max<int64_t>(minX_, gridLeft_));
    while (x <= last) {
        cover += row[x].cover;
        if (!region && x >= clipRight)
            break;
        const int64_t next = nextCell(x + 1);
        int64_t from = x;
        if (row[x].area != 0) {
            AddCoverage(out, region, regionIndex, int32_t(x), Coverage(cover * 512 - row[x].area));
            ++from;
        }
        if (next <= last && next > from) {
            const int32_t c = Coverage(cover * 512);
            if (c != 0) {
                if (region)
                    out.AddRunWithinRegion(*region, regionIndex, int32_t(from), int32_t(next), c);
                else
                    out.AddRun(int32_t(from), int32_t(next), c);
            }
        }
        x = next;
    }
}

void Cy_VGPathRenderer::AddCoverage(Cy_VGScanline& out, const Cy_VGScanline* region, int32_t& regionIndex, int32_t x,
                                    int32_t c)
{
    if (c == 0)
        return;
    if (!region) {
        out.AddCell(x, c);
        return;
    }
    const int32_t m = region->CoverageAt(x, regionIndex);
    if (m == 255)
        out.AddCell(x, c);
    else if (m != 0)
        out.AddCell(x, ((c + 1) * m) >> 8);
}

bool Cy_VGPathRenderer::Sweep(Cy_VGScanline& out)
{
    out.Reset();
    if (!sorted_)
        return false;
    for (;;) {
        if (currentRow > maxY_)
            return false;
        const Cy_VGScanline* region = nullptr;
        if (HasRegion()) {
            const auto& rows = clipRegion->rows;
            while (size_t(regionRow) < rows.size() && rows[size_t(regionRow)].endRow <= currentRow)
                ++regionRow;
            if (size_t(regionRow) >= rows.size())
                return false;
            if (rows[size_t(regionRow)].firstRow > currentRow) {
                // A gap of the region: nothing until its next row.
                currentRow = rows[size_t(regionRow)].firstRow;
                continue;
            }
            region = &rows[size_t(regionRow)];
        }
        out.Reset();
        if (gridOn_)
            SweepGridRow(out, region);
        else
            SweepRow(out, region);
        if (!out.spans.empty()) {
            out.firstRow = currentRow;
            out.endRow = currentRow + 1;
            ++currentRow;
            return true;
        }
        ++currentRow;
    }
}
