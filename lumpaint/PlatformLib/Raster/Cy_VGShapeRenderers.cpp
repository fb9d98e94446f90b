// Band production of the pixel-aligned shapes.
#include "lumpaint/PlatformLib/Raster/Cy_VGShapeRenderers.h"

#include <algorithm>

// Turns whole-pixel shapes into scanlines that each stand for a band of rows, going down from the
// clip's top. The geometry comes first, since the rectangle's hole and the dash offsets are worked
// out from the stored box; then Rewind places the cursors, and Sweep is called until it returns
// false. For the box shapes a shared loop settles how far a band may reach and asks the shape's
// Band for its spans, which pass through helpers that apply the clip. The dot grid and the stored
// region run loops of their own. The row cursors only move down between two Rewinds, so the clip
// region's rows are walked once.
void Cy_VGRenderer::SetBox(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t newWidth,
                           const Cy_VGCornerTable* newTable, int32_t radius)
{
    box = Cy_VGRect{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    width = newWidth;
    table = newTable;
    // Halving keeps opposite corners from overlapping: a box from 10 to 31 with radius 20 gets
    // corners 10 wide, which leaves one middle column. The subtraction is made in 64 bits because
    // the span of two int32_t edges may not fit in 32.
    cornerWidth = std::min(radius, int32_t((int64_t(right) - left) >> 1));
    cornerHeight = std::min(radius, int32_t((int64_t(bottom) - top) >> 1));
}

// ---- shared band loop ----

bool Cy_VGBandRenderer::Rewind()
{
    // A box that lies wholly above the clip still gives true here; the first Sweep then finds the
    // row at or past the box's bottom and returns false.
    currentRow = std::max(clipBox.top, box.top);
    regionRow = 0;
    return currentRow < clipBox.bottom;
}

// Loops until a band has spans, so a caller never receives an empty one, such as the rows of a
// hole as wide as the box. On false, out has been reset and holds no spans.
bool Cy_VGBandRenderer::Sweep(Cy_VGScanline& out)
{
    out.Reset();
    for (;;) {
        int32_t limit = std::min(clipBox.bottom, box.bottom);
        if (currentRow >= limit)
            return false;
        // Both belong to a single band: the next one may lie in another region row, where the span
        // index of the last row means nothing.
        regionLine_ = nullptr;
        regionSpan_ = 0;
        if (HasRegion()) {
            const auto& rows = clipRegion->rows;
            // Passes region rows that end at or above the current row. The index is not taken
            // back, which is right only while currentRow never decreases.
            while (size_t(regionRow) < rows.size() && rows[size_t(regionRow)].endRow <= currentRow)
                ++regionRow;
            if (size_t(regionRow) >= rows.size())
                return false;
            const Cy_VGScanline& row = rows[size_t(regionRow)];
            // A gap between region rows shows nothing, so the band starts at the next region row,
            // unless that is already past the limit.
            if (currentRow < row.firstRow) {
                currentRow = row.firstRow;
                if (currentRow >= limit)
                    return false;
            }
            regionLine_ = &row;
            limit = std::min(limit, row.endRow);
        }
        out.Reset();
        // Band may name an end beyond the limit, often simply the box's bottom, and is cut here.
        // The lower bound of one row guarantees progress; it never exceeds the limit, since
        // currentRow is below limit at this point.
        const int32_t end = std::clamp(Band(out, limit), currentRow + 1, limit);
        out.firstRow = currentRow;
        out.endRow = end;
        currentRow = end;
        if (!out.spans.empty())
            return true;
    }
}

// With a region row the run is held to the box here and then intersected with that row; without
// one it is cut to the clip box's columns. regionLine_ must be the one Sweep chose for this band.
void Cy_VGBandRenderer::Run(Cy_VGScanline& out, int32_t x0, int32_t x1, int32_t c)
{
    if (regionLine_)
        out.AddRunWithinRegion(*regionLine_, regionSpan_, std::max(x0, box.left), std::min(x1, box.right), c);
    else
        out.AddClippedRun(clipBox.left, clipBox.right, x0, x1, c);
}

void Cy_VGBandRenderer::Bytes(Cy_VGScanline& out, int32_t x0, int32_t x1, const uint8_t* bytes, bool reversed)
{
    if (x0 >= x1)
        return;
    if (regionLine_) {
        if (reversed)
            out.AddBytesReversedWithinRegion(*regionLine_, regionSpan_, x0, x1, bytes);
        else
            out.AddBytesWithinRegion(*regionLine_, regionSpan_, x0, x1, bytes);
    } else if (reversed) {
        out.AddBytesReversedClipped(clipBox.left, clipBox.right, x0, x1, bytes);
    } else {
        out.AddBytesClipped(clipBox.left, clipBox.right, x0, x1, bytes);
    }
}

// Draws both ends of a row from one table row: the left end as stored, the right end as its mirror
// image. Index 0 is the outermost row, so the lower corners count up from the bottom edge.
void Cy_VGBandRenderer::CornerRow(Cy_VGScanline& out, int32_t index, bool middle)
{
    if (!table || index < 0 || index >= table->rowCount)
        return;
    const Cy_VGCornerRow& row = table->rows[index];
    const int32_t o = row.offset, n = row.count, cw = cornerWidth;
    if (o >= cw)
        return;
    // When the corner was narrowed to fit the box, the stored row may run past it; only the
    // columns before cw are used.
    const int32_t m = std::min(o + n, cw);
    Bytes(out, box.left + o, box.left + m, row.bytes, false);
    if (middle)
        Run(out, box.left + m, box.right - m);
    if (m > o) {
        // The mirrored piece starts at the innermost byte used, m - 1 - o. With offset 2, count 6
        // and corner width 5, m is 5 and 8 - 5 = 3 bytes are cut off, so start is 5 - 3 = 2. The
        // test above keeps an empty piece from pointing before the bytes.
        const int32_t start = o + n > cw ? n - 1 - (o + n - cw) : n - 1;
        Bytes(out, box.right - m, box.right - o, row.bytes + start, true);
    }
}

// ---- rectangle ----

void Cy_VGRectRenderer::SetRect(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    // The hole is dropped with the old box, so SetExcludedRect has to be called again after each
    // SetRect.
    excluded = Cy_VGRect{};
    exclusionMode = 0;
    SetBox(left, top, right, bottom, 0, nullptr, 0);
}

void Cy_VGRectRenderer::SetExcludedRect(const Cy_VGRect& rect)
{
    excluded = Cy_VGRect{std::max(rect.left, box.left), std::max(rect.top, box.top), std::min(rect.right, box.right),
                         std::min(rect.bottom, box.bottom)};
    if (excluded.left >= excluded.right || excluded.top >= excluded.bottom) {
        // Nothing of the box is excluded.
        exclusionMode = 0;
        return;
    }
    const bool reachesLeft = excluded.left == box.left, reachesRight = excluded.right == box.right;
    // After the clamp, equality with an edge means the hole reaches it. In a box from 0 to 100, a
    // hole from 40 to 100 gives mode 2, and only 0 to 40 is drawn beside it.
    exclusionMode = reachesLeft && reachesRight ? 1 : reachesRight ? 2 : reachesLeft ? 3 : 4;
}

int32_t Cy_VGRectRenderer::Band(Cy_VGScanline& out, int32_t limit)
{
    const int32_t row = currentRow;
    if (exclusionMode == 0 || row >= excluded.bottom) {
        Run(out, box.left, box.right);
        return box.bottom;
    }
    if (row < excluded.top) {
        Run(out, box.left, box.right);
        return excluded.top;
    }
    if (exclusionMode == 2 || exclusionMode == 4)
        Run(out, box.left, excluded.left);
    if (exclusionMode == 3 || exclusionMode == 4)
        Run(out, excluded.right, box.right);
    // In mode 1 no run was added, so Sweep passes over these rows and goes on below the hole.
    return excluded.bottom;
}

// ---- frame ----

int32_t Cy_VGFrameRenderer::Band(Cy_VGScanline& out, int32_t limit)
{
    const int32_t row = currentRow;
    const int32_t topEnd = std::min(box.top + width, box.bottom);
    // In a box lower than two widths the top and bottom bands would overlap. With rows 0 to 5 and
    // width 3, topEnd is 3 and bottomStart is max(2, 3) = 3, so every row is full and no side rows
    // remain.
    const int32_t bottomStart = std::max(box.bottom - width, topEnd);
    if (row < topEnd || row >= bottomStart) {
        Run(out, box.left, box.right);
        return row < topEnd ? topEnd : box.bottom;
    }
    Run(out, box.left, std::min(box.left + width, box.right));
    // Starting no earlier than the end of the left run keeps the two sides from covering a column
    // twice: in columns 0 to 10 with width 6 they become 0 to 6 and 6 to 10.
    Run(out, std::max(box.right - width, box.left + width), box.right);
    return bottomStart;
}

// ---- rounded rectangle and frame ----

int32_t Cy_VGRoundRectRenderer::Band(Cy_VGScanline& out, int32_t limit)
{
    const int32_t row = currentRow;
    if (row < box.top + cornerHeight) {
        CornerRow(out, row - box.top, true);
        return row + 1;
    }
    if (row >= box.bottom - cornerHeight) {
        // The last row of the box gets index 0, mirroring the top. cornerHeight is at most half
        // the height, so no row belongs to both an upper and a lower corner.
        CornerRow(out, box.bottom - row - 1, true);
        return row + 1;
    }
    Run(out, box.left, box.right);
    return box.bottom - cornerHeight;
}

int32_t Cy_VGRoundFrameRenderer::Band(Cy_VGScanline& out, int32_t limit)
{
    const int32_t row = currentRow;
    if (row < box.top + cornerHeight) {
        // The middle is filled only while the row lies within the frame's thickness; deeper corner
        // rows leave the inside open.
        CornerRow(out, row - box.top, row - box.top < width);
        return row + 1;
    }
    const int32_t lowerCorners = box.bottom - cornerHeight;
    if (row >= lowerCorners) {
        CornerRow(out, box.bottom - row - 1, box.bottom - row - 1 < width);
        return row + 1;
    }
    // The frame may be thicker than its corners are high. With rows 0 to 20, corner height 4 and
    // width 6, rows 4 and 5 are still full, 6 to 13 have only sides, 14 and 15 are full again, and
    // the lower corners start at 16.
    const int32_t topBand = box.top + width, bottomBand = box.bottom - width;
    if (row < topBand || row >= bottomBand) {
        Run(out, box.left, box.right);
        return row < topBand ? std::min(topBand, lowerCorners) : lowerCorners;
    }
    Run(out, box.left, std::min(box.left + width, box.right));
    Run(out, std::max(box.right - width, box.left + width), box.right);
    return std::min(bottomBand, lowerCorners);
}

// ---- dashed frame ----

namespace {

// The remainder is never negative, unlike that of %: Mod(-3, 10) is 7. m must be positive.
int32_t Mod(int64_t v, int64_t m) { return int32_t(((v % m) + m) % m); }

}  // namespace

bool Cy_VGDashFrameRenderer::PatternUsable(const Cy_VGDashPattern* pattern)
{
    if (!pattern || pattern->count <= 0 || pattern->count > Cy_VGDashPattern::kMaxEntries)
        return false;
    int64_t sum = 0;
    for (int i = 0; i < pattern->count; ++i) {
        if (pattern->lengths[i] < 0)
            return false;
        sum += pattern->lengths[i];
    }
    // A positive sum is what lets the walks over the entries end: at least one entry has a length,
    // even if others are 0.
    return sum > 0;
}

bool Cy_VGDashFrameRenderer::SideStarts(const Cy_VGDashPattern* pattern, const Cy_VGRect& box, int32_t width,
                                        int32_t starts[4])
{
    if (!PatternUsable(pattern))
        return false;
    int64_t period = 0;
    // The period is summed from the lengths; the pattern's own period field is not read.
    for (int i = 0; i < pattern->count; ++i)
        period += pattern->lengths[i];
    const int64_t s = pattern->start, w = width;
    const int64_t bw = int64_t(box.right) - box.left, bh = int64_t(box.bottom) - box.top;
    starts[0] = Mod(s, period);
    starts[1] = Mod(s + bw, period);
    // g is the phase on arriving at the bottom left corner, going clockwise and counting shared
    // corners once. With lengths 6 and 4, start 0, a 25 by 17 box and width 2, the way is 25 + 15
    // + 23 = 63, so g is 3. The bottom is drawn from left to right, against that direction, so its
    // offset is counted back from the period's end: 7.
    const int32_t g = Mod(Mod(bh + starts[1] - w, period) + bw - w, period);
    starts[2] = g == 0 ? 0 : int32_t(period - g);
    // Going on up the left side adds 17 - 4 = 13 in the same example, which gives phase 6 and a
    // backward offset of 4.
    const int32_t a = Mod(bh + g - 2 * w, period);
    starts[3] = a == 0 ? 0 : int32_t(period - a);
    return true;
}

void Cy_VGDashFrameRenderer::SetPattern(const Cy_VGDashPattern* pattern)
{
    pattern_ = pattern;
    int32_t starts[4] = {};
    // Reads box and width, so both must be set before. An unusable pattern leaves all four offsets
    // 0, and Rewind then refuses to start.
    SideStarts(pattern, box, width, starts);
    topStart = starts[0];
    rightStart = starts[1];
    bottomStart = starts[2];
    leftStart = starts[3];
}

// The entry in which an offset falls, walking forwards from the first entry
// or backwards from the last; the rest of the offset is not used.
int32_t Cy_VGDashFrameRenderer::Forward(int32_t offset) const
{
    const int32_t n = pattern_->count;
    int32_t i = 0;
    // An entry of length 0 is stepped over even at offset 0. The guard bounds the walk for offsets
    // that were not reduced to one period.
    for (int guard = 0; offset >= pattern_->lengths[i] && guard < 4 * Cy_VGDashPattern::kMaxEntries * 1024; ++guard) {
        offset -= pattern_->lengths[i];
        i = (i + 1) % n;
    }
    return i;
}

int32_t Cy_VGDashFrameRenderer::Backward(int32_t offset) const
{
    const int32_t n = pattern_->count;
    int32_t i = n - 1;
    for (int guard = 0; offset >= pattern_->lengths[i] && guard < 4 * Cy_VGDashPattern::kMaxEntries * 1024; ++guard) {
        offset -= pattern_->lengths[i];
        i = i == 0 ? n - 1 : i - 1;
    }
    return i;
}

bool Cy_VGDashFrameRenderer::Rewind()
{
    if (!Usable() || !Cy_VGBandRenderer::Rewind())
        return false;
    int64_t period = 0;
    for (int i = 0; i < pattern_->count; ++i)
        period += pattern_->lengths[i];
    // Offsets beyond one period walk no further than their remainder.
    rightEntry_ = Forward(Mod(rightStart, period));
    rightLeft_ = pattern_->lengths[rightEntry_];
    leftEntry_ = Backward(Mod(leftStart, period));
    leftLeft_ = pattern_->lengths[leftEntry_];
    // The counts stand at the first row below the top band, even when the clip starts further
    // down; Band catches up from here.
    sideRow_ = box.top + width;
    return true;
}

// One side row done: each side's count drops, and at 0 the side moves to
// the next entry of its direction that has a length.
void Cy_VGDashFrameRenderer::StepSides()
{
    const int32_t n = pattern_->count;
    if (--rightLeft_ <= 0) {
        do
            rightEntry_ = (rightEntry_ + 1) % n;
        while (pattern_->lengths[rightEntry_] == 0);
        rightLeft_ = pattern_->lengths[rightEntry_];
    }
    if (--leftLeft_ <= 0) {
        do
            leftEntry_ = leftEntry_ == 0 ? n - 1 : leftEntry_ - 1;
        while (pattern_->lengths[leftEntry_] == 0);
        leftLeft_ = pattern_->lengths[leftEntry_];
    }
    ++sideRow_;
}

// Reads pattern_ unchecked, so Rewind must have returned true first.
int32_t Cy_VGDashFrameRenderer::Band(Cy_VGScanline& out, int32_t limit)
{
    const int32_t row = currentRow;
    const int32_t n = pattern_->count;
    const int32_t topEnd = std::min(box.top + width, box.bottom);
    const int32_t bottomRow = std::max(box.bottom - width, topEnd);
    if (row < topEnd || row >= bottomRow) {
        const bool top = row < topEnd;
        int32_t i = top ? Forward(topStart) : Backward(bottomStart);
        // x is 64 bits wide so that adding a long entry near the right edge can't overflow.
        // Entries of length 0 don't move x, but the positive period ensures that the loop ends.
        for (int64_t x = box.left; x < box.right;) {
            const int32_t length = pattern_->lengths[i];
            if (i % 2 == 0 && length > 0)
                Run(out, int32_t(x), int32_t(std::min<int64_t>(x + length, box.right)));
            x += length;
            i = top ? (i + 1) % n : (i == 0 ? n - 1 : i - 1);
        }
        return top ? topEnd : box.bottom;
    }
    // Side rows come one at a time; rows passed over by the clip still move
    // the pattern on.
    while (sideRow_ < row)
        StepSides();
    if (leftEntry_ % 2 == 0)
        Run(out, box.left, std::min(box.left + width, box.right));
    if (rightEntry_ % 2 == 0)
        Run(out, std::max(box.right - width, box.left + width), box.right);
    // Moves the counts on to the next row after drawing, so sideRow_ is again the row they
    // describe.
    StepSides();
    return row + 1;
}

// ---- dot grid ----

bool Cy_VGDotGridRenderer::Rewind()
{
    regionRow = 0;
    if (width <= 0 || secondValue <= 0)
        return false;
    int64_t row = int64_t(box.top) + secondValue;
    // Rounds up to the first dot row inside the clip without shifting the grid. With top 0, step 8
    // and clip top 20, row 8 moves on by (12 + 7) / 8 = 2 steps to 24.
    if (row < clipBox.top)
        row += ((int64_t(clipBox.top) - row + secondValue - 1) / secondValue) * secondValue;
    if (row >= clipBox.bottom)
        return false;
    currentRow = int32_t(row);
    return true;
}

bool Cy_VGDotGridRenderer::Sweep(Cy_VGScanline& out)
{
    out.Reset();
    if (width <= 0 || secondValue <= 0)
        return false;
    for (;;) {
        if (currentRow >= clipBox.bottom || currentRow >= box.bottom)
            return false;
        const int32_t row = currentRow;
        // Advanced before any test can skip the row, so the continue below can't loop on it. The
        // sum is capped at the largest int32_t, which is never below the clip's bottom and so ends
        // the sweep.
        currentRow = int32_t(std::min<int64_t>(int64_t(row) + secondValue, 2147483647));
        const Cy_VGScanline* regionLine = nullptr;
        if (HasRegion()) {
            const auto& rows = clipRegion->rows;
            while (size_t(regionRow) < rows.size() && rows[size_t(regionRow)].endRow <= row)
                ++regionRow;
            if (size_t(regionRow) >= rows.size())
                return false;
            if (rows[size_t(regionRow)].firstRow > row)
                continue;
            regionLine = &rows[size_t(regionRow)];
        }
        out.Reset();
        int32_t index = 0;
        const int64_t right = std::min(box.right, clipBox.right);
        // The first dot lies one step in from the left edge, and the columns are rounded up to the
        // clip in the same way as the rows.
        int64_t x = int64_t(box.left) + width;
        if (x < clipBox.left)
            x += ((int64_t(clipBox.left) - x + width - 1) / width) * width;
        for (; x < right; x += width) {
            if (regionLine)
                out.AddCell(int32_t(x), regionLine->CoverageAt(int32_t(x), index));
            else
                out.AddCell(int32_t(x), 255);
        }
        if (!out.spans.empty()) {
            out.firstRow = row;
            out.endRow = row + 1;
            return true;
        }
    }
}

// ---- stored region ----

bool Cy_VGRegionRenderer::Rewind()
{
    if (!region)
        return false;
    currentRow = std::max(clipBox.top, region->box.top);
    regionRow = 0;
    drawnRow_ = 0;
    return currentRow < clipBox.bottom;
}

// Walks two lists of rows together, the drawn region's and the clip region's, and ends each band
// where either row ends. Drawn rows 10 to 20 under clip rows 0 to 12 and 15 to 30 give the bands
// 10 to 12 and 15 to 20.
bool Cy_VGRegionRenderer::Sweep(Cy_VGScanline& out)
{
    out.Reset();
    if (!region)
        return false;
    for (;;) {
        if (currentRow >= clipBox.bottom)
            return false;
        const auto& drawn = region->rows;
        while (size_t(drawnRow_) < drawn.size() && drawn[size_t(drawnRow_)].endRow <= currentRow)
            ++drawnRow_;
        if (size_t(drawnRow_) >= drawn.size())
            return false;
        const Cy_VGScanline& d = drawn[size_t(drawnRow_)];
        const Cy_VGScanline* clipLine = nullptr;
        int32_t first = d.firstRow;
        if (HasRegion()) {
            const auto& rows = clipRegion->rows;
            while (size_t(regionRow) < rows.size() && rows[size_t(regionRow)].endRow <= currentRow)
                ++regionRow;
            if (size_t(regionRow) >= rows.size())
                return false;
            clipLine = &rows[size_t(regionRow)];
            first = std::max(first, clipLine->firstRow);
        }
        if (first > currentRow) {
            // Between two drawn rows, or two clip rows: nothing.
            currentRow = first;
            // Both cursors are looked up again, because a row that covered the old position may
            // end before the new one.
            continue;
        }
        int32_t end = std::min(d.endRow, clipBox.bottom);
        if (clipLine)
            end = std::min(end, clipLine->endRow);
        out.Reset();
        int32_t index = 0;
        for (const Cy_VGSpan& s : d.spans) {
            // A nonzero cover is one coverage for the whole span; zero means that the span has a
            // byte for each pixel in covers.
            if (s.cover) {
                if (clipLine)
                    out.AddRunWithinRegion(*clipLine, index, s.x0, s.x1, s.cover);
                else
                    out.AddClippedRun(clipBox.left, clipBox.right, s.x0, s.x1, s.cover);
            } else if (clipLine) {
                out.AddBytesWithinRegion(*clipLine, index, s.x0, s.x1, s.covers);
            } else {
                out.AddBytesClipped(clipBox.left, clipBox.right, s.x0, s.x1, s.covers);
            }
        }
        out.firstRow = currentRow;
        out.endRow = end;
        currentRow = end;
        if (!out.spans.empty())
            return true;
    }
}
